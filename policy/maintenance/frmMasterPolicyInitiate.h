#pragma once
// How many linked WIPs the processing of a primary or master policy is to create; the count,
// policy and WIP are left in the master-policy globals.

#include "ui_frmMasterPolicyInitiate.h"

#include <QDialog>

namespace koru {

class frmMasterPolicyInitiate : public QDialog, public Ui::frmMasterPolicyInitiate {
    Q_OBJECT
public:
    explicit frmMasterPolicyInitiate(QWidget* parent = nullptr);
};

}  // namespace koru
