#pragma once
// The premium summary: what the rated policy in work costs (the transaction and the whole
// policy), its issued transactions, and the way on to Save/Quote/Bind. Handlers only run the
// cores (Frmpresum_cr.h) between their hooks (Frmpresum_ba.h).

#include "money/currency.h"
#include "platform/forms/grid.h"
#include "ui_frmPremiumSummary.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace koru {

class frmPremiumSummary : public QDialog, public Ui::frmPremiumSummary {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmPremiumSummary(QWidget* parent = nullptr);

    // The figure controls of a tab (0 transaction, 1 policy, 2 annualized).
    QLineEdit* figure(const char* name, int index) const;
    QComboBox* cmbTaxes(int index) const;
    QLabel* label(const char* name, int index) const;

    // The public methods the cores call by name; each runs its hooks and core in the error trap.
    void Setup_Form();
    void Initialize_counters();
    void Premium_Summary();
    void Policy_Summary();
    void PremSumm_Taxes();
    void PolSumm_Taxes();
    void PremSumm_InstallmentChg();
    void PolSumm_InstallmentChg();
    void Transaction_History();
    void Setup_Grid();
    void Transaction_Policy_History();
    void Transaction_Wip_Data();
    void SubPreSumXQ5Conv();

    // Working amounts of the figures and the history.
    Currency mcurTotalCharges, mcurBilledAmount, mcurProd1Comm, mcurProd2Comm, mcurProd3Comm, mcurNetOfComm;
    Currency mcurTransHistTotal;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
};

}  // namespace koru
