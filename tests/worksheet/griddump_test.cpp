// The worksheet dump file.

#include "worksheet/griddump.h"

#include "tests/worksheet/worksheet_fixture.h"
#include "worksheet/grid_errors.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs a real dump and checks the text of the file it wrote. The fixture's viewed list supplies
// the path of each file that a dump offers for viewing.
class WorksheetDumpTest : public WorksheetTest {
protected:
    // Clearing viewed first ties the count of one to this dump. Since the text ends in a line
    // break, the split leaves an empty last piece, which is dropped. A function that returns a
    // value can't use ASSERT, so failures give an empty list and callers check the size before
    // indexing.
    QStringList dumpAndRead(const QString& title) {
        viewed.clear();
        GridDump(title);
        EXPECT_EQ(viewed.size(), 1);
        if (viewed.isEmpty()) return {};
        QFile file(viewed.last());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.endsWith("\r\n"));
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }
};

TEST_F(WorksheetDumpTest, FileNameIsTheTickCountInEightHexDigits) {
    EXPECT_EQ(GridDumpFileName(0x123456), "00123456.DMP");
    // A negative tick count is written as its 32-bit pattern, so the name keeps eight digits and
    // has no minus sign.
    EXPECT_EQ(GridDumpFileName(-1), "FFFFFFFF.DMP");
    EXPECT_EQ(GridDumpFileName(0x0012A4F0), "0012A4F0.DMP");
}

TEST_F(WorksheetDumpTest, ClearedStoreShowsItsCountsEmptySlotsAndIndex) {
    const QStringList lines = dumpAndRead("after clear");
    // In order: 16 heading lines (0 to 15), 10 row slots (16 to 25), a rule and the index heading,
    // 10 index entries (28 to 37) and two closing rules.
    ASSERT_EQ(lines.size(), 16 + 10 + 2 + 10 + 2);
    const QString dashes(65, '-');
    EXPECT_EQ(lines[0], dashes);
    EXPECT_TRUE(lines[1].endsWith("after clear"));
    EXPECT_EQ(lines[1].indexOf("after clear") % 14, 0) << "the title starts at a print zone";
    EXPECT_EQ(lines[3], "Array size  - 10");
    EXPECT_EQ(lines[4], "Rows in use - 1");
    EXPECT_EQ(lines[5], "Active row  - 1");
    EXPECT_EQ(lines[13], "K - Destory Row Pending");
    EXPECT_EQ(lines[15], "Row  Prnt Phys  L   S   R   C    Name               Key                    DCRMRUEK Values");
    EXPECT_EQ(lines[16].toStdString(), "0000 0000 0000 000 000 000 000 P [(Policy)        ] (Policy)               ...N    | ");
    // One of the ten slots is in use, by the policy, so the other nine print as empty.
    for (int i = 17; i < 26; ++i) EXPECT_TRUE(lines[i].endsWith("E [*EMPTY*]")) << lines[i].toStdString();
    EXPECT_EQ(lines[26], dashes);
    EXPECT_EQ(lines[27], "Indx Grid Disp RHDK");
    EXPECT_EQ(lines[28], "0000 0000 .0000 .....");
    EXPECT_EQ(lines[37], "0009 0000 .0000 .....");
    EXPECT_EQ(lines[38], dashes);
    EXPECT_EQ(lines[39], dashes);

    // Written where only its owner can read it, never opened twice under one name.
    const QFileInfo info(viewed.last());
    EXPECT_EQ(info.absolutePath(), QFileInfo(GridDumpFolder()).absoluteFilePath());
    EXPECT_FALSE(info.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
    // Copied before the second dump, because dumpAndRead clears viewed.
    const QString first = viewed.last();
    dumpAndRead("again");
    EXPECT_NE(viewed.last(), first);
    EXPECT_TRUE(QFile::exists(first));
}

TEST_F(WorksheetDumpTest, RowLinesCarryFlagsAndValues) {
    GridRow loc;
    loc.Level = "L";
    loc.Name = "Warehouse by the river";
    loc.LocNo = 3;
    qint16 l = -1;
    ASSERT_EQ(GridStoreNewRow(loc, 0, l), 0);
    // A reference into the store, so each change made through it shows up in the next dump.
    GridRow& row = gaGridRows[size_t(l)];
    row.Deleted = row.Changed = true;
    row.FormMode = 2;
    row.RateModifyAllowed = "A";
    row.PerOccLimit = Money("1234567.5");
    row.Deductible = QVariant::fromValue(Money("250"));
    row.Premium = Money("-12.25");
    gaGridLines[size_t(row.Phys)].RolledUp = true;
    gaGridLines[size_t(row.Phys)].Deleted = true;

    // A number prints with at least three digits before the point: 30 becomes 030.00, and -1.005
    // rounds to -1.01 and prints as -001.01. Text is printed as it stands. An empty text or a zero
    // amount drops the whole D= part.
    const struct {
        QVariant deductible;
        const char* values;
    } deductibles[] = {
        {QVariant::fromValue(Money("250")), "|PL=1,234,567.50 D=250.00 P=-12.25  "},
        {QVariant::fromValue(Money("-1.005")), "|PL=1,234,567.50 D=-001.01 P=-12.25  "},  // halves away from zero
        {QString("5% of loss"), "|PL=1,234,567.50 D=5% of loss P=-12.25  "},
        {QString(), "|PL=1,234,567.50 P=-12.25  "},
        {QVariant::fromValue(Currency()), "|PL=1,234,567.50 P=-12.25  "},
        {QVariant(qint32(30)), "|PL=1,234,567.50 D=030.00 P=-12.25  "},  // a number of days
    };
    for (const auto& d : deductibles) {
        SCOPED_TRACE(d.values);
        row.Deductible = d.deductible;
        const QStringList lines = dumpAndRead("");
        ASSERT_GT(lines.size(), 28);
        // The name is cut to 16 characters, so "Warehouse by the river" ends after "the"; shorter
        // names are padded to the same width.
        EXPECT_EQ(lines[17].toStdString(), (QString("0001 0000 0001 003 000 000 000 L [Warehouse by the] L0003                  DC.MA   ") +
                                 d.values).toStdString());
        EXPECT_EQ(lines[28 + 1], "0001 0001 .0000 .+.D.");
    }
}

TEST_F(WorksheetDumpTest, BadRowReadWritesADumpAfterItsMessage) {
    qint16 n = -7;
    GridRow record;
    EXPECT_EQ(GridGetRow(n, record), kGridFailed);
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->boxes()[0].text, "<1414>");
    EXPECT_EQ(boxes->boxes()[0].title, "<1422>");
    EXPECT_EQ(boxes->boxes()[0].icon(), int(forms::vbCritical));
    // The file is opened directly here, since dumpAndRead would clear viewed and write a dump of
    // its own. The failed read has to leave exactly one file, whose text names the function and
    // the row number it was given.
    ASSERT_EQ(viewed.size(), 1);
    QFile file(viewed[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("GridGetRow: Row = -7"));
}

}  // namespace
}  // namespace koru::test
