/*
 * Gives the registry a maker function for each screen name instead of a finished form, because
 * constructing one of these forms already runs its load, which reads the globals and worksheet row
 * of that moment.
 */
#include "sections/cbu/cbu_screens.h"

#include "platform/forms/registry.h"
#include "sections/cbu/frmCHNCBUDetails.h"
#include "sections/cbu/frmCHNCBUUnits.h"
#include "sections/cbu/frmCHNSpecialtyProd.h"
#include "sections/cbu/frmCHNstockdec.h"

namespace koru {

void registerCbuScreens() {
    forms::registerScreen(QStringLiteral("frmCHNCBUDetails"), [] { return new frmCHNCBUDetails; });
    forms::registerScreen(QStringLiteral("frmCHNstockdec"), [] { return new frmCHNstockdec; });
    forms::registerScreen(QStringLiteral("frmCHNSpecialtyProd"), [] { return new frmCHNSpecialtyProd; });
    forms::registerScreen(QStringLiteral("frmCHNCBUUnits"), [] { return new frmCHNCBUUnits; });
}

}  // namespace koru
