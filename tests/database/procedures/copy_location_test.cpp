/*
 * Copies sections, risks, coverages and whole locations within one WIP's work grid through the
 * stored procedures, then reads the tables back to see what arrived. Each test starts from the
 * tree that SetUp seeds after the base fixture's own set-up. The tests call procedures through
 * run() and compare either the rows that grid() turns into text or the single values that stored()
 * reads. Later steps of a test work on the rows that its earlier copies left, so their order
 * decides which numbers are expected.
 */
#include "database/engine/arg_checks.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// WIP W1 in work: location 1 "Plant" with section 01 (risk 00001 with coverages 00001, 00002 and a
// deleted 00003), location 2 "Store" with section 02 (risk 00002, coverage 00001). Numbers count
// under their parent, as the worksheet gives them.
class CopyLocationProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before anything is seeded.
        if (IsSkipped() || HasFatalFailure()) return;
        putInWork(QStringLiteral("W1"));
        // A row fills the numbers down to its own level and leaves the deeper ones 0. Numbers and
        // codes differ on purpose in location 2: its section has sect_no 1 but sect_cd 2, so a
        // copy that mixes up the two shows in the results.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral(
                        "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, "
                        "cov_cd, level_cd, row_nm, premium_amt, deleted_fg) VALUES "
                        "('W1', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL), "
                        "('W1', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Plant', NULL, NULL), "
                        "('W1', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL), "
                        "('W1', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL), "
                        "('W1', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire', 120.50, NULL), "
                        "('W1', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 80, NULL), "
                        "('W1', '1', 1, 1, 1, 3, 1, 1, 3, 'C', 'Storm', 10, 'Y'), "
                        "('W1', '1', 2, 0, 0, 0, 0, 0, 0, 'L', 'Store', NULL, NULL), "
                        "('W1', '1', 2, 1, 0, 0, 2, 0, 0, 'S', 'Business Interruption', NULL, NULL), "
                        "('W1', '1', 2, 1, 1, 0, 2, 2, 0, 'R', 'Gross Profit', NULL, NULL), "
                        "('W1', '1', 2, 1, 1, 1, 2, 2, 1, 'C', 'Loss of Profit', 5, NULL)"));
        // One detail row hangs on Fire and one on the deleted Storm; the text 'gone' must not turn
        // up under a copy.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tdeductw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "deduct_seq_no, deduct_txt) VALUES ('W1', '1', 1, 1, 1, 1, 1, 'RMB 5,000'), "
                                   "('W1', '1', 1, 1, 1, 3, 1, 'gone')"));
        // The address belongs to location 1 alone, so an address found under another location can
        // only have come with a copy.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                                   "VALUES ('W1', '1', 1, 1, '1 Harbour Road')"));
    }

    // Trimmed because fixed-width columns come back padded with blanks.
    QString stored(const QString& sql) { return value(run(sql)).trimmed(); }
    // The live work-grid rows under a path, as "loc/sect/risk/cov level codes name".
    QStringList grid(const QString& where) {
        QStringList out;
        // The condition is appended after "and", so one with a top-level "or" needs its own
        // brackets to stay within W1. The rows are not filtered by deleted_fg: a deleted coverage
        // that was copied would show as an extra line. All nine values go in by one arg() call, so
        // a percent sign in a row name is not taken for a place marker.
        for (const QStringList& r :
             firstResult(run("select loc_no, sect_no, risk_no, cov_no, level_cd, sect_cd, risk_cd, cov_cd, row_nm "
                             "from twrkgrid where wip_no = 'W1' and " +
                             where + " order by loc_no, sect_no, risk_no, cov_no"))
                 .rows)
            out << QStringLiteral("%1/%2/%3/%4 %5 %6.%7.%8 %9")
                       .arg(r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3].trimmed(), r[4].trimmed(),
                            r[5].trimmed(), r[6].trimmed(), r[7].trimmed(), r[8].trimmed());
        return out;
    }
};

