#pragma once
// The policies linked to a master or primary policy, with the choice of those to renew or
// reinstate with it; in enquiry mode a view only.

#include "ui_frmMasterPolicyGrid.h"

#include <QDialog>
#include <QLineEdit>

namespace koru {

class frmMasterPolicyGrid : public QDialog, public Ui::frmMasterPolicyGrid {
    Q_OBJECT
public:
    explicit frmMasterPolicyGrid(QWidget* parent = nullptr);

    // The in-cell editor over the grid.
    QLineEdit* txtGridInfo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
