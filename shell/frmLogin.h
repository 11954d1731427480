#pragma once
// The login screen. Loading it runs the login with the credentials start-up holds; it is shown
// only when the password has expired, for the user to give a new one.

#include "platform/forms/loaded.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmLogin;
}

namespace koru {

class frmLogin : public QDialog, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Loads the screen: its load steps, then the login.
    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtSQLServer = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtNewPassword = nullptr;
    QLineEdit* txtLanguage = nullptr;
    QComboBox* cmbLanguage = nullptr;
    QLabel* panMessage1 = nullptr;

    // State the cores keep.
    QString mstrDateFormat;
    QString mstrSuspendFlag;
    QString mstrPasswordExpiry;
    qint16 miPasswordDays = 30;
    bool mbPasswordExpired = false;  // the login stopped at the expired password
    QString mstrCurrentLanguage;
    QStringList mastrSavedCaptions;
    bool mbLanguageComboReady = false;

    // Public methods.
    bool fncGetUserInfo();
    bool fncUpdExpireDate();
    bool fncCreateDataSource();
    bool subUpdSuspend();
    void subFSaveCaptions();
    void subFRestoreCaptions();
    void subFRetrieveLanguage();
    void subSetcmbLanguageIndex();

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void cmdLogin_Click();
    void cmdCancel_Click();
    void cmbLanguage_click();

    Ui::frmLogin* ui_;
};

}  // namespace koru
