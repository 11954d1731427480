// What koru-admin keeps of an office besides its logins: rights groups, product authority and
// broker submissions, each checked before anything is written.
#include "tests/app/tools_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Runs koru-admin's office commands against a server made for the test and checks both what a
// command says and what it leaves in the office database. A test sends a command through run,
// which adds the server's address, or through admin directly when a password goes with it, and
// then reads the tables back with rows. The refusal test takes the tables' contents with written
// before and after a list of bad commands and expects no difference. SetUp has to make the server
// first, since the helpers need its address and its database.
class OfficeAdminTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns here like a normal end, so it has to
        // be asked for; without this the server would be made for a test that is not going to run.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(makeServer());
    }

    ToolRun run(QStringList args) {
        // The option goes after the command's own arguments. A command that also needs a password,
        // as user add does, calls admin with its own --server, because run has no place for that
        // text.
        args << QStringLiteral("--server") << server;
        return admin(args);
    }

    // The rows of a select on the office database, each as "a|b|c", in the order given.
    QStringList rows(const QString& sql) {
        // Cells are trimmed, so the padding of a fixed-width column does not disturb a comparison;
        // a null and a blank cell both come out empty. A row of group UW and product 0601 reads
        // "UW|0601", and a select that finds nothing gives an empty list.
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
        // The lists are joined in a fixed order and each select is sorted, so two calls with
        // nothing written between them compare equal. Rows of DEMO are left out of the first three
        // selects. A new command that writes some other table needs that table here too, or a
        // refusal that wrote to it would go unnoticed.
        return rows(QStringLiteral("SELECT group_id, item_name FROM taccess WHERE group_id <> 'DEMO' ORDER BY 1, 2")) +
               rows(QStringLiteral("SELECT userid_cd, product_cd, user_permission_cd, autho_limit FROM tproduqt "
                                   "WHERE userid_cd <> 'DEMO' ORDER BY 1, 2")) +
               rows(
                   QStringLiteral("SELECT group_id, product_cd FROM tgrpprod WHERE group_id <> 'DEMO' ORDER BY 1, 2")) +
               rows(QStringLiteral("SELECT submission_no, client_no, product_cd FROM tsubmission ORDER BY 1")) +
               rows(QStringLiteral("SELECT pol_iss_off_cd, pol_iss_off_name FROM toffprof ORDER BY 1")) +
               rows(QStringLiteral("SELECT pol_iss_off_sub_cd, branch_cd FROM tsubbranch ORDER BY 1")) +
               rows(QStringLiteral("SELECT userid_cd, company_cd, product_restrict_fg FROM tuserrestrict ORDER BY 1")) +
               rows(QStringLiteral("SELECT userid_cd, restrict_kind_cd, restrict_value FROM tuserrestrlist ORDER BY 1, 2, 3"));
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
    // ViewClient is held already from the group's making: giving it again is accepted, and the
    // listing below shows it once. An item whose name has spaces is one argument.
    ASSERT_EQ(run({"group", "give", "UW", "CreateClient", "Issue Expired Policy", "ViewClient"}).exitCode, 0);
    ASSERT_EQ(run({"group", "take", "UW", "Issue Expired Policy"}).exitCode, 0);
    // The groups have to exist before the users join them. No reference group is named, and the
    // answer shows that CHN001 was taken.
    for (const auto& [name, group] : {std::pair{clerk, "CLERK"}, std::pair{uw, "UW"}}) {
        const ToolRun added = admin({"user", "add", name, "--group", group, "--server", server}, "a-pass-word\n");
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
        EXPECT_TRUE(added.out.contains(QStringLiteral("GroupID=%1 RefGroup=CHN001").arg(group)))
            << added.out.toStdString();
    }
    const ToolRun listed = run({"group", "list"});
    ASSERT_EQ(listed.exitCode, 0);
    // Items are listed by name and not in the order given: CLERK was made with ViewClient first.
    // The line end in the expected text proves that no further item follows, which for UW shows
    // that the taken item is gone.
    EXPECT_TRUE(listed.out.contains("CLERK: Enquiry, ViewClient\n")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("UW: CreateClient, NewBusiness, ViewClient\n")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("DEMO: ")) << listed.out.toStdString();

    // The user of UW was added above, so the grant finds a member to reach, and the answer names
    // that user. The limit 50000000.50 reads back below as 50000000.5.
    const ToolRun given = run({"product", "give", "0601", "--group", "UW", "--limit", "50000000.50"});
    ASSERT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_TRUE(given.out.contains(uw)) << given.out.toStdString();
    // Given again with another limit: one row, the new limit.
    ASSERT_EQ(run({"product", "give", "PRP01", "--user", uw.toUpper(), "--limit", "100", "--permission", "Y"}).exitCode,
              0);
    // The first grant wrote the user's name in capitals and this one does not, yet both land on
    // the same row. Leaving out --permission sets it too: the Y of the first grant is A
    // afterwards.
    ASSERT_EQ(run({"product", "give", "PRP01", "--user", uw, "--limit", "200"}).exitCode, 0);
    EXPECT_EQ(rows("SELECT userid_cd, product_cd, user_permission_cd, autho_limit FROM tproduqt WHERE userid_cd <> "
                   "'DEMO' ORDER BY 2"),
              (QStringList{uw + "|0601|A|50000000.5", uw + "|PRP01|A|200"}));
    // PRP01 was given to the user alone, so it must not show up in the group's product list.
    EXPECT_EQ(rows("SELECT group_id, product_cd FROM tgrpprod WHERE group_id = 'UW'"), QStringList{"UW|0601"});

    ASSERT_EQ(run({"product", "take", "0601", "--group", "UW"}).exitCode, 0);
    // Taking 0601 from the group removes it from the member, while PRP01, which the user got by
    // name, stays.
    EXPECT_EQ(rows("SELECT product_cd FROM tproduqt WHERE userid_cd <> 'DEMO'"), QStringList{"PRP01"});
    EXPECT_TRUE(rows("SELECT product_cd FROM tgrpprod WHERE group_id = 'UW'").isEmpty());

    const ToolRun received = run({"submission", "add", "S26000000900", "--client", "8000004", "--product", "0601"});
    ASSERT_EQ(received.exitCode, 0) << received.err.toStdString();
    // The expected row is read from the client's own record, so the test shows that the submission
    // takes over the client's name and starts with no WIP, without writing the name down here.
    EXPECT_EQ(rows("SELECT client_no, product_cd, client_nm, wip_no FROM tsubmission WHERE submission_no = "
                   "'S26000000900'"),
              rows("SELECT client_no, '0601', last_name, '' FROM tclient WHERE client_no = '8000004'"));
}

