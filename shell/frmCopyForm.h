#pragma once
// The start-up screen: loaded once and never shown as a working screen; its load runs the
// start-up. It stays loaded, hidden, while the program runs.

#include "ui_frmCopyForm.h"

#include <QWidget>

namespace koru {

class frmCopyForm : public QWidget, public Ui::frmCopyForm {
    Q_OBJECT
public:
    explicit frmCopyForm(QWidget* parent = nullptr);

    // True when the load reached the first screen.
    bool mbStarted = false;
};

}  // namespace koru
