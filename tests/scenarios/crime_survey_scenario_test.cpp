// The underwriter on the demo WIP W900000280 (a crime and fidelity policy of a Chengdu showroom).
// At the rating screen the Crime and Fidelity section opens by the row's double-click with its
// stored classification and premises; a new classification is picked, the premises' stock value
// typed on the "&Premises" screen, OK on both; the store holds them and the screen opened again
// shows them. At the location screen of its location the engineering survey is opened over it:
// its risks and total shown, the due date and surveyor typed, OK; the survey is stored and the
// location screen shows "Engineering Report Filed" ticked with the surveyor.
#include "tests/scenarios/location_open.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include "common/ui/open_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class CrimeScenario : public RatingRowsScenario {
protected:
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] { return control(screenName, name)->property("text").toString().trimmed(); });
    }
    static QString chosen(const char* screenName, const char* name) {
        return Look<QString>([=] {
            return qobject_cast<QComboBox*>(control(screenName, name))->currentText().mid(61).trimmed();
        });
    }
    void typeInto(const char* screenName, const char* name, const QString& typed) {
        clickInto(screenName, name);
        x.key("a", {"Control"});
        x.type(typed);
    }
    QString stored(const char* column) {
        return sqlValue(QStringLiteral("SELECT %1 FROM tflcrimw WHERE wip_no = 'W900000280' AND sect_no = 1 AND "
                                       "risk_no = 0")
                            .arg(QLatin1String(column)))
            .trimmed();
    }
};

TEST_F(CrimeScenario, TheCrimeSectionWithItsPremisesIsSavedAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000280", "Crime and Fidelity"));
    const char* crime = "frmCrimeFidelityDetail";
    const char* premises = "frmCrimePremisesDetail";
    drillInto("Crime and Fidelity", 3);
    ASSERT_TRUE(waitForWindow(crime)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text(crime, "txtCode"), "102");
    EXPECT_EQ(text(crime, "txtEmployee"), "42");
    shoot("crime-opened");

    ASSERT_NO_FATAL_FAILURE(pick(crime, "cmbClassDesc", "Retail"));
    EXPECT_TRUE(waitUntil([=] { return text(crime, "txtCode") == "205"; }, 5000)) << text(crime, "txtCode").toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto(crime, "txtEmployee", "58"));
    clickOn(crime, "cmdSection2");
    ASSERT_TRUE(waitForWindow(premises)) << activeWindow().toStdString();
    EXPECT_EQ(chosen(premises, "cmbClassification"), "205");
    EXPECT_EQ(text(premises, "txtStock"), "1800.00");
    ASSERT_NO_FATAL_FAILURE(pick(premises, "cmbClassification", "Ware"));
    ASSERT_NO_FATAL_FAILURE(typeInto(premises, "txtStock", "2600"));
    shoot("premises-entered");
    clickToLeave(premises, "cmdOK");
    ASSERT_TRUE(waitUntil([=] { return screen(premises) == nullptr; }, 10000));
    clickToLeave(crime, "cmdOK");
    ASSERT_TRUE(waitUntil([=] { return screen(crime) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(stored("class_cd"), "205");
    EXPECT_EQ(stored("employee_cnt"), "58");
    EXPECT_EQ(stored("prem_class_cd"), "415");
    EXPECT_TRUE(stored("prem_stock_value").startsWith("2600")) << stored("prem_stock_value").toStdString();
    EXPECT_TRUE(row("Crime and Fidelity").Changed);

    drillInto("Crime and Fidelity", 3);
    ASSERT_TRUE(waitForWindow(crime));
    EXPECT_EQ(text(crime, "txtCode"), "205");
    EXPECT_EQ(text(crime, "txtEmployee"), "58");
    clickOn(crime, "cmdSection2");
    ASSERT_TRUE(waitForWindow(premises));
    EXPECT_EQ(chosen(premises, "cmbClassification"), "415");
    EXPECT_EQ(text(premises, "txtStock"), "2600.00");
    shoot("premises-reopened");
    x.key("Escape");
    ASSERT_TRUE(waitUntil([=] { return screen(premises) == nullptr; }, 10000));
    x.key("Escape");
    ASSERT_TRUE(waitUntil([=] { return screen(crime) == nullptr; }, 10000));
}

class SurveyScenario : public LocationRowScenario {
protected:
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] { return control(screenName, name)->property("text").toString().trimmed(); });
    }
    static QString cell(int row, int col) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmEngineeringSurveyDetail", "grdValues"));
            return grid->item(row, col) ? grid->item(row, col)->text().trimmed() : QString();
        });
    }
    void typeInto(const char* name, const QString& typed) {
        clickInto("frmEngineeringSurveyDetail", name);
        x.key("Home");
        x.type(typed);
    }
};

TEST_F(SurveyScenario, ASurveyOverTheLocationScreenIsSavedAndTicksTheReport) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openLocationScreenOf("W900000280"));
    EXPECT_EQ(text("frmLocationPVN", "txtAddr1"), "18 Chunxi Road");
    // No command of the program opens the survey: it is shown over the location screen directly.
    QMetaObject::invokeMethod(qApp, [] { ShowModalScreen(QStringLiteral("frmEngineeringSurveyDetail")); },
                              Qt::QueuedConnection);
    const char* survey = "frmEngineeringSurveyDetail";
    ASSERT_TRUE(waitForWindow(survey)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text(survey, "txtDesc"), "18 Chunxi Road");
    EXPECT_EQ(cell(0, 0), "Employee Dishonesty");
    EXPECT_EQ(cell(0, 1), "2,000,000.00");
    EXPECT_EQ(cell(2, 0), "Total");
    EXPECT_EQ(cell(2, 1), "2,500,000.00");

    ASSERT_NO_FATAL_FAILURE(pick(survey, "cmbSurveyType", "Init"));
    ASSERT_NO_FATAL_FAILURE(typeInto("txtDueDt", "03012027"));
    ASSERT_NO_FATAL_FAILURE(typeInto("txtDate", "11152026"));
    clickInto(survey, "txtLastSurvey");
    x.type("Zhang Surveyor");
    shoot("survey-entered");
    clickToLeave(survey, "cmdOK");
    ASSERT_TRUE(waitUntil([=] { return screen(survey) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT surveyed_by FROM tpsurveyw WHERE wip_no = 'W900000280' AND loc_no = 1 AND "
                       "survey_seq_no = 1 AND survey_type_cd = '01'")
                  .trimmed(),
              "Zhang Surveyor");
    EXPECT_TRUE(Look<bool>([] { return qobject_cast<QCheckBox*>(control("frmLocationPVN", "chkEngReport"))->isChecked(); }));
    EXPECT_EQ(text("frmLocationPVN", "txtLastSurvey"), "Zhang Surveyor");
    shoot("location-ticked");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
