#pragma once
// "QQ Menu": ends the entry of a quick quote, over its general information: Save keeps it, Quote
// marks it quoted and prints, Convert continues it as new business on the full screen, Cancel
// goes back to the indication.

#include "ui_frmQQMenu.h"

#include <QDialog>

namespace koru {

class frmQQMenu : public QDialog, public Ui::frmQQMenu {
    Q_OBJECT
public:
    explicit frmQQMenu(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void reject() override;  // Esc is Cancel
};

}  // namespace koru
