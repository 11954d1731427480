// A new cover-note book for the demo agent as a user issues it from the administration screen:
// the agent's books listed by the producer number, a book issued, and one of its notes given a
// reason, after which the book is partly used.
#include "tests/scenarios/scenario_fixture.h"

#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the cover-note screens by mouse and keyboard, then checks the results both in the grids
// and in the database.
class CoverNoteBooksScenario : public ScenarioTest {
protected:
    // Reads one column top to bottom, rows and columns counted from 0. A missing screen, or a
    // control that is no table, gives an empty list, so waits can poll this before the grid
    // exists. A cell without an item gives an empty string, which keeps list positions equal to
    // row numbers.
    static QStringList gridColumn(const QString& screenName, const QString& gridName, int col) {
        return Look<QStringList>([&] {
            QStringList out;
            auto* g = qobject_cast<QTableWidget*>(control(screenName, gridName));
            for (int r = 0; g && r < g->rowCount(); ++r)
                out << (g->item(r, col) ? g->item(r, col)->text().trimmed() : QString());
            return out;
        });
    }
};

TEST_F(CoverNoteBooksScenario, ANewBookIssuedAndOneNoteGivenAReasonIsPartlyUsed) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdDataProc");
    ASSERT_TRUE(waitForWindow("frmAdmin")) << activeWindow().toStdString();
    clickOn("frmAdmin", "cmdCovNoteBKMaint");
    ASSERT_TRUE(waitForWindow("frmCovNoteBkMaint")) << activeWindow().toStdString();

    clickInto("frmCovNoteBkMaint", "txtProdNo");
    x.type("1");
    x.key("Return");
    // The agent starts with two books; the later wait for three rows and the reads at index 2 rest
    // on this count.
    ASSERT_TRUE(waitUntil([&] { return gridColumn("frmCovNoteBkMaint", "spdCovNoteBk", 0).size() == 2; }))
        << boxText().toStdString();
    EXPECT_EQ(gridColumn("frmCovNoteBkMaint", "spdCovNoteBk", 4), (QStringList{"Open", "Partial - 22 unused"}));
    shoot("books");

    clickOn("frmCovNoteBkMaint", "cmdIssNewBk");
    ASSERT_TRUE(waitForWindow("frmNewCovBkDet")) << activeWindow().toStdString();
    clickInto("frmNewCovBkDet", "txtCovBkNo");
    x.type("nb7");
    x.key("Tab");
    x.type("04001");
    x.key("Tab");
    // The last number is worked out by the screen once the first is left with Tab: 4001 + 25 - 1 =
    // 4025, the leading zero dropped.
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] { return control("frmNewCovBkDet", "txtEndNoteNo")->property("text").toString(); }) ==
               u"4025";
    })) << boxText().toStdString();
    shoot("new-book");
    // Space presses whichever control has the keyboard, so the test stops here unless that is the
    // Issue button.
    ASSERT_EQ(focusName(), "cmdIssue");
    x.key("space");
    // The number was typed as nb7; the question, the grid and the tables all carry it in capitals.
    EXPECT_TRUE(answerBox("y").contains("NB7")) << boxText().toStdString();
    EXPECT_EQ(answerBox(), "The cover note book was issued and its print request queued.");
    ASSERT_TRUE(waitForWindow("frmCovNoteBkMaint")) << activeWindow().toStdString();
    ASSERT_TRUE(waitUntil([&] { return gridColumn("frmCovNoteBkMaint", "spdCovNoteBk", 0).size() == 3; }))
        << boxText().toStdString();
    EXPECT_EQ(gridColumn("frmCovNoteBkMaint", "spdCovNoteBk", 0).value(2), "NB7");
    // The print request holds the book number in its wip_no column.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolprtq WHERE wip_no = 'NB7' AND document_cd = 'CVRB'"), 1);

    // Row 2 is the third line, the new book. Its click moves the focus to OK, awaited before the
    // book is opened.
    x.click(cellAt("frmCovNoteBkMaint", "spdCovNoteBk", 2, "Book"));
    ASSERT_TRUE(waitUntil([&] { return focusName() == u"cmdOK"; })) << focusName().toStdString();
    clickOn("frmCovNoteBkMaint", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmCovNoteBkDet")) << activeWindow().toStdString();
    EXPECT_EQ(gridColumn("frmCovNoteBkDet", "spdCovNote", 0).size(), 25);

    // The first note's status opens as a list; the first reason after Unused is Cancelled.
    x.click(cellAt("frmCovNoteBkDet", "spdCovNote", 0, "Status"));
    x.key("F2");
    x.key("Down");
    x.key("Return");
    // value(0) gives an empty string while the column is empty, so polling is harmless.
    ASSERT_TRUE(waitUntil([&] {
        return gridColumn("frmCovNoteBkDet", "spdCovNote", 1).value(0).startsWith("Cancelled");
    })) << gridColumn("frmCovNoteBkDet", "spdCovNote", 1).value(0).toStdString();
    shoot("notes");
    clickOn("frmCovNoteBkDet", "cmdOK");
    EXPECT_EQ(answerBox("y"), "Do you want to save the changes?");
    ASSERT_TRUE(waitForWindow("frmCovNoteBkMaint")) << activeWindow().toStdString();
    // One of the 25 notes now has a reason, leaving 24 unused.
    ASSERT_TRUE(waitUntil([&] {
        return gridColumn("frmCovNoteBkMaint", "spdCovNoteBk", 4).value(2) == u"Partial - 24 unused";
    })) << gridColumn("frmCovNoteBkMaint", "spdCovNoteBk", 4).join(", ").toStdString();
    EXPECT_EQ(sqlValue("SELECT reason_cd FROM tcovrnotes WHERE book_no = 'NB7' AND cover_note_no = 4001"), "C");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
