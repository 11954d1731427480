#pragma once
// Insured Data: the named insured of the policy in work (the client in gClientRecord), its names,
// address lines and phones; Save stores the client and makes it the named insured.

#include "platform/forms/loaded.h"

#include "ui_frmInsuredData.h"

#include <QDialog>

namespace koru {

class frmInsuredData : public QDialog, public Ui::frmInsuredData, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmInsuredData(QWidget* parent = nullptr);

protected:
    // Escape is Cancel: nothing is stored.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
