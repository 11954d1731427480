// Message, key and column numbers that more than one file of koru_newbusiness uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru::MLSaveQuoteBind_cr {

inline constexpr qint32 kMsgRecordTypeNotWritten = 21353;

}  // namespace koru::MLSaveQuoteBind_cr
