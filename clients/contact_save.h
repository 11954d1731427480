#pragma once
// Reading and writing the contact list of the client in work.

#include "common/services/client_contacts.h"

#include <QString>
#include <QVector>

namespace koru {

// Rewrites the whole contact list of kind ("C" client) under the record's ContactId, in list
// order; a client without a list (ContactId 0) gets one and its key. All or nothing: False after
// the server's message, with the list and ContactId as they were.
bool SaveClientContacts(const QVector<ContactRow>& rows, const QString& kind);

// The rows of the record's list of kind, in list order (a gender other than 0 or 1 reads as an
// empty Gender); false when the server gave no rows back. A client without a list has none.
bool LoadClientContacts(const QString& kind, QVector<ContactRow>* rows);

}  // namespace koru
