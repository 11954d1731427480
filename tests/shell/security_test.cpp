// The checks before a login: regional date format, localisation file, quoting.
#include "shell/security.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/fixedtext.h"
#include "platform/dbclient/dbclient.h"
#include "platform/winapi/locale.h"
#include "platform/winapi/profile.h"
#include "tests/shell/shell_fixture.h"

#include <QFile>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Exercises the regional date format, the generated localisation file, the sign-on check and
// apostrophe doubling. Inputs go in through the Windows profile and locale calls or through
// globals, and results come back as return values, file contents and the message boxes the fixture
// records. The sign-on check must leave no box, message number or open connection behind, while
// the last test opens a connection itself and runs a query on it.
class SecurityTest : public ShellTest {};

TEST_F(SecurityTest, ShortDateFormatIsNormalised) {
    struct Case {
        QString pattern, separator, decimal, expected;
    };
    // The order of the parts is kept, one-digit days and months are padded and a two-digit year is
    // widened: "d.M.yy" becomes "dd-mm-yyyy". Its dots turn into dashes, while "/" and "-" stay as
    // they are.
    const std::vector<Case> cases = {
        {"M/d/yy", "/", ".", "mm/dd/yyyy"},
        {"dd/MM/yyyy", "/", ".", "dd/mm/yyyy"},
        {"d.M.yy", ".", ",", "dd-mm-yyyy"},
        {"yyyy-MM-dd", "-", ".", "yyyy-mm-dd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, c.pattern);
        winapi::SetLocaleInfo(winapi::LOCALE_SDATE, c.separator);
        gstrDecimalSep = FixedWidth(c.decimal, 2);  // as start-up read it from WIN.INI
        EXPECT_EQ(ReadIntlSettings(), c.expected);
    }
}

TEST_F(SecurityTest, LocalisationFileFollowsTheRegionalSeparators) {
    winapi::WriteProfileString("intl", "sDecimal", ",");
    winapi::WriteProfileString("intl", "sThousand", ".");
    ASSERT_TRUE(SyncSqlLocalization());
    const QString loc = winapi::GetProfileString("SQLSERVER", "SqlLocalizationFile", QString());
    EXPECT_EQ(loc, windir->file("SQLCOMMN.LOC"));
    QFile f(loc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("decimal_sep=','")) << text.constData();
    EXPECT_FALSE(text.contains("thousand_sep"));  // "." is what the file already means
    // Opening a QFile that is already open fails, and reopening starts reading from the first byte
    // again.
    f.close();
    ASSERT_TRUE(SyncSqlLocalization());
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), text);  // in line now: nothing written again
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// The sign-on dialog's check: only a refused password is its business, and it asks quietly.
TEST_F(SecurityTest, SignOnCheckNamesOnlyARefusedPasswordAndShowsNothing) {
    // An empty refusal covers two outcomes: the password was taken, or the check failed for a
    // reason other than the password.
    const struct {
        const char* name;
        QString server, password, refusal;
    } cases[] = {
        {"taken", server->place(), server->password(), ""},
        {"refused", server->place(), server->password() + "x", "Incorrect User ID or Password."},
        {"case matters", server->place(), server->password().toUpper(), "Incorrect User ID or Password."},
        {"no such server: the login says so", "NOSUCH", server->password(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a number left by an earlier one cannot be taken for this
        // one's.
        glLastSqlMessageNo = 0;
        EXPECT_EQ(SignOnRefusal(c.server, server->user(), c.password), c.refusal);
        EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
        EXPECT_EQ(glLastSqlMessageNo, 0);
        EXPECT_TRUE(gcolSqlConnections.isEmpty());
    }
}

TEST(DoubleApostrophes, DoublesEachApostrophe) {
    EXPECT_EQ(DoubleApostrophes("O'Neil"), "O''Neil");
    // A pair is not taken as already doubled, so the function must be applied once only, to raw
    // text.
    EXPECT_EQ(DoubleApostrophes("a''b"), "a''''b");
    EXPECT_EQ(DoubleApostrophes("'"), "''");
    EXPECT_EQ(DoubleApostrophes("none"), "none");
}

TEST_F(SecurityTest, UserIdIsQuotedInTheUserQuery) {
    userRow("'2099-12-31'");
    gstrLoginID = "x' OR '1'='1";
    gstrRightsRefGroup = "CHN001";
    giSqlConn = OpenLoginConnection(gstrServerName, gstrDatabase, server->user(), gstrPassword);
    ASSERT_NE(giSqlConn, 0);
    // The ID arrives as one literal, 'x'' OR ''1''=''1', which matches no user. Undoubled, its OR
    // would hold for every row.
    ASSERT_TRUE(ExecuteSQLOnConnection(
        giSqlConn, "SELECT USERID_CD FROM TUSERID WHERE USERID_CD = '" + DoubleApostrophes(gstrLoginID) + "'"));
    ASSERT_EQ(SqlResults(giSqlConn), 1);
    EXPECT_EQ(SqlNextRow(giSqlConn), dbclient::NO_MORE_ROWS);
}

}  // namespace
}  // namespace koru::test
