/*
 * Builds the instalment screen and connects its combo, grid and buttons to the cores, which get
 * the form itself and work on its state. The load core runs last in the constructor, once the
 * widgets and connections it may rely on exist.
 */
#include "premium/frmCHNInstallmentDist.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "premium/modCHNInstallmentDist_cr.h"

#include <QComboBox>

namespace koru {

using namespace modCHNInstallmentDist_cr;

frmCHNInstallmentDist::frmCHNInstallmentDist(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdInstallmentDist->setGridStyle(forms::Grid::Spreadsheet);
    forms::markLoaded(this);
    // Qt reports an index change made by code too, so filling the combo during the load can run
    // this core; index -1, sent when the selection is cleared, is skipped.
    connect(cmbInstallmentType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) forms::RunEvent({}, [this] { return frmCHNInstallmentDist_cmbInstallmentType_Click_Core(*this); });
    });
    // The cancel flag lives for one event and starts false each time.
    connect(grdInstallmentDist, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] {
            bool cancel = false;
            return frmCHNInstallmentDist_grdInstallmentDist_Change_Core(*this, col, row, cancel);
        });
    });
    forms::bind(cmdSave, &QPushButton::clicked, [this] {
        bool cancel = false;
        return frmCHNInstallmentDist_cmdSave_Click_Core(*this, cancel);
    });
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return frmCHNInstallmentDist_cmdClose_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmCHNInstallmentDist_Form_Load_Core(*this); });
}

void frmCHNInstallmentDist::sDisplayGridLabelsInstallmentDist() {
    forms::RunEvent({}, [this] { return sDisplayGridLabelsInstallmentDist_Core(*this); });
}

void frmCHNInstallmentDist::sClrGrdInstallmentDist() {
    forms::RunEvent({}, [this] { return sClrGrdInstallmentDist_Core(*this); });
}

}  // namespace koru
