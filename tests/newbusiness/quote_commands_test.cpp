// The Save/Quote/Bind commands that end the work on a WIP without a bind, on the real screen and
// server: what each writes, which boxes it shows, when the screen stays open; and the WIP dialogs.
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "newbusiness/MLSaveQuoteCommands_cr.h"
#include "newbusiness/frmCHNCovNotesValidityPd.h"
#include "newbusiness/frmCHNQuoteValidityPeriod.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/frmWIPMaint.h"
#include "newbusiness/frmWIPSelect.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "shell/frmDba.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/support/test_procedures.h"
#include "worksheet/ratingstate.h"

#include <QCheckBox>
#include <QDate>
#include <QPointer>
#include <QTest>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Clicks the buttons of frmMLSaveQuoteBind and its dialogs, then reads back the database rows, the
// message boxes and the process-wide globals they changed. A test puts one WIP in work with inWork
// or reset, queues the answers to the coming boxes in the order they will be asked, clicks, and
// compares. The globals and the WIP's rows have to agree, as the commands find their WIP through
// gstrRefNo and gstrWipIterNo. The fixtures derived from this one drop the DBA right or add
// helpers for the WIP dialogs.
class QuoteCommandsTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        start(rights());
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrProductCd = "PRP01";
        gstrAppTitle = "KORU";
        gstrEnsureUserID = server->user();
        server->sql("INSERT INTO tproduct (ref_group_cd, product_cd, product_type_cd) VALUES ('CHN001', 'PRP01', '')");
        inWork("NS", "W000000036");
        // A bare widget is registered under the print screen's name. The modal handler records
        // that name in shown, which is how the tests see that a command got as far as printing.
        forms::registerScreen("ShowPrintDocSelect", [] {
            auto* w = new QWidget;
            w->setObjectName("ShowPrintDocSelect");
            forms::markLoaded(w);
            return w;
        });
        registered = true;
        // Registration ends here: the seam notes the mode it was called with and answers with the
        // registered field, so a test makes registration fail by setting that field to false.
        setRegisterClientServerProcessSeam([this](const QString& mode) {
            registeredModes << mode;
            return registered;
        });
        // The validity dialog is answered with its days as they are; the others are closed.
        answerScreens([](QWidget* w) {
            if (auto* v = qobject_cast<frmCHNQuoteValidityPeriod*>(w)) v->cmdOk->click();
        });
    }
    void TearDown() override {
        // Both the modal handler and the seam below hold a pointer to this fixture, so they have
        // to be taken out before it is destroyed.
        forms::setModalHandler({});
        setRegisterClientServerProcessSeam({});
        forms::unregisterScreen("ShowPrintDocSelect");
        // These globals outlive the test that set them. One left filled, such as a renewal review
        // code, would send the next test's Save or Quote down another branch.
        for (auto* g : {&gstrPrevRecordTypeCd, &gstrAdminType, &gstrRenewalReviewCd, &gstrSaveAction, &gstrQuoteMode,
                        &gstrBindActionCd, &gstrPolChangeAuthority, &gstrConvProposalDt, &gstrConvInceptDt})
            g->clear();
        giQuoteOption = 0;
        glUWDecision = 0;
        gbConvertReopenGInfo = gbResumeWip = gbConvertedQuote = gbWipSelected = false;
        GInfoTest::TearDown();
    }
    // Virtual so that a derived fixture can log in with other rights. SetUp runs after
    // construction, so its call to rights() reaches the override.
    virtual QStringList rights() { return allRights(); }

    // Sets the globals and inserts the matching key and policy rows for iteration 1. New business
    // ("NS") has no policy number, so the row gets NULL; other modes get P000000001. Without a
    // holder the test login holds the WIP. Nothing is deleted here, so a second WIP in one test
    // goes through reset.
    void inWork(const char* mode, const char* wip, const char* holder = nullptr) {
        gstrAppMode = mode;
        gstrRefNo = wip;
        gstrWipIterNo = "1";
        gstrPolicyNo = QString(mode) == u"NS" ? QString() : QStringLiteral("P000000001");
        glCertNo = glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        server->sql(QStringLiteral("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                   "trans_type_cd, product_cd, wip_userid_cd) VALUES ('001', ?, '1', ?, ?, 'PRP01', ?)"),
                    {gstrRefNo, gstrPolicyNo.isEmpty() ? QVariant() : QVariant(gstrPolicyNo), gstrAppMode,
                     holder ? QVariant(QString::fromLatin1(holder)) : QVariant(server->user())});
        server->sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                                   "admin_ind) VALUES ('001', ?, '1', 'CHN001', 'Y')"),
                    {gstrRefNo});
    }
    // Empties the listed tables before putting the WIP back in work, so a row of a case table
    // starts without the rows of the one before. It leaves glUWDecision, giQuoteOption,
    // gstrRenewalReviewCd, gstrBindActionCd and registered as they are; a test that depends on
    // them sets them itself.
    void reset(const char* mode, const char* wip = "W000000036", const char* holder = nullptr) {
        for (const char* t : {"tpolkeyw", "tpolicyw", "tqqaddflds_chl", "tquotevalidity", "trptcntl", "tpolriskovr",
                              "tpolstatw", "tendtcntw"})
            server->sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        inWork(mode, wip, holder);
        boxes->clear();
        shown.clear();
        registeredModes.clear();
        gstrSaveAction.clear();
    }
    // Replaces the current modal handler. The name is recorded before the answer runs, so shown
    // keeps the order in which the screens opened even when the answer does nothing to them.
    void answerScreens(std::function<void(QWidget*)> answer) {
        forms::setModalHandler([this, answer](QWidget* w) {
            shown << w->objectName();
            answer(w);
            return 1;
        });
    }
    // Reads the first column of the first row and keeps three results apart: no row gives an empty
    // string, a null gives "NULL", anything else its trimmed text. A test can so tell a row that
    // was not written from a column left null.
    QString value(const QString& sql) {
        const auto r = server->sql(sql);
        if (r.rows.isEmpty()) return {};
        const QVariant v = r.rows[0].value(0);
        return v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed();
    }
    // The quick-quote fields of the WIP: record type, status, transaction code.
    QString quickQuote() {
        // Without a row the answer is "none"; with one, the three columns are joined, as in
        // "Q/QS/QS". A null column becomes an empty part.
        const auto r = server->sql("SELECT record_type_cd, qq_status, trans_cd FROM tqqaddflds_chl");
        if (r.rows.isEmpty()) return QStringLiteral("none");
        QStringList parts;
        for (const QVariant& v : r.rows[0]) parts << v.toString().trimmed();
        return parts.join(u'/');
    }
    // Bound to W000000036. Tests that work on W00000003A ask the table directly instead.
    QString holder() { return value("SELECT wip_userid_cd FROM tpolkeyw WHERE wip_no = 'W000000036'"); }

    // Clicks the button of a fresh screen; true when the screen closed.
    bool click(QPushButton* frmMLSaveQuoteBind::*button, QPointer<frmMLSaveQuoteBind>* kept = nullptr) {
        // The QPointer turns null when the form is deleted, which is how closing is detected. The
        // button is enabled by force before the click, so these tests say nothing of when the
        // screen itself would offer it.
        QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
        // Callers queue their answers before calling click, so this counts on clear() dropping the
        // texts shown so far while the queued answers stay.
        boxes->clear();
        (s->*button)->setEnabled(true);
        (s->*button)->click();
        // A closed form is deleted through a posted event and no event loop runs here. Unless the
        // event is delivered by hand the pointer stays set and a closed screen looks open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool closed = s.isNull();
        // With kept the caller gets the screen that stayed open and has to delete it. Otherwise it
        // is deleted here, which does nothing when it has already gone.
        if (kept) *kept = s;
        else delete s.data();
        return closed;
    }

    // The user type on the test login's own profile row.
    void userType(const char* type) {
        // User ids are compared in upper case, so the row is found however the login was typed.
        server->sql(QStringLiteral("UPDATE tuserid SET user_type_cd = ? WHERE UPPER(userid_cd) = UPPER(?)"),
                    {QString::fromLatin1(type), server->user()});
    }

    // What the registration seam answers. reset does not restore it.
    bool registered = true;
    QStringList registeredModes;
    // Object names of the modal screens, in the order they were shown.
    QStringList shown;
};

