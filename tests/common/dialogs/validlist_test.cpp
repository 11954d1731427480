/*
 * Drives the frmValid screen in its three uses: asking whether to save in spite of the messages,
 * merely informing about them, and showing a collected text. A modal screen would block the test,
 * so each test first registers a handler through answerWith, then makes the call that shows the
 * screen. The handler records what is on the screen and plays the user. The test afterwards checks
 * those records and the globals that carry the answer, as the form may be unloaded by then.
 */
#include "common/dialogs/validlist.h"

#include "common/dialogs/frmValid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/locale_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class ValidListTest : public LocaleTest {
protected:
    void TearDown() override {
        if (QWidget* w = forms::loadedScreen("frmValid")) forms::Unload(w);
        // Deferred deletions normally wait for an event loop. Running them here keeps a dying form
        // from reaching the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LocaleTest::TearDown();
    }
    // Shows the screen, runs what the user does, and remembers what was on it.
    void answerWith(std::function<void(frmValid&)> user) {
        // The user action is captured by value because the handler runs after answerWith has
        // returned.
        forms::setModalHandler([this, user](QWidget* screen) {
            auto* form = qobject_cast<frmValid*>(screen);
            form->show();
            form->activateWindow();
            // Keyboard focus can be read reliably once the window is active, so the wait comes
            // before focusWidget.
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            seenFocus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            seenTitle = form->windowTitle();
            seenSaveVisible = form->cmdSave->isVisible();
            seenLines.clear();
            for (int i = 0; i < form->lstValid->count(); ++i) seenLines << form->lstValid->item(i)->text();
            seenText = form->txtValid->toPlainText();
            seenListVisible = form->lstValid->isVisible();
            // Runs after the snapshot, since the action may close the form.
            user(*form);
            ++shown;
            return 0;
        });
    }
    // The key goes to whatever has the focus, so the result depends on the button the form focuses
    // on opening.
    static void pressEnter(frmValid&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    int shown = 0;
    QString seenFocus, seenTitle, seenText;
    QStringList seenLines;
    bool seenSaveVisible = false, seenListVisible = false;
};

TEST_F(ValidListTest, LoadedFormIsEmptyWithListAndSave) {
    frmValid* form = LoadValidForm();
    EXPECT_EQ(form->lstValid->count(), 0);
    // The form is not shown yet, so isVisible would be false for all its controls. isHidden tells
    // which ones were hidden explicitly.
    EXPECT_FALSE(form->lstValid->isHidden());
    EXPECT_TRUE(form->txtValid->isHidden());
    EXPECT_FALSE(form->cmdSave->isHidden());
    EXPECT_TRUE(form->cmdClose->isDefault());
    EXPECT_EQ(LoadValidForm(), form);
}

TEST_F(ValidListTest, SaveAnywayAnswers) {
    struct Case {
        const char* name;
        std::function<void(frmValid&)> user;
        bool answer;
    } cases[] = {
        {"Enter at once answers Save", pressEnter, true},
        {"Close", [](frmValid& f) { f.cmdClose->click(); }, false},
        {"closed by its frame", [](frmValid& f) { f.close(); }, false},
        {"Enter in the list presses Close",
         [](frmValid& f) {
             f.lstValid->setFocus();
             QTest::keyClick(f.lstValid, Qt::Key_Return);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, or the true left by the first one could pass for the answer of the
        // next.
        gbSaveAnyway = false;
        ClearValidationList();
        AddValidationMessage("first");
        // A blank message is not dropped; it appears in the list as "<1600>".
        AddValidationMessage("  ");
        answerWith(c.user);
        forms::ShowModal(LoadValidForm());
        EXPECT_EQ(gbSaveAnyway, c.answer);
        EXPECT_EQ(seenFocus, "cmdSave");
        EXPECT_EQ(seenLines, (QStringList{"first", "<1600>"}));
        EXPECT_FALSE(forms::isLoaded("frmValid"));
        // The expectation above does not stop the loop, so a form left loaded is removed before
        // the next case.
        if (QWidget* w = forms::loadedScreen("frmValid")) forms::Unload(w);
    }
}

TEST_F(ValidListTest, ShowValidationListOnlyInformsAndUnloads) {
    ClearValidationList();
    EXPECT_FALSE(ShowValidationList());
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(forms::isLoaded("frmValid"));

    // Starts as true so that the check for false below proves the call cleared it.
    gbSaveAnyway = true;
    ClearValidationList();
    AddValidationMessage("one");
    AddValidationMessage("two");
    answerWith(pressEnter);
    EXPECT_TRUE(ShowValidationList());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(seenSaveVisible);
    EXPECT_EQ(seenFocus, "cmdClose");
    EXPECT_EQ(seenLines, (QStringList{"one", "two"}));
    EXPECT_FALSE(gbSaveAnyway);
    EXPECT_FALSE(forms::isLoaded("frmValid"));

    // The next pass starts from the designed state.
    EXPECT_FALSE(LoadValidForm()->cmdSave->isHidden());
}

TEST_F(ValidListTest, MessageListShowsTheCollectedText) {
    MsgListBegin("Vehicle checks");
    EXPECT_FALSE(MsgListShow());
    EXPECT_EQ(shown, 0);

    MsgListBegin("Vehicle checks");
    MsgListAdd("first");
    // Unlike in the validation list, an empty message stays an empty line and counts towards the
    // three.
    MsgListAdd("");
    MsgListAdd("third");
    EXPECT_EQ(giMsgListCount, 3);
    answerWith([](frmValid& f) {
        EXPECT_TRUE(f.txtValid->isReadOnly());
        f.cmdClose->click();
    });
    EXPECT_TRUE(MsgListShow());
    EXPECT_EQ(seenTitle, "Vehicle checks");
    EXPECT_EQ(seenText, "first\n\nthird");
    EXPECT_FALSE(seenSaveVisible);
    EXPECT_FALSE(seenListVisible);
    // The global joins lines with CR LF, while the text box hands back plain line feeds.
    EXPECT_EQ(gstrMsgListText, "first\r\n\r\nthird");

    // Showing does not use up the text, and the handler is still registered, so the count reaches
    // 2.
    EXPECT_TRUE(MsgListShow());  // the same text again
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(seenText, "first\n\nthird");
}

}  // namespace
}  // namespace koru::test
