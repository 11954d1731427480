#pragma once
// Test fixtures: a temporary server directory, a temporary Windows directory, and a logged-in
// session with a scripted message-box responder.

#include "platform/forms/msgbox.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

namespace koru::test {

// A fresh server directory (schema and seed of database KORU) with the password login "tester".
class TempServer {
public:
    TempServer();
    QString dir() const { return dir_.path(); }
    QString place() const { return "sqlite:" + dir_.path(); }
    QString user() const { return QStringLiteral("tester"); }
    QString password() const { return password_; }
    bool ok() const { return ok_; }
    QString error() const { return error_; }

private:
    QTemporaryDir dir_;
    QString password_;
    bool ok_ = false;
    QString error_;
};

// KORU_WINDIR points at a temporary directory (INI files, message files), which is also the
// current directory while it lives (TRACE.DAT).
class TempWinDir {
public:
    TempWinDir();
    ~TempWinDir();
    TempWinDir(const TempWinDir&) = delete;
    TempWinDir& operator=(const TempWinDir&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray oldWinDir_;
    bool hadWinDir_ = false;
    QString oldCwd_;
};

// The message texts a session test can show: message n reads "<n>".
QVector<QPair<qint32, QString>> testMessages();

// A logged-in main session on a fresh server; boxes are recorded, the program's end is counted
// instead of happening.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TempServer> server;
    std::unique_ptr<TempWinDir> windir;
    std::unique_ptr<forms::ScriptedResponder> boxes;
    int programEnds = 0;  // ShutdownAndEnd calls that would have ended the program
};

// Closes every connection and puts the session's globals back to their declared values: the
// command layer and texts, the login and rights, the policy in work and its requests, the
// screens' shared state and the start-up's. Base fixtures call it in SetUp and TearDown.
void ResetSessionState();

}  // namespace koru::test