TEST_F(QuoteCommandsTest, QuoteWeighsTheDecisionByUserType) {
    // The warning spells the decision out: 3 reads DECLINE here, and 2 reads REFER in the cover
    // note test further down.
    const QString warning = GetMessageText(1521) + " W000000036) " + GetMessageText(1415) + "DECLINE. " +
                            GetMessageText(1515);
    // The authority decides what a bad decision does. "SUW" is asked whether to override, and Yes
    // both quotes and writes a tpolriskovr row; "UW" is only warned and quotes anyway. With
    // decision 0 the senior underwriter is still asked, while the underwriter gets neither
    // question nor warning.
    const struct {
        const char* what;
        qint32 decision;
        const char* authority;
        int answer;  // to the override question
        bool asked, warned, quoted, overridden;
    } cases[] = {
        {"accepted", 1, "", 0, false, false, true, false},
        {"senior underwriter overrides", 3, "SUW", forms::vbYes, true, false, true, true},
        {"senior underwriter declines to", 2, "SUW", forms::vbNo, true, false, false, false},
        {"senior underwriter, no decision", 0, "SUW", forms::vbYes, true, false, true, true},
        {"underwriter warned, quoted", 3, "UW", 0, false, true, true, false},
        {"underwriter, no decision", 0, "UW", 0, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset("NS");
        glUWDecision = c.decision;
        gstrPolChangeAuthority = c.authority;
        boxes->queueAnswer(forms::vbYes);  // 12002
        // Queued only when the override question is expected, as an answer nobody takes would be
        // left for a later box.
        if (c.asked) boxes->queueAnswer(c.answer);
        const bool closed = click(&frmMLSaveQuoteBind::cmdQuote);
        const QStringList texts = boxes->texts();
        EXPECT_EQ(texts.value(0), GetMessageText(12002));
        // value(1) gives an empty string when there was just one box, so the row where nothing is
        // asked compares as false instead of reading past the end.
        EXPECT_EQ(texts.value(1).startsWith(GetMessageText(1537) + " W000000036 " + GetMessageText(1344)), c.asked)
            << texts.value(1).toStdString();
        EXPECT_EQ(texts.contains(warning), c.warned);
        EXPECT_EQ(closed, c.quoted);
        EXPECT_EQ(value("SELECT COUNT(*) FROM tpolriskovr"), c.overridden ? "1" : "0");
        // A null status would read "NULL", so the empty string shows that a refused quote wrote no
        // status at all.
        EXPECT_EQ(value("SELECT quote_status_cd FROM tquotevalidity"), c.quoted ? "N" : "");
        EXPECT_EQ(gstrSaveAction, c.quoted ? "Quote" : "");
        if (!c.quoted) continue;
        // The saved box names the untrimmed WIP; marked, registered, released and printed.
        EXPECT_TRUE(texts.contains(GetMessageText(1096) + "\r\n\r\nWIP No.: W000000036"))
            << texts.join(" | ").toStdString();
        // The mode has already turned from NS to QN when the process is registered, and the row in
        // tpolstatw carries the same code.
        EXPECT_EQ(registeredModes, QStringList{"QN"});
        EXPECT_EQ(value("SELECT trans_type_cd FROM tpolstatw"), "QN");
        EXPECT_EQ(holder(), "NULL");
        EXPECT_EQ(shown, (QStringList{"frmCHNQuoteValidityPeriod", "ShowPrintDocSelect"}));
        EXPECT_EQ(gstrAppMode, "QN");
        EXPECT_TRUE(gstrQuoteMode.isEmpty());
    }
}

// Logs in without the DBA right, for the cases where a WIP held by another user has to be refused
// to this login.
class QuoteCommandsWithoutDbaTest : public QuoteCommandsTest {
public:
    QStringList rights() override {
        QStringList r = allRights();
        r.removeAll("DBA");
        return r;
    }
};

TEST_F(QuoteCommandsWithoutDbaTest, AFailedQuoteStepKeepsTheScreenAndTheWip) {
    // Each setup breaks one step of the quote. Iteration 7 matches no row, since inWork wrote
    // iteration 1, so the quote status cannot be set. An empty box text means the row does not
    // check the last message.
    const struct {
        const char* what;
        std::function<void(QuoteCommandsTest&)> setup;
        QString box;  // the last box shown
    } cases[] = {
        {"quote status refused", [](QuoteCommandsTest&) { gstrWipIterNo = "7"; }, {}},
        {"not registered", [](QuoteCommandsTest& t) { t.registered = false; }, GetMessageText(318)},
        // Another user's WIP: the server holds it for that user and writes nothing.
        {"release refused", [](QuoteCommandsTest& t) {
             t.server->sql("UPDATE tpolkeyw SET wip_userid_cd = 'ANNA'");
         }, QStringLiteral("is in work by ANNA")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset("NS");
        registered = true;
        // Runs after reset, which would otherwise put the iteration number and the holder back and
        // undo the broken step.
        c.setup(*this);
        glUWDecision = 1;
        boxes->queueAnswer(forms::vbYes);
        QPointer<frmMLSaveQuoteBind> s;
        EXPECT_FALSE(click(&frmMLSaveQuoteBind::cmdQuote, &s));
        EXPECT_TRUE(gstrSaveAction.isEmpty());
        EXPECT_TRUE(gstrQuoteMode.isEmpty());
        // The mode has to be NS again after a failure, though a quote that succeeds leaves QN. A
        // screen still open under QN would go on as if the WIP had been quoted.
        EXPECT_EQ(gstrAppMode, "NS");
        EXPECT_NE(holder(), "NULL");
        EXPECT_FALSE(shown.contains("ShowPrintDocSelect"));
        if (!c.box.isEmpty()) {
            EXPECT_TRUE(boxes->texts().last().startsWith(c.box) || boxes->texts().last().contains(c.box))
                << boxes->texts().last().toStdString();
        }
        delete s.data();
        gstrWipIterNo = "1";
    }
}

TEST_F(QuoteCommandsTest, TheValidityDialogSavesItsDays) {
    // The default days are looked up by product code: PRP01 has 45, and that is what the dialog
    // opens with.
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                "('CHN001', 'QUOTE-VALIDITY-PERIOD', 'PRP01', 1, '45')");
    auto* v = new frmCHNQuoteValidityPeriod;
    EXPECT_EQ(v->windowTitle(), "Enter Validity Period");
    EXPECT_EQ(v->intValidityPeriod->text(), "45");
    // Not a number of days the server takes: the dialog stays, nothing kept.
    v->intValidityPeriod->setText("-5");
    // The checks below read isVisible(), which is false for a dialog never shown, so it is shown
    // before OK is clicked. OK hides this dialog and does not delete it, hence the delete at the
    // end.
    v->show();
    v->cmdOk->click();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM tquotevalidity"), "0");
    // Blank is 0 days.
    v->intValidityPeriod->clear();
    v->cmdOk->click();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(value("SELECT validity_days FROM tquotevalidity"), "0");
    delete v;
}

// The quote's dialog is captioned by labels of its own: the cover note's would read "No. Of Days"
// and "&OK".
TEST_F(QuoteCommandsTest, TheValidityDialogOfAQuoteIsCaptionedByItsOwnLabels) {
    auto* v = new frmCHNQuoteValidityPeriod;
    EXPECT_EQ(v->windowTitle(), "Enter Validity Period");
    EXPECT_EQ(v->lblNoOfDays->text(), "No. of days");
    EXPECT_EQ(v->cmdOk->text(), "&Ok");
    delete v;
}

TEST_F(QuoteCommandsTest, AReviewedRenewalInReinstatementOnlyPutsItsReport) {
    // Mode IS together with a review code takes a path of its own: the command ends as "Quote" and
    // the screen closes, but the only trace is a report row with the policy number. No quote
    // status is written and nothing is registered.
    reset("IS", "W00000003A");
    gstrRenewalReviewCd = "A";
    glUWDecision = 1;
    boxes->queueAnswer(forms::vbYes);
    EXPECT_TRUE(click(&frmMLSaveQuoteBind::cmdQuote));
    EXPECT_EQ(value("SELECT policy_no FROM trptcntl WHERE wip_no = 'W00000003A'"), "P000000001");
    // Counts statuses, not rows, so a row that holds validity days alone would not fail this.
    EXPECT_EQ(value("SELECT COUNT(*) FROM tquotevalidity WHERE quote_status_cd IS NOT NULL"), "0");
    EXPECT_TRUE(registeredModes.isEmpty());
    EXPECT_EQ(gstrSaveAction, "Quote");
}

TEST_F(QuoteCommandsTest, NonBindingQuoteAndConvertEndTheQuickQuote) {
    giQuoteOption = 2;
    // The date is given as month/day/year and has to arrive as 2026-12-15. The inception date was
    // left empty, so its column stays null.
    gstrConvProposalDt = "12/15/2026";
    boxes->queueAnswer(forms::vbYes);
    EXPECT_TRUE(click(&frmMLSaveQuoteBind::cmdNBindQuote));
    EXPECT_EQ(quickQuote(), "Q/QS/QS");
    EXPECT_TRUE(value("SELECT proposal_dt FROM tqqaddflds_chl").startsWith("2026-12-15"));
    EXPECT_EQ(value("SELECT inception_dt FROM tqqaddflds_chl"), "NULL");
    EXPECT_EQ(value("SELECT record_type_cd FROM tpolkeyw"), "Q");
    EXPECT_EQ(gstrAppMode, "NBQ");
    // Ending the quick quote puts the option back from 2 to 0.
    EXPECT_EQ(giQuoteOption, 0);
    // Box 0 is the question answered Yes above, so the message about the saved quote is box 1.
    EXPECT_EQ(boxes->texts().value(1), GetMessageText(12071) + " W000000036");
    EXPECT_EQ(shown, QStringList{"ShowPrintDocSelect"});

    // Convert: No changes nothing but the resume flags; Yes goes back to full new business.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "converted" : "not converted");
        // No has to run before Yes: reset clears neither gbConvertReopenGInfo nor
        // gstrPrevRecordTypeCd, so after a Yes the checks for an unconverted WIP would find the
        // old values.
        reset("NS");
        giQuoteOption = 2;
        boxes->queueAnswer(yes ? forms::vbYes : forms::vbNo);
        EXPECT_EQ(click(&frmMLSaveQuoteBind::cmdConvert), yes);
        EXPECT_TRUE(gbResumeWip && gbConvertedQuote);
        EXPECT_EQ(gbConvertReopenGInfo, yes);
        EXPECT_EQ(quickQuote(), yes ? "N/QC/NS" : "none");
        EXPECT_EQ(gstrPrevRecordTypeCd, yes ? "Q" : "");
        EXPECT_EQ(giQuoteOption, yes ? 0 : 2);
    }
}

