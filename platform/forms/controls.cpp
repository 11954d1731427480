/*
 * Gives Qt widgets one set of free functions for captions, colours, locking, list items, button
 * values and focus, each choosing its behaviour by qobject_cast. Tags and colours are kept as
 * dynamic properties on the widget itself. A large part shows just the head of a list item: a set
 * width or a run of blanks marks where the hidden tail starts, shownAt works out the head on
 * demand, HeadDelegate paints it in rows, and ComboHeads keeps a combo's closed text, edit, size
 * and popup in step. The model still holds the whole item, which List returns.
 */
#include "platform/forms/controls.h"

#include "platform/forms/columncombo.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace koru::forms {

// Searches at every depth and keeps named widgets and named actions that are no separators. Names
// beginning with "qt_" belong to Qt's own inner parts and are left out, as are objects without a
// name. A null form gives an empty list.
QList<QObject*> Controls(const QWidget* form) {
    QList<QObject*> out;
    if (!form) return out;
    const auto all = form->findChildren<QObject*>();
    for (QObject* o : all) {
        const QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if (auto* a = qobject_cast<QAction*>(o)) {
            if (!a->isSeparator()) out << o;
        } else if (o->isWidgetType()) {
            out << o;
        }
    }
    return out;
}

// The tag is a dynamic property, so it works on actions as well as widgets; one that was never set
// reads as an empty string.
QString Tag(const QObject* control) {
    return control ? control->property("tag").toString() : QString();
}

void setTag(QObject* control, const QString& tag) {
    if (control) control->setProperty("tag", tag);
}

bool hasCaption(const QObject* control) {
    if (!control) return false;
    if (qobject_cast<const QMenu*>(control)) return true;
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
        qobject_cast<const QGroupBox*>(control) || qobject_cast<const QAction*>(control))
        return true;
    auto* w = qobject_cast<const QWidget*>(control);
    // A plain widget has a caption only as a window of its own; embedded in another widget it has
    // none, and setCaption then leaves it alone.
    return w && w->isWindow();
}

QString Caption(const QObject* control) {
    // A menu is a popup window too, so it has to be tested before the isWindow() case; otherwise
    // its window title would be read in place of the menu title. setCaption keeps the same order.
    if (auto* m = qobject_cast<const QMenu*>(control)) return m->title();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    if (auto* a = qobject_cast<const QAction*>(control)) return a->text();
    if (auto* w = qobject_cast<const QWidget*>(control); w && w->isWindow()) return w->windowTitle();
    return {};
}

void setCaption(QObject* control, const QString& text) {
    if (auto* m = qobject_cast<QMenu*>(control)) m->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(control)) l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(control)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control)) g->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(control)) a->setText(text);
    else if (auto* w = qobject_cast<QWidget*>(control); w && w->isWindow()) w->setWindowTitle(text);
}

// Red sits in the lowest byte: 0x00FFFF gives red 255, green 255 and blue 0, which is yellow. Bits
// above the lowest 24 are ignored, so they do not survive a trip through BgrFromColor.
QColor ColorFromBgr(qint32 bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

qint32 BgrFromColor(const QColor& c) {
    return qint32(c.red()) | (qint32(c.green()) << 8) | (qint32(c.blue()) << 16);
}

namespace {
// Entry fields, spin boxes, combos and scroll areas fill their inside with Base, other widgets
// with Window. The setter and the getter of the back colour both ask here, so they use the same
// role.
QPalette::ColorRole backRole(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return QPalette::Base;
    return QPalette::Window;
}
QPalette::ColorRole foreRole(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w)) return QPalette::ButtonText;
    // The text role follows the background role, so the two stay a matching pair; buttons are the
    // exception and are tested first.
    return backRole(w) == QPalette::Base ? QPalette::Text : QPalette::WindowText;
}
}  // namespace

