/*
 * Opens, edits, protects, prints and saves documents through one word processor instance, which
 * the constructor creates and the destructor tells to quit. Operations hand a lambda to guarded,
 * directly or through onDocument; it supplies the instance and turns a thrown failure into a plain
 * fallback value. Calls that name a document look it up afresh, so the class holds no document
 * pointer between calls. The shared state is automationError_: in guarded a thrown failure
 * rewrites it, while a success or a plainly returned false or null leaves it as it was.
 */
#include "documents/word.h"

#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>

namespace koru {

namespace {

constexpr qint32 kMsgDocumentNotFound = 21490;
constexpr qint32 kMsgParentNotFound = 21491;
// Checked before the closing empty entry is added, so a full list has 151 keys and 152 entries.
constexpr int kMaxSearchKeys = 151;

using wordproc::Document;

bool isAutomationCode(qint32 number) {
    // The codes are separated by a comma and a blank, so a piece such as " 430" is trimmed before
    // it is read as a number.
    for (const QString& code : QString::fromLatin1(kAutomationErrorCodes).split(u','))
        if (code.trimmed().toInt() == number) return true;
    return false;
}

void notFoundBox(qint32 message) {
    // The box is titled with the program's file name without its extension.
    forms::MsgBox(GetMessageText(message), forms::vbCritical,
                  QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

// The file name of a path, whichever separator it was written with.
QString fileNameOf(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so the larger index is the last separator
    // of either kind. "C:\a/b.doc" has them at 2 and 4 and yields "b.doc"; with neither, slash + 1
    // is 0 and the whole text comes back.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

// Temporary templates live in a folder only this user can read, which goes with the program.
QString privateTempFolder() {
    // Being static, the folder is made on the first call and shared by later ones, so the template
    // numbers go on counting within one run.
    static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("koru-templates-XXXXXX")));
    // The empty path of a folder that could not be made passes through TempTemplateFileIn, which
    // answers an empty path in turn.
    return dir.isValid() ? dir.path() : QString();
}

// A failure of the operation itself, not of the word processor's link.
struct Failed {};

}  // namespace

QString TempTemplateFileIn(const QString& folder) {
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    // The number is padded to four digits: nth(7) is KORU0007.DOT in the folder.
    auto nth = [&](int n) { return dir.filePath(QStringLiteral("KORU%1.DOT").arg(n, 4, 10, QLatin1Char('0'))); };
    QString path;
    for (int n = 1; n <= 99 && path.isEmpty(); ++n)
        if (!QFileInfo::exists(nth(n))) path = nth(n);
    if (path.isEmpty()) {
        // The pattern takes any file that begins with KORU and ends in .DOT, not just the 99
        // numbered ones, so the folder should hold nothing else under such a name.
        for (const QString& f : dir.entryList({QStringLiteral("KORU*.DOT")}, QDir::Files)) QFile::remove(dir.filePath(f));
        path = nth(1);
    }
    // Opening for writing creates the file, and that is what reserves its number: the next call
    // sees it exist and moves on. The QFile closes it on return.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    return path;
}

// A failed start is swallowed and app_ stays null; guarded tests for that before each operation.
CWord::CWord() {
    try {
        app_ = std::make_unique<wordproc::Application>();
    } catch (...) {
        // Without a word processor every operation answers its failure value.
    }
}

// An exception that left a destructor would end the program, so a failing quit is dropped here.
// CloseAndExit leaves app_ set, so quit is called here after it as well.
CWord::~CWord() {
    try {
        if (app_) app_->quit();
    } catch (...) {
    }
}

// Runs the operation at once, in the caller's frame, which is why the lambdas may capture their
// arguments by reference. The flag is written in the handlers alone: after a failure with code 429
// it stays true through later successes, until another failure rewrites it.
template <class T, class F>
T CWord::guarded(T fallback, F&& operation) {
    try {
        if (!app_) throw Failed{};
        return operation(*app_);
    } catch (const wordproc::AutomationFailure& f) {
        // A failure of the word processor counts as a lost link just when its number is in
        // kAutomationErrorCodes; other numbers clear the flag.
        automationError_ = isAutomationCode(f.number);
    } catch (const Failed&) {
        automationError_ = false;
    } catch (const std::exception&) {
        automationError_ = false;
    }
    return fallback;
}

bool CWord::OpenDocument(const QString& strDocPath) {
    // An empty name is turned away before guarded, so AutomationError keeps its value.
    if (strDocPath.isEmpty()) return false;
    return guarded(false, [&](wordproc::Application& app) {
        app.activate(app.open(strDocPath));
        return true;
    });
}

Document* CWord::ActivateDocument(const QString& strDocName) {
    if (strDocName.isEmpty()) return nullptr;
    // A document that is not open is no failure here: find's null is returned as an ordinary
    // result and the flag is untouched.
    return guarded<Document*>(nullptr, [&](wordproc::Application& app) { return app.find(strDocName); });
}

bool CWord::CloseDocument(const QString& strDocName) {
    if (strDocName.isEmpty()) return false;
    return guarded(false, [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        // Throwing, rather than returning false, makes a missing document clear AutomationError.
        if (!doc) throw Failed{};
        app.close(*doc);
        return true;
    });
}

bool CWord::CloseAllDocuments() {
    return guarded(false, [&](wordproc::Application& app) {
        // With nothing open there is nothing to close, and the call still succeeds.
        if (app.count() > 0) app.closeAll();
        return true;
    });
}

QString CWord::customProperty(const QString& strDocName, const QString& name) {
    if (strDocName.isEmpty()) return {};
    return guarded(QString(), [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        // A missing document and a missing property both end as nullopt and so as "". A property
        // that exists but is empty gives "" too, so the caller cannot tell these apart by the
        // text.
        const auto value = doc ? doc->customProperty(name) : std::nullopt;
        if (!value) throw Failed{};  // no such property is an error of the word processor
        return *value;
    });
}

QString CWord::GetTimeSaved(const QString& strDocName) { return customProperty(strDocName, QStringLiteral("Modified")); }

QString CWord::GetSubDocuments(const QString& strDocName) {
    return customProperty(strDocName, QStringLiteral("SubDocuments"));
}

QString CWord::GetSubDocumentsDescriptions(const QString& strDocName) {
    return customProperty(strDocName, QStringLiteral("SubDocsDescription"));
}

bool CWord::DocumentHasChanged(const QString& strDocName) {
    return guarded(false, [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        if (!doc) throw Failed{};
        // An empty document still counts one character, its last paragraph mark. False is also the
        // answer when the document is not open.
        return doc->characterCount() > 1;
    });
}

qint32 CWord::CreateNewDocument(const QString& strFilePath, float sngTop, float sngBottom, float sngLeft,
                                float sngRight) {
    return guarded(qint32(0), [&](wordproc::Application& app) {
        // The old file goes before the new document is added, so when it cannot be deleted no
        // extra document is left open.
        if (QFileInfo::exists(strFilePath) && !QFile::remove(strFilePath))
            throw wordproc::AutomationFailure{wordproc::kCannotSaveFile, strFilePath};
        Document& doc = app.add();
        app.saveAs(doc, strFilePath);
        // The properties start out empty but present: Save refuses a document that has no
        // "Modified".
        for (const char* name : {"SubDocuments", "Modified", "SubDocsDescription"})
            doc.setCustomProperty(QString::fromLatin1(name), QString());
        app.activate(doc);
        const struct { Document::Side side; float inches; } margins[] = {{Document::Side::Top, sngTop},
                                                                          {Document::Side::Bottom, sngBottom},
                                                                          {Document::Side::Left, sngLeft},
                                                                          {Document::Side::Right, sngRight}};
        // Margins are given in inches and set in points, 72 to the inch: 1.5 becomes 108. A 0
        // leaves the document's own margin on that side.
        for (const auto& m : margins)
            if (m.inches != 0) doc.setMargin(m.side, double(m.inches) * 72.0);
        return qint32(app.count());
    });
}

bool CWord::InsertTempTemplate(const QString& strParent) {
    // The template is made before the parent is looked up, so the branch for a missing parent has
    // to delete it again.
    const QString temp = CreateTempTemplateFile();
    return guarded(false, [&](wordproc::Application& app) {
        Document* parent = app.find(strParent);
        if (!parent) {
            notFoundBox(kMsgParentNotFound);
            QFile::remove(temp);
            return false;
        }
        app.activate(*parent);
        // An empty template brings nothing into the document; one with a body brings that.
        if (QFileInfo(temp).size() > 0) app.insertFile(*parent, temp);
        return true;
    });
}

QString CWord::CreateTempTemplateFile() {
    // Run through guarded so that no file is made when there is no word processor; the instance
    // itself is not used.
    return guarded(QString(), [&](wordproc::Application&) { return TempTemplateFileIn(privateTempFolder()); });
}

bool CWord::InsertSubDocumentFromFile(const QString& strParent, const QString& strFilePath,
                                      const QString& strDescription) {
    return guarded(false, [&](wordproc::Application& app) {
        Document* parent = app.find(strParent);
        // A plain false, not a throw: a missing parent or file leaves AutomationError as it was.
        if (!parent) return false;
        app.activate(*parent);
        if (!QFileInfo(strFilePath).isFile()) return false;
        app.insertFile(*parent, strFilePath);
        // File names are gathered in one property, each closed by a star: a.doc and then b.doc
        // give "a.doc*b.doc*". A parent without the property starts from an empty text.
        parent->setCustomProperty(QStringLiteral("SubDocuments"),
                                  parent->customProperty(QStringLiteral("SubDocuments")).value_or(QString()) +
                                      fileNameOf(strFilePath) + u'*');
        // Descriptions are joined with nothing between them, so any separator has to come within
        // strDescription.
        parent->setCustomProperty(QStringLiteral("SubDocsDescription"),
                                  parent->customProperty(QStringLiteral("SubDocsDescription")).value_or(QString()) +
                                      strDescription);
        return true;
    });
}

std::optional<QStringList> CWord::LoadSearchKeys(const QString& strDocName) {
    return guarded<std::optional<QStringList>>(std::nullopt, [&](wordproc::Application& app) -> std::optional<QStringList> {
        Document* doc = app.find(strDocName);
        if (!doc) {
            notFoundBox(kMsgDocumentNotFound);
            return std::nullopt;
        }
        app.activate(*doc);
        QStringList keys;
        // Repeated keys in the body are dropped, except {ENDNO}, which is listed as often as it
        // occurs. Header keys are added without that test: body {A}{ENDNO}{A}{ENDNO} and header
        // {A} give {A}, {ENDNO}, {ENDNO}, {A} and the empty entry.
        for (const QString& hit : doc->bracedTexts(Document::Story::Body))
            if (!keys.contains(hit) || hit == u"{ENDNO}") keys << hit;
        keys << doc->bracedTexts(Document::Story::Header);
        if (keys.size() > kMaxSearchKeys) throw Failed{};  // more keys than the list has room for
        keys << QString();
        return keys;
    });
}

bool CWord::ReplaceExistingText(const QString& strDocName, const QString& strReplacement, const QString& strFind,
                                bool bReplaceOne) {
    return guarded(false, [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        if (!doc) {
            notFoundBox(kMsgDocumentNotFound);
            return false;
        }
        // bReplaceOne limits the body alone; the header has every match replaced. replaceText
        // takes the search text first, the reverse of this method's order, and swapped strings
        // would still compile. The result does not tell whether anything matched.
        doc->replaceText(Document::Story::Body, strFind, strReplacement, !bReplaceOne);
        doc->replaceText(Document::Story::Header, strFind, strReplacement, true);
        return true;
    });
}

bool CWord::InsertPageBreak(const QString& strDocName) {
    // Its failure leaves AutomationError as it was.
    const bool before = automationError_;
    const bool done = guarded(false, [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        if (!doc) throw Failed{};
        app.activate(*doc);
        doc->appendPageBreak();
        return true;
    });
    automationError_ = before;
    return done;
}

bool CWord::PrintDocuments() {
    const bool done = guarded(false, [&](wordproc::Application& app) {
        app.printAll();
        app.closeAll();
        return true;
    });
    // When printing or closing fails, a second attempt closes the documents so that they do not
    // stay open. Its own outcome is not returned, but if it throws it rewrites AutomationError.
    if (!done) guarded(false, [&](wordproc::Application& app) {
        app.closeAll();
        return true;
    });
    return done;
}

bool CWord::Save(const QString& strDocName, const QString& strNewPath) {
    return guarded(false, [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        if (!doc) throw Failed{};
        // The stamp is refreshed, not introduced: a document without the property is not saved at
        // all.
        if (!doc->customProperty(QStringLiteral("Modified"))) throw Failed{};
        // Set before saving so that the file written carries the new time. The hour has no leading
        // zero, as in 9:07:05.
        doc->setCustomProperty(QStringLiteral("Modified"),
                               QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy H:mm:ss")));
        if (strNewPath.isEmpty()) app.save(*doc);
        else app.saveAs(*doc, strNewPath);
        return true;
    });
}

void CWord::CloseAndExit() {
    // The result is dropped; a failed quit shows just in AutomationError. app_ is not reset, so
    // later operations still go to the same instance.
    guarded(false, [&](wordproc::Application& app) {
        app.quit();
        return true;
    });
}

// The operation's own result is ignored: it reports failure by throwing, and reaching its end
// counts as success.
template <class F>
bool CWord::onDocument(const QString& strDocName, F&& operation) {
    return guarded(false, [&](wordproc::Application& app) {
        Document* doc = app.find(strDocName);
        if (!doc) throw Failed{};
        operation(app, *doc);
        return true;
    });
}

bool CWord::Protect(const QString& strDocName, const QString& strPassword) {
    return ProtectDocument(strDocName, Document::Protection::Comments, strPassword);
}

bool CWord::ProtectDocument(const QString& strDocName, Document::Protection kind, const QString& strPassword) {
    return onDocument(strDocName, [&](wordproc::Application& app, Document& doc) { app.protect(doc, kind, strPassword); });
}

bool CWord::Unprotect(const QString& strDocName, const QString& strPassword) {
    return onDocument(strDocName, [&](wordproc::Application& app, Document& doc) { app.unprotect(doc, strPassword); });
}

bool CWord::InsertFileInHeader(const QString& strDocName, const QString& strFilePath) {
    return onDocument(strDocName,
                      [&](wordproc::Application& app, Document& doc) { app.insertFileInHeader(doc, strFilePath); });
}

bool CWord::TypeHeaderText(const QString& strDocName, const QString& strText) {
    return onDocument(strDocName, [&](wordproc::Application&, Document& doc) { doc.appendHeaderParagraph(strText); });
}

bool CWord::AddPageNumbers(const QString& strDocName) {
    return onDocument(strDocName, [&](wordproc::Application&, Document& doc) { doc.addPageNumbers(); });
}

bool CWord::PrintDocument(const QString& strDocName) {
    return onDocument(strDocName, [&](wordproc::Application& app, Document& doc) { app.printOut(doc); });
}

void CWord::setVisible(bool bVisible) {
    // Recorded before the word processor is asked and kept if that fails, so Visible() tells what
    // was last requested.
    visible_ = bVisible;
    guarded(false, [&](wordproc::Application& app) {
        app.setVisible(bVisible);
        return true;
    });
}

}  // namespace koru
