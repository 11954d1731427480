/*
 * Connects to a database server over TLS, signs on, and wraps the connection in a session that
 * turns each call into one request and one answer. The place string is parsed into an address and
 * trust settings, which decide how the server's certificate is checked; only after that check are
 * the user name and password sent. A successful sign-on hands the socket to the session, which
 * owns it from then on. Any transport or decoding failure marks the session dead for good, and
 * later calls fail without sending.
 */
#include "database/remote/client.h"

#include "database/remote/channel.h"
#include "database/remote/protocol.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace koru::remote {

namespace {

using engine::BatchOutcome;
using engine::LoginOutcome;
namespace liberr = engine::liberr;

// How long a sign-on may take (connection, handshake, the password's check and the server's
// delay after failed sign-ons).
constexpr Wait kSignOnWait{60000};
// Limits only the handing over of a request to the system; the wait for its answer is set
// separately.
constexpr Wait kWriteWait{60000};

// Builds a failure found on this side, with no session in it, so the caller sees it in the same
// form as a refusal by the server.
LoginOutcome failedWith(int error, const QString& text) {
    LoginOutcome out;
    out.libraryError = error;
    out.libraryErrorText = text;
    return out;
}

BatchOutcome deadOutcome() {
    BatchOutcome out;
    out.ok = false;
    return out;
}

// Keeps a local copy of the login, database and date order, so the getters need no round trip.
// Nothing here is locked, and requests and answers are matched only by their order, so calls must
// not overlap.
class RemoteSession final : public engine::Session {
public:
    RemoteSession(std::unique_ptr<QSslSocket> socket, const SignOnAnswer& a)
        : socket_(std::move(socket)), login_(a.login), database_(a.database), order_(a.order) {}
    ~RemoteSession() override { close(); }

    BatchOutcome execute(const QString& commandText) override {
        Request r;
        r.op = Request::Op::Execute;
        r.text = commandText;
        return roundTrip(r);
    }
    BatchOutcome use(const QString& database) override {
        Request r;
        r.op = Request::Op::Use;
        r.text = database;
        return roundTrip(r);
    }
    BatchOutcome writeText(const QString& objectName, const QByteArray& textPointer, const QByteArray& data) override {
        Request r;
        r.op = Request::Op::WriteText;
        r.text = objectName;
        r.pointer = textPointer;
        r.data = data;
        return roundTrip(r);
    }

    QString currentDatabase() const override { return database_; }
    QString loginName() const override { return login_; }
    engine::DateOrder dateOrder() const override { return order_; }
    // Nothing is sent now; the value travels with each later request. Negative values become 0.
    void setStatementTimeout(int seconds) override { timeout_ = qMax(0, seconds); }
    bool isDead() const override {
        return dead_ || !socket_ || socket_->state() != QAbstractSocket::ConnectedState;
    }
    // May be called repeatedly: the first call resets the socket and later ones, the destructor's
    // included, return at once. The farewell is a courtesy whose result is ignored, and it waits
    // 200 ms at most so that closing never hangs on a slow peer.
    void close() override {
        if (!socket_) return;
        if (!dead_ && socket_->state() == QAbstractSocket::ConnectedState) {
            Request bye;
            bye.op = Request::Op::Bye;
            writeFrame(*socket_, encode(bye), Wait(200));
        }
        dead_ = true;
        socket_->abort();
        socket_.reset();
    }

private:
    // Every batch passes through here. A failure at any step ends the session, because a late
    // answer left in the stream would be taken for the answer to the next request.
    BatchOutcome roundTrip(Request& r) {
        if (isDead()) return died();
        r.timeout = timeout_;
        if (!writeFrame(*socket_, encode(r), kWriteWait)) return died();
        QByteArray body;
        // The answer has no time limit because a batch may run for any length of time. A server
        // machine that vanishes is noticed through the keepalive probes set by tuneSocket.
        if (readFrame(*socket_, &body, kMaxAnswerFrame, kForever, kForever, nullptr, kAnswerSpin) != Got::Frame)
            return died();
        Answer a;
        const Decoded d = decode(body, &a);
        // A sign-on answer is valid only in connect; here it means that the two sides are out of
        // step.
        if (!d.ok || a.kind == Answer::Kind::SignOn) return died();
        if (a.kind == Answer::Kind::Error) {
            // The server refused what this program sent: it said why and closed the connection.
            BatchOutcome out = died();
            out.items.push_back(messageOf(a.error, 20));
            return out;
        }
        // Taken from every answer, since a batch can itself change the database or the date order.
        database_ = a.batch.database;
        order_ = a.batch.order;
        // The server ended the session but still gave a full answer, so the outcome is returned as
        // it came; only later calls fail.
        if (a.batch.dead) {
            dead_ = true;
            socket_->abort();
        }
        return std::move(a.batch.outcome);
    }
    // The server or the connection went away under the batch: nothing of its last words, and
    // nothing more is sent.
    BatchOutcome died() {
        // The socket is aborted but kept, so that close() can still release it; isDead() already
        // answers true through the flag.
        dead_ = true;
        if (socket_) socket_->abort();
        return deadOutcome();
    }

