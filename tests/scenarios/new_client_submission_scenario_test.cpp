// New business for a client made on the client screen, whose broker's submission the submission
// gateway received under the client's name only: the underwriter types its number on the policy
// details, the gateway hands it out and it becomes the client's, the policy is issued and the
// submission is used up, offered no more and refused when typed again. Quote on Save/Quote/Bind
// tells the submission of the quote. The policy details by keyboard: the labels' keys, the tab
// order down the columns, and OK refusing a blank sub-branch and department.
#include "tests/scenarios/road_fixture.h"

#include "common/text/numtext.h"

namespace koru::test {
namespace KORU_FILE_NS {

class NewClientSubmissionScenario : public RoadScenario {
protected:
    static constexpr const char* kSubmission = "S26000000601";
    static constexpr const char* kNoSubmission = "No submission number is available for this client and product.";

    // The broker's submission as the gateway received it: the client by its name, no client
    // number of the office yet.
    void gatewayReceivesTheSubmission(const char* number = kSubmission, const char* client = "Pearl River Trading") {
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, "
                                   "client_nm, producer_no, status_cd, business_type_cd, major_line_cd) VALUES (?, '', "
                                   "'0601', '2026-11-20T00:00:00.000', ?, '1', 'W', 'N', 'PR')"),
                    {QString::fromLatin1(number), QString::fromLatin1(client)});
    }

    QString submissionValue(const QString& column) {
        return sqlValue("SELECT " + column + " FROM tsubmission WHERE submission_no = '" + kSubmission + "'").trimmed();
    }

    // On the general information: the policy details, which have no submission of the client to
    // offer and say so; the sub-branch, department and payment mode picked and the number typed.
    void policyDetailsWithTypedSubmission(const char* number = kSubmission) {
        clickOn("frmGInfoML", "cmdPolicyDetail");
        EXPECT_EQ(answerBox(), kNoSubmission);
        ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_EQ(
            Look<int>([] { return qobject_cast<QComboBox*>(control("frmPolicyDetail", "cmbSubmissionNo"))->count(); }),
            0);
        ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbSubBranch", "Huangpu"));
        ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbDeptCd", "Property"));
        ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbServiceBureauCd", "Bank"));
        clickInto("frmPolicyDetail", "cmbSubmissionNo");
        x.type(number);
        shoot("submission-typed");
    }
};

TEST_F(NewClientSubmissionScenario, ATypedSubmissionOfANewClientToAnIssuedPolicyAndNeverAgain) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo, false));
    gatewayReceivesTheSubmission();
    ASSERT_NO_FATAL_FAILURE(productAndProducer(clientNo));
    ASSERT_NO_FATAL_FAILURE(policyDetailsWithTypedSubmission());
    clickOn("frmPolicyDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    // The gateway's submission is the client's now, linked to the WIP.
    EXPECT_EQ(submissionValue("client_no"), clientNo);
    EXPECT_EQ(Look<QString>([] { return TrimBlanks(gstrPolDetSubmissionNo); }), kSubmission);

    ASSERT_NO_FATAL_FAILURE(nextToLocation());
    EXPECT_EQ(submissionValue("wip_no"), wip);
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(sectionToIssue(&policyNo));

    // Used up by the policy, which the gateway now knows it by.
    EXPECT_EQ(submissionValue("status_cd"), "K");
    EXPECT_EQ(submissionValue("policy_no"), policyNo);
    EXPECT_EQ(submissionValue("wip_no"), wip);
    EXPECT_EQ(submissionValue("business_type_cd"), "N");
    EXPECT_EQ(Currency::fromWire(submissionValue("premium_amt")), Currency::fromWire("3000"));
    EXPECT_EQ(Currency::fromWire(submissionValue("limit_amt")), Currency::fromWire("2000000"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(submissionValue("effective_dt"), today.toString(Qt::ISODate));
    EXPECT_EQ(submissionValue("expiration_dt"), today.addYears(1).toString(Qt::ISODate));

    // The next new business for the client is offered no submission, and the used one typed is refused.
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(productAndProducer(clientNo));
    ASSERT_NO_FATAL_FAILURE(policyDetailsWithTypedSubmission());
    clickOn("frmPolicyDetail", "cmdOK");
    EXPECT_EQ(answerBox(), QStringLiteral("A policy has already been issued from this submission; it cannot be used "
                                          "again.\r\nSubmission No.: ") +
                               kSubmission);
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("used-submission-refused");
    EXPECT_EQ(focusName(), "cmbSubmissionNo");
    EXPECT_TRUE(Look<QString>([] { return TrimBlanks(gstrPolDetSubmissionNo); }).isEmpty());
    EXPECT_EQ(submissionValue("wip_no"), wip);
}

// A submission the gateway received for another company, which no client of the office has
// claimed, is not the new client's to take: refused, and left unclaimed.
TEST_F(NewClientSubmissionScenario, AnotherCompanysUnclaimedSubmissionIsRefused) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo, false));
    gatewayReceivesTheSubmission("S26000000602", "Yangtze River Shipping Co Ltd");
    ASSERT_NO_FATAL_FAILURE(productAndProducer(clientNo));
    ASSERT_NO_FATAL_FAILURE(policyDetailsWithTypedSubmission("S26000000602"));
    clickOn("frmPolicyDetail", "cmdOK");
    const QString refused = answerBox();
    shoot("other-company-refused");
    EXPECT_TRUE(refused.contains("Submission S26000000602 was received for Yangtze River Shipping Co Ltd, not for client " +
                                 clientNo))
        << refused.toStdString();
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT client_no FROM tsubmission WHERE submission_no = 'S26000000602'").trimmed(), "");
    EXPECT_EQ(sqlValue("SELECT COALESCE(wip_no, '') FROM tsubmission WHERE submission_no = 'S26000000602'").trimmed(), "");
}