TEST_F(QuoteCommandsTest, SuspendKeepsTheQuickQuoteState) {
    // Save works out the quick-quote state from the option, the two buttons and the earlier
    // record. With option 2, an enabled non-binding button gives N/NQ and an enabled convert
    // button Q/QS. With option 0, an earlier QC is kept as N/QC, and without one no row is
    // written. An endorsement writes none, even with the inputs of the first row.
    const struct {
        const char* what;
        const char* mode;
        qint16 option;
        bool nbqOn, convertOn;
        const char* prevRecord;
        const char* prevStatus;
        const char* written;
    } cases[] = {
        {"indication not quoted", "NS", 2, true, false, "", "", "N/NQ/NS"},
        {"quick quote quoted", "NS", 2, false, true, "", "", "Q/QS/NS"},
        {"converted before", "NS", 0, false, false, "N", "QC", "N/QC/NS"},
        {"no quick-quote history", "NS", 0, false, false, "N", "", "none"},
        {"endorsement", "ES", 2, true, false, "", "", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset(c.mode);
        giQuoteOption = c.option;
        gstrPrevRecordTypeCd = c.prevRecord;
        // The row comes only with an earlier status. The fourth case has a previous record type
        // but no status, which shows that the type alone does not bring a row about.
        if (*c.prevStatus)
            server->sql(QStringLiteral("INSERT INTO tqqaddflds_chl (wip_no, record_type_cd, qq_status) VALUES "
                                       "('W000000036', ?, ?)"),
                        {QString::fromLatin1(c.prevRecord), QString::fromLatin1(c.prevStatus)});
        // click() is not used here, because the states of the two buttons are input to Save and
        // have to be set between building the screen and clicking.
        QPointer<frmMLSaveQuoteBind> s = new frmMLSaveQuoteBind;
        s->cmdNBindQuote->setEnabled(c.nbqOn);
        s->cmdConvert->setEnabled(c.convertOn);
        boxes->clear();
        boxes->queueAnswer(forms::vbYes);
        s->cmdSave->setEnabled(true);
        s->cmdSave->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.isNull());
        // Save writes "WIP No :" where Quote writes "WIP No.:", so the two expected texts cannot
        // be shared.
        EXPECT_EQ(boxes->texts().value(1), GetMessageText(1096) + "\r\n\r\nWIP No : W000000036");
        EXPECT_EQ(quickQuote(), c.written);
        EXPECT_EQ(holder(), "NULL");
        EXPECT_EQ(gstrSaveAction, "Suspend");
        EXPECT_EQ(giQuoteOption, 0);
        delete s.data();
    }
    // Reinstatement of a reviewed renewal: record type "L".
    reset("IS");
    gstrRenewalReviewCd = "A";
    boxes->queueAnswer(forms::vbYes);
    EXPECT_TRUE(click(&frmMLSaveQuoteBind::cmdSave));
    EXPECT_EQ(value("SELECT record_type_cd FROM tpolkeyw"), "L");
}

