#pragma once
// Emptying the client in work and filling it from the database by client number.

#include "common/services/client_record.h"

namespace koru {

// Empties every field of gClientRecord (number fields "0") and the waiting contact rows.
void ClearClientRecord();

// Loads the client whose number is in gstrSelProducerCd into gClientRecord, with its e-mails and,
// for a group or organisation on a loaded general information screen, its name at the
// transaction date. False, with the record cleared, when no such client came back.
bool LoadClientRecord();

// Reads the home and work e-mail of the record's client into it; a client without them keeps
// what the record held. Always true.
bool LoadClientEMails(ClientRecord& record);

}  // namespace koru
