/*
 * Runs a screen on which labels and messages are kept in several languages: entry and lookup of
 * single texts, copies between the database and transfer files, and a printed listing. The
 * functions work on the screen object, which carries their shared state. Loading must come first,
 * as it sets the language, file names and text widths that later steps read; a change of category
 * resets the widths. A successful lookup fills the boxes, sets mbFound for the delete step and
 * saves the record that Reset restores. Apply picks the update, listing or copy from the chosen
 * options.
 */
#include "labels/LabelEntry_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/language_item.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "labels/frmLabelEntry.h"
#include "labels/label_files.h"
#include "labels/label_globals.h"
#include "labels/label_listing.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace koru::LabelEntry_cr {

namespace {

constexpr qint32 kMsgSearchTextMissing = 403, kMsgFileNameMissing = 610, kMsgNotFound = 611,
                 kMsgFileExists = 612, kMsgOverwrite = 613, kMsgIdMissing = 614, kMsgDeleteQuestion = 615,
                 kMsgNameMissing = 616, kMsgLanguageMissing = 618, kMsgTranslationMissing = 619,
                 kMsgFileNotFound = 621, kMsgListingFooter = 1641;
// Record lengths go to the random file routines through miRecordLength, while the text lengths
// limit the entry boxes. Both change together with the category.
constexpr int kLabelRecordBytes = 60, kMessageRecordBytes = 260;
constexpr int kLabelTextLength = 45, kMessageTextLength = 255;
// Ids have six digits: the width the lists and the files give them.
constexpr int kIdDigits = 6;

// A part of a caption translated; the blanks that join it to the next part stay (the office keeps
// its texts without them).
QString T(const QString& part) {
    // from and to close in on the words between the outer blanks. For " Id" they end at 1 and 3:
    // "Id" is translated and the leading blank is put back.
    qsizetype from = 0, to = part.size();
    while (from < to && part[from] == u' ') ++from;
    while (to > from && part[to - 1] == u' ') --to;
    // A part that is empty or all blanks has no word to look up and is returned as it is.
    if (from == to) return part;
    const QString word = part.mid(from, to - from);
    return part.left(from) + TranslateLabel(word).trimmed() + part.mid(to);
}

// English is known by its name, in upper or lower case, and not by its code.
bool isEnglish(const frmLabelEntry& s) { return s.mstrLanguage.toUpper() == u"ENGLISH"; }

// An entry of the language list holds the name in its first 100 characters and the code after
// them.
QString languageCode(const frmLabelEntry& s) { return s.cmbLanguage->currentText().mid(100).trimmed(); }

// The result has exactly the given width: shorter text is filled with blanks and longer text is
// cut. Records put together this way can be taken apart by position.
QString padded(const QString& text, int width) { return text.leftJustified(width, u' ', true); }

// Builds the 96 characters that Reset takes apart: id at 0, text at 6 and translation at 51.
void saveRecord(frmLabelEntry& s) {
    s.mstrSavedRecord = padded(s.txtLabelID->text(), 6) + padded(s.txtName->text(), 45) +
                        padded(s.txtTranslation->text(), 45);
}

// The index also stands for the action: 0 adds, 1 modifies and 2 deletes. With none chosen it is
// -1, which callers have to allow for.
int selectedUpdate(const frmLabelEntry& s) {
    for (int i = 0; i < 3; ++i)
        if (s.optUpdate[i]->isChecked()) return i;
    return -1;
}

void inform(const frmLabelEntry& s, const QString& text) { forms::MsgBox(text, forms::vbInformation, s.windowTitle()); }

// Frames not in use are out of the way and take no keys.
void showFrame(QWidget* frame, bool on) {
    frame->setEnabled(on);
    frame->setVisible(on);
}

// Kind 1 searches by id; 2 and 3, used by the key handler, search by text and by translation.
void lookUpId(frmLabelEntry& s) { s.frmLabelEntry_GetLblMsg(s.txtLabelID, s.lblLabelID, 1); }

// The maintenance boxes in the row of the chosen direction.
void placeFileBoxes(frmLabelEntry& s, QWidget* option, bool from, QWidget* toLabel) {
    auto* grid = s.layoutMaintenance;
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    // The option button's own cell gives the row, so the boxes follow the layout without fixed row
    // numbers.
    grid->getItemPosition(grid->indexOf(option), &row, &col, &rowSpan, &colSpan);
    for (QWidget* w : {static_cast<QWidget*>(s.txtFromFile), static_cast<QWidget*>(s.txtToFile),
                       static_cast<QWidget*>(s.lblToRandomFile), static_cast<QWidget*>(s.lblToSeqFile)}) {
        // The widgets leave the grid before they are placed again, so none keeps a cell from the
        // direction chosen before. Taking a widget out of a layout does not hide it, hence the
        // hide.
        w->hide();
        grid->removeWidget(w);
    }
    if (from) {
        grid->addWidget(s.txtFromFile, row, 1);
        s.txtFromFile->show();
    }
    if (toLabel) {
        grid->addWidget(toLabel, row, 2);
        toLabel->show();
    }
    // With a source box, the target takes column 3 alone; without one it spans columns 1 to 3. The
    // row is filled to the same width both ways.
    grid->addWidget(s.txtToFile, row, from ? 3 : 1, 1, from ? 1 : 3);
    s.txtToFile->show();
}

// A failed step of a copy: its number and description; the export's box has no title.
void reportCopyError(const frmLabelEntry& s, const FileError& e, bool titled) {
    // titled picks the icon along with the title: plain for conversions between files, critical
    // for the export.
    forms::MsgBox(QString::number(e.number) + ": " + e.description, titled ? forms::vbOKOnly : forms::vbCritical,
                  titled ? s.windowTitle() : QString());
}

bool fileExists(const frmLabelEntry& s, const QString& path) {
    const QFileInfo info(path);
    // Only a file missing from a folder that is there counts as not found; the copy tells the rest.
    if (info.exists() || !info.absoluteDir().exists()) return true;
    forms::MsgBox(path + "\r\n" + GetMessageText(kMsgFileNotFound), forms::vbExclamation, s.windowTitle());
    return false;
}

bool overwriteOnFile(const frmLabelEntry& s, const QString& path) {
    // A path that is no existing file, a folder included, passes without a question; the copy step
    // then reports what goes wrong. Any answer but No lets the copy go on.
    if (!QFileInfo(path).isFile()) return true;
    return forms::MsgBox(path + "\r\n" + GetMessageText(kMsgFileExists) + "\r\n\r\n" + GetMessageText(kMsgOverwrite),
                         forms::vbYesNo | forms::vbExclamation, s.windowTitle()) != forms::vbNo;
}

// The export and the printed listing share these procedures, so they draw on the same rows and
// differ in sort kind and range.
QString exportProcedure(const frmLabelEntry& s) {
    return s.optLabels->isChecked() ? QStringLiteral("cl_cr_get_all_labels") : QStringLiteral("cl_cr_get_all_messages");
}

QString thousandSeparator() {
    // A separator setting that is blank counts as not set and falls back to a comma.
    const QString sep = gstrThousandSep.trimmed();
    return sep.isEmpty() ? QStringLiteral(",") : sep;
}

}  // namespace

