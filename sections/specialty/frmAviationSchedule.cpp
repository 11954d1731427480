/*
 * Runs the modal screen on which a section's aviation schedule lines are loaded into a grid,
 * edited and saved. Form_Load reads the worksheet row and policy period, builds the grid and fills
 * it through a stored procedure; after that, grid and button events drive validation, totals and
 * button states. Edits are not written at once: columns of zero width hold each row's sequence,
 * its edit status and whether it is stored, and blnGridUpdateDatabase turns these into deletes and
 * updates when OK is pressed. mSettingUp and mInLeaveCell keep the code's own grid changes from
 * setting off the cell-leaving checks again.
 */
#include "sections/specialty/frmAviationSchedule.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/specialty/section_details.h"
#include "worksheet/gridstore.h"

#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>
#include "sections/specialty/specialty_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgCannotAdd = 2612;
constexpr qint32 kMsgNotADate = 2613;
constexpr qint32 kMsgOutsidePeriod = 2614;
constexpr qint32 kMsgDatesOutOfOrder = 2615;
constexpr qint32 kMsgNotWritten = 2616;
constexpr qint32 kMsgNotRead = 2617;

// Must equal the last Column value, kColExisting: the width, caption and format loops run up to
// it, and the caption table holds one entry more, for the row heading at 0.
constexpr int kCols = 11;
// Locked cells: RGB(0, 160, 255) as the grid's BGR value.
constexpr qint32 kLockedColour = 0xFFA000;
// Twips per character unit of the column widths.
constexpr int kTwipsPerChar = 120;

// Values of the kColStatus cell. An empty status means the row has nothing to write; "UPD" marks a
// typed-in row, new or stored, and "DEL" a hidden one.
const QString kUpd = QStringLiteral("UPD");
const QString kDel = QStringLiteral("DEL");
// Stands in kColExisting for a row that the database holds. Together with the status it decides
// whether a delete has to reach the server.
const QString kTrue = QStringLiteral("TRUE");
const QString kWarning = QStringLiteral("WARNING");
const QString kTotalPattern = QStringLiteral("#,###,###,###,###.00");

QString routineText(const char* name) { return QStringLiteral("frmUkAviationSchedule:") + QLatin1String(name); }

// Runs a body that returns a value under the given routine name. The failure argument takes the
// body's own return type, so a lambda with several returns must give the same type in each of
// them.
template <class Body>
auto routine(const char* name, decltype(std::declval<Body>()()) failure, Body&& body) {
    return RunDetailRoutine(routineText(name), failure, std::forward<Body>(body));
}
// For bodies without a result. The wrapper returns true for them, because RunDetailRoutine is
// given a body with a value; the number of arguments picks between the two overloads.
template <class Body>
void routine(const char* name, Body&& body) {
    RunDetailRoutine(routineText(name), true, [&] {
        body();
        return true;
    });
}

// Blank text and text that is no date both give nullopt, so callers that must tell them apart test
// for empty text first, as grdAviation_LeaveCell does.
std::optional<QDate> cellDate(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    const auto d = ParseDateText(text.trimmed());
    if (!d) return std::nullopt;
    return d->date();
}

// A cell's number; 0 for an empty one or one that is no number.
Currency cellAmount(const QString& text) { return Currency::parse(text.trimmed()).value_or(Currency()); }

// The code of a list cell's text: from character 52 on.
QString itemCode(const QString& text) { return text.mid(frmAviationSchedule::kItemWidth + 1).trimmed(); }

// A block of whole rows is selected (the rows' headings were clicked).
bool wholeRowsSelected(const forms::Grid* g) {
    // Looks at the first range alone, which must reach from the first to the last column.
    // Selecting some cells of a row, or nothing, gives false and so keeps Delete disabled.
    const auto ranges = g->selectedRanges();
    return !ranges.isEmpty() && ranges.first().leftColumn() == 0 && ranges.first().rightColumn() == g->columnCount() - 1;
}

}  // namespace

frmAviationSchedule::frmAviationSchedule(QWidget* parent) : QDialog(parent) {
    // Creates the grid and buttons, so it has to come before the connects that use them.
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdAddRecord, &QPushButton::clicked, this, [this] { cmdAddRecord_Click(); });
    connect(cmdDeleteRecord, &QPushButton::clicked, this, [this] { cmdDeleteRecord_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(grdAviation, &forms::Grid::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool& cancel) {
                grdAviation_LeaveCell(col, row, newCol, newRow, cancel);
            });
    connect(grdAviation, &forms::Grid::Advance, this, [this](bool forward) { grdAviation_Advance(forward); });
    connect(grdAviation, &forms::Grid::SelChange, this, [this] {
        if (!mSettingUp && !mInLeaveCell && mOpened) routine("grdAviation_BlockSelected", [this] { EnableFormControls(); });
    });
    // Loading comes last in the constructor, so mOpened is already settled when showEvent reads
    // it.
    Form_Load();
}

