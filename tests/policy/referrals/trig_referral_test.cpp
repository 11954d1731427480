// Manager Approval of Referrals on the demo office's WIP W900000281 (a commission exception not
// sent, a reinsurance referral approved): red rows, Send and Approve by the row, what OK writes
// and refuses, enquiry, and the referral letter's keys and names.
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/services/referral.h"
#include "documents/letters.h"
#include "documents/word.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/show.h"
#include "policy/referrals/frmTrigReferral.h"
#include "tests/documents/letters_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_procedures.h"
#include "tests/worksheet/worksheet_server_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextDocument>

namespace koru::test {
namespace KORU_FILE_NS {

using Col = frmTrigReferral::Col;

// Fixture for one referral screen at a time on the WIP set in the globals. Tests drive the grid
// and buttons as a user would, then judge the result from the grid, the recorded boxes and the
// stored ttrigref rows. The screen takes its rows and mode from the globals when it is built, so a
// test changes a global or a row first and calls open() afterwards.
class TrigReferralTest : public SessionTest {
protected:
    TrigReferralTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal assertion in the base leaves only the base function, so the check is needed here
        // to keep the rest from running on a session that was not set up.
        if (HasFatalFailure()) return;
        auto rows = testMessages();
        rows.push_back({1406, "La referencia debe ser enviada antes de aprobarla"});
        // These texts are just the message number in brackets, so a test can tell from a box which
        // message was raised. 1406 keeps a full sentence because its wording is compared.
        for (qint32 n : {23705, 23706, 23707}) rows.push_back({n, "<" + QString::number(n) + ">"});
        writeLetterMessages(rows);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrAppMode = "NS";
        gstrRefNo = "W900000281";
        gstrWipIterNo = "1";
        // Ten blanks stand for a WIP without a policy number yet; the letter tests show that such
        // a letter is filed under the WIP number.
        gstrPolicyNo = QString(10, u' ');
        gstrRenewalCertNo = "000000";
        // Trimmed because it is compared with the trimmed recipient from stored() and typed into
        // the grid as a user would type it.
        me = gstrEnsureUserID.trimmed();
    }
    void TearDown() override {
        // The screen goes while the session it works on is still there, and the seam is cleared
        // because the letter tests' lambda captures this fixture.
        delete screen.data();
        wordproc::setShowDocumentSeam({});
        SessionTest::TearDown();
    }
    // Replaces the previous screen, so the rows are read afresh from the server. A reference kept
    // from an earlier call dangles after this; the tests go through the screen member instead.
    frmTrigReferral& open() {
        delete screen.data();
        screen = new frmTrigReferral;
        return *screen;
    }
    forms::Grid* grid() const { return screen->grdTrigReferral; }
    QString text(int row, int col) const { return grid()->TextMatrix(row, col); }
    // The user enters the row (from its reason cell).
    void enter(int row) {
        bool cancel = false;
        // Emits the grid's own signal by hand, leaving from the screen's current row. With row
        // equal to the current one it is a plain leaving of the cell, which is what sendTo needs
        // at its end.
        Q_EMIT grid()->LeaveCell(Col::colReason, screen->CurrentRow(), Col::colReason, row, cancel);
    }
    // A recipient typed into the row's "Enviado a" and the cell left.
    void sendTo(int row, const QString& user) {
        // The first enter makes the row current, the second tells the screen that the cell was
        // left. Without the second the new text is in the grid but Send stays disabled.
        enter(row);
        grid()->setTextMatrix(row, Col::colSentTo, user);
        enter(row);
    }
    // True when the whole row up to the hidden event type column has red text. A single cell of
    // another colour gives false, so a false result does not prove that no cell is red.
    bool red(int row) const {
        for (int c = Col::colApproved; c < Col::colEventType; ++c)
            if (grid()->CellForeColor(row, c) != 255) return false;
        return true;
    }
    void sql(const QString& text) { server->sql(text); }
    // Recipient/sent?/flag of a trigger as stored.
    QString stored(const char* trigger) {
        // Folds a row into one string to compare: no recipient, no sent date and flag N read
        // "/-/N", while a sent and approved one reads "MGRWANG/sent/Y". The date itself is left
        // out, as it depends on when the test runs.
        const auto r = server->sql(QStringLiteral("SELECT sent_to_userid, sent_dt, approved_fg FROM ttrigref WHERE wip_no "
                                                  "= 'W900000281' AND trigger_cd = '%1'")
                                       .arg(QLatin1String(trigger)));
        // Keeps a missing row apart from a row whose columns are empty.
        if (r.rows.isEmpty()) return "<none>";
        const QVariantList& v = r.rows[0];
        return v.value(0).toString().trimmed() + (v.value(1).isNull() ? "/-/" : "/sent/") + v.value(2).toString().trimmed();
    }
    // The commission exception sent to the session's own user, who is to decide it.
    void sentToMe(const char* trigger = "01COMEXC") {
        // Changes the table alone, leaving the approval flag as it is; a screen already open does
        // not see it until open() is called again.
        sql(QStringLiteral("UPDATE ttrigref SET sent_to_userid = '%1', sent_dt = '2026-12-20T08:00:00.000' WHERE "
                           "wip_no = 'W900000281' AND trigger_cd = '%2'")
                .arg(me, QLatin1String(trigger)));
    }

