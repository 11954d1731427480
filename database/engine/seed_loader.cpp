#include "database/engine/seed_loader.h"

#include "database/engine/seed_texts.h"
#include "database/engine/store.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <vector>

namespace koru::engine {

namespace {

// Version of the schema this program writes. Raise it with every change of a table and add
// the step that brings an older database there.
constexpr int kSchemaVersion = 5;

struct UpgradeStep {
    int toVersion;
    std::function<void(Store&)> apply;
};

void addColumnIfMissing(Store& store, const QString& table, const QString& column,
                                         const QString& declaration) {
    for (const StoreColumn& c : store.tableColumns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) return;
    store.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, declaration));
}

// Steps run in order on a database older than kSchemaVersion, after the CREATE files, so a
// step only alters tables that already existed (addColumnIfMissing keeps that safe when the
// table was created just now with the column). Version 1 is the first schema.
const std::vector<UpgradeStep>& upgradeSteps() {
    static const std::vector<UpgradeStep> steps = {
        // The first seed spelled the client screens' country codes with three letters, so the
        // office's country (two letters, as in the geography tables) was not found in the list.
        {2, [](Store& store) {
             const char* const codes[][2] = {{"CHN", "CN"}, {"HKG", "HK"}, {"CHL", "CL"}};
             for (const auto& c : codes)
                 store.exec(QStringLiteral(
                                "UPDATE treftab SET code = ? WHERE table_name = 'COUNTRY-CODE' AND code = ? "
                                "AND NOT EXISTS (SELECT 1 FROM treftab t2 WHERE t2.table_name = 'COUNTRY-CODE' "
                                "AND t2.code = ? AND t2.ref_group_cd = treftab.ref_group_cd "
                                "AND t2.language_id = treftab.language_id)"),
                            {QString::fromLatin1(c[1]), QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
         }},
        // The client name index (tclient_name): its CREATE INDEX IF NOT EXISTS in clients.sql has
        // already run on this database, like every schema file, so an older one has it by now.
        {3, [](Store&) {}},
        // The product header and the sections gain what the worksheet's product structure reads;
        // the element, link, label and user-product tables are new and made by product.sql.
        {4, [](Store& store) {
             const char* const product[][2] = {
                 {"loc_detail_form_cd", "varchar(11)"}, {"product_nm", "varchar(60)"},
                 {"product_type_cd", "varchar(10)"},    {"rate_basis_fg", "char(1)"},
                 {"coinsurance_fg", "char(1)"},         {"min_premium_amt", "money"},
                 {"policy_form_cd", "varchar(20)"},     {"term_days_off", "int"},
                 {"deduct_type_cd", "varchar(1)"},      {"default_deduct_val", "varchar(20)"},
                 {"deduct_kind_cd", "varchar(2)"},      {"pol_range_type_cd", "varchar(10)"},
                 {"pol_range_sub_cd", "varchar(10)"},   {"blank_liab_fg", "char(1)"}};
             for (const auto& c : product)
                 addColumnIfMissing(store, QStringLiteral("tproduct"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
             const char* const section[][2] = {
                 {"section_nm", "varchar(60)"},     {"form_cd", "varchar(11)"},
                 {"mandatory_form_fg", "char(1)"},  {"indicator_cd", "varchar(2)"},
                 {"deduct_type_cd", "varchar(1)"},  {"default_deduct_val", "varchar(20)"},
                 {"deduct_kind_cd", "varchar(2)"}};
             for (const auto& c : section)
                 addColumnIfMissing(store, QStringLiteral("tprodsect"), QString::fromLatin1(c[0]),
                                    QString::fromLatin1(c[1]));
         }},
        // Product elements gain their name in the office's own language; the work grid of the
        // worksheet (twrkgrid) is new and made by worksheet.sql.
        {5, [](Store& store) {
             for (const char* table : {"tprodsect", "tprodrisk", "tprodcvrg"})
                 addColumnIfMissing(store, QString::fromLatin1(table), QStringLiteral("local_nm"),
                                    QStringLiteral("varchar(60)"));
         }},
        // The work grid keeps deleted worksheet rows until they are undeleted or committed.
        {5, [](Store& store) {
             addColumnIfMissing(store, QStringLiteral("twrkgrid"), QStringLiteral("deleted_fg"),
                                QStringLiteral("char(1)"));
             addColumnIfMissing(store, QStringLiteral("twrkgrid"), QStringLiteral("cancel_type_desc"),
                                QStringLiteral("varchar(85)"));
         }},
    };
    return steps;
}


[[noreturn]] void fail(const QString& what) {
    throw StoreError(StoreError::Kind::Failed, what.toStdString());
}

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

QStringList resourceFiles(const QString& dir, const QString& pattern) {
    QStringList out;
    const QDir d(dir);
    for (const QString& name : d.entryList({pattern}, QDir::Files, QDir::Name))
        out << d.filePath(name);
    return out;
}

// Runs the statements of one SQL file. A statement ends at a ";" that ends its line;
// whole-line "--" comments are dropped.
void runSqlFile(Store& store, const QString& path) {
    const QStringList lines = readResource(path).split('\n');
    QString statement;
    int firstLine = 0;
    auto flush = [&] {
        const QString sql = statement.trimmed();
        statement.clear();
        if (sql.isEmpty()) return;
        try {
            store.exec(sql);
        } catch (const StoreError& e) {
            throw StoreError(e.kind, QStringLiteral("%1 line %2: %3")
                                         .arg(path)
                                         .arg(firstLine)
                                         .arg(QString::fromStdString(e.what()))
                                         .toStdString());
        }
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().startsWith(QLatin1String("--"))) continue;
        if (statement.trimmed().isEmpty()) firstLine = i + 1;
        const QString right = line.trimmed();
        if (right.endsWith(';')) {
            statement += line.left(line.lastIndexOf(';'));
            flush();
        } else {
            statement += line;
            statement += '\n';
        }
    }
    flush();
}

// Texts of a seed file, each row as the seed file gives it.
void loadTexts(Store& store, const QString& path, const QString& insertSql) {
    for (const SeedText& t : readSeedTexts(path)) {
        try {
            store.exec(insertSql, {t.number, t.languageId, t.text});
        } catch (const StoreError& e) {
            throw StoreError(e.kind, QStringLiteral("%1 line %2: %3")
                                         .arg(path)
                                         .arg(t.line)
                                         .arg(QString::fromStdString(e.what()))
                                         .toStdString());
        }
    }
}

void seed(Store& store, bool demo) {
    for (const QString& f : resourceFiles(QStringLiteral(":/database/seed"), QStringLiteral("*.sql")))
        runSqlFile(store, f);
    loadTexts(store, kSeedMessagesPath,
              QStringLiteral("INSERT INTO tmessage (message_id, language_id, message_text) "
                             "VALUES (?, ?, ?)"));
    loadTexts(store, kSeedLabelsPath,
              QStringLiteral("INSERT INTO tlabel (label_id, language_id, label_text) "
                             "VALUES (?, ?, ?)"));
    if (demo)
        for (const QString& f :
             resourceFiles(QStringLiteral(":/database/seed/demo"), QStringLiteral("*.sql")))
            runSqlFile(store, f);
}

}  // namespace

void applySchemaAndSeed(Store& store, bool demo) {
    const QStringList schemaFiles =
        resourceFiles(QStringLiteral(":/database/schema"), QStringLiteral("*.sql"));
    if (schemaFiles.isEmpty()) fail(QStringLiteral("the schema files are missing from the program"));

    const bool ownTransaction = !store.inTransaction();
    if (ownTransaction) store.begin();
    try {
        const bool isNew = store.tableColumns(QStringLiteral("tschema_version")).isEmpty();
        store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tschema_version (version int NOT NULL)"));
        int version = 0;
        if (!isNew) {
            const StoreResult r = store.query(QStringLiteral("SELECT MAX(version) FROM tschema_version"));
            if (!r.rows.isEmpty() && !r.rows.first().isEmpty()) version = r.rows.first().first().toInt();
        }
        if (version > kSchemaVersion)
            fail(QStringLiteral("the database has schema version %1; this program knows only up to %2")
                     .arg(version)
                     .arg(kSchemaVersion));

        for (const QString& f : schemaFiles) runSqlFile(store, f);
        if (!isNew)
            for (const UpgradeStep& step : upgradeSteps())
                if (step.toVersion > version) step.apply(store);
        // Before the seed, so a seed text longer than its column fails here.
        store.enforceColumnWidths();

        store.exec(QStringLiteral("DELETE FROM tschema_version"));
        store.exec(QStringLiteral("INSERT INTO tschema_version (version) VALUES (?)"), {kSchemaVersion});

        if (isNew) seed(store, demo);
        if (ownTransaction) store.commit();
    } catch (...) {
        if (ownTransaction && store.inTransaction()) store.rollback();
        throw;
    }
}

int schemaVersion() { return kSchemaVersion; }

}  // namespace koru::engine
