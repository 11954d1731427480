/*
 * Overrides the heading of one coinsurance grid column for language 3; it has to run after
 * DisplayGridLabels has written the headings, which would otherwise replace the text again.
 */
#include "sections/terms/Coindet_ba.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "sections/terms/Coindet_cr.h"
#include "sections/terms/frmCoInsureDetail.h"

namespace koru::Coindet_ba {

bool DisplayGridLabels_After(frmCoInsureDetail& s) {
    forms::Grid* g = s.grdCoInDetail;
    g->setColWidth(Coindet_cr::kColMgtFee, g->ColWidth(Coindet_cr::kColMgtFee));
    if (ValInt32(gstrLanguageID) == 3) g->setTextMatrix(0, Coindet_cr::kColMgtFee, QStringLiteral("No Usar"));
    return true;
}

}  // namespace koru::Coindet_ba
