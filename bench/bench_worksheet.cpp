// The worksheet row store: a 5,000-row worksheet loaded in tree order and compacted after a fifth
// of its coverages went, and its premiums totalled, each beside a plain loop doing the same on a
// vector; and a 5,000-row worksheet of the demo property product saved into a demo office beside
// raw sqlite3 writing the same rows into the same tables.
#include "bench/embedded_server.h"
#include "bench/office_server.h"
#include "bench/profile.h"
#include "bench/ratios.h"
#include "bench/raw_pg.h"
#include "bench/raw_sqlite.h"
#include "platform/dbclient/dbclient.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "database/engine/server.h"
#include "database/engine/store.h"
#include "platform/forms/msgbox.h"
#include "platform/rating/rating.h"
#include "platform/winapi/profile.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/gridtotals.h"
#include "worksheet/product_cache.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QtGlobal>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace koru;

// 250 locations, each with one section of three risks of five coverages: 5,000 rows.
constexpr int kLocations = 250, kRisks = 3, kCoverages = 5;

GridRow makeRow(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
    GridRow row;
    row.Level = level;
    row.Parent = parent;
    row.Name = QStringLiteral("row");
    row.LocNo = loc;
    row.SectCd = row.SectNo = sect;
    row.RiskCd = row.RiskNo = risk;
    row.CovCd = row.CovNo = cov;
    return row;
}

void loadStore() {
    DropGridKeys();
    GridClear();
    for (qint32 loc = 1; loc <= kLocations; ++loc) {
        qint16 l = 0, s = 0, r = 0, c = 0;
        GridRow row = makeRow("L", 0, loc, 0, 0, 0);
        GridStoreNewRow(row, 0, l);
        row = makeRow("S", l, loc, 1, 0, 0);
        GridStoreNewRow(row, 1, s);
        for (qint32 risk = 1; risk <= kRisks; ++risk) {
            row = makeRow("R", s, loc, 1, risk, 0);
            GridStoreNewRow(row, qint16(risk), r);
            for (qint32 cov = 1; cov <= kCoverages; ++cov) {
                row = makeRow("C", r, loc, 1, risk, cov);
                GridStoreNewRow(row, qint16(cov), c);
                if (cov == kCoverages) {
                    gaGridRows[size_t(c)].DestroyPending = true;
                    gaGridLines[size_t(gaGridRows[size_t(c)].Phys)].DestroyPending = true;
                }
            }
        }
    }
}

// The error switch's profile (XQ5.INI) in place, as the program has it: every grid routine is run
// under that switch.
struct ErrorSwitchProfile {
    QTemporaryDir dir;
    QString kept = gstrIniFilename;
    ErrorSwitchProfile() {
        gstrIniFilename = QDir(dir.path()).filePath(QStringLiteral("XQ5.INI"));
        winapi::WritePrivateProfileString(QStringLiteral("Debug"), QStringLiteral("DisableOnError"), QStringLiteral("0"),
                                          gstrIniFilename);
    }
    ~ErrorSwitchProfile() { gstrIniFilename = kept; }
};

void BM_LoadAndCompact_Store(benchmark::State& state) {
    const ErrorSwitchProfile profile;
    for (auto _ : state) {
        loadStore();
        if (GridCompact() != 0) state.SkipWithError("the compaction failed");
        benchmark::DoNotOptimize(giGridRowsInUse);
    }
    if (giGridRowsInUse != 1 + kLocations * (2 + kRisks + kRisks * kCoverages) - kLocations * kRisks)
        state.SkipWithError("rows in use do not add up");
}

// The same rows appended to a vector, then the marked ones dropped and the parents renumbered.
void BM_LoadAndCompact_Vector(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<GridRow> rows(1, makeRow("P", 0, 0, 0, 0, 0));
        for (qint32 loc = 1; loc <= kLocations; ++loc) {
            const qint16 l = qint16(rows.size());
            rows.push_back(makeRow("L", 0, loc, 0, 0, 0));
            const qint16 s = qint16(rows.size());
            rows.push_back(makeRow("S", l, loc, 1, 0, 0));
            for (qint32 risk = 1; risk <= kRisks; ++risk) {
                const qint16 r = qint16(rows.size());
                rows.push_back(makeRow("R", s, loc, 1, risk, 0));
                for (qint32 cov = 1; cov <= kCoverages; ++cov) {
                    rows.push_back(makeRow("C", r, loc, 1, risk, cov));
                    rows.back().DestroyPending = cov == kCoverages;
                }
            }
        }
        std::vector<qint16> map(rows.size());
        std::vector<GridRow> kept;
        kept.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            map[i] = qint16(kept.size());
            if (!rows[i].DestroyPending) kept.push_back(rows[i]);
        }
        for (GridRow& row : kept) row.Parent = map[size_t(row.Parent)];
        benchmark::DoNotOptimize(kept.data());
    }
}