// Save records "S" for the post-issue wizard's print step when the WIP is of no administrative
// type; a wizard cancelled before ends that Save there, the WIP still held.
TEST_F(QuoteCommandsTest, ACancelledPostIssueWizardEndsTheSaveOfAWipOfNoAdministrativeType) {
    // A null indicator stands for no administrative type and is written to the row as SQL NULL.
    // The first two rows both record "S"; only the wizard's result decides whether the Save goes
    // on and releases the WIP.
    const struct {
        const char* adminInd;
        const char* wizard;
        const char* kind;  // what the Save records
        bool saved;
    } cases[] = {
        {nullptr, "C", "S", false},
        {nullptr, "F", "S", true},
        {"Y", "C", "", true},  // an administrative WIP: nothing recorded, nothing ended
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.adminInd ? c.adminInd : "-") + c.wizard);
        reset("NS");
        server->sql(QStringLiteral("UPDATE tpolicyw SET admin_ind = ?"),
                    {c.adminInd ? QVariant(QString::fromLatin1(c.adminInd)) : QVariant()});
        // reset leaves this global alone, so the "S" of the second row would otherwise still be
        // there when the third expects nothing.
        gstrBindActionCd.clear();
        // Set before the click, as though the wizard had already run and left its result.
        gstrWizardResult = QString::fromLatin1(c.wizard);
        boxes->queueAnswer(forms::vbYes);
        EXPECT_EQ(click(&frmMLSaveQuoteBind::cmdSave), c.saved);
        EXPECT_EQ(gstrBindActionCd, c.kind);
        EXPECT_EQ(gstrSaveAction, c.saved ? "Suspend" : "");
        EXPECT_EQ(holder() == u"NULL", c.saved);
    }
    // The TearDown above does not clear this one, and a "C" left behind could end a later Save
    // early.
    gstrWizardResult.clear();
}

