#pragma once
// Policy Selection / WIP Selection: the user finds the policy or the policy in work that the
// transaction chosen on the main menu works on, by number, client, producer or registration.

#include "platform/forms/loaded.h"
#include "policy/selection/selection_screen.h"

#include "ui_frmPolicySelect.h"

#include <QDialog>

namespace koru {

class frmPolicySelect : public QDialog,
                        public Ui::frmPolicySelect,
                        public PolicySelectScreen,
                        public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmPolicySelect(QWidget* parent = nullptr);

    QWidget& form() override { return *this; }
    forms::Grid& grdPolicySelect() override { return *Ui::frmPolicySelect::grdPolicySelect; }
    QLineEdit& txtPolicyNo() override { return *Ui::frmPolicySelect::txtPolicyNo; }
    QComboBox& cmbUserID() override { return *Ui::frmPolicySelect::cmbUserID; }
    QLineEdit& txtCertificateNo() override { return *Ui::frmPolicySelect::txtCertificateNo; }
    QPushButton& cmdPrint() override { return *Ui::frmPolicySelect::cmdPrint; }
    QPushButton& cmdExport() override { return *Ui::frmPolicySelect::cmdExport; }

    void QueryUnload(bool& cancel, int unloadMode) override;

    bool chkExtPolPrd_Clicked = false;  // the extend-period choice was made on this screen
    bool bOkLoop = false;               // a copy or an OK waits for the server: Cancel keeps the screen
    bool bCanceled = false;             // Cancel was pressed; ends such a wait
    QString strOldRefNo;                // gstrRefNo as it was at the load
    bool bRowClicked = false;           // a row was clicked since the grid was last cleared
    bool bOkPressed = false;            // OK is running (a click on a row then does nothing)

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
