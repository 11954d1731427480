#pragma once
// Report Selection: the reference group's reports, then the fixed options; OK (or a double-click)
// opens the screen that runs the chosen one. Each report row keeps its file and id with it.

#include "ui_frmCHNCReports.h"

#include <QDialog>

namespace koru {

class frmCHNCReports : public QDialog, public Ui::frmCHNCReports {
    Q_OBJECT
public:
    explicit frmCHNCReports(QWidget* parent = nullptr);

    // Chosen last: a report row's name, file and id, or an option's text.
    QString mstrChosenName, mstrChosenFile, mstrChosenId;

protected:
    void reject() override;
};

}  // namespace koru
