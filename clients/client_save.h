#pragma once
// Writing the client in work: a new client with its number and address keys coming back, or an
// existing one rewritten; each save with its waiting contacts, pending parent link, e-mails and
// other addresses, all or nothing.

#include "common/services/client_record.h"

#include <QString>

#include <functional>

namespace koru {

// True when the server took the new client; gClientRecord then holds its number and address
// keys. On False nothing is written and the record keeps its number and contact key.
bool InsertClientRecord();
// True when the server took the changed client; on False nothing is written.
bool UpdateClientRecord();

// Writes the link of a client under its parent client. False when the server refused it.
bool InsertClientLink(const QString& parentClientNo, const QString& clientNo);
// Writes the record's home and work e-mail. False when the server refused them.
bool SaveClientEMails(const ClientRecord& record);

// The save of the client's other addresses (the address list of the client screen) for that
// client number, run inside the client save; false refuses the save. None: nothing to save.
using ClientAddressListSaver = std::function<bool(const QString& clientNo)>;
void setClientAddressListSaver(ClientAddressListSaver saver);

// The command text of the client call; the trace line masks the card number and code, the social
// security and the national id numbers.
QString ClientSaveCommand(const ClientRecord& record, bool insert, bool masked = false);

}  // namespace koru
