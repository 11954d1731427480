// The checks of the general information before its save (ValidateInput) on the real engine: the
// screen shown with a policy that passes, then one thing changed per case: the header and
// policy-detail stops, the defaults the codes keep, the commission boxes and totals, the dates,
// the master policy, the zero-commission question, the sibling systems' dates, a failing query
// and the closing endorsement-expiry check.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "database/engine/procedure.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/PolicyDetail_cr.h"
#include "newbusiness/policy_currency.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/newbusiness/policy_detail_values.h"
#include "tests/worksheet/money.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <functional>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// One producer row of a test policy, turned by setProducers into a clsCHNProducer. The amounts are
// floats on purpose: a literal such as 73.37f has no exact binary value, so the totals tests can
// show that sums are taken after the conversion through Exact and not on the raw values.
struct ProducerRow {
    // Values 1 to 3 double as the producer's group. In the cases below 4 goes with a supervisor
    // and 5 with a related producer; both are attached to main producer "1" in group 1.
    qint32 type;
    const char* code;
    float commission;
    float share;
};

// Replaces a procedure with one the server refuses while it lives, then puts the real one back.
class FailingProcedure {
public:
    // Saves function, signature and access before add() takes over the name, because the
    // destructor needs all three to restore it. The results of both lookups are dereferenced at
    // once, so the name must already be in the catalogue.
    explicit FailingProcedure(const QString& name) : name_(name) {
        original_ = *engine::catalogue().find(name, &access_);
        signature_ = *engine::catalogue().signature(name);
        // The replacement keeps the name and raises error 21000 with a fixed text.
        // AFailedQueryStopsTheChecks... searches the message box for that text, so both must
        // change together.
        engine::catalogue().add(
            name, [](engine::ProcContext& ctx) { ctx.error(20999 + 1, QStringLiteral("refused for the test")); },
            engine::Signature::any());
    }
    // Registers the saved procedure again with the signature and access it had. As the object is a
    // local of a loop body, this happens at the end of each iteration, before the next case resets
    // the screen.
    ~FailingProcedure() { engine::catalogue().add(name_, original_, signature_, access_); }
    // With two copies, the first one destroyed would put the real procedure back while the other
    // still counted on the refusal.
    FailingProcedure(const FailingProcedure&) = delete;
    FailingProcedure& operator=(const FailingProcedure&) = delete;

private:
    QString name_;
    engine::ProcedureFn original_;
    engine::Signature signature_;
    // Passed by address to the catalogue lookup in the constructor. The initializer here runs
    // before the constructor's body, so it cannot overwrite what the lookup stores.
    engine::Access access_ = engine::Access::ReadsAndWrites;
};

// Fixture that keeps one general information screen open for a whole test and checks it many
// times. The input of ValidateInput lies partly in the screen's boxes and partly in process-wide
// globals, so each case first calls makeValid to bring both back to a passing policy, changes one
// thing and then calls validate(). Message boxes are read from boxes, the lines of the modal list
// from listed.
class GInfoValidateTest : public GInfoTest {
public:
    // The demo tables, the sign-on globals and the modal handler are in place before the screen
    // opens, so that its load can use them. makeValid comes last because it writes into the open
    // screen.
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        for (const char* file : {"producers", "products", "products_list", "policies", "masters", "policy_details"})
            loadDemo(QString::fromLatin1(file));
        // The bank, bank account and currency rows that the tests insert carry the same group
        // code, CHN001; with another value here those rows would belong to a different group.
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrWipIterNo = "1";
        gstrLanguageID = "1";
        // Runs in place of the modal show, so a list of failures never waits for a user. The lines
        // are copied out while the dialog exists, and the tests compare them afterwards.
        forms::setModalHandler(withLanguageSelect([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen)) {
                ++listShown;
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            }
            return 0;
        }));
        s = openScreen();
        ASSERT_TRUE(s);
        s->show();
        s->activateWindow();
        // Qt reports no focus widget while no window of the application is active, so without this
        // wait focused() could return an empty name and the cursor tests would fail for the wrong
        // reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        makeValid();
    }
    // The screen goes first and settle() handles what its deletion leaves pending; only then are
    // the globals reset, so nothing written while it closes reaches the next test. Deleting is
    // harmless if the screen is already gone, since the QPointer is null then.
    void TearDown() override {
        delete s.data();
        settle();
        resetGlobals();
        GInfoTest::TearDown();
    }

    // Puts the globals that the checks read, or that the policy details' load rewrites, back to
    // their blank state. It runs before each case and again after each test, because the globals
    // outlive both the screen and the fixture.
    static void resetGlobals() {
        gstrAppMode = "NS";
        gstrProductCd.clear();
        gstrPolDetManagerCd = gstrPolDetDeptCd = gstrPolDetSubBranchCd = " ";
        for (QString* code : {&gstrPolDetProdSourceCd, &gstrPolDetAuditFrequencyCd, &gstrPolDetBranchCd,
                              &gstrPolDetIssueOfficeCd, &gstrPolDetIssueSubOfficeCd, &gstrPolDetServiceBureauCd,
                              &gstrPolDetProgramTypeCd, &gstrPolDetCurrencyCd, &gstrPriorPolicyNo, &gstrGInfoCol43,
                              &gstrChangeRecTypeCd, &gstrChangeRecDt, &gstrMasterPolicyNo, &gstrMasterLinkType,
                              &gstrProdnSrcCd, &gstrPolCurCd, &gstrPolDetBankCd, &gstrPolDetBankAcctNo})
            code->clear();
        // Blank here means filled with spaces to the field's width, 6 for the reinsurer and 12 for
        // the submission number. The tests on default codes compare these blanks exactly, so an
        // empty string would not do.
        gstrAssumedRICo = gstrGInfoCol68 = QString(6, u' ');
        gstrPolDetSubmissionNo = gstrSubmissionNo = QString(12, u' ');
        gstrDefAuditFrequencyCd = "1";
        // The office's defaults as the sign-on read them; the policy details' load rewrites the
        // branch, sub-branch and sub-office ones.
        gstrManagerCd = gstrBranchCd = gstrSubBranchCd = gstrPolIssOffSubCd = " ";
        gstrCurrencyCd = "CNY";
        // Must be emptied per case: when the master policy query finds nothing, the checks go on
        // with the kind and period already held here, and an earlier case's master would decide
        // the result.
        gMasterPolicy = {};
        gbGInfoSRMode = gbProducerChangeEndt = gbExtendPolPeriod = false;
        giQuoteOption = 0;
        gClientRecord = ClientRecord{};
        ClearProducerRecord(gProducerMain);
        ClearProducerRecord(gProducerSub);
    }

    // The policy period, proposed on its first day.
    void setDates(const QString& inception, const QString& expiry) {
        quietly(s->txtInceptDt, inception);
        quietly(s->txtExpDt, expiry);
        quietly(s->txtProposalDt, inception);
    }
    // Replaces the whole collection, so producers of an earlier case cannot add to the commission
    // and share totals. The header boxes and gProducerMain are separate and stay as they are.
    void setProducers(const std::vector<ProducerRow>& rows) {
        s->m_cProducers = std::make_shared<clsCHNProducers>();
        for (const ProducerRow& r : rows) {
            auto p = std::make_shared<clsCHNProducer>();
            p->setProducerType(r.type);
            // For example, type 2 gives group 2, while type 4 gives group 1 and also gets main
            // producer "1" two lines below.
            p->setGroup(r.type <= 3 ? r.type : 1);
            p->setProducerCode(QString::fromLatin1(r.code));
            if (r.type > 3) p->setMainProducer(QStringLiteral("1"));
            p->setCommission(Exact(r.commission));
            p->setShareProd(Exact(r.share));
            s->m_cProducers->Add(p);
        }
    }
    void setLink(int position, const QString& master) {
        {
            // Keeps the combo's change handlers from running while the link is chosen. The braces
            // end the block before the master policy number is written.
            const QSignalBlocker quiet(s->cmbLinks);
            s->cmbLinks->setCurrentIndex(position);
        }
        quietly(s->txtMasterPolicy, master);
    }
    // Sets the endorsement's dates and, separately, the expiry the screen believes it loaded. The
    // closing check compares the box with the loaded value: with 02/01/2027 in the box and
    // 03/01/2027 loaded, an endorsement gets message 1737. Pass the same date twice to keep that
    // check quiet.
    void setEndorsement(const QString& effective, const QString& expiry, const QString& loadedExpiry) {
        quietly(s->txtEndorEffDt, effective);
        quietly(s->txtEndorExpDt, expiry);
        s->m_dtEndorExpDt = loadedExpiry;
        s->m_strEndorExpDt = loadedExpiry;
    }

    // A new business that passes every check: the property product, one main producer with all
    // the shares, every policy-detail code chosen and a period within the demo master's.
    void makeValid() {
        // Has to come first, since it clears many of the globals that the lines below fill. Values
        // a case wants to change must be set after makeValid for the same reason.
        resetGlobals();
        gstrAppMode = "NS";
        gstrRefNo = "W000000001";
        gstrProductCd = "PRP01";
        gstrPrevInceptDt = "01/01/2026";
        // The main producer is held in three places: this record, the txtProducerCd box and the
        // first entry of the collection set at the end. They must agree on "1", as different
        // checks read different ones.
        gProducerMain.ProducerCd = "1";
        gProducerMain.ProducerTypeCd = "01";
        // A manager code that asks for no multinational rows. "P" in its place fails with 790 as
        // long as tmultnatw has no row for the WIP.
        gstrPolDetManagerCd = "M1";
        gstrPolDetProdSourceCd = "01";
        gstrPolDetBranchCd = "001";
        gstrPolDetIssueOfficeCd = "001";
        gstrPolDetIssueSubOfficeCd = "01";
        gstrPolDetSubBranchCd = "02";  // one the sub-branch list offers
        gstrPolDetServiceBureauCd = "SB";
        gstrPolDetDeptCd = "D1";
        gstrPolDetSubmissionNo = FixedWidth("SUB1", 12);
        quietly(s->txtRefText, "W000000001");
        quietly(s->txtInsuredName, "Li Wang");
        quietly(s->txtProducerCd, "1");
        quietly(s->txtSubProducerCd, "");
        quietly(s->txtComm[0], "10.00");
        quietly(s->txtComm[1], "");
        {
            // The list is rebuilt each time because a case may have cleared its selection. Tabs
            // separate the item's columns, and the third one holds the code that also stands in
            // gstrProductCd.
            const QSignalBlocker quiet(s->cmbProdList);
            forms::ClearList(s->cmbProdList);
            forms::AddItem(s->cmbProdList, "Property All Risks\t01/01/2022\tPRP01");
            s->cmbProdList->setCurrentIndex(0);
            s->cmbProdList->setEnabled(true);
        }
        {
            // Undoes a case that chose optAdmin[0]. With that button checked the policy is
            // non-admin business, and a blank submission number would stop the checks with 12039.
            const QSignalBlocker quiet(s->optAdmin[1]);
            s->optAdmin[1]->setChecked(true);
        }
        setLink(0, "");
        setDates("05/01/2026", "03/01/2027");
        quietly(s->txtEndAppDt, "");
        setEndorsement("", "", "");
        // The quote test hides this box, and a hidden widget cannot take the focus. Shown and
        // enabled again, it is ready for the next case.
        s->txtProposalDt->show();
        s->txtProposalDt->setEnabled(true);
        // One producer with commission 10 and share 100 meets both totals: the commissions come to
        // no more than 100 and the shares to exactly 100.
        setProducers({{1, "1", 10, 100}});
        // Starting from the first tab lets a case prove that the stop itself moved to tab 1 or 2.
        s->SSTab->setCurrentIndex(0);
        // Cleared last, so that anything raised while the screen was being filled does not count
        // as a result of the check.
        boxes->clear();
        listed.clear();
        listShown = 0;
    }

    bool validate() { return s->ValidateInput(); }

    // Looks the texts up by number instead of spelling them out, so the tests depend on which
    // message appears and not on its wording.
    static QStringList texts(std::initializer_list<qint32> numbers) {
        QStringList out;
        for (qint32 n : numbers) out << GetMessageText(n);
        return out;
    }
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // The commands the block sent, as the trace file has them.
    QStringList traced(const std::function<void()>& block) {
        // Keeps two kinds of trace lines: those with "exec" anywhere in any letter case, such as
        // "execute cl_chn_check_status ...", and those that begin with "cl_". Other trace output
        // is dropped.
        QStringList out;
        for (const QString& text : tracedDuring(block))
            if (text.contains(QStringLiteral("exec"), Qt::CaseInsensitive) || text.startsWith(QStringLiteral("cl_")))
                out << text;
        return out;
    }

    // Becomes null by itself when the screen is deleted, which keeps the delete in TearDown valid
    // whoever closed it.
    QPointer<frmGInfoML> s;
    // Collects the lines of each list shown since the last makeValid, in order; listShown tells
    // whether they came in one list or several.
    QStringList listed;
    int listShown = 0;
};

