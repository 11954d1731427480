// The product structure cache of the worksheet.

#include "worksheet/product_cache.h"

#include "worksheet/gridstore.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/hourglass.h"
#include "platform/dbclient/dbclient.h"

#include <QCoreApplication>

#include <stdexcept>

namespace koru {

namespace {

// Looks up what a product is made of and how its elements are linked, for worksheet rows named by
// keys such as "L0001S02R00003". A lookup runs a binary search over the sorted fpcProdCache; on a
// miss ProdLoadProdCache reads the whole list of that level under the same parent, appends what is
// new, sorts and searches again. Cache keys do not name the product, so ProdGetAllLinks has to run
// when the product changes: it empties the cache and reads the links that ProdFindLinks matches
// against row keys. ProdGetInfo fills the product header globals on a path of its own. The caches
// and their status flags are shared by these routines.
constexpr int kMaxEntries = 32767;  // indexes are 16-bit

ProductErrorReporter gReporter;

// The product the link list was read for. The loaded flag turns true only after a complete read,
// so a failed read for the same three values is tried again on the next call.
struct LinkLoadKey {
    QString refGroup, product, date;
    bool loaded = false;
};
LinkLoadKey gLinkKey;
// Starts true with an empty list: before the first read the link questions answer no, while after
// a failed read they answer yes.
bool gLinksKnown = true;
// Whom and what the product information in the globals was read for; empty while none is whole.
QString gInfoReadFor;
QVector<qint32> gFoundList;
qint16 gFoundLower = 0, gFoundUpper = 0;

// A trapped failure shows the grid engine's internal error box unless a caller set another way.
void report(const QString& routine, qint16 number) {
    if (gReporter) gReporter(routine, number);
    else ReportInternalError(routine, number);
}

// Entry and exit lines of a traced routine, on every way out.
class Traced {
public:
    explicit Traced(const char* name) : name_(name) { TraceRoutine(name_, 0); }
    ~Traced() { TraceRoutine(name_, 1); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
};

// Pads with zeros but never cuts: 7 in width 5 gives "00007", while a number wider than its part
// makes the key longer and shifts what follows.
QString digits(qint32 n, int width) { return QString::number(n).rightJustified(width, u'0'); }

// The numbers of a key's parts, as the row store reads them; a wildcard or a missing part reads 0.
struct ProductCacheKeyParts {
    qint32 location = 0, section = 0, risk = 0, coverage = 0;
};
ProductCacheKeyParts productCacheParseKey(const QString& key) {
    ProductCacheKeyParts p;
    GridParseKey(key, p.location, p.section, p.risk, p.coverage);
    return p;
}

QString searchKey(const QString& key) { return key.left(1) + QStringLiteral("????") + key.mid(5); }

// First entry of [0, count) not less than the search key; -1 when it is not equal.
qint16 findIn(const QString& key, int count) {
    if (count <= 0) return -1;
    const QString k = searchKey(key);
    int low = 0, high = count - 1;
    // Needs the first count entries in ascending key order. With S01 to S04 stored and S03 sought,
    // middle 1 is too small and moves low to 2, then middle 2 moves high to 2 and the loop ends
    // there. For S09 it ends on the last entry, and the comparison after the loop turns that into
    // -1.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (k <= fpcProdCache[middle].Key) high = middle;
        else low = middle + 1;
    }
    return fpcProdCache[high].Key == k ? qint16(high) : qint16(-1);
}

// Picks the stored type by the type letter: A and P give a Currency, D a whole number, T the text
// unchanged. Any other letter returns the caller's fallback, which is an empty value for cache
// entries and the present default for the header globals.
QVariant typedDeduct(const QString& type, const QString& value, const QVariant& otherwise) {
    if (type == u"A" || type == u"P") return QVariant::fromValue(ValCurrency(value));
    if (type == u"D") return ValInt32(value);
    if (type == u"T") return value;
    return otherwise;
}

QString upperTrim(const QString& t) { return TrimBlanks(t).toUpper(); }

// The key of a row's parent row, as the row store would give it: the key without its last part.
enum class ParentRow { Found, None, NotInWorksheet };

// The key of the row's parent row, as the worksheet holds it; the policy row's is empty.
ParentRow worksheetParent(const QString& rowKey, QString* parentKey) {
    // Works on a copy, since the row store takes the key by a changeable reference and the
    // caller's key is const.
    QString key = rowKey;
    qint16 n = 0;
    if (GridFindRow(key, n) != kGridOk) return ParentRow::NotInWorksheet;
    GridRow row, parent;
    if (GridGetRow(n, row) != kGridOk) return ParentRow::None;
    qint16 p = row.Parent;
    // A row that names itself as its parent is the top of the tree; without this test it would be
    // taken as its own parent.
    if (p == n || GridGetRow(p, parent) != kGridOk) return ParentRow::None;
    return GridFindKey(p, *parentKey) == kGridOk ? ParentRow::Found : ParentRow::None;
}

}  // namespace

// An empty function brings the default error box back.
void SetProductErrorReporter(ProductErrorReporter reporter) { gReporter = std::move(reporter); }
bool ProdLinksKnown() { return gLinksKnown; }

// The installed reporter and the header globals themselves stay as they are; clearing gInfoReadFor
// is what makes the next ProdGetInfoKept read them anew.
void ProdResetCaches() {
    fpcProdCache.clear();
    ProductLink.clear();
    gLinkKey = {};
    gLinksKnown = true;
    gInfoReadFor.clear();
    gFoundList.clear();
    gFoundLower = gFoundUpper = 0;
}

bool ProdKeyMatches(const QString& text, const QString& pattern) {
    // Classic wildcard walk with one back-up point for the last "*".
    int t = 0, p = 0, starP = -1, starT = 0;
    // For text "aab" and pattern "*ab", the star first takes nothing; "a" matches, then the second
    // "a" fails against "b". The walk goes back to just after the star and lets it swallow one
    // character more, and from there "ab" matches to the end. Only the last star needs
    // remembering, because an earlier one gains nothing by taking more.
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || (pattern[p] == u'#' && text[t].isDigit() && text[t].unicode() < 128) ||
                    (pattern[p] != u'#' && pattern[p] == text[t]))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    // The text is used up here, so a pattern with anything but stars left over does not match; an
    // empty pattern matches only an empty text.
    return p == pattern.size();
}

