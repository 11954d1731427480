#pragma once
// One new loss-history request for one country of a policy: office, payment method, one major and
// minor line of the policy and its perils; Submit sends it to DURL and hands back what was
// requested with the number DURL gave, or nothing when the user cancels.

#include "links/durl_request_records.h"
#include "platform/gateways/gateways.h"

#include "ui_frmInsertRequest.h"

#include <QDialog>

namespace koru {

class KeyCollection;
class clsLabelSource;
class clsMessageSource;

class frmInsertRequest : public QDialog, public Ui::frmInsertRequest {
    Q_OBJECT
public:
    explicit frmInsertRequest(QWidget* parent = nullptr);

    // objRequest holds the country entry the request is for.
    static links::HistoricRequestRef InsertNewRequest(const clsMessageSource* objMessage,
                                                      const clsLabelSource* objLabel,
                                                      gateways::LossHistoryGateway* objConnection,
                                                      gateways::DURLRequest* objRequest,
                                                      const gateways::DURLMajorLine* objMajorLine,
                                                      const KeyCollection& kcolOffices,
                                                      const KeyCollection& kcolPaymentMethods);
    // The same with the choices of a prior-term request made.
    static links::HistoricRequestRef RenewExistingRequest(
        const clsMessageSource* objMessage, const clsLabelSource* objLabel,
        gateways::LossHistoryGateway* objConnection, gateways::DURLRequest* objRequest,
        const gateways::DURLMajorLine* objMajorLine, const KeyCollection& kcolOffices,
        const KeyCollection& kcolPaymentMethods, const links::clsHistoricRequest& objOldRequest);
    void AssignLabels(const clsLabelSource& objLabel);

    const KeyCollection* mkcolOffices = nullptr;
    const KeyCollection* mkcolPaymentMethods = nullptr;
    const clsMessageSource* mobjMessage = nullptr;
    gateways::LossHistoryGateway* mobjConnection = nullptr;
    gateways::DURLRequest* mobjRequest = nullptr;
    const gateways::DURLMajorLine* mobjMajorLine = nullptr;
    links::HistoricRequestRef mobjResult;
    int miLastMajorMinorIndex = -1;

private:
    static links::HistoricRequestRef entry(const char* operation, const clsMessageSource* objMessage,
                                           const clsLabelSource* objLabel,
                                           gateways::LossHistoryGateway* objConnection,
                                           gateways::DURLRequest* objRequest,
                                           const gateways::DURLMajorLine* objMajorLine,
                                           const KeyCollection& kcolOffices, const KeyCollection& kcolPaymentMethods,
                                           const links::clsHistoricRequest* objOldRequest);
    void Form_Load();
    void cmbMajorMinor_Click();
    void cmdSubmitRequest_Click();
    void cmdCancel_Click();
    void setUsable(bool usable);
};

}  // namespace koru
