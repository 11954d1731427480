// The worksheet row store: keys, finds, children, compaction, bounds and marks.

#include "worksheet/gridstore.h"

#include "tests/worksheet/worksheet_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridtotals.h"

#include "platform/forms/registry.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// A key is a letter and a zero-padded number for each part down to the row's own level: four
// digits for the location, two for the section, five each for the risk and the coverage. Location
// 12, section 3, risk 45 gives L0012S03R00045. The table also holds the largest number each width
// can take.
TEST_F(WorksheetTest, KeyTextIsBuiltAndParsedWithItsWidths) {
    const struct {
        const char* level;
        qint32 loc, sect, risk, cov;
        const char* key;
    } built[] = {
        {"L", 7, 0, 0, 0, "L0007"},
        {"S", 7, 3, 0, 0, "L0007S03"},
        {"R", 12, 3, 45, 0, "L0012S03R00045"},
        {"C", 1, 1, 1, 2, "L0001S01R00001C00002"},
        {"C", 9999, 99, 99999, 99999, "L9999S99R99999C99999"},
        {"P", 1, 1, 1, 1, "as passed"},
        {"E", 1, 1, 1, 1, "as passed"},
    };
    for (const auto& c : built) {
        SCOPED_TRACE(c.key);
        GridRow row = keyedRow(c.level, c.loc, c.sect, c.risk, c.cov);
        // The text is filled beforehand so that a call which leaves it alone can be told from one
        // that empties it. For P and E rows GridMakeKey returns 0 and the text must still read "as
        // passed", so a caller cannot tell from the result that no key was made.
        QString key = "as passed";
        ASSERT_EQ(GridMakeKey(row, key), 0);
        EXPECT_EQ(key, c.key);
        if (row.Level == "P" || row.Level == "E") continue;
        // The parts start at -1 because 0 is a valid answer: a part that GridParseKey left
        // unwritten would otherwise look like one it had read as 0.
        qint32 loc = -1, sect = -1, risk = -1, cov = -1;
        ASSERT_EQ(GridParseKey(key, loc, sect, risk, cov), 0);
        // Parts above the row's level read 0.
        EXPECT_EQ(loc, c.loc);
        EXPECT_EQ(sect, row.Level == "L" ? 0 : c.sect);
        EXPECT_EQ(risk, row.Level == "R" || row.Level == "C" ? c.risk : 0);
        EXPECT_EQ(cov, row.Level == "C" ? c.cov : 0);
    }

    // Parsing is lenient: the call returns 0 for the empty text and for non-numeric parts alike,
    // so a caller learns of a missing part only from its 0. LABCDS01 also has a C among its
    // letters, followed by DS01, and its coverage still has to read 0.
    const struct {
        const char* key;
        qint32 loc, sect, risk, cov;
    } parsed[] = {
        {"L0003S02", 3, 2, 0, 0},
        {"LABCDS01", 0, 1, 0, 0},      // a part that is not numeric reads 0
        {"S05L0002", 2, 5, 0, 0},      // each part is found by its own letter
        {"", 0, 0, 0, 0},
        {"L0001S01R00001C00002", 1, 1, 1, 2},
    };
    for (const auto& c : parsed) {
        SCOPED_TRACE(c.key);
        qint32 loc = -1, sect = -1, risk = -1, cov = -1;
        EXPECT_EQ(GridParseKey(c.key, loc, sect, risk, cov), 0);
        EXPECT_EQ(loc, c.loc);
        EXPECT_EQ(sect, c.sect);
        EXPECT_EQ(risk, c.risk);
        EXPECT_EQ(cov, c.cov);
    }
}

