// The save command of the general-information record as the full screen and its quick-quote twin
// build it, and what the real engine keeps of it.
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/numbering.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/GInfoRecords_cr.h"
#include "newbusiness/GInfoSave_cr.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/edits.h"
#include "shell/security.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/newbusiness/qq_screen_fixture.h"
#include "tests/worksheet/money.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Holds the same policy in globals and on two screens, so one expected argument list can check
// both builders of the save text. A test changes a global or a box, makes the same change in a
// copy of expected(), and compares PrepareGenScreenBuf with join() of that copy, character by
// character.
class GInfoSaveRecordTest : public GInfoTest {
public:
    // The record and the boxes are filled only after both screens exist, so anything opening them
    // left in those globals or boxes is overwritten. The messages are cleared last, so the tests'
    // closing checks for no message cover only their own work.
    void SetUp() override {
        GInfoTest::SetUp();
        knownProducts();
        startNewBusiness();
        full = openScreen();
        qq = new QQScreenFixture;
        ASSERT_TRUE(qq->missing.isEmpty()) << qq->missing.join(' ').toStdString();
        setRecord();
        fill(*full);
        fill(*qq);
        boxes->clear();
    }
    // The globals outlive the test, so whatever a case may have set is put back here. The screens
    // are deleted before the base fixture is torn down. Both pointers are QPointers, so a screen
    // already gone, or never made because SetUp stopped early, is a harmless null delete.
    void TearDown() override {
        delete full.data();
        delete qq.data();
        settle();
        ResetGeneralInfoGlobals();
        giQuoteOption = 0;
        gbAuditEndtAccepted = gbIsCBUProduct = false;
        gstrEndtStyleCd.clear();
        gstrMasterLinkType.clear();
        gstrNamedInsuredNo.clear();
        gstrPrimaryExcess.clear();
        gstrManagerTypeCd = QStringLiteral(" ");
        GInfoTest::TearDown();
    }

    // The policy in work's globals, each code with a value of its own.
    static void setRecord() {
        // The reset comes first, so a global it covers that is not listed below cannot carry a
        // value over from an earlier case; setRecord runs again before each case of the
        // transactions test.
        ResetGeneralInfoGlobals();
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
        gstrWipIterNo = "1";
        gstrProductCd = "PRP01";
        gstrLanguageID = "1";
        gstrSubBranchCd = "SB1";
        giQuoteOption = 0;
        gstrPolDetBranchCd = "SH";
        gstrPolDetSubBranchCd = "SB1";
        gstrPolDetNoticesToCd = "N1";
        gstrPolDetIssueOfficeCd = "001";
        gstrPolDetIssueSubOfficeCd = "01";
        gstrPolDetReportOfficeCd = "002";
        gstrPolDetIssueCompanyCd = "CO1";
        gstrPolDetCountryCd = "CN";
        gstrPolDetProdSourceCd = "01";
        gstrPolDetCurrencyCd = "CNY";
        gstrPolDetManagerTypeCd = "M";
        gstrPolDetManagerCd = "M01";
        gstrPolDetProgramTypeCd = "PR";
        gstrAssumedRICo = "RI0001";
        gstrPolDetAuditFrequencyCd = "2";
        gstrLeadPolicyRefID = "LEAD-7";
        gstrPolDetServiceBureauCd = "02";
        gstrPolDetDecPageTextId = "TX1";
        gstrPolDetDistrChannelCd = "03";
        gstrTimesRenewed = "1";
        gstrPolDetBankCd = "BK1";
        gstrPolDetBankAcctNo = "ACC 9";
        gstrPolDetDeptCd = "D01";
        gstrPriorPolicyNo = "PRIOR-1";
        gstrPolDetSubmissionNo = "SUB000000012";
        gstrPolDetRenewalCd = "R";
        gstrRenewalFgCopy = "Y";
        gstrRenewalFg = "Y";
        gstrGInfoCol61 = "K9";
        glPolicyRemarksId = 41;
        gstrInsuredName = "Dragon O'Brien Ltd";
        gstrNamedInsuredNo = "8000009";
        // Cases set the link type and the audit flag, and arguments 67 and 74 are expected blank
        // unless a case says otherwise, so all three start clear.
        gstrEndtStyleCd.clear();
        gstrMasterLinkType.clear();
        gbAuditEndtAccepted = false;
    }

