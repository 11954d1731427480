// The three underwriter analysis screens on a logged-in session over WIP W7, section 2 of location 1
// in the row store: what each transaction lets them do and which copy they read, screen one's
// 39-value save with its codes, flags and the row's marks, screen two's checks and its save of the
// header and lists as one unit, screen three's Lloyd's cells, serial numbers and competitors, and the
// display currency.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "sections/analysis/analysis_rules.h"
#include "sections/analysis/analysis_screens.h"
#include "sections/analysis/frmAnalTwo.h"
#include "sections/analysis/frmUa1.h"
#include "sections/analysis/frmua3.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Builds the session that the three screens expect and drives them as a user would, by clicks and
// keys. SetUp fills the global keys and puts a location row and its section row in the row store.
// Tests insert stored rows under those same keys, open a screen, and then check three places: the
// boxes on it, the procedure calls in the trace, and the tables afterwards. Message boxes and
// check lists are captured instead of stopping the run. TearDown removes the screens and puts back
// the grid hooks and currency state, which are shared by the whole process.
class AnalysisScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or skip in the base only leaves the base's own SetUp, so it has to be
        // asked for here before the session and server are used.
        if (HasFatalFailure() || IsSkipped()) return;
        registerAnalysisScreens();
        // The screens' own messages read "<n>" as the session's do.
        ASSERT_NO_FATAL_FAILURE(
            useNumberedMessages({65,  66,  406, 407, 408, 409, 410,  411,  466,  467,  468,  469,
                                 470, 471, 542, 566, 592, 602, 1684, 1685, 1686, 1687, 1688, 1690}));
        // These values are the keys the tests' INSERT statements repeat: business W7, iteration 1,
        // office 001, policy MP1, renewal 000000. Change one here and the stored rows that carry
        // it must change too, or the screens have nothing to match.
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W7";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "MP1";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = "tester";
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        keepInWork("W7", "1");
        server->sql("INSERT INTO tclient (ref_group_cd, client_no, last_name, policy_iss_off_cd) VALUES "
                    "('CHN001', 'C77', 'Great Wall Logistics Ltd', '001')");
        // The same client as the tclient row just inserted and as client_no in the screen one
        // rows, so the three have to be changed together.
        gClientRecord.ClientId = QStringLiteral("C77");
        gClientRecord.LastName = QStringLiteral("Great Wall Logistics Ltd");
        // The hooks are global, so the present ones are kept for TearDown and blank ones put in
        // their place. The rows stored below then run no display code left over from elsewhere.
        savedHooks = GridHooks();
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        GridRow location;
        location.Level = "L";
        location.LocNo = 1;
        qint16 n = 0;
        // Returns 0 on success and puts the new row's number in n, which the section needs as its
        // parent. The location must therefore be stored first.
        ASSERT_EQ(GridStoreNewRow(location, 0, n), 0);
        GridRow section;
        section.Level = "S";
        section.Name = "Directors and Officers";
        section.LocNo = 1;
        section.SectCd = 1;
        // Section 2 of location 1, the loc_no and sect_no that the stored analysis rows carry.
        section.SectNo = 2;
        section.Parent = n;
        ASSERT_EQ(GridStoreNewRow(section, 0, sectionRow), 0);
        // Makes the section the current row. The store's own entry is still the one marked() looks
        // at, through sectionRow.
        gGridRow = gaGridRows[size_t(sectionRow)];
        // Answers every modal screen at once with 0, so a check list cannot hold up the test. The
        // lines of a frmValid are copied out here, while that screen still exists.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen)) {
                validLines.clear();
                for (int i = 0; i < valid->lstValid->count(); ++i) validLines << valid->lstValid->item(i)->text();
            }
            if (onModal) onModal(screen);
            return 0;
        });
        // Drops whatever was said during setup, so a test sees only its own messages.
        boxes->clear();
    }
    void TearDown() override {
        // The handler captures this fixture, so it goes first: a screen shown later must not call
        // into a fixture that is gone.
        forms::setModalHandler({});
        // Screens a test left open, such as one whose save was refused, are deleted here, before
        // the row store they work over is cleared. The posted deletes are then carried out for
        // those already closed.
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GridClear();
        DropGridKeys();
        GridHooks() = savedHooks;
        // Set by the currency tests below. Left on, it would carry conversion over into later
        // tests that expect the stored amounts.
        gbConvertDispCur = false;
        gobjCurrencyConv.reset();
        SessionTest::TearDown();
    }

    template <class Screen>
    Screen* open() {
        // Messages are cleared before the screen is built, so those raised while it loads are kept
        // for the test to check. The window is made active because the focus checks depend on it.
        boxes->clear();
        auto* s = new Screen;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    static bool closed(const char* form) {
        // Qt holds back a deleteLater() until control returns to the event loop, which a test body
        // does not do by itself. Without this flush a screen that had just closed could still be
        // found as loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return forms::loadedScreen(QString::fromLatin1(form)) == nullptr;
    }
    QString sql(const QString& query) {
        // Gives the first column of the first row, trimmed. No row gives an empty string, so a
        // test that must prove a row absent uses COUNT(*) and compares with "0".
        const auto r = server->sql(query);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    QStringList sentDuring(const std::function<void()>& block, const char* procedure) {
        // Keeps the trace lines written while the block ran that contain the given text. It is a
        // substring match: "_ua2_pri" catches each procedure with that in its name, while a full
        // name narrows it to one.
        return TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block).filter(QString::fromLatin1(procedure));
    }
    // A save has to set both flags; one alone does not count as marked.
    bool marked() const { return gaGridRows[size_t(sectionRow)].Changed && gaGridRows[size_t(sectionRow)].RiskChanged; }
    static void clickCell(forms::Grid* g, int r, int c) {
        // Rows count from 1 as in TextMatrix, while the model counts from 0; columns are the same
        // in both. Cell (1, 2) is therefore model index (0, 2).
        const QRect cell = g->visualRect(g->model()->index(r - 1, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the entry of the cell by a click and types the text into the entry box, then Enter.
    static void enter(forms::Grid* g, int r, int c, QLineEdit* box, const QString& text) {
        clickCell(g, r, c);
        // Selects what the cell already held, so the typing replaces it instead of being added to
        // it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The work and issued rows of screen one, told apart by their business.
    void storeScreenOne() {
        // Both tables get the same keys and values except the business, so the name shown on the
        // screen tells which copy was read.
        for (const char* table : {"tclientow", "tcliento"})
            server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_no, client_no, "
                                       "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                       "business_desc, company_type_cd, jurisdiction_cd, total_assets_amt, form_20f_fg, "
                                       "remark_id) VALUES ('W7', '1', 1, 2, 'C77', '001', 'MP1', 0, '000000', 0, '%2', "
                                       "'PUBL', 'QQQQ', 1500.5, 'Y', 31)")
                            .arg(QLatin1String(table),
                                 QLatin1String(QByteArray(table) == "tcliento" ? "Issued Co" : "Work Co")));
    }

    GridDisplayHooks savedHooks;
    // Index of the section in gaGridRows, filled in by SetUp.
    qint16 sectionRow = 0;
    // Lines of the last check list shown. Nothing empties it when a save passes, so a test clears
    // it before expecting no lines.
    QStringList validLines;
    // Called for each modal screen after its check lines are taken; left empty, it is skipped.
    std::function<void(QWidget*)> onModal;
};

// Only QS reads the issued copy. ES goes by its change type: 80 only looks, 01 may save. The
// looking cases come first, so the saves at the end cannot affect what they read.
const struct ModeCase {
    const char *mode, *change;
    bool viewOnly, issued;
} kModes[] = {
    {"QS", "", true, true},   {"OS", "", true, false},   {"XS", "", true, false},
    {"ES", "80", true, false}, {"ES", "01", false, false}, {"NS", "", false, false},
};

// --- Screen one ------------------------------------------------------------------------------------

TEST_F(AnalysisScreenTest, ScreenOneLooksOrSavesByTheTransactionAndReadsItsCopy) {
    storeScreenOne();
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        auto* s = open<frmUa1>();
        EXPECT_EQ(s->txtBusiness->text(), c.issued ? "Issued Co" : "Work Co");
        EXPECT_EQ(s->txtBusiness->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(s->cmdUa2->isEnabled() && s->cmdPolicy->isEnabled() && s->cmdCancel->isEnabled());
        // Qt ignores click() on a disabled button, so where the screen only looks, this proves
        // that OK sends nothing. Otherwise exactly one save is sent.
        const QStringList sent = sentDuring([&] { s->cmdOK->click(); }, "cl_cr_tcliento_ua1_pri");
        EXPECT_EQ(sent.size(), c.viewOnly ? 0 : 1);
        // A save closes the screen by itself; one that only looks is still open and must be closed
        // before the next case opens its own.
        if (c.viewOnly) s->close();
        EXPECT_TRUE(closed("frmUa1"));
    }
}

// The stored row comes back as it was (20-F "Y" ticked, a code no entry carries choosing nothing),
// and OK sends 39 values: the unknown code as blank, the 20-F flag as "y" twice, the remark id read.
// Only the save marks the row and invalidates the rating results.
TEST_F(AnalysisScreenTest, ScreenOneSavesItsThirtyNineValuesAndOnlyTheSaveMarksTheRow) {
    storeScreenOne();
    auto* s = open<frmUa1>();
    EXPECT_EQ(s->txtTotAssts->text(), "1500.50");
    EXPECT_TRUE(s->chkTemp->isChecked());
    // The stored code QQQQ matches no entry, so the list must show no choice rather than fall back
    // on its first one.
    EXPECT_EQ(s->cboJurisdiction->currentIndex(), -1);
    EXPECT_EQ(forms::ShownItemText(s->cboCompanyType, s->cboCompanyType->currentIndex()), "Public Listed Company");
    EXPECT_EQ(glPolicyRemarksId, 31);
    EXPECT_EQ(s->txtPct->text(), "0.00");
    // Cancel must leave both the rating results and the row's marks alone. This is the other half
    // of the check on OK further down.
    const QStringList cancelled = sentDuring([&] { s->cmdCancel->click(); }, "polriflag");
    EXPECT_TRUE(cancelled.isEmpty());
    EXPECT_FALSE(marked());

    // Cancel has closed the first screen, so the pointer is taken afresh from a new one.
    s = open<frmUa1>();
    // A jurisdiction code of six characters is stored whole.
    s->cboJurisdiction->setCurrentIndex(s->cboJurisdiction->findText("Worldwide excluding", Qt::MatchStartsWith));
    // The letter is dropped as it is typed and the digits around it stay: "12a50" becomes "1250".
    QTest::keyClicks(s->txtHolders, "12a50");
    EXPECT_EQ(s->txtHolders->text(), "1250");
    QStringList saved;
    // One click is traced twice: the inner call keeps the save itself, the outer one the call that
    // invalidates the rating. Two separate clicks would not do, as the first closes the screen.
    const QStringList invalidated = sentDuring([&] { saved = sentDuring([&] { s->cmdOK->click(); }, "ua1_pri"); },
                                               "polriflag");
    ASSERT_EQ(saved.size(), 1);
    const QString call = saved[0].mid(saved[0].indexOf("EXEC"));
    // Counts separators: 38 of them make 39 values. A value that itself held a comma and a space
    // would throw the count off, so keep such text out of the stored row.
    EXPECT_EQ(call.count(", ") + 1, 39) << call.toStdString();
    EXPECT_TRUE(call.endsWith("'y'")) << call.toStdString();
    EXPECT_TRUE(closed("frmUa1"));
    EXPECT_TRUE(marked());
    EXPECT_FALSE(invalidated.isEmpty());
    EXPECT_EQ(sql("SELECT jurisdiction_cd FROM tclientow WHERE wip_no = 'W7'"), "WWXUSA");
    EXPECT_EQ(sql("SELECT form_20f_fg FROM tclientow WHERE wip_no = 'W7'"), "y");
    EXPECT_EQ(sql("SELECT adr_holders_cnt FROM tclientow WHERE wip_no = 'W7'"), "1250");
    // The remark id has no box typed into here; it must come back from the save as it was read.
    EXPECT_EQ(sql("SELECT remark_id FROM tclientow WHERE wip_no = 'W7'"), "31");
}

// A percentage outside 0 to 100 is refused as it is typed, the share capital's with its own
// message; a date that is none is refused as the box is left.
TEST_F(AnalysisScreenTest, ScreenOneRefusesBadPercentagesAndDates) {
    auto* s = open<frmUa1>();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* message;
    } cases[] = {{s->txtPct, "101", "<592>"}, {s->txtPctCapt, "150", "<1690>"}};
    for (const auto& c : cases) {
        // The box is emptied before typing, as the digits would otherwise join the "0.00" in it.
        // "101" passes at "1" and "10" and is refused at its third key, which gives one message
        // and puts "0" in the box.
        boxes->clear();
        c.box->clear();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(boxes->texts(), QStringList{c.message});
        EXPECT_EQ(c.box->text(), "0");
    }
    boxes->clear();
    // The date is judged when the focus leaves the box, so the box needs the focus first. Setting
    // the text alone would raise nothing.
    s->txtEstd->setFocus();
    s->txtEstd->setText("13/45/2020");
    s->txtBusiness->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(boxes->texts(), QStringList{"<46>"});
    EXPECT_FALSE(IsDate(s->txtEstd->text()));
}

// --- Screen two ------------------------------------------------------------------------------------

TEST_F(AnalysisScreenTest, ScreenTwoLooksOrSavesByTheTransactionAndReadsItsCopy) {
    // The shareholder count tells the copies apart, 222 issued and 111 in work. The other values
    // pass the screen's checks (high 20, low 10, ratio 5), so OK in the saving cases gets as far
    // as the save.
    for (const char* table : {"tpoluaw", "tpolua"})
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, "
                                   "certificate_no, renewal_cert_no, endorsement_no, shareholders_cnt, shares_cnt, "
                                   "exchange_cd, share_high_amt, share_low_amt, pe_ratio_amt) VALUES ('W7', '1', 1, 2, "
                                   "'001', 'MP1', 0, '000000', 0, %2, 900, 'HKEX', 20, 10, 5)")
                        .arg(QLatin1String(table), QLatin1String(QByteArray(table) == "tpolua" ? "222" : "111")));
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        auto* s = open<frmAnalTwo>();
        EXPECT_EQ(s->txtSharehold->text(), c.issued ? "222" : "111");
        // The box may be locked by being disabled or by being read-only; either counts as locked.
        EXPECT_EQ(s->txtSharehold->isEnabled() && !s->txtSharehold->isReadOnly(), !c.viewOnly);
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(s->cmdUa3->isEnabled() && s->grdMajorShare->isEnabled());
        // The list stays enabled when the screen only looks, so that it can still be read, but a
        // click must not open the entry box over the cell.
        clickCell(s->grdMajorShare, 1, 0);
        EXPECT_EQ(s->txtEntryBar->isVisible(), !c.viewOnly);
        const QStringList sent = sentDuring([&] { s->cmdOK->click(); }, "cl_cr_tcliento_ua2_pri");
        EXPECT_EQ(sent.size(), c.viewOnly ? 0 : 1);
        if (c.viewOnly) s->close();
        EXPECT_TRUE(closed("frmAnalTwo"));
    }
}

