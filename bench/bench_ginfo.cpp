// The general information of the demo office's new business in work, loaded and taken through
// Next >> (its save, which opens the rating screen), on each store: through the real screen; its
// command batches sent again through the client library alone; and the store's raw client running
// the statements they ran (each text prepared once, the same values bound, every row read).
#include "app/screens.h"
#include "app/services.h"
#include "bench/embedded_server.h"
#include "bench/profile.h"
#include "bench/program.h"
#include "bench/ratios.h"
#include "bench/raw_pg.h"
#include "bench/raw_sqlite.h"
#include "bench/replay.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "database/engine/server.h"
#include "database/engine/store.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "shell/Lang_for_cr.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace koru;
using koru::bench::RawPg;
using Lite = koru::bench::RawSqlite;
using koru::bench::setUpProgram;

using koru::bench::Statement;

// One load and Next >>: the screen made and shown, Next >> clicked, every screen it opened gone
// again. Boxes take their default answer. False when the screen did not open or Next >> did not
// get to the rating screen.
bool loadAndSave() {
    // The demo office's new business in work.
    koru::bench::resumeDemoNewBusiness(QStringLiteral("W900000010"));
    QPointer<QWidget> screen = forms::createScreen(QStringLiteral("frmGInfoML"));
    if (!screen) return false;
    screen->show();
    QApplication::processEvents();
    auto* g = dynamic_cast<GInfoScreen*>(screen.data());
    if (!g) return false;
    koru::bench::choosePolicyDetails();
    g->cmdGenLnOK->click();
    QApplication::processEvents();
    const bool rated = forms::loadedScreen(QStringLiteral("frmNewRate")) != nullptr;
    for (QWidget* w : forms::loadedScreens()) delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rated;
}

// What one load and save sent: the command batches, and the statements they ran.
std::vector<Statement> recordOnce(QStringList* batches, QString* why) {
    std::vector<Statement> seen;
    bool opened = false;
    {
        const koru::bench::StatementRecorder recorder(&seen);
        dbclient::setBatchObserver([&](const QString& batch) { batches->append(batch); });
        opened = loadAndSave();
        dbclient::setBatchObserver({});
    }
    if (!opened) *why = QStringLiteral("the general information did not open or Next >> did not save");
    return seen;
}

// A fresh demo office on the store; the session signed on to it, its statements recorded.
struct Office {
    QString why;
    std::vector<Statement> statements;
    QStringList batches;
    int boxes = 0;
    void prepare(const QString& place, const QString& user, const QString& password) {
        setUpProgram();
        why = koru::bench::signOnAsShell(place, user, password);
        if (!why.isEmpty()) return;
        // The download has just written the Windows directory: the screen is opened at once, as
        // the first one after the sign-on is.
        forms::ScriptedResponder answers;
        // The first run fills caches the rest find filled.
        if (!loadAndSave()) {
            why = "the general information did not open or Next >> did not save: " + answers.texts().join(" / ");
            return;
        }
        statements = recordOnce(&batches, &why);
        boxes = int(answers.boxes().size());
        for (const auto& b : answers.boxes()) std::fprintf(stderr, "box: %s\n", qPrintable(b.text));
    }
};

struct SqliteOffice : Office {
    std::unique_ptr<koru::bench::EmbeddedServer> server = (setUpProgram(), std::make_unique<koru::bench::EmbeddedServer>());
    SqliteOffice() {
        if (!(why = server->why).isEmpty()) return;
        prepare(server->place, QStringLiteral("DEMO"), QString());
    }
};

struct PgOffice : Office {
    std::unique_ptr<koru::bench::PgBenchServer> owned = (setUpProgram(), std::make_unique<koru::bench::PgBenchServer>());
    koru::bench::PgBenchServer& server = *owned;
    PgOffice() {
        why = server.why;
        if (why.isEmpty()) prepare(server.place, server.user, server.password);
    }
};

SqliteOffice& sqliteOffice() {
    static SqliteOffice o;
    return o;
}
PgOffice& pgOffice() {
    static PgOffice o;
    return o;
}


template <class O>
void screenPath(benchmark::State& state, O& o) {
    if (!o.why.isEmpty()) {
        state.SkipWithError(qPrintable(o.why));
        return;
    }
    forms::ScriptedResponder answers;
    // With KORU_BENCH_PROFILE set, which statements and calls the load and Next >> sent.
    koru::bench::Profile profile;
    if (profile.on()) {
        engine::setStatementObserver([&](const QString& sql, const QVariantList&) { profile.statement(sql); });
        dbclient::setBatchObserver([&](const QString& text) { profile.batch(text); });
    }
    bool ok = true;
    for (auto _ : state)
        if (!loadAndSave()) {
            state.SkipWithError("the general information did not open or Next >> did not save");
            ok = false;
            break;
        }
    if (profile.on()) {
        engine::setStatementObserver({});
        dbclient::setBatchObserver({});
    }
    if (!ok) return;
    profile.print("general information load and Next >>", int(state.iterations()));
    state.counters["statements"] = double(o.statements.size());
    state.counters["batches"] = double(o.batches.size());
    state.counters["boxes"] = o.boxes;
}

