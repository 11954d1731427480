#pragma once
// The quick-quote command's choice between a non-binding indication and a quote; the answer
// is giQuoteOption.

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace Ui {
class frmOptionSelect;
}

namespace koru {

class frmOptionSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmOptionSelect(QWidget* parent = nullptr);
    ~frmOptionSelect() override;

    QRadioButton* optIndication = nullptr;
    QRadioButton* optQuote = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void reject() override;

private:
    Ui::frmOptionSelect* ui_;
};

}  // namespace koru
