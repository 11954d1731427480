// Loss-history requests of a policy on a real server: the request records, the requests read by
// number and term, the policy in work's queries, the screen per transaction letter, and the
// requests created recorded one row per class peril, all or none.
#include "common/globals.h"
#include "common/text/dates.h"
#include "links/durl_request_issue.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "tests/support/fixtures.h"

#include "database/engine/engine.h"

namespace koru::test {
namespace KORU_FILE_NS {

using links::clsDURLInformation;
using links::clsHistoricRequest;
using links::HistoricRequestRef;
using links::HistoricRequests;

// Positions run from 1 to the count, and AddClassPeril takes the name first and the code second.
// The code is the key, so a clash of codes throws even when the name is new.
TEST(DurlRequestRecords, PerilsByPositionAndADuplicateCodeIsRefusedKeepingTheCount) {
    clsHistoricRequest r;
    EXPECT_EQ(r.ClassPerilCount(), 0);
    EXPECT_EQ(r.ClassPeril(1), "");
    r.AddClassPeril("A", "a");
    r.AddClassPeril("B", "b");
    EXPECT_EQ(r.ClassPerilCount(), 2);
    EXPECT_EQ(r.ClassPeril(2), "B");
    EXPECT_EQ(r.ClassPerilCode(2), "b");
    // 0 and 3 lie just outside the valid positions 1 and 2. Both getters answer empty text there
    // instead of throwing, so a caller gets no error from a wrong position.
    for (int out : {0, 3}) {
        EXPECT_EQ(r.ClassPeril(out), "") << out;
        EXPECT_EQ(r.ClassPerilCode(out), "") << out;
    }
    EXPECT_THROW(r.AddClassPeril("C", "A"), RuntimeError);  // keys ignore letter case
    // The refused add must leave nothing half done: the count stays at 2 and position 1 still
    // holds the first peril.
    EXPECT_EQ(r.ClassPerilCount(), 2);
    EXPECT_EQ(r.ClassPeril(1), "A");
}

// Both lists hold the same object through a shared pointer, so the number written through one list
// is read back through the other.
TEST(DurlRequestRecords, RequestsAreSharedAndANullOneIsIgnored) {
    clsDURLInformation one, two;
    auto shared = std::make_shared<clsHistoricRequest>();
    one.AddHistoricRequest(shared);
    // The null leaves the count at 1, so a loop from 1 to HistoricRequestCount does not meet an
    // empty entry.
    one.AddHistoricRequest(nullptr);
    two.AddHistoricRequest(shared);
    EXPECT_EQ(one.HistoricRequestCount(), 1);
    EXPECT_EQ(one.HistoricRequest(0), nullptr);
    EXPECT_EQ(one.HistoricRequest(2), nullptr);
    two.HistoricRequest(1)->RequestNumber = 42;
    EXPECT_EQ(one.HistoricRequest(1)->RequestNumber, 42);
}

// Runs IssueDurlRequest against the real server but replaces both request screens with lambdas.
// These note which screen was asked for, keep what it was given, and return the requests a user
// would have created there.
class DurlRequestIssueTest : public SessionTest {
protected:
    DurlRequestIssueTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or a skip in the base SetUp only leaves that function, so it has to be
        // checked here before the session is used.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        gstrLoginID = "tester";
        links::DurlRequestScreens().displayNewBusiness = [this](gateways::DURLRequest& r, clsDURLInformation& c) {
            shown << "N";
            // The arguments arrive by reference, so they are copied into the fixture and can be
            // checked after IssueDurlRequest has returned.
            request = r;
            current = c;
            // The returned list is what gets recorded for the policy. It is empty unless a test
            // fills created before calling issue.
            return created;
        };
        // The renewal screen differs from the new-business one in its third argument, the requests
        // of the prior term.
        links::DurlRequestScreens().displayRenewal = [this](gateways::DURLRequest& r, clsDURLInformation& c,
                                                            clsDURLInformation& p) {
            shown << "R";
            request = r;
            current = c;
            prior = p;
            return created;
        };
        // Drops messages left from the set-up, so that tests count just the boxes of their own
        // steps.
        boxes->clear();
    }
    void TearDown() override {
        // The lambdas hold this fixture's address, so they must be gone before the fixture is
        // destroyed.
        links::DurlRequestScreens() = {};
        // A fault that was armed but not hit is removed here, while the server object is still
        // there to name its place.
        engine::clearFaults(server->place());
        SessionTest::TearDown();
    }
    // One stored row of a request of policy P000001201 (certificate 0) in that term.
    void stored(const char* renewal, const char* country, int number, const char* minor, const char* peril) {
        // The user column is left out, which is how these rows are told from recorded ones:
        // storedRows shows such a row as "42 102 " with nothing after the last blank.
        server->sql(QStringLiteral("INSERT INTO tdurlpolreq (policy_no, certificate_no, renewal_cert_no, "
                                             "endorsement_no, effective_dt, expiration_dt, country_cd, request_no, "
                                             "office_cd, payment_method_cd, major_line_cd, minor_line_cd, "
                                             "class_peril_cd) VALUES ('P000009001', 0, ?, 0, "
                                             "'2025-01-01T00:00:00.000', '2026-01-01T00:00:00.000', ?, ?, '001', "
                                             "'01', '01', ?, ?)"),
                              {renewal, country, number, minor, peril});
    }
    // The last argument is false for an issued policy. The worksheet test passes true and calls
    // IssueDurlRequest directly.
    void issue(const char* letter, const char* renewal = "000000") {
        links::IssueDurlRequest("P000009001", 0, renewal, 0, letter, "01/01/2025", false);
    }
    // Turns the requests into one line apiece for comparison, such as "CN 7 A: F1 F2": country,
    // number, minor line, then the peril codes in their stored order. Both loops start at 1, as
    // the positions do.
    static QStringList summary(const clsDURLInformation& info) {
        QStringList out;
        for (int i = 1; i <= info.HistoricRequestCount(); ++i) {
            const auto h = info.HistoricRequest(i);
            QString s = h->CountryCode + " " + QString::number(h->RequestNumber) + " " + h->MinorLineCode + ":";
            for (int p = 1; p <= h->ClassPerilCount(); ++p) s += " " + h->ClassPerilCode(p);
            out << s;
        }
        return out;
    }
    // Builds a request as a screen would return it. Peril "101" gets the name "Peril 101", and an
    // empty list gives a request without perils.
    static HistoricRequestRef made(int number, QStringList perils, const char* country = "CN") {
        auto h = std::make_shared<clsHistoricRequest>();
        h->CountryCode = country;
        h->RequestNumber = number;
        h->OfficeCode = "001";
        h->PaymentMethodCode = "01";
        h->MajorLineCode = "01";
        h->MinorLineCode = "A";
        for (const QString& p : perils) h->AddClassPeril("Peril " + p, p);
        return h;
    }
    // Reads back term 000000 only, so rows stored for another term do not appear. The ORDER BY
    // makes the result independent of the order of insertion.
    QStringList storedRows() {
        QStringList out;
        for (const auto& r : server->sql(QStringLiteral("SELECT request_no, class_peril_cd, userid_cd FROM tdurlpolreq "
                                                        "WHERE policy_no = 'P000009001' AND renewal_cert_no = '000000' "
                                                        "ORDER BY request_no, class_peril_cd"))
                                 .rows)
            // The row is the caller's own login's (its name differs by store), never an empty one.
            out << r.value(0).toString() + " " + r.value(1).toString().trimmed() + " " +
                       (r.value(2).toString().trimmed().startsWith(u"tester") ? "tester" : r.value(2).toString());
        return out;
    }
    // A policy of the demo office with that product, so that its class perils and dates are read.
    void policy(const char* renewal) {
        server->sql(QStringLiteral("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                             "ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                             "product_cd, insured_name, producer_cd, producer_name, inception_dt, "
                                             "expiry_dt) VALUES ('001', 'W000900901', '1', 'CHN001', 'P000009001', 0, "
                                             "?, 0, 'PRP01', 'Harbour Mills', 'BRK001', 'Bright Brokers', "
                                             "'2025-01-01T00:00:00.000', '2026-01-01T00:00:00.000')"),
                              {renewal});
    }

