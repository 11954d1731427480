#pragma once
// The main session open after login on the shell's workstation, with the office's languages, and
// the office and user profiles a test writes.

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "tests/shell/shell_fixture.h"

#include <QString>

namespace koru::test {

class SessionDefaultsTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        gstrMainServer = server->place();
        gstrMainUser = gstrEnsureUserID = server->user();
        gstrMainPassword = server->password();
        gstrMainDatabase = "KORU";
        gstrAppTitle = "KORU";
        ASSERT_EQ(ConnectMainSession(), 1) << allBoxes().toStdString();
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 1, 'English')");
        sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 2, 'Chinese')");
        boxes->clear();
    }
    void office(const QString& issComp, const QString& language) {
        sql("INSERT INTO toffprof (pol_iss_off_cd, pol_iss_off_sub_cd, repl_iss_off_cd, iss_comp_cd, currency_cd, "
            "manager_cd, manager_type_cd, country_cd, language_id, pol_iss_off_name) VALUES ('001', '01', '002', '" +
            issComp + "', 'CNY', '01', '1', 'CN', " + language + ", 'Head Office')");
    }
    void user(const QString& issComp, const QString& language, const QString& prodnSrc = "'XX'") {
        // In place of the row the server gave it, in the same rights group.
        sql("DELETE FROM tuserid WHERE userid_cd = " + userLiteral());
        sql("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, iss_comp_cd, prodn_src_cd, "
            "language_id, branch_cd, user_group_cd) VALUES ('CHN001', " +
            userLiteral() + ", '2099-12-31', " + issComp + ", " + prodnSrc + ", " + language + ", '007', 'TESTALL')");
    }
};

}  // namespace koru::test