    // The same entries on either screen; the full screen's producers are its collection.
    void fill(GInfoScreen& s) {
        quietly(s.txtRefText, "W000000001");
        quietly(s.txtPolicy, "");
        quietly(s.txtCertNo, "");
        quietly(s.txtEndorsement, "");
        quietly(s.txtRenewalCertNo, "000000");
        quietly(s.txtClientID, "8000001");
        quietly(s.txtInceptDt, "03/01/2027");
        quietly(s.txtExpDt, "02/29/2028");
        quietly(s.txtProposalDt, "02/15/2027");
        // The casts give the braced list a single element type, which the loop needs when the
        // boxes are of different classes.
        for (QLineEdit* blank : {static_cast<QLineEdit*>(s.txtEndAppDt), static_cast<QLineEdit*>(s.txtEndorEffDt),
                                 static_cast<QLineEdit*>(s.txtEndorExpDt), static_cast<QLineEdit*>(s.txtInstallDate)})
            quietly(blank, "");
        quietly(s.txtEffectiveTime, "12:00AM");
        quietly(s.chkMailLocn1, false);
        quietly(s.chkQuilvanto, true);
        quietly(s.chkBordereaux, true);
        quietly(s.optAdmin[1], true);
        quietly(s.optPrimary, true);
        s.m_strProdCommSrc = "CL";
        s.m_strSubProdCommSrc = "PL";
        // The three shares add up to 100 and reach the text with both decimals, as arguments 86 to
        // 88.
        for (int i = 0; i < 3; ++i) quietly(s.txtParticipation[i], QStringList{"60.00", "30.00", "10.00"}[i]);
        {
            // Signals are blocked while the list is rebuilt, so clearing it and choosing the row
            // do not start the screen's own reaction to a product choice.
            const QSignalBlocker block(s.cmbProdList);
            forms::ClearList(s.cmbProdList);
            // The columns are separated by tabs. The second, 01/01/2020, is expected back as
            // argument 50 and in gvProdEffDt; the third is the product code of argument 13.
            forms::AddItem(s.cmbProdList, "Property All Risks\t01/01/2020\tPRP01\tY\t12:00AM");
            s.cmbProdList->setCurrentIndex(0);
        }
        // The full screen gets a new collection on each call, which also brings back a producer
        // that an earlier case removed. The quick quote has the same codes and rates typed into
        // boxes, but its second commission is marked as an amount, so argument 22 is 'A' there and
        // 'P' on the full screen.
        if (frmGInfoML* f = s.fullScreen()) {
            f->m_cProducers = std::make_shared<clsCHNProducers>();
            addProducer(*f, "P001", 1, 12.5f);
            addProducer(*f, "P002", 2, 2.0f);
        } else {
            quietly(s.txtProducerCd, "P001");
            quietly(s.txtSubProducerCd, "P002");
            quietly(s.txtAddlProducerCd, "");
            quietly(s.txtComm[0], "12.50");
            quietly(s.txtComm[1], "2.00");
            quietly(s.txtComm[2], "");
            quietly(s.optPct[0], true);
            quietly(s.optAmount[1], true);
            quietly(s.optPct[2], true);
        }
    }
    // The type also serves as the group number. Only type 1 gets a production share, the whole
    // 100; the others get 0.
    static void addProducer(frmGInfoML& f, const char* code, int type, float commission) {
        auto p = std::make_shared<clsCHNProducer>();
        p->setProducerCode(code);
        p->setProducerType(type);
        p->setGroup(type);
        p->setCommission(Exact(commission));
        p->setShareProd(Exact(type == 1 ? 100 : 0));
        f.m_cProducers->Add(p);
    }

