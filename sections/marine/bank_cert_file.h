#pragma once
// The certificate files that banks send for their mortgage portfolios: two fixed record layouts,
// chosen by the origin type of the file, read line by line into texts (nothing is converted).

#include <QByteArray>
#include <QString>
#include <QVector>

namespace koru {

// The origin types in the order the import screen lists them; each text names its bank's mortgage
// portfolio and keys the import processes recorded with it, so it never changes.
inline const QString kOriginTypeA = QStringLiteral("Cartera Hipotecaria Banco Origen A");
inline const QString kOriginTypeB = QStringLiteral("Cartera Hipotecaria Banco Origen B");

struct BankCertificate {
    int recordNo = 0;
    QString masterPolicyNo, rut, name, currencyCd, insuredAmount, grossPremium, street, comuna, city;
};

// The file's text in the workstation's single-byte character set (Windows-1252).
QString DecodeBankFileText(const QByteArray& bytes);
// Its lines: each ends at CR, CR LF or LF; the last needs no end.
QVector<QString> BankFileLines(const QString& text);
// The certificates of the lines for origin type 0 (layout A: "02" records, the master in each)
// or 1 (layout B: every line, the chosen master in each), numbered from 1 in file order.
QVector<BankCertificate> ReadBankCertificates(const QVector<QString>& lines, int originType,
                                              const QString& chosenMaster);

}  // namespace koru
