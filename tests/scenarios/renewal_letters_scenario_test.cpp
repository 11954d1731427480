// Renewal reminder letters as a user asks for them from the main menu's general report: the
// report selection's "Print Renewal Reminder Letters", a range the demo office's policies expire
// in, OK, and the Print Status box naming the printer and listing the queued letters.
#include "tests/scenarios/report_selection.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RenewalLettersScenario : public ReportSelectionScenario {
protected:
    // The policies the Print Status box lists, with their status.
    QStringList listed() {
        return Look<QStringList>([] {
            QStringList rows;
            auto* list = qobject_cast<QTreeWidget*>(control("frmRenewalPrintStatus", "lstQueued"));
            for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                rows << list->topLevelItem(i)->text(1) + u'|' + list->topLevelItem(i)->text(3);
            return rows;
        });
    }
};

TEST_F(RenewalLettersScenario, TheLettersOfADemoRangeAreQueuedAndListedInPrintStatus) {
    // Where the office's letters print.
    server->sql("KORU", "INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, defer_fg) VALUES "
                        "('ALL USER', 'RWLREM', 'Renewal Reminder Letter', 'Renewals Printer', 'N')");
    ASSERT_NO_FATAL_FAILURE(openReportSelection());
    ASSERT_NO_FATAL_FAILURE(openEntry("Print Renewal Reminder Letters", "frmRenewalLetters"));
    EXPECT_EQ(text("frmRenewalLetters", "lblStatusBar"), "User details as they will appear on report.");

    x.type("Demo Clerk");
    typeInto("frmRenewalLetters", "txtExtension", "204");
    EXPECT_EQ(text("frmRenewalLetters", "lblStatusBar"), "Telephone extension as printed on report");

    // A To before the From is refused on the screen: nothing is recorded.
    typeInto("frmRenewalLetters", "txtFromDate", "02012026");
    typeInto("frmRenewalLetters", "txtToDate", "01012026");
    clickForBox("frmRenewalLetters", "cmdOK");
    EXPECT_EQ(answerBox(), "The From date is after the To date.");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM trwlrem"), "0");

    // The demo's P000001201 expires on 1 January 2026.
    typeInto("frmRenewalLetters", "txtFromDate", "01012026");
    typeInto("frmRenewalLetters", "txtToDate", "01012026");
    shoot("renewal-letters");
    clickOn("frmRenewalLetters", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmRenewalPrintStatus")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmRenewalPrintStatus", "lblPrinterName"), "Renewals Printer");
    EXPECT_TRUE(listed().contains("P000001201|Queued")) << listed().join(", ").toStdString();
    EXPECT_EQ(sqlValue("SELECT user_nm FROM trwlrem"), "Demo Clerk");
    shoot("renewal-print-status");

    clickToLeave("frmRenewalPrintStatus", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmRenewalLetters")) << activeWindow().toStdString();
    EXPECT_EQ(text("frmRenewalLetters", "lblStatusBar"), "Processing policies for printing...");
    clickToLeave("frmRenewalLetters", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmCHNCReports")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
