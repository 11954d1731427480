// The policy details screen: its load's defaults and modes by transaction type, the lazy code
// lists, the currency and bank guard, the production source and assumed reinsurer rules, the
// submission number and what OK checks and writes back.
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/PolicyDetail_cr.h"
#include "tests/support/test_procedures.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyDetailTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        gstrWipIterNo = "1";
        gstrProductCd = "PRP01";
        gstrPolIssOffCd = "001";
        gstrPolIssOffSubCd = "01";
        gstrIssCompCd = "KC0001";
        gstrCurrencyCd = "CNY";
        gstrManagerCd = "01";
        gstrCountryCd = "CN";
        gClientRecord.ClientId = QStringLiteral("8000002");
        gProducerMain.ProducerTypeCd = QStringLiteral("01");
        loadDemo("policy_details");
        server->script(
            {"INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, "
             "effective_dt) VALUES ('01', '01', 1, 'Agency business', '1980-01-01T00:00:00.000')",
             "INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, "
             "effective_dt) VALUES ('01', '04', 1, 'Assumed business', '1980-01-01T00:00:00.000')"});
    }
    void TearDown() override {
        delete s.data();
        settle();
        GInfoTest::TearDown();
    }
    frmPolicyDetail* open(bool submission = true) {
        s = LoadPolicyDetail(submission);
        return s.data();
    }
    static QString code(const QWidget* list) { return PolicyDetail_cr::SelectedCode(list); }
    QStringList sent(const std::function<void()>& block) { return tracedDuring(block); }
    static QStringList texts(std::initializer_list<qint32> numbers) {
        QStringList out;
        for (qint32 n : numbers) out << GetMessageText(n);
        return out;
    }
    static bool anySent(const QStringList& commands, const QString& procedure) {
        for (const QString& c : commands)
            if (c.contains(procedure, Qt::CaseInsensitive)) return true;
        return false;
    }

    QPointer<frmPolicyDetail> s;
};