// Any early return or throw in here leaves mOpened false, and showEvent then unloads the screen
// instead of activating it. The row and the period must be in place before GridSetup, since the
// load passes mRow.SectNo to the server and the date checks compare with mInception and mExpiry.
void frmAviationSchedule::Form_Load() {
    routine("Form_Load", [this] {
        CenterForm(this);
        txtProduct->setText(GInfoProductName());
        // A renewal starts without the expiring term's schedule; the server clears it once.
        if (gstrAppMode == u"RS" &&
            !SendCommandAccepted("cl_cr_tpAvschdW_renewal_delete " + SQL_FormatValue(gstrRefNo, 1) + " , " +
                                 SQL_FormatValue(gstrWipIterNo, 1)))
            return;
        qint16 active = -1;
        if (const qint16 code = GridGetRow(active, mRow); code != 0)
            throw RuntimeError(code, QStringLiteral("The worksheet row could not be read."));
        txtSection->setText(mRow.Name);
        txtSectionPremium->setText(FormatNumberPattern(mRow.Premium, kTotalPattern));
        const auto inception = cellDate(GInfoBoxText("txtInceptDt"));
        const auto expiry = cellDate(GInfoBoxText("txtExpDt"));
        // Without both ends of the period no date on the schedule could be checked, so the opening
        // stops here.
        if (!inception || !expiry) throw RuntimeError(13, QStringLiteral("Type mismatch"));
        mInception = *inception;
        mExpiry = *expiry;
        GridSetup();
        mOpened = true;
        EnableFormControls();
        showTotal();
        for (QWidget* box : {txtProduct, txtSection, txtSectionPremium, txtSchedulePremium})
            SetControlEditable(box, false);
    });
}

void frmAviationSchedule::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // An opening that stopped has said why: the screen goes.
    if (!mOpened) {
        // The zero timer puts the unload off until the event loop runs again, so the dialog is not
        // taken down inside its own show event. Setting mClosing first keeps QueryUnload from
        // asking about changes.
        QTimer::singleShot(0, this, [this] {
            mClosing = true;
            forms::Unload(this);
        });
        return;
    }
    Form_Activate();
}

void frmAviationSchedule::Form_Activate() {
    routine("Form_Activate", [this] {
        if (blnFormInViewOnlyMode()) cmdOK->setFocus();
        else grdAviation->setFocus();
        // With the grid disabled it can't take the focus, which is why grdAviation_LeaveCell tests
        // isEnabled before handing the focus back.
        if (gstrAppMode == u"XS") grdAviation->setEnabled(false);
    });
}

// When true, EnableFormControls makes the grid read-only and leaves OK as the one enabled button,
// and cmdOK_Click closes without checking or saving.
bool frmAviationSchedule::blnFormInViewOnlyMode() const { return gstrAppMode == u"QS" || mRow.Deleted; }

// The order matters: the columns first, then the two code lists, then the rows. Formatting a row
// needs the list strings, and loading it looks its codes up in mFrameCodes and mAircraftCodes.
void frmAviationSchedule::GridSetup() {
    routine("GridSetup", [this] {
        const QScopedValueRollback<bool> setting(mSettingUp, true);
        forms::Grid* g = grdAviation;
        g->setGridStyle(forms::Grid::Spreadsheet);
        g->setAdvanceAtEdge(true);
        g->setMaxCols(kCols);
        // Starts with one row, which stays as the blank line to type into when nothing is stored;
        // the load sets the count anew for each row it reads.
        g->setMaxRows(1);
        g->setProtect(true);
        g->setScrollBars(forms::Grid::ScrollBarsBoth);
        GridSetupCols();
        mAircraftList = sGridGetComboListString(QStringLiteral("Aircraft_type"), kItemWidth, mAircraftCodes);
        mFrameList = sGridGetComboListString(QStringLiteral("Airframe_type"), kItemWidth, mFrameCodes);
        blnGridLoadFromDatabase();
        GridFormatCells(1);
        // Clears the flag after the filling, so that the load isn't taken for typing and
        // GridSetEditStatus doesn't mark the first row left as "UPD".
        g->setChangeMade(false);
    });
}

