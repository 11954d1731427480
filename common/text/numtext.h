#pragma once
// Number texts typed in the workstation's locale, turned into the fixed form that command texts
// use (point as the decimal mark, comma as the thousands mark).

#include "money/currency.h"

#include <QChar>
#include <QString>

#include <optional>

namespace koru {

// The text in fixed form, using gstrDecimalSep and gstrThousandSep. A number (not a text) is
// already in fixed form and is returned as its invariant text.
QString NormalizeNumberText(const QString& value);
QString NormalizeNumberText(Currency value);
// The workstation's decimal and thousands marks: the first character of gstrDecimalSep and
// gstrThousandSep, "." and "," where one is blank.
QChar DecimalMark();
QChar ThousandsMark();
// An amount the "Standard" way: thousands grouped and two decimals (halves away from zero) in
// the workstation's marks, "1,234.50".
QString StandardText(Currency amount);
// Removes every "," and "$"; the argument is changed the same way and also returned.
QString StripCommasAndDollars(QString& text);
// An amount as a user types it in a box or a screen shows it (the workstation's marks, ","
// and "$" dropped), or nothing when the text is no amount.
std::optional<Currency> AmountOf(const QString& text);
// An amount from a result column: the server's own form ("1234.5000") whatever marks the
// workstation uses; a text in another form is read as AmountOf reads it.
std::optional<Currency> ServerAmountOf(const QString& text);
// An amount shown in a box or a cell: a blank reads 0; any other text that is no amount is a
// type mismatch (RuntimeError 13).
Currency ShownAmountOf(const QString& text);

// The runtime's Trim, LTrim and RTrim: only blanks count, not tabs or line ends.
QString TrimBlanks(const QString& text);
QString LTrimBlanks(const QString& text);
QString RTrimBlanks(const QString& text);

// The runtime's numeric-text reading (Val): leading blanks skipped, an optional sign, digits, a
// point and an exponent, stopping at the first character that cannot continue the number;
// none gives 0.
double ValText(const QString& text);
// The same reading for an amount or a rate, exact: digits and a point, no exponent; past the
// fourth decimal halves to even. A number too large for an amount is a CurrencyOverflow.
Currency ValCurrency(const QString& text);
// ValText rounded half to even into 32 bits (saturating).
qint32 ValInt32(const QString& text);

}  // namespace koru
