// The entity procedures of a financial-lines location: a new location's number, the entity stored
// on a new or an existing location row and read back, the issued entity by endorsement and
// location, and the refusals of a store that cannot be kept.
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Keeps and reads the entity of a WIP's locations through stored procedures, checking both what a
// call answers and what the tables then hold. SetUp puts W1 in work, and the store and read
// helpers are bound to that WIP, with item shaping the entity text as a store expects it. The
// issued enquiry stands apart: its test fills tlocate itself and reads by policy key, endorsement
// and, if given, location.
class EntityProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so its outcome has to
        // be looked at here before W1 is written.
        if (IsSkipped() || HasFatalFailure()) return;
        putInWork(QStringLiteral("W1"));
    }
    // Location 0 asks for a new one and answers two blanks and the next number; any other number
    // reads that location's entity, description and number.
    QVector<QStringList> read(int location) {
        return firstResult(run(QStringLiteral("exec cl_cr_entity_tpollocw_prs 'W1', '1', %1").arg(location))).rows;
    }
    void store(int location, const QString& entity, const char* description) {
        // Both texts land between quotes as they are given, so a caller doubles a quote itself, as
        // in "It''s".
        const QString call = QStringLiteral("exec cl_cr_entity_tpollocw_pri 'W1', '1', %1, '%2', '%3', '2', 'tester', "
                                            "'CHN001', '001'")
                                 .arg(location)
                                 .arg(entity, QLatin1String(description));
        const auto o = run(call);
        // The assertion leaves only this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        ASSERT_TRUE(o.ok && messages(o).isEmpty()) << call.toStdString();
        EXPECT_EQ(returnStatus(o), 0);
    }
};

// The list item as the screen sends it: the description in 100 characters, a blank and the code.
QString item(const char* description, const char* code) {
    // "HEAD OFFICE" has 11 characters, so 89 blanks fill it to 100; after one more blank the code
    // begins at index 101.
    return QString::fromLatin1(description).leftJustified(100) + QLatin1Char(' ') + QLatin1String(code);
}

TEST_P(EntityProcedures, ANewLocationGetsTheNextFreeNumberAndItsEntityIsReadBack) {
    EXPECT_EQ(read(0), (QVector<QStringList>{{" ", " ", "1"}}));
    ASSERT_NO_FATAL_FAILURE(store(1, item("HEAD OFFICE", "01"), "Beijing head office"));
    // Another WIP's location takes no number from this one's.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no) values ('W2', '1', 9, 1)").ok);
    // Counting W2's location 9 would propose 10 here.
    EXPECT_EQ(read(0), (QVector<QStringList>{{" ", " ", "2"}}));
    EXPECT_EQ(read(1), (QVector<QStringList>{{"HEAD OFFICE", "Beijing head office", "1"}}));
    // The entity is kept by its first 45 characters, the location's name in the other location lists.
    EXPECT_EQ(value(run("select loc_nm from tlocatew where wip_no = 'W1' and loc_no = 1")), "HEAD OFFICE");
    // An absent location answers no row, unlike 0, which answers a blank one.
    EXPECT_TRUE(read(5).isEmpty());
}

TEST_P(EntityProcedures, StoringAgainChangesTheOneRowOfTheLocationAndKeepsItsAddress) {
    // The row is kept under iteration '01' while the calls pass '1'; both must mean the same
    // iteration, or the store would add a second row.
    ASSERT_TRUE(run("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, loc_status_cd) "
                    "values ('W1', '01', 3, 1, '88 Century Avenue', 'N')")
                    .ok);
    ASSERT_NO_FATAL_FAILURE(store(3, item("BRANCH", "03"), "Shanghai branch"));
    ASSERT_NO_FATAL_FAILURE(store(3, item("SUBSIDIARY", "02"), "It''s a subsidiary now"));
    EXPECT_EQ(read(3), (QVector<QStringList>{{"SUBSIDIARY", "It's a subsidiary now", "3"}}));
    // The count leaves the iteration out, so a duplicate under either spelling would show.
    EXPECT_EQ(value(run("select count(*) from tlocatew where wip_no = 'W1' and loc_no = 3")), "1");
    EXPECT_EQ(value(run("select addr_line_1 from tlocatew where wip_no = 'W1' and loc_no = 3")), "88 Century Avenue");
}

TEST_P(EntityProcedures, AStoreWithoutALocationOrAnEntityIsRefusedAndKeepsNothing) {
    for (const char* call : {"exec cl_cr_entity_tpollocw_pri 'W1', '1', 0, 'HEAD OFFICE', '', '2', 'u', 'CHN001', '001'",
                             "exec cl_cr_entity_tpollocw_pri 'W1', '1', 1, ' ', 'x', '2', 'u', 'CHN001', '001'",
                             "exec cl_cr_entity_tpollocw_pri ' ', '1', 1, 'HEAD OFFICE', '', '2', 'u', 'CHN001', '001'",
                             "exec cl_cr_entity_tpollocw_prs 'W1', '1', -1"})
        expectRefused(call);
    EXPECT_EQ(value(run("select count(*) from tlocatew where wip_no = 'W1'")), "0");
}

TEST_P(EntityProcedures, TheIssuedEntityIsThatOfTheEndorsementAskedAndOfTheLocationNamed) {
    // Endorsement 1 has no rows of its own, so asking for it falls back to those of 0, while 2
    // answers its own two locations.
    ASSERT_TRUE(run("insert into tlocate (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_iss_off_cd, policy_no, "
                    "certificate_no, renewal_cert_no, endorsement_no, entity_tx, entity_desc) values "
                    "('W1','1',1,1,'001','P1',0,'000000',0,'HEAD OFFICE','first'), "
                    "('W2','1',1,1,'001','P1',0,'000000',2,'BRANCH','moved'), "
                    "('W2','1',2,1,'001','P1',0,'000000',2,'SUBSIDIARY','added')")
                    .ok);
    const struct {
        const char* call;
        QVector<QStringList> rows;
    } cases[] = {
        {"exec cl_cr_tpolloc_enq_entity '001','P1',0,'000000',0", {{"HEAD OFFICE", "first"}}},
        {"exec cl_cr_tpolloc_enq_entity '001','P1',0,'000000',1", {{"HEAD OFFICE", "first"}}},
        {"exec cl_cr_tpolloc_enq_entity '001','P1',0,'000000',2", {{"BRANCH", "moved"}, {"SUBSIDIARY", "added"}}},
        {"exec cl_cr_tpolloc_enq_entity '001','P1',0,'000000',2,2", {{"SUBSIDIARY", "added"}}},
        {"exec cl_cr_tpolloc_enq_entity '002','P1',0,'000000',2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Whole rows are compared in order; an unknown office gives an empty result, whereas a
        // blank one is refused below.
        EXPECT_EQ(firstResult(run(QString::fromLatin1(c.call))).rows, c.rows);
    }
    expectRefused("exec cl_cr_tpolloc_enq_entity ' ','P1',0,'000000',0");
}

KORU_INSTANTIATE_STORES(EntityProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
