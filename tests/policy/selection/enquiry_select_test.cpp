// The enquiry selection screen on a live session: its load by right and access kind, its lists,
// Clear and the close, the year box, the pages of the busy demo client, results the server lays
// out (restricted rows, nothing found) and the premiums in the display currency.
#include "tests/policy/selection/policy_fixture.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/gateways/gateways.h"
#include "policy/selection/EnquiryPolicySelect_cr.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "policy/selection_globals.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace EnquiryPolicySelect_cr;
using gateways::ConversionCall;
using gateways::ConversionTestAnswers;
using gateways::conversionTestCalls;
using gateways::setConversionTestAnswers;

// Prepares the session globals the enquiry screen reads while it is constructed, so a test sets
// its rights, access rows and login first and creates the screen afterwards. The helpers insert
// users and access rows on the live server and read lists and grid back as plain strings.
class EnquirySelectTest : public PolicySession {
protected:
    EnquirySelectTest() : PolicySession(true) {}
    void SetUp() override {
        PolicySession::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a session that was not set up.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(restrictLoginToDemoGroups());
        auto texts = testMessages();
        // Each of these messages is given its own number as text, so message 2604 shows as <2604>
        // and a test can tell which one was raised without depending on its wording.
        for (qint32 n : {133, 135, 154, 2529, 2604, 2605}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrAppMode = "QS";
        gbSelectPolicyMode = true;
        gbRightPrintExport = true;
    }
    void TearDown() override {
        // The converter's answers and the two flags are global and outlive the screen; left set,
        // they would change how the next test's retrieve behaves.
        setConversionTestAnswers(std::nullopt);
        gbMarineCertEnquiry = false;
        gbConvertDispCur = false;
        PolicySession::TearDown();
    }
    // The rights of the demo office's group, ViewAllPolicy among them, on the rights connection.
    void holdDemoRights() {
        // Rights are looked up on their own connection handle, which is pointed here at the
        // session's data connection.
        giSqlConn = giDBConn;
        gstrRightsRefGroup = "CHN001";
        gstrRightsGroupID = "DEMO";
    }
    void addUser(const QString& id) {
        ASSERT_TRUE(SendCommand("insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg) values ('CHN001', " +
                                QuotedText(id) + ", 'N')"));
    }
    // The access row belongs to the user the server session is logged in as, not to gstrLoginID,
    // which some tests change.
    void giveAccess(const QString& kind, const QString& value) {
        ASSERT_TRUE(SendCommand("insert into tuseraccess (ref_group_cd, userid_cd, access_kind_cd, access_value) "
                                "values ('CHN001', " + QuotedText(server->user()) + ", " + QuotedText(kind) + ", " +
                                QuotedText(value) + ")"));
    }
    // List items hold 60 characters of description, a blank and then the code, hence the cut at
    // index 61.
    static QStringList codes(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i).mid(61).trimmed();
        return out;
    }
    // Data rows count from 1 up to and including MaxRows, while columns count from 0.
    static QStringList column(frmEnquiryPolicySelect& s, int col) {
        QStringList out;
        for (int r = 1; r <= s.grdPolicySelect().MaxRows(); ++r) out << s.grdPolicySelect().TextMatrix(r, col);
        return out;
    }
    QStringList boxTexts() const { return boxes->texts(); }
};

