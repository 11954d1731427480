/*
 * Lets a user edit the cells of a grid through one shared text box, or through controls laid over
 * a cell. The caller's control list, state and column definitions go into nearly every call, and
 * controls are found by their index in that list. A selection change loads the current cell into
 * the text box and records the position; a key then opens the box and keeps the old text in its
 * Tag. Enter checks the typed text, writes it through EditGridStoreCell in the column's format and
 * moves on, while Escape stores the Tag text instead. Overlay lists write their choice straight
 * into the cell. Storing acts on the grid's current cell, so it has to come before any move.
 */
#include "common/ui/editgrid.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidgetItem>

#include <cmath>

namespace koru {

namespace {

// The label of a Yes/No answer's No ("NO" alone is also a number's caption).
constexpr qint32 kLabelNo = 114025;
// Divided by kTwipsPerPixel in whole numbers this gives -86 pixels, a position above the parent's
// top edge.
constexpr int kHiddenTopTwips = -1300;
constexpr int kTwipsPerPixel = 15;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyEsc = 27;
constexpr qint16 kKeyBackspace = 8;
// These three are key codes for EditGridKeyDown, not characters: as characters 45 and 46 would be
// "-" and ".", so they must not be compared with keyAscii.
constexpr qint16 kKeyF2 = 113;
constexpr qint16 kKeyInsert = 45;
constexpr qint16 kKeyDelete = 46;

// Index 0 means no control, as do a negative index and one past the end; callers have to test for
// null.
QWidget* at(const EditGridControls& controls, int index) {
    return index > 0 && index < controls.size() ? controls[index].data() : nullptr;
}

// Null as well when the control at that index is not a grid.
forms::Grid* gridOf(const EditGridControls& controls, const EditGridState& state) {
    return qobject_cast<forms::Grid*>(at(controls, state.GridIndex));
}

QLineEdit* textBoxOf(const EditGridControls& controls, const EditGridState& state) {
    return qobject_cast<QLineEdit*>(at(controls, state.TextBoxIndex));
}

// Null for a column without a definition. The pointer goes into the vector, so it must not be kept
// across EditGridDefineColumn, which may resize it.
const EditGridColumn* columnOf(const EditGridColumns& columns, int col) {
    return col >= 0 && col < columns.size() ? &columns[col] : nullptr;
}

// Moves, disables and hides the editor; EditGridShowEditor has to undo all three.
void hideEditor(QWidget* editor) {
    if (!editor) return;
    editor->move(editor->x(), kHiddenTopTwips / kTwipsPerPixel);
    editor->setEnabled(false);
    editor->setVisible(false);
}

void hideButtons(const EditGridControls& controls, const EditGridState& state) {
    if (QWidget* w = at(controls, state.CancelIndex)) w->setVisible(false);
    if (QWidget* w = at(controls, state.AcceptIndex)) w->setVisible(false);
}

void info(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbInformation, gstrAppTitle); }

// Sends an arrow key to the grid and lets it act on it at once, so that its selection-change
// handling runs for the new cell before the caller goes on.
void sendArrow(forms::Grid* grid, Qt::Key key) {
    // sendEvent delivers before it returns and does not take ownership, so the events can live on
    // the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
}

// Mode 1 goes right and, from the last column, to the first data column of the next row; mode 2
// goes down and then to the top of the next column. Other modes stay, and so does an edit in the
// very last cell.
void moveAfterEdit(forms::Grid* grid, qint16 mode) {
    const int row = grid->Row();
    const int col = grid->Col();
    if (mode == 1) {
        if (col < grid->Cols() - 1) {
            sendArrow(grid, Qt::Key_Right);
        } else if (grid->Rows() > row + 1) {
            grid->setRow(row + 1);
            if (grid->FixedCols() + 1 < grid->Cols()) {
                // Lands one column too far and steps back with an arrow key, so that the first
                // data column is reached by a real key move. With one fixed column of five,
                // leaving column 4 sets column 2, and Left ends on column 1.
                grid->setCol(grid->FixedCols() + 1);
                sendArrow(grid, Qt::Key_Left);
            } else {
                // A single data column has no neighbour to step back from, so it is set directly.
                grid->setCol(grid->FixedCols());
            }
        }
    } else if (mode == 2) {
        if (row < grid->Rows() - 1) {
            sendArrow(grid, Qt::Key_Down);
        } else if (grid->Cols() > col + 1) {
            grid->setCol(col + 1);
            if (grid->FixedRows() + 1 < grid->Rows()) {
                // The same step back as for columns, here from the second data row up to the
                // first.
                grid->setRow(grid->FixedRows() + 1);
                sendArrow(grid, Qt::Key_Up);
            } else {
                grid->setRow(grid->FixedRows());
            }
        }
    }
}

// The exact value of a text in fixed form ("1,234.50"); nullopt when it is not a number or too
// large for an amount.
std::optional<Currency> fixedFormNumber(const QString& text) {
    QString t = text.trimmed();
    t.remove(u',');
    if (t.isEmpty()) return std::nullopt;
    return Currency::fromWire(t);
}

// A year as typed: two digits take the century (below 50: 20xx, else 19xx); the result must be a
// whole number from 1900 to 2050. Empty when it is not.
QString checkedYear(QString text) {
    text = text.trimmed();
    if (text.size() == 2) {
        // "49" becomes 2049 and "50" becomes 1950, so 2050 itself needs all four digits. Two
        // characters that are no number also get "20" in front, and the digit check below then
        // refuses them.
        bool ok = false;
        const int v = text.toInt(&ok);
        text = ((ok && v < 50) || !ok ? QStringLiteral("20") : QStringLiteral("19")) + text;
    }
    bool digits = !text.isEmpty();
    // isDigit also accepts the digits of other scripts; the limit of 128 leaves only 0 to 9.
    for (QChar c : text) digits = digits && c.isDigit() && c.unicode() < 128;
    if (!digits) return QString();
    // A run of digits too long for an int converts to 0 and falls outside the range.
    const int year = text.toInt();
    return year >= 1900 && year <= 2050 ? QString::number(year) : QString();
}

}  // namespace

