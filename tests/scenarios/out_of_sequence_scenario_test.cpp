// An out-of-sequence endorsement as a user meets it: the demo WIP taken out of sequence, resumed
// onto its general information, where Next >> meets a conflict with an endorsement issued after
// it, lists it in the validation dialog and stops there, the WIP as it was.
#include "tests/scenarios/scenario_fixture.h"

#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "platform/gateways/gateways.h"

#include <QPlainTextEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class OutOfSequenceScenario : public ScenarioTest {
protected:
    void TearDown() override {
        Look<bool>([] {
            gateways::setOSPTestAnswers({});
            return true;
        });
        ScenarioTest::TearDown();
    }
};

TEST_F(OutOfSequenceScenario, NextOnTheGeneralInformationListsTheConflictsAndStops) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    // The broker finds a later endorsement in conflict with this one at the policy level.
    Look<bool>([] {
        gateways::OSPTestAnswers answers;
        answers.conflicts = {{"Sum insured changed by a later endorsement", "08/01/2026", "1", "01", "00001", ""}};
        answers.onlyAction = QStringLiteral("POLICYLEVEL");
        gateways::setOSPTestAnswers(answers);
        return true;
    });
    const QString saved = sqlValue("SELECT row_version FROM tpolicyw WHERE wip_no = 'W900000295'");
    ASSERT_NO_FATAL_FAILURE(resumeEndorsementWithFirstChange(QStringLiteral("W900000295")));
    EXPECT_TRUE(Look<bool>([] { return gbOSPStyle && gstrAppMode == u"ES"; })) << "the WIP records its mode";

    clickOn("frmGInfoML", "cmdGenLnOK");
    // The questions on the way (commission and the like) are answered as a user would.
    QStringList said;
    for (int i = 0; i < 6 && !waitUntil([this] { return activeWindow() == u"frmValid"; }, 3000); ++i) {
        const QString box = boxText();
        ASSERT_FALSE(box.isEmpty()) << activeWindow().toStdString() << " " << said.join(" | ").toStdString();
        said << box;
        answerBox(box.startsWith(u"The producers have no commission") ? "Escape" : "Return");
    }
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmValid"))) << activeWindow().toStdString() << " "
                                                           << said.join(" | ").toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmValid")->windowTitle(); }), "POLICYLEVEL");
    const QStringList lines = Look<QStringList>([] {
        return qobject_cast<QPlainTextEdit*>(control("frmValid", "txtValid"))->toPlainText().split(u'\n');
    });
    ASSERT_EQ(lines.size(), 3) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("  Conflict Description"));
    EXPECT_EQ(lines[1], QString(125, u'_'));
    EXPECT_TRUE(lines[2].startsWith("Sum insured changed by a later endorsement   08/01/2026     1       01"))
        << lines[2].toStdString();
    shoot("out-of-sequence-conflicts");

    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
    EXPECT_EQ(screen("frmNewRate"), nullptr) << "the road stops on the general information";
    EXPECT_EQ(sqlValue("SELECT row_version FROM tpolicyw WHERE wip_no = 'W900000295'"), saved) << "nothing saved";
    EXPECT_TRUE(Look<bool>([] { return gbOSPBrokerOpen; })) << "the session stays open for the next try";
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
