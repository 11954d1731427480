#pragma once
// Fixtures of the command layer's tests: values as literals without a session, commands sent on
// a logged-in session with its trace, and the connections the session opens.

#include "common/db/copyform_events.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace koru::test {

class Literals : public ::testing::Test {
protected:
    void SetUp() override { ResetSessionState(); }
    void TearDown() override {
        ResetSessionState();
        QLocale::setDefault(QLocale::c());
    }
    TempWinDir windir;  // WIN.INI [intl] of the test
};

// The test procedures registered, the trace file written, the server's deadlock messages counted.
class CommandTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        registerTestProcedures();
        testProcedureRuns() = 0;
        gstrSqlTraceFile = "TRACE.DAT";
        // Count the server's deadlock messages on their way to the handler.
        gVbsqlControl.onMessage([this](qint32 n, const QString& text) {
            if (n == 1205) ++deadlockMessages;
            frmCopyForm_vbsqlControl_Message_Core(n, text);
        });
    }

    // Command texts of the trace file (the part after the date and ": "), routine lines left out.
    QStringList tracedCommands() const {
        QFile f(windir->file("TRACE.DAT"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
            const QString text = line.mid(line.indexOf(": ") + 2);
            if (!text.startsWith(' ')) out << text;
        }
        return out;
    }

    int deadlockMessages = 0;
};

class ConnectionNumbers : public SessionTest {
protected:
    qint16 open(const QString& password) {
        return SqlOpenConnection(server->place(), server->user(), password, "tester", "KORU");
    }
};

}  // namespace koru::test
