#pragma once
// A client save's command text built from the argument lists the client screens use, for tests
// that send one.

#include "database/procedures/client_args.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace koru::test {

// A client call with every value blank or 0 except those given by their place (1-based).
inline QString clientCall(const char* procedure, const clientsave::Arg (&args)[clientsave::kClientArgCount],
                          const QMap<int, QString>& values) {
    QStringList out;
    for (int i = 0; i < clientsave::kClientArgCount; ++i) {
        const clientsave::Arg& a = args[i];
        QString v = a.kind == clientsave::Kind::Const ? QString::fromLatin1(a.constant)
                    : a.kind == clientsave::Kind::Text || a.kind == clientsave::Kind::Date ? QStringLiteral("' '")
                                                                                           : QStringLiteral("0");
        out << values.value(i + 1, v);
    }
    return QStringLiteral("exec %1 ").arg(QString::fromLatin1(procedure)) + out.join(", ");
}

}  // namespace koru::test
