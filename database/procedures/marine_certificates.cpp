// The certificate business of a marine cargo policy in work: the certificate record of the WIP
// (its tcertificate_chl row, one per WIP, the work and the issued row at once), the rates of a
// master policy a row per rate, and the master's summary of certificates exported and imported.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ArgKey;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kCertWipRequired = 23300;
constexpr qint32 kCertOtherSection = 23301;
constexpr qint32 kCertRateRepeated = 23302;
constexpr qint32 kCertNoRecord = 24705;

bool marineCertificatesWipGiven(ProcContext& ctx, int at) {
    return requireWipKey(ctx, at, kCertWipRequired, QStringLiteral("A WIP number and its iteration are required."));
}

// The record's columns in the order of its reads' columns 1 to 29 (3, 13 and 16 are not kept).
const QString kMarineCertificatesRecordColumns = QStringLiteral(
    "SELECT c.from_cd, c.to_cd, NULL, c.transport_cd, c.class_cd, c.in_favor_nm, c.insured_nm, c.insured_rut, "
    "c.bl_no, c.bl_dt, c.packing_cd, c.route_cd, NULL, c.reference_txt, c.provisional_txt, NULL, c.sail_dt, "
    "c.arrival_dt, c.registry_txt, c.registry_dt, c.merc_desc_txt, c.part_cond_txt, c.certificate_no, c.policy_no, "
    "c.loc_no, c.sect_no, c.app_mode, c.userid_cd, c.transfer_dt FROM tcertificate_chl c");

const QString kWipRow =
    QStringLiteral(" WHERE wip_no = ? AND wip_iteration_no IN (?, ?) AND policy_iss_off_cd = ?");

// The record's columns with the merchandise description and the particular conditions as
// columns 34 and 35: the layout of the reads by the policy-in-work key.
const QString kMerchandiseColumns =
    kMarineCertificatesRecordColumns.chopped(QStringLiteral(" FROM tcertificate_chl c").size()) +
    QStringLiteral(", NULL, NULL, NULL, NULL, c.merc_desc_txt, c.part_cond_txt FROM tcertificate_chl c");

// The calls of ten values: (WIP, iteration, office, policy, certificate, renewal, endorsement,
// rights group, "CL", user).
constexpr int kKeyedCall = 10;

// A whole number written as text where the two forms of a call share a place.
qint64 wholeNumber(ProcContext& ctx, int i) { return ctx.trimmed(i).toLongLong(); }

// (office, WIP, iteration, location, section, 0) -> the WIP's record of that section; with the
// ten values of the policy-in-work key the WIP's record in the layout of kMerchandiseColumns.
void marineCertificatesRecordOfWip(ProcContext& ctx) {
    if (ctx.args().size() >= kKeyedCall) {
        if (!marineCertificatesWipGiven(ctx, 0)) return;
        ctx.selectResult(kMerchandiseColumns + QStringLiteral(" WHERE c.wip_no = ? AND c.wip_iteration_no IN (?, ?) "
                                                              "AND c.policy_iss_off_cd = ?"),
                         wipAndIterations(ctx, 0) + QVariantList{ctx.trimmed(2)});
        return;
    }
    if (!marineCertificatesWipGiven(ctx, 1)) return;
    ctx.selectResult(kMarineCertificatesRecordColumns + QStringLiteral(" WHERE c.wip_no = ? AND c.wip_iteration_no IN (?, ?) AND "
                                                     "c.policy_iss_off_cd = ? AND c.loc_no = ? AND c.sect_no = ?"),
                     wipAndIterations(ctx, 1) +
                         QVariantList{ctx.trimmed(0), wholeNumber(ctx, 3), ctx.integer(4).value_or(0)});
}

