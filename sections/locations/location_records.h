#pragma once
// The locations of the policy in hand as every screen of a location reads them, and the
// location's row on the worksheet.

#include <QString>
#include <QStringList>

namespace koru {

struct GridRow;

// The call that reads the locations of the policy in hand (issued in enquiry, else in work): the
// list (number, text, status) for a null number, else that location's detail row.
QString LocationReadCommand(const QString& locNo);
// The worksheet's row of the location; false when the worksheet has none.
bool locationRowOf(qint32 locNo, GridRow& row);
// Whether the declared number of locations allows the command in the mode (0 Add) with that many
// listed: never for 0 or fewer than listed, an Add only while fewer are listed than declared.
bool DeclaredNumberAllows(qint32 declared, qint32 listed, qint16 mode);

// --- The location list of the automobile screens ----------------------------------------------
// A line of 74 characters: the name field (the mark before the name of a location whose status
// is "E", else the lead) in 60, the status in 6, the number in 8.
QString AutoLocationLine(const QString& number, const QString& name, const QString& status, const QString& mark,
                         int lead);
// A line's three fields, each trimmed; the mark is no part of the name.
struct AutoLocationFields {
    QString number;
    QString name;
    QString status;
};
AutoLocationFields ReadAutoLocationLine(const QString& line, const QString& mark);
// FindListIndexByPaddedCode finds a line by its number at this width.
inline constexpr qint16 kAutoLocationFindWidth = 65;

// The policy-in-work key of the automobile screens' work-table calls, its texts at their full
// widths: WIP, iteration, policy, certificate, then the endorsement before the renewal
// certificate (the reads) or after it (the writes).
QStringList WorkLocationKey(bool endorsementFirst);
// The issued policy's key of their enquiry reads: office, policy, certificate, renewal
// certificate, endorsement.
QStringList IssuedLocationKey();
// Enquiry, cancellation, or an endorsement of change code 80 or 81: the screens only show.
bool LocationsViewOnly();

// --- The worksheet rows of a location stored ---------------------------------------------------
// The location's worksheet row (level "L", the number and name given) with the product's
// mandatory sections under it; row is the caller's scratch record and gGridRow the added row
// after. Raises the worksheet's code when a grid call fails.
void AddLocationRow(GridRow& row, qint32 locNo, const QString& name);
// The name on the location's worksheet row; false when the worksheet has none. Raises as above.
bool RenameLocationRow(GridRow& row, qint32 locNo, const QString& name);
// The location's delete (the command given) with its rows' details in one transaction; then its
// rows leave the worksheet and the rating results are invalidated. False when the server refused
// it or the transaction failed; raises when a grid call fails after the delete was stored.
bool DeleteLocationWithRows(const QString& command, qint32 locNo);
// Marks the worksheet row of the location deleted with its subtree and compacts the worksheet
// (the server's location delete has taken its rows, endorsements and factors); false when no row
// carries the number. Raises the worksheet's code when a grid call fails.
bool MarkLocationRowDeleted(qint32 locNo);

}  // namespace koru
