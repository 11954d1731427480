// Dates read the ways users and the old server wrote them, and values written the old way.
#include "database/engine/wire.h"

#include "database/engine/engine.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks the engine's text conversions in both directions: date text read into a QDateTime, and
// dates and column values written out as text. The parser is held to fixed results first and then,
// over a much larger set of texts, to the slower pattern reading. The ISO writer that the first
// test uses for its comparison is itself checked against Qt's formatting. The tests share no
// state, so they can run alone or in any order.
TEST(EngineWire, ReadsDatesInEveryFormTheProgramSends) {
    struct Case {
        const char* text;
        // Settles only what the text leaves open. A leading four-digit year or a month name
        // outranks it, so "Jan 15 2027" reads as January 15 even under DMY.
        engine::DateOrder order;
        const char* iso;  // empty: not a date
    };
    // Two-digit years fall in both centuries: 26 is 2026, 99 is 1999. The fraction ".5" means 500
    // ms, while ":120" is 120 ms. Impossible dates such as 2/30 are refused, not moved to a
    // neighbouring day.
    const Case cases[] = {
        {"12/15/2026", engine::DateOrder::MDY, "2026-12-15T00:00:00.000"},
        {"15/12/2026", engine::DateOrder::DMY, "2026-12-15T00:00:00.000"},
        {"2026/12/15", engine::DateOrder::YMD, "2026-12-15T00:00:00.000"},
        {"2026/12/15", engine::DateOrder::DMY, "2026-12-15T00:00:00.000"},  // a four-digit year leads
        {"15.12.26", engine::DateOrder::DMY, "2026-12-15T00:00:00.000"},
        {"1/2/99", engine::DateOrder::MDY, "1999-01-02T00:00:00.000"},
        {"12/15/2026 8:08PM", engine::DateOrder::MDY, "2026-12-15T20:08:00.000"},
        {"12/15/2026 12:00 AM", engine::DateOrder::MDY, "2026-12-15T00:00:00.000"},
        {"Jan 15 2027 12:00AM", engine::DateOrder::DMY, "2027-01-15T00:00:00.000"},
        {"Dec 15 2026  8:08:43:120PM", engine::DateOrder::MDY, "2026-12-15T20:08:43.120"},
        {"Jan  1 1900 12:00:00:000AM", engine::DateOrder::MDY, "1900-01-01T00:00:00.000"},
        {"2026-12-15T20:08:43.5", engine::DateOrder::DMY, "2026-12-15T20:08:43.500"},
        {"2026-12-15 20:08", engine::DateOrder::MDY, "2026-12-15T20:08:00.000"},
        {"20261215", engine::DateOrder::DMY, "2026-12-15T00:00:00.000"},
        {"15/12/2026", engine::DateOrder::MDY, ""},  // month 15
        {"2/30/2026", engine::DateOrder::MDY, ""},
        {"12/15/2026 13:00PM", engine::DateOrder::MDY, ""},
        {"Foo 15 2026", engine::DateOrder::MDY, ""},
        {"hello", engine::DateOrder::MDY, ""},
        {"", engine::DateOrder::MDY, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto dt = engine::parseDateText(QString::fromUtf8(c.text), c.order);
        if (*c.iso == 0) {
            EXPECT_FALSE(dt.has_value());
        } else {
            // ASSERT leaves the test here, because the next line dereferences the optional; the
            // cases after a failing one are then not run.
            ASSERT_TRUE(dt.has_value());
            EXPECT_EQ(engine::isoText(*dt), QString::fromUtf8(c.iso));
        }
    }
}

// The common forms are read without the patterns: for every text, in every date order, the quick
// reading must give what the patterns give (dates that do not exist, two- and three-digit years,
// one-digit parts, times of each length, and texts that only look like the forms).
TEST(EngineWire, QuickDatesReadAsThePatternsDo) {
    QStringList texts;
    // The last date ends in "T", so joined with "T20:08" it gives a doubled separator. The １ in
    // "１/2/2026" is a full-width digit, which QChar::isDigit accepts but a plain '0' to '9'
    // comparison does not; both readings must treat it alike.
    const char* const dates[] = {"12/15/2026", "1/2/99",     "15.12.26",   "2026/12/15", "2026-12-15", "2026-1-5",
                                 "2024-02-29", "2023-02-29", "31/04/2026", "1-2-2024",   "0/1/2026",   "1/2/049",
                                 "1/2/50",     "1/2/0",      "12.31.9999", "20261215",   "20260231",   "2026-12-2026",
                                 "12345-1-1",  "1/2/20261",  "1//2026",    "1/2-2026",   "１/2/2026",  "2026-12-15T"};
    // "T24:00" and "T23:59:60" lie just past the last valid hour and second, and ".1234" has one
    // digit more than milliseconds need.
    const char* const times[] = {"", "T20:08", " 20:08", "T20:08:43", "T20:08:43.120", "T20:08:43.5", "T24:00",
                                 "T23:59:60", " 8:08PM", "T20:08:43.1234", "x"};
    // 24 dates by 11 times give 264 texts; with the three added below and three orders, 801
    // comparisons.
    for (const char* d : dates)
        for (const char* t : times) texts << QString::fromUtf8(d) + QString::fromUtf8(t);
    // Padded and blank texts, which the product above cannot give since each of its texts starts
    // with a date.
    texts << "  12/15/2026  " << "" << "   ";
    for (const QString& text : texts)
        for (const auto order : {engine::DateOrder::MDY, engine::DateOrder::DMY, engine::DateOrder::YMD}) {
            SCOPED_TRACE(text.toStdString() + " order " + std::to_string(int(order)));
            const auto quick = engine::parseDateText(text, order);
            // This reading is the reference, so the test proves agreement, not correctness: a
            // mistake made by both passes here and is caught only by the fixed cases of the test
            // above.
            const auto patterns = engine::detail::parseDateTextByPattern(text, order);
            // Once this holds, a value in quick means one in patterns too, so both can be
            // dereferenced below.
            ASSERT_EQ(quick.has_value(), patterns.has_value());
            if (quick) {
                EXPECT_EQ(*quick, *patterns);
            }
        }
}

TEST(EngineWire, IsoTextAsQtWritesIt) {
    // Year 5 needs padding to four digits, 9999 is the last year that fits them, and 10000 and -44
    // fall outside. The final QDateTime() is invalid.
    const QDateTime cases[] = {QDateTime(QDate(2026, 12, 15), QTime(20, 8, 43, 120)),
                               QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(5, 3, 9), QTime(9, 5, 7, 3)),
                               QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
                               QDateTime(QDate(10000, 1, 1), QTime(0, 0)), QDateTime(QDate(-44, 3, 15), QTime(12, 0)),
                               QDateTime()};
    for (const QDateTime& dt : cases) {
        SCOPED_TRACE(dt.toString().toStdString());
        // The expected text is computed by Qt at run time, so isoText must follow Qt for the odd
        // years and the invalid date as well.
        EXPECT_EQ(engine::isoText(dt), dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    }
}

TEST(EngineWire, WritesValuesByColumnType) {
    struct Case {
        QVariant value;
        engine::ColumnType type;
        // Decimal places for Numeric; the other types pass -1. Money is written with two places
        // regardless, so 7 becomes "7.00".
        int scale;
        const char* wire;
    };
    // The double nearest 1.005 lies slightly below it, so rounding its exact binary value would
    // give 1.00; the expected 1.01 comes from rounding the decimal it stands for. A negative that
    // rounds to zero loses its sign: -0.001 gives "0.00".
    const Case cases[] = {
        {QVariant(), engine::ColumnType::Char, -1, "NULL"},
        {QVariant(), engine::ColumnType::DateTime, -1, "NULL"},
        {"1900-01-01T00:00:00.000", engine::ColumnType::DateTime, -1, "Jan  1 1900 12:00:00:000AM"},
        {"2026-12-15T20:08:43.000", engine::ColumnType::DateTime, -1, "Dec 15 2026  8:08:43:000PM"},
        {"2026-07-04 12:30:00", engine::ColumnType::DateTime, -1, "Jul  4 2026 12:30:00:000PM"},
        {"2026-07-04", engine::ColumnType::DateTime, -1, "Jul  4 2026 12:00:00:000AM"},
        {1234.5, engine::ColumnType::Money, -1, "1234.50"},
        {qlonglong(7), engine::ColumnType::Money, -1, "7.00"},
        {2.0 / 3.0, engine::ColumnType::Numeric, 3, "0.667"},
        {qlonglong(12), engine::ColumnType::Numeric, 2, "12.00"},
        // decimal rounding, half away from zero, of what the double stands for
        {1.005, engine::ColumnType::Money, -1, "1.01"},
        {0.125, engine::ColumnType::Money, -1, "0.13"},
        {-2.675, engine::ColumnType::Money, -1, "-2.68"},
        {-0.001, engine::ColumnType::Money, -1, "0.00"},
        {9.995, engine::ColumnType::Money, -1, "10.00"},
        {0.1 + 0.2, engine::ColumnType::Money, -1, "0.30"},
        {1e15 + 0.5, engine::ColumnType::Money, -1, "1000000000000000.50"},
        {123456789012.345, engine::ColumnType::Numeric, 2, "123456789012.35"},
        {0.0004, engine::ColumnType::Numeric, 3, "0.000"},
        {0.0005, engine::ColumnType::Numeric, 3, "0.001"},
        {12.5, engine::ColumnType::Numeric, 0, "13"},
        {-99.5, engine::ColumnType::Numeric, 0, "-100"},
        {1e-20, engine::ColumnType::Money, -1, "0.00"},
        {0.0, engine::ColumnType::Money, -1, "0.00"},
        {5.0, engine::ColumnType::Int, -1, "5"},
        {qlonglong(-3), engine::ColumnType::Int, -1, "-3"},
        {qlonglong(2), engine::ColumnType::Bit, -1, "1"},
        {qlonglong(0), engine::ColumnType::Bit, -1, "0"},
        {"  padded ", engine::ColumnType::Char, -1, "  padded "},
        {2.5, engine::ColumnType::Char, -1, "2.5"},
        {qlonglong(42), engine::ColumnType::Char, -1, "42"},
    };
    for (const auto& c : cases) {
        // The trace shows the expected text, which several rows share ("NULL", "0.00"), so it may
        // not single out the failing row.
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(engine::wireText(c.value, c.type, c.scale), QString::fromUtf8(c.wire));
    }
}

TEST(EngineWire, StyledDates) {
    const QDateTime dt(QDate(2026, 12, 15), QTime(20, 8, 43));
    EXPECT_EQ(engine::styledDateText(dt, 100), "Dec 15 2026  8:08PM");
    // Five past midnight is written with hour 12 and AM, and the one-digit day is padded with a
    // space to keep its width.
    EXPECT_EQ(engine::styledDateText(QDateTime(QDate(2026, 1, 5), QTime(0, 5)), 100), "Jan  5 2026 12:05AM");
    EXPECT_EQ(engine::styledDateText(dt, 101), "12/15/2026");
    EXPECT_EQ(engine::styledDateText(dt, 103), "15/12/2026");
    EXPECT_EQ(engine::styledDateText(dt, 112), "20261215");
    // An unknown style yields empty text, with no fallback to a default style.
    EXPECT_TRUE(engine::styledDateText(dt, 999).isEmpty());
}

}  // namespace
}  // namespace koru::test
