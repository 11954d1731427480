#pragma once
// Using the validation list: a pass of validation messages (ClearValidationList,
// AddValidationMessage, ShowValidationList), and a free text of several lines (MsgListBegin,
// MsgListAdd, MsgListShow).

#include <QString>

namespace koru {

class frmValid;

inline bool gbSaveAnyway = false;  // answer of the last frmValid: True after Save
inline QString gstrMsgListTitle;
inline QString gstrMsgListText;    // lines joined by CR LF
inline qint16 giMsgListCount = 0;

// The loaded validation list, loaded first when there is none.
frmValid* LoadValidForm();

void ClearValidationList();
// Appends the text, or message 1600 when it is blank.
void AddValidationMessage(const QString& text);
// Shows the list modally (Save hidden) when it holds a line; unloads it in every case.
// True when it was shown.
bool ShowValidationList();

void MsgListBegin(const QString& title);
// Raises koru::RuntimeError 6 (overflow) past 32,767 lines, after adding the line to the text.
void MsgListAdd(const QString& line);
// False (nothing shown) when no line was collected.
bool MsgListShow();

}  // namespace koru
