#pragma once
// The save command of the general-information record (CL_CHN_GENINFO_PRI) as either general-
// information screen builds it: the product type read first, the blank policy-detail codes filled
// from their defaults, then the record's first 81 values; the screen's after-step appends the rest.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// Fills every blank policy-detail code that has a default from it (branch, sub-branch, notices-to,
// issuing office and sub-office, reporting office, issuing company, country, production source,
// currency, manager type, manager, program type, assumed reinsurer, audit frequency, lead policy,
// payment mode, declaration-page text, distribution channel, times renewed). The copies stay.
void DefaultPolicyDetailCodes();
// Its first part, which the policy details screen's load shares: the office codes (branch,
// sub-branch, notices-to, issuing office and sub-office, reporting office, issuing company,
// country, production source, currency).
void DefaultPolicyDetailOfficeCodes();

// commandText gets the call without "exec" (empty for an enquiry or quote view, whose save the
// commit never sends); confirmation is 1 once the user has confirmed a save the server questioned.
// Always True: a step that fails raises, and the caller sees no text.
bool frmGInfoML_PrepareGenScreenBuf_Core(GInfoScreen& s, qint16 confirmation, QString& commandText,
                                         const QString& mainCommSource, const QString& subCommSource);

}  // namespace koru::GInfoML_cr
