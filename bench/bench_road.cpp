// The server work of a first policy, on each store: the demo worksheet's new business (W900000070,
// a warehouse in Ningbo) taken from its general information's Next >> through Rate, Quote and
// Issue to its bind. The program's own screens and cores walk the road once on a copy of the demo
// office, and what they sent is kept step by step: the command batches (the rating routine's
// among them) and the statements the store ran. Each iteration then starts from a fresh copy of
// the office and
// - "procedures": sends the batches again on one session, through the engine and KORU's
//   procedures, and has the bind worker bind the request as it does on a server;
// - "raw": the store's raw client runs the statements again, transactions as they were, each text
//   prepared once, the same values bound, every row read.
// The time of each step is kept as a counter; the copy, the sign-on and the checks are not timed.
#include "bench/program.h"
#include "bench/ratios.h"
#include "bench/raw_pg.h"
#include "bench/raw_sqlite.h"
#include "bench/replay.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "database/engine/engine.h"
#include "database/engine/server.h"
#include "database/jobs/bind_worker.h"
#include "newbusiness/MLSaveQuoteBind_cr.h"
#include "newbusiness/frmMLSaveQuoteBind.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/quote.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <libpq-fe.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace koru;
using koru::bench::RawPg;
using koru::bench::Statement;
using Lite = koru::bench::RawSqlite;
using Clock = std::chrono::steady_clock;

const char* const kWip = "W900000070";

enum Step { GInfoSave, Rating, Quote, Issue, Bind, kSteps };
const char* const kStepNames[kSteps] = {"ginfo_save", "rating", "quote", "issue", "bind"};

// What one step sent: the client's batches (none for the bind, which the worker does), and what
// the store ran for them.
struct StepRecord {
    QStringList batches;
    std::vector<Statement> statements;
};

// The policy number the road's issue takes: the demo range's next one.
QString gIssuedPolicyNo;

// Runs work with the step's batches and statements recorded.
template <class Work>
bool record(StepRecord& into, Work work) {
    const koru::bench::StatementRecorder statements(&into.statements);
    dbclient::setBatchObserver([&into](const QString& batch) { into.batches.append(batch); });
    const bool done = work();
    dbclient::setBatchObserver({});
    return done;
}

std::unique_ptr<engine::Session> openSession(const QString& place, const QString& user, const QString& password) {
    engine::LoginOutcome login = engine::connect(place, user, password, QStringLiteral("BENCH"), QStringLiteral("BENCH"));
    if (!login.session) return nullptr;
    login.session->use(QStringLiteral("KORU"));
    return std::move(login.session);
}

// The first column of the first row of a select on the session; empty when none.
QString firstValue(engine::Session& session, const QString& select) {
    const engine::BatchOutcome out = session.execute(select);
    for (const engine::BatchItem& item : out.items)
        if (const auto* results = std::get_if<engine::ResultSet>(&item);
            results && !results->rows.isEmpty() && !results->rows.first().isEmpty())
            return results->rows.first().first().trimmed();
    return {};
}

