#pragma once
// Texts and fonts of the language library, for what is shown before the session's own texts
// are downloaded: the login screen and the security messages.

#include "common/text/translate.h"

#include <QString>

class QObject;
class QWidget;

namespace koru {

// Font of the current language and the factor by which control font sizes change.
inline QString gstrLangFontName;
inline double gdblFontFactor = 1.0;
// The language and font size applied last (empty and 0 at start).
struct LastLangFont {
    QString language;
    double fontSize = 0.0;
};
inline LastLangFont gLastLangFont;

// Refreshes gstrLangFontName and gdblFontFactor when the current language changed.
void LoadLanguageFont();
// Translates the screen's captions through the library, sets the language's font on the
// controls it touches and refreshes the regional separators.
void ApplyLanguageToForm(QWidget* screen);
void TranslateCaptionByDll(QObject* control);
// Sets a control's font to the language's font, its size times the factor.
void ApplyLanguageFont(QWidget* control);

}  // namespace koru
