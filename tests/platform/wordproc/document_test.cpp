// The word processor's documents: a template's bookmarks in document order, filled text (also two
// lines in a table cell), everything else of the package kept by a save, and the filled document
// laid out, written as a PDF and shown.
#include "platform/wordproc/document.h"

#include "platform/archive/zipfile.h"
#include "platform/forms/msgbox.h"
#include "platform/wordproc/show.h"
#include "tests/support/pdf_text.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace koru::test {
namespace KORU_FILE_NS {

using wordproc::Document;

// A declaration page as a template has it: a bookmark in the text, one enclosing a placeholder, two
// in the cells of a table (a centred one), the word processor's hidden one, a page break, a header,
// and parts and markup that this code knows nothing of.
const char kBody[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:x="urn:example:unknown"><w:body>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Dear </w:t></w:r><w:bookmarkStart w:id="0" w:name="Insured"/>)"
    R"(<w:bookmarkEnd w:id="0"/><w:r><w:t>,</w:t></w:r><w:bookmarkStart w:id="9" w:name="_GoBack"/>)"
    R"(<w:bookmarkEnd w:id="9"/></w:p>)"
    R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">Policy: </w:t></w:r>)"
    R"(<w:bookmarkStart w:id="1" w:name="PolicyNo"/><w:r><w:rPr><w:i/></w:rPr><w:t>XXXXXXXX</w:t></w:r>)"
    R"(<w:bookmarkEnd w:id="1"/><x:mystery x:keep="yes">kept</x:mystery></w:p>)"
    R"(<w:tbl><w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid>)"
    R"(<w:tr><w:tc><w:p><w:r><w:t>Item</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Amount</w:t></w:r></w:p></w:tc></w:tr>)"
    R"(<w:tr><w:tc><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:bookmarkStart w:id="2" w:name="Items"/>)"
    R"(<w:bookmarkEnd w:id="2"/></w:p></w:tc>)"
    R"(<w:tc><w:p><w:bookmarkStart w:id="3" w:name="Amounts"/><w:bookmarkEnd w:id="3"/></w:p></w:tc></w:tr>)"
    R"(</w:tbl>)"
    R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p><w:p><w:r><w:t>Second page</w:t></w:r></w:p>)"
    R"(<w:sectPr><w:headerReference w:type="default" r:id="rIdH"/></w:sectPr>)"
    R"(</w:body></w:document>)";

// The header holds no bookmark, so filling never touches it. Its text reaches a reader only
// through the relationship rIdH and the body's headerReference, and the tests look for it as the
// first line laid out and on both pages of the PDF.
const char kHeader[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:p><w:r><w:t>Declaration Page</w:t></w:r></w:p></w:hdr>)";

// The order of the parts matters: one test compares the names in sequence after a save, and
// another reads entry 2 as the body. The main part is called word/main.xml and is named only by
// the relationship in _rels/.rels, so opening this package means following that relationship
// instead of assuming word/document.xml.
QVector<archive::ZipPart> templateParts() {
    QByteArray image;
    // The image holds each byte value from 0 to 255 once, zero and line-ending bytes included, so
    // a save that treated the part as text or stopped at a zero would fail the byte comparison.
    for (int b = 0; b < 256; ++b) image.append(char(b));
    return {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
         R"(Target="word/main.xml"/></Relationships>)"},
        {"word/main.xml", kBody},
        {"word/_rels/main.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rIdH" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" )"
         R"(Target="header1.xml"/></Relationships>)"},
        {"word/header1.xml", kHeader},
        {"word/styles.xml", "<w:styles xmlns:w=\"urn:x\">  <odd  spacing = 'kept' /></w:styles>"},
        {"word/media/image1.png", image},
        {"customXml/item1.xml", "<data>whatever another program keeps</data>"},
    };
}

