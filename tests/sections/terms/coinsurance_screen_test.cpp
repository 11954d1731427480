// The coinsurance screen on a logged-in session over WIP W1 and a worksheet in the row store: the
// load of the stored terms and coinsurers in each mode, the worksheet's figures, the shares and the
// amounts they spread, the entry with its refusals and the two lists, the grid-only deletes, OK's
// checks and its save as one transaction, Cancel, and the display currency. Clicks and keys are
// QTest's on the shown screen; a list's choice is the signal a user's pick raises.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/gateways/gateways.h"
#include "sections/terms/Coindet_cr.h"
#include "sections/terms/frmCoInsureDetail.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace Coindet_cr;

// One worksheet row below the policy: level, per-occurrence limit, risk code, deleted.
struct SheetRow {
    // Only the first letter is read by sheet(): S is a section, R a risk and C a coverage.
    const char* level;
    const char* limit;
    // Ignored on a section row. Coverages carry the code of their risk, which the liability test
    // uses to match them.
    qint32 riskCd = 0;
    bool deleted = false;
};

// The parse result is unwrapped with value(), so the helper suits literals known to parse.
// stored() reads the database with value_or instead.
Currency money(const char* text) { return Currency::fromWire(QString::fromLatin1(text)).value(); }

// The fixture holds at most one screen at a time, through a guarded pointer that turns null when
// the screen deletes itself. The helpers come in two kinds. Some drive the screen with real mouse
// and key events, so its handlers and checks run; row() writes cells directly and skips them.
// Choose between them by whether a test is about entry or about what follows entry.
class CoinsuranceScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it is
        // tested again here before the server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        // The message texts used by this screen are replaced by their numbers in angle brackets. A
        // test can then compare boxes->texts() with "<541>" and does not depend on wording. A
        // message missing from this list has no such marker.
        auto texts = testMessages();
        for (qint32 n : {541, 542, 544, 562, 577, 578, 652, 1353, 2539, 2540, 2541, 2542, 2549})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        // These globals identify the WIP the screen loads. They must agree with the keys that
        // storeTerms() and storeCoinsurer() write: W1, iteration 1, group CHN001.
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrMajorlineCd = "01";
        keepInWork("W1", "1");
        // OK updates this row with the lead coinsurer and the level, and the save test reads both
        // back from it.
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, lead_policy_no) VALUES "
                    "('001', 'W1', '1', 'GI-LEAD')");
        // Most expected amounts derive from these two figures: a limit of 1,000,000 and a premium
        // of 8,000.
        sheet("1000000", "8000");
    }
    void TearDown() override {
        // The screen goes before the row store and the session it works on. If it has already
        // closed itself the pointer is null, and deleting null does nothing.
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GridClear();
        // The prepared conversion answers outlive a screen, so they are withdrawn here to keep
        // them from the next test.
        gateways::setConversionTestAnswers(std::nullopt);
        SessionTest::TearDown();
    }

    // The worksheet in the row store: the policy row's figures, then sections, risks and coverages
    // of one location, each under the last row of the level above.
    static void sheet(const char* limit, const char* premium, const std::vector<SheetRow>& rows = {}) {
        // Each call builds the store afresh, so the parent numbers below refer to rows of this
        // sheet alone.
        GridClear();
        gaGridRows[0].PerOccLimit = money(limit);
        gaGridRows[0].Premium = money(premium);
        gaGridRows[0].EndorsePremium = Currency();
        qint16 parents[3] = {0, 0, 0};  // the location, the last section, the last risk
        qint32 sectCd = 0, covCd = 0;
        // Links the row to its parent, stores it and returns the number the store gave it. The
        // check is EXPECT because an ASSERT cannot return from a lambda that yields a value.
        const auto add = [](GridRow& row, qint16 parent) {
            row.Parent = parent;
            qint16 n = 0;
            EXPECT_EQ(GridStoreNewRow(row, 0, n), 0);
            return n;
        };
        GridRow location;
        GridEmptyRow(location);
        location.Level = QStringLiteral("L");
        location.LocNo = 1;
        parents[0] = add(location, 0);
        for (const SheetRow& r : rows) {
            GridRow row;
            GridEmptyRow(row);
            row.Level = QString::fromLatin1(r.level);
            row.LocNo = 1;
            row.PerOccLimit = money(r.limit);
            row.Deleted = r.deleted;
            const char level = r.level[0];
            // Sections are numbered 1, 2, 3 in the order listed. The next line gives the current
            // number to the risks and coverages that follow as well.
            if (level == 'S') row.SectCd = ++sectCd;
            row.SectCd = sectCd;
            if (level != 'S') row.RiskCd = r.riskCd;
            // Coverage codes run on across the whole sheet and do not start again under a new
            // risk.
            if (level == 'C') row.CovCd = ++covCd;
            // The parent is the location for a section, the last section for a risk and the last
            // risk for a coverage. The caller must therefore list rows in tree order: a coverage
            // placed before its risk would hang under an earlier risk, or under row 0 if there is
            // none.
            const qint16 n = add(row, parents[level == 'S' ? 0 : level == 'R' ? 1 : 2]);
            if (level == 'S') parents[1] = n;
            if (level == 'R') parents[2] = n;
        }
    }
    void storeTerms(const char* level, const char* indicator, const char* applied, const char* entered,
                    const char* lead = "") {
        // The two shares go into the statement unquoted, so they must be written as numbers. The
        // statement only inserts, so a test that stores terms repeatedly deletes the earlier ones
        // first.
        server->sql(QStringLiteral("INSERT INTO tcointermw (wip_no, wip_iteration_no, ref_group_cd, coin_level_cd, "
                                   "coin_indicator_cd, applied_share_pct, entered_share_pct, lead_policy_no, "
                                   "issue_fee_amt) VALUES ('W1', '1', 'CHN001', '%1', '%2', %3, %4, '%5', 12.5)")
                        .arg(QLatin1String(level), QLatin1String(indicator), QLatin1String(applied),
                             QLatin1String(entered), QLatin1String(lead)));
    }
    void storeCoinsurer(const char* code, int seq, const char* share, const char* flag = "") {
        // Liability and premium are stored as 1 on purpose of contrast: a figure such as
        // 300,000.00 on the screen can then come only from the share. The markers are filled in
        // the order code, sequence, share and flag, and the code also makes up the policy number,
        // as in OWN-CO0001.
        server->sql(QStringLiteral("INSERT INTO tpolcoinw (wip_no, wip_iteration_no, coinsurer_no, coin_seq_no, "
                                   "ref_group_cd, share_pct, liability_amt, premium_amt, coin_policy_no, mgt_fee_pct, "
                                   "comm_pct, coin_status_fg) VALUES ('W1', '1', '%1', %2, 'CHN001', %3, 1, 1, "
                                   "'OWN-%1', 2, 5, '%4')")
                        .arg(QLatin1String(code))
                        .arg(seq)
                        .arg(QLatin1String(share), QLatin1String(flag)));
    }
    // The stored coinsurance: the coinsurers in order, then the level and share entered.
    QStringList stored() {
        QStringList out;
        for (const auto& r : server->sql("SELECT coinsurer_no FROM tpolcoinw WHERE wip_no = 'W1' ORDER BY coin_seq_no").rows)
            out << r.value(0).toString();
        const auto terms = server->sql("SELECT coin_level_cd, entered_share_pct FROM tcointermw WHERE wip_no = 'W1'");
        // Without stored terms the list holds the coinsurers alone. With them it ends in the level
        // and the share in short form, for example CO0001, 03, 60.
        if (!terms.rows.isEmpty())
            out << terms.rows[0].value(0).toString()
                << Currency::fromWire(terms.rows[0].value(1).toString()).value_or(Currency()).toShortText();
        return out;
    }

    // Starts each load from a clean state: the earlier screen is deleted and its messages are
    // forgotten, so boxes->texts() afterwards belongs to this screen. The window is made active
    // because the focus changes in the entry tests depend on it.
    frmCoInsureDetail* open() {
        delete screen.data();
        boxes->clear();
        screen = new frmCoInsureDetail;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    forms::Grid* grid() const { return screen->grdCoInDetail; }
    // Rows count from 1 for coinsurers; row 0 holds the column headings.
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }
    QStringList column(int col, int rows) const {
        QStringList out;
        for (int r = 1; r <= rows; ++r) out << cell(r, col);
        return out;
    }
    // The code is cut out of the padded list entry with the same 60 that choose() searches by, so
    // the two must change together.
    QString level() const { return ListEntryCode(forms::ListText(screen->cmbPartLevel), 60); }
    QString indicator() const { return ListEntryCode(forms::ListText(screen->cmbCoinIndicator), 60); }
    // Sets the list from code, and the screen still reacts: choosing 05 empties the grid in the
    // delete test. Later settings in a test must therefore come after this call.
    void choose(QComboBox* list, const char* code) {
        forms::setListIndex(list, FindListIndexByPaddedCode(list, QString::fromLatin1(code), 60));
    }
    // A row of the grid as entry leaves it: coinsurer, name and share.
    void row(int r, const char* code, const char* share) {
        // Cells are written straight into the grid, so no bounds are checked and no amounts or
        // totals are worked out. An empty code still leaves "Name of " in the name column; such a
        // row counts as empty by its number and share.
        grid()->setTextMatrix(r, kColNumber, QString::fromLatin1(code));
        grid()->setTextMatrix(r, kColName, QStringLiteral("Name of ") + QString::fromLatin1(code));
        grid()->setTextMatrix(r, kColShare, QString::fromLatin1(share));
    }

    QPoint at(int r, int c) const {
        // The grid counts from 1 with its headings at 0, while the model counts data cells from 0,
        // hence the shift by one in both directions.
        const QModelIndex index = grid()->model()->index(r - 1, c - 1);
        // A cell outside the visible part has no useful position in the viewport, so it is
        // scrolled into view before its rectangle is taken.
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }
    // Mouse events of an item view arrive at its viewport; sent to the grid widget itself they
    // would miss the cell.
    void click(int r, int c) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c)); }
    // The list of a double-click opens once the button is up (QTest's double-click leaves it down).
    void doubleClick(int r, int c) {
        // A real double-click begins with a full click, so that is sent first. The final
        // processEvents lets the work queued by the release run before the caller looks for the
        // list.
        click(r, c);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
        QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
        QCoreApplication::processEvents();
    }
    // Clicks the cell, types into the entry box and ends with Enter.
    void type(int r, int c, const QString& text) {
        click(r, c);
        // A failed ASSERT leaves this helper but not the test, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. pick() needs the same.
        ASSERT_TRUE(screen->txtEntry->isVisible()) << r << "," << c;
        // The box may open with the cell's present value, and typing into that would mix the two.
        screen->txtEntry->clear();
        QTest::keyClicks(screen->txtEntry, text);
        QTest::keyClick(screen->txtEntry, Qt::Key_Return);
    }
    // Opens the row's list of that column with a double-click, picks the coinsurer and leaves the list.
    void pick(int r, int c, const char* code) {
        doubleClick(r, c);
        // A column other than kColNumber opens the name list. Both lists carry the coinsurer's
        // code as item data, so one search serves for either.
        QComboBox* list = c == kColNumber ? screen->cmbCoInsureNo : screen->cmbCoInsureName;
        ASSERT_TRUE(list->isVisible());
        const int index = list->findData(QString::fromLatin1(code));
        ASSERT_GE(index, 0) << code;
        list->hidePopup();
        list->setCurrentIndex(index);
        // Qt raises activated for a user's choice and not for setCurrentIndex, so it is emitted by
        // hand after the index is set.
        Q_EMIT list->activated(index);
        // Moving the focus to the grid makes the list lose it, which is how a user leaves the
        // list.
        grid()->setFocus();
    }
    // The writes and transaction steps the block sent: a procedure by its name.
    QStringList sentDuring(const std::function<void()>& block) {
        // Runs the block and reduces its trace lines to transaction steps and procedures with the
        // listed endings. Matching is case-sensitive, so _PRI and _pri are both named. A procedure
        // with another ending is left out of the result, so a new kind of write needs its ending
        // added here before a test can see it.
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block)) {
            const QString command = line.trimmed();
            // Takes the first two words: "exec NAME" for a procedure, from which mid(5) later
            // drops "exec ", or "begin transaction" whole.
            const QString word = command.section(u' ', 0, 1);
            if (command.endsWith(QLatin1String("transaction")) || word.endsWith(QLatin1String("_PRI")) ||
                word.endsWith(QLatin1String("_pri")) || word.endsWith(QLatin1String("_DEL")) ||
                word.endsWith(QLatin1String("_PRD")) || word.endsWith(QLatin1String("COMM_AMT")))
                out << (command.startsWith(QLatin1String("exec ")) ? word.mid(5) : command);
        }
        return out;
    }

    // Null after the screen has closed and its deferred deletion has run, so tests use it to tell
    // a closed screen from an open one.
    QPointer<frmCoInsureDetail> screen;
};

