/*
 * Ties the form names of the schedule screens to factories, so that a screen can be opened by name
 * without its class being known to the caller.
 */
#include "sections/schedules/schedules_screens.h"

#include "platform/forms/registry.h"
#include "sections/schedules/frmCopyLocation.h"
#include "sections/schedules/frmFloatRiskDetail.h"
#include "sections/schedules/frmRiskSched1.h"
#include "sections/schedules/frmRiskSched3.h"

namespace koru {

void registerScheduleScreens() {
    // Each call of a factory returns a new object, which its caller takes over.
    forms::registerScreen(QStringLiteral("frmCopyLocation"), [] { return new frmCopyLocation; });
    forms::registerScreen(QStringLiteral("frmRiskSched3"), [] { return new frmRiskSched3; });
    forms::registerScreen(QStringLiteral("frmRiskSched1"), [] { return new frmRiskSched1; });
    forms::registerScreen(QStringLiteral("frmFloatRiskDetail"), [] { return new frmFloatRiskDetail; });
}

}  // namespace koru
