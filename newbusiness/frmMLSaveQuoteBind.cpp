#include "newbusiness/frmMLSaveQuoteBind.h"

#include "common/ui/open_screen.h"
#include "newbusiness/MLSaveQuoteBind_ba.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

using namespace MLSaveQuoteBind_cr;

frmMLSaveQuoteBind::frmMLSaveQuoteBind(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmMLSaveQuoteBind&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdIssue, &QPushButton::clicked, MLSaveQuoteBind_ba::cmdIssue_Click_Before,
                core(frmMLSaveQuoteBind_cmdIssue_Click_Core));
    forms::bind(cmdAcceptNow, &QPushButton::clicked, MLSaveQuoteBind_ba::cmdAcceptNow_Click_Before,
                core(frmMLSaveQuoteBind_cmdIssue_Click_Core));
    forms::bind(cmdRenewalIssue, &QPushButton::clicked, core(frmMLSaveQuoteBind_cmdRenewalIssue_Click_Core));
    // The commands whose work is not built yet say so.
    const std::pair<QPushButton*, const char*> later[] = {
        {cmdSave, "SaveQuoteBind.Suspend"},
        {cmdQuote, "SaveQuoteBind.Quote"},
        {cmdRenlReviewQuote, "SaveQuoteBind.Quote"},
        {cmdDelete, "SaveQuoteBind.Delete"},
        {cmdCovernote, "SaveQuoteBind.CoverNote"},
        {cmdNBindQuote, "SaveQuoteBind.NonBindingQuote"},
        {cmdConvert, "SaveQuoteBind.Convert"},
        {cmdRenewalSave, "SaveQuoteBind.RenewalDecision"},
        {cmdAccept, "SaveQuoteBind.RenewalDecision"},
        {cmdHoldNow, "SaveQuoteBind.RenewalDecision"},
        {cmdIssueDecline, "SaveQuoteBind.RenewalDecision"},
        {cmdRelease, "SaveQuoteBind.RenewalDecision"},
        {cmdNoAction, "SaveQuoteBind.RenewalDecision"},
        {cmdIssueNotice, "SaveQuoteBind.RenewalDecision"}};
    for (const auto& [button, what] : later)
        forms::bind(button, &QPushButton::clicked, [what] {
            ShowNotAvailable(QString::fromLatin1(what));
            return true;
        });
    forms::RunEvent({}, [this] { return frmMLSaveQuoteBind_Form_Load_Core(*this); });
}

void frmMLSaveQuoteBind::RecordTypeCdUpdate(const QString& recordTypeCd) {
    forms::RunEvent({}, [&] {
        frmMLSaveQuoteBind_RecordTypeCdUpdate_Core(*this, recordTypeCd);
        return true;
    });
}

bool frmMLSaveQuoteBind::Check_Admin_Type() {
    bool passed = false;
    forms::RunEvent({}, [&] {
        passed = frmMLSaveQuoteBind_Check_Admin_Type_Core(*this);
        return true;
    });
    return passed;
}

void frmMLSaveQuoteBind::UpdatePolicyRisk() {
    forms::RunEvent({}, [this] {
        frmMLSaveQuoteBind_UpdatePolicyRisk_Core(*this);
        return true;
    });
}

void frmMLSaveQuoteBind::Unload(bool& cancel) {
    (void)cancel;
    forms::RunEvent({}, [this] { return frmMLSaveQuoteBind_Form_Unload_Core(*this); });
}

void frmMLSaveQuoteBind::reject() {
    forms::RunEvent({}, [this] { return frmMLSaveQuoteBind_cmdRenewalIssue_Click_Core(*this); });
}

}  // namespace koru