// Each case stores terms or none, sets the worksheet, opens the screen and compares the header.
// With indicator 02 the worksheet figure is a part, so 1,000,000 at 50 percent is shown as
// 2,000,000. With indicator 01 it is already the total and stays 1,000,000 at 40 percent.
TEST_F(CoinsuranceScreenTest, TheLoadShowsTheStoredTermsOrNoCoinsurance) {
    const struct {
        // A null level means that no terms are stored for the case.
        const char *level, *indicator, *applied, *entered, *lead;
        const char *policyLimit, *policyPremium;
        QString shownLevel, shownIndicator, share, limit, premium;
        bool leadShown;
        // The expected company factor: the share as a fraction under indicator 01, so 40 gives
        // 0.4, and 1 under indicator 02, where the worksheet needs no further reduction.
        const char* factor;
    } cases[] = {
        // Never saved: no coinsurance, the worksheet's figures, the whole share the company's.
        {nullptr, nullptr, nullptr, nullptr, nullptr, "1000000", "8000", "05", "01", "100", "1,000,000.00",
         "8,000.00", false, "1"},
        // The worksheet holds the company's half: the totals are twice it; a premium of 0 stays 0.
        {"01", "02", "100", "50", "", "1000000", "0", "01", "02", "50", "2,000,000.00", "0.00", false, "1"},
        {"05", "02", "100", "100", "", "1000000", "8000", "05", "02", "100", "1,000,000.00", "8,000.00", false,
         "1"},
        {"02", "01", "40", "40", "LP-7", "1000000", "8000", "02", "01", "40", "1,000,000.00", "8,000.00", true,
         "0.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level ? c.level : "none");
        server->sql("DELETE FROM tcointermw");
        if (c.level) storeTerms(c.level, c.indicator, c.applied, c.entered, c.lead);
        sheet(c.policyLimit, c.policyPremium);
        // A value that no case expects, so a load that left the factor alone would fail the check
        // below.
        gdblCompanyShare = money("0.25");
        open();
        EXPECT_EQ(level(), c.shownLevel);
        EXPECT_EQ(indicator(), c.shownIndicator);
        // The text is parsed without its thousands separators and compared as a value, so the
        // number of decimals shown does not matter.
        EXPECT_EQ(Currency::fromWire(screen->txtQORShare->text().remove(u',')), money(c.share.toLatin1()));
        EXPECT_EQ(screen->txtQORLimit->text(), c.limit);
        EXPECT_EQ(screen->txtQORPremium->text(), c.premium);
        // isVisibleTo asks about the field's own state relative to the screen, whatever the state
        // of the window.
        EXPECT_EQ(screen->txtLeadPolicyRefID->isVisibleTo(screen), c.leadShown);
        EXPECT_EQ(gdblCompanyShare, money(c.factor));
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }
}

// With the company at 40, two coinsurers of 30 complete the whole. The total of 60 counts the
// coinsurers alone. Each gets 30 percent of 1,000,000 and of 8,000, that is 300,000 and 2,400.
TEST_F(CoinsuranceScreenTest, LoadedRowsShowTheirFlagNamesAndAmountsByShare) {
    storeTerms("01", "01", "40", "40");
    // CO0003 has the lower sequence number, so the expected order proves that rows follow the
    // sequence and not the code. The flag is stored with a trailing blank and must still be
    // recognised as a picture.
    storeCoinsurer("CO0003", 1, "30", "e ");
    storeCoinsurer("CO0001", 2, "30");
    open();
    EXPECT_EQ(screen->miCoinsurerRows, 2);
    EXPECT_EQ(column(kColNumber, 3), (QStringList{"CO0003", "CO0001", ""}));
    EXPECT_EQ(column(kColName, 2), (QStringList{"Jade River General Insurance", "Harbour Mutual Insurance Co."}));
    EXPECT_EQ(column(kColPolicyNo, 2), (QStringList{"OWN-CO0003", "OWN-CO0001"}));
    EXPECT_FALSE(grid()->CellPicture(1, kColRowNo).isNull());
    EXPECT_TRUE(grid()->CellPicture(2, kColRowNo).isNull());
    // A row without a flag picture shows its number in that column.
    EXPECT_EQ(cell(2, kColRowNo), "2");
    // The amounts follow the shares of the total figures, whatever was stored.
    EXPECT_EQ(column(kColLiability, 2), (QStringList{"300,000.00", "300,000.00"}));
    EXPECT_EQ(column(kColPremium, 2), (QStringList{"2,400.00", "2,400.00"}));
    EXPECT_EQ(screen->txtTotalShare->text(), "60.0000");
    EXPECT_EQ(screen->txtTotalLiab->text(), "600,000.00");
    // The grid keeps a fixed 100 rows, however few are filled.
    EXPECT_EQ(grid()->Rows(), 100);
}

TEST_F(CoinsuranceScreenTest, LanguageThreeHeadsTheFeeColumnOtherwise) {
    for (const char* language : {"1", "3"}) {
        SCOPED_TRACE(language);
        // Set before open(), which builds a new screen for each language. The Share heading serves
        // as the control that stays the same.
        gstrLanguageID = language;
        open();
        EXPECT_EQ(cell(0, kColMgtFee), QString::fromLatin1(language) == u"3" ? "No Usar" : "Mgt Fee%");
        EXPECT_EQ(cell(0, kColShare), "Share");
    }
}

// The WIP tables hold CO0001 and the issued policy's tables hold CO0005, so the first cell tells
// which set was read. What may change is a separate matter: mode XS reads the WIP's row yet locks
// the grid, while QS reads the policy's and leaves the grid enabled with OK off.
TEST_F(CoinsuranceScreenTest, TheTransactionDecidesWhatIsReadAndWhatMayChange) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0001", 1, "60");
    server->sql("INSERT INTO tcointerm (wip_no, wip_iteration_no, ref_group_cd, coin_level_cd, coin_indicator_cd, "
                "applied_share_pct, entered_share_pct, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                "endorsement_no) VALUES ('W0', '1', 'CHN001', '01', '01', 70, 70, '001', 'P1', 0, '000000', 0)");
    server->sql("INSERT INTO tpolcoin (wip_no, wip_iteration_no, coinsurer_no, coin_seq_no, ref_group_cd, share_pct, "
                "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) VALUES ('W0', '1', "
                "'CO0005', 1, 'CHN001', 30, '001', 'P1', 0, '000000', 0)");
    // Matches the policy number of the two rows above; together with the issuing office and
    // renewal number from SetUp it leads the load to them.
    gstrPolicyNo = "P1";
    const struct {
        const char* mode;
        const char* endorsement;
        bool outOfSequence;
        const char* coinsurer;  // whose row the load shows: the WIP's or the issued policy's
        // In order: the OK button, the grid, the level list and the company share box. Endorsement
        // 10 differs from new business in the level list alone.
        bool ok, gridOn, levelOn, shareOn;
    } cases[] = {
        {"NS", "", false, "CO0001", true, true, true, true},
        {"RS", "", false, "CO0001", true, true, true, true},
        {"ES", "10", false, "CO0001", true, true, false, true},
        {"ES", "80", false, "CO0005", false, true, false, false},
        {"ES", "10", true, "CO0005", false, true, false, false},
        {"QS", "", false, "CO0005", false, true, false, false},
        {"XS", "", false, "CO0001", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.endorsement + (c.outOfSequence ? " OSP" : ""));
        // All three globals are set for each case, since a value left from the previous one would
        // change the outcome.
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endorsement;
        gbOSPStyle = c.outOfSequence;
        open();
        EXPECT_EQ(cell(1, kColNumber), c.coinsurer);
        EXPECT_EQ(screen->cmdOK->isEnabled(), c.ok);
        EXPECT_EQ(grid()->isEnabled(), c.gridOn);
        EXPECT_EQ(screen->cmbPartLevel->isEnabled(), c.levelOn);
        EXPECT_EQ(screen->txtQORShare->isEnabled(), c.shareOn);
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
    }
}

