// Message, key and column numbers that more than one file of koru_energy uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru::CHNEnergyProducts_cr {

inline constexpr qint32 kMsgYearIncomplete = 2136;

}  // namespace koru::CHNEnergyProducts_cr
