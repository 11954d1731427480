// The quick-quote WIP list: the user's quick quotes of the group, and the refusal of a search
// code, language or source system the office does not know.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class QuickQuoteWipProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const char* const wips[][5] = {
            // WIP, iteration, group, user, quick quote
            {"Q2", "1", "CHN001", "tester", "Y"}, {"Q1", "2", "CHN001", "tester", "Y"},
            {"Q1", "1", "CHN001", "tester", "Y"}, {"N1", "1", "CHN001", "tester", "N"},
            {"O1", "1", "CHN001", "O'Neil", "Y"}, {"G1", "1", "OTHER", "tester", "Y"},
        };
        for (const auto& w : wips)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                       "userid_cd, wip_status_cd, quick_quote_fg) VALUES ('001', ?, ?, ?, ?, 'QW', ?)"),
                        {QString::fromLatin1(w[0]), QString::fromLatin1(w[1]), QString::fromLatin1(w[2]),
                         QString::fromLatin1(w[3]), QString::fromLatin1(w[4])});
    }
};

TEST_P(QuickQuoteWipProcedures, BlankSearchCodeListsTheUsersQuickQuotesAndTheRestIsRefused) {
    const QStringList testers = {"Q1/1", "Q1/2", "Q2/1"};
    const struct {
        const char* args;
        QStringList wips;
        qint32 refusal;  // 0: listed
    } cases[] = {
        {"'tester', '  ', 'CL', 1, 'CHN001'", testers, 0},
        {"'tester', '', 'CL', 2, 'CHN001'", testers, 0},
        // A login without a language sends 0; a source system as wide as the column is taken.
        {"'tester', '  ', 'KORUSYSTEM', 0, 'CHN001'", testers, 0},
        {"'O''Neil', '  ', 'CL', 1, 'CHN001'", {"O1/1"}, 0},
        {"'nobody', '  ', 'CL', 1, 'CHN001'", {}, 0},
        {"'tester', 'XX', 'CL', 1, 'CHN001'", {}, 20290},
        {"'tester', ' X', 'CL', 1, 'CHN001'", {}, 20290},
        {"'tester', '  ', 'CL', 3, 'CHN001'", {}, 20291},
        {"'tester', '  ', 'CL', -1, 'CHN001'", {}, 20291},
        // The group's languages, not another's: OTHER lists none, and has English all the same.
        {"'tester', '  ', 'CL', 2, 'OTHER'", {}, 20291},
        {"'tester', '  ', 'CL', 1, 'OTHER'", {"G1/1"}, 0},
        {"'tester', '  ', 'KORUSYSTEMS', 1, 'CHN001'", {}, 20292},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto o = run(QStringLiteral("EXECUTE CL_CHN_SELECT_ALL_QQWIP ") + QLatin1String(c.args));
        const auto m = messages(o);
        if (c.refusal == 0) {
            EXPECT_TRUE(m.isEmpty()) << m.value(0).text.toStdString();
            const auto rs = firstResult(o);
            QStringList wips;
            for (const QStringList& r : rs.rows) wips << r.value(0).trimmed() + "/" + r.value(1).trimmed();
            EXPECT_EQ(wips, c.wips);
            continue;
        }
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.refusal) << m[0].text.toStdString();
        EXPECT_EQ(m[0].severity, 16);
        EXPECT_EQ(returnStatus(o), 1);
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
    EXPECT_EQ(expectRefused("EXECUTE CL_CHN_SELECT_ALL_QQWIP 'tester', 'XX', 'CL', 1, 'CHN001'"),
              "'XX' is not a WIP search code this office knows.");
}

KORU_INSTANTIATE_STORES(QuickQuoteWipProcedures);

}  // namespace
}  // namespace koru::test
