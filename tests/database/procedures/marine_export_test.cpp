// The certificate export on the server: the rows of the five files of the demo master MC0282 (its
// insured, additional insured, package types, the office's media of transport and its rates), and
// the record of the last number handed out, held to its range, its master and its right.
#include "tests/database/procedures/procedures_fixture.h"

#include "database/engine/arg_checks.h"
#include "database/engine/rights.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MarineExportProcedures : public ProcedureTest {
protected:
    QVector<QStringList> rows(const QString& call) {
        QVector<QStringList> out;
        for (QStringList r : firstResult(run(call)).rows) {
            for (QString& v : r) v = v.trimmed();
            out << r;
        }
        return out;
    }
    QString exported() {
        return value(run("select certs_exported from tcertificate_chl where policy_no = 'MC0282'")).trimmed();
    }
};

// Each read answers from the master's issued rows, in the column order the writers place.
TEST_P(MarineExportProcedures, TheFilesRowsOfTheDemoMaster) {
    const QString five = "'MC0282' , 0 , '000000' , 0 , '001'";
    const QString three = "'MC0282' , 0 , 0";
    const QString party = "MC0282|91440101|7|Pearl River Holdings|||";
    const struct {
        QString call;
        QStringList rows;  // columns joined by "|"
    } cases[] = {
        {"Exec cl_chl_Load_TRANWANG_prs " + five,
         {"MC0282|91440101|7|Pearl River Holdings|20270101|20280101|CNY|2.5000|||NULL|750000.0000"}},
        {"Exec cl_chl_Load_ASEGWANG_prs " + three, {party}},
        {"Exec cl_chl_AddInsCnt_prs " + three, {"8000003"}},
        {"Exec cl_chl_AddInsd_ASEGWANG_prs " + three + " , '8000003'", {"MC0282|||Fang Wang|||"}},
        // A client that is not one of the master's additional insureds gives nothing.
        {"Exec cl_chl_AddInsd_ASEGWANG_prs " + three + " , '8000007'", {}},
        {"Exec cl_chl_Load_EMBAWANG_prs " + five + " , 'CHN001'", {"3|Containers 20 ft", "7|Bulk"}},
        {"Exec cl_chl_Load_MEDIOS_prs 'CHN001'", {"1|By Sea", "2|By Air", "3|By Land", "4|Multimodal"}},
        {"Exec cl_chl_Load_TasaWang_prs " + five, {"2.5000", "0.3500"}},
        // Another certificate of the policy is no master.
        {"Exec cl_chl_Load_TasaWang_prs 'MC0282' , 4 , '000000' , 0 , '001'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        QStringList got;
        for (const QStringList& r : rows(c.call)) got << r.join(u'|');
        // Amounts come with the store's own decimals.
        for (QString& g : got) g.replace(QStringLiteral(".0000000000"), QStringLiteral(".0000"));
        EXPECT_EQ(got.join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
    }
}

// The last number is recorded on the master's row; out of range, for no master, or for a login
// without the right to export, it is refused and the counter stays.
TEST_P(MarineExportProcedures, TheExportRecordedOnlyInRangeForTheMasterAndWithTheRight) {
    const QString call = "Exec cl_chl_export_tcert_chl_update '001' , 'MC0282' , 0 , '000000' , 0 , 1 , '%1'";
    ASSERT_EQ(firstError(run(call.arg(43))), 0);
    EXPECT_EQ(exported(), "43");
    EXPECT_EQ(firstResult(run("Exec cl_chl_frmExportCert_prs 'MC0282' , 0 , '000000' , 0 , '001'")).rows.value(0).value(0).trimmed(),
              "43");
    const struct {
        QString call;
        qint32 error;
    } refused[] = {
        {call.arg(0), engine::kArgOutOfRange},
        {call.arg(10000), engine::kArgOutOfRange},
        {"Exec cl_chl_export_tcert_chl_update '001' , 'MC0282' , 0 , '000000' , 0 , 2 , '44'", engine::kArgOutOfRange},
        {"Exec cl_chl_export_tcert_chl_update '001' , 'MC0283' , 0 , '000000' , 0 , 1 , '44'", 23800},
        {"Exec cl_chl_export_tcert_chl_update '001' , 'MC0282' , 1 , '000000' , 0 , 1 , '44'", 23800},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.call.toStdString());
        EXPECT_EQ(firstError(run(r.call)), r.error);
        EXPECT_EQ(exported(), "43");
    }
    ASSERT_TRUE(run("delete from taccess where group_id = 'TESTER' and item_name = 'Print/Export'").ok);
    EXPECT_EQ(firstError(run(call.arg(44))), engine::rights::kNotAllowed);
    EXPECT_EQ(exported(), "43");
}

KORU_INSTANTIATE_STORES(MarineExportProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
