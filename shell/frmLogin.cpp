/*
 * Runs the login as part of building the screen: the constructor binds the controls, runs the load
 * core and then the same core as the Login button. The other methods are thin wrappers that run a
 * core function through RunEvent and, where there is one, hand back its result. The window events
 * for focus and closing take the same route.
 */
#include "shell/frmLogin.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "shell/LogIn_cr.h"

#include <QEvent>
#include <QRegularExpressionValidator>

namespace koru {

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The new password takes letters only, so that what is typed is what is set; anything else
    // is refused with a beep.
    txtNewPassword->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]*")), txtNewPassword));
    forms::markLoaded(this);

    // The bindings come before the load and the login below, so control changes made by those
    // steps can already reach the cores.
    forms::bind(cmdLogin, &QPushButton::clicked, [this] { return LogIn_cr::cmdLogin_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return LogIn_cr::cmdCancel_Click_Core(*this); });
    forms::bind(cmbLanguage, &QComboBox::currentIndexChanged,
                [this] { return LogIn_cr::cmbLanguage_click_Core(*this); });
    forms::bind(txtPassword, &QLineEdit::inputRejected, [] { return LogIn_cr::txtPassword_InvalidKey_Core(); });
    forms::bind(txtNewPassword, &QLineEdit::inputRejected, [this] { return LogIn_cr::txtNewPassword_InvalidKey_Core(*this); });

    forms::RunEvent({}, [this] { return LogIn_cr::Form_Load_Core(*this); });
    // Loading the screen is the login, whatever the load's steps gave.
    forms::RunEvent({}, [this] { return LogIn_cr::cmdLogin_Click_Core(*this); });
}

void frmLogin::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return LogIn_cr::Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

void frmLogin::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] { return LogIn_cr::Form_GotFocus_Core(*this); });
}

void frmLogin::reject() {
    // Esc is the same as the window's close button.
    bool cancel = false;
    // The base class is not called, so Esc closes nothing unless the core does.
    QueryUnload(cancel, forms::vbFormControlMenu);
}

// The result starts as false, so a core that stops before setting it counts as a failure. The
// three methods that follow work the same way.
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

// Returns nothing and drops RunEvent's answer, as do the methods below, so a caller cannot tell
// whether the core finished.
void frmLogin::subFSaveCaptions() {
    forms::RunEvent({}, [this] { return LogIn_cr::subFSaveCaptions_Core(*this); });
}

void frmLogin::subFRestoreCaptions() {
    forms::RunEvent({}, [this] { return LogIn_cr::subFRestoreCaptions_Core(*this); });
}

void frmLogin::subFRetrieveLanguage() {
    forms::RunEvent({}, [this] { return LogIn_cr::subFRetrieveLanguage_Core(*this); });
}

// If the core moves cmbLanguage to another index, the binding in the constructor runs the language
// click core too.
void frmLogin::subSetcmbLanguageIndex() {
    forms::RunEvent({}, [this] { return LogIn_cr::subSetcmbLanguageIndex_Core(*this); });
}

}  // namespace koru