void frmAviationSchedule::GridSetupCols() {
    routine("GridSetupCols", [this] {
        const QScopedValueRollback<bool> setting(mSettingUp, true);
        // Indexed by column number, from the row heading at 0. A width of 10 becomes 10 * 120 =
        // 1200 twips; the last three have width 0, which keeps the bookkeeping columns out of
        // sight while their cells stay readable to the code.
        const struct {
            const char* caption;
            int width;
        } cols[] = {{"", 2},          {"Date on", 10},      {"Date off", 10},   {"Days", 5},
                    {"Frame", 12},    {"Aircraft", 24},     {"Premium", 12},    {"Registration", 12},
                    {"Serial No.", 12}, {"Seq No", 0},      {"Edit Status", 0}, {"Existing Record", 0}};
        for (int c = 0; c <= kCols; ++c) {
            grdAviation->setColWidth(c, cols[c].width * kTwipsPerChar);
            if (c > 0) grdAviation->setTextMatrix(0, c, QLatin1String(cols[c].caption));
        }
    });
}

void frmAviationSchedule::GridFormatCell(int col, int row) {
    forms::Grid* g = grdAviation;
    const auto locked = [&] {
        g->setCellType(row, col, forms::Grid::CellTypeEdit);
        g->setCellLocked(row, col, true);
        g->setCellBackColor(row, col, kLockedColour);
    };
    switch (col) {
        case kColDateOn:
        case kColDateOff:
            g->setCellType(row, col, forms::Grid::CellTypeEdit);
            g->setTypeMaxEditLen(row, col, 10);
            break;
        // Locked because grdAviation_LeaveCell works the days out from the two dates.
        case kColDays:
            locked();
            g->setCellHAlign(row, col, forms::Grid::HAlignRight);
            break;
        case kColFrame:
        case kColAircraft:
            g->setCellType(row, col, forms::Grid::CellTypeComboBox);
            g->setTypeComboBoxList(row, col, col == kColFrame ? mFrameList : mAircraftList);
            // With free typing off, the cell's text stays a whole list item, and itemCode can cut
            // the code out of it by position at the save.
            g->setTypeComboBoxEditable(row, col, false);
            break;
        case kColPremium: {
            g->setCellType(row, col, forms::Grid::CellTypeFloat);
            forms::Grid::FloatFormat f;
            f.decimals = 2;
            f.min = Currency::parse(QStringLiteral("1.00")).value();
            f.max = Currency::parse(QStringLiteral("999999999.99")).value();
            f.separators = false;
            g->setTypeFloat(row, col, f);
            g->setCellHAlign(row, col, forms::Grid::HAlignRight);
            break;
        }
        case kColRegistration:
        case kColSerial:
            g->setCellType(row, col, forms::Grid::CellTypeEdit);
            g->setTypeMaxEditLen(row, col, 10);
            g->setCellHAlign(row, col, forms::Grid::HAlignLeft);
            break;
        case kColSeq: g->setCellType(row, col, forms::Grid::CellTypeInteger); break;
        case kColStatus:
        case kColExisting: locked(); break;
        default: break;
    }
}

void frmAviationSchedule::GridFormatCells(int row) {
    routine("GridFormatCells", [&] {
        grdAviation->setTextMatrix(row, 0, QString());  // blank row labels
        for (int c = 1; c <= kCols; ++c) GridFormatCell(c, row);
    });
}

// Looks at the columns from Date on to Premium. Registration and serial number don't count, so a
// row holding nothing but those is still empty: it passes the row check and isn't written as a
// line. The text isn't trimmed, so a lone blank counts as content.
bool frmAviationSchedule::blnGridEmptyRow(int row) const {
    for (int c = kColDateOn; c <= kColPremium; ++c)
        if (!grdAviation->TextMatrix(row, c).isEmpty()) return false;
    return true;
}

// Lists the missing names one to a line, or gives an empty string when none is missing. Days is
// left out because it is calculated; registration and serial number are optional.
QString frmAviationSchedule::sGridMandatoryFieldErrors(int row) const {
    const std::pair<int, const char*> mandatory[] = {{kColDateOn, "'Date On'"},
                                                     {kColDateOff, "'Date Off'"},
                                                     {kColFrame, "'Frame'"},
                                                     {kColAircraft, "'Aircraft'"},
                                                     {kColPremium, "'Premium'"}};
    QString missing;
    for (const auto& [col, name] : mandatory)
        if (grdAviation->TextMatrix(row, col).isEmpty()) missing += QLatin1String(name) + QStringLiteral("\r\n");
    return missing.isEmpty() ? QString()
                             : QStringLiteral("The following mandatory values were missing:\r\n\r\n") + missing;
}

