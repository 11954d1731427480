/*
 * Adds rows to the rating worksheet: a new row is checked against its parent, numbered, given its
 * permissions, stored, drawn and, if asked, counted into the totals. GridAddRow is the way in, and
 * the plan command calls it for a location and, where the product has a single section, for that
 * too. Rows live in the global gaGridRows and name their parent by index, so a parent must be
 * stored before its children. Drawing, totals, number brokering and mandatory risks go through
 * hooks that may be unset. Expected refusals come back as result codes; other failures are raised
 * and reach RunGridRoutine.
 */
#include "worksheet/gridadd.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <limits>

namespace koru {

namespace {

constexpr qint16 kMsgElementNotDefined = 1710;

// Ends the routine at the first failed step. The code becomes the error number: a 2002 from
// GridMarkRowDirty shows 2002 in the box, and GridAddRow then answers 1000 if errors are trapped.
void raiseIfFailed(qint32 result) {
    if (result != 0) RaiseGridError(result);
}

bool isRowLevel(const QString& level) { return level == "L" || level == "S" || level == "R" || level == "C"; }

// The level a new row's parent must have.
QString parentLevelOf(const QString& level) {
    if (level == "L") return QStringLiteral("P");
    if (level == "S") return QStringLiteral("L");
    if (level == "R") return QStringLiteral("S");
    return QStringLiteral("R");
}

// The next object number of the level into number, unless the caller gave one. False when the
// out-of-sequence broker had none (it has shown its box).
bool takeNumber(const QString& level, qint32 highest, qint32& number) {
    if (number != 0) return true;
    const qint32 candidate = highest + 1;
    if (!gbUseOSPNumbers) {
        number = candidate;
        return true;
    }
    // The broker call takes 16 bits; 32768 would arrive as -32768, so the overflow error is raised
    // instead.
    if (candidate > std::numeric_limits<qint16>::max()) RaiseGridError(6);
    const qint16 brokered = GetNextOSPObjectNo(qint16(candidate), level);
    if (brokered == -1) return false;
    number = brokered;
    return true;
}

// Steps up to the store: the row's numbers, from its parent and the next free one. 0, 2005 or 2006.
qint32 numberRow(GridRow& row) {
    qint32 highest = 0;
    // The highest number is asked by level alone, not by parent: with 4 the highest section, a new
    // section numbered without the broker gets 5 whichever location it belongs to.
    raiseIfFailed(GridGetMaxNumber(row.Level, highest));
    if (!isRowLevel(row.Level)) return kGridBadLevel;
    if (row.Parent < 0 || size_t(row.Parent) >= gaGridRows.size()) RaiseGridError(9);
    const GridRow& parent = gaGridRows[size_t(row.Parent)];
    if (parent.Level != parentLevelOf(row.Level)) return kGridParentLevel;
    bool numbered = true;
    // gbUseOSPNumbers is global: cleared for a location outside mode ES, it is cleared as well for
    // the sections, risks and coverages added next.
    if (row.Level == "L") {
        // Out-of-sequence numbers belong to endorsements only.
        if (gstrAppMode != "ES") gbUseOSPNumbers = false;
        numbered = takeNumber(row.Level, highest, row.LocNo);
        row.SectNo = row.RiskNo = row.CovNo = 0;
    } else if (row.Level == "S") {
        row.LocNo = parent.LocNo;
        numbered = takeNumber(row.Level, highest, row.SectNo);
        row.RiskNo = row.CovNo = 0;
    } else if (row.Level == "R") {
        row.LocNo = parent.LocNo;
        row.SectNo = parent.SectNo;
        numbered = takeNumber(row.Level, highest, row.RiskNo);
        row.CovNo = 0;
    } else {
        row.LocNo = parent.LocNo;
        row.SectNo = parent.SectNo;
        row.RiskNo = parent.RiskNo;
        // A coverage without a limit of its own takes the one of its risk; a limit already set
        // stays.
        if (row.PerOccLimit.isZero()) row.PerOccLimit = parent.PerOccLimit;
        numbered = takeNumber(row.Level, highest, row.CovNo);
    }
    return numbered ? kGridOk : kGridBadLevel;
}

// The row's detail-screen mode and permissions from the product, and the sort number that
// places it among its siblings. 0, or 3001 after message 1710 for an element the product lacks.
qint32 applyProductElement(GridRow& row, qint16& sortOrder) {
    sortOrder = 0;
    row.UserPremiumAllowed = gstrUserPermission;
    if (row.Level == "L") {
        row.FormMode = 2;
        row.RateModifyAllowed = QStringLiteral(" ");
        return kGridOk;
    }
    ProdCacheEntry element;
    const qint16 found = ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, row.LocNo, row.SectCd, row.RiskCd,
                                     row.CovCd, element);
    if (found == kProdNotFound) {
        forms::MsgBox(GetMessageText(kMsgElementNotDefined), forms::vbOKOnly);
        return kProdNotFound;
    }
    raiseIfFailed(found);
    row.FormMode = element.FormMode;
    row.RateModifyAllowed = element.RateModifyAllowed;
    sortOrder = element.SortOrder;
    return kGridOk;
}

qint32 addRow(GridRow& row, bool recomputeTotals) {
    // Numbers come before the product lookup, which takes LocNo, and the store comes after both,
    // so a refusal by either leaves the worksheet without a new row, though the caller's row may
    // already hold its numbers.
    qint32 result = numberRow(row);
    if (result != kGridOk) return result;
    qint16 sortOrder = 0;
    result = applyProductElement(row, sortOrder);
    if (result != kGridOk) return result;
    qint16 n = 0;
    // The store reports its own failure, and leaves no row behind.
    if (GridStoreNewRow(row, sortOrder, n) != kGridOk) return kGridFailed;
    raiseIfFailed(GridMarkRowDirty(n));
    // Taken after the store, since adding to the vector may move the rows and leave an earlier
    // reference dangling.
    GridRow& stored = gaGridRows[size_t(n)];
    stored.DestroyPending = false;
    gaGridLines[size_t(stored.Phys)].Deleted = stored.Deleted;
    // The caller gets the stored row back, with the Row and Phys that addPlanLocation needs for
    // the section's parent and the redraw.
    row = stored;
    // The spread needs its lines before a cell of the new one is set. Without a spread or a hook
    // these steps are skipped and the row is still stored.
    if (gobjGridSpread) gobjGridSpread->setMaxRows(giGridRowsInUse);
    if (GridHooks().setRowCells) raiseIfFailed(GridHooks().setRowCells(row.Phys));
    if (recomputeTotals && GridHooks().updateTotals) raiseIfFailed(GridHooks().updateTotals());
    return kGridOk;
}

void showPolicyAdd() {
    if (QWidget* dialog = LoadScreen(QStringLiteral("frmPolicyAdd"))) forms::ShowModal(dialog);
}

// Copies row n into the caller's row in hand.
void makeCurrent(qint16 n) { raiseIfFailed(GridGetRow(n, gGridRow)); }

// The plan location of the Add Location command, with its section when the product has only one.
void addPlanLocation() {
    GridRow location;
    GridEmptyRow(location);
    location.Name = TrimBlanks(gClientRecord.AddressLine1);
    location.Level = QStringLiteral("L");
    raiseIfFailed(GridAddRow(location, true));

    QString key;
    ProdKeyBuild(location.LocNo, 0, 0, 0, 0, key);
    QVector<qint32> sections;
    qint16 count = 0;
    ProdFindProd(key, QStringLiteral("S"), sections, count);
    if (count != 1) {
        makeCurrent(location.Row);
        showPolicyAdd();  // the dialog adds and draws the sections the user picks
        return;
    }
    ProdCacheEntry entry;
    raiseIfFailed(ProdGetCacheEntry(qint16(sections.first()), entry));
    GridRow section;
    GridEmptyRow(section);
    section.Name = entry.Description;
    section.Level = QStringLiteral("S");
    section.SectCd = entry.Number;
    section.LocNo = location.LocNo;
    section.Parent = location.Row;
    // A refused section has told the user why; there is nothing to add risks to.
    if (GridAddRow(section, true) == kGridOk && AddMandatoryRisks(section) == 0) {
        makeCurrent(section.Row);
        showPolicyAdd();
    }
    // Runs also when the section was refused, so that the location already added is drawn.
    raiseIfFailed(GridRefresh(location.Phys));
}

QString numberLiteral(qint64 value) { return QString::number(value); }

}  // namespace

