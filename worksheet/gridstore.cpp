#include "worksheet/gridstore.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/griddump.h"
#include "worksheet/gridedit.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace koru {

namespace {

constexpr qint16 kInitialSlots = 10;
constexpr qint16 kGrowSlots = 10;

void checkRowIndex(qint32 n) {
    if (n < 0 || n >= qint32(gaGridRows.size())) RaiseGridError(9);
}

void checkLineIndex(qint32 line) {
    if (line < 0 || line >= qint32(gaGridLines.size())) RaiseGridError(9);
}

const GridRow& emptySlot() {
    static const GridRow slot = [] {
        GridRow r;
        r.Phys = 0;
        return r;
    }();
    return slot;
}

bool isKeyedLevel(char level) { return level == 'L' || level == 'S' || level == 'R' || level == 'C'; }

// The stored row's level text: one shared literal per level, so that no row holds a text of its own.
QString levelText(char level) {
    switch (level) {
        case 'L': return QStringLiteral("L");
        case 'S': return QStringLiteral("S");
        case 'R': return QStringLiteral("R");
        default: return QStringLiteral("C");
    }
}

// The Enter and Exit lines of a traced routine whose body cannot fail, written where the store
// runs that body itself rather than through the routine and its error switch.
void traceCall(const QString& routine) {
    // With no trace file the pair writes nothing and leaves the depth as it was.
    if (gstrSqlTraceFile.isEmpty()) return;
    TraceRoutine(routine, 0);
    TraceRoutine(routine, 1);
}

// The lines a display find writes: the find, and the parse of its key inside.
void traceDisplayableFind() {
    if (gstrSqlTraceFile.isEmpty()) return;
    const QString find = QStringLiteral("GRIDAPI:GridFindRowDisplayable");
    TraceRoutine(find, 0);
    traceCall(QStringLiteral("GridParseKey"));
    TraceRoutine(find, 1);
}

struct KeyParts {
    qint32 locNo = 0, sectCd = 0, riskCd = 0, covCd = 0;
};

// The number after the part's letter, as many characters as its width: 0 when the letter is not
// there or no number follows.
qint32 keyPart(QStringView key, char16_t letter, int width) {
    const qsizetype at = key.indexOf(QChar(letter));
    if (at < 0) return 0;
    const QStringView text = key.mid(at + 1, width);
    qint32 value = 0;
    bool digits = !text.isEmpty();
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            digits = false;
            break;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    if (digits) return value;
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

KeyParts parseKey(QStringView key) {
    return {keyPart(key, u'L', 4), keyPart(key, u'S', 2), keyPart(key, u'R', 5), keyPart(key, u'C', 5)};
}

qint16 resultOrRaise(qint16 result) {
    if (result != 0) RaiseGridError(result);
    return result;
}

qint16 callHook(const std::function<qint16()>& hook) { return hook ? hook() : kGridOk; }

// Below a location its rows share the location number, below a section the section code, below
// a risk the risk code; a scan of a subtree's lines ends at the first row that does not.
bool inSubtree(char parentLevel, const GridRow& parent, const GridRow& row) {
    switch (parentLevel) {
        case 'L': return row.LocNo == parent.LocNo;
        case 'S': return row.SectCd == parent.SectCd;
        case 'R': return row.RiskCd == parent.RiskCd;
        default: return false;
    }
}

// What the last insert under a parent row learnt: every line from the parent's down to `line`
// (where that row went, of `level`, sorted `sortOrder`) is under the parent, and none of those
// of the level sorts after it. True while no line has moved since (the same epoch), so that the
// next sibling's scan starts after that line: rows loaded in order are placed without
// rescanning their elder siblings.
struct InsertHint {
    quint64 epoch = 0;
    qint16 parentLine = -1;
    qint16 line = -1;
    qint16 sortOrder = 0;
    char level = 0;
};

// What the store keeps beside its arrays to spare itself look-ups; each use checks that it holds.
struct StoreMemo {
    quint64 epoch = 1;
    std::vector<InsertHint> hints;  // by parent row
};

StoreMemo& storeMemo() {
    static StoreMemo memo;
    return memo;
}

// Lines moved, rows renumbered or the store started again: nothing learnt holds any more.
void forgetInsertHints() { ++storeMemo().epoch; }

// The row a key names, when the row still has the key's parts; no trace lines of its own.
qint16 lookUpKey(const GridKey& key, const KeyParts& parts, qint16& n, bool refuseDeleted, bool keepExisting) {
    const qint32 index = gcolGridKeys.rowOf(key);
    // A key left over from rows that are gone finds nothing.
    if (index < 0 || index >= giGridRowsInUse) return kGridNoSuchRow;
    const GridRow& row = gaGridRows[size_t(index)];
    if (row.LocNo != parts.locNo || row.SectCd != parts.sectCd || row.RiskCd != parts.riskCd ||
        row.CovCd != parts.covCd)
        return kGridNoSuchRow;
    if (refuseDeleted && row.Deleted && !(keepExisting && row.CoverageExists)) return kGridNoSuchRow;
    n = qint16(index);
    return kGridOk;
}

qint16 findRowChecked(const QString& key, qint16& n, bool refuseDeleted, bool keepExisting) {
    traceCall(QStringLiteral("GridParseKey"));
    const std::optional<GridKey> keyed = GridKey::fromText(key);
    return keyed ? lookUpKey(*keyed, parseKey(key), n, refuseDeleted, keepExisting) : kGridNoSuchRow;
}

// The displayed parent under which a row of the level goes, found by the key of the row's parts
// above the level: 0, kGridBadLevel or kGridNoSuchRow. No trace lines of its own.
qint16 findParent(char level, qint32 locNo, qint32 sectCd, qint32 riskCd, qint16& parent, char& parentLevel) {
    parentLevel = level == 'S' ? 'L' : level == 'R' ? 'S' : level == 'C' ? 'R' : 0;
    if (parentLevel == 0) return kGridBadLevel;
    const GridKey key(parentLevel, locNo, sectCd, riskCd, 0);
    // The row must have the parts its key's text reads back to: a part too wide reads cut.
    const KeyParts parts = key.plain() ? KeyParts{key.locNo, key.sectCd, key.riskCd, key.covCd} : parseKey(key.text());
    return lookUpKey(key, parts, parent, true, true);
}

struct InsertPlace {
    qint16 line = 0;
    bool learnt = false;  // every line scanned was under the parent
};

// Where a new row of the level goes under the parent: before the first of its siblings that
// sorts after it, else after the parent's subtree. The subtree runs on over deleted rows, and
// ends at the last line placed: the next one is the new row's, empty until it is placed.
InsertPlace insertPlace(qint16 parent, char parentLevel, char level, qint16 sortOrder) {
    const qint32 placed = giGridRowsInUse - 1;
    StoreMemo& index = storeMemo();
    if (index.hints.size() <= size_t(parent)) index.hints.resize(std::max(gaGridRows.size(), size_t(parent) + 1));
    const InsertHint& hint = index.hints[size_t(parent)];
    const GridRow& p = gaGridRows[size_t(parent)];
    qint32 last = p.Phys;
    if (hint.epoch == index.epoch && hint.level == level && hint.parentLine == p.Phys && sortOrder >= hint.sortOrder &&
        hint.line > p.Phys && hint.line < placed) {
        const GridLine& learnt = gaGridLines[size_t(hint.line)];
        if (learnt.SortOrder == hint.sortOrder && inSubtree(parentLevel, p, gaGridRows[size_t(learnt.Row)]))
            last = hint.line;
    }
    InsertPlace place;
    place.learnt = true;
    for (qint32 l = last + 1; l < placed; ++l) {
        const GridLine& entry = gaGridLines[size_t(l)];
        const GridRow& row = gaGridRows[size_t(entry.Row)];
        const bool under = inSubtree(parentLevel, p, row);
        if (!under && !row.Deleted) break;
        if (entry.SortOrder > sortOrder && GridLevelLetter(row.Level) == level) {
            place.line = qint16(l);
            return place;
        }
        place.learnt = place.learnt && under;
        last = l;
    }
    place.line = qint16(last + 1);
    return place;
}

void learnInsert(qint16 parent, char parentLevel, char level, qint16 line, qint16 sortOrder) {
    StoreMemo& index = storeMemo();
    const GridRow& p = gaGridRows[size_t(parent)];
    const GridLine& entry = gaGridLines[size_t(line)];
    // The row placed must itself be under the parent for a later scan to pass over it.
    if (!inSubtree(parentLevel, p, gaGridRows[size_t(entry.Row)])) {
        index.hints[size_t(parent)] = InsertHint{};
        return;
    }
    index.hints[size_t(parent)] = InsertHint{index.epoch, p.Phys, line, sortOrder, level};
}

}  // namespace

GridDisplayHooks& GridHooks() {
    static GridDisplayHooks hooks = GridStandardHooks();
    return hooks;
}

void DropGridKeys() {
    gcolGridKeys.clear();
    forgetInsertHints();
}

qint16 GridAttach(forms::Grid* spread) {
    return RunGridRoutine(QStringLiteral("GridAttach"), true, kGridFailed, [&]() -> qint16 {
        if (!spread) return kGridNoSpread;
        gobjGridSpread = spread;
        return kGridOk;
    });
}

void GridClear() {
    RunGridRoutine(QStringLiteral("GridClear"), true, kGridFailed, [&]() -> qint16 {
        gaGridRows.assign(kInitialSlots, emptySlot());
        gaGridLines.assign(kInitialSlots, GridLine{});
        // The limits of the worksheet cleared are no one's: the next worksheet's rows start afresh.
        gGridLimitSnapshot = {};
        forgetInsertHints();
        GridRow& policy = gaGridRows[0];
        policy.Level = QStringLiteral("P");
        policy.Name = "(" + TranslateLabel(QStringLiteral("Policy")) + ")";
        if (GridHooks().preparePolicyLine) GridHooks().preparePolicyLine();
        giGridRowsInUse = 1;
        giGridCapacity = kInitialSlots;
        giGridActiveRow = 1;
        if (GridHooks().setup) GridHooks().setup();
        if (GridHooks().refreshRow) resultOrRaise(GridHooks().refreshRow(0));
        return kGridOk;
    });
}

GridStoreCopy GridCopyStore() {
    return GridStoreCopy{gaGridRows, gaGridLines, giGridCapacity, giGridRowsInUse, giGridActiveRow, gcolGridKeys};
}

void GridRestoreStore(const GridStoreCopy& copy) {
    gaGridRows = copy.rows;
    gaGridLines = copy.lines;
    giGridCapacity = copy.capacity;
    giGridRowsInUse = copy.rowsInUse;
    giGridActiveRow = copy.activeRow;
    gcolGridKeys = copy.keys;
    forgetInsertHints();
    if (gobjGridSpread) gobjGridSpread->setMaxRows(giGridRowsInUse);
}

void GridEmptyRow(GridRow& row) {
    row.Name.clear();
    row.ExtraText.clear();
    row.RateModifyAllowed.clear();
    row.UserPremiumAllowed.clear();
    row.Level = QStringLiteral("E");
    row.Row = 0;
    row.Parent = 0;
    row.Phys = -1;
    row.LocNo = row.SectCd = row.RiskCd = row.CovCd = 0;
    row.SectNo = row.RiskNo = row.CovNo = 0;
    row.PerOccLimit = row.AggLimit = row.OtherLimit = row.Rate = row.UserRate = row.BaseRate = Currency();
    row.Premium = row.UserPremium = row.EndorsePremium = row.AddlPremium = Currency();
    row.Deductible = QVariant::fromValue(Currency());
    row.Deleted = row.Changed = row.RiskChanged = row.DetailDone = false;
    row.SpareFlag = 0;
    row.MinPremFailCount = 0;
    row.CoverageExists = row.UndeletePending = row.DeductibleEntered = false;
    row.FormMode = 1;
}

qint16 GridGetRow(qint16& n, GridRow& row) {
    TraceRoutine("GridGetRow", 0);
    auto body = [&]() -> qint16 {
        if (n == -1) {
            if (!gobjGridSpread) RaiseGridError(91);
            const qint32 line = gobjGridSpread->ActiveRow() - 1;
            checkLineIndex(line);
            n = gaGridLines[size_t(line)].Row;
        }
        if (n >= giGridRowsInUse) return kGridBadRowIndex;
        checkRowIndex(n);
        row = gaGridRows[size_t(n)];
        return kGridOk;
    };
    qint16 result = kGridFailed;
    // The switch is asked only when an error comes, as for every grid routine.
    try {
        result = body();
    } catch (const std::exception&) {
        if (!ErrorHandlingEnabled()) throw;
        forms::MsgBox(GetMessageText(1414), forms::vbCritical, GetMessageText(1422));
        GridDump("GridGetRow: Row = " + QString::number(n));
        result = kGridFailed;
    }
    TraceRoutine("GridGetRow", 1);
    return result;
}

qint16 GridGetPhysicalRow(qint16 line, GridRow& row) {
    return RunGridRoutine(QStringLiteral("GridGetPhysicalRow"), true, kGridFailed, [&]() -> qint16 {
        checkLineIndex(line);
        qint16 n = gaGridLines[size_t(line)].Row;
        return GridGetRow(n, row);
    });
}

qint16 GridUpdateRow(qint16 n, const GridRow& row, bool recomputeTotals) {
    return RunGridRoutine(QStringLiteral("GridUpdateRow"), true, kGridFailed, [&]() -> qint16 {
        if (n >= giGridRowsInUse) return kGridBadRowIndex;
        checkRowIndex(n);
        GridRow& target = gaGridRows[size_t(n)];
        if (row.Level == "L") target.Name = row.Name;
        target.PerOccLimit = row.PerOccLimit;
        target.AggLimit = row.AggLimit;
        target.OtherLimit = row.OtherLimit;
        target.Rate = row.Rate;
        target.UserRate = row.UserRate;
        target.BaseRate = row.BaseRate;
        target.Deductible = row.Deductible;
        target.ExtraText = row.ExtraText;
        target.Premium = row.Premium;
        target.UserPremium = row.UserPremium;
        target.EndorsePremium = row.EndorsePremium;
        target.AddlPremium = row.AddlPremium;
        target.FormMode = row.FormMode;
        target.RateModifyAllowed = row.RateModifyAllowed;
        target.UserPremiumAllowed = row.UserPremiumAllowed;
        target.SpareFlag = row.SpareFlag;
        target.DeductibleEntered = row.DeductibleEntered;
        target.EndorsePremiumEntered = row.EndorsePremiumEntered;
        target.EndorsePremiumZeroed = row.EndorsePremiumZeroed;
        target.UserPremiumEntered = row.UserPremiumEntered;
        target.MinPremFailCount = row.MinPremFailCount;
        resultOrRaise(GridMarkRowDirty(n));
        if (recomputeTotals) resultOrRaise(callHook(GridHooks().updateTotals));
        return kGridOk;
    });
}

qint16 GridUpdateRowClean(qint16 n, const GridRow& row) {
    return RunGridRoutine(QStringLiteral("GridUpdateRowClean"), true, kGridFailed, [&]() -> qint16 {
        const qint16 result = GridUpdateRow(n, row, false);
        if (result == kGridOk) gaGridRows[size_t(n)].Changed = row.Changed;
        return result;
    });
}

qint16 GridSize(qint16& count) {
    TraceRoutine("GridSize", 0);
    count = giGridRowsInUse;
    TraceRoutine("GridSize", 1);
    return kGridOk;
}

qint16 GridMakeKey(const GridRow& row, QString& key) {
    return RunGridRoutine(QStringLiteral("GridMakeKey"), true, kGridFailed, [&]() -> qint16 {
        const char level = GridLevelLetter(row.Level);
        if (isKeyedLevel(level)) key = GridKey(level, row).text();
        return kGridOk;
    });
}

qint16 GridFindKey(qint16 n, QString& key) {
    return RunGridRoutine(QStringLiteral("GridFindKey"), true, kGridFailed, [&]() -> qint16 {
        if (n == 0 || n >= giGridRowsInUse) return kGridBadRowIndex;
        checkRowIndex(n);
        return GridMakeKey(gaGridRows[size_t(n)], key);
    });
}

qint32 GridParseKey(const QString& key, qint32& locNo, qint32& sectCd, qint32& riskCd, qint32& covCd) {
    return RunGridRoutine(QStringLiteral("GridParseKey"), true, qint32(kGridFailed), [&]() -> qint32 {
        const KeyParts parts = parseKey(key);
        locNo = parts.locNo;
        sectCd = parts.sectCd;
        riskCd = parts.riskCd;
        covCd = parts.covCd;
        return 0;
    });
}

qint16 GridFindRow(const QString& key, qint16& n) {
    return RunGridRoutine(QStringLiteral("GridFindRow"), true, kGridNoSuchRow,
                          [&]() -> qint16 { return findRowChecked(key, n, false, false); });
}

qint16 GridFindRowDisplayable(const QString& key, qint16& n) {
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridFindRowDisplayable"), true, kGridNoSuchRow,
                          [&]() -> qint16 { return findRowChecked(key, n, true, true); });
}

