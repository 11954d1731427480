#pragma once
// Sibling systems reached at start-up: the object broker's factory, the submission gateway and
// the loss-history gateway. None is installed on this workstation yet, so each creation or
// connect call raises an error with a number, a description and a source, the way a missing
// component did; start-up reports it and goes on. The currency conversion works locally, on the
// exchange rates of the database.

#include <QString>

#include <memory>
#include <vector>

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

// The currency-conversion component. It reads the exchange rates of the database (what one unit
// of each currency is worth in the base currency) on a connection of its own. Every call answers
// 0 on success or one of the codes below.
class CurrencyConversion {
public:
    static constexpr qint32 kNotConnected = 100;
    static constexpr qint32 kServerNotReached = 105;  // also a refused login
    static constexpr qint32 kDatabaseNotOpened = 110;
    static constexpr qint32 kNoSourceCurrency = 120;
    static constexpr qint32 kNoTargetCurrency = 125;
    static constexpr qint32 kUnknownSourceCurrency = 130;
    static constexpr qint32 kUnknownTargetCurrency = 135;
    static constexpr qint32 kBadConversionDate = 140;
    static constexpr qint32 kNoRateOnDate = 145;
    static constexpr qint32 kBadAmountCount = 150;
    static constexpr qint32 kRatesNotRead = 165;
    static constexpr qint32 kBadRate = 170;
    static constexpr qint32 kBadDecimals = 175;

    CurrencyConversion();
    ~CurrencyConversion();
    CurrencyConversion(const CurrencyConversion&) = delete;
    CurrencyConversion& operator=(const CurrencyConversion&) = delete;

    // Opens the connection the rates are read on (server as the session names it).
    qint32 ConnectConversion(const QString& server, const QString& database, const QString& user,
                             const QString& password);
    bool IsConnected() const;

    // Converts the first count amounts from one currency to another at the rates in force on the
    // date ("mm/dd/yyyy"; empty: the latest rates), rounded to the given decimals (0 to 6), into
    // results at the same positions. The text is not used. rateUsed gets the rate applied (units of
    // the target per unit of the source). Nothing is written to results on a failure.
    qint32 ConvertAmounts(const QString& fromCurrency, const QString& toCurrency, const QString& dateMDY,
                          const QString& text, qint32 count, const std::vector<double>& amounts,
                          std::vector<double>& results, double& rateUsed, qint32 decimals);

private:
    // The rate of a currency to the base currency on the ISO date, or a failure code.
    qint32 baseRate(const QString& currency, const QString& isoDate, double* rate);

    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace koru::gateways

namespace koru {

inline std::shared_ptr<gateways::ObjectFactory> gobjCORBAFactory;
inline std::shared_ptr<gateways::SubmissionGateway> gobjOrvaneConnection;
inline std::shared_ptr<gateways::LossHistoryGateway> gobjDURLConnection;
inline std::shared_ptr<gateways::CurrencyConversion> gobjCurrencyConv;

}  // namespace koru
