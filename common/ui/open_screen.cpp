#include "common/ui/open_screen.h"

#include "common/globals.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

#include <QPointer>
#include <QWidget>

namespace koru {

namespace {

struct NotBuilt {
    const char* name;     // form name, role or routine, as callers give it
    const char* caption;  // what the user knows it by
    bool screen;          // a screen: its caption is quoted
};

// The screens and commands that callers may reach before they are built, by the captions of the
// screens themselves.
constexpr NotBuilt kNotBuilt[] = {
    // Role slots are bound at start-up; an unbound one is named by its role.
    {"ClientSearch", "The client search", false},
    {"ProducerSearch", "The producer search", false},
    // The submission import's selection, in a program without it.
    {"pickSubmission", "Orvane Submission Select", true},
};

}  // namespace

QString NotAvailableText(const QString& what) {
    for (const NotBuilt& n : kNotBuilt) {
        // Form names compare as the registry compares them.
        if (what.compare(QLatin1String(n.name), Qt::CaseInsensitive) != 0) continue;
        const QString caption = QString::fromLatin1(n.caption);
        return (n.screen ? "The screen \"" + caption + "\"" : caption) + " is not available yet.";
    }
    // Never the internal name: it means nothing to the user.
    return QStringLiteral("This screen is not available yet.");
}

void ShowModalScreen(const QString& formName) {
    QPointer<QWidget> screen = LoadScreen(formName);
    if (!screen) return;
    forms::ShowModal(screen);
    if (screen) forms::Unload(screen);
}

void ShowNotAvailable(const QString& what) {
    forms::MsgBox(NotAvailableText(what), forms::vbOKOnly | forms::vbInformation);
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

void ShowWithModalStyle(QWidget* screen) {
    if (!screen) return;
    if (GetModalShowStyle() == 1) forms::ShowModal(screen);
    else screen->show();
}

}  // namespace koru
