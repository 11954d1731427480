#pragma once
// The exit options when the user has failed requests in the queue: leave anyway, or review
// them on the process status screen first.

#include "platform/forms/loaded.h"
#include "ui_frmExitOpt.h"

#include <QDialog>

namespace koru {

class frmExitOpt : public QDialog, public Ui::frmExitOpt, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmExitOpt(QWidget* parent = nullptr);

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace koru
