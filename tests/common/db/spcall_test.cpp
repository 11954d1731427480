// Procedure calls and values as SQL literals: SQL_FormatValue, SQL_FormatControl, SP_AddParam and
// SP_Exec, what SQL_Select drains, FreeWip.
#include "common/db/spcall.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "tests/common/db/db_fixture.h"
#include "tests/worksheet/money.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTime>

#include <limits>
#include <string>
#include <type_traits>

namespace koru::test {
namespace KORU_FILE_NS {

// Kinds 1 and 4 give quoted text, 2 and 3 an unquoted number, 9 the trimmed text as it is. Blank
// text becomes one blank between quotes, never an empty pair. Kind 3 adds ".00" to a whole number
// such as "12" but leaves "0" and texts with a point alone. Kind 4 drops "12345" with its five
// characters and keeps "123456" with six.
TEST_F(Literals, FormatValueKinds) {
    struct Case {
        const char* value;
        int kind;
        const char* literal;
    } cases[] = {
        {"   ", 1, "' '"},        {" it's ", 1, "'it''s'"},   {"line\r", 1, "'line'"},
        {"", 2, "0"},             {"1,234", 2, "1234"},       {"$12.50", 2, "12.50"},
        {" -7 ", 2, "-7"},        {"", 3, "0.00"},            {"12", 3, "12.00"},
        {"0.0", 3, "0.0"},        {"0", 3, "0"},              {"1,234.5", 3, "1234.5"},
        {"12345", 4, "' '"},      {"123456", 4, "'123456'"},  {"O'Hara Ltd", 4, "'O''Hara Ltd'"},
        {" raw ", 9, "raw"},
    };
    for (const Case& c : cases) {
        // The row is named because EXPECT_EQ lets the loop go on after a failure.
        SCOPED_TRACE(std::string(c.value) + " kind " + std::to_string(c.kind));
        EXPECT_EQ(SQL_FormatValue(c.value, qint16(c.kind)), c.literal);
    }
}

// Kinds 2 and 3 put their result into the command without quotes, so a text that is no plain
// number has to raise instead of being passed on. Exponents, hex, a trailing minus and a second
// point count as bad too.
TEST_F(Literals, NumberKindsRefuseTextsThatAreNotNumbers) {
    for (const char* bad : {"12; drop table tuserid", "abc", "1e5", "12-", "1.2.3", "0x10", "'5'"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SQL_FormatValue(bad, 2), RuntimeError);
        EXPECT_THROW(SQL_FormatValue(bad, 3), RuntimeError);
    }
    // The control path must refuse the same texts as the value path.
    QLineEdit edit;
    edit.setText("5 or 1=1");
    EXPECT_THROW(SQL_FormatControl(&edit, 2), RuntimeError);
}

TEST_F(Literals, FormatControl) {
    QLineEdit edit;
    edit.setText("  $1,250 ");
    // One text under three kinds: the number loses "$" and the comma, the quoted text loses only
    // its outer blanks, and kind 0 is that trimmed text without quotes.
    EXPECT_EQ(SQL_FormatControl(&edit, 2), "1250");
    EXPECT_EQ(SQL_FormatControl(&edit, 1), "'$1,250'");
    EXPECT_EQ(SQL_FormatControl(&edit, 0), "$1,250");
    edit.clear();
    EXPECT_EQ(SQL_FormatControl(&edit, 2), "0");
    EXPECT_EQ(SQL_FormatControl(&edit, 1), "' '");
    // A button is not a control whose value can be read, so it raises rather than passing for an
    // empty one.
    QPushButton button;
    EXPECT_THROW(SQL_FormatControl(&button, 1), RuntimeError);
}

TEST_F(Literals, EscapeQuotesAndTrimAtNull) {
    EXPECT_EQ(SQL_EscapeQuotes("'"), "''");
    // Quotes that are already doubled are doubled again, two becoming four, so a text may go
    // through the escape only once.
    EXPECT_EQ(SQL_EscapeQuotes("ab''"), "ab''''");
    EXPECT_EQ(SQL_EscapeQuotes("no quote"), "no quote");
    // Without a null character the result is empty, not the whole text.
    EXPECT_EQ(TrimAtNull("abc"), "");
    EXPECT_EQ(TrimAtNull(QString("ab") + QChar(0) + "cd"), "ab");
    EXPECT_EQ(TrimAtNull(QString(QChar(0)) + "ab"), "");
}

TEST_F(Literals, AddParamBuildsTheCommand) {
    giDBConn = 4;
    SP_Begin("p");
    // SP_Begin takes over the current connection number, so giDBConn has to be set before it.
    EXPECT_EQ(giSPConn, 4);
    SP_AddParam("ab");
    SP_AddParam(QString("it's"));
    SP_AddParam(5);
    EXPECT_EQ(gstrSPCommand, "exec p 'ab', 'it''s', 5");
    EXPECT_EQ(giSPParamCount, 3);
}

TEST_F(Literals, AddParamValueKinds) {
    QCheckBox grey;
    grey.setTristate(true);
    // The grey state is sent as 2, although Qt's own value for PartiallyChecked is 1.
    grey.setCheckState(Qt::PartiallyChecked);
    QLineEdit edit;
    edit.setText("'quoted' ");

    SP_Begin("p");
    // SpNull goes as an empty string, while SpEmpty and a default SpValue go as NULL.
    SP_AddParam(SpNull{});
    SP_AddParam(SpEmpty{});
    SP_AddParam(SpValue());
    SP_AddParam(true);
    SP_AddParam(false);
    // The value lies outside the 32-bit range and must arrive undamaged.
    SP_AddParam(qint64(-9000000000));
    SP_AddParam(qint16(7));
    // Units are ten-thousandths: 2500 is 0.25 and -125000 is -12.5, written without trailing
    // zeros.
    SP_AddParam(Currency::fromUnits(2500));
    SP_AddParam(Currency::fromUnits(-125000));
    // Dates go month first and times on the 12-hour clock, so 14:07:09 reads 2:07:09 PM.
    SP_AddParam(QDate(2024, 3, 5));
    SP_AddParam(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // Unlike SQL_FormatControl with kind 1, the edit's text is not trimmed: its trailing blank
    // stays inside the quotes.
    SP_AddParam(&edit);
    SP_AddParam(&grey);
    EXPECT_EQ(gstrSPCommand,
              "exec p '', NULL, NULL, 1, 0, -9000000000, 7, 0.25, -12.5, '03/05/2024', "
              "'03/05/2024 2:07:09 PM', '''quoted'' ', 2");
    EXPECT_EQ(giSPParamCount, 13);
}

// A double (an infinity among them) is no value of a call: amounts and rates go as Currency.
static_assert(!std::is_constructible_v<SpValue, double>);
// A plain bool or integer constructor would accept a float by implicit conversion; this check
// stops the build in that case as well.
static_assert(!std::is_constructible_v<SpValue, float>);

TEST_F(Literals, AddParamRefusesWhatCannotBeSent) {
    SP_Begin("p");
    QPushButton button;
    EXPECT_THROW(SP_AddParam(&button), RuntimeError);
    // The cast gives the null pointer the widget type, so it is the widget case that gets tested.
    EXPECT_THROW(SP_AddParam(static_cast<QWidget*>(nullptr)), RuntimeError);
    // A refused value leaves neither a stray comma in the text nor a raised count.
    EXPECT_EQ(gstrSPCommand, "exec p");
    EXPECT_EQ(giSPParamCount, 0);
}

TEST_F(Literals, DecimalCommaLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The separators carry a trailing blank here, and the numbers must still be read.
    gstrDecimalSep = ", ";
    gstrThousandSep = ". ";
    // Input follows the locale, but the literal has a decimal point: "1.234,56" becomes 1234.56.
    EXPECT_EQ(SQL_FormatValue("1.234,56", 2), "1234.56");
    EXPECT_EQ(SQL_FormatValue("12,5", 3), "12.5");
    EXPECT_EQ(SQL_FormatValue("12", 3), "12.00");
    SP_Begin("p");
    SP_AddParam(Money("1234.5"));
    SP_AddParam(Currency::fromUnits(1000));
    EXPECT_EQ(gstrSPCommand, "exec p 1234.5, 0.1");
}

TEST_F(CommandTest, SpExecSendsTheBuiltCommand) {
    SP_Begin("koru_test_echo");
    SP_AddParam("it's");
    SP_AddParam(Money("12.5"));
    SP_AddParam(SpEmpty{});
    SP_AddParam(true);
    ASSERT_EQ(SP_Exec(), 1);
    ASSERT_EQ(SP_Results(), 1);
    ASSERT_NE(SP_NextRow(), -2);
    // The echo procedure returns its parameters as columns of one row, numbers marked with a
    // leading "#".
    EXPECT_EQ(SP_Data(1), "it's");
    EXPECT_EQ(SP_Data(2), "#12.5");
    EXPECT_EQ(SP_Data(3), "") << "Empty goes as NULL and keeps its place";
    EXPECT_EQ(SP_Data(4), "#1");
    EXPECT_EQ(tracedCommands(), QStringList{"exec koru_test_echo 'it''s', 12.5, NULL, 1"});

    // With no command text there is nothing to send, and the result is 0.
    gstrSPCommand.clear();
    EXPECT_EQ(SP_Exec(), 0);
}

TEST_F(CommandTest, NextCommandDrainsWhatTheLastOneLeft) {
    ASSERT_EQ(ExecuteSQLCommand("exec koru_test_two_sets"), 1);
    // Leaves the rows of the first set and the whole second set pending on the connection, which
    // SQL_Select has to discard before it sends.
    ASSERT_EQ(SqlResults(giDBConn), 1);  // read nothing further
    ASSERT_EQ(SQL_Select(giDBConn, "exec koru_test_count"), 1);
    ASSERT_NE(SqlNextRow(giDBConn), -2);
    EXPECT_EQ(SqlData(giDBConn, 1), "1");
    // 2 means no more results, and SqlResults keeps giving it after the flush.
    EXPECT_EQ(SQL_FlushResults(giDBConn), 2);
    EXPECT_EQ(SqlResults(giDBConn), 2);
}

// The reference number is padded to ten characters and the iteration number to two. Padding counts
// the raw text, before quotes are doubled: 12'4 has four characters and gets six blanks.
TEST_F(CommandTest, FreeWipQuotesEveryValue) {
    gstrRefNo = "12'4";
    gstrWipIterNo = "1";
    gstrAppMode = "NS";
    gstrPolicyIssOffCd = "O'1";
    const bool freed = FreeWip();
    EXPECT_EQ(tracedCommands(),
              QStringList{"exec cl_cr_free_wip '12''4      ', '1 ', 'NS', 'O''1'"});
    EXPECT_TRUE(freed) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(boxes->boxes().isEmpty());
    // These are globals, so the test empties them again.
    gstrRefNo.clear();
    gstrWipIterNo.clear();
    gstrAppMode.clear();
    gstrPolicyIssOffCd.clear();
}

TEST_F(CommandTest, FreeWipReportsAFailedRelease) {
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_FALSE(FreeWip());
    ASSERT_FALSE(boxes->boxes().isEmpty());
    // The last box is the one checked, since the failed statement may bring up others before it.
    const forms::RecordedBox& b = boxes->boxes().last();
    EXPECT_EQ(b.text, "<317>");
    EXPECT_EQ(b.icon(), forms::vbExclamation);
    EXPECT_EQ(b.title, "KORU");
}

}  // namespace
}  // namespace koru::test