qint16 ProdKeyBuild(qint32 location, qint32 section, qint32 risk, qint32 coverage, qint16 form, QString& key) {
    QString k;
    if (form != 0) k = QStringLiteral("#") + digits(form, 3);
    auto part = [&k](qint32 n, const char* letter, int width) {
        if (n != 0) k.prepend(QLatin1String(letter) + digits(n, width));
        else if (!k.isEmpty()) k.prepend(QLatin1String(letter) + QString(width, u'?'));
    };
    part(coverage, "C", 5);
    part(risk, "R", 5);
    part(section, "S", 2);
    part(location, "L", 4);
    key = k.trimmed();
    return kGridOk;
}

qint16 ProdParseParent(const ProdCacheEntry& entry, QString& parentKey) {
    for (QChar letter : {u'C', u'R', u'S'}) {
        const int at = entry.Key.indexOf(letter);
        if (at >= 0) {
            parentKey = entry.Key.left(at);
            return kGridOk;
        }
    }
    parentKey.clear();
    return kGridOk;
}

// On a miss the index is -1, so it may be used only after kGridOk.
qint16 ProdCacheFindKey(const QString& key, qint16& index) {
    index = findIn(key, int(fpcProdCache.size()));
    return index < 0 ? kProdNotFound : kGridOk;
}

bool ProdCacheHasKey(const QString& key) {
    qint16 index = -1;
    return ProdCacheFindKey(key, index) == kGridOk;
}

