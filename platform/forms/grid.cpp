/*
 * Gives a QTableWidget the behaviour of two older grids, a list (FlexGrid) and an editable sheet
 * (Spreadsheet). Callers count the heading row and column as 0, the table does not, so fixedRows_
 * and fixedCols_ are added or taken off wherever the two meet. Writes by code run under
 * settingByCode_, which keeps them from being reported as the user's Change. Cursor and selection
 * events are compared with the last reported state before RowColChange and SelChange go out.
 * Formats live in the items' data roles, some with a column default behind them, and the delegate
 * reads them when it opens an editor. Frozen columns are a second view laid over the first, which
 * must be placed again whenever sizes change.
 */
#include "platform/forms/grid.h"

#include "platform/forms/controls.h"
#include "platform/forms/keypress.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>

namespace koru::forms {

namespace {

// A twip is 1/1440 inch, so 15 make a pixel at 96 dpi. Going to pixels drops the remainder: 1000
// twips become 66 pixels.
constexpr int kTwipsPerPixel = 15;
// Each cell keeps its own formats in its item under these roles. An invalid QVariant means the
// cell has no setting of its own, and the getters then fall back to the column's default or to a
// fixed one.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kComboRole = Qt::UserRole + 2;
constexpr int kLockedRole = Qt::UserRole + 3;
constexpr int kBackRole = Qt::UserRole + 4;
constexpr int kForeRole = Qt::UserRole + 5;
constexpr int kMaxLenRole = Qt::UserRole + 6;
constexpr int kFloatRole = Qt::UserRole + 7;
constexpr int kComboEditableRole = Qt::UserRole + 8;
constexpr int kDateRole = Qt::UserRole + 9;

// A date cell's editor: digits and separators, no longer than the format.
class DateValidator : public QValidator {
public:
    DateValidator(const Grid::DateFormat& format, QObject* parent) : QValidator(parent), f_(format) {}
    State validate(QString& input, int&) const override {
        // Invalid refuses the keystroke; Intermediate lets the typing go on but does not count as
        // finished input.
        if (input.size() > f_.format.size()) return Invalid;
        for (const QChar c : input)
            if (!c.isDigit() && c != u'/' && c != u'-' && c != u'.') return Invalid;
        // An empty text is accepted so that a date can be taken out of the cell again.
        if (input.isEmpty()) return Acceptable;
        const QDate d = QDate::fromString(input, f_.format);
        // A half-typed date does not parse yet, and one before the earliest may still be changed,
        // so both stay Intermediate.
        return d.isValid() && d >= f_.earliest ? Acceptable : Intermediate;
    }

private:
    Grid::DateFormat f_;
};

// What a number cell's editor takes, read exactly: a sign, digits and one point, no more
// decimals than the format's and no more whole digits than its bounds have; a value outside the
// bounds is still being typed.
class AmountValidator : public QValidator {
public:
    AmountValidator(const Grid::FloatFormat& format, QObject* parent) : QValidator(parent), f_(format) {}

    State validate(QString& input, int&) const override {
        static const QRegularExpression shape(QStringLiteral("^[-+]?([0-9]*)(\\.([0-9]*))?$"));
        const QString t = input.trimmed();
        const QRegularExpressionMatch m = shape.match(t);
        if (!m.hasMatch()) return Invalid;
        // With a lower bound of zero or more no negative number can become valid, so the minus is
        // refused at once.
        if (t.startsWith(u'-') && f_.min >= Currency()) return Invalid;
        // Group 3 holds the digits after the point: with 2 decimals "1.23" passes and "1.234" is
        // refused.
        if (m.captured(3).size() > f_.decimals) return Invalid;
        if (m.captured(1).size() > wholeDigits()) return Invalid;
        const std::optional<Currency> value = Currency::parse(t, u'.', QChar());
        if (!value) return Intermediate;  // empty, a lone sign or point
        // With a minimum of 10 the text "1" is outside the bounds but may become "15", so it must
        // not be refused.
        return *value >= f_.min && *value <= f_.max ? Acceptable : Intermediate;
    }

private:
    // The longer of the two bounds decides: from -5 to 999.99 gives 1 and 3 digits, so three whole
    // digits may be typed. The sign is taken off before counting.
    int wholeDigits() const {
        const auto digits = [](Currency bound) {
            return int(bound.round(0, Rounding::Down).toShortText().remove(u'-').size());
        };
        return qMax(digits(f_.min), digits(f_.max));
    }

