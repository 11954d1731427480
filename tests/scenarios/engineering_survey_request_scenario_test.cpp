// The underwriter on the demo WIP W900000080 (a warehouse in Shanghai): at the location screen of its
// location "&Engg. Request" stores the location and opens the engineering survey request over it.
// The action "Resurvey" opens the prior survey date, which is typed with the contact; OK stores the
// survey of location 1. Engg. Request again shows it as stored; Escape asks before leaving.
#include "tests/scenarios/location_open.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the engineering survey screen twice from the location screen: once to enter and store a
// resurvey, once to see it come back. The checks read both the controls on the screen and the row
// in tchnengrsurvw, so a failure in saving can be told from a failure in showing. The second
// opening depends on the first, since it can only show what OK stored there.
class SurveyRequestScenario : public LocationRowScenario {
protected:
    static QString text(const char* name) {
        return Look<QString>(
            [=] { return control("frmCHNEngrSurveyDetail", name)->property("text").toString().trimmed(); });
    }
    // Home puts the caret before the first character, because a click can leave it anywhere in the
    // field and the digits of a date would then start in the wrong place.
    void typeInto(const char* name, const QString& typed) {
        clickInto("frmCHNEngrSurveyDetail", name);
        x.key("Home");
        x.type(typed);
    }
    // The column name is put into the SQL text itself, not bound as a parameter, so pass only
    // literal column names. The row is fixed to location 1 of the demo WIP.
    QString stored(const char* column) {
        return sqlValue(QStringLiteral("SELECT %1 FROM tchnengrsurvw WHERE wip_no = 'W900000080' AND loc_no = 1")
                            .arg(QLatin1String(column)))
            .trimmed();
    }
    void showTab(int index, const char* shot) {
        // The switch runs in the application object's thread. Called from another thread it is
        // only queued, which is why the index is captured by value and settle comes before the
        // picture.
        QMetaObject::invokeMethod(qApp, [index] {
            qobject_cast<QTabWidget*>(control("frmCHNEngrSurveyDetail", "sstSurvey"))->setCurrentIndex(index);
        });
        x.settle();
        shoot(shot);
    }
};

TEST_F(SurveyRequestScenario, AResurveyWithItsPriorDateIsStoredForTheLocationAndShownAgain) {
    const char* survey = "frmCHNEngrSurveyDetail";
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(openLocationScreenOf("W900000080"));
    clickOn("frmLocationPVN", "cmdEnggSrv");
    ASSERT_TRUE(waitForWindow(survey)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("txtAIInsuredName"), "Great Wall Logistics Ltd");
    // The read-only state is checked before an action is chosen; without it, the wait after
    // Resurvey would also pass on a field that was open from the start.
    EXPECT_TRUE(Look<bool>([] {
        return qobject_cast<QLineEdit*>(control("frmCHNEngrSurveyDetail", "txtPriorSurveyDate"))->isReadOnly();
    }));
    shoot("survey-account");

    ASSERT_NO_FATAL_FAILURE(pick(survey, "cmbAction", "Resurvey"));
    EXPECT_TRUE(waitUntil([] {
        return !qobject_cast<QLineEdit*>(control("frmCHNEngrSurveyDetail", "txtPriorSurveyDate"))->isReadOnly();
    }, 5000));
    // Month, day, year without separators: 10012025 is stored as 2025-10-01 and shown again as
    // 10/01/2025.
    ASSERT_NO_FATAL_FAILURE(typeInto("txtPriorSurveyDate", "10012025"));
    clickInto(survey, "txtAIContactName");
    x.type("Li Wei");
    showTab(1, "survey-values");
    showTab(2, "survey-underwriting");
    showTab(0, "survey-entered");
    clickToLeave(survey, "cmdOK");
    // The table is read only once the screen is gone, as a query straight after the click could
    // run before the survey is stored.
    ASSERT_TRUE(waitUntil([=] { return screen(survey) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(stored("action_cd"), "01");
    EXPECT_TRUE(stored("prior_survey_dt").startsWith("2025-10-01")) << stored("prior_survey_dt").toStdString();
    EXPECT_EQ(stored("ai_contact_nm"), "Li Wei");

    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    clickOn("frmLocationPVN", "cmdEnggSrv");
    ASSERT_TRUE(waitForWindow(survey)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("txtPriorSurveyDate"), "10/01/2025");
    EXPECT_EQ(text("txtAIContactName"), "Li Wei");
    EXPECT_TRUE(Look<bool>([] {
        return qobject_cast<QComboBox*>(control("frmCHNEngrSurveyDetail", "cmbAction"))->currentText().endsWith("01");
    }));
    shoot("survey-reopened");
    x.key("Escape");
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitUntil([=] { return screen(survey) == nullptr; }, 10000)) << boxText().toStdString();
    // The count leaves out the location number, so a second survey row under any location of this
    // WIP would fail it too.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tchnengrsurvw WHERE wip_no = 'W900000080'"), 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
