/*
 * Checks the date of a transaction on an issued policy against the dates of its term and turns a
 * breach into a numbered reason. transactionDateRefusal finds the term's latest bound transaction,
 * reads its dates from tpolicy and runs the tests for the requested type; the first that fails
 * decides the number. seededReason puts the stored message text before the detail.
 * preparedTransaction derives the type from a queue request, and its empty result passes the date
 * check untested.
 */
#include "database/procedures/transaction_dates.h"

#include "database/engine/wire.h"
#include "database/jobs/prepare.h"
#include "database/procedures/procedures.h"

#include <QDate>

#include <optional>

namespace koru::procedures {

namespace {

// The numbers the selection screen gives for the same dates.
constexpr qint32 kEndorsementDateNeeded = 1545;
constexpr qint32 kEndorsementBeforeInception = 274;
constexpr qint32 kEndorsementAfterExpiry = 1541;
constexpr qint32 kEndorsementAfterCancellation = 2537;
constexpr qint32 kCancellationDateNeeded = 1575;
constexpr qint32 kCancellationBeforeInception = 1579;
constexpr qint32 kCancellationAfterExpiry = 1578;
constexpr qint32 kReinstatementDateNeeded = 1576;
constexpr qint32 kReinstatementOutsidePeriod = 773;

// Drops the time of day, so dates compare by whole days: 2024-12-31 15:30 still falls within an
// expiry of 2024-12-31.
std::optional<QDate> dayOf(const QVariant& v) {
    const auto d = engine::parseStoredDate(v);
    if (!d || !d->isValid()) return std::nullopt;
    return d->date();
}

QString dayText(const std::optional<QDate>& d) {
    return d ? d->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("(none)");
}

}  // namespace

QString seededReason(const StoreQuery& query, qint32 number, const QString& detail) {
    // value(0) on a missing row yields a null QVariant, so an unseeded number needs no check of
    // its own.
    const QVariant v =
        query(QStringLiteral("SELECT message_text FROM tmessage WHERE message_id = ? AND language_id = 1"), {number})
            .rows.value(0)
            .value(0);
    const QString text = v.isNull() ? QString() : v.toString().trimmed();
    return text.isEmpty() ? detail : text + u' ' + detail;
}

TransactionDateRefusal transactionDateRefusal(const StoreQuery& query, const PolicyKey& key, const QString& type,
                                              const QString& effective) {
    const QString t = type.trimmed().toUpper();
    const bool endorsement = t == u"ES" || t == u"OS";
    // Other types leave here before any query runs.
    if (!endorsement && t != u"XS" && t != u"IS" && t != u"RS") return {};
    const BoundTransaction latest = boundTransaction(query, key);
    if (!latest.found) return {};
    const engine::StoreResult term = query(
        QStringLiteral("SELECT inception_dt, expiry_dt, endors_eff_dt FROM tpolicy WHERE wip_no = ? AND "
                       "wip_iteration_no IN (?, ?)"),
        QVariantList{latest.wip} + iterationSpellings(latest.iteration));
    const QVariantList row = term.rows.value(0);
    // Any of these dates may be absent; each comparison below tests for that first, so a missing
    // date leaves its bound open.
    const std::optional<QDate> inception = dayOf(row.value(0));
    const std::optional<QDate> expiry = dayOf(row.value(1));
    // A cancellation's own date is the date it took effect.
    const bool cancelled = latest.recordType == u"X";
    const std::optional<QDate> cancelledAt = cancelled ? dayOf(row.value(2)) : std::nullopt;
    // Text that does not read as a date counts as undated, just like blank text.
    const std::optional<QDate> date = effective.trimmed().isEmpty() ? std::nullopt : dayOf(effective);

    const auto refusal = [&](qint32 number, const QString& why) {
        const QString which = QStringLiteral("Policy %1 certificate %2 renewal %3: ")
                                  .arg(key.policy)
                                  .arg(key.certificate)
                                  .arg(key.renewal.isEmpty() ? QStringLiteral("000000") : key.renewal);
        return TransactionDateRefusal{number, seededReason(query, number, which + why)};
    };
    const QString dated = QStringLiteral("the %1 is dated %2").arg(t, dayText(date));

    // Has to return before the general tests: with an expiry of 2024-12-31, a renewal dated
    // 2025-01-01 would otherwise be refused as 1578. A renewal on the cancellation day passes, and
    // so does an undated one.
    if (t == u"RS") {
        // A renewal is dated from the expiry on: only a cancellation stands in its way.
        if (cancelled && date && cancelledAt && *date > *cancelledAt)
            return refusal(jobs::kCancellationState,
                           dated + QStringLiteral(", after its cancellation of %1.").arg(dayText(cancelledAt)));
        return {};
    }
    if (t == u"IS") {
        // A policy in force has nothing to reinstate: the preparation says so.
        if (!cancelled) return {};
        if (!date) return refusal(kReinstatementDateNeeded, QStringLiteral("the reinstatement has no date."));
        // Both ends are inclusive: cancelled 2024-03-10 and expiring 2024-12-31, those two days
        // pass while 2024-03-09 and 2025-01-01 give 773.
        if ((cancelledAt && *date < *cancelledAt) || (expiry && *date > *expiry))
            return refusal(kReinstatementOutsidePeriod,
                           dated + QStringLiteral(", outside %1 to %2.").arg(dayText(cancelledAt), dayText(expiry)));
        return {};
    }
    // Only ES, OS and XS get this far, so the endorsement flag is enough to pick the number in
    // each pair below.
    if (!date)
        return refusal(endorsement ? kEndorsementDateNeeded : kCancellationDateNeeded,
                       QStringLiteral("the %1 has no date.").arg(t));
    // Tested before the expiry, so a date past both reports the cancellation: cancelled
    // 2024-03-10, expiring 2024-12-31, an endorsement of 2025-02-01 gives 2537, not 1541.
    if (cancelled && cancelledAt && *date > *cancelledAt)
        return refusal(endorsement ? kEndorsementAfterCancellation : jobs::kCancellationState,
                       dated + QStringLiteral(", after the cancellation of %1.").arg(dayText(cancelledAt)));
    if (inception && *date < *inception)
        return refusal(endorsement ? kEndorsementBeforeInception : kCancellationBeforeInception,
                       dated + QStringLiteral(", before the inception of %1.").arg(dayText(inception)));
    if (expiry && *date > *expiry)
        return refusal(endorsement ? kEndorsementAfterExpiry : kCancellationAfterExpiry,
                       dated + QStringLiteral(", after the expiry of %1.").arg(dayText(expiry)));
    return {};
}

QString preparedTransaction(const QString& service, const QString& process, const QString& postedType) {
    const QString s = service.trimmed().toUpper();
    const QString p = process.trimmed();
    const QString t = postedType.trimmed().toUpper();
    // Type, service and process must all fit: "m", "11", "es" gives "ES", but "IS" under the same
    // pair gives an empty string.
    if (s == u"M" && p == u"11" && (t == u"ES" || t == u"OS" || t == u"RS" || t == u"XS")) return t;
    if (s == u"E" && p == u"15" && t == u"IS") return t;
    return {};
}

const QList<qint32>& transactionDateMessages() {
    // Built on the first call and kept, so the returned reference stays valid. A number newly used
    // in transactionDateRefusal must be added here too.
    static const QList<qint32> numbers{kEndorsementDateNeeded,     kEndorsementBeforeInception,
                                       kEndorsementAfterExpiry,    kEndorsementAfterCancellation,
                                       kCancellationDateNeeded,    kCancellationBeforeInception,
                                       kCancellationAfterExpiry,   kReinstatementDateNeeded,
                                       kReinstatementOutsidePeriod, jobs::kCancellationState};
    return numbers;
}

}  // namespace koru::procedures
