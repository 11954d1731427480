// The marine business of a policy in work: the marine details of a section (liability, kind "L",
// and cargo, kind "C", sharing the section's tpmarcgow row, each write touching only its kind's
// columns), the conveyances of a cargo section, the tax percentage code of a marine coverage and
// the cargo commodities of a risk, a row per commodity.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

#include <vector>

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kMarineWipRequired = 22900;
constexpr qint32 kMarineKindUnknown = 22901;
constexpr qint32 kMarineEntryMissing = 22902;
constexpr qint32 kMarineSailDate = 22903;
constexpr qint32 kMarineUnknownCode = 22904;
constexpr qint32 kMarineObjectMissing = 22905;

bool marineWipGiven(ProcContext& ctx, int at) {
    return requireWipKey(ctx, at, kMarineWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// The issued transaction's key of arguments at..at+4 (office, policy, certificate, renewal,
// endorsement).
QVariantList issuedKey(ProcContext& ctx, int at) {
    return {ctx.trimmed(at), ctx.trimmed(at + 1), ctx.integer(at + 2).value_or(0), renewalCertArg(ctx, at + 3),
            ctx.integer(at + 4).value_or(0)};
}

const QString kWipWhere = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?)");
const QString kIssuedWhere = QStringLiteral(
    " WHERE policy_iss_off_cd = ? AND policy_no = ? AND certificate_no = ? AND renewal_cert_no = ? AND "
    "endorsement_no = ?");

// The columns a kind's read gives, in the screen's order.
QString recordColumns(const QString& kind) {
    if (kind == u"L") return QStringLiteral("SELECT liability_cd, condition_cd FROM ");
    return QStringLiteral("SELECT to_country_cd, from_country_cd, period_cd, valuation_cd, rate_type_cd, cancel_cd, "
                          "vessel_nm, sail_dt FROM ");
}

bool kindKnown(ProcContext& ctx, const QString& kind) {
    if (kind == u"L" || kind == u"C") return true;
    refuseCall(ctx, kMarineKindUnknown, QStringLiteral("The marine section kind is \"L\" or \"C\", not \"%1\".").arg(kind));
    return false;
}

// (WIP, iteration, section, risk, kind) -> the section's marine details of the kind.
void recordOfWip(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    const QString kind = ctx.trimmed(4).toUpper();
    if (!kindKnown(ctx, kind)) return;
    ctx.selectResult(recordColumns(kind) + QStringLiteral("tpmarcgow") + kWipWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = 0 AND deleted_fg IS NULL"),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section, risk, kind) -> as recordOfWip, as
// issued.
void recordIssued(ProcContext& ctx) {
    const QString kind = ctx.trimmed(7).toUpper();
    if (!kindKnown(ctx, kind)) return;
    ctx.selectResult(recordColumns(kind) + QStringLiteral("tpmarcgo") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = 0"),
                     issuedKey(ctx, 0) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// A code of a list the office keeps (in any reference group it is kept in, for the lists kept
// once for all offices); false after the refusal.
bool codeListed(ProcContext& ctx, const char* list, const QString& code, const QString& what) {
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM treftab WHERE table_name = ? AND code = ?"),
                    {QString::fromLatin1(list), code})
             .rows.isEmpty())
        return true;
    refuseCall(ctx, kMarineUnknownCode, QStringLiteral("%1 %2 is not a code of the list %3.").arg(what, code,
                                                                                                QLatin1String(list)));
    return false;
}

// Positions (0-based) of the record write's values.
constexpr int kPriSection = 7, kPriRisk = 8, kPriSailDate = 13, kPriFrom = 14, kPriTo = 15, kPriVessel = 19,
              kPriSource = 21, kPriUser = 22, kPriPeriod = 30, kPriValuation = 31, kPriRateType = 32,
              kPriCancel = 33, kPriLiability = 34, kPriCondition = 35, kPriMode = 39, kPriKind = 40;

// The 40 values of the marine record and its kind: the row of the section and risk made when
// missing, else only the kind's columns (and who wrote them) updated, so the liability and cargo
// screens and the worksheet's own row save keep each other's values. A kind's entries are all
// required and its codes must be listed; nothing is written otherwise.
void writeRecord(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    const QString kind = ctx.trimmed(kPriKind).toUpper();
    if (!kindKnown(ctx, kind)) return;
    // The kind's codes: each required, each of its list.
    struct Code { int at; const char* list; const char* column; const char* what; };
    const std::vector<Code> liabilityCodes = {
        {kPriLiability, "LIABILITY-CODE", "liability_cd", "The liability type"},
        {kPriCondition, "CONDITION-CODE", "condition_cd", "The condition"},
    };
    const std::vector<Code> cargoCodes = {
        {kPriTo, "COUNTRY-CODE", "to_country_cd", "The country to"},
        {kPriFrom, "COUNTRY-CODE", "from_country_cd", "The country from"},
        {kPriPeriod, "PERIOD-LIST", "period_cd", "The period"},
        {kPriValuation, "VALUATION-LIST", "valuation_cd", "The valuation"},
        {kPriRateType, "RATE-TYPE-LIST", "rate_type_cd", "The rate type"},
        {kPriCancel, "CANCELLATION-LIST", "cancel_cd", "The cancellation"},
    };
    const QString sailDate = kind == u"C" ? ctx.date(kPriSailDate) : QString();
    if (kind == u"C" && sailDate.isEmpty()) {
        refuseCall(ctx, kMarineSailDate, QStringLiteral("The cargo needs a valid sail date."));
        return;
    }
    QStringList columns;
    QVariantList values;
    for (const Code& c : kind == u"L" ? liabilityCodes : cargoCodes) {
        const QString code = ctx.trimmed(c.at);
        if (code.isEmpty()) {
            refuseCall(ctx, kMarineEntryMissing, QStringLiteral("%1 is required.").arg(QLatin1String(c.what)));
            return;
        }
        if (!codeListed(ctx, c.list, code, QLatin1String(c.what))) return;
        columns << QLatin1String(c.column);
        values << code;
    }
    if (kind == u"C") {
        columns << QStringLiteral("vessel_nm") << QStringLiteral("sail_dt");
        values << textOrNull(ctx, kPriVessel) << sailDate;
    }
    columns << QStringLiteral("src_sys_id") << QStringLiteral("userid_cd");
    values << textOrNull(ctx, kPriSource) << textOrNull(ctx, kPriUser);
    if (!ctx.trimmed(kPriMode).isEmpty()) {
        columns << QStringLiteral("app_mode");
        values << ctx.trimmed(kPriMode);
    }
    const QVariantList row = wipAndIterations(ctx, 0) + QVariantList{ctx.integer(kPriSection).value_or(0),
                                                           ctx.integer(kPriRisk).value_or(0)};
    const QString rowWhere = kWipWhere + QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = 0");
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tpmarcgow") + rowWhere, row).rows.isEmpty()) {
        columns << QStringLiteral("wip_no") << QStringLiteral("wip_iter_no") << QStringLiteral("policy_iss_off_cd")
                << QStringLiteral("policy_no") << QStringLiteral("certificate_no") << QStringLiteral("renewal_cert_no")
                << QStringLiteral("endorsement_no") << QStringLiteral("sect_no") << QStringLiteral("risk_no");
        values << ctx.trimmed(0) << ctx.trimmed(1) << textOrNull(ctx, 2) << textOrNull(ctx, 3)
               << ctx.integer(4).value_or(0) << renewalCertArg(ctx, 5) << ctx.integer(6).value_or(0)
               << row[3] << row[4];
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        ctx.store().exec(
            QStringLiteral("INSERT INTO tpmarcgow (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')), values);
    } else {
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
        ctx.store().exec(QStringLiteral("UPDATE tpmarcgow SET %1").arg(sets.join(u',')) + rowWhere, values + row);
    }
    ctx.setReturnStatus(0);
}

// (office, WIP, iteration, section, risk) -> the conveyance codes of the cargo section.
void voyagesOfWip(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 1)) return;
    ctx.selectResult(QStringLiteral("SELECT conveyance_cd FROM tpmarcvyw") + kWipWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND deleted_fg IS NULL ORDER BY conveyance_cd"),
                     wipAndIterations(ctx, 1) + QVariantList{ctx.integer(3).value_or(0), ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section, risk) -> as voyagesOfWip, as issued.
void voyagesIssued(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT conveyance_cd FROM tpmarcvy") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? ORDER BY conveyance_cd"),
                     issuedKey(ctx, 0) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0)});
}

