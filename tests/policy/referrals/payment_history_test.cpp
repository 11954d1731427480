// Policy History over the general information of the demo office's WIP W900000284: the key it
// shows and sends (the WIP's own iteration, trimmed values), its payments as the exact amounts, the
// scroll bars by the number of rows, the grid's mode by the transaction, and Enter's reload.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "policy/referrals/frmPaymentHistory.h"
#include "tests/support/fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Opens frmPaymentHistory over a real test database and a plain widget that holds the boxes and
// the product list the screen reads. SetUp names that widget in gfrmGInfo and fills the globals
// for office, iteration and mode. A test then adjusts boxes, globals or tpolpayno rows and calls
// open(), which builds the screen and leaves its result in the grid. Since grid() and row() go
// through the open screen, they can be used only after open().
class PaymentHistoryTest : public SessionTest {
protected:
    PaymentHistoryTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so the rest must be
        // skipped here.
        if (HasFatalFailure()) return;
        auto rows = testMessages();
        // The number in brackets as text lets a test tell which message a box showed. The row has
        // to be in the file before RetrieveFromFile reads it.
        rows.push_back({1430, "<1430>"});
        WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows);
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        // The blank at the end is there to be trimmed: the traced call must carry '001'.
        gstrPolicyIssOffCd = "001 ";
        gstrAppMode = "NS";
        gstrWipIterNo = "1";
        // The general information of the policy in work, as far as this screen reads it.
        ginfo = new QWidget;
        ginfo->setObjectName(QStringLiteral("frmGInfoML"));
        forms::markLoaded(ginfo);
        // box() finds the edits by these names, and its callers use the result unchecked, so a
        // name missing here would crash them.
        for (const char* name : {"txtRefText", "txtPolicy", "txtEndorEffDt", "txtExpDt"}) {
            auto* box = new QLineEdit(ginfo);
            box->setObjectName(QString::fromLatin1(name));
        }
        auto* products = new QComboBox(ginfo);
        products->setObjectName(QStringLiteral("cmbProdList"));
        // The first item added to an empty combo box becomes the current one. Only the part before
        // the first tab is expected in txtProduct.
        products->addItem(QStringLiteral("Property All Risks\t01/01/2020\tPRP01\tY\t12:00AM"));
        box("txtRefText")->setText(QStringLiteral("W900000284"));
        box("txtEndorEffDt")->setText(QStringLiteral("02/01/2027"));
        box("txtExpDt")->setText(QStringLiteral("__/__/____"));
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    }
    void TearDown() override {
        // A QPointer turns null once its widget has gone, so a test may leave either one already
        // deleted.
        delete screen.data();
        delete ginfo.data();
        SessionTest::TearDown();
    }
    QLineEdit* box(const char* name) const { return ginfo->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Replaces any earlier screen so that the list is loaded anew. The recorded boxes are emptied
    // before the new screen is built, so a message raised while it opens is still kept.
    frmPaymentHistory& open() {
        delete screen.data();
        boxes->clear();
        screen = new frmPaymentHistory;
        screen->show();
        return *screen;
    }
    forms::Grid* grid() const { return screen->sprPayHist; }
    // Columns 1 to 5 of one grid row, so item 0 of the result is column 1. Row 0 holds the
    // headings.
    QStringList row(int r) const {
        QStringList out;
        for (int c = 1; c <= 5; ++c) out << grid()->TextMatrix(r, c);
        return out;
    }
    // Gives the WIP count payments of 1 each, numbered D1, D2 and so on, all under iteration 1 and
    // office 001. They show only while gstrWipIterNo is "1".
    void payments(const QString& wip, int count) {
        keepInWork(wip, "1");
        server->sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no) VALUES ('001', "
                                   "?, '1')"),
                    {wip});
        for (int i = 1; i <= count; ++i)
            server->sql(QStringLiteral("INSERT INTO tpolpayno (wip_no, wip_iteration_no, policy_iss_off_cd, "
                                       "payment_seq_no, payment_no, payment_amt) VALUES (?, '1', '001', ?, ?, 1)"),
                        {wip, i, QStringLiteral("D%1").arg(i)});
    }
    QPointer<QWidget> ginfo;
    QPointer<frmPaymentHistory> screen;
};