// Builds the text from counts of "0" and "#" in the pattern, not from their positions. 1234.5 with
// "#,##0.00" has at least one integer digit, grouping and exactly two decimals, which gives
// "1,234.50" where the marks are "," and ".". An empty pattern gives the short text with only the
// decimal mark exchanged.
QString FormatNumberPattern(Currency value, const QString& pattern) {
    const QChar dec = DecimalMark();
    const QChar thou = ThousandsMark();
    if (pattern.isEmpty()) return value.toShortText().replace(u'.', dec);

    // Literal text before the first and after the last placeholder stays as it is.
    const auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; };
    int first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first])) ++first;
    int last = int(pattern.size()) - 1;
    while (last >= first && !isPlaceholder(pattern[last])) --last;
    // A pattern without placeholders is all prefix, and the number follows it. Other characters
    // between the first and last placeholder are not put out.
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);

    const qsizetype point = body.indexOf(u'.');
    const QString intPart = point < 0 ? body : body.left(point);
    const QString decPart = point < 0 ? QString() : body.mid(point + 1);
    const int minInt = int(intPart.count(u'0'));
    // One comma anywhere in the integer part switches on grouping by threes; its place does not
    // matter.
    const bool grouping = intPart.contains(u',');
    const int minDec = int(decPart.count(u'0'));
    const int maxDec = minDec + int(decPart.count(u'#'));

    // Rounded halves away from zero; an amount has four decimals, the pattern's others are zeros.
    const Currency size = value < Currency() ? -value : value;
    // The amount is asked for at most four decimals; a longer pattern is filled up with zeros in
    // the next step.
    QString digits = size.toText(qMin(maxDec, 4));
    if (maxDec > 4) digits += QString(maxDec - 4, u'0');
    QString intDigits = digits.section(u'.', 0, 0);
    QString decDigits = maxDec > 0 ? digits.section(u'.', 1, 1) : QString();
    while (decDigits.size() > minDec && decDigits.endsWith(u'0')) decDigits.chop(1);
    // Without a "0" before the point the lone zero goes: 0.5 with "#.00" gives ".50".
    if (intDigits == QLatin1String("0") && minInt == 0) intDigits.clear();
    while (intDigits.size() < minInt) intDigits.prepend(u'0');
    if (grouping) {
        // Works from the right so that earlier insertions do not shift later positions: 1234567
        // gets a mark at 4, then at 1. Zeros added as padding are grouped too.
        for (qsizetype i = intDigits.size() - 3; i > 0; i -= 3) intDigits.insert(i, thou);
    }
    QString out = intDigits;
    bool nonZero = false;
    for (QChar c : intDigits + decDigits) nonZero = nonZero || (c.isDigit() && c != u'0');
    // The sign is decided on the rounded digits, so -0.001 with two decimals reads "0.00" and not
    // "-0.00". It stands before the prefix.
    const bool negative = value < Currency() && nonZero;
    // The mark follows the pattern's point even when no decimals are left: 5 with "0.##" gives
    // "5.".
    if (point >= 0) out += dec + decDigits;
    return (negative ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

// Draws a red cross on a transparent ground, inset from the edges to leave room for the two-pixel
// pen.
QPixmap DeletionMarkPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.drawLine(2, 2, size - 3, size - 3);
    painter.drawLine(size - 3, 2, 2, size - 3);
    return picture;
}