// The figure is sought from the top down: the policy's limit if it is not zero, then the sum of
// the sections' limits, then the risks. So 100 + 250 gives 350, with the deleted 400 and the risk
// of 900 both left out. Risks of 300 and 500 give 800 where the major line adds them and 500 where
// the largest counts.
TEST_F(CoinsuranceScreenTest, TheLiabilityIsThePolicysTheSectionsOrTheRisks) {
    const struct {
        const char* name;
        const char* policy;
        std::vector<SheetRow> rows;
        const char* majorLine;
        const char* liability;
    } cases[] = {
        {"policy limit", "750", {{"S", "100"}}, "01", "750"},
        {"sections, a deleted one aside", "0", {{"S", "100"}, {"R", "900", 1}, {"S", "250"}, {"S", "400", 0, true}}, "01",
         "350"},
        {"risks added on line 16", "0", {{"S", "0"}, {"R", "300", 1}, {"R", "500", 2}}, "16", "800"},
        {"the largest risk elsewhere", "0", {{"S", "0"}, {"R", "300", 1}, {"R", "500", 2}}, "01", "500"},
        // Risk 7 has no limit: its live coverages' largest, found by its code; risk 9 has nothing.
        {"a risk takes its coverages' largest",
         "0",
         {{"S", "0"},
          {"R", "0", 7},
          {"C", "120", 7},
          {"C", "450", 7},
          {"C", "900", 7, true},
          {"R", "300", 8},
          {"C", "999", 8},
          {"R", "0", 9}},
         "06",
         "750"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(sheet(c.policy, "0", c.rows));
        gstrMajorlineCd = c.majorLine;
        // Works from the row store and the major line alone, so no screen is opened.
        EXPECT_EQ(frmCoInsureDetail_GetLiability_Core(), money(c.liability));
    }
}

// ValidateShare adds the company's 40 to the rows' shares. It returns 2 for exactly 100, 0 above
// and 1 below: 40 + 30 + 30 is 2, 40 + 30 + 30.0001 is 0 and 40 + 30 + 20 is 1. An empty share
// adds nothing, so 40 + 60 is 2 again.
TEST_F(CoinsuranceScreenTest, SharesAddUpToTheWholeAndSpreadTheTotals) {
    storeTerms("01", "01", "40", "40");
    open();
    const struct {
        const char *first, *second;
        qint32 result;
    } cases[] = {{"30", "30", 2}, {"30", "30.0001", 0}, {"30", "20", 1}, {"60", "", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        row(1, "CO0001", c.first);
        row(2, "CO0002", c.second);
        EXPECT_EQ(screen->ValidateShare(), c.result);
    }
    // A share of 25 against the totals 1,000,000.00, 8,000.00 and 0.00, to the cent.
    row(1, "CO0001", "25");
    row(2, "", "");
    screen->txtQOREndPremium->setText("0.00");
    // Called directly because row() does not trigger it.
    screen->RedistributeCoinsurance();
    EXPECT_EQ((QStringList{cell(1, kColLiability), cell(1, kColPremium), cell(1, kColEndPremium)}),
              (QStringList{"250,000.00", "2,000.00", "0.00"}));
    row(1, "CO0001", "33.3333");
    screen->RedistributeCoinsurance();
    EXPECT_EQ(cell(1, kColPremium), "2,666.66");  // 2,666.664 to the cent
}

// Row 1 starts with a stored share of 20 and the company has 50. A refused entry empties the cell
// and does not bring back the 20. An entry that leaves the total below 100 is accepted, since 50 +
// 30 may still be completed by another row.
TEST_F(CoinsuranceScreenTest, TypedSharesFeesAndCommissionsAreRefusedAboveTheirBounds) {
    storeTerms("01", "01", "50", "50");
    storeCoinsurer("CO0001", 1, "20");
    const struct {
        int col;
        const char* typed;
        QStringList said;
        // Shares are shown with four decimals and commissions with two. An empty text marks a
        // refused entry.
        QString kept;
    } cases[] = {
        {kColShare, "150", {"<541>"}, ""},  // above 100 before the total
        {kColShare, "60", {"<2539>"}, ""},  // 50 + 60
        {kColShare, "30", {}, "30.0000"},
        {kColCommission, "101", {"<542>"}, ""},
        {kColMgtFee, "100.5", {"<544>"}, ""},
        {kColCommission, "12", {}, "12.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.typed);
        // A new screen reloads the stored row, so a refusal in one case does not affect the next.
        open();
        ASSERT_NO_FATAL_FAILURE(type(1, c.col, QString::fromLatin1(c.typed)));
        EXPECT_EQ(boxes->texts(), c.said);
        EXPECT_EQ(cell(1, c.col), c.kept);
    }
    // The accepted share gave its row the amounts and the totals.
    EXPECT_EQ(cell(1, kColNumber), "CO0001");
    // The last case above changed a commission, so the share is typed once more on a newly loaded
    // screen to see its effects.
    open();
    ASSERT_NO_FATAL_FAILURE(type(1, kColShare, "30"));
    EXPECT_EQ(cell(1, kColLiability), "300,000.00");
    EXPECT_EQ(screen->txtTotalShare->text(), "30.0000");
    EXPECT_FALSE(screen->txtEntry->isVisible());
}

// The coinsurers hold 30 + 20 = 50. A company share of 60 makes 110 and is refused, while 50 makes
// exactly 100. Zero is refused too, but its text stays in the box, where the two excessive values
// are cleared.
TEST_F(CoinsuranceScreenTest, TheCompanyShareIsCheckedAsItsBoxIsLeft) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0001", 1, "30");
    storeCoinsurer("CO0002", 2, "20");
    const struct {
        const char* typed;
        QStringList said;
        bool emptied;
    } cases[] = {{"0", {"<652>"}, false}, {"150", {"<541>"}, true}, {"60", {"<2539>"}, true}, {"50", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        screen->txtQORShare->setText(QString::fromLatin1(c.typed));
        // The handler is run directly, through RunEvent, so the check does not depend on how focus
        // moves between windows.
        ASSERT_TRUE(forms::RunEvent({}, [&] { return frmCoInsureDetail_txtQORShare_Lostfocus_Core(*screen); }));
        EXPECT_EQ(boxes->texts(), c.said);
        EXPECT_EQ(screen->txtQORShare->text().isEmpty(), c.emptied);
    }
    // The screen of the last case is still open, and its accepted 50 has become the remembered
    // share.
    EXPECT_EQ(screen->mdblShare, Currency::fromWhole(50));
}

TEST_F(CoinsuranceScreenTest, CoinsurersArePickedByWholeNumberOrNameWithoutGapsOrRepeats) {
    storeTerms("01", "01", "40", "40");
    open();
    // Below an empty row no list opens.
    doubleClick(2, kColNumber);
    EXPECT_EQ(boxes->texts(), QStringList{"<577>"});
    EXPECT_FALSE(screen->cmbCoInsureNo->isVisible());
    boxes->clear();

    // One pick fills both the number and the name, whichever of the two lists it came from.
    ASSERT_NO_FATAL_FAILURE(pick(1, kColName, "CO0002"));
    EXPECT_EQ((QStringList{cell(1, kColNumber), cell(1, kColName)}),
              (QStringList{"CO0002", "Eastern Star Assurance Ltd"}));
    // CO0001 begins as CO0002 does: a coinsurer of its own.
    ASSERT_NO_FATAL_FAILURE(pick(2, kColNumber, "CO0001"));
    EXPECT_EQ(column(kColNumber, 3), (QStringList{"CO0002", "CO0001", ""}));
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The same one again leaves the row it was picked in.
    ASSERT_NO_FATAL_FAILURE(pick(3, kColNumber, "CO0002"));
    EXPECT_EQ(boxes->texts(), QStringList{"<562>"});
    EXPECT_EQ(column(kColNumber, 3), (QStringList{"CO0002", "CO0001", ""}));
    EXPECT_EQ(grid()->Rows(), 100);

    // Emptying a list's text takes the coinsurer out of its row; the lists keep their entries.
    doubleClick(2, kColName);
    screen->cmbCoInsureName->hidePopup();
    screen->cmbCoInsureName->setFocus();
    // The focus is confirmed first, so that the edit below happens in the list as it would for a
    // user.
    ASSERT_TRUE(screen->cmbCoInsureName->hasFocus());
    screen->cmbCoInsureName->setEditText(QString());
    EXPECT_EQ((QStringList{cell(2, kColNumber), cell(2, kColName)}), (QStringList{"", ""}));
    EXPECT_EQ(screen->cmbCoInsureName->count(), 5);
    EXPECT_EQ(screen->cmbCoInsureNo->count(), 5);
}

// Follows one screen through a deletion, a change to no coinsurance and back, and Cancel. The
// stored set is compared after the steps, and it must equal the one taken before the screen
// opened.
TEST_F(CoinsuranceScreenTest, DeleteAndNoCoinsuranceChangeOnlyTheGridUntilOk) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0001", 1, "30");
    storeCoinsurer("CO0002", 2, "20");
    storeCoinsurer("CO0003", 3, "10");
    const QStringList before = stored();
    open();
    // The first Delete is answered No and the second Yes, so two questions appear but one row
    // goes. CO0003 moves up into row 2, and the total becomes 30 + 10 = 40.
    for (int answer : {forms::vbNo, forms::vbYes}) {
        boxes->queueAnswer(answer);
        click(2, kColShare);
        // The click may leave the focus in the entry box, where Delete would edit text, so it is
        // moved to the grid.
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Delete);
    }
    EXPECT_EQ(boxes->texts(), (QStringList{"<578>", "<578>"}));
    EXPECT_EQ(column(kColNumber, 3), (QStringList{"CO0001", "CO0003", ""}));
    EXPECT_EQ(screen->txtTotalShare->text(), "40.0000");
    EXPECT_EQ(stored(), before);

    // Level 05 clears the coinsurers, empties the total instead of showing zero, and makes the
    // company's share 100.
    choose(screen->cmbPartLevel, "05");
    EXPECT_EQ(column(kColNumber, 2), (QStringList{"", ""}));
    EXPECT_EQ(screen->txtTotalShare->text(), "");
    EXPECT_EQ(Currency::fromWire(screen->txtQORShare->text()), Currency::fromWhole(100));
    for (QWidget* w : std::initializer_list<QWidget*>{screen->txtQORShare, grid(), screen->cmbCoinIndicator,
                                                      screen->txtIssueFee})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(stored(), before);
    // Leaving level 05 unlocks the fields again, and level 02 also brings up the lead policy
    // field.
    choose(screen->cmbPartLevel, "02");
    EXPECT_TRUE(grid()->isEnabled() && screen->txtQORShare->isEnabled() && screen->txtIssueFee->isEnabled());
    EXPECT_TRUE(screen->txtLeadPolicyRefID->isVisibleTo(screen));

    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    screen->cmdCancel->click();
    // The closed screen is deleted by a posted event, which is delivered here so that the pointer
    // can be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_EQ(boxes->texts(), QStringList{"<1353>"});
    EXPECT_EQ(stored(), before);
}

// OK is pressed on shares and choices that fail one check at a time. The message, the absence of
// writes, the open screen and the unchanged stored set are tested together.
TEST_F(CoinsuranceScreenTest, OkRefusesWhatDoesNotAddUpAndWritesNothing) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0004", 1, "60");
    const QStringList before = stored();
    struct Row {
        const char *code, *share;
    };
    const struct {
        const char *level, *indicator, *company;
        bool typed;  // the company share was typed (not as loaded)
        std::vector<Row> rows;
        // The message depends on more than the sum. At level 03, 60 + 30 gives 2540 and 60 + 50
        // gives 2539, while 60 + 30 + 30 at level 01 gives 2540. A coinsurer without a share is
        // refused and named although 40 + 60 makes 100, and a company share of 0 is refused
        // although the coinsurer has 100.
        QStringList said;
    } cases[] = {
        {"01", "01", "100", true, {}, {"<2542>"}},
        {"03", "01", "60", false, {{"CO0001", "30"}}, {"<2540>"}},
        {"03", "01", "60", false, {{"CO0001", "50"}}, {"<2539>"}},
        {"01", "01", "60", false, {{"CO0001", "30"}, {"CO0002", "30"}}, {"<2540>"}},
        {"01", "01", "40", false, {{"CO0001", "60"}, {"CO0002", ""}}, {"<2541> CO0002"}},
        {"01", "", "40", false, {{"CO0001", "60"}}, {"<2549>"}},
        {"01", "02", "0", false, {{"CO0001", "100"}}, {"<652>"}},
        // A coinsurer below an empty row would not be saved.
        {"01", "01", "40", false, {{"CO0001", "30"}, {"", ""}, {"CO0002", "30"}}, {"<577>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + "/" + c.indicator + " " + c.company);
        open();
        choose(screen->cmbPartLevel, c.level);
        // An empty indicator stands for no choice, so the list is set to no entry.
        if (*c.indicator) choose(screen->cmbCoinIndicator, c.indicator);
        else screen->cmbCoinIndicator->setCurrentIndex(-1);
        screen->txtQORShare->setText(QString::fromLatin1(c.company));
        // setText does not run the check made on leaving the box, which is what stores a typed
        // share in mdblShare. The case that needs a typed value sets it by hand.
        if (c.typed) screen->mdblShare = money(c.company);
        // Clears the coinsurer loaded from the database, so the case's own rows are the only ones.
        for (int r = 1; r <= 3; ++r) row(r, "", "");
        for (size_t i = 0; i < c.rows.size(); ++i) row(int(i) + 1, c.rows[i].code, c.rows[i].share);
        // Messages raised while the fields were being set do not belong to OK.
        boxes->clear();
        const QStringList sent = sentDuring([&] { screen->cmdOK->click(); });
        EXPECT_EQ(boxes->texts(), c.said);
        EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
        EXPECT_TRUE(screen && screen->isVisible());
        EXPECT_EQ(stored(), before);
    }
    // The level 03 case with the shares right passes.
    choose(screen->cmbPartLevel, "03");
    choose(screen->cmbCoinIndicator, "01");
    screen->txtQORShare->setText("60");
    for (int r = 1; r <= 3; ++r) row(r, "", "");
    row(1, "CO0001", "40");
    boxes->clear();
    screen->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), (QStringList{"CO0001", "03", "60"}));
}

