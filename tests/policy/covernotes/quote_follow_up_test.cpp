// The follow-up of quotations and hold covers on the demo office: the outstanding list's search,
// grid, key boxes and pick; the lost-information dialog; the expiry batch's checks and job.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "policy/covernotes/frmCHNCovrNotesQuotes.h"
#include "policy/covernotes/frmCHNLostInfo.h"
#include "policy/covernotes/frmCHNUpdMktgExpiredQCN.h"
#include "policy/covernotes/modCHNCovrNotesQuotes_cr.h"
#include "policy/covernotes/modCHNLostInfo_cr.h"
#include "policy/covernotes/modCHNUpdMktgExpiredQCN_cr.h"
#include "tests/policy/selection/policy_fixture.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>


namespace koru::test {
namespace KORU_FILE_NS {

using namespace modCHNCovrNotesQuotes_cr;

// Midnight of the day that many days before today, in the date form the tables are given. On 10
// March 2026, 5 yields "2026-03-05T00:00:00.000". Counting from today keeps validity periods open
// or run out by the same margin whenever the tests run.
QString isoDaysAgo(int days) {
    return QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")) + "T00:00:00.000";
}

// Shared ground for the follow-up tests: message texts, session globals and two hold covers, set
// up on top of SessionTest. The lost-information and batch fixtures derive from it and add their
// own rows and screens after its SetUp, so a change to the data here reaches their tests too.
class QuoteFollowUpTest : public SessionTest {
protected:
    QuoteFollowUpTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        auto rows = testMessages();
        // Each of these messages gets its own number in angle brackets as its text, so a test can
        // tell which one was shown whatever the real wording is: number 2604 reads "<2604>".
        for (qint32 n : {46, 133, 135, 154, 1594, 1609, 2136, 2604, 12035, 12036, 12037, 12040, 12041, 12047, 12048,
                         12049, 12050, 12052, 24810})
            rows.push_back({n, "<" + QString::number(n) + ">"});
        // The file has to be written before gobjMessage reads it back, or the texts the tests
        // compare with would not be loaded.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        // The office "001" and the source system "CL" set here come back as the last two arguments
        // of the expected search command.
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrSrcSysID = "CL";
        gstrAppTitle = "KORU";
        gstrDBAppName = "KORU DB";
        // Copies the product rows of group DEMO to group TESTALL, leaving DEMO's own rows as they
        // are.
        server->sql("INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) SELECT ref_group_cd, 'TESTALL', product_cd "
                    "FROM tgrpprod WHERE group_id = 'DEMO'");
        // The demo hold cover W900000292/2 proposed five days ago, and a second one of 20 days.
        server->sql("UPDATE tcvrnotevalidity SET proposal_dt = ? WHERE wip_no = 'W900000292'", {isoDaysAgo(5)});
        // The second hold cover needs a row in three tables, joined by the same WIP and iteration
        // number. Its certificate number 7 is what tests later look for in grid column 3 and in
        // glCertNo.
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, "
                    "renewal_cert_no, trans_type_cd, product_cd) VALUES ('001', 'T183000001', '1', 'PH293', 7, "
                    "'000001', 'NS', 'PRP01')");
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd, "
                    "producer_cd, client_no, insured_name, proposal_dt) VALUES ('001', 'T183000001', '1', 'CHN001', "
                    "'PRP01', '1', '8000003', 'Second Holder', ?)",
                    {isoDaysAgo(2)});
        // Proposed two days ago with 20 days of validity, this cover has 18 days left, so a search
        // for a due date 30 days ahead does not find it.
        server->sql("INSERT INTO tcvrnotevalidity (wip_no, wip_iteration_no, proposal_dt, status_cd, validity_days, "
                    "src_sys_id) VALUES ('T183000001', '1', ?, 'HC', 20, 'CL')",
                    {isoDaysAgo(2)});
    }
    void TearDown() override {
        // The QPointers in the tests do not own their screens, so screens still loaded are deleted
        // here, including the helper dialogs the derived fixtures mark as loaded. It happens
        // before the base class takes its session down.
        for (QWidget* w : forms::loadedScreens()) delete w;
        SessionTest::TearDown();
    }
    // Reads one column from row 1 down, because row 0 holds the headings. A grid without results
    // still has one blank row, so its column comes back as one empty text and not as an empty
    // list.
    static QStringList column(const forms::Grid* g, int col) {
        QStringList out;
        for (int row = 1; row < g->Rows(); ++row) out << g->TextMatrix(row, col);
        return out;
    }
    // Sets the current row and also selects its cells from column 1 to 10. Opening a row depends
    // on the selection: after clearSelection the screen answers with message 1609.
    static void pickRow(frmCHNCovrNotesQuotes& s, int row) {
        s.grdWIP->setRow(row);
        s.grdWIP->SetSelection(row, 1, row, 10);
    }
};

