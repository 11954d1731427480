#pragma once
// The client and producer boxes the selection and reinstatement screens share: a number emptied
// drops the record it had loaded and the name shown beside it; a name key opens the search.

#include <QString>

class QLineEdit;

namespace koru {

void ForgetClientOnBlankNumber(const QLineEdit& number, QLineEdit& name);
void ForgetProducerOnBlankCode(const QLineEdit& code, QLineEdit& name);

// The picked client's names (last, first, local last) and the main producer's (last, first), as
// the name box beside the number shows them.
QString ClientNameShown();
QString ProducerNameShown();

// The client (or producer) search, opened for the key in gstrSearchKey and shown modally. False,
// with the pick mode ended, when the search is not built or refused the key (message 135 or 154
// in a critical box under the program's title).
bool ShowNameSearch(bool client);
// A box of the selection screens that ends a step: critical, under the program's title.
void ShowCriticalBox(const QString& text);

}  // namespace koru
