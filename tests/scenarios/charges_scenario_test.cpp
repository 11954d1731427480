// The underwriter at the demo's charges WIP (W900000085, 8,000.00 for 2027), resumed and rated:
// from the premium summary its worksheet's Premium button opens, Taxes/Charges shows the office's
// tax lines, the export exemption is ticked, Close keeps the cheaper line and the summary's charges
// grow by it; Installments lays out three instalments, a date is moved and two amounts changed,
// Save writes them and Close leaves. The fees screen: a fee's value changed in its cell with Enter
// is stored and the charges recalculated.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/premium_road.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class ChargesScenario : public PremiumRoadTest {
protected:
    // A stored amount, however the store spells its decimals.
    static std::optional<Currency> amount(const QString& stored) { return Currency::parse(stored.trimmed()); }
    static QString charges() {
        return Look<QString>([] {
            auto* list = static_cast<QComboBox*>(control("frmPremiumSummary", "cmbTaxes_0"));
            return list ? list->itemData(0).toString() : QString();
        });
    }
    static QString cell(const char* screenName, const char* grid, int row, int col) {
        return Look<QString>([=] {
            auto* g = static_cast<forms::Grid*>(control(screenName, grid));
            return g ? g->TextMatrix(row, col) : QString();
        });
    }
    // Types into a grid cell as a user does: a click on it, the text, Enter.
    void typeInCell(const char* screenName, const char* grid, int row, const char* heading, const QString& text) {
        x.click(cellAt(screenName, grid, row - 1, heading));
        x.settle();
        x.type(text);
        x.key("Return");
        x.settle();
    }
};

