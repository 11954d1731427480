// Reference code lists, property codes and the address geography behind the drop-down lists.

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/seed_texts.h"
#include "database/engine/store.h"

#include <initializer_list>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

// A NULL language is English.
qint64 languageOf(const ProcContext& ctx, int i) { return ctx.integer(i).value_or(1); }

QString cityInLanguage() { return inLanguage("tcity", "c", {"country_cd", "city_cd"}); }
QString districtInLanguage() { return inLanguage("tdistrict", "d", {"country_cd", "city_cd", "district_cd"}); }

// The district d lies in a city of the state bound twice (a blank state: any city).
QString cityInState() {
    return QStringLiteral("EXISTS (SELECT 1 FROM tcity c WHERE c.country_cd = d.country_cd AND c.city_cd = d.city_cd "
                          "AND (? = '' OR c.state_cd = ?))");
}

// (list name, reference group, code, language) -> code, description. Group "0" is the default
// group: the entries of every group, one per code. A code narrows the list to that entry.
void selectTreftab(ProcContext& ctx) {
    const qint64 language = languageOf(ctx, 3);
    const QString group = ctx.trimmed(1), code = ctx.trimmed(2);
    ctx.selectResult(QStringLiteral("SELECT t.code, MIN(t.description) AS description FROM treftab t "
                                    "WHERE t.table_name = ? AND (? = '0' OR t.ref_group_cd = ?) AND ") +
                         inLanguage("treftab", "t", {"table_name", "ref_group_cd", "code"}) +
                         QStringLiteral(" AND (? = '' OR t.code = ?) GROUP BY t.code ORDER BY t.code"),
                     {ctx.trimmed(0), group, group, language, language, code, code});
}

// (list name, reference group, typed text, major line) -> code, description of the entries whose
// code or description begins with the text (any case; a blank text takes all), in code order. The
// lists are kept for every major line alike.
void selectPropertyTreftab(ProcContext& ctx) {
    const QString typed = ctx.trimmed(2).toUpper();
    ctx.selectResult(QStringLiteral("SELECT t.code, t.description FROM treftab t WHERE t.table_name = ? "
                                    "AND t.ref_group_cd = ? AND t.language_id = 1 AND (? = '' "
                                    "OR UPPER(SUBSTR(t.code, 1, CAST(? AS int))) = ? "
                                    "OR UPPER(SUBSTR(t.description, 1, CAST(? AS int))) = ?) ORDER BY t.code"),
                     {ctx.trimmed(0), ctx.trimmed(1), typed, typed.size(), typed, typed.size(), typed});
}

// (list name, reference group[, parent code]) -> code, description; these lists have one
// language. With a parent code, the entries of the combination list under it (none under a
// blank one).
void selectTcmbtab(ProcContext& ctx) {
    if (!ctx.arg(2).isNull()) {
        ctx.selectResult(QStringLiteral("SELECT code, description FROM tcombtab WHERE table_name = ? "
                                        "AND ref_group_cd = ? AND parent_cd = ? ORDER BY code"),
                         {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(2)});
        return;
    }
    ctx.selectResult(QStringLiteral("SELECT code, description FROM treftab WHERE table_name = ? "
                                    "AND ref_group_cd = ? AND language_id = 1 ORDER BY code"),
                     {ctx.trimmed(0), ctx.trimmed(1)});
}

// (list name, reference group, code, language, source system, option, manager kind) -> code,
// description of the entries of that source system and of every system. "ALL" as the group or
// the system takes every one; a code narrows the list to that entry. The option (0) and the
// producing offices' manager kind ("B" or "N") leave the list as it is.
void selectChnTreftab(ProcContext& ctx) {
    const QString group = ctx.trimmed(1), code = ctx.trimmed(2), system = ctx.trimmed(4);
    const qint64 language = languageOf(ctx, 3);
    ctx.selectResult(QStringLiteral("SELECT t.code, MIN(t.description) AS description FROM treftab t "
                                    "WHERE t.table_name = ? AND (? = 'ALL' OR t.ref_group_cd = ?) AND ") +
                         inLanguage("treftab", "t", {"table_name", "ref_group_cd", "code"}) +
                         QStringLiteral(" AND (? = '' OR t.code = ?) "
                                        "AND (? = 'ALL' OR t.src_sys_id IS NULL OR t.src_sys_id = ?) "
                                        "GROUP BY t.code ORDER BY t.code"),
                     {ctx.trimmed(0), group, group, language, language, code, code, system, system});
}

