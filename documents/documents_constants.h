// Message, key and column numbers that more than one file of koru_documents uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru {

inline constexpr qint32 kMsgBusinessQuestion = 21500;
inline constexpr qint32 kMsgBusinessCaption = 21501;
inline constexpr QChar kLineMark(13);

}  // namespace koru
