#include "worksheet/product_cache.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/dbclient/dbclient.h"
#include "tests/worksheet/money.h"
#include "tests/worksheet/product_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST(ProductKeys, BuildWithWildcardsInsideTheKey) {
    const struct {
        qint32 l, s, r, c;
        qint16 form;
        const char* key;
    } cases[] = {
        {0, 2, 0, 4, 0, "L????S02R?????C00004"},
        {1, 0, 0, 0, 0, "L0001"},
        {0, 0, 0, 0, 0, ""},
        {0, 0, 0, 0, 7, "L????S??R?????C?????#007"},
        {12, 3, 45, 0, 0, "L0012S03R00045"},
        {0, 123, 0, 0, 0, "L????S123"},  // wider than its field: every digit kept
    };
    for (const auto& c : cases) {
        QString key = QStringLiteral("stale");
        EXPECT_EQ(ProdKeyBuild(c.l, c.s, c.r, c.c, c.form, key), kGridOk);
        EXPECT_EQ(key, QString::fromLatin1(c.key)) << c.l << ' ' << c.s << ' ' << c.r << ' ' << c.c;
    }
}

TEST(ProductKeys, PatternMatching) {
    const struct {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"L0001S01R00005", "L????S??R00005", true},
        {"L0001S01R00006", "L????S??R00005", false},
        {"L0001", "L????", true},
        {"L0001S01", "L????", false},  // "?" is exactly one character
        {"L0001S01", "L*", true},
        {"L0001S01", "L####S##", true},
        {"L????S01", "L####S##", false},  // "#" wants a digit
        {"l0001", "L????", false},        // letters compare exactly
        {"L0001S01R00005C00012", "L????S??R?????C00012", true},
        {"L0001S01R00005C00012", "*C00012", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(ProdKeyMatches(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.match);
    }
}

class ProductCacheTest : public ProductSessionTest {
protected:
    void useProduct(const char* product) {
        gstrProductCd = QString::fromLatin1(product);
        ASSERT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    }

    // The row of the key and every row above it stand in a fresh worksheet; then the question.
    static bool mandatory(const char* rowKey) {
        GridClear();
        DropGridKeys();
        qint32 parts[4] = {};
        GridParseKey(QString::fromLatin1(rowKey), parts[0], parts[1], parts[2], parts[3]);
        qint16 parent = 0;
        for (int depth = 0; depth < 4 && parts[depth] != 0; ++depth) {
            GridRow row;
            row.Level = QString(QChar(u"LSRC"[depth]));
            row.LocNo = parts[0];
            row.SectCd = depth >= 1 ? parts[1] : 0;
            row.RiskCd = depth >= 2 ? parts[2] : 0;
            row.CovCd = depth >= 3 ? parts[3] : 0;
            row.Parent = parent;
            EXPECT_EQ(GridStoreNewRow(row, 0, parent), kGridOk);
        }
        bool m = false;
        EXPECT_EQ(ProdIsMandatory(QString::fromLatin1(rowKey), m), kGridOk);
        return m;
    }
};

TEST_F(ProductCacheTest, MandatoryRowsOfTheDemoProducts) {
    const struct {
        const char* product;
        const char* rowKey;
        bool mandatory;
    } cases[] = {
        {"PRP01", "L0001S01", true},               // Material Damage under every location
        {"PRP01", "L0003S02", false},              // the 'E' row naming section 2 is no link
        {"PRP01", "L0001S01R00001", true},         // Buildings in Material Damage
        {"PRP01", "L0001S02R00001", true},         // Gross Profit in Business Interruption
        {"PRP01", "L0001S02R00002", false},        // a risk number the section's link does not name
        {"PRP01", "L0001S01R00003", false},        // the stock link ran out in 2001
        {"PRP01", "L0002S01R00001C00001", true},   // fire on the buildings
        {"PRP01", "L0002S01R00002C00001", false},  // coverage 1 is mandatory under risk 1 only
        {"PRP01", "L0002S01R00001C00002", false},  // flood is optional
        {"PRP01", "L0001", false},                 // a location row has no parent row with a key
        {"LIA01", "L0001S01R00001C00002", true},
        {"LIA01", "L0001S01R00002", false},
        {"LIA01", "L0001S02", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.rowKey);
        useProduct(c.product);
        EXPECT_EQ(mandatory(c.rowKey), c.mandatory);
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(' ').toStdString();

    // The parent is the worksheet's: a row that is not there is reported and has no links.
    GridClear();
    DropGridKeys();
    bool m = true;
    EXPECT_EQ(ProdIsMandatory(QStringLiteral("L0001S01"), m), kGridOk);
    EXPECT_FALSE(m);
    EXPECT_EQ(reports, QStringList{QStringLiteral("ProdFindLinks:2003")});
}

TEST_F(ProductCacheTest, ExclusiveElementsOfTheDemoProducts) {
    const struct {
        const char* product;
        const char* key1;
        const char* key2;
        bool exclusive;
    } cases[] = {
        {"PRP01", "L????S??R?????C00002", "L0001S01R00001C00003", true},  // flood and earthquake
        {"PRP01", "L????S??R?????C00003", "L0001S01R00001C00002", true},
        {"PRP01", "L????S??R?????C00002", "L0001S01R00001C00001", false},
        {"LIA01", "L????S??R00001", "L0004S01R00002", true},  // premises and tenants
        {"LIA01", "L????S??R00001", "L0004S01R00001", false},
        {"PRP01", "L????S??R00001", "L0004S01R00002", false},  // that rule is the liability product's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.key1 + " " + c.key2);
        useProduct(c.product);
        bool exclusive = !c.exclusive;
        EXPECT_EQ(
            ProdKeysAreMutuallyExclusive(QString::fromLatin1(c.key1), QString::fromLatin1(c.key2), exclusive).toInt(),
            kGridOk);
        EXPECT_EQ(exclusive, c.exclusive);
    }
}

TEST_F(ProductCacheTest, AFailedLinkReadIsReportedAndRefusesDeletes) {
    gstrProductCd = QStringLiteral("PRP01");
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kProdBadIndexOrDatabase);
    EXPECT_EQ(reports, QStringList{QStringLiteral("ProdGetAllLinks:3002")});
    EXPECT_FALSE(ProdLinksKnown());

    // Contents is optional, but while the links are unknown no row may be deleted or undeleted.
    bool isMandatory = false, exclusive = false;
    EXPECT_NE(ProdIsMandatory(QStringLiteral("L0001S01R00002"), isMandatory), kGridOk);
    EXPECT_TRUE(isMandatory);
    EXPECT_NE(
        ProdKeysAreMutuallyExclusive(QStringLiteral("L????S??R00001"), QStringLiteral("L0001S01R00002"), exclusive)
            .toInt(),
        kGridOk);
    EXPECT_TRUE(exclusive);

    // The failed read is not taken as loaded: the same call reads again.
    engine::clearFaults(server->place());
    EXPECT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    EXPECT_TRUE(ProdLinksKnown());
    EXPECT_FALSE(mandatory("L0001S01R00002"));
    EXPECT_TRUE(mandatory("L0001S01R00001"));
}

TEST_F(ProductCacheTest, LinksAreReadOncePerProductAndDate) {
    useProduct("PRP01");
    const auto links = ProductLink.size();
    ProdCacheEntry e;
    ASSERT_EQ(ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, 1, 1, 0, 0, e), kGridOk);
    server->sql(QStringLiteral("DELETE FROM tprodlink"));

    EXPECT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    EXPECT_EQ(ProductLink.size(), links);
    EXPECT_FALSE(fpcProdCache.isEmpty());

    EXPECT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, QStringLiteral("01/01/2011")), kGridOk);
    EXPECT_TRUE(ProductLink.isEmpty());
    EXPECT_TRUE(fpcProdCache.isEmpty());
}

