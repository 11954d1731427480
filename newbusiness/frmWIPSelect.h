#pragma once
// "WIP Select": the open WIPs of the policy picked for a mid-term transaction, filled in by the
// opener; the user takes one over, or leaves it and may undo its copy.

#include "ui_frmWIPSelect.h"

#include <QDialog>

namespace koru {

class frmWIPSelect : public QDialog, public Ui::frmWIPSelect {
    Q_OBJECT
public:
    explicit frmWIPSelect(QWidget* parent = nullptr);

protected:
    void reject() override;  // Esc is Cancel
};

}  // namespace koru
