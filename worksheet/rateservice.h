#pragma once
// Rating a WIP through the object broker's rating server instead of the outside rating routine:
// connect to the rating object a named server process serves, ask it to rate, disconnect. Each
// call reports its own failure in a box and answers False.

#include <QString>

#include <memory>

namespace koru {

namespace gateways {
class ObjectBroker;
class ObjectFactory;
class RatingObject;
class RemoteObject;
}  // namespace gateways

class RateService {
public:
    RateService();
    ~RateService();
    RateService(const RateService&) = delete;
    RateService& operator=(const RateService&) = delete;

    bool ConnectToRateServer(QString& strDBName, QString& strHostName);
    // True when the rating object rated the WIP.
    bool InvokeRatingService(QString& strWip, qint16& iWipIter, QString& strPolOffice, QString& strTransType,
                             QString& strWriteLog);
    // Lets go of the rating object and the factory; the broker and the reject object stay.
    void DisconnectFromRateServer();

    bool IsConnected() const { return rating_ != nullptr; }

private:
    std::shared_ptr<gateways::ObjectBroker> broker_;
    std::shared_ptr<gateways::ObjectFactory> factory_;
    std::shared_ptr<gateways::RatingObject> rating_;
    std::shared_ptr<gateways::RemoteObject> reject_;
};

}  // namespace koru
