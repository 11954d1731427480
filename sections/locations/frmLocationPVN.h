#pragma once
// The China location screen ("KORU ADDRESS/LOCATION", screen code "FRMLOCNGER"): the risk locations
// of the policy in work, one at a time, with address, occupancy and industry codes, CRESTA zone,
// key-location mark and survey. Its handlers only run each event's before-hook, core and after-hook
// (LocationPVN_ba, LocationPVN_cr); the address cascade is the shared one (addresslists.h).

#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"

#include "ui_frmLocationPVN.h"

#include <QDialog>

#include <array>
#include <functional>

namespace koru {

class frmLocationPVN : public QDialog, public Ui::frmLocationPVN, public AutoStoreLocationScreen {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmLocationPVN(QWidget* parent = nullptr);

    // --- Public methods, called by name from the hooks and cores -----------------------------------
    void frmLocationPVN_CleanupFields();
    void frmLocationPVN_ClearLocDetails();
    void frmLocationPVN_AddModLocationRec();
    void frmLocationPVN_DeleteLocationRec();
    void frmLocationPVN_DisplayLocList();
    void frmLocationPVN_DisplayMailAddress();
    void frmLocationPVN_DispLocDetails();
    void frmLocationPVN_load_LocalOccupancy();
    void frmLocationPVN_PopulateLists();
    void frmLocationPVN_SetForeignAddressControls();
    void frmLocationPVN_SetLocalAddressControls();
    // Stores the location the load filled in without the screen being shown (the Save chain).
    void frmLocationPVN_Location() override;
    Q_INVOKABLE void SetAddressControlMode(bool bUseLocalFlag);

    // --- Events the cores run again ----------------------------------------------------------------
    // On every return to the screen: when it is shown and when a sub-screen it opened has closed.
    void Form_Activate();
    // The Save chain that Save, Addl Interests, Engg. Request and frmLocationPVN_Location run.
    void cmdOK_Click();
    void cmdCancel_Click();
    // A click, a double-click and Ctrl+W on the list all show the chosen location.
    void lstLocation_dblclick();
    void optAddModDel_Click(qint16 index);

    // --- Form state ---------------------------------------------------------------------------------
    qint16 m_nAddModDel = 0;       // 0 Add, 1 Modify, 2 Delete
    QString m_strWipNo;            // the WIP number taken at load
    bool m_bAddlInterest = false;  // the Save chain runs for Addl Interests
    bool m_bEnggRequest = false;   // the Save chain runs for Engg. Request
    qint16 m_nEnggSurvey = 0;      // 1 after Engg. Request, until its survey screen has closed
    GridRow m_LocRow;              // worksheet row of the location added or modified
    QString m_strLocNo;            // location number of the chosen list item
    QString m_strLocDesc;          // its description
    bool m_bEditable = false;      // loaded outside enquiry and cancellation
    bool m_bUseLocalAddr = true;   // the local address layout is shown
    QString m_strCountryCd;        // country of the address on the screen, to notice a change
    QString m_strSICCd;            // standard industry code of the location displayed
    // Public variables of the form.
    QString m_strStdIndCd;  // standard industry code of the local occupancy in hand
    QString m_strICCCd;     // industry class code in hand

    // The option array optAddModDel(0) to (2).
    std::array<QRadioButton*, 3> optAddModDel{};

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Close, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }

private:
    void wire();
    void wireCodeBox(QLineEdit* box, QComboBox* list, std::function<bool()> gotFocus, std::function<bool()> lostFocus);
};

}  // namespace koru
