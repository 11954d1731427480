#pragma once
// Sibling systems reached at start-up: the object broker's factory, the submission gateway and
// the loss-history gateway. The factory and both gateways are local: they keep the submissions and
// the loss-history requests in tables of the office's database. A failing call raises an error
// with a number, a description and a source, the way a missing component did. The currency
// conversion and the out-of-sequence broker work locally, on the database too.

#include "money/currency.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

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
    // Also the submission gateway: "OrvaneGtwBroker.OrvaneGtw::OrvaneSrv:" and any host.
    virtual std::shared_ptr<RemoteObject> GetObject(const QString& name);
    // The out-of-sequence broker: kOSPBrokerObject and its host gives a new OSPBroker. Raises
    // koru::RuntimeError (kNotConfigured) for any other name.
    virtual std::shared_ptr<RemoteObject> CreateObject(const QString& name);
    // A new, empty instance of one of the submission gateway's types: the login data
    // (kLoginDataType, a LoginData), the product data (kProductDataType) or its sequence
    // (kProductSequenceType, a ProductDataSequence); the out-of-sequence broker's types
    // (kOSPWipKeyType ..., an OSPValue of its type). The scope object is not used. Raises
    // koru::RuntimeError (kNotConfigured) for any other name.
    virtual std::shared_ptr<RemoteObject> CreateType(const std::shared_ptr<RemoteObject>& scope,
                                                     const QString& typeName);
};

inline const QString kLoginDataType = QStringLiteral("OrvaneGtwBroker.structLoginData");
inline const QString kProductDataType = QStringLiteral("OrvaneGtwBroker.structSbmnProductData");
inline const QString kProductSequenceType = QStringLiteral("OrvaneGtwBroker._IDL_SEQUENCE_structSbmnProductData");

// The login data the gateway's calls carry. Never traced nor shown.
class LoginData : public RemoteObject {
public:
    QString userId;
    QString password;
};

class ProductDataSequence : public RemoteObject {
public:
    std::vector<std::shared_ptr<RemoteObject>> elements;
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
// product (the product data). Dates are held as texts "YYYY-MM-DD"; DateFormat is the pattern
// the date readers give them in ("dd/mm/yyyy", Qt's "dd/MM/yyyy"; blank: "YYYY-MM-DD").
//
// Readers use the fields. Writers of the product data go through the Let calls, which mark the
// record changed so that Update sends it; a date that does not read changes nothing and raises
// koru::RuntimeError (-1, "clsOrvaneSubmission::Let EffectiveDate " ...).
struct Submission {
    // Each raises koru::RuntimeError (number -1, source "clsOrvaneSubmission::Retrieve " or
    // "clsOrvaneSubmission::Update ") in the record's words: "Invalid Input Parameter/Object."
    // for an empty number or a gateway not connected; "Retrieve Exception Object Error" for a call
    // that did not reach the gateway; the gateway's refusal ("Mainframe Error, Submission
    // Number: " before it on a retrieval); on an update "Orvane Gateway is not connected." and
    // "The Orvane Submission must first be retrieved before it can be updated.". An update of an
    // unchanged record sends nothing. Retrieve keeps DateFormat; an answer without product data
    // leaves the record's product data as it was.
    void Retrieve(const QString& szSubmissionNumber, SubmissionGateway* objOrvaneConnection);
    void Update(SubmissionGateway* objOrvaneConnection);

    // Character codes: the first character of the text trimmed and upper-cased, a blank for none.
    void LetStatus(const QString& szStatus);
    void LetBusinessType(const QString& szBusinessType);
    qint16 StatusCode() const;
    void LetPremiumAmount(Currency amount);
    void LetLimitAmount(Currency amount);
    void LetWIPNumber(const QString& szWIPNumber);
    void LetPolicyNumber(const QString& szPolicyNumber);
    // A date text under the user's regional settings (SetSubmissionDateReader).
    void LetEffectiveDate(const QString& szEffectiveDate);
    void LetExpirationDate(const QString& szExpirationDate);
    void LetPriorPolEffDate(const QString& szPriorPolEffDate);
    void LetPrpsdPolExprtnDate(const QString& szPrpsdPolExprtnDate);
    // The dates in DateFormat (set to "YYYY-MM-DD" for good when blank); a member that holds no
    // date reads as it is.
    QString EffectiveDateText();
    QString ExpirationDateText();

    bool Changed() const { return changed_; }
    bool HasProductData() const { return productData_; }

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

private:
    friend class SubmissionGateway;
    void letDate(QString& member, const QString& text, const char* property, const char* what);
    QString dateText(const QString& member);