qint16 GridFindRowUndel(const QString& key, qint16& n) {
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridFindRowUndel"), true, kGridNoSuchRow,
                          [&]() -> qint16 { return findRowChecked(key, n, true, false); });
}

qint16 GridFindLocation(qint32 locNo, qint16& n) {
    return RunGridRoutine(QStringLiteral("GridFindLocation"), true, kGridFailed, [&]() -> qint16 {
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            if (gaGridRows[size_t(i)].LocNo == locNo) {
                n = i;
                return kGridOk;
            }
        }
        return kGridNoSuchRow;
    });
}

qint16 GridFindLevel(const QString& level, qint32 locNo, qint32 sectCd, qint32 riskCd, QVector<qint16>& lines,
                     qint16& lastLine) {
    return RunGridRoutine(QStringLiteral("GridFindLevel"), false, kGridFailed, [&]() -> qint16 {
        lines.clear();
        const char letter = GridLevelLetter(level);
        if (letter == 'L') {
            for (qint16 l = 1; l < giGridRowsInUse; ++l)
                if (GridLevelLetter(gaGridRows[size_t(gaGridLines[size_t(l)].Row)].Level) == 'L') lines.push_back(l);
            lastLine = qint16(giGridRowsInUse - 1);
            return kGridOk;
        }
        qint16 parent = 0;
        char parentLevel = 0;
        const qint16 found = findParent(letter, locNo, sectCd, riskCd, parent, parentLevel);
        if (found == kGridBadLevel) RaiseGridError(kGridBadLevel);
        traceDisplayableFind();
        if (found != kGridOk) RaiseGridError(kGridNoSuchRow);
        const GridRow& parentRow = gaGridRows[size_t(parent)];
        lastLine = parentRow.Phys;
        for (qint32 l = parentRow.Phys + 1; l < giGridRowsInUse; ++l) {
            const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(l)].Row)];
            if (!row.Deleted && !inSubtree(parentLevel, parentRow, row)) break;
            lastLine = qint16(l);
            if (GridLevelLetter(row.Level) == letter) lines.push_back(qint16(l));
        }
        return kGridOk;
    });
}

