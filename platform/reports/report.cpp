/*
 * Turns an XML definition and the raw rows of a procedure into pages of printed texts, then paints
 * those pages as fixed-width lines on a PDF or a printer. Rows come with a text for every column,
 * hidden ones included, while headings, page rows and totals hold the shown columns only, so the
 * two are indexed differently. Pages must be painted with the definition they were laid out with,
 * because widths and alignment are looked up again then. The loading, totalling and layout
 * functions set their result only on success.
 */
#include "platform/reports/report.h"

#include "platform/winapi/locale.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <algorithm>

namespace koru::reports {

namespace {

// Shared by lineOf and lineWidth: the rules and the page width match the printed lines only while
// both count the same gap.
constexpr int kColumnGap = 2;

// A missing node or attribute gives an empty text, because pugixml answers with null handles that
// can be read; callers test for empty instead of for presence.
QString attr(const pugi::xml_node& n, const char* name) { return QString::fromUtf8(n.attribute(name).as_string()).trimmed(); }

// An absent kind counts as text. On an unknown word *kind is left as it was and the loader refuses
// the definition.
bool kindOf(const QString& text, FieldKind* kind) {
    const QString k = text.toLower();
    if (k.isEmpty() || k == u"text") *kind = FieldKind::Text;
    else if (k == u"number") *kind = FieldKind::Number;
    else if (k == u"money") *kind = FieldKind::Money;
    else if (k == u"date") *kind = FieldKind::Date;
    else return false;
    return true;
}

// The word NULL in any case counts as no value, so a text cell holding just that word prints blank
// too.
bool isNullText(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t.compare(u"NULL", Qt::CaseInsensitive) == 0;
}

// What a cell prints: money grouped to its decimals, dates as day, month and year.
bool cellText(const ReportColumn& c, const QString& value, QString* out, QString* why) {
    if (isNullText(value)) {
        out->clear();
        return true;
    }
    // An unreadable amount stops the whole report, while a date that cannot be read is printed as
    // it came.
    if (c.kind == FieldKind::Money) {
        const auto amount = Currency::fromWire(value.trimmed());
        if (!amount) {
            *why = QStringLiteral("\"%1\" in column %2 is no amount").arg(value.trimmed(), c.field);
            return false;
        }
        *out = amount->toText(c.decimals, u'.', u',', true);
    } else if (c.kind == FieldKind::Date) {
        const auto d = WireDate(value);
        // In the workstation's short-date form, as the screens show dates.
        *out = d ? d->toString(winapi::ToQtDateTimeFormat(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE)))
                 : value.trimmed();
    } else {
        *out = value.trimmed();
    }
    return true;
}

bool rightAligned(const ReportColumn& c) { return c.kind == FieldKind::Money || c.kind == FieldKind::Number; }

// Brings a text to exactly c.width characters, cut at the right when longer, so that later columns
// of the line keep their place.
QString fitted(const ReportColumn& c, const QString& text) {
    const QString cut = text.left(c.width);
    return rightAligned(c) ? cut.rightJustified(c.width, u' ') : cut.leftJustified(c.width, u' ');
}

// The counter i moves on for shown columns only, so cells must hold the shown columns' texts
// without gaps for hidden ones. A list that is too short prints blanks.
QString lineOf(const ReportDefinition& d, const QStringList& cells) {
    QString line;
    int i = 0;
    for (const ReportColumn& c : d.columns) {
        if (!c.shown) continue;
        if (!line.isEmpty()) line += QString(kColumnGap, u' ');
        line += fitted(c, cells.value(i++));
    }
    while (line.endsWith(u' ')) line.chop(1);
    return line;
}

// Shown widths of 10, 8 and 12 give 10 + 2 + 8 + 2 + 12 = 34; the gap is added only once a column
// has been counted.
int lineWidth(const ReportDefinition& d) {
    int width = 0;
    for (const ReportColumn& c : d.columns)
        if (c.shown) width += c.width + (width ? kColumnGap : 0);
    return width;
}

// The lines of one sheet: title and page number, headings, rows, and the totals under a rule.
QStringList sheetLines(const ReportDefinition& d, const ReportPage& p) {
    const int width = std::max(lineWidth(d), 40);
    const QString pageText = QStringLiteral("Page %1 of %2").arg(p.number).arg(p.count);
    // In a width of 40, a title of 10 characters gets 15 blanks before it and ends at 25. The line
    // is then padded to 28, and a blank and the 11 characters of "Page 1 of 3" fill it to 40.
    QString top = QString((width - int(p.title.size())) / 2, u' ') + p.title;
    top = top.leftJustified(width - int(pageText.size()) - 1, u' ') + u' ' + pageText;
    QStringList lines{top, QString(), lineOf(d, p.headings), QString(width, u'-')};
    for (const QStringList& row : p.rows) lines << lineOf(d, row);
    if (!p.totals.isEmpty()) lines << QString(width, u'-') << lineOf(d, p.totals);
    return lines;
}

}  // namespace

