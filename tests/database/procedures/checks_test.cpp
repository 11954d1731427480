// What the procedures check before they write: a key refers to a row that is there, a counter is
// not negative, a commission or a share lies in its range. A refused call leaves every table it
// writes as it was.
#include "database/engine/rights.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <algorithm>

namespace koru::test {
namespace KORU_FILE_NS {

class ProcedureChecks : public ProcedureTest {
protected:
    // Every row of each table, sorted, so that a replaced row shows as well as an added one.
    QStringList dump(const QStringList& tables) {
        QStringList out;
        for (const QString& t : tables) {
            QStringList rows;
            for (const QStringList& r : firstResult(run("select * from " + t)).rows) rows << r.join('|');
            std::sort(rows.begin(), rows.end());
            out << t + ':' + rows.join('\n');
        }
        return out;
    }
};

const char* const kCertificate = "exec cl_chl_insert_tcertificate_chl '77','1','001',%1,%2,'000000',%3,'tester'";
const char* const kMasterLink = "exec CL_CHN_TMASTERPOLW_PRI 'W779','1','001','P1',%1,'000000',%2,%3,'CL','tester'";
const char* const kRelated = "exec CL_CHN_PRODUCER_PRI '001','CHN001',' ',%1,%2,' ','W900000016','1','SV01',%3,'P',"
                             "'CL','tester',' ',0,'N'";
const char* const kSplit = "exec CL_CHN_INS_TPOLCOMMW_BC 'W900000016','1 ',%1,'CHN001','1','','P',%2,0,0,%3,'','CL',"
                           "'tester'";
const char* const kRate = "exec cl_cr_tprodcom_pru '1',%1,'M',%2,%3,%4,%5,0,'tester','CHN001','CL'";

QString call(const char* form, std::initializer_list<const char*> args) {
    QString text = QString::fromLatin1(form);
    for (const char* a : args) text = text.arg(QLatin1String(a));
    return text;
}

TEST_P(ProcedureChecks, BadKeysAndRangesAreRefusedAndWriteNothing) {
    const QStringList client = {"tphone", "tlink", "tclntinf"};
    const QStringList certificates = {"tcertificate_chl", "tcertctr_chl"};
    const QStringList related = {"tpolsupv", "tpolsalescamp"};
    const struct {
        QString call;
        qint32 number;
        QStringList tables;
    } cases[] = {
        // Client -1 and a client that is not there.
        {"exec lad_tphone_EMail_pru 'CHN001','-1','h@x.cn','w@x.cn','001','tester','CL'", 547, client},
        // Another reference group is not the login's to write in.
        {"exec lad_tphone_EMail_pru 'OTHER','8000001','h@x.cn','w@x.cn','001','tester','CL'",
         engine::rights::kOtherOffice, client},
        {"exec cl_cr_tlink_pri '-1','8000001','001','tester'", 547, client},
        {"exec cl_cr_tlink_pri '8000001','NOSUCH','001','tester'", 547, client},
        {"exec koru_cr_tclntinf_pru '001','-1',1,'K1','1','value','CL','tester'", 547, client},
        // Producers and their rates.
        {"exec lad_tphonref_EMail_pru 'CHN001','-1','h@x.cn','w@x.cn','001','tester','CL'", 547, {"tphonref"}},
        {call(kRate, {"'NOPRD'", "'P'", "5", "1", "0"}), 547, {"tprodcom"}},
        {call(kRate, {"'PRP01'", "'P'", "-5", "1", "0"}), 20121, {"tprodcom"}},
        {call(kRate, {"'PRP01'", "'P'", "100.01", "1", "0"}), 20121, {"tprodcom"}},
        {call(kRate, {"'PRP01'", "'P'", "5", "100.01", "0"}), 20121, {"tprodcom"}},
        {call(kRate, {"'PRP01'", "'A'", "-5", "1", "0"}), 20121, {"tprodcom"}},
        {call(kRate, {"'PRP01'", "'A'", "5", "1", "-1"}), 20121, {"tprodcom"}},
        // Certificates under master policies.
        {"exec cl_chl_tpolicy_cert_next -1", 547, certificates},
        {"exec cl_chl_tpolicy_cert_next 'NOSUCH'", 547, certificates},
        {call(kCertificate, {"'P000000006'", "-1", "0"}), 547, certificates},
        {call(kCertificate, {"'P000000006'", "0", "-1"}), 547, certificates},
        {call(kCertificate, {"'NOSUCH'", "1", "0"}), 547, certificates},
        // The general information's master link, related producers and commission split.
        {call(kMasterLink, {"-1", "0", "'P000000006'"}), 547, {"tmasterpolw"}},
        {call(kMasterLink, {"0", "-1", "'P000000006'"}), 547, {"tmasterpolw"}},
        {call(kMasterLink, {"0", "0", "'-1'"}), 547, {"tmasterpolw"}},
        {call(kRelated, {"-1", "0", "3.75"}), 547, related},
        {call(kRelated, {"0", "-1", "3.75"}), 547, related},
        {call(kRelated, {"0", "0", "-5"}), 20243, related},
        {call(kRelated, {"0", "0", "100.01"}), 20243, related},
        {call(kSplit, {"-1", "10", "60"}), 547, {"tpolcommw"}},
        {call(kSplit, {"0", "-5", "60"}), 20243, {"tpolcommw"}},
        {call(kSplit, {"0", "10", "100.01"}), 20243, {"tpolcommw"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const QStringList before = dump(c.tables);
        const auto m = messages(run(c.call));
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m[0].number, c.number);
        EXPECT_EQ(m[0].severity, c.number == engine::rights::kOtherOffice ? 14 : 16);
        if (c.number == 547) {
            EXPECT_TRUE(m[0].text.startsWith("The INSERT statement conflicted with the"));
        }
        EXPECT_EQ(dump(c.tables), before);
    }
}

TEST_P(ProcedureChecks, AConflictIsReportedAsTheOldServerReportedIt) {
    const auto m = messages(run("exec lad_tphone_EMail_pru 'CHN001',-1,'h@x.cn','w@x.cn','001','tester','CL'"));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text.toStdString(),
              "The INSERT statement conflicted with the FOREIGN KEY constraint \"FK_tphone_tclient\". The conflict "
              "occurred in database \"" + session->currentDatabase().toStdString() +
                  "\", table \"tclient\", column 'client_no'.");
    const auto check = messages(run(call(kMasterLink, {"-1", "0", "'P000000006'"})));
    ASSERT_EQ(check.size(), 1);
    EXPECT_TRUE(check[0].text.contains("CHECK constraint \"CK_tmasterpolw_certificate_no\""));
    EXPECT_TRUE(check[0].text.contains("table \"tmasterpolw\", column 'certificate_no'"));
}

TEST_P(ProcedureChecks, BoundariesAndNoneKeysAreTaken) {
    const struct {
        QString call;
        QString table;
        QString where;  // the row the call writes
    } cases[] = {
        {call(kRate, {"'PRP01'", "'P'", "0", "100", "0"}), "tprodcom", "working_as_cd = 'M' AND commission = 0"},
        {call(kRate, {"'PRP01'", "'P'", "100", "0", "0"}), "tprodcom", "working_as_cd = 'M' AND commission = 100"},
        {call(kRelated, {"0", "0", "0"}), "tpolsupv", "supervisor_cd = 'SV01' AND commission = 0"},
        {call(kRelated, {"0", "0", "100"}), "tpolsupv", "supervisor_cd = 'SV01' AND commission = 100"},
        {call(kSplit, {"0", "100", "0"}), "tpolcommw", "producer_cd = '1' AND comm_pct = 100 AND share_pct = 0"},
        // A certificate and an endorsement of 0 are none.
        {call(kCertificate, {"'P000000006'", "0", "0"}), "tcertificate_chl", "wip_no = '77' AND certificate_no = 0"},
        {call(kMasterLink, {"0", "0", "'P000000006'"}), "tmasterpolw", "wip_no = 'W779' AND endorsement_no = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        if (c.table == u"tpolcommw") {
            ASSERT_TRUE(run("exec CL_CHN_DEL_TPOLCOMMW_BC 'W900000016', '1'").ok);
        }
        const auto out = run(c.call);
        EXPECT_TRUE(out.ok);
        EXPECT_TRUE(messages(out).isEmpty()) << messages(out).value(0).text.toStdString();
        EXPECT_EQ(value(run("select count(*) from " + c.table + " where " + c.where)), "1");
    }
    // A blank master policy numbers nothing and is no error.
    const auto blank = run("exec cl_chl_tpolicy_cert_next ' '");
    EXPECT_TRUE(messages(blank).isEmpty());
    EXPECT_TRUE(firstResult(blank).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(ProcedureChecks);

}  // namespace
}  // namespace koru::test
