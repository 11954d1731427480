// The README's "A shared office", command by command as it is written there, on a cluster of the
// test's own: it ends with a clerk whom the server refuses a client's save and a bind, and an
// underwriter whose bind the worker does.
#include "database/engine/pg_store.h"
#include "database/engine/store.h"
#include "tests/support/client_call.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

const QString kReadmePlace = QStringLiteral("postgresql://dbhost/koru");

// The commands of the README's section, in order: every line of its code blocks that runs
// createdb or a program of build/bin.
QStringList readmeCommands() {
    QFile f(QStringLiteral(KORU_SOURCE_DIR "/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## A shared office\n"));
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    if (start < 0) return {};
    QStringList commands;
    for (const QString& line : text.mid(start, end - start).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("    "))) continue;
        const QString command = line.trimmed();
        if (command.startsWith(QStringLiteral("createdb ")) || command.startsWith(QStringLiteral("build/bin/")))
            commands << command;
    }
    return commands;
}

class SharedOfficeReadme : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/koru-readme-XXXXXX"));
        ASSERT_TRUE(dir_->isValid());
        QString out;
        const int rc = run(QStringLiteral("bash"), {pgtest(), QStringLiteral("start"), dir_->path()}, {}, &out);
        if (rc == 3) {
            if (everyStoreRequired()) FAIL() << "no PostgreSQL binaries (scripts/pgtest exits 3)";
            GTEST_SKIP() << "no PostgreSQL binaries (scripts/pgtest exits 3)";
        }
        started_ = true;
        ASSERT_EQ(rc, 0) << out.toStdString();
        place_ = out.trimmed();
        // A fresh cluster, as the README's first step finds it: no database koru yet.
        ASSERT_EQ(run(QStringLiteral("dropdb"), {QStringLiteral("koru")}, {}, &out), 0) << out.toStdString();
    }
    void TearDown() override {
        if (worker_) {
            worker_->terminate();
            if (!worker_->waitForFinished(10000)) worker_->kill();
        }
        if (started_) run(QStringLiteral("bash"), {pgtest(), QStringLiteral("stop"), dir_->path()});
    }

    static QString pgtest() { return QStringLiteral(KORU_SOURCE_DIR "/scripts/pgtest"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), dir_->path());
        env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
        // The worker prints the demo's queued request into the data folder's spool: keep it here.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("PGDATABASE"));
        env.remove(QStringLiteral("PGUSER"));
        env.remove(QStringLiteral("PGSERVICE"));
        return env;
    }

    int run(const QString& program, const QStringList& args, const QByteArray& input = {}, QString* out = nullptr,
            const QMap<QString, QString>& extra = {}) {
        QProcess p;
        QProcessEnvironment env = environment();
        for (auto it = extra.begin(); it != extra.end(); ++it) env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForStarted(10000)) return -1;
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
        }
        if (out) *out = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // A README command with the test cluster for dbhost and this build's programs.
    QStringList resolved(const QString& command) const {
        QStringList words = command.split(u' ', Qt::SkipEmptyParts);
        for (QString& w : words) {
            if (w == kReadmePlace) w = place_;
            if (w.startsWith(QStringLiteral("build/bin/"))) w = QStringLiteral(KORU_BIN_DIR "/") + w.mid(10);
        }
        return words;
    }

    static QString passwordOf(const QString& login) { return login + QStringLiteral("-pass-word"); }

    // The README's command; user add and user password read the login's password from stdin.
    void follow(const QString& command) {
        SCOPED_TRACE(command.toStdString());
        QStringList words = resolved(command);
        const QString program = words.takeFirst();
        if (words.value(0) == u"worker") {
            worker_ = std::make_unique<QProcess>();
            worker_->setProcessEnvironment(environment());
            worker_->setProcessChannelMode(QProcess::MergedChannels);
            worker_->start(program, words);
            ASSERT_TRUE(worker_->waitForStarted(10000));
            return;
        }
        QByteArray input;
        if (words.value(0) == u"user" && (words.value(1) == u"add" || words.value(1) == u"password"))
            input = (passwordOf(words.value(2)) + u'\n').toUtf8();
        QString out;
        ASSERT_EQ(run(program, words, input, &out), 0) << out.toStdString();
    }

    // Batches sent through koru-isql as the login; its exit status (1: a batch reported an error).
    int isql(const QString& login, const QByteArray& batches, QString* out) {
        return run(
            QStringLiteral(KORU_BIN_DIR "/koru-isql"),
            {QStringLiteral("-S"), place_, QStringLiteral("-U"), login, QStringLiteral("-D"), QStringLiteral("KORU")},
            batches, out, {{QStringLiteral("KORU_PASSWORD"), passwordOf(login)}});
    }

    // Plain SQL on the office schema as the cluster's owner, behind the engine.
    QString value(const QString& sql) {
        auto c = engine::pg::open(place_, {}, {}).connection;
        if (!c) return QStringLiteral("(no connection)");
        const auto rows = engine::pg::schemaStore(c, QStringLiteral("koru"))->query(sql).rows;
        return rows.isEmpty() ? QString() : rows.first().value(0).toString().trimmed();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> worker_;
    bool started_ = false;
    QString place_;
};

