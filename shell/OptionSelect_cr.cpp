/*
 * Hands the choice back through giQuoteOption, because the screen is unloaded before its caller
 * reads the answer: load sets 0, OK writes 1 or 2, and Cancel leaves the 0, which the caller takes
 * as no choice.
 */
#include "shell/OptionSelect_cr.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "platform/forms/loaded.h"
#include "shell/frmOptionSelect.h"

#include <QRadioButton>

namespace koru::OptionSelect_cr {

bool frmOptionSelect_Form_Load_Core(frmOptionSelect& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    giQuoteOption = 0;
    return true;
}

bool frmOptionSelect_cmdOk_Click_Core(frmOptionSelect& s) {
    if (s.optIndication->isChecked()) giQuoteOption = 1;
    else if (s.optQuote->isChecked()) giQuoteOption = 2;
    else return true;
    forms::Unload(&s);
    return true;
}

bool frmOptionSelect_cmdCancel_Click_Core(frmOptionSelect& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::OptionSelect_cr
