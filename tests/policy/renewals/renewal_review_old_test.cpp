// The older renewal review list on a live session with the demo renewals: how a row is shown,
// the list call each search sends, which buttons each moment enables, the decisions taken at
// once, the notice held back while printing is pending, and the user list on the whole own id.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/locale.h"
#include "policy/renewals/frmRenewalReviewList.h"
#include "policy/renewals/RenewalReviewOld_cr.h"
#include "policy/selection_globals.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace RenewalReviewOld_cr;

// Grid columns count from 1 and do not match the result's fields one to one. The result's last
// field, 17, is shown in column 8, so fields 8 to 16 sit one column further right: field 12 fills
// column 13 and field 15 fills column 16.
constexpr int kColWip = 13;
constexpr int kColRecordType = 16;

class OldRenewalReviewTest : public PolicySession {
protected:
    OldRenewalReviewTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        // A return or a failed ASSERT inside the base SetUp leaves only that function, so this one
        // must look for itself before it goes on with a session that did not come up.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
        auto texts = testMessages();
        // Each added text is just its own number in angle brackets, so a test can tell from a box
        // which message was raised: 1425 shows as <1425>. The texts reach the code under test
        // through the message file, which must be written before gobjMessage reads it back.
        for (qint32 n : {46, 1113, 1401, 1425}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
    }

    std::unique_ptr<frmRenewalReviewList> open() {
        auto s = std::make_unique<frmRenewalReviewList>();
        // Cleared after the form is built, so that boxes raised while it loads are not counted
        // with those of the test's own steps.
        boxes->clear();
        return s;
    }
    // Runs a real prefix search: P0000012 goes out as P0000012% and finds the demo policies
    // P000001291 to P000001294. Tests that need a row by its key look it up with rowOf afterwards.
    std::unique_ptr<frmRenewalReviewList> searchedDemo() {
        auto s = open();
        s->optPolicy->setChecked(true);
        s->txtValue->setText("P0000012");
        s->cmdSearch->click();
        return s;
    }
    static QStringList column(const frmRenewalReviewList& s, int col) {
        QStringList out;
        for (int r = 1; r <= s.SprRenew->MaxRows(); ++r) out << s.SprRenew->TextMatrix(r, col).trimmed();
        return out;
    }
    // Gives the grid row, counted from 1, or 0 when no row has that key: indexOf returns -1 for a
    // miss, and the added 1 turns that into 0.
    static int rowOf(const frmRenewalReviewList& s, const QString& wip) {
        return int(column(s, kColWip).indexOf(wip)) + 1;
    }
    // Moves the active cell and also emits the signal by hand, so that both the grid's current row
    // and the form's click handler see the same row. The column comes first in both calls.
    static void click(frmRenewalReviewList& s, int row) {
        s.SprRenew->SetActiveCell(1, row);
        Q_EMIT s.SprRenew->Click(1, row);
    }
    // Reads the first field of the first row. A query without rows gives an empty string, while a
    // failed read is reported but does not stop the test, since ASSERT cannot be used in a
    // function that returns a value.
    QString single(const QString& sql) {
        QVector<QStringList> rows;
        EXPECT_TRUE(ReadCommandRows(sql, &rows));
        return rows.isEmpty() ? QString() : rows[0].value(0).trimmed();
    }
    // A result row of the list call with the given record type and term count.
    static QStringList resultRow(const char* wip, const char* type, const char* term) {
        // The list must hold all 17 fields. Its indexes count from 0, so r[11] is field 12, which
        // the grid shows in column 13.
        QStringList r;
        for (int c = 1; c <= 17; ++c) r << QString();
        r[11] = QString::fromLatin1(wip);
        r[14] = QString::fromLatin1(type);
        r[15] = QString::fromLatin1(term);
        return r;
    }
};

