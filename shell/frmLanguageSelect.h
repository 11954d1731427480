#pragma once
// The language choice after login. Accept downloads the language's labels and messages into
// the session's two record files and opens them as the session's text sources.

#include "ui_frmLanguageSelect.h"

#include <QDialog>

namespace koru {

class frmLanguageSelect : public QDialog, public Ui::frmLanguageSelect {
    Q_OBJECT
public:
    explicit frmLanguageSelect(QWidget* parent = nullptr);

    // Public method: fills cmbLanguage with the reference group's languages.
    void frmLanguageSelect_LoadLanguages();
};

}  // namespace koru
