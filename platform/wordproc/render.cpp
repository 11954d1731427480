// A document laid out with Qt's text layout: paragraphs with their alignment and the runs' bold,
// italic, underline and size, tables (with merged cells), page breaks, and the first header and
// footer, which paged output repeats on every page, a page-number field showing the page's number.
#include "platform/wordproc/document.h"

#include "platform/wordproc/parts.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cstring>
#include <vector>

namespace koru::wordproc {

namespace {

bool is(pugi::xml_node n, const char* name) { return std::strcmp(n.name(), name) == 0; }

// Walks the XML and writes into one QTextDocument through a single cursor. The methods share
// state: fresh_ says whether the block under the cursor can be taken as it is, breakBefore_
// carries a page break on to the next block, and format_ holds the current paragraph's alignment.
// Blocks must therefore be visited in document order; table() calls back into blocks() for the
// contents of its cells.
class Renderer {
public:
    // page: the number a page-number field shows; 0 shows the field's text as stored.
    explicit Renderer(QTextDocument* out, int page = 0) : cursor_(out), page_(page) {}

    // Paragraphs and tables of a body, a cell or a header.
    void blocks(pugi::xml_node container) {
        // Other elements, such as the body's own w:sectPr, are passed over. A null container has
        // no children, so a missing header or footer renders as nothing.
        for (pugi::xml_node n : container.children()) {
            if (is(n, "w:p")) paragraph(n);
            else if (is(n, "w:tbl")) table(n);
            else if (is(n, "w:sdt")) blocks(n.child("w:sdtContent"));
            else if (is(n, "w:customXml")) blocks(n);
        }
    }

private:
    // A new QTextDocument, a new table cell and the spot after a table already hold an empty
    // block. Taking it instead of inserting another avoids a blank line: two paragraphs in a cell
    // give two blocks, not three.
    void startBlock(const QTextBlockFormat& format) {
        if (fresh_) cursor_.setBlockFormat(format);
        else cursor_.insertBlock(format);
        fresh_ = false;
    }

    void paragraph(pugi::xml_node p) {
        const pugi::xml_node pPr = p.child("w:pPr");
        QTextBlockFormat format;
        const char* jc = pPr.child("w:jc").attribute("w:val").value();
        if (!std::strcmp(jc, "center")) format.setAlignment(Qt::AlignHCenter);
        else if (!std::strcmp(jc, "right") || !std::strcmp(jc, "end")) format.setAlignment(Qt::AlignRight);
        else if (!std::strcmp(jc, "both") || !std::strcmp(jc, "distribute")) format.setAlignment(Qt::AlignJustify);
        else format.setAlignment(Qt::AlignLeft);
        if (breakBefore_ || onOff(pPr.child("w:pageBreakBefore")))
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        breakBefore_ = false;
        // Set before runs() is called, because run() copies it when a page break splits the
        // paragraph, and the second half must keep the alignment.
        format_ = format;
        format_.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        startBlock(format);
        runs(p);
        // A section that ends here starts the next on a new page, unless it says it goes on.
        if (const pugi::xml_node sect = pPr.child("w:sectPr"))
            breakBefore_ = std::strcmp(sect.child("w:type").attribute("w:val").value(), "continuous") != 0;
    }

    // The runs of a paragraph, also inside links, insertions, fields and content controls.
    void runs(pugi::xml_node parent) {
        // Deleted and moved-away text is left out; other wrappers, such as w:ins or w:hyperlink,
        // are entered for the runs within. With page_ at 0 a page field is such a wrapper too, and
        // its stored text comes out.
        for (pugi::xml_node n : parent.children()) {
            if (is(n, "w:r")) run(n);
            else if (page_ > 0 && is(n, "w:fldSimple") && isPageField(n))
                cursor_.insertText(QString::number(page_), charFormat(n.child("w:r").child("w:rPr")));
            else if (is(n, "w:pPr") || is(n, "w:del") || is(n, "w:moveFrom")) continue;
            else if (n.type() == pugi::node_element) runs(is(n, "w:sdt") ? n.child("w:sdtContent") : n);
        }
    }

    // The first word of the instruction decides: " PAGE \* MERGEFORMAT " matches, "NUMPAGES" does
    // not. For an empty instruction value(0) gives an empty string, which does not match.
    static bool isPageField(pugi::xml_node field) {
        return QString::fromUtf8(field.attribute("w:instr").value()).split(u' ', Qt::SkipEmptyParts).value(0) ==
               QLatin1String("PAGE");
    }

