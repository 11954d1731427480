#pragma once
// The exit options when the user has failed requests in the queue: leave anyway, or review
// them on the process status screen first.

#include "platform/forms/loaded.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace Ui {
class frmExitOpt;
}

namespace koru {

class frmExitOpt : public QDialog, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmExitOpt(QWidget* parent = nullptr);
    ~frmExitOpt() override;

    QLabel* lblQuestion = nullptr;
    QRadioButton* optExit = nullptr;
    QRadioButton* optRevProcess = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::frmExitOpt* ui_;
};

}  // namespace koru
