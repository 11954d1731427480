#pragma once
// The client and producer boxes the two selection screens share: a number emptied drops the
// record it had loaded and the name shown beside it.

class QLineEdit;

namespace koru {

void ForgetClientOnBlankNumber(const QLineEdit& number, QLineEdit& name);
void ForgetProducerOnBlankCode(const QLineEdit& code, QLineEdit& name);

}  // namespace koru