// The ten values of the policy-in-work key -> the record as kMerchandiseColumns lays it out, for a
// screen that only looks: the WIP's own where it has one, else the certificate's as issued (the
// latest bound WIP's).
void recordToView(ProcContext& ctx) {
    const QString where = QStringLiteral(" WHERE c.wip_no = ? AND c.wip_iteration_no IN (?, ?) AND c.policy_iss_off_cd = ?");
    if (!ctx.trimmed(0).isEmpty()) {
        const QVariantList wip = wipAndIterations(ctx, 0) + QVariantList{ctx.trimmed(2)};
        if (!ctx.store().query(QStringLiteral("SELECT 1 FROM tcertificate_chl c") + where, wip).rows.isEmpty())
            return ctx.selectResult(kMerchandiseColumns + where, wip);
    }
    ctx.selectResult(kMerchandiseColumns +
                         QStringLiteral(" WHERE c.policy_iss_off_cd = ? AND c.policy_no = ? AND c.certificate_no = ? "
                                        "AND c.renewal_cert_no = ? AND c.endorsement_no = ? AND "
                                        "EXISTS (SELECT 1 FROM tpolicy p WHERE p.wip_no = c.wip_no) "
                                        "ORDER BY c.wip_no, c.wip_iteration_no"),
                     {ctx.trimmed(2), ctx.trimmed(3), ctx.integer(4).value_or(0), renewalCertArg(ctx, 5),
                      ctx.integer(6).value_or(0)});
}

// (key, rights group, merchandise, conditions, "CL", user): the two texts of the WIP's record; a WIP
// without its record is refused.
void writeMerchandise(ProcContext& ctx) {
    if (!marineCertificatesWipGiven(ctx, 0)) return;
    if (!requireOwnOffice(ctx, ctx.trimmed(2))) return;
    const QVariantList row = wipAndIterations(ctx, 0) + QVariantList{ctx.trimmed(2)};
    if (ctx.store().query(QStringLiteral("SELECT 1 FROM tcertificate_chl") + kWipRow, row).rows.isEmpty())
        return refuseCall(ctx, kCertNoRecord,
                          QStringLiteral("WIP %1 has no certificate record to hold the texts.").arg(ctx.trimmed(0)));
    ctx.store().exec(QStringLiteral("UPDATE tcertificate_chl SET merc_desc_txt = ?, part_cond_txt = ?, userid_cd = ?") +
                         kWipRow,
                     QVariantList{textOrNull(ctx, 8), textOrNull(ctx, 9), textOrNull(ctx, 11)} + row);
    ctx.setReturnStatus(0);
}

// (office, policy, certificate, renewal, endorsement, section, 0) -> the record of the certificate
// as issued: the rows of the WIPs bound to a policy, by WIP.
void marineCertificatesRecordIssued(ProcContext& ctx) {
    ctx.selectResult(kMarineCertificatesRecordColumns +
                         QStringLiteral(" WHERE c.policy_iss_off_cd = ? AND c.policy_no = ? AND c.certificate_no = ? "
                                        "AND c.renewal_cert_no = ? AND c.endorsement_no = ? AND c.sect_no = ? AND "
                                        "EXISTS (SELECT 1 FROM tpolicy p WHERE p.wip_no = c.wip_no) "
                                        "ORDER BY c.wip_no"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.integer(2).value_or(0), renewalCertArg(ctx, 3),
                      ctx.integer(4).value_or(0), ctx.integer(5).value_or(0)});
}

// The record's text fields: (position 0-based, column) of the write; the dates apart.
struct Field {
    int at;
    const char* column;
};
constexpr Field kTexts[] = {{12, "from_cd"},        {13, "to_cd"},        {15, "transport_cd"},  {16, "class_cd"},
                            {17, "in_favor_nm"},    {18, "insured_nm"},   {19, "insured_rut"},   {20, "bl_no"},
                            {22, "packing_cd"},     {23, "route_cd"},     {25, "reference_txt"}, {26, "provisional_txt"},
                            {30, "registry_txt"},   {37, "access_cd"},    {38, "userid_cd"},     {39, "merc_desc_txt"},
                            {40, "part_cond_txt"}};
constexpr Field kDates[] = {{21, "bl_dt"}, {28, "sail_dt"}, {29, "arrival_dt"}, {31, "registry_dt"}};

