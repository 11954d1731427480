// The seed and the upgrade of an older database: the office's country is found in the client
// screens' country list, also in a database seeded before the codes were mended; a database made
// before the client name index gets it.
#include "database/engine/seed_loader.h"

#include <algorithm>

#include "database/engine/server.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Checks on each store that a second start brings an older database up to date without losing what
// the office holds. ProcedureTest supplies the server, the session and `run`. A test first reads
// what the seed gave, then takes the database back with SQL that drops, deletes or rewrites things
// and lowers tschema_version, then calls initAgain and queries the result. The version must be
// lowered before initAgain, since it tells the upgrade where to begin. Statements that rebuild
// tables go through `server->sql`, while batches of rows and the checks go through `run`, which
// needs the session that initAgain replaces.
class SeedTest : public ProcedureTest {
protected:
    // Reads the list through the stored procedure instead of from treftab, so the tests see what
    // that procedure returns. The codes are trimmed because a fixed-width column may pad them, and
    // they keep the order the procedure gave. The tests compare whole lists, so a change of that
    // order fails them too.
    QStringList countryCodes() {
        QStringList codes;
        for (const QStringList& row : firstResult(run("exec cl_cr_select_treftab 'COUNTRY-CODE', 'CHN001'")).rows)
            codes << row[0].trimmed();
        return codes;
    }
    // Both calls of `value(0)` give an empty default when there is no row or no column. A missing
    // office profile therefore yields an empty string, which is not in the country list, and the
    // test fails on its expectation instead of indexing past the end.
    QString officeCountry() { return firstResult(run("select country_cd from toffprof")).rows.value(0).value(0); }
    // Plays another start of the program on the database as the test left it. ASSERT macros return
    // from this helper alone and not from the test that called it, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. Without the wrapper a test would go on with an empty session after
    // a failed upgrade.
    void initAgain() {
        // The session from before the upgrade ends first. From here until the login below
        // `session` is empty, so nothing in between may call a helper that needs it.
        session.reset();
        // The name must be that of the database the tests changed, as the upgrade is wanted on
        // that one. A failed start carries its reason in `again.error`, which the next line puts
        // into the test's output.
        const auto again = engine::initServer(server->adminPlace(), QStringLiteral("KORU"), true);
        ASSERT_TRUE(again.ok) << again.error.toStdString();
        session = login(tester(), QStringLiteral("secret-1"));
        ASSERT_TRUE(session);
        // A new login has to choose its database again; the choice made on the old session went
        // with it.
        session->use(QStringLiteral("KORU"));
    }
    // Whether the database has an index of that name: making another one by it fails.
    bool hasIndex(const QString& name) {
        // The name is tried out instead of looked up, which works alike on both stores with no
        // query of their different catalogs. A StoreError of whatever cause is read as the name
        // being taken, so tclient and its client_no column must exist when this is called.
        try {
            server->sql(QStringLiteral("KORU"), QStringLiteral("CREATE INDEX %1 ON tclient (client_no)").arg(name));
        } catch (const engine::StoreError&) {
            return true;
        }
        // The trial index has to go again. In UpgradeAddsTheClientNameIndex the helper is called
        // just before the upgrade and must answer false; an index left over from that call would
        // make the call after the upgrade answer true even if the upgrade had built nothing.
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP INDEX %1").arg(name));
        return false;
    }
};

// Runs on the database as seeded, with no upgrade. The office's country comes from toffprof and
// the list from the reference tables, two places that must agree: if one of them changes its codes
// alone, the second expectation fails.
TEST_P(SeedTest, OfficeCountryIsInTheCountryList) {
    // The whole list is compared, so a missing code, an extra one or another order fails.
    // UpgradeMendsThreeLetterCountryCodesOnce builds on these three codes being there.
    EXPECT_EQ(countryCodes(), (QStringList{"CL", "CN", "HK"}));
    EXPECT_TRUE(countryCodes().contains(officeCountry()));
}

// Follows three codes from version 1. CHN has no CN beside it and becomes CN, and HKG becomes HK
// in the same way. CHL would become CL, but a CL row of the same group, list and language is
// already there, so that one stays as it is.
TEST_P(SeedTest, UpgradeMendsThreeLetterCountryCodesOnce) {
    // A database as the first seed left it, plus a two-letter row someone already added for Chile.
    ASSERT_TRUE(run("update treftab set code = 'CHN' where table_name = 'COUNTRY-CODE' and code = 'CN'\n"
                    "update treftab set code = 'HKG' where table_name = 'COUNTRY-CODE' and code = 'HK'\n"
                    "insert into treftab (ref_group_cd, table_name, code, language_id, description) "
                    "values ('CHN001', 'COUNTRY-CODE', 'CHL', 1, 'Chile (old)')\n"
                    "update tschema_version set version = 1")
                    .ok);
    // Before this start the list holds CHL, CHN, CL and HKG. The start must succeed although one
    // of the four cannot be renamed, so a clash of keys may not stop the upgrade.
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // CHL stays beside the existing CL rather than break the key.
    EXPECT_EQ(countryCodes(), (QStringList{"CHL", "CL", "CN", "HK"}));
    // The expected version is asked from the engine and not written as a number, so this line
    // still holds when a later version is added. It shows that the upgrade ran to its end and
    // recorded that.
    EXPECT_EQ(firstResult(run("select version from tschema_version")).rows.value(0).value(0), QString::number(engine::schemaVersion()));
}

// Covers a database that already has rows when the index is built. The order of the probes
// matters: present after the seed, absent after the drop, present after the upgrade, so that the
// last answer can come from the upgrade alone.
TEST_P(SeedTest, UpgradeAddsTheClientNameIndex) {
    EXPECT_TRUE(hasIndex(QStringLiteral("tclient_name")));
    // A counter-check of the helper itself: for a name nobody uses it must say false. If creating
    // an index failed for some other reason, hasIndex would answer true here, and the checks
    // around this one would prove nothing.
    EXPECT_FALSE(hasIndex(QStringLiteral("tclient_no_such_index")));
    // A database of version 2, before the index, with its clients.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP INDEX tclient_name"));
    // The client is written while the index is missing, so the upgrade has to build the index over
    // a row that exists. Version 2 is the last one before the step under test.
    ASSERT_TRUE(run("insert into tclient (ref_group_cd, client_no, last_name) values ('CHN001', '1', 'WONG')\n"
                    "update tschema_version set version = 2")
                    .ok);
    // Makes sure the drop took effect and that the insert and the version change did not bring the
    // index back. An ASSERT is used because the rest of the test means nothing if the index is
    // still there.
    ASSERT_FALSE(hasIndex(QStringLiteral("tclient_name")));
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_TRUE(hasIndex(QStringLiteral("tclient_name")));
    // The range form of a search for names beginning with WO: the upper bound WP is the prefix
    // with its last letter raised by one. WONG is not below WO, and its second letter O sorts
    // before P, so it lies inside. The row written before the upgrade must still be found this
    // way.
    EXPECT_EQ(value(run("select last_name from tclient where ref_group_cd = 'CHN001' and last_name >= 'WO' "
                        "and last_name < 'WP'")),
              "WONG");
    EXPECT_EQ(value(run("select version from tschema_version")), QString::number(engine::schemaVersion()));
}

// The search reads names from tclntkey, not from tclient alone, so a client without keys is stored
// but cannot be found. The test removes the keys of all clients, lets the upgrade rebuild them,
// and counts them to see that a further start adds none.
TEST_P(SeedTest, UpgradeGivesTheClientsThereTheirSearchNameKeys) {
    // A database of the version before the name keys, with a client written without them.
    ASSERT_TRUE(run("insert into tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, local_name) "
                    "values ('CHN001', '77', '001', 'Lin Tao', '')\n"
                    "delete from tclntkey\n"
                    "update tschema_version set version = 8")
                    .ok);
    // Collects the second column of the search result, the client number. The pattern is written
    // in small letters while the stored name is Lin Tao, so a hit also shows that the rebuilt key
    // is matched without regard to case.
    auto found = [this] {
        QStringList numbers;
        for (const QStringList& r : firstResult(run("exec CL_CHN_CLIENT_NAME_SEARCH '001','lin%','%',''")).rows)
            numbers << r[1];
        return numbers;
    };
    // Proves the starting point: the client row exists, yet the search finds nothing. Without this
    // check the expectations after the upgrade could pass on a search that never needed the keys.
    ASSERT_TRUE(found().isEmpty());
    // Running the step again (a second start of the same program) keeps one key per name.
    for (int pass = 0; pass < 2; ++pass) {
        // The pass number goes into the failure text, which tells a rebuild that failed (0) from a
        // repeated start that spoiled the result (1).
        SCOPED_TRACE(pass);
        // The version is lowered once, before the loop. The first pass therefore upgrades from
        // version 8, and the second starts on the version that the first pass left behind.
        ASSERT_NO_FATAL_FAILURE(initAgain());
        // Compares the whole list, so the client must appear exactly once, and no other client may
        // match the pattern.
        EXPECT_EQ(found(), QStringList{"77"});
        // One key is right for this client: it has a last name, and its local name is empty and
        // gives no key. A second copy made by the repeated start would raise the count to 2.
        EXPECT_EQ(value(run("select count(*) from tclntkey where client_no = '77'")), "1");
    }
    // The demo clients got theirs back too.
    EXPECT_EQ(value(run("select count(*) from tclntkey where client_no = '8000002'")), "2");
}

// One test for two situations. On PostgreSQL the columns are really gone and the step must add
// them; on SQLite they are still there and the step must pass over them without an error. The
// expectations after the upgrade are the same for both.
TEST_P(SeedTest, UpgradeGivesTheProductTablesTheirStructureColumns) {
    // A database of version 3: the product header and sections without the structure columns
    // (SQLite's width triggers name every column, so there the columns stay and the step must
    // leave them be).
    if (onPostgreSQL(GetParam())) {
        // The three columns belong to tproduct and go one statement at a time. The two statements
        // after the loop take one column each from other tables, so the step is tried on three
        // tables in all.
        for (const char* column : {"loc_detail_form_cd", "term_days_off", "blank_liab_fg"})
            server->sql(QStringLiteral("KORU"), QStringLiteral("ALTER TABLE tproduct DROP COLUMN %1").arg(column));
        server->sql(QStringLiteral("KORU"), QStringLiteral("ALTER TABLE tprodsect DROP COLUMN form_cd"));
        server->sql(QStringLiteral("KORU"), QStringLiteral("ALTER TABLE tprodrisk DROP COLUMN local_nm"));
    }
    // A product written in the old form, naming none of the columns concerned. It stands for the
    // products an office already has, which must come through the upgrade with their values.
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, major_line_cd) values ('CHN001', 'OLD', '01')\n"
                    "update tschema_version set version = 3")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // One query checks both halves: the row still has its major line, and the columns that were
    // added hold NULL in it, not a default. If a column were missing the batch would fail, and the
    // value would not be 01.
    EXPECT_EQ(value(run("select major_line_cd from tproduct where product_cd = 'OLD' and loc_detail_form_cd is null "
                        "and term_days_off is null and blank_liab_fg is null")),
              "01");
    // These two selects ask for the column and do not look at rows. A missing column makes the
    // batch fail, while an empty table is still `ok`.
    EXPECT_TRUE(run("select form_cd from tprodsect").ok);
    EXPECT_TRUE(run("select local_nm from tprodrisk").ok);
    EXPECT_EQ(value(run("select version from tschema_version")), QString::number(engine::schemaVersion()));
}

