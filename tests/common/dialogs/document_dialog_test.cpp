// The document prompt: a required answer, a text answer and the yes-or-no mode.
#include "common/dialogs/frmDocumentDialog.h"

#include "platform/forms/msgbox.h"
#include "tests/common/dialogs/dialogs_fixture.h"

#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(DialogsTest, DocumentDialogRefusesAnEmptyAnswerWhenOneIsRequired) {
    frmDocumentDialog dlg;
    dlg.setQuestionText("Please enter a value for the Exposure Base.");
    dlg.setDialogCaption("Exposure Base");
    // A required answer disables Cancel, which leaves OK as the button to finish with.
    dlg.setAllowNull(false);
    dlg.setAllowCharacters(false);
    dlg.setDefaultText("");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Exposure Base");
    EXPECT_EQ(dlg.lblQuestion->text(), "Please enter a value for the Exposure Base.");
    EXPECT_FALSE(dlg.cmdCancel->isEnabled());

    // Blanks alone count as no answer: OK shows the box under the dialog's own caption and keeps
    // the dialog open.
    QTest::keyClicks(dlg.txtDialog, "   ");
    QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "Please type a value before continuing.");
    EXPECT_EQ(boxes->boxes()[0].title, "Exposure Base");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbExclamation);
    EXPECT_TRUE(dlg.isVisible());

    // Digits only: letters and Enter are dropped; a point and blanks pass.
    dlg.txtDialog->clear();
    // From "1a2.5 b6" only a and b are lost. The filter works on single keys and does not check
    // that the whole is a number, so "12.5 6" is accepted.
    QTest::keyClicks(dlg.txtDialog, "1a2.5 b6");
    QTest::keyClick(dlg.txtDialog, Qt::Key_Return);
    EXPECT_EQ(dlg.txtDialog->toPlainText(), "12.5 6");
    QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.SearchKeyValue().toString(), "12.5 6");
}

TEST_F(DialogsTest, DocumentDialogTextAnswerIsTrimmedAndKeepsItsLineBreaks) {
    frmDocumentDialog dlg;
    dlg.setDefaultText("  Retail");
    dlg.show();
    // The default is shown with its blanks; trimming happens only when the answer is taken.
    EXPECT_EQ(dlg.txtDialog->toPlainText(), "  Retail");
    QTest::keyClick(dlg.txtDialog, Qt::Key_Return);  // a new line, the dialog stays
    QTest::keyClicks(dlg.txtDialog, "shops  ");
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
    // Typing went on behind the default text. The outer blanks are gone, the line break inside
    // stays.
    EXPECT_EQ(dlg.SearchKeyValue().toString(), "Retail\nshops");

    frmDocumentDialog cancelled;
    cancelled.setDefaultText("x");
    cancelled.show();
    QTest::mouseClick(cancelled.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(cancelled.isVisible());
    // Cancel answers with an empty string, not with the default "x".
    EXPECT_EQ(cancelled.SearchKeyValue(), QVariant(QString()));
}

TEST_F(DialogsTest, DocumentDialogYesNoMode) {
    frmDocumentDialog yes;
    // Without a text prompt the text box is hidden and the answer is a bool.
    yes.setPromptForText(false);
    yes.show();
    EXPECT_FALSE(yes.txtDialog->isVisible());
    // OK without a choice answers true, so Yes is preselected.
    QTest::mouseClick(yes.cmdOk, Qt::LeftButton);
    EXPECT_EQ(yes.SearchKeyValue(), QVariant(true));

    frmDocumentDialog no;
    no.setPromptForText(false);
    no.show();
    // The click goes near the left edge at half height, where the radio button's indicator is; the
    // widget's centre may lie beyond the area that reacts.
    QTest::mouseClick(no.optNo, Qt::LeftButton, {}, QPoint(6, no.optNo->height() / 2));
    QTest::mouseClick(no.cmdOk, Qt::LeftButton);
    EXPECT_EQ(no.SearchKeyValue(), QVariant(false));

    frmDocumentDialog cancelled;
    cancelled.setPromptForText(false);
    cancelled.show();
    QTest::mouseClick(cancelled.cmdCancel, Qt::LeftButton);
    // Cancel gives the same false as No, so a caller cannot tell them apart by the value.
    EXPECT_EQ(cancelled.SearchKeyValue(), QVariant(false));
}

}  // namespace
}  // namespace koru::test
