// The specialty rows on the server: the 39-value save by kind and country, the reads by kind in
// work and as issued, the country schedule's read and delete, the worksheet's own row beside the
// screens' rows, and the refusals that write nothing.
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// One save's values by position (1-based as the screens count them); the rest blank.
QString save(std::initializer_list<std::pair<int, const char*>> filled) {
    QStringList v;
    // Defaults by position: 0 for 5, 7, 8, 9 and 33, 0.00 for 21 and 34 to 37, a quoted blank for
    // the others. They are SQL text, so text values passed in must bring their own quotes.
    for (int i = 1; i <= 39; ++i) v << (i == 5 || i == 7 || i == 8 || i == 9 || i == 33 ? "0" : i == 21 || (i >= 34 && i <= 37) ? "0.00" : "' '");
    // Without other entries the save is for W75, section 1, kind '1'.
    v[0] = "'W75'";
    v[1] = "'1'";
    v[7] = "1";
    v[37] = "'1'";
    v[38] = "'NS'";
    // Runs after the defaults so that a test can replace those too: {38, "'4'"} changes the kind,
    // {8, "0"} takes the section away and {1, "'W99'"} names another WIP.
    for (const auto& [at, value] : filled) v[at - 1] = QString::fromUtf8(value);
    return "Execute cl_cr_tpssrvcw_priu " + v.join(", ");
}

class SpecialtyProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W75"));
        // Adds a code with a quote in it, O'K, to four lists, so that a save can show it passing
        // the list check and coming back whole. In SQL text the quote is doubled.
        for (const char* list : {"EST-REVENUE-CODE", "SS-NATURE-OF-BUSINESS-CODE", "FAM-NET-WORTH-CODE", "INSURED-PROF-CODE"})
            ASSERT_TRUE(run(QStringLiteral("insert into treftab (ref_group_cd, table_name, code, language_id, description) "
                                           "select 'CHN001', '%1', 'O''K', 1, 'Quoted' where not exists (select 1 from "
                                           "treftab where table_name = '%1' and code = 'O''K')")
                                .arg(QLatin1String(list)))
                            .ok);
    }
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // Counts rows of every kind, and those marked deleted as well, unless the condition narrows
    // it.
    QString count(const char* where = "1 = 1") {
        return value(run(QStringLiteral("select count(*) from tpssrvcw where wip_no = 'W75' and ") + QLatin1String(where)));
    }
};

