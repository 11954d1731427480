#pragma once
// Producer's Credit Information: the credit term, overdue, bond, credit limit, reject reason,
// tax flag and gross or net reckoning of the producer open on the producer detail screen, shown
// converted under a display currency. OK takes the boxes back into the producer in hand; the
// producer's save stores them.

#include "money/currency.h"
#include "platform/forms/loaded.h"

#include "ui_frmProducerCreditDetail.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmProducerCreditDetail : public QDialog, public Ui::frmProducerCreditDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerCreditDetail(QWidget* parent = nullptr);

    // The display-currency conversion of the four amounts.
    void subProCrdDetailXQ5Conv();
    void QueryUnload(bool& cancel, int unloadMode) override;

    // Term, overdue, bond amount and credit limit, as handed to the converter and as it gave
    // them back.
    std::vector<Currency> amounts, converted;
    bool isConverted = false;  // the boxes hold display-currency amounts: nothing is taken back

protected:
    void changeEvent(QEvent* event) override;
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
