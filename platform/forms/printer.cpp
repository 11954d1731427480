/*
 * Collects nothing itself: EndDoc takes the lines gathered by Print and draws them in one go, to
 * the PDF path if one is set, else to the default printer.
 */
#include "platform/forms/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace koru::forms {

namespace {

QString gPdfPath;

}  // namespace

void setPrinterPdfForTests(const QString& path) { gPdfPath = path; }

// The reason is written only when it fails before drawing; the lines are then kept, so a later
// call can print them.
bool Printer::EndDoc(QString* why) {
    QPrinter printer(QPrinter::HighResolution);
    if (!gPdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(gPdfPath);
    } else if (!printer.isValid()) {
        *why = QStringLiteral("no printer is set up");
        return false;
    }
    printer.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
        *why = QStringLiteral("the printer could not start the document");
        return false;
    }
    QFont font(fontName_);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(fontPoints_);
    painter.setFont(font);
    // Measured against the printer, so heights are in its own dots, like the page rectangle.
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.lineSpacing();
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    for (const QString& line : lines_) {
        // y is the baseline. With ascent 150, spacing 200 and height 1000, the fifth line sits at
        // 950; the sixth would be at 1150 and starts a new page at 150.
        if (y > page.height()) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    lines_.clear();
    return painter.end();
}

}  // namespace koru::forms
