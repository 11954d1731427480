// The request worker's copy of the demo's issued master MC0283 for a WIP that an imported bank
// certificate names, on each store: the WIP is the next certificate of the master, of the client
// holding the certificate's RUT, and the general information's link finds it; a certificate whose
// RUT nobody holds is refused ("X", the reason on the import row) and leaves nothing of the WIP.
#include "database/jobs/prepare.h"
#include "tests/database/jobs/queue_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class BankCertificateJobTest : public QueueJobTest {
protected:
    // The certificate as the import run left it, and its request as the screen posts it.
    qint64 handOver(const QString& wip, const QString& rut, int record) {
        sql(QStringLiteral("INSERT INTO timpcert_chl (import_no, ProcessNo, RecordNo, wip_no, client_rut_no, "
                           "master_policy_no, ref_group_cd, policy_iss_off_cd, ExceptionStatus, Importable, "
                           "gross_premium_amt) VALUES (?, 1, ?, ?, ?, 'MC0283', 'CHN001', '001', "
                           "'En proceso de importación', 'NOT', 120.75)"),
            {record, record, wip, rut});
        const auto out = run(QStringLiteral("exec cl_cr_tclntsvr_pri 'CHN001', '%1', '1', 'M', '1', 'N', ' ', '%2', 0, "
                                            "'', 'A', 'NS', 'MC0283', 0, 0, '000000', '17', '', 'Copy', '001', "
                                            "'06/20/2026 10:15:00', 'Jul  1 2026 12:00:00:000AM'")
                                 .arg(wip, session->loginName()));
        EXPECT_TRUE(out.ok);
        for (const auto& m : messages(out)) EXPECT_LT(m.severity, 11) << m.text.toStdString();
        return sqlValue(QStringLiteral("SELECT MAX(request_id) FROM tclntsvr")).toLongLong();
    }
};

TEST_P(BankCertificateJobTest, TheWipIsTheMastersNextCertificateOfTheClientHoldingItsRut) {
    const qint64 id = handOver(QStringLiteral("W800000601"), QStringLiteral("987654321"), 1);
    ASSERT_EQ(bindAll(), 1);
    ASSERT_EQ(request(id).bindCd, "Y") << request(id).remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT policy_no || '/' || certificate_no || '/' || row_kind FROM tcertificate_chl WHERE "
                       "wip_no = 'W800000601'"),
              "MC0283/1/1");
    EXPECT_EQ(sqlValue("SELECT client_no || '/' || policy_no || '/' || certificate_no FROM tpolicyw WHERE wip_no = "
                       "'W800000601'"),
              "8000002/MC0283/1");
    EXPECT_EQ(sqlValue("SELECT trans_type_cd || '/' || certificate_no FROM tpolkeyw WHERE wip_no = 'W800000601'"),
              "NS/1");
    // The general information's link finds the certificate and its premium.
    const auto link = firstResult(run("exec cl_chl_tImpCert_Wip_prs 'W800000601'"));
    ASSERT_EQ(link.rows.size(), 1);
    EXPECT_EQ(link.rows[0].value(0).trimmed(), "987654321");
    EXPECT_EQ(link.rows[0].value(1).trimmed(), "MC0283");
    const auto rows = firstResult(run("exec cl_chl_TImpCert_prs 0, 'W800000601'"));
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows[0].value(3).trimmed(), QString::fromUtf8("Importado con éxito a un WIP"));
    EXPECT_EQ(rows.rows[0].value(19).trimmed().toDouble(), 120.75);
    EXPECT_EQ(rows.rows[0].value(20).trimmed(), "W800000601");
    // A second certificate of the master takes the next number.
    const qint64 next = handOver(QStringLiteral("W800000602"), QStringLiteral("12345678"), 2);
    ASSERT_EQ(bindAll(), 1);
    ASSERT_EQ(request(next).bindCd, "Y") << request(next).remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT certificate_no FROM tcertificate_chl WHERE wip_no = 'W800000602'"), "2");
    EXPECT_EQ(sqlValue("SELECT client_no FROM tpolicyw WHERE wip_no = 'W800000602'"), "8000001");
}

TEST_P(BankCertificateJobTest, ACertificateWhoseRutNobodyHoldsIsRefusedAndLeavesNothingOfTheWip) {
    const qint64 id = handOver(QStringLiteral("W800000603"), QStringLiteral("111111111"), 1);
    ASSERT_EQ(bindAll(), 1);
    EXPECT_EQ(request(id).bindCd, "X");
    EXPECT_TRUE(request(id).remarks.startsWith("Msg 23906: ")) << request(id).remarks.toStdString();
    EXPECT_EQ(sqlValue("SELECT ExceptionStatus FROM timpcert_chl WHERE wip_no = 'W800000603'"),
              request(id).remarks.left(60));
    for (const char* table : {"tpolkeyw", "tpolicyw", "tcertificate_chl"})
        EXPECT_EQ(count(QString::fromLatin1(table), "wip_no = 'W800000603'"), 0) << table;
    EXPECT_EQ(count("tcertctr_chl", "policy_no = 'MC0283'"), 0);
    EXPECT_TRUE(sqlValue("SELECT import_status FROM timpcert_chl WHERE wip_no = 'W800000603'").isEmpty());
}

KORU_INSTANTIATE_STORES(BankCertificateJobTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
