/*
 * Turns the entries on the screen into a block of certificate numbers, writes five text files for
 * it and sends the last number to the server. OK runs takeNumbers, the modal folder choice,
 * exportInto and the update in that order, and a failure before the files are in place leaves the
 * screen open. The writers take their keys from the globals and meet in writeLines; exportInto
 * points them at a staging folder and moves the results only when all five have succeeded. A
 * re-export takes the same path without the update.
 */
#include "sections/marine/frmExportCert.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/marine/certificate_export.h"
#include "sections/marine/frmSaveAs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTemporaryDir>

namespace koru {

namespace {

constexpr qint32 kMsgNoCount = 2658;
constexpr qint32 kMsgAuthorization = 2659;
constexpr qint32 kMsgFileNotWritten = 2660;
constexpr qint32 kMsgReExportRange = 2661;
constexpr qint32 kMsgImportedAhead = 2663;
constexpr qint32 kMsgNumberRange = 23801;
constexpr qint32 kMsgMinPremium = 23803;

namespace X = CertificateExport;

const QString kSep = QStringLiteral(" , ");

// The policy's key as the export's reads take it: policy, certificate, renewal, endorsement, office.
QString fiveKey() {
    // The parts are passed by position, so their order is part of the call and must not change.
    return SqlText(gstrPolicyNo) + kSep + SqlNumber(glCertNo) + kSep + SqlText(gstrRenewalCertNo) + kSep + SqlNumber(glEndorNo) +
           kSep + SqlText(gstrPolicyIssOffCd);
}
// The three parts the insured reads take.
QString threeKey() { return SqlText(gstrPolicyNo) + kSep + SqlNumber(glCertNo) + kSep + SqlNumber(glEndorNo); }

// The rows of a read, none when it could not be sent.
QVector<QStringList> rowsOf(const QString& command) {
    // Whatever a failed read has put in the vector is dropped, so callers see a failed read and an
    // empty answer alike, as no rows.
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) rows.clear();
    return rows;
}

// A box's whole number: empty for none, nullopt for one that is not a whole number of 16 bits.
std::optional<qint32> wholeNumber(const QLineEdit* box) {
    // An empty box gives 0, not nullopt, so takeNumbers tests for emptiness itself before it asks
    // for the number.
    const QString t = TrimBlanks(box->text());
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < 0 || v > X::kMostCertificates) return std::nullopt;
    return qint32(v);
}

void critical(const QString& text) { forms::MsgBox(text, forms::vbCritical, gstrAppTitle); }

void focusAll(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

}  // namespace

frmExportCert::frmExportCert(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Numbers only in the number boxes; the OK still says which is out of range.
    for (QLineEdit* box : {txtCertCount, txtReExportFrom, txtReExportTo})
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), box));
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(chkReExportCertificates, &QCheckBox::toggled, this, [this] { chkReExportCertificates_Click(); });
    Form_Load();
}

// Form_Load installs this on every child widget, because a key press goes to the widget with the
// focus and not to the dialog. The event is passed on, so the key still reaches its box. The OK
// button is off after loading and after a missing count, and this turns it on again.
bool frmExportCert::eventFilter(QObject* watched, QEvent* event) {
    // The form sees every key first: a key enables OK.
    if (event->type() == QEvent::KeyPress) cmdExport->setEnabled(true);
    return QDialog::eventFilter(watched, event);
}

