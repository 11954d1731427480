#pragma once
// Editing a list grid in place: a shared text box takes the typing for ordinary cells, overlay
// editors (a list, a date box) sit over the current cell of their columns, Enter stores the value
// by the column's data type and moves on, Insert and Delete add and remove whole rows.
//
// The kit keeps no state: each screen owns its control array, state and column definitions and
// hands them to every routine.

#include "money/currency.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

namespace koru {

namespace forms {
class Grid;
}

// Controls by position: 1 the grid, 2 the shared text box, 3 the cancel button, 4 the accept
// button, 5 and up the columns' overlay editors. Position 0 holds nothing.
using EditGridControls = QVector<QPointer<QWidget>>;

struct EditGridState {
    qint16 GridIndex = 1;
    qint16 TextBoxIndex = 2;  // a screen may point it at its date box while a date column is current
    qint16 CancelIndex = 3;
    qint16 AcceptIndex = 4;
    qint16 InsertAllowed = 0;  // -1 lets the Insert key add rows
    qint16 DeleteAllowed = 0;  // -1 lets the Delete key remove rows
    qint16 MoveMode = 0;       // after a stored Enter: 0 stay, 1 across, 2 down
    qint16 CurrentRow = 0;     // cell at the last selection change
    qint16 CurrentCol = 0;
};

enum EditGridEditorKind : qint16 {
    kEditInTextBox = 1,
    kEditNotInPlace = 2,
    kEditOverlay = 3,
    kEditOverlayList = 4,
};

enum EditGridDataType : qint16 {
    kDataText = 1,
    kDataNumber = 2,
    kDataDate = 3,
    kDataYear = 4,
};

struct EditGridColumn {
    qint16 EditorKind = kEditNotInPlace;
    qint16 DataType = kDataText;
    qint16 MaxLength = 0;
    QString EditFormat;  // number shown in the text box, e.g. "0.00"
    QString CellFormat;  // number or year written to the cell, e.g. "##,##0.00"
    qint16 EditorIndex = 0;
};

// One entry per grid column, indexes 0 up to and including the column count.
using EditGridColumns = QVector<EditGridColumn>;

// --- Set-up ------------------------------------------------------------------------------------
void EditGridDefineColumn(EditGridColumns& columns, qint16 index, qint16 editorKind, qint16 dataType,
                          qint16 maxLength, const QString& editFormat, const QString& cellFormat,
                          qint16 editorIndex);
void EditGridInitEditors(const EditGridControls& controls, const EditGridState& state,
                         const EditGridColumns& columns);

// --- Events of the grid ------------------------------------------------------------------------
void EditGridSelChange(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns);
void EditGridClick(const EditGridControls& controls, const EditGridState& state, const EditGridColumns& columns);
void EditGridShowEditor(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns);
void EditGridKeyDown(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns,
                     qint16& keyCode);
void EditGridKeyPress(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns,
                      qint16& keyAscii);

// --- Events of the editors ---------------------------------------------------------------------
// Key press of the text box (or date box): Enter and Esc end the edit and are consumed. True when
// the text was stored in the current cell.
bool EditGridEditorKeyPress(const EditGridControls& controls, EditGridState& state,
                            const EditGridColumns& columns, qint16& keyAscii);
void EditGridComboClick(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns);
void EditGridComboLostFocus(const EditGridControls& controls, const EditGridState& state,
                            const EditGridColumns& columns);
void EditGridCancelEdit(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns);

// --- Supporting routines -----------------------------------------------------------------------
void EditGridLoadEditor(const EditGridControls& controls, const EditGridState& state,
                        const EditGridColumns& columns);
// Checks the text by the current column's data type and writes it into the current cell.
bool EditGridStoreCell(forms::Grid* grid, const QString& text, const EditGridColumns& columns);

// A number formatted with a numeric pattern of the old runtime ("0.00", "##,##0.00", "####.##"),
// with the workstation's decimal and thousands marks. An empty pattern gives the number's plain
// exact text.
QString FormatNumberPattern(Currency value, const QString& pattern);
// The mark of a row to be deleted: a red cross of size by size pixels.
QPixmap DeletionMarkPicture(int size);
// Puts the picture on the row's heading, in the fixed first column (the grid's header item holds
// it); a null picture takes it away.
void SetRowHeadingPicture(forms::Grid* grid, int row, const QPixmap& picture);

// The runtime's "Standard" number format: grouped thousands and two decimals, with the
// workstation's marks.
QString standardNumber(Currency value);

}  // namespace koru
