/*
 * Turns the globals of the policy in work into quoted or plain literals and joins them behind a
 * procedure name as one exec command.
 */
#include "sections/terms/terms_calls.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/textutil.h"

namespace koru::terms {

QString TextArg(const QString& value) { return SQL_FormatValue(value, 1); }

QString ProcedureCall(const char* procedure, const QStringList& arguments) {
    return QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + arguments.join(QStringLiteral(", "));
}

QString WipArg() { return TextArg(CutAtNul(gstrRefNo)); }
QString IterationArg() { return TextArg(CutAtNul(gstrWipIterNo)); }

// The arguments go by position, without parameter names, so their order is part of the call.
QStringList IssuedKeyArgs() {
    return {TextArg(gstrPolicyIssOffCd), TextArg(CutAtNul(gstrPolicyNo)), QString::number(glCertNo),
            TextArg(CutAtNul(gstrRenewalCertNo)), QString::number(glEndorNo)};
}

}  // namespace koru::terms