TEST_F(GInfoValidateTest, PolicyThatHoldsPassesQuietlyWithThePolicyDetailsCurrency) {
    // The currency is the one the policy details' currency list shows: read without the screen
    // from the completed policy details, or as it stands when the screen is open already.
    const QString longName = QStringLiteral("Settlement Unit of the Offshore Clearing House, Class A Note");
    // The name must fill the description column completely, with no blank left before the code. 60
    // is also the width passed to FindListIndexByPaddedCode below, so a shorter name would not
    // test the boundary.
    ASSERT_EQ(longName.size(), 60);
    server->script({
        "INSERT INTO tbank (ref_group_cd, office_cd, bank_cd, bank_name) VALUES ('CHN001', '01', 'HSBC', "
        "'Hongkong and Shanghai Banking Corporation')",
        "INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES ('CHN001', '01', "
        "'HSBC', 'HKD', '8008-9009-1001-04')",
        "INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', "
        "'CURRENCY-CODE', 'LNG', 1, '" + longName + "')",
    });
    const struct {
        const char* chosen;  // on the policy details
        const char* record;  // taken by the load from the WIP
        const char* bank;    // held with the policy
        const char* open;    // chosen on an open policy details screen; none: no screen open
        const char* currency;
        QString name;  // shown for it on the later screens
    } cases[] = {
        {"USD", "CNY", "", nullptr, "USD", "US Dollar"},
        {" ", "CNY", "", nullptr, "CNY", "Chinese Yuan Renminbi"},
        {"XYZ", "CNY", "", nullptr, "", ""},  // a code the currency list does not hold: none shown
        // The bank held selects its account's currency, whatever the policy details named.
        {"USD", "CNY", "HSBC", nullptr, "HKD", "Hong Kong Dollar"},
        // A description that fills its width does not run into the code.
        {"LNG", "CNY", "", nullptr, "LNG", longName},
        {"USD", "CNY", "", "HKD", "HKD", "Hong Kong Dollar"},
    };
    for (const auto& c : cases) {
        // A null pointer must not be appended to a std::string, so the cases without an open
        // screen print "-".
        SCOPED_TRACE(std::string(c.chosen) + "/" + c.record + "/" + c.bank + "/" + (c.open ? c.open : "-"));
        makeValid();
        gstrPolDetCurrencyCd = c.chosen;
        gstrPolDetBankCd = c.bank;
        // A value no currency has. The XYZ case expects an empty description, which shows that the
        // check overwrites the old one even when the list offers no match.
        gstrPolCurDesc = "stale";
        gstrCurrencyCd = c.record;
        // Stays null for the cases without a screen. The comparison with loadedScreen further down
        // therefore covers both situations: validate() leaves no screen of its own behind, and it
        // does not close one that was open.
        QPointer<frmPolicyDetail> open;
        if (c.open) {
            open = LoadPolicyDetail(false);
            // Chosen after the load, because the load fills the list and makes its own selection.
            // In the last case USD comes from the globals and HKD from this line, and HKD must
            // win.
            forms::setListIndex(open->cmbCurrencyCd, FindListIndexByPaddedCode(open->cmbCurrencyCd, c.open, 60));
        }
        EXPECT_TRUE(validate());
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(listShown, 0);
        EXPECT_EQ(gstrPolCurCd, c.currency);
        EXPECT_EQ(gstrPolCurDesc, c.name);
        EXPECT_EQ(forms::loadedScreen("frmPolicyDetail"), open.data());
        // A screen left open would change the next case, as the currency is then taken from that
        // screen and not from the globals.
        if (open) forms::Unload(open);
        settle();
    }

    // Opened by the Policy Details button, the screen's submission state ends with the check.
    makeValid();
    QPointer<frmPolicyDetail> details = LoadPolicyDetail(true);
    EXPECT_TRUE(validate());
    EXPECT_FALSE(details->m_bSubmission);
    forms::Unload(details);
    settle();
}

