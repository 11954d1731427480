#pragma once
// The claims history of the issued policy whose general information is loaded ("Loss Information
// for Auto"), for enquiry only: the policy's claims, the chosen claim's details and features in
// the automobile or the accident-and-health layout, and its partial payments. Shown by a caller
// that sets the general information and the policy key; handlers only run the cores
// (LOSSINFO_cr.h).

#include "money/currency.h"
#include "ui_FrmLossInfo.h"

#include <QDialog>

namespace koru {

class FrmLossInfo : public QDialog, public Ui::FrmLossInfo {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit FrmLossInfo(QWidget* parent = nullptr);

    // 1 automobile, 2 accident and health, any other neither layout; fixed at load.
    qint16 miLineOfBusiness = 0;
    // The rate every loss procedure receives; 1 when none was found.
    ExchangeRate mConvRate;
    QString mstrClaimNo;

    void FindLineOfBusiness();
    void LabelLossinfo();
    void GetConversionRate();
    void FillPolicyDetails();
    void cleangrid();
    void FillClaimDetails();
    void FillFeatureDetails();
    void PartialPayment(const QString& claimNo);
    void SetScreenForAandH();

protected:
    // Escape closes, as Close does.
    void reject() override { CmdOk->click(); }
};

}  // namespace koru
