/*
 * Runs a report from the properties set on the control: setAction(1) clears the last results, then
 * run loads the definition, selects rows, lays them out and sends the pages to the printer, a file
 * or a preview window. Properties and rows must be in place before that call. The first step to
 * fail ends the run and leaves its reason in lastError_.
 */
#include "platform/reports/report_control.h"

#include "platform/reports/selection_formula.h"
#include "platform/viewer/viewer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace koru::reports {

// Takes "UID=u1;PWD=x;DSQ=work" apart, keeps "UID=u1;DSQ=work" as the connect text and "work" as
// the database. Without a DSQ field the database ends up empty, not as it was before.
void ReportControl::setConnect(const QString& connect) {
    QStringList kept;
    database_.clear();
    for (const QString& field : connect.split(u';', Qt::SkipEmptyParts)) {
        const QString key = field.section(u'=', 0, 0).trimmed().toUpper();
        if (key == u"PWD") continue;
        if (key == u"DSQ") database_ = field.section(u'=', 1).trimmed();
        kept << field.trimmed();
    }
    connect_ = kept.join(u';');
}

bool ReportControl::setAction(int action) {
    // Any other number leaves the pages, path and error of the last run untouched.
    if (action != 1) return false;
    outputPath_.clear();
    lastError_.clear();
    pages_.clear();
    const bool ok = run();
    if (!ok && lastError_.isEmpty()) lastError_ = QStringLiteral("the report could not be run");
    return ok;
}

bool ReportControl::run() {
    if (!LoadReportDefinition(ReportFileName, &definition_, &lastError_)) return false;
    // The selection works on a copy, so rows_ stays complete for another run with a different
    // formula. It comes before the layout because page count and totals are taken from the rows
    // that remain.
    QVector<QStringList> rows = rows_;
    if (!ApplySelectionFormula(definition_, SelectionFormula, &rows, &lastError_)) return false;
    const QString title = WindowTitle.trimmed().isEmpty() ? definition_.title : WindowTitle.trimmed();
    if (!LayoutReport(definition_, title, rows, RowsPerPage, &pages_, &lastError_)) return false;
    switch (Destination) {
    case ToPrinter: return PrintReport(definition_, pages_, &lastError_);
    case ToFile:
        if (PrintFileName.trimmed().isEmpty()) {
            lastError_ = QStringLiteral("no file was given for the report");
            return false;
        }
        // Set before writing, so the path stays filled in even when the write fails.
        outputPath_ = PrintFileName.trimmed();
        return WriteReportPdf(definition_, pages_, outputPath_, &lastError_);
    case ToWindow: {
        const QString folder = PreviewDirectory.trimmed().isEmpty() ? QDir::tempPath() : PreviewDirectory.trimmed();
        // A name of its own per run, so a preview still open is never written over: the time
        // alone is not enough when two runs (two programs on one folder) share a millisecond.
        QTemporaryFile reserved(QDir(folder).filePath(
            QFileInfo(ReportFileName).completeBaseName() + u'-' +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral("-XXXXXX.pdf")));
        // Otherwise the file would be deleted when this block ends, while the viewer may still be
        // reading it. Nothing here removes previews later.
        reserved.setAutoRemove(false);
        if (!reserved.open()) {
            lastError_ = QStringLiteral("no preview file could be made in %1").arg(folder);
            return false;
        }
        // The final name exists only once the file is open. It is closed again because
        // WriteReportPdf opens the path itself.
        outputPath_ = reserved.fileName();
        reserved.close();
        if (!WriteReportPdf(definition_, pages_, outputPath_, &lastError_)) return false;
        if (!viewer::OpenPdf(outputPath_)) {
            lastError_ = QStringLiteral("no viewer could show %1").arg(outputPath_);
            return false;
        }
        return true;
    }
    default:
        lastError_ = QStringLiteral("destination %1 is none of 0, 1 and 2").arg(Destination);
        return false;
    }
}

}  // namespace koru::reports
