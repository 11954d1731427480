/*
 * Turns requests, answers and errors into CBOR maps and back, and puts a big-endian length in
 * front of a body to make a frame. The encode functions write through CborOut; the decode
 * functions go through readMap, which checks the version and hands each other key to a callback
 * that reads its value from In. Map keys may come in any order and unknown ones are passed over,
 * but the arrays inside are positional, so each array's writer and reader must change together.
 * Failure in In is sticky: reading goes on with empty values and the body is refused at the end.
 * What a decode has stored counts for nothing unless its result says ok.
 */
#include "database/remote/protocol.h"

#include <QCborStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <variant>

namespace koru::remote {

namespace {

using engine::BatchItem;
using engine::ColumnType;
using engine::DateOrder;

// The kinds of a batch's items, in an item array's first place.
enum ItemKind : int { kResultSet = 0, kMessage = 1, kDone = 2, kReturn = 3 };

// CBOR written straight into the frame's bytes, each value in its shortest head as the standard
// asks: the stream writer goes through a device for every value, a quarter of the server's time
// for a download of the language's texts.
class CborOut {
public:
    // The bytes written, the writer left empty.
    QByteArray take() {
        // The array is grown ahead of need, so the unused tail is cut off before the bytes are
        // handed over.
        out_.truncate(length_);
        length_ = 0;
        return std::move(out_);
    }