TEST_F(EnquirySelectTest, TheUserListStandsOnAllUsersWithTheRightElseOnTheWholeOwnId) {
    // BOBBY goes in ahead of BOB so that a match on the beginning of an id would show: bob must
    // find BOB and not BOBBY, and BO, which begins both, must find neither.
    addUser("BOBBY");
    addUser("BOB");
    const struct {
        bool viewAll;
        const char* login;
        const char* shown;
    } cases[] = {{true, "bob", "ALL USER"}, {false, "bob", "BOB"}, {false, "BOBBY", "BOBBY"}, {false, "BO", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login);
        holdDemoRights();
        // A group without the ViewAllPolicy right. The group is set again on every pass because
        // holdDemoRights has just put DEMO back.
        if (!c.viewAll) gstrRightsGroupID = "NOBODY";
        gstrLoginID = QString::fromLatin1(c.login);
        frmEnquiryPolicySelect s;
        EXPECT_EQ(s.cmbUserID->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(s.cmbUserID->isEnabled(), c.viewAll);
        EXPECT_EQ(gstrLoginID, QString::fromLatin1(c.login));  // matched on a copy
        // The id is kept padded to ten characters, so the login that matches nobody leaves ten
        // blanks rather than an empty string.
        EXPECT_EQ(gstrUserIDCd, QString::fromLatin1(c.shown).leftJustified(10));
        // Clear has to return to the same entry the load chose, whichever case it was.
        cmdClear_Click_Core(s);
        EXPECT_EQ(s.cmbUserID->currentText(), QString::fromLatin1(c.shown));
    }
}

TEST_F(EnquirySelectTest, TheLoadFillsTheListsAndHidesWhatARowMustFirstOffer) {
    // The right is read while the screen is constructed, so changing it later does not touch this
    // screen; the second half of the test needs a new one.
    gbRightNewBusiness = false;
    frmEnquiryPolicySelect s;
    EXPECT_EQ(s.windowTitle(), "Policy Selection");
    EXPECT_EQ(s.lblPolicyNo->text(), "Policy No.");
    EXPECT_EQ(s.lblDash->text(), "-");
    EXPECT_FALSE(s.optChk_1->isEnabled());
    // The record types the enquiry offers, ALL last; quotes and lapses are dropped.
    QStringList types = codes(s.cmbTransactions);
    // ALL is taken off the end before the sort, which would otherwise move its code Y among the
    // others. Its place is thereby checked, while the order of the remaining types is left open.
    EXPECT_EQ(types.takeLast(), "Y");
    EXPECT_EQ(s.cmbTransactions->itemText(s.cmbTransactions->count() - 1).left(3), "ALL");
    types.sort();
    EXPECT_EQ(types, QStringList({"E", "I", "K", "N", "R", "S", "X"}));
    EXPECT_EQ(codes(s.cmbDateOption), QStringList({"3", "2", "1", "4"}));  // sorted by their texts
    EXPECT_TRUE(codes(s.cmbDept).contains("10"));
    EXPECT_GT(s.cmbUnderwriterId->count(), 0);
    // The screen itself is not shown in this test, so isVisible would be false for every button.
    // isVisibleTo asks whether the button would appear if the screen did.
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmdCopyPolicy, s.cmdMarCert, s.cmdOK, s.cmdIssueDURLRequest,
                                                      s.cmdBack, s.cmdMore})
        EXPECT_FALSE(w->isVisibleTo(&s)) << w->objectName().toStdString();
    EXPECT_FALSE(s.cmdPrint->isEnabled());
    EXPECT_FALSE(s.mnuEnquire->isEnabled());
    gbRightNewBusiness = true;
    frmEnquiryPolicySelect reprint;
    EXPECT_TRUE(reprint.optChk_1->isEnabled());
}