    // The text the full screen sends for the record above, argument by argument (1-based).
    QMap<int, QString> expected() const {
        // These are literals except for the user ID, so changing a global in a test does not
        // change what is expected; the test must edit its copy. Texts carry their quotes and
        // doubled apostrophes, while numbers and NULL stand bare.
        const QStringList v = {
            "'001'", "'CHN001'", "'W000000001'", "'1'", "' '", "0", "0", "'000000'", "'Y'", "'8000001'",
            "'P001'", "'P002'", "'PRP01'", "'03/01/2027'", "'02/29/2028'", "'N'", "'NS'", "12.5", "'P'", "'CL'",
            "2.00", "'P'", "'PL'", QuotedText(GetUserID()), "'M01'", "'M'", "'01'", "'CNY'", "'002'", "'001'",
            "'CO1'", "'CN'", "41", "'N1'", "'02/15/2027'", "' '", "' '", "'PRIOR-1'", "'1'", "'01'",
            "' '", "'A'", "'Dragon O''Brien Ltd'", "'SH'", "'02'", "'ACC 9'", "'BK1'", "'D01'", "'NS'", "'01/01/2020'",
            "'N'", "' '", "' '", "' '", "' '", "'TX1'", "'Y'", "'X'", "' '", "'R'",
            "0", "'K9'", "' '", "' '", "'12:00AM'", "' '", "' '", "'PR'", "'03/01/2027'", "'RI0001'",
            "'SUB000000012'", "'2'", "'Y'", "' '", "'8000009'", "'03'", "'Y'", "' '", "'P'", "'02/29/2028'",
            "'LEAD-7'", "' '", "0", "'P'", "'PL'", "60.00", "30.00", "10.00", "1", "'SB1'", "'N'",
            "0", "NULL"};  // not an indication; no row version loaded yet
        QMap<int, QString> m;
        for (int i = 0; i < v.size(); ++i) m[i + 1] = v[i];
        return m;
    }
    // A save text as its separators put it: 1 to 81 by ",", 82 to 86 after ", ", the rest after ",".
    static QString join(const QMap<int, QString>& args) {
        // QMap iterates in ascending key order, which puts the arguments in their places. The
        // first follows the command name without a comma; 81 comes as ,'LEAD-7' then 82 as a
        // comma, a space and ' ', and 87 as ,30.00 without a space again.
        QString t = "CL_CHN_GENINFO_PRI ";
        for (auto it = args.begin(); it != args.end(); ++it) {
            if (it.key() > 1) t += it.key() >= 82 && it.key() <= 86 ? ", " : ",";
            t += it.value();
        }
        return t;
    }

    // QPointer turns null when its screen is destroyed, so TearDown cannot delete one twice.
    QPointer<frmGInfoML> full;
    QPointer<QQScreenFixture> qq;
};