TEST_F(PolicyDetailTest, LoadDefaultsTheCodesAndShowsEachValue) {
    open();
    // Blank values took the office's; the branch is the issuing office.
    EXPECT_EQ(gstrPolDetIssueOfficeCd, "001");
    EXPECT_EQ(gstrPolDetBranchCd, "001");
    EXPECT_EQ(gstrPolDetIssueCompanyCd, "KC0001");
    EXPECT_EQ(gstrPolDetServiceBureauCd, "4");  // the payment mode a policy starts with
    EXPECT_EQ(gstrPolDetProgramTypeCd, "99");   // not a casualty product
    EXPECT_EQ(code(s->cmbIssueOffice), "001");
    EXPECT_TRUE(forms::ListText(s->cmbIssueOffice).startsWith("Shanghai Branch"));
    EXPECT_EQ(code(s->cmbIssueSubOffice), "01");
    EXPECT_EQ(code(s->cmbCurrencyCd), "CNY");
    EXPECT_EQ(code(s->cmbServiceBureauCd), "4");
    // The sub-office's account in the policy currency.
    EXPECT_EQ(gstrPolDetBankCd, "ICBC");
    EXPECT_EQ(s->txtBankAcctNo->text(), "1001-2002-3003-01");
    EXPECT_EQ(s->cmbBankCd->currentText().left(10).trimmed(), "ICBC");
    // The production source of the producer: the last of its sources.
    EXPECT_EQ(s->txtProdSource->text(), "04");
    // No sub-branch yet: the user chooses one.
    EXPECT_EQ(forms::ListIndex(s->cmbSubBranch), -1);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// A code the list does not describe still shows, and reads back as itself.
TEST_F(PolicyDetailTest, CodeWithoutADescriptionKeepsItsCode) {
    gstrPolDetDeptCd = "77";
    open();
    EXPECT_EQ(forms::ListText(s->cmbDeptCd).left(2), "77");
    EXPECT_EQ(code(s->cmbDeptCd), "77");
}

TEST_F(PolicyDetailTest, ModesByTransactionType) {
    const struct {
        const char* mode;
        bool currency, subOffice, department, prior;
    } cases[] = {
        {"NS", true, true, true, true},     {"RS", true, false, true, true},    {"IS", false, true, true, true},
        {"ES", false, false, false, false}, {"QS", false, false, false, false}, {"XS", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        open(false);
        EXPECT_EQ(s->cmbCurrencyCd->isEnabled(), c.currency);
        EXPECT_EQ(s->cmbIssueSubOffice->isEnabled(), c.subOffice);
        EXPECT_EQ(s->cmbDeptCd->isEnabled(), c.department);
        EXPECT_EQ(!s->txtPriorPolicyNo->isReadOnly(), c.prior);
        // View-only or not, the way out and OK stay usable.
        EXPECT_TRUE(s->cmdCancel->isEnabled());
        EXPECT_TRUE(s->cmdOK->isEnabled());
        EXPECT_EQ(s->cmbSubmissionNo->isEnabled(), c.mode == std::string("NS") || c.mode == std::string("RS"));
        delete s.data();
        settle();
    }
}

TEST_F(PolicyDetailTest, UserTiedToASubOfficeCannotChangeItInNewBusiness) {
    gstrLoginID = "TESTER";
    for (const char* any : {"", "Y"}) {
        SCOPED_TRACE(any);
        server->script({"DELETE FROM tuserrestrict",
                        QStringLiteral("INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, pol_iss_off_sub_cd, "
                                       "any_sub_office_fg) VALUES ('TESTER', '1', '01', '%1')")
                            .arg(QLatin1String(any))});
        open();
        EXPECT_EQ(s->cmbIssueSubOffice->isEnabled(), std::string(any) == "Y");
        delete s.data();
        settle();
    }
}

TEST_F(PolicyDetailTest, CodeListsFillOnTheirFirstOpeningAndSelectTheValueAgain) {
    gstrPolDetDeptCd = "20";
    open();
    ASSERT_EQ(s->cmbDeptCd->count(), 1);  // the load's item of the current value
    EXPECT_EQ(code(s->cmbDeptCd), "20");
    forms::setListIndex(s->cmbDeptCd, -1);
    Q_EMIT s->cmbDeptCd->DropDown();
    EXPECT_EQ(s->cmbDeptCd->count(), 4);
    EXPECT_EQ(code(s->cmbDeptCd), "20");
    // The renewal list has a blank first entry once it is filled.
    EXPECT_EQ(s->cmbRenewal->itemText(0), QString(10, u' '));
    EXPECT_EQ(code(s->cmbRenewal), "R");
    // A list that is full is not read again.
    const QStringList again = sent([&] { Q_EMIT s->cmbDeptCd->DropDown(); });
    EXPECT_FALSE(anySent(again, "cl_cr_select_treftab"));
}

TEST_F(PolicyDetailTest, CurrencyAndBankChoicesDoNotStartEachOther) {
    open();
    Q_EMIT s->cmbCurrencyCd->DropDown();
    // A currency: the sub-office's account in it and its bank, without the bank's own lookup.
    const QStringList byCurrency =
        sent([&] { forms::setListIndex(s->cmbCurrencyCd, FindListIndexByPaddedCode(s->cmbCurrencyCd, "USD", 60)); });
    EXPECT_TRUE(anySent(byCurrency, "CL_CHN_BANK_DETAILS_PRS"));
    EXPECT_FALSE(anySent(byCurrency, "CL_CHN_BANK_ACCOUNT_PRS"));
    EXPECT_EQ(s->cmbBankCd->currentText().left(10).trimmed(), "BOC");
    EXPECT_EQ(s->txtBankAcctNo->text(), "4004-5005-6006-02");
    EXPECT_EQ(gstrPolDetCurrencyCd, "USD");
    // A bank: its account and that account's currency, without the currency's own lookup.
    const QStringList byBank =
        sent([&] { forms::setListIndex(s->cmbBankCd, FindListIndexByText(s->cmbBankCd, "ICBC", 10)); });
    EXPECT_TRUE(anySent(byBank, "CL_CHN_BANK_ACCOUNT_PRS"));
    EXPECT_FALSE(anySent(byBank, "CL_CHN_BANK_DETAILS_PRS"));
    EXPECT_EQ(code(s->cmbCurrencyCd), "CNY");
    EXPECT_EQ(s->txtBankAcctNo->text(), "1001-2002-3003-01");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(PolicyDetailTest, CurrencyWithoutAnAccountTakesTheOfficesDollarAccount) {
    open();
    Q_EMIT s->cmbCurrencyCd->DropDown();
    forms::setListIndex(s->cmbCurrencyCd, FindListIndexByPaddedCode(s->cmbCurrencyCd, "HKD", 60));
    EXPECT_EQ(boxes->texts(), texts({12173}));
    EXPECT_EQ(s->txtBankAcctNo->text(), "4004-5005-6006-02");
    EXPECT_EQ(s->cmbBankCd->currentText().left(10).trimmed(), "BOC");
    EXPECT_EQ(code(s->cmbCurrencyCd), "HKD");  // the choice stays
}

TEST_F(PolicyDetailTest, ProductionSourceOpensTheAssumedReinsurerInNewBusinessOnly) {
    for (const char* mode : {"NS", "ES"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        gstrAssumedRICo = QString(6, u' ');
        open(false);
        const int agency = FindListIndexByPaddedCode(s->cmbProdSource, "01", 59);
        const int assumed = FindListIndexByPaddedCode(s->cmbProdSource, "04", 59);
        ASSERT_GE(agency, 0);
        forms::setListIndex(s->cmbProdSource, agency);
        EXPECT_EQ(s->txtProdSource->text(), "01");
        forms::setListIndex(s->cmbProdSource, assumed);
        EXPECT_EQ(s->txtProdSource->text(), "04");
        const bool opened = std::string(mode) == "NS";
        EXPECT_EQ(s->cmbAssumedRICo->isEnabled(), opened);
        EXPECT_EQ(s->txtLeadPolicyRefID->isVisibleTo(s), opened);
        if (opened) {
            forms::setListIndex(s->cmbAssumedRICo, FindListIndexByPaddedCode(s->cmbAssumedRICo, "000123", 79));
            EXPECT_EQ(s->txtAssumedRICo->text(), "123");
            forms::setListIndex(s->cmbProdSource, agency);
            EXPECT_FALSE(s->cmbAssumedRICo->isEnabled());
            EXPECT_EQ(forms::ListIndex(s->cmbAssumedRICo), -1);
            EXPECT_TRUE(s->txtAssumedRICo->text().isEmpty());
            EXPECT_TRUE(gstrAssumedRICo.isEmpty());
        }
        delete s.data();
        settle();
    }
}

TEST_F(PolicyDetailTest, TypedCodesMustBeInTheirLists) {
    open();
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    forms::setListIndex(s->cmbProdSource, FindListIndexByPaddedCode(s->cmbProdSource, "04", 59));
    const struct {
        QLineEdit* box;
        QComboBox* list;
        const char* typed;
        int message;  // 0: taken
    } cases[] = {
        {s->txtAssumedRICo, s->cmbAssumedRICo, "123", 0},
        {s->txtAssumedRICo, s->cmbAssumedRICo, "999", 1764},
        {s->txtProdSource, s->cmbProdSource, "01", 0},
        {s->txtProdSource, s->cmbProdSource, "77", 1765},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        c.box->setFocus();
        c.box->setText(c.typed);
        s->txtPriorPolicyNo->setFocus();
        QApplication::processEvents();
        if (c.message) {
            EXPECT_EQ(boxes->texts(), texts({c.message}));
            EXPECT_EQ(QApplication::focusWidget(), c.box);
            c.box->clear();  // an empty entry is left without a word
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            EXPECT_TRUE(forms::ListText(c.list).endsWith(QLatin1String(c.typed)));
        }
    }
}

TEST_F(PolicyDetailTest, OkWritesTheFieldsBackBeforeItsChecks) {
    const struct {
        const char* name;
        std::function<void(frmPolicyDetail&)> arrange;
        int message;  // 0: passes and the screen closes
    } cases[] = {
        {"passes", [](frmPolicyDetail&) {}, 0},
        {"no payment mode", [](frmPolicyDetail& f) { forms::setListIndex(f.cmbServiceBureauCd, -1); }, 1550},
        {"assumed source without a reinsurer",
         [](frmPolicyDetail& f) {
             forms::setListIndex(f.cmbProdSource, FindListIndexByPaddedCode(f.cmbProdSource, "04", 59));
         },
         1719},
        {"international manager without its information",
         [](frmPolicyDetail& f) {
             Q_EMIT f.cmbManagerCd->DropDown();
             const QSignalBlocker quiet(f.cmbManagerCd);
             f.cmbManagerCd->setCurrentIndex(FindListIndexByPaddedCode(f.cmbManagerCd, "B", 60));
         },
         790},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrPolDetSubBranchCd = gstrSubBranchCd = " ";
        gstrPolDetDeptCd = " ";
        open();
        forms::setListIndex(s->cmbProdSource, FindListIndexByPaddedCode(s->cmbProdSource, "01", 59));
        Q_EMIT s->cmbSubBranch->DropDown();
        forms::setListIndex(s->cmbSubBranch, FindListIndexByPaddedCode(s->cmbSubBranch, "02", 60));
        Q_EMIT s->cmbDeptCd->DropDown();
        forms::setListIndex(s->cmbDeptCd, FindListIndexByPaddedCode(s->cmbDeptCd, "30", 60));
        s->txtTimesRenewed->setText("2");
        c.arrange(*s);
        boxes->clear();
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        settle();
        // Written whatever the checks say.
        EXPECT_EQ(gstrPolDetSubBranchCd, "02");
        EXPECT_EQ(gstrSubBranchCd, "02");
        EXPECT_EQ(gstrPolDetDeptCd, "30");
        EXPECT_EQ(gstrTimesRenewed, "2");
        EXPECT_FALSE(gstrPolDetDecPageTextId.isEmpty());  // the (empty) declaration-page text is stored
        if (c.message) {
            EXPECT_EQ(boxes->texts(), texts({c.message}));
            EXPECT_TRUE(s) << "stays open";
            delete s.data();
            settle();
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            EXPECT_FALSE(s) << "closed";
            EXPECT_EQ(gstrRenewalFg, "N");
        }
        gstrPolDetDecPageTextId.clear();
    }
}

TEST_F(PolicyDetailTest, SubmissionNumberOfferedChosenAndLinkedAtOk) {
    // One open submission of the client and product: chosen by the load.
    open();
    EXPECT_EQ(s->cmbSubmissionNo->currentText(), "S26000000101");
    EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), "S26000000101");
    delete s.data();
    settle();

    // Two: the user chooses; OK frees the held number's link and links the new one.
    server->script({"UPDATE tsubmission SET wip_no = 'W000000001' WHERE submission_no = 'S26000000101'",
                    "INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES ('S26000000102', "
                    "'8000002', 'PRP01')"});
    open();
    ASSERT_EQ(s->cmbSubmissionNo->count(), 2);
    EXPECT_EQ(s->cmbSubmissionNo->currentText(), "S26000000101");  // the held one
    s->cmbSubmissionNo->setCurrentIndex(s->cmbSubmissionNo->findText("S26000000102"));
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), "S26000000102");
    EXPECT_EQ(TrimBlanks(gstrSubmissionNo), "S26000000102");
    const auto links =
        server->sql("SELECT submission_no, COALESCE(wip_no, '') FROM tsubmission WHERE client_no = '8000002' "
                    "ORDER BY submission_no");
    ASSERT_EQ(links.rows.size(), 2);
    EXPECT_EQ(links.rows[0][1].toString(), "");
    EXPECT_EQ(links.rows[1][1].toString(), "W000000001");

    // An unchanged number sends neither the release nor the link.
    open();
    const QStringList commands = sent([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); });
    EXPECT_FALSE(anySent(commands, "SUBMISSION_NO"));
}