qint32 GridIndexInsert(qint16 n, const QString& level, qint16& line, qint16 sortOrder) {
    return RunGridRoutine(QStringLiteral("GridIndexInsert"), true, qint32(kGridFailed), [&]() -> qint32 {
        checkRowIndex(n);
        const char letter = GridLevelLetter(level);
        qint16 at = n;
        qint16 parent = -1;
        char parentLevel = 0;
        bool learnt = false;
        if (letter != 'L') {
            const GridRow& row = gaGridRows[size_t(n)];
            if (findParent(letter, row.LocNo, row.SectCd, row.RiskCd, parent, parentLevel) != kGridOk) {
                // The level's own find says why, as it always has; the insert fails after it.
                QVector<qint16> siblings;
                qint16 last = 0;
                GridFindLevel(level, row.LocNo, row.SectCd, row.RiskCd, siblings, last);
                RaiseGridError(kGridFailed);
            }
            traceDisplayableFind();
            const InsertPlace place = insertPlace(parent, parentLevel, letter, sortOrder);
            at = place.line;
            learnt = place.learnt;
        }
        checkLineIndex(at);
        const qint32 last = giGridRowsInUse - 1;
        const auto placeLine = [](qint32 l, const GridLine& entry) {
            gaGridLines[size_t(l)] = entry;
            gaGridRows[size_t(entry.Row)].Phys = qint16(l);
        };
        if (last > at) forgetInsertHints();
        for (qint32 l = last; l > at; --l) placeLine(l, gaGridLines[size_t(l - 1)]);
        const auto& cells = GridHooks().setRowCells;
        for (qint32 l = last; cells && l > at; --l) {
            if (cells(qint16(l)) == kGridOk) continue;
            // The display refused a moved line: put every line back where it was, so that the
            // caller can drop the new row without leaving the index shifted.
            for (qint32 back = at; back < last; ++back) placeLine(back, gaGridLines[size_t(back + 1)]);
            gaGridLines[size_t(last)] = GridLine{};
            for (qint32 redraw = l; redraw < last; ++redraw) cells(qint16(redraw));
            RaiseGridError(kGridFailed);
        }
        GridLine& entry = gaGridLines[size_t(at)];
        entry.Row = n;
        entry.SortOrder = sortOrder;
        entry.Deleted = entry.RolledUp = entry.DestroyPending = false;
        gaGridRows[size_t(n)].Phys = at;
        if (learnt) learnInsert(parent, parentLevel, letter, at, sortOrder);
        line = at;
        return 0;
    });
}