void setBackColor(QWidget* control, qint32 bgr) {
    if (!control) return;
    QPalette p = control->palette();
    const QColor c = ColorFromBgr(bgr);
    p.setColor(backRole(control), c);
    // The style's disabled text is a light grey, unreadable on the grey of a view-only box.
    const QColor disabledText = c.lightness() > 128 ? QColor(0x6d, 0x6d, 0x6d) : QColor(0xbe, 0xbe, 0xbe);
    if (backRole(control) == QPalette::Base) {
        p.setColor(QPalette::Disabled, QPalette::Base, c);
        // The grey depends on the background: white has lightness 255 and gets the dark 0x6d,
        // black has 0 and gets the light 0xbe.
        p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    }
    // A drop-down list that cannot be typed into is painted as a button.
    if (qobject_cast<const QComboBox*>(control)) {
        p.setColor(QPalette::Button, c);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    }
    control->setPalette(p);
    // A widget such as a label does not fill its own background by default, so the Window colour
    // would not show without this.
    if (backRole(control) == QPalette::Window) control->setAutoFillBackground(true);
    // The number is kept as it was given, so BackColor returns exactly this value instead of one
    // rebuilt from the palette.
    control->setProperty("backColor", bgr);
}

qint32 BackColor(const QWidget* control) {
    if (!control) return 0;
    const QVariant v = control->property("backColor");
    // A colour set through setBackColor wins over the palette. A palette changed directly
    // afterwards is therefore not reflected here.
    if (v.isValid()) return v.toInt();
    return BgrFromColor(control->palette().color(backRole(control)));
}

void setMandatory(QWidget* control, bool mandatory) {
    if (!control) return;
    control->setProperty("mandatory", mandatory);
    // The mark is shown through the back colour, so it replaces a colour set before, and taking
    // the mark away gives white, not the earlier colour.
    setBackColor(control, mandatory ? kColorYellow : kColorWhite);
}

bool Mandatory(const QWidget* control) { return control && control->property("mandatory").toBool(); }

void setForeColor(QWidget* control, qint32 bgr) {
    if (!control) return;
    QPalette p = control->palette();
    p.setColor(foreRole(control), ColorFromBgr(bgr));
    control->setPalette(p);
    control->setProperty("foreColor", bgr);
}

qint32 ForeColor(const QWidget* control) {
    if (!control) return 0;
    const QVariant v = control->property("foreColor");
    if (v.isValid()) return v.toInt();
    return BgrFromColor(control->palette().color(foreRole(control)));
}

// A combo can be locked only through its edit part, so one that cannot be typed into does not
// qualify; setLocked does nothing for it and Locked answers false.
bool canLock(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
           qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control) ||
           (qobject_cast<const QComboBox*>(control) &&
            static_cast<const QComboBox*>(control)->isEditable());
}

void setLocked(QWidget* control, bool locked) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) e->setReadOnly(locked);
    else if (auto* t = qobject_cast<QTextEdit*>(control)) t->setReadOnly(locked);
    else if (auto* pt = qobject_cast<QPlainTextEdit*>(control)) pt->setReadOnly(locked);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(control)) s->setReadOnly(locked);
    else if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit())
        c->lineEdit()->setReadOnly(locked);
}

bool Locked(const QWidget* control) {
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->isReadOnly();
    if (auto* pt = qobject_cast<const QPlainTextEdit*>(control)) return pt->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(control)) return s->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(control); c && c->lineEdit())
        return c->lineEdit()->isReadOnly();
    return false;
}

bool isList(const QWidget* control) {
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QListWidget*>(control);
}

// Inserts the text and returns the position really used, or -1 when the widget is no list. A
// negative or too large index means the end: with 3 items, both -1 and 7 add at position 3.
int AddItem(QWidget* list, const QString& text, int index) {
    if (auto* c = qobject_cast<QComboBox*>(list)) {
        if (index < 0 || index > c->count()) index = c->count();
        if (c->currentIndex() < 0 && !c->isEditable()) {
            // The old list stayed without a selection when items were added; Qt would select the
            // first one and raise Click for it.
            const QSignalBlocker quiet(c);
            // The insertion may make the first item current, so the index is put back to -1 while
            // signals are still blocked; listeners see neither change.
            c->insertItem(index, text);
            c->setCurrentIndex(-1);
        } else {
            c->insertItem(index, text);
        }
        return index;
    }
    if (auto* l = qobject_cast<QListWidget*>(list)) {
        if (index < 0 || index > l->count()) index = l->count();
        l->insertItem(index, text);
        return index;
    }
    return -1;
}

void RemoveItem(QWidget* list, int index) {
    // takeItem hands the item over to the caller, which has to delete it. For a row that does not
    // exist it returns null, and deleting null does nothing.
    if (auto* c = qobject_cast<QComboBox*>(list)) c->removeItem(index);
    else if (auto* l = qobject_cast<QListWidget*>(list)) delete l->takeItem(index);
}

