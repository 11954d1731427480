// The underwriter of the demo claims-made WIP W900000163: from the general information's policy
// details, Claims Made opens the policy's claims-made dates, where a retroactive coverage date is
// typed beside the extended reporting period the expiry gives, and OK stores them. On the rating
// screen, the risk's double-click opens its liability details: a business description, an
// exposure basis and amount and a construction period typed into the date grid, OK. The casualty
// row holds them and the risk is marked for rating.
#include "common/text/dates.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class LiabilityScenario : public RatingRowsScenario {
protected:
    static QString text(const char* screen, const char* box) {
        return Look<QString>([=] { return qobject_cast<QLineEdit*>(control(screen, box))->text(); });
    }
    static QString cell(int row, int col) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmLiabDetail", "grdDates"));
            const QTableWidgetItem* item = grid ? grid->item(row, col) : nullptr;
            return item ? item->text() : QString();
        });
    }
    // A period date typed as a user does: the cell clicked, its digits typed into the date line
    // that opens there, Enter.
    void typeDate(int row, const char* heading, const QString& digits) {
        x.click(cellAt("frmLiabDetail", "grdDates", row, QLatin1String(heading)));
        ASSERT_TRUE(waitUntil([this] { return focusName() == u"txtGridEntry"; }, 5000)) << focusName().toStdString();
        x.type(digits);
        x.key("Return");
        ASSERT_TRUE(waitUntil([this] { return focusName() == u"grdDates"; }, 5000))
            << focusName().toStdString() << " " << boxText().toStdString();
    }
};

TEST_F(LiabilityScenario, ClaimsMadeDatesAndTheRisksLiabilityDetailsAreStoredAndTheRiskIsMarkedForRating) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000163")));

    clickOn("frmGInfoML", "cmdPolicyDetail");
    ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmPolicyDetail", "cmdClmade");
    ASSERT_TRUE(waitForWindow("frmCl_Made")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The term ends on 01/12/2027: the extended reporting period's 60 days run to 30/01/2028.
    EXPECT_EQ(text("frmCl_Made", "txt_NoDays"), "60");
    EXPECT_EQ(text("frmCl_Made", "sidt_ExtRepDt"), DateToText(QDate(2027, 12, 1).addDays(60)));
    shoot("claims-made-opened");
    ASSERT_NO_FATAL_FAILURE(clickInto("frmCl_Made", "sidt_RetCovDt"));
    x.type(DateToText(QDate(2024, 1, 1)).remove(u'/'));
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return text("frmCl_Made", "sidt_RetCovDt") == DateToText(QDate(2024, 1, 1)); }, 5000))
        << text("frmCl_Made", "sidt_RetCovDt").toStdString();
    shoot("claims-made-typed");
    clickToLeave("frmCl_Made", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmCl_Made") == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT retro_cov_dt FROM tclmadefinw WHERE wip_no = 'W900000163'").left(10), "2024-01-01");
    EXPECT_EQ(sqlValue("SELECT ext_rpt_dt FROM tclmadefinw WHERE wip_no = 'W900000163'").left(10), "2028-01-30");
    clickOn("frmPolicyDetail", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    ASSERT_TRUE(waitUntil([] { return rowNamed("Premises and Operations") >= 0; }, 5000));
    drillInto("Premises and Operations", 4);
    ASSERT_TRUE(waitForWindow("frmLiabDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(text("frmLiabDetail", "txtNOB"), "General Warehousing");
    EXPECT_EQ(text("frmLiabDetail", "txtLocation"), "Suzhou plant");
    shoot("liability-opened");

    ASSERT_NO_FATAL_FAILURE(clickInto("frmLiabDetail", "txtBusDesc"));
    x.type("Logistics park");
    ASSERT_NO_FATAL_FAILURE(pick("frmLiabDetail", "cmbExpBasis", "Annual Turn"));
    ASSERT_NO_FATAL_FAILURE(clickInto("frmLiabDetail", "txtExpAmt"));
    x.type("25000000");
    x.key("Tab");
    ASSERT_NO_FATAL_FAILURE(typeDate(0, "Inception", DateToText(QDate(2026, 12, 1)).remove(u'/')));
    ASSERT_NO_FATAL_FAILURE(typeDate(0, "Expiry", DateToText(QDate(2027, 6, 30)).remove(u'/')));
    EXPECT_EQ(cell(0, 1), DateToText(QDate(2027, 6, 30)));
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    shoot("liability-entered");
    clickToLeave("frmLiabDetail", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmLiabDetail") == nullptr; }, 10000))
        << activeWindow().toStdString() << " " << boxText().toStdString();

    const QString where = " FROM tpcasltyw WHERE wip_no = 'W900000163' AND sect_no = 1 AND risk_no = 1 AND cov_no = 0";
    EXPECT_EQ(sqlValue("SELECT bus_desc" + where), "Logistics park");
    EXPECT_EQ(sqlValue("SELECT exposure_basis_cd" + where), "01");
    EXPECT_EQ(sqlValue("SELECT exposure_amt" + where).toDouble(), 25000000);
    EXPECT_EQ(sqlValue("SELECT constr_incept_dt" + where).left(10), "2026-12-01");
    EXPECT_EQ(sqlValue("SELECT constr_exp_dt" + where).left(10), "2027-06-30");
    EXPECT_EQ(sqlValue("SELECT nob_cd" + where), "4225");
    const GridRow risk = row("Premises and Operations");
    EXPECT_TRUE(risk.RiskChanged && risk.Changed);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