// (reference group, WIP, iteration, location, kind) -> code, description.
void propSelect(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT prop_cd, prop_desc FROM tpropcode WHERE ref_group_cd = ? "
                                    "AND prop_kind = ? ORDER BY prop_cd"),
                     {ctx.trimmed(0), ctx.trimmed(4)});
}

// (country filter, language) -> name, code; a blank filter lists every country.
void selectCountry(ProcContext& ctx) {
    const QString f = ctx.trimmed(0);
    const qint64 language = languageOf(ctx, 1);
    ctx.selectResult(QStringLiteral("SELECT t.country_name, t.country_cd FROM tcountry t WHERE ") +
                         inLanguage("tcountry", "t", {"country_cd"}) +
                         QStringLiteral(" AND (? = '' OR t.country_cd = ?) ORDER BY t.country_name"),
                     {language, language, f, f});
}

// (country, region, language) -> name, code, region letter.
void selectState(ProcContext& ctx) {
    const QString region = ctx.trimmed(1);
    const qint64 language = languageOf(ctx, 2);
    ctx.selectResult(QStringLiteral("SELECT t.state_name, t.state_cd, t.region_cd FROM tstate t WHERE t.country_cd = ? "
                                    "AND ") +
                         inLanguage("tstate", "t", {"country_cd", "state_cd"}) +
                         QStringLiteral(" AND (? = '' OR t.region_cd = ?) ORDER BY t.state_name"),
                     {ctx.trimmed(0), language, language, region, region});
}

// (country, state, city, language) -> district name, code.
void selectDistrict(ProcContext& ctx) {
    const QString state = ctx.trimmed(1);
    const qint64 language = languageOf(ctx, 3);
    ctx.selectResult(QStringLiteral("SELECT d.district_name, d.district_cd FROM tdistrict d "
                                    "WHERE d.country_cd = ? AND ") +
                         cityInState() + QStringLiteral(" AND d.city_cd = ? AND ") + districtInLanguage() +
                         QStringLiteral(" ORDER BY d.district_name"),
                     {ctx.trimmed(0), state, state, ctx.trimmed(2), language, language});
}

// (country, postal code, language, state, district) -> city name, code; blank levels do not
// narrow the list.
void selectCity(ProcContext& ctx) {
    const QString postal = ctx.trimmed(1), state = ctx.trimmed(3), district = ctx.trimmed(4);
    const qint64 language = languageOf(ctx, 2);
    ctx.selectResult(QStringLiteral("SELECT c.city_name, c.city_cd FROM tcity c WHERE c.country_cd = ? AND ") +
                         cityInLanguage() +
                         QStringLiteral(" AND (? = '' OR c.state_cd = ?) "
                                        "AND (? = '' OR EXISTS (SELECT 1 FROM tzipcode z "
                                        "WHERE z.country_cd = c.country_cd AND z.city_cd = c.city_cd "
                                        "AND z.postal_cd = ?)) "
                                        "AND (? = '' OR EXISTS (SELECT 1 FROM tdistrict d "
                                        "WHERE d.country_cd = c.country_cd AND d.city_cd = c.city_cd "
                                        "AND d.district_cd = ?)) ORDER BY c.city_name"),
                     {ctx.trimmed(0), language, language, state, state, postal, postal, district, district});
}

// (country, city, language, postal code, state) -> district name, district code, city code.
void selectDistrictOfCity(ProcContext& ctx) {
    const QString postal = ctx.trimmed(3), state = ctx.trimmed(4);
    const qint64 language = languageOf(ctx, 2);
    ctx.selectResult(QStringLiteral("SELECT d.district_name, d.district_cd, d.city_cd FROM tdistrict d "
                                    "WHERE d.country_cd = ? AND d.city_cd = ? AND ") +
                         districtInLanguage() +
                         QStringLiteral(" AND (? = '' OR EXISTS (SELECT 1 FROM tzipcode z "
                                        "WHERE z.country_cd = d.country_cd AND z.city_cd = d.city_cd "
                                        "AND z.district_cd = d.district_cd AND z.postal_cd = ?)) AND ") +
                         cityInState() + QStringLiteral(" ORDER BY d.district_name"),
                     {ctx.trimmed(0), ctx.trimmed(1), language, language, postal, postal, state, state});
}

