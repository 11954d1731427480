/*
 * Holds the work behind the marine coverage dialog. The load fills the header boxes and the tax
 * list, then has GET_DATA select the coverage's stored code or the list's default; OK sends the
 * chosen code to the server and marks the worksheet row. All of it works on the row in gGridRow
 * and on the transaction globals, so these must describe the coverage before the dialog is
 * created.
 */
#include "sections/marine/marcv_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/marine/frmmarcv.h"
#include "sections/marine/marine_record.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QLineEdit>
#include <QVector>

namespace koru::marcv_cr {

namespace {

// The coverage's tax code written: the last 3 characters of the chosen item, its code.
QString chosenTaxCode(const frmmarcv& s) { return forms::ListText(s.cboTaxPctcd).trimmed().right(3).trimmed(); }

// Searches with the same width the load pads the names to; the two must change together.
void choose(frmmarcv& s, const QString& code) {
    forms::setListIndex(s.cboTaxPctcd, FindListIndexByPaddedCode(s.cboTaxPctcd, code, kTaxListWidth));
}

}  // namespace

bool frmmarcv_Form_Load_Core(frmmarcv& s) {
    WriteTraceLine(s.windowTitle());
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    CenterForm(&s);
    const QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"));
    const std::pair<QLineEdit*, const char*> header[] = {
        {s.txtClientId, "txtClientId"}, {s.txtLastnme, "txtLastName"}, {s.txtPolicy, "txtPolicy"},
        {s.txtCertNo, "txtCertNo"},     {s.txtRnlCertNo, "txtRenewal"}, {s.txtEndorNo, "txtEndorseNo"},
        {s.txtproductnm, "txtProduct"}};
    // A box whose source control is not found on the rating screen keeps its own text, but is
    // locked all the same.
    for (const auto& [box, name] : header) {
        if (const auto* source = forms::NamedControl<QLineEdit>(rating, name)) box->setText(source->text());
        SetControlEditable(box, false);
    }
    s.txtReferno->setText(gstrRefNo);
    SetControlEditable(s.txtReferno, false);
    QVector<QStringList> rows;
    if (ReadCommandRows("Execute cl_cr_marine_taxpctcd " + SqlText(gstrRefGroupCd), &rows)) {
        for (const QStringList& r : rows) {
            // Name padded to 80, a space, then the code: a 3-character code sits at positions 82
            // to 84, where chosenTaxCode cuts it off the end.
            const int at = forms::AddItem(s.cboTaxPctcd, r.value(1).trimmed().leftJustified(kTaxListWidth) + u' ' +
                                                             r.value(0).trimmed());
            forms::setShownWidth(s.cboTaxPctcd, at, kTaxListWidth);
            // The default comes with each row, so the last row's value stands.
            s.DefaultCode = r.value(2).trimmed();
        }
        ShowCodesAligned(s.cboTaxPctcd);
    }
    // Must follow the list fill, since it selects among the items and may need DefaultCode.
    s.GET_DATA();
    // Runs after GET_DATA, which disabled OK for "Q" and "O". Here "Q" gets it back, as a plain
    // way to close, while "O" is left out and keeps it disabled.
    if (MarineViewOnly() && gstrAppMode.left(1).toUpper() != u"O") {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    // Comes last so that no earlier step can enable OK again.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmmarcv_GET_DATA_Core(frmmarcv& s) {
    const QString objects = SqlNumber(gGridRow.SectNo) + ", " + SqlNumber(gGridRow.RiskNo) + ", " + SqlNumber(gGridRow.CovNo);
    QString read;
    if (MarinePermanentCopy()) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(false);
        read = "EXEC cl_cr_tcovextn_enq_prs " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " +
               SqlNumber(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " + SqlNumber(glEndorNo) + ", " + objects;
    } else {
        read = "EXEC cl_cr_tcovextnw_prs " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + objects;
    }
    QVector<QStringList> rows;
    // A failed read leaves the list without a choice; the default below is only for a read that
    // succeeded, with or without a row.
    if (!ReadCommandRows(read, &rows)) return true;
    QString stored;
    for (const QStringList& r : rows) {
        // Zero-based, so this is the 16th column; with several rows the last one decides.
        stored = r.value(15).trimmed();
        choose(s, stored);
    }
    // A coverage without a code of its own takes the list's default.
    if (stored.isEmpty()) choose(s, s.DefaultCode);
    return true;
}

bool frmmarcv_cmdOK_Click_Core(frmmarcv& s) {
    if (MarineViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    QStringList v{SqlText(gstrRefNo),        SqlText(gstrWipIterNo),     SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                  SqlNumber(glCertNo),       SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo),        SqlNumber(gGridRow.LocNo),
                  SqlNumber(gGridRow.SectNo), SqlNumber(gGridRow.RiskNo), SqlNumber(gGridRow.CovNo)};
    // The list above fills positions 1 to 11, and i is the position of the next argument, up to
    // 37. Only 16, 27 and 32 carry a value; the rest go as blanks to keep the count.
    for (int i = 12; i <= 37; ++i) {
        if (i == 16) v << SQL_FormatValue(QStringLiteral("0"), 3);
        else if (i == 27) v << SqlText(chosenTaxCode(s));
        else if (i == 32) v << SqlText(gstrAppMode);
        else v << SqlText(QString());
    }
    {
        forms::HourglassPointer hourglass;
        // Refused, the server has said why: the screen stays and the row is not marked.
        if (!SendCommandAccepted("Execute cl_cr_tcovextnw_pru " + v.join(QStringLiteral(", ")))) return true;
    }
    // Reached only after an accepted write, so a refused one leaves the rating results standing.
    InvalidateRatingResults();
    if (const qint16 code = GridMarkRowDirty(gGridRow.Row); code != kGridOk) {
        ReportInternalError(QStringLiteral("frmmarcv:cmdOK_Click"), code);
        return true;
    }
    forms::Unload(&s);
    return true;
}

bool frmmarcv_cmdCancel_Click_Core(frmmarcv& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::marcv_cr
