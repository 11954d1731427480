// The marks the general information leaves on its WIP go to the server as procedure calls, which
// decide what may be marked.
#include "common/services/bankcert.h"
#include "common/services/wipmaint.h"

#include "common/globals.h"
#include "tests/common/services/services_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

// The row carries marker 120, so the reset answers false and endorsement number 5 stands. The next
// test stores the same WIP under marker 900 and gets 0.
TEST_F(SvcPolicy, EndorsementOfAWipThatIsNoPolicyMaintenanceStays) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_marker_cd, endorsement_no) "
                    "values ('001', '4711', '1', '120', 5)"));
    EXPECT_FALSE(ResetWipEndorsementNo());
    EXPECT_EQ(rows("select endorsement_no from tpolkeyw")[0][0], "5");
}

TEST_F(SvcPolicy, WipMarksSendNoPlainWrite) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, wip_marker_cd, endorsement_no) "
                    "values ('001', '4711', '1', '900', 5)"));
    ASSERT_TRUE(run("insert into timpcert_chl (import_no, wip_no, import_status) values "
                    "(1, '4711', 'Importado con éxito a un WIP')"));
    // The trace begins after both rows are in, because run() sends plain inserts that the search
    // below would take for writes of the code under test.
    gstrSqlTraceFile = windir->file("TRACE.DAT");
    EXPECT_TRUE(ResetWipEndorsementNo());
    EXPECT_TRUE(MarkImportedCertificateInWork());
    // Clearing the name ends the trace before rows() sends its selects, which leaves the file with
    // what the two calls sent.
    gstrSqlTraceFile.clear();
    EXPECT_EQ(rows("select endorsement_no from tpolkeyw")[0][0], "0");
    EXPECT_EQ(rows("select ExceptionStatus from timpcert_chl")[0][0], "WIP en trabajo por el usuario");

    QFile trace(windir->file("TRACE.DAT"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(trace.readAll());
    // The pattern finds a write command at the start of a line or after a colon and a blank. With
    // the multiline option ^ matches at each line, not just at the start of the file.
    const QRegularExpression write("(^|: )\\s*(update|insert|delete)\\b",
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    EXPECT_FALSE(write.match(traced).hasMatch()) << traced.toStdString();
    EXPECT_TRUE(traced.contains("'4711', '1'")) << "the WIP goes with its iteration";
}

}  // namespace
}  // namespace koru::test