// A release or link the server refuses, or the declaration-page text it does not store, leaves
// both links and the held number as they were, and the screen open with the choice on it.
TEST_F(PolicyDetailTest, ARefusedSubmissionLinkChangesNothing) {
    server->script({"UPDATE tsubmission SET wip_no = 'W000000001' WHERE submission_no = 'S26000000101'",
                    "INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES ('S26000000102', "
                    "'8000002', 'PRP01')"});
    for (const char* procedure : {"CL_CHN_DELETE_SUBMISSION_NO", "CL_CHN_UPDATE_SUBMISSION_NO", "cl_chn_check_status",
                                  "cl_cr_insert_ttext_1", "cl_cr_update_ttext"}) {
        SCOPED_TRACE(procedure);
        gstrPolDetSubmissionNo = "S26000000101";  // held by the WIP
        // A text of its own is updated, none yet is inserted.
        gstrPolDetDecPageTextId = QString(procedure) == "cl_cr_update_ttext" ? "1" : "";
        open();
        s->cmbSubmissionNo->setCurrentIndex(s->cmbSubmissionNo->findText("S26000000102"));
        boxes->clear();
        {
            RefusedProcedure refused(QString::fromLatin1(procedure), QStringLiteral("Refused by the office."));
            QTest::mouseClick(s->cmdOK, Qt::LeftButton);
            settle();
        }
        EXPECT_TRUE(boxes->texts().join(" | ").contains("Refused by the office.")) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), "S26000000101");
        const auto links =
            server->sql("SELECT submission_no, COALESCE(wip_no, '') FROM tsubmission WHERE client_no = '8000002' "
                        "ORDER BY submission_no");
        ASSERT_EQ(links.rows.size(), 2);
        EXPECT_EQ(links.rows[0][1].toString(), "W000000001");
        EXPECT_EQ(links.rows[1][1].toString(), "");
        ASSERT_TRUE(s) << "stays open";
        EXPECT_EQ(s->cmbSubmissionNo->currentText(), "S26000000102");
        delete s.data();
        settle();
    }
}

