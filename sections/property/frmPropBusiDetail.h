#pragma once
// The PD/BI split of one property section ("KORU - Property Damage/Business Interruption
// Details"): each block's TSI, stop loss and MAS, PML and MFL percentages with the amounts they
// give. Opened modally by the property details screen; OK writes both blocks and hands the
// section's combined percentages back to it. Its handlers only run each event's core (propbusi_cr).

#include "money/currency.h"

#include "ui_frmPropBusiDetail.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmPropBusiDetail : public QDialog, public Ui::frmPropBusiDetail {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmPropBusiDetail(QWidget* parent = nullptr);

    // Public methods, each through its hooks.
    void loadDefault();
    void Insert();
    void CalcAmounts();
    qint16 CheckValid();
    QString GetKeyLossEstimateCode();
    void subPropBusiDetailXQ5Conv();
    void DisplayLabels() {}

    // The ten amounts in the policy currency and as converted (PD TSI, stop loss, MAS, PML, MFL
    // amount, then the same of BI).
    std::vector<Currency> mcurAmounts;
    std::vector<Currency> mcurConvAmounts;
    bool mbSaved = false;  // the last Insert kept both blocks

protected:
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
