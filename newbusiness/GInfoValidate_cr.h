#pragma once
// The checks of the general information before its save (Next >>): the header, the policy-detail
// codes (blank ones take their defaults on the way, and keep them whatever the outcome), the
// product and commission boxes, the dates, the producer totals, the master policy, the zero
// commission and the sibling systems' dates. A check that must hold before the later ones stops
// at once with a box; the date and master-policy checks are collected in the validation list and
// shown together at the end.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// result: True when the policy in work may be saved; False after any stop, a shown list, or a
// query whose failure the database layer has already reported. m_dtEndorExpDt and
// m_strEndorExpDt are the endorsement expiry date and its box's text as the load left them.
// Always answers True, so the after-hook runs.
bool frmGInfoML_ValidateInput_Core(GInfoScreen& s, bool& result, QString& m_dtEndorExpDt, QString& m_strEndorExpDt);
// The quick-quote screen's checks: those above without what that screen does not have, with an
// open policy period, and the period extension against the expiry it loaded.
bool frmQQInfo_ValidateInput_Core(GInfoScreen& s, bool& result, QString& m_dtEndorExpDt, QString& m_strEndorExpDt,
                                  const QString& m_strExpDtLoaded);

}  // namespace koru::GInfoML_cr
