// The underwriter splits the premium of the demo's new business without a plan (W900000096),
// resumed, on the instalment detail: 1,000.00 with 100.00 of taxes, three instalments typed into the count
// box, Divide Equally, the due dates typed into the grid; Save offers to move the differences into
// the last instalment, asks once more, and stores the plan.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/registry.h"
#include "premium/frmInstalmentDetail.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QDate>
#include <QLineEdit>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class InstalmentDetailScenario : public ScenarioTest {
protected:
    static QString cell(int row, int col) {
        return Look<QString>([=] {
            auto* g = static_cast<forms::Grid*>(control("frmInstalmentDetail", "sprInstDet"));
            return g ? g->TextMatrix(row, col) : QString();
        });
    }
    static QString box(const char* name) {
        return Look<QString>([=] {
            auto* b = static_cast<QLineEdit*>(control("frmInstalmentDetail", name));
            return b ? b->text() : QString();
        });
    }
    static std::optional<Currency> amount(const QString& stored) { return Currency::parse(stored.trimmed()); }
    void typeInCell(int row, const char* heading, const QString& text) {
        x.click(cellAt("frmInstalmentDetail", "sprInstDet", row - 1, heading));
        x.settle();
        x.type(text);
        x.key("Return");
        x.settle();
    }
};

TEST_F(InstalmentDetailScenario, CountDivideDatesAndSaveAfterMovingTheDifferences) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000096")));
    // No command opens the screen yet: a caller gives it its four figures and shows it over the
    // general information.
    OnScreen([] {
        QTimer::singleShot(0, [] {
            auto* s = qobject_cast<frmInstalmentDetail*>(LoadScreen(QStringLiteral("frmInstalmentDetail")));
            if (!s) return;
            s->cGrossPrem = Currency::fromWhole(1000);
            s->cNetPrem = Currency::fromWhole(850);
            s->strPremTax = QStringLiteral("100.00");
            s->dInceptDt = QDate(2027, 1, 1);
            forms::ShowModal(s);
        });
    });
    ASSERT_TRUE(waitForWindow("frmInstalmentDetail", 30000)) << activeWindow().toStdString();
    EXPECT_EQ(box("txtNumInst"), "1");
    EXPECT_EQ(cell(1, 1), "1");

    clickInto("frmInstalmentDetail", "txtNumInst");
    x.key("End");
    x.key("BackSpace");
    x.type("3");
    x.key("Tab");
    x.settle();
    ASSERT_TRUE(waitUntil([] { return cell(3, 1) == u"3"; })) << boxText().toStdString();

    clickOn("frmInstalmentDetail", "cmdDivide");
    ASSERT_TRUE(waitUntil([] { return cell(3, 4) == u"333.33"; })) << boxText().toStdString();
    EXPECT_EQ(cell(2, 3), "33.3333");
    EXPECT_EQ(cell(1, 5), "33.33");
    EXPECT_EQ(box("txtTotPct") + u'|' + box("txtTotGP") + u'|' + box("txtTotTax"), "99.9999|999.99|99.99");

    const QDate first(2027, 1, 1);
    for (int r = 1; r <= 3; ++r) typeInCell(r, "Due Date", DateToText(first.addMonths(4 * (r - 1))));
    EXPECT_EQ(cell(3, 2), DateToText(QDate(2027, 9, 1)));
    shoot("divided");

    clickOn("frmInstalmentDetail", "cmdOk");
    // The totals are off by the rounding: OK moves it into the last instalment.
    EXPECT_TRUE(answerBox("Return").contains("last instalment"));
    EXPECT_EQ(cell(3, 4), "333.34");
    shoot("adjusted");
    EXPECT_EQ(answerBox("Return"), "Save this instalment plan?");
    ASSERT_TRUE(waitUntil([] { return screen("frmInstalmentDetail") == nullptr; })) << boxText().toStdString();
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tinstallw WHERE wip_no = 'W900000096'"), 3);
    EXPECT_EQ(amount(sqlValue("SELECT install_amt FROM tinstallw WHERE wip_no = 'W900000096' AND install_no = 3")),
              Currency::parse("333.34"));
    EXPECT_EQ(amount(sqlValue("SELECT tax_amt FROM tinstallw WHERE wip_no = 'W900000096' AND install_no = 3")),
              Currency::parse("33.34"));
    EXPECT_EQ(sqlValue("SELECT install_end_dt FROM tinstallw WHERE wip_no = 'W900000096' AND install_no = 3").left(10),
              "2028-01-01");
    EXPECT_EQ(sqlValue("SELECT inst_charge_mode_cd FROM tpolicyw WHERE wip_no = 'W900000096'").trimmed(), "D");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