// (WIP, iteration, office, section, risk): removes the voyages of that section and risk only, as
// the reads pick them; without a section it would take every section's.
void removeVoyages(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    const qint64 section = ctx.integer(3).value_or(0);
    if (section <= 0) {
        refuseCall(ctx, kMarineObjectMissing, QStringLiteral("The voyages' delete needs the section's number."));
        return;
    }
    ctx.store().exec(QStringLiteral("DELETE FROM tpmarcvyw") + kWipWhere + QStringLiteral(" AND sect_no = ? AND risk_no = ?"),
                     wipAndIterations(ctx, 0) + QVariantList{section, ctx.integer(4).value_or(0)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, section, risk, conveyance,
// source system, user, blank): one voyage of a listed conveyance; written again, it stays one.
void insertVoyage(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    const QString conveyance = ctx.trimmed(9);
    if (conveyance.isEmpty()) {
        refuseCall(ctx, kMarineEntryMissing, QStringLiteral("A voyage needs its conveyance."));
        return;
    }
    if (!codeListed(ctx, "CONVEYANCE-CODE", conveyance, QStringLiteral("The conveyance"))) return;
    const QVariantList key = wipAndIterations(ctx, 0) + QVariantList{ctx.integer(7).value_or(0), ctx.integer(8).value_or(0),
                                                           conveyance};
    ctx.store().exec(QStringLiteral("DELETE FROM tpmarcvyw") + kWipWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND conveyance_cd = ?"),
                     key);
    ctx.store().exec(QStringLiteral("INSERT INTO tpmarcvyw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, sect_no, risk_no, conveyance_cd, "
                                    "src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), textOrNull(ctx, 2), textOrNull(ctx, 3), ctx.integer(4).value_or(0),
                      renewalCertArg(ctx, 5), ctx.integer(6).value_or(0), key[3], key[4], conveyance,
                      textOrNull(ctx, 10), textOrNull(ctx, 11)});
    ctx.setReturnStatus(0);
}

// The extension read's columns: each write position from 12 on is read at position - 11: the
// tariff at 3, the amount at 5, the commercial branch at 9, the class at 15 and the tax percentage
// code at 16; the others are not kept.
const QString kExtensionColumns = QStringLiteral(
    "SELECT NULL, NULL, tariff_cd, NULL, extn_amt, NULL, NULL, NULL, com_branch_cd, NULL, NULL, NULL, NULL, NULL, "
    "class_cd, tax_pct_cd FROM ");

// (WIP, iteration, section, risk, coverage) -> the coverage's extension (kExtensionColumns).
void extensionOfWip(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    ctx.selectResult(kExtensionColumns + QStringLiteral("tcovextnw") + kWipWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = ? AND deleted_fg IS NULL"),
                     wipAndIterations(ctx, 0) + QVariantList{ctx.integer(2).value_or(0), ctx.integer(3).value_or(0),
                                                   ctx.integer(4).value_or(0)});
}

// (office, policy, certificate, renewal, endorsement, section, risk, coverage) -> as
// extensionOfWip, as issued.
void extensionIssued(ProcContext& ctx) {
    ctx.selectResult(kExtensionColumns + QStringLiteral("tcovextn") + kIssuedWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = ?"),
                     issuedKey(ctx, 0) + QVariantList{ctx.integer(5).value_or(0), ctx.integer(6).value_or(0),
                                                      ctx.integer(7).value_or(0)});
}

// (reference group) -> code, description and the code a coverage takes by default, of every tax
// percentage code of the office, by code.
void taxPercentCodes(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT t.code, t.description, (SELECT MIN(d.code) FROM treftab d WHERE "
                                    "d.ref_group_cd = t.ref_group_cd AND d.table_name = 'MARINE-TAX-DEFAULT' AND "
                                    "d.language_id = 1) FROM treftab t WHERE t.ref_group_cd = ? AND t.table_name = "
                                    "'MARINE-TAX-PCT' AND t.language_id = 1 ORDER BY t.code"),
                     {ctx.trimmed(0)});
}

// (transaction, WIP, iteration, office, policy, certificate, renewal, endorsement, section, risk)
// -> the risk's commodity rows: key, section, risk, commodity code (columns 6 to 8).
void commoditiesOfRisk(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 1)) return;
    ctx.selectResult(QStringLiteral("SELECT wip_no, wip_iter_no, policy_iss_off_cd, policy_no, app_mode, sect_no, "
                                    "risk_no, commodity_cd FROM tpmarcommw") +
                         kWipWhere +
                         QStringLiteral(" AND sect_no = ? AND risk_no = ? AND commodity_cd <> 0 AND deleted_fg IS NULL "
                                        "ORDER BY commodity_cd"),
                     wipAndIterations(ctx, 1) + QVariantList{ctx.integer(8).value_or(0), ctx.integer(9).value_or(0)});
}

