// Message, key and column numbers that more than one file of koru_producer_screens uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru {

inline constexpr qint32 kMsgLeave = 1752;

}  // namespace koru
