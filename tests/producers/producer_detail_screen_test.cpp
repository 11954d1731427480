// The producer detail screen on a logged-in session: what it shows and locks in each mode, the
// kind's captions, the typed-code category, the save with OK and its failures, and Cancel.
#include "common/services/producer_record.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "common/text/dates.h"
#include "producers/frmProducerAgreeLicenseDetailA.h"
#include "producers/frmProducerCreditDetail.h"
#include "producers/frmProducerCreditDetail_cr.h"
#include "producers/frmProducerDetailA.h"
#include "producers/frmProducerRemarks.h"
#include "common/ui/remarks.h"
#include "platform/forms/grid.h"
#include "producers/producer_context.h"
#include "producers/producer_load.h"
#include "producers/producerdetaila_cr.h"
#include "tests/producers/producers_fixture.h"

#include <QFile>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

// Exercises the producer detail form together with the licence, remarks and credit forms opened
// from it. The forms share the producer in hand, held in global records: gProducerMain, or
// gProducerSub for a second producer. Modes, rights and record must be set before a form is built,
// because it fills and locks itself from them. OK on the licence or credit form writes back to
// that record, and the remarks stay in their open grid; the database changes when the detail
// form's own OK saves. ProducerCreditTest extends the fixture for credit data and display
// currency.
class ProducerDetailScreenTest : public ProducerSession {
protected:
    // "M" makes the main record the one in hand. One address is reported from the start, so the
    // address check passes unless a test sets the count to 0.
    void SetUp() override {
        ProducerSession::SetUp();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({6, 1032, 1033, 1467, 1666, 46, 764, 1007, 1526, 1752, 2136}));
        gstrProducerMode = "M";
        gstrAppMode = "PS";
        addresses.count = 1;
    }
    // The screen goes while its session still exists; if it has closed itself, the pointer is null
    // and the delete does nothing.
    void TearDown() override {
        delete screen.data();
        ProducerSession::TearDown();
    }
    // The detail screen as the search opens it, on the copy of the mode.
    frmProducerDetailA& open(qint16 mode) {
        // The mode must be set before the constructor reads it. An earlier screen is not deleted
        // here, so a test that opens a second one has to close or delete the first.
        giProducerDetailMode = mode;
        screen = new frmProducerDetailA;
        return *screen;
    }
    // The stored producer 85 loaded into the main copy, as the search does before a view or change.
    void loadStored(const QString& kind = "I") {
        // The selected code tells LoadProducerRecord which producer to read. Tests that alter
        // gProducerMain do so after this call, or the load would overwrite their values.
        storeProducer("AG85", "Wen", "Lu", kind, "02", 8501);
        gstrSelProducerCd = "AG85";
        ASSERT_TRUE(LoadProducerRecord());
    }
    // Looks at read-only, not at enabled: a locked box can still be enabled.
    static bool locked(QLineEdit* box) { return box->isReadOnly(); }

    QPointer<frmProducerDetailA> screen;
};