TEST_P(CopyLocationProcedures, ASectionGoesWithItsRisksCoveragesAndDetailRowsUnderTheNextNumber) {
    // Taken before the copy, to compare location 1 with itself at the end.
    const QStringList source = grid("loc_no = 1");
    // After level, WIP and iteration come the target's location, section and risk, then the
    // source's place. Level 'L' puts a section into a location, 'S' a risk into a section and 'C'
    // a coverage into a risk.
    const auto out = run("cl_cr_all_copycov_pri 'L','W1','1',2,'01',' ',1,'01',' ','01'");
    ASSERT_TRUE(messages(out).isEmpty()) << messages(out).value(0).text.toStdString();
    // Section numbers are taken across the WIP: 2 is the next.
    EXPECT_EQ(grid("loc_no = 2 and sect_no = 2"),
              (QStringList{"2/2/0/0 S 1.0.0 Material Damage", "2/2/1/0 R 1.1.0 Buildings", "2/2/1/1 C 1.1.1 Fire",
                           "2/2/1/2 C 1.1.2 Flood"}));
    // Fire is coverage 1 and Flood coverage 2, so 120.50 rather than 80 shows that the amount
    // stayed with its own coverage.
    EXPECT_EQ(stored("select premium_amt from twrkgrid where wip_no = 'W1' and loc_no = 2 and sect_no = 2 and "
                     "cov_no = 1"),
              "120.50");
    EXPECT_EQ(stored("select deduct_txt from tdeductw where wip_no = 'W1' and loc_no = 2 and sect_no = 2"), "RMB 5,000");
    // The deleted coverage and its detail stay behind; the source is as it was.
    EXPECT_EQ(stored("select count(*) from tdeductw where wip_no = 'W1' and loc_no = 2"), "1");
    EXPECT_EQ(grid("loc_no = 1"), source);
    // The lists the menu reads show the copy at once.
    EXPECT_EQ(column(firstResult(run("cl_cr_All_twrkgrdCov_prs 'L','W1','1',2,' ',' '")), 0),
              (QStringList{"02", "01"}));
}

TEST_P(CopyLocationProcedures, RisksAndCoveragesTakeTheirTargetsCodes) {
    // Risk 00001 of section 01 goes into section 02 of location 2, where number 1 is taken, so it
    // becomes risk_no 2. Its rows take sect_cd 2 from the target and keep their own risk and
    // coverage codes.
    ASSERT_TRUE(messages(run("cl_cr_all_copycov_pri 'S','W1','1',2,'02',' ',1,'01','00001',' '")).isEmpty());
    EXPECT_EQ(grid("loc_no = 2 and risk_no = 2"),
              (QStringList{"2/1/2/0 R 2.1.0 Buildings", "2/1/2/1 C 2.1.1 Fire", "2/1/2/2 C 2.1.2 Flood"}));
    // Flood lands in risk 00002 beside coverage 1. The highest coverage number in the WIP is
    // Storm's 3, so it gets 4, not 2, while its code stays 2.
    ASSERT_TRUE(messages(run("cl_cr_all_copycov_pri 'C','W1','1',2,'02','00002',1,'01','00001','00002'")).isEmpty());
    // Coverage numbers are taken across the WIP, the deleted one's too.
    EXPECT_EQ(grid("loc_no = 2 and risk_no = 1 and cov_no <> 0"),
              (QStringList{"2/1/1/1 C 2.2.1 Loss of Profit", "2/1/1/4 C 2.2.2 Flood"}));
}

TEST_P(CopyLocationProcedures, AWholeLocationBecomesTheNextLocation) {
    const auto out = run("EXECUTE CL_CHN_CPY_LOCATION_PRI 'W1', '1', 1, '0601', 'CHN001','01/01/2025', 'tester'");
    EXPECT_EQ(value(out), "0");
    // Location 1 has six rows; without the deleted Storm the copy has five: location, section,
    // risk, Fire and Flood.
    EXPECT_EQ(grid("loc_no = 3").size(), 5);
    EXPECT_EQ(grid("loc_no = 3").first(), "3/0/0/0 L 0.0.0 Plant");
    EXPECT_EQ(stored("select addr_line_1 from tlocatew where wip_no = 'W1' and loc_no = 3"), "1 Harbour Road");
    // Copied twice in one transaction, the second copy is the fourth location.
    ASSERT_TRUE(run("begin transaction").ok);
    EXPECT_EQ(value(run("CL_CHN_CPY_LOCATION_PRI 'W1', '1', 1, '0601', 'CHN001','01/01/2025', 'tester'")), "0");
    EXPECT_EQ(value(run("CL_CHN_CPY_LOCATION_PRI 'W1', '1', 1, '0601', 'CHN001','01/01/2025', 'tester'")), "0");
    ASSERT_TRUE(run("rollback transaction").ok);
    // The rollback took both later copies away, so the procedure commits nothing by itself when
    // the caller has a transaction open.
    EXPECT_EQ(stored("select max(loc_no) from twrkgrid where wip_no = 'W1'"), "3");
}

