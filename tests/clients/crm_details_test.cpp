// The CRM screen: the client's CRM fields to the screen and back, the frames by kind, the
// language list, the date boxes, OK and Cancel; and the type choice of the client screen.
#include "clients/CHNCRMDetails_cr.h"
#include "clients/frmCHNCRMDetails.h"
#include "clients/frmThClientInfo.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "tests/clients/client_info_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the CRM screen through the shared gClientRecord: each test puts a record there, opens the
// screen, acts on its widgets and compares the record afterwards. A direct call of sSaveCRM checks
// the plain copy back, while a click on cmdOK also drops the fields of the kind not shown. Edits
// live in the widgets until one of these two runs, so Cancel has nothing to undo in the record.
// Tests that click release the screen into a QPointer first, because closing destroys it, and call
// settle() before they look at the outcome.
class CRMDetailsTest : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        // The language rows have to be in place before a screen opens, since the records below
        // expect code 2 to be found in the list.
        loadDemoRows("office.sql", {"tlanguage"});
        // Action 2 is the editable use, in which OK empties fields and Cancel asks; the tests for
        // view-only use set 3 themselves.
        giClientAction = 2;
    }
    // A client of that type with a value in every CRM field.
    static ClientRecord crmClient(const QString& type) {
        // Fields of organisations and of individuals are both filled whatever the type, so a test
        // can see which side an OK empties and which it keeps.
        ClientRecord r;
        r.ClientId = "8000042";
        r.InsuredTypeCd = type;
        // Dates go in through DateToText, so the stored text has the same form as the text the
        // tests compare with.
        r.CustomerSinceDt = DateToText(QDate(2019, 3, 1));
        r.PreferredLanguageCd = "2";
        r.CustomerLevel = "Gold";
        r.GPWActual = "1250000";
        r.GPWBudget = "1400000";
        r.SatisfactionScore = "8";
        r.LoyaltyIndex = "High";
        r.BehaviorMode = "Loyal";
        r.BankCode = "ICBC";
        r.CreditCardNo = "4111222233334444";
        r.CreditCardExpDt = DateToText(QDate(2027, 9, 30));
        r.CreditCardStatus = "Active";
        r.CreditCardCode = "CVC-4711";
        r.MethodOfPayment = "Transfer";
        r.DontMailMktgLiterature = "1";
        r.CustomerSegment = "Logistics";
        r.RegistrationNo = "REG-1";
        r.BusinessScope = "Freight";
        r.Website = "example.com";
        r.MajorShareholders = "Founders";
        r.PaidInCapital = "5000000";
        r.HiredDt = DateToText(QDate(2010, 6, 1));
        r.Occupation = "Engineer";
        r.SSNo = "SS-998877";
        return r;
    }
};

