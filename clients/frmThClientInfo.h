#pragma once
// The client information screen of the country edition: the client in work with its names,
// producers, phones, e-mail addresses, country, client type and flags.

#include "ui_frmThClientInfo.h"

#include <QDialog>

namespace koru {

class frmThClientInfo : public QDialog, public Ui::frmThClientInfo {
    Q_OBJECT
public:
    explicit frmThClientInfo(QWidget* parent = nullptr);
};

}  // namespace koru
