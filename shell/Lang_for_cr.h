#pragma once
// Cores of the language selection and the download of the session's texts.

#include <QString>

namespace koru {
class frmLanguageSelect;
}

namespace koru::Lang_for_cr {

bool frmLanguageSelect_Form_Load_Core(frmLanguageSelect& screen);
bool frmLanguageSelect_LoadLanguages_Core(frmLanguageSelect& screen);
bool frmLanguageSelect_cmdOK_Click_Core(frmLanguageSelect& screen);
// The notice for a language without texts of its own, which reads them in English.
bool frmLanguageSelect_cmbLanguage_Click_Core(frmLanguageSelect& screen);
// The close button (and Esc) accepts: without the download no box of the run has a text.
bool frmLanguageSelect_Form_QueryUnload_Core(frmLanguageSelect& screen, bool& cancel, int unloadMode);

// The language's texts into a record file, an old one replaced only when rows came. 0: the
// query failed (nothing written), -1: no rows (nothing written), 1: written.
int DownloadTexts(const QString& procedureText, const QString& path, int recordLength);
// The labels and messages of gstrLanguageName into the files of gstrLanguageID in the Windows
// directory, then both opened as the session's sources. False when the download stopped at an
// empty result (the user chose to stay on the screen).
bool DownloadLanguageTexts();

}  // namespace koru::Lang_for_cr
