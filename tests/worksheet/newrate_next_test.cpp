// Next >> of the rating screen on the real engine: the quote history row, the save and the
// premium summary, and on return the master policy's loop over its underlying policies, the
// DURL question and the reopened general information.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"
#include "tests/worksheet/worksheet_server_fixture.h"
#include "worksheet/NewRateNext_cr.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test puts one new-business WIP into the session globals and the work tables, presses Next
// through frmNewRate_cmdOK_Click_Core and reads the outcome from the globals, the server's rows,
// the message boxes and the screens. The premium summary goes through the modal handler, which
// notes its name and fills gfrmNext from nextScreen, so a test decides beforehand where the user
// goes from there. The general information is looked for among the loaded screens instead. As the
// command works on globals, state carries from one press to the next within a test, and TearDown
// puts it back for the next one.
class NewRateNextTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal assertion only leaves the function it stands in, so a failed base set-up has to
        // be asked for before its server is used.
        if (HasFatalFailure()) return;
        gstrRefGroupCd = "CHN001";
        gstrLoginID = gstrEnsureUserID = "ANNA";
        gstrPolicyIssOffCd = "001";
        gstrRefNo = "W000000050";
        gstrWipIterNo = "1";
        gstrAppMode = "NS";
        gstrSrcSysID = "CL";
        gstrRenewalCertNo = "000000";
        // The keys of both work rows repeat the globals above. The master PMASTER exists so that
        // an underlying can be linked to it; a number without such a row is refused.
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) VALUES "
                    "('001', 'W000000050', '1', 'NS')");
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) VALUES "
                    "('001', 'W000000050', '1', 'CHN001')");
        server->sql("INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('PRP01', 'PMASTER')");
        for (const char* name : {"frmPremiumSummary", "frmGInfoML"})
            forms::registerScreen(QString::fromLatin1(name), [name] {
                auto* w = new QWidget;
                w->setObjectName(QString::fromLatin1(name));
                forms::markLoaded(w);
                return w;
            });
        forms::setModalHandler([this](QWidget* w) {
            shown << w->objectName();
            gfrmNext.set(nextScreen);
            return 1;
        });
        // The first hook counts calls in resets. The second reads linkCd at the time of the call,
        // so a test may set it after SetUp. The third is left empty.
        setNewRateNextHooks({[this] { ++resets; }, [this] { return linkCd; }, {}});
        gfrmGInfo.set("frmGInfoML");
    }
    void TearDown() override {
        // The modal handler and the hooks hold the fixture's this pointer, so they must be gone
        // before the fixture is destroyed.
        forms::setModalHandler({});
        for (QWidget* w : forms::loadedScreens())
            if (w->objectName() == u"frmGInfoML") delete w;
        for (const char* name : {"frmPremiumSummary", "frmGInfoML"}) forms::unregisterScreen(QString::fromLatin1(name));
        setNewRateNextHooks({});
        gMasterPolicy = {};
        gstrMasterProcess.clear();
        gstrMasterLinkType.clear();
        gstrMasterPolicyNo.clear();
        gcolMasterPolicies.clear();
        gbConvertReopenGInfo = false;
        gfrmNext.clear();
        gfrmGInfo.clear();
        SessionTest::TearDown();
    }
    // A screen that is loaded but hidden counts as not shown, which lets a test hide it between
    // cases instead of deleting it.
    static bool ginfoShown() {
        QWidget* g = forms::loadedScreen("frmGInfoML");
        return g && g->isVisible();
    }
    // Keeps three outcomes apart: no row gives an empty string, a null column gives "NULL", and
    // anything else is trimmed so that padded codes compare equal.
    QString value(const QString& sql) {
        const auto r = server->sql(sql);
        if (r.rows.isEmpty()) return {};
        const QVariant v = r.rows[0].value(0);
        return v.isNull() ? QStringLiteral("NULL") : v.toString().trimmed();
    }

    QStringList shown;
    QString nextScreen;
    QString linkCd;
    int resets = 0;
};

// The validation procedure answers N on the first press and Y on the second. N has to come first:
// the count must still be 0 then, and the row written for Y would spoil it. The summary follows
// either answer.
TEST_F(NewRateNextTest, QuoteHistoryWrittenOnlyWhenTheValidationsAsk) {
    for (const char* answer : {"N", "Y"}) {
        SCOPED_TRACE(answer);
        ScriptedProcedure validations("CL_CR_quote_validations", 1, {{answer}});
        frmNewRate_cmdOK_Click_Core();
        EXPECT_EQ(value("SELECT COUNT(*) FROM tquotehis WHERE wip_no = 'W000000050'"), *answer == 'Y' ? "1" : "0");
    }
    EXPECT_EQ(shown, (QStringList{"frmPremiumSummary", "frmPremiumSummary"}));
}

