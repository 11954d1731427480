/*
 * Handles the manuscript endorsement screen, whose documents are files in one folder while their
 * records are in the database; the file name in the grid row links the two. Form_Load fills the
 * grid, and Edit, View, Print and Delete find their document through that name. A new document
 * takes two steps: CmdNew_Click chooses the grid row and shows the title panel, then cmdOK_Click
 * creates the file, records it and fills that row. The session globals supply the keys for the
 * database commands. Edit, OK and Print share one word processor, which stays open between
 * commands.
 */
#include "policy/endorsements/manuscript_screen.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "documents/print_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "policy/endorsements/FrmMansendt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

namespace koru::manuscripts {

namespace {

constexpr qint32 kMsgDeleteQuestion = 2480;
constexpr qint32 kMsgNoTemplate = 2481;
constexpr qint32 kMsgNoNumber = 2482;
constexpr qint32 kMsgNotSaved = 2483;
constexpr qint32 kMsgNotRecorded = 2484;
constexpr qint32 kMsgMissingFile = 2485;  // %1 the file name, %2 the folder
constexpr qint32 kMsgNotPrinted = 2486;
constexpr qint32 kMsgNotOpened = 2487;

constexpr int kGridRows = 50;
// The order matters: the file column must stay directly left of the mark column, because
// spmansedt_Click looks one cell to the left, and Delete clears the columns from title to file as
// one range.
constexpr int kColTitle = 1, kColUpdated = 2, kColCreated = 3, kColBy = 4, kColFile = 5, kColMark = 6;

const QString kSection = QStringLiteral("CL");
const QString kTypeList = QStringLiteral("MANUSCRIPT-TYPE-CODE");
const QString kPlainType = QStringLiteral("CLM000");

// The command text: the procedure, then its literals separated by commas.
QString callText(const char* procedure, const QStringList& literals) {
    // Nothing is put between the procedure and the first literal, so the name must end with a
    // blank: "p " with 1 and 2 gives "p 1, 2".
    return QLatin1String(procedure) + literals.join(QStringLiteral(", "));
}

// A work mode other than 0 overrules the policy mode.
bool policyMode() { return gbMansEndtPolicyMode != 0 && gbMansEndtWorkMode == 0; }
bool enquiry() { return gstrAppMode == u"QS"; }

QString templateFolder() {
    // The default is a single blank, which the trim below turns into an empty name, so a missing
    // entry and a blank one both lead to the fallback folder.
    QString folder = winapi::GetPrivateProfileString(kSection, QStringLiteral("TEMPLATEPATH"), QStringLiteral(" "),
                                             gstrIniFilename, 255);
    // Anything from the first null character on is cut off, since trimmed() would not remove it.
    if (const int nul = folder.indexOf(QChar(0)); nul >= 0) folder.truncate(nul);
    folder = folder.trimmed();
    // Unset: the demo folder beside the program.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/manuscripts") : folder;
}

QString inFolder(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

// A folder with the name of a document does not count as one.
bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// The word processor the documents stay open in after a command.
wordproc::Application& wordProcessor() {
    // Never destroyed at exit: it outlives the screens and the word processor's own registry.
    static wordproc::Application* app = nullptr;
    if (app) {
        try {
            // The count itself is not used. The call is a probe that throws when the word
            // processor kept from the last command can no longer be reached.
            app->count();
        } catch (const wordproc::AutomationFailure&) {
            delete app;  // closed by its user: start a fresh one
            app = nullptr;
        }
    }
    if (!app) app = new wordproc::Application;
    return *app;
}

// Writes just the rows it receives: a failed read leaves the grid as it was, and a shorter list
// leaves old rows below it, so a caller that refills must clear first. Rows beyond the grid's size
// are dropped. Columns 5 to 9 of the result are title, file, author, created and updated.
void fillList(FrmMansendt& s, const QString& command) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return;
    auto& g = *s.spmansedt;
    for (int i = 0; i < rows.size() && i + 1 < g.Rows(); ++i) {
        const QStringList& r = rows[i];
        g.setTextMatrix(i + 1, kColTitle, r.value(5).trimmed());
        g.setTextMatrix(i + 1, kColUpdated, r.value(9).trimmed());
        g.setTextMatrix(i + 1, kColCreated, r.value(8).trimmed());
        g.setTextMatrix(i + 1, kColBy, r.value(7).trimmed());
        g.setTextMatrix(i + 1, kColFile, r.value(6).trimmed());
    }
}

void fillInsured(FrmMansendt& s) {
    if (!policyMode()) {
        // As the rating worksheet shows them.
        if (QWidget* rate = forms::loadedScreen(QStringLiteral("frmNewRate"))) {
            // The fields are looked up by object name; if one is renamed on the worksheet, the
            // text here silently stays unset.
            if (auto* no = rate->findChild<QLineEdit*>(QStringLiteral("txtClientId"))) s.txtClientNo->setText(no->text());
            if (auto* name = rate->findChild<QLineEdit*>(QStringLiteral("txtLastName")))
                s.txtClientName->setText(name->text());
        }
        return;
    }
    QVector<QStringList> rows;
    if (!ReadCommandRows(InsuredCommand(), &rows)) return;
    // Should several rows come back, the last one stays on the screen.
    for (const QStringList& r : rows) {
        s.txtClientNo->setText(r.value(0).trimmed());
        s.txtClientName->setText(r.value(1).trimmed());
    }
}

void writeCounter(qint32 value) {
    winapi::WritePrivateProfileString(kSection, QStringLiteral("CLFILECTR"), QString::number(value), gstrIniFilename);
}

// Where the row's document lies, under its own name or a copy's ("~", "~~"), as the path handed to
// the word processor (with extension); empty after the missing-file message.
QString locateManuscriptFile(FrmMansendt& s, const QString& folder, const QString& file) {
    // The first name that exists wins. For CL12 the order is CL12.doc, ~CL12.doc, ~~CL12.doc.
    for (const QString& prefix : {QString(), QStringLiteral("~"), QStringLiteral("~~")}) {
        const QString path = inFolder(folder, prefix + file + QStringLiteral(".doc"));
        if (FileExists(path)) return path;
    }
    // Both values go into one arg() call, so a percent sign in the file name is not taken for the
    // place of the folder.
    forms::MsgBox(GetMessageText(kMsgMissingFile).arg(file, folder), forms::vbCritical, s.windowTitle());
    return {};
}

// The protection passwords are the installation's, never the program's: none set protects without.
QString protectionPassword(const char* key) {
    return winapi::GetPrivateProfileString(kSection, QString::fromLatin1(key), QString(), gstrIniFilename, 255);
}
QString viewPassword() { return protectionPassword("VIEWPASSWORD"); }
QString printPassword() { return protectionPassword("PRINTPASSWORD"); }

void notOpened(FrmMansendt& s, const wordproc::AutomationFailure& f) {
    forms::MsgBox(GetMessageText(kMsgNotOpened) + u' ' + f.description, forms::vbExclamation, s.windowTitle());
}

// The document as its file holds it now: one the word processor still has from an earlier command
// may be older than what the user saved since.
wordproc::Document& openAfresh(wordproc::Application& app, const QString& path) {
    if (wordproc::Document* old = app.find(path)) app.close(*old);
    return app.open(path);
}

// Edit: the file unprotected, so the user can write in it.
void editRow(FrmMansendt& s, const QString& path) {
    try {
        auto& app = wordProcessor();
        wordproc::Document& doc = openAfresh(app, path);
        // A file without protection is not rewritten. Otherwise the unprotected state is saved at
        // once, so it lasts even if the user closes without saving.
        if (!doc.protection().isEmpty()) {
            app.unprotect(doc, viewPassword());
            app.save(doc);
        }
        app.setVisible(true);
    } catch (const wordproc::AutomationFailure& f) {
        notOpened(s, f);
    }
}

// View: a protected copy, read-only; the file itself stays as it is.
void viewRow(FrmMansendt& s, const QString& path) {
    QString why;
    const auto doc = wordproc::Document::open(path, &why);
    // The temporary folder is deleted with this object, so the copy exists no longer than this
    // call.
    const QTemporaryDir copies(QDir::temp().filePath(QStringLiteral("koru-manuscript-XXXXXX")));
    const QString copy = copies.filePath(QFileInfo(path).fileName());
    if (doc) doc->protect(wordproc::Document::Protection::FormsOnly, viewPassword());
    // The order of the tests matters: each step needs the one before it, and the first that fails
    // ends the chain with one message. The protection was set on the document in memory and
    // reaches the disk just in the copy.
    if (!doc || !copies.isValid() || !doc->saveAs(copy, &why) || !wordproc::ShowDocumentFile(copy, true))
        notOpened(s, {wordproc::kCannotOpenFile, why});
}

bool openRow(FrmMansendt& s, bool readOnly) {
    const QString path = locateManuscriptFile(s, templateFolder(), s.spmansedt->TextMatrix(s.spmansedt->ActiveRow(), kColFile).trimmed());
    if (path.isEmpty()) return false;
    if (readOnly) viewRow(s, path);
    else editRow(s, path);
    return false;
}

}  // namespace

// The same procedure serves both keys, told apart by the last literal: N with policy number,
// renewal and endorsement, Y with work reference, iteration and 0.
QString ListCommand(bool policyKey) {
    if (policyKey)
        return callText("cl_chn_doc_all_tmansendtw_prs ",
                        {SqlText(gstrPolicyNo), SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo), SqlText(QStringLiteral("N"))});
    return callText("cl_chn_doc_all_tmansendtw_prs ",
                    {SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlNumber(0), SqlText(QStringLiteral("Y"))});
}

