/*
 * Keeps one process-wide list of loaded screens and gives them a single way out of it. markLoaded
 * adds a screen and hooks its close event; Unload and that hook both end in runUnload, which asks
 * the screen first and then destroys it. The koruUnloading property marks a screen already on its
 * way out, so neither path asks it twice.
 */
#include "platform/forms/loaded.h"

#include "platform/forms/controls.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace koru::forms {

namespace {

QList<QPointer<QWidget>>& collection() {
    static QList<QPointer<QWidget>> c;
    return c;
}

// Screens destroyed elsewhere leave null pointers behind; the lookups skip them until this drops
// them.
void prune() {
    collection().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
}

bool runUnload(QWidget* screen, int mode) {
    bool cancel = false;
    if (auto* ev = dynamic_cast<UnloadEvents*>(screen)) {
        ev->QueryUnload(cancel, mode);
        // A screen that unloaded itself from its QueryUnload (a Cancel that leaves) is gone.
        if (screen->property("koruUnloading").toBool()) return true;
        if (cancel) return false;
        ev->Unload(cancel);
        if (cancel) return false;
    }
    // deleteLater keeps the object alive until the event loop runs again, so it leaves the list
    // here and counts as unloaded at once.
    collection().removeAll(QPointer<QWidget>(screen));
    screen->setProperty("koruUnloading", true);
    screen->hide();
    screen->deleteLater();
    return true;
}

// The close button: QueryUnload with mode 0, and the window stays when the screen cancels.
class CloseBridge : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        auto* screen = qobject_cast<QWidget*>(watched);
        if (!screen || screen->property("koruUnloading").toBool()) return false;
        if (!runUnload(screen, vbFormControlMenu)) event->ignore();
        // An ignored close is swallowed, which keeps the window open; an accepted one passes on to
        // Qt.
        return !event->isAccepted();
    }
};

}  // namespace

void markLoaded(QWidget* screen) {
    if (!screen || collection().contains(QPointer<QWidget>(screen))) return;
    prune();
    collection().append(screen);
    // The bridge is the screen's child and dies with it. The duplicate check above prevents a
    // second bridge, which would handle the close as well.
    screen->installEventFilter(new CloseBridge(screen));
    showItemHeads(screen);
}

bool isLoaded(const QString& formName) { return loadedScreen(formName) != nullptr; }

bool isLoaded(const QWidget* screen) {
    for (const auto& p : collection())
        if (p && p.data() == screen) return true;
    return false;
}

QWidget* loadedScreen(const QString& formName) {
    for (const auto& p : collection())
        if (p && p->objectName().compare(formName, Qt::CaseInsensitive) == 0) return p.data();
    return nullptr;
}

QList<QWidget*> loadedScreens() {
    QList<QWidget*> out;
    for (const auto& p : collection())
        if (p) out << p.data();
    return out;
}

bool Unload(QWidget* screen, int unloadMode) {
    if (!screen || !isLoaded(screen) || screen->property("koruUnloading").toBool()) return true;
    return runUnload(screen, unloadMode);
}

}  // namespace koru::forms
