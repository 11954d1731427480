#pragma once
// The query file of each document ("pe_" + code + ".ini" in the installed query folder): its
// main and table queries, which bookmark each answer column fills, the running of the queries
// for a print job and the values formatted for their bookmarks; and the document's template,
// fetched from the database into the template cache.

#include "documents/engine_session.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

struct BookmarkDefinition {
    QString name;
    QString format;  // may be empty
};

// [CL] QueryDirectory of XQ5.INI; by default the "queries" folder beside the program.
QString QueryDirectory();
// While it lives, QueryDirectory() on this thread answers the folder given: a worker thread must
// not read XQ5.INI's settings, which the interface thread owns, so it is handed them at its start.
class QueryDirectoryScope {
public:
    explicit QueryDirectoryScope(const QString& folder);
    ~QueryDirectoryScope();
    QueryDirectoryScope(const QueryDirectoryScope&) = delete;
    QueryDirectoryScope& operator=(const QueryDirectoryScope&) = delete;

private:
    QString before_;
};
QString QueryFilePath(const QString& documentCd);
// The key's value of the section, whole and trimmed, cut at a NUL; empty when missing.
QString ReadQueryFileValue(const QString& section, const QString& key, const QString& file);
// Key "Sql" + table name (empty for the main query, "Table" + t for table query t).
QString GetQuerySql(const QString& documentCd, const QString& tableName);
QString GetBookmarkDefinition(const QString& documentCd, int n, const QString& tableName);
// The query with every placeholder of the job replaced: texts as escaped literals, numbers as digits.
QString SubstitutePlaceholders(const QString& query, const PrintJobRecord& job);
// The value prepared for its bookmark; lines are separated by carriage returns.
QString FormatBookmarkValue(const QString& value, const QString& format);

// The definitions and answers of one run's queries.
class DocumentQueries {
public:
    // 1 when at least one definition was read, else 2.
    int LoadBookmarkDefinitions(const QString& documentCd, const QString& tableName);
    // 1 when the query gave at least one row, else 2.
    int RunDocumentQuery(PrintEngineRun& run, const QString& query, const QString& tableName);
    // 1 or 2: 2 for no code, a query without definitions, a main query without rows.
    int LoadDocumentQuery(PrintEngineRun& run, const QString& documentCd, const QString& tableName);

    QVector<BookmarkDefinition> mainDefinitions, tableDefinitions;
    // One row per answer row, one column per definition; each starts as one empty row, and the
    // table grid keeps one empty row after its answers.
    QVector<QStringList> mainGrid{QStringList()}, tableGrid{QStringList()};
};

// The document's template text id; empty when it has none.
QString GetTemplateTextId(PrintEngineRun& run, const QString& documentCd);
// Makes the cached template of the job's document current and the run's working file: reused
// while newer (by the minute) than the stored template, else downloaded in pieces. 1 ready, 2 failed
// (a download shorter than the template's length is logged, removed and never used).
int FetchDocumentTemplate(PrintEngineRun& run, const QString& office, const QString& textId);

}  // namespace koru
