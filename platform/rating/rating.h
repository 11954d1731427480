#pragma once
// Stand-in for the outside rating routine "Rate": it rates a policy in work on the server, in a
// second connection signed on as the user (their own login and, on PostgreSQL, their own role;
// no login of its own and no password kept), and leaves the rated values in the work tables
// (database/jobs/rating.h has the rule and the result codes).

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace koru::rating {

// Whom the routine signs on as: the server the user signed on to (a name or a place) and the
// user's login. The password goes to the one sign-on of a call and is not kept.
struct SignOn {
    QString server;
    QString user;
    QString password;
    QString workstation;
};
// The program binds where the sign-on comes from once (its main session); without it every call
// answers 1.
void setSignOnSource(std::function<SignOn()> source);
// Where the routine's trace lines go: the server's reasons of a failure, and with flag "Y" each
// rated row.
void setTraceSink(std::function<void(const QString&)> sink);

// While the caller keeps a unit of work open on its own session, the rating runs in that session:
// it is then kept or undone with the caller's other steps, where a second session would only wait
// on the caller's locks. The runner sends the command there and answers its return status (-1 when
// the call failed), or nothing when no unit is open; the program binds it once.
using OpenUnitRunner = std::function<std::optional<qint32>(const QString& command)>;
void setOpenUnitRunner(OpenUnitRunner runner);

// server: a server name (WIN.INI [SQLSERVER]) or a place; a name mapped to no place (the old
// client's pipe alias "dbnmp3,...") means the server the user signed on to. Texts are single-byte
// (Latin-1); the WIP number at its full width. letter and flag are character codes. Answers 0
// when the WIP was rated, else the code of database/jobs/rating.h; never throws.
qint32 Rate(const QByteArray& server, const QByteArray& database, const QByteArray& wipNo, qint16 iteration,
            const QByteArray& office, quint8 letter, quint8 flag) noexcept;

}  // namespace koru::rating
