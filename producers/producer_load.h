#pragma once
// Loading a producer into the record copy that gstrProducerMode names, with its e-mail
// addresses.

#include "common/services/producer_record.h"

#include <QString>

namespace koru {

// The copy a mode names: "M" gProducerMain, "S" gProducerSub, "A" gProducerAddl; nullptr for
// any other mode.
ProducerRecord* ProducerRecordOfMode(const QString& mode);

// The production source that the producer read and both searches add while a producer-change
// endorsement changes the policy's main producer (transaction "ES", change code 33, the
// general-information screen on its main producer); empty otherwise.
QString ProducerChangeSourceCd();

// Reads the producer whose code is in gstrSelProducerCd into the copy of gstrProducerMode
// ("M" and "S" take the first row, "A" the last); sets gstrProdCommTypeCd and gstrCurrentRUTNo. True
// when the server returned a row; the copy and the two globals keep their values otherwise.
bool LoadProducerRecord();

// Reads the e-mail addresses of the record's producer into HomeEMail and WorkEMail; they keep
// their values when the read fails. Always true.
bool GetProducerEMails(ProducerRecord& record);

}  // namespace koru