TEST_P(SpecialtyProcedures, ASaveInsertsOrUpdatesTheRowOfItsKindAndCountryAndTheReadsGiveTheKindsColumns) {
    // Kinds '1' and '4' keep a row for each country, so the saves for CN and HK stand side by side
    // and the third one changes CN from 120 to 125.
    ok(save({{10, "'CN'"}, {11, "'02'"}, {22, "'01'"}, {33, "120"}}));
    ok(save({{10, "'HK'"}, {11, "'02'"}, {22, "'01'"}, {33, "15"}}));
    ok(save({{10, "'CN'"}, {11, "'03'"}, {22, "'01'"}, {33, "125"}}));  // the same country again: updated
    ok(save({{10, "'CL'"}, {11, "'O''K'"}, {14, "'01'"}, {15, "'02'"}, {22, "'04'"}, {30, "'N'"}, {35, "10.00"},
             {36, "30.00"}, {37, "4.00"}, {38, "'4'"}}));
    // A kind without a schedule keeps one row whatever country it is sent.
    ok(save({{10, "'CN'"}, {11, "'01'"}, {12, "'02'"}, {13, "'03'"}, {22, "'02'"}, {38, "'2'"}}));
    // Sent without a country, yet it replaces the kind '2' row just saved with CN.
    ok(save({{11, "'01'"}, {12, "'01'"}, {13, "'01'"}, {22, "'01'"}, {38, "'2'"}}));
    // Six saves leave four rows: CN and HK of kind '1', CL of kind '4' and the single row of kind
    // '2'.
    EXPECT_EQ(count(), "4");
    // The columns come in the kind's own order: kind '1' gives arguments 22, 11, 10 and 33, and
    // kind '4' gives 22, 11, 14, 15, 10, 37, 35 and 36. Rows come by country, and '01' finds what
    // was saved under '1'. A kind or section with nothing stored gives no rows.
    const struct {
        const char* call;
        QVector<QStringList> rows;
    } cases[] = {
        {"exec cl_cr_tpssrvcw_prs 'W75', '1', 1, 0, '1'", {{"01", "03", "CN", "125"}, {"01", "02", "HK", "15"}}},
        {"exec cl_cr_tpssrvcw_prs 'W75', '01', 1, 0, '4'",
         {{"04", "O'K", "01", "02", "CL", "4.00", "10.00", "30.00"}}},
        {"exec cl_cr_tpssrvcw_prs 'W75', '1', 1, 0, '2'", {{"01", "01", "01", "01"}}},
        {"exec cl_cr_tpssrvcw_prs 'W75', '1', 1, 0, '5'", {}},
        {"exec cl_cr_tpssrvcw_prs 'W75', '1', 2, 0, '1'", {}},
        {"exec cl_cr_tpsvschdw_prs 'W75', '1', 1, 0, '1'", {{"CN", "125", ""}, {"HK", "15", ""}}},
        {"exec cl_cr_tpsvschdw_prs 'W75', '1', 1, 0, '4'", {{"CL", "4.00", "10.00", "30.00", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rows(QString::fromUtf8(c.call)), c.rows);
    }
}

TEST_P(SpecialtyProcedures, TheWorksheetsOwnRowIsWrittenBesideTheCountryRowsAndGoesAndComesBackWithThem) {
    ok(save({{10, "'CN'"}, {11, "'02'"}, {22, "'01'"}, {33, "120"}}));
    ok(save({{10, "'HK'"}, {11, "'02'"}, {22, "'01'"}, {33, "15"}}));
    // The worksheet's save names a section but neither a kind nor a country, and its row is stored
    // with both empty.
    const QString worksheet = "exec cl_cr_ss_twrkgrid_pri 'W75', '1', 1, 0, '001', 1, 0, 'CL', 'tester', '', 0, "
                              "'000000', 0, 'NS'";
    ok(worksheet);
    ok(worksheet);  // written again: its own row, not a country's
    // A WIP not in work gets no row of a line.
    EXPECT_EQ(firstError(run(QString(worksheet).replace("'W75'", "'W76'"))), engine::kArgUnknownWip);
    EXPECT_EQ(value(run("select count(*) from tpssrvcw where wip_no = 'W76'")), "0");
    EXPECT_EQ(count("section_kind = '' and country_cd = ''"), "1");
    // The worksheet's save must leave the country row's own values alone.
    EXPECT_EQ(count("employee_cnt = 120 and country_cd = 'CN' and app_mode = 'NS'"), "1");
    const QString schedule = "exec cl_cr_tpsvschdw_prs 'W75', '1', 1, 0, '1'";
    // Fixes the starting point, so that the empty read after the delete means the rows were hidden
    // by it.
    ASSERT_EQ(rows(schedule).size(), 2);

    ok("exec cl_cr_ss_twrkgrid_prd 'W75', '1', 1, 0, 1, 0, 0, 0, 0, 'CHN001', 'D', '', 'NS', ''");
    // The delete only marks rows: the two countries and the worksheet's own make 3. The reads
    // leave marked rows out, and the undelete brings them back.
    EXPECT_EQ(count("deleted_fg = 'Y'"), "3");
    EXPECT_TRUE(rows(schedule).isEmpty());
    EXPECT_TRUE(rows("exec cl_cr_tpssrvcw_prs 'W75', '1', 1, 0, '1'").isEmpty());
    ok("exec cl_cr_ss_twrkgrid_undel 'W75', '1', 1, 0, 'NS'");
    EXPECT_EQ(rows(schedule).size(), 2);
}

TEST_P(SpecialtyProcedures, AScheduleLineIsDeletedByItsCountryUnlessLocked) {
    ok(save({{10, "'CN'"}, {11, "'02'"}, {22, "'01'"}, {33, "120"}}));
    ok(save({{10, "'HK'"}, {11, "'02'"}, {22, "'01'"}, {33, "15"}}));
    ok(save({{10, "'CL'"}, {11, "'02'"}, {22, "'01'"}, {33, "7"}}));
    // The lock is set directly in the table, on HK only, so the delete of CN below still goes
    // through.
    ASSERT_TRUE(run("update tpssrvcw set lock_fg = 'E' where country_cd = 'HK'").ok);
    ok("exec cl_cr_tpsvschdw_prd 'W75', '1', 1, 0, 'CN', 'NS'");
    EXPECT_EQ(column(firstResult(run("exec cl_cr_tpsvschdw_prs 'W75', '1', 1, 0, '1'")), 0),
              (QStringList{"CL", "HK"}));
    EXPECT_NE(firstError(run("exec cl_cr_tpsvschdw_prd 'W75', '1', 1, 0, 'HK', 'NS'")), 0);
    // The lock holds against a save as well as a delete: 16 is refused and the count of 15 stays.
    EXPECT_NE(firstError(run(save({{10, "'HK'"}, {11, "'02'"}, {22, "'01'"}, {33, "16"}}))), 0);
    EXPECT_EQ(count("country_cd = 'HK' and employee_cnt = 15"), "1");
}

TEST_P(SpecialtyProcedures, ASaveTheScreenWouldRefuseWritesNothing) {
    const struct {
        const char* why;
        QString call;
    } cases[] = {
        {"no country on a schedule kind", save({{11, "'02'"}, {22, "'01'"}, {33, "12"}})},
        {"a country not in the list", save({{10, "'ZZ'"}, {11, "'02'"}, {22, "'01'"}, {33, "12"}})},
        {"a nature of business not in the list", save({{10, "'CN'"}, {11, "'99'"}, {22, "'01'"}, {33, "12"}})},
        {"a kind no screen has", save({{10, "'CN'"}, {38, "'3'"}})},
        {"a negative count", save({{10, "'CN'"}, {11, "'02'"}, {22, "'01'"}, {33, "-1"}})},
        {"days past a year's worth of digits", save({{10, "'CN'"}, {36, "1000.00"}, {38, "'4'"}})},
        {"no section", save({{8, "0"}, {10, "'CN'"}, {33, "12"}})},
        {"a WIP not in work", save({{1, "'W99'"}, {10, "'CN'"}, {33, "12"}})},
    };
    // The count is taken after each refusal, so a row that slipped in is reported under the case
    // that wrote it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(firstError(run(c.call)), 0);
        EXPECT_EQ(count(), "0");
    }
    // A schedule delete must name its country; an empty one is refused, not taken as all
    // countries.
    EXPECT_NE(firstError(run("exec cl_cr_tpsvschdw_prd 'W75', '1', 1, 0, '', 'NS'")), 0);
    // An unknown kind is an error, unlike a known kind with no row, which reads as empty.
    EXPECT_NE(firstError(run("exec cl_cr_tpssrvcw_prs 'W75', '1', 1, 0, '7'")), 0);
}

TEST_P(SpecialtyProcedures, TheEnquiryReadTakesTheIssuedRowsByThePolicyKey) {
    // Rows are put straight into the issued table. The first two share a policy key and differ in
    // kind, the second being a row without kind or country; the third belongs to endorsement 1.
    ASSERT_TRUE(run("insert into tpssrvc (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                    "renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, section_kind, country_cd, "
                    "est_revenue_cd, nature_of_business_cd, employee_cnt) values "
                    "('W70', '1', '001', 'P7', 0, '000000', 0, 1, 0, 0, '1', 'CN', '01', '02', 40), "
                    "('W70', '1', '001', 'P7', 0, '000000', 0, 1, 0, 0, '', '', NULL, NULL, 0), "
                    "('W71', '1', '001', 'P7', 0, '000000', 1, 1, 0, 0, '1', 'HK', '01', '02', 9)")
                    .ok);
    // The renewal number is sent empty and still finds the rows stored with '000000'. Only the CN
    // row comes back, as the others differ in kind or endorsement.
    EXPECT_EQ(rows("exec cl_cr_enq_tpssrvc_prs '001', 'P7', 0, '', 0, 1, 0, '1'"),
              (QVector<QStringList>{{"01", "02", "CN", "40"}}));
    // Endorsement 1 finds the HK row alone, and another office code finds nothing under the same
    // policy number.
    EXPECT_EQ(rows("exec cl_cr_enq_tpssrvc_prs '001', 'P7', 0, '000000', 1, 1, 0, '1'").size(), 1);
    EXPECT_TRUE(rows("exec cl_cr_enq_tpssrvc_prs '002', 'P7', 0, '000000', 0, 1, 0, '1'").isEmpty());
}

KORU_INSTANTIATE_STORES(SpecialtyProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
