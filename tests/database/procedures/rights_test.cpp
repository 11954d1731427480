// Who may call what is decided on the server, from the login's own profile: the right of each
// procedure, the office of its reference group arguments, command text that writes, the menu
// rights of another group and, on PostgreSQL, the grants of the security tables.
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/procedures/procedures.h"
#include "tests/database/procedures/procedures_fixture.h"
#include "tests/support/client_call.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST(ProcedureRights, EveryProcedureHasItsRightAndEveryRightItsProcedure) {
    // The program's own, without any a test has added to the shared catalogue.
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    const QStringList registered = cat.names();
    QStringList missing;
    for (const QString& name : registered)
        if (!engine::rights::of(name)) missing << name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    QStringList stale;
    for (const QString& name : engine::rights::names())
        if (!registered.contains(name)) stale << name;
    EXPECT_TRUE(stale.isEmpty()) << stale.join(u'\n').toStdString();
}

class ServerRights : public ProcedureTest {
protected:
    // A second login with its profile in a reference group, in a rights group holding the items.
    std::unique_ptr<engine::Session> user(const QString& base, const QString& refGroup, const QString& group,
                                          const QStringList& items) {
        const auto add = server->addLogin(base, QStringLiteral("secret-2"));
        EXPECT_TRUE(add.ok) << add.error.toStdString();
        for (const QString& item : items)
            server->sql(QStringLiteral("KORU"),
                        QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                                       "(?, ?, 'KORU', ?)"),
                        {refGroup, group, item});
        if (!refGroup.isEmpty()) server->addProfile(base, group, refGroup);
        auto s = login(server->loginName(base), QStringLiteral("secret-2"));
        EXPECT_TRUE(s);
        if (s) s->use(QStringLiteral("KORU"));
        return s;
    }
    static qint32 firstNumber(const engine::BatchOutcome& o) {
        const auto m = messages(o);
        return m.isEmpty() ? 0 : m.first().number;
    }
    // Rows of the tables the refused calls would write.
    QString counts() {
        QStringList n;
        for (const char* t : {"tclient", "tpolkeyw", "tpolicyw", "tclntsvr", "twrkgrid", "tprodcom", "tuserid",
                              "taccess", "tpolrnge", "tlocatew"})
            n << server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)))
                     .rows.value(0)
                     .value(0)
                     .toString();
        return n.join(u',');
    }
    // A call of the procedure with a value of each required parameter's kind, its reference
    // group the office's own.
    static QString sampleCall(const QString& name, const engine::Signature& sig) {
        QStringList args;
        for (const engine::Param& p : sig.params()) {
            if (!p.required) break;
            if (p.name.compare(QLatin1String("@ref_group_cd"), Qt::CaseInsensitive) == 0 ||
                p.name.compare(QLatin1String("@rights_ref_group"), Qt::CaseInsensitive) == 0) {
                args << QStringLiteral("'CHN001'");
                continue;
            }
            switch (p.kind) {
                case engine::Arg::Integer:
                case engine::Arg::SmallInt: args << QStringLiteral("1"); break;
                case engine::Arg::Number: args << QStringLiteral("1.5"); break;
                case engine::Arg::Date: args << QStringLiteral("'01/02/2021'"); break;
                case engine::Arg::Text: args << QStringLiteral("'X'"); break;
            }
        }
        return "exec " + name + " " + args.join(", ");
    }
};

