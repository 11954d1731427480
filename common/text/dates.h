#pragma once
// Dates as the screens hold them: text in the workstation's short-date form (WIN.INI [intl]),
// exactly as the date-edit controls show it and as it travels to the server. The server's
// 01/01/1900 means "no date".

#include <QDateTime>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace koru {

namespace forms {
class DateEdit;
}

// --- Date-format state, written once at start-up by LoadShortDateFormat ----------------------
inline qint16 giDateOrder = 0;  // 1 month-day-year, 2 day-month-year, 3 year-month-day
inline qint16 giMonthWidth = 0;
inline qint16 giDayWidth = 0;
inline QString gstrDateSeparator;
inline QString gstrBlankDateMask;  // "__/__/____" for MM/dd/yyyy

// While one lives on this thread, the date routines read each WIN.INI [intl] date setting once
// rather than at every date (each read looks at the file again): a screen's load or save that
// parses many dates holds one; nothing in it changes the settings.
class DateSettingsScope {
public:
    DateSettingsScope();
    ~DateSettingsScope();
    DateSettingsScope(const DateSettingsScope&) = delete;
    DateSettingsScope& operator=(const DateSettingsScope&) = delete;
};

// --- Conversions (the old runtime's IsDate, CDate and CStr of a date) ---------------------
// A date text in the locale's order (day and month swapped when that order gives no date),
// year first, or with a month name; an optional time ("3:25PM", "12:00:00:000AM", "15:30:10").
std::optional<QDateTime> ParseDateText(const QString& text);
bool IsDate(const QString& text);
// The locale short-date text, followed by the long time when the time is not midnight.
QString DateToText(const QDateTime& value);
QString DateToText(const QDate& value);

// --- The routines of the screens ------------------------------------------------------------
bool LoadShortDateFormat();
void ApplyDateEditFormats(QWidget* form);
bool IsBlankDateMask(const QString& text);
bool IsDateBlank(const QString& text);
bool IsDateControlBlank(const QLineEdit* control);
bool IsNullDate(const QString& text);
bool ValidateDateText(const QString& text);
bool IsDateEditComplete(forms::DateEdit* control);
bool ValidateDateControl(forms::DateEdit* control);
void CheckDateControl(forms::DateEdit* control, bool setFocus);
bool WarnFutureDate(QLineEdit* control);
QString FormatServerDate(const QString& text);
void ShowServerDate(QLineEdit* control, const QString& text);
QString SqlDateLiteral(const QString& text);
QString SqlDateLiteralFromControl(const QLineEdit* control);
QString GetDateText(const QLineEdit* control);
void SetDateText(QLineEdit* control, const QString& text);
void ClearDateText(QLineEdit* control);
// Empties a date box that shows the server's "no date".
void ClearNullDateText(QLineEdit* control);
QString BlankDateValue();
void SetDateYearBefore(const QLineEdit* source, QLineEdit* target);

// Day comparisons; a text that is not a date raises koru::RuntimeError 13 (type mismatch).
bool DatesEqual(const QString& text1, const QString& text2);
bool DateControlsEqual(const QLineEdit* control1, const QLineEdit* control2);
bool DateIsAfter(const QString& text1, const QString& text2);
bool DateControlIsAfter(const QLineEdit* control1, const QLineEdit* control2);
bool DateControlOnOrAfter(const QLineEdit* control1, const QLineEdit* control2);
bool DateControlOnOrBefore(const QLineEdit* control1, const QLineEdit* control2);

QString FormatDateMDY(const QString& text);
QString GetShortDatePattern();

// Tab-separated fields of list items (the product list of the general information screens).
QString GetListItemField(const QWidget* list, qint16 index, qint16 field);
QString GetProdListName(const QWidget* combo);
QString GetProdListDate(const QWidget* combo);
QString GetProdListCode(const QWidget* combo);
QString GetProdListFlag(const QWidget* combo);
QString GetProdListTime(const QWidget* combo);

}  // namespace koru