// The 41 values of the record (key, rights group, location, section, 0, transaction, the fields):
// the WIP's row made when missing, else its record written over; a row already holding another
// section's record is refused, the key keeping one record per WIP.
void marineCertificatesWriteRecord(ProcContext& ctx) {
    if (!marineCertificatesWipGiven(ctx, 0)) return;
    const QVariantList row = wipAndIterations(ctx, 0) + QVariantList{ctx.trimmed(2)};
    const qint64 location = ctx.integer(8).value_or(0), section = ctx.integer(9).value_or(0);
    const auto found = ctx.store().query(
        QStringLiteral("SELECT loc_no, sect_no, wip_iteration_no FROM tcertificate_chl") + kWipRow, row);
    if (!found.rows.isEmpty()) {
        const qint64 heldSection = found.rows[0][1].toLongLong(), heldLocation = found.rows[0][0].toLongLong();
        if (heldSection != 0 && (heldSection != section || heldLocation != location))
            return refuseCall(ctx, kCertOtherSection,
                              QStringLiteral("The certificate record of this WIP is kept by section %1 of location %2.")
                                  .arg(heldSection)
                                  .arg(heldLocation));
    }
    // The row keeps the iteration as it spells it.
    QStringList columns{QStringLiteral("wip_no"),         QStringLiteral("wip_iteration_no"),
                        QStringLiteral("policy_iss_off_cd"), QStringLiteral("row_kind"),
                        QStringLiteral("policy_no"),      QStringLiteral("certificate_no"),
                        QStringLiteral("renewal_cert_no"), QStringLiteral("endorsement_no"),
                        QStringLiteral("loc_no"),         QStringLiteral("sect_no"),
                        QStringLiteral("app_mode")};
    QVariantList values{ctx.trimmed(0),
                        found.rows.isEmpty() ? QVariant(ctx.trimmed(1)) : found.rows[0][2],
                        ctx.trimmed(2),
                        QStringLiteral("1"),
                        ctx.trimmed(3),
                        ctx.integer(4).value_or(0),
                        renewalCertArg(ctx, 5),
                        ctx.integer(6).value_or(0),
                        location,
                        section,
                        textOrNull(ctx, 11)};
    for (const Field& f : kTexts) {
        columns << QLatin1String(f.column);
        values << textOrNull(ctx, f.at);
    }
    for (const Field& f : kDates) {
        columns << QLatin1String(f.column);
        const QString date = ctx.date(f.at);
        values << (date.isEmpty() ? QVariant() : QVariant(date));
    }
    replaceRow(ctx, QStringLiteral("tcertificate_chl"), columns.mid(0, 3), columns, values, {});
    ctx.setReturnStatus(0);
}

// (policy, certificate, renewal, endorsement, office) -> the master's last certificate exported
// (0 when none) and imported, follow-up number, its policy's inception and expiry dates and its
// product's minimum premium; the latest WIP's row.
void masterSummary(ProcContext& ctx) {
    const QVariantList key{ctx.trimmed(0), ctx.integer(1).value_or(0), renewalCertArg(ctx, 2),
                           ctx.integer(3).value_or(0), ctx.trimmed(4)};
    const QString where = QStringLiteral(
        " WHERE c.policy_no = ? AND c.certificate_no = ? AND c.renewal_cert_no = ? AND c.endorsement_no = ? AND "
        "c.policy_iss_off_cd = ?");
    // The policy in work, else as issued: each read keeps its columns' own kinds.
    const auto summary = [&](const char* policy) {
        return QStringLiteral("SELECT c.certs_exported, c.certs_imported, c.follow_up_no, w.inception_dt, w.expiry_dt, "
                              "r.min_premium_amt FROM tcertificate_chl c JOIN %1 w ON w.wip_no = c.wip_no AND "
                              "w.wip_iteration_no = c.wip_iteration_no LEFT JOIN tproduct r ON r.product_cd = "
                              "w.product_cd AND r.ref_group_cd = w.ref_group_cd")
                   .arg(QLatin1String(policy)) +
               where + QStringLiteral(" ORDER BY c.wip_no DESC, c.wip_iteration_no DESC");
    };
    if (!ctx.store().query(summary("tpolicyw"), key).rows.isEmpty()) return ctx.selectResult(summary("tpolicyw"), key);
    ctx.selectResult(summary("tpolicy"), key);
}

