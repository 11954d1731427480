#pragma once
// Copy from an issued policy: the server copies the named policy into a new WIP, which the
// general information then reloads as new business with the DURL values of the WIP that was in
// work before.

#include "ui_frmGetPolicy.h"

#include <QDialog>
#include <QString>
#include <QStringList>

namespace koru {

class frmGetPolicy : public QDialog, public Ui::frmGetPolicy {
    Q_OBJECT
public:
    explicit frmGetPolicy(QWidget* parent = nullptr);

    // The screen's public methods, each through its three steps.
    bool GetCopyFromPolicy();
    bool GetDurlInfo();
    bool OverlayDurlInfo();

    // The source of the copy.
    QString mstrPolicyNo;
    qint32 mlCertNo = 0;
    qint32 mlEndorNo = 0;
    QString mstrRenewalCertNo;
    QString mstrEffDate;
    // The eight DURL values of the WIP in work before the copy; the first is blank until read.
    QStringList mastrDurl = QStringList(8);
    bool mbBusy = false;    // the copy wait runs
    bool mbCancel = false;  // Cancel during the wait

protected:
    void reject() override;
};

}  // namespace koru