// row counts the fixed rows, while the header items start at the first data row. A row without a
// header item is left alone.
void SetRowHeadingPicture(forms::Grid* grid, int row, const QPixmap& picture) {
    if (QTableWidgetItem* item = grid->verticalHeaderItem(row - grid->FixedRows()))
        item->setData(Qt::DecorationRole, picture);
}

QString standardNumber(Currency value) { return FormatNumberPattern(value, QStringLiteral("#,##0.00")); }

void EditGridDefineColumn(EditGridColumns& columns, qint16 index, qint16 editorKind, qint16 dataType,
                          qint16 maxLength, const QString& editFormat, const QString& cellFormat,
                          qint16 editorIndex) {
    if (index < 0) throw RuntimeError(9, QStringLiteral("Subscript out of range"));
    // Columns may be defined in any order: the vector grows to the highest index, and skipped
    // places hold default definitions.
    if (columns.size() <= index) columns.resize(index + 1);
    EditGridColumn& c = columns[index];
    c.EditorKind = editorKind;
    c.DataType = dataType;
    c.MaxLength = maxLength;
    c.EditFormat = editFormat;
    c.CellFormat = cellFormat;
    c.EditorIndex = editorIndex;
}

// The text box and the two buttons are only hidden where they stand; the overlay editors go
// through EditGridClick, which also moves and disables them.
void EditGridInitEditors(const EditGridControls& controls, const EditGridState& state,
                         const EditGridColumns& columns) {
    if (QWidget* w = at(controls, state.TextBoxIndex)) w->setVisible(false);
    hideButtons(controls, state);
    EditGridClick(controls, state, columns);
}

void EditGridClick(const EditGridControls& controls, const EditGridState& state, const EditGridColumns& columns) {
    const forms::Grid* grid = gridOf(controls, state);
    // Without a grid the column definitions alone bound the loop.
    const int last = grid ? grid->Cols() : int(columns.size()) - 1;
    for (int c = 0; c <= last && c < columns.size(); ++c)
        if (columns[c].EditorIndex > 0) hideEditor(at(controls, columns[c].EditorIndex));
}

void EditGridLoadEditor(const EditGridControls& controls, const EditGridState& state,
                        const EditGridColumns& columns) {
    forms::Grid* grid = gridOf(controls, state);
    QLineEdit* box = textBoxOf(controls, state);
    if (!grid || !box) return;
    const EditGridColumn* column = columnOf(columns, grid->Col());
    if (!column) return;
    // The limit is set before the text, because a line edit cuts its text to the limit in force; a
    // shorter limit from the previous column would otherwise clip this cell.
    box->setMaxLength(column->MaxLength > 0 ? column->MaxLength : 32767);
    QString text = grid->Text();
    if (column->DataType == kDataNumber && !column->EditFormat.isEmpty()) {
        // Cell text that cannot be read as a number goes into the box unchanged.
        if (const auto v = fixedFormNumber(NormalizeNumberText(text))) text = FormatNumberPattern(*v, column->EditFormat);
    }
    box->setText(text);
}

