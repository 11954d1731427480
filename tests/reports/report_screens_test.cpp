// The screens that run a report: the criteria asked for by the definition and sent as literals of
// their kind, the PDF shown with the procedure's rows, bad input refused before anything runs,
// and a confirmation sheet's reprint recorded under the user and the time.
#include "tests/reports/reports_fixture.h"

#include "reports/frmConfirm.h"
#include "reports/frmCriteria.h"
#include "reports/frmPFolio.h"
#include "reports/frmReport.h"
#include "tests/support/pdf_text.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the report screens from typed criteria to the finished PDF and reads the PDF's text back. A
// test first sets the report file and title, as the selection screen would, then loads the screen,
// fills it and presses its button. The fixture's viewer seam puts the path of a shown PDF into
// opened, so an empty list means that nothing was run. Since opened and boxes gather entries
// through a whole test, they are cleared between steps that are judged separately.
class ReportScreensTest : public ReportsTest {
protected:
    // Stands in for the selection screen and must run before the load. Note that SetReportFileName
    // takes the file first and the title second. A failed assertion here ends only this helper,
    // not the calling test.
    void choose(const char* name, const char* file, const char* id) {
        ASSERT_TRUE(SetReportFileName(file, name));
        gstrReportID = id;
    }
    // Gives an empty text unless exactly one PDF was shown. A check that something is absent would
    // pass on that, so the tests assert the size of opened first.
    QString shownText() {
        if (opened.size() != 1) return {};
        return PdfText(opened.first());
    }
    void TearDown() override {
        // The seam only records the path and leaves the file on disk, so the PDFs still listed are
        // deleted here.
        for (const QString& pdf : opened) QFile::remove(pdf);
        ReportsTest::TearDown();
    }
};

