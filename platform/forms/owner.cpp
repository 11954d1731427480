#include "platform/forms/owner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace koru::forms {

namespace {

QPointer<QWidget> gOwner;

// Gives each screen shown beside the owner the owner as the window it stays over. It acts on the
// show event, which comes before the window is mapped, when the window manager reads that link.
class OwnerFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) keepAboveOwner(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void keepAboveOwner(QWidget* screen) {
        QWidget* owner = gOwner.data();
        if (!owner || screen == owner || !screen->isWindow() || !owner->isVisible()) return;
        const Qt::WindowType type = screen->windowType();
        if (type != Qt::Window && type != Qt::Dialog) return;
        if (screen->windowModality() != Qt::NonModal) return;
        QWindow* window = screen->windowHandle();
        QWindow* ownerWindow = owner->windowHandle();
        if (!window || !ownerWindow) return;
        if (!window->transientParent()) window->setTransientParent(ownerWindow);
        // The window manager keeps only a dialog's kind of window over the one it belongs to; the
        // screen's own flags stay as they are.
        if (window->type() == Qt::Window) window->setFlags((window->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
};

}  // namespace

void setOwnerWindow(QWidget* owner) {
    // One filter for the application; it goes with the application.
    static QPointer<OwnerFilter> filter;
    if (!filter && qApp) {
        filter = new OwnerFilter(qApp);
        qApp->installEventFilter(filter);
    }
    gOwner = owner;
}

}  // namespace koru::forms
