// The renewal review list on a live session with the demo renewals: the list call each search
// sends, how a row is shown, which buttons each moment enables, the underwriter list, the
// decisions and the notice with what they write, opening a renewal, comments and claims.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/product_list.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/renewals/RenewalReview_cr.h"
#include "policy/renewals/frmMLRenewalReviewList.h"
#include "policy/selection_globals.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace RenewalReview_cr;

// Grid columns count from 1 and do not follow the order of the procedure's result: the WIP number
// is the 12th result field (index 11 in the row test below) and lands in grid column 18.
constexpr int kColWip = 18;
constexpr int kColRecordType = 21;

// A stand-in for a screen that another order builds; its modal show is answered by the test.
class StandInScreen {
public:
    // The factory captures the name by value because the registry calls it after this constructor
    // has returned. The widget gets its object name and is marked loaded, so that a lookup by
    // screen name finds it like a real screen.
    explicit StandInScreen(const QString& name) : name_(name) {
        forms::registerScreen(name, [name] {
            auto* w = new QWidget;
            w->setObjectName(name);
            forms::markLoaded(w);
            return w;
        });
    }
    // Takes back the registration only. A widget the factory has made is not deleted here, so a
    // test that opens one without closing it has to delete it.
    ~StandInScreen() { forms::unregisterScreen(name_); }

private:
    QString name_;
};

class RenewalReviewTest : public PolicySession {
protected:
    RenewalReviewTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before anything touches the session.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
        auto texts = testMessages();
        // Each message number gets its own number as text, 1425 becoming "<1425>", so the tests
        // can tell which message was shown without depending on its wording.
        for (qint32 n : {1113, 1401, 1407, 1425, 1534, 1573, 12009, 12010, 12011, 12013, 12015})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        // The file has to be written before it is read back, and both calls must use the same
        // record length for the records to line up.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        // The demo group's rights (ViewAllPolicy among them) on the rights connection.
        giSqlConn = giDBConn;
        // The rights are looked up under this group pair. The restriction test switches
        // gstrRightsGroupID to a group without rights and later back to DEMO.
        gstrRightsRefGroup = "CHN001";
        gstrRightsGroupID = "DEMO";
        gbRightPrintExport = true;
    }

    // Boxes raised while the screen is being built are dropped, so a test counts just those its
    // own actions bring up. The caller owns the screen.
    std::unique_ptr<frmMLRenewalReviewList> open() {
        auto s = std::make_unique<frmMLRenewalReviewList>();
        boxes->clear();
        return s;
    }
    // The four demo renewals with review states, found by their policy numbers' start (the
    // demo's other renewal in work, P000000609, has none).
    std::unique_ptr<frmMLRenewalReviewList> searchedDemo() {
        auto s = open();
        s->optPolicy->setChecked(true);
        // Shorter than a whole policy number, so it is searched as a prefix: P0000012 finds
        // P000001291 to P000001294 and passes over P000000609.
        s->txtValue->setText("P0000012");
        s->cmdSearch->click();
        return s;
    }
    // Reads the data rows alone, since row 0 holds the titles. Entry 0 of the result is therefore
    // grid row 1. Cells are trimmed, so padding from the database does not matter in comparisons.
    static QStringList column(const frmMLRenewalReviewList& s, int col) {
        QStringList out;
        for (int r = 1; r <= s.SprRenew->MaxRows(); ++r) out << s.SprRenew->TextMatrix(r, col).trimmed();
        return out;
    }
    // A WIP that is not listed gives 0, because indexOf returns -1. Row 0 is the title row, so 0
    // must be read as "absent" and not used as a data row.
    static int rowOf(const frmMLRenewalReviewList& s, const QString& wip) {
        return int(column(s, kColWip).indexOf(wip)) + 1;
    }
    // Moves the highlight and then raises the signal, because the screen uses both: the button
    // states follow the click, while comments and claims take the highlighted row. SetActiveCell
    // and the signals take the column first, TextMatrix takes the row first.
    static void click(frmMLRenewalReviewList& s, int row) {
        s.SprRenew->SetActiveCell(1, row);
        Q_EMIT s.SprRenew->Click(1, row);
    }
    // Gives the first field of the first row, trimmed. An empty result can mean no row or a blank
    // field, so a test expecting "" cannot tell the two apart. A failed command is recorded but
    // does not stop the test.
    QString single(const QString& sql) {
        QVector<QStringList> rows;
        EXPECT_TRUE(ReadCommandRows(sql, &rows));
        return rows.isEmpty() ? QString() : rows[0].value(0).trimmed();
    }
    QString recordType(const QString& wip) {
        return single("select record_type_cd from tpolkeyw where wip_no = " + QuotedText(wip));
    }
};

