// The quick quote on the real engine: its screen (premium range, activation and lock, dates, its
// checks), its menu (Save, Quote, Convert, Cancel) and Cancel on the general information, which
// decides with the user before it releases the WIP.
#include "common/dialogs/frmValid.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "database/engine/engine.h"
#include "newbusiness/GInfoCancel_cr.h"
#include "newbusiness/QQInfo_cr.h"
#include "newbusiness/QQMenu_cr.h"
#include "newbusiness/frmQQInfo.h"
#include "newbusiness/frmQQMenu.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/quick_quote_fields.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "shell/transaction.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/support/test_procedures.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the quick quote from its loaded screen through its menu and through Cancel on the general
// information, then checks the globals, the message boxes, the open screens and the rows left in
// the tables. Set-up starts a new WIP, writes its key row and general information row by hand and
// loads the screen last, so a test begins with a WIP held by the tester. The screen pointer turns
// null when the screen is deleted, which is how the tests see it close; those that loop load it
// again. Answers to questions must be queued before the click that asks them.
class QuickQuoteTest : public GInfoTest {
public:
    // The order matters: the globals and the screen name are set before StartNewWip(), the WIP
    // number it leaves in gstrRefNo goes into the two inserted rows, and the screen loads once
    // those rows exist. The boxes are emptied last, so a test sees just its own messages.
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        // Modal screens are answered here without a user. When the validation list comes up, its
        // rows are added to "listed", so a test that compares them per case has to clear "listed"
        // first.
        forms::setModalHandler(withLanguageSelect([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 0;
        }));
        // A print selection that only counts its showings.
        forms::registerScreen("ShowPrintDocSelect", [this] {
            ++prints;
            auto* w = new QWidget;
            w->setObjectName("ShowPrintDocSelect");
            forms::markLoaded(w);
            return w;
        });
        gbIsQuickQuote = true;
        giQuoteOption = 1;
        gstrQQStatus.clear();
        gfrmGInfo.set("frmQQInfo");
        ASSERT_TRUE(StartNewWip());
        wip = gstrRefNo.trimmed();
        // The WIP as the commit leaves it: its key row held by the tester, its general information.
        sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_userid_cd, trans_type_cd) "
            "VALUES ('001', '" + wip + "', '1', '" + server->user() + "', 'NS')");
        sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, userid_cd, "
            "trans_type_cd) VALUES ('001', '" + wip + "', '1', 'CHN001', 'tester', 'NS')");
        s = qobject_cast<frmQQInfo*>(LoadScreen(QStringLiteral("frmQQInfo")));
        ASSERT_TRUE(s);
        boxes->clear();
    }
    // Screens go first, while the globals they may still read have their values, and settle() lets
    // the closing finish before the globals are reset. The main window is left out of the
    // deletion. A test that changes a global not reset here restores it itself at its end.
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w->objectName() != u"frmMain") delete w;
        settle();
        forms::unregisterScreen("ShowPrintDocSelect");
        gbIsQuickQuote = gbWipIsQuickQuote = false;
        gstrQQStatus.clear();
        gstrGInfoContext.clear();
        gvProdEffDt.clear();
        giQuoteOption = 0;
        gfrmGInfo.clear();
        gfrmNext.clear();
        ClearProducerRecord(gProducerMain);
        GInfoTest::TearDown();
    }

    // Gives the first column of the first row, trimmed. No row and an empty value both come back
    // as "", so an expected "" can mean either that the row is gone or that the column is blank;
    // tests that must tell the two apart count rows instead.
    QString one(const QString& select) {
        QVector<QStringList> rows;
        EXPECT_TRUE(ReadCommandRows(select, &rows));
        return rows.isEmpty() ? QString() : rows.first().value(0).trimmed();
    }
    // Selects by WIP number alone, without the iteration. When a WIP has two iterations the answer
    // comes from whichever row is read first.
    QString wipHolder() { return one("select wip_userid_cd from tpolkeyw where wip_no = '" + wip + "'"); }
    QString storedStatus() { return one("select qq_status from tqqaddflds_chl where wip_no = '" + wip + "'"); }
    // Gives the amounts as a range of 500 to 800 around a premium of 650, so a value that comes
    // back in the wrong box shows up as a different number.
    void fillIndication() {
        SetDateText(s->txtActQtDte, "03/10/2026");
        s->txtPremiumFrom->setText("500.00");
        s->txtPremiumTo->setText("800.00");
        s->txtPremium->setText("650.00");
        s->txtLiabAmount->setText("250000.00");
        s->txtPolLimit->setText("500000.00");
        s->txtNoOfMonths->setText("12");
        s->txtDeductible->setText("RMB 1,000 each loss");
        s->txtCovDescription->setText("Fire and theft");
        quietly(s->txtInsuredName, "Li Wang");
    }
    // One worksheet row on iteration 1 is what turns leaving into the keep-or-discard question.
    // Without it, Cancel asks message 1752 instead and the menu's discard does nothing.
    void worksheetRow() {
        sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) VALUES ('" +
            wip + "', '1', 1, 1, 1, 1, 'C')");
    }
    frmQQMenu* openMenu() { return qobject_cast<frmQQMenu*>(LoadScreen(QStringLiteral("frmQQMenu"))); }
    // Matches the command anywhere in a traced line and in either case, so a false answer means
    // that no line sent during the block mentions it.
    bool sentDuring(const std::function<void()>& block, const QString& command) {
        for (const QString& line : tracedDuring(block))
            if (line.contains(command, Qt::CaseInsensitive)) return true;
        return false;
    }

    QPointer<frmQQInfo> s;
    QString wip;
    QStringList listed;
    int prints = 0;
};

