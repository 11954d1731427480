// Control helpers: colours, tags and captions, the controls of a form, list items, locking, the
// heads that lists show of padded items.
#include "platform/forms/controls.h"

#include "platform/forms/loaded.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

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

// Items as the screens build them: a head, a padding run, a tail the cores read.
struct PaddedItem {
    QString whole;
    QString shown;
    int shownWidth = -1;  // the filler knows the head's width
};

QString blanks(int n) { return QString(n, u' '); }

const QString kUnitedKingdom = QStringLiteral("United Kingdom of Great Britain and Northern Ireland").left(44);

const PaddedItem kPaddedItems[] = {
    {"mm/dd/yy" + blanks(50) + "4", "mm/dd/yy"},                       // date formats
    {"dd mmm yyyy" + blanks(50) + "12", "dd mmm yyyy"},                 // single blanks inside
    {QString("English").leftJustified(30) + blanks(70) + "1", "English"},  // languages
    {QString("New Zealand").leftJustified(44) + " NZ", "New Zealand"},  // code lists
    {"Corporate", "Corporate"},                                         // no tail
    {"Hong Kong" + blanks(6), "Hong Kong"},                             // trailing blanks only
    {"", ""},
    {"  Indented", "  Indented"},                                       // leading blanks stay
    {"Smith  Jones" + blanks(20) + "SJ", "Smith  Jones"},               // the last long run pads
    {kUnitedKingdom + " GB", kUnitedKingdom, 44},                       // a full width, one blank
};

QStringList shownTexts() {
    QStringList out;
    for (const PaddedItem& item : kPaddedItems) out << item.shown;
    return out;
}

void fill(QWidget* list, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        forms::AddItem(list, texts[i]);
        forms::setItemData(list, i, 100 + i);
        if (texts[i] == kPaddedItems[i].whole && kPaddedItems[i].shownWidth >= 0)
            forms::setShownWidth(list, i, kPaddedItems[i].shownWidth);
    }
}

QStringList wholeTexts() {
    QStringList out;
    for (const PaddedItem& item : kPaddedItems) out << item.whole;
    return out;
}

QImage picture(QWidget* w) { return w->grab().toImage(); }

// The limit takes the control it names: typing beyond it is dropped, a drop-down list is left as it
// is, and a disabled control does not take the focus from the one that has it.
TEST(FormsControls, TextLimitFocusesTheControlAndLimitsItsTyping) {
    QDialog window;
    auto* layout = new QHBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* editable = new QComboBox;
    editable->setEditable(true);
    auto* dropDown = new QComboBox;
    dropDown->addItems({"North", "South"});
    for (QWidget* w : std::initializer_list<QWidget*>{box, editable, dropDown}) layout->addWidget(w);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        QWidget* control;
        QLineEdit* typing;
    } cases[] = {{box, box}, {editable, editable->lineEdit()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->metaObject()->className());
        forms::TextLimit(4, c.control);
        EXPECT_EQ(QApplication::focusWidget(), c.control);
        QTest::keyClicks(c.typing, "ABCDEF");
        EXPECT_EQ(c.typing->text(), "ABCD");
    }
    forms::TextLimit(2, dropDown);
    EXPECT_EQ(QApplication::focusWidget(), dropDown);
    EXPECT_EQ(dropDown->count(), 2);

    box->setEnabled(false);
    forms::TextLimit(1, box);
    EXPECT_EQ(QApplication::focusWidget(), dropDown);
    EXPECT_EQ(box->maxLength(), 1);
}

TEST(FormsItemHeads, ShownTextIsTheHeadBeforeThePadding) {
    for (const PaddedItem& item : kPaddedItems) {
        if (item.shownWidth >= 0) continue;
        SCOPED_TRACE(item.whole.toStdString());
        EXPECT_EQ(forms::ShownText(item.whole), item.shown);
    }
    EXPECT_EQ(forms::ShownText(blanks(5)), "");
    EXPECT_EQ(forms::ShownText("A B"), "A B");
}

// The cores read the whole item through every helper and through the widgets themselves; only
// what is shown changes.
TEST(FormsItemHeads, ListsShowHeadsAndKeepWholeItems) {
    QListWidget list;
    QComboBox combo;
    QComboBox editable;
    editable.setEditable(true);
    for (QWidget* l : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&combo),
                       static_cast<QWidget*>(&editable)}) {
        forms::showItemHeads(l);
        fill(l, wholeTexts());
    }
    for (int i = 0; i < int(std::size(kPaddedItems)); ++i) {
        const PaddedItem& item = kPaddedItems[i];
        SCOPED_TRACE(item.whole.toStdString());
        for (QWidget* l : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&combo),
                           static_cast<QWidget*>(&editable)}) {
            SCOPED_TRACE(l == &editable ? "editable combo" : l->metaObject()->className());
            forms::setListIndex(l, i);
            EXPECT_EQ(forms::ShownItemText(l, i), item.shown);
            EXPECT_EQ(forms::List(l, i), item.whole);
            EXPECT_EQ(forms::ItemData(l, i), 100 + i);
            EXPECT_EQ(forms::ListIndex(l), i);
            EXPECT_EQ(forms::ListText(l), item.whole);
        }
        EXPECT_EQ(list.item(i)->text(), item.whole);
        EXPECT_EQ(combo.itemText(i), item.whole);
        EXPECT_EQ(combo.currentText(), item.whole);
        EXPECT_EQ(editable.itemText(i), item.whole);
        EXPECT_EQ(editable.lineEdit()->text(), item.shown);
    }
    EXPECT_EQ(forms::ListCount(&editable), int(std::size(kPaddedItems)));
}

