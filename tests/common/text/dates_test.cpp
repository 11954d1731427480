/*
 * Checks how dates are read, checked and shown under the workstation's regional settings. Most
 * tests first call setLocale with a short-date pattern, a separator and an order, which fills the
 * shared date order, widths, separator and blank mask; the functions under test then work from
 * those settings, so the locale must be set before a date is converted. Texts go through the
 * parser, the validator and the formatters, either directly or by way of edit controls, and the
 * results are compared as text or as days. Warnings land in a shared list of message boxes, which
 * loops clear before each case so that one case's box is not counted in the next.
 */
#include "common/text/dates.h"

#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/winapi/locale.h"
#include "tests/support/locale_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QLocale>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using DatesTest = LocaleTest;

// One locale and what reading it must leave in the globals. The separator serves twice, as the
// setting put in and as the value expected in gstrDateSeparator.
struct PatternCase {
    const char* pattern;
    const char* separator;
    const char* order;
    bool ok;
    // The stored order is the locale's order plus one: "0" gives 1 for month first, "1" gives 2
    // for day first and "2" gives 3 for year first. The widths count the letters, so MM is 2 and d
    // is 1.
    qint16 dateOrder, monthWidth, dayWidth;
    // The mask has one underscore for each letter of the pattern and keeps the separators, so
    // yyyy-M-d becomes ____-_-_.
    const char* mask;
    int warnings;
};

TEST_F(DatesTest, ShortDatePatternsGiveOrderWidthsAndMask) {
    const PatternCase cases[] = {
        {"M/d/yyyy", "/", "0", true, 1, 1, 1, "_/_/____", 0},
        {"MM/dd/yyyy", "/", "0", true, 1, 2, 2, "__/__/____", 0},
        {"dd/MM/yyyy", "/", "1", true, 2, 2, 2, "__/__/____", 0},
        {"dd.MM.yyyy", ".", "1", true, 2, 2, 2, "__.__.____", 0},
        {"yyyy/MM/dd", "/", "2", true, 3, 2, 2, "____/__/__", 0},
        {"yyyy-M-d", "-", "2", true, 3, 1, 1, "____-_-_", 0},
        // A short year warns and fails, but what it measured is kept.
        {"M/d/yy", "/", "0", false, 1, 1, 1, "_/_/____", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        boxes->clear();
        EXPECT_EQ(setLocale(c.pattern, c.separator, c.order), c.ok);
        EXPECT_EQ(giDateOrder, c.dateOrder);
        EXPECT_EQ(giMonthWidth, c.monthWidth);
        EXPECT_EQ(giDayWidth, c.dayWidth);
        EXPECT_EQ(gstrBlankDateMask, c.mask);
        EXPECT_EQ(gstrDateSeparator, c.separator);
        EXPECT_EQ(boxes->boxes().size(), c.warnings);
    }
}

// A month given by name, a weekday in place of the day number and an order outside 0 to 2 are
// refused. The first two explain themselves in a box; the bad order fails silently.
TEST_F(DatesTest, RefusedPatternsWarnAndStoreNothing) {
    struct Refused {
        const char* pattern;
        const char* order;
        const char* warning;  // empty: no box
    } cases[] = {
        {"MMM d, yyyy", "0",
         "Invalid Koru Short Date format for Month in Control Panel\r\n Month must be set to M or MM in control panel"},
        {"M/ddd/yyyy", "0",
         "Invalid Koru Short Date format for Day in Control Panel\r\n Day must be set to D or DD in control panel"},
        {"M/d/yyyy", "5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        boxes->clear();
        EXPECT_FALSE(setLocale(c.pattern, "/", c.order));
        // Zero is no valid order, as the accepted ones start at 1, so together with the empty mask
        // it shows that nothing was stored.
        EXPECT_EQ(giDateOrder, 0);
        EXPECT_TRUE(gstrBlankDateMask.isEmpty());
        if (*c.warning) {
            ASSERT_EQ(boxes->boxes().size(), 1);
            EXPECT_EQ(boxes->boxes()[0].text, c.warning);
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbExclamation);
        } else {
            EXPECT_TRUE(boxes->boxes().isEmpty());
        }
    }
    // The two-digit year stands outside the loop because it keeps its order and mask although it
    // fails, which the loop's checks for 0 and an empty mask would reject.
    boxes->clear();
    EXPECT_FALSE(setLocale("M/d/yy", "/", "0"));
    EXPECT_EQ(boxes->texts(),
              QStringList{"Invalid Koru Short Date format for year in Control Panel\r\n Year must be set to YYYY in control panel"});
}

// 01/02/1900 and 12/31/2077 are the first and last days accepted; the days just outside them fail.
// An empty text and the blank mask count as no date and pass. 1/2/2004 fails for its missing zeros
// alone, and a time after the date fails too.
TEST_F(DatesTest, ValidDatesLieStrictlyBetween1900And2078InTheExactLocaleForm) {
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    gstrAppTitle = "KORU";
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},           {"__/__/____", true}, {"01/02/1900", true}, {"12/31/2077", true},
        {"01/01/1900", false}, {"01/01/2078", false}, {"1/2/2004", false},  {"13/45/2004", false},
        {"abc", false},        {"01/05/2004 10:00:00 AM", false},          {"02/29/2004", true},
        {"02/29/2005", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        boxes->clear();
        EXPECT_EQ(ValidateDateText(c.text), c.valid);
        if (c.valid) {
            EXPECT_TRUE(boxes->boxes().isEmpty());
        } else {
            ASSERT_EQ(boxes->boxes().size(), 1);
            // The test message texts are their numbers in angle brackets, so this box shows
            // message 46.
            EXPECT_EQ(boxes->boxes()[0].text, "<46>");
            EXPECT_EQ(boxes->boxes()[0].title, "KORU");
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        }
    }
    // The exact form follows the pattern: with single letters 1/5/2004 passes and the padded
    // 01/05/2004 is now the one refused.
    ASSERT_TRUE(setLocale("M/d/yyyy", "/", "0"));
    EXPECT_TRUE(ValidateDateText("1/5/2004"));
    EXPECT_FALSE(ValidateDateText("01/05/2004"));
    // With the day first, 12/31/2004 would name month 31 and is refused rather than read the other
    // way round.
    ASSERT_TRUE(setLocale("dd/MM/yyyy", "/", "1"));
    EXPECT_TRUE(ValidateDateText("31/12/2004"));
    EXPECT_FALSE(ValidateDateText("12/31/2004"));
}