TEST_F(EnquirySelectTest, ARestrictedUsersProducerOrClientIsFixedAndClearKeepsIt) {
    // The first kind is written in lower case on purpose: the load must recognise it all the same
    // and keep it in upper case in gstrUserAccessKind.
    const struct {
        const char* kind;
        const char* value;
        bool producerFixed;
    } cases[] = {{"prda", "1", true}, {"CLIENTA", "8000004", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The previous case's row has to go first, or the user would hold both restrictions at
        // once.
        ASSERT_TRUE(SendCommand("delete from tuseraccess"));
        giveAccess(c.kind, c.value);
        frmEnquiryPolicySelect s;
        EXPECT_EQ(gstrUserAccessKind, QString::fromLatin1(c.kind).toUpper());
        EXPECT_FALSE(s.cmdCopyPolicy->isEnabled());
        EXPECT_FALSE(s.cmdIssueDURLRequest->isEnabled());
        // The client box is locked in both cases, even when it is the producer that is fixed.
        EXPECT_FALSE(s.txtClientID->isEnabled());
        EXPECT_EQ(s.txtProducerCd->isEnabled(), !c.producerFixed);
        QLineEdit* fixed = c.producerFixed ? s.txtProducerCd : s.txtClientID;
        QLineEdit* fixedName = c.producerFixed ? s.txtProdName : s.txtClientName;
        QLineEdit* free = c.producerFixed ? s.txtClientID : s.txtProducerCd;
        EXPECT_EQ(fixed->text(), QString::fromLatin1(c.value));
        EXPECT_FALSE(fixedName->text().trimmed().isEmpty());
        // setText works on a disabled box too, so the locked client box can be filled here to
        // prove that Clear empties it and keeps only the fixed value.
        free->setText("123");
        s.txtPolicyNo->setText("P1");
        cmdClear_Click_Core(s);
        EXPECT_EQ(fixed->text(), QString::fromLatin1(c.value));
        EXPECT_FALSE(fixedName->text().trimmed().isEmpty());
        EXPECT_TRUE(free->text().isEmpty());
        EXPECT_TRUE(s.txtPolicyNo->text().isEmpty());
    }
}

TEST_F(EnquirySelectTest, ACloseWhileACopyWaitsIsRefusedOnceAndEndsTheWait) {
    // The screen is created on the heap because closing it deletes it; the QPointer turns null at
    // that moment and so shows whether a close was refused.
    auto* s = new frmEnquiryPolicySelect;
    QPointer<frmEnquiryPolicySelect> alive(s);
    // While the flag stands, the close is turned into a request to cancel: the screen survives and
    // bCopyCancelled tells the wait to stop. Once the flag is down, Exit closes normally.
    s->bCopyWaiting = true;
    forms::Unload(s);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(s->bCopyCancelled);
    s->bCopyWaiting = false;
    cmdExit_Click_Core(*s);
    // The deletion is only posted, and no event loop runs in the test to carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

TEST_F(EnquirySelectTest, TheYearBoxTakesFourDigitsAndASelectionStartsItAfresh) {
    frmEnquiryPolicySelect s;
    QLineEdit* year = s.txtUnderwritingYear;
    // Plays a key press in its two halves. The handler sees the key first and may set it to 0 to
    // refuse it; what is left is then typed into the box, with 8 as backspace. The returned value
    // is the key after the handler.
    const auto press = [&](QChar c) {
        qint16 key = qint16(c.unicode());
        txtUnderwritingYear_KeyPress_Core(s, key);
        if (key == 8) year->backspace();
        else if (key != 0) year->insert(QString(QChar(key)));
        return key;
    };
    for (QChar c : QStringLiteral("2004")) EXPECT_NE(press(c), 0);
    // The box already holds four digits, so a fifth is refused; Enter is swallowed as well.
    EXPECT_EQ(press(u'5'), 0);
    EXPECT_EQ(press(u'\r'), 0);
    year->setText("20");
    // With two digits in the box there is room left, so x is refused for being no digit.
    EXPECT_EQ(press(u'x'), 0);
    year->setText("2004");
    // The selection covers the two zeros. A plain insert would give 214; the handler empties the
    // box first, so only the new 1 remains.
    year->setSelection(1, 2);
    EXPECT_NE(press(u'1'), 0);
    EXPECT_EQ(year->text(), "1");
    year->setText("2004");
    year->setSelection(0, 1);
    // Backspace with a part selected also empties the whole box, where the plain edit would leave
    // 004.
    press(QChar(8));
    EXPECT_TRUE(year->text().isEmpty());
}

TEST_F(EnquirySelectTest, TheBusyClientPagesFiftyAtATimeForwardAndBack) {
    holdDemoRights();  // every user's policies
    frmEnquiryPolicySelect s;
    s.txtClientID->setText("8000005");
    cmdRetrieve_Click_Core(s);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("|").toStdString();
    // The first entry has no command and describes the page the retrieve itself brought. Going
    // back to pages 2 and 1 must restore the same ranges and buttons as on the way forward.
    const struct {
        bool (*command)(frmEnquiryPolicySelect&);
        const char* from;
        int rows;
        bool back, more;
    } pages[] = {{nullptr, "1-50 of 120", 50, false, true},
                 {cmdMore_Click_Core, "51-100 of 120", 50, true, true},
                 {cmdMore_Click_Core, "101-120 of 120", 20, true, false},
                 {cmdBack_Click_Core, "51-100 of 120", 50, true, true},
                 {cmdBack_Click_Core, "1-50 of 120", 50, false, true}};
    QString firstOfPage2;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.from);
        if (p.command) p.command(s);
        EXPECT_TRUE(s.pnlStatus->text().startsWith(QString::fromLatin1(p.from) + "  ")) << s.pnlStatus->text().toStdString();
        EXPECT_EQ(s.grdPolicySelect().MaxRows(), p.rows);
        EXPECT_EQ(s.cmdBack->isVisibleTo(&s), p.back);
        EXPECT_EQ(s.cmdMore->isVisibleTo(&s), p.more);
        EXPECT_TRUE(s.cmdPrint->isEnabled());
    }
    // The premium of all 120 rows, summed exactly: 12 policies of 10 transactions.
    Currency sum;
    // The premiums run from 1,010.50 (p 1, e 0) to 1,129.50 (p 12, e 9) and come to 128,400.00.
    // Page 1 is on show again by now, so a total of the listed 50 rows alone would not match.
    for (int p = 1; p <= 12; ++p)
        for (int e = 0; e < 10; ++e) sum += *Currency::parse(QString::number(1000 + p * 10 + e) + ".50");
    EXPECT_TRUE(s.pnlStatus->text().endsWith(":" + StandardText(sum))) << s.pnlStatus->text().toStdString();
    // Columns as the fill writes them: Type, Premium, the product code at 51, the department item.
    EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 2), "N");
    EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 5), "1,010.50");
    // Index 50 is the 51st character, so the product text is laid out one place tighter than the
    // department item, whose code starts at index 61.
    EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 10).mid(50), "PRP01");
    EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 14).mid(61), "10");
}

