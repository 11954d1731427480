// The print engine's store on each store: templates and archived documents written and read back
// in byte ranges with every byte value intact, job numbers, and what the archive refuses.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/byte_runs.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Plays the engine's side of the store. Writing goes through a text pointer and reading through
// byte-range calls, so the two helpers share nothing but the job number.
class PrintDocs : public ProcedureTest {
protected:
    // Reads the bytes back in pieces of 2048 as the engine does, through the byte-range call.
    QByteArray readBack(const QString& call, qint64 length, int* pieces = nullptr) {
        // The call must arrive with exactly two markers open: arg() fills the lowest number first,
        // so the offset takes the lower one and the piece length the higher.
        QByteArray out;
        int n = 0;
        // The last piece is cut to what remains: 4097 bytes are asked for as 2048, 2048 and 1. A
        // length of 0 makes no call and returns an empty array.
        for (qint64 offset = 0; offset < length; offset += 2048, ++n) {
            const qint64 piece = std::min<qint64>(2048, length - offset);
            const auto rs = firstResult(run(call.arg(offset).arg(piece)));
            // Latin-1 turns each character up to 255 back into one byte; UTF-8 would make two of
            // those above 127. A missing row adds nothing, so a lost piece shows as a difference
            // in the bytes.
            for (const QStringList& row : rs.rows) out += row.value(0).toLatin1();
        }
        if (pieces) *pieces = n;
        return out;
    }

    // Stores the bytes under a new job of the demo WIP as the engine does: number, row, pointer, write.
    qint64 archive(const QByteArray& bytes) {
        const qint64 job = value(run("exec koru_gr_get_print_job_no '001   '")).toLongLong();
        // The checks in this helper are EXPECT, since the fatal ASSERT forms need a function
        // returning void.
        EXPECT_GT(job, 0);
        const auto inserted = run(QStringLiteral("exec koru_ml_insert_tpoldoc 'W900000036', '1 ', '001   ', 'PX00000001', "
                                                 "0, '000000', 0, 'PEDC', ':  W900000036', '        ', %1")
                                      .arg(job));
        EXPECT_EQ(firstError(inserted), 0);
        EXPECT_EQ(firstError(run(QStringLiteral("exec koru_ml_update_tpoldoc_null %1").arg(job))), 0);
        // The row has to exist by now: for a job without one this call answers error 21773, and
        // for one already written 21774.
        const auto rs = firstResult(run(QStringLiteral("exec koru_ml_select_poldoc_row %1").arg(job)));
        EXPECT_EQ(rs.textPointers.size(), 1);
        // Without a pointer the index below would run past the list. The failure is already
        // recorded, and the caller still gets its job number.
        if (rs.textPointers.isEmpty()) return job;
        EXPECT_TRUE(session->writeText(QStringLiteral("tpoldoc.doc_text"), rs.textPointers[0][0], bytes).ok);
        return job;
    }
};

