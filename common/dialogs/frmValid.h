#pragma once
// The validation list: the messages of a validation pass (lstValid), or a free text of several
// lines (txtValid); Save answers "go on all the same", Close stops. Modal, loaded for one pass.

#include "ui_frmValid.h"

#include <QDialog>

namespace koru {

class frmValid : public QDialog, public Ui::frmValid {
    Q_OBJECT
public:
    explicit frmValid(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