// The boxes' checks listed together in order (the low above the high taking the focus), then the
// first half row; nothing is written before every check passes.
TEST_F(AnalysisScreenTest, ScreenTwoChecksEverythingBeforeItWrites) {
    auto* s = open<frmAnalTwo>();
    // Several faults at once: shareholders, shares and exchange are left unfilled, the low of
    // 12.00 is above the high of 10.00, and the ratio is 0. They come as one list of five lines,
    // not one box at a time.
    s->txtHigh->setText("10.00");
    s->txtLow->setText("12.00");
    s->txtRatio->setText("0");
    QStringList sent = sentDuring([&] { s->cmdOK->click(); }, "_ua2_pri");
    EXPECT_EQ(validLines, (QStringList{"<406>", "<407>", "<408>", "<411>", "<1688>"}));
    EXPECT_EQ(QApplication::focusWidget(), s->txtLow);
    EXPECT_TRUE(sent.isEmpty());

    QTest::keyClicks(s->txtSharehold, "4x82");
    EXPECT_EQ(s->txtSharehold->text(), "482");
    s->txtShares->setText("900");
    // Looks the exchange up by its code, which the entries hold under their own role, apart from
    // the text shown.
    s->cboExchange->setCurrentIndex(s->cboExchange->findData("HKEX", kAnalysisCodeRole));
    s->txtLow->setText("8.00");
    s->txtRatio->setText("14.00");
    // A percentage with no holder's name makes row 2 a half row. This is said in a message box,
    // not in the check list, and only once the boxes themselves pass.
    s->grdMajorShare->setTextMatrix(2, 1, "50.00");
    validLines.clear();
    sent = sentDuring([&] { s->cmdOK->click(); }, "_ua2_pri");
    EXPECT_TRUE(validLines.isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"<1684>"});
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(closed("frmAnalTwo"));
}

