#pragma once
// A written .xlsx read back for tests: the first sheet's cells with their bold, number format and
// alignment, the column widths and the page set-up, from the package's own parts.

#include "platform/archive/zipfile.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>

namespace koru::test {

struct WorkbookCell {
    QString value;   // a number as the file keeps it, a text resolved
    bool number = false;
    bool bold = false;
    QString format;  // the number format code, empty for General
    QString align;   // "left", "right" or empty
};

struct WorkbookColumn {
    double width = 0;  // in characters, as the program shows it (to the pixel)
    QString format;
    QString align;
};

class WorkbookFile {
public:
    explicit WorkbookFile(const QString& path) {
        const auto parts = archive::ReadZip(path);
        if (!parts) return;
        for (const archive::ZipPart& p : *parts) parts_.insert(p.name, p.data);
        ok_ = parts_.contains(QStringLiteral("xl/worksheets/sheet1.xml"));
        if (ok_) read();
    }
    bool ok() const { return ok_; }
    int sheets() const {
        int n = 0;
        for (const QString& name : parts_.keys()) n += name.startsWith(QLatin1String("xl/worksheets/sheet"));
        return n;
    }
    // By reference ("A1"); an empty cell for one the file does not hold.
    WorkbookCell cell(const QString& ref) const { return cells_.value(ref); }
    const QMap<QString, WorkbookCell>& cells() const { return cells_; }
    // Row r's values from column A to the last column held, blanks as empty texts.
    QStringList row(int r) const {
        QStringList out;
        int last = 0;
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
            if (rowOf(it.key()) == r) last = std::max(last, colOf(it.key()));
        for (int c = 1; c <= last; ++c) out << cells_.value(columnName(c) + QString::number(r)).value;
        return out;
    }
    WorkbookColumn column(int c) const { return columns_.value(c); }
    int lastColumn() const { return columns_.isEmpty() ? 0 : columns_.lastKey(); }

    QString orientation;
    bool fitToPage = false;
    int fitToWidth = 1;  // the file leaves out the default
    QString fitToHeight;
    double leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;  // inches
    QString printTitles;

    static QString columnName(int c) {
        QString s;
        for (; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
        return s;
    }

private:
    static int rowOf(const QString& ref) {
        int i = 0;
        while (i < ref.size() && ref[i].isLetter()) ++i;
        return ref.mid(i).toInt();
    }
    static int colOf(const QString& ref) {
        int n = 0;
        for (const QChar ch : ref) {
            if (!ch.isLetter()) break;
            n = n * 26 + (ch.unicode() - u'A' + 1);
        }
        return n;
    }
    pugi::xml_document parse(const char* part) const {
        pugi::xml_document doc;
        const QByteArray data = parts_.value(QString::fromLatin1(part));
        doc.load_buffer(data.constData(), size_t(data.size()));
        return doc;
    }
    struct Style {
        bool bold = false;
        QString format, align;
    };
    Style style(int index) const { return styles_.value(index); }

    void read() {
        QStringList strings;
        const auto shared = parse("xl/sharedStrings.xml");
        for (pugi::xml_node si : shared.child("sst").children("si"))
            strings << QString::fromUtf8(si.child("t").text().get());

        const auto styles = parse("xl/styles.xml");
        const pugi::xml_node ss = styles.child("styleSheet");
        QMap<int, QString> formats{{1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "m/d/yy"}, {22, "m/d/yy h:mm"}};
        for (pugi::xml_node f : ss.child("numFmts").children("numFmt"))
            formats.insert(f.attribute("numFmtId").as_int(), QString::fromUtf8(f.attribute("formatCode").value()));
        QVector<bool> boldFonts;
        for (pugi::xml_node f : ss.child("fonts").children("font")) boldFonts << bool(f.child("b"));
        int i = 0;
        for (pugi::xml_node xf : ss.child("cellXfs").children("xf")) {
            Style s;
            const int font = xf.attribute("fontId").as_int();
            s.bold = font < boldFonts.size() && boldFonts[font];
            s.format = formats.value(xf.attribute("numFmtId").as_int());
            s.align = QString::fromUtf8(xf.child("alignment").attribute("horizontal").value());
            styles_.insert(i++, s);
        }

        const auto sheet = parse("xl/worksheets/sheet1.xml");
        const pugi::xml_node ws = sheet.child("worksheet");
        // The file's width carries the cell margins: 5 pixels of a 7-pixel character.
        for (pugi::xml_node col : ws.child("cols").children("col")) {
            const Style s = style(col.attribute("style").as_int());
            for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
                columns_.insert(c, {(col.attribute("width").as_double() * 7 - 5) / 7, s.format, s.align});
        }
        for (pugi::xml_node row : ws.child("sheetData").children("row"))
            for (pugi::xml_node c : row.children("c")) {
                WorkbookCell cell;
                const Style s = style(c.attribute("s").as_int());
                cell.bold = s.bold;
                cell.format = s.format;
                cell.align = s.align;
                const QString v = QString::fromUtf8(c.child("v").text().get());
                if (QLatin1String(c.attribute("t").value()) == QLatin1String("s")) cell.value = strings.value(v.toInt());
                else if (!v.isEmpty()) cell.value = v, cell.number = true;
                cells_.insert(QString::fromUtf8(c.attribute("r").value()), cell);
            }
        const pugi::xml_node setup = ws.child("pageSetup");
        orientation = QString::fromUtf8(setup.attribute("orientation").value());
        if (setup.attribute("fitToWidth")) fitToWidth = setup.attribute("fitToWidth").as_int();
        fitToHeight = QString::fromUtf8(setup.attribute("fitToHeight").value());
        fitToPage = ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
        const pugi::xml_node m = ws.child("pageMargins");
        leftMargin = m.attribute("left").as_double();
        rightMargin = m.attribute("right").as_double();
        topMargin = m.attribute("top").as_double();
        bottomMargin = m.attribute("bottom").as_double();

        const auto book = parse("xl/workbook.xml");
        for (pugi::xml_node n : book.child("workbook").child("definedNames").children("definedName"))
            if (QLatin1String(n.attribute("name").value()) == QLatin1String("_xlnm.Print_Titles"))
                printTitles = QString::fromUtf8(n.text().get());
    }

    QMap<QString, QByteArray> parts_;
    bool ok_ = false;
    QMap<QString, WorkbookCell> cells_;
    QMap<int, WorkbookColumn> columns_;
    QMap<int, Style> styles_;
};

// The page set-up every exported list has: landscape, one page wide, margins of half an inch left
// and right and an inch above and below, the title row on every page.
inline void ExpectListPageSetUp(const WorkbookFile& f) {
    EXPECT_EQ(f.orientation, "landscape");
    EXPECT_TRUE(f.fitToPage);
    EXPECT_EQ(f.fitToWidth, 1);
    EXPECT_EQ(f.fitToHeight, "0");
    EXPECT_DOUBLE_EQ(f.leftMargin, 0.5);
    EXPECT_DOUBLE_EQ(f.rightMargin, 0.5);
    EXPECT_DOUBLE_EQ(f.topMargin, 1.0);
    EXPECT_DOUBLE_EQ(f.bottomMargin, 1.0);
    EXPECT_EQ(f.printTitles, "Sheet1!$1:$1");
}

}  // namespace koru::test