// Drops all the listed columns from one database, sets the version to the oldest one in the table
// and upgrades once. A new step that adds a column to an existing table needs one more line in the
// table; the code below does not change.
TEST_P(SeedTest, UpgradeAddsTheColumnsOfEachLaterVersion) {
    // A database one version before each step, without the column the step adds (on SQLite the
    // width triggers keep every column, so there the step must leave it be).
    const struct {
        // The last version that lacked the column, so 4 stands for a column that came with the
        // step after version 4. The smallest value in the table decides where the single upgrade
        // starts; the others show to which step a column belongs.
        int before;
        const char* table;
        const char* column;
    } cases[] = {
        {4, "tprodcvrg", "local_nm"},         {5, "tclient", "customer_level"},
        {6, "tproduct", "market_segment_cd"}, {6, "tpolkeyw", "product_eff_dt"},
        {7, "twrkgrid", "cancel_type_desc"},  {9, "tpolicyw", "lead_policy_no"},
        {9, "tpolkeyw", "copied_fg"},         {10, "tpropcode", "sic_cd"},
        {11, "tprospect", "address_line1"}, {11, "tprospect", "mobile_phone"},
        {12, "taddrs", "address_list_id"},  {12, "taddrs", "mailing_fg"},
        {13, "tprnwrulw", "trans_type_cd"}, {13, "tprnwrulw", "userid_cd"},
        {14, "tprodcom", "comm_src_cd"},
        {20, "tprodcvrg", "base_rate_pct"}, {20, "tprodcvrg", "base_rate_limit_amt"},
        {20, "tprodcvrg", "declined_fg"},
        {21, "tlocatew", "local_occ_cd"},
        {23, "tpolkeyw", "pol_status_cd"},  {23, "tpolicy", "last_upd_dt"},
        {23, "tlad", "wip_no"},             {23, "tprnwrul", "userid_cd"},
        {23, "tloclad", "wip_no"},
        {24, "tlocatew", "key_loc_fg"},
        {25, "tpolcommw", "comm_level_cd"}, {25, "tpolcommw", "trans_type_cd"},
        {25, "tpolcomm", "comm_level_cd"},  {25, "tpolcomm", "trans_type_cd"},
        {25, "tproduct", "comm_round_dec_no"}, {25, "tproduct", "comm_round_cd"},
        {26, "tlocatew", "cresta_zone_cd"}, {26, "tlocate", "loc_status_cd"},
        {26, "tlocatew", "survey_dt"},
        {27, "tproduct", "multi_line_fg"},
        {28, "tuserrestrict", "company_cd"}, {28, "tuserrestrict", "product_restrict_fg"},
        {30, "twrkgrid", "row_status_txt"}, {30, "tpolprm", "row_status_txt"},
        {31, "tpavschdw", "deleted_fg"},    {31, "tpavschd", "deleted_fg"},
        {32, "tcontact", "owner_cd"},       {32, "tcontact", "second_key"},
        {32, "tcontact", "phone_key"},      {32, "tcontact", "position_cd"},
        {33, "tpprptyw", "pd_bi_fg"},       {33, "tpprpty", "no_of_stories"},
        {34, "tpprptyw", "constr_cd"},      {34, "tpprpty", "fire_brigade_cd"},
        {35, "tpprptyw", "bi_value"},       {35, "tpprpty", "indemnity_period_months"},
        {35, "tcovextnw", "fire_rate"},     {35, "tcovextn", "fire_prem_amt"},
        {37, "tpprptyw", "pd_tsi_amt"},     {37, "tpprpty", "key_loss_est_cd"},
        {37, "tpprptyw", "bi_mfl_pct"},
        {38, "tpprptyw", "pdbi_tsi_amt"},   {38, "tpprpty", "pdbi_kind_cd"},
        {38, "tpboilmcw", "pdbi_mas_pct"},  {38, "tpboilmc", "pdbi_stop_loss_amt"},
        {38, "tpprptyw", "last_survey_dt"}, {38, "tpprpty", "hro_cd"},
        {38, "tblockno", "construction_cd"},
        {40, "tpolchgw", "charge_pct"},      {40, "tpolchg", "exempt_flags_txt"},
        {40, "tinstallw", "install_end_dt"}, {40, "tinstall", "total_prem_amt"},
        {41, "tqqaddflds_chl", "premium_from_amt"}, {41, "tqqaddflds_chl", "no_of_months"},
        {43, "tinstallw", "tax_amt"},       {43, "tinstall", "tax_fraction"},
        {43, "tpolicyw", "inst_charge_mode_cd"}, {43, "tpolicy", "inst_charge_mode_cd"},
        {50, "tpolicyw", "premium_type_cd"}, {50, "tpolicy", "premium_type_cd"},
        {53, "tpolicyw", "incept_tba_fg"},   {53, "tpolicy", "incept_tba_fg"},
        {54, "tcancrsnw", "cancel_type_cd"}, {54, "tcancrsn", "cancel_type_desc"},
        {83, "tpprpty_chn", "policy_no"},    {83, "tpprpty_adtnl", "endorsement_no"},
        {84, "tpolprtq", "copies_done"},
        {89, "tpolicyw", "lead_coinsurer_no"}, {89, "tpolicy", "coin_level_cd"},
    };
    // One database of the oldest version, missing every one of those columns at once, as an
    // office that skipped many versions has it: one upgrade runs every later step in order (an
    // upgrade per case ran the later steps again each time and grew with every version).
    int oldest = engine::schemaVersion();
    // The loop does two jobs: it finds the starting version and, on PostgreSQL, takes the columns
    // away. Both must be done for the whole table before the upgrade begins, because the upgrade
    // runs once for all cases.
    for (const auto& c : cases) {
        // Starts from the current version and can go down only. With the table above the result is
        // 4, from the tprodcvrg line, so the steps after version 4 run in order. A case older than
        // that would move the start back by itself.
        oldest = std::min(oldest, c.before);
        if (onPostgreSQL(GetParam()))
            server->sql(QStringLiteral("KORU"), QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                                    .arg(QLatin1String(c.table), QLatin1String(c.column)));
    }
    // Must come after the loop, when the minimum over all cases is known. Set too high, the
    // version would make the upgrade skip the steps for the columns of older cases, and the checks
    // below would miss those columns.
    ASSERT_TRUE(run(QStringLiteral("update tschema_version set version = %1").arg(oldest)).ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // The columns are looked for on both stores. On SQLite nothing was dropped, so there the loop
    // shows that steps meeting an existing column did not fail and did not remove it.
    for (const auto& c : cases) {
        // Names the column in a failure, for example tprodcvrg.local_nm. Without it the many
        // passes through this loop would all report the same line.
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        // A select that runs is the proof that the column exists. Its type and its values are not
        // compared here; tests that care about them have their own checks.
        EXPECT_TRUE(run(QStringLiteral("select %1 from %2").arg(QLatin1String(c.column), QLatin1String(c.table))).ok);
    }
    EXPECT_EQ(value(run("select version from tschema_version")), QString::number(engine::schemaVersion()));
}

// A database from before the typed addresses gets their types and the address screen's texts,
// and keeps a text it already had.
TEST_P(SeedTest, UpgradeBringsTheAddressTypesAndTexts) {
    // The delete takes the six messages away in all languages, and the insert puts one back in
    // language 1 with words of the office's own. The upgrade thus meets a gap and an existing row
    // side by side, and has to fill the one without touching the other.
    ASSERT_TRUE(run("delete from treftab where table_name = 'ADDRESS-TYPE-CODE'\n"
                    "delete from tmessage where message_id between 1083 and 1087 or message_id = 1501\n"
                    "delete from tlabel where label_id between 3000 and 3016\n"
                    "insert into tmessage (message_id, language_id, message_text) values (1084, 1, 'New one')\n"
                    "update tschema_version set version = 29")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'ADDRESS-TYPE-CODE' and language_id = 1")), "5");
    // Six is the five numbers from 1083 to 1087 plus 1501. One of the six is the row written by
    // the test, so five had to come from the upgrade; a second row for 1084 would make it seven.
    EXPECT_EQ(value(run("select count(*) from tmessage where (message_id between 1083 and 1087 or message_id = 1501) "
                        "and language_id = 1")),
              "6");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 1084 and language_id = 1")), "New one");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 3015")), "Mailing Address");
    // Here the version is not lowered again, so this is an ordinary further start. The count of
    // address types after it must be the same five as before.
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'ADDRESS-TYPE-CODE' and language_id = 1")), "5");
}

// A database from before the policy selection's lists gets their captions and reasons in both
// languages, and keeps a text it already had.
TEST_P(SeedTest, UpgradeBringsThePolicySelectionTexts) {
    // Label 150113 is put back in language 1 alone. The upgrade must therefore decide by number
    // and language together: it leaves the English row and still has to add the one in language 2.
    ASSERT_TRUE(run("delete from tlabel where label_id between 150100 and 150135\n"
                    "insert into tlabel (label_id, language_id, label_text) values (150113, 1, 'Why')\n"
                    "delete from tmessage where message_id between 20391 and 20396 or message_id in (133, 2529)\n"
                    "update tschema_version set version = 50")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Eight is the six numbers from 20391 to 20396 plus 133 and 2529, counted in language 1.
    EXPECT_EQ(value(run("select count(*) from tmessage where (message_id between 20391 and 20396 "
                        "or message_id in (133, 2529)) and language_id = 1")),
              "8");
    // The range 150100 to 150135 has 36 numbers, and two languages make 72 rows. The row the test
    // wrote is one of them, so the total comes out right only if 150113 received its missing
    // language and no number was added twice.
    EXPECT_EQ(value(run("select count(*) from tlabel where label_id between 150100 and 150135")), "72");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 150113 and language_id = 1")), "Why");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 150135 and language_id = 2")),
              QString::fromUtf8("批改"));
}

// A database from before the cancellation types gets the reasons and the texts of the reason and
// type screen, and keeps a reason it already had.
TEST_P(SeedTest, UpgradeBringsTheCancellationReasonsAndTexts) {
    // The statements depend on their order. The delete leaves just the reason 05 in the list, so
    // the update that follows needs no code in its condition to mark that reason and no other.
    ASSERT_TRUE(run("delete from treftab where table_name = 'CANCEL-REASON-CD' and code <> '05'\n"
                    "update treftab set description = 'Own words' where table_name = 'CANCEL-REASON-CD'\n"
                    "delete from tmessage where message_id in (206, 309, 1758, 2518, 2520)\n"
                    "delete from tlabel where label_id between 8000 and 8023\n"
                    "update tschema_version set version = 54")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Nine reasons have to come from the upgrade to make ten with the 05 that stayed. An upgrade
    // that skipped the list because it was not empty would leave one.
    EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'CANCEL-REASON-CD' and language_id = 1")), "10");
    EXPECT_EQ(value(run("select description from treftab where table_name = 'CANCEL-REASON-CD' and code = '05'")),
              "Own words");
    EXPECT_EQ(value(run("select count(*) from tmessage where message_id in (206, 309, 1758, 2518, 2520) and language_id = 1")), "5");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 8000")), "Cancellation Reason/Type");
}

// A database with the older print queue: its rows move to the one document queue, numbered after
// what that holds, printed ones with their time; the old table goes, and the print selection's
// texts come.
TEST_P(SeedTest, UpgradeMovesTheOlderPrintQueueIntoTheDocumentQueue) {
    // The older table is not part of the database the fixture makes, so the test creates it in its
    // earlier shape. The document queue tpolprtq already exists, and the two have different column
    // names and different marks for a printed job.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tprintqueue (print_id int NOT NULL PRIMARY KEY, wip_no varchar(10) NOT NULL, "
                               "wip_iteration_no varchar(2) NOT NULL, pol_iss_off_cd varchar(10) NOT NULL, "
                               "location_no int NOT NULL DEFAULT 0, document_cd varchar(10) NOT NULL, "
                               "printer_name varchar(100), print_dt datetime, printed_fg char(1) NOT NULL DEFAULT 'N')"));
    // Each row stands for a case: print 1 is done, with printer and date; print 2 is waiting, with
    // neither. Job 5 already sits in the new queue, so the moved rows cannot keep the numbers 1
    // and 2 by mere chance and have to follow on from 5.
    ASSERT_TRUE(run("insert into tprintqueue (print_id, wip_no, wip_iteration_no, pol_iss_off_cd, location_no, "
                    "document_cd, printer_name, print_dt, printed_fg) values (1, 'W1', '1', '001', 2, 'ncde', 'lp', "
                    "'2021-03-15T00:00:00.000', 'Y'), (2, 'W1', '1', '001', 0, 'prem', NULL, NULL, 'N')\n"
                    "insert into tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, document_cd) "
                    "values (5, 'W2', '1', '001', 'PEDC')\n"
                    "delete from tlabel where label_id between 133000 and 133016 or label_id = 10707\n"
                    "delete from tmessage where message_id = 771\n"
                    "update tschema_version set version = 53")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Asks for the WIP of the moved rows only, which leaves out job 5, and sorts by job number so
    // that the rows can be checked by position.
    const auto rs = firstResult(run("select job_no, document_cd, location_no, printer_name, status_cd, "
                                    "completed_time from tpolprtq where wip_no = 'W1' order by job_no"));
    // An ASSERT, because the lines below index both rows directly and would read past the end if a
    // row had been lost.
    ASSERT_EQ(rs.rows.size(), 2);
    // Print 1 becomes job 6, one above the highest number there. Its printed flag Y has turned
    // into the status P, and the other fields are carried over unchanged.
    EXPECT_EQ(rs.rows[0].mid(0, 5), (QStringList{"6", "ncde", "2", "lp", "P"}));
    // The print date has become the completion time. Only the beginning of the text is compared,
    // so the test does not depend on how the time of day is written after it.
    EXPECT_TRUE(rs.rows[0][5].startsWith("Mar 15 2021")) << rs.rows[0][5].toStdString();
    // Print 2 becomes job 7 with the status Q, since its flag was N. The missing printer is stored
    // as a real NULL, which results show as the word NULL.
    EXPECT_EQ(rs.rows[1].mid(0, 5), (QStringList{"7", "prem", "0", "NULL", "Q"}));
    EXPECT_EQ(rs.rows[1][5], "NULL");
    // The batch is expected to fail: reading a table that no longer exists is an error, and that
    // is how its removal is seen.
    EXPECT_FALSE(run("select count(*) from tprintqueue").ok);
    // The range and the single number name 18 labels, which in two languages could give 36 rows.
    // The seed has 30, so not every number in the range is in use; a new caption in it changes
    // this figure.
    EXPECT_EQ(value(run("select count(*) from tlabel where label_id between 133000 and 133016 or label_id = 10707")),
              "30");
    EXPECT_EQ(value(run("select count(*) from tmessage where message_id = 771")), "2");
    // Once moved, a second start finds nothing to move.
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Three is job 5 and the two moved rows. Jobs moved a second time would raise it, and so would
    // rows that the seed itself put into the queue.
    EXPECT_EQ(value(run("select count(*) from tpolprtq")), "3");
}

// A database from before the additional interests gets their types and the texts of their save's
// checks, once.
TEST_P(SeedTest, UpgradeBringsTheAdditionalInterestTypesAndTexts) {
    // Unlike a plain second start, this test makes the upgrade step itself run twice, by lowering
    // the version again at the end of each pass. The second run meets its own rows and must not
    // add them again.
    ASSERT_TRUE(run("delete from treftab where table_name = 'ADDL-INTEREST-CODE'\n"
                    "delete from tmessage where message_id in (91, 92, 12053, 162, 33, 163)\n"
                    "update tschema_version set version = 39")
                    .ok);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_NO_FATAL_FAILURE(initAgain());
        EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'ADDL-INTEREST-CODE' and language_id = 1")), "7");
        EXPECT_EQ(value(run("select count(*) from tmessage where message_id in (91, 92, 12053, 162, 33, 163) "
                            "and language_id = 1")), "6");
        // Puts the version back so that the next pass goes through the same step once more.
        // Without this line the second pass would start on the current version and could not show
        // that the step may be repeated.
        ASSERT_TRUE(run("update tschema_version set version = 39").ok);
    }
}

// A database from before the entity locations gets the entity list, once.
TEST_P(SeedTest, UpgradeBringsTheEntityList) {
    // The list is emptied once, before the loop. In the first pass the step has to fill it; in the
    // second it finds the four entries already there, and the count has to stay at four.
    ASSERT_TRUE(run("delete from treftab where table_name = 'ENTITY-CODE'\n"
                    "update tschema_version set version = 42")
                    .ok);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_NO_FATAL_FAILURE(initAgain());
        EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'ENTITY-CODE' and language_id = 1")), "4");
        ASSERT_TRUE(run("update tschema_version set version = 42").ok);
    }
}

// A database made before the trace switch said where its file goes gains that text.
TEST_P(SeedTest, UpgradeBringsTheTraceFileText) {
    // Takes the message away in all its languages. The version change follows as a batch of its
    // own, and both must succeed before the restart.
    ASSERT_TRUE(run("delete from tmessage where message_id = 21120").ok);
    // The version before the step that brings the text.
    ASSERT_TRUE(run("update tschema_version set version = 44").ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 21120 and language_id = 1")),
              "The SQL trace is written to this file, which only you can read:");
}

// Tables new since a database was made come with the next start, empty.
TEST_P(SeedTest, UpgradeCreatesTheSalesSupervisorAndCampaignTables) {
    // The same names serve for dropping and for checking, so a table added here is covered on both
    // sides. The test below, starting at version 19, needs two of them in an older shape and
    // builds those itself.
    const char* const tables[] = {"tprodsupv", "tsalescamp", "tpolsupv", "tpolsalescamp"};
    for (const char* table : tables) server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(table));
    ASSERT_TRUE(run("update tschema_version set version = 44").ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        // A count that runs shows the table is back. The version is 44 here, and the tables are
        // missing altogether, unlike in a database that has them in an older form.
        EXPECT_TRUE(run(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).ok);
    }
}

