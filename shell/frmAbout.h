#pragma once
// The About box of the main menu.

#include <QDialog>

class QLabel;
class QPushButton;

namespace Ui {
class frmAbout;
}

namespace koru {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    QPushButton* cmdOK = nullptr;
    QLabel* lblKORU = nullptr;
    QLabel* lblVer = nullptr;

private:
    Ui::frmAbout* ui_;
};

}  // namespace koru