// A name the office does not have is refused by name, with exit status 1 and nothing written.
TEST_P(OfficeAdminTest, UnknownNamesAreRefusedByNameAndWriteNothing) {
    const QString clerk = user(QStringLiteral("clerk"));
    // CLERK is made with a single item on purpose of the cases below: taking ViewClient would
    // empty the group, and Enquiry is an item it does not hold.
    ASSERT_EQ(run({"group", "add", "CLERK", "ViewClient"}).exitCode, 0);
    ASSERT_EQ(admin({"user", "add", clerk, "--group", "CLERK", "--server", server}, "a-pass-word\n").exitCode, 0);
    // Taken after the setup and compared once after the whole list. A case that wrote something
    // shows up in that comparison, but the comparison does not tell which one it was.
    const QStringList before = written();
    // The text in says is looked for anywhere in the error output, so a case may give just the
    // part of the message that matters, such as the name refused.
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
        {{"group", "give", "CLERK", "Enquiry", ""}, "There is no menu item ''"},
        {{"group", "give", "CLERK", "Endorsment"}, "There is no menu item 'Endorsment'; did you mean Endorsement?"},
        {{"group", "add", "UW", "Foo"}, "There is no menu item 'Foo' (koru-admin group items lists them)."},
        {{"office", "add", "001", "--name", "Again"}, "The issuing office 001 is there already."},
        {{"office", "add", "0002", "--name", "Too long"}, "is not an issuing office code"},
        {{"office", "add", "003"}, "Name the issuing office"},
        {{"user", "restrict", "nobody"}, "nobody is no user of reference group CHN001."},
        {{"user", "restrict", clerk, "--products", "NOPE"}, "There is no product NOPE"},
        {{"user", "restrict", clerk, "--branches", "-"}, "Give the branches (or the products)"},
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
    // The lists of known names in these messages depend on the cases above: had one of the refused
    // commands made group UW or office 003, it would appear beside CLERK and DEMO or beside 001.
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

// GoogleTest instantiates a suite as a whole, wherever its tests stand in the source, so the test
// below runs on the stores as well.
KORU_INSTANTIATE_STORES(OfficeAdminTest);

// A second branch and its users' restrictions are made by command: a user added there sees the
// office's policies (its company and branches) and starts in the office's database; what it sees is
// shown, changed and copied.
TEST_P(OfficeAdminTest, ABranchAndAUsersRestrictionsAreKeptByCommand) {
    const ToolRun added = run({"office", "add", "002", "--name", "Shanghai Branch"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    const ToolRun listed = run({"office", "list"});
    EXPECT_TRUE(listed.out.contains("002 Shanghai Branch (sub-office 02, branch 002)")) << listed.out.toStdString();
    // Currency and country were not given for the new office; they must equal those of office 001,
    // whatever these are.
    EXPECT_EQ(rows("SELECT currency_cd, country_cd FROM toffprof WHERE pol_iss_off_cd = '002'"),
              rows("SELECT currency_cd, country_cd FROM toffprof WHERE pol_iss_off_cd = '001'"));

    const QString sh = user(QStringLiteral("sh")), other = user(QStringLiteral("other"));
    for (const QString& name : {sh, other})
        ASSERT_EQ(admin({"user", "add", name, "--branch", "002", "--group", "DEMO", "--server", server}, "sh-pass-word\n")
                      .exitCode,
                  0);
    // The user is added to branch 002 but gets both branches of the office, 001 and 002, and the
    // company, with no restriction asked for.
    EXPECT_EQ(rows("SELECT company_cd FROM tuserrestrict WHERE userid_cd = '" + sh + "'"), QStringList{"CHN"});
    EXPECT_EQ(rows("SELECT restrict_value FROM tuserrestrlist WHERE userid_cd = '" + sh + "' ORDER BY 1"),
              (QStringList{"001", "002"}));
    // Without options the command changes nothing and tells what the user sees.
    EXPECT_TRUE(run({"user", "restrict", sh}).out.contains("sees the policies of company CHN, branches 001,002"));
    // Its searches list the demo client's policies, in the database it starts in.
    const ToolRun search = isql({"-S", place(), "-U", sh},
                                "EXECUTE CL_CHN_SELECT_POLICY_CLIENT '8000004', '001', 'CHN001', 'ALL USER', 'ES', 1, "
                                "'CL'\ngo\n",
                                "sh-pass-word");
    // The search runs while the user still has branch 001; the next command takes that branch
    // away.
    EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
    EXPECT_TRUE(search.out.contains("P000000601")) << search.out.toStdString();

    // The given branches replace the list instead of adding to it. The copy for the other user
    // comes afterwards, so it gets 002 alone and not the 001 and 002 it started with.
    ASSERT_EQ(run({"user", "restrict", sh, "--branches", "002"}).exitCode, 0);
    ASSERT_EQ(run({"user", "restrict", other, "--like", sh}).exitCode, 0);
    EXPECT_EQ(rows("SELECT restrict_value FROM tuserrestrlist WHERE userid_cd = '" + other + "'"), QStringList{"002"});
    ASSERT_EQ(run({"user", "restrict", other, "--products", "0601,PRP01", "--sub-office", "02"}).exitCode, 0);
    EXPECT_EQ(rows("SELECT product_restrict_fg, pol_iss_off_sub_cd FROM tuserrestrict WHERE userid_cd = '" + other + "'"),
              QStringList{"Y|02"});
    // Kind 0 rows are branches and kind 2 rows are products. Setting products and the sub-office
    // leaves the copied branch 002 in place, and the product flag has turned to Y.
    EXPECT_EQ(rows("SELECT restrict_kind_cd, restrict_value FROM tuserrestrlist WHERE userid_cd = '" + other +
                   "' ORDER BY 1, 2"),
              (QStringList{"0|002", "2|0601", "2|PRP01"}));
    // The list of menu items is to be had with a server named and without one, hence run first and
    // admin second. The line ends around the name make sure it stands on a line of its own.
    EXPECT_EQ(run({"group", "items"}).exitCode, 0);
    EXPECT_TRUE(admin({"group", "items"}).out.contains("\nEndorsement\n"));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