void frmExportCert::Form_Load() {
    TraceRoutine("frmExportCert:Form_Load", 0);
    forms::HourglassPointer hourglass;
    cmdExport->setEnabled(false);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    forms::setBackColor(txtCertCount, forms::kColorYellow);
    forms::setBackColor(txtFollowUpNum, forms::kColorYellow);
    CenterForm(this);
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    const QVector<QStringList> rows = rowsOf("Exec cl_chl_frmExportCert_prs " + fiveKey());
    if (!rows.isEmpty()) {
        // value() gives an empty string past the end of a row, so a short row reads as blanks and
        // its two counts are shown as 0. With no row at all the boxes keep what they had.
        const QStringList& r = rows.first();
        const QString exported = TrimBlanks(r.value(0)), imported = TrimBlanks(r.value(1));
        txtExported->setText(exported.isEmpty() ? QStringLiteral("0") : exported);
        txtImported->setText(imported.isEmpty() ? QStringLiteral("0") : imported);
        txtFollowUpNum->setText(TrimBlanks(r.value(2)));
        // An amount that cannot be read, or one below zero, is shown as zero. The box can still be
        // edited; takeNumbers and fTranWang read its text again later.
        const Currency least = ServerAmountOf(TrimBlanks(r.value(5))).value_or(Currency());
        txtMinPremium->setText(
            (least < Currency() ? Currency() : least).toText(2, DecimalMark(), QChar(), false));
    }
    txtExported->setEnabled(false);
    txtImported->setEnabled(false);
    // From and To start as unticking the re-export leaves them.
    txtReExportFrom->setEnabled(false);
    txtReExportTo->setEnabled(false);
    // A master without a summary compares as nothing handed out.
    if (ValInt32(txtImported->text()) > ValInt32(txtExported->text())) {
        // Yes lifts the exported count to the imported one: with 10 exported and 15 imported, the
        // next block starts at 16. Only the box changes here; the server learns of it through the
        // update after an export. No closes the entry boxes instead.
        if (forms::MsgBox(GetMessageText(kMsgImportedAhead), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
            forms::vbYes) {
            txtExported->setText(txtImported->text());
        } else {
            // The list's type is spelled out because the controls have different pointer types,
            // from which no common type would be deduced.
            for (QWidget* w : std::initializer_list<QWidget*>{txtCertCount, txtMinPremium, txtFollowUpNum,
                                                              chkReExportCertificates})
                w->setEnabled(false);
        }
    }
    TraceRoutine("frmExportCert:Form_Load", 1);
}

// A count and a range exclude each other, so the side being left is both cleared and disabled. The
// comma keeps the two clears in one statement, so both belong to the else.
void frmExportCert::chkReExportCertificates_Click() {
    const bool again = chkReExportCertificates->isChecked();
    if (again) txtCertCount->clear();
    else txtReExportFrom->clear(), txtReExportTo->clear();
    txtCertCount->setEnabled(!again);
    txtReExportFrom->setEnabled(again);
    txtReExportTo->setEnabled(again);
}

// The checks run from the top and the first one to fail shows its box and moves the focus. Both
// outputs are set before the last range check, so a caller may use them only when the result is
// true.
bool frmExportCert::takeNumbers(qint32* count, qint32* first) {
    const bool again = chkReExportCertificates->isChecked();
    if (!again && TrimBlanks(txtCertCount->text()).isEmpty()) {
        critical(GetMessageText(kMsgNoCount));
        focusAll(txtCertCount);
        // The next key press turns the button on again, through eventFilter.
        cmdExport->setEnabled(false);
        return false;
    }
    if (TrimBlanks(txtFollowUpNum->text()).size() != 7) {
        critical(GetMessageText(kMsgAuthorization));
        focusAll(txtFollowUpNum);
        return false;
    }
    const qint32 exported = ValInt32(txtExported->text()), imported = ValInt32(txtImported->text());
    if (again) {
        if (TrimBlanks(txtReExportFrom->text()).isEmpty() || TrimBlanks(txtReExportTo->text()).isEmpty()) {
            critical(GetMessageText(kMsgReExportRange) + u' ' + txtImported->text() + QStringLiteral(" - ") +
                     txtExported->text());
            focusAll(txtReExportFrom);
            return false;
        }
        // A range may cover only numbers handed out but not yet imported. With 10 imported and 20
        // exported, 11 to 20 is the widest range; 12 to 15 passes and gives a count of 4 starting
        // at 12.
        const std::optional<qint32> from = wholeNumber(txtReExportFrom), to = wholeNumber(txtReExportTo);
        if (!from || !to || *from > *to || *from <= imported || *to > exported) {
            critical(GetMessageText(kMsgReExportRange) + u' ' + QString::number(qint64(imported) + 1) +
                     QStringLiteral(" - ") + txtExported->text());
            focusAll(txtReExportFrom);
            return false;
        }
        *count = *to - *from + 1;
        *first = *from;
    } else {
        // A new block follows the last number handed out: with 20 exported, a count of 5 starts at
        // 21 and ends at 25. An entry that is no acceptable number becomes -1, which the check for
        // a count below 1 then refuses.
        const std::optional<qint32> c = wholeNumber(txtCertCount);
        *first = TrimBlanks(txtExported->text()).isEmpty() ? 1 : exported + 1;
        *count = c.value_or(-1);
    }
    // Refused before anything is written: a count of none, or numbers the files cannot hold.
    if (*count < 1 || *first < 1 || qint64(*first) + *count - 1 > X::kLastCertificateNo) {
        critical(GetMessageText(kMsgNumberRange));
        focusAll(again ? txtReExportFrom : txtCertCount);
        return false;
    }
    // A blank premium is allowed and fTranWang takes it as zero; only text that gives no amount,
    // or a negative amount, is refused.
    const std::optional<Currency> least = AmountOf(txtMinPremium->text());
    if (!TrimBlanks(txtMinPremium->text()).isEmpty() && (!least || *least < Currency())) {
        critical(GetMessageText(kMsgMinPremium));
        focusAll(txtMinPremium);
        return false;
    }
    return true;
}

void frmExportCert::cmdExport_Click() {
    qint32 count = 0, first = 0;
    if (!takeNumbers(&count, &first)) return;
    // The folder dialog's answer is read from gstrExportDirectory after it closes, so the call has
    // to be modal.
    ShowModalScreen(QStringLiteral("frmSaveAs"));
    showFile(X::kTranwang, false);
    // No folder chosen: the screen stays as it was for another try or Cancel.
    const QString folder = gstrExportDirectory;
    if (folder.isEmpty()) return;
    if (!exportInto(folder, count, first)) return;
    // Only a new block moves the last number on; a re-export repeats numbers that are already
    // recorded. A block of 5 from 21 sends 25. The files are in place by now, so a refusal is
    // reported and the screen closes either way.
    if (!chkReExportCertificates->isChecked()) {
        const QString last = QString::number(qint64(first) + count - 1);
        if (!SendCommandAccepted("Exec cl_chl_export_tcert_chl_update " + SqlText(gstrPolicyIssOffCd) + kSep +
                                 SqlText(gstrPolicyNo) + kSep + SqlNumber(glCertNo) + kSep + SqlText(gstrRenewalCertNo) + kSep +
                                 SqlNumber(glEndorNo) + kSep + QStringLiteral("1") + kSep + QuotedText(last)))
            forms::MsgBox(QStringLiteral("Error in updating certs_exported in tcertificate_chl"), forms::vbOKOnly);
    }
    forms::Unload(this);
}

void frmExportCert::cmdCancel_Click() { forms::Unload(this); }

bool frmExportCert::exportInto(const QString& folder, qint32 count, qint32 first) {
    const QDir target(QDir::fromNativeSeparators(folder));
    // Beside the files it replaces, so that a move is a rename on the same disk.
    QTemporaryDir staging(target.filePath(QStringLiteral(".koru-export-XXXXXX")));
    // When the staging folder could not be made the path stays empty, and the test below ends the
    // export before any writer runs.
    const QString work = staging.isValid() ? staging.path() : QString();
    // These four writers share one signature and can run from a table. fTranWang also needs the
    // count and the first number, so it is called on its own, ahead of them.
    const struct {
        const char* name;
        bool (frmExportCert::*writer)(const QString&);
    } others[] = {{X::kAsegwang, &frmExportCert::fAsegWang},
                  {X::kEmbawang, &frmExportCert::fEmbawang},
                  {X::kMedios, &frmExportCert::fMedios},
                  {X::kTasawang, &frmExportCert::fTasaWang}};
    const auto failed = [](const char* name) {
        critical(GetMessageText(kMsgFileNotWritten) + u' ' + QString::fromLatin1(name).toUpper());
        return false;
    };
    if (work.isEmpty() || !fTranWang(count, work, first)) return failed(X::kTranwang);
    for (const auto& o : others)
        if (!(this->*o.writer)(work)) return failed(o.name);
    // The files it replaces step aside into the staging folder first: a move that fails part way
    // puts them back, so the folder holds the five old files or the five new ones.
    QStringList placed, aside;
    // The new files have to go first, because QFile::rename does not overwrite an existing file.
    // This must run while the staging folder exists: QTemporaryDir deletes its folder with all
    // that is left in it, which is also how the replaced files disappear after a success.
    const auto undo = [&] {
        for (const QString& name : placed) QFile::remove(target.filePath(name));
        for (const QString& name : aside) QFile::rename(QDir(work).filePath("old-" + name), target.filePath(name));
    };
    for (const char* file : {X::kTranwang, X::kAsegwang, X::kEmbawang, X::kMedios, X::kTasawang}) {
        const QString name = QLatin1String(file), to = target.filePath(name);
        const QFileInfo there(to);
        // exists() follows a link and is false when the link's target is gone, so isSymLink() is
        // asked as well. Such a link is not a file and stops the export.
        if (there.exists() || there.isSymLink()) {
            // Only a file is replaced: anything else of its name stays where it is.
            if (!there.isFile() || !QFile::rename(to, QDir(work).filePath("old-" + name))) {
                undo();
                return failed(file);
            }
            // Noted only after the rename worked, so undo puts back just the files that really
            // moved.
            aside << name;
        }
        // If all five old files exist and this fails on the third, two new files are in place and
        // three old ones are aside: undo removes the two and returns the three, and the last two
        // were never touched.
        if (!QFile::rename(QDir(work).filePath(name), to)) {
            undo();
            return failed(file);
        }
        placed << name;
    }
    return true;
}

void frmExportCert::showFile(const char* name, bool resetBar) {
    if (resetBar) ProgressBar1->setValue(0);
    lblFileName->setText(QString::fromLatin1(name).toUpper());
    forms::DoEvents();
}

bool frmExportCert::writeLines(const QString& folder, const char* name, const QStringList& lines) {
    ProgressBar1->setRange(0, int(lines.size()));
    ProgressBar1->setValue(0);
    for (qsizetype i = 0; i < lines.size(); ++i) ProgressBar1->setValue(int(i + 1));
    // A file without lines counts as a failure: nothing is created, and exportInto gives up the
    // whole export.
    if (lines.isEmpty()) return false;
    QFile file(QDir(folder).filePath(QLatin1String(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = X::fileBytes(lines);
    // The flush belongs to the result, since buffered bytes may meet a write error only when they
    // are passed on to the system.
    return file.write(bytes) == bytes.size() && file.flush();
}

bool frmExportCert::fTranWang(qint32 count, const QString& folder, qint32 first) {
    TraceRoutine("frmExportCert:fTranWang", 0);
    lblFileName->setText(QString::fromLatin1(X::kTranwang));
    bool written = false;
    // The limits of takeNumbers are tested again because this writer is public and can be called
    // with other numbers. The sum is formed in 64 bits, so it cannot overflow before it is
    // compared.
    if (count >= 1 && first >= 1 && qint64(first) + count - 1 <= X::kLastCertificateNo) {
        const QVector<QStringList> rows = rowsOf("Exec cl_chl_Load_TRANWANG_prs " + fiveKey());
        // All lines are built from this one row, the last if the read gave several; only the
        // certificate number changes from line to line.
        const QStringList row = rows.isEmpty() ? QStringList() : rows.last();
        const Currency least = AmountOf(txtMinPremium->text()).value_or(Currency());
        QStringList lines;
        for (qint32 n = first; n < first + count; ++n)
            lines << X::tranwangLine(row, n, least, TrimBlanks(txtFollowUpNum->text()));
        written = writeLines(folder, X::kTranwang, lines);
    }
    TraceRoutine("frmExportCert:fTranWang", 1);
    return written;
}

bool frmExportCert::fAsegWang(const QString& folder) {
    showFile(X::kAsegwang, true);
    QStringList lines;
    for (const QStringList& r : rowsOf("Exec cl_chl_Load_ASEGWANG_prs " + threeKey())) lines << X::asegwangLine(r);
    // The identifiers are collected first, and each then gets a read of its own. With two
    // additional insureds the file takes four reads: the main one, the list of identifiers and one
    // for each of the two. The main rows come first in the file.
    QStringList insureds;
    for (const QStringList& r : rowsOf("Exec cl_chl_AddInsCnt_prs " + threeKey()))
        insureds << TrimBlanks(r.value(0)).left(10);
    for (const QString& id : insureds)
        for (const QStringList& r : rowsOf("Exec cl_chl_AddInsd_ASEGWANG_prs " + threeKey() + kSep + SqlText(id)))
            lines << X::asegwangLine(r);
    return writeLines(folder, X::kAsegwang, lines);
}

bool frmExportCert::fEmbawang(const QString& folder) {
    showFile(X::kEmbawang, true);
    QStringList lines;
    for (const QStringList& r : rowsOf("Exec cl_chl_Load_EMBAWANG_prs " + fiveKey() + kSep + SqlText(gstrRefGroupCd)))
        lines << X::embawangLine(gstrPolicyNo, r);
    return writeLines(folder, X::kEmbawang, lines);
}

// The read takes only the reference group, so its rows do not depend on the policy in hand.
bool frmExportCert::fMedios(const QString& folder) {
    showFile(X::kMedios, true);
    QStringList lines;
    for (const QStringList& r : rowsOf("Exec cl_chl_Load_MEDIOS_prs " + SqlText(gstrRefGroupCd))) lines << X::mediosLine(r);
    return writeLines(folder, X::kMedios, lines);
}

bool frmExportCert::fTasaWang(const QString& folder) {
    showFile(X::kTasawang, true);
    QStringList lines;
    for (const QStringList& r : rowsOf("Exec cl_chl_Load_TasaWang_prs " + fiveKey()))
        lines << X::tasawangLine(gstrPolicyNo, r);
    return writeLines(folder, X::kTasawang, lines);
}

}  // namespace koru
