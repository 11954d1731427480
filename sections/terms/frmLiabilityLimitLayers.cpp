#include "sections/terms/frmLiabilityLimitLayers.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "sections/terms/loldetl2_cr.h"

#include <QEvent>

namespace koru {

using namespace loldetl2_cr;

frmLiabilityLimitLayers::frmLiabilityLimitLayers(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    const auto core = [this](bool (*f)(frmLiabilityLimitLayers&)) { return [this, f] { return f(*this); }; };
    forms::bind(cmdAddLayer, &QPushButton::clicked, core(frmLiabilityLimitLayers_cmdAddLayer_Click_Core));
    forms::bind(cmdDeleteLayer, &QPushButton::clicked, core(frmLiabilityLimitLayers_cmdDeleteLayer_Click_Core));
    forms::bind(cmdOK, &QPushButton::clicked, core(frmLiabilityLimitLayers_cmdOK_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmLiabilityLimitLayers_cmdCancel_Click_Core));
    connect(sprDetails, &forms::Grid::LeaveCell, this, [this](int col, int row, int newCol, int newRow, bool& cancel) {
        forms::RunEvent({}, [&] {
            return frmLiabilityLimitLayers_sprDetails_LeaveCell_Core(*this, col, row, newCol, newRow, cancel);
        });
    });
    connect(sprDetails, &forms::Grid::KeyDown, this, [this](qint16&, qint16) {
        forms::RunEvent({}, [this] { return frmLiabilityLimitLayers_sprDetails_KeyDown_Core(*this); });
    });
    // The button follows the cursor also where a key or a click moved it.
    connect(sprDetails, &forms::Grid::RowColChange, this, [this] {
        forms::RunEvent({}, [this] { return frmLiabilityLimitLayers_sprDetails_KeyDown_Core(*this); });
    });
    sprDetails->viewport()->installEventFilter(this);
    forms::RunEvent({}, [this] { return frmLiabilityLimitLayers_Form_Load_Core(*this); });
}

bool frmLiabilityLimitLayers::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sprDetails->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        forms::RunEvent({}, [this] { return frmLiabilityLimitLayers_sprDetails_MouseDown_Core(*this); });
    }
    return QDialog::eventFilter(watched, event);
}

bool frmLiabilityLimitLayers::LayerValidations() {
    return forms::RunSteps({}, [this] { return frmLiabilityLimitLayers_LayerValidations_Core(*this); });
}

void frmLiabilityLimitLayers::QueryUnload(bool& cancel, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu && !loldetl2_cr::CancelConfirmed()) cancel = true;
}

void frmLiabilityLimitLayers::reject() { cmdCancel->isVisible() ? cmdCancel->click() : cmdOK->click(); }

}  // namespace koru