TEST_F(QuoteCommandsWithoutDbaTest, ASuspendNotReleasedKeepsTheScreen) {
    // The WIP is held by ANNA, so the release is refused. Save then neither closes the screen nor
    // records "Suspend", and her hold stays.
    reset("NS", "W000000036", "ANNA");
    boxes->queueAnswer(forms::vbYes);
    EXPECT_FALSE(click(&frmMLSaveQuoteBind::cmdSave));
    EXPECT_TRUE(gstrSaveAction.isEmpty());
    EXPECT_EQ(holder(), "ANNA");
}

TEST_F(QuoteCommandsTest, DeleteSetsTheCodeOfItsTransaction) {
    // The code is found whatever the case or the blanks around the mode.
    EXPECT_EQ(MLSaveQuoteBind_cr::DeleteStatusCode(" ns "), "NX");
    // The code is the first letter of the transaction followed by X, so RS gives RX. QN has no
    // code: the status stays null, yet the command still ends as "Delete".
    for (const auto& [mode, code] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NS", "NX"}, {"ES", "EX"}, {"RS", "RX"}, {"IS", "IX"}, {"XS", "XX"}, {"QN", "NULL"}}) {
        SCOPED_TRACE(mode);
        reset(mode);
        // There are two questions in a row. No to the second keeps the screen open, and Yes is
        // tried last, so the status read below is the one the completed command left.
        for (const int second : {forms::vbNo, forms::vbYes}) {
            boxes->queueAnswer(forms::vbYes);
            boxes->queueAnswer(second);
            const bool closed = click(&frmMLSaveQuoteBind::cmdDelete);
            EXPECT_EQ(boxes->texts(), (QStringList{GetMessageText(12005), GetMessageText(1095)}));
            EXPECT_EQ(closed, second == forms::vbYes);
        }
        // The key row is still there to be read: this command marks the WIP and does not remove
        // it.
        EXPECT_EQ(value("SELECT pol_status_cd FROM tpolkeyw"), code);
        EXPECT_EQ(gstrSaveAction, "Delete");
    }
}

TEST_F(QuoteCommandsTest, CoverNoteKeepsTheScreenOpen) {
    // The record type follows the mode (NS gives N, RS gives R, IS gives I) and the transaction
    // code becomes CS. The status NQ is already in the row inserted below and has to survive.
    for (const auto& [mode, written] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NS", "N/NQ/CS"}, {"RS", "R/NQ/CS"}, {"IS", "I/NQ/CS"}}) {
        SCOPED_TRACE(mode);
        reset(mode);
        server->sql("INSERT INTO tqqaddflds_chl (wip_no, qq_status) VALUES ('W000000036', 'NQ')");
        giQuoteOption = 1;
        boxes->queueAnswer(forms::vbYes);
        QPointer<frmMLSaveQuoteBind> s;
        EXPECT_FALSE(click(&frmMLSaveQuoteBind::cmdCovernote, &s));
        EXPECT_EQ(quickQuote(), written);
        EXPECT_EQ(gstrAppMode, "CN");
        EXPECT_EQ(giQuoteOption, 0);
        // The validity dialog (closed here without its OK), then printing.
        EXPECT_EQ(shown, (QStringList{"frmCHNCovNotesValidityPd", "ShowPrintDocSelect"}));
        // Issue has to be usable on the screen that stayed open, as the WIP is now in mode CN.
        EXPECT_TRUE(s->cmdIssue->isEnabled());
        delete s.data();
    }
    // No to the question writes nothing.
    reset("NS");
    boxes->queueAnswer(forms::vbNo);
    EXPECT_FALSE(click(&frmMLSaveQuoteBind::cmdCovernote));
    EXPECT_EQ(quickQuote(), "none");
    EXPECT_EQ(gstrAppMode, "NS");
}

TEST_F(QuoteCommandsTest, RenewalDecisionsRecordTheirLetter) {
    // Accept writes its letter and frees the WIP only when a review code is set; without one it
    // closes the screen and changes nothing. No Action writes no letter either and keeps the
    // holder, but leaves AUTORENEW as the save action.
    const struct {
        QPushButton* frmMLSaveQuoteBind::*button;
        const char* review;
        const char* recordType;
        const char* saveAction;
        bool released;
    } cases[] = {
        {&frmMLSaveQuoteBind::cmdAccept, "A", "A", "", true},
        {&frmMLSaveQuoteBind::cmdAccept, "", "NULL", "", false},
        {&frmMLSaveQuoteBind::cmdHoldNow, "A", "H", "", true},
        {&frmMLSaveQuoteBind::cmdIssueDecline, "A", "D", "", true},
        {&frmMLSaveQuoteBind::cmdRelease, "A", "R", "", true},
        {&frmMLSaveQuoteBind::cmdLapse, "A", "L", "", true},
        {&frmMLSaveQuoteBind::cmdIssueNotice, "", "R", "", true},
        {&frmMLSaveQuoteBind::cmdNoAction, "A", "NULL", "AUTORENEW", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.recordType) + " " + c.review);
        reset("RS", "W00000003A");
        gstrRenewalReviewCd = c.review;
        // Filled beforehand so that the check after the click proves the command emptied it.
        gfrmNext.set("frmPremiumSummary");
        boxes->queueAnswer(forms::vbYes);
        EXPECT_TRUE(click(c.button));
        EXPECT_TRUE(gfrmNext.isNothing());
        EXPECT_EQ(value("SELECT record_type_cd FROM tpolkeyw"), c.recordType);
        EXPECT_EQ(value("SELECT wip_userid_cd FROM tpolkeyw") == u"NULL", c.released);
        EXPECT_EQ(gstrSaveAction, c.saveAction);
        // Issue Notice is the one button here that also puts a report row.
        EXPECT_EQ(value("SELECT COUNT(*) FROM trptcntl"), c.button == &frmMLSaveQuoteBind::cmdIssueNotice ? "1" : "0");
    }
}

