#include "shell/frmLogin.h"

#include "platform/forms/event.h"
#include "shell/LogIn_cr.h"

#include "ui_frmLogin.h"

#include <QEvent>
#include <QRegularExpressionValidator>

namespace koru {

frmLogin::frmLogin(QWidget* parent) : QDialog(parent), ui_(new Ui::frmLogin) {
    ui_->setupUi(this);
    cmdLogin = ui_->cmdLogin;
    cmdCancel = ui_->cmdCancel;
    txtUserID = ui_->txtUserID;
    txtSQLServer = ui_->txtSQLServer;
    txtDatabase = ui_->txtDatabase;
    txtPassword = ui_->txtPassword;
    txtNewPassword = ui_->txtNewPassword;
    txtLanguage = ui_->txtLanguage;
    cmbLanguage = ui_->cmbLanguage;
    panMessage1 = ui_->panMessage1;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The new password takes letters and blanks; anything else is refused with a beep.
    txtNewPassword->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z ]*")), txtNewPassword));
    forms::markLoaded(this);

    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmbLanguage, &QComboBox::currentIndexChanged, this, [this] { cmbLanguage_click(); });
    connect(txtPassword, &QLineEdit::inputRejected, this,
            [] { forms::RunEvent({}, [] { return LogIn_cr::txtPassword_InvalidKey_Core(); }); });
    connect(txtNewPassword, &QLineEdit::inputRejected, this,
            [] { forms::RunEvent({}, [] { return LogIn_cr::txtNewPassword_InvalidKey_Core(); }); });

    forms::RunEvent({}, [this] { return LogIn_cr::Form_Load_Core(*this); });
    // Loading the screen is the login, whatever the load's steps gave.
    cmdLogin_Click();
}

frmLogin::~frmLogin() { delete ui_; }

void frmLogin::cmdLogin_Click() {
    forms::RunEvent({}, [this] { return LogIn_cr::cmdLogin_Click_Core(*this); });
}

void frmLogin::cmdCancel_Click() {
    forms::RunEvent({}, [this] { return LogIn_cr::cmdCancel_Click_Core(*this); });
}

void frmLogin::cmbLanguage_click() {
    forms::RunEvent({}, [this] { return LogIn_cr::cmbLanguage_click_Core(*this); });
}

void frmLogin::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return LogIn_cr::Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmLogin::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return LogIn_cr::Form_GotFocus_Core(*this); });
}

void frmLogin::reject() {
    // Esc is the same as the window's close button.
    bool cancel = false;
    QueryUnload(cancel, forms::vbFormControlMenu);
}

bool frmLogin::fncGetUserInfo() {
    bool result = false;
    forms::RunEvent({}, [&] { return LogIn_cr::fncGetUserInfo_Core(*this, result); });
    return result;
}

bool frmLogin::fncUpdExpireDate() {
    bool result = false;
    forms::RunEvent({}, [&] { return LogIn_cr::fncUpdExpireDate_Core(*this, result); });
    return result;
}

bool frmLogin::fncCreateDataSource() {
    bool result = false;
    forms::RunEvent({}, [&] { return LogIn_cr::fncCreateDataSource_Core(*this, result); });
    return result;
}

bool frmLogin::subUpdSuspend() {
    bool result = false;
    forms::RunEvent({}, [&] { return LogIn_cr::subUpdSuspend_Core(*this, result); });
    return result;
}

void frmLogin::subFSaveCaptions() {
    forms::RunEvent({}, [this] { return LogIn_cr::subFSaveCaptions_Core(*this); });
}

void frmLogin::subFRestoreCaptions() {
    forms::RunEvent({}, [this] { return LogIn_cr::subFRestoreCaptions_Core(*this); });
}

void frmLogin::subFRetrieveLanguage() {
    forms::RunEvent({}, [this] { return LogIn_cr::subFRetrieveLanguage_Core(*this); });
}

void frmLogin::subSetcmbLanguageIndex() {
    forms::RunEvent({}, [this] { return LogIn_cr::subSetcmbLanguageIndex_Core(*this); });
}

}  // namespace koru
