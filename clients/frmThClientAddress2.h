#pragma once
// Client Address Two: the second address of the client in work, picked from the province, city,
// district and postal-code lists for the home country or typed for any other. Works on the
// record's address-two fields only; the client screen saves them with the client.

#include "platform/forms/loaded.h"

#include "ui_frmThClientAddress2.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmThClientAddress2 : public QDialog, public Ui::frmThClientAddress2, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmThClientAddress2(QWidget* parent = nullptr);

    // Public methods the cascade and the hooks call by name.
    Q_INVOKABLE void SetAddressControlMode(bool bLocal);
    void SetLocalAddressControls() { SetAddressControlMode(true); }
    void SetForeignAddressControls() { SetAddressControlMode(false); }
    bool FormValid();

    QString mstrLastCountryCd;  // the code of the country last shown

protected:
    // Escape is Cancel; a hidden screen would only keep what was typed out of reach.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
