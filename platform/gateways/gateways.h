#pragma once
// Sibling systems reached at start-up: the object broker's factory, the submission gateway and
// the loss-history gateway. The factory and the submission gateway are local: the gateway keeps
// the submissions in a table of the office's database. The loss-history gateway is not installed
// on this workstation yet, so its connect call raises an error with a number, a description and a
// source, the way a missing component did; start-up reports it and goes on. The currency
// conversion and the out-of-sequence broker work locally, on the database too.

#include "money/currency.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace koru::dbclient {
class Connection;
}

namespace koru::gateways {

// Error number of a component that cannot be created.
inline constexpr long kNotConfigured = 429;

// An object a server process serves through the object broker.
class RemoteObject {
public:
    virtual ~RemoteObject();
};

// The platform's rating object ("XQ5OLE.XQ5Rate"): rates a WIP in the database it was obtained
// for, on the server its host names (a WIN.INI [SQLSERVER] name or a place), through the rating
// routine (platform/rating). transLetter and writeLog are character codes; true when rated.
class RatingObject : public RemoteObject {
public:
    RatingObject(QString database, QString host);
    bool RatingCalc(QString& wip, qint16& iteration, QString& office, quint8 transLetter, quint8 writeLog);

private:
    QString database_, host_;
};

class ObjectFactory {
public:
    virtual ~ObjectFactory();
    // The object of that name: "XQ5OLE.XQ5Rate:<database>:RateSvr:<host>" (a RatingObject) or
    // "XQ5OLE.XQ5Rate_Reject:<database>:RateSvr:<host>". Raises koru::RuntimeError whose
    // description gives the broker's error number in its second brackets ("[COMM_FAILURE] [10086]
    // ..."): 10086 a host this workstation does not know, 10101 no database named; kNotConfigured
    // for an object it does not serve.
    virtual std::shared_ptr<RemoteObject> GetObject(const QString& name);
};

// The workstation's object factory.
std::shared_ptr<ObjectFactory> CreateObjectFactory();

// The object broker ("CORBA.ORB.2"), with its configuration values.
class ObjectBroker {
public:
    void SetConfigValue(const QString& name, const QString& value);
    QString ConfigValue(const QString& name) const;

private:
    QHash<QString, QString> values_;
};
// Raises koru::RuntimeError (kNotConfigured) while the broker is not set up on this workstation.
std::shared_ptr<ObjectBroker> CreateObjectBroker();

// Tests only: the broker not set up, or every GetObject failing with that description (number
// kOSPCallFailed); {} is the workstation's own.
struct ObjectBrokerTestAnswers {
    bool unconfigured = false;
    QString getObjectError;
};
void setObjectBrokerTestAnswers(ObjectBrokerTestAnswers answers);

class SubmissionGateway;

// One submission of the submission system as the gateway hands it out: its client and its first
// product. Dates are texts "YYYY-MM-DD"; DateFormat is the reader's pattern, the gateway's own
// texts stay as they came.
struct Submission {
    // The record's own calls. Each raises koru::RuntimeError (number -1, source
    // "clsOrvaneSubmission::Retrieve " or "clsOrvaneSubmission::Update ") with the record's
    // words: "Invalid Input Parameter/Object." for an empty number or a gateway not connected,
    // "Orvane Gateway is not connected." for an update without one, "Retrieve Exception Object
    // Error" for a call that did not reach the gateway, and the gateway's refusal ("Mainframe
    // Error, Submission Number: " before it on a retrieval). Retrieve keeps DateFormat.
    void Retrieve(const QString& szSubmissionNumber, SubmissionGateway* objOrvaneConnection);
    void Update(SubmissionGateway* objOrvaneConnection) const;

    QString MajorLine;
    QString SubmissionNumber;
    QString ClientName;
    QString DnBNumber;
    QString SICCode;
    QString ClientStreetAddress;
    QString ClientCityName;
    QString ClientState;
    QString ClientPostalCode;
    QString ClientCountryCode;
    QString ProducerNumber;
    QString ProducerName;
    QString SubmissionDate;
    QString CreditedBranchCode;
    QString Status;
    QString BusinessType;
    QString WorkingBranchCode;
    Currency PremiumAmount;
    Currency LimitAmount;
    QString WIPNumber;
    QString EffectiveDate;
    QString ExpirationDate;
    QString PolicyNumber;
    QString OfficeCode;
    QString PriorPolEffDate;
    QString PrpsdPolExprtnDate;
    QString DateFormat;
};

// The submission gateway. Each call answers as the gateway's exception convention has it: true
// when it succeeded; false with the gateway's refusal in *refusal (an unknown submission, a value
// it does not take), or false with an empty refusal when the call could not reach the gateway.
class SubmissionGateway {
public:
    // The proxy name of the gateway on that host.
    static QString GatewayName(const QString& hostName);

