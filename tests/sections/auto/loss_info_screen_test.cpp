// The loss information screen opened over a loaded general information and the policy key of
// issued policy PL1: the line of business's layout, the rate its procedures receive (and the box
// when none is found), the claim list, a claim picked with its details and features, and its
// payments; and the lines it builds from the server's rows.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/auto/FrmLossInfo.h"
#include "sections/auto/LOSSINFO_cr.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LOSSINFO_cr;

// Checks the fixed columns of a claim's list item. The date is followed by 20 blanks and then the
// status word, the text starts at column 50 and the claim number at column 100, where the screen
// can read it back from the picked item.
TEST(LossInfoLines, ClaimItemsPutTheNumberAfterCharacter100AndTheTextAt51) {
    const QString tenChars = QStringLiteral("05/10/2026");
    const QString item = ClaimListItem(tenChars, "O", "X", 1, "CL1");
    EXPECT_EQ(item.left(30), tenChars + QString(20, u' '));
    EXPECT_EQ(item.mid(30, 4), "OPEN");
    EXPECT_EQ(item.mid(34, 16).trimmed(), "");
    EXPECT_EQ(item.mid(50, 1), "X");
    EXPECT_EQ(item.mid(51, 49).trimmed(), "");
    EXPECT_EQ(item.mid(100), "CL1");
    const struct {
        const char *date, *status;
        qint16 line;
        int statusAt;
        const char* word;
    } cases[] = {
        {"5/1/2026", "c", 1, 28, "CLOSED"},  // the status moves with the date
        {"2026-05-10 10:30", " C", 2, 36, "CLOSED"},
        {"05/10/2026", "S", 0, 30, "SUSPENDED"},
        {"05/10/2026", "R", 1, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const QString i = ClaimListItem(QString::fromLatin1(c.date), QString::fromLatin1(c.status), "X", c.line, "CL9");
        EXPECT_EQ(i.mid(c.statusAt, int(strlen(c.word))), QLatin1String(c.word));
        // 100 columns and the three characters of CL9. The longer date must not push the number
        // along.
        EXPECT_EQ(i.size(), 103);
        // The text, a licence number on the screen, is written for line of business 1 only.
        EXPECT_EQ(i.contains(u'X'), c.line == 1);
    }
    // A text past 100 characters still keeps the number, one blank after it.
    EXPECT_TRUE(ClaimListItem(tenChars, "O", QString(80, u'y'), 1, "CL7").endsWith("y CL7"));
}

TEST(LossInfoLines, FeatureLinesByLineOfBusiness) {
    // After the number, coverage and claimant come three counts, three reserves and three paid
    // amounts. The counts 1, 0 and 2 give MEDICAL with r1 and p1 and EXPENSE with r3 and p3; the
    // middle benefit, with r2 and p2, is skipped.
    const QStringList health{"1", "Hospital", "Li", "1", "0", "2", "r1", "r2", "r3", "p1", "p2", "p3"};
    EXPECT_EQ(FeatureLines(health, 2), (QStringList{"1\tHospital\tLi\tMEDICAL\t1\tr1\tp1",
                                                   "1\tHospital\tLi\tEXPENSE\t2\tr3\tp3"}));
    // Zero, empty and a letter all count as nothing, so the row gives no line at all.
    const QStringList none{"2", "Dental", "Li", "0", "", "x", "", "", "", "", "", ""};
    EXPECT_TRUE(FeatureLines(none, 2).isEmpty());
    // The blanks around the feature number are trimmed before the line is built.
    EXPECT_EQ(FeatureLines({" 1 ", "Own Damage", "Y", "N"}, 1), QStringList{"1\tOwn Damage\tY\tN"});
    EXPECT_TRUE(FeatureLines({"1", "Own Damage", "Y", "N"}, 0).isEmpty());
}

// A line is the number, 4 blanks, up to 12 characters of the date, 3 blanks and the trimmed
// amount. "Jun  1 2026 " uses all 12 with its own blank, so 4 blanks show before 240.00, while
// "Jun 20 2026" has 11 and is not padded, which leaves 3 before 81.00.
TEST(LossInfoLines, PaymentLinesAreNumberedWithTheDatesFirst12Characters) {
    EXPECT_EQ(PaymentLine(1, "Jun  1 2026 12:00:00:000AM", "240.00"), "1    Jun  1 2026    240.00");
    EXPECT_EQ(PaymentLine(12, "Jun 20 2026", " 81.00"), "12    Jun 20 2026   81.00");
    EXPECT_EQ(PaymentLine(3, "2026-07-01 00:00:00", "5"), "3    2026-07-01 0   5");
}

class LossInfoScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A failure or a skip in the base SetUp ends only that function, so both are asked for
        // before the session is used.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        // The message for a missing rate is added to the usual ones and the file is read again, so
        // the box shows <23250> and can be told from the others.
        texts.push_back({23250, QStringLiteral("<23250>")});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "QS";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "PL1";
        gstrRenewalCertNo = "000000";
        gstrProductCd = "TMOT";
        // One product for each layout: motor, accident, and a line that is neither.
        server->sql("INSERT INTO tproduct (ref_group_cd, product_cd, line_of_business_cd) VALUES ('CHN001', 'TMOT', "
                    "'MOTOR'), ('CHN001', 'TACC', 'ACCIDENT'), ('CHN001', 'TOTH', 'PROPERTY')");
        server->sql("INSERT INTO tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "product_cd, currency_cd, inception_dt) VALUES ('001', 'PL1', 0, '000000', 0, 'TMOT', 'CNY', "
                    "'2026-03-01T00:00:00.000')");
        // The policy's currency needs a rate on its inception date; an early effective date with
        // rate 1 covers it and leaves the amounts as they are.
        server->sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES ('CNY', '2000-01-01T00:00:00.000', 1)");
        // One row for each feature, with paid before reserve. CL1 has paid 100 + 20 + 0 = 120 and
        // reserve 50 + 0 + 10 = 60, a loss of 180; CL2 adds 30, which makes 210 for the policy.
        const char* const claims[] = {
            "'CL1', 1, '2026-05-10T00:00:00.000', 'O', 100, 50, 'Own Damage', 'Y', 'N', 'M', '1', 'Zhang', 'Wei'",
            "'CL1', 2, '2026-05-10T00:00:00.000', 'O', 20, 0, 'Third Party', 'Y', 'Y', 'E', '1', 'Zhang', 'Wei'",
            "'CL1', 3, '2026-05-10T00:00:00.000', 'O', 0, 10, 'Towing', 'N', 'N', 'I', '1', 'Zhang', 'Wei'",
            "'CL2', 1, '2026-04-01T00:00:00.000', 'C', 30, 0, 'Glass', 'N', 'N', NULL, '4', 'Liu', 'Yang'",
        };
        for (const char* c : claims)
            server->sql(QStringLiteral("INSERT INTO tclaim (policy_iss_off_cd, policy_no, certificate_no, "
                                       "renewal_cert_no, claim_year_no, claimant_nm, license_no, claim_no, feature_no, "
                                       "occurred_dt, claim_status_cd, paid_amt, reserve_amt, coverage_desc_txt, "
                                       "third_party_fg, tp_insured_fg, benefit_cd, fault_cd, driver_first_nm, "
                                       "driver_last_nm) VALUES ('001', 'PL1', 0, '000000', 2026, 'Li', 'HU-1', %1)")
                            .arg(QLatin1String(c)));
        // The two payments, 60 and 40, add up to the 100 paid on the first feature of CL1. CL2 has
        // none.
        server->sql("INSERT INTO tclmpay (claim_no, feature_no, payment_no, payment_dt, payment_amt) VALUES "
                    "('CL1', 1, 1, '2026-06-01T00:00:00.000', 60), ('CL1', 1, 2, '2026-07-01T00:00:00.000', 40)");
        // The general information of the policy, as its screen leaves it loaded.
        ginfo = new QWidget;
        // Screens are found by object name here, so this name must be the one given to
        // gfrmGInfo.set below, and the children carry the names of the fields they replace. The
        // widget must be marked loaded to pass for an open screen.
        ginfo->setObjectName("frmGInfoTest");
        auto* policy = new QLineEdit("PL1", ginfo);
        policy->setObjectName("txtPolicy");
        // The blanks around the name are there on purpose: the loss screen has to show it trimmed.
        // The product entry likewise holds its code after a tab, which must not show.
        auto* insured = new QLineEdit(" Great Wall Logistics ", ginfo);
        insured->setObjectName("txtInsuredName");
        auto* products = new QComboBox(ginfo);
        products->setObjectName("cmbProdList");
        products->addItem("Motor Fleet\tTMOT");
        forms::markLoaded(ginfo);
        gfrmGInfo.set("frmGInfoTest");
    }
    void TearDown() override {
        // The pointers are QPointers, so a screen that has already deleted itself is null here and
        // the delete does nothing.
        delete screen.data();
        delete ginfo.data();
        // Runs the deletions still queued by closed screens, so that none of them happens after
        // the session has been taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }
    // Opens a fresh screen and returns the server calls made while it loads. The earlier screen
    // and its boxes go first, so a test may open twice and see only the second.
    QStringList open() {
        delete screen.data();
        boxes->clear();
        return TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] {
            screen = new FrmLossInfo;
            screen->show();
            // Made the active window so that setting the focus works when a claim is picked by
            // key.
            QApplication::setActiveWindow(screen);
        });
    }
    // The user picks a claim from the list with the keyboard.
    QStringList pickNext() {
        // From no choice, one Down picks the first claim and the next Down the second. The return
        // value holds the server calls that the pick caused.
        return TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] {
            screen->CboClaims->setFocus();
            QTest::keyClick(screen->CboClaims, Qt::Key_Down);
        });
    }
    // The grid as one text for each row, cells joined by bars. It starts at row 1 because row 0
    // holds the headings.
    QStringList gridLines() const {
        QStringList out;
        for (int r = 1; r < screen->grdcoverage->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < screen->grdcoverage->Cols(); ++c) cells << screen->grdcoverage->TextMatrix(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

    QPointer<QWidget> ginfo;
    QPointer<FrmLossInfo> screen;
};

TEST_F(LossInfoScreenTest, AutomobileClaimPickedWithItsDetailsFeaturesAndPayments) {
    const QStringList load = open();
    // The renewal "000000" goes as "1" to the currency codes alone.
    EXPECT_EQ(load.filter("cl_cr_get_currency_codes").value(0).section(u',', 3).trimmed(), "'1'");
    EXPECT_TRUE(load.filter("cl_cr_lossinfo_policy_prs").value(0).contains("'000000',1,1"))
        << load.filter("cl_cr_lossinfo_policy_prs").value(0).toStdString();
    // No box, since the policy's currency has its rate.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(screen->FraAandH->isVisibleTo(screen));
    EXPECT_TRUE(screen->FraVehicle->isVisibleTo(screen));
    EXPECT_FALSE(screen->LstPayment->isVisibleTo(screen));
    EXPECT_EQ(screen->LblPolicyNo->text(), "PL1");
    EXPECT_EQ(screen->LblInsdName->text(), "Great Wall Logistics");
    EXPECT_EQ(screen->LblProduct->text(), "Motor Fleet");
    EXPECT_EQ(screen->LblNoOfClaims->text(), "2");
    // Amounts are compared as Currency values, so the check does not hang on how the label writes
    // them. 210 is the loss of both claims together.
    EXPECT_EQ(Currency::fromWire(screen->LblPolicyLoss->text()), Currency::fromWire("210.00"));
    // Two entries for four claim rows: the features of CL1 are gathered into one. They come by
    // date, so CL2 of April is at index 0 and CL1 of May at index 1, and none is chosen at first.
    ASSERT_EQ(screen->CboClaims->count(), 2);
    EXPECT_EQ(screen->CboClaims->currentIndex(), -1);
    EXPECT_EQ(screen->CboClaims->itemText(1).mid(100), "CL1");
    EXPECT_EQ(screen->CboClaims->itemText(1).mid(50, 4), "HU-1");
    EXPECT_EQ(screen->grdcoverage->TextMatrix(0, 1), "Coverage Description");

    // The payments before a claim is chosen: a blank claim number, an empty list shown.
    const QStringList early = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")),
                                           [this] { QTest::mouseClick(screen->CmdPayment, Qt::LeftButton); });
    EXPECT_TRUE(early.filter("cl_cr_lossinfo_payment_prs").value(0).endsWith("' '")) << early.join("|").toStdString();
    EXPECT_TRUE(screen->LstPayment->isVisibleTo(screen));
    EXPECT_EQ(screen->LstPayment->count(), 0);

    pickNext();  // CL2, the earlier one
    EXPECT_EQ(screen->LblClaimNo->text(), "CL2");
    EXPECT_EQ(screen->LblStatus->text(), "CLOSED");
    // Fault code 4 is shown as the insured's fault; CL1, picked next, has code 1 and shows the
    // third party's.
    EXPECT_EQ(screen->LblFault->text(), "Insured Fault");
    // First and last name are joined with no blank between them.
    EXPECT_EQ(screen->LblDriver->text(), "LiuYang");
    EXPECT_EQ(gridLines(), QStringList{"1|Glass|N|N"});
    // Picking a claim hides the payment list again, so it cannot show another claim's payments.
    EXPECT_FALSE(screen->LstPayment->isVisibleTo(screen));

    const QStringList picked = pickNext();
    EXPECT_TRUE(picked.filter("cl_cr_lossinfo_claim_prs").value(0).endsWith(",'CL1',1")) << picked.join("|").toStdString();
    EXPECT_EQ(screen->LblClaimNo->text(), "CL1");
    EXPECT_EQ(screen->LblStatus->text(), "OPEN");
    EXPECT_EQ(screen->LblFault->text(), "Third Party Fault");
    EXPECT_EQ(screen->LblDriver->text(), "ZhangWei");
    EXPECT_EQ(screen->LblVehLicenseNo->text(), "HU-1");
    // Summed over the three features of CL1: reserve 50 + 0 + 10, paid 100 + 20 + 0, and the loss
    // is the two together.
    EXPECT_EQ(Currency::fromWire(screen->LblamtReserve->text()), Currency::fromWire("60.00"));
    EXPECT_EQ(Currency::fromWire(screen->LblAmtPaid->text()), Currency::fromWire("120.00"));
    EXPECT_EQ(Currency::fromWire(screen->LblClaimLoss->text()), Currency::fromWire("180.00"));
    EXPECT_EQ(gridLines(), (QStringList{"1|Own Damage|Y|N", "2|Third Party|Y|Y", "3|Towing|N|N"}));
    QTest::mouseClick(screen->CmdPayment, Qt::LeftButton);
    ASSERT_EQ(screen->LstPayment->count(), 2);
    EXPECT_TRUE(screen->LstPayment->item(0)->text().startsWith("1    Jun  1 2026"));
    EXPECT_TRUE(screen->LstPayment->item(1)->text().startsWith("2    Jul  1 2026"));
    // The amount starts at column 20: one digit, 4 blanks, 12 characters of the date and 3 blanks.
    EXPECT_EQ(screen->LstPayment->item(1)->text().mid(20).trimmed().toDouble(), 40);
    QTest::mouseClick(screen->CmdOk, Qt::LeftButton);
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
}

