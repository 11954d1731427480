/*
 * Checks the helpers that act on whole forms: locking and unlocking controls, placing windows,
 * moving between fields, applying stored field attributes, and loading the progress window. The
 * forms are built from plain widgets, so the helpers have to tell controls apart by their kind.
 * Several results depend on globals or on which windows are loaded, and the tests that change
 * these put them back at the end.
 */
#include "common/ui/formutil.h"

#include "common/dialogs/frmProgress.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "tests/support/locale_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

using FormUtilTest = LocaleTest;

// Creates a control whose parent owns it. Passing a frame as the parent makes a nested control.
template <class W>
W* add(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Locking differs by kind. Text and date fields stay enabled but read-only, so their content can
// still be selected, while lists, combos, check boxes and options are disabled.
TEST_F(FormUtilTest, ViewOnlyStatePerControlKind) {
    QDialog form;
    auto* text = add<QLineEdit>(&form, "txtName");
    auto* date = add<forms::DateEdit>(&form, "txtDate");
    auto* combo = add<QComboBox>(&form, "cmbType");
    auto* list = add<QListWidget>(&form, "lstItems");
    auto* check = add<QCheckBox>(&form, "chkFlag");
    auto* option = add<QRadioButton>(&form, "optA");
    auto* frame3d = add<QFrame>(&form, "fraPanel");
    auto* frame = add<QGroupBox>(&form, "fraStandard");
    // Sits in the frame and not directly on the form, so the pass has to reach nested controls as
    // well.
    auto* inFrame = add<QPushButton>(frame, "cmdInside");
    auto* label = add<QLabel>(&form, "lblName");
    auto* grid = add<QTableWidget>(&form, "grdRows");
    grid->setColumnCount(3);
    grid->setRowCount(2);
    label->setText("Name");
    // A colour of its own shows that labels are not greyed.
    forms::setBackColor(label, 0x00FFFF);

    SetFormReadOnly(&form);

    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(forms::BackColor(text), forms::kColorGrey);
    EXPECT_TRUE(date->isEnabled());
    EXPECT_TRUE(date->DisplayOnly());
    EXPECT_EQ(forms::BackColor(date), forms::kColorGrey);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(forms::BackColor(combo), forms::kColorGrey);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(option->isEnabled());
    EXPECT_FALSE(frame3d->isEnabled());
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_TRUE(inFrame->isEnabled());  // buttons stay usable, they only leave the Tab order
    EXPECT_FALSE(inFrame->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(forms::BackColor(label), 0x00FFFF);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Setting the row and column counts creates no items, so the helper must have made one for
    // each cell before it could colour it. Two rows of three columns give 6.
    int grey = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            if (forms::BgrFromColor(grid->item(r, c)->background().color()) == forms::kColorGrey) ++grey;
    EXPECT_EQ(grey, 6);

    // The same form is unlocked again, so this also shows that the locking can be undone,
    // including the Tab order.
    SetFormControlsEditable(&form, true);
    EXPECT_FALSE(text->isReadOnly());
    EXPECT_EQ(forms::BackColor(text), forms::kColorWhite);
    EXPECT_FALSE(date->DisplayOnly());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(inFrame->focusPolicy() & Qt::TabFocus);
}

TEST_F(FormUtilTest, PlacingForms) {
    QWidget reference, form;
    // The odd width tests the rounding: (3001 - 1000) / 2 is 1000.5, and the offset is cut to
    // 1000.
    reference.setGeometry(100, 50, 3001, 400);
    form.resize(1000, 200);
    CenterFormOver(&reference, &form);
    EXPECT_EQ(form.x(), reference.frameGeometry().x() + 1000);
    PlaceFormAtBottomOf(&reference, &form);
    EXPECT_EQ(form.frameGeometry().bottom(), reference.frameGeometry().bottom());

    // A minimised window gives no useful position, so the form is centred on the screen instead.
    reference.showMinimized();
    QWidget other;
    other.resize(200, 100);
    CenterFormOver(&reference, &other);
    const QRect screen = other.screen()->geometry();
    EXPECT_EQ(other.x(), screen.x() + (screen.width() - other.frameGeometry().width()) / 2);
}

// The style is 1 when frmMain is loaded and disabled. A missing or enabled main window gives 0.
TEST_F(FormUtilTest, ModalShowStyleFollowsTheMainMenu) {
    EXPECT_EQ(GetModalShowStyle(), 0);
    auto* main = new QWidget;
    main->setObjectName("frmMain");
    forms::markLoaded(main);
    EXPECT_EQ(GetModalShowStyle(), 0);
    main->setEnabled(false);
    EXPECT_EQ(GetModalShowStyle(), 1);
    // The widget has no parent, so the test has to delete it.
    delete main;
}

TEST_F(FormUtilTest, AutoTabOnMaxLength) {
    QWidget form;
    auto* code = new QLineEdit(&form);
    auto* next = new QLineEdit(&form);
    // A child of a window that is not shown does not count as visible, so the later hide and show
    // would make no difference without this.
    form.show();
    code->setText("ABC");
    // The text already has its full three characters, yet 8, the code of Backspace, passes so that
    // the field can be corrected. With a limit of 4 the "D" still fits and passes too. At the
    // limit it is swallowed and 0 is returned.
    EXPECT_EQ(AutoTabOnMaxLength(code, 8, 3, next), 8);
    EXPECT_EQ(AutoTabOnMaxLength(code, 'D', 4, next), 'D');
    next->hide();
    EXPECT_EQ(AutoTabOnMaxLength(code, 'D', 3, next), 0);  // hidden next field: no focus move
    next->show();
    EXPECT_EQ(AutoTabOnMaxLength(code, 'D', 3, next), 0);
}

TEST_F(FormUtilTest, FieldAttributesFromTheRecordFile) {
    const QString path = windir->file("permis.RND");
    {
        // The inner block closes the file, and so writes it out, before it is opened again by
        // number.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A record has 48 characters: the visible flag, the tag, a default text padded to 45, and
        // the enabled flag. They follow one another without separators, so the length has to be
        // exact for records 2 and 3 to be found.
        QByteArray r1 = "01" + QByteArray("DEFAULT").leftJustified(45, ' ') + "0";  // hidden label
        QByteArray r2 = "11" + QByteArray("typed").leftJustified(45, ' ') + "0";
        QByteArray r3 = "10" + QByteArray("2").leftJustified(45, ' ') + "1";
        f.write(r1 + r2 + r3);
    }
    gstrPermisFilename = path;
    const qint16 file = OpenRandomFile(path);
    QWidget form;
    auto* label = new QLabel("Name", &form);
    auto* text = new QLineEdit(&form);
    auto* combo = new QComboBox(&form);
    combo->addItems({"a", "b", "c"});
    combo->setCurrentIndex(-1);

    ApplyFieldAttributes(label, 1, file);
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(label->isEnabled());  // only Visible and Tag for a label
    EXPECT_EQ(forms::Tag(label), "1");

    // The default text fills an empty field alone: "kept" survives the first call, and "typed"
    // appears after the clear.
    text->setText("kept");
    ApplyFieldAttributes(text, 2, file);
    EXPECT_EQ(text->text(), "kept");
    EXPECT_FALSE(text->isEnabled());
    text->clear();
    ApplyFieldAttributes(text, 2, file);
    EXPECT_EQ(text->text(), "typed");

    ApplyFieldAttributes(combo, 3, file);
    // For a combo box the default text is a list index, so "2" selects the third entry.
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(forms::Tag(combo), "0");
    CloseFileNumber(file);
    gstrPermisFilename.clear();
}

// The currency is added to the title when it differs from the previous one. Equal values leave the
// title alone.
TEST_F(FormUtilTest, DisplayCurrencyCaptionOnlyWhenTheCurrencyChanged) {
    QWidget form;
    form.setWindowTitle("Premium Summary");
    gstrDispCurDesc = "USD";
    gstrPrevDispCurDesc = "USD";
    ShowDisplayCurrencyCaption(&form);
    EXPECT_EQ(form.windowTitle(), "Premium Summary");
    gstrPrevDispCurDesc = "RMB";
    ShowDisplayCurrencyCaption(&form);  // no session: the word stays English
    EXPECT_EQ(form.windowTitle(), "Premium Summary(Display Currency: USD)");
    gstrDispCurDesc.clear();
    gstrPrevDispCurDesc.clear();
}

TEST_F(FormUtilTest, ProgressBarVisibilityLoadsTheWindow) {
    EXPECT_FALSE(forms::isLoaded("frmProgress"));
    // Even a call to hide the bar loads the window first.
    SetProgressBarVisible(0);
    ASSERT_TRUE(forms::isLoaded("frmProgress"));
    auto* progress = qobject_cast<frmProgress*>(forms::loadedScreen("frmProgress"));
    // isHidden asks for the panel's own state, so it does not matter whether the window itself is
    // on the screen.
    EXPECT_TRUE(progress->panProgress->isHidden());
    SetProgressBarVisible(1);
    EXPECT_FALSE(progress->panProgress->isHidden());
    // A window that is already loaded is returned again, not created a second time.
    EXPECT_EQ(LoadProgressForm(), progress);
    forms::Unload(progress);
    EXPECT_FALSE(forms::isLoaded("frmProgress"));
}

}  // namespace
}  // namespace koru::test
