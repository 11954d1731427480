#pragma once
// The loss-history requests a policy already has, as the request information screen shows them:
// one request with the class perils it covers, and one policy period with its requests and the
// product structure of its major line. Neither touches the database.

#include "common/text/keycollection.h"
#include "platform/gateways/gateways.h"

#include <QString>

#include <memory>
#include <vector>

namespace koru::links {

class clsHistoricRequest {
public:
    // Raises the collection's duplicate-key error for a code already held (any letter case).
    void AddClassPeril(const QString& szClassPerilName, const QString& szClassPerilCode);
    // 1-based; empty text out of range.
    QString ClassPeril(int iIndex) const;
    QString ClassPerilCode(int iIndex) const;
    qint32 ClassPerilCount() const { return classPerils_.Count(); }

    QString CountryCode, OfficeCode, PaymentMethodCode, MajorLineCode, MinorLineCode, MajorLine, MinorLine;
    qint32 RequestNumber = 0;

private:
    KeyCollection classPerils_;
};

using HistoricRequestRef = std::shared_ptr<clsHistoricRequest>;

class clsDURLInformation {
public:
    // A null reference is ignored; the request is shared, never copied.
    void AddHistoricRequest(const HistoricRequestRef& objRequest);
    // 1-based; null out of range.
    HistoricRequestRef HistoricRequest(int iIndex) const;
    qint32 HistoricRequestCount() const { return qint32(requests_.size()); }
    gateways::DURLMajorLine& MajorLine() { return majorLine_; }
    const gateways::DURLMajorLine& MajorLine() const { return majorLine_; }

    QString CertificateNumber, EffectiveDate, ExpirationDate, ProducerName;

private:
    std::vector<HistoricRequestRef> requests_;
    gateways::DURLMajorLine majorLine_;
};

}  // namespace koru::links
