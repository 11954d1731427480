/*
 * Holds a policy's historic requests in memory, with 1-based access that answers an index out of
 * range with an empty result instead of an error.
 */
#include "links/durl_request_records.h"

namespace koru::links {

void clsHistoricRequest::AddClassPeril(const QString& szClassPerilName, const QString& szClassPerilCode) {
    // The code is the key and the name the value, so ClassPerilCode reads Key and ClassPeril reads
    // Item at the same position.
    classPerils_.Add(szClassPerilName, szClassPerilCode);
}

QString clsHistoricRequest::ClassPeril(int iIndex) const {
    if (iIndex < 1 || iIndex > classPerils_.Count()) return {};
    return classPerils_.Item(iIndex).toString();
}

QString clsHistoricRequest::ClassPerilCode(int iIndex) const {
    if (iIndex < 1 || iIndex > classPerils_.Count()) return {};
    return classPerils_.Key(iIndex);
}

void clsDURLInformation::AddHistoricRequest(const HistoricRequestRef& objRequest) {
    if (objRequest) requests_.push_back(objRequest);
}

HistoricRequestRef clsDURLInformation::HistoricRequest(int iIndex) const {
    if (iIndex < 1 || iIndex > HistoricRequestCount()) return nullptr;
    return requests_[size_t(iIndex - 1)];
}

}  // namespace koru::links
