#pragma once
// The policy selection screen's behaviour: its load by mode and transaction type, Cancel and the
// close box, the search keys of its boxes, the checks of a clicked row and the texts around a
// search (the replace question, the criteria of a search that found nothing).

#include <QString>
#include <QVector>

#include <functional>

namespace koru {

class frmPolicySelect;

// One line of a criteria text: the label's caption and the box's text; an `always` line is
// written also when the box is blank.
struct SearchCriterion {
    QString caption;
    QString text;
    bool always = false;
};
// What a screen that searches policies shows of its criteria.
struct SearchCriteria {
    QString numberText;  // the number box: filled, it alone is reported
    QVector<SearchCriterion> lines;
};

// The reinstatement screen hands its criteria in while it is loaded ("IS"); none before it exists.
void setReinstatementCriteria(std::function<SearchCriteria()> criteria);

// Message 270/311 alone when a number was typed, else 134/290 with one line per filled criterion
// of the screen in work (frmReinstatement under "IS", else frmPolicySelect).
QString BuildSearchCriteriaText();
QString BuildSearchCriteriaText(const SearchCriteria& criteria);
// True when nothing is listed yet or the user lets the list go (message 133).
bool ConfirmNewSearch();

namespace PolicySelect_cr {

bool Form_Load_Core(frmPolicySelect& s);
bool Form_Activate_Core(frmPolicySelect& s);
// F4 inside a Vireo link hands the current row's key back.
bool Form_KeyDown_Core(frmPolicySelect& s, qint16& keyCode, qint16 shift);
bool cmdCancel_Click_Core(frmPolicySelect& s);
// Cancel's steps; False while a copy or an OK waits (the screen stays).
bool cmdCancel_Steps(frmPolicySelect& s);
bool cmdOK_Click_Core(frmPolicySelect& s);
bool cmbUserId_Click_Core(frmPolicySelect& s);

bool grdPolicySelect_Click_Core(frmPolicySelect& s, int col, int row);
bool grdPolicySelect_DblClick_Core(frmPolicySelect& s, int col, int row);
bool grdPolicySelect_KeyDown_Core(frmPolicySelect& s, qint16& keyCode, qint16 shift);
bool grdPolicySelect_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);

bool txtPolicyNo_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtCertificateNo_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtClientId_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtClientName_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtProducerCd_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtProdName_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtLicenseNo_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii);
bool txtClientID_Change_Core(frmPolicySelect& s);
bool txtProducerCd_Change_Core(frmPolicySelect& s);
bool txtEffectivedate_LostFocus_Core(frmPolicySelect& s);

// The options beside the search keys: the extension of the policy period and the one-time
// endorsement (each excludes the other), the lists of all WIPs and of the non-binding ones, and
// the lost-business record.
bool chkExtPolPeriod_Click_Core(frmPolicySelect& s);
bool chkOneTimeEnd_Click_Core(frmPolicySelect& s);
bool cmdAll_Click_Core(frmPolicySelect& s);
bool cmdQuoteOnly_Click_Core(frmPolicySelect& s);
bool cmdLost_Click_Core(frmPolicySelect& s);

void SetPolicySelectCaptions(frmPolicySelect& s);
void ClearPolicySelectGrid(frmPolicySelect& s);
SearchCriteria PolicySelectCriteria(frmPolicySelect& s);

}  // namespace PolicySelect_cr
}  // namespace koru