TEST_F(ProducerDetailScreenTest, EachModeFillsOrLocksTheScreen) {
    struct Case {
        qint16 mode;
        const char* appMode;
        qint16 toggle;
        bool stored;
        const char* lastName;
        const char* altLastName;
        bool viewOnly;
    };
    // Mode 2 appears twice to show that "QS" turns a change into a view. The two new cases differ
    // in the toggle alone, which picks the name carried over.
    const Case cases[] = {
        {0, "PS", 0, true, "Wen", "", true},    // view
        {2, "PS", 0, true, "Wen", "", false},   // change
        {2, "QS", 0, true, "Wen", "", true},    // a producer looked at from a quote
        {1, "PS", 0, false, "Typed", "", false},  // new, the search's name carried over
        {1, "PS", 1, false, "", "Alt", false},    // new, entered through the alternate name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.appMode << c.toggle);
        // The record is global, so names left by the case before would show up in this one.
        ClearProducerRecord(gProducerMain);
        if (c.stored) {
            // Each stored case inserts AG85 afresh, so the earlier row has to go first.
            run("delete from tproducer");
            loadStored();
        } else {
            // Both names are filled, so the test can see that one is taken over and the other left
            // out: "Typed" with toggle 0, "Alt" with toggle 1.
            gProducerMain.LastName = "Typed";
            gProducerMain.AltLastName = "Alt";
        }
        gstrAppMode = c.appMode;
        giListLangToggle = c.toggle;
        // One right is off and one on. In view the remarks button follows its right and is
        // disabled, while the limit button stays enabled; in change the missing right does not
        // matter.
        gbRightViewProdsub = false;
        gbRightViewProdLimit = true;
        frmProducerDetailA& s = open(c.mode);
        EXPECT_EQ(s.txtPLName->text(), c.lastName);
        EXPECT_EQ(s.txtAltLName->text(), c.altLastName);
        EXPECT_EQ(s.viewOnly(), c.viewOnly);
        EXPECT_EQ(locked(s.txtPLName), c.viewOnly);
        EXPECT_EQ(s.cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_FALSE(s.txtPCode->isEnabled());
        EXPECT_FALSE(s.cmdVOQ->isEnabled());
        // In view only the sub-screens follow the two view rights.
        EXPECT_EQ(s.cmdRemarks->isEnabled(), !c.viewOnly);
        EXPECT_TRUE(s.cmdLimit->isEnabled());
        // A change looked at from a quote answers 0 here although the global mode is 2, so the
        // screen's own answer is the one to ask.
        EXPECT_EQ(s.EditMode(), c.viewOnly ? 0 : c.mode);
        if (c.stored) {
            EXPECT_EQ(s.txtPCode->text(), "AG85");
        }
        // open() does not delete the screen before it, so each case removes its own.
        delete screen.data();
    }
}

TEST_F(ProducerDetailScreenTest, KindCategoryAndCountryShapeTheScreen) {
    loadStored("O");
    gstrCountryCd = "132";
    frmProducerDetailA& s = open(2);
    // isVisible() is false for any child of a window that is not shown. Without this line the
    // checks for hidden fields below would pass whatever the screen did.
    s.show();
    // Called directly, so the captions do not depend on the platform really activating a window.
    producerdetaila_cr::Form_Activate_Core(s);
    EXPECT_TRUE(s.OptOrg->isChecked());
    // An organisation has one name: both captions read "Name" and the first-name box is hidden.
    EXPECT_EQ(s.Label1->text(), "Name");
    EXPECT_EQ(s.Label8->text(), "Name");
    EXPECT_FALSE(s.txtPFName->isVisible());
    EXPECT_FALSE(s.cmdWithHoldingTax->isVisible());

    // Only the typed-code category takes a code.
    forms::setListIndex(s.cmbCategory, FindListIndexByPaddedCode(s.cmbCategory, "S", 60));
    EXPECT_TRUE(s.txtPCode->isEnabled());
    forms::setListIndex(s.cmbCategory, FindListIndexByPaddedCode(s.cmbCategory, "A", 60));
    EXPECT_FALSE(s.txtPCode->isEnabled());

    // VOQ only says it is not there; Agent Stat does nothing.
    producerdetaila_cr::cmdVOQ_Click_Core(s);
    EXPECT_EQ(boxes->texts(), QStringList{"<1526>"});
    EXPECT_TRUE(producerdetaila_cr::cmdAgentStat_Click_Core(s));
    // Still the one box from VOQ; the count shows that Agent Stat added none.
    EXPECT_EQ(boxes->texts().size(), 1);
}

TEST_F(ProducerDetailScreenTest, NewProducerIsStoredWithTheReturnedCodeAndTheScreenCloses) {
    gProducerMain.LastName = "Harbour 85";
    giProducerAction = 4;
    frmProducerDetailA& s = open(1);
    // Kind and category must be chosen along with the name, or the checks refuse the save.
    s.OptOrg->setChecked(true);
    forms::setListIndex(s.cmbCategory, FindListIndexByPaddedCode(s.cmbCategory, "A", 60));
    s.txtWorkPhone->setText("8585");
    s.cmdOK->click();
    // A new producer is stored without any message, unlike a change, which shows 764.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_FALSE(forms::isLoaded(screen.data()));
    // No code was typed; the one the server gave comes back in the record, and the queries below
    // use it to find the row.
    const QString code = gProducerMain.ProducerCd.trimmed();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(value("select work_phone from tproducer where producer_cd = '" + code + "'"), "8585");
    EXPECT_EQ(value("select ind_org_ind from tproducer where producer_cd = '" + code + "'"), "O");
    // The addresses are tied to the new producer's number, which is known once the producer has
    // been stored.
    EXPECT_EQ(addresses.owner, gProducerMain.ProducerNo);
    EXPECT_EQ(giProducerDetailMode, 1);
    // Empty after a save, where Cancel leaves "-1".
    EXPECT_EQ(gstrSearchKey, "");
}

TEST_F(ProducerDetailScreenTest, FailedChecksKeepTypedDataAndAddresses) {
    addresses.count = 0;
    frmProducerDetailA& s = open(1);
    s.txtWorkPhone->setText("8585");
    s.cmdOK->click();
    // No last name, no category, no kind, no address: one box lists them all.
    ASSERT_EQ(boxes->texts().size(), 1);
    // Each of the four failed checks adds one line break, so four breaks in one box show that the
    // checks do not stop at the first failure.
    EXPECT_EQ(boxes->texts()[0].count("\r\n"), 4) << boxes->texts()[0].toStdString();
    EXPECT_TRUE(forms::isLoaded(screen.data()));
    EXPECT_EQ(s.txtWorkPhone->text(), "8585");
    // A refused save must not drop the addresses already entered.
    EXPECT_EQ(addresses.resets, 0);
    EXPECT_EQ(giProducerDetailMode, 1);
}

TEST_F(ProducerDetailScreenTest, ChangeShowsItsMessageAndAFailedUpdateKeepsScreenAndMode) {
    loadStored();
    frmProducerDetailA& s = open(2);
    s.txtWorkPhone->setText("6585");
    {
        // The server refuses the update: nothing closes, the mode stays.
        const StandInProcedure refuse("cl_cr_update_producer", [](engine::ProcContext& ctx) {
            ctx.error(50000, "refused");
        });
        s.cmdOK->click();
        EXPECT_TRUE(forms::isLoaded(screen.data()));
        EXPECT_EQ(giProducerDetailMode, 2);
        EXPECT_EQ(s.txtWorkPhone->text(), "6585");
        // The typed number is still in the box, but the table keeps its old empty value.
        EXPECT_EQ(value("select work_phone from tproducer where producer_cd = 'AG85'"), "");
    }
    boxes->clear();
    // Nothing is typed again: the text kept after the failure is what gets stored now.
    s.cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<764>"});
    EXPECT_FALSE(forms::isLoaded(screen.data()));
    EXPECT_EQ(value("select work_phone from tproducer where producer_cd = 'AG85'"), "6585");
}

TEST_F(ProducerDetailScreenTest, BioDataSavesFirstAndStopsWhenTheSaveFails) {
    gProducerMain.LastName = "Harbour 85";
    frmProducerDetailA& s = open(1);
    s.OptOrg->setChecked(true);
    // No category: the check refuses, and the bio data is not opened.
    s.cmdBioDetail->click();
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].startsWith("<1032>")) << boxes->texts()[0].toStdString();
    EXPECT_EQ(giProducerDetailMode, 1);
    // The bio-data button saves without closing the screen. The flag has to be true again
    // afterwards, also after a refusal, or the next OK would leave the screen open.
    EXPECT_TRUE(s.mbCloseOnSave);

    boxes->clear();
    forms::setListIndex(s.cmbCategory, FindListIndexByPaddedCode(s.cmbCategory, "A", 60));
    s.cmdBioDetail->click();
    // Stored, kept open for change, and then the bio data's turn (not built yet).
    const QString code = gProducerMain.ProducerCd.trimmed();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(value("select last_name from tproducer where producer_cd = '" + code + "'"), "Harbour 85");
    EXPECT_TRUE(forms::isLoaded(screen.data()));
    // The producer now exists, so the mode moves from new to change; left at 1, a later OK would
    // be treated as another new producer.
    EXPECT_EQ(giProducerDetailMode, 2);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("not available")) << boxes->texts()[0].toStdString();
    EXPECT_TRUE(s.mbCloseOnSave);
}

