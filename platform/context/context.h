#pragma once
// The sign-on context: who the workstation's user is and where they sign on. It comes from the
// context file XQ5CTX.INI in the Windows directory, section [Context]:
//
//   ServerName=OFFICE          (a server name of WIN.INI [SQLSERVER], or a place sqlite:DIR)
//   DBName=KORU
//   USERID=JSMITH
//   GroupID=UNDERWRITER
//   RefGroup=CHN001
//   LocalLogin=YES             (the server trusts this user without a password)
//
// The file must be readable by its owner only and never holds a password: unless the login is
// local, Connect asks for the password with the sign-on dialog. Without a file, the embedded
// default server of this user (when it exists) gives its local demo login.

#include <QString>

#include <functional>

namespace koru::context {

inline constexpr const char* kContextFileName = "XQ5CTX.INI";

// Values given on the program's own command line (--server, --database, --user); they take
// the place of the file's values.
struct Overrides {
    QString server;
    QString database;
    QString user;
};
void setOverrides(const Overrides& overrides);

// The embedded default server directory of this user (it may not exist).
QString EmbeddedServerDir();

// Asks the server whether it takes a user id and password: the refusal to show in the sign-on
// dialog before it asks again, or empty when the sign-on may go on (also when the failure is
// not the password's: the login reports that itself).
using SignOnCheck = std::function<QString(const QString& server, const QString& user, const QString& password)>;

// Passwords the sign-on dialog takes before it gives up.
inline constexpr int kSignOnTries = 3;

enum class SignOn { Given, Cancelled, Refused };

class XQ5Context {
public:
    QString AppName;
    QString ServerName;
    QString USERID;
    QString Password;
    QString DBName;
    QString GroupID;
    QString RefGroup;
    // Checks each password the dialog takes; without it the first one is taken unchecked.
    SignOnCheck CheckSignOn;
    // Set when Connect failed because the server refused every password tried.
    bool SignOnRefused = false;

    // True when the context of the signed-on user is available (after the sign-on dialog, when
    // it had to ask). The reason of a refusal goes to the log.
    bool Connect();
    void Disconnect();
};

// The sign-on dialog: asks for the user id (prefilled) and the password of a server. With a
// check, a refused password is asked again with the refusal shown in the dialog, kSignOnTries
// passwords in all; Refused after the last one.
SignOn AskSignOn(const QString& appName, const QString& server, QString& user, QString& password,
                 const SignOnCheck& check = {});

}  // namespace koru::context
