#pragma once
// The commercial general liability section ("Commercial General Liability Details"): the frame's
// header and business codes, the policy trigger with its retroactive date, the deposit and minimum
// premium factors and totals, the six limits of insurance, and the exposure grid whose rows are the
// section's details, a row's premium worked out from its value and rate or typed, and totalled.
// Opened modally by the worksheet for screen code "FRMCHNCPCGL". Handlers only run the cores
// (CHNGenLiab_cr.h, modCHNCasualtyDtls_cr.h).

#include "platform/forms/loaded.h"
#include "sections/casualty/casualty_screen.h"
#include "ui_frmCHNGenLiab.h"

#include <QDialog>

class QRadioButton;

namespace koru {

class frmCHNGenLiab : public QDialog, public Ui::frmCHNGenLiab, public CasualtyScreen {
    Q_OBJECT
public:
    // Exposure grid columns.
    enum Column : int {
        kColProduct = 1,
        kColOperation = 2,
        kColBasis = 3,
        kColValue = 4,
        kColRate = 5,
        kColPremium = 6,
        kColDeductible = 7,
        kColDedType = 8,
    };

    // Creates and loads the screen (not shown).
    explicit frmCHNGenLiab(QWidget* parent = nullptr);

    Kind casualtyKind() const override { return Kind::GenLiab; }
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
