// The worksheet's object numbers the out-of-sequence broker reads, by its names of the tables, and
// the out-of-sequence mode a WIP records.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using OSPBrokerProcedures = ProcedureTest;

// The next number is the highest in the column for that WIP and iteration, plus one. For W1
// iteration 1 the locations are 2 and 5, giving 6, and the coverages 11 and 0, giving 12. The 9s
// of iteration 2 must not count, or sections would give 10 instead of 4. W2 has no rows and starts
// at 1.
TEST_P(OSPBrokerProcedures, NextObjectNumberOfEachNumberedColumn) {
    ASSERT_TRUE(
        run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, deleted_fg) "
            "values ('W1', '1', 2, 3, 7, 11, 'C', NULL), ('W1', '1', 5, 0, 0, 0, 'L', 'Y'), "
            "('W1', '2', 9, 9, 9, 9, 'C', NULL)")
            .ok);
    const struct {
        const char* call;
        const char* next;
    } cases[] = {
        {"exec koru_osp_next_object_no 'W1        ', '1 ', 'TPOLLOC', 'Location_no'", "6"},  // deleted rows count
        {"exec koru_osp_next_object_no 'W1', '1', 'TPOLSECT', 'Sect_Obj_no'", "4"},
        {"exec koru_osp_next_object_no 'W1', '1', 'tpolrisk', 'risk_obj_no'", "8"},
        {"exec koru_osp_next_object_no 'W1', '1', 'TCOVGOBJ', 'Cov_Obj_no'", "12"},
        {"exec koru_osp_next_object_no 'W2', '1', 'TCOVGOBJ', 'Cov_Obj_no'", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(value(run(QString::fromUtf8(c.call))), c.next);
    }
    // Table and column are accepted only as a known pair: a column of another table, the
    // worksheet's real names, and a column name with further SQL behind it are all refused, as is
    // a blank WIP.
    for (const char* call : {"exec koru_osp_next_object_no 'W1', '1', 'TPOLLOC', 'Sect_Obj_no'",
                             "exec koru_osp_next_object_no 'W1', '1', 'twrkgrid', 'loc_no'",
                             "exec koru_osp_next_object_no 'W1', '1', 'TPOLLOC', 'Location_no) FROM tuserid --'",
                             "exec koru_osp_next_object_no ' ', '1', 'TPOLLOC', 'Location_no'"}) {
        expectRefused(call);
        // The call is run again to read its message number; value(0) gives a default message if
        // there is none.
        EXPECT_EQ(messages(run(call)).value(0).number, 20259);
    }
}

// One row per office's row of the WIP, an unset mode as 0; none for another iteration or WIP.
TEST_P(OSPBrokerProcedures, OutOfSequenceModeOfAWip) {
    putInWork("W7");
    // The row of iteration 2 also has mode 1, so a procedure that ignored the iteration would
    // return three rows.
    ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, osp_mode) values "
                    "('001', 'W7', '1', 1), ('002', 'W7', '1', NULL), ('001', 'W7', '2', 1)")
                    .ok);
    const auto rows = firstResult(run("exec osp_cr_general_OSPMode 'W7        ', '1 '")).rows;
    // Fatal, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[1][0], "0");
    EXPECT_TRUE(firstResult(run("exec osp_cr_general_OSPMode 'W7', '3'")).rows.isEmpty());
    EXPECT_TRUE(firstResult(run("exec osp_cr_general_OSPMode 'W8', '1'")).rows.isEmpty());
}

KORU_INSTANTIATE_STORES(OSPBrokerProcedures);

}  // namespace
}  // namespace koru::test
