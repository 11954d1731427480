// The rating adjustments on the server, on the demo's package WIP W900000165 (a warehouse with
// all five sections, each with a risk and its cover): an element's factors found by its codes with the stored value or
// the product's default, their save beside the worksheet's object numbers, the issued copy in enquiry, and the
// inflation guard listing and save with the refusals that keep what is stored.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RatingAdjustmentProcedures : public ProcedureTest {
protected:
    // The factors of the element with these codes of location 1, in work: type/code=value each.
    QStringList factors(int sect, int risk = 0, int cov = 0) {
        QStringList out;
        const auto o = run(QStringLiteral("exec cl_chn_adjfact_prs 'W900000165', '1', 'BPK01', 'CHN001', "
                                          "'P', '01/01/2024', 1, %1, %2, %3")
                               .arg(sect)
                               .arg(risk)
                               .arg(cov));
        const auto rs = firstResult(o);
        for (const QStringList& r : rs.rows)
            out << r.value(1).trimmed() + u'/' + r.value(2).trimmed() + u'=' + r.value(3);
        return out;
    }
    static QString store(const char* code, const char* type, const char* value, int sect = 1, const char* level = "S",
                         int risk = 0) {
        return QStringLiteral(
                   "exec cl_cr_adjfact_priu 'W900000165', '1', 'BPK01', 'CHN001', '01/01/2024', 1, %1, %5, "
                   "0, '%2', '%3', %4, '%6', 'NS', 'tester', 'CL'")
            .arg(sect)
            .arg(QLatin1String(code), QLatin1String(type), QLatin1String(value))
            .arg(risk)
            .arg(QLatin1String(level));
    }
    QString stored() {
        QStringList out;
        for (const QStringList& r : firstResult(run("select loc_no, sect_no, sect_cd, factor_cd, factor_type_cd from "
                                                    "tadjfactw where wip_no = 'W900000165' order by factor_cd"))
                                        .rows)
            out << r[0] + u'/' + r[1] + u'/' + r[2] + u':' + r[3].trimmed() + u'=' + r[4].trimmed();
        return out.join(u' ');
    }
    static QString inflationSave(const char* seq, const char* level, const char* numbers, const char* pcts) {
        return QStringLiteral(
                   "exec cl_cr_tpolinfgw_pri 'W900000165', '1', '001', '', 0, '000000', 0, %1, '%2', %3, "
                   "%4, 'NS', 'CL', 'tester'")
            .arg(QLatin1String(seq), QLatin1String(level), QLatin1String(numbers), QLatin1String(pcts));
    }
};

TEST_P(RatingAdjustmentProcedures, FactorsOfAnElementByItsCodesStoredElseTheProductsDefault) {
    // Section 1 carries its own factors and the policy's discount and surcharge; a risk its own only.
    EXPECT_EQ(factors(1), (QStringList{"A/CLM=1.0000", "A/PRT=1.0000", "D/DPD=0.0000", "S/PSC=0.0000"}));
    EXPECT_EQ(factors(1, 1), (QStringList{"A/CNS=1.0000", "D/DPD=0.0000", "S/PSC=0.0000"}));

    // The worksheet numbers its sections apart from their codes: the rows stay keyed by number.
    ASSERT_TRUE(run("update twrkgrid set sect_no = sect_no + 10 where wip_no = 'W900000165' and sect_no > 0").ok);
    ASSERT_TRUE(run(store("CLM", "A", "1.2345")).ok);
    ASSERT_TRUE(run(store("DPD", "D", "5")).ok);
    EXPECT_EQ(stored(), "1/11/1:CLM=A 1/11/1:DPD=D");
    EXPECT_EQ(factors(1), (QStringList{"A/CLM=1.2345", "A/PRT=1.0000", "D/DPD=5.0000", "S/PSC=0.0000"}));
    // Saved again, the factor is replaced, not added.
    ASSERT_TRUE(run(store("CLM", "A", "0.5")).ok);
    EXPECT_EQ(factors(1).value(0), "A/CLM=0.5000");
    EXPECT_EQ(value(run("select count(*) from tadjfactw where wip_no = 'W900000165'")), "2");
}

TEST_P(RatingAdjustmentProcedures, AFactorSaveRefusesWhatTheScreenWouldNotSend) {
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {store("XYZ", "A", "1"), 22882},        // not offered on the element
        {store("DPD", "A", "1"), 22882},        // offered, but as the discount
        {store("CLM", "A", "10.0001"), 22883},  // a factor is at most 10
        {store("DPD", "D", "100.01"), 21462},   // a percentage at most 100
        {store("CLM", "A", "-1"), 21462},
        {store("CLM", "A", "1", 1, "Q"), 22884},     // no such level
        {store("CLM", "A", "1", 2, "S"), 0},         // section 2 offers CLM too
        {store("CNS", "A", "1", 1, "R", 7), 22882},  // risk 7 offers nothing
    };
    ASSERT_TRUE(run("delete from twrkgrid where wip_no = 'W900000165' and sect_no = 2").ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        EXPECT_EQ(firstError(run(c.call)), c.number == 0 ? 22881 : c.number);  // section 2 is gone
    }
    EXPECT_EQ(stored(), "");
}

