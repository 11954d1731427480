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

}  // namespace KORU_FILE_NS
}  // namespace koru::test