    // Turns null if the screen deletes itself on closing, so the deletes in open() and TearDown
    // cannot hit it twice.
    QPointer<frmTrigReferral> screen;
    QString me;
};

TEST_F(TrigReferralTest, UnapprovedRowsAreRedAndTheButtonsFollowTheCurrentRow) {
    EXPECT_TRUE(HasUnapprovedReferrals());
    open();
    EXPECT_EQ(screen->windowTitle(), "Manager Approval of Referrals");
    ASSERT_EQ(grid()->MaxRows(), 2);
    QStringList titles;
    for (int c = 0; c <= Col::colEventType; ++c) titles << text(0, c);
    EXPECT_EQ(titles, QStringList({"Aprobado", "Razón de Referencia", "Enviado a", "Día Enviado", "Día Aprobado",
                                   "Valor Implícito", "Valor Cambiado", "Event Type"}));
    // The column is hidden by its zero width, yet its text can still be read, which is how the
    // tests tell the rows apart.
    EXPECT_EQ(grid()->ColWidth(Col::colEventType), 0);
    // Row 1: the commission exception, not sent; row 2 the approved reinsurance referral.
    EXPECT_EQ(text(1, Col::colEventType), "01COMEXC");
    EXPECT_EQ(text(1, Col::colApproved), "0");
    EXPECT_TRUE(red(1));
    EXPECT_EQ(text(1, Col::colDefault), "15");
    EXPECT_EQ(text(1, Col::colChanged), "20");
    EXPECT_EQ(text(2, Col::colApproved), "1");
    EXPECT_FALSE(red(2));
    EXPECT_EQ(text(2, Col::colSentTo), "MGRWANG");
    EXPECT_EQ(text(2, Col::colSentDt), "Dec 14,2026");
    EXPECT_EQ(text(2, Col::colApprovedDt), "Dec 14,2026");
    EXPECT_TRUE(grid()->TypeComboBoxList(1, Col::colSentTo).split(u'\t').contains("MGRWANG"));

    EXPECT_EQ(screen->CurrentRow(), 1);
    // The caption names what a click would do to the current row: approve an open one, withdraw an
    // approved one.
    EXPECT_EQ(screen->cmdApprove->text(), "&Aprobado");
    EXPECT_FALSE(screen->cmdSend->isEnabled());  // nobody chosen yet
    grid()->setTextMatrix(1, Col::colSentTo, "MGRWANG");
    EXPECT_FALSE(screen->cmdSend->isEnabled()) << "only once the cell is left";
    enter(1);
    EXPECT_TRUE(screen->cmdSend->isEnabled());
    enter(2);
    EXPECT_EQ(screen->cmdApprove->text(), "&Desaprobado");
    EXPECT_FALSE(screen->cmdSend->isEnabled());  // sent already

    // Neither row is the session user's to decide: both ticks stay locked, as does a sent recipient.
    EXPECT_TRUE(grid()->CellLocked(1, Col::colApproved));
    EXPECT_TRUE(grid()->CellLocked(2, Col::colApproved));
    EXPECT_FALSE(grid()->CellLocked(1, Col::colSentTo));
    EXPECT_TRUE(grid()->CellLocked(2, Col::colSentTo));
}

TEST_F(TrigReferralTest, AFlagReadsApprovedWhateverItsCaseAndBlanks) {
    // The flags are whole SQL literals with their own quotes, so that NULL can be put into the
    // same statement as the strings.
    const struct {
        const char* flag;
        bool ticked;
    } cases[] = {{"'y '", true}, {"'y'", true}, {"'Y'", true}, {"'N'", false}, {"NULL", false}, {"''", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        sql(QStringLiteral("UPDATE ttrigref SET approved_fg = %1 WHERE trigger_cd = 'RI_LIMIT'").arg(c.flag));
        open();
        EXPECT_EQ(text(2, Col::colApproved), c.ticked ? "1" : "0");
        // Colour and tick must agree on loading: a row is red exactly when it is not ticked.
        EXPECT_EQ(red(2), !c.ticked);
    }
}

TEST_F(TrigReferralTest, ApproveNeedsAReferralSentToTheUser) {
    open();
    screen->cmdApprove->click();  // row 1, not sent
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "La referencia debe ser enviada antes de aprobarla");
    EXPECT_EQ(boxes->boxes()[0].title, "Referencia");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbInformation);
    EXPECT_EQ(text(1, Col::colApproved), "0");