    Grid::FloatFormat f_;
};

}  // namespace

// In-place editors of the spreadsheet cells, by cell type.
class GridDelegate : public QStyledItemDelegate {
public:
    // The grid is also the QObject parent, so it deletes the delegate and grid_ stays valid for
    // the delegate's life.
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The index counts table cells without headings; the grid's getters want its own numbers.
        const int row = index.row() + grid_->fixedRows_;
        const int col = index.column() + grid_->fixedCols_;
        if (grid_->CellType(row, col) == Grid::CellTypeComboBox) {
            auto* combo = new QComboBox(parent);
            const QString items = grid_->TypeComboBoxList(row, col);
            // Entries are separated by tabs and empty ones are left out, as in TypeComboBoxCurSel,
            // so the positions agree.
            if (!items.isEmpty()) combo->addItems(items.split(u'\t', Qt::SkipEmptyParts));
            combo->setEditable(grid_->TypeComboBoxEditable(row, col));
            return combo;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // A length of 0 or less sets no limit.
            if (const int most = grid_->TypeMaxEditLen(row, col); most > 0) line->setMaxLength(most);
            if (grid_->CellType(row, col) == Grid::CellTypeFloat) {
                const Grid::FloatFormat f = grid_->TypeFloat(row, col);
                // The line edit owns its validator, which goes away with the editor.
                line->setValidator(new AmountValidator(f, line));
            }
            if (grid_->CellType(row, col) == Grid::CellTypeDate) {
                const Grid::DateFormat f = grid_->TypeDate(row, col);
                line->setValidator(new DateValidator(f, line));
                // For a date cell this replaces the length limit set above.
                line->setMaxLength(f.format.size());
            }
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data(Qt::DisplayRole).toString();
            // A text that is not in the list gives index -1, no entry chosen, which setModelData
            // recognises when the list is closed.
            combo->setCurrentIndex(combo->findText(text));
            if (combo->isEditable()) {
                combo->setEditText(text);
                // As a text cell's editor: what is typed first replaces the amount shown.
                combo->lineEdit()->selectAll();
            }
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A list left with no entry chosen keeps what the cell showed (which may be one of
            // its entries written another way): leaving it is no change.
            if (!combo->isEditable() && combo->currentIndex() < 0) return;
            model->setData(index, combo->currentText(), Qt::DisplayRole);
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor);
            line && grid_->CellType(index.row() + grid_->fixedRows_, index.column() + grid_->fixedCols_) ==
                        Grid::CellTypeDate) {
            // A date not finished, or before the earliest, is no date: the cell keeps its own.
            const Grid::DateFormat f = grid_->TypeDate(index.row() + grid_->fixedRows_, index.column() + grid_->fixedCols_);
            const QString t = line->text().trimmed();
            const QDate d = QDate::fromString(t, f.format);
            // The validator lets an unfinished date stand as Intermediate, so the text is checked
            // once more before it is stored.
            if (!t.isEmpty() && (!d.isValid() || d < f.earliest)) return;
            // An emptied editor empties the cell; a valid date is written back in the cell's
            // format.
            model->setData(index, t.isEmpty() ? QString() : d.toString(f.format), Qt::DisplayRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    // A character typed into the open cell goes through the grid's KeyPress as one typed on the
    // grid does; Enter, Escape and Backspace keep their meaning in the editor. The key that opened
    // the editor has been through KeyPress already.
    bool eventFilter(QObject* object, QEvent* event) override {
        // openingByKey_ is set while the grid handles a key with no editor open. The view may pass
        // that same key on to the new editor, and without this test KeyPress would go out twice
        // for it.
        if (event->type() == QEvent::KeyPress && grid_->keyPressWhileEditing_ && !grid_->openingByKey_) {
            const qint16 typed = KeyAsciiOf(static_cast<QKeyEvent*>(event));
            // Codes below 32 are control characters, such as 13 for Enter, 27 for Escape and 8 for
            // Backspace.
            if (typed >= 32) {
                qint16 code = typed;
                Q_EMIT grid_->KeyPress(code);
                // A handler that sets the code to 0 swallows the key: the event is reported as
                // handled and never reaches the editor.
                if (code == 0) return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // No cell opens for editing until setGridStyle turns the grid into a spreadsheet.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);

    // Qt reports cursor and selection separately; both paths end in selectionMaybeChanged, which
    // drops the repeats.
    connect(this, &QTableWidget::currentCellChanged, this, [this] { cursorChanged(); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { selectionMaybeChanged(); });
    // Click and DblClick carry the column first and then the row, the reverse of Qt's cell
    // signals.
    connect(this, &QTableWidget::cellClicked, this,
            [this](int r, int c) { Q_EMIT Click(c + fixedCols_, r + fixedRows_); });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { Q_EMIT DblClick(c + fixedCols_, r + fixedRows_); });
    // A click on a heading is reported with 0 for the heading's own row or column.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int r) { Q_EMIT Click(0, r + fixedRows_); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Q_EMIT Click(c + fixedCols_, 0); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int) {
        // Only a width dragged by the user is reported; setColWidth raises sizingByCode_ around
        // its own changes.
        if (!sizingByCode_) Q_EMIT ColWidthChange(c + fixedCols_, c + fixedCols_);
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged comes for every data role, including flags and colours, so code that touches
        // items must hold settingByCode_. An item that stands in no cell has row -1 and is
        // skipped.
        if (settingByCode_ || !item || item->tableWidget() != this || item->row() < 0) return;
        changeMade_ = true;
        Q_EMIT Change(item->column() + fixedCols_, item->row() + fixedRows_);
    });
    // Both counts include the headings.
    setRows(2);
    setCols(2);
}

void Grid::setGridStyle(GridStyle style) {
    style_ = style;
    // In a spreadsheet a double-click, the edit key or any typed character opens the cell.
    setEditTriggers(style == Spreadsheet ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
    // focusNextPrevChild looks at this setting to decide whether Tab moves between cells.
    setTabKeyNavigation(style == Spreadsheet);
    if (style == Spreadsheet) {
        setFixedRows(1);
        setFixedCols(1);
    }
    // Whether a cell can be edited depends on the style, so the flags of cells already there must
    // be worked out again.
    refreshAllFlags();
}

// --- Size --------------------------------------------------------------------------------------

void Grid::setRows(int rows) {
    // rows counts the heading: 10 rows with one heading row make 9 table rows. Fewer rows than
    // headings give an empty table, not a negative count.
    const int data = qMax(0, rows - fixedRows_);
    const int old = rowCount();
    setRowCount(data);
    // The spreadsheet numbers its rows until a heading is written.
    if (fixedCols_ && style_ == FlexGrid)
        for (int r = old; r < data; ++r) setVerticalHeaderItem(r, new QTableWidgetItem);
    // Qt treats a cell without an item as editable, whatever the lock or type says, so every
    // spreadsheet cell gets an item with its flags at once.
    if (style_ == Spreadsheet)
        for (int r = old; r < data; ++r)
            for (int c = 0; c < columnCount(); ++c) ensureItem(r + fixedRows_, c + fixedCols_);
}

void Grid::setCols(int cols) {
    const int data = qMax(0, cols - fixedCols_);
    const int old = columnCount();
    setColumnCount(data);
    // Without an item the heading would show the column's number.
    for (int c = old; c < data; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    if (style_ == Spreadsheet)
        for (int c = old; c < data; ++c)
            for (int r = 0; r < rowCount(); ++r) ensureItem(r + fixedRows_, c + fixedCols_);
}

QVector<QStringList> Grid::allTexts() const {
    QVector<QStringList> texts;
    for (int r = 0; r < Rows(); ++r) {
        QStringList line;
        for (int c = 0; c < Cols(); ++c) line << TextMatrix(r, c);
        texts << line;
    }
    return texts;
}

// Texts that no longer have a cell are dropped, because setTextMatrix ignores numbers outside the
// grid.
void Grid::setAllTexts(const QVector<QStringList>& texts) {
    for (int r = 0; r < texts.size(); ++r)
        for (int c = 0; c < texts[r].size(); ++c) setTextMatrix(r, c, texts[r][c]);
}

void Grid::setFixedRows(int fixed) {
    // More than one heading row is cut to one, since the heading is the table's single horizontal
    // header.
    fixed = qBound(0, fixed, 1);
    if (fixed == fixedRows_) return;
    // The texts keep their old row numbers.
    const int rows = Rows();
    // Count and texts must be read before fixedRows_ changes, as both are worked out with it.
    const QVector<QStringList> texts = allTexts();
    fixedRows_ = fixed;
    horizontalHeader()->setVisible(fixed == 1);
    // All rows are dropped and built anew, and only the texts come back. Formats held by single
    // cells are lost, so the headings should be settled before cells are formatted; column
    // defaults stay.
    setRowCount(0);
    setRows(rows);
    setAllTexts(texts);
}

void Grid::setFixedCols(int fixed) {
    fixed = qBound(0, fixed, 1);
    if (fixed == fixedCols_) return;
    const int rows = Rows();
    const int cols = Cols();
    const QVector<QStringList> texts = allTexts();
    fixedCols_ = fixed;
    verticalHeader()->setVisible(fixed == 1);
    // Rows and columns are both emptied, so here too the cells' own formats go and only texts
    // return. setRows then runs with no columns, and setCols fills in the cells of all rows.
    setColumnCount(0);
    setRowCount(0);
    setRows(rows);
    setCols(cols);
    setAllTexts(texts);
}

// --- Addressed and active cell -------------------------------------------------------------------

bool Grid::isDataCell(int row, int col) const {
    // Heading cells are no data cells, so callers that test this leave them alone.
    return row >= fixedRows_ && row < Rows() && col >= fixedCols_ && col < Cols();
}

void Grid::moveCursorTo(int row, int col) {
    if (!isDataCell(row, col)) return;
    setCurrentCell(row - fixedRows_, col - fixedCols_);
}

void Grid::setRow(int row) {
    // The address is stored even when no such cell exists, so row and column can be set one after
    // the other and the cursor moves once both fit. A spreadsheet only remembers the address;
    // setAction works on it.
    row_ = row;
    if (style_ == FlexGrid) {
        // While this is set syncAddress does not copy the cursor's cell into row_ and col_, so the
        // address stays as the caller gave it even if a LeaveCell handler turns the move back.
        movingByCode_ = true;
        moveCursorTo(row_, col_);
        movingByCode_ = false;
    }
}

void Grid::setCol(int col) {
    col_ = col;
    if (style_ == FlexGrid) {
        movingByCode_ = true;
        moveCursorTo(row_, col_);
        movingByCode_ = false;
    }
}

// Without a current cell the first data row or column is given, never -1.
int Grid::ActiveRow() const { return currentRow() < 0 ? fixedRows_ : currentRow() + fixedRows_; }
int Grid::ActiveCol() const { return currentColumn() < 0 ? fixedCols_ : currentColumn() + fixedCols_; }

// Actions work on the addressed cell row_, col_, which in a spreadsheet can differ from the cell
// under the cursor.
void Grid::setAction(int action) {
    if (action == ActionClear) {
        if (QTableWidgetItem* it = isDataCell(row_, col_) ? cellItem(row_, col_) : nullptr) {
            // Held here too, because the picture is removed before setTextMatrix sets its own
            // guard. Clearing a check box cell unticks it.
            const QScopedValueRollback<bool> byCode(settingByCode_, true);
            it->setData(Qt::DecorationRole, QVariant());
            setTextMatrix(row_, col_, QString());
        }
        return;
    }
    if (action == ActionDeleteRow) {
        // Only the row has to be valid; the addressed column plays no part in deleting.
        if (row_ >= fixedRows_ && row_ < Rows()) RemoveItem(row_);
        return;
    }
    if (action != ActionActiveCell || !isDataCell(row_, col_)) return;
    moveCursorTo(row_, col_);
    scrollTo(model()->index(row_ - fixedRows_, col_ - fixedCols_));
}

// The column comes first here, unlike in moveCursorTo. A cell outside the data is ignored.
void Grid::SetActiveCell(int col, int row) {
    if (!isDataCell(row, col)) return;
    moveCursorTo(row, col);
    scrollTo(model()->index(row - fixedRows_, col - fixedCols_));
}

// In the list style the address follows the cursor, so a handler that reads it finds the cell the
// user moved to. A spreadsheet's address is left as set by code.
void Grid::syncAddress() {
    const int r = currentRow();
    const int c = currentColumn();
    if (style_ == FlexGrid && !movingByCode_ && r >= 0 && c >= 0) {
        row_ = r + fixedRows_;
        col_ = c + fixedCols_;
    }
}

void Grid::cursorChanged() {
    const int r = currentRow();
    const int c = currentColumn();
    syncAddress();
    if (r != lastCursorRow_ || c != lastCursorCol_) {
        // leaving_ is set while a refused move is being undone, so that step asks no second
        // LeaveCell.
        if (lastCursorRow_ >= 0 && lastCursorCol_ >= 0 && !leaving_) {
            bool cancel = false;
            // When the cursor goes nowhere, as after the last row is removed, the target is given
            // as -1, -1.
            const bool to = r >= 0 && c >= 0;
            Q_EMIT LeaveCell(lastCursorCol_ + fixedCols_, lastCursorRow_ + fixedRows_, to ? c + fixedCols_ : -1,
                             to ? r + fixedRows_ : -1, cancel);
            // The old cell may be gone by now, for example with its row; then there is nothing to
            // go back to and the refusal has no effect.
            if (cancel && lastCursorRow_ < rowCount() && lastCursorCol_ < columnCount()) {
                const QScopedValueRollback<bool> back(leaving_, true);
                // This enters cursorChanged again, which finds the last reported cell and so sends
                // no RowColChange.
                setCurrentCell(lastCursorRow_, lastCursorCol_);
                return;
            }
        }
        // Stored before the signal goes out, so a handler that moves the cursor itself is compared
        // with the right cell.
        lastCursorRow_ = r;
        lastCursorCol_ = c;
        Q_EMIT RowColChange();
    }
    selectionMaybeChanged();
}

void Grid::selectionMaybeChanged() {
    // The selection changes before the cursor: the handlers read the new cell already.
    syncAddress();
    // The rectangle only serves to compare four numbers at once: columns as x, rows as y.
    const QRect now(QPoint(SelStartCol(), SelStartRow()), QPoint(SelEndCol(), SelEndRow()));
    if (now == lastSelection_) return;
    // Remembered before the signal, so a handler that leads back here with the same selection ends
    // at the test above.
    lastSelection_ = now;
    Q_EMIT SelChange();
}

// --- Texts ---------------------------------------------------------------------------------------

QTableWidgetItem* Grid::cellItem(int row, int col) const {
    // Gives null for numbers outside the grid, for the corner and for a place where no item was
    // made, so callers must test the result.
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
    if (row < fixedRows_ && col < fixedCols_) return nullptr;  // the corner
    if (row < fixedRows_) return horizontalHeaderItem(col - fixedCols_);
    if (col < fixedCols_) return verticalHeaderItem(row - fixedRows_);
    return item(row - fixedRows_, col - fixedCols_);
}

QTableWidgetItem* Grid::ensureItem(int row, int col) {
    if (QTableWidgetItem* it = cellItem(row, col)) return it;
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
    if (row < fixedRows_ && col < fixedCols_) return nullptr;
    auto* it = new QTableWidgetItem;
    // Putting an item into a cell raises itemChanged, which would otherwise be reported as the
    // user's edit.
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    if (row < fixedRows_) {
        setHorizontalHeaderItem(col - fixedCols_, it);
    } else if (col < fixedCols_) {
        setVerticalHeaderItem(row - fixedRows_, it);
    } else {
        setItem(row - fixedRows_, col - fixedCols_, it);
        // Only data cells have flags to work out; headings are neither edited nor locked.
        refreshFlags(it, row, col);
    }
    return it;
}

QString Grid::TextMatrix(int row, int col) const {
    // The table has no item for the corner, so its text is kept in corner_.
    if (row < fixedRows_ && col < fixedCols_ && row >= 0 && col >= 0) return corner_;
    const QTableWidgetItem* it = cellItem(row, col);
    if (!it) return QString();
    // A check box cell reads as its tick, whatever text the item holds.
    if (isDataCell(row, col) && CellType(row, col) == CellTypeCheckBox)
        return it->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return it->text();
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    if (row < fixedRows_ && col < fixedCols_ && row >= 0 && col >= 0) {
        corner_ = text;
        return;
    }
    QTableWidgetItem* it = ensureItem(row, col);
    if (!it) return;
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    // Only "1", with or without blanks around it, ticks the box; an empty text or a word unticks
    // it.
    if (isDataCell(row, col) && CellType(row, col) == CellTypeCheckBox)
        it->setCheckState(text.trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    else
        it->setText(text);
}

void Grid::Clear() {
    // Empties the texts, headings included, but keeps the size and formats. Places without an item
    // are passed over so that none is made just to be emptied.
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (cellItem(r, c) || (r < fixedRows_ && c < fixedCols_)) setTextMatrix(r, c, QString());
}

void Grid::AddItem(const QString& item, int index) {
    // A negative index appends. Others are held between the first data row and the end: with one
    // heading row and Rows() 5, index 0 becomes 1, table row 0.
    int at = index < 0 ? Rows() : qBound(fixedRows_, index, Rows());
    const int viewRow = at - fixedRows_;
    insertRow(viewRow);
    if (fixedCols_ && style_ == FlexGrid) setVerticalHeaderItem(viewRow, new QTableWidgetItem);
    // The items are made first, so cells that the text does not reach also get their flags.
    for (int c = fixedCols_; c < Cols(); ++c) ensureItem(at, c);
    const QStringList cells = item.split(u'\t');
    // Parts are counted from column 0, so with a heading column the first part is its text. Parts
    // beyond the last column are dropped.
    for (int c = 0; c < cells.size() && c < Cols(); ++c) setTextMatrix(at, c, cells[c]);
}

void Grid::RemoveItem(int index) {
    // Heading rows and numbers outside the grid are ignored.
    if (index < fixedRows_ || index >= Rows()) return;
    removeRow(index - fixedRows_);
}

void Grid::Sort(int col1, int row1, int col2, int row2, int key1, int key2) {
    // The corners may come in any order and are cut to the data cells, so headings are not sorted.
    const int r0 = qMax(fixedRows_, qMin(row1, row2)), r1 = qMin(Rows() - 1, qMax(row1, row2));
    const int c0 = qMax(fixedCols_, qMin(col1, col2)), c1 = qMin(Cols() - 1, qMax(col1, col2));
    if (r0 >= r1 || c0 > c1) return;
    // Taking and placing items raises itemChanged; none of it is the user's edit.
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    struct Line {
        QString k1, k2;
        QVector<QTableWidgetItem*> cells;
    };
    QVector<Line> lines;
    for (int r = r0; r <= r1; ++r) {
        // The keys are read before the row's items are taken out, since a taken cell reads as
        // empty. They may lie outside the sorted columns; a key2 of 0 or less means there is no
        // second key.
        Line l{TextMatrix(r, key1), key2 > 0 ? TextMatrix(r, key2) : QString(), {}};
        // takeItem hands the item over, and setItem below gives it back to the table. Whole items
        // move, so formats travel with the texts, while columns outside c0 to c1 stay where they
        // are.
        for (int c = c0; c <= c1; ++c) l.cells << takeItem(r - fixedRows_, c - fixedCols_);
        lines << l;
    }
    // Rows with equal keys keep their order. Keys are compared as text, so "10" comes before "9".
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        if (a.k1 != b.k1) return a.k1 < b.k1;
        return a.k2 < b.k2;
    });
    for (int i = 0; i < lines.size(); ++i)
        for (int c = c0; c <= c1; ++c) {
            // The row that sorts to place i goes to row r0 + i; a cell that had no item gets a new
            // one there.
            QTableWidgetItem* it = lines[i].cells[c - c0];
            if (it) setItem(r0 + i - fixedRows_, c - fixedCols_, it);
            else ensureItem(r0 + i, c);
        }
}

// --- Selection -----------------------------------------------------------------------------------

int Grid::SelStartRow() const {
    const auto ranges = selectedRanges();
    // Only the first range is read, which fits the contiguous selection mode. With nothing
    // selected the cursor's cell stands for the selection.
    return ranges.isEmpty() ? ActiveRow() : ranges.first().topRow() + fixedRows_;
}
int Grid::SelEndRow() const {
    const auto ranges = selectedRanges();
    return ranges.isEmpty() ? ActiveRow() : ranges.first().bottomRow() + fixedRows_;
}
int Grid::SelStartCol() const {
    const auto ranges = selectedRanges();
    return ranges.isEmpty() ? ActiveCol() : ranges.first().leftColumn() + fixedCols_;
}
int Grid::SelEndCol() const {
    const auto ranges = selectedRanges();
    return ranges.isEmpty() ? ActiveCol() : ranges.first().rightColumn() + fixedCols_;
}

// Each of these setters reads the other three edges and sets the whole block again, so the cursor
// goes to the block's start cell.
void Grid::setSelStartRow(int row) { SetSelection(row, SelStartCol(), SelEndRow(), SelEndCol()); }
void Grid::setSelEndRow(int row) { SetSelection(SelStartRow(), SelStartCol(), row, SelEndCol()); }
void Grid::setSelStartCol(int col) { SetSelection(SelStartRow(), col, SelEndRow(), SelEndCol()); }
void Grid::setSelEndCol(int col) { SetSelection(SelStartRow(), SelStartCol(), SelEndRow(), col); }

void Grid::SetSelection(int row1, int col1, int row2, int col2) {
    if (rowCount() == 0 || columnCount() == 0) return;
    // Numbers outside the data are moved to the nearest table row: with 9 table rows and one
    // heading, row 0 gives 0 and row 99 gives 8.
    auto rowIn = [this](int r) { return qBound(0, r - fixedRows_, rowCount() - 1); };
    auto colIn = [this](int c) { return qBound(0, c - fixedCols_, columnCount() - 1); };
    const int r1 = rowIn(row1), r2 = rowIn(row2), c1 = colIn(col1), c2 = colIn(col2);
    {
        const QSignalBlocker block(this);
        // The cursor, the clearing and the new range would each raise a signal. Blocking the
        // selection model also keeps the view from hearing of them, so the viewport has to be
        // repainted by hand below.
        const QSignalBlocker blockSelection(selectionModel());
        // NoUpdate moves the cursor without selecting its cell; the range is set separately.
        selectionModel()->setCurrentIndex(model()->index(r1, c1), QItemSelectionModel::NoUpdate);
        clearSelection();
        // The corners are put in order for the range only: rows 5 to 2 select 2 to 5 with the
        // cursor on 5.
        setRangeSelected(QTableWidgetSelectionRange(qMin(r1, r2), qMin(c1, c2), qMax(r1, r2), qMax(c1, c2)),
                         true);
    }
    viewport()->update();
    if (style_ == FlexGrid) {
        // syncAddress heard nothing of the blocked move, so the address is set here.
        row_ = r1 + fixedRows_;
        col_ = c1 + fixedCols_;
    }
    // One RowColChange and one SelChange for the whole change.
    if (r1 != lastCursorRow_ || c1 != lastCursorCol_) {
        if (lastCursorRow_ >= 0 && lastCursorCol_ >= 0) {
            bool cancel = false;  // a move by code is not taken back
            Q_EMIT LeaveCell(lastCursorCol_ + fixedCols_, lastCursorRow_ + fixedRows_, c1 + fixedCols_,
                             r1 + fixedRows_, cancel);
        }
        lastCursorRow_ = r1;
        lastCursorCol_ = c1;
        Q_EMIT RowColChange();
    }
    // lastSelection_ still holds the old block, so a real change gives one SelChange and setting
    // the same block again gives none.
    selectionMaybeChanged();
}

// --- Geometry ------------------------------------------------------------------------------------

int Grid::ColWidth(int col) const {
    // The heading column's width is that of the vertical header.
    if (col < fixedCols_) return verticalHeader()->width() * kTwipsPerPixel;
    if (col >= Cols()) return 0;
    if (isColumnHidden(col - fixedCols_)) return 0;
    return columnWidth(col - fixedCols_) * kTwipsPerPixel;
}

void Grid::setColWidth(int col, int twips) {
    // Whole pixels only: from 1 to 14 twips give 0, which hides the column.
    const int px = twips / kTwipsPerPixel;
    if (col < 0) return;
    if (col < fixedCols_) {
        verticalHeader()->setFixedWidth(px);
        return;
    }
    if (col >= Cols()) return;
    // Resizing the section would otherwise raise ColWidthChange, which is meant for the user's
    // dragging.
    const QScopedValueRollback<bool> byCode(sizingByCode_, true);
    setColumnHidden(col - fixedCols_, px <= 0);
    // A width of 0 is not passed on, so a hidden column keeps its size for when it is shown again.
    if (px > 0) setColumnWidth(col - fixedCols_, px);
    placeFrozen();
}

void Grid::setColWidthToFit(int col, int twips, int mostTwips) {
    // The heading column, a number outside the grid and a width that hides the column are passed
    // on unchanged, without fitting.
    if (col < fixedCols_ || col >= Cols() || twips <= 0) {
        setColWidth(col, twips);
        return;
    }
    const int view = col - fixedCols_;
    // Takes the wider of the heading and the contents.
    int needed = qMax(horizontalHeader()->sectionSizeHint(view), sizeHintForColumn(view)) *
                 kTwipsPerPixel;
    if (mostTwips > 0) needed = qMin(needed, mostTwips);
    // The limit holds back the growth, not the width asked for: with twips 3000, a need of 2500
    // and mostTwips 2000 the column gets 3000.
    setColWidth(col, qMax(twips, needed));
}

void Grid::setColWidthInChars(int col, int chars) {
    // Measured in widths of the letter n with the cell's margins; 0 characters hide the column.
    setColWidth(col, chars > 0 ? CellTextWidth(QString(chars, u'n')) : 0);
}

int Grid::CellTextWidth(const QString& text) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    // The grid line takes a pixel of the column, as the view's own fit counts it.
    const int px = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    return (px + (showGrid() ? 1 : 0)) * kTwipsPerPixel;
}

int Grid::RowHeight(int row) const {
    if (row < fixedRows_) return horizontalHeader()->height() * kTwipsPerPixel;
    if (row >= Rows() || QTableWidget::isRowHidden(row - fixedRows_)) return 0;
    return rowHeight(row - fixedRows_) * kTwipsPerPixel;
}

void Grid::setRowHeight(int row, int twips) {
    const int px = twips / kTwipsPerPixel;
    if (row < 0) return;
    if (row < fixedRows_) {
        horizontalHeader()->setFixedHeight(px);
        return;
    }
    if (row >= Rows()) return;
    // The base class is named because the grid's own setRowHidden counts the heading row and would
    // hit another row.
    QTableWidget::setRowHidden(row - fixedRows_, px <= 0);
    if (px > 0) QTableWidget::setRowHeight(row - fixedRows_, px);
    // Only the hiding is passed to the overlay here; a changed height reaches it through the
    // header's sectionResized.
    if (frozen_) frozen_->setRowHidden(row - fixedRows_, px <= 0);
}

bool Grid::RowHidden(int row) const {
    // The heading row counts as hidden when its header is not visible, so this also holds while
    // the grid itself is not shown.
    if (row < fixedRows_) return fixedRows_ && !horizontalHeader()->isVisible();
    return row < Rows() && QTableWidget::isRowHidden(row - fixedRows_);
}

void Grid::setRowHidden(int row, bool hidden) {
    if (row < fixedRows_ || row >= Rows()) return;
    QTableWidget::setRowHidden(row - fixedRows_, hidden);
    // The overlay has rows of its own, which must be hidden along with the grid's or the two would
    // no longer line up.
    if (frozen_) frozen_->setRowHidden(row - fixedRows_, hidden);
}

int Grid::TopRow() const {
    // rowAt gives -1 when no row lies there, as in an empty grid; the first data row is reported
    // then.
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + fixedRows_;
}

void Grid::setTopRow(int row) {
    // The column is given only so that the test can pass; the row is what is checked.
    if (!isDataCell(row, qMax(fixedCols_, LeftCol()))) return;
    // Vertical scrolling goes by items, so the bar counts rows, not pixels.
    verticalScrollBar()->setValue(row - fixedRows_);
}

int Grid::LeftCol() const {
    // With frozen columns: the first of the scrolling ones in view, right of the frozen ones.
    const int c = columnAt(frozenWidth());
    return (c < 0 ? 0 : c) + fixedCols_;
}

void Grid::setLeftCol(int col) {
    if (col < fixedCols_ || col >= Cols()) return;
    if (!frozen_) {
        // Without frozen columns the bar counts columns.
        horizontalScrollBar()->setValue(col - fixedCols_);
        return;
    }
    // A frozen column cannot be scrolled to, so the first scrolling one is taken.
    const int c = qMax(col - fixedCols_, colsFrozen_);
    // Here the bar counts pixels. The column's place in the whole table, less the overlay, is the
    // value wanted: at 300 with 120 frozen the bar goes to 180.
    horizontalScrollBar()->setValue(columnViewportPosition(c) + horizontalOffset() - frozenWidth());
}

int Grid::Height() const {
    // Pixels lose the twips between two pixel steps: a set height reads back as it was set.
    if (heightTwips_ >= 0 && heightTwips_ / kTwipsPerPixel == height()) return heightTwips_;
    return height() * kTwipsPerPixel;
}

void Grid::setHeight(int twips) {
    twips = qMax(0, twips);
    heightTwips_ = twips;
    setFixedHeight(twips / kTwipsPerPixel);
}

void Grid::setScrollBars(int bars) {
    scrollBars_ = qBound(int(ScrollBarsNone), bars, int(ScrollBarsBoth));
    const auto policy = [this](int bar) {
        // The setting is taken as a set of bits, one for each bar; a bar that is switched on still
        // shows only when needed.
        return (scrollBars_ & bar) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    setHorizontalScrollBarPolicy(policy(ScrollBarsHorizontal));
    setVerticalScrollBarPolicy(policy(ScrollBarsVertical));
}

// Gives the number of the last row with text, not a count of filled rows: with text in rows 1 and
// 4 the result is 4. With no text it is 0.
int Grid::DataRowCnt() const {
    // The item's own text: a check box cell reads "0" unticked, which is no data.
    for (int r = Rows() - 1; r >= fixedRows_; --r)
        for (int c = fixedCols_; c < Cols(); ++c)
            if (const QTableWidgetItem* it = cellItem(r, c); it && !it->text().isEmpty()) return r;
    return 0;
}

// --- Frozen columns ------------------------------------------------------------------------------
//
// A second view over the same cells and the same selection lies on top of the frozen columns; the
// grid then scrolls sideways by pixels, snapped to column edges, so that the first scrolling column
// in view always starts right of the overlay. Clicks and double-clicks on the overlay are the
// grid's own Click and DblClick.

void Grid::setColsFrozen(int cols) {
    // cols counts table columns, without the heading column.
    cols = qMax(0, cols);
    if (cols == colsFrozen_) return;
    colsFrozen_ = cols;
    if (cols == 0) {
        delete frozen_;
        // The handlers connected to the grid's own header and scroll bar outlive the overlay, so
        // they test frozen_, which must be null from here on.
        frozen_ = nullptr;
        setHorizontalScrollMode(ScrollPerItem);
        return;
    }
    if (!frozen_) {
        frozen_ = new QTableView(this);
        frozen_->setObjectName(objectName() + QStringLiteral("_frozen"));
        // With one model and one selection model in both views a change in either shows in the
        // other without copying.
        frozen_->setModel(model());
        frozen_->setSelectionModel(selectionModel());
        // Its own painter: the grid's delegate hands its editors to the grid alone.
        frozen_->setItemDelegate(new GridDelegate(this));
        // The keyboard stays with the grid, and the overlay opens no editors of its own.
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->setEditTriggers(NoEditTriggers);
        frozen_->setWordWrap(false);
        frozen_->verticalHeader()->hide();
        frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen_->horizontalHeader()->setHighlightSections(false);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollMode(verticalScrollMode());
        frozen_->setFrameShape(QFrame::NoFrame);
        frozen_->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
        // The two bars follow each other. This does not run in circles, because setting a bar to
        // the value it has raises no signal.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
        connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { snapSideways(v); });
        // A width changed on the grid is copied to the overlay, and the overlay is then fitted to
        // the new total.
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
            if (frozen_ && c < colsFrozen_) frozen_->setColumnWidth(c, size);
            placeFrozen();
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int size) {
            if (frozen_) frozen_->setRowHeight(r, size);
        });
        connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { placeFrozen(); });
        connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { syncFrozenRows(); });
        connect(frozen_, &QTableView::clicked, this, [this](const QModelIndex& at) {
            // The overlay takes no focus, so a click on it has to bring the keyboard to the grid.
            setFocus(Qt::MouseFocusReason);
            Q_EMIT Click(at.column() + fixedCols_, at.row() + fixedRows_);
        });
        connect(frozen_, &QTableView::doubleClicked, this,
                [this](const QModelIndex& at) { Q_EMIT DblClick(at.column() + fixedCols_, at.row() + fixedRows_); });
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int c) { Q_EMIT Click(c + fixedCols_, 0); });
    }
    // snapSideways and updateGeometries work in pixels and need this mode.
    setHorizontalScrollMode(ScrollPerPixel);
    // Also run when only the number of frozen columns changed, since the overlay then has to show
    // others.
    syncFrozenRows();
    placeFrozen();
    frozen_->show();
}