// After a clear, row 0 is the policy row and counts as a row in use, so GridSize gives 1 for an
// otherwise empty worksheet. The active row stands at 1 although the only stored row has index 0.
TEST_F(WorksheetTest, ClearLeavesThePolicyRowAloneAndAddsGrowTenSlotsAtATime) {
    EXPECT_EQ(giGridCapacity, 10);
    EXPECT_EQ(giGridRowsInUse, 1);
    EXPECT_EQ(giGridActiveRow, 1);
    EXPECT_EQ(gaGridRows[0].Name, "(Policy)");
    qint16 size = 0;
    EXPECT_EQ(GridSize(size), 0);
    EXPECT_EQ(size, 1);
    QString key = "kept";
    EXPECT_EQ(GridFindKey(0, key), kGridBadRowIndex) << "the policy row has no key";
    EXPECT_EQ(key, "kept");

    // The store grows while one slot is still free. Eight locations and the policy row make nine
    // in use of ten; the next add would make ten of ten, so the capacity goes to 20 first and an
    // empty slot remains behind the last row.
    for (qint32 loc = 1; loc <= 8; ++loc) add("L", 0, loc);
    EXPECT_EQ(giGridCapacity, 10) << "nine in use, one slot to spare";
    add("L", 0, 9);
    EXPECT_EQ(giGridCapacity, 20) << "the ninth row added grows both arrays";
    EXPECT_EQ(giGridRowsInUse, 10);
    expectConsistent();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(WorksheetTest, GetAndUpdateRowKeepTheRowsIdentity) {
    const qint16 loc = add("L", 0, 1);
    const qint16 sect = add("S", loc, 1, 4);
    GridRow record;
    // The number of rows in use is the first index past the last row, which makes it the smallest
    // index to be refused. The record must come back as it was passed, since a caller may go on
    // using it after the error.
    qint16 n = giGridRowsInUse;
    record.Name = "untouched";
    EXPECT_EQ(GridGetRow(n, record), kGridBadRowIndex);
    EXPECT_EQ(record.Name, "untouched");

    // The active line of the spread names the row.
    forms::Grid spread;
    spread.setGridStyle(forms::Grid::Spreadsheet);
    spread.setMaxCols(14);
    spread.setMaxRows(3);
    ASSERT_EQ(GridAttach(&spread), 0);
    // Attaching null is refused and must leave the earlier spread attached, because the read by
    // active line below still depends on it.
    EXPECT_EQ(GridAttach(nullptr), kGridNoSpread);
    spread.SetActiveCell(1, spread.ActiveRow() - 1 + 3);  // spread line 3 = display line 2
    n = -1;
    ASSERT_EQ(GridGetRow(n, record), 0);
    EXPECT_EQ(n, gaGridLines[2].Row);
    EXPECT_EQ(record.Level, gaGridRows[size_t(n)].Level);

    // A section keeps its name; a location takes the new one. Identity and deletion never move.
    for (qint16 row : {loc, sect}) {
        SCOPED_TRACE(row);
        qint16 m = row;
        ASSERT_EQ(GridGetRow(m, record), 0);
        // The copy is taken before the record is altered, since the section's check needs the name
        // the store held. The record then mixes fields an update takes over, such as the premium,
        // with fields it must ignore: Deleted, LocNo and Row.
        const GridRow before = record;
        record.Name = "renamed";
        record.Premium = Money("125.5");
        record.Deleted = true;
        record.LocNo = 77;
        record.Row = 5;
        ASSERT_EQ(GridUpdateRow(row, record, false), 0);
        const GridRow& stored = gaGridRows[size_t(row)];
        EXPECT_EQ(stored.Name, row == loc ? "renamed" : before.Name);
        EXPECT_EQ(stored.Premium, Money("125.5"));
        EXPECT_FALSE(stored.Deleted);
        EXPECT_EQ(stored.LocNo, 1);
        EXPECT_EQ(stored.Row, row);
        EXPECT_TRUE(stored.Changed);
    }
    EXPECT_EQ(GridUpdateRow(giGridRowsInUse, record, false), kGridBadRowIndex);
}

// Location 1 > section 1 > risks 1, 2, 3; location 2 > section 1 > risk 1 > coverage 1.
class WorksheetTreeTest : public WorksheetTest {
protected:
    // The base set-up has to come first, because SetUpTree adds its rows to the store and expects
    // to find nothing there but the policy row.
    void SetUp() override {
        WorksheetTest::SetUp();
        SetUpTree();
    }

public:
    // Rows are numbered in the order they are added, not as they are shown: loc1 is 1, loc2 2,
    // sect1 3, risk1 4, risk3 5, risk2 6, sect2 7, risk21 8 and cov 9. Tests rely on that
    // difference between row number and display line. This part is public because the marking
    // functions of a later test reach the row members through a WorksheetTreeTest reference, which
    // protected access does not allow from a derived test class.
    void SetUpTree() {
        loc1 = add("L", 0, 1);
        loc2 = add("L", 0, 2);
        sect1 = add("S", loc1, 1, 1);
        risk1 = add("R", sect1, 1, 1, 1, 0, 10);
        risk3 = add("R", sect1, 1, 1, 3, 0, 30);
        risk2 = add("R", sect1, 1, 1, 2, 0, 20);  // placed between by its sort number
        sect2 = add("S", loc2, 2, 1);
        risk21 = add("R", sect2, 2, 1, 1);
        cov = add("C", risk21, 2, 1, 1, 1);
    }
    // This needs a row other than 0, as the policy row has no key and the check inside would fail.
    // It uses EXPECT because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    QString keyOf(qint16 n) {
        QString key;
        EXPECT_EQ(GridFindKey(n, key), 0);
        return key;
    }
    qint16 loc1 = 0, loc2 = 0, sect1 = 0, risk1 = 0, risk2 = 0, risk3 = 0, sect2 = 0, risk21 = 0, cov = 0;
};

TEST_F(WorksheetTreeTest, LinesFollowTheTreeAndSortOrder) {
    expectConsistent();
    // In row numbers the lines read 0, 1, 3, 4, 6, 5, 2, 7, 8, 9: risk 2 was added after risk 3
    // but its sort number 20 puts it before 30, and location 2 comes after all that belongs to
    // location 1.
    const qint16 expected[] = {0, loc1, sect1, risk1, risk2, risk3, loc2, sect2, risk21, cov};
    for (qint16 l = 0; l < giGridRowsInUse; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(gaGridLines[size_t(l)].Row, expected[l]);
    }
    // An equal sort number goes after its sibling, a smaller one before.
    const qint16 same = add("R", sect1, 1, 1, 4, 0, 20);
    const qint16 first = add("R", sect1, 1, 1, 5, 0, 5);
    EXPECT_EQ(gaGridRows[size_t(same)].Phys, gaGridRows[size_t(risk2)].Phys + 1);
    EXPECT_EQ(gaGridRows[size_t(first)].Phys, gaGridRows[size_t(sect1)].Phys + 1);
    EXPECT_EQ(gaGridRows[size_t(loc2)].Phys, gaGridRows[size_t(risk3)].Phys + 1);
    expectConsistent();
}

TEST_F(WorksheetTreeTest, ARowTheDisplayRefusesLeavesTheLinesAsTheyWere) {
    std::vector<qint16> before;
    for (qint16 l = 0; l < giGridRowsInUse; ++l) before.push_back(gaGridLines[size_t(l)].Row);
    const qint16 inUse = giGridRowsInUse;
    int calls = 0;
    // Two calls succeed and the third reports 1000, so the insert is stopped when part of its work
    // is done. The lines that would move are those of risks 2 and 3, location 2, section 2, its
    // risk and its coverage, and what had been shifted must be put back.
    GridHooks().setRowCells = [&](qint16) { return qint16(++calls == 3 ? 1000 : 0); };
    GridRow row = keyedRow("R", 1, 1, 4, 0);
    row.Parent = sect1;
    qint16 n = -1;
    EXPECT_EQ(GridStoreNewRow(row, 15, n), kGridFailed);  // between risks 1 and 2: six lines move
    GridHooks().setRowCells = nullptr;

    EXPECT_EQ(giGridRowsInUse, inUse);
    for (qint16 l = 0; l < giGridRowsInUse; ++l) EXPECT_EQ(gaGridLines[size_t(l)].Row, before[size_t(l)]) << l;
    QString key = "L0001S01R00004";
    qint16 found = 0;
    EXPECT_NE(GridFindRow(key, found), 0) << "the refused row has no key";
    expectConsistent();
    // The refused row was number 10, and the next row gets the same number. This shows that the
    // failed add used up neither the slot nor the count, and that the same key can be stored
    // afterwards.
    EXPECT_EQ(add("R", sect1, 1, 1, 4, 0, 15), inUse) << "and the slot is free for the next row";
}

