/*
 * Finds a document's query file, runs its queries with the job's keys put in, and keeps the
 * answers in the order of the bookmarks they fill; it also keeps the template cache current.
 * LoadDocumentQuery leads the query side: first the SQL, then the numbered definitions, then the
 * rows, whose columns match the definitions by position. Loading a query clears the main and the
 * table lists and grids alike, so the main answers must be used before a table's query is loaded.
 * The int results are 1 for success and 2 for failure.
 */
#include "documents/query_files.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/ui/editgrid.h"
#include "platform/forms/pointer.h"
#include "platform/winapi/profile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "documents/documents_constants.h"

namespace koru {

namespace {

// Large enough that no query of a file is cut.
constexpr int kWholeValue = 1 << 20;

// The minute a time falls in, so a cache written in the template's own minute is not trusted.
QDateTime minuteOf(const QDateTime& t) {
    QDateTime m = t;
    m.setTime(QTime(t.time().hour(), t.time().minute()));
    return m;
}

// A text id is a number; anything else never reaches a command.
bool isTextId(const QString& id) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    return digits.match(id).hasMatch();
}

QString formatLine(const QString& line, const QString& format) {
    // The named date format: a server date-time as the office writes a short date.
    if (format.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0) {
        const QString t = line.trimmed();
        // The server's date-time text, or the store's ISO text where a column's type was not kept.
        std::optional<QDateTime> d = ParseDateText(t);
        if (!d) {
            const QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
            if (iso.isValid()) d = iso;
        }
        // No date, or the server's "no date" (Jan 1 1900).
        if (t.isEmpty() || (d && d->date() == QDate(1900, 1, 1))) return QString();
        // A text that neither reader could take as a date is given back as it came, so its content
        // still reaches the document.
        return d ? DateToText(d->date()) : line;
    }
    // The pattern is known by its first character, "#". Blank lines are passed over so that no
    // amount appears where the query answered none, and a number too large for the currency type
    // stays unformatted.
    if (format.startsWith(QLatin1Char('#')) && !line.trimmed().isEmpty()) {
        try {
            return FormatNumberPattern(ValCurrency(line), format);
        } catch (const CurrencyOverflow&) {
            return line;
        }
    }
    if (format == QLatin1String(">")) return line.toUpper();
    if (format == QLatin1String("<")) return line.toLower();
    return line;
}

// Each thread has its own value, so a worker's folder does not change what the interface thread
// gets. Empty means that no folder is set.
thread_local QString tQueryDirectory;

}  // namespace

// The earlier folder is saved before the new one replaces it, so scopes can be nested, each
// restoring the one around it. An empty folder leaves QueryDirectory() reading the settings.
QueryDirectoryScope::QueryDirectoryScope(const QString& folder) : before_(tQueryDirectory) { tQueryDirectory = folder; }

QueryDirectoryScope::~QueryDirectoryScope() { tQueryDirectory = before_; }

QString QueryDirectory() {
    if (!tQueryDirectory.isEmpty()) return tQueryDirectory;
    const QString set =
        winapi::GetPrivateProfileString(QStringLiteral("CL"), QStringLiteral("QueryDirectory"), QString(),
                                        gstrIniFilename, 256)
            .trimmed();
    if (!set.isEmpty()) return set;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/queries");
}

QString QueryFilePath(const QString& documentCd) {
    return QueryDirectory() + QStringLiteral("/pe_") + documentCd + QStringLiteral(".ini");
}

// A blank key and a missing one both answer empty. LoadBookmarkDefinitions takes that as the end
// of its list, and LoadDocumentQuery as a document without that query.
QString ReadQueryFileValue(const QString& section, const QString& key, const QString& file) {
    return CutAtNul(winapi::GetPrivateProfileString(section, key, QString(), file, kWholeValue).trimmed());
}

