/*
 * Keeps the progress window out of the way of modal windows. wanted_ holds what the caller last
 * asked for, modalWindows_ the modal windows seen to open and not yet close. The event filter
 * hides and shows through QDialog::setVisible, not the override, so that wanted_ stays as the
 * caller left it.
 */
#include "common/dialogs/frmProgress.h"

#include "common/dialogs/Progress_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

#include <QApplication>
#include <QEvent>

namespace koru {

frmProgress::frmProgress(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    // Every window's showing passes here: a box shown while the window is up is noticed.
    qApp->installEventFilter(this);
    forms::RunEvent({}, [this] { return Progress_cr::Form_Load_Core(*this); });
}

void frmProgress::setVisible(bool visible) {
    wanted_ = visible;
    // A destroyed window leaves a null QPointer behind; kept, it would count as an open window and
    // hold the progress window back.
    modalWindows_.removeAll(nullptr);
    if (visible && !modalWindows_.isEmpty()) return;
    QDialog::setVisible(visible);
}

bool frmProgress::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType() || watched == this)
        return QDialog::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return QDialog::eventFilter(watched, event);
    if (type == QEvent::Show && window->isModal() && !modalWindows_.contains(window)) {
        // On top of every window, it would cover the box that waits for the user.
        modalWindows_.append(window);
        if (isVisible()) QDialog::setVisible(false);
    } else if (type == QEvent::Hide && modalWindows_.removeAll(window) > 0) {
        // With two boxes up, closing one leaves an entry in the list, so the window returns only
        // after the second is closed too.
        modalWindows_.removeAll(nullptr);
        if (modalWindows_.isEmpty() && wanted_) {
            QDialog::setVisible(true);
            raise();
        }
    }
    return QDialog::eventFilter(watched, event);
}

frmProgress* LoadProgressForm() {
    if (auto* loaded = qobject_cast<frmProgress*>(forms::loadedScreen("frmProgress"))) return loaded;
    return new frmProgress;
}

}  // namespace koru