TEST_F(QuickQuoteTest, LoadShowsTheIndicationAndMarksTheScreenKind) {
    EXPECT_TRUE(s->missingControls().isEmpty()) << s->missingControls().join(", ").toStdString();
    EXPECT_EQ(gstrGInfoContext, "NBI");
    EXPECT_EQ(s->m_strWipNoLoaded.trimmed(), wip);
    EXPECT_TRUE(gbIsQuickQuote);
    EXPECT_EQ(s->txtProposalDt->text(), DateToText(QDate::currentDate()));
    // isHidden() is true for a control that was itself hidden, whereas isVisible() would also be
    // false for a control whose window is not on the screen yet.
    EXPECT_TRUE(s->txtInstallDate->isHidden());
    EXPECT_TRUE(s->txtEffectiveTime->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{s->txtSubProdNo, s->txtSubProducerCd, s->txtComm[1],
                                                      s->txtAddlProducer, s->txtComm[2]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// The lower amount may not be zero and the upper one must be strictly greater. So 0 to 0 breaks
// both rules and lists two messages, 500 to 500 breaks just the second, and 500 to 800 lists
// nothing and reaches the save once.
TEST_F(QuickQuoteTest, NextChecksThePremiumRangeBeforeTheSave) {
    int* saves = countCore("cmdGenLnOK_click");
    const struct {
        const char* from;
        const char* to;
        QStringList messages;
    } cases[] = {
        {"0", "0", {GetMessageText(12045), GetMessageText(12046)}},
        {"500", "500", {GetMessageText(12046)}},
        {"800", "500", {GetMessageText(12046)}},
        {"500", "800", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // The rows and the counter carry over from click to click, so both are reset here.
        // Otherwise the second case would still hold the two messages of the first.
        listed.clear();
        *saves = 0;
        s->txtPremiumFrom->setText(c.from);
        s->txtPremiumTo->setText(c.to);
        QTest::mouseClick(s->cmdGenLnOK, Qt::LeftButton);
        EXPECT_EQ(listed, c.messages);
        EXPECT_EQ(*saves, c.messages.isEmpty() ? 1 : 0);
    }
}

TEST_F(QuickQuoteTest, ActivationLoadsTheStoredIndicationAndLocksAQuotedOrConvertedOne) {
    // Without a stored row nothing changes.
    gbWipIsQuickQuote = true;
    gstrQQStatus = "NQ";
    s->txtPremium->setText("1.00");
    // A WIP with no stored indication is not a failure: the load answers true and leaves the typed
    // premium and the status as they were.
    ASSERT_TRUE(s->fncLoadAddQQFlds());
    EXPECT_EQ(s->txtPremium->text(), "1.00");
    EXPECT_EQ(gstrQQStatus, "NQ");

    sql("INSERT INTO tqqaddflds_chl (wip_no, act_dte_qtd, cov_description, premium, liab_amount, pol_limit, "
        "qq_status) VALUES ('" + wip + "', '2026-03-10 00:00:00', 'Fire', 650, 250000, 500000, 'QS')");
    // One row is stored and its status rewritten for each pass, so the three passes differ in the
    // status alone. "NQ" must end open to entry, "QS" and "CQ" locked, and the stored values must
    // be shown in all three.
    for (const char* status : {"NQ", "QS", "CQ"}) {
        SCOPED_TRACE(status);
        sql(QStringLiteral("UPDATE tqqaddflds_chl SET qq_status = '%1'").arg(status));
        QQInfo_cr::subDisableForm(s, true);
        QQInfo_cr::Form_Activate_After(*s);
        EXPECT_EQ(gstrQQStatus, status);
        EXPECT_EQ(s->txtActQtDte->text(), "03/10/2026");
        EXPECT_EQ(s->txtCovDescription->text(), "Fire");
        EXPECT_EQ(s->txtPolLimit->Value(), Currency::fromWhole(500000));
        // WA_ForceDisabled marks a widget that was disabled itself, while isEnabled() is also
        // false for a child of a disabled parent. Testing the attribute shows which controls the
        // lock touched directly and which are merely inside a locked frame.
        const bool locked = QString(status) != "NQ";
        // Data entry stops by control kind; the buttons, amount boxes, free text and tabs stay.
        for (QWidget* w : std::initializer_list<QWidget*>{s->txtInsuredName, s->txtActQtDte, s->cmbProdList,
                                                          s->chkMailLocn1, s->findChild<QGroupBox*>("SSFrame1"),
                                                          s->txtComm[0], s->cmdMasterPolicy})
            EXPECT_EQ(!w->testAttribute(Qt::WA_ForceDisabled), !locked) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{s->cmdGenLnOK, s->cmdGenLnCancel, s->cmdInsData,
                                                          s->txtPremium, s->txtNoOfMonths, s->txtDeductible,
                                                          s->SSTab, s->txtRUTNo})
            EXPECT_FALSE(w->testAttribute(Qt::WA_ForceDisabled)) << w->objectName().toStdString();
        // Inside a locked frame the amount boxes take no input all the same.
        EXPECT_EQ(s->txtPremium->isEnabledTo(s), !locked);
        // isEnabledTo(s) looks at the parents below the screen, and isEnabled() counts the screen
        // as well. Both being true for "NQ" shows that neither a frame nor the screen as a whole
        // is left disabled.
        EXPECT_EQ(s->txtPremium->isEnabled(), !locked);
    }
}

// Activation compares the inception with the product date. An inception of 01/01/2026 equals it,
// so inception, expiry and underwriting year are all emptied. One day later, 01/02/2026, all three
// stay, and the year 2027 shows that a year differing from the inception's is not worked out
// again.
TEST_F(QuickQuoteTest, ActivationEmptiesWhatFollowsFromTheProductDateAlone) {
    gvProdEffDt = "01/01/2026";
    const struct {
        const char* inception;
        const char* expiry;
        const char* year;
        bool emptied;
    } cases[] = {
        {"01/01/2026", "01/01/2027", "2026", true},
        {"01/02/2026", "01/02/2027", "2027", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inception);
        quietly(s->txtInceptDt, c.inception);
        quietly(s->txtExpDt, c.expiry);
        quietly(s->txtUnderwritingYear, c.year);
        QQInfo_cr::Form_Activate_After(*s);
        EXPECT_EQ(IsDateBlank(GetDateText(s->txtInceptDt)), c.emptied);
        EXPECT_EQ(IsDateBlank(GetDateText(s->txtExpDt)), c.emptied);
        EXPECT_EQ(s->txtUnderwritingYear->text().isEmpty(), c.emptied);
    }
}

// The limits are inclusive: the product date, today and the expiry are each accepted themselves.
// The fixed dates suit a clock from 01/01/2026 up to 12/30/2030, and the other dates move with
// today.
TEST_F(QuickQuoteTest, ProposalDateStaysWithinTheExpiryTheProductDateAndToday) {
    gvProdEffDt = "01/01/2026";
    const QDate today = QDate::currentDate();
    const struct {
        QString proposal;
        QString expiry;
        qint32 message;  // 0: accepted
    } cases[] = {
        {"12/31/2030", "12/31/2030", 1768},  // after today, though not after the expiry
        {DateToText(today), DateToText(today.addYears(1)), 0},
        {"01/01/2026", DateToText(today.addYears(1)), 0},
        {"12/31/2025", DateToText(today.addYears(1)), 1768},
        {DateToText(today.addDays(1)), DateToText(today.addYears(1)), 1768},
        {DateToText(today.addDays(1)), DateToText(today), 1116},
        {DateToText(today), DateToText(today), 0},
        {"", DateToText(today), 0},
        {"12/31/2025", "", 1768},  // without an expiry only the product date and today count
    };
    // The expiry is checked before today. Tomorrow with an expiry of today breaks both limits but
    // gives 1116 alone, and with an expiry a year away the same date gives 1768. An empty proposal
    // is accepted without a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposal.toStdString() + " / " + c.expiry.toStdString());
        boxes->clear();
        if (c.expiry.isEmpty()) ClearDateText(s->txtExpDt);
        else quietly(s->txtExpDt, c.expiry);
        if (c.proposal.isEmpty()) ClearDateText(s->txtProposalDt);
        else quietly(s->txtProposalDt, c.proposal);
        QQInfo_cr::frmQQInfo_txtProposalDt_LostFocus_Hook(*s);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{GetMessageText(c.message)} : QStringList{});
        // A refused date is also taken out of the box, so the field ends blank after a message as
        // well as when it began blank.
        EXPECT_EQ(IsDateBlank(GetDateText(s->txtProposalDt)), c.message != 0 || c.proposal.isEmpty());
    }
}

// A typed inception sets the expiry one year on, 03/01/2026 giving 03/01/2027, and goes on to the
// shared core. A blank one empties expiry and underwriting year and stops before the core, which
// is why the counter is still 1 at the end.
TEST_F(QuickQuoteTest, LeavingTheInceptionSetsOrEmptiesThePeriod) {
    int* chain = countCore("txtInceptDt_LostFocus");
    quietly(s->txtInceptDt, "03/01/2026");
    QQInfo_cr::txtInceptDt_LostFocus(*s);
    EXPECT_EQ(s->txtExpDt->text(), "03/01/2027");
    EXPECT_EQ(*chain, 1);
    ClearDateText(s->txtInceptDt);
    QQInfo_cr::txtInceptDt_LostFocus(*s);
    EXPECT_TRUE(IsDateBlank(GetDateText(s->txtExpDt)));
    EXPECT_TRUE(s->txtUnderwritingYear->text().isEmpty());
    EXPECT_EQ(*chain, 1);
}

TEST_F(QuickQuoteTest, SaveKeepsTheIndicationFreesTheWipAndReturnsToTheMainMenu) {
    fillIndication();
    // A QPointer, because a successful Save deletes the menu and the test has to see that without
    // touching freed memory.
    QPointer<frmQQMenu> m = openMenu();
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(m->cmdSave, Qt::LeftButton);
    EXPECT_EQ(gstrQQStatus, "");  // No changes nothing
    EXPECT_EQ(wipHolder(), server->user());

    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(m->cmdSave, Qt::LeftButton);
    settle();
    // The question is box 0 and the WIP number box 1. value(1) gives an empty string if the second
    // box never came, so the check fails instead of reading past the end. The number is padded
    // with blanks to ten characters.
    EXPECT_EQ(boxes->texts().value(1), "The wip no for this Quick Quote is: " + wip.leftJustified(10, u' '));
    EXPECT_EQ(storedStatus(), "NQ");
    EXPECT_EQ(one("select deductible_rmk from tqqaddflds_chl"), "RMB 1,000 each loss");
    EXPECT_EQ(wipHolder(), "");
    // A finished Save leaves no WIP in work: the number is blank, both screens are gone and the
    // quick-quote globals are back to their idle values. Nothing is printed, unlike after Quote.
    EXPECT_TRUE(gstrRefNo.trimmed().isEmpty());
    EXPECT_FALSE(s);
    EXPECT_FALSE(m);
    EXPECT_EQ(prints, 0);
    EXPECT_FALSE(gbIsQuickQuote);
    EXPECT_EQ(giQuoteOption, 0);

    // Reopened, the WIP is a quick quote whose indication comes back.
    gstrRefNo = wip;
    gstrWipIterNo = "1";
    // Cleared first, so that the true expected below has to come from subCheckQQWipNo() and not
    // from a value left over. The check needs the WIP number and iteration already set.
    gbWipIsQuickQuote = false;
    QQInfo_cr::subCheckQQWipNo();
    EXPECT_TRUE(gbWipIsQuickQuote);
    gfrmGInfo.set("frmQQInfo");
    gbResumeWip = true;
    boxes->clear();
    s = qobject_cast<frmQQInfo*>(LoadScreen(QStringLiteral("frmQQInfo")));
    ASSERT_TRUE(s);
    EXPECT_TRUE(gbWipIsQuickQuote) << boxes->texts().join("\n").toStdString();
    // The stored indication reaches the boxes on activation, so the test calls that step itself
    // before it reads them.
    QQInfo_cr::Form_Activate_After(*s);
    EXPECT_EQ(s->txtCovDescription->text(), "Fire and theft");
    EXPECT_EQ(s->txtPremium->Value(), Currency::fromWhole(650));
    EXPECT_EQ(s->txtPremiumFrom->Value(), Currency::fromWhole(500));
    EXPECT_EQ(s->txtNoOfMonths->text(), "12");
    EXPECT_EQ(s->txtActQtDte->text(), "03/10/2026");
}

// Quote writes "QS" in two places, the indication's row and the WIP's key row, then frees the WIP
// and opens the print selection once.
TEST_F(QuickQuoteTest, QuoteMarksTheWipQuotedAndPrintsItsDocuments) {
    fillIndication();
    frmQQMenu* m = openMenu();
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(m->cmdQuote, Qt::LeftButton);
    settle();
    EXPECT_EQ(storedStatus(), "QS");
    EXPECT_EQ(one("select pol_status_cd from tpolkeyw where wip_no = '" + wip + "'"), "QS");
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(wipHolder(), "");
}

// The status is the quoted iteration's, set by the server's status procedure.
TEST_F(QuickQuoteTest, QuoteMarksOnlyTheQuotedIteration) {
    // A second iteration of the same WIP with no status. Writing the status by WIP number alone
    // would mark this row too.
    sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) VALUES ('001', '" + wip +
        "', '2', 'NS')");
    fillIndication();
    frmQQMenu* m = openMenu();
    boxes->queueAnswer(forms::vbYes);
    const QStringList sent = tracedDuring([&] {
        QTest::mouseClick(m->cmdQuote, Qt::LeftButton);
        settle();
    });
    const auto status = [&](const char* iteration) {
        return one("select pol_status_cd from tpolkeyw where wip_no = '" + wip + "' and wip_iteration_no = '" +
                   iteration + "'");
    };
    EXPECT_EQ(status("1"), "QS");
    EXPECT_EQ(status("2"), "");
    // A traced line that begins with "update" would mean the client changed the table directly
    // instead of going through the procedure.
    for (const QString& line : sent) EXPECT_FALSE(line.trimmed().startsWith("update", Qt::CaseInsensitive)) << line.toStdString();
}

