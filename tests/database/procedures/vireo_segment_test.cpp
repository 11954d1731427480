// The segments a login shares with the Vireo claims system: an element's text kept as written,
// the access one live session holds at a time, the segments of one login out of another's reach,
// and a blank segment or an element outside 1 to 32767 refused with nothing written.
#include "tests/database/procedures/procedures_fixture.h"

#include <QThread>

namespace koru::test {
namespace KORU_FILE_NS {

using VireoSegmentProcedures = ProcedureTest;

TEST_P(VireoSegmentProcedures, ElementsKeepTheirTextAndStayWithTheirLogin) {
    ASSERT_TRUE(run("exec koru_vireo_segment_set 'VRTXMENU', 56, 'S'").ok);
    ASSERT_TRUE(run("exec koru_vireo_segment_set 'VRTXMENU', 4, 'P1  '").ok);
    ASSERT_TRUE(run("exec koru_vireo_segment_set 'VRTXMENU', 4, 'P2  '").ok);
    EXPECT_EQ(value(run("exec koru_vireo_segment_get 'VRTXMENU', 56")), "S");
    EXPECT_EQ(value(run("exec koru_vireo_segment_get 'VRTXMENU', 4")), "P2  ");
    EXPECT_TRUE(firstResult(run("exec koru_vireo_segment_get 'VRTXMENU', 5")).rows.isEmpty());
    EXPECT_TRUE(firstResult(run("exec koru_vireo_segment_get 'OTHERSEG', 56")).rows.isEmpty());

    // Another login's segment of the same name is its own.
    ASSERT_TRUE(run("insert into tvireoseg (userid_cd, segment_nm, element_no, element_txt) values "
                    "('SOMEONE', 'VRTXMENU', 7, 'theirs')")
                    .ok);
    EXPECT_TRUE(firstResult(run("exec koru_vireo_segment_get 'VRTXMENU', 7")).rows.isEmpty());
    ASSERT_TRUE(run("exec koru_vireo_segment_set 'VRTXMENU', 7, 'mine'").ok);
    EXPECT_EQ(value(ownerSession().execute(
                  "select element_txt from tvireoseg where userid_cd = 'SOMEONE' and element_no = 7")),
              "theirs");
}

TEST_P(VireoSegmentProcedures, OneLiveSessionHoldsTheAccessAtATime) {
    auto other = login(tester(), QStringLiteral("secret-1"));
    ASSERT_TRUE(other);
    other->use(QStringLiteral("KORU"));
    const auto access = [](engine::Session& s) { return value(s.execute("exec koru_vireo_segment_access 'VRTXMENU'")); };

    EXPECT_EQ(access(*session), "0");
    EXPECT_EQ(access(*session), "0");  // its own hold
    EXPECT_EQ(access(*other), "-1");
    // Giving back another session's hold does nothing.
    ASSERT_TRUE(other->execute("exec koru_vireo_segment_deaccess 'VRTXMENU'").ok);
    EXPECT_EQ(access(*other), "-1");
    ASSERT_TRUE(run("exec koru_vireo_segment_deaccess 'VRTXMENU'").ok);
    EXPECT_EQ(access(*other), "0");
    EXPECT_EQ(access(*session), "-1");

    // A session that has gone holds nothing: through an office server, once the server has seen
    // its connection close, which it learns a moment after the client.
    other.reset();
    QString after;
    for (int i = 0; i < 100 && (after = access(*session)) != u"0"; ++i) QThread::msleep(50);
    EXPECT_EQ(after, "0");
}

TEST_P(VireoSegmentProcedures, BlankSegmentOrElementOutOfRangeIsRefusedWithNothingWritten) {
    // 0: the engine's own check of the element's range answers first, with its number.
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"exec koru_vireo_segment_set '  ', 56, 'S'", 25500},
        {"exec koru_vireo_segment_set 'VRTXMENU', 0, 'S'", 0},
        {"exec koru_vireo_segment_set 'VRTXMENU', -3, 'S'", 0},
        {"exec koru_vireo_segment_set 'VRTXMENU', 32768, 'S'", 0},
        {"exec koru_vireo_segment_get 'VRTXMENU', 0", 0},
        {"exec koru_vireo_segment_access ''", 25500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        expectRefused(c.call);
        const qint32 number = messages(run(QString::fromUtf8(c.call))).value(0).number;
        if (c.number != 0) {
            EXPECT_EQ(number, c.number);
        } else {
            EXPECT_NE(number, 0);
        }
    }
    EXPECT_EQ(value(ownerSession().execute("select count(*) from tvireoseg")), "0");
}

KORU_INSTANTIATE_STORES(VireoSegmentProcedures);

}  // namespace
}  // namespace koru::test
