#pragma once
// The core of the product screen of a loss-history request's WIP: the list texts it builds and
// reads back, the translation of the request's coverages into the product's sections and risks,
// and the WIP update its OK runs.

#include <QString>

namespace koru {

class frmDurlprod;

namespace FrmDurlProd_Cr {

// What a location item's text after "-> " holds.
struct Selection {
    QString SectionCd, RiskCd, CoverageCd;
};

// "code<Tab>  description<Tab>-> " of a location.
QString LocationItem(const QString& code, const QString& description);
// The location item with the section and risk items picked for it; a second pick replaces the
// first.
QString PickedLocationItem(const QString& locationItem, const QString& sectionItem, const QString& riskItem);
Selection SplitSelection(const QString& locationItem);
// The text after the first "->" holds a "/".
bool LocationChosen(const QString& locationItem);
// The risk's code and name cut or padded to 35, then the coverage's code and name.
QString RiskItem(const QString& riskCd, const QString& riskNm, const QString& coverageCd, const QString& coverageNm);
// The text before the first Tab.
QString CodeOf(const QString& item);

bool Durl_Coverage_Translation(frmDurlprod& form, qint16 mode, qint16& sectionIndex, qint16& riskIndex);

// The steps of the WIP update, each inside the caller's transaction: False, with failure saying
// what was not done (the work grid leaves the failed location's item current).
bool Update_Durl_UserID(frmDurlprod& form, QString& failure);
bool Update_Durl_Product(frmDurlprod& form, QString& failure);
bool Update_def_agcy_comm(frmDurlprod& form, QString& failure);
bool Update_Durl_Workgrid(frmDurlprod& form, QString& failure);
bool Update_Rein_Premium(frmDurlprod& form, QString& failure);
bool Update_Reinsurance(frmDurlprod& form, QString& failure);

// The WIP's user, product, producer, commission, worksheet rows and reinsurance, in one
// transaction. False,
// with nothing kept, when a step failed: failure then says which (the failed location's item is
// current).
bool Update_Durl_Wip(frmDurlprod& form, QString& failure);

}  // namespace FrmDurlProd_Cr
}  // namespace koru
