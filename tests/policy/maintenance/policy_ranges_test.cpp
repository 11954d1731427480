// The policy number range screen on the demo office: what Add puts into the grid, what OK's
// conflict check and Delete refuse, and what the save writes (only what changed, in one
// transaction, never the server's current numbers).
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "policy/maintenance/frmPolicyNoGenerate.h"
#include "policy/maintenance/PolicyNoGenerate_cr.h"
#include "tests/support/fixtures.h"

#include <QPointer>

#include <QtTest/QTest>
#include <utility>

namespace koru::test {
namespace KORU_FILE_NS {

// A range as a user enters it: branch, product, company, sequence, start and end policy, start and
// end certificate, automatic flag.
struct Range {
    // Kept as text because the entry boxes take text: an empty start, leading zeros and faulty
    // input can be passed on just as typed. Any autoFg other than "N" ticks the box.
    QString branch, product, company, seq, startPol, endPol, startCert, endCert, autoFg;
};

class PolicyRangesTest : public SessionTest {
protected:
    PolicyRangesTest() : SessionTest(true) {}
    // Starts without any stored range, so row counts and conflicts come only from what a test
    // adds. PRP01 is put into a product group because the product list has to offer it before add
    // can choose it.
    void SetUp() override {
        SessionTest::SetUp();
        auto rows = testMessages();
        for (qint32 n : {74, 661, 734, 735, 736, 737, 738, 739, 1455, 21359})
            rows.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrLoginID = gstrEnsureUserID;
        gstrSrcSysID = "CL";
        server->sql("DELETE FROM tpolrnge");
        server->sql("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'TESTALL', 'PRP01')");
    }
    void TearDown() override {
        delete screen.data();
        SessionTest::TearDown();
    }
    // The screen is never shown; its grid is filled once it is constructed. Ranges a test wants to
    // see loaded must therefore be stored before this call.
    frmPolicyNoGenerate& open() {
        delete screen.data();
        screen = new frmPolicyNoGenerate;
        return *screen;
    }
    // A stored range of PRP01 in branch 001 (current NULL for blank).
    void storeRange(int seq, int start, int end, const char* current) {
        // The current number is set into the statement as text so that "NULL" becomes a real SQL
        // NULL; the other values are bound.
        server->sql(
            QStringLiteral("INSERT INTO tpolrnge (ref_group_cd, branch_cd, product_cd, seq_no, start_policy_no, "
                           "end_policy_no, current_policy_no) VALUES ('CHN001', '001', 'PRP01', ?, ?, ?, %1)")
                .arg(QLatin1String(current)),
            {seq, start, end});
    }
    // Fills the entry fields as a user would and presses Add.
    void add(frmPolicyNoGenerate& s, const Range& r) {
        forms::setListIndex(s.cmbBranchName, FindListIndexByPaddedCode(s.cmbBranchName, r.branch, 50));
        // Qt emits activated only when a user chooses an entry, not when the index is set by code,
        // so it is raised by hand here and for the product below.
        s.cmbBranchName->activated(s.cmbBranchName->currentIndex());
        // The product list is filled after the branch is chosen and before a product is looked for
        // in it.
        s.PopulateProdCombo();
        // A fatal failure leaves only add, not the test that called it, so the steps after the
        // call still run.
        ASSERT_GT(forms::ListCount(s.cmbProductName), 0) << boxes->texts().join(" | ").toStdString();
        forms::setListIndex(s.cmbProductName, FindListIndexByPaddedCode(s.cmbProductName, r.product, 50));
        s.cmbProductName->activated(s.cmbProductName->currentIndex());
        s.txtSeqNo->setText(r.seq);
        s.txtStartPolicyNo->setText(r.startPol);
        s.txtEndPolicyNo->setText(r.endPol);
        s.txtStartCertNo->setText(r.startCert);
        s.txtEndCertNo->setText(r.endCert);
        s.chkGenerateAuto->setChecked(r.autoFg != u"N");
        s.cmdAddPolicyNoRnge->click();
    }
    // Moves to the row and raises the grid's click as well, as one mouse click of a user would do.
    void choose(frmPolicyNoGenerate& s, int row) {
        s.grdPolicyNoGen->setRow(row);
        s.grdPolicyNoGen->Click(1, row);
    }
    // Ordered by sequence so that whole results can be compared. A NULL current number reads as an
    // empty string, and the row version tells whether a save wrote the row.
    QVector<QStringList> stored() {
        QVector<QStringList> rows;
        ReadCommandRows(
            "select seq_no, start_policy_no, end_policy_no, current_policy_no, row_version from tpolrnge "
            "order by seq_no",
            &rows);
        return rows;
    }
    QPointer<frmPolicyNoGenerate> screen;
};

TEST_F(PolicyRangesTest, AddPutsTheRangeInThePlaceOfTheBlankRowWithItsCurrentNumbers) {
    frmPolicyNoGenerate& s = open();
    // An empty grid has its heading and one blank row. The first Add fills that blank row, so the
    // count stays at 2 and only the next Add makes it 3.
    EXPECT_EQ(s.grdPolicyNoGen->Rows(), 2);
    EXPECT_EQ(s.miLoadedRows, 2);
    // The current number is one below the start, so the next one drawn is the start itself: 1000
    // gives 999, certificate 10 gives 9. An empty start counts as 0 and stays 0 instead of going
    // to -1. Without automatic numbering both current numbers stay blank.
    const struct {
        Range entry;
        QString current, currentCert;
    } cases[] = {
        {{"001", "PRP01", "", "1", "0001000", "1999", "10", "20", "Y"}, "999", "9"},
        {{"001", "PRP01", "", "2", "", "0", "", "", "Y"}, "0", "0"},
        {{"001", "PRP01", "", "3", "5000", "5999", "0", "0", "N"}, "", ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.seq.toStdString());
        add(s, c.entry);
        ++row;
        ASSERT_EQ(s.grdPolicyNoGen->Rows(), row + 1);
        EXPECT_EQ(s.grdPolicyNoGen->TextMatrix(row, 10), c.current);
        EXPECT_EQ(s.grdPolicyNoGen->TextMatrix(row, 11), c.currentCert);
        EXPECT_EQ(s.grdPolicyNoGen->TextMatrix(row, 13), "001");
        EXPECT_EQ(s.grdPolicyNoGen->TextMatrix(row, 14), "PRP01");
    }
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The sign-on's default branch is not the range's.
    EXPECT_EQ(gstrBranchCd, " ");
}

TEST_F(PolicyRangesTest, AddAndOkRefuseWhatWouldMakeABadListAndWriteNothing) {
    // The bounds belong to the range, so 1999 ending one and starting the next is a conflict, and
    // certificate 50 in both is one although the policy numbers are apart. Twins share branch,
    // product and sequence. Both have sequence 1, yet their message reads 1, 2: the figures are
    // grid rows.
    const struct {
        const char* name;
        QVector<Range> ranges;
        QString box;
    } cases[] = {
        {"no sequence", {{"001", "PRP01", "", "", "1", "2", "0", "0", "Y"}}, "<661>"},
        {"start above end", {{"001", "PRP01", "", "1", "3", "2", "0", "0", "Y"}}, "<734>"},
        {"certificates", {{"001", "PRP01", "", "1", "1", "2", "5", "4", "Y"}}, "<735>"},
        {"shared bound",
         {{"001", "PRP01", "", "1", "1000", "1999", "0", "0", "Y"},
          {"001", "PRP01", "", "2", "1999", "2999", "0", "0", "Y"}},
         "<738>  1,  2"},
        {"certificates overlap",
         {{"001", "PRP01", "", "1", "1000", "1999", "1", "50", "Y"},
          {"001", "PRP01", "", "2", "2000", "2999", "50", "60", "Y"}},
         "<738>  1,  2"},
        {"twins",
         {{"001", "PRP01", "", "1", "1000", "1999", "0", "0", "Y"},
          {"001", "PRP01", "", "1", "2000", "2999", "0", "0", "Y"}},
         "<739>  1,  2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmPolicyNoGenerate& s = open();
        boxes->clear();
        for (const Range& r : c.ranges) add(s, r);
        // The first three cases are refused by Add itself, the others only by OK. OK is left out
        // once a box was shown, so that exactly one message is expected either way.
        if (boxes->texts().isEmpty()) s.cmdOK->click();
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_TRUE(screen);  // still open
        EXPECT_TRUE(stored().isEmpty());
    }
}

TEST_F(PolicyRangesTest, RangesThatMayStandTogetherAreSaved) {
    const struct {
        const char* name;
        QVector<Range> ranges;
        int rows;
    } cases[] = {
        {"apart",
         {{"001", "PRP01", "", "1", "1000", "1999", "0", "0", "Y"},
          {"001", "PRP01", "", "2", "2000", "2999", "0", "0", "Y"}},
         2},
        {"other branch",
         {{"001", "PRP01", "", "1", "1000", "1999", "0", "0", "Y"},
          {"002", "PRP01", "", "1", "1000", "1999", "0", "0", "Y"}},
         2},
        {"zero certificates",
         {{"001", "PRP01", "", "1", "1", "9", "0", "0", "Y"}, {"001", "PRP01", "", "2", "10", "19", "0", "0", "Y"}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before was saved, and its rows would otherwise be loaded and clash with the new
        // ones.
        server->sql("DELETE FROM tpolrnge");
        frmPolicyNoGenerate& s = open();
        boxes->clear();
        for (const Range& r : c.ranges) add(s, r);
        s.cmdOK->click();
        // A screen that closes is deleted later through the event queue. Running the deferred
        // deletions now is what lets the pointer turn null for the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_FALSE(screen);
        QVector<QStringList> rows;
        ReadCommandRows("select branch_cd from tpolrnge", &rows);
        EXPECT_EQ(rows.size(), c.rows);
    }
}

TEST_F(PolicyRangesTest, DeleteMarksOnlyARangeNoNumberWasGivenFromAndTheSaveSendsWhatChanged) {
    // A range counts as used once its current number has reached its start: 1499 is above 1000,
    // while 1999 is one below 2000 and NULL was never set. Delete refuses the first and marks the
    // other two.
    storeRange(1, 1000, 1999, "1499");  // numbers given
    storeRange(2, 2000, 2999, "1999");  // none given yet
    storeRange(3, 3000, 3999, "NULL");
    frmPolicyNoGenerate& s = open();
    // The heading plus the three stored ranges.
    ASSERT_EQ(s.miLoadedRows, 4);
    add(s, {"001", "PRP01", "", "4", "4000", "4999", "0", "0", "Y"});
    ASSERT_EQ(s.grdPolicyNoGen->Rows(), 5);
    // Column 15 holds the delete mark. A second press on row 3 removes it, so range 3 ends as it
    // was loaded.
    const struct {
        int row;
        QString box, mark;
    } cases[] = {{1, "<736>", ""}, {2, "", "Y"}, {3, "", "Y"}, {3, "", ""}};  // the last takes the mark off
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        boxes->clear();
        choose(s, c.row);
        s.cmdDelPolicyNoRnge->click();
        EXPECT_EQ(boxes->texts(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(s.grdPolicyNoGen->TextMatrix(c.row, 15), c.mark);
    }
    // The range added and marked again is never sent.
    choose(s, 4);
    s.cmdDelPolicyNoRnge->click();
    // Range 1 is extended over the marked range 2; meanwhile a number is drawn from it.
    choose(s, 1);
    // 2500 reaches into 2000 to 2999, which the conflict check lets pass because range 2 is marked
    // for deletion.
    s.txtEndPolicyNo->setText("2500");
    s.cmdModify->click();
    // The screen still holds 1499 for this range. The row version is left alone, so the save goes
    // through, and the 1500 found afterwards shows that it did not write the old number back.
    server->sql("UPDATE tpolrnge SET current_policy_no = 1500 WHERE seq_no = 1");
    boxes->clear();
    s.cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(screen);
    // Range 3, loaded and left alone, keeps its version: it was not written again.
    EXPECT_EQ(stored(), (QVector<QStringList>{{"1", "1000", "2500", "1500", "2"}, {"3", "3000", "3999", "", "1"}}));
}

TEST_F(PolicyRangesTest, ASaveOverARangeAnotherUserChangedKeepsNothing) {
    storeRange(1, 1000, 1999, "NULL");
    storeRange(2, 5000, 5999, "NULL");
    frmPolicyNoGenerate& s = open();
    // Both ranges are changed so that the save has one update that fits and one that does not.
    for (const auto& [row, end] : {std::pair{1, "1800"}, std::pair{2, "5800"}}) {
        choose(s, row);
        s.txtEndPolicyNo->setText(QLatin1String(end));
        s.cmdModify->click();
    }
    server->sql("UPDATE tpolrnge SET row_version = 2 WHERE seq_no = 2");  // another user's save
    boxes->clear();
    s.cmdOK->click();
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(boxes->texts().last(), "<21359>");
    EXPECT_TRUE(screen);
    // Range 1 had no conflict of its own, yet it keeps its end of 1999 and version 1: the failure
    // on range 2 takes back the whole save.
    EXPECT_EQ(stored(), (QVector<QStringList>{{"1", "1000", "1999", "", "1"}, {"2", "5000", "5999", "", "2"}}));
}

TEST_F(PolicyRangesTest, ModifyChangesOnlyTheEndOfAChosenRangeThatStillHoldsItsNumbers) {
    storeRange(1, 1000, 1999, "1300");
    frmPolicyNoGenerate& s = open();
    // The new end may not fall below the last number given: 1200 is under 1300, and 900 is even
    // under the start. Row 0 is the heading, so no range is chosen there. After a refusal the cell
    // keeps 1999.
    const struct {
        int row;
        const char* end;
        QString box, cell;
    } cases[] = {
        {0, "2500", "<1455>", "1999"},
        {1, "1200", "<737>", "1999"},
        {1, "900", "<737>", "1999"},
        {1, "2500", "", "2500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        boxes->clear();
        if (c.row > 0) choose(s, c.row);
        else s.grdPolicyNoGen->setRow(0);
        s.txtEndPolicyNo->setText(QLatin1String(c.end));
        s.cmdModify->click();
        EXPECT_EQ(boxes->texts(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(s.grdPolicyNoGen->TextMatrix(1, 6), c.cell);
    }
    // Add while a range is shown empties the fields and asks for a product.
    choose(s, 1);
    boxes->clear();
    s.cmdAddPolicyNoRnge->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<74>"});
    EXPECT_TRUE(s.txtSeqNo->text().isEmpty());
    // isVisibleTo asks whether the box would appear if the screen were shown; isVisible would be
    // false in any case, as the screen is not shown.
    EXPECT_TRUE(s.cmbProductName->isVisibleTo(&s));
}

TEST_F(PolicyRangesTest, RangesUnderDifferentPrefixesMayOverlapButANewRangeTakesItsProductsPrefix) {
    server->sql(
        "INSERT INTO tpolrnge (ref_group_cd, branch_cd, product_cd, seq_no, range_prefix, start_policy_no, "
        "end_policy_no, current_policy_no) VALUES ('CHN001', '001', 'PRP01', 1, 'PA', 1, 999, 0), "
        "('CHN001', '001', 'LIA01', 1, 'LB', 1, 999, 0)");
    server->sql("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'TESTALL', 'LIA01')");
    frmPolicyNoGenerate& s = open();
    boxes->clear();
    // Entered without a prefix, the new range takes PA from its product, so its 500 to 1500 meets
    // PA's 1 to 999. The LB range covers the same numbers and is not reported.
    add(s, {"001", "PRP01", "", "2", "500", "1500", "0", "0", "Y"});
    s.cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<738>  2,  3"});  // PRP01's own range, under PA too
    // Row 3 is the range just added. Marked, it drops out of the check, and the PA and LB ranges
    // left behind may both run from 1 to 999.
    choose(s, 3);
    s.cmdDelPolicyNoRnge->click();
    boxes->clear();
    s.cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(screen);
}

// Needs no session or screen. Leading blanks are skipped and reading stops at the first character
// that is no digit; without digits the result is 0. 9999999999 is beyond 2147483647, so the value
// has to be held in 64 bits.
TEST(PolicyRangeNumbers, ANumberIsTheDigitsAtItsStart) {
    const struct {
        const char* text;
        qint64 value;
    } cases[] = {{"0001000", 1000}, {"", 0}, {"  12", 12}, {"12ab", 12}, {"ab", 0}, {"9999999999", 9999999999LL}};
    for (const auto& c : cases) EXPECT_EQ(PolicyNoGenerate_cr::NumberValue(QLatin1String(c.text)), c.value) << c.text;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
