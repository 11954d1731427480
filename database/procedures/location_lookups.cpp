// The code lists of the property and casualty location screen: the SIC and sub-SIC lists (the SIC
// rows of tpropcode), the block numbers of a reference group with a block's address, and the post
// codes of a province and district.

#include "database/procedures/procedures.h"

#include "database/engine/decimal.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"

namespace koru::procedures {

using engine::Arg;
using engine::ProcContext;

namespace {

// () -> description, code of every SIC (a SIC row without a SIC of its own), by description.
void sicCodes(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT MIN(prop_desc) AS prop_desc, prop_cd FROM tpropcode "
                                    "WHERE prop_kind = 'S' AND sic_cd IS NULL GROUP BY prop_cd ORDER BY 1, 2"));
}

// (SIC) -> description, code of the SIC's sub-SICs, by code. A blank SIC has none.
void subSicCodes(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT MIN(prop_desc) AS prop_desc, prop_cd FROM tpropcode "
                                    "WHERE prop_kind = 'S' AND sic_cd = ? GROUP BY prop_cd ORDER BY 2"),
                     {ctx.trimmed(0)});
}

// (reference group) -> the group's block numbers, in order.
void blockNumbers(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT block_no FROM tblockno WHERE ref_group_cd = ? ORDER BY block_no"),
                     {ctx.trimmed(0)});
}

// (reference group, block) -> the block's address: street number, address lines 1 and 2,
// province, province number, country, country code, floor, room, city, post code. A block given
// with decimals is the whole block; one that is not a whole number has no row.
void blockAddress(ProcContext& ctx) {
    const std::optional<engine::Decimal> block = ctx.decimal(1);
    const std::optional<qint64> number = block ? block->toInteger() : std::nullopt;
    if (!number) {
        ctx.selectResult(QStringLiteral("SELECT block_no FROM tblockno WHERE 1 = 0"));
        return;
    }
    ctx.selectResult(
        QStringLiteral("SELECT COALESCE(street_no, '') AS street_no, COALESCE(addr_line_1, '') AS addr_line_1, "
                       "COALESCE(addr_line_2, '') AS addr_line_2, COALESCE(province_nm, '') AS province_nm, "
                       "COALESCE(province_cd, '') AS province_cd, COALESCE(country_nm, '') AS country_nm, "
                       "COALESCE(country_cd, '') AS country_cd, COALESCE(floor_no, '') AS floor_no, "
                       "COALESCE(room_no, '') AS room_no, COALESCE(city_nm, '') AS city_nm, "
                       "COALESCE(postal_cd, '') AS postal_cd FROM tblockno WHERE ref_group_cd = ? AND block_no = ?"),
        {ctx.trimmed(0), *number});
}

// (reference group, province, district) -> the post codes of the province, of the district when
// one is given, in order.
void postCodes(ProcContext& ctx) {
    const QString district = ctx.trimmed(2);
    ctx.selectResult(QStringLiteral("SELECT DISTINCT postal_cd FROM tzipcode WHERE ref_group_cd = ? AND state_cd = ? "
                                    "AND (? = '' OR district_cd = ?) ORDER BY postal_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), district, district});
}

}  // namespace

void registerLocationLookupProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_select_siccode", sicCodes, {}, Access::ReadsOnly);
    catalogue.add("cl_cr_select_subsiccode", subSicCodes, {"@sic_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_select_blockno", blockNumbers, {"@ref_group_cd"}, Access::ReadsOnly);
    catalogue.add("cl_cr_tblkaddr_prs", blockAddress, {"@ref_group_cd", {"@block_no", Arg::Number}}, Access::ReadsOnly);
    catalogue.add("cl_cr_select_zipcode", postCodes, {"@ref_group_cd", "@province_cd", {"@district_cd", Arg::Text, ""}},
                  Access::ReadsOnly);
}

}  // namespace koru::procedures
