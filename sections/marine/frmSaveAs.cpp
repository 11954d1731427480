/*
 * Lets the user pick a folder and hands its path back in a global string. The drive list, the
 * folder list and the browse box all go through setDirPath, which keeps dirPath_, the text box and
 * the folder list in step. Save copies the text box to the global and Cancel empties it, so the
 * result is final only once the screen has closed.
 */
#include "sections/marine/frmSaveAs.h"

#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

#include <QDir>
#include <QStorageInfo>

namespace koru {

frmSaveAs::frmSaveAs(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    // The activated signal comes from the user's choice only, so the drive preselected in
    // Form_Load does not count as a chosen folder.
    connect(Drive1, &QComboBox::activated, this, [this](int index) { setDirPath(Drive1->itemData(index).toString()); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // From "/data/export" the entry ".." gives "/data/export/..", which setDirPath cleans to
        // "/data". The path is built before the call because fillFolders deletes the item.
        setDirPath(QDir(dirPath_).absoluteFilePath(item->data(Qt::UserRole).toString()));
    });
    Form_Load();
}

void frmSaveAs::Form_Load() {
    TraceRoutine("frmSaveAs:Form_Load", 0);
    gstrExportDirectory.clear();
    txtDirectory->setEnabled(false);
    CenterForm(this);
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::setBackColor(txtDirectory, forms::kColorYellow);
    // Shown, never typed in: its path stays legible on the yellow.
    forms::setForeColor(txtDirectory, 0x000000);
    // The drives are the mounted volumes; the list starts in the home folder, not yet chosen.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && Drive1->findData(volume.rootPath()) < 0)
            Drive1->addItem(volume.rootPath(), volume.rootPath());
    // Set directly and not through setDirPath, which would write the home folder into the text box
    // as if the user had chosen it.
    dirPath_ = QDir::homePath();
    const int drive = Drive1->findData(QStorageInfo(dirPath_).rootPath());
    if (drive >= 0) Drive1->setCurrentIndex(drive);
    fillFolders();
    TraceRoutine("frmSaveAs:Form_Load", 1);
}

void frmSaveAs::fillFolders() {
    Dir1->clear();
    const QDir dir(dirPath_);
    // A root has no parent, so it gets no way up.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), Dir1);
        up->setData(Qt::UserRole, QStringLiteral(".."));
    }
    // The dot entries are left out because ".." was added above, ahead of the sorted names. Hidden
    // folders are not listed.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(name, Dir1);
        item->setData(Qt::UserRole, name);
    }
}

void frmSaveAs::setDirPath(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    // The empty test is needed because QDir takes an empty path for the current directory, which
    // exists. A refused path leaves folder, text and list as they were.
    if (clean.isEmpty() || !QDir(clean).exists()) return;
    dirPath_ = clean;
    txtDirectory->setText(QDir::toNativeSeparators(clean));
    fillFolders();
}

void frmSaveAs::cmdBrowse_Click() {
    const QString chosen = forms::FolderBox(windowTitle(), dirPath_);
    if (!chosen.isEmpty()) setDirPath(chosen);
}

void frmSaveAs::cmdSave_Click() {
    // Handed back with the platform's own separators. If no folder was chosen the text is empty,
    // which reads the same as a cancel.
    gstrExportDirectory = txtDirectory->text();
    forms::Unload(this);
}

void frmSaveAs::cmdCancel_Click() {
    gstrExportDirectory.clear();
    forms::Unload(this);
}

}  // namespace koru