// What the demo office lacks for this road: the main producer's whole production share, which the
// user gives on the producer tab and the general information's save asks for; and a number range
// of the product for the branch chosen on the policy details (the demo's range is no branch's).
// The login name stands in the text: it is the bench's own (DEMO or koru_bench), never typed.
// The rows are written as the office's administrator (the server's owner, as koru-admin signs on):
// a user's plain inserts are refused.
QString completeDemoOffice(const QString& place, const QString& user) {
    engine::LoginOutcome owner = engine::connectAsOwner(place, QStringLiteral("BENCH"));
    if (!owner.session) return QStringLiteral("cannot sign on as the server's owner to complete the demo office");
    const std::unique_ptr<engine::Session> session = std::move(owner.session);
    session->use(QStringLiteral("KORU"));
    const engine::BatchOutcome share = session->execute(
        QStringLiteral("insert into tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, certificate_no, "
                       "renewal_cert_no, endorsement_no, producer_cd, producer_role_cd, location_no, comm_pct, "
                       "comm_type_cd, comm_src_cd, comm_amt, premium_amt, share_pct, userid_cd) values ('%1', '1', "
                       "'001', 0, '000000', 0, '1', 'L', 0, 15, 'P', 'PC', 0, 0, 100, 'DEMO')")
            .arg(QLatin1String(kWip)));
    const engine::BatchOutcome range = session->execute(
        QStringLiteral("insert into tpolrnge (ref_group_cd, product_cd, branch_cd, seq_no, range_prefix, "
                       "start_policy_no, end_policy_no, current_policy_no) values ('CHN001', 'PRP01', 'SH', 1, 'PA', "
                       "1, 99999999, 1000)"));
    // A login of the bench's own (PostgreSQL) is a user of the office in the demo user's group, and
    // underwrites with the demo underwriter's authority.
    const bool own = user.compare(QLatin1String("DEMO"), Qt::CaseInsensitive) != 0;
    const bool profile =
        !own || session
                    ->execute(QStringLiteral("insert into tuserid (ref_group_cd, userid_cd, password_exp_date, "
                                             "user_suspend_fg, branch_cd, user_group_cd) select ref_group_cd, '%1', "
                                             "'2099-12-31T00:00:00.000', 'N', branch_cd, user_group_cd from tuserid "
                                             "where userid_cd = 'DEMO'")
                                  .arg(user))
                    .ok;
    const bool authority =
        !own ||
        session
            ->execute(QStringLiteral("insert into tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                     "autho_limit) select ref_group_cd, '%1', product_cd, user_permission_cd, "
                                     "autho_limit from tproduqt where userid_cd = 'DEMO'")
                          .arg(user))
            .ok;
    return share.ok && range.ok && profile && authority ? QString()
                                             : QStringLiteral("the demo office could not be completed for the road");
}

// The road walked once through the program on a signed-on copy of the office, step by step;
// what failed, or empty.
QString walkRoad(const QString& place, const QString& user, const QString& password,
                 std::array<StepRecord, kSteps>& steps) {
    koru::bench::setUpProgram();
    QString why = koru::bench::signOnAsShell(place, user, password);
    if (!why.isEmpty()) return why;
    forms::ScriptedResponder boxes;
    const auto said = [&boxes](const char* what) { return QString::fromLatin1(what) + ": " + boxes.texts().join(" / "); };

    // The general information of the demo worksheet's new business, resumed as the process
    // status hands it over, with what the user chooses on its policy details screen.
    koru::bench::resumeDemoNewBusiness(QString::fromLatin1(kWip));
    QPointer<QWidget> screen = forms::createScreen(QStringLiteral("frmGInfoML"));
    auto* ginfo = dynamic_cast<GInfoScreen*>(screen.data());
    if (!ginfo) return said("the general information did not open");
    screen->show();
    QApplication::processEvents();
    koru::bench::choosePolicyDetails();
    record(steps[GInfoSave], [&] {
        ginfo->cmdGenLnOK->click();
        QApplication::processEvents();
        return true;
    });
    auto* rating = qobject_cast<frmNewRate*>(forms::loadedScreen(QStringLiteral("frmNewRate")));
    if (!rating) return said("Next >> did not open the rating screen");

    // Rate, with the rating routine on the server signed on to, as the program's settings name it.
    gstrKoruServer = gstrMainServer;
    gstrDatabase = gstrMainDatabase;
    record(steps[Rating], [&] {
        rating->cmdRate->click();
        QApplication::processEvents();
        return true;
    });
    auto check = openSession(place, user, password);
    if (!check) return QStringLiteral("cannot sign on to look at the rating");
    if (firstValue(*check, QStringLiteral("select count(*) from twrkgrid where wip_no = '%1' and rated_fg = 'Y'")
                               .arg(QLatin1String(kWip)))
            .toInt() == 0)
        return said("Rate rated no row");
    check.reset();

    // Quote: the rated iteration is kept and the work goes on in the next.
    const QString quoted = gstrWipIterNo;
    record(steps[Quote], [] {
        IssueQuote();
        return true;
    });
    if (gstrWipIterNo == quoted) return said("the quote took no new iteration");

    // Issue from Save/Quote/Bind: the question whether to undo the quote answered yes (the issue
    // asks it of a quoted WIP), the number screen's proposal taken with OK; the bind is left to the
    // worker's step, so the issue does not wait for it.
    gstrProductCd = QStringLiteral("PRP01");
    gstrPrevRecordTypeCd.clear();
    giQuoteOption = 0;
    gstrAdminType = QStringLiteral(" ");
    gstrSaveAction.clear();
    gBindWaitTiming = {1, 1};
    auto* sqb = qobject_cast<frmMLSaveQuoteBind*>(LoadScreen(QStringLiteral("frmMLSaveQuoteBind")));
    if (!sqb) return said("Save/Quote/Bind did not open");
    record(steps[Issue], [&] { return MLSaveQuoteBind_cr::frmMLSaveQuoteBind_cmdIssue_Click_Core(*sqb); });
    gBindWaitTiming = {};
    gIssuedPolicyNo = gstrPolicyNo.trimmed();
    if (gIssuedPolicyNo.isEmpty()) return said("the issue took no policy number");

    auto session = openSession(place, user, password);
    if (!session) return QStringLiteral("the bind worker could not sign on");
    int bound = 0;
    record(steps[Bind], [&] {
        bound = jobs::BindWorker().runPass(*session);
        return true;
    });
    if (bound != 1) return QStringLiteral("the bind worker bound %1 requests, not one").arg(bound);
    for (QWidget* w : forms::loadedScreens()) delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SqlExit();
    return {};
}