TEST_P(PrintDocs, AnArchivedDocumentReadsBackByteForByteInPieces) {
    // The sizes sit around the piece length: 4096 is exactly two pieces with no empty third, and
    // one byte more makes a third.
    const struct {
        int size, pieces;
    } cases[] = {{0, 0}, {1, 1}, {4096, 2}, {4097, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes = everyByteValue(c.size);
        const qint64 job = archive(bytes);
        // The engine's own length question, a plain select: bytes, not characters.
        EXPECT_EQ(value(run(QStringLiteral("Select datalength (doc_text) from tpoldoc where  job_no = %1").arg(job)))
                      .toLongLong(),
                  c.size);
        // Starts at -1, so the 0 expected for the empty document can only have been set by
        // readBack. The job fills %1 here, which leaves %2 and %3 for the offset and length.
        int pieces = -1;
        EXPECT_EQ(readBack(QStringLiteral("Execute cl_cr_tpoldoc_prs '001   ',%1, 1, %2, %3").arg(job), c.size, &pieces),
                  bytes);
        EXPECT_EQ(pieces, c.pieces);
        // The empty document has its row too: stored with 0 bytes is not the same as absent.
        EXPECT_EQ(firstResult(run(QStringLiteral("execute koru_ml_check_tpoldoc %1").arg(job))).rows.size(), 1);
    }
    const auto row = server->sql(QStringLiteral("KORU"),
                                 QStringLiteral("SELECT userid_cd, doc_desc, wip_iteration_no FROM tpoldoc ORDER BY job_no"));
    ASSERT_EQ(row.rows.size(), 4);
    EXPECT_EQ(row.rows[0].value(0).toString().trimmed().toLower(), tester().toLower());  // the session's login
    EXPECT_EQ(row.rows[0].value(1).toString(), ":  W900000036");
}

TEST_P(PrintDocs, JobNumbersAreSharedWithThePrintQueueAndNeverRepeat) {
    const qint64 a = value(run("exec koru_gr_get_print_job_no '001'")).toLongLong();
    ASSERT_TRUE(run("exec cl_chn_doc_all_tprint_priu 'W900000036', '1', '001', 'PX00000001', 0, '000000', 0, 0, "
                    "'PEDC', '', '', 'S', '', 'tester', 2")
                    .ok);
    // The queue call between the two numbers draws from the same sequence, so its job must equal
    // neither a nor b.
    const qint64 b = value(run("exec koru_gr_get_print_job_no '001'")).toLongLong();
    const auto queued = server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT job_no FROM tpolprtq"));
    for (const auto& r : queued.rows) {
        EXPECT_NE(r.value(0).toLongLong(), a);
        EXPECT_NE(r.value(0).toLongLong(), b);
    }
    EXPECT_GT(b, a);
}

TEST_P(PrintDocs, TheArchiveRefusesWhatIsNotTheCallersToWrite) {
    // The tester works for the demo office.
    ASSERT_TRUE(run(QStringLiteral("update tuserid set pol_iss_off_cd = '001' where upper(userid_cd) = upper('%1')")
                        .arg(tester()))
                    .ok);
    // The cases need both states: stored has a finished document, while fresh is a number handed
    // out with no row yet. Every call on fresh must be refused, or the later cases and the count
    // of 1 no longer hold.
    const qint64 stored = archive("PK stored");
    const qint64 fresh = value(run("exec koru_gr_get_print_job_no '001'")).toLongLong();
    // The three texts are filled in one arg() call as %1 to %3, and the job number follows as %4.
    const QString insert = QStringLiteral("exec koru_ml_insert_tpoldoc '%1', '1', '%2', 'PX00000001', 0, '000000', 0, "
                                          "'%3', ':', '', %4");
    const struct {
        QString call;
        qint32 error;
    } cases[] = {
        {insert.arg("W900000036", "001", "PEDC").arg(stored), 21772},       // a job stores one document
        {insert.arg("W900000036", "001", "PEDC").arg(fresh + 50), 21772},   // a number never handed out
        {insert.arg("W900000036", "002", "PEDC").arg(fresh), 21771},        // another office
        {insert.arg("W000000404", "001", "PEDC").arg(fresh), 21775},        // no such WIP
        {insert.arg("W900000036", "001", "").arg(fresh), 21776},
        {QStringLiteral("exec koru_ml_update_tpoldoc_null %1").arg(stored), 21774},  // never rewritten
        {QStringLiteral("exec koru_ml_select_poldoc_row %1").arg(stored), 21774},
        {QStringLiteral("exec koru_ml_select_poldoc_row %1").arg(fresh), 21773},
        {QStringLiteral("exec cl_cr_tpoldoc_prs '001', %1, 1, -1, 10").arg(stored), 21770},
        {QStringLiteral("exec cl_cr_tpoldoc_prs '002', %1, 1, 0, 10").arg(stored), 21771},
        {QStringLiteral("exec koru_gr_get_print_job_no '002'"), 21771},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto out = run(c.call);
        EXPECT_EQ(firstError(out), c.error);
    }
    EXPECT_EQ(server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT COUNT(*) FROM tpoldoc")).rows[0][0].toInt(), 1);
    EXPECT_TRUE(firstResult(run(QStringLiteral("execute koru_ml_check_tpoldoc %1").arg(fresh))).rows.isEmpty());

    // A pointer of a plain select is no leave to write: only the procedure's own grant is.
    const auto plain = firstResult(run(QStringLiteral("select doc_text from tpoldoc where job_no = %1").arg(stored)));
    ASSERT_EQ(plain.textPointers.size(), 1);
    EXPECT_FALSE(session->writeText(QStringLiteral("tpoldoc.doc_text"), plain.textPointers[0][0], "forged").ok);
    // Reading the 9 bytes again shows that the refused write changed nothing.
    EXPECT_EQ(readBack(QStringLiteral("exec cl_cr_tpoldoc_prs '001', %1, 1, %2, %3").arg(stored), 9), "PK stored");
}

TEST_P(PrintDocs, ADocumentsTemplateIsFoundByCodeAndReadInPieces) {
    // One byte over a piece, so the template takes two reads: 2048 bytes from offset 0 and 1 byte
    // from offset 2048.
    const QByteArray bytes = everyByteValue(2049);
    // The bytes are bound as a parameter, not written into the statement, so no value among them
    // can be taken for SQL text.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO ttextdoc (policy_iss_off_cd, text_doc_id, text_seq_no, doc_text, stored_time) "
                               "VALUES ('', 9101, 1, ?, '2026-12-01T10:15:00.000')"),
                {bytes});
    EXPECT_EQ(column(firstResult(run("execute koru_ml_get_sten_clause_txt_id 'PEDC'")), 0), QStringList{"9101"});
    EXPECT_EQ(column(firstResult(run("execute koru_ml_get_sten_clause_txt_id 'PESC'")), 0), QStringList{"9103"});
    EXPECT_TRUE(firstResult(run("execute koru_ml_get_sten_clause_txt_id 'ZZZZ'")).rows.isEmpty());
    EXPECT_EQ(value(run("execute koru_ml_get_doc_datalength 9101")), "2049");
    // 9102 has no content, and the calls say so differently: the length is 0, but the stored time
    // and the byte range give no row at all. A caller has to handle both forms.
    EXPECT_EQ(value(run("execute koru_ml_get_doc_datalength 9102")), "0");
    // The day is padded to two places, hence the two blanks, and the milliseconds follow a colon,
    // not a point.
    EXPECT_EQ(value(run("execute koru_ml_get_doc_stored_time 9101")), "Dec  1 2026 10:15:00:000AM");
    EXPECT_TRUE(firstResult(run("execute koru_ml_get_doc_stored_time 9102")).rows.isEmpty());
    int pieces = 0;
    EXPECT_EQ(readBack(QStringLiteral("Execute cl_cr_ttextdoc_prs '001   ',9101, 1, %1, %2"), 2049, &pieces), bytes);
    EXPECT_EQ(pieces, 2);
    EXPECT_TRUE(firstResult(run("Execute cl_cr_ttextdoc_prs '001',9102, 1, 0, 2048")).rows.isEmpty());
}

// The TEST_P bodies above run only through this instantiation, which supplies their parameters.
KORU_INSTANTIATE_STORES(PrintDocs);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
