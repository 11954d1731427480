#pragma once
// Cores of the login screen: the language set-up of its load, the login, the password change,
// the user's expiry and suspension, and the reports data source.

#include <QString>

namespace koru {
class frmLogin;

// True once a login has passed every check; start-up goes on only then.
inline bool gbLoginComplete = false;

// Settings file of the report engine's data sources, in the Windows directory.
inline constexpr const char* kDataSourceFile = "REPORTS.INI";

// The rule for a new password: at least 5 characters, letters only, trailing blanks ignored.
// Gives the password to set, its letters' case as typed, since the sign-on sends the password
// as typed and stored logins keep case; or "error1" / "error2" after the rule's message.
QString PreparePassword(const QString& password);

// What the login screen shows for a database: its environment.
QString EnvironmentName(const QString& database);

}  // namespace koru

namespace koru::LogIn_cr {

bool Form_Load_Core(frmLogin& screen);
bool cmdLogin_Click_Core(frmLogin& screen);
bool cmdCancel_Click_Core(frmLogin& screen);
bool Form_QueryUnload_Core(frmLogin& screen, bool& cancel, int unloadMode);
bool Form_GotFocus_Core(frmLogin& screen);
bool cmbLanguage_click_Core(frmLogin& screen);
bool txtPassword_InvalidKey_Core();
bool txtNewPassword_InvalidKey_Core(frmLogin& s);
// The rule a new password follows, in the user's language.
QString NewPasswordRule();
bool fncGetUserInfo_Core(frmLogin& screen, bool& result);
bool fncUpdExpireDate_Core(frmLogin& screen, bool& result);
bool fncCreateDataSource_Core(frmLogin& screen, bool& result);
bool subUpdSuspend_Core(frmLogin& screen, bool& result);
bool subFSaveCaptions_Core(frmLogin& screen);
bool subFRestoreCaptions_Core(frmLogin& screen);
bool subFRetrieveLanguage_Core(frmLogin& screen);
bool subSetcmbLanguageIndex_Core(frmLogin& screen);

}  // namespace koru::LogIn_cr
