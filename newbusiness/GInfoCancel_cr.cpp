/*
 * Takes the user out of the general information screen and settles what becomes of the WIP.
 * cmdGenLnCancel_Click gets the decision first, then releases the WIP, then keeps, discards or
 * cleans it up, and closes the screen. The helpers take the WIP from globals such as gstrRefNo and
 * gstrWipIterNo, and closeScreen blanks gstrRefNo, so anything that needs the key has to run
 * before it. ScreenEntries and KeepScreenEntries supply the snapshot that tells typed but unsaved
 * work from loaded values.
 */
#include "newbusiness/GInfoCancel_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/vireo_link.h"
#include "common/services/client_record.h"
#include "common/services/ospbroker.h"
#include "common/services/referral.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "newbusiness/GInfoCommit_cr.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_records.h"
#include "newbusiness/quick_quote_fields.h"
#include "newbusiness/warning_box.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/control_events.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "shell/transaction.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

namespace koru::GInfoML_cr {

namespace {

constexpr const char* kTraceName = "frmGInfoML:cmdGenLnCancel_Click";

enum class Decision { Keep, Discard, StayOpen };

constexpr qint32 kMsgRecordTypeNotWritten = 21353;
constexpr qint32 kMsgQuickQuoteNotWritten = 21354;
constexpr qint32 kMsgWorkCopyNotDiscarded = 21355;
constexpr qint32 kMsgSubmissionNotReleased = 21356;

// The Cancel closes the screen whatever its writes answer; what one did not do is still told.
bool undoWorkCopy() {
    const bool undone = SendCommandAccepted("Exec cl_cr_m2w_undo " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                                            SQL_FormatValue(gstrWipIterNo, 1));
    if (!undone) sayWarning(kMsgWorkCopyNotDiscarded, BoxPointer::Arrow);
    return undone;
}

QString statusCheck(const char* kind) {
    return QStringLiteral("execute cl_chn_check_status '%1', ").arg(QLatin1String(kind)) +
           QuotedText(TrimBlanks(gstrRefNo)) + QStringLiteral(", ") + QuotedText(TrimBlanks(gstrWipIterNo));
}

// Column 1 of the first row of a status check, 0 without one.
qint32 statusValue(const char* kind) {
    // The connection is shared: rows left from an earlier command could get in the way of this
    // one. The flush at the end drops whatever remains after the first row.
    SQL_FlushResults(giDBConn);
    qint32 value = 0;
    if (ExecuteSQLCommand(statusCheck(kind)) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED &&
        SqlNextRow(giDBConn) == dbclient::REG_ROW)
        value = ValInt32(TrimBlanks(SqlData(giDBConn, 1)));
    SQL_FlushResults(giDBConn);
    return value;
}

bool lostBusinessRecorded() {
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec CL_CHN_LOSTSUBMISSIONDTL_PRS " + SQL_FormatValue(gstrRefNo, 1) + ", 'L'", &rows))
        return false;
    // One row with a first column above 0 is enough. A failed read counts as no lost business, so
    // decideForWorksheet then goes on to ask the user.
    for (const QStringList& row : rows)
        if (ValInt32(TrimBlanks(row.value(0))) > 0) return true;
    return false;
}

// A WIP with worksheet rows: a later iteration or lost business keeps it; otherwise the user says.
Decision decideForWorksheet() {
    // A status check that fails gives 0, which differs from an iteration of 1 or more, so the WIP
    // is then kept without a question.
    const qint32 latest = statusValue("8");
    if (latest != ValInt32(TrimBlanks(gstrWipIterNo)) || lostBusinessRecorded()) return Decision::Keep;
    const int answer = forms::MsgBox(GetMessageText(1711) + QStringLiteral("\r\n") + GetMessageText(1712),
                                     forms::vbYesNoCancel | forms::vbCritical, gstrAppTitle);
    if (answer == forms::vbCancel) return Decision::StayOpen;
    return answer == forms::vbYes ? Decision::Keep : Decision::Discard;
}

// The quick-quote codes the kept WIP takes; none when no rule applies.
QStringList quickQuoteCodes(const QString& previousStatus) {
    // With option 2 the list is never empty: previous status QS gives Q, QS, NS, and any other
    // status, even the empty one of a failed read, gives N, NQ, NS.
    if (giQuoteOption == 2)
        return previousStatus == u"QS" ? QStringList{"Q", "QS", "NS"} : QStringList{"N", "NQ", "NS"};
    const QString previousType = TrimBlanks(gstrPrevRecordTypeCd);
    if ((previousType == u"N" || previousType == u"Q") && previousStatus == u"QC") return {"N", "QC", "NS"};
    return {};
}

void keepWip() {
    if (gstrAppMode != u"QS" && gstrAppMode != u"IS") {
        bool increment = false;
        InsertEndorsementCount(increment);
    }
    if (gPrevLosses.pending && !UpdatePreviousClaims()) InsertPreviousClaims();
    if (gstrAppMode == u"NS") {
        QVector<QStringList> rows;
        // Stays empty when the read fails or brings no rows; otherwise the last row's second
        // column counts, and value(1) gives an empty text for a row that is too short.
        QString previousStatus;
        if (ReadCommandRows("EXEC CL_CHN_GET_PREVTRANS " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                                SQL_FormatValue(gstrWipIterNo, 1),
                            &rows) &&
            !rows.isEmpty())
            previousStatus = TrimBlanks(rows.last().value(1));
        const QStringList codes = quickQuoteCodes(previousStatus);
        if (!codes.isEmpty()) {
            QStringList values{SQL_FormatValue(gstrRefNo, 1), SQL_FormatValue(gstrConvProposalDt, 4),
                               SQL_FormatValue(gstrConvInceptDt, 4), SQL_FormatValue(gstrEnsureUserID, 1)};
            for (const QString& code : codes) values << SQL_FormatValue(code, 1);
            if (!SendCommandAccepted("exec CL_CHN_TQQADDFLDS_PRIU " + values.join(QStringLiteral(", "))))
                sayWarning(kMsgQuickQuoteNotWritten, BoxPointer::Arrow);
        }
    }
    const QString wip = TrimBlanks(gstrRefNo);
    // The size test protects at(9), the tenth character. A key such as 123456789R gets its record
    // type written back; 1234567890, which ends in a digit there, or a shorter key does not.
    if (gstrAppMode == u"RS" && wip.size() >= 10 && !wip.at(9).isDigit())
        if (!SendCommandAccepted(" exec cl_cr_upd_recd_type_cd " + SQL_FormatValue(wip, 1) + ", " +
                                 SQL_FormatValue(TrimBlanks(gstrWipIterNo), 1) + ", " +
                                 SQL_FormatValue(TrimBlanks(gstrRestoreRecdTypeCd), 1) + ", " +
                                 SQL_FormatValue(TrimBlanks(gstrEnsureUserID), 1)))
            sayWarning(kMsgRecordTypeNotWritten, BoxPointer::Arrow);
    if (gstrGInfoContext == u"NBI" && !fncSaveAddInfoQuote())
        forms::MsgBox(QStringLiteral("Error...Saving Additional Quick Quote Fields"), forms::vbOKOnly,
                      QStringLiteral("Quick Quote"));
}

// The submission number is released while the work copy still stands, because DeleteSubmissionNo
// first runs a status check by this WIP's key. The branch without worksheet rows keeps the same
// order.
void discardWip() {
    forms::setMousePointer(forms::vbHourglass);
    DeletePreviousClaims();
    DeleteSubmissionNo();
    undoWorkCopy();
    forms::setMousePointer(forms::vbDefault);
    DeleteReferralTriggers(QStringLiteral("%"));
}

// The full screen's entries differ from those it loaded or last saved.
bool typedWorkUnsaved(GInfoScreen& s) { return s.isFullScreen() && ScreenEntries(s) != s.entriesKept_; }

// A WIP given up on the full screen before anything of it was saved is only its key and status
// rows: they go too. (Status '8' names the WIP's latest iteration on its key rows; none without
// them.) The quick-quote screen's unload still writes to its WIP's key row.
void dropUnsavedWip(GInfoScreen& s) {
    bool hasRecord = true;
    // Every doubt leaves the WIP alone: the quick-quote screen, a failed read, a policy record or
    // no iteration number. The status check comes last, so the server is asked for it only when
    // the other tests have passed.
    if (!s.isFullScreen() || !ReadWipHasPolicyRecord(hasRecord) || hasRecord || statusValue("8") == 0) return;
    undoWorkCopy();
}

void closeScreen(QString& masterPolicyNo) {
    // Ten blanks, which TrimBlanks turns into an empty key: from here on no command can address
    // the WIP through this global.
    gstrRefNo = QString(10, u' ');
    if (gfrmNext.formName().compare(QStringLiteral("frmNewRate"), Qt::CaseInsensitive) == 0) gfrmNext.clear();
    // The WIP is gone: the control that had the keyboard must not store its entry on the way out.
    if (QWidget* screen = forms::loadedScreen(gfrmGInfo.formName())) {
        // Lives to the end of this block, so it covers the whole Unload and is gone before the
        // main menu takes the focus.
        const forms::QuietFocus leaving;
        forms::Unload(screen, forms::vbFormCode);
    }
    // Cleared after the unload, since its form name is what finds the loaded screen.
    gfrmGInfo.clear();
    if (gstrAppMode.toUpper() != u"QS") {
        if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) {
            menu->activateWindow();
            menu->setFocus();
        }
    } else {
        DoEnquiryMode();
    }
    masterPolicyNo.clear();
    TraceRoutine(kTraceName, 1);
    gbConvertDispCur = false;
    gstrPrevProductCd.clear();
    gstrPrimaryExcess.clear();
}

}  // namespace

