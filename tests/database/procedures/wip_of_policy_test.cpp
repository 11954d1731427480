// The WIP that issued a transaction of a demo policy, by its full key; another office's and bad
// numbers refused.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class WipOfPolicyProcedures : public ProcedureTest {};

TEST_P(WipOfPolicyProcedures, EachTransactionAnswersTheWipThatIssuedIt) {
    const struct {
        const char* args;
        const char* answer;  // "wip/iteration", empty for no row
    } cases[] = {
        {"'001', 'P000000055', 0, '000000', 0", "W900000055/1"},
        {"'001', 'P000000055', 0, '000000', 2", "W900000055/3"},
        // Padded as the grid's cells come.
        {"' 001 ', 'P000000055  ', 0, '000000', 4", "W900000055/5"},
        {"'001', 'P000000055', 0, '000000', 9", ""},
        {"'001', 'P000000055', 1, '000000', 0", ""},
        {"'001', 'P000000055', 0, '000001', 0", ""},
        {"'001', 'NOSUCH', 0, '000000', 0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto o = run(QStringLiteral("exec CL_CHN_WIP_OF_POLICY_PRS ") + QString::fromLatin1(c.args));
        EXPECT_EQ(firstError(o), 0);
        const auto rs = firstResult(o);
        ASSERT_EQ(rs.columns.size(), 2);
        QStringList got;
        for (const QStringList& r : rs.rows) got << r[0].trimmed() + "/" + r[1].trimmed();
        EXPECT_EQ(got.join(','), QString::fromLatin1(c.answer));
    }
}

TEST_P(WipOfPolicyProcedures, AnotherOfficeAndNegativeNumbersAreRefused) {
    EXPECT_NE(firstError(run("exec CL_CHN_WIP_OF_POLICY_PRS '001', 'P000000055', -1, '000000', 0")), 0);
    EXPECT_NE(firstError(run("exec CL_CHN_WIP_OF_POLICY_PRS '001', 'P000000055', 0, '000000', -2")), 0);
    // A number the call cannot read is refused by the engine before the procedure runs.
    EXPECT_NE(firstError(run("exec CL_CHN_WIP_OF_POLICY_PRS '001', 'P000000055', 'x', '000000', 0")), 0);

    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET pol_iss_off_cd = '001' WHERE userid_cd = ?"),
                {tester()});
    session = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(session);
    session->use(QStringLiteral("KORU"));
    EXPECT_EQ(value(run("exec CL_CHN_WIP_OF_POLICY_PRS '001', 'P000000055', 0, '000000', 1")).trimmed(), "W900000055");
    const auto other = run("exec CL_CHN_WIP_OF_POLICY_PRS '002', 'P000000055', 0, '000000', 1");
    EXPECT_NE(firstError(other), 0);
    for (const auto& item : other.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
}

KORU_INSTANTIATE_STORES(WipOfPolicyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