// An empty row passes, so the blank line at the end doesn't hold the user up. Otherwise the
// mandatory values are tested first, then each date, then their order. showMessage covers the
// missing values alone: a bad date just gives false here, and its message comes from
// grdAviation_LeaveCell.
bool frmAviationSchedule::blnGridCheckValidRow(int row, bool showMessage) {
    return routine("iGridCheckValidRow", false, [&] {
        if (blnGridEmptyRow(row)) return true;
        if (const QString missing = sGridMandatoryFieldErrors(row); !missing.isEmpty()) {
            if (showMessage) {
                forms::MsgBox(missing, forms::vbCritical, QStringLiteral("INVALID RECORD"));
                forms::DoEvents();
            }
            return false;
        }
        for (int col : {int(kColDateOn), int(kColDateOff)})
            if (!blnGridCellIsDate(col, row) || !blnGridDateInPolicyPeriod(col, row)) return false;
        return blnGridDatesInOrder(kColDateOn, row, kColDateOff, row);
    });
}

bool frmAviationSchedule::blnGridCellIsDate(int col, int row) const {
    return cellDate(grdAviation->TextMatrix(row, col)).has_value();
}

// Both ends count as inside: a line may start on the inception date and end on the expiry date.
// Text that is no date gives false.
bool frmAviationSchedule::blnGridDateInPolicyPeriod(int col, int row) const {
    const auto d = cellDate(grdAviation->TextMatrix(row, col));
    return d && *d >= mInception && *d <= mExpiry;
}

// Equal dates are in order, which allows cover of a single day. A missing or unreadable date gives
// false too, so a caller that wants to report a wrong order must first make sure that both cells
// hold dates.
bool frmAviationSchedule::blnGridDatesInOrder(int col1, int row1, int col2, int row2) const {
    const auto a = cellDate(grdAviation->TextMatrix(row1, col1));
    const auto b = cellDate(grdAviation->TextMatrix(row2, col2));
    return a && b && *a <= *b;
}

// Counts the days from the first date to the second without the first day itself: 1 March to 10
// March gives 9. It also gives 0 when a date is missing, the same as for equal dates, so
// grdAviation_LeaveCell asks blnGridDatesInOrder first.
qint32 frmAviationSchedule::lngGridDatesDiff(int col1, int row1, int col2, int row2) const {
    const auto a = cellDate(grdAviation->TextMatrix(row1, col1));
    const auto b = cellDate(grdAviation->TextMatrix(row2, col2));
    return a && b ? qint32(a->daysTo(*b)) : 0;
}

// The grid has one change flag for all its rows. It has to be credited to the edited row before
// the active row moves on, otherwise the edit would be marked on another row. The flag is cleared
// even when the row is deleted or out of range.
void frmAviationSchedule::GridSetEditStatus(int row) {
    forms::Grid* g = grdAviation;
    if (!g->ChangeMade()) return;
    // A deleted row stays deleted, whatever was typed into it before.
    if (row >= 1 && row <= g->MaxRows() && g->TextMatrix(row, kColStatus) != kDel)
        g->setTextMatrix(row, kColStatus, kUpd);
    g->setChangeMade(false);
}

bool frmAviationSchedule::blnGridInsertRow(int checkRow) {
    return routine("GridInsertRow", false, [&] {
        forms::Grid* g = grdAviation;
        // A deleted row is gone whatever it holds: it never stops a new one.
        const bool deleted = checkRow >= 1 && checkRow <= g->MaxRows() && g->TextMatrix(checkRow, kColStatus) == kDel;
        if (!mInLeaveCell && !deleted && !blnGridCheckValidRow(checkRow, false)) return false;
        // Credits pending typing to the old row while that is still the active one; SetActiveCell
        // below moves to the new row.
        GridSetEditStatus(g->ActiveRow());
        // Keeps the cell move below from running the leave checks on the old row.
        const QScopedValueRollback<bool> setting(mSettingUp, true);
        g->setMaxRows(g->MaxRows() + 1);
        const int row = g->MaxRows();
        GridFormatCells(row);
        g->SetActiveCell(kColDateOn, row);
        // Grid rows count from 1 and model rows from 0, so grid row 4 is model row 3.
        g->scrollTo(g->model()->index(row - 1, 0));
        g->setFocus();
        return true;
    });
}

void frmAviationSchedule::cmdAddRecord_Click() {
    routine("cmdInsert_Click", [this] {
        const int active = grdAviation->ActiveRow();
        // On an empty active row nothing is added, as there is already a blank line to fill. A
        // refused insert gives no message here, unlike in grdAviation_Advance.
        if (!blnGridEmptyRow(active)) blnGridInsertRow(active);
        EnableFormControls();
    });
}

