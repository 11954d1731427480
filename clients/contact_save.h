#pragma once
// Writing the contact list of the client in work.

#include "common/services/client_contacts.h"

#include <QString>
#include <QVector>

namespace koru {

// Rewrites the whole contact list of kind ("C" client) under the record's ContactId, in list
// order; a client without a list (ContactId 0) gets one and its key. All or nothing: False after
// the server's message, with the list and ContactId as they were.
bool SaveClientContacts(const QVector<ContactRow>& rows, const QString& kind);

}  // namespace koru
