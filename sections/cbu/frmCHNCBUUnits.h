#pragma once
// The number of CBU units of a worksheet section ("No. of CBU Units"): a small modal pop-up over
// the rating screen, for the section on the worksheet's active line; OK stores the units. Handlers
// only run the hooks and cores (modCHNCBUUNits_ba.h, modCHNCBUUNits_cr.h).

#include "platform/forms/loaded.h"
#include "worksheet/gridrow.h"
#include "ui_frmCHNCBUUnits.h"

#include <QDialog>

namespace koru {

class frmCHNCBUUnits : public QDialog, public Ui::frmCHNCBUUnits, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the pop-up (not shown).
    explicit frmCHNCBUUnits(QWidget* parent = nullptr);

    // The section row of the worksheet's active line, taken at the load and again by OK.
    GridRow mRow;

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