const QString kRateWip = QStringLiteral(" WHERE wip_no = ? AND wip_iter_no IN (?, ?)");

// (transaction, WIP, iteration, office, policy, certificate, renewal, endorsement) -> the rates of
// the WIP in the order they were written.
void ratesOfWip(ProcContext& ctx) {
    if (!marineCertificatesWipGiven(ctx, 1)) return;
    ctx.selectResult(QStringLiteral("SELECT rate_pct FROM tpmarratew") + kRateWip +
                         QStringLiteral(" AND COALESCE(deleted_fg, 'N') <> 'Y' ORDER BY rate_seq_no"),
                     wipAndIterations(ctx, 1));
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement): removes the WIP's rates.
void removeRates(ProcContext& ctx) {
    if (!marineCertificatesWipGiven(ctx, 0)) return;
    ctx.store().exec(QStringLiteral("DELETE FROM tpmarratew") + kRateWip, wipAndIterations(ctx, 0));
    ctx.setReturnStatus(0);
}

// (WIP, iteration, office, policy, certificate, renewal, endorsement, rate, source system, user):
// one more rate of the WIP after those it has, under the location and section of its certificate
// record; a rate it has already is refused.
void writeRate(ProcContext& ctx) {
    if (!marineCertificatesWipGiven(ctx, 0)) return;
    const QVariantList wip = wipAndIterations(ctx, 0);
    const QVariant rate = amountOrZero(ctx, 7);
    if (!ctx.store()
             .query(QStringLiteral("SELECT 1 FROM tpmarratew") + kRateWip + QStringLiteral(" AND rate_pct = ?"),
                    wip + QVariantList{rate})
             .rows.isEmpty())
        return refuseCall(ctx, kCertRateRepeated,
                          QStringLiteral("The rate %1 is one of the certificate's already.")
                              .arg(ctx.amount(7).value_or(Currency()).toShortText()));
    const auto record = ctx.store().query(QStringLiteral("SELECT loc_no, sect_no FROM tcertificate_chl WHERE wip_no = ? "
                                                         "AND wip_iteration_no IN (?, ?) AND policy_iss_off_cd = ?"),
                                          wip + QVariantList{ctx.trimmed(2)});
    const QVariant location = record.rows.isEmpty() ? QVariant(0) : record.rows[0][0];
    const QVariant section = record.rows.isEmpty() ? QVariant(0) : record.rows[0][1];
    ctx.store().exec(
        QStringLiteral("INSERT INTO tpmarratew (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                       "renewal_cert_no, endorsement_no, loc_no, sect_no, rate_seq_no, rate_pct, src_sys_id, userid_cd) "
                       "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, COALESCE(MAX(rate_seq_no), 0) + 1, ?, ?, ? FROM tpmarratew") +
            kRateWip,
        QVariantList{ctx.trimmed(0), ctx.trimmed(1), textOrNull(ctx, 2), textOrNull(ctx, 3), ctx.integer(4).value_or(0),
                     renewalCertArg(ctx, 5), ctx.integer(6).value_or(0), location, section, rate, textOrNull(ctx, 8),
                     textOrNull(ctx, 9)} +
            wip);
    ctx.setReturnStatus(0);
}

}  // namespace

