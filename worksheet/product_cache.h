#pragma once
// The product of the policy in work as the worksheet knows it: the header values (globals), a
// sorted cache of its elements filled branch by branch, all its links, and its label captions.
// Keys carry "L????": elements do not depend on the location, so one entry serves every one.

#include "money/currency.h"
#include "worksheet/grid_errors.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace koru {

// Result codes: the grid engine's (worksheet/grid_errors.h).

struct ProdCacheEntry {
    QString Key;
    QString Level;  // "S", "R" or "C"
    qint32 Number = 0;
    QString Description;
    QString Code;
    qint16 SortOrder = 0;
    Currency DefaultLimit;
    QString RateModifyAllowed;
    QString DeductType;
    QString DeductKind;
    QVariant DefaultDeduct;
    qint16 FormMode = 0;  // 1 no detail screen, 2 mandatory, 3 optional
    QString FormCd;
};

struct ProdLinkEntry {
    QString ParentKey;  // patterns: "?" one character, "#" one digit, "*" any run
    QString ChildKey;
    QString LinkType;  // "M" mandatory child, "E" mutually exclusive
    QVariant EffDate;
    QVariant ExpDate;
};

// The header values nobody reads yet, kept as the product delivers them.
struct ProdInfoKept {
    QString Text2, Text3, Flag1, Flag2, Text4;
    Currency Amount;
};
inline ProdInfoKept gProdInfoKept;

inline QVector<ProdCacheEntry> fpcProdCache;
inline QVector<ProdLinkEntry> ProductLink;

// Where the routines report a trapped failure (routine name, error number): by default the grid
// engine's internal error box.
using ProductErrorReporter = std::function<void(const QString& routine, qint16 number)>;
void SetProductErrorReporter(ProductErrorReporter reporter);

// True while the links of the product in work were read; false after a failed read, when
// ProdIsMandatory and ProdKeysAreMutuallyExclusive answer True so no delete or undelete passes.
bool ProdLinksKnown();

// Key matching: "?" any one character, "#" any one digit, "*" any run, others only themselves.
bool ProdKeyMatches(const QString& text, const QString& pattern);

qint16 ProdKeyBuild(qint32 location, qint32 section, qint32 risk, qint32 coverage, qint16 form, QString& key);
qint16 ProdParseParent(const ProdCacheEntry& entry, QString& parentKey);
qint16 ProdCacheFindKey(const QString& key, qint16& index);
bool ProdCacheHasKey(const QString& key);
void ProdSortCache();
qint16 ProdLoadProdCache(const QString& refGroup, const QString& product, const QString& date, qint32 section,
                         qint32 risk, qint32 coverage, const QString& key, qint16& index);
qint16 ProdGetProd(QString& key, qint32 location, qint32 section, qint32 risk, qint32 coverage, ProdCacheEntry& entry);
qint16 ProdGetForm(const QString& refGroup, const QString& product, const QString& date, qint32 location,
                   qint32 section, qint32 risk, qint32 coverage, ProdCacheEntry& entry);
qint16 ProdGetCacheEntry(qint16 index, ProdCacheEntry& entry);
qint16 ProdFindProd(const QString& parentKey, const QString& level, QVector<qint32>& found, qint16& count);
qint16 ProdGetAllLinks(const QString& refGroup, const QString& product, const QString& date);
qint16 ProdGetLink(qint16 index, ProdLinkEntry& entry);
qint16 ProdFindLinks(const QString& key, const QString& linkType, const QString& date, QVector<qint32>& found,
                     qint16& count);
qint16 ProdIsMandatory(const QString& rowKey, bool& mandatory);
QVariant ProdKeysAreMutuallyExclusive(const QString& key1, const QString& key2, bool& exclusive);
qint16 ProdGetInfo(const QString& refGroup, const QString& product, const QString& date);
// ProdGetInfo, unless its globals hold the answer it read last for the same login, product, date
// and WIP in work (the rating screen opened from the general information): nothing is read twice.
qint16 ProdGetInfoKept(const QString& refGroup, const QString& product, const QString& date);
QString ProdGetLabel(qint16 labelNo);

// Empties both caches and forgets the link load key and the product information read (a new
// policy in work).
void ProdResetCaches();

}  // namespace koru