// Names are compared without regard to case, and the first match wins. The index counts hidden
// columns too, so it fits the raw rows, not a page's cells.
int ReportDefinition::columnOf(const QString& field) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool LoadReportDefinition(const QString& path, ReportDefinition* definition, QString* why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("the report file %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed) {
        *why = QStringLiteral("the report file %1 is no report definition: %2").arg(path, QString::fromUtf8(parsed.description()));
        return false;
    }
    const pugi::xml_node root = doc.child("report");
    // Filled apart from the caller's definition, which is replaced only after the last check has
    // passed.
    ReportDefinition d;
    d.title = attr(root, "title");
    d.procedure = attr(root, "procedure");
    // The name goes into a command: a plain name only.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    // A document without a report root gets this far with empty texts and is refused here.
    if (!root || !plainName.match(d.procedure).hasMatch()) {
        *why = QStringLiteral("the report file %1 names no procedure").arg(path);
        return false;
    }
    for (const pugi::xml_node& n : root.child("criteria").children("criterion")) {
        ReportCriterion c{attr(n, "name"), attr(n, "label"), FieldKind::Text};
        if (!kindOf(attr(n, "kind"), &c.kind)) {
            *why = QStringLiteral("criterion %1 has an unknown kind").arg(c.name);
            return false;
        }
        d.criteria << c;
    }
    for (const pugi::xml_node& n : root.child("columns").children("column")) {
        ReportColumn c;
        c.field = attr(n, "field");
        c.heading = attr(n, "heading");
        // A missing width means 10. A number outside the range is pulled to its nearest end, so 0
        // becomes 1 and no shown column vanishes from the line.
        c.width = std::clamp(n.attribute("width").as_int(10), 1, 200);
        c.decimals = std::clamp(n.attribute("decimals").as_int(2), 0, 4);
        c.total = n.attribute("total").as_bool(false);
        c.shown = n.attribute("shown").as_bool(true);
        // Totals are summed as Currency, so only a money column may ask for one; total without a
        // kind is refused as well, since the kind then is text.
        if (c.field.isEmpty() || !kindOf(attr(n, "kind"), &c.kind) || (c.total && c.kind != FieldKind::Money)) {
            *why = QStringLiteral("column %1 of %2 is not one a report can have").arg(c.field, path);
            return false;
        }
        d.columns << c;
    }
    if (d.columns.isEmpty()) {
        *why = QStringLiteral("the report file %1 has no columns").arg(path);
        return false;
    }
    *definition = d;
    return true;
}