int Grid::frozenWidth() const {
    if (!frozen_) return 0;
    int width = 0;
    for (int c = 0; c < colsFrozen_ && c < columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    return width;
}

void Grid::placeFrozen() {
    if (!frozen_) return;
    for (int c = 0; c < columnCount(); ++c) {
        // The overlay knows all columns of the model, so the scrolling ones are hidden in it, as
        // are frozen ones hidden in the grid.
        frozen_->setColumnHidden(c, c >= colsFrozen_ || isColumnHidden(c));
        if (c < colsFrozen_) frozen_->setColumnWidth(c, columnWidth(c));
    }
    const bool heading = horizontalHeader()->isVisible();
    frozen_->horizontalHeader()->setVisible(heading);
    if (heading) frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    const QRect port = viewport()->geometry();
    // The overlay starts at the top of the heading, so that its own heading covers the grid's.
    const int top = heading ? horizontalHeader()->geometry().top() : port.top();
    // The extra pixel of width is for the line on the overlay's right edge. The one in the height
    // is there because a QRect's bottom is its last row of pixels.
    frozen_->setGeometry(port.left(), top, frozenWidth() + 1, port.bottom() - top + 1);
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void Grid::syncFrozenRows() {
    if (!frozen_) return;
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int r = 0; r < rowCount(); ++r) {
        frozen_->setRowHidden(r, QTableWidget::isRowHidden(r));
        // A hidden row reports height 0, which is not copied; the overlay keeps its height for
        // when the row is shown.
        if (rowHeight(r) > 0) frozen_->setRowHeight(r, rowHeight(r));
    }
}

void Grid::snapSideways(int value) {
    // snapping_ is set while this function moves the bar itself, and the signal from that move
    // ends here.
    if (!frozen_ || snapping_) return;
    // To the edge of the column the scrolling stops at, in the direction it went.
    const int base = columnViewportPosition(qMin(colsFrozen_, columnCount() - 1)) + horizontalOffset();
    int snapped = value;
    int previousEdge = 0;
    for (int c = colsFrozen_; c < columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        const int edge = columnViewportPosition(c) + horizontalOffset() - base;
        if (edge >= value) {
            // With edges at 0, 80 and 160, a move right to 100 goes on to 160 and a move left to
            // 100 goes back to 80. A value on an edge stays.
            snapped = value > lastSideways_ ? edge : (edge == value ? edge : previousEdge);
            break;
        }
        previousEdge = edge;
    }
    snapped = qBound(0, snapped, horizontalScrollBar()->maximum());
    // Kept as the starting point for telling the direction of the next move.
    lastSideways_ = snapped;
    if (snapped != value) {
        const QScopedValueRollback<bool> guard(snapping_, true);
        horizontalScrollBar()->setValue(snapped);
    }
}

void Grid::updateGeometries() {
    // The base class sets the range for the full viewport, so it must run first and be corrected
    // afterwards.
    QTableWidget::updateGeometries();
    if (!frozen_) return;
    // The sideways range ends where the last columns just fit right of the overlay.
    const int room = viewport()->width() - frozenWidth();
    const int base = frozenWidth();
    int last = 0;
    int tail = 0;
    for (int c = columnCount() - 1; c >= colsFrozen_; --c) {
        if (isColumnHidden(c)) continue;
        // Widths are added from the right until one no longer fits. With room 200 and four
        // scrolling columns of 80 two fit, and the range ends at 160, where the third begins.
        if (tail + columnWidth(c) > room) {
            last = columnViewportPosition(c) + horizontalOffset() + columnWidth(c) - base;
            break;
        }
        tail += columnWidth(c);
    }
    // When all columns fit, last is still 0 and there is nothing to scroll.
    horizontalScrollBar()->setRange(0, qMax(0, last));
    horizontalScrollBar()->setPageStep(qMax(1, room));
    placeFrozen();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // After the base class, since the overlay is placed by the viewport's new geometry.
    placeFrozen();
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!frozen_ || !index.isValid()) {
        QTableWidget::scrollTo(index, hint);
        return;
    }
    // The base class knows nothing of the overlay and may scroll sideways to show a frozen cell,
    // so the position is kept to be put back.
    const int sideways = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    // A frozen cell is always in view sideways; a scrolling one must not end under the overlay.
    if (index.column() < colsFrozen_) {
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    const int left = columnViewportPosition(index.column());
    // The view scrolls back by the covered part: a cell at 50 beside an overlay of 120 needs 70
    // pixels.
    if (left < frozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozenWidth() - left));
}

