/*
 * Stores each event's number in its global before calling the handler, so that code run from the
 * handler already reads the current number; both cores return true.
 */
#include "common/db/copyform_events.h"

#include "common/db/sqlcmd.h"

namespace koru {

bool frmCopyForm_vbsqlControl_Error_Core(qint16 errorNumber, const QString& errorText) {
    giVbsqlErrorNo = errorNumber;
    HandleSqlError(errorNumber, errorText);
    return true;
}

bool frmCopyForm_vbsqlControl_Message_Core(qint32 messageNumber, const QString& messageText) {
    glVbsqlMessageNo = messageNumber;
    HandleSqlMessage(messageNumber, messageText);
    return true;
}

}  // namespace koru