TEST_F(QuoteCommandsTest, TheCoverNoteValidityRecordsOneTo120DaysAndClosesTheScreens) {
    // The first row of the product with days is the default; a blank one is passed over.
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                "('CHN001', 'COVER-VALIDITY-PERIOD', 'LIA01', 1, '60'), "
                "('CHN001', 'COVER-VALIDITY-PERIOD', 'PRP01', 1, '21')");
    // The command screen is opened beside the dialog because OK has to close both. The pointers
    // show whether each has gone.
    QPointer<frmMLSaveQuoteBind> sqb = new frmMLSaveQuoteBind;
    QPointer<frmCHNCovNotesValidityPd> v = new frmCHNCovNotesValidityPd;
    EXPECT_EQ(v->windowTitle(), "Enter Validity Period");
    EXPECT_EQ(v->txtNoOfDays->text(), "21");
    gfrmNext.set(QStringLiteral("frmPremiumSummary"));
    v->show();
    // 0 and 121 lie just outside the accepted 1 to 120, and a blank is refused like them. 120
    // further down is the upper limit itself and passes.
    for (const char* refused : {"0", "121", ""}) {
        SCOPED_TRACE(refused);
        v->txtNoOfDays->setText(QString::fromLatin1(refused));
        boxes->clear();
        v->cmdOk->click();
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12029)});
        EXPECT_TRUE(v->isVisible());
    }
    // Three refusals in a row have written nothing, so the row read below comes from the accepted
    // OK.
    EXPECT_EQ(value("SELECT COUNT(*) FROM tcvrnotevalidity"), "0");
    v->txtNoOfDays->setText("120");
    boxes->clear();
    v->cmdOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1096) + "\r\n\r\nWIP No.: W000000036"});
    EXPECT_EQ(value("SELECT validity_days FROM tcvrnotevalidity WHERE wip_no = 'W000000036'"), "120");
    EXPECT_EQ(value("SELECT status_cd FROM tcvrnotevalidity WHERE wip_no = 'W000000036'"), "HC");
    EXPECT_TRUE(v.isNull());
    EXPECT_TRUE(sqb.isNull());
    EXPECT_TRUE(gfrmNext.isNothing());
}

// A product the office gave no period (or one OK would refuse) is proposed a month, which OK takes.
TEST_F(QuoteCommandsTest, TheCoverNoteValidityProposesAPeriodItAccepts) {
    // An empty entry inserts no row at all; 0 and 400 are listed but fall outside 1 to 120. In
    // each case the dialog proposes 30.
    for (const char* listed : {"", "0", "400"}) {
        SCOPED_TRACE(listed);
        server->sql("DELETE FROM treftab WHERE table_name = 'COVER-VALIDITY-PERIOD'");
        if (*listed)
            server->sql(QStringLiteral("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) "
                                       "VALUES ('CHN001', 'COVER-VALIDITY-PERIOD', 'PRP01', 1, '%1')")
                            .arg(QLatin1String(listed)));
        QPointer<frmCHNCovNotesValidityPd> v = new frmCHNCovNotesValidityPd;
        EXPECT_EQ(v->txtNoOfDays->text(), "30");
        delete v.data();
    }
    QPointer<frmMLSaveQuoteBind> sqb = new frmMLSaveQuoteBind;
    QPointer<frmCHNCovNotesValidityPd> v = new frmCHNCovNotesValidityPd;
    v->show();
    boxes->clear();
    // OK is clicked with the proposed value untouched, which proves that 30 passes the dialog's
    // own check.
    v->cmdOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1096) + "\r\n\r\nWIP No.: W000000036"});
    EXPECT_EQ(value("SELECT validity_days FROM tcvrnotevalidity WHERE wip_no = 'W000000036'"), "30");
    delete sqb.data();
}

