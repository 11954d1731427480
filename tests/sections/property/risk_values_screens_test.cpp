// The business interruption and fire rate screens as the worksheet opens them for a WIP like the
// demo's W900000033: the values read from the work copy (the issued one in enquiry), the range checks on
// leaving a box, OK writing the values and marking the worksheet row for rating, the view-only and
// display-currency states, Cancel by transaction, and the fire rate's code lists filled on Enter.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/property/BI_cr.h"
#include "sections/property/ExtCvrg_ba.h"
#include "sections/property/ExtCvrg_cr.h"
#include "sections/property/PropertyDetail_cr.h"
#include "sections/property/frmBI.h"
#include "sections/property/frmExtCvrg.h"
#include "sections/property/property_globals.h"
#include "sections/property/property_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Every test follows the same route. It puts a seeded worksheet row in hand, opens the screen on
// it and works the controls, then checks three places: the call traced in TRACE.DAT, the table on
// the server and the Changed marks of the stored row. The screens take their input from globals,
// so a test has to set the mode, currency flag and row before it opens one.
class RiskValueScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the code below would run on a session that was never set up.
        if (HasFatalFailure()) return;
        registerPropertyScreens();
        auto texts = testMessages();
        // These messages get their own number in brackets as text, so a box reading <2513>
        // identifies message 2513 whatever its real wording is.
        for (qint32 n : {1752, 2513, 2514, 2515, 2516, 4086}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        // traced() looks for this same file name in windir, so the two must stay equal.
        gstrSqlTraceFile = "TRACE.DAT";
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppTitle = "KORU";
        gstrAppMode = "NS";
        gstrRefNo = "W900000033";
        gstrWipIterNo = "1";
        // Takes the reference and iteration from the globals, so it must come after they are set.
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrEnsureUserID = "DEMO";
        gstrSrcSysID = "CH";
        gstrMajorlineCd = "01";
        // Records the name of a modal screen and returns at once, so a click that opens one comes
        // back to the test instead of waiting for a user.
        forms::setModalHandler([this](QWidget* w) {
            modals << w->objectName();
            return 1;
        });
        // The rows the worksheet keeps for the Gross Profit risk and the fire coverage.
        server->sql("INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, loc_no, sect_cd, sect_no, risk_cd, "
                    "risk_no, cov_no) VALUES ('W900000033', '1', '001', 1, 2, 2, 1, 2, 0)");
        // Only key columns are filled here and in the insert above, so the screens start with no
        // values unless a test updates the row.
        server->sql("INSERT INTO tcovextnw (wip_no, wip_iter_no, policy_iss_off_cd, loc_no, sect_no, risk_no, cov_no) "
                    "VALUES ('W900000033', '1', '001', 1, 1, 1, 1)");
        // The demo worksheet in the store: location, two sections, their risks and coverages.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        const qint16 policy = 0;  // the store keeps the policy row itself
        // Parents have to be stored before their children, because add() returns the row number
        // that the next level needs as its parent.
        const qint16 location = add("L", policy, "Suzhou factory", 1, 0, 0, 0);
        const qint16 damage = add("S", location, "Material Damage", 1, 1, 0, 0);
        const qint16 buildings = add("R", damage, "Buildings", 1, 1, 1, 0);
        fire = add("C", buildings, "Fire and Lightning", 1, 1, 1, 1);
        const qint16 bi = add("S", location, "Business Interruption", 1, 2, 0, 0, 2);
        // The risk code is 1 but the risk number is 2, matching risk_no 2 in the tpprptyw row. A
        // screen that passed the code in place of the number would miss that row, and the traced
        // key would show it.
        profit = add("R", bi, "Gross Profit", 1, 2, 1, 0, 2, 2);
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens()) delete w;
        // The mode and the currency flag are globals that tests change and SetUp does not set, so
        // they would otherwise carry over into the next test.
        gstrPropDetailMode.clear();
        gbConvertDispCur = false;
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        SessionTest::TearDown();
    }

    // A worksheet row; object numbers as the key parts unless given.
    static qint16 add(const char* level, qint16 parent, const char* name, qint32 loc, qint32 sect, qint32 risk,
                      qint32 cov, qint32 sectNo = -1, qint32 riskNo = -1) {
        GridRow row;
        row.Level = level;
        row.Parent = parent;
        row.Name = name;
        row.LocNo = loc;
        row.SectCd = sect;
        row.RiskCd = risk;
        row.CovCd = cov;
        row.SectNo = sectNo < 0 ? sect : sectNo;
        row.RiskNo = riskNo < 0 ? risk : riskNo;
        row.CovNo = cov;
        qint16 n = -1;
        // EXPECT does not stop the test, so a refused row is reported under its name and -1 is
        // returned.
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0) << name;
        return n;
    }
    // Returns a copy, so a test must call it again after a click to see new marks.
    static GridRow stored(qint16 n) {
        GridRow row;
        EXPECT_EQ(GridGetRow(n, row), 0);
        return row;
    }
    // The screens work on this global copy. Call it before open(), and after unmark() where both
    // are used, or the copy keeps the old marks.
    void inHand(qint16 n) { gGridRow = stored(n); }
    // Clears the marks directly in the store, for tests that run several cases on one row. A mark
    // left by a case that saved would make a later case that must not save look as if it had.
    static void unmark(qint16 n) {
        gaGridRows[size_t(n)].Changed = false;
        gaGridRows[size_t(n)].RiskChanged = false;
    }

    template <class Screen>
    Screen* open(const char* name) {
        // Boxes are cleared before the screen is created, so those a test reads afterwards include
        // any raised while loading.
        boxes->clear();
        // The result is null if nothing was created or the screen is of another class, which is
        // why callers assert on it before use.
        auto* s = qobject_cast<Screen*>(forms::createScreen(name));
        if (s) s->show();
        return s;
    }
    QString traced(const char* procedure) { return LastTracedCall(windir->file("TRACE.DAT"), procedure); }
    // The values of the last call of the procedure, split at the commas after its name.
    QStringList tracedValues(const char* procedure) {
        // Strings keep their quotes: a call ending in 'W900000033','1',1 gives three entries, the
        // first being 'W900000033' with its quotes. A value that itself holds a comma would be
        // split in two and shift the positions after it. No traced call gives an empty list.
        const QString call = traced(procedure);
        const qsizetype at = call.indexOf(QLatin1String(procedure), 0, Qt::CaseInsensitive);
        if (at < 0) return {};
        return call.mid(at + qsizetype(qstrlen(procedure))).trimmed().split(u',');
    }
    QString sql(const QString& text) {
        const engine::StoreResult r = server->sql(text);
        // Gives the first column of the first row, or an empty string when there are no rows.
        return r.rows.isEmpty() || r.rows.first().isEmpty() ? QString() : r.rows.first().first().toString();
    }

    QStringList modals;
    qint16 fire = 0, profit = 0;
};

