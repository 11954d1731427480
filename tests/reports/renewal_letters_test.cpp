// Renewal letters: the expiry range offered, the dates checked before anything is sent and sent
// as ISO dates, the request and its letters kept together or not at all, and the Print Status
// box with the letters' printer and their rows in the print queue.
#include "tests/reports/reports_fixture.h"

#include "common/text/dates.h"
#include "database/engine/engine.h"
#include "platform/winapi/locale.h"
#include "reports/RenewalLetters_cr.h"
#include "reports/frmRenewalLetters.h"
#include "reports/frmRenewalPrintStatus.h"

#include <QTreeWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the renewal letters screen and its print status screen against the test server, then
// reads the request and queue tables back. SetUp makes the workstation day-first and adds four
// policy rows around February 2039. The tests fill the screen through openWith, press OK and
// compare three traces: the message boxes, the screens the fixture's modal handler recorded, and
// the rows in trwlrem and tpolprtq. That handler only notes a screen's name, so the print status
// has to be loaded separately when its content is checked.
class RenewalLettersTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it is tested again
        // here before the server is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Day first: a short date sent as typed would be read the other way round.
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, "dd/MM/yyyy");
        winapi::SetLocaleInfo(winapi::LOCALE_SDATE, "/");
        winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "1");
        // The globals that hold the date format are emptied first, so what LoadShortDateFormat
        // leaves in them comes from the locale set above and not from an earlier load.
        giDateOrder = giMonthWidth = giDayWidth = 0;
        gstrDateSeparator.clear();
        gstrBlankDateMask.clear();
        ASSERT_TRUE(LoadShortDateFormat());
        // Issued policies of the demo office expiring in February 2039, one of them endorsed.
        issued("R000000001", "RW01", 0, "2039-02-01");
        // The same policy at sequence 1 with the same expiry: two stored rows that must still give
        // one letter. The two rows below sit on the edges, 28 February being the last day asked
        // for and 31 January one day too early.
        issued("R000000001", "RW02", 1, "2039-02-01");
        issued("R000000002", "RW03", 0, "2039-02-28");
        issued("R000000003", "RW04", 0, "2039-01-31");
    }
    void TearDown() override {
        // The server is missing when SetUp stopped early. Faults are cleared before the base
        // TearDown so that none is left to hit its statements.
        if (server) engine::clearFaults(server->place());
        ReportsTest::TearDown();
    }
    // Writes the key row and the policy row under one wip number, which therefore has to differ
    // between calls. The expiry is stored as midnight of the given day.
    void issued(const char* policy, const char* wip, int seq, const char* expiry) {
        server->sql(QStringLiteral("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, "
                                   "certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd) VALUES (?, '1', "
                                   "'001', ?, 0, '000000', ?, 'N')"),
                    {wip, policy, seq});
        server->sql(QStringLiteral("INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, "
                                   "endorsement_no, expiry_dt) VALUES ('001', ?, '1', ?, ?, ?)"),
                    {wip, policy, seq, QStringLiteral("%1T00:00:00.000").arg(expiry)});
    }
    // A result without rows reads as 0, because value() gives a default instead of going out of
    // range.
    qint64 count(const QString& sql) { return server->sql(sql).rows.value(0).value(0).toLongLong(); }
    // Gives null when the screen cannot be created or is of another type, so callers assert the
    // result. The apostrophe in the user name has to come through to the stored request unchanged.
    frmRenewalLetters* openWith(const QString& from, const QString& to) {
        auto* s = load<frmRenewalLetters>("frmRenewalLetters");
        if (!s) return nullptr;
        s->txtUserName->setText("Mary O'Neil");
        s->txtExtension->setText("4321");
        s->txtFromDate->setText(from);
        s->txtToDate->setText(to);
        return s;
    }
};

