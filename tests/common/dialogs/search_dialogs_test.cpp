/*
 * Drives the shared dialogs with key strokes and mouse clicks and checks their answers, the
 * recorded message boxes and the grid or combo box they act on. The worksheet search takes its
 * grid from the global gobjSearchGrid, which must be set before the dialog is shown, and moves
 * that grid's active cell. The keyword search gets its combo box as an argument and shows itself
 * modally, so its steps run inside the modal handler and the combo box is checked after the call.
 * The document prompt is simply shown and then asked for its answer.
 */
#include "common/dialogs/DocumentDialog_cr.h"
#include "common/dialogs/frmDocumentDialog.h"
#include "common/dialogs/frmKeywordSearch.h"
#include "common/dialogs/frmSearch.h"
#include "common/dialogs/KeywordSearch_cr.h"
#include "common/dialogs/screens.h"
#include "common/dialogs/Search_cr.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/registry.h"
#include "tests/support/grid_fixture.h"
#include "tests/support/locale_fixture.h"

#include <QComboBox>
#include <QTest>

namespace koru::test {
namespace {

// The unnamed namespace keeps this fixture local to the file.
class DialogsTest : public LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        // The message texts are written after the base has set up the test's surroundings.
        writeGridMessages();
    }
};

// --- Document prompt -------------------------------------------------------------------------

TEST_F(DialogsTest, DocumentDialogRefusesAnEmptyAnswerWhenOneIsRequired) {
    frmDocumentDialog dlg;
    dlg.setQuestionText("Please enter a value for the Exposure Base.");
    dlg.setDialogCaption("Exposure Base");
    // Takes Cancel away from the user, as the disabled button below shows.
    dlg.setAllowNull(false);
    dlg.setAllowCharacters(false);
    dlg.setDefaultText("");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Exposure Base");
    EXPECT_EQ(dlg.lblQuestion->text(), "Please enter a value for the Exposure Base.");
    EXPECT_FALSE(dlg.cmdCancel->isEnabled());

    // Three blanks are still an empty answer. The box carries the caption set above, and the
    // prompt stays up for another try.
    QTest::keyClicks(dlg.txtDialog, "   ");
    QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "Please type a value before continuing.");
    EXPECT_EQ(boxes->boxes()[0].title, "Exposure Base");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbExclamation);
    EXPECT_TRUE(dlg.isVisible());

    // Digits only: letters and Enter are dropped; a point and blanks pass.
    dlg.txtDialog->clear();
    QTest::keyClicks(dlg.txtDialog, "1a2.5 b6");
    // With letters refused, Enter neither adds a line nor closes the prompt.
    QTest::keyClick(dlg.txtDialog, Qt::Key_Return);
    EXPECT_EQ(dlg.txtDialog->toPlainText(), "12.5 6");
    QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    // The blank inside stays: characters are filtered one by one, and the finished text is not
    // tested for being a number.
    EXPECT_EQ(dlg.SearchKeyValue().toString(), "12.5 6");
}

TEST_F(DialogsTest, DocumentDialogTextAnswerIsTrimmedAndKeepsItsLineBreaks) {
    frmDocumentDialog dlg;
    dlg.setDefaultText("  Retail");
    dlg.show();
    // Leading blanks of the default are still there while editing and go when OK takes the answer.
    EXPECT_EQ(dlg.txtDialog->toPlainText(), "  Retail");
    QTest::keyClick(dlg.txtDialog, Qt::Key_Return);  // a new line, the dialog stays
    QTest::keyClicks(dlg.txtDialog, "shops  ");
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.cmdOk, Qt::LeftButton);
    EXPECT_EQ(dlg.SearchKeyValue().toString(), "Retail\nshops");

    frmDocumentDialog cancelled;
    cancelled.setDefaultText("x");
    cancelled.show();
    QTest::mouseClick(cancelled.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(cancelled.isVisible());
    // The default "x" is dropped on Cancel.
    EXPECT_EQ(cancelled.SearchKeyValue(), QVariant(QString()));
}

