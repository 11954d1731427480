/*
 * Runs a schedule of countries with number columns under a few header lists, edited in a grid
 * through the EditGrid kit. The load fills the lists, reads the section for the header, then the
 * schedule for the lines. Each line carries a status: empty or "I" is not stored, "F" is
 * unchanged, "U" is changed; HeaderStatus does the same for the lists. Edits change only the grid,
 * the statuses and PendingDeletes until OK. Insert then checks all lines, and sends deletes and
 * saves in one transaction. A line locked with "E" can be neither edited, deleted nor saved.
 */
#include "sections/specialty/SpecialtySchedule_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/numbering.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/specialty/SpecialtySchedule.h"
#include "sections/specialty/specialty_row.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QSignalBlocker>

#include <set>

namespace koru::SpecialtySchedule_cr {

namespace {

constexpr qint32 kMsgDeleteStored = 432;
constexpr qint32 kMsgRemoveNew = 433;
constexpr qint32 kMsgNoCountry = 464;

constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyEscape = 27;
constexpr qint16 kKeyDelete = 46;
constexpr qint16 kKeyD = 68;
constexpr qint16 kSpecialtyScheduleKeyS = 83;
constexpr qint16 kSpecialtyScheduleShiftCtrl = 2;

// Column 0 holds the line number, 1 the country, the numbers start at 2, and status and lock
// follow. With three number columns these are 2 to 4, the status is 5 and the lock 6.
constexpr int kColCountry = 1;
// With the heading the grid has 100 rows, so lines run from 1 to 99.
constexpr int kLines = 99;

forms::Grid* gridOf(const SpecialtyScheduleForm& s) { return s.Grid; }
QString cell(const SpecialtyScheduleForm& s, int row, int col) { return gridOf(s)->TextMatrix(row, col); }
void setCell(SpecialtyScheduleForm& s, int row, int col, const QString& text) { gridOf(s)->setTextMatrix(row, col, text); }

QString countryOf(const SpecialtyScheduleForm& s, int row) { return TrimBlanks(cell(s, row, kColCountry)); }
QString countryCodeOf(const SpecialtyScheduleForm& s, int row) {
    return SpecialtyItemCode(cell(s, row, kColCountry), s.ListWidth);
}
QString statusOf(const SpecialtyScheduleForm& s, int row) { return TrimBlanks(cell(s, row, s.StatusColumn())); }
// True for "F" and "U". Deleting such a line has to reach the server, whereas an empty or "I" line
// exists only in the grid.
bool stored(const QString& status) { return !status.isEmpty() && status != u"I"; }
bool locked(const SpecialtyScheduleForm& s, int row) {
    // The range check comes first, so the heading row or a row outside the grid counts as not
    // locked and its cell is never read.
    return row >= 1 && row < gridOf(s)->Rows() && TrimBlanks(cell(s, row, s.LockColumn())).toUpper() == u"E";
}
bool specialtyScheduleToWrite(const QString& status) { return status == u"I" || status == u"U"; }

// The number column of a grid column; none for the others.
const SpecialtyNumberColumn* numberColumn(const SpecialtyScheduleForm& s, int col) {
    // Grid column 2 is number 0; the line number and country give a negative index, the status and
    // lock one past the end.
    const int i = col - 2;
    return i >= 0 && i < s.Layout->numbers.size() ? &s.Layout->numbers[i] : nullptr;
}

// A number as the cell or the server writes it, plain ("1,200" 1200); empty when blank.
QString plainNumber(const QString& text) {
    QString t = NormalizeNumberText(TrimBlanks(text));
    t.remove(u',');
    // The word NULL counts as blank too, so blankNumber reports it and it is never sent as a
    // number.
    return t == u"NULL" ? QString() : t;
}
QString formatted(const QString& text, const char* pattern) {
    const QString plain = plainNumber(text);
    if (plain.isEmpty()) return QString();
    // Text that cannot be read as a Currency is shown as a default Currency; only blank text stays
    // blank.
    return FormatNumberPattern(Currency::fromWire(plain).value_or(Currency()), QString::fromLatin1(pattern));
}

QComboBox* headerList(SpecialtyScheduleForm& s, const SpecialtyHeaderList& h) { return s.*h.list; }
bool specialtyScheduleShows(const QComboBox* list) { return list && !TrimBlanks(list->currentText()).isEmpty(); }

void beep() { QApplication::beep(); }

// Selects the item of the code quietly (no list click); no match leaves no selection.
void selectCode(QComboBox* list, const QString& code, qint16 width) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(FindListIndexByPaddedCode(list, TrimBlanks(code), width));
}

void headerStatusAfterRead(SpecialtyScheduleForm& s) {
    // Only the nature and revenue lists decide, whatever other lists the layout has. "I" makes
    // Insert send every unlocked line that has a country.
    s.HeaderStatus = specialtyScheduleShows(s.NatureList) && specialtyScheduleShows(s.EstRevList) ? QStringLiteral("F") : QStringLiteral("I");
}

// Line numbers from 1, "***" on a locked line.
void renumber(SpecialtyScheduleForm& s) {
    qint16 counter = 1;
    // Numbers all lines first; the loop then replaces the number of each locked one, so the order
    // matters.
    NumberGridRows(1, counter, gridOf(s));
    for (int row = 1; row < gridOf(s)->Rows(); ++row)
        if (locked(s, row)) setCell(s, row, 0, QStringLiteral("***"));
}

// Takes the line out; the lines below move up and a blank one closes the grid.
void removeLine(SpecialtyScheduleForm& s, int row) {
    forms::Grid* g = gridOf(s);
    if (row < 1 || row >= g->Rows()) return;
    g->RemoveItem(row);
    // Puts back the row just removed, so the grid keeps its 99 lines and the loops up to Rows()
    // cover the same range.
    g->AddItem(QString());
    renumber(s);
}

void queueDelete(SpecialtyScheduleForm& s, const QString& code) {
    // Blank and repeated codes are left out, so each country is deleted at most once in a save.
    if (!code.isEmpty() && !s.PendingDeletes.contains(code)) s.PendingDeletes << code;
}

void hideEntryButtons(SpecialtyScheduleForm& s) {
    s.CancelEntry->setVisible(false);
    s.AcceptEntry->setVisible(false);
}

QString scheduleKey(const SpecialtyScheduleForm& s) {
    // These four values lead the arguments of both the schedule read and the delete, in this
    // order; a change here alters both commands.
    return QStringList{SQL_FormatValue(CutAtNul(gstrRefNo), 1), SQL_FormatValue(CutAtNul(gstrWipIterNo), 1),
                       SQL_FormatValue(s.SectNo, 2), SQL_FormatValue(s.RiskNo, 2)}
        .join(QStringLiteral(", "));
}

QString deleteCommand(const SpecialtyScheduleForm& s, const QString& code) {
    // The arguments are the four key values, the country code and the application mode, in that
    // order.
    return QStringLiteral("Execute cl_cr_tpsvschdw_prd ") + scheduleKey(s) + QStringLiteral(", ") +
           SQL_FormatValue(code, 1) + QStringLiteral(", ") + SQL_FormatValue(gstrAppMode, 1);
}

QString specialtyScheduleSaveCommand(SpecialtyScheduleForm& s, int row) {
    // Each line is saved as a complete row: its country, the codes of all header lists and its own
    // numbers. The header is thus repeated on every line, which is why a changed header makes
    // Insert send the unchanged lines as well.
    SpecialtyRowValues values;
    values[10] = countryCodeOf(s, row);
    for (const SpecialtyHeaderList& h : s.Layout->header)
        values[h.saveArgument] = SpecialtyChosenCode(headerList(s, h), s.ListWidth);
    for (int i = 0; i < s.Layout->numbers.size(); ++i)
        values[s.Layout->numbers[i].saveArgument] = plainNumber(cell(s, row, 2 + i));
    // Set for this one kind; the other kinds leave argument 30 without a value.
    if (s.Layout->kind == kKindKidnapRansom) values[30] = QStringLiteral("N");
    return SpecialtyRowSaveCommand(s.Layout->kind, s.SectNo, s.RiskNo, values);
}

// The first blank number of the line in the check order, or none.
const SpecialtyNumberColumn* blankNumber(const SpecialtyScheduleForm& s, int row) {
    const SpecialtyNumberColumn* first = nullptr;
    for (int i = 0; i < s.Layout->numbers.size(); ++i) {
        const SpecialtyNumberColumn& n = s.Layout->numbers[i];
        if (!plainNumber(cell(s, row, 2 + i)).isEmpty()) continue;
        // Keeps the lowest checkOrder among the blank columns: if columns with the orders 2, 1 and
        // 3 are all blank, the second is returned. A 0 is a value, not a blank.
        if (!first || n.checkOrder < first->checkOrder) first = &n;
    }
    return first;
}

// The lines of stored countries, for a removal by whole lines.
std::set<QString> storedCountries(const SpecialtyScheduleForm& s) {
    // A set of codes, so the states before and after a removal can be compared even though the
    // lines have moved up.
    std::set<QString> out;
    for (int row = 1; row < gridOf(s)->Rows(); ++row)
        if (stored(statusOf(s, row)) && !countryOf(s, row).isEmpty()) out.insert(countryCodeOf(s, row));
    return out;
}

bool wholeLinesSelected(const SpecialtyScheduleForm& s) {
    const forms::Grid* g = gridOf(s);
    // The selection must reach the last column, the lock flag, even though the status and lock
    // columns have no width.
    return g->SelStartCol() == g->FixedCols() && g->SelEndCol() == g->Cols() - 1;
}

}  // namespace

