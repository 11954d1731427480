/*
 * Shifts the seeded renewal dates by one common number of whole months, worked out from the first
 * start day. Each group of rows is read, moved in memory and written back by its keys. The shift
 * is added to whatever dates are stored, so a second call with a nonzero shift would move them
 * again.
 */
#include "database/engine/demo_renewals.h"

#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>
#include <QStringList>

namespace koru::engine {

namespace {

// The first renewal the demo seeds falls due on this day.
const QDate kFirstSeededRenewal(2031, 1, 10);

// One table's rows to move: the pattern picks them by wip_no, and the keys must single out a row
// for its update.
struct DatedRows {
    const char* table;
    const char* wipPattern;
    QStringList keys;
    QStringList dates;
};

// Only the leading yyyy-MM-dd counts; a time after it is dropped.
QDate dayOfText(const QString& text) { return QDate::fromString(text.trimmed().left(10), Qt::ISODate); }

}  // namespace

// The due day must come strictly after the start: from 15 March 2031 a shift of 2 gives 10 March,
// already past, so the answer is 3. A start before 10 December 2030 gives a negative shift.
int DemoRenewalMonths(const QDate& firstStart) {
    int months = (firstStart.year() - kFirstSeededRenewal.year()) * 12 + firstStart.month() - kFirstSeededRenewal.month();
    // Due after the first start, within a month of it.
    while (kFirstSeededRenewal.addMonths(months) <= firstStart) ++months;
    while (kFirstSeededRenewal.addMonths(months - 1) > firstStart) --months;
    return months;
}

void MoveDemoRenewalsDue(Store& store, const QDate& firstStart) {
    const int months = DemoRenewalMonths(firstStart);
    if (months == 0) return;
    const QStringList policyDates{"inception_dt", "expiry_dt", "endors_eff_dt", "endors_exp_dt"};
    const DatedRows rows[] = {
        {"tpolicy", "W1001290%", {"wip_no", "wip_iteration_no"}, policyDates},
        {"tpolicyw", "W0001290%", {"wip_no", "wip_iteration_no"}, policyDates},
        {"tinstallw", "W0001290%", {"wip_no", "wip_iteration_no", "install_no"}, {"install_dt"}},
    };
    for (const DatedRows& r : rows) {
        const QString table = QLatin1String(r.table);
        const StoreResult found = store.query(
            "SELECT " + r.keys.join(", ") + ", " + r.dates.join(", ") + " FROM " + table + " WHERE wip_no LIKE ?",
            {QLatin1String(r.wipPattern)});
        QStringList sets, keyTests;
        for (const QString& d : r.dates) sets << d + " = ?";
        for (const QString& k : r.keys) keyTests << k + " = ?";
        const QString update = "UPDATE " + table + " SET " + sets.join(", ") + " WHERE " + keyTests.join(" AND ");
        for (const QVariantList& row : found.rows) {
            QVariantList params;
            for (int i = 0; i < r.dates.size(); ++i) {
                // The select lists the keys first, so the dates begin at keys.size().
                const QDate day = dayOfText(row.value(r.keys.size() + i).toString());
                // addMonths() falls back to a shorter month's last day. An empty or unreadable
                // date is written as NULL.
                params << (day.isValid() ? QVariant(isoText(QDateTime(day.addMonths(months), QTime(0, 0)))) : QVariant());
            }
            // Keys are bound last, matching the WHERE after the SET.
            for (int i = 0; i < r.keys.size(); ++i) params << row.value(i);
            store.exec(update, params);
        }
    }
}

}  // namespace koru::engine
