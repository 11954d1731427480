#pragma once
// The print engine as the print selections call it: builds one document of the policy in work
// and prints or shows it. The print engine's own order binds it; until then a stand-in keeps the
// calls, so that a caller's road can be followed.

#include <QString>
#include <QVector>

#include <functional>

namespace koru {

struct PrintEngineCall {
    qint16 connection = 0;  // 0: the engine opens its own
    QString server, database, user;
    QString documentCd;
    QString wipNo, wipIterNo, officeCd, policyNo;
    qint32 certNo = 0;
    QString renewalCertNo;
    qint32 endorNo = 0;
    qint32 jobNo = -1;  // the document's last print job, -1 for none
    qint16 outputMode = 2, sourceMode = 3;
};

using PrintEngineFn = std::function<bool(const PrintEngineCall&)>;
// The engine in use; an empty one puts the stand-in back.
void setPrintEngine(PrintEngineFn engine);
bool PrintEngineMain(const PrintEngineCall& call);
// The calls the stand-in was given, oldest first.
QVector<PrintEngineCall>& printEngineCalls();

}  // namespace koru
