#pragma once
// The public and the tenant liability section ("Public Liability Details" or "Tenant Liability
// Details", as the section's screen code says): the frame's header and business codes and the
// liability grid whose rows are the section's details, each with its two limits and the premium as
// typed, totalled. Opened modally by the worksheet for screen codes "FRMCHNCPPL" and "FRMCHNCPTL".
// Handlers only run the cores (CHNPublicLiab_cr.h, modCHNCasualtyDtls_cr.h).

#include "platform/forms/loaded.h"
#include "sections/casualty/casualty_screen.h"
#include "ui_frmCHNPublicLiab.h"

#include <QDialog>

namespace koru {

class frmCHNPublicLiab : public QDialog, public Ui::frmCHNPublicLiab, public CasualtyScreen {
    Q_OBJECT
public:
    // Grid columns.
    enum Column : int {
        kColOperations = 1,
        kColOccurrence = 2,
        kColAggregate = 3,
        kColPremium = 4,
        kColDeductible = 5,
        kColDedType = 6,
    };

    // Creates and loads the screen (not shown).
    explicit frmCHNPublicLiab(QWidget* parent = nullptr);

    Kind casualtyKind() const override { return Kind::PublicLiab; }
    const CasualtyControls& casControls() const override { return controls_; }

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
