#include "policy/maintenance/MasterPolicyLink_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/polnorange.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "policy/maintenance/frmMasterPolicyLink.h"

namespace koru::MasterPolicyLink_cr {

namespace {

constexpr qint32 kMsgNoSuchPolicy = 1773;
constexpr qint32 kMsgNoMasterPolicy = 12135;

bool underlyer() { return TrimBlanks(gstrMasterLinkType).toUpper() == u"U"; }

// The link's (policy, office) arguments.
QString linkArguments(const QString& policy) { return QuotedText(policy) + u',' + QuotedText(gstrPolicyIssOffCd); }

// A date column of the link dates; nullopt for a blank or unreadable one, which keeps the date.
std::optional<QDate> linkDay(const QString& text) {
    const QString v = TrimBlanks(text);
    if (v.isEmpty()) return std::nullopt;
    const auto when = ParseDateText(v);
    if (!when || !when->date().isValid()) return std::nullopt;
    return when->date();
}

}  // namespace

bool Form_Load_Core(frmMasterPolicyLink& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    s.txtLinkNo->setText(gstrMasterPolicyNo);
    s.txtLinkNo->selectAll();
    forms::setBackColor(s.txtLinkNo, forms::kColorYellow);
    forms::setBackColor(s.cboMPNumbers, forms::kColorYellow);
    if (!underlyer()) {
        s.cboMPNumbers->hide();
        return true;
    }
    s.txtLinkNo->hide();
    FillMasterPolicyCombo(s.cboMPNumbers);
    if (s.cboMPNumbers->count() == 0) {
        forms::MsgBox(GetMessageText(kMsgNoMasterPolicy), forms::vbExclamation, s.windowTitle());
        s.cmdOK->setEnabled(false);
    }
    return true;
}

bool cmdOK_Click_Core(frmMasterPolicyLink& s) {
    const QString policy = TrimBlanks(underlyer() ? s.cboMPNumbers->currentText() : s.txtLinkNo->text());
    QVector<QStringList> rows;
    const QString existsCall = QStringLiteral("execute cl_cr_policy_exists ") + linkArguments(policy);
    const bool exists = !policy.isEmpty() && ReadCommandRows(existsCall, &rows) && !rows.isEmpty();
    if (!exists) {
        forms::MsgBox(GetMessageText(kMsgNoSuchPolicy), forms::vbCritical, gstrAppTitle);
        s.txtLinkNo->setText(QStringLiteral(" "));
        return true;
    }
    gstrMasterPolicyNo = policy;
    rows.clear();
    if (ReadCommandRows(QStringLiteral("execute cl_cr_get_link_dates ") + linkArguments(policy), &rows) &&
        !rows.isEmpty()) {
        if (const auto start = linkDay(rows.first().value(0))) gMasterPolicy.periodStartDt = *start;
        if (const auto end = linkDay(rows.first().value(1))) gMasterPolicy.periodEndDt = *end;
    }
    s.setResult(QDialog::Accepted);
    forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmMasterPolicyLink& s) {
    s.setResult(QDialog::Rejected);
    forms::Unload(&s);
    return true;
}

}  // namespace koru::MasterPolicyLink_cr
