// What letters do to a document: keys in braces found and replaced also across runs and in the
// header, custom properties, another document appended with its header, page breaks, margins,
// protection, and the running word processor with its documents, shown, and closed by its user.
#include "platform/wordproc/document.h"

#include "platform/archive/zipfile.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "tests/support/docx.h"
#include "tests/support/pdf_text.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextDocument>

namespace koru::test {
namespace KORU_FILE_NS {

using wordproc::Document;
using Story = Document::Story;

// A letter template: a key cut in three runs of different formatting, a key twice in one paragraph,
// two keys in a table cell, and a header with keys of its own.
const QByteArray kParagraphs =
    R"(<w:p><w:r><w:t xml:space="preserve">Dear </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>{BRO</w:t></w:r>)"
    R"(<w:r><w:rPr><w:i/></w:rPr><w:t>K</w:t></w:r><w:r><w:t xml:space="preserve">ER}, about {ENDNO}</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">{BROKER} and {BROKER} again, {ENDNO}.</w:t></w:r></w:p>)"
    R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>{GPW}</w:t></w:r><w:r><w:tab/><w:t>{RATE}</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";
// {BROKER} stands here and in the body as well, which lets the tests show that a replacement in
// one story leaves the other alone.
const QByteArray kHeader =
    R"(<w:p><w:r><w:t xml:space="preserve">Ref {POLICY} for {BROKER}</w:t></w:r></w:p>)";

QString plainText(const Document& doc) {
    QTextDocument shown;
    doc.renderTo(&shown);
    return shown.toPlainText();
}

class WordEditTest : public ::testing::Test {
protected:
    // Writes the letter anew for each test and opens it. The checks stop a test here if that
    // fails, so the tests can use doc directly.
    void SetUp() override {
        ASSERT_TRUE(writeDocx(path, kParagraphs, kHeader));
        doc = Document::open(path);
        ASSERT_TRUE(doc);
    }
    QTemporaryDir dir;
    QString path = dir.filePath("letter.docx");
    std::unique_ptr<Document> doc;
};

TEST_F(WordEditTest, KeysAreFoundAcrossRunsBodyThenHeader) {
    // Seven keys in document order with repeats kept. The first is put together from "{BRO", "K"
    // and "ER}", three runs of different formatting; a search run by run would not find it.
    EXPECT_EQ(doc->bracedTexts(Story::Body),
              QStringList({"{BROKER}", "{ENDNO}", "{BROKER}", "{BROKER}", "{ENDNO}", "{GPW}", "{RATE}"}));
    EXPECT_EQ(doc->bracedTexts(Story::Header), QStringList({"{POLICY}", "{BROKER}"}));
    // A document that has no header gives an empty list for that story and no error.
    EXPECT_TRUE(Document::create()->bracedTexts(Story::Header).isEmpty());
}

// One replacement or all, across runs, the value taking the key's formatting, lines as paragraphs, and
// a value that holds its own key not replaced again; all of it survives a save.
TEST_F(WordEditTest, ReplacementsReachEveryRunAndSurviveASave) {
    // The last argument chooses between the first occurrence and all of them, and the result is
    // the number replaced. One {BROKER} goes here, so the next call finds the other two.
    EXPECT_EQ(doc->replaceText(Story::Body, "{BROKER}", "Anna", false), 1);
    // The value holds the key itself. The count of 2 shows that the search goes on behind the
    // inserted text; searching it again would never come to an end.
    EXPECT_EQ(doc->replaceText(Story::Body, "{BROKER}", "Ben {BROKER}", true), 2);
    EXPECT_EQ(doc->replaceText(Story::Body, "{ENDNO}", "", true), 2);
    // Both returns make a paragraph, the last one too: it moves the tab and {RATE} to a line of
    // their own. That is why "2,000.00" can be found below as a whole line.
    EXPECT_EQ(doc->replaceText(Story::Body, "{GPW}", "1,000.00\r2,000.00\r", true), 1);
    EXPECT_EQ(doc->replaceText(Story::Header, "{POLICY}", "P000123456", true), 1);
    EXPECT_EQ(doc->replaceText(Story::Body, "{MISSING}", "x", true), 0);
    ASSERT_TRUE(doc->save());
    doc = Document::open(path);
    ASSERT_TRUE(doc);
    const QStringList lines = plainText(*doc).split(u'\n');
    EXPECT_EQ(lines.value(0), "Ref P000123456 for {BROKER}");
    EXPECT_TRUE(lines.contains("Dear Anna, about ")) << plainText(*doc).toStdString();
    EXPECT_TRUE(lines.contains("Ben {BROKER} and Ben {BROKER} again, ."));
    EXPECT_TRUE(lines.contains("1,000.00"));
    EXPECT_TRUE(lines.contains("2,000.00"));
    // The two {BROKER} left over came in with the replacement value. {RATE} was never replaced,
    // and {ENDNO} is gone because an empty value simply deletes the key.
    EXPECT_EQ(doc->bracedTexts(Story::Body), QStringList({"{BROKER}", "{BROKER}", "{RATE}"}));
}

TEST_F(WordEditTest, ReplacedTextKeepsTheFormattingOfTheKeysFirstRun) {
    doc->replaceText(Story::Body, "{BROKER}", "Anna", false);
    ASSERT_TRUE(doc->save());
    auto parts = archive::ReadZip(path);
    ASSERT_TRUE(parts);
    // Entry 2 of the package that writeDocx made is read as the body, so this line depends on the
    // order in which that helper writes its parts.
    const QString xml = QString::fromUtf8(parts->at(2).data);
    // The key began in the bold run and went on in an italic and a plain one. The value takes the
    // bold alone and stands in a single run.
    EXPECT_TRUE(xml.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Anna</w:t></w:r>")) << xml.toStdString();
}

TEST_F(WordEditTest, CustomPropertiesMarginsAndProtectionSurviveASave) {
    EXPECT_FALSE(doc->customProperty("Modified"));
    // A property may be set to an empty text, and setting it again replaces the value: the later
    // date is what the reopened file gives.
    doc->setCustomProperty("Modified", "");
    doc->setCustomProperty("SubDocuments", "A.docx*");
    doc->setCustomProperty("Modified", "28/12/2026 9:05:00");
    // A margin that was never set comes back without a value. Once Top and Right are set and
    // saved, Left reads 72, one inch in points, although nobody set it.
    EXPECT_FALSE(doc->margin(Document::Side::Top));
    doc->setMargin(Document::Side::Top, 72);
    doc->setMargin(Document::Side::Right, 36);
    doc->protectForComments("s3cret");
    ASSERT_TRUE(doc->save());
    doc = Document::open(path);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->customProperty("Modified").value_or("none"), "28/12/2026 9:05:00");
    EXPECT_EQ(doc->customProperty("SubDocuments").value_or("none"), "A.docx*");
    EXPECT_EQ(doc->margin(Document::Side::Top).value_or(0), 72);
    EXPECT_EQ(doc->margin(Document::Side::Right).value_or(0), 36);
    EXPECT_EQ(doc->margin(Document::Side::Left).value_or(0), 72) << "the others keep the usual inch";
    EXPECT_EQ(doc->protection(), "comments");
    EXPECT_TRUE(doc->protectionPassword("s3cret"));
    EXPECT_FALSE(doc->protectionPassword("guess"));
    auto parts = archive::ReadZip(path);
    // Each part of the saved package is searched for the password in clear text, because a copy
    // left in any of them would give it away to whoever unpacks the file.
    for (const auto& p : *parts) EXPECT_FALSE(p.data.contains("s3cret")) << "the password is only kept hashed: " << p.name.toStdString();
}

TEST_F(WordEditTest, AnAppendedDocumentBringsItsBodyAndHeaderToOneWithout) {
    auto letter = Document::create();
    letter->appendDocument(*doc);
    letter->appendPageBreak();
    letter->appendDocument(*doc);
    // The first appended document gave its header to the new letter, which had none. The second
    // brings only its body: seven keys twice make the 14 below, while the header's two keys are
    // not doubled.
    EXPECT_EQ(letter->bracedTexts(Story::Header), QStringList({"{POLICY}", "{BROKER}"})) << "one header, the first";
    EXPECT_EQ(letter->bracedTexts(Story::Body).size(), 14);
    ASSERT_TRUE(letter->saveAs(dir.filePath("out.docx")));
    auto again = Document::open(dir.filePath("out.docx"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bracedTexts(Story::Header), QStringList({"{POLICY}", "{BROKER}"}));
    EXPECT_GT(again->characterCount(), 1);
    // An empty new document already counts one character, so only a count above 1 shows that there
    // is text.
    EXPECT_EQ(Document::create()->characterCount(), 1);
}

TEST_F(WordEditTest, AFileGoesIntoThePageHeaderAfterWhatItHolds) {
    const QString heading = dir.filePath("CLM000.doc");
    ASSERT_TRUE(writeDocx(heading, "<w:p><w:r><w:t>MANUSCRIPT ENDORSEMENT</w:t></w:r></w:p>"));
    const auto source = Document::open(heading);
    ASSERT_TRUE(source);
    auto fresh = Document::create();
    // One target has no header yet and gets one made for it. The other has its own, and there the
    // text goes in as a further paragraph after it.
    fresh->insertIntoHeader(*source);
    doc->insertIntoHeader(*source);
    ASSERT_TRUE(fresh->saveAs(dir.filePath("CL1.doc")));
    ASSERT_TRUE(doc->save());
    fresh = Document::open(dir.filePath("CL1.doc"));
    doc = Document::open(path);
    ASSERT_TRUE(fresh && doc);
    EXPECT_EQ(plainText(*fresh).trimmed(), "MANUSCRIPT ENDORSEMENT");
    // Replacing in the body finds nothing, which proves that the inserted words are in the header
    // alone; the laid out text by itself could not tell the two apart.
    EXPECT_EQ(fresh->replaceText(Story::Body, "MANUSCRIPT", "x", true), 0) << "the body stays the user's";
    const QStringList lines = plainText(*doc).split(u'\n');
    EXPECT_EQ(lines.value(0), "Ref {POLICY} for {BROKER}");
    EXPECT_EQ(lines.value(1), "MANUSCRIPT ENDORSEMENT");
}

// Three documents joined: one page each, the first's header (not the others') with the policy
// number typed under it, and each page's number centred at its foot; all of it kept by a save.
TEST(WordprocPages, JoinedDocumentsAreNumberedPageByPageUnderOneHeader) {
    QTemporaryDir dir;
    const char* bodies[] = {"First terms", "Second terms", "Third terms"};
    auto joined = Document::create();
    for (int i = 0; i < 3; ++i) {
        const QString file = dir.filePath(QString("CL%1.doc").arg(i));
        ASSERT_TRUE(writeDocx(file, QByteArray("<w:p><w:r><w:t>") + bodies[i] + "</w:t></w:r></w:p>",
                              i == 0 ? "<w:p><w:r><w:t>MANUSCRIPT</w:t></w:r></w:p>" : "<w:p><w:r><w:t>OTHER</w:t></w:r></w:p>"));
        const auto doc = Document::open(file);
        ASSERT_TRUE(doc);
        // The break goes in before the second and third documents only. One before the first would
        // add an empty page and shift the numbers.
        if (i > 0) joined->appendPageBreak();
        joined->appendDocument(*doc);
    }
    joined->addPageNumbers();
    joined->appendHeaderParagraph("PA00001001");
    ASSERT_TRUE(joined->saveAs(dir.filePath("joined.doc")));
    // The joined document is read back before it is printed, so the PDF shows that the header, the
    // added paragraph and the page numbers were all kept in the file.
    joined = Document::open(dir.filePath("joined.doc"));
    ASSERT_TRUE(joined);
    QString why;
    ASSERT_TRUE(joined->print("PDF:" + dir.path(), &why)) << why.toStdString();
    expectNumberedPages(dir.filePath("joined.pdf"), {"MANUSCRIPT", "PA00001001"}, {bodies[0], bodies[1], bodies[2]});
}

TEST_F(WordEditTest, EachProtectionComesOffOnlyWithItsPassword) {
    const struct {
        Document::Protection kind;
        const char* name;
        const char* password;
    } cases[] = {{Document::Protection::FormsOnly, "forms", "v1ew"},
                 {Document::Protection::Revisions, "trackedChanges", "pr1nt"},
                 {Document::Protection::Comments, "comments", ""}};
    EXPECT_TRUE(doc->unprotect("any")) << "nothing to take off";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc->protect(c.kind, c.password);
        // Saving and reopening after setting and again after removing shows that both states are
        // kept in the file. A document without protection gives an empty name.
        ASSERT_TRUE(doc->save());
        doc = Document::open(path);
        EXPECT_EQ(doc->protection(), c.name);
        if (*c.password) {
            EXPECT_FALSE(doc->unprotect("guess"));
            EXPECT_EQ(doc->protection(), c.name) << "a wrong password leaves it protected";
        }
        EXPECT_TRUE(doc->unprotect(c.password));
        ASSERT_TRUE(doc->save());
        doc = Document::open(path);
        EXPECT_EQ(doc->protection(), "");
    }
}

TEST_F(WordEditTest, TheWordProcessorKeepsDocumentsByNameShowsTheActiveOneAndCanBeClosedByItsUser) {
    QStringList shown;
    wordproc::setShowDocumentSeam([&](const QString& p, bool) {
        shown << p;
        return true;
    });
    {
        wordproc::Application app;
        Document& opened = app.open(path);
        // open() returns a reference to a document the application keeps. The same path gives the
        // same object again, so changes made through either reference are shared.
        EXPECT_EQ(&app.open(path), &opened) << "a second open is the same document";
        // A document is found by its bare file name in any letter case or by its full path; an
        // unknown name gives null instead of an exception.
        EXPECT_EQ(app.find("LETTER.docx"), &opened);
        EXPECT_EQ(app.find(path), &opened);
        EXPECT_EQ(app.find("other.docx"), nullptr);
        try {
            app.open(dir.filePath("missing.docx"));
            ADD_FAILURE() << "a missing file opened";
        } catch (const wordproc::AutomationFailure& f) {
            EXPECT_EQ(f.number, wordproc::kCannotOpenFile);
        }
        app.setVisible(false);
        EXPECT_TRUE(shown.isEmpty());
        app.setVisible(true);
        // Opening did not show anything; turning visibility on does. The file appears once
        // although it was opened twice.
        EXPECT_EQ(shown, QStringList{path});

        wordproc::CloseWordProcessorsForTest();
        try {
            app.count();
            ADD_FAILURE() << "a closed word processor answered";
        } catch (const wordproc::AutomationFailure& f) {
            EXPECT_EQ(f.number, wordproc::kWordProcessorGone);
        }
        // The old object is still in scope and only throws from now on. A new Application starts
        // with no documents and takes nothing over from the closed one.
        wordproc::Application next;
        EXPECT_EQ(next.count(), 0) << "a new one runs";
    }
    // Both applications ended with the block above, so none of them can still call the function
    // when it and its reference to the local list are dropped.
    wordproc::setShowDocumentSeam({});
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
