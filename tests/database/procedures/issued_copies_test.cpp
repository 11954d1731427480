// Every work table of the schema has its registered issued copy, which holds every column of the
// work table, as declared there, and the policy key; on each store.
#include "database/procedures/issued_copies.h"

#include "tests/database/procedures/procedures_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace koru::test {
namespace KORU_FILE_NS {

using IssuedCopiesTest = ProcedureTest;

// The tables the schema files create.
QStringList schemaTables() {
    QStringList tables;
    // This is a Qt resource path, so the schema files are read from the resources built into the
    // program and not from the disk.
    const QDir dir(QStringLiteral(":/database/schema"));
    // The pattern is case-sensitive and expects single blanks; a table created with other wording
    // is not picked up.
    static const QRegularExpression create(QStringLiteral("CREATE TABLE IF NOT EXISTS ([A-Za-z_0-9]+)"));
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Names are put in lower case here, so the registered work and issued names must be in
        // lower case to match.
        for (auto m = create.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) tables << m.next().captured(1).toLower();
    }
    return tables;
}

TEST_P(IssuedCopiesTest, EveryWorkTableHasItsCopyWithItsColumnsAndThePolicyKey) {
    const QStringList tables = schemaTables();
    // A known table has to be found first. If the schema could not be read, the list would be
    // empty and the loop below would pass without checking anything.
    ASSERT_TRUE(tables.contains(QStringLiteral("twrkgrid")));
    std::map<QString, QString> registered;
    for (const procedures::IssuedCopy& c : procedures::issuedCopies())
        registered[QString::fromLatin1(c.work)] = QString::fromLatin1(c.issued);
    // The key table's pair is added by hand, so that the loop finds an entry for it like for the
    // other work tables.
    registered[QString::fromLatin1(procedures::kKeyWorkTable)] = QString::fromLatin1(procedures::kKeyTable);

    // The condition 1 = 0 fetches no rows, only the names and types of the columns as the store
    // reports them.
    const auto columns = [this](const QString& table) {
        std::map<QString, engine::ColumnType> out;
        for (const engine::StoreColumn& c :
             server->sql(QStringLiteral("KORU"), QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).columns)
            out[c.name.toLower()] = c.type;
        return out;
    };
    for (const QString& table : tables) {
        if (!procedures::isWorkTable(table)) continue;
        SCOPED_TRACE(table.toStdString());
        const auto copy = registered.find(table);
        ASSERT_NE(copy, registered.end()) << "a work table without an issued copy";
        ASSERT_TRUE(tables.contains(copy->second)) << copy->second.toStdString() << " is not in the schema";
        if (table == QLatin1String(procedures::kKeyWorkTable)) continue;  // the key is written, not copied
        const auto issued = columns(copy->second);
        // The check runs one way: each work column must exist in the copy with the same type, but
        // the copy may have more. A missing column is recorded and the loop goes on, so one run
        // lists them all.
        for (const auto& [name, type] : columns(table)) {
            const auto found = issued.find(name);
            if (found == issued.end()) {
                ADD_FAILURE() << name.toStdString() << " is not in " << copy->second.toStdString();
                continue;
            }
            EXPECT_EQ(found->second, type) << name.toStdString();
        }
        for (const char* key : {"policy_iss_off_cd", "policy_no", "certificate_no", "renewal_cert_no", "endorsement_no"})
            EXPECT_EQ(issued.count(QString::fromLatin1(key)), 1u) << key;
    }
    // The loop skipped the key table before comparing columns, so the ones it needs are checked
    // here, by name only.
    const auto key = columns(QString::fromLatin1(procedures::kKeyTable));
    for (const char* c : {"wip_no", "wip_iteration_no", "policy_iss_off_cd", "policy_no", "certificate_no",
                          "renewal_cert_no", "eff_dt_seq_no", "record_type_cd", "pol_status_cd"})
        EXPECT_EQ(key.count(QString::fromLatin1(c)), 1u) << c;
}

KORU_INSTANTIATE_STORES(IssuedCopiesTest);

}  // namespace
}  // namespace koru::test