    bool changed_ = false;
    bool productData_ = false;
};

// How the record reads a date text the user typed (the workstation's regional settings); unset,
// only "YYYY-MM-DD" reads.
void SetSubmissionDateReader(std::function<std::optional<QDate>(const QString&)> reader);

// The submission gateway. Each call answers as the gateway's exception convention has it: true
// when it succeeded; false with the gateway's refusal in *refusal (an unknown submission, a value
// it does not take), or false with an empty refusal when the call could not reach the gateway.
// It keeps its submissions in the office's database, on the connection the command layer hands
// it: it never signs on itself.
class SubmissionGateway {
public:
    // The proxy name of the gateway on that host.
    static QString GatewayName(const QString& hostName);

    SubmissionGateway();
    ~SubmissionGateway();
    SubmissionGateway(const SubmissionGateway&) = delete;
    SubmissionGateway& operator=(const SubmissionGateway&) = delete;

    // Obtains the gateway on that host (trimmed, lower case) and an empty login data through the
    // factory. Raises koru::RuntimeError with the failure's number, source "clsOrvaneConnection::
    // CreateGateway (<failure's source>)" and "Unable to create the Orvane Gateway." or, the
    // gateway dropped again, "Unable to create the Login Data object." and a carriage return
    // before the failure's description.
    void CreateGateway(const std::shared_ptr<ObjectFactory>& factory, const QString& hostName);
    // The proxy name; empty while the gateway is not connected.
    QString Gateway() const;
    bool IsConnected() const { return !Gateway().isEmpty(); }
    // The login data; none before CreateGateway made it.
    std::shared_ptr<LoginData> GetLoginData() const;
    // The login the calls carry, in the login data (nothing without one).
    void LoginID(const QString& id);
    void LoginPassword(const QString& password);
    // The connection each call runs on, asked for at each call (the session's main connection).
    void UseConnection(std::function<std::shared_ptr<dbclient::Connection>()> connection);

    bool GetSubmissionDetails(const QString& submissionNumber, Submission& submission, QString* refusal);
    // Stores the product data of the submission (status, business type, amounts, WIP, dates,
    // policy number).
    bool UpdateSubmission(const Submission& submission, QString* refusal);

private:
    std::shared_ptr<dbclient::Connection> connection() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

// Tests only: what the submission gateway and its factory answer from now on; {} is the plain
// local gateway.
struct SubmissionGatewayTestAnswers {
    bool createTypeFails = false;  // CreateType of any type raises (number kNotConfigured)
    bool noExceptionObject = false;  // every call comes back without an exception object
    QString userException;           // every call is refused with these words
    bool noProductData = false;      // a retrieval answers with an empty sequence
};
void setSubmissionGatewayTestAnswers(SubmissionGatewayTestAnswers answers);

// The loss-history gateway. This workstation's gateway keeps the requests in tables of the
// office's database and reads them on the connection it is handed (the session's main one), as
// the submission gateway does: it never signs on itself.
class LossHistoryGateway {
public:
    void Connect(const std::shared_ptr<ObjectFactory>& factory, const QString& serverName);
    void UseConnection(std::function<std::shared_ptr<dbclient::Connection>()> connection);
    // The live connection; nullptr before Connect or without one handed.
    std::shared_ptr<dbclient::Connection> connection() const;

private:
    bool connected_ = false;
    std::function<std::shared_ptr<dbclient::Connection>()> connection_;
};

// Error number of a failed call of the loss-history gateway; its source names the class and member.
inline constexpr long kDurlCallFailed = 30001;

struct DURLCoverage {
    QString MinorLineCode, ClassPerilCode;
    qint32 SequenceNo = 0;
    Currency CoverageAmount1, CoverageAmount2;
    QString DeductibleCode, DeductibleText;
};

struct DURLCountry {
    QString Name;
    qint16 CountryNumber = 0;
    QString CountryText1, CountryText2;
    qint32 CountryFlag = 0;
    QString CountryText3, CountryText4, CountryText5;
    std::vector<DURLCoverage> Coverages;  // in the request's order
    void AddCoverage(DURLCoverage coverage) { Coverages.push_back(std::move(coverage)); }
};

struct DURLInstruction {
    qint32 LineNumber = 0;
    QString Text;
};

struct DURLLayerItem {
    QString TypeCode, Text, Code;
    Currency ItemAmount1, ItemAmount2;
    Currency ItemPercent;  // a percentage to four decimals
};

struct DURLLayer {
    Currency LayerLimit, LayerPercent, LayerValue;
    qint32 LayerUnits = 0;
    std::vector<DURLLayerItem> Items;
};

// The product structure of a policy's major line, as this system builds it for a request: its
// minor lines and their class perils, each in the order added (Item is 1-based; raises
// koru::RuntimeError (9) past the end).
struct DURLClassPeril {
    QString Code, Name;
};

struct DURLMinorLine {
    QString Code, Name;
    std::vector<DURLClassPeril> ClassPerils;
    void Add(DURLClassPeril peril) { ClassPerils.push_back(std::move(peril)); }
    int Count() const { return int(ClassPerils.size()); }
    const DURLClassPeril& Item(int index) const;
};

struct DURLMajorLine {
    QString Code, Name;
    std::vector<DURLMinorLine> MinorLines;
    void Add(DURLMinorLine line) { MinorLines.push_back(std::move(line)); }
    int Count() const { return int(MinorLines.size()); }
    const DURLMinorLine& Item(int index) const;
};

// One hit of a search.
struct DURLRequestSummary {
    qint32 RequestNumber = 0;
    QString SummaryText1, ClientName, OfficeCode, SummaryText2;
    qint32 SummaryNumber = 0;
};

// The criteria of a search and its hits (1-based).
class DURLRequestList {
public:
    QString OfficeCode, ClientName;
    qint32 DnBNumber = 0;
    void Clear();
    // Requests of the office (blank: any), the D&B number (0: any), a client name containing the
    // text in any case (blank: any), by request number. Raises koru::RuntimeError when the call fails.
    void Search(LossHistoryGateway* connection, qint32 dnbNumber);
    int Count() const { return int(items_.size()); }
    // Raises koru::RuntimeError (9, subscript out of range) past the hits.
    const DURLRequestSummary& Item(int index) const;
    const std::vector<DURLRequestSummary>& items() const { return items_; }

private:
    std::vector<DURLRequestSummary> items_;
};

// A loss-history request with what it holds. Its dates are held as dates and read in DateFormat
// (the user's short-date pattern, "dd/mm/yyyy"; blank: "YYYY-MM-DD").
class DURLRequest {
public:
    // Fills the request from the gateway. Raises koru::RuntimeError for a request the gateway does
    // not hold or a call that fails; the request is then left as it was.
    void Load(qint32 requestNumber, LossHistoryGateway* connection, const DURLRequestSummary* hit);
    // Sends the request with its countries and coverages; RequestNumber is then the number the
    // gateway gave it. Raises koru::RuntimeError when the gateway refuses it; nothing is kept then.
    void Submit(LossHistoryGateway* connection);

