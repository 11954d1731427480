#pragma once
// The word processor's documents: DOCX files opened, filled at their bookmarks, saved, and laid out
// for the screen, a PDF file or a printer. Every part of the package that is not changed here is
// saved back byte for byte, so what this code does not understand survives.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPagedPaintDevice;
class QTextDocument;

namespace koru::wordproc {

class Document {
public:
    // Open a DOCX file; none (and why) when it is not a readable word-processing document.
    static std::unique_ptr<Document> open(const QString& path, QString* why = nullptr);
    // A new empty document, without a file until saved under a name.
    static std::unique_ptr<Document> create();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    QString path() const;
    // Into its own file; false when it has none yet or the file cannot be written (left as it was).
    bool save(QString* why = nullptr);
    // Under a new name, which becomes the document's file.
    bool saveAs(const QString& path, QString* why = nullptr);

    // Bookmarks in the order of the document; the word processor's hidden ones ("_GoBack") are not
    // counted. n counts from 1; outside the count the name is empty.
    int countBookmarks() const;
    QString bookmarkName(int n) const;
    // Selects the bookmark (names compare in any letter case); false when there is none.
    bool goToBookmark(const QString& name);
    // Replaces the selection with the text, which takes the formatting of the text it stands by; the
    // bookmark then holds the text. A carriage return (13) starts a new paragraph with the
    // properties of the one it is in (also in a table cell); a tab stays a tab. Afterwards the
    // selection is the point after the text. False when nothing is selected.
    bool insert(const QString& text);

    // Where a search or a replacement runs: the body, or the first section's header or footer.
    enum class Story { Body, Header, Footer };
    // Every text from a "{" to the next "}" within one paragraph, also when it is spread over
    // several runs, in the order of the story.
    QStringList bracedTexts(Story story) const;
    // Replaces the text (within one paragraph, across runs) by the replacement, which takes the
    // formatting of the text it replaces; a carriage return in it starts a new paragraph. The
    // search goes on after the replacement, so a replacement holding the text is not replaced
    // again. all false: the first occurrence only. Answers how many were replaced.
    int replaceText(Story story, const QString& text, const QString& replacement, bool all);
    // The document's characters, a paragraph mark counting one (an empty document has one).
    int characterCount() const;

    // Custom document properties, texts. None when the document has no such property.
    std::optional<QString> customProperty(const QString& name) const;
    // Adds the property when it is missing.
    void setCustomProperty(const QString& name, const QString& value);

    // The other document's body at the end of this one, and its first header when this one has
    // none. Its styles come along when this document has none of its own.
    void appendDocument(const Document& other);
    void appendPageBreak();
    // The other document's body at the end of the first header, which is made when there is none.
    void insertIntoHeader(const Document& other);
    // A paragraph of text at the end of the first header (made when there is none).
    void appendHeaderParagraph(const QString& text);
    // The page's number centred in the first footer (made when there is none), from page 1 on.
    void addPageNumbers();
    enum class Side { Top, Bottom, Left, Right };
    // Margins of the page in points; none while the document keeps its default.
    std::optional<double> margin(Side side) const;
    void setMargin(Side side, double points);
    // Only comments may be added until the password is given; the password is kept as a salted
    // hash. protection() is "comments" then, else empty.
    void protectForComments(const QString& password);
    // Only form fields may be filled ("forms"), or every change is tracked ("trackedChanges"), or
    // only comments; an empty password protects without one.
    enum class Protection { Comments, FormsOnly, Revisions };
    void protect(Protection kind, const QString& password);
    // False, and still protected, when the password is not the protection's; a document without
    // protection needs none.
    bool unprotect(const QString& password);
    QString protection() const;
    bool protectionPassword(const QString& password) const;

    // The first header above the body, with its tables and page breaks.
    void renderTo(QTextDocument* out) const;
    // printerName "PDF:DIR" writes the PDF file DIR/<file's base name>.pdf; any other name is a
    // printer's, an empty one the default printer.
    bool print(const QString& printerName, QString* why = nullptr) const;
    bool writePdf(const QString& pdfPath, QString* why = nullptr) const;

    struct Parts;

private:
    Document();
    bool paint(QPagedPaintDevice& device, QString* why) const;
    std::unique_ptr<Parts> p_;
};

}  // namespace koru::wordproc
