// The trace file and the error-handler switch.
#include "common/text/trace.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace koru::test {
namespace KORU_FILE_NS {

// The trace file name and the depth are globals that outlive a test, so the session state is reset
// before and after each one. The temporary directory is a member and therefore exists from before
// SetUp until after TearDown.
class Trace : public ::testing::Test {
protected:
    void SetUp() override { ResetSessionState(); }
    void TearDown() override { ResetSessionState(); }

    QStringList lines() const {
        // A missing file reads as no lines. Blank lines are dropped too, among them the empty
        // piece after the last line end, so sizes count written lines only.
        QFile f(windir.file("TRACE.DAT"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // The lines without their date and time.
    QStringList texts() const {
        QStringList out;
        // The colons inside the time are followed by digits, so the first colon with a blank ends
        // the stamp. Only one blank is cut, which keeps the indentation: "3:04:05 PM:     A Enter"
        // gives "    A Enter".
        for (const QString& l : lines()) out << l.mid(l.indexOf(": ") + 2);
        return out;
    }

    TempWinDir windir;
};

TEST_F(Trace, NestedRoutinesAreIndented) {
    gstrSqlTraceFile = "TRACE.DAT";
    TraceRoutine("A", 0);
    TraceRoutine("frmB:Load", 0);
    WriteTraceLine("exec p 1");
    TraceRoutine("frmB:Load", 1);
    TraceRoutine("A", 1);
    TraceRoutine("Odd", 2);
    EXPECT_EQ(texts(), QStringList({"    A Enter", "        frmB:Load Enter", "exec p 1",
                                    "        frmB:Load Exit", "    A Exit", "Odd [???]"}));
    EXPECT_EQ(giTraceDepth, 0);

    // Each line starts with the moment it was written, in the workstation's short date.
    static const QRegularExpression dated(R"(^\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M: )");
    for (const QString& l : lines()) EXPECT_TRUE(dated.match(l).hasMatch()) << l.toStdString();
}

TEST_F(Trace, ExitAtDepthZeroLeavesMinusOne) {
    gstrSqlTraceFile = "TRACE.DAT ";  // trailing blanks do not matter
    // The depth is not held at 0: the exit takes it to -1 and the next entry back to 0, so neither
    // line is indented.
    TraceRoutine("X", 1);
    EXPECT_EQ(giTraceDepth, -1);
    TraceRoutine("Y", 0);
    EXPECT_EQ(giTraceDepth, 0);
    EXPECT_EQ(texts(), QStringList({"X Exit", "Y Enter"}));
}

TEST_F(Trace, OffWritesNothing) {
    TraceRoutine("A", 0);
    WriteTraceLine("exec p");
    TraceRoutine("A", 1);
    EXPECT_FALSE(QFile::exists(windir.file("TRACE.DAT")));
    EXPECT_EQ(giTraceDepth, 0) << "the depth counts whether or not tracing is on";
}

TEST_F(Trace, SwitchedOnInsideARoutineIndentsByTheDepthCountedWhileOff) {
    TraceRoutine("Outer", 0);
    TraceRoutine(QStringLiteral("Inner"), 0);
    gstrSqlTraceFile = "TRACE.DAT";
    // Outer and Inner were counted while tracing was off, so Deep is at depth 3 and gets 12
    // blanks.
    TraceRoutine("Deep", 0);
    TraceRoutine("Deep", 1);
    // With the name cleared, the two remaining exits write nothing but still bring the depth back
    // to 0.
    gstrSqlTraceFile.clear();
    TraceRoutine(QStringLiteral("Inner"), 1);
    TraceRoutine("Outer", 1);
    EXPECT_EQ(texts(), QStringList({"            Deep Enter", "            Deep Exit"}));
    EXPECT_EQ(giTraceDepth, 0);
}

TEST_F(Trace, AppendsToAnExistingFile) {
    {
        // The inner block closes this handle, and so flushes its text, before the trace opens the
        // file.
        QFile f(windir.file("TRACE.DAT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier\r\n");
    }
    gstrSqlTraceFile = "TRACE.DAT";
    WriteTraceLine("later");
    ASSERT_EQ(lines().size(), 2);
    EXPECT_EQ(lines().first(), "earlier");
}

// The trace records the commands and with them the clients' data: nobody but its owner reads it,
// whether the first line creates it or it was left open to others before.
TEST_F(Trace, TheFileIsReadableByItsOwnerOnly) {
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    const QString path = windir.file("TRACE.DAT");
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "left open to others" : "new");
        // The second pass would otherwise find the file left by the first, already restricted to
        // its owner.
        QFile::remove(path);
        if (existed) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("earlier\r\n");
            f.close();
            // The rights are widened explicitly, since those of a newly created file depend on the
            // environment.
            ASSERT_TRUE(f.setPermissions(f.permissions() | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther));
        }
        gstrSqlTraceFile = "TRACE.DAT";
        WriteTraceLine("exec p 1");
        const QFile::Permissions p = QFileInfo(path).permissions();
        EXPECT_EQ(p & others, QFile::Permissions()) << std::hex << int(p);
        EXPECT_TRUE(p.testFlags(QFile::ReadOwner | QFile::WriteOwner)) << std::hex << int(p);
        EXPECT_EQ(texts().last(), "exec p 1");
        // The earlier line must survive, so replacing an open file with a fresh one would not
        // pass.
        EXPECT_EQ(lines().size(), existed ? 2 : 1);
    }
}

// A trace file that cannot be written never fails the routine that traces.
TEST_F(Trace, UnwritableTraceFileDoesNotFailTheCommand) {
    KORU_SKIP_UNLESS_SESSION_STORE();
    TempServer server;
    ASSERT_TRUE(server.ok());
    forms::ScriptedResponder boxes;
    registerTestProcedures();
    gstrMainServer = server.place();
    gstrMainUser = server.user();
    gstrMainPassword = server.password();
    gstrMainDatabase = "KORU";
    InitDatabaseLibrary();
    ASSERT_EQ(ConnectMainSession(), 1);

    // A directory in the way fails the open even for a privileged user.
    ASSERT_TRUE(QDir(windir.path()).mkdir("TRACE.DAT"));
    // Tracing is switched on only after the connection is made, so the failing open first meets
    // the commands below.
    gstrSqlTraceFile = "TRACE.DAT";
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 1);
    // The second call shows that a failed trace write leaves the session usable for the next
    // command.
    EXPECT_EQ(ExecuteSQLCommand("exec koru_test_count"), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Error handling is on unless the INI file says otherwise, so a missing name or file counts as on.
// The value is changed between calls without any reset, which a cached answer would not survive.
TEST_F(Trace, ErrorHandlingSwitchIsReadOnEveryCall) {
    EXPECT_TRUE(ErrorHandlingEnabled()) << "no INI file";
    gstrIniFilename = windir.file("XQ5.INI");
    EXPECT_TRUE(ErrorHandlingEnabled()) << "missing file";
    winapi::WritePrivateProfileString("Debug", "DisableOnError", "1", gstrIniFilename);
    EXPECT_FALSE(ErrorHandlingEnabled());
    // Section and key match without regard to case, so this replaces the 1 written above.
    // Otherwise that 1 could still be found and the last check would fail.
    winapi::WritePrivateProfileString("debug", "disableonerror", "0", gstrIniFilename);
    EXPECT_TRUE(ErrorHandlingEnabled());
}

}  // namespace
}  // namespace koru::test
