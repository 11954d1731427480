#pragma once
// "Enter Policy Number": the number a new business is issued under, shown modally at issue.
// It proposes the number by this edition's rules, has the server record it on the WIP with the
// next endorsement number, releases the WIP and posts its bind. Handlers only run the cores
// (GetPolNo_cr.h) between their hooks (GetPolNo_ba.h).

#include "platform/forms/loaded.h"
#include "ui_frmGetPolNo.h"

#include <QDialog>

namespace koru {

class frmGetPolNo : public QDialog, public Ui::frmGetPolNo, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown). A load that can give no number leaves it
    // unloaded, cancelled: it is then never shown.
    explicit frmGetPolNo(QWidget* parent = nullptr);

    // Records the number on the WIP and reads the next endorsement number; true when both done.
    bool UpdatePolNo(QString& number);

    void QueryUnload(bool& cancel, int unloadMode) override;
    int exec() override;

    // While true, leaving the combo asks the server no more.
    bool numberAssigned = false;
    // The server's last number for the combo.
    QString serverNumber;

protected:
    // Esc is the close of the window.
    void reject() override;
};

}  // namespace koru