// fillList reads this result by the same column positions as that of ListCommand, so the two
// procedures must keep the same column order.
QString EnquiryListCommand() {
    return callText("cl_chn_doc_all_tmnsendtw_e_prs ", {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), SqlNumber(glCertNo),
                                                        SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo)});
}

QString InsuredCommand() {
    return QStringLiteral("SELECT ins_name_client_no, insured_name FROM tpolicyw WHERE wip_no = ") +
           QuotedText(gstrRefNo);
}

// Takes the leading digits: "12ab" gives 12, "ab" or "-3" gives 0, and a missing entry gives 1.
qint32 ReadFileCounter() {
    const QString text =
        winapi::GetPrivateProfileString(kSection, QStringLiteral("CLFILECTR"), QStringLiteral("1"), gstrIniFilename, 5)
            .trimmed();
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit()) ++digits;
    return digits ? text.left(digits).toInt() : 0;
}

// The list item carries the description in its first 200 characters and the code in its last 10.
// "Flood" with a type described as "Special" becomes "Flood(Special)"; with the plain type it
// stays "Flood". The typed text is not trimmed.
QString EndorsementTitle(const QString& typed, const QString& typeItem) {
    const QString code = typeItem.right(10).trimmed();
    if (code == kPlainType) return typed;
    return typed + u'(' + typeItem.left(200).trimmed() + u')';
}

