#pragma once
// Individual Additional Information: an individual client's title, birth date, sex, marital
// status, salary, occupation, race and tax exemption. Works on gClientRecord; the client screen
// saves them with the client.

#include "platform/forms/loaded.h"

#include "ui_frmClientAdditionallnfo.h"

#include <QDialog>

namespace koru {

class frmClientAdditionallnfo : public QDialog, public Ui::frmClientAdditionallnfo, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmClientAdditionallnfo(QWidget* parent = nullptr);

protected:
    // Escape is Cancel: the record keeps what it had.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
