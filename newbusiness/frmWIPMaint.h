#pragma once
// "WIP Maintainance": an administrator frees a WIP by its number and iteration, or, opened from
// "Clean Up Wip tables", discards its work copy.

#include "platform/forms/loaded.h"
#include "ui_frmWIPMaint.h"

#include <QDialog>

namespace koru {

class frmWIPMaint : public QDialog, public Ui::frmWIPMaint, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmWIPMaint(QWidget* parent = nullptr);
    void Unload(bool& cancel) override;

protected:
    void reject() override;  // Esc and the close box are Cancel
};

}  // namespace koru
