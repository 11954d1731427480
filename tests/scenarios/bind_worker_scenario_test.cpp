// The binds of an embedded server are done by the program itself, beside the user: a bind posted
// while an underwriter opens new business is bound, and the screens go on as ever. A shared
// server's binds wait for its koru-admin worker.
#include "tests/scenarios/scenario_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class BindWorkerScenario : public ScenarioTest {
protected:
    QString bindCode() {
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W900000010'"));
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
};

TEST_F(BindWorkerScenario, ABindPostedWhileTheUserWorksIsDoneByTheProgram) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // The resumed new business of the demo office, numbered and with its worksheet, is posted for
    // its bind by the user, who may issue its product.
    grantProductAuthority(QStringLiteral("LIA01"));
    server->script(
        QStringLiteral("KORU"),
        {QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                        "level_cd, row_nm) VALUES ('W900000010', '1', 0, 0, 0, 0, 'P', 'Policy')"),
         QStringLiteral("UPDATE tpolkeyw SET policy_no = 'P000000900' WHERE wip_no = 'W900000010'"),
         QStringLiteral("UPDATE tpolicyw SET policy_no = 'P000000900' WHERE wip_no = 'W900000010'"),
         QStringLiteral("INSERT INTO tclntsvr (request_id, ref_group_cd, wip_no, wip_iteration_no, service_cd, "
                        "server_inst_no, trans_type, policy_no, pol_iss_off_cd, posted_dt, userid_cd) VALUES "
                        "(1, 'CHN001', 'W900000010', '1', 'B', '1', 'NB', 'P000000900', '001', "
                        "'2026-03-15T10:00:00.000', '%1')")
             .arg(user)});
    // Meanwhile the user starts new business: the general information of a new WIP.
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    shoot("general-information-while-binding");
    if (server->store() == TestStore::SQLite) {
        EXPECT_TRUE(waitUntil([this] { return bindCode() != u"N"; }));
        EXPECT_EQ(bindCode(), "Y") << sqlValue("SELECT remarks FROM tclntsvr WHERE request_id = 1").toStdString();
        EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'P000000900'"), 1);
    } else {
        // No worker in the program: the bind waits for koru-admin worker.
        EXPECT_EQ(bindCode(), "N");
    }
    // The screen still answers the keyboard.
    x.key("t", {"Alt"});
    EXPECT_TRUE(waitUntil([] { return control("frmGInfoML", "cmbProdList")->isVisible(); }));
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
}

}  // namespace
}  // namespace koru::test
