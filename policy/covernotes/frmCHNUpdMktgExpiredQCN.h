#pragma once
// Update Marketing Module of Expired Quotes/Cover Notes: for a batch date the DBA screen's user
// counts the submissions whose quotation or hold cover has expired, then closes them one a timer
// tick while the progress window shows how far the job has gone.

#include "newbusiness/submission_detail.h"
#include "platform/forms/loaded.h"
#include "ui_frmCHNUpdMktgExpiredQCN.h"

#include <QDialog>
#include <QTimer>
#include <QVector>

namespace koru {

class frmCHNUpdMktgExpiredQCN : public QDialog, public Ui::frmCHNUpdMktgExpiredQCN, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmCHNUpdMktgExpiredQCN(QWidget* parent = nullptr);

    void QueryUnload(bool& cancel, int unloadMode) override;

    QTimer tmrRunJob;
    // The last estimate's submissions, in the order the server gave them.
    QVector<clsCHNSubmissionDtl> m_cSubmissions;
    // 1-based position of the submission in hand; 0 while no job runs. 32-bit: a long list is
    // handled to its end.
    qint32 m_nCurrentRow = 0;
    // From Run Job confirmed until the tick after the last submission.
    bool m_bJobRunning = false;
    // Submissions of the job the server did not update.
    qint32 m_nNotUpdated = 0;

protected:
    void reject() override;
};

}  // namespace koru
