// The claims experience screen over issued policy PC1 (terms 2025 and 2026, claims C1001,
// C2002 with a recovery, C2003) and the new-business WIP WC1: the load by transaction type, the
// grids and their totals, the summary's ratios, the year filter and the search panel, and the
// previous-loss commands with the record they keep.
#include "claims/ClmHistr_cr.h"
#include "claims/frmClmHistoryAndMovments.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/previous_claims.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ClmHistr_CR;

// Each pair gives the text of a grid cell and the amount CellValue must read from it. Grouping
// commas, surrounding blanks and a percent sign are dropped, and the number is not rescaled:
// "12.50%" gives 12.5 and not 0.125. The sign has to survive because recoveries stand in the grids
// as negative amounts.
TEST(ClaimsExperienceCells, NumbersKeepTheirSignAndEmptyIsZero) {
    const struct {
        const char* cell;
        const char* value;
    } cases[] = {{"-5", "-5"}, {"", "0"}, {"1,234.50", "1234.5"}, {"12.50%", "12.5"}, {" 7 ", "7"}, {"-100.00", "-100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CellValue(QString::fromLatin1(c.cell)), *Currency::fromWire(QString::fromLatin1(c.value)));
    }
    // Text with letters must raise an error, not yield the digit inside it: "abc1x" read as 1
    // would slip a wrong figure into a total.
    EXPECT_THROW(CellValue(QStringLiteral("abc1x")), RuntimeError);
}

// Each test runs on a session whose store SetUp fills with one policy of two terms and its claims.
// A test sets the globals the screen reads, calls open() for a transaction type, works the
// controls and then checks grids, boxes, traced statements or gPrevLosses. The globals outlive a
// screen, so a test that opens several in a row has to reset what the next one would pick up.
class ClaimsExperienceTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it is
        // checked here. Without this line the inserts below would run on a session that was not
        // set up.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        // Each message text is just its own number in angle brackets. The tests can then tell
        // which message was shown, and with which arguments, without depending on its wording.
        for (const auto& [n, t] : std::initializer_list<std::pair<qint32, const char*>>{
                 {812, "<812>"}, {822, "<822>"}, {823, "<823>"}, {12022, "<12022>"}, {12027, "<12027>"},
                 {12028, "<12028>"}, {25301, "<25301>"}, {25302, "<25302>"}, {1896, "<1896>"}})
            texts.push_back({n, QString::fromLatin1(t)});
        // The file has to be written before gobjMessage reads it, and with the same record length,
        // or the numbered texts would not be found.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrCurrencyCd = "CNY";
        // Two header rows of one policy: renewal 000000 starts in 2025 and renewal 000001 in 2026.
        // No row exists for 000009, which the tests use to open the screen without a header.
        server->sql("INSERT INTO tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "ref_group_cd, product_cd, insured_name, producer_name, trans_type_cd, inception_dt) VALUES "
                    "('001', 'PC1', 0, '000000', 0, 'CHN001', 'PRP01', 'Jade Foods', 'Zhang Wei', 'NS', "
                    "'2025-03-01T00:00:00.000'), ('001', 'PC1', 0, '000001', 0, 'CHN001', 'PRP01', 'Jade Foods', "
                    "'Zhang Wei', 'RS', '2026-03-01T00:00:00.000')");
        // The premium of a year comes from these rows through the renewal number: 1,000.00 for
        // 2025 and 2,000.00 for 2026. The ratios expected further down are built on them.
        server->sql("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt, "
                    "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) VALUES "
                    "('WX1', '1', 0, 0, 0, 0, 'P', 1000.00, '001', 'PC1', 0, '000000', 0), "
                    "('WX2', '1', 0, 0, 0, 0, 'P', 2000.00, '001', 'PC1', 0, '000001', 0)");
        // The 2025 term has one claim. The 2026 term has two claims in three rows, because feature
        // 2 of C2002 is a recovery. Paid for 2026 is 600.00 - 100.00 + 0 = 500.00 and the reserve
        // is 90.00, since the null counts as nothing. A change to these amounts changes most of
        // the expected totals.
        server->sql("INSERT INTO tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, claim_year_no, "
                    "claim_no, feature_no, occurred_dt, claimant_nm, claim_desc_txt, paid_amt, reserve_amt, "
                    "claim_status_cd, handler_cd, currency_cd) VALUES "
                    "('001', 'PC1', 0, '000000', 2025, 'C1001', 1, '2025-06-01T00:00:00.000', 'Li', 'Fire', 250.00, "
                    "150.00, 'C', 'hw', 'CNY'), "
                    "('001', 'PC1', 0, '000001', 2026, 'C2002', 1, '2026-05-01T00:00:00.000', 'Wu', 'Flood', 600.00, "
                    "NULL, 'O', 'hw', 'CNY'), "
                    "('001', 'PC1', 0, '000001', 2026, 'C2002', 2, '2026-05-01T00:00:00.000', 'Wu', 'Recovery', "
                    "-100.00, 0, 'C', 'hw', 'CNY'), "
                    "('001', 'PC1', 0, '000001', 2026, 'C2003', 1, '2026-07-01T00:00:00.000', 'Wu', 'Theft', 0, 90.00, "
                    "'O', 'hw', 'CNY')");
        gClientRecord.FirstName = QStringLiteral("Mei");
        gClientRecord.LastName = QStringLiteral("Chen");
        // The main producer stands in where the policy's header has none.
        gProducerMain.LastName = QStringLiteral("Zhang");
        // These names matter for renewal 000009, where no policy row supplies a producer. They are
        // equal to the producer_name of the rows above, so one expected text, "Zhang Wei", serves
        // every case.
        gProducerMain.FirstName = QStringLiteral("Wei");
    }
    void TearDown() override {
        // The screen goes before the session it works on. The pointer is null if the screen has
        // already closed itself, and deleting null does nothing. Deletions still queued are then
        // carried out while the session exists.
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }
    QString trace() const { return windir->file(QStringLiteral("TRACE.DAT")); }
    // Opens a fresh screen and returns the statements traced while it was built and shown. The
    // globals are set first because the load runs inside the traced block. Message boxes recorded
    // earlier are cleared, so boxes->texts() afterwards holds only what came from this screen on.
    QStringList open(const QString& mode, const QString& renewal = QStringLiteral("000001")) {
        gstrAppMode = mode;
        // New business has no issued policy yet, so the number is left empty and the tests
        // identify the entry by gstrRefNo and gstrWipIterNo.
        gstrPolicyNo = mode == u"NS" ? QString() : QStringLiteral("PC1");
        gstrRenewalCertNo = renewal;
        delete screen.data();
        boxes->clear();
        return TracedDuring(trace(), [this] {
            screen = new frmClmHistoryAndMovments;
            screen->show();
            QApplication::setActiveWindow(screen);
        });
    }
    // Turns the grid into one text per row, its cells joined by bars. Row 0 and column 0 are left
    // out, so a grid with only its header gives an empty list, and an empty row of seven columns
    // gives six bars.
    static QStringList rows(forms::Grid* g) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
    // The seven boxes come in a fixed order: premium, paid, reserve, incurred, paid ratio,
    // incurred ratio and number of claims. Tests pick from the list by position, so the ratios are
    // at 4 and 5 and the count at 6.
    QStringList summary() const {
        QStringList out;
        for (int i = 11; i <= 17; ++i) out << screen->TextBoxes(i)->text();
        return out;
    }
    // The user picks the item of the combo with the mouse.
    void pick(QComboBox* combo, const QString& item) {
        const int at = combo->findText(item);
        ASSERT_GE(at, 0) << item.toStdString();
        combo->setCurrentIndex(at);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand. This also makes picking the item that is already current run the
        // screen's handler again, which the tests use to reload a year after changing the store.
        Q_EMIT combo->activated(at);
    }
    // Becomes null when the screen is deleted, which is how the tests see that a command has
    // closed it.
    QPointer<frmClmHistoryAndMovments> screen;
};

