#pragma once
// The submission import of the main menu: a submission of the submission system becomes a new
// business WIP with its client (found by D&B number, or new) and producer, shown on the general
// information.

#include "common/globals.h"

#include <functional>
#include <memory>

class QWidget;

namespace koru {

namespace gateways {
class SubmissionGateway;
}

// What the import needs from the screens and folders above the shell.
struct SubmissionImportServices {
    // The submission the user picks on the submission selection, or nothing when cancelled.
    // Unset: the selection is not built yet, and says so.
    std::function<std::shared_ptr<clsOrvaneSubmission>()> pickSubmission;
    std::function<void()> clearClientRecord;
    std::function<bool()> loadClientRecord;    // the client numbered gstrSelProducerCd
    std::function<bool()> insertClientRecord;  // gClientRecord as a new client
    // The submission into the general information loaded for it, before it is shown (the
    // screen's InitFromOrvane). Unset: the screen shows what its load gave it.
    std::function<void(QWidget* generalInfo, const clsOrvaneSubmission& submission)> initFromSubmission;
};
SubmissionImportServices& SubmissionImportHooks();

// The whole import; the menu stays as it is.
void ImportSubmission();

// The session's main connection handed to the local submission gateway for its calls.
void HandSessionConnection(gateways::SubmissionGateway& gateway);

}  // namespace koru
