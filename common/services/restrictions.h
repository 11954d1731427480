#pragma once
// A user's data restrictions on the client: loaded afresh before each search, and the row test
// the grid fills apply to each result row. The server holds searches to the login's restrictions
// as well; the client test stays for the rows it is given.

#include <QString>
#include <QStringList>

namespace koru {

// Values 1 to 3 and 4 of the kind '1' row (kept as they were when the user has none) and the
// two lists (emptied first) of the user's restrictions.
void LoadUserRestrictions(const QString& user, QString& value1, QString& value2, QString& value3, QStringList& list1,
                          QStringList& list2, QString& value4);
// The login's restrictions into gstrUserRestrict1..3 and gcolUserRestrictList1..2.
void LoadLoginUserRestrictions();

// True when a result row may be listed: its company (row value 1) the user's, its sub-office the
// one the user is tied to, its producer group in list 1 (or, while value 3 is set, its product in
// list 2, list 1 still holding an item) and, for the enquiry, its value 4 the user's.
bool RowPassesUserRestrictions(const QString& value1, const QString& value2, const QString& value3,
                               const QStringList& list1, const QStringList& list2, const QString& rowValue1,
                               const QString& rowValue2, const QString& rowList1Value,
                               const QString& rowList2Value, const QString& value4, const QString& rowValue4);

}  // namespace koru
