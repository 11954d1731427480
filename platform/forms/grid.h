#pragma once
// The grid control of the screens: the list grids (fixed heading row and column, whole-row
// selection from the heading column) and the spreadsheet grid of the worksheet (typed cells,
// locked cells, colours, hidden rows, deferred redraw, an active cell apart from the cell the
// properties address).
//
// Rows and columns are numbered the old way everywhere in this class, including where a name of
// the base class is reused: row 0 is the heading row and column 0 the heading column when the
// grid has them (FixedRows / FixedCols 1), data rows and columns follow. The heading row is the
// table's horizontal header and the heading column its vertical header, so they stay in view
// while the data scrolls. Widths and heights are in twips (15 per pixel).

#include "money/currency.h"

#include <QDate>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTableView>
#include <QTableWidget>

namespace koru::forms {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum GridStyle {
        // Row and Col move the cursor (the current cell) whenever they address a data cell. Tab
        // leaves the grid; reached by the keyboard it has a current, chosen row.
        FlexGrid,
        // Row and Col only address a cell for the other properties; Action 0 makes the addressed
        // cell the active one. Data cells are edited in place by their cell type; Tab moves from
        // cell to cell.
        Spreadsheet,
    };

    // Cell types of the spreadsheet grid, numbered as the old control numbered them.
    enum CellTypeValue {
        CellTypeDate = 0,
        CellTypeEdit = 1,
        CellTypeFloat = 2,
        CellTypeInteger = 3,
        CellTypeStaticText = 5,
        CellTypeComboBox = 8,
        CellTypePicture = 9,
        CellTypeCheckBox = 10,
    };

    // Horizontal alignment of a cell's text.
    enum HAlignValue { HAlignLeft = 0, HAlignRight = 1, HAlignCenter = 2 };

    // What the in-place editor of a number cell accepts.
    struct FloatFormat {
        int decimals = 2;
        Currency min = Currency::fromUnits(-999999999900);  // -99,999,999.99
        Currency max = Currency::fromUnits(999999999900);   // 99,999,999.99
        bool separators = true;
    };

    // Action values: 0 makes the addressed cell the active one; 3 clears the addressed cell's
    // text and picture (its type and format stay); 5 deletes the addressed row, the rows below
    // moving up (RemoveItem).
    enum ActionValue { ActionActiveCell = 0, ActionClear = 3, ActionDeleteRow = 5 };

    // Operation modes: normal cell work, read-only (cells chosen, nothing edited), or row mode
    // (whole rows chosen, nothing edited).
    enum OperationModeValue { OperationNormal = 0, OperationReadOnly = 1, OperationRow = 2 };

    // What a date cell's editor takes: a date in the format, not before the earliest one; an
    // empty text empties the cell.
    struct DateFormat {
        QString format = QStringLiteral("MM/dd/yyyy");
        QDate earliest = QDate(1900, 1, 1);
    };

    explicit Grid(QWidget* parent = nullptr);

    GridStyle gridStyle() const { return style_; }
    void setGridStyle(GridStyle style);

