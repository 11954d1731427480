#pragma once
// The policy commission screen: each producer's commission on the policy in work per location,
// section, risk and coverage, with its type, premium and amount. The user types a commission
// value on a section, risk or coverage row and gets its amount; Refresh n Save (or OK) writes the
// changed rows in one save and shows the stored state. Read only in enquiry and in an endorsement
// of change code 80 or 81; a display currency shows converted amounts and saves nothing. It reads
// its header from the general-information screen in gfrmGInfo. Handlers only run the cores
// (ProducerCommDetail_cr.h).

#include "common/ui/editgrid.h"
#include "money/currency.h"
#include "platform/forms/loaded.h"
#include "ui_frmProducerCommDetail.h"

#include <QDialog>

#include <optional>
#include <vector>

namespace koru {

// A data row's premium and commission amount at the policy's full share, as kept: the grid shows
// them times the company share.
struct CommissionRowAmounts {
    Currency premium;
    std::optional<Currency> amount;  // none: blank
};

class frmProducerCommDetail : public QDialog, public Ui::frmProducerCommDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmProducerCommDetail(QWidget* parent = nullptr);

    // --- Screen state ------------------------------------------------------------------------------
    // The editable-grid kit's controls, state and column definitions of grdComm.
    EditGridControls m_Controls;
    EditGridState m_GridState;
    EditGridColumns m_Columns;
    // By data row (grid row 2 first).
    std::vector<CommissionRowAmounts> m_rowAmounts;
    // Settled at opening: locked for enquiry or an endorsement of change code 80 or 81, or showing
    // converted amounts; neither saves.
    bool m_bReadOnly = false;
    bool m_bDisplayCurrency = false;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    bool DisplayGridLabels();
    bool InitGrid();
    bool ClearGrid(forms::Grid* grid);
    bool DisplayExistingRecords();
    bool SubProCommDetailXQ5Conv();
    // True when every changed row was written (or none was changed).
    bool AddUpdateRecords();
    qint16 LastNonEmptyRow(forms::Grid* grid);

protected:
    // Esc is Cancel.
    void reject() override;
    // The right mouse button on the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
};

}  // namespace koru
