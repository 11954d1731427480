// Message, key and column numbers that more than one file of koru_policy_selection uses.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace koru {

inline constexpr qint32 kMsgReplaceList = 133;
inline constexpr qint32 kMsgCertificateNeedsPolicy = 2529;
inline constexpr qint16 kKeyBackspace = 8;
inline constexpr qint16 kKeyEnter = 13;
inline constexpr qint16 kListWidth = 60;
inline constexpr int kPageSize = 50;
inline constexpr int kColType = 2;
inline constexpr int kColReason = 6;
inline constexpr qint16 kKeyD = 68;
inline constexpr qint16 kShiftCtrl = 2;
inline constexpr qint32 kMsgPickRow = 1609;

}  // namespace koru
