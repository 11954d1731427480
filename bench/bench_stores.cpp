// The embedded store beside the shared-office one, each beside plain SQL on its own store: a
// one-row procedure call, and the login download of the session's texts. The PostgreSQL half
// runs on KORU_BENCH_PG_PLACE (scripts/koru bench starts a throwaway cluster for it), as a login
// of its own, in this process and through the office's server as a workstation reaches it; without
// the variable it reports itself skipped.
#include "bench/embedded_server.h"
#include "bench/office_server.h"
#include "bench/ratios.h"
#include "bench/raw_pg.h"
#include "bench/raw_sqlite.h"
#include "bench/tls_echo.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "database/engine/server.h"
#include "database/remote/protocol.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"
#include "shell/Lang_for_cr.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QUuid>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using koru::engine::BatchOutcome;
using koru::engine::ResultSet;
using koru::bench::pgText;
using koru::bench::RawPg;

// The office the speed complaint came from had about this many texts in its language.
constexpr int kLabels = 30000;
// Both counts are floors, not exact sizes: seed adds only the ids still missing, so an office that
// already holds more texts keeps them. The raw downloads expect at least 30000 + 10000 = 40000
// rows in all.
constexpr int kMessages = 10000;
// The language id that is seeded and then downloaded. textsSql writes the same 1 as a literal in
// its IN list, so the two must change together.
constexpr int kEnglish = 1;

// What cl_cr_tuserid_prs selects.
const char* const kUserSql =
    "SELECT pol_iss_off_cd, pol_iss_off_sub_cd, iss_comp_cd, country_cd, prodn_src_cd, manager_cd, "
    "manager_type_cd, language_id, branch_cd FROM tuserid WHERE userid_cd = ? AND ref_group_cd = ?";
// Asks for the same row as kUserSql with DEMO and CHN001 bound, so the engine and raw timings
// cover equal results: one row of nine columns.
const char* const kUserCall = "exec cl_cr_tuserid_prs 'DEMO', 'CHN001'";

// The plain select a raw client makes for the download: the rows of the language and of English,
// in the order of the primary key (id, language), the language's own text kept over the English
// one where an id has both. For English both bounds name the same rows.
QString textsSql(const char* table, const char* id, const char* text) {
    // The order by id matters to keep(), which compares a row only with the last one it took: the
    // two rows of an id must be neighbours. Which of the two languages comes first makes no
    // difference there.
    return QStringLiteral("SELECT %1, language_id, %2 FROM %3 WHERE language_id IN (?, 1) ORDER BY %1, language_id")
        .arg(QLatin1String(id), QLatin1String(text), QLatin1String(table));
}
// Column 0 is the id, 1 the language and 2 the text; liteTexts and pgTexts read them by these
// positions.
const QString kLabelSql = textsSql("tlabel", "label_id", "label_text");
const QString kMessageSql = textsSql("tmessage", "message_id", "message_text");

// The bytes WriteRecordFile lays down for the same rows, written in one go.
bool writeRecords(const QString& path, int recordLength, const std::vector<std::pair<qint32, QByteArray>>& rows) {
    // The whole file is built in memory first. Record n starts at (n - 1) * recordLength, so with
    // records of 100 bytes number 3 starts at byte 200, and an id without a row leaves a record of
    // zero bytes.
    QByteArray file;
    for (const auto& [number, text] : rows) {
        // Records are numbered from 1; a smaller number would give an offset before the start of
        // the buffer.
        if (number < 1) continue;
        const qint64 at = qint64(number - 1) * recordLength;
        // Grows only, and by whole records: the last record is padded to its full length, and a
        // lower number arriving later does not cut the file.
        if (file.size() < at + recordLength) file.resize(at + recordLength, '\0');
        // Two bytes of each record hold the text's length, so a longer text is cut to recordLength
        // - 2 bytes.
        const QByteArray bytes = text.left(recordLength - 2);
        // The length goes first, low byte first, then the text. "Label 7 of the bench office" has
        // 27 bytes, so its record begins 1B 00 and the text follows at offset 2.
        qToLittleEndian<quint16>(quint16(bytes.size()), file.data() + at);
        std::copy(bytes.cbegin(), bytes.cend(), file.begin() + at + 2);
    }
    // The result is not looked at, since on a first run there is nothing to remove.
    QFile::remove(path);
    QFile f(path);
    // True only when the file opened, every byte was taken and the flush succeeded; the file is
    // closed when f goes out of scope.
    return f.open(QIODevice::WriteOnly) && f.write(file) == file.size() && f.flush();
}

