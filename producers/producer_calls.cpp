#include "producers/producer_calls.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"

namespace koru {

bool SendProducerWrite(const QString& command) {
    const bool taken = SQL_Select(giDBConn, command) != 0 && SqlRetStatus(giDBConn) == 0;
    SQL_FlushResults(giDBConn);
    return taken;
}

}  // namespace koru
