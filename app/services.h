#pragma once

namespace koru {

// Gives the libraries the services they ask for from above them, as this edition provides them:
// the out-of-sequence broker's object numbers for the worksheet's row add, the reinsurance
// component's notice of a deleted worksheet row, and the client record
// the submission import loads and inserts.
void installProgramServices();

}  // namespace koru
