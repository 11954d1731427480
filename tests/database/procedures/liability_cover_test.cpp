// The additional liability cover's codes on the coverage extension (written together, checked by
// their lists and the class by its tariff, beside the other callers' values of the row), the
// combination list of classes by tariff, and the money and guard risk's total contract value on
// its casualty row.
#include "tests/database/procedures/procedures_fixture.h"

#include "money/currency.h"

namespace koru::test {
namespace KORU_FILE_NS {

class LiabilityCoverProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W82"));
    }
    // The 37 values of the extension write for section 2, risk 1, coverage 3: the tariff at 14,
    // the amount at 16, the branch at 20, the class at 26, the tax code at 27.
    static QString extension(const char* tariff, const char* branch, const char* cls, const char* tax = "' '",
                             const char* amount = "0") {
        QStringList v{"'W82'", "'1'", "'001'", "' '", "0", "' '", "0", "1", "2", "1", "3"};
        for (int i = 12; i <= 37; ++i) {
            const char* at = i == 14 ? tariff : i == 16 ? amount : i == 20 ? branch : i == 26 ? cls : i == 27 ? tax
                           : i == 32 ? "'NS'" : "' '";
            v << QString::fromLatin1(at);
        }
        return "Execute cl_cr_tcovextnw_pru " + v.join(", ");
    }
    // Columns 3, 9, 15 and 16 of the extension read: tariff, branch, class, tax code.
    QStringList codes() {
        const auto rs = firstResult(run("EXEC cl_cr_tcovextnw_prs 'W82', '1', 2, 1, 3"));
        if (rs.rows.isEmpty()) return {};
        return {rs.rows[0][2].trimmed(), rs.rows[0][8].trimmed(), rs.rows[0][14].trimmed(), rs.rows[0][15].trimmed()};
    }
    int count(const QString& sql) { return value(run(sql)).toInt(); }
};

// The codes go in together, and a later write of the branch alone blanks the tariff and class
// it no longer names; the tax code, the fire rate and the worksheet's own blank write keep theirs.
TEST_P(LiabilityCoverProcedures, CodesWrittenTogetherBesideTheOtherCallersValues) {
    ASSERT_EQ(firstError(run(extension("' '", "' '", "' '", "'V09'", "250.00"))), 0);
    ASSERT_TRUE(run("update tcovextnw set fire_rate = 0.125 where wip_no = 'W82'").ok);
    ASSERT_EQ(firstError(run(extension("'01'", "'M'", "'1200'"))), 0);
    EXPECT_EQ(codes(), (QStringList{"01", "M", "1200", "V09"}));
    ASSERT_EQ(firstError(run(extension("' '", "' '", "' '"))), 0);  // the worksheet's default row
    EXPECT_EQ(codes(), (QStringList{"01", "M", "1200", "V09"}));
    ASSERT_EQ(firstError(run(extension("' '", "'T'", "' '"))), 0);
    EXPECT_EQ(codes(), (QStringList{"", "T", "", "V09"}));
    EXPECT_EQ(value(run("select fire_rate from tcovextnw where wip_no = 'W82'")).toDouble(), 0.125);
    EXPECT_EQ(Currency::fromWire(firstResult(run("EXEC cl_cr_tcovextnw_prs 'W82', '1', 2, 1, 3")).rows[0][4]),
              Currency::fromWire("250"));
    EXPECT_EQ(count("select count(*) from tcovextnw where wip_no = 'W82'"), 1);
}

TEST_P(LiabilityCoverProcedures, IncompleteOrUnlistedCodesAreRefusedAndWriteNothing) {
    const struct {
        const char *tariff, *branch, *cls;
        qint32 error;  // 0: any refusal
    } cases[] = {
        {"'01'", "' '", "' '", 23200},     // a tariff without its branch
        {"' '", "'M'", "'1100'", 23200},   // a class without its tariff
        {"'02'", "'M'", "'1100'", 23201},  // another tariff's class
        {"'01'", "'M'", "'9999'", 23201},
        {"'01'", "'Q'", "' '", 0},         // no such branch
        {"'77'", "'M'", "' '", 0},         // no such tariff
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(extension(c.tariff, c.branch, c.cls).toStdString());
        const qint32 error = firstError(run(extension(c.tariff, c.branch, c.cls)));
        if (c.error) {
            EXPECT_EQ(error, c.error);
        } else {
            EXPECT_NE(error, 0);
        }
    }
    EXPECT_EQ(count("select count(*) from tcovextnw where wip_no = 'W82'"), 0);
}