void ClearList(QWidget* list) {
    if (auto* c = qobject_cast<QComboBox*>(list)) c->clear();
    else if (auto* l = qobject_cast<QListWidget*>(list)) l->clear();
}

int ListCount(const QWidget* list) {
    if (auto* c = qobject_cast<const QComboBox*>(list)) return c->count();
    if (auto* l = qobject_cast<const QListWidget*>(list)) return l->count();
    return 0;
}

QString List(const QWidget* list, int index) {
    // The range check also covers widgets that are no lists, since ListCount gives 0 for them. It
    // keeps item(index) from being a null pointer below.
    if (index < 0 || index >= ListCount(list)) return {};
    if (auto* c = qobject_cast<const QComboBox*>(list)) return c->itemText(index);
    if (auto* l = qobject_cast<const QListWidget*>(list)) return l->item(index)->text();
    return {};
}

int ListIndex(const QWidget* list) {
    if (auto* c = qobject_cast<const QComboBox*>(list)) return c->currentIndex();
    if (auto* l = qobject_cast<const QListWidget*>(list)) return l->currentRow();
    return -1;
}

namespace {
constexpr char kHeadsShown[] = "koruItemHeads";  // set on a combo that shows heads
// Declared ahead because setListIndex needs it; the definition stands with the other head code
// further down.
void showHeadInComboEdit(QComboBox* combo);
}  // namespace

// An index of -1 removes the selection. Other values outside the list are ignored and leave the
// current item as it is.
void setListIndex(QWidget* list, int index) {
    if (index < -1 || index >= ListCount(list)) return;
    if (auto* c = qobject_cast<QComboBox*>(list)) {
        c->setCurrentIndex(index);
        // Choosing the index that is already current emits no currentIndexChanged, so ComboHeads
        // would not hear of it and the edit would be left with the whole text. This call puts the
        // head back in that case too.
        if (c->property(kHeadsShown).toBool()) showHeadInComboEdit(c);
    } else if (auto* l = qobject_cast<QListWidget*>(list)) {
        l->setCurrentRow(index);
        // The current row and the selection are separate things in a list widget, so the selection
        // is cleared as well.
        if (index < 0) l->clearSelection();
    }
}

// An item without data, an index outside the list and a stored 0 all read as 0; a caller cannot
// tell them apart by the result.
qint32 ItemData(const QWidget* list, int index) {
    if (index < 0 || index >= ListCount(list)) return 0;
    if (auto* c = qobject_cast<const QComboBox*>(list)) return c->itemData(index).toInt();
    if (auto* l = qobject_cast<const QListWidget*>(list)) return l->item(index)->data(Qt::UserRole).toInt();
    return 0;
}

void setItemData(QWidget* list, int index, qint32 data) {
    if (index < 0 || index >= ListCount(list)) return;
    if (auto* c = qobject_cast<QComboBox*>(list)) c->setItemData(index, data);
    else if (auto* l = qobject_cast<QListWidget*>(list)) l->item(index)->setData(Qt::UserRole, data);
}

// Returns the whole item even when the edit shows its head. With the current item "Miller   0042"
// the edit shows "Miller" and the result is "Miller   0042"; if the user has typed "Mil", that
// text comes back instead.
QString ListText(const QWidget* list) {
    if (auto* c = qobject_cast<const QComboBox*>(list)) {
        const int i = c->currentIndex();
        if (c->lineEdit() && i >= 0 && c->currentText() == ShownItemText(c, i)) return c->itemText(i);
        return c->currentText();
    }
    if (auto* l = qobject_cast<const QListWidget*>(list))
        return l->currentItem() ? l->currentItem()->text() : QString();
    return {};
}

// --- Shown text of list items ------------------------------------------------------------------

