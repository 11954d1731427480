#pragma once
// The premium breakdown of a liability section of the policy in work ("Liability Rating Details"):
// a line per risk (the worksheet's risks of the section among them, their codes locked) with its
// exposure, rate type and rate and the premiums that follow, the section's premium type and future
// annual premium, and the policy's adjustment premiums by its audit code. OK writes the lines and
// replaces the adjustment premiums in one transaction; an enquiry shows the issued policy's.
// Opened modally by the worksheet's pop-up item "Liability Rating Details" for the row in
// gGridRow. Handlers only run the cores (Ratedetl_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmLiabRatingDet.h"

#include <QDialog>

namespace koru {

class frmLiabRatingDet : public QDialog, public Ui::frmLiabRatingDet, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmLiabRatingDet(QWidget* parent = nullptr);

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void DisplayGridLabels();
    void InitGridPremBrk();
    void InitGridAdjPrem();
    void PopulateListBoxes(const QString& premiumType);

    // The tab shown before the last switch.
    int PreviousTab = 0;

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