// Coverage premiums rolled up to risks, sections, locations and the policy.
void BM_Totals_Store(benchmark::State& state) {
    const ErrorSwitchProfile profile;
    loadStore();
    const Currency premium = Currency::fromUnits(102500);  // 10.25
    for (qint16 i = 0; i < giGridRowsInUse; ++i)
        if (gaGridRows[size_t(i)].Level == "C") gaGridRows[size_t(i)].Premium = premium;
    for (auto _ : state) {
        if (GridUpdateTotals() != 0) state.SkipWithError("the totals failed");
        benchmark::DoNotOptimize(gaGridRows[0].Premium);
    }
    if (gaGridRows[0].Premium != premium * qint64(kLocations * kRisks * kCoverages)) state.SkipWithError("the total is wrong");
}

// The same two passes over a vector in display order: a parent takes the sum of the children
// below it.
void BM_Totals_Vector(benchmark::State& state) {
    std::vector<GridRow> rows(1, makeRow("P", 0, 0, 0, 0, 0));
    for (qint32 loc = 1; loc <= kLocations; ++loc) {
        rows.push_back(makeRow("L", 0, loc, 0, 0, 0));
        rows.push_back(makeRow("S", 0, loc, 1, 0, 0));
        for (qint32 risk = 1; risk <= kRisks; ++risk) {
            rows.push_back(makeRow("R", 0, loc, 1, risk, 0));
            for (qint32 cov = 1; cov <= kCoverages; ++cov) {
                rows.push_back(makeRow("C", 0, loc, 1, risk, cov));
                rows.back().Premium = Currency::fromUnits(102500);  // 10.25
            }
        }
    }
    std::vector<Currency> totals(rows.size());
    for (auto _ : state) {
        Currency sums[5] = {};  // by depth: policy, location, section, risk, coverage
        for (size_t i = rows.size(); i-- > 0;) {
            const QString& level = rows[i].Level;
            const int depth = level == "C" ? 4 : level == "R" ? 3 : level == "S" ? 2 : level == "L" ? 1 : 0;
            totals[i] = depth == 4 ? rows[i].Premium : sums[depth + 1];
            if (depth < 4) sums[depth + 1] = Currency();
            sums[depth] += totals[i];
        }
        for (size_t i = 0; i < rows.size(); ++i) rows[i].Premium = totals[i];
        benchmark::DoNotOptimize(rows.data());
    }
}

