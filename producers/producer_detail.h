#pragma once
// The producer detail screen's data layer: its checks before a save, the copies between the
// screen and a ProducerRecord, and the insert and update of a producer with its e-mail
// addresses, remark, typed addresses and commission rates.

#include "common/services/producer_record.h"

namespace koru {

class ProducerDetailScreen;

// Checks the screen for the producer in the copy being edited; 1 valid, 0 not (one critical
// box listed the failed checks in order).
int ValidateProducerDetail(ProducerDetailScreen& s, const ProducerRecord& edited);

void ShowProducerRecord(ProducerDetailScreen& s, const ProducerRecord& record);
// Takes the screen's names, phones, e-mails, codes and kind into the record; the code and the
// tax id are not read here.
void ReadProducerScreen(ProducerDetailScreen& s, ProducerRecord& record);

// Inserts the producer in one transaction with the open remarks screen's remark list, its typed
// addresses, e-mails and the rates of the loaded limits screen: all are stored or none. On
// success the record (code, number, remark id) and txtPCode hold the new producer.
bool InsertProducer(ProducerDetailScreen& s, ProducerRecord& record);

// Rewrites the stored producer in one transaction with the open remarks screen's remark, its
// e-mails, typed addresses and, when the limits screen is loaded, the removed and changed rates:
// all are stored or none. On success the record holds the remark id.
bool UpdateProducer(ProducerDetailScreen& s, ProducerRecord& record);

// Writes the record's two e-mail addresses; true when the command was sent.
bool SaveProducerEMails(const ProducerRecord& record);

}  // namespace koru