// The three finds differ only for deleted rows. The plain find returns them, the undeleted one
// does not, and the displayable one returns them only when CoverageExists is set. Risk 2 is
// deleted once and then looked up with that mark both off and on.
TEST_F(WorksheetTreeTest, FindsAndChildrenSeeDeletedRowsAsThePartSays) {
    gaGridRows[size_t(risk2)].Deleted = true;
    const struct {
        qint16 (*find)(const QString&, qint16&);
        bool coverageExists;
        qint16 result;
        const char* name;
    } finds[] = {
        {GridFindRow, false, 0, "plain find"},
        {GridFindRowUndel, false, kGridNoSuchRow, "undeleted only"},
        {GridFindRowUndel, true, kGridNoSuchRow, "undeleted only, stored coverage"},
        {GridFindRowDisplayable, false, kGridNoSuchRow, "displayable, never stored"},
        {GridFindRowDisplayable, true, 0, "displayable, stored"},
    };
    for (const auto& f : finds) {
        SCOPED_TRACE(f.name);
        gaGridRows[size_t(risk2)].CoverageExists = f.coverageExists;
        qint16 n = -1;
        EXPECT_EQ(f.find(keyOf(risk2), n), f.result);
        if (f.result == 0) {
            EXPECT_EQ(n, risk2);
        }
    }

    qint16 count = -1;
    QVector<qint16> children;
    GridRow section = gaGridRows[size_t(sect1)];
    // GridGetChildren and GridCountChildren do not agree when a child is deleted. The section
    // lists three risks but counts two, so the size of the list cannot stand in for the count, or
    // the other way round.
    ASSERT_EQ(GridGetChildren(section, count, children), 0);
    EXPECT_EQ(children, (QVector<qint16>{risk1, risk2, risk3})) << "display order, deleted included";
    ASSERT_EQ(GridCountChildren(section, count), 0);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(GridCountChildren(gaGridRows[size_t(loc2)], count), 0);
    EXPECT_EQ(count, 1) << "direct children only";
    ASSERT_EQ(GridGetChildren(gaGridRows[size_t(cov)], count, children), 0);
    EXPECT_EQ(count, 0);

    qint16 n = -1;
    EXPECT_EQ(GridFindLocation(2, n), 0);
    EXPECT_EQ(n, loc2);
    EXPECT_EQ(GridFindLocation(3, n), kGridNoSuchRow);

    // A key whose row has since changed its parts finds nothing.
    const QString key = keyOf(risk1);
    gaGridRows[size_t(risk1)].RiskCd = 9;
    EXPECT_EQ(GridFindRow(key, n), kGridNoSuchRow);
    EXPECT_EQ(GridFindRow("L0009", n), kGridNoSuchRow);
}

// The number of a deleted row that was never stored is free again, so with risk 3 deleted the
// highest is 2. Once CoverageExists is set its number stays taken and the highest is 3. A level
// without rows of its own numbering, as P, gives 0, while an unknown letter is an error.
TEST_F(WorksheetTreeTest, MaxNumberCountsDeletedRowsOnlyWhenStored) {
    gaGridRows[size_t(risk3)].Deleted = true;
    qint32 highest = -1;
    ASSERT_EQ(GridGetMaxNumber("R", highest), 0);
    EXPECT_EQ(highest, 2);
    gaGridRows[size_t(risk3)].CoverageExists = true;
    ASSERT_EQ(GridGetMaxNumber("R", highest), 0);
    EXPECT_EQ(highest, 3);
    ASSERT_EQ(GridGetMaxNumber("L", highest), 0);
    EXPECT_EQ(highest, 2);
    ASSERT_EQ(GridGetMaxNumber("P", highest), 0);
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(GridGetMaxNumber("X", highest), kGridBadLevel);
}

// A row is marked in both arrays, and Phys leads from the row to its line. GridCompact refuses to
// run when the two sets of marks disagree, so code that marks a row has to mark its line too.
// Nothing is removed until the compaction runs.
void markForRemoval(qint16 n) {
    gaGridRows[size_t(n)].DestroyPending = true;
    gaGridLines[size_t(gaGridRows[size_t(n)].Phys)].DestroyPending = true;
}

