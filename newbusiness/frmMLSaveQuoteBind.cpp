/*
 * Binds the buttons of the Save/Quote/Bind screen to their cores, many of them behind a question
 * or hook that runs first and two with a hook that runs afterwards. Some buttons share a core, and
 * the four renewal decisions share one method that is told them apart by a letter. The public
 * methods wrap their cores in RunEvent in the same way, and the load core runs once the buttons
 * are bound.
 */
#include "newbusiness/frmMLSaveQuoteBind.h"

#include "newbusiness/MLSaveQuoteBind_ba.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "newbusiness/MLSaveQuoteCommands_cr.h"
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
    // Shares the core of cmdIssue and differs only in its hook, so a change to that core reaches
    // both buttons.
    forms::bind(cmdAcceptNow, &QPushButton::clicked, MLSaveQuoteBind_ba::cmdAcceptNow_Click_Before,
                core(frmMLSaveQuoteBind_cmdIssue_Click_Core));
    forms::bind(cmdRenewalIssue, &QPushButton::clicked, core(frmMLSaveQuoteBind_cmdRenewalIssue_Click_Core));
    // Makes the step that asks the question with the given number. The number is captured by value
    // because the click comes after the constructor has ended.
    const auto ask = [](qint32 question) { return [question] { return MLSaveQuoteBind_ba::AskFirst(question); }; };
    forms::bind(cmdSave, &QPushButton::clicked, ask(12000), core(frmMLSaveQuoteBind_cmdSave_Click_Core));
    forms::bind(cmdQuote, &QPushButton::clicked, ask(12002), core(frmMLSaveQuoteBind_cmdQuote_Click_Core));
    // Asks the same question and runs the same core as cmdQuote.
    forms::bind(cmdRenlReviewQuote, &QPushButton::clicked, ask(12002), core(frmMLSaveQuoteBind_cmdQuote_Click_Core));
    forms::bind(cmdDelete, &QPushButton::clicked, ask(12005), core(frmMLSaveQuoteBind_cmdDelete_Click_Core));
    forms::bind(cmdCovernote, &QPushButton::clicked, ask(12003), core(frmMLSaveQuoteBind_cmdCovernote_Click_Core),
                MLSaveQuoteBind_ba::ShowPrintDocSelect_After);
    forms::bind(cmdNBindQuote, &QPushButton::clicked, ask(12001), core(frmMLSaveQuoteBind_cmdNBindQuote_Click_Core),
                MLSaveQuoteBind_ba::ShowPrintDocSelect_After);
    forms::bind(cmdConvert, &QPushButton::clicked, MLSaveQuoteBind_ba::cmdConvert_Click_Before,
                core(frmMLSaveQuoteBind_cmdConvert_Click_Core));
    forms::bind(cmdRenewalSave, &QPushButton::clicked, core(frmMLSaveQuoteBind_cmdRenewalSave_Click_Core));
    // Capturing the bare pointer is enough as long as string literals are passed, since they last
    // for the whole program.
    const auto decide = [this](const char* letter) {
        return [this, letter] {
            // Opens a RunEvent of its own inside the one of the click. It returns nothing, so the
            // step reports true whatever became of the decision.
            AutoRenewalProcess(QString::fromLatin1(letter));
            return true;
        };
    };
    forms::bind(cmdAccept, &QPushButton::clicked, ask(12010), decide("A"));
    forms::bind(cmdHoldNow, &QPushButton::clicked, ask(12012), decide("H"));
    forms::bind(cmdRelease, &QPushButton::clicked, ask(12175), decide("R"));
    forms::bind(cmdLapse, &QPushButton::clicked, ask(12015), decide("L"));
    forms::bind(cmdIssueDecline, &QPushButton::clicked, ask(12014), core(frmMLSaveQuoteBind_cmdIssueDecline_Click_Core));
    forms::bind(cmdIssueNotice, &QPushButton::clicked, ask(12013), core(frmMLSaveQuoteBind_cmdIssueNotice_Click_Core));
    forms::bind(cmdNoAction, &QPushButton::clicked, ask(12016), core(frmMLSaveQuoteBind_cmdNoAction_Click_Core));
    forms::RunEvent({}, [this] { return frmMLSaveQuoteBind_Form_Load_Core(*this); });
}

void frmMLSaveQuoteBind::RecordTypeCdUpdate(const QString& recordTypeCd) {
    forms::RunEvent({}, [&] {
        frmMLSaveQuoteBind_RecordTypeCdUpdate_Core(*this, recordTypeCd);
        return true;
    });
}

bool frmMLSaveQuoteBind::Check_Admin_Type() {
    // Starts false, so a check that does not run to its end counts as not passed. The true
    // returned by the lambda only tells RunEvent that the step is done; the answer travels in
    // passed.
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

void frmMLSaveQuoteBind::AutoRenewalProcess(const QString& decision) {
    forms::RunEvent({}, [&] {
        frmMLSaveQuoteBind_AutoRenewalProcess_Core(*this, decision);
        return true;
    });
}

// The caller's cancel flag stays as it came, so the unload core cannot refuse the close through
// it.
void frmMLSaveQuoteBind::Unload(bool& cancel) {
    (void)cancel;
    forms::RunEvent({}, [this] { return frmMLSaveQuoteBind_Form_Unload_Core(*this); });
}

// Runs the core directly instead of clicking cmdRenewalIssue, so it also works while that button
// is disabled. QDialog::reject is not called; closing is left to the core.
void frmMLSaveQuoteBind::reject() {
    forms::RunEvent({}, [this] { return frmMLSaveQuoteBind_cmdRenewalIssue_Click_Core(*this); });
}

}  // namespace koru