// Each view of padded items looks exactly like the same view filled with the heads.
TEST(FormsItemHeads, ViewsLookLikeListsOfTheHeads) {
    QListWidget padded, heads;
    forms::showItemHeads(&padded);
    fill(&padded, wholeTexts());
    fill(&heads, shownTexts());
    for (QListWidget* l : {&padded, &heads}) l->resize(300, 400);
    forms::setListIndex(&padded, 2);
    forms::setListIndex(&heads, 2);
    EXPECT_EQ(picture(&padded), picture(&heads));

    QComboBox paddedCombo, headCombo;
    forms::showItemHeads(&paddedCombo);
    fill(&paddedCombo, wholeTexts());
    fill(&headCombo, shownTexts());
    for (QComboBox* c : {&paddedCombo, &headCombo}) {
        c->resize(260, c->sizeHint().height());
        c->show();
    }
    for (int i = 0; i < int(std::size(kPaddedItems)); ++i) {
        SCOPED_TRACE(kPaddedItems[i].whole.toStdString());
        forms::setListIndex(&paddedCombo, i);
        forms::setListIndex(&headCombo, i);
        EXPECT_EQ(picture(&paddedCombo), picture(&headCombo));  // the closed combo
    }

    // The drop-down: its items, and its width, which Qt takes from the widest item text.
    for (QComboBox* c : {&paddedCombo, &headCombo}) c->showPopup();
    QWidget* paddedPopup = paddedCombo.view()->window();
    QWidget* headPopup = headCombo.view()->window();
    EXPECT_EQ(paddedPopup->width(), headPopup->width());
    EXPECT_EQ(picture(paddedCombo.view()), picture(headCombo.view()));
    for (QComboBox* c : {&paddedCombo, &headCombo}) c->hidePopup();
}

// A combo is as wide as its widest head (to one character), so tails do not widen the screen.
TEST(FormsItemHeads, SizeHintsFollowTheHeads) {
    QComboBox padded, heads, plain, plainShown;
    forms::showItemHeads(&padded);
    forms::showItemHeads(&plainShown);
    fill(&padded, wholeTexts());
    fill(&heads, shownTexts());
    for (QComboBox* c : {&plain, &plainShown}) {
        forms::AddItem(c, "Corporate");
        forms::AddItem(c, "Individual");
    }
    QCoreApplication::processEvents();  // the hint is worked out once the filling is done
    const int unit = QFontMetrics(padded.font()).horizontalAdvance(u'X');
    for (const auto& [hint, wanted] : {std::pair{padded.sizeHint(), heads.sizeHint()},
                                       std::pair{padded.minimumSizeHint(), heads.minimumSizeHint()}}) {
        EXPECT_LE(std::abs(hint.width() - wanted.width()), unit);
        EXPECT_EQ(hint.height(), wanted.height());
    }
    EXPECT_EQ(plainShown.sizeHint(), plain.sizeHint());  // lists without tails keep Qt's sizing

    // Emptied, the combo sizes as Qt would again.
    forms::ClearList(&padded);
    QCoreApplication::processEvents();
    EXPECT_EQ(padded.sizeHint(), QComboBox().sizeHint());
}

// Enter on an untouched head finds the current item again instead of adding the head as an item.
TEST(FormsItemHeads, EditableComboEnterKeepsTheItem) {
    QComboBox combo;
    combo.setEditable(true);
    forms::showItemHeads(&combo);
    fill(&combo, wholeTexts());
    forms::setListIndex(&combo, 0);
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_EQ(forms::ListCount(&combo), int(std::size(kPaddedItems)));
    EXPECT_EQ(forms::ListIndex(&combo), 0);
    EXPECT_EQ(combo.lineEdit()->text(), "mm/dd/yy");
    EXPECT_EQ(forms::ListText(&combo), kPaddedItems[0].whole);

    combo.lineEdit()->setText("English");  // another item's head, typed
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_EQ(forms::ListCount(&combo), int(std::size(kPaddedItems)));
    EXPECT_EQ(forms::ListIndex(&combo), 2);
    EXPECT_EQ(forms::ListText(&combo), kPaddedItems[2].whole);

    combo.lineEdit()->setText("typed");  // a typed text is the text
    EXPECT_EQ(forms::ListText(&combo), "typed");
}

// Every loaded screen's lists show heads without the screen asking.
TEST(FormsItemHeads, LoadedScreensShowHeads) {
    auto* form = new QDialog;
    form->setObjectName("frmHeads");
    auto* combo = new QComboBox(form);
    combo->setObjectName("cmbDate");
    new QHBoxLayout(form);
    form->layout()->addWidget(combo);
    forms::markLoaded(form);
    QComboBox heads;
    fill(combo, wholeTexts());
    fill(&heads, shownTexts());
    QCoreApplication::processEvents();
    const int unit = QFontMetrics(combo->font()).horizontalAdvance(u'X');
    EXPECT_LE(combo->sizeHint().width(), heads.sizeHint().width() + unit);
    forms::setListIndex(combo, 0);
    EXPECT_EQ(combo->currentText(), kPaddedItems[0].whole);
    delete form;
}

}  // namespace
}  // namespace koru::test