TEST_F(WorksheetTreeTest, CompactionRemovesMarkedRowsAndRenumbersTheRest) {
    int refreshes = 0, totals = 0;
    GridHooks().refresh = [&] {
        ++refreshes;
        return qint16(0);
    };
    GridHooks().updateTotals = [&] {
        ++totals;
        return qint16(0);
    };
    // Keys and names are copied before the compaction because the saved row numbers do not outlive
    // it: cov was row 9, and with eight rows left the highest index is 7. Afterwards rows are
    // looked up by key.
    const QString covKey = keyOf(cov), risk3Key = keyOf(risk3);
    const QString covName = gaGridRows[size_t(cov)].Name;
    markForRemoval(risk1);
    markForRemoval(risk2);
    const qint16 capacity = giGridCapacity;

    ASSERT_EQ(GridCompact(), 0);
    // The tree has ten rows in twenty slots. Two removals leave eight in use and a capacity of 18:
    // the arrays shrink by the number of rows removed, not back to a multiple of ten.
    EXPECT_EQ(giGridRowsInUse, 8);
    EXPECT_EQ(giGridCapacity, capacity - 2);
    expectConsistent();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(totals, 1);

    qint16 n = -1;
    ASSERT_EQ(GridFindRow(covKey, n), 0);
    EXPECT_EQ(gaGridRows[size_t(n)].Name, covName);
    // Parent holds a row number, so it has to be rewritten when rows move. Going from the coverage
    // to a risk and on to a section shows that both links were renumbered; a stale number would
    // lead to another row or past the end.
    const GridRow& moved = gaGridRows[size_t(n)];
    EXPECT_EQ(gaGridRows[size_t(moved.Parent)].Level, "R");
    EXPECT_EQ(gaGridRows[size_t(gaGridRows[size_t(moved.Parent)].Parent)].Level, "S");
    ASSERT_EQ(GridFindRow(risk3Key, n), 0);
    qint16 count = 0;
    ASSERT_EQ(GridCountChildren(gaGridRows[size_t(gaGridRows[size_t(n)].Parent)], count), 0);
    EXPECT_EQ(count, 1);
    qint32 l = 0, s = 0, r = 0, c = 0;
    GridParseKey(keyOf(1), l, s, r, c);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(WorksheetTreeTest, CompactionThatDoesNotAddUpMovesNothing) {
    // Each case breaks one condition that is checked before anything moves. The first has two
    // marked rows against one marked line. The second has one of each, so the counts agree, but
    // they belong to different rows. In the third the coverage would keep a Parent that is gone,
    // and the fourth would remove the policy row.
    const struct {
        const char* name;
        void (*mark)(WorksheetTreeTest&);
    } cases[] = {
        {"two rows marked, one line",
         [](WorksheetTreeTest& t) {
             markForRemoval(t.risk1);
             gaGridRows[size_t(t.risk2)].DestroyPending = true;
         }},
        {"a line marked for a row that stays",
         [](WorksheetTreeTest& t) {
             gaGridRows[size_t(t.risk1)].DestroyPending = true;
             gaGridLines[size_t(gaGridRows[size_t(t.risk2)].Phys)].DestroyPending = true;
         }},
        {"a parent goes, its child stays", [](WorksheetTreeTest& t) { markForRemoval(t.risk21); }},
        {"the policy row", [](WorksheetTreeTest&) { markForRemoval(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused compaction does not rebuild the store, so each case starts from a new tree.
        // GridClear leaves the keys in place, which is why they are dropped separately; otherwise
        // keys of the previous tree would remain beside the new ones.
        GridClear();
        DropGridKeys();
        SetUpTree();
        c.mark(*this);
        // Whole copies of both arrays are kept, because a refusal must leave numbers, parents,
        // lines and names untouched. The marks themselves are not compared.
        const auto rows = gaGridRows;
        const auto lines = gaGridLines;
        const qint16 capacity = giGridCapacity, inUse = giGridRowsInUse;
        const qint32 keys = gcolGridKeys.Count();
        boxes->clear();

        EXPECT_EQ(GridCompact(), kGridFailed);
        ASSERT_EQ(boxes->boxes().size(), 1);
        // The first 34 characters are the fixed head of the message, up to and including the dash.
        // The reason that follows differs between the cases and is not compared.
        EXPECT_EQ(boxes->boxes()[0].text.left(34), "GRIDAPI:GridCompact Error (1000) -");
        EXPECT_EQ(giGridCapacity, capacity);
        EXPECT_EQ(giGridRowsInUse, inUse);
        EXPECT_EQ(gcolGridKeys.Count(), keys);
        ASSERT_EQ(gaGridRows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(gaGridRows[i].Row, rows[i].Row);
            EXPECT_EQ(gaGridRows[i].Parent, rows[i].Parent);
            EXPECT_EQ(gaGridRows[i].Phys, rows[i].Phys);
            EXPECT_EQ(gaGridRows[i].Name, rows[i].Name);
            EXPECT_EQ(gaGridLines[i].Row, lines[i].Row);
        }
    }
}

TEST_F(WorksheetTreeTest, CompactionKeysTheRowsThatStayAndTheirLateTwins) {
    // A second risk 1 under section 1 of location 1 has no key while the first one is there.
    const qint16 twin = add("R", sect1, 1, 1, 1, 0, 40);
    // The twin has the same parts and so the same key text as risk 1. It is stored as a row, but
    // the key leads to the row that came first, and a search cannot reach the twin as long as that
    // row is there.
    const QString twinKey = keyOf(twin);
    qint16 n = -1;
    ASSERT_EQ(GridFindRow(twinKey, n), 0);
    EXPECT_EQ(n, risk1) << "the first row keeps its key";
    const qint32 keysBefore = gcolGridKeys.Count();
    const QString coverName = gaGridRows[size_t(cov)].Name, twinName = gaGridRows[size_t(twin)].Name;
    markForRemoval(risk1);
    markForRemoval(risk3);

    // Eleven rows lose two, which leaves the policy row and eight others. Before, nine keys served
    // ten rows below the policy; now each of the eight has its own, so the count drops by one
    // although two rows went.
    ASSERT_EQ(GridCompact(), 0);
    expectConsistent();
    EXPECT_EQ(gcolGridKeys.Count(), keysBefore - 1) << "risk 3's key went, risk 1's went to its twin";
    // The loop starts at 1 because the policy row has no key. Searching each row's own key and
    // getting that same row back proves both that the keys were renumbered and that no two
    // remaining rows share one.
    for (qint16 i = 1; i < giGridRowsInUse; ++i) {
        SCOPED_TRACE(gaGridRows[size_t(i)].Name.toStdString());
        ASSERT_EQ(GridFindRow(keyOf(i), n), 0);
        EXPECT_EQ(n, i);
    }
    ASSERT_EQ(GridFindRow(twinKey, n), 0);
    EXPECT_EQ(gaGridRows[size_t(n)].Name, twinName);
    EXPECT_EQ(GridFindRow("L0001S01R00003", n), kGridNoSuchRow);
    ASSERT_EQ(GridFindRow("L0002S01R00001C00001", n), 0);
    EXPECT_EQ(gaGridRows[size_t(n)].Name, coverName);

    // The store goes on from the renumbered rows: new rows land under their parents.
    ASSERT_EQ(GridFindRow("L0001S01", n), 0);
    const qint16 risk5 = add("R", n, 1, 1, 5, 0, 50);
    const qint16 cov5 = add("C", risk5, 1, 1, 5, 1);
    expectConsistent();
    EXPECT_EQ(gaGridRows[size_t(cov5)].Phys, gaGridRows[size_t(risk5)].Phys + 1);
    // Location 2 is looked up again, since loc2 still holds its number from before the compaction.
    // With sort number 50 risk 5 goes behind the twin's 40, its coverage follows it, and location
    // 2 comes next.
    ASSERT_EQ(GridFindRow("L0002", n), 0);
    EXPECT_EQ(gaGridRows[size_t(n)].Phys, gaGridRows[size_t(cov5)].Phys + 1) << "location 2 follows location 1's rows";
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(WorksheetTest, ARowUnderAMissingParentReportsItAsItAlwaysHas) {
    add("L", 0, 1);
    GridRow risk = keyedRow("R", 1, 2, 1, 0);  // location 1 has no section 2
    qint16 n = -1;
    EXPECT_EQ(GridStoreNewRow(risk, 0, n), kGridFailed);
    const QStringList texts = boxes->texts();
    // The messages run from the innermost call outwards: the search for the parent reports 2003,
    // and the two callers then report the failure as 1000. The count is asserted because the lines
    // below index the list. After the failure the policy row, location 1 and its one key are what
    // remains.
    ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts[0].startsWith("GridFindLevel Error (2003) - ")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].startsWith("GridIndexInsert Error (1000) - ")) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].startsWith("GridStoreNewRow Error (1000) - ")) << texts[2].toStdString();
    EXPECT_EQ(giGridRowsInUse, 2);
    EXPECT_EQ(gcolGridKeys.Count(), 1);
    expectConsistent();
}

// A worksheet tree with sort numbers, added in different orders: the display always shows it in
// tree order, siblings by sort number and, at equal numbers, in the order they came.
TEST_F(WorksheetTest, RowsAddedInAnyOrderShowInTreeOrder) {
    struct Node {
        const char* level;
        int parent;  // index into nodes, -1 for the policy
        qint32 loc, sect, risk, cov;
        qint16 sort;
    };
    // The fixed seed makes the draws repeatable, so a failing tree can be produced again with the
    // same standard library. Sort numbers come from ranges as narrow as 0 to 2, which makes equal
    // numbers among siblings frequent; ties are where the order of arrival decides.
    std::mt19937 random(45);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<Node> nodes;
    for (qint32 loc = 1; loc <= 4; ++loc) {
        const int l = int(nodes.size());
        nodes.push_back({"L", -1, loc, 0, 0, 0, 0});
        for (qint32 sect = 1, sections = pick(1, 3); sect <= sections; ++sect) {
            const int s = int(nodes.size());
            nodes.push_back({"S", l, loc, sect, 0, 0, qint16(pick(0, 2))});
            for (qint32 risk = 1, risks = pick(1, 4); risk <= risks; ++risk) {
                const int r = int(nodes.size());
                nodes.push_back({"R", s, loc, sect, risk, 0, qint16(pick(0, 3))});
                for (qint32 cov = 1, covs = pick(0, 4); cov <= covs; ++cov)
                    nodes.push_back({"C", r, loc, sect, risk, cov, qint16(pick(0, 3))});
            }
        }
    }
    // Orders to add them in: tree order, level by level, and shuffled with parents first.
    std::vector<std::vector<int>> orders(3);
    for (int i = 0; i < int(nodes.size()); ++i) orders[0].push_back(i);
    for (const char* level : {"L", "S", "R", "C"})
        for (int i = 0; i < int(nodes.size()); ++i)
            if (QString(nodes[size_t(i)].level) == level) orders[1].push_back(i);
    std::vector<int> waiting = orders[0];
    std::vector<bool> placed(nodes.size(), false);
    // This builds a random order in which a parent still precedes its children. In each round the
    // nodes whose parent is already placed are collected and one is drawn. A child cannot go
    // first, because adding it needs the row number its parent received.
    while (!waiting.empty()) {
        std::vector<int> ready;
        for (int i : waiting)
            if (nodes[size_t(i)].parent < 0 || placed[size_t(nodes[size_t(i)].parent)]) ready.push_back(i);
        const int next = ready[size_t(pick(0, int(ready.size()) - 1))];
        orders[2].push_back(next);
        placed[size_t(next)] = true;
        waiting.erase(std::find(waiting.begin(), waiting.end(), next));
    }

    for (size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE("order " + std::to_string(o));
        DropGridKeys();
        GridClear();
        std::vector<qint16> rowOf(nodes.size(), -1);
        std::vector<int> arrival(nodes.size(), 0);
        for (int i : orders[o]) {
            const Node& node = nodes[size_t(i)];
            // The rows in use before the add serve as an arrival number. They rise by one with
            // each row, so no two nodes have the same one and ties between equal sort numbers are
            // settled without doubt.
            arrival[size_t(i)] = int(giGridRowsInUse);
            rowOf[size_t(i)] = add(node.level, node.parent < 0 ? 0 : rowOf[size_t(node.parent)], node.loc, node.sect,
                                   node.risk, node.cov, node.sort);
        }
        expectConsistent();
        // The tree walked in order: locations as they came, the others by sort number and arrival.
        std::vector<qint16> expected{0};
        // The expected lines are worked out from the nodes alone, without reading the store's
        // lines, so that the two can be compared. The walk is a std::function because it has to
        // call itself, and it writes a child before going down into that child's own children.
        const std::function<void(int)> walk = [&](int parent) {
            std::vector<int> children;
            for (int i = 0; i < int(nodes.size()); ++i)
                if (nodes[size_t(i)].parent == parent) children.push_back(i);
            std::stable_sort(children.begin(), children.end(), [&](int a, int b) {
                // Below the policy row, where parent is -1, both sort numbers are taken as 0, so
                // locations are ordered by arrival only. In the shuffled order location 3 may
                // therefore rightly stand before location 1.
                const qint16 sa = parent < 0 ? 0 : nodes[size_t(a)].sort, sb = parent < 0 ? 0 : nodes[size_t(b)].sort;
                return sa != sb ? sa < sb : arrival[size_t(a)] < arrival[size_t(b)];
            });
            for (int child : children) {
                expected.push_back(rowOf[size_t(child)]);
                walk(child);
            }
        };
        walk(-1);
        ASSERT_EQ(qsizetype(expected.size()), giGridRowsInUse);
        for (qint16 l = 0; l < giGridRowsInUse; ++l) EXPECT_EQ(gaGridLines[size_t(l)].Row, expected[size_t(l)]) << l;
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// A parent whose part is 0 (location 0, section 0, risk 0) shares it with the empty line the new
// row is about to take: its rows still land on the lines in use, under it.
TEST_F(WorksheetTest, RowsUnderAParentNumberedZeroLandUnderIt) {
    const struct {
        const char* name;
        qint32 loc, sect, risk;
    } cases[] = {{"location 0", 0, 1, 1}, {"section 0", 1, 0, 1}, {"risk 0", 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DropGridKeys();
        GridClear();
        const qint16 loc = add("L", 0, c.loc), sect = add("S", loc, c.loc, c.sect);
        const qint16 risk = add("R", sect, c.loc, c.sect, c.risk), cov = add("C", risk, c.loc, c.sect, c.risk, 1);
        const qint16 second = add("C", risk, c.loc, c.sect, c.risk, 2);
        expectConsistent();
        // The rows are added in tree order, so each line must equal its row number: 1 for the
        // location, then 2, 3, 4 and 5 for the second coverage. A row placed on a line beyond
        // those in use would break this equality.
        for (qint16 n : {loc, sect, risk, cov, second}) EXPECT_EQ(gaGridRows[size_t(n)].Phys, n);
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// The same rows added with deleted rows among them, once as they come and once with the store
// made to forget what it learnt from the adds before (a compaction that removes nothing): the
// lines come out the same, also where a deleted row of another location lies in the way.
TEST_F(WorksheetTest, RowsLandWhereAFullScanPutsThemAlsoAmongDeletedRows) {
    std::mt19937 random(4545);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    struct Step {
        const char* level;
        qint32 loc, sect, risk, cov;
        qint16 sort;
        int deleteEvery;  // after the add, mark every n-th row deleted (0: none)
    };
    std::vector<Step> steps;
    for (int i = 0; i < 400; ++i) {
        // The first three steps are a location, a section and a risk, to give later rows some
        // parents early. About one step in ten also toggles deletion marks. The draws in the
        // braces below are evaluated from left to right, so the sequence does not depend on how
        // the compiler orders them.
        const int depth = i < 3 ? i : pick(0, 3);
        const char* level = depth == 0 ? "L" : depth == 1 ? "S" : depth == 2 ? "R" : "C";
        steps.push_back({level, pick(1, 3), depth >= 1 ? pick(1, 2) : 0, depth >= 2 ? pick(1, 3) : 0,
                         depth >= 3 ? pick(1, 500) : 0, qint16(pick(0, 3)), pick(0, 9) == 0 ? pick(2, 5) : 0});
    }
    const auto build = [&](bool forget) {
        DropGridKeys();
        GridClear();
        boxes->clear();
        for (const Step& step : steps) {
            // With no row marked, the compaction removes nothing and returns 0, yet it makes the
            // store drop what it remembered from earlier adds. One build does this before each
            // step and the other not at all, and both replay the same list of steps.
            if (forget) {
                EXPECT_EQ(GridCompact(), 0);
            }
            GridRow row = keyedRow(step.level, step.loc, step.sect, step.risk, step.cov);
            const char parentLevel = step.level[0] == 'L' ? 'P' : step.level[0] == 'S' ? 'L' : step.level[0] == 'R' ? 'S' : 'R';
            qint16 parent = 0;
            if (parentLevel != 'P') {
                GridRow key = keyedRow(QString(QChar(parentLevel)), step.loc, step.sect, step.risk, 0);
                QString text;
                GridMakeKey(key, text);
                // The parent is searched as displayable, so a step is also skipped when its parent
                // is deleted at that moment and was not stored. Both builds must skip the same
                // steps, or their lines would differ.
                if (GridFindRowDisplayable(text, parent) != 0) continue;  // the parent is not there (yet)
            }
            row.Parent = parent;
            qint16 n = -1;
            // The result is left unchecked because a refused row is a legitimate outcome here. Its
            // messages are collected, and the two builds are compared on those as well as on the
            // lines.
            GridStoreNewRow(row, step.sort, n);
            if (step.deleteEvery > 0)
                for (qint16 i = 1; i < giGridRowsInUse; i += qint16(step.deleteEvery)) {
                    // The mark is toggled, not set, so a later pass can bring a row back. With a
                    // period of 3 the rows 1, 4, 7 and so on change. The line carries a copy of
                    // the mark, which has to follow the row's.
                    gaGridRows[size_t(i)].Deleted = !gaGridRows[size_t(i)].Deleted;
                    gaGridLines[size_t(gaGridRows[size_t(i)].Phys)].Deleted = gaGridRows[size_t(i)].Deleted;
                }
        }
        std::vector<std::pair<qint16, qint16>> lines;
        for (qint16 l = 0; l < giGridRowsInUse; ++l)
            lines.emplace_back(gaGridLines[size_t(l)].Row, gaGridRows[size_t(gaGridLines[size_t(l)].Row)].Phys);
        return std::make_pair(lines, boxes->texts());
    };
    const auto learnt = build(false);
    const auto scanned = build(true);
    // Many steps may be skipped for want of a parent. Without a lower bound on the rows, two
    // nearly empty worksheets would agree and prove nothing.
    EXPECT_GT(learnt.first.size(), 200u);
    EXPECT_EQ(learnt.first, scanned.first);
    EXPECT_EQ(learnt.second, scanned.second);
}

// Totals too large for the money type fail the run and leave every premium as it was.
TEST_F(WorksheetTest, TotalsThatOverflowChangeNoRow) {
    const qint16 loc = add("L", 0, 1);
    const qint16 sect = add("S", loc, 1, 1);
    const qint16 risk = add("R", sect, 1, 1, 1);
    const qint16 first = add("C", risk, 1, 1, 1, 1);
    const qint16 second = add("C", risk, 1, 1, 1, 2);
    // The two coverages add up to one more than the largest amount, so the sum already overflows
    // at the risk. The rows above are set to 7 beforehand, a value no correct total would give
    // here, so any write to them would show.
    gaGridRows[size_t(first)].Premium = Currency::max();
    gaGridRows[size_t(second)].Premium = Money("1");
    for (qint16 n : {qint16(0), loc, sect, risk}) gaGridRows[size_t(n)].Premium = Money("7");

    EXPECT_EQ(GridUpdateTotals(), kGridFailed);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("GRIDAPI:GridUpdateTotals Error (1000)")) << boxes->texts().join(" | ").toStdString();
    for (qint16 n : {qint16(0), loc, sect, risk}) EXPECT_EQ(gaGridRows[size_t(n)].Premium, Money("7")) << n;
    EXPECT_EQ(gaGridRows[size_t(first)].Premium, Currency::max());
}

TEST_F(WorksheetTest, RowsPastTheSixteenBitBoundOrTheKeyWidthsAreRefused) {
    // Each number lies just outside what its key width can hold: 10000 needs five digits where the
    // location has four, and 100 needs three where the section has two. Such a row must be refused
    // before it takes a slot, because a wider number would shift the parts of the key.
    const struct {
        const char* what;
        qint32 loc, sect, risk, cov;
        const char* level;
        const char* says;
    } wide[] = {
        {"location 10000", 10000, 0, 0, 0, "L", "Location number 10000"},
        {"section 100", 1, 100, 0, 0, "S", "Section code 100"},
        {"risk 100000", 1, 1, 100000, 0, "R", "Risk code 100000"},
        {"negative coverage", 1, 1, 1, -1, "C", "Coverage code -1"},
    };
    for (const auto& c : wide) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        GridRow row = keyedRow(c.level, c.loc, c.sect, c.risk, c.cov);
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), kGridFailed);
        EXPECT_EQ(giGridRowsInUse, 1);
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_TRUE(boxes->boxes()[0].text.contains(c.says)) << boxes->boxes()[0].text.toStdString();
    }

    // Fill the store to its last row (the switch read once, not from a file for every call).
    gstrIniFilename.clear();
    boxes->clear();
    // With the policy row already at 0, the loop stops with kGridMaxSlots - 1 rows in use and one
    // slot empty. The capacity grows by tens but must end at kGridMaxSlots itself, since row
    // numbers are qint16 and may not run past that type.
    for (qint32 i = 1; i < kGridMaxSlots - 1; ++i) {
        GridRow row;
        row.Level = "L";
        // The location number wraps round within its key width: i equal to kGridMaxLocNo gives 1
        // again. Later rows therefore repeat earlier keys, which the store accepts; only the
        // number of rows matters here.
        row.LocNo = 1 + i % kGridMaxLocNo;
        qint16 n = -1;
        ASSERT_EQ(GridStoreNewRow(row, 0, n), 0) << i;
        ASSERT_EQ(n, i);
    }
    EXPECT_EQ(giGridRowsInUse, kGridMaxSlots - 1);
    EXPECT_EQ(giGridCapacity, kGridMaxSlots);
    EXPECT_TRUE(boxes->boxes().isEmpty());

    GridRow row;
    row.Level = "L";
    row.LocNo = 1;
    qint16 n = -1;
    EXPECT_EQ(GridStoreNewRow(row, 0, n), kGridFailed);
    EXPECT_EQ(giGridRowsInUse, kGridMaxSlots - 1);
    EXPECT_EQ(giGridCapacity, kGridMaxSlots);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.contains("at most 32766 rows")) << boxes->boxes()[0].text.toStdString();
    EXPECT_EQ(gaGridLines[size_t(kGridMaxSlots - 2)].Row, kGridMaxSlots - 2) << "the last line is intact";
}

// A full store refuses a row with a key of its own and keeps every key and line it had; once a
// row has gone the next one fits.
TEST_F(WorksheetTest, AFullStoreRefusesARowAndStaysWhole) {
    gstrIniFilename.clear();
    const qint16 loc = add("L", 0, 1);
    const qint16 sect = add("S", loc, 1, 1);
    qint16 last = sect;
    // The first three rows are the policy, the location and the section, so starting at 3 makes
    // each risk code equal its row number. That is why risk 3 must be found at row 3 further down.
    for (qint32 i = 3; i < kGridMaxSlots - 1; ++i) {
        GridRow row = keyedRow("R", 1, 1, i, 0);
        row.Parent = sect;
        ASSERT_EQ(GridStoreNewRow(row, 1, last), 0) << i;
    }
    ASSERT_EQ(giGridRowsInUse, kGridMaxSlots - 1);
    const qint32 keys = gcolGridKeys.Count();
    std::vector<qint16> lines;
    for (qint16 l = 0; l < giGridRowsInUse; ++l) lines.push_back(gaGridLines[size_t(l)].Row);

    // Sort number 0 would put this risk before all the others, which have 1, so accepting it would
    // move nearly every line. That makes it the row most likely to leave traces if the store
    // noticed too late that it was full.
    GridRow risk = keyedRow("R", 1, 1, 99999, 0);
    risk.Parent = sect;
    qint16 n = -1;
    EXPECT_EQ(GridStoreNewRow(risk, 0, n), kGridFailed);
    EXPECT_EQ(giGridRowsInUse, kGridMaxSlots - 1);
    EXPECT_EQ(gcolGridKeys.Count(), keys);
    EXPECT_EQ(GridFindRow("L0001S01R99999", n), kGridNoSuchRow);
    for (qint16 l = 0; l < giGridRowsInUse; ++l) ASSERT_EQ(gaGridLines[size_t(l)].Row, lines[size_t(l)]) << l;
    ASSERT_EQ(GridFindRow("L0001S01R00003", n), 0);
    EXPECT_EQ(n, 3);

    // Removing one row frees exactly the slot that is needed. The same record is then stored,
    // although it was refused before, and takes the line right after its section.
    markForRemoval(last);
    boxes->clear();
    ASSERT_EQ(GridCompact(), 0);
    EXPECT_EQ(GridStoreNewRow(risk, 0, n), 0);
    ASSERT_EQ(GridFindRow("L0001S01R99999", n), 0);
    EXPECT_EQ(gaGridRows[size_t(n)].Phys, gaGridRows[size_t(sect)].Phys + 1) << "sorted first among the risks";
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(WorksheetTreeTest, MarksTellTheSaveAndTheRatingScreen) {
    const struct {
        const char* mode;
        int disabled;
    } modes[] = {{"NS", 1}, {"ES", 1}, {"QS", 0}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        gstrAppMode = m.mode;
        nextDisabled = 0;
        // The row is unmarked first, so that the marking that follows has something to change.
        // Marking sets RiskChanged and Changed together and disables the button once in modes NS
        // and ES, but not in QS; unmarking clears both flags.
        ASSERT_EQ(GridMarkRiskUnChanged(risk1), 0);
        ASSERT_EQ(GridMarkRiskChanged(risk1), 0);
        EXPECT_TRUE(gaGridRows[size_t(risk1)].RiskChanged);
        EXPECT_TRUE(gaGridRows[size_t(risk1)].Changed);
        EXPECT_EQ(nextDisabled, m.disabled);
        ASSERT_EQ(GridMarkRiskUnChanged(risk1), 0);
        EXPECT_FALSE(gaGridRows[size_t(risk1)].RiskChanged);
        EXPECT_FALSE(gaGridRows[size_t(risk1)].Changed);
        EXPECT_EQ(nextDisabled, m.disabled) << "clearing touches no button";
    }

    // A clean update leaves the row unmarked, yet the button was disabled on the way.
    gstrAppMode = "NS";
    nextDisabled = 0;
    GridRow record = gaGridRows[size_t(risk2)];
    record.Changed = false;
    ASSERT_EQ(GridUpdateRowClean(risk2, record), 0);
    EXPECT_FALSE(gaGridRows[size_t(risk2)].Changed);
    EXPECT_EQ(nextDisabled, 1);

    int totals = 0;
    GridHooks().updateTotals = [&] {
        ++totals;
        return qint16(0);
    };
    // The last argument asks for the totals to be run again after the update. Their failure
    // becomes the result of GridUpdateRow, so a caller passing true can get an error that has
    // nothing to do with the row itself.
    ASSERT_EQ(GridUpdateRow(risk2, record, true), 0);
    EXPECT_EQ(totals, 1);
    GridHooks().updateTotals = [] { return qint16(1000); };
    EXPECT_EQ(GridUpdateRow(risk2, record, true), kGridFailed) << "a failed total is the update's failure";

    // Everything undeleted is rewritten at the next save.
    gaGridRows[size_t(risk3)].Deleted = true;
    nextDisabled = 0;
    GridMarkAllRowsDirty();
    for (qint16 i = 0; i < giGridRowsInUse; ++i) EXPECT_EQ(gaGridRows[size_t(i)].Changed, i != risk3) << i;
    EXPECT_EQ(nextDisabled, 0);
}

TEST_F(WorksheetTest, ClearAndEmptyRowStartOver) {
    GridRow row;
    row.Level = "C";
    row.Name = "x";
    row.Premium = Money("5");
    row.Deleted = row.CoverageExists = row.DestroyPending = row.UserPremiumEntered = true;
    row.FormMode = 2;
    // Emptying a row is not a full reset. Level, Phys, the premium, FormMode and the stored and
    // deleted marks go back to their start values, while DestroyPending and UserPremiumEntered
    // survive. Code that reuses an emptied record has to clear those two itself.
    GridEmptyRow(row);
    EXPECT_EQ(row.Level, "E");
    EXPECT_EQ(row.Phys, -1);
    EXPECT_EQ(row.Premium, Money("0"));
    EXPECT_EQ(row.FormMode, 1);
    EXPECT_FALSE(row.Deleted);
    EXPECT_FALSE(row.CoverageExists);
    EXPECT_TRUE(row.DestroyPending) << "left for the compaction";
    EXPECT_TRUE(row.UserPremiumEntered);

    int prepared = 0, setups = 0, drawn = 0;
    GridHooks().preparePolicyLine = [&] { ++prepared; };
    GridHooks().setup = [&] { ++setups; };
    // A redraw of row 0 counts 1 and that of another row 100, so the sum of 3 below allows one
    // policy line prepared, one set-up and one redraw of the policy row, and a stray redraw would
    // show at once.
    GridHooks().refreshRow = [&](qint16 r) {
        drawn += r == 0 ? 1 : 100;
        return qint16(0);
    };
    add("L", 0, 1);
    GridClear();
    EXPECT_EQ(giGridRowsInUse, 1);
    EXPECT_EQ(gaGridRows[1].Level, "E");
    EXPECT_EQ(gcolGridKeys.Count(), 1) << "the loaders drop the keys, not the clear";
    EXPECT_EQ(prepared + setups + drawn, 3);
}

// An entity screen whose load picks its entity only once the window events have run, as a
// screen that fills its lists after showing would.
class FakeEntityScreen : public QWidget, public FirstEntityScreen {
public:
    // These are static because the screen is created by a registered function and deletes itself,
    // so the test has no instance to ask afterwards. shownWhenAsked starts as true so that the
    // final check fails if GetFirstEntity was not called.
    static inline bool available = false;
    static inline bool shownWhenAsked = true;
    FakeEntityScreen() {
        // A zero timer fires when the event loop next runs, not in the constructor. If the entity
        // were asked for before that, chosen would still be 0 and location 0 would be stored where
        // the test looks for 7.
        QTimer::singleShot(0, this, [this] { chosen = 7; });
    }
    void GetFirstEntity() override {
        shownWhenAsked = isVisible();
        GridRow row;
        GridEmptyRow(row);
        row.Level = "L";
        row.LocNo = chosen;
        row.Parent = 0;
        qint16 n = -1;
        GridStoreNewRow(row, 0, n);
        // Deletion is left to the event loop, because the caller is still inside a call on this
        // object and may use it until that call has returned.
        deleteLater();
    }
    qint32 chosen = 0;
};

TEST_F(WorksheetTest, FirstEntityIsStoredByTheHiddenEntityScreenOnceItsLoadHasRun) {
    forms::registerScreen(QStringLiteral("frmEntity"), []() -> QWidget* {
        return FakeEntityScreen::available ? new FakeEntityScreen : nullptr;
    });
    const qint16 before = giGridRowsInUse;
    FakeEntityScreen::available = false;
    GridLoadFirstEntity();
    EXPECT_EQ(giGridRowsInUse, before) << "no entity screen, nothing stored";

    FakeEntityScreen::available = true;
    GridLoadFirstEntity();
    FakeEntityScreen::available = false;
    ASSERT_EQ(giGridRowsInUse, before + 1);
    qint16 n = -1;
    EXPECT_EQ(GridFindLocation(7, n), 0);
    EXPECT_EQ(n, before);
    EXPECT_FALSE(FakeEntityScreen::shownWhenAsked);
}

// Thousands of ten-thousandths and thirds of 100: each total is the exact sum of the rows below
// it, with nothing gained or lost on the way up.
TEST_F(WorksheetTest, TotalsOfManyRowsAreExactSums) {
    const qint16 loc = add("L", 0, 1);
    const qint16 sect = add("S", loc, 1, 1);
    const qint16 tiny = add("R", sect, 1, 1, 1);
    // The add runs before its result is used as the index, so the element is taken only after a
    // possible growth of the array. A reference to a row obtained before an add could be left
    // pointing at freed storage.
    for (qint32 c = 1; c <= 5000; ++c) gaGridRows[size_t(add("C", tiny, 1, 1, 1, c))].Premium = Money("0.0001");
    const qint16 thirds = add("R", sect, 1, 1, 2);
    for (qint32 c = 1; c <= 3; ++c) gaGridRows[size_t(add("C", thirds, 1, 1, 2, c))].Premium = Money("33.3333");
    ASSERT_EQ(GridUpdateTotals(), kGridOk);

    // 5000 times 0.0001 is 0.5, three times 33.3333 is 99.9999, and the policy row has to show
    // 100.4999. Binary floating point cannot hold 0.0001 exactly, so summing that way could drift
    // over thousands of rows.
    EXPECT_EQ(gaGridRows[size_t(tiny)].Premium, Money("0.5"));
    EXPECT_EQ(gaGridRows[size_t(thirds)].Premium, Money("99.9999"));
    EXPECT_EQ(gaGridRows[0].Premium, Money("100.4999"));
    for (qint16 n = 0; n < giGridRowsInUse; ++n) {
        const GridRow& parent = gaGridRows[size_t(n)];
        if (parent.Level == "C") continue;
        std::vector<Currency> below;
        // Only direct children are summed, since each child already contains what lies below it;
        // adding deeper rows would count premiums twice. The search starts at 1 so that the policy
        // row is not taken as a child.
        for (qint16 i = 1; i < giGridRowsInUse; ++i)
            if (i != n && gaGridRows[size_t(i)].Parent == n) below.push_back(gaGridRows[size_t(i)].Premium);
        EXPECT_EQ(parent.Premium, SumOf(below)) << parent.Name.toStdString();
    }
}

}  // namespace
}  // namespace koru::test
