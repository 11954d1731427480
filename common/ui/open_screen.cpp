#include "common/ui/open_screen.h"

#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

#include <QWidget>

namespace koru {

void ShowNotAvailable(const QString& what) {
    forms::MsgBox(what + " is not available yet.", forms::vbOKOnly | forms::vbInformation);
}

QWidget* LoadScreen(const QString& formName) {
    if (QWidget* loaded = forms::loadedScreen(formName)) return loaded;
    if (!forms::isScreenRegistered(formName)) {
        ShowNotAvailable(formName);
        return nullptr;
    }
    return forms::createScreen(formName);
}

QWidget* LoadScreen(const ScreenSlot& slot, const QString& role) {
    if (slot.isNothing()) {
        // The slot is bound to the edition's screen at start-up once that screen exists.
        ShowNotAvailable(role);
        return nullptr;
    }
    return LoadScreen(slot.formName());
}

}  // namespace koru
