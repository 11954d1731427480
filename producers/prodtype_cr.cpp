/*
 * Lets the user choose between an individual and an organization for a new producer and hands the
 * answer back in the global giNewProducerType. The option clicks only show the choice in words; OK
 * reads the buttons and stores 1 or 2, and Cancel stores -1. OK hides the screen while Cancel
 * unloads it, so the chosen option survives an OK but not a Cancel.
 */
#include "producers/prodtype_cr.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "producers/frmProdType.h"

namespace koru::prodtype_cr {

namespace {

constexpr qint32 kMsgChooseOne = 1;
constexpr qint32 kLabelIndividual = 14210, kLabelOrganization = 14211;

// Centres over the main menu when that is loaded, otherwise without it.
void centre(frmProdType& s) {
    if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(menu, &s);
    else CenterForm(&s, false);
}

bool showChoice(frmProdType& s, const char* caption, qint32 label) {
    s.txtSelection->setText(
        TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(caption), label));
    return true;
}

}  // namespace

bool Form_Load_Core(frmProdType& s) {
    centre(s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    return true;
}

// Runs again when a hidden screen comes back, so a position the user gave it is lost.
bool Form_Activate_Core(frmProdType& s) {
    centre(s);
    return true;
}

bool optIndividual_Click_Core(frmProdType& s) { return showChoice(s, "Individual", kLabelIndividual); }
bool optOrganization_Click_Core(frmProdType& s) { return showChoice(s, "Organization", kLabelOrganization); }

bool cmdOK_Click_Core(frmProdType& s) {
    if (s.optIndividual->isChecked()) giNewProducerType = 1;
    else if (s.optOrganization->isChecked()) giNewProducerType = 2;
    else {
        // With neither option chosen the screen stays open and giNewProducerType keeps its earlier
        // value.
        forms::MsgBox(GetMessageText(kMsgChooseOne), forms::vbCritical, gstrAppTitle);
        return true;
    }
    // Kept loaded: the producer detail screen reads the choice, and the next creation shows it.
    s.hide();
    return true;
}

bool cmdCancel_Click_Core(frmProdType& s) {
    // Set before the unload, and s is not touched after it, because the screen may be gone by
    // then.
    giNewProducerType = -1;
    forms::Unload(&s, forms::vbFormCode);
    if (QWidget* search = forms::loadedScreen(QStringLiteral("frmProducerSearchA"))) {
        search->raise();
        search->activateWindow();
    }
    return true;
}

}  // namespace koru::prodtype_cr