TEST_F(ReportScreensTest, TheCriteriaRunTheProductionRegisterToThePdfViewer) {
    // The checks on the PDF's text depend on this tool; if it is not installed, the test stops
    // here with its name instead of failing later on missing text.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "pdftotext (poppler-utils)";
    choose("Production Register", "prodreg.xml", "CR0001");
    frmCriteria* s = load<frmCriteria>("frmCriteria");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle().contains("Commercial Lines Reports"), true) << s->windowTitle().toStdString();
    EXPECT_EQ(s->lblTitle->text(), "PRODUCTION REGISTER");
    // The boxes are reached by position from here on: 0 is the office, already filled with the
    // session's 001, 1 the From date and 2 the To date.
    ASSERT_EQ(s->mCriteriaBoxes.size(), 3);
    EXPECT_EQ(s->mCriteriaBoxes[0]->objectName(), "txtoffice");
    EXPECT_EQ(s->mCriteriaBoxes[0]->text(), "001");

    // Bad input is refused on the screen: nothing is run.
    const struct {
        const char* from;
        const char* to;
        const char* box;
    } refused[] = {
        {"", "31/03/2026", "<46>"},
        {"01/01/2026", "not a date", "<46>"},
        {"2026-04-01", "2026-01-01", "<3906>"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.from);
        boxes->clear();
        s->mCriteriaBoxes[1]->setText(c.from);
        s->mCriteriaBoxes[2]->setText(c.to);
        s->cmdOK->click();
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_TRUE(opened.isEmpty());
    }

    // The same screen goes on after three refusals, so this also shows that a refusal leaves it
    // usable.
    boxes->clear();
    s->mCriteriaBoxes[1]->setText("2026-01-01");
    s->mCriteriaBoxes[2]->setText("2026-03-31");
    s->cmdOK->click();
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString text = shownText();
    EXPECT_TRUE(text.contains("PRODUCTION REGISTER Page 1 of")) << text.toStdString();
    // Dates in the workstation's short-date form. The liability policy of January, issued without
    // its worksheet, at its two instalments, 3,000 and 2,000.
    EXPECT_TRUE(text.contains("P000000002 0 0 NS Li Wang LIA01 BRK001 01/15/2026 01/15/2027 5,000.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("P000000001 0 0 NS Great Wall Logistics Ltd PRP01 1 03/01/2026")) << text.toStdString();
    // A new business (no endorsement date: its inception's) and an endorsement, each at what it
    // charged, not its billed amount.
    EXPECT_TRUE(text.contains("P000000601 0 0 NS Great Ocean Shipping Co PRP01 1 02/01/2026 02/01/2027 20,000.00"))
        << text.toStdString();
    // The third number is the endorsement's sequence, 2. It starts on 03/01/2026, inside the
    // period, and is listed with its own 250.00.
    EXPECT_TRUE(text.contains("P000000055 0 2 ES Great Wall Logistics Ltd PRP01 03/01/2026 01/01/2027 250.00"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("06/15/2026"));  // the endorsement of June is past the period
    EXPECT_TRUE(text.contains("Total")) << text.toStdString();
}

TEST_F(ReportScreensTest, ACriterionTextGoesAsALiteralNeverAsCommandText) {
    choose("Production Register", "prodreg.xml", "CR0001");
    frmCriteria* s = load<frmCriteria>("frmCriteria");
    ASSERT_TRUE(s);
    // Sent as a literal, the quotes inside are doubled, so the text stays one string up to its
    // end. Put in as typed, the quote after 001 would close the string and the rest would be run
    // as a command.
    s->mCriteriaBoxes[0]->setText("001' exec koru_gr_tcontrol_priu '001', 'X");
    s->mCriteriaBoxes[1]->setText("2026-01-01");
    s->mCriteriaBoxes[2]->setText("2026-03-31");
    s->cmdOK->click();
    // The whole text is the office asked for: an office with no transactions, nothing else run.
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join(" | ").toStdString();
    // An unknown office still yields a PDF, only without policies; the demo policies' numbers
    // start with P0000.
    EXPECT_FALSE(shownText().contains("P0000")) << shownText().toStdString();
    // A row in this table would be the trace of the typed procedure having run.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tcontrol").rows.value(0).value(0).toInt(), 0);

    // Text is quoted with inner quotes doubled, and an empty text becomes one blank. Money loses
    // its thousands separator and closing zero, so 1,234.50 goes as 1234.5 without quotes. 30
    // February and a number followed by other text are refused.
    const struct {
        reports::FieldKind kind;
        const char* typed;
        const char* literal;  // empty: refused
    } cases[] = {
        {reports::FieldKind::Text, "O'Brien", "'O''Brien'"},
        {reports::FieldKind::Text, "", "' '"},
        {reports::FieldKind::Date, "2026-02-01", "'2026-02-01'"},
        {reports::FieldKind::Date, "2026-02-30", ""},
        {reports::FieldKind::Money, "1,234.50", "1234.5"},
        {reports::FieldKind::Number, "12; drop", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString literal;
        // Starts at 0 for each case, so a value other than 0 after a refusal was set by that call.
        qint32 message = 0;
        EXPECT_EQ(CriterionLiteral(c.kind, c.typed, &literal, &message), *c.literal != 0);
        if (*c.literal) EXPECT_EQ(literal, c.literal);
        else EXPECT_NE(message, 0);
    }
}

TEST_F(ReportScreensTest, TheProducerPortfolioAndTheRetroactiveReinsuranceRunTheirReports) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "pdftotext (poppler-utils)";
    choose("Producer Portfolio Report", "pfolio.xml", "CR0002");
    frmPFolio* p = load<frmPFolio>("frmPFolio");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->lblTitle->text(), "PRODUCER PORTFOLIO REPORT");
    // The producer is still blank: the screen answers with a message and runs nothing.
    p->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<3907>"});
    EXPECT_TRUE(opened.isEmpty());
    p->txtProducerCd->setText("BRK001");
    p->cmdOK->click();
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString portfolio = shownText();
    EXPECT_TRUE(portfolio.contains("P000000002")) << portfolio.toStdString();
    EXPECT_FALSE(portfolio.contains("P000000001")) << portfolio.toStdString();  // producer 1's
    EXPECT_FALSE(portfolio.contains("P000000003"));

    // The portfolio's PDF has to leave the list, or shownText would find two entries and return an
    // empty text.
    opened.clear();
    boxes->clear();
    // Only this policy gets the flag here, so it must appear in the report below while P000000002
    // must not.
    server->sql("UPDATE tpolicy SET ri_attach_fg = '1' WHERE policy_no = 'P000000003'");
    ASSERT_TRUE(SetReportFileName("retro_ri.xml", "Retroactive Reinsurance"));
    frmReport* r = load<frmReport>("frmReport");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->windowTitle().contains("Retroactive Reinsurance Activity Report"));
    r->txtFromDate->setText("2026-03-01");
    r->txtToDate->setText("2026-01-01");
    r->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<3906>"});
    EXPECT_TRUE(opened.isEmpty());
    r->txtFromDate->setText("2026-01-01");
    r->txtToDate->setText("2026-12-31");
    r->cmdOK->click();
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString retro = shownText();
    EXPECT_TRUE(retro.contains("P000000003")) << retro.toStdString();
    EXPECT_FALSE(retro.contains("P000000002")) << retro.toStdString();
}

