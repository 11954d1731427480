#pragma once
// Procedures that only tests call, registered once on the engine's catalogue.

namespace koru::test {

// koru_test_count      one result set of one row; counts its runs (testProcedureRuns)
// koru_test_two_sets   two result sets (2 rows of 2 columns, then 1 row of 1 column), status 3
// koru_test_nothing    no result set
// koru_test_raise      raises message arg 0 (number) with text arg 1, then one result set
// koru_test_echo       one row holding each argument as written: text, number, or NULL
void registerTestProcedures();
int& testProcedureRuns();

}  // namespace koru::test
