// What koru-admin keeps of an office besides its logins: rights groups, product authority and
// broker submissions, each checked before anything is written.
#include "tests/app/tools_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class OfficeAdminTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(makeServer());
    }

    ToolRun run(QStringList args) {
        args << QStringLiteral("--server") << server;
        return admin(args);
    }

    // The rows of a select on the office database, each as "a|b|c", in the order given.
    QStringList rows(const QString& sql) {
        QStringList out;
        for (const QVariantList& row : made->sql(QStringLiteral("KORU"), sql).rows) {
            QStringList cells;
            for (const QVariant& v : row) cells << v.toString().trimmed();
            out << cells.join(u'|');
        }
        return out;
    }

    // Everything the office commands may write, to see that a refusal wrote nothing.
    QStringList written() {
        return rows(QStringLiteral("SELECT group_id, item_name FROM taccess WHERE group_id <> 'DEMO' ORDER BY 1, 2")) +
               rows(QStringLiteral("SELECT userid_cd, product_cd, user_permission_cd, autho_limit FROM tproduqt "
                                   "WHERE userid_cd <> 'DEMO' ORDER BY 1, 2")) +
               rows(
                   QStringLiteral("SELECT group_id, product_cd FROM tgrpprod WHERE group_id <> 'DEMO' ORDER BY 1, 2")) +
               rows(QStringLiteral("SELECT submission_no, client_no, product_cd FROM tsubmission ORDER BY 1"));
    }
};

// A group is made with its items, given and taken items, listed; product authority given to a
// group reaches each of its users and the group's product list, and is taken back.
TEST_P(OfficeAdminTest, GroupsAndProductAuthorityAreKeptAsTheOfficeReadsThem) {
    const QString clerk = user(QStringLiteral("clerk")), uw = user(QStringLiteral("uw"));
    ASSERT_EQ(run({"group", "add", "CLERK", "ViewClient", "Enquiry"}).exitCode, 0);
    const ToolRun uwGroup = run({"group", "add", "UW", "NewBusiness", "ViewClient"});
    ASSERT_EQ(uwGroup.exitCode, 0) << uwGroup.err.toStdString();
    EXPECT_TRUE(uwGroup.out.contains("UW of reference group CHN001")) << uwGroup.out.toStdString();
    ASSERT_EQ(run({"group", "give", "UW", "CreateClient", "Issue Expired Policy", "ViewClient"}).exitCode, 0);
    ASSERT_EQ(run({"group", "take", "UW", "Issue Expired Policy"}).exitCode, 0);
    for (const auto& [name, group] : {std::pair{clerk, "CLERK"}, std::pair{uw, "UW"}}) {
        const ToolRun added = admin({"user", "add", name, "--group", group, "--server", server}, "a-pass-word\n");
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
        EXPECT_TRUE(added.out.contains(QStringLiteral("GroupID=%1 RefGroup=CHN001").arg(group)))
            << added.out.toStdString();
    }
    const ToolRun listed = run({"group", "list"});
    ASSERT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(listed.out.contains("CLERK: Enquiry, ViewClient\n")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("UW: CreateClient, NewBusiness, ViewClient\n")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("DEMO: ")) << listed.out.toStdString();

    const ToolRun given = run({"product", "give", "0601", "--group", "UW", "--limit", "50000000.50"});
    ASSERT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_TRUE(given.out.contains(uw)) << given.out.toStdString();
    // Given again with another limit: one row, the new limit.
    ASSERT_EQ(run({"product", "give", "PRP01", "--user", uw.toUpper(), "--limit", "100", "--permission", "Y"}).exitCode,
              0);
    ASSERT_EQ(run({"product", "give", "PRP01", "--user", uw, "--limit", "200"}).exitCode, 0);
    EXPECT_EQ(rows("SELECT userid_cd, product_cd, user_permission_cd, autho_limit FROM tproduqt WHERE userid_cd <> "
                   "'DEMO' ORDER BY 2"),
              (QStringList{uw + "|0601|A|50000000.5", uw + "|PRP01|A|200"}));
    EXPECT_EQ(rows("SELECT group_id, product_cd FROM tgrpprod WHERE group_id = 'UW'"), QStringList{"UW|0601"});

    ASSERT_EQ(run({"product", "take", "0601", "--group", "UW"}).exitCode, 0);
    EXPECT_EQ(rows("SELECT product_cd FROM tproduqt WHERE userid_cd <> 'DEMO'"), QStringList{"PRP01"});
    EXPECT_TRUE(rows("SELECT product_cd FROM tgrpprod WHERE group_id = 'UW'").isEmpty());

    const ToolRun received = run({"submission", "add", "S26000000900", "--client", "8000004", "--product", "0601"});
    ASSERT_EQ(received.exitCode, 0) << received.err.toStdString();
    EXPECT_EQ(rows("SELECT client_no, product_cd, client_nm, wip_no FROM tsubmission WHERE submission_no = "
                   "'S26000000900'"),
              rows("SELECT client_no, '0601', last_name, '' FROM tclient WHERE client_no = '8000004'"));
}