// Shows the order in which Quote leaves: the key row's status is written first, then the WIP is
// released, and the indication and the printing depend on that release. When it is refused, just
// the first of these has happened and the user still has both screens and the WIP number.
TEST_F(QuickQuoteTest, ARefusedReleaseStopsTheLeavingWithEverythingOpen) {
    fillIndication();
    QPointer<frmQQMenu> m = openMenu();
    // Set up once the screens are loaded, so that the refusal meets the release made by the click.
    const RefusedProcedure refused("cl_cr_free_wip", "held elsewhere");
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(m->cmdQuote, Qt::LeftButton);
    settle();
    EXPECT_TRUE(m);
    EXPECT_TRUE(s);
    EXPECT_EQ(gstrRefNo.trimmed(), wip);
    EXPECT_EQ(storedStatus(), "");  // the indication is not saved
    // The status the Quote chose is written all the same.
    EXPECT_EQ(one("select pol_status_cd from tpolkeyw where wip_no = '" + wip + "'"), "QS");
    EXPECT_EQ(prints, 0);
}

TEST_F(QuickQuoteTest, AnEnquiryLeavesWithoutFreeingOrSaving) {
    // Here "QS" is the application mode of an enquiry, not the quick-quote status with the same
    // letters. In this mode the Save neither releases the WIP nor stores the indication, so the
    // holder set up for the test is still there.
    gstrAppMode = "QS";
    fillIndication();
    frmQQMenu* m = openMenu();
    boxes->queueAnswer(forms::vbYes);
    EXPECT_FALSE(sentDuring([&] { QTest::mouseClick(m->cmdSave, Qt::LeftButton); }, "cl_cr_free_wip"));
    EXPECT_EQ(storedStatus(), "");
    EXPECT_EQ(wipHolder(), server->user());
}