bool Form_Load(FrmMansendt& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.txtWIPNo->setText(gstrRefNo);
    s.txtPolicyNo->setText(gstrPolicyNo);
    s.txtEndorsement->setText(QString::number(glEndorNo));
    s.txtCertNo->setText(QString::number(glCertNo));
    s.txtRenewalCertNo->setText(gstrRenewalCertNo);
    s.cmddelete->setEnabled(true);
    // Lets the screen paint before the database reads begin.
    QCoreApplication::processEvents();
    FillRefTableList(kTypeList, s.cmbManuscriptType, 200, QStringLiteral("Y"));
    fillInsured(s);

    auto& g = *s.spmansedt;
    // A sheet whose mark cells the user can tick.
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(6);
    g.setMaxRows(kGridRows);
    const QStringList headings{QStringLiteral("Title"), QStringLiteral("Last Updated"), QStringLiteral("Created"),
                               QStringLiteral("By"), QStringLiteral("Filename "), QStringLiteral(" ")};
    for (int c = 0; c < headings.size(); ++c) g.setTextMatrix(0, c + 1, headings[c]);
    g.setCellType(-1, kColMark, forms::Grid::CellTypeCheckBox);
    // The whole sheet starts locked; spmansedt_Click later opens single mark cells.
    g.LockBlock(-1, -1, -1, -1, true);
    g.setProtect(true);
    fillList(s, enquiry() ? EnquiryListCommand() : ListCommand(false));
    return false;
}

// Overrides the state Form_Load gave the Delete button. In enquiry mode New, Delete and Edit are
// off, while View and Print are left as they are.
bool Form_Activate(FrmMansendt& s) {
    const bool writable = !enquiry();
    s.CmdNew->setEnabled(writable);
    s.cmddelete->setEnabled(writable);
    s.cmdedit->setEnabled(writable);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return false;
}

// Only a row with a file may have its print mark set.
bool spmansedt_Click(FrmMansendt& s, int col, int row) {
    auto& g = *s.spmansedt;
    // For the mark in column 6 this is column 5, the file name.
    const bool lock = g.TextMatrix(row, col - 1).isEmpty();
    g.setCellLocked(row, col, lock);
    g.setProtect(lock);
    return false;
}

