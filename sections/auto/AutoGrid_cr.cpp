/*
 * Runs the vehicle schedule screen: loading, editing in the grid, checking, saving and deleting
 * the vehicles of the section and risk in hand. Form_Load_Core sets up and fills the grid and
 * picks add or modify. The grid and edit-line handlers choose the edit box in
 * mGridState.TextBoxIndex and pass the event to the shared editable-grid kit. OK saves or deletes
 * by miAddModDel, and mbSaveFailed decides whether the screen closes. mStoredVehicles, refilled by
 * each load, holds the vehicle numbers that can be deleted. Enquiry stops the grid's handlers, and
 * ViewOnly locks the fields and makes OK a Cancel.
 */
#include "sections/auto/AutoGrid_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/auto/frmAutoGrid.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QSignalBlocker>

namespace koru::AutoGrid_cr {

namespace {

constexpr qint32 kMsgNoType = 421;
constexpr qint32 kMsgNoYear = 422;
constexpr qint32 kMsgNoMake = 423;
constexpr qint32 kMsgNoVin = 424;
constexpr qint32 kMsgAboveBlank = 577;
constexpr qint32 kMsgDeleteRows = 601;

constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyS = 83;
constexpr qint16 kShiftCtrl = 2;
constexpr qint16 kListWidth = 50;

// From 1 on, a grid column has the number of the read column that fills it. Moving one means
// changing its line in kColumns, the load in DispPropDetails_Core and its place in rowValues as
// well.
constexpr int kColDeleted = 0, kColNumber = 1, kColType = 2, kColMake = 3, kColYear = 4, kColVin = 6;
constexpr int kColExpiry = 9, kColAdded = 10, kColLast = 16;
// Blank rows below the vehicles, for new ones (Insert adds more).
constexpr int kSpareRows = 20;

// The design of one grid column. InitGrid_Core hands the type, length and formats to the
// editable-grid kit, and DisplayGridLabels_Core uses the title and the width.
struct ColumnLayout {
    const char* title;
    int width;  // twips; 1 hides the column
    qint16 dataType;
    qint16 maxLength;
    const char* editFormat;
    const char* cellFormat;
};
// The position in this table is the grid column. The hidden columns, such as Horse Power and
// Chassis, are still loaded into the grid and sent back by rowValues; without them a save would
// overwrite their stored values with blanks.
const ColumnLayout kColumns[kColLast + 1] = {
    {"Deleted", 400, kDataText, 0, "", ""},
    {"Vehicle No.", 1000, kDataText, 30, "", ""},
    {"Body Type", 2000, kDataText, 50, "", ""},
    {"Make/ Model", 2000, kDataText, 30, "", ""},
    {"Year", 1500, kDataYear, 4, "", ""},
    {"Horse Power", 1, kDataNumber, 5, "", ""},
    {"VIN No.", 1500, kDataText, 15, "", ""},
    {"License Tag No.", 1500, kDataText, 10, "", ""},
    {"Chassis", 1, kDataText, 20, "", ""},
    {"Covg. Expy", 1500, kDataDate, 20, "", ""},
    {"Covg. Added", 1500, kDataDate, 20, "", ""},
    {"Tariff Year", 1, kDataYear, 4, "", ""},
    {"Trade No", 1, kDataNumber, 4, "", ""},
    {"Useage", 1, kDataText, 3, "", ""},
    {"No Units", 1, kDataNumber, 15, "", ""},
    {"Deductible", 1, kDataNumber, 8, "0.00", "##,##0.00"},
    {"Premium", 1000, kDataNumber, 8, "0.00", "##,##0.00"},
};

forms::Grid* grid(const frmAutoGrid& s) { return s.grdAutoDtls; }
QString cell(const frmAutoGrid& s, int row, int col) { return grid(s)->TextMatrix(row, col); }
QString trimmedCell(const frmAutoGrid& s, int row, int col) { return TrimBlanks(cell(s, row, col)); }
// A body type cell holds the whole list entry, the padded description, a blank and the code, so
// the code is the last two characters. An entry ending in " 7" gives "7", and a blank cell gives
// an empty code.
QString typeCode(const frmAutoGrid& s, int row) { return TrimBlanks(cell(s, row, kColType).right(2)); }

QString amount(const QString& value) { return SQL_FormatValue(value, 3); }
// A date that comes out as NULL is sent as a quoted blank instead, so the procedures get a text in
// that place.
QString date(const QString& value) {
    const QString literal = ServerDateLiteral(value);
    return literal == u"NULL" ? QStringLiteral("' '") : literal;
}

// A row whose columns 2 to 16 are all blank ends the vehicles.
bool blankRow(const frmAutoGrid& s, int row) {
    // The number column does not count. grdAutoDtls_SelChange_Core numbers a row as soon as it is
    // entered, so a row that holds only a "4" is still blank and ends the vehicles.
    for (int col = kColType; col <= kColLast; ++col)
        if (!trimmedCell(s, row, col).isEmpty()) return false;
    return true;
}

// Values 1 to 21 of the write and the delete: the WIP key, the row's 16 values, who and where.
QStringList rowValues(const frmAutoGrid& s, int row) {
    const auto c = [&](int col) { return cell(s, row, col); };
    // The values go to the procedures by position, so the order is fixed and a new value cannot be
    // put in between without changing the procedures. Both commands add their own values after the
    // last one.
    return {SqlText(gstrRefNo),       SqlText(gstrWipIterNo),  SqlNumber(c(kColNumber)), SqlText(typeCode(s, row)),
            SqlText(c(kColMake)),     SqlNumber(c(kColYear)),  amount(c(5)),          SqlText(c(kColVin)),
            SqlText(c(7)),            SqlText(c(8)),           date(c(kColExpiry)),   date(c(kColAdded)),
            SqlNumber(c(11)),         SqlNumber(c(12)),        SqlText(c(13)),           SqlText(c(14)),
            amount(c(15)),         amount(c(16)),        SqlText(gstrEnsureUserID), SqlText(gstrPolicyIssOffCd),
            SqlText(gstrSrcSysID)};
}

// Leaves a separator after the last value too: "1" and "2" become "1 , 2 , ". The caller therefore
// has to append at least one more value.
QString withSeparators(const QStringList& values) {
    QString out;
    for (const QString& v : values) out += v + QStringLiteral(" , ");
    return out;
}

// The row's messages, in the order of the checks.
QStringList rowMessages(const frmAutoGrid& s, int row) {
    QStringList lines;
    if (typeCode(s, row).isEmpty()) lines << GetMessageText(kMsgNoType);
    if (trimmedCell(s, row, kColYear).isEmpty()) lines << GetMessageText(kMsgNoYear);
    if (trimmedCell(s, row, kColMake).isEmpty()) lines << GetMessageText(kMsgNoMake);
    if (trimmedCell(s, row, kColVin).isEmpty()) lines << GetMessageText(kMsgNoVin);
    // Asked only while the add option is checked, but then of each vehicle in the grid, also of
    // those loaded earlier.
    if (s.optAddModDel[0]->isChecked() && IsDateBlank(trimmedCell(s, row, kColAdded)))
        lines << TranslateLabel(QStringLiteral("Covg. Added Cannot Be Blank"));
    return lines;
}

// Leaves adding as the one possible action, for a schedule without vehicles and after a delete.
// setChecked does not emit clicked, so the click handler is called directly to bring miAddModDel
// in line with the button.
void selectAddOnly(frmAutoGrid& s) {
    s.optAddModDel[1]->setEnabled(false);
    s.optAddModDel[2]->setEnabled(false);
    s.optAddModDel[0]->setChecked(true);
    s.optAddModDel_Click(0);
}

void hideEditButtons(frmAutoGrid& s) {
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
}

// A whole number of a number text ("150.7" 151); empty for none.
QString wholeNumber(const QString& value) {
    QString t = NormalizeNumberText(TrimBlanks(value));
    t.remove(u',');
    const auto n = Currency::fromWire(t);
    return n ? n->round(0, Rounding::HalfAwayFromZero).toText(0) : QString();
}
// Reads a number as wholeNumber does, but keeps the decimals and returns the standard format. A
// text that is no number gives an empty cell.
QString standard(const QString& value) {
    QString t = NormalizeNumberText(TrimBlanks(value));
    t.remove(u',');
    const auto n = Currency::fromWire(t);
    return n ? TrimBlanks(standardNumber(*n)) : QString();
}

void restoreCell(frmAutoGrid& s, int row, int col) {
    grid(s)->setRow(row);
    grid(s)->setCol(col);
}

}  // namespace

bool Enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// Wider than Enquiry: a mode starting with X, and E with change code 80 or 81, are view only as
// well. In those modes the grid handlers still run, while Form_Load_Core disables the text box and
// the buttons.
bool ViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    return first == u"Q" || first == u"X" || (first == u"E" && (endt == u"80" || endt == u"81"));
}

