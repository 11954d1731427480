/*
 * Opens the client information screen modally, reusing the instance in gfrmClientInfo when there
 * is one, and looks into the policy list's grid to tell whether it holds rows. Both find their
 * screen by form name, so neither needs the concrete screen classes.
 */
#include "clients/client_screen.h"

#include "common/services/countryclient.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QWidget>

namespace koru {

void ShowClientInfoForm() {
    if (gfrmClientInfo.isNull()) {
        // The screen puts itself into gfrmClientInfo when it loads; a stand-in may not.
        QWidget* screen = LoadScreen(QStringLiteral("frmThClientInfo"));
        if (!screen) return;
        if (gfrmClientInfo.isNull()) gfrmClientInfo = screen;
    }
    forms::ShowModal(gfrmClientInfo.data());
}

bool PolicyViewHasRows() {
    const QString name = QStringLiteral("frmPolicyView");
    if (!forms::isScreenRegistered(name)) return false;
    QWidget* screen = forms::loadedScreen(name);
    if (!screen) screen = forms::createScreen(name);
    const forms::Grid* grid = screen ? screen->findChild<forms::Grid*>(QStringLiteral("grdPolicies")) : nullptr;
    // The heading counts as a row: Rows() of 1 is an empty list, 2 means one policy. A missing
    // screen or grid also gives false.
    return grid && grid->Rows() > 1;
}

}  // namespace koru
