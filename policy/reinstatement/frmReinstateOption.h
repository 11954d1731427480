#pragma once
// Reinstatement Option: the policy highlighted on the selection screen comes back from its
// cancellation date (without gap) or from a later date the user types (with gap).

#include "ui_frmReinstateOption.h"

#include <QDialog>

namespace koru {

class frmReinstateOption : public QDialog, public Ui::frmReinstateOption {
    Q_OBJECT
public:
    explicit frmReinstateOption(QWidget* parent = nullptr);

    void reject() override;

    bool bOkLoop = false;    // waiting for the server's preparation
    bool bCanceled = false;  // Cancel pressed while waiting

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
