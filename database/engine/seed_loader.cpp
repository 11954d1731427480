#include "database/engine/seed_loader.h"

#include "database/engine/demo_renewals.h"

#include "database/engine/prefix_range.h"
#include "database/engine/seed_texts.h"
#include "database/engine/store.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace koru::engine {

namespace {

// Version of the schema this program writes. Raise it with every change of a table and add
// the step that brings an older database there.
constexpr int kSchemaVersion = 126;

// The code lists' Chinese rows, copied from their English ones: run after every other seed file.
const QString kListsInChinesePath = QStringLiteral(":/database/seed/lists_chinese.sql");

struct UpgradeStep {
    int toVersion;
    std::function<void(Store&)> apply;
};

void addColumnIfMissing(Store& store, const QString& table, const QString& column,
                                         const QString& declaration) {
    for (const StoreColumn& c : store.tableColumns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) return;
    store.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, declaration));
}

// The (number, language) pairs a text table holds, of the numbers from..to or listed: one read,
// where asking text by text would cost an upgrade a round trip for each of thousands.
QSet<std::pair<qint32, qint32>> heldTexts(Store& store, const char* table, const char* id, qint32 from, qint32 to,
                                          const QList<qint32>& listed) {
    QSet<std::pair<qint32, qint32>> held;
    const auto keep = [&held](const StoreResult& r) {
        for (const QVariantList& row : r.rows) held.insert({row.value(0).toInt(), row.value(1).toInt()});
    };
    const QString select =
        QStringLiteral("SELECT %1, language_id FROM %2 WHERE ").arg(QLatin1String(id), QLatin1String(table));
    if (from <= to) keep(store.query(select + QStringLiteral("%1 BETWEEN ? AND ?").arg(QLatin1String(id)), {from, to}));
    if (!listed.isEmpty()) {
        QStringList marks;
        QVariantList params;
        for (qint32 n : listed) {
            marks << QStringLiteral("?");
            params << n;
        }
        keep(store.query(select + QStringLiteral("%1 IN (%2)").arg(QLatin1String(id), marks.join(QStringLiteral(", "))),
                         params));
    }
    return held;
}

// Seed texts numbered from..to (and the further numbers), where an older database lacks them.
void addSeedTexts(Store& store, const QString& path, const char* table, const char* id, const char* text,
                  qint32 from, qint32 to, std::initializer_list<qint32> more) {
    const QList<qint32> listed(more.begin(), more.end());
    const auto wanted = [&](qint32 n) { return (n >= from && n <= to) || listed.contains(n); };
    QVector<const SeedText*> missing;
    const QVector<SeedText> texts = readSeedTexts(path);
    const auto held = heldTexts(store, table, id, from, to, listed);
    for (const SeedText& t : texts)
        if (wanted(t.number) && !held.contains({t.number, t.languageId})) missing << &t;
    for (const SeedText* t : missing)
        store.exec(QStringLiteral("INSERT INTO %1 (%2, language_id, %3) SELECT ?, ?, ? WHERE NOT EXISTS "
                                  "(SELECT 1 FROM %1 WHERE %2 = ? AND language_id = ?)")
                       .arg(QLatin1String(table), QLatin1String(id), QLatin1String(text)),
                   {t->number, t->languageId, t->text, t->number, t->languageId});
}

// The translations (language 2) of the seed texts whose English text the office has, where it
// lacks them; an office's own texts stay.
void addSeedTranslations(Store& store, const QString& path, const char* table, const char* id, const char* text) {
    const auto held = heldTexts(store, table, id, std::numeric_limits<qint32>::min(),
                                std::numeric_limits<qint32>::max(), {});
    for (const SeedText& t : readSeedTexts(path)) {
        if (t.languageId == kSeedEnglish || held.contains({t.number, t.languageId}) ||
            !held.contains({t.number, kSeedEnglish}))
            continue;
        store.exec(QStringLiteral("INSERT INTO %1 (%2, language_id, %3) SELECT ?, ?, ? WHERE EXISTS "
                                  "(SELECT 1 FROM %1 WHERE %2 = ? AND language_id = ?) AND NOT EXISTS "
                                  "(SELECT 1 FROM %1 WHERE %2 = ? AND language_id = ?)")
                       .arg(QLatin1String(table), QLatin1String(id), QLatin1String(text)),
                   {t.number, t.languageId, t.text, t.number, kSeedEnglish, t.number, t.languageId});
    }
}

// A seed text mended in one language, where the office still has the old one (its own stays).
void mendSeedText(Store& store, const char* table, const char* id, const char* text, qint32 languageId,
                  qint32 number, const QString& oldText, const QString& newText) {
    store.exec(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND language_id = ? AND %3 = ?")
                   .arg(QLatin1String(table), QLatin1String(id), QLatin1String(text)),
               {newText, number, languageId, oldText});
}

// An English message text mended.
void mendMessageText(Store& store, qint32 id, const QString& oldText, const QString& newText) {
    mendSeedText(store, "tmessage", "message_id", "message_text", kSeedEnglish, id, oldText, newText);
}

void runSqlFile(Store& store, const QString& path);
QString readResource(const QString& path);

// A step that seeds lists asks for their Chinese rows; the copy runs once, after the last step,
// rather than once for each such step of a long upgrade.
thread_local bool listsInChineseDue = false;
void copyListsToChineseAfterSteps() { listsInChineseDue = true; }

