// The product screen's reads over the demo request's WIP (W900000300, locations 1 and 2) and the
// map of PRP01, and its writes: each refusal writes nothing; the worksheet rows the request made
// take the chosen section, risk and coverage of their own peril only.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using DurlProductProcedures = ProcedureTest;

QStringList rowsOf(const engine::ResultSet& rs) {
    QStringList out;
    for (const QStringList& row : rs.rows) {
        QStringList cells;
        for (const QString& c : row) cells << c.trimmed();
        out << cells.join(u'|');
    }
    return out;
}

TEST_P(DurlProductProcedures, TheReadsTranslateTheRequestsCoveragesThroughTheProductsMap) {
    const struct {
        const char* call;
        QStringList rows;
    } cases[] = {
        {"exec cl_cr_Select_Products '06', 'BRK001', 'CHN001'",
         {"PRP01|06||Property All Risks|2020|PROPERTY"}},
        // A producer without the product, and a major line no product takes on, list nothing.
        {"exec cl_cr_Select_Products '06', '999001', 'CHN001'", {}},
        {"exec cl_cr_Select_Products '03', 'BRK001', 'CHN001'", {}},
        {"exec cl_cr_Select_locations 'W900000300', 'CHN001'", {"1|Suzhou mills", "2|Kowloon store"}},
        {"exec cl_cr_Select_Coverage 'W900000300', 1, '0'", {"1|A|101", "1|A|102", "1|B|201"}},
        {"exec cl_cr_Select_Coverage 'W900000300', 2, '1'", {"A|101"}},
        {"exec cl_cr_Select_Sections 'CHN001', 'PRP01', '01/01/2027', '101'", {"01|Material Damage"}},
        {"exec cl_cr_Select_Sections 'CHN001', 'PRP01', '01/01/2027', '201'", {"02|Business Interruption"}},
        // Before the product's sections were in force there is none.
        {"exec cl_cr_Select_Sections 'CHN001', 'PRP01', '01/01/1999', '101'", {}},
        {"exec cl_cr_Select_prodCov 'CHN001', 'PRP01', '06', 'A', '101', '01', '01/01/2027'", {"00001|1", "00002|1"}},
        {"exec cl_cr_Select_prodCov 'CHN001', 'PRP01', '03', 'A', '101', '01', '01/01/2027'", {}},
        {"exec cl_cr_Select_risks 'CHN001', 'PRP01', 2, '01', '01/01/2027'", {"00002|Contents"}},
        {"exec cl_cr_Select_CovDesc 'CHN001', 'PRP01', '01', 1, 2, '01/01/2027'", {"00002|Flood"}},
        // The risk itself: one row without a coverage; an unknown coverage: none.
        {"exec cl_cr_Select_CovDesc 'CHN001', 'PRP01', '02', 1, 0, '01/01/2027'", {"|"}},
        {"exec cl_cr_Select_CovDesc 'CHN001', 'PRP01', '01', 1, 9, '01/01/2027'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        QStringList rows = rowsOf(firstResult(run(QString::fromLatin1(c.call))));
        // The product's date reads back in the server's date form: its year is what counts here.
        for (QString& r : rows) r.replace(QRegularExpression(QStringLiteral("\\|[^|]*2020[^|]*\\|")), QStringLiteral("|2020|"));
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
    }
    const auto m = messages(run(QStringLiteral("exec cl_cr_Select_Coverage 'W900000300', 1, '2'")));
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.first().number, 25600);
}

TEST_P(DurlProductProcedures, BadValuesAreRefusedWithTheirNumberAndNothingIsWritten) {
    const struct {
        const char* call;
        int number;
    } cases[] = {
        {"exec cl_cr_Update_UserId 'W900000300', 'nobody', 'CHN001'", 25601},
        // LIA01 is no product the request's major line becomes.
        {"exec cl_cr_Update_Product 'W900000300', 'LIA01', 'BRK001', '1', 'CHN001'", 25602},
        {"exec cl_cr_Update_KeyLoc 'W900000300', '1', 1, 'X'", 25607},
        {"exec cl_cr_Update_KeyLoc 'W900000300', '1', 7, 'Y'", 25603},
        {"exec cl_cr_Upd_twrkgrd_Section 'W900000300', 'PRP01', '07', '06', 1", 25604},
        {"exec cl_cr_Upd_twrkgrd_Risk 'W900000300', 'PRP01', 1, '02', 4, 'A', 1", 25605},
        {"exec cl_cr_Upd_twrkgrd_Covrage 'W900000300', 'PRP01', 1, '01', 1, '101', 1, 'CHN001', 9", 25606},
        // No product yet: no commission to take.
        {"exec cl_cr_set_default_comm 'W900000300', '1', '06'", 25608},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto m = messages(run(QString::fromLatin1(c.call)));
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.first().number, c.number);
    }
    EXPECT_EQ(value(run("select userid_cd from tpolicyw where wip_no = 'W900000300'")), "DEMO");
    EXPECT_EQ(value(run("select count(*) from tpolicyw where wip_no = 'W900000300' and product_cd is not null")), "0");
    EXPECT_EQ(value(run("select count(*) from tlocatew where wip_no = 'W900000300' and key_loc_fg = 'Y'")), "0");
    EXPECT_EQ(value(run("select count(*) from twrkgrid where wip_no = 'W900000300' and (sect_cd <> 0 or risk_cd <> 0 "
                        "or cov_cd <> 0)")),
              "0");
}

