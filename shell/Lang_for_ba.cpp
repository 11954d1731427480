/*
 * Colours the language list at load; the colour has red in its low byte, so 0xFFFF is red plus
 * green, yellow.
 */
#include "shell/Lang_for_ba.h"

#include "platform/forms/controls.h"
#include "shell/frmLanguageSelect.h"

#include <QComboBox>

namespace koru::Lang_for_ba {

bool frmLanguageSelect_Form_Load_Before(frmLanguageSelect& s) {
    forms::setBackColor(s.cmbLanguage, 0xFFFF);
    return true;
}

}  // namespace koru::Lang_for_ba
