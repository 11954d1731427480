/*
 * Fills a grid with text lines, saves it with SaveTextGrid and reads ttext back to see which lines
 * were written, under which id and number. Lines marked "-1" and lines without a date are left
 * out. A save is all or nothing: an invalid date stops it before anything is sent, and a line
 * refused by the server rolls it back. Two tests at the end need no session and check the blanking
 * of a producer record and the fixed-width text it is made of.
 */
#include "common/ui/textgrid.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/winapi/locale.h"
#include "tests/support/fixtures.h"
#include "tests/support/grid_fixture.h"
#include "tests/worksheet/money.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Sets up the date format and the office globals, and a grid of marker, date, user, text and type.
// Tests add rows with addRow, save, and compare with stored().
class SaveTextGridTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeGridMessages();
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, "M/d/yyyy");
        winapi::SetLocaleInfo(winapi::LOCALE_SDATE, "/");
        winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "0");
        ASSERT_TRUE(LoadShortDateFormat());
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
        gstrSrcSysID = "KO";
        // One row is the heading, so the first addRow lands in row 1, where the text lines begin.
        grid.setCols(5);
        grid.setRows(1);
    }
    // The type cell holds a description followed by its code; of "Comment  06" only "06" is
    // stored.
    void addRow(const QString& marker, const QString& date, const QString& user, const QString& remark,
                const QString& type = "Comment  06") {
        grid.AddItem(QStringList{marker, date, user, remark, type}.join('\t'));
    }
    // id, line, user, date, text, type code of every stored line.
    QStringList stored() {
        QStringList out;
        // ExecuteSQLCommand gives 1 on success. A failed query returns a text of its own, so it
        // cannot pass for an empty table.
        if (ExecuteSQLCommand("select text_type_cd, text_id, line_no, user_id, text_dt, text_desc, comment_type_cd "
                              "from ttext order by text_id, line_no") != 1)
            return {"query failed"};
        if (SqlResults(giDBConn) == 1)
            while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
                QStringList cols;
                // SqlData counts columns from 1, so 1 to 7 covers the seven selected ones.
                for (qint16 c = 1; c <= 7; ++c) cols << SqlData(giDBConn, c).trimmed();
                out << cols.join('|');
            }
        return out;
    }

    forms::Grid grid;
};

