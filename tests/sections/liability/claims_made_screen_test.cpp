// The claims-made screen on a logged-in session over WIP W1, with a general information of the term
// 01/12/2026 to 01/12/2027: the level from the screens loaded, the policy-level load of the stored
// or held dates, the days of the extended reporting period, the checks, and OK's writes at either
// level, of which only a successful policy-level one clears the held dates.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/liability/frmCl_Made.h"
#include "tests/sections/liability/liability_fixture.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Gives a date as the text a date box is expected to hold, through the same DateToText that fills
// the boxes.
QString day(int y, int m, int d) { return DateToText(QDate(y, m, d)); }

// The expected limits and reporting dates are computed from these two, which SetUp also puts in
// the general information's boxes.
const QDate kInception(2026, 12, 1);
const QDate kExpiry(2027, 12, 1);

class ClaimsMadeScreenTest : public LiabilitySessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(startSession({1678, 1679, 1680, 1681, 1682, 1683, 1704, 1752, 1759, 2136}));
        ginfo = screenNamed("frmGInfoML");
        for (const auto& [name, date] : {std::pair{"txtInceptDt", kInception}, {"txtExpDt", kExpiry}}) {
            auto* box = new forms::DateEdit(ginfo);
            box->setObjectName(QLatin1String(name));
            box->setText(DateToText(date));
        }
        gfrmGInfo.set("frmGInfoML");
        gGridRow = GridRow{};
        gGridRow.Level = "R";
        gGridRow.LocNo = 1;
        gGridRow.SectCd = gGridRow.SectNo = 1;
        gGridRow.RiskCd = 7;
        gGridRow.RiskNo = 2;
    }
    void TearDown() override {
        delete screen.data();
        others.clear();
        delete ginfo;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }
    // A loaded stand-in screen of that name.
    static QWidget* screenNamed(const char* name) {
        // The widget has no parent, so the caller owns it: `others` through its unique_ptr, or
        // `ginfo`, which TearDown deletes.
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(name));
        forms::markLoaded(w);
        return w;
    }
    // Any earlier screen is deleted first, so a loop can call this once per case and start from a
    // new load. The window is made active so that moving the focus between boxes raises the events
    // the days box depends on.
    frmCl_Made* open() {
        delete screen.data();
        boxes->clear();
        screen = new frmCl_Made;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    void ok() { QTest::mouseClick(screen->cmdOK, Qt::LeftButton); }
    // A closed screen may be deleted already or still exist unloaded; either counts.
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }
    // The caller gives six values in the column order of the statement, with its own quotes or
    // NULL.
    void storePolicyDates(const char* columns) {
        server->sql(QStringLiteral("INSERT INTO tclmadefinw (wip_no, wip_iter_no, retro_cov_dt, ext_rpt_dt, "
                                   "prior_acts_dt, pend_lit_dt, warranty_dt, pollution_dt) VALUES ('W1', '1', %1)")
                        .arg(QLatin1String(columns)));
    }
    // A missing row reads "<no row>", while a row with a null date reads as an empty string. Ten
    // characters keep the date, as in "2024-01-01", and drop any time after it.
    QString stored(const char* column, const char* table = "tclmadefinw") {
        const auto r = server->sql(QStringLiteral("SELECT %1 FROM %2 WHERE wip_no = 'W1'")
                                       .arg(QLatin1String(column), QLatin1String(table)));
        return r.rows.isEmpty() ? QStringLiteral("<no row>") : r.rows[0].value(0).toString().left(10);
    }
    // Leaves the days box with the text typed into it.
    void typeDays(const QString& days) {
        // The box needs the focus first, for both the key clicks and the leaving. Moving the focus
        // on to the retroactive date is what makes the screen judge the days.
        screen->txt_NoDays->setFocus();
        screen->txt_NoDays->clear();
        QTest::keyClicks(screen->txt_NoDays, days);
        screen->sidt_RetCovDt->setFocus();
        QCoreApplication::processEvents();
    }

    // QPointers turn null when their widget is deleted elsewhere, which closed(), open() and
    // TearDown rely on.
    QPointer<QWidget> ginfo;
    std::vector<std::unique_ptr<QWidget>> others;
    QPointer<frmCl_Made> screen;
};