// --- Business interruption ---------------------------------------------------------------------

TEST_F(RiskValueScreenTest, BiLoadTurnsTheSharedModeAndShowsTheStoredValues) {
    server->sql("UPDATE tpprptyw SET indemnity_period_months = 12, bi_value = 2.5 WHERE wip_no = 'W900000033'");
    inHand(profit);
    const struct {
        const char* before;
        const char* after;
    } modes[] = {{"P", "X"}, {"X", "X"}, {"", "B"}, {"B", "B"}, {"Q", "B"}};
    // P and X both end as X. Everything else ends as B, including an empty mode and the unknown Q.
    for (const auto& m : modes) {
        SCOPED_TRACE(m.before);
        gstrPropDetailMode = m.before;
        auto* s = open<frmBI>("frmBI");
        ASSERT_TRUE(s);
        EXPECT_EQ(gstrPropDetailMode, m.after);
        EXPECT_EQ(s->txtIndemnityPeriod->text(), "12");
        // The stored 2.5 is shown with two decimals when loaded, while a value typed by the user
        // is left as typed.
        EXPECT_EQ(s->txtBIValues->text(), "2.50");
        EXPECT_TRUE(s->cmdOK->isEnabled());
        s->cmdCancel->click();  // Yes: closed; the mode stays turned
        EXPECT_EQ(gstrPropDetailMode, m.after);
        QCoreApplication::processEvents();
    }
    // This is the call of the last case. The key is location 1, section number 2 and risk number
    // 2, so it is the number and not risk code 1 that finds the row.
    EXPECT_EQ(traced("cl_cr_tpprptyw_bi_prs"), "Execute cl_cr_tpprptyw_bi_prs 'W900000033','1',1,2,2");
}

