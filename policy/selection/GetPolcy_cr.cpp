#include "policy/selection/GetPolcy_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "policy/selection/frmGetPolicy.h"

#include <cmath>

namespace koru::GetPolcy_cr {

namespace {

constexpr qint32 kMsgEnterPolicy = 86;
constexpr qint32 kMsgPolicyNotFound = 270;
constexpr qint32 kMsgEnterCertificate = 2544;
constexpr qint32 kMsgCopyQuestion = 2545;

void inform(qint32 message) {
    forms::MsgBox(GetMessageText(message), forms::vbInformation, gstrAppTitle);
}

QString cell(qint16 column) { return TrimBlanks(SqlData(giDBConn, column)); }

// A number or amount argument: its literal, or NULL for a value that is not a number.
QString numberLiteral(const QString& value, qint16 kind) {
    const QString v = TrimBlanks(value);
    bool ok = false;
    v.toDouble(&ok);
    return ok ? SQL_FormatValue(v, kind) : QStringLiteral("NULL");
}

// The policy in work's general information as new business on the WIP now in gstrRefNo, by
// its public load.
void reloadGeneralInformation() {
    if (gfrmGInfo.isNothing()) return;
    // A screen loaded only now has run its load already.
    const bool wasLoaded = forms::isLoaded(gfrmGInfo.formName());
    QWidget* w = LoadScreen(gfrmGInfo, QStringLiteral("frmGInfoML"));
    auto* screen = dynamic_cast<GInfoScreen*>(w);
    if (screen && wasLoaded) screen->runMethod(QStringLiteral("Form_Load"));
    if (w) w->show();
}

}  // namespace

bool Form_Load_Before(frmGetPolicy& s) {
    forms::setBackColor(s.txtPolicyNo, forms::kColorYellow);
    forms::setBackColor(s.txtCertificateNo, forms::kColorYellow);
    return true;
}

bool Form_Load_Core(frmGetPolicy& s) {
    s.mbBusy = false;
    s.mbCancel = false;
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool cmdCancel_Click_Core(frmGetPolicy& s) {
    if (s.mbBusy)
        s.mbCancel = true;
    else
        forms::Unload(&s);
    return true;
}

bool GetCopyFromPolicy_Core(frmGetPolicy& s) {
    s.mlEndorNo = 0;
    const QString text = QStringLiteral("Execute cl_cr_get_copy_policy ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) +
                         QStringLiteral(", ") + SQL_FormatValue(s.mstrPolicyNo, 1) + QStringLiteral(", ") +
                         SQL_FormatValue(QString::number(s.mlCertNo), 2);
    const bool sent = SQL_Select(giDBConn, text) == dbclient::SUCCEED;
    if (sent) {
        // The last row decides.
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            s.mstrRenewalCertNo = cell(1);
            s.mlEndorNo = qint32(ValText(cell(2)));
            s.mstrEffDate = cell(3);
        }
    }
    SQL_FlushResults(giDBConn);
    return sent;
}

bool GetDurlInfo_Core(frmGetPolicy& s) {
    s.mastrDurl = QStringList(8);
    const QString text = QStringLiteral("EXECUTE cl_cr_tmultnatw_prs ") + QuotedText(gstrRefNo) + u',' +
                         QuotedText(gstrWipIterNo);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        for (int i = 0; i < 8; ++i) s.mastrDurl[i] = cell(qint16(i + 1));
        if (!s.mastrDurl[4].isEmpty()) s.mastrDurl[4] = NormalizeNumberText(s.mastrDurl[4]);
    }
    SQL_FlushResults(giDBConn);
    return true;
}

bool OverlayDurlInfo_Core(frmGetPolicy& s) {
    const QStringList& d = s.mastrDurl;
    const auto text = [](const QString& v) { return SQL_FormatValue(v, 1); };
    const QStringList first{text(TrimBlanks(gstrRefNo)),
                            text(TrimBlanks(gstrWipIterNo)),
                            text(gstrPolIssOffCd),
                            text(gstrPolicyNo),
                            text(QString::number(glCertNo)),
                            text(gstrRenewalCertNo),
                            text(QString::number(glEndorNo)),
                            text(d[0]),
                            text(d[1]),
                            text(d[3]),
                            text(d[2])};
    const QStringList rest{text(gstrEndActCd),     text(gstrSrcSysID),       text(gstrEnsureUserID),
                           numberLiteral(d[4], 3), text(gstrAppMode),        numberLiteral(d[5], 2),
                           text(d[6]),             numberLiteral(d[7], 2)};
    return SendCommandAccepted(QStringLiteral("exec cl_cr_tmultnatw_pru") + first.join(QStringLiteral(" , ")) +
                               u',' + rest.join(u','));
}

bool cmdOK_Click_Core(frmGetPolicy& s) {
    const QString policy = TrimBlanks(s.txtPolicyNo->text());
    const double certificate = std::nearbyint(ValText(s.txtCertificateNo->text()));
    if (policy.isEmpty()) {
        inform(kMsgEnterPolicy);
        return true;
    }
    if (!(certificate > 0) || certificate > 2147483647.0) {
        inform(kMsgEnterCertificate);
        return true;
    }
    s.mstrPolicyNo = policy;
    s.mlCertNo = qint32(certificate);
    if (forms::MsgBox(GetMessageText(kMsgCopyQuestion) + policy, forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
        forms::vbNo)
        return true;

    forms::setMousePointer(forms::vbHourglass);
    // A failed lookup was reported by the server's own box.
    if (!s.GetCopyFromPolicy()) {
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    if (s.mlEndorNo == 0) {
        forms::setMousePointer(forms::vbDefault);
        inform(kMsgPolicyNotFound);
        return true;
    }
    gstrPolicyNo = s.mstrPolicyNo;
    glCertNo = s.mlCertNo;
    glEndorNo = s.mlEndorNo;
    gstrRenewalCertNo = s.mstrRenewalCertNo;
    gstrTransEffDt = s.mstrEffDate;
    s.GetDurlInfo();
    const QString workedOn = gstrRefNo;

    s.cmdOK->setEnabled(false);
    forms::setMousePointer(forms::vbDefault);
    const bool ready = WaitForPolicyCopy(s.mbBusy, s.mbCancel, s.SSPnlCopy, s.SSPnlStatusbar);
    s.cmdOK->setEnabled(true);
    forms::setMousePointer(forms::vbHourglass);
    gstrPolicyNo.clear();
    gstrRenewalCertNo.clear();
    glCertNo = 0;
    glEndorNo = 0;

    const auto giveUp = [&] {
        gstrRefNo = workedOn;
        gbCopyPolicyReload = false;
        forms::setMousePointer(forms::vbDefault);
        forms::Unload(&s);
        return true;
    };
    if (!ready || TrimBlanks(gstrRefNo).isEmpty()) return giveUp();

    gstrAppMode = QStringLiteral("NS");
    gbWorksheetExists = true;
    // The overlay goes before the reload reads the new WIP; a refused one (the server's box was
    // shown) ends the copy as one that did not complete.
    if (!s.mastrDurl[0].isEmpty() && !s.OverlayDurlInfo()) return giveUp();
    gbCopyPolicyReload = true;
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    reloadGeneralInformation();
    return true;
}

}  // namespace koru::GetPolcy_cr
