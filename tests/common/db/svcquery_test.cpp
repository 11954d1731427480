// Several calls in one batch: one round trip, the batch ends at the first call refused with an
// error, and the caller learns which call it was.
#include "common/db/svcquery.h"

#include "platform/dbclient/dbclient.h"
#include "tests/common/db/db_fixture.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(CommandTest, SeveralCallsGoInOneBatchAndTheFirstRefusedIsNamed) {
    int batches = 0;
    dbclient::setBatchObserver([&batches](const QString&) { ++batches; });
    const struct {
        const char* what;
        QStringList calls;
        int refused;
        int runs;  // koru_test_count calls that ran
        int boxes;
    } cases[] = {
        {"all taken", {"exec koru_test_nothing", "exec koru_test_count", "exec koru_test_count"}, -1, 2, 0},
        {"a return status", {"exec koru_test_count", "exec koru_test_two_sets", "exec koru_test_count"}, 1, 2, 0},
        {"an error ends the batch", {"exec koru_test_count", "exec koru_test_raise 50001, 'Refused here.'",
                                     "exec koru_test_count"}, 1, 1, 1},
        {"an unknown procedure", {"exec koru_test_count", "exec koru_no_such_procedure"}, 1, 1, 1},
        {"one call", {"exec koru_test_raise 50001, 'Refused alone.'"}, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        batches = 0;
        testProcedureRuns() = 0;
        boxes->clear();
        EXPECT_EQ(SendCommandsAccepted(c.calls), c.refused);
        EXPECT_EQ(batches, 1);
        EXPECT_EQ(testProcedureRuns(), c.runs);
        EXPECT_EQ(boxes->boxes().size(), c.boxes) << boxes->texts().join(" | ").toStdString();
    }
    dbclient::setBatchObserver({});
    EXPECT_EQ(SendCommandsAccepted({}), -1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