TEST_F(ChargesScenario, TaxExemptionAndInstalmentsFromThePremiumSummary) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    readyToRate(QStringLiteral("W900000085"));
    ASSERT_NO_FATAL_FAILURE(toRatingScreen(QStringLiteral("W900000085")));
    ASSERT_NO_FATAL_FAILURE(rate());
    ASSERT_NO_FATAL_FAILURE(premiumButtonToSummary());
    // The office's standard charges: stamp duty and the policy fee.
    EXPECT_EQ(charges(), "Total Charges;58.00");

    clickOn("frmPremiumSummary", "cmdFeesCharges");
    ASSERT_TRUE(waitForWindow("frmCHNTax")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return static_cast<QLabel*>(control("frmCHNTax", "lblTotal"))->text(); }), "5.5000");
    shoot("tax-standard");
    clickOn("frmCHNTax", "sscExemption_0");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] { return static_cast<QLabel*>(control("frmCHNTax", "lblTotal"))->text(); }) == u"2.0000";
    }));
    EXPECT_EQ(cell("frmCHNTax", "sprTax", 1, 2), "Business Tax");
    shoot("tax-export");
    clickOn("frmCHNTax", "cmdClose");
    ASSERT_TRUE(waitUntil([] { return screen("frmCHNTax") == nullptr; }));
    EXPECT_EQ(sqlValue("SELECT exempt_flags_txt FROM tpolchgw WHERE wip_no = 'W900000085' AND origin_cd = 'T'"), "100");
    // Business tax of 2 % on 8,000.00 joins the charges.
    ASSERT_TRUE(waitUntil([] { return charges() == u"Total Charges;218.00"; })) << charges().toStdString();
    shoot("summary-with-tax");

    clickOn("frmPremiumSummary", "cmdInstalments");
    ASSERT_TRUE(waitForWindow("frmCHNInstallmentDist")) << activeWindow().toStdString();
    pick("frmCHNInstallmentDist", "cmbInstallmentType", "Three");
    ASSERT_TRUE(waitUntil([this] { return cell("frmCHNInstallmentDist", "grdInstallmentDist", 3, 1) == u"003"; }));
    // 8,218.00 in three: two of 2,739, the last the rest; every 122 days from 1 January.
    EXPECT_EQ(cell("frmCHNInstallmentDist", "grdInstallmentDist", 1, 4), "2,739.00");
    EXPECT_EQ(cell("frmCHNInstallmentDist", "grdInstallmentDist", 3, 4), "2,740.00");
    const QString may3 = DateToText(QDate(2027, 5, 3)), april1 = DateToText(QDate(2027, 4, 1));
    EXPECT_EQ(cell("frmCHNInstallmentDist", "grdInstallmentDist", 2, 2), may3);

    typeInCell("frmCHNInstallmentDist", "grdInstallmentDist", 2, "Installment Date", april1);
    EXPECT_EQ(cell("frmCHNInstallmentDist", "grdInstallmentDist", 2, 2), april1);
    typeInCell("frmCHNInstallmentDist", "grdInstallmentDist", 1, "Transaction Amount", "2739.50");
    typeInCell("frmCHNInstallmentDist", "grdInstallmentDist", 3, "Transaction Amount", "2739.50");
    shoot("instalments");
    clickOn("frmCHNInstallmentDist", "cmdSave");
    ASSERT_TRUE(waitUntil([this] { return sqlCount("SELECT COUNT(*) FROM tinstallw WHERE wip_no = 'W900000085'") == 3; }))
        << boxText().toStdString();
    EXPECT_EQ(amount(sqlValue("SELECT install_amt FROM tinstallw WHERE wip_no = 'W900000085' AND install_no = 3")),
              Currency::parse("2739.50"));
    EXPECT_EQ(sqlValue("SELECT install_dt FROM tinstallw WHERE wip_no = 'W900000085' AND install_no = 2").left(10),
              "2027-04-01");
    clickOn("frmCHNInstallmentDist", "cmdClose");
    EXPECT_TRUE(waitUntil([] { return screen("frmCHNInstallmentDist") == nullptr; })) << boxText().toStdString();
    EXPECT_TRUE(waitForWindow("frmPremiumSummary"));
    // Opened by Premium, the summary's Next >> goes back to the worksheet, the plan kept.
    clickOn("frmPremiumSummary", "cmdOK");
    EXPECT_TRUE(waitUntil([] { return screen("frmPremiumSummary") == nullptr; })) << boxText().toStdString();
    EXPECT_TRUE(waitForWindow("frmNewRate"));
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tinstallw WHERE wip_no = 'W900000085'"), 3);
}

TEST_F(ChargesScenario, FeeValueChangedInItsCellWithEnter) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000085")));
    // No screen offers the fees yet: they open over the resumed WIP's general information.
    OnScreen([] { QTimer::singleShot(0, [] { ShowModalScreen(QStringLiteral("frmFeePVN")); }); });
    ASSERT_TRUE(waitForWindow("frmFeePVN", 30000)) << activeWindow().toStdString();
    // Row 6: the inspection fee of the section, 250.00.
    EXPECT_EQ(cell("frmFeePVN", "grdFees", 8, 6), "250.00");
    x.click(cellAt("frmFeePVN", "grdFees", 7, "Value"));
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmFeePVN", "txtGrEdit")->isVisible(); }); }));
    x.type("300");
    shoot("fee-editor");
    x.key("Return");
    ASSERT_TRUE(waitUntil([this] {
        return amount(sqlValue("SELECT charge_amt FROM tpolchgw WHERE wip_no = 'W900000085' AND origin_cd = 'F' AND "
                               "charge_type_cd = '06'")) == Currency::parse("300");
    })) << boxText().toStdString();
    EXPECT_EQ(cell("frmFeePVN", "grdFees", 8, 6), "300.00");
    EXPECT_FALSE(Look<bool>([] { return control("frmFeePVN", "txtGrEdit")->isVisible(); }));
    clickOn("frmFeePVN", "cmdOK");
    EXPECT_TRUE(waitUntil([] { return screen("frmFeePVN") == nullptr; }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
