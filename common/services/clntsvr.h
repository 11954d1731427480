#pragma once
// The client-server request queue: posting and removing request rows, and the wait for a
// policy copy that a server process makes.

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace koru {

// Posts a request row (cl_cr_tclntsvr_pri). The chosen server instance is written back into
// serverInstance; a transaction type "CS" becomes "ES" while gbCancelRewrite is set.
bool InsertClientServerRequest(const QString& wipNo, const QString& iteration, const QString& serviceCd,
                               QString& serverInstance, const QString& bindCd, const QString& transMode,
                               const QString& userId, const QString& extraText, const QString& requestStatus,
                               QString& transType, const QString& policyNo, qint32 certNo, qint32 endorNo,
                               const QString& renewalCertNo, const QString& processCd,
                               const QString& processFlag, const QString& description);
// Removes a request row (cl_cr_tclntsvr_prd); true only when the server accepted it.
bool DeleteClientServerRequest(const QString& wipNo, const QString& iteration, const QString& serviceCd,
                               const QString& deleteFlag);

// What the wait needs of the selection screens (tests set their own). Without a check the open-WIP
// check runs on the loaded frmWIPSelect's grdWIPSelect.
struct PolicyCopyHooks {
    // 0 the transaction may not start (message shown), -1 open WIPs were listed into the
    // WIP-selection screen, -2 a preparation request was posted.
    std::function<int()> checkPolicyWipStatus;
    std::function<void()> showWipSelectModal;  // shows the listed WIPs; returns when closed
    std::function<void()> unloadWipSelect;
};
void setPolicyCopyHooks(PolicyCopyHooks hooks);

// Pause between two status polls and the longest wait; tests make them short.
struct PolicyCopyTiming {
    int pauseMs = 250;
    int timeoutMs = 10 * 60 * 1000;
};
inline PolicyCopyTiming gPolicyCopyTiming;

// How the polling of a wait ended; Unreadable also when the finished request's row could not be
// removed (the server said why).
enum class PolicyCopyEnd { Ready, Failed, Cancelled, TimedOut, Unreadable };

// busy is set while polling; cancel is read between polls (the caller's Cancel sets it while
// events run). True when the copied WIP can be opened.
bool WaitForPolicyCopy(bool& busy, const bool& cancel, QWidget* panel, QLabel* status);
// The polling part of the wait, after the preparation request was posted; end, when given, tells
// why it ended.
bool PollPolicyCopy(bool& busy, const bool& cancel, QWidget* panel, QLabel* status, PolicyCopyEnd* end = nullptr);

// Writes the client-server process row of the policy in work for the transaction type; True
// when the row was written. The work that builds the process rows sets the seam; until then no
// process is registered.
using ClientServerProcessSeam = std::function<bool(const QString& transType)>;
void setRegisterClientServerProcessSeam(ClientServerProcessSeam seam);
bool RegisterClientServerProcess(const QString& transType);

// How the wait for the request of the WIP in work ended.
enum class WipRequestOutcome {
    Free,     // the server is done (or had nothing); the WIP check set gstrWipChkMarker
    Failed,   // the request failed: failure holds the server's text
    Stopped,  // the user stopped waiting (question 796 answered No, or cancel set), the
              // status could not be read, or the finished request's row could not be removed
};
// Checks without an answer before question 796 is asked while [KORU] NumberOftimes is unset.
constexpr int kDefaultWipStatusChecks = 40;
// Polls the request of gstrRefNo, pausing gPolicyCopyTiming.pauseMs between checks while the
// user interface runs. After giNumTimes further checks without an answer (kDefaultWipStatusChecks
// when that is 0 or less) it asks question 796; Yes counts again. cancel is read after each pause.
WipRequestOutcome WaitForWipRequest(const bool& cancel, QString& failure);

}  // namespace koru