// A name the office does not have is refused by name, with exit status 1 and nothing written.
TEST_P(OfficeAdminTest, UnknownNamesAreRefusedByNameAndWriteNothing) {
    const QString clerk = user(QStringLiteral("clerk"));
    ASSERT_EQ(run({"group", "add", "CLERK", "ViewClient"}).exitCode, 0);
    ASSERT_EQ(admin({"user", "add", clerk, "--group", "CLERK", "--server", server}, "a-pass-word\n").exitCode, 0);
    const QStringList before = written();
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"group", "add", "CLERK", "Enquiry"}, "Rights group CLERK of reference group CHN001 already exists."},
        {{"group", "add", "UW", "NewBusiness", "--ref-group", "ZZZ999"}, "There is no reference group ZZZ999"},
        {{"group", "give", "NOSUCH", "Enquiry"}, "There is no rights group NOSUCH of reference group CHN001"},
        {{"group", "take", "CLERK", "Enquiry"}, "Rights group CLERK does not hold the item 'Enquiry'."},
        {{"group", "take", "CLERK", "ViewClient"}, "a group keeps at least one"},
        // Refused after the first item was taken: that one is back too.
        {{"group", "take", "CLERK", "ViewClient", "Enquiry"}, "does not hold the item 'Enquiry'"},
        {{"group", "give", "CLERK", "Enquiry", ""}, "is not a menu item name"},
        {{"product", "give", "NOPE", "--group", "CLERK", "--limit", "10"}, "There is no product NOPE"},
        {{"product", "give", "0601", "--group", "NOSUCH", "--limit", "10"}, "There is no rights group NOSUCH"},
        {{"product", "give", "0601", "--user", "nobody", "--limit", "10"}, "There is no user nobody"},
        {{"product", "give", "0601", "--user", clerk, "--limit", "-1"}, "not negative"},
        {{"submission", "add", "S1", "--client", "9999999", "--product", "0601"}, "There is no client 9999999"},
        {{"submission", "add", "S1", "--client", "8000004", "--product", "NOPE"}, "There is no product NOPE"},
        {{"submission", "add", "S26000000501", "--client", "8000004", "--product", "0601"},
         "Submission S26000000501 already exists."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    EXPECT_EQ(written(), before);

    // user add names the group, reference group or branch it does not know.
    const QString bob = user(QStringLiteral("bob"));
    const struct {
        QStringList extra;
        const char* says;
    } users[] = {
        {{"--group", "NOSUCH"}, "There is no rights group NOSUCH of reference group CHN001 (there are: CLERK, DEMO)."},
        {{"--ref-group", "ZZZ999"}, "There is no reference group ZZZ999 of the office (there are: CHN001)."},
        {{"--group", "CLERK", "--branch", "999"}, "There is no issuing office 999 of the office (there are: 001)."},
    };
    for (const auto& c : users) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        const ToolRun r = admin(QStringList{"user", "add", bob, "--server", server} + c.extra, "bob-pw-1\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
}

KORU_INSTANTIATE_STORES(OfficeAdminTest);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
