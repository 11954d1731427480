#pragma once
// The language choice after login. Accept downloads the language's labels and messages into
// the session's two record files and opens them as the session's text sources.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmLanguageSelect;
}

namespace koru {

class frmLanguageSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmLanguageSelect(QWidget* parent = nullptr);
    ~frmLanguageSelect() override;

    QComboBox* cmbLanguage = nullptr;
    QComboBox* cmbDate = nullptr;
    QLineEdit* txtDateFormat = nullptr;
    QPushButton* cmdOK = nullptr;

    // Public method: fills cmbLanguage with the reference group's languages.
    void frmLanguageSelect_LoadLanguages();

private:
    Ui::frmLanguageSelect* ui_;
};

}  // namespace koru