qint16 GridGetMaxNumber(const QString& level, qint32& highest) {
    return RunGridRoutine(QStringLiteral("GridGetMaxNumber"), true, kGridFailed, [&]() -> qint16 {
        highest = 0;
        const char letter = GridLevelLetter(level);
        if (letter == 'P' || letter == 'E') return kGridOk;
        if (!isKeyedLevel(letter)) return kGridBadLevel;
        for (const GridRow& row : gaGridRows) {
            if (GridLevelLetter(row.Level) != letter || (row.Deleted && !row.CoverageExists)) continue;
            const qint32 number = letter == 'L' ? row.LocNo : letter == 'S' ? row.SectNo : letter == 'R' ? row.RiskNo
                                                                                                         : row.CovNo;
            highest = std::max(highest, number);
        }
        return kGridOk;
    });
}

namespace {

// The direct children of a location, section or risk row in display order.
QVector<qint16> childrenOf(const GridRow& row) {
    QVector<qint16> children;
    const char level = GridLevelLetter(row.Level);
    for (qint32 l = row.Phys + 1; l < giGridRowsInUse; ++l) {
        const qint16 index = gaGridLines[size_t(l)].Row;
        const GridRow& scanned = gaGridRows[size_t(index)];
        if (!inSubtree(level, row, scanned)) break;
        if (scanned.Parent == row.Row) children.push_back(index);
    }
    return children;
}

bool hasChildLevel(char level) { return level == 'L' || level == 'S' || level == 'R'; }

}  // namespace

