/*
 * Accepts TLS connections and gives each one a detached thread, which signs the workstation on,
 * runs its batches in one engine session and closes that session at the end. start checks the
 * certificate and key, then runs a listener in its own thread and waits to hear whether it could
 * listen. Connection threads share one Impl: the mutex covers the descriptor set and the live
 * count, while the stop flag is atomic and is polled. stop depends on its order: raise the flag,
 * join the acceptor so that no connection is added, shut down reading, then wait for the count to
 * reach zero. A table for the whole process maps listening ports to the places they serve.
 */
#include "database/remote/office_server.h"

#include "database/remote/channel.h"
#include "database/remote/client.h"
#include "database/remote/protocol.h"

#include "database/engine/engine.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <condition_variable>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace koru::remote {

namespace {

using OfficeServerClock = std::chrono::steady_clock;

// The delay before a sign-on is checked grows with the failures of its login and of its address in
// the last quarter of an hour: a guesser is slowed, an office's user who mistyped hardly. An address
// counts from its fifth failure, as several users may sign on from one machine.
class SignOnLedger {
public:
    // Takes the worse of the two counts and doubles from 250: one failure of a login gives 250,
    // three give 1000, and six or more give 8000. An address with five failures counts as one, so
    // 250 as well. The shift is capped at 5 so that a long run of failures cannot overflow it.
    Wait delayFor(const QString& login, const QString& address) {
        std::lock_guard lock(mu_);
        const int n = std::max(failures(QStringLiteral("login:") + login), failures(QStringLiteral("from:") + address) - 4);
        if (n == 0) return Wait(0);
        return std::min(Wait(250) * (1 << std::min(n - 1, 5)), Wait(8000));
    }
    // Returns the login's count, which goes into the log line; the address's count is raised
    // without being reported.
    int failed(const QString& login, const QString& address) {
        std::lock_guard lock(mu_);
        bump(QStringLiteral("from:") + address);
        return bump(QStringLiteral("login:") + login);
    }
    // Clears the login alone. The address keeps its failures until they age out, so one good login
    // does not wipe out the misses made on others from the same machine.
    void signedOn(const QString& login) {
        std::lock_guard lock(mu_);
        entries_.remove(QStringLiteral("login:") + login);
    }

private:
    struct Entry {
        int failures = 0;
        OfficeServerClock::time_point last;
    };
    static constexpr std::chrono::minutes kMemory{15};
    // Called with mu_ held; locking again here would deadlock, as the mutex is not recursive. An
    // entry that has aged out is erased as it is looked up.
    int failures(const QString& key) {
        const auto it = entries_.find(key);
        if (it == entries_.end()) return 0;
        if (OfficeServerClock::now() - it->last > kMemory) {
            entries_.erase(it);
            return 0;
        }
        return it->failures;
    }
    int bump(const QString& key) {
        Entry& e = entries_[key];
        // The quarter of an hour runs from the latest failure, not the first: failures ten minutes
        // apart keep adding up, while one that comes sixteen minutes after the last starts again
        // at 1.
        if (OfficeServerClock::now() - e.last > kMemory) e.failures = 0;
        e.last = OfficeServerClock::now();
        return ++e.failures;
    }
    std::mutex mu_;
    QHash<QString, Entry> entries_;
};

// Held around each use of the served() map, which start and stop change and servedPlace reads,
// possibly from different threads.
std::mutex servedMu;
std::map<quint16, QString>& served() {
    static std::map<quint16, QString> m;
    return m;
}

// The listening socket: each connection it takes goes to a thread of its own.
class Listener final : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> take) : take_(std::move(take)) {}

protected:
    // The descriptor is handed on without becoming a pending connection of QTcpServer, so whoever
    // receives it must close it or give it to a socket.
    void incomingConnection(qintptr fd) override { take_(fd); }

private:
    std::function<void(qintptr)> take_;
};

// Makes a name sent by the peer fit for one log line: a line break inside it becomes a question
// mark, and at most 30 characters are kept. Lowercased, the result also serves as the ledger's
// key.
QString readable(const QString& login) {
    QString out = login.trimmed().left(30);
    for (QChar& c : out)
        if (!c.isPrint()) c = u'?';
    return out.isEmpty() ? QStringLiteral("(no name)") : out;
}

}  // namespace

