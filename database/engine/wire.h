#pragma once
// Dates and values as the old server wrote and read them.

#include "database/engine/engine.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

namespace koru::engine {

// The store's date-time text: "2026-12-15T20:08:43.000".
QString isoText(const QDateTime& dt);
// The server's clock as store text.
QString nowIsoText();

// Reads a date typed by a user or a program: the short form in the given order
// ("12/15/2026", "15.12.26 8:30PM"), the old server's long form ("Jan 15 2027 12:00AM",
// "Jan  1 1900 12:00:00:000AM"), ISO 8601 or yyyymmdd. nullopt when it is none of them.
std::optional<QDateTime> parseDateText(const QString& text, DateOrder order);
namespace detail {
// The same reader with its patterns only, for every text: the quick reading of the common forms
// must give what this gives.
std::optional<QDateTime> parseDateTextByPattern(const QString& text, DateOrder order);
}  // namespace detail
// A value of the store (ISO text) as a date; nullopt when it does not read as one.
std::optional<QDateTime> parseStoredDate(const QVariant& v);

// "Jan  1 1900 12:00:00:000AM"
QString longDateText(const QDateTime& dt);
// convert(char(n), date, style) for the styles the program uses (0/100 "Dec 15 2026  8:08PM",
// 101 mm/dd/yyyy, 103 dd/mm/yyyy, 112 yyyymmdd ...); empty for an unknown style.
QString styledDateText(const QDateTime& dt, int style);

// The wire text of a stored value in a column of the given type.
QString wireText(const QVariant& v, ColumnType type, int scale = -1);

}  // namespace koru::engine
