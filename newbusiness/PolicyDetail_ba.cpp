/*
 * Paints the fields the policy details screen requires before it loads, and after a choice shows
 * the chosen text as the list's tool tip. The load hook reads the policy globals, not the
 * controls, so those must be set before it runs.
 */
#include "newbusiness/PolicyDetail_ba.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "newbusiness/frmPolicyDetail.h"
#include "platform/forms/controls.h"

namespace koru::PolicyDetail_ba {

bool frmPolicyDetail_Form_Load_Before(frmPolicyDetail& s) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{s.cmbBranch, s.cmbBankCd, s.cmbDeptCd, s.txtProdSource, s.cmbProdSource,
                                         s.cmbServiceBureauCd, s.cmbSubBranch, s.cmbIssueOffice, s.cmbIssueSubOffice})
        forms::setBackColor(w, forms::kColorYellow);
    const QString source = TrimBlanks(gstrPolDetProdSourceCd);
    // Both conditions must hold: with source "14" and no gstrAssumedRICo held the two fields turn
    // yellow, while "15", or a value already held, leaves their colour alone.
    if (TrimBlanks(gstrAssumedRICo).isEmpty() && (source.endsWith(u'4') || source.endsWith(u'6'))) {
        forms::setBackColor(s.txtAssumedRICo, forms::kColorYellow);
        forms::setBackColor(s.cmbAssumedRICo, forms::kColorYellow);
    }
    return true;
}

bool frmPolicyDetail_cmbProdSource_Click_After(frmPolicyDetail& s) {
    s.cmbProdSource->setToolTip(forms::ListText(s.cmbProdSource));
    return true;
}

bool frmPolicyDetail_cmbBankCd_Click_After(frmPolicyDetail& s) {
    s.cmbBankCd->setToolTip(forms::ListText(s.cmbBankCd));
    return true;
}

}  // namespace koru::PolicyDetail_ba