TEST_F(QuoteFollowUpTest, SearchSendsEachCriterionAsTheStatusProductAndDatesSay) {
    // Letter case does not matter for "Quote", but the whole word must match: "Quotes" and an
    // empty text both fall to QCSC2, the code for hold covers.
    const struct { const char* text; const char* code; } statuses[] = {
        {"Quote", "QCSC1"}, {"QUOTE", "QCSC1"}, {"quote", "QCSC1"}, {"Hold Cover", "QCSC2"}, {"Quotes", "QCSC2"}, {"", "QCSC2"}};
    for (const auto& c : statuses) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StatusCode(QString::fromLatin1(c.text)), c.code);
    }

    QPointer<frmCHNCovrNotesQuotes> s = new frmCHNCovrNotesQuotes;
    ASSERT_GE(s->lstProduct->count(), 2);
    EXPECT_TRUE(s->lstProduct->itemText(0).isEmpty());
    // The list starts with a blank entry that has no product behind it, so list index n belongs to
    // m_cProducts.at(n - 1). That is why choosing index 2 below must send the code of at(1).
    ASSERT_EQ(s->m_cProducts.size(), s->lstProduct->count() - 1);
    const QString user = gstrMainUser;
    const QString tail = ", '" + user + "', '001', 'CL'";
    // An empty criterion goes out as a quoted single space, not as an empty text. Only the status
    // is filled, since the list opens on Hold Cover.
    EXPECT_EQ(SearchCommandText(*s), "execute CL_CHN_QUOTESCOVRNOTES_PRS ' ', ' ', ' ', 'QCSC2', ' ', ' ', ' ', ' ', ' '" + tail);
    // A change of status starts a search by itself. With the signals blocked until the test ends,
    // only the text of the command is examined.
    const QSignalBlocker quiet(s->cmbStatus);
    s->cmbStatus->setCurrentIndex(s->cmbStatus->findText("Quote"));
    s->txtWIPNo->setText(" W1 ");
    s->txtWIPIterationNo->setText("2");
    s->txtPolicyNo->setText("O'K");
    s->txtProposalDt->setText("12/25/2026");
    s->txtDueDt->setText("13/45/2026");  // no date: sent as none
    s->lstProduct->setCurrentIndex(2);
    s->txtProducerCd->setText("1");
    s->txtClientID->setText("8000003");
    // Traces each conversion: " W1 " loses its spaces, the quote in O'K is doubled so that it
    // stays inside its SQL text, and 13/45/2026-style dates such as the one entered become a
    // space.
    EXPECT_EQ(SearchCommandText(*s), "execute CL_CHN_QUOTESCOVRNOTES_PRS 'W1', '2', 'O''K', 'QCSC1', '12/25/2026', ' ', '" +
                                         s->m_cProducts.at(1).productCode() + "', '1', '8000003'" + tail);
}

