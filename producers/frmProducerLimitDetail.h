#pragma once
// Producer's Limits and Commission: the commission, renewal commission, authority limit and
// quota of the producer open on the detail screen, per product and working-as role. The rows are
// kept here until the detail screen saves the producer; Cancel and OK only hide the screen.

#include "money/currency.h"
#include "platform/forms/loaded.h"
#include "producers/commission_rates.h"
#include "producers/producer_screens.h"

#include "ui_frmProducerLimitDetail.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmProducerLimitDetail : public QDialog,
                               public Ui::frmProducerLimitDetail,
                               public forms::UnloadEvents,
                               public ProducerLimitEntry {
    Q_OBJECT
public:
    explicit frmProducerLimitDetail(QWidget* parent = nullptr);

    void frmProducerLimitDetail_load_commis();
    void frmProducerLimitDetail_SetGridColNames();
    void SubLimitXQ5Conv();
    // Shows the rows of the model in grdSummary.
    void showRows();
    void QueryUnload(bool& cancel, int unloadMode) override;

    QComboBox* cmbProduct() override { return Ui::frmProducerLimitDetail::cmbProduct; }
    QAbstractButton* optMaster() override { return Ui::frmProducerLimitDetail::optMaster; }
    QAbstractButton* optSub() override { return Ui::frmProducerLimitDetail::optSub; }
    QAbstractButton* optAll() override { return Ui::frmProducerLimitDetail::optAll; }
    QAbstractButton* optPercent() override { return Ui::frmProducerLimitDetail::optPercent; }
    QAbstractButton* optAmount() override { return Ui::frmProducerLimitDetail::optAmount; }
    QLineEdit* txtComm() override { return Ui::frmProducerLimitDetail::txtComm; }
    QLineEdit* txtRenewalComm() override { return Ui::frmProducerLimitDetail::txtRenewalComm; }
    QLineEdit* txtAuthLimit() override { return Ui::frmProducerLimitDetail::txtAuthLimit; }
    QLineEdit* txtQuota() override { return Ui::frmProducerLimitDetail::txtQuota; }

    ProducerCommissionRates rates;
    bool pendingEntry = false;
    bool editable = false;
    bool isConverted = false;  // limits and quotas shown in the display currency
    // Authority limit and quota of each loaded row, as handed to the converter and given back.
    std::vector<Currency> amounts, converted;

protected:
    void changeEvent(QEvent* event) override;
    void reject() override { Ui::frmProducerLimitDetail::cmdCancel->click(); }
};

// Converts the amounts from the policy to the display currency in batches of 30, as the
// converter takes them; the first failing batch's code (nothing converted), else 0.
qint32 ConvertToDisplayInBatches(const std::vector<Currency>& amounts, std::vector<Currency>& converted);

// The limits screen while it is loaded, else nullptr.
frmProducerLimitDetail* LoadedLimitScreen();

}  // namespace koru