void frmAviationSchedule::cmdDeleteRecord_Click() {
    routine("cmdDeleteRecord_Click", [this] { blnGridDeleteRecord(); });
}

// Marks the selected rows "DEL" and hides them instead of taking them out: the save still needs a
// stored row's sequence to delete it, and row numbers stay as they were. Returns whether rows were
// marked.
bool frmAviationSchedule::blnGridDeleteRecord() {
    return routine("blnGridDeleteRecord", false, [&] {
        forms::Grid* g = grdAviation;
        int first = g->SelStartRow(), last = g->SelEndRow();
        // This pair of values is widened to cover the whole grid, from row 1 to the last.
        if (first == 0 && last == -1) {
            first = 1;
            last = g->MaxRows();
        }
        bool marked = false;
        {
            const QScopedValueRollback<bool> setting(mSettingUp, true);
            if (wholeRowsSelected(g)) {
                for (int r = first; r <= last; ++r) {
                    g->setTextMatrix(r, kColStatus, kDel);
                    g->setRowHidden(r, true);
                }
                g->clearSelection();
                if (last + 1 <= g->MaxRows()) g->SetActiveCell(kColDateOn, last + 1);
                marked = true;
            }
        }
        // Keeps a line to type into when every row is deleted. The last row is itself deleted
        // then, so blnGridInsertRow skips its check.
        if (blnGridAllngRowsDeleted()) blnGridInsertRow(g->MaxRows());
        EnableFormControls();
        showTotal();
        const QScopedValueRollback<bool> setting(mSettingUp, true);
        // Hidden rows stay in the grid, so the active cell is moved to the last one still showing.
        if (const int visible = lngGridLastVisibleRow(); visible > 0) g->SetActiveCell(kColDateOn, visible);
        g->setFocus();
        g->viewport()->update();
        return marked;
    });
}

bool frmAviationSchedule::blnGridAllngRowsDeleted() const {
    for (int r = 1; r <= grdAviation->MaxRows(); ++r)
        if (grdAviation->TextMatrix(r, kColStatus) != kDel) return false;
    return true;
}

int frmAviationSchedule::lngGridLastVisibleRow() const {
    for (int r = grdAviation->MaxRows(); r >= 1; --r)
        if (!grdAviation->RowHidden(r)) return r;
    return -1;
}

QString frmAviationSchedule::sGridGetPremiumTotal() const {
    Currency sum;
    for (int r = 1; r <= grdAviation->MaxRows(); ++r)
        if (grdAviation->TextMatrix(r, kColStatus) != kDel) sum = sum + cellAmount(grdAviation->TextMatrix(r, kColPremium));
    return sum.isZero() ? QString() : FormatNumberPattern(sum, kTotalPattern);
}

void frmAviationSchedule::showTotal() { txtSchedulePremium->setText(sGridGetPremiumTotal()); }

// Works all states out afresh from the grid, so it can be called after any change. The read-only
// case returns early because the row checks have no bearing on it.
void frmAviationSchedule::EnableFormControls() {
    routine("EnableFormControls", [this] {
        forms::Grid* g = grdAviation;
        if (blnFormInViewOnlyMode()) {
            g->setOperationMode(forms::Grid::OperationReadOnly);
            cmdAddRecord->setEnabled(false);
            cmdDeleteRecord->setEnabled(false);
            cmdCancel->setEnabled(false);
            cmdOK->setEnabled(true);
            return;
        }
        g->setOperationMode(forms::Grid::OperationNormal);
        const int last = lngGridLastVisibleRow();
        const int active = g->ActiveRow();
        // Add needs a last visible row that is filled and valid, which stops blank lines from
        // piling up, and a valid active row as well. With no row visible it is simply enabled.
        if (last < 0) cmdAddRecord->setEnabled(true);
        else
            cmdAddRecord->setEnabled(!blnGridEmptyRow(last) && blnGridCheckValidRow(last, false) &&
                                     blnGridCheckValidRow(active, false));
        // Follows the selection, which is why the SelChange connection calls this method.
        cmdDeleteRecord->setEnabled(wholeRowsSelected(g) && blnGridCheckValidRow(active, false));
    });
}

