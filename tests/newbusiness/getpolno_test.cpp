// The policy number screen on its own, on the real engine: the number and certificate each kind
// of new business is offered, leaving the combo, the number update's answers, and the OK of this
// edition and the core's with the rows and boxes each leaves behind.
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "newbusiness/GetPolNo_ba.h"
#include "newbusiness/GetPolNo_cr.h"
#include "newbusiness/MLSaveQuoteBind_ba.h"
#include "newbusiness/frmGetPolNo.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/submission_status.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace GetPolNo_cr;

// Every test starts from one WIP, W000000050, with its key, policy and rated worksheet rows and a
// number range whose next number is 1001. The globals describe a plain new business, and a test
// changes only what its case needs. Globals outlive a test, so SetUp gives the common ones their
// values and TearDown clears the others.
class GetPolNoTest : public GInfoTest {
public:
    void SetUp() override {
        // The base has to come first, since the server and the boxes used here are its members.
        // The globals follow the start, so that nothing done there overwrites them.
        GInfoTest::SetUp();
        start(allRights());
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrProductCd = "PRP01";
        gstrAppTitle = "KORU";
        gstrAppMode = "NS";
        gstrRefNo = "W000000050";
        gstrWipIterNo = "1";
        gstrPolicyNo.clear();
        glCertNo = 0;
        glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        gstrMajorlineCd = "01";
        gbResumeWip = false;
        gPrefixLength = 0;
        gCanRewrite.clear();
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
                    "VALUES ('001', 'W000000050', '1', 'NS', 'PRP01')");
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd) "
                    "VALUES ('001', 'W000000050', '1', 'CHN001')");
        // Rated: the server numbers only a WIP rated since its worksheet last changed.
        server->sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, rated_fg) "
                    "VALUES ('W000000050', '1', 1, 1, 1, 1, 'C', 'Y')");
        // Uses gstrProductCd, so it can run only after the product has been set above.
        range(1001, 99999999);
    }
    void TearDown() override {
        // These globals are written by single tests or by the screen and are not set in SetUp.
        // Left filled, a master link or prior policy would decide the number offered in the next
        // test.
        for (auto* g : {&gstrAdminType, &gstrMasterLinkType, &gstrMasterPolicyNo, &gstrPriorPolicyNo,
                        &gstrCertMasterPolicyNo, &gstrPrimaryExcess, &gstrTimesRenewed, &gstrReturnStatus,
                        &gstrPolDetDeptCd, &gstrCountryCd})
            g->clear();
        // No submission is twelve blanks and not an empty text, the same form the submission test
        // gets by padding "" to twelve.
        gstrSubmissionNo = QString(12, u' ');
        forms::unregisterScreen("ShowPrintDocSelect");
        forms::setModalHandler({});
        // The tests put lambdas here that refer to their local lists, so they must not outlive the
        // test.
        gUpdateOrvaneSeam = {};
        gbResumeWip = false;
        GInfoTest::TearDown();
    }
    // Replaces all ranges by one for the product now in gstrProductCd. The table holds the last
    // number given, hence next - 1: range(9, 10) stores 8 and offers 9, range(10, 10) offers the
    // last number, and range(11, 10) stores 10 and has none left.
    void range(int next, int end) {
        server->sql("DELETE FROM tpolrnge");
        server->sql(QStringLiteral("INSERT INTO tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, "
                                   "start_policy_no, end_policy_no, current_policy_no) VALUES ('CHN001', ?, '', 1, "
                                   "'PA', 1, ?, ?)"),
                    {gstrProductCd, end, next - 1});
    }
    // The first column of the first row, trimmed; NULL reads "".
    QString value(const QString& sql) {
        const auto r = server->sql(sql);
        // A query without rows and a NULL both read "", so a check against "" cannot tell a
        // missing row from an unset number.
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    static QString combo(const frmGetPolNo& s) { return s.cbopolicyno->currentText(); }
    // OK clicked on the screen, with the boxes it showed; a screen it closed is gone after it.
    QStringList clickOk(frmGetPolNo& s) {
        boxes->clear();
        s.cmdOK->click();
        // A closing screen is deleted by a posted event, which Qt does not deliver without a
        // running event loop. Sending these events here is what turns the caller's QPointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return boxes->texts();
    }
    // The printing selection the OK opens, shown and closed at once.
    static void printSelectionStandIn() {
        forms::registerScreen("ShowPrintDocSelect", [] {
            auto* w = new QWidget;
            forms::markLoaded(w);
            return w;
        });
        // Returning 0 at once lets the OK run on past the printing selection without waiting for a
        // user.
        forms::setModalHandler([](QWidget*) { return 0; });
    }
};

