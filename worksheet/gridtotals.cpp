/*
 * Brings the rated amounts of the database into the worksheet's row store and adds the premiums up
 * through its levels. GridUpdateRates runs two stored procedures, finds each returned row by key
 * and stores the rows whose values differ. GridUpdateTotals then works on the store alone, going
 * up the display lines so that coverages feed risks, sections, locations and the policy in turn.
 * The two share gcurPolicyEndorsePremium, which the rates set and the totals copy into row 0, so
 * rates have to be read before totals for that figure to be current.
 */
#include "worksheet/gridtotals.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <vector>

namespace koru {

namespace {

// A column's amount as the server sent it, read in the workstation's number format; a text that
// is no amount reads as 0, as the old reading did.
Currency amountOf(const QStringList& row, int column) {
    // Columns count from 1 here, so column 10 is list index 9. QStringList::value gives an empty
    // string past the end, so a short row does not fail.
    QString text = NormalizeNumberText(TrimBlanks(row.value(column - 1)));
    StripCommasAndDollars(text);
    return Currency::fromWire(text).value_or(Currency());
}

qint32 numberOf(const QStringList& row, int column) {
    const QString text = TrimBlanks(row.value(column - 1));
    return text.isEmpty() ? 0 : ValInt32(text);
}

QString gridtotalsDeductibleText(const QVariant& value) {
    // A typed null, such as a null integer, would convert to "0"; the null test turns it into an
    // empty text, which GridUpdateRates takes as no deductible.
    return value.typeId() == QMetaType::QString ? value.toString() : value.isNull() ? QString() : value.toString();
}

QString wipArguments() { return SQL_FormatValue(gstrRefNo, 1) + "," + SQL_FormatValue(gstrWipIterNo, 1); }

}  // namespace

qint16 GridUpdateTotals() {
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridUpdateTotals"), true, kGridFailed, [&]() -> qint16 {
        // While updating is deferred the premiums stay as they are and the caller still gets
        // kGridOk.
        if (GridUpdateDeferred()) return kGridOk;
        const qint32 lines = giGridRowsInUse;
        // Every total is worked out before any row takes one: a total too large for the money
        // type changes no row.
        std::vector<Currency> totals(size_t(std::max(lines, 0)));
        // Each sum holds the siblings met since the last parent of that level took them.
        Currency coverages, risks, sections, locations, policy;
        char last = 0;  // the level of the line below
        // A parent takes its user premium or else what its children below it add up to.
        const auto rollUp = [&last](Currency userPremium, char childLevel, Currency& childSum, Currency& total) {
            // Children sit below their parent, so a parent whose next undeleted line is not of the
            // child level has none and keeps 0, whatever its user premium.
            if (last != childLevel) return;
            total = !userPremium.isZero() ? userPremium : childSum;
            childSum = Currency();
        };
        // Bottom to top, so children are summed before their parent is reached. With a risk above
        // coverages of 100 and 50, the sum is 150 when the risk comes up; the risk takes 150, or
        // 200 if the user premium is 200, and passes that figure to its section.
        for (qint32 l = lines - 1; l >= 0; --l) {
            const GridLine& entry = gaGridLines[size_t(l)];
            if (entry.Deleted) continue;
            const GridRow& row = gaGridRows[size_t(entry.Row)];
            Currency userPremium = row.UserPremium;
            // A rate-based user premium replaces the typed one only when both rate and limit are
            // nonzero.
            if (row.UserPremiumAllowed == QLatin1String("R") && !row.UserRate.isZero() && !row.PerOccLimit.isZero())
                userPremium = row.UserRate * row.PerOccLimit;
            Currency& total = totals[size_t(l)];
            const char level = GridLevelLetter(row.Level);
            switch (level) {
                case 'C':
                    total = row.Premium;
                    coverages += total;
                    break;
                case 'R':
                    rollUp(userPremium, 'C', coverages, total);
                    risks += total;
                    break;
                case 'S':
                    rollUp(userPremium, 'R', risks, total);
                    sections += total;
                    break;
                case 'L':
                    rollUp(userPremium, 'S', sections, total);
                    locations += total;
                    break;
                case 'P':
                    rollUp(userPremium, 'L', locations, total);
                    policy += total;
                    break;
                default: break;
            }
            last = level;
        }
        for (qint32 l = lines - 1; l >= 0; --l) {
            const GridLine& entry = gaGridLines[size_t(l)];
            // A deleted line was left out of the sums, so its row keeps the premium it had.
            if (!entry.Deleted) gaGridRows[size_t(entry.Row)].Premium = totals[size_t(l)];
        }
        gaGridRows[0].EndorsePremium = gcurPolicyEndorsePremium;
        if (GridRefreshPremiums().toInt() != kGridOk) RaiseGridError(kGridFailed);
        return kGridOk;
    });
}