TEST_F(QuoteFollowUpTest, LoadListsTheHoldCoversAndCriteriaSearchAgainAskingFirstWhenRowsAreShown) {
    QPointer<frmCHNCovrNotesQuotes> s = new frmCHNCovrNotesQuotes;
    EXPECT_EQ(s->cmbStatus->currentText(), "Hold Cover");
    // The constructor has already searched: both covers are in the grid before show() is called,
    // and no message has come up.
    EXPECT_EQ(column(s->grdWIP, 0), (QStringList{"T183000001", "W900000292"}));
    EXPECT_EQ(column(s->grdWIP, 5), (QStringList{"HOLD COVER", "HOLD COVER"}));
    EXPECT_EQ(column(s->grdWIP, 3).first(), "7");
    EXPECT_TRUE(boxes->texts().isEmpty());
    s->show();

    // Rows shown: 133 first; No searches with every criterion as it is.
    s->txtWIPNo->setText("W900000292");
    s->txtDueDt->setText(DateToText(QDate::currentDate().addDays(30)));
    // Answers are queued before the action that asks, because the box is opened and answered
    // inside the call that follows.
    boxes->queueAnswer(forms::vbNo);
    // The key is passed by reference and set to 0 once it has been used. The variable therefore
    // has to be set to 13, the Enter key, again before each further call.
    qint16 enter = 13;
    CriterionBox_KeyPress_Core(*s, kPolicyNo, enter);
    EXPECT_EQ(enter, 0);
    // Nothing has that due date: 2604.
    EXPECT_EQ(boxes->texts(), (QStringList{"<133>", "<2604>"}));
    EXPECT_EQ(column(s->grdWIP, 0), QStringList{""});

    // An empty grid searches at once; a product chosen after Yes empties every text criterion.
    boxes->clear();
    enter = 13;
    // With the due date gone the WIP number is the only criterion left, so exactly one of the two
    // covers must come back.
    s->txtDueDt->clear();
    CriterionBox_KeyPress_Core(*s, kWipNo, enter);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(column(s->grdWIP, 0), QStringList{"W900000292"});
    s->txtPolicyNo->setText("X");
    s->txtProposalDt->setText("01/01/2020");
    boxes->queueAnswer(forms::vbYes);
    // The index is moved first and the click handler then called directly. The single 133 expected
    // below shows that only one of these two steps asks.
    s->lstProduct->setCurrentIndex(0);
    lstProduct_Click_Core(*s);
    EXPECT_EQ(boxes->texts(), QStringList{"<133>"});
    // A date box may keep its input mask when emptied and then shows underscores, so a text with
    // an underscore counts as empty too.
    for (QLineEdit* box : {static_cast<QLineEdit*>(s->txtWIPNo), static_cast<QLineEdit*>(s->txtPolicyNo),
                           static_cast<QLineEdit*>(s->txtProposalDt)})
        EXPECT_TRUE(box->text().trimmed().isEmpty() || box->text().contains('_')) << box->objectName().toStdString();
    // Both covers are back, which proves the WIP criterion was really dropped: with W900000292
    // still in it, one row would remain.
    EXPECT_EQ(column(s->grdWIP, 0).size(), 2);

    // The status's click searches again without 133, and says 2604 once the screen is shown.
    boxes->clear();
    // Without any quotation the search for quotes must come back empty. Two rows are in the grid
    // at that moment, so a status change that asked first would show 133 here.
    server->sql("DELETE FROM tquotevalidity");
    s->cmbStatus->setCurrentIndex(s->cmbStatus->findText("Quote"));
    EXPECT_EQ(boxes->texts(), QStringList{"<2604>"});
}

TEST_F(QuoteFollowUpTest, GridSkipsRowsWithoutAWipAndShowsTheKindOfEachRow) {
    QPointer<frmCHNCovrNotesQuotes> s = new frmCHNCovrNotesQuotes;
    // The long form in which the server delivers a date; the grid must show it as FormatServerDate
    // turns it out.
    const QString due = "Jan 31 2027 12:00:00:000AM";
    // Replaces the answer of the search procedure with three fixed rows. The first has a blank WIP
    // number but is otherwise filled, so it can only be dropped because of that number.
    StandInProcedure rows("CL_CHN_QUOTESCOVRNOTES_PRS",
                           {{" ", "1", "", "0", "", "CS", due, due, "PRP01", "1", "Nobody"},
                            {"W1", "1 ", "P1", "0", "000000", " cs ", due, due, "PRP01", "1", "Anna Ltd"},
                            {"W2", "2", "", "3", "", "QS", due, due, "PRP01", "1", "Bo Ltd"}});
    // Selecting the index that is already current sends no signal. Going to 0 and then to 1 makes
    // sure that at least one of the steps is a change and searches again with the fixed rows.
    s->cmbStatus->setCurrentIndex(0);
    s->cmbStatus->setCurrentIndex(1);
    EXPECT_EQ(column(s->grdWIP, 0), (QStringList{"W1", "W2"}));
    EXPECT_EQ(column(s->grdWIP, 1), (QStringList{"1", "2"}));
    // The kind code is compared without its spaces and without regard to case: " cs " reads HOLD
    // COVER, and QS reads QUOTE.
    EXPECT_EQ(column(s->grdWIP, 5), (QStringList{"HOLD COVER", "QUOTE"}));
    EXPECT_EQ(column(s->grdWIP, 7).first(), FormatServerDate(due));
    EXPECT_EQ(column(s->grdWIP, 10), (QStringList{"Anna Ltd", "Bo Ltd"}));
    EXPECT_EQ(s->grdWIP->TextMatrix(0, 1), "Iterat No");
}

