#pragma once
// Producer Withholding Tax: the withholding tax of the producer open on the detail screen, one
// row per month, shown converted under a display currency. Nothing on it can be changed.

#include "money/currency.h"
#include "platform/forms/loaded.h"

#include "ui_frmDisplayProducerWithHold.h"

#include <QDialog>

namespace koru {

class frmDisplayProducerWithHold : public QDialog, public Ui::frmDisplayProducerWithHold, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmDisplayProducerWithHold(QWidget* parent = nullptr);

    void SubDispProdWithHoldXQ5Conv();

    int rowCount = 0;  // rows the load put into the grid
    bool isConverted = false;
};

// The month text of a YYMM number ("405": "May '04"); empty when the month is not 1 to 12.
QString WithholdingMonthText(const QString& yymm);

}  // namespace koru
