#pragma once

namespace koru {

// Registers the screens of this folder by form name (the rating worksheet opens "frmCopyLocation").
void registerScheduleScreens();

}  // namespace koru