// Picks the box that edits the current column and records it for the kit: the masked date box for
// the two coverage dates, the text box otherwise. It has to run before the kit's calls, which use
// the recorded index.
void SwitchEditLine(frmAutoGrid& s) {
    const int col = grid(s)->Col();
    const bool dateColumn = col == kColExpiry || col == kColAdded;
    // The deleted mark and the vehicle number have no edit line, so for them the index and both
    // boxes stay as they were.
    if (col <= kColNumber) return;
    s.mGridState.TextBoxIndex = dateColumn ? kDateLine : kTextLine;
    s.txtDateEntry->setVisible(dateColumn);
    // The body type is picked from its list, never typed.
    s.txtEntry->setVisible(!dateColumn && col != kColType);
}

// Builds the write of one grid row: the 21 shared values, then section, risk, location, the
// effective date and the mode. The same command serves new and changed vehicles.
QString WriteCommand(frmAutoGrid& s, int row) {
    return QStringLiteral("EXEC cl_cr_tvehschdw_pri ") + withSeparators(rowValues(s, row)) +
           QStringList{QString::number(gGridRow.SectNo), QString::number(gGridRow.RiskNo),
                       QString::number(gGridRow.LocNo), date(gvProdEffDt), SqlText(gstrAppMode)}
               .join(u',');
}