// Steps run in order on a database older than kSchemaVersion, after the CREATE files, so a
// step only alters tables that already existed (addColumnIfMissing keeps that safe when the
// table was created just now with the column). Version 1 is the first schema.
const std::vector<UpgradeStep>& upgradeSteps() {
    static const std::vector<UpgradeStep> steps = {
        // The first seed spelled the client screens' country codes with three letters, so the
        // office's country (two letters, as in the geography tables) was not found in the list.
        {2, [](Store& store) {
             const char* const codes[][2] = {{"CHN", "CN"}, {"HKG", "HK"}, {"CHL", "CL"}};
             for (const auto& c : codes)
                 store.exec(QStringLiteral(
                                "UPDATE treftab SET code = ? WHERE table_name = 'COUNTRY-CODE' AND code = ? "
                                "AND NOT EXISTS (SELECT 1 FROM treftab t2 WHERE t2.table_name = 'COUNTRY-CODE' "
                                "AND t2.code = ? AND t2.ref_group_cd = treftab.ref_group_cd "
                                "AND t2.language_id = treftab.language_id)"),
                            {QString::fromLatin1(c[1]), QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
         }},
        // The client name index (tclient_name): its CREATE INDEX IF NOT EXISTS in clients.sql has
        // already run on this database, like every schema file, so an older one has it by now.
        {3, [](Store&) {}},
        // The product header and the sections gain what the worksheet's product structure reads;
        // the element, link, label and user-product tables are new and made by product.sql.
        {4, [](Store& store) {
             const char* const product[][2] = {
                 {"loc_detail_form_cd", "varchar(11)"}, {"product_nm", "varchar(60)"},
                 {"product_type_cd", "varchar(10)"},    {"rate_basis_fg", "char(1)"},
                 {"coinsurance_fg", "char(1)"},         {"min_premium_amt", "money"},
                 {"policy_form_cd", "varchar(20)"},     {"term_days_off", "int"},
                 {"deduct_type_cd", "varchar(1)"},      {"default_deduct_val", "varchar(20)"},
                 {"deduct_kind_cd", "varchar(2)"},      {"pol_range_type_cd", "varchar(10)"},
                 {"pol_range_sub_cd", "varchar(10)"},   {"blank_liab_fg", "char(1)"}};
             for (const auto& c : product)
                 addColumnIfMissing(store, QStringLiteral("tproduct"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             const char* const section[][2] = {
                 {"section_nm", "varchar(60)"},     {"form_cd", "varchar(11)"},
                 {"mandatory_form_fg", "char(1)"},  {"indicator_cd", "varchar(2)"},
                 {"deduct_type_cd", "varchar(1)"},  {"default_deduct_val", "varchar(20)"},
                 {"deduct_kind_cd", "varchar(2)"}};
             for (const auto& c : section)
                 addColumnIfMissing(store, QStringLiteral("tprodsect"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // Product elements gain their name in the office's own language; the work grid of the
        // worksheet (twrkgrid) is new and made by worksheet.sql.
        {5, [](Store& store) {
             for (const char* table : {"tprodsect", "tprodrisk", "tprodcvrg"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("local_nm"),
                                    QStringLiteral("varchar(60)"));
         }},
        // The client master gains every field of the client in work (the client screens and the
        // client search read them); the address, name, e-mail and link tables are new (clients.sql).
        {6, [](Store& store) {
             const QString columns = QStringLiteral(
                 "policy_iss_off_cd varchar(10); local_name varchar(90); first_name varchar(45); "
                 "middle_initial varchar(2); client_type_cd varchar(3); remark_id int; contact_id int; "
                 "address_id int; address2_id int; client_extra_cd varchar(3); client_extra_no varchar(15); "
                 "prod1_cd varchar(10); prod1_comm numeric(10,4); prod1_comm_type char(1); "
                 "prod1_last_name varchar(45); prod1_first_name varchar(45); prod1_type_cd varchar(2); "
                 "prod2_cd varchar(10); prod2_comm numeric(10,4); prod2_comm_type char(1); "
                 "prod2_last_name varchar(45); prod2_first_name varchar(45); prod2_type_cd varchar(2); "
                 "prod3_cd varchar(10); prod3_comm numeric(10,4); prod3_comm_type char(1); "
                 "prod3_last_name varchar(45); prod3_first_name varchar(45); home_phone varchar(25); "
                 "home_fax varchar(25); home_beeper varchar(25); work_phone varchar(25); work_fax varchar(25); "
                 "work_beeper varchar(25); mobile1 varchar(25); mobile2 varchar(25); title varchar(45); "
                 "salary numeric(12,2); birth_dt datetime; indiv_text1 varchar(45); sex char(1); "
                 "marital_status varchar(25); indiv_text2 varchar(45); indiv_text3 varchar(30); "
                 "race_cd varchar(30); indiv_number int; indiv_code1 varchar(20); indiv_code2 varchar(20); "
                 "indiv_code3 varchar(20); indiv_code4 varchar(20); occupation_cd varchar(45); "
                 "national_id_no varchar(45); company_name varchar(90); hired_dt datetime; "
                 "occupation varchar(50); ss_no varchar(25); total_sales numeric(12,2); "
                 "industry_class_cd varchar(45); sub_sic_cd varchar(45); sic_cd varchar(45); duns_no varchar(45); "
                 "employee_count int; wages numeric(15,2); inception_dt datetime; "
                 "major_client_group_cd varchar(10); nature_of_business_cd varchar(4); "
                 "form_of_business_cd varchar(3); base_country_cd varchar(3); customer_segment varchar(25); "
                 "registration_no varchar(25); business_scope varchar(25); website varchar(25); "
                 "major_shareholders varchar(25); paid_in_capital numeric(12,2); tax_exempt_fg char(1); "
                 "registered_fg varchar(1); client_status_fg char(1); effective_dt datetime; "
                 "customer_since_dt datetime; preferred_language_cd varchar(10); customer_level varchar(25); "
                 "gpw_actual numeric(12,2); gpw_budget numeric(12,2); satisfaction_score varchar(25); "
                 "loyalty_index varchar(25); behavior_mode varchar(25); bank_cd varchar(25); "
                 "credit_card_no varchar(25); credit_card_exp_dt datetime; credit_card_status varchar(25); "
                 "credit_card_cd varchar(25); method_of_payment varchar(25); dont_mail_mktg_fg char(1); "
                 "userid_cd varchar(30)");
             for (const QString& c : columns.split(u';', Qt::SkipEmptyParts)) {
                 const QString d = c.trimmed();
                 const qsizetype blank = d.indexOf(u' ');
                 addColumnIfMissing(store, QStringLiteral("tclient"), d.left(blank), d.mid(blank + 1));
             }
         }},
        // The product list reads the product's dates, flag, time, other name and segment; the
        // WIP key row keeps the product chosen on the general information.
        {7, [](Store& store) {
             const char* const product[][2] = {
                 {"product_alt_nm", "varchar(60)"}, {"effective_dt", "datetime"}, {"expiry_dt", "datetime"},
                 {"product_fg", "varchar(1)"},      {"effective_tm", "varchar(7)"},
                 {"market_segment_cd", "varchar(2)"}};
             for (const auto& c : product)
                 addColumnIfMissing(store, QStringLiteral("tproduct"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("product_cd"),
                                QStringLiteral("varchar(10)"));
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("product_eff_dt"),
                                QStringLiteral("datetime"));
         }},
        // The work grid keeps deleted worksheet rows until they are undeleted or committed.
        {8, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("twrkgrid"), QStringLiteral("deleted_fg"),
                                QStringLiteral("char(1)"));
             addColumnIfMissing(store, QStringLiteral("twrkgrid"), QStringLiteral("cancel_type_desc"),
                                QStringLiteral("varchar(85)"));
         }},
        // The client search finds clients by name keys (tclntkey, new); the clients there
        // already get theirs. The keys are derived, so the step rebuilds them all.
        {9, [](Store& store) {
             store.exec(QStringLiteral("DELETE FROM tclntkey"));
             const StoreResult clients = store.query(QStringLiteral(
                 "SELECT policy_iss_off_cd, ref_group_cd, client_no, last_name, local_name FROM tclient"));
             for (const QVariantList& c : clients.rows)
                 for (int i = 0; i < 2; ++i) {
                     const QString key = nameKey(c.value(3 + i).toString());
                     if (key.isEmpty()) continue;
                     store.exec(QStringLiteral("INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, "
                                               "ref_group_cd, client_no) VALUES (?, ?, ?, ?, ?)"),
                                {c.value(0).toString().trimmed(), i == 0 ? QStringLiteral("E") : QStringLiteral("L"),
                                 key, c.value(1), c.value(2)});
                 }
         }},
        // The general-information record of a WIP, its transaction and the copied-endorsement mark.
        {10, [](Store& store) {
             const char* const record[][2] = {
                 {"certificate_no", "int NOT NULL DEFAULT 0"}, {"renewal_cert_no", "varchar(6)"},
                 {"endorsement_no", "int NOT NULL DEFAULT 0"}, {"client_no", "varchar(10)"},
                 {"mail_locn1_fg", "char(1)"}, {"inception_dt", "datetime"}, {"endors_eff_dt", "datetime"},
                 {"endors_exp_dt", "datetime"}, {"trans_type_cd", "varchar(2)"}, {"manager_cd", "varchar(10)"},
                 {"prodn_src_cd", "varchar(10)"}, {"currency_cd", "varchar(3)"}, {"report_office_cd", "varchar(10)"},
                 {"issue_office_cd", "varchar(10)"}, {"issue_company_cd", "varchar(10)"},
                 {"country_cd", "varchar(10)"}, {"prod_comm_pct", "numeric(9,4)"}, {"prod_comm_type_cd", "char(1)"},
                 {"prod_comm_src_cd", "varchar(2)"}, {"sub_comm_pct", "numeric(9,4)"},
                 {"sub_comm_type_cd", "char(1)"}, {"sub_comm_src_cd", "varchar(2)"},
                 {"sub_producer_cd", "varchar(10)"}, {"remarks_id", "int"}, {"notices_to_cd", "varchar(2)"},
                 {"proposal_dt", "datetime"}, {"endors_app_dt", "datetime"}, {"prior_policy_no", "varchar(20)"},
                 {"annual_renewal_fg", "char(1)"}, {"times_renewed", "varchar(4)"}, {"installment_dt", "datetime"},
                 {"installment_opt_cd", "varchar(2)"}, {"lead_policy_no", "varchar(20)"},
                 {"branch_cd", "varchar(3)"}, {"payment_mode_cd", "varchar(2)"}, {"bank_cd", "varchar(10)"},
                 {"bank_acct_no", "varchar(30)"}, {"dept_cd", "varchar(10)"}, {"company_share_pct", "numeric(9,4)"},
                 {"product_eff_dt", "datetime"}, {"admin_ind", "char(1)"}, {"claim_ind", "char(1)"},
                 {"policy_text_id", "varchar(10)"}, {"renewal_cd", "varchar(2)"}, {"pol_detail_cd_a", "varchar(10)"},
                 {"pol_detail_cd_b", "varchar(10)"}, {"effective_tm", "varchar(8)"}, {"one_time_endt_fg", "char(1)"},
                 {"program_type_cd", "varchar(3)"}, {"submission_no", "varchar(12)"},
                 {"assumed_ri_co_cd", "varchar(6)"}, {"submission_ind", "varchar(2)"},
                 {"audit_freq_cd", "varchar(2)"}, {"bordereaux_fg", "char(1)"}, {"doc_insured_name", "varchar(90)"},
                 {"underwriter_id", "varchar(8)"}, {"master_link_type_cd", "char(1)"},
                 {"distr_channel_cd", "varchar(2)"}, {"quilvanto_fg", "char(1)"}, {"lta_exp_dt", "datetime"},
                 {"primary_excess_cd", "char(1)"}, {"actual_quote_dt", "datetime"},
                 {"premium_from_amt", "varchar(20)"}, {"premium_to_amt", "varchar(20)"},
                 {"deductible_rmk", "varchar(60)"}, {"no_of_months", "varchar(4)"}, {"sub_branch_cd", "varchar(3)"},
                 {"issue_sub_office_cd", "varchar(2)"}, {"addl_comm_type_cd", "char(1)"},
                 {"addl_comm_src_cd", "varchar(2)"}, {"addl_producer_cd", "varchar(10)"},
                 {"addl_comm_pct", "numeric(9,4)"}};
             for (const auto& c : record)
                 addColumnIfMissing(store, QStringLiteral("tpolicyw"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("trans_type_cd"),
                                QStringLiteral("varchar(2)"));
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("copied_fg"),
                                QStringLiteral("char(1)"));
         }},
        // Occupancies and SICs belong to an industry class, a sub-SIC to its SIC.
        {11, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpropcode"), QStringLiteral("industry_class_cd"),
                                QStringLiteral("varchar(10)"));
             addColumnIfMissing(store, QStringLiteral("tpropcode"), QStringLiteral("sic_cd"),
                                QStringLiteral("varchar(10)"));
         }},
        // The prospects gain the address, classification and phones that Copy Prospect To Client
        // reads into the new client.
        {12, [](Store& store) {
             const char* const prospect[][2] = {
                 {"address_line1", "varchar(45)"},     {"address_line2", "varchar(45)"},
                 {"address_line3", "varchar(45)"},     {"postal_cd", "varchar(15)"},
                 {"location_cd", "varchar(3)"},        {"industry_class_cd", "varchar(45)"},
                 {"nature_of_business_cd", "varchar(4)"}, {"employee_count", "varchar(45)"},
                 {"base_country_cd", "varchar(3)"},    {"home_phone", "varchar(25)"},
                 {"work_fax", "varchar(25)"},          {"mobile_phone", "varchar(25)"}};
             for (const auto& c : prospect)
                 addColumnIfMissing(store, QStringLiteral("tprospect"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // The client's address list: its rows in taddrs carry the list key, their order, the
        // mailing flag and who wrote them (taddrlist is made by clients.sql).
        {13, [](Store& store) {
             const char* const addrs[][2] = {
                 {"address_list_id", "int"},       {"sequence_no", "int"},         {"mailing_fg", "char(1)"},
                 {"owner_kind_cd", "char(1)"},     {"ref_group_cd", "varchar(10)"}, {"src_sys_id", "varchar(2)"},
                 {"userid_cd", "varchar(30)"}};
             for (const auto& c : addrs)
                 addColumnIfMissing(store, QStringLiteral("taddrs"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // The WIP's renewal-date rules keep the policy, transaction and writer of their save.
        {14, [](Store& store) {
             const char* const rules[][2] = {
                 {"policy_no", "varchar(10)"},     {"certificate_no", "int"},  {"renewal_cert_no", "varchar(6)"},
                 {"endorsement_no", "int"},        {"trans_type_cd", "varchar(2)"}, {"new_change_ind", "char(1)"},
                 {"src_sys_id", "varchar(2)"},     {"userid_cd", "varchar(30)"}};
             for (const auto& c : rules)
                 addColumnIfMissing(store, QStringLiteral("tprnwrulw"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // A producer's default rate for a product carries its source.
        {15, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tprodcom"), QStringLiteral("comm_src_cd"),
                                QStringLiteral("varchar(2)"));
         }},
        // A product says whether it keeps location data of its own; the general-information
        // record keeps its manager type and named insured.
        {16, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tproduct"), QStringLiteral("loc_data_fg"),
                                QStringLiteral("char(1)"));
             for (const char* table : {"tpolicyw", "tpolicy"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("manager_type_cd"),
                                    QStringLiteral("varchar(2)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("named_insured_no"),
                                    QStringLiteral("varchar(10)"));
             }
         }},
        // The commission split the general information writes says which system wrote it.
        {17, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolcommw"), QStringLiteral("src_sys_id"),
                                QStringLiteral("varchar(10)"));
         }},
        // Money and numeric columns keep their values exactly: an older SQLite file kept them as
        // REAL, and every value is carried over to its column's decimals.
        {18, [](Store& store) { store.keepDecimalsExact(); }},
        // A save of a client or of a WIP's general information says which version of the row it
        // loaded, so that two users' saves of one record cannot write over each other unseen.
        {19, [](Store& store) {
             const char* const columns[][2] = {
                 {"row_version", "int NOT NULL DEFAULT 0"}, {"last_upd_user", "varchar(30)"}, {"last_upd_dt", "datetime"}};
             for (const char* table : {"tclient", "tpolicyw"})
                 for (const auto& c : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
         }},
        // A WIP's supervisors and related producers keep the rest of what the commit sends with
        // them: the commission's kind, amount and source, and the system and user that wrote them.
        {20, [](Store& store) {
             const char* const columns[][2] = {{"comm_type_cd", "char(1)"},    {"comm_amt", "money"},
                                               {"comm_src_cd", "varchar(2)"},  {"src_sys_id", "varchar(10)"},
                                               {"userid_cd", "varchar(30)"}};
             for (const char* table : {"tpolsupv", "tpolsalescamp"})
                 for (const auto& c : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
         }},
        // A coverage element carries what the rating routine rates it by: base rate, minimum
        // premium, base-rate limit and the declined mark.
        {21, [](Store& store) {
             const char* const rating[][2] = {{"base_rate_pct", "numeric(9,4)"},
                                              {"min_premium_amt", "money"},
                                              {"base_rate_limit_amt", "money"},
                                              {"declined_fg", "char(1)"}};
             for (const auto& c : rating)
                 addColumnIfMissing(store, QStringLiteral("tprodcvrg"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // A location keeps the local occupancy it was stored with, which a package product's
        // location screen compares a new choice against.
        {22, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tlocatew"), QStringLiteral("local_occ_cd"),
                                QStringLiteral("varchar(10)"));
         }},
        // A user's profile: the rights group the server decides by, type, name, company and
        // department, the address, and the override authority; and the submissions' details.
        {23, [](Store& store) {
             const char* const columns[][2] = {
                 {"user_group_cd", "varchar(30)"}, {"user_type_cd", "varchar(4)"},
                 {"user_nm", "varchar(60)"},       {"user_initial", "varchar(5)"},
                 {"user_comp_cd", "varchar(10)"},  {"dept_cd", "varchar(30)"},
                 {"sub_branch_cd", "varchar(5)"},  {"override_fg", "char(1) NOT NULL DEFAULT '0'"},
                 {"override_amt", "money"},        {"address_line1", "varchar(45)"},
                 {"address_line2", "varchar(45)"}, {"address_line3", "varchar(45)"},
                 {"city_nm", "varchar(45)"},       {"state_nm", "varchar(45)"},
                 {"zip_cd", "varchar(15)"},        {"addr_country_nm", "varchar(45)"},
                 {"phone_no", "varchar(20)"},      {"fax_no", "varchar(20)"}};
             for (const auto& c : columns)
                 addColumnIfMissing(store, QStringLiteral("tuserid"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             // What the submission gateway hands out of a submission.
             const char* const submission[][2] = {
                 {"client_nm", "varchar(90)"},         {"dnb_no", "varchar(45)"},
                 {"sic_cd", "varchar(45)"},            {"street_addr", "varchar(45)"},
                 {"city_nm", "varchar(45)"},           {"state_nm", "varchar(45)"},
                 {"postal_cd", "varchar(15)"},         {"country_cd", "varchar(10)"},
                 {"producer_no", "varchar(10)"},       {"producer_nm", "varchar(90)"},
                 {"credited_branch_cd", "varchar(10)"}, {"status_cd", "char(1)"},
                 {"business_type_cd", "char(1)"},      {"working_branch_cd", "varchar(10)"},
                 {"major_line_cd", "varchar(10)"},     {"premium_amt", "money"},
                 {"limit_amt", "money"},               {"effective_dt", "varchar(10)"},
                 {"expiration_dt", "varchar(10)"},     {"policy_no", "varchar(10)"},
                 {"prior_pol_eff_dt", "varchar(10)"},  {"proposed_exp_dt", "varchar(10)"},
                 {"office_cd", "varchar(10)"}};
             for (const auto& c : submission)
                 addColumnIfMissing(store, QStringLiteral("tsubmission"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // Binds copy every work table to its issued copy and tie the bound WIP to its policy key
        // (tpolkey): the landed copies take the work columns they lacked, the key row its status,
        // and the policies issued before are tied to the WIPs they name, which count as bound.
        {24, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("pol_status_cd"),
                                QStringLiteral("varchar(3)"));
             const char* const added[][3] = {{"tpolicy", "row_version", "int NOT NULL DEFAULT 0"},
                                             {"tpolicy", "last_upd_user", "varchar(30)"},
                                             {"tpolicy", "last_upd_dt", "datetime"},
                                             {"tlad", "wip_no", "varchar(10)"},
                                             {"tlad", "wip_iteration_no", "varchar(2)"},
                                             {"tlad", "userid_cd", "varchar(30)"},
                                             {"tprnwrul", "wip_no", "varchar(10)"},
                                             {"tprnwrul", "wip_iteration_no", "varchar(2)"},
                                             {"tprnwrul", "trans_type_cd", "varchar(2)"},
                                             {"tprnwrul", "new_change_ind", "char(1)"},
                                             {"tprnwrul", "src_sys_id", "varchar(2)"},
                                             {"tprnwrul", "userid_cd", "varchar(30)"},
                                             {"tloclad", "wip_no", "varchar(10)"},
                                             {"tloclad", "wip_iteration_no", "varchar(2)"},
                                             {"tloclad", "src_sys_id", "varchar(10)"},
                                             {"tloclad", "userid_cd", "varchar(30)"}};
             for (const auto& c : added)
                 addColumnIfMissing(store, QString::fromLatin1(c[0]), QString::fromLatin1(c[1]),
                                    QString::fromLatin1(c[2]));
             store.exec(QStringLiteral(
                 "INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
                 "renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd) "
                 "SELECT p.wip_no, p.wip_iteration_no, p.policy_iss_off_cd, p.policy_no, p.certificate_no, "
                 "p.renewal_cert_no, p.endorsement_no, CASE WHEN p.trans_type_cd IN ('ES', 'OS') THEN 'E' "
                 "WHEN p.trans_type_cd = 'RS' THEN 'R' WHEN p.trans_type_cd = 'XS' THEN 'X' ELSE 'N' END, 'BD' "
                 "FROM tpolicy p WHERE p.wip_no IS NOT NULL AND p.wip_iteration_no IS NOT NULL AND NOT EXISTS "
                 "(SELECT 1 FROM tpolkey k WHERE k.policy_iss_off_cd = p.policy_iss_off_cd AND "
                 "k.policy_no = p.policy_no AND k.certificate_no = p.certificate_no AND "
                 "k.renewal_cert_no = p.renewal_cert_no AND k.eff_dt_seq_no = p.endorsement_no)"));
             store.exec(QStringLiteral(
                 "UPDATE tpolkeyw SET pol_status_cd = 'BD' WHERE pol_status_cd IS NULL AND EXISTS (SELECT 1 FROM "
                 "tpolkey k WHERE k.policy_iss_off_cd = tpolkeyw.policy_iss_off_cd AND k.wip_no = tpolkeyw.wip_no "
                 "AND k.wip_iteration_no = tpolkeyw.wip_iteration_no)"));
         }},
        // A location marked as the policy's key location, in work and as issued.
        {25, [](Store& store) {
             for (const char* table : {"tlocatew", "tlocate"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("key_loc_fg"),
                                    QStringLiteral("char(1)"));
         }},
        // A commission row keeps the level letter and transaction it was written with, in work and
        // as issued; a product names how its commission amounts are rounded.
        {26, [](Store& store) {
             for (const char* table : {"tpolcommw", "tpolcomm"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("comm_level_cd"),
                                    QStringLiteral("char(1)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("trans_type_cd"),
                                    QStringLiteral("varchar(2)"));
             }
             addColumnIfMissing(store, QStringLiteral("tproduct"), QStringLiteral("comm_round_dec_no"),
                                QStringLiteral("int"));
             addColumnIfMissing(store, QStringLiteral("tproduct"), QStringLiteral("comm_round_cd"),
                                QStringLiteral("char(1)"));
         }},
        // A location keeps the whole record the location screen stores and shows: floor and room,
        // industry codes, the home country's cascade codes, CRESTA zone, engineering report and
        // survey, its status and block; in work and as issued (a bind copies every work column).
        {27, [](Store& store) {
             const char* const columns[][2] = {
                 {"floor_no", "varchar(10)"},       {"room_no", "varchar(10)"},     {"industry_cd", "varchar(45)"},
                 {"industry_class_cd", "varchar(10)"}, {"province_cd", "varchar(10)"}, {"city_cd", "varchar(10)"},
                 {"district_cd", "varchar(10)"},    {"src_sys_id", "varchar(10)"},  {"eng_report_fg", "char(1)"},
                 {"cresta_zone_cd", "varchar(10)"}, {"sub_sic_cd", "varchar(10)"},  {"loc_status_cd", "varchar(2)"},
                 {"survey_dt", "datetime"},         {"surveyed_by", "varchar(45)"}, {"block_no", "int"}};
             for (const char* table : {"tlocatew", "tlocate"})
                 for (const auto& c : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
         }},
        // A product says whether it is a multi-line product (the liability check before rating).
        {28, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tproduct"), QStringLiteral("multi_line_fg"),
                                QStringLiteral("char(1)"));
         }},
        // The user data restrictions: the company a user sees, whether products decide in place of
        // producer groups, and the enquiry's own value; the lists are a new table.
        {29, [](Store& store) {
             const char* const columns[][2] = {{"company_cd", "varchar(3)"},
                                               {"product_restrict_fg", "char(1)"},
                                               {"enquiry_restrict_cd", "varchar(10)"}};
             for (const auto& c : columns)
                 addColumnIfMissing(store, QStringLiteral("tuserrestrict"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // The typed addresses of a producer (taddr, made by producers.sql): their types and the
        // texts of the address screen, where an older database lacks them.
        {30, [](Store& store) {
             const char* const types[][2] = {{"HO", "HOME OFFICE"}, {"BR", "BRANCH OFFICE"}, {"RS", "RESIDENCE"},
                                             {"PB", "P.O. BOX"},    {"BL", "BILLING"}};
             for (const auto& t : types)
                 store.exec(QStringLiteral("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, "
                                           "description) SELECT 'CHN001', 'ADDRESS-TYPE-CODE', ?, 1, ? WHERE NOT "
                                           "EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND "
                                           "table_name = 'ADDRESS-TYPE-CODE' AND code = ? AND language_id = 1)"),
                            {QString::fromLatin1(t[0]), QString::fromLatin1(t[1]), QString::fromLatin1(t[0])});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 1083, 1087, {1501});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 3000, 3016, {});
         }},
        // A worksheet row keeps its status text, so that a resumed worksheet knows which detail
        // screens were saved.
        {31, [](Store& store) {
             for (const char* table : {"twrkgrid", "tpolprm"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("row_status_txt"),
                                    QStringLiteral("varchar(11)"));
         }},
        // A deleted aviation section keeps its schedule, marked, until the section is restored.
        {32, [](Store& store) {
             for (const char* table : {"tpavschdw", "tpavschd"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("deleted_fg"),
                                    QStringLiteral("char(1)"));
         }},
        // A producer's contacts keep its code, their second and phone keys and their position.
        {33, [](Store& store) {
             const char* const columns[][2] = {
                 {"owner_cd", "varchar(10)"}, {"second_key", "int"}, {"phone_key", "int"}, {"position_cd", "char(1)"}};
             for (const auto& c : columns)
                 addColumnIfMissing(store, QStringLiteral("tcontact"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // The property details of a section's line-of-business row.
        {34, [](Store& store) {
             const std::pair<const char*, const char*> columns[] = {
                 {"loc_desc", "varchar(255)"},     {"qual_grade_cd", "varchar(10)"},
                 {"local_risk_cd", "varchar(10)"}, {"interconn_fg", "char(1)"},
                 {"hazard_grade_cd", "varchar(10)"}, {"hro_rate", "numeric(12,6)"},
                 {"key_loc_fg", "char(1)"},        {"sic_cd", "varchar(4)"},
                 {"icc_cd", "varchar(10)"},        {"sic_dtl_cd", "varchar(2)"},
                 {"mti_fg", "char(1)"},            {"replacement_cost_fg", "char(1)"},
                 {"no_of_stories", "int"},         {"bi_split_fg", "char(1)"},
                 {"pd_bi_fg", "char(1)"}};
             for (const char* table : {"tpprptyw", "tpprpty"})
                 for (const auto& [column, type] : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
         }},
        // The rest of the property details of a section's line-of-business row, as its screen
        // saves them.
        {35, [](Store& store) {
             const std::pair<const char*, const char*> columns[] = {
                 {"constr_cd", "varchar(10)"},     {"abonnement_fg", "char(1)"},
                 {"elec_verified_fg", "char(1)"},  {"hro_cd", "varchar(10)"},
                 {"mas_pct", "numeric(12,6)"},     {"pml_pct", "numeric(12,6)"},
                 {"mfl_pct", "numeric(12,6)"},     {"prop_desc", "varchar(255)"},
                 {"local_occ_cd", "varchar(10)"},  {"year_built", "int"},
                 {"sprinkler_fg", "char(1)"},      {"sprinkler_pct", "numeric(12,6)"},
                 {"fire_brigade_cd", "varchar(10)"}};
             for (const char* table : {"tpprptyw", "tpprpty"})
                 for (const auto& [column, type] : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
         }},
        // The business interruption values of a risk and the fire rate of a coverage extension.
        {36, [](Store& store) {
             for (const char* table : {"tpprptyw", "tpprpty"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("indemnity_period_months"),
                                    QStringLiteral("int"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("bi_value"),
                                    QStringLiteral("numeric(5,2)"));
             }
             for (const char* table : {"tcovextnw", "tcovextn"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("fire_rate"),
                                    QStringLiteral("numeric(12,4)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("fire_prem_amt"),
                                    QStringLiteral("money"));
             }
         }},
        // The producer bio data (tprdrbio, made by producers.sql): its code lists and texts, where an
        // older database lacks them.
        {37, [](Store& store) {
             const char* const codes[][3] = {
                 {"SEX-CODE", "M", "Male"},
                 {"SEX-CODE", "F", "Female"},
                 {"CLIENT_OCC", "01", "Accountant"},
                 {"CLIENT_OCC", "02", "Engineer"},
                 {"CLIENT_OCC", "03", "Lawyer"},
                 {"CLIENT_OCC", "04", "Insurance Agent"},
                 {"CLIENT_OCC", "05", "Teacher"},
                 {"CLIENT_OCC", "99", "Other"},
                 {"QUALIFICATION-CODE", "001", "Agent Licence"},
                 {"QUALIFICATION-CODE", "002", "Broker Licence"},
                 {"QUALIFICATION-CODE", "003", "Loss Adjuster Licence"},
                 {"QUALIFICATION-CODE", "004", "Bachelor Degree"},
                 {"QUALIFICATION-CODE", "005", "Chartered Insurer"}};
             for (const auto& c : codes)
                 store.exec(QStringLiteral("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, "
                                           "description) SELECT 'CHN001', ?, ?, 1, ? WHERE NOT EXISTS (SELECT 1 "
                                           "FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = ? AND "
                                           "code = ? AND language_id = 1)"),
                            {QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2]),
                             QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 20622, 20622,
                          {432, 433, 1395});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 88000, 88011, {});
         }},
        // A property section's exposure split between property damage and business interruption.
        {38, [](Store& store) {
             const std::pair<const char*, const char*> columns[] = {
                 {"pd_tsi_amt", "money"},         {"pd_stop_loss_amt", "money"},
                 {"pd_mas_pct", "numeric(12,6)"}, {"pd_pml_pct", "numeric(12,6)"},
                 {"pd_mfl_pct", "numeric(12,6)"}, {"bi_tsi_amt", "money"},
                 {"bi_stop_loss_amt", "money"},   {"bi_mas_pct", "numeric(12,6)"},
                 {"bi_pml_pct", "numeric(12,6)"}, {"bi_mfl_pct", "numeric(12,6)"},
                 {"key_loss_est_cd", "varchar(2)"}};
             for (const char* table : {"tpprptyw", "tpprpty"})
                 for (const auto& [column, type] : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
         }},
        // The PD/BI single-block figures of a property or boiler section; the Thai property details
        // of a section and what a block gives a new one.
        {39, [](Store& store) {
             const std::pair<const char*, const char*> thai[] = {
                 {"hro_cd", "varchar(10)"},       {"pml_pct", "numeric(12,6)"}, {"mas_pct", "numeric(12,6)"},
                 {"local_occ_cd", "varchar(10)"}, {"prop_sic_cd", "varchar(10)"}, {"last_survey_dt", "datetime"}};
             for (const char* table : {"tpprptyw", "tpprpty"})
                 for (const auto& [column, type] : thai)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
             const std::pair<const char*, const char*> block[] = {{"construction_cd", "varchar(10)"},
                                                                  {"local_risk_cd", "varchar(10)"},
                                                                  {"mas_pct", "numeric(12,6)"},
                                                                  {"pml_pct", "numeric(12,6)"}};
             for (const auto& [column, type] : block)
                 addColumnIfMissing(store, QStringLiteral("tblockno"), QString::fromLatin1(column),
                                    QString::fromLatin1(type));
             const std::pair<const char*, const char*> columns[] = {
                 {"pdbi_kind_cd", "char(1)"},   {"pdbi_mas_pct", "numeric(12,6)"}, {"pdbi_pml_pct", "numeric(12,6)"},
                 {"pdbi_tsi_amt", "money"},     {"pdbi_stop_loss_amt", "money"}};
             for (const char* table : {"tpprptyw", "tpprpty", "tpboilmcw", "tpboilmc"})
                 for (const auto& [column, type] : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
         }},
        // The additional interests of a location (taddintw and taddint, made by addlinterests.sql):
        // their types and the texts of their save's checks.
        {40, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/addl_interests.sql"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 91, 92,
                          {12053, 162, 33, 163});
             // The location screen's checks and its delete question had no texts either.
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 20820, 20820,
                          {460, 1547, 164, 12133, 1538, 180});
         }},
        // The tax screen's percentages and exemption flags on the charges; what the instalment
        // distribution saves of each instalment.
        {41, [](Store& store) {
             for (const char* table : {"tpolchgw", "tpolchg"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("charge_pct"),
                                    QStringLiteral("numeric(9,4)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("exempt_flags_txt"),
                                    QStringLiteral("varchar(3)"));
             }
             const std::pair<const char*, const char*> instalment[] = {{"paid_status_txt", "varchar(20)"},
                                                                       {"remarks_txt", "varchar(255)"},
                                                                       {"install_end_dt", "datetime"},
                                                                       {"total_prem_amt", "money"}};
             for (const char* table : {"tinstallw", "tinstall"})
                 for (const auto& [column, type] : instalment)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 12054, 12057, {1649, 1650});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 136000, 136017, {86, 1034, 1271});
             // The cover note's validity dialog.
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 12029, 12029, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 125000, 125002, {});
         }},
        // The quick-quote menu keeps the whole indication with the WIP's quick-quote fields.
        {42, [](Store& store) {
             const std::pair<const char*, const char*> columns[] = {
                 {"insured_name", "varchar(90)"}, {"expiry_dt", "datetime"},         {"premium_from_amt", "money"},
                 {"premium_to_amt", "money"},     {"deductible_rmk", "varchar(60)"}, {"no_of_months", "smallint"}};
             for (const auto& [column, type] : columns)
                 addColumnIfMissing(store, QStringLiteral("tqqaddflds_chl"), QString::fromLatin1(column),
                                    QString::fromLatin1(type));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 12045, 12046,
                          {825, 826, 827, 1101, 1768, 12007, 12008, 12051});
         }},
        // The entity and its description of a financial-lines location, the entity list, and a block's
        // address.
        {43, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/entities.sql"));
             for (const char* table : {"tlocatew", "tlocate"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("entity_tx"),
                                    QStringLiteral("varchar(45)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("entity_desc"),
                                    QStringLiteral("varchar(255)"));
             }
             // The address of a block.
             const std::pair<const char*, const char*> block[] = {
                 {"street_no", "varchar(10)"},   {"addr_line_1", "varchar(45)"}, {"addr_line_2", "varchar(45)"},
                 {"province_nm", "varchar(45)"}, {"province_cd", "varchar(10)"}, {"country_nm", "varchar(45)"},
                 {"country_cd", "varchar(3)"},   {"floor_no", "varchar(10)"},    {"room_no", "varchar(10)"},
                 {"city_nm", "varchar(45)"},     {"postal_cd", "varchar(15)"}};
             for (const auto& [column, type] : block)
                 addColumnIfMissing(store, QStringLiteral("tblockno"), QString::fromLatin1(column),
                                    QString::fromLatin1(type));
         }},
        // The instalment detail's plan: each instalment's taxes and their share, the WIP's charge mode,
        // and the screen's texts; the property and casualty location screen's texts.
        {44, [](Store& store) {
             for (const char* table : {"tinstallw", "tinstall"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("tax_amt"), QStringLiteral("money"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("tax_fraction"),
                                    QStringLiteral("numeric(9,4)"));
             }
             for (const char* table : {"tpolicyw", "tpolicy"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("inst_charge_mode_cd"),
                                    QStringLiteral("char(1)"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 810, 835, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 237000, 237020, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 726, 728, {29, 165, 166});
         }},
        // Messages 21000-21139: the submission number checks of the policy details, where the trace
        // switch writes its file, and the other texts of the screens mended with them.
        {45, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 21000, 21139, {});
         }},
        // A started bind records the worker holding it and when it claimed it, so a bind whose
        // worker died is claimed again once the claim runs out.
        {46, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tclntsvr"), QStringLiteral("worker_id"),
                                QStringLiteral("varchar(60)"));
             addColumnIfMissing(store, QStringLiteral("tclntsvr"), QStringLiteral("claim_dt"),
                                QStringLiteral("datetime"));
         }},
        // A worksheet's saves say which version of it they loaded, kept on its policy row, so that
        // two users' saves of one worksheet cannot write over each other unseen.
        {47, [](Store& store) {
             const char* const columns[][2] = {
                 {"row_version", "int NOT NULL DEFAULT 0"}, {"last_upd_user", "varchar(30)"}, {"last_upd_dt", "datetime"}};
             for (const char* table : {"twrkgrid", "tpolprm"})
                 for (const auto& c : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 21220, 21220, {});
         }},
        // The hold of the WIP in work names the holder's session and when it took the WIP.
        {48, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("wip_session_key"),
                                QStringLiteral("varchar(40)"));
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("wip_held_dt"),
                                QStringLiteral("datetime"));
         }},
        // The locations the location screen removed from a work copy (twiplocdel) are a new table,
        // which its CREATE file makes.
        {49, [](Store&) {}},
        // The width triggers are made again in their shorter form, which cuts a row through
        // koru_cut_row; the set-up after the steps makes them.
        {50, [](Store&) {}},
        // The general information keeps the premium type (PREMIUM-TYPE-CODE) the policy list shows
        // before "New Business" and "Renewal"; the policy selection's captions, reasons and
        // messages; the reasons a preparation of the request queue fails.
        {51, [](Store& store) {
             for (const char* table : {"tpolicyw", "tpolicy"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("premium_type_cd"),
                                    QStringLiteral("varchar(4)"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 150100, 150135, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 20391, 20396,
                          {133, 135, 154, 290, 311, 1026, 1651, 2529});
         }},
        // The policy selection OK's messages (the claims table is new: its CREATE file makes it).
        {52, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 1028, 1028,
                          {1541, 1543, 1545, 1575, 1576, 1578, 1579, 1584, 1609, 1769, 1770, 1829, 1830, 1831,
                           2537, 4085, 12019});
         }},
        // The enquiry selection's captions and messages; its two lists (the record types it offers
        // and which date its range filters) come with step 56's run of the policy details' lists; the
        // access kinds (tuseraccess) are a new table.
        {53, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 34000, 34027,
                          {34067, 34068, 34069, 34071, 385, 80009, 2606});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 2604, 2605, {2529});
         }},
        // Documents to print have one queue (tpolprtq, made by documents.sql): the rows of the
        // older print queue move there and its table goes. A quote's WIP keeps whether its
        // inception date is to be advised. The print selection's captions and message.
        {54, [](Store& store) {
             for (const char* table : {"tpolicyw", "tpolicy"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("incept_tba_fg"),
                                    QStringLiteral("char(1)"));
             if (!store.tableColumns(QStringLiteral("tprintqueue")).isEmpty()) {
                 store.exec(QStringLiteral(
                     "INSERT INTO tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, location_no, "
                     "document_cd, printer_name, print_dt, queued_time, status_cd, completed_time) "
                     "SELECT q.print_id + COALESCE((SELECT MAX(t.job_no) FROM tpolprtq t), 0), q.wip_no, "
                     "q.wip_iteration_no, q.pol_iss_off_cd, q.location_no, q.document_cd, q.printer_name, q.print_dt, "
                     "q.print_dt, CASE WHEN q.printed_fg = 'Y' THEN 'P' ELSE 'Q' END, "
                     "CASE WHEN q.printed_fg = 'Y' THEN q.print_dt END FROM tprintqueue q"));
                 store.exec(QStringLiteral("DROP TABLE tprintqueue"));
             }
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 133000, 133016, {10707});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 771, 771, {});
         }},
        // A cancellation in work keeps its type with its reason; the reasons of the list
        // CANCEL-REASON-CD, the reason and type screen's texts and the standard endorsement view's.
        {55, [](Store& store) {
             for (const char* table : {"tcancrsnw", "tcancrsn"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("cancel_type_cd"),
                                    QStringLiteral("varchar(15)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("cancel_type_desc"),
                                    QStringLiteral("varchar(85)"));
             }
             const char* const reasons[][2] = {{"01", "Insured's Request"},         {"02", "Non-payment of Premium"},
                                               {"03", "Risk Sold or Transferred"},  {"04", "Replaced by Another Policy"},
                                               {"05", "Issued in Error"},           {"06", "Misrepresentation"},
                                               {"07", "Fraud"},                     {"08", "Adverse Claims Experience"},
                                               {"09", "Increase in Hazard"},        {"10", "Underwriting Decision"}};
             for (const auto& r : reasons)
                 store.exec(QStringLiteral("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, "
                                           "description) SELECT 'CHN001', 'CANCEL-REASON-CD', ?, 1, ? WHERE NOT EXISTS "
                                           "(SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = "
                                           "'CANCEL-REASON-CD' AND code = ? AND language_id = 1)"),
                            {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[0])});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 206, 206,
                          {309, 1758, 2518, 2520});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 8000, 8023, {});
         }},
        // The policy details' code lists gain their Chinese entries, the withdrawn currency "145"
        // and the audit frequencies "3" and "5"; the seed adds only the entries a database lacks.
        {56, [](Store& store) { runSqlFile(store, QStringLiteral(":/database/seed/policy_details.sql")); }},
        // A policy keeps whether it prints with its RI attachment; the standard endorsement
        // screen's messages (its exclusive pairs, tprodstendx, are a new table).
        {58, [](Store& store) {
             for (const char* table : {"tpolicyw", "tpolicy"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("ri_attach_fg"),
                                    QStringLiteral("char(1)"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 1078, 1079, {168, 203});
         }},
        // The copy menu's message for a copy that did not succeed.
        {59, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 2650, 2650, {});
         }},
        // Starting work on a policy, its wait and the copy of a policy.
        {60, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 343, 343,
                          {748, 1294, 2545, 4084});
         }},
        // Document templates kept as word-processor files with the time they were stored, each
        // document's template, and the print engine's messages (its archive, tpoldoc, is new).
        {61, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("ttextdoc"), QStringLiteral("doc_text"), QStringLiteral("image"));
             addColumnIfMissing(store, QStringLiteral("ttextdoc"), QStringLiteral("stored_time"),
                                QStringLiteral("datetime"));
             addColumnIfMissing(store, QStringLiteral("tendtxt"), QStringLiteral("template_txt_id"),
                                QStringLiteral("int"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 640, 640, {4006});
         }},
        // An endorsement keeps its premium calculation method on its worksheet rows (and their
        // issued copy); the endorsement change codes and the change-code screen's texts.
        {63, [](Store& store) {
             for (const char* table : {"twrkgrid", "tpolprm"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("prem_calc_cd"),
                                    QStringLiteral("char(1)"));
             runSqlFile(store, QStringLiteral(":/database/seed/endorsement_changes.sql"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 12184, 12186,
                          {511, 829, 1588, 1755, 12018});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 124000, 124009, {});
         }},
        // The submission selection's texts; 1890 now also names the amounts a quote reports.
        {64, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 1888, 1888,
                          {1897, 1898, 1900});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 115000, 115015,
                          {15, 21, 502, 789, 999, 1000, 10697});
             mendMessageText(store, 1890, QStringLiteral("The client of the submission could not be looked up."),
                             QStringLiteral("The submission's data could not be read from the database."));
         }},
        // A WIP keeps who last set its record type; the renewal review list's texts.
        {65, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolkeyw"), QStringLiteral("record_type_userid_cd"),
                                QStringLiteral("varchar(30)"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 12009, 12015,
                          {46, 1113, 1401, 1407, 1425, 1534, 1573});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 65000, 65052, {});
         }},
        // The standard endorsement screen's clause documents and their word processor question.
        {67, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 563, 563, {1005});
         }},
        // Number ranges are kept per branch, product, issuing company and sequence, with their
        // certificate numbers: the key grows, so the table is made again. A landed range becomes
        // sequence 1 of no company, giving numbers by itself, its last number given below its next.
        {68, [](Store& store) {
             bool old = false;
             for (const StoreColumn& c : store.tableColumns(QStringLiteral("tpolrnge")))
                 old = old || c.name.compare(QLatin1String("next_no"), Qt::CaseInsensitive) == 0;
             if (old) {
                 const StoreResult ranges = store.query(QStringLiteral(
                     "SELECT ref_group_cd, branch_cd, product_cd, range_prefix, lower_limit, upper_limit, next_no "
                     "FROM tpolrnge"));
                 store.exec(QStringLiteral("DROP TABLE tpolrnge"));
                 runSqlFile(store, QStringLiteral(":/database/schema/numbering.sql"));
                 for (const QVariantList& r : ranges.rows)
                     store.exec(QStringLiteral("INSERT INTO tpolrnge (ref_group_cd, branch_cd, product_cd, "
                                               "issue_company_cd, seq_no, range_prefix, start_policy_no, "
                                               "end_policy_no, auto_gen_fg, current_policy_no) "
                                               "VALUES (?, ?, ?, '', 1, ?, ?, ?, 'Y', ?)"),
                                {r[0], r[1], r[2], r[3], r[4], r[5], r[6].toLongLong() - 1});
             }
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 734, 739,
                          {661, 1455, 21359});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 78000, 78019, {});
         }},
        // The print worker claims queue rows; the printed jobs list's messages.
        {69, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolprtq"), QStringLiteral("start_time"),
                                QStringLiteral("datetime"));
             addColumnIfMissing(store, QStringLiteral("tpolprtq"), QStringLiteral("worker_cd"),
                                QStringLiteral("varchar(60)"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {151, 1451, 1518, 1519, 1523});
         }},
        // The international business keeps its payment method, production office and request
        // number; an additional insured names its client. The payment-method lists and the texts.
        {73, [](Store& store) {
             for (const char* table : {"tintlbusw", "tintlbus"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("pay_method_cd"),
                                    QStringLiteral("varchar(10)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("prod_office_cd"),
                                    QStringLiteral("varchar(10)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("request_no"),
                                    QStringLiteral("varchar(20)"));
             }
             for (const char* table : {"taddinsdw", "taddinsd"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("client_no"),
                                    QStringLiteral("varchar(10)"));
             runSqlFile(store, QStringLiteral(":/database/seed/intl_business.sql"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 14140, 14142, {});
         }},
        // The multinational rows keep the DURL values a copy carries over, and the policy key.
        {80, [](Store& store) {
             const char* const shared[][2] = {
                 {"durl_cd1", "varchar(30)"}, {"durl_cd2", "varchar(30)"},   {"durl_cd3", "varchar(30)"},
                 {"durl_cd4", "varchar(30)"}, {"durl_amt", "numeric(19,4)"}, {"durl_no6", "int"},
                 {"durl_text7", "varchar(60)"}, {"durl_no8", "int"},       {"src_sys_id", "varchar(10)"},
                 {"userid_cd", "varchar(30)"}, {"trans_type_cd", "varchar(2)"}};
             for (const char* table : {"tmultnatw", "tmultnat"})
                 for (const auto& c : shared)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             const char* const key[][2] = {{"policy_iss_off_cd", "varchar(10)"}, {"policy_no", "varchar(10)"},
                                           {"certificate_no", "int NOT NULL DEFAULT 0"},
                                           {"renewal_cert_no", "varchar(6)"},
                                           {"endorsement_no", "int NOT NULL DEFAULT 0"}};
             for (const auto& c : key)
                 addColumnIfMissing(store, QStringLiteral("tmultnatw"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {1773, 2544, 2545, 4084, 12135});
         }},
        // The captions of the copy and master-processing screens, in both languages. 270 also tells
        // a search or a copy that found no policy by the number, not only a number too short.
        {81, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 114000, 114039, {});
             mendMessageText(store, 270, QStringLiteral("The policy number is too short."),
                             QStringLiteral("No policy was found with that number."));
             // The copy's question is followed directly by the policy number (texts are trimmed).
             mendMessageText(store, 2545, QStringLiteral("Do you want to copy this policy into a new business policy in work?"),
                             QStringLiteral("Do you want to copy into a new business policy in work the policy number:"));
         }},
        // The issue tells a bind a worker has in hand from one no worker took yet.
        {82, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1, {20674});
         }},
        // The products' short-period scales (tprodshortrate) are new and made by cancellation.sql. An
        // office's products have none until it gives them theirs: their short-rate cancellations and
        // endorsements are worked out pro rata meanwhile, never at a scale guessed for them.
        {83, [](Store&) {}},
        // A section's property details are issued with the policy: their issued tables take the
        // policy key like every other copy.
        {84, [](Store& store) {
             const char* const columns[][2] = {{"policy_iss_off_cd", "varchar(10)"},
                                                {"policy_no", "varchar(10)"},
                                                {"certificate_no", "int NOT NULL DEFAULT 0"},
                                                {"renewal_cert_no", "varchar(6)"},
                                                {"endorsement_no", "int NOT NULL DEFAULT 0"}};
             for (const char* table : {"tpprpty_chn", "tpprpty_adtnl"})
                 for (const auto& c : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
         }},
        // A print request keeps how many of its copies are printed: a worker that takes it up from one
        // that died prints only the rest.
        {85, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolprtq"), QStringLiteral("copies_done"),
                                QStringLiteral("int NOT NULL DEFAULT 0"));
         }},
        // The rating keeps the rate the user typed (user_rate) and the element's base rate apart.
        {86, [](Store& store) {
             for (const char* table : {"twrkgrid", "tpolprm"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("base_rate_pct"),
                                    QStringLiteral("numeric(12,6)"));
         }},
        // The security tables' changes are counted (tsecurity_change, made by shell.sql; its row and
        // triggers by the store each time): sessions keep what they read of them until a change.
        {87, [](Store&) {}},
        // Every seed text and code list in Chinese too; the worksheet cells' refusals, the edit grid's
        // questions, the grid search and the other messages the program showed without a text.
        {88, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {328, 344, 592, 601, 629, 634, 635, 636, 649, 660, 1536, 1567, 1631, 1665, 1753, 1775,
                           2117, 2118, 2526, 12152, 12172});
             addSeedTranslations(store, kSeedMessagesPath, "tmessage", "message_id", "message_text");
             addSeedTranslations(store, kSeedLabelsPath, "tlabel", "label_id", "label_text");
             copyListsToChineseAfterSteps();
         }},
        // Every caption of every screen carries its label number: the captions that had none, and the
        // numbers the catastrophe and keyword search screens carried without a text.
        {89, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 160000, 160419,
                          {205, 869, 871, 2994, 2995, 2996, 2997, 47000, 47001, 47002, 47003});
             // The words the screens ask for by their English text as they run.
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190001, 190999, {});
             // A producer is 中介人 everywhere, also in the policy selection's headings.
             const struct {
                 qint32 id;
                 const char* old;
                 const char* now;
             } producers[] = {{150109, "代理人", "中介人"}, {150121, "代理人组", "中介人组"}, {150122, "代理人类型", "中介人类型"}};
             for (const auto& p : producers)
                 mendSeedText(store, "tlabel", "label_id", "label_text", 2, p.id, QString::fromUtf8(p.old),
                              QString::fromUtf8(p.now));
         }},
        // The coinsurance: its terms and coinsurers (tcointermw, tpolcoinw and their issued copies,
        // made by terms.sql), the lead coinsurer and level on the general information, the lists,
        // the coinsurers offered, the screen's captions and its messages.
        {90, [](Store& store) {
             for (const char* table : {"tpolicyw", "tpolicy"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("lead_coinsurer_no"),
                                    QStringLiteral("varchar(6)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("coin_level_cd"),
                                    QStringLiteral("varchar(2)"));
             }
             runSqlFile(store, QStringLiteral(":/database/seed/coinsurance.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 119000, 119006, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190073, 190080, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {541, 542, 544, 562, 577, 578, 652, 1353, 2539, 2540, 2541, 2542, 2549});
         }},
        // The liability details and claims-made dates of a section or risk in its casualty row
        // (tpcasltyw and its issued copy), the policy's claims-made dates (tclmadefinw and its copy,
        // made by liability.sql), the exposure bases, the two screens' captions and messages.
        {91, [](Store& store) {
             const std::pair<const char*, const char*> columns[] = {
                 {"change_ind", "char(1)"},          {"class_cd", "varchar(10)"},
                 {"sub_class_cd", "varchar(10)"},    {"territory_cd", "varchar(10)"},
                 {"bus_desc", "varchar(120)"},       {"exposure_basis_cd", "varchar(10)"},
                 {"limit_factor", "numeric(18,6)"},  {"rating_basis_cd", "varchar(10)"},
                 {"coverage_form_cd", "varchar(10)"}, {"deduct_factor", "numeric(18,6)"},
                 {"exposure_amt", "money"},          {"ilf_factor", "numeric(18,6)"},
                 {"experience_mod", "numeric(18,6)"}, {"schedule_mod", "numeric(18,6)"},
                 {"liab_remark_txt", "varchar(60)"}, {"nob_cd", "varchar(45)"},
                 {"constr_incept_dt", "datetime"},   {"constr_exp_dt", "datetime"},
                 {"maint_incept_dt", "datetime"},    {"maint_exp_dt", "datetime"},
                 {"test_incept_dt", "datetime"},     {"test_exp_dt", "datetime"},
                 {"oper_desc", "varchar(120)"},      {"retro_cov_dt", "datetime"},
                 {"ext_rpt_dt", "datetime"},         {"prior_acts_dt", "datetime"},
                 {"pend_lit_dt", "datetime"},        {"warranty_dt", "datetime"},
                 {"contract_val_amt", "money"},      {"guard_cnt", "int"},
                 {"haz_marker_cd", "varchar(3)"},
             };
             for (const char* table : {"tpcasltyw", "tpcaslty"})
                 for (const auto& [column, type] : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
             runSqlFile(store, QStringLiteral(":/database/seed/liability.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 221000, 221999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190100, 190104, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {185, 186, 187, 277, 278, 279, 280, 281, 282, 1678, 1679, 1680, 1681, 1682, 1683, 1704,
                           1759, 2154});
         }},
        // The adjustment factors and inflation guard: what the factor screen saves beside a factor
        // (tadjfactw and its issued copy), the product's factors and inflation guard elements and
        // the inflation guard rows (made by terms.sql), the screens' captions and messages.
        {92, [](Store& store) {
             const char* const columns[][2] = {
                 {"product_cd", "varchar(10)"}, {"ref_group_cd", "varchar(10)"}, {"product_eff_dt", "datetime"},
                 {"sect_cd", "int"},            {"risk_cd", "int"},              {"cov_cd", "int"},
                 {"factor_type_cd", "varchar(2)"}, {"attach_level_cd", "char(1)"}, {"trans_type_cd", "varchar(2)"},
                 {"userid_cd", "varchar(30)"},  {"src_sys_id", "varchar(10)"},
             };
             for (const char* table : {"tadjfactw", "tadjfact"})
                 for (const auto& c : columns)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 220000, 220999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190150, 190199, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1, {648, 650});
         }},
        // A vehicle's location keeps its whole Auto Name (48 characters); the individual and fleet
        // automobile screens' captions, words and messages.
        {93, [](Store& store) {
             for (const char* table : {"tlocatew", "tlocate"})
                 store.widenTextColumn(QString::fromLatin1(table), QStringLiteral("loc_nm"), 48);
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 222000, 222999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190200, 190249, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {31, 401, 402, 512, 1444, 1565, 2527, 2528});
         }},
        // The liability terms: the excess layers, the premium breakdown and the adjustment premiums
        // (made by terms.sql), their lists, the two screens' captions and their messages.
        {94, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/liability.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 219000, 219999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190250, 190299, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {432, 1783, 1784, 1785, 1786, 1787});
         }},
        // The marine business: the section's marine details on its tpmarcgow row, the tax code of
        // a coverage's extension, the voyages (tpmarcvyw, made by marine.sql), and the commodity
        // tables keyed by their commodity as well (made again by lnofbusi.sql, their rows kept),
        // with the lists, the screens' captions and messages.
        {95, [](Store& store) {
             const char* const record[][2] = {
                 {"sail_dt", "datetime"},        {"from_country_cd", "varchar(3)"}, {"to_country_cd", "varchar(3)"},
                 {"vessel_nm", "varchar(60)"},   {"period_cd", "varchar(1)"},       {"valuation_cd", "varchar(1)"},
                 {"rate_type_cd", "varchar(1)"}, {"cancel_cd", "varchar(1)"},       {"liability_cd", "varchar(10)"},
                 {"condition_cd", "varchar(10)"}};
             for (const char* table : {"tpmarcgow", "tpmarcgo"})
                 for (const auto& c : record)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             for (const char* table : {"tcovextnw", "tcovextn"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("tax_pct_cd"),
                                    QStringLiteral("varchar(3)"));
             for (const char* name : {"tpmarcommw", "tpmarcomm"}) {
                 const QString table = QString::fromLatin1(name);
                 QStringList columns;
                 bool keyed = false;
                 for (const StoreColumn& c : store.tableColumns(table)) {
                     columns << c.name;
                     keyed = keyed || c.name.compare(QLatin1String("commodity_cd"), Qt::CaseInsensitive) == 0;
                 }
                 if (keyed || columns.isEmpty()) continue;
                 const StoreResult rows = store.query(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), table));
                 store.exec(QStringLiteral("DROP TABLE %1").arg(table));
                 runSqlFile(store, QStringLiteral(":/database/schema/lnofbusi.sql"));
                 QStringList marks;
                 for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
                 for (const QVariantList& r : rows.rows)
                     store.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table, columns.join(u','), marks.join(u',')),
                                r);
             }
             runSqlFile(store, QStringLiteral(":/database/seed/marine.sql"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 223000, 223999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190300, 190349, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 392, 400,
                          {1342, 2618, 2636, 2637});
         }},
        // The specialty sections: the special-services rows (tpssrvcw and its issued copy) take the
        // section kind and country into their key with the screens' columns, made again with their
        // rows kept as the worksheet's own; the lists, the captions and the messages.
        {96, [](Store& store) {
             const QStringList tables{QStringLiteral("tpssrvcw"), QStringLiteral("tpssrvc")};
             std::vector<std::pair<QStringList, StoreResult>> kept;
             for (const QString& table : tables) {
                 QStringList columns;
                 for (const StoreColumn& c : store.tableColumns(table)) columns << c.name;
                 if (columns.isEmpty() || columns.contains(QStringLiteral("section_kind"), Qt::CaseInsensitive)) {
                     kept.emplace_back();
                     continue;
                 }
                 kept.emplace_back(columns, store.query(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), table)));
                 store.exec(QStringLiteral("DROP TABLE %1").arg(table));
             }
             runSqlFile(store, QStringLiteral(":/database/schema/lnofbusi.sql"));
             for (size_t i = 0; i < kept.size(); ++i) {
                 const auto& [columns, rows] = kept[i];
                 if (columns.isEmpty()) continue;
                 QStringList marks;
                 for (qsizetype c = 0; c < columns.size(); ++c) marks << QStringLiteral("?");
                 const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(tables[qsizetype(i)], columns.join(u','), marks.join(u','));
                 for (const QVariantList& r : rows.rows) store.exec(insert, r);
             }
             runSqlFile(store, QStringLiteral(":/database/seed/specialty.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 224000, 224999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190350, 190399, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {412, 413, 417, 418, 461, 462, 463, 464, 465});
         }},
        // The limits of liability of a worksheet row take its whole record (basis, expense costs,
        // each limit's type and comment, total sum insured) and are keyed by the row alone: the
        // tables are made again, a row's old basis and expense flag kept from the key they stood
        // in. The deductible details and remarks (made by terms.sql), the lists, the two screens'
        // captions and their messages.
        {97, [](Store& store) {
             for (const char* name : {"tliablimitw", "tliablimit"}) {
                 const QString table = QString::fromLatin1(name);
                 QStringList columns;
                 for (const StoreColumn& c : store.tableColumns(table)) columns << c.name.toLower();
                 if (columns.isEmpty() || columns.contains(QStringLiteral("limit_basis_cd"))) continue;
                 const bool issued = columns.contains(QStringLiteral("policy_no"));
                 QString kept = QStringLiteral("wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_type_cd, "
                                               "limit_seq_no, per_occ_limit_amt, agg_limit_amt, userid_cd");
                 if (issued) kept += QStringLiteral(", policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                                    "endorsement_no");
                 const StoreResult rows = store.query(
                     QStringLiteral("SELECT %1 FROM %2 WHERE cov_no = 0 ORDER BY wip_no, wip_iter_no, loc_no, sect_no, "
                                    "risk_no, limit_type_cd, limit_seq_no")
                         .arg(kept, table));
                 store.exec(QStringLiteral("DROP TABLE %1").arg(table));
                 runSqlFile(store, QStringLiteral(":/database/schema/worksheet.sql"));
                 const QString insert =
                     QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_basis_cd, "
                                    "expense_cd, per_occ_limit_amt, agg_limit_amt, userid_cd%2) VALUES (?, ?, ?, ?, ?, "
                                    "?, ?, ?, ?, ?%3)")
                         .arg(table, issued ? QStringLiteral(", policy_iss_off_cd, policy_no, certificate_no, "
                                                             "renewal_cert_no, endorsement_no")
                                            : QString(),
                              issued ? QStringLiteral(", ?, ?, ?, ?, ?") : QString());
                 QSet<QString> seen;
                 for (QVariantList r : rows.rows) {
                     const QString key = QStringList{r[0].toString(), r[1].toString(), r[2].toString(),
                                                     r[3].toString(), r[4].toString()}
                                             .join(u'|');
                     if (seen.contains(key)) continue;  // the first of a row's old keys stands for it
                     seen.insert(key);
                     const QString basis = r[5].toString().trimmed().toUpper();
                     const QString expense = r[6].toString().trimmed();
                     r[5] = basis == u"M" ? basis : QStringLiteral("O");
                     r[6] = expense == u"2" ? expense : QStringLiteral("1");
                     store.exec(insert, r);
                 }
             }
             runSqlFile(store, QStringLiteral(":/database/seed/coverage_terms.sql"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 225000, 225999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190400, 190449, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 23000, 23099,
                          {1777, 1778, 1779, 1780, 1781, 1782, 1824, 1825, 1826});
         }},
        // The automobile sections' vehicles: the vehicle schedules (tvehschdw and its issued copy,
        // made by vehicles.sql), a non-fleet section's vehicle on its motor row, the body and local
        // vehicle types, the two screens' captions and messages.
        {98, [](Store& store) {
             const char* const vehicle[][2] = {
                 {"vehicle_type_cd", "varchar(10)"}, {"purchase_dt", "datetime"},      {"model_year_no", "int"},
                 {"horse_power_no", "numeric(10,2)"}, {"registration_dt", "datetime"}, {"license_no", "varchar(20)"},
                 {"make_model_txt", "varchar(30)"},  {"serial_no", "varchar(20)"},     {"chassis_no", "varchar(15)"},
                 {"units_txt", "varchar(12)"},       {"usage_txt", "varchar(45)"},     {"trade_no", "varchar(4)"},
                 {"tariff_year_txt", "varchar(4)"},  {"vehicle_amt", "money"}};
             for (const char* table : {"tpautow", "tpauto"})
                 for (const auto& c : vehicle)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             runSqlFile(store, QStringLiteral(":/database/seed/automobile.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 226000, 226999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190450, 190499, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {421, 422, 423, 424, 425, 427, 1301});
         }},
        // The additional liability cover: a coverage extension's tariff, commercial branch and
        // class, the combination list of classes by tariff (made by reference.sql) and the three
        // lists; the loss information's claim details (the payments made by claims.sql); the
        // screens' captions and messages.
        {99, [](Store& store) {
             for (const char* table : {"tcovextnw", "tcovextn"})
                 for (const auto& [column, type] : {std::pair{"tariff_cd", "varchar(2)"}, {"com_branch_cd", "varchar(1)"},
                                                    {"class_cd", "varchar(4)"}})
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(column),
                                        QString::fromLatin1(type));
             const char* const claim[][2] = {
                 {"fault_cd", "varchar(2)"},          {"recovery_amt", "money"},          {"driver_first_nm", "varchar(40)"},
                 {"driver_last_nm", "varchar(40)"},   {"item_no", "varchar(10)"},         {"veh_make_nm", "varchar(30)"},
                 {"veh_model_nm", "varchar(30)"},     {"veh_year_no", "varchar(4)"},      {"engine_no", "varchar(30)"},
                 {"chassis_no", "varchar(30)"},       {"license_no", "varchar(20)"},      {"ctpl_no", "varchar(20)"},
                 {"coverage_desc_txt", "varchar(60)"}, {"third_party_fg", "char(1)"},     {"tp_insured_fg", "char(1)"},
                 {"benefit_cd", "char(1)"}};
             for (const auto& c : claim)
                 addColumnIfMissing(store, QStringLiteral("tclaim"), QString::fromLatin1(c[0]), QString::fromLatin1(c[1]));
             runSqlFile(store, QStringLiteral(":/database/seed/liability_cover.sql"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 227000, 227999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190500, 190549, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1, {1322, 1323, 23250});
         }},
        // The marine certificates: the certificate record on the WIP's tcertificate_chl row with
        // the master's counters, the master's rates (tpmarratew and its issued copy, made by
        // marine.sql), the certificate lists, the two screens' captions and messages.
        {100, [](Store& store) {
             const char* const columns[][2] = {
                 {"loc_no", "int NOT NULL DEFAULT 0"}, {"sect_no", "int NOT NULL DEFAULT 0"},
                 {"app_mode", "varchar(2)"},          {"from_cd", "varchar(10)"},
                 {"to_cd", "varchar(10)"},            {"transport_cd", "varchar(10)"},
                 {"class_cd", "varchar(10)"},         {"in_favor_nm", "varchar(90)"},
                 {"insured_nm", "varchar(140)"},      {"insured_rut", "varchar(15)"},
                 {"bl_no", "varchar(30)"},            {"bl_dt", "datetime"},
                 {"packing_cd", "varchar(10)"},       {"route_cd", "varchar(10)"},
                 {"reference_txt", "varchar(30)"},    {"provisional_txt", "varchar(30)"},
                 {"sail_dt", "datetime"},             {"arrival_dt", "datetime"},
                 {"registry_txt", "varchar(30)"},     {"registry_dt", "datetime"},
                 {"access_cd", "varchar(2)"},         {"merc_desc_txt", "varchar(250)"},
                 {"part_cond_txt", "varchar(250)"},   {"certs_exported", "int"},
                 {"certs_imported", "int"},           {"follow_up_no", "varchar(20)"},
                 {"transfer_dt", "datetime"}};
             for (const auto& c : columns)
                 addColumnIfMissing(store, QStringLiteral("tcertificate_chl"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             runSqlFile(store, QStringLiteral(":/database/seed/marine_certificates.sql"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 228000, 228999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190550, 190599, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 2655, 2657, {});
         }},
        // The sabotage and terrorism and product tampering screens: the tampering section's lists,
        // the captions and the messages.
        {101, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/tampering.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 229000, 229999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {414, 415, 416, 419, 420, 442, 450});
         }},
        // The aviation, environmental survey and entertainment screens: the survey's and the
        // entertainment detail's columns on their work tables and issued copies, the record of the
        // renewals whose aviation schedule was cleared (made by schedules.sql), the aircraft,
        // airframe and games lists, the captions and messages; 2618 asks of any changes, not only
        // a commodity's.
        {102, [](Store& store) {
             const char* const survey[][2] = {
                 {"fee_amt", "money"}, {"fee_payer_cd", "char(1)"}, {"description_txt", "varchar(255)"}};
             for (const char* table : {"tpeilsurvw", "tpeilsurv"})
                 for (const auto& c : survey)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             const char* const entertainment[][2] = {{"ent_kind_cd", "char(1)"},
                                                     {"games_type_cd", "varchar(10)"},
                                                     {"event_nm", "varchar(50)"},
                                                     {"band_nm", "varchar(255)"}};
             for (const char* table : {"tpentdetw", "tpentdet"})
                 for (const auto& c : entertainment)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             runSqlFile(store, QStringLiteral(":/database/seed/specialty_details.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 230000, 230999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190650, 190699, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 23500, 23599,
                          {2612, 2613, 2614, 2615, 2616, 2617, 2632, 2633, 2635});
             mendMessageText(store, 2618, QStringLiteral("The commodity changes are not saved. Close anyway?"),
                             QStringLiteral("The changes are not saved. Close anyway?"));
             mendSeedText(store, "tmessage", "message_id", "message_text", 2, 2618,
                          QStringLiteral("货物的变更尚未保存。仍要关闭吗？"), QStringLiteral("更改尚未保存。仍要关闭吗？"));
         }},
        // Crime and the engineering survey: the crime row's details on tflcrimw and its issued copy,
        // the survey request on the location's survey rows, the lists, captions and messages.
        {103, [](Store& store) {
             const char* const crime[][2] = {
                 {"class_cd", "varchar(10)"},         {"rate_modifier", "numeric(9,4)"},
                 {"locn_charge_fg", "char(1)"},       {"employee_cnt", "int"},
                 {"class_pct", "numeric(9,4)"},       {"locn_charge_amt", "numeric(9,4)"},
                 {"judgement_factor", "numeric(9,4)"}, {"prem_class_cd", "varchar(10)"},
                 {"prem_rate", "numeric(9,4)"},       {"prem_stock_value", "numeric(15,4)"},
                 {"prem_rate_factor", "numeric(9,4)"}, {"deductible_amt", "numeric(15,4)"}};
             for (const char* table : {"tflcrimw", "tflcrim"})
                 for (const auto& c : crime)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             const char* const survey[][2] = {
                 {"survey_type_cd", "varchar(10)"},     {"due_dt", "datetime"},
                 {"lob_survey_type_cd", "varchar(10)"}, {"risk_contact_nm", "varchar(45)"},
                 {"contact_phone_no", "varchar(15)"},   {"bi_period_no", "int"},
                 {"bi_type_cd", "varchar(10)"},         {"special_instruct_txt", "varchar(255)"},
                 {"ref_group_cd", "varchar(10)"},       {"app_mode", "varchar(2)"}};
             for (const char* table : {"tpsurveyw", "tpsurvey"})
                 for (const auto& c : survey)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             runSqlFile(store, QStringLiteral(":/database/seed/specialty.sql"));
             // Only the business-interruption types of the reference lists are new.
             for (const QString& line : readResource(QStringLiteral(":/database/seed/reflists.sql")).split(u'\n'))
                 if (line.contains(QLatin1String("'BI-TYPE'")) && line.trimmed().endsWith(u';'))
                     store.exec(line.trimmed().chopped(1));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 231000, 231999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190700, 190749, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 23650, 23650, {1423});
         }},
        // The manager's approval of referrals: its caption, buttons and grid titles, and its messages.
        {104, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 232000, 232999,
                          {118002, 118003, 118004, 118005});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190750, 190799, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 23700, 23799, {1406});
         }},
        // The certificate export: the media of transport, its captions and messages; 2663 is the
        // export's question, the enquiry's row check taking 23802.
        {105, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/marine_export.sql"));
             copyListsToChineseAfterSteps();
             mendMessageText(store, 2663,
                             QStringLiteral("The certificate or endorsement number of this row is not a whole number."),
                             QStringLiteral("More certificates were imported than exported. Take the imported number "
                                            "as the last exported?"));
             mendSeedText(store, "tmessage", "message_id", "message_text", 2, 2663,
                          QStringLiteral("此行的证书号或批单号不是整数。"),
                          QStringLiteral("导入的证书多于已导出的证书。是否以导入的号码作为最后导出的号码？"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 233000, 233999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190800, 190849, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 23800, 23899,
                          {2658, 2659, 2660, 2661});
         }},
        // The bank certificate import: the certificates' recorded values and their process, the
        // import processes, the screen's fixed Spanish captions and the messages of the import and
        // its WIPs.
        {106, [](Store& store) {
             const char* const columns[][2] = {
                 {"ProcessNo", "int"},                {"RecordNo", "int"},
                 {"ref_group_cd", "varchar(10)"},     {"policy_iss_off_cd", "varchar(10)"},
                 {"certificate_no", "int NOT NULL DEFAULT 0"}, {"renewal_cert_no", "varchar(6)"},
                 {"endorsement_no", "int NOT NULL DEFAULT 0"}, {"insured_nm", "varchar(36)"},
                 {"street_txt", "varchar(30)"},       {"comuna_txt", "varchar(15)"},
                 {"city_txt", "varchar(15)"},         {"currency_cd", "varchar(2)"},
                 {"insured_amt", "numeric(19,4)"},    {"gross_premium_amt", "numeric(19,4)"},
                 {"Importable", "varchar(3)"},        {"import_dt", "datetime"}};
             for (const auto& c : columns)
                 addColumnIfMissing(store, QStringLiteral("timpcert_chl"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 234000, 234999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 23900, 23999, {});
         }},
        // The risk status, the payment history and the post-issue wizard: a payment's reason code
        // (the underwriting messages' table is new and made by policy.sql), the captions, titles and
        // messages.
        {107, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("tpolpayno"), QStringLiteral("reason_cd"),
                                QStringLiteral("varchar(10)"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 235000, 235999,
                          {1200, 2824, 2825, 2826, 2831, 2832, 2833, 2834, 2835, 2836, 2837});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190900, 190949, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 24000, 24099,
                          {1430, 1498, 1509, 1464, 1380, 1416, 1440, 1535});
         }},
        // The risk schedule, risk description and inland float screens: the risk's description on
        // the property rows and their issued copies (the schedule and transit tables are made by
        // schedules.sql), the captions and messages; 2632 asks for any amount, not only a fee.
        {108, [](Store& store) {
             for (const char* table : {"tpprptyw", "tpprpty"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("risk_desc_txt"),
                                    QStringLiteral("varchar(255)"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 236000, 236999,
                          {107000, 107001, 107002, 107003, 108000, 108001, 108002, 108003, 39000, 39001, 39002, 808,
                           814});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 190950, 190999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 24100, 24199,
                          {172, 568, 577, 602, 678, 679, 1752, 2632});
             mendMessageText(store, 2632, QStringLiteral("Please enter the survey fee as a number."),
                             QStringLiteral("Please enter the amount as a number."));
             mendSeedText(store, "tmessage", "message_id", "message_text", 2, 2632,
                          QStringLiteral("请以数字输入检验费。"), QStringLiteral("请以数字输入金额。"));
         }},
        // The energy section screens: their code lists, captions and messages. The instalment
        // detail's captions leave 138000-138020 for 237000-237020, keeping an office's own text.
        {109, [](Store& store) {
             store.exec(QStringLiteral("INSERT INTO tlabel (label_id, language_id, label_text) SELECT l.label_id + 99000, "
                                       "l.language_id, l.label_text FROM tlabel l WHERE l.label_id BETWEEN 138000 AND "
                                       "138020 AND NOT EXISTS (SELECT 1 FROM tlabel m WHERE m.label_id = l.label_id + "
                                       "99000 AND m.language_id = l.language_id)"));
             store.exec(QStringLiteral("DELETE FROM tlabel WHERE label_id BETWEEN 138000 AND 138020"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 237000, 237999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 138000, 138031, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 144000, 144026, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 12066, 12069,
                          {12077, 12079, 12080, 12081, 12082, 12083});
             for (const QString& line : readResource(QStringLiteral(":/database/seed/reflists.sql")).split(u'\n'))
                 if ((line.contains(QLatin1String("'PROJECT-TYPE-CODE'")) ||
                      line.contains(QLatin1String("'MAINTENANCE-CODE'"))) &&
                     line.trimmed().endsWith(u';'))
                     store.exec(line.trimmed().chopped(1));
             copyListsToChineseAfterSteps();
         }},
        // The CBU further details: the relationship and package type lists (the CBU tables are made by
        // cbu.sql), the captions, the grid titles and the messages.
        {110, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/cbu.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 238000, 238999,
                          {143001, 143002, 143011, 143012, 143013, 143014, 143015, 143016, 143017, 143018});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 24300, 24399,
                          {12077, 12088, 12114, 12136, 12137, 12138, 12139, 12140, 12141, 12142, 12143, 12168, 12169,
                           12170});
         }},
        // The management liability underwriter analysis: the expiring cover on the section's row, its
        // code lists, captions, headings and messages.
        {111, [](Store& store) {
             const char* const cover[][2] = {
                 {"insurer_nm", "varchar(45)"},          {"lloyds_lead_fg", "char(1)"},
                 {"claims_history_fg", "char(1)"},       {"expiring_limit_amt", "money"},
                 {"expiring_deduct_pct", "numeric(9,4)"}, {"expiring_premium_amt", "money"},
                 {"producer_nm", "varchar(45)"},         {"commission_pct", "numeric(9,4)"},
                 {"remark_id", "int"}};
             for (const char* table : {"tflliabw", "tflliab"})
                 for (const auto& c : cover)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             runSqlFile(store, QStringLiteral(":/database/seed/analysis.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 239000, 239999, {808, 814});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 6000, 6012, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 120000, 120014, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191100, 191149, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 24400, 24499,
                          {406, 407, 408, 409, 410, 411, 466, 467, 468, 469, 470, 471, 566, 1684, 1685, 1686, 1687,
                           1688, 1690});
         }},
        // The engineering survey request of a location and the stock declaration: their tables (made
        // by energy.sql and stock_declaration.sql), the survey's actions, the two screens' captions and messages;
        // message 12038 asks for any required field, as its three screens use it.
        {112, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/energy.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 127000, 127065,
                          {26, 176, 950, 1544, 1545, 1546, 1549, 2373, 2383});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 240000, 240999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1, {1752, 2136, 12038});
             mendMessageText(store, 12038, QStringLiteral("Please enter the proposal date of the quote."),
                             QStringLiteral("Please fill in this required field."));
             mendSeedText(store, "tmessage", "message_id", "message_text", 2, 12038,
                          QStringLiteral("请输入报价的投保日期。"), QStringLiteral("请填写此必填项。"));
         }},
        // The China casualty sections: their lists (the tables are made by casualty.sql), the frame's and
        // the excess casualty screen's captions and messages; 12088 closes a row line of any grid.
        {113, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/casualty.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 140000, 140035, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 141001, 141040, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 241000, 241999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 24600, 24699,
                          {12099, 12102, 12104, 12105, 12112, 12125, 12156});
             mendMessageText(store, 12088, QStringLiteral("of the package grid."), QStringLiteral("of the grid."));
             mendSeedText(store, "tmessage", "message_id", "message_text", 2, 12088, QStringLiteral("（套餐表）。"),
                          QStringLiteral("（表格）。"));
         }},
        // The vessels and the certificates' merchandise and total liability screens: the vessel table
        // (made by marine.sql), the captions, grid headings and messages.
        {114, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 242000, 242999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191250, 191299, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 24700, 24799, {});
         }},
        // The follow-up of quotations and hold covers: the statuses, companies and lost reasons, the
        // outstanding list's captions and headings, the quote dialog's own captions, the expiry
        // batch's captions and the messages of lost business and the batch.
        {115, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/quote_follow_up.sql"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 126000, 126029, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 128000, 128002, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191300, 191349, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 243000, 243999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1,
                          {12035, 12036, 12037, 12040, 12041, 12047, 12048, 12049, 12050, 12052, 24810});
         }},
        // The plant energy screens (chemical, utilities, electronic equipment): their code lists, two
        // more building constructions, and their captions.
        {116, [](Store& store) {
             const char* const lists[] = {"BUILDING-CONSTRUCTION-CODE", "PROTECTION-CODE", "POWERPLANT-TYPE-CODE",
                                          "MAINTENANCE-CONTRACT-CODE", "EQUIPMENT-TYPE-CODE", "AREAS-OF-APP-CODE",
                                          "POWER-SUPPLY-CODE", "EXTINGUISH-EQUIPMENT-CODE", "FIRE-ALARM-INSTALL-CODE",
                                          "RESTRICTACCESS-CONTROL-CODE"};
             // Only the guarded inserts: the construction list's first rows are plain ones.
             for (const QString& line : readResource(QStringLiteral(":/database/seed/reflists.sql")).split(u'\n')) {
                 if (!line.contains(QLatin1String("WHERE NOT EXISTS")) || !line.trimmed().endsWith(u';')) continue;
                 for (const char* list : lists)
                     if (line.contains(u'\'' + QLatin1String(list) + u'\'')) {
                         store.exec(line.trimmed().chopped(1));
                         break;
                     }
             }
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 145000, 145029, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 146000, 146031, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 147000, 147032, {});
         }},
        // The specialty products statistics and the units of a CBU section: their tables (made by
        // cbu.sql), the limit of liability and primary/excess lists, the two screens' captions and
        // messages.
        {117, [](Store& store) {
             runSqlFile(store, QStringLiteral(":/database/seed/cbu.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 245000, 245999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25000, 25099,
                          {12154, 12156, 12179});
         }},
        // The out-of-sequence mode each WIP (and the policy issued from it) records, and the broker
        // session's messages.
        {118, [](Store& store) {
             // The issued record keeps it too, as the bind copies the work record whole.
             for (const char* table : {"tpolicyw", "tpolicy"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("osp_mode"), QStringLiteral("int"));
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25100, 25199, {1026});
         }},
        // A new-business WIP from a loss-history request: the gateway's request tables and the new work
        // tables (made by losshistory.sql), the columns the request's rows fill in the worksheet,
        // locations, deductibles and loss-history master, and the captions and messages.
        {119, [](Store& store) {
             const char* const grid[][2] = {{"durl_sect_cd", "varchar(5)"}, {"durl_risk_cd", "varchar(5)"},
                                            {"durl_cov_cd", "varchar(5)"},  {"durl_row_amt", "money"},
                                            {"durl_amount_txt", "varchar(30)"}};
             for (const char* table : {"twrkgrid", "tpolprm"})
                 for (const auto& c : grid)
                     addColumnIfMissing(store, QString::fromLatin1(table), QString::fromLatin1(c[0]),
                                        QString::fromLatin1(c[1]));
             for (const char* table : {"tdeductw", "tpoldeduct"}) {
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("deduct_cd"),
                                    QStringLiteral("varchar(10)"));
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("remark_id"), QStringLiteral("int"));
             }
             for (const char* table : {"tlocatew", "tlocate"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("durl_remark_txt"),
                                    QStringLiteral("varchar(60)"));
             for (const char* table : {"tdurlmastw", "tdurlmast"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("durl_request_no"),
                                    QStringLiteral("varchar(9)"));
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191500, 191549, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 247000, 247999,
                          {3474, 3475, 3476, 3479, 3484, 3485, 3486, 3487, 3489, 10787, 1030, 2683});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 2643, 2649,
                          {1892, 1893, 1894, 1895, 1901, 1902});
         }},
        // The claims experience and the TRIMO selection: the claim statuses, the TRIMO records'
        // table (made by links.sql), the TRIMO screen's captions and both screens' messages.
        {120, [](Store& store) {
             for (const QString& line : readResource(QStringLiteral(":/database/seed/reflists.sql")).split(u'\n'))
                 if (line.contains(QLatin1String("'CLAIM-STATUS-CODE'")) && line.trimmed().endsWith(u';'))
                     store.exec(line.trimmed().chopped(1));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 248000, 248999,
                          {974, 976, 1694, 2698, 2874, 2875, 2876, 2877});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25300, 25399,
                          {812, 822, 823, 12022, 12027, 12028});
         }},
        // The client information and second address of the Malaysia layout: their captions and the
        // address and commission messages.
        {121, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 64001, 64015,
                          {6, 7, 9, 10, 11, 12, 13, 206, 249, 275, 393, 670, 952, 1264, 1529, 1584, 1585, 1586, 1588,
                           1694, 2708, 2709, 2710, 2711, 2946, 2947, 2948, 249000});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191600, 191649, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 0, -1, {10, 129, 1163});
         }},
        // The commercial general, public and tenant, and employer's liability screens: their captions,
        // grid headings and messages.
        {122, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 139013, 139038, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 141000, 141044, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 142000, 142026, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 250000, 250999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25400, 25499,
                          {12086, 12087, 12089, 12090, 12091, 12092, 12100, 12101, 12103, 12106, 12107, 12108,
                           12122, 12123, 12124, 12126, 12127, 12128, 12129, 12130, 12131, 12132});
         }},
        // The Vireo link's messages (its segment table is made by links.sql).
        {123, [](Store& store) {
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25500, 25599,
                          {1652, 1653, 1654, 1655, 1656, 1657, 1658, 1659, 1660, 1661, 1663});
         }},
        // The product screen of a loss-history request's WIP: the products a major line may become
        // and their map of request coverages (tables made by losshistory.sql), its captions and
        // messages.
        {124, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 252000, 252999, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25600, 25699,
                          {133, 625, 1149, 1310, 1311, 1312, 1313, 1314, 1319, 1320, 1321, 1324, 1325, 1326, 1327,
                           1328, 1329, 1330, 1331, 1333, 1334, 1335, 1336, 1337, 1338, 1341, 1581, 2503, 2511, 2512,
                           2519, 2521, 2536});
         }},
        // Loss-history requests of a policy: the request link and line tables (made by losshistory.sql),
        // the lines, the payment methods, and the captions and messages of the request screens.
        {125, [](Store& store) {
             if (store.query(QStringLiteral("SELECT 1 FROM tdurlline")).rows.isEmpty())
                 runSqlFile(store, QStringLiteral(":/database/seed/durl_lines.sql"));
             runSqlFile(store, QStringLiteral(":/database/seed/payment_methods.sql"));
             copyListsToChineseAfterSteps();
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191800, 191849, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 253000, 253999,
                          {71, 365, 520, 2353, 2364, 2602, 2873, 3490, 3491, 3492, 3493, 3494, 3495, 3496, 3497, 3498,
                           3499, 3500, 3501, 3502, 3503});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25700, 25799,
                          {1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910});
         }},
        // The older request selection: its captions, the texts of its list headings and titles, and
        // its messages.
        {126, [](Store& store) {
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 255000, 255999, {});
             addSeedTexts(store, kSeedLabelsPath, "tlabel", "label_id", "label_text", 191900, 191949, {});
             addSeedTexts(store, kSeedMessagesPath, "tmessage", "message_id", "message_text", 25900, 25999,
                          {133, 1143, 1144, 1145, 1146, 1147, 1148, 1309, 1315, 1316, 1317, 1318, 1321, 1339, 1340,
                           1343, 1629, 2501, 2502, 2504, 2505});
         }},
    };
    return steps;
}