bool Grid::viewportEvent(QEvent* event) {
    // The cells' own right-click comes in viewport coordinates: the grid's are wanted.
    if (event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        rightClick(menu->reason() == QContextMenuEvent::Keyboard, menu->pos() + viewport()->pos());
        // Returning true ends the event here, so contextMenuEvent does not report the same click
        // again.
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

// Right-clicks that did not go through the viewport arrive here, with a position already in the
// grid's coordinates.
void Grid::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    rightClick(event->reason() == QContextMenuEvent::Keyboard, event->pos());
}

void Grid::rightClick(bool byKeys, QPoint inGrid) {
    // Measured from the inner corner, where the heading line and column begin.
    const int frame = frameWidth();
    QPoint at = inGrid - QPoint(frame, frame);
    int row = -1;
    int col = -1;
    if (byKeys) {
        row = ActiveRow();
        col = ActiveCol();
        const QRect cell = CellRect(row, col);
        // The cursor's cell may be hidden or missing; the key then raises no RightClick.
        if (cell.isEmpty()) return;
        // A menu called by key has no mouse position, so the middle of the cursor's cell is used.
        at = cell.center() - QPoint(frame, frame);
    } else {
        const QPoint inPort = inGrid - viewport()->pos();
        const int r = rowAt(inPort.y());
        int c = columnAt(inPort.x());
        // Under the overlay the grid's own columnAt would name a column that has been scrolled
        // beneath it, so the overlay is asked.
        if (frozen_ && inPort.x() >= 0 && inPort.x() < frozenWidth()) c = frozen_->columnAt(inPort.x());
        // Left of or above the cells means the heading, 0; past the last row or column is -1.
        row = inPort.y() < 0 ? 0 : r < 0 ? -1 : r + fixedRows_;
        col = inPort.x() < 0 ? 0 : c < 0 ? -1 : c + fixedCols_;
    }
    // The first value is 2 for the keyboard and 1 for the mouse; the column comes before the row,
    // and the position is in twips.
    Q_EMIT RightClick(byKeys ? 2 : 1, col, row, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
}

QRect Grid::CellRect(int row, int col) const {
    if (!isDataCell(row, col)) return QRect();
    const QRect r = visualRect(model()->index(row - fixedRows_, col - fixedCols_));
    // visualRect counts from the viewport, the result from the grid's own corner.
    return r.translated(viewport()->geometry().topLeft());
}

// --- Cell formats --------------------------------------------------------------------------------

template <typename Fn>
void Grid::forCells(int row, int col, Fn fn) {
    // Formats are set by code: none of them is the user's change of a cell.
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    // A negative row means all data rows and a negative column all data columns; both negative
    // reach the whole grid. Heading cells and numbers outside are skipped without an error.
    const int r0 = row < 0 ? fixedRows_ : row;
    const int r1 = row < 0 ? Rows() - 1 : row;
    const int c0 = col < 0 ? fixedCols_ : col;
    const int c1 = col < 0 ? Cols() - 1 : col;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (isDataCell(r, c))
                if (QTableWidgetItem* it = ensureItem(r, c)) fn(it, r, c);
}

int Grid::CellType(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->data(kTypeRole).isValid()) return it->data(kTypeRole).toInt();
    // value() gives a default-built entry for a column that was never set and adds nothing to the
    // container.
    return columnDefaults_.value(col).type;
}

void Grid::setCellType(int row, int col, int type) {
    // A negative row sets the column's default, which rows added later follow too. With a row
    // given, only cells that exist now get the type.
    if (row < 0) {
        for (int c = (col < 0 ? fixedCols_ : col); c <= (col < 0 ? Cols() - 1 : col); ++c)
            columnDefaults_[c].type = type;
    }
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    forCells(row, col, [&](QTableWidgetItem* it, int r, int c) {
        const QString text = TextMatrix(r, c);
        // For a whole column the cell's own type is removed, not overwritten, so that the column
        // default speaks for it.
        it->setData(kTypeRole, row < 0 ? QVariant() : QVariant(type));
        // Qt draws a box wherever a check state is present, so one left over from a check box cell
        // would go on showing. The picture is removed for the same reason.
        if (type != CellTypeCheckBox) it->setData(Qt::CheckStateRole, QVariant());
        if (type != CellTypePicture) it->setData(Qt::DecorationRole, QVariant());
        refreshFlags(it, r, c);
        setTextMatrix(r, c, text);
    });
}

QString Grid::TypeComboBoxList(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->data(kComboRole).isValid()) return it->data(kComboRole).toString();
    return columnDefaults_.value(col).comboList;
}

