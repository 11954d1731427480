// The range form of a name-prefix search: its bounds, and on each store the clients it finds,
// exactly those whose stored name begins with the prefix, in name order.
#include "database/engine/prefix_range.h"

#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

const QString kTop = QString::fromUcs4(U"\U0010FFFF");

TEST(PrefixRange, RaisesTheLastCodePointThatCanBeRaised) {
    struct Case {
        QString prefix;
        std::optional<QString> high;
    };
    const Case cases[] = {
        {"GARC", "GARD"},
        {"WONG Z", "WONG ["},  // past the letters
        {"O'", "O("},          // a quote is only a character
        {"LI_", "LI`"},        // so is a LIKE wildcard
        {QString::fromUcs4(U"ZH\u00C9"), QString::fromUcs4(U"ZH\u00CA")},
        {QString::fromUcs4(U"A\U0001F600"), QString::fromUcs4(U"A\U0001F601")},  // beyond 16 bits
        {QString::fromUcs4(U"A\uD7FF"), QString::fromUcs4(U"A\uE000")},          // over the surrogates
        {"AB" + kTop, "AC"},
        {"A" + kTop + kTop, "B"},
        {kTop + kTop, std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const engine::PrefixRange r = engine::prefixRange(c.prefix);
        EXPECT_EQ(r.low, c.prefix);
        EXPECT_EQ(r.high, c.high) << c.prefix.toStdString();
    }
}

// Clients whose names sit on either side of the bounds the searches below draw.
class ClientNameSearch : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        server->sql("KORU", "DELETE FROM tclient");  // only the names below, not the demo office's
        const QStringList names = {"GARCIA",
                                   "GARCIA LOPEZ",
                                   "GARCIAZ",
                                   "GARCIA[",
                                   "GARCIB",
                                   "GARCH",
                                   "GARBO",
                                   "garcia ruiz",
                                   "GARCIA_X",
                                   "GARCIAX",
                                   "O'BRIEN",
                                   "OBRIEN",
                                   "GARCIA" + kTop + "1"};
        int no = 0;
        for (const QString& name : names) ASSERT_NO_FATAL_FAILURE(client(QString::number(++no), "CHN001", name));
        ASSERT_NO_FATAL_FAILURE(client("90", "CHN001", QString()));    // no name: never found
        ASSERT_NO_FATAL_FAILURE(client("91", "OTHER", "GARCIA LUO"));  // another reference group
    }
    void client(const QString& no, const QString& group, const QString& name) {
        server->sql("KORU", "INSERT INTO tclient (ref_group_cd, client_no, last_name) VALUES (?, ?, ?)",
                    {group, no, name.isNull() ? QVariant() : QVariant(name)});
    }
    static QString quoted(const QString& text) { return '\'' + QString(text).replace('\'', "''") + '\''; }

    // The names the search finds, as a screen sends it.
    QStringList search(const QString& prefix) {
        const engine::PrefixRange r = engine::prefixRange(prefix);
        QString text = "select last_name from tclient where ref_group_cd = 'CHN001' and last_name >= " + quoted(r.low);
        if (r.high) text += " and last_name < " + quoted(*r.high);
        const engine::BatchOutcome out = run(text + " order by last_name, client_no");
        EXPECT_TRUE(out.ok) << text.toStdString();
        QStringList names;
        for (const QStringList& row : firstResult(out).rows) names << row.value(0);
        return names;
    }
};

TEST_P(ClientNameSearch, FindsTheNamesThatBeginWithThePrefixAsStored) {
    const struct {
        QString prefix;
        QStringList names;
    } cases[] = {
        {"GARCIA", {"GARCIA", "GARCIA LOPEZ", "GARCIAX", "GARCIAZ", "GARCIA[", "GARCIA_X", "GARCIA" + kTop + "1"}},
        {"GARC",
         {"GARCH", "GARCIA", "GARCIA LOPEZ", "GARCIAX", "GARCIAZ", "GARCIA[", "GARCIA_X", "GARCIA" + kTop + "1",
          "GARCIB"}},
        {"GARCIAZ", {"GARCIAZ"}},   // its bound GARCIA[ is a name, and not found
        {"GARCIA_", {"GARCIA_X"}},  // no wildcard
        {"GARCIA ", {"GARCIA LOPEZ"}},
        {"O'B", {"O'BRIEN"}},
        {"GARCIA" + kTop, {"GARCIA" + kTop + "1"}},
        {"garcia", {"garcia ruiz"}},  // names compare as stored
        {"GARCIA LOPEZ", {"GARCIA LOPEZ"}},
        {"GARCIA LOPEZ ", {}},
        {"ZHANG", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(search(c.prefix), c.names) << c.prefix.toStdString();
}

TEST_P(ClientNameSearch, EmptyPrefixFindsEveryNamedClientOfTheGroup) { EXPECT_EQ(search("").size(), 13); }

KORU_INSTANTIATE_STORES(ClientNameSearch);

}  // namespace
}  // namespace koru::test
