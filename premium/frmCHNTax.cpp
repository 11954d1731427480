/*
 * Connects the tax screen's exemption boxes, grid and Close button to the cores and then loads it.
 * The lines and exemption flags stay in the form, where the cores reach them through the reference
 * they are given.
 */
#include "premium/frmCHNTax.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "premium/modCHNTax_cr.h"

#include <QCheckBox>

namespace koru {

using namespace modCHNTax_cr;

frmCHNTax::frmCHNTax(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    sprTax->setGridStyle(forms::Grid::Spreadsheet);
    forms::markLoaded(this);
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return frmCHNTax_cmdClose_Click_Core(*this); });
    // Qt sends clicked for the user's action and not for setChecked, so a core can set a box
    // without running this again.
    for (int i = 0; i < 3; ++i)
        forms::bind(sscExemption(i), &QCheckBox::clicked, [this, i] { return frmCHNTax_sscExemption_Click_Core(*this, i); });
    connect(sprTax, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return frmCHNTax_sprTax_Change_Core(*this, col, row); });
    });
    forms::RunEvent({}, [this] { return frmCHNTax_Form_Load_Core(*this); });
}

// Found by object name, such as sscExemption_0; an index without a box gives null.
QCheckBox* frmCHNTax::sscExemption(int index) const {
    return findChild<QCheckBox*>(QStringLiteral("sscExemption_") + QString::number(index));
}

void frmCHNTax::fDisplayTax() {
    forms::RunEvent({}, [this] { return frmCHNTax_fDisplayTax_Core(*this); });
}

void frmCHNTax::reject() { forms::Unload(this); }

}  // namespace koru
