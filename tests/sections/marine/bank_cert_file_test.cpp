// The banks' certificate files: layout A's certificate records among its other lines, layout B's
// every line, short lines, blank amount parts, the single-byte names and the line ends.
#include "sections/marine/bank_cert_file.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// A layout A record: the fields at their positions, the unread ones blank.
QString recordA(const QString& rut, const QString& name, const QString& currency, const QString& insured,
                const QString& premium, const QString& street, const QString& master) {
    // Zero-based, the fields start at 2 (rut), 11 (name), 68 (currency), 69 (insured amount), 93
    // (premium), 101 (street), 146 (city) and 162 (master policy). leftJustified pads but does not
    // cut, so a value longer than its field would push every later one to the right.
    QString line = QStringLiteral("02") + rut.leftJustified(9) + name.leftJustified(36) + QString(21, u' ') +
                   currency.leftJustified(1) + insured.leftJustified(11) + QString(13, u' ') +
                   premium.leftJustified(7) + u' ' + street.leftJustified(30) +
                   QStringLiteral("Providencia").leftJustified(15) + QStringLiteral("Santiago").leftJustified(15) +
                   u' ' + master.leftJustified(6) + QString(12, u' ');
    // Catches an overlong argument by the line's length. It has to be an EXPECT: a gtest ASSERT
    // returns without a value, which does not compile in a function that returns a QString.
    EXPECT_EQ(line.size(), 180);
    return line;
}

QString recordB(const QString& rut, const QString& name, const QString& currency, const QString& premium) {
    // Zero-based, rut is at 0, name at 20, currency at 71 and premium at 73 to 87, with six blanks
    // up to 94.
    QString line = rut.leftJustified(9) + QString(11, u' ') + name.leftJustified(35) + QString(16, u' ') +
                   currency.leftJustified(2) + premium.leftJustified(15) + QString(6, u' ');
    EXPECT_EQ(line.size(), 94);
    return line;
}

TEST(BankCertFile, LayoutACountsItsCertificateRecordsOnly) {
    // Only the lines starting with 02 become certificates: the 01 line, the empty one and the 99
    // line are passed over.
    const QVector<QString> lines{QStringLiteral("01HEADER 20261201").leftJustified(180),
                                 recordA(" 12345678", "Li Wang", "1", "00150000000", "0455000", "Avenida 1", "MC0283"),
                                 recordA("987654321", "Great Wall", "1", "00480000000", "1207500", "Calle 2", "MC0283"),
                                 QString(),
                                 recordA("111111111", "Pena", "2", "00090000000", "0300000", "Pasaje 3", "MC0999"),
                                 QStringLiteral("99000003")};
    // Layout A (origin 0) takes the master policy from each record, so the argument must not show
    // up in the results.
    const QVector<BankCertificate> read = ReadBankCertificates(lines, 0, QStringLiteral("ignored"));
    ASSERT_EQ(read.size(), 3);
    const BankCertificate& first = read[0];
    EXPECT_EQ(first.recordNo, 1);
    EXPECT_EQ(first.rut, " 12345678");
    EXPECT_EQ(first.name, QStringLiteral("Li Wang").leftJustified(36));
    EXPECT_EQ(first.currencyCd, "1");
    // The eleven digits split seven and four: 00150000000 gives 0015000.0000. The premium's seven
    // split three and four: 0455000 gives 045.5000.
    EXPECT_EQ(first.insuredAmount, "0015000.0000");
    EXPECT_EQ(first.grossPremium, "045.5000");
    EXPECT_EQ(first.street, QStringLiteral("Avenida 1").leftJustified(30));
    EXPECT_EQ(first.city, QStringLiteral("Santiago").leftJustified(15));
    EXPECT_EQ(first.masterPolicyNo, "MC0283");
    // Numbers count certificates, not lines: the third one stands on the fifth line.
    EXPECT_EQ(read[1].recordNo, 2);
    EXPECT_EQ(read[2].recordNo, 3);
    EXPECT_EQ(read[2].masterPolicyNo, "MC0999");
    EXPECT_EQ(read[2].currencyCd, "2");
}