TEST_F(GetPolNoTest, EachNewBusinessIsOfferedItsNumberAndCertificate) {
    // The certificates already given decide the next one. MC1 has 5 as its highest, so the marine
    // case is offered 6; MU1 goes from 41 to 42. MU2 goes from 32767 to 32768, which a 16-bit
    // number could not hold.
    server->sql("INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                "row_kind) VALUES ('W000000050', '1', '001', 'MC1', 0, '1'), ('W000000040', '1', '001', 'MC1', 5, '2'), "
                "('W000000041', '1', '001', 'MU1', 41, '2'), ('W000000042', '1', '001', 'MU2', 32767, '2')");
    // The policy renewed in the prior policy case: the screen offers its own number again with its
    // certificate 4, and takes nothing from the range.
    server->sql("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, times_renewed) VALUES ('001', 'W000000030', '1', 'PR00000001', 4, "
                "'000000', 0, '2')");
    struct Case {
        const char* what;
        std::function<void()> given;
        const char* number;      // the combo's, or txtPolicyNo's when the combo is hidden
        const char* certificate;
        bool typed;              // txtPolicyNo shown in place of the combo
    } cases[] = {
        {"marine certificate of a master", [] { gstrMajorlineCd = "08"; gstrAppMode = "NB"; }, "MC1", "6", false},
        {"underlyer, admin, last 41", [] { gstrMasterLinkType = "U"; gstrAdminType = "Y"; gstrMasterPolicyNo = "MU1"; },
         "MU1", "42", true},
        {"underlyer, admin, no certificate", [] { gstrMasterLinkType = "U"; gstrAdminType = "Y"; gstrMasterPolicyNo = "NONE"; },
         "NONE", "1", true},
        {"underlyer, admin, past 16 bits", [] { gstrMasterLinkType = "U"; gstrAdminType = "N"; gstrMasterPolicyNo = "MU2"; },
         "MU2", "32768", true},
        {"admin without link: typed", [] { gstrAdminType = "Y"; }, "", "0", true},
        {"prior policy", [] { gstrPriorPolicyNo = "PR00000001"; }, "PR00000001", "4", false},
        {"range", [] {}, "PA00001001", "0", false},
        {"range, product 082221", [] { gstrProductCd = "082221"; }, "001001", "0", false},
        {"a number already given", [] { gstrPolicyNo = "PX1"; glCertNo = 7; }, "PX1", "7", false},
        {"NB, line 06", [] { gstrAppMode = "NB"; gstrMajorlineCd = "06"; gstrPolicyNo = "PX2"; glCertNo = 7; },
         "PX2", "0007", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.given();
        // Built again after the case has set its globals, because the row is stored for the
        // current product. It also puts the next number back to 1001, whatever the case before has
        // taken.
        range(1001, 99999999);
        QPointer<frmGetPolNo> s = new frmGetPolNo;
        // The screen is never shown here, so isVisible would be false for all its controls.
        // isHidden tells whether the control itself was hidden.
        EXPECT_EQ(s->txtPolicyNo->isHidden(), !c.typed);
        EXPECT_EQ(c.typed ? s->txtPolicyNo->text() : combo(*s), QLatin1String(c.number));
        EXPECT_EQ(s->txtCertificateNo->text(), QLatin1String(c.certificate));
        EXPECT_FALSE(s->txtCertificateNo->isEnabled());
        // An enabled combo is accepted only if it is hidden: where the combo is on view, the
        // number offered cannot be edited.
        EXPECT_FALSE(s->cbopolicyno->isEnabled() && !s->cbopolicyno->isHidden());
        EXPECT_TRUE(s->cmdOK->isEnabled());
        EXPECT_EQ(gstrReturnStatus, "1");
        delete s.data();
        // Back to the values of SetUp, so that a case does not inherit the line, product or master
        // link of the one before.
        gstrAppMode = "NS";
        gstrMajorlineCd = "01";
        gstrProductCd = "PRP01";
        gstrPolicyNo.clear();
        glCertNo = 0;
        for (auto* g : {&gstrMasterLinkType, &gstrAdminType, &gstrMasterPolicyNo, &gstrPriorPolicyNo}) g->clear();
    }
}

