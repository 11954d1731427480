#pragma once
// Procedures that only tests call, registered once on the engine's catalogue.

namespace koru::test {

// koru_test_count      one result set of one row; counts its runs (testProcedureRuns)
// koru_test_two_sets   two result sets (2 rows of 2 columns, then 1 row of 1 column), status 3
// koru_test_nothing    no result set
// koru_test_raise      (@msg_no int, @msg_text): raises the message, then one result set
// koru_test_echo       one row holding each argument as written: text, number, or NULL; it takes
//                      any arguments (the others take none unless listed)
void registerTestProcedures();
int& testProcedureRuns();

}  // namespace koru::test

#include <QString>

#include <memory>

namespace koru::test {

// While it lives, the named procedure refuses every call with message 50000 and this text; its
// own body and signature come back afterwards. For the writes a screen must not take as done.
class RefusedProcedure {
public:
    RefusedProcedure(const QString& name, const QString& text);
    ~RefusedProcedure();
    RefusedProcedure(const RefusedProcedure&) = delete;
    RefusedProcedure& operator=(const RefusedProcedure&) = delete;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

}  // namespace koru::test