// A number the list does not offer: one the WIP holds already (the submission import's) stays
// in the box and is kept at OK; one typed in needs the submission gateway, without it OK says so
// and links nothing.
TEST_F(PolicyDetailTest, ANumberTheListDoesNotOfferIsKeptOrCheckedWithTheGateway) {
    gstrPolDetSubmissionNo = "S26000000401";
    open();
    EXPECT_EQ(s->cmbSubmissionNo->currentText(), "S26000000401");
    EXPECT_EQ(s->cmbSubmissionNo->findText("S26000000401"), -1);
    const QStringList kept = sent([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); });
    EXPECT_FALSE(anySent(kept, "SUBMISSION_NO"));
    EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), "S26000000401");
    settle();

    gstrPolDetSubmissionNo = gstrSubmissionNo = "";
    server->script({"DELETE FROM tsubmission WHERE submission_no = 'S26000000101'"});
    open();
    s->cmbSubmissionNo->setEditText("S26000000401");
    boxes->clear();
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(boxes->texts(), texts({21100}));
    ASSERT_TRUE(s) << "stays open";
    EXPECT_TRUE(TrimBlanks(gstrPolDetSubmissionNo).isEmpty());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tsubmission WHERE wip_no IS NOT NULL").rows[0][0].toInt(), 0);
}

