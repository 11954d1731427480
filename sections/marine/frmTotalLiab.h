#pragma once
// The total liability of a vessel's sailing ("Total Liability"): a vessel, one of the sail dates of
// the certificates travelling on it, those certificates in a grid and the total the server sums.
// Opened by its name; the screen keeps its logic here.

#include "ui_frmTotalLiab.h"

#include <QDialog>

namespace koru {

class frmTotalLiab : public QDialog, public Ui::frmTotalLiab {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmTotalLiab(QWidget* parent = nullptr);

    // The grid's columns: policy, certificate, issue date, liability, insured.
    static constexpr int kColumns = 5;

    void cboVesselName_Click();
    void cboSailDate_Click();
    void cmdClose_Click();
    // Empties every certificate row; the heading row stays.
    void ClearLiabilityGrid();

protected:
    void reject() override { cmdClose_Click(); }

private:
    void Form_Load();
    // The key, rights group and vessel of the calls, then what follows the vessel.
    QString Arguments(const QString& afterVessel) const;
};

}  // namespace koru
