// The claims experience as a user reaches it: on the demo new-business WIP W900000297 Policy
// Experience opens the previous losses, which are typed in and kept by OK, and Next >> stores them
// with the general information; in enquiry the policy P000000269's "C&Laims Details" opens its
// claims, and a year picked from the year list shows that year's.
#include "tests/scenarios/scenario_fixture.h"

#include "platform/forms/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class ClaimsExperienceScenario : public ScenarioTest {
protected:
    static constexpr const char* kScreen = "frmClmHistoryAndMovments";
    static QString text(const char* name) {
        return Look<QString>([=] { return control(kScreen, name)->property("text").toString(); });
    }
    static int claimRows() {
        return Look<int>([] {
            auto* g = qobject_cast<forms::Grid*>(control(kScreen, "Grids_10"));
            int n = 0;
            for (int r = 1; g && r < g->Rows(); ++r) n += g->TextMatrix(r, 2).trimmed().isEmpty() ? 0 : 1;
            return n;
        });
    }
    // Replaces what a box holds with the text typed.
    void typeInto(const char* name, const QString& typed) {
        clickInto(kScreen, name);
        x.key("a", {"Control"});
        x.type(typed);
    }
};

TEST_F(ClaimsExperienceScenario, PreviousLossesKeptByOkAreStoredByNext) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip("W900000297"));
    clickOn("frmGInfoML", "cmdpolexperience");
    ASSERT_TRUE(waitForWindow(kScreen)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<int>([] { return control(kScreen, "SSTab")->property("currentIndex").toInt(); }), 2);

    // OK with the insurer alone is refused, and nothing is kept.
    typeInto("TextBoxes_200", "Old Mutual");
    typeInto("txtNoLossClaims", "0");
    clickForBox(kScreen, "SSCommands_200");
    EXPECT_EQ(answerBox(), "Please enter the previous insurer, the number of losses/claims and the currency.");
    ASSERT_TRUE(waitForWindow(kScreen));

    typeInto("txtNoLossClaims", "2");
    typeInto("txtLossClaimAmt", "250.50");
    typeInto("TextBoxes_203", "Warehouse fire");
    EXPECT_TRUE(Look<QString>([] {
                    return qobject_cast<QComboBox*>(control(kScreen, "ComboBoxes_200"))->currentText();
                }).endsWith("CNY"));
    shoot("claims-experience-new-business");
    clickToLeave(kScreen, "SSCommands_200");
    ASSERT_TRUE(waitUntil([] { return !screen(kScreen) || !screen(kScreen)->isVisible(); }, 5000))
        << boxText().toStdString();
    // Nothing is written before the general information's save.
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tprevclmw WHERE wip_no = 'W900000297'").trimmed(), "0");

    // The new business has no location yet: its screen, opening first, is left for later.
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen(QStringLiteral("frmLocationPVN")));
    ASSERT_TRUE(waitUntil([this] {
        return sqlValue("SELECT COUNT(*) FROM tprevclmw WHERE wip_no = 'W900000297'").trimmed() == u"1";
    })) << boxText().toStdString();
    const QString stored = sqlValue(
        "SELECT prev_insurer_nm || '|' || CAST(loss_claim_ct AS varchar(10)) || '|' || currency_cd || '|' || "
        "loss_cause_txt FROM tprevclmw WHERE wip_no = 'W900000297'");
    EXPECT_EQ(stored.trimmed(), "Old Mutual|2|CNY|Warehouse fire");
    // 250.50 is kept in whole units, halves to the even one.
    EXPECT_TRUE(sqlValue("SELECT loss_amt FROM tprevclmw WHERE wip_no = 'W900000297'").trimmed().startsWith("250"));
}

TEST_F(ClaimsExperienceScenario, AYearPickedInEnquiryShowsItsClaims) {
    // The fleet's policy as the enquiry lists it, with a claim of the next policy year as well.
    for (const char* sql :
         {"UPDATE tpolicy SET wip_no = 'W000026901', wip_iteration_no = '1', client_no = '8000003' WHERE "
          "policy_no = 'P000000269'",
          "INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
          "renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) VALUES ('W000026901', '1', '001', "
          "'P000000269', 0, '000000', 0, 'N', 'BD')",
          "INSERT INTO tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, claim_year_no, claim_no, "
          "feature_no, occurred_dt, claimant_nm, claim_desc_txt, paid_amt, reserve_amt, claim_status_cd, handler_cd, "
          "currency_cd) VALUES ('001', 'P000000269', 0, '000000', 2027, 'C27026901', 1, '2027-01-15T00:00:00.000', "
          "'Great Wall Logistics Ltd', 'Side mirror broken', 800.00, 0, 'C', 'demo', 'CNY')"})
        server->sql(QStringLiteral("KORU"), QString::fromLatin1(sql));
    ASSERT_NO_FATAL_FAILURE(enquireClient("8000003", "P000000269"));
    x.click(cellAt("frmEnquiryPolicySelect", "grdPolicySelect", 0, "Cert No."), 3);
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] {
            QWidget* popup = QApplication::activePopupWidget();
            return popup && popup->objectName() == u"mnuEnquire";
        });
    })) << boxText().toStdString();
    x.key("l");
    // The policy's first year (its term began in December 2025) had no claims: the screen says so.
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); })) << activeWindow().toStdString();
    EXPECT_EQ(answerBox(), "No claims were found for the policy.");
    ASSERT_TRUE(waitForWindow(kScreen)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("TextBoxes_1"), "P000000269");
    EXPECT_EQ(claimRows(), 0);

    clickOn(kScreen, "ComboBoxes_2");
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return QApplication::activePopupWidget() != nullptr; }); }, 5000));
    const int at = Look<int>([] { return qobject_cast<QComboBox*>(control(kScreen, "ComboBoxes_2"))->currentIndex(); });
    const int target = Look<int>([] { return qobject_cast<QComboBox*>(control(kScreen, "ComboBoxes_2"))->findText("2027"); });
    ASSERT_GT(target, 0);
    for (int i = std::max(at, 0); i < target; ++i) x.key("Down");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return claimRows() == 1; }, 5000)) << claimRows() << " " << boxText().toStdString();
    EXPECT_EQ(text("TextBoxes_12"), "800.00");
    EXPECT_EQ(text("TextBoxes_17"), "1");
    shoot("claims-experience-enquiry");
    clickToLeave(kScreen, "SSCommands_0");
    ASSERT_TRUE(waitUntil([] { return !screen(kScreen) || !screen(kScreen)->isVisible(); }, 5000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