void Grid::setTypeComboBoxList(int row, int col, const QString& items) {
    if (row < 0) {
        for (int c = (col < 0 ? fixedCols_ : col); c <= (col < 0 ? Cols() - 1 : col); ++c)
            columnDefaults_[c].comboList = items;
    }
    // As with the type, an invalid value takes away the cell's own list so that the column's
    // applies; the other setters with a column default do the same.
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        it->setData(kComboRole, row < 0 ? QVariant() : QVariant(items));
    });
}

bool Grid::TypeComboBoxEditable(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->data(kComboEditableRole).isValid()) return it->data(kComboEditableRole).toBool();
    return columnDefaults_.value(col).comboEditable;
}

void Grid::setTypeComboBoxEditable(int row, int col, bool editable) {
    if (row < 0) {
        for (int c = (col < 0 ? fixedCols_ : col); c <= (col < 0 ? Cols() - 1 : col); ++c)
            columnDefaults_[c].comboEditable = editable;
    }
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        it->setData(kComboEditableRole, row < 0 ? QVariant() : QVariant(editable));
    });
}

int Grid::TypeComboBoxCurSel(int row, int col) const {
    if (CellType(row, col) != CellTypeComboBox) return -1;
    const QString text = TextMatrix(row, col);
    if (text.isEmpty()) return -1;
    // The choice is found from the cell's text, not stored: a text not in the list gives -1, and
    // an entry that occurs twice gives the first.
    return int(TypeComboBoxList(row, col).split(u'\t', Qt::SkipEmptyParts).indexOf(text));
}

