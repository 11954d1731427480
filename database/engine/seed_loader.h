#pragma once
// Schema and seed of a business database (from the files under database/schema and
// database/seed, built into the program).

#include <QString>

namespace koru::engine {

class Store;

// Creates or upgrades the tables of a database and, when it is new, loads the seed
// (reference lists, message and label texts) and, with demo, the demo office.
// Throws StoreError on failure.
void applySchemaAndSeed(Store& store, bool demo);

// The version of the schema this program writes.
int schemaVersion();

}  // namespace koru::engine