void registerMarineCertificateProcedures(engine::Catalogue& catalogue) {
    const auto reads = engine::Access::ReadsOnly;
    const Param wip = Param("@wip_no").naming(ArgKey::Wip);
    const Param iteration{"@wip_iteration_no"};
    const Param office{"@policy_iss_off_cd"};
    const Param policy{"@policy_no"};
    const Param certificate{"@certificate_no", Arg::Integer};
    const Param renewal{"@renewal_cert_no"};
    const Param endorsement{"@endorsement_no", Arg::Integer};
    const Param location{"@loc_no", Arg::Integer};
    const Param section{"@sect_no", Arg::Integer};
    const Param zero{"@cov_no", Arg::Integer, 0};

    // Six values (office, WIP, iteration, location, section, 0) or the ten of the policy-in-work key,
    // told apart by their count: the places 4 and 6 the two forms fill differently read as text.
    catalogue.add("cl_chl_selectrec_tcertificate", marineCertificatesRecordOfWip,
                  {office, "@wip_no", iteration, "@loc_no", section, {"@cov_no", Arg::Text, "0"},
                   {"@endorsement_no", Arg::Integer, 0}, {"@rights_ref_group", Arg::Text, ""},
                   {"@access_cd", Arg::Text, ""}, {"@userid_cd", Arg::Text, ""}},
                  reads);
    const std::vector<Param> keyed = {"@wip_no", iteration,  office,      policy,          certificate,
                                      renewal,   endorsement, "@rights_ref_group", "@access_cd", "@userid_cd"};
    catalogue.add("cl_chl_select_tcertificate_chl", recordToView, engine::Signature(keyed), reads);
    catalogue.add("cl_chl_updMPC_tcertificate_chl", writeMerchandise,
                  {wip, iteration, office, policy, certificate, renewal, endorsement, "@rights_ref_group",
                   "@merc_desc_txt", "@part_cond_txt", "@access_cd",
                   "@userid_cd"});
    catalogue.add("cl_chl_enq_tcertificate_prs", marineCertificatesRecordIssued,
                  {office, policy, certificate, renewal, endorsement, section, zero}, reads);
    catalogue.add("cl_chl_frmExportCert_prs", masterSummary, {policy, certificate, renewal, endorsement, office}, reads);

    // The record's 41 values: each field named as its column, so its width is held to it.
    std::vector<Param> record = {wip, iteration, office, policy, certificate, renewal, endorsement,
                                 "@rights_ref_group", location, section, zero, {"@app_mode", Arg::Text, nullptr}};
    const auto filler = [](int n) {
        return Param(QByteArray("@filler").append(QByteArray::number(n)).constData(), Arg::Text, nullptr);
    };
    for (int at = 12; at < 41; ++at) {
        const char* column = nullptr;
        for (const Field& f : kTexts)
            if (f.at == at) column = f.column;
        bool date = false;
        for (const Field& f : kDates)
            if (f.at == at) column = f.column, date = true;
        if (!column) {
            record.push_back(filler(at + 1));
            continue;
        }
        Param p(QByteArray("@").append(column).constData(), date ? Arg::Date : Arg::Text, nullptr);
        const QByteArray name(column);
        if (name == "from_cd" || name == "to_cd" || name == "route_cd") p = p.codeOf("MARINE-ROUTE-CODE");
        if (name == "transport_cd") p = p.codeOf("MARINE-METHOD-OF-TRANSPORT");
        if (name == "class_cd") p = p.codeOf("CLASS");
        if (name == "packing_cd") p = p.codeOf("MARINE-PACKAGE-TYPE");
        record.push_back(p);
    }
    catalogue.add("cl_chl_tcertificatew_priu", marineCertificatesWriteRecord, engine::Signature(std::move(record)));

    const Param rateIteration{"@wip_iter_no"};
    catalogue.add("cl_ch_tpMarrateW_prs", ratesOfWip,
                  {"@app_mode", "@wip_no", rateIteration, office, policy, certificate, renewal,
                   endorsement},
                  reads);
    catalogue.add("cl_ch_tpMarrateW_del", removeRates,
                  {wip, rateIteration, office, policy, certificate, renewal, endorsement});
    catalogue.add("cl_ch_tpMarrateW_upd", writeRate,
                  {wip, rateIteration, office, policy, certificate, renewal, endorsement,
                   Param("@rate_pct", Arg::Number).within("0", "100"), {"@src_sys_id", Arg::Text, nullptr},
                   {"@userid_cd", Arg::Text, nullptr}});
}

}  // namespace koru::procedures