// What reading the policy currency leaves: every value the policy details' load may move, the
// boxes it raised, the international details still stored and the currency item it shows.
struct CurrencyRead {
    QStringList values;
    QStringList boxes;
    int storedIntl = 0;
    QString code, name;
};

// Adds three globals to the shared list of values. Both ways of reading use this function, so the
// joined texts line up position by position when they are compared.
QStringList policyDetailValues() {
    QStringList out = PolicyDetailValueTexts();
    for (const QString* v : {&gstrMajorlineCd, &gstrProdnSrcCd, &gvProdEffDt}) out << *v;
    return out;
}

// Without the screen the currency is the item the screen's load ends on, and the values are those
// it completes; only the screen shows its boxes and asks about the stored international details.
TEST_F(GInfoValidateTest, TheCurrencyReadWithoutTheScreenAnswersWhatTheScreensLoadShowsWithoutItsBoxes) {
    server->script({
        "INSERT INTO tbank (ref_group_cd, office_cd, bank_cd, bank_name) VALUES ('CHN001', '01', 'HSBC', "
        "'Hongkong and Shanghai Banking Corporation')",
        "INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES ('CHN001', '01', "
        "'HSBC', 'HKD', '8008-9009-1001-04')",
        "INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, effective_dt) VALUES "
        "('06', '06', 1, 'Coinsurance assumed', '2000-01-01T00:00:00.000')",
    });
    using Arrange = std::function<void(GInfoValidateTest&)>;
    // Deletes before it inserts because each case is arranged twice, once per way of reading;
    // otherwise the second round would find two rows where intlRows says one. Only the pointer is
    // captured, which is enough for string literals since they live as long as the program.
    const auto storedManager = [](const char* manager) {
        return [manager](GInfoValidateTest& t) {
            t.server->script({"DELETE FROM tintlbusw", QStringLiteral("INSERT INTO tintlbusw (wip_no, wip_iteration_no, "
                                                                      "manager_cd) VALUES ('W000000001', '1', '%1')")
                                                           .arg(QLatin1String(manager))});
        };
    };
    const struct {
        const char* name;
        Arrange arrange;
        int intlRows = 0;  // international details stored for the WIP by the case
        // An empty list means two things: the screen must raise no box, and all the values of the
        // two reads are compared, not just the currency's code and name.
        QList<qint32> screenBoxes = {};  // the messages the screen's load raises
    } cases[] = {
        {"the codes as chosen", [](GInfoValidateTest&) {}},
        {"a blank currency takes the record's", [](GInfoValidateTest&) { gstrPolDetCurrencyCd = " "; }},
        {"a currency the list does not hold", [](GInfoValidateTest&) { gstrPolDetCurrencyCd = "XYZ"; }},
        // The screen's currency rule refuses it on the description's item and again on the list's.
        {"a refused currency", [](GInfoValidateTest&) { gstrPolDetCurrencyCd = "145"; }, 0, {221, 221}},
        {"a bank held selects its account's currency", [](GInfoValidateTest&) { gstrPolDetBankCd = "HSBC"; }},
        {"a bank whose account is in dollars",
         [](GInfoValidateTest&) {
             // Differs from the currency of the bank's account, so the result shows which of the
             // two decided.
             gstrPolDetCurrencyCd = "CNY";
             gstrPolDetBankCd = "BOC";
         }},
        {"the sub-office's bank in the currency",
         [](GInfoValidateTest&) {
             gstrPolDetCurrencyCd = "CNY";
             gstrPolDetBankCd = gstrPolDetBankAcctNo = " ";
         }},
        {"no sub-office: the office's",
         [](GInfoValidateTest&) {
             gstrPolDetIssueSubOfficeCd = " ";
             // Not the "01" that makeValid gives the policy's sub-office, so the office's default
             // can be told from a value left over.
             gstrPolIssOffSubCd = "02";
         }},
        {"a sub-branch and sub-office the list does not hold",
         [](GInfoValidateTest&) { gstrPolDetSubBranchCd = gstrPolDetIssueSubOfficeCd = "ZZ"; }},
        {"assumed business keeps its reinsurer",
         [](GInfoValidateTest&) {
             // Works together with the '06' row put into tprodsrc at the start of the test, which
             // gives this producer type its production source. The next case keeps type "01" and
             // must lose the same reinsurer.
             gProducerMain.ProducerTypeCd = "06";
             gstrAssumedRICo = "RI0001";
         }},
        {"direct business drops the reinsurer", [](GInfoValidateTest&) { gstrAssumedRICo = "RI0001"; }},
        // Loaded but not shown, the screen asks at its first activation; the read never asks.
        {"another manager's international details", storedManager("B"), 1},
        {"an endorsement",
         [](GInfoValidateTest&) {
             gstrAppMode = "ES";
             gstrPolDetBankCd = "HSBC";
         }},
        {"an enquiry reads the annual renewal flag", [](GInfoValidateTest&) { gstrAppMode = "QS"; }},
        {"the client's only submission",
         [](GInfoValidateTest& t) {
             gClientRecord.ClientId = QStringLiteral("8000002");
             // With both numbers blank, a submission number in the values afterwards has to be
             // found by the read itself.
             gstrPolDetSubmissionNo = gstrSubmissionNo = " ";
             const QSignalBlocker quiet(t.s->optAdmin[0]);
             t.s->optAdmin[0]->setChecked(true);
         }},
        {"the client's only submission after the blank one",
         [](GInfoValidateTest&) {
             gClientRecord.ClientId = QStringLiteral("8000002");
             gstrPolDetSubmissionNo = gstrSubmissionNo = " ";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs one way of reading from a fresh start. The second read cannot reuse the first one's
        // state, since a read rewrites many of the globals that it also takes as input.
        const auto read = [&](const std::function<ShownCurrency()>& how) {
            makeValid();
            c.arrange(*this);
            const ShownCurrency shown = how();
            settle();
            // Counted after settle(), so a deletion carried out by a pending event would show up
            // here too.
            const int stored = server->sql("SELECT COUNT(*) FROM tintlbusw").rows[0][0].toInt();
            CurrencyRead out{policyDetailValues(), boxes->texts(), stored, shown.code, shown.name};
            // Left as the read found them: the choices a later case makes are its own.
            const QSignalBlocker quiet(s->optAdmin[1]);
            s->optAdmin[1]->setChecked(true);
            return out;
        };
        const CurrencyRead screen = read([] {
            frmPolicyDetail* details = LoadPolicyDetail(false);
            ShownCurrency shown;
            // A currency the list does not hold leaves nothing selected, and code and name then
            // stay empty. That is also what the read without a screen must answer for XYZ.
            if (forms::ListIndex(details->cmbCurrencyCd) >= 0) {
                shown.code = TrimBlanks(PolicyDetail_cr::SelectedCode(details->cmbCurrencyCd));
                shown.name = TrimBlanks(forms::ListText(details->cmbCurrencyCd).left(PolicyDetail_cr::kDescWidth));
            }
            forms::Unload(details);
            return shown;
        });
        // Nothing is built for it: no widget is left to go with the next events.
        const CurrencyRead unseen = read([] {
            // Counted right before and right after the call. A hidden screen released with
            // deleteLater would still exist at that moment and raise the count.
            const qsizetype widgets = QApplication::allWidgets().size();
            const ShownCurrency shown = PolicyDetailCurrency();
            EXPECT_EQ(QApplication::allWidgets().size(), widgets);
            return shown;
        });
        QStringList expected;
        for (qint32 n : c.screenBoxes) expected << GetMessageText(n);
        EXPECT_EQ(screen.boxes.join(u'|').toStdString(), expected.join(u'|').toStdString());
        EXPECT_TRUE(unseen.boxes.isEmpty()) << unseen.boxes.join(" | ").toStdString();
        // Nobody was asked: the international details stay.
        if (c.intlRows > 0) {
            EXPECT_EQ(unseen.storedIntl, c.intlRows);
        }
        // Where the screen refuses the currency and raises boxes, only code and name are compared.
        // In the other cases the two reads must agree on every value collected and on the stored
        // rows.
        if (c.screenBoxes.isEmpty()) {
            EXPECT_EQ(unseen.values.join(u'|').toStdString(), screen.values.join(u'|').toStdString());
            EXPECT_EQ(unseen.storedIntl, screen.storedIntl);
        }
        EXPECT_EQ(unseen.code.toStdString(), screen.code.toStdString());
        EXPECT_EQ(unseen.name.toStdString(), screen.name.toStdString());
        EXPECT_EQ(forms::loadedScreen("frmPolicyDetail"), nullptr);
    }
}

TEST_F(GInfoValidateTest, CancellationAndEnquiryPassWithoutACheckOrAQuery) {
    // The mixed spellings show that the letter case of the mode makes no difference: "xs" is a
    // cancellation like "XS" and "qS" an enquiry like "QS".
    for (const char* mode : {"XS", "xs", "QS", "qS"}) {
        SCOPED_TRACE(mode);
        const auto arrange = [&] {
            makeValid();
            gstrAppMode = mode;
            // Nothing that would stop any other transaction is looked at.
            ClearProducerRecord(gProducerMain);
            quietly(s->txtInsuredName, "");
            quietly(s->txtComm[0], "250");
            // Each of these changes would be noticed in an endorsement: the missing insured name,
            // a commission of 250 against the limit of 100, and an expiry box that differs from
            // the loaded date by a month.
            setEndorsement("", "02/01/2027", "03/01/2027");
        };
        // The currency is still read as the policy details' load leaves it, which comes first;
        // nothing is sent beyond what that read sends. Its captions are asked for once a session, whichever
        // load comes first.
        arrange();
        // Reduces the trace to the commands themselves: the lines marking entry and exit go, and
        // so does the caption query, which is sent by whichever load comes first in the session.
        // What remains is in sending order, so two runs can be compared as lists.
        const auto commands = [this](const std::function<void()>& block) {
            QStringList out;
            for (const QString& line : traced(block))
                if (!line.endsWith(QLatin1String(" Enter")) && !line.endsWith(QLatin1String(" Exit")) &&
                    !line.contains(QLatin1String("cl_chn_label_translate")))
                    out << line.trimmed();
            return out;
        };
        const QStringList load = commands([] { PolicyDetailCurrency(); });
        // Without this, two empty lists would compare equal and the test would prove nothing.
        ASSERT_FALSE(load.isEmpty());
        // The currency read has just rewritten part of the globals. Arranged again, validate()
        // starts from the same state and can be expected to send the same commands.
        arrange();
        bool passed = false;
        EXPECT_EQ(commands([&] { passed = validate(); }), load);
        EXPECT_TRUE(passed);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(s->txtComm[0]->text(), "250");
        EXPECT_EQ(forms::loadedScreen("frmPolicyDetail"), nullptr);
    }
}

TEST_F(GInfoValidateTest, HeaderAndPolicyDetailRulesStopAtTheFirstFailure) {
    // Producer types that bring assumed business.
    for (const char* row : {"'06', '06', 1, 'Coinsurance assumed'", "'14', '14', 1, 'Facultative inward'"})
        server->sql(QStringLiteral("INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, "
                                   "effective_dt) VALUES (%1, '2000-01-01T00:00:00.000')")
                        .arg(QLatin1String(row)));
    const QString sixMonths = DateToText(QDate::currentDate().addMonths(6));
    // The order of the two steps matters at month ends. From 31 August, six months lead to 28
    // February and one day less to the 27th; taking the day off first would give 30 August and
    // again 28 February, the very limit.
    const QString dayBefore = DateToText(QDate::currentDate().addMonths(6).addDays(-1));
    const QString yearAfter = DateToText(QDate::currentDate().addMonths(18));
    const QString yearAhead = DateToText(QDate::currentDate().addYears(1));
    // Two years and a month, which keeps the expiry after the latest inception used with it,
    // eighteen months from today.
    const QString twoYears = DateToText(QDate::currentDate().addYears(2).addMonths(1));
    const struct {
        const char* name;
        // Takes the fixture as an argument, so the table can be built from lambdas that capture at
        // most the local dates.
        std::function<void(GInfoValidateTest&)> change;
        qint32 message;  // 0: passes
        int tab;         // the tab shown after a stop; -1: not looked at
    } cases[] = {
        {"inception six months ahead", [&](GInfoValidateTest& t) { t.setDates(sixMonths, yearAfter); }, 4014, 1},
        {"one day less", [&](GInfoValidateTest& t) { t.setDates(dayBefore, yearAfter); }, 0, -1},
        // A renewal's six months run from the inception it was prepared with, the expiring term's end.
        {"renewal of a term ending in a year",
         [&](GInfoValidateTest& t) {
             gstrAppMode = "RS";
             t.s->m_strInceptDtRef = yearAhead;
             t.setDates(yearAhead, twoYears);
         },
         0, -1},
        {"renewal six months past its term's end",
         [&](GInfoValidateTest& t) {
             gstrAppMode = "RS";
             t.s->m_strInceptDtRef = yearAhead;
             // Exactly six months after m_strInceptDtRef. The limit day itself is refused here
             // just as it is for new business counted from today.
             t.setDates(DateToText(QDate::currentDate().addYears(1).addMonths(6)), twoYears);
         },
         4014, 1},
        {"new business a year ahead", [&](GInfoValidateTest& t) { t.setDates(yearAhead, twoYears); }, 4014, 1},
        {"no producer, no client",
         [](GInfoValidateTest& t) {
             // With producer and client both missing, the single message 1248 appears on the first
             // tab. With only the producer missing it is 50 on the producers' tab.
             ClearProducerRecord(gProducerMain);
             quietly(t.s->txtInsuredName, " ");
         },
         1248, 0},
        {"no producer", [](GInfoValidateTest&) { ClearProducerRecord(gProducerMain); }, 50, 2},
        {"second producer is the main one", [](GInfoValidateTest&) { gProducerSub.ProducerCd = " 1"; }, 2610, -1},
        {"underlyer without master", [](GInfoValidateTest& t) { t.setLink(2, " "); }, 12060, 1},
        {"no WIP number", [](GInfoValidateTest& t) { quietly(t.s->txtRefText, ""); }, 183, -1},
        {"no product",
         [](GInfoValidateTest& t) {
             const QSignalBlocker quiet(t.s->cmbProdList);
             t.s->cmbProdList->setCurrentIndex(-1);
         },
         1476, 1},
        {"multinational manager without rows", [](GInfoValidateTest&) { gstrPolDetManagerCd = "P"; }, 790, -1},
        {"multinational manager with its row",
         [](GInfoValidateTest& t) {
             gstrPolDetManagerCd = " ";
             // The policy's own manager is blank, so this default takes its place before the
             // multinational check. "C" then requires a row in tmultnatw, which the next line
             // stores under the WIP number and iteration of this policy.
             gstrManagerCd = "C";
             t.server->sql("INSERT INTO tmultnatw (wip_no, wip_iteration_no) VALUES ('W000000001', '1')");
         },
         0, -1},
        {"no production source for the producer's type",
         [](GInfoValidateTest&) {
             gstrPolDetProdSourceCd = " ";
             // No production source belongs to this type, so the blank code above cannot be filled
             // and the check stops with 1047.
             gProducerMain.ProducerTypeCd = "99";
         },
         1047, -1},
        // The policy details' load takes the production source of the main producer's type.
        {"assumed business without reinsurer", [](GInfoValidateTest&) { gProducerMain.ProducerTypeCd = "06"; }, 1719,
         -1},
        {"assumed business with the loaded reinsurer",
         [](GInfoValidateTest&) {
             gProducerMain.ProducerTypeCd = "14";
             // Fills the blank reinsurer of the policy details. The case before uses assumed
             // business too, but leaves this value blank and is stopped with 1719.
             gstrGInfoCol68 = "RI0001";
         },
         0, -1},
        {"renewal, non-admin, no submission",
         [](GInfoValidateTest& t) {
             gstrAppMode = "RS";
             gstrPolDetSubmissionNo = QString(12, u' ');
             t.s->optAdmin[0]->setChecked(true);
         },
         12039, -1},
        // The policy details' load gives the policy its issuing office as its branch, whatever the
        // user's default branch: without an issuing office there is no branch either.
        {"a blank branch is the issuing office's",
         [](GInfoValidateTest&) {
             gstrPolDetBranchCd = " ";
             gstrBranchCd = "002";
         },
         0, -1},
        {"no issuing office, so no branch", [](GInfoValidateTest&) { gstrPolDetIssueOfficeCd.clear(); }, 12023, -1},
        {"no issuing sub-office", [](GInfoValidateTest&) { gstrPolDetIssueSubOfficeCd = " "; }, 12160, -1},
        {"no sub-branch", [](GInfoValidateTest&) { gstrPolDetSubBranchCd = " "; }, 12162, -1},
        {"non-admin without submission",
         [](GInfoValidateTest& t) {
             gstrPolDetSubmissionNo = QString(12, u' ');
             t.s->optAdmin[0]->setChecked(true);
         },
         12039, -1},
        {"non-admin quote without submission",
         [](GInfoValidateTest& t) {
             gstrPolDetSubmissionNo = QString(12, u' ');
             t.s->optAdmin[0]->setChecked(true);
             // A quote is excused from the submission number; the same policy without this line is
             // the case above and stops with 12039.
             giQuoteOption = 2;
         },
         0, -1},
        // A blank payment mode is the policy details' load's "4".
        {"no service bureau", [](GInfoValidateTest&) { gstrPolDetServiceBureauCd.clear(); }, 0, -1},
        {"no department", [](GInfoValidateTest&) { gstrPolDetDeptCd = " "; }, 1242, -1},
        {"submission required",
         [](GInfoValidateTest&) {
             // Demands a submission even for admin business, which is what makeValid leaves
             // selected.
             gbGInfoSRMode = true;
             gstrPolDetSubmissionNo = QString(12, u' ');
         },
         1724, -1},
        {"submission required, loaded one",
         [](GInfoValidateTest&) {
             gbGInfoSRMode = true;
             gstrPolDetSubmissionNo = QString(12, u' ');
             // The loaded submission number takes the place of the blank one, padded to the same
             // 12 characters.
             gstrSubmissionNo = FixedWidth("SUB9", 12);
         },
         0, -1},
        {"client barred from new business", [](GInfoValidateTest&) { gClientRecord.ClientStatusFlag = "E"; }, 2667, -1},
        {"casualty product without program type",
         [](GInfoValidateTest& t) { t.server->sql("UPDATE tproduct SET product_type_cd = 'cas' WHERE product_cd = 'PRP01'"); },
         12164, -1},
        {"casualty product with program type",
         [](GInfoValidateTest& t) {
             // Another product type that needs a program type. The case above is stopped for
             // lacking one; here the next line supplies it.
             t.server->sql("UPDATE tproduct SET product_type_cd = 'CRI' WHERE product_cd = 'PRP01'");
             gstrPolDetProgramTypeCd = "P1";
         },
         0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeValid();
        // Rows stored by a case stay in the test server's tables, and makeValid resets only
        // globals and the screen. The multinational rows and the product type are therefore put
        // back here, before each change.
        server->sql("DELETE FROM tmultnatw");
        server->sql("UPDATE tproduct SET product_type_cd = 'PROP' WHERE product_cd = 'PRP01'");
        c.change(*this);
        EXPECT_EQ(validate(), c.message == 0);
        if (c.message == 0) {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            continue;
        }
        // Fatal on a mismatch, because the lines below index the first box and there may be none.
        ASSERT_EQ(boxes->texts(), texts({c.message}));
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
        if (c.tab >= 0) {
            EXPECT_EQ(s->SSTab->currentIndex(), c.tab);
        }
        // The header and policy-detail stops come as a message box. The list is kept for the date
        // and master policy rules.
        EXPECT_EQ(listShown, 0);
    }
}

TEST_F(GInfoValidateTest, StopsPutTheCursorWhereTheUserMustLook) {
    const struct {
        const char* name;
        std::function<void(GInfoValidateTest&)> change;
        const char* focus;
    } cases[] = {
        {"inception too far ahead",
         [](GInfoValidateTest& t) {
             // The expiry moves along with the inception, so the only thing wrong is the distance
             // from today.
             t.setDates(DateToText(QDate::currentDate().addYears(1)), DateToText(QDate::currentDate().addYears(2)));
         },
         "txtInceptDt"},
        {"no client", [](GInfoValidateTest& t) {
             ClearProducerRecord(gProducerMain);
             quietly(t.s->txtInsuredName, "");
         }, "txtInsuredName"},
        {"no producer", [](GInfoValidateTest&) { ClearProducerRecord(gProducerMain); }, "sprProducer"},
        {"inception before 1974", [](GInfoValidateTest& t) { t.setDates("12/31/1973", "12/31/1974"); }, "txtInceptDt"},
        {"commission over 100", [](GInfoValidateTest& t) { quietly(t.s->txtComm[0], "100.01"); }, "txtComm_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeValid();
        c.change(*this);
        EXPECT_FALSE(validate());
        // Works only while the window is active, as SetUp has waited for. Controls of an array
        // carry their index in the object name: txtComm[0] is "txtComm_0".
        EXPECT_EQ(focused(), c.focus);
    }
}

TEST_F(GInfoValidateTest, QuoteWithoutProposalDateEndsOnTheProposalBoxOrGoesOnWhenItIsHidden) {
    makeValid();
    // Selects the quote rules, under which a missing proposal date raises 12038.
    giQuoteOption = 2;
    quietly(s->txtProposalDt, "");
    // A failure the later checks would find: the main producer's commission.
    quietly(s->txtComm[0], "100.01");
    EXPECT_FALSE(validate());
    EXPECT_EQ(boxes->texts(), texts({12038}));
    EXPECT_EQ(boxes->boxes()[0].icon(), 0);
    EXPECT_EQ(focused(), "txtProposalDt");

    boxes->clear();
    // makeValid is not called in between, so the proposal date is still blank and the commission
    // still 100.01. The checks now report 12038, go on to the commission and end with 597.
    s->txtProposalDt->hide();
    EXPECT_FALSE(validate());
    EXPECT_EQ(boxes->texts(), texts({12038, 597}));
}

TEST_F(GInfoValidateTest, BlankPolicyDetailCodesKeepTheirDefaultsWhateverTheResult) {
    // Blanks the policy's codes and gives the defaults values that makeValid does not use, such as
    // "M9" and "SB9". A code found afterwards thus tells where it came from. Call it after
    // makeValid, which would overwrite both sides.
    const auto blankEveryDefaultedCode = [] {
        gstrPolDetManagerCd = gstrPolDetProdSourceCd = gstrPolDetAuditFrequencyCd = gstrPolDetBranchCd = " ";
        gstrPolDetServiceBureauCd = " ";
        gstrAssumedRICo = QString(6, u' ');
        gstrPolDetSubmissionNo = QString(12, u' ');
        gstrManagerCd = "M9";
        gstrGInfoCol68 = "RI0001";
        gstrDefAuditFrequencyCd = "2";
        gstrBranchCd = "B01";
        gstrGInfoCol43 = "SB9";
        gstrSubmissionNo = FixedWidth("SUB9", 12);
    };
    const auto codes = [] {
        return QStringList{gstrPolDetManagerCd, gstrPolDetProdSourceCd, gstrAssumedRICo, gstrPolDetAuditFrequencyCd,
                           gstrPolDetBranchCd, gstrPolDetServiceBureauCd, gstrPolDetSubmissionNo};
    };
    // The branch of a policy is its issuing office: the policy details' load gives it that one.
    const QStringList all = {"M9", "01", "RI0001", "2", "001", "SB9", FixedWidth("SUB9", 12)};

    // Passed, and failed after the last default.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails later" : "passes");
        makeValid();
        blankEveryDefaultedCode();
        // Stops the checks at the insured name, by which point the defaults have already been
        // filled in; a failed check does not take them back.
        if (fails) quietly(s->txtInsuredName, "");
        EXPECT_EQ(validate(), !fails);
        EXPECT_EQ(codes(), all);
    }

    // A failure on the way stops the checks' own filling of the codes after it (here with the
    // policy details already open, so that no load of theirs fills them)...
    makeValid();
    QPointer<frmPolicyDetail> open = LoadPolicyDetail(false);
    // Follows the load, because completing the policy details would fill the blanks at once.
    blankEveryDefaultedCode();
    gProducerMain.ProducerTypeCd = "99";  // no production source
    EXPECT_FALSE(validate());
    // The second half needs the screen gone, so that validate() completes the policy details by
    // itself.
    forms::Unload(open);
    settle();
    EXPECT_EQ(boxes->texts(), texts({1047}));
    // The manager is handled before the production source and has become "M9". The source is
    // empty, its check stops with 1047, and the five codes after it are as blank as they were set.
    EXPECT_EQ(codes(), (QStringList{"M9", "", QString(6, u' '), " ", " ", " ", QString(12, u' ')}));

    // ... while completing the policy details has filled every code that has a default before
    // the first check.
    boxes->clear();
    // Producer type "99" is still in force, as makeValid has not run again. The check therefore
    // fails at the same place, while the other six codes now hold their defaults.
    blankEveryDefaultedCode();
    EXPECT_FALSE(validate());
    EXPECT_EQ(codes(), (QStringList{"M9", "", "RI0001", "2", "001", "SB9", FixedWidth("SUB9", 12)}));
}

TEST_F(GInfoValidateTest, CommissionBoxesAreAtMostAHundredAndABlankOneOfAProducerIsZero) {
    const struct {
        const char* main;
        const char* mainCode;
        const char* second;
        const char* secondCode;
        qint32 message;
        const char* mainAfter;
        const char* secondAfter;
    } cases[] = {
        {"100", "1", "", "", 0, "100", ""},
        {"100.00", "1", "100", "BRK001", 0, "100.00", "100"},
        {"100.01", "1", "", "", 597, "100.01", ""},
        {"", "1", "", "BRK001", 0, "0", "0"},
        {"", "", "", "", 0, "", ""},
        {"20", "1", "100.01", "BRK001", 597, "20", "100.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.main) + "/" + c.second);
        makeValid();
        quietly(s->txtComm[0], c.main);
        // Only the header box changes; gProducerMain and the collection still hold producer "1".
        // With an empty box the blank commission stays blank, and with a code it becomes "0".
        quietly(s->txtProducerCd, c.mainCode);
        quietly(s->txtComm[1], c.second);
        quietly(s->txtSubProducerCd, c.secondCode);
        EXPECT_EQ(validate(), c.message == 0);
        EXPECT_EQ(boxes->texts(), c.message ? texts({c.message}) : QStringList());
        EXPECT_EQ(s->txtComm[0]->text(), c.mainAfter);
        EXPECT_EQ(s->txtComm[1]->text(), c.secondAfter);
    }
}

TEST_F(GInfoValidateTest, ProducerTotalsAreDecimalSums) {
    // The two totals follow different rules. Commissions may add up to at most 100, so 60 and 40
    // pass and 60 and 40.5 give 12032. Shares must make exactly 100, so 99.99 and 100.01 both give
    // 12033.
    const struct {
        const char* name;
        std::vector<ProducerRow> producers;
        qint32 message;
    } cases[] = {
        {"thirds", {{1, "1", 10, 33.33f}, {2, "BRK001", 10, 33.33f}, {3, "AGT9", 10, 33.34f}}, 0},
        // In single precision these make 100.000008: more than 100 and not 100.
        {"shares that single precision misses", {{1, "1", 10, 0.01f}, {2, "BRK001", 10, 73.37f}, {3, "AGT9", 10, 26.62f}}, 0},
        {"commissions that single precision misses",
         {{1, "1", 0.01f, 50}, {2, "BRK001", 73.37f, 50}, {3, "AGT9", 26.62f, 0}},
         0},
        {"shares short", {{1, "1", 10, 99.99f}}, 12033},
        {"shares over", {{1, "1", 10, 60}, {2, "BRK001", 10, 40.01f}}, 12033},
        {"commission 100", {{1, "1", 60, 50}, {2, "BRK001", 40, 50}}, 0},
        {"commission 100.5", {{1, "1", 60, 50}, {2, "BRK001", 40.5f, 50}}, 12032},
        // A supervisor's commission counts in the total; its share does not.
        {"supervisor's commission", {{1, "1", 60, 100}, {4, "SUP1", 40.01f, 100}}, 12032},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeValid();
        setProducers(c.producers);
        EXPECT_EQ(validate(), c.message == 0);
        EXPECT_EQ(boxes->texts(), c.message ? texts({c.message}) : QStringList());
        if (c.message) {
            EXPECT_EQ(s->SSTab->currentIndex(), 2);
        }
    }
}

TEST_F(GInfoValidateTest, DateRulesStopOrAreListedAndShownTogether) {
    const struct {
        const char* name;
        std::function<void(GInfoValidateTest&)> change;
        QList<qint32> boxed;   // boxes in order
        QList<qint32> listed;  // lines of the shown list
        // Stated separately because a box does not always mean a stop: message 779 is shown and
        // the check still passes.
        bool passes;
    } cases[] = {
        {"no inception", [](GInfoValidateTest& t) { t.setDates("", "03/01/2027"); }, {75}, {}, false},
        {"inception no date", [](GInfoValidateTest& t) { t.setDates("13/45/2026", "03/01/2027"); }, {46}, {}, false},
        {"first day accepted", [](GInfoValidateTest& t) { t.setDates("01/01/1974", "01/01/1975"); }, {}, {}, true},
        {"day before", [](GInfoValidateTest& t) { t.setDates("12/31/1973", "12/31/1974"); }, {1073}, {}, false},
        {"no expiry", [](GInfoValidateTest& t) { t.setDates("05/01/2026", gstrBlankDateMask); }, {97}, {}, false},
        {"same day", [](GInfoValidateTest& t) { t.setDates("05/01/2026", "05/01/2026"); }, {}, {303}, false},
        {"endorsement after its expiry and the loaded one",
         [](GInfoValidateTest& t) {
             gstrAppMode = "ES";
             t.setEndorsement("09/01/2026", "08/01/2026", "08/15/2026");
             quietly(t.s->txtEndorExpDt, "08/01/2026");
             // Brings the loaded expiry text in line with the box, so the closing check sees no
             // change and stays quiet. m_dtEndorExpDt keeps 08/15/2026, and the effective date of
             // 09/01/2026 lies after both dates, which gives the two lines.
             t.s->m_strEndorExpDt = "08/01/2026";
         },
         {}, {275, 276}, false},
        {"casualty endorsement outside the period",
         [](GInfoValidateTest& t) {
             gstrAppMode = "ES";
             gstrProductCd = "CAS01";
             // One month before the inception of 05/01/2026 and one month after the expiry of
             // 03/01/2027, so each end of the period adds its own line. The loaded expiry equals
             // the box and raises nothing.
             t.setEndorsement("04/01/2026", "04/01/2027", "04/01/2027");
         },
         {}, {1715, 1255}, false},
        {"application after the endorsement",
         [](GInfoValidateTest& t) {
             gstrAppMode = "ES";
             t.setEndorsement("06/01/2026", "03/01/2027", "03/01/2027");
             // One day after the effective date, the smallest step that breaks the rule.
             quietly(t.s->txtEndAppDt, "06/02/2026");
         },
         {}, {795}, false},
        {"endorsement past the cancellation",
         [](GInfoValidateTest& t) {
             gstrAppMode = "ES";
             t.setEndorsement("06/01/2026", "11/01/2026", "10/01/2026");
             gstrChangeRecTypeCd = "X";
             // The box holds 11/01/2026, a month past this date, and the loaded expiry is the same
             // as this date. Once the check has put the box back, box and loaded value agree
             // again.
             gstrChangeRecDt = "10/01/2026";
         },
         // Put back, so the closing check finds the expiry as loaded.
         {}, {2538}, false},
        {"date rule 02 on new business",
         [](GInfoValidateTest& t) {
             gstrProductCd = "LIA01";
             // Dated on the inception, an effective date on new business brings a notice but no
             // stop.
             quietly(t.s->txtEndorEffDt, "05/01/2026");
         },
         {779}, {}, true},
        {"date rule 02 on a dated endorsement",
         [](GInfoValidateTest& t) {
             gstrAppMode = "ES";
             gstrProductCd = "LIA01";
             t.setEndorsement("06/01/2026", "03/01/2027", "03/01/2027");
         },
         {}, {}, true},
        {"date rule 02 on a reinstatement dated from its cancellation",
         [](GInfoValidateTest& t) {
             gstrAppMode = "IS";
             gstrProductCd = "LIA01";
             quietly(t.s->txtEndorEffDt, "06/01/2026");
         },
         {}, {}, true},
        {"date rule 02 reinstatement without effective date",
         [](GInfoValidateTest&) {
             // makeValid leaves the effective date empty, so the mode and the product are enough
             // to cause 778.
             gstrAppMode = "IS";
             gstrProductCd = "LIA01";
         },
         {778}, {}, false},
        {"date rule 02 endorsement without effective date",
         [](GInfoValidateTest&) {
             gstrAppMode = "ES";
             gstrProductCd = "LIA01";
         },
         {778}, {}, false},
        {"proposal after expiry", [](GInfoValidateTest& t) { quietly(t.s->txtProposalDt, "03/02/2027"); }, {1116}, {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeValid();
        c.change(*this);
        EXPECT_EQ(validate(), c.passes);
        QStringList expectedBoxes;
        for (qint32 n : c.boxed) expectedBoxes << GetMessageText(n);
        EXPECT_EQ(boxes->texts(), expectedBoxes);
        QStringList expectedLines;
        for (qint32 n : c.listed) expectedLines << GetMessageText(n);
        EXPECT_EQ(listed, expectedLines);
        // However many lines were collected, the list is shown once; the cases with two lines
        // would give 2 here if each rule opened its own.
        EXPECT_EQ(listShown, c.listed.isEmpty() ? 0 : 1);
    }

    // The proposal after the expiry is a plain box that empties the expiry for a new entry.
    makeValid();
    quietly(s->txtProposalDt, "03/02/2027");
    EXPECT_FALSE(validate());
    EXPECT_EQ(boxes->boxes()[0].icon(), 0);
    EXPECT_TRUE(IsDateBlank(s->txtExpDt->text())) << s->txtExpDt->text().toStdString();
    EXPECT_EQ(focused(), "txtExpDt");

    // The endorsement expiry past the cancellation is put back.
    makeValid();
    gstrAppMode = "ES";
    setEndorsement("06/01/2026", "11/01/2026", "10/01/2026");
    gstrChangeRecTypeCd = "X";
    gstrChangeRecDt = "10/01/2026";
    EXPECT_FALSE(validate());
    EXPECT_EQ(s->txtEndorExpDt->text(), "10/01/2026");
}

TEST_F(GInfoValidateTest, MasterPolicyPeriodByItsKindAndTheLink) {
    // A sister and a primary policy beside the demo master P000000006 (April 2026 to April 2027).
    server->sql("INSERT INTO tpolicy (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                "inception_dt, expiry_dt, master_link_type_cd) VALUES "
                "('001', 'P000000020', 0, '000000', 0, '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', 'S'), "
                "('001', 'P000000030', 0, '000000', 0, '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', 'P')");
    const struct {
        const char* master;
        // Position in the link combo. The cases pair 2 with the demo master and 3 with a master of
        // kind 'P'; the wrong pairing gives 1911 or 1912. The sister policy of kind 'S' is used
        // with position 0.
        int link;
        const char* inception;
        // Both ends of the master's period are allowed: 04/01/2026 to 04/01/2027 passes, while an
        // inception of 03/31/2026 or an expiry of 05/01/2027 is listed.
        const char* expiry;
        QList<qint32> listed;
    } cases[] = {
        {"P000000006", 2, "05/01/2026", "03/01/2027", {}},
        {"P000000006", 2, "04/01/2026", "04/01/2027", {}},
        {"P000000006", 2, "05/01/2026", "05/01/2027", {1771}},
        {"P000000006", 2, "03/31/2026", "03/01/2027", {1771}},
        {"P000000006", 3, "05/01/2026", "03/01/2027", {1911}},
        {"P000000030", 3, "05/01/2026", "03/01/2027", {}},
        {"P000000030", 3, "05/01/2026", "05/01/2027", {1913}},
        {"P000000030", 2, "05/01/2026", "03/01/2027", {1912}},
        {"P000000020", 0, "03/01/2026", "03/01/2027", {1788}},
        {"P000000020", 0, "05/01/2026", "05/01/2027", {}},  // a sister may end after its master
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.master) + " " + std::to_string(c.link) + " " + c.inception + "-" + c.expiry);
        makeValid();
        // The master's number is needed in the global as well as in the screen's box, which the
        // next line fills.
        gstrMasterPolicyNo = c.master;
        setLink(c.link, c.master);
        setDates(c.inception, c.expiry);
        EXPECT_EQ(validate(), c.listed.isEmpty());
        QStringList lines;
        for (qint32 n : c.listed) lines << GetMessageText(n);
        EXPECT_EQ(listed, lines);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }

    // The master's kind and period stay in the globals.
    EXPECT_EQ(gMasterPolicy.kind, "S");
    EXPECT_EQ(gMasterPolicy.periodStartDt, QDate(2026, 4, 1));
    EXPECT_EQ(gMasterPolicy.periodEndDt, QDate(2027, 4, 1));

    // Without an answer the earlier kind and period are checked.
    makeValid();
    gMasterPolicy.kind = "S";
    gMasterPolicy.periodStartDt = QDate(2026, 6, 1);
    gMasterPolicy.periodEndDt = QDate(2027, 6, 1);
    // No policy has this number, so the query leaves the kind and period set above. The inception
    // of 05/01/2026 lies before the start of 06/01/2026, which a sister policy may not do.
    gstrMasterPolicyNo = "P000000099";
    EXPECT_FALSE(validate());
    EXPECT_EQ(listed, texts({1788}));
}

TEST_F(GInfoValidateTest, UnderlyerNeedsTheMastersProductAndEachProducerInItsRole) {
    // The master's latest version: main producer "1", second BRK001, additional AGT9.
    server->sql("UPDATE tpolicy SET sub_producer_cd = 'BRK001', addl_producer_cd = 'AGT9' "
                "WHERE policy_no = 'P000000006'");
    const struct {
        const char* name;
        const char* master;
        std::vector<ProducerRow> producers;
        QList<qint32> listed;
        // Counts the questions and not only the result, since the third case would be refused
        // either way; one question proves that the walk stopped at AGT9.
        int asked;  // producer questions sent
    } cases[] = {
        {"every producer in its role", "P000000006", {{1, "1", 10, 50}, {2, "BRK001", 10, 50}}, {}, 2},
        {"one in another role", "P000000006", {{1, "1", 10, 50}, {2, "AGT9", 10, 50}}, {12085}, 2},
        // The walk ends at the first "N": the "Y" after it does not count.
        {"first one not on the master", "P000000006", {{1, "AGT9", 10, 50}, {2, "BRK001", 10, 50}}, {12085}, 1},
        // Supervisors and related producers are not asked about; nobody asked is no "Y".
        {"nobody to ask", "P000000006", {{1, "", 10, 100}, {4, "SUP1", 0, 0}, {5, "REL1", 0, 0}}, {12085}, 0},
        {"not a registered master", "P000000007", {{1, "1", 10, 100}}, {12084}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeValid();
        gstrMasterLinkType = "U";
        gstrMasterPolicyNo = c.master;
        setLink(2, c.master);
        setProducers(c.producers);
        bool passed = false;
        // The check runs inside the traced block, and its result leaves through the captured
        // variable, so one run yields both the commands and the answer.
        const QStringList sent = traced([&] { passed = validate(); });
        EXPECT_EQ(passed, c.listed.isEmpty());
        QStringList lines;
        for (qint32 n : c.listed) lines << GetMessageText(n);
        EXPECT_EQ(listed, lines);
        EXPECT_EQ(sent.filter("CL_CHN_CHECK_MPPRODUCER ").size(), c.asked) << sent.join("\n").toStdString();
    }
    // Uses what the last case left behind: producer "1" and master P000000007. Reordering the
    // table would change the expected command.
    EXPECT_TRUE(traced([&] { validate(); })
                    .contains("execute CL_CHN_CHECK_MPPRODUCER '1','P000000007','L'"));
}

TEST_F(GInfoValidateTest, ZeroCommissionIsAskedAboutAndYesGoesBackToTheProducers) {
    const struct {
        const char* mode;
        bool producerChange;
        int answer;  // 0: no question
        bool passes;
    } cases[] = {
        {"NS", false, forms::vbYes, false},
        {"NS", false, forms::vbNo, true},
        {"ES", true, forms::vbYes, false},
        {"ES", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.producerChange ? " code 33" : ""));
        makeValid();
        // A plain endorsement is not asked about a commission of zero; one that changes the
        // producer is, as new business is.
        gstrAppMode = c.mode;
        gbProducerChangeEndt = c.producerChange;
        // The share stays at 100, so the totals hold and the zero commission is the only thing
        // left to raise.
        setProducers({{1, "1", 0, 100}});
        // Queued beforehand because the box is answered while validate() is still running.
        if (c.answer) boxes->queueAnswer(c.answer);
        EXPECT_EQ(validate(), c.passes);
        if (!c.answer) {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            continue;
        }
        ASSERT_EQ(boxes->texts(), texts({12111}));
        EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNo);
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbQuestion);
        EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
        // Checked for both answers: the producers' tab is in front even when No lets the check
        // pass.
        EXPECT_EQ(s->SSTab->currentIndex(), 2);
    }
}

TEST_F(GInfoValidateTest, PriorAndRenewedPoliciesMustHaveEndedByTheInception) {
    // A policy may begin on the day the earlier one expires, but not the day before: for an expiry
    // of 03/01/2027, 02/28/2027 is refused and 03/01/2027 passes. The number P000000099 matches no
    // policy and is let through, and an endorsement is not held to the rule at all.
    const struct {
        const char* mode;
        const char* wip;
        const char* prior;
        const char* inception;
        qint32 message;
    } cases[] = {
        // P000000001 expires on 1 March 2027.
        {"NS", "W000000001", "P000000001", "02/28/2027", 12165},
        {"NS", "W000000001", "P000000001", "03/01/2027", 0},
        {"NS", "W000000001", "P000000099", "02/28/2027", 0},
        {"ES", "W000000001", "P000000001", "02/28/2027", 0},
        // W900000012 renews P000000002, which expires on 15 January 2027.
        {"RS", "W900000012", "", "01/14/2027", 12159},
        {"RS", "W900000012", "", "01/15/2027", 0},
        {"RS", "W000000001", "", "01/14/2027", 0},  // tied to no issued policy
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.prior + " " + c.inception);
        makeValid();
        gstrAppMode = c.mode;
        gstrRefNo = c.wip;
        gstrPriorPolicyNo = c.prior;
        // The expiry is later than each inception in the table, so the order of the policy's own
        // dates never interferes.
        setDates(c.inception, "01/14/2028");
        EXPECT_EQ(validate(), c.message == 0);
        EXPECT_EQ(boxes->texts(), c.message ? texts({c.message}) : QStringList());
        if (c.message == 12165) {
            EXPECT_EQ(s->SSTab->currentIndex(), 1);
        }
    }
    makeValid();
    gstrAppMode = "RS";
    // The trailing blanks here and in the iteration must be gone from the command that is sent, as
    // the expected text shows.
    gstrRefNo = "W900000012 ";
    gstrWipIterNo = "1 ";
    EXPECT_TRUE(traced([&] { validate(); }).contains("execute cl_chn_check_status '7', 'W900000012', '1'"));
}