// --- Loading --------------------------------------------------------------------------------------

bool Form_Load_Core(SpecialtyScheduleForm& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    // Sets the number of columns and rows, so it must run before the headings and widths are
    // written and before any line is read.
    s.InitGrid();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.DisplayGridLabels();
    s.SectNo = QString::number(gGridRow.SectNo);
    s.RiskNo = QString::number(gGridRow.RiskNo);
    // The lists are filled and searched with codes padded to this width, so it has to be set
    // before LoadCountries.
    s.ListWidth = kSpecialtyListWidth;
    s.LoadCountries();
    s.LoadCommon();
    const bool viewOnly = SpecialtyViewOnly();
    if (viewOnly) {
        SetFormReadOnly(&s);
        // The grid and its frame are enabled again, so that a view-only user can still move
        // through the lines; the cores block the edits by asking SpecialtyViewOnly themselves.
        for (QWidget* w : {static_cast<QWidget*>(s.Cancel), static_cast<QWidget*>(s.OK), s.Detail,
                           static_cast<QWidget*>(s.Grid)})
            w->setEnabled(true);
    }
    // Sets the header lists and fills the lines from the section read, which gives no lock flags.
    s.loadDefault();
    renumber(s);
    // Empties the lines and reads them again from the schedule, now with the lock flags. A
    // view-only screen keeps the lines of the section read.
    if (!viewOnly) s.RefreshGrid();
    // Comes after the view-only branch, which enables OK.
    if (s.Layout->okOffUnderDisplayCurrency && gbConvertDispCur) s.OK->setEnabled(false);
    // The grid opens on line 1's country, so that a first click there is on a current cell.
    s.Grid->setRow(1);
    s.Grid->setCol(kColCountry);
    return true;
}

