#pragma once
// Cores of the start-up form's database-control events: they keep the number and pass it on
// to HandleSqlError / HandleSqlMessage. The control calls them synchronously.

#include <QString>

namespace koru {

inline qint16 giVbsqlErrorNo = 0;    // number of the control's last Error event
inline qint32 glVbsqlMessageNo = 0;  // number of the control's last Message event

bool frmCopyForm_vbsqlControl_Error_Core(qint16 errorNumber, const QString& errorText);
bool frmCopyForm_vbsqlControl_Message_Core(qint32 messageNumber, const QString& messageText);

}  // namespace koru
