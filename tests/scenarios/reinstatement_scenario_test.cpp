// A cancelled policy reinstated as a user does it from the main menu: the demo's P000000602 found by
// its number, its cancellation row taken, "With Gap" from a later date; the option waits while the
// worker prepares the reinstatement's WIP, reports the key and opens the WIP.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class ReinstatementScenario : public ScenarioTest {
protected:
    // The selection lists the user's own policies: the tester holds the demo's cancelled policy and
    // the cancelled master's underlying one.
    void SetUp() override {
        ScenarioTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tpolicy SET userid_cd = ? WHERE policy_no IN ('P000000602', 'P000000671')"),
                    {user});
    }
    // Signed on, Reinstatement on the main menu; the selection screen up.
    void openReinstatement() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        seeAsDemoUser();
        clickOn("frmMain", "cmdReinstatement");
        // The successful binds in front of the selection are closed with OK while waiting.
        ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmReinstatement" || !boxText().isEmpty(); }));
        ASSERT_TRUE(waitForWindow("frmReinstatement")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    static forms::Grid* grid() { return qobject_cast<forms::Grid*>(control("frmReinstatement", "grdPolicySelect")); }
    // The listed rows as "policy/endorsement".
    static QStringList listed() {
        return Look<QStringList>([] {
            QStringList rows;
            forms::Grid* g = grid();
            for (int row = 1; g && row < g->Rows(); ++row)
                if (!g->TextMatrix(row, 0).trimmed().isEmpty())
                    rows << g->TextMatrix(row, 0).trimmed() + "/" + g->TextMatrix(row, 2).trimmed();
            return rows;
        });
    }
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([&] { return control(screenName, name)->property("text").toString(); });
    }
    // On the option's text, where a click takes it (the button stretches beyond its text).
    void chooseWithGap() {
        const int middle = Look<int>([] { return control("frmReinstateOption", "optWithGap")->height() / 2; });
        clickOn("frmReinstateOption", "optWithGap", QPoint(8, middle));
        EXPECT_TRUE(waitUntil([] { return control("frmReinstateOption", "optWithGap")->property("checked").toBool(); }));
    }
    QString request(const QString& columns) {
        return sqlValue("SELECT " + columns +
                        " FROM tclntsvr WHERE service_cd = 'E' AND trans_type = 'IS' AND policy_no = 'P000000602'");
    }
};