void Grid::setTypeComboBoxCurSel(int row, int col, int index) {
    if (!isDataCell(row, col) || CellType(row, col) != CellTypeComboBox) return;
    const QStringList entries = TypeComboBoxList(row, col).split(u'\t', Qt::SkipEmptyParts);
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    // An index outside the list, such as -1, empties the cell.
    setTextMatrix(row, col, index >= 0 && index < entries.size() ? entries.at(index) : QString());
}

int Grid::CellHAlign(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    // A cell that was never aligned counts as left.
    if (!it || !it->data(Qt::TextAlignmentRole).isValid()) return HAlignLeft;
    const int a = it->data(Qt::TextAlignmentRole).toInt();
    return (a & Qt::AlignRight) ? HAlignRight : (a & Qt::AlignHCenter) ? HAlignCenter : HAlignLeft;
}

void Grid::setCellHAlign(int row, int col, int align) {
    const Qt::Alignment h = align == HAlignRight ? Qt::AlignRight : align == HAlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    forCells(row, col, [&](QTableWidgetItem* it, int, int) { it->setTextAlignment(h | Qt::AlignVCenter); });
}

QPixmap Grid::CellPicture(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    return it ? it->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

void Grid::setCellPicture(int row, int col, const QPixmap& picture) {
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        it->setData(Qt::DecorationRole, picture);
        // A picture also centres the cell, so CellHAlign reads centre afterwards.
        it->setTextAlignment(Qt::AlignCenter);
    });
}

