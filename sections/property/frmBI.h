#pragma once
// The business interruption values of one risk row of the worksheet: the indemnity period in
// months and the BI value. OK writes them to the risk's line-of-business row and marks the row for
// rating; "Schedule Info." opens the risk's schedule. Its handlers only run each event's core
// (BI_cr); its hooks do nothing.

#include "ui_frmBI.h"

#include <QDialog>

namespace koru {

class frmBI : public QDialog, public Ui::frmBI {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmBI(QWidget* parent = nullptr);

protected:
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