// The database side of the screen path alone: the batches the screen sent, sent again through
// the client library on the session, every result and row read as the screens read them.
template <class O>
void clientPath(benchmark::State& state, O& o) {
    if (!o.why.isEmpty()) {
        state.SkipWithError(qPrintable(o.why));
        return;
    }
    forms::ScriptedResponder answers;
    int failed = 0;
    for (auto _ : state) {
        failed = 0;
        for (const QString& batch : o.batches) {
            SqlCmd(giDBConn, batch);
            if (SqlExec(giDBConn) != 1) ++failed;
            while (SqlResults(giDBConn) == 1) {
                const int columns = SqlNumCols(giDBConn);
                for (int rc = SqlNextRow(giDBConn); rc != -2 && rc != 0; rc = SqlNextRow(giDBConn))
                    for (qint16 c = 1; c <= columns; ++c) benchmark::DoNotOptimize(SqlData(giDBConn, c));
            }
            SqlRetStatus(giDBConn);
        }
    }
    state.counters["batches"] = double(o.batches.size());
    state.counters["failed"] = failed;
    state.counters["boxes"] = double(answers.boxes().size()) / double(state.iterations());
    for (const auto& b : answers.boxes().mid(0, 3)) std::fprintf(stderr, "client box: %s\n", qPrintable(b.text));
}

// SQLite: each text prepared once, the recorded values bound, every row stepped through.
void rawSqlite(benchmark::State& state, SqliteOffice& o) {
    if (!o.why.isEmpty()) {
        state.SkipWithError(qPrintable(o.why));
        return;
    }
    Lite db(o.server->file);
    koru::bench::SqliteReplay replay(db, o.statements);
    int failed = 0;
    for (auto _ : state) failed = replay.run();
    state.counters["statements"] = double(replay.size());
    state.counters["failed"] = failed;
}

// PostgreSQL: each text prepared once on the connection, the recorded values sent as text.
void rawPg(benchmark::State& state, PgOffice& o) {
    if (!o.why.isEmpty()) {
        state.SkipWithError(qPrintable(o.why));
        return;
    }
    // The process's own role, as the engine reaches the tables: the office's login is no role.
    RawPg db(o.server.place, QString(), QString());
    if (!db.ok()) {
        state.SkipWithError(db.error.c_str());
        return;
    }
    koru::bench::PgReplay replay(db, o.statements);
    int failed = 0;
    for (auto _ : state) failed = replay.run();
    state.counters["statements"] = double(replay.size());
    state.counters["failed"] = failed;
}

void BM_SQLite_Screen(benchmark::State& state) { screenPath(state, sqliteOffice()); }
void BM_SQLite_Client(benchmark::State& state) { clientPath(state, sqliteOffice()); }
void BM_SQLite_Raw(benchmark::State& state) { rawSqlite(state, sqliteOffice()); }
void BM_PostgreSQL_Screen(benchmark::State& state) { screenPath(state, pgOffice()); }
void BM_PostgreSQL_Client(benchmark::State& state) { clientPath(state, pgOffice()); }
void BM_PostgreSQL_Raw(benchmark::State& state) { rawPg(state, pgOffice()); }

BENCHMARK(BM_SQLite_Screen)->Unit(benchmark::kMillisecond)->Iterations(20)->Name("GInfoLoadSave/SQLite/screen");
BENCHMARK(BM_SQLite_Client)->Unit(benchmark::kMillisecond)->Iterations(50)->Name("GInfoLoadSave/SQLite/client");
BENCHMARK(BM_SQLite_Raw)->Unit(benchmark::kMillisecond)->Iterations(50)->Name("GInfoLoadSave/SQLite/raw");
BENCHMARK(BM_PostgreSQL_Screen)->Unit(benchmark::kMillisecond)->Iterations(10)->Name("GInfoLoadSave/PostgreSQL/screen");
BENCHMARK(BM_PostgreSQL_Client)->Unit(benchmark::kMillisecond)->Iterations(20)->Name("GInfoLoadSave/PostgreSQL/client");
BENCHMARK(BM_PostgreSQL_Raw)->Unit(benchmark::kMillisecond)->Iterations(20)->Name("GInfoLoadSave/PostgreSQL/raw");

void printRatios() {
    std::printf("\nRatios of real time per iteration\n");
    for (const char* store : {"SQLite", "PostgreSQL"}) {
        const std::string at = std::string("GInfoLoadSave/") + store;
        koru::bench::printRatio(std::string("General information load and Next >>, ") + store, at + "/screen",
                                at + "/raw", 3.0);
        koru::bench::printRatio(std::string("  its database side, ") + store, at + "/client", at + "/raw", 2.0);
    }
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