// A database of version 19 kept a WIP's supervisors and related producers without what the commit
// sends besides the commission: its rows gain the columns empty, and the next commit fills them.
TEST_P(SeedTest, UpgradeGivesTheStoredRelatedProducersTheCommitsOtherValues) {
    // The columns both tables begin with. The text ends in a comma and a space because each
    // table's own columns are joined directly behind it when the CREATE statement is put together.
    const char* const key = "policy_no varchar(10) NOT NULL, certificate_no int NOT NULL, renewal_cert_no varchar(6) "
                            "NOT NULL, endorsement_no int NOT NULL, policy_iss_off_cd varchar(10) NOT NULL, wip_no "
                            "varchar(10) NOT NULL, wip_iteration_no varchar(2) NOT NULL, ";
    // One line per table: its name, the columns that follow the shared ones, and the values for
    // those columns. The values must match the columns in number and order, since the INSERT below
    // names no columns.
    const char* const tables[][3] = {
        {"tpolsupv", "supervisor_cd varchar(10) NOT NULL, commission numeric(10,4) NOT NULL DEFAULT 0",
         "'SV01', 3.75"},
        {"tpolsalescamp",
         "related_cd varchar(10) NOT NULL, related_nm varchar(90) NOT NULL, commission numeric(10,4) NOT NULL "
         "DEFAULT 0, override_cd char(1) NOT NULL DEFAULT 'N'",
         "'RP01', 'Ma Jun', 3.75, 'N'"},
    };
    // Brings both tables back to their shape at version 19 and stores one row in each. Dropping
    // alone would not do: the upgrade would then make the tables new, and the adding of columns to
    // rows that exist would not be tried.
    for (const auto& t : tables) {
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(t[0])));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("CREATE TABLE %1 (%2%3)").arg(QLatin1String(t[0]), QLatin1String(key), QLatin1String(t[1])));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO %1 VALUES ('', 0, '000000', 0, '001', 'W900000009', '1', %2)")
                        .arg(QLatin1String(t[0]), QLatin1String(t[2])));
    }
    ASSERT_TRUE(run("update tschema_version set version = 19").ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // The columns the upgrade must add, in the order in which both checks below read them. The
    // expected lists rely on this order.
    const QString added = QStringLiteral("comm_type_cd, comm_amt, comm_src_cd, src_sys_id, userid_cd");
    for (const auto& t : tables) {
        SCOPED_TRACE(t[0]);
        // The stored commission comes through unchanged; it reads 3.7500 because the column has
        // four decimals. The five added columns are NULL, since nothing in the old row says what
        // they should hold.
        EXPECT_EQ(firstResult(run(QStringLiteral("select commission, %1 from %2 where wip_no = 'W900000009'")
                                      .arg(added, QLatin1String(t[0]))))
                      .rows,
                  (QVector<QStringList>{{"3.7500", "NULL", "NULL", "NULL", "NULL", "NULL"}}));
    }
    // Now the commit's procedure is called for another WIP, so its rows stay apart from those
    // written above. It gets the same values for both producers, and the check that follows
    // expects one row in tpolsupv and one in tpolsalescamp.
    for (const char* producer : {"SV01", "RP01"})
        ASSERT_TRUE(run(QStringLiteral("exec CL_CHN_PRODUCER_PRI '001', 'CHN001', ' ', 0, 0, ' ', 'W900000016', '1', "
                                       "'%1', 1.25, 'P', 'CL', 'tester', 'BR', 7.5, 'N'")
                            .arg(QLatin1String(producer)))
                        .ok);
    for (const char* table : {"tpolsupv", "tpolsalescamp"}) {
        SCOPED_TRACE(table);
        // Traces the arguments into the columns: type P, amount 7.5 shown as 7.50, source BR,
        // system CL and user tester. Their order differs from that of the call, where the system
        // and the user come before the source, so swapped columns would show up here.
        EXPECT_EQ(firstResult(run(QStringLiteral("select %1 from %2 where wip_no = 'W900000016'")
                                      .arg(added, QLatin1String(table))))
                      .rows,
                  (QVector<QStringList>{{"P", "7.50", "BR", "CL", "tester"}}));
    }
    EXPECT_EQ(value(run("select version from tschema_version")), QString::number(engine::schemaVersion()));
}

// A database of version 21 kept its issued policies without their policy keys: the upgrade ties
// each to the WIP it names, which then counts as bound, and the WIPs in work stay open. A policy
// taken over from before the office's WIPs names none and gets no key.
constexpr const char* kPoliciesWithAWip = "select count(*) from tpolicy where wip_no is not null";
// Empties the policy keys and clears the status of the WIPs, so that both have to be worked out
// again from the issued policies. It then repeats the step from version 21 to see that it can meet
// its own results.
TEST_P(SeedTest, UpgradeTiesThePoliciesIssuedBeforeToTheirWips) {
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tpolkey"));
    // The status is set to NULL while the column stays, so the later step that brings this column
    // meets one that is already there. Clearing it is needed, or a status from the seed could be
    // taken for the upgrade's work.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tpolkeyw SET pol_status_cd = NULL"));
    ASSERT_TRUE(run("update tschema_version set version = 21").ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Compares two counts from the same database and not a fixed number, so more demo policies do
    // not break it. A key made for a policy that names no WIP would make the left side larger.
    EXPECT_EQ(value(run("select count(*) from tpolkey")), value(run(kPoliciesWithAWip)));
    // This policy has two transactions. Both need a key with the right record type, and sorting by
    // the sequence number fixes the order: first N, then X.
    EXPECT_EQ(firstResult(run("select record_type_cd from tpolkey where policy_no = 'P000000004' "
                              "order by eff_dt_seq_no"))
                  .rows,
              (QVector<QStringList>{{"N"}, {"X"}}));
    // The two WIPs show both outcomes. W900000006 counts as bound and gets BD; W900000011 is still
    // in work and must keep its NULL, so the step may not mark WIPs across the board.
    EXPECT_EQ(value(run("select pol_status_cd from tpolkeyw where wip_no = 'W900000006'")), "BD");
    EXPECT_EQ(value(run("select pol_status_cd from tpolkeyw where wip_no = 'W900000011'")), "NULL");
    // Started once more, nothing is added twice.
    ASSERT_TRUE(run("update tschema_version set version = 21").ok);
    // The step runs again on a database whose keys already exist. The count must still equal the
    // number of policies with a WIP; keys added a second time would exceed it.
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run("select count(*) from tpolkey")), value(run(kPoliciesWithAWip)));
}

// A database of version 51 lacks the policy details' Chinese entries, the withdrawn currency and
// two audit frequencies: the upgrade adds what it lacks and leaves the entries it has as they are.
TEST_P(SeedTest, UpgradeAddsThePolicyDetailsListEntriesADatabaseLacks) {
    // The parentheses matter: they confine the delete to the three lists and take from them all
    // rows of language 2 and, in either language, the codes 145, 3 and 5. The renamed entry for
    // code 1 stays and must keep its new words.
    ASSERT_TRUE(run("delete from treftab where table_name in ('CURRENCY-CODE', 'PREMIUM-AUDIT-CODE', "
                    "'MANAGER-CODE') and (language_id = 2 or code in ('145', '3', '5'))\n"
                    "update treftab set description = 'Yearly' where table_name = 'PREMIUM-AUDIT-CODE' and "
                    "code = '1' and language_id = 1\n"
                    "update tschema_version set version = 51")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Reads a list in one language as pairs of code and description. The sort by code makes the
    // positions dependable, which the checks by index below need.
    const auto entries = [this](const char* list, int language) {
        return firstResult(run(QStringLiteral("select code, description from treftab where table_name = '%1' and "
                                              "language_id = %2 order by code")
                                   .arg(QLatin1String(list))
                                   .arg(language)))
            .rows;
    };
    // Sorted by code, the six entries put the codes 1, 3 and 5 at the positions of the same
    // number. The size is asserted first because those positions are then read directly; 3 and 5
    // are the two that had been deleted.
    const QVector<QStringList> audit = entries("PREMIUM-AUDIT-CODE", 1);
    ASSERT_EQ(audit.size(), 6);
    EXPECT_EQ(audit[1], (QStringList{"1", "Yearly"}));
    EXPECT_EQ(audit[3].value(0), "3");
    EXPECT_EQ(audit[5].value(0), "5");
    EXPECT_EQ(entries("PREMIUM-AUDIT-CODE", 2).size(), 6);
    // Compares the two languages with each other instead of with a number. An entry in one
    // language without its partner fails, while a manager added in both does not.
    EXPECT_EQ(entries("MANAGER-CODE", 2).size(), entries("MANAGER-CODE", 1).size());
    EXPECT_EQ(firstResult(run("select description from treftab where table_name = 'CURRENCY-CODE' and code = "
                              "'CNY' and language_id = 2"))
                  .rows.value(0)
                  .value(0),
              QStringLiteral("人民币"));
    // Two rows, one for each language. The delete above had removed both, because it takes the
    // code 145 whatever the language.
    EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'CURRENCY-CODE' and code = '145'")), "2");
}

// A database from before the ranges had sequences keeps its ranges: each goes on numbering from
// where it was, under its prefix, a branch's own before the office's.
TEST_P(SeedTest, UpgradeKeepsThePolicyNumberRangesDrawingOn) {
    // The table must be dropped and made again in its older shape, with one range for each product
    // and branch and a `next_no` that tells where numbering stands. The upgrade has to carry these
    // values into the newer form.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tpolrnge"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tpolrnge (ref_group_cd varchar(6) NOT NULL, "
                               "product_cd varchar(10) NOT NULL, branch_cd varchar(3) NOT NULL, range_prefix varchar(6) NOT NULL DEFAULT '', "
                               "lower_limit int NOT NULL, upper_limit int NOT NULL, next_no int NOT NULL, "
                               "PRIMARY KEY (ref_group_cd, product_cd, branch_cd))"));
    // Two ranges for one product: the office's, with an empty branch, prefix PA and next number 5,
    // and that of branch 002, with PB and 7. Different prefixes and different next numbers show
    // from each drawn number which range it came from.
    ASSERT_TRUE(run("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, range_prefix, lower_limit, "
                    "upper_limit, next_no) values ('CHN001', 'PRP01', '', 'PA', 1, 99, 5), "
                    "('CHN001', 'PRP01', '002', 'PB', 1, 99, 7)\n"
                    "delete from tmessage where message_id between 734 and 739\n"
                    "update tschema_version set version = 64")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // The order of the cases is part of the test. Branch 002 draws 7 from its own range, branch
    // 001 has none and draws 5 from the office's, and 002 then draws 8, which shows that its range
    // moved on by one and was not disturbed by the draw between.
    const struct {
        const char* branch;
        const char* number;
    } cases[] = {{"002", "PB00000007"}, {"001", "PA00000005"}, {"002", "PB00000008"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.branch);
        const auto rs = firstResult(run(
            QStringLiteral("exec cl_chn_tpolrnge_prs 'CHN001','PRP01',' ','%1',' ',' ','tester','CL'").arg(c.branch)));
        // The policy number is read from the third column. It is the prefix followed by the number
        // filled up with zeros to eight digits, so PB and 7 give PB00000007. With no row the value
        // is empty and the comparison fails.
        EXPECT_EQ(rs.rows.value(0).value(2), c.number);
    }
    const auto rs = firstResult(run("exec cl_cr_select_tpolrnge 'CHN001'"));
    ASSERT_EQ(rs.rows.size(), 2);
    // The limits 1 and 99 are the ones inserted above. The 5 belongs to the office's range, which
    // had drawn that number in the loop; the branch's range would show a number from 7 on.
    EXPECT_EQ(rs.rows[0].mid(3, 9), (QStringList{"1", "1", "99", "0", "0", "Y", "5", "NULL", ""}));
    EXPECT_EQ(value(run("select count(*) from tmessage where message_id between 734 and 739 and language_id = 1")), "6");
}

