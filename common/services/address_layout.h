#pragma once
// The switch between the local address layout (province, city, district and postal-code lists)
// and the foreign one (the same parts typed freely), shared by every screen that carries those
// controls by name.

class QWidget;

namespace koru {

// The layout of the second client address and additional-interest screens (True: local).
inline bool gbUseLocalAddress = true;

// Stores local in the screen's flag, then shows the lists and hides the typed boxes (local) or
// the other way round (foreign, with the province deselected). A screen lacking a control skips it.
bool frmThClientAddress2_SetAddressControlMode_Core(QWidget* screen, bool local, bool& useLocalFlag);

}  // namespace koru
