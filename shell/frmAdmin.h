#pragma once
// Administrative Tasks: the launcher of the office's administration tasks, opened from the main
// menu with the menu disabled; the process status is one of them.

#include "platform/forms/loaded.h"
#include "ui_frmAdmin.h"

#include <QDialog>

namespace koru {

class frmAdmin : public QDialog, public Ui::frmAdmin, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmAdmin(QWidget* parent = nullptr);
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override;
};

}  // namespace koru
