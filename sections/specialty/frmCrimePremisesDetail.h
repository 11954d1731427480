#pragma once
// The premises values of a crime section ("KORU: Crime-Premises"): the classification with its
// rate, the stock value with its rate factor. Opened modally by the crime screen's "&Premises";
// it shows the premises globals and hands them back on OK, and the crime screen saves them with its
// row. Handlers only run the cores (frmCrimePremisesDetail_cr.h).

#include "money/currency.h"
#include "ui_frmCrimePremisesDetail.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmCrimePremisesDetail : public QDialog, public Ui::frmCrimePremisesDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCrimePremisesDetail(QWidget* parent = nullptr);

    // The stock value handed to the display-currency conversion and what it gave back.
    std::vector<Currency> mcurAmounts, mcurConvAmounts;

    void Display_data();
    void SubCrimePremXQ5Conv();

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
