#pragma once
// The standard endorsement screen's behaviour: load and the RI flag, the moves between the lists
// and the grid with the mutual-exclusion check, the buttons kept in step, Cancel and the removal
// of local clause files.

#include <QString>
#include <QStringList>

namespace koru {

class frmStdEndorsement;

namespace StdEndorsement_cr {

// Grid columns.
inline constexpr int kColKind = 0;
inline constexpr int kColPath = 1;
inline constexpr int kColSize = 2;
inline constexpr int kColStamp = 3;
inline constexpr int kColClauseId = 4;
inline constexpr int kColItem = 5;

// "exec procedure value, value, ...".
QString command(const char* procedure, const QStringList& values);

// An item of the lists: description (60), code (4), document kind (1), mandatory flag (1).
QString EndorsementItem(const QString& code, const QString& description, const QString& mandatory,
                        const QString& kind);
QString ItemCode(const QString& item);          // characters 61-64, trimmed, upper case
QString ItemDescription(const QString& item);   // characters 1-60
QString ItemKind(const QString& item);          // character 65
bool ItemMandatory(const QString& item);        // character 66 is "Y" or "M"

// Reads the rows of a list command into both available lists.
void AddListRows(frmStdEndorsement& s, const QString& command);
// Adds a grid row for the item (kind, path, size, stamp, clause id, item), makes it current with
// its picture, and removes the blank row of an empty selection.
void AddGridRow(frmStdEndorsement& s, const QString& item, const QString& size, const QString& clauseId,
                int currentCol);
// True for the single blank row that stands for an empty selection.
bool BlankSelection(const frmStdEndorsement& s);
void SetRightEnabled(frmStdEndorsement& s, bool on);
void SetLeftEnabled(frmStdEndorsement& s, bool on);
bool ReadOnlyMode();
// The row's object numbers into the screen's state, each "0" when blank.
void TakeRowNumbers(frmStdEndorsement& s);

bool Form_Load_Core(frmStdEndorsement& s);
// The RI flag read that follows the load's steps whatever they answered.
void ReadRIFlag(frmStdEndorsement& s);
bool Form_QueryUnload_Core(frmStdEndorsement& s, bool& cancel, int unloadMode);
bool Form_Unload_Core(frmStdEndorsement& s);
bool chkRI_Click_Core(frmStdEndorsement& s);
bool cmdRight_Click_Core(frmStdEndorsement& s);
bool cmdLeft_Click_Core(frmStdEndorsement& s);
bool cmdSelectAll_Click_Core(frmStdEndorsement& s);
bool cmdCancel_Click_Core(frmStdEndorsement& s);
bool cmdView_Click_Core(frmStdEndorsement& s);
bool lstEndorsement_click_Core(frmStdEndorsement& s);
bool lstAllOtherEndor_Click_Core(frmStdEndorsement& s);
bool lstEndorsement_DblClick_Core(frmStdEndorsement& s);
bool grdSelEndorsement_Click_Core(frmStdEndorsement& s);
bool GetSelEnds_Core(frmStdEndorsement& s);
bool GetStdEndLabels_Core(frmStdEndorsement& s);
bool fnccheck_mut_excl_Core(frmStdEndorsement& s, const QString& sFromItemCd, QString& result);
bool Pack_grdSelEndorse_Core(frmStdEndorsement& s);
bool FlushAll_Core(frmStdEndorsement& s, bool& result);
bool FlushFile_Core(frmStdEndorsement& s, const QString& strFileName, bool& result);

}  // namespace StdEndorsement_cr
}  // namespace koru
