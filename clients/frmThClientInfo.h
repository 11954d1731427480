#pragma once
// The client information screen of the country edition: the client in work with its names,
// producers, phones, e-mail addresses, country, address layout, client type and flags, and the
// buttons to its sub-screens.

#include "platform/forms/loaded.h"

#include "ui_frmThClientInfo.h"

#include <QDialog>

namespace koru {

class frmThClientInfo : public QDialog, public Ui::frmThClientInfo, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmThClientInfo(QWidget* parent = nullptr);

    // Public methods the client routines and the sub-screens call by name.
    Q_INVOKABLE void SetAddressControlMode(bool bUseLocalFlag);
    void frmThClientInf_LoadClientData();
    void frmThClientInf_Loaddata();
    void frmThClientInf_UnloadForms();
    void frmThClientInf_FormValid(bool& blnFrmValid);
    // The address grid.
    Q_INVOKABLE void sDisplayGridLabelsAddress();
    Q_INVOKABLE void sSetupAddressGrid(const QString& countryCd);
    Q_INVOKABLE void sSetCountry(const QString& countryCd);
    Q_INVOKABLE QString fValidateAddress();
    // Runs on every return to the screen: when it is shown and when a sub-screen closes.
    void Form_Activate();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    QString mstrLastCountryCd;    // the country cmbCountry showed when last looked at
    QString mstrRecordCountryCd;  // the code of the record's own country, kept by the load
    bool mbUseLocalAddress = true;
    bool mbFormValid = false;  // the result of the last validation

protected:
    void wireProducerSlots();
    void showEvent(QShowEvent* event) override;
    // Escape is Cancel: it asks before the edits go and unloads the screen, where a dialog's own
    // Escape would only hide it with the edits still in it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