void EditGridSelChange(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns) {
    forms::Grid* grid = gridOf(controls, state);
    if (!grid) return;
    try {
        EditGridLoadEditor(controls, state, columns);
    } catch (const RuntimeError&) {
        return;
    }
    // Recorded only after the box was loaded; on an error the previous position stands. The combo
    // handlers use CurrentCol to find the overlay editor they must hide.
    state.CurrentRow = qint16(grid->Row());
    state.CurrentCol = qint16(grid->Col());
    const EditGridColumn* column = columnOf(columns, grid->Col());
    // The box is usable only in columns edited in it; in others it keeps the cell's text but is
    // disabled.
    if (QWidget* box = at(controls, state.TextBoxIndex)) box->setEnabled(column && column->EditorKind == kEditInTextBox);
    hideButtons(controls, state);
}

void EditGridShowEditor(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns) {
    forms::Grid* grid = gridOf(controls, state);
    if (!grid) return;
    const int row = grid->Row();
    const int col = grid->Col();
    const EditGridColumn* column = columnOf(columns, col);
    if (!column || (column->EditorKind != kEditOverlay && column->EditorKind != kEditOverlayList)) return;
    QWidget* editor = at(controls, column->EditorIndex);
    if (!editor || !editor->parentWidget()) return;

    // Scrolling comes before measuring, since it changes the cell's rectangle. The model index
    // leaves out the fixed rows and columns.
    grid->scrollTo(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols()));
    const QRect cell = grid->CellRect(row, col);
    if (cell.isEmpty()) return;
    QWidget* parent = editor->parentWidget();
    // Goes through screen coordinates because the editor's parent need not be the grid.
    const QPoint topLeft = parent->mapFromGlobal(grid->mapToGlobal(cell.topLeft()));
    int width = cell.width();
    if (column->EditorKind == kEditOverlayList) {
        // The list may not reach past the grid's right edge.
        const int right = parent->mapFromGlobal(grid->mapToGlobal(QPoint(grid->width(), 0))).x();
        // With the grid's edge at 500 and the cell starting at 450, a width of 80 is cut to 50; it
        // stays at least 1.
        if (topLeft.x() + width > right) width = qMax(1, right - topLeft.x());
    }
    editor->setGeometry(topLeft.x(), topLeft.y(), width, editor->height());
    editor->raise();
    editor->setEnabled(true);
    editor->setVisible(true);
    editor->setFocus(Qt::OtherFocusReason);
    if (column->EditorKind == kEditOverlayList)
        if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->showPopup();
    // Puts the current cell back to the one the editor was laid over, whatever the focus change or
    // the popup did to it.
    grid->setRow(row);
    grid->setCol(col);
}

// Whole selected rows can be inserted or deleted; with any other selection only F2 acts, opening
// the text box on the existing text.
void EditGridKeyDown(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns,
                     qint16& keyCode) {
    forms::Grid* grid = gridOf(controls, state);
    QLineEdit* box = textBoxOf(controls, state);
    if (!grid) return;
    // Whole rows means a selection from the first data column to the last one.
    const bool wholeRows = grid->SelStartCol() == grid->FixedCols() && grid->SelEndCol() == grid->Cols() - 1;
    if (!wholeRows) {
        const EditGridColumn* column = columnOf(columns, grid->Col());
        if (column && column->EditorKind == kEditInTextBox && keyCode == kKeyF2 && box) {
            box->setCursorPosition(int(box->text().size()));
            // Kept for Escape and EditGridCancelEdit, which store the Tag text back.
            forms::setTag(box, box->text());
            box->setEnabled(true);
            box->setVisible(true);
            box->setFocus(Qt::OtherFocusReason);
        }
        return;
    }

    const int first = grid->SelStartRow();
    const int lastRow = grid->SelEndRow();
    const int count = lastRow - first + 1;
    if (keyCode == kKeyInsert && state.InsertAllowed == -1) {
        const QString text = GetMessageText(634) + "\r" + GetMessageText(635) + "\t" + GetMessageText(636) + "\r" +
                             TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("NO"), kLabelNo) + "\t" +
                             TranslateLabel(QStringLiteral("to insert after the current selection")) + "\r" +
                             TranslateLabel(QStringLiteral("Cancel")) + "\t" +
                             TranslateLabel(QStringLiteral("to cancel the opration"));
        const int answer = forms::MsgBox(text, forms::vbQuestion | forms::vbYesNoCancel);
        if (answer != forms::vbCancel) {
            // Adds as many rows as are selected. With rows 3 to 5 selected, Yes inserts three at
            // row 3 and No three at row 6.
            const int at = answer == forms::vbYes ? first : lastRow + 1;
            for (int i = 0; i < count; ++i) grid->AddItem(QString(), at);
        }
    } else if (keyCode == kKeyDelete && state.DeleteAllowed == -1) {
        if (forms::MsgBox(GetMessageText(601), forms::vbQuestion | forms::vbYesNo) == forms::vbYes) {
            for (int i = 0; i < count; ++i) {
                // At least one data row always stays.
                if (grid->Rows() <= grid->FixedRows() + 1) break;
                // The start row is read again on each pass, as removing a row can change the
                // selection.
                grid->RemoveItem(grid->SelStartRow());
            }
            grid->setSelStartRow(grid->SelEndRow());
        }
    }
    // The current cell may now hold other text, so the box is loaded again; a failure leaves the
    // rows as changed.
    try {
        EditGridLoadEditor(controls, state, columns);
    } catch (const RuntimeError&) {
    }
}

