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
bool DeleteClientServerRequest(const QString& wipNo, const QString& iteration, const QString& serviceCd,
                               const QString& deleteFlag);

// What the wait needs of the selection screens (set by that subsystem; tests set their own).
struct PolicyCopyHooks {
    // 0 the transaction may not start (message shown), -1 open WIPs were listed into the
    // WIP-selection screen, -2 a preparation request was posted.
    std::function<int()> checkPolicyWipStatus;
    std::function<void()> showWipSelectModal;  // shows the listed WIPs; returns when closed
    std::function<void()> unloadWipSelect;
    std::function<void()> refreshMainMenuRights;
};
void setPolicyCopyHooks(PolicyCopyHooks hooks);

// Pause between two status polls and the longest wait; tests make them short.
struct PolicyCopyTiming {
    int pauseMs = 250;
    int timeoutMs = 10 * 60 * 1000;
};
inline PolicyCopyTiming gPolicyCopyTiming;

// busy is set while polling; cancel is read between polls (the caller's Cancel sets it while
// events run). True when the copied WIP can be opened.
bool WaitForPolicyCopy(bool& busy, const bool& cancel, QWidget* panel, QLabel* status);
// The polling part of the wait, after the preparation request was posted.
bool PollPolicyCopy(bool& busy, const bool& cancel, QWidget* panel, QLabel* status);

}  // namespace koru
