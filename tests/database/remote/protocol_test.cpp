// The office server's frames: what a batch returns comes back as the engine gave it, and what is
// not a frame of the protocol is refused with its number.
#include "database/remote/protocol.h"

#include <gtest/gtest.h>

#include <QCborStreamWriter>

#include <algorithm>
#include <limits>
#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

using engine::BatchItem;
using engine::ColumnType;

// Puts a result set together as given. Nothing checks that rows or pointers match the columns in
// number; the pointers stay empty unless a case is about them.
engine::ResultSet resultSet(QVector<engine::ResultColumn> columns, QVector<QStringList> rows,
                            QVector<QVector<QByteArray>> pointers = {}) {
    engine::ResultSet rs;
    rs.columns = std::move(columns);
    rs.rows = std::move(rows);
    rs.textPointers = std::move(pointers);
    return rs;
}

// The outcome as the workstation reads it back from the server's answer.
remote::BatchAnswer roundTrip(const remote::BatchAnswer& sent) {
    remote::Answer got;
    const remote::Decoded d = remote::decode(remote::encode(sent), &got);
    // A failed decode is recorded but does not stop the test, since ASSERT cannot be used in a
    // function that returns a value. The caller then compares whatever the answer holds.
    EXPECT_TRUE(d.ok) << d.why.toStdString();
    EXPECT_EQ(got.kind, remote::Answer::Kind::Batch);
    return got.batch;
}

// Compares two outcomes item by item and in order. A failed ASSERT leaves this function only, and
// the calling test goes on to its next case.
void expectSameItems(const QVector<BatchItem>& a, const QVector<BatchItem>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        // Both items must hold the same alternative before any field is read: std::get on b[i]
        // throws when it holds another.
        ASSERT_EQ(a[i].index(), b[i].index());
        if (const auto* rs = std::get_if<engine::ResultSet>(&a[i])) {
            const auto& other = std::get<engine::ResultSet>(b[i]);
            ASSERT_EQ(rs->columns.size(), other.columns.size());
            for (int c = 0; c < rs->columns.size(); ++c) {
                EXPECT_EQ(rs->columns[c].name, other.columns[c].name);
                EXPECT_EQ(rs->columns[c].type, other.columns[c].type);
            }
            EXPECT_EQ(rs->rows, other.rows);
            EXPECT_EQ(rs->textPointers, other.textPointers);
        } else if (const auto* m = std::get_if<engine::ServerMessage>(&a[i])) {
            const auto& other = std::get<engine::ServerMessage>(b[i]);
            EXPECT_EQ(m->number, other.number);
            EXPECT_EQ(m->severity, other.severity);
            EXPECT_EQ(m->state, other.state);
            EXPECT_EQ(m->text, other.text);
            EXPECT_EQ(m->procedure, other.procedure);
            EXPECT_EQ(m->line, other.line);
        } else if (const auto* d = std::get_if<engine::Done>(&a[i])) {
            EXPECT_EQ(d->rowCount, std::get<engine::Done>(b[i]).rowCount);
        } else {
            // What is left must be a return status. std::get throws on anything else, so a new
            // kind of item needs a branch of its own above.
            EXPECT_EQ(std::get<engine::ReturnStatus>(a[i]).status, std::get<engine::ReturnStatus>(b[i]).status);
        }
    }
}

