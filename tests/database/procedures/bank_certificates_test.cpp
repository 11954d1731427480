// The bank certificate import on the server, on each store: a process taken and listed, its
// certificates recorded (created, then replaced by process and record) with their amounts exact,
// the refusals of a bad call with nothing written, the hand-over's status write, the master's key
// for a certificate, and the rights the writes need.
#include "database/engine/rights.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// These tests run the import's procedures as literal exec text and judge them by what they answer
// and what the tables then hold. A process has to be opened first, because its number is part of
// each certificate call; record only builds the text of that call and the test runs it. Results
// are read back through the listing procedures, by column position, or by a plain select through
// stored. Several checks count whole tables or look rows up by RecordNo alone, so they rely on a
// test starting with no processes and opening no more than it expects.
class BankCertificateProcedureTest : public ProcedureTest {
protected:
    // The number is the third column of the answer's first row. If the call is refused there is no
    // row, and the chained value() calls give an empty string instead of failing here.
    QString newProcess() {
        return firstResult(run("exec cl_chl_TImpCertProc_GetProcNo '001','CHN001','/tmp/cartera.txt',"
                               "'Cartera Hipotecaria Banco Origen A','CL','tester'"))
            .rows.value(0)
            .value(2)
            .trimmed();
    }
    // The 20 values of a certificate; the record, status, premium and Importable as given.
    QString record(const QString& process, int recordNo, const QString& status, const QString& premium,
                   const QString& importable = QStringLiteral(" ")) {
        // The last arg call fills %3 to %5 in one pass, so a percent sign in a status is not taken
        // for a placeholder. The process goes in unquoted, and a quote inside a status would have
        // to be doubled by the caller. The premium travels as quoted text, which lets a test send
        // "." or "12a.0" as it stands.
        return QStringLiteral("exec cl_chl_TImpCert_pru 'CHN001',%1,%2,'%3',' ',' ','001','MC0283',0,' ',0,"
                              "'987654321','Great Wall','Calle 2','Providencia','Santiago','1','0480000.0000',"
                              "'%4','%5'")
            .arg(process)
            .arg(recordNo)
            .arg(status, premium, importable);
    }
    // Only the first row is read, its columns joined by a bar, as in "NOT|Error de Datos: RUT
    // faltante". No row gives an empty string.
    QString stored(const QString& sql) {
        const auto rs = firstResult(run(sql));
        return rs.rows.isEmpty() ? QString() : rs.rows[0].join(u'|');
    }
};

TEST_P(BankCertificateProcedureTest, ProcessesAreNumberedInTurnAndListedWithTheirFileAndOrigin) {
    // Declarators are initialised from left to right, so the first process is opened before the
    // second and the +1 below holds.
    const QString first = newProcess(), second = newProcess();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(second.toLongLong(), first.toLongLong() + 1);
    const auto list = firstResult(run("exec cl_chl_TImpCertProc_prs"));
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(list.rows[0].value(2).trimmed(), first);
    EXPECT_EQ(list.rows[0].value(3).trimmed(), "Proceso abierto");
    EXPECT_EQ(list.rows[0].value(4).trimmed(), "/tmp/cartera.txt");
    EXPECT_EQ(list.rows[0].value(5).trimmed(), "Cartera Hipotecaria Banco Origen A");
    EXPECT_FALSE(list.rows[0].value(8).trimmed().isEmpty());  // its date
}

TEST_P(BankCertificateProcedureTest, ACertificateIsCreatedThenReplacedByProcessAndRecordWithItsAmountsExact) {
    const QString process = newProcess();
    ASSERT_EQ(firstError(run(record(process, 1, "Preparando registro para importar", "120.7500"))), 0);
    ASSERT_EQ(firstError(run(record(process, 2, " ", "."))), 0);
    // Record 1 is written again after record 2, so three writes must leave two rows. The amount
    // has three decimals and is read back with four: 123456789012.345 becomes 123456789012.3450.
    ASSERT_EQ(firstError(run(record(process, 1, "Preparando registro para importar", "123456789012.345"))), 0);
    const auto rs = firstResult(run("exec cl_chl_TImpCert_prs " + process));
    ASSERT_EQ(rs.rows.size(), 2);
    ASSERT_EQ(rs.rows[0].size(), 22);
    EXPECT_EQ(rs.rows[0].value(2).trimmed(), "1");
    EXPECT_EQ(rs.rows[0].value(3).trimmed(), "Preparando registro para importar");
    EXPECT_EQ(rs.rows[0].value(8).trimmed(), "MC0283");
    EXPECT_EQ(rs.rows[0].value(12).trimmed(), "987654321");
    EXPECT_EQ(rs.rows[0].value(17).trimmed(), "1");
    // No floating point between the file and the column: fifteen digits stay as they were.
    EXPECT_EQ(stored("select gross_premium_amt from timpcert_chl where RecordNo = 1"), "123456789012.3450");
    EXPECT_EQ(stored("select count(*) from timpcert_chl where RecordNo = 1"), "1");
    // A premium given as "." is none.
    EXPECT_EQ(stored("select count(*) from timpcert_chl where RecordNo = 2 and gross_premium_amt is null"), "1");
    // A row recorded as not importable is not written over.
    ASSERT_EQ(firstError(run(record(process, 3, "Error de Datos: RUT faltante", "1.0", "NOT"))), 0);
    // The second write answers without an error although it changes nothing, so a caller cannot
    // learn from the error number that the row was kept.
    ASSERT_EQ(firstError(run(record(process, 3, "", "1.0", " "))), 0);
    EXPECT_EQ(stored("select Importable, ExceptionStatus from timpcert_chl where RecordNo = 3"),
              "NOT|Error de Datos: RUT faltante");
}

