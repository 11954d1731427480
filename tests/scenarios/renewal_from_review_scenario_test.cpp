// A demo renewal due soon worked from the main menu's review list: opened by a double-click on
// the general information as a renewal of the next period, and Next >> going on to its worksheet
// without the six-month refusal that a new business of that inception would get.
#include "tests/scenarios/policy_life_fixture.h"

#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/demo_renewals.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RenewalFromReviewScenario : public PolicyLifeScenario {};

TEST_F(RenewalFromReviewScenario, ADueRenewalOpensOnItsNextPeriodAndGoesOnToItsWorksheet) {
    seeAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(renewFromReviewList(QStringLiteral("P000001291")));
    EXPECT_EQ(wip, "W000129001");
    // The next period: from the end of the expiring term.
    const QDate due = QDate(2031, 1, 10).addMonths(engine::DemoRenewalMonths(QDate::currentDate()));
    const QDate expiring = QDate::fromString(
        sqlValue("SELECT expiry_dt FROM tpolicy WHERE policy_no = 'P000001291' AND wip_no = 'W100129001'").left(10),
        Qt::ISODate);
    EXPECT_EQ(expiring, due);
    EXPECT_EQ(text("frmGInfoML", "txtInceptDt").trimmed(), DateToText(due));
    // On the expiring policy's product, not another of the same product date.
    EXPECT_EQ(Look<QString>([] { return GetProdListCode(control("frmGInfoML", "cmbProdList")).trimmed(); }), "PRP01");
    EXPECT_GT(due, QDate::currentDate());

    const QString refused = Look<QString>([] { return GetMessageText(4014); });
    QStringList said;
    ASSERT_NO_FATAL_FAILURE(generalInformationNextToWorksheet(&said, refused));
    EXPECT_EQ(Look<QString>([] { return gstrRefNo.trimmed(); }), "W000129001");
    shoot("renewal-worksheet");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
