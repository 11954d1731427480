#pragma once
// What the print engine works with beside its documents: the link that sends its command texts
// and reads their rows (the session's main connection, or a worker's engine session), its SQL log
// "sqllog.txt" in the report folder, the names of its working files and the hourglass.

#include "documents/print_job.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace koru {

namespace engine {
class Session;
}

// Sends a command text and reads the rows of its first result set; writes a text or image column
// through the text pointer of a row a command answers.
class EngineLink {
public:
    virtual ~EngineLink();
    // True when the command ran and the server accepted it (return status 0, no error message);
    // rows: those of its first result set, as SqlData gives them (a "NULL" reads as empty).
    virtual bool run(const QString& text, QVector<QStringList>* rows = nullptr) = 0;
    // Writes bytes into column 1 of the first row that selectText answers, through that row's text
    // pointer; false when there is no pointer or the write was refused.
    virtual bool writeText(const QString& selectText, const QString& objectName, const QByteArray& bytes) = 0;
};

// On the session's main connection (giDBConn): no second login, the command layer's trace and
// deadlock resend. Text writes go in pieces through SqlWriteText and SqlMoreText.
class MainConnectionLink final : public EngineLink {
public:
    bool run(const QString& text, QVector<QStringList>* rows = nullptr) override;
    bool writeText(const QString& selectText, const QString& objectName, const QByteArray& bytes) override;
};

// On an engine session of the server's own work (the print worker's).
class EngineSessionLink final : public EngineLink {
public:
    explicit EngineSessionLink(engine::Session& session) : session_(session) {}
    bool run(const QString& text, QVector<QStringList>* rows = nullptr) override;
    bool writeText(const QString& selectText, const QString& objectName, const QByteArray& bytes) override;

private:
    engine::Session& session_;
};

// One run of the engine: its link, the file the next step opens, the document shown and then
// stored, the job in work and the number of the copy stored last.
struct PrintEngineRun {
    EngineLink* link = nullptr;
    QString workingFile;
    QString currentDocumentFile;
    PrintJobRecord job;
    qint32 lastPrintJobNo = 0;
};

// The run's link is the session's main connection: 1 when it is open, else 2. The engine signs on
// to no connection of its own.
int OpenEngineConnection(PrintEngineRun& run);

// Document texts travel in pieces of this many bytes, the last one holding the rest.
inline constexpr qint64 kDocumentPieceSize = 2048;
QVector<qint64> DocumentPieceLengths(qint64 length);

// A log longer than this when a run starts is begun anew.
inline constexpr qint64 kEngineLogLimit = 500000;
void StartEngineLog();
// One numbered line; the numbers run on over the runs of the program.
void WriteEngineLog(const QString& text);
void EndEngineLog();
// The log file of the report folder.
QString EngineLogPath();

// Sends one command text on the run's link, written to the log first when logged: 1 when it ran
// and was accepted, 2 when not.
int SendEngineSql(PrintEngineRun& run, const QString& text, bool logged, QVector<QStringList>* rows = nullptr);
// Column 1 of the first row of the command's answer; empty when there is none.
QString AskEngineValue(PrintEngineRun& run, const QString& text);
// A text literal of a command: in apostrophes, inner ones doubled.
QString EngineLiteral(const QString& text);
// A stored text read in pieces: call gives the command of a piece (offset, length); column 1 of
// every row of each answer, one byte per character. Shorter than length when a piece was lost.
QByteArray ReadTextPieces(PrintEngineRun& run, const std::function<QString(qint64, qint64)>& call, qint64 length);

enum EngineFileKind : int {
    kCachedTemplate = 1,   // the template of a document code, kept between runs in the user's cache
    kWorkingDocument = 2,  // the working document of one run
    kStoredArchive = 3,    // a stored document read back from the database
};
// Full path of a working file. Cached templates live in the user's cache folder (koru/templates),
// the others in a private folder of this run of the program; when one cannot be made the other
// serves, and when neither can message 640 is shown and the name is empty. A code that would name
// another folder gives an empty name too.
QString GetEngineTempFileName(int kind, const QString& documentCd);
// 1 to 21, then 1 again.
qint16 NextTempDocNumber();
// -1 shows the hourglass, any other value puts the pointer back.
void EngineHourglass(int flag);
QString GetReportDirectory();
// The last n characters of the text (all of it when shorter), trimmed.
QString TrimmedRight(const QString& text, int n);
// The file name with its extension (after the last "." of the name, not of the folder) replaced.
QString WithExtension(const QString& fileName, const QString& extension);

// While one lives, the engine's runs on this thread are the server's own (the print worker's): no
// box is shown and nothing goes to the log file (the worker reports through its own log), and the
// working files go to the folder given, numbered apart from the program's.
class ServerSideEngine {
public:
    explicit ServerSideEngine(const QString& folder);
    ~ServerSideEngine();
    ServerSideEngine(const ServerSideEngine&) = delete;
    ServerSideEngine& operator=(const ServerSideEngine&) = delete;
};
bool EngineIsServerSide();

// Tests only: the counters and the private folder as at the program's start.
void ResetPrintEngineSession();

}  // namespace koru
