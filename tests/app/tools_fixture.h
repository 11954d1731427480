#pragma once
// Runs the real koru-admin and koru-isql on a temporary server of each store.

#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace koru::test {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ToolTest : public ::testing::TestWithParam<TestStore> {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(GetParam());
        ASSERT_TRUE(windir.isValid());
        // Nothing made yet: the tests make it with koru-admin init.
        made = std::make_unique<TestServer>(GetParam(), TestServer::Content::Nothing);
        ASSERT_TRUE(made->ok()) << made->error().toStdString();
        server = made->adminPlace();
    }

    bool onSQLite() const { return GetParam() == TestStore::SQLite; }
    // The test's name for a login (unique in the cluster on PostgreSQL).
    QString user(const QString& base) { return made->loginName(base); }

    ToolRun tool(const QString& name, const QStringList& args, const QByteArray& input = {},
                 const QMap<QString, QString>& extraEnv = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
        env.insert(QStringLiteral("KORU_WINDIR"), windir.path());
        env.remove(QStringLiteral("KORU_PASSWORD"));
        for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it) env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KORU_BIN_DIR "/") + name, args);
        if (!p.waitForStarted(10000)) {
            ADD_FAILURE() << "cannot start " << name.toStdString();
            return {};
        }
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << name.toStdString() << " did not finish";
        }
        ToolRun r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    ToolRun admin(const QStringList& args, const QByteArray& input = {}) {
        return tool(QStringLiteral("koru-admin"), args, input);
    }

    ToolRun isql(const QStringList& args, const QByteArray& batches, const QString& password) {
        return tool(QStringLiteral("koru-isql"), args, batches, {{QStringLiteral("KORU_PASSWORD"), password}});
    }

    // A server with the demo office and a password login "tester".
    void makeServer() {
        const ToolRun init = admin({QStringLiteral("init"), server, QStringLiteral("--demo")});
        ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
        const ToolRun add = admin({QStringLiteral("user"), QStringLiteral("add"), user(QStringLiteral("tester")),
                                   QStringLiteral("--server"), server},
                                  "pass-word-1\n");
        ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    }
    // The tester of the demo office administers it, as its group DEMO does on the embedded store:
    // its plain statements may prepare a case.
    void testerAdministers() {
        if (onPostgreSQL(made->store())) made->makeAdministrator(QStringLiteral("tester"));
    }

    QString place() const { return made->place(); }

    std::unique_ptr<TestServer> made;
    QTemporaryDir windir;
    QString server;  // what the tools take: the directory on SQLite, the place on PostgreSQL
};

}  // namespace koru::test
