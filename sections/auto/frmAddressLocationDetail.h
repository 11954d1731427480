#pragma once
// The individual automobile screen ("KORU Individual Automobile", screen code "FRMAUTONFLT"): the
// vehicles of the policy in work as its worksheet locations, each with its Auto Name and address.
// Added, renamed and deleted vehicles take their worksheet rows along; Addl Interests stores the
// vehicle first and opens its additional interests. Enquiry and view-only transactions only show.
// The handlers run the cores of autoindi_cr; the screen's hooks do nothing.

#include "worksheet/gridrow.h"

#include "ui_frmAddressLocationDetail.h"

#include <QDialog>

#include <array>

namespace koru {

class frmAddressLocationDetail : public QDialog, public Ui::frmAddressLocationDetail {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmAddressLocationDetail(QWidget* parent = nullptr);

    void cmdOK_Click();
    void optAddModDel_Click(qint16 index);
    void Form_Activate();

    qint16 miAddModDel = 0;  // 0 Add, 1 Modify, 2 Delete
    bool mbAddlInt = false;  // only while Addl Interests runs the Save handling
    QString mstrLocNo;       // the location last shown from the list
    QString mstrFleetName;   // its name as listed
    QString mstrCountryCd;   // the country chosen in cmbCountry
    GridRow m_row;           // the worksheet row of a location added or renamed

    std::array<QRadioButton*, 3> optAddModDel{};

protected:
    // Escape is Close, which unloads the screen.
    void reject() override { cmdCancel->click(); }
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void wire();
};

}  // namespace koru
