#pragma once
// The language library: the installed languages, the current one, texts in that language, and
// its font. English is built in; every other language is a file UZRAL<code>.LNG in the Windows
// directory (UTF-8):
//
//   [language]
//   name=Chinese
//   fontname=SimSun
//   fontsize=9
//   [texts]
//   3495<TAB>text of the key "...| 3495"
//   &Aceptar<TAB>text of the caption "&Aceptar"
//
// A key is a whole text (a caption) or a default text, a bar and a number: the number finds it.
// Calls with a buffer fill it with at most 254 characters and return its length (0: no answer).

#include <QString>

namespace koru::language {

inline constexpr int kBufferSize = 255;
inline constexpr const char* kBuiltInCode = "ENG";

// File-name pattern of the language files in the Windows directory; the three characters after
// the five-character prefix are the language's code.
QString LanguageFilePattern();

// The name of the language set in the library, 0 when none has been set yet.
int fncGIsLanguageLoaded(QString& buffer);
// Sets the language by code ("ENG", "CHN"), by name ("Chinese"), or by a list item
// "Chinese;CHN". 0 when the library switched to it; 1 when it knows no such language.
int fncGSetLanguage(const QString& language);
// Name of the language of a language file (file name in the Windows directory), or of the
// current language for an empty file name.
int fncGGetLanguage(const QString& fileName, QString& buffer);
// The text for a key in the current language; 0 when the language has none.
int fncGLoadString(const QString& key, QString& buffer);
int fncGGetLanguageFontName(const QString& fileName, QString& buffer);
int fncGGetLanguageFontSize(const QString& fileName, QString& buffer);

// Writes the language files the program ships with into the Windows directory when missing.
void InstallLanguageFiles();
// No language set (program start); used by tests.
void ResetLanguageLibrary();

}  // namespace koru::language
