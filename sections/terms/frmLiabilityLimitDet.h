#pragma once
// The limit of liability of one worksheet row ("Limit of Liability / TSI Details"): the
// occurrence and aggregate limits with their types and comments, the expense costs, the total sum
// insured and the basis; claims made shows the claims-made dates of the policy, or of the row's
// risk while the liability details are open. OK writes the limits and the dates in one
// transaction and puts the limits into the row's limits cell. Opened modally by the worksheet's
// pop-up item "Liability Details". Handlers only run the cores (loldetl_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmLiabilityLimitDet.h"

#include <QDialog>

namespace koru {

class frmLiabilityLimitDet : public QDialog, public Ui::frmLiabilityLimitDet, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmLiabilityLimitDet(QWidget* parent = nullptr);
    // Closes quietly: leaving a box while the screen goes raises no LostFocus on a screen half gone.
    ~frmLiabilityLimitDet() override;

    // "PL" policy level or "RL" risk level, decided at load.
    QString mstrClaimsMadeLevel;
    // The extended reporting date: expiry plus the days, or the one stored.
    QString mstrExtRepDt;
    // The worksheet row was read at load; without it nothing is written.
    bool mbRowRead = false;

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
