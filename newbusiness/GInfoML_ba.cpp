#include "newbusiness/GInfoML_ba.h"

#include "common/globals.h"

namespace koru::GInfoML_ba {

bool frmGInfoML_Form_Unload_After(GInfoScreen&, bool&) {
    gbFixedMasterLink = false;
    gstrPrevInceptDt.clear();
    return true;
}

}  // namespace koru::GInfoML_ba