qint16 GridGetChildren(const GridRow& row, qint16& count, QVector<qint16>& children) {
    TraceRoutine("GRIDAPI:GridGetChildren", 0);
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridGetChildren"), false, kGridFailed, [&]() -> qint16 {
        count = 0;
        children.clear();
        const char level = GridLevelLetter(row.Level);
        if (level == 'C') return kGridOk;
        if (!hasChildLevel(level)) RaiseGridError(kGridFailed);
        checkLineIndex(row.Phys);
        children = childrenOf(row);
        count = qint16(children.size());
        return kGridOk;
    });
}

qint16 GridCountChildren(const GridRow& row, qint16& count) {
    count = 0;
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridCountChildren"), false, kGridOk, [&]() -> qint16 {
        if (!hasChildLevel(GridLevelLetter(row.Level))) RaiseGridError(kGridFailed);
        checkLineIndex(row.Phys);
        qint16 undeleted = 0;
        for (qint16 index : childrenOf(row))
            if (!gaGridRows[size_t(index)].Deleted) ++undeleted;
        count = undeleted;
        return kGridOk;
    });
}

qint16 GridCompact() {
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridCompact"), true, kGridFailed, [&]() -> qint16 {
        const size_t slots = gaGridRows.size();
        // Everything is checked before anything moves: a refused compaction leaves the store whole.
        qint32 rowsDropped = 0, rowsDroppedInUse = 0, linesDropped = 0;
        for (size_t i = 0; i < slots; ++i) {
            if (gaGridRows[i].DestroyPending) {
                ++rowsDropped;
                if (qint32(i) < giGridRowsInUse) ++rowsDroppedInUse;
            }
            if (gaGridLines[i].DestroyPending) ++linesDropped;
        }
        // With nothing to remove, the keys are still rebuilt and the display refreshed below.
        if (linesDropped != rowsDropped) RaiseGridError(kGridFailed);
        if (gaGridRows[0].DestroyPending) RaiseGridError(kGridFailed);
        for (size_t i = 0; i < slots; ++i) {
            const GridLine& line = gaGridLines[i];
            if (line.DestroyPending && (line.Row < 0 || size_t(line.Row) >= slots || !gaGridRows[line.Row].DestroyPending))
                RaiseGridError(kGridFailed);
            const GridRow& row = gaGridRows[i];
            if (qint32(i) < giGridRowsInUse && !row.DestroyPending && i > 0 &&
                (row.Parent < 0 || size_t(row.Parent) >= slots || gaGridRows[size_t(row.Parent)].DestroyPending))
                RaiseGridError(kGridFailed);
        }

        // The kept rows and lines move up in place, each once, in their order.
        std::vector<qint16> rowMap(slots, 0), lineMap(slots, 0);
        size_t rows = 0, lines = 0;
        for (size_t i = 0; i < slots; ++i) {
            if (gaGridLines[i].DestroyPending) continue;
            lineMap[i] = qint16(lines);
            if (lines != i) gaGridLines[lines] = gaGridLines[i];
            ++lines;
        }
        for (size_t i = 0; i < slots; ++i) {
            if (gaGridRows[i].DestroyPending) continue;
            rowMap[i] = qint16(rows);
            if (rows != i) gaGridRows[rows] = std::move(gaGridRows[i]);
            ++rows;
        }
        gaGridRows.resize(rows);
        gaGridLines.resize(lines);
        const qint16 inUse = qint16(giGridRowsInUse - rowsDroppedInUse);
        // Keep one free slot beyond the rows in use.
        while (qint32(gaGridRows.size()) <= inUse) {
            gaGridRows.push_back(emptySlot());
            gaGridLines.push_back(GridLine{});
        }
        // The keys are made again in the rows' new order, in the collection's own room.
        GridKeyCollection& keys = gcolGridKeys;
        keys.clear();
        keys.reserve(inUse);
        for (size_t i = 0; i < gaGridRows.size(); ++i) {
            GridRow& row = gaGridRows[i];
            if (row.Row >= 0 && size_t(row.Row) < slots) row.Row = rowMap[size_t(row.Row)];
            if (row.Parent >= 0 && size_t(row.Parent) < slots) row.Parent = rowMap[size_t(row.Parent)];
            if (row.Phys >= 0 && size_t(row.Phys) < slots) row.Phys = lineMap[size_t(row.Phys)];
            GridLine& line = gaGridLines[i];
            if (line.Row >= 0 && size_t(line.Row) < slots) line.Row = rowMap[size_t(line.Row)];
            const char level = GridLevelLetter(row.Level);
            if (!isKeyedLevel(level)) continue;
            keys.tryAdd(qint16(i), GridKey(level, row));
            traceCall(QStringLiteral("GridMakeKey"));
        }
        giGridCapacity = qint16(gaGridRows.size());
        giGridRowsInUse = inUse;
        forgetInsertHints();

        if (gobjGridSpread) gobjGridSpread->setMaxRows(giGridRowsInUse);
        resultOrRaise(callHook(GridHooks().refresh));
        resultOrRaise(callHook(GridHooks().updateTotals));
        return kGridOk;
    });
}

