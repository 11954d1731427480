#pragma once
// The quick-quote command's choice between a non-binding indication and a quote; the answer
// is giQuoteOption.

#include "ui_frmOptionSelect.h"

#include <QDialog>

namespace koru {

class frmOptionSelect : public QDialog, public Ui::frmOptionSelect {
    Q_OBJECT
public:
    explicit frmOptionSelect(QWidget* parent = nullptr);

protected:
    void reject() override;
};

}  // namespace koru
