// The underwriter at the rating screen of the demo WIP W900000277 opens its Aviation section by
// the row's double-click and types two aircraft lines into the schedule grid, the second one after
// Tab past the first's last cell; OK. The Environmental Impairment section gets its survey fee, a
// payer and a description, OK; reopened, it is deleted. The Prize Indemnity section takes a games
// type from its list. The store holds what was typed, and each screen opened again shows it.
#include "tests/scenarios/rating_rows_fixture.h"

#include "common/text/dates.h"
#include "common/text/messages.h"
#include "sections/specialty/frmAviationSchedule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

const char* const kAviation = "frmAviationSchedule";
const char* const kSurvey = "frmEILSurv";
const char* const kPrize = "frmPrzIndm";

class SpecialtyDetailsScenario : public RatingRowsScenario {
protected:
    static QString gridText(int row, int col) {
        return Look<QString>([=] {
            auto* grid = static_cast<forms::Grid*>(control(kAviation, "grdAviation"));
            return grid ? grid->TextMatrix(row, col).trimmed() : QString();
        });
    }
    static QString boxOf(const char* screenName, const char* name) {
        return Look<QString>([=] {
            auto* box = qobject_cast<QLineEdit*>(control(screenName, name));
            return box ? box->text() : QString();
        });
    }
    static QString day(int y, int m, int d) {
        return Look<QString>([=] { return DateToText(QDate(y, m, d)); });
    }
    static bool popupOpen() { return Look<bool>([] { return QApplication::activePopupWidget() != nullptr; }); }
    // One aircraft line typed from its Date on cell to its Serial No. cell, Tab after each: the
    // list cells take the start of their entry typed into them.
    void typeLine(const QString& on, const QString& off, const char* frame, const char* aircraft, const char* premium,
                  const char* registration, const char* serial) {
        for (const QString& typed : {on, off}) {
            x.type(typed);
            x.key("Tab");
        }
        x.key("Tab");  // over Days, which the screen counts
        for (const char* typed : {frame, aircraft, premium, registration, serial}) {
            x.type(QString::fromLatin1(typed));
            x.settle();
            x.key("Tab");
            x.settle();
        }
    }
};

