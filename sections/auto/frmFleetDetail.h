#pragma once
// The fleet automobile screen ("KORU Fleet Automobile", screen code "FRMAUTOFLET"): the fleets of
// the policy in work as its worksheet locations, a name each. Added, renamed and deleted fleets take
// their worksheet rows along; Addl Interests stores the fleet first and opens its additional
// interests. Enquiry and view-only transactions only show. The handlers run the cores of AutoLoc_cr;
// the screen's hooks do nothing.

#include "worksheet/gridrow.h"

#include "ui_frmFleetDetail.h"

#include <QDialog>

#include <array>

namespace koru {

class frmFleetDetail : public QDialog, public Ui::frmFleetDetail {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmFleetDetail(QWidget* parent = nullptr);

    void cmdOK_Click();
    void optAddModDel_Click(qint16 index);

    qint16 miAddModDel = 0;  // 0 Add, 1 Modify, 2 Delete
    bool mbAddlInt = false;  // only while Addl Interests runs the Save handling
    QString mstrLocNo;       // the picked fleet
    QString mstrFleetName;   // its name as listed
    QString mstrStatus;      // its status letter
    GridRow m_row;           // the worksheet row of a fleet added or renamed

    std::array<QRadioButton*, 3> optAddModDel{};

protected:
    // Escape is Close, which unloads the screen.
    void reject() override { cmdCancel->click(); }

private:
    void wire();
};

}  // namespace koru
