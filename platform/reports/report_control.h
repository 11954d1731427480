#pragma once
// The report engine control a report screen drives: its properties set in the order the screens
// set them (Connect, SelectionFormula, ReportFileName, Destination, the window, Action), with the
// rows handed over by the caller, who runs the report's procedure. Action 1 runs the report.

#include "platform/reports/report.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru::reports {

class ReportControl {
public:
    enum Destination { ToWindow = 0, ToPrinter = 1, ToFile = 2 };

    // "DSN=..;UID=..;DSQ=database": only the database is used. A password is never kept.
    void setConnect(const QString& connect);
    QString Connect() const { return connect_; }
    QString database() const { return database_; }

    QString SelectionFormula;
    QString ReportFileName;
    int Destination = ToWindow;
    int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
    QString WindowTitle;
    // Destination 2: the PDF written; destination 0: the folder of the previews (empty: the temp folder).
    QString PrintFileName;
    QString PreviewDirectory;
    int RowsPerPage = 50;

    // The procedure's rows, one text per column of the definition.
    void setRows(QVector<QStringList> rows) { rows_ = std::move(rows); }

    // 1 runs the report: true when it was shown, printed or written. Other values do nothing.
    bool setAction(int action);

    // After a run: the definition, the pages, the PDF written (windows and files) and why a run failed.
    const ReportDefinition& definition() const { return definition_; }
    const QVector<ReportPage>& pages() const { return pages_; }
    QString outputPath() const { return outputPath_; }
    QString lastError() const { return lastError_; }

private:
    bool run();
    QString connect_, database_;
    QVector<QStringList> rows_;
    ReportDefinition definition_;
    QVector<ReportPage> pages_;
    QString outputPath_, lastError_;
};

}  // namespace koru::reports
