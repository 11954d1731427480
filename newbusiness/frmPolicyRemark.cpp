/*
 * Connects the remarks screen to its handlers and loads it at the end of construction. OK, Cancel,
 * opening a remark, loading and the unload query run cores that receive this screen. Add, Delete
 * and moving in the grid call functions without arguments, which are not told which screen the
 * event came from.
 */
#include "newbusiness/frmPolicyRemark.h"

#include "common/ui/remarks.h"
#include "newbusiness/PolicyRemark_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"

namespace koru {

using namespace PolicyRemark_cr;

frmPolicyRemark::frmPolicyRemark(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmPolicyRemark&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdOK, &QPushButton::clicked, core(frmPolicyRemark_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmPolicyRemark_cmdCancel_Click_Core));
    forms::bind(cmdAdd, &QPushButton::clicked, [] {
        RemarkAddClick();
        return true;
    });
    forms::bind(cmdDelete, &QPushButton::clicked, [] {
        RemarkDeleteClick();
        return true;
    });
    // Click and SelChange share this step, so moving by keyboard is handled like clicking.
    const auto gridClick = [] {
        RemarkGridClick();
        return true;
    };
    forms::bind(grdRemarks, &forms::Grid::Click, gridClick);
    forms::bind(grdRemarks, &forms::Grid::SelChange, gridClick);
    forms::bind(grdRemarks, &forms::Grid::DblClick, core(frmPolicyRemark_grdRemarks_DblClick_Core));
    // Enter on a remark opens it for update, as a double-click does.
    connect(grdRemarks, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        // Only Enter (13) without a modifier counts. The key is set to 0 before the core runs, so
        // whoever raised the signal gets no Enter back to act on.
        if (keyCode != 13 || shift != 0) return;
        keyCode = 0;
        forms::RunEvent({}, [this] { return frmPolicyRemark_grdRemarks_DblClick_Core(*this); });
    });
    forms::RunEvent({}, [this] { return frmPolicyRemark_Form_Load_Core(*this); });
}

// The core receives cancel by reference and can thereby stop the unload.
void frmPolicyRemark::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return frmPolicyRemark_Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmPolicyRemark::reject() {
    forms::RunEvent({}, [this] { return frmPolicyRemark_cmdCancel_Click_Core(*this); });
}

}  // namespace koru