TEST(BankCertFile, ShortLinesAndBlankPartsGiveEmptyFieldsAndALoneFullStop) {
    const QString full = recordA("123456789", "Li Wang", "1", "", "", "Avenida 1", "MC0283");
    // A cut at 100 keeps the premium (93 to 99) and loses the street; a cut at 20 leaves nine
    // characters of the name. Amounts get their full stop even when both parts are missing. A
    // blank line in layout B still counts as a certificate, unlike in layout A.
    const struct {
        const char* what;
        QVector<QString> lines;
        int origin;
        BankCertificate expected;
    } cases[] = {
        {"A cut after position 100", {full.left(100)}, 0,
         {1, "", "123456789", QStringLiteral("Li Wang").leftJustified(36), "1", "       .    ", "   .    ", "", "", ""}},
        {"A cut inside the name", {full.left(20)}, 0, {1, "", "123456789", "Li Wang  ", "", ".", ".", "", "", ""}},
        {"B blank line", {QString()}, 1, {1, "MC0283", "", "", "", "", ".", "", "", ""}},
        {"B blank premium", {recordB("123456789", "Li Wang", "01", "")}, 1,
         {1, "MC0283", "123456789", QStringLiteral("Li Wang").leftJustified(35), "01", "", QString(12, u' ') + "." +
          QString(3, u' '), "", "", ""}},
        {"B premium's three decimals", {recordB("123456789", "Li Wang", "01", "000000000032500")}, 1,
         {1, "MC0283", "123456789", QStringLiteral("Li Wang").leftJustified(35), "01", "", "000000000032.500", "", "",
          ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QVector<BankCertificate> read = ReadBankCertificates(c.lines, c.origin, QStringLiteral("MC0283"));
        // Guards read[0]; a failure here ends the whole test, so the later cases do not run.
        ASSERT_EQ(read.size(), 1);
        const BankCertificate& r = read[0];
        const BankCertificate& e = c.expected;
        EXPECT_EQ(r.recordNo, e.recordNo);
        EXPECT_EQ(r.masterPolicyNo, e.masterPolicyNo);
        EXPECT_EQ(r.rut, e.rut);
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.currencyCd, e.currencyCd);
        EXPECT_EQ(r.grossPremium, e.grossPremium);
        EXPECT_EQ(r.street, e.street);
        EXPECT_EQ(r.city, e.city);
        // Layout B has no insured amount, so the field stays empty, without even the lone full
        // stop.
        if (c.origin == 0) EXPECT_EQ(r.insuredAmount, e.insuredAmount);
        else EXPECT_TRUE(r.insuredAmount.isEmpty());
    }
}

TEST(BankCertFile, LinesEndAtCrCrLfOrLfAndNamesReadAsWindows1252) {
    // A final line end adds no empty last line, but a blank line between two others is kept. The
    // literal is split after \xf1 because the following a would be read as another hex digit.
    // Bytes 80, 93 and 94 tell Windows-1252 from Latin-1, where they are control characters.
    const struct {
        const char* what;
        QByteArray bytes;
        QVector<QString> lines;
    } cases[] = {
        {"CR LF, the last without", "a\r\nb\r\nc", {"a", "b", "c"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"LF alone and a blank line", "a\n\nb\n", {"a", "", "b"}},
        {"empty", "", {}},
        {"Windows-1252", "Pe\xf1" "a \x80 \x93x\x94", {QString::fromUtf8("Peña € “x”")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BankFileLines(DecodeBankFileText(c.bytes)), c.lines);
    }
    // No lines give no certificates, even in layout B, where one blank line gives one.
    EXPECT_TRUE(ReadBankCertificates({}, 1, QStringLiteral("MC0283")).isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