TEST_F(GetPolNoTest, NoNumberToGiveCancelsUnseenAndNoCertificateLeftStopsOk) {
    // With no range there is no number to offer, so the screen cancels itself while it is being
    // made.
    server->sql("DELETE FROM tpolrnge");
    boxes->clear();
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    EXPECT_FALSE(forms::isLoaded(s.data()));
    // The dialog was already cancelled, so exec comes back with Rejected at once and does not wait
    // for a user.
    EXPECT_EQ(s->exec(), QDialog::Rejected);
    EXPECT_EQ(gstrReturnStatus, "0");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12095)});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());

    // An underlying policy whose master can give no certificate: OK off, Cancel shown.
    gstrMasterLinkType = "U";
    boxes->clear();
    s = new frmGetPolNo;
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12096)});
    // Unlike the missing number above, this case leaves the screen open with Cancel as the way
    // out. Cancel sets the status to "0" and leaves gfrmNext with nothing to open.
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->cmdCancel->isHidden());
    s->cmdCancel->click();
    EXPECT_EQ(gstrReturnStatus, "0");
    EXPECT_TRUE(gfrmNext.isNothing());
    delete s.data();
}

TEST_F(GetPolNoTest, LeavingTheComboTakesTheRangeNumberOnce) {
    range(9, 10);
    // A number already given is offered as it stands, so opening the screen takes none from the
    // range and 9 is still there for the leaving.
    gstrPolicyNo = "PA1";
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    // Eleven characters are cleared without a box; the server's number then fills the box.
    s->cbopolicyno->setEditText("PA123456789");
    boxes->clear();
    frmGetPolNo_cbopolicyno_LostFocus_Core(*s);
    EXPECT_EQ(combo(*s), "9");  // 9 is within a range ending at 10: numbers, not texts
    EXPECT_TRUE(s->numberAssigned);
    EXPECT_EQ(gPrefixLength, 2);
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The range now offers 10, so a second request would show as a changed number. numberAssigned
    // is what keeps the 9.
    range(10, 10);
    frmGetPolNo_cbopolicyno_LostFocus_Core(*s);
    EXPECT_EQ(combo(*s), "9");  // assigned: not asked again
    delete s.data();

    // numberAssigned belongs to the screen, so a new one is needed for the server to be asked
    // again.
    s = new frmGetPolNo;
    s->cbopolicyno->setEditText("PA");
    frmGetPolNo_cbopolicyno_LostFocus_Core(*s);
    EXPECT_EQ(combo(*s), "PA10");
    delete s.data();

    // The last number given equals the end of the range, so none is left. The typed text stays,
    // the server's answer is "0", and numberAssigned stays false.
    range(11, 10);
    s = new frmGetPolNo;
    s->cbopolicyno->setEditText("PA");
    boxes->clear();
    frmGetPolNo_cbopolicyno_LostFocus_Core(*s);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1789)});
    EXPECT_EQ(combo(*s), "PA");
    EXPECT_EQ(s->serverNumber, "0");
    EXPECT_FALSE(s->numberAssigned);
    delete s.data();
}