QString TransferFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when the platform names no documents folder.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString frmLabelEntry_PadDriveNameTo(const QString& path) {
    // mid(1) drops the tilde and keeps the slash, so "~/a.seq" becomes the home folder plus
    // "/a.seq". A tilde in any other form is taken as part of the name.
    const QString expanded = path.startsWith(QLatin1String("~/")) ? QDir::homePath() + path.mid(1) : path;
    // Relative names are placed in the transfer folder, not the working directory: "x/../a.seq"
    // ends as a.seq in that folder. Apply has already refused blank names, which would come out as
    // the folder itself.
    return QDir::isAbsolutePath(expanded) ? QDir::cleanPath(expanded) : QDir::cleanPath(TransferFolder() + u'/' + expanded);
}

bool frmLabelEntry_Form_Load_Core(frmLabelEntry& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    const QString folder = TransferFolder() + u'/';
    // These four names have to be set before GetFiles runs, as it copies the current pair from
    // them.
    s.mstrMsgRandomFile = folder + QStringLiteral("messages.rnd");
    s.mstrMsgSeqFile = folder + QStringLiteral("messages.seq");
    s.mstrLblRandomFile = folder + QStringLiteral("labels.rnd");
    s.mstrLblSeqFile = folder + QStringLiteral("labels.seq");
    // 96 blanks, the width of 6 + 45 + 45, so that Reset before any lookup gives three empty
    // boxes.
    s.mstrSavedRecord = QString(96, u' ');
    s.lblTranslation->hide();
    s.txtTranslation->hide();
    s.optUpdate[0]->setChecked(true);
    // Stands until the language list is read and its English entry supplies the real code.
    s.mstrEnglishCode = QStringLiteral("0");
    s.miRecordLength = kLabelRecordBytes;
    s.txtName->setMaxLength(kLabelTextLength);
    s.txtTranslation->setMaxLength(kLabelTextLength);
    s.txtLabelID->setMaxLength(kIdDigits);
    forms::setValue(s.optLabels, 1);
    forms::setValue(s.optEntry, 1);
    s.frmLabelEntry_LoadLanguages();
    // Taken once the list is loaded and a language is selected; lookups, exports and the listing
    // send this name to the database.
    s.mstrLanguage = s.cmbLanguage->currentText().left(100).trimmed();
    // Add stays chosen; once Modify or Delete is, it is not offered again on this screen.
    s.optUpdate[0]->setEnabled(false);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    return true;
}

