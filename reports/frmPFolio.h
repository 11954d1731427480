#pragma once
// Producer Portfolio Report: a producer's transactions in the office, run to the PDF viewer.

#include "ui_frmPFolio.h"

#include <QDialog>

namespace koru {

class frmPFolio : public QDialog, public Ui::frmPFolio {
    Q_OBJECT
public:
    explicit frmPFolio(QWidget* parent = nullptr);

protected:
    void reject() override;
};

}  // namespace koru
