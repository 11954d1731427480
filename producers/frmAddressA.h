#pragma once
// Address: the typed address list of the producer in hand, one line per address and one address
// at a time in the entry fields, in the home-country layout (district and city lists that derive
// the province) or the foreign one (everything typed). Opened modally by ShowAddressList; what
// it holds reaches the database only with the producer's insert or update.

#include "platform/forms/loaded.h"

#include "ui_frmAddressA.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmAddressA : public QDialog, public Ui::frmAddressA, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmAddressA(QWidget* parent = nullptr);

    // Public methods of the layouts, called by name from the list and the screen's routines.
    void frmAddressA_SetLocalAddressControls();
    void frmAddressA_SetForeignAddressControls();

    void QueryUnload(bool& cancel, int unloadMode) override;

    // txtAddress(1) to txtAddress(3).
    QLineEdit* txtAddress(int index) const;
    // False in producer maintenance's view state.
    bool editable() const;

    QString mstrHomeCountryName;  // the home country's description in the country list
    QString mstrCountryCd;        // the country the entry fields last switched to
    // A country the screen's own routines select is no choice of the user's: it clears nothing.
    bool mbCountryByCode = false;

protected:
    void changeEvent(QEvent* event) override;
    // Escape is Cancel, with its question.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