// A store the road runs on, fresh each time from the demo office as it was made.
class RoadStore {
public:
    virtual ~RoadStore() = default;
    // A fresh copy of the office; its place, or empty (why says what failed).
    virtual QString freshCopy() = 0;
    virtual void dropCopy() = 0;

    QString why, user, password;
    std::array<StepRecord, kSteps> steps;
    size_t batches = 0, statements = 0;

    // The road walked through the program on a copy, once.
    void walk() {
        if (!why.isEmpty()) return;
        const QString place = freshCopy();
        if (place.isEmpty()) return;
        why = walkRoad(place, user, password, steps);
        dropCopy();
        for (const StepRecord& s : steps) {
            batches += size_t(s.batches.size());
            statements += s.statements.size();
        }
    }
};

class SqliteRoadStore : public RoadStore {
public:
    SqliteRoadStore() {
        const engine::AdminResult init = engine::initServer(templateDir(), "KORU", true);
        if (!init.ok) why = "initServer: " + init.error;
        user = QStringLiteral("DEMO");
        if (why.isEmpty()) why = completeDemoOffice("sqlite:" + templateDir(), user);
        walk();
    }
    QString freshCopy() override {
        copy_ = std::make_unique<QTemporaryDir>();
        const QDir from(templateDir());
        for (const QString& f : from.entryList(QDir::Files))
            if (!QFile::copy(from.filePath(f), QDir(copy_->path()).filePath(f))) {
                why = "cannot copy " + f;
                return {};
            }
        // The local login is trusted only in a directory its owner alone can read.
        ::chmod(QFile::encodeName(copy_->path()).constData(), 0700);
        return "sqlite:" + copy_->path();
    }
    void dropCopy() override { copy_.reset(); }
    QString file() const { return QDir(copy_->path()).filePath("KORU.db"); }
    QString masterFile() const { return QDir(copy_->path()).filePath("master.db"); }

private:
    QString templateDir() const { return QDir(template_.path()).filePath("server"); }
    QTemporaryDir template_;
    std::unique_ptr<QTemporaryDir> copy_;
};