// In the table, result is the field that is filled and col the cell that is read, both counted
// from 1. Claim codes go in at field 8 and come out in column 9. Date order 0 puts the month
// first, while 1 and 2 both put the day first, and a one-digit day gains a zero: "Feb  5 2031"
// becomes "05 Feb, 2031". Text that is no date passes through unchanged.
TEST_F(OldRenewalReviewTest, ARowShowsItsDateByTheDateOrderAndItsClaimText) {
    QStringList result;
    for (int c = 1; c <= 17; ++c) result << QString();
    const struct {
        const char* what;
        int result;
        QString value;
        int dateOrder;
        int col;
        QString shown;
    } cases[] = {
        {"month first", 3, "Jan 10 2027 12:00:00:000AM", 0, 3, "Jan 10, 2027"},
        {"day first", 3, "Jan 10 2027 12:00:00:000AM", 1, 3, "10 Jan, 2027"},
        {"year first is not month first", 3, "Feb  5 2031 12:00:00:000AM", 2, 3, "05 Feb, 2031"},
        {"a date that is none", 3, "to follow", 0, 3, "to follow"},
        {"no claim", 8, "G", 0, 9, "None"},
        {"prior claim", 8, "P", 0, 9, "Prior Claim"},
        {"new claim", 8, "N", 0, 9, "New Claim"},
        {"claim after quote", 8, "Q", 0, 9, "Claim after quote"},
        {"codes compare exactly", 8, "p", 0, 9, ""},
        {"other code", 8, "X", 0, 9, ""},
        {"print status from the last column", 17, "Pending", 0, 8, "Pending"},
        {"the server's no value", 7, "NULL ", 0, 7, ""},
        {"insured as read", 4, " Jade ", 0, 4, " Jade "},
        {"term count", 16, "2", 0, 17, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy of the blank row for each case, so that only the one field under test is
        // filled.
        QStringList r = result;
        r[c.result - 1] = c.value;
        EXPECT_EQ(OldRenewalRowCells(r, c.dateOrder).value(c.col - 1), c.shown);
    }
}

TEST_F(OldRenewalReviewTest, EachSearchSendsItsArgumentsAndABlankOrBadValueSendsNothing) {
    StandInProcedure list(QStringLiteral("cl_cr_get_policy_renew"), QVector<QStringList>{});
    gstrPolicyIssOffCd = "001";
    const struct {
        const char* what;
        // Pointers to members let one table name the radio buttons of a form that is built anew
        // for each case.
        QRadioButton* frmRenewalReviewList::*option;
        QRadioButton* frmRenewalReviewList::*sort;
        const char* value;
        QStringList args;  // empty: nothing sent
        const char* box;
    } cases[] = {
        {"all, whatever the value",
         &frmRenewalReviewList::optAll,
         &frmRenewalReviewList::OptPol,
         "",
         {"001", "N", "%", "%", "%", "2"},
         ""},
        {"policy prefix",
         &frmRenewalReviewList::optPolicy,
         &frmRenewalReviewList::optProdPol,
         " P0000012 ",
         {"001", "N", "P0000012%", "%", "%", "1"},
         ""},
        {"whole policy number",
         &frmRenewalReviewList::optPolicy,
         &frmRenewalReviewList::optEffective,
         "P000001292",
         {"001", "N", "P000001292", "%", "%", "3"},
         ""},
        {"producer",
         &frmRenewalReviewList::optProducer,
         &frmRenewalReviewList::optRenlStatus,
         "BRK002",
         {"001", "N", "%", "BRK002", "%", "4"},
         ""},
        {"effective date with a four-digit year",
         &frmRenewalReviewList::optExpiry,
         &frmRenewalReviewList::OptPol,
         "02/01/2031",
         {"001", "N", "%", "%", "2031-02-01", "2"},
         ""},
        {"blank value", &frmRenewalReviewList::optPolicy, &frmRenewalReviewList::OptPol, "  ", {}, "<1425>"},
        {"blank date", &frmRenewalReviewList::optExpiry, &frmRenewalReviewList::OptPol, "", {}, "<1425>"},
        {"month out of range",
         &frmRenewalReviewList::optExpiry,
         &frmRenewalReviewList::OptPol,
         "13/45/2031",
         {},
         "<46>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = open();
        list.calls.clear();
        ((*s).*c.option)->setChecked(true);
        ((*s).*c.sort)->setChecked(true);
        s->txtValue->setText(QString::fromLatin1(c.value));
        s->cmdSearch->click();
        if (c.args.isEmpty()) {
            EXPECT_TRUE(list.calls.isEmpty());
            EXPECT_EQ(boxes->texts(), QStringList{c.box});
            // The index on the next line needs a box to be there, so a wrong count ends the test
            // here.
            ASSERT_EQ(boxes->boxes().size(), 1);
            EXPECT_EQ(boxes->boxes()[0].title, "<1401>");
        } else {
            ASSERT_EQ(list.calls.size(), 1);
            EXPECT_EQ(list.calls[0], c.args);
            EXPECT_TRUE(boxes->boxes().isEmpty()) << "no rows, no message";
        }
    }
}

TEST_F(OldRenewalReviewTest, TheButtonsFollowTheMomentAndTheRow) {
    // notice, accept, accept now, release, lapse
    const auto state = [](const frmRenewalReviewList& s) {
        QString out;
        // The casts give the list one element type, as the initializer list needs. The result has
        // one digit per button in the order named above, so "10001" means notice and lapse are on
        // and the rest off.
        for (const QWidget* w : {static_cast<const QWidget*>(s.cmdIssueNotice),
                                 static_cast<const QWidget*>(s.CmdAccept), static_cast<const QWidget*>(s.cmdAcceptNow),
                                 static_cast<const QWidget*>(s.cmdRelease), static_cast<const QWidget*>(s.cmdLapse)})
            out += w->isEnabled() ? u'1' : u'0';
        return out;
    };
    {
        StandInProcedure list(
            QStringLiteral("cl_cr_get_policy_renew"),
            QVector<QStringList>{resultRow("W1", "A", "1"), resultRow("W2", "R", "0"), resultRow("W3", "R", "2"),
                                 resultRow("W4", "X", "0"), resultRow("W5", "R", "many")});
        auto s = open();
        EXPECT_EQ(state(*s), "00000") << "after the load";
        s->cmdSearch->click();
        EXPECT_EQ(state(*s), "10001") << "rows found: notice and lapse, whatever row 1 holds";
        const struct {
            int row;
            const char* state;
        } rows[] = {{2, "10001"}, {3, "11101"}, {4, "00011"}, {5, "10001"}, {1, "00001"}};
        // The order matters, because the same form is clicked throughout. Row 4 after row 3 shows
        // the accept buttons going off again, and row 1 at the end shows that a click also turns
        // off the notice that the search had turned on.
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            click(*s, r.row);
            EXPECT_EQ(state(*s), QString::fromLatin1(r.state));
        }
        // Lapse stays as the load left it.
        s->cmdLapse->setEnabled(false);
        // Row 3 gave "11101" before. With lapse switched off by hand it gives "11100", so a click
        // on a row does not touch that button.
        click(*s, 3);
        EXPECT_EQ(state(*s), "11100");
    }
    // A search that finds nothing leaves every button off, without a message.
    auto s = searchedDemo();
    // The first search found rows, so the buttons had to be switched off by this second one and
    // were not merely still off from the load.
    s->txtValue->setText("X");
    boxes->clear();
    s->cmdSearch->click();
    EXPECT_EQ(s->SprRenew->MaxRows(), 0);
    EXPECT_EQ(state(*s), "00000");
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(OldRenewalReviewTest, ADecisionIsWrittenAtOnceAndTheListReloaded) {
    auto s = searchedDemo();
    EXPECT_EQ(column(*s, 1), (QStringList{"P000001291", "P000001292", "P000001293", "P000001294"}));
    EXPECT_EQ(column(*s, 9), (QStringList{"Prior Claim", "New Claim", "Claim after quote", ""}));
    EXPECT_EQ(s->SprRenew->CellForeColor(1, 9), 0xFF0000);
    EXPECT_EQ(s->SprRenew->CellForeColor(2, 9), 0x0000FF);
    // Width 0 hides record type and term count from the user, but the cells keep their text, which
    // is read again further down.
    EXPECT_EQ(s->SprRenew->ColWidth(16), 0);
    EXPECT_EQ(s->SprRenew->ColWidth(17), 0);
    const struct {
        const char* wip;
        QPushButton* frmRenewalReviewList::*button;
        const char* code;
    } cases[] = {
        {"W000129002", &frmRenewalReviewList::CmdAccept, "A"},
        {"W000129002", &frmRenewalReviewList::cmdRelease, "R"},
        {"W000129002", &frmRenewalReviewList::cmdAcceptNow, "G"},
        {"W000129003", &frmRenewalReviewList::cmdLapse, "L"},
    };
    // The cases run on one form and build on each other. W000129002 goes through A, R and G, each
    // differing from the code before it, so a click that wrote nothing would show. The lapse comes
    // last and on another row because it takes that row out of the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        click(*s, rowOf(*s, c.wip));
        QPushButton* button = (*s).*c.button;
        // QPushButton::click does nothing on a disabled button, and the row's present state may
        // leave this one off. Here the write is tested, not the enabling.
        button->setEnabled(true);
        boxes->clear();
        // A marker text: finding "&Close" afterwards proves that the click set the caption.
        s->cmdCancel->setText("changed");
        button->click();
        EXPECT_TRUE(boxes->boxes().isEmpty()) << "no question: " << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(single("select record_type_cd from tpolkeyw where wip_no = " + QuotedText(c.wip)), c.code);
        EXPECT_EQ(s->cmdCancel->text(), "&Close");
        // Looked up again because the list was reloaded and the earlier row number need not hold.
        const int row = rowOf(*s, c.wip);
        if (QString::fromLatin1(c.code) == u"L") {
            // The lapsed record still stands in the table with code L, but the list no longer
            // shows it, so rowOf gives 0.
            EXPECT_EQ(row, 0);
        } else {
            EXPECT_EQ(s->SprRenew->TextMatrix(row, kColRecordType).trimmed(), c.code);
        }
    }
}

TEST_F(OldRenewalReviewTest, TheNoticeIsHeldBackWhileItsPrintStatusIsPending) {
    // Set before the search, since the form takes the print status from the rows it loads. The
    // mixed case checks that the comparison ignores case.
    ASSERT_TRUE(SendCommand("update trenlstat set print_status_txt = 'pEnDiNg' where wip_no = 'W000129002'"));
    auto s = searchedDemo();
    const auto controlRows = [&](const char* wip) {
        return single(QStringLiteral("select count(*) from trptcntl where wip_no = '%1'").arg(wip));
    };
    click(*s, rowOf(*s, "W000129002"));
    s->cmdIssueNotice->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1113>"});
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbInformation);
    // No row for this key means that the click stopped at the message and wrote no print request.
    EXPECT_EQ(controlRows("W000129002"), "0");
    // Its renewal status reads PENDING, its print status does not: the notice goes.
    boxes->clear();
    click(*s, rowOf(*s, "W000129004"));
    s->cmdIssueNotice->setEnabled(true);
    s->cmdIssueNotice->click();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(controlRows("W000129004"), "1");
}

