// The checks before the Rate command saves the worksheet, on worksheets of the demo property
// product: what each lists in the validation list and what it answers.
#include "common/dialogs/frmValid.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/ratechecks.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class RateChecksTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        auto texts = testMessages();
        for (qint32 n : {1668, 1669, 1670, 1671, 1672, 1706, 1735, 1736}) texts.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
    }
    void TearDown() override {
        forms::setModalHandler({});
        GridClear();
        GridHooks() = GridStandardHooks();
        gstrAppMode.clear();
        gbMultilineProduct = false;
        GridSaveNeighbours() = GridSaveHooks{};
        ProductSessionTest::TearDown();
    }

    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, const char* name,
               const std::function<void(GridRow&)>& fill = {}) {
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& r) {
            r.Name = QString::fromLatin1(name);
            if (fill) fill(r);
        });
    }
    // Marks a stored row as a delete or a detail screen's save leaves it (a child cannot be added
    // under a deleted row).
    static void mark(qint16 n, const std::function<void(GridRow&)>& how) { how(gaGridRows[size_t(n)]); }
    static void deleted(GridRow& r) { r.Deleted = true; }
    static void pending(GridRow& r) { r.DestroyPending = true; }

    std::string lines() const { return listed.join(" | ").toStdString(); }

    QStringList listed;
    qint16 policy = 0;
};

TEST_F(RateChecksTest, HangingRowsListEachLevelWithoutALiveChild) {
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    mark(add("C", risk1, 1, 1, 1, 1, "Fire"), pending);         // all its coverages going
    mark(add("R", sect1, 1, 1, 2, 0, "Contents"), deleted);     // deleted: not asked
    const qint16 sect2 = add("S", loc1, 1, 2, 0, 0, "Business Interruption");
    mark(add("R", sect2, 1, 2, 1, 0, "Gross Profit"), deleted); // its only risk deleted
    add("L", policy, 2, 0, 0, 0, "Empty warehouse");            // no section at all
    const qint16 gone = add("L", policy, 3, 0, 0, 0, "Sold site");
    add("S", gone, 3, 1, 0, 0, "Orphan section");               // skipped with its location
    mark(gone, deleted);

    EXPECT_EQ(RateCheckHangingRows(), 2101);
    EXPECT_EQ(lines(), "<1668> Buildings | <1669> Business Interruption | <1670> Empty warehouse");
    EXPECT_FALSE(forms::isLoaded("frmValid"));
}

TEST_F(RateChecksTest, WholeWorksheetPassesWithoutTheList) {
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    add("C", risk1, 1, 1, 1, 1, "Fire");
    EXPECT_EQ(RateCheckHangingRows(), 0);
    EXPECT_EQ(lines(), "");
}

TEST_F(RateChecksTest, MandatoryScreensNotSavedAreListedDeletedRowsToo) {
    // Material Damage, Buildings and Flood need their screens; Contents, Fire and Business
    // Interruption do not.
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    add("C", risk1, 1, 1, 1, 1, "Fire");
    add("C", risk1, 1, 1, 1, 2, "Flood");
    add("R", sect1, 1, 1, 2, 0, "Contents");
    add("S", loc1, 1, 2, 0, 0, "Business Interruption");
    mark(sect1, deleted);
    EXPECT_EQ(RateCheckMandatoryForm(), 2101);
    EXPECT_EQ(lines(), "<1672> Material Damage  Form | <1672> Buildings  Form | <1672> Flood  Form");

    // A cancellation does not ask for coverage screens; a saved screen is not listed.
    listed.clear();
    gstrAppMode = QStringLiteral("XS");
    ASSERT_EQ(GridMarkRiskChanged(sect1), 0);
    EXPECT_EQ(RateCheckMandatoryForm(), 2101);
    EXPECT_EQ(lines(), "<1672> Buildings  Form");
}