TEST_F(RenewalReviewTest, EachSearchSendsItsArgumentsAndABlankCriterionSendsNothing) {
    // Answers in place of the server's procedure and records the arguments of each call. It
    // returns no rows, so every search that is sent ends with message 1573.
    StandInProcedure list(QStringLiteral("CL_CHN_GET_POLICY_RENEW"), QVector<QStringList>{});
    const struct {
        const char* what;
        std::function<void(frmMLRenewalReviewList&)> set;
        // Counting from 0, the cases vary position 2 (policy), 3 (producer), 4 and 7 (first and
        // last date), 5 (underwriter), 6 (order) and 10 (product). The order is 1 by producer, 2
        // by policy, 3 by date and 4 by status, with 2 as the default. An unused criterion goes as
        // "%", an unused date as an empty text.
        QStringList args;  // empty: message 1425 and no call
    } cases[] = {
        {"all, by policy", [](frmMLRenewalReviewList&) {},
         {"001", "N", "%", "%", "", "%", "2", "", "CHN001", "1", "%"}},
        {"policy prefix, by producer",
         [](frmMLRenewalReviewList& s) {
             s.optPolicy->setChecked(true);
             // Six characters are a prefix and go out with "%" added. The ten characters of the
             // next case are a whole number and go out unchanged.
             s.txtValue->setText("P00000");
             s.optProdPol->setChecked(true);
         },
         {"001", "N", "P00000%", "%", "", "%", "1", "", "CHN001", "1", "%"}},
        {"whole policy number, by date",
         [](frmMLRenewalReviewList& s) {
             s.optPolicy->setChecked(true);
             s.txtValue->setText("P000001291");
             s.optEffective->setChecked(true);
         },
         {"001", "N", "P000001291", "%", "", "%", "3", "", "CHN001", "1", "%"}},
        {"producer, one underwriter, by status",
         [](frmMLRenewalReviewList& s) {
             s.optProducer->setChecked(true);
             s.txtValue->setText("BRK002");
             // Entry 0 stands for all underwriters, so entry 1 is the first single one. Its name
             // depends on the database, which is why the expected argument is only a "?" that the
             // loop fills in.
             s.cmbUserID->setCurrentIndex(1);
             s.optRenlStatus->setChecked(true);
         },
         {"001", "N", "%", "BRK002", "", "?", "4", "", "CHN001", "1", "%"}},
        {"date range",
         [](frmMLRenewalReviewList& s) {
             s.optExpiry->setChecked(true);
             s.txtEffDate->setText("01/02/2027");
             s.txtExpDate->setText("03/04/2027");
         },
         {"001", "N", "%", "%", "01/02/2027", "%", "2", "03/04/2027", "CHN001", "1", "%"}},
        {"first date, blank last",
         [](frmMLRenewalReviewList& s) {
             s.optExpiry->setChecked(true);
             // With a date range chosen, a blank last date is sent as one blank. Without a range
             // the same argument is an empty text, so the two must not be merged.
             s.txtEffDate->setText("01/02/2027");
         },
         {"001", "N", "%", "%", "01/02/2027", "%", "2", " ", "CHN001", "1", "%"}},
        {"product",
         [](frmMLRenewalReviewList& s) {
             s.optProduct->setChecked(true);
             // The test adds its own entry, so the case does not depend on the products in the
             // database. What goes to the server is the code LIA01, not the description.
             s.cmbProduct->addItem(ProductListEntry("Liability", "LIA01"));
             s.cmbProduct->setCurrentIndex(0);
         },
         {"001", "N", "%", "%", "", "%", "2", "", "CHN001", "1", "LIA01"}},
        {"blank policy", [](frmMLRenewalReviewList& s) { s.optPolicy->setChecked(true); }, {}},
        {"blank producer", [](frmMLRenewalReviewList& s) { s.optProducer->setChecked(true); }, {}},
        {"no first date",
         [](frmMLRenewalReviewList& s) {
             s.optExpiry->setChecked(true);
             // The last date alone is refused, whereas the first date alone is accepted above: the
             // range needs its beginning but not its end.
             s.txtExpDate->setText("03/04/2027");
         },
         {}},
        {"no product", [](frmMLRenewalReviewList& s) { s.optProduct->setChecked(true); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case, so that no option or text is carried over from the one
        // before.
        auto s = open();
        c.set(*s);
        // Cleared after the criteria are set and just before the search, so that calls or boxes
        // caused by loading or by changing an option are not counted.
        list.calls.clear();
        boxes->clear();
        s->cmdSearch->click();
        if (c.args.isEmpty()) {
            EXPECT_TRUE(list.calls.isEmpty());
            ASSERT_EQ(boxes->boxes().size(), 1);
            EXPECT_EQ(boxes->boxes()[0].text, "<1425>");
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
            continue;
        }
        // Has to be fatal, since the lines below read calls[0].
        ASSERT_EQ(list.calls.size(), 1);
        QStringList expected = c.args;
        if (expected[5] == u"?") expected[5] = s->cmbUserID->itemText(1);
        EXPECT_EQ(list.calls[0], expected);
        EXPECT_EQ(boxes->texts(), QStringList{"<1573>"});  // the stand-in lists nothing
    }
}

// The server holds the list to the login's restrictions; a row it lets through all the same is
// still left out, and a term count that is no number offers no acceptance.
TEST_F(RenewalReviewTest, TheRowTestStaysASecondGuard) {
    // Builds a result row of 33 fields with indexes from 0, unlike the numbering from 1 used for
    // result columns in the next test. The parameters are the values the row test and the accept
    // button depend on.
    const auto row = [](const char* wip, const char* company, const char* group, const char* term) {
        QStringList r;
        for (int c = 1; c <= 33; ++c) r << QString();
        r[11] = QString::fromLatin1(wip);
        r[14] = QStringLiteral("R");
        r[15] = QString::fromLatin1(term);
        r[26] = QString::fromLatin1(group);
        r[28] = QString::fromLatin1(company);
        r[4] = QStringLiteral("PRP01");
        r[31] = QStringLiteral("No Claim");
        return r;
    };
    // W2 differs from W1 in the company and W3 in the group, so each is dropped for one reason
    // alone. W1 passes both checks but carries the term "many".
    StandInProcedure list(QStringLiteral("CL_CHN_GET_POLICY_RENEW"),
                          QVector<QStringList>{row("W1", "CHN", "001", "many"), row("W2", "HKG", "001", "1"),
                                               row("W3", "CHN", "009", "1")});
    auto s = open();
    s->cmdSearch->click();
    EXPECT_EQ(column(*s, kColWip), QStringList{"W1"});
    // Being released is enough for the notice. Acceptance also needs a term count that can be read
    // as a number, and "many" gives none.
    EXPECT_TRUE(s->cmdIssueNotice->isEnabled());
    EXPECT_FALSE(s->CmdAccept->isEnabled());
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(RenewalReviewTest, ARowShowsItsCellsByColumn) {
    QStringList result;
    for (int c = 1; c <= 33; ++c) result << QString();
    // Takes result columns counted from 1 and copies the blank row before filling it, so a value
    // from one case cannot show up in the next. For example, {9, "12500.5000"} is stored at index
    // 8.
    const auto with = [&](QMap<int, QString> values) {
        QStringList r = result;
        for (auto it = values.begin(); it != values.end(); ++it) r[it.key() - 1] = it.value();
        return RenewalRowCells(r);
    };
    const struct {
        const char* what;
        // Both column numbers count from 1 and usually differ: the premium is read from result
        // column 9 and shown in grid column 13, which is index 12 of the cells.
        int result;
        QString value;
        int col;
        // Paid needs a capital Y, with trailing blanks ignored, and the other values tried read
        // Not Paid. A survey dated 1 January 1900 counts as no date and shows blank, while text
        // that is no date is shown trimmed. The insured's name keeps its blanks.
        QString shown;
    } cases[] = {
        {"effective date", 3, "Jan 10 2027 12:00:00:000AM", 3, DateToText(QDate(2027, 1, 10))},
        {"premium", 9, "12500.5000", 13, "12,500.50"},
        {"sum insured", 25, "2500000.0000", 24, "2,500,000.00"},
        {"no amount", 9, "", 13, ""},
        {"paid", 23, "Y ", 27, "Paid"},
        {"not paid", 23, "N", 27, "Not Paid"},
        {"blank payment", 23, "", 27, "Not Paid"},
        {"other payment", 23, "y", 27, "Not Paid"},
        {"survey", 24, "May  4 2026 12:00:00:000AM", 28, DateToText(QDate(2026, 5, 4))},
        {"survey of no date", 24, "Jan  1 1900 12:00:00:000AM", 28, ""},
        {"survey that is no date", 24, "  to follow ", 28, "to follow"},
        {"deductible trimmed", 26, " Standard ", 25, "Standard"},
        {"language trimmed", 33, " 1 ", 29, "1"},
        {"product name", 31, "Property All Risks", 5, "Property All Risks"},
        {"insured as read", 4, " Jade ", 4, " Jade "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(with({{c.result, c.value}}).value(c.col - 1), c.shown);
    }
    const struct {
        const char* code;
        // The code is case sensitive: "P" has a colour but "p" does not. The value -1 means that
        // no colour of its own is set for the cell.
        qint32 fore;
    } colours[] = {{"P", 0xFF0000}, {"N", 0x0000FF}, {"Q", 0x0000FF}, {"", -1}, {"p", -1}, {"X", -1}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ClaimForeColor(QString::fromLatin1(c.code)), c.fore);
    }
}

TEST_F(RenewalReviewTest, TheDemoRenewalsAreListedWithTheirColoursAndColumn14Hidden) {
    auto s = searchedDemo();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The default order is by policy, so row n is P00000129n with WIP W00012900n. The later tests
    // count on these row positions and on the record types R, R, A, G checked next.
    EXPECT_EQ(column(*s, 1), (QStringList{"P000001291", "P000001292", "P000001293", "P000001294"}));
    EXPECT_EQ(column(*s, kColRecordType), (QStringList{"R", "R", "A", "G"}));
    EXPECT_EQ(column(*s, 12), (QStringList{"Prior Claim", "New Claim", "Claim After Quote", "No Claim"}));
    EXPECT_EQ(column(*s, 13), (QStringList{"12,500.50", "8,300.00", "4,100.25", "15,999.99"}));
    EXPECT_EQ(column(*s, 27), (QStringList{"Paid", "Not Paid", "Paid", "Not Paid"}));
    EXPECT_EQ(column(*s, 28).value(1), "");  // surveyed 01/01/1900
    // A width of 0 hides the column from the user, but its cells stay in the grid.
    EXPECT_EQ(s->SprRenew->ColWidth(14), 0);
    EXPECT_EQ(s->SprRenew->ColWidth(23), 0);
    EXPECT_EQ(s->SprRenew->CellForeColor(1, 12), 0xFF0000);
    EXPECT_EQ(s->SprRenew->CellForeColor(2, 12), 0x0000FF);
    EXPECT_EQ(s->SprRenew->CellForeColor(4, 12), -1);
    // Row 0 is read directly and untrimmed, so the blank at the end of this title is part of the
    // check.
    EXPECT_EQ(s->SprRenew->TextMatrix(0, 21), "Record Type Cd ");
    EXPECT_EQ(s->SprRenew->TextMatrix(0, 29), "Language ID");
}

TEST_F(RenewalReviewTest, TheButtonsFollowTheMomentAndTheRow) {
    // comments, claims, notice, accept, accept now, release, lapse, print, export
    const auto state = [](const frmMLRenewalReviewList& s) {
        QString out;
        // The order of this array fixes the place of each digit. For example, "111110011" has
        // everything enabled except release (6th) and lapse (7th).
        const QWidget* const buttons[] = {s.cmdComments, s.CmdClaims, s.cmdIssueNotice, s.CmdAccept, s.cmdAcceptNow,
                                          s.cmdRelease,  s.cmdLapse,  s.cmdPrint,       s.cmdExport};
        for (const QWidget* w : buttons) out += w->isEnabled() ? u'1' : u'0';
        return out;
    };
    auto s = open();
    EXPECT_EQ(state(*s), "000000000") << "after the load";
    s->optPolicy->setChecked(true);
    s->txtValue->setText("P0000012");
    for (const QWidget* hidden : {static_cast<QWidget*>(s->CmdAccept), static_cast<QWidget*>(s->cmdAcceptNow),
                                  static_cast<QWidget*>(s->cmdIssueNotice), static_cast<QWidget*>(s->cmdRelease),
                                  static_cast<QWidget*>(s->cmdLapse)})
        EXPECT_TRUE(hidden->isHidden());
    s->cmdSearch->click();
    // The search sets the buttons for row 1 by itself, with no click needed, and the result equals
    // that of the click on row 1 at the end of the table.
    EXPECT_EQ(state(*s), "111000011") << "rows found, row 1 released in its first term";
    const struct {
        int row;
        // Row 2 is released and was renewed before, so both acceptances are offered. Row 3 is
        // already accepted and loses the notice. Row 4 has type G: release is offered instead, and
        // claims are off, its claim text being "No Claim". Going back to row 1 shows that nothing
        // is left over from the rows before.
        const char* state;
    } rows[] = {{2, "111110011"}, {3, "110000011"}, {4, "100001011"}, {1, "111000011"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        click(*s, r.row);
        EXPECT_EQ(state(*s), QString::fromLatin1(r.state));
    }
    // After rows, a list where row 1 is not released still offers the notice.
    s->optRenlStatus->setChecked(true);
    // By status, type A comes first, so row 1 is now the accepted renewal. A click on it gives
    // "110000011", but straight after a search the notice is enabled as well.
    s->cmdSearch->click();
    EXPECT_EQ(column(*s, kColRecordType).value(0), "A");
    EXPECT_EQ(state(*s), "111000011");
    // A search that finds nothing leaves every button off.
    s->optPolicy->setChecked(true);
    s->txtValue->setText("X");
    boxes->clear();
    s->cmdSearch->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1573>"});
    EXPECT_EQ(s->SprRenew->MaxRows(), 0);
    EXPECT_EQ(state(*s), "000000000");
}

TEST_F(RenewalReviewTest, ARestrictedUserSeesOnlyItsRowsAndTheUnderwriterListStandsOnTheWholeOwnId) {
    // The rows of tuserrestrlist name what the user may see, so removing one narrows the list. It
    // has to go before the search, as the server applies it during the call.
    ASSERT_TRUE(SendCommand("delete from tuserrestrlist where userid_cd = " + QuotedText(server->user()) +
                            " and restrict_value = '001'"));
    auto s = searchedDemo();
    EXPECT_EQ(column(*s, 1), QStringList{"P000001292"});

    // BOB is the start of BOBBY, and BO is the start of both. A match by prefix would pick a wrong
    // entry, so "BO" has to end with nothing selected.
    for (const char* id : {"BOBBY", "BOB"})
        ASSERT_TRUE(SendCommand("insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg) values ('CHN001', " +
                                QuotedText(id) + ", 'N')"));
    gstrRightsGroupID = "NOSUCHGROUP";  // without ViewAllPolicy
    const struct {
        const char* own;
        const char* shown;
    } cases[] = {{"bob", "BOB"}, {"BOBBY", "BOBBY"}, {"BO", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        // Set before the screen is opened, because the load picks the underwriter entry from it.
        gstrEnsureUserID = QString::fromLatin1(c.own);
        auto u = open();
        EXPECT_FALSE(u->cmbUserID->isEnabled());
        EXPECT_EQ(u->cmbUserID->currentText(), QString::fromLatin1(c.shown));
        // The chosen id is kept padded to ten characters: "BOB" is followed by seven blanks, and
        // no selection gives ten blanks. The user's own id stays as typed, so "bob" remains in
        // lower case although the list shows BOB.
        EXPECT_EQ(gstrUserIDCd, QString::fromLatin1(c.shown).leftJustified(10));
        EXPECT_EQ(gstrEnsureUserID, QString::fromLatin1(c.own));
    }
    gstrRightsGroupID = "DEMO";
    auto all = open();
    EXPECT_TRUE(all->cmbUserID->isEnabled());
    EXPECT_EQ(all->cmbUserID->currentIndex(), 0);
    EXPECT_EQ(all->cmbUserID->currentText().toUpper(), "ALL");
}

TEST_F(RenewalReviewTest, ADecisionAsksWritesItsCodeAndReloadsTheList) {
    auto s = searchedDemo();
    const int released = rowOf(*s, "W000129002");
    click(*s, released);
    // The answer has to be queued before the click, since the question is asked and answered while
    // the click is still running.
    boxes->queueAnswer(forms::vbNo);
    s->CmdAccept->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<12010>"});
    EXPECT_EQ(boxes->boxes()[0].style, forms::vbQuestion | forms::vbYesNo);
    EXPECT_EQ(recordType("W000129002"), "R") << "No sends nothing";

    const struct {
        const char* wip;
        // A pointer to member lets the table name a button without a screen at hand. The loop
        // applies it to the open screen.
        QPushButton* frmMLRenewalReviewList::*button;
        const char* question;
        const char* code;
    } cases[] = {
        {"W000129002", &frmMLRenewalReviewList::CmdAccept, "<12010>", "A"},
        {"W000129001", &frmMLRenewalReviewList::cmdRelease, "<12011>", "R"},
        {"W000129004", &frmMLRenewalReviewList::cmdRelease, "<12011>", "R"},
        {"W000129003", &frmMLRenewalReviewList::cmdLapse, "<12015>", "L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wip);
        // The row is looked up again in each pass, because the decision before it reloaded the
        // list and may have moved or removed rows.
        click(*s, rowOf(*s, c.wip));
        QPushButton* button = (*s).*c.button;
        button->setEnabled(true);  // Lapse is never offered; Release not on a released renewal
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        // A marker text: finding "&Close" again afterwards shows that the decision reset the
        // button.
        s->cmdCancel->setText("changed");
        button->click();
        EXPECT_EQ(boxes->texts(), QStringList{c.question});
        EXPECT_EQ(recordType(c.wip), c.code);
        EXPECT_EQ(s->cmdCancel->text(), "&Close");
        // The list came again: a lapsed renewal leaves it, the others show their new code.
        const int row = rowOf(*s, c.wip);
        // A lapsed renewal is no longer listed, so rowOf gives 0. In the other cases the row still
        // exists and its record type cell can be read.
        if (QString::fromLatin1(c.code) == u"L") EXPECT_EQ(row, 0);
        else EXPECT_EQ(s->SprRenew->TextMatrix(row, kColRecordType).trimmed(), c.code);
    }
    // The renewal released again offers the notice and, renewed before, the acceptances.
    click(*s, rowOf(*s, "W000129004"));
    EXPECT_TRUE(s->cmdIssueNotice->isEnabled());
    EXPECT_TRUE(s->CmdAccept->isEnabled());
    EXPECT_TRUE(s->cmdAcceptNow->isEnabled());
    EXPECT_FALSE(s->cmdRelease->isEnabled());
    EXPECT_EQ(single("select record_type_userid_cd from tpolkeyw where wip_no = 'W000129004'").toUpper(),
              server->user().toUpper());
}

TEST_F(RenewalReviewTest, TheNoticeIsRefusedWhilePendingAndWrittenWholeOrNotAtAll) {
    auto s = searchedDemo();
    const auto notice = [&](const QString& wip, int answer) {
        click(*s, rowOf(*s, wip));
        // The click on the row switches the notice off for a renewal such as W000129004, and a
        // disabled button ignores click(). It therefore has to be enabled after the row is
        // clicked.
        s->cmdIssueNotice->setEnabled(true);
        boxes->clear();
        boxes->queueAnswer(answer);
        s->cmdIssueNotice->click();
    };
    const auto controlRows = [&] { return single("select count(*) from trptcntl"); };
    // Taken before the first notice, so each refused or declined attempt can be checked for
    // leaving no control row behind.
    const QString before = controlRows();

    notice("W000129004", forms::vbYes);  // its status reads PENDING
    // The pending status is checked only after the user has said Yes: the question comes first and
    // the refusal follows as a second box.
    EXPECT_EQ(boxes->texts(), (QStringList{"<12013>", "<1113>"}));
    EXPECT_EQ(boxes->boxes()[1].icon(), forms::vbInformation);
    EXPECT_EQ(controlRows(), before);

    notice("W000129001", forms::vbNo);
    EXPECT_EQ(boxes->texts(), QStringList{"<12013>"});
    EXPECT_EQ(controlRows(), before);

    // The print queue refuses the request: the control row goes back with it, the list stays.
    {
        // Lives only inside this block. Once it ends, the next notice reaches the real procedure
        // again.
        StandInProcedure print(QStringLiteral("cl_chn_doc_all_tprint_priu"),
                               QVector<QStringList>{{"20601", "refused"}});
        // Changed in the database behind the open list, so the name in row 1 tells whether a
        // reload took place: "Li Wang" means the old rows, "Renamed Ltd" means they were read
        // again.
        ASSERT_TRUE(SendCommand("update tpolicyw set insured_name = 'Renamed Ltd' where wip_no = 'W000129001'"));
        notice("W000129001", forms::vbYes);
        EXPECT_EQ(boxes->texts(), (QStringList{"<12013>", "<1401>"}));
        EXPECT_EQ(controlRows(), before);
        EXPECT_EQ(s->SprRenew->TextMatrix(1, 4), "Li Wang") << "not reloaded";
        ASSERT_EQ(print.calls.size(), 1);
        EXPECT_EQ(print.calls[0], (QStringList{"W000129001", "1", "001", "P000001291", "0", "000001", "0", "0", " ",
                                               " ", " ", "S", " ", server->user(), "0"}));
    }
    // Taken by the queue: both rows stay and the list comes again from row 1.
    notice("W000129002", forms::vbYes);
    EXPECT_EQ(boxes->texts(), QStringList{"<12013>"});
    EXPECT_EQ(single("select policy_no from trptcntl where wip_no = 'W000129002'"), "P000001292");
    EXPECT_EQ(single("select copy_col_no from tpolprtq where wip_no = 'W000129002'"), "0");
    // The notice was given on row 2, so finding row 1 active shows that the reload put the
    // highlight back to the top.
    EXPECT_EQ(s->SprRenew->ActiveRow(), 1);
    EXPECT_EQ(s->SprRenew->TextMatrix(1, 4), "Renamed Ltd") << "reloaded";
}

TEST_F(RenewalReviewTest, ADoubleClickOpensTheRenewalAndTheNextActivationReloads) {
    StandInScreen info(QStringLiteral("frmGInfoML"));
    // Supplies the earlier record type. The "N" stored here is what gstrPrevRecordTypeCd holds
    // after the double-click, while gstrRenewalReviewCd gets the "R" shown in the list.
    ASSERT_TRUE(SendCommand("insert into tqqaddflds_chl (wip_no, record_type_cd) values ('W000129002', 'N')"));
    auto s = searchedDemo();
    const int row = rowOf(*s, "W000129002");
    // Without a double-click an activation leaves the list as it is.
    ASSERT_TRUE(SendCommand("update tpolicyw set insured_name = 'Renamed Ltd' where wip_no = 'W000129002'"));
    // Runs the activation step directly, so the test does not depend on a window really gaining
    // the focus.
    Form_Activate_Core(*s);
    EXPECT_EQ(s->SprRenew->TextMatrix(row, 4), "Li Wang");

    // The flag is set even though the title row opens nothing, so the flag alone does not show
    // that a renewal was opened.
    Q_EMIT s->SprRenew->DblClick(1, 0);  // the titles: nothing opens
    EXPECT_TRUE(s->blnDblClick);
    EXPECT_FALSE(forms::loadedScreen("frmGInfoML"));

    Q_EMIT s->SprRenew->DblClick(3, row);
    EXPECT_EQ(gstrRefNo, "W000129002");
    EXPECT_EQ(gstrWipIterNo, "1");
    EXPECT_EQ(gstrPolicyNo, "P000001292");
    EXPECT_EQ(gstrRenewalCertNo, "000001");
    EXPECT_EQ(glCertNo, 0);
    EXPECT_EQ(glEndorNo, 0);
    EXPECT_EQ(gstrAppMode, "RS");
    EXPECT_EQ(gstrRenewalReviewCd, "R");
    EXPECT_EQ(gstrPrevRecordTypeCd, "N");
    EXPECT_FALSE(s->cmdComments->isEnabled());
    QWidget* shown = forms::loadedScreen("frmGInfoML");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());

    // The activation uses up the double-click: it clears the flag and the earlier record type,
    // reads the list again and enables the buttons that opening the renewal had switched off.
    Form_Activate_Core(*s);
    EXPECT_FALSE(s->blnDblClick);
    EXPECT_TRUE(gstrPrevRecordTypeCd.isEmpty());
    EXPECT_EQ(s->SprRenew->TextMatrix(rowOf(*s, "W000129002"), 4), "Renamed Ltd");
    EXPECT_TRUE(s->cmdComments->isEnabled());
    delete shown;

    // The screen is taken out of the unique_ptr before Close, so that it is not deleted a second
    // time if closing disposes of it. The QPointer becomes null by itself in that case.
    QPointer<frmMLRenewalReviewList> list = s.release();
    list->cmdCancel->click();
    EXPECT_EQ(gstrRenewalReviewCd, " ");
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmMLRenewalReviewList")));
}

TEST_F(RenewalReviewTest, CommentsTakeTheHighlightedRowAndLinkAFirstRemark) {
    StandInScreen remarks(QStringLiteral("frmPolicyRemark"));
    ClientRecord seen;
    // Starts at -1, a value the screen does not set, so the 0 expected below proves that the
    // handler ran and that the renewal had no remark yet.
    qint32 openedWith = -1;
    forms::setModalHandler([&](QWidget*) {
        // Copied while the remarks screen is open, because the global record may change again once
        // it closes.
        seen = gClientRecord;
        openedWith = glPolicyRemarksId;
        glPolicyRemarksId = 4711;  // the remark id a first save drew
        glSavedRemarksId = 4711;
        return 1;
    });
    auto s = searchedDemo();
    // Left over from some other client. The test expects it blank in the remarks screen, so the
    // record has to be cleared and not merely filled in.
    gClientRecord.LastName = "Someone Else";
    click(*s, 1);
    // Moves the highlight without raising a click: row 1 was clicked last but row 3 is
    // highlighted, and the remark has to go to W000129003.
    s->SprRenew->SetActiveCell(1, 3);  // the keys moved the highlight
    s->cmdComments->click();
    EXPECT_EQ(seen.ClientId.trimmed(), "8000001");
    EXPECT_EQ(seen.FirstName.trimmed(), "Li Wang");
    EXPECT_TRUE(seen.LastName.trimmed().isEmpty());
    EXPECT_EQ(openedWith, 0);
    EXPECT_EQ(gstrRefNo, "W000129003");
    EXPECT_EQ(single("select remarks_id from tpolicyw where wip_no = 'W000129003'"), "4711");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // Closed without a save: nothing is linked.
    forms::setModalHandler([&](QWidget*) { return 0; });
    click(*s, 2);
    s->cmdComments->click();
    // The remark id 4711 from the first pass must not reach this renewal when the screen closes
    // without a save.
    EXPECT_EQ(single("select remarks_id from tpolicyw where wip_no = 'W000129002'"), "");
}

TEST_F(RenewalReviewTest, ClaimsOpenForTheHighlightedRenewal) {
    StandInScreen claims(QStringLiteral("frmClmHistoryAndMovments"));
    QString policyShown;
    forms::setModalHandler([&](QWidget*) {
        // Read while the claims screen is open, which shows that the policy number is set before
        // the screen comes up and not after.
        policyShown = gstrPolicyNo;
        return 0;
    });
    auto s = searchedDemo();
    // A different mode is put in first, so the "RS" at the end can only come from opening the
    // claims.
    gstrAppMode = "NS";
    click(*s, 2);
    s->CmdClaims->click();
    EXPECT_EQ(policyShown, "P000001292");
    EXPECT_EQ(gstrRefNo, "W000129002");
    EXPECT_EQ(gstrRenewalCertNo, "000001");
    EXPECT_EQ(gstrAppMode, "RS");
}

}  // namespace
}  // namespace koru::test