namespace {

constexpr int kShownWidthRole = Qt::UserRole + 1;  // Qt::UserRole is the item data
constexpr QChar kBlank = u' ';

QString rightTrimmed(QString text) {
    while (text.endsWith(kBlank)) text.chop(1);
    return text;
}

// Works out the head of an item from its text and, if set, its own width. Width 6 on "AB 12 34"
// cuts to "AB 12 " and then drops the blank, giving "AB 12". Without a width, ShownText looks for
// the padding.
QString shownAt(const QModelIndex& index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant width = index.data(kShownWidthRole);
    return width.isValid() ? rightTrimmed(text.left(width.toInt())) : ShownText(text);
}

QModelIndex itemIndex(const QWidget* list, int index) {
    // A combo may show a column of its model other than the first, so modelColumn decides which
    // cell is read.
    if (auto* c = qobject_cast<const QComboBox*>(list)) return c->model()->index(index, c->modelColumn());
    if (auto* l = qobject_cast<const QListWidget*>(list)) return l->model()->index(index, 0);
    return {};
}

// The list's own model seen with each item's head as its display text.
class HeadModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        // shownAt must be given the source index. It asks the index for its display text, and with
        // an index of this proxy that would come back here without end.
        if (role == Qt::DisplayRole && index.isValid()) return shownAt(mapToSource(index));
        return QIdentityProxyModel::data(index, role);
    }
};

// Paints and measures through the delegate the view had (a combo's menu-like items, a list's
// rows), handing it the head; editing and clicks still work on the whole item.
class HeadDelegate : public QAbstractItemDelegate {
public:
    HeadDelegate(QAbstractItemDelegate* inner, QObject* parent)
        : QAbstractItemDelegate(parent), inner_(inner), heads_(new HeadModel(this)) {
        // The view listens to the delegate it was given, which is this one, so the inner
        // delegate's signals are passed on. Without that, finished edits would not reach the
        // model.
        connect(inner, &QAbstractItemDelegate::commitData, this, &QAbstractItemDelegate::commitData);
        connect(inner, &QAbstractItemDelegate::closeEditor, this, &QAbstractItemDelegate::closeEditor);
        // The inner delegate paints and measures with proxy indexes, while the view knows those of
        // its own model; the index is mapped back before the signal goes on.
        connect(inner, &QAbstractItemDelegate::sizeHintChanged, this,
                [this](const QModelIndex& i) { Q_EMIT sizeHintChanged(heads_->mapToSource(i)); });
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (inner_) inner_->paint(painter, option, shown(index));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return inner_ ? inner_->sizeHint(option, shown(index)) : QSize();
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The index goes on unmapped here and in the other editing calls, so an editor loads and
        // stores the whole item rather than its head.
        return inner_ ? inner_->createEditor(parent, option, index) : nullptr;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (inner_) inner_->destroyEditor(editor, index);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (inner_) inner_->setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (inner_) inner_->setModelData(editor, model, index);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        if (inner_) inner_->updateEditorGeometry(editor, option, index);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        return inner_ && inner_->editorEvent(event, model, option, index);
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        return inner_ && inner_->helpEvent(event, view, option, index);
    }

private:
    QModelIndex shown(const QModelIndex& index) const {
        auto* source = const_cast<QAbstractItemModel*>(index.model());
        // The proxy follows the model the index comes from, so the delegate keeps working after
        // the view has been given another model. The comparison avoids resetting the proxy at each
        // painted row.
        if (heads_->sourceModel() != source) heads_->setSourceModel(source);
        return heads_->mapFromSource(index);
    }

    // The inner delegate is not owned here. The pointer turns null if its owner deletes it, which
    // is why each call tests it first.
    QPointer<QAbstractItemDelegate> inner_;
    HeadModel* heads_;
};

void wrapDelegate(QAbstractItemView* view) {
    QAbstractItemDelegate* current = view->itemDelegate();
    // ensureHooks calls this again and again, so a view that is already wrapped is left alone;
    // otherwise the delegates would pile up. HeadDelegate has no Q_OBJECT, hence dynamic_cast
    // instead of qobject_cast.
    if (!current || dynamic_cast<HeadDelegate*>(current)) return;
    view->setItemDelegate(new HeadDelegate(current, view));
}

// The edit shows the head while it holds the current item unchanged. Qt puts the whole text back
// whenever the current item is set or changed.
void showHeadInComboEdit(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    const int i = combo->currentIndex();
    // Text that differs from the whole item was typed by the user, or is the head already, and is
    // not touched.
    if (!edit || i < 0 || edit->text() != combo->itemText(i)) return;
    const QString shown = ShownItemText(combo, i);
    if (shown == edit->text()) return;
    // The swap changes only what is seen, so textChanged must not reach listeners as if the text
    // had been edited.
    const QSignalBlocker quiet(edit);
    edit->setText(shown);
}

