#pragma once
// The specialty products statistics of a worksheet section ("Specialty Products Statistics"): its
// nature of business, limit of liability, exposure, primary or excess cover and number of
// employees. Opened modally by the worksheet for screen code "FRMCHNSPCLP"; OK stores the section's
// record and marks the row for rating. Handlers only run the cores (modCHNSpecialtyProduct_cr.h).

#include "common/services/reftab_pairs.h"
#include "platform/forms/loaded.h"
#include "worksheet/gridrow.h"
#include "ui_frmCHNSpecialtyProd.h"

#include <QDialog>

namespace koru {

class frmCHNSpecialtyProd : public QDialog, public Ui::frmCHNSpecialtyProd, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNSpecialtyProd(QWidget* parent = nullptr);

    // The worksheet row the screen was opened for: its location and object number key the record.
    GridRow mRow;

    // The values being shown: codes, and the number of employees as text.
    QString mstrCurrentNatureofBusiness, mstrCurrentLimitOfLiability, mstrCurrentExposure, mstrCurrentPrimaryExcess;
    QString mstrCurrentNoOfEmployees;

    // The drop-downs' code pairs, made anew at each load.
    RefTabPairs colNatureOfBusiness, colLimitOfLiability, colExposure, colPrimaryExcess;

    // Each fills its drop-down and pair list from the reference list.
    void LoadNatureOfBusiness();
    void LoadLimitOfLiability();
    void LoadExposure();
    void LoadPrimaryExcess();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