// The loop above on plain rows of depth and premium, in Money: Currency beside double shows what
// exact money costs over floating point.
template <typename Money>
void totalsOfPlainRows(benchmark::State& state, Money coverage) {
    struct Row {
        int depth;
        Money premium;
    };
    std::vector<Row> rows(1, Row{0, Money()});
    for (qint32 loc = 1; loc <= kLocations; ++loc) {
        rows.push_back({1, Money()});
        rows.push_back({2, Money()});
        for (qint32 risk = 1; risk <= kRisks; ++risk) {
            rows.push_back({3, Money()});
            for (qint32 cov = 1; cov <= kCoverages; ++cov) rows.push_back({4, coverage});
        }
    }
    std::vector<Money> totals(rows.size());
    for (auto _ : state) {
        Money sums[5] = {};
        for (size_t i = rows.size(); i-- > 0;) {
            const int depth = rows[i].depth;
            totals[i] = depth == 4 ? rows[i].premium : sums[depth + 1];
            if (depth < 4) sums[depth + 1] = Money();
            sums[depth] += totals[i];
        }
        for (size_t i = 0; i < rows.size(); ++i) rows[i].premium = totals[i];
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_Totals_Currency(benchmark::State& state) { totalsOfPlainRows(state, Currency::fromUnits(102500)); }
void BM_Totals_Doubles(benchmark::State& state) { totalsOfPlainRows(state, 10.25); }

// The save. Each location of the demo property product holds Material Damage with Buildings
// (Fire and Lightning, Flood) and Contents (Fire and Lightning), and Business Interruption with
// Gross Profit (Loss of Gross Profit): ten rows, 500 locations, 5,000 rows under the policy row.
// It runs on each store, signed on as the shell does, beside the store's raw client writing the
// rows the save left in the same tables in one transaction, statements prepared once.
constexpr int kSaveLocations = 500, kSaveRows = 1 + kSaveLocations * 10;
// The mandatory endorsements a new worksheet gets: the policy's, and each location's flood and
// fire brigade clauses.
constexpr int kSaveEndorsements = 1 + kSaveLocations * 2;

// The work tables the save writes, and the WIP it writes them for.
const char* const kWorkTables[] = {"twrkgrid", "tpolstenw", "tdeductw", "tlocatew"};
const char* const kWip = "0000000042";

using Lite = koru::bench::RawSqlite;
using koru::bench::RawPg;

// Signs the client on to a demo office as the shell does, with the property product in work on
// WIP 42/01; what failed, or empty.
QString signOnForSave(const QString& place, const QString& user, const QString& password) {
    giDBConn = 0;
    gstrMainServer = place;
    gstrMainUser = gstrEnsureUserID = gstrLoginID = user;
    gstrMainPassword = password;
    gstrMainDatabase = QStringLiteral("KORU");
    forms::ScriptedResponder boxes;
    if (ConnectMainSession() != 1) return "the client library could not sign on: " + boxes.texts().join(" / ");
    gstrRefGroupCd = QStringLiteral("CHN001");
    gstrLanguageID = QStringLiteral("1");
    gvProdEffDt = QStringLiteral("01/01/2010");
    gstrProductCd = QStringLiteral("PRP01");
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = QString::fromLatin1(kWip);
    gstrWipIterNo = QStringLiteral("01");
    gstrPolicyIssOffCd = gstrPolIssOffCd = QStringLiteral("001");
    gstrRenewalCertNo = QStringLiteral("000000");
    gstrSrcSysID = QStringLiteral("CN");
    ProdResetCaches();
    if (ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt) != 0)
        return "the demo product's links could not be read: " + boxes.texts().join(" / ");
    // The WIP is opened for work as the general information's load does: its status write files
    // the key row, and the next one takes the hold for this session.
    const QString open = "exec cl_cr_update_pol_status_cd '" + QString::fromLatin1(kWip) + "', '01', 'NS'";
    if (!SendCommandAccepted(open) || !SendCommandAccepted(open))
        return "the WIP could not be opened for work: " + boxes.texts().join(" / ");
    return {};
}

// Rows of one table as the save left them, kept to be written again by the raw baseline.
struct SqliteTableRows {
    std::string table;
    int columns = 0;
    std::vector<std::vector<sqlite3_value*>> rows;
    ~SqliteTableRows() {
        for (auto& row : rows)
            for (sqlite3_value* v : row) sqlite3_value_free(v);
    }
};

// The embedded store: a demo server in a folder of its own.
struct SqliteSaveOffice {
    koru::bench::EmbeddedServer server;
    std::unique_ptr<Lite> raw;
    std::vector<std::unique_ptr<SqliteTableRows>> saved;  // after the first save
    QString why = server.why;

    SqliteSaveOffice() {
        if (!why.isEmpty()) return;
        raw = std::make_unique<Lite>(server.file);
        if (!raw->error.empty()) why = QString::fromStdString(raw->error);
    }
    QString signOn() { return signOnForSave(server.place, QStringLiteral("DEMO"), QString()); }
    std::string error() const { return raw ? raw->error : std::string(); }

    // Empties the work tables of the WIP.
    bool clear() {
        for (const char* table : kWorkTables)
            if (!raw->exec((std::string("DELETE FROM ") + table + " WHERE wip_no = '" + kWip + "'").c_str()))
                return false;
        return true;
    }
    qint64 count(const char* table) {
        sqlite3_stmt* st = raw->prepare(QByteArray("SELECT COUNT(*) FROM ") + table + " WHERE wip_no = '" + kWip + "'");
        const qint64 n = st && sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
    bool kept() const { return !saved.empty(); }
    // Keeps every row the save wrote, to be written again by the baseline.
    void keepSaved() {
        for (const char* table : kWorkTables) {
            auto t = std::make_unique<SqliteTableRows>();
            t->table = table;
            sqlite3_stmt* st = raw->prepare(QByteArray("SELECT * FROM ") + table + " WHERE wip_no = '" + kWip + "'");
            if (!st) return;
            t->columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::vector<sqlite3_value*> row;
                for (int c = 0; c < t->columns; ++c) row.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
                t->rows.push_back(std::move(row));
            }
            sqlite3_finalize(st);
            if (!t->rows.empty()) saved.push_back(std::move(t));
        }
    }
    // The kept rows written again in one transaction.
    bool writeKept() {
        bool ok = raw->exec("BEGIN");
        for (const auto& t : saved) {
            if (!ok) break;
            QByteArray sql = "INSERT INTO " + QByteArray(t->table.c_str()) + " VALUES (?";
            for (int c = 1; c < t->columns; ++c) sql += ",?";
            sqlite3_stmt* ins = raw->prepare(sql + ")");
            ok = ins != nullptr;
            for (const auto& row : t->rows) {
                if (!ok) break;
                for (int c = 0; c < t->columns; ++c) sqlite3_bind_value(ins, c + 1, row[size_t(c)]);
                ok = sqlite3_step(ins) == SQLITE_DONE;
                sqlite3_reset(ins);
            }
            sqlite3_finalize(ins);
        }
        return raw->exec(ok ? "COMMIT" : "ROLLBACK") && ok;
    }
};

// Rows of one table as the save left them, as text (null: NULL).
struct PgTableRows {
    std::string table;
    QList<QByteArray> columns;
    std::vector<std::vector<std::optional<QByteArray>>> rows;
};

// The shared-office store: the bench's PostgreSQL server.
struct PgSaveOffice {
    koru::bench::PgBenchServer server;
    std::unique_ptr<RawPg> raw;
    std::vector<PgTableRows> saved;
    QString why;

    PgSaveOffice() {
        if (!server.why.isEmpty()) {
            why = server.why;
            return;
        }
        if (!(why = givenDemoProfile()).isEmpty()) return;
        raw = std::make_unique<RawPg>(server.place, QString(), QString());
        if (!raw->ok()) why = QString::fromStdString(raw->error);
    }
    // The server decides rights by the login's own profile row: the bench's login works as the demo
    // underwriter does, with the same profile and product authority (written by the cluster's owner).
    QString givenDemoProfile() {
        RawPg owner(server.place, QString(), QString());
        const QByteArray login = server.user.toUtf8();
        const bool given =
            owner.ok() &&
            owner.command(("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, "
                           "pol_iss_off_cd, pol_iss_off_sub_cd, language_id, branch_cd, user_group_cd, user_type_cd) "
                           "SELECT ref_group_cd, '" + login + "', password_exp_date, user_suspend_fg, pol_iss_off_cd, "
                           "pol_iss_off_sub_cd, language_id, branch_cd, user_group_cd, user_type_cd FROM tuserid d "
                           "WHERE d.userid_cd = 'DEMO' AND NOT EXISTS (SELECT 1 FROM tuserid u WHERE u.userid_cd = '" +
                           login + "')").constData()) &&
            owner.command(("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit) "
                           "SELECT ref_group_cd, '" + login + "', product_cd, user_permission_cd, autho_limit FROM "
                           "tproduqt d WHERE d.userid_cd = 'DEMO' AND NOT EXISTS (SELECT 1 FROM tproduqt u WHERE "
                           "u.userid_cd = '" + login + "')").constData());
        return given ? QString() : "the bench's login could not be given a profile: " + QString::fromStdString(owner.error);
    }
    QString signOn() { return signOnForSave(server.place, server.user, server.password); }
    std::string error() const { return raw ? raw->error : std::string(); }

    bool clear() {
        for (const char* table : kWorkTables)
            if (!raw->command((std::string("DELETE FROM ") + table + " WHERE wip_no = '" + kWip + "'").c_str()))
                return false;
        return true;
    }
    qint64 count(const char* table) {
        PGresult* r = PQexec(raw->conn(), (std::string("SELECT COUNT(*) FROM ") + table + " WHERE wip_no = '" + kWip +
                                           "'")
                                              .c_str());
        const qint64 n = PQresultStatus(r) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : -1;
        PQclear(r);
        return n;
    }
    bool kept() const { return !saved.empty(); }
    void keepSaved() {
        for (const char* table : kWorkTables) {
            PGresult* r = PQexec(raw->conn(),
                                 (std::string("SELECT * FROM ") + table + " WHERE wip_no = '" + kWip + "'").c_str());
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                PQclear(r);
                return;
            }
            PgTableRows t;
            t.table = table;
            // The hidden row id is the store's own: it numbers the rows by itself.
            std::vector<int> keep;
            for (int c = 0; c < PQnfields(r); ++c)
                if (QByteArray(PQfname(r, c)) != "koru_rowid") {
                    keep.push_back(c);
                    t.columns << PQfname(r, c);
                }
            for (int i = 0; i < PQntuples(r); ++i) {
                std::vector<std::optional<QByteArray>> row;
                for (int c : keep)
                    row.push_back(PQgetisnull(r, i, c) ? std::nullopt
                                                       : std::optional(QByteArray(PQgetvalue(r, i, c), PQgetlength(r, i, c))));
                t.rows.push_back(std::move(row));
            }
            PQclear(r);
            if (!t.rows.empty()) saved.push_back(std::move(t));
        }
    }
    bool writeKept() {
        bool ok = raw->command("BEGIN");
        for (size_t n = 0; ok && n < saved.size(); ++n) {
            const PgTableRows& t = saved[n];
            QByteArray sql = "INSERT INTO " + QByteArray(t.table.c_str()) + " (" + t.columns.join(", ") + ") VALUES (";
            for (qsizetype c = 0; c < t.columns.size(); ++c) sql += (c ? ", $" : "$") + QByteArray::number(c + 1);
            const QByteArray name = "save_" + QByteArray::number(qulonglong(n));
            ok = raw->prepare(name.constData(), sql + ")");
            std::vector<const char*> values(size_t(t.columns.size()));
            for (const auto& row : t.rows) {
                if (!ok) break;
                for (size_t c = 0; c < row.size(); ++c) values[c] = row[c] ? row[c]->constData() : nullptr;
                PGresult* r = raw->run(name.constData(), int(values.size()), values.data());
                ok = r != nullptr;
                PQclear(r);
            }
            raw->command(("DEALLOCATE " + name).constData());
        }
        return raw->command(ok ? "COMMIT" : "ROLLBACK") && ok;
    }
};

