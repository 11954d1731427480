#include "platform/rating/rating.h"

#include "database/engine/engine.h"
#include "database/jobs/job.h"
#include "database/jobs/rating.h"
#include "platform/dbclient/dbclient.h"

#include <QStringList>

#include <exception>

namespace koru::rating {

namespace {

std::function<SignOn()>& signOnSource() {
    static std::function<SignOn()> source;
    return source;
}

OpenUnitRunner& openUnitRunner() {
    static OpenUnitRunner runner;
    return runner;
}

std::function<void(const QString&)>& traceSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

void trace(const QString& line) {
    if (traceSink()) traceSink()(QStringLiteral("Rate: ") + line);
}

using engine::kDeadlockVictim;
// A deadlock victim's rating was undone whole: it is sent again, a few times.
constexpr int kDeadlockResends = 3;

// The routine's own connection: its events are its own, and what the server said is kept for the
// trace and for telling a deadlock victim.
class JobConnection {
public:
    JobConnection() {
        control_.onError([this](int, const QString& text) { lastError_ = text; });
        control_.onMessage([this](qint32 number, const QString& text) {
            if (number == kDeadlockVictim) deadlocked_ = true;
            // 5701 says the database changed, which is what was asked.
            if (number != 5701) trace(number == 0 ? text : QStringLiteral("%1: %2").arg(number).arg(text.trimmed()));
        });
    }

    bool open(const QString& server, const SignOn& signOn) {
        control_.USERID = signOn.user;
        control_.Password = signOn.password;
        connection_ = control_.SqlOpenConnection(server, signOn.workstation, QStringLiteral("RATE"));
        control_.Password.clear();
        if (!connection_) trace(QStringLiteral("cannot sign on to %1: %2").arg(server, lastError_));
        return connection_ != nullptr;
    }
    bool use(const QString& database) {
        connection_->setSqlUse(database);
        return connection_->RetCode() == dbclient::SUCCEED;
    }
    // The job's result code; kRatingStoreFailure when the call itself failed.
    qint32 run(const QString& command) {
        for (int sent = 0;; ++sent) {
            deadlocked_ = false;
            connection_->SqlCancel();
            connection_->setSqlCmd(command);
            const bool ok = connection_->SqlExec() == dbclient::SUCCEED;
            while (connection_->SqlResults() == dbclient::SUCCEED) {
            }
            if (ok) return connection_->SqlRetStatus();
            if (!deadlocked_ || sent == kDeadlockResends) return jobs::kRatingStoreFailure;
        }
    }

private:
    dbclient::Control control_;
    std::shared_ptr<dbclient::Connection> connection_;
    QString lastError_;
    bool deadlocked_ = false;
};

// The place the routine signs on to: the server named, or for a name that maps to no place the
// server of the user's sign-on; empty when the name is unknown.
QString serverFor(const QString& name, const SignOn& signOn) {
    const QString resolved = dbclient::resolveServer(name);
    if (resolved.isEmpty()) return {};
    return dbclient::isServerPlace(resolved) ? name : signOn.server;
}

qint32 rate(const QByteArray& server, const QByteArray& database, const QByteArray& wipNo, qint16 iteration,
            const QByteArray& office, quint8 letter, quint8 flag) {
    const QChar transaction = QChar::fromLatin1(char(letter));
    if (!jobs::isRatingLetter(transaction.toUpper())) {
        trace(QStringLiteral("character code %1 is not a transaction letter").arg(letter));
        return jobs::kRatingBadLetter;
    }
    const SignOn signOn = signOnSource() ? signOnSource()() : SignOn{};
    const QString name = QString::fromLatin1(server).trimmed();
    const QString target = serverFor(name, signOn);
    if (target.trimmed().isEmpty()) {
        trace(QStringLiteral("no server is known as '%1'").arg(name));
        return jobs::kRatingUnknownServer;
    }
    const QString command = jobs::jobCommand(
        QString::fromLatin1(jobs::kRatingJob),
        {QString::fromLatin1(wipNo), int(iteration), QString::fromLatin1(office), QString(transaction),
         QChar::fromLatin1(char(flag)).toUpper() == u'Y' ? QStringLiteral("Y") : QStringLiteral("N")});
    const std::optional<qint32> inUnit = openUnitRunner() ? openUnitRunner()(command) : std::nullopt;
    qint32 code = 0;
    if (inUnit) {
        code = *inUnit;
    } else {
        JobConnection connection;
        if (!connection.open(target, signOn)) return jobs::kRatingUnknownServer;
        if (!connection.use(QString::fromLatin1(database).trimmed())) return jobs::kRatingUnknownDatabase;
        code = connection.run(command);
    }
    switch (code) {
        case jobs::kRated:
        case jobs::kRatingNoRows:
        case jobs::kRatingBadLetter:
        case jobs::kRatingNoProductData: return code;
        default: return jobs::kRatingStoreFailure;
    }
}

}  // namespace

void setSignOnSource(std::function<SignOn()> source) { signOnSource() = std::move(source); }
void setTraceSink(std::function<void(const QString&)> sink) { traceSink() = std::move(sink); }
void setOpenUnitRunner(OpenUnitRunner runner) { openUnitRunner() = std::move(runner); }

qint32 Rate(const QByteArray& server, const QByteArray& database, const QByteArray& wipNo, qint16 iteration,
            const QByteArray& office, quint8 letter, quint8 flag) noexcept {
    // Any fault inside the call is a failure the caller reads from the code, never an exception.
    try {
        return rate(server, database, wipNo, iteration, office, letter, flag);
    } catch (const std::exception& e) {
        try {
            trace(QStringLiteral("failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
    return jobs::kRatingStoreFailure;
}

}  // namespace koru::rating