// The section, risk and commodity of a commodity write or delete starting at `at`; false after
// the refusal of a zero one. Risk 0 is the section's own row: a package type of a master's
// certificates.
bool commodityKey(ProcContext& ctx, int at, QVariantList* key) {
    const qint64 section = ctx.integer(at).value_or(0), risk = ctx.integer(at + 1).value_or(0),
                 code = ctx.integer(at + 2).value_or(0);
    if (section <= 0 || risk < 0 || code <= 0) {
        refuseCall(ctx, kMarineObjectMissing, QStringLiteral("A commodity needs its section, risk and commodity code."));
        return false;
    }
    *key = QVariantList{section, risk, code};
    return true;
}

const QString kCommodityRow = QStringLiteral(" AND sect_no = ? AND risk_no = ? AND cov_no = 0 AND commodity_cd = ?");

// (transaction, WIP, iteration, office, policy, certificate, renewal, endorsement, section, risk,
// commodity, source system, user): the risk covers the commodity of the CARGO_COMMODITY list; on
// risk 0 the section's certificates take the package type of the MARINE-PACKAGE-TYPE list.
void writeCommodity(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 1)) return;
    QVariantList key;
    if (!commodityKey(ctx, 8, &key)) return;
    const bool packageType = key[1].toLongLong() == 0;
    if (!codeListed(ctx, packageType ? "MARINE-PACKAGE-TYPE" : "CARGO_COMMODITY", QString::number(key[2].toLongLong()),
                    packageType ? QStringLiteral("The package type") : QStringLiteral("The commodity")))
        return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpmarcommw") + kWipWhere + kCommodityRow, wipAndIterations(ctx, 1) + key);
    ctx.store().exec(QStringLiteral("INSERT INTO tpmarcommw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                    "certificate_no, renewal_cert_no, endorsement_no, sect_no, risk_no, commodity_cd, "
                                    "app_mode, src_sys_id, userid_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ctx.trimmed(1), ctx.trimmed(2), textOrNull(ctx, 3), textOrNull(ctx, 4), ctx.integer(5).value_or(0),
                      renewalCertArg(ctx, 6), ctx.integer(7).value_or(0), key[0], key[1], key[2], textOrNull(ctx, 0),
                      textOrNull(ctx, 11), textOrNull(ctx, 12)});
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, section, risk, commodity):
// the risk no longer covers the commodity.
void removeCommodity(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    QVariantList key;
    if (!commodityKey(ctx, 7, &key)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpmarcommw") + kWipWhere + kCommodityRow, wipAndIterations(ctx, 0) + key);
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, section, risk): removes
// every commodity (or package type) of the section and risk.
void removeCommoditiesOfRisk(ProcContext& ctx) {
    if (!marineWipGiven(ctx, 0)) return;
    const qint64 section = ctx.integer(7).value_or(0);
    if (section <= 0) {
        refuseCall(ctx, kMarineObjectMissing, QStringLiteral("The commodities' delete needs the section's number."));
        return;
    }
    ctx.store().exec(QStringLiteral("DELETE FROM tpmarcommw") + kWipWhere + QStringLiteral(" AND sect_no = ? AND risk_no = ?"),
                     wipAndIterations(ctx, 0) + QVariantList{section, ctx.integer(8).value_or(0)});
    ctx.setReturnStatus(0);
}

// (reference group, list, language) -> description, code of each entry of the commodity list, in
// the language (else English), by code.
void commodityList(ProcContext& ctx) {
    const qint64 language = ctx.integer(2).value_or(1);
    ctx.selectResult(QStringLiteral("SELECT t.description, t.code FROM treftab t WHERE t.ref_group_cd = ? AND "
                                    "t.table_name = ? AND ") +
                         inLanguage("treftab", "t", {"ref_group_cd", "table_name", "code"}) +
                         QStringLiteral(" ORDER BY t.code"),
                     {ctx.trimmed(0), ctx.trimmed(1), language, language});
}

}  // namespace

void registerMarineProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iter_no"};
    const Param certificate{"@certificate_no", Arg::Integer};
    const Param endorsement{"@endorsement_no", Arg::Integer};
    const Param renewal{"@renewal_cert_no"};
    const Param section{"@sect_no", Arg::Integer};
    const Param risk{"@risk_no", Arg::Integer};
    const Param blank{"@filler", Arg::Text, nullptr};
    const auto filler = [](int n) { return Param(QByteArray("@filler").append(QByteArray::number(n)).constData(), Arg::Text, nullptr); };

    catalogue.add("CL_CR_TPMARCGOW_PRS", recordOfWip, {"@wip_no", iteration, section, risk, "@kind_cd"}, reads);
    catalogue.add("CL_CR_ENQ_TPMARCGO_PRS", recordIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, section, risk, "@kind_cd"},
                  reads);
    // The codes are checked by the body, each for the kind that sends it.
    std::vector<Param> record = {wip, iteration, "@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement,
                                 section, risk};
    for (int i = 10; i <= 40; ++i) {
        const struct { int at; Param p; } named[] = {
            {11, {"@amount1", Arg::Number, 0}},
            {14, {"@sail_dt", Arg::Date, nullptr}},
            {15, {"@from_country_cd", Arg::Text, nullptr}},
            {16, {"@to_country_cd", Arg::Text, nullptr}},
            {20, {"@vessel_nm", Arg::Text, nullptr}},
            {22, {"@src_sys_id", Arg::Text, nullptr}},
            {23, {"@userid_cd", Arg::Text, nullptr}},
            {26, {"@amount2", Arg::Number, 0}},
            {31, {"@period_cd", Arg::Text, nullptr}},
            {32, {"@valuation_cd", Arg::Text, nullptr}},
            {33, {"@rate_type_cd", Arg::Text, nullptr}},
            {34, {"@cancel_cd", Arg::Text, nullptr}},
            {35, {"@liability_cd", Arg::Text, nullptr}},
            {36, {"@condition_cd", Arg::Text, nullptr}},
            {40, {"@app_mode", Arg::Text, nullptr}},
        };
        bool found = false;
        for (const auto& n : named)
            if (n.at == i) {
                record.push_back(n.p);
                found = true;
            }
        if (!found) record.push_back(filler(i));
    }
    record.push_back({"@kind_cd", Arg::Text, nullptr});
    catalogue.add("CL_CR_TPMARCGOW_PRI", writeRecord, engine::Signature(std::move(record)));

    catalogue.add("CL_CR_TPMARCVYW_PRS", voyagesOfWip, {"@policy_iss_off_cd", "@wip_no", iteration, section, risk}, reads);
    catalogue.add("CL_CR_TPMARCVY_ENQ_PRS", voyagesIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, section, risk}, reads);
    catalogue.add("CL_CR_TPMARCVYW_PRD", removeVoyages,
                  {wip, iteration, "@policy_iss_off_cd", section, {"@risk_no", Arg::Integer, 0}});
    catalogue.add("CL_CR_TPMARCVYW_PRI", insertVoyage,
                  {wip, iteration, "@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, section, risk, "@conveyance_cd",
                   {"@src_sys_id", Arg::Text, nullptr}, {"@userid_cd", Arg::Text, nullptr}, blank});

    const Param coverage{"@cov_no", Arg::Integer};
    catalogue.add("cl_cr_tcovextnw_prs", extensionOfWip, {"@wip_no", iteration, section, risk, coverage}, reads);
    catalogue.add("cl_cr_tcovextn_enq_prs", extensionIssued,
                  {"@policy_iss_off_cd", "@policy_no", certificate, renewal, endorsement, section, risk, coverage},
                  reads);
    catalogue.add("cl_cr_marine_taxpctcd", taxPercentCodes, {"@ref_group_cd"}, reads);

    const Param mode{"@app_mode"};
    const Param office{"@policy_iss_off_cd"};
    const Param policy{"@policy_no"};
    catalogue.add("cl_cr_tpMarCommW_sel", commoditiesOfRisk,
                  {mode, "@wip_no", iteration, office, policy, certificate, renewal, endorsement, section, risk}, reads);
    catalogue.add("cl_cr_tpMarCommW_upd", writeCommodity,
                  {mode, wip, iteration, office, policy, certificate, renewal, endorsement, section, risk,
                   {"@commodity_cd", Arg::Integer}, {"@src_sys_id", Arg::Text, nullptr},
                   {"@userid_cd", Arg::Text, nullptr}});
    catalogue.add("cl_cr_tpMarCommW_del", removeCommodity,
                  {wip, iteration, office, policy, certificate, renewal, endorsement, section, risk,
                   {"@commodity_cd", Arg::Integer}});
    catalogue.add("cl_ch_tpMarCommW_del", removeCommoditiesOfRisk,
                  {wip, iteration, office, policy, certificate, renewal, endorsement, section, risk});
    catalogue.add("cl_CR_get_marine_cgo_comm", commodityList,
                  {"@ref_group_cd", "@table_name", {"@language_id", Arg::Integer, 1}}, reads);
}

}  // namespace koru::procedures
