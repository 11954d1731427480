// The premium summary on a rated WIP: the figures of both premium tabs with the company share,
// the charges list, the transaction history with its letters and marks, and Next and Previous
// with a Save/Quote/Bind stand-in; the server side's refresh of the work charges and the
// instalment rebuild.
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "premium/Frmpresum_cr.h"
#include "premium/frmPremiumSummary.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/test_procedures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

// Turns test text into the program's Currency type, so expected sums are compared in the type the
// figures use. It serves for the company share as well, such as 0.5.
Currency Amount(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// SetUp seeds work policy W1, iteration 1, and sets the globals that identify it. The screen works
// out its figures while it is constructed, so a test must put its rows and globals in place before
// calling open(); later changes show only after another computation or a new screen.
class PremiumSummaryTest : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        auto rows = testMessages();
        // The tests recognise a message box by its text, so the two numbers they expect need known
        // texts. The file is written first and then read back into the message object.
        rows.push_back({12044, "<12044>"});
        rows.push_back({21440, "<21440>"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyNo.clear();
        // The same renewal number stands in the history rows and in the procedure calls below;
        // another value here would leave the history lookup without a match.
        gstrRenewalCertNo = "000000";
        gstrPolIssOffCd = "001";
        gstrProductCd = "PRP01";
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                        "values ('001', 'W1', '1', 'NS')"));
        // The 15 percent gives the commission the tests expect: 150.00 on a premium of 1,000.00.
        // Option 'Q ' keeps its trailing blank and lays out four instalments.
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                        "prod_comm_pct, installment_opt_cd, inception_dt) values ('001', 'W1', '1', 'CHN001', 15, "
                        "'Q ', '2027-01-01T00:00:00.000')"));
        premium("1000", "NULL");
    }
    void TearDown() override {
        delete screen.data();
        forms::setModalHandler({});
        forms::unregisterScreen("frmMLSaveQuoteBind");
        SvcSession::TearDown();
    }
    // Leaves one policy level row for W1, whatever was there before. The arguments are pasted into
    // the SQL as text, so the word NULL becomes a database null and not a string.
    void premium(const char* amount, const char* endorse) {
        run("delete from twrkgrid where wip_no = 'W1'");
        ASSERT_TRUE(run(QStringLiteral("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "level_cd, row_nm, premium_amt, endorse_premium_amt) values ('W1', '1', 0, 0, 0, "
                                       "0, 'P', 'Policy', %1, %2)")
                            .arg(QLatin1String(amount), QLatin1String(endorse))));
    }
    // The origin tells which screen owns the row: "P" is the default here, and "G" rows are those
    // the server's refresh must leave alone. Passing NULL as the amount stores a charge without
    // one.
    void charge(const char* type, const char* amount, const char* origin = "P") {
        ASSERT_TRUE(run(QStringLiteral("insert into tpolchgw (wip_no, wip_iteration_no, charge_type_cd, charge_amt, "
                                       "charge_desc, origin_cd) values ('W1', '1', '%1', %2, 'Charge %1', '%3')")
                            .arg(QLatin1String(type), QLatin1String(amount), QLatin1String(origin))));
    }
    // Replaces any earlier screen, so one test can open several in turn. The QPointer turns null
    // when the screen is deleted, including when it deletes itself on closing, so the delete here
    // cannot hit the same object twice.
    frmPremiumSummary& open() {
        delete screen.data();
        screen = new frmPremiumSummary;
        return *screen;
    }
    QString box(const char* name, int tab) { return screen->figure(name, tab)->text(); }
    // Reads the data stored with each entry, a label and an amount joined by a semicolon, and not
    // the text the list displays.
    QStringList items(int tab) {
        QStringList out;
        for (int i = 0; i < screen->cmbTaxes(tab)->count(); ++i) out << screen->cmbTaxes(tab)->itemData(i).toString();
        return out;
    }
    // Data rows of the grid count from 1, so MaxRows() is itself the last row to read.
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r <= screen->grdTransHist->MaxRows(); ++r) out << screen->grdTransHist->TextMatrix(r, col);
        return out;
    }
    // The Save/Quote/Bind stand-in answers as its buttons do: "Cancel" keeps the summary.
    void saveQuoteBindAnswers(const QString& action, QStringList* shown) {
        forms::registerScreen("frmMLSaveQuoteBind", [] {
            auto* w = new QWidget;
            w->setObjectName("frmMLSaveQuoteBind");
            forms::markLoaded(w);
            return w;
        });
        forms::setModalHandler([action, shown](QWidget* s) {
            shown->append(s->objectName());
            gstrSaveAction = action;
            // The summary learns the outcome through gfrmNext: its own name there keeps it open,
            // an empty value lets it close.
            if (action == u"Cancel")
                gfrmNext.set("frmPremiumSummary");
            else
                gfrmNext.clear();
            return 0;
        });
    }
    QPointer<frmPremiumSummary> screen;
};

