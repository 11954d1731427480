// The main road with what an underwriter adds to it: a commission for the producer typed on the
// general information's producer grid, carried to the worksheet's commission rows, the premium
// summary and the issued commission rows; and quarterly instalments chosen on the general
// information, the office's taxes kept on the tax screen, the premium summary billing the premium
// with its charges and the instalment screen laying that sum out in the quarters chosen.
#include "money/currency.h"
#include "tests/scenarios/road_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class CommissionRoadScenario : public RoadScenario {
protected:
    // A tab of the general information by its hot key, once the screen has the keyboard again.
    void showTab(const char* tab, const char* hotKey) {
        ASSERT_TRUE(waitUntil([this] { return activeWindow() == u"frmGInfoML"; })) << activeWindow().toStdString();
        const auto shown = [tab] {
            return Look<bool>([tab] {
                auto* tabs = static_cast<QTabWidget*>(control("frmGInfoML", "SSTab"));
                return tabs->currentWidget()->objectName() == QLatin1String(tab);
            });
        };
        for (int i = 0; i < 3 && !shown(); ++i) {
            x.key(hotKey, {"Alt"});
            waitUntil(shown, 2000);
        }
        ASSERT_TRUE(shown()) << tab;
    }
    // The main road's general information, with a commission for its producer and, when given, an
    // instalment option picked by its name.
    void generalInformationWith(const QString& commission, const QString& option) {
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
        if (!commission.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(showTab("tabProducer", "u"));  // Producer Information
            x.click(cellAt("frmGInfoML", "sprProducer", 0, "Comm %"));
            x.type(commission);
            x.key("Return");
            shoot("commission-typed");
            ASSERT_TRUE(waitUntil([&] { return text("frmGInfoML", "lblTotalComm") == commission + ".00"; }, 5000))
                << text("frmGInfoML", "lblTotalComm").toStdString() << " " << boxText().toStdString();
        }
        if (!option.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(showTab("tabProduct", "t"));  // the product and its dates
            ASSERT_NO_FATAL_FAILURE(pick("frmGInfoML", "cmbInstallOption", option));
            EXPECT_TRUE(Look<QString>([] {
                            return static_cast<QComboBox*>(control("frmGInfoML", "cmbInstallOption"))->currentText();
                        }).startsWith(option));
        }
        shoot("general-information-with");
    }

    // The new client's WIP rated at 3,000.00, its premium summary open from the worksheet's Next.
    void ratedToSummary(const QString& commission, const QString& option) {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        ASSERT_NO_FATAL_FAILURE(generalInformationWith(commission, option));
        ASSERT_NO_FATAL_FAILURE(nextToLocation(!commission.isEmpty()));
        ASSERT_NO_FATAL_FAILURE(propertySection());
        ASSERT_NO_FATAL_FAILURE(limits());
        ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("3,000.00")));
        clickOn("frmNewRate", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }

    static QString charges(int tab) {
        return Look<QString>([tab] {
            auto* list = static_cast<QComboBox*>(control("frmPremiumSummary", QStringLiteral("cmbTaxes_%1").arg(tab)));
            return list ? list->itemData(0).toString() : QString();
        });
    }
    static QString instalment(int row, int col) {
        return Look<QString>([=] {
            auto* g = static_cast<forms::Grid*>(control("frmCHNInstallmentDist", "grdInstallmentDist"));
            return g && row <= g->MaxRows() ? g->TextMatrix(row, col) : QString();
        });
    }
    static int instalmentRows() {
        return Look<int>([] {
            auto* g = static_cast<forms::Grid*>(control("frmCHNInstallmentDist", "grdInstallmentDist"));
            return g ? g->MaxRows() : -1;
        });
    }
    // Both premium tabs of the summary on the 3,000.00 of the new business: its commission, the
    // total that is billed and what is left of it net of the commission.
    static void expectFigures(const char* commission, const char* total, const char* net) {
        for (const char* tab : {"0", "1"}) {
            SCOPED_TRACE(tab);
            const auto box = [tab](const char* name) {
                return text("frmPremiumSummary", QStringLiteral("%1_%2").arg(name, tab)).toStdString();
            };
            EXPECT_EQ(box("txtPremium"), "3,000.00");
            EXPECT_EQ(box("txtProd1Comm"), commission);
            EXPECT_EQ(box("txtTotalPremium"), total);
            EXPECT_EQ(box("txtBilledAmount"), total);
            EXPECT_EQ(box("txtPremiumNetOfComm"), net);
        }
    }
    QString stored(const QString& sql) { return sqlValue(sql).trimmed(); }
    std::optional<Currency> storedAmount(const QString& sql) { return Currency::parse(stored(sql)); }

    // Save/Quote/Bind's Issue, and the policy number it gave.
    void issueFromSaveQuoteBind(QString* policyNo) {
        ASSERT_TRUE(waitForWindow("frmMLSaveQuoteBind", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(issue(policyNo));
        ASSERT_FALSE(policyNo->isEmpty());
    }
};

TEST_F(CommissionRoadScenario, ACommissionGivenOnTheGeneralInformationReachesTheSummaryAndTheIssuedRows) {
    ASSERT_NO_FATAL_FAILURE(ratedToSummary(QStringLiteral("15"), QString()));
    // The policy-level commission row of the WIP carries the producer's rate and, rated, its amount.
    const QString row = "FROM tpolcommw WHERE wip_no = '" + wip + "' AND producer_cd = '1' AND location_no = 0";
    EXPECT_EQ(storedAmount("SELECT comm_pct " + row), Currency::parse("15"));
    EXPECT_EQ(storedAmount("SELECT comm_amt " + row), Currency::parse("450"));
    shoot("summary-commission");
    // 15 % of the 3,000.00 premium on both tabs; the office's stamp duty and policy fee are billed too.
    EXPECT_EQ(charges(1), "Total Charges;53.00");
    expectFigures("450.00", "3,053.00", "2,603.00");

    // Back on the worksheet, the Commission button opens the commission screen on the producer.
    clickOn("frmPremiumSummary", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmPremiumSummary") == nullptr; })) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    for (int line : {1, 3}) {
        SCOPED_TRACE(line);
        x.click(cell(line, 3));
        x.settle();
        EXPECT_TRUE(enabled("frmNewRate", "cmdCommission"));
    }
    clickOn("frmNewRate", "cmdCommission");
    ASSERT_TRUE(waitForWindow("frmProducerCommDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("commission-screen");
    // Each level of the worksheet under its name, at the producer's 15 % of its premium.
    const QVector<QStringList> lines = Look<QVector<QStringList>>([] {
        QVector<QStringList> out;
        auto* g = qobject_cast<forms::Grid*>(control("frmProducerCommDetail", "grdComm"));
        for (int r = 2; g && r < g->Rows(); ++r) {
            QStringList line;
            for (int c = 1; c <= 8; ++c) line << g->TextMatrix(r, c).trimmed();
            if (!line.join(QString()).isEmpty()) out << line;
        }
        return out;
    });
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].value(0), "Wei Zhang");
    EXPECT_EQ(lines[1].value(1), "Material Damage");
    EXPECT_EQ(lines[2].value(2), "Buildings");
    EXPECT_FALSE(lines[3].value(3).isEmpty()) << "the coverage's name";
    for (const QStringList& line : lines) {
        SCOPED_TRACE(line.join(" | ").toStdString());
        EXPECT_EQ(line.mid(4, 2), (QStringList{"15.0000", "Percent"}));
        const Currency premium = Currency::parse(QString(line[6]).remove(u',')).value_or(Currency());
        EXPECT_EQ(line[7], (premium * Currency::fromWhole(15) / Currency::fromWhole(100)).toText(2, u'.', u',', true));
    }
    clickOn("frmProducerCommDetail", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmProducerCommDetail") == nullptr; })) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();

    clickOn("frmNewRate", "cmdOK");
    ASSERT_TRUE(waitForWindow("frmPremiumSummary", 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    clickOn("frmPremiumSummary", "cmdOK");
    EXPECT_EQ(answerBox("y"), "No tax row has been saved for this policy. Do you want to continue?");
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issueFromSaveQuoteBind(&policyNo));

    // The issued policy keeps the producer's rate, and its commission row the rate and the amount.
    EXPECT_EQ(storedAmount("SELECT prod_comm_pct FROM tpolicy WHERE policy_no = '" + policyNo + "'"), Currency::parse("15"));
    const QString issued = "FROM tpolcomm WHERE policy_no = '" + policyNo + "' AND producer_cd = '1' AND location_no = 0";
    EXPECT_EQ(sqlCount("SELECT COUNT(*) " + issued), 1);
    EXPECT_EQ(storedAmount("SELECT comm_pct " + issued), Currency::parse("15"));
    EXPECT_EQ(storedAmount("SELECT comm_amt " + issued), Currency::parse("450"));
}

TEST_F(CommissionRoadScenario, QuarterlyInstalmentsBillThePremiumWithItsCharges) {
    ASSERT_NO_FATAL_FAILURE(ratedToSummary(QString(), QStringLiteral("Quarterly")));
    EXPECT_EQ(stored("SELECT installment_opt_cd FROM tpolicyw WHERE wip_no = '" + wip + "'"), "Q");

    // The office's taxes, kept as the tax screen proposes them: 5.5 % of the premium.
    clickOn("frmPremiumSummary", "cmdFeesCharges");
    ASSERT_TRUE(waitForWindow("frmCHNTax")) << activeWindow().toStdString();
    EXPECT_EQ(Look<QString>([] { return static_cast<QLabel*>(control("frmCHNTax", "lblTotal"))->text(); }), "5.5000");
    clickOn("frmCHNTax", "cmdClose");
    ASSERT_TRUE(waitUntil([] { return screen("frmCHNTax") == nullptr; })) << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return charges(0) == u"Total Charges;218.00"; })) << charges(0).toStdString();
    shoot("summary-with-taxes");
    // The premium and what is charged on it: the sum the instalments bill.
    expectFigures("0.00", "3,218.00", "3,218.00");

    // The instalments open on the quarters chosen, the four of them adding up to the billed amount.
    clickOn("frmPremiumSummary", "cmdInstalments");
    ASSERT_TRUE(waitForWindow("frmCHNInstallmentDist")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("instalments");
    EXPECT_TRUE(Look<QString>([] {
                    return static_cast<QComboBox*>(control("frmCHNInstallmentDist", "cmbInstallmentType"))->currentText();
                }).startsWith("Quarterly"));
    ASSERT_EQ(instalmentRows(), 4);
    EXPECT_EQ(text("frmCHNInstallmentDist", "intTotalPremium"), "3,218.00");
    Currency laid;
    for (int r = 1; r <= 4; ++r) laid += Currency::parse(instalment(r, 4).remove(u',')).value_or(Currency());
    EXPECT_EQ(laid, Currency::parse("3218"));
    EXPECT_EQ(instalment(4, 1), "004");
    clickOn("frmCHNInstallmentDist", "cmdSave");
    ASSERT_TRUE(waitUntil([this] { return sqlCount("SELECT COUNT(*) FROM tinstallw WHERE wip_no = '" + wip + "'") == 4; }))
        << boxText().toStdString();
    clickOn("frmCHNInstallmentDist", "cmdClose");
    ASSERT_TRUE(waitUntil([] { return screen("frmCHNInstallmentDist") == nullptr; })) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmPremiumSummary")) << activeWindow().toStdString();

    // The taxes are kept: Next goes on without asking.
    clickOn("frmPremiumSummary", "cmdOK");
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issueFromSaveQuoteBind(&policyNo));
    const QString issuedWip = stored("SELECT wip_no FROM tpolkey WHERE policy_no = '" + policyNo + "'");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tinstall WHERE wip_no = '" + issuedWip + "'"), 4);
    EXPECT_EQ(storedAmount("SELECT SUM(install_amt) FROM tinstall WHERE wip_no = '" + issuedWip + "'"),
              Currency::parse("3218"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