// Results the server lays out: rows the client-side restrictions refuse (group G9), an empty
// answer, and every row refused.
class EnquiryResultTest : public EnquirySelectTest {
protected:
    // Builds one result row of 40 columns, blank except where the screen's tests need a value. The
    // number is padded to nine digits, so row(7) is P000000007; index 3 is the record type, 14 the
    // premium with four decimals and 35 the group that the restrictions look at.
    static QStringList row(int n, const QString& group = QStringLiteral("001"), const QString& type = "E",
                           const QString& premium = "100.0000") {
        QStringList r;
        for (int i = 1; i <= 40; ++i) r << QString();
        r[0] = r[1] = QStringLiteral("P%1").arg(n, 9, 10, QChar(u'0'));
        r[2] = "0";
        r[3] = type;
        r[14] = premium;
        r[35] = group;
        r[38] = "CHN";
        return r;
    }
};

TEST_F(EnquiryResultTest, RestrictedRowsAreSkippedAndThePageStillListsFifty) {
    QVector<QStringList> rows;
    // Rows 7, 14 and so on to 56 are the eight refused among the first 58, so listing fifty rows
    // takes 58 raw ones. A page counted in raw rows would list only 43 and start the next page at
    // row 51.
    for (int i = 1; i <= 70; ++i) rows << row(i, i % 7 == 0 ? "G9" : "001");  // 10 refused, 60 pass
    const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), rows);
    frmEnquiryPolicySelect s;
    cmdRetrieve_Click_Core(s);
    EXPECT_EQ(s.grdPolicySelect().MaxRows(), 50);
    EXPECT_FALSE(column(s, 0).contains("P000000007"));
    EXPECT_TRUE(s.pnlStatus->text().startsWith("1-50 of 60  ")) << s.pnlStatus->text().toStdString();
    cmdMore_Click_Core(s);
    // The 50th listed row is raw row 58; the next page starts after it.
    EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 0), "P000000059");
    // Raw rows 59 to 70 are twelve, of which 63 and 70 are refused.
    EXPECT_EQ(s.grdPolicySelect().MaxRows(), 10);
    EXPECT_TRUE(s.pnlStatus->text().startsWith("51-60 of 60  ")) << s.pnlStatus->text().toStdString();
}

