#pragma once
// Where the selection screens' user list stands for the signed-on user.

#include <QString>

class QComboBox;

namespace koru {

// The item that is the whole id, blanks and case aside; -1 when none is (or the id is blank). A
// prefix would take "BOBBY" for "BOB", and the id handed in is never changed.
int UserListIndex(const QComboBox& combo, const QString& id);

// Appends the office's user ids (cl_cr_select_user), trimmed, without blanks and without the
// entry `skip` (case-blind) when one is given. A failed list adds nothing; the screen still loads.
void AddServerUsers(QComboBox& combo, const QString& skip = QString());

}  // namespace koru
