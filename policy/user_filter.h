#pragma once
// Where the selection screens' user list stands for the signed-on user.

#include <QString>

class QComboBox;

namespace koru {

// The item that is the whole id, blanks and case aside; -1 when none is (or the id is blank). A
// prefix would take "BOBBY" for "BOB", and the id handed in is never changed.
int UserListIndex(const QComboBox& combo, const QString& id);

}  // namespace koru