TEST_F(GetPolNoTest, NumberUpdateAnswers) {
    // Certificate 2 of M1 is given to another WIP, and so is the policy number PTAKEN in the row
    // below. The refused cases run into these two rows.
    server->sql("INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no) "
                "VALUES ('W000000040', '1', '001', 'M1', 2)");
    server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) "
                "VALUES ('001', 'W000000041', '1', 'PTAKEN')");
    gstrPolicyNo = "PA1";
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    struct Case {
        const char* number;
        const char* certificate;
        // 1562 and 1563 are compared as whole messages. 20999 only marks a refusal worded by the
        // server, of which the beginning is checked.
        int box;  // message shown, 0 none; 20999 the server's refusal
    } refused[] = {{"M1", "2", 1562}, {"M1", "0", 1563}, {"PTAKEN", "0", 20999}, {"123456", "0", 20999}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.number);
        // Disabled before each case, so that finding it enabled after 1562 or 1563 shows that this
        // very update opened it for another entry.
        s->txtCertificateNo->setEnabled(false);
        s->txtCertificateNo->setText(QLatin1String(c.certificate));
        boxes->clear();
        // UpdatePolNo takes the number by reference and may rewrite it, so it needs a variable of
        // its own here.
        QString number = QLatin1String(c.number);
        EXPECT_FALSE(s->UpdatePolNo(number));
        ASSERT_EQ(boxes->texts().size(), 1);
        if (c.box == 20999) {
            EXPECT_TRUE(boxes->texts()[0].startsWith("Policy number")) << boxes->texts()[0].toStdString();
            EXPECT_EQ(forms::Tag(s->txtPolicyNo), "0");
            EXPECT_TRUE(s->txtPolicyNo->isEnabled());
        } else {
            EXPECT_EQ(boxes->texts()[0], GetMessageText(c.box));
            EXPECT_TRUE(s->txtCertificateNo->isEnabled());
        }
        EXPECT_EQ(gstrPolicyNo, "PA1");  // changed only once the server took the number
        EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "");
    }
    EXPECT_TRUE(s->numberAssigned);  // by 1562

    // A WIP not in work: the command fails, nothing shown but the server's words.
    gstrRefNo = "W000000099";
    QString number = "PA2";
    EXPECT_FALSE(s->UpdatePolNo(number));
    // The WIP in work is put back, since the update below has to find its row in tpolkeyw.
    gstrRefNo = "W000000050";

    s->txtCertificateNo->setText("3");
    gstrRenewalCertNo.clear();
    boxes->clear();
    // The number is trimmed and put in capitals: " pa2 " comes back to the caller as "PA2".
    // gstrPolicyNo holds it padded with blanks to ten characters, and the empty renewal
    // certificate becomes "000000".
    number = " pa2 ";
    EXPECT_TRUE(s->UpdatePolNo(number));
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(gstrPolicyNo, "PA2       ");
    EXPECT_EQ(number, "PA2");
    EXPECT_EQ(glCertNo, 3);
    EXPECT_EQ(gstrRenewalCertNo, "000000");
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "PA2");
    EXPECT_EQ(value("SELECT certificate_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "3");
    delete s.data();

    // A cancelled policy rewritten on a resumed WIP keeps its number: 1832, nothing recorded.
    gCanRewrite = "Y";
    gbResumeWip = true;
    s = new frmGetPolNo;
    // Set again now that the screen exists, so that the update sees "Y" whatever the opening did
    // with the value.
    gCanRewrite = "Y";
    boxes->clear();
    number = "PA3";
    EXPECT_FALSE(s->UpdatePolNo(number));
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1832)});
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "PA2");
    delete s.data();
}

TEST_F(GetPolNoTest, OkRecordsReleasesPrintsAndPostsTheBind) {
    // The layer is filled in so that finding it empty at the end shows that the OK cleared it.
    gstrPrimaryExcess = "P";
    QStringList printed;
    forms::registerScreen("ShowPrintDocSelect", [&] {
        // Between the release and the bind request.
        printed << value("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W000000050' AND service_cd = 'B'");
        auto* w = new QWidget;
        forms::markLoaded(w);
        return w;
    });
    forms::setModalHandler([](QWidget*) { return 0; });
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    EXPECT_EQ(combo(*s), "PA00001001");
    boxes->clear();
    s->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(printed, QStringList{"0"});
    EXPECT_EQ(gstrReturnStatus, "1");
    EXPECT_EQ(gstrPolicyNo, "PA00001001");
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "PA00001001");
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W000000050' AND service_cd = 'B'"), "1");
    EXPECT_TRUE(gstrPrimaryExcess.isEmpty());
}

