#pragma once

namespace koru::engine {
class Catalogue;
}

namespace koru::procedures {

// Registers every stored procedure of every area; the engine calls it once.
void registerAllProcedures(koru::engine::Catalogue& catalogue);

}  // namespace koru::procedures
