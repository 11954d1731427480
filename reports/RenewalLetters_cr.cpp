/*
 * Runs the renewal letters request and the list of its print jobs. Loading offers an expiry range
 * a few months ahead; OK checks the two dates, turns them into server literals and sends two
 * commands inside one transaction, the request first and the print queue second. After the commit
 * it opens the status screen modally, which reads the printer and the office's queue back from the
 * server by itself. The two screens share no data but the session's globals, such as the office
 * code, so the commit has to come before the second one opens.
 */
#include "reports/RenewalLetters_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "reports/frmRenewalLetters.h"
#include "reports/frmRenewalPrintStatus.h"
#include "reports/report_file.h"

#include <QScopeGuard>

namespace koru::RenewalLetters_cr {

namespace {

// Back to the box with the pointer as it was; the message, when there is one, said why.
bool refuse(forms::DateEdit* box, qint32 message = 0) {
    // Message 0 shows no box, for a date that ValidateDateControl has reported already or that is
    // blank.
    if (message) forms::MsgBox(GetMessageText(message), forms::vbExclamation);
    box->setFocus();
    forms::setMousePointer(forms::vbDefault);
    return false;
}

// A code other than these three is shown as the server sent it, so a new status still appears in
// the list, though untranslated.
QString statusText(const QString& code) {
    if (code == u"Q") return TranslateLabel(QStringLiteral("Queued"));
    if (code == u"P") return TranslateLabel(QStringLiteral("Printed"));
    if (code == u"F") return TranslateLabel(QStringLiteral("Failed"));
    return code;
}

}  // namespace

// Counting starts from the first of the month, so the length of the months plays no part: 31
// October 2024 becomes 1 October, which gives 1 February and 1 March 2025.
std::pair<QDate, QDate> DefaultExpiryRange(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    return {first.addMonths(4), first.addMonths(5)};
}

bool frmRenewalLetters_Form_Load_Core(frmRenewalLetters& s) {
    LoadReportScreen(s, QStringLiteral("Renewal Letters"));
    // This empties the name and extension but not the dates, which are filled in next.
    s.ClearInputControls();
    const auto [from, to] = DefaultExpiryRange(QDate::currentDate());
    s.txtFromDate->setText(DateToText(from));
    s.txtToDate->setText(DateToText(to));
    s.txtUserName->setFocus();
    return true;
}

bool frmRenewalLetters_ClearInputControls_Core(frmRenewalLetters& s) {
    s.txtUserName->clear();
    s.txtExtension->clear();
    return true;
}

bool frmRenewalLetters_txtUserName_GotFocus_Core(frmRenewalLetters& s) {
    s.lblStatusBar->setText(TranslateLabel(QStringLiteral("User details as they will appear on report.")));
    return true;
}

bool frmRenewalLetters_txtExtension_GotFocus_Core(frmRenewalLetters& s) {
    s.lblStatusBar->setText(TranslateLabel(QStringLiteral("Telephone extension as printed on report")));
    return true;
}

bool frmRenewalLetters_cmdOK_Click_Core(frmRenewalLetters& s) {
    // A second press while the first is recorded would queue the letters twice.
    if (s.mbRecording) return false;
    const QString from = s.txtFromDate->text(), to = s.txtToDate->text();
    const QString user = s.txtUserName->text().left(40), extension = s.txtExtension->text().left(5);
    // ValidateDateControl says what is wrong with a date typed; a blank one is simply not taken.
    if (!ValidateDateControl(s.txtFromDate) || IsDateBlank(s.txtFromDate->text())) return refuse(s.txtFromDate);
    if (!ValidateDateControl(s.txtToDate)) return refuse(s.txtToDate);
    // A To date that is blank or no date ends here too, with the invalid date message, as does a
    // From after the To.
    if (qint32 message = 0; !CheckPeriod(from, to, &message)) return refuse(s.txtToDate, message);
    // Both optionals can be dereferenced without a test because CheckPeriod has just parsed the
    // same two texts.
    const QString fromLiteral = DateLiteral(*TypedDate(from)), toLiteral = DateLiteral(*TypedDate(to));

    s.mbRecording = true;
    s.cmdOK->setEnabled(false);
    // Runs on every way out below, failures included. On success that is after the status screen
    // closes, so OK stays disabled and Cancel refused while it is open.
    const auto done = qScopeGuard([&s] {
        s.mbRecording = false;
        s.cmdOK->setEnabled(true);
        forms::setMousePointer(forms::vbDefault);
    });
    forms::setMousePointer(forms::vbHourglass);
    const QString office = QuotedText(gstrPolicyIssOffCd.trimmed());
    {
        // The request and its letters are kept together or not at all; the server's message of a
        // refusal has been shown by the command layer.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        if (!RunSaveStep(QStringLiteral("exec koru_gr_rwlrem_pri ") + QuotedText(user.trimmed()) + u',' +
                         QuotedText(extension.trimmed()) + u',' + fromLiteral + u',' + toLiteral + u',' +
                         QuotedText(gstrLoginID.trimmed()) + u',' + office))
            return false;
        // Takes the same range and office as the request above, so the policies queued are chosen
        // by the period that was recorded.
        if (!RunSaveStep(QStringLiteral("exec koru_gr_tpolprtq_pri ") + fromLiteral + u',' + toLiteral + u',' +
                         office))
            return false;
        // The block ends after the commit so that the transaction object is gone before the modal
        // screen waits for the user.
        if (!unit.commit()) return false;
    }
    s.lblStatusBar->setText(TranslateLabel(QStringLiteral("Processing policies for printing...")));
    // The guard would restore the pointer only after the modal screen closes, so it is done here
    // as well.
    forms::setMousePointer(forms::vbDefault);
    ShowModalScreen(QStringLiteral("frmRenewalPrintStatus"));
    return true;
}

bool frmRenewalLetters_cmdCancel_Click_Core(frmRenewalLetters& s) {
    // Unloading now would take the form away from under an OK handler that still uses it.
    if (s.mbRecording) return false;
    forms::Unload(&s);
    return true;
}

bool frmRenewalPrintStatus_Form_Load_Core(frmRenewalPrintStatus& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    LoadReportScreen(s, QStringLiteral("Print Status"));
    s.lstQueued->setHeaderLabels({TranslateLabel(QStringLiteral("Job")), TranslateLabel(QStringLiteral("Policy No.")),
                                  TranslateLabel(QStringLiteral("Certificate")), TranslateLabel(QStringLiteral("Status")),
                                  TranslateLabel(QStringLiteral("Reason"))});
    QVector<QStringList> rows;
    if (ReadCommandRows(QStringLiteral("exec koru_gr_printername_prs "), &rows))
        s.lblPrinterName->setText(rows.isEmpty() ? QString() : rows.last().value(0).trimmed());
    // A queue the server would not list (it said why) shows empty.
    if (ReadCommandRows(QStringLiteral("exec koru_gr_rwlrem_queue_prs ") + QuotedText(gstrPolicyIssOffCd.trimmed()),
                        &rows))
        for (const QStringList& row : rows)
            new QTreeWidgetItem(s.lstQueued, {row.value(0).trimmed(), row.value(1).trimmed(), row.value(2).trimmed(),
                                              statusText(row.value(3).trimmed()), row.value(4).trimmed()});
    // Widths are fitted after the rows are in, so that they allow for the contents as well as the
    // headings.
    for (int c = 0; c < s.lstQueued->columnCount(); ++c) s.lstQueued->resizeColumnToContents(c);
    return true;
}

bool frmRenewalPrintStatus_cmdOK_Click_Core(frmRenewalPrintStatus& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::RenewalLetters_cr