// (reference group, city, state) -> postal codes.
void selectZip(ProcContext& ctx) {
    const QString city = ctx.trimmed(1), state = ctx.trimmed(2);
    ctx.selectResult(QStringLiteral("SELECT postal_cd FROM tzipcode WHERE ref_group_cd = ? "
                                    "AND (? = '' OR city_cd = ?) AND (? = '' OR state_cd = ?) ORDER BY postal_cd"),
                     {ctx.trimmed(0), city, city, state, state});
}

// (city name, postal code, reference group) -> the city's postal codes. With a postal code
// that belongs to the city nothing comes back (the pair is valid).
void cityZipcodes(ProcContext& ctx) {
    const QString city = ctx.trimmed(0), postal = ctx.trimmed(1), group = ctx.trimmed(2);
    const QString cities = QStringLiteral(
        "SELECT city_cd FROM tcity WHERE UPPER(city_name) = UPPER(?)");
    if (!postal.isEmpty()) {
        const auto r = ctx.store().query(QStringLiteral("SELECT 1 FROM tzipcode WHERE ref_group_cd = ? "
                                                        "AND postal_cd = ? AND city_cd IN (") +
                                             cities + u')',
                                         {group, postal, city});
        if (!r.rows.isEmpty()) {
            ctx.selectResult(QStringLiteral("SELECT postal_cd FROM tzipcode WHERE 1 = 0"));
            return;
        }
    }
    ctx.selectResult(QStringLiteral("SELECT DISTINCT postal_cd FROM tzipcode WHERE ref_group_cd = ? "
                                    "AND city_cd IN (") + cities + QStringLiteral(") ORDER BY postal_cd"),
                     {group, city});
}

// (city name, reference group) -> nothing for a known city; otherwise the known cities whose
// name begins like it, or every city when none does (an unknown city never comes back empty).
void validateCity(ProcContext& ctx) {
    const QString city = ctx.trimmed(0);
    const auto known = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tcity WHERE UPPER(city_name) = UPPER(?)"), {city});
    if (!known.rows.isEmpty() && !city.isEmpty()) {
        ctx.selectResult(QStringLiteral("SELECT city_name FROM tcity WHERE 1 = 0"));
        return;
    }
    const QString prefix = city.left(1).toUpper();
    const auto like = ctx.store().query(
        QStringLiteral("SELECT 1 FROM tcity WHERE ? <> '' AND UPPER(SUBSTR(city_name, 1, 1)) = ?"),
        {prefix, prefix});
    if (!like.rows.isEmpty())
        ctx.selectResult(QStringLiteral("SELECT DISTINCT city_name FROM tcity WHERE "
                                        "UPPER(SUBSTR(city_name, 1, 1)) = ? ORDER BY city_name"),
                         {prefix});
    else
        ctx.selectResult(QStringLiteral("SELECT DISTINCT city_name FROM tcity ORDER BY city_name"));
}

// --- The typed address list's lists: districts and cities of the whole home country ---------
// A district's code is its city's code followed by its own, so that it names one district.

QString districtCode() { return QStringLiteral("d.city_cd || d.district_cd"); }

// (country, four blanks, language) -> district name, district code of every district.
void communaSelect(ProcContext& ctx) {
    const qint64 language = languageOf(ctx, 5);
    ctx.selectResult(QStringLiteral("SELECT d.district_name, ") + districtCode() +
                         QStringLiteral(" AS district_cd FROM tdistrict d WHERE d.country_cd = ? AND ") +
                         districtInLanguage() + QStringLiteral(" ORDER BY d.district_name, d.city_cd"),
                     {ctx.trimmed(0), language, language});
}