// PostgreSQL: the office made once in a database of its own, copied by CREATE DATABASE ...
// TEMPLATE for each run; the cluster's superuser (the operating-system user, by peer) makes and
// drops the copies.
class PgRoadStore : public RoadStore {
public:
    PgRoadStore() {
        const QString base = qEnvironmentVariable("KORU_BENCH_PG_PLACE");
        if (base.isEmpty()) {
            why = QStringLiteral("no PostgreSQL cluster: set KORU_BENCH_PG_PLACE");
            return;
        }
        prefix_ = base.left(base.lastIndexOf(u'/') + 1);
        if (!admin("DROP DATABASE IF EXISTS koru_road_run WITH (FORCE)") ||
            !admin("DROP DATABASE IF EXISTS koru_road_office WITH (FORCE)") || !admin("CREATE DATABASE koru_road_office"))
            return;
        const koru::bench::PgBenchServer server(prefix_ + "koru_road_office");
        if (!server.why.isEmpty()) {
            why = server.why;
            return;
        }
        user = server.user;
        password = server.password;
        why = completeDemoOffice(server.place, user);
        walk();
    }
    ~PgRoadStore() override { admin("DROP DATABASE IF EXISTS koru_road_office WITH (FORCE)"); }
    QString freshCopy() override {
        if (!admin("CREATE DATABASE koru_road_run TEMPLATE koru_road_office")) return {};
        return place();
    }
    void dropCopy() override { admin("DROP DATABASE IF EXISTS koru_road_run WITH (FORCE)"); }
    QString place() const { return prefix_ + "koru_road_run"; }

private:
    // One command as the cluster's superuser, on its maintenance database.
    bool admin(const char* sql) {
        const QByteArray uri = (prefix_ + "postgres").toUtf8();
        PGconn* c = PQconnectdb(uri.constData());
        PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql) : nullptr;
        const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok) why = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c)).trimmed();
        PQclear(r);
        PQfinish(c);
        return ok;
    }
    QString prefix_;
};

SqliteRoadStore& sqliteStore() {
    static SqliteRoadStore s;
    return s;
}
PgRoadStore& pgStore() {
    static PgRoadStore s;
    return s;
}

bool ready(benchmark::State& state, RoadStore& store) {
    if (store.why.isEmpty()) return true;
    state.SkipWithError(qPrintable(store.why));
    return false;
}

// Seconds of each step over the iterations, as counters of milliseconds per iteration.
struct StepTimes {
    std::array<double, kSteps> seconds{};
    template <class Work>
    void time(Step step, Work work) {
        const auto start = Clock::now();
        work();
        seconds[size_t(step)] += std::chrono::duration<double>(Clock::now() - start).count();
    }
    void report(benchmark::State& state) const {
        for (int s = 0; s < kSteps; ++s)
            state.counters[std::string(kStepNames[s]) + "_ms"] =
                benchmark::Counter(seconds[size_t(s)] * 1000, benchmark::Counter::kAvgIterations);
    }
};

// Whether the copy holds the issued policy, bound.
bool bound(engine::Session& session) {
    return firstValue(session, "select count(*) from tpolkey where policy_no = '" + gIssuedPolicyNo + "'") == u"1";
}

// The batches sent again on one session, and the bind worker's pass.
void procedures(benchmark::State& state, RoadStore& store) {
    if (!ready(state, store)) return;
    StepTimes times;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString place = store.freshCopy();
        auto session = place.isEmpty() ? nullptr : openSession(place, store.user, store.password);
        if (!session) {
            state.SkipWithError("the session could not sign on to a fresh copy");
            break;
        }
        state.ResumeTiming();
        for (int s = GInfoSave; s < Bind; ++s)
            times.time(Step(s), [&] {
                for (const QString& batch : store.steps[size_t(s)].batches)
                    if (!session->execute(batch).ok) ++failed;
            });
        int done = 0;
        times.time(Bind, [&] { done = jobs::BindWorker().runPass(*session); });
        state.PauseTiming();
        const bool issued = done == 1 && bound(*session);
        session.reset();
        store.dropCopy();
        state.ResumeTiming();
        if (!issued) {
            state.SkipWithError("the road did not end in a bound policy");
            break;
        }
    }
    times.report(state);
    state.counters["batches"] = double(store.batches);
    state.counters["failed_batches"] = failed;
}