// An insertion sort, cheap here because a load leaves a long sorted front and a short new tail.
// The strict comparison keeps equal keys in their order of arrival. Entries move, so an index
// taken before a sort may point to another element afterwards.
void ProdSortCache() {
    for (int i = 1; i < fpcProdCache.size(); ++i) {
        if (!(fpcProdCache[i].Key < fpcProdCache[i - 1].Key)) continue;  // already in place
        ProdCacheEntry e = std::move(fpcProdCache[i]);
        int j = i - 1;
        while (j >= 0 && e.Key < fpcProdCache[j].Key) {
            fpcProdCache[j + 1] = std::move(fpcProdCache[j]);
            --j;
        }
        fpcProdCache[j + 1] = std::move(e);
    }
}

// Adds one list to the cache: the coverages of a risk, the risks of a section or the sections of
// the product, chosen by which numbers are not zero. The last number only picks the level and is
// not sent: section 2 with risk 9 reads all risks of section 2. The result tells whether the asked
// key is present afterwards, so kGridNoSuchRow can come back although entries were added.
qint16 ProdLoadProdCache(const QString& refGroup, const QString& product, const QString& date, qint32 section,
                         qint32 risk, qint32 coverage, const QString& key, qint16& index) {
    Traced traced("ProdLoadProdCache");
    clsHourGlass hourglass;
    index = 0;
    qint16 conn = 0;
    if (OpenAdditionalConnection(conn) != 1 || conn == 0) return kGridNoSuchRow;  // the opening showed its box
    // Closes the connection on every way out, the early returns and the exceptions included.
    struct Closer {
        qint16 conn;
        ~Closer() { SqlClose(conn); }
    } closer{conn};
    try {
        const QString toggle = QString::number(giListLangToggle ? 1 : 0);
        QString command;
        QString level;
        if (risk != 0 && coverage != 0) {
            level = QStringLiteral("C");
            command = "exec cl_cr_get_coverages " + QuotedText(product) + ", " + QuotedText(digits(section, 2)) + ", " +
                      QuotedText(digits(risk, 5)) + ", " + QuotedText(refGroup) + ", " + QuotedText(date) + ", " +
                      toggle;
        } else if (risk != 0) {
            level = QStringLiteral("R");
            command = "exec cl_cr_get_risks " + QuotedText(product) + ", " + QuotedText(digits(section, 2)) + ", " +
                      QuotedText(refGroup) + ", " + QuotedText(date) + ", " + toggle;
        } else {
            level = QStringLiteral("S");
            command = "exec cl_cr_GetSections " + QuotedText(product) + ", " + QuotedText(refGroup) + ", " +
                      QuotedText(date) + ", " + toggle;
        }
        if (SQL_Select(conn, command) == dbclient::FAIL) return kGridNoSuchRow;
        // Marks the end of the sorted part. New entries go behind it unsorted, so the binary
        // search for known keys must stop here until the sort after the loop.
        const int before = int(fpcProdCache.size());
        int appended = 0;
        while (SqlNextRow(conn) == dbclient::REG_ROW) {
            // The three procedures deliver different column layouts, so the column numbers below
            // belong to their level and cannot be shared between the branches.
            auto col = [conn](int c) { return SqlData(conn, qint16(c)); };
            ProdCacheEntry e;
            e.Level = level;
            e.Number = ValInt32(col(1));
            QString flag;
            if (level == u"S") {
                e.Description = TrimBlanks(col(2));
                e.Code = upperTrim(col(6));
                e.DeductType = upperTrim(col(9));
                e.DeductKind = TrimBlanks(col(8));
                e.DefaultDeduct = typedDeduct(e.DeductType, col(10), QVariant());
                e.FormCd = TrimBlanks(col(5)).toUpper();
                flag = col(7);
                ProdKeyBuild(0, e.Number, 0, 0, 0, e.Key);
            } else if (level == u"R") {
                e.Description = TrimBlanks(col(2));
                e.Code = upperTrim(col(31));
                e.SortOrder = qint16(ValInt32(col(8)));
                e.DefaultLimit = ValCurrency(col(17));
                e.DeductType = upperTrim(col(34));
                e.DeductKind = TrimBlanks(col(33));
                e.DefaultDeduct = typedDeduct(e.DeductType, col(35), QVariant());
                e.FormCd = TrimBlanks(col(3));
                flag = col(36);
                ProdKeyBuild(0, section, e.Number, 0, 0, e.Key);
            } else {
                e.Description = col(2);
                e.Code = upperTrim(col(34));
                e.SortOrder = qint16(ValInt32(col(7)));
                e.DefaultLimit = ValCurrency(col(28));
                e.RateModifyAllowed = upperTrim(col(40));
                e.DeductType = upperTrim(col(37));
                e.DeductKind = TrimBlanks(col(36));
                e.DefaultDeduct = typedDeduct(e.DeductType, col(38), QVariant());
                e.FormCd = TrimBlanks(col(8));
                flag = col(39);
                ProdKeyBuild(0, section, risk, e.Number, 0, e.Key);
            }
            // The procedure can deliver the word NULL as text. It has to be emptied before the
            // next step, or an element without a form would count as having a detail screen.
            if (e.FormCd.compare(u"NULL") == 0) e.FormCd.clear();
            e.FormMode = e.FormCd.isEmpty() ? 1 : (upperTrim(flag) == u"Y" ? 2 : 3);
            // An element loaded earlier keeps its entry; the row just read is dropped.
            if (findIn(e.Key, before) >= 0) continue;
            if (fpcProdCache.size() >= kMaxEntries) throw std::length_error("the product cache holds 32,767 entries");
            // Lets waiting window events run whenever the size is a multiple of ten, so handlers
            // may run while the tail is still unsorted.
            if (fpcProdCache.size() % 10 == 0) QCoreApplication::processEvents();
            fpcProdCache.append(std::move(e));
            ++appended;
        }
        if (appended > 0) ProdSortCache();
        return ProdCacheFindKey(key, index) == kGridOk ? kGridOk : kGridNoSuchRow;
    } catch (const std::exception&) {
        report(QStringLiteral("ProdLoadProdCache"), kGridFailed);
        return kGridFailed;
    }
}

