// What a login may write of its own profile rows: the expiry its password change renews and its
// own suspension; never another login's row, never its rights.
#include "database/engine/wire.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QDate>
#include <QMap>

namespace koru::test {
namespace KORU_FILE_NS {

// Signs the tester in, calls SP_PASSWORD and koru_cr_tuserid_suspend_pru, and checks in tuserid
// which rows each call changed. SetUp() gives the tester two profiles and ANNA one, all with this
// past expiry, so a renewal shows at once. The procedures are called through run(), while rows()
// reads the table with a plain select through server->sql, so the check does not depend on the
// procedures it judges. The tests start from the password secret-1.
constexpr const char* kOldExpiry = "2020-01-01T00:00:00.000";

// The tester has a profile in two reference groups, ANNA one; both are plain clerks.
class OwnLoginWrites : public ProcedureTest {
protected:
    // A fatal failure or a skip in the base SetUp() returns only from that function, so it is
    // checked here before the server is used.
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        const struct {
            const char* group;
            QString user;
        } profiles[] = {{"CHN001", tester()}, {"OTH001", tester()}, {"CHN001", QStringLiteral("ANNA")}};
        // Cleared first, so that the tester ends up with exactly the two groups inserted below;
        // the password test compares the whole list of groups.
        server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tuserid WHERE userid_cd = ?"), {tester()});
        for (const auto& [group, user] : profiles)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, "
                                       "user_suspend_fg, user_group_cd, user_type_cd, override_fg, override_amt) "
                                       "VALUES (?, ?, ?, 'N', 'PLAIN', 'CLK', '0', 0)"),
                        {QString::fromLatin1(group), user, QString::fromLatin1(kOldExpiry)});
    }

    // The rights columns are joined into one text, such as "PLAIN/CLK/0/0", so that one comparison
    // notices a change in any of them.
    struct Row {
        QDate expiry;
        QString suspended, rights;
    };
    // A user's profile rows by reference group: the expiry, the suspension and every rights column.
    QMap<QString, Row> rows(const QString& user) {
        // Keyed by the trimmed group, so two rows of one user in the same group would show as one.
        QMap<QString, Row> out;
        const auto r = server->sql(QStringLiteral("KORU"),
                                   QStringLiteral("SELECT ref_group_cd, password_exp_date, user_suspend_fg, "
                                                  "user_group_cd, user_type_cd, override_fg, override_amt "
                                                  "FROM tuserid WHERE userid_cd = ?"),
                                   {user});
        for (const QVariantList& v : r.rows) {
            // A value that does not parse becomes a null date, which equals no valid date: the
            // comparison fails instead of the test reading an empty optional.
            const auto expiry = engine::parseStoredDate(v[1]);
            // The amount passes through a double, so "0" and "0.00" both read as "0".
            out[v[0].toString().trimmed()] = {expiry ? expiry->date() : QDate(), v[2].toString().trimmed(),
                                              QStringList{v[3].toString().trimmed(), v[4].toString().trimmed(),
                                                          v[5].toString().trimmed(),
                                                          QString::number(v[6].toDouble())}
                                                  .join(u'/')};
        }
        return out;
    }
};

TEST_P(OwnLoginWrites, APasswordChangeRenewsOnlyTheCallersOwnExpiry) {
    const QDate old = QDate::fromString(QString::fromLatin1(kOldExpiry).left(10), Qt::ISODate);
    // The third argument names the caller's own login, the fourth the days until the new expiry.
    const auto changed = run("exec SP_PASSWORD 'secret-1', 'new-pass-2', '" + tester() + "', 45");
    // A missing return status counts as -1, so it cannot pass for success.
    ASSERT_EQ(returnStatus(changed).value_or(-1), 0) << messages(changed).value(0).text.toStdString();
    EXPECT_TRUE(login(tester(), QStringLiteral("new-pass-2")));
    const QMap<QString, Row> own = rows(tester());
    // Stops an empty map from skipping the loop below unnoticed. QMap sorts its keys, so the order
    // is fixed.
    ASSERT_EQ(own.keys(), (QStringList{"CHN001", "OTH001"}));
    for (const Row& r : own) {
        EXPECT_EQ(r.expiry, QDate::currentDate().addDays(45));
        EXPECT_EQ(r.suspended, "N");
        EXPECT_EQ(r.rights, "PLAIN/CLK/0/0");
    }
    // ANNA shares the group CHN001 with the tester, so an update that went by group alone would
    // show here.
    EXPECT_EQ(rows("ANNA")["CHN001"].expiry, old);

    // The days a workstation may ask for, and a change without them, which keeps the expiry.
    const struct {
        const char* days;
        QDate expiry;
    } accepted[] = {{"1", QDate::currentDate().addDays(1)}, {"366", QDate::currentDate().addDays(366)},
                    {"NULL", QDate::currentDate().addDays(366)}};
    // The order counts: the NULL case expects the 366 days left by the case before it. Old and new
    // password are the same, so each call leaves the next one a password that works.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.days);
        const auto o = run(QStringLiteral("exec SP_PASSWORD 'new-pass-2', 'new-pass-2', NULL, %1").arg(c.days));
        EXPECT_EQ(returnStatus(o).value_or(-1), 0);
        EXPECT_EQ(rows(tester())["OTH001"].expiry, c.expiry);
    }
    EXPECT_EQ(rows("ANNA")["CHN001"].expiry, old);
}