bool frmLabelEntry_LoadLanguages_Core(frmLabelEntry& s) {
    QVector<QStringList> rows;
    // A failed read leaves the list as it was and still answers true, so loading the screen goes
    // on.
    if (!ReadCommandRows("exec cl_cr_get_all_languages " + QuotedText(gstrRefGroupCd.trimmed()), &rows)) return true;
    int english = -1;
    {
        // Filling the list moves its current index, and the blocker keeps those changes from
        // reaching the screen. Its scope ends before the selection below, which may be signalled.
        const QSignalBlocker quiet(s.cmbLanguage);
        s.cmbLanguage->clear();
        for (const QStringList& row : rows) {
            const QString name = row.value(1);
            s.cmbLanguage->addItem(LanguageItem(name, row.value(0).trimmed()));
            if (name.trimmed().toUpper() == u"ENGLISH") {
                english = s.cmbLanguage->count() - 1;
                s.mstrEnglishCode = QString::number(ValInt32(row.value(0)));
            }
        }
        // Qt selects the first entry as it is added to an empty list. Going back to -1 makes the
        // selection below a real change even when it picks entry 0.
        s.cmbLanguage->setCurrentIndex(-1);
    }
    if (s.cmbLanguage->count() == 0) return true;
    // Without an English entry the first language is chosen.
    forms::setListIndex(s.cmbLanguage, english >= 0 ? english : 0);
    return true;
}

bool frmLabelEntry_cmbLanguage_Click_Core(frmLabelEntry& s) {
    // Has to come first: both isEnglish and the lookup below read mstrLanguage.
    s.mstrLanguage = s.cmbLanguage->currentText().left(100).trimmed();
    const bool english = isEnglish(s);
    if (!english) {
        // An id already on the screen is looked up again so that the translation shown belongs to
        // the new language. A blank id is skipped, as the lookup would answer it with a message.
        if (!s.txtLabelID->text().trimmed().isEmpty()) lookUpId(s);
    } else {
        // English hides the sort by translation, so the choice moves to the id and cannot rest on
        // a hidden option.
        forms::setValue(s.optLabelID, 1);
    }
    for (QWidget* w : {static_cast<QWidget*>(s.lblTranslation), static_cast<QWidget*>(s.txtTranslation),
                       static_cast<QWidget*>(s.optTranslation)})
        w->setVisible(!english);
    s.frmLabelEntry_DisplayCaption();
    return true;
}

bool frmLabelEntry_cmbLanguage_KeyDown_Core(frmLabelEntry& s, qint16 keyCode, qint16 shift) {
    // Key 83 with bit 2 set in shift runs the click handler again; the other bits do not matter,
    // and other keys pass without effect.
    if (keyCode == 83 && (shift & 2)) return frmLabelEntry_cmbLanguage_Click_Core(s);
    return true;
}

bool frmLabelEntry_DisplayMenu_Core(frmLabelEntry& s) {
    if (s.optEntry->isChecked()) {
        showFrame(s.fraEntry, true);
        showFrame(s.fraMaintenance, false);
        showFrame(s.fraPrint, false);
        s.cmdReset->show();
        s.cmdClear->show();
    } else {
        s.cmdReset->hide();
        s.cmdClear->hide();
        if (s.optMaintenance->isChecked()) {
            // Needed before the direction handler runs below, which copies mstrRandomFile into the
            // target box.
            s.frmLabelEntry_GetFiles();
            showFrame(s.fraMaintenance, true);
            showFrame(s.fraEntry, false);
            showFrame(s.fraPrint, false);
            // Chosen again, so its boxes are placed and filled every time.
            s.optDbToRF->setChecked(true);
            frmLabelEntry_optDirection_Click_Core(s, s.optDbToRF);
        } else {
            showFrame(s.fraPrint, true);
            showFrame(s.fraMaintenance, false);
            showFrame(s.fraEntry, false);
            // The listing starts from the same choice whenever it is opened: sorted by id, with
            // the whole range.
            forms::setValue(s.optLabelID, 1);
            s.optAll->setChecked(true);
        }
    }
    s.frmLabelEntry_DisplayCaption();
    return true;
}