// QComboBox paints itself from this option; its paint event is replaced only to change the text.
struct ComboOptionAccess : QComboBox {
    using QComboBox::initStyleOption;
};

// Everything a combo needs beyond its delegate: the closed text, the edit part, the size hint
// and the drop-down's width follow the heads.
class ComboHeads : public QObject {
public:
    // The helper is a child of the combo and is deleted with it. The index signal comes after the
    // combo has put the whole text into its edit, so the slot can replace that text with the head.
    explicit ComboHeads(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->installEventFilter(this);
        connect(combo, &QComboBox::currentIndexChanged, this, &ComboHeads::showHeadInEdit);
        ensureHooks();
        showHeadInEdit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The popup is watched for its Show event alone, the moment when its final width is known
        // and can be reduced.
        if (watched == container_) {
            if (event->type() == QEvent::Show) narrowPopup();
            return false;
        }
        if (watched != combo_) return false;
        switch (event->type()) {
        case QEvent::Paint:
            ensureHooks();
            // True means the head has been painted and Qt's own painting, which would draw the
            // whole text, is skipped. False lets the combo paint itself as usual.
            return paintHead();
        case QEvent::KeyPress: {
            ensureHooks();
            const int key = static_cast<QKeyEvent*>(event)->key();
            // This runs before the combo handles Enter, so its search for the typed text meets the
            // whole item.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) showWholeInEdit();
            break;
        }
        case QEvent::ChildPolished:  // the drop-down, before it shows for the first time
            ensureHooks();
            break;
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            ensureHooks();
            // A new font or style changes the measured widths even though no item has changed, so
            // the size is marked for a new calculation.
            sizeDirty_ = true;
            updateSizeHint();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            ensureHooks();
            // A size update may still be waiting in the event queue; it is done now, before the
            // combo reacts. With nothing changed the call returns at once.
            updateSizeHint();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Hooks on the parts Qt may replace: the view's delegate, the popup, the edit, the model.
    // The drop-down is made when it first opens; asking the combo for its view would make it now.
    void ensureHooks() {
        if (QAbstractItemView* view = popupView()) {
            wrapDelegate(view);
            // The popup container is a separate window around the view, and its width is the one
            // to limit, so it gets the filter too.
            if (QWidget* container = view->parentWidget(); container != container_) {
                container_ = container;
                container->installEventFilter(this);
            }
        }
        // Connections are made only when the object is a new one. This method runs at each paint,
        // and repeated connects would call the slot several times for one signal.
        if (QLineEdit* edit = combo_->lineEdit(); edit && edit != edit_) {
            edit_ = edit;
            // After the combo's own handling of the finished edit, which looks for the whole text.
            connect(edit, &QLineEdit::editingFinished, this, &ComboHeads::showHeadInEdit);
        }
        if (QAbstractItemModel* model = combo_->model(); model != model_) {
            // The old model may live on and be used elsewhere; its changes must no longer cause
            // work for this combo.
            if (model_) disconnect(model_, nullptr, this, nullptr);
            model_ = model;
            sizeDirty_ = true;
            const auto changed = [this] { scheduleSizeHint(); };
            connect(model, &QAbstractItemModel::rowsInserted, this, changed);
            connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
            connect(model, &QAbstractItemModel::dataChanged, this, changed);
            // The combo puts the whole text of a changed current item back into its edit.
            connect(model, &QAbstractItemModel::dataChanged, this, &ComboHeads::showHeadInEdit);
            connect(model, &QAbstractItemModel::modelReset, this, changed);
            connect(model, &QAbstractItemModel::layoutChanged, this, changed);
        }
    }

    // Looks for the view two levels below the combo, inside the popup container, and returns null
    // as long as Qt has not made it. Views at other depths do not match.
    QAbstractItemView* popupView() const {
        for (QAbstractItemView* view : combo_->findChildren<QAbstractItemView*>())
            if (view->parentWidget() && view->parentWidget()->parent() == combo_) return view;
        return nullptr;
    }

    bool currentShown(QString* whole, QString* shown) const {
        const int i = combo_->currentIndex();
        // Without a current item neither output is written; callers may use them only after a true
        // result.
        if (i < 0) return false;
        *whole = combo_->itemText(i);
        *shown = ShownItemText(combo_, i);
        return *shown != *whole;
    }

    bool paintHead() {
        QString whole, shown;
        // An editable combo shows its text in the edit, and an item without a tail needs no
        // change, so both are left to Qt.
        if (combo_->isEditable() || !currentShown(&whole, &shown)) return false;
        QStylePainter painter(combo_);
        painter.setPen(combo_->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        // initStyleOption is protected in QComboBox. The using-declaration makes it nameable, and
        // the pointer still has the type of a QComboBox member, so it can be called on a plain
        // combo.
        const auto init = &ComboOptionAccess::initStyleOption;
        (combo_->*init)(&option);
        option.currentText = shown;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }

    void showHeadInEdit() { showHeadInComboEdit(combo_); }

    // Enter on a head (the current item's first): the combo finds that item instead of adding the
    // head as a new one. The edit shows the head again when the edit is finished.
    void showWholeInEdit() {
        QLineEdit* edit = combo_->lineEdit();
        if (!edit) return;
        const QString text = edit->text();
        int found = combo_->currentIndex();
        // The current item is tried before the search because several items can share a head. With
        // "Smith  1" and "Smith  2", the second being current, Enter on "Smith" keeps the second;
        // a search alone would take the first.
        if (found < 0 || ShownItemText(combo_, found) != text) {
            found = -1;
            for (int i = 0; i < combo_->count() && found < 0; ++i)
                if (ShownItemText(combo_, i) == text) found = i;
        }
        // Text that matches no head is left for the combo to treat as typed, and a head equal to
        // its whole item needs no swap.
        if (found < 0 || combo_->itemText(found) == text) return;
        const QSignalBlocker quiet(edit);
        edit->setText(combo_->itemText(found));
    }

    int widestHead() const {
        const QFontMetrics metrics = combo_->fontMetrics();
        int widest = 0;
        for (int i = 0; i < combo_->count(); ++i) {
            int width = metrics.horizontalAdvance(ShownItemText(combo_, i));
            // The 4 pixels are the gap beside the icon; updateSizeHint takes off the same amount
            // again, so the two must stay equal.
            if (!combo_->itemIcon(i).isNull()) width += combo_->iconSize().width() + 4;
            widest = std::max(widest, width);
        }
        return widest;
    }

    // Decides whether the size and the popup are touched at all: if no item has a hidden tail,
    // Qt's own sizing is already right.
    bool anyItemCut() const {
        for (int i = 0; i < combo_->count(); ++i)
            if (ShownItemText(combo_, i) != combo_->itemText(i)) return true;
        return false;
    }

    // Filling a list adds one item at a time: the hint is worked out once, before the next layout.
    void scheduleSizeHint() {
        sizeDirty_ = true;
        // Adding 500 items in a row posts one call; the later changes find it waiting and only
        // leave the dirty mark set.
        if (sizePosted_) return;
        sizePosted_ = true;
        QMetaObject::invokeMethod(this, &ComboHeads::updateSizeHint, Qt::QueuedConnection);
    }

    // Qt sizes a combo by its whole item texts. With tails to hide, it is sized by a number of
    // characters instead, which the widest head gives.
    void updateSizeHint() {
        sizePosted_ = false;
        // The method is called directly as well as from the queue. If a direct call has done the
        // work, the queued one finds the mark cleared and stops here.
        if (!sizeDirty_) return;
        sizeDirty_ = false;
        if (!anyItemCut()) {
            // The last item with a tail is gone, so the combo gets back the settings it had before
            // the first adjustment.
            if (adjusted_) {
                combo_->setMinimumContentsLength(savedLength_);
                combo_->setIconSize(savedIconSize_);
                combo_->setSizeAdjustPolicy(savedPolicy_);
                adjusted_ = false;
            }
            return;
        }
        // The settings are saved only on the first adjustment. On a later pass they would be the
        // values set below, and the combo's own ones would be lost.
        if (!adjusted_) {
            savedPolicy_ = combo_->sizeAdjustPolicy();
            savedLength_ = combo_->minimumContentsLength();
            savedIconSize_ = combo_->iconSize();
            adjusted_ = true;
        }
        // This policy always leaves room for an icon; without icons the room shrinks to nothing,
        // so that the height stays Qt's.
        bool icons = false;
        for (int i = 0; i < combo_->count() && !icons; ++i) icons = !combo_->itemIcon(i).isNull();
        // This has to come before the measuring below: widestHead and iconRoom both read the
        // combo's icon size.
        combo_->setIconSize(icons ? savedIconSize_ : QSize(0, 0));
        const QFontMetrics metrics = combo_->fontMetrics();
        const int unit = std::max(1, metrics.horizontalAdvance(u'X'));
        const int iconRoom = combo_->iconSize().width() + 4;
        // Rounds up to whole characters. Without icons, iconRoom is 4; for a widest head of 101
        // pixels and a unit of 8 this is (101 - 4 + 7) / 8 = 13. The result is never below 1 or
        // the combo's own minimum length.
        const int length = std::max({1, savedLength_, (widestHead() - iconRoom + unit - 1) / unit});
        combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo_->setMinimumContentsLength(length);
    }

    // Qt widens the drop-down to the widest whole text; the heads decide instead.
    void narrowPopup() {
        if (!anyItemCut() || !container_) return;
        QStyleOptionComboBox option;
        const auto init = &ComboOptionAccess::initStyleOption;
        (combo_->*init)(&option);
        // The style adds its frame and arrow to the bare text width, so heads is the width of a
        // combo that would just fit the widest one.
        const int heads =
            combo_->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widestHead(), 0), combo_).width();
        const int wanted = std::max(combo_->width(), heads);
        QRect frame = container_->geometry();
        // The popup is only ever made narrower, and not below the width of the combo itself.
        if (frame.width() <= wanted) return;
        const int left = combo_->mapToGlobal(QPoint(0, 0)).x();
        frame.setWidth(wanted);
        // A popup starting left of the combo was moved there to fit its full width, and can now
        // move back. With the combo at 900 and the screen ending at 1200, a width of 250 puts it
        // at 900, while 400 allows only 800.
        if (frame.left() < left) {
            const QScreen* screen = combo_->screen();
            // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge
            // just past it.
            const int right = screen ? screen->availableGeometry().right() + 1 : left + wanted;
            frame.moveLeft(std::min(left, right - wanted));
        }
        container_->setGeometry(frame);
    }

    QComboBox* combo_;
    // These guarded pointers turn null when Qt deletes the part, so ensureHooks sees the
    // replacement as new and hooks it.
    QPointer<QWidget> container_;
    QPointer<QLineEdit> edit_;
    QPointer<QAbstractItemModel> model_;
    bool sizeDirty_ = true;
    bool sizePosted_ = false;
    // True while the sizing set here is in force; the three saved values below mean something only
    // during that time.
    bool adjusted_ = false;
    QComboBox::SizeAdjustPolicy savedPolicy_ = QComboBox::AdjustToContentsOnFirstShow;
    int savedLength_ = 0;
    QSize savedIconSize_;
};

void showHeads(QWidget* list) {
    if (list->objectName().startsWith(QLatin1String("qt_"))) return;  // Qt's own inner lists
    if (auto* c = qobject_cast<QComboBox*>(list)) {
        // The mark makes a second call harmless: a combo gets one ComboHeads, not several filters
        // painting in turn. setListIndex reads the same mark.
        if (c->property(kHeadsShown).toBool()) return;
        if (qobject_cast<ColumnCombo*>(c)) return;  // shows its columns itself
        c->setProperty(kHeadsShown, true);
        new ComboHeads(c);
    } else if (auto* l = qobject_cast<QListWidget*>(list)) {
        wrapDelegate(l);
    }
}

}  // namespace