TEST_F(NewRateNextTest, QuickQuoteIsNotSavedButGetsItsSummary) {
    gstrAppMode = "QS";
    ScriptedProcedure nob("cl_cr_tpolicy_NOB_pru", 1, {});
    frmNewRate_cmdOK_Click_Core();
    EXPECT_TRUE(nob.calls.isEmpty());
    EXPECT_EQ(shown, QStringList{"frmPremiumSummary"});
    // The same press in new business calls the procedure once, which shows that the empty list
    // above came from the mode and not from a procedure that is never reached.
    gstrAppMode = "NS";
    frmNewRate_cmdOK_Click_Core();
    EXPECT_EQ(nob.calls.size(), 1);
}

TEST_F(NewRateNextTest, NewMasterWalksItsUnderlyingWipsToTheEnd) {
    gstrMasterProcess = "1";
    gstrMasterLinkType = "M";
    gstrMasterPolicyNo = "PMASTER";
    gMasterPolicy.underlyingRows = 2;
    // Both tests that expect the DURL question set this link code.
    linkCd = "Z";
    // The master's own Next: the loop starts, the master is accepted and the first underlying opens.
    frmNewRate_cmdOK_Click_Core();
    EXPECT_EQ(gMasterPolicy.processFlag2, "1");
    EXPECT_EQ(gstrMasterProcess, "0");
    EXPECT_EQ(gstrMasterLinkType, "U");
    EXPECT_EQ(gstrPrevMasterLinkType, "M");
    EXPECT_EQ(value("SELECT pol_status_cd FROM tpolkeyw WHERE wip_no = 'W000000050'"), "AC");
    EXPECT_TRUE(ginfoShown());
    // Each underlying's Next writes its link to the master; the last ends the loop.
    for (int done = 1; done <= 2; ++done) {
        SCOPED_TRACE(done);
        boxes->clear();
        // The No is queued on both passes, though only the second is expected to ask.
        boxes->queueAnswer(forms::vbNo);
        frmNewRate_cmdOK_Click_Core();
        EXPECT_EQ(value("SELECT master_policy_no FROM tmasterpolw WHERE wip_no = 'W000000050'"), "PMASTER");
        EXPECT_EQ(resets, done == 2 ? 1 : 0);
        // Only after the loop the DURL question of a loss-history WIP.
        EXPECT_EQ(boxes->texts(), done == 2 ? QStringList{"Issue a Durl Request?"} : QStringList{});
    }
    // With two underlyings the first pass leaves the loop running and resets at 0; the second ends
    // it, resets once and puts the flag and the row count back to "0" and 0.
    EXPECT_EQ(gMasterPolicy.processFlag2, "0");
    EXPECT_EQ(gMasterPolicy.underlyingRows, 0);
}

TEST_F(NewRateNextTest, LoopStartsByTransactionType) {
    const struct {
        const char* mode;
        qint16 underlying;
        bool ginfo;
        const char* modeAfter;
    } cases[] = {
        {"NS", 0, false, "NS"},  // a new master without underlyings ends at once
        {"CN", 2, false, "NS"},  // a cover note's new business becomes new business, nothing else
        {"ES", 2, false, "ES"},  // other types do not loop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        // Next changes the mode and the master state, so each case sets them anew and differs only
        // in its transaction type and number of underlyings.
        gMasterPolicy = {};
        gstrMasterProcess = "1";
        gMasterPolicy.underlyingRows = c.underlying;
        linkCd = "Z";
        boxes->clear();
        frmNewRate_cmdOK_Click_Core();
        EXPECT_EQ(ginfoShown(), c.ginfo);
        EXPECT_EQ(gstrAppMode, c.modeAfter);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }
}