TEST_F(QuoteCommandsTest, CashBeforeCoverMethods) {
    using namespace MLSaveQuoteBind_cr;
    // No rows from the server: no producer restriction, no payment numbers.
    EXPECT_FALSE(EON_Check());
    // The count and the list start with leftovers, so the call has to clear them; returning early
    // without touching them would fail.
    qint16 count = 5;
    QStringList numbers{"old"};
    LoadPaymentNos(count, numbers);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(numbers.isEmpty());
    // Cancel to the cover-note question answers True and asks nothing more.
    boxes->clear();
    boxes->queueAnswer(forms::vbCancel);
    EXPECT_TRUE(IssueCoverNote());
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1676)});
    // A non-senior underwriter on a decline is refused whatever the answer.
    glUWDecision = 3;
    boxes->clear();
    boxes->queueAnswer(forms::vbNo);
    EXPECT_FALSE(IssueCoverNote());
    // Two boxes: the question, then the refusal, which comes although the answer was No.
    EXPECT_EQ(boxes->texts().size(), 2);

    // Yes on an accepted WIP: refused until its premium is marked paid, then issued.
    glUWDecision = 1;
    // Compared as a literal, as this text is not taken from the numbered messages.
    const QString refusal = "Sorry, Cash Before Cover requirement is not met, so a Cover Note cannot be issued.";
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    EXPECT_EQ(CBC_Check(), "N");
    EXPECT_FALSE(IssueCoverNote());
    EXPECT_EQ(boxes->texts().value(1), refusal);
    // Only a senior underwriter's login may mark it paid (or the office's administrator).
    server->notAdministrator();
    boxes->clear();
    EXPECT_FALSE(UpdatePolicyPaidFlag("1"));
    EXPECT_EQ(CBC_Check(), "N");
    // The login is a senior underwriter only while the flag is marked. It goes back to UW before
    // the cover note is asked for again, so the note is issued because the premium is paid and not
    // because of who asks.
    userType("SUW");
    EXPECT_EQ(GetUserTypeCode(), "SUW");
    EXPECT_TRUE(UpdatePolicyPaidFlag("1"));
    userType("UW");
    EXPECT_EQ(CBC_Check(), "Y");
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    EXPECT_TRUE(IssueCoverNote());
    // One box means the question alone: no refusal followed it.
    EXPECT_EQ(boxes->texts().size(), 1);
    // A flag the server does not take is not recorded.
    boxes->clear();
    EXPECT_FALSE(UpdatePolicyPaidFlag("7"));
    EXPECT_EQ(CBC_Check(), "Y");
    // The method without the question refuses every decision but ACCEPT to a non-senior user.
    glUWDecision = 2;
    boxes->clear();
    // No answer is queued because this method asks nothing. Its single box is the refusal to the
    // UW login set above, with decision 2 spelled REFER.
    IssueCoverNote1();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1521) + " W000000036) " + GetMessageText(1415) + "REFER. " +
                                          GetMessageText(1515)});
}


// The WIP dialogs on the real server: "WIP Select" filled as its opener fills it, "WIP
// Maintainance" opened from the DBA screen's two buttons.
class WipDialogsTest : public QuoteCommandsTest {
public:
    // Row 0 holds the headings, so the WIPs start at row 1: two WIPs make three rows, while an
    // empty list keeps one blank row below the headings. The caller owns the dialog returned.
    frmWIPSelect* selectOf(const QStringList& wips) {
        auto* s = new frmWIPSelect;
        s->grdWIPSelect->setRows(qMax(2, int(wips.size()) + 1));
        for (int i = 0; i < wips.size(); ++i) {
            s->grdWIPSelect->setTextMatrix(i + 1, 0, wips[i]);
            s->grdWIPSelect->setTextMatrix(i + 1, 1, "1");
        }
        s->show();
        return s;
    }
    // Policy rows, then key rows: "1/1" means the copy is whole and "0/0" that both parts are
    // gone.
    QString rowsOf(const char* wip) {
        return value(QStringLiteral("SELECT COUNT(*) FROM tpolicyw WHERE wip_no = '%1'").arg(QLatin1String(wip))) + "/" +
               value(QStringLiteral("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = '%1'").arg(QLatin1String(wip)));
    }
};

