#pragma once
// The crime and fidelity details of the section in gGridRow ("KORU- Crime/ Fidelity"): the crime
// classification, the rating figures, and through "&Premises" the premises values, kept on the
// section's crime row. Opened by the worksheet for section screen "FRMCRIME"; handlers only run the
// cores (Crime_cr.h).

#include "money/currency.h"
#include "ui_frmCrimeFidelityDetail.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmCrimeFidelityDetail : public QDialog, public Ui::frmCrimeFidelityDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCrimeFidelityDetail(QWidget* parent = nullptr);

    QString mstrLocnCharge = QStringLiteral("0");  // the location-charge flag, "1" ticked
    // The amounts handed to the display-currency conversion and what it gave back.
    std::vector<Currency> mcurAmounts, mcurConvAmounts;

    void PopulateLists();
    void Display_data();
    void SubCrimeXQ5Conv();

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