TEST_F(DialogsTest, DocumentDialogYesNoMode) {
    frmDocumentDialog yes;
    // Switches the prompt from a text to a yes-or-no answer, which comes back as a bool.
    yes.setPromptForText(false);
    yes.show();
    EXPECT_FALSE(yes.txtDialog->isVisible());
    QTest::mouseClick(yes.cmdOk, Qt::LeftButton);
    // Nothing was picked, so true comes from the preselected Yes.
    EXPECT_EQ(yes.SearchKeyValue(), QVariant(true));

    frmDocumentDialog no;
    no.setPromptForText(false);
    no.show();
    // Aims at the indicator by the left edge, because a radio button reacts only on its indicator
    // and label, and the default click goes to the widget's centre.
    QTest::mouseClick(no.optNo, Qt::LeftButton, {}, QPoint(6, no.optNo->height() / 2));
    QTest::mouseClick(no.cmdOk, Qt::LeftButton);
    EXPECT_EQ(no.SearchKeyValue(), QVariant(false));

    frmDocumentDialog cancelled;
    cancelled.setPromptForText(false);
    cancelled.show();
    QTest::mouseClick(cancelled.cmdCancel, Qt::LeftButton);
    // Cancel and No read alike here.
    EXPECT_EQ(cancelled.SearchKeyValue(), QVariant(false));
}

// --- Worksheet search ------------------------------------------------------------------------

class SearchTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // The search accepts only a spreadsheet grid; the test with a list grid shows the refusal.
        grid.setGridStyle(forms::Grid::Spreadsheet);
        grid.setMaxCols(3);
        grid.setMaxRows(5);
        // Row 0 holds the headings, so data starts at row 1.
        grid.SetText(1, 0, "Level");
        grid.SetText(2, 0, "Description");
        grid.SetText(3, 0, "Code");
        // Rows 1, 3 and 5 contain "fire" in different cases, which gives the searches a first, a
        // middle and a last match. Row 2 has leading blanks for the exact match.
        const char* descriptions[] = {"Fire", "  Office Building", "fire and theft", "Warehouse", "FIRE"};
        for (int r = 1; r <= 5; ++r) {
            grid.SetText(2, r, descriptions[r - 1]);
            grid.SetText(3, r, QString("C%1").arg(r));
        }
        // Set before the dialog is created and shown, since the dialog takes its column choices
        // from this grid.
        gobjSearchGrid = &grid;
        dlg = std::make_unique<frmSearch>();
        dlg->show();
    }
    void TearDown() override {
        // The dialog goes first, while the grid it works on and the base fixture's surroundings
        // still exist.
        dlg.reset();
        DialogsTest::TearDown();
    }
    // Starts a new search with OK, while next() continues the last one from the active cell.
    void find(const QString& text) {
        dlg->txtSearch->setText(text);
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    }
    void next() { QTest::mouseClick(dlg->cmdNext, Qt::LeftButton); }

    forms::Grid grid;
    std::unique_ptr<frmSearch> dlg;
};

TEST_F(SearchTest, OffersTheHeadingsFromColumnTwoAndStartsOnTheFirst) {
    // Three columns but two choices: column 1, "Level", is not offered.
    EXPECT_EQ(forms::ListCount(dlg->cboCol), 2);
    EXPECT_EQ(forms::List(dlg->cboCol, 0), "Description");
    // The hidden counterpart of the heading is its grid column number, so list index 0 stands for
    // column 2.
    EXPECT_EQ(forms::ListText(dlg->lstColNum), "2");
    // Next has nothing to continue before a first search.
    EXPECT_FALSE(dlg->cmdNext->isEnabled());
    EXPECT_EQ(forms::BackColor(dlg->txtSearch), 0x00FFFF);
}