// Takes the same 21 values as the write, but ends with section, risk and mode only; location and
// effective date are not sent.
QString DeleteCommand(frmAutoGrid& s, int row) {
    return QStringLiteral("EXEC cl_cr_tvehschdw_prd ") + withSeparators(rowValues(s, row)) +
           QString::number(gGridRow.SectNo) + u',' + QString::number(gGridRow.RiskNo) + QStringLiteral(" , ") +
           SqlText(gstrAppMode);
}

QString ReadCommand() {
    const QString sect = QString::number(gGridRow.SectNo), risk = QString::number(gGridRow.RiskNo);
    // An enquiry reads by policy, certificate, renewal and endorsement number, while the other
    // modes read the work in progress by reference and iteration number. The quotes are written
    // around the values here, so each text goes through SQL_EscapeQuotes first; otherwise a quote
    // in a value would end the literal early.
    if (Enquiry())
        return QStringLiteral("exec cl_cr_enq_tvehschd_prs'") + SQL_EscapeQuotes(gstrPolicyNo) + QStringLiteral("', ") +
               QString::number(glCertNo) + QStringLiteral(", '") + SQL_EscapeQuotes(gstrRenewalCertNo) +
               QStringLiteral("', ") + QString::number(glEndorNo) + u',' + sect + u',' + risk + QStringLiteral(",  '") +
               SQL_EscapeQuotes(gstrEnsureUserID) + QStringLiteral("', '") + SQL_EscapeQuotes(gstrPolicyIssOffCd) +
               u'\'';
    return QStringLiteral("Execute cl_cr_tvehschdw_prs ") + SqlText(gstrRefNo) + u',' + SqlText(gstrWipIterNo) + u',' + sect +
           QStringLiteral(" , ") + risk;
}

// --- Opening ----------------------------------------------------------------------------------------