// The bind of a demo WIP with worksheet rows, as Issue sends it: rated, numbered, posted.
QByteArray bindOf(const QString& login, const QString& wip, const QString& policy) {
    return QStringLiteral(
               "exec koru_rate_wip '%1', 1, '001', 'N'\ngo\n"
               "exec CL_CHN_UPDATE_POLNO '%1', '1', '%2', 0\ngo\n"
               "exec cl_cr_tclntsvr_pri 'CHN001', '%1', '1', 'B', '1', 'N', 'NS', '%3', 0, '', 'A ', 'NB', "
               "'%2', 0, 0, '000000', '10', 'N', 'Bind', '001', '03/15/2026', '03/15/2026'\ngo\n")
        .arg(wip, policy, login)
        .toUtf8();
}

QByteArray clientSave(const QString& name) {
    return (clientCall("CL_CHN_INSERT_CLIENT", clientsave::kInsertArgs,
                       {{1, "'CHN001'"}, {2, "'001'"}, {3, "'" + name + "'"}, {7, "'02'"}}) +
            "\ngo\n")
        .toUtf8();
}

TEST_F(SharedOfficeReadme, EndsWithAClerkWhoCannotIssueAndAnUnderwriterWhoCan) {
    const QStringList commands = readmeCommands();
    ASSERT_GE(commands.size(), 8) << commands.join('\n').toStdString();
    for (const QString& command : commands) ASSERT_NO_FATAL_FAILURE(follow(command));
    ASSERT_TRUE(worker_) << "the README starts the worker";

    // Each login's row holds its group, the one its workstation must name.
    EXPECT_EQ(value("SELECT user_group_cd FROM tuserid WHERE userid_cd = 'clerk'"), "CLERK");
    EXPECT_EQ(value("SELECT user_group_cd FROM tuserid WHERE userid_cd = 'uw'"), "UW");

    // The clerk: the server refuses a client's save and a bind, and nothing of them is written.
    QString out;
    EXPECT_EQ(isql("clerk", clientSave("Clerk Trading Ltd"), &out), 1) << out.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclient WHERE last_name = 'Clerk Trading Ltd'"), "0");
    EXPECT_EQ(isql("clerk", bindOf("clerk", "W900000065", "P000000901"), &out), 1) << out.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000065'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM tpolicyw WHERE policy_no = 'P000000901'"), "0");

    // The underwriter: the client is saved, and the bind posted is done by the running worker.
    EXPECT_EQ(isql("uw", clientSave("Underwritten Trading Ltd"), &out), 0) << out.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclient WHERE last_name = 'Underwritten Trading Ltd'"), "1");
    ASSERT_EQ(isql("uw", bindOf("uw", "W900000070", "P000000900"), &out), 0) << out.toStdString();
    QElapsedTimer waited;
    waited.start();
    QString bound;
    while (waited.elapsed() < 60000 &&
           (bound = value("SELECT bind_cd FROM tclntsvr WHERE wip_no = 'W900000070' AND userid_cd = 'uw'")) != u"Y" &&
           bound != u"X")
        QThread::msleep(100);
    EXPECT_EQ(bound, "Y") << value("SELECT remarks FROM tclntsvr WHERE wip_no = 'W900000070'").toStdString()
                          << QString::fromUtf8(worker_->readAll()).toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'P000000900'"), "1");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
