#pragma once
// The running word processor: its open documents, the active one, its window shown or hidden. Every
// call fails with an AutomationFailure once the word processor has gone (quit, or closed by the user,
// which tests can do), as the automation link did.

#include "platform/wordproc/document.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace koru::wordproc {

// The error number and text the word processor answered a call with.
struct AutomationFailure {
    qint32 number;
    QString description;
};

// The numbers a call fails with: the word processor gone, a file it cannot open, one it cannot save.
inline constexpr qint32 kWordProcessorGone = -2147023174;
inline constexpr qint32 kCannotOpenFile = 5174;
inline constexpr qint32 kCannotSaveFile = 5152;
inline constexpr qint32 kNoActiveDocument = 4248;
inline constexpr qint32 kWrongPassword = 5485;
inline constexpr qint32 kCannotPrint = 4198;

// A word processor shown on the desktop: its window as the window helpers see it. The title
// names the active document's file.
struct OpenWindow {
    qint64 handle;
    QString title;
};
inline constexpr const char* kWindowClass = "KoruDocuments";
QVector<OpenWindow> OpenWindows();

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int count() const;
    // A new document without a file; it becomes the active one.
    Document& add();
    // The document of the file, opened (or the open one of that file) and made active.
    Document& open(const QString& path);
    // An open document by its file name ("Temp.docx") or its full path; none when it is not open.
    Document* find(const QString& nameOrPath) const;
    void activate(Document& doc);
    Document& active() const;
    void close(Document& doc);
    void closeAll();
    void saveAs(Document& doc, const QString& path);
    void save(Document& doc);
    // The file's body at the end of the document.
    void insertFile(Document& doc, const QString& path);
    // The file's body at the end of the document's page header.
    void insertFileInHeader(Document& doc, const QString& path);
    void protect(Document& doc, Document::Protection kind, const QString& password);
    // Fails with kWrongPassword, the document still protected, when the password is not its.
    void unprotect(Document& doc, const QString& password);
    // The document to the default printer.
    void printOut(const Document& doc);
    // Every open document to the default printer.
    void printAll();

    void setVisible(bool visible);
    bool visible() const;
    bool maximized() const;
    void quit();

private:
    void check() const;
    std::vector<std::unique_ptr<Document>> docs_;
    Document* active_ = nullptr;
    bool visible_ = false;
    bool maximized_ = false;
    bool quit_ = false;  // quit, or closed by its user
    friend void CloseWordProcessorsForTest();
    friend QVector<OpenWindow> OpenWindows();
};

// Tests take the documents printOut sends instead of a printer (false: the print failed, with why);
// an empty function restores the printer.
void setPrintOutSeam(std::function<bool(const Document& doc, QString* why)> seam);

// Tests: every word processor running now is closed as its user would close it; its later calls fail
// with kWordProcessorGone. One started afterwards runs.
void CloseWordProcessorsForTest();

}  // namespace koru::wordproc