TEST_F(SaveTextGridTest, NewTextInsertsTheFirstLineAndAddsTheOthersUnderItsId) {
    addRow("", "3/1/2024", " ann ", "first line");
    addRow("-1", "3/2/2024", "ann", "left out");
    addRow("", "", "ann", "no date: left out");
    // The apostrophe would end a quoted SQL text early if it were not escaped. The marker "x" does
    // not keep a line out.
    addRow("x", "3/3/2024", "bob", "it's second");
    // A date is enough for a line to count, even with user and text empty.
    addRow("", "3/4/2024", "", "");

    const QString id = SaveTextGrid(&grid, 0, {}, "P");
    EXPECT_EQ(id, "1");
    EXPECT_EQ(stored(), (QStringList{"P|1|1|ann|Mar  1 2024 12:00:00:000AM|first line|06",
                                     "P|1|2|bob|Mar  3 2024 12:00:00:000AM|it's second|06",
                                     "P|1|3||Mar  4 2024 12:00:00:000AM||06"}));
    EXPECT_TRUE(boxes->texts().isEmpty());

    // A line the editor loaded (marker a single blank) is written back at its row number.
    grid.setTextMatrix(1, 0, " ");
    grid.setTextMatrix(1, 3, "first line, changed");
    // With the other rows marked, only row 1 is sent. Their stored lines stay, as the size of 3
    // below shows: the marker skips a line and does not delete it.
    for (int r = 2; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, "-1");
    EXPECT_EQ(SaveTextGrid(&grid, 1, {}, "P"), "1");
    EXPECT_EQ(stored().first(), "P|1|1|ann|Mar  1 2024 12:00:00:000AM|first line, changed|06");
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(SaveTextGridTest, NothingToSaveGivesTheIdBack) {
    addRow("-1", "3/1/2024", "ann", "marked");
    // With no line to write, the id passed in comes back and no new one is made.
    EXPECT_EQ(SaveTextGrid(&grid, 0, {}, "P"), "0");
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SaveTextGridTest, AnInvalidDateAnywhereSavesNothing) {
    addRow("", "3/1/2024", "ann", "valid");
    addRow("", "2/30/2024", "ann", "not a date");
    addRow("", "3/3/2024", "ann", "valid too");
    // Starts as Saved, so the check below passes only if the call really sets the outcome.
    TextGridOutcome outcome = TextGridOutcome::Saved;
    EXPECT_EQ(SaveTextGrid(&grid, 0, {}, "P", outcome), "0");
    // The valid row 1 comes before the bad date, so all dates must be checked before the first
    // line is sent.
    EXPECT_EQ(outcome, TextGridOutcome::NotSent);
    EXPECT_EQ(boxes->texts(), QStringList{"<46>"});
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SaveTextGridTest, ALineTheServerRefusesRollsBackTheWholeText) {
    addRow("", "3/1/2024", "ann", "first");
    addRow("", "3/2/2024", "ann", QString(300, 'x'));  // longer than a remark line may be
    addRow("", "3/3/2024", "ann", "third");
    TextGridOutcome outcome = TextGridOutcome::Saved;
    EXPECT_EQ(SaveTextGrid(&grid, 0, {}, "P", outcome), "0");
    EXPECT_EQ(outcome, TextGridOutcome::RolledBack);
    boxes->clear();
    EXPECT_TRUE(stored().isEmpty());

    // The session is usable afterwards: no transaction was left open.
    grid.setTextMatrix(2, 3, "second");
    // The id is 1 again, so the save that was rolled back used none up.
    EXPECT_EQ(SaveTextGrid(&grid, 0, {}, "P", outcome), "1");
    EXPECT_EQ(outcome, TextGridOutcome::Saved);
    EXPECT_EQ(stored().size(), 3);
    // With no transaction open the rollback itself fails, hence 0 where success would give 1.
    EXPECT_EQ(ExecuteSQLCommand("rollback transaction"), 0);  // none open
}

TEST_F(SaveTextGridTest, GridOfFourColumnsSendsABlankTypeCode) {
    // The type that addRow still passes has no column here, so the last field of the stored line
    // is empty.
    grid.setCols(4);
    addRow("", "3/1/2024", "ann", "line");
    EXPECT_EQ(SaveTextGrid(&grid, 0, {}, "C"), "1");
    EXPECT_EQ(stored().join("//").toStdString(), "C|1|1|ann|Mar  1 2024 12:00:00:000AM|line|");
}

TEST(ClearProducerRecord, EmptiesEveryField) {
    ProducerRecord r;
    r.LastName = "Smith";
    r.ProducerCd = "P001";
    r.HomeMobile = "139";
    r.WorkMobile = "138";
    r.IndOrgInd = "O";
    r.AgreementDate = "1/2/2024";
    r.CreditTerm = Money("30.5");
    r.RemarkId = 7;
    r.BondValidity = 3;
    ClearProducerRecord(r);
    // Emptied texts are not zero length: they keep their full width in blanks, 45 for the last
    // name. Numbers go to zero.
    EXPECT_EQ(r.LastName.str(), QString(45, ' '));
    EXPECT_EQ(r.AgreementDate.str(), QString(10, ' '));
    EXPECT_EQ(r.ProducerCd.str(), QString(10, ' '));
    EXPECT_EQ(r.HomeMobile.str(), QString(25, ' '));
    EXPECT_EQ(r.WorkMobile.str(), QString(25, ' '));
    EXPECT_EQ(r.IndOrgInd.str(), " ");
    EXPECT_EQ(r.CreditTerm, Currency());
    EXPECT_EQ(r.RemarkId, 0);
    EXPECT_EQ(r.BondValidity, 0);
}

// A new text is all blanks, a shorter value is filled up on the right, and a longer one is cut
// without an error: "abcdefg" keeps its first five letters.
TEST(FixedText, PadsAndCutsToItsWidth) {
    FixedText<5> t;
    EXPECT_EQ(t.str(), "     ");
    t = "ab";
    EXPECT_EQ(t.str(), "ab   ");
    t = "abcdefg";
    EXPECT_EQ(t.str(), "abcde");
}

}  // namespace
}  // namespace koru::test
