/*
 * Totals the limits over the current packages only: one moved out by delPkg no longer counts.
 */
#include "sections/cbu/cbu_objects.h"

namespace koru {

Currency clsCHNCBU::sumLOL() const {
    Currency sum;
    for (const CbuPkg& p : colPkg_) sum += p->LOL;
    return sum;
}

Currency clsCHNCBU::sumWklyLOL() const {
    Currency sum;
    for (const CbuPkg& p : colPkg_) sum += p->wklyLOL;
    return sum;
}

}  // namespace koru
