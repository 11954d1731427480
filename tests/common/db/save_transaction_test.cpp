// A unit of a save whose step is chosen as a deadlock victim: the server has undone it whole, the
// user is told so once, and the program's count of open transactions follows the server's.
#include "common/db/save_transaction.h"

#include "common/db/sqlcmd.h"
#include "database/engine/engine.h"
#include "tests/common/db/db_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(CommandTest, ADeadlockVictimUndoesTheWholeUnitAndIsSaidOnce) {
    const auto rows = [this] {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM tuserid WHERE userid_cd LIKE 'u%'"))
            .rows.value(0).value(0).toInt();
    };
    {
        SaveTransaction unit;
        ASSERT_TRUE(unit.begun());
        ASSERT_TRUE(RunSaveStep("insert into tuserid (ref_group_cd, userid_cd) values ('CHN001', 'u1')"));
        engine::injectFault(server->place(), engine::Fault::Deadlock);
        EXPECT_FALSE(RunSaveStep("insert into tuserid (ref_group_cd, userid_cd) values ('CHN001', 'u2')"));
    }
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(boxes->boxes().size(), 1);  // no refused rollback after it
    EXPECT_TRUE(boxes->boxes().first().text.startsWith("The database chose this save as a deadlock victim"));

    // The next save begins, commits and keeps what it wrote.
    boxes->clear();
    {
        SaveTransaction unit;
        ASSERT_TRUE(RunSaveStep("insert into tuserid (ref_group_cd, userid_cd) values ('CHN001', 'u3')"));
        EXPECT_TRUE(unit.commit());
    }
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
