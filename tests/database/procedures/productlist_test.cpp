#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ProductListProcedures = ProcedureTest;

QStringList codes(const engine::ResultSet& rs) {
    QStringList out;
    for (const QStringList& row : rs.rows) out << row.value(0).trimmed();
    return out;
}

// The demo products: PRP01 from 2020, LIA01 from 07/2021, ENG01 from 2022 for major accounts,
// CGO01 from 2020, PRP90 2010 to 2019, 0601 from 2024 for every segment and CBP01, BPK01 and SPC05 for major accounts, the packages
// PAM01, PAC01 and PAA01 and the motor products AUT01 and AUT02 from 06/2024, FIN01 from 2024, the
// withdrawn PSB01 and 23CGL of 2024 only, MAR01 and MAR02 from 06/2026.
TEST_P(ProductListProcedures, OffersTheProductsOfTheDateAndSegment) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"exec cl_chl_select_tproduct 'P1','U1','CHN001','06/01/2021','NS',' ',' ','N',' '", {"CGO01", "PRP01"}},
        {"exec cl_chl_select_tproduct 'P1','U1','CHN001','01/15/2023','NS',' ',' ','N',' '",
         {"CGO01", "ENG01", "PRP01", "LIA01"}},
        {"exec cl_chl_select_tproduct 'P1','U1','CHN001','01/15/2023','NS',' ',' ','N','CO'",
         {"CGO01", "PRP01", "LIA01"}},
        {"exec cl_chl_select_tproduct 'P1','U1','CHN001','01/15/2015','ES','PRP01','01/01/2020','N',' '",
         {"PRP01", "PRP90"}},  // the loaded product stays offered
        {"exec cl_chl_select_tproduct 'P1','U1','CHN001',' ','NS',' ',' ','Y',' '",
         {"BPK01", "PAM01", "SPC05", "CGO01", "LIA03", "PAC01", "23CGL", "CBP01", "FIN01", "AUT02", "PRP02", "ENG01", "SPC04", "AUT03", "FIN02", "MAR02", "MAR01", "MAR03", "PAA01", "AUT01", "PRP01", "PRP90", "0601",
          "PSB01", "LIA01", "SPC03", "SPC01", "PRP03"}},  // no date: all
        {"exec cl_chl_select_tproduct 'P1','U1','OTHER','01/15/2023','NS',' ',' ','N',' '", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(QString::fromLatin1(c.call));
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(codes(firstResult(out)), c.codes);
    }
}

TEST_P(ProductListProcedures, RowsCarryNameDateFlagAndTimeInEitherLanguage) {
    const QString args = "'P1','U1','CHN001','01/15/2023','NS',' ',' ','N','MA'";
    const auto en = firstResult(run("exec cl_chl_select_tproduct " + args));
    const auto alt = firstResult(run("exec cl_chl_select_tproduct_alt " + args));
    ASSERT_GE(en.rows.size(), 2);
    const QStringList eng = en.rows[1];
    EXPECT_EQ(eng.value(0).trimmed(), "ENG01");
    EXPECT_EQ(eng.value(1).trimmed(), "Contractors All Risks");
    EXPECT_EQ(eng.value(2), "Jan  1 2022 12:00:00:000AM");
    EXPECT_EQ(eng.value(3).trimmed(), "Y");
    EXPECT_EQ(eng.value(4).right(7), "12:00AM");
    ASSERT_EQ(alt.rows.size(), en.rows.size());
    EXPECT_EQ(alt.rows[1].value(1).trimmed(), QString::fromUtf8("建筑工程一切险"));
}

TEST_P(ProductListProcedures, ABadCallGetsAServerMessage) {
    const auto out = run("exec cl_chl_select_tproduct 'P1','U1','CHN001','13/45/2023','NS',' ',' ','N',' '");
    EXPECT_FALSE(messages(out).isEmpty());
}

TEST_P(ProductListProcedures, TheChosenProductGoesOnTheWipKeyRow) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, product_cd) "
                    "values ('001', '12345', '1', 'LIA01')")
                    .ok);
    const auto stored = [this] {
        const auto rs = firstResult(run("select product_cd, product_eff_dt from tpolkeyw where wip_no = '12345'"));
        return rs.rows.value(0);
    };
    const auto out = run("exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','12345     ','1','PRP01','  1/1/2020'");
    EXPECT_TRUE(messages(out).isEmpty());
    EXPECT_EQ(stored(), (QStringList{"PRP01", "Jan  1 2020 12:00:00:000AM"}));

    // Bad input: a clear message, and the row stays as it was.
    const char* const bad[] = {
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','12345','1',' ','01/01/2020'",
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','12345','1','PRODUCT-CODE-TOO-LONG','01/01/2020'",
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001',' ','1','LIA01','01/01/2020'",
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','12345','1','LIA01','31/31/2020'",
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','12345','1','LIA01'' where 1=1 --','01/01/2020'",
        // A WIP or iteration that is not there: nothing to keep the product on.
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','99999','1','LIA01','01/01/2020'",
        "exec cl_cr_tpolkeyw_rnlfg_pru 'CHN001','12345','2','LIA01','01/01/2020'",
    };
    for (const char* call : bad) {
        SCOPED_TRACE(call);
        const auto r = run(QString::fromLatin1(call));
        EXPECT_FALSE(messages(r).isEmpty());
        EXPECT_EQ(stored(), (QStringList{"PRP01", "Jan  1 2020 12:00:00:000AM"}));
    }
}

KORU_INSTANTIATE_STORES(ProductListProcedures);

}  // namespace
}  // namespace koru::test