TEST_F(OldRenewalReviewTest, TheUserListStandsOnTheWholeOwnIdAndARestrictedUserSeesOnlyItsRows) {
    for (const char* id : {"BOBBY", "BOB"})
        ASSERT_TRUE(SendCommand("insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg) values ('CHN001', " +
                                QuotedText(id) + ", 'N')"));
    const struct {
        const char* own;
        const char* shown;
    } cases[] = {{"bob", "BOB"}, {"BOBBY", "BOBBY"}, {"BO", ""}};
    // Both BOBBY and BOB exist, so "bob" must pick BOB by the whole id, ignoring case, and not the
    // longer id that starts the same. "BO" begins both but equals neither, so nothing is picked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        gstrEnsureUserID = QString::fromLatin1(c.own);
        // Emptied before the form opens, so that a value found afterwards comes from this load and
        // not from the previous case.
        gstrUserIDCd.clear();
        auto u = open();
        EXPECT_EQ(u->cmbUserID->currentText(), QString::fromLatin1(c.shown));
        if (*c.shown) {
            // The chosen id is kept padded with blanks to ten characters: BOB is followed by
            // seven.
            EXPECT_EQ(gstrUserIDCd, QString::fromLatin1(c.shown).leftJustified(10));
        }
        EXPECT_EQ(gstrEnsureUserID, QString::fromLatin1(c.own)) << "left as it was";
    }
    // Taking the 001 entry away from the login narrows the same search from four policies to one.
    // It must happen before the search, which reads the rows.
    ASSERT_TRUE(SendCommand("delete from tuserrestrlist where userid_cd = " + QuotedText(server->user()) +
                            " and restrict_value = '001'"));
    auto s = searchedDemo();
    EXPECT_EQ(column(*s, 1), QStringList{"P000001292"});
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
