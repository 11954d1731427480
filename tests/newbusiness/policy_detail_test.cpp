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

    // What new business needs for OK to pass: a production source, sub-branch and department.
    static void fillForOk(frmPolicyDetail& f) {
        forms::setListIndex(f.cmbProdSource, FindListIndexByPaddedCode(f.cmbProdSource, "01", 59));
        for (auto [list, code] : {std::pair{f.cmbSubBranch, "02"}, std::pair{f.cmbDeptCd, "30"}}) {
            if (list->count() < 2) Q_EMIT list->DropDown();
            forms::setListIndex(list, FindListIndexByPaddedCode(list, QString::fromLatin1(code), 60));
        }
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
        // The way out stays; a view-only screen has nothing to confirm.
        EXPECT_TRUE(s->cmdCancel->isEnabled());
        EXPECT_EQ(s->cmdOK->isEnabled(), c.prior);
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
    fillForOk(*s);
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
    fillForOk(*s);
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
            fillForOk(*s);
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
    fillForOk(*s);
    const QStringList kept = sent([&] { QTest::mouseClick(s->cmdOK, Qt::LeftButton); });
    EXPECT_FALSE(anySent(kept, "SUBMISSION_NO"));
    EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), "S26000000401");
    settle();

    gstrPolDetSubmissionNo = gstrSubmissionNo = "";
    server->script({"DELETE FROM tsubmission WHERE submission_no = 'S26000000101'"});
    open();
    s->cmbSubmissionNo->setEditText("S26000000401");
    boxes->clear();
    fillForOk(*s);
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

#include "database/engine/procedure.h"
#include "newbusiness/policy_currency.h"
#include "newbusiness/policy_intl_business.h"
#include "tests/newbusiness/policy_detail_values.h"

#include <QSignalSpy>

