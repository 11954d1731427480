/*
 * Places windows on the screen and switches controls between an editable and a view-only look.
 * Both form-wide routines walk forms::Controls and hand most widgets to SetControlEditable, which
 * picks a treatment by widget class and then adjusts the Tab order through setTabStop. The placing
 * routines calculate with frame geometry, so title bar and borders count. The rest are independent
 * helpers: field attributes from a record, length-limited typing, the progress bar, the currency
 * caption and the keys of a search screen.
 */
#include "common/ui/formutil.h"

#include "common/dialogs/frmProgress.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>

namespace koru {

using forms::kColorGrey;
using forms::kColorWhite;

namespace {

void moveTo(QWidget* form, int left, int top) { form->move(left, top); }

// TabStop: a control that takes the focus keeps it for clicks but leaves the Tab order.
void setTabStop(QWidget* c, bool on) {
    // The first call stores the widget's own focus policy as a property, and later calls start
    // from that copy. Reading the current policy each time would lose the Tab bit after one
    // switch-off, and switching on could not bring it back.
    QVariant original = c->property("koruFocusPolicy");
    if (!original.isValid()) {
        original = int(c->focusPolicy());
        c->setProperty("koruFocusPolicy", original);
    }
    const auto policy = Qt::FocusPolicy(original.toInt());
    if (policy == Qt::NoFocus) return;
    // Clearing one bit keeps the others: StrongFocus, 11, becomes 10, which still accepts clicks.
    c->setFocusPolicy(on ? policy : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

// Compares the exact class, because QLabel and the item views also derive from QFrame and a cast
// would match them too.
bool isThreeDFrame(const QWidget* c) { return c->metaObject() == &QFrame::staticMetaObject; }

bool isTextBox(const QWidget* c) {
    return (qobject_cast<const QLineEdit*>(c) && !qobject_cast<const forms::DateEdit*>(c)) ||
           qobject_cast<const QTextEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c);
}

bool isListBox(const QWidget* c) {
    return qobject_cast<const QListView*>(c) != nullptr;
}

}  // namespace

int CenterForm(QWidget* form, bool applyDateEditFormats) {
    if (!form) return 0;
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect s = screen->geometry();
        const QSize size = form->frameGeometry().size();
        // The screen's origin matters with several monitors: on one that starts at x 1920 and is
        // 1920 wide, a form 800 wide goes to 1920 + 560 = 2480.
        moveTo(form, s.x() + (s.width() - size.width()) / 2, s.y() + (s.height() - size.height()) / 2);
    }
    if (applyDateEditFormats) ApplyDateEditFormats(form);
    return 0;
}

int CenterFormOver(const QWidget* reference, QWidget* form) {
    if (!reference || !form) return 0;
    // This fallback uses the default argument, so it also applies the date-edit formats, which the
    // centring below does not.
    if (reference->isMinimized()) return CenterForm(form);
    const QRect r = reference->frameGeometry();
    const QSize size = form->frameGeometry().size();
    moveTo(form, r.x() + (r.width() - size.width()) / 2, r.y() + (r.height() - size.height()) / 2);
    return 0;
}

void PlaceFormAtBottomOf(const QWidget* reference, QWidget* form) {
    if (!reference || !form) return;
    const QRect r = reference->frameGeometry();
    const QSize size = form->frameGeometry().size();
    // The bottom edges line up: a reference at y 100 and 600 high puts a form 200 high at y 500.
    moveTo(form, r.x() + (r.width() - size.width()) / 2, r.y() + r.height() - size.height());
}

qint16 GetModalShowStyle() {
    const QWidget* main = forms::loadedScreen("frmMain");
    if (!main) return 0;
    return (!main->isEnabled() || QApplication::activeModalWidget() != nullptr) ? 1 : 0;
}

// Date, text and numeric edits stay enabled and are locked instead, while combo boxes, lists,
// check boxes and radio buttons are disabled outright. A widget that matches no branch, such as a
// push button, only loses or regains its Tab stop.
void SetControlEditable(QWidget* c, bool editable) {
    if (!c) return;
    const qint32 back = editable ? kColorWhite : kColorGrey;
    if (auto* d = qobject_cast<forms::DateEdit*>(c)) {
        d->setEnabled(true);
        d->setDisplayOnly(!editable);
        forms::setBackColor(d, back);
    } else if (isTextBox(c)) {
        forms::setLocked(c, !editable);
        c->setEnabled(true);
        forms::setBackColor(c, back);
        c->setCursor(Qt::ArrowCursor);
    } else if (qobject_cast<QAbstractSpinBox*>(c)) {  // the numeric and currency edits
        c->setEnabled(true);
        forms::setLocked(c, !editable);
        forms::setBackColor(c, back);
    } else if (qobject_cast<QComboBox*>(c) || isListBox(c)) {
        c->setEnabled(editable);
        forms::setBackColor(c, back);
    } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
        c->setEnabled(editable);
    } else if (isThreeDFrame(c)) {
        // Qt disables the children along with their parent, so this reaches everything inside the
        // frame.
        c->setEnabled(editable);
    }
    // A standard frame (group box) stays enabled so that what it holds keeps its own state.
    setTabStop(c, editable);
}

