#pragma once
// The excess casualty section ("Excess Casualty Details"): the frame's header and business codes,
// the policy trigger, the premium factors and minimum premium total, and the liability grid whose
// rows are the section's details, a row's premium worked out from its value and rate and totalled.
// Opened modally by the worksheet for screen code "FRMCHNCPEC". Handlers only run the cores
// (CHNExcessCasLiab_cr.h, modCHNCasualtyDtls_cr.h).

#include "platform/forms/loaded.h"
#include "sections/casualty/casualty_screen.h"
#include "ui_frmCHNExcessCasLiab.h"

#include <QDialog>

class QRadioButton;

namespace koru {

class frmCHNExcessCasLiab : public QDialog, public Ui::frmCHNExcessCasLiab, public CasualtyScreen {
    Q_OBJECT
public:
    // Grid columns.
    enum Column : int {
        kColOperations = 1,
        kColBasis = 2,
        kColValue = 3,
        kColOccurrence = 4,
        kColAggregate = 5,
        kColRate = 6,
        kColExcess = 7,
        kColPremium = 8,
        kColDeductible = 9,
        kColDedType = 10,
    };

    // Creates and loads the screen (not shown).
    explicit frmCHNExcessCasLiab(QWidget* parent = nullptr);

    Kind casualtyKind() const override { return Kind::ExcessCasLiab; }
    const CasualtyControls& casControls() const override { return controls_; }
    // optPolTrigger(0) claims made, (1) occurrence.
    QRadioButton* optPolTrigger(int index) const { return index == 0 ? optPolTrigger_0 : optPolTrigger_1; }

    void LoadHeader() override;
    void LoadLstOfValues() override;
    void SetupGrid() override;
    bool LoadSavedValues() override;
    void LoadDefaults() override;
    void ValidateMandatoryFlds() override;
    bool SaveData() override;
    void AddDetailRow() override;

protected:
    // The close button asks as Cancel does.
    void reject() override { cmdCancel->click(); }

private:
    CasualtyControls controls_;
};

}  // namespace koru
