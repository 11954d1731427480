// The PD/BI split of a property section on the server: written into the section's row (made when
// the section has none), read back from the work row and from the issued copy, answered with the
// combined percentages, and what it refuses, leaving the row as it was.
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

#include <map>

namespace koru::test {
namespace KORU_FILE_NS {

// The section's WIP in work, as its screens find it.
class PdBiSplitProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        putInWork(QStringLiteral("W59"));
    }
};

// The twenty values of the save, with some positions (from 1) given other literals. PD: TSI
// 6,000,000 at MAS 50, PML 20, MFL 30; BI: TSI 2,000,000 at MAS 25, PML 10, MFL 0.
QString splitCall(const std::map<int, QString>& given = {}) {
    QStringList v{"'W59'",  "'1'", "1",    "0",        "50",   "20",    "25", "10", "6000000", "2000000",
                  "100000", "0",   "'CN'", "'tester'", "'NS'", "'001'", "30", "0",  "1",       "'03'"};
    for (const auto& [n, lit] : given) v[n - 1] = lit;
    return QStringLiteral("EXECUTE cl_cr_tpprptyw_pdbi_pri ") + v.join(QStringLiteral(", "));
}

TEST_P(PdBiSplitProcedures, TheSplitIsKeptReadBackAndAnsweredWithTheCombinedPercentages) {
    EXPECT_TRUE(firstResult(run("exec cl_cr_tpprptyw_prs 'W59', '1', 1, 0")).rows.isEmpty());

    // A section without a row gets one; the answer weighs each block by its TSI:
    // PML (20 x 6 + 10 x 2) / 8 = 17.50, MFL 30 x 6 / 8 = 22.50, MAS (50 x 6 + 25 x 2) / 8 = 43.75.
    auto rs = firstResult(run(splitCall()));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"17.50", "22.50", "43.75"}));
    rs = firstResult(run("exec cl_cr_tpprptyw_prs 'W59', '01', 1, 0"));
    ASSERT_EQ(rs.rows.size(), 1);
    QStringList numbers;
    for (const QString& text : rs.rows[0]) numbers << QString::number(text.toDouble(), 'f', 2);
    EXPECT_EQ(numbers, (QStringList{"25.00", "10.00", "2000000.00", "0.00", "50.00", "20.00", "6000000.00", "100000.00",
                                    "30.00", "0.00"}));
    auto row = server->sql("KORU",
                           "SELECT loc_no, key_loss_est_cd, policy_iss_off_cd, cov_no FROM tpprptyw "
                           "WHERE wip_no = 'W59'");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toInt(), 1);
    EXPECT_EQ(row.rows[0][1].toString(), "03");
    EXPECT_EQ(row.rows[0][2].toString(), "001");

    // A later split changes the same row and leaves the property details as they were; a blank
    // key loss code is kept blank; the fractions of a combined percentage round half away.
    ASSERT_TRUE(run("update tpprptyw set constr_cd = 'C259' where wip_no = 'W59'").ok);
    rs = firstResult(run(splitCall({{5, "0"}, {6, "0.01"}, {7, "0"}, {8, "0"}, {9, "1"}, {10, "1"}, {20, "' '"}})));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0], (QStringList{"0.01", "15.00", "0.00"}));  // 0.005 rounds up
    row =
        server->sql("KORU", "SELECT COUNT(*), MAX(constr_cd), MAX(key_loss_est_cd) FROM tpprptyw WHERE wip_no = 'W59'");
    EXPECT_EQ(row.rows[0][0].toInt(), 1);
    EXPECT_EQ(row.rows[0][1].toString(), "C259");
    EXPECT_EQ(row.rows[0][2].toString(), "");

    // Another section and another risk are other rows.
    EXPECT_TRUE(firstResult(run("exec cl_cr_tpprptyw_prs 'W59', '1', 2, 0")).rows.isEmpty());
    EXPECT_TRUE(firstResult(run("exec cl_cr_tpprptyw_prs 'W59', '1', 1, 1")).rows.isEmpty());
}

TEST_P(PdBiSplitProcedures, TheIssuedSplitIsReadAsOfTheEndorsement) {
    for (int endt : {0, 2})
        ASSERT_TRUE(run(QStringLiteral("insert into tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, "
                                       "certificate_no, renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, "
                                       "pd_tsi_amt, bi_tsi_amt, pd_mas_pct) values ('W%1', '1', '001', 'P59', 0, "
                                       "'000000', %1, 1, 0, 0, %2, 1000, 40)")
                            .arg(endt)
                            .arg(endt == 0 ? 5000 : 7000))
                        .ok);
    const struct {
        const char* call;
        const char* pdTsi;
    } cases[] = {
        {"exec cl_cr_enq_tpprpty_prs '001', 'P59', 0, '000000', 1, 1, 0", "5000"},
        {"exec cl_cr_enq_tpprpty_prs '001', 'P59', 0, '000000', 2, 1, 0", "7000"},
        {"exec cl_cr_enq_tpprpty_prs '001', 'P59', 0, '000000', 9, 2, 0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto rs = firstResult(run(QString::fromUtf8(c.call)));
        if (!c.pdTsi) {
            EXPECT_TRUE(rs.rows.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0][6].toDouble(), QString::fromLatin1(c.pdTsi).toDouble());
        EXPECT_EQ(rs.rows[0][0].toDouble(), 0);  // nothing kept reads 0
    }
}

TEST_P(PdBiSplitProcedures, WhatTheScreenRefusesIsRefusedAndNothingIsWritten) {
    const struct {
        std::map<int, QString> given;
        const char* what;
    } cases[] = {
        {{{1, "''"}}, "WIP"},
        {{{3, "0"}}, "no section"},
        {{{5, "200.01"}}, "PD MAS %"},
        {{{8, "-1"}}, "BI PML %"},
        {{{17, "300"}}, "PD MFL %"},
        {{{9, "0"}}, "PD TSI"},
        {{{10, "1000000000.01"}}, "BI TSI"},
        {{{11, "-5"}}, "PD stop loss"},
        {{{12, "1000000001"}}, "BI stop loss"},
        {{{20, "'10'"}}, "key loss estimate code"},
    };
    for (const auto& c : cases) {
        const QString call = splitCall(c.given);
        const QString text = expectRefused(call.toUtf8().constData());
        EXPECT_TRUE(text.contains(QLatin1String(c.what))) << text.toStdString();
    }
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tpprptyw WHERE wip_no = 'W59'").rows[0][0].toInt(), 0);
    // A WIP not in work gets no section row.
    EXPECT_EQ(firstError(run(splitCall({{1, "'W58'"}}))), engine::kArgUnknownWip);
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM tpprptyw WHERE wip_no = 'W58'").rows[0][0].toInt(), 0);

    // The limits themselves are accepted.
    const auto rs = firstResult(run(splitCall({{5, "200"}, {9, "1000000000"}, {11, "1000000000"}, {20, "'09'"}})));
    EXPECT_EQ(rs.rows.size(), 1);
}

KORU_INSTANTIATE_STORES(PdBiSplitProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