// Convert stores the indication as "CQ" but, unlike Save and Quote, keeps the WIP held, because
// the work goes on at once. The quick-quote screen is deleted, the full screen is shown, and both
// the screen name and the context change with it, from "NBI" to "NB".
TEST_F(QuickQuoteTest, ConvertContinuesTheWipOnTheFullScreen) {
    fillIndication();
    frmQQMenu* m = openMenu();
    boxes->queueAnswer(forms::vbYes);
    const QStringList sent = tracedDuring([&] { QTest::mouseClick(m->cmdConvert, Qt::LeftButton); });
    settle();
    EXPECT_EQ(storedStatus(), "CQ");
    EXPECT_EQ(wipHolder(), server->user());  // still in work
    EXPECT_FALSE(s);
    QWidget* full = forms::loadedScreen("frmGInfoML");
    ASSERT_TRUE(full) << boxes->texts().join("\n").toStdString() << sent.join("\n").toStdString();
    EXPECT_TRUE(full->isVisible());
    EXPECT_EQ(gfrmGInfo.formName(), "frmGInfoML");
    EXPECT_EQ(gstrGInfoContext, "NB");
    EXPECT_FALSE(gbWipIsQuickQuote);
}

// A blank status counts like "NQ", with all commands open. "QS" leaves just Convert, "CQ" leaves
// none of the three, and Cancel stays enabled throughout.
TEST_F(QuickQuoteTest, MenuCommandsFollowTheStatusAndCancelGoesBack) {
    const struct {
        const char* status;
        bool save, quote, convert;
    } cases[] = {{"", true, true, true}, {"NQ", true, true, true}, {"QS", false, false, true}, {"CQ", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        gstrQQStatus = c.status;
        frmQQMenu* m = openMenu();
        QQMenu_cr::frmQQMenu_Form_Activate_Core(*m);
        EXPECT_EQ(m->cmdSave->isEnabled(), c.save);
        EXPECT_EQ(m->cmdQuote->isEnabled(), c.quote);
        EXPECT_EQ(m->cmdConvert->isEnabled(), c.convert);
        EXPECT_TRUE(m->cmdCancel->isEnabled());
        // The menu is deleted in each pass, so none with an earlier status is still loaded when
        // the next one opens.
        delete m;
    }
    QPointer<frmQQMenu> m = openMenu();
    QTest::mouseClick(m->cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_FALSE(m);
    EXPECT_TRUE(s);
    // The table's last row left the status at "CQ", so "NQ" here is the value it has after the
    // menu was opened again and cancelled.
    EXPECT_EQ(gstrQQStatus, "NQ");
    EXPECT_EQ(wipHolder(), server->user());
}

TEST_F(QuickQuoteTest, DiscardingTheQuickQuoteWipAsksFirst) {
    // Without worksheet rows nothing is asked or undone.
    QQMenu_cr::subDeleteWipNo();
    EXPECT_TRUE(boxes->texts().isEmpty());
    worksheetRow();
    boxes->queueAnswer(forms::vbYes);
    QQMenu_cr::subDeleteWipNo();
    // Yes means keep. The question is one box made of two messages joined by a line break, and the
    // WIP keeps its holder, so this step does not release it.
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1711) + "\r\n" + GetMessageText(1712)});
    EXPECT_EQ(wipHolder(), server->user());
    // The discard is run on a WIP that nobody holds, so the test takes the holder off by hand. No
    // then removes the key row altogether.
    sql("UPDATE tpolkeyw SET wip_userid_cd = NULL");
    boxes->queueAnswer(forms::vbNo);
    QQMenu_cr::subDeleteWipNo();
    EXPECT_EQ(one("select count(*) from tpolkeyw where wip_no = '" + wip + "'"), "0");
}