// Every day of a leap year, typed into a date box the way the box shows it or as its digits
// alone, passes the check and reads back as the same day, in each short-date layout.
TEST_F(DatesTest, EveryDayOfALeapYearTypedIntoTheBoxIsAccepted) {
    gstrAppTitle = "KORU";
    struct Layout {
        const char* pattern;
        const char* separator;
        const char* order;
    } layouts[] = {
        {"MM/dd/yyyy", "/", "0"}, {"M/d/yyyy", "/", "0"}, {"dd/MM/yyyy", "/", "1"}, {"d/M/yyyy", "/", "1"},
        {"yyyy/MM/dd", "/", "2"}, {"yyyy/M/d", "/", "2"}, {"dd.MM.yyyy", ".", "1"}, {"yyyy-MM-dd", "-", "2"},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.pattern);
        ASSERT_TRUE(setLocale(l.pattern, l.separator, l.order));
        QDialog form;
        // The form is the edit's parent, which both owns it and lets ApplyDateEditFormats reach
        // it, so the edit has to exist before that call.
        auto* edit = new forms::DateEdit(&form);
        ApplyDateEditFormats(&form);
        // GetShortDatePattern doubles single letters, so the digits are always eight. Under
        // M/d/yyyy, 5 January 2024 is shown as 1/5/2024 but typed as 01052024, and both ways must
        // leave 1/5/2024 in the box.
        const QString padded = winapi::ToQtDateTimeFormat(GetShortDatePattern());
        QStringList failures;
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
            const QString shown = DateToText(day);
            const QString digits = QLocale::c().toString(day, padded).remove(l.separator);
            for (const QString& keys : {shown, digits}) {
                // Each entry starts from the blank mask with the cursor at its beginning;
                // otherwise the keys would land among the characters of the day typed before.
                edit->setText(edit->BlankMask());
                edit->setCursorPosition(0);
                QTest::keyClicks(edit, keys);
                const auto back = ParseDateText(edit->text());
                // The text is compared before ValidateDateControl runs, since that call clears a
                // box it refuses. The parsed value is tested for presence before its date is
                // taken.
                if (edit->text() != shown || !ValidateDateControl(edit) || !back || back->date() != day)
                    failures << keys + " -> " + edit->text();
            }
        }
        // A layout makes 732 entries, two for each of 366 days, so failures are gathered and the
        // first five shown with the total instead of one report per entry.
        EXPECT_EQ(failures.mid(0, 5), QStringList()) << failures.size() << " failures";
        EXPECT_TRUE(boxes->boxes().isEmpty());
        boxes->clear();
    }
}

