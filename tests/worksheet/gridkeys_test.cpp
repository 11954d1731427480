// The worksheet's keys: texts that find rows, the collection under many adds and removals, and
// the keys a compaction makes again.

#include "worksheet/gridkeys.h"

#include "common/text/keycollection.h"
#include "tests/worksheet/worksheet_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridstore.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

void markForRemoval(qint16 n) {
    gaGridRows[size_t(n)].DestroyPending = true;
    gaGridLines[size_t(gaGridRows[size_t(n)].Phys)].DestroyPending = true;
}

QString nameFound(const QString& key) {
    qint16 n = -1;
    return GridFindRow(key, n) == kGridOk ? gaGridRows[size_t(n)].Name : QStringLiteral("(none)");
}

// Every text finds the row the keys' texts name, compared as texts are: letters in either case
// (folded, so that a long s is an s), and only when the row has the parts the text reads.
TEST_F(WorksheetTest, KeyTextsFindWhatTheTextsOfTheKeysFind) {
    const qint16 loc1 = add("L", 0, 1);
    add("S", loc1, 1, 0);
    const qint16 sect1 = add("S", loc1, 1, 1);
    const qint16 risk1 = add("R", sect1, 1, 1, 1);
    add("C", risk1, 1, 1, 1, 2);
    add("R", sect1, 1, 1, 1);  // a twin: the first risk 1 keeps the key
    add("L", 0, 2);
    // Parts no row is stored with are keyed as the compaction finds them: too wide, negative.
    const qint16 wide = add("L", 0, 3), negative = add("L", 0, 4);
    gaGridRows[size_t(wide)].LocNo = 12345;
    gaGridRows[size_t(negative)].LocNo = -7;
    ASSERT_EQ(GridCompact(), kGridOk);

    // The keys' texts as a text collection of row indexes, the first row keeping its key.
    KeyCollection texts;
    for (qint16 i = 1; i < giGridRowsInUse; ++i) {
        QString key;
        ASSERT_EQ(GridFindKey(i, key), kGridOk);
        texts.tryAdd(i, key);
    }
    ASSERT_EQ(gcolGridKeys.Count(), texts.Count());
    EXPECT_EQ(texts.positionOf(u"L12345") > 0 && texts.positionOf(u"L-0007") > 0, true);

    const struct {
        const char16_t* text;
        const char* finds;
    } cases[] = {
        {u"L0001", "L1/0/0/0"},
        {u"L0001S00", "S1/0/0/0"},
        {u"L0001s00", "S1/0/0/0"},        // the text names the key and reads section 0
        {u"L0001\u017F00", "S1/0/0/0"},   // a long s folds to an s
        {u"L0001S01", "S1/1/0/0"},
        {u"L0001s01", "(none)"},          // the key's text, but it reads section 0
        {u"L0001S01R00001", "R1/1/1/0"},  // the first of the twins
        {u"L0001S01R00001C00002", "C1/1/1/2"},
        {u"L0002", "L2/0/0/0"},
        {u"L12345", "(none)"},            // read as location 1234
        {u"L-0007", "(none)"},            // read as location 0
        {u"L1", "(none)"},
        {u"L00001", "(none)"},
        {u"L-0000", "(none)"},
        {u"S01L0001", "(none)"},          // reads location 1 section 1, names no key
        {u"L0001S01C00002", "(none)"},
        {u" L0001", "(none)"},
        {u"L0001 ", "(none)"},
        {u"", "(none)"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(nameFound(text), c.finds);
        // Whatever is found is the row the text collection holds under the text.
        qint16 n = -1;
        if (GridFindRow(text, n) == kGridOk) {
            EXPECT_EQ(texts.Item(texts.positionOf(text)).toInt(), n);
        }
        // The typed key a text names is the key whose text the collection has under it.
        const std::optional<GridKey> key = GridKey::fromText(text);
        const qint32 position = texts.positionOf(text);
        if (key && position > 0) {
            EXPECT_EQ(texts.Key(position), key->text());
        }
        if (!key) {
            EXPECT_EQ(position, 0);
        }
    }

    // A parent is found by its key the same way: location 12345 reads as 1234, so it has no sections.
    QVector<qint16> lines;
    qint16 last = 0;
    EXPECT_EQ(GridFindLevel("S", 1, 0, 0, lines, last), kGridOk);
    EXPECT_EQ(lines.size(), 2);
    boxes->clear();
    EXPECT_EQ(GridFindLevel("S", 12345, 0, 0, lines, last), kGridFailed);
    EXPECT_EQ(boxes->boxes().size(), 1);
}

// The collection beside a map doing the same, in a small table where keys cluster and wrap.
TEST(GridKeyCollectionTest, AddsRemovalsAndCopiesKeepEveryOtherKey) {
    std::vector<GridKey> universe;
    for (char level : {'L', 'S', 'R', 'C'})
        for (qint32 part : {0, 1, 2, 7, 99, 12345, -7})
            universe.push_back(GridKey(level, part, part == 7 ? 1 : part, 3, part));
    struct Less {
        static auto order(const GridKey& k) { return std::tie(k.level, k.locNo, k.sectCd, k.riskCd, k.covCd); }
        bool operator()(const GridKey& a, const GridKey& b) const { return order(a) < order(b); }
    };
    std::map<GridKey, qint16, Less> expected, expectedCopy;
    GridKeyCollection keys, copy;
    std::mt19937 random(20261228);
    for (int step = 0; step < 4000; ++step) {
        const GridKey& key = universe[random() % universe.size()];
        const int op = int(random() % 10);
        if (step % 700 == 699) {
            keys.clear();
            expected.clear();
        } else if (op < 5) {
            const qint16 row = qint16(random() % 1000);
            EXPECT_EQ(keys.tryAdd(row, key), expected.emplace(key, row).second);
        } else if (op < 8) {
            keys.remove(key);
            expected.erase(key);
        } else if (op == 8) {
            copy = keys;
            expectedCopy = expected;
        } else {
            // A copy taken before keys went gives them back, and finds nothing the original dropped.
            keys = copy;
            expected = expectedCopy;
        }
        ASSERT_EQ(keys.Count(), qint32(expected.size())) << "step " << step;
        for (const GridKey& k : universe) {
            const auto it = expected.find(k);
            ASSERT_EQ(keys.rowOf(k), it == expected.end() ? -1 : it->second)
                << "step " << step << " " << k.text().toStdString();
        }
    }
}

// location 1 > section 1 > risk 1 > coverages 1 (deleted, stored), 2, 3 (deleted, never stored)
//                        > risk 2 > coverage 1
// location 2 > section 1 > risk 1 > coverage 1
TEST_F(WorksheetTest, CompactionKeysEveryRowAsItNowIsAndKeepsTheDeletedOnesInOrder) {
    const qint16 loc1 = add("L", 0, 1), sect1 = add("S", loc1, 1, 1);
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, 1), risk2 = add("R", sect1, 1, 1, 2, 0, 2);
    const qint16 stored = add("C", risk1, 1, 1, 1, 1, 1), kept = add("C", risk1, 1, 1, 1, 2, 2);
    const qint16 neverStored = add("C", risk1, 1, 1, 1, 3, 3);
    add("C", risk2, 1, 1, 2, 1);
    const qint16 loc2 = add("L", 0, 2), sect21 = add("S", loc2, 2, 1), risk21 = add("R", sect21, 2, 1, 1);
    const qint16 cov21 = add("C", risk21, 2, 1, 1, 1);
    for (qint16 n : {stored, neverStored}) gaGridRows[size_t(n)].Deleted = gaGridLines[size_t(gaGridRows[size_t(n)].Phys)].Deleted = true;
    gaGridRows[size_t(stored)].CoverageExists = true;
    // A row given other parts after it was keyed: its old key still names it, its new one nothing.
    gaGridRows[size_t(kept)].CovCd = 9;
    EXPECT_EQ(nameFound("L0001S01R00001C00009"), "(none)");
    for (qint16 n : {neverStored, cov21, risk21, sect21, loc2}) markForRemoval(n);

    QStringList shown;
    for (qint16 l = 0; l < giGridRowsInUse; ++l) {
        const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(l)].Row)];
        if (!row.DestroyPending) shown << row.Name;
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "compacted" : "compacted again, nothing marked");
        ASSERT_EQ(GridCompact(), kGridOk);
        expectConsistent();
        QStringList lines;
        for (qint16 l = 0; l < giGridRowsInUse; ++l) lines << gaGridRows[size_t(gaGridLines[size_t(l)].Row)].Name;
        EXPECT_EQ(lines, shown);
        EXPECT_EQ(gcolGridKeys.Count(), giGridRowsInUse - 1);
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            QString key;
            ASSERT_EQ(GridFindKey(i, key), kGridOk);
            qint16 n = -1;
            EXPECT_EQ(GridFindRow(key, n), kGridOk) << key.toStdString();
            EXPECT_EQ(n, i) << key.toStdString();
        }
        EXPECT_EQ(nameFound("L0001S01R00001C00009"), "C1/1/1/2");
        EXPECT_EQ(nameFound("L0001S01R00001C00002"), "(none)");
        for (const char* gone : {"L0001S01R00001C00003", "L0002", "L0002S01", "L0002S01R00001", "L0002S01R00001C00001"})
            EXPECT_EQ(nameFound(gone), "(none)") << gone;
        // The deleted coverage the work tables hold is still displayable, not undeleted.
        qint16 n = -1;
        EXPECT_EQ(GridFindRowDisplayable("L0001S01R00001C00001", n), kGridOk);
        EXPECT_EQ(GridFindRowUndel("L0001S01R00001C00001", n), kGridNoSuchRow);
    }
    // Rows added after it land under the parents its keys find.
    qint16 n = -1;
    ASSERT_EQ(GridFindRow("L0001S01R00002", n), kGridOk);
    const qint16 late = add("C", n, 1, 1, 2, 5);
    expectConsistent();
    EXPECT_EQ(gaGridRows[size_t(late)].Phys, giGridRowsInUse - 1);
    EXPECT_EQ(nameFound("L0001S01R00002C00005"), "C1/1/2/5");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