// Checks the cell being left, then the whole row if the row changes too. Setting cancel tells the
// grid to stay where it is.
void frmAviationSchedule::grdAviation_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    (void)newCol;
    if (mInLeaveCell || mSettingUp || !mOpened) return;
    routine("grdAviation_LeaveCell", [&] {
        // Message boxes and focus changes below can make the grid report another leave; the flag
        // turns that one away at the top.
        const QScopedValueRollback<bool> inProgress(mInLeaveCell, true);
        forms::Grid* g = grdAviation;
        if (col == kColPremium) showTotal();
        const bool dateCol = col == kColDateOn || col == kColDateOff;
        // An empty date may be left while the user moves within the row. The mandatory check
        // catches it when the row itself is left.
        if (dateCol && !g->TextMatrix(row, col).isEmpty()) {
            if (!blnGridCellIsDate(col, row)) {
                forms::MsgBox(GetMessageText(kMsgNotADate), forms::vbCritical, kWarning);
                cancel = true;
            } else if (!blnGridDateInPolicyPeriod(col, row)) {
                forms::MsgBox(GetMessageText(kMsgOutsidePeriod), forms::vbCritical, kWarning);
                cancel = true;
            }
        }
        if (!cancel && dateCol) {
            if (blnGridDatesInOrder(kColDateOn, row, kColDateOff, row)) {
                // Both end days count as cover, hence the + 1: 1 March to 10 March gives 9 + 1 =
                // 10, and equal dates give 1.
                g->setTextMatrix(row, kColDays,
                                 QString::number(lngGridDatesDiff(kColDateOn, row, kColDateOff, row) + 1));
            } else {
                // Days is emptied so that it can't keep a number from earlier dates. With one date
                // still missing that is all; the message is for two real dates in the wrong order.
                g->setTextMatrix(row, kColDays, QString());
                if (blnGridCellIsDate(kColDateOn, row) && blnGridCellIsDate(kColDateOff, row)) {
                    forms::MsgBox(GetMessageText(kMsgDatesOutOfOrder), forms::vbCritical, kWarning);
                    cancel = true;
                }
            }
        }
        if (newRow != row) {
            // The status is set before the check, so an edit is recorded even if the row turns out
            // invalid and the move is cancelled.
            GridSetEditStatus(row);
            if (!blnGridCheckValidRow(row, true)) cancel = true;
        }
        EnableFormControls();
        if (cancel && g->isEnabled()) g->setFocus();
    });
}

void frmAviationSchedule::grdAviation_Advance(bool forward) {
    routine("grdAviation_Advance", [&] {
        const int active = grdAviation->ActiveRow();
        // Moving forward past the edge adds a line. On an empty active row the test stops before
        // the insert, so neither a new line nor a message follows.
        if (forward && !blnGridEmptyRow(active) && !blnGridInsertRow(active))
            forms::MsgBox(GetMessageText(kMsgCannotAdd), forms::vbCritical, kWarning);
        EnableFormControls();
        showTotal();
    });
}

// Builds the tab-separated item list and, in step with it, the codes: codes[i] belongs to item i.
// A failed read leaves both empty.
QString frmAviationSchedule::sGridGetComboListString(const QString& listName, qint16 width, QStringList& codes) {
    return routine("sGridGetComboListString", QString(), [&] {
        codes.clear();
        const QString command = "Execute cl_cr_select_treftab  '" + SQL_EscapeQuotes(listName) + "' , '" +
                                SQL_EscapeQuotes(gstrRefGroupCd) + "' , '' ," + QString::number(GetListLanguageId());
        QVector<QStringList> rows;
        if (!ReadCommandRows(command, &rows)) return QString();
        QStringList items;
        for (const QStringList& r : rows) {
            const QString code = r.value(0).trimmed();
            QString description = r.value(1);
            while (description.endsWith(u' ')) description.chop(1);
            // The padding puts every code at the same place. A short description is filled up to
            // 50 characters, index 50 is the blank and the code starts at index 51, where itemCode
            // reads it.
            items << PadToWidth(description, width) + u' ' + code;
            codes << code;
        }
        return items.join(u'\t');
    });
}

// The result serves as the combo index because codes and items were filled together. Blanks around
// either code are ignored, case is not; a code that isn't in the list gives -1.
int frmAviationSchedule::intGridStringComboPosition(const QStringList& codes, const QString& code) {
    for (int i = 0; i < codes.size(); ++i)
        if (codes[i].trimmed() == code.trimmed()) return i;
    return -1;
}