    QString EffectiveDate() const { return dateText(EffectiveDay); }
    QString ExpirationDate() const { return dateText(ExpirationDay); }
    QString RequestEffectiveDate() const { return dateText(RequestEffectiveDay); }
    QString RequestExpirationDate() const { return dateText(RequestExpirationDay); }
    qint16 InstructionCount() const { return qint16(Instructions.size()); }
    qint16 LayerCount() const { return qint16(Layers.size()); }
    // 1-based; raise koru::RuntimeError (9) past the end.
    const DURLCountry& Country(int index) const;
    const DURLInstruction& Instruction(int index) const;
    const DURLLayer& Layer(int index) const;

    qint32 RequestNumber = 0;
    QString Status, DateFormat;
    QString ClientName, ClientDetail2, ClientDetail3;
    qint32 DnBNumber = 0;
    QString RequestText1, RequestText2, RequestText3, RequestText4, RiskText1, RiskText2;
    QString AddressText1, AddressText2, AddressText3, AddressText4, AddressText5, AddressText6;
    QString MajorLineCode, PolicyNumber, ClientDetail5, ClientDetail7, ClientDetail8, ClientDetail9;
    QString ProducerCode, TransactionType, OfficeCode, PaymentMethodCode, CountryText;
    Currency RequestAmount1, RequestAmount2, RequestAmount3, RequestAmount4;
    qint32 RequestFlag = 0;
    qint16 RequestCode = 0;
    qint32 RequestCount = 0;
    std::vector<DURLCountry> Countries;
    std::vector<DURLInstruction> Instructions;
    std::vector<DURLLayer> Layers;
    QDate EffectiveDay, ExpirationDay, RequestEffectiveDay, RequestExpirationDay;

private:
    QString dateText(const QDate& date) const;
};

// Tests: the gateway refuses every submission.
struct LossHistoryTestAnswers {
    bool failSubmit = false;
};
void setLossHistoryTestAnswers(LossHistoryTestAnswers answers);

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

// The out-of-sequence broker's value types, made by the factory's CreateType ("OSPBroker.WipKey"
// ...) and filled field by field; fields in the broker's order.
struct OSPSessionParameters {
    QString RefGroupCd, SourceSystemId, Database, USERID, LanguageID, Server;
};

// The WIP a broker session is for, taken when the session starts.
struct OSPWipKey {
    QString wipNo;           // 10 characters, as held
    QString wipIterationNo;  // 2 characters, as held
    qint32 endorsementNo = 0;
    QString text{};  // always empty
};

// A numbered work table and its column ("TPOLSECT", "Sect_Obj_no").
struct OSPObjDescriptor {
    QString table, column;
};

// The worksheet row in hand: location number, then each code (2 digits for a section, 5 for a
// risk or a coverage) with its object number.
struct OSPLevelKey {
    qint32 LocationNo = 0;
    QString SectionCd;
    qint32 SectionObjNo = 0;
    QString RiskCd;
    qint32 RiskObjNo = 0;
    QString CoverageCd;
    qint32 CoverageObjNo = 0;
};

// One element the pick list may offer; a LinkConflict of "X" marks one in conflict.
struct OSPPick {
    QString Name;
    QString Code;
    QString LinkConflict;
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

using OSPStringSequence = std::vector<QString>;
using OSPPickSequence = std::vector<OSPPick>;
using OSPConflictSequence = std::vector<OSPConflict>;

// What CreateType hands out for a broker type: the value, filled by the caller.
template <class T>
class OSPValue : public RemoteObject {
public:
    T value{};
};

inline const QString kOSPSessionParametersType = QStringLiteral("OSPBroker.SessionParameters");
inline const QString kOSPWipKeyType = QStringLiteral("OSPBroker.WipKey");
inline const QString kOSPObjDescriptorType = QStringLiteral("OSPBroker.OBJDescriptor");
inline const QString kOSPLevelKeyType = QStringLiteral("OSPBroker.LevelKey");
inline const QString kOSPPickSequenceType = QStringLiteral("OSPBroker._IDL_SEQUENCE_pick");
inline const QString kOSPStringSequenceType = QStringLiteral("OSPBroker._IDL_SEQUENCE_string");
inline const QString kOSPConflictSequenceType = QStringLiteral("OSPBroker._IDL_SEQUENCE_ConflictDescriptor");
// The broker's object name before its host.
inline const QString kOSPBrokerObject = QStringLiteral("OSPBroker.OSPInterface:XQ5OSP:");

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

// The out-of-sequence broker of this workstation, which the factory's CreateObject hands out for
// kOSPBrokerObject and any host. Its processing has no sequence of its own to check, so no action
// meets conflicts and every element it is offered may be picked; it hands out the object numbers
// of a WIP's new worksheet rows from the worksheet in the database, read on a connection of its
// own, and never the same number twice in one session. Every failure raises koru::RuntimeError
// with its source.
class OSPBroker : public RemoteObject {
public:
    OSPBroker();
    ~OSPBroker() override;
    OSPBroker(const OSPBroker&) = delete;
    OSPBroker& operator=(const OSPBroker&) = delete;

