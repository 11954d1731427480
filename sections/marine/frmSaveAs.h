#pragma once
// The export directory picker ("Export Directory"): a drive, its folders, and the folder chosen,
// handed back in gstrExportDirectory (empty when the user cancelled or chose none). The screen
// keeps its logic here.

#include "ui_frmSaveAs.h"

#include <QDialog>
#include <QString>

namespace koru {

// The folder the certificate export writes into, as the picker handed it back.
inline QString gstrExportDirectory;

class frmSaveAs : public QDialog, public Ui::frmSaveAs {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmSaveAs(QWidget* parent = nullptr);

    // The folder the list shows; a change of it shows it as the chosen folder.
    QString DirPath() const { return dirPath_; }
    void setDirPath(const QString& path);

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdBrowse_Click();

protected:
    void reject() override { cmdCancel_Click(); }

private:
    void Form_Load();
    void fillFolders();
    QString dirPath_;
};

}  // namespace koru