// The hooks start empty and each caller copes with that in its own way: GetNextOSPObjectNo reports
// an error, AddMandatoryRisks answers 0 and AddMandatorySections does nothing.
GridAddServices& GridAddServiceHooks() {
    static GridAddServices services;
    return services;
}

// A missing hook, a raised error, an unknown level or a number out of range all end at the box
// below and answer -1.
qint16 GetNextOSPObjectNo(qint16 candidate, const QString& level) {
    // Each level's work table and the column that numbers it.
    static const struct {
        const char* level;
        const char* table;
        const char* column;
    } kNumbered[] = {{"L", "TPOLLOC", "Location_no"},
                     {"S", "TPOLSECT", "Sect_Obj_no"},
                     {"R", "TPOLRISK", "Risk_Obj_no"},
                     {"C", "TCOVGOBJ", "Cov_Obj_no"}};
    QString source = gstrAppTitle;
    try {
        for (const auto& n : kNumbered) {
            if (level != QLatin1String(n.level)) continue;
            const auto& broker = GridAddServiceHooks().nextOSPObjectNumber;
            if (!broker) throw RuntimeError(429, QStringLiteral("The out-of-sequence broker is not available."));
            const qint32 next = broker(QString::fromLatin1(n.table), QString::fromLatin1(n.column));
            // The broker's answer is a 16-bit number before anything is made of it.
            if (next < std::numeric_limits<qint16>::min() || next > std::numeric_limits<qint16>::max()) break;
            // A location takes the broker's number less one, whatever the candidate: 8 gives 7.
            // The other levels take the larger of the two: candidate 5 stays 5 against 3 and
            // becomes 9 against 9.
            const qint32 number = level == "L" ? next - 1 : std::max<qint32>(candidate, next);
            if (number < 0 || number > std::numeric_limits<qint16>::max()) break;
            return qint16(number);
        }
    } catch (const RuntimeError& e) {
        if (!e.source().isEmpty()) source = e.source();
    } catch (const std::exception&) {
    }
    forms::MsgBox(QStringLiteral("Unable to get Next OSP Object Number"), forms::vbCritical | forms::vbOKOnly, source);
    return -1;
}

