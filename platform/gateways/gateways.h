#pragma once
// Sibling systems reached at start-up: the object broker's factory, the submission gateway and
// the loss-history gateway. None is installed on this workstation yet, so each creation or
// connect call raises an error with a number, a description and a source, the way a missing
// component did; start-up reports it and goes on.

#include <QString>

#include <memory>

namespace koru::gateways {

// Error number of a component that cannot be created.
inline constexpr long kNotConfigured = 429;

class ObjectFactory {
public:
    virtual ~ObjectFactory();
};

// Raises koru::RuntimeError (kNotConfigured) while no broker is configured.
std::shared_ptr<ObjectFactory> CreateObjectFactory();

class SubmissionGateway {
public:
    // Raises koru::RuntimeError when the gateway on that server cannot be reached.
    void CreateGateway(const std::shared_ptr<ObjectFactory>& factory, const QString& serverName);
};

class LossHistoryGateway {
public:
    void Connect(const std::shared_ptr<ObjectFactory>& factory, const QString& serverName);
};

// The currency-conversion component. Its rates come from a table of the database, so
// connecting needs nothing beyond the session's login; 0 is success.
class CurrencyConversion {
public:
    qint32 ConnectConversion(const QString& server, const QString& database, const QString& user,
                             const QString& password);
};

}  // namespace koru::gateways

namespace koru {

inline std::shared_ptr<gateways::ObjectFactory> gobjCORBAFactory;
inline std::shared_ptr<gateways::SubmissionGateway> gobjOrvaneConnection;
inline std::shared_ptr<gateways::LossHistoryGateway> gobjDURLConnection;
inline std::shared_ptr<gateways::CurrencyConversion> gobjCurrencyConv;

}  // namespace koru
