/*
 * Takes the trimmed text after the last Tab, or the last ten characters without one.
 */
#include "clients/link_entry.h"

namespace koru {

QString LinkEntryClientNo(const QString& entryText) {
    const qsizetype tab = entryText.lastIndexOf(u'\t');
    return (tab < 0 ? entryText.right(10) : entryText.mid(tab + 1)).trimmed();
}

}  // namespace koru
