/*
 * Cuts the client's contact list at its first blank last name; filled rows below it are dropped.
 */
#include "common/services/client_contacts.h"

#include "common/text/numtext.h"

namespace koru {

QVector<ContactRow> ContactList::savedRows() const {
    QVector<ContactRow> out;
    for (const ContactRow& row : rows_) {
        if (TrimBlanks(row.LastName).isEmpty()) break;
        out.append(row);
    }
    return out;
}

}  // namespace koru