TEST_F(CRMDetailsTest, EveryFieldReachesTheScreenAndComesBack) {
    struct Box {
        const char* name;
        // A function for each box picks the field out of the record, trimmed, so the fill behind a
        // value does not count in the comparison.
        std::function<QString(const ClientRecord&)> field;
    };
    // The names must match the object names on the screen, as the boxes are looked up by them. The
    // premium figures stay out of this table because they are compared with their fill, further
    // down.
    const Box boxesShown[] = {
        {"txtDateBecomingQORCust", [](const ClientRecord& r) { return r.CustomerSinceDt.trimmed(); }},
        {"txtCustomerLevel", [](const ClientRecord& r) { return r.CustomerLevel.trimmed(); }},
        {"txtSatisfactionScore", [](const ClientRecord& r) { return r.SatisfactionScore.trimmed(); }},
        {"txtLoyaltyIndex", [](const ClientRecord& r) { return r.LoyaltyIndex.trimmed(); }},
        {"txtBehaviorMode", [](const ClientRecord& r) { return r.BehaviorMode.trimmed(); }},
        {"txtBankCode", [](const ClientRecord& r) { return r.BankCode.trimmed(); }},
        {"txtCreditCardNo", [](const ClientRecord& r) { return r.CreditCardNo.trimmed(); }},
        {"txtCreditCardExpDt", [](const ClientRecord& r) { return r.CreditCardExpDt.trimmed(); }},
        {"txtCreditCardStatus", [](const ClientRecord& r) { return r.CreditCardStatus.trimmed(); }},
        {"txtCreditCardCode", [](const ClientRecord& r) { return r.CreditCardCode.trimmed(); }},
        {"txtMethodOfPayment", [](const ClientRecord& r) { return r.MethodOfPayment.trimmed(); }},
        {"txtCustomerSegment", [](const ClientRecord& r) { return r.CustomerSegment.trimmed(); }},
        {"txtRegistrationNo", [](const ClientRecord& r) { return r.RegistrationNo.trimmed(); }},
        {"txtBusinessScope", [](const ClientRecord& r) { return r.BusinessScope.trimmed(); }},
        {"txtWebsite", [](const ClientRecord& r) { return r.Website.trimmed(); }},
        {"txtMajorShareholders", [](const ClientRecord& r) { return r.MajorShareholders.trimmed(); }},
        {"intPaidInCapital", [](const ClientRecord& r) { return r.PaidInCapital.trimmed(); }},
        {"txtHiredDate", [](const ClientRecord& r) { return r.HiredDt.trimmed(); }},
        {"txtOccupation", [](const ClientRecord& r) { return r.Occupation.trimmed(); }},
        {"txtSSNo", [](const ClientRecord& r) { return r.SSNo.trimmed(); }},
    };
    // Type 04 is the organisation and 02 the individual; each runs through the whole round of
    // opening, saving and confirming.
    for (const char* type : {"04", "02"}) {
        SCOPED_TRACE(type);
        const ClientRecord original = crmClient(type);
        // The global record is what the screen reads and writes, so the untouched copy in original
        // is the yardstick for every later comparison.
        gClientRecord = original;
        auto s = openCRM();
        ASSERT_TRUE(s);
        EXPECT_TRUE(gClientRecord == original) << "opening the screen empties nothing";
        for (const Box& b : boxesShown) {
            SCOPED_TRACE(b.name);
            EXPECT_EQ(s->findChild<QLineEdit*>(b.name)->text(), b.field(original));
        }
        EXPECT_EQ(s->intGPWActual->text(), QString(original.GPWActual)) << "the premium figures as stored";
        // The figure 1250000 has 7 characters but the box holds 12: the fill of the stored field
        // is shown as well and must survive the way back.
        EXPECT_EQ(s->intGPWActual->text().size(), 12);
        // An entry holds the name filled up to 100 characters and then the code, so the text from
        // index 100 on is the code alone.
        EXPECT_EQ(forms::ListText(s->cmbLanguage).mid(100), "2");
        EXPECT_TRUE(s->chkDontMailMktgLiterature->isChecked());
        const bool org = QString(type) == "04";
        EXPECT_TRUE(s->fraGeneralCRM->isEnabled());
        EXPECT_EQ(s->fraOrgCRM->isEnabled(), org);
        EXPECT_EQ(s->fraIndvCRM->isEnabled(), !org);

        // This copies without confirming: an organisation still has its SSNo and HiredDt
        // afterwards, which the OK below takes away.
        s->sSaveCRM();
        EXPECT_TRUE(gClientRecord == original) << "every field comes back as it was";

        // OK confirms the kind shown: the other kind's fields go.
        s->txtCustomerLevel->setText("  Platinum ");
        s->chkDontMailMktgLiterature->setChecked(false);
        // From here the screen closes and goes by itself. Ownership is given up so that it is not
        // deleted twice, and the guard turns null once it is gone.
        QPointer<frmCHNCRMDetails> guard(s.release());
        guard->cmdOK->click();
        settle();
        EXPECT_TRUE(guard.isNull());
        const ClientRecord& r = gClientRecord;
        EXPECT_EQ(r.CustomerLevel.trimmed(), "Platinum");
        EXPECT_EQ(r.DontMailMktgLiterature.trimmed(), "0");
        // With type 04 the individual's SSNo and HiredDt go blank. With type 02 CustomerSegment
        // goes blank, but PaidInCapital becomes "0", not an empty text.
        EXPECT_EQ(r.SSNo.trimmed(), org ? "" : "SS-998877");
        EXPECT_EQ(r.HiredDt.trimmed(), org ? "" : original.HiredDt.trimmed());
        EXPECT_EQ(r.CustomerSegment.trimmed(), org ? "Logistics" : "");
        EXPECT_EQ(r.PaidInCapital.trimmed(), org ? "5000000" : "0");
    }
}