    // CBOR stores a negative number as -1 - v under major type 1: -1 is sent as 0 and -500 as 499.
    // Written this way, even the smallest qint64 does not overflow. Callers cast an int to qint64
    // because a plain int would be ambiguous between this overload and the bool one.
    void append(qint64 v) {
        if (v >= 0) head(0, quint64(v));
        else head(1, quint64(-1 - v));
    }
    void append(bool b) { *room(1) = char(b ? 0xf5 : 0xf4); }
    void append(const QByteArray& b) { bytes(2, b.constData(), b.size()); }
    // A Latin-1 character from 0x80 up takes two bytes in UTF-8, and CBOR text must be UTF-8, so
    // one such character sends the whole string through conversion.
    void append(QLatin1StringView s) {
        for (char c : s)
            if (uchar(c) >= 0x80) return text(QString(s).toUtf8());
        bytes(3, s.data(), s.size());
    }
    // ASCII as it is (most of what a batch returns), anything else through UTF-8.
    void append(const QString& s) {
        // The scan comes first because the head states the length in bytes. It equals the number
        // of characters just when all of them are ASCII.
        const qsizetype n = s.size();
        const QChar* u = s.constData();
        for (qsizetype i = 0; i < n; ++i)
            if (u[i].unicode() >= 0x80) return text(s.toUtf8());
        head(3, quint64(n));
        char* p = room(n);
        for (qsizetype i = 0; i < n; ++i) p[i] = char(u[i].unicode());
    }
    // The length is stated up front and endArray writes nothing, so the caller must append exactly
    // n values; with one too few, the next value after the array would be read as part of it.
    void startArray(quint64 n) { head(4, n); }
    void endArray() {}
    void startMap() { *room(1) = char(0xbf); }  // of no stated length, ended by endMap
    void endMap() { *room(1) = char(0xff); }

private:
    // n bytes more at the end, to be written; the array grows by half again as it fills.
    char* room(qsizetype n) {
        // The first byte written makes the array 256 long; when that is full it grows to 256 + 128
        // + 256 = 640. A single larger request gets just what it needs.
        if (length_ + n > out_.size()) out_.resize(std::max(length_ + n, out_.size() + out_.size() / 2 + 256));
        // The pointer holds until the next call of room, which may move the array. Callers
        // therefore write the head first and fill their bytes before asking for more.
        char* at = out_.data() + length_;
        length_ += n;
        return at;
    }
    void bytes(int major, const char* data, qsizetype n) {
        head(major, quint64(n));
        if (n > 0) std::memcpy(room(n), data, size_t(n));
    }
    void text(const QByteArray& utf8) { bytes(3, utf8.constData(), utf8.size()); }
    // The major type fills the top three bits. A value below 24 sits in the same byte; otherwise
    // 24, 25, 26 or 27 there announces 1, 2, 4 or 8 bytes, big-endian. Text of length 5 starts
    // with 0x65, and an array of 500 with 0x99 0x01 0xf4.
    void head(int major, quint64 v) {
        const uchar m = uchar(major << 5);
        if (v < 24) {
            *room(1) = char(m | v);
        } else if (v <= 0xff) {
            char* p = room(2);
            p[0] = char(m | 24);
            p[1] = char(v);
        } else if (v <= 0xffff) {
            char* p = room(3);
            p[0] = char(m | 25);
            qToBigEndian(quint16(v), p + 1);
        } else if (v <= 0xffffffffu) {
            char* p = room(5);
            p[0] = char(m | 26);
            qToBigEndian(quint32(v), p + 1);
        } else {
            char* p = room(9);
            p[0] = char(m | 27);
            qToBigEndian(v, p + 1);
        }
    }
    QByteArray out_;
    qsizetype length_ = 0;
};

// The wrapping matters: a bare const char* would convert to bool and be written as true instead of
// as text.
void key(CborOut& w, const char* name) { w.append(QLatin1String(name)); }
// The overload of append picks the CBOR type from T, so a number must be passed as qint64, as with
// the timeout.
template <typename T>
void field(CborOut& w, const char* name, const T& value) {
    key(w, name);
    w.append(value);
}

// Seven values in a fixed order, the kind first. readMessageFields reads the other six in this
// same order once its caller has taken the kind.
void writeMessage(CborOut& w, const engine::ServerMessage& m) {
    w.startArray(7);
    w.append(qint64(kMessage));
    w.append(qint64(m.number));
    w.append(qint64(m.severity));
    w.append(qint64(m.state));
    w.append(m.text);
    w.append(m.procedure);
    w.append(qint64(m.line));
    w.endArray();
}

// A further alternative of BatchItem needs a branch here and a case in readItem: the items array
// states its length beforehand, so an item that wrote nothing would leave it short.
void writeItem(CborOut& w, const BatchItem& item) {
    if (const auto* rs = std::get_if<engine::ResultSet>(&item)) {
        // Four places: the kind, the columns as pairs of name and type, the rows, and the text
        // pointers.
        w.startArray(4);
        w.append(qint64(kResultSet));
        w.startArray(quint64(rs->columns.size()));
        for (const engine::ResultColumn& c : rs->columns) {
            w.startArray(2);
            w.append(c.name);
            // The type travels as the enum's number, so reordering ColumnType changes the meaning
            // of what is sent.
            w.append(qint64(c.type));
            w.endArray();
        }
        w.endArray();
        w.startArray(quint64(rs->rows.size()));
        for (const QStringList& row : rs->rows) {
            w.startArray(quint64(row.size()));
            for (const QString& v : row) w.append(v);
            w.endArray();
        }
        w.endArray();
        // Written even when there are none, because the reader enters a fourth place without
        // asking.
        w.startArray(quint64(rs->textPointers.size()));
        for (const QVector<QByteArray>& row : rs->textPointers) {
            w.startArray(quint64(row.size()));
            for (const QByteArray& p : row) w.append(p);
            w.endArray();
        }
        w.endArray();
        w.endArray();
    } else if (const auto* m = std::get_if<engine::ServerMessage>(&item)) {
        writeMessage(w, *m);
    } else if (const auto* d = std::get_if<engine::Done>(&item)) {
        w.startArray(2);
        w.append(qint64(kDone));
        w.append(d->rowCount);
        w.endArray();
    } else if (const auto* r = std::get_if<engine::ReturnStatus>(&item)) {
        w.startArray(2);
        w.append(qint64(kReturn));
        w.append(qint64(r->status));
        w.endArray();
    }
}

int orderCode(DateOrder o) { return o == DateOrder::DMY ? 1 : o == DateOrder::YMD ? 2 : 0; }
// The inverse of orderCode for its three codes. A code that is neither 1 nor 2 reads as MDY, which
// is also what an answer without an order gets.
DateOrder orderOf(qint64 code) { return code == 1 ? DateOrder::DMY : code == 2 ? DateOrder::YMD : DateOrder::MDY; }

// A strict reader over one body: any value of another type than asked, or a body that ends early,
// makes it fail, and everything after reads as empty.
class In {
public:
    explicit In(const QByteArray& body) : r_(body) {}

