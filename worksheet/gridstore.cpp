#include "worksheet/gridstore.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/griddump.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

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

GridRow emptySlot() {
    GridRow r;
    r.Phys = 0;
    return r;
}

QString zeroFilled(qint32 value, int width) {
    return value < 0 ? "-" + QString::number(-qint64(value)).rightJustified(width, '0')
                     : QString::number(value).rightJustified(width, '0');
}

qint16 raiseIfFailed(qint16 result) {
    if (result != 0) RaiseGridError(result);
    return result;
}

qint16 callHook(const std::function<qint16()>& hook) { return hook ? hook() : kGridOk; }

// Below a location its rows share the location number, below a section the section code, below
// a risk the risk code; a scan of a subtree's lines ends at the first row that does not.
bool inSubtree(const QString& parentLevel, const GridRow& parent, const GridRow& row) {
    if (parentLevel == "L") return row.LocNo == parent.LocNo;
    if (parentLevel == "S") return row.SectCd == parent.SectCd;
    if (parentLevel == "R") return row.RiskCd == parent.RiskCd;
    return false;
}

qint16 findRowChecked(const QString& key, qint16& n, bool refuseDeleted, bool keepExisting) {
    qint32 locNo = 0, sectCd = 0, riskCd = 0, covCd = 0;
    GridParseKey(key, locNo, sectCd, riskCd, covCd);
    if (!gcolGridKeys.Contains(key)) return kGridNoSuchRow;
    const qint32 index = gcolGridKeys.Item(key).toInt();
    // A key left over from rows that are gone finds nothing.
    if (index < 0 || index >= giGridRowsInUse) return kGridNoSuchRow;
    const GridRow& row = gaGridRows[size_t(index)];
    if (row.LocNo != locNo || row.SectCd != sectCd || row.RiskCd != riskCd || row.CovCd != covCd)
        return kGridNoSuchRow;
    if (refuseDeleted && row.Deleted && !(keepExisting && row.CoverageExists)) return kGridNoSuchRow;
    n = qint16(index);
    return kGridOk;
}

}  // namespace

GridDisplayHooks& GridHooks() {
    static GridDisplayHooks hooks = GridStandardHooks();
    return hooks;
}

void DropGridKeys() { gcolGridKeys = KeyCollection(); }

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
        GridRow& policy = gaGridRows[0];
        policy.Level = QStringLiteral("P");
        policy.Name = "(" + TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Policy"), -1) + ")";
        if (GridHooks().preparePolicyLine) GridHooks().preparePolicyLine();
        giGridRowsInUse = 1;
        giGridCapacity = kInitialSlots;
        giGridActiveRow = 1;
        if (GridHooks().setup) GridHooks().setup();
        if (GridHooks().refreshRow) raiseIfFailed(GridHooks().refreshRow(0));
        return kGridOk;
    });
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
    row.PerOccLimit = row.AggLimit = row.OtherLimit = row.Rate = row.UserRate = Currency();
    row.Premium = row.UserPremium = row.EndorsePremium = row.AddlPremium = Currency();
    row.Deductible = QVariant::fromValue(Currency());
    row.Deleted = row.Changed = row.RiskChanged = row.DetailDone = false;
    row.SpareFlag = 0;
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
    if (!ErrorHandlingEnabled()) {
        result = body();
    } else {
        try {
            result = body();
        } catch (const std::exception&) {
            forms::MsgBox(GetMessageText(1414), forms::vbCritical, GetMessageText(1422));
            GridDump("GridGetRow: Row = " + QString::number(n));
            result = kGridFailed;
        }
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
        raiseIfFailed(GridMarkRowDirty(n));
        if (recomputeTotals) raiseIfFailed(callHook(GridHooks().updateTotals));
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
        const QString& level = row.Level;
        if (level != "L" && level != "S" && level != "R" && level != "C") return kGridOk;
        QString k = "L" + zeroFilled(row.LocNo, 4);
        if (level != "L") k += "S" + zeroFilled(row.SectCd, 2);
        if (level == "R" || level == "C") k += "R" + zeroFilled(row.RiskCd, 5);
        if (level == "C") k += "C" + zeroFilled(row.CovCd, 5);
        key = k;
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
        const auto part = [&key](QChar letter, int width) -> qint32 {
            const qsizetype at = key.indexOf(letter);
            if (at < 0) return 0;
            bool ok = false;
            const qint32 value = key.mid(at + 1, width).trimmed().toInt(&ok);
            return ok ? value : 0;
        };
        locNo = part('L', 4);
        sectCd = part('S', 2);
        riskCd = part('R', 5);
        covCd = part('C', 5);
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
        if (level == "L") {
            for (qint16 l = 1; l < giGridRowsInUse; ++l)
                if (gaGridRows[size_t(gaGridLines[size_t(l)].Row)].Level == "L") lines.push_back(l);
            lastLine = qint16(giGridRowsInUse - 1);
            return kGridOk;
        }
        QString parentKey = "L" + zeroFilled(locNo, 4);
        QString parentLevel = QStringLiteral("L");
        if (level == "R" || level == "C") {
            parentKey += "S" + zeroFilled(sectCd, 2);
            parentLevel = QStringLiteral("S");
        }
        if (level == "C") {
            parentKey += "R" + zeroFilled(riskCd, 5);
            parentLevel = QStringLiteral("R");
        }
        if (level != "S" && level != "R" && level != "C") RaiseGridError(kGridBadLevel);
        qint16 parent = 0;
        if (GridFindRowDisplayable(parentKey, parent) != kGridOk) RaiseGridError(kGridNoSuchRow);
        const GridRow& parentRow = gaGridRows[size_t(parent)];
        lastLine = parentRow.Phys;
        for (qint32 l = parentRow.Phys + 1; l < giGridRowsInUse; ++l) {
            const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(l)].Row)];
            if (!row.Deleted && !inSubtree(parentLevel, parentRow, row)) break;
            lastLine = qint16(l);
            if (row.Level == level) lines.push_back(qint16(l));
        }
        return kGridOk;
    });
}