// Changes the caller's key: each number that is not zero replaces its part, if the key has that
// part. "L0001S01R00002" with risk 7 becomes "L0001S01R00007", while a coverage number has no
// effect on it.
qint16 ProdGetProd(QString& key, qint32 location, qint32 section, qint32 risk, qint32 coverage, ProdCacheEntry& entry) {
    Traced traced("ProdGetProd");
    try {
        auto replace = [&key](QChar letter, qint32 n, int width) {
            const int at = key.indexOf(letter);
            if (n != 0 && at >= 0) key.replace(at + 1, width, digits(n, width));
        };
        const int c = key.indexOf(u'C');
        // Everything after the coverage number is cut off as well, so a form part does not
        // survive; cache keys carry none.
        if (coverage != 0 && c >= 0) key = key.left(c + 1) + digits(coverage, 5);
        replace(u'R', risk, 5);
        replace(u'S', section, 2);
        replace(u'L', location, 4);
        qint16 index = -1;
        const qint16 found = ProdCacheFindKey(key, index);
        if (found == kGridOk) {
            entry = fpcProdCache[index];
            return kGridOk;
        }
        // The load goes by the numbers now in the key, not by the arguments, because a zero
        // argument means that the key's own part stands.
        const ProductCacheKeyParts p = productCacheParseKey(key);
        if (ProdLoadProdCache(gstrRefGroupCd, gstrProductCd, gvProdEffDt, p.section, p.risk, p.coverage, key, index) !=
            kGridOk)
            return kProdNotFound;
        entry = fpcProdCache[index];
        return kGridOk;
    } catch (const std::exception&) {
        report(QStringLiteral("ProdGetProd"), kProdBadIndexOrDatabase);
        return kProdBadIndexOrDatabase;
    }
}

