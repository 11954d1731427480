#pragma once
// A server directory with one login and one business database whose tables each test creates.

#include "database/engine/engine.h"
#include "database/engine/master.h"
#include "database/engine/server.h"
#include "database/engine/sqlite_store.h"
#include "database/engine/store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QVector>

#include <memory>
#include <variant>

#include <sys/stat.h>

namespace koru::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("KORU_FAST_HASH", "1");
        ASSERT_TRUE(tmp_.isValid());
        dir_ = QDir(tmp_.path()).filePath("server");
        ASSERT_TRUE(QDir().mkpath(dir_));
        ::chmod(QFile::encodeName(dir_).constData(), 0700);
        {
            engine::SqliteStore m(engine::master::masterPath(dir_));
            engine::master::ensureSchema(m);
        }
        { engine::SqliteStore db(QDir(dir_).filePath("koru.db")); }
        ASSERT_TRUE(engine::addUser(dir_, "alice", "s3cret", "koru").ok);
    }
    void TearDown() override { engine::clearFaults(place()); }

    QString place() const { return "sqlite:" + dir_; }

    std::unique_ptr<engine::Session> login(const QString& user = "alice", const QString& pw = "s3cret") {
        auto out = engine::connect(place(), user, pw, "ws", "TEST");
        EXPECT_TRUE(out.session) << out.libraryErrorText.toStdString();
        return std::move(out.session);
    }

    // Plain SQL straight on the database file, for set-up and for looking behind the engine.
    engine::StoreResult sql(const QString& text, const QVariantList& params = {}) {
        engine::SqliteStore db(QDir(dir_).filePath("koru.db"));
        return db.query(text, params);
    }

    QTemporaryDir tmp_;
    QString dir_;
};

inline QVector<engine::ServerMessage> messages(const engine::BatchOutcome& out) {
    QVector<engine::ServerMessage> m;
    for (const auto& item : out.items)
        if (const auto* x = std::get_if<engine::ServerMessage>(&item)) m.push_back(*x);
    return m;
}

inline QVector<engine::ResultSet> resultSets(const engine::BatchOutcome& out) {
    QVector<engine::ResultSet> r;
    for (const auto& item : out.items)
        if (const auto* x = std::get_if<engine::ResultSet>(&item)) r.push_back(*x);
    return r;
}

inline bool hasMessage(const engine::BatchOutcome& out, qint32 number) {
    for (const auto& m : messages(out))
        if (m.number == number) return true;
    return false;
}

}  // namespace koru::test