TEST_F(EnquiryResultTest, NothingFoundOrEveryRowRefusedReportsAndOffersNoList) {
    const struct {
        const char* what;
        QVector<QStringList> rows;
        const char* status;
    } cases[] = {{"no row", {}, ""}, {"every row refused", {row(1, "G9"), row(2, "G9")}, "1-0 of 0  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), c.rows);
        frmEnquiryPolicySelect s;
        // The box log gathers across cases, so it is emptied before the retrieve whose messages
        // are compared.
        boxes->clear();
        cmdRetrieve_Click_Core(s);
        EXPECT_EQ(boxTexts(), QStringList({"<2604>"}));
        EXPECT_EQ(s.grdPolicySelect().MaxRows(), 0);
        EXPECT_FALSE(s.cmdPrint->isEnabled());
        EXPECT_FALSE(s.cmdExport->isEnabled());
        // Only as many characters as the case gives are compared; what follows the prefix is left
        // open.
        EXPECT_EQ(s.pnlStatus->text().left(int(strlen(c.status))), QString::fromLatin1(c.status));
    }
}

// A search the server refuses (the error already reported) leaves nothing to print or export.
TEST_F(EnquiryResultTest, AReportedErrorKeepsTheListButtonsOff) {
    frmEnquiryPolicySelect s;
    s.txtClientID->setText("8000005");
    // Changed after the screen is constructed, so the load still runs in a valid language and only
    // the search meets the unknown one.
    gstrLanguageID = "77";  // no language of the office: the server refuses the search
    boxes->clear();
    cmdRetrieve_Click_Core(s);
    // The error number separates a failed search from an empty one. Both leave the buttons off,
    // but nothing found (2604) must not be reported on top of the server's error.
    EXPECT_NE(glLastSqlMessageNo, 0);
    EXPECT_FALSE(boxTexts().contains("<2604>"));
    EXPECT_FALSE(s.cmdPrint->isEnabled());
    EXPECT_FALSE(s.cmdExport->isEnabled());
}

TEST_F(EnquiryResultTest, RowsOfTheRecordTypesShowTheirExpiryAndReasonAndOneRowIsPicked) {
    // The two dates differ so that a mix-up shows: for an endorsement the expiry column must take
    // the date at index 25, not the one at 13.
    QStringList endorsement = row(1, "001", "E");
    endorsement[13] = "2026-01-01T00:00:00.000";
    endorsement[25] = "2026-06-30T00:00:00.000";
    QStringList reversal = row(2, "001", "C");
    reversal[26] = "OS";
    reversal[17] = "99";  // a department off the list
    const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), {endorsement, reversal});
    frmEnquiryPolicySelect s;
    cmdRetrieve_Click_Core(s);
    forms::Grid& g = s.grdPolicySelect();
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 4), FormatServerDate("2026-06-30T00:00:00.000"));
    // A department code without an entry in the department list leaves the cell empty instead of
    // showing the bare code.
    EXPECT_TRUE(g.TextMatrix(2, 14).isEmpty());
    // With two rows the choice is left to the user; a single row, as in the second retrieve,
    // counts as clicked at once.
    EXPECT_FALSE(s.bRowClicked);
    const StandInProcedure one(QStringLiteral("cl_chn_enq_policy_search"), {row(3)});
    boxes->queueAnswer(forms::vbYes);  // the list may be replaced (133)
    s.chkShowLatest->setChecked(true);
    cmdRetrieve_Click_Core(s);
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_TRUE(s.bRowClicked);
    // Show Latest hides the Type column and asks for the latest records only.
    EXPECT_TRUE(g.isColumnHidden(2 - g.FixedCols()));
    // Counted from 0, the criteria take values 0 to 17 and the paging tail 18 to 24, so this is
    // the last value of the tail, the latest-only flag.
    EXPECT_EQ(one.calls.value(0).value(24), "1");
}