TEST_F(ProductCacheTest, ElementsLoadBranchByBranchInKeyOrder) {
    useProduct("PRP01");
    ProdCacheEntry e;
    // Risks of section 1 first, then the sections, whose smaller keys go to the front.
    ASSERT_EQ(ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, 7, 1, 2, 0, e), kGridOk);
    EXPECT_EQ(e.Key, QStringLiteral("L????S01R00002"));
    EXPECT_EQ(e.Description, QStringLiteral("Contents"));
    EXPECT_EQ(e.DefaultLimit, Money("250000"));
    EXPECT_EQ(e.FormMode, 3);
    ASSERT_EQ(ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, 7, 2, 0, 0, e), kGridOk);
    EXPECT_EQ(e.Description, QStringLiteral("Business Interruption"));
    EXPECT_EQ(e.DefaultDeduct, QVariant(qint32(7)));
    // Coverages of risk 1 go right after their risk.
    ASSERT_EQ(ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, 7, 1, 1, 2, e), kGridOk);
    EXPECT_EQ(e.FormMode, 2);
    EXPECT_EQ(e.RateModifyAllowed, QStringLiteral("R"));
    EXPECT_EQ(e.DefaultDeduct.value<Currency>(), Money("2.5"));

    QStringList keys;
    for (const auto& entry : fpcProdCache) keys << entry.Key;
    EXPECT_EQ(keys, (QStringList{"L????S01", "L????S01R00001", "L????S01R00001C00001", "L????S01R00001C00002",
                                 "L????S01R00001C00003", "L????S01R00002", "L????S01R00003", "L????S02"}));

    // A second load of a loaded branch appends nothing.
    qint16 index = -1;
    EXPECT_EQ(
        ProdLoadProdCache(gstrRefGroupCd, gstrProductCd, gvProdEffDt, 1, 5, 0, QStringLiteral("L????S01R00005"), index),
        kGridNoSuchRow);
    EXPECT_EQ(fpcProdCache.size(), keys.size());

    // An element the product does not have.
    EXPECT_EQ(ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, 7, 1, 9, 0, e), kProdNotFound);
    EXPECT_EQ(e.Key, QStringLiteral("L0007S01R00009"));
    EXPECT_EQ(e.FormMode, 0);

    // Children of one level under a parent, loading what is missing.
    QVector<qint32> found;
    qint16 count = 0;
    ASSERT_EQ(ProdFindProd(QStringLiteral("L0003S02"), QStringLiteral("R"), found, count), kGridOk);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(fpcProdCache[found[0]].Description, QStringLiteral("Gross Profit"));
    ASSERT_EQ(ProdFindProd(QStringLiteral("L????S02"), QStringLiteral("R"), found, count), kGridOk);
    EXPECT_EQ(count, 0);  // no location number
}