// Cancel on the general information: what decides, what a kept WIP gets, what a discard removes.
TEST_F(QuickQuoteTest, CancelDecidesBeforeItReleasesAndKeepsOrDiscards) {
    // Cancel asks this question only while a worksheet row exists and neither a later iteration
    // nor a lost-business record has already decided that the WIP is kept.
    const QString question = GetMessageText(1711) + "\r\n" + GetMessageText(1712);
    const struct {
        const char* what;
        bool laterIteration;
        bool lostBusiness;
        int answer;  // 0: not asked
        bool open;   // the screen stays, the WIP held
        bool kept;   // the work copy stays
    } cases[] = {
        {"asked, Yes keeps", false, false, forms::vbYes, false, true},
        {"asked, No discards", false, false, forms::vbNo, false, false},
        {"asked, Cancel stays", false, false, forms::vbCancel, true, true},
        {"a later iteration keeps unasked", true, false, 0, false, true},
        {"lost business keeps unasked", false, true, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is gone after each pass that closes it and is then loaded afresh with a new
        // key row. After the answer Cancel it is still open, and the next pass goes on with it.
        if (!s) {
            gstrRefNo = wip;
            gstrWipIterNo = "1";
            gstrAppMode = "NS";
            gfrmGInfo.set("frmQQInfo");
            // This also removes iteration 2 from the pass before. If it stayed, the lost-business
            // case would be kept because of the later iteration and would prove nothing about the
            // record it is meant to test.
            sql("DELETE FROM tpolkeyw");
            sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_userid_cd, trans_type_cd) "
                "VALUES ('001', '" + wip + "', '1', '" + server->user() + "', 'NS')");
            s = qobject_cast<frmQQInfo*>(LoadScreen(QStringLiteral("frmQQInfo")));
            ASSERT_TRUE(s);
        }
        // The answers depend on these three tables, and a kept pass stores an indication, so each
        // pass starts with them empty and adds just its own rows.
        sql("DELETE FROM tqqaddflds_chl");
        sql("DELETE FROM twrkgrid");
        sql("DELETE FROM tlostsubdtl");
        worksheetRow();
        if (c.laterIteration)
            sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                "VALUES ('001', '" + wip + "', '2', 'NS')");
        if (c.lostBusiness)
            sql("INSERT INTO tlostsubdtl (number_txt, number_kind_cd, lost_to_company_cd) VALUES ('" + wip +
                "', 'L', 'RIVAL')");
        fillIndication();
        boxes->clear();
        // An answer is queued only where a question is expected.
        if (c.answer) boxes->queueAnswer(c.answer);
        QString master = "M1";
        const bool result = GInfoML_cr::cmdGenLnCancel_Click(*s, master);
        settle();
        EXPECT_EQ(boxes->texts().contains(question), c.answer != 0);
        EXPECT_EQ(result, !c.open);
        EXPECT_EQ(bool(s), c.open);
        // Empty covers both endings: a kept WIP has been released, and a discarded one has no row
        // left. With a later iteration neither row has a holder, so it does not matter which one
        // is read.
        EXPECT_EQ(wipHolder(), c.open ? server->user() : QString());
        EXPECT_EQ(one("select count(*) from tpolkeyw where wip_no = '" + wip + "' and wip_iteration_no = '1'"),
                  c.kept ? "1" : "0");
        // A kept quick quote keeps its indication too.
        EXPECT_EQ(one("select cov_description from tqqaddflds_chl where wip_no = '" + wip + "'"),
                  c.open || !c.kept ? "" : "Fire and theft");
        // The caller's master number is passed by reference. It is emptied when the screen closes
        // and stays "M1" when the user goes back.
        EXPECT_EQ(master.isEmpty(), !c.open);
    }
}

// With no worksheet there is no work copy to undo, so the user is asked just whether to leave. No
// changes nothing. Yes sends the submission-number release and the reference trigger once each,
// sends no undo, and the WIP's key row stays.
TEST_F(QuickQuoteTest, CancelWithoutWorksheetAsksToLeaveAndFreesTheSubmissionNumber) {
    gstrPolDetSubmissionNo = FixedWidth("SUB9", 12);
    gstrProductCd = "PRP01";
    boxes->queueAnswer(forms::vbNo);
    QString master;
    GInfoML_cr::cmdGenLnCancel_Click(*s, master);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1752)});
    EXPECT_TRUE(s);
    EXPECT_EQ(wipHolder(), server->user());

    boxes->queueAnswer(forms::vbYes);
    const QStringList sent = tracedDuring([&] { GInfoML_cr::cmdGenLnCancel_Click(*s, master); });
    settle();
    EXPECT_FALSE(s);
    EXPECT_TRUE(sent.filter("CL_CHN_DELETE_SUBMISSION_NO").size() == 1) << sent.join("\n").toStdString();
    EXPECT_TRUE(sent.filter("lad_TTrigRef_LAD_prd").size() == 1);
    EXPECT_TRUE(sent.filter("cl_cr_m2w_undo").isEmpty());
    EXPECT_EQ(one("select count(*) from tpolkeyw where wip_no = '" + wip + "'"), "1");
    // Put back to twelve blanks here, since this fixture's TearDown() does not restore it.
    gstrPolDetSubmissionNo = QString(12, u' ');
}

