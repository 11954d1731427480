#pragma once
// The further details of a CBU section ("CBU Further Details"): its packages of units with their
// types, and by the section's code the material damage values (construction, hazard grade,
// weeks), the rental indemnity period (months) or the insured persons. OK checks every entry and
// the section's limits, writes the details in one transaction and puts the section's limit of
// liability into the worksheet. Opened modally by the worksheet for screen code "FRMCHNCBU".
// Handlers only run the cores (CHNCBUDetails_cr.h).

#include "common/services/reftab_pairs.h"
#include "platform/forms/loaded.h"
#include "sections/cbu/cbu_objects.h"
#include "worksheet/gridrow.h"
#include "ui_frmCHNCBUDetails.h"

#include <QDialog>

#include <memory>

namespace koru {

class frmCHNCBUDetails : public QDialog, public Ui::frmCHNCBUDetails, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Grid columns.
    enum PackageColumn : int { kColPkgType = 1, kColUnits = 2 };
    enum PersonColumn : int {
        kColInsured = 1,
        kColInsuredId = 2,
        kColAge = 3,
        kColJob = 4,
        kColBeneficiary = 5,
        kColBeneficiaryId = 6,
        kColRelationship = 7,
        kColNote = 8,
    };

    // Creates and loads the screen (not shown).
    explicit frmCHNCBUDetails(QWidget* parent = nullptr);

    // The worksheet row the screen was opened for: its section code chooses the layout, its
    // location and object number key the details.
    GridRow mRow;
    // The section's code: 1 material damage, 3 rental, 6 personal accident.
    qint32 section() const { return mRow.SectCd; }
    // Enquiry or cancellation: the screen only shows.
    static bool viewOnly();

    // Relationships (section 6) or constructions, hazard grades, package types; objCBU the
    // section's details. All made anew at each load.
    RefTabPairs colConstructionOrRelationship, colHazardGrade, colPackageType;
    std::unique_ptr<clsCHNCBU> objCBU;

    // The public methods the load and OK call, each through its hooks.
    void LoadLstOfValues();
    void SetupGrid();
    bool LoadSavedValues();
    void LoadDefaults();
    void ValidateForm();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