// The scripted procedure answers -1 for an open WIP and 0 for none. Its fourth argument must be RX
// for a renewal and IX for a reinstatement. Without an open WIP the policy number moves from
// PMASTER to PUNDER, taken from the collection; with one, number and link type stay as they were.
TEST_F(NewRateNextTest, RenewedOrReinstatedMasterLoopsUnlessItHasAnOpenWip) {
    for (const bool open : {true, false}) {
        for (const char* mode : {"RS", "IS"}) {
            SCOPED_TRACE(std::string(mode) + (open ? " with an open WIP" : ""));
            gstrAppMode = mode;
            gMasterPolicy = {};
            gMasterPolicy.underlyingRows = 1;
            gstrMasterProcess = "1";
            gstrMasterLinkType = "M";
            gstrPolicyNo = "PMASTER";
            gcolMasterPolicies = {"PUNDER"};
            ScriptedProcedure wips("cl_cr_tpolkeyw_wip_prs", 1, {{open ? "-1" : "0"}});
            frmNewRate_cmdOK_Click_Core();
            ASSERT_EQ(wips.calls.size(), 1);
            EXPECT_EQ(wips.calls[0].value(3), *mode == 'R' ? "RX" : "IX");
            EXPECT_EQ(ginfoShown(), !open);
            EXPECT_EQ(gstrPolicyNo, open ? "PMASTER" : "PUNDER");
            EXPECT_EQ(gstrMasterLinkType, open ? "M" : "U");
            // Without this the last case could pass on the screen the case before it had opened.
            if (QWidget* g = forms::loadedScreen("frmGInfoML")) g->hide();
        }
    }
}

TEST_F(NewRateNextTest, CancelledMasterSkipsTheUnderlyingsAlreadyCancelled) {
    gstrAppMode = "XS";
    gstrPolicyNo = "PMASTER";
    gstrMasterProcess = "1";
    server->sql("UPDATE tpolkeyw SET trans_type_cd = 'XS'");
    server->sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) VALUES ('W1', '1', '001', 'P2', 0, "
                "'000000', 1, 'X', 'BD')");
    // P1 twice in a row is one item; again later it is another.
    ScriptedProcedure underlyings("cl_chn_find_master_policy", 1, {{"P1"}, {"P1"}, {"P2"}, {"P1"}});
    frmNewRate_cmdOK_Click_Core();
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains(" P2 ")) << boxes->texts()[0].toStdString();
    // The four rows make three items, P1, P2 and P1. P2 already has a cancellation on file and
    // drops out with a message, which leaves 2. The first P1 becomes the policy in hand, so the
    // collection holds just the other one.
    EXPECT_EQ(gMasterPolicy.underlyingRows, 2);
    EXPECT_EQ(gstrPolicyNo, "P1");
    EXPECT_EQ(gcolMasterPolicies, QStringList{"P1"});
    EXPECT_TRUE(ginfoShown());
}

TEST_F(NewRateNextTest, BackToTheWorksheetNeitherStartsTheLoopNorSkipsTheDurlQuestion) {
    gstrMasterProcess = "1";
    gMasterPolicy.underlyingRows = 2;
    // The modal handler puts this name into gfrmNext, as if the user had gone back from the
    // summary. gstrMasterProcess then stays "1", the value from which a Next starts the loop.
    nextScreen = "frmNewRate";
    linkCd = "Z";
    boxes->queueAnswer(forms::vbNo);
    frmNewRate_cmdOK_Click_Core();
    EXPECT_EQ(gstrMasterProcess, "1");
    EXPECT_TRUE(gMasterPolicy.processFlag2.isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"Issue a Durl Request?"});
    EXPECT_FALSE(ginfoShown());
}

TEST_F(NewRateNextTest, ConvertedQuickQuoteReopensTheGeneralInformationOnce) {
    gbConvertReopenGInfo = true;
    frmNewRate_cmdOK_Click_Core();
    EXPECT_TRUE(ginfoShown());
    // The Next that acts on the flag also clears it.
    EXPECT_FALSE(gbConvertReopenGInfo);
}

TEST_F(NewRateNextTest, AFailedMasterLinkIsReportedAndTheStepEnds) {
    // Starting with the flag at "1" puts the test inside the loop, where Next writes the link to
    // the master. The refusal arrives as a message box naming the routine, not as an exception,
    // and the summary is not reached.
    gMasterPolicy.processFlag2 = "1";
    gMasterPolicy.underlyingRows = 2;
    gstrMasterPolicyNo = "PUNKNOWN";  // no such master: the link is refused
    frmNewRate_cmdOK_Click_Core();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(boxes->texts().join(" | ").contains("frmNewRate:cmdOK_Click")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tmasterpolw"), "0");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
