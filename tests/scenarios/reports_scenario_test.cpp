// Reports as a user runs them from the main menu's general report: the production register asked
// for a period and shown as a PDF with the demo office's transactions; the producer portfolio and
// the retroactive reinsurance from their own screens; a confirmation sheet reprinted and recorded
// under the user.
#include "tests/scenarios/report_selection.h"

#include "platform/viewer/viewer.h"
#include "tests/support/pdf_text.h"

#include <QFile>
#include <QTableWidget>

#include <mutex>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test here drives the report screens and reads the PDF text that comes out. While a test
// runs, a callback set on the viewer records each path handed to it in a list, which a mutex
// guards. The test clicks OK on a screen, waits for the list to grow to the position it wants, and
// checks the text of that file. Positions run through the whole test in the order the PDFs were
// shown. TearDown detaches the callback and deletes the recorded files before the base fixture is
// taken down.
class ReportsScenario : public ReportSelectionScenario {
protected:
    void SetUp() override {
        ReportSelectionScenario::SetUp();
        viewer::setPdfViewerSeam([this](const QString& path) {
            std::lock_guard<std::mutex> lock(mutex_);
            pdfs_ << path;
            return true;
        });
    }
    void TearDown() override {
        // The callback holds this fixture's pointer, so it is detached first; no path is then
        // added while the files are removed or after the fixture is gone.
        viewer::setPdfViewerSeam({});
        for (const QString& pdf : pdfs()) QFile::remove(pdf);
        ReportSelectionScenario::TearDown();
    }
    // Returns a copy taken under the lock, so callers can loop over it or index it while the
    // callback may still be appending.
    QStringList pdfs() {
        std::lock_guard<std::mutex> lock(mutex_);
        return pdfs_;
    }
    // The text of the n-th PDF shown, once it is.
    QString shownPdf(int n) {
        // n counts from zero: shownPdf(1) waits until two paths are recorded. If the wait runs out
        // the result is an empty text, which passes any check that something is absent, so pair
        // such checks with one for text that must be there.
        if (!waitUntil([&] { return pdfs().size() > n; }, 30000)) return {};
        return PdfText(pdfs().value(n));
    }
private:
    std::mutex mutex_;
    QStringList pdfs_;
};