// Cuts an item at the last run of two or more blanks that has text before it. "Anna  Smith   17"
// gives "Anna  Smith", because the search goes from the right and stops at the three blanks. "Anna
// 17" has just a single blank and stays whole. Trailing blanks are dropped first, so an item of
// blanks gives an empty text.
QString ShownText(const QString& item) {
    qsizetype end = item.size();
    while (end > 0 && item[end - 1] == kBlank) --end;
    // Walk the blank runs from the right; the first long one with a head before it is the padding.
    for (qsizetype i = end; i > 0;) {
        if (item[i - 1] != kBlank) {
            --i;
            continue;
        }
        qsizetype start = i;
        while (start > 0 && item[start - 1] == kBlank) --start;
        if (start == 0) break;  // leading blanks belong to the head
        if (i - start >= 2) return item.left(start);
        // A single blank belongs to the text; the walk goes on to its left.
        i = start;
    }
    return item.left(end);
}

// The width takes the place of the blank search for this item, which helps where the head and tail
// are not separated by a run of blanks. Changing it raises the model's dataChanged, so a combo
// with heads plans a new size.
void setShownWidth(QWidget* list, int index, int width) {
    if (index < 0 || index >= ListCount(list)) return;
    if (auto* c = qobject_cast<QComboBox*>(list)) c->setItemData(index, width, kShownWidthRole);
    else if (auto* l = qobject_cast<QListWidget*>(list)) l->item(index)->setData(kShownWidthRole, width);
}

