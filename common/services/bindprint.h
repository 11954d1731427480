#pragma once
// Work handed to server processes: the bind of the policy in work and documents to print.

#include <QString>
#include <QVariant>

namespace koru {

// Posts the bind of the policy in work (service "B"). False when the request row could not be
// posted: the WIP then still waits for its bind, and the caller must say so.
bool QueueBindRequest();
// The policy documents' print selection after an issue, a quote or a cover note: every caller
// goes through here. Shown modally while a print selection screen is registered (it is handed
// the WIP in work, the quote mode as its transaction type, and the login without a password);
// until one is, nothing is printed and gstrReturnStatus stays as it is. Afterwards
// gstrReturnStatus is the selection's and every other global handed over has its own value
// again, gstrAppMode included. True.
bool ShowPrintDocSelect();
// One row of the print queue; True when the command was sent.
bool AddToPrintQueue(const QString& documentCd, const QString& wipNo, const QVariant& printDate, qint16 number);

}  // namespace koru