TEST(RemoteFrames, ABatchsOutcomeComesBackAsTheEngineGaveIt) {
    // The numeric fields all differ (21140, 14, 2, 7), so two that were swapped on the way would
    // show. The text mixes ASCII and Chinese.
    engine::ServerMessage m;
    m.number = 21140;
    m.severity = 14;
    m.state = 2;
    m.text = QStringLiteral("The login uw may not do this: 客户 needs the right CreateClient.");
    m.procedure = QStringLiteral("CL_CHN_INSERT_CLIENT");
    m.line = 7;
    // Cells travel as texts: "NULL" is a word of four letters here and must stay distinct from the
    // empty cell in the row below it. The text pointer gives its length, 3, because it begins with
    // a zero byte, at which a plain C string would end. A row count of -1 must come back negative
    // and not as 0.
    const struct {
        const char* what;
        QVector<BatchItem> items;
        bool ok;
    } cases[] = {
        {"nothing", {}, true},
        {"an empty result set", {resultSet({{"last_cert_no", ColumnType::Int}}, {}), engine::Done{0}}, true},
        {"money, NULL, dates and Chinese as wire texts",
         {resultSet({{"premium", ColumnType::Money}, {"insured", ColumnType::Char}, {"expiry", ColumnType::DateTime}},
                    {{"922337203685477.5807", "NULL", "Jan  1 1900 12:00:00:000AM"},
                     {"-0.0001", QStringLiteral("大洋航运有限公司"), ""}}),
          engine::Done{2}, engine::ReturnStatus{0}},
         true},
        {"text pointers",
         {resultSet({{"doc_text", ColumnType::Text}}, {{"abc"}}, {{QByteArray("\x00\x01\xff", 3)}})},
         true},
        {"a refusal", {m, engine::ReturnStatus{1}}, false},
        {"a row count of none", {engine::Done{-1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remote::BatchAnswer sent;
        sent.outcome.ok = c.ok;
        sent.outcome.items = c.items;
        sent.database = QStringLiteral("KORU");
        sent.order = engine::DateOrder::DMY;
        const remote::BatchAnswer got = roundTrip(sent);
        EXPECT_EQ(got.outcome.ok, c.ok);
        // Neither flag was set in what was sent, so both must come back false.
        EXPECT_FALSE(got.outcome.timedOut);
        EXPECT_FALSE(got.dead);
        EXPECT_EQ(got.database, "KORU");
        EXPECT_EQ(got.order, engine::DateOrder::DMY);
        expectSameItems(c.items, got.outcome.items);
    }
}

// A map of the given fields, as a peer of any kind could write it.
template <typename Write>
QByteArray cbor(Write write) {
    // Gives the bare body, without the length that goes before it in a frame. The callback opens
    // and closes its own container, so a case can also write an array where a map is due.
    QByteArray out;
    QCborStreamWriter w(&out);
    write(w);
    return out;
}

// A refusal's frame holds a number and a text: its bytes are the standard writer's, at every length
// and size a value's head changes shape, and the texts and numbers come back as they went.
TEST(RemoteFrames, FramesAreStandardCborAtEveryHeadSize) {
    const auto text = [](qsizetype n, QChar c = u'a') { return QString(n, c); };
    // CBOR keeps a value up to 23 in the head byte itself; 24, 256, 65536 and 2^32 are where the
    // head grows to one, two, four and eight more bytes. A negative n is stored as -1 - n, so -24
    // still fits the first byte (23) and -25 does not (24). Texts count their UTF-8 bytes: the 30
    // accented letters have length 60.
    const struct {
        qint64 number;
        QString text;
    } cases[] = {
        {0, QString()},
        {23, text(23)},
        {24, text(24)},
        {-1, text(255)},
        {-24, text(256)},
        {-25, text(65535)},
        {255, text(65536)},
        {256, QStringLiteral("大洋航运有限公司")},
        {65535, text(30, QChar(0x00e9))},  // Latin-1 beyond ASCII: two bytes each
        {65536, QStringLiteral("mixed ascii, then 客户")},
        {qint64(0xffffffff), QStringLiteral("x")},
        {qint64(0x100000000), QStringLiteral("y")},
        {-qint64(0x100000000) - 1, QStringLiteral("z")},
        {std::numeric_limits<qint64>::max(), QStringLiteral("max")},
        {std::numeric_limits<qint64>::min(), QStringLiteral("min")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        SCOPED_TRACE(c.text.size());
        // The comparison is byte for byte, so the order of the fields and the map opened without a
        // count are part of what encode() must keep to.
        const QByteArray standard = cbor([&](QCborStreamWriter& w) {
            w.startMap();
            w.append(QLatin1String("v"));
            w.append(qint64(remote::kProtocolVersion));
            w.append(QLatin1String("op"));
            w.append(QLatin1String("error"));
            w.append(QLatin1String("number"));
            w.append(c.number);
            w.append(QLatin1String("text"));
            w.append(c.text);
            w.endMap();
        });
        // The frame's number is a message number: the edges of a 64-bit head are tried through
        // the row count of a batch below.
        remote::ProtocolError e;
        // An error number has 32 bits. 4294967295, for one, is clamped to 2147483647 and then no
        // longer equals the case's number, so the comparison with the standard bytes is passed
        // over and only the round trip is checked.
        e.number = qint32(
            std::clamp<qint64>(c.number, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
        e.text = c.text;
        if (e.number == c.number) {
            EXPECT_EQ(remote::encode(e), standard);
        }
        remote::Answer got;
        ASSERT_TRUE(remote::decode(remote::encode(e), &got).ok);
        EXPECT_EQ(got.error.number, e.number);
        EXPECT_EQ(got.error.text, c.text);

        // Here the number travels whole, as a 64-bit row count, and the text serves as column name
        // and as cells. The pointer's length is the text's modulo 300, which keeps 23, 24, 255 and
        // 256 as they are and cuts 65536 to 136.
        remote::BatchAnswer sent;
        sent.outcome.items = {resultSet({{c.text, ColumnType::Char}}, {{c.text, c.text}},
                                        {{QByteArray(int(c.text.size() % 300), '\xff')}}),
                              engine::Done{c.number}};
        expectSameItems(sent.outcome.items, roundTrip(sent).outcome.items);
    }
}

TEST(RemoteFrames, ARequestThatIsNotOneOfTheProtocolsIsRefusedWithItsNumber) {
    const auto map = [](std::initializer_list<std::pair<const char*, QVariant>> fields) {
        return cbor([&](QCborStreamWriter& w) {
            w.startMap();
            for (const auto& [k, v] : fields) {
                w.append(QLatin1String(k));
                // A string is written as text and any other value as an integer; the cases need no
                // other types.
                if (v.typeId() == QMetaType::QString) w.append(v.toString());
                else w.append(qint64(v.toLongLong()));
            }
            w.endMap();
        });
    };
    // The number tells the kinds of refusal apart: a missing or different version gives
    // kWrongVersion, and a body that is no map, is cut short, names an unknown operation or has a
    // field of the wrong type gives kBadFrame. A field with an unknown name is passed over and the
    // request is taken.
    const struct {
        const char* what;
        QByteArray body;
        qint32 number;  // 0: taken
    } cases[] = {
        {"no CBOR at all", "hello, server", remote::kBadFrame},
        {"an empty body", QByteArray(), remote::kBadFrame},
        {"an array, not a map", cbor([](QCborStreamWriter& w) {
             w.startArray(1);
             w.append(qint64(1));
             w.endArray();
         }),
         remote::kBadFrame},
        {"no version", map({{"op", QStringLiteral("exec")}, {"text", QStringLiteral("select 1")}}),
         remote::kWrongVersion},
        {"a later version", map({{"v", 2}, {"op", QStringLiteral("exec")}}), remote::kWrongVersion},
        {"no known operation", map({{"v", 1}, {"op", QStringLiteral("drop")}}), remote::kBadFrame},
        {"a text that is a number", map({{"v", 1}, {"op", QStringLiteral("exec")}, {"text", 7}}), remote::kBadFrame},
        {"cut short", remote::encode(remote::Request{}).left(9), remote::kBadFrame},
        {"a batch",
         map({{"v", 1}, {"op", QStringLiteral("exec")}, {"text", QStringLiteral("select 1")}, {"timeout", 5}}), 0},
        {"unknown fields of a later minor change", map({{"v", 1}, {"op", QStringLiteral("bye")}, {"colour", 3}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remote::Request r;
        const remote::Decoded d = remote::decode(c.body, &r);
        // Decoding must succeed for exactly the cases whose number is 0. A refused one must also
        // say why.
        EXPECT_EQ(d.ok, c.number == 0) << d.why.toStdString();
        if (c.number) {
            EXPECT_EQ(d.number, c.number);
            EXPECT_FALSE(d.why.isEmpty());
        }
    }
    // The sign-on's fields, and a batch's time-out held to a day.
    remote::Request signOn;
    signOn.op = remote::Request::Op::SignOn;
    signOn.user = QStringLiteral("uw");
    signOn.password = QStringLiteral("p@ss 密码");
    signOn.workstation = QStringLiteral("WS1");
    signOn.application = QStringLiteral("KORU");
    remote::Request back;
    ASSERT_TRUE(remote::decode(remote::encode(signOn), &back).ok);
    EXPECT_EQ(back.op, remote::Request::Op::SignOn);
    EXPECT_EQ(back.password, signOn.password);
    EXPECT_EQ(back.workstation, "WS1");
    remote::Request late;
    // A time-out that is too long is cut down and not refused: 999999999 becomes 86400, the
    // seconds of 24 hours. The request is taken without a text as well, whereas a text of the
    // wrong type was refused above.
    ASSERT_TRUE(remote::decode(map({{"v", 1}, {"op", QStringLiteral("exec")}, {"timeout", 999999999}}), &late).ok);
    EXPECT_EQ(late.timeout, 86400);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