    SubmissionGateway();
    ~SubmissionGateway();
    SubmissionGateway(const SubmissionGateway&) = delete;
    SubmissionGateway& operator=(const SubmissionGateway&) = delete;

    // Obtains the gateway on that host through the factory. Raises koru::RuntimeError (source
    // "clsOrvaneConnection::CreateGateway (...)") without a factory.
    void CreateGateway(const std::shared_ptr<ObjectFactory>& factory, const QString& hostName);
    // The proxy name; empty while the gateway is not connected.
    QString Gateway() const;
    bool IsConnected() const { return !Gateway().isEmpty(); }
    // The login the calls are made as.
    void LoginID(const QString& id);
    void LoginPassword(const QString& password);
    // Where the local gateway keeps its submissions (server as the session names it, and the
    // database); its connection opens at the first call.
    void SetDatabase(const QString& server, const QString& database);

    bool GetSubmissionDetails(const QString& submissionNumber, Submission& submission, QString* refusal);
    // Stores the product data of the submission (status, business type, amounts, WIP, dates,
    // policy number).
    bool UpdateSubmission(const Submission& submission, QString* refusal);

private:
    bool ensureConnection(QString* refusal);

    struct Impl;
    std::unique_ptr<Impl> d;
};

class LossHistoryGateway {
public:
    void Connect(const std::shared_ptr<ObjectFactory>& factory, const QString& serverName);
};

// The currency-conversion component. It reads the exchange rates of the database (what one unit
// of each currency is worth in the base currency) on the connection it was handed. Every call answers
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
    static constexpr qint32 kAmountTooLarge = 180;

    CurrencyConversion();
    ~CurrencyConversion();
    CurrencyConversion(const CurrencyConversion&) = delete;
    CurrencyConversion& operator=(const CurrencyConversion&) = delete;

    // Reads the rates on the connection it is handed, one the program's command layer opened in
    // the database: the component never signs on nor holds a password. 0, or kServerNotReached
    // for no connection.
    qint32 ConnectConversion(std::shared_ptr<dbclient::Connection> connection);
    bool IsConnected() const;

    // Converts the first count amounts from one currency to another at the rates in force on the
    // date ("mm/dd/yyyy"; empty: the latest rates) into results at the same positions, each
    // rounded once to the given decimals (0 to 6; an amount holds four, so 5 and 6 give its
    // four), halves away from zero. The text is not used. rateUsed gets the rate applied (units
    // of the target per unit of the source, eight decimals). Nothing is written to results or
    // rateUsed on a failure, a result too large to hold (kAmountTooLarge) included.
    qint32 ConvertAmounts(const QString& fromCurrency, const QString& toCurrency, const QString& dateMDY,
                          const QString& text, qint32 count, const std::vector<Currency>& amounts,
                          std::vector<Currency>& results, ExchangeRate& rateUsed, qint32 decimals);

private:
    // The rate of a currency to the base currency on the ISO date, or a failure code.
    qint32 baseRate(const QString& currency, const QString& isoDate, ExchangeRate* rate);

    struct Impl;
    std::unique_ptr<Impl> d;
};

// One out-of-sequence conflict of an action on a WIP, every field a text.
struct OSPConflict {
    QString Description;
    QString date;
    QString LocationNo;
    QString SectionCd;
    QString RiskCd;
    QString coverageCd;
};

// The WIP a broker session is for, taken when the session starts.
struct OSPWipKey {
    QString wipNo;           // 10 characters, as held
    QString wipIterationNo;  // 2 characters, as held
    qint32 endorsementNo = 0;
};

// Tests only: what every currency conversion answers from now on, in place of the rate table, and
// the conversions asked for since.
struct ConversionTestAnswers {
    std::vector<qint32> codes;                // the result of the first, second ... call; 0 past the end
    ExchangeRate rate = ExchangeRate::one();  // what a call that succeeds converts the amounts by
};
struct ConversionCall {
    QString fromCurrency, toCurrency, dateMDY;
    std::vector<Currency> amounts;  // the count the call gave
    qint32 decimals = 0;
};
// Calls are recorded afresh; std::nullopt puts the rate table back.
void setConversionTestAnswers(std::optional<ConversionTestAnswers> answers);
std::vector<ConversionCall> conversionTestCalls();

// Error number of a failed call of the broker or the filter object.
inline constexpr long kOSPCallFailed = 440;

