/*
 * Lets the user choose a language and a date format, then fetches that language's labels and
 * messages from the database into local record files. The load fills both lists; OK puts the
 * chosen name and id into globals, which DownloadLanguageTexts uses for its queries and file
 * names. Once both downloads have passed, the message and label sources are opened on the new
 * files, the date format is remembered and the dialog closes. A refused download leaves the dialog
 * open for another choice.
 */
#include "shell/Lang_for_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/language_item.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/winapi/profile.h"
#include "platform/winapi/regvalues.h"
#include "shell/frmLanguageSelect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <iterator>
#include <optional>

namespace koru::Lang_for_cr {

namespace {

// LanguageItem must pad the name to this width, since languageId cuts here; with less padding the
// start of the id would be lost.
constexpr int kIdColumn = 100;  // the id starts at character 101

// The order counts: rememberedDateFormatIndex returns a position in this array, and cmbDate takes
// it as the item to select.
const char* const kDateFormats[] = {"dd/mm/yy",    "dd-mm-yy",    "dd mm yy",    "mm/dd/yy",    "mm-dd-yy",
                                    "mm dd yy",    "dd/mmm/yy",   "dd-mmm-yy",   "dd mmm yy",   "dd/mmm/yyyy",
                                    "dd-mmm-yyyy", "dd mmm yyyy", "mmm/dd/yy",   "mmm-dd-yy",   "mmm dd yy",
                                    "mmm/dd/yyyy", "mmm-dd-yyyy", "mmm dd yyyy"};

// The date format last accepted, kept per user for the next start.
const char* const kDateFormatKey = "HKEY_CURRENT_USER\\Software\\Koru";
const char* const kDateFormatValue = "DateFormat";

// The item of the remembered format; the fourth ("mm/dd/yy") when none is remembered.
int rememberedDateFormatIndex() {
    // Case is ignored, so a kept "DD/MM/YY" finds the first item.
    const QString kept = winapi::RegQueryValue(kDateFormatKey, kDateFormatValue).trimmed();
    for (int i = 0; i < int(std::size(kDateFormats)); ++i)
        if (kept.compare(QLatin1String(kDateFormats[i]), Qt::CaseInsensitive) == 0) return i;
    return 3;
}

// The format of a cmbDate item: the text before its 50 blanks.
QString dateFormatOfItem(const QString& item) { return item.section(QString(50, u' '), 0, 0).trimmed(); }

// Both downloads take the language by its name, not its id, followed by the group, so
// gstrLanguageName must be set before.
QString textArguments() {
    return SQL_FormatValue(gstrLanguageName, 1) + ", " + SQL_FormatValue(gstrRefGroupCd, 1);
}

QString programFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + QDir::separator() + name;
}

// Reports a RuntimeError in a box and goes on, so a message file that cannot be opened does not
// keep the labels from being opened. The name in what stands in for an error without a source.
void openSource(const char* what, const std::function<void()>& open) {
    try {
        open();
    } catch (const RuntimeError& e) {
        forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbOKOnly,
                      QStringLiteral("lang_for:frmLanguageSelect_cmdOK_Click_core (") +
                          (e.source().isEmpty() ? QString::fromLatin1(what) : e.source()) + ")");
    }
}

// A text's number as the download has always read it: a decimal rounded to the nearest whole
// number, a blank or anything else no number giving 0 (skipped by the writer). The server sends
// plain integers, which need no floating point.
qint32 textNumber(const QString& id) {
    bool ok = false;
    const int n = QStringView(id).trimmed().toInt(&ok);
    if (ok) return n;
    // Reached when the text is no plain integer: "12.6" gives 13, "12.5" also 13 as halves round
    // away from zero, and "abc" gives 0.
    return qint32(std::lround(id.trimmed().toDouble()));
}

QString languageId(const QString& item) { return item.mid(kIdColumn).trimmed(); }

// No value means the query failed and nothing is known; an empty list means that no language has
// texts. The list's Click treats the two differently.
std::optional<QStringList> textLanguages() {
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_get_text_languages " + SQL_FormatValue(gstrRefGroupCd.trimmed(), 1), &rows))
        return std::nullopt;
    QStringList ids;
    for (const QStringList& row : rows)
        if (!row.isEmpty()) ids << row.first().trimmed();
    return ids;
}

}  // namespace

bool frmLanguageSelect_Form_Load_Core(frmLanguageSelect& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    s.frmLanguageSelect_LoadLanguages();
    gstrPermisFilename = programFile(QStringLiteral("permis.RND"));
    s.cmbDate->clear();
    int n = 0;
    // The item's number follows the 50 blanks, out of sight; dateFormatOfItem cuts it off again.
    for (const char* format : kDateFormats)
        s.cmbDate->addItem(QString::fromLatin1(format) + QString(50, u' ') + QString::number(++n));
    s.cmbDate->setCurrentIndex(rememberedDateFormatIndex());
    // A label file name set earlier is kept.
    if (gstrLabelFilename.isEmpty()) gstrLabelFilename = programFile(QStringLiteral("Labels.Rnd"));
    try {
        CloseFileNumber(OpenRandomFile(gstrLabelFilename));
    } catch (const RuntimeError&) {
        // No label file yet: the download writes one.
    }
    return true;
}

