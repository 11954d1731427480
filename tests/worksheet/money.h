#pragma once
// Amounts written in a test as the user would type them, and shown so in a failed expectation.

#include "money/currency.h"

#include <ostream>

namespace koru {

inline void PrintTo(Currency amount, std::ostream* os) { *os << amount.toShortText().toStdString(); }

namespace test {

// "12.5" as an exact amount; a text that is no amount is a fault of the test itself.
inline Currency Money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// A number literal of a test table (15, 33.33f) as the exact value its shortest text names: seven
// significant digits, so a single-precision literal reads as written.
inline Currency Exact(double literal) { return Currency::parse(QString::number(literal, 'g', 7)).value(); }

}  // namespace test
}  // namespace koru