bool frmLabelEntry_DisplayCaption_Core(frmLabelEntry& s) {
    // Comes first because the captions below are built around this word, as "Print " + "Label" +
    // "s". UpdRecord also begins its messages with it.
    s.mstrCategory = T(s.optLabels->isChecked() ? QStringLiteral("Label") : QStringLiteral("Message"));
    if (s.optPrint->isChecked()) {
        s.cmdApply->setText(T(QStringLiteral("Print")));
        s.setWindowTitle(T(QStringLiteral("Print ")) + s.mstrCategory + T(QStringLiteral("s")));
    } else if (s.optMaintenance->isChecked()) {
        s.setWindowTitle(s.mstrCategory + T(QStringLiteral(" Maintenance")));
        s.cmdApply->setText(T(QStringLiteral("Copy")));
    } else {
        s.setWindowTitle(s.mstrCategory + T(QStringLiteral(" Entry")));
        // With no action chosen the button keeps the text it has.
        const int chosen = selectedUpdate(s);
        if (chosen >= 0) s.cmdApply->setText(s.optUpdate[chosen]->text());
    }
    // The order matters from here on: optLabelID copies lblLabelID, and the range caption at the
    // end reads optLabelID or optText.
    s.lblLabelID->setText(s.mstrCategory + T(QStringLiteral(" Id")));
    s.optLabelID->setText(s.lblLabelID->text());
    s.lblName->setText(s.mstrCategory);
    s.optText->setText(s.mstrCategory);
    s.fraMaintenance->setTitle(T(QStringLiteral("Copy ")) + s.mstrCategory + T(QStringLiteral("s From")));
    // The range caption is the plural of the current sort field; when neither translation nor text
    // is checked, the id is used.
    if (s.optTranslation->isChecked())
        s.optRange->setText(T(QStringLiteral("Translation")) + T(QStringLiteral("s")));
    else
        s.optRange->setText((s.optText->isChecked() ? s.optText->text() : s.optLabelID->text()) + T(QStringLiteral("s")));
    return true;
}

bool frmLabelEntry_optCategory_Click_Core(frmLabelEntry& s) {
    s.frmLabelEntry_DisplayCaption();
    // The boxes hold a text of the category just left, so they are emptied before the new length
    // limits are set.
    s.txtLabelID->clear();
    s.txtName->clear();
    s.txtTranslation->clear();
    // Outside maintenance the file names can wait: DisplayMenu fetches them when that part is
    // opened.
    if (s.optMaintenance->isChecked()) s.frmLabelEntry_SetFiles();
    const bool labels = s.optLabels->isChecked();
    s.miRecordLength = labels ? kLabelRecordBytes : kMessageRecordBytes;
    s.txtName->setMaxLength(labels ? kLabelTextLength : kMessageTextLength);
    s.txtTranslation->setMaxLength(labels ? kLabelTextLength : kMessageTextLength);
    return true;
}

bool frmLabelEntry_optLabelID_Click_Core(frmLabelEntry& s) {
    // A plain "s": this one is not translated.
    s.optRange->setText(s.optLabelID->text() + u's');
    return true;
}

bool frmLabelEntry_optSort_Click_Core(frmLabelEntry& s, QWidget* option) {
    // option has to be a radio button; the cast is not tested.
    s.optRange->setText(qobject_cast<QRadioButton*>(option)->text() + T(QStringLiteral("s")));
    return true;
}

bool frmLabelEntry_optUpdate_Click_Core(frmLabelEntry& s, int index) {
    s.cmdApply->setText(s.optUpdate[index]->text());
    return true;
}

bool frmLabelEntry_optDirection_Click_Core(frmLabelEntry& s, QWidget* option) {
    if (option == s.optDbToRF) {
        // An export reads from the database, so there is no source box and the target box gets the
        // full width.
        placeFileBoxes(s, option, false, nullptr);
        s.txtToFile->setText(s.mstrRandomFile);
    } else if (option == s.optDbToSF) {
        placeFileBoxes(s, option, false, nullptr);
        s.txtToFile->setText(s.mstrSeqFile);
    } else if (option == s.optRandomToSeqFile) {
        placeFileBoxes(s, option, true, s.lblToSeqFile);
        s.txtFromFile->setText(s.mstrRandomFile);
        s.txtToFile->setText(s.mstrSeqFile);
    } else {
        // Any option other than the three tested above is taken as the copy from sequential to
        // random file.
        placeFileBoxes(s, option, true, s.lblToRandomFile);
        s.txtFromFile->setText(s.mstrSeqFile);
        s.txtToFile->setText(s.mstrRandomFile);
    }
    return true;
}

bool frmLabelEntry_txtKeyPress_Core(frmLabelEntry& s, QLineEdit* box, qint16& keyAscii) {
    // Backspace passes in every box, as the length tests below would otherwise block it in a full
    // one.
    if (keyAscii == 8) return true;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const int length = int(box->text().size());
    if (box == s.txtLabelID || box == s.txtName || box == s.txtTranslation) {
        if (keyAscii == 13) {
            // Setting keyAscii to 0 swallows the key. Enter starts a search by the box it was
            // pressed in instead of reaching the box.
            keyAscii = 0;
            if (box == s.txtLabelID) lookUpId(s);
            else if (box == s.txtName) s.frmLabelEntry_GetLblMsg(s.txtName, s.lblName, 2);
            else s.frmLabelEntry_GetLblMsg(s.txtTranslation, s.lblTranslation, 3);
            return true;
        }
        if (box == s.txtLabelID) {
            // Ids accept digits alone, up to six of them; a seventh is swallowed.
            if (!digit || length >= kIdDigits) keyAscii = 0;
        } else if (length >= (s.optLabels->isChecked() ? kLabelTextLength : kMessageTextLength)) {
            keyAscii = 0;
        }
    } else if (box == s.txtFrom || box == s.txtTo) {
        // The range boxes follow the sort: for ids they take up to six digits, for text or
        // translation they take any key.
        if (s.optLabelID->isChecked() && (!digit || length >= kIdDigits)) keyAscii = 0;
    } else if (keyAscii == ' ') {
        // In the remaining boxes a blank is swallowed.
        keyAscii = 0;
    }
    return true;
}