TEST_F(QuickQuoteTest, CancelOfAnEnquiryReleasesNothing) {
    gstrAppMode = "QS";
    QString master;
    // Cancel closes an enquiry without the release command, so the holder in the key row is the
    // same before and after.
    const QStringList sent = tracedDuring([&] { GInfoML_cr::cmdGenLnCancel_Click(*s, master); });
    settle();
    EXPECT_TRUE(sent.filter("cl_cr_free_wip").isEmpty());
    EXPECT_EQ(wipHolder(), server->user());
    EXPECT_FALSE(s);
}

// The codes a kept new-business WIP writes back by its option and previous quick-quote status.
TEST_F(QuickQuoteTest, AKeptNewBusinessWipGetsItsQuickQuoteCodes) {
    // With option 2 the previous status is written back, or "NQ" when there is none. With option 0
    // the "QC" status is written back for previous types "N" and "Q" but not for "R", and an "NQ"
    // status sends nothing.
    gstrConvProposalDt = "03/01/2026";
    gstrConvInceptDt = "03/15/2026";
    gstrGInfoContext = "NB";  // the full screen's leaving: no indication saved
    const struct {
        qint16 option;
        const char* previousType;
        const char* previousStatus;
        const char* written;  // "" when nothing is sent
    } cases[] = {
        {2, "N", "QS", "QS"}, {2, "N", "", "NQ"}, {0, "N", "QC", "QC"}, {0, "Q", "QC", "QC"}, {0, "R", "QC", ""},
        {0, "N", "NQ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.previousType) + "/" + c.previousStatus);
        if (!s) {
            gstrRefNo = wip;
            gfrmGInfo.set("frmQQInfo");
            gstrAppMode = "NS";
            s = qobject_cast<frmQQInfo*>(LoadScreen(QStringLiteral("frmQQInfo")));
            ASSERT_TRUE(s);
            // Loading the quick-quote screen sets the context to "NBI", so "NB" has to be set
            // again after each load. Otherwise the leaving would save the indication as well and
            // blur the count of writes.
            gstrGInfoContext = "NB";
        }
        // The pass before released the WIP, so the tester is made its holder again. The worksheet
        // row below brings up the question that the queued Yes answers with keep.
        sql("UPDATE tpolkeyw SET wip_userid_cd = '" + server->user() + "'");
        sql("DELETE FROM tqqaddflds_chl");
        sql("DELETE FROM twrkgrid");
        worksheetRow();
        // A blank previous status is tested as no stored row at all, not as a row with an empty
        // status.
        if (*c.previousStatus)
            sql(QStringLiteral("INSERT INTO tqqaddflds_chl (wip_no, qq_status) VALUES ('%1', '%2')")
                    .arg(wip, c.previousStatus));
        giQuoteOption = c.option;
        gstrPrevRecordTypeCd = c.previousType;
        boxes->queueAnswer(forms::vbYes);
        QString master;
        const QStringList sent = tracedDuring([&] { GInfoML_cr::cmdGenLnCancel_Click(*s, master); });
        settle();
        EXPECT_EQ(sent.filter("CL_CHN_TQQADDFLDS_PRIU").size(), *c.written ? 1 : 0) << sent.join("\n").toStdString();
        if (*c.written) {
            EXPECT_EQ(storedStatus(), c.written);
        }
    }
    gstrPrevRecordTypeCd.clear();
}

// A kept renewal whose WIP number ends in a letter gets its record type back; one of digits does not.
TEST_F(QuickQuoteTest, AKeptRenewalWithALetterInItsNumberGetsItsRecordTypeBack) {
    // "W90000007A" ends in a letter and gets the type "R" sent back once, "W900000077" is all
    // digits after the first letter and gets nothing. Both are kept renewals with a worksheet, so
    // the last character is the one difference.
    gstrGInfoContext = "NB";
    gstrRestoreRecdTypeCd = "R";
    for (const char* number : {"W90000007A", "W900000077"}) {
        SCOPED_TRACE(number);
        const QString renewal = QString::fromLatin1(number);
        sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_userid_cd, trans_type_cd) "
            "VALUES ('001', '" + renewal + "', '1', '" + server->user() + "', 'RS')");
        // Written out because worksheetRow() uses the fixture's own WIP number, and the question
        // must come up for the renewal.
        sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) VALUES ('" +
            renewal + "', '1', 1, 1, 1, 1, 'C')");
        if (!s) {
            gfrmGInfo.set("frmQQInfo");
            s = qobject_cast<frmQQInfo*>(LoadScreen(QStringLiteral("frmQQInfo")));
            ASSERT_TRUE(s);
            gstrGInfoContext = "NB";
        }
        // Set after any load, so that Cancel works on the renewal whatever number the screen was
        // loaded with.
        gstrAppMode = "RS";
        gstrRefNo = renewal;
        gstrWipIterNo = "1";
        boxes->queueAnswer(forms::vbYes);
        QString master;
        const QStringList sent = tracedDuring([&] { GInfoML_cr::cmdGenLnCancel_Click(*s, master); });
        settle();
        // The expected text includes the quoted arguments, so the number, the iteration and the
        // restored type are checked together with the call.
        EXPECT_EQ(sent.filter(" exec cl_cr_upd_recd_type_cd '" + renewal + "', '1', 'R'").size(),
                  renewal.endsWith(u'A') ? 1 : 0)
            << sent.join("\n").toStdString();
    }
    gstrRestoreRecdTypeCd.clear();
}

