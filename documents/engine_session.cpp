/*
 * Carries the print engine's commands, its log and the names of its files. SendEngineSql logs a
 * command and passes it to run.link, which is either the main connection or a worker's engine
 * session; AskEngineValue and ReadTextPieces build on it. A run without a link gets 2 for every
 * command, so the link must be set first, for the main connection by OpenEngineConnection. The
 * log, the counters, the private folder and the saved pointer are shared by the whole program,
 * while the server-side scope belongs to one thread and redirects logging and file names there.
 */
#include "documents/engine_session.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace koru {

namespace {

// Module state of the program's run: never reset between runs of the engine.
int gEngineLogLine = 0;
qint16 gTempDocCounter = 0;
int gSavedPointer = forms::vbDefault;
std::unique_ptr<QFile> gEngineLog;
// Owns the folder: QTemporaryDir deletes it with its files when this pointer is reset or the
// program ends normally.
std::unique_ptr<QTemporaryDir> gRunFolder;
// Set at the first attempt, successful or not, so a folder that could not be made is not tried
// again.
bool gRunFolderTried = false;

// The server-side runs of this thread (ServerSideEngine).
struct ServerSideScope {
    bool active = false;
    QString folder;
    qint64 counter = 0;
};
// Per thread, so that a worker's scope does not silence the log and boxes of runs on other
// threads.
thread_local ServerSideScope tServerSide;

// A "NULL" read as the client library reads it.
QString dataText(const QString& v) { return v.trimmed() == QLatin1String("NULL") ? QString() : v; }

QString runFolder() {
    if (!gRunFolderTried) {
        gRunFolderTried = true;
        // A temporary folder that cannot be found reads as empty: never fall back to the root.
        const QString base = QDir::tempPath();
        if (!base.isEmpty() && QFileInfo(base).isDir()) {
            auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/koru-print-XXXXXX"));
            if (dir->isValid()) gRunFolder = std::move(dir);
        }
    }
    return gRunFolder ? gRunFolder->path() : QString();
}

// Empty when there is no cache location or the folder cannot be made or written to;
// GetEngineTempFileName then turns to the run's private folder.
QString cacheFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) return {};
    const QString dir = base + QStringLiteral("/koru/templates");
    return QDir().mkpath(dir) && QFileInfo(dir).isWritable() ? dir : QString();
}

void logLine(const QString& text) {
    if (!gEngineLog) return;
    gEngineLog->write((text + QLatin1Char('\n')).toUtf8());
    // Flushed line by line, so the log is complete up to the last command if the program ends
    // abruptly.
    gEngineLog->flush();
}

QString generalDateTime() { return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat); }

}  // namespace

EngineLink::~EngineLink() = default;

bool MainConnectionLink::run(const QString& text, QVector<QStringList>* rows) {
    if (rows) rows->clear();
    // Cleared first, because the final test reads it: a number left by an earlier command would
    // make this one look refused.
    glLastSqlMessageNo = 0;
    const qint16 c = giDBConn;
    if (ExecuteSQLCommand(text) != 1) {
        SQL_FlushResults(c);
        return false;
    }
    // Checked here and again after the results are read; a status other than 0 at either point
    // means refusal.
    const bool accepted = SqlRetStatus(c) == 0;
    bool first = true;
    for (int rc = SqlResults(c); rc == dbclient::SUCCEED; rc = SqlResults(c)) {
        const int cols = SqlNumCols(c);
        for (int r = SqlNextRow(c); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL; r = SqlNextRow(c)) {
            // Rows nobody asked for are still fetched, because the connection is shared and
            // pending results would stand in the way of its next command.
            if (!first || !rows) continue;
            QStringList row;
            for (int k = 1; k <= cols; ++k) row << SqlData(c, qint16(k));
            rows->append(row);
        }
        first = false;
    }
    return accepted && SqlRetStatus(c) == 0 && glLastSqlMessageNo == 0;
}

bool MainConnectionLink::writeText(const QString& selectText, const QString& objectName, const QByteArray& bytes) {
    const qint16 c = giDBConn;
    glLastSqlMessageNo = 0;
    if (ExecuteSQLCommand(selectText) != 1 || SqlResults(c) != dbclient::SUCCEED ||
        SqlNextRow(c) != dbclient::REG_ROW) {
        SQL_FlushResults(c);
        return false;
    }
    // Pointer and time stamp can be read only while the row is current, and the flush must follow
    // before the same connection can carry the write.
    const QByteArray pointer = SqlTxPtr(c, 1);
    const QByteArray stamp = SqlTxTimeStamp(c, 1);
    SQL_FlushResults(c);
    if (pointer.isEmpty() || glLastSqlMessageNo != 0) return false;
    // This call announces the total length and sends no data; the pieces follow through
    // SqlMoreText and must add up to that length.
    if (SqlWriteText(c, objectName, pointer, 16, stamp, 1, qint32(bytes.size()), QByteArray()) != dbclient::SUCCEED)
        return false;
    if (bytes.isEmpty()) return true;  // an empty value is written at once
    qint64 offset = 0;
    for (const qint64 n : DocumentPieceLengths(bytes.size())) {
        if (SqlMoreText(c, qint32(n), bytes.mid(offset, n)) != dbclient::SUCCEED) return false;
        offset += n;
        // Lets waiting window events run between pieces, so a long document does not freeze the
        // screen.
        forms::DoEvents();
    }
    return true;
}