TEST_F(QuoteFollowUpTest, NumberBoxesTakeTenDigitsAndNameBoxesOnlyTheRecords) {
    QPointer<frmCHNCovrNotesQuotes> s = new frmCHNCovrNotesQuotes;
    s->show();
    // A widget has the keyboard focus only in the active window, so the hasFocus check below
    // depends on this.
    QApplication::setActiveWindow(s);
    s->txtClientID->setFocus();
    // Thirteen keys: the letters a and b are dropped, the first ten digits fill the box, and the
    // last 1 finds it full and moves the focus on instead of being entered.
    QTest::keyClicks(s->txtClientID, "12a3b45678901");
    EXPECT_EQ(s->txtClientID->text(), "1234567890");
    EXPECT_TRUE(s->cmdOk->hasFocus());  // the eleventh key went to OK
    s->txtClientID->setFocus();
    // Backspace must still work in a full box, otherwise a number of ten digits could not be
    // corrected.
    QTest::keyClick(s->txtClientID, Qt::Key_Backspace);
    EXPECT_EQ(s->txtClientID->text(), "123456789");
    EXPECT_EQ(s->txtProducerCd->maxLength(), 10);
    EXPECT_EQ(s->txtWIPNo->maxLength(), 10);
    EXPECT_TRUE(s->txtClientName->isReadOnly());
    EXPECT_TRUE(s->txtProdName->isReadOnly());

    // A client number that is no client empties the box; a known one fills the name from its record.
    qint16 enter = 13;
    // The box holds 123456789 at this point, which no client has.
    txtClientID_KeyPress_Core(*s, enter);
    EXPECT_TRUE(s->txtClientID->text().isEmpty());
    s->txtClientID->setText("8000003");
    boxes->clear();
    enter = 13;
    txtClientID_KeyPress_Core(*s, enter);
    EXPECT_EQ(s->txtClientID->text(), "8000003");
    const QString name = s->txtClientName->text();
    EXPECT_FALSE(name.trimmed().isEmpty());
    // With a number shown a letter opens no search: the name comes back from the record.
    qint16 letter = 'x';
    txtClientName_KeyPress_Core(*s, letter);
    // The letter is swallowed, so it cannot end up in the name that was read from the record.
    EXPECT_EQ(letter, 0);
    EXPECT_EQ(s->txtClientName->text(), name);
    // Emptying the number forgets the client and its name.
    s->txtClientID->clear();
    EXPECT_TRUE(s->txtClientName->text().isEmpty());
}

TEST_F(QuoteFollowUpTest, OpeningARowMakesItTheWipInResumptionOnItsGeneralInformation) {
    // Plain dialogs registered under the two screen names take the place of the real ones. They
    // mark themselves as loaded so that loadedScreen can find them afterwards.
    forms::registerScreen(QStringLiteral("frmGInfoML"), [] {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmGInfoML"));
        forms::markLoaded(w);
        return w;
    });
    forms::registerScreen(QStringLiteral("frmQQInfo"), [] {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmQQInfo"));
        forms::markLoaded(w);
        return w;
    });
    // T183000001 is a quick quote (a digit in its tenth place) that was a renewal before ("R");
    // the demo's W900000292 is no quick quote.
    server->sql("INSERT INTO tqqaddflds_chl (wip_no, record_type_cd, qq_status) VALUES ('T183000001', 'R', 'QS')");
    // The rows follow the grid's order by WIP number. Between them the two cases cover both target
    // screens, both modes, and a certificate number that is set (7) as well as one that is 0.
    const struct { int row; const char* wip; const char* mode; const char* screen; qint32 cert; } cases[] = {
        {1, "T183000001", "RS", "frmQQInfo", 7},
        {2, "W900000292", "NS", "frmGInfoML", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wip);
        // Opening a row closes the list, so each case needs a new one.
        QPointer<frmCHNCovrNotesQuotes> s = new frmCHNCovrNotesQuotes;
        s->show();
        // Nothing picked: 1609 under the database's title, and the list stays.
        boxes->clear();
        s->grdWIP->clearSelection();
        grdWIP_DblClick_Core(*s);
        ASSERT_EQ(boxes->texts(), QStringList{"<1609>"});
        EXPECT_EQ(boxes->boxes().first().title, "KORU DB");
        EXPECT_TRUE(s);
        pickRow(*s, c.row);
        s->cmdOk->click();
        // The list is removed by a deferred delete, which waits for an event loop. Sending the
        // posted events by hand carries it out now, and only then does the QPointer turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(s);
        EXPECT_EQ(gstrRefNo, c.wip);
        EXPECT_EQ(gstrAppMode, c.mode);
        EXPECT_TRUE(gbResumeWip);
        EXPECT_EQ(glCertNo, c.cert);
        EXPECT_EQ(gfrmGInfo.formName(), c.screen);
        QWidget* info = forms::loadedScreen(c.screen);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->isVisible());
        QWidget* menu = forms::loadedScreen("frmMain");
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->isVisible());
        // While a WIP is being resumed the main menu is visible, but new business cannot be
        // started from it.
        EXPECT_FALSE(menu->findChild<QPushButton*>("cmdNewBusiness")->isEnabled());
        delete info;
    }
    EXPECT_EQ(gstrPrevRecordTypeCd, gstrPrevTransCd);
    // Registrations are not tied to the test's scope, so they are taken back by name.
    forms::unregisterScreen(QStringLiteral("frmGInfoML"));
    forms::unregisterScreen(QStringLiteral("frmQQInfo"));
}

