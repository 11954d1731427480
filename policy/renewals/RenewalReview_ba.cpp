/*
 * Puts a yes/no question before each renewal decision and before the notice, and returns true just
 * when the user answers Yes; the hooks differ only in the number of their message text.
 */
#include "policy/renewals/RenewalReview_ba.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"

namespace koru::RenewalReview_ba {

namespace {

bool confirmed(qint32 message) {
    return forms::MsgBox(GetMessageText(message), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

}  // namespace

bool CmdAccept_Click_Before() { return confirmed(12010); }
bool cmdAcceptNow_Click_Before() { return confirmed(12009); }
bool cmdLapse_Click_Before() { return confirmed(12015); }
bool cmdRelease_Click_Before() { return confirmed(12011); }
bool cmdIssueNotice_Click_Before() { return confirmed(12013); }

}  // namespace koru::RenewalReview_ba