TEST_F(ReportsScenario, TheProductionRegisterRunsFromTheGeneralReportToAPdfOfTheDemoRows) {
    ASSERT_NO_FATAL_FAILURE(openReportSelection());
    shoot("selection");
    ASSERT_NO_FATAL_FAILURE(openEntry("Production Register", "frmCriteria"));
    EXPECT_EQ(text("frmCriteria", "lblTitle"), "PRODUCTION REGISTER");
    EXPECT_EQ(text("frmCriteria", "txtoffice"), "001");

    // A date that is none is refused on the screen: nothing is shown.
    typeInto("frmCriteria", "txtfrom", "2026-13-01");
    // The To date is valid and stays in its box for the accepted run below, which retypes only
    // From; that run covers 2026-01-01 to 2026-03-31.
    typeInto("frmCriteria", "txtto", "2026-03-31");
    clickForBox("frmCriteria", "cmdOK");
    EXPECT_EQ(answerBox(), "Invalid date.");
    // A PDF recorded here would also take position 0, which the accepted run reads below.
    EXPECT_TRUE(pdfs().isEmpty());

    typeInto("frmCriteria", "txtfrom", "2026-01-01");
    shoot("criteria");
    clickOn("frmCriteria", "cmdOK");
    const QString pdf = shownPdf(0);
    ASSERT_FALSE(pdf.isEmpty()) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(pdf.contains("PRODUCTION REGISTER Page 1 of")) << pdf.toStdString();
    // The dates as the workstation writes them (month first here); each transaction at what it
    // charged.
    EXPECT_TRUE(pdf.contains("P000000002 0 0 NS Li Wang LIA01 BRK001 01/15/2026 01/15/2027 5,000.00")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("P000000001 0 0 NS Great Wall Logistics Ltd PRP01 1 03/01/2026")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("P000000055 0 2 ES Great Wall Logistics Ltd PRP01 03/01/2026 01/01/2027 250.00"))
        << pdf.toStdString();
    // June 15 lies after the period's end of March 31. The second dates in the rows above, in
    // 2027, lie outside it too and do not keep those rows out.
    EXPECT_FALSE(pdf.contains("06/15/2026"));
    EXPECT_TRUE(pdf.contains("Total")) << pdf.toStdString();

    clickToLeave("frmCriteria", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmCHNCReports")) << activeWindow().toStdString();
    clickToLeave("frmCHNCReports", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();
}

TEST_F(ReportsScenario, ThePortfolioAndTheReinsuranceActivityRunFromTheirOwnScreens) {
    // The retroactive reinsurance report further down is expected to list P000000003 with this
    // flag set, and to leave out P000000002, which is not changed here.
    server->sql("KORU", "UPDATE tpolicy SET ri_attach_fg = '1' WHERE policy_no = 'P000000003'");
    ASSERT_NO_FATAL_FAILURE(openReportSelection());
    ASSERT_NO_FATAL_FAILURE(openEntry("Producer Portfolio Report", "frmPFolio"));
    EXPECT_EQ(text("frmPFolio", "lblTitle"), "PRODUCER PORTFOLIO REPORT");
    clickForBox("frmPFolio", "cmdOK");
    EXPECT_EQ(answerBox(), "Please enter the producer code.");
    typeInto("frmPFolio", "txtProducerCd", "BRK001");
    shoot("portfolio");
    clickOn("frmPFolio", "cmdOK");
    const QString portfolio = shownPdf(0);
    EXPECT_TRUE(portfolio.contains("P000000002")) << portfolio.toStdString();
    EXPECT_FALSE(portfolio.contains("P000000003")) << portfolio.toStdString();
    clickToLeave("frmPFolio", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmCHNCReports")) << activeWindow().toStdString();

    ASSERT_NO_FATAL_FAILURE(openEntry("Retroactive Reinsurance", "frmReport"));
    typeInto("frmReport", "txtFromDate", "2026-12-31");
    typeInto("frmReport", "txtToDate", "2026-01-01");
    // Both dates are valid by themselves; only their order is refused.
    clickForBox("frmReport", "cmdOK");
    EXPECT_EQ(answerBox(), "The From date is after the To date.");
    typeInto("frmReport", "txtFromDate", "2026-01-01");
    typeInto("frmReport", "txtToDate", "2026-12-31");
    shoot("reinsurance");
    clickOn("frmReport", "cmdOK");
    // Position 1, because the portfolio's PDF still holds position 0 and the refused attempt added
    // none.
    const QString retro = shownPdf(1);
    EXPECT_TRUE(retro.contains("RETROACTIVE REINSURANCE")) << retro.toStdString();
    EXPECT_TRUE(retro.contains("P000000003")) << retro.toStdString();
    EXPECT_FALSE(retro.contains("P000000002")) << retro.toStdString();
    clickToLeave("frmReport", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmCHNCReports")) << activeWindow().toStdString();
}

TEST_F(ReportsScenario, AConfirmationSheetIsReprintedAndRecordedUnderTheUser) {
    // The two rows start with the same user and print flag and differ in sequence number,
    // description and time, so a change to one of them can be told from a change to both.
    server->sql("KORU",
                "INSERT INTO tcontrol (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, trans_desc, "
                "print_required, last_print_user, time_stamp) VALUES ('001', 'P000000001', 0, '000000', 0, 'New Business', "
                "'Y', 'someone', '2026-01-02T00:00:00.000'), ('001', 'P000000001', 0, '000000', 1, 'Endorsement', 'Y', "
                "'someone', '2026-06-15T00:00:00.000')");
    ASSERT_NO_FATAL_FAILURE(openReportSelection());
    ASSERT_NO_FATAL_FAILURE(openEntry("Reprint Confirmation Sheets", "frmConfirm"));
    ASSERT_TRUE(waitUntil([] {
        return Look<int>([] { return qobject_cast<QTableWidget*>(control("frmConfirm", "grdControl"))->rowCount(); }) == 2;
    }));
    // Grid row 1 is the second row, expected to be the endorsement with sequence number 1; the
    // sheet's text and the stored row both confirm it below.
    x.click(cellAt("frmConfirm", "grdControl", 1, "Transaction"));
    shoot("reprint");
    clickOn("frmConfirm", "cmdReprint");
    const QString sheet = shownPdf(0);
    EXPECT_TRUE(sheet.contains("Endorsement")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("New Business")) << sheet.toStdString();
    // A PDF having been shown does not prove that the reprint is stored yet, so the row is polled.
    ASSERT_TRUE(waitUntil([&] {
        return sqlValue("SELECT last_print_user FROM tcontrol WHERE eff_dt_seq_no = 1").trimmed() == user;
    })) << boxText().toStdString();
    // The row that was not selected keeps its user, which shows that the update touched the chosen
    // transaction only.
    EXPECT_EQ(sqlValue("SELECT last_print_user FROM tcontrol WHERE eff_dt_seq_no = 0"), "someone");
    EXPECT_EQ(sqlValue("SELECT print_required FROM tcontrol WHERE eff_dt_seq_no = 1"), "N");
    clickToLeave("frmConfirm", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmCHNCReports")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
