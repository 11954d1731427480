#pragma once
// Numbers and settings from the server or the registry: new WIP numbers and other running
// numbers, the least-loaded server instance for client-server requests, running numbers in grid
// rows, registry values, the renewal-date rules of the policy in work, and the reset of the
// general-information state before a new policy.

#include <QString>
#include <QVariant>

namespace koru {

namespace forms {
class Grid;
}

// Renewal-date rules of the policy in work (LoadRenewalRules; the renewal-date screen shows
// and edits them). gstrRnwProductCd is the product they were loaded for.
inline QString gstrRnwProductCd;
inline QString gstrRnwRenewedCt;
inline QString gstrRnwDecMaxDaysLeft;
inline QString gstrRnwRenewal1Notice;
inline QString gstrRnwRenewal2Notice;
inline QString gstrRnwRenewal3Notice;
inline QString gstrRnwGraceCt;
inline QString gstrRnwAutoLapse;
inline QString gstrRnwFinalLapse;

// kind "WIP" (any case, blanks around) gives a new WIP number; any other kind a running number
// of that kind for the issuing office. "" when the command failed or gave no row.
QString GenerateNumber(const QString& kind);
// The server instance for a request of that type; "" when none came back.
QString GetLeastLoadedInstance(const QString& requestType);

// Column 0 of rows start .. Rows - 1 gets counter, counter + 1 ...; counter ends one past the last.
void NumberGridRows(qint16 start, qint16& counter, forms::Grid* grid);
// Column 0 of rows start .. the last row gets the row index minus one. The last row is MaxRows
// on a spreadsheet grid, Rows - 1 on a list grid, and 0 for any other control.
void NumberGridRowHeaders(qint16 start, QObject* grid);

// Registry value types and results, as the registry gives them.
inline constexpr qint32 kRegSz = 1;
inline constexpr qint32 kRegDword = 4;
// Reads the value under the key: text for a text value, a 32-bit number for a number value.
// Gives the registry's result (0 success; the value is untouched on a failure) or -1 for a
// value of another type.
qint32 QueryRegistryValue(const QString& keyPath, const QString& valueName, QVariant& value);

void LoadRenewalRules();
void ResetGeneralInfoGlobals();

}  // namespace koru