// Each test gets its own directory with a freshly written template and a Document opened from it,
// so a test may save over path without affecting another.
class WordprocTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, which is why the tests use doc
    // without checking it first.
    void SetUp() override {
        ASSERT_TRUE(archive::WriteZip(path, templateParts()));
        QString why;
        doc = Document::open(path, &why);
        ASSERT_TRUE(doc) << why.toStdString();
    }

    // The body's text as a reader takes it: paragraphs by lines, cells by their own lines.
    QString bodyXml() const {
        // Returns the raw markup of the main part, read from the disk and not from the open
        // document, so an insert shows here only after a save. The file at doc->path() has to be a
        // readable package, and one without word/main.xml gives an empty string.
        auto parts = archive::ReadZip(doc->path());
        for (const auto& p : *parts)
            if (p.name == "word/main.xml") return QString::fromUtf8(p.data);
        return {};
    }

    // Fills the four bookmarks in memory only; saving or printing is left to the test. An ASSERT
    // that fails in here leaves just this helper, and the calling test goes on with the failure
    // recorded.
    void fill() {
        // The texts cover the line endings: "Fire\rFlood" has a lone carriage return, and
        // "100\t\r\n200" a tab before a return and line feed, which has to count as one break and
        // keep the tab.
        const struct { const char* bookmark; const char* text; } fills[] = {
            {"Insured", "Anna Ltd"}, {"PolicyNo", "P0001"}, {"Items", "Fire\rFlood"}, {"Amounts", "100\t\r\n200"}};
        for (const auto& f : fills) {
            SCOPED_TRACE(f.bookmark);
            // goToBookmark sets the place and insert writes at it, so the two calls belong
            // together in this order for each text.
            ASSERT_TRUE(doc->goToBookmark(f.bookmark));
            ASSERT_TRUE(doc->insert(f.text));
        }
    }

    QTemporaryDir dir;
    // The initializer calls dir.filePath, so dir has to be declared before path. The document,
    // declared last, is destroyed first, before the directory is removed.
    QString path = dir.filePath("DEC1.docx");
    std::unique_ptr<Document> doc;
};

TEST_F(WordprocTest, BookmarksComeInDocumentOrderWithoutTheHiddenOnes) {
    // The markup has five bookmarks, and _GoBack stands second among them. Counting it would give
    // 5 here and push PolicyNo, Items and Amounts one number further in the loop below.
    ASSERT_EQ(doc->countBookmarks(), 4);
    const QStringList expected{"Insured", "PolicyNo", "Items", "Amounts"};
    // Bookmark numbers start at 1 while the list starts at 0, hence n - 1. Numbers just outside
    // the range, 0 and 5, give an empty name instead of failing.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(doc->bookmarkName(n), expected[n - 1]);
    EXPECT_EQ(doc->bookmarkName(0), "");
    EXPECT_EQ(doc->bookmarkName(5), "");
    EXPECT_FALSE(doc->goToBookmark("Missing"));
    // No bookmark has been found so far in this document, so there is no place to write at, and
    // insert reports that by returning false.
    EXPECT_FALSE(doc->insert("nowhere to go"));
    EXPECT_TRUE(doc->goToBookmark("insured"));  // names in any letter case, as the word processor takes them
}