bool frmLabelEntry_cmdApply_Click_Core(frmLabelEntry& s) {
    // Cleared so that a number from an earlier command is not taken for the outcome of this one.
    glLastSqlMessageNo = 0;
    if (s.optEntry->isChecked()) {
        s.frmLabelEntry_UpdRecord();
    } else if (s.optPrint->isChecked()) {
        s.frmLabelEntry_PrintReport();
    } else {
        const bool conversion = s.optRandomToSeqFile->isChecked() || s.optSeqToRandomFile->isChecked();
        // An export needs just the target name, so the null entry is skipped; a conversion needs
        // both. The first blank box gets the focus, and the early return leaves the boxes
        // uncleared.
        for (QLineEdit* box : {conversion ? s.txtFromFile : nullptr, s.txtToFile}) {
            if (box && RTrimBlanks(box->text()).isEmpty()) {
                inform(s, GetMessageText(kMsgFileNameMissing));
                box->setFocus();
                return false;
            }
        }
        if (s.optDbToRF->isChecked()) s.frmLabelEntry_DbToFile(true);
        else if (s.optDbToSF->isChecked()) s.frmLabelEntry_DbToFile(false);
        else s.frmLabelEntry_FileToFile(s.optRandomToSeqFile->isChecked());
    }
    s.cmdClear->click();
    return true;
}

bool frmLabelEntry_cmdClear_Click_Core(frmLabelEntry& s) {
    s.txtLabelID->clear();
    s.txtName->clear();
    s.txtTranslation->clear();
    // Within the maintenance and print parts the id box is hidden with its frame and must not be
    // given the focus.
    if (s.txtLabelID->isVisibleTo(&s)) s.txtLabelID->setFocus();
    return true;
}

bool frmLabelEntry_cmdReset_Click_Core(frmLabelEntry& s) {
    // Takes the record apart where saveRecord joined it: 6, 45 and 45 characters from 0, 6 and 51.
    // After a delete the record is empty, and so are the boxes.
    s.txtLabelID->setText(RTrimBlanks(s.mstrSavedRecord.mid(0, 6)));
    s.txtName->setText(RTrimBlanks(s.mstrSavedRecord.mid(6, 45)));
    s.txtTranslation->setText(RTrimBlanks(s.mstrSavedRecord.mid(51, 45)));
    s.txtLabelID->setFocus();
    return true;
}

bool frmLabelEntry_cmdFind_Click_Core(frmLabelEntry& s) {
    // One global text carries the data both ways. It goes out as the language entry filled to 150
    // characters plus the English code, and the help screen's answer is read from the same
    // variable.
    gstrLabelHelpText = padded(s.cmbLanguage->currentText(), 150) + s.mstrEnglishCode;
    forms::setMousePointer(forms::vbHourglass);
    if (QWidget* help = LoadScreen(QStringLiteral("frmLabelHelp"))) {
        // The pointer goes back to normal before the modal screen opens, since ShowModal returns
        // after the user is done with it.
        forms::setMousePointer(forms::vbDefault);
        forms::ShowModal(help);
    }
    forms::setMousePointer(forms::vbDefault);
    // A leading 1 marks a choice, followed by the id in six characters: "1000123" gives 000123.
    if (gstrLabelHelpText.startsWith(u'1')) {
        s.txtLabelID->setText(RTrimBlanks(gstrLabelHelpText.mid(1, 6)));
        lookUpId(s);
        // The lookup saves the record on a hit alone; saving here keeps the chosen id for Reset in
        // the other cases too.
        saveRecord(s);
    }
    return true;
}

bool frmLabelEntry_cmdCancel_Click_Core(frmLabelEntry& s) {
    forms::Unload(&s);
    return true;
}

// --- One text: lookup and update ---------------------------------------------------------------

