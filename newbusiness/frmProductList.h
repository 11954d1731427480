#pragma once
// The rights group's products, read once at start-up into a list that is never shown; the
// product lists of other screens are copied from it.

#include "ui_frmProductList.h"

#include <QWidget>

namespace koru {

class frmProductList : public QWidget, public Ui::frmProductList {
    Q_OBJECT
public:
    explicit frmProductList(QWidget* parent = nullptr);
    // Start-up reaches it by name: the shell does not link the new-business screens.
    Q_INVOKABLE void LoadGroupProductList();
};

}  // namespace koru
