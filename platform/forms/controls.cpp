#include "platform/forms/controls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace koru::forms {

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
    return w && w->isWindow();
}

QString Caption(const QObject* control) {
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

QColor ColorFromBgr(qint32 bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

qint32 BgrFromColor(const QColor& c) {
    return qint32(c.red()) | (qint32(c.green()) << 8) | (qint32(c.blue()) << 16);
}

namespace {
QPalette::ColorRole backRole(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return QPalette::Base;
    return QPalette::Window;
}
QPalette::ColorRole foreRole(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w)) return QPalette::ButtonText;
    return backRole(w) == QPalette::Base ? QPalette::Text : QPalette::WindowText;
}
}  // namespace

void setBackColor(QWidget* control, qint32 bgr) {
    if (!control) return;
    QPalette p = control->palette();
    const QColor c = ColorFromBgr(bgr);
    p.setColor(backRole(control), c);
    if (backRole(control) == QPalette::Base) p.setColor(QPalette::Disabled, QPalette::Base, c);
    // A drop-down list that cannot be typed into is painted as a button.
    if (qobject_cast<const QComboBox*>(control)) p.setColor(QPalette::Button, c);
    control->setPalette(p);
    if (backRole(control) == QPalette::Window) control->setAutoFillBackground(true);
    control->setProperty("backColor", bgr);
}

qint32 BackColor(const QWidget* control) {
    if (!control) return 0;
    const QVariant v = control->property("backColor");
    if (v.isValid()) return v.toInt();
    return BgrFromColor(control->palette().color(backRole(control)));
}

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

int AddItem(QWidget* list, const QString& text, int index) {
    if (auto* c = qobject_cast<QComboBox*>(list)) {
        if (index < 0 || index > c->count()) index = c->count();
        c->insertItem(index, text);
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

void setListIndex(QWidget* list, int index) {
    if (index < -1 || index >= ListCount(list)) return;
    if (auto* c = qobject_cast<QComboBox*>(list)) c->setCurrentIndex(index);
    else if (auto* l = qobject_cast<QListWidget*>(list)) {
        l->setCurrentRow(index);
        if (index < 0) l->clearSelection();
    }
}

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

QString ListText(const QWidget* list) {
    if (auto* c = qobject_cast<const QComboBox*>(list)) return c->currentText();
    if (auto* l = qobject_cast<const QListWidget*>(list))
        return l->currentItem() ? l->currentItem()->text() : QString();
    return {};
}

}  // namespace koru::forms