TEST_F(SearchTest, FindsDownAndUpWithoutWrapping) {
    find("fire");
    EXPECT_TRUE(dlg->cmdNext->isEnabled());
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 2);
    next();
    EXPECT_EQ(grid.ActiveRow(), 3);
    next();
    EXPECT_EQ(grid.ActiveRow(), 5);
    next();  // past the last match: no wrap, the cell stays
    EXPECT_EQ(boxes->texts(), QStringList{"<1631>"});
    EXPECT_EQ(grid.ActiveRow(), 5);

    boxes->clear();
    // Turning round goes on from the active cell: from row 5 upwards the next match is row 3, and
    // row 5 is not found again.
    dlg->optUp->setChecked(true);
    next();
    EXPECT_EQ(grid.ActiveRow(), 3);
    next();
    EXPECT_EQ(grid.ActiveRow(), 1);
    next();
    EXPECT_EQ(boxes->texts(), QStringList{"<1631>"});
    EXPECT_EQ(grid.ActiveRow(), 1);

    // OK always starts at the top, whatever the direction.
    boxes->clear();
    find("warehouse");
    EXPECT_EQ(grid.ActiveRow(), 4);
    // Up is still chosen and the active cell is in row 4, yet OK finds row 1 and not row 3.
    find("fire");
    EXPECT_EQ(grid.ActiveRow(), 1);
}

TEST_F(SearchTest, MatchRule) {
    struct Case {
        QString cell, sought;
        bool exact, matches;
    };
    // Case and leading blanks are ignored on both sides. A trailing blank in the sought text
    // counts, so "office " does not equal "Office". Without the exact flag the text may stand
    // anywhere in the cell, even inside a word, as "fice" does.
    const Case cases[] = {
        {"Fire and theft", "THEFT", false, true}, {"Fire and theft", "theft", true, false},
        {"  Office", "office", true, true},       {"Office", "   office", true, true},
        {"Office", "office ", true, false},        {"Office", "fice", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search_cr::CellMatches(c.cell, c.sought, c.exact), c.matches)
            << c.cell.toStdString() << " / " << c.sought.toStdString();

    // The same rule through the dialog: row 2 holds "  Office Building" and matches as a whole
    // cell.
    dlg->chkMatch->setChecked(true);
    find("office building");
    EXPECT_EQ(grid.ActiveRow(), 2);
}

TEST_F(SearchTest, EmptyTextAndOtherColumns) {
    // Blanks alone are no search text, so a box appears and Next stays disabled.
    find("   ");
    EXPECT_EQ(boxes->texts(), QStringList{"<328>"});
    EXPECT_FALSE(dlg->cmdNext->isEnabled());

    boxes->clear();
    dlg->cboCol->setCurrentIndex(1);
    // Setting the index in code does not emit the combo box's activated signal, so the test runs
    // the click handler itself.
    Search_cr::cboCol_Click_Core(*dlg);
    find("c4");
    EXPECT_EQ(grid.ActiveRow(), 4);
    // Choice 1 is grid column 3, the codes, where "c4" finds C4 in row 4.
    EXPECT_EQ(grid.ActiveCol(), 3);
}

TEST_F(DialogsTest, SearchWithoutAWorksheetGridCloses) {
    forms::Grid list;  // a list grid, not the worksheet's spreadsheet
    gobjSearchGrid = &list;
    frmSearch dlg;
    // Showing the dialog is enough: it finds no usable grid, reports it and closes by itself.
    dlg.show();
    EXPECT_EQ(boxes->texts(), QStringList{"Internal Error: Rating Grid Information Not Available"});
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_FALSE(dlg.isVisible());
}

// --- Keyword search --------------------------------------------------------------------------

class KeywordSearchTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // Entries 1 and 4 have the same text, which lets the test tell a choice by position from
        // one by text.
        for (const char* e : {"Restaurant", "Office", "Fast Restaurant", "Interest office", "Office"})
            source.addItem(e);
        source.setCurrentIndex(1);
    }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < forms::ListCount(dlg.ListBuffer); ++i) out << forms::List(dlg.ListBuffer, i);
        return out;
    }
    // The modal show runs this on the shown dialog.
    void whenShown(std::function<void()> steps) {
        // Stands in for the modal loop: the steps run while KeywordSearch is still waiting for its
        // dialog to finish. The copy of steps lives on in the handler after whenShown has
        // returned.
        forms::setModalHandler([this, steps](QWidget* screen) {
            EXPECT_EQ(screen, &dlg);
            dlg.show();
            steps();
            return 0;
        });
    }

    QComboBox source;
    frmKeywordSearch dlg;
};