TEST_F(WipDialogsTest, WipSelectTakesOverOrUndoesTheCopy) {
    // An empty grid: Select is Cancel, nothing asked.
    gstrAppMode = "ES";
    frmWIPSelect* s = selectOf({});
    EXPECT_EQ(s->grdWIPSelect->TextMatrix(0, 0), "WIP No.");
    EXPECT_EQ(s->grdWIPSelect->TextMatrix(0, 1), "Iteration No.");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(gstrRefNo.trimmed().isEmpty());
    EXPECT_FALSE(gbWipSelected);
    delete s;

    // Ctrl+D takes the row; D alone does nothing.
    s = selectOf({"W000000001", "W000000036"});
    // Picks row 2, columns 0 to 1, which is the second WIP. Taking the first row by mistake would
    // give W000000001.
    s->grdWIPSelect->SetSelection(2, 0, 2, 1);
    QTest::keyClick(s->grdWIPSelect, Qt::Key_D);
    EXPECT_TRUE(s->isVisible());
    QTest::keyClick(s->grdWIPSelect, Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(gstrRefNo, "W000000036");
    EXPECT_EQ(gstrWipIterNo, "1");
    EXPECT_TRUE(gbWipSelected);
    delete s;

    // Cancel: Yes keeps the copy, No undoes it; the key is blank either way. An undo the server
    // refuses has said why: the list stays for another choice.
    gbWipSelected = false;
    const QString question = GetMessageText(1711) + "\r\n" + GetMessageText(1712);
    // The copy is not restored between these rows, so the case that really removes it has to come
    // last.
    const struct {
        const char* name;
        int answer;
        bool refused;
        const char* rows;
    } cancels[] = {{"kept", forms::vbYes, false, "1/1"},
                   {"undo refused", forms::vbNo, true, "1/1"},
                   {"undone", forms::vbNo, false, "0/0"}};
    for (const auto& c : cancels) {
        SCOPED_TRACE(c.name);
        // The refusal is in force only while this object lives. It ends with the loop's turn, so
        // the undo of the next row reaches the real procedure.
        std::unique_ptr<RefusedProcedure> refusal;
        if (c.refused) refusal = std::make_unique<RefusedProcedure>("cl_cr_m2w_undo", "The copy is in use.");
        s = selectOf({"W000000036"});
        s->grdWIPSelect->SetSelection(1, 0, 1, 1);
        boxes->clear();
        boxes->queueAnswer(c.answer);
        s->cmdCancel->click();
        // An assertion, as first() and last() below may not be called on an empty list.
        ASSERT_FALSE(boxes->texts().isEmpty());
        EXPECT_EQ(boxes->texts().first(), question);
        EXPECT_EQ(rowsOf("W000000036"), c.rows);
        EXPECT_EQ(s->isVisible(), c.refused);
        if (c.refused) {
            // The question, then the server's reason. The dialog adds no box of its own.
            EXPECT_EQ(boxes->texts().size(), 2);
            EXPECT_TRUE(boxes->texts().last().contains("The copy is in use.")) << boxes->texts().join(" | ").toStdString();
        } else {
            EXPECT_EQ(boxes->texts().size(), 1);
            EXPECT_TRUE(gstrRefNo.trimmed().isEmpty());
        }
        EXPECT_FALSE(gbWipSelected);
        delete s;
    }
    // A quick quote never offers the undo.
    reset("QS");
    s = selectOf({"W000000036"});
    boxes->clear();
    s->cmdCancel->click();
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(rowsOf("W000000036"), "1/1");
    delete s;
}

TEST_F(WipDialogsTest, WipMaintenanceFreesOrDiscards) {
    auto* dba = new frmDba;
    // The mode comes from the check box on the DBA screen, so it is set before the maintenance
    // dialog is made, and the DBA screen has to stay alive meanwhile.
    const auto open = [&](bool deletion) {
        dba->chkCheck1->setChecked(deletion);
        auto* m = new frmWIPMaint;
        m->show();
        return QPointer<frmWIPMaint>(m);
    };
    QPointer<frmWIPMaint> m = open(false);
    EXPECT_EQ(m->windowTitle(), "WIP Maintainance");
    EXPECT_EQ(m->txtWIPIterationNo->text(), "1");
    EXPECT_FALSE(m->cmdFreeWip->isEnabled());
    QTest::keyClicks(m->txtWIPNo, "W000000036");
    EXPECT_TRUE(m->cmdFreeWip->isEnabled());
    // Both the number and the iteration are needed: emptying either one turns the button off.
    m->txtWIPIterationNo->clear();
    EXPECT_FALSE(m->cmdFreeWip->isEnabled());
    QTest::keyClicks(m->txtWIPIterationNo, "1");
    boxes->clear();
    // A real mouse click, which has no effect on a disabled button, so this also depends on the
    // typing having enabled it.
    QTest::mouseClick(m->cmdFreeWip, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.isNull());
    EXPECT_EQ(boxes->texts(), QStringList{"\"W000000036\" - " + GetMessageText(12177)});
    EXPECT_EQ(holder(), "NULL");

    // The deletion mode discards the work copy, says so and ends with the mode.
    m = open(true);
    EXPECT_EQ(m->cmdFreeWip->text(), "&Delete a Wip");
    QTest::keyClicks(m->txtWIPNo, "W000000036");
    boxes->clear();
    QTest::mouseClick(m->cmdFreeWip, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.isNull());
    EXPECT_EQ(boxes->texts(), QStringList{"\"W000000036\" - " + GetMessageText(20805)});
    EXPECT_EQ(rowsOf("W000000036"), "0/0");
    // The discard unchecks the DBA screen's box itself, so the deletion mode does not carry over
    // to the next WIP.
    EXPECT_FALSE(dba->chkCheck1->isChecked());
    m = open(false);
    EXPECT_EQ(m->cmdFreeWip->text(), "&Free WIP");
    QTest::mouseClick(m->cmdCancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.isNull());
    delete dba;
}

TEST_F(QuoteCommandsWithoutDbaTest, AnotherUsersWipIsNeitherFreedNorDiscarded) {
    // An endorsement WIP held by ANNA, worked on by a login without the DBA right. Both modes of
    // the dialog have to leave her hold and the policy row as they were.
    reset("ES", "W000000036", "ANNA");
    auto* dba = new frmDba;
    for (const bool deletion : {false, true}) {
        SCOPED_TRACE(deletion ? "discard" : "free");
        dba->chkCheck1->setChecked(deletion);
        QPointer<frmWIPMaint> m = new frmWIPMaint;
        m->txtWIPNo->setText("W000000036");
        boxes->clear();
        m->cmdFreeWip->click();
        // The server's refusal is the only box; no 12177, the screen stays for another try.
        EXPECT_FALSE(boxes->texts().join(" ").contains(GetMessageText(12177)));
        EXPECT_FALSE(boxes->texts().isEmpty());
        EXPECT_FALSE(m.isNull());
        EXPECT_EQ(holder(), "ANNA");
        EXPECT_EQ(value("SELECT COUNT(*) FROM tpolicyw"), "1");
        // The dialog stayed open, so it is deleted here and the other mode starts with a new one.
        delete m.data();
    }
    delete dba;
}

// The paid mark is taken as written only when the server wrote it: a command that failed on the
// way marked nothing.
TEST_F(QuoteCommandsTest, APaidFlagNotWrittenIsNotTakenAsWritten) {
    using namespace MLSaveQuoteBind_cr;
    const struct {
        const char* what;
        bool fault;
        bool written;
    } cases[] = {
        {"the server took it", false, true},
        {"its statement failed", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the count below can only come from this call.
        sql("DELETE FROM tcbcpaid");
        if (c.fault)
            engine::injectFaultAt(server->place(), engine::Fault::FailStatement,
                                  QStringLiteral("cl_cr_UpdatePolicyPaidFlag"));
        // The login keeps its administrator standing in this test, so it may write the flag
        // without being a senior underwriter, and a false answer comes from the injected fault.
        EXPECT_EQ(UpdatePolicyPaidFlag("0"), c.written);
        // Cleared straight after the call, so the failure cannot reach a later call or another
        // test.
        engine::clearFaults(server->place());
        EXPECT_EQ(value("SELECT COUNT(*) FROM tcbcpaid"), c.written ? "1" : "0");
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
