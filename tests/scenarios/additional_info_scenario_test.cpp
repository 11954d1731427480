// A user changes an organisation's SIC on its additional information, saves the client and
// finds the new SIC when the client is opened again.
#include "tests/scenarios/scenario_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class AdditionalInfoScenario : public ScenarioTest {
protected:
    static QString chosenSic() {
        return Look<QString>([] {
            auto* list = qobject_cast<QComboBox*>(control("frmOrgGroupDetail", "cmbSIC"));
            return list && list->currentIndex() >= 0 ? list->currentData().toString().trimmed() : QString();
        });
    }
    void openAdditionalInfo() {
        clickOn("frmThClientInfo", "cmdAddInsInfo");
        ASSERT_TRUE(waitForWindow("frmOrgGroupDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(AdditionalInfoScenario, ANewSicIsSavedWithTheClientAndShownWhenItIsOpenedAgain) {
    const QString name = sqlValue("SELECT last_name FROM tclient WHERE client_no = '8000002'").trimmed();
    ASSERT_EQ(sqlValue("SELECT sic_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "4212");
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdClientGrp");
    ASSERT_NO_FATAL_FAILURE(openClient(name));
    ASSERT_NO_FATAL_FAILURE(openAdditionalInfo());
    EXPECT_EQ(chosenSic(), "4212");

    ASSERT_NO_FATAL_FAILURE(pick("frmOrgGroupDetail", "cmbSIC", "General"));
    EXPECT_EQ(chosenSic(), "4225");
    clickToLeave("frmOrgGroupDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmThClientInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT sic_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "4212")
        << "nothing is stored before the client is saved";

    clickOn("frmThClientInfo", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT sic_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "4225");
    EXPECT_EQ(sqlValue("SELECT industry_class_cd FROM tclient WHERE client_no = '8000002'").trimmed(), "TRN");
    EXPECT_EQ(sqlValue("SELECT employee_count FROM tclient WHERE client_no = '8000002'").trimmed(), "850");

    ASSERT_NO_FATAL_FAILURE(openClient(name));
    ASSERT_NO_FATAL_FAILURE(openAdditionalInfo());
    EXPECT_EQ(chosenSic(), "4225");
    clickToLeave("frmOrgGroupDetail", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmThClientInfo"));
}

}  // namespace
}  // namespace koru::test