// The number accepted and the bind posted, the submission the WIP came from is told it is used
// ("K"), so that it is not offered again; a bind not posted tells it nothing yet.
TEST_F(GetPolNoTest, TheEditionsOkTellsTheSubmissionItIsUsed) {
    printSelectionStandIn();
    // dropBind loses the connection as the bind is posted, and updated is the gateway's answer. A
    // refusal still counts as told and adds one box. With the bind lost there are two boxes and
    // nothing is told, although the gateway would have accepted.
    const struct {
        const char* name;
        const char* submission;
        bool dropBind;
        bool updated;
        QStringList told;
        int boxes;
    } cases[] = {
        {"told", "S00000000001", false, true, {"K"}, 0},
        {"the gateway refuses", "S00000000001", false, false, {"K"}, 1},
        {"no submission", "", false, true, {}, 0},
        {"bind not posted", "S00000000001", true, true, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back the number and the requests of the round before, so that each round begins
        // with a WIP that has neither.
        server->sql("UPDATE tpolkeyw SET policy_no = NULL WHERE wip_no = 'W000000050'");
        server->sql("DELETE FROM tclntsvr");
        gstrPolicyNo.clear();
        // Padding makes "" into twelve blanks, which is how a WIP without a submission looks. The
        // other number already has twelve characters and stays as it is.
        gstrSubmissionNo = QString::fromLatin1(c.submission).leftJustified(12, u' ');
        QStringList told;
        // Stands where the gateway would be called: it notes the status sent and answers as the
        // case wants.
        gUpdateOrvaneSeam = [&](const QString& status) {
            told << status;
            return c.updated;
        };
        // The fault is tied to the step that posts the bind, so the number has been recorded by
        // the time the connection drops.
        if (c.dropBind) engine::injectFaultAt(server->place(), engine::Fault::DropConnection, "cl_cr_tclntsvr_pri");
        QPointer<frmGetPolNo> s = new frmGetPolNo;
        const QStringList said = clickOk(*s);
        EXPECT_TRUE(s.isNull());
        EXPECT_EQ(told, c.told);
        ASSERT_EQ(said.size(), c.boxes) << said.join("|").toStdString();
        if (!c.updated) {
            EXPECT_EQ(said.last(), "Orvane UPDATE failed!");
        }
        engine::clearFaults(server->place());
    }
}

// The server lost as the bind is posted: said, nothing posted, the screen answers "0" so that
// Save/Quote/Bind stays; the number taken stays the WIP's. Issue again signs on again, passes
// the quote's validity check, is offered that number and posts its bind; the range gives no other.
TEST_F(GetPolNoTest, ABindLostWithTheServerIsPostedUnderTheSameNumberOnTheNextIssue) {
    printSelectionStandIn();
    const QString requests = "SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W000000050' AND service_cd = 'B'";
    // The table keeps the last number given, so one more is the next to come. It reads 1002 after
    // the first OK and must still read 1002 after the second, which shows that no further number
    // was taken.
    const QString rangeNext = "SELECT current_policy_no + 1 FROM tpolrnge WHERE product_cd = 'PRP01'";
    engine::injectFaultAt(server->place(), engine::Fault::DropConnection, "cl_cr_tclntsvr_pri");
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    EXPECT_EQ(combo(*s), "PA00001001");
    const QStringList said = clickOk(*s);
    ASSERT_EQ(said.size(), 2) << said.join("|").toStdString();
    // The lost connection is reported first, and after it the screen's own message that the bind
    // was not posted.
    EXPECT_TRUE(said[0].contains("The connection to the server was lost."));
    EXPECT_EQ(said[1], GetMessageText(20670));
    EXPECT_EQ(gstrReturnStatus, "0");
    EXPECT_EQ(value(requests), "0");
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "PA00001001");
    EXPECT_EQ(value(rangeNext), "1002");

    boxes->clear();
    // The answer has to be queued before the call, because the box asking for it comes up inside
    // the call.
    boxes->queueAnswer(forms::vbYes);
    EXPECT_TRUE(MLSaveQuoteBind_ba::cmdIssue_Click_Before()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12004)});
    s = new frmGetPolNo;
    EXPECT_EQ(combo(*s), "PA00001001");
    // The fault was not cleared in between. This OK is expected to post all the same and to show
    // no box.
    EXPECT_EQ(clickOk(*s), QStringList());
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(gstrReturnStatus, "1");
    EXPECT_EQ(value(requests), "1");
    EXPECT_EQ(value("SELECT policy_no FROM tclntsvr WHERE wip_no = 'W000000050' AND service_cd = 'B'"),
              "PA00001001");
    EXPECT_EQ(value(rangeNext), "1002");
}