// Typing in the lists: a percentage of 150 or -5 is refused as it is typed, each Enter adds a row,
// and the rows are numbered 1, 2, 3 across a blank row. A refused offering leaves the stored header
// and lists as they were, and the screen open.
TEST_F(AnalysisScreenTest, ScreenTwoListsAreTypedNumberedAndSavedAsOneUnit) {
    auto* s = open<frmAnalTwo>();
    s->txtSharehold->setText("482");
    s->txtShares->setText("900");
    s->cboExchange->setCurrentIndex(s->cboExchange->findData("SSE", kAnalysisCodeRole));
    s->txtHigh->setText("12.00");
    // Equal to the high on purpose: only a low above the high is refused.
    s->txtLow->setText("12.00");
    s->txtRatio->setText("14.00");
    forms::Grid* share = s->grdMajorShare;
    // "150" is refused at its third key. For "-5" the minus alone must pass without a message; if
    // it were refused and cleared, the 5 typed next would be left in the box.
    for (const char* typed : {"150", "-5"}) {
        boxes->clear();
        clickCell(share, 1, 1);
        QTest::keyClicks(s->txtEntryBar, typed);
        EXPECT_EQ(boxes->texts(), QStringList{"<66>"});
        EXPECT_EQ(s->txtEntryBar->text(), "");
    }
    const int rows = share->Rows();
    enter(share, 1, 0, s->txtEntryBar, "Great Wall Holdings");
    enter(share, 1, 1, s->txtEntryBar, "38.5");
    // Row 2 is skipped to leave the blank row in the middle of the list.
    enter(share, 3, 0, s->txtEntryBar, "Silk Road Fund");
    enter(share, 3, 1, s->txtEntryBar, "12");
    enter(share, 4, 0, s->txtEntryBar, "Jade Trust");
    enter(share, 4, 1, s->txtEntryBar, "5");
    // Six entries were finished with Enter in this list, hence six more rows.
    EXPECT_EQ(share->Rows(), rows + 6);
    EXPECT_EQ(share->TextMatrix(1, 1), "38.50");
    enter(s->grdRecntOffr, 1, 0, s->txtDateEntry, "06/30/2025");
    enter(s->grdRecntOffr, 1, 1, s->txtEntryBar1, "Rights issue");
    s->cmdOK->click();
    EXPECT_TRUE(closed("frmAnalTwo"));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM torgsharw WHERE wip_no = 'W7'"), "3");
    // The number goes by filled rows, not grid rows: Silk Road Fund stands in grid row 3 and is
    // stored as 2, Jade Trust in row 4 as 3.
    EXPECT_EQ(sql("SELECT shareholder_nm FROM torgsharw WHERE wip_no = 'W7' AND seq_no = 2"), "Silk Road Fund");
    EXPECT_EQ(sql("SELECT seq_no FROM torgsharw WHERE wip_no = 'W7' AND shareholder_nm = 'Jade Trust'"), "3");
    EXPECT_EQ(sql("SELECT offering_desc FROM torgoffrw WHERE wip_no = 'W7'"), "Rights issue");

    s = open<frmAnalTwo>();
    // Read back, the list has closed up over the blank row, so Jade Trust is now in row 3.
    EXPECT_EQ(s->grdMajorShare->TextMatrix(3, 0), "Jade Trust");
    // Changes the header and a holder, so that the refused offering has something in each to undo:
    // shares must still be 900, not 901, and the first holder keep the old name.
    s->txtShares->setText("901");
    s->grdMajorShare->setTextMatrix(1, 0, "Renamed Holder");
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_torgoffr_ua2_pri"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(closed("frmAnalTwo"));
    EXPECT_EQ(sql("SELECT shares_cnt FROM tpoluaw WHERE wip_no = 'W7'"), "900");
    EXPECT_EQ(sql("SELECT shareholder_nm FROM torgsharw WHERE wip_no = 'W7' AND seq_no = 1"), "Great Wall Holdings");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM torgoffrw WHERE wip_no = 'W7'"), "1");
}

