/*
 * Loads and saves the fire premium and rate of the coverage in gGridRow. The load walks up the
 * worksheet for the names of the risk, section and location, reads the stored values, and records
 * in mbEditable whether the transaction may change them. It also keeps the section, risk and
 * coverage numbers as text on the form, and OK builds its write from those. OK then marks the
 * worksheet row, which it still takes from gGridRow.
 */
#include "sections/property/ExtCvrg_ba.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/property/ExtCvrg_cr.h"
#include "sections/property/frmExtCvrg.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

namespace koru::ExtCvrg_ba {

namespace {

// The amount's text with ".00" where it has no decimals, so that zero goes as 0.00 too.
QString amount(Currency value) {
    QString t = value.toShortText();
    // A whole amount such as 12 goes as 12.00, while 12.5 already has its point and stays as it
    // is.
    if (!t.contains(u'.')) t += QStringLiteral(".00");
    return SQL_FormatValue(t, 3);
}

// The name of the row's parent, and that parent; blank when it cannot be read.
QString parentName(GridRow& row) {
    // The row passed in is replaced by its parent, so repeated calls climb one level at a time.
    qint16 parent = row.Parent;
    GridRow up;
    if (parent < 0 || GridGetRow(parent, up) != kGridOk) {
        row = GridRow{};
        // A negative parent makes each later call end in the same branch, so the names above a gap
        // stay blank too.
        row.Parent = -1;  // nor can its ancestors
        return QString();
    }
    row = up;
    return up.Name;
}

QString extCvrgShown(const QStringList& row, int column) {
    const QString value = row.value(column - 1).trimmed();
    // Zero instead of a blank, so an unset premium or rate shows as a number in its box.
    return value.isEmpty() || value == u"NULL" ? QStringLiteral("0") : NormalizeNumberText(value);
}

}  // namespace

bool frmExtCvrg_Form_Load_Before(frmExtCvrg& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    CenterForm(&s);
    s.txtReferNo->setText(gstrRefNo);
    s.txtPolicy->setText(gstrPolicyNo);
    s.txtCertNo->setText(QString::number(glCertNo));
    s.txtRnlCertNo->setText(gstrRenewalCertNo);
    s.txtendorsnno->setText(QString::number(glEndorNo));
    s.mstrSectNo = QString::number(gGridRow.SectNo);
    s.mstrRiskNo = QString::number(gGridRow.RiskNo);
    s.mstrCovNo = QString::number(gGridRow.CovNo);

    s.txtCoverage->setText(gGridRow.Name);
    // Climbs on a copy; gGridRow must keep the coverage for the numbers and for OK.
    GridRow ancestor = gGridRow;
    // The order matters: each call moves ancestor one level up, from the coverage to risk, section
    // and location.
    s.txtRisk->setText(parentName(ancestor));
    s.txtSection->setText(parentName(ancestor));
    s.txtlocation->setText(parentName(ancestor));

    QStringList values{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),    SqlNumber(QString::number(glCertNo)),
                       SqlText(gstrRenewalCertNo),  SqlNumber(QString::number(glEndorNo)), SqlNumber(s.mstrSectNo),
                       SqlNumber(s.mstrRiskNo),     SqlNumber(s.mstrCovNo)};
    // Enquiry reads the issued copy; every other transaction its work copy.
    if (gstrAppMode.left(1).toUpper() != u"Q") values << SqlText(gstrRefNo) << SqlText(gstrWipIterNo);
    QVector<QStringList> rows;
    if (ReadCommandRows(QStringLiteral("Execute cl_chl_tcovextn_enq_prs ") + values.join(u','), &rows) &&
        !rows.isEmpty()) {
        s.txtFirePremium->setText(extCvrgShown(rows.first(), 1));
        s.txtFireRate->setText(extCvrgShown(rows.first(), 2));
    }
    // Kept on the form for OK, which does not ask again.
    s.mbEditable = ExtCvrg_cr::EditableTransaction();
    if (!s.mbEditable) {
        SetFormReadOnly(&s);
        // OK stays usable on a locked screen, where it only closes.
        s.cmdOK->setEnabled(true);
        s.cmdCancel->setEnabled(true);
    }
    // Placed after the lock, which would otherwise enable OK again.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return false;
}

bool frmExtCvrg_cmdOK_Click_Before(frmExtCvrg& s) {
    // The same rule as the load: a screen that was shown locked writes nothing.
    if (!s.mbEditable) {
        forms::Unload(&s);
        return false;
    }
    const Currency premium = s.txtFirePremium->Value(), rate = s.txtFireRate->Value();
    // Only one of the two may be set. A premium of 100 with a rate of 0 passes, and so do two
    // zeros, which is how stored values are reset.
    if (!premium.isZero() && !rate.isZero()) {
        forms::MsgBox(GetMessageText(ExtCvrg_cr::kMsgPremiumOrRate), forms::vbCritical, gstrAppTitle);
        return false;
    }
    const QString blank = SqlText(QString());
    QStringList values{SqlText(gstrRefNo),
                       SqlText(gstrWipIterNo),
                       SqlText(gstrPolicyIssOffCd),
                       SqlText(gstrPolicyNo),
                       QString::number(glCertNo),
                       SqlText(gstrRenewalCertNo),
                       QString::number(glEndorNo),
                       SqlNumber(QString::number(gGridRow.LocNo)),
                       SqlNumber(s.mstrSectNo),
                       SqlNumber(s.mstrRiskNo),
                       SqlNumber(s.mstrCovNo)};
    // Eleven keys are in the list, so i is the argument's position. The rate lands at 16, the user
    // and the mode at 31 and 32, and the premium last at 38; changing a loop's bounds shifts every
    // value after it.
    for (int i = 12; i <= 15; ++i) values << blank;
    values << amount(rate);
    for (int i = 17; i <= 30; ++i) values << blank;
    values << SqlText(gstrEnsureUserID) << SqlText(gstrAppMode);
    for (int i = 33; i <= 37; ++i) values << blank;
    values << amount(premium);
    {
        // The inner block ends the hourglass object before the row is marked and the screen
        // closes.
        forms::HourglassPointer hourglass;
        // A refused write keeps the screen and leaves the row as it was; the server's message says why.
        if (!SendCommandAccepted(QStringLiteral("Execute cl_chl_tcovextnw_pru ") + values.join(u','))) return false;
    }
    // Both marks come after the accepted write and before the unload, so the screen is still there
    // if an error is raised.
    if (const qint16 r = GridMarkRowDirty(gGridRow.Row)) RaiseGridError(r);
    if (const qint16 r = GridMarkRiskChanged(gGridRow.Row)) RaiseGridError(r);
    forms::Unload(&s);
    return false;
}

}  // namespace koru::ExtCvrg_ba
