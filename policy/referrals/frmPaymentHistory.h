#pragma once
// Policy History: the payments the office recorded for the policy in work of the general
// information (date, document, insured, reason and amount) beside its key. It changes nothing;
// Enter in the policy number reads the list again.

#include "ui_frmPaymentHistory.h"

#include <QDialog>

namespace koru {

class frmPaymentHistory : public QDialog, public Ui::frmPaymentHistory {
    Q_OBJECT
public:
    explicit frmPaymentHistory(QWidget* parent = nullptr);

    // The key and the texts the list is read and shown for, fixed at load.
    QString mstrWipNo, mstrWipIter, mstrPolicyNo, mstrProduct, mstrInceptionDate, mstrExpirationDate;

    // The command text that reads the list for the key kept at load.
    QString PaymentHistoryCommand() const;

private:
    void Form_Load();
    void cmdOK_Click();
    void txtPolicyNo_KeyPress(qint16& keyAscii);
    void PH_InitGrid();
    void PH_LoadPolicyFields();
    void PH_LockPolicyFields();
    void ShowPaymentHistory();
    bool LoadPaymentHistory();
    void PH_FillGrid(const QVector<QStringList>& rows);
    void fitColumns();
};

}  // namespace koru