// Like ProdGetProd, but the key is built from the numbers, and the product and date of a load come
// from the caller. The search comes first and does not look at product or date, so they matter
// only on a miss.
qint16 ProdGetForm(const QString& refGroup, const QString& product, const QString& date, qint32 location,
                   qint32 section, qint32 risk, qint32 coverage, ProdCacheEntry& entry) {
    Traced traced("ProdGetForm");
    QString key;
    ProdKeyBuild(location, section, risk, coverage, 0, key);
    qint16 index = -1;
    if (ProdCacheFindKey(key, index) == kGridOk) {
        entry = fpcProdCache[index];
        return kGridOk;
    }
    const qint16 load = ProdLoadProdCache(refGroup, product, date, section, risk, coverage, key, index);
    if (load == kGridOk) {
        entry = fpcProdCache[index];
        return kGridOk;
    }
    if (load == kGridNoSuchRow) {
        // An unknown element still gets a usable entry: its key, a message text as description and
        // a zero deductible. The caller can show it, but has to tell it from a real one by
        // kProdNotFound.
        entry = ProdCacheEntry{};
        entry.Key = key;
        entry.Description = GetMessageText(1665);
        entry.DefaultDeduct = QVariant::fromValue(Currency());
        return kProdNotFound;
    }
    report(QStringLiteral("ProdGetForm"), kGridFailed);
    return kGridFailed;
}

// An index holds good only until a load adds entries or the cache is emptied.
qint16 ProdGetCacheEntry(qint16 index, ProdCacheEntry& entry) {
    if (index < 0 || index >= fpcProdCache.size()) return kProdBadIndexOrDatabase;
    entry = fpcProdCache[index];
    return kGridOk;
}

// Collects the cache indexes of a parent's children at the given level, loading them if none is
// cached yet. The parent key must have its numbers down to the level above; otherwise the answer
// is kGridOk with nothing found.
qint16 ProdFindProd(const QString& parentKey, const QString& level, QVector<qint32>& found, qint16& count) {
    Traced traced("ProdFindProd");
    found.clear();
    count = 0;
    ProductCacheKeyParts p = productCacheParseKey(parentKey);
    QString pattern;
    qint32* asked = nullptr;
    if (level == u"S" && p.location > 0) {
        ProdKeyBuild(p.location, 0, 0, 0, 0, pattern);
        asked = &p.section;
    } else if (level == u"R" && p.location > 0 && p.section > 0) {
        ProdKeyBuild(p.location, p.section, 0, 0, 0, pattern);
        asked = &p.risk;
    } else if (level == u"C" && p.location > 0 && p.section > 0 && p.risk > 0) {
        ProdKeyBuild(p.location, p.section, p.risk, 0, 0, pattern);
        asked = &p.coverage;
    } else {
        gFoundLower = gFoundUpper = 0;
        return kGridOk;
    }
    auto pass = [&] {
        for (int i = 0; i < fpcProdCache.size(); ++i) {
            QString parent;
            ProdParseParent(fpcProdCache[i], parent);
            if (fpcProdCache[i].Level == level && ProdKeyMatches(pattern, parent)) found.append(i);
        }
    };
    pass();
    qint16 result = kGridOk;
    if (found.isEmpty()) {
        // Any number but zero makes ProdLoadProdCache read the wanted level. For the risks under
        // "L0001S02" the risk becomes 1, and all risks of section 2 are read.
        if (*asked == 0) *asked = 1;
        qint16 index = 0;
        const qint16 load = ProdLoadProdCache(gstrRefGroupCd, gstrProductCd, gvProdEffDt, p.section, p.risk, p.coverage,
                                              pattern, index);
        // The load was asked for the parent's key, which need not be in the cache: "L0001" never
        // is, since entries start at section level. Its result therefore counts only if the cache
        // is still empty.
        if (fpcProdCache.isEmpty()) result = load;
        pass();
    }
    count = qint16(found.size());
    gFoundList = found;
    gFoundLower = 0;
    gFoundUpper = count > 0 ? count - 1 : 0;
    return result;
}