struct OfficeServer::Impl {
    ServerSettings s;
    QSslConfiguration tls;
    // Set by stop and polled by the acceptor, the delay before sign-on and the frame reads, so
    // none of them needs a signal of its own.
    std::atomic<bool> stopping{false};
    std::atomic<quint16> port{0};
    std::thread acceptor;
    mutable std::mutex mu;
    std::condition_variable cv;
    std::set<int> fds;  // of the connections being served
    // Counts connections from their acceptance to the end of their thread, so it also covers those
    // not yet, or no longer, in fds. Guarded by mu, like fds.
    int live = 0;
    SignOnLedger ledger;

    void say(const QString& line) const {
        if (s.log) {
            s.log(line);
            return;
        }
        std::cerr << QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() << " koru-server: "
                  << line.toStdString() << std::endl;
    }

    qint64 maxFrame() const { return s.maxFrame > 0 ? s.maxFrame : kMaxRequestFrame; }

    // The thread of one connection, from its handshake to its close.
    void serve(qintptr fd);
    void refuse(QSslSocket& socket, qint32 number, const QString& text, const QString& peer) const {
        say(QStringLiteral("closed the connection from %1: %2 (%3)").arg(peer).arg(number).arg(text));
        ProtocolError e{number, text};
        writeFrame(socket, encode(e), Wait(2000));
        socket.disconnectFromHost();
        // Waiting on a socket that is already unconnected is an error in Qt, hence the test. The
        // wait gives the error frame time to leave before the socket is destroyed.
        if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(1000);
    }
    // How a frame that did not come is told: a closed connection is told nothing.
    void refuseGot(QSslSocket& socket, Got got, bool signedOn, const QString& peer) const {
        switch (got) {
            case Got::Frame:
            case Got::Closed: return;
            case Got::TimedOut:
                // Once signed on, the wait for a frame to begin has no limit, so a timeout then
                // means a frame that began and did not finish.
                refuse(socket, signedOn ? kTruncatedFrame : kSignOnTimedOut,
                       signedOn ? QStringLiteral("the frame did not arrive in time")
                                : QStringLiteral("the connection did not sign on in time"),
                       peer);
                return;
            case Got::TooLarge:
                refuse(socket, kFrameTooLarge,
                       QStringLiteral("a frame is larger than the %1 bytes the server takes").arg(maxFrame()), peer);
                return;
            case Got::Truncated:
                refuse(socket, kTruncatedFrame, QStringLiteral("a frame stopped short of the length it announced"), peer);
                return;
            case Got::Stopped:
                // Told as a server gone away is: the connection closes, and the workstation signs on
                // again at its next call.
                socket.abort();
                return;
        }
    }
    void sleepUnlessStopping(Wait w) {
        // Sleeps in slices of at most 50 so that a stop is noticed within about one slice instead
        // of after the full delay. If the deadline passes between the test and the subtraction,
        // the negative duration makes sleep_for return at once.
        const OfficeServerClock::time_point until = OfficeServerClock::now() + w;
        while (!stopping && OfficeServerClock::now() < until)
            std::this_thread::sleep_for(std::min<OfficeServerClock::duration>(Wait(50), until - OfficeServerClock::now()));
    }
};