// The statements run again by the raw client; Open makes its connection to a fresh copy.
template <class Raw, class Replay, class Open>
void raw(benchmark::State& state, RoadStore& store, Open open) {
    if (!ready(state, store)) return;
    StepTimes times;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Raw> db = open();
        if (!db || !db->error.empty()) {
            state.SkipWithError(db ? db->error.c_str() : "no fresh copy");
            break;
        }
        state.ResumeTiming();
        failed = 0;
        for (int s = GInfoSave; s < kSteps; ++s)
            times.time(Step(s), [&] {
                Replay replay(*db, store.steps[size_t(s)].statements);
                failed += replay.run();
            });
        state.PauseTiming();
        db.reset();
        store.dropCopy();
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["statements"] = double(store.statements);
    state.counters["failed"] = failed;
}

void BM_SQLite_Procedures(benchmark::State& state) { procedures(state, sqliteStore()); }
void BM_SQLite_Raw(benchmark::State& state) {
    SqliteRoadStore& store = sqliteStore();
    raw<Lite, koru::bench::SqliteReplay>(state, store, [&store]() -> std::unique_ptr<Lite> {
        if (store.freshCopy().isEmpty()) return nullptr;
        auto db = std::make_unique<Lite>(store.file());
        // The rating routine signs on within the road: its login is read from the master database.
        db->exec(("ATTACH DATABASE '" + store.masterFile().toStdString() + "' AS master").c_str());
        return db;
    });
}
void BM_PostgreSQL_Procedures(benchmark::State& state) { procedures(state, pgStore()); }
void BM_PostgreSQL_Raw(benchmark::State& state) {
    PgRoadStore& store = pgStore();
    raw<RawPg, koru::bench::PgReplay>(state, store, [&store]() -> std::unique_ptr<RawPg> {
        const QString place = store.freshCopy();
        if (place.isEmpty()) return nullptr;
        return std::make_unique<RawPg>(place, QString(), QString());
    });
}

BENCHMARK(BM_SQLite_Procedures)->Unit(benchmark::kMillisecond)->Iterations(10)->Name("Road/SQLite/procedures");
BENCHMARK(BM_SQLite_Raw)->Unit(benchmark::kMillisecond)->Iterations(10)->Name("Road/SQLite/raw");
BENCHMARK(BM_PostgreSQL_Procedures)->Unit(benchmark::kMillisecond)->Iterations(5)->Name("Road/PostgreSQL/procedures");
BENCHMARK(BM_PostgreSQL_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->Name("Road/PostgreSQL/raw");

// The whole road's server time on one line, beside its goal.
void printRoadTime(const char* store) {
    const auto& t = koru::bench::timings();
    const auto it = t.find(std::string("Road/") + store + "/procedures");
    if (it == t.end()) {
        std::printf("%-44s n/a\n", (std::string("Road's server time, ") + store).c_str());
        return;
    }
    std::printf("%-44s %8.1f ms  goal < 1000 ms: %s\n", (std::string("Road's server time, ") + store).c_str(),
                it->second * 1000, it->second < 1.0 ? "met" : "MISSED");
}

void printRatios() {
    std::printf("\nRatios of real time per iteration\n");
    for (const char* store : {"SQLite", "PostgreSQL"}) {
        const std::string at = std::string("Road/") + store;
        koru::bench::printRatio(std::string("First policy's server work, ") + store, at + "/procedures", at + "/raw",
                                2.0);
        printRoadTime(store);
    }
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
