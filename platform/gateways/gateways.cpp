/*
 * Connects the program to its submission, loss-history, currency, out-of-sequence, rating and
 * reinsurance services, largely by running stored procedures on a database connection that the
 * caller supplies. An object factory turns names into objects, the gateways ask for a live
 * connection when a call needs one, and the rows that come back fill the submission and request
 * objects. Failures mostly surface as RuntimeError, while currency conversion answers codes and
 * the submission calls answer false with an optional refusal text. Process-wide test answers can
 * replace or fail many of these calls and stay in force until they are set again.
 */
#include "platform/gateways/gateways.h"

#include "platform/dbclient/dbclient.h"
#include "platform/forms/runtime_error.h"
#include "platform/rating/rating.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <limits>

namespace koru::gateways {

namespace {

[[noreturn]] void notConfigured(const QString& what, const QString& source) {
    throw RuntimeError(kNotConfigured, what + " is not configured on this workstation.", source);
}

// The status koru_submission_pru answers for a submission it does not hold.
constexpr int kUnknownSubmissionStatus = 20330;

}  // namespace

ObjectFactory::~ObjectFactory() = default;
RemoteObject::~RemoteObject() = default;

std::shared_ptr<ObjectFactory> CreateObjectFactory() { return std::make_shared<ObjectFactory>(); }

namespace {

// The answers live in a function-local static, built on first use and shared by the factory and
// CreateObjectBroker. The reference is writable, which is how the setter replaces the whole set at
// once.
ObjectBrokerTestAnswers& brokerAnswers() {
    static ObjectBrokerTestAnswers answers;
    return answers;
}

// Builds the broker's message form, for example "CORBA.Factory: [NO_RESOURCES] [10101] The rating
// server was given no database."
[[noreturn]] void brokerError(const QString& kind, int code, const QString& what) {
    throw RuntimeError(kOSPCallFailed, QStringLiteral("CORBA.Factory: [%1] [%2] %3").arg(kind).arg(code).arg(what),
                       QStringLiteral("CORBA.Factory"));
}

}  // namespace

std::shared_ptr<RemoteObject> ObjectFactory::GetObject(const QString& name) {
    if (!brokerAnswers().getObjectError.isEmpty())
        throw RuntimeError(kOSPCallFailed, brokerAnswers().getObjectError, QStringLiteral("CORBA.Factory"));
    // GatewayName of an empty host is the bare prefix, so a gateway name passes with whatever host
    // follows it. This test has to precede the split: a gateway name also breaks into four parts
    // at its colons, but its third part is not RateSvr and it would be refused below.
    if (name.startsWith(SubmissionGateway::GatewayName(QString()))) return std::make_shared<RemoteObject>();
    // A rating name has the form object:database:RateSvr:host. "XQ5OLE.XQ5Rate:KORU:RateSvr:hosta"
    // gives database KORU and host hosta; a name with more or fewer than four parts is refused.
    const QStringList parts = name.split(u':');
    const QString object = parts.value(0);
    if (parts.size() != 4 || parts[2] != u"RateSvr" ||
        (object != u"XQ5OLE.XQ5Rate" && object != u"XQ5OLE.XQ5Rate_Reject"))
        notConfigured(QStringLiteral("Object ") + name, QStringLiteral("CORBA.Factory"));
    const QString database = parts[1].trimmed(), host = parts[3].trimmed();
    // The host is checked before the database, so a name that lacks both reports COMM_FAILURE and
    // not NO_RESOURCES.
    if (dbclient::resolveServer(host).isEmpty())
        brokerError(QStringLiteral("COMM_FAILURE"), 10086,
                    QStringLiteral("No rating server is known on host '%1'.").arg(host));
    if (database.isEmpty())
        brokerError(QStringLiteral("NO_RESOURCES"), 10101, QStringLiteral("The rating server was given no database."));
    // Only the rate object can calculate. The reject object is a plain RemoteObject, so a cast of
    // it to RatingObject gives null.
    if (object == u"XQ5OLE.XQ5Rate") return std::make_shared<RatingObject>(database, host);
    return std::make_shared<RemoteObject>();
}

RatingObject::RatingObject(QString database, QString host) : database_(std::move(database)), host_(std::move(host)) {}

// Answers true when the rating returns 0. The WIP number is cut or padded with blanks to exactly
// ten characters, so "AB123" goes out with five blanks after it. The WIP and office are passed as
// Latin-1 conversions, so the caller's own strings keep their values although they come in by
// reference.
bool RatingObject::RatingCalc(QString& wip, qint16& iteration, QString& office, quint8 transLetter, quint8 writeLog) {
    return rating::Rate(host_.toLatin1(), database_.toLatin1(), wip.left(10).leftJustified(10, u' ').toLatin1(),
                        iteration, office.toLatin1(), transLetter, writeLog) == 0;
}

void ObjectBroker::SetConfigValue(const QString& name, const QString& value) { values_.insert(name, value); }
// A name that was never set reads as an empty string, the same as one set to empty.
QString ObjectBroker::ConfigValue(const QString& name) const { return values_.value(name); }

std::shared_ptr<ObjectBroker> CreateObjectBroker() {
    if (brokerAnswers().unconfigured) notConfigured(QStringLiteral("The object broker CORBA.ORB.2"), QStringLiteral("CORBA.ORB.2"));
    return std::make_shared<ObjectBroker>();
}

void setObjectBrokerTestAnswers(ObjectBrokerTestAnswers answers) { brokerAnswers() = std::move(answers); }

namespace {

SubmissionGatewayTestAnswers& gatewayAnswers() {
    static SubmissionGatewayTestAnswers answers;
    return answers;
}

// Holds no function until one is installed; letDate tests for that and falls back to ISO dates.
std::function<std::optional<QDate>(const QString&)>& dateReader() {
    static std::function<std::optional<QDate>(const QString&)> reader;
    return reader;
}

}  // namespace

void setSubmissionGatewayTestAnswers(SubmissionGatewayTestAnswers answers) { gatewayAnswers() = std::move(answers); }
void SetSubmissionDateReader(std::function<std::optional<QDate>(const QString&)> reader) {
    dateReader() = std::move(reader);
}

namespace {
// The broker's value types by name.
std::shared_ptr<RemoteObject> ospType(const QString& name) {
    if (name == kOSPSessionParametersType) return std::make_shared<OSPValue<OSPSessionParameters>>();
    if (name == kOSPWipKeyType) return std::make_shared<OSPValue<OSPWipKey>>();
    if (name == kOSPObjDescriptorType) return std::make_shared<OSPValue<OSPObjDescriptor>>();
    if (name == kOSPLevelKeyType) return std::make_shared<OSPValue<OSPLevelKey>>();
    if (name == kOSPPickSequenceType) return std::make_shared<OSPValue<OSPPickSequence>>();
    if (name == kOSPStringSequenceType) return std::make_shared<OSPValue<OSPStringSequence>>();
    if (name == kOSPConflictSequenceType) return std::make_shared<OSPValue<OSPConflictSequence>>();
    return nullptr;
}
}  // namespace

std::shared_ptr<RemoteObject> ObjectFactory::CreateObject(const QString& name) {
    if (!brokerAnswers().getObjectError.isEmpty())
        throw RuntimeError(kOSPCallFailed, brokerAnswers().getObjectError, QStringLiteral("CORBA.Factory"));
    // Only the start of the name has to match, so whatever follows the broker's name is accepted
    // and ignored.
    if (!name.startsWith(kOSPBrokerObject))
        notConfigured(QStringLiteral("Object ") + name, QStringLiteral("CORBA.Factory"));
    return std::make_shared<OSPBroker>();
}

// The object argument is not used; the type name alone decides. Names that start with "OSPBroker."
// are settled first, so createTypeFails has no effect on them and fails only the submission
// gateway's types.
std::shared_ptr<RemoteObject> ObjectFactory::CreateType(const std::shared_ptr<RemoteObject>&, const QString& typeName) {
    if (typeName.startsWith(QStringLiteral("OSPBroker."))) {
        if (auto made = ospType(typeName)) return made;
        notConfigured(QStringLiteral("Type ") + typeName, QStringLiteral("CORBA.Factory"));
    }
    if (gatewayAnswers().createTypeFails || (typeName != kLoginDataType && typeName != kProductDataType &&
                                             typeName != kProductSequenceType))
        notConfigured(QStringLiteral("Type ") + typeName, QStringLiteral("CORBA.Factory"));
    if (typeName == kLoginDataType) return std::make_shared<LoginData>();
    if (typeName == kProductSequenceType) return std::make_shared<ProductDataSequence>();
    // Reached only for the product data type, which travels as a plain object without fields of
    // its own.
    return std::make_shared<RemoteObject>();
}

struct SubmissionGateway::Impl {
    std::shared_ptr<RemoteObject> gateway;
    QString gatewayName;
    std::shared_ptr<LoginData> loginData;
    // A function and not a connection: it is asked again at each call, so a connection that the
    // owner has replaced since is picked up.
    std::function<std::shared_ptr<dbclient::Connection>()> connection;
};

// The host is trimmed and lower-cased, so " HostA " and "hosta" give the same gateway name.
QString SubmissionGateway::GatewayName(const QString& hostName) {
    return QStringLiteral("OrvaneGtwBroker.OrvaneGtw::OrvaneSrv:") + hostName.trimmed().toLower();
}

SubmissionGateway::SubmissionGateway() : d(std::make_unique<Impl>()) {}

SubmissionGateway::~SubmissionGateway() = default;

// Gets the gateway object and then a fresh LoginData from the factory. Since the login data is
// replaced here, the user id and password must be set after this call. A failure at either step is
// thrown again with the factory's error number, a leading sentence that names the step, and the
// factory's source in parentheses.
void SubmissionGateway::CreateGateway(const std::shared_ptr<ObjectFactory>& factory, const QString& hostName) {
    const auto failed = [](const RuntimeError& e, const char* what) {
        throw RuntimeError(e.number(), QString::fromLatin1(what) + u'\r' + e.description(),
                           "clsOrvaneConnection::CreateGateway (" + e.source() + ")");
    };
    const QString name = GatewayName(hostName);
    try {
        // Thrown inside the try, so that a missing factory gets the same wrapping as a factory's
        // own error. It also ensures that the second step has a factory to call.
        if (!factory) throw RuntimeError(kNotConfigured, QStringLiteral("The object factory is missing."),
                                         QStringLiteral("CORBA.Factory"));
        d->gateway = factory->GetObject(name);
        d->gatewayName = name;
    } catch (const RuntimeError& e) {
        failed(e, "Unable to create the Orvane Gateway.");
    }
    try {
        d->loginData = std::dynamic_pointer_cast<LoginData>(factory->CreateType(nullptr, kLoginDataType));
    } catch (const RuntimeError& e) {
        // A gateway without login data is not kept, so Gateway() answers empty after this failure.
        // When the first step fails instead, a gateway from an earlier call is still in place.
        d->gateway.reset();
        d->gatewayName.clear();
        failed(e, "Unable to create the Login Data object.");
    }
}

QString SubmissionGateway::Gateway() const { return d->gateway ? d->gatewayName : QString(); }
std::shared_ptr<LoginData> SubmissionGateway::GetLoginData() const { return d->loginData; }
void SubmissionGateway::LoginID(const QString& id) {
    // Without login data the value is dropped silently, here and in LoginPassword.
    if (d->loginData) d->loginData->userId = id;
}
void SubmissionGateway::LoginPassword(const QString& password) {
    if (d->loginData) d->loginData->password = password;
}

void SubmissionGateway::UseConnection(std::function<std::shared_ptr<dbclient::Connection>()> connection) {
    d->connection = std::move(connection);
}

// Gives null when the gateway is not connected, when no function was supplied, or when the
// function hands back no connection or a dead one. Callers need only the one null check.
std::shared_ptr<dbclient::Connection> SubmissionGateway::connection() const {
    if (!IsConnected() || !d->connection) return nullptr;
    auto c = d->connection();
    return c && !c->SqlDead() ? c : nullptr;
}

namespace {

// Quotes a text for use in a command and doubles the quotes inside it: O'Brien becomes 'O''Brien'.
QString submissionLiteral(QString v) { return "'" + v.replace(u'\'', QStringLiteral("''")) + "'"; }

// The gateway's date text of a wire date ("Nov  2 2026 12:00:00:000AM"); empty for none.
QString gatewayDate(const QString& wire) {
    // Simplifying folds the two blanks before a one-digit day into one, so that the first three
    // words are the date: "Nov  2 2026 12:00:00:000AM" gives "Nov 2 2026" and then "2026-11-02".
    const QString t = wire.simplified();
    if (t.isEmpty() || t == u"NULL") return {};
    const QDate d = QDate::fromString(t.section(u' ', 0, 2), QStringLiteral("MMM d yyyy"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString unknownSubmission(const QString& number) {
    return QStringLiteral("Submission %1 is not known.").arg(number.trimmed());
}

// The test answers' outcome of a call, when they give one.
std::optional<bool> answeredByTest(QString* refusal) {
    // No value means that the call goes on to the server, and false means that it has failed. With
    // noExceptionObject the refusal stays empty, which Retrieve and Update report as an exception
    // object error; with userException the caller gets that text as the refusal.
    const SubmissionGatewayTestAnswers& t = gatewayAnswers();
    if (t.noExceptionObject) return false;
    if (!t.userException.isEmpty()) {
        if (refusal) *refusal = t.userException;
        return false;
    }
    return std::nullopt;
}

}  // namespace

// Reads one submission into s and answers whether it did. An empty refusal after false means that
// the call itself failed, a filled one that the submission is unknown or was refused; Retrieve
// words its error by that difference. The refusal pointer may be null. On false, s is untouched,
// because the row is gathered in a local object first.
bool SubmissionGateway::GetSubmissionDetails(const QString& submissionNumber, Submission& s, QString* refusal) {
    if (refusal) refusal->clear();
    const auto handed = connection();
    if (!handed) return false;
    // Asked only after a live connection was found, so a test needs a connection even for a
    // scripted refusal.
    if (const auto answer = answeredByTest(refusal)) return *answer;
    dbclient::Connection& c = *handed;
    // The connection is shared with other callers, so the call cancels before it starts and again
    // on each way out, leaving no results pending for the next command.
    c.SqlCancel();
    c.setSqlCmd("exec koru_submission_prs " + submissionLiteral(submissionNumber));
    if (c.SqlExec() != dbclient::SUCCEED || c.SqlResults() != dbclient::SUCCEED) {
        c.SqlCancel();
        return false;
    }
    if (c.SqlNextRow() != dbclient::REG_ROW) {
        c.SqlCancel();
        if (refusal) *refusal = unknownSubmission(submissionNumber);
        return false;
    }
    // Columns count from 1. The word NULL stands for no value and becomes an empty string.
    const auto text = [&c](int column) {
        const QString v = c.SqlData(column);
        return v.trimmed() == u"NULL" ? QString() : v.trimmed();
    };
    // A missing or unreadable amount becomes a default Currency and does not fail the retrieve.
    const auto amount = [&](int column) { return Currency::fromWire(text(column)).value_or(Currency()); };
    Submission got;
    got.SubmissionNumber = text(1);
    got.ClientName = text(2);
    got.DnBNumber = text(3);
    got.SICCode = text(4);
    got.ClientStreetAddress = text(5);
    got.ClientCityName = text(6);
    got.ClientState = text(7);
    got.ClientPostalCode = text(8);
    got.ClientCountryCode = text(9);
    got.ProducerNumber = text(10);
    got.ProducerName = text(11);
    // This date is converted to ISO from the wire form, while the effective and expiration dates
    // below are stored just as the columns give them.
    got.SubmissionDate = gatewayDate(c.SqlData(12));
    got.CreditedBranchCode = text(13);
    got.Status = text(14).left(1);
    // Status and business type hold exactly one character after a retrieve, with a blank for none,
    // the same form that characterCode gives the setters.
    if (got.Status.isEmpty()) got.Status = QStringLiteral(" ");
    got.BusinessType = text(15).left(1);
    if (got.BusinessType.isEmpty()) got.BusinessType = QStringLiteral(" ");
    got.WorkingBranchCode = text(16);
    got.MajorLine = text(17);
    got.PremiumAmount = amount(18);
    got.LimitAmount = amount(19);
    got.WIPNumber = text(20);
    got.EffectiveDate = text(21);
    got.ExpirationDate = text(22);
    got.PolicyNumber = text(23);
    got.OfficeCode = text(24);
    c.SqlCancel();
    // Only the client and producer fields, the submission date and the credited branch are taken
    // over. The product data mark is not set here, so a submission never fully retrieved is still
    // refused by Update.
    if (gatewayAnswers().noProductData) {
        // The client came back; the product data stays as it was.
        s.SubmissionNumber = got.SubmissionNumber;
        s.ClientName = got.ClientName;
        s.DnBNumber = got.DnBNumber;
        s.SICCode = got.SICCode;
        s.ClientStreetAddress = got.ClientStreetAddress;
        s.ClientCityName = got.ClientCityName;
        s.ClientState = got.ClientState;
        s.ClientPostalCode = got.ClientPostalCode;
        s.ClientCountryCode = got.ClientCountryCode;
        s.ProducerNumber = got.ProducerNumber;
        s.ProducerName = got.ProducerName;
        s.SubmissionDate = got.SubmissionDate;
        s.CreditedBranchCode = got.CreditedBranchCode;
        return true;
    }
    // The whole object is replaced below, so what did not come from the server is carried over
    // first: the user's date format and the changed mark. PriorPolEffDate and PrpsdPolExprtnDate
    // have no column in the row and go back to their initial values.
    got.DateFormat = s.DateFormat;
    got.changed_ = s.changed_;
    got.productData_ = true;
    s = std::move(got);
    return true;
}

bool SubmissionGateway::UpdateSubmission(const Submission& s, QString* refusal) {
    if (refusal) refusal->clear();
    const auto handed = connection();
    if (!handed) return false;
    if (const auto answer = answeredByTest(refusal)) return *answer;
    dbclient::Connection& c = *handed;
    c.SqlCancel();
    // The procedure takes its arguments by position, so the order of this list is part of the
    // call. Amounts go unquoted in their wire form, and the rest are quoted literals.
    const QStringList values{submissionLiteral(s.SubmissionNumber), submissionLiteral(s.Status),
                             submissionLiteral(s.BusinessType),     s.PremiumAmount.toWire(),
                             s.LimitAmount.toWire(),                submissionLiteral(s.WIPNumber),
                             submissionLiteral(s.EffectiveDate),    submissionLiteral(s.ExpirationDate),
                             submissionLiteral(s.PriorPolEffDate),  submissionLiteral(s.PrpsdPolExprtnDate),
                             submissionLiteral(s.PolicyNumber)};
    c.setSqlCmd("exec koru_submission_pru " + values.join(QStringLiteral(", ")));
    bool ok = c.SqlExec() == dbclient::SUCCEED;
    // The return status is available only after the results have been read to their end, so the
    // loop runs through all of them although no row is used. A failed result ends the loop and the
    // update.
    while (ok) {
        const int r = c.SqlResults();
        if (r == dbclient::NO_MORE_RESULTS) break;
        if (r == dbclient::FAIL) ok = false;
    }
    // -1 stands for a call that did not complete. It matches neither success nor the
    // unknown-submission status, so the refusal stays empty.
    const int status = ok ? c.SqlRetStatus() : -1;
    c.SqlCancel();
    if (status == 0) return true;
    // The procedure answers an unknown submission by its status; what else it refused, it said.
    if (status == kUnknownSubmissionStatus && refusal) *refusal = unknownSubmission(s.SubmissionNumber);
    return false;
}

namespace {

const QString kRetrieveSource = QStringLiteral("clsOrvaneSubmission::Retrieve ");
const QString kUpdateSource = QStringLiteral("clsOrvaneSubmission::Update ");

// Reduces a text to one upper-case character: " approved" gives "A", and an empty or blank text
// gives a blank.
QString characterCode(const QString& text) {
    const QString t = text.trimmed().toUpper();
    return t.isEmpty() ? QStringLiteral(" ") : t.left(1);
}

}  // namespace

// Fills this object through the gateway or throws, in which case the fields keep their earlier
// values. The number is required, and the gateway must be connected.
void Submission::Retrieve(const QString& szSubmissionNumber, SubmissionGateway* objOrvaneConnection) {
    if (szSubmissionNumber.isEmpty() || !objOrvaneConnection || !objOrvaneConnection->IsConnected())
        throw RuntimeError(-1, QStringLiteral("Invalid Input Parameter/Object."), kRetrieveSource);
    QString refusal;
    if (objOrvaneConnection->GetSubmissionDetails(szSubmissionNumber, *this, &refusal)) return;
    if (refusal.isEmpty()) throw RuntimeError(-1, QStringLiteral("Retrieve Exception Object Error"), kRetrieveSource);
    throw RuntimeError(-1, QStringLiteral("Mainframe Error, Submission Number: ") + refusal, kRetrieveSource);
}

void Submission::Update(SubmissionGateway* objOrvaneConnection) {
    // An unchanged submission returns before the gateway is looked at, so a null gateway is
    // accepted in that case.
    if (!changed_) return;
    if (!objOrvaneConnection || !objOrvaneConnection->IsConnected())
        throw RuntimeError(-1, QStringLiteral("Orvane Gateway is not connected."), kUpdateSource);
    if (!productData_)
        throw RuntimeError(-1,
                           QStringLiteral("The Orvane Submission must first be retrieved before it can be updated."),
                           kUpdateSource);
    // The product data travels in a sequence of one that a factory of the call's own makes: a
    // factory that cannot make it fails the update with its own error.
    CreateObjectFactory()->CreateType(nullptr, kProductSequenceType);
    QString refusal;
    if (objOrvaneConnection->UpdateSubmission(*this, &refusal)) return;
    throw RuntimeError(-1, refusal.isEmpty() ? QStringLiteral("Retrieve Exception Object Error") : refusal,
                       kUpdateSource);
}

// Like the other Let methods, this marks the submission as changed even when the new value equals
// the old one; without the mark, Update sends nothing.
void Submission::LetStatus(const QString& szStatus) {
    Status = characterCode(szStatus);
    changed_ = true;
}

void Submission::LetBusinessType(const QString& szBusinessType) {
    BusinessType = characterCode(szBusinessType);
    changed_ = true;
}

// The character's code: "A" gives 65, a blank 32 and an empty status 0.
qint16 Submission::StatusCode() const { return Status.isEmpty() ? 0 : qint16(Status.at(0).unicode()); }

void Submission::LetPremiumAmount(Currency amount) {
    PremiumAmount = amount;
    changed_ = true;
}

void Submission::LetLimitAmount(Currency amount) {
    LimitAmount = amount;
    changed_ = true;
}

void Submission::LetWIPNumber(const QString& szWIPNumber) {
    WIPNumber = szWIPNumber;
    changed_ = true;
}

void Submission::LetPolicyNumber(const QString& szPolicyNumber) {
    PolicyNumber = szPolicyNumber;
    changed_ = true;
}

// Checks a date text and stores it in the member as yyyy-MM-dd. A text that cannot be read throws
// before anything is assigned, so the member and the changed mark stay as they were. The property
// name goes into the error's source and the sentence in what goes before the offending text.
void Submission::letDate(QString& member, const QString& text, const char* property, const char* what) {
    std::optional<QDate> date;
    // An installed reader decides alone: when it gives no date, the ISO form is not tried.
    if (dateReader()) date = dateReader()(text);
    else if (const QDate iso = QDate::fromString(text.trimmed(), Qt::ISODate); iso.isValid()) date = iso;
    if (!date || !date->isValid())
        throw RuntimeError(-1, QString::fromLatin1(what) + text,
                           QStringLiteral("clsOrvaneSubmission::Let ") + QLatin1String(property) + u' ');
    member = date->toString(QStringLiteral("yyyy-MM-dd"));
    changed_ = true;
}

void Submission::LetEffectiveDate(const QString& t) { letDate(EffectiveDate, t, "EffectiveDate", "Invalid Effective Date: "); }
void Submission::LetExpirationDate(const QString& t) {
    letDate(ExpirationDate, t, "ExpirationDate", "Invalid Expiration Date: ");
}
void Submission::LetPriorPolEffDate(const QString& t) {
    letDate(PriorPolEffDate, t, "PriorPolEffDate", "Invalid Prior Policy Effective Date: ");
}
void Submission::LetPrpsdPolExprtnDate(const QString& t) {
    letDate(PrpsdPolExprtnDate, t, "PrpsdPolExprtnDate", "Invalid Proposed Policy Expiration Date: ");
}

namespace {

// A date in a pattern as the user's settings write it: a date pattern, so "mm" is the month.
QString dateInPattern(const QDate& date, const QString& datePattern) {
    QString pattern = datePattern.trimmed();
    if (pattern.isEmpty()) pattern = QStringLiteral("YYYY-MM-DD");
    // Qt wants lower-case y and d, and takes "mm" for minutes, so the letters are changed before
    // formatting. "mm/DD/YYYY" becomes "MM/dd/yyyy", which shows 2 November 2026 as 11/02/2026.
    pattern.replace(QStringLiteral("YYYY"), QStringLiteral("yyyy")).replace(QStringLiteral("YY"), QStringLiteral("yy"));
    pattern.replace(QStringLiteral("DD"), QStringLiteral("dd")).replace(QStringLiteral("mm"), QStringLiteral("MM"));
    return date.toString(pattern);
}

}  // namespace

QString Submission::dateText(const QString& member) {
    // A blank format is filled in on the object itself, which is why the methods that show a date
    // are not const.
    if (DateFormat.trimmed().isEmpty()) DateFormat = QStringLiteral("YYYY-MM-DD");
    const QDate date = QDate::fromString(member.trimmed(), Qt::ISODate);
    // A stored value that is not an ISO date is shown unchanged, and so is an empty one.
    if (!date.isValid()) return member;
    return dateInPattern(date, DateFormat);
}

QString Submission::EffectiveDateText() { return dateText(EffectiveDate); }
QString Submission::ExpirationDateText() { return dateText(ExpirationDate); }

// Requires a factory but takes nothing from it; the second argument is ignored. Calls also need
// the function given to UseConnection, since this only raises the connected flag.
void LossHistoryGateway::Connect(const std::shared_ptr<ObjectFactory>& factory, const QString&) {
    if (!factory) notConfigured(QStringLiteral("The loss-history gateway"), QStringLiteral("DURLGateway"));
    connected_ = true;
}

void LossHistoryGateway::UseConnection(std::function<std::shared_ptr<dbclient::Connection>()> connection) {
    connection_ = std::move(connection);
}

std::shared_ptr<dbclient::Connection> LossHistoryGateway::connection() const {
    if (!connected_ || !connection_) return nullptr;
    auto c = connection_();
    return c && !c->SqlDead() ? c : nullptr;
}

namespace {

using ResultRows = std::vector<std::vector<QString>>;

[[noreturn]] void durlFailed(const QString& what, const char* source) {
    throw RuntimeError(kDurlCallFailed, what, QString::fromLatin1(source));
}

[[noreturn]] void outOfRange(const char* source) {
    throw RuntimeError(9, QStringLiteral("Subscript out of range"), QString::fromLatin1(source));
}

// Every result set of one call on the gateway's connection, each column trimmed ("NULL": empty).
std::vector<ResultRows> callGateway(LossHistoryGateway* gateway, const QString& text, const char* source) {
    // A null gateway is treated like an unconnected one, so callers pass their pointer on without
    // checking it.
    const auto handed = gateway ? gateway->connection() : nullptr;
    if (!handed) durlFailed(QStringLiteral("The DURL gateway is not connected."), source);
    dbclient::Connection& c = *handed;
    c.SqlCancel();
    c.setSqlCmd(text);
    if (c.SqlExec() != dbclient::SUCCEED) {
        c.SqlCancel();
        durlFailed(QStringLiteral("The DURL gateway did not answer."), source);
    }
    std::vector<ResultRows> sets;
    // Each result set gets its entry, even when it has no rows. Load relies on this, as it finds
    // its sets by position.
    for (;;) {
        const int r = c.SqlResults();
        if (r == dbclient::NO_MORE_RESULTS) break;
        // One failed result set fails the whole call and the sets read so far are discarded. The
        // cancel comes before the throw, so that the connection is free for the next command, such
        // as Submit's rollback.
        if (r != dbclient::SUCCEED) {
            c.SqlCancel();
            durlFailed(QStringLiteral("The DURL gateway did not answer."), source);
        }
        ResultRows rows;
        while (c.SqlNextRow() == dbclient::REG_ROW) {
            std::vector<QString> row;
            // The connection counts columns from 1 and the rows here count from 0, so column 1
            // ends up in row[0].
            for (int i = 1; i <= c.SqlNumCols(); ++i) {
                const QString v = c.SqlData(i).trimmed();
                row.push_back(v == u"NULL" ? QString() : v);
            }
            rows.push_back(std::move(row));
        }
        sets.push_back(std::move(rows));
    }
    c.SqlCancel();
    return sets;
}

QString durlLiteral(QString v) { return "'" + v.replace(u'\'', QStringLiteral("''")) + "'"; }

// Text that is not a whole number gives 0: "42" gives 42, while "12.5" and an empty text give 0.
qint32 wholeNumber(const QString& v) { return qint32(v.toLongLong()); }
Currency durlAmount(const QString& v) { return Currency::fromWire(v).value_or(Currency()); }

// A wire date ("Nov  2 2026 12:00:00:000AM"); invalid for none.
QDate wireDay(const QString& wire) {
    // callGateway has already turned "NULL" into an empty text, so only the empty case is tested
    // here.
    const QString t = wire.simplified();
    if (t.isEmpty()) return {};
    return QDate::fromString(t.section(u' ', 0, 2), QStringLiteral("MMM d yyyy"));
}

}  // namespace

void DURLRequestList::Clear() {
    items_.clear();
    OfficeCode.clear();
    ClientName.clear();
    DnBNumber = 0;
}

// Searches by the list's own office and client name and by the number passed in. The old items are
// cleared only after the call has succeeded; a failed search throws and leaves them in place.
void DURLRequestList::Search(LossHistoryGateway* connection, qint32 dnbNumber) {
    const auto sets = callGateway(connection,
                                  "exec koru_durl_search_prs " + durlLiteral(OfficeCode) + ", " +
                                      durlLiteral(ClientName) + ", " + QString::number(dnbNumber),
                                  "DURLRequestList::Search");
    items_.clear();
    if (sets.empty()) return;
    for (const auto& r : sets.front()) {
        if (r.size() < 6) continue;
        // The fourth column is a number and goes last in the summary, hence the order 0, 1, 2, 4,
        // 5, 3.
        items_.push_back({wholeNumber(r[0]), r[1], r[2], r[4], r[5], wholeNumber(r[3])});
    }
}

const DURLRequestSummary& DURLRequestList::Item(int index) const {
    // Items count from 1 to Count(), so 0 raises error 9; the subtraction below turns the position
    // into a vector index.
    if (index < 1 || index > Count()) outOfRange("DURLRequestList::Item");
    return items_[size_t(index - 1)];
}

// Reads a request from six result sets, in this order: header, countries, coverages, instructions,
// layers and layer items. Everything is gathered in a local request that replaces this one at the
// end, so a failure on the way leaves the object as it was. The summary argument is not used.
void DURLRequest::Load(qint32 requestNumber, LossHistoryGateway* connection, const DURLRequestSummary*) {
    const char* source = "DURLRequest::Load";
    const auto sets = callGateway(connection, "exec koru_durl_request_prs " + QString::number(requestNumber), source);
    // All six sets must be present, though only the header must have a row; the other sets may be
    // empty.
    if (sets.size() < 6 || sets[0].empty())
        durlFailed(QStringLiteral("DURL request %1 is not known.").arg(requestNumber), source);
    const auto& h = sets[0].front();
    // The header is read by position up to h[39], so 40 columns is the least that can be read. A
    // new column read below needs this limit raised too.
    if (h.size() < 40) durlFailed(QStringLiteral("The DURL gateway answered an incomplete request."), source);
    DURLRequest r;
    // The format belongs to the user and not to the request, so it is carried over before the
    // object is replaced.
    r.DateFormat = DateFormat;
    r.RequestNumber = wholeNumber(h[0]);
    r.Status = h[1];
    r.ClientName = h[2];
    r.ClientDetail2 = h[3];
    r.ClientDetail3 = h[4];
    r.DnBNumber = wholeNumber(h[5]);
    r.EffectiveDay = wireDay(h[6]);
    r.ExpirationDay = wireDay(h[7]);
    r.RequestText1 = h[8];
    r.RequestText2 = h[9];
    r.RequestText3 = h[10];
    r.RequestText4 = h[11];
    r.RiskText1 = h[12];
    r.RiskText2 = h[13];
    r.AddressText1 = h[14];
    r.AddressText2 = h[15];
    r.AddressText3 = h[16];
    r.AddressText4 = h[17];
    r.AddressText5 = h[18];
    r.AddressText6 = h[19];
    r.MajorLineCode = h[20];
    r.PolicyNumber = h[21];
    r.ClientDetail5 = h[22];
    r.ClientDetail7 = h[23];
    r.ClientDetail8 = h[24];
    r.ClientDetail9 = h[25];
    r.RequestEffectiveDay = wireDay(h[26]);
    r.RequestExpirationDay = wireDay(h[27]);
    r.ProducerCode = h[28];
    r.RequestAmount1 = durlAmount(h[29]);
    r.RequestAmount2 = durlAmount(h[30]);
    r.RequestAmount3 = durlAmount(h[31]);
    r.RequestAmount4 = durlAmount(h[32]);
    r.TransactionType = h[33];
    r.RequestFlag = wholeNumber(h[34]);
    r.OfficeCode = h[35];
    r.PaymentMethodCode = h[36];
    r.RequestCode = qint16(wholeNumber(h[37]));
    r.RequestCount = wholeNumber(h[38]);
    r.CountryText = h[39];
    for (const auto& c : sets[1]) {
        if (c.size() < 9) continue;
        DURLCountry country;
        country.Name = c[1];
        country.CountryNumber = qint16(wholeNumber(c[2]));
        country.CountryText1 = c[3];
        country.CountryText2 = c[4];
        country.CountryFlag = wholeNumber(c[5]);
        country.CountryText3 = c[6];
        country.CountryText4 = c[7];
        country.CountryText5 = c[8];
        // Column 0 numbers the country within the request, and coverages repeat it in their own
        // column 0. The two are compared as text, and a coverage whose number matches no country
        // is dropped.
        const QString seq = c[0];
        for (const auto& v : sets[2])
            if (v.size() >= 9 && v[0] == seq)
                country.AddCoverage({v[1], v[2], wholeNumber(v[3]), durlAmount(v[4]), durlAmount(v[5]), v[6], v[7]});
        r.Countries.push_back(std::move(country));
    }
    for (const auto& i : sets[3])
        if (i.size() >= 2) r.Instructions.push_back({wholeNumber(i[0]), i[1]});
    for (const auto& l : sets[4]) {
        if (l.size() < 5) continue;
        DURLLayer layer{durlAmount(l[1]), durlAmount(l[2]), durlAmount(l[3]), wholeNumber(l[4]), {}};
        // Layer items are matched in the same way by the layer's first column, which is used for
        // this match only and is not stored.
        for (const auto& e : sets[5])
            if (e.size() >= 7 && e[0] == l[0])
                layer.Items.push_back({e[1], e[2], e[3], durlAmount(e[4]), durlAmount(e[5]), durlAmount(e[6])});
        r.Layers.push_back(std::move(layer));
    }
    *this = std::move(r);
}

namespace {

LossHistoryTestAnswers& lossHistoryAnswers() {
    static LossHistoryTestAnswers answers;
    return answers;
}

// A missing date must go out as the bare word NULL; in quotes it would be a text.
QString durlDate(const QDate& d) { return d.isValid() ? durlLiteral(d.toString(Qt::ISODate)) : QStringLiteral("NULL"); }

}  // namespace

void setLossHistoryTestAnswers(LossHistoryTestAnswers answers) { lossHistoryAnswers() = answers; }

const DURLClassPeril& DURLMinorLine::Item(int index) const {
    if (index < 1 || index > Count()) outOfRange("DURLMinorLine::Item");
    return ClassPerils[size_t(index - 1)];
}

const DURLMinorLine& DURLMajorLine::Item(int index) const {
    if (index < 1 || index > Count()) outOfRange("DURLMajorLine::Item");
    return MinorLines[size_t(index - 1)];
}

// The header, then its countries and their coverages under the number the header got, in one
// transaction of the gateway's connection: a refused part keeps none of the request.
void DURLRequest::Submit(LossHistoryGateway* connection) {
    const char* source = "DURLRequest::Submit";
    if (lossHistoryAnswers().failSubmit) durlFailed(QStringLiteral("The DURL gateway refused the request."), source);
    // The values are positional arguments, so their order here must match the procedure's.
    const QStringList header{durlLiteral(ClientName),      durlLiteral(ClientDetail2),    durlLiteral(ClientDetail3),
                             QString::number(DnBNumber),   durlDate(EffectiveDay),        durlDate(ExpirationDay),
                             durlLiteral(RequestText2),    durlLiteral(RequestText3),     durlLiteral(RequestText4),
                             durlLiteral(MajorLineCode),   durlLiteral(PolicyNumber),     durlLiteral(ClientDetail5),
                             durlLiteral(ClientDetail7),   durlLiteral(ClientDetail8),    durlLiteral(ClientDetail9),
                             durlDate(RequestEffectiveDay), durlDate(RequestExpirationDay), durlLiteral(ProducerCode),
                             durlLiteral(TransactionType), durlLiteral(OfficeCode),       durlLiteral(PaymentMethodCode),
                             durlLiteral(CountryText),     QString::number(RequestFlag)};
    // The begin stands outside the try: if it fails, there is no transaction to roll back. Each
    // callGateway asks for the connection anew, and a transaction belongs to one connection, so
    // the function given to UseConnection must hand out the same one until the commit.
    callGateway(connection, QStringLiteral("begin transaction"), source);
    try {
        const auto sets = callGateway(connection, "exec koru_durl_submit_pri " + header.join(QStringLiteral(", ")), source);
        // The request's number is expected in the first column of the first row of the first set.
        // Without it the parts below could not be tied to the header, so the submit fails and is
        // rolled back.
        if (sets.empty() || sets.front().empty() || sets.front().front().empty())
            durlFailed(QStringLiteral("The DURL gateway gave the request no number."), source);
        const qint32 number = wholeNumber(sets.front().front().front());
        QStringList parts;
        int countrySeq = 0;
        for (const DURLCountry& c : Countries) {
            // Countries are numbered from 1 in list order, and coverages from 1 again within each
            // country. A first country with two coverages and a second with one give the pairs
            // 1/1, 1/2 and 2/1.
            ++countrySeq;
            parts << "exec koru_durl_country_pri " +
                         QStringList{QString::number(number), QString::number(countrySeq), durlLiteral(c.Name),
                                     QString::number(c.CountryNumber), durlLiteral(c.CountryText1),
                                     durlLiteral(c.CountryText2), QString::number(c.CountryFlag),
                                     durlLiteral(c.CountryText3), durlLiteral(c.CountryText4),
                                     durlLiteral(c.CountryText5)}
                             .join(QStringLiteral(", "));
            int covgSeq = 0;
            for (const DURLCoverage& v : c.Coverages)
                parts << "exec koru_durl_coverage_pri " +
                             QStringList{QString::number(number), QString::number(countrySeq),
                                         QString::number(++covgSeq), durlLiteral(v.MinorLineCode),
                                         durlLiteral(v.ClassPerilCode), QString::number(v.SequenceNo),
                                         v.CoverageAmount1.toWire(), v.CoverageAmount2.toWire(),
                                         durlLiteral(v.DeductibleCode), durlLiteral(v.DeductibleText)}
                                 .join(QStringLiteral(", "));
        }
        // All the parts go to the server as one batch of lines. A request without countries has
        // none, and then no empty command is sent.
        if (!parts.isEmpty()) callGateway(connection, parts.join(u'\n'), source);
        callGateway(connection, QStringLiteral("commit transaction"), source);
        // Set only after the commit, so a failed submit leaves the earlier number in place.
        RequestNumber = number;
    } catch (...) {
        // The rollback may fail as well, for instance on a dead connection. Its error is swallowed
        // so that the throw below passes on the error that stopped the submit.
        try {
            callGateway(connection, QStringLiteral("rollback transaction"), source);
        } catch (const RuntimeError&) {
        }
        throw;
    }
}

QString DURLRequest::dateText(const QDate& date) const { return date.isValid() ? dateInPattern(date, DateFormat) : QString(); }

// Countries, instructions and layers are reached by positions from 1, and an index outside the
// list raises error 9.
const DURLCountry& DURLRequest::Country(int index) const {
    if (index < 1 || index > int(Countries.size())) outOfRange("DURLRequest::Country");
    return Countries[size_t(index - 1)];
}

const DURLInstruction& DURLRequest::Instruction(int index) const {
    if (index < 1 || index > int(Instructions.size())) outOfRange("DURLRequest::Instruction");
    return Instructions[size_t(index - 1)];
}

const DURLLayer& DURLRequest::Layer(int index) const {
    if (index < 1 || index > int(Layers.size())) outOfRange("DURLRequest::Layer");
    return Layers[size_t(index - 1)];
}

struct CurrencyConversion::Impl {
    std::shared_ptr<dbclient::Connection> connection;
};

CurrencyConversion::CurrencyConversion() : d(std::make_unique<Impl>()) {}

CurrencyConversion::~CurrencyConversion() = default;

qint32 CurrencyConversion::ConnectConversion(std::shared_ptr<dbclient::Connection> connection) {
    d->connection = std::move(connection);
    // A null connection gives the error code and also replaces an earlier connection, so
    // IsConnected is false afterwards.
    return d->connection ? 0 : kServerNotReached;
}

bool CurrencyConversion::IsConnected() const { return d->connection != nullptr; }

// Looks up one currency's rate and answers 0 with the rate filled in, or a code with the rate
// untouched. Only -1, for a currency without a rate, may be negative here: ConvertAmounts turns
// negative answers into its unknown-currency codes and passes the rest through. The caller must
// have checked the connection.
qint32 CurrencyConversion::baseRate(const QString& currency, const QString& isoDate, ExchangeRate* rate) {
    dbclient::Connection& c = *d->connection;
    const auto literal = [](QString v) { return "'" + v.replace(u'\'', QStringLiteral("''")) + "'"; };
    // The rate in force on the date; when there is none, whether the currency has a rate at all.
    for (const QString& date : {isoDate, QString()}) {
        c.SqlCancel();
        c.setSqlCmd("exec koru_cr_currency_rate_prs " + literal(currency) + ", " +
                    (date.isEmpty() ? QStringLiteral("' '") : literal(date)));
        if (c.SqlExec() != dbclient::SUCCEED || c.SqlResults() != dbclient::SUCCEED) {
            c.SqlCancel();
            return kRatesNotRead;
        }
        const bool found = c.SqlNextRow() == dbclient::REG_ROW;
        const std::optional<ExchangeRate> value = found ? ExchangeRate::fromWire(c.SqlData(1)) : std::nullopt;
        c.SqlCancel();
        if (found) {
            // A row on the second pass, which asks without a date, proves that the currency has a
            // rate, only not for the day asked. Its value is not used.
            if (date != isoDate) return kNoRateOnDate;
            // The rate must be readable and greater than a default ExchangeRate.
            if (!value || !(*value > ExchangeRate())) return kBadRate;
            *rate = *value;
            return 0;
        }
        // A call without a date has already asked the undated question, so the second pass would
        // only repeat it.
        if (isoDate.isEmpty()) break;
    }
    return -1;  // no rate for the currency at all
}

namespace {

struct ConversionSeam {
    std::optional<ConversionTestAnswers> answers;
    std::vector<ConversionCall> calls;
};

ConversionSeam& conversionSeam() {
    static ConversionSeam seam;
    return seam;
}

}  // namespace

void setConversionTestAnswers(std::optional<ConversionTestAnswers> answers) {
    // Installing answers also empties the list of recorded calls, so the codes count from the
    // first call again. Passing no answers returns to the real conversion.
    conversionSeam() = ConversionSeam{std::move(answers), {}};
}

std::vector<ConversionCall> conversionTestCalls() { return conversionSeam().calls; }

// Converts the first count amounts and answers 0, or a code for the first check that fails. On a
// code, results and rateUsed are unchanged. The fourth argument is ignored.
qint32 CurrencyConversion::ConvertAmounts(const QString& fromCurrency, const QString& toCurrency,
                                          const QString& dateMDY, const QString&, qint32 count,
                                          const std::vector<Currency>& amounts, std::vector<Currency>& results,
                                          ExchangeRate& rateUsed, qint32 decimals) {
    const QString from = fromCurrency.trimmed(), to = toCurrency.trimmed();
    if (from.isEmpty()) return kNoSourceCurrency;
    if (to.isEmpty()) return kNoTargetCurrency;
    if (count < 0 || size_t(count) > amounts.size()) return kBadAmountCount;
    // Five and six decimals are accepted, but the amounts are rounded to at most four, as qMin
    // does below.
    if (decimals < 0 || decimals > 6) return kBadDecimals;
    if (ConversionSeam& seam = conversionSeam(); seam.answers) {
        // The position is taken before the call is recorded, so the first call gets codes[0];
        // calls beyond the list get 0. Calls refused by the checks above are not recorded and use
        // up no code.
        const size_t call = seam.calls.size();
        seam.calls.push_back({fromCurrency, toCurrency, dateMDY,
                              std::vector<Currency>(amounts.begin(), amounts.begin() + count), decimals});
        const qint32 code = call < seam.answers->codes.size() ? seam.answers->codes[call] : 0;
        if (code != 0) return code;
        // The results only ever grow. A longer vector keeps its size, and its entries from count
        // on are not touched.
        if (results.size() < size_t(count)) results.resize(size_t(count));
        for (qint32 i = 0; i < count; ++i)
            results[size_t(i)] = ConvertedAmount(amounts[size_t(i)], seam.answers->rate, ExchangeRate::one(),
                                                 qMin(decimals, 4), Rounding::HalfAwayFromZero);
        rateUsed = seam.answers->rate;
        return 0;
    }
    QString isoDate;
    // A blank date stays blank and asks for a rate without regard to the day. "11/02/2026" is read
    // as 2 November and becomes "2026-11-02".
    if (!dateMDY.trimmed().isEmpty()) {
        const QDate date = QDate::fromString(dateMDY.trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (!date.isValid()) return kBadConversionDate;
        isoDate = date.toString(Qt::ISODate);
    }
    ExchangeRate fromRate = ExchangeRate::one(), toRate = ExchangeRate::one();
    // Equal currencies keep both rates at one and need no connection, though a bad date has been
    // refused by then. The codes are compared with regard to case.
    if (from != to) {
        if (!IsConnected()) return kNotConnected;
        qint32 rc = baseRate(from, isoDate, &fromRate);
        if (rc != 0) return rc < 0 ? kUnknownSourceCurrency : rc;
        rc = baseRate(to, isoDate, &toRate);
        if (rc != 0) return rc < 0 ? kUnknownTargetCurrency : rc;
    }
    // Every result first, so that an amount too large leaves the caller's results as they were.
    std::vector<Currency> converted(static_cast<size_t>(count));
    ExchangeRate rate;
    // The cross rate is worked out inside the try as well, so an overflow there gives the same
    // code and still comes before any output is written.
    try {
        for (qint32 i = 0; i < count; ++i)
            converted[size_t(i)] =
                ConvertedAmount(amounts[size_t(i)], fromRate, toRate, qMin(decimals, 4), Rounding::HalfAwayFromZero);
        rate = ExchangeRate::cross(fromRate, toRate);
    } catch (const CurrencyOverflow&) {
        return kAmountTooLarge;
    }
    if (results.size() < size_t(count)) results.resize(size_t(count));
    std::copy(converted.begin(), converted.end(), results.begin());
    rateUsed = rate;
    return 0;
}

namespace {

OSPTestAnswers& testAnswers() {
    static OSPTestAnswers answers;
    return answers;
}

std::vector<OSPWipKey>& endedSessions() {
    static std::vector<OSPWipKey> ended;
    return ended;
}

const QString kBrokerSource = QStringLiteral("OSPBroker.OSPInterface");

[[noreturn]] void brokerFailed(const QString& description) {
    throw RuntimeError(kOSPCallFailed, description, kBrokerSource);
}

QString textLiteral(QString v) { return "'" + v.replace(u'\'', QStringLiteral("''")) + "'"; }

}  // namespace

void setOSPTestAnswers(OSPTestAnswers answers) {
    testAnswers() = std::move(answers);
    // The record of ended sessions belongs to one set of answers and starts empty with each new
    // set.
    endedSessions().clear();
}

std::vector<OSPWipKey> ospEndedSessions() { return endedSessions(); }

struct OSPBroker::Impl {
    dbclient::Control control;
    std::shared_ptr<dbclient::Connection> connection;
    QString password;
    QString lastMessage;
    // The last number handed out, by WIP, table and column.
    QHash<QString, qint32> handedOut;
};

// The handlers write through this object, so they hold only as long as it stays at its address.
// Each new text replaces the last, which leaves the latest words of the server for the failures
// below.
OSPBroker::OSPBroker() : d(std::make_unique<Impl>()) {
    // The broker answers its caller by failures of its own; the server's words go into them.
    d->control.onError([this](int, const QString& text) { d->lastMessage = text; });
    d->control.onMessage([this](qint32, const QString& text) { d->lastMessage = text; });
}

OSPBroker::~OSPBroker() = default;

// Each session operation calls this first, so a scripted failure wins over a missing session.
void OSPBroker::failIfAsked() const {
    const OSPTestAnswers& t = testAnswers();
    if (t.brokerFails) throw RuntimeError(kOSPCallFailed, t.description, t.source);
}

void OSPBroker::requireSession() const {
    if (!d->connection) brokerFailed(QStringLiteral("The out-of-sequence session has not been started."));
}

// The password is not part of the session parameters, so it must be given before StartSession,
// which copies it to the control.
void OSPBroker::UseLoginPassword(const QString& password) { d->password = password; }

void OSPBroker::StartSession(const OSPSessionParameters& parameters) {
    failIfAsked();
    // The old session is dropped before the new one is tried, so a failed start leaves the broker
    // without a session. The handed-out numbers go with it.
    d->connection.reset();
    d->handedOut.clear();
    d->lastMessage.clear();
    d->control.USERID = parameters.USERID;
    d->control.Password = d->password;
    auto connection =
        d->control.SqlOpenConnection(parameters.Server, QStringLiteral("KORU"), QStringLiteral("KORUOSP"));
    if (!connection) brokerFailed(QStringLiteral("The broker cannot reach the server. ") + d->lastMessage);
    connection->setSqlUse(parameters.Database);
    if (connection->RetCode() != dbclient::SUCCEED)
        brokerFailed(QStringLiteral("The broker cannot open database %1. ").arg(parameters.Database) + d->lastMessage);
    // Stored only once the database is open, so that requireSession never accepts a half-started
    // session.
    d->connection = std::move(connection);
}

namespace {
std::vector<OSPConflict> conflictsOf(const QString& action) {
    const OSPTestAnswers& t = testAnswers();
    // With onlyAction set, the conflicts are given for that action alone, in any letter case;
    // without it they are given for each action.
    if (!t.onlyAction.isEmpty() && action.trimmed().compare(t.onlyAction, Qt::CaseInsensitive) != 0) return {};
    return t.conflicts;
}
}  // namespace

bool OSPBroker::HasConflicts(const OSPWipKey&, const QString& action) {
    failIfAsked();
    requireSession();
    return !conflictsOf(action).empty();
}

qint32 OSPBroker::GetConflicts(const OSPWipKey&, const QString& action, OSPConflictSequence& conflicts) {
    failIfAsked();
    requireSession();
    // With conflictsUnlisted, HasConflicts can answer true while this gives an empty list and 0.
    // In the other cases the answer is 1 when there are conflicts.
    conflicts = testAnswers().conflictsUnlisted ? OSPConflictSequence{} : conflictsOf(action);
    return conflicts.empty() ? 0 : 1;
}

void OSPBroker::EndSession(const OSPWipKey& key) {
    failIfAsked();
    // A few per test; a working day ends few sessions too.
    if (endedSessions().size() < 100) endedSessions().push_back(key);
    d->connection.reset();
    d->handedOut.clear();
}

// Asks the server for the next free number and raises it above what this session has already
// handed out for the same WIP, iteration, table and column. Without that memory, two calls before
// the first object is saved could get the same number. A scripted number is returned at once, with
// no query and no memory of it.
qint32 OSPBroker::GetNextObjectNo(const OSPWipKey& key, const OSPObjDescriptor& object) {
    failIfAsked();
    requireSession();
    if (const std::optional<qint64>& scripted = testAnswers().nextObjectNo) return qint32(*scripted);
    const QString& table = object.table;
    const QString& column = object.column;
    dbclient::Connection& c = *d->connection;
    d->lastMessage.clear();
    c.SqlCancel();
    c.setSqlCmd("exec koru_osp_next_object_no " + textLiteral(key.wipNo) + ", " + textLiteral(key.wipIterationNo) +
                ", " + textLiteral(table) + ", " + textLiteral(column));
    const bool read = c.SqlExec() == dbclient::SUCCEED && c.SqlResults() == dbclient::SUCCEED &&
                      c.SqlNextRow() == dbclient::REG_ROW;
    bool ok = false;
    const qint64 next = read ? c.SqlData(1).trimmed().toLongLong(&ok) : 0;
    c.SqlCancel();
    if (!read || !ok)
        brokerFailed(QStringLiteral("No object number for %1.%2. ").arg(table, column) + d->lastMessage);
    // Table and column are trimmed and upper-cased, so that different spellings share one counter,
    // with a key such as "W1/2/TPOLLOC.LOCATION_NO".
    const QString numbered = table.trimmed().toUpper() + u'.' + column.trimmed().toUpper();
    const QString counter = key.wipNo.trimmed() + u'/' + key.wipIterationNo.trimmed() + u'/' + numbered;
    const auto last = d->handedOut.constFind(counter);
    // If the server answers 7 twice, the first call takes 7 and the second the larger of 7 and 7 +
    // 1, which is 8. Once the server moves on to 12, its answer wins.
    const qint64 number = last == d->handedOut.cend() ? next : std::max<qint64>(next, qint64(*last) + 1);
    // The largest 32-bit value itself is refused too, which leaves room for the extra one added to
    // a location number below.
    if (number >= std::numeric_limits<qint32>::max()) brokerFailed(QStringLiteral("Object numbers have run out."));
    d->handedOut.insert(counter, qint32(number));
    // Locations get one more than the counter: a server answer of 7 returns 8, and the next call
    // 9. The counter keeps the number before the addition, so the extra one does not build up.
    const bool location = numbered == QStringLiteral("TPOLLOC.LOCATION_NO");
    return qint32(location ? number + 1 : number);
}

// The picks come in as the full offer and go out narrowed, unless the test answers supply a list
// to replace them. A scripted answer other than 1 is returned with the picks untouched.
qint32 OSPBroker::GetPickList(const OSPWipKey&, const OSPLevelKey&, const OSPStringSequence& codes,
                              OSPPickSequence& picks) {
    failIfAsked();
    requireSession();
    const OSPTestAnswers& t = testAnswers();
    if (t.pickListAnswer != 1) return t.pickListAnswer;
    if (t.picks) {
        picks = *t.picks;
        return 1;
    }
    // Nothing taken is offered again.
    std::erase_if(picks, [&codes](const OSPPick& pick) {
        // Only the pick's code is trimmed, so the codes passed in must already be without blanks
        // around them.
        return std::find(codes.begin(), codes.end(), pick.Code.trimmed()) != codes.end();
    });
    return 1;
}

XQ5Filter::~XQ5Filter() = default;

std::shared_ptr<XQ5Filter> CreateXQ5FilterObject() {
    const OSPTestAnswers& t = testAnswers();
    if (t.filterFails) throw RuntimeError(kOSPCallFailed, t.description, t.source);
    return std::make_shared<XQ5Filter>();
}

namespace {

struct ReinsuranceState {
    ReinsuranceTestAnswers answers;
    // Counted apart from the calls, because old calls are dropped from the list and deletions are
    // recorded in it without taking an answer.
    size_t answered = 0;
    std::vector<ReinsuranceCall> calls;
};

ReinsuranceState& reinsurance() {
    static ReinsuranceState state;
    return state;
}

// The calls kept: enough for the last transactions of a working day's session.
constexpr size_t kKeptReinsuranceCalls = 200;

void recordReinsuranceCall(ReinsuranceCall call, const QString& params) {
    // Parameters that cannot be split are recorded as a call without fields; the call itself is
    // not refused.
    call.fields = SplitReinsuranceFields(params).value_or(QStringList());
    std::vector<ReinsuranceCall>& calls = reinsurance().calls;
    // At the limit the oldest call makes room, so the list holds the latest 200 in order.
    if (calls.size() == kKeptReinsuranceCalls) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}

}  // namespace

// Records the call and answers the next scripted result. With results {1, 0} the first call gives
// 1, the second 0, and later ones the default of 2. The connections are only noted as present or
// absent.
qint16 Reinsurance::ProcessReinsurance(const std::shared_ptr<dbclient::Connection>& riConnection,
                                       const std::shared_ptr<dbclient::Connection>& mainConnection, qint16 mode,
                                       qint32 ownerWindow, const QString& params) {
    recordReinsuranceCall({QStringLiteral("ProcessReinsurance"), riConnection != nullptr, mainConnection != nullptr,
                           mode, ownerWindow, {}},
                          params);
    ReinsuranceState& state = reinsurance();
    const size_t n = state.answered++;
    return n < state.answers.results.size() ? state.answers.results[n] : qint16(2);
}

void Reinsurance::ProcessReinsuranceDelete(const std::shared_ptr<dbclient::Connection>& riConnection,
                                           const std::shared_ptr<dbclient::Connection>& mainConnection, qint16 kind,
                                           qint16 owner, const QString& params) {
    recordReinsuranceCall({QStringLiteral("ProcessReinsuranceDelete"), riConnection != nullptr,
                           mainConnection != nullptr, kind, owner, {}},
                          params);
}

std::shared_ptr<Reinsurance> CreateReinsurance() {
    if (reinsurance().answers.createFails)
        notConfigured(QStringLiteral("The reinsurance component TOVPEX.DLLClass"), QStringLiteral("TOVPEX.DLLClass"));
    return std::make_shared<Reinsurance>();
}

// Each field is preceded by its length, so it may hold the separators itself: "AB", "x~y" and an
// empty field give "2:AB~3:x~y~0:". SplitReinsuranceFields reads this form back.
QString JoinReinsuranceFields(const QStringList& fields) {
    QStringList parts;
    parts.reserve(fields.size());
    for (const QString& f : fields) parts << QString::number(f.size()) + u':' + f;
    return parts.join(u'~');
}

// Gives no value for a malformed text, while an empty text is a valid list without fields.
std::optional<QStringList> SplitReinsuranceFields(const QString& text) {
    QStringList fields;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype colon = text.indexOf(u':', at);
        if (colon < 0) return std::nullopt;
        bool ok = false;
        const qsizetype length = text.mid(at, colon - at).toLongLong(&ok);
        // The length must be a number and must fit in what is left: "5:AB" is refused because only
        // two characters follow the colon.
        if (!ok || length < 0 || colon + 1 + length > text.size()) return std::nullopt;
        fields << text.mid(colon + 1, length);
        at = colon + 1 + length;
        if (at == text.size()) break;
        // Another field must follow the separator, so a text that ends in "~" is refused. In
        // "2:AB~0:" the first field ends at position 4, where the "~" stands, and reading goes on
        // at 5.
        if (text[at] != u'~' || at + 1 == text.size()) return std::nullopt;
        ++at;
    }
    return fields;
}

void setReinsuranceTestAnswers(ReinsuranceTestAnswers answers) {
    // The whole state is replaced, so the answers count from the first again and the recorded
    // calls are gone.
    reinsurance() = ReinsuranceState{std::move(answers), 0, {}};
}

std::vector<ReinsuranceCall> reinsuranceCalls() { return reinsurance().calls; }

}  // namespace koru::gateways
