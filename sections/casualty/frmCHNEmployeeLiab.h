#pragma once
// The employer's liability section ("Employer's Liability Details"): the frame's header and
// business codes, the section's coverage type, the coverage grid whose rows are the section's
// details, and the occupation grid whose rows are its occupations, a row's premium worked out from
// its payroll and rate or typed, with the totals of employees, payroll and premium. Opened
// modally by the worksheet for screen code "FRMCHNCPEL". Handlers only run the cores
// (CHNEmployeeLiab_cr.h, modCHNCasualtyDtls_cr.h).

#include "platform/forms/loaded.h"
#include "sections/casualty/casualty_screen.h"
#include "ui_frmCHNEmployeeLiab.h"

#include <QDialog>

namespace koru {

class frmCHNEmployeeLiab : public QDialog, public Ui::frmCHNEmployeeLiab, public CasualtyScreen {
    Q_OBJECT
public:
    // Coverage grid columns.
    enum CoverageColumn : int {
        kCovCoverage = 1,
        kCovPeriod = 2,
        kCovPeriods = 3,
        kCovLimit = 4,
        kCovWagePct = 5,
        kCovPeriodLimit = 6,
        kCovMaxPeriods = 7,
    };
    // Occupation grid columns.
    enum OccupationColumn : int {
        kOccOccupation = 1,
        kOccNationality = 2,
        kOccEmployees = 3,
        kOccPayroll = 4,
        kOccRate = 5,
        kOccPremium = 6,
        kOccHospPremium = 7,
        kOccHospRate = 8,
    };

    // Creates and loads the screen (not shown).
    explicit frmCHNEmployeeLiab(QWidget* parent = nullptr);

    Kind casualtyKind() const override { return Kind::EmployeeLiab; }
    const CasualtyControls& casControls() const override { return controls_; }

    void LoadHeader() override;
    void LoadLstOfValues() override;
    void SetupGrid() override;
    void LoadCoverageType() override;
    bool LoadSavedValues() override;
    void LoadDefaults() override;
    void ValidateMandatoryFlds() override;
    bool SaveData() override;
    // The coverage grid's add-row step (the section's details are its rows).
    void AddDetailRow() override;
    // The occupation grid's add-row step.
    void AddOccupationRow();

protected:
    // The close button asks as Cancel does.
    void reject() override { cmdCancel->click(); }

private:
    CasualtyControls controls_;
};

}  // namespace koru
