// The policy details as a user works them from the general information: a currency chosen shows
// its account and bank, a production source typed in opens the assumed reinsurer, whose company
// number is typed in; Cancel leaves every value of the policy as it was.
#include "tests/scenarios/road_fixture.h"

#include "common/globals.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

// Both scenarios compare two views of the same choices: the texts the details screen shows, and
// the policy's global values behind it. The globals outlive the screen, so they can still be
// compared once it has closed.
class PolicyDetailScenario : public RoadScenario {
protected:
    // A snapshot of twelve policy globals in a fixed order, so one list comparison covers them all
    // and a failure shows which position changed. The texts are kept untrimmed, so even a change
    // in padding counts as a difference. The submission number is not among them.
    static QStringList values() {
        return Look<QStringList>([] {
            QStringList out;
            for (const QString* v :
                 {&gstrPolDetIssueOfficeCd, &gstrPolDetIssueSubOfficeCd, &gstrPolDetCurrencyCd, &gstrPolDetBankCd,
                  &gstrPolDetBankAcctNo, &gstrPolDetProdSourceCd, &gstrAssumedRICo, &gstrLeadPolicyRefID,
                  &gstrPolDetManagerCd, &gstrPolDetServiceBureauCd, &gstrPolDetSubBranchCd, &gstrPolDetDeptCd})
                out << *v;
            return out;
        });
    }
    // The shown text of a combo box, or an empty string when the control is not found as a combo
    // box. A wait that polls it then simply goes on until its timeout, and an expectation fails
    // with an empty text instead of crashing.
    static QString listText(const QString& name) {
        return Look<QString>([&] {
            auto* list = qobject_cast<QComboBox*>(control("frmPolicyDetail", name));
            return list ? list->currentText() : QString();
        });
    }
};

TEST_F(PolicyDetailScenario, ChoicesOnThePolicyDetailsGoWithCancel) {
    prepareAllRisksClient();
    // The agent's type may also bring assumed business.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, "
                               "effective_dt) VALUES ('01', '04', 1, 'Assumed business', '2000-01-01T00:00:00.000')"),
                {});
    // The production source row goes in before the business is started, so it is already there
    // whenever the screens read their lists.
    ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());

    // Taken before the details open, so a value changed merely by opening them would also fail the
    // comparison after Cancel.
    const QStringList before = values();
    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmPolicyDetail", "txtBankAcctNo"), "1001-2002-3003-01");

    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbCurrencyCd", "US"));
    // The account ending in 3003-01 was checked before the pick, so this wait cannot pass on the
    // old text. Once the new account shows, the bank and currency are read without a wait of their
    // own.
    ASSERT_TRUE(waitUntil([] { return text("frmPolicyDetail", "txtBankAcctNo") == "4004-5005-6006-02"; }, 5000))
        << text("frmPolicyDetail", "txtBankAcctNo").toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(listText("cmbBankCd").startsWith("BOC")) << listText("cmbBankCd").toStdString();
    EXPECT_TRUE(listText("cmbCurrencyCd").startsWith("US Dollar")) << listText("cmbCurrencyCd").toStdString();

    ASSERT_NO_FATAL_FAILURE(typeInto("frmPolicyDetail", "txtProdSource", "04"));
    // Leaving the field with Tab is what gets the typed code taken up. The company number can be
    // typed only once its field is enabled, hence the wait before it.
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return enabled("frmPolicyDetail", "txtAssumedRICo"); }, 5000))
        << boxText().toStdString();
    EXPECT_TRUE(listText("cmbProdSource").startsWith("Assumed business")) << listText("cmbProdSource").toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto("frmPolicyDetail", "txtAssumedRICo", "123"));
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return listText("cmbAssumedRICo").startsWith("Pacific Capital Re"); }, 5000))
        << listText("cmbAssumedRICo").toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("policy-details-chosen");

    clickOn("frmPolicyDetail", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Currency, bank, account, production source and reinsurer were all changed on the screen by
    // now, so an equal list shows that none of them reached the globals.
    EXPECT_EQ(values(), before);
}

// The payment mode and submission number chosen are the policy's once OK is pressed, and a
// second opening shows them again.
TEST_F(PolicyDetailScenario, OkKeepsThePaymentModeAndSubmissionChosen) {
    prepareAllRisksClient();
    // Two submissions of the same client and product: picking the second shows that the user's
    // choice is kept, not just the first or only entry.
    for (const char* number : {"S26000000901", "S26000000902"})
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES (?, "
                                   "'8000003', 'PRP01')"),
                    {QString::fromLatin1(number)});
    ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());

    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The payment mode starts on another entry, so the later pick of Cash is a real change.
    EXPECT_TRUE(listText("cmbServiceBureauCd").startsWith("Premium Finance")) << listText("cmbServiceBureauCd").toStdString();
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbSubBranch", "Huangpu"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbDeptCd", "Property"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbServiceBureauCd", "Cash"));
    ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbSubmissionNo", "S26000000902"));
    clickOn("frmPolicyDetail", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The submission number is read from two globals, the details' own and the policy's, and OK
    // must set both. Trimming keeps padded codes from failing the comparison.
    const auto chosen = [] {
        return Look<QStringList>([] {
            return QStringList{gstrPolDetServiceBureauCd.trimmed(), gstrPolDetSubmissionNo.trimmed(),
                               gstrSubmissionNo.trimmed()};
        });
    };
    // The list shows descriptions while the global holds the code: Cash picked on the screen is
    // kept as "1".
    EXPECT_EQ(chosen(), (QStringList{"1", "S26000000902", "S26000000902"}));

    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(listText("cmbServiceBureauCd").startsWith("Cash")) << listText("cmbServiceBureauCd").toStdString();
    EXPECT_EQ(listText("cmbSubmissionNo"), "S26000000902");
    clickOn("frmPolicyDetail", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Cancel on the second opening must fall back to what OK kept, not to the values from before
    // the first opening.
    EXPECT_EQ(chosen(), (QStringList{"1", "S26000000902", "S26000000902"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
