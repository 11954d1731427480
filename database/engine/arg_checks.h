#pragma once
// What a write's arguments may hold beyond their kind, checked on the server before the
// procedure's first statement: a text no longer than its column, a number its column holds, a
// key or counter not negative, a number in its declared range, and the keys it names (the client,
// the producer, the product, the WIP in work, a code of a code list) present. Most of it follows
// from the parameter's name: "@client_no" is a client of the office and is held to the width of
// client_no, a "..._no" counter is not negative. A parameter says more (a range, a code list, the
// WIP in work) where it is declared; a procedure that checks an argument itself, or makes the key it
// is sent, is listed in arg_checks.cpp.

#include "database/engine/decimal.h"

#include <QString>

#include <optional>

namespace koru::engine {

class ProcContext;
class Signature;

// The row an argument names. Inferred: as the parameter's name says ("@client_no"), none for any
// other name; the WIP in work, the producer and the product where declared.
enum class ArgKey { Inferred, None, Wip, Client, Producer, Product, Code };

// What a parameter's declaration adds to what its name implies.
struct ArgRule {
    ArgKey key = ArgKey::Inferred;
    QString codeList;              // ArgKey::Code: the list (treftab.table_name) the code is of
    std::optional<Decimal> lo, hi;  // a number from lo to hi, both included
};

// Server messages of a refused argument; each names the argument.
inline constexpr int kArgNegative = 21460;
inline constexpr int kArgTooLong = 21461;
inline constexpr int kArgOutOfRange = 21462;
inline constexpr int kArgUnknownWip = 21463;
inline constexpr int kArgUnknownClient = 21464;
inline constexpr int kArgUnknownProducer = 21465;
inline constexpr int kArgUnknownProduct = 21466;
inline constexpr int kArgUnknownCode = 21467;

// The fact (ProcContext::knowInTransaction) that the WIP has key rows in work, known where a
// check read them locked.
QString wipInWorkFact(const QString& wip);

// Checks the call's arguments against the rules of its parameters; on a refusal the call gets an
// error naming the argument, and true (the caller then runs nothing of it and ends the batch, as
// the store's own refusal of such a value does).
bool checkArguments(ProcContext& ctx, const QString& procedure, const Signature& signature);

}  // namespace koru::engine
