#pragma once
// The About box of the main menu.

#include "ui_frmAbout.h"

#include <QDialog>

namespace koru {

class frmAbout : public QDialog, public Ui::frmAbout {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

}  // namespace koru
