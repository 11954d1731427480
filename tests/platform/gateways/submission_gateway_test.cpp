// The workstation's submission gateway on a real server: how it is created, the submission it
// hands out, the product data it takes back, and the three outcomes of a call (done, refused with
// the gateway's word, not reached); then the submission record over it.
#include "platform/dbclient/dbclient.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace koru::test {
namespace KORU_FILE_NS {

using gateways::Submission;
using gateways::SubmissionGateway;

using Failure = std::pair<QString, QString>;  // source, description; empty when nothing was raised

// Turns a raised RuntimeError into a comparable pair, and no error into an empty Failure, so
// success and failure can sit in one table. It also expects number -1 each time, which makes it
// unfit for CreateGateway, whose failures carry other numbers. Other exception types pass through.
Failure failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), -1);
        return {e.source(), e.description()};
    }
    return {};
}

// CreateGateway needs no server: the factory answers, or says why it did not.
class SubmissionGatewayCreation : public ::testing::Test {
protected:
    // The scripted answers are set through free functions and outlive the gateway objects, so they
    // are cleared here or the next test would inherit them.
    void TearDown() override {
        gateways::setObjectBrokerTestAnswers({});
        gateways::setSubmissionGatewayTestAnswers({});
    }
};

TEST_F(SubmissionGatewayCreation, TheHostIsTrimmedAndLoweredAndEachFailureSaysWhichObjectFailed) {
    SubmissionGateway gateway;
    gateway.CreateGateway(gateways::CreateObjectFactory(), "  Orvane01 ");
    // "  Orvane01 " becomes orvane01 and is appended after the last colon of the object name; an
    // empty host, as below, leaves the name ending in that colon.
    EXPECT_EQ(gateway.Gateway(), "OrvaneGtwBroker.OrvaneGtw::OrvaneSrv:orvane01");
    ASSERT_TRUE(gateway.GetLoginData());
    EXPECT_TRUE(gateway.GetLoginData()->userId.isEmpty());  // nobody wrote one
    gateway.LoginID("svc");
    gateway.LoginPassword("pw");
    EXPECT_EQ(gateway.GetLoginData()->userId, "svc");
    EXPECT_EQ(gateway.GetLoginData()->password, "pw");
    SubmissionGateway bare;
    bare.CreateGateway(gateways::CreateObjectFactory(), "");
    EXPECT_EQ(bare.Gateway(), "OrvaneGtwBroker.OrvaneGtw::OrvaneSrv:");

    // Keeps the error number as well, since the two creation steps are told apart by it. A call
    // that raises nothing gives a tuple of zero and empty strings.
    const auto raised = [](const std::function<void()>& call) -> std::tuple<long, QString, QString> {
        try {
            call();
        } catch (const RuntimeError& e) {
            return {e.number(), e.source(), e.description()};
        }
        return {};
    };
    // The proxy refused: no login data, and the gateway as it was (none on a new one).
    gateways::setObjectBrokerTestAnswers({false, "no such server"});
    SubmissionGateway refused;
    // The broker's own text follows the fixed sentence after a carriage return, not a line feed,
    // so the comparison depends on that character.
    EXPECT_EQ(raised([&] { refused.CreateGateway(gateways::CreateObjectFactory(), "host"); }),
              std::make_tuple(gateways::kOSPCallFailed, QString("clsOrvaneConnection::CreateGateway (CORBA.Factory)"),
                              QString("Unable to create the Orvane Gateway.\rno such server")));
    EXPECT_FALSE(refused.IsConnected());
    EXPECT_FALSE(refused.GetLoginData());
    gateways::setObjectBrokerTestAnswers({});

    // The login data cannot be made: the proxy obtained is dropped again.
    gateways::SubmissionGatewayTestAnswers noTypes;
    noTypes.createTypeFails = true;
    gateways::setSubmissionGatewayTestAnswers(noTypes);
    SubmissionGateway noLogin;
    // The proxy step succeeds here and the login step fails. The number stays kNotConfigured,
    // where a refused proxy gives kOSPCallFailed, while the source is the same for both.
    const auto [number, source, description] =
        raised([&] { noLogin.CreateGateway(gateways::CreateObjectFactory(), "host"); });
    EXPECT_EQ(number, gateways::kNotConfigured);
    EXPECT_EQ(source, "clsOrvaneConnection::CreateGateway (CORBA.Factory)");
    EXPECT_TRUE(description.startsWith("Unable to create the Login Data object.\r")) << description.toStdString();
    // A gateway without login data must not count as connected, so the half-finished creation
    // leaves nothing behind.
    EXPECT_FALSE(noLogin.IsConnected());

    gateways::setSubmissionGatewayTestAnswers({});
    // A null factory is reported as a RuntimeError from the same source.
    EXPECT_EQ(std::get<1>(raised([&] { noLogin.CreateGateway(nullptr, "host"); })),
              "clsOrvaneConnection::CreateGateway (CORBA.Factory)");
}

class SubmissionGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_SESSION_STORE();
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // The row leaves city, business type, WIP number and limit unset, so the tests can see how
        // missing values read and which columns an update fills.
        server.sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, client_nm, dnb_no, "
                   "street_addr, country_cd, producer_no, status_cd, major_line_cd, premium_amt, effective_dt, "
                   "expiration_dt, policy_no) VALUES ('S26000000301', '', 'PRP01', '2026-11-02T00:00:00.000', "
                   "'Harbour Logistics', '123456789', '9 Harbour Road', 'CN', '1', 'W', 'PR', 1250.5, '2026-12-01', "
                   "'2027-11-30', 'P100')");
        // User and password go onto the control before the connection is opened with it.
        control.USERID = server.user();
        control.Password = server.password();
        session = control.SqlOpenConnection(server.place(), QStringLiteral("KORU"), QStringLiteral("TEST"));
        ASSERT_TRUE(session);
        session->setSqlUse(QStringLiteral("KORU"));
        gateway.CreateGateway(gateways::CreateObjectFactory(), "orvane01");
        // The gateway is given a function that supplies the connection, not the connection itself.
        // It captures the fixture, so the gateway must not be used after the fixture is gone.
        gateway.UseConnection([this] { return session; });
        unplaced.CreateGateway(gateways::CreateObjectFactory(), "host");
    }
    // The date reader is shared by all submissions just like the scripted answers; left in place,
    // it would make later tests read dates day first.
    void TearDown() override {
        gateways::setSubmissionGatewayTestAnswers({});
        gateways::SetSubmissionDateReader({});
    }
    // Reads the row straight from the server, past the gateway, to show what was really written.
    // The column list is pasted into the statement, so pass only literals. Without a matching row
    // the result is an empty list, which must not be indexed.
    QVariantList stored(const char* columns) {
        return server.sql(QStringLiteral("SELECT %1 FROM tsubmission WHERE submission_no = 'S26000000301'")
                              .arg(QLatin1String(columns)))
            .rows.value(0);
    }

    // Members are destroyed in reverse order: the gateways go first, then the session, and the
    // server last, so nothing outlives the server it talks to. Keep the server at the top.
    TempServer server;
    dbclient::Control control;
    std::shared_ptr<dbclient::Connection> session;
    SubmissionGateway gateway;
    SubmissionGateway unplaced;  // created, but handed no connection
    SubmissionGateway uncreated;
};