bool Form_Load_Core(frmAutoGrid& s) {
    // The grid gets its rows and columns before anything addresses a cell. One heading row and 20
    // spare rows make 21 rows until the load sets the real number.
    grid(s)->setFixedRows(1);
    grid(s)->setFixedCols(0);
    grid(s)->setCols(kColLast + 1);
    grid(s)->setRows(1 + kSpareRows);
    // A body type cell holds the whole padded entry: it shows its description, no ellipsis.
    grid(s)->setTextElideMode(Qt::ElideNone);
    grid(s)->setCellHAlign(-1, 15, forms::Grid::HAlignRight);
    grid(s)->setCellHAlign(-1, 16, forms::Grid::HAlignRight);
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    CenterForm(&s);
    // The grid's first typed digit is already in the box: its focus must not select it away.
    s.txtDateEntry->setFocusSelect(false);
    hideEditButtons(s);
    s.txtEntry->setVisible(false);
    s.cmbMakeModel->setVisible(false);
    s.imgDelFlag->setVisible(false);
    // The steps build on each other: InitGrid defines the columns for the kit, the labels fill the
    // heading row, and the vehicles are loaded after that.
    s.frmAutoGrid_InitGrid();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.frmAutoGrid_DisplayGridLabels();
    s.frmAutoGrid_DispPropDetails();
    restoreCell(s, 1, kColType);
    // The body type of row 1 tells whether there are vehicles. If it is filled, all three options
    // are open and modify is chosen; if it is blank, only add remains.
    if (!TrimBlanks(grid(s)->Text()).isEmpty()) {
        for (QRadioButton* o : s.optAddModDel) o->setEnabled(true);
        s.optAddModDel[1]->setChecked(true);
        s.optAddModDel_Click(1);
    } else {
        selectAddOnly(s);
    }
    // Comes after the options were set above, because that code enables them again. Cancel is not
    // in the list and stays usable.
    if (ViewOnly()) {
        for (QWidget* w : {static_cast<QWidget*>(s.cmdOK), static_cast<QWidget*>(s.cmdX),
                           static_cast<QWidget*>(s.cmdY), static_cast<QWidget*>(s.txtEntry)})
            w->setEnabled(false);
        for (QRadioButton* o : s.optAddModDel) o->setEnabled(false);
    }
    return true;
}

bool InitGrid_Core(frmAutoGrid& s) {
    s.mControls = {nullptr, s.grdAutoDtls, s.txtEntry, s.cmdX, s.cmdY, s.cmbVehicleType, s.cmbMakeModel, s.txtDateEntry};
    // A fresh state drops whatever an earlier edit left behind, such as the chosen edit box,
    // before the permissions are set.
    s.mGridState = EditGridState{};
    s.mGridState.InsertAllowed = -1;
    s.mGridState.DeleteAllowed = -1;
    s.mGridState.MoveMode = 0;
    s.mColDefs.clear();
    // The deleted mark is shown but never edited in place, so it is defined apart from the loop
    // over the other columns.
    EditGridDefineColumn(s.mColDefs, 0, kEditNotInPlace, kDataText, 0, QString(), QString(), 0);
    for (int col = kColNumber; col <= kColLast; ++col) {
        const ColumnLayout& c = kColumns[col];
        // The body type gets its list laid over the cell; the other columns are typed in a text
        // box.
        EditGridDefineColumn(s.mColDefs, qint16(col), col == kColType ? kEditOverlay : kEditInTextBox, c.dataType,
                             c.maxLength, QString::fromLatin1(c.editFormat), QString::fromLatin1(c.cellFormat),
                             col == kColType ? 5 : 0);
    }
    EditGridInitEditors(s.mControls, s.mGridState, s.mColDefs);
    s.txtDateEntry->setVisible(false);
    return true;
}

bool DisplayGridLabels_Core(frmAutoGrid& s) {
    forms::Grid* g = grid(s);
    g->setRow(0);
    g->setRowHeight(0, 500);
    for (int col = 0; col <= kColLast; ++col) {
        const QString title = QString::fromLatin1(kColumns[col].title);
        // The title is written before the width is set, because CellTextWidth measures the text
        // that now stands in the heading. A designed width of 1 becomes 0, which hides the column,
        // whatever its title needs.
        g->setTextMatrix(0, col, col == kColDeleted ? title : TranslateLabel(title));
        // A title longer in this font or language than the designed width is not cut.
        g->setColWidth(col, kColumns[col].width == 1 ? 0 : qMax(kColumns[col].width, g->CellTextWidth(g->TextMatrix(0, col))));
    }
    return true;
}

// --- Loading ----------------------------------------------------------------------------------------

