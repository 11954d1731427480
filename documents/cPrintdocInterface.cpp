/*
 * Each setter keeps the text it was given for its getter, and most also write a session global at
 * once, so filling this object changes the session. FillPrintdocInterface reads those same globals
 * and the general information screen, passes them through the setters and ends with DBConnect.
 * Load gives the selection screen no reference to this object, so the screen can learn of these
 * values only through the globals. DBdisconnect copies the return status back and therefore
 * belongs after Load.
 */
#include "documents/cPrintdocInterface.h"

#include "common/globals.h"
#include "common/text/fixedtext.h"
#include "common/text/textutil.h"
#include "documents/frmPrintDocSelect.h"
#include "documents/print_globals.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QLineEdit>

namespace koru {

void cPrintdocInterface::setGstrRefNo1(const QString& v) {
    refNo_ = v;
    // Only the global gets the fixed width: "123" stays three characters in refNo_ and takes ten
    // in gstrRefNo.
    gstrRefNo = FixedWidth(v, 10);
}
void cPrintdocInterface::setGstrWipIterNo1(const QString& v) {
    wipIterNo_ = v;
    gstrWipIterNo = FixedWidth(v, 2);
}
void cPrintdocInterface::setGstrPolicyIssOffCd1(const QString& v) {
    policyIssOffCd_ = v;
    gstrPolicyIssOffCd = v;
}
void cPrintdocInterface::setGstrPolicyNo1(const QString& v) {
    policyNo_ = v;
    gstrPolicyNo = FixedWidth(v, 10);
}
void cPrintdocInterface::setGlCertNo1(const QString& v) {
    certNo_ = v;
    // Empty or non-numeric text becomes 0 in the global, while certNo_ keeps the text as given.
    glCertNo = v.trimmed().toInt();
}
void cPrintdocInterface::setGstrRenewalCertNo1(const QString& v) {
    renewalCertNo_ = v;
    gstrRenewalCertNo = FixedWidth(v, 6);
}
void cPrintdocInterface::setGlEndorNo1(const QString& v) {
    endorNo_ = v;
    glEndorNo = v.trimmed().toInt();
}
void cPrintdocInterface::setGstrProductCd1(const QString& v) {
    productCd_ = v;
    gstrProductCd = v;
}
void cPrintdocInterface::setGstrAppMode1(const QString& v) {
    appMode_ = v;
    gstrAppMode = v;
}
void cPrintdocInterface::setGstrMajorlineCd1(const QString& v) {
    majorLineCd_ = v;
    gstrMajorlineCd = FixedWidth(v, 2);
}
void cPrintdocInterface::setGstrReturnStatus1(const QString& v) {
    returnStatus_ = v;
    gstrReturnStatus = v;
}
void cPrintdocInterface::setGstrReviewlist1(const QString& v) {
    reviewList_ = v;
    gstrReviewlist = v;
}

void cPrintdocInterface::DBConnect(const QString& server, const QString& database, const QString& userId,
                                   const QString& refGroupCd, const QString& languageId) {
    gstrServerName = server;
    gstrDatabase = database;
    gstrLoginID = userId;
    gstrRefGroupCd = refGroupCd;
    gstrLanguageID = languageId;
}

void cPrintdocInterface::Load() {
    frmPrintDocSelect screen;
    screen.Display();
}

// No connection is closed here; until this call the getter returns whatever was set on this object
// before.
void cPrintdocInterface::DBdisconnect() { returnStatus_ = gstrReturnStatus; }

void FillPrintdocInterface(cPrintdocInterface& doc) {
    doc.setGstrReviewlist1(forms::loadedScreen(QStringLiteral("frmMLRenewalReviewList")) ? QStringLiteral("TRUE")
                                                                                        : QStringLiteral("FALSE"));
    // The argument is the global that the setter writes. That works because the padded text is
    // built in full before it is assigned.
    doc.setGstrPolicyNo1(gstrPolicyNo);
    doc.setGstrRefNo1(gstrRefNo);
    doc.setGstrWipIterNo1(gstrWipIterNo);
    doc.setGstrPolicyIssOffCd1(gstrPolicyIssOffCd);
    doc.setGlCertNo1(QString::number(glCertNo));
    doc.setGstrRenewalCertNo1(gstrRenewalCertNo);
    doc.setGlEndorNo1(QString::number(glEndorNo));
    if (GInfoScreen* gi = LoadedGInfoScreen()) {
        doc.setTxtClientName1(gi->txtInsuredName->text().trimmed());
        // Without the full screen the producer fields stay empty, but client name and product are
        // still filled.
        if (frmGInfoML* full = gi->fullScreen()) {
            const forms::Grid& producers = *full->sprProducer;
            doc.setTxtProducerNo1(producers.GetText(1, producers.Row()).trimmed());
            doc.setTxtProducerName1(producers.GetText(2, producers.Row()).trimmed());
        }
        doc.setTxtProduct1(GetDelimitedField(forms::ListText(gi->cmbProdList), 1, QStringLiteral("\t")));
    }
    doc.setTxtRefText1(gstrRefNo.trimmed());
    doc.setGstrProductCd1(gstrProductCd);
    // The setter writes gstrAppMode, so a quote mode that is not blank replaces the session's
    // transaction type from here on.
    doc.setGstrAppMode1(gstrQuoteMode.trimmed().isEmpty() ? gstrAppMode : gstrQuoteMode);
    doc.setGstrMajorlineCd1(gstrMajorlineCd);
    doc.DBConnect(gstrServerName, gstrDatabase, gstrLoginID, gstrRefGroupCd, gstrLanguageID);
}

}  // namespace koru