TEST_F(GetPolNoTest, OkOnAPriorPolicysNumberPostsTheBindOfANewTerm) {
    // PR00000001 was issued with certificate 4 by W000000030; W000000050 renews it.
    server->sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, eff_dt_seq_no, record_type_cd) VALUES ('W000000030', '1', '001', 'PR00000001', 4, "
                "'000000', 0, 'N')");
    server->sql("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, times_renewed) VALUES ('001', 'W000000030', '1', 'PR00000001', 4, "
                "'000000', 0, '2')");
    // Ties the WIP in work to the policy it renews; the global below tells the screen the same.
    server->sql("UPDATE tpolicyw SET prior_policy_no = 'PR00000001' WHERE wip_no = 'W000000050'");
    gstrPriorPolicyNo = "PR00000001";
    printSelectionStandIn();
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    EXPECT_EQ(combo(*s), "PR00000001");
    EXPECT_EQ(clickOk(*s), QStringList());
    EXPECT_TRUE(s.isNull());
    // The new term is carried by the renewal certificate, which goes from "000000" to "000001".
    // The policy number and certificate 4 stay those of the old term, and the endorsement starts
    // at 0.
    EXPECT_EQ(gstrRenewalCertNo, "000001");
    EXPECT_EQ(glCertNo, 4);
    const auto posted = server->sql("SELECT policy_no, certificate_no, renewal_cert_no, endorsement_no FROM tclntsvr "
                                    "WHERE wip_no = 'W000000050' AND service_cd = 'B'");
    ASSERT_EQ(posted.rows.size(), 1);
    EXPECT_EQ(posted.rows[0][0].toString().trimmed(), "PR00000001");
    EXPECT_EQ(posted.rows[0][1].toInt(), 4);
    EXPECT_EQ(posted.rows[0][2].toString().trimmed(), "000001");
    EXPECT_EQ(posted.rows[0][3].toInt(), 0);
}

TEST_F(GetPolNoTest, ClosingAsksAndAnAdministeredNumberMustBeTyped) {
    gstrPolicyNo = "PA1";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        QPointer<frmGetPolNo> s = new frmGetPolNo;
        // Set to "1" so that the two answers can be told apart: Yes changes it to "0", No leaves
        // it alone.
        gstrReturnStatus = "1";
        boxes->clear();
        boxes->queueAnswer(yes ? forms::vbYes : forms::vbNo);
        // vbFormControlMenu marks the close as the user's, and the screen then asks with 1608.
        // Unload returns true only if the close went ahead, so No gives false and the screen
        // stays.
        EXPECT_EQ(forms::Unload(s.data(), forms::vbFormControlMenu), yes);
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1608)});
        EXPECT_EQ(gstrReturnStatus, yes ? "0" : "1");
        EXPECT_EQ(gstrPolicyNo, "PA1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.isNull(), yes);
        // After Yes the pointer is already null, and deleting null does nothing. After No this
        // removes the screen that stayed open.
        delete s.data();
    }

    gstrPolicyNo.clear();
    gstrAdminType = "Y";
    gstrPrimaryExcess = "E";
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    boxes->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(86)});
    // The check for a missing number comes before the layer is cleared, so "E" survives this
    // click. The next one passes that check, and the layer is gone although the server refuses the
    // number.
    EXPECT_EQ(gstrPrimaryExcess, "E");
    // A refused number leaves the screen open, the layer cleared.
    s->txtPolicyNo->setText("12345");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_FALSE(s.isNull());
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(gstrPrimaryExcess.isEmpty());
    delete s.data();
}