[[noreturn]] void fail(const QString& what) {
    throw StoreError(StoreError::Kind::Failed, what.toStdString());
}

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

QStringList resourceFiles(const QString& dir, const QString& pattern) {
    QStringList out;
    const QDir d(dir);
    for (const QString& name : d.entryList({pattern}, QDir::Files, QDir::Name))
        out << d.filePath(name);
    return out;
}

// Runs the statements of one SQL file. A statement ends at a ";" that ends its line;
// whole-line "--" comments are dropped.
void runSqlFile(Store& store, const QString& path) {
    const QStringList lines = readResource(path).split('\n');
    QString statement;
    int firstLine = 0;
    auto flush = [&] {
        const QString sql = statement.trimmed();
        statement.clear();
        if (sql.isEmpty()) return;
        try {
            store.exec(sql);
        } catch (const StoreError& e) {
            throw StoreError(e.kind, QStringLiteral("%1 line %2: %3")
                                         .arg(path)
                                         .arg(firstLine)
                                         .arg(QString::fromStdString(e.what()))
                                         .toStdString());
        }
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().startsWith(QLatin1String("--"))) continue;
        if (statement.trimmed().isEmpty()) firstLine = i + 1;
        const QString right = line.trimmed();
        if (right.endsWith(';')) {
            statement += line.left(line.lastIndexOf(';'));
            flush();
        } else {
            statement += line;
            statement += '\n';
        }
    }
    flush();
}

