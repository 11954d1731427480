#include "policy/user_filter.h"

#include "common/text/numtext.h"

#include <QComboBox>

namespace koru {

int UserListIndex(const QComboBox& combo, const QString& id) {
    const QString own = TrimBlanks(id);
    if (own.isEmpty()) return -1;
    for (int i = 0; i < combo.count(); ++i)
        if (TrimBlanks(combo.itemText(i)).compare(own, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace koru