// The whole outcome is walked even after the first result set, since a later message or return
// status can still turn the result to false. Rows already collected stay in the list in that case.
bool EngineSessionLink::run(const QString& text, QVector<QStringList>* rows) {
    if (rows) rows->clear();
    const engine::BatchOutcome out = session_.execute(text);
    bool accepted = out.ok, first = true;
    for (const engine::BatchItem& item : out.items) {
        if (const auto* m = std::get_if<engine::ServerMessage>(&item)) {
            // Messages below severity 11 are informational in SQL Server and do not count as a
            // refusal.
            if (m->severity >= 11) accepted = false;
        } else if (const auto* s = std::get_if<engine::ReturnStatus>(&item)) {
            if (s->status != 0) accepted = false;
        } else if (const auto* rs = std::get_if<engine::ResultSet>(&item); rs && first) {
            first = false;
            if (rows)
                for (const QStringList& r : rs->rows) {
                    QStringList row;
                    for (const QString& v : r) row << dataText(v);
                    rows->append(row);
                }
        }
    }
    return accepted;
}

bool EngineSessionLink::writeText(const QString& selectText, const QString& objectName, const QByteArray& bytes) {
    const engine::BatchOutcome out = session_.execute(selectText);
    if (!out.ok) return false;
    for (const engine::BatchItem& item : out.items)
        if (const auto* rs = std::get_if<engine::ResultSet>(&item)) {
            // The first result set decides: it must hold a pointer for column 1 of its first row,
            // and later sets are not tried.
            if (rs->textPointers.isEmpty() || rs->textPointers[0].isEmpty() || rs->textPointers[0][0].isEmpty())
                return false;
            return session_.writeText(objectName, rs->textPointers[0][0], bytes).ok;
        }
    return false;
}

int OpenEngineConnection(PrintEngineRun& run) {
    static MainConnectionLink main;
    // Cleared before the test, so a failed open leaves no link from an earlier run. The static
    // link has no state of its own and can serve every run.
    run.link = nullptr;
    if (giDBConn == 0 || !SqlIsOpen(giDBConn) || SqlDead(giDBConn)) return 2;
    run.link = &main;
    return 1;
}

// A length of 5000 gives 2048, 2048 and 904; a length of 0 or less gives no pieces.
QVector<qint64> DocumentPieceLengths(qint64 length) {
    QVector<qint64> out;
    for (qint64 offset = 0; offset < length; offset += kDocumentPieceSize)
        out << std::min(kDocumentPieceSize, length - offset);
    return out;
}

QString EngineLogPath() { return GetReportDirectory() + QStringLiteral("/sqllog.txt"); }

void StartEngineLog() {
    // Closes a log still open from an earlier run before its size is checked and the file perhaps
    // removed. The limit is tested only here, so a log can outgrow it during a run.
    gEngineLog.reset();
    const QString path = EngineLogPath();
    const QFileInfo info(path);
    if (info.exists() && info.size() > kEngineLogLimit) QFile::remove(path);
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::Append | QIODevice::Text)) return;  // no log this run; the run goes on
    gEngineLog = std::move(f);
    logLine(QString());
    logLine(QString());
    logLine(QStringLiteral("Print Engine Preview Log File"));
    logLine(QStringLiteral("Start Time:  ") + generalDateTime());
}

void WriteEngineLog(const QString& text) {
    // Leaves before the counter is touched, so server-side runs use up no line numbers of the
    // program's log.
    if (tServerSide.active) return;
    // The number advances even when no log file is open, so gaps in the numbering are possible.
    const int line = gEngineLogLine++;
    logLine(QStringLiteral("Time:  %1,  Line%2:  %3")
                .arg(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat))
                .arg(line)
                .arg(text));
}

void EndEngineLog() {
    logLine(QStringLiteral("End Time:  ") + generalDateTime());
    gEngineLog.reset();
}

int SendEngineSql(PrintEngineRun& run, const QString& text, bool logged, QVector<QStringList>* rows) {
    // Logged before the link is checked, so the log also shows commands that were never sent.
    if (logged) WriteEngineLog(text);
    if (!run.link) return 2;
    return run.link->run(text, rows) ? 1 : 2;
}

