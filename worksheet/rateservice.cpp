/*
 * Obtains a rating object by name from an object factory and forwards rating calls to it.
 * ConnectToRateServer has to fill rating_ before InvokeRatingService can rate, and
 * DisconnectFromRateServer empties it again. Failures travel as RuntimeError to the catch in the
 * same method, which shows a box and lets the method end in false.
 */
#include "worksheet/rateservice.h"

#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

namespace koru {

namespace {

// A call on an object the service does not hold.
constexpr long kObjectNotSet = 91;

// The broker's error number: what stands between the description's second "[" and the "]"
// after it; -1 when there is none.
long brokerErrorNumber(const QString& description) {
    // For "[Orbix][10085] down" the second "[" is at 7 and the "]" after it at 13, so the text
    // between gives 10085. A bracket that is not found carries -1 through to the test below.
    const qsizetype first = description.indexOf(u'[');
    const qsizetype second = first < 0 ? -1 : description.indexOf(u'[', first + 1);
    const qsizetype close = second < 0 ? -1 : description.indexOf(u']', second + 1);
    if (close < 0) return -1;
    bool ok = false;
    const long n = description.mid(second + 1, close - second - 1).trimmed().toLong(&ok);
    return ok ? n : -1;
}

// Empty text gives the null character, which goes to the rating call as byte 0.
QChar firstLetter(const QString& text) { return text.isEmpty() ? QChar() : text.at(0); }

}  // namespace

RateService::RateService() = default;
RateService::~RateService() = default;

bool RateService::ConnectToRateServer(QString& strDBName, QString& strHostName) {
    try {
        broker_ = gateways::CreateObjectBroker();
        broker_->SetConfigValue(QStringLiteral("IT_WSI_TIMEOUT"), QStringLiteral("1200000"));
        factory_ = gateways::CreateObjectFactory();
        auto rating = std::dynamic_pointer_cast<gateways::RatingObject>(factory_->GetObject(
            QStringLiteral("XQ5OLE.XQ5Rate:") + strDBName + QStringLiteral(":RateSvr:") + strHostName.toLower()));
        // The cast also yields null for an object of another type. The error thrown here has no
        // brackets, so its own text reaches the box unchanged.
        if (!rating)
            throw RuntimeError(kObjectNotSet, QStringLiteral("The rating server answered with no rating object."));
        rating_ = std::move(rating);
        reject_ = factory_->GetObject(QStringLiteral("XQ5OLE.XQ5Rate_Reject:") + strDBName +
                                      QStringLiteral(":RateSvr:") + strHostName);
        return true;
    } catch (const RuntimeError& e) {
        // Numbers 10080 to 10099 name the host, 10101 the database; every other error keeps its
        // own description.
        const long n = brokerErrorNumber(e.description());
        QString text = e.description();
        if (n >= 10080 && n <= 10099)
            text = QStringLiteral("Communication Error. Unable to connect to Orbix Server: ") + strHostName;
        else if (n == 10101)
            text = QStringLiteral("Orbix server is not unable to connect to the database: ") + strDBName;
        forms::MsgBox(text, forms::vbOKOnly);
    }
    return false;
}

bool RateService::InvokeRatingService(QString& strWip, qint16& iWipIter, QString& strPolOffice,
                                      QString& strTransType, QString& strWriteLog) {
    try {
        if (!rating_) throw RuntimeError(kObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        return rating_->RatingCalc(strWip, iWipIter, strPolOffice, quint8(firstLetter(strTransType).toLatin1()),
                                   quint8(firstLetter(strWriteLog).toLatin1()));
    } catch (const RuntimeError& e) {
        forms::MsgBox(e.description(), forms::vbOKOnly);
    }
    return false;
}

void RateService::DisconnectFromRateServer() {
    rating_.reset();
    factory_.reset();
}

}  // namespace koru