// Quote on Save/Quote/Bind: the quote is told to the submission the WIP came from.
TEST_F(NewClientSubmissionScenario, QuoteTellsTheSubmissionOfTheQuote) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind());
    clickOn("frmMLSaveQuoteBind", "cmdQuote");
    EXPECT_EQ(answerBox("y"), "Do you want to quote this policy in work?");
    ASSERT_TRUE(waitForWindow("frmCHNQuoteValidityPeriod")) << activeWindow().toStdString();
    x.key("Return");
    const QString quoted = answerBox();
    EXPECT_TRUE(quoted.endsWith("WIP No.: " + wip)) << quoted.toStdString();
    ASSERT_TRUE(waitUntil([this] { return screen("frmMLSaveQuoteBind") == nullptr || !boxText().isEmpty(); }))
        << activeWindow().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("quoted");
    const QString where = "FROM tsubmission WHERE submission_no = 'S26000000301'";
    EXPECT_EQ(sqlValue("SELECT status_cd " + where).trimmed(), "Q");
    EXPECT_EQ(sqlValue("SELECT wip_no " + where).trimmed(), wip);
    EXPECT_EQ(Currency::fromWire(sqlValue("SELECT premium_amt " + where).trimmed()), Currency::fromWire("3000"));
    EXPECT_EQ(sqlValue("SELECT effective_dt " + where).trimmed(), QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(NewClientSubmissionScenario, PolicyDetailsByKeyboard) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(productAndProducer(clientNo));
    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("policy-details");

    // Tab goes down the left column, then the right one, then along the buttons; the bank and its
    // account are out of the way, disabled (the assumed reinsurer without an assumed source) and
    // hidden fields are passed over.
    const QStringList order{"cmbIssueOffice",     "cmbIssueSubOffice",
                            "cmbIssueCompany",    "cmbReportOffice",
                            "cmbBranch",          "cmbSubBranch",
                            "cmbCountry",         "cmbCurrencyCd",
                            "cmbServiceBureauCd", "cmbNoticesTo",
                            "cmbManagerCd",       "cmbDeptCd",
                            "cmbRenewal",         "txtProdSource",
                            "cmbProdSource",      "cmbRiskType",
                            "cmbAuditFrequency",  "cmbDistrChannelCd",
                            "cmbSubmissionNo",    "txtSubmissionNo",
                            "txtPriorPolicyNo",   "txtTimesRenewed",
                            "chkRenewalFg",       "chkLTA",
                            "txtLTADate",         "cmdOK",
                            "cmdCancel",          "cmdAddlInsu",
                            "cmdRenewalInfo",     "cmbIssueOffice"};
    x.key("i", {"Alt"});
    QStringList visited{focusName()};
    for (int i = 1; i < order.size(); ++i) {
        x.key("Tab");
        visited << focusName();
    }
    EXPECT_EQ(visited.join(u' ').toStdString(), order.join(u' ').toStdString());

    // Each label's key takes the cursor to its field.
    const struct {
        const char* key;
        const char* field;
    } keys[] = {
        {"s", "cmbIssueSubOffice"},  {"g", "cmbIssueCompany"},   {"f", "cmbReportOffice"},   {"h", "cmbBranch"},
        {"u", "cmbSubBranch"},       {"t", "cmbCountry"},        {"y", "cmbCurrencyCd"},     {"k", "cmbBankCd"},
        {"p", "cmbServiceBureauCd"}, {"m", "cmbManagerCd"},      {"d", "cmbDeptCd"},         {"w", "cmbRenewal"},
        {"e", "txtProdSource"},      {"q", "cmbAuditFrequency"}, {"l", "cmbDistrChannelCd"}, {"n", "cmbSubmissionNo"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        x.key(k.key, {"Alt"});
        EXPECT_EQ(focusName(), k.field);
    }

    // OK takes no blank sub-branch or department: each refusal leaves the cursor in its list,
    // which is opened from the keyboard and its entry typed and taken.
    const struct {
        const char* refusal;
        const char* list;
        const char* entry;
    } blanks[] = {
        {"Please choose the sub-branch on the policy details.", "cmbSubBranch", "Huangpu"},
        {"Please choose the department on the policy details.", "cmbDeptCd", "Property"},
    };
    for (const auto& b : blanks) {
        SCOPED_TRACE(b.list);
        x.key("o", {"Alt"});
        EXPECT_EQ(answerBox(), b.refusal);
        ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString();
        EXPECT_EQ(focusName(), b.list);
        x.key("Down", {"Alt"});
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
        x.type(b.entry);
        x.key("Return");
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
    }
    shoot("policy-details-by-keyboard");
    x.key("o", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_FALSE(Look<QString>([] { return TrimBlanks(gstrPolDetSubBranchCd); }).isEmpty());
    EXPECT_FALSE(Look<QString>([] { return TrimBlanks(gstrPolDetDeptCd); }).isEmpty());
    EXPECT_EQ(Look<QString>([] { return TrimBlanks(gstrPolDetSubmissionNo); }), "S26000000301");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