// The filled text lands where the bookmarks are, a carriage return makes a paragraph of the same
// kind (also in a table cell), the bookmarks stay, and all of it survives a save and an open.
TEST_F(WordprocTest, FilledTextStandsAtItsBookmarksAndSurvivesASave) {
    fill();
    ASSERT_TRUE(doc->save());
    QString why;
    // The document is replaced by one read back from the file, so the checks below see what the
    // save wrote and not what was still in memory.
    doc = Document::open(path, &why);
    ASSERT_TRUE(doc) << why.toStdString();
    // Filling uses up no bookmark, not even PolicyNo, whose enclosed placeholder is replaced. A
    // filled document can therefore be filled again by the same names.
    EXPECT_EQ(doc->countBookmarks(), 4);

    QTextDocument shown;
    doc->renderTo(&shown);
    // toPlainText puts a newline between blocks, table cells included, so each paragraph becomes
    // one entry. The header is laid out before the body and therefore comes at index 0.
    const QStringList lines = shown.toPlainText().split(u'\n');
    EXPECT_EQ(lines.value(0), "Declaration Page");
    EXPECT_TRUE(lines.contains("Dear Anna Ltd,")) << shown.toPlainText().toStdString();
    EXPECT_TRUE(lines.contains("Policy: P0001")) << "the placeholder is replaced";
    // If the policy line were absent, indexOf would give -1 and the lookup would read entry 0, the
    // header, so the check fails then too.
    EXPECT_EQ(lines.value(lines.indexOf("Policy: P0001") + 1), "Item") << "the table follows at once";
    EXPECT_FALSE(shown.toPlainText().contains("XXXXXXXX"));

    QTextTable* table = nullptr;
    // The assignment in the condition leaves table null after a frame that is no table, so the
    // pointer is set after the loop only if the loop stopped at a real one.
    for (QTextFrame* f : shown.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);  // the lines stay in their cell
    ASSERT_EQ(table->columns(), 2);
    // Walks the blocks from the cell's first position and stops at the first block starting beyond
    // its last position. The bound is needed because next() would run on into the following cell.
    const auto cellLines = [&](int row, int column) {
        QStringList out;
        const QTextTableCell cell = table->cellAt(row, column);
        for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b.position() <= cell.lastPosition();
             b = b.next())
            out << b.text();
        return out;
    };
    EXPECT_EQ(cellLines(0, 0), QStringList({"Item"}));
    EXPECT_EQ(cellLines(1, 0), QStringList({"Fire", "Flood"}));
    // Two entries and not three show that the return and line feed made a single break, and the
    // tab is still at the end of the first line.
    EXPECT_EQ(cellLines(1, 1), QStringList({"100\t", "200"}));
    // Both lines of the cell are centred as its paragraph was.
    const QTextTableCell items = table->cellAt(1, 0);
    // The mask drops vertical alignment bits, so only the horizontal part is compared. The first
    // and last positions of the cell lie in different paragraphs, "Fire" and "Flood", which checks
    // the original paragraph and the added one.
    EXPECT_EQ(items.firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(items.lastCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The text takes the formatting it stands by: the placeholder's (italic), after a bold label.
    const QString xml = bodyXml();
    // The run is compared whole: it has the italic of the placeholder and not the bold of "Policy:
    // " before it. It also carries xml:space="preserve", which the placeholder's run did not have.
    EXPECT_TRUE(xml.contains(R"(<w:r><w:rPr><w:i/></w:rPr><w:t xml:space="preserve">P0001</w:t></w:r>)")) << xml.toStdString();
    // The section's end stays with the last paragraph only.
    EXPECT_EQ(xml.count("<w:sectPr>"), 1);

    // The page break starts the second page.
    const QTextBlock second = shown.findBlock(shown.toPlainText().indexOf("Second page"));
    bool breakFound = false;
    // The break stands in a paragraph of its own before "Second page", so the layout may put it on
    // that text's block or on an earlier one. The loop walks back until it finds a block with the
    // flag.
    for (QTextBlock b = second; b.isValid() && !breakFound; b = b.previous())
        breakFound = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    EXPECT_TRUE(breakFound);
}

TEST_F(WordprocTest, WhatIsNotUnderstoodSurvivesASave) {
    fill();
    const QString copy = dir.filePath("copy.docx");
    ASSERT_TRUE(doc->saveAs(copy));
    // A successful saveAs moves the document to the new file, so path() now names the copy, while
    // the file it came from stays unfilled.
    EXPECT_EQ(doc->path(), copy);
    const auto saved = archive::ReadZip(copy);
    ASSERT_TRUE(saved);
    QStringList names;
    for (const auto& p : *saved) names << p.name;
    QStringList expected;
    for (const auto& p : templateParts()) expected << p.name;
    EXPECT_EQ(names, expected);  // every part, in its order
    for (const auto& original : templateParts()) {
        SCOPED_TRACE(original.name.toStdString());
        const auto& now = (*saved)[names.indexOf(original.name)];
        // The filled body cannot equal the original bytes, so three pieces are looked for instead:
        // the unknown element with its attribute, the declaration of its namespace, and the XML
        // declaration at the very start.
        if (original.name == "word/main.xml") {
            EXPECT_TRUE(now.data.contains(R"(<x:mystery x:keep="yes">kept</x:mystery>)"));
            EXPECT_TRUE(now.data.contains(R"(xmlns:x="urn:example:unknown")"));
            EXPECT_TRUE(now.data.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
        } else {
            EXPECT_EQ(now.data, original.data);  // byte for byte
        }
    }
    // The file it was opened from is as it was.
    const auto first = archive::ReadZip(path);
    ASSERT_TRUE(first);
    // Entry 2 is word/main.xml, the third of templateParts(). It still has the placeholder text
    // because the filled body went to the copy.
    EXPECT_EQ((*first)[2].data, QByteArray(kBody));
}

TEST_F(WordprocTest, ASaveThatCannotBeDoneLeavesTheFileAsItWas) {
    // The bytes are taken before anything is filled, and the file is closed again when the lambda
    // ends, so no open handle gets in the way of the save attempted below.
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    fill();
    QString why;
    // The folder "missing" does not exist and saveAs does not create it. It returns false with a
    // reason, and path() below still names the old file.
    EXPECT_FALSE(doc->saveAs(dir.filePath("missing/DEC1.docx"), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(doc->path(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    // A document from create() has no file behind it until saveAs gives it one, so a plain save
    // has nowhere to write and returns false.
    EXPECT_FALSE(Document::create()->save(&why)) << "no file yet";
}

// A paragraph that ends a section keeps that end when a carriage return splits it: the new
// paragraph before it takes its other properties only; the text takes the bold of the run before it.
TEST(WordprocSplit, ASectionEndStaysWithTheLastPartOfASplitParagraph) {
    QTemporaryDir dir;
    const QByteArray body =
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
        R"(<w:p><w:pPr><w:jc w:val="center"/><w:sectPr><w:type w:val="continuous"/></w:sectPr></w:pPr>)"
        R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">To: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Who"/>)"
        R"(<w:bookmarkEnd w:id="0"/><w:r><w:t>end</w:t></w:r></w:p><w:sectPr/></w:body></w:document>)";
    // The package has this one part and no relationships at all, and it still opens, so
    // word/document.xml is accepted as the body when nothing points to it.
    ASSERT_TRUE(archive::WriteZip(dir.filePath("s.docx"), {{"word/document.xml", body}}));
    auto doc = Document::open(dir.filePath("s.docx"));
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->goToBookmark("Who"));
    ASSERT_TRUE(doc->insert("A\rB"));
    ASSERT_TRUE(doc->save());
    const QString xml = QString::fromUtf8((*archive::ReadZip(dir.filePath("s.docx")))[0].data);
    // Traced: "To: ", the bookmark's start and "A" go into the new first paragraph, which gets the
    // centring without the section's end. "B", the bookmark's end and "end" stay in the second
    // with the original properties. The bookmark thus spans both paragraphs. Comparing the whole
    // string also shows that nothing else was added, not even an XML declaration.
    EXPECT_EQ(xml,
              R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
              R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr>)"
              R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">To: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Who"/>)"
              R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">A</w:t></w:r></w:p>)"
              R"(<w:p><w:pPr><w:jc w:val="center"/><w:sectPr><w:type w:val="continuous"/></w:sectPr></w:pPr>)"
              R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">B</w:t></w:r><w:bookmarkEnd w:id="0"/>)"
              R"(<w:r><w:t>end</w:t></w:r></w:p><w:sectPr/></w:body></w:document>)");
}

// Wraps block-level markup in a document and body that bind the prefix w, then writes and opens
// it. A failed write and a refused open both give null, so callers need only one check.
std::unique_ptr<Document> openBody(const QTemporaryDir& dir, const QByteArray& body) {
    const QByteArray xml = R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
                           body + "</w:body></w:document>";
    if (!archive::WriteZip(dir.filePath("b.docx"), {{"word/document.xml", xml}})) return nullptr;
    return Document::open(dir.filePath("b.docx"));
}

// A bookmark over more than one paragraph keeps its text and takes the insert at its start; one
// of table cells takes it in the first paragraph after its start.
TEST(WordprocBookmarkShapes, TheInsertGoesWhereTheBookmarkStarts) {
    // In the first case X lands between "a" and "b", and "b" and "c" stay, unlike a placeholder
    // enclosed within one paragraph, which is replaced. In the second the bookmark starts directly
    // in the table row, where no text can stand, so X goes before "cell" in the paragraph that
    // follows.
    const struct { const char* what; const char* body; const char* shown; } cases[] = {
        {"over two paragraphs",
         R"(<w:p><w:r><w:t>a</w:t></w:r><w:bookmarkStart w:id="1" w:name="M"/><w:r><w:t>b</w:t></w:r></w:p>)"
         R"(<w:p><w:r><w:t>c</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>)",
         "aXb\nc"},
        {"of table cells",
         R"(<w:tbl><w:tr><w:bookmarkStart w:id="1" w:name="M" w:colFirst="0" w:colLast="0"/>)"
         R"(<w:tc><w:p><w:pPr><w:jc w:val="left"/></w:pPr><w:r><w:t>cell</w:t></w:r></w:p></w:tc>)"
         R"(<w:bookmarkEnd w:id="1"/></w:tr></w:tbl>)",
         "Xcell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        auto doc = openBody(dir, c.body);
        ASSERT_TRUE(doc);
        ASSERT_TRUE(doc->goToBookmark("M"));
        ASSERT_TRUE(doc->insert("X"));
        QTextDocument shown;
        doc->renderTo(&shown);
        // A QTextDocument keeps empty blocks around a table, so the text is trimmed before it is
        // compared.
        EXPECT_EQ(shown.toPlainText().trimmed(), c.shown);
    }
}

TEST(WordprocOpen, WhatIsNoDocumentIsRefused) {
    QTemporaryDir dir;
    QFile text(dir.filePath("text.docx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    // Closing writes the buffered text to the disk; until then open() could find an empty file
    // instead of one that is no zip package.
    text.close();
    ASSERT_TRUE(archive::WriteZip(dir.filePath("nobody.docx"), {{"word/other.xml", "<a/>"}}));
    ASSERT_TRUE(archive::WriteZip(dir.filePath("broken.docx"), {{"word/document.xml", "<w:document><w:body>"}}));
    // Four different refusals: no file, a file that is no package, a package without a document
    // part, and markup that ends inside the body. Each has to return null and give a reason; why
    // is declared inside the loop so that an earlier reason cannot satisfy a later check.
    for (const char* name : {"missing.docx", "text.docx", "nobody.docx", "broken.docx"}) {
        SCOPED_TRACE(name);
        QString why;
        EXPECT_EQ(Document::open(dir.filePath(name), &why), nullptr);
        EXPECT_FALSE(why.isEmpty());
    }
}

TEST(WordprocCreate, ANewDocumentSavesAndOpensAgain) {
    QTemporaryDir dir;
    auto doc = Document::create();
    EXPECT_EQ(doc->countBookmarks(), 0);
    ASSERT_TRUE(doc->saveAs(dir.filePath("new.docx")));
    QString why;
    auto again = Document::open(dir.filePath("new.docx"), &why);
    ASSERT_TRUE(again) << why.toStdString();
    QTextDocument shown;
    again->renderTo(&shown);
    // Even an empty document lays out as at least one empty paragraph, so the check is for no
    // visible text after trimming.
    EXPECT_TRUE(shown.toPlainText().trimmed().isEmpty());
}

// "PDF:DIR" as the printer writes the filled document into DIR, its header on every page.
TEST_F(WordprocTest, APdfHoldsTheFilledDocument) {
    fill();
    QTemporaryDir out;
    QString why;
    // Nothing has been saved since fill(), so the PDF is made from the document in memory. Its
    // file is named after the document: DEC1.docx gives DEC1.pdf in the directory after "PDF:".
    ASSERT_TRUE(doc->print("PDF:" + out.path(), &why)) << why.toStdString();
    const QStringList pages = pdfPages(out.filePath("DEC1.pdf"));
    ASSERT_EQ(pages.size(), 2);
    for (const char* text : {"Declaration Page", "Dear Anna Ltd,", "P0001", "Fire", "Flood", "200"})
        EXPECT_TRUE(pages[0].contains(text)) << text << "\n" << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("Declaration Page"));
    EXPECT_TRUE(pages[1].contains("Second page"));

    // An unknown printer is refused with a reason that names it. An output directory that does not
    // exist is refused too and is not created on the way.
    EXPECT_FALSE(doc->print("No Such Printer", &why));
    EXPECT_TRUE(why.contains("No Such Printer"));
    EXPECT_FALSE(doc->print("PDF:" + out.filePath("missing"), &why));
    EXPECT_FALSE(QFile::exists(out.filePath("missing")));
}

TEST_F(WordprocTest, ShowingADocumentOpensItOrAReadOnlyCopyWithoutWaiting) {
    ASSERT_TRUE(doc->save());
    QStringList shown;
    // The function set here is called in place of really opening a file. It notes each file with a
    // mark for read-only and answers that the opening worked.
    wordproc::setShowDocumentSeam([&](const QString& file, bool readOnly) {
        shown << file + (readOnly ? " read-only" : "");
        return true;
    });
    EXPECT_TRUE(wordproc::ShowDocumentFile(path));
    EXPECT_TRUE(wordproc::ShowDocumentFile(path, true));
    EXPECT_FALSE(wordproc::ShowDocumentFile(dir.filePath("missing.docx")));
    // The function holds a reference to the local list, so it is taken out before the test ends.
    // Only two entries are expected below: the absent file was refused without calling it.
    wordproc::setShowDocumentSeam({});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], path);
    // Cutting the mark off leaves the path of the copy. It lies in another folder under the same
    // file name and has the same bytes, but no write permission for owner, group or others.
    const QString copy = shown[1].chopped(QStringLiteral(" read-only").size());
    EXPECT_NE(copy, path);
    EXPECT_EQ(QFileInfo(copy).fileName(), "DEC1.docx");
    EXPECT_FALSE(QFileInfo(copy).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    QFile a(path), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    // The copy stays on the disk after it is shown, so the test removes it with its folder. The
    // owner gets write permission back first because some platforms refuse to delete a read-only
    // file.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir(QFileInfo(copy).path()).removeRecursively();

    // Offscreen, with no seam, nothing is opened.
    EXPECT_FALSE(wordproc::ShowDocumentFile(path, true));
}

TEST_F(WordprocTest, TheDoneBoxHoldsTheCallerUntilAnswered) {
    forms::ScriptedResponder responder;
    // The answer has to be queued before the box is called, since DocumentDoneBox does not return
    // until it is answered.
    responder.queueAnswer(forms::vbOK);
    wordproc::DocumentDoneBox(path);
    ASSERT_EQ(responder.boxes().size(), 1);
    EXPECT_TRUE(responder.boxes()[0].text.contains("DEC1.docx"));
    EXPECT_EQ(responder.boxes()[0].buttons(), forms::vbOKOnly);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
