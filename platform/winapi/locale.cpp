#include "platform/winapi/locale.h"

#include "platform/winapi/profile.h"

#include <QLocale>
#include <QTime>

namespace koru::winapi {

namespace {

struct ItemInfo {
    const char* key;
    const char* def;
};

ItemInfo info(LocaleItem item) {
    switch (item) {
        case LOCALE_SDATE: return {"sDate", "/"};
        // Two-digit day and month: what the date boxes show and what their blank mask
        // "__/__/____" promises, so a date typed into a box reads back as the same text.
        case LOCALE_SSHORTDATE: return {"sShortDate", "MM/dd/yyyy"};
        case LOCALE_IDATE: return {"iDate", ""};
        case LOCALE_STIMEFORMAT: return {"sTimeFormat", "h:mm:ss tt"};
        case LOCALE_STHOUSAND: return {"sThousand", ","};
        case LOCALE_SDECIMAL: return {"sDecimal", "."};
        case LOCALE_SCURRENCY: return {"sCurrency", "$"};
    }
    return {"", ""};
}

// Date order by the first of the letters M, d and y in the pattern.
QString orderFromPattern(const QString& pattern) {
    for (const QChar c : pattern) {
        if (c == 'M') return "0";
        if (c == 'd') return "1";
        if (c == 'y' || c == 'Y') return "2";
    }
    return "0";
}

}  // namespace

QString GetLocaleInfo(LocaleItem item, int size) {
    const ItemInfo i = info(item);
    QString value = GetProfileString("intl", i.key, i.def, size);
    if (item == LOCALE_IDATE && value.trimmed().isEmpty())
        value = orderFromPattern(GetProfileString("intl", "sShortDate", info(LOCALE_SSHORTDATE).def));
    if (size > 0 && value.size() > size - 1) value.truncate(size - 1);
    return value;
}

bool SetLocaleInfo(LocaleItem item, const QString& value) {
    return WriteProfileString("intl", info(item).key, value);
}

QString ToQtDateTimeFormat(const QString& windowsPattern) {
    QString out;
    const QString& p = windowsPattern;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == '\'') {  // quoted literal, '' inside is one apostrophe
            out += '\'';
            ++i;
            while (i < p.size()) {
                if (p[i] == '\'' && i + 1 < p.size() && p[i + 1] == '\'') {
                    out += "''";
                    i += 2;
                    continue;
                }
                if (p[i] == '\'') break;
                out += p[i++];
            }
            out += '\'';
            continue;
        }
        if (c == 't') {  // t or tt: the AM/PM marker
            while (i + 1 < p.size() && p[i + 1] == 't') ++i;
            out += "AP";
            continue;
        }
        if (c == 'g') {  // era: not shown
            continue;
        }
        if (c.isLetter() && !QString("MdyhHms").contains(c)) {
            out += '\'' + QString(c) + '\'';
            continue;
        }
        out += c;
    }
    return out;
}

QString FormatMediumTime(const QTime& time) {
    return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
}

}  // namespace koru::winapi