    std::unique_ptr<QSslSocket> socket_;
    QString login_, database_;
    engine::DateOrder order_;
    int timeout_ = 0;
    bool dead_ = false;
};

QString untrustedText(const Address& a, const QString& why) {
    return QStringLiteral("The office's server %1:%2 is not trusted: %3. The workstation trusts only the server "
                          "whose certificate its place names (koru://%1:%2?ca=FILE or ?fingerprint=...).")
        .arg(a.host)
        .arg(a.port)
        .arg(why);
}

}  // namespace

bool isPlace(const QString& place) { return place.trimmed().startsWith(QLatin1String("koru://"), Qt::CaseInsensitive); }

// why must point to a string; it is written only on failure. A repeated setting takes its last
// value.
std::optional<Address> parsePlace(const QString& place, QString* why) {
    const QUrl url(place.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("koru"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        *why = QStringLiteral("%1 is not a place of an office's server (koru://HOST[:PORT])").arg(place.trimmed());
        return std::nullopt;
    }
    Address a;
    a.host = url.host();
    // Without a port in the place, kDefaultPort is used.
    a.port = quint16(url.port(kDefaultPort));
    const QUrlQuery query(url);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name == QLatin1String("ca")) {
            a.trustFile = value;
        } else if (name == QLatin1String("fingerprint")) {
            QString hex = value;
            // Colons go first, then an optional prefix, so "SHA256:AB:CD:..." becomes
            // "SHA256ABCD..." and then "ABCD...". The letter s is no hex digit, so the prefix
            // cannot be mistaken for part of a digest.
            hex.remove(u':');
            if (hex.startsWith(QLatin1String("sha256"), Qt::CaseInsensitive)) hex = hex.mid(6);
            a.fingerprint = QByteArray::fromHex(hex.toLatin1());
            // A SHA-256 digest is 32 bytes, or 64 hex digits. An empty or shortened value is
            // refused here instead of being treated as if no fingerprint were given.
            if (a.fingerprint.size() != 32) {
                *why = QStringLiteral("the fingerprint in %1 is not a SHA-256 digest").arg(place.trimmed());
                return std::nullopt;
            }
        } else {
            *why = QStringLiteral("%1 names an unknown setting '%2'").arg(place.trimmed(), name);
            // Unknown names are errors, so a misspelt "fingerprint" cannot silently fall back to
            // the system's authorities.
            return std::nullopt;
        }
    }
    return a;
}

// The bytes AB CD give "AB:CD", a form that parsePlace reads back.
QString fingerprintText(const QByteArray& digest) { return QString::fromLatin1(digest.toHex(':').toUpper()); }