// The premiums and the total go into the display currency through the converter, thirty to a
// call, or not at all.
TEST_F(EnquiryResultTest, PremiumsAndTheTotalShowInTheDisplayCurrencyOrStayAsTheyWere) {
    gbConvertDispCur = true;
    gstrPolCurCd = "CNY";
    gstrDispCurCd = "USD";
    gstrConvProposalDt = "06/30/2026";
    // These units make a rate of 0.5, as -125.50 turning into -62.75 below shows.
    const ExchangeRate half = ExchangeRate::fromUnits(50000000);
    const struct {
        const char* what;
        int rows;
        // Result codes in the order of the calls: 0 succeeds and 7 fails. The cases with an empty
        // list expect every call to succeed.
        std::vector<qint32> codes;
        // The listed rows go in batches of at most thirty, followed by one call for the total.
        // Exactly 30 rows must not cause an empty second batch, and after a failed batch the total
        // is no longer asked for.
        std::vector<size_t> calls;  // amounts per call
        bool converted;
    } cases[] = {
        {"30 rows", 30, {}, {30, 1}, true},
        {"31 rows", 31, {}, {30, 1, 1}, true},
        {"50 rows", 50, {}, {30, 20, 1}, true},
        {"the second batch fails", 50, {0, 7}, {30, 20}, false},
        {"the total fails", 10, {0, 7}, {10, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QVector<QStringList> rows;
        // The first premium is negative so that the sign is carried through the conversion and the
        // grid's formatting.
        for (int i = 1; i <= c.rows; ++i) rows << row(i, "001", "E", i == 1 ? "-125.5000" : "10.0000");
        const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), rows);
        setConversionTestAnswers(ConversionTestAnswers{c.codes, half});
        frmEnquiryPolicySelect s;
        boxes->clear();
        cmdRetrieve_Click_Core(s);
        std::vector<size_t> calls;
        for (const ConversionCall& call : conversionTestCalls()) calls.push_back(call.amounts.size());
        EXPECT_EQ(calls, c.calls);
        // The unconverted total: 364.50 for 50 rows and -35.50 for 10.
        const QString total = StandardText(*Currency::parse("-125.50") + Currency::fromWhole(10) * (c.rows - 1));
        if (c.converted) {
            EXPECT_EQ(ShownAmountOf(s.grdPolicySelect().TextMatrix(1, 5)), *Currency::parse("-62.75"));
            EXPECT_EQ(ShownAmountOf(s.grdPolicySelect().TextMatrix(2, 5)), Currency::fromWhole(5));
            EXPECT_FALSE(s.pnlStatus->text().endsWith(":" + total)) << s.pnlStatus->text().toStdString();
        } else {
            // Row 1 belongs to the batch that succeeded and still shows its old amount: converted
            // amounts may reach the grid only after every call has succeeded, or one list would
            // mix two currencies.
            EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 5), "-125.50");
            EXPECT_EQ(s.grdPolicySelect().TextMatrix(c.rows, 5), "10.00");
            EXPECT_TRUE(s.pnlStatus->text().endsWith(":" + total)) << s.pnlStatus->text().toStdString();
            // A failure is reported once, however many amounts were left unconverted.
            EXPECT_EQ(boxTexts(), QStringList({"Error Converting to the Display Currency"}));
        }
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test

namespace koru::test {
namespace KORU_FILE_NS {

// The expected height is that of eleven rows for all three counts, so the twelfth row no longer
// enlarges the grid and brings the vertical scroll bar instead. The row height is read from the
// grid, as the formula has to follow it.
TEST_F(EnquiryResultTest, TheGridGrowsUpToElevenRowsAndScrollsFromTwelve) {
    for (int n : {11, 12, 13}) {
        SCOPED_TRACE(n);
        QVector<QStringList> rows;
        for (int i = 1; i <= n; ++i) rows << row(i);
        const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), rows);
        frmEnquiryPolicySelect s;
        cmdRetrieve_Click_Core(s);
        forms::Grid& g = s.grdPolicySelect();
        ASSERT_EQ(g.MaxRows(), n);
        EXPECT_EQ(g.Height(), 595 + 11 * (g.RowHeight(1) + 10));
        EXPECT_EQ(g.ScrollBars(), n < 12 ? forms::Grid::ScrollBarsHorizontal : forms::Grid::ScrollBarsBoth);
    }
}

// Marine certificates: only a marine policy is searched; only its certificate rows are listed, up
// to the first of certificate 0, on one page.
TEST_F(EnquiryResultTest, MarineCertificatesListOnlyTheCertificateRowsOfAMarinePolicy) {
    // Must be set before the screen is constructed and the retrieve runs; TearDown takes it back.
    gbMarineCertEnquiry = true;
    // Index 2 is the certificate number and index 24 the flag that marks a certificate row.
    const auto certificate = [](int n, const char* cert, const char* flag) {
        QStringList r = row(n);
        r[2] = QString::fromLatin1(cert);
        r[24] = QString::fromLatin1(flag);
        return r;
    };
    // Row 1 is skipped for its flag N, row 2 is listed, and row 3 with certificate 0 is listed and
    // ends the list. Row 4 and the 56 rows added next all carry the flag, so running past the end
    // would show as extra rows and a More button.
    QVector<QStringList> rows{certificate(1, "1", "N"), certificate(2, "5", "Y"), certificate(3, "0", "Y"),
                              certificate(4, "6", "Y")};
    for (int i = 5; i <= 60; ++i) rows << certificate(i, "7", "Y");
    const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), rows);
    const StandInProcedure product(QStringLiteral("cl_chl_selectprod_tpolicy"), {{"PRP01"}, {"CGO01"}});
    for (const char* line : {"01", "08"}) {
        SCOPED_TRACE(line);
        const StandInProcedure majorLine(QStringLiteral("cl_chl_selectMLC_tproduct"), {{QString::fromLatin1(line)}});
        frmEnquiryPolicySelect s;
        s.txtPolicyNo->setText("M1");
        boxes->clear();
        const qsizetype searches = search.calls.size();
        cmdRetrieve_Click_Core(s);
        EXPECT_EQ(majorLine.calls.value(0), QStringList({"CGO01"}));  // the last row's product
        if (QString::fromLatin1(line) != u"08") {
            EXPECT_EQ(boxTexts(), QStringList({"Not a Marine Policy"}));
            // The line of business is checked first: a policy that is not marine costs no search.
            EXPECT_EQ(search.calls.size(), searches);
            continue;
        }
        EXPECT_EQ(column(s, 1), QStringList({"5", "0"}));
        EXPECT_FALSE(s.cmdMore->isVisibleTo(&s));
        EXPECT_FALSE(s.cmdBack->isVisibleTo(&s));
    }
}