TEST_F(ClaimsExperienceTest, LoadByTransactionType) {
    const struct {
        const char* mode;
        const char* renewal;
        const char* linkType;
        bool screens, underlyers;
        const char* year;
        // Rows of the claims grid are features, not claims: 2026 shows three rows for its two
        // claims, 2025 shows one, and all years together show four.
        int claimRows, tab;
    } cases[] = {
        {"QS", "000001", "M", true, true, "2026", 3, 0},
        {"RS", "000001", "P", false, false, "2026", 3, 0},
        // No header row: the year stays empty, the claims and totals cover every year.
        {"RS", "000009", "U", false, true, "", 4, 0},
        {"ES", "000000", "E", false, false, "2025", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.renewal);
        gstrMasterLinkType = QString::fromLatin1(c.linkType);
        // Set to a blank before each load so that the "Q" checked below must have been written by
        // the screen and cannot be left from the case before.
        gstrMasterLinkMode = QStringLiteral(" ");
        open(QString::fromLatin1(c.mode), QString::fromLatin1(c.renewal));
        EXPECT_EQ(screen->mnuScreens->menuAction()->isEnabled(), c.screens);
        EXPECT_EQ(screen->SSCommands(20)->isEnabled(), c.underlyers);
        EXPECT_EQ(screen->ComboBoxes(2)->currentText(), QLatin1String(c.year));
        EXPECT_EQ(screen->ComboBoxes(2)->itemText(0), "All Year");
        // "All Year", 2025 and 2026 are offered in every case, including the one without a header
        // row, whichever year is selected.
        EXPECT_EQ(screen->ComboBoxes(2)->count(), 3);
        EXPECT_EQ(screen->Grids(10)->Rows() - 1, c.claimRows);
        EXPECT_EQ(screen->SSTab->currentIndex(), c.tab);
        EXPECT_TRUE(screen->SSTab->isTabEnabled(0) && screen->SSTab->isTabEnabled(1));
        EXPECT_FALSE(screen->SSCommands(200)->isVisible());
        EXPECT_TRUE(screen->SSCommands(1)->isEnabled());
        EXPECT_EQ(forms::BackColor(screen->TextBoxes(200)), forms::kColorGrey);
        EXPECT_EQ(gstrMasterLinkMode, "Q");
        EXPECT_EQ(screen->TextBoxes(5)->text(), "Mei Chen");
        EXPECT_EQ(screen->TextBoxes(6)->text(), "Zhang Wei");
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    }

    // New business: only the previous losses, their three required boxes yellow.
    gstrRefNo = "WC1";
    gstrWipIterNo = "1";
    // The value "L" must still be there after the load. New business leaves the link mode alone,
    // while the other transaction types above set it to "Q".
    gstrMasterLinkMode = QStringLiteral("L");
    const QStringList sent = open("NS");
    EXPECT_TRUE(sent.filter("cl_cr_get_clmhistory").isEmpty());
    EXPECT_EQ(screen->SSTab->currentIndex(), 2);
    EXPECT_FALSE(screen->SSTab->isTabEnabled(0));
    EXPECT_FALSE(screen->SSTab->isTabEnabled(1));
    EXPECT_FALSE(screen->SSCommands(1)->isEnabled());
    EXPECT_TRUE(screen->SSCommands(200)->isVisible());
    EXPECT_FALSE(screen->ComboBoxes(2)->isEnabled());
    EXPECT_EQ(forms::BackColor(screen->ComboBoxes(2)), forms::kColorGrey);
    for (QWidget* w : {static_cast<QWidget*>(screen->TextBoxes(200)), static_cast<QWidget*>(screen->txtNoLossClaims),
                       static_cast<QWidget*>(screen->ComboBoxes(200))})
        EXPECT_EQ(forms::BackColor(w), forms::kColorYellow) << w->objectName().toStdString();
    // The amount is not a required entry, so it stays white. OK accepts it empty and keeps 0.
    EXPECT_EQ(forms::BackColor(screen->txtLossClaimAmt), forms::kColorWhite);
    EXPECT_EQ(gstrMasterLinkMode, "L");
    // The default currency is chosen while the WIP has no entry.
    EXPECT_TRUE(screen->ComboBoxes(200)->currentText().endsWith("CNY"));
}

