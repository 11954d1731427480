// The marine business on the server: the section's marine record shared by the liability and
// cargo writes and the worksheet's own row save, the voyages of a section and risk, the coverage
// extension's tax code under the one write rule of every caller, and a risk's commodities.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MarineProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W81"));
    }
    // The 41 values of the record write for section 2, risk 0: positions given, the others blank.
    static QString record(const QString& kind, const std::map<int, QString>& at) {
        QStringList v{"'W81'", "'1'", "'001'", "' '", "0", "' '", "0", "2", "0"};
        for (int i = 10; i <= 40; ++i) {
            const auto found = at.find(i);
            v << (found != at.end() ? found->second : (i == 11 || i == 26) ? QStringLiteral("0") : QStringLiteral("' '"));
        }
        v << "'" + kind + "'";
        return "EXECUTE CL_CR_TPMARCGOW_PRI " + v.join(", ");
    }
    static QString cargo(const char* sailDate = "'03/15/2027'", const char* to = "'CL'") {
        return record("C", {{14, sailDate}, {15, "'CN'"}, {16, to}, {20, "'Pacific Dawn'"}, {22, "'CL'"},
                            {23, "'tester'"}, {31, "'W'"}, {32, "'C'"}, {33, "'F'"}, {34, "'T'"}});
    }
    static QString liability(const char* type = "'02'", const char* condition = "'ICCA'") {
        return record("L", {{22, "'CL'"}, {23, "'tester'"}, {35, type}, {36, condition}, {40, "'NS'"}});
    }
    QStringList read(const char* kind) {
        const auto rs = firstResult(run(QStringLiteral("EXECUTE CL_CR_TPMARCGOW_PRS 'W81', '1', 2, 0, '%1'").arg(kind)));
        return rs.rows.isEmpty() ? QStringList() : rs.rows[0];
    }
    int count(const QString& sql) { return value(run(sql)).toInt(); }
};

// Each kind's write keeps the other's columns, and the worksheet's own save of the section's row
// keeps both; the first write makes the row.
TEST_P(MarineProcedures, LiabilityCargoAndWorksheetWritesKeepEachOthersColumns) {
    EXPECT_TRUE(read("L").isEmpty());
    ASSERT_EQ(firstError(run(liability())), 0);
    ASSERT_EQ(firstError(run(cargo())), 0);
    ASSERT_EQ(firstError(run("exec cl_cr_mr_twrkgrid_pri 'W81', '1', 0, 0, '001', 2, 0, 'CL', 'tester', ' ', 0, "
                             "' ', 0, 'NS'")),
              0);
    EXPECT_EQ(read("L"), (QStringList{"02", "ICCA"}));
    const QStringList c = read("C");
    ASSERT_EQ(c.size(), 8);
    EXPECT_EQ(c.mid(0, 7), (QStringList{"CL", "CN", "W", "C", "F", "T", "Pacific Dawn"}));
    EXPECT_TRUE(c[7].startsWith("Mar 15 2027")) << c[7].toStdString();
    ASSERT_EQ(firstError(run(liability("'03'", "'ICCC'"))), 0);
    EXPECT_EQ(read("C").mid(0, 2), (QStringList{"CL", "CN"}));
    EXPECT_EQ(count("select count(*) from tpmarcgow where wip_no = 'W81'"), 1);
}

// Incomplete or unknown entries are refused with a message and write nothing.
TEST_P(MarineProcedures, RefusedRecordsWriteNothing) {
    const QString cases[] = {
        liability("' '"),          liability("'02'", "'NOPE'"), cargo("' '"),
        cargo("'03/15/2027'", "'ZZ'"), record("Z", {{35, "'02'"}}),
    };
    for (const QString& call : cases) {
        SCOPED_TRACE(call.toStdString());
        EXPECT_NE(firstError(run(call)), 0);
    }
    EXPECT_EQ(count("select count(*) from tpmarcgow where wip_no = 'W81'"), 0);
}

