#pragma once
// The certificate export ("Export Certificates to ZUBM"): hands the next block of a master marine
// policy's certificate numbers (or an earlier range again) to the marine unit as five files in a
// folder the user picks, and records the last number handed out. Opened from the policy enquiry
// for the policy whose key the globals hold. The screen keeps its logic here.

#include "ui_frmExportCert.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmExportCert : public QDialog, public Ui::frmExportCert {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmExportCert(QWidget* parent = nullptr);

    // The writers of the five files into the folder: each shows its file's name, builds every
    // line, and writes the file in one go; false (no message) when it built no line, a number
    // left its range or the file could not be written.
    bool fTranWang(qint32 count, const QString& folder, qint32 first);
    bool fAsegWang(const QString& folder);
    bool fEmbawang(const QString& folder);
    bool fMedios(const QString& folder);
    bool fTasaWang(const QString& folder);

    void cmdExport_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void chkReExportCertificates_Click();
    // The entries as numbers, after the checks of the OK; false after the box that says why.
    bool takeNumbers(qint32* count, qint32* first);
    // Shows the file's name and lets the screen repaint it.
    void showFile(const char* name, bool resetBar);
    // Writes the lines as the file in the folder, advancing the progress bar by line.
    bool writeLines(const QString& folder, const char* name, const QStringList& lines);
    // Writes the five files into the folder: into a folder of its own there first, moved in
    // only when all five were written. False after the box naming the file that failed.
    bool exportInto(const QString& folder, qint32 count, qint32 first);
};

}  // namespace koru