TEST_F(LossInfoScreenTest, AccidentAndHealthAndOtherLinesLayouts) {
    // The layout is chosen when the screen opens, so the product code has to be changed first.
    gstrProductCd = "TACC";
    open();
    EXPECT_FALSE(screen->FraAmount->isVisibleTo(screen));
    EXPECT_FALSE(screen->FraVehicle->isVisibleTo(screen));
    EXPECT_FALSE(screen->Lbl_Fault->isVisibleTo(screen));
    EXPECT_TRUE(screen->LblFault->isVisibleTo(screen));
    EXPECT_TRUE(screen->FraAandH->isVisibleTo(screen));
    // Seven columns here against four for motor, to hold the claimant, the benefit, its count, the
    // reserve and the paid amount.
    EXPECT_EQ(screen->grdcoverage->Cols(), 7);
    EXPECT_EQ(screen->CboClaims->itemText(1).mid(50, 50).trimmed(), "");  // no licence in the list
    pickNext();
    pickNext();
    EXPECT_EQ(Currency::fromWire(screen->LblAmtReserve2->text()), Currency::fromWire("60.00"));
    EXPECT_EQ(gridLines(), (QStringList{"1|Own Damage|Li|MEDICAL|1|50.00|100.00",
                                        "2|Third Party|Li|EXPENSE|1|0.00|20.00",
                                        "3|Towing|Li|INDEMNITY|1|10.00|0.00"}));
    pickNext();  // stays on the last
    gstrProductCd = "TOTH";
    open();
    // Neither motor nor accident: both the accident frame and the amounts frame are shown.
    EXPECT_TRUE(screen->FraAandH->isVisibleTo(screen));
    EXPECT_TRUE(screen->FraAmount->isVisibleTo(screen));
    pickNext();
    // The pick still sets the claim number, but for this line of business the driver and the
    // reserve stay empty.
    EXPECT_EQ(screen->LblClaimNo->text(), "CL2");
    EXPECT_EQ(screen->LblDriver->text(), "");
    EXPECT_EQ(screen->LblamtReserve->text(), "");
    EXPECT_EQ(gridLines(), QStringList{" | ||"});  // no lines: one blank
}

// Without a rate the user is told, and every call receives 1.
TEST_F(LossInfoScreenTest, AMissingRateIsReportedAndOneIsUsed) {
    // SetUp stores a rate for CNY only, so changing the policy to USD leaves the screen without
    // one.
    server->sql("UPDATE tpolicy SET currency_cd = 'USD'");
    server->sql("UPDATE tclaim SET currency_cd = 'XXX'");
    const QStringList load = open();
    // One box for the whole load, even though more than one call needs the rate.
    EXPECT_EQ(boxes->texts(), QStringList{"<23250>"});
    EXPECT_TRUE(load.filter("cl_cr_lossinfo_policy_prs").value(0).endsWith("'000000',1,1"));
    // The missing rate does not stop the load: both claims are still listed.
    EXPECT_EQ(screen->CboClaims->count(), 2);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
