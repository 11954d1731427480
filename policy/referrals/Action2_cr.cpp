#include "policy/referrals/Action2_cr.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/runtime_error.h"
#include "policy/referrals/frmAction2.h"

#include <QCheckBox>

namespace koru::Action2_cr {

namespace {

constexpr int kBoxes = 5;

bool closeWith(frmAction2& s, const char* result) {
    gstrWizardResult = QString::fromLatin1(result);
    forms::Unload(&s);
    return true;
}

}  // namespace

bool frmAction2_Form_Load_Core(frmAction2& s) {
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the step keeps its own captions.
    }
    // The certificate and the schedule are an issue's documents.
    const bool issued = gstrBindActionCd == u"I";
    s.chkForm(3)->setVisible(issued);
    s.chkForm(4)->setVisible(issued);
    for (int i = 0; i < kBoxes; ++i) s.chkForm(i)->setChecked(false);
    return true;
}

bool frmAction2_cmdBack_Click_Core(frmAction2& s) { return closeWith(s, "P"); }

// There is no third step: the step stays open.
bool frmAction2_cmdNext_Click_Core(frmAction2&) {
    gstrWizardResult = QStringLiteral("N");
    return true;
}

bool frmAction2_cmdFinish_Click_Core(frmAction2& s) { return closeWith(s, "F"); }

bool frmAction2_cmdCancel_Click_Core(frmAction2& s) { return closeWith(s, "C"); }

}  // namespace koru::Action2_cr