QString ShownItemText(const QWidget* list, int index) {
    if (index < 0 || index >= ListCount(list)) return {};
    // The head is computed at each call from the present item, so there is no stored copy to go
    // stale. It works for lists without shown heads too.
    return shownAt(itemIndex(list, index));
}

// Accepts a whole screen or one list, as the widget itself is tried before its descendants. Lists
// added to the screen later need another call, which leaves those already done unchanged.
void showItemHeads(QWidget* screenOrList) {
    if (!screenOrList) return;
    showHeads(screenOrList);
    for (QComboBox* c : screenOrList->findChildren<QComboBox*>()) showHeads(c);
    for (QListWidget* l : screenOrList->findChildren<QListWidget*>()) showHeads(l);
}

// --- Values set by code, default button, active control ----------------------------------------

int Value(const QAbstractButton* control) {
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        switch (check->checkState()) {
            case Qt::Checked: return 1;
            case Qt::PartiallyChecked: return 2;
            default: return 0;
        }
    }
    // Other buttons know just on and off; a null control counts as 0.
    return control && control->isChecked() ? 1 : 0;
}

void setValue(QAbstractButton* control, int value) {
    if (!control) return;
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        const Qt::CheckState state = value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked;
        // The third state has to be allowed before it is set. It stays allowed afterwards, so the
        // user can reach it as well.
        if (state == Qt::PartiallyChecked) check->setTristate(true);
        // A value that is already set raises no click, so a handler that sets the same value again
        // does not start itself over.
        if (check->checkState() == state) return;
        check->setCheckState(state);
        // setCheckState does not emit clicked, so it is raised by hand. The half-checked state
        // passes false, since only a full check counts as true.
        Q_EMIT check->clicked(state == Qt::Checked);
        return;
    }
    const bool on = value != 0;
    if (!control->isCheckable()) {
        // A command button's Value = True runs its Click.
        if (on) control->click();
        return;
    }
    if (control->isChecked() == on) return;
    control->setChecked(on);
    // An option set on raises its Click; one cleared by its group raises nothing.
    if (on || !qobject_cast<QRadioButton*>(control)) Q_EMIT control->clicked(on);
}

