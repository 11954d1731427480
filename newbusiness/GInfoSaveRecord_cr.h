#pragma once
// The save command of the general-information record (CL_CHN_GENINFO_PRI) as either general-
// information screen builds it: the product type read first, the blank policy-detail codes filled
// from their defaults (policy_defaults.h), then the record's first 81 values; the screen's
// after-step appends the rest.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// commandText gets the call without "exec" (empty for an enquiry or quote view, whose save the
// commit never sends); confirmation is 1 once the user has confirmed a save the server questioned.
// Always True: a step that fails raises, and the caller sees no text.
bool frmGInfoML_PrepareGenScreenBuf_Core(GInfoScreen& s, qint16 confirmation, QString& commandText,
                                         const QString& mainCommSource, const QString& subCommSource);

}  // namespace koru::GInfoML_cr