// The id is part of the text, so the seeded rows differ from each other and are the same in each
// run.
QByteArray labelText(int id) { return "Label " + QByteArray::number(id) + " of the bench office"; }
QByteArray messageText(int id) {
    return "Message " + QByteArray::number(id) +
           ": the bench office checks this text is downloaded whole, up to its end.";
}

// Ids of language 1 still missing for the seed to reach `wanted` rows, the lowest free ones.
QVector<int> missingIds(const QSet<int>& present, int wanted) {
    // With ids 1 and 3 present and 5 wanted, the result is 2, 4 and 5: the gaps are filled first,
    // then the numbers go on upwards.
    QVector<int> ids;
    // The condition counts the ids present as well as the new ones, so an office that already has
    // enough gets an empty list, and seeding it a second time adds nothing.
    for (int id = 1; present.size() + ids.size() < wanted; ++id)
        if (!present.contains(id)) ids << id;
    return ids;
}

// --- Embedded store ----------------------------------------------------------------------

using Lite = koru::bench::RawSqlite;

// Brings language 1 up to `wanted` rows of table, in one transaction.
bool seed(Lite& db, const char* table, const char* id, const char* text, int wanted, QByteArray (*make)(int)) {
    // The ids already there are read first because the key is (id, language): inserting one of
    // them again would fail.
    QSet<int> present;
    sqlite3_stmt* q = db.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE language_id = ?").arg(QLatin1String(id), QLatin1String(table)).toUtf8());
    if (!q) return false;
    // SQLite counts parameters from 1 but result columns from 0, hence the 0 in the read below.
    sqlite3_bind_int(q, 1, kEnglish);
    while (sqlite3_step(q) == SQLITE_ROW) present << sqlite3_column_int(q, 0);
    // The select is finished before the inserts into the same table begin.
    sqlite3_finalize(q);
    const auto missing = missingIds(present, wanted);
    return db.insertAll(db.prepare(QStringLiteral("INSERT INTO %1 (%2, language_id, %3) VALUES (?, ?, ?)")
                                       .arg(QLatin1String(table), QLatin1String(id), QLatin1String(text))
                                       .toUtf8()),
                        [&](sqlite3_stmt* ins, int k) {
                            // Answering false says that there is no row k, which is how the list's
                            // end is told to insertAll.
                            if (k >= int(missing.size())) return false;
                            const int n = missing[k];
                            const QByteArray t = make(n);
                            sqlite3_bind_int(ins, 1, n);
                            sqlite3_bind_int(ins, 2, kEnglish);
                            // SQLITE_TRANSIENT makes SQLite copy the bytes at once. It is needed
                            // because t is gone when this function returns, before the insert is
                            // stepped.
                            sqlite3_bind_text(ins, 3, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                            return true;
                        });
}

// --- Shared-office store -----------------------------------------------------------------

// Brings language 1 up to `wanted` rows of table, in one transaction.
bool seed(RawPg& pg, const char* table, const char* id, const char* text, int wanted, QByteArray (*make)(int)) {
    // The same work as the SQLite seed above, but with named prepared statements and with the
    // transaction opened and closed here.
    const QString sel =
        QStringLiteral("SELECT %1 FROM %2 WHERE language_id = ?").arg(QLatin1String(id), QLatin1String(table));
    const QString ins = QStringLiteral("INSERT INTO %1 (%2, language_id, %3) VALUES (?, ?, ?)")
                            .arg(QLatin1String(table), QLatin1String(id), QLatin1String(text));
    if (!pg.prepare("seed_sel", pgText(sel)) || !pg.prepare("seed_ins", pgText(ins))) return false;
    // Parameters are passed as text. The array is kept in a variable so that the pointer handed to
    // run stays valid through the call.
    const QByteArray english = QByteArray::number(kEnglish);
    QSet<int> present;
    PGresult* r = pg.run("seed_sel", {english.constData()});
    if (!r) return false;
    for (int i = 0; i < PQntuples(r); ++i) present << std::atoi(PQgetvalue(r, i, 0));
    PQclear(r);
    // One transaction spares a commit for each of up to 30000 inserts, and leaves the table as it
    // was when one of them fails.
    if (!pg.command("BEGIN")) return false;
    bool ok = true;
    for (int n : missingIds(present, wanted)) {
        const QByteArray number = QByteArray::number(n), t = make(n);
        PGresult* done = pg.run("seed_ins", {number.constData(), english.constData(), t.constData()});
        // A null result means the insert failed. PostgreSQL refuses further work in that
        // transaction, so the loop stops here.
        if (!done) {
            ok = false;
            break;
        }
        PQclear(done);
    }
    // The command stands on the left of && so that the transaction is closed in either case; the
    // ok on the right keeps the answer false after a ROLLBACK that itself succeeded.
    ok = pg.command(ok ? "COMMIT" : "ROLLBACK") && ok;
    // Statement names last as long as the connection. Freeing them lets the next seed, for the
    // other table, prepare the same two names again.
    pg.command("DEALLOCATE seed_sel");
    pg.command("DEALLOCATE seed_ins");
    return ok;
}

// --- The two offices -----------------------------------------------------------------------

// The first result set of a batch, or null.
const ResultSet* firstResult(const BatchOutcome& out) {
    // The pointer leads into out and is good only while that outcome lives, so callers keep the
    // outcome in a variable and do not pass a temporary.
    for (const auto& item : out.items)
        if (const auto* rs = std::get_if<ResultSet>(&item)) return rs;
    return nullptr;
}

// What the benchmarks need of one office: the engine session and the client library's connection,
// each signed on separately with the same login. The constructors of the derived types fill it in,
// and an empty why after construction means that both are ready.
struct Office {
    QString place;
    QString user;
    QString password;
    std::unique_ptr<koru::engine::Session> session;
    qint16 clientConn = 0;  // the shell's main connection to this office
    QString why;            // set when the office could not be made
};

// Signs on as the shell does after its login dialog: the main connection over the client
// library, into KORU.
bool openClient(Office& o) {
    using namespace koru;
    // These globals are shared by the offices, so each sign-on overwrites the one before. The
    // connection's number is therefore saved in the office, and clientCall and engineDownload put
    // it back before they work.
    giDBConn = 0;
    gstrMainServer = o.place;
    gstrMainUser = gstrEnsureUserID = o.user;
    gstrMainPassword = o.password;
    gstrMainDatabase = QStringLiteral("KORU");
    // Takes the message boxes raised during the sign-on, so that their texts can be given as the
    // reason of a failure.
    forms::ScriptedResponder boxes;
    if (ConnectMainSession() != 1) {
        o.why = "the client library could not sign on: " + boxes.texts().join(" / ");
        return false;
    }
    o.clientConn = giDBConn;
    return true;
}

// Opens the session that engineCall times directly, without the client library. On failure session
// stays null and why is set, so why must be looked at before the session is used.
bool openSession(Office& o) {
    auto login = koru::engine::connect(o.place, o.user, o.password, "bench", "BENCH");
    if (!login.session) {
        o.why = "engine login failed: " + login.libraryErrorText;
        return false;
    }
    o.session = std::move(login.session);
    o.session->use("KORU");
    return true;
}

// The embedded office: the texts are seeded through the raw connection first, and only then do the
// engine and the client library sign on. The constructor stops at the first failure and leaves its
// reason in why.
struct LiteOffice : Office {
    koru::bench::EmbeddedServer server;
    std::unique_ptr<Lite> raw;
    LiteOffice() {
        // Assigns and tests in one step: the server's own failure becomes the office's, and
        // nothing further is opened.
        if (!(why = server.why).isEmpty()) return;
        place = server.place;
        user = QStringLiteral("DEMO");
        raw = std::make_unique<Lite>(server.file);
        if (!raw->error.empty() || !seed(*raw, "tlabel", "label_id", "label_text", kLabels, labelText) ||
            !seed(*raw, "tmessage", "message_id", "message_text", kMessages, messageText)) {
            why = "seed: " + QString::fromStdString(raw->error);
            return;
        }
        if (!openSession(*this)) return;
        // The result needs no test: a failure has set why, which officeReady checks before each
        // benchmark.
        openClient(*this);
    }
};

// The same steps as LiteOffice on PostgreSQL. A missing cluster ends up in why like any other
// failure, so the benchmarks on this office are skipped and the rest still run.
struct PgOffice : Office {
    std::unique_ptr<RawPg> raw;
    PgOffice() {
        // Only its texts are copied into the office; the object itself ends with the constructor.
        const koru::bench::PgBenchServer server;
        place = server.place;
        user = server.user;
        password = server.password;
        if (!server.why.isEmpty()) {
            why = server.why;
            return;
        }
        raw = std::make_unique<RawPg>(place, QString(), QString());
        if (!raw->ok() || !seed(*raw, "tlabel", "label_id", "label_text", kLabels, labelText) ||
            !seed(*raw, "tmessage", "message_id", "message_text", kMessages, messageText)) {
            why = "seed: " + QString::fromStdString(raw->error);
            return;
        }
        if (!openSession(*this)) return;
        openClient(*this);
    }
};

// Built at the first call and kept until the program ends, since the library may enter a benchmark
// function several times while it settles the number of iterations. The benchmarks call this
// before their loop, so sign-on and seeding are not timed. A failed office is not tried again.
LiteOffice& lite() {
    static LiteOffice o;
    return o;
}
PgOffice& pg() {
    static PgOffice o;
    return o;
}

// The same office and login, through the office's server.
struct ServerOffice : Office {
    // Held by pointer because it can be started only once the PostgreSQL office is known to be
    // ready.
    std::unique_ptr<koru::bench::BenchOfficeServer> server;
    ServerOffice() {
        // Builds the PostgreSQL office if no benchmark has yet. Its construction ends before this
        // one's, so at exit it is destroyed after this office, which works on its database.
        PgOffice& db = pg();
        if (!db.why.isEmpty()) {
            why = db.why;
            return;
        }
        server = std::make_unique<koru::bench::BenchOfficeServer>(db.place);
        if (!server->why.isEmpty()) {
            why = "office server: " + server->why;
            return;
        }
        // Only the place differs from the in-process office. The seeded data and the login are the
        // same, so the difference in time is that of the way through the server.
        place = server->place;
        user = db.user;
        password = db.password;
        if (!openSession(*this)) return;
        openClient(*this);
    }
};
ServerOffice& viaServer() {
    static ServerOffice o;
    return o;
}

// This release of the library takes a C string only.
void skip(benchmark::State& state, const std::string& why) { state.SkipWithError(why.c_str()); }

// Must come before any use of session or raw, which may be null in an office that could not be
// made.
bool officeReady(benchmark::State& state, const Office& o) {
    if (o.why.isEmpty()) return true;
    skip(state, o.why.toStdString());
    return false;
}

// --- One-row procedure call --------------------------------------------------------------

bool callReturnsRow(benchmark::State& state, koru::engine::Session& s) {
    // One call outside the timing shows that the procedure works, so that a quick failure is not
    // measured as a quick call.
    const BatchOutcome out = s.execute(kUserCall);
    const ResultSet* rs = firstResult(out);
    // Nine is the number of columns in kUserSql.
    if (out.ok && rs && rs->rows.size() == 1 && rs->rows.first().size() == 9) return true;
    skip(state, "cl_cr_tuserid_prs did not return the DEMO row");
    return false;
}

void engineCall(benchmark::State& state, Office& o) {
    // The order counts: the session is dereferenced only after officeReady has found the office
    // complete.
    if (!officeReady(state, o) || !callReturnsRow(state, *o.session)) return;
    for (auto _ : state) {
        // The outcome is also destroyed within the iteration, so the time includes freeing the
        // rows.
        auto out = o.session->execute(kUserCall);
        benchmark::DoNotOptimize(out);
    }
}

void BM_Call_SQLite_Engine(benchmark::State& state) { engineCall(state, lite()); }
void BM_Call_PostgreSQL_Engine(benchmark::State& state) { engineCall(state, pg()); }
void BM_Call_Server_Engine(benchmark::State& state) { engineCall(state, viaServer()); }

// The call's own request and answer frames, as the workstation and the server encode them,
// through the transport alone (tls_echo.h).
void transportCall(benchmark::State& state) {
    PgOffice& o = pg();
    if (!officeReady(state, o) || !callReturnsRow(state, *o.session)) return;
    koru::remote::Request request;
    request.text = QString::fromLatin1(kUserCall);
    koru::remote::BatchAnswer answer;
    // The procedure runs once, in process, to get a real answer to encode. The timed loop sends
    // finished frames and runs no SQL.
    answer.outcome = o.session->execute(kUserCall);
    answer.database = o.session->currentDatabase();
    // Static, so the echo server is started once and keeps the frames of the first entry, however
    // often this function is entered.
    static koru::bench::TlsEcho echo(koru::remote::encode(request), koru::remote::encode(answer));
    if (!echo.why.isEmpty()) return skip(state, echo.why.toStdString());
    for (auto _ : state)
        if (!echo.call()) return skip(state, "the echo server did not answer");
    // Encoded again after the loop, only to report the sizes; this is not part of the time.
    state.counters["request_bytes"] = double(koru::remote::encode(request).size());
    state.counters["answer_bytes"] = double(koru::remote::encode(answer).size());
}

void BM_Call_Server_Transport(benchmark::State& state) { transportCall(state); }

// As a screen makes the call: the command text through the command layer on the main
// connection, then each row's columns read as text, then what is left cleared.
void clientCall(benchmark::State& state, Office& o) {
    using namespace koru;
    if (!officeReady(state, o)) return;
    // Makes this office's connection the current one, since another office may have signed on
    // last.
    giDBConn = giSqlConn = o.clientConn;
    forms::ScriptedResponder boxes;
    int rows = 0;
    for (auto _ : state) {
        // Set back in each iteration, so the check after the loop judges the last call and not a
        // sum.
        rows = 0;
        if (SQL_Select(o.clientConn, kUserCall) == dbclient::SUCCEED)
            while (SqlNextRow(o.clientConn) == dbclient::REG_ROW) {
                ++rows;
                // The client library counts columns from 1, unlike the raw clients below.
                for (qint16 c = 1; c <= 9; ++c) benchmark::DoNotOptimize(SqlData(o.clientConn, c));
            }
        // Done after a failed select too, so that nothing is left on the connection when the next
        // iteration sends its command.
        SQL_FlushResults(o.clientConn);
    }
    if (rows != 1) skip(state, "the client path did not return the DEMO row: " + boxes.texts().join(" / ").toStdString());
}

void BM_Call_SQLite_Client(benchmark::State& state) { clientCall(state, lite()); }
void BM_Call_PostgreSQL_Client(benchmark::State& state) { clientCall(state, pg()); }
void BM_Call_Server_Client(benchmark::State& state) { clientCall(state, viaServer()); }

void BM_Call_SQLite_Raw(benchmark::State& state) {
    LiteOffice& o = lite();
    if (!officeReady(state, o)) return;
    // Prepared once, outside the timing: the baseline is the cost of binding, stepping and reading
    // alone.
    sqlite3_stmt* st = o.raw->prepare(kUserSql);
    if (!st) {
        skip(state, o.raw->error);
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        // Each call comes with its own arguments: bound anew, as any caller of a prepared
        // statement binds them.
        sqlite3_bind_text(st, 1, "DEMO", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, "CHN001", -1, SQLITE_TRANSIENT);
        // An error ends this loop just as the last row does; it then shows as a wrong row count
        // after the timing.
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < 9; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        }
        // SQLite refuses to bind a statement that has been stepped and not reset, so the next
        // iteration depends on this.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (rows != 1) skip(state, "the raw select did not return the DEMO row");
}

void BM_Call_PostgreSQL_Raw(benchmark::State& state) {
    PgOffice& o = pg();
    if (!officeReady(state, o)) return;
    if (!o.raw->prepare("user_row", pgText(kUserSql))) {
        skip(state, o.raw->error);
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        PGresult* r = o.raw->run("user_row", {"DEMO", "CHN001"});
        if (!r) break;
        rows = PQntuples(r);
        // The test on rows keeps PQgetvalue from being asked for row 0 of an empty result.
        for (int c = 0; c < 9 && rows > 0; ++c) benchmark::DoNotOptimize(PQgetvalue(r, 0, c));
        PQclear(r);
    }
    // The connection outlives this function, and a second entry prepares the same name, which
    // PostgreSQL refuses while the old statement exists.
    o.raw->command("DEALLOCATE user_row");
    if (rows != 1) skip(state, "the raw select did not return the DEMO row: " + o.raw->error);
}

// --- Login download of the session's texts ------------------------------------------------

struct WinDir {
    QTemporaryDir dir;
    // Points KORU_WINDIR at a temporary folder, which is removed with its files when the program
    // ends.
    WinDir() { qputenv("KORU_WINDIR", dir.path().toUtf8()); }
};
WinDir& windir() {
    static WinDir w;
    return w;
}

// Zero when the file does not exist, so a download that wrote nothing is counted as 0 records.
qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

void engineDownload(benchmark::State& state, Office& o) {
    using namespace koru;
    if (!officeReady(state, o)) return;
    // Called for its effect alone: the folder must be set before the first download writes its
    // files.
    windir();
    giDBConn = giSqlConn = o.clientConn;
    gstrRefGroupCd = QStringLiteral("CHN001");
    gstrLanguageName = QStringLiteral("English");
    gstrLanguageID = QString::number(kEnglish);
    forms::ScriptedResponder boxes;
    bool done = true;
    // The download stands on the left of && so that it runs in each iteration, while one failure
    // keeps done false to the end.
    for (auto _ : state) done = Lang_for_cr::DownloadLanguageTexts() && done;
    // Records have a fixed length, so size divided by length gives the number of record places,
    // ids without a text included.
    const qint64 labels = fileSize(gstrLabelFilename) / kLabelRecordLength;
    const qint64 messages = fileSize(gstrMsgFilename) / kMessageRecordLength;
    // A message box counts as a failure even when the download reported success.
    if (!done || !boxes.boxes().isEmpty())
        skip(state, ("the download stopped: " + boxes.texts().join(" / ")).toStdString());
    else if (gobjLabel.Fetch(1).isEmpty() || gobjMessage.Fetch(1).isEmpty())
        skip(state, "the downloaded files do not hold the seeded texts");
    state.counters["label_records"] = double(labels);
    state.counters["message_records"] = double(messages);
}

void BM_Download_SQLite_Engine(benchmark::State& state) { engineDownload(state, lite()); }
void BM_Download_PostgreSQL_Engine(benchmark::State& state) { engineDownload(state, pg()); }
void BM_Download_Server_Engine(benchmark::State& state) { engineDownload(state, viaServer()); }

// Rows of one text query in id order: the text in the language, else in English (NULL reads
// empty).
using Texts = std::vector<std::pair<qint32, QByteArray>>;

// Takes one row of the walk: a second row of an id is the language's own text.
void keep(Texts& out, qint32 id, qint32 language, QByteArray text) {
    // From the rows (7, 1, "Name") and (7, 2, "Nom") one entry stays, 7 with "Nom". An English row
    // that comes second is dropped, and an id with only an English row keeps that text.
    if (!out.empty() && out.back().first == id) {
        if (language != kEnglish) out.back().second = std::move(text);
        return;
    }
    out.emplace_back(id, std::move(text));
}

Texts liteTexts(sqlite3_stmt* st) {
    Texts out;
    sqlite3_bind_int(st, 1, kEnglish);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The text is fetched before its byte count, as SQLite wants it, and copied at once
        // because the pointer is valid only until the next step. NULL gives a null pointer and
        // becomes an empty text.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        keep(out, sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
             t ? QByteArray(t, sqlite3_column_bytes(st, 2)) : QByteArray());
    }
    sqlite3_reset(st);
    return out;
}