// Before a client is chosen, the gateway's submission for a client the office does not know yet
// (S26000000401, the only open one of the product) is neither offered nor taken.
TEST_F(PolicyDetailTest, WithoutAClientNoSubmissionIsOfferedOrTaken) {
    gClientRecord = ClientRecord{};
    open(false);
    EXPECT_EQ(s->cmbSubmissionNo->findText("S26000000401"), -1);
    EXPECT_EQ(s->cmbSubmissionNo->currentText(), "");
    EXPECT_TRUE(TrimBlanks(gstrPolDetSubmissionNo).isEmpty());
    EXPECT_TRUE(TrimBlanks(gstrSubmissionNo).isEmpty());
}

TEST_F(PolicyDetailTest, NoSubmissionIsToldOnlyWhenTheButtonOpenedTheScreen) {
    server->script({"DELETE FROM tsubmission"});
    open(false);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    delete s.data();
    settle();
    // The admin indicator of the general information asks for a submission.
    QPointer<frmGInfoML> gi = openScreen();
    gi->optAdmin[0]->setChecked(true);
    gstrProductCd = "PRP01";
    boxes->clear();
    open(true);
    EXPECT_TRUE(boxes->texts().contains(GetMessageText(12042))) << boxes->texts().join(" | ").toStdString();
    delete s.data();
    delete gi.data();
    settle();
}