bool InitGrid_Core(SpecialtyScheduleForm& s) {
    forms::Grid* g = gridOf(s);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // The lock is the last column, so its index plus one is the count: 7 with three number
    // columns.
    g->setCols(s.LockColumn() + 1);
    g->setRows(kLines + 1);
    // A country cell holds the whole padded item: it shows its description, no ellipsis.
    g->setTextElideMode(Qt::ElideNone);
    s.m_Controls = {nullptr, g, s.Entry, s.CancelEntry, s.AcceptEntry, s.CountryList};
    s.m_GridState = EditGridState{};
    s.m_GridState.InsertAllowed = -1;
    s.m_GridState.DeleteAllowed = -1;
    s.m_GridState.MoveMode = 0;
    s.m_GridState.CurrentRow = -1;
    s.m_GridState.CurrentCol = -1;
    // Starts from no columns, so a second InitGrid does not build on the first one's definitions.
    s.m_Columns.clear();
    // The line number, status and lock are not editable in place; the country is picked in the
    // list laid over its cell, and the numbers are typed in the entry box. All must be defined
    // before EditGridInitEditors gets them.
    EditGridDefineColumn(s.m_Columns, 0, kEditNotInPlace, kDataNumber, 3, QString(), QString(), 0);
    EditGridDefineColumn(s.m_Columns, kColCountry, kEditOverlayList, kDataText, 30, QString(), QString(), 5);
    for (int i = 0; i < s.Layout->numbers.size(); ++i) {
        const SpecialtyNumberColumn& n = s.Layout->numbers[i];
        EditGridDefineColumn(s.m_Columns, qint16(2 + i), kEditInTextBox, kDataNumber, n.maxLength,
                             QString::fromLatin1(n.entryFormat), QString::fromLatin1(n.cellFormat), 0);
    }
    EditGridDefineColumn(s.m_Columns, qint16(s.StatusColumn()), kEditNotInPlace, kDataText, 1, QString(), QString(), 0);
    EditGridDefineColumn(s.m_Columns, qint16(s.LockColumn()), kEditNotInPlace, kDataText, 1, QString(), QString(), 0);
    EditGridInitEditors(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool DisplayGridLabels_Core(SpecialtyScheduleForm& s) {
    forms::Grid* g = gridOf(s);
    // Widths are in twips, as in the layout.
    g->setColWidth(0, 500);
    g->setColWidth(kColCountry, s.Layout->countryWidth);
    g->setTextMatrix(0, kColCountry, TranslateLabel(QStringLiteral("Country")));
    for (int i = 0; i < s.Layout->numbers.size(); ++i) {
        const SpecialtyNumberColumn& n = s.Layout->numbers[i];
        g->setTextMatrix(0, 2 + i, TranslateLabel(QString::fromLatin1(n.heading)));
        // A heading longer in this font or language than the designed width is not cut.
        g->setColWidth(2 + i, qMax(n.width, g->CellTextWidth(g->TextMatrix(0, 2 + i))));
    }
    // The status and the lock flag are the program's, never the user's to see.
    g->setColWidth(s.StatusColumn(), 0);
    g->setColWidth(s.LockColumn(), 0);
    return true;
}

bool LoadCountries_Core(SpecialtyScheduleForm& s) {
    // The country list also serves the two reads as a lookup from a code to the item text shown in
    // the cell, so it must be filled before either of them.
    const QSignalBlocker quiet(s.CountryList);
    FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.CountryList, s.ListWidth, QStringLiteral("Y"));
    ShowCodesAligned(s.CountryList);
    s.CountryList->setCurrentIndex(-1);
    return true;
}

bool LoadCommon_Core(SpecialtyScheduleForm& s) {
    QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"));
    const auto* name = rating ? rating->findChild<QLineEdit*>(QStringLiteral("txtLastName")) : nullptr;
    s.InsuredName->setText(name ? name->text() : QString());
    for (const SpecialtyHeaderList& h : s.Layout->header) {
        // Used without a null check, so every list named in the layout must have been set by the
        // screen.
        QComboBox* list = headerList(s, h);
        const QSignalBlocker quiet(list);
        FillRefTableList(QString::fromLatin1(h.listName), list, s.ListWidth, QStringLiteral("Y"));
        // Rewrites the item texts after the fill and before anything is selected, so later
        // searches by code run on the final texts.
        if (h.numbersNormalized)
            for (int i = 0; i < list->count(); ++i) list->setItemText(i, NormalizedNumberEntry(list->itemText(i), s.ListWidth));
        list->setCurrentIndex(-1);
    }
    return true;
}

bool loadDefault_Core(SpecialtyScheduleForm& s) {
    QVector<QStringList> rows;
    // A failed read leaves HeaderStatus empty; the first pick in a header list then makes it "I".
    if (!ReadCommandRows(SpecialtyRowReadCommand(s.Layout->kind, s.SectNo, s.RiskNo, s.Layout->lowerExec), &rows))
        return true;
    forms::Grid* g = gridOf(s);
    int line = 0;
    for (const QStringList& r : rows) {
        if (++line >= g->Rows()) break;
        g->setRow(line);
        // Every row carries the header codes, so the lists end up showing those of the last row
        // read.
        for (const SpecialtyHeaderList& h : s.Layout->header) selectCode(headerList(s, h), r.value(h.readColumn - 1), s.ListWidth);
        // Selects the code in the country list and copies the item's whole text into the cell. A
        // code missing from the list leaves the cell blank, and a line without a country is
        // skipped by Insert.
        selectCode(s.CountryList, r.value(s.Layout->countryReadColumn - 1), s.ListWidth);
        headerStatusAfterRead(s);
        setCell(s, line, kColCountry, s.CountryList->currentText());
        for (int i = 0; i < s.Layout->numbers.size(); ++i)
            setCell(s, line, 2 + i, formatted(r.value(s.Layout->numbers[i].readColumn - 1), s.Layout->numbers[i].cellFormat));
        setCell(s, line, s.StatusColumn(), QStringLiteral("F"));
    }
    // Covers a read without rows, where the loop never sets the status: the lists are blank, so it
    // becomes "I".
    headerStatusAfterRead(s);
    return true;
}

bool RefreshGrid_Core(SpecialtyScheduleForm& s) {
    forms::Grid* g = gridOf(s);
    // Starts at row 1 and column 1, which keeps the headings and line numbers. All other cells are
    // emptied before the read, so a failed read leaves an empty schedule.
    for (int row = 1; row < g->Rows(); ++row)
        for (int col = 1; col < g->Cols(); ++col) setCell(s, row, col, QString());
    QVector<QStringList> rows;
    const bool read = ReadCommandRows(QStringLiteral("Execute cl_cr_tpsvschdw_prs ") + scheduleKey(s) +
                                          QStringLiteral(", '") + s.Layout->kind + u'\'',
                                      &rows);
    int line = 0;
    if (read)
        for (const QStringList& r : rows) {
            if (++line >= g->Rows()) break;
            selectCode(s.CountryList, r.value(0), s.ListWidth);
            setCell(s, line, kColCountry, s.CountryList->currentText());
            // The row holds the country at index 0, then the numbers in layout order, then the
            // lock flag: with three numbers, indexes 1 to 3 and 4.
            for (int i = 0; i < s.Layout->numbers.size(); ++i)
                setCell(s, line, 2 + i, formatted(r.value(1 + i), s.Layout->numbers[i].cellFormat));
            setCell(s, line, s.StatusColumn(), QStringLiteral("F"));
            setCell(s, line, s.LockColumn(), TrimBlanks(r.value(1 + int(s.Layout->numbers.size()))));
        }
    // Has to follow the read, because it marks the lines by the lock flags just set.
    renumber(s);
    return true;
}

// --- The schedule's lines ---------------------------------------------------------------------------

bool DeleteRow_Core(SpecialtyScheduleForm& s) {
    forms::Grid* g = gridOf(s);
    // Kept because taking a line out can move the current cell; the cursor is put back at the end.
    const int row = g->Row(), col = g->Col();
    if (row < 1 || locked(s, row)) return true;
    const int style = forms::vbExclamation | forms::vbYesNo;
    if (stored(statusOf(s, row))) {
        // The stored line goes with OK's save; Cancel keeps it.
        if (forms::MsgBox(GetMessageText(kMsgDeleteStored), style, gstrAppTitle) == forms::vbNo) return true;
        // The code is queued before the line goes, since afterwards this row holds the next line's
        // country.
        queueDelete(s, countryCodeOf(s, row));
        removeLine(s, row);
    } else if (!countryOf(s, row).isEmpty()) {
        // A new line is only taken out of the grid: the server never had it, so nothing is queued.
        // A line with neither status nor country is left as it is, without a question.
        if (forms::MsgBox(GetMessageText(kMsgRemoveNew), style, gstrAppTitle) == forms::vbNo) return true;
        removeLine(s, row);
    }
    // The line that moved up becomes current, and the limit keeps the row inside the grid.
    g->setRow(qMin(row, g->Rows() - 1));
    g->setCol(col);
    return true;
}

bool EscapeRoutine_Core(SpecialtyScheduleForm& s) {
    s.Entry->setEnabled(true);
    return true;
}

bool grid_Click_Core(SpecialtyScheduleForm& s) {
    if (SpecialtyViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    const int row = g->Row(), col = g->Col();
    if (locked(s, row)) {
        beep();
        return true;
    }
    s.EscapeRoutine();
    // The entry box opens only on a line that already has a country, so numbers cannot be typed
    // into an empty line.
    if (const SpecialtyNumberColumn* n = numberColumn(s, col); n && !countryOf(s, row).isEmpty()) {
        // The cell's text is turned from the cell format into the entry format, and the tag keeps
        // the same starting value.
        const QString value = formatted(cell(s, row, col), n->entryFormat);
        forms::setTag(s.Entry, value);
        s.Entry->setText(value);
        s.Entry->setMaxLength(n->maxLength);
        s.Entry->setVisible(true);
        s.Entry->setFocus(Qt::OtherFocusReason);
    } else if (col == kColCountry) {
        s.Entry->setVisible(false);
    }
    // Showing the box and moving the focus can run other handlers, so the clicked cell is made
    // current again before the kit works on it.
    g->setRow(row);
    g->setCol(col);
    EditGridClick(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool grid_DblClick_Core(SpecialtyScheduleForm& s) {
    if (SpecialtyViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    s.Entry->setVisible(false);
    forms::HourglassPointer hourglass;
    const int row = g->Row(), col = g->Col();
    if (row < 1) return true;
    if (locked(s, row)) {
        beep();
        return true;
    }
    const QString status = statusOf(s, row);
    if (row == 1) {
        if (col != kColCountry || !(status == u"I" || countryOf(s, row).isEmpty())) return true;
    } else if (countryOf(s, row - 1).isEmpty() || status == u"F" || status == u"U") {
        beep();
        return true;
    }
    // Shows the line's present country in the list before it opens; an empty cell gives no
    // selection.
    if (col == kColCountry) selectCode(s.CountryList, countryCodeOf(s, row), s.ListWidth);
    EditGridShowEditor(s.m_Controls, s.m_GridState, s.m_Columns);
    forms::RunSteps({}, [&s] { return grid_SelChange_Core(s); });
    // The line is marked at once, before a country is picked. If none follows, Insert still skips
    // it, as it has no country.
    setCell(s, row, s.StatusColumn(), status == u"F" ? QStringLiteral("U") : QStringLiteral("I"));
    g->setRow(row);
    g->setCol(col);
    return true;
}

bool grid_KeyPress_Core(SpecialtyScheduleForm& s, qint16& keyAscii) {
    if (SpecialtyViewOnly()) return true;
    const int row = gridOf(s)->Row();
    if (locked(s, row) || countryOf(s, row).isEmpty()) {
        beep();
        // Swallows the key, so nothing starts an edit on a locked line or one without a country.
        keyAscii = 0;
        return true;
    }
    EditGridKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    return true;
}

bool grid_KeyDown_Core(SpecialtyScheduleForm& s, qint16& keyCode, qint16 shift) {
    if (SpecialtyViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    const bool ctrl = (shift & kSpecialtyScheduleShiftCtrl) != 0;
    // With the shortcuts on, Ctrl combinations pass even on a locked line; the click and
    // double-click cores called below then do the beep and refuse.
    if (locked(s, g->Row()) && !(ctrl && s.Layout->ctrlShortcuts)) {
        beep();
        keyCode = 0;
        return true;
    }
    if (!locked(s, g->Row())) {
        if (keyCode == kKeyDelete && wholeLinesSelected(s)) {
            // One locked line in the range refuses the whole removal. The selection can run
            // upwards, hence qMin and qMax.
            for (int row = qMin(g->SelStartRow(), g->SelEndRow()); row <= qMax(g->SelStartRow(), g->SelEndRow()); ++row)
                if (locked(s, row)) {
                    beep();
                    keyCode = 0;
                    return true;
                }
            // The kit removes the lines itself, so what went is found by comparing: with {A, B, C}
            // stored before and {A} after, B and C are queued. Codes of new lines are in neither
            // set and are not queued.
            const std::set<QString> before = storedCountries(s);
            EditGridKeyDown(s.m_Controls, s.m_GridState, s.m_Columns, keyCode);
            const std::set<QString> after = storedCountries(s);
            for (const QString& code : before)
                if (!after.count(code)) queueDelete(s, code);
            renumber(s);
            // The key is spent here; the tests below must not see it.
            keyCode = 0;
        } else {
            if (keyCode == kKeyDelete) {
                s.DeleteRow();
                // Set to 0 so that the kit, called next with the same variable, does not handle
                // Delete a second time.
                keyCode = 0;
            } else if (keyCode == kKeyEscape) {
                s.EscapeRoutine();
            }
            // The kit may add or remove lines on a key; a changed row count is the sign to number
            // them again.
            const int rows = g->Rows();
            EditGridKeyDown(s.m_Controls, s.m_GridState, s.m_Columns, keyCode);
            if (g->Rows() != rows) renumber(s);
        }
    }
    // Ctrl+D stands for a double click and Ctrl+S for a click on the current cell; only layouts
    // with ctrlShortcuts have them.
    if (ctrl && s.Layout->ctrlShortcuts && keyCode == kKeyD) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return grid_DblClick_Core(s); });
    } else if (ctrl && s.Layout->ctrlShortcuts && keyCode == kSpecialtyScheduleKeyS) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return grid_Click_Core(s); });
    }
    return true;
}

