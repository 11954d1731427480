#pragma once
// Sending the producer writes on the main connection.

#include <QString>

namespace koru {

// Sends one write and discards what comes back; true when it was sent and the server took it
// (return status 0). A refusal's reason reaches the user through the database layer's events.
bool SendProducerWrite(const QString& command);

}  // namespace koru