// --- Screen three ----------------------------------------------------------------------------------

TEST_F(AnalysisScreenTest, ScreenThreeLooksOrSavesByTheTransactionAndReadsItsCopy) {
    // The insurer's name tells the copies apart. All six boxes of the expiring cover are filled,
    // so OK passes the required checks in the saving cases.
    for (const char* table : {"tflliabw", "tflliab"})
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                                   "renewal_cert_no, endorsement_no, loc_no, sect_cd, sect_no, risk_no, cov_no, insurer_nm, "
                                   "expiring_limit_amt, expiring_deduct_pct, expiring_premium_amt, producer_nm, "
                                   "commission_pct) VALUES ('W7', '1', '001', 'MP1', 0, '000000', 0, 1, 1, 2, 0, 0, '%2', "
                                   "8000000, 5, 96000, 'Harbour', 15)")
                        .arg(QLatin1String(table), QLatin1String(QByteArray(table) == "tflliab" ? "Issued Re" : "Work Re")));
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        auto* s = open<frmua3>();
        EXPECT_EQ(s->txtInsurer->text(), c.issued ? "Issued Re" : "Work Re");
        // Both copies hold 8000000. The thousands separators go with the issued copy, not with
        // looking only: OS and XS also only look, yet show the work copy's plain "8000000.00".
        EXPECT_EQ(s->txtLimit->text(), c.issued ? "8,000,000.00" : "8000000.00");
        EXPECT_EQ(s->txtInsurer->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->cmdOk->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(s->cmdPolicyCmts->isEnabled() && s->grdCompetDtls->isEnabled());
        const QStringList sent = sentDuring([&] { s->cmdOk->click(); }, "cl_cr_tflliabw_ua3_pri");
        EXPECT_EQ(sent.size(), c.viewOnly ? 0 : 1);
        if (c.viewOnly) s->close();
        EXPECT_TRUE(closed("frmua3"));
    }
}

