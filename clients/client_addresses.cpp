/*
 * Holds the client screen's single address list and replaces a client's stored addresses with it
 * during the client save. The list lives from its first use until it is discarded; a counter
 * raised by the living ClientAddrsSaving objects decides whether a save may write it. The save
 * deletes the stored rows, then inserts the addresses with the number that the deletion returned.
 */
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

// A count rather than a flag, so that the end of an inner ClientAddrsSaving does not switch off an
// outer one.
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
    // Reads the slot directly, as gobjClientAddrs would create an empty list just by being asked.
    const clsCHNClientAddrs* list = addrsSlot().get();
    if (savingDepth == 0 || !list || list->Count() == 0) return true;
    const QString owner = TrimBlanks(list->ClientNo);
    if (!owner.isEmpty() && owner != TrimBlanks(clientNo)) return true;
    QVector<QStringList> rows;
    if (!RunSaveStep("exec CL_CHN_DELETE_ADDRESSES " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(clientNo), &rows))
        return false;
    // The first value of the last row returned, or 0 without rows; the inserts below share it and
    // differ in s, which runs 1, 2, 3.
    const qint64 n = rows.isEmpty() ? 0 : TrimBlanks(rows.last().value(0)).toLongLong();
    qint64 s = 0;
    for (const ClientAddrPtr& a : list->GetAllClientAddrs()) {
        ++s;
        const bool mailing = a->MailFlag == 1;
        const QStringList args = {
            SqlText(QStringLiteral("C")), SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd), SqlText(a->AddressLine1),
            SqlText(a->AddressLine2), SqlText(a->AddressLine3), SqlText(a->Province), SqlText(a->PostalCode), SqlText(QString()),
            SqlText(QString()), SqlText(QString()), SqlText(gstrSrcSysID), SqlText(gstrEnsureUserID), QString::number(n),
            QString::number(s), SqlText(QString()), SqlText(QString()), SqlText(mailing ? QStringLiteral("1") : QStringLiteral("0")),
            QStringLiteral("0"), SqlText(a->CityCd), SqlText(a->ProvinceCd), SqlText(a->city), SqlText(a->District),
            SqlText(mailing ? TrimBlanks(gClientRecord.LocationCd.str()) : QString()), SqlText(a->Country),
            SqlText(a->Districtcd)};
        if (!RunSaveStep("exec CL_CHN_INSERT_TADDRS " + args.join(QStringLiteral(", ")))) return false;
    }
    return true;
}

}  // namespace koru
