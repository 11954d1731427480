/*
 * Turns a double-click on the worksheet into a folded or unfolded subtree, an opened detail form,
 * or a cell opened for typing or picking. GridDblClickHandler maps the spread row to a display
 * line, drops the clicks that do nothing and passes the rest to GridDrillDown, which loads the
 * work copy gGridRow. The column routines read level, codes and permissions from that copy and use
 * `line` to place the cell, so the copy has to be loaded before they run. Cells opened here are
 * recorded as the pending cell, and the routines that open them also invalidate the rating
 * results.
 */
#include "worksheet/griddrill.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/rateprem.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddispatch.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"

#include <QApplication>
#include "worksheet/worksheet_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgCbuSectionEmpty = 12152;

bool either(const QString& code, const char* a, const char* b) { return code == QLatin1String(a) || code == QLatin1String(b); }

// An endorsement with change code 80 or 81 opens no amount cell.
bool amountChangeAllowed() { return !(either(gstrEndtTypeCd, "80", "81") && gstrAppMode == "ES"); }

// Does nothing when the spread has no current item, so a refusal can call it without checking
// first.
void leaveEditMode(forms::Grid* spread) {
    if (QTableWidgetItem* item = spread->currentItem()) spread->closePersistentEditor(item);
}

// Opens the cell of display line `line` for typing: current, pending, right-aligned.
qint16 openAmountCell(forms::Grid* spread, qint16 line, qint16 col) {
    const int row = line + 1;
    // SetActiveCell takes the column first, while the cell setters below take the row first;
    // swapping them compiles without a warning, since both are integers.
    spread->SetActiveCell(col, row);
    GridSetPendingCell(qint16(row), col);
    spread->setCellHAlign(row, col, forms::Grid::HAlignRight);
    spread->setCellType(row, col, forms::Grid::CellTypeEdit);
    // The rating results are dropped as soon as the cell opens, even if the user then types
    // nothing.
    InvalidateRatingResults();
    return kGridOk;
}

// Fixed-width code text: code(6, 2) gives "06" and code(123, 5) gives "00123". A number longer
// than the width is kept whole, not cut.
QString code(qint32 value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// One column of every answer row of the command begun, trimmed.
QStringList readColumn(const QString& procedure, qint16 column) {
    const QString failed = QStringLiteral("The answer of %1 could not be read.").arg(procedure);
    // A failed command has its results flushed before the error is raised, so that nothing of it
    // is left waiting on the shared connection.
    if (SP_Exec() != dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        RaiseGridError(kGridFailed, failed);
    }
    QStringList values;
    int results;
    // Reads every result set to its end and gathers the rows of all of them in one list. The loop
    // stops on anything but SUCCEED, so the end of the answers and a failure are told apart only
    // by the test after it; on failure the values read so far are discarded.
    while ((results = SP_Results()) == dbclient::SUCCEED)
        while (SP_NextRow() == dbclient::REG_ROW) values << SP_Data(column).trimmed();
    if (results == dbclient::FAIL) RaiseGridError(kGridFailed, failed);
    return values;
}

// A combo cell's items: each text followed by a Tab.
QString pickList(const QStringList& items) {
    QString list;
    for (const QString& item : items) list += item + u'\t';
    return list;
}

// Leaves the cell of display line `line` closed: no pending cell, static text.
void keepClosed(forms::Grid* spread, qint16 line, qint16 col) {
    // Row 0, column 0 means that no cell is pending, which also clears a cell left pending by an
    // earlier click.
    GridSetPendingCell(0, 0);
    spread->setCellType(line + 1, col, forms::Grid::CellTypeStaticText);
}

// Makes the cell of display line `line` current and pending; the caller gives it its type.
int makePending(forms::Grid* spread, qint16 line, qint16 col) {
    const int row = line + 1;
    spread->SetActiveCell(col, row);
    GridSetPendingCell(qint16(row), col);
    return row;
}

// A pick-list cell; `typing` also lets the user type a text of his own.
void openPickList(forms::Grid* spread, qint16 line, qint16 col, const QString& items, bool typing) {
    const int row = makePending(spread, line, col);
    // The cell becomes a combo box first, because the list and the typing flag set next are
    // properties of that type.
    spread->setCellType(row, col, forms::Grid::CellTypeComboBox);
    spread->setTypeComboBoxList(row, col, items);
    spread->setTypeComboBoxEditable(row, col, typing);
}

// Raises rather than returning null, so the routines below use the pointer without a test of their
// own.
forms::Grid* spreadOrRaise() {
    if (!gobjGridSpread) RaiseGridError(kGridNoSpreadForClick);
    return gobjGridSpread;
}

}  // namespace