// The reinsurance run leaves the general information's buttons as they were: one the screen had
// switched off stays off.
TEST_F(ClaimsExperienceTest, ReinsuranceGivesTheGeneralInformationItsButtonsBack) {
    // A plain widget takes the place of the general information, under the object name that
    // gfrmGInfo is given below. It has one enabled and one disabled button because a run that
    // simply enabled everything at its end would pass with the first alone.
    QWidget ginfo;
    ginfo.setObjectName("frmGInfoStandIn");
    auto* on = new QPushButton("On", &ginfo);
    auto* off = new QPushButton("Off", &ginfo);
    off->setEnabled(false);
    forms::markLoaded(&ginfo);
    gfrmGInfo.set("frmGInfoStandIn");
    gstrRecordTypeCd = "X";  // a cancelled record viewed in enquiry: the run has nothing to do
    open("QS");
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    // The global reference has to be dropped here, since ginfo is a local widget and is destroyed
    // when the test returns.
    gfrmGInfo.clear();
}

TEST_F(ClaimsExperienceTest, GridsTotalsAndTheSummaryOfTheYear) {
    open("QS", "000009");  // every year
    // Header, 2025, 2026, an empty row and the totals; the recovery is taken off the paid.
    EXPECT_EQ(rows(screen->Grids(20)),
              (QStringList{"2025|1,000.00|250.00|150.00|400.00|40.00%|1",
                           "2026|2,000.00|500.00|90.00|590.00|29.50%|2", "||||||",
                           "Totals|3,000.00|750.00|240.00|990.00|33.00%|3"}));
    // A null reserve shows as 0.00, the recovery with its sign.
    const QStringList claims = rows(screen->Grids(10));
    // The size is asserted before the rows are indexed, so a short grid ends the test instead of
    // reading past the list.
    ASSERT_EQ(claims.size(), 4);
    EXPECT_TRUE(claims[1].endsWith("|600.00|0.00|O|hw|CNY")) << claims[1].toStdString();
    EXPECT_TRUE(claims[2].contains("|-100.00|0.00|")) << claims[2].toStdString();
    // "All Year": the totals; premium 3,000.00, paid 750.00, incurred 990.00 -> 25.00%, 33.00%.
    EXPECT_EQ(summary(), (QStringList{"3,000.00", "750.00", "240.00", "990.00", "25.00%", "33.00%", "3"}));

    const int widthBefore = screen->Grids(10)->ColWidth(6);
    pick(screen->ComboBoxes(2), "2025");
    EXPECT_EQ(rows(screen->Grids(10)).size(), 1);  // no claim of the earlier fill stays
    EXPECT_GE(screen->Grids(10)->ColWidth(6), widthBefore);  // widths only grow
    // 1,000.00 premium, 250.00 paid, 400.00 incurred -> 25.00% and 40.00%.
    EXPECT_EQ(summary(), (QStringList{"1,000.00", "250.00", "150.00", "400.00", "25.00%", "40.00%", "1"}));
    EXPECT_EQ(rows(screen->Grids(20)).size(), 3);  // 2025, empty, totals of that year only

    // A year without a premium shows 0.00% in both ratios.
    server->sql("DELETE FROM tpolprm WHERE renewal_cert_no = '000000'");
    // 2025 is already the current item. The repeated pick still reloads the figures, now with a
    // premium of zero, where a plain division would have no result.
    pick(screen->ComboBoxes(2), "2025");
    EXPECT_EQ(summary().mid(4, 2), (QStringList{"0.00%", "0.00%"}));

    // A year that has no claims: 812 once, and the grid holds no stale claim.
    server->sql("DELETE FROM tclaim WHERE claim_year_no = 2025");
    pick(screen->ComboBoxes(2), "2025");
    // The boxes have not been cleared since open(), so a count of one also shows that none of the
    // earlier picks reported missing claims.
    EXPECT_EQ(boxes->texts().filter("<812>").size(), 1) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(rows(screen->Grids(10)).isEmpty());
}

