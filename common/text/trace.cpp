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

void TraceRoutine(const QString& traceName, qint16 mode) {
    QString line;
    if (mode == 0) {
        ++giTraceDepth;
        if (giTraceDepth > 0) {
            line = QString(4 * giTraceDepth, u' ') + traceName + " Enter";
        } else {
            giTraceDepth = 0;
            line = traceName + " Enter";
        }
    } else if (mode == 1) {
        if (giTraceDepth > 0) {
            line = QString(4 * giTraceDepth, u' ') + traceName + " Exit";
        } else {
            giTraceDepth = 0;
            line = traceName + " Exit";
        }
        --giTraceDepth;
    } else {
        line = traceName + " [???]";
    }
    WriteTraceLine(line);
}

void WriteTraceLine(const QString& text) {
    const QString name = RTrimBlanks(gstrSqlTraceFile);
    if (name.isEmpty()) return;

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