// The missing spread is answered before the guarded routine starts, so the caller gets that number
// directly. Clicks that have no meaning for a cell return kGridOk, not a refusal.
qint16 GridDblClickHandler(qint32 spreadRow, qint32 col) {
    if (!gobjGridSpread) return kGridNoSpreadForClick;
    return RunGridRoutine(QStringLiteral("GridDblClickHandler"), true, kGridFailed, [&]() -> qint16 {
        forms::Grid* spread = gobjGridSpread;
        const qint16 line = qint16(spreadRow - 1);
        if (line < 0 || line >= giGridRowsInUse) return kGridOk;  // the heading row, or past the worksheet
        // Two look-ups are needed: the display line names a row slot, and the slot holds the row.
        // Line and slot numbers need not be equal.
        const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(line)].Row)];
        // For these products column 7 does not react, column 6 reacts only on the section row with
        // code 6, and columns 9 and 10 only on section rows. A coverage row clicked in column 9
        // therefore ends here.
        if (gbIsCBUProduct) {
            if (col == 7) return kGridOk;
            if (col == 6 && !(row.Level == "S" && row.SectCd == 6)) return kGridOk;
            if ((col == 9 || col == 10) && row.Level != "S") return kGridOk;
        }
        if (col >= 11 && col <= 13) return kGridOk;
        // On the first display line only columns 6 and 8 go on to GridDrillDown, so column 1
        // cannot collapse the whole worksheet.
        if (line == 0 && col != 6 && col != 8) return kGridOk;
        if (col == 1) {
            // Coverages are the lowest level and have nothing below them to fold.
            if (row.Level == "C") {
                QApplication::beep();
                return kGridOk;
            }
            spread->SetActiveCell(1, spreadRow);
            GridLine& entry = gaGridLines[size_t(line)];
            // A deleted line keeps its present fold state.
            if (entry.Deleted) return kGridOk;
            // The flag is flipped first and the call is chosen by its new value: a click on an
            // open row sets RolledUp and hides the lines below it, and the next click brings them
            // back.
            entry.RolledUp = !entry.RolledUp;
            if (entry.RolledUp) GridHideChildren(line);
            else GridUnhideChildren(line);
            return kGridOk;
        }
        return GridDrillDown(line, qint16(col));
    });
}

// Has its own handler instead of RunGridRoutine because it returns the number of the error itself,
// not one fixed failure code. With error handling switched off the error travels on to the caller.
qint16 GridDrillDown(qint16 line, qint16 col) {
    try {
        forms::Grid* spread = spreadOrRaise();
        // The row is asked for by -1, not by `line`. What is tested below is therefore the row
        // this call delivers, and `line` must be the line of that same row.
        qint16 active = -1;
        if (GridGetRow(active, gGridRow) != kGridOk) RaiseGridError(kGridFailed);
        // In mode "QS" the test for deleted rows is skipped; in the other modes a deleted row
        // opens neither form nor cell.
        if (gstrAppMode != "QS" && GridValidateDelete(gGridRow) == kGridAlreadyDeleted) {
            forms::MsgBox(GetMessageText(kMsgRowDeleted), forms::vbInformation, gstrAppTitle);
            leaveEditMode(spread);
            return kGridDrillDownRefused;
        }
        const QString level = gGridRow.Level;
        if (col >= 2 && col <= 5) {
            // Columns 2 to 5 stand for one level each: column 4 gives index 2, "R", so a click
            // there on a section row is refused.
            static const char* const levels[] = {"L", "S", "R", "C"};
            if (level != QLatin1String(levels[col - 2])) return kGridDrillDownRefused;
            gbGridAddMode = false;
            qint16 result = kGridOk;
            if (col == 2) result = GridShowLocationForm();
            if (col == 3) {
                qint16 children = 0;
                // The comma expression fills `children` before testing it, and runs only for a CBU
                // product. A section with no rows below it shows the message and counts as
                // handled.
                if (gbIsCBUProduct && (GridCountChildren(gGridRow, children), children == 0)) {
                    forms::MsgBox(GetMessageText(kMsgCbuSectionEmpty), forms::vbCritical, gstrDBAppName);
                    return kGridOk;
                }
                result = GridShowSectionForm();
            }
            if (col == 4) result = GridShowRiskForm();
            if (col == 5) result = GridShowCoverageForm();
            // A form's failure is raised here so that it is reported and returned by the same
            // handler as the other errors.
            if (result != kGridOk) RaiseGridError(result);
            return kGridOk;
        }
        // Column 10 has a wider rule than the other amount columns. In mode "XS" with cancel type
        // "011" column 10 may open while 6 to 9 and 14 stay closed; in "QS" all of them stay
        // closed.
        const bool notQuoteOrCancel = gstrAppMode != "QS" && gstrAppMode != "XS";
        const bool amountsOpen = amountChangeAllowed() && notQuoteOrCancel;
        const bool endorseOpen = amountChangeAllowed() && gstrAppMode != "QS" &&
                                 (gstrAppMode != "XS" || gstrCancelTypeCd == "011");
        if (col == 6 || col == 7 || col == 8 || col == 9 || col == 14 || col == 10) {
            if (col == 10 ? endorseOpen : amountsOpen) {
                if (col == 7 && level != "R" && level != "C") return kGridDrillDownRefused;
                if (col == 7) GridDrillRate(line, col);
                if (col == 6 && level == "L") return kGridDrillDownRefused;
                if (col == 6) GridDrillLiability(line, col);
                if (col == 8) GridDrillDeduct(line, col);
                if (col == 9 || col == 10 || col == 14) GridDrillPrem(line, col);
            } else {
                if (col == 7 || col == 9) leaveEditMode(spread);
                spread->setCellType(line + 1, col, forms::Grid::CellTypeStaticText);
                QApplication::beep();
            }
        }
        return kGridOk;
    } catch (const RuntimeError& e) {
        if (!ErrorHandlingEnabled()) throw;
        ReportInternalError(QStringLiteral("GridDrillDown"), qint16(e.number()), e.description());
        return qint16(e.number());
    }
}

