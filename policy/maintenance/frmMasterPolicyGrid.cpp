/*
 * Wires the grid, its hidden in-cell editor and the buttons to the cores in
 * MasterPolicyProcess_cr. Keys and double-clicks on the grid go to its own cores, while keys typed
 * in the editor are caught by the event filter. Edited text is written back by one core, reached
 * either by moving to another cell or by the editor losing focus.
 */
#include "policy/maintenance/frmMasterPolicyGrid.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/MasterPolicyProcess_cr.h"

#include <QKeyEvent>

namespace koru {

frmMasterPolicyGrid::frmMasterPolicyGrid(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The editor is made here and not in the form, and has to exist before the load at the end of
    // the constructor, which receives the whole dialog.
    txtGridInfo = new QLineEdit(this);
    txtGridInfo->setObjectName(QStringLiteral("txtGridInfo"));
    txtGridInfo->hide();
    txtGridInfo->installEventFilter(this);
    forms::markLoaded(this);
    using namespace MasterPolicyProcess_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmMasterPolicyGrid_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmMasterPolicyGrid_cmdCancel_Click_Core(*this); });
    connect(grdGridInfo, &forms::Grid::KeyPress, this, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmMasterPolicyGrid_grdGridInfo_KeyPress_Core(*this, key); });
    });
    forms::bind(grdGridInfo, &forms::Grid::DblClick,
                [this] { return frmMasterPolicyGrid_grdGridInfo_DblClick_Core(*this); });
    forms::bind(grdGridInfo, &forms::Grid::RowColChange,
                [this] { return frmMasterPolicyGrid_txtGridInfo_WriteBack_Core(*this); });
    forms::RunEvent({}, [this] { return frmMasterPolicyGrid_Form_Load_Core(*this); });
}

// The editor's first key ends the edit.
bool frmMasterPolicyGrid::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key, so the line edit itself never acts on it; the core alone
    // decides its effect.
    if (watched == txtGridInfo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        forms::RunEvent({}, [this, key] {
            return MasterPolicyProcess_cr::frmMasterPolicyGrid_txtGridInfo_KeyDown_Core(*this, key);
        });
        return true;
    }
    // Losing focus while already hidden writes nothing. The event still goes on to the base class.
    if (watched == txtGridInfo && event->type() == QEvent::FocusOut && txtGridInfo->isVisible())
        forms::RunEvent({}, [this] {
            return MasterPolicyProcess_cr::frmMasterPolicyGrid_txtGridInfo_WriteBack_Core(*this);
        });
    return QDialog::eventFilter(watched, event);
}

}  // namespace koru
