/*
 * Builds the export lines from rows of text and turns them into file bytes. Each line builder
 * picks row columns, gives them their form through the text, amount and number helpers and joins
 * them with commas; fileBytes then adds the line ends and converts the characters. No state is
 * kept between calls, so a line depends only on its arguments.
 */
#include "sections/marine/certificate_export.h"

#include "common/text/numtext.h"

namespace koru::CertificateExport {

namespace {

// The column (from 1) of a row, trimmed; empty past its end or for NULL.
QString column(const QStringList& row, int n) {
    // A column beyond the row reads as empty, so an empty row still gives a full line of blanks
    // and zeros.
    const QString v = row.value(n - 1).trimmed();
    return v == u"NULL" ? QString() : v;
}

// An amount column as the server writes it; 0 for none.
Currency amountColumn(const QStringList& row, int n) { return Currency::fromWire(column(row, n)).value_or(Currency()); }

// A code's first characters read as a number, as the unit numbers its lists.
qint64 codeNumber(const QString& code, int characters) { return ValInt32(code.left(characters)); }

}  // namespace

namespace {

// A value placed as it is: a comma in it a blank, cut or filled with blanks to the width.
QString fixedField(QString value, int width) {
    // One character replaces one, so the length is unchanged: "A,B" at width 5 becomes "A B" and
    // two blanks. Leading blanks survive here, unlike in textField, which trims first.
    value.replace(u',', u' ');
    return value.left(width).leftJustified(width, u' ');
}

}  // namespace

QString textField(const QString& value, int width) { return fixedField(value.trimmed(), width); }

QString amountField(Currency value, int intDigits, int decimals) {
    // Rounded before the sign is tested, so -0.004 at two decimals becomes zero and gets no "-".
    const Currency rounded = value.round(decimals, Rounding::HalfAwayFromZero);
    const bool negative = rounded < Currency();
    // Works on the magnitude so that the zeros go between sign and digits: -12.5 with 4 and 2
    // gives "-0012.50", one character wider than a positive amount.
    const QString digits = (negative ? -rounded : rounded).toText(decimals, u'.', QChar(), false);
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString rest = point < 0 ? QString() : digits.mid(point);
    // Padding never cuts: 12345.6 with 4 integer digits gives "12345.60", a wider field and not a
    // wrong amount.
    return (negative ? QStringLiteral("-") : QString()) + whole.rightJustified(intDigits, u'0') + rest;
}

QString numberField(qint64 value, int digits) {
    // The sign stays outside the padding: 42 with 4 digits gives "0042", -42 gives "-0042".
    const QString d = QString::number(value < 0 ? -value : value).rightJustified(digits, u'0');
    return value < 0 ? u'-' + d : d;
}

QString unitCurrency(const QString& currencyCode) {
    static const std::pair<const char*, const char*> kCodes[] = {
        {"163", "01"}, {"001", "02"}, {"215", "07"}, {"145", "09"}};
    // Codes match as text, zeros included: "001" gives "02", but "1" matches nothing and gives the
    // two blanks.
    for (const auto& [code, unit] : kCodes)
        if (currencyCode.trimmed() == QLatin1String(code)) return QLatin1String(unit);
    return QStringLiteral("  ");
}

QString tranwangLine(const QStringList& row, qint32 n, Currency minPremium, const QString& authorization) {
    // Used twice, as the second field and as the last, so both show the same certificate number.
    // Above 9999 it would grow to five digits and shift the columns after it.
    const QString number = numberField(n, 4);
    const QStringList fields = {
        textField(column(row, 1), 6),
        number,
        QStringLiteral("00"),
        unitCurrency(column(row, 7)),
        QStringLiteral("3"),
        textField(column(row, 5), 8),
        textField(column(row, 6), 8),
        textField(column(row, 4), 40),
        textField(column(row, 2), 9),
        textField(column(row, 3), 1),
        textField(QString(), 40),
        QStringLiteral("000000000"),
        textField(QString(), 1),
        QStringLiteral("00000"),
        QStringLiteral("00000000"),
        QStringLiteral("00000000"),
        textField(QString(), 8),
        QStringLiteral("00000000"),
        textField(QString(), 8),
        QStringLiteral("00000000"),
        QStringLiteral("00000"),
        QStringLiteral("00000"),
        QStringLiteral("00"),
        QStringLiteral("00000"),
        QStringLiteral("00.0000"),
        textField(QString(), 30),
        QStringLiteral("0"),
        QStringLiteral("0000000000.00"),
        QStringLiteral("00000000.00"),
        textField(QString(), 10),
        amountField(amountColumn(row, 12), 10, 2),
        amountField(amountColumn(row, 8), 4, 2),
        QStringLiteral("0"),
        QStringLiteral("00000000"),
        QStringLiteral("0000"),
        // The address keeps its blank even when its first part is empty.
        fixedField(column(row, 9) + u' ' + column(row, 10), 40),
        amountField(minPremium, 8, 2),
        QStringLiteral("000000"),
        textField(authorization, 7),
        number,
    };
    // Fields are known to the reader by position alone, so their order in the list above is the
    // layout. Commas inside texts are already blanks, which leaves these as the only separators.
    return fields.join(u',');
}

QString asegwangLine(const QStringList& row) {
    static constexpr int kWidths[] = {6, 9, 1, 40, 40, 20, 20};
    QStringList fields;
    // Width i belongs to column i + 1; a further column needs both a new width and a higher loop
    // bound.
    for (int i = 0; i < 7; ++i) fields << textField(column(row, i + 1), kWidths[i]);
    return fields.join(u',');
}

QString embawangLine(const QString& policyNo, const QStringList& row) {
    // The policy number's width is its own trimmed length, so it is neither cut nor filled and the
    // line's length varies with it. A package code "7" is written as "007".
    return textField(policyNo, int(policyNo.trimmed().size())) + u',' + numberField(codeNumber(column(row, 1), 3), 3) +
           u',' + textField(column(row, 2), 40);
}

QString mediosLine(const QStringList& row) {
    // Only the code's first five characters count: "123456" is written as "12345", "42" as
    // "00042".
    return numberField(codeNumber(column(row, 1), 5), 5) + u',' + textField(column(row, 2), 40);
}

QString tasawangLine(const QString& policyNo, const QStringList& row) {
    // A rate of 0.35 is written as "00.3500".
    return textField(policyNo, int(policyNo.trimmed().size())) + u',' + amountField(amountColumn(row, 1), 2, 4);
}

QByteArray toWindows1252(const QString& text) {
    // The code page's letters at 0x80 to 0x9F; the rest of its upper half is Latin-1's.
    static const char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters 0x80 to 0x9F are left out on purpose: in Windows-1252 those bytes stand for
        // other characters, so such a control character falls through to "?".
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char byte = '?';
        // The index gives the byte: 0x20AC at 0 becomes 0x80, 0x0178 at 31 becomes 0x9F. Each
        // UTF-16 unit yields one byte, so field widths also hold in the file.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] != 0 && kHigh[i] == u) byte = char(0x80 + i);
        out.append(byte);
    }
    return out;
}

QByteArray fileBytes(const QStringList& lines) {
    QString text;
    // The last line is ended too; no lines at all give an empty file.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return toWindows1252(text);
}

}  // namespace koru::CertificateExport