qint16 GridUpdateRates() {
    return RunGridRoutine(QStringLiteral("GridUpdateRates"), false, kGridFailed, [&]() -> qint16 {
        QVector<QStringList> rows;
        if (!ReadCommandRows("exec cl_cr_twrkgrid_rbreturn " + wipArguments(), &rows))
            RaiseGridError(kGridFailed, QStringLiteral("The rated worksheet could not be prepared."));
        if (!ReadCommandRows("exec cl_cr_twrkgrid_rateprem_prs " + wipArguments(), &rows))
            RaiseGridError(kGridFailed, QStringLiteral("The rated values of the worksheet could not be read."));
        for (const QStringList& rated : rows) {
            GridRow key;
            GridEmptyRow(key);
            key.LocNo = numberOf(rated, 3);
            key.SectCd = numberOf(rated, 4);
            key.RiskCd = numberOf(rated, 5);
            key.CovCd = numberOf(rated, 6);
            // The first zero code from the left decides the level: location 3, section 2, risk 0
            // is a section row.
            key.Level = key.LocNo == 0    ? QStringLiteral("P")
                        : key.SectCd == 0 ? QStringLiteral("L")
                        : key.RiskCd == 0 ? QStringLiteral("S")
                        : key.CovCd == 0  ? QStringLiteral("R")
                                          : QStringLiteral("C");
            if (key.Level == "P") gcurPolicyEndorsePremium = amountOf(rated, 10);
            QString text;
            GridMakeKey(key, text);
            if (text.isEmpty()) continue;
            qint16 n = 0;
            GridRow row;
            if (GridFindRow(text, n) != kGridOk)
                RaiseGridError(kGridFailed, QStringLiteral("The worksheet has no row %1.").arg(text));
            if (GridGetRow(n, row) != kGridOk) RaiseGridError(kGridFailed);

            // Each rated row is judged on its own: an unchanged row after a changed one stays as it was.
            bool changed = false;
            // Marks the row changed only on a real difference, so that equal values cause no store
            // update.
            const auto take = [&changed](Currency& field, Currency value) {
                if (field == value) return;
                field = value;
                changed = true;
            };
            take(row.Rate, amountOf(rated, 8));
            take(row.Premium, amountOf(rated, 9));
            take(row.EndorsePremium, amountOf(rated, 10));
            // The premium the user typed, which the rating kept where the element takes one.
            take(row.UserPremium, amountOf(rated, 15));
            row.UserRate = amountOf(rated, 11);
            row.BaseRate = amountOf(rated, 19);
            // This index counts from 0, unlike amountOf's, so it is column 18 in that numbering.
            const QString deductible = TrimBlanks(rated.value(17));
            const QString current = gridtotalsDeductibleText(row.Deductible);
            // A row without a deductible is not given one; an existing one is replaced, even by a
            // blank.
            if (!current.isEmpty() && current != deductible) {
                row.Deductible = deductible;
                changed = true;
            }
            if (changed && GridUpdateRowClean(n, row) != kGridOk) RaiseGridError(kGridFailed);
        }
        return kGridOk;
    });
}

}  // namespace koru