// A database from before the copy and master-processing screens gets their captions in both
// languages; 270 says no policy was found and the copy's question leads to the number it is
// followed by, unless the office wrote its own texts.
TEST_P(SeedTest, UpgradeBringsTheMasterProcessingCaptions) {
    // Each case gives the two messages before the upgrade and what they must be after it. In the
    // first they hold an earlier seed's wording and are replaced; in the second they hold words of
    // the office's own and stay.
    const struct {
        const char *old270, *old2545, *new270, *new2545;
    } cases[] = {
        {"The policy number is too short.", "Do you want to copy this policy into a new business policy in work?",
         "No policy was found with that number.",
         "Do you want to copy into a new business policy in work the policy number:"},
        {"Our own words.", "Our own question?", "Our own words.", "Our own question?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old270);
        // The texts are pasted between quotes into the SQL, so a case may not contain a single
        // quote. The second case runs on the database that the first one upgraded, which is why
        // the labels are deleted and the version lowered inside the loop.
        ASSERT_TRUE(run(QStringLiteral("delete from tlabel where label_id between 114000 and 114039\n"
                                       "update tmessage set message_text = '%1' where message_id = 270\n"
                                       "update tmessage set message_text = '%2' where message_id = 2545\n"
                                       "update tschema_version set version = 80")
                            .arg(QString::fromLatin1(c.old270), QString::fromLatin1(c.old2545)))
                        .ok);
        ASSERT_NO_FATAL_FAILURE(initAgain());
        // Fifty rows are 25 captions in two languages. The range has room for 40 numbers, so a
        // good part of it is unused.
        EXPECT_EQ(value(run("select count(*) from tlabel where label_id between 114000 and 114039")), "50");
        EXPECT_EQ(value(run("select label_text from tlabel where label_id = 114026 and language_id = 2")),
                  QString::fromUtf8("基础层保单处理"));
        // The first case expects the new sentence and the second its own input again. The step
        // therefore has to compare the present text with the old wording before it replaces it.
        EXPECT_EQ(value(run("select message_text from tmessage where message_id = 270 and language_id = 1")), c.new270);
        EXPECT_EQ(value(run("select message_text from tmessage where message_id = 2545 and language_id = 1")), c.new2545);
    }
}

// A database from before the Chinese edition gets every seed text and code list in Chinese and the
// messages it showed without a text; the office's own texts and entries stay, and an entry the
// office does not have gets no Chinese one.
TEST_P(SeedTest, UpgradeBringsEveryTextAndListInChinese) {
    // One count for each table that holds texts by language. The counts are taken from the fresh
    // seed and again after the upgrade, so the test needs no fixed figures and goes on working
    // when texts are added. The correction further down refers to the third query by its position.
    const char* const counts[] = {
        "select count(*) from tlabel where language_id = 2", "select count(*) from tmessage where language_id = 2",
        "select count(*) from treftab where language_id = 2", "select count(*) from tstate where language_id = 2",
        "select count(*) from tprodsrc where language_id = 2",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    // Leaves three kinds of gaps: texts without their Chinese row, three messages missing in both
    // languages, and the title with code 5 missing in both. Label 13054 keeps a Chinese text of
    // the office's own, so the upgrade finds that one row present.
    ASSERT_TRUE(run("delete from tlabel where language_id = 2 and label_id <> 13054\n"
                    "update tlabel set label_text = 'Own OK' where label_id = 13054 and language_id = 2\n"
                    "delete from tmessage where language_id = 2 or message_id in (649, 1753, 2117)\n"
                    "delete from treftab where language_id = 2 and table_name in ('CLIENT-TYPE', 'CLIENT-TITLE', "
                    "'CANCEL-REASON-CD', 'CONVEYANCE-CODE')\n"
                    "delete from tstate where language_id = 2\n"
                    "delete from tprodsrc where language_id = 2\n"
                    "delete from treftab where table_name = 'CLIENT-TITLE' and code = '5'\n"
                    "update tschema_version set version = 87")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    // Index 2 is the count of treftab. The title with code 5 was deleted in both languages, and
    // the upgrade is to add Chinese entries only where the office has the entry itself, so one row
    // fewer than in the seed is right. The index has to follow if the queries change places.
    seeded[2] = QString::number(seeded[2].toInt() - 1);  // no Chinese Dr without the English one
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 13054 and language_id = 2")), "Own OK");
    // Three messages in two languages. They had been deleted whatever their language, so the
    // English rows must come back as well and not just the Chinese ones.
    EXPECT_EQ(value(run("select count(*) from tmessage where message_id in (649, 1753, 2117)")), "6");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 649 and language_id = 1")),
              "The rate must be a number from 0 to 100.");
    EXPECT_EQ(value(run("select description from treftab where table_name = 'CLIENT-TITLE' and code = '1' "
                        "and language_id = 2")),
              QString::fromUtf8("先生"));
    // The removed title must be absent in both languages. An entry that the office has taken out
    // of a list is not put back by this upgrade.
    EXPECT_EQ(value(run("select count(*) from treftab where table_name = 'CLIENT-TITLE' and code = '5'")), "0");
}

// A database from before every caption carried its label number gets the labels of the captions
// that had none and of the numbers screens carried without a text, in both languages, and keeps an
// office's own text.
TEST_P(SeedTest, UpgradeBringsTheLabelsOfEveryCaption) {
    // The condition is shared by the count before, the delete and the count after, so all three
    // speak of the same labels. It contains `or` without parentheses around the whole and
    // therefore has to stand alone after `where`.
    const char* const labels = "label_id between 160000 and 160419 or label_id in (205, 869, 871, 2994, 2995, 2996, "
                               "2997, 47000, 47001, 47002, 47003)";
    // The range 160000 to 160419 has 420 numbers and the list names 11 more; 431 numbers in two
    // languages make 862 rows. This is asserted before the delete, so a gap in the seed is not
    // blamed on the upgrade.
    ASSERT_EQ(value(run(QStringLiteral("select count(*) from tlabel where %1").arg(QLatin1String(labels)))), "862");
    ASSERT_TRUE(run(QStringLiteral("delete from tlabel where %1\n"
                                   "insert into tlabel (label_id, language_id, label_text) values (2995, 1, 'Exposure')\n"
                                   "update tschema_version set version = 88")
                        .arg(QLatin1String(labels)))
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // The same 862 again, now with one row that the test wrote itself. The upgrade thus added 861:
    // for label 2995 the Chinese text alone, for the others both languages.
    EXPECT_EQ(value(run(QStringLiteral("select count(*) from tlabel where %1").arg(QLatin1String(labels)))), "862");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 2995 and language_id = 1")), "Exposure");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 47002 and language_id = 2")),
              QString::fromUtf8("查找(&F)"));
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 160419 and language_id = 1")), "Clause Cd");
}

// The words the screens ask for by their English text come with the same upgrade, and the producer
// of the policy selection's headings reads 中介人 unless the office wrote its own word.
TEST_P(SeedTest, UpgradeBringsTheWordsAskedByTextAndMendsTheProducer) {
    // Label 150109 gets the earlier Chinese word and 150121 a word no seed used for it. The step
    // has to tell them apart by their text: the first is replaced, the second is the office's
    // choice and stays. The words asked for by their text are deleted altogether.
    ASSERT_TRUE(run("delete from tlabel where label_id between 190001 and 190999\n"
                    "update tlabel set label_text = '" + QString::fromUtf8("代理人") + "' where label_id = 150109 and language_id = 2\n"
                    "update tlabel set label_text = 'Broker' where label_id = 150121 and language_id = 2\n"
                    "update tschema_version set version = 88")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 190001 and language_id = 2")),
              QString::fromUtf8("关于(&A)"));
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 150109 and language_id = 2")),
              QString::fromUtf8("中介人"));
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 150121 and language_id = 2")), "Broker");
}

// A database from before the coinsurance gets its lists in both languages, the coinsurers offered,
// the screen's captions and messages, and keeps an entry of its own.
TEST_P(SeedTest, UpgradeBringsTheCoinsuranceListsCoinsurersAndTexts) {
    // The four queries run before and after the upgrade, and the two lists of results are compared
    // as a whole. The order matters only in that the figures expected from the seed follow it.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('COINSURANCE-CODE', 'COINSURANCE-INDICATOR')",
        "select count(*) from tcoinsco",
        "select count(*) from tlabel where label_id between 119000 and 119006 or label_id between 190073 and 190080",
        "select count(*) from tmessage where message_id in (541, 542, 544, 562, 577, 578, 652, 1353, 2539, 2540, "
        "2541, 2542, 2549)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    // Pins the seed's own figures. The labels are 7 and 8 numbers in two languages, which gives
    // 30, and the 13 messages give 26. Without this line a seed that lost these texts could still
    // agree with an upgrade that lost them too.
    EXPECT_EQ(seeded, (QStringList{"18", "10", "30", "26"}));
    // Takes the lists away whole but leaves one coinsurer, renamed in English, and ten of the
    // thirteen messages. The upgrade has to fill in around rows that exist, and a row added twice
    // would show in the counts.
    ASSERT_TRUE(run("delete from treftab where table_name in ('COINSURANCE-CODE', 'COINSURANCE-INDICATOR')\n"
                    "delete from tcoinsco where coinsurer_no <> 'CO0001'\n"
                    "update tcoinsco set coinsurer_nm = 'Our Harbour' where coinsurer_no = 'CO0001' and language_id = 1\n"
                    "delete from tlabel where label_id between 119000 and 119006 or label_id between 190073 and 190080\n"
                    "delete from tmessage where message_id in (541, 2539, 2549)\n"
                    "update tschema_version set version = 89")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // The coinsurer that was already there keeps the office's name for it. The counts alone would
    // not show this, since an overwritten name leaves the number of rows the same.
    EXPECT_EQ(value(run("select coinsurer_nm from tcoinsco where coinsurer_no = 'CO0001' and language_id = 1")),
              "Our Harbour");
    EXPECT_EQ(value(run("select description from treftab where table_name = 'COINSURANCE-CODE' and code = '05' and "
                        "language_id = 2")),
              QString::fromUtf8("无共保"));
}

// A database from before the liability terms gets their lists in both languages, the two screens'
// captions and their messages, and keeps a layer name of its own.
TEST_P(SeedTest, UpgradeBringsTheLiabilityListsAndTexts) {
    // Three lists, two ranges of captions and six messages, each group counted over both
    // languages. The six messages make up the 12 rows that the seed is expected to have.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('EXCESS-LAYER-NAME', 'CALC-RATE-TYPE-CODE', "
        "'EXPOSURE-TYPE-CODE')",
        "select count(*) from tlabel where label_id between 219000 and 219999 or label_id between 190250 and 190299",
        "select count(*) from tmessage where message_id in (432, 1783, 1784, 1785, 1786, 1787)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"28", "66", "12"}));
    // Two of the lists go entirely, the third keeps its entry 0 under a new English name. Of the
    // messages only 1783 and 1787 are deleted, so the step also meets four that it must not add
    // again.
    ASSERT_TRUE(run("delete from treftab where table_name in ('CALC-RATE-TYPE-CODE', 'EXPOSURE-TYPE-CODE') or "
                    "(table_name = 'EXCESS-LAYER-NAME' and code <> '0')\n"
                    "update treftab set description = 'Ground Layer' where table_name = 'EXCESS-LAYER-NAME' and "
                    "code = '0' and language_id = 1\n"
                    "delete from tlabel where label_id between 219000 and 219999 or label_id between 190250 and 190299\n"
                    "delete from tmessage where message_id in (1783, 1787)\n"
                    "update tschema_version set version = 93")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select description from treftab where table_name = 'EXCESS-LAYER-NAME' and code = '0' and "
                        "language_id = 1")),
              "Ground Layer");
    EXPECT_EQ(value(run("select description from treftab where table_name = 'CALC-RATE-TYPE-CODE' and code = 'C' and "
                        "language_id = 2")),
              QString::fromUtf8("百分比费率"));
}

// Checks three things from version 92: a location row survives the change of its table, the name
// column takes 48 characters, and the automobile captions and messages come in. The row is written
// before the upgrade and used again afterwards for the width checks.
TEST_P(SeedTest, UpgradeWidensTheLocationNameAndBringsTheAutomobileTexts) {
    const char* const counts[] = {
        "select count(*) from tlabel where label_id between 222000 and 222999",
        "select count(*) from tmessage where message_id in (31, 401, 402, 512, 1444, 1565, 2527, 2528)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"56", "16"}));
    // The name stored here has 24 characters, so it fits well within the widened column. Two of
    // the eight messages are deleted while the other six stay, and all the captions go.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm) "
                    "values ('W1', '1', 1, 1, 'Kept through the upgrade')\n"
                    "delete from tlabel where label_id between 222000 and 222999\n"
                    "delete from tmessage where message_id in (402, 1565)\n"
                    "update tschema_version set version = 92")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // Seen after the upgrade, this shows that the row and its name came through, however the store
    // changes the column's width.
    EXPECT_EQ(value(run("select loc_nm from tlocatew where wip_no = 'W1'")), "Kept through the upgrade");
    // The widened column takes a whole Auto Name and still refuses one longer.
    const QString name(48, u'N');
    // Writes 48 letters and reads them back, since a store could also accept the statement and cut
    // the text short. Both lines together show that the full width is kept.
    EXPECT_TRUE(run("update tlocatew set loc_nm = '" + name + "' where wip_no = 'W1'").ok);
    EXPECT_EQ(value(run("select loc_nm from tlocatew where wip_no = 'W1'")), name);
    // With one letter more the name has 49 and must be refused. PostgreSQL enforces the length of
    // a varchar by itself; SQLite does not, so there the refusal depends on the width triggers
    // still knowing the right width after the upgrade.
    EXPECT_FALSE(run("update tlocatew set loc_nm = '" + name + "X' where wip_no = 'W1'").ok);
}

// A database from before the liability details gets the exposure bases in both languages, the two
// screens' captions and messages, and keeps an entry of its own.
TEST_P(SeedTest, UpgradeBringsTheExposureBasesAndTheLiabilityTexts) {
    // The messages are 18 numbers, which gives the 36 rows expected below. The captions come from
    // two ranges, of which the test later deletes just the first; the five numbers from 190100 on
    // stay and must not be doubled.
    const char* const counts[] = {
        "select count(*) from treftab where table_name = 'EXPOSURE-TYPE-CODE'",
        "select count(*) from tlabel where label_id between 221000 and 221999 or label_id between 190100 and 190104",
        "select count(*) from tmessage where message_id in (185, 186, 187, 277, 278, 279, 280, 281, 282, 1678, 1679, "
        "1680, 1681, 1682, 1683, 1704, 1759, 2154)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"8", "50", "36"}));
    // After the delete the list holds the code 01 alone, so the update of the English description
    // touches that one entry. The upgrade must add the other codes and leave this description.
    ASSERT_TRUE(run("delete from treftab where table_name = 'EXPOSURE-TYPE-CODE' and code <> '01'\n"
                    "update treftab set description = 'Our Turnover' where table_name = 'EXPOSURE-TYPE-CODE' and "
                    "language_id = 1\n"
                    "delete from tlabel where label_id between 221000 and 221999\n"
                    "delete from tmessage where message_id in (185, 1683, 2154)\n"
                    "update tschema_version set version = 90")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select description from treftab where table_name = 'EXPOSURE-TYPE-CODE' and code = '01' and "
                        "language_id = 1")),
              "Our Turnover");
    // Code 04 had been deleted in both languages. Finding its Chinese text shows that the step
    // brings the translation along and not just the English entry.
    EXPECT_EQ(value(run("select description from treftab where table_name = 'EXPOSURE-TYPE-CODE' and code = '04' and "
                        "language_id = 2")),
              QString::fromUtf8("合同价值"));
}

