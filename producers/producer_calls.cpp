#include "producers/producer_calls.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"

namespace koru {

bool SendProducerWrite(const QString& command) {
    glLastSqlMessageNo = 0;
    const bool taken = SQL_Select(giDBConn, command) != 0 && SqlRetStatus(giDBConn) == 0;
    SQL_FlushResults(giDBConn);
    // A refusal may come as a message with status 0.
    return taken && glLastSqlMessageNo == 0;
}

}  // namespace koru
