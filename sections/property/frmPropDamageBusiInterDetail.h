#pragma once
// The PD/BI single-block figures of one worksheet section, the company's share: TSI, stop loss,
// MAS and PML percentages, with the MAS and PML amounts worked out from them. OK writes them to
// the statistics table the server names for the section and marks the row for rating. Its
// handlers only run each event's core (pdbid_cr); its hooks do nothing.

#include "money/currency.h"

#include "ui_frmPropDamageBusiInterDetail.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmPropDamageBusiInterDetail : public QDialog, public Ui::frmPropDamageBusiInterDetail {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmPropDamageBusiInterDetail(QWidget* parent = nullptr);

    // The screen's methods, each run through its core.
    bool CalcAmounts();
    // 1: the screen may be saved; 0: it may not (the validation list said why).
    qint16 CheckValid();
    bool Insert();
    bool loadDefault();
    bool SubPDBIDXQ5Conv();

    // The display-currency conversion's amounts, in the order TSI, stop loss, MAS amount, PML amount.
    std::vector<Currency> mdblAmounts;
    std::vector<Currency> mdblConvAmounts;
    // The last Insert wrote the figures and marked the row.
    bool saved = false;

protected:
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
