/*
 * Feeds SQL scripts to the isql tool and checks what a script's caller can observe: the printed
 * results, the messages, the error stream and the exit status. The fixture prepares a server and
 * gives the tester administrator rights before each test, and args() builds the sign-on options
 * that the tests pass to isql() with the batches and the password. The output tests depend on line
 * order, because the same count line can appear under more than one batch.
 */
#include "tests/app/tools_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

class IsqlTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before a server is made.
        if (IsSkipped() || HasFatalFailure()) return;
        makeServer();
        testerAdministers();
    }

    QStringList args(const QString& where) {
        // The database name stays last, because UnknownDatabaseFails replaces it through last().
        return {QStringLiteral("-S"), where, QStringLiteral("-U"), user(QStringLiteral("tester")), QStringLiteral("-D"),
                QStringLiteral("KORU")};
    }
};

TEST_P(IsqlTest, PrintsResultsMessagesCountsAndReturnStatus) {
    const QByteArray batches =
        "exec cl_cr_tlanguage_prs 2, 'CHN001'\n"
        "go\n"
        "exec SP_PASSWORD 'wrong-one', 'another-2'\n"
        "GO\n"
        "update toffprof set currency_cd = 'USD' where pol_iss_off_cd = '001'\n"
        "  go  \n"
        "select pol_iss_off_cd, currency_cd from toffprof\n"
        "go\n";
    // The batches end in "go", "GO" and "  go  ", so the expected output also depends on case and
    // surrounding blanks not mattering.
    const ToolRun r = isql(args(place()), batches, QStringLiteral("pass-word-1"));
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();  // the refused password change is an error
    const QStringList lines = r.out.split('\n');

    // Procedure with a result set, then its return status.
    const int lang = lines.indexOf(QStringLiteral("language_name"));
    ASSERT_GE(lang, 0) << r.out.toStdString();
    // Five lines in a row: heading, a rule of 13 dashes for the 13 letters of language_name, the
    // row, its count, the return status.
    EXPECT_EQ(lines.mid(lang, 5),
              (QStringList{"language_name", "-------------", "Chinese", "(1 rows affected)",
                           "(return status = 0)"}));

    // The refused password change: its message, severity 16, and a non-zero status.
    const int msg = lines.indexOf(QRegularExpression(QStringLiteral("^Msg \\d+, Level 16, State \\d+:$")));
    ASSERT_GT(msg, lang) << r.out.toStdString();
    EXPECT_FALSE(lines[msg + 1].isEmpty());
    EXPECT_TRUE(lines[msg + 2].startsWith(QStringLiteral("(return status = ")));
    EXPECT_NE(lines[msg + 2], QStringLiteral("(return status = 0)"));
    // The old password given to SP_PASSWORD must not be echoed in the output.
    EXPECT_FALSE(r.out.contains(QStringLiteral("wrong-one")));

    // The update's count, then the plain select.
    const int upd = lines.indexOf(QStringLiteral("(1 rows affected)"), msg);
    // The search starts at msg because the language result has already printed the same count
    // line; from the top it would find that one.
    ASSERT_GT(upd, msg) << r.out.toStdString();
    // Values are padded to the heading: 001 fills the 14 places of pol_iss_off_cd, then one blank
    // separates the columns.
    EXPECT_EQ(lines.mid(upd + 1, 4), (QStringList{"pol_iss_off_cd currency_cd", "-------------- -----------",
                                                  "001            USD", "(1 rows affected)"}));
}

TEST_P(IsqlTest, ServerNameFromWinIni) {
    QFile ini(windir.filePath(QStringLiteral("WIN.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SQLSERVER]\nTESTSRV=" + place().toUtf8() + "\n");
    // Closing writes out what QFile still buffers, so the entry is on disk before the tool looks
    // for it.
    ini.close();
    const ToolRun r = isql(args(QStringLiteral("TESTSRV")), "select count(*) from tlanguage\ngo\n",
                           QStringLiteral("pass-word-1"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The line breaks on both sides make 2 a whole line, so a 12 would not pass.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n2\n"))) << r.out.toStdString();
}

TEST_P(IsqlTest, FailedLoginExitsOneAndSaysWhyOnStderr) {
    const ToolRun wrong = isql(args(place()), "select 1\ngo\n", QStringLiteral("not-the-password"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.out.isEmpty()) << wrong.out.toStdString();
    EXPECT_FALSE(wrong.err.isEmpty());
    EXPECT_FALSE(wrong.err.contains(QStringLiteral("not-the-password")));

    const ToolRun unknown = isql(args(QStringLiteral("NOSUCHSERVER")), "select 1\ngo\n", QStringLiteral("x"));
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_FALSE(unknown.err.isEmpty());
}

// A script can tell from the exit status whether any batch reported an error; the batches after
// a failing one still run.
TEST_P(IsqlTest, ExitStatusTellsWhetherABatchFailed) {
    // The failing batch stands first, last, or without a closing go. A later success must not
    // reset the status, and the unterminated batch must still run at the end of input to give 1.
    const struct {
        const char* batches;
        int exitCode;
    } cases[] = {
        {"select count(*) from tlanguage\ngo\nexec cl_cr_tlanguage_prs 2, 'CHN001'\ngo\n", 0},
        {"select * from no_such_table\ngo\nselect 'after'\ngo\n", 1},
        {"select 'before'\ngo\nselect from\ngo\n", 1},
        {"select 'last batch without go'\nselect * from no_such_table\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batches);
        const ToolRun r = isql(args(place()), c.batches, QStringLiteral("pass-word-1"));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString() << r.err.toStdString();
    }
    // Runs the second case again for its output: the word can only be printed by the batch behind
    // the failed one.
    const ToolRun r = isql(args(place()), cases[1].batches, QStringLiteral("pass-word-1"));
    EXPECT_TRUE(r.out.contains(QStringLiteral("after"))) << r.out.toStdString();
}

TEST_P(IsqlTest, UnknownDatabaseFails) {
    QStringList a = args(place());
    a.last() = QStringLiteral("NOSUCHDB");
    const ToolRun r = isql(a, "select 1\ngo\n", QStringLiteral("pass-word-1"));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Msg 911"))) << r.err.toStdString();
}

KORU_INSTANTIATE_STORES(IsqlTest);

}  // namespace
}  // namespace koru::test
