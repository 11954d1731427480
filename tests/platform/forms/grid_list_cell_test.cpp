// A spreadsheet cell's pick list, left by the user: a chosen entry is the cell's new text; a
// list-only one left without a choice keeps the text the cell showed, also where that text is
// written otherwise than the list's entries, and raises no Change.
#include "platform/forms/grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(GridListCell, LeavingTheListTakesOnlyWhatWasChosenOrTyped) {
    const struct {
        const char* name;
        bool typing;   // the list also takes a text of the user's own
        int chosen;    // the entry chosen in the open list; -1 none
        const char* typed;
        const char* text;  // the cell's text afterwards
        int changes;
    } cases[] = {
        {"list only, nothing chosen", false, -1, "", "1,000,000.00/2,000,000.00", 0},
        {"list only, an entry chosen", false, 1, "", "2500000/5000000", 1},
        {"typing, nothing changed", true, -1, "", "1,000,000.00/2,000,000.00", 0},
        {"typing, an amount typed", true, -1, "400000", "400000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forms::Grid g;
        g.setGridStyle(forms::Grid::Spreadsheet);
        g.setMaxCols(2);
        g.setMaxRows(2);
        g.SetText(1, 1, "1,000,000.00/2,000,000.00");
        g.setCellType(1, 1, forms::Grid::CellTypeComboBox);
        g.setTypeComboBoxList(1, 1, "1000000/2000000\t2500000/5000000\t");
        g.setTypeComboBoxEditable(1, 1, c.typing);
        g.show();
        g.SetActiveCell(1, 1);
        g.editItem(g.item(0, 0));
        auto* editor = g.findChild<QComboBox*>();
        ASSERT_NE(editor, nullptr);
        QSignalSpy change(&g, &forms::Grid::Change);
        if (c.chosen >= 0) editor->setCurrentIndex(c.chosen);
        if (*c.typed) {
            editor->lineEdit()->selectAll();
            QTest::keyClicks(editor->lineEdit(), QString::fromLatin1(c.typed));
        }
        // Left for another line, as a click there does.
        g.SetActiveCell(1, 2);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.GetText(1, 1), QString::fromLatin1(c.text));
        EXPECT_EQ(change.count(), c.changes);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