// For document D001 the main query is key "Sql" of section [D001], and the query of table 1 is
// "SqlTable1".
QString GetQuerySql(const QString& documentCd, const QString& tableName) {
    return ReadQueryFileValue(documentCd, QStringLiteral("Sql") + tableName, QueryFilePath(documentCd));
}

// The first definition is "BookMark1" for the main query and "Table1BookMark1" for table 1.
QString GetBookmarkDefinition(const QString& documentCd, int n, const QString& tableName) {
    return ReadQueryFileValue(documentCd, tableName + QStringLiteral("BookMark") + QString::number(n),
                              QueryFilePath(documentCd));
}

// Placeholders match in exact case and are replaced wherever they occur; an unknown one stays in
// the text. With certificate 12, "certificate_no = {certificate_no}" becomes "certificate_no =
// 12". EngineLiteral makes the text values whole literals, so the query file writes their
// placeholders without quotes.
QString SubstitutePlaceholders(const QString& query, const PrintJobRecord& job) {
    // The record pads its codes; the stores compare them as kept, without the padding.
    const std::pair<const char*, QString> values[] = {
        {"{pol_office_code}", EngineLiteral(job.officeCd.trimmed())},
        {"{policy_no}", EngineLiteral(job.policyNo.trimmed())},
        {"{certificate_no}", QString::number(job.certNo)},
        {"{renewal_cert_no}", EngineLiteral(job.renewalCertNo.trimmed())},
        {"{eff_dt_seq_no}", QString::number(job.endorNo)},
        {"{location_no}", QString::number(job.locationNo)},
        {"{wip_no}", EngineLiteral(job.wipNo.trimmed())},
        {"{wip_iteration_no}", EngineLiteral(job.wipIterNo.trimmed())},
    };
    QString out = query;
    for (const auto& [placeholder, value] : values) out.replace(QLatin1String(placeholder), value);
    return out;
}

// The format is applied to each line by itself, so several dates or amounts in one value are each
// converted and the line marks between them stay.
QString FormatBookmarkValue(const QString& value, const QString& format) {
    QStringList lines = value.split(kLineMark);
    for (QString& line : lines) line = formatLine(line, format);
    return lines.join(kLineMark);
}

// Numbering starts at 1 and the first gap ends the list: with keys 1, 2 and 4 only two definitions
// are read.
int DocumentQueries::LoadBookmarkDefinitions(const QString& documentCd, const QString& tableName) {
    mainDefinitions.clear();
    tableDefinitions.clear();
    QVector<BookmarkDefinition>& list = tableName.isEmpty() ? mainDefinitions : tableDefinitions;
    for (int n = 1;; ++n) {
        const QString v = GetBookmarkDefinition(documentCd, n, tableName);
        if (v.isEmpty()) break;
        // Only the first comma separates, so a number pattern keeps its own: "Premium,#,##0.00"
        // gives the name "Premium" and the format "#,##0.00". Spaces after the comma stay part of
        // the format.
        const int comma = v.indexOf(QLatin1Char(','));
        list.push_back(comma < 0 ? BookmarkDefinition{v, QString()} : BookmarkDefinition{v.left(comma), v.mid(comma + 1)});
    }
    return list.isEmpty() ? 2 : 1;
}

// The definitions must be loaded first, as their number sets the width of the grid. Both grids go
// back to one empty row before anything can fail, so no earlier answers remain after a 2.
int DocumentQueries::RunDocumentQuery(PrintEngineRun& run, const QString& query, const QString& tableName) {
    mainGrid = {QStringList()};
    tableGrid = {QStringList()};
    if (query.isEmpty()) return 2;
    QVector<QStringList> rows;
    if (SendEngineSql(run, SubstitutePlaceholders(query, run.job), true, &rows) != 1 || rows.isEmpty()) return 2;
    const bool main = tableName.isEmpty();
    const qsizetype defs = (main ? mainDefinitions : tableDefinitions).size();
    QVector<QStringList> grid;
    for (const QStringList& row : rows) {
        QStringList cells;
        // Column k fills definition k. A short row is padded with empty cells and surplus columns
        // are dropped, so each row is exactly as wide as the definitions.
        for (qsizetype k = 0; k < defs; ++k) cells << row.value(k);
        grid.push_back(cells);
    }
    if (main) {
        mainGrid = grid;
    } else {
        // Three answer rows make a table grid of four, so code that counts the answers must leave
        // out the last row.
        grid.push_back(QStringList(defs, QString()));
        tableGrid = grid;
    }
    return 1;
}

