#pragma once
// A new vessel ("Add Vessel"), opened from vessel maintenance: its name, registry, registry date,
// year built and kind; OK writes it and lists it on the maintenance screen. The screen keeps its
// logic here.

#include "ui_frmAddVessel.h"

#include <QDialog>

namespace koru {

class frmAddVessel : public QDialog, public Ui::frmAddVessel {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmAddVessel(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }

private:
    void Form_Load();
};

}  // namespace koru