// The first limits of a worksheet of WIP 0000000042 in work: Buildings has one, Contents none,
// under a section and a policy without one.
class LiabilityCheckTest : public RateChecksTest {
protected:
    void SetUp() override {
        RateChecksTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        gstrEnsureUserID = QStringLiteral("tester");
        // The risk-location and statistics writes are other screens' concern.
        GridSaveNeighbours().updateStatTables = [](const GridRow&) { return qint16(0); };
        GridSaveNeighbours().insertRiskLocation = [](const GridRow&) { return qint16(0); };
        loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
        sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
        buildings = add("R", sect1, 1, 1, 1, 0, "Buildings", limit("100000"));
        fire = add("C", buildings, 1, 1, 1, 1, "Fire");
        contents = add("R", sect1, 1, 1, 2, 0, "Contents");
        theft = add("C", contents, 1, 1, 2, 1, "Theft");
    }
    static std::function<void(GridRow&)> limit(const char* amount) {
        return [=](GridRow& r) { r.PerOccLimit = Money(amount); };
    }
    QString storedLimit(qint32 risk, qint32 cov) {
        const auto r = server->sql(QStringLiteral("SELECT per_occ_limit_amt FROM twrkgrid WHERE wip_no = '0000000042' "
                                                  "AND loc_no = 1 AND sect_no = 1 AND risk_no = ? AND cov_no = ?"),
                                   {risk, cov});
        return r.rows.isEmpty() ? QStringLiteral("none") : QString::number(r.rows[0][0].toDouble(), 'f', 0);
    }
    qint16 loc1 = 0, sect1 = 0, buildings = 0, fire = 0, contents = 0, theft = 0;
};

TEST_F(LiabilityCheckTest, CoveragesTakeTheLimitAboveThemInTheWorkTablesOnly) {
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    // Theft finds no limit on its risk, section or policy.
    EXPECT_EQ(lines(), "Contents - Theft<1671>");
    EXPECT_EQ(storedLimit(1, 1), "100000");
    EXPECT_EQ(storedLimit(2, 1), "0");
    EXPECT_EQ(gaGridRows[size_t(fire)].PerOccLimit, Currency());

    // A section limit then serves Theft: nothing to list.
    listed.clear();
    gaGridRows[size_t(sect1)].PerOccLimit = Money("50000");
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    // ... but Buildings passes its section's effective limit.
    EXPECT_EQ(lines(), "Buildings - <1706>");
    EXPECT_EQ(storedLimit(2, 1), "50000");
}

TEST_F(LiabilityCheckTest, PolicyLimitsAgainstLocationsAndProducts) {
    gaGridRows[size_t(contents)].PerOccLimit = Money("20000");
    gaGridRows[size_t(loc1)].PerOccLimit = Money("900000");
    const struct {
        const char* name;
        const char* policyLimit;
        const char* product;
        bool multiLine;
        const char* expected;
    } cases[] = {
        {"no policy limit: nothing compared", "0", "PRP01", true, ""},
        {"a location above the policy", "500000", "PRP01", false, "Shanghai plant - <1706>"},
        {"multi-line product", "1000000", "PRP01", true, "<1735>"},
        {"line 06 product", "1000000", "0601", false, "<1736>"},
        {"C with 06 after a letter", "1000000", "CX06A", false, "<1736>"},
        {"C without it", "1000000", "C060", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listed.clear();
        gaGridRows[0].PerOccLimit = Money(c.policyLimit);
        server->sql(QStringLiteral("UPDATE tproduct SET multi_line_fg = ? WHERE product_cd = 'PRP01'"),
                    {c.multiLine ? QStringLiteral("Y") : QStringLiteral("N")});
        gstrProductCd = QLatin1String(c.product);
        gbMultilineProduct = false;
        // The multi-line flag is asked of the demo product whatever the code in hand.
        if (c.multiLine) gstrProductCd = QStringLiteral("PRP01");
        EXPECT_EQ(RateCheckLiabilityExit(), *c.expected ? 2101 : 0);
        EXPECT_EQ(lines(), c.expected);
    }
}

TEST_F(LiabilityCheckTest, EnquiryKeepsTheMultiLineFlagOfTheLastRun) {
    gaGridRows[size_t(contents)].PerOccLimit = Money("20000");
    gaGridRows[0].PerOccLimit = Money("1000000");
    server->sql(QStringLiteral("UPDATE tproduct SET multi_line_fg = 'Y' WHERE product_cd = 'PRP01'"));
    gstrAppMode = QStringLiteral("QS");
    EXPECT_EQ(RateCheckLiabilityExit(), 0);
    gstrAppMode = QStringLiteral("NS");
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    EXPECT_TRUE(gbMultilineProduct);
    server->sql(QStringLiteral("UPDATE tproduct SET multi_line_fg = NULL WHERE product_cd = 'PRP01'"));
    listed.clear();
    gstrAppMode = QStringLiteral("QS");
    EXPECT_EQ(RateCheckLiabilityExit(), 2101);
    EXPECT_EQ(lines(), "<1735>");
}

}  // namespace
}  // namespace koru::test