TEST_F(RenewalLettersTest, TheRangeOfferedStartsFourMonthsOn) {
    // From is the first day of the month four months on, and To the first day of the month after
    // that. 31 October 2004 gives 1 February 2005: the day 31, which February lacks, must not push
    // the range into March.
    const struct {
        QDate today, from, to;
    } cases[] = {
        {{2004, 9, 15}, {2005, 1, 1}, {2005, 2, 1}},
        {{2004, 10, 31}, {2005, 2, 1}, {2005, 3, 1}},
        {{2004, 1, 31}, {2004, 5, 1}, {2004, 6, 1}},
        {{2004, 8, 1}, {2004, 12, 1}, {2005, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const auto [from, to] = RenewalLetters_cr::DefaultExpiryRange(c.today);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
    auto* s = load<frmRenewalLetters>("frmRenewalLetters");
    ASSERT_TRUE(s);
    // The table above fixed the arithmetic, so the same function can supply the expected dates
    // here; what is checked is that the screen offers them in the day-first format.
    const auto [from, to] = RenewalLetters_cr::DefaultExpiryRange(QDate::currentDate());
    EXPECT_EQ(s->txtFromDate->text(), from.toString("dd/MM/yyyy"));
    EXPECT_EQ(s->txtToDate->text(), to.toString("dd/MM/yyyy"));
    EXPECT_TRUE(s->txtUserName->text().isEmpty());
    EXPECT_TRUE(s->txtExtension->text().isEmpty());
}

TEST_F(RenewalLettersTest, BadDatesAreRefusedBeforeAnythingIsSent) {
    // A blank From is turned down without a message, while a blank To brings <46>. The last case
    // has two good dates in the wrong order and gets its own message.
    const struct {
        const char* name;
        QString from, to;
        QStringList boxes;
    } cases[] = {
        {"blank From", "", "28/02/2039", {}},
        {"From no date", "31/02/2039", "28/02/2039", {"<46>"}},
        {"blank To", "01/02/2039", "", {"<46>"}},
        {"To no date", "01/02/2039", "32/02/2039", {"<46>"}},
        {"To before From", "28/02/2039", "01/02/2039", {"<3906>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = openWith(c.from, c.to);
        ASSERT_TRUE(s);
        boxes->clear();
        s->cmdOK->click();
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_TRUE(shown.isEmpty());
        forms::Unload(s);
    }
    // Counted once after the loop: a row written by any of the five cases would still be there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM trwlrem"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'RWLREM'"), 0);
}

TEST_F(RenewalLettersTest, OkRecordsTheRequestQueuesTheLettersAndShowsThePrintStatus) {
    auto* s = openWith("01/02/2039", "28/02/2039");
    ASSERT_TRUE(s);
    s->cmdOK->click();
    // The handler returns at once, so the click comes back here with the print status recorded but
    // never run.
    EXPECT_EQ(shown, QStringList{"frmRenewalPrintStatus"}) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The dates reach the server as the days typed, in the day-first order of the workstation.
    const auto request = server->sql("SELECT user_nm, extension_no, from_dt, to_dt FROM trwlrem");
    ASSERT_EQ(request.rows.size(), 1);
    EXPECT_EQ(request.rows[0].value(0).toString(), "Mary O'Neil");
    EXPECT_EQ(request.rows[0].value(1).toString(), "4321");
    // Only the start is compared, as the value may carry a time. Read month first, 01/02/2039
    // would have arrived as 2039-01-02.
    EXPECT_TRUE(request.rows[0].value(2).toString().startsWith("2039-02-01")) << request.rows[0].value(2).toString().toStdString();
    EXPECT_TRUE(request.rows[0].value(3).toString().startsWith("2039-02-28")) << request.rows[0].value(3).toString().toStdString();
    // Three of the four rows expire within the range, and the two of R000000001 share one letter,
    // which leaves two.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'RWLREM' AND status_cd = 'Q'"), 2);
    EXPECT_EQ(s->lblStatusBar->text(), "Processing policies for printing...");
    // The fields stay as they were; OK may be pressed again.
    EXPECT_EQ(s->txtUserName->text(), "Mary O'Neil");
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

TEST_F(RenewalLettersTest, AFailingQueueLeavesNoRequestAndNoPrintStatus) {
    auto* s = openWith("01/02/2039", "28/02/2039");
    ASSERT_TRUE(s);
    // The fault hits the statement that names the queue procedure. The empty trwlrem below shows
    // that the request does not outlive the failed queueing.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "koru_gr_tpolprtq_pri");
    s->cmdOK->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM trwlrem"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'RWLREM'"), 0);
    EXPECT_NE(s->lblStatusBar->text(), "Processing policies for printing...");
    EXPECT_TRUE(s->cmdOK->isEnabled());

    // A refusal of the request (another office than the user's) sends no queue command either.
    engine::clearFaults(server->place());
    server->notAdministrator();
    boxes->clear();
    // With the fault cleared, the refusal has to come from the office: the fixture put the user in
    // 001, and the screen now works for 002.
    gstrPolicyIssOffCd = QStringLiteral("002");
    s->cmdOK->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM trwlrem"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tpolprtq WHERE document_cd = 'RWLREM'"), 0);
}

TEST_F(RenewalLettersTest, PrintStatusShowsTheLastPrinterRowAndTheLettersWithTheirStatus) {
    // Every user's printer first, the user's own last: that one is shown.
    server->sql(QStringLiteral("INSERT INTO tdocprtset (user_id_cd, document_cd, printer_name) VALUES (?, 'RWLREM', "
                               "'Desk Printer')"),
                {server->user()});
    auto* s = openWith("01/02/2039", "28/02/2039");
    ASSERT_TRUE(s);
    s->cmdOK->click();
    ASSERT_EQ(shown, QStringList{"frmRenewalPrintStatus"});
    // No template makes the letters: the worker failed one with its reason.
    server->sql("UPDATE tpolprtq SET status_cd = 'F', fail_reason_txt = 'no template' WHERE policy_no = 'R000000001'");
    // Loaded after the update, so the list is filled with one letter already failed.
    auto* status = load<frmRenewalPrintStatus>("frmRenewalPrintStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->lblPrinterName->text(), "Desk Printer");
    ASSERT_EQ(status->lstQueued->topLevelItemCount(), 2);
    QStringList rows;
    for (int i = 0; i < 2; ++i) {
        const QTreeWidgetItem* item = status->lstQueued->topLevelItem(i);
        rows << QStringList{item->text(1), item->text(3), item->text(4)}.join(u'|');
    }
    // The order of the rows is part of the check. The codes Q and F appear as words, and a queued
    // letter has an empty reason.
    EXPECT_EQ(rows, (QStringList{"R000000002|Queued|", "R000000001|Failed|no template"}));
    status->cmdOK->click();
    // The pointer is only compared here, not followed, since OK has unloaded the screen.
    EXPECT_FALSE(forms::loadedScreens().contains(status));

    // No printer set: the name stays empty.
    server->sql("DELETE FROM tdocprtset WHERE document_cd = 'RWLREM'");
    status = load<frmRenewalPrintStatus>("frmRenewalPrintStatus");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->lblPrinterName->text().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
