// Message, key and column numbers that more than one file of koru_links uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru {

inline constexpr qint32 kLabelFreeWip = 191500;

}  // namespace koru
