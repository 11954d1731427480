#pragma once
// The vehicle schedule of an automobile section or risk ("Automobile Details"): one grid row per
// vehicle, numbered on entry, its body type picked from a list, its dates typed in a date box.
// Add and Modify save every vehicle row in one unit after checking them all; Delete removes the
// current row's stored vehicle. Opened modally by the worksheet's detail dispatch; view only in
// enquiry, cancellation and the endorsements that change nothing. Handlers only run the cores
// (AutoGrid_cr.h); the grid's key press runs its before-hook (AutoGrid_ba.h).

#include "common/ui/editgrid.h"
#include "platform/forms/loaded.h"
#include "ui_frmAutoGrid.h"

#include <QDialog>
#include <QSet>

#include <array>

namespace koru {

class frmAutoGrid : public QDialog, public Ui::frmAutoGrid {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmAutoGrid(QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> optAddModDel{};
    qint16 miAddModDel = 0;
    bool mbSaveFailed = false;
    qint16 miOpenCombo = 0;
    EditGridControls mControls;
    EditGridState mGridState;
    EditGridColumns mColDefs;
    // The vehicle numbers the last load found stored: only they can be deleted.
    QSet<qint64> mStoredVehicles;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void frmAutoGrid_DispPropDetails();
    void frmAutoGrid_AddModAutoDtlRec();
    void frmAutoGrid_DeleteAutoDtlRec();
    void frmAutoGrid_InitGrid();
    void frmAutoGrid_DisplayGridLabels();

    // The option's click, as a user's or the code's.
    void optAddModDel_Click(qint16 index);

protected:
    // Esc is Cancel.
    void reject() override;

private:
    void wire();
};

}  // namespace koru