TEST_P(DurlProductProcedures, TheWritesGiveTheWipItsProductAndEachRowOfAPerilItsElements) {
    // The tester as its profile row names it on this store.
    const QString tester = value(run("select userid_cd from tuserid where ref_group_cd = 'CHN001' and "
                                     "upper(userid_cd) like '%TESTER%'"));
    ASSERT_FALSE(tester.isEmpty());
    const QByteArray userCall = ("exec cl_cr_Update_UserId 'W900000300', '" + tester.trimmed() + "', 'CHN001'").toLatin1();
    for (const char* call : {userCall.constData(),
                             "exec cl_cr_Update_Product 'W900000300', 'PRP01', 'BRK001', '1', 'CHN001'",
                             "exec cl_cr_Update_KeyLoc 'W900000300', '1', 1, 'Y'",
                             "exec cl_cr_durl_update_cov_wrk 'W900000300', '1', 'PRP01', '01/01/2000', '06', 'A'",
                             "exec cl_cr_set_default_comm 'W900000300', '1', '06'"}) {
        SCOPED_TRACE(call);
        for (const auto& m : messages(run(QString::fromLatin1(call)))) ADD_FAILURE() << m.text.toStdString();
    }
    EXPECT_EQ(value(run("select userid_cd from tpolicyw where wip_no = 'W900000300'")).trimmed(), tester.trimmed());
    EXPECT_EQ(value(run("select product_cd from tpolkeyw where wip_no = 'W900000300'")), "PRP01");
    EXPECT_EQ(value(run("select count(*) from tpolicyw where wip_no = 'W900000300' and product_cd = 'PRP01' and "
                        "producer_cd = 'BRK001' and product_eff_dt is not null and prod_comm_pct = 17.5")),
              "1");

    // Location 2's section row is its section 2: that key comes back and names its rows.
    const auto key = firstResult(run("exec cl_cr_Upd_twrkgrd_Section 'W900000300', 'PRP01', '01', '06', 2"));
    ASSERT_EQ(rowsOf(key), QStringList{"2|2"});
    // A location without a section row gives no key.
    EXPECT_TRUE(firstResult(run("exec cl_cr_Upd_twrkgrd_Section 'W900000300', 'PRP01', '01', '06', 0")).rows.isEmpty());
    for (const char* call : {"exec cl_cr_Upd_twrkgrd_Section 'W900000300', 'PRP01', '01', '06', 1",
                             "exec cl_cr_Upd_twrkgrd_Risk 'W900000300', 'PRP01', 1, '01', 2, 'A', 1",
                             "exec cl_cr_Upd_twrkgrd_Covrage 'W900000300', 'PRP01', 1, '01', 2, '101', 1, 'CHN001', 1",
                             // Without a coverage code the peril's rows are the risk's own.
                             "exec cl_cr_Upd_twrkgrd_Covrage 'W900000300', 'PRP01', 1, '01', 2, '102', 1, 'CHN001'"}) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(messages(run(QString::fromLatin1(call))).isEmpty());
    }
    const auto grid = firstResult(run("select loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd from twrkgrid "
                                      "where wip_no = 'W900000300' and loc_no = 1 and sect_no = 1 order by risk_no, "
                                      "cov_no"));
    EXPECT_EQ(rowsOf(grid), (QStringList{"1|1|0|0|1|0|0", "1|1|1|0|1|2|0", "1|1|1|1|1|2|1", "1|1|1|2|1|2|0",
                                         "1|1|2|0|0|0|0", "1|1|2|1|0|0|0"}));

    // The reinsurance: the layer's totals of its two entries, and the attachment of the row just
    // mapped names its elements while location 2's, not mapped yet, stays as it was.
    for (const char* call : {"exec koru_cr_summ_riprem 'W900000300', '1'", "exec koru_cr_reinobjno_pru 'W900000300', '1'",
                             "exec koru_cr_calc_liab_sa 'W900000300', '1'"}) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(messages(run(QString::fromLatin1(call))).isEmpty());
    }
    EXPECT_EQ(value(run("select count(*) from trilayerw where wip_no = 'W900000300' and layer_no = 1 and "
                        "layer_premium_amt = 1999.75 and layer_value_amt = 5000000")),
              "1");
    EXPECT_EQ(rowsOf(firstResult(run("select loc_no, elem_sect_cd, elem_risk_cd, elem_cov_cd from triattchw where "
                                      "wip_no = 'W900000300' order by loc_no"))),
              (QStringList{"1|1|2|1", "2|NULL|NULL|NULL"}));
}

KORU_INSTANTIATE_STORES(DurlProductProcedures);

}  // namespace
}  // namespace koru::test