TEST_F(ProductCacheTest, ProductInfoGivesNoAuthorityWithoutAUserRow) {
    gstrProductCd = QStringLiteral("PRP01");
    ASSERT_EQ(ProdGetInfo(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    EXPECT_EQ(gcurAuthorityLimit, Money("500000"));
    EXPECT_EQ(gstrUserPermission, QStringLiteral("Y"));
    EXPECT_EQ(gstrLocDetailFormCd, QStringLiteral("FRMPROPLOCN"));
    EXPECT_EQ(gvDefaultDeduct.value<Currency>(), Money("5000")) << "an amount deductible is held exactly";
    EXPECT_FALSE(gbBlankLiability);
    EXPECT_EQ(giTermDaysOff, 1);

    gstrProductCd = QStringLiteral("LIA01");
    ASSERT_EQ(ProdGetInfo(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    EXPECT_EQ(gcurAuthorityLimit, Currency());
    EXPECT_TRUE(gstrUserPermission.isEmpty());
    EXPECT_EQ(gstrLocDetailFormCd, QStringLiteral("FRMCASULOCN"));
    EXPECT_EQ(gstrDeductType, QStringLiteral("P"));
    EXPECT_TRUE(gbBlankLiability);
}

// The rating screen after the general information of the same WIP reads nothing again; another
// WIP, product or login reads afresh.
TEST_F(ProductCacheTest, ProductInfoKeptForTheSameWipIsNotReadAgain) {
    QStringList sent;
    dbclient::setBatchObserver([&](const QString& text) { sent << text; });
    gstrProductCd = QStringLiteral("PRP01");
    gstrRefNo = QStringLiteral("W1");
    ASSERT_EQ(ProdGetInfo(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    const qsizetype reads = sent.size();
    ASSERT_GT(reads, 0);
    gcurAuthorityLimit = Currency();  // whatever the globals hold is the caller's
    ASSERT_EQ(ProdGetInfoKept(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
    EXPECT_EQ(sent.size(), reads);
    const auto readsAgain = [&](const std::function<void()>& change) {
        change();
        const qsizetype before = sent.size();
        EXPECT_EQ(ProdGetInfoKept(gstrRefGroupCd, gstrProductCd, gvProdEffDt), kGridOk);
        return sent.size() > before;
    };
    EXPECT_TRUE(readsAgain([] { gstrRefNo = QStringLiteral("W2"); }));
    EXPECT_EQ(gcurAuthorityLimit, Money("500000"));
    EXPECT_FALSE(readsAgain([] {}));
    EXPECT_TRUE(readsAgain([] { gstrProductCd = QStringLiteral("LIA01"); }));
    const QString login = gstrLoginID;
    EXPECT_TRUE(readsAgain([] { gstrLoginID = gstrLoginID + QStringLiteral("X"); }));
    gstrLoginID = login;
    dbclient::setBatchObserver({});
}

TEST_F(ProductCacheTest, LabelsOfTheProductInWork) {
    gstrProductCd = QStringLiteral("LIA01");
    EXPECT_EQ(ProdGetLabel(696), QStringLiteral("Premises"));
    EXPECT_EQ(ProdGetLabel(547), QString());
    // A language with no caption of the product's own reads the English one.
    gstrLanguageID = QStringLiteral("2");
    EXPECT_EQ(ProdGetLabel(696), QStringLiteral("Premises"));
}

}  // namespace
}  // namespace koru::test