    bool HasConflicts(const OSPWipKey& key, const QString& action);
    // Fills conflicts with those of the action; non-zero when it filled any.
    qint32 GetConflicts(const OSPWipKey& key, const QString& action, OSPConflictSequence& conflicts);
    // Closes the connection and forgets the numbers handed out; nothing to do without a session.
    void EndSession(const OSPWipKey& key);
    // The next object number of a numbered table's column. The broker counts the policy's own
    // object first among the location objects ("TPOLLOC", "Location_no"), so their answer is one
    // past the next location number.
    qint32 GetNextObjectNo(const OSPWipKey& key, const OSPObjDescriptor& object);
    // picks comes in holding what the product offers under the row in hand (names and codes);
    // codes are those already taken there. 1 when picks holds the answer.
    qint32 GetPickList(const OSPWipKey& key, const OSPLevelKey& level, const OSPStringSequence& codes,
                       OSPPickSequence& picks);
    // Opens the session's connection to the server and database named, as USERID.
    void StartSession(const OSPSessionParameters& parameters);

    // This workstation's own: the login's password its connection opens with. Never traced.
    void UseLoginPassword(const QString& password);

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
    bool conflictsUnlisted = false;        // conflicts are met, but GetConflicts answers 0
    std::optional<OSPPickSequence> picks{};  // the pick list's answer in place of what it is offered
    qint32 pickListAnswer = 1;             // what GetPickList answers
    std::optional<qint64> nextObjectNo{};  // every GetNextObjectNo answers this
};
void setOSPTestAnswers(OSPTestAnswers answers);
// Tests only: the WIP keys of the sessions the broker was told to end since the answers were set.
std::vector<OSPWipKey> ospEndedSessions();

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
