/*
 * Lists the submissions that a stored procedure returns for a batch date and sends one update for
 * each, paced by a timer. Estimate fills m_cSubmissions and enables the run button only when
 * something was found. Run asks first, makes the list again through Estimate and starts tmrRunJob.
 * Each tick then handles the entry at m_nCurrentRow, and the tick after the last one closes the
 * job. That counter must be 0 when a job starts, which loading, a finished job and a confirmed
 * cancel see to.
 */
#include "policy/covernotes/modCHNUpdMktgExpiredQCN_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/progress.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "policy/covernotes/frmCHNUpdMktgExpiredQCN.h"

#include <QDate>

namespace koru::modCHNUpdMktgExpiredQCN_cr {

namespace {

constexpr qint32 kMsgStartJob = 12040;
constexpr qint32 kMsgStopJob = 12041;
constexpr qint32 kMsgUpdating = 12047;
constexpr qint32 kMsgOf = 12048;
constexpr qint32 kMsgSubmissions = 12049;
constexpr qint32 kMsgSubmission = 12050;
constexpr qint32 kMsgNoBatchDate = 12052;
constexpr qint32 kMsgNotUpdated = 24810;
constexpr qint32 kModCHNUpdMktgExpiredQCNYellow = 0x0000FFFF;

void modCHNUpdMktgExpiredQCNTrace(const frmCHNUpdMktgExpiredQCN& s) { WriteTraceLine(s.windowTitle()); }

// The batch date is a complete date, not blank, not later than today.
bool batchDateAccepted(frmCHNUpdMktgExpiredQCN& s) {
    // The order matters: an incomplete date is turned away before the blank test, and the future
    // test sees only a date that passed both. The first two failures put the focus back in the
    // box.
    if (!ValidateDateControl(s.txtBatchDt)) {
        s.txtBatchDt->setFocus();
        return false;
    }
    if (IsBlankDateMask(s.txtBatchDt->text()) || TrimBlanks(s.txtBatchDt->text()).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoBatchDate), forms::vbExclamation, gstrDBAppName);
        s.txtBatchDt->setFocus();
        return false;
    }
    return WarnFutureDate(s.txtBatchDt);
}

void giveDbaBack() {
    if (QWidget* dba = forms::loadedScreen(QStringLiteral("frmDba"))) {
        dba->setEnabled(true);
        dba->raise();
        dba->activateWindow();
    }
}

}  // namespace

// The remainder is doubled to compare it with a half without fractions. For 3 of 8, 300 / 8 gives
// 37 with remainder 4; twice 4 equals 8 and 37 is odd, so the result is 38. For 1 of 8 the same
// tie leaves the even 12. The product is 64-bit, as position * 100 could overflow 32 bits. A count
// of 0 or less gives 0 and avoids the division.
qint16 JobPercent(qint32 position, qint32 count) {
    if (count <= 0) return 0;
    const qint64 scaled = qint64(position) * 100;
    qint64 q = scaled / count;
    const qint64 twice = (scaled % count) * 2;
    if (twice > count || (twice == count && q % 2 == 1)) ++q;
    return qint16(q);
}

QString ProgressLine(qint32 position, qint32 count) {
    return GetMessageText(kMsgUpdating) + u' ' + QString::number(position) + u' ' + GetMessageText(kMsgOf) + u' ' +
           QString::number(count) + u' ' + GetMessageText(count > 1 ? kMsgSubmissions : kMsgSubmission);
}

bool Form_Load_Core(frmCHNUpdMktgExpiredQCN& s) {
    modCHNUpdMktgExpiredQCNTrace(s);
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.cmdRunJob->setEnabled(false);
    s.txtRowCount->setEnabled(false);
    forms::setBackColor(s.txtBatchDt, kModCHNUpdMktgExpiredQCNYellow);
    s.txtBatchDt->setText(DateToText(QDate::currentDate()));
    s.m_nCurrentRow = 0;
    return true;
}

bool cmdEstimate_Click_Core(frmCHNUpdMktgExpiredQCN& s) {
    modCHNUpdMktgExpiredQCNTrace(s);
    // The list is emptied before the date is checked, so a refused date cannot leave entries of an
    // earlier date behind.
    s.m_cSubmissions.clear();
    if (!batchDateAccepted(s)) {
        s.cmdRunJob->setEnabled(false);
        return true;
    }
    const QString text = "execute CL_CHN_EXPSUBMISSIONDTL_PRS " + QuotedText(TrimBlanks(gstrSrcSysID)) + ", " +
                         SqlDateLiteral(s.txtBatchDt->text());
    if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            const QString number = TrimBlanks(SqlData(giDBConn, 1));
            // Rows without a submission number are skipped and do not count in the total shown.
            if (number.isEmpty()) continue;
            clsCHNSubmissionDtl item;
            item.setSubmissionNo(number);
            item.setPolicyNo(TrimBlanks(SqlData(giDBConn, 2)));
            s.m_cSubmissions.append(item);
        }
    }
    // This runs after a failed command too, so that no pending results stand in the way of the
    // next command on the shared connection.
    SQL_FlushResults(giDBConn);
    s.txtRowCount->setText(QString::number(s.m_cSubmissions.size()));
    s.cmdRunJob->setEnabled(!s.m_cSubmissions.isEmpty());
    return true;
}

