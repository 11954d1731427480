#pragma once
// "Enter Validity Period": how many days the quote of the WIP in work stays valid, shown modally
// by Quote. It stays open while the server does not take the days.

#include "ui_frmCHNQuoteValidityPeriod.h"

#include <QDialog>

namespace koru {

class frmCHNQuoteValidityPeriod : public QDialog, public Ui::frmCHNQuoteValidityPeriod {
    Q_OBJECT
public:
    explicit frmCHNQuoteValidityPeriod(QWidget* parent = nullptr);

protected:
    // Esc and the close box do what OK does: the quote goes on with the days saved.
    void reject() override;
};

}  // namespace koru