void SetFormControlsEditable(QWidget* form, bool editable) {
    for (QObject* o : forms::Controls(form))
        if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenu*>(w)) SetControlEditable(w, editable);
}

void SetFormReadOnly(QWidget* form) {
    for (QObject* o : forms::Controls(form)) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || qobject_cast<QLabel*>(w) || qobject_cast<QMenu*>(w)) continue;
        if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
            const QSignalBlocker quiet(grid);  // greying the cells is no change of their values
            // Check-box cells toggle without an editor: only a lock stops them.
            if (auto* cells = qobject_cast<forms::Grid*>(grid)) cells->setCellLocked(-1, -1, true);
            for (int col = 0; col < grid->columnCount(); ++col) {
                for (int row = 0; row < grid->rowCount(); ++row) {
                    QTableWidgetItem* item = grid->item(row, col);
                    // An empty cell has no item to carry a background, so one is made; the table
                    // owns it after setItem.
                    if (!item) {
                        item = new QTableWidgetItem;
                        grid->setItem(row, col, item);
                    }
                    item->setBackground(forms::ColorFromBgr(kColorGrey));
                }
            }
            // Grids bypass SetControlEditable and so keep their Tab stop.
            continue;
        }
        SetControlEditable(w, false);
    }
}

void ApplyFieldAttributes(QWidget* control, qint16 recordNumber, qint16 fileNumber) {
    // The record has 48 bytes: visible flag at 0, tag flag at 1, default value at 2 to 46, enabled
    // flag at 47. It starts as visible, tag 0, blank and enabled, so a short or empty read leaves
    // the missing bytes at those values.
    QByteArray record("10" + QByteArray(45, ' ') + "1");
    const QByteArray read = ReadRecordBytes(fileNumber, recordNumber);
    for (int i = 0; i < read.size() && i < record.size(); ++i) record[i] = read[i];

    control->setVisible(record[0] == '1');
    forms::setTag(control, record[1] == '1' ? "1" : "0");
    const QString def = QString::fromLatin1(record.mid(2, 45)).trimmed();
    if (auto* text = qobject_cast<QLineEdit*>(control); text && !qobject_cast<forms::DateEdit*>(control)) {
        if (text->text().trimmed().isEmpty()) text->setText(def);
    } else if (qobject_cast<QListView*>(control)) {
        // The default applies only while nothing is selected; a blank one converts to index 0.
        if (forms::ListIndex(control) == -1) forms::setListIndex(control, def.toInt());
    } else if (qobject_cast<QComboBox*>(control)) {
        if (forms::ListIndex(control) == -1 && forms::ListCount(control) > 0)
            forms::setListIndex(control, def.toInt());
    } else {
        // Other kinds of control take the visibility and the tag, but not the enabled flag.
        return;
    }
    control->setEnabled(record[47] == '1');
}

qint16 AutoTabOnMaxLength(QLineEdit* control, qint16 keyCode, qint16 maxLength, QWidget* next) {
    // With a maximum of 4, a key typed at 3 characters passes, and one typed at 4 returns 0 and
    // moves the focus on.
    if (keyCode != 8 && control->text().size() >= maxLength) {
        QApplication::beep();
        if (next && next->isVisible() && next->isEnabled()) next->setFocus(Qt::TabFocusReason);
        return 0;
    }
    return keyCode;
}

void SetControlColors(QWidget* control, qint32 foreColor, qint32 backColor) {
    forms::setForeColor(control, foreColor);
    forms::setBackColor(control, backColor);
}

void SetProgressBarVisible(qint16 flag) {
    frmProgress* progress = LoadProgressForm();
    progress->panProgress->setVisible(flag != 0);
}

void ShowDisplayCurrencyCaption(QWidget* form) {
    if (gstrDispCurDesc == gstrPrevDispCurDesc) return;
    TranslateFormLabels(form, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const QString label = TranslateLabel("Display Currency");
    form->setWindowTitle(form->windowTitle() + "(" + label + ": " + gstrDispCurDesc.trimmed() + ")");
}

bool TakeSearchScreenKey(QKeyEvent* event, QPushButton* cancel) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (cancel) cancel->click();
        return true;
    }
    // Enter is reported as taken although nothing is done with it here.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace koru