TEST_F(ClaimsMadeScreenTest, TheLevelIsTheFirstOpenerAmongTheLoadedScreens) {
    // The last two cases load the same two screens in opposite order, so the level must follow the
    // order of loading and not one screen's mere presence. With no opener loaded it is the policy
    // level.
    const struct {
        std::vector<const char*> loaded;
        const char* level;
    } cases[] = {
        {{}, "PL"},
        {{"frmPolicyDetail"}, "PL"},
        {{"frmLiabDetail"}, "RL"},
        {{"frmLiabDetail", "frmPolicyDetail"}, "RL"},
        {{"frmPolicyDetail", "frmLiabDetail"}, "PL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Emptied before the new ones are made, so the order of loading is that of this case
        // alone.
        others.clear();
        for (const char* name : c.loaded) others.emplace_back(screenNamed(name));
        open();
        // The screen may leave its level empty, which counts as the policy level.
        EXPECT_EQ(screen->mstrParentForm.isEmpty() ? QStringLiteral("PL") : screen->mstrParentForm,
                  QLatin1String(c.level));
    }
}

TEST_F(ClaimsMadeScreenTest, PolicyLevelShowsTheStoredOrHeldDatesAndTheReportingDays) {
    // Nothing stored, nothing held: expiry + 60.
    open();
    EXPECT_EQ(screen->txt_NoDays->text(), "60");
    EXPECT_EQ(screen->sidt_ExtRepDt->text(), DateToText(kExpiry.addDays(60)));
    EXPECT_TRUE(IsDateBlank(screen->sidt_RetCovDt->text()));

    // Held from a refused write: shown while the server has no row.
    gPolClmadeDates.RetCovDt = QDate(2024, 1, 1);
    // No number of days is held. The 30 has to be worked out from the dates: 12/31/2027 less the
    // expiry 12/01/2027.
    gPolClmadeDates.ExtRepDt = kExpiry.addDays(30);
    open();
    EXPECT_EQ(screen->sidt_RetCovDt->text(), day(2024, 1, 1));
    EXPECT_EQ(screen->txt_NoDays->text(), "30");

    // The held dates are still set, so the retroactive date of 2023 expected below also proves
    // that a stored row goes before them. The reporting date 2028-01-30 is 60 days after the
    // expiry: 30 to the end of December and 30 more in January.
    storePolicyDates("'2023-05-05', '2028-01-30', '2022-02-02', NULL, NULL, '2021-01-01'");
    const struct {
        const char* mode;
        QString extended, days;
    } cases[] = {{"NS", day(2028, 1, 30), "60"}, {"RS", DateToText(kExpiry.addDays(60)), "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        open();
        EXPECT_EQ(screen->sidt_RetCovDt->text(), day(2023, 5, 5));
        EXPECT_EQ(screen->sidt_PriActs->text(), day(2022, 2, 2));
        EXPECT_EQ(screen->sidt_PollutionDt->text(), day(2021, 1, 1));
        EXPECT_EQ(screen->sidt_ExtRepDt->text(), c.extended);
        if (QLatin1String(c.mode) == u"NS") {
            EXPECT_EQ(screen->txt_NoDays->text(), "60");
        }
    }
}

TEST_F(ClaimsMadeScreenTest, TheDaysBoxTakesZeroTo180AndSaysWhatElse) {
    open();
    // Both ends are allowed: "0" gives the expiry itself and "180" gives 05/29/2028. Anything else
    // typed is told <1682>, and the box returns to 60 with the date set to match. An empty box is
    // told <1759> and also returns to 60, but the date stays blank.
    const struct {
        const char* typed;
        QStringList said;
        const char* days;
        int extendedDays;  // after the expiry; -1 unchanged (blank after the click)
    } cases[] = {
        {"0", {}, "0", 0},           {"180", {}, "180", 180},         {"181", {"<1682>"}, "60", 60},
        {"-1", {"<1682>"}, "60", 60}, {"abc", {"<1682>"}, "60", 60},   {"", {"<1759>"}, "60", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One screen serves all the cases, so boxes left from the case before must go.
        boxes->clear();
        // A click on the days box blanks the date first.
        QTest::mouseClick(screen->txt_NoDays, Qt::LeftButton);
        // Starting from a blank date proves that the one seen afterwards was set on leaving the
        // box and is not left from the case before.
        EXPECT_TRUE(IsDateBlank(screen->sidt_ExtRepDt->text()));
        typeDays(QString::fromLatin1(c.typed));
        EXPECT_EQ(boxes->texts(), c.said);
        EXPECT_EQ(screen->txt_NoDays->text(), c.days);
        if (c.extendedDays < 0) {
            EXPECT_TRUE(IsDateBlank(screen->sidt_ExtRepDt->text()));
        } else {
            EXPECT_EQ(screen->sidt_ExtRepDt->text(), DateToText(kExpiry.addDays(c.extendedDays)));
        }
    }
}

TEST_F(ClaimsMadeScreenTest, OkChecksEachDateAgainstTheTermAnd1970) {
    // The limits themselves pass: a reporting date of 12/01/2027 is accepted and 11/30/2027
    // refused, a retroactive date of 12/01/2026 is accepted and 12/02/2026 refused. A refusal
    // names the limit after its number. A screen with no dates at all is refused too, with a plain
    // text.
    const struct {
        const char* name;
        QDate extended, retro, warranty;
        QStringList said;
    } cases[] = {
        {"extended a day before the expiry", kExpiry.addDays(-1), {}, {}, {"<1704> " + DateToText(kExpiry)}},
        {"extended on the expiry", kExpiry, {}, {}, {}},
        {"retroactive on the inception", {}, kInception, {}, {}},
        {"retroactive a day after it", {}, kInception.addDays(1), {}, {"<1678> " + DateToText(kInception)}},
        {"warranty before 1970", {}, {}, QDate(1969, 12, 31), {"<1683> " + day(1970, 1, 1)}},
        {"no date", {}, {}, {}, {"There is no data on the screen!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Leaving the days box would set the extended reporting date from them.
        screen->sidt_RetCovDt->setFocus();
        QCoreApplication::processEvents();
        // All three boxes are written, blank ones included, because an accepted case stores its
        // dates and the next open() loads them.
        screen->sidt_ExtRepDt->setText(c.extended.isValid() ? DateToText(c.extended) : QString());
        screen->sidt_RetCovDt->setText(c.retro.isValid() ? DateToText(c.retro) : QString());
        screen->sidt_WarDt->setText(c.warranty.isValid() ? DateToText(c.warranty) : QString());
        boxes->clear();
        ok();
        EXPECT_EQ(boxes->texts(), c.said);
        EXPECT_EQ(closed(), c.said.isEmpty());
    }
}

// A date left half typed is said and the screen stays; it is not stored as none.
TEST_F(ClaimsMadeScreenTest, OkSaysAHalfTypedDate) {
    open();
    // The focus leaves the days box first; leaving it later, on the click on OK, would replace the
    // half-typed date with a computed one.
    screen->sidt_RetCovDt->setFocus();
    QCoreApplication::processEvents();
    screen->sidt_ExtRepDt->setText(QStringLiteral("12/3"));
    boxes->clear();
    ok();
    // The answer is the one for an unfinished date, not the one for a screen without data.
    EXPECT_EQ(boxes->texts(), QStringList{"<2136>"});
    EXPECT_FALSE(closed());
    EXPECT_EQ(stored("ext_rpt_dt"), "<no row>");
}

TEST_F(ClaimsMadeScreenTest, PolicyLevelWriteClearsTheHeldDatesOnlyWhenTheServerTookThem) {
    open();
    screen->sidt_RetCovDt->setText(day(2024, 1, 1));
    // The fault stays in force until clearFaults(), so it has to be lifted before the second try.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_clmade_fin_priu");
    ok();
    EXPECT_FALSE(closed());
    // The refused date is kept in memory, where a later opening finds it while the server has no
    // row.
    EXPECT_EQ(gPolClmadeDates.RetCovDt, QDate(2024, 1, 1));
    EXPECT_EQ(stored("retro_cov_dt"), "<no row>");
    engine::clearFaults(server->place());

    // The same screen is tried again with nothing retyped, so the refused write must have left its
    // dates in place.
    ok();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(gPolClmadeDates.RetCovDt.isValid());
    EXPECT_FALSE(gPolClmadeDates.ExtRepDt.isValid());
    EXPECT_EQ(stored("retro_cov_dt"), "2024-01-01");
    // Nobody typed this date: it is the default 60 days after the expiry, written along with the
    // rest.
    EXPECT_EQ(stored("ext_rpt_dt"), kExpiry.addDays(60).toString(Qt::ISODate));
    // Empty here means that the row exists with a null date; without a row it would read "<no
    // row>".
    EXPECT_EQ(stored("warranty_dt"), "");

    // A cancellation shows the dates and writes nothing.
    gstrAppMode = "XS";
    open();
    EXPECT_FALSE(screen->sidt_RetCovDt->isEnabled());
    // A disabled box can still be set from code, so OK does face a changed date and must leave it
    // unwritten.
    screen->sidt_RetCovDt->setText(day(2020, 1, 1));
    ok();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("retro_cov_dt"), "2024-01-01");
}

TEST_F(ClaimsMadeScreenTest, RiskLevelMakesTheCasualtyRowThenUpdatesIt) {
    others.emplace_back(screenNamed("frmLiabDetail"));
    // Two dates for two passes: the first finds no casualty row and makes one, the second finds it
    // and changes its date.
    const char* const retro[] = {"2024-01-01", "2024-02-01"};
    for (const char* date : retro) {
        SCOPED_TRACE(date);
        open();
        ASSERT_EQ(screen->mstrParentForm, "RL");
        const QDate d = QDate::fromString(QLatin1String(date), Qt::ISODate);
        screen->sidt_RetCovDt->setText(DateToText(d));
        ok();
        EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
        const auto r = server->sql("SELECT retro_cov_dt, loc_no, sect_cd, risk_cd FROM tpcasltyw WHERE wip_no = 'W1' "
                                   "AND sect_no = 1 AND risk_no = 2 AND cov_no = 0");
        // Still one row after the second pass; a second insert would show here.
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_EQ(r.rows[0].value(0).toString().left(10), QLatin1String(date));
        EXPECT_EQ(r.rows[0].value(1).toInt(), 1);
        EXPECT_EQ(r.rows[0].value(3).toInt(), 7);
    }
    // Opened again, the risk's dates are there; nothing went to the policy's.
    open();
    EXPECT_EQ(screen->sidt_RetCovDt->text(), day(2024, 2, 1));
    EXPECT_EQ(stored("retro_cov_dt"), "<no row>");
}

// The risk's row made and its dates written are one unit: a refused write leaves no row made.
TEST_F(ClaimsMadeScreenTest, ARefusedRiskLevelWriteLeavesNoRowAndTheScreenOpen) {
    others.emplace_back(screenNamed("frmLiabDetail"));
    open();
    screen->sidt_RetCovDt->setText(day(2024, 1, 1));
    // The fault hits the statement that writes the dates, not the one that makes the row, so a row
    // made just before has to be undone.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_clmade_pru");
    ok();
    EXPECT_FALSE(closed());
    EXPECT_EQ(stored("retro_cov_dt", "tpcasltyw"), "<no row>");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