TEST_F(RiskValueScreenTest, BiOkWritesBothValuesAndMarksTheRowForRating) {
    inHand(profit);
    auto* s = open<frmBI>("frmBI");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->txtIndemnityPeriod->text().isEmpty()) << "no values stored yet";
    EXPECT_TRUE(s->txtBIValues->text().isEmpty());
    // One value alone is refused, and the screen stays.
    s->txtIndemnityPeriod->setText("18");
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<2513>"});
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(stored(profit).Changed);

    s->txtBIValues->setText("1.5");
    // The screen may be deleted once it closes. QPointer turns null in that case, so the check
    // below never touches a freed object and accepts either outcome.
    QPointer<frmBI> alive(s);
    s->cmdOK->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible()) << "closed";
    // After the policy keys come location 1, section 2 and risk 2, then the two typed values, then
    // the source system and user set in SetUp.
    EXPECT_EQ(tracedValues("cl_cr_tpprptyw_bi_priu"),
              (QStringList{"'W900000033'", "'1'", "'001'", "' '", "0", "'000000'", "0", "1", "2", "2", "18", "1.5",
                           "'CH'", "'DEMO'"}));
    // The trace shows only what was sent; this reads the row back to show that the value was
    // stored.
    EXPECT_EQ(sql("SELECT indemnity_period_months FROM tpprptyw WHERE wip_no = 'W900000033' AND risk_no = 2"), "18");
    EXPECT_TRUE(stored(profit).Changed);
    EXPECT_TRUE(stored(profit).RiskChanged);
}

TEST_F(RiskValueScreenTest, BiARefusedSaveKeepsTheScreenAndTheRowUnmarked) {
    inHand(profit);
    // It has to be a named variable: an unnamed temporary would be destroyed at the end of this
    // statement, before OK is clicked.
    RefusedProcedure refused("cl_cr_tpprptyw_bi_priu", "The BI values are locked.");
    auto* s = open<frmBI>("frmBI");
    ASSERT_TRUE(s);
    s->txtIndemnityPeriod->setText("6");
    s->txtBIValues->setText("1");
    s->cmdOK->click();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->txtBIValues->text(), "1");
    // The marks may only follow a successful write, otherwise the row would be put up for rating
    // on values that were never stored.
    EXPECT_FALSE(stored(profit).Changed);
    EXPECT_FALSE(stored(profit).RiskChanged);
    EXPECT_TRUE(boxes->texts().join("|").contains("The BI values are locked.")) << boxes->texts().join("|").toStdString();
}

