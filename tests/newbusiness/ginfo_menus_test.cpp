// The general information's menus, side work and small methods on the real engine: the prior
// policy's date after Policy Details, the NCD print requests, the underwriter list, the
// endorsement count, the tax and commission rows, the resize check, the product check, the
// mailing-address box's Enter and the submission prefill.
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/keypress.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/support/test_procedures.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test gets a freshly opened screen and reaches it through s, while the rest of the input
// travels through the g-prefixed globals. Those outlive the screen, so a test that sets one the
// base fixture does not reset should clear it in TearDown, or the next test inherits it.
class GInfoMenusTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        gstrPolicyIssOffCd = "001";
        gstrWipIterNo = "1";
        s = openScreen();
        // Boxes raised while the screen loaded are dropped here, so a test that compares
        // boxes->texts() sees just what its own actions brought up.
        boxes->clear();
    }
    void TearDown() override {
        // The screen goes before the globals are cleared, so nothing in it can run against
        // half-emptied records. A test may already have destroyed it: the QPointer is then null
        // and the delete does nothing.
        delete s.data();
        settle();
        gstrPolicyNo.clear();
        gstrPriorPolicyNo.clear();
        gstrSelProducerCd.clear();
        gClientRecord = {};
        ClearProducerRecord(gProducerMain);
        GInfoTest::TearDown();
    }
    // Rows come back as "document:location" in job number order, and callers compare the whole
    // list, so a missing, an extra and a misplaced print all fail.
    QStringList queued() {
        QStringList out;
        for (const auto& row : server->sql("SELECT document_cd, location_no FROM tpolprtq ORDER BY job_no").rows)
            out << row[0].toString() + ":" + row[1].toString();
        return out;
    }
    // The commands the block sent that call the procedure.
    QStringList sentTo(const char* procedure, const std::function<void()>& block) {
        // The block must have run by the time this returns, because callers read variables that it
        // sets by reference. The match is on any part of the command text, so a procedure name
        // that is contained in a longer one would pick up both.
        QStringList out;
        for (const QString& c : tracedDuring(block))
            if (c.contains(QLatin1String(procedure), Qt::CaseInsensitive)) out << c;
        return out;
    }

    // An endorsement WIP of P000000001, last issued from W900000002 with these worksheet rows.
    struct Row {
        int location, section;
        char level;
    };
    // Two WIP numbers are in play on purpose: the globals name the current one, W900000011, while
    // the policy and its worksheet rows are stored under W900000002. Locations are therefore found
    // only by going from the policy to the WIP that issued it. At least one row is required, since
    // the INSERT has no valid form without values.
    void issuedWithLocations(std::initializer_list<Row> rows) {
        gstrRefNo = "W900000011";
        gstrPolicyNo = "P000000001";
        gstrRenewalCertNo = "000000";
        sql("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
            "renewal_cert_no, endorsement_no) VALUES ('001', 'W900000002', '1', 'P000000001', 0, '000000', 0)");
        QStringList values;
        // For example {3, 2, 'S'} becomes ('W900000002', '1', 3, 2, 0, 0, 'S'): section 2 of
        // location 3.
        for (const Row& r : rows)
            values << QStringLiteral("('W900000002', '1', %1, %2, 0, 0, '%3')").arg(r.location).arg(r.section).arg(r.level);
        sql("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd) VALUES " +
            values.join(", "));
    }

    QPointer<frmGInfoML> s;
};

