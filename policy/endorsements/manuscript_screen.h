#pragma once
// The manuscript endorsement screen's events.

#include <QString>

namespace koru {

class FrmMansendt;

namespace manuscripts {

bool Form_Load(FrmMansendt& s);
bool Form_Activate(FrmMansendt& s);
bool spmansedt_Click(FrmMansendt& s, int col, int row);
bool cmdDelete_Click(FrmMansendt& s);
bool cmdreturn_Click(FrmMansendt& s);
bool CmdNew_Click(FrmMansendt& s);
bool cmdCancel_Click(FrmMansendt& s);
bool cmdOK_Click(FrmMansendt& s);
bool cmdedit_Click(FrmMansendt& s);
bool cmdView_Click(FrmMansendt& s);
bool cmdPrint_Click(FrmMansendt& s);

// The screen's command texts, built from the session's globals.
QString ListCommand(bool policyKey);
QString EnquiryListCommand();
QString InsuredCommand();
// CLFILECTR as New and Cancel read it: the number its first 4 characters begin with, else 0.
qint32 ReadFileCounter();
// The title recorded for the typed title under the type list's text.
QString EndorsementTitle(const QString& typed, const QString& typeItem);

}  // namespace manuscripts
}  // namespace koru