bool cmdGenLnCancel_Click(GInfoScreen& s, QString& masterPolicyNo) {
    TraceRoutine(kTraceName, 0);
    bool result = true;
    try {
        const bool enquiry = gstrAppMode.toUpper().startsWith(u'Q');
        if (!enquiry) {
            // The user decides while the WIP is still held: Cancel leaves everything as it was.
            const bool hasRows = s.WipExists();
            // Without worksheet rows Discard only means that the Cancel goes on: hasRows is tested
            // first below, and that branch does its own clean-up instead of calling discardWip.
            Decision decision = Decision::Discard;
            if (hasRows) {
                decision = decideForWorksheet();
            } else if ((gbIsQuickQuote || typedWorkUnsaved(s)) &&
                       forms::MsgBox(GetMessageText(1752), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) !=
                           forms::vbYes) {
                decision = Decision::StayOpen;
            }
            if (decision == Decision::StayOpen) {
                TraceRoutine(kTraceName, 1);
                return s.isFullScreen();
            }
            if (!FreeWip()) {
                TraceRoutine(kTraceName, 1);
                return true;
            }
            if (gbOSPStyle) {
                // The flag goes down before the call, so an error in EndCorbaSession does not make
                // a second Cancel end the session again.
                gbOSPStyle = false;
                EndCorbaSession();
            }
            if (!hasRows) {
                DeleteSubmissionNo();
                DeleteReferralTriggers(QStringLiteral("%"));
                dropUnsavedWip(s);
            } else if (decision == Decision::Keep) {
                keepWip();
            } else {
                discardWip();
            }
        } else if (gbOSPStyle) {
            gbOSPStyle = false;
            EndCorbaSession();
        }
        closeScreen(masterPolicyNo);
        // Vireo asked to be shown the policy: leaving it is its cancel.
        if (gstrVireoMode == u"D") VireoModeFinish(QStringLiteral("X"));
    } catch (const RuntimeError& e) {
        // Error 91 ends the Cancel without a box and any other number is shown. Either way the
        // steps after the error are skipped, the close too if it was not reached, and the result
        // is still true.
        if (e.number() != 91)
            forms::MsgBox(QStringLiteral("Err; %1, %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
    }
    return result;
}

// The text depends on the order and number of the widgets as well as on their contents, so a grid
// row added since the last KeepScreenEntries counts as a change even while its cells are empty.
QString ScreenEntries(GInfoScreen& s) {
    QStringList parts;
    for (const QObject* o : s.widget()->findChildren<QObject*>()) {
        if (const auto* grid = qobject_cast<const QTableWidget*>(o)) {
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    parts << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        } else if (const auto* box = qobject_cast<const QLineEdit*>(o)) {
            // A list's own edit box is read with its list.
            if (!qobject_cast<const QComboBox*>(box->parent())) parts << box->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(o)) {
            // Index and text both count: the index tells two entries with the same text apart, and
            // the text catches typing in an editable list that leaves the index alone.
            parts << QString::number(list->currentIndex()) + u':' + list->currentText();
        } else if (const auto* option = qobject_cast<const QAbstractButton*>(o); option && option->isCheckable()) {
            parts << (option->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    // The separator keeps the borders between entries: without it AB next to C would give the same
    // text as A next to BC, and that change would go unseen.
    return parts.join(QChar(0x1F));
}

// Has to run after the screen is filled; otherwise typedWorkUnsaved would take the loaded values
// for typing.
void KeepScreenEntries(GInfoScreen& s) { s.entriesKept_ = ScreenEntries(s); }

void DeleteSubmissionNo() {
    const qint32 carriers = statusValue("9");
    const QString submission = TrimBlanks(gstrPolDetSubmissionNo);
    if (carriers < 2 && !submission.isEmpty() && (gstrAppMode == u"NS" || gstrAppMode == u"RS")) {
        SQL_FlushResults(giDBConn);
        if (!SendCommandAccepted("EXEC CL_CHN_DELETE_SUBMISSION_NO " +
                                 SQL_FormatValue(gClientRecord.ClientId.str(), 1) + ", " +
                                 SQL_FormatValue(gstrProductCd, 1) + ", " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                                 SQL_FormatValue(submission, 1)))
            sayWarning(kMsgSubmissionNotReleased, BoxPointer::Arrow);
    }
}

}  // namespace koru::GInfoML_cr