TEST_F(RiskValueScreenTest, BiBoxesAreClearedOutOfRangeWhenLeft) {
    inHand(profit);
    auto* s = open<frmBI>("frmBI");
    ASSERT_TRUE(s);
    // The limits 0 and 36 are themselves accepted, and so is an empty box. Both 36.5 and -1 are
    // cleared with the same message, which ends with the upper limit.
    const struct {
        const char* typed;
        const char* kept;  // "" cleared
        const char* box;   // "" none
    } periods[] = {{"36", "36", ""}, {"0", "0", ""}, {"36.5", "", "<2516> 36"}, {"-1", "", "<2516> 36"},
                   {"", "", ""}};
    for (const auto& c : periods) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        s->txtIndemnityPeriod->setText(c.typed);
        // The handler is called directly, so the check does not depend on focus really moving
        // between boxes. It returns true even when it has cleared the box.
        EXPECT_TRUE(BI_cr::frmBI_txtIndemnityPeriod_LostFocus_Core(*s));
        EXPECT_EQ(s->txtIndemnityPeriod->text(), c.kept);
        EXPECT_EQ(boxes->texts().join("|"), c.box);
    }
    const struct {
        const char* typed;
        const char* kept;
        const char* box;
        bool result;
    } values[] = {{"3", "3", "", true},           {"2.5", "2.5", "", true},     {"0", "0", "", true},
                  {"3.5", "", "<2514> 3", false}, {"1.25", "", "<2515>", true}, {"-0.5", "", "<2514> 3", false}};
    // The result does not simply say whether the value was kept. 3.5 and -0.5 lie outside 0 to 3
    // and return false, but 1.25 is cleared with a message of its own and still returns true.
    for (const auto& c : values) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        s->txtBIValues->setText(c.typed);
        EXPECT_EQ(BI_cr::frmBI_txtBIValues_LostFocus_Core(*s), c.result);
        EXPECT_EQ(s->txtBIValues->text(), c.kept);
        EXPECT_EQ(boxes->texts().join("|"), c.box);
        // Calling first() on an empty list is not allowed, so the title is checked only when a box
        // was shown.
        if (!boxes->boxes().isEmpty()) {
            EXPECT_EQ(boxes->boxes().first().title, "KORU");
        }
    }
}

TEST_F(RiskValueScreenTest, BiViewOnlyAndDisplayCurrencyStatesAndCancelByTransaction) {
    server->sql("UPDATE tpprptyw SET indemnity_period_months = 3, bi_value = 1 WHERE wip_no = 'W900000033'");
    // The issued row holds 24 months and the work row 3, so the number on the screen tells which
    // of the two was read.
    server->sql("INSERT INTO tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, loc_no, sect_no, risk_no, cov_no, indemnity_period_months, bi_value) "
                "VALUES ('W900000033', '1', '001', 'P000000078', 0, '000000', 0, 1, 2, 2, 0, 24, 2)");
    inHand(profit);
    const struct {
        const char* mode;
        const char* change;
        bool convert;
        const char* period;  // shown
        bool locked;
        bool ok;
        bool asks;
    } cases[] = {
        {"NS", "", false, "3", false, true, true},  {"QS", "", false, "24", true, false, false},
        {"XS", "", false, "3", true, false, false}, {"ES", "80", false, "3", true, false, true},
        {"ES", "81", false, "3", true, false, true}, {"ES", "10", false, "3", false, true, true},
        {"NS", "", true, "3", false, false, false},  {"PS", "", false, "3", false, true, false},
    };
    // Locked boxes, an enabled OK and the question on Cancel are separate states. ES with 80 locks
    // the box and disables OK yet still asks, while the converted NS case leaves the box open,
    // disables OK and does not ask.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.change + (c.convert ? " converted" : ""));
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        gbConvertDispCur = c.convert;
        // Enquiry finds the issued row by its policy number, so only the QS case sets one.
        gstrPolicyNo = QString(c.mode) == "QS" ? "P000000078" : "";
        auto* s = open<frmBI>("frmBI");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->txtIndemnityPeriod->text(), c.period);
        EXPECT_EQ(s->txtIndemnityPeriod->isReadOnly() || !s->txtIndemnityPeriod->isEnabled(), c.locked);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.ok);
        // An answer is queued only where the question is expected, so none is left over for a
        // later box.
        if (c.asks) boxes->queueAnswer(forms::vbNo);
        s->cmdCancel->click();
        EXPECT_EQ(boxes->texts().contains("<1752>"), c.asks);
        EXPECT_EQ(s->isVisible(), c.asks) << "No keeps it open; without the question it closes";
        // After No the screen is still open, so Yes is answered to close it before the next case
        // opens its own.
        if (s->isVisible()) {
            boxes->queueAnswer(forms::vbYes);
            s->cmdCancel->click();
        }
        EXPECT_FALSE(s->isVisible());
        QCoreApplication::processEvents();
    }
}

