#pragma once
// Type: asks whether the producer the producer search is creating is an individual or an
// organisation. OK leaves the screen loaded and hidden, so that the producer detail screen can
// read the choice and the next creation shows it again; Cancel unloads it.

#include "platform/forms/loaded.h"

#include "ui_frmProdType.h"

#include <QDialog>

namespace koru {

class frmProdType : public QDialog, public Ui::frmProdType, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProdType(QWidget* parent = nullptr);

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
