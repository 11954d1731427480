#pragma once
// The security connection and the checks before a login: the login connection with the user's
// own credentials, the localisation file, the reference group, the server's date, the regional
// date format, and the small helpers of the login.

#include <QString>

class QWidget;

namespace koru {

// Connection number with the database selected, or 0 after the failure's message.
qint16 OpenLoginConnection(const QString& server, const QString& database, const QString& user,
                           const QString& password);
// For the sign-on dialog: asks the server, without the database events' boxes, whether it takes
// the user and password. The refusal's text when it does not; empty when it does, or when it
// fails for another reason, which the login then reports.
QString SignOnRefusal(const QString& server, const QString& user, const QString& password);
// The one box after the sign-on dialog took its last refused password.
void ShowSignOnRefused();
bool CheckLoginPrerequisites();
bool SyncSqlLocalization();
bool ReadRefGroupCd();
// The server's date and time into gstrServerDateTime; false when none came.
bool GetServerDate(qint16 conn);
// The regional short-date format normalised to lower case dd, mm and yyyy ("mm/dd/yyyy").
QString ReadIntlSettings();
// Closes every connection and the library; the program goes on running.
void CloseDatabaseLibrary();
// Closes a connection that is open and no longer needed; 0 and closed ones are left alone.
QString DoubleApostrophes(const QString& text);
QString GetUserID();

}  // namespace koru
