#pragma once
// Underwriter analysis one ("KORU-Management Liability: Underwriter Analysis One"): the company's
// business, establishment, type, jurisdiction and indemnification, its assets, and its USA and ADR
// exposure, for the section row in hand. The worksheet's section dispatch opens it; "&UA 2" opens
// screen two over it. Handlers only run the cores (UA1_cr.h).

#include "money/currency.h"
#include "ui_frmUa1.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmUa1 : public QDialog, public Ui::frmUa1 {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmUa1(QWidget* parent = nullptr);

    // The values a save sends, copied from the controls by loadvariable.
    struct Values {
        QString business, established, pct, totalAssets, usaAssets, type, secType, pctCapital, exchange, form20F,
            number, holders, sponsor, solicitor, merchant, accountant, depositor, companyType, jurisdiction,
            indemnification;
    };
    Values mValues;
    // The amounts handed to the display-currency conversion and what it gave back.
    std::vector<Currency> mcurAmounts, mcurConvAmounts;

    void DisplayLabels();
    void Enablefiled();
    void LoadEnqDetails();
    void loadvariable();
    // Nothing to check: the screen has no mandatory field, and no event calls it.
    bool ValidateUa1() { return true; }
    void SubUa1XQ5Conv();

protected:
    // Escape and the close box are Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