bool DispPropDetails_Core(frmAutoGrid& s) {
    try {
        {
            // Signals are blocked while the list is filled and its choice cleared, so that its
            // handlers do not take this for a choice by the user and write into the grid.
            const QSignalBlocker quiet(s.cmbVehicleType);
            FillRefTableList(QStringLiteral("VEHICLE-TYPE"), s.cmbVehicleType, kListWidth, QStringLiteral("Y"));
            s.cmbVehicleType->setCurrentIndex(-1);
        }
        QVector<QStringList> rows;
        // A failed read still goes through the clearing below, so the grid is then blank and not
        // left with old vehicles. With three vehicles read, the grid gets 1 + 3 + 20 = 24 rows.
        const bool read = ReadCommandRows(ReadCommand(), &rows);
        forms::Grid* g = grid(s);
        // Nothing of an earlier load stays: a deleted vehicle's row is gone with it.
        g->setRows(1 + (read ? int(rows.size()) : 0) + kSpareRows);
        for (int row = 1; row < g->Rows(); ++row)
            for (int col = 0; col <= kColLast; ++col) g->setTextMatrix(row, col, QString());
        // Cleared before the failure check, so after a failed read no vehicle number can be
        // deleted.
        s.mStoredVehicles.clear();
        if (!read) return true;
        int row = 0;
        for (const QStringList& r : rows) {
            ++row;
            // Takes the read's column counted from 1. A column missing from the row gives an empty
            // text.
            const auto v = [&](int column) { return TrimBlanks(r.value(column - 1)); };
            g->setTextMatrix(row, kColDeleted, v(17).toUpper() == u"E" ? QStringLiteral(" X ") : QString());
            for (int col : {1, 3, 4, 6, 7, 8, 11, 12, 13, 14}) g->setTextMatrix(row, col, v(col));
            // The read gives only the code; the cell gets the whole matching list entry, because
            // typeCode later cuts the code from its end. A code that is not in the list leaves the
            // cell blank, and a save then asks for the body type.
            const qint16 index = FindListIndexByPaddedCode(s.cmbVehicleType, v(2), kListWidth);
            g->setTextMatrix(row, kColType, index >= 0 ? s.cmbVehicleType->itemText(index) : QString());
            g->setTextMatrix(row, 5, wholeNumber(v(5)));
            g->setTextMatrix(row, kColExpiry, FormatServerDate(v(9)));
            g->setTextMatrix(row, kColAdded, FormatServerDate(v(10)));
            g->setTextMatrix(row, 15, standard(v(15)));
            g->setTextMatrix(row, 16, standard(v(16)));
            // Only positive numbers are kept. toLongLong gives 0 for a blank or unreadable text,
            // so 0 is never in the set and DeleteAutoDtlRec_Core can rely on that.
            if (const qint64 n = v(1).toLongLong(); n > 0) s.mStoredVehicles.insert(n);
        }
    } catch (const RuntimeError& e) {
        // The error is reported here and goes no further; the rows filled before it stay in the
        // grid.
        ReportInternalError(QStringLiteral("frmAutoDtls:DispPropDetails"), qint16(e.number()), e.description());
    }
    return true;
}

// --- Saving and deleting ------------------------------------------------------------------------------

bool AddModAutoDtlRec_Core(frmAutoGrid& s, bool& saveFailed, qint16&) {
    // Works in three stages: find the end of the vehicles, check them all, then write them in one
    // transaction. saveFailed is set on each refusal or failure and keeps the screen open.
    saveFailed = false;
    forms::Grid* g = grid(s);
    try {
        // Stops at the first blank row. With vehicles in rows 1 and 2 and row 3 blank, end is 3,
        // and rows 1 and 2 are checked and written.
        int end = 1;
        while (end < g->Rows() && !blankRow(s, end)) ++end;
        // Every vehicle is checked before the first is written: a refused row writes nothing.
        for (int row = 1; row < end; ++row) {
            const QStringList lines = rowMessages(s, row);
            if (lines.isEmpty()) continue;
            // Emptied first, so the list shows this row's messages only. The check stops at the
            // first refused row and puts the cursor on it; a later row's messages come up at the
            // next OK.
            ClearValidationList();
            for (const QString& line : lines) AddValidationMessage(line);
            restoreCell(s, row, kColType);
            ShowValidationList();
            saveFailed = true;
            return true;
        }
        // No vehicles is not a failure: nothing is written, the worksheet row is not marked, and
        // saveFailed stays false.
        if (end == 1) return true;
        {
            // The block limits the transaction to the writes. A return before commit() ends it
            // uncommitted, so the vehicles are stored together or not at all, and the worksheet
            // row is marked only after the block.
            SaveTransaction unit;
            if (!unit.begun()) {
                saveFailed = true;
                return true;
            }
            for (int row = 1; row < end; ++row)
                if (!RunSaveStep(WriteCommand(s, row))) {
                    // The cursor goes to the vehicle whose write failed, so the user sees which
                    // one it was.
                    restoreCell(s, row, kColType);
                    saveFailed = true;
                    return true;
                }
            if (!unit.commit()) {
                saveFailed = true;
                return true;
            }
        }
        // A marking that fails has said so itself; the vehicles are stored, and the screen stays so
        // that the user knows the row is not marked.
        if (GridMarkRiskChanged(gGridRow.Row) != 0 || GridMarkRowDirty(gGridRow.Row) != 0) saveFailed = true;
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmAutoDtls:AddModAutoDtlRec"), qint16(e.number()), e.description());
        saveFailed = true;
    }
    return true;
}

