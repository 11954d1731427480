// The grid engine's error switch and internal error box.

#include "worksheet/grid_errors.h"

#include "tests/worksheet/worksheet_fixture.h"
#include "worksheet/gridstore.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// The same call runs under each setting of the switch. Row -5 lies outside the row array, so it
// raises error 9. With the key absent or "0" the routine turns that into kGridFailed and one box;
// with "1" the RuntimeError reaches the caller and no box is shown.
TEST_F(WorksheetTest, ErrorSwitchTrapsUnlessDisableOnErrorIsOne) {
    const struct {
        const char* value;  // nullptr: the key is absent
        bool trapped;
    } cases[] = {{nullptr, true}, {"0", true}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        setDisableOnError(c.value);
        // Boxes pile up from case to case, so one left by the case before would spoil the counts
        // below.
        boxes->clear();
        if (c.trapped) {
            EXPECT_EQ(GridMarkRowDirty(-5), kGridFailed);
            ASSERT_EQ(boxes->boxes().size(), 1);
            const auto& box = boxes->boxes()[0];
            EXPECT_EQ(box.text, "GridMarkRowDirty Error (9) - Subscript out of range");
            EXPECT_EQ(box.title, "Internal Error");
            EXPECT_EQ(box.icon(), int(forms::vbCritical));
            EXPECT_EQ(box.buttons(), int(forms::vbOKOnly));
        } else {
            try {
                GridMarkRowDirty(-5);
                ADD_FAILURE() << "the error should reach the caller";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), 9);
            }
            EXPECT_TRUE(boxes->boxes().isEmpty());
        }
    }
}

TEST_F(WorksheetTest, ErrorBoxNamesTheRoutineTheNumberAndItsDescription) {
    ReportInternalError("GridSave", 11);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "GridSave Error (11) - Division by zero");
    EXPECT_EQ(boxes->boxes()[0].title, "Internal Error");
    boxes->clear();

    // Errors the engine raises itself carry their codes: a section under a location not there.
    QVector<qint16> lines;
    qint16 last = 0;
    EXPECT_EQ(GridFindLevel("S", 4, 0, 0, lines, last), kGridFailed);
    // Only the last box is examined here, so the test does not depend on how many were shown.
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_TRUE(boxes->boxes().last().text.startsWith("GridFindLevel Error (2003) - ")) << boxes->texts().join(" | ").toStdString();
    boxes->clear();

    // Counting the children of a coverage is an error, yet answers 0 with a count of 0.
    GridRow coverage;
    coverage.Level = "C";
    // Starts at 7 so that the 0 expected below can only have been written by the call.
    qint16 count = 7;
    EXPECT_EQ(GridCountChildren(coverage, count), 0);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("GRIDAPI:GridCountChildren Error (1000) - "));
}

TEST_F(WorksheetTest, RowAddedUnderAMissingParentIsNotKept) {
    GridRow section;
    section.Level = "S";
    section.LocNo = 3;
    section.SectCd = 1;
    // The section names location 3, which the worksheet does not hold. The refusal must leave no
    // trace: only row 0 is in use, no key is registered, and slot 1 keeps level "E", the mark of a
    // free slot.
    qint16 n = -1;
    EXPECT_EQ(GridStoreNewRow(section, 0, n), kGridFailed);
    EXPECT_EQ(giGridRowsInUse, 1);
    EXPECT_EQ(gcolGridKeys.Count(), 0);
    EXPECT_EQ(gaGridRows[1].Level, "E");
}

}  // namespace
}  // namespace koru::test
