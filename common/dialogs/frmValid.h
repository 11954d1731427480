#pragma once
// The validation list: the messages of a validation pass (lstValid), or a free text of several
// lines (txtValid); Save answers "go on all the same", Close stops. Modal, loaded for one pass.

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class frmValid;
}

namespace koru {

class frmValid : public QDialog {
    Q_OBJECT
public:
    explicit frmValid(QWidget* parent = nullptr);
    ~frmValid() override;

    QListWidget* lstValid = nullptr;
    QPlainTextEdit* txtValid = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::frmValid* ui_;
};

}  // namespace koru