// The expiring cover's six boxes are required, in order; the boxes' ranges are checked as typed.
TEST_F(AnalysisScreenTest, ScreenThreeRequiresTheExpiringCoverAndChecksItsRanges) {
    auto* s = open<frmua3>();
    // Only the insurer is filled, so the other five boxes each give a line.
    s->txtInsurer->setText("Orient");
    const QStringList sent = sentDuring([&] { s->cmdOk->click(); }, "_ua3_pri");
    EXPECT_EQ(validLines, (QStringList{"<467>", "<468>", "<469>", "<470>", "<471>"}));
    EXPECT_TRUE(sent.isEmpty());
    // The limit itself is allowed: "100" stays. "100.01" is still within range up to "100.0" and
    // is refused at the last key, which leaves "0".
    const struct {
        QLineEdit* box;
        const char* typed;
        QStringList said;
    } cases[] = {{s->txtCommision, "100", {}}, {s->txtCommision, "100.01", {"<542>"}}, {s->txtDeduct, "101", {"<1690>"}}};
    for (const auto& c : cases) {
        boxes->clear();
        c.box->clear();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(boxes->texts(), c.said) << c.typed;
        EXPECT_EQ(c.box->text(), c.said.isEmpty() ? QString::fromLatin1(c.typed) : QStringLiteral("0"));
    }
}

