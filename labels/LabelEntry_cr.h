#pragma once
// Cores of the label entry screen: its modes and captions, the language list, the keys its
// boxes take, the lookup and the update of one text, the copies to and between the transfer
// files and the listing.

#include <QString>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QWidget;

namespace koru {
class frmLabelEntry;
}

namespace koru::LabelEntry_cr {

// The folder a transfer file's path is completed in when it names none.
QString TransferFolder();
// A path with no folder of its own completed in the transfer folder.
QString frmLabelEntry_PadDriveNameTo(const QString& path);

bool frmLabelEntry_Form_Load_Core(frmLabelEntry& s);
bool frmLabelEntry_DisplayMenu_Core(frmLabelEntry& s);
bool frmLabelEntry_DisplayCaption_Core(frmLabelEntry& s);
bool frmLabelEntry_LoadLanguages_Core(frmLabelEntry& s);
bool frmLabelEntry_cmbLanguage_Click_Core(frmLabelEntry& s);
bool frmLabelEntry_cmbLanguage_KeyDown_Core(frmLabelEntry& s, qint16 keyCode, qint16 shift);
bool frmLabelEntry_optCategory_Click_Core(frmLabelEntry& s);
bool frmLabelEntry_optLabelID_Click_Core(frmLabelEntry& s);
// optText and optTranslation.
bool frmLabelEntry_optSort_Click_Core(frmLabelEntry& s, QWidget* option);
bool frmLabelEntry_optUpdate_Click_Core(frmLabelEntry& s, int index);
// The four directions of the maintenance.
bool frmLabelEntry_optDirection_Click_Core(frmLabelEntry& s, QWidget* option);
bool frmLabelEntry_txtKeyPress_Core(frmLabelEntry& s, QLineEdit* box, qint16& keyAscii);
bool frmLabelEntry_cmdApply_Click_Core(frmLabelEntry& s);
bool frmLabelEntry_cmdClear_Click_Core(frmLabelEntry& s);
bool frmLabelEntry_cmdReset_Click_Core(frmLabelEntry& s);
bool frmLabelEntry_cmdFind_Click_Core(frmLabelEntry& s);
bool frmLabelEntry_cmdCancel_Click_Core(frmLabelEntry& s);

bool frmLabelEntry_GetLblMsg_Core(frmLabelEntry& s, QLineEdit* box, QLabel* caption, int kind, bool& found);
bool frmLabelEntry_UpdRecord_Core(frmLabelEntry& s);
bool frmLabelEntry_GetFiles_Core(frmLabelEntry& s);
bool frmLabelEntry_SetFiles_Core(frmLabelEntry& s);
bool frmLabelEntry_DbToFile_Core(frmLabelEntry& s, bool randomFile);
bool frmLabelEntry_FileToFile_Core(frmLabelEntry& s, bool randomToSequential);
bool frmLabelEntry_PrintReport_Core(frmLabelEntry& s);

}  // namespace koru::LabelEntry_cr