// Texts of a seed file, each row as the seed file gives it.
void loadTexts(Store& store, const QString& path, const QString& insertSql) {
    for (const SeedText& t : readSeedTexts(path)) {
        try {
            store.exec(insertSql, {t.number, t.languageId, t.text});
        } catch (const StoreError& e) {
            throw StoreError(e.kind, QStringLiteral("%1 line %2: %3")
                                         .arg(path)
                                         .arg(t.line)
                                         .arg(QString::fromStdString(e.what()))
                                         .toStdString());
        }
    }
}

void seed(Store& store, bool demo) {
    for (const QString& f : resourceFiles(QStringLiteral(":/database/seed"), QStringLiteral("*.sql")))
        if (f != kListsInChinesePath) runSqlFile(store, f);
    loadTexts(store, kSeedMessagesPath,
              QStringLiteral("INSERT INTO tmessage (message_id, language_id, message_text) "
                             "VALUES (?, ?, ?)"));
    loadTexts(store, kSeedLabelsPath,
              QStringLiteral("INSERT INTO tlabel (label_id, language_id, label_text) "
                             "VALUES (?, ?, ?)"));
    if (demo) {
        for (const QString& f :
             resourceFiles(QStringLiteral(":/database/seed/demo"), QStringLiteral("*.sql")))
            runSqlFile(store, f);
        // The review list's renewals fall due from the office's first start.
        MoveDemoRenewalsDue(store, QDate::currentDate());
    }
    runSqlFile(store, kListsInChinesePath);
}

}  // namespace