TEST_P(RatingAdjustmentProcedures, EnquiryReadsTheIssuedCopyOfThePolicy) {
    ASSERT_TRUE(run("insert into tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                    "cov_cd, level_cd, row_nm, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                    "endorsement_no) values ('W900000165', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Property Damage', '001', "
                    "'P0000165', 0, '000000', 0)")
                    .ok);
    ASSERT_TRUE(
        run("insert into tadjfact (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, factor_val, "
            "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) values "
            "('W900000165', '1', 1, 1, 0, 0, 'DPD', 7.5, '001', 'P0000165', 0, '000000', 0)")
            .ok);
    ASSERT_TRUE(run(store("DPD", "D", "3")).ok);  // the work copy differs
    const auto rs =
        firstResult(run("exec cl_cr_adjfact_enq 'P0000165', 0, '000000', 0, '001', 'BPK01', 'CHN001', 'P', "
                        "'01/01/2024', 1, 1, 0, 0"));
    QStringList discount;
    for (const QStringList& r : rs.rows)
        if (r.value(1).trimmed() == u"D") discount << r.value(3);
    EXPECT_EQ(discount, QStringList{"7.5000"});
}

TEST_P(RatingAdjustmentProcedures, InflationListingOfEveryElementInWorksheetOrder) {
    ASSERT_TRUE(run(inflationSave("4", "S", "1, 1, 0, 0", "7, 12.5, 0.25")).ok);
    ASSERT_TRUE(run("update twrkgrid set deleted_fg = 'Y' where wip_no = 'W900000165' and sect_no = 5").ok);
    const auto rs = firstResult(run("cl_cr_tpolinfgw_prs 'CHN001','W900000165','1','BPK01','01/01/2024'"));
    ASSERT_EQ(rs.columns.size(), 18);
    ASSERT_EQ(rs.rows.size(), 17);
    QStringList seen;
    for (const QStringList& r : rs.rows) {
        QStringList t;
        for (const QString& v : r) t << v.trimmed();
        seen << t.join(u'|');
    }
    // Address, section, risk, coverage; three percentages; location, the codes down to the level,
    // sequence, level; numbers; entry flag; status.
    EXPECT_EQ(seen[0], "||||0|0|0|0||||||0|0|0|Y|");
    EXPECT_EQ(seen[1], "Suzhou warehouse||||0|0|0|1||||||0|0|0||");
    EXPECT_EQ(seen[2], "Suzhou warehouse|Property Damage|||7.0000|12.5000|0.2500|1|1|||4|S|1|0|0|Y|");
    EXPECT_EQ(seen[3], "Suzhou warehouse|Property Damage|Stock||0|0|0|1|1|1||||1|1|0|Y|");
    EXPECT_EQ(seen[4], "Suzhou warehouse|Property Damage|Stock|Fire and Lightning|0|0|0|1|1|1|1|||1|1|1|Y|");
    EXPECT_TRUE(seen[8].endsWith("|3|0|0||")) << seen[8].toStdString();  // section 3 takes no entry
    EXPECT_TRUE(seen[14].endsWith("|5|0|0||E")) << seen[14].toStdString();
    EXPECT_TRUE(seen[16].endsWith("|5|1|1||E")) << seen[16].toStdString();
}

TEST_P(RatingAdjustmentProcedures, InflationSaveBySequenceAndItsRefusals) {
    ASSERT_TRUE(run(inflationSave("1", "P", "0, 0, 0, 0", "5, 0, 0")).ok);
    ASSERT_TRUE(run(inflationSave("1", "P", "0, 0, 0, 0", "6, 1, 2")).ok);  // the same sequence: replaced
    const auto kept =
        firstResult(run("select liab_pct, rate_pct, prem_pct from tpolinfgw where wip_no = 'W900000165'"));
    ASSERT_EQ(kept.rows.size(), 1);
    EXPECT_EQ(kept.rows[0].join(u'/'), "6.0000/1.0000/2.0000");
    const struct {
        const char *seq, *level, *numbers, *pcts;
        qint32 number;
    } cases[] = {
        {"2", "P", "0, 0, 0, 0", "1, 1, 1", 22886},  // the policy is numbered 1 already
        {"2", "X", "1, 1, 0, 0", "1, 1, 1", 22884},      {"0", "S", "1, 1, 0, 0", "1, 1, 1", 21462},
        {"100000", "S", "1, 1, 0, 0", "1, 1, 1", 21462}, {"2", "S", "1, 1, 0, 0", "1, 100, 1", 22885},
        {"2", "S", "1, 9, 0, 0", "1, 1, 1", 22881},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seq + std::string("/") + c.level + "/" + c.numbers + "/" + c.pcts);
        EXPECT_EQ(firstError(run(inflationSave(c.seq, c.level, c.numbers, c.pcts))), c.number);
    }
    EXPECT_EQ(value(run("select count(*) from tpolinfgw where wip_no = 'W900000165'")), "1");
}

KORU_INSTANTIATE_STORES(RatingAdjustmentProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
