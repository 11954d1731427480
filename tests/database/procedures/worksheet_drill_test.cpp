/*
 * Checks the lookups behind the worksheet's drill-down: the default liability type by date, the
 * list of limits and the list of deductibles. SetUp adds dated and numbered rows for one product,
 * and the tests read them without changing them. A good call goes through answer(), which runs it,
 * expects no messages and hands back one result column to compare with a literal list. A bad call
 * goes through expectRefused instead. Order matters in the comparisons, since the lists are
 * compared element by element.
 */
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Product ZZ01 of CHN001: its coverage 01/00001/00002 changed its liability type and its
// limits list in 2012; its section 01 has a deductible list.
class WorksheetDrillProcedures : public ProcedureTest {
protected:
    // Adds the rows after the base has set up the server.
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or a skip in the base's SetUp ends that function alone, not this one.
        // Without the check the inserts would go on with a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        // In the limits and deductible lists, seq_no 2 is inserted before seq_no 1. A procedure
        // that returned rows as they were stored would therefore fail the order checks below. The
        // list code is section, risk and coverage run together: 01, 00001 and 00002 give
        // 010000100002.
        const char* rows[] = {
            "INSERT INTO tliabtype (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, "
            "effective_dt, liab_type_cd) VALUES ('CHN001', 'ZZ01', '01', '00001', '00002', 'C', "
            "'2000-01-01T00:00:00.000', '02')",
            "INSERT INTO tliabtype (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, "
            "effective_dt, liab_type_cd) VALUES ('CHN001', 'ZZ01', '01', '00001', '00002', 'C', "
            "'2012-01-01T00:00:00.000', '03')",
            "INSERT INTO tliabtype (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, "
            "effective_dt, liab_type_cd) VALUES ('CHN001', 'ZZ01', '01', '00001', '00000', 'R', "
            "'2000-01-01T00:00:00.000', '04')",
            "INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt) VALUES "
            "('CHN001', 'ZZ01', '010000100002', '2000-01-01T00:00:00.000', 1, '100000')",
            "INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt) VALUES "
            "('CHN001', 'ZZ01', '010000100002', '2012-01-01T00:00:00.000', 2, '300000/600000')",
            "INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt) VALUES "
            "('CHN001', 'ZZ01', '010000100002', '2012-01-01T00:00:00.000', 1, '200000/400000')",
            "INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt) VALUES "
            "('CHN001', 'ZZ01', '01', 2, 'P-10/')",
            "INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt) VALUES "
            "('CHN001', 'ZZ01', '01', 1, 'A-5000/')",
            "INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt) VALUES "
            "('CHN001', 'ZZ01', '', 1, 'A-1000/')",
        };
        for (const char* sql : rows) server->sql(QStringLiteral("KORU"), QString::fromUtf8(sql));
    }

    // Runs the call and gives the column with the zero-based index col, one entry per row; no rows
    // give an empty list. A message from the server fails the test but does not stop it, so the
    // remaining cases still run.
    QStringList answer(const char* call, int col) {
        SCOPED_TRACE(call);
        const auto o = run(QString::fromUtf8(call));
        EXPECT_TRUE(messages(o).isEmpty()) << messages(o).value(0).text.toStdString();
        return column(firstResult(o), col);
    }
};

// A caller that wants the type in force takes the last entry. For 06/30/2015 both rows have begun,
// so the answer is 02 and then 03; for 01/01/2010 the 2012 row has not begun and 02 stands alone;
// in 1999 neither has. The level must fit as well: asking for level R with coverage 00002 finds
// nothing.
TEST_P(WorksheetDrillProcedures, TheLiabilityTypeInForceOnTheDateComesLast) {
    const struct {
        const char* call;
        QStringList types;
    } cases[] = {
        {"exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/2010','01','00001','00002','C'", {"02"}},
        {"exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','06/30/2015','01','00001','00002','C'", {"02", "03"}},
        {"exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','','01','00001','00002','C'", {"02", "03"}},
        {"exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/1999','01','00001','00002','C'", {}},
        // A risk sends a single blank for its coverage.
        {"exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/2010','01','00001',' ','R'", {"04"}},
        {"exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/2010','01','00001','00002','R'", {}},
        {"exec cl_cr_get_deflt_liabtype 'CHN001','LIA01','01/01/2010','01','00001','00002','C'", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.call, 0), c.types) << c.call;
}

// Unlike the liability types, where older rows stay in the answer, a newer limits list replaces
// the older one completely.
TEST_P(WorksheetDrillProcedures, PickListsComeInListOrder) {
    EXPECT_EQ(answer("exec cl_cr_tliabamt_prs 'ZZ01','010000100002','CHN001','01/01/2010'", 0),
              QStringList{"100000"});
    // In 2013 the two rows of 2012 come by seq_no, 200000/400000 before 300000/600000, and the
    // 100000 of the year 2000 is gone.
    EXPECT_EQ(answer("exec cl_cr_tliabamt_prs 'ZZ01','010000100002','CHN001','01/01/2013'", 0),
              (QStringList{"200000/400000", "300000/600000"}))
        << "the 2012 list replaces the older one";
    // The code must match in full. 0100001 names the risk above the coverage, and the coverage's
    // list is not offered for it.
    EXPECT_EQ(answer("exec cl_cr_tliabamt_prs 'ZZ01','0100001','CHN001','01/01/2013'", 0), QStringList{});
    // The deductible text is the second column of this result, hence index 1.
    EXPECT_EQ(answer("exec cl_cr_tdeduct_prs 'CHN001','ZZ01','01'", 1), (QStringList{"A-5000/", "P-10/"}));
    EXPECT_EQ(answer("exec cl_cr_tdeduct_prs 'CHN001','ZZ01',''", 1), QStringList{"A-1000/"});
}

// Each code has a fixed form: a section of one digit, a risk with a letter in it, an unknown level
// and a list code of 16 characters, where a coverage's has 12, must all raise an error and not
// just find nothing. The doubled quotes reach the procedure as one value, 01' OR '1'='1, which is
// no list code either.
TEST_P(WorksheetDrillProcedures, BadArgumentsAreRefused) {
    const char* calls[] = {
        "exec cl_cr_get_deflt_liabtype '','ZZ01','01/01/2010','01','00001','00002','C'",
        "exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/2010','1','00001','00002','C'",
        "exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/2010','01','1x','00002','C'",
        "exec cl_cr_get_deflt_liabtype 'CHN001','ZZ01','01/01/2010','01','00001','00002','Z'",
        "exec cl_cr_tliabamt_prs '','010000100002','CHN001','01/01/2010'",
        "exec cl_cr_tliabamt_prs 'ZZ01','01'' OR ''1''=''1','CHN001','01/01/2010'",
        "exec cl_cr_tdeduct_prs 'CHN001','','01'",
        "exec cl_cr_tdeduct_prs 'CHN001','ZZ01','0100001000010000'",
    };
    for (const char* call : calls) expectRefused(call);
}

// A TEST_P suite has to be instantiated to run, so a new suite needs its own line like this one.
KORU_INSTANTIATE_STORES(WorksheetDrillProcedures);

}  // namespace
}  // namespace koru::test
