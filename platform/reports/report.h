#pragma once
// A report definition of our own (a small XML file: title, the procedure that gives its rows,
// the criteria it asks for, its columns and which of them are totalled) and the pages it makes of
// the rows handed to it: title, headings, rows, page numbers and exact totals, written to PDF.

#include "money/currency.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace koru::reports {

enum class FieldKind { Text, Number, Money, Date };

struct ReportCriterion {
    QString name;   // as the procedure takes it, in order
    QString label;  // what the criteria screen shows
    FieldKind kind = FieldKind::Text;
};

// One column of the procedure's rows, in the order the procedure returns them.
struct ReportColumn {
    QString field;
    QString heading;
    int width = 10;  // characters
    FieldKind kind = FieldKind::Text;
    int decimals = 2;  // money and numbers as shown
    bool total = false;
    bool shown = true;
};

struct ReportDefinition {
    QString title;
    QString procedure;
    QVector<ReportCriterion> criteria;
    QVector<ReportColumn> columns;
    int columnOf(const QString& field) const;  // -1 for none
};

// False with the reason for a missing file, bad XML, no procedure or no columns, a procedure name
// that is not a plain name, or an unknown kind.
bool LoadReportDefinition(const QString& path, ReportDefinition* definition, QString* why);

struct ReportPage {
    int number = 0, count = 0;
    QString title;
    QStringList headings;
    QVector<QStringList> rows;  // the shown columns' texts as printed
    QStringList totals;         // last page only: the totalled columns' sums, blank elsewhere
};

// The rows (one text per column of the definition, as the wire gives them) laid out: at most
// rowsPerPage rows a page, at least one page. A money text that is no amount is refused, with why.
bool LayoutReport(const ReportDefinition& definition, const QString& title, const QVector<QStringList>& rows,
                  int rowsPerPage, QVector<ReportPage>* pages, QString* why);

// A date as the wire writes it ("Jan  1 1900 12:00:00:000AM") or as ISO text; none otherwise.
std::optional<QDate> WireDate(const QString& text);

// The exact sum of a money column of the rows; an amount that is not one is refused.
bool ColumnTotal(const QVector<QStringList>& rows, int column, Currency* total);

// The pages into a PDF file, one page each. False with the reason when it cannot be written.
bool WriteReportPdf(const ReportDefinition& definition, const QVector<ReportPage>& pages, const QString& path,
                    QString* why);
// Sheets of text lines in a fixed-pitch font as large as sheetLines lines of columns characters
// allow, one sheet a page; lines past sheetLines are left off. False with the reason.
bool PaintTextSheets(QPagedPaintDevice& device, int resolution, const QVector<QStringList>& sheets, int sheetLines,
                     int columns, QString* why);

// The pages to the default printer.
bool PrintReport(const ReportDefinition& definition, const QVector<ReportPage>& pages, QString* why);

}  // namespace koru::reports
