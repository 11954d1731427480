#pragma once
// Vessel maintenance ("Vessel Maintenance"): a vessel chosen by name shows its registry, registry
// date, year built and kind, which Modify saves; Add Vessel opens the screen that makes a new one.
// Opened by its name; the screen keeps its logic here.

#include "ui_frmVesselMaint.h"

#include <QDialog>

namespace koru {

class frmVesselMaint : public QDialog, public Ui::frmVesselMaint {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmVesselMaint(QWidget* parent = nullptr);

    // The id of the vessel last shown; 0 until one has been chosen.
    qint32 mlVesselId = 0;

    void cboVesselName_Click();
    void cmdOK_Click();
    void cmdAddVessel_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }

private:
    void Form_Load();
};

}  // namespace koru