// Deletes the vehicle of the current row after asking. mbSaveFailed is set on every way out that
// deletes nothing, because cmdOK_Click_Core closes the screen only when it is false.
bool DeleteAutoDtlRec_Core(frmAutoGrid& s) {
    forms::Grid* g = grid(s);
    const int row = g->Row();
    const qint64 vehicle = trimmedCell(s, row, kColNumber).toLongLong();
    try {
        // Only a vehicle that the last load brought from the server can be deleted. The heading
        // and a row typed but not yet saved are refused with a beep; a blank number counts as 0,
        // which the set never holds.
        if (row < 1 || !s.mStoredVehicles.contains(vehicle)) {
            QApplication::beep();
            s.mbSaveFailed = true;
            return true;
        }
        if (forms::MsgBox(GetMessageText(kMsgDeleteRows), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) !=
            forms::vbYes) {
            s.mbSaveFailed = true;
            return true;
        }
        if (!RunSaveStep(DeleteCommand(s, row))) {
            s.mbSaveFailed = true;
            return true;
        }
        s.mbSaveFailed = false;
        // The reload right after rebuilds the grid and mStoredVehicles from the server, so the
        // screen shows what is stored and not just the grid less one row.
        g->RemoveItem(row);
        s.frmAutoGrid_DispPropDetails();
        selectAddOnly(s);
        if (GridMarkRiskChanged(gGridRow.Row) != 0) s.mbSaveFailed = true;
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmAutoDtls:DeleteAutoDtlRec"), qint16(e.number()), e.description());
        s.mbSaveFailed = true;
    }
    return true;
}

// --- The grid -----------------------------------------------------------------------------------------

bool optAddModDel_Click_Core(frmAutoGrid& s, qint16 index) {
    // 0 adds, 1 modifies and 2 deletes. cmdOK_Click_Core tells only 2 from the rest, while the row
    // check looks at the add button itself.
    s.miAddModDel = index;
    return true;
}

bool grdAutoDtls_click_Core(frmAutoGrid& s) {
    if (Enquiry()) return true;
    const int col = grid(s)->Col();
    if (col <= kColNumber) s.txtEntry->setVisible(false);
    // A list left open by an earlier double click is closed before the new cell gets its editor.
    if (s.miOpenCombo == 1) s.cmbVehicleType->setVisible(false);
    if (s.miOpenCombo == 2) s.cmbMakeModel->setVisible(false);
    s.miOpenCombo = 0;
    // The date box is emptied before the kit starts on the cell, so no date of a cell edited
    // earlier stays in its mask.
    if (col == kColExpiry || col == kColAdded) s.txtDateEntry->clear();
    SwitchEditLine(s);
    EditGridClick(s.mControls, s.mGridState, s.mColDefs);
    return true;
}

