#include "common/text/trace.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "platform/winapi/profile.h"

#include <QFile>
#include <QDateTime>

namespace koru {

namespace {

// The path whose failure was last reported, so a locked file warns once and not per line.
QString& reportedFailure() {
    static QString path;
    return path;
}

}  // namespace

namespace {

bool tracing() { return !gstrSqlTraceFile.isEmpty() && !RTrimBlanks(gstrSqlTraceFile).isEmpty(); }

// Keeps the depth whether or not a trace file is set; the line is only made for one.
template <class Name>
void traceRoutine(const Name& traceName, qint16 mode) {
    const bool on = tracing();
    auto name = [&] { return QString(traceName); };
    QString line;
    if (mode == 0) {
        ++giTraceDepth;
        if (giTraceDepth > 0) {
            if (on) line = QString(4 * giTraceDepth, u' ') + name() + " Enter";
        } else {
            giTraceDepth = 0;
            if (on) line = name() + " Enter";
        }
    } else if (mode == 1) {
        if (giTraceDepth > 0) {
            if (on) line = QString(4 * giTraceDepth, u' ') + name() + " Exit";
        } else {
            giTraceDepth = 0;
            if (on) line = name() + " Exit";
        }
        --giTraceDepth;
    } else if (on) {
        line = name() + " [???]";
    }
    if (on) WriteTraceLine(line);
}

}  // namespace

void TraceRoutine(const QString& traceName, qint16 mode) { traceRoutine(traceName, mode); }
void TraceRoutine(const char* traceName, qint16 mode) { traceRoutine(QLatin1String(traceName), mode); }

void WriteTraceLine(const QString& text) {
    if (!tracing()) return;
    const QString name = RTrimBlanks(gstrSqlTraceFile);

    // Opened and closed for every line, so nothing is lost when the program ends abruptly.
    QFile f(name);
    const QByteArray line =
        (DateToText(QDateTime::currentDateTime()) + ": " + text + "\r\n").toUtf8();
    const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(line) == line.size();
    if (ok) {
        reportedFailure().clear();
        return;
    }
    if (reportedFailure() != name) {
        reportedFailure() = name;
        qWarning("Trace file %s cannot be written (%s); tracing goes on without it",
                 qPrintable(name), qPrintable(f.errorString()));
    }
}

bool ErrorHandlingEnabled() {
    if (gstrIniFilename.trimmed().isEmpty()) return true;
    return winapi::GetPrivateProfileInt("Debug", "DisableOnError", 0, gstrIniFilename) == 0;
}

}  // namespace koru