int Grid::TypeMaxEditLen(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->data(kMaxLenRole).isValid()) return it->data(kMaxLenRole).toInt();
    return columnDefaults_.value(col).maxEditLen;
}

void Grid::setTypeMaxEditLen(int row, int col, int length) {
    if (row < 0) {
        for (int c = (col < 0 ? fixedCols_ : col); c <= (col < 0 ? Cols() - 1 : col); ++c)
            columnDefaults_[c].maxEditLen = length;
    }
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        it->setData(kMaxLenRole, row < 0 ? QVariant() : QVariant(length));
    });
}

Grid::FloatFormat Grid::TypeFloat(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    FloatFormat f;
    if (!it || !it->data(kFloatRole).isValid()) return f;
    // The four parts are read by position, so their order must match the list built in
    // setTypeFloat. A cell without the list gets the format's defaults.
    const QVariantList v = it->data(kFloatRole).toList();
    f.decimals = v.value(0).toInt();
    f.min = v.value(1).value<Currency>();
    f.max = v.value(2).value<Currency>();
    f.separators = v.value(3).toBool();
    return f;
}

void Grid::setTypeFloat(int row, int col, const FloatFormat& format) {
    const QVariantList v{format.decimals, QVariant::fromValue(format.min), QVariant::fromValue(format.max),
                         format.separators};
    // There is no column default for this format, so a negative row reaches the rows there are
    // now; rows added later must be given it again.
    forCells(row, col, [&](QTableWidgetItem* it, int, int) { it->setData(kFloatRole, v); });
}

Grid::DateFormat Grid::TypeDate(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    DateFormat f;
    if (!it || !it->data(kDateRole).isValid()) return f;
    // Read by position, in the order setTypeDate writes them: the format, then the earliest date.
    const QVariantList v = it->data(kDateRole).toList();
    f.format = v.value(0).toString();
    f.earliest = v.value(1).toDate();
    return f;
}

void Grid::setTypeDate(int row, int col, const DateFormat& format) {
    const QVariantList v{format.format, format.earliest};
    // Stored in each cell without a column default, as the number format is, so later rows do not
    // get it.
    forCells(row, col, [&](QTableWidgetItem* it, int, int) { it->setData(kDateRole, v); });
}

bool Grid::CellLocked(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->data(kLockedRole).isValid()) return it->data(kLockedRole).toBool();
    return columnDefaults_.value(col).locked;
}

void Grid::setCellLocked(int row, int col, bool locked) {
    if (row < 0) {
        for (int c = (col < 0 ? fixedCols_ : col); c <= (col < 0 ? Cols() - 1 : col); ++c)
            columnDefaults_[c].locked = locked;
    }
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    forCells(row, col, [&](QTableWidgetItem* it, int r, int c) {
        it->setData(kLockedRole, row < 0 ? QVariant() : QVariant(locked));
        // The lock is only a value until the flags are worked out from it, so they are refreshed
        // with each change.
        refreshFlags(it, r, c);
    });
}

// Decides for the whole grid whether a cell can be edited. A lock counts only while protect_ is
// on, so a locked cell in an unprotected sheet stays editable.
bool Grid::editableCell(int row, int col) const {
    return style_ == Spreadsheet && operationMode_ == OperationNormal && !(protect_ && CellLocked(row, col)) &&
           CellType(row, col) != CellTypeStaticText;
}

void Grid::LockBlock(int row1, int col1, int row2, int col2, bool locked) {
    // If either row is negative all data rows are meant, and likewise for the columns; otherwise
    // the corners may come in any order.
    const int r0 = row1 < 0 || row2 < 0 ? fixedRows_ : qMin(row1, row2);
    const int r1 = row1 < 0 || row2 < 0 ? Rows() - 1 : qMax(row1, row2);
    const int c0 = col1 < 0 || col2 < 0 ? fixedCols_ : qMin(col1, col2);
    const int c1 = col1 < 0 || col2 < 0 ? Cols() - 1 : qMax(col1, col2);
    // The lock goes to each cell and not to the column default, so rows added later are not part
    // of the block.
    for (int r = qMax(r0, fixedRows_); r <= r1; ++r)
        for (int c = qMax(c0, fixedCols_); c <= c1; ++c) setCellLocked(r, c, locked);
}

void Grid::setProtect(bool protect) {
    if (protect == protect_) return;
    protect_ = protect;
    // editableCell reads protect_, but the table goes by the items' flags, so they have to follow.
    refreshAllFlags();
}

