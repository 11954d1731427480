// The underwriter at the rating screen of the demo's cash-in-transit WIP (W900000269) opens its
// rows' detail screens by their double-click: the Third Party Liability coverage's commercial
// branch, tariff and class picked and saved, there again on reopening; the Money and Guards risk's
// total contract value typed beside the section's "HAZ BI" mark, saved, and the risk marked for
// rating. The store holds both.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

class LiabilityCoverScenario : public RatingRowsScenario {
protected:
    static QString chosen(const char* screenName, const char* list) {
        return Look<QString>([=] { return control(screenName, list)->property("currentText").toString().trimmed(); });
    }
};

TEST_F(LiabilityCoverScenario, CodesOfTheCoverageAndTheRisksContractValueAreSaved) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000269", "Third Party Liability"));

    drillInto("Third Party Liability", 5);
    ASSERT_TRUE(waitForWindow("frmliabcov")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmliabcov", "Txtwipno"))->text(); }),
              "W900000269");
    ASSERT_NO_FATAL_FAILURE(pick("frmliabcov", "Cbocombranch", "Serv"));
    ASSERT_NO_FATAL_FAILURE(pick("frmliabcov", "cbotariffcode", "Gen"));
    ASSERT_NO_FATAL_FAILURE(pick("frmliabcov", "Cbohukclass", "Ware"));
    shoot("liability-cover");
    clickToLeave("frmliabcov", "CmdOk");
    ASSERT_TRUE(waitUntil([] { return !screen("frmliabcov"); }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT tariff_cd || '/' || com_branch_cd || '/' || class_cd FROM tcovextnw WHERE wip_no = "
                       "'W900000269' AND cov_no = 1"),
              "01/S/1300");

    drillInto("Third Party Liability", 5);
    ASSERT_TRUE(waitForWindow("frmliabcov")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(chosen("frmliabcov", "Cbocombranch").startsWith("Services"));
    EXPECT_TRUE(chosen("frmliabcov", "cbotariffcode").startsWith("General Third Party Liability"));
    EXPECT_TRUE(chosen("frmliabcov", "Cbohukclass").startsWith("Warehouses"));
    clickToLeave("frmliabcov", "CmdCancel");
    ASSERT_TRUE(waitUntil([] { return !screen("frmliabcov"); }, 10000)) << boxText().toStdString();

    drillInto("Money and Guards", 4);
    ASSERT_TRUE(waitForWindow("frmMoneyLiabGuardDetail"))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmMoneyLiabGuardDetail")->windowTitle(); }),
              "M and C Liability Insurance");
    EXPECT_TRUE(Look<bool>([] { return qobject_cast<QCheckBox*>(control("frmMoneyLiabGuardDetail", "chkHazard"))->isChecked(); }));
    ASSERT_NO_FATAL_FAILURE(clickInto("frmMoneyLiabGuardDetail", "txtTotalContractVal"));
    x.type("3500000.50");
    shoot("money-and-guards");
    EXPECT_FALSE(row("Money and Guards").RiskChanged);
    clickToLeave("frmMoneyLiabGuardDetail", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return !screen("frmMoneyLiabGuardDetail"); }, 10000)) << boxText().toStdString();
    EXPECT_EQ(sqlValue("SELECT contract_val_amt FROM tpcasltyw WHERE wip_no = 'W900000269' AND sect_no = 1 AND "
                       "risk_no = 1").toDouble(),
              3500000.50);
    EXPECT_TRUE(row("Money and Guards").RiskChanged);
    EXPECT_TRUE(row("Money and Guards").Changed);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