TEST_F(ReportScreensTest, AReprintListsTheSheetsAndStampsTheUserAndTime) {
    // Three sheets of office 001 and one of 002, all still marked for printing and last printed by
    // someone else, so that a stamp on any of them can be told from the starting state.
    server->script({
        "INSERT INTO tcontrol (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, trans_desc, "
        "print_required, last_print_user, time_stamp) VALUES ('001', 'P000000001', 0, '000000', 0, 'New Business', "
        "'Y', 'someone', '2026-01-02T00:00:00.000')",
        "INSERT INTO tcontrol (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, trans_desc, "
        "print_required, last_print_user, time_stamp) VALUES ('001', 'P000000001', 0, '000000', 1, 'Endorsement', "
        "'Y', 'someone', '2026-06-15T00:00:00.000')",
        "INSERT INTO tcontrol (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, trans_desc, "
        "print_required, last_print_user, time_stamp) VALUES ('001', 'P000000002', 0, '000000', 0, 'New Business', "
        "'Y', 'someone', '2026-01-15T00:00:00.000')",
        "INSERT INTO tcontrol (pol_office_cd, policy_no, certificate_no, renl_cert_no, eff_dt_seq_no, trans_desc, "
        "print_required, last_print_user, time_stamp) VALUES ('002', 'P000000009', 0, '000000', 0, 'New Business', "
        "'Y', 'someone', '2026-01-15T00:00:00.000')",
    });
    ASSERT_TRUE(SetReportFileName("confirm.xml", "Reprint Confirmation Sheets"));
    frmConfirm* s = load<frmConfirm>("frmConfirm");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->windowTitle().contains("Reprint Confirmation Sheet"));
    // The office's sheets only.
    ASSERT_EQ(s->grdControl->rowCount(), 3);
    s->txtPolicyNo->setText("P000000001");
    s->cmdFind->click();
    ASSERT_EQ(s->grdControl->rowCount(), 2);
    // Row 1 has to be the endorsement, because the reprint below picks its sheet by that row
    // number.
    EXPECT_EQ(s->grdControl->item(1, 5)->text(), "Endorsement");

    // The stamp is read back in whole seconds. One made at 10:00:05.900 becomes 10:00:05, earlier
    // than a start of 10:00:05.300, so the start is moved back two seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    s->grdControl->selectRow(1);
    s->cmdReprint->click();
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join(" | ").toStdString();
    const QString text = PdfText(opened.first());
    EXPECT_TRUE(text.contains("Endorsement")) << text.toStdString();
    EXPECT_FALSE(text.contains("New Business")) << text.toStdString();
    const auto stamped = server->sql("SELECT last_print_user, time_stamp, print_required FROM tcontrol WHERE policy_no = "
                                     "'P000000001' ORDER BY eff_dt_seq_no");
    ASSERT_EQ(stamped.rows.size(), 2);
    // The policy's other sheet was listed but not selected, and it keeps its old user.
    EXPECT_EQ(stamped.rows[0].value(0).toString(), "someone");
    EXPECT_EQ(stamped.rows[1].value(0).toString().trimmed(), server->user());
    EXPECT_EQ(stamped.rows[1].value(2).toString(), "N");
    const QDateTime at = QDateTime::fromString(stamped.rows[1].value(1).toString().left(19), Qt::ISODate);
    EXPECT_GE(at, before) << stamped.rows[1].value(1).toString().toStdString();
    // The grid shows the new user without another Find.
    EXPECT_EQ(s->grdControl->item(1, 7)->text(), server->user());

    // Nothing chosen: nothing printed or stamped.
    opened.clear();
    boxes->clear();
    // No sheet has this number, so after Find there is no row left to reprint and the earlier
    // selection no longer counts.
    s->txtPolicyNo->setText("P000000404");
    s->cmdFind->click();
    s->cmdReprint->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<3908>"});
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
