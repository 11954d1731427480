// Quote issue and undo on the real engine, the Quote History screen clicked and typed on, and the
// Display Currency choice.
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"
#include "worksheet/frmDispCur.h"
#include "worksheet/frmQuote.h"
#include "worksheet/quote.h"
#include "worksheet/worksheet_screens.h"

#include <QAction>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs each test as ANNA on WIP Q000000001, iteration 1, new business. No rows are stored at the
// start: a test adds those it needs with keyRow or history, because some cases depend on there
// being none.
class QuoteTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        // A fatal failure inside a helper ends only the helper. The macro passes it on, so SetUp
        // stops instead of going on without message texts.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({2597, 2598, 12182, 20410, 21350, 21351}));
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrLanguageID = QStringLiteral("1");
        gstrLoginID = QStringLiteral("ANNA");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrRefNo = QStringLiteral("Q000000001");
        gstrWipIterNo = QStringLiteral("1");
        gstrAppMode = QStringLiteral("NS");
        // openQuote and openDispCur create their screens by name, so the names must be registered
        // before either is called.
        registerWorksheetScreens();
    }
    // The screens go before the base session is torn down. A screen that has already deleted
    // itself has set its QPointer to null, and deleting null does nothing.
    void TearDown() override {
        delete quote.data();
        delete dispCur.data();
        SessionTest::TearDown();
    }

    // The WIP's key row of iteration it and one live coverage on the worksheet.
    void keyRow(const QString& it) {
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                                   "VALUES ('001', 'Q000000001', ?, 'NS')"),
                    {it});
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "level_cd, premium_amt) VALUES ('Q000000001', ?, 1, 1, 1, 1, 'C', 1200)"),
                    {it});
    }
    // Writes a history line directly, without issuing a quote, so the screen tests can choose the
    // iterations and remarks they show.
    void history(const QString& it, const QString& remarks) {
        server->sql(QStringLiteral("INSERT INTO tquotehis (wip_no, wip_iteration_no, remarks_txt, quote_dt, premium_amt, "
                                   "userid_cd) VALUES ('Q000000001', ?, ?, '2026-12-01T10:30:00.000', 1200, 'ANNA')"),
                    {it, remarks});
    }
    QString sqlValue(const QString& sql) {
        const auto r = server->sql(sql);
        return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString();
    }

    // Creates the screen by name and shows it. Mode and history rows must be in place before the
    // call, since the tests check what the screen has read as it opens.
    frmQuote& openQuote() {
        quote = qobject_cast<frmQuote*>(forms::createScreen(QStringLiteral("frmQuote")));
        quote->show();
        return *quote;
    }
    static void clickLine(frmQuote& s, int line) {
        forms::Grid* g = s.grdQuoteGrid;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(line - 1, 1)).center());
    }

    QPointer<frmQuote> quote;
    QPointer<frmDispCur> dispCur;
};

// Issuing iteration 1 puts a copy of its worksheet row under iteration 2 and makes 2 the one in
// hand. The history line and gstrQuoteBaseIterNo keep 1, the iteration that was quoted.
TEST_F(QuoteTest, IssueMovesTheWipToTheNextIterationAndRecordsTheQuotedOne) {
    keyRow("1");
    IssueQuote();
    EXPECT_EQ(gstrWipIterNo, "2");
    EXPECT_EQ(gstrQuoteBaseIterNo, "1");
    EXPECT_EQ(boxes->texts(), QStringList{"<12182> 2"});
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'Q000000001' AND wip_iter_no = '2'"), "1");
    EXPECT_EQ(sqlValue("SELECT wip_iteration_no FROM tquotehis WHERE wip_no = 'Q000000001'"), "1");
    EXPECT_EQ(sqlValue("SELECT userid_cd FROM tquotehis WHERE wip_no = 'Q000000001'"), "ANNA");

    // The next quote goes on from there.
    IssueQuote();
    // The second issue starts from 2, so the WIP goes to 3 and a second history line joins the
    // first.
    EXPECT_EQ(gstrWipIterNo, "3");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tquotehis WHERE wip_no = 'Q000000001'"), "2");
}