TEST_F(GInfoValidateTest, AFailedQueryStopsTheChecksExceptForTheMultinationalRowsAndTheMastersProduct) {
    const struct {
        const char* procedure;
        std::function<void(GInfoValidateTest&)> change;
        // Two failures are not treated as a stop of their own. Without the multinational rows the
        // check passes, and without the master's product it goes on and lists 12084.
        bool passes;
        QList<qint32> listed;
    } cases[] = {
        {"cl_cr_check_wip_master_policy",
         [](GInfoValidateTest&) { gstrMasterPolicyNo = "P000000006"; }, false, {}},
        {"CL_CHN_CHECK_MPPRODUCER",
         [](GInfoValidateTest& t) {
             gstrMasterLinkType = "U";
             t.setLink(2, "P000000006");
         },
         false, {}},
        {"CL_CHN_GET_XQ5BPOLICY", [](GInfoValidateTest&) { gstrPriorPolicyNo = "P000000001"; }, false, {}},
        {"cl_chn_check_status",
         [](GInfoValidateTest&) {
             gstrAppMode = "RS";
             gstrRefNo = "W900000012";
         },
         false, {}},
        {"cl_cr_tmultnatw_prs", [](GInfoValidateTest&) { gstrPolDetManagerCd = "B"; }, true, {}},
        {"CL_CHN_CHECK_MPPRODUCT",
         [](GInfoValidateTest& t) {
             gstrMasterLinkType = "U";
             gstrMasterPolicyNo = "P000000006";
             t.setLink(2, "P000000006");
         },
         false, {12084}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        makeValid();
        // Listed before the failing question, and never shown when it stops the checks.
        if (!c.passes && c.listed.isEmpty()) setDates("05/01/2026", "05/01/2026");
        c.change(*this);
        // Built after the case's changes and restored when the iteration ends, so the refusal
        // covers just this one validate().
        const FailingProcedure failing(QString::fromLatin1(c.procedure));
        EXPECT_EQ(validate(), c.passes);
        // The database layer has said why; nothing else is shown.
        ASSERT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes->texts()[0].contains("refused for the test")) << boxes->texts()[0].toStdString();
        QStringList lines;
        for (qint32 n : c.listed) lines << GetMessageText(n);
        EXPECT_EQ(listed, lines);
    }
}

