// The worksheet's object numbers the out-of-sequence broker reads, by its names of the tables.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using OSPBrokerProcedures = ProcedureTest;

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
    for (const char* call : {"exec koru_osp_next_object_no 'W1', '1', 'TPOLLOC', 'Sect_Obj_no'",
                             "exec koru_osp_next_object_no 'W1', '1', 'twrkgrid', 'loc_no'",
                             "exec koru_osp_next_object_no 'W1', '1', 'TPOLLOC', 'Location_no) FROM tuserid --'",
                             "exec koru_osp_next_object_no ' ', '1', 'TPOLLOC', 'Location_no'"}) {
        expectRefused(call);
        EXPECT_EQ(messages(run(call)).value(0).number, 20259);
    }
}

KORU_INSTANTIATE_STORES(OSPBrokerProcedures);

}  // namespace
}  // namespace koru::test
