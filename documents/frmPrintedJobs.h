#pragma once
// "Policy Documents": the print jobs printed and archived for the policy in work. View has the
// print engine build a declaration page again, or fetches and expands another job's stored
// document for the document viewer.

#include "platform/forms/loaded.h"

#include "ui_frmPrintedJobs.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

namespace koru {

class frmPrintedJobs : public QDialog, public Ui::frmPrintedJobs, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmPrintedJobs(QWidget* parent = nullptr);
    ~frmPrintedJobs() override;

    QString mstrPolicyNumber;  // the keys of the list
    QString mstrwipNo;
    // The completion time (as the query returned it) and the user of each listed job, by grid row.
    QVector<QStringList> jobsListed;
    // The screen's own folder of fetched documents; made by the first fetch, removed at unload.
    std::unique_ptr<QTemporaryDir> tempFolder;
    bool unloading = false;

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void changeEvent(QEvent* e) override;
};

}  // namespace koru
