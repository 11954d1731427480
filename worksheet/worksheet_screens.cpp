#include "worksheet/worksheet_screens.h"

#include "platform/forms/registry.h"
#include "worksheet/frmNewRate.h"

namespace koru {

void registerWorksheetScreens() {
    forms::registerScreen(QStringLiteral("frmNewRate"), [] { return new frmNewRate; });
}

}  // namespace koru
