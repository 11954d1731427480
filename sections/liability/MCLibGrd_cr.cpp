/*
 * Loads, saves and closes the contract value screen through cores that the dialog's handlers run.
 * Loading makes two reads with the same procedure, one for the risk's amount and one for the
 * section's hazard mark, then locks the controls according to the transaction. OK sends a single
 * positional command, then drops the rating results and marks the worksheet row as changed before
 * it unloads. gGridRow is read again at OK, so it must still describe the row that was loaded.
 * Runtime errors in the load and in OK end in a report, not in a failed return.
 */
#include "sections/liability/MCLibGrd_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/liability/frmMoneyLiabGuardDetail.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QVector>

namespace koru::MCLibGrd_cr {

namespace {

QString digits(qint64 v) { return QString::number(v); }
// Fills with leading zeros up to the width and never cuts: 42 at width 5 gives "00042", while
// 123456 stays as it is.
QString padded(qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QChar(u'0')); }

// Enquiry, an issued copy, a cancellation, or an endorsement that changes no cover.
bool mcLibGrdViewOnly() {
    // Only the first letter of the mode counts, in either case. An endorsement locks the screen
    // only together with change code 80 or 81; with any other change code it can be edited.
    const QString letter = gstrAppMode.left(1).toUpper();
    const QString change = TrimBlanks(gstrEndtTypeCd);
    return letter == u"Q" || letter == u"O" || letter == u"X" ||
           (letter == u"E" && (change == u"80" || change == u"81"));
}

// The casualty row in work of the row's risk, or of its section (risk 0).
QString readCommand(qint64 risk) {
    // Location 3, section 1, risk 2 ends the command with "03 , 1 , 2": the location goes as two
    // digits, the others unpadded.
    return "EXEC cl_cr_tpcasltyw_prs " + QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), padded(gGridRow.LocNo, 2),
                                                     digits(gGridRow.SectNo), digits(risk)}
                                             .join(QStringLiteral(" , "));
}

}  // namespace

bool frmMoneyLiabGuardDetail_Form_Load_Core(frmMoneyLiabGuardDetail& s) {
    forms::HourglassPointer hourglass;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    CenterForm(&s);
    // The data is read before the lock below, so a view-only screen still shows its values.
    s.Loaddata();
    s.setWindowTitle(TranslateLabel(QStringLiteral("M and C Liability Insurance")));
    // The lock covers the whole form first and the exceptions follow; in the other order it could
    // undo them. Cancel must stay enabled, since Escape works by clicking it.
    if (mcLibGrdViewOnly()) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(false);
        s.cmdLimitLiab->setEnabled(true);
    }
    // Comes after the view-only block and applies in every mode, so nothing can be saved while
    // this flag is set.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmMoneyLiabGuardDetail_Loaddata_Core(frmMoneyLiabGuardDetail& s) {
    try {
        QVector<QStringList> rows;
        // A failed read ends the load quietly: the amount box keeps what it had and the second
        // read is not tried.
        if (!ReadCommandRows(readCommand(gGridRow.RiskNo), &rows)) return true;
        // If several rows come back the last one counts; with none the box is blanked, which OK
        // later sends as 0.
        s.txtTotalContractVal->setText(rows.isEmpty() ? QString()
                                                      : NormalizeNumberText(TrimBlanks(rows.last().value(0))));
        // The mark belongs to the section, hence the second read with risk 0 into the same list.
        // The box is ticked only when the second column of the last row is exactly "S".
        if (!ReadCommandRows(readCommand(0), &rows)) return true;
        s.chkHazard->setChecked(!rows.isEmpty() && rows.last().value(1) == u"S");
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmMCLibGrd:Loaddata"), qint16(e.number()), e.description());
    }
    return true;
}

bool frmMoneyLiabGuardDetail_cmdOK_Click_Core(frmMoneyLiabGuardDetail& s) {
    try {
        // The amount as the box reads it exactly (a blank box is 0), as a plain literal whatever
        // marks the workstation uses.
        const QString value = s.txtTotalContractVal->Value().toText(2, u'.', QChar(), false);
        // The procedure takes these 23 values by position, so an entry may not be moved or
        // dropped. Codes go as quoted, zero-padded text (section code 7 as "07", risk code 42 as
        // "00042"), while location, section, risk and coverage numbers go as bare digits.
        const QStringList v{SqlText(gstrRefNo),
                            SqlText(gstrWipIterNo),
                            digits(gGridRow.LocNo),
                            SqlText(padded(gGridRow.SectCd, 2)),
                            digits(gGridRow.RiskNo),
                            SqlText(padded(gGridRow.RiskCd, 5)),
                            SqlText(gstrPolicyIssOffCd),
                            digits(gGridRow.SectNo),
                            digits(gGridRow.CovNo),
                            SqlText(padded(gGridRow.CovCd, 5)),
                            SqlText(gstrSrcSysID),
                            SqlText(gstrEnsureUserID),
                            SqlText(gstrPolicyNo),
                            digits(glCertNo),
                            SqlText(gstrRenewalCertNo),
                            digits(glEndorNo),
                            SqlText(gstrAppMode),
                            SqlText(gstrRefGroupCd),
                            SQL_FormatValue(gvProdEffDt, 4),
                            value,
                            SqlText(QString()),
                            QStringLiteral("0"),
                            SqlText(QStringLiteral("Y"))};
        {
            // The block ends the hourglass before the screen is unloaded, and on the early return
            // as well.
            forms::HourglassPointer hourglass;
            // Refused, the server has said why: the screen stays with the value typed.
            if (!SendCommandAccepted("Exec cl_cr_tpcasltyw_pru " + v.join(u','))) return true;
        }
        // Reached only after the server has accepted the row, so a refused save leaves the rating
        // results and the row's mark as they were.
        InvalidateRatingResults();
        // A grid error code is turned into an exception so that the handler below reports it; the
        // unload is then skipped and the screen stays open, with the casualty row already written.
        if (const qint16 code = GridMarkRiskChanged(gGridRow.Row); code != kGridOk)
            throw RuntimeError(code, QString());
        forms::Unload(&s);
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmMCLibGrd:cmdOk_Click"), qint16(e.number()), e.description());
    }
    return true;
}

bool frmMoneyLiabGuardDetail_cmdCancel_Click_Core(frmMoneyLiabGuardDetail& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::MCLibGrd_cr