// Reads all links of a product once; a repeated call with the same three values returns at once.
// Any other call drops the element cache too, as entries of the former product would otherwise be
// found under the same keys.
qint16 ProdGetAllLinks(const QString& refGroup, const QString& product, const QString& date) {
    Traced traced("ProdGetAllLinks");
    if (gLinkKey.loaded && gLinkKey.refGroup == refGroup && gLinkKey.product == product && gLinkKey.date == date)
        return kGridOk;
    ProductLink.clear();
    fpcProdCache.clear();
    gLinkKey = {refGroup, product, date, false};
    // Until the read below succeeds nothing is known of the links, so nothing may be deleted.
    gLinksKnown = false;
    SP_Begin(QStringLiteral("cl_cr_get_prod_link_info"));
    SP_AddParam(product);
    SP_AddParam(refGroup);
    SP_AddParam(date);
    if (SP_Exec() != dbclient::SUCCEED || SP_Results() != dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        report(QStringLiteral("ProdGetAllLinks"), kProdBadIndexOrDatabase);
        return kProdBadIndexOrDatabase;
    }
    auto keyOf = [](const QString& letter, qint32 n) {
        QString k;
        if (letter == u"P") k = QStringLiteral("L????");
        else if (letter == u"S") ProdKeyBuild(0, n, 0, 0, 0, k);
        else if (letter == u"R") ProdKeyBuild(0, 0, n, 0, 0, k);
        else if (letter == u"C") ProdKeyBuild(0, 0, 0, n, 0, k);
        return k;
    };
    int row;
    while ((row = SP_NextRow()) == dbclient::REG_ROW) {
        const QString parentLevel = TrimBlanks(SP_Data(1)), childLevel = TrimBlanks(SP_Data(3));
        if (parentLevel == u"E" || childLevel == u"E") continue;
        if (ProductLink.size() >= kMaxEntries) {
            SQL_FlushResults(giDBConn);
            ProductLink.clear();
            report(QStringLiteral("ProdGetAllLinks"), kGridFailed);
            return kGridFailed;
        }
        if (ProductLink.size() % 10 == 0) QCoreApplication::processEvents();
        ProductLink.append({keyOf(parentLevel, ValInt32(SP_Data(2))), keyOf(childLevel, ValInt32(SP_Data(4))),
                            TrimBlanks(SP_Data(5)), SP_Data(6), SP_Data(7)});
    }
    // The loop ends on a failure as well as on the last row. A partial list is thrown away, and
    // gLinksKnown stays false.
    if (row == dbclient::FAIL) {
        ProductLink.clear();
        SQL_FlushResults(giDBConn);
        report(QStringLiteral("ProdGetAllLinks"), kProdBadIndexOrDatabase);
        return kProdBadIndexOrDatabase;
    }
    SQL_FlushResults(giDBConn);
    gLinkKey.loaded = true;
    gLinksKnown = true;
    return kGridOk;
}

qint16 ProdGetLink(qint16 index, ProdLinkEntry& entry) {
    if (index < 0 || index >= ProductLink.size()) {
        report(QStringLiteral("ProdGetLink"), kProdBadIndexOrDatabase);
        return kProdBadIndexOrDatabase;
    }
    entry = ProductLink[index];
    return kGridOk;
}

