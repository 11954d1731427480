#include "sections/schedules/schedules_screens.h"

#include "platform/forms/registry.h"
#include "sections/schedules/frmCopyLocation.h"

namespace koru {

void registerScheduleScreens() {
    forms::registerScreen(QStringLiteral("frmCopyLocation"), [] { return new frmCopyLocation; });
}

}  // namespace koru
