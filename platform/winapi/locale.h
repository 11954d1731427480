#pragma once
// The workstation's regional settings, kept where the old system kept them: WIN.INI [intl]
// of the Windows directory. A missing key reads as the United States default, with the short
// date in two-digit fields (MM/dd/yyyy).

#include <QString>

class QTime;

namespace koru::winapi {

enum LocaleItem {
    LOCALE_SDATE,        // date separator ("sDate")
    LOCALE_SSHORTDATE,   // short-date pattern ("sShortDate", e.g. MM/dd/yyyy)
    LOCALE_IDATE,        // date order 0 MDY, 1 DMY, 2 YMD ("iDate")
    LOCALE_STIMEFORMAT,  // long time pattern ("sTimeFormat", e.g. h:mm:ss tt)
    LOCALE_STHOUSAND,    // thousands separator ("sThousand")
    LOCALE_SDECIMAL,     // decimal separator ("sDecimal")
    LOCALE_SCURRENCY,    // currency symbol ("sCurrency")
};

// The value as a buffer of size characters would hold it (at most size - 1 characters).
// A missing iDate is taken from the order of the fields in the short-date pattern.
QString GetLocaleInfo(LocaleItem item, int size = 256);

// Writes one [intl] value (control panel); tests and set-up use it.
bool SetLocaleInfo(LocaleItem item, const QString& value);

// A time in the "Medium Time" format: two-digit 12-hour hours and minutes with AM or PM
// ("10:30 PM").
QString FormatMediumTime(const QTime& time);

// A Windows date or time pattern (M, d, y, h, H, m, s, tt, 'quoted') as a QDate/QTime format.
QString ToQtDateTimeFormat(const QString& windowsPattern);

}  // namespace koru::winapi