TEST_P(BankCertificateProcedureTest, ABadCallIsRefusedWithItsNumberAndWritesNothing) {
    // One valid process is opened so that the record number and premium cases fail for their own
    // fault and not for an unknown process.
    const QString process = newProcess();
    const struct {
        const char* what;
        QString call;
        qint32 number;
    } cases[] = {
        {"an unknown process", record(QStringLiteral("999"), 1, " ", "1.0"), 23901},
        {"no record number", record(process, 0, " ", "1.0"), 23902},
        {"a premium that is no amount", record(process, 1, " ", "12a.0"), 23903},
        {"no origin", QStringLiteral("exec cl_chl_TImpCertProc_GetProcNo '001','CHN001','f.txt',' ','CL','t'"), 23900},
        {"another reference group", QStringLiteral("exec cl_chl_TImpCertProc_GetProcNo '001','OTHER','f.txt','x','CL','t'"),
         engine::rights::kOtherOffice},
        {"the hand-over of a row not recorded",
         QStringLiteral("exec koru_cr_timpcert_chl_handover_pru %1,7,'W1','En proceso de importación','NOT'").arg(process),
         23904},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(firstError(run(c.call)), c.number);
    }
    // Only rows that belong to a process are counted. The process table must still hold just the
    // one opened above, which shows that the two refused openings added none.
    EXPECT_EQ(stored("select count(*) from timpcert_chl where ProcessNo is not null"), "0");
    EXPECT_EQ(stored("select count(*) from timpcertproc_chl"), "1");
}

TEST_P(BankCertificateProcedureTest, TheHandOverWritesWhereTheCertificateStandsAndAPlainWriteIsRefused) {
    const QString process = newProcess();
    ASSERT_EQ(firstError(run(record(process, 1, "Preparando registro para importar", "1.0"))), 0);
    // The doubled quote is an escaped one, so the number stored is W9'01, as the check below reads
    // it.
    ASSERT_EQ(firstError(run(QStringLiteral("exec koru_cr_timpcert_chl_handover_pru %1,1,'W9''01',"
                                            "'En proceso de importación','NOT'")
                                 .arg(process))),
              0);
    EXPECT_EQ(stored("select wip_no, ExceptionStatus, Importable from timpcert_chl where RecordNo = 1"),
              QString::fromUtf8("W9'01|En proceso de importación|NOT"));
    // The same table that the procedure has just updated refuses an update sent as a plain
    // statement.
    EXPECT_EQ(firstError(session->execute(QStringLiteral("update timpcert_chl set wip_no = 'X'"))),
              engine::rights::kPlainWrite);
    // The import's writes need the administration's right.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("DELETE FROM taccess WHERE group_id = 'TESTER' AND item_name = 'ImportBankCertificates'"));
    // The right is removed first and the session replaced afterwards, so the calls below run under
    // a login made without it. The new session has to choose its database again.
    session = login(tester(), QStringLiteral("secret-1"));
    session->use(QStringLiteral("KORU"));
    for (const QString& call : {record(process, 2, " ", "1.0"),
                                QStringLiteral("exec cl_chl_TImpCertProc_GetProcNo '001','CHN001','f','x','CL','t'")}) {
        SCOPED_TRACE(call.toStdString());
        EXPECT_EQ(firstError(run(call)), engine::rights::kNotAllowed);
    }
    // Listing the processes still works without the right, since it writes nothing.
    EXPECT_EQ(firstError(run("exec cl_chl_TImpCertProc_prs")), 0);
}

TEST_P(BankCertificateProcedureTest, TheMastersKeyIsItsLatestIssuedTransactionsAndNoneWhenNotIssued) {
    // The first argument follows the procedure's name with no blank between them, and the call
    // must be understood all the same.
    const auto key = firstResult(run("exec cl_chl_tpolicy_impcert_prs'001','CHN001','MC0283',0"));
    ASSERT_EQ(key.rows.size(), 1);
    EXPECT_EQ(key.rows[0].value(0).trimmed(), "000000");
    EXPECT_TRUE(key.rows[0].value(1).startsWith("Jul  1 2026")) << key.rows[0].value(1).toStdString();
    EXPECT_EQ(key.rows[0].value(2).trimmed(), "0");
    // The certificate product's other master is only in work.
    EXPECT_TRUE(firstResult(run("exec cl_chl_tpolicy_impcert_prs'001','CHN001','MC00000273',0")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(BankCertificateProcedureTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