// Second case traced: 1,000 at a share of 0.5 is 500, and the unshared charge of 20 makes 520. On
// the first tab the commission is 15 percent of 500, 75, which leaves 445. On the second tab the
// commission is 15 percent of the full 1,000, 150, which leaves 370.
TEST_F(PremiumSummaryTest, FiguresOfBothTabsWithShareAndCharges) {
    // The suffix of a field is the tab it belongs to, 0 or 1.
    const struct {
        const char* share;
        bool charges;
        const char* prem0, *total0, *comm0, *net0, *prem1, *total1, *comm1, *net1;
        QStringList list0;
    } cases[] = {
        {"1", false, "1,000.00", "1,000.00", "150.00", "850.00", "1,000.00", "1,000.00", "150.00", "850.00",
         {"Total Charges;0.00"}},
        // Charges are never shared; type 02 is listed, not totalled; no amount: 15 blanks. The
        // totalled charges are billed with the premium; the commission is on the premium alone.
        {"0.5", true, "500.00", "520.00", "75.00", "445.00", "500.00", "520.00", "150.00", "370.00",
         {"Total Charges;20.00", "CHARGE 01;20.00", "CHARGE 02;30.00", "CHARGE 05;" + QString(15, u' ')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        // The cases share one database session, so charges of an earlier case would be added to
        // the next one's total.
        run("delete from tpolchgw");
        if (c.charges) {
            charge("01", "20");
            charge("02", "30");
            charge("05", "NULL");
        }
        // The share is read when the screen computes, so it has to be set before open().
        gdblCompanyShare = Amount(c.share);
        open();
        EXPECT_EQ(box("txtPremium", 0), c.prem0);
        EXPECT_EQ(box("txtTotalPremium", 0), c.total0);
        EXPECT_EQ(box("txtBilledAmount", 0), c.total0);
        EXPECT_EQ(box("txtProd1Comm", 0), c.comm0);
        EXPECT_EQ(box("txtPremiumNetOfComm", 0), c.net0);
        EXPECT_EQ(box("txtInstallmentChg", 0), "0");
        EXPECT_EQ(items(0), c.list0);
        EXPECT_EQ(screen->cmbTaxes(0)->currentIndex(), 0);
        EXPECT_EQ(box("txtPremium", 1), c.prem1);
        EXPECT_EQ(box("txtTotalPremium", 1), c.total1);
        EXPECT_EQ(box("txtBilledAmount", 1), c.total1);
        EXPECT_EQ(box("txtProd1Comm", 1), c.comm1);
        EXPECT_EQ(box("txtPremiumNetOfComm", 1), c.net1);
        // Only the total line is compared on the second tab.
        EXPECT_EQ(items(1).first(), c.list0.first());
    }
}

// open() has already computed once. A charge total carried over into the second run would give
// 40.00 instead of 20.00. The test empties the list itself, so what it holds afterwards comes from
// the second run alone.
TEST_F(PremiumSummaryTest, SecondComputationDoesNotDoubleTheCharges) {
    charge("01", "20");
    open();
    screen->cmbTaxes(0)->clear();
    screen->Premium_Summary();
    EXPECT_EQ(items(0), (QStringList{"Total Charges;20.00", "CHARGE 01;20.00"}));
}

// Without a row in twrkgrid the first tab stops before its list and its billed amount are filled,
// which leaves both empty rather than zero. The second tab goes on with a premium of nothing, so 0
// plus the charge of 20 is billed.
TEST_F(PremiumSummaryTest, NoFiguresRowStopsTabZeroOnly) {
    run("delete from twrkgrid");
    charge("01", "20");
    open();
    EXPECT_TRUE(items(0).isEmpty());
    EXPECT_EQ(box("txtBilledAmount", 0), "");
    EXPECT_EQ(items(1).first(), "Total Charges;20.00");
    EXPECT_EQ(box("txtBilledAmount", 1), "20.00");  // the charges are billed still
}

// In an endorsement the first tab takes the endorsement premium, -250, and not the 1,000 beside
// it. The box is locked by making it read-only and stays enabled.
TEST_F(PremiumSummaryTest, ReturnPremiumIsRedAndLocked) {
    gstrAppMode = "ES";
    premium("1000", "-250");
    open();
    QLineEdit* p = screen->figure("txtPremium", 0);
    EXPECT_EQ(p->text(), "-250.00");
    EXPECT_TRUE(p->isEnabled());
    EXPECT_TRUE(p->isReadOnly());
}

// Reached with Next, the screen starts on the second tab and offers Previous; opened from the
// button, it starts on the first tab without Previous. The instalments button depends on the
// transaction alone: on for NS and RS, off for ES and XS.
TEST_F(PremiumSummaryTest, LayoutByOpenerAndTransaction) {
    const struct {
        const char* mode;
        bool fromButton;
        int tab;
        // The first two flags are the visibility of cmdCancel and cmdOK, the third whether the
        // instalments button is enabled, the last whether the expiry box is visible.
        bool previous, next, instalments, endorseExp;
    } cases[] = {
        {"NS", false, 1, true, true, true, false},
        {"NS", true, 0, false, true, true, false},
        {"RS", false, 1, true, true, true, true},
        {"ES", false, 1, true, true, false, true},
        {"XS", false, 1, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.fromButton ? " button" : " next"));
        gstrAppMode = c.mode;
        gbPremSummFromButton = c.fromButton;
        // A Qt widget counts as visible only once its window is shown, so the visibility checks
        // would fail without show().
        open().show();
        EXPECT_EQ(screen->SSTab->currentIndex(), c.tab);
        EXPECT_EQ(screen->cmdCancel->isVisible(), c.previous);
        EXPECT_EQ(screen->cmdOK->isVisible(), c.next);
        EXPECT_EQ(screen->cmdInstalments->isEnabled(), c.instalments);
        EXPECT_EQ(screen->txtEndorExpDt->isVisible(), c.endorseExp);
        EXPECT_FALSE(screen->SSTab->isTabVisible(2));
    }
    // This global is not put back by TearDown, so a later test would otherwise open as if from the
    // button.
    gbPremSummFromButton = false;
}

// The steps of Next in order: it looks for a charge of type 10, rebuilds the instalments, then
// opens Save/Quote/Bind. Answering No to the question about the missing row ends the click before
// anything is rebuilt or shown.
TEST_F(PremiumSummaryTest, NextAsksForTheTaxRowRebuildsAndOpensSaveQuoteBind) {
    QStringList shown;
    saveQuoteBindAnswers("Cancel", &shown);
    open();
    boxes->queueAnswer(forms::vbNo);
    screen->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<12044>"});
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(rows("select install_no from tinstallw").isEmpty());

    // A row of type 10 is enough even without an amount: it is the presence of the row that Next
    // asks about.
    charge("10", "NULL");
    screen->cmdOK->click();
    EXPECT_EQ(shown, QStringList{"frmMLSaveQuoteBind"});
    EXPECT_EQ(gstrInstallOpt, "Q ");
    // One row for each quarter of option 'Q '.
    EXPECT_EQ(rows("select install_no from tinstallw").size(), 4);
    EXPECT_FALSE(screen.isNull());  // Cancel keeps the summary

    saveQuoteBindAnswers("Issue", &shown);
    screen->cmdOK->click();
    // Closing may delete the screen at once or merely unload it, so either state counts as closed.
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
}

// With a premium of zero Next skips the rebuild yet still opens Save/Quote/Bind. With a premium of
// 1,000 and option 'Z' the rebuild is tried and refused, and the click ends there, so the count of
// shown screens stays at one.
TEST_F(PremiumSummaryTest, NoRebuildForAReturnPremiumAndAFailedRebuildStopsNext) {
    QStringList shown;
    saveQuoteBindAnswers("Cancel", &shown);
    charge("10", "NULL");
    premium("0", "NULL");
    open().cmdOK->click();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(rows("select install_no from tinstallw").isEmpty());

    premium("1000", "NULL");
    run("update tpolicyw set installment_opt_cd = 'Z'");
    open().cmdOK->click();
    EXPECT_EQ(shown.size(), 1);  // not shown again
    EXPECT_TRUE(rows("select install_no from tinstallw").isEmpty());
}

// Next lays the instalments out again only while no plan was saved since the last rating: a plan
// the user laid out on the distribution screen is kept.
TEST_F(PremiumSummaryTest, NextKeepsAPlanSavedSinceTheLastRating) {
    QStringList shown;
    saveQuoteBindAnswers("Cancel", &shown);
    charge("10", "NULL");
    open().cmdOK->click();
    ASSERT_EQ(rows("select install_no from tinstallw").size(), 4);
    // Cutting the plan to one row makes it differ from what a rebuild gives: one row afterwards
    // means the plan was kept, four mean it was laid out anew.
    run("delete from tinstallw where install_no <> 1");
    // Stands for a save on the distribution screen; while it is set, Next goes straight on to
    // Save/Quote/Bind.
    gbInstalmentsSaved = true;
    screen->cmdOK->click();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(rows("select install_no from tinstallw").size(), 1);
    gbInstalmentsSaved = false;
    screen->cmdOK->click();
    EXPECT_EQ(rows("select install_no from tinstallw").size(), 4);
}

// The summary does not open the worksheet itself: it leaves the name in gfrmNext and closes.
TEST_F(PremiumSummaryTest, PreviousGoesBackToTheWorksheet) {
    open().cmdCancel->click();
    EXPECT_EQ(gfrmNext.formName(), "frmNewRate");
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
}

// Policy P1 issued in five transactions before the endorsement in work W1.
class PremiumHistoryTest : public PremiumSummaryTest {
protected:
    // Builds on the base SetUp and then turns W1 into an endorsement of P1 with a premium of 100.
    // Issued rows go in under work number H, with the iteration one above the sequence number:
    // sequence 4 is iteration 5. The change and cancellation texts further down are tied to their
    // transactions by that iteration.
    void SetUp() override {
        PremiumSummaryTest::SetUp();
        gstrAppMode = "ES";
        gstrPolicyNo = "P1";
        glEndorNo = 6;
        run("update tpolkeyw set policy_no = 'P1', trans_type_cd = 'ES'");
        premium("1000", "100");
        const struct {
            int seq;
            const char* letter, *premium, *marker;
        } issued[] = {{0, "N", "1234.567", nullptr}, {1, "E", "10", nullptr}, {2, "S", "20", nullptr},
                      {3, "S", "30", "OS"},          {4, "X", "-40", nullptr}, {5, "X", "-50", nullptr},
                      {6, "C", "60", "OS"}};
        for (const auto& t : issued) {
            const QString it = QString::number(t.seq + 1);
            run(QStringLiteral("insert into tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                               "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) values ('H', '%1', "
                               "'001', 'P1', 0, '000000', %2, '%3')")
                    .arg(it)
                    .arg(t.seq)
                    .arg(QLatin1String(t.letter)));
            // Only new business carries its figure in premium_amt. The others hold 1 there and
            // their figure in endorse_premium_amt, so a history that read the wrong column would
            // show 1.00.
            const bool whole = QLatin1String(t.letter) == u"N";
            run(QStringLiteral("insert into tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, "
                               "premium_amt, endorse_premium_amt) values ('H', '%1', 0, 0, 0, 0, 'P', %2, %3)")
                    .arg(it, whole ? QLatin1String(t.premium) : QLatin1String("1"),
                         whole ? QLatin1String("NULL") : QLatin1String(t.premium)));
            // Sequences without a marker get no row in tpolhist, so the history must also cope
            // with a transaction that finds none.
            if (t.marker)
                run(QStringLiteral("insert into tpolhist (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                   "eff_dt_seq_no, osp_marker_cd) values ('001', 'P1', 0, '000000', %1, 'OS')")
                        .arg(t.seq));
        }
        run("insert into tendchg (wip_no, wip_iteration_no, change_seq_no, change_desc) values ('H', '2', 1, 'Limit up')");
        // Iterations 5 and 6 are the two "X" transactions, sequences 4 and 5, so each has a reason
        // of its own.
        run("insert into tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc) values "
            "('H', '5', '01', 'Sold'), ('H', '6', '02', 'Unpaid')");
        run("insert into tendchgw (wip_no, wip_iteration_no, change_seq_no, change_desc) values ('W1', '1', 1, 'Address')");
    }
};

// Eight rows: seven issued ones, then the work in hand. An "S" without a marker reads ENDORSEMENT,
// with one it reads OS, and the marked "C" reads OSP REVERSAL; change and cancellation texts come
// out in capitals. Running total: 1,234.57 + 10 + 20 + 30 - 40 - 50 + 60 + 100 = 1,364.57.
TEST_F(PremiumHistoryTest, LettersMarksReasonsAndRunningTotal) {
    open();
    EXPECT_EQ(column(4), (QStringList{"NEW BUSINESS", "LIMIT UP", "ENDORSEMENT", "OS", "01-SOLD", "02-UNPAID",
                                      "OSP REVERSAL", "ADDRESS"}));
    EXPECT_EQ(column(5), (QStringList{"1,234.57", "10.00", "20.00", "30.00", "-40.00", "-50.00", "60.00", "100.00"}));
    EXPECT_EQ(column(6).first(), "1,234.57");
    EXPECT_EQ(column(6).last(), "1,364.57");
    // The one-time mark on the "S" row, not on the one issued out of sequence.
    EXPECT_EQ(screen->grdTransHist->CellType(3, 3), forms::Grid::CellTypePicture);
    EXPECT_NE(screen->grdTransHist->CellType(4, 3), forms::Grid::CellTypePicture);
    EXPECT_EQ(column(8).last(), "");
}

// Sequence number 2 limits the enquiry to sequences 0 to 2. Column 9 holds the letters; a fourth
// entry would mean that W1 had been added or the limit ignored.
TEST_F(PremiumHistoryTest, EnquirySendsNoWipAndAddsNoWipRow) {
    gstrAppMode = "QS";
    glEndorNo = 2;
    open();
    EXPECT_EQ(column(9), (QStringList{"N", "E", "S"}));
}

TEST_F(PremiumHistoryTest, FailedHistoryLeavesNoDataRow) {
    gstrAppMode = "QS";
    // The refusal holds while this object lives, so it has to be created before open(), which is
    // when the history is read.
    RefusedProcedure refused("CL_CR_get_trans_history", "down");
    open();
    EXPECT_EQ(screen->grdTransHist->MaxRows(), 0);
}

// Charge 01 is 0.1 percent of 1,000, so 1.00, and 05 is its fixed 50. Type 07 is already there
// with origin G, so its stored 4.00 stays and the standard 9 is not used.
TEST_F(PremiumSummaryTest, RefreshOfWorkChargesKeepsOtherScreensRowsAndHonoursExemptions) {
    run("insert into tstdchg (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, charge_type_cd, charge_desc, "
        "charge_pct, charge_amt, exempt_mask_txt) values ('CHN001', '001', ' ', '01', 'Stamp', 0.1, NULL, '03'), "
        "('CHN001', '001', ' ', '05', 'Fee', NULL, 50, NULL), ('CHN001', '001', ' ', '07', 'Levy', NULL, 9, NULL)");
    charge("07", "4", "G");
    const QString refresh = "exec CL_CHN_TPOLCHGW_UPD 'W1', '1', 'NS', '', 0, '000000', 0, '001', ' ', 'CHN001', 'u', '2'";
    ASSERT_TRUE(run(refresh));
    // The second run shows that a repeat replaces the refreshed rows instead of adding them again.
    ASSERT_TRUE(run(refresh));
    EXPECT_EQ(rows("select charge_type_cd, charge_amt from tpolchgw order by charge_type_cd"),
              (QVector<QStringList>{{"01", "1.00"}, {"05", "50.00"}, {"07", "4.00"}}));
    // The exemption code 03 on this row matches the mask of standard charge 01, so the next
    // refresh drops 01. Charge 05 has no mask and stays.
    ASSERT_TRUE(run("insert into tpolchgw (wip_no, wip_iteration_no, charge_type_cd, exempt_cd) values ('W1', '1', '10', '03')"));
    ASSERT_TRUE(run(refresh));
    EXPECT_EQ(rows("select charge_type_cd from tpolchgw order by charge_type_cd"),
              (QVector<QStringList>{{"05"}, {"07"}, {"10"}}));
}

// A refused refresh does not stop the screen: the user gets message 21440, and the charge stored
// before, 4.00, is still there.
TEST_F(PremiumSummaryTest, ChargesTheServerWillNotRefreshAreToldAndShownAsStored) {
    charge("07", "4", "G");
    RefusedProcedure refused("CL_CHN_TPOLCHGW_UPD", "down");
    open();
    EXPECT_TRUE(boxes->texts().contains("<21440>")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(rows("select charge_type_cd, charge_amt from tpolchgw"), (QVector<QStringList>{{"07", "4.00"}}));
}

// The order of the cases matters. An accepted call replaces the plan, so the counts go 12, 2, 3,
// 6; a refused one leaves the last plan, hence 6 again for the unknown option Z and for W9, a WIP
// that was not set up.
TEST_F(PremiumSummaryTest, RebuildRefusesWhatItCannotLayOut) {
    const struct {
        const char* call;
        bool accepted;
        int rows;
    } cases[] = {
        {"exec CL_CHN_REBUILD_INSTALLMENTW 'W1', '1', '001', 'M', '2', 'u'", true, 12},
        {"exec CL_CHN_REBUILD_INSTALLMENTW 'W1', '1', '001', 'S', '2', 'u'", true, 2},
        // Every option the instalment screen lays out.
        {"exec CL_CHN_REBUILD_INSTALLMENTW 'W1', '1', '001', 'T', '2', 'u'", true, 3},
        {"exec CL_CHN_REBUILD_INSTALLMENTW 'W1', '1', '001', '6', '2', 'u'", true, 6},
        {"exec CL_CHN_REBUILD_INSTALLMENTW 'W1', '1', '001', 'Z', '2', 'u'", false, 6},
        {"exec CL_CHN_REBUILD_INSTALLMENTW 'W9', '1', '001', 'A', '2', 'u'", false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(SendCommandAccepted(c.call), c.accepted);
        EXPECT_EQ(rows("select install_no from tinstallw").size(), c.rows);
    }
    // The parts add up to the premium exactly.
    ASSERT_TRUE(SendCommandAccepted("exec CL_CHN_REBUILD_INSTALLMENTW 'W1', '1', '001', 'M', '2', 'u'"));
    Currency sum;
    // Twelve equal parts of 83.33 give only 999.96, so the remaining 0.04 has to be carried by the
    // parts for this sum to hold.
    for (const QStringList& r : rows("select install_amt from tinstallw")) sum += Amount(r[0].toLatin1().constData());
    EXPECT_EQ(sum, Amount("1000"));
}

// The same policy shown in a display currency at twice the policy currency.
class PremiumDisplayCurrencyTest : public PremiumHistoryTest {
protected:
    void SetUp() override {
        PremiumHistoryTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from the function it stands in, so
        // without this check the set-up would go on with half the data.
        if (HasFatalFailure()) return;
        charge("01", "20");
        charge("05", "NULL");
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrPrevDispCurDesc = "Yuan";
        gstrConvProposalDt = "03/15/2027";
        gbConvertDispCur = true;
        gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
        // No codes means no call fails; the rate is 2 from here on.
        answer({});
    }
    // The conversion globals and the prepared answers are not tied to a test, so they are cleared
    // before the base takes the session down.
    void TearDown() override {
        gbConvertDispCur = false;
        gateways::setConversionTestAnswers(std::nullopt);
        gobjCurrencyConv.reset();
        gstrDispCurCd.clear();
        gstrDispCurDesc.clear();
        gstrPrevDispCurDesc.clear();
        gstrConvProposalDt.clear();
        PremiumHistoryTest::TearDown();
    }
    // The codes answer the conversion calls in turn, and calls beyond the list succeed: {145}
    // fails the first call only. The rate is held in scaled units, so 2 is twice kScale.
    static void answer(std::vector<qint32> codes) {
        gateways::setConversionTestAnswers(
            gateways::ConversionTestAnswers{std::move(codes), ExchangeRate::fromUnits(2 * ExchangeRate::kScale)});
    }
    // The number of amounts in each conversion call, in the order the calls were made.
    static QList<int> counts() {
        QList<int> out;
        for (const auto& call : gateways::conversionTestCalls()) out << int(call.amounts.size());
        return out;
    }
};

// The history's sixteen amounts are the premium and running total of its eight rows. Figures are
// rounded in policy currency before they are doubled: 15 percent of 1,364.57 is 204.69, and
// 1,384.57 less that is 1,179.88, shown as 2,359.76.
TEST_F(PremiumDisplayCurrencyTest, FiguresTaxLinesAndHistoryShowConvertedAndNextIsLocked) {
    open();
    // Sixteen boxes, three tax lines on each tab and the two zeros after them; then the history.
    EXPECT_EQ(counts(), (QList<int>{24, 16}));
    EXPECT_EQ(gateways::conversionTestCalls().front().dateMDY, "03/15/2027");
    EXPECT_EQ(box("txtPremium", 0), "200.00");
    EXPECT_EQ(box("txtTotalPremium", 1), "2,769.14");      // 1,364.57 and 20.00 of charges
    EXPECT_EQ(box("txtPremiumNetOfComm", 1), "2,359.76");  // less 15% commission on the premium
    // A charge without an amount stays without one.
    EXPECT_EQ(items(0), (QStringList{"Total Charges;40.00", "CHARGE 01;40.00", "CHARGE 05;" + QString(15, u' ')}));
    EXPECT_EQ(screen->cmbTaxes(1)->currentIndex(), 0);
    EXPECT_EQ(column(5).first(), "2,469.14");  // 1,234.57 at two decimals, then doubled
    EXPECT_EQ(column(6).last(), "2,729.14");
    // While the figures stand in the display currency, Next cannot be used.
    EXPECT_FALSE(screen->cmdOK->isEnabled());
    EXPECT_TRUE(screen->windowTitle().contains("US Dollar"));
}

// The first call carries the figures, the second the history. When the first fails, the boxes keep
// the policy currency, 100.00, and Next stays enabled, while the history still shows doubled
// amounts.
TEST_F(PremiumDisplayCurrencyTest, AFailedFiguresCallLeavesThemAndNextWhileTheHistoryStillConverts) {
    answer({145});
    boxes->clear();
    open();
    EXPECT_EQ(boxes->texts(), QStringList{GetConversionReturnMessage(145)});
    EXPECT_EQ(box("txtPremium", 0), "100.00");
    EXPECT_TRUE(screen->cmdOK->isEnabled());
    EXPECT_EQ(column(5).first(), "2,469.14");
    EXPECT_TRUE(screen->windowTitle().contains("US Dollar"));
}

// The recalculation starts again from the policy currency, so the figures need a new conversion:
// without it the box would read 100.00, and converting the shown value again would give 400.00.
TEST_F(PremiumDisplayCurrencyTest, FiguresWorkedOutAgainAfterTheTaxScreenAreConvertedAgain) {
    open();
    forms::setModalHandler([](QWidget*) { return 0; });  // the tax screen closed at once
    Frmpresum_cr::frmPremiumSummary_cmdFeesCharges_Click_Core(*screen);
    EXPECT_EQ(box("txtPremium", 0), "200.00");
    EXPECT_EQ(items(1).at(1), "CHARGE 01;40.00");
    // The history was not read again, so it is not converted twice.
    EXPECT_EQ(column(5).first(), "2,469.14");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
