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
    const QByteArray line = (DateToText(QDateTime::currentDateTime()) + ": " + text + "\r\n").toUtf8();
    QString why;
    if (WriteTraceFile(name, line, false, &why)) {
        reportedFailure().clear();
        return;
    }
    if (reportedFailure() != name) {
        reportedFailure() = name;
        qWarning("Trace file %s cannot be written (%s); tracing goes on without it", qPrintable(name),
                 qPrintable(why));
    }
}

bool WriteTraceFile(const QString& path, const QByteArray& bytes, bool fresh, QString* why) {
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::WriteOther | QFile::ExeOther;
    QFile f(path);
    // A new file is the owner's from the start; one left readable by others is closed to them
    // first, or not written at all.
    bool ok = f.open(QIODevice::WriteOnly | (fresh ? QIODevice::Truncate : QIODevice::Append), kOwnerOnly);
    if (ok && (f.permissions() & kOthers)) ok = f.setPermissions(kOwnerOnly);
    if (ok) ok = f.write(bytes) == bytes.size();
    if (!ok && why) *why = f.errorString();
    return ok;
}

bool ErrorHandlingEnabled() {
    if (gstrIniFilename.trimmed().isEmpty()) return true;
    return winapi::GetPrivateProfileInt("Debug", "DisableOnError", 0, gstrIniFilename) == 0;
}

}  // namespace koru