void EditGridKeyPress(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns,
                      qint16& keyAscii) {
    forms::Grid* grid = gridOf(controls, state);
    QLineEdit* box = textBoxOf(controls, state);
    if (!grid || !box) return;
    const EditGridColumn* column = columnOf(columns, grid->Col());
    if (!column) return;
    // Handled before the editor kind is checked, so Enter also stores and moves in columns that
    // are not edited in the text box.
    if (keyAscii == kKeyEnter) {
        EditGridEditorKeyPress(controls, state, columns, keyAscii);
        return;
    }
    if (column->EditorKind != kEditInTextBox) return;
    if (keyAscii < 32) {
        // Other control characters pass on with keyAscii unchanged. Backspace starts the edit with
        // an empty box.
        if (keyAscii != kKeyBackspace) return;
        forms::setTag(box, grid->Text());
        box->setText(QString());
        box->setCursorPosition(0);
    } else {
        forms::setTag(box, grid->Text());
        // The first character replaces the cell's text; a blank opens the box empty.
        QString typed{QChar(ushort(keyAscii))};
        while (typed.startsWith(u' ')) typed.remove(0, 1);
        box->setText(typed);
        box->setCursorPosition(int(typed.size()));
    }
    box->setEnabled(true);
    box->setVisible(true);
    box->setFocus(Qt::OtherFocusReason);
    // Marks the key as used, since its character is already in the box.
    keyAscii = 0;
}

