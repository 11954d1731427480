#pragma once
// The office server's wire: one request frame a batch and one answer frame, each a 4-byte
// big-endian length and a CBOR map carrying the protocol's version. Money and dates travel as the
// server's own wire texts, exactly as the engine gives them.

#include "database/engine/engine.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace koru::remote {

constexpr int kProtocolVersion = 1;
// The largest request a server reads; a frame that says it is longer is refused unread.
constexpr qint64 kMaxRequestFrame = qint64(64) * 1024 * 1024;
// The largest answer a workstation takes (a batch's result sets).
constexpr qint64 kMaxAnswerFrame = qint64(1024) * 1024 * 1024;
constexpr quint16 kDefaultPort = 7433;
constexpr int kFrameHeader = 4;

// The server's refusals of what a connection sent; the connection is closed after each.
constexpr qint32 kBadFrame = 23000;        // not a request of this protocol
constexpr qint32 kFrameTooLarge = 23001;   // longer than kMaxRequestFrame
constexpr qint32 kWrongVersion = 23002;    // another version of the protocol
constexpr qint32 kSignOnFirst = 23003;     // a batch before the sign-on, or a second sign-on
constexpr qint32 kSignOnTimedOut = 23004;  // no sign-on within the server's time
constexpr qint32 kTruncatedFrame = 23005;  // a frame that stopped short
constexpr qint32 kServerStopping = 23006;  // the server is stopping

struct Request {
    enum class Op { SignOn, Execute, Use, WriteText, Bye };
    Op op = Op::Execute;
    // SignOn
    QString user, password, workstation, application;
    // Execute: the command text; Use: the database; WriteText: object, pointer and data.
    QString text;
    QByteArray pointer, data;
    int timeout = 0;  // the statement time-out the batch runs under, seconds (0: none)
};

struct SignOnAnswer {
    engine::LoginOutcome outcome;  // its session is never set here
    bool signedOn = false;
    QString login, database;
    engine::DateOrder order = engine::DateOrder::MDY;
};

struct BatchAnswer {
    engine::BatchOutcome outcome;
    bool dead = false;  // the session is gone: the connection closes after this answer
    QString database;
    engine::DateOrder order = engine::DateOrder::MDY;
};

// A refusal of the connection (k* above), after which the server closes it.
struct ProtocolError {
    qint32 number = 0;
    QString text;
};

// The refusal as the workstation's program is told it: a server message.
engine::ServerMessage messageOf(const ProtocolError& e, int severity);

// A frame: the header and the CBOR body.
QByteArray frame(const QByteArray& body);
// The body length a header announces.
qint64 frameLength(const char* header);

QByteArray encode(const Request& r);
QByteArray encode(const SignOnAnswer& a);
QByteArray encode(const BatchAnswer& a);
QByteArray encode(const ProtocolError& e);

// Decoding: false with why (and the number of the refusal) when the body is no such frame.
struct Decoded {
    bool ok = false;
    qint32 number = kBadFrame;
    QString why;
};
Decoded decode(const QByteArray& body, Request* r);

// What a workstation reads back: one of the three answers.
struct Answer {
    enum class Kind { SignOn, Batch, Error };
    Kind kind = Kind::Error;
    SignOnAnswer signOn;
    BatchAnswer batch;
    ProtocolError error;
};
Decoded decode(const QByteArray& body, Answer* a);

}  // namespace koru::remote