// The formats offered at start, from dd/mm/yy to mmm dd yyyy, read back as the day they show
// (a numeric one in a locale of its order).
TEST_F(DatesTest, StartUpFormatsReadBackAsTheSameDay) {
    const char* const formats[] = {"dd/mm/yy",    "dd-mm-yy",    "dd mm yy",   "mm/dd/yy",  "mm-dd-yy",
                                   "mm dd yy",    "dd/mmm/yy",   "dd-mmm-yy",  "dd mmm yy", "dd/mmm/yyyy",
                                   "dd-mmm-yyyy", "dd mmm yyyy", "mmm/dd/yy",  "mmm-dd-yy", "mmm dd yy",
                                   "mmm/dd/yyyy", "mmm-dd-yyyy", "mmm dd yyyy"};
    for (const char* f : formats) {
        SCOPED_TRACE(f);
        const QString format = QString::fromLatin1(f);
        // A numeric text is ambiguous without its order: 03/04/24 is 3 April under the day-first
        // locale and 4 March under the month-first one. The formats that name the month go through
        // the same choice.
        ASSERT_TRUE(format.startsWith("dd") ? setLocale("dd/MM/yyyy", "/", "1") : setLocale("MM/dd/yyyy", "/", "0"));
        // In Qt's formats a lower-case m stands for minutes, so the letters must be raised before
        // a date is written with them.
        const QString qt = QString(format).replace('m', 'M');
        QStringList failures;
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
            // The C locale writes English month names whatever machine runs the test, and a
            // two-digit year such as 24 has to come back as 2024.
            const QString text = QLocale::c().toString(day, qt);
            const auto back = ParseDateText(text);
            if (!back || back->date() != day) failures << text;
        }
        EXPECT_EQ(failures.mid(0, 5), QStringList()) << failures.size() << " failures";
    }
}

// Within a scope each setting as it was first read stands; the next scope, or a read outside one,
// sees the workstation's settings as they are then.
TEST_F(DatesTest, ASettingsScopeReadsTheDateSettingsOnce) {
    // The settings start with the month first and are switched to day first with dots while the
    // scope is open, so a text that could be read both ways tells which settings were used.
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    {
        // The two calls that follow make the scope read its settings; they have to come before the
        // change below, as a setting is held from its first reading.
        const DateSettingsScope scope;
        EXPECT_EQ(DateToText(QDate(2024, 3, 4)), "03/04/2024");
        EXPECT_EQ(ParseDateText("03/04/2024")->date(), QDate(2024, 3, 4));
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, "dd.MM.yyyy");
        winapi::SetLocaleInfo(winapi::LOCALE_SDATE, ".");
        winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "1");
        // The workstation now says dd.MM.yyyy, yet the same day is still written with the month
        // first and slashes.
        EXPECT_EQ(DateToText(QDate(2024, 3, 4)), "03/04/2024");
        EXPECT_EQ(ParseDateText("03/04/2024")->date(), QDate(2024, 3, 4));
    }
    EXPECT_EQ(DateToText(QDate(2024, 3, 4)), "04.03.2024");
    // This scope opens after the change and reads 03/04/2024 with the day first, as 3 April. The
    // slash is accepted although the separator is now a dot.
    const DateSettingsScope next;
    EXPECT_EQ(ParseDateText("03/04/2024")->date(), QDate(2024, 4, 3));
}