TEST_F(CRMDetailsTest, LanguageListKeepsTheCodeAfterAFullWidthNameAndFallsBackToTheUsersLanguage) {
    // As long a name as the table holds: the code still stands apart at position 101.
    server->sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) "
                "VALUES ('CHN001', 7, 'Simplified Chinese of Mainland')");
    // The new row is inserted before the screen opens, so that code 7 has an entry to be chosen.
    gClientRecord = crmClient("04");
    gClientRecord.PreferredLanguageCd = "7";
    auto s = openCRM();
    const QString item = forms::ListText(s->cmbLanguage);
    EXPECT_EQ(item.left(30), "Simplified Chinese of Mainland");
    // What the user sees is the name alone; the fill and the code stay in the item's full text.
    EXPECT_EQ(forms::ShownItemText(s->cmbLanguage, forms::ListIndex(s->cmbLanguage)), "Simplified Chinese of Mainland");
    // The name takes 30 characters and the blanks 70, which puts the code at index 100, the place
    // where a reader of the item looks for it.
    EXPECT_EQ(item.mid(30, 70), QString(70, ' '));
    EXPECT_EQ(item.mid(100), "7");
    s->sSaveCRM();
    EXPECT_EQ(gClientRecord.PreferredLanguageCd, "7");

    // With no stored language the screen proposes the one in gstrLanguageID. Saving then writes
    // that proposal to the record, so an empty code does not stay empty.
    gClientRecord.PreferredLanguageCd = QString();
    gstrLanguageID = "1";
    auto fallback = openCRM();
    EXPECT_EQ(forms::ListText(fallback->cmbLanguage).mid(100), "1");
    fallback->sSaveCRM();
    EXPECT_EQ(gClientRecord.PreferredLanguageCd, "1");
}

TEST_F(CRMDetailsTest, BlankDateMaskIsStoredEmptyAndABadDateKeepsTheFocus) {
    gClientRecord = crmClient("02");
    auto s = openCRM();
    // If the mask were empty, the next step would only clear the box and say nothing about masks.
    ASSERT_FALSE(s->txtHiredDate->BlankMask().isEmpty());
    // Two ways of having no date: the bare mask in one box and no text at all in the other. Both
    // must be stored as empty, while the untouched customer date keeps its value.
    s->txtHiredDate->setText(s->txtHiredDate->BlankMask());
    s->txtCreditCardExpDt->clear();
    s->sSaveCRM();
    EXPECT_EQ(gClientRecord.HiredDt.trimmed(), "");
    EXPECT_EQ(gClientRecord.CreditCardExpDt.trimmed(), "");
    EXPECT_EQ(gClientRecord.CustomerSinceDt.trimmed(), DateToText(QDate(2019, 3, 1)));

    // A half-filled mask is a wrong date and not a blank one: the check returns true and message
    // 2136 appears once.
    s->txtDateBecomingQORCust->setText("03/__/____");
    EXPECT_TRUE(CHNCRMDetails_cr::txtDate_LostFocus_Core(s->txtDateBecomingQORCust));
    EXPECT_EQ(boxes->texts(), QStringList({"<2136>"}));
}