bool grid_SelChange_Core(SpecialtyScheduleForm& s) {
    if (SpecialtyViewOnly()) return false;
    if (locked(s, gridOf(s)->Row())) {
        beep();
        return true;
    }
    EditGridSelChange(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

// --- The entry box and its buttons -------------------------------------------------------------------

bool txtEntry_GotFocus_Core(SpecialtyScheduleForm& s) {
    // Enables the box first, in case it was left disabled.
    s.EscapeRoutine();
    s.CancelEntry->setVisible(true);
    s.AcceptEntry->setVisible(true);
    // Enter in the box stores the number; it must not press OK.
    s.OK->setDefault(false);
    s.OK->setAutoDefault(false);
    return true;
}

bool txtEntry_KeyPress_Core(SpecialtyScheduleForm& s, qint16& keyAscii) {
    // Copied because the kit gets keyAscii next, and Enter is tested only afterwards.
    const qint16 key = keyAscii;
    const bool storedCell = EditGridEditorKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    const int row = gridOf(s)->Row();
    if (row >= 1 && !countryOf(s, row).isEmpty()) {
        const QString status = statusOf(s, row);
        // A line read from the server becomes "U", any other "I", so Insert picks it up. Lines
        // without a country are not marked.
        setCell(s, row, s.StatusColumn(), status == u"F" || status == u"U" ? QStringLiteral("U") : QStringLiteral("I"));
    }
    // The box closes only if the kit took the value; a refused number leaves it open for
    // correction.
    if (key == kKeyEnter && storedCell) s.Entry->setVisible(false);
    return true;
}

bool txtEntry_LostFocus_Core(SpecialtyScheduleForm& s) {
    // While the box is open the buttons stay: clicking one can take the focus from the box first,
    // and a button hidden at that point would miss its click.
    if (!s.Entry->isVisible()) hideEntryButtons(s);
    return true;
}

bool cmdX_Click_Core(SpecialtyScheduleForm& s) {
    const forms::QuietFocus quiet;
    // Closes the box without passing a key to the kit, so the typed text is not stored in the
    // cell.
    hideEntryButtons(s);
    s.Entry->setVisible(false);
    gridOf(s)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool cmdY_Click_Core(SpecialtyScheduleForm& s) {
    if (s.Entry->isVisible()) {
        const forms::QuietFocus quiet;
        // Accepting is the same as Enter in the box, so storing and marking the line stay in one
        // place. With the box closed there is nothing to store and only the buttons are hidden.
        qint16 key = kKeyEnter;
        forms::RunSteps({}, [&] { return txtEntry_KeyPress_Core(s, key); });
    }
    hideEntryButtons(s);
    return true;
}

bool cmbGridOption_Click_Core(SpecialtyScheduleForm& s) {
    // Without a selected item there is no country to hand to the kit.
    if (s.CountryList->currentIndex() < 0) return true;
    EditGridComboClick(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool cmbGridOption_LostFocus_Core(SpecialtyScheduleForm& s) {
    EditGridComboLostFocus(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool HeaderList_Click_Core(SpecialtyScheduleForm& s) {
    // "I" and "U" stay unchanged. Either of them makes Insert send all unlocked lines with a
    // country.
    if (s.HeaderStatus == u"F") s.HeaderStatus = QStringLiteral("U");
    else if (s.HeaderStatus.isEmpty()) s.HeaderStatus = QStringLiteral("I");
    return true;
}

// --- Validation, save, OK and Cancel -----------------------------------------------------------------

bool CheckValid_Core(SpecialtyScheduleForm& s, qint16& result) {
    // Only the header lists are checked here; the countries and numbers are checked in Insert.
    result = 1;
    for (const SpecialtyHeaderList& h : s.Layout->header)
        if (!specialtyScheduleShows(headerList(s, h))) result = 0;
    if (result == 1) return true;
    ClearValidationList();
    for (const SpecialtyHeaderList& h : s.Layout->header) {
        QComboBox* list = headerList(s, h);
        // Every blank list adds its message, in layout order, so the user sees them all at once.
        if (specialtyScheduleShows(list)) continue;
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
        AddValidationMessage(GetMessageText(h.blankMessage));
    }
    ShowValidationList();
    return true;
}

bool Insert_Core(SpecialtyScheduleForm& s, bool& result) {
    result = false;
    forms::Grid* g = gridOf(s);
    QVector<int> lines;
    bool anyCountry = false;
    const bool headerChanged = specialtyScheduleToWrite(s.HeaderStatus);
    for (int row = 1; row < g->Rows(); ++row) {
        if (countryOf(s, row).isEmpty()) continue;
        // Set before the lock test, so a schedule with only locked lines counts as having a
        // country.
        anyCountry = true;
        if (locked(s, row) || !(specialtyScheduleToWrite(statusOf(s, row)) || headerChanged)) continue;
        lines << row;
    }
    const auto refuse = [&](const QString& text, int row) {
        forms::MsgBox(text, forms::vbOKOnly);
        if (row > 0) g->setRow(row);
        g->setFocus(Qt::OtherFocusReason);
        // True ends the core normally; the refusal shows in result, which is still False.
        return true;
    };
    // Row 0 stands for no particular line, so the cursor stays where it is.
    if (!anyCountry) return refuse(GetMessageText(kMsgNoCountry), 0);
    // Every line is checked before the first is written: a refused save writes nothing.
    for (int row : lines)
        if (const SpecialtyNumberColumn* n = blankNumber(s, row))
            return refuse(GetMessageText(n->blankMessage) + QString::number(row), row);
    {
        // Each early return below leaves without the commit and before the statuses and
        // PendingDeletes are touched, so the next OK sends everything again.
        SaveTransaction unit;
        if (!unit.begun()) return true;
        // Deletes go before saves: a country that was deleted and entered again must not be
        // removed after its new line is written.
        for (const QString& code : s.PendingDeletes)
            if (!RunSaveStep(deleteCommand(s, code))) return true;
        for (int row : lines)
            if (!RunSaveStep(specialtyScheduleSaveCommand(s, row))) {
                // Puts the cursor on the line whose save failed.
                g->setRow(row);
                return true;
            }
        if (!unit.commit()) return true;
    }
    // Done only after the commit, so "F" always means that the server has the line.
    for (int row : lines) setCell(s, row, s.StatusColumn(), QStringLiteral("F"));
    s.PendingDeletes.clear();
    // Also reached when there was nothing to send: the ratings are invalidated and the worksheet
    // row is marked on every accepted OK.
    InvalidateRatingResults();
    if (const qint16 r = GridMarkRowDirty(gGridRow.Row)) RaiseGridError(r);
    if (const qint16 r = GridMarkRiskChanged(gGridRow.Row)) RaiseGridError(r);
    result = true;
    return true;
}

bool cmdOK_Click_Core(SpecialtyScheduleForm& s) {
    // The two steps go over as callbacks, so both run through the form's public methods.
    SpecialtyOk(s, [&s] { return s.CheckValid(); }, [&s] { return s.Insert(); });
    return true;
}

bool cmdCancel_Click_Core(SpecialtyScheduleForm& s) {
    s.CountryList->clear();
    // Nothing has been sent before OK, so dropping the queue is enough to keep the stored lines.
    s.PendingDeletes.clear();
    forms::Unload(&s);
    return true;
}

}  // namespace koru::SpecialtySchedule_cr
