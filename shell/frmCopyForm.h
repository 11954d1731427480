#pragma once
// The start-up screen: loaded once and never shown as a working screen; its load runs the
// start-up. It stays loaded, hidden, while the program runs.

#include <QWidget>

class QLabel;
class QPushButton;

namespace Ui {
class frmCopyForm;
}

namespace koru {

class frmCopyForm : public QWidget {
    Q_OBJECT
public:
    explicit frmCopyForm(QWidget* parent = nullptr);
    ~frmCopyForm() override;

    QPushButton* cmdOK = nullptr;
    QLabel* lblExeDt = nullptr;
    // True when the load reached the first screen.
    bool mbStarted = false;

private:
    Ui::frmCopyForm* ui_;
};

}  // namespace koru