// 0 also stands for no routine set; addPlanLocation takes 0 as leave to open the dialog.
qint16 AddMandatoryRisks(GridRow& section) {
    if (const auto& routine = GridAddServiceHooks().addMandatoryRisks) return routine(section);
    return 0;
}

void AddMandatorySections(GridRow& location) {
    if (const auto& routine = GridAddServiceHooks().addMandatorySections) routine(location);
}

qint32 GridAddRow(GridRow& row, bool recomputeTotals) {
    TraceRoutine("GridAddRow", 0);
    qint32 result = kGridFailed;
    // The destructor writes to result through a reference, so GridAddRow keeps the guard in an
    // inner block and returns after it. A return from inside the block would copy the value too
    // early and lose a failure of the totals.
    struct DeferOff {
        qint32& result;
        // Errors are caught here because one that left a destructor would end the program.
        ~DeferOff() noexcept {
            try {
                GridDeferUpdate(false);
            } catch (const std::exception&) {
                // The totals have reported their own failure.
                if (result == kGridOk) result = kGridFailed;
            }
            TraceRoutine("GridAddRow", 1);
        }
    };
    {
        // On every way out, also an error that goes on to the caller.
        const DeferOff deferOff{result};
        result = RunGridRoutine(QStringLiteral("GridAddRow"), false, qint32(kGridFailed),
                                [&]() -> qint32 { return addRow(row, recomputeTotals); });
    }
    return result;
}

bool InsertLocDetails() {
    return RunGridRoutine(QStringLiteral("InsertLocDetails"), true, false, [&]() -> bool {
        const ClientRecord& c = gClientRecord;
        // The values go by position, so their order and number must stay as the procedure expects.
        // AddressLine1 goes twice, the second time without trailing blanks.
        const QStringList values{SqlText(gstrAppMode),
                                 numberLiteral(1),
                                 numberLiteral(1),
                                 SqlText(gstrRefNo),
                                 SqlText(gstrWipIterNo),
                                 SqlText(gstrPolicyNo),
                                 numberLiteral(glCertNo),
                                 SqlText(gstrRenewalCertNo),
                                 numberLiteral(glEndorNo),
                                 SqlText(c.StreetNo),
                                 SqlText(c.AddressLine1),
                                 SqlText(c.AddressLine2),
                                 SqlText(c.AddressLine3),
                                 SqlText(QStringLiteral(" ")),
                                 SqlText(QStringLiteral(" ")),
                                 SqlText(c.City),
                                 SqlText(c.District),
                                 SqlText(c.Province),
                                 SqlText(c.CountryName),
                                 SqlText(c.PostalCode),
                                 SqlText(RTrimBlanks(c.AddressLine1)),
                                 SqlText(gstrCountryCd),
                                 SqlText(gstrEnsureUserID),
                                 SqlText(gstrRefGroupCd),
                                 SqlText(gstrPolicyIssOffCd),
                                 SqlText(QStringLiteral("N")),
                                 SqlText(c.RegionCd)};
        // A location the server did not store must not get a worksheet row.
        return SendCommandAccepted("exec cl_cra_tlocatew_addr_pru " + values.join(QStringLiteral(", ")));
    });
}

void PopulateAHPlans() {
    RunGridRoutine(QStringLiteral("PopulateAHPlans"), true, 0, [&]() -> int {
        // The server has the first word: when it does not accept the location, the worksheet stays
        // as it is and the rating screen is not brought forward.
        if (!InsertLocDetails()) return 0;
        if (gbGridAddMode) {
            addPlanLocation();
        } else {
            raiseIfFailed(GridUpdateRow(gGridRow.Row, gGridRow, true));
            raiseIfFailed(GridRefresh(0));
        }
        if (QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"))) {
            rating->show();
            rating->raise();
            rating->activateWindow();
        }
        return 0;
    });
}

void GridCollectRisks(qint32 locNo, qint32 sectNo, QVariantList& items) {
    // Starts at 1, passing over row 0. Each risk adds four values to items, which is not cleared
    // first, so two risks append eight and a reader must step by four.
    for (qint16 i = 1; i < giGridRowsInUse; ++i) {
        const GridRow& row = gaGridRows[size_t(i)];
        if (row.Level != "R" || row.SectNo != sectNo || row.LocNo != locNo) continue;
        items << row.RiskCd << row.Name << row.SectNo << row.RiskNo;
    }
}

}  // namespace koru