TEST_F(ClaimsExperienceTest, YearFilterAndSearchPanel) {
    open("QS");
    const QStringList all = TracedDuring(trace(), [this] { pick(screen->ComboBoxes(2), "All Year"); });
    // "All Year" is sent as 0 with the other filters null. value(0) gives an empty text when no
    // such statement was traced, so the check then fails with the trace printed instead of
    // crashing.
    EXPECT_TRUE(all.filter("cl_cr_get_clmhistory").value(0).endsWith("0, Null, Null, Null")) << all.join("|").toStdString();
    EXPECT_TRUE(all.filter("cl_chn_clm_experience").value(0).endsWith("0, NULL, 0")) << all.join("|").toStdString();
    EXPECT_EQ(summary().value(6), "3");

    // Search on tab 0: the panel takes over; its Cancel gives the screen back as it was.
    QTest::mouseClick(screen->SSCommands(1), Qt::LeftButton);
    EXPECT_TRUE(screen->SSPanels_10->isVisible());
    // While the panel is open, the tabs and the screen's own close button are off, so the panel
    // has to be finished first. Cancel must switch them on again.
    EXPECT_FALSE(screen->SSTab->isEnabled());
    EXPECT_FALSE(screen->SSCommands(0)->isEnabled());
    EXPECT_EQ(screen->ComboBoxes(100)->count(), 3);
    QTest::mouseClick(screen->SSCommands(10), Qt::LeftButton);
    EXPECT_FALSE(screen->SSPanels_10->isVisible());
    EXPECT_TRUE(screen->SSCommands(0)->isEnabled());
    EXPECT_TRUE(screen->mnuScreens->menuAction()->isEnabled());
    EXPECT_EQ(rows(screen->Grids(10)).size(), 4);

    // "c2" and Enter: the first claim number that starts so, case ignored (C2002, not C2003).
    QTest::mouseClick(screen->SSCommands(1), Qt::LeftButton);
    pick(screen->ComboBoxes(100), "Claim Number");
    // The list holds one entry per claim number, C1001, C2002 and C2003. The recovery does not add
    // a second C2002.
    EXPECT_EQ(screen->ComboBoxes(101)->count(), 3);
    screen->ComboBoxes(101)->setFocus();
    // The text is emptied first so that the typed letters do not join an entry already in the box.
    // Typing with real key events, unlike setEditText, lets the screen complete the entry letter
    // by letter.
    screen->ComboBoxes(101)->setEditText(QString());
    QTest::keyClicks(screen->ComboBoxes(101), "c2");
    const QStringList byNumber = TracedDuring(trace(), [this] { QTest::keyClick(screen->ComboBoxes(101), Qt::Key_Return); });
    EXPECT_TRUE(byNumber.filter("cl_cr_get_clmhistory").value(0).endsWith("0, Null, 'C2002', Null"))
        << byNumber.join("|").toStdString();
    // The search is by claim, so both features of C2002 come back, the loss and its recovery.
    EXPECT_EQ(rows(screen->Grids(10)).size(), 2);
    EXPECT_FALSE(screen->SSPanels_10->isVisible());

    // A typed number with an apostrophe goes doubled, and its absence is 823.
    QTest::mouseClick(screen->SSCommands(1), Qt::LeftButton);
    pick(screen->ComboBoxes(100), "Claim Number");
    screen->ComboBoxes(101)->setEditText("o'x");
    const QStringList quoted = TracedDuring(trace(), [this] { QTest::mouseClick(screen->SSCommands(11), Qt::LeftButton); });
    // The typed number is also put into upper case. The doubled apostrophe keeps it inside its SQL
    // literal, so o'x arrives as 'O''X'.
    EXPECT_TRUE(quoted.filter("cl_cr_get_clmhistory").value(0).endsWith("'O''X', Null")) << quoted.join("|").toStdString();
    EXPECT_EQ(boxes->texts().filter("<823>").size(), 1);

    // A status without claims: 822 with the status and the criterion.
    boxes->clear();
    QTest::mouseClick(screen->SSCommands(1), Qt::LeftButton);
    pick(screen->ComboBoxes(100), "Claim Status");
    ASSERT_EQ(screen->ComboBoxes(101)->count(), 3);
    // Choosing a status from the list runs the search at once, without the panel's OK button. The
    // entry is looked up by the start of its text, so whatever follows the word does not matter.
    pick(screen->ComboBoxes(101), screen->ComboBoxes(101)->itemText(screen->ComboBoxes(101)->findText("Reopened", Qt::MatchStartsWith)));
    EXPECT_EQ(boxes->texts(), QStringList{"<822>''Reopened'' Claim Status"});

    // Letters typed into the year combo change nothing.
    pick(screen->ComboBoxes(2), "2026");
    screen->ComboBoxes(2)->setFocus();
    // Both years begin with "20", so a list that searched by typed letters could move from 2026 to
    // 2025 and show a year the user did not pick.
    QTest::keyClicks(screen->ComboBoxes(2), "20");
    EXPECT_EQ(screen->ComboBoxes(2)->currentText(), "2026");
}