TEST_F(ProducerDetailScreenTest, CancelAsksFirstAndForgetsOnlyAfterYes) {
    frmProducerDetailA& s = open(1);
    // The answer is queued before the click, because the question is asked and answered within it.
    boxes->queueAnswer(forms::vbNo);
    s.cmdCancel->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_TRUE(forms::isLoaded(screen.data()));
    EXPECT_EQ(addresses.resets, 0);

    boxes->queueAnswer(forms::vbYes);
    s.cmdCancel->click();
    EXPECT_FALSE(forms::isLoaded(screen.data()));
    // "-1" marks the cancelled entry; it is set after Yes.
    EXPECT_EQ(gstrSearchKey, "-1");

    // A quote's look asks nothing.
    gstrAppMode = "QS";
    // Earlier questions are removed, so an empty list proves that this Cancel asked nothing.
    boxes->clear();
    frmProducerDetailA& q = open(0);
    q.cmdCancel->click();
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_FALSE(forms::isLoaded(screen.data()));
}

TEST_F(ProducerDetailScreenTest, LicenceRoundTripsThroughTheEditedCopy) {
    loadStored();
    // Built with DateToText so that the expected texts have the form the screen uses.
    const QString effective = DateToText(QDate(2026, 3, 1)), expiry = DateToText(QDate(2029, 2, 28));
    gProducerMain.AgrLicNo = "LIC85";
    gProducerMain.IssueCompanyCd = "KC0001";
    gProducerMain.AgreementDate = effective;
    frmProducerDetailA& s = open(2);
    // The licence screen reads the producer's code and name from the context, so it must be set
    // before that screen is built. The name arrives as first name, then last name: "Lu Wen".
    producerdetaila_cr::SetContextFromScreen(s);
    auto* agreement = new frmProducerAgreeLicenseDetailA;
    EXPECT_EQ(agreement->txtProdCode->text(), "AG85");
    EXPECT_EQ(agreement->txtProdName->text(), "Lu Wen");
    EXPECT_EQ(agreement->txtAgrLicNo->text(), "LIC85");
    EXPECT_TRUE(forms::ListText(agreement->cmbIssueCompanyCd).startsWith("Demo Insurance Company"));
    EXPECT_EQ(agreement->txtAgreementDt->text(), effective);
    EXPECT_TRUE(agreement->cmdOK->isEnabled());
    agreement->txtAgrLicNo->setText("LIC-2026-0085");
    agreement->txtCancelDt->setText(expiry);
    agreement->cmdOK->click();
    // The number is cut to ten characters: "LIC-2026-0085" becomes "LIC-2026-0", and that is also
    // what the table gets.
    EXPECT_EQ(gProducerMain.AgrLicNo.trimmed(), "LIC-2026-0");
    EXPECT_EQ(gProducerMain.IssueCompanyCd.trimmed(), "KC0001");
    EXPECT_EQ(gProducerMain.CancelDate.trimmed(), expiry);

    // The licence is stored with the producer's save.
    s.cmdOK->click();
    EXPECT_EQ(value("select agr_lic_no from tproducer where producer_cd = 'AG85'"), "LIC-2026-0");
    EXPECT_EQ(value("select issue_company_cd from tproducer where producer_cd = 'AG85'"), "KC0001");

    // A company the list does not hold is no pick, and OK stores no code.
    gProducerMain.IssueCompanyCd = "ZZ85";
    // Opened after the code was changed, since the pick in the list is made when the screen is
    // built.
    auto* again = new frmProducerAgreeLicenseDetailA;
    EXPECT_EQ(again->cmbIssueCompanyCd->currentIndex(), -1);
    again->cmdOK->click();
    EXPECT_EQ(gProducerMain.IssueCompanyCd.trimmed(), "");
}

