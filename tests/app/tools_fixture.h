#pragma once
// Runs the real koru-admin and koru-isql on a temporary server directory.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace koru::test {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(windir.isValid());
        server = dir.filePath(QStringLiteral("server"));
    }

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
        const ToolRun add = admin({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("tester"),
                                   QStringLiteral("--server"), server},
                                  "pass-word-1\n");
        ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    }

    QString place() const { return QStringLiteral("sqlite:") + server; }

    QTemporaryDir dir;
    QTemporaryDir windir;
    QString server;
};

}  // namespace koru::test
