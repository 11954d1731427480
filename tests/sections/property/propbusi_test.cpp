// The PD/BI split screen on the real engine: the stored split shown, the amounts of each block, the
// rules of its boxes and the percentage computed back from an amount, the check and the save with
// the combined percentages handed to the property details screen, and the display-currency view.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "sections/property/frmPropBusiDetail.h"
#include "sections/property/frmPropertyDetailPVN.h"
#include "sections/property/propbusi_cr.h"
#include "sections/property/property_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QFocusEvent>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace propbusi_cr;

// The tests drive the split of a section into a PD and a BI block, from the stored row through the
// boxes to the saved row. SetUp puts one location and one section row in the worksheet and names
// that section in gGridRow; creating the screen then loads its split, so figures must be seeded
// before open. Setting a text runs the rules for a change, leave runs those for losing focus, and
// OK checks, saves, passes combined percentages to the property details screen and marks the
// worksheet row. Outcomes are read from boxes, validLines, rowMarked and the table tpprptyw.
class PropBusiTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        registerPropertyScreens();
        auto texts = testMessages();
        // These numbers get texts such as <580>, so the tests compare message numbers and not
        // wording.
        for (qint32 n : {390, 580, 581, 582, 583, 1580, 1790, 1791, 1752, 1808})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000059";
        gstrWipIterNo = "1";
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrPolicyIssOffCd = "001";
        gstrSrcSysID = "CN";
        gstrEnsureUserID = "tester";
        gstrCurLocNo = "1";
        // The expected texts, such as 3,000,000.00, are written with these separators, so they are
        // fixed here and cleared again in TearDown.
        gstrDecimalSep = ".";
        gstrThousandSep = ",";
        // The worksheet's section row without its spread.
        savedHooks = GridHooks();
        // The hooks saved above come back in TearDown. With empty ones the rows are stored without
        // calling a display.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        qint16 n = 0;
        GridRow location;
        location.Level = "L";
        location.LocNo = 1;
        ASSERT_EQ(GridStoreNewRow(location, 0, n), 0);
        GridRow row;
        row.Level = "S";
        row.LocNo = 1;
        row.SectCd = 1;
        row.SectNo = 3;
        // n still holds the location's row number here; the next call overwrites it with the
        // section's own.
        row.Parent = n;
        ASSERT_EQ(GridStoreNewRow(row, 0, n), 0);
        // gGridRow is a copy. Marks are looked for in gaGridRows, at the position this copy
        // carries in Row.
        gGridRow = gaGridRows[size_t(n)];
        // Keeps the lines of a validation list and answers 0; any other modal screen passes
        // without a note.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) validLines << valid->lstValid->item(i)->text();
            return 0;
        });
        boxes->clear();
    }
    void TearDown() override {
        // The handler captures this fixture, so it must not outlive it.
        forms::setModalHandler({});
        // A test's own pointers are gone by now, so these are the screens that nobody deleted.
        for (QWidget* w : forms::loadedScreens()) delete w;
        GridClear();
        DropGridKeys();
        GridHooks() = savedHooks;
        gbConvertDispCur = false;
        // The conversion object sits in a global pointer, so it is dropped before another test can
        // meet its rates.
        gobjCurrencyConv.reset();
        gstrDecimalSep.clear();
        gstrThousandSep.clear();
        SessionTest::TearDown();
    }

    // Section 3 split: PD TSI 6,000,000 (MAS 50, PML 20, MFL 0), BI TSI 2,000,000 (MAS 0, PML 10,
    // MFL 30), PD stop loss 100,000.
    void seedSplit() {
        server->sql(
            "INSERT INTO tpprptyw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, pd_tsi_amt, "
            "pd_stop_loss_amt, pd_mas_pct, pd_pml_pct, pd_mfl_pct, bi_tsi_amt, bi_stop_loss_amt, bi_mas_pct, "
            "bi_pml_pct, bi_mfl_pct) VALUES ('W900000059', '1', 1, 3, 0, 0, 6000000, 100000, 50, 20, 0, "
            "2000000, 0, 0, 10, 30)");
    }
    // The caller owns the screen, and the pointer is null if another kind came back. A test whose
    // click closes the screen releases it into a QPointer, since the screen may then delete
    // itself.
    std::unique_ptr<frmPropBusiDetail> open() {
        return std::unique_ptr<frmPropBusiDetail>(
            qobject_cast<frmPropBusiDetail*>(forms::createScreen("frmPropBusiDetail")));
    }
    // Looks for the pointer in the list without touching the screen behind it.
    static bool isOpen(QWidget* s) { return forms::loadedScreens().contains(s); }
    // Leaving a box as the user does: its LostFocus rule runs.
    static void leave(QWidget* box) {
        // The event is delivered directly and handled before sendEvent returns. The screen is
        // never shown by open, so the box need not have had the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    static QStringList texts(const std::vector<QLineEdit*>& shown) {
        QStringList out;
        for (const QLineEdit* b : shown) out << b->text();
        return out;
    }
    // The order is MAS, PML, MFL for PD and then for BI; expected lists are matched by position.
    static std::vector<QLineEdit*> amounts(frmPropBusiDetail& s) {
        return {s.txtPropDamageMASAmt,   s.txtPropDamagePMLAmt,   s.txtPropDamageMFLAmt,
                s.txtBusInterruptMASAmt, s.txtBusInterruptPmlAmt, s.txtBusInterruptMFLAmt};
    }
    // Ten boxes, five to a block: TSI, stop loss, MAS, PML, MFL. Expected lists follow this order.
    static std::vector<QLineEdit*> entries(frmPropBusiDetail& s) {
        return {s.txtPropDamageTSI,   s.txtPropDamageStoploss, s.txtPropDamageMAS,        s.txtPropDamagePML,
                s.txtPropDamageMFL,   s.txtBusInterruptTSI,    s.txtBusInterruptStopLoss, s.txtBusInterruptMAS,
                s.txtBusInterruptPML, s.txtBusInterruptMFL};
    }
    // True when both marks are set on the stored row, so a row with just one of them counts as
    // unmarked.
    bool rowMarked() const {
        const GridRow& row = gaGridRows[size_t(gGridRow.Row)];
        return row.Changed && row.RiskChanged;
    }

    // Lines of the validation lists shown so far, in the order listed.
    QStringList validLines;
    GridDisplayHooks savedHooks;
};