// The Lloyd's cell takes one of Y, N, y, n while blank and cycles on double-click; Delete asks
// first; OK numbers the competitors 1..n in grid order, a row below a blank row kept, and a removed
// competitor is gone from the store.
TEST_F(AnalysisScreenTest, ScreenThreeCompetitorsAreNumberedAtSaveAndReplaceTheStoredOnes) {
    server->sql("INSERT INTO tflcmpetw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, serial_no, insurer_nm) VALUES "
                "('W7', '1', 1, 2, 0, 1, 'Old One'), ('W7', '1', 1, 2, 0, 2, 'Old Two')");
    auto* s = open<frmua3>();
    forms::Grid* g = s->grdCompetDtls;
    EXPECT_EQ(g->TextMatrix(2, 1), "Old Two");
    // Delete answered No keeps the row; Yes removes it.
    clickCell(g, 1, 1);
    // The answer is queued before the key, because the question is asked and answered while the
    // key is being handled.
    boxes->queueAnswer(forms::vbNo);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->TextMatrix(1, 1), "Old One");
    boxes->queueAnswer(forms::vbYes);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(boxes->texts(), (QStringList{"<65>", "<65>"}));
    // The row is taken out, not blanked, so the competitor below moves up.
    EXPECT_EQ(g->TextMatrix(1, 1), "Old Two");
    // The Lloyd's cell.
    clickCell(g, 1, 2);
    const struct {
        Qt::Key key;
        const char* after;
    } keys[] = {{Qt::Key_X, ""}, {Qt::Key_Y, "y"}};
    for (const auto& k : keys) {
        QTest::keyClick(g, k.key);
        // A key may open the entry box instead of filling the cell directly; Enter then puts its
        // text in the cell, so both ways end in the same check.
        if (s->txtEntryBar->isVisible()) QTest::keyClick(s->txtEntryBar, Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(1, 2), k.after);
    }
    clickCell(g, 1, 2);
    QTest::keyClick(g, Qt::Key_N);
    EXPECT_FALSE(s->txtEntryBar->isVisible() && s->txtEntryBar->text() == "N");
    // Starts from the "y" typed above: the first double-click gives a capital "N", and from there
    // it alternates with "Y".
    for (const char* after : {"N", "Y", "N"}) {
        const QRect cell = g->visualRect(g->model()->index(0, 2));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(g->TextMatrix(1, 2), after);
    }
    // A competitor two rows below, after a blank row.
    g->setTextMatrix(3, 1, "Jade Mutual");
    g->setTextMatrix(3, 7, "12.50");
    s->txtInsurer->setText("Orient");
    s->txtLimit->setText("8000000");
    s->txtDeduct->setText("5");
    s->txtPremium->setText("96000");
    s->txtProducer->setText("Harbour");
    s->txtCommision->setText("15");
    s->cmdOk->click();
    EXPECT_TRUE(closed("frmua3"));
    // The save replaces the whole stored list. Old Two moves from number 2 to 1, and Jade Mutual,
    // in grid row 3 below the blank one, becomes 2.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tflcmpetw WHERE wip_no = 'W7'"), "2");
    EXPECT_EQ(sql("SELECT insurer_nm FROM tflcmpetw WHERE wip_no = 'W7' AND serial_no = 1"), "Old Two");
    EXPECT_EQ(sql("SELECT insurer_nm FROM tflcmpetw WHERE wip_no = 'W7' AND serial_no = 2"), "Jade Mutual");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tflcmpetw WHERE insurer_nm = 'Old One'"), "0");
    EXPECT_EQ(sql("SELECT insurer_nm FROM tflliabw WHERE wip_no = 'W7' AND sect_no = 2"), "Orient");
}