TEST_F(EnquiryResultTest, EnterInThePolicyOrCertificateBoxRetrieves) {
    const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), {row(1), row(2)});
    frmEnquiryPolicySelect s;
    // The handlers take the key by reference and set it to 0 once handled, so it has to be 13
    // again before each call.
    qint16 enter = 13;
    txtPolicyNo_KeyPress_Core(s, enter);
    EXPECT_TRUE(search.calls.isEmpty());  // a blank number: nothing
    s.txtCertificateNo->setText("3");
    enter = 13;
    txtCertificateNo_KeyPress_Core(s, enter);
    // A certificate number alone is not enough: message 2529 is raised and the server is not
    // asked.
    EXPECT_EQ(boxTexts(), QStringList({"<2529>"}));
    EXPECT_TRUE(search.calls.isEmpty());
    s.txtPolicyNo->setText("P000000001");
    for (auto key : {txtPolicyNo_KeyPress_Core, txtCertificateNo_KeyPress_Core}) {
        enter = 13;
        // The second retrieve meets a list that is already filled and asks before replacing it,
        // hence the Yes.
        boxes->queueAnswer(forms::vbYes);
        key(s, enter);
        EXPECT_EQ(enter, 0);
    }
    ASSERT_EQ(search.calls.size(), 2);
    // Values 0 to 2 of the call are group, office and user; the policy number and the certificate
    // follow.
    EXPECT_EQ(search.calls[0][3], "P000000001");
    EXPECT_EQ(search.calls[0][4], "3");
    EXPECT_EQ(s.grdPolicySelect().MaxRows(), 2);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test

namespace koru::test {
namespace KORU_FILE_NS {

// Counts past 32767 rows: the status line and the pages go on without wrapping.
TEST_F(EnquiryResultTest, AResultPast32767RowsCountsOn) {
    // 32800 is 33 more than a signed 16-bit counter can hold. At 1.0000 a row, the total equals
    // the row count, so a lost row would show in both figures.
    QVector<QStringList> rows;
    for (int i = 1; i <= 32800; ++i) rows << row(i, "001", "E", "1.0000");
    const StandInProcedure search(QStringLiteral("cl_chn_enq_policy_search"), rows);
    frmEnquiryPolicySelect s;
    cmdRetrieve_Click_Core(s);
    EXPECT_EQ(s.pnlStatus->text(), "1-50 of 32800  Total Premium:32,800.00");
    EXPECT_TRUE(s.cmdMore->isVisibleTo(&s));
    cmdMore_Click_Core(s);
    EXPECT_TRUE(s.pnlStatus->text().startsWith("51-100 of 32800  ")) << s.pnlStatus->text().toStdString();
    // No row is refused here, so page 2 starts at raw row 51.
    EXPECT_EQ(s.grdPolicySelect().TextMatrix(1, 0), "P000000051");
}

// A name key whose search screen cannot be had ends there: the key is dropped, the pointer is
// back and the number box keeps what it held.
TEST_F(EnquiryResultTest, ANameKeyWhoseSearchCannotOpenEndsTheKey) {
    frmEnquiryPolicySelect s;
    // Filled in beforehand so that clearing the number before the search screen is known to open
    // would be noticed.
    s.txtProducerCd->setText("77");
    qint16 key = 'G';
    txtProdName_KeyPress_Core(s, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(forms::MousePointer(), forms::vbDefault);
    EXPECT_EQ(s.txtProducerCd->text(), "77");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