TEST_P(CopyLocationProcedures, ABadCopyIsRefusedAndWritesNothing) {
    // By number: 21780 is an argument that cannot be used, such as level X, code 1X or location 0;
    // 21781 a source that is not there; 21782 a target that is not there; 21783 a target that is
    // the very parent the source is already under.
    const struct {
        const char* call;
        qint32 error;
    } cases[] = {
        {"cl_cr_all_copycov_pri 'X','W1','1',2,'01',' ',1,'01',' ','01'", 21780},
        {"cl_cr_all_copycov_pri 'L','W9','1',2,'01',' ',1,'01',' ','01'", engine::kArgUnknownWip},
        {"cl_cr_all_copycov_pri 'L','W1','1',2,' ',' ',1,' ',' ','1X'", 21780},
        {"cl_cr_all_copycov_pri 'L','W1','1',2,'05',' ',1,'05',' ','05'", 21781},
        {"cl_cr_all_copycov_pri 'L','W1','1',9,'01',' ',1,'01',' ','01'", 21782},
        {"cl_cr_all_copycov_pri 'L','W1','1',1,'01',' ',1,'01',' ','01'", 21783},
        {"cl_cr_all_copycov_pri 'S','W1','1',2,'07','00001',1,'01','00001',' '", 21782},
        {"cl_cr_all_copycov_pri 'C','W1','1',2,'02','00002',2,'02','00002','00001'", 21783},
        {"cl_cr_all_copycov_pri 'S','W1','1',2,'02',' ',2,'02','00002',' '", 21783},
        // The deleted coverage is not there to copy.
        {"cl_cr_all_copycov_pri 'C','W1','1',2,'02','00002',1,'01','00001','00003'", 21781},
        {"CL_CHN_CPY_LOCATION_PRI 'W1', '1', 7, '0601', 'CHN001','01/01/2025', 'tester'", 21781},
        {"CL_CHN_CPY_LOCATION_PRI 'W1', '1', 0, '0601', 'CHN001','01/01/2025', 'tester'", 21780},
    };
    const QString before = stored("select count(*) from twrkgrid where wip_no = 'W1'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto out = run(QString::fromUtf8(c.call));
        EXPECT_EQ(firstError(out), c.error);
        // Counted after every call, so a refusal that left half a copy is pinned to its own case
        // by the trace.
        EXPECT_EQ(stored("select count(*) from twrkgrid where wip_no = 'W1'"), before);
    }
}

TEST_P(CopyLocationProcedures, TheListsAndTheProductCheck) {
    // The two locations have one section and one risk each, which makes six rows. The columns go
    // in pairs of code and name: location, then section, then risk.
    const auto all = firstResult(run("cl_cr_All_CopyCov_prs 'W1','1','L',0,' ',' ',0,0"));
    ASSERT_EQ(all.rows.size(), 6);
    EXPECT_EQ(all.rows[0].mid(0, 2), (QStringList{"1", "Plant"}));
    EXPECT_EQ(all.rows[1].mid(2, 2), (QStringList{"01", "Material Damage"}));
    EXPECT_EQ(all.rows[2].mid(4, 2), (QStringList{"00001", "Buildings"}));
    EXPECT_EQ(column(firstResult(run("cl_cr_All_CopyCov_prs 'W1','1','R',1,'01',' ',0,0")), 1),
              (QStringList{"Buildings"}));
    // The deleted coverage is not listed.
    EXPECT_EQ(column(firstResult(run("cl_cr_All_twrkgrdCov_prs 'R','W1','1',1,'01','00001'")), 0),
              (QStringList{"00001", "00002"}));
    // The demo product 0601 has Fire and Lightning (1) under Buildings (1) of section 01, no coverage 9.
    EXPECT_EQ(firstResult(run("cl_cr_All_CovChk_prs 'R','CHN001','0601','01','00001','00001'")).rows.size(), 1);
    EXPECT_EQ(firstResult(run("cl_cr_All_CovChk_prs 'R','CHN001','0601','01','00001','00009'")).rows.size(), 0);
    // At this level the last argument is a name, not a coverage code.
    EXPECT_EQ(firstResult(run("cl_cr_All_CovChk_prs 'S','CHN001','0601','02','00001','Gross Profit'")).rows.size(), 1);
    // Copies are numbered at once: nothing is left to renumber.
    EXPECT_TRUE(firstResult(run("cl_cr_all_covmax_prs 'S','CHN001','W1','1'")).rows.isEmpty());
}

// TEST_P bodies run only through an instantiation, so the tests above depend on this line.
KORU_INSTANTIATE_STORES(CopyLocationProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
