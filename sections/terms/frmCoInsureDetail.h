#pragma once
// The coinsurance of the policy in work ("KORU-COINSURANCE DETAILS"): participation level,
// indicator, lead policy, the company's share, issuing fee, the worksheet's limit and premiums, and
// up to 99 coinsurers with their shares, amounts, own policy numbers, fees and commissions. OK
// replaces the WIP's stored coinsurance and sets the company share factor the worksheet computes
// with; an enquiry shows the issued policy's, a display currency the converted amounts. Opened
// modally by the worksheet's Coinsurance, modelessly by the enquiry selection. Handlers only run
// the cores (Coindet_cr.h).

#include "common/ui/editgrid.h"
#include "money/currency.h"
#include "platform/forms/loaded.h"
#include "ui_frmCoInsureDetail.h"

#include <QDialog>

namespace koru {

class frmCoInsureDetail : public QDialog, public Ui::frmCoInsureDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCoInsureDetail(QWidget* parent = nullptr);

    // --- Screen state ------------------------------------------------------------------------------
    // The grid cell a coinsurer list was last opened on; 0 after load.
    qint16 Clickedincol = 0;
    qint16 Clickedinrow = 0;
    // The three total figures as the boxes last gave them (load and SetLimits "2").
    Currency mdblLimit, mdblPremium, mdblEndPremium;
    // The company share as last left in its box, 100 after level "05"; 0 until then.
    Currency mdblShare;
    // Coinsurer rows the load put into the grid.
    qint16 miCoinsurerRows = 0;
    // The editable-grid kit's controls, state and column definitions of grdCoInDetail.
    EditGridControls m_Controls;
    EditGridState m_GridState;
    EditGridColumns m_Columns;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void InitGrid();
    void DisplayGridLabels();
    // mode 1 reads the issued policy, any other the WIP.
    void GetCoinsuranceDetails(qint16 mode);
    // "1" the total figures from the worksheet (over the company share under indicator "02"),
    // "2" the screen's copies of them from the boxes.
    void SetLimits(const QString& action);
    bool CoinsuranceValidations();
    // Writes the grid's rows with the terms and the lead coinsurer; false when a step was refused.
    bool ins_coindtls();
    void del_coindtls();
    Currency GetLiability();
    Currency GetPremium();
    Currency GetEndPremium();
    // 0 above 100, 1 below, 2 exactly 100: the company share with the coinsurers' shares.
    qint32 ValidateShare();
    void RedistributeCoinsurance();
    void DisplayTotals();
    void populate_coinname();
    void populate_coinno();
    bool SubCoindetXQ5Conv();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;

private:
    void wire();
};

}  // namespace koru