bool frmAviationSchedule::blnGridLoadFromDatabase() {
    return routine("blnLoadFromDatabase", false, [&] {
        forms::Grid* g = grdAviation;
        // The values go in without names, so their order here is what ties them to the procedure's
        // parameters.
        SP_Begin(QStringLiteral("cl_cr_tpAvSchdW_SEL"));
        for (const SpValue& v : {SpValue(gstrAppMode), SpValue(gstrRefNo), SpValue(gstrWipIterNo),
                                 SpValue(gstrPolicyIssOffCd), SpValue(gstrPolicyNo), SpValue(glCertNo),
                                 SpValue(gstrRenewalCertNo), SpValue(glEndorNo), SpValue(qint32(mRow.SectNo))})
            SP_AddParam(v);
        if (SP_Exec() != 1) return true;
        if (SP_Results() != 1) {
            forms::MsgBox(GetMessageText(kMsgNotRead), forms::vbExclamation, QStringLiteral("Error Retrieving Record(s)"));
            return false;
        }
        int row = 0;
        while (SP_NextRow() != -2) {
            ++row;
            g->setMaxRows(row);
            // Has to come before the values: the two combo cells need their lists before an entry
            // can be selected by position.
            GridFormatCells(row);
            g->setTextMatrix(row, kColSeq, SP_Data(1).trimmed());
            g->setTextMatrix(row, kColDateOn, FormatServerDate(SP_Data(2)));
            g->setTextMatrix(row, kColDateOff, FormatServerDate(SP_Data(3)));
            g->setTextMatrix(row, kColDays, SP_Data(4).trimmed());
            g->setTypeComboBoxCurSel(row, kColFrame, intGridStringComboPosition(mFrameCodes, SP_Data(5)));
            g->setTypeComboBoxCurSel(row, kColAircraft, intGridStringComboPosition(mAircraftCodes, SP_Data(6)));
            g->setTextMatrix(row, kColRegistration, SP_Data(7).trimmed());
            g->setTextMatrix(row, kColSerial, SP_Data(8).trimmed());
            const auto premium = Currency::fromWire(SP_Data(9).trimmed());
            g->setTextMatrix(row, kColPremium, premium ? premium->toText(2) : QString());
            // An empty status with the stored mark makes the row one that the save passes over
            // until it is edited or deleted.
            g->setTextMatrix(row, kColStatus, QString());
            g->setTextMatrix(row, kColExisting, kTrue);
        }
        SQL_FlushResults(giDBConn);
        return true;
    });
}

// A stored row counts when changed or deleted, a new one only when typed into. A line added and
// deleted again before the save was never on the server and asks for nothing.
bool frmAviationSchedule::blnGridNeedToUpdateDatabase() const {
    for (int r = 1; r <= grdAviation->MaxRows(); ++r) {
        const QString status = grdAviation->TextMatrix(r, kColStatus);
        if (grdAviation->TextMatrix(r, kColExisting) == kTrue ? (status == kDel || status == kUpd) : status == kUpd)
            return true;
    }
    return false;
}