TEST_F(SubmissionGatewayTest, HandsOutASubmissionAndTakesItsProductDataBackOnTheHandedConnection) {
    Submission s;
    s.DateFormat = "MM/dd/yyyy";
    // The question mark is a marker: finding the text empty afterwards proves that the call
    // cleared it.
    QString refusal = "?";
    ASSERT_TRUE(gateway.GetSubmissionDetails("S26000000301", s, &refusal)) << refusal.toStdString();
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(s.SubmissionNumber, "S26000000301");
    EXPECT_EQ(s.ClientName, "Harbour Logistics");
    EXPECT_EQ(s.ClientStreetAddress, "9 Harbour Road");
    EXPECT_EQ(s.ClientCityName, "");  // NULL reads as nothing
    EXPECT_EQ(s.MajorLine, "PR");
    EXPECT_EQ(s.Status, "W");
    EXPECT_EQ(s.BusinessType, " ");  // none stored
    EXPECT_EQ(s.PremiumAmount, Currency::fromWire("1250.5").value());
    // The stored value has a time part, 2026-11-02T00:00:00.000, and only the date comes back.
    EXPECT_EQ(s.SubmissionDate, "2026-11-02");
    EXPECT_EQ(s.EffectiveDate, "2026-12-01");
    // The display format belongs to the caller, and filling the record leaves it alone.
    EXPECT_EQ(s.DateFormat, "MM/dd/yyyy");
    EXPECT_TRUE(s.HasProductData());
    // Filling the record does not count as a change; otherwise an Update straight after a Retrieve
    // would send data nobody edited.
    EXPECT_FALSE(s.Changed());

    // The fields are assigned directly rather than through the Let calls, and the gateway's
    // UpdateSubmission still sends them. The test for changes belongs to the record's own Update.
    s.Status = "Q";
    s.WIPNumber = "W900000020";
    ASSERT_TRUE(gateway.UpdateSubmission(s, &refusal)) << refusal.toStdString();
    EXPECT_EQ(stored("status_cd, wip_no"), (QVariantList{"Q", "W900000020"}));

    // An unknown number is the gateway's refusal, on the session's connection without a box.
    Submission other;
    other.ClientName = "kept";
    EXPECT_FALSE(gateway.GetSubmissionDetails("S404", other, &refusal));
    EXPECT_EQ(refusal, "Submission S404 is not known.");
    EXPECT_EQ(other.ClientName, "kept");
    // The update finds its row by the number in the record, so the number has to be set to get the
    // refusal for S404.
    other.SubmissionNumber = "S404";
    EXPECT_FALSE(gateway.UpdateSubmission(other, &refusal));
    EXPECT_EQ(refusal, "Submission S404 is not known.");

    // Without a connection handed over, or never created, the gateway is not reached.
    for (SubmissionGateway* g : {&unplaced, &uncreated}) {
        refusal = "?";
        EXPECT_FALSE(g->GetSubmissionDetails("S26000000301", s, &refusal));
        // False with an empty text means the gateway was not reached; false with a text means it
        // refused. Callers need both results to tell the two apart.
        EXPECT_TRUE(refusal.isEmpty());
        EXPECT_FALSE(g->UpdateSubmission(s, &refusal));
    }
    EXPECT_FALSE(uncreated.IsConnected());
}

