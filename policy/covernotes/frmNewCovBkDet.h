#pragma once
// A new cover-note book for the producer chosen on the book list: its number, first and last
// note and issue date, checked, confirmed, recorded and queued for printing.

#include "ui_frmNewCovBkDet.h"

#include <QDialog>

namespace koru {

class frmNewCovBkDet : public QDialog, public Ui::frmNewCovBkDet {
    Q_OBJECT
public:
    explicit frmNewCovBkDet(QWidget* parent = nullptr);

protected:
    void reject() override;
};

}  // namespace koru
