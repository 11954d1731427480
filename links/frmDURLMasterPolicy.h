#pragma once
// The request information screen: a policy's loss-history requests by country (a renewal's by
// prior and current term) with their lines and perils, its product structure, and the countries
// and requests the user adds; the entry operations return the requests created, in creation order.
// It reads and writes no database.

#include "common/text/keycollection.h"
#include "links/durl_request_issue.h"
#include "platform/gateways/gateways.h"

#include "ui_frmDURLMasterPolicy.h"

#include <QDialog>

namespace koru {

class clsLabelSource;
class clsMessageSource;

class frmDURLMasterPolicy : public QDialog, public Ui::frmDURLMasterPolicy {
    Q_OBJECT
public:
    explicit frmDURLMasterPolicy(QWidget* parent = nullptr);

    static links::HistoricRequests DisplayNewBusiness(const clsMessageSource* objMessage, const clsLabelSource* objLabel,
                                                      gateways::LossHistoryGateway* objDURLConnection,
                                                      const gateways::DURLRequest& objDURLRequest,
                                                      const KeyCollection& kcolCountries,
                                                      const KeyCollection& kcolOffices,
                                                      const KeyCollection& kcolPaymentMethods,
                                                      const links::clsDURLInformation& objOtherInfo);
    static links::HistoricRequests DisplayRenewal(const clsMessageSource* objMessage, const clsLabelSource* objLabel,
                                                  gateways::LossHistoryGateway* objDURLConnection,
                                                  const gateways::DURLRequest& objDURLRequest,
                                                  const KeyCollection& kcolCountries, const KeyCollection& kcolOffices,
                                                  const KeyCollection& kcolPaymentMethods,
                                                  const links::clsDURLInformation& objOtherInfo,
                                                  const links::clsDURLInformation& objPriorInfo);
    void AssignLabels(const clsLabelSource& objLabel);

    // The key of a request node's line, minor line or peril below it: the separator is in no code.
    static QString childKey(const QString& parentKey, const QString& code) { return parentKey + u'|' + code; }

    qint32 mlDisplayMode = 0;
    KeyCollection mkcolCountriesLeft;
    links::HistoricRequests mcolNewRequests;
    const clsMessageSource* mobjMessage = nullptr;
    const clsLabelSource* mobjLabel = nullptr;
    gateways::LossHistoryGateway* mobjDURLConnection = nullptr;
    const gateways::DURLRequest* mobjDURLRequest = nullptr;
    const KeyCollection* mkcolOffices = nullptr;
    const KeyCollection* mkcolPaymentMethods = nullptr;
    const gateways::DURLMajorLine* mobjMajorLine = nullptr;
    const links::clsDURLInformation* mobjPriorInfo = nullptr;

private:
    static links::HistoricRequests display(bool renewal, const clsMessageSource* objMessage,
                                           const clsLabelSource* objLabel,
                                           gateways::LossHistoryGateway* objDURLConnection,
                                           const gateways::DURLRequest& objDURLRequest,
                                           const KeyCollection& kcolCountries, const KeyCollection& kcolOffices,
                                           const KeyCollection& kcolPaymentMethods,
                                           const links::clsDURLInformation& objOtherInfo,
                                           const links::clsDURLInformation* objPriorInfo);
    void Form_Load();
    void fillRequests(const links::clsDURLInformation& info, const QString& root);
    void fillPriorRequests(const links::clsDURLInformation& prior);
    void fillProductStructure();
    void addRequestNodes(const QString& countryKey, const links::clsHistoricRequest& request);
    // A request for the country: the source request's header, one country entry.
    gateways::DURLRequest prepareRequest(const QString& description) const;
    void tvRequestHistory_NodeClick(QTreeWidgetItem* node);
    void cmdAddCountry_Click();
    void cmdAddRequest_Click();
    void cmdRenewRequest_Click();
    void cmdExit_Click();
};

}  // namespace koru
