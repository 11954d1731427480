#pragma once
// Numbers from the server: new WIP numbers and other running numbers, and the least-loaded
// server instance for client-server requests.

#include <QString>

namespace koru {

// kind "WIP" (any case, blanks around) gives a new WIP number; any other kind a running number
// of that kind for the issuing office. "" when the command failed or gave no row.
QString GenerateNumber(const QString& kind);
// The server instance for a request of that type; "" when none came back.
QString GetLeastLoadedInstance(const QString& requestType);

}  // namespace koru