TEST_F(SpecialtyDetailsScenario, AircraftLinesASurveyAndAGamesTypeAreSavedAndShownAgain) {
    sqlValue("DELETE FROM tpavschdw WHERE wip_no = 'W900000277'");
    sqlValue("DELETE FROM tpentdetw WHERE wip_no = 'W900000277' AND ent_kind_cd = 'P'");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000277", "Aviation"));

    // Two aircraft typed in, the second on the row that Tab past the first's last cell adds.
    ASSERT_NO_FATAL_FAILURE(openSection("Aviation", kAviation));
    x.click(cellAt(kAviation, "grdAviation", 0, "Date on"));
    x.settle();
    ASSERT_NO_FATAL_FAILURE(typeLine(day(2026, 12, 1), day(2027, 11, 30), "Fixed", "Turbo", "52000", "B-3721", "SN20871"));
    ASSERT_TRUE(waitUntil([] { return gridText(1, frmAviationSchedule::kColDays) == u"365"; }, 5000))
        << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return gridText(2, frmAviationSchedule::kColStatus) == u"" &&
                                      Look<int>([] {
                                          return static_cast<forms::Grid*>(control(kAviation, "grdAviation"))->MaxRows();
                                      }) == 2; },
                          5000))
        << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeLine(day(2027, 1, 15), day(2027, 1, 15), "Rotary", "Heli", "340.5", "B-7310", "SN4410"));
    EXPECT_EQ(gridText(2, frmAviationSchedule::kColDays), "1");
    ASSERT_TRUE(waitUntil([] { return boxOf(kAviation, "txtSchedulePremium") == u"52,340.50"; }, 5000))
        << boxOf(kAviation, "txtSchedulePremium").toStdString();
    shoot("aviation-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kAviation));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpavschdw WHERE wip_no = 'W900000277' AND section_cd = 1 AND "
                       "((seq_no = 1 AND frame_cd = 'FW' AND aircraft_cd = 'TURBO' AND days_ct = 365 AND "
                       "premium_amt = 52000 AND registration_no = 'B-3721' AND serial_no = 'SN20871') OR "
                       "(seq_no = 2 AND frame_cd = 'RW' AND aircraft_cd = 'HELI' AND days_ct = 1 AND "
                       "premium_amt = 340.5 AND registration_no = 'B-7310'))"),
              "2");

    ASSERT_NO_FATAL_FAILURE(openSection("Aviation", kAviation));
    EXPECT_EQ(gridText(1, frmAviationSchedule::kColRegistration), "B-3721");
    EXPECT_EQ(gridText(2, frmAviationSchedule::kColPremium), "340.50");
    EXPECT_TRUE(gridText(2, frmAviationSchedule::kColFrame).startsWith("Rotary Wing"));
    EXPECT_EQ(boxOf(kAviation, "txtSchedulePremium"), "52,340.50");
    shoot("aviation-reopened");
    // Nothing changed: Cancel closes without asking.
    clickToLeave(kAviation, "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen(kAviation) == nullptr; }, 10000)) << boxText().toStdString();

    // The survey: its fee, the ZUBC payer and a description; then, opened again, deleted.
    ASSERT_NO_FATAL_FAILURE(openSection("Environmental Impairment", kSurvey));
    clickInto(kSurvey, "sidbSurveyFeeAmount");
    x.key("a", {"Control"});
    x.type("4800");
    clickOn(kSurvey, "optZUBC");
    clickInto(kSurvey, "txtDescription");
    x.key("a", {"Control"});
    x.type("Fuel store survey");
    shoot("survey-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kSurvey));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpeilsurvw WHERE wip_no = 'W900000277' AND sect_no = 2 AND "
                       "fee_amt = 4800 AND fee_payer_cd = 'C' AND description_txt = 'Fuel store survey'"),
              "1");
    ASSERT_NO_FATAL_FAILURE(openSection("Environmental Impairment", kSurvey));
    EXPECT_EQ(boxOf(kSurvey, "txtDescription"), "Fuel store survey");
    EXPECT_TRUE(Look<bool>([] { return qobject_cast<QAbstractButton*>(control(kSurvey, "optZUBC"))->isChecked(); }));
    clickForBox(kSurvey, "cmdDelete");
    EXPECT_EQ(answerBox("y"), Look<QString>([] { return GetMessageText(2633); }));
    ASSERT_TRUE(waitUntil([] { return screen(kSurvey) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpeilsurvw WHERE wip_no = 'W900000277'"), "0");
    ASSERT_NO_FATAL_FAILURE(openSection("Environmental Impairment", kSurvey));
    EXPECT_EQ(boxOf(kSurvey, "sidbSurveyFeeAmount"), "");
    ASSERT_NO_FATAL_FAILURE(leave(kSurvey));

    // The prize indemnity's games type from its list.
    ASSERT_NO_FATAL_FAILURE(openSection("Prize Indemnity", kPrize));
    ASSERT_NO_FATAL_FAILURE(pick(kPrize, "cmbGamesType", "LOT"));
    shoot("prize-entered");
    ASSERT_NO_FATAL_FAILURE(ok(kPrize));
    EXPECT_EQ(sqlValue("SELECT games_type_cd FROM tpentdetw WHERE wip_no = 'W900000277' AND sect_no = 4 AND "
                       "ent_kind_cd = 'P'"),
              "LOT");
    ASSERT_NO_FATAL_FAILURE(openSection("Prize Indemnity", kPrize));
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QComboBox*>(control(kPrize, "cmbGamesType"))->currentText(); }),
              "LOTTERY DRAW");
    ASSERT_NO_FATAL_FAILURE(leave(kPrize));
}

// A wrong date left with a click on another cell is boxed; the box closed with the mouse puts the
// user back in the date's cell, where what is typed next replaces it.
TEST_F(SpecialtyDetailsScenario, AWrongDateBoxClosedWithTheMouseLeavesTheCellTakingKeys) {
    sqlValue("DELETE FROM tpavschdw WHERE wip_no = 'W900000277'");
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000277", "Aviation"));
    ASSERT_NO_FATAL_FAILURE(openSection("Aviation", kAviation));
    x.click(cellAt(kAviation, "grdAviation", 0, "Date on"));
    x.settle();
    x.type("31/31/2026");
    x.click(cellAt(kAviation, "grdAviation", 0, "Frame"));
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }, 5000));
    EXPECT_EQ(boxText(), Look<QString>([] { return GetMessageText(2613); }));
    const QPoint okButton = Look<QPoint>([] {
        QWidget* box = QApplication::activeModalWidget();
        auto* button = box ? box->findChild<QAbstractButton*>() : nullptr;
        return button ? button->mapToGlobal(button->rect().center()) : QPoint(-1, -1);
    });
    ASSERT_NE(okButton, QPoint(-1, -1));
    x.click(okButton);
    ASSERT_TRUE(waitUntil([this] { return boxText().isEmpty(); }, 5000));
    x.settle();
    x.type(day(2026, 12, 1));
    x.key("Tab");
    x.settle();
    shoot("aviation-date-typed-again");
    EXPECT_EQ(gridText(1, frmAviationSchedule::kColDateOn), day(2026, 12, 1));
    // Cancel asks whether to leave the line unsaved: Yes leaves it.
    clickForBox(kAviation, "cmdCancel");
    answerBox("y");
    ASSERT_TRUE(waitUntil([] { return screen(kAviation) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tpavschdw WHERE wip_no = 'W900000277'"), "0");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
