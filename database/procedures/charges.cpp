// The charges of a policy in work beyond the standard ones: the tax lines an office levies (with
// their exemptions) and the lines the tax screen keeps for a WIP, the instalment distribution of
// the WIP's premium, and the fees by worksheet level with the recalculation that writes them as
// the WIP's charges. Work forms read the WIP's own tables; enquiry forms find the issued WIP
// through its policy key (tpolkey).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

namespace koru::procedures {

using engine::Access;
using engine::Arg;
using engine::ColumnType;
using engine::ProcContext;

namespace {

// Refusal codes of the charge procedures. One code may cover several checks: kBadInstalment stands
// for a bad number, a missing due date, a bad amount and a bad total alike, so the message text
// tells them apart. The unknown tax type has its code inside insertTaxLine.
constexpr qint32 kChargeWipNotInWork = 20920;
constexpr qint32 kBlankTaxType = 20921;
constexpr qint32 kBadPercentage = 20922;
constexpr qint32 kBadInstalmentCount = 20923;
constexpr qint32 kBadInstalment = 20924;
constexpr qint32 kUnknownFee = 20925;
constexpr qint32 kBadFeeValue = 20926;

Currency money(const QVariant& v) { return storedMoney(v); }
QString moneyWire(Currency c) { return moneyWireText(c); }

// Gives the values for a condition of the form "wip_no = ? AND wip_iteration_no IN (?, ?)", in
// that order. Rows are written with the iteration as the caller spelled it, so a read or delete by
// one spelling alone could miss rows stored under the other.
QVariantList wipKey(const QString& wip, const QString& iteration) {
    return QVariantList{wip} + iterationSpellings(iteration);
}

// Fits procedures whose first two arguments are the WIP and its iteration. insertTaxLine has them
// at positions 5 and 6 and calls requireWipInWork itself. Callers must return at once on false,
// before they write.
bool inWork(ProcContext& ctx) {
    return requireWipInWork(ctx, 0, 1, kChargeWipNotInWork);
}

// The issued WIP of a policy's transaction (office, policy, certificate, renewal certificate,
// endorsement); empty when there is none.
std::pair<QString, QString> issuedWip(ProcContext& ctx, const QString& office, const QString& policy, qint64 certificate,
                                      const QString& renewal, qint64 endorsement) {
    // The endorsement number is matched against eff_dt_seq_no. A blank renewal certificate drops
    // that condition instead of searching for a blank value.
    QString sql = QStringLiteral("SELECT wip_no, wip_iteration_no FROM tpolkey WHERE policy_iss_off_cd = ? AND "
                                 "policy_no = ? AND certificate_no = ? AND eff_dt_seq_no = ?");
    QVariantList params{office, policy, certificate, endorsement};
    if (!renewal.isEmpty()) {
        sql += QStringLiteral(" AND renewal_cert_no = ?");
        params << renewal;
    }
    const auto r = ctx.store().query(sql, params);
    // The pair of empty strings is the "not found" answer; feeDetails tests the WIP for blank and
    // then sends no fee rows.
    if (r.rows.isEmpty()) return {};
    return {r.rows[0][0].toString().trimmed(), r.rows[0][1].toString().trimmed()};
}

// ---- tax lines

// (group, office, sub-office, exemption mask, source system) -> the tax lines of that mask: type,
// description, percentage. The sub-office's own lines, else those for every sub-office ("00").
void taxCharges(ProcContext& ctx) {
    const QString sql = QStringLiteral(
        "SELECT tax_type_cd, tax_desc, tax_pct FROM tcharge WHERE ref_group_cd = ? AND policy_iss_off_cd = ? AND "
        "policy_iss_off_sub_cd = ? AND exempt_mask_txt = ? ORDER BY tax_type_cd");
    // A blank sub-office is read as "00", which also makes the fallback below unnecessary, since
    // it would repeat the same query.
    const QString sub = ctx.trimmed(2).isEmpty() ? QStringLiteral("00") : ctx.trimmed(2);
    auto r = ctx.store().query(sql, {ctx.trimmed(0), ctx.trimmed(1), sub, ctx.trimmed(3)});
    // The fallback is all or nothing, the two sets are not merged. If sub-office "03" has two
    // lines for the mask and "00" has five, the result is the two; the five appear when "03" has
    // none for that mask.
    if (r.rows.isEmpty() && sub != u"00")
        r = ctx.store().query(sql, {ctx.trimmed(0), ctx.trimmed(1), QStringLiteral("00"), ctx.trimmed(3)});
    // A null percentage goes out as plain "0", while a stored one is written with money's
    // toText(4).
    QVector<QStringList> rows;
    for (const QVariantList& v : r.rows)
        rows.append({trimmedText(v[0]), trimmedText(v[1]), v[2].isNull() ? QStringLiteral("0") : money(v[2]).toText(4)});
    emitRows(ctx, {{"tax_type_cd", ColumnType::Char}, {"tax_desc", ColumnType::Char}, {"tax_pct", ColumnType::Numeric}},
             rows);
}

// (WIP, iteration) -> nothing; the tax screen's lines of the WIP removed. The charges other
// screens wrote stay.
void deleteTaxLines(ProcContext& ctx) {
    if (!inWork(ctx)) return;
    // The origin 'T' is what insertTaxLine writes and 'F' what calculateFees writes. Without this
    // condition the removal would take the fee charges of the WIP as well.
    ctx.store().exec(QStringLiteral("DELETE FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND origin_cd = 'T'"),
                     wipKey(ctx.trimmed(0), ctx.trimmed(1)));
}

// (policy, certificate, renewal certificate, endorsement, office, WIP, iteration, group,
// sub-office, exemption flags, tax type, percentage, source system, user, transaction type) ->
// nothing; one tax line written as a policy-level charge of the WIP, its amount the percentage of
// the transaction premium, its description the office's.
void insertTaxLine(ProcContext& ctx) {
    // The WIP key sits behind the policy key in this call, hence positions 5 and 6 and not the
    // inWork helper.
    if (!requireWipInWork(ctx, 5, 6, kChargeWipNotInWork)) return;
    const QString type = ctx.trimmed(10);
    if (type.isEmpty()) {
        refuseCall(ctx, kBlankTaxType, QStringLiteral("A tax line needs its tax type."));
        return;
    }
    Currency pct;
    // The percentage must lie between zero and kHundredPercent, so a negative one is refused here,
    // whereas updateFee accepts negative fee percentages. The check comes before the delete
    // further down, so a refused call leaves the stored line as it was.
    if (!decimalArg(ctx, 11, QStringLiteral("tax percentage"), Currency(), kHundredPercent, &pct, kBadPercentage))
        return;
    const QString wip = ctx.trimmed(5), iteration = ctx.trimmed(6);
    // This lookup does two jobs: no row means the reference group does not know the tax type, and
    // otherwise the first row in order of exemption mask supplies the description stored with the
    // charge.
    const auto desc = ctx.store().query(
        QStringLiteral("SELECT tax_desc FROM tcharge WHERE ref_group_cd = ? AND tax_type_cd = ? ORDER BY exempt_mask_txt"),
        {ctx.trimmed(7), type});
    if (desc.rows.isEmpty()) {
        constexpr qint32 kUnknownTaxType = 21501;
        refuseCall(ctx, kUnknownTaxType,
                   QStringLiteral("@tax_type_cd: '%1' is not a tax type of reference group '%2'.").arg(type, ctx.trimmed(7)));
        return;
    }
    const QString description = trimmedText(desc.rows[0][0]);
    // Four zeros address the policy level as a whole. Where no premium is found the base is zero,
    // and the tax line is still written, with a zero amount.
    const Currency base = levelPremium(ctx, wip, iteration, 0, 0, 0, 0).value_or(Currency());
    // Halves of a cent move away from zero, so charges and refunds mirror each other: 3 percent of
    // 20.50 is 0.615 and becomes 0.62, and of -20.50 it becomes -0.62.
    const Currency amount = PercentOf(base, pct, 2, Rounding::HalfAwayFromZero);
    // Keeps one policy-level charge per type. The condition does not look at origin_cd, so a fee
    // of the same type that calculateFees wrote at policy level is replaced too. Both iteration
    // spellings are covered, or a line saved under the other spelling would count twice.
    ctx.store().exec(QStringLiteral("DELETE FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND location_no = 0 "
                                    "AND section_no = 0 AND risk_no = 0 AND coverage_no = 0 AND charge_type_cd = ?"),
                     wipKey(wip, iteration) + QVariantList{type});
    // The values follow the column list, not the order of the arguments, so a new column must be
    // added at the same place in both. The amount is stored as a figure and reflects the premium
    // at the time of this call. The exemption flags are cut to three characters.
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpolchgw (wip_no, wip_iteration_no, policy_no, certificate_no, renewal_cert_no, "
                       "endorsement_no, location_no, section_no, risk_no, coverage_no, charge_type_cd, charge_amt, "
                       "charge_pct, exempt_flags_txt, userid_cd, policy_iss_off_cd, ref_group_cd, charge_desc, "
                       "trans_type_cd, src_sys_id, origin_cd) "
                       "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'T')"),
        {wip, iteration, ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.trimmed(2), ctx.integer(3).value_or(0), type,
         amount.toWire(), pct.toWire(), ctx.trimmed(9).left(3), ctx.trimmed(13), ctx.trimmed(4), ctx.trimmed(7),
         description, ctx.trimmed(14), ctx.trimmed(12)});
}

// ---- instalments

// (WIP, iteration, number of instalments) -> one row: 1 total premium, 2 inception, 3 expiry,
// 4 one instalment's amount (the total in equal parts, to the cent), 5 paid status of a new
// instalment; none without a policy row on the worksheet.
void populateInstalments(ProcContext& ctx) {
    // A missing count becomes 0 and is refused with the other values outside the range; this also
    // keeps zero out of the division below.
    const qint64 count = ctx.integer(2).value_or(0);
    if (count < 1 || count > 99) {
        refuseCall(ctx, kBadInstalmentCount, QStringLiteral("The number of instalments must be from 1 to 99."));
        return;
    }
    QVector<QStringList> rows;
    // No premium leaves the row list empty, and the caller still receives the column headings.
    // Nothing is stored by this procedure; it proposes values which insertInstalment can save
    // later.
    const std::optional<Currency> total = installablePremium(ctx, ctx.trimmed(0), ctx.trimmed(1));
    if (total) {
        const auto dates = ctx.store().query(
            QStringLiteral("SELECT inception_dt, expiry_dt FROM tpolicyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
            wipKey(ctx.trimmed(0), ctx.trimmed(1)));
        // Two null dates stand in when the policy row is absent, so that d[0] and d[1] below can
        // be read in either case.
        const QVariantList d = dates.rows.isEmpty() ? QVariantList{{}, {}} : dates.rows[0];
        // Each part is rounded on its own, so the parts need not add up to the total: 100.00 in 3
        // instalments gives 33.33, together 99.99. The exact total goes out in the first column
        // beside it.
        rows.append({moneyWire(*total), dateWireText(d[0]), dateWireText(d[1]),
                     moneyWire((*total / count).round(2, Rounding::HalfAwayFromZero)), QStringLiteral("Unpaid")});
    }
    emitRows(ctx,
             {{"total_prem_amt", ColumnType::Money},
              {"inception_dt", ColumnType::DateTime},
              {"expiry_dt", ColumnType::DateTime},
              {"install_amt", ColumnType::Money},
              {"paid_status_txt", ColumnType::Char}},
             rows);
}

// Shared by the work and the issued reads, so both send the same shape. It reads the columns by
// position, in the order of kInstalmentColumns. A null amount is sent as "NULL", which keeps it
// distinct from a stored amount of zero.
void emitInstalments(ProcContext& ctx, const engine::StoreResult& r) {
    QVector<QStringList> rows;
    for (const QVariantList& v : r.rows)
        rows.append({v[0].toString(), dateWireText(v[1]), trimmedText(v[2]), v[3].isNull() ? QStringLiteral("NULL") : moneyWire(money(v[3])),
                     trimmedText(v[4])});
    emitRows(ctx,
             {{"install_no", ColumnType::Int},
              {"install_dt", ColumnType::DateTime},
              {"paid_status_txt", ColumnType::Char},
              {"install_amt", ColumnType::Money},
              {"remarks_txt", ColumnType::Char}},
             rows);
}

// emitInstalments depends on this order: v[0] is the number, v[1] the date, v[2] the status, v[3]
// the amount and v[4] the remarks. Change both together.
const char* const kInstalmentColumns = "install_no, install_dt, paid_status_txt, install_amt, remarks_txt";

// (WIP, iteration, office) -> the saved instalments of the WIP in order: number, due date, paid
// status, amount, remarks.
void workInstalments(ProcContext& ctx) {
    QString sql = QStringLiteral("SELECT %1 FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)")
                      .arg(QLatin1String(kInstalmentColumns));
    QVariantList params = wipKey(ctx.trimmed(0), ctx.trimmed(1));
    // The office narrows the list when it is given; a blank one lists the WIP's instalments of
    // whatever office.
    if (!ctx.trimmed(2).isEmpty()) {
        sql += QStringLiteral(" AND policy_iss_off_cd = ?");
        params << ctx.trimmed(2);
    }
    emitInstalments(ctx, ctx.store().query(sql + QStringLiteral(" ORDER BY install_no"), params));
}

// (policy, certificate, renewal certificate, office) -> the same of the issued policy: the
// instalments of its latest transaction that has any.
void issuedInstalments(ProcContext& ctx) {
    QString where = QStringLiteral("policy_no = ? AND certificate_no = ? AND policy_iss_off_cd = ?");
    QVariantList params{ctx.trimmed(0), ctx.integer(1).value_or(0), ctx.trimmed(3)};
    // Without a renewal certificate the search runs over all of the certificate's renewals, and
    // the ordering below puts the highest first.
    if (!ctx.trimmed(2).isEmpty()) {
        where += QStringLiteral(" AND renewal_cert_no = ?");
        params << ctx.trimmed(2);
    }
    // The table holds a row per instalment, so the first row in this order already names the
    // wanted transaction: highest renewal certificate, then highest endorsement, then highest
    // iteration. A later endorsement without instalments has no row here and is passed over.
    const auto latest = ctx.store().query(
        QStringLiteral("SELECT wip_no, wip_iteration_no FROM tinstall WHERE %1 ORDER BY renewal_cert_no DESC, "
                       "endorsement_no DESC, wip_iteration_no DESC")
            .arg(where),
        params);
    // An empty result is still sent through emitInstalments, so the caller gets the same columns
    // with no rows.
    if (latest.rows.isEmpty()) {
        emitInstalments(ctx, {});
        return;
    }
    // The key comes straight from the stored row, so the iteration is matched exactly and needs no
    // second spelling.
    emitInstalments(ctx, ctx.store().query(QStringLiteral("SELECT %1 FROM tinstall WHERE wip_no = ? AND "
                                                          "wip_iteration_no = ? ORDER BY install_no")
                                               .arg(QLatin1String(kInstalmentColumns)),
                                           {latest.rows[0][0], latest.rows[0][1]}));
}

// (WIP, iteration, office) -> nothing; every instalment of the WIP removed.
void deleteInstalments(ProcContext& ctx) {
    if (!inWork(ctx)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
                     wipKey(ctx.trimmed(0), ctx.trimmed(1)));
}

// (WIP, iteration, office, option, number, due date, paid status, amount, remarks, end date,
// total premium, source system, user) -> nothing; one instalment of the WIP written (replacing
// one of that number).
void insertInstalment(ProcContext& ctx) {
    if (!inWork(ctx)) return;
    // The number arrives as text and must be wholly numeric: "12" passes, while a blank or "12a"
    // leaves numberOk false and is refused. Numbers up to 999 are accepted, a wider range than the
    // 99 that populateInstalments proposes.
    bool numberOk = false;
    const int number = ctx.trimmed(4).toInt(&numberOk);
    const QString due = ctx.date(5);
    if (!numberOk || number < 1 || number > 999 || due.isEmpty()) {
        refuseCall(ctx, kBadInstalment, QStringLiteral("An instalment needs its number and its due date."));
        return;
    }
    Currency amount, total;
    // Negative amounts are allowed within the limits. The second check is skipped when the first
    // one fails, so a call reports one bad figure at a time.
    if (!decimalArg(ctx, 7, QStringLiteral("instalment amount"), -kLargestAmount, kLargestAmount, &amount,
                    kBadInstalment) ||
        !decimalArg(ctx, 10, QStringLiteral("total premium"), -kLargestAmount, kLargestAmount, &total, kBadInstalment))
        return;
    // The instalment's share of the total in percent, kept to four decimals: 250.00 of 1000.00 is
    // 25, and 100.00 of 300.00 is 33.3333. A zero total, which is also the default when the
    // argument is left out, gives zero and avoids the division.
    const Currency pct = total == Currency() ? Currency()
                                             : (amount * Currency::fromWhole(100) / total).round(4, Rounding::HalfAwayFromZero);
    const QString end = ctx.date(9);
    const QVariantList key = wipKey(ctx.trimmed(0), ctx.trimmed(1));
    // Delete then insert makes the call repeatable: saving number 2 again replaces it instead of
    // adding a second one. All checks are done by now, so a refused call does not lose the stored
    // instalment.
    ctx.store().exec(QStringLiteral("DELETE FROM tinstallw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND install_no = ?"),
                     key + QVariantList{number});
    ctx.store().exec(
        QStringLiteral("INSERT INTO tinstallw (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_opt_cd, "
                       "install_dt, install_pct, install_amt, surcharge_amt, src_sys_id, userid_cd, paid_status_txt, "
                       "remarks_txt, install_end_dt, total_prem_amt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
        {ctx.trimmed(0), ctx.trimmed(1), number, ctx.trimmed(2), ctx.trimmed(3), due, pct.toWire(), amount.toWire(),
         ctx.trimmed(11), ctx.trimmed(12), ctx.trimmed(6), ctx.text(8).trimmed(), end.isEmpty() ? QVariant() : QVariant(end),
         total.toWire()});
}

// ---- fees

struct Level {
    // A position on the worksheet, from the outermost number to the innermost. Zero means the
    // position does not go down that far, so all four at zero is the policy itself.
    qint64 location, section, risk, coverage;
};

// The first zero from the outside decides, so the order of the tests matters. Location 2, section
// 1, risk 0, coverage 0 passes the first two tests and stops at the risk, giving "S".
QString levelLetter(const Level& l) {
    if (l.location == 0) return QStringLiteral("P");
    if (l.section == 0) return QStringLiteral("L");
    if (l.risk == 0) return QStringLiteral("S");
    if (l.coverage == 0) return QStringLiteral("R");
    return QStringLiteral("C");
}

// (WIP, iteration) or enquiry (blank, blank, office, policy, certificate, renewal certificate,
// endorsement) -> the fees by level: 1 charge type, 2 description, 3 percentage, 4 amount,
// 5 location number, 7-10 location, section, risk and coverage descriptions (those the level
// has), 13 level letter (P, L, S, R, C), 14-16 section, risk and coverage numbers.
void feeDetails(ProcContext& ctx) {
    QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    bool issued = false;
    // A blank WIP is the sign of an enquiry. The policy key is then turned into the issued WIP,
    // and the flag switches both reads below from the work tables to the issued ones.
    if (wip.isEmpty()) {
        std::tie(wip, iteration) = issuedWip(ctx, ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0),
                                             ctx.trimmed(5), ctx.integer(6).value_or(0));
        issued = true;
    }
    QVector<QStringList> rows;
    if (!wip.isEmpty()) {
        // The tables with the row names call the iteration wip_iter_no, the fee tables
        // wip_iteration_no, which is why the two queries differ in their condition although they
        // take the same key values.
        const QString grid = issued ? QStringLiteral("tpolprm") : QStringLiteral("twrkgrid");
        const auto names = ctx.store().query(
            QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no, row_nm FROM %1 WHERE wip_no = ? AND wip_iter_no IN (?, ?)")
                .arg(grid),
            wipKey(wip, iteration));
        // All names of the WIP are loaded once and then looked up in memory, so the number of
        // queries does not grow with the number of fees.
        QMap<QString, QString> nameOf;
        // The slashes keep the numbers apart: location 1, section 11 is "1/11/0/0" and location
        // 11, section 1 is "11/1/0/0", which would be the same text without them.
        const auto key = [](qint64 l, qint64 s, qint64 r, qint64 c) { return QStringLiteral("%1/%2/%3/%4").arg(l).arg(s).arg(r).arg(c); };
        for (const QVariantList& n : names.rows)
            nameOf[key(n[0].toLongLong(), n[1].toLongLong(), n[2].toLongLong(), n[3].toLongLong())] = trimmedText(n[4]);
        const auto fees = ctx.store().query(
            QStringLiteral("SELECT charge_type_cd, fee_desc, fee_pct, fee_amt, location_no, section_no, risk_no, coverage_no "
                           "FROM %1 WHERE wip_no = ? AND wip_iteration_no IN (?, ?) ORDER BY charge_type_cd, location_no, "
                           "section_no, risk_no, coverage_no")
                .arg(issued ? QStringLiteral("tpolfee") : QStringLiteral("tpolfeew")),
            wipKey(wip, iteration));
        for (const QVariantList& f : fees.rows) {
            const Level l{f[4].toLongLong(), f[5].toLongLong(), f[6].toLongLong(), f[7].toLongLong()};
            const QString letter = levelLetter(l);
            // Finds the name of one step on the way down to the fee's level. A fee at location 2,
            // section 1 looks up "2/0/0/0" and "2/1/0/0" and leaves the risk and coverage names
            // blank. A step with no named row also comes out blank.
            const auto name = [&](bool has, qint64 s, qint64 r, qint64 c) {
                return has ? nameOf.value(key(l.location, s, r, c)) : QString();
            };
            // The three empty strings hold the places of the filler columns. Removing one would
            // shift every later value under the wrong heading.
            rows.append({trimmedText(f[0]), trimmedText(f[1]), money(f[2]).toText(4), moneyWire(money(f[3])),
                         QString::number(l.location), QString(), name(l.location != 0, 0, 0, 0),
                         name(l.section != 0, l.section, 0, 0), name(l.risk != 0, l.section, l.risk, 0),
                         name(l.coverage != 0, l.section, l.risk, l.coverage), QString(), QString(), letter,
                         QString::number(l.section), QString::number(l.risk), QString::number(l.coverage)});
        }
    }
    emitRows(ctx,
             {{"charge_type_cd", ColumnType::Char},   {"fee_desc", ColumnType::Char},
              {"fee_pct", ColumnType::Numeric},       {"fee_amt", ColumnType::Money},
              {"location_no", ColumnType::Char},      {"filler1", ColumnType::Char},
              {"location_desc", ColumnType::Char},    {"section_desc", ColumnType::Char},
              {"risk_desc", ColumnType::Char},        {"coverage_desc", ColumnType::Char},
              {"filler2", ColumnType::Char},          {"filler3", ColumnType::Char},
              {"level_cd", ColumnType::Char},         {"section_no", ColumnType::Char},
              {"risk_no", ColumnType::Char},          {"coverage_no", ColumnType::Char}},
             rows);
}

// A percentage fee by its charge type; the others are amounts.
bool percentFee(const QString& type) { return type == u"01" || type == u"02"; }

// (WIP, iteration, charge type, location, section, risk, coverage, value) -> nothing; the fee's
// percentage (charge types "01", "02") or amount changed.
void updateFee(ProcContext& ctx) {
    if (!inWork(ctx)) return;
    const QString type = ctx.trimmed(2);
    // These seven values match the placeholders of the condition below in order, and serve both
    // the existence check and the update.
    const QVariantList key = wipKey(ctx.trimmed(0), ctx.trimmed(1)) +
                             QVariantList{type, ctx.integer(3).value_or(0), ctx.integer(4).value_or(0),
                                          ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)};
    const QString where = QStringLiteral("wip_no = ? AND wip_iteration_no IN (?, ?) AND charge_type_cd = ? AND "
                                         "location_no = ? AND section_no = ? AND risk_no = ? AND coverage_no = ?");
    // The update by itself would change nothing and report nothing for an unknown fee, so its
    // existence is checked first.
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tpolfeew WHERE ") + where, key).rows.isEmpty()) {
        refuseCall(ctx, kUnknownFee, QStringLiteral("The WIP has no fee '%1' at that level.").arg(type));
        return;
    }
    // The charge type decides the column, the limits and the wording: "01" and "02" take a
    // percentage from minus to plus kHundredPercent, other types an amount within kLargestAmount.
    const bool pct = percentFee(type);
    Currency value;
    if (!decimalArg(ctx, 7, pct ? QStringLiteral("fee percentage") : QStringLiteral("fee amount"),
                    pct ? -kHundredPercent : -kLargestAmount, pct ? kHundredPercent : kLargestAmount, &value, kBadFeeValue))
        return;
    // The new value comes first because its placeholder stands in the SET part, ahead of the
    // condition. This changes the fee alone; the charge made from it keeps its old amount until
    // calculateFees runs.
    ctx.store().exec(QStringLiteral("UPDATE tpolfeew SET %1 = ? WHERE ").arg(pct ? "fee_pct" : "fee_amt") + where,
                     QVariantList{value.toWire()} + key);
}