TEST_F(ReinstatementScenario, ACancelledPolicyComesBackWithAGapIntoItsPreparedWip) {
    ASSERT_NO_FATAL_FAILURE(openReinstatement());
    EXPECT_EQ(Look<QString>([] { return screen("frmReinstatement")->windowTitle(); }),
              "Reinstatement - Policy Selection");
    EXPECT_FALSE(Look<bool>([] { return control("frmReinstatement", "cmdOK")->isEnabled(); }));

    // The number and Enter list the policy's issued transactions; a click takes the cancellation.
    clickInto("frmReinstatement", "txtPolicyNo");
    x.type("P000000602");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return listed().size() == 2; }))
        << boxText().toStdString() << " " << listed().join(' ').toStdString();
    EXPECT_EQ(listed(), (QStringList{"P000000602/0", "P000000602/1"}));
    x.click(cellAt("frmReinstatement", "grdPolicySelect", 1, "Policy No."));
    ASSERT_TRUE(waitUntil([] { return control("frmReinstatement", "cmdOK")->isEnabled(); }));
    EXPECT_EQ(text("frmReinstatement", "txtPolicyNo").trimmed(), "P000000602");
    shoot("reinstatement-cancellation-chosen");

    // OK opens the option, without gap from the cancellation date.
    clickOn("frmReinstatement", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmReinstateOption")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmReinstateOption", "lblCancelDt"), "04/01/2026");
    EXPECT_EQ(text("frmReinstateOption", "lblExpDt"), "01/01/2027");
    EXPECT_EQ(text("frmReinstateOption", "txtReinstate"), "04/01/2026");
    EXPECT_FALSE(Look<bool>([] { return control("frmReinstateOption", "txtReinstate")->isEnabled(); }));

    // With Gap clears the box; a date after the expiry is refused and nothing is posted.
    chooseWithGap();
    ASSERT_TRUE(waitUntil([] { return control("frmReinstateOption", "txtReinstate")->isEnabled(); }));
    EXPECT_EQ(text("frmReinstateOption", "txtReinstate").remove(QRegularExpression("[_/ ]")), "");
    clickInto("frmReinstateOption", "txtReinstate");
    x.type("01/02/2027");
    clickForBox("frmReinstateOption", "cmdOK");
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(773); }));

    EXPECT_EQ(request("COUNT(*)"), "0");
    ASSERT_TRUE(waitForWindow("frmReinstateOption")) << activeWindow().toStdString();

    // A date inside the period goes through: the request is posted under the new WIP, dated at the
    // reinstatement, and the option waits while the worker prepares it.
    chooseWithGap();
    ASSERT_TRUE(waitUntil([] { return !control("frmReinstateOption", "txtReinstate")->property("text").toString().contains("2027"); }));
    clickInto("frmReinstateOption", "txtReinstate");
    x.type("05/01/2026");
    shoot("reinstatement-with-gap");
    clickOn("frmReinstateOption", "cmdOK");
    ASSERT_TRUE(waitUntil([this] { return request("COUNT(*)") == "1" || !boxText().isEmpty(); })) << boxText().toStdString();
    const QString wip = Look<QString>([] { return gstrRefNo.trimmed(); });
    ASSERT_FALSE(wip.isEmpty());
    EXPECT_EQ(request("wip_no"), wip);
    EXPECT_EQ(request("trans_eff_dt").left(10), "2026-05-01");
    EXPECT_TRUE(waitUntil([] { return !control("frmReinstateOption", "cmdOK")->isEnabled(); }, 3000)) << "OK waits";
    EXPECT_TRUE(Look<bool>([] { return control("frmReinstateOption", "cmdCancel")->isEnabled(); }));
    shoot("reinstatement-waiting");

    // The worker (the program's own on the embedded server, a pass of koru-admin's on the shared
    // one) prepares the reinstatement from the cancellation; then the key on four lines.
    for (int pass = 0; pass < 40 && !boxText().startsWith("Policy No:"); ++pass) {
        if (waitUntil([this] { return boxText().startsWith("Policy No:"); }, 500)) break;
        runBindWorkerPass();
    }
    const QString key = answerBox();
    EXPECT_TRUE(key.contains("P000000602")) << key.toStdString();
    EXPECT_EQ(key.split("\n").size(), 4) << key.toStdString();
    const QString prepared = "SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '" + wip +
                             "' AND trans_type_cd = 'IS' AND policy_no = 'P000000602' AND record_type_cd = 'I'";
    EXPECT_EQ(sqlCount(prepared), 1);
    EXPECT_EQ(sqlValue("SELECT endors_eff_dt FROM tpolicyw WHERE wip_no = '" + wip + "'").left(10), "2026-05-01");

    // Both reinstatement screens close and the prepared WIP opens on the general information.
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmReinstateOption")));
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmReinstatement")));
    EXPECT_EQ(Look<QString>([] { return gstrRefNo.trimmed(); }), wip);
    shoot("reinstatement-wip-opened");
}

// A letter in the client name box opens the client search seeded with it; the client picked there
// lists its cancelled policy, and the screen shows the client's number and name.
TEST_F(ReinstatementScenario, TheClientNameBoxFindsTheClientsCancelledPolicies) {
    ASSERT_NO_FATAL_FAILURE(openReinstatement());
    clickInto("frmReinstatement", "txtClientName");
    x.type("G");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return text("frmClientLookA", "txtLName").startsWith("G"); }));
    x.type("reat Ocean");
    x.key("Return");
    const auto clientRow = [] {
        auto* g = qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"));
        for (int r = 0; g && r < g->rowCount(); ++r)
            if (g->item(r, 1) && g->item(r, 1)->text().trimmed() == "8000004") return r;
        return -1;
    };
    ASSERT_TRUE(waitUntil([&] { return clientRow() >= 0; })) << boxText().toStdString();
    x.click(cellAt("frmClientLookA", "grdClientResult", Look<int>(clientRow), "Client No"));
    clickOn("frmClientLookA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmReinstatement")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return text("frmReinstatement", "txtClientID") == "8000004"; }))
        << boxText().toStdString();
    EXPECT_TRUE(text("frmReinstatement", "txtClientName").contains("Great Ocean Shipping Co"));
    EXPECT_EQ(listed(), (QStringList{"P000000602/0", "P000000602/1"}));
    shoot("reinstatement-by-client");
}

// An underlying policy of a cancelled master is refused at OK; the selection stays for another.
TEST_F(ReinstatementScenario, AnUnderlyingPolicyOfACancelledMasterIsRefused) {
    ASSERT_NO_FATAL_FAILURE(openReinstatement());
    clickInto("frmReinstatement", "txtPolicyNo");
    x.type("P000000671");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return listed().size() == 2; })) << boxText().toStdString();
    x.doubleClick(cellAt("frmReinstatement", "grdPolicySelect", 1, "Policy No."));
    EXPECT_EQ(answerBox(), Look<QString>([] { return GetMessageText(1770); }));
    ASSERT_TRUE(waitForWindow("frmReinstatement")) << activeWindow().toStdString();
    EXPECT_EQ(screen("frmReinstateOption"), nullptr);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tclntsvr WHERE service_cd = 'E'"), 0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