SqliteSaveOffice& sqliteSaveOffice() {
    static SqliteSaveOffice o;
    return o;
}
PgSaveOffice& pgSaveOffice() {
    static PgSaveOffice o;
    return o;
}

// The same office, saved through the office's server as a workstation saves it.
struct ServerSaveOffice : PgSaveOffice {
    std::unique_ptr<koru::bench::BenchOfficeServer> office;
    ServerSaveOffice() {
        if (!why.isEmpty()) return;
        office = std::make_unique<koru::bench::BenchOfficeServer>(server.place);
        if (!office->why.isEmpty()) why = "office server: " + office->why;
    }
    QString signOn() { return signOnForSave(office->place, server.user, server.password); }
};
ServerSaveOffice& serverSaveOffice() {
    static ServerSaveOffice o;
    return o;
}

qint16 addSaveRow(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, qint32 riskCd,
                  const char* name) {
    GridRow row;
    GridEmptyRow(row);
    row.Level = QString::fromLatin1(level);
    row.Parent = parent;
    row.Name = QString::fromLatin1(name);
    row.LocNo = loc;
    row.SectCd = row.SectNo = sect;
    row.RiskNo = risk;
    row.RiskCd = riskCd;
    row.CovCd = row.CovNo = cov;
    row.PerOccLimit = level[0] == 'C' ? Currency::fromWhole(100000) * qint64(cov) : Currency();
    row.Changed = true;
    qint16 n = -1;
    GridStoreNewRow(row, 0, n);
    return n;
}

