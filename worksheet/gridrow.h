#pragma once
// One row of the rating worksheet and one entry of its display index.

#include "money/currency.h"

#include <QString>
#include <QVariant>

namespace koru {

struct GridRow {
    QString Name;
    QString Level = QStringLiteral("E");  // "P", "L", "S", "R", "C" or "E" (empty slot)
    qint16 Row = 0;
    qint16 Parent = 0;
    qint16 Phys = -1;  // display line; spread line is Phys + 1
    qint32 LocNo = 0;
    // Key parts: the product element the row stands for.
    qint32 SectCd = 0;
    qint32 RiskCd = 0;
    qint32 CovCd = 0;
    // Object numbers: the instance in the work tables.
    qint32 SectNo = 0;
    qint32 RiskNo = 0;
    qint32 CovNo = 0;
    Currency PerOccLimit;
    Currency AggLimit;
    Currency OtherLimit;
    Currency Rate;  // a percentage, exact to four decimals
    Currency UserRate;  // the rate the user typed; 0: none
    Currency BaseRate;  // a coverage's base rate in its product, as the server last gave it
    // An amount (a Currency), a whole number, a text or a date.
    QVariant Deductible = QVariant::fromValue(Currency());
    QString ExtraText;
    Currency Premium;
    Currency UserPremium;
    Currency EndorsePremium;
    Currency AddlPremium;
    bool Deleted = false;
    bool Changed = false;
    bool RiskChanged = false;
    qint16 FormMode = 1;  // 1 no detail screen, 2 mandatory, 3 optional
    bool DetailDone = false;
    QString RateModifyAllowed;   // "A", "R", "P" or blank
    QString UserPremiumAllowed;  // the same letters
    qint16 SpareFlag = 0;
    bool CoverageExists = false;
    bool DestroyPending = false;
    bool UndeletePending = false;
    bool DeductibleEntered = false;
    bool EndorsePremiumZeroed = false;
    bool EndorsePremiumEntered = false;
    bool UserPremiumEntered = false;
    // Checks after rating: +1 under the minimum premium, +2 beyond the base-rate limit.
    qint16 MinPremFailCount = 0;
};

struct GridLine {
    qint16 Row = 0;
    qint16 SortOrder = 0;
    bool Deleted = false;
    bool RolledUp = false;
    bool Hidden = false;
    bool DestroyPending = false;
};

// The one ASCII letter a level text is ('L' for "L"), or 0 when it is not one: levels compared
// without comparing texts.
inline char GridLevelLetter(const QString& level) {
    return level.size() == 1 && level.front().unicode() < 0x80 ? char(level.front().unicode()) : 0;
}

// The caller's copy of the row in hand; the store never reads it.
inline GridRow gGridRow;

}  // namespace koru
