#pragma once
// The cores of the loss information screen (FrmLossInfo), and the lines it builds from the
// server's rows.

#include <QString>
#include <QStringList>

namespace koru {
class FrmLossInfo;
}

namespace koru::LOSSINFO_cr {

bool FrmLossInfo_Form_Load_Core(FrmLossInfo& s);
bool FrmLossInfo_FindLineOfBusiness_Core(FrmLossInfo& s);
bool FrmLossInfo_LabelLossinfo_Core(FrmLossInfo& s);
bool FrmLossInfo_GetConversionRate_Core(FrmLossInfo& s);
bool FrmLossInfo_FillPolicyDetails_Core(FrmLossInfo& s);
bool FrmLossInfo_CboClaims_Click_Core(FrmLossInfo& s);
bool FrmLossInfo_cleangrid_Core(FrmLossInfo& s);
bool FrmLossInfo_FillClaimDetails_Core(FrmLossInfo& s);
bool FrmLossInfo_FillFeatureDetails_Core(FrmLossInfo& s);
bool FrmLossInfo_CmdPayment_Click_Core(FrmLossInfo& s);
bool FrmLossInfo_PartialPayment_Core(FrmLossInfo& s, const QString& claimNo);
bool FrmLossInfo_SetScreenForAandH_Core(FrmLossInfo& s);
bool FrmLossInfo_cmdOK_Click_Core(FrmLossInfo& s);

// The claim list's item: the display date, 20 blanks, the status word, for automobile the claim's
// own text from character 51, blanks to 100 characters and the claim number (after one blank when
// the text runs past 100).
QString ClaimListItem(const QString& date, const QString& statusCode, const QString& text, qint16 lineOfBusiness,
                      const QString& claimNo);
// The grid lines of one feature row (Tab-separated cells): automobile one line of four cells;
// accident and health a line per benefit above 0 (MEDICAL, INDEMNITY, EXPENSE) of seven cells;
// any other line of business none.
QStringList FeatureLines(const QStringList& row, qint16 lineOfBusiness);
// The payment list's line: the number, 4 blanks, the date's first 12 characters trimmed, blanks
// to 20 characters, the amount.
QString PaymentLine(int number, const QString& date, const QString& amount);

}  // namespace koru::LOSSINFO_cr
