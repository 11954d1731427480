/*
 * Translates a screen through the language library and gives its controls the language's font.
 * ApplyLanguageToForm first has LoadLanguageFont refresh the shared font name and size factor,
 * then walks the controls and treats each by its kind. The last language and size applied are kept
 * in gLastLangFont, so the font is looked up again only after a change of language.
 */
#include "shell/language_texts.h"

#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/language/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QWidget>

namespace koru {

namespace {

QString warningTitle() { return LoadLanguageString(QStringLiteral("- WARNING -")); }

enum class Kind { Captioned, FontOnly, Menu, Other };

// Captioned and FontOnly must hold widget classes only, because ApplyLanguageToForm casts them to
// QWidget. QAction is not a widget and so has its own kind.
Kind kindOf(const QObject* c) {
    if (qobject_cast<const QAction*>(c)) return Kind::Menu;
    if (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QGroupBox*>(c) ||
        qobject_cast<const QLabel*>(c))
        return Kind::Captioned;
    if (qobject_cast<const QComboBox*>(c) || qobject_cast<const QListWidget*>(c) ||
        qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
        qobject_cast<const QTreeView*>(c))
        return Kind::FontOnly;
    return Kind::Other;
}

}  // namespace

void LoadLanguageFont() {
    QString name;
    try {
        QString buffer;
        if (language::fncGGetLanguage(QString(), buffer) >= 1) name = buffer;
    } catch (const RuntimeError& e) {
        forms::MsgBox(e.description(), forms::vbExclamation, warningTitle());
    }
    // A failed lookup leaves name empty, which equals the starting value, so nothing is loaded at
    // first.
    if (name == gLastLangFont.language) return;

    double size = gLastLangFont.fontSize;
    QString buffer;
    if (language::fncGGetLanguageFontSize(QString(), buffer) < 1)
        forms::MsgBox(LoadLanguageString(QStringLiteral("Font Size Not Found| 3498")), forms::vbExclamation,
                      warningTitle());
    else
        size = buffer.trimmed().toDouble();
    if (language::fncGGetLanguageFontName(QString(), buffer) < 1)
        forms::MsgBox(LoadLanguageString(QStringLiteral("Font Name Not Found| 3499")), forms::vbExclamation,
                      warningTitle());
    else
        gstrLangFontName = buffer;

    // The factor is the new size over the last one, with 8.25 as the base at start: a first size
    // of 9.9 gives 1.2, and a 10 point control becomes 12. Text that is not a number converts to 0
    // and leaves factor and size alone.
    if (size > 0.0) {
        const double previous = gLastLangFont.fontSize > 0.0 ? gLastLangFont.fontSize : 8.25;
        gdblFontFactor = size / previous;
        gLastLangFont.fontSize = size;
    }
    // Recorded even when the size or name was not found, so the messages do not come up again for
    // the same language.
    gLastLangFont.language = name;
}

void TranslateCaptionByDll(QObject* control) {
    const QString caption = forms::Caption(control);
    if (caption.isEmpty()) return;
    QString buffer;
    // A text the library does not find keeps its present caption.
    if (language::fncGLoadString(caption, buffer) >= 1) forms::setCaption(control, buffer);
}

void ApplyLanguageFont(QWidget* control) {
    QFont f = control->font();
    if (!gstrLangFontName.isEmpty()) f.setFamily(gstrLangFontName);
    // pointSizeF is -1 for a font set in pixels; such a font keeps its size.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * gdblFontFactor);
    control->setFont(f);
}

void ApplyLanguageToForm(QWidget* screen) {
    forms::setMousePointer(forms::vbHourglass);
    LoadLanguageFont();
    QString buffer;
    if (language::fncGLoadString(screen->windowTitle() + QChar(0), buffer) >= 1) screen->setWindowTitle(buffer);
    for (QObject* c : forms::Controls(screen)) {
        switch (kindOf(c)) {
        case Kind::Captioned:
            TranslateCaptionByDll(c);
            ApplyLanguageFont(static_cast<QWidget*>(c));
            break;
        case Kind::FontOnly: ApplyLanguageFont(static_cast<QWidget*>(c)); break;
        case Kind::Menu:
            // An entry captioned "-" is a separator, with nothing to translate.
            if (forms::Caption(c) != u"-") TranslateCaptionByDll(c);
            break;
        case Kind::Other: break;
        }
    }
    forms::setMousePointer(forms::vbDefault);
}

}  // namespace koru
