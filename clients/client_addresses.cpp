#include "clients/client_addresses.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/numtext.h"

#include <QStringList>

namespace koru {

namespace {

std::unique_ptr<clsCHNClientAddrs>& addrsSlot() {
    static std::unique_ptr<clsCHNClientAddrs> list;
    return list;
}

QString text(const QString& v) { return SQL_FormatValue(v, 1); }

int savingDepth = 0;

}  // namespace

clsCHNClientAddrs& gobjClientAddrs() {
    auto& list = addrsSlot();
    if (!list) list = std::make_unique<clsCHNClientAddrs>();
    return *list;
}

void DiscardClientAddrs() { addrsSlot().reset(); }

ClientAddrsSaving::ClientAddrsSaving() { ++savingDepth; }
ClientAddrsSaving::~ClientAddrsSaving() { --savingDepth; }

bool SaveClientAddressList(const QString& clientNo) {
    const clsCHNClientAddrs* list = addrsSlot().get();
    if (savingDepth == 0 || !list || list->Count() == 0) return true;
    const QString owner = TrimBlanks(list->ClientNo);
    if (!owner.isEmpty() && owner != TrimBlanks(clientNo)) return true;
    QVector<QStringList> rows;
    if (!RunSaveStep("exec CL_CHN_DELETE_ADDRESSES " + text(gstrPolicyIssOffCd) + ", " + text(clientNo), &rows))
        return false;
    const qint64 n = rows.isEmpty() ? 0 : TrimBlanks(rows.last().value(0)).toLongLong();
    qint64 s = 0;
    for (const ClientAddrPtr& a : list->GetAllClientAddrs()) {
        ++s;
        const bool mailing = a->MailFlag == 1;
        const QStringList args = {
            text(QStringLiteral("C")), text(gstrPolicyIssOffCd), text(gstrRefGroupCd), text(a->AddressLine1),
            text(a->AddressLine2), text(a->AddressLine3), text(a->Province), text(a->PostalCode), text(QString()),
            text(QString()), text(QString()), text(gstrSrcSysID), text(gstrEnsureUserID), QString::number(n),
            QString::number(s), text(QString()), text(QString()), text(mailing ? QStringLiteral("1") : QStringLiteral("0")),
            QStringLiteral("0"), text(a->CityCd), text(a->ProvinceCd), text(a->city), text(a->District),
            text(mailing ? TrimBlanks(gClientRecord.LocationCd.str()) : QString()), text(a->Country),
            text(a->Districtcd)};
        if (!RunSaveStep("exec CL_CHN_INSERT_TADDRS " + args.join(QStringLiteral(", ")))) return false;
    }
    return true;
}

}  // namespace koru
