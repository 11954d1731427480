#pragma once
// The hooks of the standard endorsement screen that do something: the available lists, the
// move that carries clause ids, OK's save, the grid made usable again in read-only modes, the
// double-click that opens the manuscript endorsement screen, and a clause document shown.

#include <QString>

namespace koru {

class frmStdEndorsement;

namespace StdEndorsement_ba {

bool Form_Load_After(frmStdEndorsement& s);
bool GetStdEnds_Before(frmStdEndorsement& s);
bool cmdRight_click_spl_Before(frmStdEndorsement& s);
bool cmdOK_Click_Before(frmStdEndorsement& s);
bool grdSelEndorsement_DblClick_Before(frmStdEndorsement& s);
// Asks with 1005 first when a document window is open (Cancel: result false, nothing opened),
// then opens the file once; result true when it was opened.
bool DisplayDocumentInWord_Before(frmStdEndorsement& s, bool& result, qint64 iAppHwnd, const QString& sFileName);
// Asks with 1005 first when a document window is open (Cancel: result false, nothing opened),
// then opens the file once; result true when it was opened.
bool DisplayDocumentInWord_Before(frmStdEndorsement& s, bool& result, qint64 iAppHwnd, const QString& sFileName);

}  // namespace StdEndorsement_ba
}  // namespace koru