void BM_Download_SQLite_Raw(benchmark::State& state) {
    LiteOffice& o = lite();
    if (!officeReady(state, o)) return;
    const QString folder = windir().dir.path();
    sqlite3_stmt* labels = o.raw->prepare(kLabelSql.toUtf8());
    sqlite3_stmt* messages = o.raw->prepare(kMessageSql.toUtf8());
    bool ok = labels && messages;
    size_t rows = 0;
    for (auto _ : state) {
        if (!ok) break;
        // Reading all rows and writing both files are timed together, as the engine's download
        // does both as well.
        const Texts l = liteTexts(labels), m = liteTexts(messages);
        rows = l.size() + m.size();
        ok = writeRecords(folder + "/raw_label.RND", koru::kLabelRecordLength, l) &&
             writeRecords(folder + "/raw_messg.RND", koru::kMessageRecordLength, m);
    }
    // Finalizing a null statement does nothing, so this also holds when a prepare failed.
    sqlite3_finalize(labels);
    sqlite3_finalize(messages);
    // At least, not exactly: the office may hold more texts than the seed asked for.
    if (!ok || rows < size_t(kLabels + kMessages)) skip(state, "the raw download failed: " + o.raw->error);
}

Texts pgTexts(RawPg& pg, const char* name) {
    Texts out;
    const QByteArray english = QByteArray::number(kEnglish);
    PGresult* r = pg.run(name, {english.constData()});
    // An empty list is enough to report the failure: the caller then counts fewer than 40000 rows
    // and skips.
    if (!r) return out;
    for (int i = 0; i < PQntuples(r); ++i)
        keep(out, std::atoi(PQgetvalue(r, i, 0)), std::atoi(PQgetvalue(r, i, 1)),
             QByteArray(PQgetvalue(r, i, 2), PQgetlength(r, i, 2)));
    PQclear(r);
    return out;
}