TEST_F(PropBusiTest, TheStoredSplitIsShownWithItsAmountsAndOnlyWhatIsAboveZero) {
    {
        // This screen goes at the end of the block, before the split is stored and a second screen
        // reads it.
        auto s = open();
        ASSERT_TRUE(s);
        EXPECT_EQ(texts(entries(*s)), QStringList(10, QString()));  // no split yet
        EXPECT_EQ(texts(amounts(*s)), QStringList(6, "0.00"));
        EXPECT_TRUE(forms::Mandatory(s->txtPropDamageTSI));
        EXPECT_TRUE(forms::Mandatory(s->txtBusInterruptTSI));
    }
    // The row must be stored before the next open, which reads it on creation.
    seedSplit();
    auto s = open();
    // A MAS of 0 and a stop loss of 0 are blanks; an MFL of 0 is the value read.
    EXPECT_EQ(texts(entries(*s)), (QStringList{"6000000.00", "100000.00", "50.00", "20.00", "0.00", "2000000.00", "",
                                               "", "10.00", "30.00"}));
    // Of the PD TSI of 6,000,000, 50 percent is 3,000,000 and 20 percent 1,200,000; of the BI TSI
    // of 2,000,000, 10 percent is 200,000 and 30 percent 600,000. A blank or zero percentage gives
    // 0.00.
    EXPECT_EQ(texts(amounts(*s)),
              (QStringList{"3,000,000.00", "1,200,000.00", "0.00", "0.00", "200,000.00", "600,000.00"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // A percentage typed recomputes the amounts once it is left.
    s->txtBusInterruptMAS->setText("12.5");
    // 12.5 percent of 2,000,000 is 250,000.
    leave(s->txtBusInterruptMAS);
    EXPECT_EQ(s->txtBusInterruptMASAmt->text(), "250,000.00");
}

TEST_F(PropBusiTest, LimitsOfTheBoxesAreInclusiveAndWhatIsOverThemIsEmptied) {
    auto s = open();
    // left says whether the focus rule is needed. Being over the limit for a percentage or a TSI
    // is caught while the text changes; a stop loss over its limit, a zero or negative amount, and
    // the two added decimals wait until the box is left.
    const struct {
        QLineEdit* box;
        const char* typed;
        bool left;
        const char* kept;
        QStringList shown;
    } cases[] = {
        {s->txtPropDamageMAS, "200", false, "200", {}},
        {s->txtPropDamageMAS, "200.01", false, "", {"<580>"}},
        {s->txtBusInterruptPML, "250", false, "", {"<581>"}},
        {s->txtBusInterruptMFL, "300", false, "", {"<581>"}},
        {s->txtPropDamageTSI, "1000000000", true, "1000000000.00", {}},
        {s->txtPropDamageTSI, "1000000000.01", false, "", {"<583>"}},
        {s->txtBusInterruptTSI, "0", true, "", {}},
        {s->txtBusInterruptTSI, "-5", true, "", {}},
        {s->txtPropDamageStoploss, "1000000000", true, "1000000000.00", {}},
        {s->txtPropDamageStoploss, "1000000000.01", true, "", {"<582>"}},
        {s->txtBusInterruptStopLoss, "0", true, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
        // setText with the text a box already holds signals no change, so the box is emptied
        // first. The messages are cleared after that, so none from the emptying is counted.
        c.box->clear();
        boxes->clear();
        c.box->setText(QString::fromLatin1(c.typed));
        if (c.left) leave(c.box);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(boxes->texts(), c.shown);
    }
    // A TSI changed clears its MAS and PML amounts before they are computed again.
    s->txtPropDamageMAS->setText("10");
    // The change alone is enough for the amount: 10 percent of 3,000,000, with no box left.
    s->txtPropDamageTSI->setText("3000000");
    EXPECT_EQ(s->txtPropDamageMASAmt->text(), "300,000.00");
    // Grouping in a text is read whole, not to its first separator.
    EXPECT_EQ(CleanedValue("1,500,000"), Currency::fromWhole(1500000));
    // PlainValue stops at the first comma and yields 1, so it does not suit a grouped text. Text
    // without a number gives zero in CleanedValue.
    EXPECT_EQ(PlainValue("1,500,000"), Currency::fromWhole(1));
    EXPECT_EQ(CleanedValue("abc"), Currency());
}

TEST_F(PropBusiTest, APercentageIsComputedBackFromATypedAmount) {
    auto s = open();
    // The base for the percentages below; the PD block is left without a TSI for the last part of
    // the test.
    s->txtBusInterruptTSI->setText("2000000");
    // 500,000 of 2,000,000 is 25 percent, and 1,000,000.50 rounds to 50.00. 5,000,000 would be 250
    // percent, over the limit of 200, so the percentage is blanked while the amount stays.
    // 4,000,200 is 200.01 percent and fails; 4,000,000 is exactly 200 and passes.
    const struct {
        QLineEdit* amount;
        QLineEdit* percent;
        const char* typed;
        const char* percentShown;
        const char* amountShown;
        QStringList shown;
    } cases[] = {
        {s->txtBusInterruptMASAmt, s->txtBusInterruptMAS, "500000", "25.00", "500,000.00", {}},
        {s->txtBusInterruptPmlAmt, s->txtBusInterruptPML, "1,000,000.5", "50.00", "1,000,000.50", {}},
        {s->txtBusInterruptMASAmt, s->txtBusInterruptMAS, "5000000", "", "5,000,000.00", {"<580>"}},
        {s->txtBusInterruptMASAmt, s->txtBusInterruptMAS, "30000000", "", "30,000,000.00", {"<580>"}},
        {s->txtBusInterruptMFLAmt, s->txtBusInterruptMFL, "4000200", "", "4,000,200.00", {"<1580>"}},
        {s->txtBusInterruptMFLAmt, s->txtBusInterruptMFL, "4000000", "200.00", "4,000,000.00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount->objectName().toStdString() + " " + c.typed);
        boxes->clear();
        c.amount->setText(QString::fromLatin1(c.typed));
        leave(c.amount);
        EXPECT_EQ(c.percent->text(), QString::fromLatin1(c.percentShown));
        EXPECT_EQ(c.amount->text(), QString::fromLatin1(c.amountShown));
        EXPECT_EQ(boxes->texts(), c.shown);
    }
    // Without a TSI nothing is computed: the block's message, the percentage as it was.
    s->txtPropDamageMAS->setText("10");
    // Clears whatever typing the percentage may have shown, so the one message checked comes from
    // leaving the amount.
    boxes->clear();
    s->txtPropDamageMASAmt->setText("500000");
    leave(s->txtPropDamageMASAmt);
    EXPECT_EQ(boxes->texts(), QStringList{"<1790>"});
    EXPECT_EQ(s->txtPropDamageMAS->text(), "10");
}

TEST_F(PropBusiTest, TheKeyLossEstimateCodeIsTheBandOfTheCombinedPml) {
    auto s = open();
    // A band includes its upper end: a sum of 250,000.00 is 01 and 250,000.50 is 02; 1,000,000.00
    // is 02 and one cent more is 03. Above 100,000,000 the code is 09. A blank box counts as zero,
    // and a negative sum fits no band and gives two blanks.
    const struct {
        const char* pd;
        const char* bi;
        const char* code;
    } cases[] = {
        {"", "", "01"},
        {"150,000.00", "100,000.00", "01"},
        {"150,000.00", "100,000.50", "02"},  // between two bands: the next one
        {"150,000.00", "100,001.00", "02"},
        {"1,000,000.00", "", "02"},
        {"1,000,000.01", "", "03"},
        {"5,000,000.00", "", "04"},
        {"40,000,000.00", "", "07"},
        {"100,000,000.00", "", "08"},
        {"100,000,000.00", "1.00", "09"},
        {"-10.00", "", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pd) + " + " + c.bi);
        // The code is taken from the two PML amounts, so they are set directly, with no TSI or
        // percentage behind them.
        s->txtPropDamagePMLAmt->setText(QString::fromLatin1(c.pd));
        s->txtBusInterruptPmlAmt->setText(QString::fromLatin1(c.bi));
        EXPECT_EQ(s->GetKeyLossEstimateCode(), QString::fromLatin1(c.code));
    }
}

TEST_F(PropBusiTest, OkWithoutBothTsisListsTheBiLineFirstAndWritesNothing) {
    auto s = open();
    // A percentage alone does not satisfy the check; both blocks still lack their TSI.
    s->txtPropDamageMAS->setText("10");
    s->cmdOK->click();
    EXPECT_EQ(validLines, (QStringList{"BI <390>", "PD <390>"}));
    EXPECT_TRUE(isOpen(s.get()));
    EXPECT_FALSE(rowMarked());
    // No split was seeded, so a row in the table could only have come from this OK.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpprptyw").rows[0][0].toInt(), 0);
}

TEST_F(PropBusiTest, OkSavesBothBlocksHandsBackTheCombinedPercentagesAndMarksTheRow) {
    // The details screen has to be loaded before OK is pressed, since that is where the combined
    // percentages go.
    std::unique_ptr<frmPropertyDetailPVN> details(
        qobject_cast<frmPropertyDetailPVN*>(forms::createScreen("frmPropertyDetailPVN")));
    ASSERT_TRUE(details);
    // The sum of both TSIs. The PML amount checked below is 17.5 percent of it.
    details->txtTSIVal->setValue(Currency::fromWhole(8000000));
    // Taken again from the store, so the split opens on the section row whatever creating the
    // details screen left in gGridRow.
    gGridRow = gaGridRows[size_t(gGridRow.Row)];
    // Closing may delete the screen, and the QPointer then turns null. A unique_ptr would delete
    // it a second time.
    QPointer<frmPropBusiDetail> s = open().release();
    s->txtPropDamageTSI->setText("6000000");
    s->txtPropDamageMAS->setText("50");
    s->txtPropDamagePML->setText("20");
    s->txtPropDamageMFL->setText("30");
    s->txtBusInterruptTSI->setText("2000000");
    s->txtBusInterruptMAS->setText("25");
    s->txtBusInterruptPML->setText("10");
    // Typing a percentage does not refresh its amount and no box is left here, so the amounts are
    // brought up to date for the key loss code that OK saves.
    s->CalcAmounts();
    boxes->clear();
    s->cmdOK->click();
    EXPECT_TRUE(s.isNull() || !isOpen(s)) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(rowMarked());
    // The percentages are weighted by TSI. PML: 1,200,000 + 200,000 is 17.5 percent of 8,000,000.
    // MFL: the blank BI value counts as zero, so 1,800,000 gives 22.5. MAS: 3,000,000 + 500,000
    // gives 43.75.
    EXPECT_EQ(details->txtPML->text(), "17.50");
    EXPECT_EQ(details->txtMFL->text(), "22.50");
    EXPECT_EQ(details->txtMAS->text(), "43.75");
    EXPECT_EQ(details->txtPMLAmtVal->text(), "1400000.00");  // its amounts follow
    const auto row = server->sql(
        "SELECT pd_tsi_amt, bi_pml_pct, key_loss_est_cd, loc_no FROM tpprptyw "
        "WHERE wip_no = 'W900000059' AND sect_no = 3");
    // Asserted because the lines below index the first row.
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toDouble(), 6000000);
    EXPECT_EQ(row.rows[0][1].toDouble(), 10);
    EXPECT_EQ(row.rows[0][2].toString(), "03");  // 1,200,000 + 200,000 = 1,400,000
    EXPECT_EQ(row.rows[0][3].toInt(), 1);
}

TEST_F(PropBusiTest, ARefusedSaveKeepsTheScreenAndItsEntriesAndMarksNothing) {
    auto s = open();
    // Both TSIs are given so that OK gets past its own check and the refusal comes from the save.
    s->txtPropDamageTSI->setText("6000000");
    s->txtBusInterruptTSI->setText("2000000");
    gstrRefNo.clear();  // the server refuses a split without its WIP
    s->cmdOK->click();
    EXPECT_TRUE(isOpen(s.get()));
    // The text is still as typed, without decimals, because the box was never left and nothing was
    // loaded again.
    EXPECT_EQ(s->txtPropDamageTSI->text(), "6000000");
    EXPECT_FALSE(rowMarked());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpprptyw").rows[0][0].toInt(), 0);
}

TEST_F(PropBusiTest, CancelAsksExceptInEnquiryCancellationAndThePsMode) {
    // OS is view-only as well, yet it asks; the modes that close without a question are QS, XS and
    // PS.
    const struct {
        const char* mode;
        bool asked;
    } cases[] = {{"NS", true}, {"QS", false}, {"XS", false}, {"PS", false}, {"OS", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        QPointer<frmPropBusiDetail> s = open().release();
        boxes->clear();
        // The answer has to be queued before the click, since the box is answered while the click
        // runs.
        if (c.asked) boxes->queueAnswer(forms::vbNo);
        s->cmdCancel->click();
        EXPECT_EQ(boxes->texts(), c.asked ? QStringList{"<1752>"} : QStringList{});
        if (c.asked) {
            // After No the screen must still be there, because the next click uses it.
            ASSERT_TRUE(isOpen(s));
            boxes->queueAnswer(forms::vbYes);
            // In a view-only mode OK is Cancel.
            (QString(c.mode) == "OS" ? s->cmdOK : s->cmdCancel)->click();
        }
        EXPECT_TRUE(s.isNull() || !isOpen(s));
        // Covers a screen that closed without being deleted; if it is already gone the pointer is
        // null and the delete does nothing.
        delete s.data();
    }
}

TEST_F(PropBusiTest, AnEnquiryShowsTheIssuedSplitLockedAndOkOnlyCloses) {
    // Only the issued table gets a row, so the 7,000,000 shown cannot come from the WIP. The row
    // is stored under endorsement 0 and is found with glEndorNo at 1.
    server->sql("INSERT INTO tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, pd_tsi_amt, bi_tsi_amt, pd_mas_pct) "
                "VALUES ('W900000059', '1', '001', 'P59', 0, '000000', 0, 3, 0, 0, 7000000, 1000000, 40)");
    gstrAppMode = "QS";
    gstrPolicyNo = "P59";
    glCertNo = 0;
    gstrRenewalCertNo = "000000";
    glEndorNo = 1;
    QPointer<frmPropBusiDetail> s = open().release();
    EXPECT_EQ(s->txtPropDamageTSI->text(), "7000000.00");
    // 40 percent of the issued 7,000,000.
    EXPECT_EQ(s->txtPropDamageMASAmt->text(), "2,800,000.00");
    // Either way of keeping the user out of the box is accepted.
    EXPECT_TRUE(forms::Locked(s->txtPropDamageTSI) || !s->txtPropDamageTSI->isEnabled());
    // In this mode OK closes without a question, and the count below shows that no WIP row was
    // written.
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(s.isNull() || !isOpen(s));
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpprptyw").rows[0][0].toInt(), 0);
    delete s.data();
}

// Adds rates, a stored split and the display-currency switches to the base fixture. They are in
// place before a test opens the screen, because the conversion happens while it loads.
class PropBusiCurrencyTest : public PropBusiTest {
protected:
    void SetUp() override {
        PropBusiTest::SetUp();
        if (HasFatalFailure()) return;
        // The two USD rates show which date was used: the proposal date falls under 7.25, the
        // inception date, one day before that rate starts, under 7.1.
        server->sql(
            "INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
            "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2020-01-01T00:00:00.000', 7.1), "
            "('USD', '2026-01-01T00:00:00.000', 7.25)");
        seedSplit();
        gbConvertDispCur = true;
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrPrevDispCurDesc = "Yuan";
        gstrConvProposalDt = "06/30/2026";
        gstrConvInceptDt = "12/31/2025";
    }
};

TEST_F(PropBusiCurrencyTest, TheAmountsAreShownConvertedAndLockedWithOk) {
    auto s = open();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(s->windowTitle().endsWith("US Dollar)")) << s->windowTitle().toStdString();
    // 6,000,000 / 7.25; the blank BI stop loss stays blank.
    EXPECT_EQ(s->txtPropDamageTSI->text(), "827586.21");
    EXPECT_EQ(s->txtBusInterruptStopLoss->text(), "");
    // The computed amounts are converted too: 10 percent of 2,000,000 is 200,000, and divided by
    // 7.25 that is 27,586.21.
    EXPECT_EQ(s->txtBusInterruptPmlAmt->text(), "27586.21");
    // mcurAmounts keeps the yuan figures, so the value before conversion is still there while the
    // box shows dollars.
    EXPECT_EQ(s->mcurAmounts[0], Currency::fromWhole(6000000));
    EXPECT_EQ(s->mcurAmounts[6], Currency());
    // The boxes are of different classes, and the casts give the list the one pointer type it
    // needs.
    for (QLineEdit* box : {static_cast<QLineEdit*>(s->txtPropDamageTSI), s->txtPropDamageMASAmt,
                           static_cast<QLineEdit*>(s->txtBusInterruptStopLoss), s->txtBusInterruptMFLAmt})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    // A percentage is the same in either currency, so these boxes remain enabled.
    EXPECT_TRUE(s->txtPropDamageMAS->isEnabled());
    EXPECT_TRUE(s->txtBusInterruptMFL->isEnabled());
}

TEST_F(PropBusiCurrencyTest, TheInceptionDateIsTheRateDateWhenTheProposalDateIsNone) {
    // A date of blanks counts as none. The inception date then decides, and on that day the dollar
    // still stands at 7.1.
    gstrConvProposalDt = "  ";
    auto s = open();
    EXPECT_EQ(s->txtPropDamageTSI->text(), "845070.42");  // 6,000,000 / 7.1
}

TEST_F(PropBusiCurrencyTest, AFailedConversionSaysWhyAndLeavesThePolicyCurrencyUsable) {
    // No rate is stored for this code, so the conversion fails while the screen opens.
    gstrDispCurCd = "XYZ";
    auto s = open();
    ASSERT_EQ(boxes->boxes().size(), 1);
    // The expected text comes from the same function for the same return code, so the test does
    // not repeat the wording.
    EXPECT_EQ(boxes->texts()[0], GetConversionReturnMessage(gateways::CurrencyConversion::kUnknownTargetCurrency));
    // The amounts fall back to the policy currency unconverted, and the boxes and OK stay enabled.
    EXPECT_EQ(s->txtPropDamageTSI->text(), "6000000.00");
    EXPECT_TRUE(s->txtPropDamageTSI->isEnabled());
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