// Makes the edit line follow the selection and numbers a new row on entering it.
bool grdAutoDtls_SelChange_Core(frmAutoGrid& s) {
    if (Enquiry()) return true;
    forms::Grid* g = grid(s);
    const int row = g->Row(), col = g->Col();
    if (row < 1) return true;
    SwitchEditLine(s);
    EditGridSelChange(s.mControls, s.mGridState, s.mColDefs);
    // An existing number is never changed. Row 1 gets "1"; a later row gets the number above plus
    // one, so below a 7 it becomes 8. If the row above is blank or has no readable number, the row
    // stays without one, which avoids numbering rows far below the vehicles.
    if (trimmedCell(s, row, kColNumber).isEmpty()) {
        if (row == 1) {
            g->setTextMatrix(row, kColNumber, QStringLiteral("1"));
        } else {
            bool above = false;
            for (int c = kColNumber; c <= kColLast && !above; ++c) above = !trimmedCell(s, row - 1, c).isEmpty();
            const QString previous = wholeNumber(cell(s, row - 1, kColNumber));
            if (above && !previous.isEmpty())
                g->setTextMatrix(row, kColNumber, QString::number(previous.toLongLong() + 1));
        }
    }
    // Puts the selection back on the cell it was on when the handler started.
    restoreCell(s, row, col);
    return true;
}

bool grdAutoDtls_DblClick_Core(frmAutoGrid& s) {
    if (Enquiry()) return true;
    forms::Grid* g = grid(s);
    const int row = g->Row(), col = g->Col();
    if (row < 1) return true;
    // Rows are filled from the top without gaps, so a cell opens only when the one above it has a
    // text. For row 1 that is the heading.
    if (TrimBlanks(g->TextMatrix(row - 1, col)).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgAboveBlank), forms::vbOKOnly, gstrAppTitle);
        return true;
    }
    if (col == kColNumber) {
        s.miOpenCombo = 1;
    } else if (col == kColType) {
        s.cmbMakeModel->setVisible(true);
        s.miOpenCombo = 2;
        // The list is moved to the row's own code with its signals blocked; otherwise its handlers
        // could take the move for a choice and write to the cell.
        const QSignalBlocker quiet(s.cmbVehicleType);
        s.cmbVehicleType->setCurrentIndex(FindListIndexByPaddedCode(s.cmbVehicleType, typeCode(s, row), kListWidth));
    }
    EditGridShowEditor(s.mControls, s.mGridState, s.mColDefs);
    return true;
}

bool grdAutoDtls_KeyDown_Core(frmAutoGrid& s, qint16& keyCode, qint16 shift) {
    // Ctrl+S does the same as a click on the cell. Only the Ctrl bit is tested, so the key also
    // works with Shift held, and it is set to 0 so that nothing else acts on it.
    if (keyCode == kKeyS && (shift & kShiftCtrl)) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return grdAutoDtls_click_Core(s); });
        return true;
    }
    if (Enquiry()) return true;
    if (grid(s)->Col() == kColDeleted) {
        s.txtEntry->setVisible(false);
        return true;
    }
    SwitchEditLine(s);
    EditGridKeyDown(s.mControls, s.mGridState, s.mColDefs, keyCode);
    return true;
}

// --- The edit lines -----------------------------------------------------------------------------------

bool txtEntry_GotFocus_Core(frmAutoGrid& s) {
    // The accept and cancel buttons appear only when the text box gets the focus, and in an
    // enquiry not at all.
    if (Enquiry()) return true;
    s.cmdX->setVisible(true);
    s.cmdY->setVisible(true);
    return true;
}

bool txtEntry_KeyPress_Core(frmAutoGrid& s, qint16& keyAscii) {
    if (grid(s)->Col() == kColDeleted) return true;
    // The text box and the date box share one grid state, so the index is set to the box that got
    // the key before the kit handles it. Otherwise the kit could work with the box used last.
    s.mGridState.TextBoxIndex = kTextLine;
    EditGridEditorKeyPress(s.mControls, s.mGridState, s.mColDefs, keyAscii);
    return true;
}

bool txtDateEntry_KeyPress_Core(frmAutoGrid& s, qint16& keyAscii) {
    s.mGridState.TextBoxIndex = kDateLine;
    // Only Enter is checked, since a date is incomplete while it is being typed. A key other than
    // Enter goes straight to the kit.
    if (keyAscii == kKeyEnter && !ValidateDateControl(s.txtDateEntry)) {
        // Nothing is stored: the box keeps the focus, and a half-typed date was cleared by the check.
        keyAscii = 0;
        s.txtDateEntry->setFocus(Qt::OtherFocusReason);
        return true;
    }
    EditGridEditorKeyPress(s.mControls, s.mGridState, s.mColDefs, keyAscii);
    return true;
}