    // Joins two kinds of failure: a value this protocol does not accept, kept in ok_, and an error
    // of the CBOR parser itself.
    bool ok() { return ok_ && r_.lastError() == QCborError::NoError; }
    void fail() { ok_ = false; }

    bool enterMap() { return enter(r_.isMap()); }
    bool enterArray() { return enter(r_.isArray()); }
    // Also false after a failure, so loops over it end on bad input as well as at the end of a
    // container. The end of a loop therefore proves nothing; ok() must still be asked.
    bool hasNext() { return ok() && r_.hasNext(); }
    // Values the reader did not ask for (a later version's) are passed over.
    void leave() {
        while (ok() && r_.hasNext())
            if (!r_.next()) fail();
        // The reader may leave a container only once nothing remains in it, which is why the loop
        // above runs first.
        if (ok() && !r_.leaveContainer()) fail();
    }
    // At an array, before entering it: how many values it declares (-1 when it does not say).
    qint64 length() { return ok() && r_.isArray() && r_.isLengthKnown() ? qint64(r_.length()) : -1; }

    QString string() { return chunks<QString>(r_.isString(), [this] { return r_.readString(); }); }
    QByteArray bytes() { return chunks<QByteArray>(r_.isByteArray(), [this] { return r_.readByteArray(); }); }
    qint64 integer() {
        if (!ok() || !r_.isInteger()) {
            fail();
            return 0;
        }
        // The value is taken before next(), which moves the reader on to the following one.
        const qint64 v = r_.toInteger();
        r_.next();
        return v;
    }
    bool boolean() {
        if (!ok() || !r_.isBool()) {
            fail();
            return false;
        }
        const bool v = r_.toBool();
        r_.next();
        return v;
    }
    // Passes over one whole value, containers with their contents included.
    void skip() {
        if (ok() && !r_.next()) fail();
    }

private:
    // A text or byte string, which CBOR may send in pieces.
    template <typename T, typename Read>
    T chunks(bool is, Read read) {
        T out;
        if (!ok() || !is) {
            fail();
            return out;
        }
        // Even a string sent in one piece gives one Ok and then an end of string. Reading up to
        // that end also moves the reader past the value, so no next() is needed here.
        auto chunk = read();
        while (chunk.status == QCborStreamReader::Ok) {
            out += chunk.data;
            chunk = read();
        }
        if (chunk.status == QCborStreamReader::Error) fail();
        return out;
    }
    bool enter(bool is) {
        if (!ok() || !is || !r_.enterContainer()) {
            fail();
            return false;
        }
        return true;
    }
    QCborStreamReader r_;
    // Once false it stays false, which lets callers read several fields in a row and check once
    // afterwards.
    bool ok_ = true;
};

// Expects the array entered and the kind already read. Nothing is checked between the fields:
// after a failure the rest come back as 0 or empty, and the caller finds out through ok().
engine::ServerMessage readMessageFields(In& in) {
    engine::ServerMessage m;
    m.number = qint32(in.integer());
    m.severity = int(in.integer());
    m.state = int(in.integer());
    m.text = in.string();
    m.procedure = in.string();
    m.line = int(in.integer());
    return m;
}

// One item of a batch's list (its array already entered by the caller is not: this enters it).
bool readItem(In& in, BatchItem* item) {
    if (!in.enterArray()) return false;
    // A failed read gives 0, which is also kResultSet; that case then stops at its first
    // enterArray, since the reader has already failed.
    const qint64 kind = in.integer();
    switch (kind) {
        case kResultSet: {
            engine::ResultSet rs;
            if (!in.enterArray()) return false;
            while (in.hasNext()) {
                if (!in.enterArray()) return false;
                engine::ResultColumn c;
                c.name = in.string();
                const qint64 type = in.integer();
                // The failure is recorded and reading goes on; the item with this type is not
                // used, because readItem returns ok() at its end.
                if (type < 0 || type > qint64(ColumnType::Image)) in.fail();
                c.type = ColumnType(type);
                in.leave();
                rs.columns.push_back(std::move(c));
            }
            in.leave();
            // The declared length is just a claim by the sender, so it reserves room for at most
            // 1048576 rows; a longer list still grows as its rows really arrive. It must be asked
            // before the array is entered.
            if (const qint64 n = in.length(); n > 0) rs.rows.reserve(qMin<qint64>(n, 1 << 20));
            if (!in.enterArray()) return false;
            while (in.hasNext()) {
                QStringList row;
                // The same bound for the cells of a row, at 4096, since each row declares a length
                // of its own.
                if (const qint64 n = in.length(); n > 0) row.reserve(qMin<qint64>(n, 4096));
                if (!in.enterArray()) return false;
                while (in.hasNext()) row.push_back(in.string());
                in.leave();
                rs.rows.push_back(std::move(row));
            }
            in.leave();
            if (!in.enterArray()) return false;
            while (in.hasNext()) {
                if (!in.enterArray()) return false;
                QVector<QByteArray> row;
                while (in.hasNext()) row.push_back(in.bytes());
                in.leave();
                rs.textPointers.push_back(std::move(row));
            }
            in.leave();
            *item = std::move(rs);
            break;
        }
        case kMessage: *item = readMessageFields(in); break;
        case kDone: *item = engine::Done{in.integer()}; break;
        case kReturn: *item = engine::ReturnStatus{int(in.integer())}; break;
        // Unlike an unknown map key, an unknown kind is refused, as dropping it would silently
        // lose part of a batch's result.
        default: in.fail(); return false;
    }
    // Passes over further values at the end of the item, so an item's array can gain places at its
    // end without upsetting this reader.
    in.leave();
    return in.ok();
}

Decoded refused(qint32 number, const QString& why) {
    Decoded d;
    d.number = number;
    d.why = why;
    return d;
}

Decoded accepted() {
    Decoded d;
    d.ok = true;
    d.number = 0;
    return d;
}

// Reads the map's keys in turn; field is called with each key and reads its value (or skips it).
template <typename Field>
Decoded readMap(const QByteArray& body, Field field) {
    In in(body);
    if (!in.enterMap()) return refused(kBadFrame, QStringLiteral("the frame is not a CBOR map"));
    bool versioned = false;
    while (in.hasNext()) {
        const QString name = in.string();
        // A failed key reads as an empty name; stopping here keeps it from reaching the callback.
        if (!in.ok()) break;
        if (name == QLatin1String("v")) {
            const qint64 v = in.integer();
            if (!in.ok()) break;
            // Checked as soon as the key is met. startFrame writes it first, so a frame of another
            // version is refused before its other fields are interpreted.
            if (v != kProtocolVersion)
                return refused(kWrongVersion, QStringLiteral("the frame is of protocol version %1; this server speaks "
                                                             "version %2")
                                                  .arg(v)
                                                  .arg(kProtocolVersion));
            versioned = true;
            continue;
        }
        // The callback returns false when it has left the value unread. One that reads a value and
        // still returned false would make the skip swallow the next key.
        if (!field(name, in)) in.skip();
    }
    in.leave();
    // Asked before the version test, so a body cut short is told as malformed and not as lacking a
    // version.
    if (!in.ok()) return refused(kBadFrame, QStringLiteral("the frame is not well-formed CBOR of this protocol"));
    if (!versioned) return refused(kWrongVersion, QStringLiteral("the frame carries no protocol version"));
    return accepted();
}

// Leaves the map open: the caller adds its own keys and must close it with endMap.
void startFrame(CborOut& w, const char* op) {
    w.startMap();
    key(w, "v");
    w.append(qint64(kProtocolVersion));
    key(w, "op");
    w.append(QLatin1String(op));
}

}  // namespace

// The length counts the body without the header, so a body of 300 bytes is preceded by 00 00 01
// 2c.
QByteArray frame(const QByteArray& body) {
    QByteArray out;
    out.reserve(kFrameHeader + body.size());
    char header[kFrameHeader];
    qToBigEndian(quint32(body.size()), header);
    out.append(header, kFrameHeader);
    out.append(body);
    return out;
}

// A protocol error carries a number and a text, so the severity comes from the caller, and the
// state, procedure and line keep their defaults.
engine::ServerMessage messageOf(const ProtocolError& e, int severity) {
    engine::ServerMessage m;
    m.number = e.number;
    m.severity = severity;
    m.text = e.text;
    return m;
}

// Reads back what frame wrote. The result is widened to 64 bits, so a length of 2 GiB or more
// stays positive when compared with a limit.
qint64 frameLength(const char* header) { return qint64(qFromBigEndian<quint32>(header)); }

QByteArray encode(const Request& r) {
    CborOut w;
    switch (r.op) {
        case Request::Op::SignOn:
            startFrame(w, "signon");
            field(w, "user", r.user);
            field(w, "password", r.password);
            field(w, "workstation", r.workstation);
            field(w, "application", r.application);
            break;
        case Request::Op::Execute:
        case Request::Op::Use:
        case Request::Op::WriteText:
            // The three operations share one layout; the pointer and the data are added for
            // writetext alone. The timeout is sent even when it is 0, so each request states its
            // own.
            startFrame(w, r.op == Request::Op::Execute ? "exec" : r.op == Request::Op::Use ? "use" : "writetext");
            field(w, "text", r.text);
            if (r.op == Request::Op::WriteText) {
                field(w, "pointer", r.pointer);
                field(w, "data", r.data);
            }
            field(w, "timeout", qint64(r.timeout));
            break;
        case Request::Op::Bye: startFrame(w, "bye"); break;
    }
    w.endMap();
    return w.take();
}

// A refused sign-on has this same form, with ok false and the library's error and messages filled
// in; login, database and order then hold whatever the answer had by default.
QByteArray encode(const SignOnAnswer& a) {
    CborOut w;
    startFrame(w, "signon");
    key(w, "ok");
    w.append(a.signedOn);
    key(w, "liberr");
    w.append(qint64(a.outcome.libraryError));
    key(w, "libtext");
    w.append(a.outcome.libraryErrorText);
    key(w, "messages");
    w.startArray(quint64(a.outcome.messages.size()));
    for (const engine::ServerMessage& m : a.outcome.messages) writeMessage(w, m);
    w.endArray();
    key(w, "login");
    w.append(a.login);
    key(w, "db");
    w.append(a.database);
    key(w, "order");
    w.append(qint64(orderCode(a.order)));
    w.endMap();
    return w.take();
}

// The key ok also stands in a sign-on's answer; the reader tells the two apart by op, here
// outcome.
QByteArray encode(const BatchAnswer& a) {
    CborOut w;
    startFrame(w, "outcome");
    key(w, "ok");
    w.append(a.outcome.ok);
    key(w, "timedout");
    w.append(a.outcome.timedOut);
    key(w, "dead");
    w.append(a.dead);
    key(w, "db");
    w.append(a.database);
    key(w, "order");
    w.append(qint64(orderCode(a.order)));
    key(w, "items");
    w.startArray(quint64(a.outcome.items.size()));
    for (const BatchItem& item : a.outcome.items) writeItem(w, item);
    w.endArray();
    w.endMap();
    return w.take();
}

QByteArray encode(const ProtocolError& e) {
    CborOut w;
    startFrame(w, "error");
    key(w, "number");
    w.append(qint64(e.number));
    key(w, "text");
    w.append(e.text);
    w.endMap();
    return w.take();
}

Decoded decode(const QByteArray& body, Request* r) {
    // Held as text until the whole map is read, since op may come after the fields that belong to
    // it.
    QString op;
    bool hasTimeout = false;
    Decoded d = readMap(body, [&](const QString& name, In& in) {
        if (name == QLatin1String("op")) op = in.string();
        else if (name == QLatin1String("user")) r->user = in.string();
        else if (name == QLatin1String("password")) r->password = in.string();
        else if (name == QLatin1String("workstation")) r->workstation = in.string();
        else if (name == QLatin1String("application")) r->application = in.string();
        else if (name == QLatin1String("text")) r->text = in.string();
        else if (name == QLatin1String("pointer")) r->pointer = in.bytes();
        else if (name == QLatin1String("data")) r->data = in.bytes();
        else if (name == QLatin1String("timeout")) {
            const qint64 t = in.integer();
            // Bounded while still 64 bits wide, so a huge number cannot wrap on its way to int: -5
            // becomes 0 and 100000 becomes 86400.
            r->timeout = int(qBound(qint64(0), t, qint64(86400)));
            hasTimeout = true;
        } else return false;
        return true;
    });
    if (!d.ok) return d;
    // The names are matched exactly, case included. An unknown one is quoted back in the refusal,
    // cut to 40 characters.
    if (op == QLatin1String("signon")) r->op = Request::Op::SignOn;
    else if (op == QLatin1String("exec")) r->op = Request::Op::Execute;
    else if (op == QLatin1String("use")) r->op = Request::Op::Use;
    else if (op == QLatin1String("writetext")) r->op = Request::Op::WriteText;
    else if (op == QLatin1String("bye")) r->op = Request::Op::Bye;
    else return refused(kBadFrame, QStringLiteral("the frame asks for no known operation (%1)").arg(op.left(40)));
    Q_UNUSED(hasTimeout);
    return d;
}

Decoded decode(const QByteArray& body, Answer* a) {
    QString op;
    // Both kinds of answer use ok and order, so the two are kept aside until op says where they
    // belong.
    bool ok = false;
    qint64 order = 0;
    Decoded d = readMap(body, [&](const QString& name, In& in) {
        if (name == QLatin1String("op")) op = in.string();
        else if (name == QLatin1String("ok")) ok = in.boolean();
        else if (name == QLatin1String("timedout")) a->batch.outcome.timedOut = in.boolean();
        else if (name == QLatin1String("dead")) a->batch.dead = in.boolean();
        else if (name == QLatin1String("db")) {
            // Read once and stored in both halves, because a second read would take the next value
            // in the map.
            const QString db = in.string();
            a->batch.database = db;
            a->signOn.database = db;
        } else if (name == QLatin1String("order")) order = in.integer();
        else if (name == QLatin1String("liberr")) a->signOn.outcome.libraryError = int(in.integer());
        else if (name == QLatin1String("libtext")) a->signOn.outcome.libraryErrorText = in.string();
        else if (name == QLatin1String("login")) a->signOn.login = in.string();
        else if (name == QLatin1String("number")) a->error.number = qint32(in.integer());
        else if (name == QLatin1String("text")) a->error.text = in.string();
        else if (name == QLatin1String("messages")) {
            // Returning true says that the key was known, not that it was read well: the reader
            // has recorded the failure, and readMap refuses the body for it.
            if (!in.enterArray()) return true;
            while (in.hasNext()) {
                if (!in.enterArray()) return true;
                // Each message carries its kind even in this list, because writeMessage serves
                // both lists; another kind here makes the body fail.
                if (in.integer() != kMessage) in.fail();
                a->signOn.outcome.messages.push_back(readMessageFields(in));
                in.leave();
            }
            in.leave();
        } else if (name == QLatin1String("items")) {
            // Reserves at most 65536 places, whatever length the sender declares.
            if (const qint64 n = in.length(); n > 0) a->batch.outcome.items.reserve(qMin<qint64>(n, 1 << 16));
            if (!in.enterArray()) return true;
            while (in.hasNext()) {
                BatchItem item;
                if (!readItem(in, &item)) return true;
                a->batch.outcome.items.push_back(std::move(item));
            }
            in.leave();
        } else return false;
        return true;
    });
    if (!d.ok) return d;
    a->signOn.order = orderOf(order);
    a->batch.order = orderOf(order);
    // Just the half named by kind is meaningful to the caller; the other may hold shared values
    // such as the database and the order.
    if (op == QLatin1String("signon")) {
        a->kind = Answer::Kind::SignOn;
        a->signOn.signedOn = ok;
    } else if (op == QLatin1String("outcome")) {
        a->kind = Answer::Kind::Batch;
        a->batch.outcome.ok = ok;
    } else if (op == QLatin1String("error")) {
        a->kind = Answer::Kind::Error;
    } else {
        return refused(kBadFrame, QStringLiteral("the answer is of no known kind (%1)").arg(op.left(40)));
    }
    return d;
}

}  // namespace koru::remote