// The quick-quote checks where they differ from the full screen's: a blank expiry, the branch of
// an office outside "088", the proposal date listed, date rule "01", and a period extension.
class QuickQuoteValidateTest : public QuickQuoteTest {
public:
    void SetUp() override {
        QuickQuoteTest::SetUp();
        // A fatal assertion in the base SetUp() returns from that function alone. Without this
        // check the demo data would be loaded on top of a set-up that stopped halfway.
        if (HasFatalFailure()) return;
        for (const char* file : {"producers", "products", "products_list", "policy_details"})
            loadDemo(QString::fromLatin1(file));
    }
    // Three of the codes go back to a single blank and the others to empty, before the base class
    // closes its screens and resets its own globals.
    void TearDown() override {
        gstrPolDetManagerCd = gstrPolDetDeptCd = gstrPolDetSubBranchCd = " ";
        for (QString* code : {&gstrPolDetProdSourceCd, &gstrPolDetBranchCd, &gstrPolDetIssueOfficeCd,
                              &gstrPolDetIssueSubOfficeCd, &gstrPolDetServiceBureauCd, &gstrCountryCd, &gstrBranchCd})
            code->clear();
        gbExtendPolPeriod = false;
        QuickQuoteTest::TearDown();
    }
    // A complete entry that passes every check, so that a case changes one thing and its message
    // can come from nothing else. It has to be called again for each case, and before the change,
    // since it overwrites the fields, the globals and the recorded messages.
    void makeValid() {
        gstrAppMode = "NS";
        gstrProductCd = "PRP01";
        gstrCountryCd = "CHN";
        gstrBranchCd.clear();
        gstrPolDetManagerCd = "M1";
        gstrPolDetProdSourceCd = "01";
        gstrPolDetBranchCd = "001";
        gstrPolDetIssueOfficeCd = "001";
        gstrPolDetIssueSubOfficeCd = "01";
        gstrPolDetSubBranchCd = "02";  // one the sub-branch list offers
        gstrPolDetServiceBureauCd = "SB";
        gstrPolDetDeptCd = "D1";
        gbExtendPolPeriod = false;
        quietly(s->txtRefText, wip);
        quietly(s->txtInsuredName, "Li Wang");
        quietly(s->txtProducerCd, "1");
        quietly(s->txtProdNo, "Eastern Harbour Brokers Ltd");
        quietly(s->txtComm[0], "10.00");
        {
            // The list's signals are blocked while it is filled, so choosing the row does not run
            // the handlers for a change of product. The block ends with the braces.
            const QSignalBlocker quiet(s->cmbProdList);
            forms::ClearList(s->cmbProdList);
            // Columns are separated by tabs, and the third one is the product code.
            forms::AddItem(s->cmbProdList, "Property All Risks\t01/01/2022\tPRP01");
            s->cmbProdList->setCurrentIndex(0);
        }
        quietly(s->txtInceptDt, "05/01/2026");
        quietly(s->txtExpDt, "03/01/2027");
        quietly(s->txtProposalDt, "05/01/2026");
        quietly(s->txtEndorEffDt, "");
        quietly(s->txtEndorExpDt, "");
        // The screen keeps the endorsement expiry in members besides the text box, so these are
        // emptied with it; a value from the case before would otherwise remain.
        s->m_strEndorExpDt.clear();
        s->m_dtEndorExpDt.clear();
        boxes->clear();
        listed.clear();
    }
};

