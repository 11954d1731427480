#pragma once

namespace koru {
class frmLanguageSelect;
}

namespace koru::Lang_for_ba {

// The language list stands out in yellow.
bool frmLanguageSelect_Form_Load_Before(frmLanguageSelect& screen);

}  // namespace koru::Lang_for_ba