// (country, province, district, language) -> city name, city code of every city of the country, of
// the province when one is given. The district narrows nothing: its code is not a city's.
void selectCountryCities(ProcContext& ctx) {
    const qint64 language = languageOf(ctx, 3);
    const QString province = ctx.trimmed(1);
    ctx.selectResult(QStringLiteral("SELECT c.city_name, c.city_cd FROM tcity c WHERE c.country_cd = ? "
                                    "AND (? = '' OR c.state_cd = ?) AND ") +
                         cityInLanguage() + QStringLiteral(" ORDER BY c.city_name"),
                     {ctx.trimmed(0), province, province, language, language});
}

// (country, district code, language) -> province name, province code, city name, city code of the
// district's city.
void retrieveCityState(ProcContext& ctx) {
    const qint64 language = languageOf(ctx, 2);
    ctx.selectResult(QStringLiteral("SELECT s.state_name, s.state_cd, c.city_name, c.city_cd FROM tdistrict d "
                                    "JOIN tcity c ON c.country_cd = d.country_cd AND c.city_cd = d.city_cd "
                                    "AND c.language_id = d.language_id "
                                    "JOIN tstate s ON s.country_cd = c.country_cd AND s.state_cd = c.state_cd "
                                    "AND s.language_id = c.language_id WHERE d.country_cd = ? AND ") +
                         districtCode() + QStringLiteral(" = ? AND ") + districtInLanguage() +
                         QStringLiteral(" ORDER BY s.state_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), language, language});
}

// (country, city code, language) -> province name, province code of the city.
void retrieveState(ProcContext& ctx) {
    const qint64 language = languageOf(ctx, 2);
    ctx.selectResult(QStringLiteral("SELECT s.state_name, s.state_cd FROM tcity c "
                                    "JOIN tstate s ON s.country_cd = c.country_cd AND s.state_cd = c.state_cd "
                                    "AND s.language_id = c.language_id WHERE c.country_cd = ? AND c.city_cd = ? "
                                    "AND ") +
                         cityInLanguage() + QStringLiteral(" ORDER BY s.state_cd"),
                     {ctx.trimmed(0), ctx.trimmed(1), language, language});
}

// --- The China address cascade and the business classification lists ------------------------
// Blank codes narrow nothing; a code that is given must exist, or the call is refused with a
// message and gives no rows.

constexpr qint32 kUnknownAddressCode = 20150;
constexpr qint32 kUnknownClassCode = 20151;

// False after the refusal when the code is given and the select finds no row for it.
bool knownCode(ProcContext& ctx, qint32 number, const QString& code, const QString& what, const QString& sql,
               const QVariantList& params) {
    if (code.isEmpty() || !ctx.store().query(sql, params).rows.isEmpty()) return true;
    ctx.error(number, QStringLiteral("%1 '%2' is not known.").arg(what, code));
    return false;
}

bool knownCountry(ProcContext& ctx, const QString& country) {
    return knownCode(ctx, kUnknownAddressCode, country, QStringLiteral("Country"),
                     QStringLiteral("SELECT 1 FROM tcountry WHERE country_cd = ?"), {country});
}

bool knownProvince(ProcContext& ctx, const QString& country, const QString& province) {
    return knownCode(ctx, kUnknownAddressCode, province, QStringLiteral("Province"),
                     QStringLiteral("SELECT 1 FROM tstate WHERE (? = '' OR country_cd = ?) AND state_cd = ?"),
                     {country, country, province});
}

bool knownCity(ProcContext& ctx, const QString& country, const QString& city) {
    return knownCode(ctx, kUnknownAddressCode, city, QStringLiteral("City"),
                     QStringLiteral("SELECT 1 FROM tcity WHERE (? = '' OR country_cd = ?) AND city_cd = ?"),
                     {country, country, city});
}

bool knownDistrict(ProcContext& ctx, const QString& country, const QString& city, const QString& district) {
    return knownCode(ctx, kUnknownAddressCode, district, QStringLiteral("District"),
                     QStringLiteral("SELECT 1 FROM tdistrict WHERE (? = '' OR country_cd = ?) "
                                    "AND (? = '' OR city_cd = ?) AND district_cd = ?"),
                     {country, country, city, city, district});
}

bool knownIndustryClass(ProcContext& ctx, const QString& icc) {
    return knownCode(ctx, kUnknownClassCode, icc, QStringLiteral("Industry class"),
                     QStringLiteral("SELECT 1 FROM tindclass WHERE industry_class_cd = ?"), {icc});
}

// (country, province) -> CRESTA zones of the province.
void chnGetCresta(ProcContext& ctx) {
    const QString country = ctx.trimmed(0), province = ctx.trimmed(1);
    if (!knownCountry(ctx, country) || !knownProvince(ctx, country, province)) return;
    ctx.selectResult(QStringLiteral("SELECT cresta_zone_cd FROM tcresta WHERE country_cd = ? AND state_cd = ? "
                                    "ORDER BY cresta_zone_cd"),
                     {country, province});
}

// (country, language) -> province code, name.
void chnGetProvinces(ProcContext& ctx) {
    const QString country = ctx.trimmed(0);
    if (!knownCountry(ctx, country)) return;
    const qint64 language = languageOf(ctx, 1);
    ctx.selectResult(QStringLiteral("SELECT t.state_cd, t.state_name FROM tstate t WHERE t.country_cd = ? AND ") +
                         inLanguage("tstate", "t", {"country_cd", "state_cd"}) +
                         QStringLiteral(" ORDER BY t.state_name"),
                     {country, language, language});
}

// (country, province, district, language) -> city name, code of the province's cities (none
// without a province); a district keeps the cities that have it.
void chnSelectCity(ProcContext& ctx) {
    const QString country = ctx.trimmed(0), province = ctx.trimmed(1), district = ctx.trimmed(2);
    if (!knownCountry(ctx, country) || !knownProvince(ctx, country, province) ||
        !knownDistrict(ctx, country, QString(), district))
        return;
    const qint64 language = languageOf(ctx, 3);
    ctx.selectResult(QStringLiteral("SELECT c.city_name, c.city_cd FROM tcity c WHERE c.country_cd = ? "
                                    "AND c.state_cd = ? AND ") +
                         cityInLanguage() +
                         QStringLiteral(" AND (? = '' OR EXISTS (SELECT 1 FROM tdistrict d "
                                        "WHERE d.country_cd = c.country_cd AND d.city_cd = c.city_cd "
                                        "AND d.district_cd = ?)) ORDER BY c.city_name"),
                     {country, province, language, language, district, district});
}

// (country, province, district, city, language) -> district name, code of the city's districts
// (none without a city); a province or a district narrows them.
void chnGetDistricts(ProcContext& ctx) {
    const QString country = ctx.trimmed(0), province = ctx.trimmed(1), district = ctx.trimmed(2),
                  city = ctx.trimmed(3);
    if (!knownCountry(ctx, country) || !knownProvince(ctx, country, province) || !knownCity(ctx, country, city) ||
        !knownDistrict(ctx, country, city, district))
        return;
    const qint64 language = languageOf(ctx, 4);
    ctx.selectResult(QStringLiteral("SELECT d.district_name, d.district_cd FROM tdistrict d "
                                    "WHERE d.country_cd = ? AND d.city_cd = ? AND ") +
                         districtInLanguage() + QStringLiteral(" AND ") + cityInState() +
                         QStringLiteral(" AND (? = '' OR d.district_cd = ?) ORDER BY d.district_name"),
                     {country, city, language, language, province, province, district, district});
}

// (district, reference group, province, city) -> postal codes of the district, or of the city
// when no district is given; nothing without either.
void chnGetDistrictZipcodes(ProcContext& ctx) {
    const QString district = ctx.trimmed(0), group = ctx.trimmed(1), province = ctx.trimmed(2),
                  city = ctx.trimmed(3);
    if (!knownProvince(ctx, QString(), province) || !knownCity(ctx, QString(), city) ||
        !knownDistrict(ctx, QString(), city, district))
        return;
    ctx.selectResult(QStringLiteral("SELECT postal_cd FROM tzipcode WHERE ref_group_cd = ? "
                                    "AND (? <> '' OR ? <> '') AND (? = '' OR district_cd = ?) "
                                    "AND (? = '' OR state_cd = ?) AND (? = '' OR city_cd = ?) ORDER BY postal_cd"),
                     {group, district, city, district, district, province, province, city, city});
}

// (reference group, product, industry class) -> description, and the occupancy's standard
// industry code in 4 characters, a blank and the occupancy's code, of the local occupancies of
// the class (and of every class); the product does not narrow the list.
void chnGetLocalOccupancy(ProcContext& ctx) {
    const QString group = ctx.trimmed(0), icc = ctx.trimmed(2);
    if (!knownIndustryClass(ctx, icc)) return;
    ctx.selectResult(QStringLiteral("SELECT prop_desc, SUBSTR(COALESCE(sic_cd, '') || '    ', 1, 4) || ' ' || prop_cd "
                                    "AS prop_cd FROM tpropcode WHERE ref_group_cd = ? AND prop_kind = 'L' "
                                    "AND (? = '' OR industry_class_cd IS NULL OR industry_class_cd = ?) "
                                    "ORDER BY prop_desc"),
                     {group, icc, icc});
}

// (major line) -> "Y" when a location of the line must name its industry class, else "N"; no row
// for a line not known.
void chnCheckIccMandatory(ProcContext& ctx) {
    ctx.selectResult(QStringLiteral("SELECT CASE WHEN UPPER(icc_mandatory_fg) = 'Y' THEN 'Y' ELSE 'N' END "
                                    "AS icc_mandatory_fg FROM tmajorline WHERE major_line_cd = ?"),
                     {ctx.trimmed(0)});
}

// (SIC, industry class, "Y" for the sub-SICs) -> description, code: the SICs of the class (a SIC
// given narrows them to it: the SIC of the location's occupancy), or with "Y" the sub-SICs of the
// SIC.
void chnGetSicSubsic(ProcContext& ctx) {
    const QString sic = ctx.trimmed(0), icc = ctx.trimmed(1);
    const bool sub = ctx.trimmed(2).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    if (!knownIndustryClass(ctx, icc) ||
        !knownCode(ctx, kUnknownClassCode, sic, QStringLiteral("SIC"),
                   QStringLiteral("SELECT 1 FROM tpropcode WHERE prop_kind = 'S' AND sic_cd IS NULL AND prop_cd = ?"),
                   {sic}))
        return;
    if (sub)
        ctx.selectResult(QStringLiteral("SELECT MIN(prop_desc) AS prop_desc, prop_cd FROM tpropcode "
                                        "WHERE prop_kind = 'S' AND sic_cd = ? "
                                        "AND (? = '' OR industry_class_cd IS NULL OR industry_class_cd = ?) "
                                        "GROUP BY prop_cd ORDER BY prop_cd"),
                         {sic, icc, icc});
    else
        ctx.selectResult(QStringLiteral("SELECT MIN(prop_desc) AS prop_desc, prop_cd FROM tpropcode "
                                        "WHERE prop_kind = 'S' AND sic_cd IS NULL AND (? = '' OR prop_cd = ?) "
                                        "AND (? = '' OR industry_class_cd IS NULL OR industry_class_cd = ?) "
                                        "GROUP BY prop_cd ORDER BY prop_cd"),
                         {sic, sic, icc, icc});
}

// (industry class) -> description, code of every industry class; a class narrows the list to it.
void chnGetAllIcc(ProcContext& ctx) {
    const QString icc = ctx.trimmed(0);
    ctx.selectResult(QStringLiteral("SELECT description, industry_class_cd FROM tindclass "
                                    "WHERE (? = '' OR industry_class_cd = ?) ORDER BY description"),
                     {icc, icc});
}

}  // namespace

QString inLanguage(const char* table, const char* alias, std::initializer_list<const char*> keys) {
    QString same;
    for (const char* key : keys)
        same += QStringLiteral(" AND x.%1 = %2.%1").arg(QLatin1String(key), QLatin1String(alias));
    return QStringLiteral("(%2.language_id = ? OR (%2.language_id = %3 AND NOT EXISTS (SELECT 1 FROM %1 x "
                          "WHERE x.language_id = ?%4)))")
        .arg(QLatin1String(table), QLatin1String(alias))
        .arg(engine::kSeedEnglish)
        .arg(same);
}

void registerReferenceProcedures(engine::Catalogue& catalogue) {
    const Param language{"@language_id", Arg::Integer};
    catalogue.add("cl_cr_select_treftab", selectTreftab,
                  {"@table_name", "@ref_group_cd", {"@code", Arg::Text, ""}, {"@language_id", Arg::Integer, 1}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_tcmbtab", selectTcmbtab,
                  {"@table_name", "@ref_group_cd", {"@parent_cd", Arg::Text, nullptr}}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_selprop_treftab", selectPropertyTreftab,
                  {"@table_name", "@ref_group_cd", {"@code", Arg::Text, ""}, {"@major_line_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_TREFTAB", selectChnTreftab,
                  {"@table_name", "@ref_group_cd", "@code", language, {"@src_sys_id", Arg::Text, "ALL"},
                   {"@option", Arg::Integer, 0}, {"@manager_kind", Arg::Text, nullptr}},
                  engine::Access::ReadsOnly);
    catalogue.add("cl_cr_prop_select_prs", propSelect,
                  {"@ref_group_cd", "@wip_no", "@wip_iteration_no", {"@location_no", Arg::Integer}, "@prop_kind"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_country", selectCountry, {"@country_cd", language}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_state", selectState, {"@country_cd", "@region_cd", language}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_district", selectDistrict, {"@country_cd", "@state_cd", "@city_cd", language}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_SelectCity", selectCity, {"@country_cd", "@postal_cd", language, "@state_cd", "@district_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_SelectDistrict", selectDistrictOfCity,
                  {"@country_cd", "@city_cd", language, "@postal_cd", "@state_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_SelectZip", selectZip, {"@ref_group_cd", "@city_cd", "@state_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_get_city_zipcodes", cityZipcodes, {"@city_name", "@postal_cd", "@ref_group_cd"}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_validate_city", validateCity, {"@city_name", "@ref_group_cd"}, engine::Access::ReadsOnly);

    const Param optionalLanguage{"@language_id", Arg::Integer, 1};
    const Param blank1{"@blank1", Arg::Text, ""}, blank2{"@blank2", Arg::Text, ""}, blank3{"@blank3", Arg::Text, ""},
        blank4{"@blank4", Arg::Text, ""};
    catalogue.add("chsp_0054CommunaSelect", communaSelect,
                  {"@country_cd", blank1, blank2, blank3, blank4, optionalLanguage}, engine::Access::ReadsOnly);
    catalogue.add("cl_cr_select_city", selectCountryCities,
                  {"@country_cd", {"@state_cd", Arg::Text, ""}, {"@district_cd", Arg::Text, ""}, optionalLanguage},
                  engine::Access::ReadsOnly);
    catalogue.add("chsp_0062RetrieveTCityTState", retrieveCityState, {"@country_cd", "@district_cd", optionalLanguage},
                  engine::Access::ReadsOnly);
    catalogue.add("chsp_0061RetrieveTState", retrieveState, {"@country_cd", "@city_cd", optionalLanguage},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GETCRESTA", chnGetCresta, {"@country_cd", "@state_cd"}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GETPROVINCES", chnGetProvinces, {"@country_cd", optionalLanguage}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_SELECT_CITY", chnSelectCity,
                  {"@country_cd", "@state_cd", {"@district_cd", Arg::Text, ""}, optionalLanguage},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_DISTRICTS", chnGetDistricts,
                  {"@country_cd", "@state_cd", "@district_cd", "@city_cd", optionalLanguage}, engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_DISTRICT_ZIPCODES", chnGetDistrictZipcodes,
                  {"@district_cd", "@ref_group_cd", {"@state_cd", Arg::Text, ""}, {"@city_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_LOCAL_OCCUPANCY", chnGetLocalOccupancy,
                  {"@ref_group_cd", {"@product_cd", Arg::Text, ""}, {"@industry_class_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_SIC_SUBSIC", chnGetSicSubsic,
                  {"@sic_cd", {"@industry_class_cd", Arg::Text, ""}, {"@sub_sic_fg", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_GET_ALL_ICC", chnGetAllIcc, {{"@industry_class_cd", Arg::Text, ""}},
                  engine::Access::ReadsOnly);
    catalogue.add("CL_CHN_CHECK_ICC_MANDATORY", chnCheckIccMandatory, {"@major_line_cd"}, engine::Access::ReadsOnly);
}

}  // namespace koru::procedures
