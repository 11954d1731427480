#pragma once
// The layer tower of an excess liability policy in work ("Limit of Liability Layers"): one row a
// layer, the primary first, with its limit, the attachment point carried down from the layers
// below, the company's involvement, the lead insurer and its policy reference. OK replaces the
// WIP's layers; an enquiry shows the issued policy's. Opened modally by the worksheet's pop-up
// item "Liability Layers". Handlers only run the cores (loldetl2_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmLiabilityLimitLayers.h"

#include <QDialog>

namespace koru {

class frmLiabilityLimitLayers : public QDialog, public Ui::frmLiabilityLimitLayers, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmLiabilityLimitLayers(QWidget* parent = nullptr);

    // The layer rules of OK; false at the first a row breaks, after its message.
    bool LayerValidations();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
