#pragma once
// OSP Style Select: how an endorsement out of sequence is treated. Only One Time can be chosen;
// OK confirms it, Cancel drops the endorsement, the close box leaves the choice as it was.

#include "platform/forms/loaded.h"

#include "ui_frmOSPStyleSelect.h"

#include <QDialog>

namespace koru {

class frmOSPStyleSelect : public QDialog, public Ui::frmOSPStyleSelect, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmOSPStyleSelect(QWidget* parent = nullptr);

    void Unload(bool& cancel) override;
};

namespace OSPStyleSelect_cr {

bool Form_Load_Core(frmOSPStyleSelect& s);
bool optOneShot_Click_Core(frmOSPStyleSelect& s);
bool cmdOK_Click_Core(frmOSPStyleSelect& s);
bool cmdCancel_Click_Core(frmOSPStyleSelect& s);

}  // namespace OSPStyleSelect_cr
}  // namespace koru