TEST_F(KeywordSearchTest, ListsEntriesWithAWordBeginningWithTheKeyword) {
    whenShown([this] {
        EXPECT_EQ(listed().size(), 5);  // the whole list first
        EXPECT_EQ(forms::ListIndex(dlg.ListBuffer), 1);
        EXPECT_EQ(dlg.TextToSearch->text(), "r");
        // Typed behind the seed "r", which gives "rest".
        QTest::keyClicks(dlg.TextToSearch, "est");
        EXPECT_EQ(dlg.TextToSearch->text().toStdString(), "rest");
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Return);
        EXPECT_EQ(listed(), (QStringList{"Restaurant", "Fast Restaurant"}));  // not "Interest"
        // A new filter result starts without a selected entry.
        EXPECT_EQ(forms::ListIndex(dlg.ListBuffer), -1);

        // The star, trimmed of its blanks, means every entry.
        dlg.TextToSearch->setText(" * ");
        QTest::mouseClick(dlg.cmdFind, Qt::LeftButton);
        EXPECT_EQ(listed().size(), 5);

        dlg.TextToSearch->setText("office");
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Return);
        EXPECT_EQ(listed(), (QStringList{"Office", "Interest office", "Office"}));
        forms::setListIndex(dlg.ListBuffer, 2);  // the second "Office"
        EXPECT_TRUE(dlg.cmdSelect->isEnabled());
        QTest::mouseClick(dlg.cmdSelect, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    });
    dlg.KeywordSearch(&source, "r");
    // The third hit, position 2, maps back to source entry 4.
    EXPECT_EQ(source.currentIndex(), 4);
}

TEST_F(KeywordSearchTest, SelectWithoutAnEntryAndEscChooseNothing) {
    whenShown([this] {
        dlg.TextToSearch->setText("fast");
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Return);
        // Nothing is selected after the filter, so Enter in the list only brings up the box.
        QTest::keyClick(dlg.ListBuffer, Qt::Key_Return);
        EXPECT_EQ(boxes->texts(), QStringList{"First select an item from the list."});
        EXPECT_EQ(boxes->boxes()[0].title, "Keyword Search");
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    dlg.KeywordSearch(&source, QString(QChar(9)));  // a control key seeds nothing
    // Neither the refused Enter nor Esc has moved the source from entry 1.
    EXPECT_EQ(source.currentIndex(), 1);
    EXPECT_EQ(dlg.TextToSearch->text(), "fast");
}

TEST_F(KeywordSearchTest, EmptySourceListShowsNothing) {
    QComboBox empty;
    bool shown = false;
    forms::setModalHandler([&](QWidget*) {
        shown = true;
        return 0;
    });
    dlg.KeywordSearch(&empty, "a");
    // The flag is set only by the modal handler, so false proves that no dialog came up.
    EXPECT_FALSE(shown);
}

TEST(GridScreens, AreRegisteredByFormName) {
    // The names are looked up only after this call has registered them.
    registerCommonScreens();
    for (const char* name : {"frmSearch", "frmKeywordSearch", "frmDocumentDialog"})
        EXPECT_TRUE(forms::isScreenRegistered(name)) << name;
}

}  // namespace
}  // namespace koru::test