TEST_F(GInfoSaveRecordTest, FullScreenSendsTheRecordInItsOrder) {
    // The certificate and endorsement boxes are blank here, yet arguments 6 and 7 are expected as
    // 0, while the blank policy number stays ' ' in argument 5.
    EXPECT_EQ(full->PrepareGenScreenBuf(0), join(expected()));
    // Blank number boxes say "0" afterwards.
    EXPECT_EQ(full->txtCertNo->text(), "0");
    EXPECT_EQ(full->txtEndorsement->text(), "0");
    EXPECT_EQ(gvProdEffDt, "01/01/2020");
    EXPECT_FALSE(gbIsCBUProduct);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoSaveRecordTest, TransactionsLinksAndOptionsChangeTheirArguments) {
    // A case lists only the arguments that differ from expected(). The whole text is compared, so
    // a side effect on any other argument fails too. An empty list means the setup must change
    // nothing, and a confirmation left out is 0.
    const struct {
        const char* name;
        std::function<void(GInfoSaveRecordTest&)> setUp;
        QMap<int, QString> changes;
        qint16 confirmation = 0;
    } cases[] = {
        {"confirmed", [](GInfoSaveRecordTest&) {}, {{61, "1"}}, 1},
        {"policy number 0 goes blank",
         [](GInfoSaveRecordTest& t) { quietly(t.full->txtPolicy, " 0 "); }, {}},
        {"cancellation: the policy period, the endorsement date as the cancellation",
         [](GInfoSaveRecordTest& t) {
             // A cancellation leaves 14 and 15 at the policy's own 03/01/2027 and 02/29/2028, and
             // its endorsement date goes to 37 instead.
             gstrAppMode = "XS";
             quietly(t.full->txtEndorEffDt, "07/04/2027");
             quietly(t.full->txtEndorExpDt, "02/29/2028");
         },
         {{17, "'XS'"}, {49, "'XS'"}, {37, "'07/04/2027'"}}},
        {"endorsement running a day past the policy is one-time",
         [](GInfoSaveRecordTest& t) {
             // The policy ends on 02/29/2028, so 03/01/2028 is one day later and argument 67
             // becomes 'S'. Arguments 14 and 15 take the endorsement's period, while 69 and 80
             // still hold the policy's.
             gstrAppMode = "ES";
             quietly(t.full->txtEndorEffDt, "06/01/2027");
             quietly(t.full->txtEndorExpDt, "03/01/2028");
         },
         {{17, "'ES'"}, {49, "'ES'"}, {14, "'06/01/2027'"}, {15, "'03/01/2028'"}, {67, "'S'"}}},
        {"endorsement ending with the policy keeps the style",
         [](GInfoSaveRecordTest& t) {
             gstrAppMode = "ES";
             quietly(t.full->txtEndorEffDt, "06/01/2027");
             quietly(t.full->txtEndorExpDt, "02/29/2028");
         },
         {{17, "'ES'"}, {49, "'ES'"}, {14, "'06/01/2027'"}, {15, "'02/29/2028'"}}},
        {"other endorsement kinds keep the style",
         [](GInfoSaveRecordTest& t) {
             // The dates are those of the one-time case above; only the mode differs, which shows
             // that the extra day counts for ES and not for EX.
             gstrAppMode = "EX";
             quietly(t.full->txtEndorEffDt, "06/01/2027");
             quietly(t.full->txtEndorExpDt, "03/01/2028");
         },
         {{17, "'EX'"}, {49, "'EX'"}, {14, "'06/01/2027'"}, {15, "'03/01/2028'"}}},
        {"audit endorsement is one-time", [](GInfoSaveRecordTest&) { gbAuditEndtAccepted = true; }, {{67, "'S'"}}},
        {"underlyer link goes blank", [](GInfoSaveRecordTest&) { gstrMasterLinkType = "U"; }, {}},
        {"master link", [](GInfoSaveRecordTest&) { gstrMasterLinkType = "M"; }, {{74, "'M'"}}},
        {"excess link makes the cover excess", [](GInfoSaveRecordTest&) { gstrMasterLinkType = "E"; },
         {{74, "'E'"}, {79, "'E'"}}},
        {"excess option", [](GInfoSaveRecordTest& t) { quietly(t.full->optExcess, true); }, {{79, "'E'"}}},
        {"primary link overrides the excess option",
         [](GInfoSaveRecordTest& t) {
             // Argument 79 is not listed because it must stay 'P' although the excess option is
             // chosen; only the link type in 74 changes.
             gstrMasterLinkType = "P";
             quietly(t.full->optExcess, true);
         },
         {{74, "'P'"}}},
        {"first administration option", [](GInfoSaveRecordTest& t) { quietly(t.full->optAdmin[0], true); },
         {{51, "' '"}, {58, "' '"}}},
        {"third administration option", [](GInfoSaveRecordTest& t) { quietly(t.full->optAdmin[2], true); },
         {{51, "'Y'"}, {58, "' '"}}},
        {"no second producer",
         [](GInfoSaveRecordTest& t) { t.full->m_cProducers->RemoveProducerByType(2); },
         {{12, "' '"}, {21, "0"}}},
        {"indication ends with 1", [](GInfoSaveRecordTest&) { giQuoteOption = 1; }, {{92, "1"}}},
        {"the row version loaded goes last", [](GInfoSaveRecordTest&) { gstrGInfoRowVersion = "4"; }, {{93, "4"}}},
        {"a renewal flag not confirmed yet is the record's",
         [](GInfoSaveRecordTest&) {
             // With both renewal globals blank, argument 9 falls back to the loaded
             // gstrGInfoCol35, 'N', while 57 stays blank.
             gstrRenewalFgCopy.clear();
             gstrRenewalFg = " ";
             gstrGInfoCol35 = "N";
         },
         {{9, "'N'"}, {57, "' '"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the full record. The row version and the mode are set here because
        // setRecord does not assign them itself.
        setRecord();
        gstrGInfoRowVersion.clear();
        gstrAppMode = "NS";
        fill(*full);
        // This must follow setRecord and fill, which would otherwise overwrite the case's globals
        // and boxes.
        c.setUp(*this);
        QMap<int, QString> want = expected();
        for (auto it = c.changes.begin(); it != c.changes.end(); ++it) want[it.key()] = it.value();
        EXPECT_EQ(full->PrepareGenScreenBuf(c.confirmation), join(want));
    }
    gstrGInfoRowVersion.clear();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoSaveRecordTest, BlankCodesTakeTheirDefaultsAndKeepThem) {
    // Blank is tried as an empty string, as one space and as six spaces, and each must lead to the
    // default. Some defaults are fixed, such as '04' for the channel; others come from other
    // globals, such as BR2 for the branch, or from the loaded columns, such as RI0002.
    gstrPolDetBranchCd = gstrPolDetNoticesToCd = gstrTimesRenewed = gstrPolDetManagerCd = "";
    gstrPolDetIssueOfficeCd = gstrPolDetAuditFrequencyCd = gstrPolDetDistrChannelCd = gstrPolDetDecPageTextId = " ";
    gstrAssumedRICo = QString(6, u' ');
    gstrBranchCd = "BR2";
    gstrManagerCd = "M09";
    gstrPolIssOffCd = "009";
    gstrGInfoCol68 = "RI0002";
    gstrGInfoCol57 = "TX9";
    QMap<int, QString> want = expected();
    want[34] = "'P'";
    want[39] = "'0'";
    want[44] = "'BR2'";
    want[25] = "'M09'";
    want[30] = "'009'";
    want[70] = "'RI0002'";
    want[72] = "'1'";
    want[76] = "'04'";
    want[56] = "'TX9'";
    EXPECT_EQ(full->PrepareGenScreenBuf(0), join(want));
    // The defaults stay as if chosen.
    EXPECT_EQ((QStringList{gstrPolDetBranchCd, gstrPolDetNoticesToCd, gstrTimesRenewed, gstrPolDetDistrChannelCd,
                           gstrAssumedRICo, gstrPolDetAuditFrequencyCd}),
              (QStringList{"BR2", "P", "0", "04", "RI0002", "1"}));
}

TEST_F(GInfoSaveRecordTest, ACbuProductSetsTheFlagAndTheManagerTypeDefault) {
    // The row uses the group CHN001 that setRecord puts in gstrRefGroupCd, and it must exist
    // before the text is built, since the product type is what makes the difference.
    server->sql("INSERT INTO tproduct (ref_group_cd, product_cd, product_type_cd) VALUES ('CHN001', 'CBU01', 'CBU')");
    gstrProductCd = "CBU01";
    gstrPolDetManagerTypeCd.clear();
    // Only argument 26 changes. Argument 13 stays 'PRP01', the code still selected in the product
    // list, although gstrProductCd is now CBU01.
    QMap<int, QString> want = expected();
    want[26] = "'B'";
    EXPECT_EQ(full->PrepareGenScreenBuf(0), join(want));
    EXPECT_TRUE(gbIsCBUProduct);
    EXPECT_EQ(gstrManagerTypeCd, "B");

    // The flag is worked out again at each build, so going back to an ordinary product clears it.
    gstrProductCd = "PRP01";
    full->PrepareGenScreenBuf(0);
    EXPECT_FALSE(gbIsCBUProduct);
}

TEST_F(GInfoSaveRecordTest, EnquiryBuildsOnlyTheClosingValues) {
    // The second mode is in lower case, so the check must not depend on case.
    for (const char* mode : {"QS", "qn"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        gstrPrevClaimsInd = "stale";
        const QString text = full->PrepareGenScreenBuf(0);
        // The text begins with the separator of argument 82, because the command name and
        // arguments 1 to 81 are left out.
        EXPECT_TRUE(text.startsWith(", ' ', 0, 'P', 'PL', 60.00")) << text.toStdString();
        EXPECT_FALSE(text.contains("CL_CHN_GENINFO_PRI"));
        EXPECT_EQ(gstrPrevClaimsInd, "N");  // read again all the same
    }
}

TEST_F(GInfoSaveRecordTest, QuickQuoteTakesItsBoxesAndTheExpiryAsADate) {
    QMap<int, QString> want = expected();
    // The quick quote sends the box text 12.50, where the full screen sends the producer's number
    // as 12.5.
    want[18] = "12.50";
    want[22] = "'A'";
    EXPECT_EQ(qq->PrepareGenScreenBuf(0), join(want));

    // No commission kind chosen, an additional producer with an amount, a blank expiry.
    quietly(qq->optPct[1], false);
    quietly(qq->optAmount[1], false);
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so the grouping
    // is switched off before the amount option is cleared. With neither option chosen, argument 22
    // is blank.
    qq->optAmount[1]->setAutoExclusive(false);
    quietly(qq->optAmount[1], false);
    quietly(qq->txtComm[1], "");
    // The spaces around the code must be trimmed, giving 'A007' in argument 82.
    quietly(qq->txtAddlProducerCd, " A007 ");
    quietly(qq->txtComm[2], "150");
    quietly(qq->optPct[2], false);
    quietly(qq->optAmount[2], true);
    quietly(qq->txtExpDt, "");
    want[21] = "0";
    want[22] = "' '";
    // The blank expiry shows in both places that carry it, 15 and 80, as a quoted space and not as
    // NULL.
    want[15] = "' '";
    want[80] = "' '";
    want[82] = "'A007'";
    want[83] = "150";
    want[84] = "'A'";
    EXPECT_EQ(qq->PrepareGenScreenBuf(0), join(want));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GInfoSaveRecordTest, TheEngineKeepsWhatTheLoadReadsBack) {
    const QString text = full->PrepareGenScreenBuf(0);
    // value() gives an empty string when there is no row or cell, so an empty answer fails the
    // check below instead of reading out of range.
    QVector<QStringList> answer;
    ASSERT_TRUE(ReadCommandRows(text, &answer));
    ASSERT_EQ(answer.value(0).value(0), "N");

    QVector<QStringList> rows;
    // The key is the WIP number and iteration that the save sent as arguments 3 and 4.
    ASSERT_TRUE(ReadCommandRows("exec CL_CHN_GENINFO_PRS 'W000000001', '1'", &rows));
    ASSERT_EQ(rows.size(), 1);
    const QStringList& r = rows[0];
    // Columns count from 1 in the order of the read command, not of the save: the product is
    // argument 13 there and column 7 here. The insured name was sent with a doubled apostrophe and
    // must come back with one, in column 85.
    const struct {
        int column;
        const char* value;
    } read[] = {
        {5, "P001"}, {6, "8000001"}, {7, "PRP01"}, {9, "N"}, {14, "NS"}, {15, "M01"}, {16, "M"}, {17, "01"},
        {18, "CNY"}, {19, "002"}, {20, "001"}, {21, "CO1"}, {22, "CN"}, {24, "P"}, {25, "CL"}, {27, "P"}, {28, "PL"},
        {29, "P002"}, {30, "41"}, {31, "N1"}, {34, "PRIOR-1"}, {35, "Y"}, {36, "1"}, {38, "A"}, {41, "LEAD-7"},
        {42, "SH"}, {43, "02"}, {44, "BK1"}, {45, "ACC 9"}, {46, "D01"}, {50, "N"}, {57, "TX1"}, {58, "R"},
        {61, "K9"}, {65, "PR"}, {66, "SUB000000012"}, {67, "8000009"}, {68, "RI0001"}, {70, "2"}, {71, "Y"},
        {75, "03"}, {76, "Y"}, {78, "P"}, {84, "SB1"}, {85, "Dragon O'Brien Ltd"}, {86, "01"},
    };
    for (const auto& c : read) {
        // Values are trimmed, so padding does not matter, and a row that is too short gives an
        // empty text that fails the comparison.
        SCOPED_TRACE(c.column);
        EXPECT_EQ(r.value(c.column - 1).trimmed(), QString::fromUtf8(c.value));
    }
    // These columns are only checked for being filled, as their raw text is not compared. Columns
    // 10 and 11 are then compared as formatted dates, at indexes 9 and 10.
    for (int d : {10, 11, 32, 49}) EXPECT_FALSE(r.value(d - 1).trimmed().isEmpty()) << d;
    EXPECT_EQ(FormatServerDate(r.value(9)), "03/01/2027");
    EXPECT_EQ(FormatServerDate(r.value(10)), "02/29/2028");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace koru::test
