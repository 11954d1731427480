#pragma once
// Small lookups of the policy in work: default production source, line of business, product type, key
// location, the statistics table of a section, the screen after the general information, the TEMP folder.

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace koru {

// While one lives on this thread, a repeat of a look-up below (production sources, product type,
// ReadLookupRows) is answered from the rows the first one read: reference rows that one load or
// one OK of a screen asks for several times. A failed read is never kept.
class PolicyLookupScope {
public:
    PolicyLookupScope();
    ~PolicyLookupScope();
    PolicyLookupScope(const PolicyLookupScope&) = delete;
    PolicyLookupScope& operator=(const PolicyLookupScope&) = delete;
};

// The rows of a look-up command as ReadCommandRows reads them; a repeat while a PolicyLookupScope
// lives is answered from the first rows. False when the read failed.
bool ReadLookupRows(const QString& command, QVector<QStringList>* rows);

// The production sources (description, code) of a producer type from the remembered inception
// date ("01/01/1990" when that is not a date); nothing when the read failed.
std::optional<QVector<QStringList>> ProductionSourceRows(const QString& producerType, qint64 languageId);

// gstrProdnSrcCd := the last non-blank source for the main producer's type and the remembered
// inception date ("01/01/1990" when that is not a date); "" when none.
void GetDefaultProdSrc();
// Upper case; "" on any failure.
QString GetLineOfBusiness();
// The type of the product in work (the last row's, trimmed and upper case); "" when the server
// names none.
QString GetProductType();
// True when the WIP in work records a key location (the last row's column 1 is "Y"); no row or a
// failed query counts as none.
bool HasKeyLocation();
// The statistics table of the section (two-digit code), upper case; "" on any failure.
QString GetStatsTable(QString& code);
// The screen named by the caller's command: name in 11 characters, then column 2; "" when no
// row names a screen.
QString GetPolicyLocFormName(QString& command);
// TEMP under the Windows directory, created when missing; "" when the Windows directory is unknown.
QString GetTempDirectory();

}  // namespace koru
