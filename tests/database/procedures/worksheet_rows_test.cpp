/*
 * Checks the procedures that work on single worksheet rows: which endorsements an element or a
 * coverage offers, attaching one, making its text document, and saving a location's address. SetUp
 * puts a WIP in work and gives it one fire cover in the work grid, and the tests call the
 * procedures against that WIP. Results are read back in two ways: codes() condenses a list of
 * endorsements, and stored() fetches one value by a plain query. The writing tests repeat their
 * calls, because a second call for the same key must change the entry and not add another. Refused
 * calls are checked against a copy of the tables taken beforehand.
 */
#include "tests/database/procedures/procedures_fixture.h"

#include <iterator>

namespace koru::test {
namespace KORU_FILE_NS {

// The demo property product's endorsements; WIP 0000000042/01 holds a fire cover (location 1,
// section 1, risk 1, coverage 1) in its work grid.
class WorksheetRowProcedures : public ProcedureTest {
protected:
    // The WIP is put in work before its grid row is added, and both use the key 0000000042/01 that
    // the calls below pass.
    void SetUp() override {
        ProcedureTest::SetUp();
        // Leaves when the base did not get ready; its own early return does not end this function.
        if (IsSkipped() || HasFatalFailure()) return;
        putInWork(QStringLiteral("0000000042"), QStringLiteral("01"));
        // The grid holds the codes as plain numbers, 1, 1, 1, while the product's codes are
        // written 01, 00001, 00001. Finding the cover's endorsements means matching the two forms.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "sect_cd, risk_cd, cov_cd, level_cd, row_nm) VALUES "
                                   "('0000000042', '01', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire')"));
    }

    // Condenses each row to its first, third and fourth column, for example FR01/Y/F. Blank cells
    // leave nothing between the slashes, so PA02// is a code with both others blank. The second
    // column is left out and not checked.
    QStringList codes(const char* call) {
        QStringList out;
        for (const QStringList& r : firstResult(run(QString::fromUtf8(call))).rows)
            out << r.value(0).trimmed() + "/" + r.value(2).trimmed() + "/" + r.value(3).trimmed();
        return out;
    }

    // For queries that give a single value; trimming keeps padded columns from failing a
    // comparison.
    QString stored(const QString& sql) { return value(run(sql)).trimmed(); }
};

