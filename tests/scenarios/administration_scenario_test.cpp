// The office's administration as its users reach it from the main menu: the process status of
// the administration tasks with its refusal to delete a running request and the list of every
// user's requests; the DBA functions' trace switch and the user's own profile, checked and saved.
#include "tests/scenarios/scenario_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class AdministrationScenario : public ScenarioTest {
protected:
    bool enabled(const QString& screenName, const QString& controlName) {
        return Look<bool>([&] {
            QWidget* c = control(screenName, controlName);
            return c && c->isEnabled();
        });
    }
    QStringList gridColumn(const QString& screenName, const QString& gridName, int col) {
        return Look<QStringList>([&] {
            QStringList out;
            auto* g = qobject_cast<QTableWidget*>(control(screenName, gridName));
            for (int r = 0; g && r < g->rowCount(); ++r) out << (g->item(r, col) ? g->item(r, col)->text().trimmed() : QString());
            return out;
        });
    }
    QString text(const QString& screenName, const QString& boxName) {
        return Look<QString>([&] {
            auto* box = qobject_cast<QLineEdit*>(control(screenName, boxName));
            return box ? box->text() : QString();
        });
    }
    void request(int id, const QString& wip, const QString& bind, const QString& service, const QString& who,
                 const QString& remarks) {
        server->sql("KORU",
                    QStringLiteral("INSERT INTO tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, bind_cd, "
                                   "userid_cd, trans_type, remarks, posted_dt) VALUES (?, ?, '1', ?, ?, ?, 'NS', ?, "
                                   "'2026-11-02T09:%1:00.000')")
                        .arg(10 + id),
                    {id, wip, service, bind, who, remarks});
    }
};

TEST_F(AdministrationScenario, TheProcessStatusOfTheAdministrationTasks) {
    request(1, "W900000101", "X", "B", user, "The bind failed: no premium on section 01");
    request(2, "W900000102", "N", "M", user, "Preparation of the renewal");
    // Another worker is preparing it (so the program's own leaves it alone).
    server->sql("KORU", QStringLiteral("UPDATE tclntsvr SET start_dt = ?, claim_dt = ?, worker_id = 'elsewhere:1' "
                                       "WHERE request_id = 2"),
                {QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))});
    request(3, "W900000103", "Y", "M", "anna", "Preparation of the endorsement");
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdDataProc");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString();
    // The demo office's rights open its tasks, but for the one no task can start from here; the
    // review asks for its own authority when pressed; the main menu waits.
    EXPECT_TRUE(enabled("frmAdmin", "cmdDefault"));
    EXPECT_TRUE(enabled("frmAdmin", "cmdPolicyNoGen"));
    EXPECT_TRUE(enabled("frmAdmin", "cmdReview"));
    EXPECT_FALSE(enabled("frmAdmin", "cmdDocPrinting"));
    EXPECT_FALSE(enabled("frmMain", "cmdNewBusiness"));
    shoot("admin");

    x.key("p", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmProcess")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(gridColumn("frmProcess", "grdClntSrvr", 0), (QStringList{"W900000101", "W900000102"}));
    shoot("process");

    // The posted request is still the server's: it is not deleted.
    const QPoint running = cellAt("frmProcess", "grdClntSrvr", 1, "Bind Cd.");
    ASSERT_GE(running.x(), 0);
    x.click(running);
    ASSERT_TRUE(enabled("frmProcess", "cmdDelete"));
    x.key("d", {"Alt"});
    EXPECT_EQ(answerBox(), "This request is still being processed by the server and cannot be deleted.");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000102'"), 1);

    // Every user's requests for a user who may see them.
    x.key("a", {"Alt"});
    ASSERT_TRUE(waitUntil([&] {
        auto* g = qobject_cast<QTableWidget*>(control("frmProcess", "grdClntSrvr"));
        return g && g->rowCount() == 3;
    })) << boxText().toStdString();
    EXPECT_EQ(gridColumn("frmProcess", "grdClntSrvr", 9).last().toLower(), "anna");
    shoot("all");

    // The failed bind, finished with, goes.
    x.click(cellAt("frmProcess", "grdClntSrvr", 0, "WIP No."));
    x.key("d", {"Alt"});
    ASSERT_TRUE(waitUntil([&] { return sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000101'") == 0; }))
        << boxText().toStdString();
    EXPECT_EQ(gridColumn("frmProcess", "grdClntSrvr", 0), (QStringList{"W900000102", "W900000103"}));

    clickOn("frmProcess", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdNewBusiness")->isEnabled(); }));
}

TEST_F(AdministrationScenario, TheTraceSwitchAndTheUsersOwnProfile) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdAdmin");
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString();
    EXPECT_FALSE(enabled("frmDba", "cmdLabelMsg"));
    shoot("dba");

    // The trace goes into TRACE.DAT of the program's directory while it is on; the switch says
    // where, and the file is the user's alone.
    const QString traceFile = windir->file("TRACE.DAT");
    x.key("t", {"Alt"});
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    shoot("trace-where");
    EXPECT_EQ(answerBox(), "The SQL trace is written to this file, which only you can read:\r\n" +
                               QDir::toNativeSeparators(traceFile));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(traceFile); }));
    EXPECT_EQ(QFileInfo(traceFile).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    x.key("u", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmUserDetail")) << activeWindow().toStdString();
    QFile trace(traceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(traced.startsWith("SQL trace started: ")) << traced.toStdString();
    EXPECT_TRUE(traced.contains(": exec cl_cr_useridfrm_select")) << traced.toStdString();
    trace.close();

    // The user's own profile, almost empty: the check names what it needs.
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QComboBox*>(control("frmUserDetail", "cmbUserID"))->currentText(); })
                  .toLower(),
              user.toLower());
    shoot("user");
    clickOn("frmUserDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString();
    shoot("checks");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmUserDetail")) << activeWindow().toStdString();

    const struct {
        const char* box;
        const char* typed;
    } entries[] = {{"txtLastName", "Tester Scenario"}, {"txtAddress1", "88 Century Avenue"},
                   {"txtCity", "Shanghai"},          {"txtState", "Shanghai"},
                   {"txtZip", "200120"},             {"txtCountry", "China"},
                   {"txtText1", "021-5555-0101"},    {"txtWorkFax", "021-5555-0102"},
                   {"txtOverAmt", "0"}};
    for (const auto& e : entries) {
        clickOn("frmUserDetail", e.box);
        x.type(e.typed);
    }
    // A letter in the amount is refused.
    clickOn("frmUserDetail", "txtOverAmt");
    x.type("x");
    EXPECT_EQ(answerBox(), "Only the digits 0 to 9 and the decimal point are allowed.");
    pick("frmUserDetail", "cmbBranch", "Shanghai");
    EXPECT_EQ(text("frmUserDetail", "txtOverAmt"), "0");
    shoot("filled");
    clickOn("frmUserDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT user_nm FROM tuserid WHERE userid_cd = '" + user + "'"), "Tester Scenario");
    EXPECT_EQ(sqlValue("SELECT branch_cd FROM tuserid WHERE userid_cd = '" + user + "'").trimmed(), "002");

    // Off again, then back to the menu.
    x.key("t", {"Alt"});
    ASSERT_TRUE(waitUntil([&] {
        QFile f(traceFile);
        return f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains("SQL trace stopped: ");
    }));
    x.key("x", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdAdmin")->isEnabled(); }));
}

}  // namespace
}  // namespace koru::test