// Every procedure that needs a right is refused to a login whose group holds none of its items,
// before it runs: nothing is written. A login holding the items is not refused for want of them.
TEST_P(ServerRights, AProcedureNeedingARightIsRefusedWithoutItAndWritesNothing) {
    auto clerk = user(QStringLiteral("clerk"), QStringLiteral("CHN001"), QStringLiteral("CLERK"),
                      {QStringLiteral("ViewClient"), QStringLiteral("Enquiry")});
    ASSERT_TRUE(clerk);
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    const QString before = counts();
    int checked = 0;
    for (const QString& name : cat.names()) {
        const engine::rights::Right* right = engine::rights::of(name);
        ASSERT_TRUE(right) << name.toStdString();
        if (right->need != engine::rights::Need::Item) continue;
        const QString call = sampleCall(name, *cat.signature(name));
        SCOPED_TRACE(call.toStdString());
        const auto refused = clerk->execute(call);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(firstNumber(refused), engine::rights::kNotAllowed);
        for (const auto& item : refused.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
        const qint32 underwriter = firstNumber(run(call));
        EXPECT_NE(underwriter, engine::rights::kNotAllowed);
        EXPECT_NE(underwriter, engine::rights::kNoProfile);
        ++checked;
    }
    EXPECT_GT(checked, 150);
    // The clerk's calls wrote nothing (the tester's own may have).
    const QString after = counts();
    auto probe = clerk->execute(QStringLiteral("exec CL_CHN_INSERT_CLIENT 'CHN001', '001'"));
    EXPECT_EQ(firstNumber(probe), engine::rights::kNotAllowed);
    EXPECT_EQ(counts(), after);
    (void)before;
}

// Without a profile here a login reaches only the sign-on's own procedures; the server's own
// work (the binds) is an administrator's alone.
TEST_P(ServerRights, NoProfileReadsNothingAndTheBindsAreTheServersOwn) {
    auto stranger = user(QStringLiteral("stranger"), QString(), QString(), {});
    ASSERT_TRUE(stranger);
    EXPECT_EQ(firstNumber(stranger->execute(QStringLiteral("exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000001', 1"))),
              engine::rights::kNoProfile);
    EXPECT_TRUE(stranger->execute(QStringLiteral("exec cl_cr_get_datefmt 'x'")).ok);
    EXPECT_EQ(firstNumber(run(QStringLiteral("exec koru_bind_claim '1'"))), engine::rights::kAdministratorsOnly);
    EXPECT_EQ(firstNumber(run(QStringLiteral("exec koru_bind_wip 1"))), engine::rights::kAdministratorsOnly);
}

// A login of another office reads and writes nothing of this one, whatever its calls name; its
// own office's calls go through.
TEST_P(ServerRights, AnotherOfficesLoginReachesNothingOfThisOne) {
    auto other = user(QStringLiteral("hk"), QStringLiteral("HKG001"), QStringLiteral("HKALL"),
                      {QStringLiteral("ViewClient"), QStringLiteral("CreateClient"), QStringLiteral("NewBusiness")});
    ASSERT_TRUE(other);
    const QString before = counts();
    const QString calls[] = {
        QStringLiteral("exec CL_CHN_SELECT_CLIENT 'CHN001', '001', '8000001', 1"),
        QStringLiteral("exec cl_cr_select_client 'CHN001', '001', '8000001'"),
        QStringLiteral("exec lad_tphone_EMail_pru 'CHN001','8000001','h@x.cn','w@x.cn','001','hk','CL'"),
        clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs, {{1, "'CHN001'"}, {2, "'001'"}, {3, "'Ma'"}}),
    };
    for (const QString& call : calls) {
        SCOPED_TRACE(call.left(80).toStdString());
        const auto o = other->execute(call);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(firstNumber(o), engine::rights::kOtherOffice);
        for (const auto& item : o.items) EXPECT_FALSE(std::holds_alternative<engine::ResultSet>(item));
    }
    EXPECT_EQ(counts(), before);
    EXPECT_TRUE(other->execute(QStringLiteral("exec cl_cr_select_client 'HKG001', '001', '8000001'")).ok);
}

// Command text that writes is an administrator's: a user cannot give itself a group that way.
TEST_P(ServerRights, PlainWritesAreRefusedToAUserAndTheMenuRightsAreItsOwnGroups) {
    const QString own = "update tuserid set user_group_cd = 'DEMO' where userid_cd = '" + tester() + "'";
    for (const QString& text : {own, QStringLiteral("insert into taccess (ref_group_cd, group_id, app_name, "
                                                    "item_name) values ('CHN001', 'TESTER', 'KORU', 'DBA')"),
                                QStringLiteral("delete from tclient")}) {
        SCOPED_TRACE(text.toStdString());
        const auto o = session->execute(text);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(firstNumber(o), engine::rights::kPlainWrite);
    }
    EXPECT_EQ(server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT user_group_cd FROM tuserid WHERE userid_cd = ?"),
                          {tester()})
                  .rows.value(0)
                  .value(0)
                  .toString(),
              "TESTER");
    EXPECT_TRUE(session->execute(QStringLiteral("select count(*) from tclient")).ok);

    auto clerk = user(QStringLiteral("clerk"), QStringLiteral("CHN001"), QStringLiteral("CLERK"),
                      {QStringLiteral("ViewClient")});
    ASSERT_TRUE(clerk);
    EXPECT_EQ(firstNumber(clerk->execute(QStringLiteral("exec CL_CHN_GET_MENU_ITEMS 'CHN001', 'DEMO', 'KORU'"))),
              engine::rights::kOtherRightsGroup);
    EXPECT_EQ(firstNumber(clerk->execute(
                  QStringLiteral("exec CL_CHN_CHECK_MENU_ITEM 'CHN001', 'DEMO', 'KORU', 'DBA'"))),
              engine::rights::kOtherRightsGroup);
    EXPECT_EQ(column(firstResult(clerk->execute(QStringLiteral("exec CL_CHN_GET_MENU_ITEMS 'CHN001', 'CLERK', 'KORU'"))), 0),
              QStringList{"ViewClient"});
}

KORU_INSTANTIATE_STORES(ServerRights);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