void OfficeServer::Impl::serve(qintptr fd) {
    QSslSocket socket;
    // On failure the socket has not taken the descriptor over, so it is closed by hand; after
    // success the socket owns it.
    if (!socket.setSocketDescriptor(fd)) {
        ::close(int(fd));
        return;
    }
    {
        std::lock_guard lock(mu);
        fds.insert(int(fd));
    }
    // Takes the descriptor out of the set on every return from here on. Being declared after the
    // socket, it is destroyed before it.
    struct Unlisted {
        Impl& d;
        int fd;
        ~Unlisted() {
            std::lock_guard lock(d.mu);
            d.fds.erase(fd);
        }
    } unlisted{*this, int(fd)};
    const QString address = socket.peerAddress().toString();
    const QString peer = QStringLiteral("%1:%2").arg(address).arg(socket.peerPort());
    socket.setSslConfiguration(tls);
    tuneSocket(socket);
    socket.startServerEncryption();
    // A failed handshake is just logged: there is no encrypted channel on which an error frame
    // could be sent.
    if (!socket.waitForEncrypted(int(s.handshakeTimeout.count()))) {
        say(QStringLiteral("no TLS with %1: %2").arg(peer, socket.errorString()));
        return;
    }

    QByteArray body;
    Got got = readFrame(socket, &body, maxFrame(), s.signOnTimeout, s.frameTimeout, &stopping);
    if (got != Got::Frame) return refuseGot(socket, got, false, peer);
    Request r;
    Decoded decoded = decode(body, &r);
    if (!decoded.ok) return refuse(socket, decoded.number, decoded.why, peer);
    // A goodbye before the sign-on ends the connection with neither an answer nor a log line.
    if (r.op == Request::Op::Bye) return;
    if (r.op != Request::Op::SignOn) return refuse(socket, kSignOnFirst, QStringLiteral("a batch came before the sign-on"), peer);

    // Lowercased so that different spellings of one login share one failure count; the engine
    // still receives the name as it was sent.
    const QString login = readable(r.user).toLower();
    // The delay comes before the password is checked, so a right password waits too. After two
    // failures of a login, its third try waits 500.
    sleepUnlessStopping(ledger.delayFor(login, address));
    if (stopping) return refuse(socket, kServerStopping, QStringLiteral("the server is stopping"), peer);
    engine::LoginOutcome out = engine::connect(s.place, r.user, r.password, r.workstation, r.application);
    // r lives until the connection ends, so without this the password would stay in it for the
    // whole session.
    r.password.fill(u'\0');
    r.password.clear();
    SignOnAnswer a;
    // Read before the session is moved out below; afterwards the pointer in out would be empty.
    a.signedOn = bool(out.session);
    a.outcome.libraryError = out.libraryError;
    a.outcome.libraryErrorText = out.libraryErrorText;
    a.outcome.messages = out.messages;
    std::unique_ptr<engine::Session> session = std::move(out.session);
    if (!session) {
        // Failures other than a refused login leave the ledger alone, so an engine that could not
        // be reached slows nobody's next try.
        const int failures = out.libraryError == engine::liberr::LoginFailed ? ledger.failed(login, address) : 0;
        say(QStringLiteral("sign-on of %1 from %2 refused: %3%4")
                .arg(login, peer, out.libraryErrorText.isEmpty() ? QStringLiteral("refused") : out.libraryErrorText,
                     failures ? QStringLiteral(" (%1 failed in a row)").arg(failures) : QString()));
        writeFrame(socket, encode(a), Wait(10000));
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(1000);
        return;
    }
    ledger.signedOn(login);
    a.login = session->loginName();
    a.database = session->currentDatabase();
    a.order = session->dateOrder();
    say(QStringLiteral("%1 signed on from %2 (%3, %4)").arg(login, peer, readable(r.workstation), readable(r.application)));
    if (!writeFrame(socket, encode(a), Wait(10000))) {
        session->close();
        return;
    }

    // The timeout last given to the session, taken as 0 at the start. Requests asking for 0, 30,
    // 30 and 0 lead to two calls: at the second and at the fourth.
    int timeout = 0;
    bool done = false;
    while (!done) {
        got = readFrame(socket, &body, maxFrame(), kForever, s.frameTimeout, &stopping, kRequestSpin);
        if (got != Got::Frame) {
            refuseGot(socket, got, true, peer);
            break;
        }
        Request q;
        decoded = decode(body, &q);
        if (!decoded.ok) {
            refuse(socket, decoded.number, decoded.why, peer);
            break;
        }
        BatchAnswer answer;
        switch (q.op) {
            // The continue goes to the loop's test and skips the answer below; a break would just
            // leave the switch and send an empty one.
            case Request::Op::Bye: done = true; continue;
            case Request::Op::SignOn:
                refuse(socket, kSignOnFirst, QStringLiteral("the connection is signed on already"), peer);
                done = true;
                continue;
            case Request::Op::Execute:
            case Request::Op::Use:
            case Request::Op::WriteText:
                if (q.timeout != timeout) session->setStatementTimeout(timeout = q.timeout);
                answer.outcome = q.op == Request::Op::Execute ? session->execute(q.text)
                                 : q.op == Request::Op::Use   ? session->use(q.text)
                                                              : session->writeText(q.text, q.pointer, q.data);
                break;
        }
        // Asked after the batch has run, since the batch itself may have changed the database or
        // the date order.
        answer.dead = session->isDead();
        answer.database = session->currentDatabase();
        answer.order = session->dateOrder();
        // A workstation gone while its batch ran: its session goes with it, undoing what it had open.
        if (!writeFrame(socket, encode(answer), Wait(300000)) || answer.dead) break;
    }
    session->close();
    say(QStringLiteral("%1 from %2 signed off").arg(login, peer));
}

OfficeServer::OfficeServer(ServerSettings settings) : d(std::make_shared<Impl>()) { d->s = std::move(settings); }

OfficeServer::~OfficeServer() { stop(); }

