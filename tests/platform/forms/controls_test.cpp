#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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

class Asking : public QDialog, public forms::UnloadEvents {
public:
    void QueryUnload(bool& cancel, int mode) override {
        modes.push_back(mode);
        cancel = refuse;
    }
    void Unload(bool&) override { ++unloads; }
    bool refuse = false;
    QVector<int> modes;
    int unloads = 0;
};

TEST(FormsLoaded, UnloadAsksWithTheModeAndMayBeCancelled) {
    QPointer<Asking> form = new Asking;
    form->setObjectName("frmAsking");
    EXPECT_FALSE(forms::isLoaded("frmAsking"));
    forms::markLoaded(form);
    EXPECT_TRUE(forms::isLoaded("FRMASKING"));
    EXPECT_EQ(forms::loadedScreen("frmAsking"), form.data());

    form->refuse = true;
    EXPECT_FALSE(forms::Unload(form));
    form->show();
    form->close();  // the close button: mode 0, refused
    EXPECT_TRUE(forms::isLoaded(form.data()));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->modes, (QVector<int>{forms::vbFormCode, forms::vbFormControlMenu}));
    EXPECT_EQ(form->unloads, 0);

    form->refuse = false;
    form->close();
    EXPECT_FALSE(forms::isLoaded("frmAsking"));
    EXPECT_EQ(form->modes.last(), forms::vbFormControlMenu);
    EXPECT_EQ(form->unloads, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(FormsLoaded, DestroyedScreensLeaveTheCollection) {
    auto* form = new QWidget;
    form->setObjectName("frmGone");
    forms::markLoaded(form);
    delete form;
    EXPECT_FALSE(forms::isLoaded("frmGone"));
    for (QWidget* w : forms::loadedScreens()) EXPECT_NE(w->objectName(), "frmGone");
}

TEST(FormsKeyPress, HandlerChangesOrDiscardsTheKey) {
    QLineEdit edit;
    QVector<qint16> seen;
    forms::onKeyPress(&edit, [&seen](qint16& key) {
        seen << key;
        if (key >= 'a' && key <= 'z') key = qint16(key - 32);  // upper case
        if (key == '9') key = 0;                                // refused
    });
    QTest::keyClicks(&edit, "ab9C");
    EXPECT_EQ(edit.text(), "ABC");
    EXPECT_EQ(seen, (QVector<qint16>{'a', 'b', '9', 'C'}));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(seen.last(), 8);
    EXPECT_EQ(edit.text(), "AB");
    forms::SendKeyAscii(&edit, 'z');
    EXPECT_EQ(edit.text(), "ABZ");
}

TEST(FormsDateEdit, RawDataAndTyping) {
    forms::DateEdit edit;
    edit.setFmtControl(1);
    edit.setFmtSeparator("/");
    edit.setFmtMonth(1);
    edit.setFmtDay(1);
    EXPECT_EQ(edit.BlankMask(), "_/_/____");
    EXPECT_EQ(edit.RawData(), "");
    edit.setText("_/_/____");
    EXPECT_EQ(edit.RawData(), "________");
    edit.setText("1/5/2004");
    EXPECT_EQ(edit.RawData(), "01052004");
    edit.setText("12/31/20__");
    EXPECT_EQ(edit.RawData(), "123120__");
    edit.setRawData("01052004");
    EXPECT_EQ(edit.text(), "1/5/2004");

    // Typing into the blank mask: a width-1 field takes a second digit.
    edit.setText(edit.BlankMask());
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "12312004");
    EXPECT_EQ(edit.text(), "12/31/2004");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12/31/200_");
    QTest::keyClicks(&edit, "x");  // letters have no place in a date
    EXPECT_EQ(edit.text(), "12/31/200_");

    forms::DateEdit dmy;
    dmy.setFmtControl(2);
    dmy.setFmtSeparator(".");
    dmy.setText(dmy.BlankMask());
    dmy.setCursorPosition(0);
    QTest::keyClicks(&dmy, "5.1.2004");
    EXPECT_EQ(dmy.text(), "05.01.2004");
    EXPECT_EQ(dmy.RawData(), "05012004");

    dmy.setDisplayOnly(true);
    EXPECT_TRUE(dmy.isReadOnly());
    dmy.setText("01.02.2004");
    dmy.setSelStart(3);
    dmy.setSelLength(2);
    EXPECT_EQ(dmy.SelStart(), 3);
    EXPECT_EQ(dmy.SelLength(), 2);
    EXPECT_EQ(dmy.selectedText(), "02");
}

}  // namespace
}  // namespace koru::test