// The out-of-sequence broker of this workstation. Its processing has no sequence of its own to
// check, so no action meets conflicts; it hands out the object numbers of a WIP's new worksheet
// rows from the worksheet in the database, read on a connection of its own, and never the same
// number twice in one session. Every failure raises koru::RuntimeError with its source.
class OSPBroker {
public:
    OSPBroker();
    ~OSPBroker();
    OSPBroker(const OSPBroker&) = delete;
    OSPBroker& operator=(const OSPBroker&) = delete;

    // Opens the session's connection (server as the session names it).
    void StartSession(const QString& server, const QString& database, const QString& user, const QString& password);
    bool HasConflicts(const OSPWipKey& key, const QString& action);
    // Fills conflicts with those of the action; non-zero when it filled any.
    qint32 GetConflicts(const OSPWipKey& key, const QString& action, std::vector<OSPConflict>& conflicts);
    // The next object number of a numbered table's column ("TPOLSECT", "Sect_Obj_no"). The
    // broker counts the policy's own object first among the location objects ("TPOLLOC",
    // "Location_no"), so their answer is one past the next location number.
    qint32 GetNextObjectNo(const OSPWipKey& key, const QString& table, const QString& column);
    // Closes the connection and forgets the numbers handed out; nothing to do without a session.
    void EndSession(const OSPWipKey& key);

private:
    void failIfAsked() const;
    void requireSession() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

// The platform's filter object: made once and kept for the run; nothing calls it.
class XQ5Filter {
public:
    virtual ~XQ5Filter();
};
std::shared_ptr<XQ5Filter> CreateXQ5FilterObject();

// Tests only: what the local out-of-sequence components answer from now on; {} is the plain
// local broker.
struct OSPTestAnswers {
    std::vector<OSPConflict> conflicts;  // met by every action, or only by onlyAction when set
    bool brokerFails = false;            // every broker call raises the error below
    bool filterFails = false;            // so does making the filter object
    QString description;
    QString source;
    QString onlyAction;
};
void setOSPTestAnswers(OSPTestAnswers answers);

// The reinsurance component: it computes, shows and keeps the reinsurance of a policy in work
// on the two connections it is handed. Its parameter texts are fields joined by "~", each field
// its length in characters, ":" and its text, so that no text shifts the fields after it. A new
// component is made for every call. This workstation's component records each call and answers
// 2 (done, the Reinsurance button stays usable).
struct ReinsuranceCall {
    QString operation;  // "ProcessReinsurance" or "ProcessReinsuranceDelete"
    bool riConnection = false, mainConnection = false;  // whether each connection was handed over
    qint16 mode = 0;
    qint32 owner = 0;
    QStringList fields;  // the parameter text's fields; empty for a text that does not read
};

class Reinsurance {
public:
    // 0 failure; any other value success (1 after a mode 1 call: the Reinsurance button goes off).
    qint16 ProcessReinsurance(const std::shared_ptr<dbclient::Connection>& riConnection,
                              const std::shared_ptr<dbclient::Connection>& mainConnection, qint16 mode,
                              qint32 ownerWindow, const QString& params);
    void ProcessReinsuranceDelete(const std::shared_ptr<dbclient::Connection>& riConnection,
                                  const std::shared_ptr<dbclient::Connection>& mainConnection, qint16 kind,
                                  qint16 owner, const QString& params);
};
// The component by its class name; raises koru::RuntimeError (kNotConfigured) when it cannot be made.
std::shared_ptr<Reinsurance> CreateReinsurance();

QString JoinReinsuranceFields(const QStringList& fields);
// The fields of a parameter text; std::nullopt when its lengths do not fit the text.
std::optional<QStringList> SplitReinsuranceFields(const QString& text);

// Tests only: what ProcessReinsurance answers from now on (the first call, the second ...; 2
// past the end), whether the component cannot be made, and the calls since (recorded afresh).
struct ReinsuranceTestAnswers {
    std::vector<qint16> results;
    bool createFails = false;
};
void setReinsuranceTestAnswers(ReinsuranceTestAnswers answers);
std::vector<ReinsuranceCall> reinsuranceCalls();

}  // namespace koru::gateways

namespace koru {

inline std::shared_ptr<gateways::ObjectFactory> gobjCORBAFactory;
inline std::shared_ptr<gateways::SubmissionGateway> gobjOrvaneConnection;
inline std::shared_ptr<gateways::LossHistoryGateway> gobjDURLConnection;
inline std::shared_ptr<gateways::CurrencyConversion> gobjCurrencyConv;
inline std::shared_ptr<gateways::XQ5Filter> gobjXQ5Filter;

}  // namespace koru