// A database from before the rating adjustment screens gets their captions, the words they ask
// for and their two new messages, and keeps a caption of its own.
TEST_P(SeedTest, UpgradeBringsTheRatingAdjustmentTexts) {
    // Captions and messages are counted separately, so a shortage in one cannot be balanced by a
    // surplus in the other. The two messages make the 4 rows expected from the seed.
    const char* const counts[] = {
        "select count(*) from tlabel where label_id between 220000 and 220999 or label_id between 190150 and 190199",
        "select count(*) from tmessage where message_id in (648, 650)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"66", "4"}));
    // The delete begins at 220001 and not at 220000, because the first caption is to stay with the
    // office's wording. Message 650 stays as well, so the step finds one of its two messages
    // already present.
    ASSERT_TRUE(run("delete from tlabel where (label_id between 220001 and 220999 or label_id between 190150 and "
                    "190199)\n"
                    "update tlabel set label_text = 'Our Factors' where label_id = 220000 and language_id = 1\n"
                    "delete from tmessage where message_id = 648\n"
                    "update tschema_version set version = 91")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 220000 and language_id = 1")), "Our Factors");
}

// A database from before the specialty screens keeps its special-services rows as the worksheet's
// own (kind and country blank); the lists, captions and messages come in both languages.
TEST_P(SeedTest, UpgradeRebuildsTheSpecialServicesRowsKeepingThemAndBringsTheSpecialtyTexts) {
    // Both the worksheet's table and its issued counterpart are put back to the older shape,
    // without the kind of section and the country. One gets a row, the other stays empty, so the
    // rebuilding is tried with and without content.
    for (const char* table : {"tpssrvcw", "tpssrvc"}) {
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("CREATE TABLE %1 (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, "
                                   "loc_no int NOT NULL DEFAULT 0, sect_no int NOT NULL DEFAULT 0, risk_no int NOT "
                                   "NULL DEFAULT 0, cov_no int NOT NULL DEFAULT 0, app_mode varchar(2), deleted_fg "
                                   "char(1), PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, cov_no))")
                        .arg(QLatin1String(table)));
    }
    ASSERT_TRUE(run("insert into tpssrvcw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, app_mode) values "
                    "('W900000046', '1', 1, 1, 0, 0, 'NS')\n"
                    "delete from treftab where table_name in ('EST-REVENUE-CODE', 'SS-CLAIM-CODE')\n"
                    "delete from tlabel where label_id between 224000 and 224999 or label_id between 190350 and 190399\n"
                    "delete from tmessage where message_id in (412, 464, 465)\n"
                    "update tschema_version set version = 95")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // Finds the old row through the columns it did not have before. They must be blank and not
    // NULL for the count to be 1, since in SQL a comparison with NULL does not hold.
    EXPECT_EQ(value(run("select count(*) from tpssrvcw where wip_no = 'W900000046' and section_kind = '' and "
                        "country_cd = '' and app_mode = 'NS'")),
              "1");
    // Each query stands beside its expected count. Here the seed is not measured first, so these
    // figures have to be changed by hand when texts are added to the ranges. The last one shows
    // that tpssrvc exists and gained no rows.
    const char* const counts[][2] = {
        {"select count(*) from treftab where table_name in ('EST-REVENUE-CODE', 'SS-CLAIM-CODE')", "14"},
        {"select count(*) from tlabel where label_id between 224000 and 224999 or label_id between 190350 and 190399",
         "18"},
        {"select count(*) from tmessage where message_id in (412, 464, 465)", "6"},
        {"select count(*) from tpssrvc", "0"},
    };
    for (const auto& c : counts) EXPECT_EQ(value(run(c[0])), c[1]) << c[0];
}

// A database from before the marine screens: its commodity rows are kept, now keyed by their
// commodity too; the record and extension gain their columns; the lists and texts come back.
TEST_P(SeedTest, UpgradeKeysTheCommoditiesAndBringsTheMarineListsAndTexts) {
    // The messages are the nine numbers from 392 to 400 and four more, 13 in two languages and so
    // 26 rows. That the lists also come to 26 is a coincidence.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('LIABILITY-CODE', 'CARGO_COMMODITY', 'MARINE-TAX-PCT')",
        "select count(*) from tmessage where message_id between 392 and 400 or message_id in (1342, 2618, 2636, 2637)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"26", "26"}));
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tpmarcommw"));
    // The older key ends with cov_no, so a section and risk could hold a single commodity. The
    // upgrade has to change the key itself, not just add a column.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tpmarcommw (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, "
                               "sect_no int NOT NULL DEFAULT 0, risk_no int NOT NULL DEFAULT 0, cov_no int NOT NULL "
                               "DEFAULT 0, deleted_fg char(1), PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, "
                               "cov_no))"));
    ASSERT_TRUE(run("insert into tpmarcommw (wip_no, wip_iter_no, sect_no, risk_no) values ('W1', '1', 2, 1)\n"
                    "delete from treftab where table_name in ('LIABILITY-CODE', 'CARGO_COMMODITY', 'MARINE-TAX-PCT')\n"
                    "delete from tmessage where message_id in (392, 2618)\n"
                    "update tschema_version set version = 94")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // The row from before has no commodity to name and gets 0. A key column cannot be NULL, so
    // some value is needed for it.
    EXPECT_EQ(value(run("select count(*) from tpmarcommw where wip_no = 'W1' and commodity_cd = 0")), "1");
    // Adds two rows that differ from each other in the commodity alone. Under the older key the
    // insert would fail, so its success shows that the commodity now belongs to the key.
    EXPECT_TRUE(run("insert into tpmarcommw (wip_no, wip_iter_no, sect_no, risk_no, commodity_cd) values "
                    "('W1', '1', 2, 1, 1010), ('W1', '1', 2, 1, 1020)")
                    .ok);
    // The condition 1 = 0 returns no rows, yet the store still has to resolve the column names.
    // Both statements are in one batch, so `ok` stands for the columns of both tables.
    EXPECT_TRUE(run("select liability_cd, sail_dt from tpmarcgow where 1 = 0\nselect tax_pct_cd from tcovextnw "
                    "where 1 = 0")
                    .ok);
}

// A database from before the sabotage and product tampering screens gets the tampering lists, the
// two screens' captions and their messages, in both languages.
TEST_P(SeedTest, UpgradeBringsTheTamperingListsAndTheSabotageAndTamperingTexts) {
    // Each text holds a table together with its condition and fits behind both `select count(*)
    // from` and `delete from`. What is deleted is therefore exactly what is counted.
    const char* const lists = "treftab where table_name in ('GEO-EXPOSURE-CODE', 'EMPL-RELATION-CODE', "
                              "'MAL-PROD-TAMP-CODE', 'MALPACKING-TYPE-CODE', 'MAL-EXTREMIST-CODE')";
    const char* const labels = "tlabel where label_id between 229000 and 229999";
    const char* const texts = "tmessage where message_id in (414, 415, 416, 419, 420, 442, 450)";
    QStringList seeded;
    for (const char* t : {lists, labels, texts}) seeded << value(run(QStringLiteral("select count(*) from ") + t));
    EXPECT_EQ(seeded, (QStringList{"42", "20", "14"}));
    // Removes everything the test counts and leaves nothing of the office's own. This test is
    // about the rows coming back in full; keeping existing ones is left to its neighbours.
    ASSERT_TRUE(run(QStringLiteral("delete from %1\ndelete from %2\ndelete from %3\nupdate tschema_version set version = 100")
                        .arg(QLatin1String(lists), QLatin1String(labels), QLatin1String(texts)))
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* t : {lists, labels, texts}) upgraded << value(run(QStringLiteral("select count(*) from ") + t));
    EXPECT_EQ(upgraded, seeded);
}

// A database from before the certificate screens keeps its certificate rows, which gain the
// record's columns; the rates' table, the lists, captions and messages come in.
TEST_P(SeedTest, UpgradeGivesTheCertificateRowsTheirRecordAndBringsTheCertificateTexts) {
    // Two tables are dropped, but just the certificates are made again in their older form. The
    // rates' table is left missing, so the upgrade must add columns to the one and create the
    // other.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tcertificate_chl"));
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tpmarratew"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tcertificate_chl (wip_no varchar(10) NOT NULL, wip_iteration_no varchar(2) "
                               "NOT NULL, policy_iss_off_cd varchar(10) NOT NULL, policy_no varchar(10) NOT NULL, "
                               "certificate_no int NOT NULL DEFAULT 0, renewal_cert_no varchar(6), endorsement_no int "
                               "NOT NULL DEFAULT 0, row_kind char(1) NOT NULL DEFAULT '1', userid_cd varchar(30), "
                               "PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd))"));
    ASSERT_TRUE(run("insert into tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                    "certificate_no) values ('W1', '1', '001', 'MC1', 4)\n"
                    "delete from treftab where table_name in ('CLASS', 'MARINE-ROUTE-CODE', 'MARINE-PACKAGE-TYPE')\n"
                    "delete from tlabel where label_id between 228000 and 228999 or label_id between 190550 and 190599\n"
                    "delete from tmessage where message_id between 2655 and 2657\n"
                    "update tschema_version set version = 96")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    // The row keeps its certificate number 4. Among the new columns the section number starts at 0
    // and the description is NULL, so the first has a default and the second has none.
    EXPECT_EQ(value(run("select count(*) from tcertificate_chl where wip_no = 'W1' and certificate_no = 4 and "
                        "sect_no = 0 and merc_desc_txt is null")),
              "1");
    const char* const counts[][2] = {
        {"select count(*) from treftab where table_name in ('CLASS', 'MARINE-ROUTE-CODE', 'MARINE-PACKAGE-TYPE')",
         "38"},
        {"select count(*) from tlabel where label_id between 228000 and 228999 or label_id between 190550 and 190599",
         "128"},
        {"select count(*) from tmessage where message_id between 2655 and 2657", "6"},
        {"select count(*) from tpmarratew", "0"},
    };
    for (const auto& c : counts) EXPECT_EQ(value(run(c[0])), c[1]) << c[0];
}

// A database from before the limits screen: its limit rows (keyed by the basis and expense flag
// beside the row) are kept, one a row, now keyed by the row; the deductible tables, the lists and
// the texts come in.
TEST_P(SeedTest, UpgradeKeysTheLimitsByTheirRowAndBringsTheDeductibleTablesAndTexts) {
    // The three figures of the seed are checked before the tables are touched. Further down the
    // upgraded counts are compared with these same results.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('LIMIT-TYPE', 'LIMIT-TYPE-AGGREGATE')",
        "select count(*) from tlabel where label_id between 225000 and 225999 or label_id between 190400 and 190449",
        "select count(*) from tmessage where message_id between 23000 and 23099 or message_id in (1777, 1826)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"18", "126", "24"}));
    // Drops the limits and the two deductible tables. The limits are created again below in the
    // older form with three rows; the deductible tables stay away, so that the upgrade has to make
    // them.
    for (const char* table : {"tliablimitw", "tdeductdetw", "tdeductremw"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tliablimitw (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, "
                               "loc_no int NOT NULL, sect_no int NOT NULL, risk_no int NOT NULL, cov_no int NOT NULL "
                               "DEFAULT 0, limit_type_cd char(1) NOT NULL, limit_seq_no varchar(3) NOT NULL, "
                               "per_occ_limit_amt numeric(15,2), agg_limit_amt numeric(15,2), userid_cd varchar(30), "
                               "PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, limit_type_cd, "
                               "limit_seq_no))"));
    // The first two rows share location, section and risk and differ just in type and sequence,
    // which the older key allowed. The newer key has no place for both. The third row stands alone
    // under section 3.
    ASSERT_TRUE(run("insert into tliablimitw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_type_cd, "
                    "limit_seq_no, per_occ_limit_amt, agg_limit_amt, userid_cd) values ('W1', '1', 1, 2, 0, 'O', '1', "
                    "1000000, 2000000, 'tester'), ('W1', '1', 1, 2, 0, 'X', '9', 5, 5, 'tester'), "
                    "('W1', '1', 1, 3, 1, 'M', '2', 7, 0, 'tester')\n"
                    "delete from treftab where table_name in ('LIMIT-TYPE', 'LIMIT-TYPE-AGGREGATE')\n"
                    "delete from tlabel where label_id between 225000 and 225999 or label_id between 190400 and 190449\n"
                    "delete from tmessage where message_id between 23000 and 23099 or message_id in (1777, 1826)\n"
                    "update tschema_version set version = 96")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // Follows the two rows that remain: type O with sequence 1 has become basis O with expense
    // flag 1 and kept its amounts, and M with 2 became basis M with flag 2. Both must be found, so
    // the count is 2.
    EXPECT_EQ(value(run("select count(*) from tliablimitw where wip_no = 'W1' and ((sect_no = 2 and "
                        "limit_basis_cd = 'O' and expense_cd = '1' and per_occ_limit_amt = 1000000 and agg_limit_amt = "
                        "2000000) or (sect_no = 3 and risk_no = 1 and limit_basis_cd = 'M' and expense_cd = '2'))")),
              "2");
    // Three rows went in and two are left. The row with type X is the one given up, because
    // another row of the same section and risk had the place.
    EXPECT_EQ(value(run("select count(*) from tliablimitw")), "2");
    EXPECT_TRUE(run("select ded_type_cd, sir_amt, oth_territory_cd from tdeductdetw where 1 = 0\nselect item_no, "
                    "days_cnt, remark_txt from tdeductremw where 1 = 0")
                    .ok);
}

// A database from before the vehicle screens gets the body and local vehicle types in both
// languages, the screens' captions and messages, and keeps an entry of its own; its motor rows
// take a vehicle.
TEST_P(SeedTest, UpgradeBringsTheVehicleTypesAndTheVehicleScreensTexts) {
    // The seven messages make 14 rows. The captions lie in two ranges, and the test deletes the
    // first of them, so the rows of the second must be recognised as present.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('VEHICLE-TYPE', 'LOCAL-VEHICLE-TYPE-CODE')",
        "select count(*) from tlabel where label_id between 226000 and 226999 or label_id between 190450 and 190499",
        "select count(*) from tmessage where message_id in (421, 422, 423, 424, 425, 427, 1301)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"24", "90", "14"}));
    // The code PC survives the delete, and the update then renames its English entry in the list
    // of local types. The upgrade has to restore the other codes of both lists around it.
    ASSERT_TRUE(run("delete from treftab where table_name in ('VEHICLE-TYPE', 'LOCAL-VEHICLE-TYPE-CODE') and code <> 'PC'\n"
                    "update treftab set description = 'Our Car' where table_name = 'LOCAL-VEHICLE-TYPE-CODE' and "
                    "language_id = 1\n"
                    "delete from tlabel where label_id between 226000 and 226999\n"
                    "delete from tmessage where message_id in (421, 1301)\n"
                    "update tschema_version set version = 96")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select description from treftab where table_name = 'LOCAL-VEHICLE-TYPE-CODE' and code = 'PC' "
                        "and language_id = 1")),
              "Our Car");
    EXPECT_EQ(value(run("select description from treftab where table_name = 'VEHICLE-TYPE' and code = '05' and "
                        "language_id = 2")),
              QString::fromUtf8("重型卡车"));
    // An update that matches no row: it changes nothing, but it fails if tpauto lacks one of the
    // two columns. This checks that the columns can be written, without needing a motor row.
    EXPECT_TRUE(run("update tpauto set vehicle_type_cd = 'PC', vehicle_amt = 1 where 1 = 0").ok);
}

