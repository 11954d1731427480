#pragma once
// The producer the producer detail screen shows, handed to its sub-screens for their headers,
// and the binding of the role slots at start-up.

#include <QString>

namespace koru {

// Replaces all seven values; each is the control's displayed text, as it is.
void SetProducerContext(const QString& code, const QString& lastName, const QString& firstName, const QString& type,
                        const QString& category, const QString& status, const QString& branch);
// "PRODCODE", "PRODNAME" (first name, a blank and last name; the last name alone when the first
// is blank), "PRODTYPE", "PRODCAT", "PRODSTATUS", "PRODBRANCH", in any case; "" for another key.
QString GetProducerContext(const QString& key);

// Binds the slots of the role screens (address list, producer search, detail and agreement,
// client search, master-policy link). The client information screen's pointer is set by ShowClientInfoForm.
void BindGenericForms();

}  // namespace koru