qint16 GridMarkRowDirty(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridMarkRowDirty"), true, kGridFailed, [&]() -> qint16 {
        checkRowIndex(n);
        gaGridRows[size_t(n)].Changed = true;
        if (gstrAppMode != "QS" && GridHooks().disableNextButton) GridHooks().disableNextButton();
        return kGridOk;
    });
}

qint16 GridMarkRiskChanged(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridMarkRiskChanged"), true, kGridOk, [&]() -> qint16 {
        checkRowIndex(n);
        gaGridRows[size_t(n)].RiskChanged = true;
        return GridMarkRowDirty(n);
    });
}

qint16 GridMarkRiskUnChanged(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridMarkRiskUnChanged"), true, kGridFailed, [&]() -> qint16 {
        checkRowIndex(n);
        gaGridRows[size_t(n)].RiskChanged = false;
        gaGridRows[size_t(n)].Changed = false;
        return kGridOk;
    });
}

void GridMarkAllRowsDirty() {
    for (qint32 l = 0; l < giGridRowsInUse; ++l) {
        GridRow& row = gaGridRows[size_t(gaGridLines[size_t(l)].Row)];
        if (!row.Deleted) row.Changed = true;
    }
}

qint16 GridStoreNewRow(GridRow& row, qint16 sortOrder, qint16& n) {
    return RunGridRoutine(QStringLiteral("GridStoreNewRow"), true, kGridFailed, [&]() -> qint16 {
        const char level = GridLevelLetter(row.Level);
        if (!isKeyedLevel(level)) RaiseGridError(kGridBadLevel);
        const auto refuse = [](const QString& what, qint32 value, qint32 most) {
            RaiseGridError(6, QStringLiteral("%1 %2 does not fit the worksheet key (0 to %3); the row was not added.")
                                  .arg(what)
                                  .arg(value)
                                  .arg(most));
        };
        if (row.LocNo < 0 || row.LocNo > kGridMaxLocNo) refuse(QStringLiteral("Location number"), row.LocNo, kGridMaxLocNo);
        if (row.SectCd < 0 || row.SectCd > kGridMaxSectCd) refuse(QStringLiteral("Section code"), row.SectCd, kGridMaxSectCd);
        if (row.RiskCd < 0 || row.RiskCd > kGridMaxRiskCd) refuse(QStringLiteral("Risk code"), row.RiskCd, kGridMaxRiskCd);
        if (row.CovCd < 0 || row.CovCd > kGridMaxCovCd) refuse(QStringLiteral("Coverage code"), row.CovCd, kGridMaxCovCd);
        if (row.Parent < 0 || row.Parent >= giGridRowsInUse) RaiseGridError(9);
        // One slot always stays free beyond the rows in use, and indexes are 16-bit.
        if (qint32(giGridRowsInUse) + 2 > kGridMaxSlots)
            RaiseGridError(6, QStringLiteral("The worksheet holds at most %1 rows; the row was not added.")
                                  .arg(kGridMaxSlots - 1));
        if (giGridCapacity - giGridRowsInUse <= 1) {
            const qint32 grown = std::min<qint32>(qint32(giGridCapacity) + kGrowSlots, kGridMaxSlots);
            gaGridRows.resize(size_t(grown), emptySlot());
            gaGridLines.resize(size_t(grown), GridLine{});
            giGridCapacity = qint16(grown);
        }
        n = giGridRowsInUse;
        row.Row = n;
        GridRow& stored = gaGridRows[size_t(n)];
        stored = row;
        stored.Level = levelText(level);
        ++giGridRowsInUse;
        traceCall(QStringLiteral("GridMakeKey"));
        const GridKey key(level, row);
        const bool keyed = gcolGridKeys.tryAdd(n, key);
        qint16 line = 0;
        if (GridIndexInsert(n, row.Level, line, sortOrder) != 0) {
            // No place in the display (its parent is not there): the row is not kept.
            if (keyed) gcolGridKeys.remove(key);
            gaGridRows[size_t(n)] = emptySlot();
            --giGridRowsInUse;
            forgetInsertHints();
            RaiseGridError(kGridFailed);
        }
        row.Phys = line;
        return kGridOk;
    });
}

void GridLoadFirstEntity() {
    QPointer<QWidget> screen = forms::createScreen(QStringLiteral("frmEntity"));
    if (!screen) return;
    screen->hide();
    QCoreApplication::processEvents();
    // The screen may have unloaded itself while its load finished.
    if (auto* entity = dynamic_cast<FirstEntityScreen*>(screen.data())) entity->GetFirstEntity();
}

}  // namespace koru
