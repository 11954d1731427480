#pragma once
// The client information screen of the country edition: the client in work with its names,
// producers, phones, e-mail addresses, country, client type and flags.

#include <QDialog>

namespace Ui {
class frmThClientInfo;
}

namespace koru {

class frmThClientInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmThClientInfo(QWidget* parent = nullptr);
    ~frmThClientInfo() override;

    Ui::frmThClientInfo* ui() const { return ui_; }

private:
    Ui::frmThClientInfo* ui_;
};

}  // namespace koru
