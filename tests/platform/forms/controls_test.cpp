// Control helpers: colours, tags and captions, the controls of a form, list items, locking.
#include "platform/forms/controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>

namespace koru::test {
namespace {

TEST(FormsControls, ColoursAreBgr) {
    EXPECT_EQ(forms::ColorFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(forms::ColorFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(forms::BgrFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    QLineEdit edit;
    forms::setBackColor(&edit, forms::kColorGrey);
    EXPECT_EQ(forms::BackColor(&edit), forms::kColorGrey);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    forms::setForeColor(&edit, 0x0000FF);
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST(FormsControls, TagsCaptionsAndControlOrder) {
    QDialog form;
    form.setObjectName("frmTest");
    form.setWindowTitle("Test");
    auto* label = new QLabel("&Name", &form);
    label->setObjectName("lblName");
    auto* box = new QGroupBox("Frame", &form);
    box->setObjectName("fraBox");
    auto* button = new QPushButton("OK", box);
    button->setObjectName("cmdOK");
    auto* action = new QAction("&File", &form);
    action->setObjectName("mnuFile");
    auto* combo = new QComboBox(&form);
    combo->setObjectName("cmbKind");
    combo->setEditable(true);  // its inner edit is not a control of the form

    forms::setTag(label, "#17003#x");
    EXPECT_EQ(forms::Tag(label), "#17003#x");
    EXPECT_EQ(label->property("tag").toString(), "#17003#x");
    const QList<QObject*> controls = forms::Controls(&form);
    QStringList names;
    for (QObject* c : controls) names << c->objectName();
    EXPECT_EQ(names, (QStringList{"lblName", "fraBox", "cmdOK", "mnuFile", "cmbKind"}));

    for (QObject* c : {static_cast<QObject*>(&form), static_cast<QObject*>(label),
                       static_cast<QObject*>(box), static_cast<QObject*>(button),
                       static_cast<QObject*>(action)}) {
        EXPECT_TRUE(forms::hasCaption(c));
        forms::setCaption(c, "X " + forms::Caption(c));
    }
    EXPECT_EQ(form.windowTitle(), "X Test");
    EXPECT_EQ(label->text(), "X &Name");
    EXPECT_EQ(box->title(), "X Frame");
    EXPECT_EQ(button->text(), "X OK");
    EXPECT_EQ(action->text(), "X &File");
    EXPECT_FALSE(forms::hasCaption(combo));
}

TEST(FormsControls, ListItemsWithItemData) {
    QComboBox combo;
    QListWidget list;
    for (QWidget* l : {static_cast<QWidget*>(&combo), static_cast<QWidget*>(&list)}) {
        SCOPED_TRACE(l->metaObject()->className());
        EXPECT_EQ(forms::AddItem(l, "b"), 0);
        EXPECT_EQ(forms::AddItem(l, "c"), 1);
        EXPECT_EQ(forms::AddItem(l, "a", 0), 0);
        forms::setItemData(l, 2, 42);
        EXPECT_EQ(forms::ListCount(l), 3);
        EXPECT_EQ(forms::List(l, 0), "a");
        EXPECT_EQ(forms::List(l, 5), "");
        EXPECT_EQ(forms::ItemData(l, 2), 42);
        EXPECT_EQ(forms::ItemData(l, 0), 0);
        forms::setListIndex(l, 2);
        EXPECT_EQ(forms::ListIndex(l), 2);
        EXPECT_EQ(forms::ListText(l), "c");
        forms::RemoveItem(l, 0);
        EXPECT_EQ(forms::ItemData(l, 1), 42);
        forms::ClearList(l);
        EXPECT_EQ(forms::ListCount(l), 0);
    }
    QSignalSpy click(&combo, &QComboBox::currentIndexChanged);
    forms::AddItem(&combo, "x");
    forms::AddItem(&combo, "y");
    forms::setListIndex(&combo, 1);  // a list index set by code raises the list's click
    EXPECT_GE(click.count(), 1);
}

TEST(FormsControls, LockedPerKind) {
    QLineEdit edit;
    QComboBox editable;
    editable.setEditable(true);
    QComboBox fixed;
    QPushButton button;
    EXPECT_TRUE(forms::canLock(&edit));
    EXPECT_TRUE(forms::canLock(&editable));
    EXPECT_FALSE(forms::canLock(&fixed));
    EXPECT_FALSE(forms::canLock(&button));
    forms::setLocked(&edit, true);
    forms::setLocked(&editable, true);
    EXPECT_TRUE(forms::Locked(&edit));
    EXPECT_TRUE(forms::Locked(&editable));
    EXPECT_TRUE(edit.isEnabled());
    forms::setLocked(&edit, false);
    EXPECT_FALSE(forms::Locked(&edit));
}

}  // namespace
}  // namespace koru::test
