#pragma once
// Cores of the label help screen, and the binary search over its sorted list.

#include <QString>
#include <QStringList>

class QWidget;

namespace koru {
class frmLabelHelp;
}

namespace koru::LabelHelp_cr {

// The characters of a list entry: number 1-6, label column 7-36, translation column 39-68.
inline constexpr int kNumberAt = 1, kLabelAt = 7, kTranslationAt = 39, kColumnWidth = 30, kEntryWidth = 68;

// One list entry from a reply row: the number right-aligned in six, the two texts in 30
// characters each with two blanks between.
QString ListEntry(const QString& number, const QString& label, const QString& translation);

// One step of the binary search over entries sorted ascending in the key at [tsStart, tsStart +
// tOffSet) (counted from 1): numeric compares the numbers the keys begin with, else the keys
// upper-cased. The bounds narrow; the result is the index found, -1 to go on, or -2 for none.
int BNumSearch(const QStringList& entries, int tsStart, int tOffSet, const QString& pString, int& plStart,
               int& plEnd);
int BStrSearch(const QStringList& entries, int tsStart, int tOffSet, const QString& pString, int& plStart,
               int& plEnd);
// The whole search: by number an exact match, by text the first entry that begins with the
// filter; -2 when none does.
int SearchEntries(const QStringList& entries, bool byNumber, int keyAt, const QString& filter, int& plStart,
                  int& plEnd);

bool frmLabelHelp_Form_Load_Core(frmLabelHelp& s);
bool frmLabelHelp_LoadAllLblMsgs_Core(frmLabelHelp& s);
bool frmLabelHelp_Search_Core(frmLabelHelp& s, int& plStart, int& plEnd, int& result);
bool frmLabelHelp_txtFilter_KeyPress_Core(frmLabelHelp& s, qint16& keyAscii);
bool frmLabelHelp_txtFilter_KeyDown_Core(frmLabelHelp& s, qint16 keyCode);
bool frmLabelHelp_txtFilter_GotFocus_Core(frmLabelHelp& s);
bool frmLabelHelp_txtFilter_Change_Core(frmLabelHelp& s);
bool frmLabelHelp_lstFind_Click_Core(frmLabelHelp& s);
bool frmLabelHelp_lstFind_DblClick_Core(frmLabelHelp& s);
// The three sort options share one core.
bool frmLabelHelp_optSort_Click_Core(frmLabelHelp& s, QWidget* option);
bool frmLabelHelp_cmdOK_Click_Core(frmLabelHelp& s);
bool frmLabelHelp_cmdCancel_Click_Core(frmLabelHelp& s);

}  // namespace koru::LabelHelp_cr