bool OfficeServer::start(QString* why) {
    const auto fail = [&](const QString& w) {
        if (why) *why = w;
        return false;
    };
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(d->s.certificateFile, QSsl::Pem);
    if (certs.isEmpty()) return fail(QStringLiteral("no certificate in %1").arg(d->s.certificateFile));
    struct stat st {};
    if (::stat(QFile::encodeName(d->s.keyFile).constData(), &st) != 0)
        return fail(QStringLiteral("the key file %1 is not there").arg(d->s.keyFile));
    // Any permission bit for group or others refuses the key: mode 0640 leaves 040 and fails, mode
    // 0600 leaves 0 and passes.
    if ((st.st_mode & 077) != 0)
        return fail(QStringLiteral("the key file %1 may be read by others than its owner (chmod 600 it)").arg(d->s.keyFile));
    QFile keyFile(d->s.keyFile);
    if (!keyFile.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read the key file %1").arg(d->s.keyFile));
    const QByteArray pem = keyFile.readAll();
    // QSslKey must be told the algorithm and is null when the file does not match it, so EC is
    // tried first and RSA next. A key of another kind ends in the refusal below.
    QSslKey key(pem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull()) key = QSslKey(pem, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (key.isNull()) return fail(QStringLiteral("no private key in %1").arg(d->s.keyFile));
    d->tls = QSslConfiguration::defaultConfiguration();
    d->tls.setProtocol(QSsl::TlsV1_2OrLater);
    d->tls.setLocalCertificateChain(certs);
    d->tls.setPrivateKey(key);
    // Workstations are asked for no certificate; they identify themselves by the login in their
    // first frame.
    d->tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    std::promise<QString> listening;
    auto ready = listening.get_future();
    // Connection threads turn this into a shared pointer and so keep Impl alive while they run.
    // The acceptor itself uses the plain pointer, which holds because stop joins it before the
    // server lets go of Impl.
    std::weak_ptr<Impl> weak = d;
    d->acceptor = std::thread([impl = d.get(), weak, &listening] {
        Listener listener([impl, weak](qintptr fd) {
            std::shared_ptr<Impl> self = weak.lock();
            if (!self || self->stopping) {
                ::close(int(fd));
                return;
            }
            {
                std::lock_guard lock(self->mu);
                // Raised in the acceptor, before the thread exists. Were it raised inside the
                // thread, stop could see zero while a connection was about to begin.
                ++self->live;
            }
            // The thread is detached, so the falling count and the notification stand in for a
            // join.
            std::thread([self, fd] {
                self->serve(fd);
                std::lock_guard lock(self->mu);
                --self->live;
                self->cv.notify_all();
            }).detach();
        });
        listener.setMaxPendingConnections(1024);
        if (!listener.listen(impl->s.address, impl->s.port)) {
            listening.set_value(listener.errorString());
            return;
        }
        // Stored before the promise is fulfilled, because start reads it as soon as it wakes. With
        // a configured port of 0 this is the one the system chose.
        impl->port = listener.serverPort();
        listening.set_value(QString());
        while (!impl->stopping) listener.waitForNewConnection(200);
        listener.close();
    });
    const QString failed = ready.get();
    if (!failed.isEmpty()) {
        // Joined here so that a later stop, including the destructor's, finds nothing to join and
        // returns at once.
        d->acceptor.join();
        return fail(QStringLiteral("cannot listen on %1:%2: %3").arg(d->s.address.toString()).arg(d->s.port).arg(failed));
    }
    std::lock_guard lock(servedMu);
    served()[d->port] = d->s.place;
    return true;
}

quint16 OfficeServer::port() const { return d->port; }

void OfficeServer::stop() {
    // True for a server that was never started, failed to start or is already stopped, which makes
    // a repeated stop harmless.
    if (!d->acceptor.joinable()) return;
    d->stopping = true;
    d->acceptor.join();
    {
        std::lock_guard lock(servedMu);
        served().erase(d->port);
    }
    // Shutting down just the reading side leaves a running batch able to send its answer. The wait
    // below releases mu, which the connection threads need in order to leave fds and lower live.
    std::unique_lock lock(d->mu);
    // A connection waiting for its next frame sees the stop at once; one inside a batch at its end.
    for (int fd : d->fds) ::shutdown(fd, SHUT_RD);
    d->cv.wait(lock, [this] { return d->live == 0; });
}

int OfficeServer::connections() const {
    std::lock_guard lock(d->mu);
    return d->live;
}

// Looks up the port alone; the host in the place is not compared. A place that does not parse
// gives an empty string, as does a port nobody serves.
QString servedPlace(const QString& koruPlace) {
    QString why;
    const std::optional<Address> a = parsePlace(koruPlace, &why);
    if (!a) return {};
    std::lock_guard lock(servedMu);
    const auto it = served().find(a->port);
    return it == served().end() ? QString() : it->second;
}

}  // namespace koru::remote
