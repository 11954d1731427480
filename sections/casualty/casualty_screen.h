#pragma once
// What the four casualty screens (employer's liability, commercial general liability, public and
// tenant liability, excess casualty) give the frame they share: the frame's controls, which of the
// four a screen is, and its public methods, each of which runs its steps through its hooks. The
// frame's cores (modCHNCasualtyDtls_cr.h) work on any screen that implements it.

#include "common/services/reftab_pairs.h"
#include "worksheet/gridrow.h"

#include <QString>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

namespace koru::forms {
class AmountEdit;
class Grid;
}  // namespace koru::forms

namespace koru {

// The controls every casualty screen has, as the frame reaches them.
struct CasualtyControls {
    QDialog* form = nullptr;
    QLineEdit *txtWIP = nullptr, *txtLocationNo = nullptr, *txtLocation = nullptr, *txtProduct = nullptr;
    QLineEdit *txtInceptDate = nullptr, *txtExpiryDate = nullptr;
    QComboBox *cmbBusiness = nullptr, *cmbJurisdiction = nullptr, *cmbTerritory = nullptr, *cmbProdType = nullptr,
              *cmbLiabLimit = nullptr;
    QLineEdit *txtbusdesc = nullptr, *txtRemarks = nullptr;
    forms::Grid* sprdGenLiab = nullptr;
    QPushButton *cmdAddGenLiab = nullptr, *cmdDelGenLiabRow = nullptr;
    forms::AmountEdit* txtTotalPrem = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
};

class CasualtyScreen {
public:
    enum class Kind { EmployeeLiab, GenLiab, PublicLiab, ExcessCasLiab };

    virtual ~CasualtyScreen() = default;
    virtual Kind casualtyKind() const = 0;
    virtual const CasualtyControls& casControls() const = 0;

    // The worksheet row the screen was opened for (a copy taken as it loads).
    GridRow mRow;

    // Whether the drop-down's first item is the blank one (no code): the jurisdiction on the
    // public liability and excess screens, the territory on all but general liability.
    bool jurisdictionHasBlank() const {
        return casualtyKind() == Kind::PublicLiab || casualtyKind() == Kind::ExcessCasLiab;
    }
    bool territoryHasBlank() const { return casualtyKind() != Kind::GenLiab; }

    // The public methods the frame calls, each through its hooks; an error inside one ends in its
    // own error box and the frame goes on.
    virtual void LoadHeader() = 0;
    virtual void LoadLstOfValues() = 0;
    virtual void SetupGrid() = 0;
    virtual void LoadCoverageType() {}
    // True when a stored section was found (and shown).
    virtual bool LoadSavedValues() = 0;
    virtual void LoadDefaults() = 0;
    // A new validation list with the screen's own findings (not shown).
    virtual void ValidateMandatoryFlds() = 0;
    // The screen's fields and the section stored, all or nothing; false (after saying why) when
    // nothing was stored.
    virtual bool SaveData() = 0;
    // The add-row step of the main detail grid, through the hooks of its button's event: one
    // empty grid row with a new detail of the section.
    virtual void AddDetailRow() = 0;
};

}  // namespace koru
