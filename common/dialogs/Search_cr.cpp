/*
 * Looks for a text in one column of the grid held by gobjSearchGrid and moves the active cell to
 * the match. Activation fills cboCol with headings and lstColNum with the column numbers, row for
 * row; both must stay on the same row, because the search takes its column from lstColNum. Find
 * starts at row 1 and enables cmdNext on a hit; Find Next goes on from the active cell. The grid
 * is fetched anew for each search, not kept.
 */
#include "common/dialogs/Search_cr.h"

#include "common/dialogs/frmSearch.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

namespace koru::Search_cr {

namespace {

constexpr qint32 kYellow = 0x00FFFF;

// Null when gobjSearchGrid is empty, holds another kind of object or a grid that is not in
// Spreadsheet style, so callers must be ready for null.
forms::Grid* searchGrid() {
    auto* grid = qobject_cast<forms::Grid*>(gobjSearchGrid.data());
    return grid && grid->gridStyle() == forms::Grid::Spreadsheet ? grid : nullptr;
}

// True means the caller must stop: the text is empty or blank, the user has been told and the
// focus is back in the box.
bool soughtIsEmpty(frmSearch& screen) {
    if (!LTrimBlanks(screen.txtSearch->text()).isEmpty()) return false;
    forms::MsgBox(GetMessageText(328), forms::vbExclamation);
    screen.txtSearch->setFocus(Qt::OtherFocusReason);
    return true;
}

void notFound(frmSearch& screen) {
    forms::MsgBox(GetMessageText(1631), forms::vbInformation);
    screen.txtSearch->setFocus(Qt::OtherFocusReason);
}

}  // namespace

bool CellMatches(const QString& cellText, const QString& sought, bool exactMatch) {
    // Trailing blanks count: in an exact match "  abc" equals "ABC", but "abc " does not.
    const QString cell = LTrimBlanks(cellText);
    const QString text = LTrimBlanks(sought);
    return exactMatch ? cell.compare(text, Qt::CaseInsensitive) == 0 : cell.contains(text, Qt::CaseInsensitive);
}

bool Form_Load_Core(frmSearch& screen) {
    TranslateFormLabels(&screen, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&screen);
    return true;
}

bool Form_Activate_Core(frmSearch& screen) {
    forms::Grid* grid = searchGrid();
    if (!grid) {
        forms::MsgBox(QStringLiteral("Internal Error: Rating Grid Information Not Available"), forms::vbCritical);
        return cmdCancel_Click_Core(screen);
    }
    forms::ClearList(screen.cboCol);
    forms::ClearList(screen.lstColNum);
    // Column 1 is never offered.
    for (int col = 2; col <= grid->MaxCols(); ++col) {
        // Row 0 supplies the headings. List row n stands for column n + 2: a grid of 4 columns
        // gives the rows 0, 1 and 2 for columns 2, 3 and 4.
        forms::AddItem(screen.cboCol, grid->TextMatrix(0, col));
        forms::AddItem(screen.lstColNum, QString::number(col));
    }
    screen.txtSearch->clear();
    if (forms::ListCount(screen.cboCol) > 0) {
        forms::setListIndex(screen.cboCol, 0);
        // Set here as well, since choosing the cboCol entry from code does not run
        // cboCol_Click_Core.
        forms::setListIndex(screen.lstColNum, 0);
    }
    forms::setBackColor(screen.txtSearch, kYellow);
    screen.txtSearch->setFocus(Qt::OtherFocusReason);
    return true;
}

bool cboCol_Click_Core(frmSearch& screen) {
    forms::setListIndex(screen.lstColNum, forms::ListIndex(screen.cboCol));
    return true;
}

bool txtSearch_KeyPress_Core(frmSearch& screen, qint16& keyAscii) {
    if (keyAscii != 13) return true;
    keyAscii = 0;
    return cmdOk_Click_Core(screen);
}

bool FindInWorksheetGrid(frmSearch& screen, forms::Grid* grid, bool fromActiveCell) {
    if (!grid) return false;
    // toInt gives 0 for an empty text, so having no chosen column ends in the range check below.
    const int col = forms::ListText(screen.lstColNum).toInt();
    if (col < 1 || col > grid->MaxCols()) return false;
    const QString sought = screen.txtSearch->text();
    const bool exact = screen.chkMatch->isChecked();

    int from = 1;
    int to = grid->MaxRows();
    int step = 1;
    // The active row itself is left out, or the same match would be found again. From row 5 of 10,
    // down tests 6 to 10 and up tests 4 to 1.
    if (fromActiveCell) {
        if (screen.optUp->isChecked()) {
            from = grid->ActiveRow() - 1;
            to = 1;
            step = -1;
        } else {
            from = grid->ActiveRow() + 1;
        }
    }
    for (int row = from; step > 0 ? row <= to : row >= to; row += step) {
        if (row < 1 || row > grid->MaxRows()) break;
        if (!CellMatches(grid->TextMatrix(row, col), sought, exact)) continue;
        // Row and column are set first because the action then works on that cell.
        grid->setRow(row);
        grid->setCol(col);
        grid->setAction(forms::Grid::ActionActiveCell);
        return true;
    }
    return false;
}

bool cmdOk_Click_Core(frmSearch& screen) {
    if (soughtIsEmpty(screen)) return true;
    if (FindInWorksheetGrid(screen, searchGrid(), false))
        screen.cmdNext->setEnabled(true);
    else
        notFound(screen);
    return true;
}

bool cmdNext_Click_Core(frmSearch& screen) {
    if (soughtIsEmpty(screen)) return true;
    // A null grid or an invalid column also comes back as false and gives the same message.
    if (!FindInWorksheetGrid(screen, searchGrid(), true)) notFound(screen);
    return true;
}

bool cmdCancel_Click_Core(frmSearch& screen) {
    forms::Unload(&screen);
    return true;
}

}  // namespace koru::Search_cr
