// Message, key and column numbers that more than one file of koru_specialty uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru {

inline constexpr qint32 kMsgUnsaved = 2618;

}  // namespace koru
