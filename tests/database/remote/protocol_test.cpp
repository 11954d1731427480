// The office server's frames: what a batch returns comes back as the engine gave it, and what is
// not a frame of the protocol is refused with its number.
#include "database/remote/protocol.h"

#include <gtest/gtest.h>

#include <QCborStreamWriter>

#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

using engine::BatchItem;
using engine::ColumnType;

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
    EXPECT_TRUE(d.ok) << d.why.toStdString();
    EXPECT_EQ(got.kind, remote::Answer::Kind::Batch);
    return got.batch;
}

void expectSameItems(const QVector<BatchItem>& a, const QVector<BatchItem>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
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
            EXPECT_EQ(std::get<engine::ReturnStatus>(a[i]).status, std::get<engine::ReturnStatus>(b[i]).status);
        }
    }
}

TEST(RemoteFrames, ABatchsOutcomeComesBackAsTheEngineGaveIt) {
    engine::ServerMessage m;
    m.number = 21140;
    m.severity = 14;
    m.state = 2;
    m.text = QStringLiteral("The login uw may not do this: 客户 needs the right CreateClient.");
    m.procedure = QStringLiteral("CL_CHN_INSERT_CLIENT");
    m.line = 7;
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
        {"text pointers", {resultSet({{"doc_text", ColumnType::Text}}, {{"abc"}}, {{QByteArray("\x00\x01\xff", 3)}})}, true},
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
        EXPECT_FALSE(got.outcome.timedOut);
        EXPECT_FALSE(got.dead);
        EXPECT_EQ(got.database, "KORU");
        EXPECT_EQ(got.order, engine::DateOrder::DMY);
        expectSameItems(c.items, got.outcome.items);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
