// The policy selection as the Endorsement command opens it: a demo policy found by its number, a
// row clicked, the demo client's policies found through the client search, and Cancel giving the
// main menu back.
#include "tests/scenarios/scenario_fixture.h"
#include "common/globals.h"

#include "platform/forms/grid.h"

#include <QLineEdit>
#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicySelectScenario : public ScenarioTest {
protected:
    // The tester sees what the demo user sees: the company and producer groups of its office.
    void SetUp() override {
        ScenarioTest::SetUp();
        restrictAsDemoUser();
    }
    static forms::Grid* grid() { return qobject_cast<forms::Grid*>(control("frmPolicySelect", "grdPolicySelect")); }
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([&] { return control(screenName, name)->property("text").toString(); });
    }
    // The policy numbers listed, in order.
    static QStringList listed() {
        return Look<QStringList>([] {
            QStringList numbers;
            forms::Grid* g = grid();
            for (int row = 1; g && row <= g->MaxRows(); ++row)
                if (!g->TextMatrix(row, 0).trimmed().isEmpty()) numbers << g->TextMatrix(row, 0).trimmed();
            return numbers;
        });
    }
};

TEST_F(PolicySelectScenario, EndorsementFindsAPolicyByNumberAndTheClientsPoliciesByName) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdEndorsement");
    // The successful binds in front of the selection are closed with OK while waiting.
    ASSERT_TRUE(waitUntil([this] { return activeWindow() == "frmPolicySelect" || !boxText().isEmpty(); }));
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmPolicySelect")->windowTitle(); }), "Policy Selection");
    EXPECT_EQ(focusName(), "txtPolicyNo");

    // The number and Enter list its issued transactions.
    x.type("P000000601");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return !listed().isEmpty(); }))
        << boxText().toStdString() << " user " << text("frmPolicySelect", "cmbUserID").toStdString();
    for (const QString& number : listed()) EXPECT_EQ(number, "P000000601");
    shoot("policy-select-by-number");

    // A click on a row takes its number and certificate into the boxes and its product in work.
    x.click(cellAt("frmPolicySelect", "grdPolicySelect", 0, "CertNo"));
    EXPECT_TRUE(waitUntil([] { return text("frmPolicySelect", "txtPolicyNo").trimmed() == "P000000601"; }));
    EXPECT_TRUE(waitUntil([] { return gstrProductCd == "PRP01"; })) << Look<QString>([] { return gstrProductCd; }).toStdString();
    EXPECT_TRUE(Look<bool>([] { return control("frmPolicySelect", "chkExtPolPeriod")->isEnabled(); }));

    // The keys move through the list, a row reached is taken, and Enter goes on to OK.
    x.key("Down");
    EXPECT_TRUE(waitUntil([] { return grid()->ActiveRow() == 2; })) << Look<int>([] { return grid()->ActiveRow(); });
    x.key("Return");
    // Without an effective date the endorsement goes no further.
    EXPECT_EQ(answerBox(), "Please enter a valid endorsement effective date.");
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString();

    // By Tab from the date into the list and on out of it to OK; Alt+O is OK from anywhere.
    for (int i = 0; i < 4 && focusName() != u"grdPolicySelect"; ++i) x.key("Tab");
    ASSERT_EQ(focusName().toStdString(), "grdPolicySelect");
    x.key("Tab");
    EXPECT_TRUE(waitUntil([this] { return focusName() == u"cmdOK"; })) << "Tab went to " << focusName().toStdString();
    x.key("o", {"Alt"});
    EXPECT_EQ(answerBox(), "Please enter a valid endorsement effective date.");
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString();

    // A letter in the client name box asks to replace the list, then opens the client search.
    clickInto("frmPolicySelect", "txtClientName");
    x.type("G");
    EXPECT_EQ(answerBox("y"), "A list is already shown. Do you want to replace it with a new search?");
    ASSERT_TRUE(waitForWindow("frmClientLookA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return text("frmClientLookA", "txtLName").startsWith("G"); }));
    x.type("reat Ocean");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        auto* g = qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"));
        for (int r = 0; g && r < g->rowCount(); ++r)
            if (g->item(r, 1) && g->item(r, 1)->text().trimmed() == "8000004") return true;
        return false;
    })) << boxText().toStdString();
    const int clientRow = Look<int>([] {
        auto* g = qobject_cast<QTableWidget*>(control("frmClientLookA", "grdClientResult"));
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1) && g->item(r, 1)->text().trimmed() == "8000004") return r;
        return 0;
    });
    x.click(cellAt("frmClientLookA", "grdClientResult", clientRow, "Client No"));
    clickOn("frmClientLookA", "cmdSelect");
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return text("frmPolicySelect", "txtClientID") == "8000004"; }))
        << text("frmPolicySelect", "txtClientID").toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(text("frmPolicySelect", "txtClientName").contains("Great Ocean Shipping Co"));
    EXPECT_TRUE(text("frmPolicySelect", "txtPolicyNo").trimmed().isEmpty());
    const QStringList policies = listed();
    EXPECT_GT(QSet<QString>(policies.begin(), policies.end()).size(), 1) << policies.join(" ").toStdString();
    for (const QString& number : policies) EXPECT_TRUE(number.startsWith("P0000006")) << number.toStdString();
    shoot("policy-select-by-client");

    // Cancel gives the main menu back.
    clickOn("frmPolicySelect", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmPolicySelect") == nullptr; })) << boxText().toStdString();
    EXPECT_TRUE(waitUntil([] { return control("frmMain", "cmdEndorsement")->isEnabled(); }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