// A database from before the liability cover and the loss information: the extension and the
// claims gain their columns, the combination list and payments their tables, the lists and texts
// come in again.
TEST_P(SeedTest, UpgradeBringsTheLiabilityCoverListsAndTheClaimDetails) {
    // Besides the lists and texts this counts the combination list, which lives in a table of its
    // own. That table is dropped below, so its seven rows can return only if the upgrade both
    // creates and fills it.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('CASUALTY-PROFESSION-STAT-CODE', 'GERMAN-TARRIFF-CODE')",
        "select count(*) from tcombtab where table_name = 'CAS-WAGNIS-CODE'",
        "select count(*) from tlabel where label_id between 227000 and 227999 or label_id between 190500 and 190549",
        "select count(*) from tmessage where message_id in (1322, 1323, 23250)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"14", "7", "114", "6"}));
    for (const char* table : {"tcombtab", "tclmpay"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    // One of the two lists is deleted and the other left, and label 227000 stays while the rest of
    // its range goes. A step that adds without looking would give more rows than the seed has.
    ASSERT_TRUE(run("delete from treftab where table_name = 'GERMAN-TARRIFF-CODE'\n"
                    "delete from tlabel where label_id between 227001 and 227999\n"
                    "delete from tmessage where message_id = 1323\n"
                    "update tschema_version set version = 96")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // Three batches' worth of columns in one go: the extension, the claims and the payments. No
    // rows are read, so the test needs no claim or payment to exist.
    EXPECT_TRUE(run("select tariff_cd, com_branch_cd, class_cd from tcovextnw where 1 = 0\n"
                    "select fault_cd, benefit_cd, license_no from tclaim where 1 = 0\n"
                    "select payment_amt from tclmpay where 1 = 0")
                    .ok);
}

// A database from before the aviation, survey and entertainment screens gets their lists and
// messages in both languages, and the unsaved-changes question that no longer names commodities.
TEST_P(SeedTest, UpgradeBringsTheAviationAndEntertainmentListsAndTexts) {
    // The messages are the six numbers from 2612 to 2617 and four more, in two languages 20 rows.
    // Message 2618 is not among them; it exists throughout and is checked by its text.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('Aircraft_type', 'Airframe_type', 'GAMES-TYPE')",
        "select count(*) from tmessage where message_id between 2612 and 2617 or message_id in (2632, 2633, 2635, "
        "23550)",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"24", "20"}));
    // Besides the deletes this gives message 2618 its earlier wording, which named commodities.
    // The upgrade has to recognise that sentence and replace it, which a step that only adds
    // missing rows would not do.
    ASSERT_TRUE(run("delete from treftab where table_name in ('Aircraft_type', 'Airframe_type', 'GAMES-TYPE')\n"
                    "delete from tmessage where message_id between 2612 and 2617 or message_id in (2632, 2633, 2635, "
                    "23550)\n"
                    "update tmessage set message_text = 'The commodity changes are not saved. Close anyway?' where "
                    "message_id = 2618 and language_id = 1\n"
                    "update tschema_version set version = 101")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 2618 and language_id = 1")),
              "The changes are not saved. Close anyway?");
}

// A database from before the referral approval screen gets its captions, titles and messages, and
// keeps a caption of its own.
TEST_P(SeedTest, UpgradeBringsTheReferralApprovalTexts) {
    const char* const counts[] = {
        "select count(*) from tlabel where label_id between 232000 and 232999 or label_id between 118002 and 118005 "
        "or label_id between 190750 and 190799",
        "select count(*) from tmessage where message_id = 1406 or message_id between 23700 and 23799",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"28", "8"}));
    // Takes away part of what is counted: one range of captions, the single label 118003 and two
    // messages. The rest stays, including the renamed 232000, so filling gaps and keeping rows are
    // tried together.
    ASSERT_TRUE(run("delete from tlabel where label_id between 190750 and 190799 or label_id = 118003\n"
                    "update tlabel set label_text = 'Our Referrals' where label_id = 232000 and language_id = 1\n"
                    "delete from tmessage where message_id in (1406, 23706)\n"
                    "update tschema_version set version = 96")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 232000 and language_id = 1")), "Our Referrals");
}

// A database from before the crime and engineering survey screens: the crime and survey rows it
// keeps gain the screens' columns; the lists, captions and messages come in both languages.
TEST_P(SeedTest, UpgradeGivesTheCrimeAndSurveyRowsTheirColumnsAndBringsTheirTexts) {
    // Both tables are made again with their older columns and each gets one row. They are tied to
    // the WIP in different ways, the survey by location and sequence, so the step has two
    // different shapes to extend.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tflcrimw"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tflcrimw (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, "
                               "sect_no int NOT NULL DEFAULT 0, risk_no int NOT NULL DEFAULT 0, cov_no int NOT NULL "
                               "DEFAULT 0, deleted_fg char(1), PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, "
                               "cov_no))"));
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tpsurveyw"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tpsurveyw (wip_no varchar(10) NOT NULL, wip_iteration_no varchar(2) NOT "
                               "NULL, loc_no int NOT NULL, survey_seq_no int NOT NULL, survey_dt datetime, surveyed_by "
                               "varchar(45), PRIMARY KEY (wip_no, wip_iteration_no, loc_no, survey_seq_no))"));
    const char* const lists = "select count(*) from treftab where table_name in ('CRIME_CLASSIFICATION', "
                              "'SURVEY-TYPE', 'LOB-SURVEY-TYPE', 'BI-TYPE')";
    // Adds the number of captions and the number of messages in a single statement, so one value
    // stands for both. It has no FROM of its own, which both stores accept.
    const char* const texts = "select (select count(*) from tlabel where label_id between 231000 and 231999 or "
                              "label_id between 190700 and 190749) + (select count(*) from tmessage where "
                              "message_id in (1423, 23650))";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "30");
    ASSERT_TRUE(run("insert into tflcrimw (wip_no, wip_iter_no, sect_no) values ('W1', '1', 2)\n"
                    "insert into tpsurveyw (wip_no, wip_iteration_no, loc_no, survey_seq_no, surveyed_by) values "
                    "('W1', '1', 1, 1, 'Wang')\n"
                    "delete from treftab where table_name in ('CRIME_CLASSIFICATION', 'SURVEY-TYPE', "
                    "'LOB-SURVEY-TYPE', 'BI-TYPE')\n"
                    "delete from tlabel where label_id between 231000 and 231999 or label_id between 190700 and 190749\n"
                    "delete from tmessage where message_id in (1423, 23650)\n"
                    "update tschema_version set version = 102")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    // The crime row must still be there, with NULL in the new columns. A rebuilt table that lost
    // its rows would give 0.
    EXPECT_EQ(value(run("select count(*) from tflcrimw where wip_no = 'W1' and class_cd is null and "
                        "deductible_amt is null")),
              "1");
    // Reads back who made the survey, under the condition that the new columns are NULL. One value
    // thus shows that the old content was kept and that the columns exist.
    EXPECT_EQ(value(run("select surveyed_by from tpsurveyw where wip_no = 'W1' and due_dt is null and "
                        "bi_type_cd is null")),
              "Wang");
}

// A database from before the underwriter analysis: the section rows it keeps gain the expiring
// cover's columns; the lists (a code of six characters among them), captions, headings and messages
// come in both languages, and a caption of its own is kept.
TEST_P(SeedTest, UpgradeGivesTheLiabilityRowsTheAnalysisColumnsAndBringsItsTexts) {
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tflliabw"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tflliabw (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, "
                               "sect_no int NOT NULL DEFAULT 0, risk_no int NOT NULL DEFAULT 0, cov_no int NOT NULL "
                               "DEFAULT 0, deleted_fg char(1), PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, "
                               "cov_no))"));
    // EXCHANGE and Exchange are two different lists here. Both stores compare text with regard to
    // case, so both spellings have to be named, in the count as in the delete.
    const char* const lists = "select count(*) from treftab where table_name in ('Company Type', 'JURISDICTION', "
                              "'INDEMNIFICATION', 'SEC TYPE', 'EXCHANGE', 'Exchange')";
    const char* const texts =
        "select (select count(*) from tlabel where label_id between 239000 and 239999 or label_id between 6000 and "
        "6012 or label_id between 120000 and 120014 or label_id between 191100 and 191149 or label_id in (808, 814)) "
        "+ (select count(*) from tmessage where message_id between 24400 and 24499 or message_id between 406 and 411 "
        "or message_id between 466 and 471 or message_id between 1684 and 1688 or message_id in (566, 1690))";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "60");
    // The caption range is deleted from 239001 on, so that 239000 can carry the office's own
    // words. The one section row is written in the older form, before the columns for the expiring
    // cover exist.
    ASSERT_TRUE(run("insert into tflliabw (wip_no, wip_iter_no, sect_no) values ('W1', '1', 2)\n"
                    "delete from treftab where table_name in ('Company Type', 'JURISDICTION', 'INDEMNIFICATION', "
                    "'SEC TYPE', 'EXCHANGE', 'Exchange')\n"
                    "delete from tlabel where label_id between 239001 and 239999 or label_id between 6000 and 6012 "
                    "or label_id between 120000 and 120014 or label_id between 191100 and 191149 or label_id in "
                    "(808, 814)\n"
                    "update tlabel set label_text = 'Our Analysis' where label_id = 239000 and language_id = 1\n"
                    "delete from tmessage where message_id between 24400 and 24499 or message_id between 406 and 411 "
                    "or message_id between 466 and 471 or message_id between 1684 and 1688 or message_id in (566, "
                    "1690)\n"
                    "update tschema_version set version = 110")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    // The code has six characters. If the code column were too narrow for it, the entry could not
    // be stored whole and would not be found under this name.
    EXPECT_EQ(value(run("select description from treftab where table_name = 'JURISDICTION' and code = 'WWXUSA' and "
                        "language_id = 2")),
              "全球（美国及加拿大除外）");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 239000 and language_id = 1")), "Our Analysis");
    EXPECT_EQ(value(run("select count(*) from tflliabw where wip_no = 'W1' and insurer_nm is null and "
                        "commission_pct is null")),
              "1");
}

// A database from before the CBU further details: its CBU tables are made, the relationship and
// package type lists come in both languages, and the captions and messages with them.
TEST_P(SeedTest, UpgradeMakesTheCbuTablesAndBringsTheirListsAndTexts) {
    const char* const lists = "select count(*) from treftab where table_name in ('RELATIONSHIP-INSURED', "
                              "'CBU-PACKAGE-TYPE-CODE')";
    const char* const texts = "select (select count(*) from tlabel where label_id between 238000 and 238999 or "
                              "label_id between 143001 and 143018) + (select count(*) from tmessage where "
                              "message_id between 24300 and 24399 or message_id in (12077, 12088, 12114, 12168, "
                              "12169, 12170) or message_id between 12136 and 12143)";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "14");
    EXPECT_EQ(seededTexts, "92");
    // Seven tables go and none is made again by the test, so the upgrade has to create them. After
    // it two of them are asked for their number of rows, which must be 0.
    for (const char* table : {"tpcbupkgw", "tpcbupkg", "tpcbusectw", "tpcbusect", "tpcbuperw", "tpcbuper", "tcbulol"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    ASSERT_TRUE(run("delete from treftab where table_name in ('RELATIONSHIP-INSURED', 'CBU-PACKAGE-TYPE-CODE')\n"
                    "delete from tlabel where label_id between 238000 and 238999 or label_id between 143001 and 143018\n"
                    "delete from tmessage where message_id between 24300 and 24399 or message_id in (12077, 12088, "
                    "12114, 12168, 12169, 12170) or message_id between 12136 and 12143\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    EXPECT_EQ(value(run("select count(*) from tpcbupkgw")), "0");
    EXPECT_EQ(value(run("select count(*) from tcbulol")), "0");
}

// A database from before the certificate export gets the media of transport, the export's captions
// and messages; its 2663 becomes the export's question and the enquiry's row check moves to 23802,
// while a text the office wrote itself stays.
TEST_P(SeedTest, UpgradeBringsTheCertificateExportTextsAndMovesTheRowCheckOff2663) {
    const char* const counts[] = {
        "select count(*) from treftab where table_name = 'MARINE-TRANSPORT-MEDIA'",
        "select count(*) from tlabel where label_id between 233000 and 233999",
        "select count(*) from tmessage where message_id between 2658 and 2661 or message_id between 23800 and 23899",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"8", "28", "14"}));
    // Message 23802 falls within the deleted range, so the row check's new place is empty. Message
    // 2663 holds the earlier sentence in English and the office's own in Chinese, two cases for
    // one number.
    ASSERT_TRUE(run("delete from treftab where table_name = 'MARINE-TRANSPORT-MEDIA'\n"
                    "delete from tlabel where label_id between 233000 and 233999\n"
                    "delete from tmessage where message_id between 2658 and 2661 or message_id between 23800 and "
                    "23899\n"
                    "update tmessage set message_text = 'The certificate or endorsement number of this row is not a "
                    "whole number.' where message_id = 2663 and language_id = 1\n"
                    "update tmessage set message_text = 'Own text' where message_id = 2663 and language_id = 2\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // The three checks belong together: the English text of 2663 is replaced by the export's
    // question, the Chinese one stays because it was not the seed's, and the sentence that stood
    // under 2663 is now found under 23802.
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 2663 and language_id = 1")),
              "More certificates were imported than exported. Take the imported number as the last exported?");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 2663 and language_id = 2")), "Own text");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 23802 and language_id = 1")),
              "The certificate or endorsement number of this row is not a whole number.");
}

// A database from before the risk detail screens: the property rows it keeps gain the risk's
// description, the captions and messages come, and 2632 asks for any amount.
TEST_P(SeedTest, UpgradeGivesThePropertyRowsTheRiskDescriptionAndBringsTheScheduleTexts) {
    const char* const texts = "select (select count(*) from tlabel where label_id between 107000 and 107003 or "
                              "label_id between 108000 and 108003 or label_id between 39000 and 39002 or label_id in "
                              "(808, 814, 190950)) + (select count(*) from tmessage where message_id in (172, 568, "
                              "678, 679) or message_id between 24100 and 24199)";
    const QString seeded = value(run(texts));
    EXPECT_EQ(seeded, "58");
    // The table is made again with its key and hardly more, so the upgrade has to bring in the
    // columns of several later versions, the risk's description among them. The row inserted below
    // must get through all that.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tpprptyw"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tpprptyw (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, "
                               "sect_no int NOT NULL DEFAULT 0, risk_no int NOT NULL DEFAULT 0, cov_no int NOT NULL "
                               "DEFAULT 0, deleted_fg char(1), PRIMARY KEY (wip_no, wip_iter_no, sect_no, risk_no, "
                               "cov_no))"));
    // Message 2632 is set to its earlier wording, which asked for the survey fee. The captions and
    // messages are deleted in part, so the total at the end would also show a row that was added
    // twice.
    ASSERT_TRUE(run("insert into tpprptyw (wip_no, wip_iter_no, sect_no, risk_no) values ('W1', '1', 1, 2)\n"
                    "delete from tlabel where label_id between 107000 and 107003 or label_id in (808, 190950)\n"
                    "delete from tmessage where message_id in (172, 24110)\n"
                    "update tmessage set message_text = 'Please enter the survey fee as a number.' where message_id = "
                    "2632 and language_id = 1\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
    EXPECT_EQ(value(run("select count(*) from tpprptyw where wip_no = 'W1' and risk_desc_txt is null")), "1");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 2632 and language_id = 1")),
              "Please enter the amount as a number.");
}