// A competitor the server refuses: the analysis row and the stored competitors stay as they were,
// and the screen stays open with its entries.
TEST_F(AnalysisScreenTest, ScreenThreeRefusedCompetitorKeepsTheStoredAnalysis) {
    server->sql("INSERT INTO tflcmpetw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, serial_no, insurer_nm) VALUES "
                "('W7', '1', 1, 2, 0, 1, 'Old One')");
    auto* s = open<frmua3>();
    // The six required boxes are filled so that the save passes its checks and reaches the
    // competitors, where it is to be refused.
    for (const auto& [box, typed] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
             {s->txtInsurer, "Orient"}, {s->txtLimit, "8000000"}, {s->txtDeduct, "5"}, {s->txtPremium, "96000"},
             {s->txtProducer, "Harbour"}, {s->txtCommision, "15"}})
        box->setText(QString::fromLatin1(typed));
    s->grdCompetDtls->setTextMatrix(2, 1, "Jade Mutual");
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_tflcmpetw_ua3_pri"), QStringLiteral("Not today."));
        s->cmdOk->click();
    }
    EXPECT_FALSE(closed("frmua3"));
    EXPECT_EQ(s->grdCompetDtls->TextMatrix(2, 1), "Jade Mutual");
    EXPECT_EQ(sql("SELECT insurer_nm FROM tflcmpetw WHERE wip_no = 'W7'"), "Old One");
    // No analysis row was stored beforehand, so any row found now would be one the refused save
    // had left behind.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tflliabw WHERE wip_no = 'W7'"), "0");
}

// --- Display currency ------------------------------------------------------------------------------