int DocumentQueries::LoadDocumentQuery(PrintEngineRun& run, const QString& documentCd, const QString& tableName) {
    if (documentCd.isEmpty()) return 2;
    const QString query = GetQuerySql(documentCd, tableName);
    // A query is optional: without one the answer is 1, and the definitions and grids stay as the
    // previous load left them.
    if (query.isEmpty()) return 1;
    if (LoadBookmarkDefinitions(documentCd, tableName) != 1) return 2;
    const int got = RunDocumentQuery(run, query, tableName);
    // A main query without rows fails the document, while a table may be empty; for a table a
    // query that failed also answers 1, with its grid left at one empty row.
    return tableName.isEmpty() ? got : 1;
}

QString GetTemplateTextId(PrintEngineRun& run, const QString& documentCd) {
    QVector<QStringList> rows;
    if (SendEngineSql(run, QStringLiteral("execute koru_ml_get_sten_clause_txt_id ") + EngineLiteral(documentCd), true,
                      &rows) != 1)
        return {};
    // When several rows come back, the last one decides.
    return rows.isEmpty() ? QString() : rows.last().value(0).trimmed();
}

int FetchDocumentTemplate(PrintEngineRun& run, const QString& office, const QString& textId) {
    const QString id = textId.trimmed();
    const QString cache = GetEngineTempFileName(kCachedTemplate, run.job.documentCd);
    // The id goes into the commands below without quotes, so this check takes the place of
    // EngineLiteral.
    if (cache.isEmpty() || !isTextId(id)) return 2;
    // Set before the steps that can fail, so the working file is ready for use only after a 1.
    run.workingFile = cache;
    const auto stored = ParseDateText(AskEngineValue(run, QStringLiteral("execute koru_ml_get_doc_stored_time ") + id));
    // Without the stored template's time the cache cannot be judged, so even an existing file is
    // not used.
    if (!stored) return 2;
    const QFileInfo cached(cache);
    // For a template stored at 10:15:40, a cache written at 10:15:55 falls in the same minute and
    // is downloaded again, while one written at 10:16:02 is used.
    if (cached.exists() && cached.size() > 0 && minuteOf(cached.lastModified()) > minuteOf(*stored)) return 1;

    // An answer that is no number becomes 0, which the length check below treats as a failed
    // download.
    const qint64 length = AskEngineValue(run, QStringLiteral("execute koru_ml_get_doc_datalength ") + id).toLongLong();
    const QString head = QStringLiteral("Execute cl_cr_ttextdoc_prs ") + EngineLiteral(office) + QLatin1Char(',') + id;
    const QByteArray bytes = ReadTextPieces(
        run, [&](qint64 offset, qint64 n) { return head + QStringLiteral(", 1, %1, %2").arg(offset).arg(n); }, length);
    // A short download (a connection lost on the way) is never taken for the template.
    if (length <= 0 || bytes.size() != length) {
        WriteEngineLog(QStringLiteral("Template %1: %2 of %3 bytes received; not used").arg(id).arg(bytes.size()).arg(length));
        QFile::remove(cache);
        return 2;
    }
    // Written under another name first, so a half-written file never stands under the cache's
    // name, where its fresh time would make it pass as current.
    QFile part(cache + QStringLiteral(".part"));
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate) || part.write(bytes) != bytes.size()) return 2;
    part.close();
    // QFile::rename does not replace an existing file, so the old cache has to go first.
    QFile::remove(cache);
    return part.rename(cache) ? 1 : 2;
}

}  // namespace koru