TEST_F(RiskValueScreenTest, BiScheduleInfoOpensTheRisksScheduleOncePerClick) {
    // A plain dialog is registered under the schedule's name. It needs that object name because
    // the modal handler records objectName.
    forms::registerScreen("frmRiskSched1", [] {
        auto* w = new QDialog;
        w->setObjectName("frmRiskSched1");
        forms::markLoaded(w);
        return w;
    });
    inHand(profit);
    auto* s = open<frmBI>("frmBI");
    ASSERT_TRUE(s);
    s->cmdScheduleInfo->click();
    s->cmdScheduleInfo->click();
    // Two entries show that the first opening does not block the second click.
    EXPECT_EQ(modals, (QStringList{"frmRiskSched1", "frmRiskSched1"}));
}

// --- Fire rate ---------------------------------------------------------------------------------

TEST_F(RiskValueScreenTest, FireRateShowsTheRowsNamesAndReadsByTransaction) {
    server->sql("UPDATE tcovextnw SET fire_prem_amt = 1200 WHERE wip_no = 'W900000033'");
    inHand(fire);
    auto* s = open<frmExtCvrg>("frmExtCvrg");
    ASSERT_TRUE(s);
    // The four names come from four different worksheet rows: the coverage in hand and the risk,
    // section and location above it.
    EXPECT_EQ(s->txtCoverage->text(), "Fire and Lightning");
    EXPECT_EQ(s->txtRisk->text(), "Buildings");
    EXPECT_EQ(s->txtSection->text(), "Material Damage");
    EXPECT_EQ(s->txtlocation->text(), "Suzhou factory");
    EXPECT_EQ(s->txtReferNo->text(), "W900000033");
    EXPECT_EQ(s->txtFirePremium->Value(), Currency::fromWhole(1200));
    EXPECT_TRUE(s->txtFireRate->Value().isZero());
    // The number of values tells the two forms of this call apart: ten when reading the work copy,
    // eight in enquiry.
    EXPECT_EQ(tracedValues("cl_chl_tcovextn_enq_prs").size(), 10);
    EXPECT_FALSE(s->txtFirePremium->isReadOnly());
    s->cmdCancel->click();

    for (const char* mode : {"QS", "QN"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        auto* q = open<frmExtCvrg>("frmExtCvrg");
        ASSERT_TRUE(q);
        EXPECT_EQ(tracedValues("cl_chl_tcovextn_enq_prs").size(), 8);
        // The work row still holds 1200 at this point, so a zero shows that enquiry did not fall
        // back on it.
        EXPECT_TRUE(q->txtFirePremium->Value().isZero()) << "nothing issued";
        // Unlike the business interruption screen, this one leaves OK enabled in enquiry.
        EXPECT_TRUE(q->cmdOK->isEnabled());
        EXPECT_TRUE(q->cmdCancel->isEnabled());
        delete q;
    }
}

TEST_F(RiskValueScreenTest, FireRateOkWritesAPremiumOrARateNotBoth) {
    // The rate goes out as the 16th value and the premium as the 38th. A premium of 1500 gives
    // 0.00 and 1500.00, a rate of 2.5 gives 2.5 and 0.00, and two zeros are still written. Both
    // filled in is refused before any call.
    const struct {
        const char* premium;
        const char* rate;
        const char* at16;  // nullptr: nothing written
        const char* at38;
    } cases[] = {
        {"1500", "0", "0.00", "1500.00"},
        {"0", "2.5", "2.5", "0.00"},
        {"0", "0", "0.00", "0.00"},
        {"1500", "2.5", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.premium) + " " + c.rate);
        // tracedValues() finds the last call in the file, so without this the refused case would
        // pick up the call of the case before it.
        QFile::remove(windir->file("TRACE.DAT"));
        unmark(fire);
        inHand(fire);
        auto* s = open<frmExtCvrg>("frmExtCvrg");
        ASSERT_TRUE(s);
        s->txtFirePremium->setText(c.premium);
        s->txtFireRate->setText(c.rate);
        s->cmdOK->click();
        QCoreApplication::processEvents();
        const QStringList values = tracedValues("cl_chl_tcovextnw_pru");
        if (!c.at16) {
            EXPECT_EQ(boxes->texts(), QStringList{"<4086>"});
            EXPECT_EQ(boxes->boxes().value(0).icon(), int(forms::vbCritical));
            EXPECT_TRUE(values.isEmpty());
            EXPECT_TRUE(s->isVisible());
            EXPECT_FALSE(stored(fire).Changed);
            // The refused screen is still open, so it is deleted here.
            delete s;
            continue;
        }
        // Must be fatal, because index 37 is read below and a shorter list would be read past its
        // end.
        ASSERT_EQ(values.size(), 38);
        EXPECT_EQ(values[15], c.at16);
        EXPECT_EQ(values[37], c.at38);
        EXPECT_EQ(values.mid(0, 11), (QStringList{"'W900000033'", "'1'", "'001'", "' '", "0", "'000000'", "0", "1",
                                                  "1", "1", "1"}));
        EXPECT_EQ(values[30], "'DEMO'");
        EXPECT_EQ(values[31], "'NS'");
        EXPECT_TRUE(stored(fire).Changed);
        EXPECT_TRUE(stored(fire).RiskChanged);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    }
    // The last case that wrote was the one with two zeros, and the refused case after it wrote
    // nothing, so the table has to end at zero rather than 1500.
    EXPECT_EQ(Currency::fromWire(sql("SELECT fire_prem_amt FROM tcovextnw WHERE wip_no = 'W900000033'")), Currency());
}