TEST_F(ClaimsExperienceTest, PreviousLossOkChecksEveryFieldBeforeItKeepsAny) {
    gstrRefNo = "WC1";
    gstrWipIterNo = "1";
    // The first four rows lack a required entry, and a count of 0 is treated like an empty one.
    // The others are filled in but unusable: 40000 is beyond a signed 16-bit integer, 3000000000
    // beyond a signed 32-bit one, and the rest are negative or not numbers. Each row has a single
    // fault, so the message shows which check answered.
    const struct {
        const char *insurer, *count, *amount;
        bool currency;
        const char* box;
    } refused[] = {
        {"", "2", "100", true, "<12022>"},
        {"Old Mutual", "0", "100", true, "<12022>"},
        {"Old Mutual", "", "100", true, "<12022>"},
        {"Old Mutual", "2", "100", false, "<12022>"},
        {"Old Mutual", "40000", "100", true, "<25301>"},
        {"Old Mutual", "two", "100", true, "<25301>"},
        {"Old Mutual", "2", "3000000000", true, "<25302>"},
        {"Old Mutual", "2", "-5", true, "<25302>"},
        {"Old Mutual", "2", "abc", true, "<25302>"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.insurer) + "/" + c.count + "/" + c.amount);
        // The record must be emptied before the screen opens, because a pending record is shown in
        // the boxes and would carry the entries of the previous case over.
        gPrevLosses = {};
        open("NS");
        screen->TextBoxes(200)->setText(QString::fromLatin1(c.insurer));
        screen->txtNoLossClaims->setText(QString::fromLatin1(c.count));
        screen->txtLossClaimAmt->setText(QString::fromLatin1(c.amount));
        // The screen chooses the default currency by itself, so an absent currency has to be made
        // by clearing the selection.
        if (!c.currency) screen->ComboBoxes(200)->setCurrentIndex(-1);
        QTest::mouseClick(screen->SSCommands(200), Qt::LeftButton);
        EXPECT_EQ(boxes->texts(), QStringList{QString::fromLatin1(c.box)});
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(gPrevLosses.pending);
        EXPECT_TRUE(gPrevLosses.insurer.isEmpty());  // nothing kept from a refused frame
    }
    // The amount is kept as a whole number, and a half goes to the even neighbour: 250.50 becomes
    // 250 while 251.50 becomes 252. An empty amount is 0, and grouping commas are accepted.
    const struct {
        const char* amount;
        qint32 whole;
    } amounts[] = {{"250.50", 250}, {"251.50", 252}, {"", 0}, {"1,234", 1234}};
    for (const auto& c : amounts) {
        SCOPED_TRACE(c.amount);
        gPrevLosses = {};
        open("NS");
        screen->TextBoxes(200)->setText("Old Mutual");
        screen->txtNoLossClaims->setText("2");
        screen->txtLossClaimAmt->setText(QString::fromLatin1(c.amount));
        // USD is chosen because it is not the default, so the code kept in the record must come
        // from the list.
        screen->ComboBoxes(200)->setCurrentIndex(screen->ComboBoxes(200)->findText("USD", Qt::MatchEndsWith));
        screen->TextBoxes(203)->setText("Fire");
        QTest::mouseClick(screen->SSCommands(200), Qt::LeftButton);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
        EXPECT_TRUE(gPrevLosses.pending);
        EXPECT_EQ(gPrevLosses.lossAmount, c.whole);
        EXPECT_EQ(gPrevLosses.lossClaims, 2);
        EXPECT_EQ(gPrevLosses.currencyCd, "USD");
        EXPECT_EQ(gPrevLosses.cause, "Fire");
        // The closed screen is deleted through a queued event. It has to be delivered here, or the
        // pointer would still be set at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(screen.isNull());
    }
    // Confirmed entries show again without a query.
    const QStringList again = open("NS");
    EXPECT_TRUE(again.filter("CL_CHN_PREVCLAIM_PRS").isEmpty());
    EXPECT_EQ(screen->TextBoxes(200)->text(), "Old Mutual");
    // The last case typed "1,234". The box now shows the whole number kept in the record, without
    // the comma.
    EXPECT_EQ(screen->txtLossClaimAmt->text(), "1234");
}

