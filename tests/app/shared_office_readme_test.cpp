// The README's "A shared office", command by command as it is written there, on a cluster of the
// test's own: the office's server started as written, PostgreSQL letting in its role alone, and
// the workstations' WIN.INI place; it ends with a clerk whom the server refuses a client's save and
// a bind, and an underwriter whose bind the server's worker does.
#include "database/engine/pg_store.h"
#include "database/engine/store.h"
#include "tests/app/readme_road.h"
#include "tests/support/client_call.h"
#include "tests/support/readme.h"
#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

const QString kReadmePlace = QStringLiteral("postgresql:///koru");
const QString kReadmeFolder = QStringLiteral("/etc/koru");
const QString kReadmePort = QStringLiteral("7433");
// The office's role, as the README's first step has the cluster's administrator make it.
const QString kOwner = QStringLiteral("koru");
const QString kOwnerPassword = QStringLiteral("koru-owner-pass");

class SharedOfficeReadme : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/koru-readme-XXXXXX"));
        ASSERT_TRUE(dir_->isValid());
        QString out;
        // Durable, as an office's cluster is: the road commits through the server's workers.
        const int rc = run(QStringLiteral("bash"),
                           {pgtest(), QStringLiteral("start"), dir_->path(), QStringLiteral("durable")}, {}, &out);
        if (rc == 3) {
            if (everyStoreRequired()) FAIL() << "no PostgreSQL binaries (scripts/pgtest exits 3)";
            GTEST_SKIP() << "no PostgreSQL binaries (scripts/pgtest exits 3)";
        }
        started_ = true;
        ASSERT_EQ(rc, 0) << out.toStdString();
        place_ = out.trimmed();
        // A fresh cluster, as the README's first step finds it: no database koru yet, and the role
        // the cluster's administrator made for the office, which may make roles and databases and
        // is no superuser. Until pg_hba.conf lets it in by peer it signs on with a password.
        ASSERT_EQ(run(QStringLiteral("dropdb"), {QStringLiteral("koru")}, {}, &out), 0) << out.toStdString();
        ASSERT_EQ(run(QStringLiteral("createuser"),
                      {QStringLiteral("--createdb"), QStringLiteral("--createrole"), kOwner}, {}, &out),
                  0)
            << out.toStdString();
        ASSERT_EQ(run(QStringLiteral("psql"),
                      {QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-qAtc"),
                       QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(kOwner, kOwnerPassword)},
                      {}, &out),
                  0)
            << out.toStdString();
        // The README's port is another test's too: a free one of the loopback in its place.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port_ = probe.serverPort();
    }
    void TearDown() override {
        if (server_) {
            server_->terminate();
            if (!server_->waitForFinished(10000)) server_->kill();
        }
        if (started_) run(QStringLiteral("bash"), {pgtest(), QStringLiteral("stop"), dir_->path()});
    }

    static QString pgtest() { return QStringLiteral(KORU_SOURCE_DIR "/scripts/pgtest"); }

    // The README's commands run as the office's role; the test's own cluster work as the cluster's
    // administrator.
    QProcessEnvironment environment(bool asOwner = true) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), dir_->path());
        env.insert(QStringLiteral("KORU_FAST_HASH"), QStringLiteral("1"));
        // The server prints the demo's queued request into the data folder's spool: keep it here.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("PGDATABASE"));
        env.remove(QStringLiteral("PGUSER"));
        env.remove(QStringLiteral("PGSERVICE"));
        env.remove(QStringLiteral("PGPASSWORD"));
        if (asOwner) {
            env.insert(QStringLiteral("PGUSER"), kOwner);
            env.insert(QStringLiteral("PGPASSWORD"), kOwnerPassword);
        }
        return env;
    }

    int run(const QString& program, const QStringList& args, const QByteArray& input = {}, QString* out = nullptr,
            const QMap<QString, QString>& extra = {}) {
        QProcess p;
        // The cluster's own programs are its administrator's; createdb is the README's.
        const bool clusterWork = !program.contains(u'/') && program != u"createdb";
        QProcessEnvironment env = environment(!clusterWork);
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

    // A README text with the test's cluster for the office's database, a folder of its own for
    // /etc/koru, the loopback for dbhost and a free port for 7433, and this build's programs.
    QString resolvedWord(QString w) const {
        if (w == kReadmePlace) return place_;
        if (w.startsWith(QStringLiteral("build/bin/"))) return QStringLiteral(KORU_BIN_DIR "/") + w.mid(10);
        if (w.startsWith(kReadmeFolder)) return folder() + w.mid(kReadmeFolder.size());
        if (w == u"dbhost") return QStringLiteral("127.0.0.1");
        if (w == kReadmePort) return QString::number(port_);
        return w;
    }
    QStringList resolved(const QString& command) const {
        QStringList words = command.split(u' ', Qt::SkipEmptyParts);
        for (QString& w : words) w = resolvedWord(w);
        return words;
    }
    QString folder() const { return dir_->filePath(QStringLiteral("etc-koru")); }

    static QString passwordOf(const QString& login) { return login + QStringLiteral("-pass-word"); }

    // The README's command; user add and user password read the login's password from stdin; the
    // office's server keeps running.
    void follow(const QString& command) {
        SCOPED_TRACE(command.toStdString());
        QStringList words = resolved(command);
        const QString program = words.takeFirst();
        if (program.endsWith(QStringLiteral("/koru-server"))) {
            server_ = std::make_unique<QProcess>();
            server_->setProcessEnvironment(environment());
            server_->setProcessChannelMode(QProcess::MergedChannels);
            server_->start(program, words);
            ASSERT_TRUE(server_->waitForStarted(10000));
            QElapsedTimer waited;
            waited.start();
            while (!said_.contains(QStringLiteral("serves")) && waited.elapsed() < 20000) {
                server_->waitForReadyRead(100);
                said_ += QString::fromUtf8(server_->readAll());
                ASSERT_EQ(server_->state(), QProcess::Running) << said_.toStdString();
            }
            ASSERT_TRUE(said_.contains(QStringLiteral("serves"))) << said_.toStdString();
            return;
        }
        QByteArray input;
        if (words.value(0) == u"user" && (words.value(1) == u"add" || words.value(1) == u"password"))
            input = (passwordOf(words.value(2)) + u'\n').toUtf8();
        QString out;
        ASSERT_EQ(run(program, words, input, &out), 0) << out.toStdString();
    }

    // The README's pg_hba.conf lines in place of the cluster's own, then a reload. The test runs
    // as another operating-system user than koru: the peer line maps it to the role koru.
    void letInOnlyTheServersRole() {
        const QStringList lines = readmeLines({QStringLiteral("local ")});
        ASSERT_FALSE(lines.isEmpty()) << "the README names the pg_hba.conf lines";
        QString me;
        ASSERT_EQ(run(QStringLiteral("id"), {QStringLiteral("-un")}, {}, &me), 0);
        me = me.trimmed();
        QStringList hba;
        for (const QString& line : lines) {
            QStringList f = line.split(u' ', Qt::SkipEmptyParts);
            if (f.size() == 4 && f[2] == kOwner && f[3] == u"peer") f << QStringLiteral("map=readme");
            hba << f.join(u' ');
        }
        const auto write = [this](const char* name, const QString& text) {
            QFile f(dir_->filePath(QLatin1String(name)));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
            return f.write((text + u'\n').toUtf8()) > 0;
        };
        ASSERT_TRUE(write("data/pg_hba.conf", hba.join(u'\n')));
        ASSERT_TRUE(write("data/pg_ident.conf", QStringLiteral("readme %1 %2").arg(me, kOwner)));
        // The old lines still let the cluster's administrator in for the reload.
        QString out;
        ASSERT_EQ(run(QStringLiteral("psql"),
                      {QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-qAtc"),
                       QStringLiteral("SELECT pg_reload_conf()")},
                      {}, &out),
                  0)
            << out.toStdString();
    }

    // The workstations' place, as WIN.INI names it.
    QString workstationPlace() const {
        for (const QString& line : readmeLines({QStringLiteral("KORU=koru://")})) {
            QString place = line.mid(5);
            place.replace(QStringLiteral("dbhost"), QStringLiteral("127.0.0.1"));
            place.replace(u':' + kReadmePort, u':' + QString::number(port_));
            place.replace(kReadmeFolder, folder());
            return place;
        }
        return {};
    }

    // Batches sent through koru-isql as the login, as a workstation reaches the office; its exit
    // status (1: a batch reported an error).
    int isql(const QString& login, const QByteArray& batches, QString* out) {
        return run(QStringLiteral(KORU_BIN_DIR "/koru-isql"),
                   {QStringLiteral("-S"), workstationPlace(), QStringLiteral("-U"), login, QStringLiteral("-D"),
                    QStringLiteral("KORU")},
                   batches, out, {{QStringLiteral("KORU_PASSWORD"), passwordOf(login)}});
    }

    // The section's commands in order, the server started, PostgreSQL letting in its role alone.
    void followTheReadme() {
        const QStringList commands = readmeCommands();
        ASSERT_GE(commands.size(), 10) << commands.join('\n').toStdString();
        for (const QString& command : commands) ASSERT_NO_FATAL_FAILURE(follow(command));
        ASSERT_TRUE(server_) << "the README starts the office's server";
        ASSERT_NO_FATAL_FAILURE(letInOnlyTheServersRole());
        ASSERT_FALSE(workstationPlace().isEmpty()) << "the README names the workstations' place";
    }

    // The login's batches, each through a koru-isql run of its own as a workstation sends them.
    RoadRunner isqlRunner(const QString& login) {
        return [this, login](const QString& batch) {
            QString out;
            const int rc = isql(login, batch.toUtf8(), &out);
            return isqlAnswer(rc, out);
        };
    }
    // The office server's workers do the WIP's latest request.
    RequestState waitForRequest(const RoadRunner& run, const QString& wip, QString* remarks) {
        QElapsedTimer waited;
        waited.start();
        RequestState state = RequestState::None;
        while (waited.elapsed() < 60000) {
            state = requestState(run, wip, remarks);
            if (state == RequestState::Done || state == RequestState::Failed) break;
            QThread::msleep(100);
        }
        return state;
    }

    // Plain SQL on the office schema as the office's role, behind the engine.
    QString value(const QString& sql) {
        auto c = engine::pg::open(place_, kOwner, kOwnerPassword).connection;
        if (!c) return QStringLiteral("(no connection)");
        const auto rows = engine::pg::schemaStore(c, QStringLiteral("koru"))->query(sql).rows;
        return rows.isEmpty() ? QString() : rows.first().value(0).toString().trimmed();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> server_;
    QString said_;
    bool started_ = false;
    QString place_;
    quint16 port_ = 0;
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
    ASSERT_NO_FATAL_FAILURE(followTheReadme());

    // The office is the role's that made it, which is no superuser.
    EXPECT_EQ(value("SELECT CASE WHEN rolsuper THEN 'yes' ELSE 'no' END FROM pg_roles WHERE rolname = current_user"),
              "no");
    EXPECT_EQ(value("SELECT tableowner FROM pg_tables WHERE schemaname = 'koru' AND tablename = 'tpolicy'"), kOwner);

    // Each login's row holds its group, the one its workstation must name.
    EXPECT_EQ(value("SELECT user_group_cd FROM tuserid WHERE userid_cd = 'clerk'"), "CLERK");
    EXPECT_EQ(value("SELECT user_group_cd FROM tuserid WHERE userid_cd = 'uw'"), "UW");
    // A user's password opens nothing of PostgreSQL: no role has it, and the cluster lets in the
    // server's role alone.
    EXPECT_FALSE(engine::pg::open(place_, QStringLiteral("clerk"), passwordOf(QStringLiteral("clerk"))).connection);

    // The clerk: the server refuses a client's save and a bind, and nothing of them is written.
    QString out;
    EXPECT_EQ(isql("clerk", clientSave("Clerk Trading Ltd"), &out), 1) << out.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclient WHERE last_name = 'Clerk Trading Ltd'"), "0");
    EXPECT_EQ(isql("clerk", bindOf("clerk", "W900000065", "P000000901"), &out), 1) << out.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr WHERE wip_no = 'W900000065'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM tpolicyw WHERE policy_no = 'P000000901'"), "0");

    // The underwriter: the client is saved, and the bind posted is done by the office's server.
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
                          << QString::fromUtf8(server_->readAll()).toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM tpolkey WHERE policy_no = 'P000000900'"), "1");

    // A workstation that does not trust the server's certificate sends nothing to it.
    QString untrusted = workstationPlace();
    untrusted.replace(
        QRegularExpression(QStringLiteral("\\?ca=.*$")),
        QStringLiteral("?fingerprint=") + QString(QStringLiteral("AB:")).repeated(31) + QStringLiteral("AB"));
    EXPECT_EQ(run(QStringLiteral(KORU_BIN_DIR "/koru-isql"),
                  {QStringLiteral("-S"), untrusted, QStringLiteral("-U"), QStringLiteral("uw")}, "select 1\ngo\n", &out,
                  {{QStringLiteral("KORU_PASSWORD"), passwordOf(QStringLiteral("uw"))}}),
              1);
    EXPECT_TRUE(out.contains(QStringLiteral("20031"))) << out.toStdString();
}

// The README's underwriter through the office's server, as its workstation sends the road's
// batches: new business on the comprehensive property product for the README's client and
// submission, bound and its documents printed by the server; then an endorsement and a cancellation
// the server prepares and binds. The clerk enquires the policy and may not endorse it.
TEST_F(SharedOfficeReadme, TheUnderwriterIssuesEndorsesCancelsAndPrintsTheClerkEnquires) {
    ASSERT_NO_FATAL_FAILURE(followTheReadme());
    const RoadRunner uw = isqlRunner(QStringLiteral("uw")), clerk = isqlRunner(QStringLiteral("clerk"));
    RoadPolicy p;
    p.login = QStringLiteral("uw");
    QString remarks;
    ASSERT_TRUE(issueNewBusiness(uw, p)) << p.why.toStdString();
    ASSERT_EQ(waitForRequest(uw, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(value("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + p.policy + "'"), "BD");
    EXPECT_EQ(value("SELECT submission_no FROM tpolicy WHERE policy_no = '" + p.policy + "'"), "S26000000900");

    // Its documents, each printed by the server into its spool folder.
    QElapsedTimer waited;
    waited.start();
    const QString queued = "SELECT COUNT(*) FROM tpolprtq WHERE policy_no = '" + p.policy + "'";
    while (waited.elapsed() < 60000 && value(queued + " AND status_cd = 'Q'") != u"0") QThread::msleep(100);
    EXPECT_GT(value(queued).toInt(), 0);
    EXPECT_EQ(value(queued + " AND status_cd <> 'P'"), "0")
        << value("SELECT MAX(fail_reason_txt) FROM tpolprtq WHERE policy_no = '" + p.policy + "'").toStdString();
    const QDir spool(dir_->filePath(QStringLiteral("data/koru/spool")));
    EXPECT_GE(spool.entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 3) << spool.path().toStdString();

    ASSERT_TRUE(askEndorsement(uw, p, p.inception.addDays(73))) << p.why.toStdString();
    ASSERT_EQ(waitForRequest(uw, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    ASSERT_TRUE(postEndorsement(uw, p, QStringLiteral("3000000"))) << p.why.toStdString();
    ASSERT_EQ(waitForRequest(uw, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(value("SELECT trans_type_cd FROM tpolicy WHERE policy_no = '" + p.policy + "' AND endorsement_no = 1"), "ES");

    ASSERT_TRUE(askCancellation(uw, p, p.inception.addDays(146))) << p.why.toStdString();
    ASSERT_EQ(waitForRequest(uw, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    ASSERT_TRUE(postCancellation(uw, p)) << p.why.toStdString();
    ASSERT_EQ(waitForRequest(uw, p.wip, &remarks), RequestState::Done) << remarks.toStdString();
    EXPECT_EQ(value("SELECT trans_type_cd FROM tpolicy WHERE policy_no = '" + p.policy + "' AND endorsement_no = 2"), "XS");

    // The clerk finds the policy's three transactions and reads the latest; an endorsement of it is
    // refused and nothing is queued.
    Enquired enquired;
    ASSERT_TRUE(enquire(clerk, p.policy, &enquired)) << enquired.why.toStdString();
    EXPECT_EQ(enquired.listed.size(), 3);
    EXPECT_FALSE(enquired.record.isEmpty());
    EXPECT_FALSE(enquired.sheet.isEmpty());
    const QString requests = value("SELECT COUNT(*) FROM tclntsvr");
    EXPECT_FALSE(clerkAsksForEndorsement(clerk, QStringLiteral("clerk"), p.policy, p.inception.addDays(10)).ok);
    EXPECT_EQ(value("SELECT COUNT(*) FROM tclntsvr"), requests);
}

// The service unit in the tree starts the server as the README does.
TEST(SharedOfficeService, TheUnitRunsTheServerAsTheReadmeSays) {
    QFile unit(QStringLiteral(KORU_SOURCE_DIR "/app/koru-server.service"));
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    QString exec;
    for (const QString& line : QString::fromUtf8(unit.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("ExecStart="))) exec = line.mid(10).trimmed();
    QString readme;
    for (const QString& c : readmeCommands())
        if (c.startsWith(QStringLiteral("build/bin/koru-server "))) readme = c;
    ASSERT_FALSE(readme.isEmpty());
    EXPECT_EQ(exec.section(u' ', 1), readme.section(u' ', 1));
    EXPECT_TRUE(exec.section(u' ', 0, 0).endsWith(QStringLiteral("/koru-server")));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
