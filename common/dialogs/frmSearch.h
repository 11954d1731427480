#pragma once
// Finds a value in one column of the worksheet grid handed over in gobjSearchGrid: the first
// match from the top, then on from the active cell up or down. Stays open for Find Next.

#include "ui_frmSearch.h"

#include <QDialog>

namespace koru {

class frmSearch : public QDialog, public Ui::frmSearch {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