TEST_F(PolicyDetailTest, TimesRenewedTakesDigitsAndBackspaceOnly) {
    open();
    s->show();
    s->txtTimesRenewed->setFocus();
    QTest::keyClicks(s->txtTimesRenewed, "1a2-");
    EXPECT_EQ(s->txtTimesRenewed->text(), "12");
    QTest::keyClick(s->txtTimesRenewed, Qt::Key_Backspace);
    EXPECT_EQ(s->txtTimesRenewed->text(), "1");
}

}  // namespace
}  // namespace koru::test

namespace koru::test {
namespace KORU_FILE_NS {

// The general information's Policy Details button: it needs an inception date and a product,
// then shows the screen modally as opened by the button; the menu item runs the same chain.
TEST_F(PolicyDetailTest, GeneralInformationOpensItWithADateAndAProduct) {
    QPointer<frmGInfoML> gi = openScreen();
    gi->show();
    gstrProductCd = "PRP01";
    QList<bool> shown;  // m_bSubmission of each screen shown
    forms::setModalHandler([&shown](QWidget* w) {
        if (auto* details = qobject_cast<frmPolicyDetail*>(w)) shown << details->m_bSubmission;
        return 0;
    });
    const struct {
        const char* name;
        bool date, product;
        int message;
    } cases[] = {
        {"no inception date", false, true, 1461},
        {"no product", true, false, 1476},
        {"both", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        gi->cmdPolicyDetail->setEnabled(true);
        gi->mnuPolicyDetails->setEnabled(true);
        {
            const QSignalBlocker quiet(gi->txtInceptDt);
            if (c.date) SetDateText(gi->txtInceptDt, QStringLiteral("01/05/2027"));
            else ClearDateText(gi->txtInceptDt);
        }
        if (c.product) {
            if (gi->cmbProdList->count() == 0) forms::AddItem(gi->cmbProdList, "Property\t01/01/2000\tPRP01\tN\t");
            const QSignalBlocker quiet(gi->cmbProdList);
            gi->cmbProdList->setCurrentIndex(0);
        } else {
            const QSignalBlocker quiet(gi->cmbProdList);
            gi->cmbProdList->setCurrentIndex(-1);
        }
        for (QAction* item : {static_cast<QAction*>(nullptr), gi->mnuPolicyDetails}) {
            boxes->clear();
            if (item) item->trigger();
            else QTest::mouseClick(gi->cmdPolicyDetail, Qt::LeftButton);
            if (c.message) {
                EXPECT_TRUE(boxes->texts().contains(GetMessageText(c.message)))
                    << boxes->texts().join(" | ").toStdString();
            }
        }
        EXPECT_EQ(shown, c.message ? QList<bool>{} : (QList<bool>{true, true}));
        if (auto* details = forms::loadedScreen(QStringLiteral("frmPolicyDetail"))) delete details;
        settle();
    }
    forms::setModalHandler({});
    delete gi.data();
    settle();
}

}  // namespace
}  // namespace koru::test
