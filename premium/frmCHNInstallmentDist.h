#pragma once
// The instalment distribution: the total premium of the policy in work laid out in instalments
// at equal steps of days from the inception date for the chosen option; in new business and
// renewal the user moves dates between their neighbours, changes amounts and saves. Handlers only
// run the cores (modCHNInstallmentDist_cr.h).

#include "money/currency.h"
#include "ui_frmCHNInstallmentDist.h"

#include <QDialog>

namespace koru {

class frmCHNInstallmentDist : public QDialog, public Ui::frmCHNInstallmentDist {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNInstallmentDist(QWidget* parent = nullptr);

    // Column widths and headers of the grid.
    void sDisplayGridLabelsInstallmentDist();
    // Clears the cells of the instalment rows; the number of rows stays.
    void sClrGrdInstallmentDist();

    // True once a Save has run to its end.
    bool m_bIsSaved = false;
    // The premium to distribute, as the server gives it (shown in intTotalPremium).
    Currency mcurTotalPremium;

protected:
    // The close box leaves as Close does.
    void reject() override { cmdClose->click(); }
};

}  // namespace koru