TEST_F(GetPolNoTest, CoreOkChecksAsksAndUpdatesTheSubmission) {
    gstrPolicyNo = "PA1";
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    // Runs the core's OK directly, without the button and its hooks, and returns only the boxes of
    // this one attempt.
    const auto ok = [&](const char* number) {
        s->cbopolicyno->setEditText(QLatin1String(number));
        boxes->clear();
        frmGetPolNo_cmdOK_Click_Core(*s);
        return boxes->texts();
    };
    EXPECT_EQ(ok(""), QStringList{GetMessageText(86)});
    gstrPolDetDeptCd = "D1";
    gstrCountryCd = "088";
    EXPECT_EQ(ok("PA1"), QStringList{GetMessageText(270)});
    EXPECT_EQ(ok("PA00200000000"), QStringList{GetMessageText(1273)});  // in no range
    server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) "
                "VALUES ('001', 'W000000041', '1', 'PA00000005')");
    EXPECT_EQ(ok("PA00000005"), QStringList{GetMessageText(1273)});  // another's
    // No answers the question whether to issue, so the core stops there and the WIP's row keeps no
    // number.
    boxes->queueAnswer(forms::vbNo);
    const QStringList asked = ok("PA00000006");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], GetMessageText(325) + " 'PA00000006' " + GetMessageText(326) + "\r");
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "");

    QStringList orvane;
    gUpdateOrvaneSeam = [&](const QString& status) {
        orvane << status;
        // The gateway's refusal adds a second box after the question, but undoes nothing: the
        // number is recorded, the bind is posted and the screen closes.
        return false;
    };
    gstrSubmissionNo = "S00000000001";
    boxes->queueAnswer(forms::vbYes);
    const QStringList issued = ok("PA00000006");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(orvane, QStringList{"K"});
    ASSERT_EQ(issued.size(), 2);
    EXPECT_EQ(issued[1], "Orvane UPDATE failed!");
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "PA00000006");
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W000000050' AND service_cd = 'B'"), "1");
}

TEST_F(GetPolNoTest, CertificateLimitAndTheCoreLeavingOfTheTypedNumber) {
    // 2147483647 is the largest signed 32-bit number, so PC1 has no next certificate and the OK
    // stops with 2090. PC2 has 4 as its last, so its OK records 5.
    server->sql("INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no) "
                "VALUES ('W000000040', '1', '001', 'PC1', 2147483647), ('W000000041', '1', '001', 'PC2', 4)");
    gstrAdminType = "Y";
    gstrMajorlineCd = "06";
    QPointer<frmGetPolNo> s = new frmGetPolNo;
    EXPECT_FALSE(GetPolNo_ba::gCertificateLimitCheck);
    // Switched on only once the screen is made, which is where the line before finds it still off.
    GetPolNo_ba::gCertificateLimitCheck = true;
    s->txtPolicyNo->setText("PC1");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(2090)});
    // The refused number is taken out of the box, so another one has to be typed before the next
    // OK.
    EXPECT_TRUE(s->txtPolicyNo->text().isEmpty());
    EXPECT_EQ(value("SELECT policy_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "");

    s->txtPolicyNo->setText("PC2");
    boxes->clear();
    s->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(value("SELECT certificate_no FROM tpolkeyw WHERE wip_no = 'W000000050'"), "5");

    // The core leaving of txtPolicyNo (this edition's hook skips it): the typed text and the
    // server's answer.
    gstrAdminType.clear();
    gstrMajorlineCd = "01";
    gstrPolicyNo = "PA1";
    s = new frmGetPolNo;
    // The blanks around the text are dropped and the server's "1" is added to what is left, so "
    // PQ " becomes "PQ1".
    s->txtPolicyNo->setText(" PQ ");
    frmGetPolNo_txtPolicyNo_LostFocus_Core(*s);
    EXPECT_EQ(s->txtPolicyNo->text(), "PQ1");  // the check's "1": free
    delete s.data();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