void Grid::setOperationMode(int mode) {
    // An unknown mode becomes the normal one. Row mode selects whole rows, and as editableCell
    // asks for the normal mode, neither of the others can be edited.
    operationMode_ = mode == OperationRow ? OperationRow : mode == OperationReadOnly ? OperationReadOnly : OperationNormal;
    setSelectionBehavior(operationMode_ == OperationRow ? SelectRows : SelectItems);
    refreshAllFlags();
}

void Grid::refreshFlags(QTableWidgetItem* it, int row, int col) {
    // The flags are built from the start each time, so what was allowed before does not linger.
    // Callers hold settingByCode_, because changing flags or the tick raises itemChanged.
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int type = CellType(row, col);
    const bool editable = editableCell(row, col);
    if (type == CellTypeCheckBox) {
        // A check box is toggled in place, so it gets this flag instead of the editable one and no
        // editor opens.
        if (editable) f |= Qt::ItemIsUserCheckable;
        // Without a check state Qt would draw no box at all.
        if (!it->data(Qt::CheckStateRole).isValid()) it->setCheckState(Qt::Unchecked);
    } else if (editable) {
        f |= Qt::ItemIsEditable;
    }
    it->setFlags(f);
}

void Grid::refreshAllFlags() {
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) refreshFlags(it, r + fixedRows_, c + fixedCols_);
}

qint32 Grid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    // -1 stands for a cell without a colour of its own.
    return it && it->data(kBackRole).isValid() ? it->data(kBackRole).toInt() : -1;
}

void Grid::setCellBackColor(int row, int col, qint32 bgr) {
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        // The number is stored beside the brush so that the getter gives back exactly what was
        // set.
        it->setData(kBackRole, bgr);
        it->setBackground(ColorFromBgr(bgr));
    });
}

void Grid::clearCellBackColor(int row, int col) {
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        // Both go together: the stored number, so that the getter gives -1 again, and the brush
        // that is drawn.
        it->setData(kBackRole, QVariant());
        it->setBackground(QBrush());
    });
}

qint32 Grid::CellForeColor(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    return it && it->data(kForeRole).isValid() ? it->data(kForeRole).toInt() : -1;
}

void Grid::setCellForeColor(int row, int col, qint32 bgr) {
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    forCells(row, col, [&](QTableWidgetItem* it, int, int) {
        it->setData(kForeRole, bgr);
        it->setForeground(ColorFromBgr(bgr));
    });
}

void Grid::setReDraw(bool redraw) {
    redraw_ = redraw;
    setUpdatesEnabled(redraw);
    // What changed while updates were off has not been drawn, so the cells are painted anew.
    if (redraw) viewport()->update();
}

// --- Keys ----------------------------------------------------------------------------------------

void Grid::keyPressEvent(QKeyEvent* event) {
    qint16 vk = KeyCodeOf(event);
    if (vk != 0) {
        // The handler gets the code by reference; if it sets it to 0 the key ends here and raises
        // no KeyPress either.
        Q_EMIT KeyDown(vk, ShiftOf(event));
        if (vk == 0) {
            event->accept();
            return;
        }
    }
    // Keys without a character give 0 and skip KeyPress.
    qint16 ascii = KeyAsciiOf(event);
    if (ascii != 0) {
        Q_EMIT KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    const int key = event->key();
    // Enter and Esc stay in the grid: they neither press a dialog's default button nor close it.
    if (state() != QAbstractItemView::EditingState &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> keys(movedByKeys_, true);
    // The base class may open an editor for this key and hand the key on to it. The flag tells the
    // delegate's filter that KeyPress has already gone out, and it falls back when this function
    // returns.
    const QScopedValueRollback<bool> opening(openingByKey_, state() != QAbstractItemView::EditingState);
    QTableWidget::keyPressEvent(event);
}

void Grid::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason why = event->reason();
    // The old list grid always had a current row; the keyboard user must see it and act on it.
    // Chosen before the view's own entry, which would make a cell current without choosing it.
    if (style_ == FlexGrid && rowCount() > 0 && columnCount() > 0 &&
        (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)) {
        const QScopedValueRollback<bool> keys(movedByKeys_, true);
        QModelIndex at = currentIndex();
        // Takes the first cell not hidden; the loops stop at the last row and column even if all
        // are hidden.
        if (!at.isValid()) {
            int row = 0, col = 0;
            while (row < rowCount() - 1 && QTableWidget::isRowHidden(row)) ++row;
            while (col < columnCount() - 1 && isColumnHidden(col)) ++col;
            at = model()->index(row, col);
        }
        // A cell already selected is left alone, so coming back to the grid keeps a larger
        // selection.
        if (!selectionModel()->isSelected(at)) {
            QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
            // A view that works in rows must have the whole row chosen, not one cell.
            if (selectionBehavior() == SelectRows) how |= QItemSelectionModel::Rows;
            if (selectionBehavior() == SelectColumns) how |= QItemSelectionModel::Columns;
            selectionModel()->setCurrentIndex(at, how);
        }
    }
    QTableWidget::focusInEvent(event);
}

bool Grid::tabLeaves(bool forward) {
    const QModelIndex at = currentIndex();
    if (!at.isValid()) return true;
    // moveCursor only works out where Tab would go; nothing moves yet.
    const QModelIndex to = moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!to.isValid() || to == at) return true;
    const auto order = [this](const QModelIndex& i) {
        // Numbers the cells in reading order as shown. With 3 columns and 5 rows the last cell is
        // 4 * 4 + 2 = 18; Tab would wrap to the first, 0, which is smaller, so the focus leaves
        // the grid.
        return qint64(verticalHeader()->visualIndex(i.row())) * (columnCount() + 1) +
               horizontalHeader()->visualIndex(i.column());
    };
    return forward ? order(to) < order(at) : order(to) > order(at);
}

bool Grid::focusNextPrevChild(bool next) {
    if (style_ == Spreadsheet && tabKeyNavigation() && tabLeaves(next)) {
        if (advanceAtEdge_) {
            Q_EMIT Advance(next);
            // The receiver of Advance decides where the focus goes; true tells Qt that the key is
            // dealt with.
            return true;
        }
        // Goes past the item view's own version, which would move to another cell instead of
        // leaving the grid.
        return QAbstractScrollArea::focusNextPrevChild(next);
    }
    return QTableWidget::focusNextPrevChild(next);
}

bool Grid::CancelEdit() {
    QWidget* editor = state() == QAbstractItemView::EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor) return false;
    // Nothing is committed on this path, so the cell keeps the value it had; false tells the
    // caller that no editor was open.
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    return true;
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    // At the edge the base class would wrap round to the other end of the sheet, so the hint is
    // dropped there.
    if (style_ == Spreadsheet && tab && tabLeaves(forward)) {
        // The typed value is already committed; the edit ends here and the focus moves on.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The grid takes the focus first, so that the next or previous control is counted from the
        // grid and not from the closing editor.
        setFocus(Qt::OtherFocusReason);
        if (advanceAtEdge_) Q_EMIT Advance(forward);
        else QAbstractScrollArea::focusNextPrevChild(forward);
        return;
    }
    // The keys were the editor's, also where a box its commit raised took them for a while: they
    // come back to the grid, not to the window's first control.
    QWidget* keys = window()->focusWidget();
    const bool editorsKeys = editor && (keys == editor || editor->isAncestorOf(keys));
    QTableWidget::closeEditor(editor, hint);
    // Only when the focus was the editor's: an editor closed while the user is already in another
    // control must not pull it back.
    if (editorsKeys && !hasFocus() && isVisible()) setFocus(Qt::OtherFocusReason);
}

void Grid::keyboardSearch(const QString& search) {
    // The old grids did not jump to a row by its first letters.
    (void)search;
}

}  // namespace koru::forms