    static QTextCharFormat charFormat(pugi::xml_node rPr) {
        QTextCharFormat format;
        if (onOff(rPr.child("w:b"))) format.setFontWeight(QFont::Bold);
        if (onOff(rPr.child("w:i"))) format.setFontItalic(true);
        // w:u names a line style, so onOff() does not fit: a value other than "none", or no value,
        // gives a plain underline.
        if (const pugi::xml_node u = rPr.child("w:u"); u && std::strcmp(u.attribute("w:val").value(), "none") != 0)
            format.setFontUnderline(true);
        // Stored in half points: 23 becomes 11.5 pt. A missing size reads as 0 and leaves the
        // document's default.
        if (const int halfPoints = rPr.child("w:sz").attribute("w:val").as_int(); halfPoints > 0)
            format.setFontPointSize(halfPoints / 2.0);
        return format;
    }

    void run(pugi::xml_node r) {
        const QTextCharFormat format = charFormat(r.child("w:rPr"));
        for (pugi::xml_node c : r.children()) {
            if (is(c, "w:t")) cursor_.insertText(QString::fromUtf8(c.text().get()), format);
            else if (is(c, "w:tab")) cursor_.insertText(QStringLiteral("\t"), format);
            else if (is(c, "w:noBreakHyphen")) cursor_.insertText(QStringLiteral("-"), format);
            else if (is(c, "w:br") && !std::strcmp(c.attribute("w:type").value(), "page")) {
                // Qt breaks pages between blocks, so a page break inside a run starts a new block,
                // and the rest of the run continues there.
                QTextBlockFormat next = format_;
                next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                cursor_.insertBlock(next);
            } else if (is(c, "w:br") || is(c, "w:cr")) {
                cursor_.insertText(QString(QChar::LineSeparator), format);
            }
        }
    }

    // Measures the grid, fills the cells while noting merges, then merges. Qt wants the row and
    // column counts when the table is inserted, and the reach of a vertical merge is known only
    // after its last row.
    void table(pugi::xml_node tbl) {
        int rows = 0, columns = int(std::distance(tbl.child("w:tblGrid").children("w:gridCol").begin(),
                                                  tbl.child("w:tblGrid").children("w:gridCol").end()));
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            int width = 0;
            for (pugi::xml_node tc : tr.children("w:tc")) width += span(tc);
            // Rows may be wider than the declared grid: with two w:gridCol and a row of spans 2
            // and 1, the table gets 3 columns.
            columns = std::max(columns, width);
            ++rows;
        }
        if (rows == 0 || columns == 0) return;
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorder(1);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        // The table takes the pending break, which is cleared before the cells are rendered;
        // otherwise the first cell's first paragraph would take it again.
        if (breakBefore_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        breakBefore_ = false;
        QTextTable* table = cursor_.insertTable(rows, columns, format);
        struct Merge { int row, column, rows, columns; };
        std::vector<Merge> merges;
        std::vector<int> open(size_t(columns), -1);  // the merge a column's vertical run belongs to
        int row = 0;
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            int column = 0;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                const int width = std::min(span(tc), columns - column);
                if (width <= 0) break;
                const pugi::xml_node vMerge = tc.child("w:tcPr").child("w:vMerge");
                const bool continues = vMerge && std::strcmp(vMerge.attribute("w:val").value(), "restart") != 0;
                // For one column whose rows 0 to 2 hold a restart, a continuing and a plain cell:
                // row 0 pushes {0, 0, 1, 1} and sets open[0] to 0, row 1 raises that entry's rows
                // to 2, and row 2 pushes its own entry and sets open[0] to -1. A continuing cell's
                // contents are not rendered, unless no merge is open above it; then it starts one
                // itself.
                if (continues && open[size_t(column)] >= 0) {
                    ++merges[size_t(open[size_t(column)])].rows;
                } else {
                    merges.push_back({row, column, 1, width});
                    open[size_t(column)] = vMerge ? int(merges.size()) - 1 : -1;
                    cursor_ = table->cellAt(row, column).firstCursorPosition();
                    fresh_ = true;
                    blocks(tc);
                }
                column += width;
            }
            ++row;
        }
        for (const Merge& m : merges)
            if (m.rows > 1 || m.columns > 1) table->mergeCells(m.row, m.column, m.rows, m.columns);
        // Steps out of the last cell into the empty block Qt keeps after a table, or the following
        // text would land in that cell.
        cursor_ = table->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        fresh_ = true;
    }

    // At least 1, so that each cell moves the column on: a missing w:gridSpan counts as 1, and 0
    // or less is raised to 1.
    static int span(pugi::xml_node tc) {
        return std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
    }

    QTextCursor cursor_;
    QTextBlockFormat format_;  // of the paragraph in work, for the block a page break starts
    bool fresh_ = true;        // the cursor stands in an empty block that the next paragraph takes
    bool breakBefore_ = false;
    int page_;
};

pugi::xml_node headerBlocks(const Document::Parts& p) { return p.header.document_element(); }
pugi::xml_node footerBlocks(const Document::Parts& p) { return p.footer.document_element(); }
pugi::xml_node bodyBlocks(const Document::Parts& p) { return p.main.document_element().child("w:body"); }

}  // namespace

