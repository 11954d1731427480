#pragma once
// Display Currency: the currency the amounts of the policy in work are shown in. The screen only
// records the choice (common/globals.h); each screen that shows amounts converts its own.

#include "ui_frmDispCur.h"

#include <QDialog>

namespace koru {

class frmDispCur : public QDialog, public Ui::frmDispCur {
    Q_OBJECT
public:
    explicit frmDispCur(QWidget* parent = nullptr);

    // OK for a caller that loaded the screen without showing it: after a failed conversion the
    // rating screen records the entry the load selected, the policy currency.
    void cmdOk_Click_Substitute();

protected:
    // Escape leaves as Cancel does.
    void reject() override { cmdCancel->click(); }

private:
    // Shows the chosen entry in a box; kept for checking a list by hand, nothing calls it.
    void showChoice();
};

}  // namespace koru
