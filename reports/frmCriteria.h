#pragma once
// Commercial Lines Reports: the chosen report's criteria, one box each as its definition asks,
// under the report's title; OK runs the report to the PDF viewer.

#include "platform/reports/report.h"
#include "ui_frmCriteria.h"

#include <QDialog>
#include <QLineEdit>
#include <QVector>

namespace koru {

class frmCriteria : public QDialog, public Ui::frmCriteria {
    Q_OBJECT
public:
    explicit frmCriteria(QWidget* parent = nullptr);

    reports::ReportDefinition mDefinition;
    QVector<QLineEdit*> mCriteriaBoxes;  // in the definition's order, named txt + criterion

protected:
    void reject() override;
};

}  // namespace koru
