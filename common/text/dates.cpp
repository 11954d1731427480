/*
 * Turns date text into QDateTime values and back, following the workstation's short-date settings,
 * and builds the screens' checks, comparisons and server texts on that pair. ParseDateText splits
 * off a time, hands the rest to parseDatePart and leaves validity to QDate and QTime; DateToText
 * goes the other way. Locale settings come through localeValue, which keeps them per thread while
 * a DateSettingsScope lives. LoadShortDateFormat has to run before the mask and date-edit
 * routines, because they work from the order, widths, separator and blank mask it stores.
 */
#include "common/text/dates.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/textutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/winapi/locale.h"

#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

namespace koru {

using forms::DateEdit;
using forms::MsgBox;

namespace {

// The date settings read while a DateSettingsScope lives, by item.
struct SettingsMemo {
    // Number of living DateSettingsScope objects on this thread; values is filled and consulted
    // only while it is above zero.
    int holders = 0;
    QHash<int, QString> values;
};

// One memo per thread, so no locking is needed; a scope on one thread does nothing for dates read
// on another.
SettingsMemo& settingsMemo() {
    thread_local SettingsMemo memo;
    return memo;
}

// The locale values as the start-up read them: a 20-character buffer, cut and trimmed.
QString localeValue(winapi::LocaleItem item) {
    SettingsMemo& memo = settingsMemo();
    // Presence in the hash decides, not the text, so a setting that is empty is also remembered.
    if (memo.holders > 0)
        if (const auto kept = memo.values.constFind(int(item)); kept != memo.values.constEnd()) return *kept;
    QString value = CutAtNul(winapi::GetLocaleInfo(item, 20)).trimmed();
    if (memo.holders > 0) memo.values.insert(int(item), value);
    return value;
}

// Text that is not a number gives 0, which parseDatePart treats as month first.
int localeOrder() { return localeValue(winapi::LOCALE_IDATE).toInt(); }

// Accepts any beginning of the English month name from three letters up: "janu" gives 1, "janx"
// gives 0. The 0 makes the caller's QDate invalid, which is how an unknown name gets rejected.
int monthFromName(const QString& name) {
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString n = name.toLower();
    if (n.size() < 3) return 0;
    for (int i = 0; i < 12; ++i) {
        const QString full = QLocale::c().monthName(i + 1).toLower();
        if (n.startsWith(QLatin1String(names[i])) && full.startsWith(n)) return i + 1;
        if (n == QLatin1String("sept") && i == 8) return 9;
    }
    return 0;
}

// One or two digits are placed in 1930 to 2029: "29" gives 2029 and "30" gives 1930. Longer years
// are taken as written.
int fullYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() <= 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

// Reads hours and minutes with optional seconds, fraction and AM/PM marker, where a lone A or P is
// enough. The pattern limits only the digit counts; QTime rejects values such as 25:00 or 10:75.
std::optional<QTime> parseTime(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:[:.](\\d{1,3}))?)?\\s*([AaPp][Mm]?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The digits are a decimal fraction of a second, so they are filled on the right: "5" means
    // 500 ms and "05" means 50 ms.
    const int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, '0').toInt();
    const QString ap = m.captured(5).toUpper();
    if (!ap.isEmpty()) {
        // With a marker the hour must be on the 12-hour clock, so "13:00PM" and "0:30AM" are no
        // times. 12AM then becomes hour 0, 12PM stays 12 and 3PM becomes 15.
        if (h < 1 || h > 12) return std::nullopt;
        if (ap.startsWith('A')) h = (h == 12) ? 0 : h;
        else h = (h == 12) ? 12 : h + 12;
    }
    const QTime t(h, mi, s, ms);
    if (!t.isValid()) return std::nullopt;
    return t;
}

