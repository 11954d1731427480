/*
 * Finds a user id in a combo box and fills such a box from the server's user list, trimming the
 * ids and ignoring case when it compares them.
 */
#include "policy/user_filter.h"

#include "common/db/svcquery.h"
#include "common/text/numtext.h"

#include <QComboBox>
#include <QStringList>
#include <QVector>

namespace koru {

int UserListIndex(const QComboBox& combo, const QString& id) {
    const QString own = TrimBlanks(id);
    // A blank id has to stop here, or it would match the first blank item.
    if (own.isEmpty()) return -1;
    for (int i = 0; i < combo.count(); ++i)
        if (TrimBlanks(combo.itemText(i)).compare(own, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void AddServerUsers(QComboBox& combo, const QString& skip) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("execute cl_cr_select_user "), &rows)) return;
    for (const QStringList& row : rows) {
        const QString id = TrimBlanks(row.value(0));
        if (id.isEmpty() || (!skip.isEmpty() && id.compare(skip, Qt::CaseInsensitive) == 0)) continue;
        combo.addItem(id);
    }
}

}  // namespace koru
