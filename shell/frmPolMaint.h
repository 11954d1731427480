#pragma once
// The policy maintenance chooser: a mid-term change of producer or a cancel/rewrite, each button
// enabled by the user's right to it.

#include "ui_frmPolMaint.h"

#include <QDialog>

namespace koru {

class frmPolMaint : public QDialog, public Ui::frmPolMaint {
    Q_OBJECT
public:
    explicit frmPolMaint(QWidget* parent = nullptr);

private:
    bool Form_Load();
    bool cmdCancRewrite_Click();
};

}  // namespace koru