bool frmLabelEntry_GetLblMsg_Core(frmLabelEntry& s, QLineEdit* box, QLabel* caption, int kind, bool& found) {
    forms::setMousePointer(forms::vbHourglass);
    // Both marks are cleared before anything can go wrong, so a blank search, a failed call or an
    // empty result leaves them false.
    found = false;
    s.mbFound = false;
    if (box->text().trimmed().isEmpty()) {
        inform(s, GetMessageText(kMsgSearchTextMissing) + u' ' + caption->text());
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    const QString procedure = s.optLabels->isChecked() ? QStringLiteral("cl_cr_get_label") : QStringLiteral("cl_cr_get_message");
    QVector<QStringList> rows;
    // The searched text and its kind go in one call, and the procedure decides by the kind which
    // field to compare.
    const bool ok = ReadCommandRows("exec " + procedure + " " + QuotedText(s.mstrLanguage) + ", " +
                                        QuotedText(RTrimBlanks(box->text())) + ", " + QuotedText(gstrRefGroupCd) + ", " +
                                        QString::number(kind),
                                    &rows);
    forms::setMousePointer(forms::vbDefault);
    // A failed call is not taken for "not found": the boxes keep their contents.
    if (!ok) return true;
    if (rows.isEmpty()) {
        inform(s, s.lblName->text() + u' ' + GetMessageText(kMsgNotFound));
        QLineEdit* const boxes[] = {s.txtLabelID, s.txtName, s.txtTranslation};
        QLineEdit* searched = nullptr;
        // The searched box is recognised by its text, tried in the order id, text, translation. A
        // search for "Open" by name keeps that box and clears the other two, so no id or
        // translation of an earlier text stays beside it.
        for (QLineEdit* b : boxes)
            if (!searched && b->text() == box->text()) searched = b;
        if (searched)
            for (QLineEdit* b : boxes)
                if (b != searched) b->clear();
        return true;
    }
    // Just the first row is shown; its columns are id, text and translation.
    const QStringList& row = rows.first();
    s.txtLabelID->setText(RTrimBlanks(row.value(0)));
    s.txtName->setText(RTrimBlanks(row.value(1)));
    s.txtTranslation->setText(RTrimBlanks(row.value(2)));
    s.mbFound = true;
    saveRecord(s);
    found = true;
    return true;
}

bool frmLabelEntry_UpdRecord_Core(frmLabelEntry& s) {
    const bool english = isEnglish(s);
    const int chosen = selectedUpdate(s);
    // The id may be blank in one case, adding an English text, because the database then assigns
    // it. A translation has to say which text it belongs to.
    if (s.txtLabelID->text().trimmed().isEmpty() && (!english || chosen != 0)) {
        inform(s, s.mstrCategory + u' ' + GetMessageText(kMsgIdMissing));
        s.txtLabelID->setFocus();
        return true;
    }
    QString text;
    if (chosen == 2) {
        // The stored text is fetched first, so the question names what will be deleted and not
        // what was typed. If nothing is found the lookup has already told the user, and the delete
        // stops.
        lookUpId(s);
        if (!s.mbFound) return true;
        QString question = GetMessageText(kMsgDeleteQuestion);
        if (!english) question += u' ' + RTrimBlanks(s.lblTranslation->text()) + T(QStringLiteral(" for"));
        // For English the pieces form: question, " the ", "Label", " 'Open' ?". For another
        // language the translation's caption and " for" come before them.
        question += T(QStringLiteral(" the ")) + RTrimBlanks(s.lblName->text()) + " '" + RTrimBlanks(s.txtName->text()) +
                    "' ?";
        if (forms::MsgBox(question, forms::vbYesNo | forms::vbQuestion, s.windowTitle()) == forms::vbNo) return true;
    } else if (chosen == 0 || chosen == 1) {
        if (RTrimBlanks(s.txtName->text()).isEmpty()) {
            inform(s, s.mstrCategory + u' ' + GetMessageText(kMsgNameMissing));
            if (!english) s.txtName->setFocus();
            return true;
        }
        if (s.cmbLanguage->currentText().trimmed().isEmpty()) {
            inform(s, GetMessageText(kMsgLanguageMissing));
            s.cmbLanguage->setFocus();
            return true;
        }
        if (!english) {
            if (RTrimBlanks(s.txtTranslation->text()).isEmpty()) {
                inform(s, GetMessageText(kMsgTranslationMissing));
                s.txtTranslation->setFocus();
                return true;
            }
            // Only one text is sent: the translation, or for English the text itself. The English
            // name must still be filled in for a translation, though it is not part of the
            // command.
            text = s.txtTranslation->text();
        } else {
            text = s.txtName->text();
        }
    }
    forms::setMousePointer(forms::vbHourglass);
    // The procedure is told the action by letter; with none chosen it gets N. For a delete the
    // text sent is empty.
    const QString action = chosen == 0 ? QStringLiteral("A") : chosen == 1 ? QStringLiteral("M") : chosen == 2 ? QStringLiteral("D") : QStringLiteral("N");
    const QString procedure = s.optLabels->isChecked() ? QStringLiteral("cl_cr_update_labels") : QStringLiteral("cl_cr_update_messages");
    // The database knows the session's login: no user or password goes with the call.
    const QString command = "exec " + procedure + " " + QuotedText(action) + ", " +
                            QString::number(ValInt32(languageCode(s))) + ", " + QuotedText(text) + ", " +
                            QuotedText(gstrRefGroupCd) + ", " + QString::number(ValInt32(s.txtLabelID->text()));
    glLastSqlMessageNo = 0;
    const bool sent = ExecuteSQLCommand(command) == 1;
    // Label translations held by the program may now be out of date, so they are dropped before
    // captions are translated again. This happens whether or not the command succeeded.
    if (s.optLabels->isChecked()) ForgetLabelTranslations();
    // A message number above 20000 takes the same path as a command that went through, so its rows
    // are still read.
    if (sent || glLastSqlMessageNo > 20000) {
        // The deleted text must not come back through Reset.
        if (chosen == 2) s.mstrSavedRecord.clear();
        else saveRecord(s);
        // The ids are collected and the results flushed before the loop below, because lookUpId
        // starts a database call of its own. A failed row ends the reading just as the last row
        // does.
        QStringList ids;
        if (SqlResults(giDBConn) == dbclient::SUCCEED)
            for (int r = SqlNextRow(giDBConn); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL; r = SqlNextRow(giDBConn))
                ids << RTrimBlanks(SqlData(giDBConn, 1));
        SQL_FlushResults(giDBConn);
        for (const QString& id : ids) {
            s.txtLabelID->setText(id);
            // Reset shows the id the database gave a new text.
            if (english && chosen == 0) saveRecord(s);
            if (!english) {
                // The next text to translate.
                if (glLastSqlMessageNo == 0) s.txtLabelID->setText(QString::number(ValInt32(id) + 1));
                // With no message from the database the id has moved on by one: after 12 is
                // translated, 13 is looked up. Otherwise the same id is read again.
                lookUpId(s);
                s.txtTranslation->setFocus();
            }
        }
    } else {
        // Results left unread are flushed after a failure too, so that nothing of this command
        // remains for the next one.
        SQL_FlushResults(giDBConn);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// --- Transfer files ----------------------------------------------------------------------------

bool frmLabelEntry_GetFiles_Core(frmLabelEntry& s) {
    const bool labels = s.optLabels->isChecked();
    // Picks the pair of names for the current category; the direction handlers and SetFiles read
    // the result.
    s.mstrRandomFile = labels ? s.mstrLblRandomFile : s.mstrMsgRandomFile;
    s.mstrSeqFile = labels ? s.mstrLblSeqFile : s.mstrMsgSeqFile;
    return true;
}

bool frmLabelEntry_SetFiles_Core(frmLabelEntry& s) {
    s.frmLabelEntry_GetFiles();
    // Refills the boxes for the direction already chosen, without moving them; placing them is
    // left to the direction handler.
    if (s.optDbToRF->isChecked()) {
        s.txtToFile->setText(s.mstrRandomFile);
    } else if (s.optDbToSF->isChecked()) {
        s.txtToFile->setText(s.mstrSeqFile);
    } else if (s.optRandomToSeqFile->isChecked()) {
        s.txtFromFile->setText(s.mstrRandomFile);
        s.txtToFile->setText(s.mstrSeqFile);
    } else if (s.optSeqToRandomFile->isChecked()) {
        s.txtFromFile->setText(s.mstrSeqFile);
        s.txtToFile->setText(s.mstrRandomFile);
    }
    return true;
}

bool frmLabelEntry_DbToFile_Core(frmLabelEntry& s, bool randomFile) {
    forms::setMousePointer(forms::vbHourglass);
    const QString target = frmLabelEntry_PadDriveNameTo(RTrimBlanks(s.txtToFile->text()));
    // The question comes before the database is asked, so a No costs no call. The focus returns to
    // the name to be changed.
    if (!overwriteOnFile(s, target)) {
        s.txtToFile->setFocus();
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    QVector<QStringList> rows;
    // The file is touched only once the texts are there: a failed call leaves it as it was.
    if (ReadCommandRows("exec " + exportProcedure(s) + " " + QuotedText(s.mstrLanguage) + ", " +
                            QuotedText(gstrRefGroupCd) + ", 1, '', ''",
                        &rows)) {
        TextRows texts;
        // The first two columns of each row are what the file gets.
        for (const QStringList& row : rows) texts.append({row.value(0), row.value(1)});
        const ReportFileError report = [&](const FileError& e) { reportCopyError(s, e, false); };
        // Random records have a fixed length, 60 or 260 by category; the sequential copy needs
        // none.
        if (randomFile) CopyRowsToRandomFile(texts, target, s.miRecordLength, report);
        else CopyRowsToSequentialFile(texts, target, report);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmLabelEntry_FileToFile_Core(frmLabelEntry& s, bool randomToSequential) {
    forms::setMousePointer(forms::vbHourglass);
    const QString source = frmLabelEntry_PadDriveNameTo(RTrimBlanks(s.txtFromFile->text()));
    const QString target = frmLabelEntry_PadDriveNameTo(RTrimBlanks(s.txtToFile->text()));
    // The source is tested before the user is asked about the target, and the conversion runs only
    // when both tests pass. A source in a missing folder passes the first one, and the conversion
    // reports the error.
    if (!fileExists(s, source)) {
        s.txtFromFile->setFocus();
    } else if (!overwriteOnFile(s, target)) {
        s.txtToFile->setFocus();
    } else {
        const ReportFileError report = [&](const FileError& e) { reportCopyError(s, e, true); };
        if (randomToSequential) ConvertRandomToSequential(source, target, s.miRecordLength, report);
        else ConvertSequentialToRandom(source, target, s.miRecordLength, report);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// --- Listing -----------------------------------------------------------------------------------

bool frmLabelEntry_PrintReport_Core(frmLabelEntry& s) {
    forms::setMousePointer(forms::vbHourglass);
    const QLocale c = QLocale::c();
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale gives English month names whatever the user's settings are.
    s.mstrPrintDate = c.toString(now.date(), QStringLiteral("dd MMM yyyy"));
    // A twelve-hour clock: 15:04:05 prints as 03:04:05 PM.
    s.mstrPrintTime = c.toString(now.time(), QStringLiteral("hh:mm:ss AP"));
    // Sort kinds match the search kinds of a lookup: 1 id, 2 text, 3 translation. The caption of
    // the chosen option becomes the heading's sort line.
    int kind = 1;
    if (s.optText->isChecked()) {
        kind = 2;
        s.mstrSortedOn = s.optText->text();
    } else if (s.optTranslation->isChecked()) {
        kind = 3;
        s.mstrSortedOn = s.optTranslation->text();
    } else {
        s.mstrSortedOn = s.optLabelID->text();
    }
    const bool all = s.optAll->isChecked();
    // Empty bounds stand for the whole range, as in the export.
    const QString from = all ? QString() : s.txtFrom->text(), to = all ? QString() : s.txtTo->text();
    QVector<QStringList> rows;
    const bool ok = ReadCommandRows("exec " + exportProcedure(s) + " " + QuotedText(s.mstrLanguage) + ", " +
                                        QuotedText(gstrRefGroupCd) + ", " + QString::number(kind) + ", " +
                                        QuotedText(from) + ", " + QuotedText(to),
                                    &rows);
    forms::setMousePointer(forms::vbDefault);
    // With no rows no listing is made and no file name is asked for.
    if (!ok || rows.isEmpty()) return true;

    const bool english = isEnglish(s);
    const bool messages = !s.optLabels->isChecked();
    ListingHeading h;
    h.messages = messages;
    h.english = english;
    h.translationLine = "(" + T(QStringLiteral("Translation in ")) + s.mstrLanguage + ")";
    h.sortedOn = s.mstrSortedOn;
    h.date = s.mstrPrintDate;
    h.time = s.mstrPrintTime;
    h.columns = T(messages ? QStringLiteral("S.No.  Msg Id  Message") : QStringLiteral("S.No.  Lbl Id  Label"));
    if (!english) h.columns += u'/' + T(QStringLiteral("Translation"));
    h.footer = GetMessageText(kMsgListingFooter);
    h.thousandSeparator = thousandSeparator();
    QVector<ListingEntry> entries;
    for (const QStringList& row : rows) {
        // English rows give id and text from columns 0 and 1. In other languages column 2 is the
        // English text and column 1 the translation, which counts when column 3 is 1: {12, Ouvrir,
        // Open, 1} lists Open with Ouvrir, while a 0 leaves the translation empty.
        if (english) entries.append({row.value(0), row.value(1), QString()});
        // A text the language has none of its own for comes in English: no translation.
        else entries.append({row.value(0), row.value(2), row.value(3).trimmed() == u"1" ? row.value(1) : QString()});
    }
    const QVector<QStringList> pages = ListingPages(h, entries);
    const QString proposed = TransferFolder() + u'/' + (messages ? QStringLiteral("messages.pdf") : QStringLiteral("labels.pdf"));
    const QString path = forms::SaveFileBox(s.windowTitle(), proposed, QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the file box was cancelled; nothing is written and miPageNo keeps its
    // value.
    if (path.isEmpty()) return true;
    QString why;
    forms::setMousePointer(forms::vbHourglass);
    const bool written = WriteListingPdf(pages, path, &why);
    forms::setMousePointer(forms::vbDefault);
    if (!written) forms::MsgBox(path + "\r\n" + why, forms::vbExclamation, s.windowTitle());
    // Counts the pages laid out, whether or not the file could be written.
    s.miPageNo = int(pages.size());
    return true;
}

}  // namespace koru::LabelEntry_cr
