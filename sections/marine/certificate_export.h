#pragma once
// The lines of the five files a master marine policy's certificates go to the marine unit in:
// fixed-width fields joined by commas, CRLF line ends, single bytes of Windows-1252. Built from the
// rows of their procedures, apart from the screen that writes them, so a test can hold each line
// to its layout.

#include "money/currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace koru::CertificateExport {

// A certificate number keeps four digits in its file.
inline constexpr qint32 kLastCertificateNo = 9999;
// Counts and ranges are held to 16 bits, as the unit's files were always read.
inline constexpr qint32 kMostCertificates = 32767;

// The file names as written (TasaWang in its mixed case) and as the screen names them.
inline constexpr const char* kTranwang = "TRANWANG.ASC";
inline constexpr const char* kAsegwang = "ASEGWANG.ASC";
inline constexpr const char* kEmbawang = "EMBAWANG.ASC";
inline constexpr const char* kMedios = "MEDIOS.ASC";
inline constexpr const char* kTasawang = "TasaWang.asc";

// A text field: the value trimmed, a comma in it a blank (the field count stays), cut or filled
// with blanks to the width.
QString textField(const QString& value, int width);
// An amount with at least intDigits integer digits (leading zeros) and exactly decimals decimals,
// rounded half away from zero; a negative one starts with "-". Always a full stop.
QString amountField(Currency value, int intDigits, int decimals);
// A whole number with at least digits digits.
QString numberField(qint64 value, int digits);
// The unit's two-digit currency of the policy's currency code; two blanks for any other.
QString unitCurrency(const QString& currencyCode);

// One TRANWANG line (40 fields) for certificate n from the row of cl_chl_Load_TRANWANG_prs
// (columns 1 to 12; an empty row for none), with the screen's minimum premium and authorization code.
QString tranwangLine(const QStringList& row, qint32 n, Currency minPremium, const QString& authorization);
// One ASEGWANG line (7 fields) of a party row.
QString asegwangLine(const QStringList& row);
// One EMBAWANG line: the policy, the package type's code in three digits and its description.
QString embawangLine(const QString& policyNo, const QStringList& row);
// One MEDIOS line: the medium's code in five digits and its description.
QString mediosLine(const QStringList& row);
// One TasaWang line: the policy and the rate with four decimals.
QString tasawangLine(const QString& policyNo, const QStringList& row);

// The lines as the file's bytes: each ended by CR LF, Windows-1252 ("?" for what it lacks).
QByteArray fileBytes(const QStringList& lines);
QByteArray toWindows1252(const QString& text);

}  // namespace koru::CertificateExport
