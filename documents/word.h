#pragma once
// The word processor as the letters drive it: one running instance, documents named by their file
// name or path, plain results. A failing operation answers its failure value and records whether the
// word processor has gone away (AutomationError), so that the caller starts a fresh one.

#include "common/globals.h"
#include "platform/wordproc/document.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace koru {

namespace wordproc {
class Application;
}  // namespace wordproc

class CWord : public WordSession {
public:
    CWord();
    ~CWord() override;
    CWord(const CWord&) = delete;
    CWord& operator=(const CWord&) = delete;

    bool OpenDocument(const QString& strDocPath);
    // The open document of that name; none when it is not open or the call fails (not activated).
    wordproc::Document* ActivateDocument(const QString& strDocName);
    bool CloseDocument(const QString& strDocName);
    bool CloseAllDocuments();
    // The custom properties "Modified", "SubDocuments" and "SubDocsDescription"; "" on failure.
    QString GetTimeSaved(const QString& strDocName);
    QString GetSubDocuments(const QString& strDocName);
    QString GetSubDocumentsDescriptions(const QString& strDocName);
    // More than the final paragraph mark.
    bool DocumentHasChanged(const QString& strDocName);
    // A new document saved under the path (an old file there is deleted first), with the three custom
    // properties and the margins (inches) that are not 0. Answers how many documents are open; 0 on
    // failure.
    qint32 CreateNewDocument(const QString& strFilePath, float sngTop, float sngBottom, float sngLeft,
                             float sngRight);
    bool InsertSubDocumentFromFile(const QString& strParent, const QString& strFilePath,
                                   const QString& strDescription);
    // The keys in braces, body first then the first section's header, followed by one empty entry;
    // none on failure or at the 152nd key.
    std::optional<QStringList> LoadSearchKeys(const QString& strDocName);
    bool ReplaceExistingText(const QString& strDocName, const QString& strReplacement, const QString& strFind,
                             bool bReplaceOne);
    bool InsertPageBreak(const QString& strDocName);
    bool PrintDocuments();
    bool Save(const QString& strDocName, const QString& strNewPath);
    void CloseAndExit() override;
    // Comments only, with the caller's password.
    bool Protect(const QString& strDocName, const QString& strPassword);
    // Forms only, revisions only or comments only; an empty password protects without one.
    bool ProtectDocument(const QString& strDocName, wordproc::Document::Protection kind, const QString& strPassword);
    // False, still protected, when the password is not the protection's.
    bool Unprotect(const QString& strDocName, const QString& strPassword);
    // The file's body at the end of the document's page header.
    bool InsertFileInHeader(const QString& strDocName, const QString& strFilePath);
    // A paragraph of text at the end of the page header.
    bool TypeHeaderText(const QString& strDocName, const QString& strText);
    // The page's number centred at its foot, from page 1 on.
    bool AddPageNumbers(const QString& strDocName);
    // The one document to the default printer.
    bool PrintDocument(const QString& strDocName);

    bool Visible() const { return visible_; }
    void setVisible(bool bVisible);
    bool AutomationError() const { return automationError_; }

private:
    bool InsertTempTemplate(const QString& strParent);
    QString CreateTempTemplateFile();
    // Runs the operation on the word processor; a failure answers fallback and sets AutomationError.
    template <class T, class F>
    T guarded(T fallback, F&& operation);
    QString customProperty(const QString& strDocName, const QString& name);
    // The operation on the open document of that name; none open is a failure.
    template <class F>
    bool onDocument(const QString& strDocName, F&& operation);

    std::unique_ptr<wordproc::Application> app_;
    bool automationError_ = false;
    bool visible_ = false;
};

// The failures that mean the word processor is gone or cannot be reached.
inline constexpr const char* kAutomationErrorCodes = "429, 430, 440, 443, -2147023174";

// The first free "KORU0001.DOT" to "KORU0099.DOT" in the folder, made as an empty file; when all are
// taken they are deleted and number 1 is used again. Empty when the file cannot be made.
QString TempTemplateFileIn(const QString& folder);

}  // namespace koru