// Box texts and listed texts are kept apart because the checks report in two ways: some stop with
// a message box, while the proposal date goes into the validation list. A case that passes must
// produce neither.
TEST_F(QuickQuoteValidateTest, TheQuickQuoteRulesDifferWhereTheScreenDoes) {
    const struct {
        const char* what;
        std::function<void(QuickQuoteValidateTest&)> change;
        bool passes;
        QStringList boxTexts;
        QStringList listedTexts;
    } cases[] = {
        {"valid", [](QuickQuoteValidateTest&) {}, true, {}, {}},
        {"a blank expiry", [](QuickQuoteValidateTest& t) { ClearDateText(t.s->txtExpDt); }, true, {}, {}},
        // The demo property product's date rule is "01": it needs the inception.
        {"no inception under rule 01",
         [](QuickQuoteValidateTest& t) {
             ClearDateText(t.s->txtExpDt);
             ClearDateText(t.s->txtInceptDt);
         },
         false, {GetMessageText(777)}, {}},
        {"an open period under another rule",
         [](QuickQuoteValidateTest& t) {
             ClearDateText(t.s->txtExpDt);
             ClearDateText(t.s->txtInceptDt);
             // Stands in for the product's rule code, giving "03" instead of "01". With the same
             // two blank dates, rule "01" stops with message 777 and "03" passes.
             GInfoEvents("GetDateRuleCode").core = [](GInfoScreen&, GInfoArgs& a) {
                 a.result = QStringLiteral("03");
                 return true;
             };
         },
         true, {}, {}},
        // The policy details' load gives the policy its issuing office as its branch.
        {"a blank branch is the issuing office's", [](QuickQuoteValidateTest&) { gstrPolDetBranchCd.clear(); }, true,
         {}, {}},
        {"no branch in China",
         [](QuickQuoteValidateTest&) {
             gstrPolDetBranchCd.clear();
             // With the issuing office blank too there is nothing to take the branch from. That
             // stops the entry for country "CHN" with message 1101, while "088" lets it through.
             gstrPolDetIssueOfficeCd.clear();
         },
         false, {GetMessageText(1101)}, {}},
        {"no branch on a 088 installation",
         [](QuickQuoteValidateTest&) {
             gstrPolDetBranchCd.clear();
             gstrPolDetIssueOfficeCd.clear();
             gstrCountryCd = "088";
         },
         true, {}, {}},
        {"proposal after the expiry", [](QuickQuoteValidateTest& t) { quietly(t.s->txtProposalDt, "03/02/2027"); },
         false, {}, {GetMessageText(1116)}},
        {"no producer",
         [](QuickQuoteValidateTest& t) { quietly(t.s->txtProducerCd, ""); }, false,
         {" Producer Info cannot be blank."}, {}},
        {"no producer name", [](QuickQuoteValidateTest& t) { quietly(t.s->txtProdNo, ""); }, false,
         {GetMessageText(50)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the date rule set by an earlier case, which would otherwise hold for the
        // cases after it.
        ResetGInfoEvents();
        makeValid();
        c.change(*this);
        EXPECT_EQ(s->ValidateInput(), c.passes);
        EXPECT_EQ(boxes->texts(), c.boxTexts);
        EXPECT_EQ(listed, c.listedTexts);
    }
}

// Measured from the loaded expiry 03/01/2027: the same day or earlier gives 825, exactly one year
// later is accepted with 827, and one day more, 03/02/2028, gives 826.
TEST_F(QuickQuoteValidateTest, AnExtensionMovesTheExpiryLaterByAYearAtMost) {
    const QString loaded = "03/01/2027";
    const struct {
        const char* expiry;
        bool passes;
        qint32 message;  // 0: none
    } cases[] = {
        {"03/01/2027", false, 825},
        {"02/28/2027", false, 825},
        {"03/01/2028", true, 827},
        {"03/02/2028", false, 826},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expiry);
        makeValid();
        // These must follow makeValid(), which sets the mode to "NS" and switches the extension
        // off.
        gstrAppMode = "ES";
        gbExtendPolPeriod = true;
        s->m_strExpDtLoaded = loaded;
        quietly(s->txtExpDt, c.expiry);
        // An empty proposal is accepted, so the proposal check adds no message of its own to the
        // one expected.
        quietly(s->txtProposalDt, "");
        quietly(s->txtEndorExpDt, loaded);
        // The two refusals add the loaded expiry in brackets, as in " (03/01/2027)"; the
        // acceptance message stands alone.
        const QString text = c.message == 827 ? GetMessageText(827) : GetMessageText(c.message) + " (" + loaded + ")";
        EXPECT_EQ(s->ValidateInput(), c.passes);
        EXPECT_EQ(boxes->texts(), QStringList{text});
        // After an accepted extension the endorsement expiry follows the expiry.
        EXPECT_EQ(s->txtEndorExpDt->text(), c.passes ? QString(c.expiry) : loaded);
    }
}

// Cancel's writes refused by the server: the screen still closes as it always does, and the user
// is told what was left undone.
TEST_F(QuickQuoteTest, CancelSaysWhatItsRefusedWritesLeftUndone) {
    // The worksheet decides which write is reached. With a row, answering No leads to the discard.
    // Without one, answering Yes leads to the release of the submission number.
    const struct {
        const char* what;
        bool worksheet;
        const char* procedure;
        qint32 told;
    } cases[] = {
        {"the work copy not discarded", true, "cl_cr_m2w_undo", 21355},
        {"the submission number not released", false, "CL_CHN_DELETE_SUBMISSION_NO", 21356},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!s) {
            gfrmGInfo.set("frmQQInfo");
            // The first pass released the WIP when its screen closed, so the tester is made its
            // holder again before the screen is loaded.
            sql("UPDATE tpolkeyw SET wip_userid_cd = '" + server->user() + "'");
            s = qobject_cast<frmQQInfo*>(LoadScreen(QStringLiteral("frmQQInfo")));
            ASSERT_TRUE(s);
        }
        gstrRefNo = wip;
        gstrWipIterNo = "1";
        gstrAppMode = "NS";
        gstrProductCd = "PRP01";
        gstrPolDetSubmissionNo = FixedWidth("SUB9", 12);
        sql("DELETE FROM twrkgrid");
        if (c.worksheet) worksheetRow();
        boxes->clear();
        boxes->queueAnswer(c.worksheet ? forms::vbNo : forms::vbYes);  // discard / leave
        // The statement is made to fail for the named procedure alone, so the rest of the leaving
        // runs as usual and the screen can still close.
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QString::fromLatin1(c.procedure));
        QString master;
        EXPECT_TRUE(GInfoML_cr::cmdGenLnCancel_Click(*s, master));
        // Cleared before the checks read the tables, and before the next pass sets its own fault.
        engine::clearFaults(server->place());
        settle();
        EXPECT_FALSE(s);
        EXPECT_TRUE(boxes->texts().contains(GetMessageText(c.told))) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(one("select count(*) from tpolkeyw where wip_no = '" + wip + "'"), "1");  // nothing discarded
    }
    gstrPolDetSubmissionNo = QString(12, u' ');
}

// The menu's discard of the quick quote, refused: said in the menu's error box.
TEST_F(QuickQuoteTest, ADiscardTheServerRefusesIsSaid) {
    // The same state as for a discard that succeeds: a worksheet row, no holder and the answer No.
    // Here the key row must survive, and message 21355 is shown behind the prefix "Err; " and its
    // number.
    worksheetRow();
    sql("UPDATE tpolkeyw SET wip_userid_cd = NULL");
    boxes->queueAnswer(forms::vbNo);
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_m2w_undo"));
    QQMenu_cr::subDeleteWipNo();
    EXPECT_TRUE(boxes->texts().contains("Err; 21355, " + GetMessageText(21355)))
        << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(one("select count(*) from tpolkeyw where wip_no = '" + wip + "'"), "1");
}

// The additional fields' save answers saved only for what the server took.
TEST_F(QuickQuoteTest, AnAdditionalFieldsSaveTheServerRefusesIsNoSave) {
    fillIndication();
    const struct {
        const char* status;
        bool saved;
    } cases[] = {{"QS", true}, {"QSX", false}};  // a status is two letters at most
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        gstrQQStatus = QLatin1String(c.status);
        // The returned value has to agree with the table: "QS" is stored and answers true, while
        // "QSX" is refused, answers false and leaves no row.
        EXPECT_EQ(fncSaveAddInfoQuote(), c.saved);
        EXPECT_EQ(storedStatus(), c.saved ? QLatin1String(c.status) : QLatin1String(""));
        // Without this the "QS" row of the first pass would still be found when the second expects
        // nothing stored.
        sql("DELETE FROM tqqaddflds_chl");
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
