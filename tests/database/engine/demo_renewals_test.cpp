// The demo's renewals fall due from the office's first start: the months they move by for a
// first start on any day of the year, and the seeded office's renewals and their expiring terms
// moved together.
#include "database/engine/demo_renewals.h"

#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// The day of a date as the wire gives it ("Jan 10 2031 12:00:00:000AM").
QDate wireDay(const QString& text) {
    const QStringList parts = text.simplified().split(' ');
    if (parts.size() < 3) return {};
    return QDate::fromString(parts[0] + ' ' + parts[1] + ' ' + parts[2], "MMM d yyyy");
}

TEST(DemoRenewalMonthsTest, TheFirstRenewalFallsDueWithinAMonthOfTheFirstStart) {
    const struct {
        QDate firstStart;
        QDate firstDue;
    } cases[] = {
        {QDate(2026, 12, 29), QDate(2027, 1, 10)},
        {QDate(2026, 1, 10), QDate(2026, 2, 10)},  // not due on the day itself
        {QDate(2026, 1, 9), QDate(2026, 1, 10)},
        {QDate(2031, 3, 31), QDate(2031, 4, 10)},
        {QDate(2035, 6, 15), QDate(2035, 7, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstStart.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(QDate(2031, 1, 10).addMonths(engine::DemoRenewalMonths(c.firstStart)), c.firstDue);
    }
}

class DemoRenewalsDue : public ProcedureTest {};

TEST_P(DemoRenewalsDue, TheRenewalsAndTheirExpiringTermsMoveTogether) {
    const QDate first = QDate(2031, 1, 10).addMonths(engine::DemoRenewalMonths(QDate::currentDate()));
    const auto rows = firstResult(run("select w.policy_no, w.inception_dt, w.expiry_dt, p.expiry_dt, i.install_dt "
                                      "from tpolicyw w join tpolicy p on p.policy_no = w.policy_no "
                                      "join tinstallw i on i.wip_no = w.wip_no "
                                      "where w.wip_no like 'W0001290%' order by w.policy_no"))
                          .rows;
    ASSERT_EQ(rows.size(), 4);
    const QDate today = QDate::currentDate();
    for (const QStringList& r : rows) {
        SCOPED_TRACE(r.value(0).toStdString());
        const QDate inception = wireDay(r.value(1));
        const QDate expiring = wireDay(r.value(3));
        ASSERT_TRUE(inception.isValid()) << r.value(1).toStdString();
        EXPECT_EQ(inception, expiring);
        EXPECT_GT(inception, today);
        EXPECT_LT(inception, today.addMonths(3));
        EXPECT_EQ(wireDay(r.value(2)), inception.addYears(1));
        EXPECT_EQ(wireDay(r.value(4)), inception);
    }
    EXPECT_EQ(wireDay(rows[0].value(1)), first);
}

KORU_INSTANTIATE_STORES(DemoRenewalsDue);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