// Goes through the rows in one transaction and changes the grid's marks only after the commit. If
// a step fails, it returns before the commit with statuses untouched, so the next OK tries the
// same rows again.
bool frmAviationSchedule::blnGridUpdateDatabase() {
    return routine("blnGridUpdateDatabase", false, [&] {
        forms::Grid* g = grdAviation;
        // The eight values that identify the section's schedule, in the order that both procedures
        // take them. The delete adds the sequence after them; the update puts the application mode
        // before them.
        const auto keyParams = [this] {
            for (const SpValue& v : {SpValue(gstrRefNo), SpValue(gstrWipIterNo), SpValue(gstrPolicyIssOffCd),
                                     SpValue(gstrPolicyNo), SpValue(glCertNo), SpValue(gstrRenewalCertNo),
                                     SpValue(glEndorNo), SpValue(qint32(mRow.SectNo))})
                SP_AddParam(v);
        };
        // What each written row becomes once the whole save is in: its sequence, or gone.
        QVector<std::pair<int, QString>> stored;
        DateSettingsScope dates;
        SaveTransaction unit;
        for (int r = 1; r <= g->MaxRows(); ++r) {
            const QString status = g->TextMatrix(r, kColStatus);
            const bool existing = g->TextMatrix(r, kColExisting) == kTrue;
            const qint32 seq = g->TextMatrix(r, kColSeq).trimmed().toInt();
            // A stored line the user emptied is removed, as a deleted one.
            const bool remove = existing && (status == kDel || (status == kUpd && blnGridEmptyRow(r)));
            if (remove) {
                SP_Begin(QStringLiteral("cl_cr_tpAvSchdW_DEL"));
                keyParams();
                SP_AddParam(seq);
                if (!RunSaveStep(gstrSPCommand)) {
                    forms::MsgBox(GetMessageText(kMsgNotWritten), forms::vbExclamation,
                                  QStringLiteral("Error Removing Record(s)"));
                    return false;
                }
                // The empty string stands for a removed row in the loop after the commit.
                stored.push_back({r, QString()});
                continue;
            }
            // Passes over rows without changes, new rows that were deleted and new rows left
            // empty.
            if (status != kUpd || blnGridEmptyRow(r)) continue;
            const auto on = cellDate(g->TextMatrix(r, kColDateOn));
            const auto off = cellDate(g->TextMatrix(r, kColDateOff));
            SP_Begin(QStringLiteral("cl_cr_tpAvSchdW_UPD"));
            SP_AddParam(gstrAppMode);
            keyParams();
            // A new line has no sequence yet and sends 0. The sequence to keep is read from the
            // first value of the answer.
            SP_AddParam(existing ? seq : 0);
            SP_AddParam(on ? DateToText(*on) : QString());
            SP_AddParam(off ? DateToText(*off) : QString());
            SP_AddParam(g->TextMatrix(r, kColDays).trimmed().toInt());
            // The cell holds the whole list item, description and code; the server gets the code
            // alone.
            SP_AddParam(itemCode(g->TextMatrix(r, kColFrame)));
            SP_AddParam(itemCode(g->TextMatrix(r, kColAircraft)));
            SP_AddParam(g->TextMatrix(r, kColRegistration));
            SP_AddParam(g->TextMatrix(r, kColSerial));
            SP_AddParam(cellAmount(g->TextMatrix(r, kColPremium)));
            SP_AddParam(gstrSrcSysID);
            SP_AddParam(gstrMainUser);
            QVector<QStringList> rows;
            if (!RunSaveStep(gstrSPCommand, &rows)) {
                forms::MsgBox(GetMessageText(kMsgNotWritten), forms::vbExclamation,
                              QStringLiteral("Error Updating Record(s)"));
                return false;
            }
            stored.push_back({r, rows.value(0).value(0).trimmed()});
        }
        if (!unit.commit()) return false;
        // Written: the lines are the stored ones now, so a later OK writes only what changes again.
        for (const auto& [r, seq] : stored) {
            // A removed row keeps "DEL", so it stays out of the total, but loses its stored mark,
            // so a later save doesn't delete it a second time.
            g->setTextMatrix(r, kColStatus, seq.isEmpty() ? kDel : QString());
            g->setTextMatrix(r, kColExisting, seq.isEmpty() ? QString() : kTrue);
            if (!seq.isEmpty()) g->setTextMatrix(r, kColSeq, seq);
        }
        return true;
    });
}

void frmAviationSchedule::cmdOK_Click() {
    routine("cmdOK_Click", [this] {
        // The active row hasn't been left yet, so its typing may still be just the grid's change
        // flag. Without this call blnGridNeedToUpdateDatabase could miss the last edit.
        GridSetEditStatus(grdAviation->ActiveRow());
        forms::DoEvents();
        if (!blnFormInViewOnlyMode()) {
            // The row check of grdAviation_LeaveCell runs on a change of row, so the row still
            // active gets its check here.
            if (!blnGridCheckValidRow(grdAviation->ActiveRow(), true)) {
                grdAviation->setFocus();
                return;
            }
            if (blnGridNeedToUpdateDatabase()) {
                forms::HourglassPointer hourglass;
                // Not written: the server or the box has said why, and the lines stay to be mended.
                if (!blnGridUpdateDatabase()) return;
            }
        }
        // Set before the unload so that QueryUnload lets it through without asking.
        mClosing = true;
        forms::Unload(this);
    });
}

// Shared by Cancel and the close box. It credits the typing in the active row first, so that a
// last edit counts as a change. With nothing to write it gives true without asking; otherwise Yes
// drops the changes and any other answer returns to the grid.
bool frmAviationSchedule::mayClose() {
    GridSetEditStatus(grdAviation->ActiveRow());
    forms::DoEvents();
    if (!blnGridNeedToUpdateDatabase()) return true;
    if (forms::MsgBox(GetMessageText(kMsgUnsaved), forms::vbYesNo | forms::vbQuestion, kWarning) == forms::vbYes)
        return true;
    grdAviation->setFocus();
    return false;
}

void frmAviationSchedule::cmdCancel_Click() {
    routine("cmdCancel_Click", [this] {
        if (!mayClose()) return;
        mClosing = true;
        forms::Unload(this);
    });
}

void frmAviationSchedule::QueryUnload(bool& cancel, int unloadMode) {
    // The close box asks as Cancel does; the screen's own unloads have asked already.
    if (mClosing || unloadMode != forms::vbFormControlMenu || !mOpened) return;
    routine("Form_QueryUnload", [&] { cancel = !mayClose(); });
}

}  // namespace koru