// (WIP, iteration) -> nothing; the fees written anew as the WIP's charges, each at its level: a
// percentage of that level's premium or the amount.
void calculateFees(ProcContext& ctx) {
    if (!inWork(ctx)) return;
    const QString wip = ctx.trimmed(0), iteration = ctx.trimmed(1);
    const QVariantList key = wipKey(wip, iteration);
    const auto policy = ctx.store().query(
        QStringLiteral("SELECT policy_no, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, trans_type_cd "
                       "FROM tpolkeyw WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        key);
    // The fallback has six entries, one per selected column, so that p[0] to p[5] stay valid when
    // the WIP has no policy key row.
    const QVariantList p = policy.rows.value(0, QVariantList{{}, 0, {}, 0, {}, {}});
    // Earlier fee charges go before the loop, so a fee that has since been removed or set to zero
    // leaves no old charge behind.
    ctx.store().exec(QStringLiteral("DELETE FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND origin_cd = 'F'"),
                     key);
    const auto fees = ctx.store().query(
        QStringLiteral("SELECT charge_type_cd, fee_desc, fee_pct, fee_amt, location_no, section_no, risk_no, coverage_no "
                       "FROM tpolfeew WHERE wip_no = ? AND wip_iteration_no IN (?, ?)"),
        key);
    for (const QVariantList& f : fees.rows) {
        const QString type = trimmedText(f[0]);
        const Level l{f[4].toLongLong(), f[5].toLongLong(), f[6].toLongLong(), f[7].toLongLong()};
        // A percentage fee takes its share of the premium at its own level: 2.5 percent of 1000.00
        // is 25.00. A level without a premium counts as zero, and the fee is then skipped below.
        const Currency amount =
            percentFee(type) ? PercentOf(levelPremium(ctx, wip, iteration, l.location, l.section, l.risk, l.coverage)
                                             .value_or(Currency()),
                                         money(f[2]), 2, Rounding::HalfAwayFromZero)
                             : money(f[3]);
        // The skip stands ahead of the delete, so a zero fee leaves a charge of the same type from
        // another source, such as a tax line, in place.
        if (amount == Currency()) continue;
        // The order serves two statements: it matches the conditions of the delete and the run of
        // columns from location_no to charge_type_cd in the insert.
        const QVariantList at{l.location, l.section, l.risk, l.coverage, type};
        // The old fee charges are already gone, so this clears a charge of the same type and level
        // written with another origin, or by an earlier fee of this loop. One charge per type and
        // level remains.
        ctx.store().exec(QStringLiteral("DELETE FROM tpolchgw WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND location_no = ? "
                                        "AND section_no = ? AND risk_no = ? AND coverage_no = ? AND charge_type_cd = ?"),
                         key + at);
        // An amount fee stores a null percentage, which distinguishes it from a percentage fee.
        // The origin 'F' is what lets the next run find and remove these rows.
        ctx.store().exec(
            QStringLiteral("INSERT INTO tpolchgw (wip_no, wip_iteration_no, policy_no, certificate_no, renewal_cert_no, "
                           "endorsement_no, location_no, section_no, risk_no, coverage_no, charge_type_cd, charge_amt, "
                           "charge_pct, policy_iss_off_cd, charge_desc, trans_type_cd, origin_cd) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'F')"),
            QVariantList{wip, iteration, p[0], p[1], p[2], p[3]} + at +
                QVariantList{amount.toWire(), percentFee(type) ? QVariant(money(f[2]).toWire()) : QVariant(), p[4],
                             trimmedText(f[1]), p[5]});
    }
}

}  // namespace

// The procedures read their arguments by position, so the order of each parameter list is part of
// the contract: inserting a parameter in the middle shifts the indexes used in the code above. The
// procedures that only query are registered as ReadsOnly.
void registerChargeProcedures(engine::Catalogue& catalogue) {
    // The defaults make a call with just the group and office return the lines for every
    // sub-office under mask "000".
    catalogue.add("CL_CHN_TCHARGE_PRS", taxCharges,
                  {"@ref_group_cd", "@policy_iss_off_cd", {"@policy_iss_off_sub_cd", Arg::Text, "00"},
                   {"@exempt_mask_txt", Arg::Text, "000"}, {"@src_sys_id", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_TPOLCHGW_DEL", deleteTaxLines, {"@wip_no", "@wip_iteration_no"});
    catalogue.add("CL_CHN_TPOLCHGW_PRI", insertTaxLine,
                  {"@policy_no", {"@certificate_no", Arg::Integer}, "@renewal_cert_no", {"@endorsement_no", Arg::Integer},
                   "@policy_iss_off_cd", "@wip_no", "@wip_iteration_no", "@ref_group_cd", "@policy_iss_off_sub_cd",
                   "@exempt_flags_txt", "@tax_type_cd", {"@tax_pct", Arg::Number},
                   {"@src_sys_id", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}, {"@trans_type", Arg::Text, ""}});
    catalogue.add("CL_CHN_POPULATE_INSTALLMENTW", populateInstalments,
                  {"@wip_no", "@wip_iteration_no", {"@install_ct", Arg::Integer}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_INSTALLMENTW", workInstalments,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}}, Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_INSTALLMENT", issuedInstalments,
                  {"@policy_no", {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
    catalogue.add("CL_CHN_DELETE_INSTALLMENTW", deleteInstalments,
                  {"@wip_no", "@wip_iteration_no", {"@policy_iss_off_cd", Arg::Text, ""}});
    // The instalment number is not declared as an integer here; insertInstalment parses the text
    // itself and refuses a bad one with its own message.
    catalogue.add("CL_CHN_INSERT_INSTALLMENTW", insertInstalment,
                  {"@wip_no", "@wip_iteration_no", "@policy_iss_off_cd", "@install_opt_cd", "@install_no",
                   {"@install_dt", Arg::Date}, "@paid_status_txt", {"@install_amt", Arg::Number},
                   {"@remarks_txt", Arg::Text, ""}, {"@install_end_dt", Arg::Date, nullptr},
                   {"@total_prem_amt", Arg::Number, 0}, {"@src_sys_id", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}});
    // The WIP and iteration default to blank, which is how an enquiry can leave them out and be
    // found by the policy key.
    catalogue.add("cl_cr_charge_Details", feeDetails,
                  {{"@wip_no", Arg::Text, ""}, {"@wip_iteration_no", Arg::Text, ""},
                   {"@policy_iss_off_cd", Arg::Text, ""}, {"@policy_no", Arg::Text, ""},
                   {"@certificate_no", Arg::Integer, 0}, {"@renewal_cert_no", Arg::Text, ""},
                   {"@endorsement_no", Arg::Integer, 0}},
                  Access::ReadsOnly);
    catalogue.add("cl_cr_update_charges", updateFee,
                  {"@wip_no", "@wip_iteration_no", "@charge_type_cd", {"@location_no", Arg::Integer},
                   {"@section_no", Arg::Integer}, {"@risk_no", Arg::Integer}, {"@coverage_no", Arg::Integer},
                   {"@value", Arg::Number}});
    // Run this after the fees or the premium have changed, since updateFee does not touch the
    // charges.
    catalogue.add("cl_cr_calc_charges", calculateFees, {"@wip_no", "@wip_iteration_no"});
}

}  // namespace koru::procedures