TEST_F(GInfoMenusTest, PolicyDetailsInNewBusinessOffersThePriorPolicysExpiry) {
    // The prior policy ran to 11/15/2026 (its latest version counts).
    sql("INSERT INTO tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
        "expiry_dt) VALUES ('001', 'P000000009', 0, '000000', 0, '2026-10-01T00:00:00.000'), "
        "('001', 'P000000009', 0, '000000', 1, '2026-11-15T00:00:00.000')");
    s->show();
    forms::AddItem(s->cmbProdList, "Property\t01/01/2000\tPRP01\tN\t");
    {
        // With signals blocked the choice becomes current without running the combo's change
        // handlers, which could alter the dates or boxes under test.
        const QSignalBlocker quiet(s->cmbProdList);
        s->cmbProdList->setCurrentIndex(0);
    }
    // The policy details screen itself is another test's: here the button's core only counts.
    int detailsShown = 0;
    // The step is copied before its core is replaced, because the real core is put back for the
    // last part of the test.
    const GInfoStep realCore = GInfoEvents("cmdPolicyDetail_Click").core;
    GInfoEvents("cmdPolicyDetail_Click").core = [&detailsShown](GInfoScreen&, GInfoArgs&) {
        ++detailsShown;
        return true;
    };
    // The question needs new-business mode, a prior policy that exists and an inception that
    // differs from its expiry; each row with answer 0 breaks one of these. Yes moves 12/01/2026 to
    // 11/15/2026 and blanks the expiry, No leaves both dates alone.
    const struct {
        const char* mode;
        const char* prior;
        const char* inception;  // before Policy Details
        int answer;             // 0: no question expected
        const char* inceptionAfter;
        const char* expiryAfter;
    } cases[] = {
        {"NS", "P000000009", "12/01/2026", forms::vbYes, "11/15/2026", ""},
        {"NS", "P000000009", "12/01/2026", forms::vbNo, "12/01/2026", "12/01/2027"},
        {"NS", "P000000009", "11/15/2026", 0, "11/15/2026", "12/01/2027"},  // the same date
        {"NS", "P000000008", "12/01/2026", 0, "12/01/2026", "12/01/2027"},  // no such policy
        {"NS", "", "12/01/2026", 0, "12/01/2026", "12/01/2027"},
        {"RS", "P000000009", "12/01/2026", 0, "12/01/2026", "12/01/2027"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.prior + " " + c.inception);
        gstrAppMode = c.mode;
        gstrPriorPolicyNo = c.prior;
        // Both dates are set again in every round, since a Yes changes one and blanks the other.
        quietly(s->txtInceptDt, c.inception);
        quietly(s->txtExpDt, "12/01/2027");
        // Starting from the first tab makes the later check for index 1 show that the question
        // itself moved the screen there.
        s->SSTab->setCurrentIndex(0);
        boxes->clear();
        if (c.answer) boxes->queueAnswer(c.answer);
        detailsShown = 0;
        // A disabled button ignores the click, so it is enabled whatever the previous round left
        // behind.
        s->cmdPolicyDetail->setEnabled(true);
        QTest::mouseClick(s->cmdPolicyDetail, Qt::LeftButton);
        EXPECT_EQ(detailsShown, 1);
        EXPECT_EQ(boxes->texts(), c.answer ? QStringList{GetMessageText(12093)} : QStringList{});
        if (c.answer) {
            EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
            EXPECT_EQ(s->SSTab->currentIndex(), 1);
        }
        EXPECT_EQ(s->txtInceptDt->text(), c.inceptionAfter);
        // A blank date box need not hold an empty string, so blank is mapped to "" before it is
        // compared with the table.
        EXPECT_EQ(IsDateBlank(s->txtExpDt->text()) ? QString() : s->txtExpDt->text(), c.expiryAfter);
    }

    // The hook also runs after the button stopped at a blank inception date: the prior policy's
    // date is offered for it.
    GInfoEvents("cmdPolicyDetail_Click").core = realCore;
    gstrAppMode = "NS";
    gstrPriorPolicyNo = "P000000009";
    // This part needs the real core, because the counting one accepts any date and would not raise
    // message 1461.
    ClearDateText(s->txtInceptDt);
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(s->cmdPolicyDetail, Qt::LeftButton);
    // The order counts: the button's own message about the date comes first, then the question
    // about the prior policy.
    EXPECT_EQ(boxes->texts(), QStringList({GetMessageText(1461), GetMessageText(12093)}));
    EXPECT_EQ(s->txtInceptDt->text(), "11/15/2026");
}

