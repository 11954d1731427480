#pragma once
// The risk schedule screen ("Schedule Form 1"): up to ten items of the risk row in hand, each with
// its value and deductible, typed through the entry bar above the grid; Delete marks an item for
// deletion and OK replaces the stored schedule, then marks the row for rating. Opened modally by
// the worksheet's risk dispatch and by the business interruption screen. Handlers only run the
// cores (frmRiskSched1_cr.h).

#include "common/ui/editgrid.h"
#include "ui_frmRiskSched1.h"

#include <QDialog>

namespace koru {

class frmRiskSched1 : public QDialog, public Ui::frmRiskSched1 {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmRiskSched1(QWidget* parent = nullptr);

    // The cell the grid's last key or move was on.
    qint16 mCurrentCol = 0;
    qint16 mCurrentRow = 0;
    // The highest item number loaded or given.
    QString mLastItemNo = QStringLiteral("0");
    // The stored schedule could not be read: the grid does not show it, so OK may not replace it.
    bool mLoadFailed = false;
    // RemEmptyRow moves the current cell, which raises the move again.
    bool mPlacingCell = false;
    EditGridControls m_Controls;
    EditGridState m_GridState;
    EditGridColumns m_Columns;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void DisplayGridLabels();
    void InitGrid();
    void RemEmptyRow();

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
