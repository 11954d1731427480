#pragma once
// The adjustment factors of one worksheet row of the policy in work ("Adjustment Factors") with
// the policy's deluxe package discount. The worksheet's Disc/Surc/Warr shows it for the row in
// gGridRow; its Rate command loads it unseen for every package location and runs its OK, which
// saves the factors again. Handlers only run the cores (frmDiscSurchgWarranty_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmDiscSurchgWarranty.h"

#include <QDialog>

namespace koru {

class frmDiscSurchgWarranty : public QDialog, public Ui::frmDiscSurchgWarranty, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown) for gGridRow.
    explicit frmDiscSurchgWarranty(QWidget* parent = nullptr);

    // Read by name by the worksheet's Rate command and passed to the OK steps.
    QString mAdj_attch_lvl_cd;  // the level letter of the row the factors apply to
    QString mDiscountAdjCd;     // factor codes of the policy's discount and surcharge rows
    QString mSurchargeAdjCd;
    bool mFactorsChanged = false;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void DisplayAttachmentLvl();
    void GridLabels();
    void PopulateForm();
    // The OK steps as the Rate command runs them on the hidden screen.
    bool cmdOK_Click_Before() { return true; }
    bool cmdOK_Click_Core();
    bool cmdOK_Click_After() { return true; }

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