// The codes 00, 00000, 00000 stand for the policy itself. The two procedures divide the work: the
// first answers with an element's own clauses, and the second finds the coverage through its row
// in the WIP's grid, so it needs the object numbers as well.
TEST_P(WorksheetRowProcedures, EndorsementsOfAnElementAndOfTheCoverageARowStandsFor) {
    const struct {
        const char* call;
        QStringList expected;
    } cases[] = {
        // The policy: the withdrawn clause is gone by 2010, still there in 2003.
        {"exec cl_ch_standard_endor_prs 'PRP01', 'CHN001', '00', '00000', '00000', '01/01/2010'",
         {"PA01/Y/", "PA02//"}},
        {"exec cl_ch_standard_endor_prs 'PRP01', 'CHN001', '00', '00000', '00000', '06/30/2003'",
         {"OLD1/Y/", "PA01/Y/", "PA02//"}},
        {"exec cl_ch_standard_endor_prs 'PRP01', 'CHN001', '01', '00001', '00002', '01/01/2010'", {"FL01/M/W"}},
        // Coverage-level clauses are not the element's own.
        {"exec cl_ch_standard_endor_prs 'PRP01', 'CHN001', '01', '00001', '00001', '01/01/2010'", {}},
        {"exec cl_ch_standard_endor_prs 'LIA01', 'CHN001', '00', '00000', '00000', '01/01/2010'", {}},
        // The WIP's fire cover carries the fire brigade clause; rows above coverage level or not
        // in the work grid carry none.
        {"exec cl_cr_cov_lvl_endor_prs '0000000042', '01', 'CHN001', 1, 1, 1, 1, 'PRP01', '01/01/2010', 'PRP01', "
         "'01/01/2010'",
         {"EQ01//", "EQ02//", "FR01/Y/F", "SP01//"}},
        {"exec cl_cr_cov_lvl_endor_prs '0000000042', '01', 'CHN001', 1, 1, 1, 0, 'PRP01', '01/01/2010', 'PRP01', "
         "'01/01/2010'",
         {}},
        {"exec cl_cr_cov_lvl_endor_prs '0000000042', '01', 'CHN001', 2, 1, 1, 1, 'PRP01', '01/01/2010', 'PRP01', "
         "'01/01/2010'",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(codes(c.call), c.expected);
    }
    // The code is given in lower case with a blank behind it and must still find template 9001.
    EXPECT_EQ(value(run("exec cl_ch_template_cd_prs 'CHN001', 'PRP01', 'fl01 '")), "9001");
    // PA01 is a valid endorsement without a template: no row and no error.
    EXPECT_TRUE(firstResult(run("exec cl_ch_template_cd_prs 'CHN001', 'PRP01', 'PA01'")).rows.isEmpty());
    // The row is found by all four object numbers; coverage 2 of the same risk is not in the grid.
    EXPECT_EQ(firstResult(run("exec cl_chl_Twrkgrid_prs '0000000042', '01', 1, 1, 1, 1")).rows.size(), 1);
    EXPECT_EQ(firstResult(run("exec cl_chl_Twrkgrid_prs '0000000042', '01', 1, 1, 1, 2")).rows.size(), 0);
}

TEST_P(WorksheetRowProcedures, AttachingAnEndorsementKeepsOneEntryPerRowAndCode) {
    // The first placeholder is the level, the second an optional last argument with the clause
    // text's number. The numbers near the end place the entry: location 1, section 1, risk 1,
    // coverage 2, as the queries below confirm.
    const QString attach = QStringLiteral(
        "exec cl_ch_tpolstenw_pri '0000000042', '01', '', 0, '000000', 0, 'FL01', 'tester', '001', 'CHN001', 'CN', "
        "'%1', 1, 1, '', 0, 1, 2, ''%2");
    ASSERT_TRUE(messages(run(attach.arg("P", ""))).isEmpty());
    // Same row and same code again, now with level R and text 9001. The entry has to take over
    // both and remain the only one.
    ASSERT_TRUE(messages(run(attach.arg("R", ", 9001"))).isEmpty());
    EXPECT_EQ(stored("select count(*) from tpolstenw where wip_no = '0000000042'"), "1");
    EXPECT_EQ(stored("select stend_level_cd from tpolstenw where wip_no = '0000000042' and loc_no = 1 and "
                     "sect_no = 1 and risk_no = 1 and cov_no = 2 and stend_cd = 'FL01'"),
              "R");
    EXPECT_EQ(stored("select clause_txt_id from tpolstenw where wip_no = '0000000042'"), "9001");
    // One the worksheet deleted is attached again whole: live, and nothing kept of the old one.
    ASSERT_TRUE(run("update tpolstenw set deleted_fg = 'Y' where wip_no = '0000000042'").ok);
    // Attached without a text number, the revived entry must not keep the 9001 from before. The
    // count stays at 1, so the deleted entry does not remain beside the new one.
    ASSERT_TRUE(messages(run(attach.arg("P", ""))).isEmpty());
    EXPECT_EQ(stored("select count(*) from tpolstenw where wip_no = '0000000042'"), "1");
    EXPECT_EQ(stored("select count(*) from tpolstenw where wip_no = '0000000042' and deleted_fg is null and "
                     "clause_txt_id is null and stend_level_cd = 'P'"),
              "1");
    // Another row of the worksheet gets its own entry.
    ASSERT_TRUE(messages(run(attach.arg("P", "").replace("1, 2, ''", "1, 3, ''"))).isEmpty());
    // The same code at coverage 3 is a second entry: the position is part of the key, not just the
    // code.
    EXPECT_EQ(stored("select count(*) from tpolstenw where wip_no = '0000000042'"), "2");

    // The office's text document of a template is made once and then keeps its text.
    const char* document = "exec cl_cr_ttextdoc_pri '001', 9001, 1, 'CN', 'tester'";
    // The document is changed between two identical calls. If the second call wrote the text
    // again, 'edited' would be lost.
    ASSERT_TRUE(messages(run(document)).isEmpty());
    run("update ttextdoc set doc_txt = 'edited'");
    ASSERT_TRUE(messages(run(document)).isEmpty());
    EXPECT_EQ(stored("select doc_txt from ttextdoc where policy_iss_off_cd = '001' and text_doc_id = 9001"), "edited");
    // The second call has not added another row for the office either.
    EXPECT_EQ(firstResult(run("select text_doc_id from ttextdoc where policy_iss_off_cd = '001'")).rows.size(), 1);
}

// Besides missing keys, the calls hold values of the wrong form, such as a section 'A1', a risk
// code of six digits, a level 'X', a negative location number and a location number 0. Template
// 4711 has a valid form, but a document cannot be made from it.
TEST_P(WorksheetRowProcedures, BadArgumentsAreRefusedAndWriteNothing) {
    const char* calls[] = {
        "exec cl_chl_Twrkgrid_prs '', '01', 1, 1, 1, 1",
        "exec cl_chl_Twrkgrid_prs '0000000042', '01', -1, 0, 0, 0",
        "exec cl_ch_standard_endor_prs '', 'CHN001', '00', '00000', '00000', '01/01/2010'",
        "exec cl_ch_standard_endor_prs 'PRP01', 'CHN001', 'A1', '00000', '00000', '01/01/2010'",
        "exec cl_ch_standard_endor_prs 'PRP01', 'CHN001', '00', '123456', '00000', '01/01/2010'",
        "exec cl_cr_cov_lvl_endor_prs '', '01', 'CHN001', 1, 1, 1, 1, 'PRP01', '', 'PRP01', ''",
        "exec cl_ch_tpolstenw_pri '0000000042', '01', '', 0, '000000', 0, '  ', 'tester', '001', 'CHN001', 'CN', "
        "'P', 1, 1, '', 0, 1, 2, ''",
        "exec cl_ch_tpolstenw_pri '0000000042', '01', '', 0, '000000', 0, 'FL01', 'tester', '001', 'CHN001', 'CN', "
        "'X', 1, 1, '', 0, 1, 2, ''",
        "exec cl_ch_tpolstenw_pri '', '01', '', 0, '000000', 0, 'FL01', 'tester', '001', 'CHN001', 'CN', "
        "'P', 1, 1, '', 0, 1, 2, ''",
        "exec cl_cr_ttextdoc_pri '001', 4711, 1, 'CN', 'tester'",
        "exec cl_cr_ttextdoc_pri '', 9001, 1, 'CN', 'tester'",
        "exec cl_cra_tlocatew_addr_pru 'NS', 1, 1, '', '01', '', 0, '000000', 0, '', 'Line 1', '', '', ' ', ' ', "
        "'Shanghai', '', '', 'China', '200000', 'Line 1', 'CN', 'tester', 'CHN001', '001', 'N', ''",
        "exec cl_cra_tlocatew_addr_pru 'NS', 0, 1, '0000000042', '01', '', 0, '000000', 0, '', 'Line 1', '', '', "
        "' ', ' ', 'Shanghai', '', '', 'China', '200000', 'Line 1', 'CN', 'tester', 'CHN001', '001', 'N', ''",
    };
    // The demo data may hold rows of these tables already: none is added.
    const auto rows = [this](const char* table) {
        return firstResult(run(QStringLiteral("select * from %1").arg(QLatin1String(table)))).rows;
    };
    const char* const tables[] = {"tpolstenw", "ttextdoc", "tlocatew"};
    // Keeps the full content of the tables and not just row counts, so a refused call that changed
    // an existing row would be noticed too.
    QVector<QVector<QStringList>> before;
    for (const char* table : tables) before << rows(table);
    for (const char* call : calls) {
        expectRefused(call);
        // The refusal must show in the return status as well as in the error. A missing status
        // counts as 0 here and fails the check, the reverse of the -1 used where success is
        // expected.
        EXPECT_NE(returnStatus(run(QString::fromUtf8(call))).value_or(0), 0) << call;
    }
    // Compared after all calls have run, so a difference names the table but not the call that
    // caused it.
    for (int i = 0; i < int(std::size(tables)); ++i) EXPECT_EQ(rows(tables[i]), before[i]) << tables[i];
}

TEST_P(WorksheetRowProcedures, ALocationAddressIsAddedThenChanged) {
    // The first placeholder is the mode, NS to add and ES to change. The second is filled in
    // twice, once as an address line and once as the location's name, so one new text has to reach
    // both columns.
    const QString call = QStringLiteral(
        "exec cl_cra_tlocatew_addr_pru '%1', 1, 1, '0000000042', '01', '', 0, '000000', 0, '12', '%2', 'Pudong', "
        "'', ' ', ' ', 'Shanghai', 'Pudong New Area', 'Shanghai', 'China', '200120', '%2', 'CN', 'tester', "
        "'CHN001', '001', 'N', 'E'");
    ASSERT_TRUE(messages(run(call.arg("NS", "88 Century Avenue"))).isEmpty());
    // The doubled quote is SQL's spelling of a single one, so the stored text is It's Tower.
    ASSERT_TRUE(messages(run(call.arg("ES", "It''s Tower"))).isEmpty());
    // The second call has changed the row for location 1 and not added one beside it.
    EXPECT_EQ(stored("select count(*) from tlocatew where wip_no = '0000000042'"), "1");
    const auto row = firstResult(run("select loc_nm, addr_line_1, city_nm, postal_cd, region_cd, app_mode_cd, "
                                     "street_no from tlocatew where wip_no = '0000000042' and loc_no = 1"));
    ASSERT_EQ(row.rows.size(), 1);
    QStringList values;
    for (const QString& v : row.rows[0]) values << v.trimmed();
    // The mode of the last call is stored too, so ES replaces NS. The street number 12 was the
    // same in both calls and must come through the change unaltered.
    EXPECT_EQ(values, QStringList({"It's Tower", "It's Tower", "Shanghai", "200120", "E", "ES", "12"}));
}

// A TEST_P suite needs this instantiation to run at all.
KORU_INSTANTIATE_STORES(WorksheetRowProcedures);

}  // namespace
}  // namespace koru::test