// Impossible days, a day or month 00 and a thirteenth month are refused with message 46.
TEST_F(DatesTest, ImpossibleDatesAreRefused) {
    // Each text has the exact form of its pattern, so it is refused for the day it names and not
    // for its layout. 2024 is a leap year, which makes 02/30 wrong there, while 02/29 is wrong in
    // 2023.
    const struct {
        const char* pattern;
        const char* order;
        const char* text;
    } cases[] = {
        {"MM/dd/yyyy", "0", "02/31/2024"}, {"MM/dd/yyyy", "0", "02/30/2024"}, {"MM/dd/yyyy", "0", "00/15/2024"},
        {"MM/dd/yyyy", "0", "06/00/2024"}, {"MM/dd/yyyy", "0", "13/01/2024"}, {"MM/dd/yyyy", "0", "02/29/2023"},
        {"dd/MM/yyyy", "1", "31/02/2024"}, {"dd/MM/yyyy", "1", "00/01/2024"}, {"dd/MM/yyyy", "1", "15/13/2024"},
        {"yyyy/MM/dd", "2", "2024/02/30"}, {"yyyy/MM/dd", "2", "2024/13/01"}, {"yyyy/MM/dd", "2", "2024/00/10"},
        {"M/d/yyyy", "0", "2/31/2024"},    {"M/d/yyyy", "0", "13/1/2024"},    {"M/d/yyyy", "0", "0/5/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(setLocale(c.pattern, "/", c.order));
        boxes->clear();
        EXPECT_FALSE(ValidateDateText(c.text));
        EXPECT_EQ(boxes->texts(), QStringList{"<46>"});
    }
}

// A midnight time is dropped, and 1 January 1900 at midnight is shown as nothing. Another time is
// kept to the minute: 3:25:10 PM becomes 3:25:00 PM. Noon is a time of its own and stays, as the
// 12:00:00 PM case shows.
TEST_F(DatesTest, ServerDateTextsBecomeDisplayText) {
    struct Case {
        const char* pattern;
        const char* order;
        const char* server;
        const char* shown;
    } cases[] = {
        {"M/d/yyyy", "0", "Jan  1 1900 12:00:00:000AM", ""},
        {"M/d/yyyy", "0", "", ""},
        {"M/d/yyyy", "0", "Jan  5 2004 12:00:00:000AM", "1/5/2004"},
        {"M/d/yyyy", "0", "Jan  5 2004  3:25:10:000PM", "1/5/2004 3:25:00 PM"},
        {"dd/MM/yyyy", "1", "Dec 31 2077 12:00:00:000AM", "31/12/2077"},
        {"yyyy/MM/dd", "2", "Feb 29 2004 12:00:00:000PM", "2004/02/29 12:00:00 PM"},
        {"dd/MM/yyyy", "1", "5/1/2004", "05/01/2004"},  // already a locale text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        ASSERT_TRUE(setLocale(c.pattern, "/", c.order));
        EXPECT_EQ(FormatServerDate(c.server), c.shown);
    }
}

TEST_F(DatesTest, BlankAndNullDates) {
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    // The text check takes both an empty string and the mask as blank, whereas the control check
    // further down accepts the mask alone.
    EXPECT_TRUE(IsDateBlank(""));
    EXPECT_TRUE(IsDateBlank("__/__/____"));
    EXPECT_FALSE(IsDateBlank("01/01/2004"));
    forms::DateEdit edit;
    EXPECT_FALSE(IsDateControlBlank(&edit));  // an empty text is not the mask
    edit.setText("__/__/____");
    EXPECT_TRUE(IsDateControlBlank(&edit));
    // The null date is an empty text or 1 January 1900 at midnight, in the locale's form or the
    // server's. The same day with a time of 10:00 is a real value, and so is the day after.
    EXPECT_TRUE(IsNullDate(""));
    EXPECT_TRUE(IsNullDate("01/01/1900"));
    EXPECT_TRUE(IsNullDate("Jan  1 1900 12:00:00:000AM"));
    EXPECT_FALSE(IsNullDate("01/01/1900 10:00:00 AM"));
    EXPECT_FALSE(IsNullDate("01/02/1900"));
    EXPECT_EQ(BlankDateValue(), "");
}

TEST_F(DatesTest, DateLiteralsForCommandTexts) {
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    // Whatever does not read as a date becomes a quoted blank, so the text itself never enters the
    // command. That holds for the mask, for plain words and for a text carrying quotes of its own.
    EXPECT_EQ(SqlDateLiteral("__/__/____"), "' '");
    EXPECT_EQ(SqlDateLiteral("abc"), "' '");
    EXPECT_EQ(SqlDateLiteral("x' or '1'='1"), "' '");
    EXPECT_EQ(SqlDateLiteral("12/31/2004"), "'12/31/2004'");
    QLineEdit edit;
    edit.setText("01/05/2004");
    EXPECT_EQ(SqlDateLiteralFromControl(&edit), "'01/05/2004'");
}

TEST_F(DatesTest, DayComparisonsIgnoreTheTime) {
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    // Equality looks at the day alone, so 11 PM on 5 January equals 5 January without a time.
    EXPECT_TRUE(DatesEqual("01/05/2004", "01/05/2004 11:00:00 PM"));
    EXPECT_FALSE(DatesEqual("01/05/2004", "01/06/2004"));
    EXPECT_TRUE(DateIsAfter("01/06/2004", "01/05/2004"));
    EXPECT_FALSE(DateIsAfter("01/05/2004", "01/05/2004"));
    QLineEdit a, b;
    a.setText("03/01/2004");
    b.setText("02/29/2004");
    EXPECT_TRUE(DateControlIsAfter(&a, &b));
    EXPECT_TRUE(DateControlOnOrAfter(&a, &b));
    EXPECT_FALSE(DateControlOnOrBefore(&a, &b));
    // With both controls on the same day the two inclusive comparisons hold, where a moment ago
    // only the later side did.
    b.setText("03/01/2004");
    EXPECT_TRUE(DateControlsEqual(&a, &b));
    EXPECT_TRUE(DateControlOnOrAfter(&a, &b));
    EXPECT_TRUE(DateControlOnOrBefore(&a, &b));
    // An unreadable text has no place in the order, so the comparison raises an error instead of
    // answering false, which a caller could take for not after.
    b.setText("abc");
    EXPECT_THROW(DateControlIsAfter(&a, &b), RuntimeError);
}

TEST_F(DatesTest, YearBeforeAndFixedMonthDayYear) {
    ASSERT_TRUE(setLocale("dd/MM/yyyy", "/", "1"));
    // The input is read in the locale's order, here day first, and written with the month first:
    // 5/1/2004 is 5 January and becomes 01/05/2004. A text that is no date gives an empty result.
    EXPECT_EQ(FormatDateMDY("5/1/2004"), "01/05/2004");
    EXPECT_EQ(FormatDateMDY("abc"), "");
    QLineEdit source, target;
    source.setText("29/02/2004");
    SetDateYearBefore(&source, &target);
    // 2003 has no 29 February, so a year before the leap day falls on the 28th.
    EXPECT_EQ(target.text(), "28/02/2003");
}

TEST_F(DatesTest, ShortDatePatternWithDoubledLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"M/d/yyyy", "MM/dd/yyyy"}, {"d/M/yyyy", "dd/MM/yyyy"},
        {"yyyy-M-d", "yyyy-MM-dd"}, {"dd.MM.yyyy", "dd.MM.yyyy"},
    };
    for (const auto& [pattern, doubled] : cases) {
        // The pattern is set directly, without setLocale, because GetShortDatePattern is to follow
        // the workstation's setting by itself. Letters already doubled stay as they are and the
        // separators keep their places.
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, pattern);
        EXPECT_EQ(GetShortDatePattern(), doubled) << pattern;
    }
}