TEST_F(QuoteFollowUpTest, CancelGoesBackWhereTheListCameFromAndTheCloseBoxIsCancel) {
    // From start-up: the main menu.
    QPointer<frmCHNCovrNotesQuotes> s = new frmCHNCovrNotesQuotes;
    s->show();
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    QWidget* menu = forms::loadedScreen("frmMain");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    // From the administration (the main menu shown): the administration again.
    bool adminShown = false;
    forms::registerScreen(QStringLiteral("frmAdmin"), [&adminShown] {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmAdmin"));
        forms::markLoaded(w);
        adminShown = true;
        return w;
    });
    // This half relies on the first: the main menu opened there is still showing, and that is what
    // sends Cancel to the administration this time.
    s = new frmCHNCovrNotesQuotes;
    s->show();
    s->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    EXPECT_TRUE(adminShown);
    // The registered function refers to the local adminShown, so it must not stay registered after
    // this test has returned.
    forms::unregisterScreen(QStringLiteral("frmAdmin"));
}

// Adds the selection screen from which the lost-information dialog takes its WIP number and expiry
// date. The dialog finds it among the loaded screens, so the object names given here must match
// those it looks for.
class LostInfoTest : public QuoteFollowUpTest {
protected:
    void SetUp() override {
        QuoteFollowUpTest::SetUp();
        // A company without a description between two that have one.
        server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
                    "('CHN001', 'MKT-INSURANCE-COMPANY', 'C015', 1, ' ')");
        // The selection's pick: the WIP's number and its expiry column.
        selection = new QDialog;
        selection->setObjectName("frmPolicySelect");
        forms::markLoaded(selection);
        auto* number = new QLineEdit(selection);
        number->setObjectName("txtPolicyNo");
        // The surrounding spaces are deliberate data: the saved row is later looked up as
        // W900000292 without them.
        number->setText(" W900000292 ");
        auto* grid = new forms::Grid(selection);
        grid->setObjectName("grdPolicySelect");
        grid->setFixedRows(1);
        grid->setMaxCols(6);
        grid->setMaxRows(1);
        grid->setTextMatrix(1, 4, "01/31/2027");
        grid->setRow(1);
    }
    QPointer<QDialog> selection;
};

TEST_F(LostInfoTest, MissingEntriesAreListedInOrderAndNothingIsWritten) {
    QPointer<frmCHNLostInfo> s = new frmCHNLostInfo;
    EXPECT_EQ(s->txtExpiryDt->text(), "01/31/2027");
    EXPECT_EQ(s->cmbLostTo->currentIndex(), -1);
    // The expiry date came over from the selection; clearing it leaves all three entries missing,
    // as neither a company nor a reason has been chosen.
    s->txtExpiryDt->clear();
    QStringList listed;
    // Starts as true, so the check for false below passes only if the handler really saw the
    // validation screen with its save button hidden.
    bool saveShown = true;
    // Takes the place of the modal loop and is called while the validation screen is up, the
    // moment at which its list can be read. It holds references to locals, so it is removed again
    // right after the click.
    forms::setModalHandler([&](QWidget* w) {
        if (auto* v = qobject_cast<frmValid*>(w)) {
            for (int i = 0; i < v->lstValid->count(); ++i) listed << v->lstValid->item(i)->text();
            saveShown = v->cmdSave->isVisible();
        }
        return 0;
    });
    s->show();
    s->cmdOk->click();
    forms::setModalHandler({});
    EXPECT_EQ(listed, (QStringList{"<12035>", "<12036>", "<12037>"}));
    EXPECT_FALSE(saveShown);
    EXPECT_TRUE(s && s->isVisible());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tlostsubdtl").rows[0][0].toInt(), 0);
}

