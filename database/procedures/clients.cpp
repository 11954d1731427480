// Clients: lookups of the client master and the client's additional information fields.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

// (reference group, office, client number) -> the client; column 8 is the tax id.
void selectClient(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_no, last_name, NULL, NULL, NULL, NULL, NULL, rut_no FROM tclient "
                                    "WHERE ref_group_cd = ? AND client_no = ?"),
                     {ctx.trimmed(0), ctx.trimmed(2)});
}

// (reference group, office, tax id) -> the client numbers with that tax id. Ids compare
// without their blanks, so an aligned and a typed id find the same client.
void clientByRut(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT client_no FROM tclient WHERE ref_group_cd = ? AND rut_no IS NOT NULL "
                                    "AND REPLACE(rut_no, ' ', '') = REPLACE(?, ' ', '') AND ? <> '' "
                                    "ORDER BY client_no"),
                     {ctx.trimmed(0), ctx.trimmed(2), ctx.trimmed(2)});
}

// (office, client, 1, key, "1") -> the field's value in column 6.
void clientInfoPrs(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT policy_iss_off_cd, client_no, 1, field_key, '1', field_value FROM tclntinf "
                                    "WHERE policy_iss_off_cd = ? AND client_no = ? AND field_key = ?"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3)});
}

// (office, client, 1, key, "1", value, "CL", user): writes one field.
void clientInfoPru(ProcContext& ctx) {
    const QVariantList key{ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3)};
    ctx.store().exec(QStringLiteral("DELETE FROM tclntinf WHERE policy_iss_off_cd = ? AND client_no = ? AND field_key = ?"),
                     key);
    ctx.store().exec(QStringLiteral("INSERT INTO tclntinf (policy_iss_off_cd, client_no, field_key, field_value, "
                                    "userid_cd) VALUES (?, ?, ?, ?, ?)"),
                     {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(3), ctx.text(5), ctx.trimmed(7)});
    ctx.setReturnStatus(0);
}

}  // namespace

void registerClientProcedures(engine::Catalogue& catalogue) {
    const Param level{"@field_level", Arg::Integer};
    catalogue.add("cl_cr_select_client", selectClient, {"@ref_group_cd", "@policy_iss_off_cd", "@client_no"}, engine::Access::ReadsOnly);
    catalogue.add("cl_chl_tclient_rut_prs", clientByRut, {"@ref_group_cd", "@policy_iss_off_cd", "@rut_no"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_tclntinf_prs", clientInfoPrs,
                  {"@policy_iss_off_cd", "@client_no", level, "@field_key", "@field_type"}, engine::Access::ReadsOnly);
    catalogue.add("koru_cr_tclntinf_pru", clientInfoPru,
                  {"@policy_iss_off_cd", "@client_no", level, "@field_key", "@field_type", "@field_value",
                   "@src_sys_id", "@userid_cd"});
}

}  // namespace koru::procedures
