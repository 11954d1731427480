#pragma once
// The country client screen: showing the client in work on it.

#include <QPointer>

class QWidget;

namespace koru {

// The client information screen while it is open (frmThClientInfo).
inline QPointer<QWidget> gfrmClientInfo;

// Fills the screen in gfrmClientInfo from gClientRecord (names, producers, phones, e-mails,
// country, client type and flags; not the addresses). An error, such as a control missing on
// the screen, reaches the caller.
void Country_ShowClientRecord();

}  // namespace koru