qint16 GridDrillPrem(qint16 line, qint16 col) {
    return RunGridRoutine(QStringLiteral("GridDrillPrem"), true, kGridFailed, [&]() -> qint16 {
        forms::Grid* spread = spreadOrRaise();
        const GridRow& row = gGridRow;
        const bool userMay = either(row.UserPremiumAllowed, "A", "P");
        const bool cbuSection = gbIsCBUProduct && row.Level == "S";
        // Starts as true because column 14 has no permission test here; only columns 9 and 10 can
        // turn it off.
        bool allowed = true;
        if (col == 9) {
            // A CBU section row needs only the user-premium permission; rows of other products
            // need the rate-modify one as well. With "P" and "R" in those two fields, a row of
            // another product is not permitted.
            const bool permitted =
                userMay && (cbuSection || (either(row.RateModifyAllowed, "A", "P") && !gbIsCBUProduct));
            allowed = ToggleAmountColumnHighlight(line, kPremiumColumn, row.RateModifyAllowed, spread, permitted,
                                                  row.Level);
        } else if (col == 10) {
            // The endorsement premium opens in mode "ES", or on the policy row of an "XS"
            // transaction with type "011". For a CBU product the row must also be a section.
            const bool when = (row.Level == "P" && gstrAppMode == "XS" && gstrCancelTypeCd == "011") ||
                              gstrAppMode == "ES";
            allowed = when && userMay && (cbuSection || !gbIsCBUProduct);
        }
        if (!allowed) {
            leaveEditMode(spread);
            return kGridDrillDownRefused;
        }
        return openAmountCell(spread, line, col);
    });
}

qint16 GridDrillRate(qint16 line, qint16 col) {
    return RunGridRoutine(QStringLiteral("GridDrillRate"), true, kGridFailed, [&]() -> qint16 {
        forms::Grid* spread = spreadOrRaise();
        const GridRow& row = gGridRow;
        // Both fields must grant the rate: "A" counts for rate and premium alike, "R" for the rate
        // only, "P" for the premium only.
        const bool permitted = either(row.RateModifyAllowed, "A", "R") && either(row.UserPremiumAllowed, "A", "R");
        if (!ToggleAmountColumnHighlight(line, qint16(col), row.RateModifyAllowed, spread, permitted, row.Level)) {
            leaveEditMode(spread);
            return kGridDrillDownRefused;
        }
        return openAmountCell(spread, line, col);
    });
}

QString GridGetLiabType(const GridRow& row) {
    QString type;
    try {
        SP_Begin(QStringLiteral("cl_cr_get_deflt_liabtype"));
        SP_AddParam(gstrRefGroupCd);
        SP_AddParam(gstrProductCd);
        SP_AddParam(gvProdEffDt);
        SP_AddParam(code(row.SectCd, 2));
        SP_AddParam(code(row.RiskCd, 5));
        // A row without a coverage sends one blank in this place, not "00000".
        SP_AddParam(row.CovCd != 0 ? code(row.CovCd, 5) : QStringLiteral(" "));
        SP_AddParam(row.Level);
        const QStringList types = readColumn(QStringLiteral("cl_cr_get_deflt_liabtype"), 1);
        // If several rows are answered, the last one decides.
        if (!types.isEmpty()) type = types.last();
    } catch (const RuntimeError& e) {
        if (!ErrorHandlingEnabled()) throw;
        // After the report the type stays empty, which GridDrillLiability handles like "02".
        ReportInternalError(QStringLiteral("GRIDAPI:GridGetLiabType"), qint16(e.number()), e.description());
    }
    return type;
}