bool cmdRunJob_Click_Core(frmCHNUpdMktgExpiredQCN& s) {
    modCHNUpdMktgExpiredQCNTrace(s);
    if (!batchDateAccepted(s)) {
        s.cmdRunJob->setEnabled(false);
        s.cmdEstimate->setEnabled(true);
        s.tmrRunJob.stop();
        return true;
    }
    if (forms::MsgBox(GetMessageText(kMsgStartJob), forms::vbYesNo | forms::vbQuestion, gstrDBAppName) != forms::vbYes)
        return true;
    ShowProgress();
    // The list is made again for the date now in the box.
    s.cmdEstimate->setEnabled(true);
    // click() does nothing on a disabled button, hence the enabling just before. Its handler runs
    // to the end before the next line, so the list is complete when the timer starts.
    s.cmdEstimate->click();
    s.m_nNotUpdated = 0;
    s.m_bJobRunning = true;
    // The estimate may just have enabled this button, so it is disabled only after the click. Both
    // buttons then stay off while the job runs, which keeps the list unchanged under the timer.
    s.cmdRunJob->setEnabled(false);
    s.cmdEstimate->setEnabled(false);
    s.tmrRunJob.start();
    return true;
}

// One call handles one submission. With two in the list, ticks 1 and 2 send updates and tick 3
// ends the job; with an empty list the first tick ends it.
bool tmrRunJob_Timer_Core(frmCHNUpdMktgExpiredQCN& s) {
    modCHNUpdMktgExpiredQCNTrace(s);
    const qint32 count = qint32(s.m_cSubmissions.size());
    ++s.m_nCurrentRow;
    if (s.m_nCurrentRow > count) {
        s.m_nCurrentRow = 0;
        s.m_bJobRunning = false;
        s.tmrRunJob.stop();
        CloseProgress();
        s.cmdEstimate->setEnabled(true);
        // Each refusal was told as it came; the end says how many stayed as they were.
        if (s.m_nNotUpdated > 0)
            forms::MsgBox(GetMessageText(kMsgNotUpdated) + u' ' + QString::number(s.m_nNotUpdated) + u' ' +
                              GetMessageText(kMsgOf) + u' ' + QString::number(count),
                          forms::vbExclamation, gstrDBAppName);
        return true;
    }
    SetProgressCaption(ProgressLine(s.m_nCurrentRow, count));
    const clsCHNSubmissionDtl& item = s.m_cSubmissions.at(s.m_nCurrentRow - 1);
    const QString text = "execute CL_CHN_EXPSUBMISSIONDTL_PRU " + QuotedText(TrimBlanks(item.policyNo())) + ", " +
                         QuotedText(TrimBlanks(item.submissionNo()));
    // A refused update is counted and the job goes on. The bar stays put for it, but catches up at
    // the next accepted one because the percentage comes from the position.
    if (SendCommandAccepted(text)) SetProgressPercent(JobPercent(s.m_nCurrentRow, count));
    else ++s.m_nNotUpdated;
    return true;
}

bool cmdCancel_Click_Core(frmCHNUpdMktgExpiredQCN& s) {
    modCHNUpdMktgExpiredQCNTrace(s);
    // The timer stops before the question, as its ticks could otherwise go on sending updates
    // while the box is open.
    s.tmrRunJob.stop();
    if (forms::MsgBox(GetMessageText(kMsgStopJob), forms::vbYesNo | forms::vbQuestion, gstrDBAppName) != forms::vbYes) {
        // No goes on with a job under way where it stopped.
        if (s.m_bJobRunning) s.tmrRunJob.start();
        return true;
    }
    // Updates already sent are not taken back; only the progress window and the job's state are
    // reset.
    if (s.m_bJobRunning) {
        CloseProgress();
        s.m_nCurrentRow = 0;
        s.m_bJobRunning = false;
    }
    forms::Unload(&s);
    giveDbaBack();
    return true;
}

}  // namespace koru::modCHNUpdMktgExpiredQCN_cr