class AnalysisCurrencyTest : public AnalysisScreenTest {
protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Comes after the base SetUp, so the screens opened by the test find a policy in CNY to be
        // shown in USD.
        gbConvertDispCur = true;
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrConvProposalDt = "06/30/2026";
        gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    }
    static void answer(std::vector<qint32> codes) {
        // The codes answer the conversion calls in order, 0 for success; with none given, the
        // calls succeed. The rate is held in scaled units, so two times the scale is a rate of 2
        // and each amount doubles.
        gateways::setConversionTestAnswers(
            gateways::ConversionTestAnswers{std::move(codes), ExchangeRate::fromUnits(2 * ExchangeRate::kScale)});
    }
    static std::vector<int> counts() {
        std::vector<int> out;
        // One entry per call, holding how many amounts it carried, which shows how a screen split
        // its amounts.
        for (const auto& call : gateways::conversionTestCalls()) out.push_back(int(call.amounts.size()));
        return out;
    }
};

// Sixteen competitors: their limits and premiums in a call of 30 and one of 2, then the boxes'
// premium and limit with a third amount; deductibles and commissions as they were, OK off. Screen
// one converts its two assets, screen two its high and low; a failure is said and changes nothing.
TEST_F(AnalysisCurrencyTest, EachScreenShowsItsAmountsConvertedAndCannotSaveThem) {
    server->sql("INSERT INTO tflliabw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, insurer_nm, "
                "expiring_limit_amt, expiring_deduct_pct, expiring_premium_amt, producer_nm, commission_pct) VALUES "
                "('W7', '1', 1, 2, 0, 0, 'Orient', 8000000, 5, 96000, 'Harbour', 15)");
    for (int i = 1; i <= 16; ++i)
        server->sql(QStringLiteral("INSERT INTO tflcmpetw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, serial_no, "
                                   "insurer_nm, limit_amt, deductible_amt, premium_amt, commission_pct) VALUES "
                                   "('W7', '1', 1, 2, 0, %1, 'Insurer %1', 1000, 50, 100, 10)")
                        .arg(i));
    answer({});
    auto* three = open<frmua3>();
    // Sixteen rows of a limit and a premium are 32 amounts, sent as 30 and 2. The boxes follow in
    // a call of their own.
    EXPECT_EQ(counts(), (std::vector<int>{30, 2, 3}));
    EXPECT_EQ(three->grdCompetDtls->TextMatrix(16, 3), "2000");
    EXPECT_EQ(three->grdCompetDtls->TextMatrix(16, 5), "200");
    // Neither the deductible nor the commission doubles; both keep their stored values.
    EXPECT_EQ(three->grdCompetDtls->TextMatrix(16, 4), "50.00");
    EXPECT_EQ(three->grdCompetDtls->TextMatrix(16, 7), "10.00");
    EXPECT_EQ(three->txtLimit->text(), "16000000.00");
    EXPECT_EQ(three->txtPremium->text(), "192000.00");
    EXPECT_EQ(three->txtDeduct->text(), "5.00");
    EXPECT_FALSE(three->cmdOk->isEnabled());
    EXPECT_TRUE(three->windowTitle().contains("US Dollar"));
    delete three;

    storeScreenOne();
    server->sql("INSERT INTO tpoluaw (wip_no, wip_iter_no, loc_no, sect_no, share_high_amt, share_low_amt) VALUES "
                "('W7', '1', 1, 2, 20, 10)");
    answer({});
    auto* one = open<frmUa1>();
    // The stored 1500.5 at a rate of 2.
    EXPECT_EQ(one->txtTotAssts->text(), "3001.00");
    EXPECT_FALSE(one->cmdOK->isEnabled());
    delete one;
    auto* two = open<frmAnalTwo>();
    EXPECT_EQ(two->txtHigh->text(), "40.00");
    EXPECT_FALSE(two->cmdOK->isEnabled());
    delete two;

    // The boxes' conversion refused after the grid's: said, and nothing shown converted.
    answer({0, 0, 145});
    three = open<frmua3>();
    EXPECT_EQ(boxes->texts(), QStringList{GetConversionReturnMessage(145)});
    EXPECT_EQ(three->txtLimit->text(), "8000000.00");
    EXPECT_EQ(three->grdCompetDtls->TextMatrix(16, 3), "1,000.00");
    // OK stays off here even though nothing was converted. Screen one, below, differs: after its
    // refused conversion it shows the stored amount and can still save.
    EXPECT_FALSE(three->cmdOk->isEnabled());
    delete three;

    answer({145});
    one = open<frmUa1>();
    EXPECT_EQ(boxes->texts(), QStringList{GetConversionReturnMessage(145)});
    EXPECT_EQ(one->txtTotAssts->text(), "1500.50");
    EXPECT_TRUE(one->cmdOK->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