// The delete takes the section and risk the reads take: another risk's voyages stay.
TEST_P(MarineProcedures, VoyagesOfOneSectionAndRisk) {
    const auto voyage = [](int risk, const char* code) {
        return QStringLiteral("EXECUTE CL_CR_TPMARCVYW_PRI 'W81', '1', '001', ' ', 0, ' ', 0, 2, %1, '%2', 'CL', "
                              "'tester', ' '")
            .arg(risk)
            .arg(QLatin1String(code));
    };
    for (const QString& call : {voyage(0, "SEA"), voyage(0, "AIR"), voyage(1, "RAIL")})
        ASSERT_EQ(firstError(run(call)), 0) << call.toStdString();
    EXPECT_NE(firstError(run(voyage(0, "CAMEL"))), 0);
    ASSERT_EQ(firstError(run("EXECUTE CL_CR_TPMARCVYW_PRD 'W81', '1', '001', 2, 0")), 0);
    EXPECT_TRUE(firstResult(run("EXECUTE CL_CR_TPMARCVYW_PRS '001', 'W81', '1', 2, 0")).rows.isEmpty());
    EXPECT_EQ(column(firstResult(run("EXECUTE CL_CR_TPMARCVYW_PRS '001', 'W81', '1', 2, 1")), 0),
              QStringList{"RAIL"});
    EXPECT_NE(firstError(run("EXECUTE CL_CR_TPMARCVYW_PRD 'W81', '1', '001', 0, 0")), 0);
}

// The worksheet's default row, the tax code and a later blank call share the extension: a call
// changes only what it fills, so the tax code, the amount and the fire rate survive.
TEST_P(MarineProcedures, CoverageExtensionKeepsWhatALaterCallLeavesBlank) {
    const auto extension = [](const char* amount, const char* tax) {
        QStringList v{"'W81'", "'1'", "'001'", "' '", "0", "' '", "0", "1", "2", "1", "3"};
        for (int i = 12; i <= 37; ++i)
            v << (i == 16 ? QString::fromLatin1(amount) : i == 27 ? QString::fromLatin1(tax) : i == 32 ? "'NS'" : "' '");
        return "Execute cl_cr_tcovextnw_pru " + v.join(", ");
    };
    ASSERT_EQ(firstError(run(extension("250.00", "' '"))), 0);
    ASSERT_TRUE(run("update tcovextnw set fire_rate = 0.125 where wip_no = 'W81'").ok);
    ASSERT_EQ(firstError(run(extension("0", "'V09'"))), 0);
    ASSERT_EQ(firstError(run(extension("0.00", "' '"))), 0);
    const auto rs = firstResult(run("EXEC cl_cr_tcovextnw_prs 'W81', '1', 2, 1, 3"));
    ASSERT_EQ(rs.rows.size(), 1);
    ASSERT_EQ(rs.rows[0].size(), 16);
    EXPECT_EQ(rs.rows[0][15].trimmed(), "V09");
    EXPECT_EQ(Currency::fromWire(rs.rows[0][4]), Currency::fromWire("250"));
    EXPECT_EQ(value(run("select fire_rate from tcovextnw where wip_no = 'W81'")).toDouble(), 0.125);
    EXPECT_EQ(count("select count(*) from tcovextnw where wip_no = 'W81'"), 1);
}

TEST_P(MarineProcedures, CommoditiesOfARiskWrittenReadAndRemoved) {
    const auto upd = [](int risk, int code) {
        return QStringLiteral("Execute cl_cr_tpMarCommW_upd 'NS','W81','1','001',' ',0,' ',0,2,%1,%2,'CL','tester'")
            .arg(risk)
            .arg(code);
    };
    for (const QString& call : {upd(1, 1020), upd(1, 1040), upd(1, 1020), upd(2, 1050)})
        ASSERT_EQ(firstError(run(call)), 0) << call.toStdString();
    const auto risk1 = [&] {
        return column(firstResult(run("Execute cl_cr_tpMarCommW_sel 'NS','W81','1','001',' ',0,' ',0,2,1")), 7);
    };
    EXPECT_EQ(risk1(), (QStringList{"1020", "1040"}));
    ASSERT_EQ(firstError(run("Execute cl_cr_tpMarCommW_del 'W81','1','001',' ',0,' ',0,2,1,1020")), 0);
    EXPECT_EQ(risk1(), QStringList{"1040"});
    for (const QString& refused : {upd(0, 1020), upd(1, 0), upd(1, 9999)})
        EXPECT_NE(firstError(run(refused)), 0) << refused.toStdString();
    EXPECT_EQ(column(firstResult(run("Execute cl_CR_get_marine_cgo_comm 'CHN001', 'CARGO_COMMODITY', 2")), 1).size(), 6);
}

KORU_INSTANTIATE_STORES(MarineProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
