#pragma once
// Loss-history requests for a policy (the enquiry's DURL Request, and Next >> on a loss-history
// WIP): what the office and the loss-history system already know of the policy and its requests,
// the request information screen, and the requests created there recorded under the policy.

#include "links/durl_request_records.h"
#include "platform/gateways/gateways.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

namespace koru::links {

using HistoricRequests = std::vector<HistoricRequestRef>;

// The request information screen's two entry operations; each returns the requests created
// there, in creation order. Tests put their own in place.
struct DurlRequestScreenEntries {
    std::function<HistoricRequests(gateways::DURLRequest& request, clsDURLInformation& current)> displayNewBusiness;
    std::function<HistoricRequests(gateways::DURLRequest& request, clsDURLInformation& current,
                                   clsDURLInformation& prior)>
        displayRenewal;
};
DurlRequestScreenEntries& DurlRequestScreens();

// The policy queries on the main connection, each giving the rows of its first result set
// (trimmed, "NULL" as empty). False when the command could not be sent.
bool SelectDurlRequestMain(int kind, const QString& policy, qint32 certificate, const QString& renewal,
                           qint32 endorsement, QVector<QStringList>* rows);
bool SelectDurlClassPerils(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                           QVector<QStringList>* rows);
bool SelectDurlRequestWip(int kind, const QString& wip, const QString& iteration, QVector<QStringList>* rows);
bool SelectDurlClassPerilsWip(const QString& wip, const QString& iteration, QVector<QStringList>* rows);

// Request rows (country, number, office, payment method, major line code and name, minor line code
// and name, class peril code and name) into historic requests: every row of one number belongs to
// one request, wherever it comes. Raises the duplicate-key error for a class peril given twice.
void ReadDurlRequestRows(const QVector<QStringList>& rows, clsDURLInformation& info, gateways::DURLRequest* request);

// The request for the policy: transaction letter "N" or "R" (the first letter of what is passed,
// in any case; anything else shows no screen), the policy's data from the policy in work when
// fromWip. The requests created on the screen are recorded in one transaction.
void IssueDurlRequest(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                      const QString& transaction, const QString& inception, bool fromWip);

}  // namespace koru::links
