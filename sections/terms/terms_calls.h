#pragma once
// The procedure calls of the term screens as command text: the literals of the policy in work's
// keys and a call of a procedure with its arguments.

#include <QString>
#include <QStringList>

namespace koru::terms {

// A text argument (a blank as a quoted blank).
QString TextArg(const QString& value);
// "exec procedure a, b, c".
QString ProcedureCall(const char* procedure, const QStringList& arguments);
// The WIP in work and its iteration as text arguments.
QString WipArg();
QString IterationArg();
// The issued policy's key: office, policy, certificate, renewal certificate, endorsement.
QStringList IssuedKeyArgs();

}  // namespace koru::terms