TEST_F(DatesTest, IncompleteDateEditIsClearedAndRefused) {
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    QDialog form;
    auto* edit = new forms::DateEdit(&form);
    ApplyDateEditFormats(&form);
    EXPECT_EQ(edit->FmtControl(), 1);
    EXPECT_EQ(edit->FmtSeparator(), "/");
    EXPECT_TRUE(edit->FocusSelect());
    EXPECT_FALSE(edit->Insert());

    // A half-typed date is neither the blank mask nor a full date. The control is emptied and
    // message 2136 is shown, not the 46 that a complete but wrong text gets.
    edit->setText("12/31/20__");
    EXPECT_FALSE(ValidateDateControl(edit));
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"<2136>"});

    boxes->clear();
    edit->setText("12/31/2004");
    EXPECT_TRUE(ValidateDateControl(edit));
    // An untouched mask means that no date was entered, so it passes without a box.
    edit->setText("__/__/____");
    EXPECT_TRUE(ValidateDateControl(edit));
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(DatesTest, FutureDateWarnsAndSelects) {
    ASSERT_TRUE(setLocale("MM/dd/yyyy", "/", "0"));
    QLineEdit edit;
    // Tomorrow is the nearest day that must warn, and today, checked below, the last that must
    // not. Both are taken from the clock, so the test does not age.
    edit.setText(QDate::currentDate().addDays(1).toString("MM/dd/yyyy"));
    EXPECT_FALSE(WarnFutureDate(&edit));
    EXPECT_EQ(boxes->texts(), QStringList{"<1594>"});
    // The whole text is selected, so the next key typed replaces the refused date.
    EXPECT_EQ(edit.selectedText(), edit.text());
    edit.setText(QDate::currentDate().toString("MM/dd/yyyy"));
    EXPECT_TRUE(WarnFutureDate(&edit));
    edit.setText("not a date");
    // A text that is no date is let through here, because this check judges only whether a day
    // lies in the future.
    EXPECT_TRUE(WarnFutureDate(&edit));
}

