// Whether a login administers the office is read once in a batch: a login that stops being an
// administrator (or becomes one) counts from its next batch, never later.
#include "database/engine/engine.h"
#include "database/engine/rights.h"
#include "tests/database/engine/engine_fixture.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

class AdministratorBase : public ::testing::Test {
protected:
    virtual TestStore store() const = 0;

    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(store());
        server = std::make_unique<TestServer>(store(), TestServer::Content::Demo);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        ASSERT_TRUE(server->addLogin(QStringLiteral("tester"), QStringLiteral("secret-1")).ok);
        server->makeAdministrator(QStringLiteral("tester"));
        session = engine::connect(server->place(), server->loginName(QStringLiteral("tester")),
                                  QStringLiteral("secret-1"), QStringLiteral("test"), QStringLiteral("TEST"))
                      .session;
        ASSERT_TRUE(session);
        session->use(QStringLiteral("KORU"));
    }

    // The login's group loses (or gets back) the right DBA.
    void administer(bool on) {
        const QString login = server->loginName(QStringLiteral("tester"));
        server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_group_cd = ? WHERE userid_cd = ?"),
                    {on ? QStringLiteral("DEMO") : QStringLiteral("NODBA"), login});
    }

    // Two plain writes in one batch: only an administrator may send them.
    engine::BatchOutcome twoWrites() {
        return session->execute(
            QStringLiteral("UPDATE tuserid SET branch_cd = branch_cd WHERE 1 = 0\n"
                           "UPDATE tuserid SET branch_cd = branch_cd WHERE 1 = 0"));
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<engine::Session> session;
};

using AdministratorPerBatch = OnEachStore<AdministratorBase>;

TEST_P(AdministratorPerBatch, ALoginThatStopsAdministeringIsRefusedFromItsNextBatchAndBackAgain) {
    ASSERT_TRUE(twoWrites().ok);
    administer(false);
    const engine::BatchOutcome refused = twoWrites();
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(hasMessage(refused, engine::rights::kPlainWrite));
    administer(true);
    EXPECT_TRUE(twoWrites().ok);
}

KORU_INSTANTIATE_STORES(AdministratorPerBatch);

// The embedded store's owner signs on without a password and administers its files, but a request
// in another user's name is done on that user's authority: it takes the right DBA, not the files.
TEST(OwnersLogin, AdministersYetPostsForAnotherUserOnlyWithTheDbaRight) {
    TestServer server(TestStore::SQLite, TestServer::Content::Demo);
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    auto owner = engine::connect(server.place(), QStringLiteral("DEMO"), QString(), QStringLiteral("test"),
                                 QStringLiteral("TEST"))
                     .session;
    ASSERT_TRUE(owner);
    owner->use(QStringLiteral("KORU"));
    const QString post = QStringLiteral(
        "exec cl_cr_tclntsvr_pri 'CHN001','W9','1','M','1','N',' ','BEN',0,'','N','NS','P9',0,0,'000000','17','N',"
        "'desc','001','03/15/2021','03/15/2021'");
    const auto refusedForOthers = [&] { return hasMessage(owner->execute(post), 21147); };
    // With the demo group's DBA the request gets past its user (and is refused for its policy).
    EXPECT_FALSE(refusedForOthers());
    server.sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_group_cd = 'NODBA' WHERE userid_cd = 'DEMO'"));
    owner = engine::connect(server.place(), QStringLiteral("DEMO"), QString(), QStringLiteral("test"),
                            QStringLiteral("TEST"))
                .session;
    ASSERT_TRUE(owner);
    owner->use(QStringLiteral("KORU"));
    EXPECT_TRUE(refusedForOthers());
    EXPECT_EQ(server.sql(QStringLiteral("KORU"), QStringLiteral("SELECT count(*) FROM tclntsvr WHERE wip_no = 'W9'"))
                  .rows[0]
                  .value(0)
                  .toInt(),
              0);
    // Still the files' owner: plain writes are an administrator's.
    EXPECT_TRUE(owner->execute(QStringLiteral("UPDATE tuserid SET branch_cd = branch_cd WHERE 1 = 0\n"
                                              "UPDATE tuserid SET branch_cd = branch_cd WHERE 1 = 0"))
                    .ok);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