std::optional<QDate> WireDate(const QString& text) {
    // Collapsing blanks matters for one-digit days: "Jan  1 1900 12:00:00:000AM" becomes "Jan 1
    // 1900 ...", whose first three parts are read as month, day and year. An ISO text with a time,
    // such as "2024-03-05 10:30", is settled by its first ten characters.
    const QString t = text.simplified();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (d.isValid()) return d;
    const QStringList parts = t.split(u' ');
    if (parts.size() >= 3) {
        d = QDate::fromString(parts[0] + u' ' + parts[1] + u' ' + parts[2], QStringLiteral("MMM d yyyy"));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

// The column is an index into the raw rows. Null values and rows too short to reach the column are
// skipped, and no rows at all give zero.
bool ColumnTotal(const QVector<QStringList>& rows, int column, Currency* total) {
    Currency sum;
    for (const QStringList& row : rows) {
        const QString v = row.value(column);
        if (isNullText(v)) continue;
        const auto amount = Currency::fromWire(v.trimmed());
        if (!amount) return false;
        sum += *amount;
    }
    *total = sum;
    return true;
}

bool LayoutReport(const ReportDefinition& d, const QString& title, const QVector<QStringList>& rows, int rowsPerPage,
                  QVector<ReportPage>* pages, QString* why) {
    rowsPerPage = std::max(rowsPerPage, 1);
    QStringList headings, totals;
    bool anyTotal = false;
    // Totals are taken over all rows before any page is made, so a bad amount in a totalled column
    // ends the layout early. Hidden columns are passed over, even those marked as total.
    for (int c = 0; c < d.columns.size(); ++c) {
        const ReportColumn& col = d.columns[c];
        if (!col.shown) continue;
        headings << col.heading;
        QString text;
        if (col.total) {
            anyTotal = true;
            Currency sum;
            if (!ColumnTotal(rows, c, &sum)) {
                *why = QStringLiteral("column %1 holds a value that is no amount").arg(col.field);
                return false;
            }
            text = sum.toText(col.decimals, u'.', u',', true);
        }
        // Columns without a total add a blank, which keeps totals in step with headings for
        // lineOf.
        totals << text;
    }
    // The word goes into the first shown column only when that has no sum of its own to print.
    if (anyTotal && !totals.isEmpty() && totals.first().isEmpty()) totals.first() = QStringLiteral("Total");
    // Rounds up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages. No rows give 0, raised to 1,
    // so an empty report still prints its headings.
    const int count = std::max(1, int((rows.size() + rowsPerPage - 1) / rowsPerPage));
    QVector<ReportPage> out;
    for (int p = 0; p < count; ++p) {
        ReportPage page;
        page.number = p + 1;
        page.count = count;
        page.title = title;
        page.headings = headings;
        for (int r = p * rowsPerPage; r < std::min<int>(int(rows.size()), (p + 1) * rowsPerPage); ++r) {
            QStringList cells;
            for (int c = 0; c < d.columns.size(); ++c) {
                if (!d.columns[c].shown) continue;
                QString text;
                if (!cellText(d.columns[c], rows[r].value(c), &text, why)) return false;
                cells << text;
            }
            page.rows << cells;
        }
        // On the other pages totals stays empty, which tells sheetLines to leave out the closing
        // rule and the sums.
        if (p == count - 1 && anyTotal) page.totals = totals;
        out << page;
    }
    *pages = out;
    return true;
}

namespace {

// The report's sheets, as large as its widest sheet and longest page allow.
bool paintSheets(QPagedPaintDevice& device, int resolution, const ReportDefinition& d, const QVector<ReportPage>& pages,
                 QString* why) {
    // All sheets share one line count and so one type size. The floor of 60 keeps a short report
    // from being printed in huge letters; a page of 70 rows with totals needs 4 + 70 + 2 = 76
    // lines and sets the size for every sheet.
    int most = 60;
    QVector<QStringList> sheets;
    for (const ReportPage& p : pages) {
        sheets << sheetLines(d, p);
        most = std::max(most, int(sheets.last().size()));
    }
    return PaintTextSheets(device, resolution, sheets, most, std::max(lineWidth(d), 40) + 2, why);
}

// Has to run before a painter begins on the device, so that the first page already has this
// layout. The paper turns to landscape from a line width of 89, as 88 + 2 is still within 90.
void setLayout(QPagedPaintDevice& device, const ReportDefinition& d) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(std::max(lineWidth(d), 40) + 2 > 90 ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(12, 10, 10, 10), QPageLayout::Millimeter);
}

}  // namespace

bool PaintTextSheets(QPagedPaintDevice& device, int resolution, const QVector<QStringList>& sheets, int sheetLines,
                     int columns, QString* why) {
    QPainter painter;
    if (!painter.begin(&device)) {
        *why = QStringLiteral("the PDF file cannot be started");
        return false;
    }
    const QRect area = painter.viewport();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    // The height in device dots becomes points, is shared among the lines, and is divided by 1.2
    // to leave space between them. A4 upright has 277 mm within the margins, about 785 points; 60
    // lines give 13.1 each and a font of about 10.9.
    const qreal points = area.height() * 72.0 / resolution / sheetLines / 1.2;
    font.setPointSizeF(points);
    // Measured against the device, so the advance is in the same dots as the area's width.
    QFontMetricsF m(font, &device);
    const qreal widest = m.horizontalAdvance(QString(columns, u'M'));
    if (widest > area.width()) {
        // Shrinks the font in proportion when the widest line would overrun. The metrics are taken
        // anew because the ascent below must belong to the smaller font.
        font.setPointSizeF(points * area.width() / widest);
        m = QFontMetricsF(font, &device);
    }
    painter.setFont(font);
    // Line spacing comes from the page height, not from the font, so a font shrunk for width still
    // spreads its lines over the page.
    const qreal step = area.height() / qreal(sheetLines);
    for (int p = 0; p < sheets.size(); ++p) {
        // Beginning the painter has already opened the first page; a new one here for sheet 0
        // would leave a blank page in front.
        if (p > 0) device.newPage();
        for (int i = 0; i < sheets[p].size() && i < sheetLines; ++i)
            painter.drawText(QPointF(0, step * i + m.ascent()), sheets[p][i]);
    }
    if (!painter.end()) {
        *why = QStringLiteral("the PDF file cannot be finished");
        return false;
    }
    return true;
}

bool WriteReportPdf(const ReportDefinition& d, const QVector<ReportPage>& pages, const QString& path, QString* why) {
    {
        // QPdfWriter says nothing of a file it cannot open: try it first.
        QFile probe(path);
        // Opening for writing creates the file or empties an existing one, so the old contents are
        // gone even if painting fails later. The block closes the probe before the writer opens
        // the same path.
        if (!probe.open(QIODevice::WriteOnly)) {
            *why = probe.errorString();
            return false;
        }
    }
    QPdfWriter writer(path);
    setLayout(writer, d);
    // Set before painting starts, since the point size is worked out from the resolution passed
    // along with the writer.
    writer.setResolution(300);
    writer.setTitle(pages.isEmpty() ? d.title : pages.first().title);
    return paintSheets(writer, writer.resolution(), d, pages, why);
}

bool PrintReport(const ReportDefinition& d, const QVector<ReportPage>& pages, QString* why) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid()) {
        *why = QStringLiteral("no printer is set up");
        return false;
    }
    setLayout(printer, d);
    printer.setDocName(pages.isEmpty() ? d.title : pages.first().title);
    // The printer's own resolution is passed on, so the sheets get their type size by the same sum
    // as in a PDF.
    return paintSheets(printer, printer.resolution(), d, pages, why);
}

}  // namespace koru::reports