TEST_F(ProducerDetailScreenTest, LicenceOfAViewedOrSecondProducer) {
    // Viewing: the detail screen's view mode locks the licence too.
    loadStored();
    open(0);
    auto* viewed = new frmProducerAgreeLicenseDetailA;
    EXPECT_FALSE(viewed->cmdOK->isEnabled());
    EXPECT_TRUE(viewed->txtAgrLicNo->isReadOnly());
    delete viewed;
    delete screen.data();

    // The second producer's licence lives in its own copy.
    gstrProducerMode = "S";
    ClearProducerRecord(gProducerSub);
    // The two records get different numbers, so reading or writing the wrong one would show.
    gProducerSub.AgrLicNo = "SUB85";
    gProducerMain.AgrLicNo = "MAIN85";
    open(1);
    auto* second = new frmProducerAgreeLicenseDetailA;
    EXPECT_EQ(second->txtAgrLicNo->text(), "SUB85");
    second->txtAgrLicNo->setText("SUB85B");
    second->cmdOK->click();
    EXPECT_EQ(gProducerSub.AgrLicNo.trimmed(), "SUB85B");
    EXPECT_EQ(gProducerMain.AgrLicNo.trimmed(), "MAIN85");
}

TEST_F(ProducerDetailScreenTest, ABadLicenceDateKeepsTheFocus) {
    open(1);
    auto* agreement = new frmProducerAgreeLicenseDetailA;
    struct Case {
        QString typed;
        const char* message;
        bool cleared;
    };
    // An unfinished date is reported and emptied. A complete but impossible one is reported and
    // left for correction. An empty box passes without a message, which the null pointer stands
    // for.
    const Case cases[] = {{"01/0", "<2136>", true}, {"31/13/2026", "<46>", false}, {"", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes->clear();
        // The bad date of the second case stays in the box, so the raw text is emptied before the
        // next one is typed.
        agreement->txtRegisterDt->setRawData(QString());
        agreement->txtRegisterDt->setText(c.typed);
        // The handler is called directly, as the test moves no real focus.
        agreement->txtDate_LostFocus(agreement->txtRegisterDt);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(agreement->txtRegisterDt->text().isEmpty(), c.cleared);
    }
    delete agreement;
}

// A remark added on the remarks screen reaches the database only with the producer's save.
TEST_F(ProducerDetailScreenTest, ARemarkIsStoredWithTheProducerAndGetsItsIdThere) {
    loadStored();
    // 0 means the producer has no remarks yet; the id checked at the end must therefore come from
    // the save.
    EXPECT_EQ(gProducerMain.RemarkId, 0);
    frmProducerDetailA& s = open(2);
    // A guarded pointer, because the producer's save closes this screen and the test asks for it
    // afterwards.
    QPointer<frmProducerRemarks> remarks = new frmProducerRemarks;
    EXPECT_EQ(remarks->txtPName->text(), "Lu Wen");
    ASSERT_TRUE(remarks->cmdOK->isEnabled());
    remarks->cmdAdd->click();
    remarks->txtRemark->setText("Renewal talks in May");
    forms::setListIndex(remarks->cmbRemarkType, 0);
    // OK finishes the add in hand and keeps the list for the producer's save.
    remarks->cmdOK->click();
    EXPECT_TRUE(forms::isLoaded(remarks.data()));
    // The remarks screen has to stay loaded: its grid is where the producer's save finds the rows,
    // and nothing is in ttext before that.
    EXPECT_EQ(producerdetaila_cr::OpenRemarksGrid(), remarks->grdRemarks);
    EXPECT_EQ(value("select count(*) from ttext where text_type_cd = 'P'"), "0");

    s.cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<764>"});
    // The save assigns the id and puts it in both places: remark_id of the producer and text_id of
    // the remark.
    const QString id = value("select remark_id from tproducer where producer_cd = 'AG85'");
    ASSERT_GT(id.toInt(), 0);
    EXPECT_EQ(value("select text_desc from ttext where text_type_cd = 'P' and text_id = " + id), "Renewal talks in May");
    // The save closed the remarks screen and let go of the editor.
    EXPECT_FALSE(forms::isLoaded(remarks.data()));
    // The grid was destroyed with its screen, so the shared remarks state must not go on pointing
    // at it.
    EXPECT_EQ(Remarks().grid, nullptr);
}

TEST_F(ProducerDetailScreenTest, RemarksOfAnEnquiryAndClosingTheWindow) {
    loadStored();
    ASSERT_TRUE(run("insert into ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, "
                    "text_dt, text_desc, comment_type_cd, src_sys_id) values ('P', '001', 'CHN001', 8585, 1, 'tester', "
                    "'2026-05-06', 'Stored remark', '01', 'CL')"));
    // Links the producer to the remark inserted above; the screen loads its list by this id.
    gProducerMain.RemarkId = 8585;
    gstrAppMode = "QS";
    open(0);
    auto* remarks = new frmProducerRemarks;
    // The heading row and the one stored remark.
    ASSERT_EQ(remarks->grdRemarks->Rows(), 2);
    EXPECT_FALSE(remarks->cmdOK->isEnabled());
    EXPECT_TRUE(remarks->grdRemarks->isEnabled());
    // An enquiry's clicks do nothing: the row is not opened.
    remarks->txtRemark->clear();
    remarks->grdRemarks->setRow(1);
    remarks->grdRemarks_Click();
    EXPECT_EQ(remarks->txtRemark->text(), "");
    delete remarks;

    // Elsewhere, closing the window asks as Cancel does; No keeps it.
    gstrAppMode = "PS";
    auto* asked = new frmProducerRemarks;
    asked->grdRemarks->setRow(1);
    // The same click now opens the row, which shows that it was the enquiry that held it back
    // above.
    asked->grdRemarks_Click();
    EXPECT_EQ(asked->txtRemark->text(), "Stored remark");
    boxes->queueAnswer(forms::vbNo);
    // Passed by reference: true on return means the window must stay open, which is how No is
    // carried out.
    bool cancel = false;
    asked->QueryUnload(cancel, forms::vbFormControlMenu);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_TRUE(forms::isLoaded(asked));
    // The screen stays, so the shared state still has to point at its grid.
    EXPECT_EQ(Remarks().grid, asked->grdRemarks);
    delete asked;
}

// The demo office's exchange rates: 725 yuan to 100 US dollars at the latest rates.
class ProducerCreditTest : public ProducerDetailScreenTest {
protected:
    // The conversion switch is global. Left on, it would convert the amounts and lock the credit
    // screen in later tests.
    void TearDown() override {
        gbConvertDispCur = false;
        ProducerDetailScreenTest::TearDown();
    }
    void loadRates() {
        loadDemoRates();
    }
    // The order is term, overdue days, bond, limit, bond validity, flag. The currency test relies
    // on the first four being the ones that are converted.
    static QStringList amounts(const frmProducerCreditDetail& c) {
        return {c.txtTerm->text(), c.txtOverDue->text(), c.txtBond->text(), c.txtCredLim->text(), c.txtBondValid->text(),
                c.txtCredFlg->text()};
    }
};

TEST_F(ProducerCreditTest, BlankAndZeroFieldsShowAsTheScreenShowsThem) {
    struct Case {
        const char* term;
        const char* bond;
        qint32 overdue, limit;
        qint16 bondValid;
        const char *flag, *grossNet, *reason;
        QStringList shown;
        bool net, gross;
        int reasonIndex;
    };
    // Zeros are not shown alike: term and bond go empty, overdue, limit and validity show "0".
    // Negative values show as "0" too, so -3 days and a limit of -1 look like none. A reason not
    // in the list gives no pick, and "X" selects neither net nor gross.
    const Case cases[] = {
        {"0", "", 0, 0, 0, "", "", "", {"", "0", "", "0", "0", ""}, false, false, -1},
        {"30", "12500", 5, 1500000, 90, "1", "N", "02", {"30.00", "5.00", "12,500.00", "1,500,000.00", "90", "1"}, true, false, 0},
        {"0", "0", -3, -1, -7, "0", "G", "ZZ", {"", "0", "", "0", "0", ""}, false, true, -1},
        {"0", "", 0, 0, 0, "", "X", "", {"", "0", "", "0", "0", ""}, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.term << "/" << c.grossNet);
        ClearProducerRecord(gProducerMain);
        // The parse result is dereferenced, so each case needs a term that parses: "0", not an
        // empty text.
        gProducerMain.CreditTerm = *Currency::parse(c.term);
        gProducerMain.BondAmount = c.bond;
        gProducerMain.OverdueDays = c.overdue;
        gProducerMain.CreditLimit = c.limit;
        gProducerMain.BondValidity = c.bondValid;
        gProducerMain.CreditFlag = c.flag;
        gProducerMain.NetGrossInd = c.grossNet;
        gProducerMain.CreditRejectReasonCd = c.reason;
        frmProducerCreditDetail credit;
        EXPECT_EQ(amounts(credit), c.shown);
        EXPECT_EQ(credit.optNet->isChecked(), c.net);
        EXPECT_EQ(credit.optGross->isChecked(), c.gross);
        EXPECT_EQ(credit.cmbReasonCd->currentIndex(), c.reasonIndex);
    }
}

TEST_F(ProducerCreditTest, BondValidPeriodIsHeldToAWholeNumberThatFits) {
    frmProducerCreditDetail credit;
    // Passing the bound while typing: message, box emptied.
    credit.txtBondValid->setText("40000");
    EXPECT_EQ(boxes->texts(), QStringList{"<1007>"});
    EXPECT_EQ(credit.txtBondValid->text(), "");
    const struct {
        const char *typed, *left;
    } cases[] = {{"-5", ""}, {"12.6", "13"}, {"007", "7"}, {"0", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        credit.txtBondValid->setText(c.typed);
        frmProducerCreditDetail_cr::txtBondValid_LostFocus_Core(credit);
        EXPECT_EQ(credit.txtBondValid->text(), c.left);
    }
}

TEST_F(ProducerCreditTest, OkTakesTheBoxesBackIntoTheProducerInHand) {
    loadStored();
    // Set to "1" so that the "9" typed into the box below can be told from the value that must
    // survive.
    gProducerMain.CreditFlag = "1";
    frmProducerDetailA& s = open(2);
    auto* credit = new frmProducerCreditDetail;
    ASSERT_TRUE(credit->cmdOK->isEnabled());
    credit->txtTerm->setText("45");
    credit->txtOverDue->clear();  // an empty box is 0
    // Typed with a thousands mark and a trailing zero; the record gets the plain number "12500.5".
    credit->txtBond->setText("12,500.50");
    credit->txtCredLim->setText("2000000");
    credit->optGross->setChecked(true);
    forms::setListIndex(credit->cmbBondType, FindListIndexByPaddedCode(credit->cmbBondType, "02", 60));
    credit->txtBondValid->setText("180");
    credit->txtTaxAppl->setText("Y");
    credit->txtCredFlg->setText("9");
    credit->cmdOK->click();
    // OK closes the credit screen, so the test does not delete it.
    EXPECT_FALSE(forms::isLoaded(credit));
    EXPECT_EQ(gProducerMain.CreditTerm, Currency::fromWhole(45));
    EXPECT_EQ(gProducerMain.OverdueDays, 0);
    EXPECT_EQ(gProducerMain.BondAmount.trimmed(), "12500.5");
    EXPECT_EQ(gProducerMain.CreditLimit, 2000000);
    EXPECT_EQ(gProducerMain.NetGrossInd.trimmed(), "G");
    EXPECT_EQ(gProducerMain.BondTypeCd.trimmed(), "02");
    EXPECT_EQ(gProducerMain.BondValidity, 180);
    EXPECT_EQ(gProducerMain.TaxApplicable.trimmed(), "Y");
    EXPECT_EQ(gProducerMain.CreditFlag.trimmed(), "1");  // not the screen's to change

    // Stored with the producer's save.
    s.cmdOK->click();
    EXPECT_EQ(value("select credit_limit from tproducer where producer_cd = 'AG85'").toDouble(), 2000000);
    EXPECT_EQ(value("select bond_validity from tproducer where producer_cd = 'AG85'"), "180");
}

TEST_F(ProducerCreditTest, DisplayCurrencyConvertsOnlyOnACleanResult) {
    loadRates();
    // At 725 yuan to 100 dollars, 725000 becomes 725000 * 100 / 725 = 100000, and the bond of 7250
    // becomes 1000.
    gProducerMain.CreditLimit = 725000;
    gProducerMain.BondAmount = "7250";
    // Set before the screens are built, because the credit screen converts while it loads.
    gbConvertDispCur = true;
    open(2);
    auto* credit = new frmProducerCreditDetail;
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    // An empty term goes over as 0 and stays empty.
    EXPECT_EQ(credit->amounts[0], Currency());
    EXPECT_EQ(amounts(*credit).mid(0, 4), (QStringList{"", "0.00", "1000.00", "100000.00"}));
    // The boxes now hold dollars while the record holds yuan. OK is disabled because taking them
    // back would store 100000 as the limit instead of 725000.
    EXPECT_FALSE(credit->cmdOK->isEnabled());
    EXPECT_FALSE(credit->fraCreditInfo->isEnabled());
    EXPECT_TRUE(credit->windowTitle().contains("US Dollar")) << credit->windowTitle().toStdString();
    // Even a click that reaches OK takes nothing back.
    frmProducerCreditDetail_cr::cmdOK_Click_Core(*credit);
    EXPECT_EQ(gProducerMain.CreditLimit, 725000);
    delete credit;

    // An unknown display currency: its message, the amounts as they are.
    gstrDispCurCd = "ZZZ";
    // The failed conversion leaves the yuan amounts in the boxes, now with thousands marks. They
    // match the record, so OK stays enabled.
    auto* failed = new frmProducerCreditDetail;
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(failed->txtCredLim->text(), "725,000.00");
    EXPECT_TRUE(failed->cmdOK->isEnabled());
    delete failed;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
