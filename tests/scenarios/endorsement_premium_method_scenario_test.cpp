// The premium method of an endorsement chosen at the window, on the main road's policy issued with
// the office's taxes: Short-Rate charges the raise at the product's short-period rate of the days
// left, an agreed premium is what the user typed on the worksheet, and straight after Rate the
// premium summary's charges are worked out on the endorsement's own premium.
#include "tests/scenarios/policy_life_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

class EndorsementPremiumMethodScenario : public PolicyLifeScenario {
protected:
    static QString shown(const Currency& c) { return c.toText(2, u'.', u',', true); }
    static QString summaryText(const char* box) {
        return Look<QString>([box] { return control("frmPremiumSummary", box)->property("text").toString().trimmed(); });
    }
    static QString chargesLine(int tab) {
        return Look<QString>([tab] {
            auto* list = static_cast<QComboBox*>(control("frmPremiumSummary", QStringLiteral("cmbTaxes_%1").arg(tab)));
            return list ? list->itemData(0).toString() : QString();
        });
    }
    static Currency money(const char* wire) { return Currency::fromWire(QLatin1String(wire)).value_or(Currency()); }
    // What the office charges on a transaction's premium: stamp duty 0.1 %, the three standard
    // taxes (5 %, 0.35 %, 0.15 %) each to the cent, and the policy fee of 50.00.
    static Currency officeCharges(const Currency& premium) {
        Currency total = money("50");
        for (const char* pct : {"0.1", "5", "0.35", "0.15"})
            total += PercentOf(premium, money(pct), 2, Rounding::HalfAwayFromZero);
        return total;
    }

    // The road's new business with the tax screen's lines kept from its premium summary, issued.
    void issueWithTaxes(QString* policyNo) {
        ASSERT_NO_FATAL_FAILURE(roadToRatedWorksheet());
        ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
        clickOn("frmPremiumSummary", "cmdFeesCharges");
        ASSERT_TRUE(waitForWindow("frmCHNTax")) << activeWindow().toStdString() << " " << boxText().toStdString();
        clickOn("frmCHNTax", "cmdClose");
        ASSERT_TRUE(waitUntil([] { return screen("frmCHNTax") == nullptr; })) << boxText().toStdString();
        const QString business = "Total Charges;" + shown(officeCharges(money("3000")));
        ASSERT_TRUE(waitUntil([&] { return chargesLine(0) == business; })) << chargesLine(0).toStdString();
        ASSERT_NO_FATAL_FAILURE(premiumSummaryToSaveQuoteBind());
        ASSERT_NO_FATAL_FAILURE(issue(policyNo));
        seeAsDemoUser();
    }

    // The worksheet's line of the buildings' fire cover: the last line with a premium.
    static int coverageLine() {
        return Look<int>([] {
            auto* g = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            int line = 0;
            for (int r = 1; g && r <= g->MaxRows(); ++r)
                if (!g->TextMatrix(r, 9).trimmed().isEmpty()) line = r;
            return line;
        });
    }
};

TEST_F(EndorsementPremiumMethodScenario, ShortRateChargesTheScaleAndTheSummarysChargesAreTheEndorsements) {
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issueWithTaxes(&policyNo));
    const QDate inception = QDate::currentDate(), expiry = inception.addYears(1);

    // Raised by 1,500.00 a year 73 days in, at Short-Rate: the scale's rate of the days left.
    const QDate endorsed = inception.addDays(73);
    ASSERT_NO_FATAL_FAILURE(endorseToRatedWorksheet(policyNo, endorsed, "3000000", "3,000,000.00", "optPremiumCalc_1"));
    const qint64 daysLeft = endorsed.daysTo(expiry);
    const QString retained = sqlValue(QStringLiteral("SELECT MIN(retained_pct) FROM tprodshortrate WHERE ref_group_cd = "
                                                     "'CHN001' AND product_cd = 'PRP01' AND days_in_force_no >= %1")
                                          .arg(daysLeft));
    const Currency pct = Currency::parse(retained.trimmed()).value_or(Currency());
    const Currency charged = PercentOf(money("1500"), pct, 2, Rounding::HalfAwayFromZero);
    ASSERT_FALSE(charged.isZero()) << retained.toStdString();
    ASSERT_NE(charged, RatioOf(money("1500"), daysLeft, inception.daysTo(expiry), 2, Rounding::HalfAwayFromZero))
        << "a scale that reads as pro rata tells nothing";
    EXPECT_EQ(sqlValue("SELECT MIN(prem_calc_cd) FROM twrkgrid WHERE wip_no = '" + wip + "'").trimmed(), "0");

    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    EXPECT_EQ(summaryText("txtPremium_0"), shown(charged)) << "the endorsement's own premium, short rate";
    EXPECT_EQ(summaryText("txtPremium_1"), shown(money("3000") + charged));
    // Straight after Rate: the office's charges on the endorsement's premium, not the new business's.
    EXPECT_EQ(chargesLine(0), "Total Charges;" + shown(officeCharges(charged)));
    EXPECT_EQ(chargesLine(1), "Total Charges;" + shown(officeCharges(money("3000")) + officeCharges(charged)));
    shoot("short-rate-summary");

    // Opening and closing the tax screen changes nothing.
    clickOn("frmPremiumSummary", "cmdFeesCharges");
    ASSERT_TRUE(waitForWindow("frmCHNTax")) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmCHNTax", "cmdClose");
    ASSERT_TRUE(waitUntil([] { return screen("frmCHNTax") == nullptr; })) << boxText().toStdString();
    x.settle();
    EXPECT_EQ(chargesLine(0), "Total Charges;" + shown(officeCharges(charged)));
}

TEST_F(EndorsementPremiumMethodScenario, AnAgreedPremiumIsTheOneTypedOnTheWorksheet) {
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issueWithTaxes(&policyNo));
    const QDate endorsed = QDate::currentDate().addDays(73);
    ASSERT_NO_FATAL_FAILURE(endorseToWorksheet(policyNo, endorsed, "optPremiumCalc_2"));
    ASSERT_NO_FATAL_FAILURE(limitOn(4, "3000000", "3,000,000.00"));

    // The agreed figure typed into the cover's endorsement premium and left with Tab.
    const int line = coverageLine();
    ASSERT_GT(line, 1);
    x.click(cell(line, 10));
    x.settle();
    x.type(QStringLiteral("987.65"));
    x.key("Tab");
    ASSERT_TRUE(waitUntil([line] { return worksheetText(line, 10) == u"987.65"; }, 5000))
        << worksheetText(line, 10).toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(rateWorksheet());
    shoot("agreed-rated");
    EXPECT_EQ(worksheetText(line, 10), "987.65") << "Rate kept the agreed premium";
    EXPECT_EQ(worksheetText(1, 10), "987.65") << "the policy line sums it";

    ASSERT_NO_FATAL_FAILURE(nextToPremiumSummary());
    EXPECT_EQ(summaryText("txtPremium_0"), "987.65");
    EXPECT_EQ(chargesLine(0), "Total Charges;" + shown(officeCharges(money("987.65"))));
    shoot("agreed-summary");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
