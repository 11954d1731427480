// A mid-term change of producer as a user makes it: Policy Maintenance on the main menu, Mid Term
// Change of Producer on the chooser, the demo policy P000013600 taken on the one-time selection
// (change of producer commission on the endorsement screen where it is offered), its M-agent
// BRK001 replaced by producer 5 looked up by number, and OK reaching Save/Quote/Bind with the
// change stored on the WIP.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QLineEdit>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyMaintScenario : public ScenarioTest {
protected:
    static QString text(const char* screenName, const char* box) {
        return Look<QString>([=] {
            auto* e = qobject_cast<QLineEdit*>(control(QLatin1String(screenName), QLatin1String(box)));
            return e ? e->text().trimmed() : QString();
        });
    }
    // On the one-time endorsement screen: the change of producer commission (91) moved over and OK.
    void takeProducerChange() {
        const QPoint at = Look<QPoint>([] {
            auto* l = qobject_cast<QListWidget*>(control("frmPolicyEndorsement", "lstEndorsement"));
            for (int i = 0; l && i < l->count(); ++i) {
                if (l->item(i)->text().mid(60, 4).trimmed() != u"91") continue;
                l->scrollToItem(l->item(i));
                return l->viewport()->mapToGlobal(l->visualItemRect(l->item(i)).center());
            }
            return QPoint();
        });
        ASSERT_FALSE(at.isNull());
        x.click(at);
        ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmPolicyEndorsement", "cmdRight")->isEnabled(); }); }));
        clickOn("frmPolicyEndorsement", "cmdRight");
        ASSERT_TRUE(waitUntil([] {
            return Look<int>([] {
                       return qobject_cast<QListWidget*>(control("frmPolicyEndorsement", "lstSelEndorsement"))->count();
                   }) == 1;
        }));
        ASSERT_NO_FATAL_FAILURE(clickToLeave("frmPolicyEndorsement", "cmdOK"));
    }
};

TEST_F(PolicyMaintScenario, TheMAgentIsChangedMidTermAndTheWipReachesSaveQuoteBind) {
    // An underwriter: "DBA" would take policy maintenance off the main menu.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM taccess WHERE group_id = 'DEMO' AND item_name = 'DBA'"));
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    seeAsDemoUser();
    clickOn("frmMain", "cmdPolicyMaint");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolMaint"))) << activeWindow().toStdString() << " "
                                                              << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmPolMaint", "cmdMTCOP")->isEnabled(); }); }));
    shoot(QStringLiteral("chooser"));
    clickOn("frmPolMaint", "cmdMTCOP");
    ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmPolicySelect" || !boxText().isEmpty(); }))
        << activeWindow().toStdString();
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicySelect"))) << activeWindow().toStdString() << " "
                                                                  << boxText().toStdString();
    EXPECT_TRUE(waitUntil([this] { return focusName() == u"txtPolicyNo"; })) << focusName().toStdString();
    x.type("P000013600");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] {
                   auto* g = qobject_cast<forms::Grid*>(control("frmPolicySelect", "grdPolicySelect"));
                   return g && g->MaxRows() >= 1 ? g->TextMatrix(1, 0).trimmed() : QString();
               }) == u"P000013600";
    })) << boxText().toStdString();
    x.click(cellAt("frmPolicySelect", "grdPolicySelect", 0, "CertNo"));
    clickOn("frmPolicySelect", "cmdOK");
    ASSERT_TRUE(waitUntil([this] {
        return activeWindow() == u"frmPolicyEndorsement" || activeWindow() == u"frmPolicyMaint" || !boxText().isEmpty();
    })) << activeWindow().toStdString();
    ASSERT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    if (activeWindow() == u"frmPolicyEndorsement") {
        ASSERT_NO_FATAL_FAILURE(takeProducerChange());
    }

    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicyMaint"))) << activeWindow().toStdString() << " "
                                                                 << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return text("frmPolicyMaint", "txtMAgtNo") == u"BRK001"; }));
    EXPECT_EQ(text("frmPolicyMaint", "txtProducerComm"), "15.0000");
    EXPECT_EQ(text("frmPolicyMaint", "txtEffectiveDate"), "04/01/2026");
    const QString wip = text("frmPolicyMaint", "txtWipNo");
    ASSERT_FALSE(wip.isEmpty());
    shoot(QStringLiteral("loaded"));

    // The number box takes digits only: the old number goes with Backspace, the new is looked up.
    clickInto("frmPolicyMaint", "txtMAgtNo");
    x.key("End");
    for (int i = 0; i < 6; ++i) x.key("BackSpace");
    x.type("5");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return text("frmPolicyMaint", "txtMAgtName") == u"Peng, Fei"; }))
        << text("frmPolicyMaint", "txtMAgtName").toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmPolicyMaint", "txtMAgtNo"), "5");
    shoot(QStringLiteral("changed"));

    clickOn("frmPolicyMaint", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmMLSaveQuoteBind"))) << activeWindow().toStdString() << " "
                                                                     << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT sub_producer_cd FROM tpolicyw WHERE wip_no = '" + wip + "'"), "5");
    EXPECT_EQ(sqlValue("SELECT change_cd FROM tpolmaintw WHERE wip_no = '" + wip + "'"), "F");
    // On the inception day the change is a clerical-error correction.
    EXPECT_EQ(sqlValue("SELECT change_kind_cd FROM tpolmaintw WHERE wip_no = '" + wip + "'"), "C");
    EXPECT_EQ(sqlValue("SELECT magt_no FROM tprdrpartw WHERE wip_no = '" + wip + "'"), "5");
    EXPECT_TRUE(Look<bool>([] { return gbOneTimeEndt && gbPolicyMaintMode; }));
    shoot(QStringLiteral("save-quote-bind"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