qint16 GridDrillLiability(qint16 line, qint16 col) {
    return RunGridRoutine(QStringLiteral("GridDrillLiability"), true, kGridFailed, [&]() -> qint16 {
        forms::Grid* spread = spreadOrRaise();
        const GridRow& row = gGridRow;
        QString type = GridGetLiabType(row);
        if (type.isEmpty() && gstrProductCd.left(2) == "06") type = QStringLiteral("02");
        if (type == "01") {
            keepClosed(spread, line, col);
        } else if (type.isEmpty() || type == "02") {
            spread->setCellType(makePending(spread, line, col), col, forms::Grid::CellTypeEdit);
        } else if (type == "03" || type == "04") {
            // Codes are joined without separators: section 6, risk 12 and coverage 3 give
            // "060001200003", and without the coverage "0600012".
            QString codes = code(row.SectCd, 2) + code(row.RiskCd, 5);
            if (row.CovCd != 0) codes += code(row.CovCd, 5);
            SP_Begin(QStringLiteral("cl_cr_tliabamt_prs"));
            SP_AddParam(gstrProductCd);
            SP_AddParam(codes);
            SP_AddParam(gstrRefGroupCd);
            SP_AddParam(gvProdEffDt);
            const QStringList items = readColumn(QStringLiteral("cl_cr_tliabamt_prs"), 1);
            // A limits text the parser refuses shows its message but stays offered.
            for (const QString& item : items) {
                Currency perOcc, agg, other;
                GridParseLimits(item, perOcc, agg, other);
            }
            openPickList(spread, line, col, pickList(items), type == "04");
        }
        InvalidateRatingResults();
        return kGridOk;
    });
}

qint16 GridDrillDeduct(qint16 line, qint16 col) {
    return RunGridRoutine(QStringLiteral("GridDrillDeduct"), true, kGridFailed, [&]() -> qint16 {
        forms::Grid* spread = spreadOrRaise();
        const GridRow& row = gGridRow;
        if (row.Level == "L") return kGridOk;
        // The policy row uses the product-wide kind; other rows replace it with the kind of their
        // own product element.
        QString kind = gstrDeductKind;
        if (row.Level != "P") {
            QString key;
            qint16 index = -1;
            ProdCacheEntry element;
            // Each step runs only if the one before it succeeded, so `result` holds the first
            // failure, which is reported and returned as it is.
            qint16 result = ProdKeyBuild(0, row.SectCd, row.RiskCd, row.CovCd, 0, key);
            if (result == kGridOk) result = ProdCacheFindKey(key, index);
            if (result == kGridOk) result = ProdGetCacheEntry(index, element);
            if (result != kGridOk) {
                ReportInternalError(QStringLiteral("GridDrillDeduct"), result,
                                    QStringLiteral("The product has no element %1.").arg(key));
                return result;
            }
            kind = element.DeductKind;
        }
        kind = kind.trimmed();
        if (kind == "01") {
            keepClosed(spread, line, col);
        } else if (kind.isEmpty() || kind == "02") {
            const int r = makePending(spread, line, col);
            // A blank kind can be typed in any country. For kind "02", country "132" also asks for
            // authority "SUW".
            if (kind.isEmpty() || gstrCountryCd != "132" || gstrPolChangeAuthority == "SUW")
                spread->setCellType(r, col, forms::Grid::CellTypeEdit);
        } else if (kind == "03" || kind == "04") {
            QString codes;
            // Zero codes are left out, so the text grows with the level: "06" for section 6 alone,
            // "0600012" with risk 12.
            if (row.SectCd != 0) codes += code(row.SectCd, 2);
            if (row.RiskCd != 0) codes += code(row.RiskCd, 5);
            if (row.CovCd != 0) codes += code(row.CovCd, 5);
            SP_Begin(QStringLiteral("cl_cr_tdeduct_prs"));
            SP_AddParam(gstrRefGroupCd);
            SP_AddParam(gstrProductCd);
            SP_AddParam(codes);
            openPickList(spread, line, col, pickList(readColumn(QStringLiteral("cl_cr_tdeduct_prs"), 2)), kind == "04");
        }
        InvalidateRatingResults();
        return kGridOk;
    });
}

}  // namespace koru