namespace {

// Gives the edit that takes the typing: the box itself or the edit of an editable combo. Other
// widgets, and a combo without typing, give null.
QLineEdit* typingBox(QWidget* control) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box;
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return nullptr;
}

}  // namespace

void TextLimit(int length, QWidget* control) {
    if (!control) return;
    // The focus moves to the control even if it has no edit to limit. A disabled control cannot
    // take the focus and is skipped, but its limit is still set.
    if (control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
    // A length of 0 or less means no special limit and restores 32767, the default of QLineEdit.
    // Text already longer than a new limit is cut.
    if (QLineEdit* box = typingBox(control)) box->setMaxLength(length > 0 ? length : 32767);
}

void setDefaultButton(QPushButton* button, bool on) {
    if (!button) return;
    // Turning the default off leaves autoDefault on, so in a dialog the button can still become
    // the default when it gets the focus.
    if (on) button->setAutoDefault(true);
    button->setDefault(on);
}

bool isDefaultButton(const QPushButton* button) { return button && button->isDefault(); }

QWidget* ActiveControl() { return QApplication::focusWidget(); }

bool isActiveControl(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    if (!control || !focus) return false;
    if (focus == control) return true;
    // A combo is active while its edit part or its dropped-down list has the focus.
    if (!qobject_cast<const QComboBox*>(control)) return false;
    // Walks up from the focused widget. The edit is a child of the combo, and the dropped-down
    // list reaches it through the popup container, so both end at the combo.
    for (const QWidget* w = focus->parentWidget(); w; w = w->parentWidget())
        if (w == control) return true;
    return false;
}

}  // namespace koru::forms
