/*
 * Keeps the documents of each running word processor and turns failures into a thrown
 * AutomationFailure. An Application owns its documents, while the active one is a plain pointer to
 * one of them, so code that removes documents must also reset it. Operations on documents first
 * pass check(), which throws once quit_ is set, then do their work and translate a false or null
 * result into an error number with its reason. Instances register themselves in a shared set,
 * through which the window list and the test hook reach them.
 */
#include "platform/wordproc/session.h"

#include "platform/wordproc/show.h"

#include <QFileInfo>

#include <set>

namespace koru::wordproc {

namespace {
// Holds each Application from its constructor to its destructor; one that has quit stays in it
// until destroyed.
std::set<Application*>& running() {
    static std::set<Application*> r;
    return r;
}

std::function<bool(const Document&, QString*)>& printOutSeam() {
    static std::function<bool(const Document&, QString*)> s;
    return s;
}

// Throws and never returns, so callers can go on to use a result after testing it.
[[noreturn]] void fail(qint32 number, const QString& text) { throw AutomationFailure{number, text}; }
// A file to insert from.
std::unique_ptr<Document> openOrFail(const QString& path) {
    QString why;
    auto doc = Document::open(path, &why);
    if (!doc) fail(kCannotOpenFile, why);
    return doc;
}
}  // namespace

void setPrintOutSeam(std::function<bool(const Document& doc, QString* why)> seam) { printOutSeam() = std::move(seam); }

void CloseWordProcessorsForTest() {
    for (Application* app : running()) {
        app->docs_.clear();
        app->active_ = nullptr;
        app->quit_ = true;
    }
}

QVector<OpenWindow> OpenWindows() {
    QVector<OpenWindow> out;
    for (Application* app : running()) {
        if (app->quit_ || !app->visible_) continue;
        QString title = QStringLiteral("Documents");
        // With Letter.docx active the title is "Letter.docx - Documents"; with no active document,
        // or one without a file, it is just "Documents".
        if (app->active_ && !app->active_->path().isEmpty())
            title = QFileInfo(app->active_->path()).fileName() + QStringLiteral(" - ") + title;
        out.push_back({qint64(reinterpret_cast<quintptr>(app)), title});
    }
    return out;
}

Application::Application() { running().insert(this); }
Application::~Application() { running().erase(this); }

void Application::check() const {
    if (quit_) fail(kWordProcessorGone, QStringLiteral("The RPC server is unavailable."));
}

int Application::count() const {
    check();
    return int(docs_.size());
}

Document& Application::add() {
    check();
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    docs_.push_back(Document::create());
    active_ = docs_.back().get();
    return *active_;
}

Document& Application::open(const QString& path) {
    check();
    const QString full = QFileInfo(path).absoluteFilePath();
    // Both sides are made absolute, so a relative and a full path to one file find the same open
    // document. When opening fails, the list and the active document stay as they were.
    for (const auto& d : docs_)
        if (!d->path().isEmpty() && QFileInfo(d->path()).absoluteFilePath() == full) return *(active_ = d.get());
    QString why;
    auto doc = Document::open(full, &why);
    if (!doc) fail(kCannotOpenFile, why);
    docs_.push_back(std::move(doc));
    active_ = docs_.back().get();
    return *active_;
}

Document* Application::find(const QString& nameOrPath) const {
    check();
    // Either kind of slash makes it a path, compared exactly; a bare name ignores case, and the
    // earliest match in the list wins.
    const bool byPath = nameOrPath.contains(u'/') || nameOrPath.contains(u'\\');
    const QString wanted = byPath ? QFileInfo(nameOrPath).absoluteFilePath() : nameOrPath;
    for (const auto& d : docs_) {
        if (d->path().isEmpty()) continue;
        const QFileInfo f(d->path());
        if (byPath ? f.absoluteFilePath() == wanted : f.fileName().compare(wanted, Qt::CaseInsensitive) == 0)
            return d.get();
    }
    return nullptr;
}

void Application::activate(Document& doc) {
    check();
    active_ = &doc;
}

Document& Application::active() const {
    check();
    if (!active_) fail(kNoActiveDocument, QStringLiteral("This command is not available because no document is open."));
    return *active_;
}

void Application::close(Document& doc) {
    check();
    // Cleared before the document is destroyed, so that active_ does not point at a freed one.
    // With A, B and C open, closing the active C makes B active; closing A leaves C active.
    if (active_ == &doc) active_ = nullptr;
    std::erase_if(docs_, [&](const auto& d) { return d.get() == &doc; });
    if (!active_ && !docs_.empty()) active_ = docs_.back().get();
}

void Application::closeAll() {
    check();
    docs_.clear();
    active_ = nullptr;
}

void Application::saveAs(Document& doc, const QString& path) {
    check();
    QString why;
    if (!doc.saveAs(QFileInfo(path).absoluteFilePath(), &why)) fail(kCannotSaveFile, why);
}

void Application::save(Document& doc) {
    check();
    QString why;
    if (!doc.save(&why)) fail(kCannotSaveFile, why);
}

void Application::insertFile(Document& doc, const QString& path) {
    check();
    // The temporary document lives until the end of the statement, so it outlasts the append.
    doc.appendDocument(*openOrFail(path));
}

void Application::insertFileInHeader(Document& doc, const QString& path) {
    check();
    doc.insertIntoHeader(*openOrFail(path));
}

void Application::protect(Document& doc, Document::Protection kind, const QString& password) {
    check();
    doc.protect(kind, password);
}

void Application::unprotect(Document& doc, const QString& password) {
    check();
    if (!doc.unprotect(password)) fail(kWrongPassword, QStringLiteral("The password is incorrect."));
}

void Application::printOut(const Document& doc) {
    check();
    QString why;
    // A seam that is set replaces the printer, and its false is reported just as a failed print
    // is.
    const bool printed = printOutSeam() ? printOutSeam()(doc, &why) : doc.print(QString(), &why);
    if (!printed) fail(kCannotPrint, why);
}

void Application::printAll() {
    check();
    QString why;
    for (const auto& d : docs_)
        if (!d->print(QString(), &why)) fail(kCannotSaveFile, why);
}

void Application::setVisible(bool visible) {
    check();
    visible_ = visible;
    if (!visible) return;
    maximized_ = true;
    // The letter on top is what the user sees.
    if (active_ && !active_->path().isEmpty()) ShowDocumentFile(active_->path());
}

bool Application::visible() const {
    check();
    return visible_;
}

bool Application::maximized() const { return maximized_; }

void Application::quit() {
    check();
    // Destroys the documents, so references to them end here. The instance itself remains, and a
    // second quit() throws in check().
    docs_.clear();
    active_ = nullptr;
    quit_ = true;
}

}  // namespace koru::wordproc
