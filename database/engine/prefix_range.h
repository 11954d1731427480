#pragma once
// The range form of a name-prefix search. `col >= low AND col < high` finds the names that begin
// with the prefix, and an ordinary index on the column serves it on every store; a LIKE pattern
// cannot use one on SQLite, whose LIKE ignores case, so it reads the whole table.

#include <QList>
#include <QString>

#include <optional>

namespace koru::engine {

struct PrefixRange {
    QString low;                  // the prefix itself
    std::optional<QString> high;  // the least text above every name with the prefix; none: no bound
};

// The stores compare names code point by code point (SQLite's binary order of UTF-8, PostgreSQL's
// C collation), so the bound is the prefix with its last code point raised by one. A last code
// point that cannot be raised is dropped and the one before raised; a prefix of nothing but such
// code points (or none at all) has no upper bound.
inline PrefixRange prefixRange(const QString& prefix) {
    QList<uint> points = prefix.toUcs4();
    while (!points.isEmpty()) {
        uint& last = points.last();
        if (last < 0x10FFFF) {
            ++last;
            if (last == 0xD800) last = 0xE000;  // surrogates are not characters
            return {prefix, QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size())};
        }
        points.removeLast();
    }
    return {prefix, std::nullopt};
}

// The form of a name that a case-blind prefix search compares: trimmed and upper-cased.
inline QString nameKey(const QString& name) { return name.trimmed().toUpper(); }

}  // namespace koru::engine
