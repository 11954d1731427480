/*
 * Registers the label entry screen and its label help by name, each with a function that creates
 * the form.
 */
#include "labels/labels_screens.h"

#include "labels/frmLabelEntry.h"
#include "labels/frmLabelHelp.h"
#include "platform/forms/registry.h"

namespace koru {

void registerLabelsScreens() {
    forms::registerScreen(QStringLiteral("frmLabelEntry"), [] { return new frmLabelEntry; });
    forms::registerScreen(QStringLiteral("frmLabelHelp"), [] { return new frmLabelHelp; });
}

}  // namespace koru