// The worksheet as built by hand: nothing stored yet, every row changed.
bool loadSaveStore() {
    DropGridKeys();
    GridClear();
    gaGridRows[0].Changed = true;
    for (qint32 loc = 1; loc <= kSaveLocations; ++loc) {
        const qint16 l = addSaveRow("L", 0, loc, 0, 0, 0, 0, "Warehouse");
        const qint16 md = addSaveRow("S", l, loc, 1, 0, 0, 0, "Material Damage");
        const qint16 buildings = addSaveRow("R", md, loc, 1, 1, 0, 1, "Buildings");
        addSaveRow("C", buildings, loc, 1, 1, 1, 1, "Fire and Lightning");
        addSaveRow("C", buildings, loc, 1, 1, 2, 1, "Flood");
        const qint16 contents = addSaveRow("R", md, loc, 1, 2, 0, 2, "Contents");
        addSaveRow("C", contents, loc, 1, 2, 1, 2, "Fire and Lightning");
        const qint16 bi = addSaveRow("S", l, loc, 2, 0, 0, 0, "Business Interruption");
        const qint16 profit = addSaveRow("R", bi, loc, 2, 1, 0, 1, "Gross Profit");
        addSaveRow("C", profit, loc, 2, 1, 1, 1, "Loss of Gross Profit");
    }
    return giGridRowsInUse == kSaveRows;
}

template <class Office>
bool saveReady(benchmark::State& state, Office& o) {
    if (o.why.isEmpty()) return true;
    state.SkipWithError(o.why.toStdString().c_str());
    return false;
}

