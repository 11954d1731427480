// Message, key and column numbers that more than one file of koru_worksheet uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru::NewRate_cr {

inline constexpr int kDeductibleCol = 8;
inline constexpr qint32 kMsgReinsFailed = 1896;

}  // namespace koru::NewRate_cr

namespace koru {

inline constexpr qint32 kMsgRowDeleted = 12172;

}  // namespace koru
