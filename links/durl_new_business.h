#pragma once
// A new-business WIP from a loss-history request (the main menu's DURL command): the request
// picked on the request selection becomes a client and a WIP with its instruction text, its
// worksheet rows (a location per country), their deductibles and its liability layers, all in one
// transaction; then the product screen opens, after the producer mapping when the request's
// producer is no producer of the office.

#include "money/currency.h"
#include "platform/gateways/gateways.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace koru::links {

// The worksheet row a run writes and changes row by row (a field not set for a row keeps the value
// of the row before).
struct DurlGridRow {
    QString LoginId, WipNo, WipIterNo, RequestText1, RefGroupCd, CountryCd;
    qint16 LanguageId = 0;
    qint16 RequestCount = 0;
    QString EffectiveDate, ExpirationDate;
    qint16 SectionNo = 0, RiskNo = 0, CoverageNo = 0;
    QString SectionCd, RiskCd, CoverageCd;
    qint16 LocationNo = 0;
    QString RowText;
    Currency RowAmount;
    QString ClientDetail3, OfficeCode, ClientDetail2, ClientDetail7, ClientDetail9;
    Currency Amount1, Amount2, Amount3;
    QString AmountText;
    QString AttachLevel = QStringLiteral("P");
    QString AttachCode;
    QString FirstRow = QStringLiteral("Y");
};

// The layer row of a run, with the totals of the coverages copied before the layers.
struct DurlLayerRow {
    QString WipNo, WipIterNo, IssuingOffice;
    QString FixedCode = QStringLiteral("000000");
    qint16 LayerNo = 0, LayerUnits = 1, LayerFlag1 = 0, LayerFlag2 = 0;
    Currency LayerBase, LayerValue, LayerPremium, LayerPercent;
    QString ActiveFlag = QStringLiteral("Y");
    QString LoginId;
    Currency BaseTotal, PremiumTotal;
};

// The two six-character code columns of a layer entry by its type code.
std::pair<QString, QString> LiabilityCodes(const QString& typeCode, const QString& code);

// The run's screens: the request selection (nothing when the user cancels), the product screen
// (modeless) and the producer mapping (modal). Tests put their own in place.
struct DurlRunScreens {
    std::function<std::optional<gateways::DURLRequest>()> selectRequest;
    std::function<void()> showProduct;
    std::function<void()> showProducerMapping;
};
DurlRunScreens& DurlScreens();

// The main menu's DURL command, with the main menu disabled; every ending other than the hand-over
// to the next screen gives the menu back.
void CreateWIPFromDurlRequest();

// Steps after the selection: a new WIP number, the client, the WIP with its texts, worksheet rows,
// deductibles and layers, in one transaction, and the hand-over globals. False (and nothing
// written, the failure's message shown) when a step failed.
bool CopyDurlRequest(gateways::DURLRequest& request, const QString& managerTypeCd, const QString& officeCountryCd);

// The request's producer is one of the office's, loaded into gProducerMain.
bool DurlProducerKnown(const QString& producerCode);

}  // namespace koru::links
