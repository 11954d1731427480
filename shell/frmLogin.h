#pragma once
// The login screen. Loading it runs the login with the credentials start-up holds; it is shown
// only when the password has expired, for the user to give a new one.

#include "platform/forms/loaded.h"
#include "ui_frmLogin.h"

#include <QDialog>
#include <QStringList>

namespace koru {

class frmLogin : public QDialog, public Ui::frmLogin, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Loads the screen: its load steps, then the login.
    explicit frmLogin(QWidget* parent = nullptr);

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
};

}  // namespace koru
