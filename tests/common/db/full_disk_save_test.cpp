// A unit of a save whose step finds no room on the server's disk: the server undoes the unit whole,
// its message (1105) is the one box the user gets, and no refused rollback follows it.
#include "common/db/save_transaction.h"

#include "common/db/sqlcmd.h"
#include "database/engine/engine.h"
#include "tests/common/db/db_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(CommandTest, AStepWithNoRoomOnTheDiskUndoesTheWholeUnitAndIsSaidOnce) {
    // A size limit is a SQLite database's own.
    if (!server->place().startsWith("sqlite:")) GTEST_SKIP() << "a database size limit is SQLite's";
    const auto rows = [this] {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM tuserid WHERE userid_cd LIKE 'u%'"))
            .rows.value(0).value(0).toInt();
    };
    // Enough rows in one step to need pages the database may not take.
    QStringList many;
    for (int i = 2; i < 400; ++i)
        many << QString("insert into tuserid (ref_group_cd, userid_cd) values ('CHN001', 'u%1')").arg(i);
    {
        SaveTransaction unit;
        ASSERT_TRUE(unit.begun());
        ASSERT_TRUE(RunSaveStep("insert into tuserid (ref_group_cd, userid_cd) values ('CHN001', 'u1')"));
        engine::limitDatabasePages(server->place(), 1);
        EXPECT_FALSE(RunSaveStep(many.join('\n')));
    }
    engine::limitDatabasePages(server->place(), 0);
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes().first().text.contains("1105: Could not allocate space for object 'tuserid'"))
        << boxes->boxes().first().text.toStdString();

    // With room again the next save begins, commits and keeps what it wrote.
    boxes->clear();
    {
        SaveTransaction unit;
        ASSERT_TRUE(RunSaveStep("insert into tuserid (ref_group_cd, userid_cd) values ('CHN001', 'u1')"));
        EXPECT_TRUE(unit.commit());
    }
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