// A database from before the risk status and the payment history: its payments keep their rows and
// gain an empty reason code; the captions, titles and messages come, and a text of its own stays.
TEST_P(SeedTest, UpgradeGivesPaymentsTheirReasonAndBringsTheRiskStatusTexts) {
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tpolpayno"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE tpolpayno (wip_no varchar(10) NOT NULL, wip_iteration_no varchar(2) NOT "
                               "NULL, policy_iss_off_cd varchar(10), payment_seq_no int NOT NULL, payment_dt datetime, "
                               "payment_no varchar(20) NOT NULL, payment_amt money, PRIMARY KEY (wip_no, "
                               "wip_iteration_no, payment_seq_no))"));
    // The captions and messages are summed into one figure. The seed must give 82, and the upgrade
    // must arrive at the same sum after some were deleted and one was reworded.
    const char* const texts =
        "select (select count(*) from tlabel where label_id between 235000 and 235999 or label_id between 190900 "
        "and 190949 or label_id in (1200, 2824, 2825, 2826, 2831, 2832, 2833, 2834, 2835, 2836, 2837)) + (select "
        "count(*) from tmessage where message_id in (1430, 1498, 1509, 1464, 1380, 1416, 1440, 1535))";
    const QString seeded = value(run(texts));
    EXPECT_EQ(seeded, "82");
    ASSERT_TRUE(run("insert into tpolpayno (wip_no, wip_iteration_no, payment_seq_no, payment_no, payment_amt) values "
                    "('W1', '1', 1, 'RC1', 10)\n"
                    "delete from tlabel where label_id between 190900 and 190949 or label_id in (2824, 235003)\n"
                    "update tlabel set label_text = 'Our Payments' where label_id = 235000 and language_id = 1\n"
                    "delete from tmessage where message_id in (1430, 1535)\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 235000 and language_id = 1")), "Our Payments");
    // Asks for the payment by its WIP with the reason still NULL. The number RC1 comes back only
    // if the row was kept and the new column was added without a value.
    EXPECT_EQ(value(run("select payment_no from tpolpayno where wip_no = 'W1' and reason_cd is null")), "RC1");
}

// A database from before the energy screens gets their code lists, captions and messages; the
// instalment detail's captions, which held 138000-138020 there, move to 237000-237020 with an
// office's own wording, and the energy captions take their numbers.
TEST_P(SeedTest, UpgradeBringsTheEnergyTextsAndMovesTheInstalmentCaptions) {
    // The second query covers the energy captions and the instalment captions in their newer place
    // together. While the test has the latter at their old numbers, they lie in the first of its
    // ranges.
    const char* const counts[] = {
        "select count(*) from treftab where table_name in ('PROJECT-TYPE-CODE', 'MAINTENANCE-CODE')",
        "select count(*) from tlabel where label_id between 138000 and 138031 or label_id between 144000 and 144026 "
        "or label_id between 237000 and 237020",
        "select count(*) from tmessage where message_id between 12066 and 12069 or message_id between 12077 and "
        "12083",
    };
    QStringList seeded;
    for (const char* c : counts) seeded << value(run(c));
    EXPECT_EQ(seeded, (QStringList{"16", "146", "20"}));
    // The order of these statements is essential. The energy captions have to be gone before the
    // instalment captions move down by 99000, from 237000 to 138000 and so on up to 138020;
    // otherwise both would claim the same numbers, or the delete would take the moved ones.
    ASSERT_TRUE(run("delete from treftab where table_name in ('PROJECT-TYPE-CODE', 'MAINTENANCE-CODE')\n"
                    "delete from tlabel where label_id between 138000 and 138031 or label_id between 144000 and "
                    "144026\n"
                    "update tlabel set label_id = label_id - 99000 where label_id between 237000 and 237020\n"
                    "update tlabel set label_text = 'Our Instalments' where label_id = 138000 and language_id = 1\n"
                    "delete from tmessage where message_id between 12066 and 12069 or message_id between 12077 and "
                    "12083\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    QStringList upgraded;
    for (const char* c : counts) upgraded << value(run(c));
    EXPECT_EQ(upgraded, seeded);
    // The office's wording was stored under 138000 and must now stand under 237000. The step
    // therefore moves the rows themselves; writing fresh captions at the new numbers would have
    // lost it.
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 237000 and language_id = 1")),
              "Our Instalments");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 237014 and language_id = 1")), "&Save");
    // The number that held the office's instalment caption a moment ago now belongs to the energy
    // screen. The move has to come before the new captions are added, or 138000 would be seen as
    // taken and skipped.
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 138000 and language_id = 1")),
              "Contractor All Risks (Non Energy) Details");
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 138014 and language_id = 2")), "PML %");
}

// A database from before the bank certificate import: its import rows keep what they held and gain
// the certificate's recorded columns; the process table, the screen's captions and the import's
// messages come in.
TEST_P(SeedTest, UpgradeGivesTheImportRowsTheCertificatesColumnsAndBringsTheImportsMessages) {
    // Both tables are dropped, but just the import rows are made again in the older form. The
    // table of processes is left for the upgrade to create, and it must come empty.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE timpcert_chl"));
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE timpcertproc_chl"));
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("CREATE TABLE timpcert_chl (import_no int NOT NULL PRIMARY KEY, wip_no varchar(10), "
                               "client_rut_no varchar(15), master_policy_no varchar(10), import_status varchar(60), "
                               "ExceptionStatus varchar(60), currency_ind int NOT NULL DEFAULT 0, premium_amt "
                               "numeric(15,2), premium_applied_fg char(1) NOT NULL DEFAULT 'N', applied_premium "
                               "numeric(15,2))"));
    const char* const texts = "select (select count(*) from tmessage where message_id between 23900 and 23999) + "
                              "(select count(*) from tlabel where label_id between 234000 and 234999)";
    const QString seeded = value(run(texts));
    EXPECT_EQ(seeded, "52");
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, import_status, premium_amt) values "
                    "(901, 'W1', 'Importado con éxito a un WIP', 150)\n"
                    "delete from tmessage where message_id between 23900 and 23999\n"
                    "delete from tlabel where label_id between 234000 and 234999\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
    // Of the columns added, two are NULL in the old row and the certificate number is 0. The
    // import is found by its own number, so the row was extended and not written anew under
    // another.
    EXPECT_EQ(value(run("select count(*) from timpcert_chl where import_no = 901 and ProcessNo is null and "
                        "certificate_no = 0 and Importable is null")),
              "1");
    EXPECT_EQ(value(run("select count(*) from timpcertproc_chl")), "0");
    // Goes on to the procedure that lists imports, because it reads the table with its newer
    // columns. A row from before the upgrade must pass through it like any other.
    const auto rows = firstResult(run("exec cl_chl_TImpCert_prs 0, 'W1'"));
    ASSERT_EQ(rows.rows.size(), 1);
    // The twentieth column shows the premium of 150 stored before the upgrade. `value(19)` gives
    // an empty text if the procedure returns fewer columns, so the test would fail there without
    // reading out of range.
    EXPECT_EQ(rows.rows[0].value(19).trimmed(), "150");
}

// A database before the engineering survey request and the stock declaration gets their tables,
// the survey's actions in both languages, the two screens' captions and messages, and message 12038
// asking for any required field where it still asked for the proposal date only.
TEST_P(SeedTest, UpgradeBringsTheSurveyRequestAndStockDeclarationTablesListsAndTexts) {
    const char* const lists = "select count(*) from treftab where table_name = 'ACTION-CODE'";
    const char* const texts = "select (select count(*) from tlabel where label_id between 127000 and 127065 or "
                              "label_id between 240000 and 240999 or label_id in (176, 950, 1544, 1549, 2383)) + "
                              "(select count(*) from tmessage where message_id in (1752, 2136))";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "6");
    for (const char* table : {"tchnengrsurvw", "tstockdecw"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    // All the counted texts are removed, while message 12038 is kept and given its earlier,
    // narrower wording. It is outside the count and is checked by its sentence after the upgrade.
    ASSERT_TRUE(run("delete from treftab where table_name = 'ACTION-CODE'\n"
                    "delete from tlabel where label_id between 127000 and 127065 or label_id between 240000 and "
                    "240999 or label_id in (176, 950, 1544, 1549, 2383)\n"
                    "delete from tmessage where message_id in (1752, 2136)\n"
                    "update tmessage set message_text = 'Please enter the proposal date of the quote.' where "
                    "message_id = 12038 and language_id = 1\n"
                    "update tschema_version set version = 104")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 12038 and language_id = 1")),
              "Please fill in this required field.");
    EXPECT_EQ(value(run("select count(*) from tchnengrsurvw")), "0");
    EXPECT_EQ(value(run("select count(*) from tstockdecw")), "0");
}

// A database before the vessels gets their table, the four screens' captions, the liability grid's
// headings and the vessel messages in both languages.
TEST_P(SeedTest, UpgradeBringsTheVesselTableAndTexts) {
    const char* const texts = "select (select count(*) from tlabel where label_id between 242000 and 242999 or "
                              "label_id between 191250 and 191299) + (select count(*) from tmessage where message_id "
                              "between 24700 and 24799)";
    const QString seeded = value(run(texts));
    // A lower limit of 24 instead of a fixed figure: texts may be added to these ranges without
    // changing the test. The exact comparison is made after the upgrade, against what the seed had
    // here.
    EXPECT_GE(seeded.toInt(), 2 * (4 + 3 + 5));
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tvessel_chl"));
    ASSERT_TRUE(run("delete from tlabel where label_id between 242000 and 242999 or label_id between 191250 and "
                    "191299\ndelete from tmessage where message_id between 24700 and 24799\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 242000 and language_id = 2")), "船舶维护");
    EXPECT_EQ(value(run("select count(*) from tvessel_chl")), "0");
}

// A database from before the casualty sections: its casualty tables are made, the casualty lists
// come in both languages with their captions and messages, and 12088 closes a row line of any grid.
TEST_P(SeedTest, UpgradeMakesTheCasualtyTablesAndBringsTheirListsAndTexts) {
    // In SQL `and` binds before `or`, so this reads as the lists beginning with CASUALTY- except
    // one, and the VUKE list besides. The exception is counted in the test of the liability cover
    // lists, which starts from an older version.
    const char* const lists = "select count(*) from treftab where table_name like 'CASUALTY-%' and table_name <> "
                              "'CASUALTY-PROFESSION-STAT-CODE' or table_name = 'VUKE-LIABILITY-LIMIT-CODE'";
    const char* const texts = "select (select count(*) from tlabel where label_id between 140000 and 140035 or "
                              "label_id between 141001 and 141040 or label_id between 241000 and 241999) + "
                              "(select count(*) from tmessage where message_id between 24600 and 24699 or message_id in "
                              "(12099, 12102, 12104, 12105, 12112, 12125, 12156))";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "54");
    EXPECT_EQ(seededTexts, "162");
    for (const char* table : {"tpcasltysectw", "tpcasltysect", "tpcasltydtlw", "tpcasltydtl", "tpcasltyoccw",
                              "tpcasltyocc", "tcasprodtype"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    // The delete repeats the condition of the count word for word, so the excluded list stays.
    // Message 12088 is given the ending it had when it spoke of the package grid.
    ASSERT_TRUE(run("delete from treftab where table_name like 'CASUALTY-%' and table_name <> "
                    "'CASUALTY-PROFESSION-STAT-CODE' or table_name = 'VUKE-LIABILITY-LIMIT-CODE'\n"
                    "delete from tlabel where label_id between 140000 and 140035 or label_id between 141001 and "
                    "141040 or label_id between 241000 and 241999\n"
                    "delete from tmessage where message_id between 24600 and 24699 or message_id in (12099, 12102, "
                    "12104, 12105, 12112, 12125, 12156)\n"
                    "update tmessage set message_text = 'of the package grid.' where message_id = 12088 and "
                    "language_id = 1\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 12088 and language_id = 1")),
              "of the grid.");
    EXPECT_EQ(value(run("select count(*) from tpcasltydtlw")), "0");
    EXPECT_EQ(value(run("select count(*) from tcasprodtype")), "0");
}

// A database from before the plant energy screens: their lists come in, the building
// constructions gain their new entries without a second copy of the old ones, and the three
// screens' captions come in.
TEST_P(SeedTest, UpgradeBringsThePlantEnergyListsAndCaptions) {
    const char* const lists =
        "select count(*) from treftab where table_name in ('PROTECTION-CODE', 'POWERPLANT-TYPE-CODE', "
        "'MAINTENANCE-CONTRACT-CODE', 'EQUIPMENT-TYPE-CODE', 'AREAS-OF-APP-CODE', 'POWER-SUPPLY-CODE', "
        "'EXTINGUISH-EQUIPMENT-CODE', 'FIRE-ALARM-INSTALL-CODE', 'RESTRICTACCESS-CONTROL-CODE')";
    // Counted apart from the other lists, because this one is not emptied: the office has it
    // already, and it only lacks two entries. A second copy of its old entries would show in this
    // figure alone.
    const char* const constructions = "select count(*) from treftab where table_name = 'BUILDING-CONSTRUCTION-CODE'";
    const char* const captions = "select count(*) from tlabel where label_id between 145000 and 145029 or label_id "
                                 "between 146000 and 146031 or label_id between 147000 and 147032";
    const QString seededLists = value(run(lists)), seededConstructions = value(run(constructions));
    // Two languages of 9 lists; two languages of 29, 32 and 33 captions.
    EXPECT_EQ(seededLists, "78");
    // The captions are 29, 32 and 33 in two languages, 94 times 2 and so 188. The first range has
    // 30 numbers, one of which is not in use.
    EXPECT_EQ(value(run(captions)), "188");
    // Of the building constructions just the codes C459 and C559 are removed. The upgrade must put
    // these two back and leave the others, which the comparison with the earlier count confirms.
    ASSERT_TRUE(run(QStringLiteral("delete from treftab where table_name in ('PROTECTION-CODE', 'POWERPLANT-TYPE-CODE', "
                                   "'MAINTENANCE-CONTRACT-CODE', 'EQUIPMENT-TYPE-CODE', 'AREAS-OF-APP-CODE', "
                                   "'POWER-SUPPLY-CODE', 'EXTINGUISH-EQUIPMENT-CODE', 'FIRE-ALARM-INSTALL-CODE', "
                                   "'RESTRICTACCESS-CONTROL-CODE') or (table_name = 'BUILDING-CONSTRUCTION-CODE' "
                                   "and code in ('C459', 'C559'))\n"
                                   "delete from tlabel where label_id between 145000 and 145029 or label_id between "
                                   "146000 and 146031 or label_id between 147000 and 147032\n"
                                   "update tschema_version set version = 112"))
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(constructions)), seededConstructions);
    EXPECT_EQ(value(run(captions)), "188");
    EXPECT_EQ(value(run("select description from treftab where table_name = 'PROTECTION-CODE' and code = 'P04' "
                        "and language_id = 2")),
              QString::fromUtf8("可燃气体探测"));
    EXPECT_EQ(value(run("select label_text from tlabel where label_id = 147000 and language_id = 1")),
              "Electronic Equipment Insurance Details");
}