bool cmdDelete_Click(FrmMansendt& s) {
    auto& g = *s.spmansedt;
    const int row = g.ActiveRow();
    const QString file = g.TextMatrix(row, kColFile).trimmed();
    // The row test is needed besides the file test, because row 0 has its heading text in the file
    // column.
    if (row < 1 || file.isEmpty()) return false;
    if (forms::MsgBox(GetMessageText(kMsgDeleteQuestion), forms::vbYesNo | forms::vbQuestion, s.windowTitle()) !=
        forms::vbYes)
        return false;
    // Read once, so the delete command and the list that follows use the same key.
    const bool policy = policyMode();
    const QString command =
        callText("cl_sea_all_tmansendtw_prd ", {SqlText(policy ? gstrPolicyNo : gstrRefNo), SqlText(gstrWipIterNo),
                                                SqlText(g.TextMatrix(row, kColTitle)),
                                                SqlText(policy ? QStringLiteral("Y") : QStringLiteral("N")), SqlText(file)});
    // The files are moved after the database has accepted the deletion; if it refuses, they stay
    // where they are and the list is just read again.
    if (SendCommandAccepted(command)) {
        // The file goes aside, not away: a record deleted by mistake can be written again.
        const QString folder = templateFolder();
        QDir(folder).mkpath(QStringLiteral("deleted"));
        // All three names are moved, as locateManuscriptFile would otherwise still find a copy
        // left behind.
        for (const QString& prefix : {QString(), QStringLiteral("~"), QStringLiteral("~~")}) {
            const QString name = prefix + file + QStringLiteral(".doc");
            if (FileExists(inFolder(folder, name)))
                QFile::rename(inFolder(folder, name), inFolder(inFolder(folder, QStringLiteral("deleted")), name));
        }
        // Cleared because fillList overwrites just the rows it gets: with three rows reduced to
        // two, the third would still show its old text.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = kColTitle; c <= kColFile; ++c) g.setTextMatrix(r, c, QString());
    }
    fillList(s, ListCommand(policy));
    return false;
}

bool cmdreturn_Click(FrmMansendt& s) {
    forms::Unload(&s);
    return false;
}

bool CmdNew_Click(FrmMansendt& s) {
    auto& g = *s.spmansedt;
    // The target is the row after the last filled one, not the first gap: with rows 1 and 3 filled
    // it is 4. The update date decides whether a row is filled, and cmdOK_Click sets it for a new
    // one.
    int target = 1;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, kColUpdated).trimmed().isEmpty()) target = r + 1;
    if (target >= g.Rows()) g.setMaxRows(target);  // every row filled: one more
    // Cancel takes back one of these two, so 7 becomes 9 and then 8. The name of the new document
    // does not depend on this counter.
    writeCounter(ReadFileCounter() + 2);
    // cmdOK_Click reads this row back to know where to show the new document.
    g.setRow(target);
    s.pnltitle->show();
    s.txttitle->setText(QStringLiteral(" "));
    s.txttitle->setFocus();
    return false;
}

bool cmdCancel_Click(FrmMansendt& s) {
    const qint32 next = ReadFileCounter() - 1;
    // The counter is held at 0 when it would become negative.
    writeCounter(next > 0 ? next : 0);
    s.pnltitle->hide();
    return false;
}