qint32 GridIndexInsert(qint16 n, const QString& level, qint16& line, qint16 sortOrder) {
    return RunGridRoutine(QStringLiteral("GridIndexInsert"), true, qint32(kGridFailed), [&]() -> qint32 {
        checkRowIndex(n);
        qint16 at = n;
        if (level != "L") {
            const GridRow& row = gaGridRows[size_t(n)];
            QVector<qint16> siblings;
            qint16 last = 0;
            if (GridFindLevel(level, row.LocNo, row.SectCd, row.RiskCd, siblings, last) != kGridOk)
                RaiseGridError(kGridFailed);
            at = qint16(last + 1);
            for (qint16 s : siblings) {
                if (gaGridLines[size_t(s)].SortOrder > sortOrder) {
                    at = s;
                    break;
                }
            }
        }
        checkLineIndex(at);
        const qint32 last = giGridRowsInUse - 1;
        const auto place = [](qint32 l, const GridLine& entry) {
            gaGridLines[size_t(l)] = entry;
            gaGridRows[size_t(entry.Row)].Phys = qint16(l);
        };
        for (qint32 l = last; l > at; --l) place(l, gaGridLines[size_t(l - 1)]);
        const auto& cells = GridHooks().setRowCells;
        for (qint32 l = last; cells && l > at; --l) {
            if (cells(qint16(l)) == kGridOk) continue;
            // The display refused a moved line: put every line back where it was, so that the
            // caller can drop the new row without leaving the index shifted.
            for (qint32 back = at; back < last; ++back) place(back, gaGridLines[size_t(back + 1)]);
            gaGridLines[size_t(last)] = GridLine{};
            for (qint32 redraw = l; redraw < last; ++redraw) cells(qint16(redraw));
            RaiseGridError(kGridFailed);
        }
        GridLine& entry = gaGridLines[size_t(at)];
        entry.Row = n;
        entry.SortOrder = sortOrder;
        entry.Deleted = entry.RolledUp = entry.DestroyPending = false;
        gaGridRows[size_t(n)].Phys = at;
        line = at;
        return 0;
    });
}

