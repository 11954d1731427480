// The sheet on a printer: columns as wide as the program draws them, scaled down to the pages wide,
// rows cut into pages with the title rows repeated at the top of each.
#include "platform/spreadsheet/cell_value.h"
#include "platform/spreadsheet/workbook.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace koru::spreadsheet {

namespace {

constexpr double kRowHeight = 15.0;  // points, the standard row
constexpr double kFontSize = 11.0;

// A column of width w characters is w * 7 + 5 pixels at 96 to the inch; in points.
double columnPoints(double width) { return (width * 7.0 + 5.0) * 0.75; }

}  // namespace

void PrintWorksheet(const Worksheet& sheet, QPrinter& printer) {
    const PageSetup& p = sheet.pageSetup();
    printer.setPageOrientation(p.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(p.leftMargin, p.topMargin, p.rightMargin, p.bottomMargin), QPageLayout::Point);

    const int rows = sheet.lastRow();
    const int cols = std::max(sheet.lastCol(), 1);
    double total = 0;
    for (int c = 1; c <= cols; ++c) total += columnPoints(sheet.columnWidth(c));

    QPainter painter;
    if (!painter.begin(&printer)) throw Error(QStringLiteral("the printer could not be opened"));
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
    double scale = 1.0;
    if (!p.zoom && p.fitToPagesWide > 0 && total > page.width() * p.fitToPagesWide)
        scale = page.width() * p.fitToPagesWide / total;
    // Painter units are device pixels; draw in points.
    const double toDevice = printer.resolution() / 72.0;
    painter.scale(toDevice * scale, toDevice * scale);
    const double pageHeight = page.height() / scale;

    int titleFirst = 0, titleLast = -1;
    ReadRowAddress(p.printTitleRows, &titleFirst, &titleLast);
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(kFontSize * 0.8);
    QFont bold = plain;
    bold.setBold(true);

    const auto drawRow = [&](int r, double y) {
        double x = 0;
        painter.setFont(sheet.rowBold(r) ? bold : plain);
        for (int c = 1; c <= cols; ++c) {
            const double w = columnPoints(sheet.columnWidth(c));
            const Column col = sheet.column(c);
            const CellValue v = ReadCellValue(sheet.value(r, c));
            Qt::Alignment align = Qt::AlignVCenter;
            if (col.align == HAlign::Right || (col.align == HAlign::General && v.kind != CellValue::Text &&
                                               v.kind != CellValue::Blank))
                align |= Qt::AlignRight;
            else
                align |= Qt::AlignLeft;
            painter.drawText(QRectF(x + 2, y, w - 4, kRowHeight), align, FormatCellValue(v, col.numberFormat));
            x += w;
        }
    };

    double y = 0;
    for (int r = 1; r <= rows; ++r) {
        if (y + kRowHeight > pageHeight && y > 0) {
            if (!printer.newPage()) throw Error(QStringLiteral("the printer refused a page"));
            y = 0;
            for (int t = titleFirst; t <= titleLast && t < r; ++t, y += kRowHeight) drawRow(t, y);
        }
        drawRow(r, y);
        y += kRowHeight;
    }
    if (!painter.end()) throw Error(QStringLiteral("the sheet could not be printed"));
}

}  // namespace koru::spreadsheet