// Each step runs after the one before it has succeeded: template found, number issued, file saved,
// record accepted. A failure returns with the title panel still open and the grid row unchanged.
// The template is tested first, so no number is requested when it is missing.
bool cmdOK_Click(FrmMansendt& s) {
    const QString typeItem = s.cmbManuscriptType->currentText();
    s.endtitle = EndorsementTitle(s.txttitle->text(), typeItem);
    const QString folder = templateFolder();
    const QString templatePath = inFolder(folder, typeItem.right(10).trimmed() + QStringLiteral(".doc"));
    if (!FileExists(templatePath)) {
        forms::MsgBox(GetMessageText(kMsgNoTemplate), forms::vbExclamation, s.windowTitle());
        return false;
    }
    QVector<QStringList> issued;
    // The tests go from left to right, so the first row is read after it is known to exist. A
    // blank number counts as none.
    if (!ReadCommandRows(QStringLiteral("cl_sea_get_mansends_no"), &issued) || issued.isEmpty() ||
        issued[0].value(0).trimmed().isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoNumber), forms::vbExclamation, s.windowTitle());
        return false;
    }
    // A number of 123 gives CL123. The record and the grid keep this name without the extension,
    // which locateManuscriptFile adds again.
    const QString file = QStringLiteral("CL") + issued[0].value(0).trimmed();
    const QString documentPath = inFolder(folder, file + QStringLiteral(".doc"));

    // The template goes into the new document's page header; the body is the user's.
    QString why;
    try {
        auto& app = wordProcessor();
        wordproc::Document& doc = app.add();
        app.insertFileInHeader(doc, templatePath);
        app.saveAs(doc, documentPath);
        app.setVisible(true);  // left open for the user to write in
    } catch (const wordproc::AutomationFailure& f) {
        // Just the text is kept here. Whether the step failed is decided below by the file on
        // disk, so an error after a successful save does not stop the recording.
        why = f.description;
    }
    QCoreApplication::processEvents();
    if (!FileExists(documentPath)) {
        forms::MsgBox(GetMessageText(kMsgNotSaved) + u' ' + why, forms::vbExclamation, s.windowTitle());
        return false;
    }
    const QString record = callText("cl_chn_doc_all_tmansendtw_priu ",
                                    {SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                                     SqlNumber(0), SqlNumber(glEndorNo), SqlText(s.endtitle), SqlText(file), SqlText(gstrEnsureUserID),
                                     SqlText(QStringLiteral("N"))});
    if (!SendCommandAccepted(record)) {
        forms::MsgBox(GetMessageText(kMsgNotRecorded), forms::vbExclamation, s.windowTitle());
        return false;
    }
    s.pnltitle->hide();
    auto& g = *s.spmansedt;
    // The row set by CmdNew_Click.
    const int row = g.Row();
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    g.setTextMatrix(row, kColTitle, s.endtitle);
    g.setTextMatrix(row, kColUpdated, today);
    g.setTextMatrix(row, kColCreated, today);
    g.setTextMatrix(row, kColBy, gstrLoginID);
    g.setTextMatrix(row, kColFile, file);
    return false;
}

}  // namespace koru::manuscripts

namespace koru::manuscripts {

bool cmdedit_Click(FrmMansendt& s) { return openRow(s, false); }
bool cmdView_Click(FrmMansendt& s) { return openRow(s, true); }

// The marked documents joined in grid order, each after a page break, numbered, with the policy
// number in the header, printed once and protected. The joined document has no file of its own, so
// nothing the user saves later can overwrite the first document with all of them.
bool cmdPrint_Click(FrmMansendt& s) {
    auto& g = *s.spmansedt;
    const QString folder = templateFolder();
    wordproc::Document* joined = nullptr;
    QStringList skipped;
    try {
        auto& app = wordProcessor();
        for (int r = 1; r < g.Rows(); ++r) {
            const QString file = g.TextMatrix(r, kColFile).trimmed(), mark = g.TextMatrix(r, kColMark).trimmed();
            // A mark cell that is empty or "0" is not ticked.
            if (file.isEmpty() || mark.isEmpty() || mark == u"0") continue;
            const QString path = locateManuscriptFile(s, folder, file);
            if (path.isEmpty()) {
                // The user has already seen the missing-file message, so the name is not added to
                // the list. A later gap does not stop the job: with A, B and C marked and B
                // missing, A and C are printed and B is named at the end.
                if (!joined) break;  // nothing printed without the first
                skipped << file;
                continue;
            }
            const auto doc = wordproc::Document::open(path);
            if (!doc) {
                skipped << file;
                continue;
            }
            // Created with the first document that opens, so no empty one appears when nothing is
            // marked, and the page break falls between documents and not before the first.
            if (!joined) joined = &app.add();
            else joined->appendPageBreak();
            joined->appendDocument(*doc);
        }
        if (joined) {
            joined->addPageNumbers();
            joined->appendHeaderParagraph(gstrPolicyNo);
            // A trap of its own, so that the joined document is still protected when printing
            // fails.
            try {
                app.printOut(*joined);
            } catch (const wordproc::AutomationFailure& f) {
                skipped << f.description;
            }
            app.protect(*joined, wordproc::Document::Protection::Revisions, printPassword());
        }
    } catch (const wordproc::AutomationFailure& f) {
        skipped << f.description;
    }
    // One message at the end names the files left out, together with any error text of the word
    // processor.
    if (!skipped.isEmpty())
        forms::MsgBox(GetMessageText(kMsgNotPrinted) + u' ' + skipped.join(QStringLiteral(", ")), forms::vbExclamation,
                      s.windowTitle());
    return false;
}

}  // namespace koru::manuscripts
