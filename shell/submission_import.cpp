#include "shell/submission_import.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/gateways/gateways.h"
#include "producers/producer_load.h"
#include "shell/security.h"
#include "shell/transaction.h"

#include <QWidget>

namespace koru {

namespace {

constexpr qint32 kMsgUpdateUnread = 1889, kMsgLookupFailed = 1890, kMsgNoProducer = 1899;

// What the D&B lookup says of the submission's client; the last row decides.
struct ClientMatch {
    QString clientNo, country, producerCd, updateFlag;
    QString street, city, state, postalCode, stateCd;
};

bool lookUpClient(const clsOrvaneSubmission& sub, ClientMatch& m) {
    SP_Begin(QStringLiteral("cl_cr_select_ClientDnBNum"));
    SP_AddParam(gstrRightsRefGroup);
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(sub.DnBNumber);
    SP_AddParam(sub.ClientCountryCode);
    SP_AddParam(sub.ProducerNumber);
    SP_AddParam(qint64(ValInt32(gstrLanguageID)));
    if (SP_Exec() != 1) return false;
    gstrSelProducerCd.clear();
    if (SP_Results() == 1) {
        while (SP_NextRow() != -2) {
            gstrSelProducerCd = SP_Data(1).trimmed();
            m.clientNo = gstrSelProducerCd;
            m.country = SP_Data(2);
            m.producerCd = SP_Data(3);
            m.updateFlag = SP_Data(9).trimmed();
            if (!m.clientNo.isEmpty() && m.updateFlag == u"N") {
                m.street = SP_Data(5);
                m.city = SP_Data(6);
                m.state = SP_Data(7);
                m.postalCode = SP_Data(8);
                m.stateCd = SP_Data(10);
            }
        }
    }
    SQL_FlushResults(giDBConn);
    return true;
}

enum class Update { Done, NotRun, Unread };

// Writes the submission's client data back to the stored client.
Update updateClient(const ClientRecord& r, const clsOrvaneSubmission& sub) {
    SP_Begin(QStringLiteral("cl_cr_update_Orvane"));
    for (const QString& v : {gstrRightsRefGroup, gstrPolicyIssOffCd, r.ClientId.str(), r.LastName.str(),
                             r.AddressLine1.str(), r.Province.str(), sub.ClientCountryCode, r.CountryName.str(),
                             r.PostalCode.str(), r.City.str()})
        SP_AddParam(v);
    SP_AddParam(qint64(r.AddressId));
    SP_AddParam(r.SICCd.str());
    SP_AddParam(qint64(ValInt32(gstrLanguageID)));
    SP_AddParam(gstrSrcSysID);
    SP_AddParam(GetUserID());
    SP_AddParam(r.ProvinceCd.str());
    if (SP_Exec() != 1) return Update::NotRun;
    const bool read = SP_Results() == 1;
    SQL_FlushResults(giDBConn);
    return read ? Update::Done : Update::Unread;
}

// The submission's own values in a client record, with the main address given.
void fillFromSubmission(ClientRecord& r, const clsOrvaneSubmission& sub, const QString& street, const QString& city,
                        const QString& state, const QString& postalCode, const QString& country) {
    r.LastName = sub.ClientName;
    r.DunsNo = sub.DnBNumber;
    r.SICCd = sub.SICCode;
    r.InsuredTypeCd = QStringLiteral("04");
    r.AddressLine1 = street;
    r.City = city;
    r.Province = state;
    r.PostalCode = postalCode;
    r.CountryName = country;
}

void stop(QWidget* generalInfo) {
    forms::setMousePointer(forms::vbDefault);
    // A general information loaded for the import and not shown must not serve the next
    // transaction with what it was loaded with.
    if (generalInfo) forms::Unload(generalInfo);
}

void runImport() {
    const SubmissionImportServices& hooks = SubmissionImportHooks();
    gbIsQuickQuote = false;
    forms::setMousePointer(forms::vbHourglass);
    gstrAppMode = QStringLiteral("NS");
    gstrDurlWipFlag = QStringLiteral("N");
    gstrQuoteMode.clear();
    gbSelectPolicyMode = false;
    forms::setMousePointer(forms::vbDefault);

    gobjOrvaneSubmission.reset();
    if (hooks.pickSubmission) gobjOrvaneSubmission = hooks.pickSubmission();
    else ShowNotAvailable(QStringLiteral("pickSubmission"));
    if (!gobjOrvaneSubmission) return;
    clsOrvaneSubmission& sub = *gobjOrvaneSubmission;
    // Checked before a WIP number is drawn, so that none goes to waste.
    if (sub.ClientName.trimmed().isEmpty() || sub.DnBNumber.trimmed().isEmpty()) {
        forms::MsgBox(QStringLiteral("Submission data is not valid"), forms::vbOKOnly);
        return;
    }
    if (!StartNewWip()) return stop(nullptr);

    QWidget* generalInfo = LoadScreen(QStringLiteral("frmGInfoML"));
    if (!generalInfo) return stop(nullptr);
    sub.DateFormat = GetShortDatePattern();

    ClientMatch m;
    // Blank address values stay blank: no placeholder reaches a client.
    m.street = sub.ClientStreetAddress;
    m.city = sub.ClientCityName;
    m.state = sub.ClientState;
    m.postalCode = sub.ClientPostalCode;
    if (!lookUpClient(sub, m)) {
        forms::MsgBox(GetMessageText(kMsgLookupFailed), forms::vbCritical);
        return stop(generalInfo);
    }

    if (!m.clientNo.isEmpty()) {
        if (hooks.loadClientRecord && !hooks.loadClientRecord())
            return stop(generalInfo);
        // The client in work changes only as the stored client does: the submission's data
        // goes into a copy, and the copy is written back before it counts.
        if (m.updateFlag == u"N") {
            ClientRecord updated = gClientRecord;
            fillFromSubmission(updated, sub, m.street, m.city, m.state, m.postalCode, m.country);
            updated.ProvinceCd = m.stateCd;
            const Update u = updateClient(updated, sub);
            if (u == Update::Unread) {
                forms::MsgBox(GetMessageText(kMsgUpdateUnread), forms::vbCritical);
                return stop(generalInfo);
            }
            // The stored client as it now is, its new version included.
            if (u == Update::Done && hooks.loadClientRecord) hooks.loadClientRecord();
        }
    } else {
        if (hooks.clearClientRecord) hooks.clearClientRecord();
        ClientRecord& r = gClientRecord;
        fillFromSubmission(r, sub, sub.ClientStreetAddress, sub.ClientCityName, m.state, sub.ClientPostalCode,
                           m.country);
        if (!m.producerCd.trimmed().isEmpty()) r.Producers[0].ProducerCd = m.producerCd.trimmed();
        if (!hooks.insertClientRecord || !hooks.insertClientRecord())
            return stop(generalInfo);
        gstrSelProducerCd = r.ClientId.trimmed();
    }

    if (!m.producerCd.trimmed().isEmpty()) {
        gstrSelProducerCd = m.producerCd;
        gstrProducerMode = QStringLiteral("M");
        LoadProducerRecord();
    } else {
        gstrSelProducerCd.clear();
        forms::MsgBox(GetMessageText(kMsgNoProducer), forms::vbOKOnly);
    }
    // The general information takes policy, period, producer and client from the submission and
    // the two records before it is shown. A screen the prefill failed on goes: the error is the
    // command's to say.
    if (hooks.initFromSubmission) {
        try {
            hooks.initFromSubmission(generalInfo, sub);
        } catch (...) {
            stop(generalInfo);
            throw;
        }
    }
    generalInfo->show();
    forms::setMousePointer(forms::vbDefault);
}

}  // namespace

SubmissionImportServices& SubmissionImportHooks() {
    static SubmissionImportServices services;
    return services;
}

void ImportSubmission() {
    TraceRoutine("ImportSubmission", 0);
    runImport();
    TraceRoutine("ImportSubmission", 1);
}

void HandSessionConnection(gateways::SubmissionGateway& gateway) {
    gateway.UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
}

}  // namespace koru