TEST_F(RiskValueScreenTest, FireRateWritesOnlyWhereItWasShownEditableAndCancelAsksByTransaction) {
    const struct {
        const char* mode;
        const char* change;
        bool writes;
        bool asks;
    } cases[] = {
        {"NS", "", true, true},    {"RS", "", true, true},   {"ES", "80", false, true}, {"ES", "10", false, true},
        {"XS", "", false, false}, {"QS", "", false, false}, {"QN", "", false, true},
    };
    // Writing and asking are independent here too: QN writes nothing but asks on Cancel, while QS
    // does neither. ES with 10 is not editable on this screen, although it is on the business
    // interruption one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        QFile::remove(windir->file("TRACE.DAT"));
        unmark(fire);
        inHand(fire);
        auto* s = open<frmExtCvrg>("frmExtCvrg");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->txtFirePremium->isReadOnly() || !s->txtFirePremium->isEnabled(), !c.writes);
        // The amount is set in the view-only cases as well, so a closed box alone does not explain
        // the missing write: OK itself has to hold it back.
        s->txtFirePremium->setText("800");
        s->cmdOK->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(!traced("cl_chl_tcovextnw_pru").isEmpty(), c.writes);
        EXPECT_EQ(stored(fire).Changed, c.writes);
        EXPECT_FALSE(s->isVisible()) << "OK closes";

        // OK has closed the first screen, so Cancel needs a fresh one. open() also clears the
        // boxes, so <1752> can only come from this screen.
        auto* again = open<frmExtCvrg>("frmExtCvrg");
        ASSERT_TRUE(again);
        if (c.asks) boxes->queueAnswer(forms::vbNo);
        again->cmdCancel->click();
        EXPECT_EQ(boxes->texts().contains("<1752>"), c.asks);
        EXPECT_EQ(again->isVisible(), c.asks);
        // Where the question was answered No the screen is still open and would otherwise stay
        // loaded into the next case.
        delete again;
        QCoreApplication::processEvents();
    }
}