void applySchemaAndSeed(Store& store, bool demo) {
    const QStringList schemaFiles =
        resourceFiles(QStringLiteral(":/database/schema"), QStringLiteral("*.sql"));
    if (schemaFiles.isEmpty()) fail(QStringLiteral("the schema files are missing from the program"));

    const bool ownTransaction = !store.inTransaction();
    if (ownTransaction) store.begin();
    try {
        const bool isNew = store.tableColumns(QStringLiteral("tschema_version")).isEmpty();
        store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tschema_version (version int NOT NULL)"));
        int version = 0;
        if (!isNew) {
            const StoreResult r = store.query(QStringLiteral("SELECT MAX(version) FROM tschema_version"));
            if (!r.rows.isEmpty() && !r.rows.first().isEmpty()) version = r.rows.first().first().toInt();
        }
        if (version > kSchemaVersion)
            fail(QStringLiteral("the database has schema version %1; this program knows only up to %2")
                     .arg(version)
                     .arg(kSchemaVersion));

        for (const QString& f : schemaFiles) runSqlFile(store, f);
        if (!isNew) {
            listsInChineseDue = false;
            for (const UpgradeStep& step : upgradeSteps())
                if (step.toVersion > version) step.apply(store);
            if (std::exchange(listsInChineseDue, false)) runSqlFile(store, kListsInChinesePath);
        }
        // Before the seed, so a seed text longer than its column fails here, and its amounts
        // are kept to their columns' decimals.
        store.keepDecimalsExact();
        store.enforceColumnWidths();
        store.countSecurityChanges();

        store.exec(QStringLiteral("DELETE FROM tschema_version"));
        store.exec(QStringLiteral("INSERT INTO tschema_version (version) VALUES (?)"), {kSchemaVersion});

        if (isNew) seed(store, demo);
        if (ownTransaction) store.commit();
    } catch (...) {
        if (ownTransaction && store.inTransaction()) store.rollback();
        throw;
    }
}

int schemaVersion() { return kSchemaVersion; }

}  // namespace koru::engine
