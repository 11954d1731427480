#pragma once
// The coded choices of the general-information screens that are not columns of the policy
// record: risk type, product type and earthquake accumulation basis (additional fields of the
// policy in work) and the client's market segment (client information). The routines that take
// the screen reach its controls by name, so one routine serves both general-information screens.

#include <QString>

class QWidget;

namespace koru {

inline QString gstrMarketSegmentCd;   // "01COMM" commercial, "02MAJR" major, "03CAPT" captive
inline QString gstrRiskTypeCd;
inline QString gstrProductTypeCd;     // code list "CL-PRODUCT-TYPE-CODE"
inline QString gstrEqAccumulationCd;  // "01PLOC" per location, "02BLNK" blanket

QString LoadClientMarketSegment(QWidget* screen);
QString GetPolicyRiskType();
QString GetPolicyProductType();
QString GetEqAccumulationCode(QWidget* screen);

// The saves write to the policy in work. They send nothing, and give false, in a view-only
// transaction or when there is no code to write: a missing choice never blanks a stored code.
bool SaveClientMarketSegment(QWidget* screen);
bool SaveRiskTypeCode(QWidget* screen);
bool SaveProductTypeCode(QWidget* screen);
bool SaveEqAccumulationCode(QWidget* screen);

// Enables fraProductType for products of line "08"; any other line disables it and puts the
// product type back to "01NONE". Always true.
bool SetProductTypeFrame(QWidget* screen);

}  // namespace koru
