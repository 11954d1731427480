#pragma once
// The money and guard liability details of the risk in gGridRow ("M and C Liability Insurance"):
// the risk's total contract value, kept on its casualty row, and the section's "HAZ BI" mark,
// shown only. Opened by the worksheet for risk screen "FRMMCLIAB"; handlers only run the cores
// (MCLibGrd_cr.h).

#include "ui_frmMoneyLiabGuardDetail.h"

#include <QDialog>

namespace koru {

class frmMoneyLiabGuardDetail : public QDialog, public Ui::frmMoneyLiabGuardDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMoneyLiabGuardDetail(QWidget* parent = nullptr);

    void Loaddata();

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
