#pragma once
// What the marine liability and cargo screens share: their two transaction tests, and the marine
// record of the section in gGridRow that both read and write, each by its kind ("L" liability,
// "C" cargo), so that neither blanks the other's values.

#include <QString>

#include <functional>
#include <map>

class QDialog;

namespace koru {

struct GridRow;

// Enquiries, cancellations, the "O" transactions (which show the issued record) and the
// endorsements of change code 80 or 81 only look.
bool MarineViewOnly();
// The issued copy is read: enquiries and the "O" transactions.
bool MarinePermanentCopy();

// The read of the row's record of the kind, of the work or the issued copy.
QString MarineRecordReadCommand(const GridRow& row, const QString& kind);
// The write of the row's record: the 40 values with the given positions (1-based, literals as
// sent) in place of their blanks, and the kind.
QString MarineRecordWriteCommand(const GridRow& row, const QString& kind, const std::map<int, QString>& values);

// OK of the liability and cargo screens: closes a view-only screen; otherwise checks the entries,
// writes them and, once the server has stored them, marks the worksheet row risk-changed and
// changed and closes. A refused write or mark keeps the screen with its entries.
void MarineDetailsOk(QDialog& screen, const std::function<qint16()>& checkValid, const std::function<bool()>& insert,
                     const QString& routine);

}  // namespace koru
