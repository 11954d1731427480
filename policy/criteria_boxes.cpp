#include "policy/criteria_boxes.h"

#include "clients/client_load.h"
#include "common/services/producer_record.h"
#include "common/text/numtext.h"

#include <QLineEdit>

namespace koru {

void ForgetClientOnBlankNumber(const QLineEdit& number, QLineEdit& name) {
    if (!TrimBlanks(number.text()).isEmpty()) return;
    ClearClientRecord();
    name.clear();
}

void ForgetProducerOnBlankCode(const QLineEdit& code, QLineEdit& name) {
    if (!TrimBlanks(code.text()).isEmpty()) return;
    ClearProducerRecord(gProducerMain);
    name.clear();
}

}  // namespace koru