qint16 GridGetMaxNumber(const QString& level, qint32& highest) {
    return RunGridRoutine(QStringLiteral("GridGetMaxNumber"), true, kGridFailed, [&]() -> qint16 {
        highest = 0;
        if (level == "P" || level == "E") return kGridOk;
        if (level != "L" && level != "S" && level != "R" && level != "C") return kGridBadLevel;
        for (const GridRow& row : gaGridRows) {
            if (row.Level != level || (row.Deleted && !row.CoverageExists)) continue;
            const qint32 number = level == "L" ? row.LocNo : level == "S" ? row.SectNo : level == "R" ? row.RiskNo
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
    for (qint32 l = row.Phys + 1; l < giGridRowsInUse; ++l) {
        const qint16 index = gaGridLines[size_t(l)].Row;
        const GridRow& scanned = gaGridRows[size_t(index)];
        if (!inSubtree(row.Level, row, scanned)) break;
        if (scanned.Parent == row.Row) children.push_back(index);
    }
    return children;
}

}  // namespace

qint16 GridGetChildren(const GridRow& row, qint16& count, QVector<qint16>& children) {
    TraceRoutine("GRIDAPI:GridGetChildren", 0);
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridGetChildren"), false, kGridFailed, [&]() -> qint16 {
        count = 0;
        children.clear();
        if (row.Level == "C") return kGridOk;
        if (row.Level != "L" && row.Level != "S" && row.Level != "R") RaiseGridError(kGridFailed);
        checkLineIndex(row.Phys);
        children = childrenOf(row);
        count = qint16(children.size());
        return kGridOk;
    });
}

qint16 GridCountChildren(const GridRow& row, qint16& count) {
    count = 0;
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridCountChildren"), false, kGridOk, [&]() -> qint16 {
        if (row.Level != "L" && row.Level != "S" && row.Level != "R") RaiseGridError(kGridFailed);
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
        if (linesDropped != rowsDropped) RaiseGridError(kGridFailed);
        if (rowsDropped == 0) {
            // Nothing to remove; the keys are still rebuilt and the display refreshed below.
        }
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

        std::vector<qint16> rowMap(slots, 0), lineMap(slots, 0);
        std::vector<GridRow> rows;
        std::vector<GridLine> lines;
        rows.reserve(slots);
        lines.reserve(slots);
        for (size_t i = 0; i < slots; ++i) {
            if (gaGridLines[i].DestroyPending) continue;
            lineMap[i] = qint16(lines.size());
            lines.push_back(gaGridLines[i]);
        }
        for (size_t i = 0; i < slots; ++i) {
            if (gaGridRows[i].DestroyPending) continue;
            rowMap[i] = qint16(rows.size());
            rows.push_back(gaGridRows[i]);
        }
        const qint16 inUse = qint16(giGridRowsInUse - rowsDroppedInUse);
        // Keep one free slot beyond the rows in use.
        while (qint32(rows.size()) <= inUse) {
            rows.push_back(emptySlot());
            lines.push_back(GridLine{});
        }
        KeyCollection keys;
        for (size_t i = 0; i < rows.size(); ++i) {
            GridRow& row = rows[i];
            if (row.Row >= 0 && size_t(row.Row) < slots) row.Row = rowMap[size_t(row.Row)];
            if (row.Parent >= 0 && size_t(row.Parent) < slots) row.Parent = rowMap[size_t(row.Parent)];
            if (row.Phys >= 0 && size_t(row.Phys) < slots) row.Phys = lineMap[size_t(row.Phys)];
            GridLine& line = lines[i];
            if (line.Row >= 0 && size_t(line.Row) < slots) line.Row = rowMap[size_t(line.Row)];
            QString key;
            if (row.Level == "L" || row.Level == "S" || row.Level == "R" || row.Level == "C") {
                GridMakeKey(row, key);
                if (!keys.Contains(key)) keys.Add(qint16(i), key);
            }
        }
        gaGridRows = std::move(rows);
        gaGridLines = std::move(lines);
        gcolGridKeys = std::move(keys);
        giGridCapacity = qint16(gaGridRows.size());
        giGridRowsInUse = inUse;

        if (gobjGridSpread) gobjGridSpread->setMaxRows(giGridRowsInUse);
        raiseIfFailed(callHook(GridHooks().refresh));
        raiseIfFailed(callHook(GridHooks().updateTotals));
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
        const QString& level = row.Level;
        if (level != "L" && level != "S" && level != "R" && level != "C") RaiseGridError(kGridBadLevel);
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
        gaGridRows[size_t(n)] = row;
        ++giGridRowsInUse;
        QString key;
        GridMakeKey(row, key);
        const bool keyed = !gcolGridKeys.Contains(key);
        if (keyed) gcolGridKeys.Add(n, key);
        qint16 line = 0;
        if (GridIndexInsert(n, level, line, sortOrder) != 0) {
            // No place in the display (its parent is not there): the row is not kept.
            if (keyed) gcolGridKeys.Remove(key);
            gaGridRows[size_t(n)] = emptySlot();
            --giGridRowsInUse;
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