    boxes->clear();
    enter(2);  // sent to the manager, not to this user
    screen->cmdApprove->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<23705> MGRWANG"});
    // The refused click must not withdraw the approval either, so the tick is as it was.
    EXPECT_EQ(text(2, Col::colApproved), "1");

    // Sent to this user: the tick unlocks and the button toggles it both ways.
    sentToMe();
    // The new recipient is in the table only, and the lock on the tick is worked out on loading,
    // so the screen has to be opened again.
    open();
    boxes->clear();
    EXPECT_FALSE(grid()->CellLocked(1, Col::colApproved));
    screen->cmdApprove->click();
    EXPECT_EQ(text(1, Col::colApproved), "1");
    EXPECT_EQ(screen->cmdApprove->text(), "&Desaprobado");
    EXPECT_TRUE(red(1)) << "the colour stays as loaded";
    screen->cmdApprove->click();
    EXPECT_EQ(text(1, Col::colApproved), "0");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(TrigReferralTest, OkSendsToTheChosenUserAndTheAddresseesApprovalLetsTheIssueGoOn) {
    // Cancel writes nothing.
    open();
    sendTo(1, "MGRWANG");
    screen->cmdCancel->click();
    EXPECT_EQ(stored("01COMEXC"), "/-/N");

    open();
    sendTo(1, "MGRWANG");
    screen->cmdOK->click();
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
    // Either closing or hiding the screen passes. The order matters: isVisible is asked only once
    // the screen is known to be loaded, as the pointer may be null here.
    EXPECT_FALSE(forms::isLoaded(screen.data()) && screen->isVisible());
    EXPECT_EQ(stored("01COMEXC"), "MGRWANG/sent/N");
    EXPECT_EQ(stored("RI_LIMIT"), "MGRWANG/sent/Y") << "another's decision is left as it is";
    // Sending decides nothing, so the referral still counts as unapproved.
    EXPECT_TRUE(HasUnapprovedReferrals());

    // The manager (here the session's user) opens it, ticks it in the grid and presses OK.
    sentToMe();
    open();
    EXPECT_FALSE(text(1, Col::colSentDt).isEmpty());
    // Ticks the cell directly instead of using the Approve button, so OK has to take the decision
    // from the grid.
    grid()->setTextMatrix(1, Col::colApproved, "1");
    screen->cmdOK->click();
    EXPECT_EQ(stored("01COMEXC"), me + "/sent/Y");
    // The other referral was approved from the start, so this was the last one open.
    EXPECT_FALSE(HasUnapprovedReferrals());
}

TEST_F(TrigReferralTest, OkSkipsARowWithoutRecipientAndRefusesTheUserAsRecipient) {
    open();
    screen->cmdOK->click();  // nobody chosen: nothing to send
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(stored("01COMEXC"), "/-/N");

    open();
    // Lower case shows that the comparison with the session's user ignores case.
    sendTo(1, me.toLower());
    screen->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<23706>"});
    EXPECT_TRUE(forms::isLoaded(screen.data())) << "the screen stays with its entries";
    EXPECT_EQ(text(1, Col::colSentTo), me.toLower());
    EXPECT_EQ(stored("01COMEXC"), "/-/N");
}

TEST_F(TrigReferralTest, AFailingWriteInOkLeavesNothingWrittenAndTheScreenOpen) {
    // The approved referral is readdressed to the session's user, so that withdrawing its approval
    // is this user's to do and OK attempts the write.
    sentToMe("RI_LIMIT");
    open();
    sendTo(1, "MGRWANG");
    grid()->setTextMatrix(2, Col::colApproved, "0");  // the approval withdrawn
    {
        // The refusal lasts for this block. Row 1's send succeeds and row 2's approval then fails,
        // so the test can tell a full rollback from a partial one.
        RefusedProcedure refused(QStringLiteral("lad_TTrigRef_LAD_Approve"), QStringLiteral("Refused by the office."));
        screen->cmdOK->click();
    }
    EXPECT_TRUE(boxes->texts().contains("<23707>")) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(forms::isLoaded(screen.data()));
    EXPECT_EQ(stored("01COMEXC"), "/-/N") << "the send before the refused approval is undone";
    // The flag is still Y although the grid had the tick removed.
    EXPECT_EQ(stored("RI_LIMIT"), me + "/sent/Y");

    // A recipient the server does not know is refused the same way.
    boxes->clear();
    // Opening again drops the entries of the failed attempt, which leaves the unknown recipient as
    // the one thing that can fail.
    open();
    sendTo(1, "NOBODY");
    screen->cmdOK->click();
    EXPECT_TRUE(boxes->texts().contains("<23707>")) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(stored("01COMEXC"), "/-/N");
}

TEST_F(TrigReferralTest, EnquiryShowsThePolicysReferralsWithOnlyCancel) {
    // Ties the WIP to a policy key that matches the globals: office 001, renewal 000000 and
    // sequence 2, the endorsement number set below. The doubled quote stores PA0'9001, so the
    // lookup must also cope with a quote in the number.
    sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
        "renewal_cert_no, eff_dt_seq_no, record_type_cd) VALUES ('W900000281', '1', '001', 'PA0''9001', 0, "
        "'000000', 2, 'N')");
    gstrAppMode = "QS";
    // Another WIP number than the one holding the referrals, so the two rows can be found through
    // the policy key alone.
    gstrRefNo = "W000000000";
    gstrPolicyNo = "PA0'9001";
    glCertNo = 0;
    glEndorNo = 2;
    open();
    ASSERT_EQ(grid()->MaxRows(), 2);
    // Asks whether the button would show along with its screen, which holds whether or not the
    // screen itself is on display.
    EXPECT_FALSE(screen->cmdSend->isVisibleTo(screen));
    EXPECT_FALSE(screen->cmdApprove->isVisibleTo(screen));
    EXPECT_FALSE(screen->cmdOK->isVisibleTo(screen));
    EXPECT_TRUE(screen->cmdCancel->isVisibleTo(screen));
    for (int row = 1; row <= 2; ++row)
        for (int c = 0; c <= Col::colEventType; ++c) EXPECT_TRUE(grid()->CellLocked(row, c)) << row << "," << c;