bool frmLanguageSelect_LoadLanguages_Core(frmLanguageSelect& s) {
    // Asked first: adding the items raises the list's Click, which reads it.
    s.mcolTextLanguages = textLanguages();
    const QString text = "EXECUTE cl_cr_get_all_languages " + SQL_FormatValue(gstrRefGroupCd.trimmed(), 1);
    // The first of these calls to return 0 stops the rest, and the screen opens with an empty
    // list.
    if (SqlCmd(giDBConn, text) == 0 || SqlCancel(giDBConn) == 0 || SqlExec(giDBConn) == 0) return true;
    int match = -1;
    if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        // FAIL ends the loop like the end of the rows; the languages added so far stay in the
        // list.
        for (int r = SqlNextRow(giDBConn); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL; r = SqlNextRow(giDBConn)) {
            const QString name = SqlData(giDBConn, 2);
            s.cmbLanguage->addItem(LanguageItem(name, SqlData(giDBConn, 1)));
            // Compared without outer blanks and case; if two languages match, the later one is
            // selected.
            if (name.trimmed().compare(gstrLanguageName.trimmed(), Qt::CaseInsensitive) == 0)
                match = s.cmbLanguage->count() - 1;
        }
    }
    SQL_FlushResults(giDBConn);
    if (match >= 0) s.cmbLanguage->setCurrentIndex(match);
    else if (s.cmbLanguage->count() > 0) s.cmbLanguage->setCurrentIndex(0);
    return true;
}

// Returns 1 when the file is written, 0 when the query or the writing fails, and -1 when there are
// no rows. The rows are gathered before the file is touched, so -1 leaves an existing file as it
// was.
int DownloadTexts(const QString& procedureText, const QString& path, int recordLength) {
    if (SQL_Select(giDBConn, procedureText) == dbclient::FAIL) return 0;
    int r = SqlNextRow(giDBConn);
    if (r == dbclient::NO_MORE_ROWS || r == dbclient::FAIL) return -1;
    QVector<QPair<qint32, QString>> rows;
    for (; r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL; r = SqlNextRow(giDBConn)) {
        const qint32 number = textNumber(SqlData(giDBConn, 1));
        QString text = SqlData(giDBConn, 2);
        // A text that arrives as the word NULL is stored as an empty one.
        if (text == u"NULL") text.clear();
        rows.push_back({number, text});
    }
    return WriteRecordFile(path, recordLength, rows) ? 1 : 0;
}

bool DownloadLanguageTexts() {
    ForgetLabelTranslations();
    QString folder = winapi::WindowsDirectory().trimmed();
    // After the message the work goes on with an empty folder, so the file names are relative to
    // the current directory.
    if (folder.isEmpty())
        forms::MsgBox(QStringLiteral("Cannot find Windows System Directory"), forms::vbCritical, gstrAppTitle);
    else
        folder += QDir::separator();
    // Each language has files of its own: the id 2 gives tplabel2.RND and tpmessg2.RND.
    gstrLabelFilename = folder + "tplabel" + gstrLanguageID + ".RND";
    gstrMsgFilename = folder + "tpmessg" + gstrLanguageID + ".RND";

    const int labels = DownloadTexts("exec cl_cr_get_all_labels " + textArguments(), gstrLabelFilename,
                                     kLabelRecordLength);
    // Without labels the language is refused outright, while missing messages below leave the
    // choice to the user.
    if (labels == -1) {
        forms::MsgBox(GetMessageText(607) + QChar(10) + GetMessageText(609), forms::vbCritical);
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    SQL_FlushResults(giDBConn);
    const int messages = DownloadTexts("cl_cr_get_all_messages " + textArguments(), gstrMsgFilename,
                                       kMessageRecordLength);
    // On Yes the message file is opened as it stands, since nothing was written to it.
    if (messages == -1) {
        const int answer = forms::MsgBox(GetMessageText(607) + QChar(10) + GetMessageText(608), forms::vbYesNo);
        forms::setMousePointer(forms::vbDefault);
        if (answer == forms::vbNo) return false;
    }
    SQL_FlushResults(giDBConn);
    // Opened only after both downloads, so that no file is being written while it is read.
    openSource("clsMessageSource", [] { gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength); });
    openSource("clsLabelSource", [] { gobjLabel.RetrieveFromFile(gstrLabelFilename, kLabelRecordLength); });
    return true;
}

bool frmLanguageSelect_cmdOK_Click_Core(frmLanguageSelect& s) {
    forms::setMousePointer(forms::vbHourglass);
    const QString item = s.cmbLanguage->currentText();
    // The name lies within the first 45 characters; its padding is cut only at the end, so leading
    // blanks remain.
    QString name = item.left(45);
    while (name.endsWith(u' ')) name.chop(1);
    // Name and id must be set before the download, which reads them from these globals.
    gstrLanguageName = name;
    gstrLanguageID = languageId(item);
    // The dialog stays open, and the remembered date format is not changed.
    if (!DownloadLanguageTexts()) return true;
    winapi::RegSetValue(kDateFormatKey, kDateFormatValue, dateFormatOfItem(s.cmbDate->currentText()));
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    return true;
}

bool frmLanguageSelect_cmbLanguage_Click_Core(frmLanguageSelect& s) {
    const bool chosen = s.cmbLanguage->currentIndex() >= 0;
    // The note shows only when the languages with texts are known and the chosen id is not among
    // them; after a failed query it stays hidden. The ids are compared as text, so "02" and "2"
    // differ.
    s.lblNoTexts->setVisible(chosen && s.mcolTextLanguages &&
                             !s.mcolTextLanguages->contains(languageId(s.cmbLanguage->currentText())));
    return true;
}

bool frmLanguageSelect_Form_QueryUnload_Core(frmLanguageSelect& s, bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu) {
        // Closing by the frame counts as OK, so the dialog cannot be left without a language; if
        // the download is refused it stays open.
        cancel = true;
        s.cmdOK->click();
    }
    return true;
}

}  // namespace koru::Lang_for_cr