void BM_Download_PostgreSQL_Raw(benchmark::State& state) {
    PgOffice& o = pg();
    if (!officeReady(state, o)) return;
    const QString folder = windir().dir.path();
    // Prepared outside the timing. The names are freed after the loop so that the function can be
    // entered again on the same connection.
    bool ok = o.raw->prepare("labels", pgText(kLabelSql)) && o.raw->prepare("messages", pgText(kMessageSql));
    size_t rows = 0;
    for (auto _ : state) {
        if (!ok) break;
        const Texts l = pgTexts(*o.raw, "labels"), m = pgTexts(*o.raw, "messages");
        rows = l.size() + m.size();
        ok = writeRecords(folder + "/raw_label.RND", koru::kLabelRecordLength, l) &&
             writeRecords(folder + "/raw_messg.RND", koru::kMessageRecordLength, m);
    }
    o.raw->command("DEALLOCATE labels");
    o.raw->command("DEALLOCATE messages");
    if (!ok || rows < size_t(kLabels + kMessages)) skip(state, "the raw download failed: " + o.raw->error);
}

// Each kind of work: the SQLite engine, the PostgreSQL engine and their raw baselines, in that
// order, so one run shows them side by side.
#define KORU_STORES(kind, unit)                                                             \
    BENCHMARK(BM_##kind##_SQLite_Engine)->Unit(unit)->Name(#kind "/SQLite/engine");         \
    BENCHMARK(BM_##kind##_SQLite_Raw)->Unit(unit)->Name(#kind "/SQLite/raw");               \
    BENCHMARK(BM_##kind##_PostgreSQL_Engine)->Unit(unit)->Name(#kind "/PostgreSQL/engine"); \
    BENCHMARK(BM_##kind##_PostgreSQL_Raw)->Unit(unit)->Name(#kind "/PostgreSQL/raw")

// Expands to four registrations, the last without a semicolon, which the one here supplies. The
// kind must have functions named BM_ kind _SQLite_Engine and so on.
KORU_STORES(Call, benchmark::kMicrosecond);
BENCHMARK(BM_Call_SQLite_Client)->Unit(benchmark::kMicrosecond)->Name("Call/SQLite/client");
BENCHMARK(BM_Call_PostgreSQL_Client)->Unit(benchmark::kMicrosecond)->Name("Call/PostgreSQL/client");
// The office server's benchmarks are registered by hand because the macro names only the two
// stores, and the server has no raw counterpart of its own.
BENCHMARK(BM_Call_Server_Engine)->Unit(benchmark::kMicrosecond)->Name("Call/Server/engine");
BENCHMARK(BM_Call_Server_Client)->Unit(benchmark::kMicrosecond)->Name("Call/Server/client");
BENCHMARK(BM_Call_Server_Transport)->Unit(benchmark::kMicrosecond)->Name("Call/Server/transport");
// Downloads handle 40000 rows or more per iteration, so they are shown in milliseconds rather than
// microseconds.
KORU_STORES(Download, benchmark::kMillisecond);
BENCHMARK(BM_Download_Server_Engine)->Unit(benchmark::kMillisecond)->Name("Download/Server/engine");

// The names given here must match the registered ones letter for letter, as they are the only link
// between a ratio and its two benchmarks.
void printRatios() {
    using koru::bench::printRatio;
    std::printf("\nRatios of real time per iteration\n");
    printRatio("Call: SQLite engine vs raw sqlite3", "Call/SQLite/engine", "Call/SQLite/raw", 1.5);
    printRatio("Call: SQLite client path vs raw sqlite3", "Call/SQLite/client", "Call/SQLite/raw", 1.7);
    printRatio("Call: PostgreSQL engine vs raw libpq", "Call/PostgreSQL/engine", "Call/PostgreSQL/raw", 1.3);
    printRatio("Call: PostgreSQL client path vs raw libpq", "Call/PostgreSQL/client", "Call/PostgreSQL/raw");
    printRatio("Download: SQLite engine vs raw sqlite3", "Download/SQLite/engine", "Download/SQLite/raw", 2.0);
    printRatio("Download: PostgreSQL engine vs raw libpq", "Download/PostgreSQL/engine", "Download/PostgreSQL/raw",
               2.0);
    printRatio("Call: through the office server vs in-process", "Call/Server/engine", "Call/PostgreSQL/engine", 2.0);
    printRatio("Call: office server client path vs in-process", "Call/Server/client", "Call/PostgreSQL/client", 2.0);
    printRatio("Call: through the office server vs raw libpq", "Call/Server/engine", "Call/PostgreSQL/raw");
    // Sets the cost of moving the frames beside that of the call itself, the two parts that make
    // up most of a call through the server.
    printRatio("Call: the office server's transport alone vs in-process", "Call/Server/transport",
               "Call/PostgreSQL/engine");
    printRatio("Download: through the office server vs in-process", "Download/Server/engine",
               "Download/PostgreSQL/engine", 2.0);
    printRatio("Download: through the office server vs raw libpq", "Download/Server/engine", "Download/PostgreSQL/raw");
    // Compares the stores with each other, engine with engine and raw with raw, which separates a
    // difference between the databases from one in the engine above them.
    for (const char* kind : {"Call", "Download"}) {
        const std::string k = kind;
        printRatio(k + ": PostgreSQL engine vs SQLite engine", k + "/PostgreSQL/engine", k + "/SQLite/engine");
        printRatio(k + ": raw libpq vs raw sqlite3", k + "/PostgreSQL/raw", k + "/SQLite/raw");
    }
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
