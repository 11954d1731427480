#pragma once
// DBA Functions: the support functions of the application (freeing and cleaning up WIPs,
// expiring old quotes and cover notes, the SQL trace and the users' profiles), opened from the
// main menu with the menu disabled.

#include "platform/forms/loaded.h"
#include "ui_frmDba.h"

#include <QDialog>

namespace koru {

class frmDba : public QDialog, public Ui::frmDba, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmDba(QWidget* parent = nullptr);
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override;
};

}  // namespace koru
