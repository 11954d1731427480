#pragma once
// Producer Reserve: the bank guarantee, the net premium issued and the money received of the
// producer in hand, and the reserve they leave; the three amounts are saved with OK.

#include "platform/forms/loaded.h"

#include "ui_frmCashReserve.h"

#include <QDialog>

namespace koru {

class frmCashReserve : public QDialog, public Ui::frmCashReserve, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmCashReserve(QWidget* parent = nullptr);

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
