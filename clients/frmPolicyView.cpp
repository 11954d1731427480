/*
 * Passes the events of the policy list to core functions that get the dialog by reference. The
 * button and the grid are bound first and the load runs last, so a bound grid signal raised during
 * the load already reaches its core. The Close button and Esc end in the same cancel core.
 */
#include "clients/frmPolicyView.h"

#include "clients/POLVIEW_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

using namespace POLVIEW_cr;

frmPolicyView::frmPolicyView(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // The view has no close box: Close leaves it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmPolicyView&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmPolicyView_cmdCancel_Click_Core));
    forms::bind(grdPolicies, &forms::Grid::Click, core(frmPolicyView_grdPolicies_Click_Core));
    forms::bind(grdPolicies, &forms::Grid::DblClick, core(frmPolicyView_grdPolicies_DblClick_Core));
    // Connected by hand because this core also needs the key: keyCode stays a reference, so a
    // change the core makes gets back to the grid.
    connect(grdPolicies, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        forms::RunEvent({}, [&] { return frmPolicyView_grdPolicies_KeyDown_Core(*this, keyCode, shift); });
    });
    forms::RunEvent({}, [this] { return frmPolicyView_Form_Load_Core(*this); });
}

bool frmPolicyView::DisplayGridLabels(qint16 iGridType) {
    return forms::RunSteps({}, [&] { return frmPolicyView_DisplayGridLabels_Core(*this, iGridType); });
}

bool frmPolicyView::Load_Grid(qint16 iGridType) {
    return forms::RunSteps({}, [&] { return frmPolicyView_Load_Grid_Core(*this, iGridType); });
}

// QDialog::reject is not called, so Esc hides nothing by itself; closing is up to the core.
void frmPolicyView::reject() {
    forms::RunEvent({}, [this] { return frmPolicyView_cmdCancel_Click_Core(*this); });
}

}  // namespace koru
