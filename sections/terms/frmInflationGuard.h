#pragma once
// The inflation guard of the policy in work ("Inflation Guard Details"): the policy's header and
// every element of its worksheet (the policy, locations, sections, risks, coverages) with its
// liability, rate and premium percentages; marked cells take entries, and OK stores the changed
// elements. Opened modally by the worksheet's Inflation. Handlers only run the cores
// (frmInflationGuard_cr.h).

#include "common/ui/editgrid.h"
#include "platform/forms/loaded.h"
#include "ui_frmInflationGuard.h"

#include <QDialog>

namespace koru {

class frmInflationGuard : public QDialog, public Ui::frmInflationGuard, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmInflationGuard(QWidget* parent = nullptr);

    // The largest sequence number listed, raised by each element the save numbers.
    qint32 mHighestSeqNo = 0;
    // The editable-grid kit's controls, state and column definitions of grdComm.
    EditGridControls m_Controls;
    EditGridState m_GridState;
    EditGridColumns m_Columns;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void InitTextBoxes();
    void DisplayGridLabels();
    void InitGrid();
    void ConstructCommObjects();
    void ClearGrid();
    qint16 LastNonEmptyRow();

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