QString AskEngineValue(PrintEngineRun& run, const QString& text) {
    QVector<QStringList> rows;
    // The result code is dropped: a failed command without rows, an empty answer and an empty
    // value all read as an empty text.
    SendEngineSql(run, text, true, &rows);
    return rows.isEmpty() ? QString() : rows[0].value(0);
}

QString EngineLiteral(const QString& text) {
    // The text it's becomes 'it''s'.
    return QLatin1Char('\'') + SQL_EscapeQuotes(text) + QLatin1Char('\'');
}

QByteArray ReadTextPieces(PrintEngineRun& run, const std::function<QString(qint64, qint64)>& call, qint64 length) {
    QByteArray bytes;
    qint64 offset = 0;
    for (const qint64 n : DocumentPieceLengths(length)) {
        QVector<QStringList> rows;
        // A failed piece adds nothing and the offset still moves on, so later pieces are read but
        // the result is short. Callers have to compare its size with the length they asked for.
        if (SendEngineSql(run, call(offset, n), true, &rows) == 1)
            for (const QStringList& row : rows) bytes += row.value(0).toLatin1();
        offset += n;
        forms::DoEvents();
    }
    return bytes;
}

QString GetEngineTempFileName(int kind, const QString& documentCd) {
    // An unknown kind gives an empty name without a message.
    if (kind != kCachedTemplate && kind != kWorkingDocument && kind != kStoredArchive) return {};
    // The code comes from the database: it names a file, never a folder.
    if (documentCd.contains(QLatin1Char('/')) || documentCd.contains(QLatin1Char('\\')) ||
        documentCd.contains(QLatin1String("..")))
        return {};
    QString dir;
    if (tServerSide.active) {
        // Cached templates go to the worker's folder too; the user's cache is not used on the
        // server side. Failure gives an empty name and no box.
        if (tServerSide.folder.isEmpty() || !QDir().mkpath(tServerSide.folder)) return {};
        dir = tServerSide.folder;
    } else {
        dir = kind == kCachedTemplate ? cacheFolder() : runFolder();
        if (dir.isEmpty()) dir = kind == kCachedTemplate ? runFolder() : cacheFolder();
        if (dir.isEmpty()) {
            forms::MsgBox(GetMessageText(640), forms::vbCritical, gstrAppTitle);
            return {};
        }
    }
    switch (kind) {
        case kCachedTemplate: return dir + QStringLiteral("/~tmp") + documentCd + QStringLiteral(".docx");
        case kStoredArchive: return dir + QStringLiteral("/~tmp") + documentCd + QStringLiteral(".zip");
        default: {
            // The server side numbers its own documents, apart from the workstation's counter.
            const qint64 number = tServerSide.active ? ++tServerSide.counter : NextTempDocNumber();
            return dir + QStringLiteral("/~doc") + QString::number(number) + QStringLiteral(".docx");
        }
    }
}

qint16 NextTempDocNumber() {
    // The test comes before the increment, so 20 still leads to 21, and 21 starts over at 1. The
    // 22nd working document therefore takes the name ~doc1.docx again.
    if (gTempDocCounter < 1 || gTempDocCounter > 20) gTempDocCounter = 0;
    return ++gTempDocCounter;
}

void EngineHourglass(int flag) {
    // There is one saved pointer, so calls must come in pairs: a second -1 before the restore
    // would save the hourglass itself.
    if (flag == -1) {
        gSavedPointer = forms::MousePointer();
        forms::setMousePointer(forms::vbHourglass);
    } else {
        forms::setMousePointer(gSavedPointer);
    }
}

QString GetReportDirectory() { return gstrReportDirectory; }

// The clamp matters because QString::right returns the whole text for a negative count.
QString TrimmedRight(const QString& text, int n) { return text.right(std::max(0, n)).trimmed(); }

QString WithExtension(const QString& fileName, const QString& extension) {
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place does not start an extension: ".notes" becomes ".notes.zip", while
    // "a.b/x.y.docx" becomes "a.b/x.y.zip". The folder part is taken over exactly as written.
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString folder = fileName.left(fileName.size() - name.size());
    return folder + base + QLatin1Char('.') + extension;
}

ServerSideEngine::ServerSideEngine(const QString& folder) { tServerSide = {true, folder, 0}; }

// Clears the scope and does not restore a previous one, so two of these must not overlap on a
// thread.
ServerSideEngine::~ServerSideEngine() { tServerSide = {}; }

bool EngineIsServerSide() { return tServerSide.active; }

void ResetPrintEngineSession() {
    gEngineLog.reset();
    gEngineLogLine = 0;
    gTempDocCounter = 0;
    // Deletes the private folder and the files in it; with the flag cleared, the next request
    // makes a new one.
    gRunFolder.reset();
    gRunFolderTried = false;
}

}  // namespace koru