TEST_P(LiabilityCoverProcedures, ClassesListedUnderTheirTariff) {
    const struct {
        const char* call;
        QStringList codes;
    } cases[] = {
        {"Execute cl_cr_select_tcmbtab \"CAS-WAGNIS-CODE\",'CHN001',\"02\"", {"210002", "220002"}},
        {"Execute cl_cr_select_tcmbtab \"CAS-WAGNIS-CODE\",'CHN001',\" \"", {}},
        {"Execute cl_cr_select_tcmbtab \"CAS-WAGNIS-CODE\",'OTHER',\"02\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(column(firstResult(run(c.call)), 0), c.codes);
    }
    // Without a parent, the list is the reference table's, as before.
    EXPECT_EQ(firstResult(run("Execute cl_cr_select_tcmbtab \"GERMAN-TARRIFF-CODE\",'CHN001'")).rows.size(), 3);
}

class GuardProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W83"));
    }
    // The 23 values of the write for location 1, section code 1 (number 2), risk 4 (code 7).
    static QString write(const char* amount, int risk = 4) {
        return QStringLiteral("Exec cl_cr_tpcasltyw_pru 'W83','1',1,'01',%1,'00007','001',2,0,'00000','CL','tester',"
                              "' ',0,'000000',0,'NS','CHN001','01/01/2020',%2,' ',0,'Y'")
            .arg(risk)
            .arg(QLatin1String(amount));
    }
    QStringList read(int risk) {
        const auto rs = firstResult(run(QStringLiteral("EXEC cl_cr_tpcasltyw_prs 'W83' , '1' , 01 , 2 , %1").arg(risk)));
        return rs.rows.isEmpty() ? QStringList() : rs.rows[0];
    }
};

// The write makes a missing row with the risk's key; on a stored row it changes the contract value
// alone: the liability details, guards and hazard mark are other screens'.
TEST_P(GuardProcedures, ContractValueAloneOnTheRisksRow) {
    EXPECT_TRUE(read(4).isEmpty());
    ASSERT_EQ(firstError(run(write("1250000.50"))), 0);
    EXPECT_EQ(Currency::fromWire(read(4).value(0)), Currency::fromWire("1250000.50"));
    const auto key = firstResult(run("select loc_no, sect_cd, risk_cd from tpcasltyw where wip_no = 'W83'"));
    ASSERT_EQ(key.rows.size(), 1);
    EXPECT_EQ(key.rows[0], (QStringList{"1", "1", "7"}));
    ASSERT_TRUE(run("update tpcasltyw set bus_desc = 'Cash in transit', guard_cnt = 6 where wip_no = 'W83'").ok);
    ASSERT_TRUE(run("insert into tpcasltyw (wip_no, wip_iter_no, sect_no, risk_no, cov_no, haz_marker_cd) values "
                    "('W83', '1', 2, 0, 0, 'S')")
                    .ok);
    ASSERT_EQ(firstError(run(write("0"))), 0);
    EXPECT_TRUE(Currency::fromWire(read(4).value(0))->isZero());
    EXPECT_EQ(firstResult(run("select bus_desc, guard_cnt from tpcasltyw where wip_no = 'W83' and risk_no = 4")).rows,
              (QVector<QStringList>{{"Cash in transit", "6"}}));
    EXPECT_EQ(read(0).value(1), "S");
    for (const QString& refused : {write("-1"), write("10", 0)}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_NE(firstError(run(refused)), 0);
    }
    EXPECT_TRUE(Currency::fromWire(read(4).value(0))->isZero());
}

KORU_INSTANTIATE_STORES(LiabilityCoverProcedures);
KORU_INSTANTIATE_STORES(GuardProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