// True only when the text was stored and the focus went back to the grid. False covers keys other
// than Enter and Escape, a missing grid or box, and refused text, for which the focus stays in the
// editor.
bool EditGridEditorKeyPress(const EditGridControls& controls, EditGridState& state,
                            const EditGridColumns& columns, qint16& keyAscii) {
    if (keyAscii != kKeyEnter && keyAscii != kKeyEsc) return false;
    const qint16 key = keyAscii;
    keyAscii = 0;  // consumed: no default button, no closing of the screen
    forms::Grid* grid = gridOf(controls, state);
    QLineEdit* editor = textBoxOf(controls, state);
    if (!grid || !editor) return false;
    const EditGridColumn* column = columnOf(columns, grid->Col());
    const qint16 type = column ? column->DataType : qint16(kDataText);

    if (type == kDataDate && key == kKeyEnter) {
        // A date that is not valid is refused and stays as typed, so the user can correct it.
        auto* dateBox = qobject_cast<forms::DateEdit*>(editor);
        // A plain line edit in a date column is checked by its text alone.
        const bool valid = dateBox ? ValidateDateControl(dateBox) : ValidateDateText(editor->text());
        if (!valid) {
            editor->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (const auto d = ParseDateText(editor->text()); d && !IsDateBlank(editor->text()))
            editor->setText(DateToText(d->date()));
    }
    if (type == kDataYear && key == kKeyEnter) {
        const QString year = checkedYear(editor->text());
        if (year.isEmpty()) {
            // Unlike a refused date, a refused year is cleared before the message.
            editor->clear();
            info(1567);
            editor->setFocus(Qt::OtherFocusReason);
            return false;
        }
        editor->setText(year);
    }
    // Escape is stored like an edit, with the old text from the Tag; the date and year checks
    // above apply to Enter only.
    if (key == kKeyEsc) editor->setText(forms::Tag(editor));
    if (!EditGridStoreCell(grid, editor->text(), columns)) {
        editor->setFocus(Qt::OtherFocusReason);
        return false;
    }
    hideButtons(controls, state);
    grid->setFocus(Qt::OtherFocusReason);
    // Moves only after storing, and only for Enter; Escape stays on the cell.
    if (key == kKeyEnter) moveAfterEdit(grid, state.MoveMode);
    return true;
}

// Writes to the grid's current cell. Blank number, year and date texts empty it; unreadable ones
// show a message, leave the cell as it was and return false.
bool EditGridStoreCell(forms::Grid* grid, const QString& text, const EditGridColumns& columns) {
    if (!grid) throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
    const EditGridColumn* column = columnOf(columns, grid->Col());
    const qint16 type = column ? column->DataType : qint16(kDataText);
    switch (type) {
        case kDataNumber:
        // A year is formatted like a number, so a cell format with a comma would show 2024 as
        // "2,024". The range from 1900 to 2050 is checked in EditGridEditorKeyPress, not here.
        case kDataYear: {
            const QString fixed = NormalizeNumberText(text);
            if (fixed.trimmed().isEmpty()) {
                grid->setText(QString());
                return true;
            }
            const auto v = fixedFormNumber(fixed);
            if (!v) {
                info(602);
                return false;
            }
            grid->setText(FormatNumberPattern(*v, column->CellFormat));
            return true;
        }
        case kDataDate: {
            if (text.trimmed().isEmpty() || IsBlankDateMask(text)) {
                grid->setText(QString());
                return true;
            }
            const auto d = ParseDateText(text);
            if (!d) {
                info(46);
                return false;
            }
            grid->setText(DateToText(d->date()));
            return true;
        }
        default:
            grid->setText(text);
            return true;
    }
}

void EditGridComboClick(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns) {
    forms::Grid* grid = gridOf(controls, state);
    if (!grid) return;
    const EditGridColumn* column = columnOf(columns, grid->Col());
    auto* list = column ? qobject_cast<QComboBox*>(at(controls, column->EditorIndex)) : nullptr;
    if (!list) return;
    // The chosen entry goes in as it reads, without the type check and format of
    // EditGridStoreCell.
    grid->setText(list->currentText());
    if (QLineEdit* box = textBoxOf(controls, state)) box->setText(grid->Text());
    // Has to come before the move, because the selection change there can set CurrentCol to the
    // next column.
    if (const EditGridColumn* current = columnOf(columns, state.CurrentCol))
        hideEditor(at(controls, current->EditorIndex));
    grid->setFocus(Qt::OtherFocusReason);
    moveAfterEdit(grid, state.MoveMode);
    // Opens the editor of the cell moved to, so a run of list columns can be filled one after
    // another; it does nothing in a column without an overlay.
    if (state.MoveMode == 1 || state.MoveMode == 2) EditGridShowEditor(controls, state, columns);
}

void EditGridComboLostFocus(const EditGridControls& controls, const EditGridState& state,
                            const EditGridColumns& columns) {
    // Goes by the recorded column, since the grid's own current column may already be another.
    if (const EditGridColumn* current = columnOf(columns, state.CurrentCol))
        hideEditor(at(controls, current->EditorIndex));
    if (forms::Grid* grid = gridOf(controls, state)) grid->viewport()->update();
}

void EditGridCancelEdit(const EditGridControls& controls, EditGridState& state, const EditGridColumns& columns) {
    forms::Grid* grid = gridOf(controls, state);
    QLineEdit* box = textBoxOf(controls, state);
    if (!grid || !box) return;
    // The box is loaded again only when the old text could be stored; the cell's text then returns
    // in the column's edit format.
    if (EditGridStoreCell(grid, forms::Tag(box), columns)) EditGridLoadEditor(controls, state, columns);
}

}  // namespace koru
