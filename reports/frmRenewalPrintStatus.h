#pragma once
// Print Status: the printer the renewal letters were queued on, and the office's letters in the
// print queue with their status (a failed one with its reason).

#include "ui_frmRenewalPrintStatus.h"

#include <QDialog>

namespace koru {

class frmRenewalPrintStatus : public QDialog, public Ui::frmRenewalPrintStatus {
    Q_OBJECT
public:
    explicit frmRenewalPrintStatus(QWidget* parent = nullptr);

protected:
    void reject() override;
};

}  // namespace koru