TEST_F(GInfoValidateTest, ChangedEndorsementExpiryIsToldAfterAStopAndAfterAPass) {
    const struct {
        const char* name;
        const char* mode;
        const char* expiry;  // of the endorsement, as the box holds it now
        bool extends;
        bool stops;
        QList<qint32> boxed;
    } cases[] = {
        {"changed, passes", "ES", "02/01/2027", false, false, {1737}},
        {"changed, stops", "ES", "02/01/2027", false, true, {6, 1737}},
        {"changed out of sequence", "OS", "02/01/2027", false, false, {1737}},
        {"extends the period", "ES", "02/01/2027", true, false, {}},
        {"unchanged", "ES", "03/01/2027", false, false, {}},
        {"new business", "NS", "02/01/2027", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeValid();
        gstrAppMode = c.mode;
        gbExtendPolPeriod = c.extends;
        // Box and loaded expiry start out equal; the next line then changes the box alone, which
        // is the difference the closing check looks for.
        setEndorsement("06/15/2026", "03/01/2027", "03/01/2027");
        quietly(s->txtEndorExpDt, c.expiry);
        // Stops the checks early with message 6. 1737 must still follow, so the closing check has
        // to run on the failing way out as well as on the passing one.
        if (c.stops) quietly(s->txtInsuredName, "");
        EXPECT_EQ(validate(), !c.stops);
        QStringList expected;
        for (qint32 n : c.boxed) expected << GetMessageText(n);
        EXPECT_EQ(boxes->texts(), expected);
        if (!c.boxed.isEmpty()) {
            // The last box is the one about the expiry, also when a stop has put another before
            // it. It is marked critical even though the check may have passed.
            EXPECT_EQ(boxes->boxes().last().icon(), forms::vbCritical);
        }
    }
}

}  // namespace
}  // namespace koru::test