TEST_F(PaymentHistoryTest, ThePaymentsOfThePolicyInWorkAsTheServerKeepsThem) {
    server->sql(QStringLiteral("UPDATE tpolpayno SET payment_dt = '1900-01-01T00:00:00.000' WHERE payment_seq_no = 2"));
    QStringList sent;
    for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [&] { open(); }))
        if (line.contains(QLatin1String("cl_cr_SelectPaymentHistory"))) sent << line.trimmed();
    // Fatal, because sent[0] is read next. Exactly one call also shows that a single opening does
    // not ask twice.
    ASSERT_EQ(sent.size(), 1);
    // Trimmed values; a WIP without a policy number sends none.
    EXPECT_TRUE(sent[0].endsWith("exec cl_cr_SelectPaymentHistory '001', 'W900000284', '1', ' '")) << sent[0].toStdString();
    frmPaymentHistory& s = open();
    EXPECT_EQ(s.windowTitle(), "Policy History");
    // txtPolicy was left empty, hence the empty policy number. The inception date is written out
    // from 02/01/2027, month first, while the unfilled mask comes through as it is.
    EXPECT_EQ((QStringList{s.txtWipNo->text(), s.txtWipIt->text(), s.txtPolicyNo->text(), s.txtProduct->text(),
                           s.txtInceptionDate->text(), s.txtExpirationDate->text()}),
              (QStringList{"W900000284", "1", "", "Property All Risks", "February 01, 2027", "__/__/____"}));
    EXPECT_TRUE(s.txtWipNo->isReadOnly());
    EXPECT_TRUE(s.txtPolicyNo->isReadOnly());
    ASSERT_EQ(grid()->MaxRows(), 3);
    EXPECT_EQ(row(1), (QStringList{"January 12, 2027", "RC27000101", "Great Wall Logistics Ltd", "DEP", "1,234.50"}));
    EXPECT_EQ(row(2), (QStringList{"", "RC27000117", "Great Wall Logistics Ltd", "INST", "4,000.00"}));  // 01/01/1900
    EXPECT_EQ(row(3).first(), "");                                                                        // no date
    EXPECT_EQ(row(3).last(), "250.75");
    EXPECT_EQ(grid()->CellHAlign(1, 5), forms::Grid::HAlignRight);
    EXPECT_EQ(grid()->TextMatrix(0, 4), "Reason Code");
}

// W7 gets payment D1 under iteration 1 and SECOND under iteration 2, both with sequence number 1.
// With iteration 2 in work only SECOND may show; a query by WIP number alone would return two
// rows.
TEST_F(PaymentHistoryTest, TheWipsOwnIterationIsAsked) {
    payments(QStringLiteral("W7"), 1);
    server->sql(QStringLiteral("INSERT INTO tpolpayno (wip_no, wip_iteration_no, policy_iss_off_cd, payment_seq_no, "
                               "payment_no, payment_amt) VALUES ('W7', '2', '001', 1, 'SECOND', 5)"));
    server->sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no) VALUES ('001', 'W7', "
                               "'2')"));
    box("txtRefText")->setText(QStringLiteral("W7"));
    gstrWipIterNo = "2";
    open();
    EXPECT_EQ(screen->txtWipIt->text(), "2");
    ASSERT_EQ(grid()->MaxRows(), 1);
    EXPECT_EQ(grid()->TextMatrix(1, 2), "SECOND");
}

TEST_F(PaymentHistoryTest, ScrollBarsByTheRowsAndTheGridModeByTheTransaction) {
    // The row counts sit on both sides of the change: 11 rows give 1, 12 give 3. The two cases of
    // 12 rows differ only in the mode, so the operation mode cannot come from the count.
    const struct {
        int rows;
        const char* mode;
        int scrollBars;
        int operationMode;
    } cases[] = {
        {11, "NS", 1, forms::Grid::OperationNormal},
        {12, "QN", 3, forms::Grid::OperationNormal},  // a Q type that is not the enquiry
        {12, "QS", 3, forms::Grid::OperationReadOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + c.mode);
        // The database is kept through the loop, so each case needs its own WIP, such as W12QN and
        // W12QS; a shared one would add up the rows.
        const QString wip = QStringLiteral("W%1%2").arg(c.rows).arg(QLatin1String(c.mode));
        payments(wip, c.rows);
        box("txtRefText")->setText(wip);
        gstrAppMode = QString::fromLatin1(c.mode);
        open();
        EXPECT_EQ(grid()->MaxRows(), c.rows);
        EXPECT_EQ(grid()->ScrollBars(), c.scrollBars);
        EXPECT_EQ(grid()->OperationMode(), c.operationMode);
    }
}

TEST_F(PaymentHistoryTest, EnterInThePolicyNumberReadsTheListAgainOrSaysThereIsNone) {
    // Enter acts only when the policy number box holds something, so the screen must open with
    // one.
    box("txtPolicy")->setText(QStringLiteral("P1"));
    open();
    ASSERT_EQ(grid()->MaxRows(), 3);
    // Another key, or Enter in an empty box, does nothing.
    server->sql(QStringLiteral("UPDATE tpolpayno SET reason_cd = 'NEW' WHERE wip_no = 'W900000284'"));
    QTest::keyClick(screen->txtPolicyNo, Qt::Key_A);
    // The table already says NEW, so the old DEP proves that the key caused no reading.
    EXPECT_EQ(grid()->TextMatrix(1, 4), "DEP");
    QTest::keyClick(screen->txtPolicyNo, Qt::Key_Return);
    EXPECT_EQ(grid()->TextMatrix(1, 4), "NEW");
    // The reload changes the mode too: in NS the grid opens with OperationNormal and has
    // OperationRow after Enter.
    EXPECT_EQ(grid()->OperationMode(), forms::Grid::OperationRow);
    EXPECT_TRUE(boxes->boxes().isEmpty());

    server->sql(QStringLiteral("DELETE FROM tpolpayno WHERE wip_no = 'W900000284'"));
    QTest::keyClick(screen->txtPolicyNo, Qt::Key_Return);
    EXPECT_EQ(boxes->texts(), QStringList{"<1430>"});
    EXPECT_EQ(grid()->MaxRows(), 3);  // the rows shown stay

    // Drops the <1430> box just checked, so that the last check sees only what Enter in the empty
    // box raises.
    boxes->clear();
    screen->txtPolicyNo->setText(QString());
    QTest::keyClick(screen->txtPolicyNo, Qt::Key_Return);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

}  // namespace
}  // namespace koru::test
