/*
 * Proposes a policy number and certificate when the policy number screen loads, and on OK records
 * the number, frees the WIP and posts the bind. The first load hook fills the boxes itself for two
 * kinds of administered policy; the second picks the source of the number for the others from
 * session globals and stored procedures. OK reads the number back from the boxes and passes it to
 * UpdatePolNo, then to GetPolNo_cr::ReleaseAndPostBind. gstrReturnStatus carries the outcome: "1"
 * from load and OK, "0" once a bind could not be posted.
 */
#include "newbusiness/GetPolNo_ba.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/services/polnorange.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/GetPolNo_cr.h"
#include "newbusiness/frmGetPolNo.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/submission_status.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"

#include <QLineEdit>

namespace koru::GetPolNo_ba {

namespace {

constexpr qint32 kMsgNoNumber = 86;

constexpr qint32 kMsgNoCertificateLeft = 2090;

// An admin type of blanks alone counts as not administered.
bool administered() { return !TrimBlanks(gstrAdminType).isEmpty(); }

// The lines whose policies are certificates under a number typed in full.
bool isCertificateLine() {
    return (gstrMajorlineCd == u"08" && gstrProductCd != u"082221") || gstrMajorlineCd == u"03" ||
           gstrMajorlineCd == u"06" || gstrMajorlineCd == u"23";
}

// The WIP number the rating worksheet shows; the WIP in work when the worksheet is not loaded.
QString worksheetWip() {
    QWidget* rate = forms::loadedScreen(QStringLiteral("frmNewRate"));
    auto* box = rate ? forms::NamedControl<QLineEdit>(rate, QStringLiteral("txtWIP")) : nullptr;
    return box ? box->text() : gstrRefNo;
}

// A server's certificate number as a number: anything that is not one is no certificate (0).
qint64 certificateValue(const QString& text) {
    // " 12 " gives 12, while "abc", "-3" and a blank give 0. Callers add 1 to the result, so an
    // unreadable last certificate leads to certificate 1.
    bool ok = false;
    const qint64 n = TrimBlanks(text).toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

}  // namespace

// Answers false in the two administered cases, where the boxes are already filled, and true
// otherwise, with the number boxes left untouched.
bool frmGetPolNo_Form_Load_Before(frmGetPolNo& s) {
    gCertificateLimitCheck = false;
    CenterForm(&s);
    gstrReturnStatus = QStringLiteral("1");
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const QString link = TrimBlanks(gstrMasterLinkType);
    if (link == u"U" && administered()) {
        s.cbopolicyno->setVisible(false);
        s.txtPolicyNo->setVisible(true);
        s.txtPolicyNo->setEnabled(false);
        s.txtPolicyNo->setText(gstrMasterPolicyNo);
        QVector<QStringList> rows;
        // No row counts as no certificate issued yet, so the box shows 1. With several rows the
        // last one decides.
        ReadCommandRows("EXEC CL_CHN_GET_MPCERTNO " + SQL_FormatValue(gstrMasterPolicyNo, 1), &rows);
        // Certificates are counted past 16 bits: a last one of 32767 gives 32768.
        const qint64 last = rows.isEmpty() ? 0 : certificateValue(rows.last().value(0));
        s.lblCertificateNo->setVisible(true);
        s.txtCertificateNo->setVisible(true);
        s.txtCertificateNo->setEnabled(false);
        s.txtCertificateNo->setText(QString::number(last + 1));
        return false;
    }
    // Administered without a master: the number box stays open for typing and the certificate is
    // fixed at 0.
    if (link.isEmpty() && administered()) {
        s.cbopolicyno->setVisible(false);
        s.txtPolicyNo->setVisible(true);
        s.lblCertificateNo->setVisible(true);
        s.txtCertificateNo->setVisible(true);
        s.txtCertificateNo->setEnabled(false);
        s.txtCertificateNo->setText(QStringLiteral("0"));
        return false;
    }
    return true;
}

bool frmGetPolNo_Form_Load_After(frmGetPolNo& s) {
    s.cmdCancel->setVisible(false);
    // Runs on each pass, before the line is looked at. The branch below relies on
    // gstrCertMasterPolicyNo and glCertNo, and a glCertNo of 0 means no certificate has been given
    // yet, so the master's last one plus 1 is proposed.
    const bool certificate = SelectWipCertificate(worksheetWip());
    if (gstrMajorlineCd == u"08" && certificate) {
        s.txtMajorLineCd->setVisible(false);
        s.cbopolicyno->setEditText(gstrCertMasterPolicyNo);
        s.txtCertificateNo->setText(glCertNo != 0 ? QString::number(glCertNo)
                                                  : QString::number(certificateValue(GetLastCertificateNo(
                                                                        gstrCertMasterPolicyNo)) +
                                                                    1));
    } else if (gstrAppMode == u"NS") {
        // Writes the box only when the trimmed texts differ, so a number already shown is not set
        // a second time.
        const auto propose = [&s](const QString& number) {
            if (TrimBlanks(number) != TrimBlanks(s.cbopolicyno->currentText()))
                s.cbopolicyno->setEditText(TrimBlanks(number));
        };
        if (gstrMasterLinkType.toUpper() == u"U") {
            propose(gstrMasterPolicyNo);
            if (glCertNo != 0) {
                s.txtCertificateNo->setText(QString::number(glCertNo));
            } else {
                // A blank answer means there is no certificate to issue under this master: OK is
                // disabled and Cancel, hidden at the top of this method, comes back as the way
                // out.
                const QString next = GetNextCertificateNo();
                s.txtCertificateNo->setText(next);
                if (next.isEmpty()) {
                    s.cmdOK->setEnabled(false);
                    s.cmdCancel->setVisible(true);
                }
            }
        } else if (TrimBlanks(gstrPolicyNo).isEmpty()) {
            // Order of the sources for a new policy without a number: the prior policy's number if
            // the server finds it, else the next number of the range. The prior lookup also fills
            // the certificate box, so only the range branch sets it to 0.
            QString proposed;
            if (LoadPriorPolicyCertificate(s) == u"True") {
                proposed = gstrPriorPolicyNo;
            } else {
                proposed = GetPolicyNoFromRange();
                s.txtCertificateNo->setText(QStringLiteral("0"));
                // No number from the range: the boxes are locked, "MAX" stands in the certificate
                // box, and the steps after the branches are skipped.
                if (TrimBlanks(proposed).isEmpty()) {
                    s.cbopolicyno->setEnabled(false);
                    s.txtCertificateNo->setEnabled(false);
                    s.txtCertificateNo->setText(QStringLiteral("MAX"));
                    return true;
                }
            }
            const QString trimmed = TrimBlanks(proposed);
            // This product shows just the last six characters, so "AB12345678" is proposed as
            // "345678"; a shorter number is shown whole.
            propose(gstrProductCd == u"082221" ? trimmed.right(6) : trimmed);
        } else {
            propose(gstrPolicyNo);
            s.txtCertificateNo->setText(QString::number(glCertNo));
        }
        s.txtMajorLineCd->setVisible(false);
        if (TrimBlanks(s.cbopolicyno->currentText()).isEmpty()) s.cmdOK->setEnabled(false);
    }
    // The proposal is not editable here, whichever branch made it.
    s.cbopolicyno->setEnabled(false);
    s.txtCertificateNo->setEnabled(false);
    return true;
}

// A failed query answers "False" just as an unknown policy does, so the caller falls back to the
// range. Each row overwrites the one before, leaving the last row's certificate and times renewed.
QString LoadPriorPolicyCertificate(frmGetPolNo& s) {
    QVector<QStringList> rows;
    if (!ReadCommandRows("EXECUTE cl_chn_get_prior_polcert '" + SQL_EscapeQuotes(gstrPriorPolicyNo) + "'", &rows))
        return QStringLiteral("False");
    QString found = QStringLiteral("False");
    for (const QStringList& row : rows) {
        found = QStringLiteral("True");
        s.txtCertificateNo->setText(TrimBlanks(row.value(0)));
        gstrTimesRenewed = TrimBlanks(row.value(1));
    }
    return found;
}

bool frmGetPolNo_cmdOK_Click_Before(frmGetPolNo& s) {
    // Keeps the hidden text box in step with the combo. isHidden tells whether the control itself
    // was hidden, whereas isVisible would also depend on its parents being shown.
    if (!s.cbopolicyno->isHidden() && s.txtPolicyNo->isHidden())
        s.txtPolicyNo->setText(TrimBlanks(s.cbopolicyno->currentText()));
    gstrReturnStatus = QStringLiteral("1");
    const bool typed = administered();
    if (typed && TrimBlanks(s.txtPolicyNo->text()).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoNumber), forms::vbInformation, gstrAppTitle);
        s.txtPolicyNo->setFocus();
        return false;
    }
    // An administered number comes from the text box, any other from the combo.
    QString number = TrimBlanks(typed ? s.txtPolicyNo->text() : s.cbopolicyno->currentText());
    if (gCertificateLimitCheck && isCertificateLine()) {
        number = TrimBlanks(s.txtPolicyNo->text());
        QVector<QStringList> rows;
        ReadCommandRows("EXECUTE cl_ch_max_certno_chk '" + SQL_EscapeQuotes(gstrRefNo) + "', '" +
                            SQL_EscapeQuotes(gstrWipIterNo) + "', '" + SQL_EscapeQuotes(number) + "'",
                        &rows);
        for (const QStringList& row : rows) {
            const qint32 next = ValInt32(TrimBlanks(row.value(0)));
            if (next == -1) {
                forms::MsgBox(GetMessageText(kMsgNoCertificateLeft), forms::vbInformation, gstrAppTitle);
                s.txtPolicyNo->clear();
                s.txtPolicyNo->setFocus();
                return false;
            }
            s.txtCertificateNo->setText(QString::number(next));
        }
    }
    // The number goes by reference: on success the core update cuts it to ten characters in
    // capitals, and that form is passed on to the release.
    if (s.UpdatePolNo(number)) {
        // The print selection is handed over as a callback so that it runs after the WIP is freed
        // and before the bind is queued. False means the WIP was not freed: the screen stays open
        // and the submission keeps its status.
        if (!GetPolNo_cr::ReleaseAndPostBind(s, number, [] { ShowPrintDocSelect(); })) return false;
        // The submission the policy is issued from is used up; a bind not posted is issued again.
        if (gstrReturnStatus != u"0")
            UpdateSubmissionOfWip(gstrAppMode, gstrSubmissionNo, QStringLiteral("K"));
    }
    // Reached after a refused number as well as after an issue, but not after the early returns
    // above.
    if (!TrimBlanks(gstrPrimaryExcess).isEmpty()) gstrPrimaryExcess.clear();
    return false;
}

bool frmGetPolNo_cmdOK_Click_After(frmGetPolNo&) {
    ShowPrintDocSelect();
    return true;
}

// Does nothing of its own; the core handler of the same event appends the server's answer to the
// typed text.
bool frmGetPolNo_txtPolicyNo_LostFocus_Before(frmGetPolNo&) { return false; }

}  // namespace koru::GetPolNo_ba
