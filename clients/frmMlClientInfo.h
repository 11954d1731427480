#pragma once
// The client information screen of the Malaysia layout: names, type, two producers, the mailing
// address picked by state, postal code, city and district with its territory (East or West
// Malaysia), the country and the phones; the buttons to the second address, the contacts, the
// additional information and the client's policies. Its logic lives in its own handlers.

#include "platform/forms/loaded.h"

#include "ui_frmMlClientInfo.h"

#include <QDialog>
#include <QStringList>

namespace koru {

class frmMlClientInfo : public QDialog, public Ui::frmMlClientInfo, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmMlClientInfo(QWidget* parent = nullptr);
    ~frmMlClientInfo() override;

    // Copies the screen into gClientRecord; nothing is checked or written to the database.
    void MoveScreenToRecord();
    // True when every mandatory entry is there; else one box lists what is missing.
    bool CheckMandatoryFields();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    // Codes in step with the cascade lists, by list position.
    QStringList mStateCodes, mCityCodes, mDistrictCodes, mZipCodes;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Cancel: the record is emptied and the search comes back, as Cancel does.
    void reject() override { cmdCancel->click(); }

private:
    void Form_Load();
    void Form_Activate();
    void ShowClientData();
    void ShowStoredClient();
    void CloseSubScreens();
    void CancelSteps();
    void cmbInsuredType_Click();
    void cmbState_Click();
    void cmbState_DropDown();
    void cmbPostalCd_DropDown();
    void cmbCity_DropDown();
    void cmbDistrict_DropDown();
    void cmdOK_Click();
    void cmdAddInsInfo_Click();
    void cmdAddress2_Click();
    void cmdContact_Click();
    void cmdViewPolicies_Click();
    // Producer rows 0 and 1.
    void wireProducerRow(int row);
    void lookUpProducer(int row);
    void producerCodeChanged(int row);
    void producerNameKey(int row, qint16& key);
    void commissionLeft(int row);
    void percentClicked(int row);
    void setTerritory(const QString& code);

    bool cancelling_ = false;
};

}  // namespace koru