bool txtDateEntry_LostFocus_Core(frmAutoGrid& s) {
    const QString t = s.txtDateEntry->text();
    // A text that is no date takes the focus back, while a blank date may be left. The test for
    // visibility keeps a hidden box from pulling the focus away from the control now in use.
    if (s.txtDateEntry->isVisible() && !IsDateBlank(t) && !IsDate(t)) s.txtDateEntry->setFocus(Qt::OtherFocusReason);
    return true;
}

// Gives up the edit: the focus returns to the grid, the buttons go, the selection handler sets the
// edit line for the current cell again, and the kit then cancels.
bool cmdX_Click_Core(frmAutoGrid& s) {
    if (Enquiry()) return true;
    const forms::QuietFocus quiet;
    grid(s)->setFocus(Qt::OtherFocusReason);
    hideEditButtons(s);
    forms::RunSteps({}, [&s] { return grdAutoDtls_SelChange_Core(s); });
    EditGridCancelEdit(s.mControls, s.mGridState, s.mColDefs);
    return true;
}

bool cmdY_Click_Core(frmAutoGrid& s) {
    if (Enquiry()) return true;
    const forms::QuietFocus quiet;
    // Accepting is the same as pressing Enter in the visible edit line, so the button and the key
    // share one path, including the date check. The key is a variable because the cores take it by
    // reference.
    qint16 key = kKeyEnter;
    if (s.txtEntry->isVisible()) forms::RunSteps({}, [&] { return txtEntry_KeyPress_Core(s, key); });
    else if (s.txtDateEntry->isVisible()) forms::RunSteps({}, [&] { return txtDateEntry_KeyPress_Core(s, key); });
    hideEditButtons(s);
    return true;
}

bool cmbVehicleType_click_Core(frmAutoGrid& s) {
    // With no entry chosen there is nothing to store; going on would blank the cell with an empty
    // text.
    if (Enquiry() || s.cmbVehicleType->currentIndex() < 0) return true;
    // The cell takes the whole entry with its padding and code. Storing the description alone
    // would leave typeCode with the last two letters of the description.
    grid(s)->setText(s.cmbVehicleType->currentText());
    s.cmbVehicleType->setVisible(false);
    grid(s)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool cmbVehicleType_KeyDown_Core(frmAutoGrid& s, qint16& keyCode, qint16 shift) {
    // Ctrl+S takes the highlighted entry just as a click does, so the list can be used from the
    // keyboard.
    if (keyCode == kKeyS && (shift & kShiftCtrl)) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return cmbVehicleType_click_Core(s); });
    }
    return true;
}

bool cmbMakeModel_Click_Core(frmAutoGrid& s) {
    if (Enquiry()) return true;
    // The text goes into the cell before the kit is told of the choice.
    grid(s)->setText(s.cmbMakeModel->currentText());
    s.cmbMakeModel->setVisible(false);
    EditGridComboClick(s.mControls, s.mGridState, s.mColDefs);
    return true;
}

bool cmbMakeModel_KeyDown_Core(frmAutoGrid& s, qint16& keyCode, qint16 shift) {
    if (keyCode == kKeyS && (shift & kShiftCtrl)) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return cmbMakeModel_Click_Core(s); });
    }
    return true;
}

// --- OK and Cancel ------------------------------------------------------------------------------------

bool cmdOK_Click_Core(frmAutoGrid& s) {
    // Form_Load_Core has disabled the button in these modes; this check also keeps a call from
    // elsewhere from writing.
    if (ViewOnly()) {
        forms::RunSteps({}, [&s] { return cmdCancel_Click_Core(s); });
        return true;
    }
    forms::HourglassPointer hourglass;
    InvalidateRatingResults();
    // Add and modify share one path, which writes all vehicles in the grid; only option 2 takes
    // the delete, which concerns the current row alone.
    if (s.miAddModDel == 2) s.frmAutoGrid_DeleteAutoDtlRec();
    else s.frmAutoGrid_AddModAutoDtlRec();
    // The screen stays open after a refusal, a failure or a delete that the user declined, so the
    // entries are not lost.
    if (s.mbSaveFailed) return true;
    ClearValidationList();
    forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmAutoGrid& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::AutoGrid_cr