TEST_F(DatesTest, ProductListFields) {
    QComboBox empty;
    // With no item to read, both the position -1 and one past the end give an empty text rather
    // than an error.
    EXPECT_EQ(GetListItemField(&empty, -1, 1), "");
    EXPECT_EQ(GetListItemField(&empty, 3, 2), "");

    QComboBox products;
    // An item holds five fields parted by tabs: name, date, code, flag and time. The blanks are
    // deliberate, since the date keeps its leading ones and GetProdListTime drops them, while
    // GetListItemField returns the same time with its blank.
    products.addItem("Property\t  1/5/2004\tPR01\tY\t 3:25PM");
    products.addItem("Bad\t 12/31/2004x\t PR02\tN\t");
    products.setCurrentIndex(0);
    EXPECT_EQ(GetProdListName(&products), "Property");
    EXPECT_EQ(GetProdListDate(&products), "  1/5/2004");
    EXPECT_EQ(GetProdListCode(&products), "PR01");
    EXPECT_EQ(GetProdListFlag(&products), "Y");
    EXPECT_EQ(GetProdListTime(&products), "3:25PM");
    EXPECT_EQ(GetListItemField(&products, 1, 3), " PR02");
    EXPECT_EQ(GetListItemField(&products, 0, 9), " 3:25PM");  // beyond the last: the last field
    EXPECT_TRUE(boxes->boxes().isEmpty());

    products.setCurrentIndex(1);
    EXPECT_EQ(GetProdListDate(&products), " 12/31/2004x");
    EXPECT_EQ(GetProdListCode(&products), " PR02");
    // The second item has a date with a stray letter and a code with a leading blank. Reading them
    // raises messages 1397 and 1413, yet both fields come back unchanged.
    EXPECT_EQ(boxes->texts(), (QStringList{"<1397>", "<1413>"}));
}

}  // namespace
}  // namespace koru::test
