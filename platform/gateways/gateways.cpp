#include "platform/gateways/gateways.h"

#include "platform/forms/runtime_error.h"

namespace koru::gateways {

namespace {

[[noreturn]] void notConfigured(const QString& what, const QString& source) {
    throw RuntimeError(kNotConfigured, what + " is not configured on this workstation.", source);
}

}  // namespace

ObjectFactory::~ObjectFactory() = default;

std::shared_ptr<ObjectFactory> CreateObjectFactory() {
    notConfigured(QStringLiteral("The object broker"), QStringLiteral("CORBA.Factory"));
}

void SubmissionGateway::CreateGateway(const std::shared_ptr<ObjectFactory>&, const QString&) {
    notConfigured(QStringLiteral("The submission gateway"), QStringLiteral("clsOrvaneConnection"));
}

void LossHistoryGateway::Connect(const std::shared_ptr<ObjectFactory>&, const QString&) {
    notConfigured(QStringLiteral("The loss-history gateway"), QStringLiteral("DURLGateway"));
}

qint32 CurrencyConversion::ConnectConversion(const QString&, const QString&, const QString&, const QString&) {
    return 0;
}

}  // namespace koru::gateways