TEST_F(LostInfoTest, TheChosenCodesAreSentByListPositionAndARefusalKeepsTheEntries) {
    QPointer<frmCHNLostInfo> s = new frmCHNLostInfo;
    // The blank description is not offered: the list and its pairs keep step.
    ASSERT_EQ(s->cmbLostTo->count(), s->m_cLostToCompanies.size());
    const int harbour = s->cmbLostTo->findText("Harbour Mutual Insurance Co");
    ASSERT_GE(harbour, 0);
    s->cmbLostTo->setCurrentIndex(harbour);
    s->cmbReason->setCurrentIndex(s->cmbReason->findText("Premium too high"));
    // The arguments run company, reason, expiry date, kind and number. The codes are sent, not the
    // descriptions the user sees.
    EXPECT_EQ(modCHNLostInfo_cr::LostCommandText(*s, "W900000292"),
              "execute CL_CHN_LOSTSUBMISSIONDTL_PRU 'C02', 'L01', '01/31/2027', 'L', 'W900000292'");

    // A number the server does not know: its message, and the dialog keeps what was chosen.
    selection->findChild<QLineEdit*>("txtPolicyNo")->setText("NOSUCH");
    s->show();
    s->cmdOk->click();
    EXPECT_TRUE(s && s->isVisible());
    EXPECT_EQ(s->cmbLostTo->currentIndex(), harbour);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tlostsubdtl").rows[0][0].toInt(), 0);

    // The same dialog succeeds on a second try, because the number is read from the selection when
    // OK is clicked and not once when the dialog opens.
    selection->findChild<QLineEdit*>("txtPolicyNo")->setText(" W900000292 ");
    s->cmdOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    const auto row = server->sql("SELECT lost_to_company_cd, lost_reason_cd, number_kind_cd FROM tlostsubdtl WHERE "
                                 "number_txt = 'W900000292'");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toString(), "C02");
    EXPECT_EQ(row.rows[0][1].toString(), "L01");
    EXPECT_EQ(row.rows[0][2].toString(), "L");
}

// Adds what the expiry batch works on, and a disabled frmDba screen that the batch screen has to
// enable again when it is left.
class ExpiryBatchTest : public QuoteFollowUpTest {
protected:
    // Three open submissions whose quotations ran out, of T183000004 to T183000006.
    void SetUp() override {
        QuoteFollowUpTest::SetUp();
        for (const char* wip : {"T183000004", "T183000005", "T183000006"}) {
            server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) VALUES "
                        "('001', ?, '1', 'NS')",
                        {QString::fromLatin1(wip)});
            // Quoted 20 days ago and valid for 10, each quotation ran out about ten days ago and
            // so counts as expired on today's date.
            server->sql("INSERT INTO tquotevalidity (wip_no, wip_iteration_no, validity_days, quote_dt) VALUES (?, '1', "
                        "10, ?)",
                        {QString::fromLatin1(wip), isoDaysAgo(20)});
            server->sql("INSERT INTO tsubmission (submission_no, client_no, product_cd, wip_no, status_cd) VALUES (?, "
                        "'8000003', 'PRP01', ?, 'Q')",
                        {"S" + QString::fromLatin1(wip), QString::fromLatin1(wip)});
        }
        dba = new QDialog;
        dba->setObjectName("frmDba");
        forms::markLoaded(dba);
        dba->setEnabled(false);
    }
    QPointer<QDialog> dba;
};