TEST_F(RiskValueScreenTest, FireRateARefusedWriteKeepsTheScreenAndLeavesTheRowUnmarked) {
    inHand(fire);
    RefusedProcedure refused("cl_chl_tcovextnw_pru", "The coverage is locked.");
    auto* s = open<frmExtCvrg>("frmExtCvrg");
    ASSERT_TRUE(s);
    s->txtFirePremium->setText("1500");
    // The same order as on the business interruption screen: write first, and mark and close only
    // if the write succeeded.
    s->cmdOK->click();
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(stored(fire).Changed);
    EXPECT_TRUE(boxes->texts().join("|").contains("The coverage is locked.")) << boxes->texts().join("|").toStdString();
}

TEST_F(RiskValueScreenTest, FireRateDisplayCurrencyDisablesOkOnly) {
    // Set before the screen opens, since the state of the buttons is checked straight after
    // loading. TearDown switches it off again.
    gbConvertDispCur = true;
    inHand(fire);
    auto* s = open<frmExtCvrg>("frmExtCvrg");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    EXPECT_FALSE(s->txtFirePremium->isReadOnly());
}

TEST_F(RiskValueScreenTest, FireRateEnterRefillsAListAndTheStatisticalCodesFollowTheirList) {
    inHand(fire);
    auto* s = open<frmExtCvrg>("frmExtCvrg");
    ASSERT_TRUE(s);
    s->fraBelow->show();
    s->activateWindow();
    // Focus takes effect at once only for a visible widget in the active window. This makes the
    // window active within Qt without waiting for the window system, which may not do so in a test
    // run.
    QApplication::setActiveWindow(s);

    s->cbostatinfo->setFocus();
    QTest::keyClick(s->cbostatinfo, Qt::Key_Return);
    ASSERT_EQ(s->cbostatinfo->count(), 4);
    // The name is padded to 75 characters, then come a space and the code, so 1101 starts at
    // position 76 counted from zero.
    EXPECT_EQ(s->cbostatinfo->itemText(0), QString("Fire - industrial").leftJustified(75) + " 1101");
    EXPECT_EQ(s->cbostatcd->count(), 4);
    EXPECT_EQ(s->cbostatinfo->currentIndex(), 0);
    EXPECT_EQ(s->cbostatcd->currentText(), "1101");
    s->cbostatinfo->setCurrentIndex(2);
    // The two lists are matched by position: index 2 in the descriptions selects index 2 in the
    // codes, which is 1103. Filling or sorting one without the other would pair a description with
    // the wrong code.
    EXPECT_EQ(s->cbostatcd->currentText(), "1103");

    // Typed text narrows the list; Enter again rebuilds both in step.
    s->cbostatinfo->setEditText("fire - c");
    QTest::keyClick(s->cbostatinfo, Qt::Key_Return);
    EXPECT_EQ(s->cbostatinfo->count(), 1);
    EXPECT_EQ(s->cbostatcd->count(), 1);
    EXPECT_EQ(s->cbostatcd->currentText(), "1102");

    // A list that finds nothing is left empty; a quote typed is only a value.
    s->cboclausecd->setFocus();
    s->cboclausecd->setEditText("x\" or \"1\"=\"1");
    // Return in a dialog normally presses its default button, so the list has to take the key
    // itself or the screen would save and close.
    QTest::keyClick(s->cboclausecd, Qt::Key_Return);
    EXPECT_EQ(s->cboclausecd->count(), 0);
    // Qt uses -1 for no selection, so no entry from an earlier fill stays chosen.
    EXPECT_EQ(s->cboclausecd->currentIndex(), -1);
    EXPECT_TRUE(s->isVisible()) << "Enter in a list is not OK";
    s->cboextcovrg->setFocus();
    QTest::keyClick(s->cboextcovrg, Qt::Key_Return);
    EXPECT_EQ(s->cboextcovrg->count(), 3);
    EXPECT_TRUE(s->cboextcovrg->itemText(0).endsWith(" EC1"));
    // 64 characters are a name padded to 60, a space and the three of EC1, so this list uses a
    // narrower name column than the statistical one.
    EXPECT_EQ(s->cboextcovrg->itemText(0).size(), 64);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
