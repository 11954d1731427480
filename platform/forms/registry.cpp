/*
 * Keeps one process-wide map of screen factories under lower-case names, and runs modal screens
 * through a replaceable handler. Registering a name already taken, in whatever letter case,
 * replaces the earlier factory, and the factory runs anew for each screen created by name. An
 * installed handler is asked before any event loop starts.
 */
#include "platform/forms/registry.h"

#include <QDialog>
#include <QEventLoop>
#include <QMap>
#include <QPointer>
#include <QPushButton>

namespace koru::forms {

namespace {
QMap<QString, std::pair<QString, ScreenFactory>>& screens() {
    static QMap<QString, std::pair<QString, ScreenFactory>> m;  // lower-case name -> (name, factory)
    return m;
}
ModalHandler gModalHandler;
}  // namespace

void registerScreen(const QString& formName, ScreenFactory factory) {
    screens()[formName.toLower()] = {formName, std::move(factory)};
}

void unregisterScreen(const QString& formName) { screens().remove(formName.toLower()); }

bool isScreenRegistered(const QString& formName) { return screens().contains(formName.toLower()); }

QWidget* createScreen(const QString& formName) {
    auto it = screens().find(formName.toLower());
    if (it == screens().end()) return nullptr;
    return it->second();
}

// The map is ordered by its lower-case keys, so the names come out in that order, but spelled as
// they were registered.
QStringList registeredScreens() {
    QStringList names;
    for (const auto& entry : screens()) names << entry.first;
    return names;
}

void setModalHandler(ModalHandler handler) { gModalHandler = std::move(handler); }

ModalHandler answerWithOkButton() {
    return [](QWidget* screen) {
        if (auto* ok = screen->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
            ok->click();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
}

int ShowModal(QWidget* screen) {
    if (!screen) return 0;
    if (gModalHandler) return gModalHandler(screen);
    if (auto* dialog = qobject_cast<QDialog*>(screen)) return dialog->exec();
    // A plain widget shown modally: block until it hides or is destroyed.
    QPointer<QWidget> guard(screen);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    // WaitForMoreEvents sleeps between events instead of spinning. An event may delete the screen,
    // which turns the guard null, so the guard is tested before isVisible.
    QEventLoop loop;
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

}  // namespace koru::forms