// Each failure of the record in its words and source, in the order Update checks them.
TEST_F(SubmissionGatewayTest, TheRecordsCallsSayWhyTheyFailed) {
    // The trailing blank is part of the source text and is compared with it.
    const QString retrieve = "clsOrvaneSubmission::Retrieve ", update = "clsOrvaneSubmission::Update ";
    const QString invalid = "Invalid Input Parameter/Object.", noObject = "Retrieve Exception Object Error";
    const QString notConnected = "Orvane Gateway is not connected.";
    const QString notRetrieved = "The Orvane Submission must first be retrieved before it can be updated.";
    // This record is changed but was never retrieved, so it fails two checks at once. With the
    // uncreated gateway it reports the missing connection, which shows that the connection is
    // checked before the retrieval.
    Submission changedUnfetched;
    changedUnfetched.LetStatus("Q");
    Submission fetched;
    ASSERT_EQ(failureOf([&] { fetched.Retrieve("S26000000301", &gateway); }), Failure{});
    // The copy carries the retrieved state along, and the Let call then marks only the copy as
    // changed. The original stays unchanged for the case where Update has nothing to send.
    Submission changedFetched = fetched;
    changedFetched.LetWIPNumber("W1");
    gateways::SubmissionGatewayTestAnswers none, refusing;
    // A missing exception object is reported in the same words as a gateway that was not reached,
    // while a user exception passes its own text on.
    none.noExceptionObject = true;
    refusing.userException = "Record locked";

    Submission s;
    // The calls capture the records by reference and run only in the loop below, so the order of
    // the rows matters. The last three rows share one record, which must still count as changed
    // after each failed update, or the next row would raise nothing.
    const struct {
        const char* name;
        gateways::SubmissionGatewayTestAnswers answers;
        std::function<void()> call;
        Failure said;
    } cases[] = {
        {"empty number", {}, [&] { s.Retrieve("", &gateway); }, {retrieve, invalid}},
        {"no gateway", {}, [&] { s.Retrieve("S26000000301", nullptr); }, {retrieve, invalid}},
        {"not created", {}, [&] { s.Retrieve("S26000000301", &uncreated); }, {retrieve, invalid}},
        {"not reached", {}, [&] { s.Retrieve("S26000000301", &unplaced); }, {retrieve, noObject}},
        {"no exception object", none, [&] { s.Retrieve("S26000000301", &gateway); }, {retrieve, noObject}},
        {"refused",
         refusing,
         [&] { s.Retrieve("S26000000301", &gateway); },
         {retrieve, "Mainframe Error, Submission Number: Record locked"}},
        {"unknown",
         {},
         [&] { s.Retrieve("S404", &gateway); },
         {retrieve, "Mainframe Error, Submission Number: Submission S404 is not known."}},
        // Blanks are a number: the gateway is asked.
        {"blanks",
         {},
         [&] { s.Retrieve("   ", &gateway); },
         {retrieve, "Mainframe Error, Submission Number: Submission  is not known."}},
        // Unchanged: nothing to send, whatever the connection.
        {"unchanged, no gateway", {}, [&] { fetched.Update(nullptr); }, {}},
        {"changed, not connected", {}, [&] { changedUnfetched.Update(&uncreated); }, {update, notConnected}},
        {"changed, never retrieved", {}, [&] { changedUnfetched.Update(&gateway); }, {update, notRetrieved}},
        {"update not reached", {}, [&] { changedFetched.Update(&unplaced); }, {update, noObject}},
        {"update, no exception object", none, [&] { changedFetched.Update(&gateway); }, {update, noObject}},
        {"update refused", refusing, [&] { changedFetched.Update(&gateway); }, {update, "Record locked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before every call, including with empty answers, so that a row does not run under
        // the script of the row before it.
        gateways::setSubmissionGatewayTestAnswers(c.answers);
        EXPECT_EQ(failureOf(c.call), c.said);
    }
    gateways::setSubmissionGatewayTestAnswers({});
    // The refused record held W1, which would show up here. Trimming lets a NULL and a blank
    // column both pass as empty.
    EXPECT_EQ(stored("wip_no")[0].toString().trimmed(), "");  // no refused update wrote

    // An answer without product data keeps the record's own; the client comes back.
    gateways::SubmissionGatewayTestAnswers empty;
    empty.noProductData = true;
    gateways::setSubmissionGatewayTestAnswers(empty);
    Submission bare;
    // The retrieval succeeds even though product data is missing; HasProductData is how a caller
    // notices.
    EXPECT_EQ(failureOf([&] { bare.Retrieve("S26000000301", &gateway); }), Failure{});
    EXPECT_EQ(bare.ClientName, "Harbour Logistics");
    EXPECT_FALSE(bare.HasProductData());
    EXPECT_EQ(bare.MajorLine, "");
}

TEST_F(SubmissionGatewayTest, WritesAreCodedCheckedAndSentOnlyOnceChanged) {
    // The workstation reads dates day first.
    gateways::SetSubmissionDateReader([](const QString& t) -> std::optional<QDate> {
        // Text that does not fit the day-first pattern gives nullopt, and the Let calls turn that
        // into their failure.
        const QDate d = QDate::fromString(t.trimmed(), "dd/MM/yyyy");
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    });
    Submission s;
    ASSERT_EQ(failureOf([&] { s.Retrieve("S26000000301", &gateway); }), Failure{});

    const struct {
        const char* written;
        QString status;
        qint16 code;
    } codes[] = {{"", " ", 32}, {" q", "Q", 'Q'}, {"kw", "K", 'K'}};
    // Only the first character after trimming counts, in upper case: " q" gives Q and "kw" gives
    // K. Empty text becomes a blank, whose code is 32. The last row leaves K in the record, which
    // the update at the end stores.
    for (const auto& c : codes) {
        SCOPED_TRACE(c.written);
        s.LetStatus(c.written);
        EXPECT_EQ(s.Status, c.status);
        EXPECT_EQ(s.StatusCode(), c.code);
    }

    // A separate, untouched record for the refused dates, because the other one is already changed
    // and could not show that its flag stayed clear.
    Submission dates;
    s.LetEffectiveDate("31/12/2004");
    // Dates are held year first whatever the reader or the display format, so 31/12/2004 is kept
    // as 2004-12-31.
    EXPECT_EQ(s.EffectiveDate, "2004-12-31");
    s.DateFormat = "dd/mm/yyyy";
    EXPECT_EQ(s.EffectiveDateText(), "31/12/2004");
    // A blank format falls back to year first, and once the text has been read the record itself
    // holds that format.
    s.DateFormat = " ";
    EXPECT_EQ(s.EffectiveDateText(), "2004-12-31");
    EXPECT_EQ(s.DateFormat, "YYYY-MM-DD");

    // A text that is no date changes nothing, the changed flag included.
    const struct {
        std::function<void(const QString&)> let;
        const char* property;
        const char* words;
    } refusedDates[] = {
        {[&](const QString& t) { dates.LetEffectiveDate(t); }, "EffectiveDate", "Invalid Effective Date: "},
        {[&](const QString& t) { dates.LetExpirationDate(t); }, "ExpirationDate", "Invalid Expiration Date: "},
        {[&](const QString& t) { dates.LetPriorPolEffDate(t); }, "PriorPolEffDate",
         "Invalid Prior Policy Effective Date: "},
        {[&](const QString& t) { dates.LetPrpsdPolExprtnDate(t); }, "PrpsdPolExprtnDate",
         "Invalid Proposed Policy Expiration Date: "},
    };
    for (const auto& c : refusedDates) {
        SCOPED_TRACE(c.property);
        // Read day first, 12/31/2004 would need a month 31, so each setter refuses it and quotes
        // the text as it was given.
        EXPECT_EQ(failureOf([&] { c.let("12/31/2004"); }),
                  Failure(QString("clsOrvaneSubmission::Let %1 ").arg(c.property), QString(c.words) + "12/31/2004"));
    }
    EXPECT_FALSE(dates.Changed());
    EXPECT_EQ(dates.ExpirationDate, "");

    s.LetWIPNumber("W900000020");
    s.LetLimitAmount(Currency::fromWire("2500000.50").value());
    s.LetBusinessType("r");
    s.LetPrpsdPolExprtnDate("30/12/2005");
    // One Update sends everything written since the retrieval, including the status and the
    // effective date set further up.
    ASSERT_EQ(failureOf([&] { s.Update(&gateway); }), Failure{});
    EXPECT_EQ(stored("status_cd, business_type_cd, wip_no, effective_dt, proposed_exp_dt"),
              (QVariantList{"K", "R", "W900000020", "2004-12-31", "2005-12-30"}));
    // Compared as amounts, not as text, so the number of decimals the column returns does not
    // matter.
    EXPECT_EQ(Currency::fromWire(stored("limit_amt")[0].toString()), Currency::fromWire("2500000.50"));
}

}  // namespace
}  // namespace koru::test