// One Renderer serves both parts: after a header fresh_ is false, so the body's first paragraph
// starts its own block instead of reformatting the header's last. The result is one flow, with the
// header once at the top and no footer.
void Document::renderTo(QTextDocument* out) const {
    out->clear();
    Renderer r(out);
    r.blocks(headerBlocks(*p_));
    r.blocks(bodyBlocks(*p_));
}

bool Document::paint(QPagedPaintDevice& device, QString* why) const {
    QTextDocument header, body;
    Renderer(&header).blocks(headerBlocks(*p_));
    Renderer(&body).blocks(bodyBlocks(*p_));
    QPainter painter;
    if (!painter.begin(&device)) {
        if (why) *why = QStringLiteral("the output cannot be started");
        return false;
    }
    const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiY());
    // The device must be set before a height is read, since fonts are then measured at its
    // resolution: at 300 dpi, 12 pt is 50 pixels.
    for (QTextDocument* d : {&header, &body}) {
        d->documentLayout()->setPaintDevice(&device);
        d->setTextWidth(area.width());
    }
    // The footer of a page shows its number.
    const auto footerOf = [&](int page, QTextDocument& footer) {
        Renderer(&footer, page).blocks(footerBlocks(*p_));
        footer.documentLayout()->setPaintDevice(&device);
        footer.setTextWidth(area.width());
    };
    QTextDocument first;
    footerOf(1, first);
    // A header never takes more than half the page and a footer a quarter, so the body always gets on.
    const qreal headerHeight = header.isEmpty() ? 0 : std::min(header.size().height(), area.height() / 2);
    // Page 1's footer fixes the height reserved on every page; drawContents() clips a taller one
    // to it.
    const qreal footerHeight = first.isEmpty() ? 0 : std::min(first.size().height(), area.height() / 4);
    const qreal pageHeight = area.height() - headerHeight - footerHeight;
    // The page size makes Qt break the body into pages of this height, so it can be set only once
    // header and footer are measured.
    body.setPageSize(QSizeF(area.width(), pageHeight));
    for (int page = 0; page < body.pageCount(); ++page) {
        if (page > 0) device.newPage();
        if (headerHeight > 0) header.drawContents(&painter, QRectF(0, 0, area.width(), headerHeight));
        painter.save();
        // The body is one tall layout, moved up page by page. With a header of 200 and a
        // pageHeight of 2800, page index 2 starts at 5600 and is shifted by 200 - 5600 = -5400,
        // landing just below the header. The clip rectangle, in the body's coordinates, keeps
        // neighbouring pages out.
        painter.translate(0, headerHeight - page * pageHeight);
        body.drawContents(&painter, QRectF(0, page * pageHeight, area.width(), pageHeight));
        painter.restore();
        if (footerHeight > 0) {
            QTextDocument footer;
            footerOf(page + 1, footer);
            painter.save();
            painter.translate(0, area.height() - footerHeight);
            footer.drawContents(&painter, QRectF(0, 0, area.width(), footerHeight));
            painter.restore();
        }
    }
    if (!painter.end()) {
        if (why) *why = QStringLiteral("the output cannot be finished");
        return false;
    }
    return true;
}

bool Document::writePdf(const QString& pdfPath, QString* why) const {
    {
        // QPdfWriter says nothing of a file it cannot open: try it first.
        QFile probe(pdfPath);
        // Opening creates the file or empties an existing one. The inner scope closes the probe
        // before the writer opens the same path.
        if (!probe.open(QIODevice::WriteOnly)) {
            if (why) *why = QStringLiteral("%1 cannot be written: %2").arg(pdfPath, probe.errorString());
            return false;
        }
    }
    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QFileInfo(p_->path).completeBaseName());
    if (paint(writer, why)) return true;
    // A failed paint leaves no partial file behind.
    QFile::remove(pdfPath);
    return false;
}

bool Document::print(const QString& printerName, QString* why) const {
    // The rest of the name is a folder: "pdf:/tmp/out" with letter.docx writes
    // /tmp/out/letter.pdf, and a document without a file becomes document.pdf.
    if (printerName.startsWith(QStringLiteral("PDF:"), Qt::CaseInsensitive)) {
        const QString base = p_->path.isEmpty() ? QStringLiteral("document") : QFileInfo(p_->path).completeBaseName();
        return writePdf(QDir(printerName.mid(4)).filePath(base + QStringLiteral(".pdf")), why);
    }
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        if (why)
            *why = printerName.isEmpty() ? QStringLiteral("there is no default printer")
                                         : QStringLiteral("there is no printer named %1").arg(printerName);
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QFileInfo(p_->path).completeBaseName());
    return paint(printer, why);
}

}  // namespace koru::wordproc