TEST_F(ClaimsExperienceTest, StoredEntryShownAndCancelNoDeletesIt) {
    gstrRefNo = "WC1";
    gstrWipIterNo = "1";
    keepInWork("WC1", "1");
    server->sql("INSERT INTO tprevclmw (wip_no, wip_iteration_no, prev_insurer_nm, loss_claim_ct, currency_cd, loss_amt, "
                "loss_cause_txt) VALUES ('WC1', '1', 'Old Mutual', 3, 'XXX', 900, 'Storm')");
    open("NS");
    EXPECT_EQ(screen->TextBoxes(200)->text(), "Old Mutual");
    EXPECT_EQ(screen->txtNoLossClaims->text(), "3");
    // A currency the list does not hold: the default one.
    EXPECT_TRUE(screen->ComboBoxes(200)->currentText().endsWith("CNY"));

    // Cancel and Cancel: the screen stays.
    boxes->queueAnswer(forms::vbCancel);
    QTest::mouseClick(screen->SSCommands(0), Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<12027>\n<12028>"});
    EXPECT_TRUE(screen->isVisible());

    // Cancel and No: the stored rows go, the record is reset with the default currency.
    gPrevLosses.pending = true;
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(screen->SSCommands(0), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tprevclmw WHERE wip_no = 'WC1'").rows.value(0).value(0).toInt(), 0);
    EXPECT_FALSE(gPrevLosses.pending);
    EXPECT_TRUE(gPrevLosses.insurer.isEmpty());
    EXPECT_EQ(gPrevLosses.lossClaims, 0);
    // The reset takes the default currency and not the stored 'XXX'.
    EXPECT_EQ(gPrevLosses.currencyCd, "CNY");
}

TEST_F(ClaimsExperienceTest, AFailedDeleteKeepsTheRecordAndTheScreen) {
    gstrRefNo = "WC1";
    gstrWipIterNo = "";  // the server refuses a delete without the iteration
    // A full pending record, so that any field cleared before the delete has succeeded would be
    // noticed.
    gPrevLosses = {true, QStringLiteral("Old Mutual"), 2, QStringLiteral("USD"), 250, QStringLiteral("Fire")};
    open("NS");
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(screen->SSCommands(0), Qt::LeftButton);
    // Delivering queued deletions makes the next check meaningful: a screen that had already asked
    // to be deleted would vanish here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_GE(boxes->texts().size(), 2) << boxes->texts().join("|").toStdString();  // the question and the refusal
    EXPECT_TRUE(gPrevLosses.pending);
    EXPECT_EQ(gPrevLosses.insurer, "Old Mutual");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
