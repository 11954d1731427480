#include "common/services/producer_record.h"

#include "common/text/dates.h"

namespace koru {

void ClearProducerRecord(ProducerRecord& record) {
    // Every field, the mobile numbers and the individual/organisation flag too: a producer
    // searched or created after another must not carry any of the earlier one's values.
    const QString blankDate = BlankDateValue();
    record = ProducerRecord{};
    record.AgreementDate = blankDate;
    record.CancelDate = blankDate;
    record.RegisterDate = blankDate;
    record.Col57Date = blankDate;
}

}  // namespace koru
