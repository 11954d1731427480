#pragma once
// The locations of the policy in hand as every screen of a location reads them, and the
// location's row on the worksheet.

#include <QString>

namespace koru {

struct GridRow;

// The call that reads the locations of the policy in hand (issued in enquiry, else in work): the
// list (number, text, status) for a null number, else that location's detail row.
QString LocationReadCommand(const QString& locNo);
// The worksheet's row of the location; false when the worksheet has none.
bool locationRowOf(qint32 locNo, GridRow& row);
// Marks the worksheet row of the location deleted with its subtree and compacts the worksheet
// (the server's location delete has taken its rows, endorsements and factors); false when no row
// carries the number. Raises the worksheet's code when a grid call fails.
bool MarkLocationRowDeleted(qint32 locNo);

}  // namespace koru
