/*
 * Runs the first step of the post-issue wizard: the load clears two shared flags and their boxes,
 * and a button leaves its letter in gstrWizardResult and closes the step. Next is the only button
 * that copies the boxes into the flags.
 */
#include "policy/referrals/FrmAction1_Cr.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/runtime_error.h"
#include "policy/referrals/frmAction1.h"

#include <QCheckBox>

namespace koru::FrmAction1_Cr {

namespace {

bool frmAction1CloseWith(frmAction1& s, const char* result) {
    // The letter is stored before the unload, so it is already there when the step is gone.
    gstrWizardResult = QString::fromLatin1(result);
    forms::Unload(&s);
    return true;
}

}  // namespace

bool frmAction1_Form_Load_Core(frmAction1& s) {
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the step keeps its own captions.
    }
    gbWizardEnterPayment = false;
    gbWizardIssueCoverNote = false;
    for (int i = 0; i < 2; ++i) s.chkAction(i)->setChecked(false);
    return true;
}

bool frmAction1_cmdBack_Click_Core(frmAction1& s) { return frmAction1CloseWith(s, "P"); }

bool frmAction1_cmdNext_Click_Core(frmAction1& s) {
    // The boxes are read while the step is still loaded; the unload has to come after.
    gbWizardEnterPayment = s.chkAction(0)->isChecked();
    gbWizardIssueCoverNote = s.chkAction(1)->isChecked();
    return frmAction1CloseWith(s, "N");
}

// Finish reads no box: the choices stay as the load left them.
bool frmAction1_cmdFinish_Click_Core(frmAction1& s) { return frmAction1CloseWith(s, "F"); }

bool frmAction1_cmdCancel_Click_Core(frmAction1& s) { return frmAction1CloseWith(s, "C"); }

}  // namespace koru::FrmAction1_Cr