    // --- Size: Rows and Cols count the fixed ones; MaxRows and MaxCols only the data ones -----
    int Rows() const { return rowCount() + fixedRows_; }
    void setRows(int rows);
    int Cols() const { return columnCount() + fixedCols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixed);  // 0 or 1
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int fixed);  // 0 or 1
    int MaxRows() const { return rowCount(); }
    void setMaxRows(int rows) { setRows(rows + fixedRows_); }
    int MaxCols() const { return columnCount(); }
    void setMaxCols(int cols) { setCols(cols + fixedCols_); }

    // --- The addressed cell and the active cell ------------------------------------------------
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    // The cursor; FixedRows / FixedCols while there is none.
    int ActiveRow() const;
    int ActiveCol() const;
    void setAction(int action);
    void SetActiveCell(int col, int row);

    // --- Texts ------------------------------------------------------------------------------
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString GetText(int col, int row) const { return TextMatrix(row, col); }
    void SetText(int col, int row, const QString& text) { setTextMatrix(row, col, text); }
    // Empties every cell, headings included.
    void Clear();

    // --- Rows as list items -------------------------------------------------------------------
    // Inserts a row at index (-1: after the last) with its cells from the tab-separated text.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);

    // Sorts the rows of the block (data rows row1 to row2, columns col1 to col2) ascending by the
    // texts of the first key column, then of the second (0: none); each row's cells travel with
    // their formats and locks. Rows of equal keys keep their order.
    void Sort(int col1, int row1, int col2, int row2, int key1, int key2 = 0);

    // --- Selection (a single block; whole rows when it spans every data column) ---------------
    int SelStartRow() const;
    int SelEndRow() const;
    int SelStartCol() const;
    int SelEndCol() const;
    void setSelStartRow(int row);
    void setSelEndRow(int row);
    void setSelStartCol(int col);
    void setSelEndCol(int col);
    // Selects the block (corners in any order); the cursor goes to the first corner.
    void SetSelection(int row1, int col1, int row2, int col2);

    // --- Geometry -----------------------------------------------------------------------------
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);  // 0 hides the column
    // At least twips wide, and wider where its heading or a text of its cells would be cut, up
    // to mostTwips (0: no limit); a longer text is cut with "...".
    void setColWidthToFit(int col, int twips, int mostTwips = 0);
    // The width a cell needs to show the text whole, its margins with it, in twips.
    int CellTextWidth(const QString& text) const;
    // As wide as a cell showing that many average characters of the grid's font.
    void setColWidthInChars(int col, int chars);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);  // 0 hides the row
    bool RowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    // First data row and column in view.
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    // The first data columns stay in view while the others scroll sideways (0: none).
    int ColsFrozen() const { return colsFrozen_; }
    void setColsFrozen(int cols);
    // The cell's rectangle in the grid's own pixel coordinates (empty for a heading cell or a
    // cell out of range).
    QRect CellRect(int row, int col) const;
    // The grid's own height in twips; what was set is read back exactly while the grid keeps it.
    int Height() const;
    void setHeight(int twips);
    // Scroll bars shown when the cells do not fit: 0 none, 1 horizontal, 2 vertical, 3 both.
    enum ScrollBarsValue { ScrollBarsNone = 0, ScrollBarsHorizontal = 1, ScrollBarsVertical = 2, ScrollBarsBoth = 3 };
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);
    // The last data row with a text in any cell, headings aside; 0 when no row holds one.
    int DataRowCnt() const;

    // --- Cell formats. Row or column -1 means every row or column; a setting made for a whole
    // column also holds for rows added later. ---------------------------------------------------
    int CellType(int row, int col) const;
    void setCellType(int row, int col, int type);
    // Items of a combo-box cell, tab-separated.
    QString TypeComboBoxList(int row, int col) const;
    void setTypeComboBoxList(int row, int col, const QString& items);
    // Whether a combo-box cell also takes a typed text besides its items (default: items only).
    bool TypeComboBoxEditable(int row, int col) const;
    void setTypeComboBoxEditable(int row, int col, bool editable);
    // The chosen entry of one combo-box cell, from 0; -1 for none, and for a cell of another type.
    // The cell shows the whole text of its chosen entry: choosing one writes it, -1 empties it.
    int TypeComboBoxCurSel(int row, int col) const;
    void setTypeComboBoxCurSel(int row, int col, int index);
    int CellHAlign(int row, int col) const;
    void setCellHAlign(int row, int col, int align);
    // A picture cell shows its picture centred, neither scaled nor stretched; a cell given
    // another type loses its picture.
    QPixmap CellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap& picture);
    // The longest text the in-place editor takes; 0 for no limit.
    int TypeMaxEditLen(int row, int col) const;
    void setTypeMaxEditLen(int row, int col, int length);
    FloatFormat TypeFloat(int row, int col) const;
    void setTypeFloat(int row, int col, const FloatFormat& format);
    DateFormat TypeDate(int row, int col) const;
    void setTypeDate(int row, int col, const DateFormat& format);
    bool CellLocked(int row, int col) const;
    void setCellLocked(int row, int col, bool locked);
    // Locks or unlocks every data cell of the block (corners in any order, -1 for every row or
    // column from the other corner on).
    void LockBlock(int row1, int col1, int row2, int col2, bool locked);
    // Locked cells refuse editing only while the grid is protected (the default).
    bool Protect() const { return protect_; }
    void setProtect(bool protect);
    int OperationMode() const { return operationMode_; }
    void setOperationMode(int mode);
    // Colours as hexadecimal BGR values; -1 when the cell has none of its own.
    qint32 CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, qint32 bgr);
    // The cell back to the grid's own colour (CellBackColor -1 again); row or col -1: all of them.
    void clearCellBackColor(int row, int col);
    qint32 CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, qint32 bgr);

    // --- Deferred redraw: while ReDraw is False the grid is not painted -----------------------
    bool ReDraw() const { return redraw_; }
    void setReDraw(bool redraw);

    // Whether characters typed into an open cell's editor raise KeyPress too, so that its handler
    // can refuse them there as on the grid (default: only keys typed on the grid itself).
    bool KeyPressWhileEditing() const { return keyPressWhileEditing_; }
    void setKeyPressWhileEditing(bool on) { keyPressWhileEditing_ = on; }
    // Closes the open cell's editor without storing what was typed: the cell keeps its text.
    // False when no cell was being edited.
    bool CancelEdit();

    // Whether the user changed a cell by an in-place edit since the indicator was last reset.
    bool ChangeMade() const { return changeMade_; }
    void setChangeMade(bool made) { changeMade_ = made; }

    // Whether Tab past the last cell (Shift+Tab before the first) of a spreadsheet raises Advance
    // and keeps the focus in the grid, rather than going on to the next control (default: not).
    bool AdvanceAtEdge() const { return advanceAtEdge_; }
    void setAdvanceAtEdge(bool on) { advanceAtEdge_ = on; }

    // True while the user's keys, or the keyboard's entry into a list grid, move the cursor or
    // the selection: a SelChange or RowColChange handler tells them from a click and from code.
    bool MovedByKeys() const { return movedByKeys_; }

    // A frozen cell never scrolls sideways; a scrolling one is brought out from under them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    // The selection or the cursor changed (by the user or by code).
    void SelChange();
    // The cursor moved to another cell.
    void RowColChange();
    // The cell clicked, in the old numbers (row 0 the heading row, column 0 the heading column).
    void Click(int col, int row);
    void DblClick(int col, int row);
    // The cursor leaves the cell (col, row) for (newCol, newRow), -1 and -1 when it goes to no
    // cell; a handler that sets cancel keeps it where it was.
    void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    // A right-click (or the menu key on the active cell) on the cell (col, row); x and y are in
    // twips from the grid's inner corner, where its heading line and column begin.
    void RightClick(int clickType, int col, int row, int x, int y);
    // Windows virtual-key code and shift state (1 Shift, 2 Ctrl, 4 Alt). A handler that sets
    // the code to 0 cancels the key. Then character keys raise KeyPress (code 0 cancels).
    void KeyDown(qint16& keyCode, qint16 shift);
    void KeyPress(qint16& keyAscii);
    // A spreadsheet cell was changed by the user's in-place edit.
    void Change(int col, int row);
    // Tab moved past the grid's last cell (forward) or before its first (AdvanceAtEdge).
    void Advance(bool forward);
    // The user resized the columns col1 to col2 (widths set by code raise nothing).
    void ColWidthChange(int col1, int col2);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // A spreadsheet's Tab goes from cell to cell; from its last cell (Shift+Tab from its first)
    // it goes on to the next control, as it would from any other, also out of a cell's edit.
    bool focusNextPrevChild(bool next) override;
    // A closed editor's keys go back to the grid, also after a box its commit raised.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyboardSearch(const QString& search) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    // Every cell text by old row and column number, headings included.
    QVector<QStringList> allTexts() const;
    void setAllTexts(const QVector<QStringList>& texts);
    friend class GridDelegate;
    struct ColumnDefaults {
        int type = CellTypeEdit;
        QString comboList;
        bool comboEditable = false;
        bool locked = false;
        int maxEditLen = 0;
    };

    bool isDataCell(int row, int col) const;
    QTableWidgetItem* cellItem(int row, int col) const;   // null for none yet
    QTableWidgetItem* ensureItem(int row, int col);       // null out of range
    void refreshFlags(QTableWidgetItem* item, int row, int col);
    void refreshAllFlags();
    void moveCursorTo(int row, int col);
    // Tab (forward) or Shift+Tab would wrap round to the other end of the grid, or has no cell.
    bool tabLeaves(bool forward);
    void syncAddress();
    void cursorChanged();
    void selectionMaybeChanged();
    template <typename Fn>
    void forCells(int row, int col, Fn fn);
    // The overlay that shows the frozen columns over the scrolling ones.
    int frozenWidth() const;
    void placeFrozen();
    void syncFrozenRows();
    void snapSideways(int value);
    bool editableCell(int row, int col) const;
    void rightClick(bool byKeys, QPoint inGrid);

    GridStyle style_ = FlexGrid;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    QString corner_;
    bool redraw_ = true;
    bool settingByCode_ = false;  // texts written by code raise no Change
    bool sizingByCode_ = false;   // widths set by code raise no ColWidthChange
    bool movingByCode_ = false;   // Row / Col being set: the cursor does not overwrite them
    bool movedByKeys_ = false;
    QHash<int, ColumnDefaults> columnDefaults_;
    QRect lastSelection_{0, 0, -1, -1};
    int lastCursorRow_ = -1;
    int lastCursorCol_ = -1;
    bool protect_ = true;
    int operationMode_ = OperationNormal;
    int colsFrozen_ = 0;
    int heightTwips_ = -1;  // the last height set, while it is the grid's
    int scrollBars_ = ScrollBarsBoth;
    QTableView* frozen_ = nullptr;
    int lastSideways_ = 0;
    bool snapping_ = false;
    bool leaving_ = false;
    bool keyPressWhileEditing_ = false;
    bool changeMade_ = false;
    bool advanceAtEdge_ = false;
    bool openingByKey_ = false;  // the grid's key is opening the editor with itself
};

}  // namespace koru::forms