TEST_F(GInfoMenusTest, NcdItemsQueueTheirPrintsAndVerificationOnePerLocationInForce) {
    // Locations 1 and 3 have sections, 2 has none.
    issuedWithLocations({{1, 0, 'L'}, {1, 1, 'S'}, {2, 0, 'L'}, {3, 0, 'L'}, {3, 1, 'S'}, {3, 2, 'S'}});
    for (QAction* item : {s->mnuEntitlement, s->mnuWithdrawal, s->mnuNCDVerification}) {
        // QAction::trigger does nothing on a disabled action, so without this a missing print
        // could simply mean that the item never ran.
        item->setEnabled(true);
        item->trigger();
    }
    // Entitlement and withdrawal queue one print each with location 0. Verification skips location
    // 2, which has no section row, and queues location 3 once although it has two sections.
    EXPECT_EQ(queued(), QStringList({"ncde:0", "ncdw:0", "ncdv:1", "ncdv:3"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // One distinct row means that all four prints carry the same WIP, and it is the current one,
    // not W900000002 where the locations were read.
    const auto wip = server->sql("SELECT DISTINCT wip_no, policy_iss_off_cd FROM tpolprtq").rows;
    ASSERT_EQ(wip.size(), 1);
    EXPECT_EQ(wip[0][0].toString(), "W900000011");
    EXPECT_EQ(wip[0][1].toString(), "001");

    // A policy whose locations have no sections in force: nothing queued, nothing said.
    sql("DELETE FROM tpolprtq");
    // The location rows stay, so the empty queue shows that a location without sections does not
    // count.
    sql("DELETE FROM twrkgrid WHERE level_cd = 'S'");
    s->mnuNCDVerification->trigger();
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoMenusTest, ARefusedPrintIsSaidAndTheVerificationStopsThere) {
    issuedWithLocations({{1, 0, 'L'}, {1, 1, 'S'}, {2, 0, 'L'}, {2, 1, 'S'}});
    // The refusal is in force until the end of the test, so both items meet it. Verification has
    // two locations to print, and exactly two boxes prove that it gave up after the first.
    const RefusedProcedure refused(QStringLiteral("cl_cr_InsertTprintQueue"), QStringLiteral("The queue is closed."));
    for (QAction* item : {s->mnuEntitlement, s->mnuNCDVerification}) {
        SCOPED_TRACE(item->objectName().toStdString());
        boxes->clear();
        item->setEnabled(true);
        item->trigger();
        // The server's reason, then the screen's own word, once: the second location is not tried.
        ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes->texts()[0].contains("The queue is closed."));
        EXPECT_EQ(boxes->texts()[1], GetMessageText(62));
        EXPECT_EQ(boxes->boxes()[1].icon(), forms::vbQuestion);
    }
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(GInfoMenusTest, UnderwriterListSkipsEmptyIdsAndLeftUsersUnlessAllAreAsked) {
    // Each row but the first has one reason to be left out: an empty id, a suspended user, a user
    // type other than UW. The blanks around Chen Wei check that names are trimmed.
    sql("INSERT INTO tuserid (ref_group_cd, userid_cd, user_type_cd, user_nm, user_suspend_fg) VALUES "
        "('CHN001', 'UWCHEN', 'UW', '  Chen Wei ', 'N'), ('CHN001', '', 'UW', 'Nobody', 'N'), "
        "('CHN001', 'UWZHAO', 'UW', 'Zhao Min', 'Y'), ('CHN001', 'CLERK1', 'CLK', 'Wu Fang', 'N')");
    // The old entry must be gone after the load, which shows that the list is emptied before it is
    // filled.
    forms::AddItem(s->cmbUnderWriterID, "OLD;Left over");
    const auto entries = [this] {
        QStringList out;
        for (int i = 0; i < forms::ListCount(s->cmbUnderWriterID); ++i) out << forms::List(s->cmbUnderWriterID, i);
        return out;
    };
    s->Load_UnderWriterID("N");
    EXPECT_EQ(entries(), QStringList{"UWCHEN;Chen Wei"});
    // "Y" lifts only the suspension filter: UWZHAO appears, while the empty id and the clerk are
    // still left out.
    s->Load_UnderWriterID("Y");
    EXPECT_EQ(entries(), QStringList({"UWCHEN;Chen Wei", "UWZHAO;Zhao Min"}));
    // A failed read leaves the list empty.
    const RefusedProcedure refused(QStringLiteral("cl_cr_select_uw_user"), QStringLiteral("No."));
    s->Load_UnderWriterID("Y");
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(GInfoMenusTest, EndorsementCountOfTheIssuedTermAndNoneForANewPolicy) {
    sql("INSERT INTO tpolicy (policy_iss_off_cd, ref_group_cd, policy_no, certificate_no, renewal_cert_no, "
        "endorsement_no) VALUES ('001', 'CHN001', 'P000000001', 0, '000000', 0), "
        "('001', 'CHN001', 'P000000001', 0, '000000', 1), ('001', 'CHN001', 'P000000001', 0, '000000', 2)");
    gstrRefGroupCd = "CHN001";
    gstrLanguageID = "1";
    gstrRenewalCertNo = "000000";
    glCertNo = 0;
    // Ten blanks count as no policy number: the method answers 0 without asking the server, even
    // though the endorsement number is 3.
    gstrPolicyNo = QString(10, u' ');
    glEndorNo = 3;
    EXPECT_TRUE(sentTo("cl_cr_End_Count_prs", [this] { EXPECT_EQ(s->Endorsement_Count(), 0); }).isEmpty());
    gstrPolicyNo = "P000000001";
    // Rows 0, 1 and 2 exist and the answer is 2, because endorsement 0 is not counted. With the
    // number lowered to 1 the answer is 1, so the upper bound is inclusive.
    QStringList sent = sentTo("cl_cr_End_Count_prs", [this] { EXPECT_EQ(s->Endorsement_Count(), 2); });
    EXPECT_EQ(sent, QStringList{"exec cl_cr_End_Count_prs 'P000000001','CHN001',3,'000000',0,1"});
    glEndorNo = 1;
    EXPECT_EQ(s->Endorsement_Count(), 1);
    const RefusedProcedure refused(QStringLiteral("cl_cr_End_Count_prs"), QStringLiteral("No."));
    // A refused call also gives 0, so a caller cannot tell it from a policy without endorsements
    // by the value alone.
    EXPECT_EQ(s->Endorsement_Count(), 0);
}

TEST_F(GInfoMenusTest, TaxAndCommissionRowsSayWhetherTheServerTookThem) {
    gstrRefNo = "W900000011";
    gstrWipIterNo = "1";
    gstrPolicyNo = "P000000001";
    glCertNo = 0;
    gstrRenewalCertNo = "000000";
    glEndorNo = 1;
    gstrEnsureUserID = "DEMO";
    gstrRefGroupCd = "CHN001";
    gstrSrcSysID = "CL";
    sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
        "endorsement_no, renewal_cert_no) VALUES ('001', 'W900000011', '1', 'P000000001', 0, 1, '000000')");
    // The change code follows the mode: N for NS, C for ES and a blank for RS. The mode itself is
    // also sent, later in the same command.
    const struct {
        const char* mode;
        const char* change;
    } modes[] = {{"NS", "'N'"}, {"ES", "'C'"}, {"RS", "' '"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        gstrAppMode = m.mode;
        bool written = false;
        const QStringList sent = sentTo("cl_cr_tpolchgw_taxrate_pri", [&] { written = s->GetCharge(); });
        EXPECT_TRUE(written);
        EXPECT_EQ(sent, QStringList{"exec cl_cr_tpolchgw_taxrate_pri 'W900000011','1','P000000001',0,'000000',1,0,0,"
                                    "0,0,'10',0," + QString::fromLatin1(m.change) + ",'DEMO','001','CHN001',' ','" +
                                    m.mode + "',' ',' ',' ','CL','G'"});
    }
    // Three calls for the same WIP leave one row, so repeating the call does not pile up charges.
    EXPECT_EQ(server->sql("SELECT change_cd FROM tpolchgw").rows.size(), 1);
    // In QS mode there is nothing to send, and that counts as success.
    gstrAppMode = "QS";
    EXPECT_TRUE(sentTo("cl_cr_tpolchgw_taxrate_pri", [&] { EXPECT_TRUE(s->GetCharge()); }).isEmpty());

    // The mode has to leave QS before the refusals below, or GetCharge would answer True without
    // ever reaching the refused procedure.
    gstrAppMode = "ES";
    QStringList sent = sentTo("cl_cr_tpolcomm_pol_row", [&] { EXPECT_TRUE(s->PolicyRow()); });
    EXPECT_EQ(sent, QStringList{"exec cl_cr_tpolcomm_pol_row '001','P000000001',0,'000000',1"});
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // Refused: the server's word is shown and the method answers False.
    for (const char* procedure : {"cl_cr_tpolchgw_taxrate_pri", "cl_cr_tpolcomm_pol_row"}) {
        SCOPED_TRACE(procedure);
        boxes->clear();
        const RefusedProcedure refused(QString::fromLatin1(procedure), QStringLiteral("Not today."));
        EXPECT_FALSE(QString(procedure).contains("taxrate") ? s->GetCharge() : s->PolicyRow());
        EXPECT_TRUE(boxes->texts().join(" | ").contains("Not today.")) << boxes->texts().join(" | ").toStdString();
    }
}

TEST_F(GInfoMenusTest, AChangedInceptionIsSaidAtTheFirstResizeAfterTheLoadOnly) {
    s->show();
    const struct {
        const char* reference;
        const char* now;
        bool said;
    } cases[] = {
        {"03/01/2026", "04/01/2026", true},
        {"03/01/2026", "03/01/2026", false},
        {"03/01/2026", "", true},  // emptied
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + " -> " + c.now);
        // The flag is armed by hand in place of a load. The first resize disarms it whether or not
        // the dates differ, so the second one has to stay silent.
        s->m_bCheckInceptDt = true;
        s->m_strInceptDtRef = c.reference;
        quietly(s->txtInceptDt, c.now);
        boxes->clear();
        // The width has to change really, because a resize to the same size raises no event.
        s->resize(s->width() + 5, s->height());
        QCoreApplication::processEvents();
        // The date added to the message is the reference, not the one now in the box.
        EXPECT_EQ(boxes->texts(), c.said ? QStringList{GetMessageText(1716) + c.reference} : QStringList{});
        EXPECT_FALSE(s->m_bCheckInceptDt);
        boxes->clear();
        s->resize(s->width() + 5, s->height());
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes->texts().isEmpty()) << "once per load";
    }
}

TEST_F(GInfoMenusTest, ProductCheckReadsTheHiddenProductListAndEnterFlipsTheMailingBox) {
    EXPECT_FALSE(s->Chkuwriproducts("PRP01")) << "no hidden product list loaded";
    QWidget holder;
    // The screen finds the list through these two object names and the loaded mark set below; the
    // holder itself is never shown.
    holder.setObjectName("frmProductList");
    auto* list = new QListWidget(&holder);
    list->setObjectName("lstProduct");
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // The trailing blank here and the blanks around " LIA01 " below check that both sides are
    // trimmed before they are compared.
    list->addItems({"PRP01 ", "LIA01"});
    list->item(1)->setSelected(true);
    forms::markLoaded(&holder);
    EXPECT_FALSE(s->Chkuwriproducts("PRP01")) << "not chosen";
    EXPECT_TRUE(s->Chkuwriproducts(" LIA01 "));
    list->item(0)->setSelected(true);
    EXPECT_TRUE(s->Chkuwriproducts("PRP01"));

    s->show();
    s->chkMailLocn1->setEnabled(true);
    // In a three-state box Qt's own toggle would step from unchecked to partially checked. The
    // table expects checked, so Enter must set the state itself; a partial tick counts as ticked
    // and is cleared.
    s->chkMailLocn1->setTristate(true);
    s->chkMailLocn1->setFocus();
    const struct {
        Qt::CheckState before;
        qint16 key;
        Qt::CheckState after;
    } keys[] = {
        {Qt::Unchecked, 13, Qt::Checked},
        {Qt::Checked, 13, Qt::Unchecked},
        {Qt::PartiallyChecked, 13, Qt::Unchecked},
        {Qt::Unchecked, 'x', Qt::Unchecked},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        s->chkMailLocn1->setCheckState(k.before);
        forms::SendKeyAscii(s->chkMailLocn1, k.key);
        EXPECT_EQ(s->chkMailLocn1->checkState(), k.after);
    }
    // With the real key, on a screen whose default button is OK.
    int* saves = countCore("cmdGenLnOK_click");
    s->activateWindow();
    s->chkMailLocn1->setFocus();
    s->chkMailLocn1->setCheckState(Qt::Unchecked);
    QTest::keyClick(s->chkMailLocn1, Qt::Key_Return);
    EXPECT_EQ(s->chkMailLocn1->checkState(), Qt::Checked);
    EXPECT_EQ(*saves, 0) << "Enter ticks the box and does not also press OK";
}

TEST_F(GInfoMenusTest, SubmissionPrefillsPolicyPeriodProducerAndClient) {
    // The client's boxes are filled from this global record, as the submission object is given no
    // client data here.
    gClientRecord.ClientId = "8000009";
    gClientRecord.LastName = "Yangtze River Shipping Co Ltd";
    gClientRecord.DunsNo = "421337890";
    gClientRecord.CountryName = "China";
    clsOrvaneSubmission sub;
    // Both numbers are trimmed, and the policy number is then padded to ten characters: " P1 "
    // becomes "P1" and eight blanks.
    sub.SubmissionNumber = " S26000000401 ";
    sub.PolicyNumber = " P1 ";
    sub.EffectiveDate = "2026-12-01";
    sub.ExpirationDate = "2027-12-01";

    // No producer of the office: both producer boxes stay as the load left them, empty.
    s->InitFromOrvane(sub);
    EXPECT_EQ(gstrPolicyNo, "P1        ");
    EXPECT_EQ(s->txtPolicy->text(), "P1        ");
    EXPECT_EQ(gstrSubmissionNo, "S26000000401");
    EXPECT_TRUE(s->txtProdNo->text().isEmpty());
    EXPECT_TRUE(s->txtProducerCd->text().isEmpty());
    EXPECT_EQ(s->txtInceptDt->text(), "12/01/2026");
    EXPECT_EQ(s->txtExpDt->text(), "12/01/2027");
    EXPECT_EQ(s->txtUnderwritingYear->text(), "2027") << "a December inception";
    EXPECT_EQ(s->txtClientID->text(), "8000009");
    EXPECT_EQ(s->txtInsuredName->text(), "Yangtze River Shipping Co Ltd");
    EXPECT_EQ(s->txtDBNumber->text(), "421337890");
    EXPECT_EQ(s->txtCountry->text(), "China");

    // The producer found, numbers longer than their fields, another month.
    gstrSelProducerCd = "BRK001";
    gProducerMain.LastName = "Eastern Harbour Brokers Ltd";
    gProducerMain.ProducerCd = "BRK001";
    // Eleven characters are cut to ten, giving P000000021, and the fourteen of the submission
    // number are cut to twelve, giving S26000000401.
    sub.PolicyNumber = "P0000000210";
    sub.SubmissionNumber = "S2600000040199";
    sub.EffectiveDate = "2026-11-30";
    s->InitFromOrvane(sub);
    EXPECT_EQ(gstrPolicyNo, "P000000021");
    EXPECT_EQ(gstrSubmissionNo, "S26000000401");
    // The 27 characters of the name are padded to 45 and the producer code to ten, so comparisons
    // with these fields must allow for trailing blanks.
    EXPECT_EQ(s->txtProdNo->text(), QString("Eastern Harbour Brokers Ltd").leftJustified(45, u' '));
    EXPECT_EQ(s->txtProducerCd->text(), "BRK001    ");
    EXPECT_EQ(gstrGIProducerCd, "BRK001    ");
    // An inception on 11/30/2026 stays in 2026, whereas 12/01/2026 above gave 2027: only December
    // moves to the next year.
    EXPECT_EQ(s->txtUnderwritingYear->text(), "2026");

    // Without an effective date the year stays as it was.
    sub.EffectiveDate.clear();
    s->InitFromOrvane(sub);
    EXPECT_TRUE(IsDateBlank(s->txtInceptDt->text()));
    // The 2026 is left over from the previous call, so this check depends on the order of the
    // three prefills.
    EXPECT_EQ(s->txtUnderwritingYear->text(), "2026");
}

}  // namespace
}  // namespace koru::test