    glEndorNo = 3;  // no such endorsement: an empty list
    open();
    EXPECT_EQ(grid()->MaxRows(), 0);
}

// Adds what Send needs to make a letter: folders, a template, the rating form's product and a
// producer. Shown letters are recorded by path instead of being displayed.
class TrigReferralLetterTest : public TrigReferralTest {
protected:
    void SetUp() override {
        TrigReferralTest::SetUp();
        if (HasFatalFailure()) return;
        gstrLetterRootPath = dir.filePath("letters/");
        gstrLetterTemplatePath = dir.filePath("templates/");
        // Makes the template folder and leaves the letter folder out; a later test relies on its
        // absence to prove that nothing was written.
        ASSERT_TRUE(QDir().mkpath(gstrLetterTemplatePath));
        // Slashes between the keys keep empty values visible in the result. The last argument
        // comes out as the first line of the letter's text.
        ASSERT_TRUE(writeLetterTemplate(gstrLetterTemplatePath + "CH_REFERRAL.docx",
                                        {"{PRODUCT}/{REFERRALTYPE}/{SEND}/{WIP}", "{DEFAULTCOMMISSION}/{BROKERCOMMISSION}",
                                         "{BROKER}/{EXCEPTION}/{INSUREDNAME}"},
                                        "Ref {WIP}"));
        // The form owns the box as its parent, and the object name is what identifies it; its text
        // is expected for {PRODUCT}.
        auto* product = new QLineEdit(QStringLiteral("Property All Risks"), rating.ratingForm());
        product->setObjectName(QStringLiteral("txtProduct"));
        gProducerSub.LastName = "Li";
        gProducerSub.AltLastName = "Second";
        wordproc::setShowDocumentSeam([this](const QString& path, bool) {
            shown << path;
            return true;
        });
    }
    static QString letterText(const QString& path) {
        auto doc = wordproc::Document::open(path);
        // Returns a readable text, so a missing letter fails the comparison instead of crashing
        // the test.
        if (!doc) return QStringLiteral("<no document>");
        QTextDocument shownText;
        doc->renderTo(&shownText);
        return shownText.toPlainText().trimmed();
    }
    // Row 1 as the case has it, sent to the manager by Send.
    QString sendLetter(const char* eventType, const char* defaultValue, const char* changedValue) {
        // Finds the row by its reason, because the trigger code is what changes from case to case.
        // The values come as SQL literals, quotes included, so that NULL can be given.
        sql(QStringLiteral("UPDATE ttrigref SET trigger_cd = '%1', default_value = %2, changed_value = %3 WHERE "
                           "wip_no = 'W900000281' AND referral_reason LIKE 'Commission%'")
                .arg(QLatin1String(eventType), QLatin1String(defaultValue), QLatin1String(changedValue)));
        open();
        // The new code may put the row in another place, so it is looked up; with two rows it is
        // the second if not the first.
        const int row = text(1, Col::colEventType) == QLatin1String(eventType) ? 1 : 2;
        sendTo(row, "MGRWANG");
        EXPECT_TRUE(screen->cmdSend->isEnabled());
        screen->cmdSend->click();
        // value() gives an empty path when nothing has been shown, where plain indexing would fail
        // on the empty list.
        return shown.value(shown.size() - 1);
    }