// Tries the two month-name forms first, then three groups of digits. Once a form matches, its
// answer is final: an impossible day or unknown month name there gives no date instead of falling
// through to the next form.
std::optional<QDate> parseDatePart(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Month name first ("Jan  5 2004", "January 5, 2004", "Jan/05/04") or second ("5 Jan 2004",
    // "05-Jan-04", "05/Jan/2004").
    static const QRegularExpression named1(
        QStringLiteral("^([A-Za-z]{3,9})\\.?[\\s/.-]+(\\d{1,2}),?[\\s,/.-]+(\\d{2,4})$"));
    static const QRegularExpression named2(
        QStringLiteral("^(\\d{1,2})[\\s/.-]+([A-Za-z]{3,9})\\.?,?[\\s,/.-]+(\\d{2,4})$"));
    if (auto m = named1.match(t); m.hasMatch()) {
        const QDate d(fullYear(m.captured(3)), monthFromName(m.captured(1)), m.captured(2).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (auto m = named2.match(t); m.hasMatch()) {
        const QDate d(fullYear(m.captured(3)), monthFromName(m.captured(2)), m.captured(1).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    // Digits apart by "/", ".", "-", one blank ("05 12 24") or the locale's own separator.
    // Compiled again only when the separator changes: dates are read many times a second.
    const QString sep = localeValue(winapi::LOCALE_SDATE);
    thread_local QString compiledFor;
    thread_local QRegularExpression numeric;
    // The empty-pattern test covers the first call on a thread: compiledFor starts out empty, so
    // an empty separator would otherwise look already compiled.
    if (numeric.pattern().isEmpty() || compiledFor != sep) {
        QString sepPattern = QStringLiteral("[/.\\- ]");
        // The usual separators are in the character class already; any other is added as an
        // alternative, escaped because it may mean something in a regular expression.
        if (!sep.isEmpty() && !QStringLiteral("/.-").contains(sep))
            sepPattern = QStringLiteral("(?:[/.\\- ]|%1)").arg(QRegularExpression::escape(sep));
        // Both %1 places receive the same alternatives but match on their own, so mixed separators
        // such as "05/12-2004" pass.
        numeric = QRegularExpression(QStringLiteral("^(\\d{1,4})%1(\\d{1,2})%1(\\d{1,4})$").arg(sepPattern));
        compiledFor = sep;
    }
    const auto m = numeric.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
    if (a.size() >= 3) {  // year first, whatever the locale
        const QDate d(a.toInt(), b.toInt(), c.toInt());
        return d.isValid() && c.size() <= 2 ? std::optional(d) : std::nullopt;
    }
    // The last group is now a year, or a day when the order is 2; three digits fit neither.
    if (c.size() == 3) return std::nullopt;
    const int order = localeOrder();
    // "04-12-24" becomes 24 December 2004. This order has no second try with day and month
    // exchanged.
    if (order == 2) {  // year-month-day with a short year
        const QDate d(fullYear(a), b.toInt(), c.toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    int month = order == 1 ? b.toInt() : a.toInt();
    int day = order == 1 ? a.toInt() : b.toInt();
    QDate d(fullYear(c), month, day);
    // With month first, "25/12/2004" has no month 25 and so becomes 25 December. "05/12/2004" is
    // valid as it stands and stays 12 May, so the exchange happens only when the locale's order
    // fails.
    if (!d.isValid()) d = QDate(fullYear(c), day, month);  // the old runtime tried the other way
    return d.isValid() ? std::optional(d) : std::nullopt;
}

// For callers that cannot go on without a date: where ParseDateText returns nothing, this throws.
QDateTime requireDate(const QString& text) {
    const auto d = ParseDateText(text);
    if (!d) throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return *d;
}

// Days from date 1 to date 2 (the time of day plays no part).
qint64 dayDiff(const QString& text1, const QString& text2) {
    // Positive when the second date is the later one; the comparison routines below depend on this
    // sign.
    return requireDate(text1).date().daysTo(requireDate(text2).date());
}

// A null control reads as empty text, so parsing finds no date in it and the comparison routines
// throw their type mismatch.
QString datesControlText(const QLineEdit* c) { return c ? c->text() : QString(); }

QString repeat(int n) { return QString(std::max(0, n), '_'); }

void dateWarning(const QString& text) { MsgBox(text, forms::vbExclamation | forms::vbOKOnly); }

const char* const kMonthWarning =
    "Invalid Koru Short Date format for Month in Control Panel\r\n Month must be set to M or MM in control panel";
const char* const kDayWarning =
    "Invalid Koru Short Date format for Day in Control Panel\r\n Day must be set to D or DD in control panel";
const char* const kYearWarning =
    "Invalid Koru Short Date format for year in Control Panel\r\n Year must be set to YYYY in control panel";

}  // namespace

// Scopes may be nested, since they are only counted. Each must end on the thread that created it,
// because the count belongs to the thread.
DateSettingsScope::DateSettingsScope() { ++settingsMemo().holders; }

DateSettingsScope::~DateSettingsScope() {
    // Only the outermost scope clears the values, so that the next date read after it sees the
    // current settings again.
    if (--settingsMemo().holders == 0) settingsMemo().values.clear();
}

// Without a time the result is midnight, which DateToText and IsNullDate take to mean a plain
// date.
std::optional<QDateTime> ParseDateText(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QTime time(0, 0);
    static const QRegularExpression timeAtEnd(
        QStringLiteral("(\\d{1,2}:\\d{1,2}(?::\\d{1,2}(?:[:.]\\d{1,3})?)?\\s*(?:[AaPp][Mm]?)?)$"));
    // A match at the very start means there is no date before the time. The text then stays whole
    // and normally fails as a date, so "12:30" alone is not accepted.
    if (const auto m = timeAtEnd.match(t); m.hasMatch() && m.capturedStart(1) > 0) {
        const auto tm = parseTime(m.captured(1));
        // A tail that looks like a time but is not one, such as "25:00", rejects the whole text;
        // the date before it is not used by itself.
        if (!tm) return std::nullopt;
        time = *tm;
        t = t.left(m.capturedStart(1)).trimmed();
    }
    const auto d = parseDatePart(t);
    // Short years have been expanded by now, so the lower limit catches years written out with
    // zeros, such as "0050".
    if (!d || d->year() < 100 || d->year() > 9999) return std::nullopt;
    return QDateTime(*d, time);
}

bool IsDate(const QString& text) { return ParseDateText(text).has_value(); }

// The C locale keeps month and day names English when the pattern asks for them, whatever language
// the workstation uses.
QString DateToText(const QDate& value) {
    return QLocale::c().toString(value,
                                 winapi::ToQtDateTimeFormat(localeValue(winapi::LOCALE_SSHORTDATE)));
}

QString DateToText(const QDateTime& value) {
    QString s = DateToText(value.date());
    if (value.time() != QTime(0, 0)) {
        // Read directly and not through localeValue, so a DateSettingsScope does not spare this
        // read.
        const QString timeFormat = winapi::GetLocaleInfo(winapi::LOCALE_STIMEFORMAT).trimmed();
        s += ' ' + QLocale::c().toString(value.time(), winapi::ToQtDateTimeFormat(timeFormat));
    }
    return s;
}

// Checks the short-date pattern and measures its fields to fill the date-format globals. A bad
// month or day count returns before any global is written; a bad year still stores the order and
// separator, and the widths where the fields were found, but returns false.
bool LoadShortDateFormat() {
    const QString sep = localeValue(winapi::LOCALE_SDATE);
    const QString pattern = localeValue(winapi::LOCALE_SSHORTDATE);
    const int code = localeValue(winapi::LOCALE_IDATE).toInt();

    // The count is case-sensitive: capital M is the month. A pattern with a month name, such as
    // "dd-MMM-yyyy", has three and is refused.
    const qsizetype months = pattern.count('M');
    if (months < 1 || months > 2) {
        dateWarning(kMonthWarning);
        return false;
    }
    const qsizetype days = pattern.count('d');
    if (days < 1 || days > 2) {
        dateWarning(kDayWarning);
        return false;
    }

    bool yearOk = true;
    // Cuts the pattern at its first two separators. For "MM/dd/yyyy", s1 is 2, rest is "dd/yyyy"
    // and s2 is 2, leaving "yyyy" after it. Note that s2 counts from the start of rest, not of the
    // pattern.
    const qsizetype s1 = sep.isEmpty() ? -1 : pattern.indexOf(sep);
    const QString rest = s1 < 0 ? QString() : pattern.mid(s1 + sep.size());
    const qsizetype s2 = sep.isEmpty() ? -1 : rest.indexOf(sep);
    // A separator that the pattern does not use leaves no fields to measure.
    const bool fields = s1 >= 0 && s2 >= 0;
    switch (code) {
        case 0:
        case 1: {
            const QString year = fields ? rest.mid(s2 + sep.size()).trimmed() : QString();
            if (year.size() != 4) {
                dateWarning(kYearWarning);
                yearOk = false;
            }
            if (fields) {
                const int w1 = int(s1), w2 = int(s2);
                // The first two fields are month and day for code 0, day and month for code 1, so
                // the widths change places while the mask simply follows the pattern.
                giMonthWidth = qint16(code == 0 ? w1 : w2);
                giDayWidth = qint16(code == 0 ? w2 : w1);
                gstrBlankDateMask = repeat(w1) + sep + repeat(w2) + sep + "____";
            }
            break;
        }
        // The year leads here: "yyyy-MM-dd" gives s1 = 4 and s2 = 2, the day is what follows the
        // second separator, and the mask becomes "____-__-__".
        case 2: {
            const QString year = fields ? pattern.left(s1).trimmed() : QString();
            if (year.size() != 4) {
                dateWarning(kYearWarning);
                yearOk = false;
            }
            if (fields) {
                giMonthWidth = qint16(s2);
                giDayWidth = qint16(rest.mid(s2 + sep.size()).trimmed().size());
                gstrBlankDateMask = "____" + sep + repeat(giMonthWidth) + sep + repeat(giDayWidth);
            }
            break;
        }
        default:
            return false;
    }
    // The locale's 0 to 2 are stored as 1 to 3, so 0 still means that no format has been loaded.
    giDateOrder = qint16(code + 1);
    gstrDateSeparator = sep;
    return yearOk && fields;
}

// Copies the stored format to every DateEdit below the form, nested ones included. It has to be
// called after LoadShortDateFormat, and again for edits created later.
void ApplyDateEditFormats(QWidget* form) {
    if (!form) return;
    const auto edits = form->findChildren<DateEdit*>();
    for (DateEdit* e : edits) {
        e->setFmtControl(giDateOrder);
        e->setFmtSeparator(gstrDateSeparator);
        e->setFmtDay(giDayWidth);
        e->setFmtMonth(giMonthWidth);
        e->setFmtYear(2);
        e->setInsert(false);
        e->setDataProperty(1);
        e->setFocusSelect(true);
    }
}

// Until LoadShortDateFormat has built a mask, the stored one is empty and this matches empty text.
bool IsBlankDateMask(const QString& text) { return text == gstrBlankDateMask; }

bool IsDateBlank(const QString& text) { return text.isEmpty() || IsBlankDateMask(text); }

bool IsDateControlBlank(const QLineEdit* control) { return IsBlankDateMask(datesControlText(control)); }

// Text that cannot be read as a date is not a null date, and neither is 1 January 1900 with a time
// other than midnight.
bool IsNullDate(const QString& text) {
    if (text.isEmpty()) return true;
    const auto d = ParseDateText(text);
    return d && *d == QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// Blank passes. Otherwise the date must lie from 2 January 1900 to 31 December 2077 and, written
// back, equal the text. With MM/dd/yyyy this refuses "1/5/2004", and also "13/05/2004", which
// parses by exchanging day and month but comes back as "05/13/2004". Shows message 46 on failure.
bool ValidateDateText(const QString& text) {
    if (IsDateBlank(text)) return true;
    const auto d = ParseDateText(text);
    const bool valid = d && *d > QDateTime(QDate(1900, 1, 1), QTime(0, 0)) &&
                       *d < QDateTime(QDate(2078, 1, 1), QTime(0, 0)) &&
                       DateToText(d->date()).compare(text, Qt::CaseInsensitive) == 0;
    if (valid) return true;
    MsgBox(GetMessageText(46), forms::vbCritical, gstrAppTitle);
    return false;
}

// Not a pure test: an incomplete entry is emptied, both text and raw data, before false is
// returned. Callers that need the typed text must read it first.
bool IsDateEditComplete(DateEdit* control) {
    bool result = true;
    auto clear = [control] {
        control->setText(QString());
        control->setRawData(QString());
    };
    if (control->RawData().size() < 8) {
        clear();
        result = false;
    }
    if (giDateOrder >= 1 && giDateOrder <= 3) {
        const QString raw = control->RawData();
        // The year is at the front of the raw data only in year-month-day order. An underscore
        // left in it, as in "20__", means the year was not fully typed.
        const QString year = giDateOrder == 3 ? raw.left(4) : raw.right(4);
        if (year.contains('_')) {
            clear();
            return false;
        }
    }
    return result;
}

// Blank is tested before completeness, because IsDateEditComplete would clear a blank mask and
// report it as incomplete. For an incomplete entry the control is already empty when the message
// appears.
bool ValidateDateControl(DateEdit* control) {
    const QString t = control->text();
    if (IsBlankDateMask(t) || t.isEmpty()) return true;
    if (IsDateEditComplete(control)) return ValidateDateText(control->text());
    MsgBox(GetMessageText(2136), forms::vbOKOnly);
    return false;
}

// The messages appear whatever setFocus says; it only decides whether the focus returns to the
// control.
void CheckDateControl(DateEdit* control, bool setFocus) {
    if (!ValidateDateControl(control) && setFocus) control->SetFocus();
}

// Returns true when there is nothing to object to: today, earlier days and text that is not a date
// all pass. A null control reads as no date, so it leaves before the control is used.
bool WarnFutureDate(QLineEdit* control) {
    const auto d = ParseDateText(datesControlText(control));
    if (!d) return true;
    if (d->date() > QDate::currentDate()) {
        MsgBox(GetMessageText(1594), forms::vbExclamation);
        control->setSelection(0, int(control->text().size()));
        control->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Server text to screen text, with the null date and unreadable text both giving an empty string.
QString FormatServerDate(const QString& text) {
    QString t = text.trimmed();
    if (!t.isEmpty() && t.contains(':')) {
        // Hours and minutes stay, seconds and milliseconds go, the AM/PM marker stays.
        const qsizetype colon = t.indexOf(':');
        // "Jan  5 2004 12:00:00:000AM" is cut after the minutes and joined to its last two
        // characters, giving "Jan  5 2004 12:00AM". That is midnight, so only the short date
        // remains.
        const QString kept = t.left(colon + 3) + t.right(2);
        const auto d = ParseDateText(kept);
        t = d ? DateToText(*d) : QString();
    }
    if (IsNullDate(t)) return {};
    const auto d = ParseDateText(t);
    return d ? DateToText(*d) : QString();
}

void ShowServerDate(QLineEdit* control, const QString& text) { control->setText(FormatServerDate(text)); }

// The text is quoted as given, not rewritten to the short-date form. The blank mask and text that
// is no date both become a quoted blank.
QString SqlDateLiteral(const QString& text) {
    if (IsBlankDateMask(text)) return QStringLiteral("' '");
    if (IsDate(text)) return "'" + text + "'";
    return QStringLiteral("' '");
}

QString SqlDateLiteralFromControl(const QLineEdit* control) { return SqlDateLiteral(datesControlText(control)); }

QString GetDateText(const QLineEdit* control) { return datesControlText(control); }

void SetDateText(QLineEdit* control, const QString& text) { control->setText(text); }

void ClearDateText(QLineEdit* control) { control->setText(QString()); }

void ClearNullDateText(QLineEdit* control) {
    if (IsNullDate(control->text().trimmed())) ClearDateText(control);
}

QString BlankDateValue() { return QString(); }

// Throws the type mismatch before touching the target when the source holds no date. 29 February
// becomes 28 February of the year before, and a time of day is kept.
void SetDateYearBefore(const QLineEdit* source, QLineEdit* target) {
    const QDateTime d = requireDate(datesControlText(source));
    target->setText(DateToText(QDateTime(d.date().addYears(-1), d.time())));
}

bool DatesEqual(const QString& text1, const QString& text2) { return dayDiff(text1, text2) == 0; }

bool DateControlsEqual(const QLineEdit* c1, const QLineEdit* c2) {
    return DatesEqual(datesControlText(c1), datesControlText(c2));
}

// True when the first date is the later one, since the difference runs from the first to the
// second.
bool DateIsAfter(const QString& text1, const QString& text2) { return dayDiff(text1, text2) < 0; }

bool DateControlIsAfter(const QLineEdit* c1, const QLineEdit* c2) {
    return DateIsAfter(datesControlText(c1), datesControlText(c2));
}

bool DateControlOnOrAfter(const QLineEdit* c1, const QLineEdit* c2) {
    return dayDiff(datesControlText(c1), datesControlText(c2)) <= 0;
}

bool DateControlOnOrBefore(const QLineEdit* c1, const QLineEdit* c2) {
    return dayDiff(datesControlText(c1), datesControlText(c2)) >= 0;
}

// The fixed month-day-year form does not depend on the locale, though reading the text still does.
QString FormatDateMDY(const QString& text) {
    const auto d = ParseDateText(text);
    return d ? d->date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Doubles a single month or day letter, keeping its case: "M/d/yyyy" becomes "MM/dd/yyyy". Only
// the first occurrence of each is looked at, and longer runs stay as they are.
QString GetShortDatePattern() {
    QString p = localeValue(winapi::LOCALE_SSHORTDATE);
    for (const QChar letter : {QChar('m'), QChar('d')}) {
        const qsizetype at = p.indexOf(letter, 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        const QChar found = p[at];
        // A letter at the very end, like the d of "yyyy/M/d", has no next character to compare, so
        // it is handled first.
        if (at == p.size() - 1) p += found;
        else if (p[at + 1].toLower() != letter) p.insert(at + 1, found);
    }
    return p;
}

// A negative index reads ListText instead of a numbered item; the product list routines below all
// use it that way. An empty list or empty text gives an empty field.
QString GetListItemField(const QWidget* list, qint16 index, qint16 field) {
    if (forms::ListCount(list) <= 0) return {};
    const QString text = index < 0 ? forms::ListText(list) : forms::List(list, index);
    if (text.isEmpty()) return {};
    return GetDelimitedField(text, field, QStringLiteral("\t"));
}

QString GetProdListName(const QWidget* combo) { return GetListItemField(combo, -1, 1); }

QString GetProdListDate(const QWidget* combo) {
    const QString field = GetListItemField(combo, -1, 2);
    const QString trimmed = field.trimmed();
    // Measures how long a sample date is in the current short-date form; -1 for an unreadable
    // sample equals no real length. With "M/d/yyyy" the two samples give 8 and 9, covering
    // one-digit and two-digit days.
    auto shortLength = [](const QString& sample) {
        const auto d = ParseDateText(sample);
        return d ? DateToText(d->date()).size() : qsizetype(-1);
    };
    // Warns only when the field has blanks around it and its trimmed length fits neither sample.
    // The field is returned untrimmed either way.
    if (trimmed != field && trimmed.size() != shortLength("01/01/96") &&
        trimmed.size() != shortLength("01/10/96"))
        MsgBox(GetMessageText(1397), forms::vbOKOnly);
    return field;
}

QString GetProdListCode(const QWidget* combo) {
    const QString field = GetListItemField(combo, -1, 3);
    if (field.trimmed().size() < field.size()) MsgBox(GetMessageText(1413), forms::vbOKOnly);
    return field;
}

QString GetProdListFlag(const QWidget* combo) { return GetListItemField(combo, -1, 4); }

// Rewrites a readable time on the 12-hour clock: "15:05" gives "3:05PM" and "0:05" gives
// "12:05AM". Other text is returned as it is.
QString GetProdListTime(const QWidget* combo) {
    const QString field = GetListItemField(combo, -1, 5);
    QString result = field;
    if (const auto t = parseTime(field)) {
        const int h12 = t->hour() % 12 == 0 ? 12 : t->hour() % 12;
        result = QString::number(h12) + QLocale::c().toString(*t, QStringLiteral(":mm")) +
                 (t->hour() < 12 ? "AM" : "PM");
    }
    // A rewritten time has no outer blanks, even if the field had, so this warns only about text
    // that could not be read as a time.
    if (result.trimmed() != result) MsgBox(GetMessageText(1398), forms::vbOKOnly);
    return result;
}

}  // namespace koru
