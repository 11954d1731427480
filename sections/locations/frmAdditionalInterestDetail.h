#pragma once
// The additional interests of one location of the policy in work ("Additional Interests"):
// mortgagees, lien holders, beneficiaries and additional insureds, one at a time, with their
// address. The opener hands over only the location (gstrCurLocNo) and shows the screen modally; the
// screen writes each interest itself. Its handlers only run each event's before-hook, core and
// after-hook (AdditionalInterestDetail_ba, AdditionalInterestDetail_cr); the hooks and cores take the
// form, whose members below keep the interest in hand between events.

#include "ui_frmAdditionalInterestDetail.h"

#include <QDialog>

#include <array>

namespace koru {

class frmAdditionalInterestDetail : public QDialog, public Ui::frmAdditionalInterestDetail {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmAdditionalInterestDetail(QWidget* parent = nullptr);

    // --- Public methods, called by name from the hooks and cores -----------------------------------
    void frmAdditionalInterestDetail_clearall();
    void frmAdditionalInterestDetail_FillupForm();
    void frmAdditionalInterestDetail_GetAddIntData();
    void frmAdditionalInterestDetail_GetLienHolderAddress();
    void frmAdditionalInterestDetail_GetLienHolders(QWidget* list, qint16 width);
    void frmAdditionalInterestDetail_ProtectAddressDetail(bool flag);
    void frmAdditionalInterestDetail_SetLocalAddressControls();
    void frmAdditionalInterestDetail_SetForeignAddressControls();
    // The local (True) or foreign address layout; the flag is kept in gbUseLocalAddress.
    Q_INVOKABLE void SetAddressControlMode(bool bUseLocalFlag);

    // --- Events the cores run again ----------------------------------------------------------------
    void Form_Activate();
    void optAddModDel_Click(qint16 index);

    // --- The interest in hand ----------------------------------------------------------------------
    QString m_strIntTypeCd;   // its type code
    QString m_strIntName;     // its name
    QString m_strIntSeqNo;    // its sequence number (for a new one the highest plus 1)
    QString m_strAddr1;       // address lines 1 and 2
    QString m_strAddr2;
    QString m_strZip;         // postal code
    QString m_strPhone;       // telephone and fax
    QString m_strFax;
    QString m_strAcctNo;      // account or reference number
    QString m_strAction;      // what Save does: "A" add, "M" modify, "D" delete
    QString m_strLastSeqNo;   // the highest sequence number of the list ("0" for none)
    QString m_strLocNo;       // the location whose interests are shown
    qint16 m_nCodeWidth = 0;  // description width of the type list's items
    QString m_strCountryCd;   // the country last chosen, to notice a change

    // The option array optAddModDel(0) to (2).
    std::array<QRadioButton*, 3> optAddModDel{};

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Close, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }

private:
    void wire();
};

}  // namespace koru