// Each case opens on what the previous one saved. The second starts from three coinsurers and ends
// with CO0002 alone, which proves that the set is replaced and not added to.
TEST_F(CoinsuranceScreenTest, OkReplacesTheStoredCoinsuranceInOneTransaction) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0004", 1, "60");
    // Filled in advance so that the check after the loop can show that the save empties both.
    gstrLeadPolicyRefID = "GI-LEAD";
    gstrGInfoCol41 = "GI-LEAD";
    const struct {
        const char* indicator;
        const char* company;
        std::vector<std::pair<const char*, const char*>> rows;
        // One deletion comes first, then one insert for each coinsurer, then the lead and the
        // commission, all between begin and commit. An empty list means the order is not compared
        // for that case.
        QStringList sent;
        QStringList stored;
        const char* factor;
    } cases[] = {
        {"01",
         "40",
         {{"CO0003", "30"}, {"CO0001", "20"}, {"CO0002", "10"}},
         {"begin transaction", "CL_CHN_TPOLCOIN_DEL", "CL_CHN_TPOLCOINW_COIN_PRI", "CL_CHN_TPOLCOINW_COIN_PRI",
          "CL_CHN_TPOLCOINW_COIN_PRI", "cl_cr_tpolicyw_lead_code_pri", "CL_CHN_PRDR_COMM_AMT", "commit transaction"},
         {"CO0003", "CO0001", "CO0002", "01", "40"},
         "0.4"},
        // The worksheet already holds the company's part: the factor is the whole.
        {"02", "70", {{"CO0002", "30"}}, {}, {"CO0002", "01", "70"}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indicator);
        open();
        choose(screen->cmbCoinIndicator, c.indicator);
        screen->txtQORShare->setText(QString::fromLatin1(c.company));
        for (int r = 1; r <= 3; ++r) row(r, "", "");
        for (size_t i = 0; i < c.rows.size(); ++i) row(int(i) + 1, c.rows[i].first, c.rows[i].second);
        const QStringList sent = sentDuring([&] { screen->cmdOK->click(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        if (!c.sent.isEmpty()) {
            EXPECT_EQ(sent, c.sent);
        }
        EXPECT_EQ(stored(), c.stored);
        EXPECT_FALSE(screen);
        EXPECT_EQ(gdblCompanyShare, money(c.factor));
        // The coinsurer in the first row becomes the lead, so the order of the grid matters and
        // not just its contents.
        EXPECT_EQ(server->sql("SELECT lead_coinsurer_no FROM tpolicyw WHERE wip_no = 'W1'").rows.value(0).value(0).toString(),
                  QString::fromLatin1(c.rows.front().first));
    }
    EXPECT_TRUE(gstrLeadPolicyRefID.isEmpty() && gstrGInfoCol41.isEmpty());

    // No coinsurance: the terms alone and a blank lead.
    open();
    // With level 05 a cleanup procedure takes the place of the inserts, so the stored set ends as
    // the level and a share of 100 with no coinsurer.
    choose(screen->cmbPartLevel, "05");
    const QStringList sent = sentDuring([&] { screen->cmdOK->click(); });
    EXPECT_EQ(sent, (QStringList{"begin transaction", "CL_CHN_TPOLCOIN_DEL", "CL_CHN_TPOLCOINW_CLEANUP_PRD",
                                 "cl_cr_tpolicyw_lead_code_pri", "CL_CHN_PRDR_COMM_AMT", "commit transaction"}));
    EXPECT_EQ(stored(), (QStringList{"05", "100"}));
    EXPECT_EQ(server->sql("SELECT coin_level_cd FROM tpolicyw WHERE wip_no = 'W1'").rows.value(0).value(0).toString(), "05");
}

// The refusal comes after some writes have been sent: in the first case at the second coinsurer,
// in the second once both are in. The stored set must be as before, so the deletion and the
// accepted rows have to be undone as well.
TEST_F(CoinsuranceScreenTest, ARefusedRowKeepsTheStoredSetAndTheScreen) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0004", 1, "60");
    const QStringList before = stored();
    gdblCompanyShare = money("0.4");
    const struct {
        const char* name;
        const char* second;     // the second row's coinsurer
        bool leadRefused;
    } cases[] = {
        {"the server knows no such coinsurer", "ZZ0009", false},
        {"the lead is refused", "CO0002", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        screen->txtQORShare->setText("40");
        // 40 + 30 + 30 makes 100, so the screen's own checks pass and the refusal comes from the
        // server.
        row(1, "CO0001", "30");
        row(2, c.second, "30");
        std::unique_ptr<RefusedProcedure> refused;
        if (c.leadRefused)
            refused = std::make_unique<RefusedProcedure>("cl_cr_tpolicyw_lead_code_pri", "The lead is refused.");
        const QStringList sent = sentDuring([&] { screen->cmdOK->click(); });
        // The rollback must be the last step, with no write after it.
        EXPECT_EQ(sent.last(), "rollback transaction");
        EXPECT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(screen && screen->isVisible());
        EXPECT_EQ(stored(), before);
        // The factor other screens would use keeps its earlier value when the save fails.
        EXPECT_EQ(gdblCompanyShare, money("0.4"));
    }
}

// Two things are checked per mode: OK closes without a write, and Cancel asks or does not ask. New
// business is left out of the first, since its OK would save.
TEST_F(CoinsuranceScreenTest, OkInAViewOnlyTransactionAndCancelInEnquiryOnlyClose) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0004", 1, "60");
    const QStringList before = stored();
    const struct {
        const char *mode, *endorsement;
        bool asks;
    } cases[] = {{"QS", "", false}, {"XS", "", false}, {"ES", "81", true}, {"NS", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.endorsement);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endorsement;
        if (QString::fromLatin1(c.mode) != u"NS") {
            open();
            // The handler is called directly because the button is disabled in modes such as QS
            // and XS, and a click on a disabled button does nothing.
            const QStringList sent = sentDuring([&] { frmCoInsureDetail_cmdOK_Click_Core(*screen); });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(screen);
            EXPECT_TRUE(sent.isEmpty());
        }
        open();
        // Queued for each case, though QS and XS close without a question. Where it is asked, the
        // answer No must leave the screen open.
        boxes->queueAnswer(forms::vbNo);
        screen->cmdCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(boxes->texts(), c.asks ? QStringList{"<1353>"} : QStringList{});
        EXPECT_EQ(bool(screen), c.asks);  // No keeps it open
        EXPECT_EQ(stored(), before);
    }
}

// cmdX drops the text in the entry box and the cell keeps 20; cmdY takes it over with the usual
// checks. So 45 is accepted with the company's 40 and yields 450,000 of 1,000,000, while 70 makes
// 110, is refused and empties the cell.
TEST_F(CoinsuranceScreenTest, TheHiddenEditorButtonsAcceptAndCancelAnEntry) {
    storeTerms("01", "01", "40", "40");
    storeCoinsurer("CO0001", 1, "20");
    open();
    EXPECT_FALSE(screen->cmdX->isVisible() || screen->cmdY->isVisible());
    click(1, kColShare);
    screen->txtEntry->setText("45");
    // click() on a button works while it is hidden, as long as it is enabled.
    screen->cmdX->click();
    EXPECT_EQ(cell(1, kColShare), "20.0000");
    EXPECT_FALSE(screen->txtEntry->isVisible());
    click(1, kColShare);
    screen->txtEntry->setText("45");
    screen->cmdY->click();
    EXPECT_EQ(cell(1, kColShare), "45.0000");
    EXPECT_EQ(cell(1, kColLiability), "450,000.00");
    click(1, kColShare);
    screen->txtEntry->setText("70");
    screen->cmdY->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<2539>"});
    EXPECT_EQ(cell(1, kColShare), "");
    EXPECT_FALSE(screen->cmdX->isVisible() || screen->cmdY->isVisible());
}

// The load converts the 6 header amounts in one call and then the grid in calls of up to ten rows
// with three amounts each. Eleven rows therefore give calls of 6, 30 and 3 amounts.
TEST_F(CoinsuranceScreenTest, TheDisplayCurrencyConvertsInBatchesAndLocksTheScreen) {
    gstrPolCurCd = "CNY";
    gstrDispCurCd = "USD";
    gstrDispCurDesc = "US Dollar";
    // This text cannot be read as a date, so the inception date is the one expected in the
    // conversion call.
    gstrConvProposalDt = "not a date";
    gstrConvInceptDt = "01/02/2026";
    gbConvertDispCur = true;
    storeTerms("01", "01", "10", "10");
    const struct {
        int rows;
        // One answer code for each call in order; an empty list lets the calls succeed.
        std::vector<qint32> codes;
        std::vector<size_t> calls;
        // The grid is converted as a whole or not at all. When the third call fails, row 1 keeps
        // 90,000.00 although its own batch succeeded, while the header stays converted.
        bool gridConverted;
    } cases[] = {
        {0, {}, {6}, false},
        {10, {}, {6, 30}, true},
        {11, {}, {6, 30, 3}, true},
        {11, {0, 0, gateways::CurrencyConversion::kBadRate}, {6, 30, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.codes.size()) + " codes");
        server->sql("DELETE FROM tpolcoinw");
        const char* const codes[] = {"CO0001", "CO0002", "CO0003", "CO0004", "CO0005"};
        for (int r = 0; r < c.rows; ++r) {
            // Rows beyond the fifth need coinsurers of their own. They remain from one case to the
            // next, so they are inserted only where they do not exist yet.
            server->sql(QStringLiteral("INSERT INTO tcoinsco (ref_group_cd, coinsurer_no, language_id, coinsurer_nm) "
                                       "SELECT 'CHN001', 'CX%1', 1, 'Extra %1' WHERE NOT EXISTS (SELECT 1 FROM tcoinsco "
                                       "WHERE coinsurer_no = 'CX%1')")
                            .arg(r));
            // Nine rows of 9 and two of 4.5 make 90, which with the company's 10 completes the
            // whole at eleven rows. Row 11 thus has 4.5 percent of 1,000,000, the 45,000 checked
            // in the third call.
            storeCoinsurer(r < 5 ? codes[r] : qPrintable(QStringLiteral("CX%1").arg(r)), r + 1, r < 9 ? "9" : "4.5");
        }
        // Set before open(), because the conversion takes place during the load.
        gateways::setConversionTestAnswers(gateways::ConversionTestAnswers{c.codes, ExchangeRate::fromUnits(50000000)});
        open();
        const auto calls = gateways::conversionTestCalls();
        // Fatal on a difference, since the loop and the checks below use the calls by index.
        ASSERT_EQ(calls.size(), c.calls.size());
        for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].amounts.size(), c.calls[i]) << i;
        EXPECT_EQ(calls[0].dateMDY, "01/02/2026");
        EXPECT_EQ(calls[0].amounts[0], Currency::fromWhole(1000000));
        if (calls.size() == 3) {
            EXPECT_EQ(calls[2].amounts[0], money("45000"));  // the liability of row 11
        }
        // The header's converted at half; the empty total boxes stay empty without rows.
        EXPECT_EQ(Currency::fromWire(screen->txtQORLimit->text()), Currency::fromWhole(500000));
        EXPECT_EQ(screen->txtTotalLiab->text().isEmpty(), c.rows == 0);
        if (c.rows > 0) {
            // A converted amount appears without separators or decimals: 9 percent of 1,000,000 is
            // 90,000, and half of that is 45000. An unconverted one keeps its usual format.
            EXPECT_EQ(cell(1, kColLiability), c.gridConverted ? QStringLiteral("45000") : QStringLiteral("90,000.00"));
        }
        EXPECT_EQ(boxes->texts().size(), c.codes.empty() ? 0 : 1);
        EXPECT_TRUE(screen->windowTitle().endsWith("US Dollar)")) << screen->windowTitle().toStdString();
        // The lock applies whether or not the conversion succeeded, though the mode is new
        // business and would otherwise allow entry. Cancel stays available as the way out.
        EXPECT_FALSE(screen->cmdOK->isEnabled() || screen->txtQORShare->isEnabled() || grid()->isEnabled());
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
