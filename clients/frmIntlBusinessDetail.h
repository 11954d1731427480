#pragma once
// International Business Information: the payment method (from the list of the manager code the
// policy details chose), the production office and the request number of the policy in work.
// It stays loaded once used, keeping what was entered: the policy details' OK reads it.

#include "platform/forms/loaded.h"

#include "ui_frmIntlBusinessDetail.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmIntlBusinessDetail : public QDialog, public Ui::frmIntlBusinessDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmIntlBusinessDetail(QWidget* parent = nullptr);

    QString mstrMethodManagerCd;  // the manager whose payment methods the list holds
    // The entries as the screen was shown: Cancel puts them back.
    int miShownMethod = -1;
    int miShownOffice = -1;
    QString mstrShownRequestNo;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
