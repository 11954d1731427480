// What the policy details ask the server, on the demo office of each store: the descriptions of
// the codes, the sub-office's accounts in a currency, the submissions a WIP can be linked to and
// the user's department.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyDetailProcedures : public ProcedureTest {
protected:
    QStringList columnOf(const QString& call, int c) { return column(firstResult(run(call)), c); }
};

TEST_P(PolicyDetailProcedures, DescriptionsOfTheCodesHeld) {
    const auto rs = firstResult(
        run("exec cl_chn_poldets_prs 'CHN001','001','02','P','KC0001','001','01','01','CN','001','USD','3','10','B',"
            "'BOC','99','PRP01','W000000001','1','01/01/2000','N','Y',0,1, '04'"));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList& row = rs.rows[0];
    ASSERT_EQ(row.size(), 23);
    const struct {
        int column;  // from 1, as the screen reads it
        const char* text;
    } cases[] = {
        {3, "Policyholder"},
        {4, "Demo Insurance Company"},
        {5, "Shanghai Branch"},
        {8, "China"},
        {10, "US Dollar"},
        {11, "Bank Transfer"},
        {12, "Property"},
        {13, "International - Broker Led"},
        {14, "Bank of China"},
        {15, "Non-renewable"},
        {16, "N"},
        {17, "Y"},
        {21, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(row.value(c.column - 1).trimmed(), c.text);
    }
}

TEST_P(PolicyDetailProcedures, AccountsOfTheSubOfficeInACurrencyElseItsDollarAccounts) {
    const struct {
        const char* currency;
        QStringList accounts;
    } cases[] = {
        {"CNY", {"1001-2002-3003-01"}},
        {"USD", {"4004-5005-6006-02"}},
        {"HKD", {"4004-5005-6006-02"}},  // none in that currency
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        EXPECT_EQ(columnOf(QStringLiteral("exec CL_CHN_BANK_DETAILS_PRS 'CHN001', '01', '%1'").arg(c.currency), 0),
                  c.accounts);
    }
    EXPECT_TRUE(columnOf("exec CL_CHN_BANK_DETAILS_PRS 'CHN001', '02', 'USD'", 0).isEmpty());
    EXPECT_EQ(columnOf("exec CL_CHN_BANK_ACCOUNT_PRS 'CHN001', '01', 'BOC', 'Bank of China'", 1), QStringList{"USD"});
}

TEST_P(PolicyDetailProcedures, ASubmissionIsLinkedToOneWipAtATime) {
    const QString select = "EXEC CL_CHN_SELECT_SUBMISSION_NO '8000002', 'PRP01', '%1', 'NS'";
    EXPECT_EQ(columnOf(select.arg("W000000001"), 2), QStringList{"S26000000101"});
    ASSERT_TRUE(run("EXEC CL_CHN_UPDATE_SUBMISSION_NO '8000002', 'PRP01', 'W000000001', 'S26000000101'").ok);
    // Still offered to its own WIP, no longer to another, which cannot take it either.
    EXPECT_EQ(columnOf(select.arg("W000000001"), 2), QStringList{"S26000000101"});
    EXPECT_TRUE(columnOf(select.arg("W000000002"), 2).isEmpty());
    expectRefused("EXEC CL_CHN_UPDATE_SUBMISSION_NO '8000002', 'PRP01', 'W000000002', 'S26000000101'");
    // Released by its WIP, it is open again.
    ASSERT_TRUE(run("EXEC CL_CHN_DELETE_SUBMISSION_NO '8000002', 'PRP01', 'W000000001', 'S26000000101'").ok);
    EXPECT_EQ(columnOf(select.arg("W000000002"), 2), QStringList{"S26000000101"});
}

// A submission the gateway received for a client the office did not have becomes the client
// whose WIP links it, when it was received under one of the client's names; one of another client,
// company or product is not taken, and one a policy was issued from ("K") stays with its own WIP
// only.
TEST_P(PolicyDetailProcedures, AGatewaySubmissionBecomesTheLinkingClientsUntilAPolicyUsesIt) {
    ASSERT_TRUE(run("INSERT INTO tsubmission (submission_no, client_no, product_cd, client_nm, status_cd) VALUES "
                    "('S26000000901', '', 'PRP01', 'GREAT WALL  logistics Ltd', 'W'), "
                    "('S26000000903', '', 'PRP01', 'Yangtze River Shipping Co Ltd', 'W'), "
                    "('S26000000902', '8000004', 'PRP01', 'Great Ocean', 'W')")
                    .ok);
    const QString link = "EXEC CL_CHN_UPDATE_SUBMISSION_NO '%1', '%2', '%3', '%4'";
    const struct {
        const char* client;
        const char* product;
        const char* submission;
    } refused[] = {
        {"8000002", "PRP01", "S26000000902"},  // another client's
        {"8000002", "0601", "S26000000901"},   // another product
        {"8000002", "PRP01", "S26000000999"},  // not received
        {"8000002", "PRP01", "S26000000903"},  // received for another company
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.submission);
        expectRefused(link.arg(r.client, r.product, "W000000001", r.submission).toUtf8().constData());
    }
    const QString select = "EXEC CL_CHN_SELECT_SUBMISSION_NO '8000002', 'PRP01', '%1', 'NS'";
    EXPECT_EQ(columnOf(select.arg("W000000001"), 2), QStringList{"S26000000101"});
    // Asked with no client, none is offered: the gateway's are not the blank client's.
    for (const char* blank : {"''", "' '", "NULL"}) {
        SCOPED_TRACE(blank);
        EXPECT_TRUE(columnOf(QStringLiteral("EXEC CL_CHN_SELECT_SUBMISSION_NO %1, 'PRP01', 'W000000001', 'NS'").arg(
                                 QLatin1String(blank)),
                             2)
                        .isEmpty());
    }
    ASSERT_TRUE(run(link.arg("8000002", "PRP01", "W000000001", "S26000000901")).ok);
    EXPECT_EQ(columnOf("SELECT client_no, wip_no FROM tsubmission WHERE submission_no = 'S26000000901'", 0),
              QStringList{"8000002"});
    EXPECT_EQ(columnOf(select.arg("W000000001"), 2), (QStringList{"S26000000101", "S26000000901"}));

    // Used by the policy issued from the WIP: no other WIP is offered it or may link it, freed or not.
    ASSERT_TRUE(run("UPDATE tsubmission SET status_cd = 'K' WHERE submission_no = 'S26000000901'").ok);
    EXPECT_EQ(columnOf(select.arg("W000000001"), 2), (QStringList{"S26000000101", "S26000000901"}));
    ASSERT_TRUE(run("EXEC CL_CHN_DELETE_SUBMISSION_NO '8000002', 'PRP01', 'W000000001', 'S26000000901'").ok);
    EXPECT_EQ(columnOf(select.arg("W000000002"), 2), QStringList{"S26000000101"});
    expectRefused(link.arg("8000002", "PRP01", "W000000002", "S26000000901").toUtf8().constData());
}

// The user's department, whatever case the user id is written in; a user without a profile has none.
TEST_P(PolicyDetailProcedures, DepartmentOfTheUser) {
    ASSERT_TRUE(run("INSERT INTO tuserid (ref_group_cd, userid_cd, user_suspend_fg, dept_cd) VALUES ('CHN001', "
                    "'DEPTUSER', 'N', '20')")
                    .ok);
    EXPECT_EQ(columnOf("Execute cl_cr_select_dept_tuserid 'CHN001','deptuser'", 0), QStringList{"20"});
    EXPECT_TRUE(columnOf("Execute cl_cr_select_dept_tuserid 'CHN001','NOBODY'", 0).isEmpty());
    EXPECT_TRUE(columnOf("Execute cl_cr_select_dept_tuserid 'CHN002','DEPTUSER'", 0).isEmpty());
}

KORU_INSTANTIATE_STORES(PolicyDetailProcedures);

}  // namespace
}  // namespace koru::test