    QTemporaryDir dir;
    RatingScreenFixture rating;
    QStringList shown;
};

TEST_F(TrigReferralLetterTest, TheScreensKeysByEventType) {
    // A value gets its percent sign only if there is one: '10' and '12.5' give "10%/12.5%", while
    // NULL and a blank give a bare "/". The broker's name appears for 02COMEXC and is empty in the
    // other two cases.
    const struct {
        const char* eventType;
        const char* defaultValue;
        const char* changedValue;
        const char* body;
    } cases[] = {
        {"01COMEXC", "'15'", "'20'",
         "Property All Risks/Comisión/MGRWANG/W900000281\n15%/20%\n/Commission above the product's default/"},
        {"02COMEXC", "'10'", "'12.5'",
         "Property All Risks/Comisión/MGRWANG/W900000281\n10%/12.5%\nSecond Li/Commission above the product's "
         "default/"},
        {"RI_CAT", "NULL", "' '",
         "Property All Risks/Reaseguro/MGRWANG/W900000281\n/\n/Commission above the product's default/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventType);
        boxes->queueAnswer(forms::vbYes);  // the letter of the previous case is made again
        const QString path = sendLetter(c.eventType, c.defaultValue, c.changedValue);
        EXPECT_EQ(path, gstrLetterRootPath + "New Business/Underwriting/WIP/NBRF-W900000281.docx");
        EXPECT_EQ(letterText(path), "Ref W900000281\n" + QString::fromUtf8(c.body));
    }
    // The one sent row is the reinsurance referral, which came with its date; three letters sent
    // have added none.
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM ttrigref WHERE sent_dt IS NOT NULL").rows[0][0].toInt(), 1)
        << "Send writes nothing";
}

TEST_F(TrigReferralLetterTest, TheLettersNameAndFolderFollowTheTransaction) {
    // Without a policy number the letter is named by the WIP, otherwise by the policy. For
    // renewals the certificate number goes into the prefix: "000003" gives RE3RF, and a blank one
    // counts as zero and gives RE0RF.
    const struct {
        const char* mode;
        const char* policy;
        const char* renewalCert;
        const char* path;
    } cases[] = {
        {"NS", "", "000000", "New Business/Underwriting/WIP/NBRF-W900000281.docx"},
        {"NS", "PA00001001", "000000", "New Business/Underwriting/Policy/NBRF-PA00001001.docx"},
        {"RS", "PA00000900", "000003", "Renewals/Underwriting/RE3RF-PA00000900.docx"},
        {"RS", "PA00000900", "      ", "Renewals/Underwriting/RE0RF-PA00000900.docx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        gstrAppMode = c.mode;
        gstrPolicyNo = c.policy;
        gstrRenewalCertNo = c.renewalCert;
        const QString path = sendLetter("01COMEXC", "'15'", "'20'");
        EXPECT_EQ(path, gstrLetterRootPath + c.path);
        EXPECT_TRUE(QFile::exists(gstrLetterRootPath + c.path));
        EXPECT_TRUE(screen->OpenDocuments().contains(gstrLetterRootPath + c.path));
    }
}

TEST_F(TrigReferralLetterTest, SendingAgainAsksAndNoOpensTheLetterAsItIs) {
    const QString path = sendLetter("01COMEXC", "'15'", "'20'");
    ASSERT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
    gstrRefNo = "W900000281";
    // Makes a rebuilt letter recognisable: it would read 99%/20%, so finding 15%/20% below proves
    // the old one was kept.
    sql("UPDATE ttrigref SET default_value = '99' WHERE trigger_cd = '01COMEXC'");
    open();
    sendTo(1, "MGRWANG");
    // Queued before the click, because the question is answered while the click is still being
    // handled.
    boxes->queueAnswer(forms::vbNo);
    screen->cmdSend->click();
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNoCancel);
    EXPECT_TRUE(letterText(path).contains("15%/20%")) << letterText(path).toStdString();
    // The letter was shown after both sends, so No skips the rebuilding but not the opening.
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(TrigReferralLetterTest, AnotherTransactionMakesNoLetter) {
    gstrAppMode = "ES";
    open();
    sendTo(1, "MGRWANG");
    screen->cmdSend->click();
    EXPECT_EQ(boxes->boxes().size(), 1);  // refused, as the letters refuse it
    EXPECT_TRUE(shown.isEmpty());
    // Not even the folder is made, so the refusal comes before anything is written to disk.
    EXPECT_FALSE(QDir(gstrLetterRootPath).exists());
}

}  // namespace
}  // namespace koru::test
