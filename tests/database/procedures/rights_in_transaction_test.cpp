// Inside the caller's own transaction every call is still checked, against the profile as it
// stood when the unit of work began; a changed profile counts from the next command after it.
#include "database/engine/rights.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class RightsInTransaction : public ProcedureTest {
protected:
    // A login of office CHN001 in the rights group KEEPER, which holds the client right.
    std::unique_ptr<engine::Session> keeper() {
        const auto add = server->addLogin(QStringLiteral("keeper"), QStringLiteral("secret-2"));
        EXPECT_TRUE(add.ok) << add.error.toStdString();
        grant();
        server->addProfile(QStringLiteral("keeper"), QStringLiteral("KEEPER"), QStringLiteral("CHN001"));
        auto s = login(server->loginName(QStringLiteral("keeper")), QStringLiteral("secret-2"));
        EXPECT_TRUE(s);
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
    void grant() {
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                                   "('CHN001', 'KEEPER', 'KORU', 'CreateClient')"));
    }
    void revoke() {
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM taccess WHERE group_id = 'KEEPER'"));
    }
    static bool refused(const engine::BatchOutcome& o) {
        for (const auto& m : messages(o))
            if (m.number == engine::rights::kNotAllowed) return true;
        return false;
    }
};

TEST_P(RightsInTransaction, ARevokedRightCountsFromTheNextCommandAfterTheUnit) {
    auto s = keeper();
    ASSERT_TRUE(s);
    const QString call = QStringLiteral("exec CL_CHN_DELETE_TCONTACT 'CHN001', '001', 1, 1");
    // The embedded store's unit holds the write lock: no profile changes under it there.
    if (onPostgreSQL(GetParam())) {
        ASSERT_TRUE(s->execute(QStringLiteral("begin transaction")).ok);
        EXPECT_FALSE(refused(s->execute(call)));
        revoke();
        EXPECT_FALSE(refused(s->execute(call)));  // the unit goes on as it began
        ASSERT_TRUE(s->execute(QStringLiteral("commit transaction")).ok);
        EXPECT_TRUE(refused(s->execute(call)));
        grant();
    }

    // Outside a unit, from the very next command; and a unit begun after the change meets it.
    ASSERT_TRUE(s->execute(QStringLiteral("begin transaction")).ok);
    EXPECT_FALSE(refused(s->execute(call)));
    ASSERT_TRUE(s->execute(QStringLiteral("commit transaction")).ok);
    revoke();
    EXPECT_TRUE(refused(s->execute(call)));
    ASSERT_TRUE(s->execute(QStringLiteral("begin transaction")).ok);
    EXPECT_TRUE(refused(s->execute(call)));
    s->execute(QStringLiteral("rollback transaction"));
}

// The profile and the rights are read once and kept from batch to batch until the security tables
// change, whoever changes them: then the very next batch reads them again.
TEST_P(RightsInTransaction, TheProfileIsReadAgainOnlyAfterTheSecurityTablesChange) {
    auto s = keeper();
    ASSERT_TRUE(s);
    int profileReads = 0;
    engine::setStatementObserver([&](const QString& sql, const QVariantList&) {
        if (sql.contains(QLatin1String("FROM tuserid WHERE UPPER(userid_cd)"))) ++profileReads;
    });
    const QString call = QStringLiteral("exec CL_CHN_DELETE_TCONTACT 'CHN001', '001', 1, 1");
    // Through the office's server the statements run on its threads, past the observer.
    const bool counted = GetParam() != TestStore::Server;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(refused(s->execute(call)));
    if (counted) {
        EXPECT_LE(profileReads, 1);
    }
    profileReads = 0;

    // A change to another user's profile also moves the count on: read again, still allowed.
    const QString keeperId = server->loginName(QStringLiteral("keeper"));
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_nm = 'Someone' WHERE UPPER(userid_cd) <> UPPER(?)"),
                {keeperId});
    // (A call that does nothing on the store and fails learns it at the batch's end; the next reads.)
    EXPECT_FALSE(refused(s->execute(call)));
    EXPECT_FALSE(refused(s->execute(call)));
    if (counted) {
        EXPECT_EQ(profileReads, 1);
    }

    // The login moved to a group without the right: refused from the next batch.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tuserid SET user_group_cd = 'NOBODY' WHERE "
                                                       "UPPER(userid_cd) = UPPER(?)"),
                {keeperId});
    EXPECT_TRUE(refused(s->execute(call)));
    engine::setStatementObserver({});
}

// A right revoked between two batches, while the session keeps what it read: the next write call
// is refused and writes nothing, even where the store learns of the change only with the call's
// own first statement.
TEST_P(RightsInTransaction, AWriteAfterARevokedRightIsRefusedAndWritesNothing) {
    auto s = keeper();
    ASSERT_TRUE(s);
    const engine::BatchOutcome made = s->execute(QStringLiteral(
        "exec CL_CHN_INSERT_TCONTACT 'C', '001', 'CHN001', 'Li', '', 'Wei', '', '2', 'keeper', 0, 0, 0, '', 1, '', ''"));
    const QString id = value(made);
    ASSERT_FALSE(id.isEmpty());
    const auto contacts = [&] {
        return server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT COUNT(*) FROM tcontact WHERE contact_id = ?"),
                           {id.toLongLong()})
            .rows[0][0]
            .toInt();
    };
    ASSERT_EQ(contacts(), 1);
    revoke();
    EXPECT_TRUE(refused(s->execute(QStringLiteral("exec CL_CHN_DELETE_TCONTACT 'C', '001', 'CHN001', ") + id)));
    EXPECT_EQ(contacts(), 1);
    grant();
    EXPECT_FALSE(refused(s->execute(QStringLiteral("exec CL_CHN_DELETE_TCONTACT 'C', '001', 'CHN001', ") + id)));
    EXPECT_EQ(contacts(), 0);
}

KORU_INSTANTIATE_STORES(RightsInTransaction);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