TEST_F(CRMDetailsTest, CancelAsksExceptInViewOnlyUseAndLeavesTheRecord) {
    struct Case {
        qint16 action;
        int answer;  // 0: no question
        bool closes;
    };
    for (const Case& c : {Case{2, forms::vbNo, false}, Case{2, forms::vbYes, true}, Case{3, 0, true}}) {
        // Action and answer make one number for the failure text; action 3 without a question
        // reads 30.
        SCOPED_TRACE(c.action * 10 + c.answer);
        giClientAction = c.action;
        // Boxes of the case before would otherwise count towards the number checked below.
        boxes->clear();
        const ClientRecord original = crmClient("04");
        gClientRecord = original;
        QPointer<frmCHNCRMDetails> s = openCRM().release();
        EXPECT_EQ(forms::Locked(s->txtCustomerLevel), c.action == 3);
        s->txtCustomerLevel->setText("changed");
        // The answer has to wait in the queue before the click, because the question comes up
        // while the click is being handled.
        if (c.answer) boxes->queueAnswer(c.answer);
        s->cmdCancel->click();
        settle();
        EXPECT_EQ(boxes->boxes().size(), c.answer ? 1 : 0);
        EXPECT_EQ(s.isNull(), c.closes);
        // This holds although a box reads "changed", whether the Cancel went through or was
        // refused.
        EXPECT_TRUE(gClientRecord == original);
        if (!c.closes) {
            EXPECT_EQ(s->txtCustomerLevel->text(), "changed");
            // A refused Cancel leaves the screen open, and after release() nothing else owns it,
            // so the case removes it before the next one opens another.
            delete s;
        }
    }
    // View-only OK copies the values back and empties nothing.
    giClientAction = 3;
    // The record is an organisation that also holds an SSNo and a HiredDt. An OK under action 2
    // would blank both; under action 3 they must still be there.
    gClientRecord = crmClient("04");
    const ClientRecord original = gClientRecord;
    QPointer<frmCHNCRMDetails> s = openCRM().release();
    s->cmdOK->click();
    settle();
    EXPECT_TRUE(gClientRecord == original);
}

TEST_F(CRMDetailsTest, TypeChangeEmptiesTheOtherKindOnlyOnceTheCRMEntriesAreConfirmed) {
    giClientMode = 1;
    gClientRecord = crmClient("04");
    gClientRecord.ClientId = QString();
    auto info = openInfo();
    // Choosing the entry is enough to put 02 into the record; no save is called before the check.
    forms::setListIndex(info->cmbInsuredType, FindListIndexByPaddedCode(info->cmbInsuredType, "02", 60));
    EXPECT_EQ(gClientRecord.InsuredTypeCd.trimmed(), "02");
    EXPECT_EQ(gClientRecord.CustomerSegment.trimmed(), "Logistics") << "the user may still change the type back";
    EXPECT_EQ(gClientRecord.SSNo.trimmed(), "SS-998877");

    // The copy is taken after the type change, so it already holds 02 together with the
    // organisation's fields. A cancelled CRM screen must give back just that mixture.
    const ClientRecord beforeCRM = gClientRecord;
    QPointer<frmCHNCRMDetails> cancelled = openCRM().release();
    EXPECT_FALSE(cancelled->fraOrgCRM->isEnabled());
    boxes->queueAnswer(forms::vbYes);
    cancelled->cmdCancel->click();
    settle();
    EXPECT_TRUE(gClientRecord == beforeCRM);

    // The second opening starts from the same mixed record, and its OK is what finally drops the
    // organisation's side.
    QPointer<frmCHNCRMDetails> confirmed = openCRM().release();
    confirmed->cmdOK->click();
    settle();
    EXPECT_EQ(gClientRecord.CustomerSegment.trimmed(), "");
    EXPECT_EQ(gClientRecord.PaidInCapital.trimmed(), "0");
    EXPECT_EQ(gClientRecord.SSNo.trimmed(), "SS-998877");
}

TEST_F(CRMDetailsTest, CardNumbersAndSocialSecurityNeverReachTheTrace) {
    // An individual is used because the OK below keeps the SSNo for type 02, so the number is
    // still in the record when the client data is loaded again.
    gClientRecord = crmClient("02");
    auto info = openInfo();
    // The screen is opened by the button, as a user does it, and then looked up among the loaded
    // screens.
    info->cmdCRM->click();
    auto* crm = qobject_cast<frmCHNCRMDetails*>(forms::loadedScreen("frmCHNCRMDetails"));
    ASSERT_NE(crm, nullptr);
    EXPECT_EQ(crm->txtCreditCardNo->text(), "4111222233334444") << "the screen shows them as they are";
    EXPECT_EQ(crm->txtSSNo->text(), "SS-998877");
    crm->cmdOK->click();
    settle();
    info->frmThClientInf_Loaddata();
    const QString t = trace();
    // Shows that the trace was recording at all; with an empty trace the checks for the numbers
    // would pass without proving anything.
    EXPECT_TRUE(t.contains("cl_cr_get_all_languages")) << t.toStdString();
    for (const char* secret : {"4111222233334444", "CVC-4711", "SS-998877"}) EXPECT_FALSE(t.contains(secret)) << secret;
}

}  // namespace
}  // namespace koru::test