    QStringList shown;
    // What the replaced screens return. Set it before issue, because the lambda reads it at the
    // moment the screen is shown.
    HistoricRequests created;
    gateways::DURLRequest request;
    // Filled only when a screen is shown, and prior only by the renewal screen. After a call that
    // shows none, they keep their earlier contents.
    clsDURLInformation current, prior;
};

// One request is stored as several rows, one per class peril, and reading has to fold them back by
// number: three rows here become two requests.
TEST_F(DurlRequestIssueTest, RowsOfOneNumberMakeOneRequestWhereverTheyCome) {
    stored("000000", "CN", 7, "A", "F1");
    stored("000000", "CN", 7, "A", "F2");
    stored("000000", "HK", 9, "B", "201");
    issue("N");
    ASSERT_EQ(shown, QStringList{"N"});
    EXPECT_EQ(summary(current), (QStringList{"CN 7 A: F1 F2", "HK 9 B: 201"}));

    // The engine orders by number; ReadDurlRequestRows itself takes any order.
    clsDURLInformation split;
    // The third row belongs to the first request although request 9 stands between them, and its
    // number " 7 " carries blanks. It must still join number 7, and the requests keep the order in
    // which their numbers first appeared.
    links::ReadDurlRequestRows({{"CN", "7", "001", "01", "01", "Property", "A", "Bldg", "F1", "Fire"},
                                {"HK", "9", "001", "01", "01", "Property", "B", "BI", "201", "LoP"},
                                {"CN", " 7 ", "001", "01", "01", "Property", "A", "Bldg", "F2", "Flood"}},
                               split, nullptr);
    EXPECT_EQ(summary(split), (QStringList{"CN 7 A: F1 F2", "HK 9 B: 201"}));
}

// Two terms hold different requests, so a mix-up of current and prior would show at once in the
// summaries.
TEST_F(DurlRequestIssueTest, TheLetterChoosesTheScreenAndARenewalReadsThePriorTerm) {
    policy("000001");
    stored("000000", "CN", 5, "A", "101");
    stored("000001", "HK", 6, "B", "201");
    const struct {
        const char* letter;
        QStringList shown;
    } cases[] = {{"R", {"R"}}, {"rs", {"R"}}, {"N", {"N"}}, {"E", {}}, {"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        shown.clear();
        // Reset for each case, because a case without a screen would otherwise keep the data of
        // the one before.
        current = prior = clsDURLInformation();
        issue(c.letter, "000001");
        EXPECT_EQ(shown, c.shown);
    }
    issue("R", "000001");
    // Term 000001 was issued, so its own request 6 is the current one, and request 5 of term
    // 000000 arrives as the prior history.
    EXPECT_EQ(summary(current), QStringList{"HK 6 B: 201"});
    EXPECT_EQ(summary(prior), QStringList{"CN 5 A: 101"});
    EXPECT_EQ(prior.EffectiveDate, DateToText(QDate(2025, 1, 1)));
    EXPECT_EQ(prior.ExpirationDate, DateToText(QDate(2026, 1, 1)));
    // The issued policy's data and its product's lines.
    EXPECT_EQ(request.ClientName, "Harbour Mills");
    EXPECT_EQ(request.ProducerCode, "BRK001");
    // The inserted policy gives no such number, and the request then carries 0.
    EXPECT_EQ(request.DnBNumber, 0);
    EXPECT_EQ(request.TransactionType, "R");
    EXPECT_EQ(current.ProducerName, "Bright Brokers");
    EXPECT_EQ(current.CertificateNumber, "0");
    EXPECT_EQ(current.EffectiveDate, request.EffectiveDate());
    // The text 01/01/2025 reads the same with day or month first, so this check does not depend on
    // the date format.
    EXPECT_EQ(request.EffectiveDay, QDate(2025, 1, 1));
    const auto& major = current.MajorLine();
    EXPECT_EQ(major.Code, "01");
    // The product gives the major line two minor lines, both levels counted from 1. This must be
    // an ASSERT, since the next checks reach into items 1 and 2.
    ASSERT_EQ(major.Count(), 2);
    EXPECT_EQ(major.Item(1).Code, "A");
    EXPECT_EQ(major.Item(1).Count(), 3);
    EXPECT_EQ(major.Item(2).Item(1).Name, "Loss of Profits");
    // A successful issue shows no message; if one did appear, its text is printed with the
    // failure.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// A refused read of the requests says so and shows no screen: an empty history would let the user
// ask DURL again for what it holds.
TEST_F(DurlRequestIssueTest, AFailedReadOfTheRequestsIsSaidAndShowsNoScreen) {
    policy("000000");
    for (const char* letter : {"N", "R"}) {
        SCOPED_TRACE(letter);
        shown.clear();
        boxes->clear();
        // Armed again for each letter, so that both the new-business and the renewal path meet the
        // refused statement.
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_durl_select_request", 1);
        issue(letter);
        EXPECT_TRUE(shown.isEmpty());
        // Guards the call of last() below, which must not be made on an empty list. The last box
        // is compared because other messages may come before it.
        ASSERT_FALSE(boxes->texts().isEmpty());
        EXPECT_EQ(boxes->texts().last(), "The DURL requests of the policy could not be read.");
    }
}

// No issued policy is inserted, so "Work Mills" and "BRK002" can come only from the row of the
// policy in work.
TEST_F(DurlRequestIssueTest, FromTheWorksheetThePolicyInWorkIsRead) {
    server->sql(QStringLiteral("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, "
                                         "ref_group_cd, policy_no, product_cd, insured_name, producer_cd, "
                                         "producer_name, inception_dt, expiry_dt) VALUES ('001', 'W000900902', '1', "
                                         "'CHN001', 'P000009001', 'PRP01', 'Work Mills', 'BRK002', 'Other', "
                                         "'2027-05-01T00:00:00.000', '2028-05-01T00:00:00.000')"));
    // The row in work is found through these globals, not through the arguments. They must match
    // its wip_no and wip_iteration_no and be set before the call.
    gstrRefNo = "W000900902";
    gstrWipIterNo = "1";
    // Read with the day first, 01/05/2027 is 1 May, the same day as the row's 2027-05-01.
    links::IssueDurlRequest("P000009001", 0, "000000", 0, "N", "01/05/2027", true);
    ASSERT_EQ(shown, QStringList{"N"});
    EXPECT_EQ(request.ClientName, "Work Mills");
    EXPECT_EQ(request.ProducerCode, "BRK002");
    EXPECT_EQ(request.EffectiveDay, QDate(2027, 5, 1));
    EXPECT_EQ(current.ProducerName, "");  // no producer-name query of a policy in work
    EXPECT_EQ(current.MajorLine().Count(), 2);
}

// Rows follow perils, not requests: request 31 with three perils gives three rows, and request 32
// without perils leaves no row.
TEST_F(DurlRequestIssueTest, EachClassPerilOfTheCreatedRequestsIsOneRow) {
    policy("000000");
    created = {made(31, {"101", "102", "103"}), made(32, {})};
    issue("N");
    EXPECT_EQ(storedRows(), (QStringList{"31 101 tester", "31 102 tester", "31 103 tester"}));
    // When the screen returns no requests nothing is written, so the three rows of the first call
    // remain as they were.
    created.clear();
    issue("N");
    EXPECT_EQ(storedRows().size(), 3);
}

// Not yet passing: the injected statement failure does not reach the save as expected (see the report).
TEST_F(DurlRequestIssueTest, AFailedRecordStoresNothingAndRetryRecordsThemAll) {
    policy("000000");
    created = {made(41, {"101"}), made(42, {"101", "102"})};
    const QString retryText = "The DURL requests could not be recorded for the policy.\nDURL holds them already: "
                              "Retry records them again.";
    // The last row is refused (the policy holds it): the rows before it are not kept either, and
    // the user is told the requests are DURL's already, after the server's own message.
    stored("000000", "CN", 42, "A", "102");
    boxes->queueAnswer(forms::vbOK);
    boxes->queueAnswer(forms::vbCancel);
    issue("N");
    EXPECT_EQ(storedRows(), QStringList{"42 102 "});
    ASSERT_EQ(boxes->boxes().size(), 2);
    EXPECT_EQ(boxes->boxes().last().text, retryText);
    EXPECT_EQ(boxes->boxes().last().buttons(), forms::vbRetryCancel);

    // Retry sends the whole save again, each row once.
    server->sql("DELETE FROM tdurlpolreq");
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_durl_insert_request", 1);
    boxes->clear();
    boxes->queueAnswer(forms::vbOK);
    boxes->queueAnswer(forms::vbRetry);
    issue("N");
    EXPECT_EQ(storedRows(), (QStringList{"41 101 tester", "42 101 tester", "42 102 tester"}));
    EXPECT_EQ(boxes->boxes().size(), 2);
}

}  // namespace
}  // namespace koru::test