// The first save's check: every row in the work grid, the mandatory endorsements attached.
template <class Office>
bool checkSave(benchmark::State& state, Office& o) {
    if (o.count("twrkgrid") == kSaveRows && o.count("tpolstenw") == kSaveEndorsements) return true;
    state.SkipWithError(("the save wrote " + std::to_string(o.count("twrkgrid")) + " work grid rows and " +
                         std::to_string(o.count("tpolstenw")) + " endorsements")
                            .c_str());
    return false;
}

// The offscreen platform warns each time the progress window's caption changes, once a row.
QtMessageHandler gPreviousHandler = nullptr;
void quietProgress(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (gPreviousHandler) gPreviousHandler(type, context, message);
}

template <class Office>
void saveGrid(benchmark::State& state, Office& o) {
    if (!saveReady(state, o)) return;
    if (const QString why = o.signOn(); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    GridHooks() = GridDisplayHooks{};
    forms::ScriptedResponder boxes;
    gPreviousHandler = qInstallMessageHandler(quietProgress);
    // The statements the stores ran for the saves (on PostgreSQL each is a round trip, or a part of
    // one), reported per save.
    qint64 statements = 0, batches = 0;
    bench::Profile profile;
    engine::setStatementObserver([&](const QString& sql, const QVariantList&) {
        ++statements;
        profile.statement(sql);
    });
    // The command texts sent: each one round trip to an office server.
    dbclient::setBatchObserver([&](const QString& text) {
        ++batches;
        profile.batch(text);
    });
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = o.clear() && loadSaveStore();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the worksheet could not be set up");
            break;
        }
        if (GridSave() != 0) {
            state.SkipWithError(("the save failed: " + boxes.texts().join(" / ")).toStdString().c_str());
            break;
        }
        state.PauseTiming();
        const bool ok = checkSave(state, o);
        if (ok && !o.kept()) o.keepSaved();
        state.ResumeTiming();
        if (!ok) break;
    }
    engine::setStatementObserver({});
    dbclient::setBatchObserver({});
    profile.print("worksheet save", int(state.iterations()));
    state.counters["statements"] = benchmark::Counter(double(statements), benchmark::Counter::kAvgIterations);
    state.counters["batches"] = benchmark::Counter(double(batches), benchmark::Counter::kAvgIterations);
    qInstallMessageHandler(gPreviousHandler);
    GridHooks() = GridStandardHooks();
    if (!boxes.boxes().isEmpty()) state.SkipWithError(("boxes: " + boxes.texts().join(" / ")).toStdString().c_str());
}

template <class Office>
void saveRaw(benchmark::State& state, Office& o) {
    if (!saveReady(state, o)) return;
    if (!o.kept()) {
        state.SkipWithError("the worksheet save did not run first");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool cleared = o.clear();
        state.ResumeTiming();
        bool ok = cleared && o.writeKept();
        state.PauseTiming();
        ok = ok && checkSave(state, o);
        state.ResumeTiming();
        if (!ok) {
            if (!o.error().empty()) state.SkipWithError(o.error().c_str());
            break;
        }
    }
}

void BM_Save_SQLite_Grid(benchmark::State& state) { saveGrid(state, sqliteSaveOffice()); }
void BM_Save_SQLite_Raw(benchmark::State& state) { saveRaw(state, sqliteSaveOffice()); }
void BM_Save_PostgreSQL_Grid(benchmark::State& state) { saveGrid(state, pgSaveOffice()); }
void BM_Save_PostgreSQL_Raw(benchmark::State& state) { saveRaw(state, pgSaveOffice()); }
void BM_Save_Server_Grid(benchmark::State& state) { saveGrid(state, serverSaveOffice()); }

