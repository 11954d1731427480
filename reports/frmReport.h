#pragma once
// Retroactive Reinsurance Activity Report: the transactions printed with their reinsurance
// attachment in a period, run to the PDF viewer.

#include "ui_frmReport.h"

#include <QDialog>

namespace koru {

class frmReport : public QDialog, public Ui::frmReport {
    Q_OBJECT
public:
    explicit frmReport(QWidget* parent = nullptr);

protected:
    void reject() override;
};

}  // namespace koru