// A refused issue must leave no trace: one box, the same iteration in hand, no copied worksheet
// row and no history line. At 99 the next iteration would be 99 + 1 = 100, which is already
// refused.
TEST_F(QuoteTest, NoQuotePastTheLastIterationOrWithoutANextOne) {
    const struct {
        const char* name;
        const char* keyIteration;  // the WIP's stored iteration; none: the server knows no WIP
        const char* inHand;
        const char* box;
    } cases[] = {
        {"in hand past 99", "99", "100", "<2598>"},
        {"the next would be 100", "99", "99", "<2598>"},
        {"no iteration on the server", nullptr, "1", "<20410>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so the rows of the case before are removed. Otherwise the
        // third case would still find an iteration, and the row counts below would add up.
        server->sql(QStringLiteral("DELETE FROM tpolkeyw"));
        server->sql(QStringLiteral("DELETE FROM twrkgrid"));
        if (c.keyIteration) keyRow(QLatin1String(c.keyIteration));
        gstrWipIterNo = QLatin1String(c.inHand);
        boxes->clear();
        IssueQuote();
        EXPECT_EQ(boxes->texts(), QStringList{QLatin1String(c.box)});
        EXPECT_EQ(gstrWipIterNo, QLatin1String(c.inHand));
        // keyRow stores one worksheet row, so a count of 2 would mean that the refused issue had
        // copied it.
        EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM twrkgrid"), c.keyIteration ? "1" : "0");
        EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tquotehis"), "0");
    }
}

// ConfirmQuoteUndo answers whether the caller may go on. It is true without a question when no
// quote stands, false when the user says No, and true after Yes.
TEST_F(QuoteTest, UndoAskedOnlyWhileAQuoteStands) {
    keyRow("1");
    boxes->clear();
    EXPECT_TRUE(ConfirmQuoteUndo());
    EXPECT_TRUE(boxes->texts().isEmpty());

    IssueQuote();
    ASSERT_EQ(gstrWipIterNo, "2");
    boxes->clear();
    boxes->queueAnswer(forms::vbNo);
    EXPECT_FALSE(ConfirmQuoteUndo());
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<2597>");
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNo);
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    // No leaves the quote as it was: iteration 1 is still the base and its key row still has the
    // status QS.
    EXPECT_EQ(gstrQuoteBaseIterNo, "1");
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_iteration_no = '1'"), "QS");

    boxes->queueAnswer(forms::vbYes);
    EXPECT_TRUE(ConfirmQuoteUndo());
    // Yes moves the base from 1 to 2, the iteration in hand. The history line is kept and marked
    // with undo_fg, and the QS status of iteration 1 is taken away.
    EXPECT_EQ(gstrQuoteBaseIterNo, "2");
    EXPECT_EQ(sqlValue("SELECT undo_fg FROM tquotehis"), "Y");
    EXPECT_TRUE(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_iteration_no = '1'").isEmpty());
    // Undone, it is not offered again.
    boxes->clear();
    EXPECT_TRUE(ConfirmQuoteUndo());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// The quote's writes that the server refuses: the quote itself stands, and the user is told what
// was not written instead of being left to think it was.
TEST_F(QuoteTest, AHistoryLineNotWrittenIsToldAfterTheIssuedQuote) {
    // The fault can be set before keyRow because it hits only the history statement; the inserts
    // of keyRow and the issue itself go through.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_quotehis_pri"));
    keyRow("1");
    IssueQuote();
    EXPECT_EQ(gstrWipIterNo, "2");  // the quote itself was issued
    const QStringList said = boxes->texts();
    ASSERT_GE(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_EQ(said.first(), "<12182> 2");
    // A failure box holds the number, a line break and the text, unlike the plain message text of
    // the issue's own box.
    EXPECT_EQ(said.last(), QString("21350\r\n<21350>"));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tquotehis"), "0");
}

// The fault is set after the issue, so that a quote stands and only its undo fails. The answer is
// still true: a failed undo is reported but does not stop the caller.
TEST_F(QuoteTest, AnUndoNotCarriedOutIsToldAndTheIssueGoesOn) {
    keyRow("1");
    IssueQuote();
    ASSERT_EQ(gstrWipIterNo, "2");
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_QUOTE_undo"));
    EXPECT_TRUE(ConfirmQuoteUndo());
    const QStringList said = boxes->texts();
    ASSERT_GE(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_EQ(said.first(), "<2597>");
    EXPECT_EQ(said.last(), QString("21351\r\n<21351>"));
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkeyw WHERE wip_iteration_no = '1'"), "QS");  // not undone
}

TEST_F(QuoteTest, HistoryShowsEachQuoteAndSavesTheRemarksOfTheClickedLine) {
    history("1", "first offer");
    history("2", "");
    frmQuote& s = openQuote();
    EXPECT_EQ(s.lblDisplayWIPNo->text(), "Q000000001");
    const forms::Grid* g = s.grdQuoteGrid;
    EXPECT_EQ(g->TextMatrix(0, 1), "Remarks");
    EXPECT_EQ(g->TextMatrix(0, 4), "User Id");
    EXPECT_EQ(g->TextMatrix(1, 0), "1");
    EXPECT_EQ(g->TextMatrix(2, 1), "");
    // Only the start is compared, so the test does not depend on how many decimals the grid shows.
    EXPECT_TRUE(g->TextMatrix(1, 3).startsWith("1200"));
    // The first line is selected as the screen opens.
    EXPECT_EQ(s.lblDisplayWIPIterationNO->text(), "1");
    EXPECT_EQ(s.txtQuote->text(), "first offer");
    EXPECT_TRUE(s.cmdUpdate->isEnabled());

    clickLine(s, 2);
    EXPECT_EQ(s.lblDisplayWIPIterationNO->text(), "2");
    EXPECT_EQ(s.txtQuote->text(), "");
    QTest::keyClicks(s.txtQuote, "Client's second offer");
    QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
    // Both rows are read back, since an update that missed the iteration in its condition would
    // also overwrite the remarks of iteration 1.
    EXPECT_EQ(sqlValue("SELECT remarks_txt FROM tquotehis WHERE wip_iteration_no = '2'"), "Client's second offer");
    EXPECT_EQ(sqlValue("SELECT remarks_txt FROM tquotehis WHERE wip_iteration_no = '1'"), "first offer");
    // The grid must show the new remarks without being opened again, and the box is emptied once
    // they are saved.
    EXPECT_EQ(g->TextMatrix(2, 1), "Client's second offer");
    EXPECT_TRUE(s.txtQuote->text().isEmpty());

    // A line without a quote: nothing to update.
    clickLine(s, 3);
    EXPECT_TRUE(s.lblDisplayWIPIterationNO->text().isEmpty());
    EXPECT_FALSE(s.cmdUpdate->isEnabled());
    EXPECT_FALSE(s.cmdPrint->isEnabled());
}

TEST_F(QuoteTest, RefusedRemarksStayInTheBox) {
    history("1", "first offer");
    frmQuote& s = openQuote();
    // Gone behind the screen's back.
    server->sql(QStringLiteral("DELETE FROM tquotehis"));
    // The row was there when the screen opened, so Update is enabled, but now it finds nothing to
    // change. The user must get a box and keep the typed text to try again.
    s.txtQuote->setText("kept");
    boxes->clear();
    QTest::mouseClick(s.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(s.txtQuote->text(), "kept");
    EXPECT_FALSE(boxes->texts().isEmpty());
}

// The mode is set before the screen opens. Clicking a line still shows its remarks, but unlike in
// new business it must not enable Update.
TEST_F(QuoteTest, EnquiryShowsTheHistoryReadOnly) {
    history("1", "first offer");
    gstrAppMode = QStringLiteral("QS");
    frmQuote& s = openQuote();
    EXPECT_FALSE(s.cmdUpdate->isEnabled());
    EXPECT_FALSE(s.cmdPrint->isEnabled());
    EXPECT_TRUE(forms::Locked(s.txtQuote));
    clickLine(s, 1);
    EXPECT_EQ(s.txtQuote->text(), "first offer");
    EXPECT_FALSE(s.cmdUpdate->isEnabled());
}

TEST_F(QuoteTest, EmptyHistoryOpensWithNothingSelected) {
    frmQuote& s = openQuote();
    EXPECT_TRUE(s.lblDisplayWIPIterationNO->text().isEmpty());
    EXPECT_FALSE(s.cmdUpdate->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty());
    QTest::mouseClick(s.cmdClose, Qt::LeftButton);
    QTest::qWait(0);
    // A screen closed with deleteLater goes only when its DeferredDelete event is handled. Sending
    // that event here makes the deletion happen inside the test, so that the QPointer can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(quote.isNull());
}

// Each case sets the globals and tries both menu calls. Rows 1 and 5 differ only in the master
// link "u ", which alone stops the issue; the lower case and the trailing blank must not hide it.
TEST_F(QuoteTest, QuoteMenusFollowTheTransactionAndTheWip) {
    const struct {
        const char* mode;
        const char* iteration;
        bool resumed;
        const char* link;
        bool issueAfterRating, detailsAfterRating, detailsAfterChange;
    } cases[] = {
        {"NS", "1", false, "", true, false, false},
        {"RS", "2", false, "", true, false, true},   // quoted before: its history stays open
        {"ES", "1", false, "", false, false, false},
        {"NS", "1", true, "", false, true, true},    // resumed
        {"NS", "1", false, "u ", false, false, false},  // under a master, in any case
        {"QS", "1", false, "", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.iteration + (c.resumed ? " resumed " : " ") + c.link);
        gstrAppMode = QLatin1String(c.mode);
        gstrWipIterNo = QLatin1String(c.iteration);
        gbResumeWip = c.resumed;
        gstrMasterLinkType = QLatin1String(c.link);
        QAction issue(nullptr), details(nullptr);
        // Both actions start disabled, so an enabled one below was switched on by
        // SetQuoteMenuState.
        issue.setEnabled(false);
        details.setEnabled(false);
        SetQuoteMenuState(&issue, &details);
        EXPECT_EQ(issue.isEnabled(), c.issueAfterRating);
        EXPECT_EQ(details.isEnabled(), c.detailsAfterRating);
        // Enabled again on purpose: a disabled Details after the next call was then switched off
        // by that call, and not left over from the one before.
        details.setEnabled(true);
        DisableIssueQuoteMenu(&issue, &details);
        EXPECT_FALSE(issue.isEnabled());
        EXPECT_EQ(details.isEnabled(), c.detailsAfterChange);
    }
    gbResumeWip = false;
    gstrMasterLinkType.clear();
}

// Adds the currency screen to the quote session; the inherited TearDown deletes whatever dispCur
// still points to.
class DispCurTest : public QuoteTest {
protected:
    // Passing false creates the screen without showing it, for the fallback that records a
    // currency unseen.
    frmDispCur& openDispCur(bool shown = true) {
        dispCur = qobject_cast<frmDispCur*>(forms::createScreen(QStringLiteral("frmDispCur")));
        if (shown) dispCur->show();
        return *dispCur;
    }
    // Selects the entry whose text from position 60 on, trimmed, equals the code; the description
    // stands before it. A code that is not in the list leaves the selection as it was.
    static void choose(frmDispCur& s, const QString& code) {
        for (int i = 0; i < forms::ListCount(s.cmbDispCurCd); ++i)
            if (forms::List(s.cmbDispCurCd, i).mid(60).trimmed() == code) forms::setListIndex(s.cmbDispCurCd, i);
    }
};

TEST_F(DispCurTest, OpensOnThePolicyCurrencyAndOKRaisesTheFlagOnlyForAnother) {
    // The trailing blank is deliberate: "USD " must still find the list's USD, and the code
    // recorded as previous has no blank.
    gstrPolCurCd = QStringLiteral("USD ");
    {
        frmDispCur& s = openDispCur();
        EXPECT_EQ(forms::ListText(s.cmbDispCurCd).mid(60).trimmed(), "USD");
        EXPECT_EQ(gstrPrevDispCurCd, "USD");
        EXPECT_EQ(gstrPrevDispCurDesc, "US Dollar");
        QTest::mouseClick(s.cmdOk, Qt::LeftButton);
        EXPECT_EQ(gstrDispCurCd, "USD");
        // The currency taken is the policy's own, so there is nothing to convert and the flag
        // stays down.
        EXPECT_FALSE(gbConvertDispCur);
    }
    {
        frmDispCur& s = openDispCur();
        choose(s, "EUR");
        QTest::mouseClick(s.cmdOk, Qt::LeftButton);
        EXPECT_EQ(gstrDispCurCd, "EUR");
        EXPECT_EQ(gstrDispCurDesc, "Euro");
        EXPECT_TRUE(gbConvertDispCur);
    }
    {
        // Back to the policy currency: the screen never lowers the flag.
        frmDispCur& s = openDispCur();
        // Nothing is chosen this time. The screen opens on the policy currency and not on the EUR
        // taken last, so OK alone brings USD back.
        QTest::mouseClick(s.cmdOk, Qt::LeftButton);
        EXPECT_EQ(gstrDispCurCd, "USD");
        EXPECT_TRUE(gbConvertDispCur);
    }
}

TEST_F(DispCurTest, CancelChangesNothing) {
    gstrPolCurCd = QStringLiteral("CNY");
    gstrDispCurCd = QStringLiteral("HKD");
    gstrDispCurDesc = QStringLiteral("Hong Kong Dollar");
    frmDispCur& s = openDispCur();
    choose(s, "EUR");
    // Escape works as Cancel: EUR was selected but never confirmed, so HKD and its description
    // stay.
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_EQ(gstrDispCurCd, "HKD");
    EXPECT_EQ(gstrDispCurDesc, "Hong Kong Dollar");
    EXPECT_FALSE(gbConvertDispCur);
}

TEST_F(DispCurTest, UnknownPolicyCurrencySelectsNothingAndKeepsThePrevious) {
    gstrPolCurCd = QStringLiteral("XYZ");
    gstrPrevDispCurCd = QStringLiteral("CNY");
    gstrPrevDispCurDesc = QStringLiteral("Chinese Yuan Renminbi");
    frmDispCur& s = openDispCur();
    // XYZ is not in the list, so nothing is selected and the previous currency is not overwritten
    // with an empty one.
    EXPECT_EQ(forms::ListIndex(s.cmbDispCurCd), -1);
    EXPECT_EQ(gstrPrevDispCurCd, "CNY");
    QTest::mouseClick(s.cmdOk, Qt::LeftButton);
    EXPECT_TRUE(gstrDispCurCd.isEmpty());
    // OK without a selection records an empty code. That is not the policy currency XYZ, so the
    // flag goes up.
    EXPECT_TRUE(gbConvertDispCur);
}

// The substitute for the OK click must work on a screen that was never shown: it replaces EUR with
// the policy currency CNY, fills in the description from the list and leaves the flag down.
TEST_F(DispCurTest, FallbackRecordsThePolicyCurrencyWithoutShowingTheScreen) {
    gstrPolCurCd = QStringLiteral("CNY");
    gstrDispCurCd = QStringLiteral("EUR");
    frmDispCur& s = openDispCur(false);
    s.cmdOk_Click_Substitute();
    EXPECT_EQ(gstrDispCurCd, "CNY");
    EXPECT_EQ(gstrDispCurDesc, "Chinese Yuan Renminbi");
    EXPECT_FALSE(gbConvertDispCur);
}

}  // namespace
}  // namespace koru::test
