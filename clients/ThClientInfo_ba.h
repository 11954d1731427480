#pragma once
// Hooks of the client information screen that do work of their own.

#include <QString>

#include <functional>

class QWidget;

namespace koru::ThClientInfo_ba {

// Leaving the country box of a screen with the address parts (this screen and the second client
// address screen, reached by control name): the layout for the country chosen, and the address
// parts blanked when the country changed. Keeps the new code in lastCountryCd. Returns false: the
// hook does the whole work.
bool frmThClientInfo_cmbCountry_LostFocus_Before(QWidget* screen, QString& lastCountryCd,
                                                 const std::function<void(bool)>& setAddressControlMode);

}  // namespace koru::ThClientInfo_ba
