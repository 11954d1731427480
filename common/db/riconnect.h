#pragma once
// Connection objects remembered for the reinsurance link: the first one opened for the main
// server and the first one opened for the [KORU] ServerName server.

#include "common/db/sqlconn.h"

namespace koru {

inline SqlConnection gobjRIMainConnection;
inline SqlConnection gobjRIServerConnection;

void SetRIConnectObjects(const QString& serverName, const SqlConnection& connection);

}  // namespace koru