TEST_F(ExpiryBatchTest, TheBatchDateIsCheckedBeforeAnEstimate) {
    QPointer<frmCHNUpdMktgExpiredQCN> s = new frmCHNUpdMktgExpiredQCN;
    EXPECT_EQ(s->txtBatchDt->text(), DateToText(QDate::currentDate()));
    // The job cannot be started until an estimate has found something to close.
    EXPECT_FALSE(s->cmdRunJob->isEnabled());
    EXPECT_FALSE(s->txtRowCount->isEnabled());
    s->show();
    s->cmdEstimate->click();
    EXPECT_EQ(s->txtRowCount->text(), "3");
    EXPECT_TRUE(s->cmdRunJob->isEnabled());
    // An empty date and tomorrow's date are refused with different messages. Today, the default,
    // is the latest date shown to be accepted.
    const struct { QString date; QString box; } refused[] = {
        {QString(), "<12052>"},
        {DateToText(QDate::currentDate().addDays(1)), "<1594>"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.box.toStdString());
        boxes->clear();
        s->txtBatchDt->setText(c.date);
        s->cmdEstimate->click();
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_FALSE(s->cmdRunJob->isEnabled());
        // A refused date also throws away the earlier estimate of three, so the job cannot run on
        // submissions that were found for another date.
        EXPECT_TRUE(s->m_cSubmissions.isEmpty());
    }
    // Nothing expired by a date long past.
    s->txtBatchDt->setText("01/01/2020");
    s->cmdEstimate->click();
    EXPECT_EQ(s->txtRowCount->text(), "0");
    EXPECT_FALSE(s->cmdRunJob->isEnabled());
}

TEST_F(ExpiryBatchTest, ProgressGoesBySubmissionsAndHalvesGoToTheEvenPercent) {
    using modCHNUpdMktgExpiredQCN_cr::JobPercent;
    using modCHNUpdMktgExpiredQCN_cr::ProgressLine;
    // Exact halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38, 5 of 8 is 62.5 and gives 62. The last case has counts too large for 16 bits.
    const struct { qint32 position, count; qint16 percent; } cases[] = {
        {1, 3, 33}, {2, 3, 67}, {3, 3, 100}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {1, 1, 100}, {40000, 80000, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 of %2").arg(c.position).arg(c.count).toStdString());
        EXPECT_EQ(JobPercent(c.position, c.count), c.percent);
    }
    EXPECT_EQ(ProgressLine(1, 1), "<12047> 1 <12048> 1 <12050>");
    EXPECT_EQ(ProgressLine(2, 3), "<12047> 2 <12048> 3 <12049>");
}

TEST_F(ExpiryBatchTest, TheJobClosesEachSubmissionAndCountsTheOnesTheServerRefused) {
    QPointer<frmCHNUpdMktgExpiredQCN> s = new frmCHNUpdMktgExpiredQCN;
    s->show();
    s->cmdEstimate->click();
    ASSERT_EQ(s->m_cSubmissions.size(), 3);
    boxes->queueAnswer(forms::vbYes);
    s->cmdRunJob->click();
    // The click only starts a timer. Its ticks need the event loop, which leaves room to change
    // the data before the job gets to the second submission.
    EXPECT_TRUE(s->tmrRunJob.isActive());
    // One of them is valid again by the time the job reaches it.
    server->sql("UPDATE tquotevalidity SET quote_dt = ? WHERE wip_no = 'T183000005'", {isoDaysAgo(1)});
    EXPECT_FALSE(s->cmdEstimate->isEnabled());
    EXPECT_FALSE(s->cmdRunJob->isEnabled());
    // Cancel answered No goes on with the job.
    boxes->queueAnswer(forms::vbNo);
    s->cmdCancel->click();
    EXPECT_TRUE(s->tmrRunJob.isActive());
    // Runs the event loop so that the timer can tick, for five seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s->tmrRunJob.isActive(); }, 5000));
    // The position is back at the start, ready for another run.
    EXPECT_EQ(s->m_nCurrentRow, 0);
    EXPECT_TRUE(s->cmdEstimate->isEnabled());
    // Of three submissions two are closed with status E. T183000005, now quoted one day ago with
    // ten days of validity, is refused and keeps its Q, which makes the closing message count 1 of
    // 3.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tsubmission WHERE status_cd = 'E'").rows[0][0].toInt(), 2);
    EXPECT_EQ(server->sql("SELECT status_cd FROM tsubmission WHERE submission_no = 'ST183000005'").rows[0][0].toString(),
              "Q");
    EXPECT_EQ(boxes->texts().last(), "<24810> 1 <12048> 3");

    // Cancel answered Yes gives the DBA screen back.
    boxes->queueAnswer(forms::vbYes);
    s->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    EXPECT_TRUE(dba->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
