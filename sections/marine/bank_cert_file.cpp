/*
 * Turns the bytes of a bank's file into certificates in three steps: decode to text, split into
 * lines, cut each line at fixed columns. Decoding gives exactly one character per byte, so the
 * byte columns of a layout are also positions in the decoded text. A line that is too short gives
 * partial or empty values, not an error.
 */
#include "sections/marine/bank_cert_file.h"

namespace koru {

namespace {

// Windows-1252 at 0x80-0x9F; its other bytes are Latin-1's. Unassigned bytes stay as Latin-1 has them.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Positions counted from 1; a short line gives what it has of them, maybe nothing.
QString field(const QString& line, int from, int width) { return line.mid(from - 1, width); }

// Integer part, ".", decimal part, each as written.
QString amount(const QString& line, int from, int intWidth, int decWidth) {
    // The two parts are adjacent: from 70 with widths 7 and 4, columns 70-76 "0001234" and 77-80
    // "5600" give "0001234.5600". A line ending before them gives just ".".
    return field(line, from, intWidth) + u'.' + field(line, from + intWidth, decWidth);
}

}  // namespace

QString DecodeBankFileText(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Plain char may be signed; without the cast a byte such as 0x80 would be negative and
        // miss the table range.
        const auto b = static_cast<unsigned char>(c);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QVector<QString> BankFileLines(const QString& text) {
    QVector<QString> lines;
    QString line;
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            lines << line;
            line.clear();
            pending = false;
            continue;
        }
        line += c;
        pending = true;
    }
    // Text "a", CR LF, "b" gives two lines, while "a", CR LF gives one; empty lines between line
    // ends are kept.
    if (pending) lines << line;
    return lines;
}

QVector<BankCertificate> ReadBankCertificates(const QVector<QString>& lines, int originType,
                                              const QString& chosenMaster) {
    QVector<BankCertificate> out;
    for (const QString& line : lines) {
        BankCertificate c;
        if (originType == 0) {
            if (field(line, 1, 2) != u"02") continue;
            c.rut = field(line, 3, 9);
            c.name = field(line, 12, 36);
            c.currencyCd = field(line, 69, 1);
            c.insuredAmount = amount(line, 70, 7, 4);
            c.grossPremium = amount(line, 94, 3, 4);
            c.street = field(line, 102, 30);
            c.comuna = field(line, 132, 15);
            c.city = field(line, 147, 15);
            c.masterPolicyNo = field(line, 163, 6);
        } else {
            c.rut = field(line, 1, 9);
            c.name = field(line, 21, 35);
            c.currencyCd = field(line, 72, 2);
            c.grossPremium = amount(line, 74, 12, 3);
            c.masterPolicyNo = chosenMaster;
        }
        // Counts the certificates kept, so skipped records leave no gap in the numbers.
        c.recordNo = int(out.size()) + 1;
        out << c;
    }
    return out;
}

}  // namespace koru
