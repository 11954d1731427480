#pragma once
// What one mid-term maintenance changed on a policy, read only: old and new producer, M-agent and
// third producer with their commissions and types, and the date the change took effect.

#include "ui_frmDispPolMaint.h"

#include <QDialog>

namespace koru {

class frmDispPolMaint : public QDialog, public Ui::frmDispPolMaint {
    Q_OBJECT
public:
    explicit frmDispPolMaint(QWidget* parent = nullptr);

private:
    // Fills the boxes from the maintenance record of the policy key in the globals; without one
    // they stay empty.
    bool Form_Load();
};

}  // namespace koru
