#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"

namespace koru::procedures {

void registerAllProcedures(koru::engine::Catalogue& /*catalogue*/) {
}

}  // namespace koru::procedures
