#pragma once

#include <QString>

class QWidget;

namespace koru {
class frmKeywordSearch;
}

namespace koru::KeywordSearch_cr {

bool KeywordSearch(frmKeywordSearch& screen, QWidget* list, const QString& text);
bool Form_Load_Core(frmKeywordSearch& screen);
bool Form_Activate_Core(frmKeywordSearch& screen);
bool Form_KeyDown_Core(frmKeywordSearch& screen, qint16& keyCode);
bool TextToSearch_GotFocus_Core(frmKeywordSearch& screen);
bool TextToSearch_KeyPress_Core(frmKeywordSearch& screen, qint16& keyAscii);
bool cmdFind_Click_Core(frmKeywordSearch& screen);
bool ListBuffer_Click_Core(frmKeywordSearch& screen);
bool ListBuffer_DblClick_Core(frmKeywordSearch& screen);
bool ListBuffer_KeyPress_Core(frmKeywordSearch& screen, qint16& keyAscii);
bool cmdSelect_Click_Core(frmKeywordSearch& screen);

// The match rule, letter case ignored: the entry begins with the keyword, or holds a blank
// followed by it. An empty keyword matches every entry.
bool KeywordMatches(const QString& entry, const QString& keyword);

}  // namespace koru::KeywordSearch_cr