// Fills found with indexes into ProductLink for the links whose parent side fits the key. Type "A"
// takes links of every type.
qint16 ProdFindLinks(const QString& key, const QString& linkType, const QString& date, QVector<qint32>& found,
                     qint16& count) {
    Traced traced("ProdFindLinks");
    found.clear();
    count = 0;
    QString text = key;
    if (linkType == u"M") {
        // A mandatory link leads from the parent to the child that must exist, so the search
        // starts from the parent of the given row. A row without a parent has no such links, which
        // is a normal empty answer; a key that is not in the worksheet is reported.
        const ParentRow parent = worksheetParent(key, &text);
        if (parent != ParentRow::Found) {
            if (parent == ParentRow::NotInWorksheet) report(QStringLiteral("ProdFindLinks"), kGridNoSuchRow);
            gFoundList.clear();
            gFoundLower = gFoundUpper = 0;
            return kGridOk;
        }
    }
    // A text that IsDate refuses switches the period check off, and links of any period are taken.
    const std::optional<QDateTime> on = IsDate(date) ? ParseDateText(date) : std::nullopt;
    for (int i = 0; i < ProductLink.size(); ++i) {
        const ProdLinkEntry& l = ProductLink[i];
        if (on) {
            const auto eff = ParseDateText(l.EffDate.toString()), exp = ParseDateText(l.ExpDate.toString());
            // Both end dates count as inside the period. A link whose dates cannot be read is left
            // out when a date is asked for.
            if (!eff || !exp || *on < *eff || *on > *exp) continue;
        }
        if (linkType != u"A" && l.LinkType != linkType) continue;
        if (ProdKeyMatches(text, l.ParentKey)) found.append(i);
    }
    count = qint16(found.size());
    gFoundList = found;
    gFoundLower = 0;
    gFoundUpper = count > 0 ? count - 1 : 0;
    return kGridOk;
}

namespace {

// Whether a link of the type from fromKey reaches toKey. While the links could not be read the
// answer is yes, with the failure, so that nothing is deleted or undeleted on a guess.
qint16 linkReaches(const QString& fromKey, const QString& type, const QString& toKey, bool& reaches) {
    if (!gLinksKnown) {
        reaches = true;
        return kProdBadIndexOrDatabase;
    }
    reaches = false;
    QVector<qint32> found;
    qint16 count = 0;
    ProdFindLinks(fromKey, type, QString(), found, count);
    // The search has fitted only the parent side, so the child side is still to be compared. For a
    // mandatory link this is the asked row itself: one under the same parent that fits no child
    // pattern is not mandatory.
    for (qint32 i : found)
        if (ProdKeyMatches(toKey, ProductLink[i].ChildKey)) reaches = true;
    return kGridOk;
}

}  // namespace

qint16 ProdIsMandatory(const QString& rowKey, bool& mandatory) {
    Traced traced("ProdIsMandatory");
    return linkReaches(rowKey, QStringLiteral("M"), rowKey, mandatory);
}

// The order of the keys counts, as only links with key1 on the parent side are followed. The
// answer is in exclusive; the returned variant holds the result code.
QVariant ProdKeysAreMutuallyExclusive(const QString& key1, const QString& key2, bool& exclusive) {
    Traced traced("ProdKeysAreMutuallyExclusive");
    return linkReaches(key1, QStringLiteral("E"), key2, exclusive);
}

namespace {

QString infoKey(const QString& refGroup, const QString& product, const QString& date) {
    // The separator keeps neighbouring parts apart: without it "AB" and "C" would give the same
    // key as "A" and "BC". The global product code stands beside the argument because ProdGetInfo
    // uses both in its reads.
    const QChar gap(u'\x1f');
    return QStringList{gstrMainServer, gstrMainDatabase, gstrLoginID, refGroup, product, gstrProductCd, date,
                       gstrRefNo, gstrWipIterNo}
        .join(gap);
}

}  // namespace

qint16 ProdGetInfoKept(const QString& refGroup, const QString& product, const QString& date) {
    if (!gInfoReadFor.isEmpty() && gInfoReadFor == infoKey(refGroup, product, date)) return kGridOk;
    return ProdGetInfo(refGroup, product, date);
}