// A database before the follow-up of quotations and hold covers gets its three lists, the
// outstanding list's, the quote dialog's and the batch's captions and the lost and batch messages.
TEST_P(SeedTest, UpgradeBringsTheQuoteFollowUpListsAndTexts) {
    const char* const lists = "select count(*) from treftab where table_name in ('QUOTE-COVER-STATUS-CODE', "
                              "'MKT-INSURANCE-COMPANY', 'MKT-QUOTATION-LOST-CODE')";
    const char* const texts = "select (select count(*) from tlabel where label_id between 126000 and 126029 or "
                              "label_id between 128000 and 128002 or label_id between 191300 and 191349 or label_id "
                              "between 243000 and 243999) + (select count(*) from tmessage where message_id in (12035, "
                              "12037, 12052, 24810))";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "20");
    // The sum is written out so that it can be followed: four groups of captions with 17, 3, 4 and
    // 12 numbers, and four messages, each in two languages, together 80. A new caption changes the
    // term of its group.
    EXPECT_EQ(seededTexts, QString::number(2 * (17 + 3 + 4 + 12) + 2 * 4));
    ASSERT_TRUE(run("delete from treftab where table_name in ('QUOTE-COVER-STATUS-CODE', 'MKT-INSURANCE-COMPANY', "
                    "'MKT-QUOTATION-LOST-CODE')\n"
                    "delete from tlabel where label_id between 126000 and 126029 or label_id between 128000 and 128002 "
                    "or label_id between 191300 and 191349 or label_id between 243000 and 243999\n"
                    "delete from tmessage where message_id in (12035, 12037, 12052, 24810)\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
}

// A database from before the regional client screens gets their captions and messages.
TEST_P(SeedTest, UpgradeBringsTheRegionalClientScreensTexts) {
    // The figure of 50 below is made up of 15 captions in the range, 7 single ones and 3 messages,
    // 25 numbers in two languages.
    const char* const texts = "select (select count(*) from tlabel where label_id between 64001 and 64015 or "
                              "label_id in (275, 670, 2710, 2711, 249000, 191600, 191601)) + "
                              "(select count(*) from tmessage where message_id in (10, 129, 1163))";
    const QString seeded = value(run(texts));
    EXPECT_EQ(seeded, "50");
    ASSERT_TRUE(run("delete from tlabel where label_id between 64001 and 64015 or label_id in (275, 670, 2710, 2711, "
                    "249000, 191600, 191601)\n"
                    "delete from tmessage where message_id in (10, 129, 1163)\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
}

// A database from before the specialty products statistics: their tables are made, the limit of
// liability and primary/excess lists come in both languages, and the captions and messages with
// them; an entry the office has of a list stays as it is.
TEST_P(SeedTest, UpgradeBringsTheSpecialtyStatisticsAndUnitsTablesListsAndTexts) {
    const char* const lists = "select count(*) from treftab where table_name in ('VUKE-LIABILITY-LIMIT-CODE', "
                              "'PRIMARY-EXCESS-CODE')";
    const char* const texts = "select (select count(*) from tlabel where label_id between 245000 and 245999) + "
                              "(select count(*) from tmessage where message_id between 25000 and 25099 or message_id "
                              "in (12154, 12156, 12179))";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "12");
    EXPECT_EQ(seededTexts, "38");
    for (const char* table : {"tpspclsectw", "tpspclsect"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    // The entry L01 is spared and its English description changed. The rest of both lists goes, so
    // the upgrade has to complete a list whose first entry is the office's own.
    ASSERT_TRUE(run("delete from treftab where table_name in ('VUKE-LIABILITY-LIMIT-CODE', 'PRIMARY-EXCESS-CODE') "
                    "and code <> 'L01'\n"
                    "update treftab set description = 'One million' where table_name = 'VUKE-LIABILITY-LIMIT-CODE' "
                    "and code = 'L01' and language_id = 1\n"
                    "delete from tlabel where label_id between 245000 and 245999\n"
                    "delete from tmessage where message_id between 25000 and 25099 or message_id in (12154, 12156, "
                    "12179)\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    EXPECT_EQ(value(run("select description from treftab where table_name = 'VUKE-LIABILITY-LIMIT-CODE' and code = "
                        "'L01' and language_id = 1")),
              "One million");
    EXPECT_EQ(value(run("select count(*) from tpspclsectw")), "0");
}

// A database from before the out-of-sequence mode gets its column (its WIPs in sequence) and the
// broker session's messages.
TEST_P(SeedTest, UpgradeGivesWipsTheirOutOfSequenceModeAndBringsTheBrokerMessages) {
    const char* const texts = "select count(*) from tmessage where message_id between 25100 and 25199 or message_id = 1026";
    const QString seeded = value(run(texts));
    EXPECT_EQ(seeded, "6");
    // The column is dropped on both stores here, with no condition on PostgreSQL as in other
    // tests. The upgrade therefore has to add it on each of them.
    for (const char* table : {"tpolicyw", "tpolicy"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("ALTER TABLE %1 DROP COLUMN osp_mode").arg(QLatin1String(table)));
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no) values ('001', 'W1', '1')\n"
                    "delete from tmessage where message_id between 25100 and 25199 or message_id = 1026\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
    // The WIP was inserted while the column was missing, and its mode must now be NULL. The next
    // line asks the same of the issued policies in the other direction: none of them may have
    // received a mode.
    EXPECT_EQ(value(run("select count(*) from tpolicyw where wip_no = 'W1' and osp_mode is null")), "1");
    EXPECT_EQ(value(run("select count(*) from tpolicy where osp_mode is not null")), "0");
}

// Covers tables that are missing, a column that is missing on one store, and deleted texts, all
// from version 112. The five tables have to come back empty, and the column must not be filled for
// rows that do not use it.
TEST_P(SeedTest, UpgradeBringsTheLossHistoryTablesColumnsAndTexts) {
    const char* const texts = "select (select count(*) from tlabel where label_id between 247000 and 247999 or "
                              "label_id between 191500 and 191549 or label_id in (3474, 3489, 10787, 2683)) + "
                              "(select count(*) from tmessage where message_id between 2643 and 2649 or message_id "
                              "in (1892, 1901, 1902))";
    const QString seededTexts = value(run(texts));
    for (const char* table : {"triattchw", "trilayerw", "triliabw", "tdurlreq", "tdurlcovg"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    // SQLite's width triggers name every column: there the column stays and the step leaves it be.
    if (onPostgreSQL(GetParam()))
        server->sql(QStringLiteral("KORU"), QStringLiteral("ALTER TABLE twrkgrid DROP COLUMN durl_risk_cd"));
    // The texts are compared with what the seed had and not with a written figure, so this delete
    // must use the same numbers as the count above. A number left out here would still be present
    // and would go untested.
    ASSERT_TRUE(run("delete from tlabel where label_id between 247000 and 247999 or label_id between 191500 and "
                    "191549 or label_id in (3474, 3489, 10787, 2683)\n"
                    "delete from tmessage where message_id between 2643 and 2649 or message_id in (1892, 1901, 1902)\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seededTexts);
    for (const char* table : {"triattchw", "trilayerw", "triliabw", "tdurlreq", "tdurlcovg"})
        EXPECT_EQ(value(run(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)))), "0") << table;
    // Only the demo's own request WIP holds request codes on its rows.
    EXPECT_EQ(value(run("select count(*) from twrkgrid where durl_risk_cd is not null and wip_no <> 'W900000300'")),
              "0");
}

// A database from before the claims experience gets the claim statuses in both languages, the
// TRIMO records' table and the two screens' texts.
TEST_P(SeedTest, UpgradeBringsTheClaimStatusesTrimoTableAndTexts) {
    const char* const lists = "select count(*) from treftab where table_name = 'CLAIM-STATUS-CODE'";
    const char* const texts = "select (select count(*) from tlabel where label_id in (974, 976, 1694, 2698, 2874, "
                              "2875, 2876, 2877)) + (select count(*) from tmessage where message_id in (812, 822, "
                              "823, 12022, 12027, 12028) or message_id between 25300 and 25399)";
    const QString seededLists = value(run(lists)), seededTexts = value(run(texts));
    EXPECT_EQ(seededLists, "6");
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE ttrimo"));
    ASSERT_TRUE(run("delete from treftab where table_name = 'CLAIM-STATUS-CODE'\n"
                    "delete from tlabel where label_id in (974, 976, 1694, 2698, 2874, 2875, 2876, 2877)\n"
                    "delete from tmessage where message_id in (812, 822, 823, 12022, 12027, 12028) or message_id "
                    "between 25300 and 25399\n"
                    "update tschema_version set version = 112")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(lists)), seededLists);
    EXPECT_EQ(value(run(texts)), seededTexts);
    EXPECT_EQ(value(run("select count(*) from ttrimo")), "0");
}

// A database from before the Vireo link gets its segment table and the link's messages.
TEST_P(SeedTest, UpgradeBringsTheVireoSegmentTableAndMessages) {
    // Ten numbers from 1652 to 1661 and 1663 make 11, and two languages give the 22 rows expected.
    // Number 1662 is passed over on purpose by both the count and the delete.
    const char* const texts = "select count(*) from tmessage where message_id between 1652 and 1661 or message_id = 1663";
    const QString seeded = value(run(texts));
    EXPECT_EQ(seeded, "22");
    server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE tvireoseg"));
    ASSERT_TRUE(run("delete from tmessage where message_id between 1652 and 1661 or message_id = 1663\n"
                    "update tschema_version set version = 121")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seeded);
    EXPECT_EQ(value(run("select count(*) from tvireoseg")), "0");
}

// A database from before the commercial general, public and employer's liability screens gets
// their captions and messages.
TEST_P(SeedTest, UpgradeBringsTheLiabilityScreensTexts) {
    const char* const texts = "select (select count(*) from tlabel where label_id between 139013 and 139038 or "
                              "label_id between 141018 and 141039 or label_id between 142000 and 142026 or "
                              "label_id between 250000 and 250999) + (select count(*) from tmessage where "
                              "message_id in (12086, 12091, 12106, 12131) or message_id between 25400 and 25499)";
    const QString seededTexts = value(run(texts));
    // The seed must have some of these texts. Without this check an empty seed and an empty
    // upgrade would agree with each other at the end, and the test would pass without having
    // tested anything.
    EXPECT_NE(seededTexts, "0");
    ASSERT_TRUE(run("delete from tlabel where label_id between 139013 and 139038 or label_id between 141018 and "
                    "141039 or label_id between 142000 and 142026 or label_id between 250000 and 250999\n"
                    "delete from tmessage where message_id in (12086, 12091, 12106, 12131) or message_id between "
                    "25400 and 25499\n"
                    "update tschema_version set version = 121")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seededTexts);
}

// A database from before the requests of a policy gets the request link and line tables, the
// lines, the payment methods in both languages and the request screens' texts.
TEST_P(SeedTest, UpgradeBringsThePolicyRequestTablesLinesAndTexts) {
    const char* const texts = "select (select count(*) from tlabel where label_id in (2873, 3490, 3498, 3503)) + "
                              "(select count(*) from tmessage where message_id between 1903 and 1910 or message_id "
                              "between 25700 and 25799)";
    const char* const methods = "select count(*) from treftab where table_name = 'PAYMENT-METHOD'";
    // The request lines are reference rows that the seed provides, so their number is noted before
    // their table is dropped. After the upgrade the table must hold as many again, whereas the
    // link table beside it must be empty.
    const QString seededTexts = value(run(texts)), seededLines = value(run("select count(*) from tdurlline"));
    EXPECT_NE(seededLines, "0");
    EXPECT_EQ(value(run(methods)), "6");
    ASSERT_TRUE(run("delete from treftab where table_name = 'PAYMENT-METHOD'").ok);
    for (const char* table : {"tdurlpolreq", "tdurlline"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    ASSERT_TRUE(run("delete from tlabel where label_id in (2873, 3490, 3498, 3503)\n"
                    "delete from tmessage where message_id between 1903 and 1910 or message_id between 25700 and "
                    "25799\n"
                    "update tschema_version set version = 123")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seededTexts);
    EXPECT_EQ(value(run("select count(*) from tdurlline")), seededLines);
    EXPECT_EQ(value(run("select count(*) from tdurlpolreq")), "0");
    EXPECT_EQ(value(run(methods)), "6");
}

// A database from before the loss-history product screen gets the products a major line may
// become, their map of request coverages and the screen's captions and messages.
TEST_P(SeedTest, UpgradeBringsTheLossHistoryProductMapAndItsMessages) {
    // Messages and captions are added up in one figure, which is kept as it is found. The two
    // tables for the product map are dropped below and must come back readable and without rows.
    const char* const texts = "select (select count(*) from tmessage where message_id between 25600 and 25699 or "
                              "message_id in (625, 1149, 1319, 1333, 1336, 1581, 2503, 2519)) + (select count(*) "
                              "from tlabel where label_id between 252000 and 252999)";
    const QString seededTexts = value(run(texts));
    for (const char* table : {"tdurlprod", "tdurlprodmap"})
        server->sql(QStringLiteral("KORU"), QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    ASSERT_TRUE(run("delete from tmessage where message_id between 25600 and 25699 or message_id in (625, 1149, 1319, "
                    "1333, 1336, 1581, 2503, 2519)\n"
                    "delete from tlabel where label_id between 252000 and 252999\n"
                    "update tschema_version set version = 123")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(texts)), seededTexts);
    for (const char* table : {"tdurlprod", "tdurlprodmap"})
        EXPECT_EQ(value(run(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)))), "0") << table;
}

// A database from before the older request selection gets its captions, heading texts and
// messages.
TEST_P(SeedTest, UpgradeBringsTheRequestSelectionTexts) {
    const char* const labels = "select count(*) from tlabel where label_id between 255000 and 255999 or label_id "
                               "between 191900 and 191949";
    const char* const messages = "select count(*) from tmessage where message_id between 25900 and 25999 or "
                                 "message_id in (1143, 1309, 1340, 2502)";
    const QString seededLabels = value(run(labels)), seededMessages = value(run(messages));
    // An ASSERT, so the test stops before it changes anything if the seed has no captions in these
    // ranges. The comparisons at the end would otherwise be between nothing and nothing.
    ASSERT_NE(seededLabels, "0");
    ASSERT_TRUE(run("delete from tlabel where label_id between 255000 and 255999 or label_id between 191900 and "
                    "191949\n"
                    "delete from tmessage where message_id between 25900 and 25999 or message_id in (1143, 1309, "
                    "1340, 2502)\n"
                    "update tschema_version set version = 125")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(initAgain());
    EXPECT_EQ(value(run(labels)), seededLabels);
    EXPECT_EQ(value(run(messages)), seededMessages);
}

// Gives the tests above their parameter, the store that `GetParam()` returns and `onPostgreSQL`
// looks at. Each TEST_P of the class runs once for each store named by the macro, so a check
// written here has to hold on all of them.
KORU_INSTANTIATE_STORES(SeedTest);

}  // namespace
}  // namespace koru::test