// A refused change renews nothing: the expiry stays even when only the password was wrong.
TEST_P(OwnLoginWrites, ARefusedChangeKeepsPasswordAndExpiry) {
    // 0, 367 and -30 lie just or well outside the 1 to 366 days accepted above. The last two calls
    // send valid days, so only the wrong password or the other login can be the reason.
    const struct {
        const char* call;
        qint32 number;
    } cases[] = {
        {"exec SP_PASSWORD 'secret-1', 'new-pass-2', NULL, 0", 21280},
        {"exec SP_PASSWORD 'secret-1', 'new-pass-2', NULL, 367", 21280},
        {"exec SP_PASSWORD 'secret-1', 'new-pass-2', NULL, -30", 21280},
        {"exec SP_PASSWORD 'not-it', 'new-pass-2', NULL, 30", 15211},
        {"exec SP_PASSWORD 'secret-1', 'new-pass-2', 'ANNA', 30", 15211},
    };
    // Taken before the first call, as the state each refusal has to leave behind.
    const QMap<QString, Row> own = rows(tester()), anna = rows("ANNA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const auto o = run(QString::fromLatin1(c.call));
        // Here a missing status counts as 0, so it cannot pass for the refusal's 1.
        EXPECT_EQ(returnStatus(o).value_or(0), 1);
        EXPECT_EQ(firstError(o), c.number);
        // Shows that the password is unchanged, which the next case also relies on, as it sends
        // secret-1 again.
        EXPECT_TRUE(login(tester(), QStringLiteral("secret-1")));
        EXPECT_EQ(rows(tester())["CHN001"].expiry, own["CHN001"].expiry);
        EXPECT_EQ(rows("ANNA")["CHN001"].expiry, anna["CHN001"].expiry);
    }
}

// The procedure takes no argument and works on the caller, so both of the tester's rows turn to
// "Y" while the rights beside them stay.
TEST_P(OwnLoginWrites, SuspensionReachesOnlyTheCallersOwnLogin) {
    const auto o = run(QStringLiteral("exec koru_cr_tuserid_suspend_pru"));
    EXPECT_EQ(returnStatus(o).value_or(-1), 0);
    EXPECT_EQ(firstError(o), 0);
    for (const Row& r : rows(tester())) {
        EXPECT_EQ(r.suspended, "Y");
        EXPECT_EQ(r.rights, "PLAIN/CLK/0/0");
    }
    // It names no one: a call that tries is refused.
    EXPECT_NE(firstError(run(QStringLiteral("exec koru_cr_tuserid_suspend_pru 'ANNA'"))), 0);
    EXPECT_EQ(rows("ANNA")["CHN001"].suspended, "N");

    // A login without a profile has nothing to suspend, and gets no row made.
    ASSERT_TRUE(server->addLogin(QStringLiteral("nobody"), QStringLiteral("secret-3")).ok);
    // The session is opened under the name loginName() returns, which is also the one looked up in
    // tuserid below.
    auto nobody = login(server->loginName(QStringLiteral("nobody")), QStringLiteral("secret-3"));
    ASSERT_TRUE(nobody);
    nobody->use(QStringLiteral("KORU"));
    // With no row to suspend the status is 1, not the 0 of a suspension that took place.
    EXPECT_EQ(returnStatus(nobody->execute(QStringLiteral("exec koru_cr_tuserid_suspend_pru"))).value_or(-1), 1);
    EXPECT_TRUE(rows(server->loginName(QStringLiteral("nobody"))).isEmpty());
    EXPECT_EQ(rows("ANNA")["CHN001"].suspended, "N");
}

KORU_INSTANTIATE_STORES(OwnLoginWrites);

}  // namespace
}  // namespace koru::test