// Repeated, so that the ratio is of medians (a single run on a busy machine swings by a third),
// the quickest repetition beside them.
void repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", [](const std::vector<double>& t) { return *std::min_element(t.begin(), t.end()); });
}
BENCHMARK(BM_LoadAndCompact_Store)->Apply(repeated)->Name("Worksheet/store");
BENCHMARK(BM_LoadAndCompact_Vector)->Apply(repeated)->Name("Worksheet/vector");
BENCHMARK(BM_Totals_Store)->Unit(benchmark::kMicrosecond)->Name("WorksheetTotals/store");
BENCHMARK(BM_Totals_Vector)->Unit(benchmark::kMicrosecond)->Name("WorksheetTotals/vector");
BENCHMARK(BM_Totals_Currency)->Unit(benchmark::kMicrosecond)->Name("WorksheetTotals/currency");
BENCHMARK(BM_Totals_Doubles)->Unit(benchmark::kMicrosecond)->Name("WorksheetTotals/doubles");
BENCHMARK(BM_Save_SQLite_Grid)->Unit(benchmark::kMillisecond)->Iterations(3)->Name("WorksheetSave/SQLite/grid");
BENCHMARK(BM_Save_SQLite_Raw)->Unit(benchmark::kMillisecond)->Iterations(20)->Name("WorksheetSave/SQLite/raw");
BENCHMARK(BM_Save_PostgreSQL_Grid)->Unit(benchmark::kMillisecond)->Iterations(2)->Name("WorksheetSave/PostgreSQL/grid");
BENCHMARK(BM_Save_PostgreSQL_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->Name("WorksheetSave/PostgreSQL/raw");
BENCHMARK(BM_Save_Server_Grid)->Unit(benchmark::kMillisecond)->Iterations(2)->Name("WorksheetSave/Server/grid");

// --- The rating routine --------------------------------------------------------------------------
// One rating of a 5,000-row worksheet of the demo property product through the rating routine (its
// own connection, the job on the server) beside raw sqlite3 reading the same rows and writing the
// same rated values in one transaction.

constexpr int kRateLocations = 500;  // ten rows each under the policy row: 5,001 rows
const char* const kRateWip = "0000000043";

// A demo office with WIP 43/01 of the property product in work, worksheet saved, not rated yet.
struct RatingOffice {
    koru::bench::EmbeddedServer server;
    std::unique_ptr<Lite> raw;
    QString why = server.why;
    // The rows as the first rating left them, to be written again by the baseline.
    std::vector<std::vector<sqlite3_value*>> rated;

    RatingOffice() {
        if (!why.isEmpty()) return;
        raw = std::make_unique<Lite>(server.file);
        const bool keyed =
            raw->error.empty() &&
            raw->exec("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd, "
                      "product_eff_dt) VALUES ('001', '0000000043', '01', 'NS', 'PRP01', '2010-01-01T00:00:00.000')") &&
            raw->exec("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
                      "VALUES ('001', '0000000043', '01', 'CHN001', 'PRP01')");
        // Per location: Material Damage with Buildings (Fire and Lightning, Flood) and Contents (Fire
        // and Lightning), Business Interruption with Gross Profit (Loss of Gross Profit).
        struct Shape {
            const char* level;
            int s, r, c;
        };
        static const Shape shape[] = {{"L", 0, 0, 0}, {"S", 1, 0, 0}, {"R", 1, 1, 0}, {"C", 1, 1, 1}, {"C", 1, 1, 2},
                                      {"R", 1, 2, 0}, {"C", 1, 2, 1}, {"S", 2, 0, 0}, {"R", 2, 1, 0}, {"C", 2, 1, 1}};
        sqlite3_stmt* ins = keyed ? raw->prepare("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, "
                                                 "cov_no, sect_cd, risk_cd, cov_cd, level_cd, per_occ_limit_amt, rated_fg) "
                                                 "VALUES ('0000000043', '01', ?1, ?2, ?3, ?4, ?2, ?3, ?4, ?5, ?6, 'N')")
                                  : nullptr;
        const bool written = raw->insertAll(ins, [](sqlite3_stmt* st, int n) {
            if (n > kRateLocations * 10) return false;
            const int loc = n == 0 ? 0 : (n - 1) / 10 + 1;
            const Shape& row = n == 0 ? Shape{"P", 0, 0, 0} : shape[(n - 1) % 10];
            sqlite3_bind_int(st, 1, loc);
            sqlite3_bind_int(st, 2, row.s);
            sqlite3_bind_int(st, 3, row.r);
            sqlite3_bind_int(st, 4, row.c);
            sqlite3_bind_text(st, 5, row.level, -1, SQLITE_STATIC);
            if (row.c) sqlite3_bind_int64(st, 6, 100000LL * row.c);
            else sqlite3_bind_null(st, 6);
            return true;
        });
        if (!written) why = QString::fromStdString(raw->error);
    }
    ~RatingOffice() {
        for (auto& row : rated)
            for (sqlite3_value* v : row) sqlite3_value_free(v);
    }
    rating::SignOn signOn() const { return {server.place, "DEMO", QString(), "BENCH"}; }
    qint64 ratedRows() {
        sqlite3_stmt* st = raw->prepare("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000043' AND rated_fg = 'Y'");
        const qint64 n = st && sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
    void keepRated() {
        sqlite3_stmt* st = raw->prepare("SELECT rate, base_rate_pct, premium_amt, endorse_premium_amt, loc_no, sect_no, "
                                        "risk_no, cov_no FROM twrkgrid WHERE wip_no = '0000000043'");
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (int c = 0; c < 8; ++c) row.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
            rated.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
};

RatingOffice& ratingOffice() {
    static RatingOffice o;
    return o;
}

bool ratingReady(benchmark::State& state) {
    if (ratingOffice().why.isEmpty()) return true;
    state.SkipWithError(ratingOffice().why.toStdString().c_str());
    return false;
}

void BM_Rating_Job(benchmark::State& state) {
    if (!ratingReady(state)) return;
    RatingOffice& o = ratingOffice();
    rating::setSignOnSource([&o] { return o.signOn(); });
    const QByteArray place = o.server.place.toLocal8Bit();
    for (auto _ : state) {
        const qint32 code = rating::Rate(place, "KORU", kRateWip, 1, "001", 'N', 'N');
        if (code != 0) {
            state.SkipWithError(("the rating answered " + std::to_string(code)).c_str());
            break;
        }
    }
    if (o.ratedRows() != 1 + kRateLocations * 10) state.SkipWithError("not every row was rated");
    else if (o.rated.empty()) o.keepRated();
}

// The same rows read and their rated values written by plain sqlite3, statements prepared once.
void BM_Rating_Raw(benchmark::State& state) {
    if (!ratingReady(state)) return;
    RatingOffice& o = ratingOffice();
    if (o.rated.empty()) {
        state.SkipWithError("the rating did not run first");
        return;
    }
    sqlite3_stmt* read = o.raw->prepare("SELECT loc_no, sect_no, risk_no, cov_no, level_cd, per_occ_limit_amt, rate, "
                                        "deleted_fg FROM twrkgrid WHERE wip_no = '0000000043' AND wip_iter_no = '01'");
    sqlite3_stmt* write = o.raw->prepare("UPDATE twrkgrid SET rate = ?1, base_rate_pct = ?2, premium_amt = ?3, "
                                         "endorse_premium_amt = ?4, rated_fg = 'Y' WHERE wip_no = '0000000043' AND "
                                         "wip_iter_no = '01' AND loc_no = ?5 AND sect_no = ?6 AND risk_no = ?7 AND "
                                         "cov_no = ?8");
    for (auto _ : state) {
        bool ok = read && write && o.raw->exec("BEGIN");
        if (ok) Lite::readAll(read, 8);
        for (const auto& row : o.rated) {
            if (!ok) break;
            for (int c = 0; c < 8; ++c) sqlite3_bind_value(write, c + 1, row[size_t(c)]);
            ok = sqlite3_step(write) == SQLITE_DONE;
            sqlite3_reset(write);
        }
        if (!o.raw->exec(ok ? "COMMIT" : "ROLLBACK") || !ok) {
            state.SkipWithError(o.raw->error.c_str());
            break;
        }
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
}

BENCHMARK(BM_Rating_Job)->Unit(benchmark::kMillisecond)->Iterations(5)->Name("Rating/job");
BENCHMARK(BM_Rating_Raw)->Unit(benchmark::kMillisecond)->Iterations(20)->Name("Rating/raw");

void printRatios() {
    std::printf("\nRatios of real time per iteration\n");
    koru::bench::printRatio("Worksheet: 5,000 rows loaded and compacted", "Worksheet/store", "Worksheet/vector", 2.0);
    koru::bench::printRatio("Worksheet: 5,000 rows totalled", "WorksheetTotals/store", "WorksheetTotals/vector", 1.5);
    koru::bench::printRatio("Worksheet totals: Currency over doubles", "WorksheetTotals/currency",
                            "WorksheetTotals/doubles");
    koru::bench::printRatio("Worksheet: 5,000 rows saved, SQLite", "WorksheetSave/SQLite/grid",
                            "WorksheetSave/SQLite/raw", 2.0);
    koru::bench::printRatio("Worksheet: 5,000 rows saved, PostgreSQL", "WorksheetSave/PostgreSQL/grid",
                            "WorksheetSave/PostgreSQL/raw", 2.0);
    koru::bench::printRatio("Worksheet: 5,000 rows saved, office server", "WorksheetSave/Server/grid",
                            "WorksheetSave/PostgreSQL/grid", 1.5);
    koru::bench::printRatio("Worksheet: office server vs raw libpq", "WorksheetSave/Server/grid",
                            "WorksheetSave/PostgreSQL/raw");
    koru::bench::printRatio("Rating: 5,000 rows rated", "Rating/job", "Rating/raw");
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