// Reads the header values, the user's permission, the blank liability flag and the authority
// limit, in that order. A failure in the first two ends the call with an error and leaves
// gInfoReadFor empty, so the next ProdGetInfoKept reads again. The globals set up to that point
// keep their new values.
qint16 ProdGetInfo(const QString& refGroup, const QString& product, const QString& date) {
    Traced traced("ProdGetInfo");
    gInfoReadFor.clear();
    // A product the user has no row for gives no authority, never the previous product's.
    gcurAuthorityLimit = Currency();
    SP_Begin(QStringLiteral("cl_chn_get_product_info"));
    SP_AddParam(product);
    SP_AddParam(refGroup);
    SP_AddParam(date);
    if (SP_Exec() != dbclient::SUCCEED) return kProdBadIndexOrDatabase;
    int results;
    while ((results = SP_Results()) == dbclient::SUCCEED) {
        // If several rows come back, the last one decides.
        while (SP_NextRow() == dbclient::REG_ROW) {
            gstrLocDetailFormCd = TrimBlanks(SP_Data(1));
            gProdInfoKept.Text2 = SP_Data(2);
            gProdInfoKept.Text3 = SP_Data(3);
            gProdInfoKept.Flag1 = SP_Data(4).left(1);
            gProdInfoKept.Flag2 = SP_Data(5).left(1);
            gProdInfoKept.Amount = ValCurrency(SP_Data(6));
            gProdInfoKept.Text4 = SP_Data(7);
            giTermDaysOff = qint16(ValInt32(SP_Data(8)));
            gstrDeductType = upperTrim(SP_Data(9));
            gstrDeductKind = TrimBlanks(SP_Data(11));
            // The type letter has to be set before this line, as it decides how the default is
            // converted.
            gvDefaultDeduct = typedDeduct(gstrDeductType, SP_Data(10), gvDefaultDeduct);
            gstrProdRangeTypeCd = TrimBlanks(SP_Data(12));
            gstrProdRangeSubCd = TrimBlanks(SP_Data(13));
        }
    }
    if (results == dbclient::FAIL) return kProdBadIndexOrDatabase;

    gstrUserPermission.clear();
    SP_Begin(QStringLiteral("cl_cr_user_permission_prs"));
    SP_AddParam(gstrLoginID);
    SP_AddParam(product);
    SP_AddParam(refGroup);
    if (SP_Exec() != dbclient::SUCCEED) return kProdBadIndexOrDatabase;
    while ((results = SP_Results()) == dbclient::SUCCEED)
        while (SP_NextRow() == dbclient::REG_ROW) gstrUserPermission = RTrimBlanks(SP_Data(1));
    if (results == dbclient::FAIL) return kProdBadIndexOrDatabase;

    QString shortDate = date;
    if (const auto d = ParseDateText(date)) shortDate = DateToText(d->date());
    QVector<QStringList> rows;
    // This read and the next do not fail the call: without a row the flag stays false and the
    // limit stays the zero set at the start.
    gbBlankLiability = false;
    if (ReadCommandRows("exec cl_cr_tprd_blank_liab_prs " + QuotedText(refGroup) + ", " + QuotedText(gstrProductCd) +
                            ", " + QuotedText(shortDate),
                        &rows) &&
        !rows.isEmpty())
        gbBlankLiability = rows.first().value(0) == u"Y";
    rows.clear();
    if (ReadCommandRows("exec koru_cr_get_autho_limit " + QuotedText(refGroup) + ", " + QuotedText(gstrLoginID) + ", " +
                            QuotedText(gstrProductCd),
                        &rows) &&
        !rows.isEmpty())
        gcurAuthorityLimit = ValCurrency(TrimBlanks(rows.first().value(0)));
    // Set only here, after the reads, so that an incomplete set of globals is not taken for a kept
    // answer.
    gInfoReadFor = infoKey(refGroup, product, date);
    return kGridOk;
}

QString ProdGetLabel(qint16 labelNo) {
    Traced traced("ProdGetLabel");
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_cr_get_prod_label " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrProductCd) +
                        ", " + QString::number(labelNo) + ", " + QString::number(ValInt32(gstrLanguageID)),
                    &rows);
    // No row gives an empty caption; of several rows the last one counts.
    return rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
}

}  // namespace koru