namespace koru::test {
namespace KORU_FILE_NS {

// While it lives, the procedure answers the rows rowsOf gives (every column text); its runs are
// counted.
class ScriptedProcedure {
public:
    using Rows = std::function<QVector<QStringList>(engine::ProcContext&)>;
    ScriptedProcedure(const QString& name, const QStringList& columns, Rows rowsOf) : name_(name) {
        fn_ = *engine::catalogue().find(name_, &access_);
        signature_ = *engine::catalogue().signature(name_);
        engine::catalogue().add(
            name_,
            [columns, rowsOf, this](engine::ProcContext& ctx) {
                ++runs;
                engine::ResultSet rs;
                for (const QString& c : columns) rs.columns.append({c, engine::ColumnType::Char});
                for (const QStringList& r : rowsOf(ctx)) rs.rows.append(r);
                ctx.emitResult(rs);
            },
            signature_, access_);
    }
    ~ScriptedProcedure() { engine::catalogue().add(name_, fn_, signature_, access_); }
    int runs = 0;

private:
    QString name_;
    engine::ProcedureFn fn_;
    engine::Signature signature_;
    engine::Access access_ = engine::Access::ReadsOnly;
};

// The descriptions call answers one row of 23 columns, empty but for those given (numbered from 1).
class ScriptedDescriptions : public ScriptedProcedure {
public:
    explicit ScriptedDescriptions(const QVector<std::pair<int, const char*>>& cells)
        : ScriptedProcedure(QStringLiteral("cl_chn_poldets_prs"), columnNames(), [cells](engine::ProcContext&) {
              QStringList row(23, QString());
              for (const auto& [column, value] : cells) row[column - 1] = QString::fromLatin1(value);
              return QVector<QStringList>{row};
          }) {}

private:
    static QStringList columnNames() {
        QStringList out;
        for (int c = 1; c <= 23; ++c) out << QStringLiteral("c%1").arg(c);
        return out;
    }
};

// The sub-office's accounts (number, bank, currency) whatever the currency asked.
class ScriptedBankDetails : public ScriptedProcedure {
public:
    explicit ScriptedBankDetails(QVector<QStringList> rows)
        : ScriptedProcedure(QStringLiteral("CL_CHN_BANK_DETAILS_PRS"), {"bank_acct_no", "bank_cd", "currency_cd"},
                            [rows](engine::ProcContext&) { return rows; }) {}
};

// Every value the screen's load and rules may write.
QStringList policyDetailValues() {
    QStringList out = PolicyDetailValueTexts();
    for (const QString* v : {&gstrManagerCd, &gstrTimesRenewed, &gstrPriorPolicyNo}) out << *v;
    return out;
}

void chooseCode(QComboBox* list, const char* code, int width = 60) {
    if (list->count() < 2) Q_EMIT static_cast<forms::DropDownCombo*>(list)->DropDown();
    forms::setListIndex(list, FindListIndexByPaddedCode(list, QString::fromLatin1(code), width));
}

// Cancel leaves every value as the screen found it, whatever its load's defaults and the rules
// the user ran wrote meanwhile.
TEST_F(PolicyDetailTest, CancelLeavesEveryValueAsItWas) {
    const struct {
        const char* name;
        std::function<void(frmPolicyDetail&)> act;
    } cases[] = {
        {"the load's defaults", [](frmPolicyDetail&) {}},
        {"a currency", [](frmPolicyDetail& f) { chooseCode(f.cmbCurrencyCd, "USD"); }},
        {"a bank", [](frmPolicyDetail& f) { PolicyDetail_cr::SelectBank(f, "BOC"); }},
        {"a sub-office", [](frmPolicyDetail& f) { chooseCode(f.cmbIssueSubOffice, "02"); }},
        {"a production source and its reinsurer",
         [](frmPolicyDetail& f) {
             forms::setListIndex(f.cmbProdSource, FindListIndexByPaddedCode(f.cmbProdSource, "01", 59));
             forms::setListIndex(f.cmbProdSource, FindListIndexByPaddedCode(f.cmbProdSource, "04", 59));
             forms::setListIndex(f.cmbAssumedRICo, FindListIndexByPaddedCode(f.cmbAssumedRICo, "000123", 79));
         }},
        {"a manager", [](frmPolicyDetail& f) { chooseCode(f.cmbManagerCd, "A"); }},
    };
    gstrPolDetBankCd = gstrPolDetBankAcctNo = "";
    gstrPolDetSubmissionNo = gstrSubmissionNo = "";  // the client's only one is taken by the load
    gstrAssumedRICo = "000101";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = policyDetailValues();
        open();
        c.act(*s);
        ASSERT_TRUE(s);
        EXPECT_NE(policyDetailValues(), before) << "the screen wrote nothing";
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        settle();
        EXPECT_FALSE(s) << "closed";
        EXPECT_EQ(policyDetailValues(), before);
    }
}

// What OK stored on the server before the server refused the submission link stays: a Cancel
// does not take back the declaration-page text it wrote.
TEST_F(PolicyDetailTest, CancelAfterARefusedOkKeepsWhatTheServerStored) {
    server->script({"INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES ('S26000000102', "
                    "'8000002', 'PRP01')"});
    gstrPolDetSubmissionNo = gstrSubmissionNo = "";
    gstrPolDetIssueOfficeCd = "";
    open();
    s->cmbSubmissionNo->setCurrentIndex(s->cmbSubmissionNo->findText("S26000000102"));
    forms::setListIndex(s->cmbProdSource, FindListIndexByPaddedCode(s->cmbProdSource, "01", 59));
    chooseCode(s->cmbSubBranch, "02");
    chooseCode(s->cmbDeptCd, "30");
    boxes->clear();
    {
        RefusedProcedure refused(QStringLiteral("CL_CHN_UPDATE_SUBMISSION_NO"), QStringLiteral("Refused."));
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    }
    ASSERT_FALSE(boxes->texts().isEmpty()) << "refused";
    ASSERT_TRUE(s) << "stays open";
    const QString textId = gstrPolDetDecPageTextId;
    ASSERT_FALSE(textId.isEmpty());
    QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_TRUE(TrimBlanks(gstrPolDetSubmissionNo).isEmpty());
    EXPECT_EQ(gstrPolDetDecPageTextId, textId);
    // Nothing was written back: the values are as the screen found them.
    EXPECT_EQ(gstrPolDetIssueOfficeCd, "");
}

TEST_F(PolicyDetailTest, ViewOnlyModesKeepTheSideScreensAndClaimsMadeGoesByProduct) {
    const struct {
        const char* mode;
        const char* product;
        const char* manager;
        bool intl, claimsMade;
    } cases[] = {
        {"ES", "PRP01", "B", true, false}, {"ES", "PRP01", "C", true, false}, {"ES", "PRP01", "P", true, false},
        {"ES", "PRP01", "A", false, false}, {"NS", "03LIA", "A", false, true},  {"NS", "31LIA", "A", false, false},
        {"QS", "23LIA", "B", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.product + " " + c.manager);
        gstrAppMode = c.mode;
        gstrProductCd = c.product;
        gstrPolDetManagerCd = c.manager;
        open(false);
        for (QWidget* w : {static_cast<QWidget*>(s->cmdCancel), static_cast<QWidget*>(s->cmdAddlInsu),
                           static_cast<QWidget*>(s->cmdRenewalInfo)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(s->cmdIntlBusInfo->isEnabled(), c.intl);
        EXPECT_EQ(s->cmdClmade->isVisibleTo(s), c.claimsMade);
        delete s.data();
        settle();
    }
}

// The currency rule: the sub-office's accounts in the chosen currency, the last kept one wins;
// a dollar account of another currency is taken only when nothing else is, after 12173 when the
// policy's currency differs from the choice; "145" is refused untouched.
TEST_F(PolicyDetailTest, CurrencyRuleTakesTheAccountOfTheChosenCurrency) {
    const struct {
        const char* name;
        const char* chosen;
        const char* held;  // gstrPolDetCurrencyCd before the choice
        QVector<QStringList> rows;
        QStringList boxes;
        const char* account;
        const char* bank;
        const char* currency;  // selected afterwards
        int runs;
    } cases[] = {
        {"only accounts in the currency",
         "HKD",
         "CNY",
         {{"A-1", "ICBC", "HKD"}, {"A-2", "BOC", "HKD"}},
         {},
         "A-2",
         "BOC",
         "HKD",
         1},
        {"only a dollar account, the policy in another currency",
         "HKD",
         "CNY",
         {{"D-1", "BOC", "USD"}},
         texts({12173}),
         "D-1",
         "BOC",
         "HKD",
         2},
        {"only a dollar account, the policy in the chosen one",
         "HKD",
         "HKD",
         {{"D-1", "BOC", "USD"}},
         {},
         "D-1",
         "BOC",
         "HKD",
         2},
        {"dollars chosen", "USD", "CNY", {{"D-1", "BOC", "USD"}}, {}, "D-1", "BOC", "USD", 1},
        // The kept account made the choice the policy's currency: no message.
        {"a kept account then a dollar one",
         "HKD",
         "CNY",
         {{"A-1", "ICBC", "HKD"}, {"D-1", "BOC", "USD"}},
         {},
         "D-1",
         "BOC",
         "HKD",
         2},
        {"an account in a third currency runs the rule once",
         "HKD",
         "CNY",
         {{"E-1", "ICBC", "EUR"}},
         {},
         "E-1",
         "ICBC",
         "EUR",
         1},
        {"the refused currency", "145", "CNY", {{"A-1", "ICBC", "HKD"}}, texts({221}), "1001-2002-3003-01", "ICBC",
         "145", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrPolDetCurrencyCd = "CNY";
        open();
        Q_EMIT s->cmbCurrencyCd->DropDown();
        ASSERT_GE(s->cmbCurrencyCd->count(), 5);
        gstrPolDetCurrencyCd = c.held;
        boxes->clear();
        ScriptedBankDetails details(c.rows);
        forms::setListIndex(s->cmbCurrencyCd, FindListIndexByPaddedCode(s->cmbCurrencyCd, c.chosen, 60));
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(details.runs, c.runs);
        EXPECT_EQ(s->txtBankAcctNo->text(), c.account);
        EXPECT_EQ(s->cmbBankCd->currentText().left(10).trimmed(), c.bank);
        EXPECT_EQ(code(s->cmbCurrencyCd), c.currency);
        delete s.data();
        settle();
    }
}

// A bank is looked up by its whole code and name, though its item shows the code in 10
// characters and the name after the code's own "-".
TEST_F(PolicyDetailTest, BankChoiceSendsTheWholeCodeAndName) {
    ScriptedProcedure banks(QStringLiteral("cl_chn_select_tbank"), {"bank_cd", "bank_name"},
                            [](engine::ProcContext&) {
                                return QVector<QStringList>{{"AB-12345678901", "Agri Bank"},
                                                            {"ICBC", "Industrial and Commercial Bank of China"}};
                            });
    // The account's number tells what the lookup received.
    ScriptedProcedure accounts(QStringLiteral("CL_CHN_BANK_ACCOUNT_PRS"), {"bank_acct_no", "currency_cd"},
                               [](engine::ProcContext& ctx) {
                                   return QVector<QStringList>{{ctx.trimmed(2) + u'|' + ctx.trimmed(3), "HKD"}};
                               });
    open();
    Q_EMIT s->cmbCurrencyCd->DropDown();
    const int at = FindListIndexByText(s->cmbBankCd, "AB-1234567", 10);
    ASSERT_GE(at, 0);
    EXPECT_EQ(s->cmbBankCd->itemText(at), "AB-1234567 - Agri Bank");
    forms::setListIndex(s->cmbBankCd, at);
    EXPECT_EQ(s->txtBankAcctNo->text(), "AB-12345678901|Agri Bank");
    EXPECT_EQ(code(s->cmbCurrencyCd), "HKD");
    // The currency rule finds the bank of the same whole code.
    PolicyDetail_cr::SelectBank(*s, "ICBC");
    {
        ScriptedBankDetails details({{"2002-0000-01", "AB-12345678901", "USD"}});
        chooseCode(s->cmbCurrencyCd, "USD");
    }
    EXPECT_EQ(forms::ListIndex(s->cmbBankCd), at);
    EXPECT_EQ(s->txtBankAcctNo->text(), "2002-0000-01");
}

// Of the bank's accounts of the office the last one stays, with its currency.
TEST_F(PolicyDetailTest, BankChoiceTakesItsLastAccount) {
    server->script({"INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES "
                    "('CHN001', '01', 'ICBC', 'HKD', '1001-2002-3003-09')"});
    open();
    Q_EMIT s->cmbCurrencyCd->DropDown();
    PolicyDetail_cr::SelectBank(*s, "BOC");
    EXPECT_EQ(code(s->cmbCurrencyCd), "USD");
    PolicyDetail_cr::SelectBank(*s, "ICBC");
    EXPECT_EQ(s->txtBankAcctNo->text(), "1001-2002-3003-09");
    EXPECT_EQ(code(s->cmbCurrencyCd), "HKD");
}

// Without the screen a held bank still selects the currency of its last account, as the shown
// load's bank choice does; a bank the load takes from the office in the currency does not, and
// none of the rules' boxes is shown.
TEST_F(PolicyDetailTest, CurrencyReadWithoutTheScreenFollowsAHeldBank) {
    server->script({"INSERT INTO tbank (ref_group_cd, office_cd, bank_cd, bank_name) VALUES ('CHN001', '01', "
                    "'GOLD', 'Bullion Bank')",
                    "INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES "
                    "('CHN001', '01', 'GOLD', 'XAU', '9009-0001')"});
    const PolicyDetailRecord start = PolicyDetailRecord::Take();
    const struct {
        const char* name;
        const char* currency;
        const char* bank;
        const char* shown;
    } cases[] = {
        {"no bank: the office's in the currency", "CNY", "", "CNY"},
        {"a dollar bank held", "CNY", "BOC", "USD"},
        {"a bank the office does not have", "CNY", "CCB", "CNY"},
        {"an account in a currency the list lacks", "CNY", "GOLD", ""},
        {"a currency the list lacks", "XAU", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arrange = [&] {
            start.Put();
            gstrPolDetCurrencyCd = c.currency;
            gstrPolDetBankCd = c.bank;
            gstrPolDetBankAcctNo.clear();
            boxes->clear();
        };
        arrange();
        open(false);
        const QString screenCode = TrimBlanks(code(s->cmbCurrencyCd));
        delete s.data();
        settle();
        arrange();
        const ShownCurrency shown = PolicyDetailCurrency();
        EXPECT_EQ(screenCode, c.shown);
        EXPECT_EQ(shown.code, c.shown);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }
}

TEST_F(PolicyDetailTest, SubOfficeChangeReadsItsBanks) {
    const struct {
        const char* name;
        const char* bankHeld;
        const char* bankAfter, *account, *selected;
    } cases[] = {
        // The office has no such bank: the code stays, nothing is selected.
        {"a bank held", "ICBC", "ICBC", "", ""},
        {"no bank held: the office's", "", "CCB", "7007-8008-9009-03", "CCB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        gstrPolDetBankCd = c.bankHeld;
        chooseCode(s->cmbIssueSubOffice, "02");
        EXPECT_EQ(gstrPolDetBankCd, c.bankAfter);
        EXPECT_EQ(s->txtBankAcctNo->text(), c.account);
        EXPECT_EQ(s->cmbBankCd->currentText().left(10).trimmed(), c.selected);
        EXPECT_EQ(s->cmbBankCd->count(), 1);
        EXPECT_TRUE(gbBankListSelected);
        delete s.data();
        settle();
    }
}

// The manager rule on the shown screen, and an unseen load, which never asks or deletes.
TEST_F(PolicyDetailTest, ManagerRuleChecksTheClientAndTheStoredInternationalBusiness) {
    const auto storedB = [this] {
        server->script({"DELETE FROM tintlbusw", "INSERT INTO tintlbusw (wip_no, wip_iteration_no, manager_cd) "
                                                 "VALUES ('W000000001', '1', 'B')"});
    };
    const auto stored = [this] {
        return server->sql("SELECT COUNT(*) FROM tintlbusw").rows[0][0].toInt();
    };
    const struct {
        const char* name;
        const char* duns;
        const char* insuredType;
        bool storedUnderB;
        const char* chosen;
        int answer;           // to 12157; -1: not asked
        bool refuseDelete;
        QList<int> messages;  // 0: the refusal's own text
        const char* manager;  // afterwards
        bool intl;
        int left;  // stored rows afterwards
    } cases[] = {
        {"a D&B number", "123456789", "1", false, "B", -1, false, {}, "B", true, 0},
        {"no D&B number, a small insured", "", "1", false, "C", -1, false, {12178}, "A", false, 0},
        {"no D&B number, a large insured", "", "4", false, "C", -1, false, {12158}, "C", true, 0},
        {"stored under B, let go", "123456789", "1", true, "P", forms::vbYes, false, {12157}, "P", true, 0},
        {"stored under B, kept", "123456789", "1", true, "P", forms::vbNo, false, {12157}, "B", true, 1},
        {"stored under B, a local manager", "", "1", true, "A", forms::vbYes, false, {12157}, "A", false, 0},
        {"stored under B, the delete refused", "123456789", "1", true, "P", forms::vbYes, true, {12157, 0}, "B",
         true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gClientRecord.DunsNo = QStringLiteral("123456789");
        gstrPolDetManagerCd = c.storedUnderB ? "B" : "01";
        server->script({"DELETE FROM tintlbusw"});
        if (c.storedUnderB) storedB();
        open();
        s->show();
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        Q_EMIT s->cmbManagerCd->DropDown();
        settle();
        // The client as the rule finds it once the list is open.
        gClientRecord.DunsNo = QString::fromLatin1(c.duns);
        gClientRecord.InsuredTypeCd = QString::fromLatin1(c.insuredType);
        boxes->clear();
        if (c.answer >= 0) boxes->queueAnswer(c.answer);
        {
            std::unique_ptr<RefusedProcedure> refused;
            if (c.refuseDelete)
                refused = std::make_unique<RefusedProcedure>("CL_CHN_DELETE_IBI", "Refused by the office.");
            chooseCode(s->cmbManagerCd, c.chosen);
        }
        QStringList expected;
        for (int m : c.messages) expected << (m ? GetMessageText(m) : QStringLiteral("Refused by the office."));
        QStringList shown = boxes->texts();
        for (QString& t : shown)
            if (t.contains("Refused by the office.")) t = QStringLiteral("Refused by the office.");
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(TrimBlanks(gstrPolDetManagerCd), c.manager);
        EXPECT_EQ(code(s->cmbManagerCd), c.manager);
        EXPECT_EQ(s->cmdIntlBusInfo->isEnabled(), c.intl);
        EXPECT_EQ(stored(), c.left);
        delete s.data();
        settle();
    }

    // Unseen, the load of a policy whose information is stored under another manager asks
    // nothing and deletes nothing; shown, the screen asks once.
    storedB();
    gClientRecord.DunsNo = QString();
    gClientRecord.InsuredTypeCd = QStringLiteral("1");
    gstrPolDetManagerCd = "P";
    boxes->clear();
    open(false);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(TrimBlanks(gstrPolDetManagerCd), "P");
    boxes->queueAnswer(forms::vbYes);
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    settle();
    EXPECT_EQ(boxes->texts(), texts({12157}));
    EXPECT_EQ(stored(), 0);
    s->activateWindow();
    settle();
    EXPECT_EQ(boxes->texts(), texts({12157})) << "asked once";
}

TEST_F(PolicyDetailTest, AnIncompleteLtaDateKeepsTheFocus) {
    open();
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    s->txtLTADate->setFocus();
    QTest::keyClicks(s->txtLTADate, "0105");
    boxes->clear();
    s->txtPriorPolicyNo->setFocus();
    settle();
    EXPECT_EQ(boxes->texts(), texts({2136}));
    EXPECT_EQ(QApplication::focusWidget(), s->txtLTADate);
}

// Ctrl+Backspace refills the lists in the other language; every code chosen stays chosen, the
// production source by its last two characters.
TEST_F(PolicyDetailTest, ListLanguageKeepsEveryChosenCode) {
    gstrPolDetDeptCd = "20";
    open();
    forms::setListIndex(s->cmbProdSource, FindListIndexByPaddedCode(s->cmbProdSource, "01", 59));
    QComboBox* const lists[] = {s->cmbCurrencyCd, s->cmbNoticesTo,  s->cmbIssueOffice, s->cmbIssueSubOffice,
                                s->cmbManagerCd,  s->cmbRenewal,    s->cmbDeptCd,      s->cmbServiceBureauCd,
                                s->cmbReportOffice};
    QStringList before;
    for (QComboBox* l : lists) before << TrimBlanks(code(l));
    const QString source = forms::ListText(s->cmbProdSource).right(2);
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    s->txtPriorPolicyNo->setFocus();
    giListLangToggle = 0;
    gstrLanguageID = "2";
    QTest::keyClick(s->txtPriorPolicyNo, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(giListLangToggle, 1);
    QStringList after;
    for (QComboBox* l : lists) after << TrimBlanks(code(l));
    EXPECT_EQ(after, before);
    EXPECT_EQ(forms::ListText(s->cmbProdSource).right(2), source);
    EXPECT_TRUE(forms::ListText(s->cmbCurrencyCd).startsWith(QStringLiteral("人民币")))
        << forms::ListText(s->cmbCurrencyCd).toStdString();
    EXPECT_TRUE(forms::ListText(s->cmbProdSource).startsWith(QStringLiteral("代理业务")))
        << forms::ListText(s->cmbProdSource).toStdString();
    giListLangToggle = 0;
    gstrLanguageID = "1";
}

// The spare list methods: the user's department, a list search, and the fill from a result
// handle this edition does not keep.
TEST_F(PolicyDetailTest, SpareListMethods) {
    server->script({"INSERT INTO tuserid (ref_group_cd, userid_cd, user_suspend_fg, dept_cd) VALUES ('CHN001', "
                    "'DEPTUSER', 'N', '30')"});
    open();
    const QString user = gstrEnsureUserID;
    gstrEnsureUserID = "DEPTUSER";
    gstrPolDetDeptCd = " ";
    EXPECT_TRUE(s->list_read());
    EXPECT_EQ(gstrPolDetDeptCd, "30");
    gstrEnsureUserID = user;

    QComboBox list;
    EXPECT_EQ(s->locate_rec_in_list_poldets(&list, "B"), -1);
    for (const char* item : {"A", "B   ", "B", "C"}) list.addItem(QString::fromLatin1(item));
    const struct {
        const char* match;
        int index;
    } cases[] = {{"B", 1}, {"B  ", 1}, {"C", 3}, {" B", -1}, {"D", -1}};
    for (const auto& c : cases) EXPECT_EQ(s->locate_rec_in_list_poldets(&list, c.match), c.index) << c.match;

    boxes->clear();
    EXPECT_TRUE(s->ProcessFetchResults(&list, 60));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(boxes->texts(), texts({1599}));
}

TEST_F(PolicyDetailTest, AuditListOpensAgainAfterItsFillAndABadTimeIsTold) {
    open();
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    forms::ClearList(s->cmbAuditFrequency);
    QSignalSpy drops(s->cmbAuditFrequency, &forms::DropDownCombo::DropDown);
    s->cmbAuditFrequency->showPopup();
    EXPECT_EQ(s->cmbAuditFrequency->count(), 6);
    EXPECT_EQ(drops.count(), 2);
    s->cmbAuditFrequency->hidePopup();
    s->cmbAuditFrequency->showPopup();
    EXPECT_EQ(drops.count(), 3) << "a full list opens once";
    s->cmbAuditFrequency->hidePopup();

    boxes->clear();
    s->cstEffectiveTime->setText("10:30 AM");
    Q_EMIT s->cstEffectiveTime->editingFinished();
    EXPECT_TRUE(boxes->texts().isEmpty());
    s->cstEffectiveTime->setText("25:99");
    Q_EMIT s->cstEffectiveTime->editingFinished();
    EXPECT_EQ(boxes->texts(), texts({1427}));
}

TEST_F(PolicyDetailTest, SideScreensOpenByName) {
    open();
    QStringList shown;
    forms::setModalHandler([&shown](QWidget* w) {
        shown << w->objectName();
        return 0;
    });
    boxes->clear();
    QTest::mouseClick(s->cmdRenewalInfo, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{"frmRenewalDateInfo"});
    // Not built yet: the user is told so.
    s->cmdClmade->show();
    for (QPushButton* b : {s->cmdAddlInsu, s->cmdClmade}) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(boxes->texts().size(), 2) << boxes->texts().join(" | ").toStdString();
    for (const QString& t : boxes->texts()) EXPECT_TRUE(t.contains("is not available yet")) << t.toStdString();
    forms::setModalHandler({});
    if (auto* renewal = forms::loadedScreen(QStringLiteral("frmRenewalDateInfo"))) delete renewal;
}

QStringList selectedForms(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) out << TrimBlanks(list->item(i)->text().mid(60, 15));
    return out;
}

// OK's checks look at what the fields show before anything is written: a refusal leaves every
// value, the declaration-page text rows and the submission links as they were, and the screen open.
TEST_F(PolicyDetailTest, OkChecksBeforeItWritesAnything) {
    server->script({"INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES ('S26000000102', "
                    "'8000002', 'PRP01')"});
    const auto office = [](const char* officeCd, const char* company) {
        return [=](frmPolicyDetail& f) {
            forms::setListIndex(f.cmbIssueOffice,
                                forms::AddItem(f.cmbIssueOffice, PolicyDetail_cr::DescriptionItem("Office", officeCd)));
            forms::setListIndex(f.cmbIssueCompany,
                                forms::AddItem(f.cmbIssueCompany, PolicyDetail_cr::DescriptionItem("Company", company)));
        };
    };
    const auto manager = [](const char* code) {
        return [=](frmPolicyDetail& f) {
            Q_EMIT f.cmbManagerCd->DropDown();
            const QSignalBlocker quiet(f.cmbManagerCd);
            f.cmbManagerCd->setCurrentIndex(FindListIndexByPaddedCode(f.cmbManagerCd, code, 60));
        };
    };
    const IntlBusinessEntries none;
    IntlBusinessEntries request;
    request.requestNo = "  R-77";
    const struct {
        const char* name;
        std::function<void(frmPolicyDetail&)> arrange;
        IntlBusinessEntries intl;
        int message;  // 0: passes and the screen closes
    } cases[] = {
        {"passes", [](frmPolicyDetail&) {}, none, 0},
        {"international manager without its information", manager("B"), none, 790},
        {"international manager with a request number", manager("B"), request, 0},
        {"assumed source without a reinsurer",
         [](frmPolicyDetail& f) {
             forms::setListIndex(f.cmbProdSource, FindListIndexByPaddedCode(f.cmbProdSource, "04", 59));
         },
         none, 1719},
        {"no payment mode", [](frmPolicyDetail& f) { forms::setListIndex(f.cmbServiceBureauCd, -1); }, none, 1550},
        {"NH with its own company", office("NH", "000229"), none, 0},
        {"NH with another company", office("NH", "000210"), none, 1102},
        {"UNI with another company", office("UNI", "000229"), none, 1102},
        {"UNI with its own company", office("UNI", "000210"), none, 0},
    };
    const auto links = [this] {
        QStringList out;
        for (const auto& r : server->sql("SELECT submission_no, COALESCE(wip_no, '') FROM tsubmission ORDER BY "
                                         "submission_no")
                                 .rows)
            out << r[0].toString() + u'=' + r[1].toString();
        return out;
    };
    const auto textRows = [this] { return server->sql("SELECT COUNT(*) FROM ttext").rows[0][0].toInt(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrPolDetSubBranchCd = gstrSubBranchCd = " ";
        gstrPolDetDeptCd = " ";
        gstrPolDetManagerCd = gstrManagerCd = "01";
        gstrPolDetSubmissionNo = gstrSubmissionNo = "";
        gstrPolDetDecPageTextId.clear();
        server->script({"UPDATE tsubmission SET wip_no = NULL"});
        setIntlBusinessReader([&c] { return c.intl; });
        open();
        fillForOk(*s);
        s->txtTimesRenewed->setText("2");
        s->cmbSubmissionNo->setCurrentIndex(s->cmbSubmissionNo->findText("S26000000102"));
        c.arrange(*s);
        const QStringList values = policyDetailValues();
        const QStringList linked = links();
        const int textCount = textRows();
        boxes->clear();
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        settle();
        if (c.message) {
            EXPECT_EQ(boxes->texts(), texts({c.message}));
            EXPECT_TRUE(s) << "stays open";
            EXPECT_EQ(policyDetailValues(), values);
            EXPECT_EQ(links(), linked);
            EXPECT_EQ(textRows(), textCount);
            delete s.data();
            settle();
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            EXPECT_FALSE(s) << "closed";
            EXPECT_EQ(gstrPolDetSubBranchCd, "02");
            EXPECT_EQ(gstrSubBranchCd, "02");
            EXPECT_EQ(gstrPolDetDeptCd, "30");
            EXPECT_EQ(gstrTimesRenewed, "2");
            EXPECT_EQ(gstrRenewalFg, "N");
            EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), "S26000000102");
            EXPECT_FALSE(gstrPolDetDecPageTextId.isEmpty());  // the (empty) declaration-page text is stored
            EXPECT_EQ(textRows(), textCount + 1);
        }
    }
    setIntlBusinessReader({});
}

// The forms text is one row per WIP: new business inserts it on the first OK and updates it
// later; a renewal inserts on its first OK and updates that row on the next. The load selects
// the stored forms again; OK joins the chosen ones in the list's order.
TEST_F(PolicyDetailTest, DecPageFormsAreStoredOncePerWip) {
    const auto distinctTexts = [this] {
        return server->sql("SELECT COUNT(DISTINCT text_id) FROM ttext").rows[0][0].toInt();
    };
    const auto okWith = [this](const QStringList& codes) {
        open();
        fillForOk(*s);
        s->lstDec->clearSelection();
        // Chosen in the order given, whatever the list's.
        for (const QString& code : codes)
            for (int i = 0; i < s->lstDec->count(); ++i)
                if (TrimBlanks(s->lstDec->item(i)->text().mid(60, 15)) == code) s->lstDec->item(i)->setSelected(true);
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        settle();
        EXPECT_FALSE(s) << boxes->texts().join(" | ").toStdString();
    };
    for (const char* mode : {"NS", "RS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        gstrPolDetDecPageTextId.clear();
        gstrPolDetDecPageForms.clear();
        const int before = distinctTexts();
        okWith({"DEC-PRP", "DEC-GEN"});
        const QString id = gstrPolDetDecPageTextId;
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(distinctTexts(), before + 1);
        open();
        const QStringList chosen = selectedForms(s->lstDec);
        EXPECT_EQ(chosen.size(), 2);
        EXPECT_EQ(gstrPolDetDecPageForms, chosen.join(u';'));  // the list's order
        delete s.data();
        settle();

        okWith({"DEC-LIA"});
        EXPECT_EQ(gstrPolDetDecPageTextId, id);
        EXPECT_EQ(distinctTexts(), before + 1);
        EXPECT_EQ(gstrPolDetDecPageForms, "DEC-LIA");
        open();
        EXPECT_EQ(selectedForms(s->lstDec), QStringList{"DEC-LIA"});
        delete s.data();
        settle();
    }
}

// The forms the server names select their items, case aside; empty parts and codes no item
// carries select nothing.
TEST_F(PolicyDetailTest, StoredFormsSelectTheirItems) {
    ScriptedDescriptions descriptions({{18, "dec-gen;;DEC-PRP-EXTENDED;NOPE;"}});
    open();
    EXPECT_EQ(selectedForms(s->lstDec), QStringList{"DEC-GEN"});
}

// The load completes the policy details without touching the user's own defaults: only a
// confirmed OK carries the sub-branch and sub-office on.
TEST_F(PolicyDetailTest, LoadLeavesTheLoginDefaultsAlone) {
    for (bool unseen : {true, false}) {
        SCOPED_TRACE(unseen ? "unseen" : "shown");
        gstrBranchCd = "009";
        gstrSubBranchCd = "02";
        gstrPolIssOffSubCd = "01";
        gstrPolDetBranchCd = gstrPolDetSubBranchCd = gstrPolDetIssueSubOfficeCd = " ";
        if (unseen) PolicyDetailCurrency();
        else open();
        EXPECT_EQ(gstrBranchCd, "009");
        EXPECT_EQ(gstrSubBranchCd, "02");
        EXPECT_EQ(gstrPolIssOffSubCd, "01");
        EXPECT_EQ(gstrPolDetBranchCd, "001");  // the branch of a policy is its issuing office
        EXPECT_EQ(gstrPolDetSubBranchCd, "02");
    }
    chooseCode(s->cmbSubBranch, "01");
    chooseCode(s->cmbDeptCd, "30");
    forms::setListIndex(s->cmbProdSource, FindListIndexByPaddedCode(s->cmbProdSource, "01", 59));
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    settle();
    ASSERT_FALSE(s) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(gstrSubBranchCd, "01");
    EXPECT_EQ(gstrPolIssOffSubCd, "01");
}

// One call describes the current codes: its 25 values in their order, and what the branch,
// department, currency and annual renewal columns of its row do.
TEST_F(PolicyDetailTest, DescriptionsOfTheCurrentCodes) {
    ScriptedDescriptions descriptions({{5, "Shanghai Office"}, {10, "Renminbi"}, {12, "Cargo"}, {17, "y"}, {21, "40 "}});
    gstrPolDetBranchCd = "002";  // not the issuing office
    gstrPolDetDeptCd = "30";
    gstrPolDetRenewalCd = "R";
    gstrPolDetDecPageTextId = "7";
    gstrRefNo = "W000000001";
    gstrPolDetSubmissionNo = gstrSubmissionNo = "S26000000101";
    const QStringList commands = sent([&] { open(); });
    QString call;
    for (const QString& c : commands)
        if (c.contains("cl_chn_poldets_prs")) call = c.mid(c.indexOf("exec cl_chn_poldets_prs")).trimmed();
    EXPECT_EQ(call.toStdString(),
              QStringLiteral("exec cl_chn_poldets_prs 'CHN001','002',' ','P','KC0001','001','01','04','CN',' ',"
                             "'CNY',' ','30','01','ICBC','99','PRP01','W000000001','1',%1,'R',' ',7,1, '04'")
                  .arg(SqlDateLiteral(gvProdEffDt))
                  .toStdString());
    // The branch of a policy is its issuing office, in both lists.
    EXPECT_EQ(gstrPolDetBranchCd, "001");
    for (QComboBox* list : {static_cast<QComboBox*>(s->cmbBranch), static_cast<QComboBox*>(s->cmbIssueOffice)}) {
        EXPECT_TRUE(list->currentText().startsWith("Shanghai Office")) << list->currentText().toStdString();
        EXPECT_EQ(code(list), "001");
    }
    // The server's department replaces the one held.
    EXPECT_EQ(gstrPolDetDeptCd, "40");
    EXPECT_EQ(code(s->cmbDeptCd), "40");
    EXPECT_TRUE(s->cmbDeptCd->currentText().startsWith("Cargo"));
    EXPECT_EQ(gstrPolDetCurrencyDesc, "Renminbi");
    EXPECT_EQ(forms::Value(s->chkRenewalFg), 1);  // "y" ticks
}

// The submission numbers offered and the one the load takes, by transaction and situation.
TEST_F(PolicyDetailTest, SubmissionNumberTheLoadTakes) {
    const struct {
        const char* name;
        const char* mode;
        int admin;        // the admin option chosen on the general information, -1 none
        int quoteOption;  // giQuoteOption
        const char* held;
        int count;
        const char* shown;  // trimmed
        const char* number;
        bool enabled;
    } cases[] = {
        {"lone number", "NS", -1, 0, "", 1, "S26000000101", "S26000000101", true},
        {"admin option 1 offers a blank first", "NS", 1, 0, "", 2, "", "", true},
        {"a held number the server no longer gives", "NS", -1, 0, "S26000000999", 1, "S26000000999",
         "S26000000999", true},
        {"another transaction shows the held one alone", "ES", -1, 0, "S26000000101", 1, "S26000000101",
         "S26000000101", false},
        {"an indication keeps the list off", "NS", -1, 1, "", 1, "S26000000101", "S26000000101", false},
        {"a quote takes none by itself", "NS", -1, 2, "", 1, "", "", false},
    };
    QPointer<frmGInfoML> gi = openScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrAppMode = c.mode;
        giQuoteOption = c.quoteOption;
        gstrPolDetSubmissionNo = gstrSubmissionNo = c.held;
        gstrProductCd = "PRP01";
        gClientRecord.ClientId = QStringLiteral("8000002");
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker quiet(gi->optAdmin[i]);
            gi->optAdmin[i]->setAutoExclusive(false);
            gi->optAdmin[i]->setChecked(i == c.admin);
            gi->optAdmin[i]->setAutoExclusive(true);
        }
        open(false);
        EXPECT_EQ(s->cmbSubmissionNo->count(), c.count);
        EXPECT_EQ(TrimBlanks(s->cmbSubmissionNo->currentText()), c.shown);
        EXPECT_EQ(TrimBlanks(gstrPolDetSubmissionNo), c.number);
        EXPECT_EQ(s->cmbSubmissionNo->isEnabled(), c.enabled);
        delete s.data();
        settle();
    }
    giQuoteOption = 0;
    delete gi.data();
    settle();
}

// Completing the policy details needs no screen: blank values take their defaults, the only
// reads are sent, no box is shown and the user's own defaults stay.
TEST_F(PolicyDetailTest, CompletionFillsTheValuesWithoutAScreen) {
    const struct {
        const char* name;
        const char *subBranch, *bank, *account;
        const char *wantSubBranch, *wantBank, *wantAccount;
    } cases[] = {
        {"all blank: the sub-office's account in the currency", " ", "", "", "", "ICBC", "1001-2002-3003-01"},
        {"a held bank keeps its blank account", "02", "BOC", "", "02", "BOC", ""},
        {"a held account keeps its blank bank", "02", "", "9-9", "02", "", "9-9"},
        {"a sub-branch the list lacks is dropped", "77", "BOC", "1", "", "BOC", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrPolDetIssueOfficeCd = gstrPolDetIssueCompanyCd = gstrPolDetProgramTypeCd = " ";
        gstrPolDetServiceBureauCd = gstrPolDetBranchCd = gstrPolDetIssueSubOfficeCd = "";
        gstrPolDetSubBranchCd = c.subBranch;
        gstrPolDetBankCd = c.bank;
        gstrPolDetBankAcctNo = c.account;
        gstrBranchCd = "009";
        gstrSubBranchCd = "05";
        const qsizetype widgets = QApplication::allWidgets().size();
        boxes->clear();
        const QStringList commands = sent([] { PolicyDetail_cr::CompletePolicyDetails(); });
        EXPECT_EQ(QApplication::allWidgets().size(), widgets);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        for (const QString& line : commands)
            for (const char* write : {"INSERT", "UPDATE", "DELETE"})
                EXPECT_FALSE(line.contains(QLatin1String(write), Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_EQ(gstrPolDetIssueOfficeCd, "001");
        EXPECT_EQ(gstrPolDetBranchCd, "001");
        EXPECT_EQ(gstrPolDetIssueCompanyCd, "KC0001");
        EXPECT_EQ(gstrPolDetProgramTypeCd, "99");
        EXPECT_EQ(gstrPolDetServiceBureauCd, "4");
        EXPECT_EQ(gstrPolDetIssueSubOfficeCd, "01");
        EXPECT_EQ(TrimBlanks(gstrPolDetSubBranchCd), c.wantSubBranch);
        EXPECT_EQ(gstrPolDetBankCd, c.wantBank);
        EXPECT_EQ(gstrPolDetBankAcctNo, c.wantAccount);
        EXPECT_EQ(gstrBranchCd, "009");
        EXPECT_EQ(gstrSubBranchCd, "05");
    }
}

}  // namespace
}  // namespace koru::test
