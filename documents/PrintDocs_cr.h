#pragma once
// The older print selection's cores: the two lists, OK with its requests, bind step, bind wait,
// declaration page and confirmation sheet, Cancel, and the operations OK calls by name.

#include <QPixmap>
#include <QString>

namespace koru {

class frmPrintDocs;

// How the bind is waited for: polled every pollMs, given up after limitMs (a message says so),
// or when the user cancels the wait.
struct PrintDocsBindWait {
    int pollMs = 1000;
    int limitMs = 120000;
};
inline PrintDocsBindWait gPrintDocsBindWait;

namespace PrintDocs_cr {

inline constexpr char kDecPage[] = "Dec Page";
inline constexpr char kConfirmationSheet[] = "Confirmation Sheet";

// An arrow of the move buttons, drawn normal or grey.
QPixmap MoveArrow(bool right, bool grey);
// A list item: the name in 60 characters, then the code in 4.
QString ListItem(const QString& name, const QString& code);
QString ItemName(const QString& item);
QString ItemCode(const QString& item);

bool Form_Load_Core(frmPrintDocs& s);
bool lstDocTypes_Click_Core(frmPrintDocs& s);
bool lstSelDocs_Click_Core(frmPrintDocs& s);
bool cmdAdd_Click_Core(frmPrintDocs& s);
bool cmdRemove_Click_Core(frmPrintDocs& s);
bool cmdOK_Click_Core(frmPrintDocs& s);
bool cmdCancel_Click_Core(frmPrintDocs& s);
bool RunBind_Core(frmPrintDocs& s);
qint16 Bind_Status_Core(frmPrintDocs& s);
bool ValidEndEffDt_Core(frmPrintDocs& s);
QString chkpolno_Core(frmPrintDocs& s);
bool RecordTypeCdUpdate_Core(frmPrintDocs& s, const QString& recordTypeCd);
bool UpdatePolNo_Core(frmPrintDocs& s);
// Polls Bind_Status until it gives other than 0: that status; 0 when the wait was cancelled or
// ran out.
qint16 WaitForBind(frmPrintDocs& s);

}  // namespace PrintDocs_cr
}  // namespace koru
