// The underwriter opens the demo cancellation in work (W900000116, recorded as short rate at the
// insured's request): before its worksheet the reason and type screen shows what is recorded; the
// insurer's own type and the reason fraud are picked, OK records them and the worksheet opens.
#include "common/globals.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class CancelReasonScenario : public ScenarioTest {
protected:
    // The cancellation in work taken up as a user does: Resume, its row on the WIP list, OK.
    void openCancellation(const QString& wip) {
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmMain"))) << activeWindow().toStdString();
        ASSERT_NO_FATAL_FAILURE(pickWipOnSelection(wip));
        clickOn("frmPolicySelect", "cmdOK");
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                                 << boxText().toStdString();
    }
    static QString chosen(const char* list) {
        return Look<QString>([list] {
            return static_cast<QComboBox*>(control("frmCancelReasonCd", QLatin1String(list)))->currentText().trimmed();
        });
    }
};

TEST_F(CancelReasonScenario, ThePickedTypeAndReasonAreRecordedAndTheWorksheetOpens) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openCancellation(QStringLiteral("W900000116")));
    ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformation({QStringLiteral("frmCancelReasonCd")}));
    // What is recorded for the WIP comes preselected.
    EXPECT_TRUE(chosen("cmbTypeCode").startsWith("Short Rate Return of Premium")) << chosen("cmbTypeCode").toStdString();
    EXPECT_TRUE(chosen("cmbReasonCode").startsWith("Insured's Request")) << chosen("cmbReasonCode").toStdString();
    shoot(QStringLiteral("reason"));

    // Fraud is for the insurer's own cancellation only: with the recorded type OK refuses it.
    ASSERT_NO_FATAL_FAILURE(pick("frmCancelReasonCd", "cmbReasonCode", "Fraud"));
    clickForBox("frmCancelReasonCd", "cmdOK");
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmCancelReasonCd")));

    ASSERT_NO_FATAL_FAILURE(pick("frmCancelReasonCd", "cmbTypeCode", "Insurer"));
    ASSERT_NO_FATAL_FAILURE(pick("frmCancelReasonCd", "cmbReasonCode", "Fraud"));
    ASSERT_NO_FATAL_FAILURE(clickToLeave("frmCancelReasonCd", "cmdOK"));
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmNewRate"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT cancel_type_cd FROM tcancrsnw WHERE wip_no = 'W900000116'").trimmed(), "016");
    EXPECT_EQ(sqlValue("SELECT cancel_reason_cd FROM tcancrsnw WHERE wip_no = 'W900000116'").trimmed(), "07");
    EXPECT_EQ(sqlValue("SELECT cancel_type_desc FROM tcancrsnw WHERE wip_no = 'W900000116'").trimmed(),
              "Insurer's Cancellation");
    EXPECT_EQ(Look<QString>([] { return gstrCancelTypeCd; }), "016");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