// Returns a session on success; otherwise the outcome carries an error or the server's own
// messages. Each early return destroys the socket and with it the connection.
LoginOutcome connect(const QString& place, const QString& user, const QString& password, const QString& workstation,
                     const QString& application) {
    QString why;
    const std::optional<Address> a = parsePlace(place, &why);
    if (!a) return failedWith(liberr::UnknownServer, QStringLiteral("Server name not found in configuration files (%1).").arg(why));

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (!a->trustFile.isEmpty()) {
        // The list is empty both for a missing file and for one without a certificate; the message
        // tells the two apart.
        const QList<QSslCertificate> trusted = QSslCertificate::fromPath(a->trustFile, QSsl::Pem);
        if (trusted.isEmpty())
            return failedWith(liberr::UntrustedServer,
                              untrustedText(*a, QStringLiteral("the trust file %1 holds no certificate%2")
                                                    .arg(a->trustFile,
                                                         QFileInfo::exists(a->trustFile) ? QString()
                                                                                         : QStringLiteral(" (it is not there)"))));
        // This replaces the default list, so the system's authorities no longer count. If the
        // place also names a fingerprint, both checks must pass.
        tls.setCaCertificates(trusted);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    } else if (!a->fingerprint.isEmpty()) {
        // The pinned certificate is checked below, before anything is sent.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    } else {
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    }

    auto socket = std::make_unique<QSslSocket>();
    socket->setSslConfiguration(tls);
    socket->connectToHostEncrypted(a->host, a->port);
    // One limit covers the connection and the handshake. The causes of failure are then sorted
    // from the most specific: certificate errors, other handshake failures, and finally a server
    // that cannot be reached.
    if (!socket->waitForEncrypted(int(kSignOnWait.count()))) {
        const QList<QSslError> errors = socket->sslHandshakeErrors();
        if (!errors.isEmpty()) return failedWith(liberr::UntrustedServer, untrustedText(*a, errors.first().errorString()));
        if (socket->error() == QAbstractSocket::SslHandshakeFailedError)
            return failedWith(liberr::UntrustedServer, untrustedText(*a, socket->errorString()));
        return failedWith(liberr::Unavailable,
                          QStringLiteral("Unable to connect: the server is unavailable or does not exist (%1:%2: %3).")
                              .arg(a->host)
                              .arg(a->port)
                              .arg(socket->errorString()));
    }
    // With a fingerprint alone, peer verification was switched off above, so this comparison is
    // the only proof of the server's identity and must stay ahead of the sign-on request. Raw
    // digests are compared, so letter case and colons in the place do not matter.
    if (!a->fingerprint.isEmpty()) {
        const QByteArray got = socket->peerCertificate().digest(QCryptographicHash::Sha256);
        if (got != a->fingerprint)
            return failedWith(liberr::UntrustedServer,
                              untrustedText(*a, QStringLiteral("its certificate's fingerprint is %1, not the one pinned")
                                                    .arg(fingerprintText(got))));
    }
    tuneSocket(*socket);

    Request r;
    r.op = Request::Op::SignOn;
    r.user = user;
    r.password = password;
    r.workstation = workstation;
    r.application = application;
    QByteArray body;
    // Shared by each step at which the sign-on exchange breaks off without a usable answer.
    const auto lost = [&] {
        return failedWith(liberr::Unavailable,
                          QStringLiteral("Unable to connect: the server %1:%2 closed the connection at the sign-on.")
                              .arg(a->host)
                              .arg(a->port));
    };
    if (!writeFrame(*socket, encode(r), kWriteWait)) return lost();
    if (readFrame(*socket, &body, kMaxAnswerFrame, kSignOnWait, kSignOnWait) != Got::Frame) return lost();
    Answer answer;
    const Decoded d = decode(body, &answer);
    if (!d.ok) return failedWith(liberr::Unavailable, QStringLiteral("The server's answer could not be read: %1.").arg(d.why));
    // The server rejected the request itself. Its text is given both as the error text and as a
    // message, for callers that read only one of them.
    if (answer.kind == Answer::Kind::Error) {
        LoginOutcome out = failedWith(liberr::SeeServerMessage, answer.error.text);
        out.messages.push_back(messageOf(answer.error, 16));
        return out;
    }
    if (answer.kind != Answer::Kind::SignOn) return lost();
    LoginOutcome out = std::move(answer.signOn.outcome);
    // A refused sign-on still returns the server's outcome, only without a session.
    if (!answer.signOn.signedOn) return out;
    // The outcome has already been moved out of the answer, but the login, database and date order
    // that the constructor reads are separate fields and still intact.
    out.session = std::make_unique<RemoteSession>(std::move(socket), answer.signOn);
    return out;
}

}  // namespace koru::remote
