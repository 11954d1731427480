#pragma once
// The hand-over of a policy in work to the document print selection: each property that feeds a
// session global copies the value there when set (cut and padded to the global's width where it
// has one); Load shows the selection modally; the outcome is read back after DBdisconnect.

#include <QString>

namespace koru {

class cPrintdocInterface {
public:
    // The two connection numbers store nothing: the selection uses the session's main connection.
    void setGiSqlConn1(qint16) {}
    qint16 giSqlConn1() const { return 0; }
    void setGiDBConn1(qint16) {}
    qint16 giDBConn1() const { return 0; }

    void setGstrRefNo1(const QString& v);
    QString gstrRefNo1() const { return refNo_; }
    void setGstrWipIterNo1(const QString& v);
    QString gstrWipIterNo1() const { return wipIterNo_; }
    void setGstrPolicyIssOffCd1(const QString& v);
    QString gstrPolicyIssOffCd1() const { return policyIssOffCd_; }
    void setGstrPolicyNo1(const QString& v);
    QString gstrPolicyNo1() const { return policyNo_; }
    void setGlCertNo1(const QString& v);
    QString glCertNo1() const { return certNo_; }
    void setGstrRenewalCertNo1(const QString& v);
    QString gstrRenewalCertNo1() const { return renewalCertNo_; }
    void setGlEndorNo1(const QString& v);
    QString glEndorNo1() const { return endorNo_; }
    void setTxtClientName1(const QString& v) { clientName_ = v; }
    QString txtClientName1() const { return clientName_; }
    void setTxtProducerNo1(const QString& v) { producerNo_ = v; }
    QString txtProducerNo1() const { return producerNo_; }
    void setTxtProducerName1(const QString& v) { producerName_ = v; }
    QString txtProducerName1() const { return producerName_; }
    void setTxtProduct1(const QString& v) { product_ = v; }
    QString txtProduct1() const { return product_; }
    void setGstrProductCd1(const QString& v);
    QString gstrProductCd1() const { return productCd_; }
    void setGstrAppMode1(const QString& v);
    QString gstrAppMode1() const { return appMode_; }
    void setTxtRefText1(const QString& v) { refText_ = v; }
    QString txtRefText1() const { return refText_; }
    void setGstrMajorlineCd1(const QString& v);
    QString gstrMajorlineCd1() const { return majorLineCd_; }
    void setGstrReturnStatus1(const QString& v);
    QString gstrReturnStatus1() const { return returnStatus_; }
    void setGstrReviewlist1(const QString& v);
    QString gstrReviewlist1() const { return reviewList_; }

    // The login context: server, database, user, reference group and language. The password stays
    // the session's own: none is handed over.
    void DBConnect(const QString& server, const QString& database, const QString& userId, const QString& refGroupCd,
                   const QString& languageId);
    // Shows the print selection modally; returns when it closes.
    void Load();
    // The outcome: gstrReturnStatus1 reads the session's return status.
    void DBdisconnect();

private:
    QString refNo_, wipIterNo_, policyIssOffCd_, policyNo_, certNo_, renewalCertNo_, endorNo_;
    QString clientName_, producerNo_, producerName_, product_, productCd_, appMode_, refText_;
    QString majorLineCd_, returnStatus_, reviewList_;
};

// The calling order of the issue, quote and reprint steps: the interface filled from the session
// (the quote mode, when there is one, as the transaction type) and the general-information
// screen.
void FillPrintdocInterface(cPrintdocInterface& doc);

}  // namespace koru
