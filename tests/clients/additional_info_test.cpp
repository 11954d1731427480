// The additional information of an individual and of an organisation: every field from the
// client record to the screen and back, the SIC lists following the industry class, entries that
// are no value of their kind refused with their message, Cancel and view mode; and the money
// fields kept exactly through a save and a load.
#include "clients/client_load.h"
#include "clients/client_save.h"
#include "clients/frmClientAdditionallnfo.h"
#include "clients/frmOrgGroupDetail.h"
#include "common/services/addresslists.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "tests/clients/client_info_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

// For valid literals only: the result of the parse is dereferenced without a check.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// The tests put a complete record in gClientRecord, open one of the two screens by name, change
// its boxes and press OK or Cancel. They then compare the global record with the copy they kept.
// The screens share that record with the rest of the client entry, so fields they do not show must
// come through unchanged.
class AdditionalInfoTest : public ClientInfoSession {
protected:
    void SetUp() override {
        ClientInfoSession::SetUp();
        // The numbered messages show as their number in angle brackets, which is what the refusal
        // cases compare. The macro stops SetUp if the helper fails, since a fatal failure inside
        // it would otherwise only end the helper.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({46, 2136, 14140, 14141}));
    }
    // Starts from a full client and sets the fields of this screen to known values. The birth date
    // goes through DateToText, so it has the same text form the screen shows.
    static ClientRecord individual() {
        ClientRecord r = fullClient("02");
        r.Title = "Dr";
        r.BirthDt = DateToText(QDate(1970, 6, 15));
        r.Sex = "F";
        r.MaritalStatus = "Married";
        r.Salary = money("123456.78");
        r.OccupationCd = "02";
        r.RaceCd = "Han";
        r.TaxExemptFg = "Y";
        return r;
    }
    // The three industry codes belong together: SIC 4212 is offered under class TRN, and sub-SIC
    // 42 under 4212. Changing one alone would leave a code its list does not hold.
    static ClientRecord organisation() {
        ClientRecord r = fullClient("04");
        r.IndustryClassCd = "TRN";
        r.SICCd = "4212";
        r.SubSICCd = "42";
        r.DunsNo = "65-432-1987";
        r.EmployeeCount = "850";
        r.Wages = money("68000000.5");
        r.TotalSales = money("1234567890.55");
        r.InceptionDt = DateToText(QDate(1998, 3, 1));
        r.MajorClientGroupCd = "GWL";
        r.LocationCd = "HQ";
        return r;
    }
    // The screen is created by its name. The cast gives null if another type comes back, so
    // callers assert the pointer before using it.
    static frmClientAdditionallnfo* openIndividual() {
        return qobject_cast<frmClientAdditionallnfo*>(forms::createScreen("frmClientAdditionallnfo"));
    }
    static frmOrgGroupDetail* openOrganisation() {
        return qobject_cast<frmOrgGroupDetail*>(forms::createScreen("frmOrgGroupDetail"));
    }
    // Finds an entry by the code stored as its data, not by its visible text. A missing code fails
    // here and leaves the selection as it was.
    static void pickCode(QComboBox* list, const QString& code) {
        const int at = list->findData(code);
        ASSERT_GE(at, 0) << code.toStdString();
        forms::setListIndex(list, at);
    }
};

TEST_F(AdditionalInfoTest, AnIndividualsFieldsReachTheScreenAndComeBackAsTyped) {
    const ClientRecord original = individual();
    gClientRecord = original;
    QPointer<frmClientAdditionallnfo> s = openIndividual();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Individual Additional Information");
    EXPECT_EQ(s->cmbTitle->currentText(), "Dr");
    EXPECT_EQ(s->txtBirthDate->text(), original.BirthDt.trimmed());
    EXPECT_EQ(ListEntryCode(s->cmbSex->currentText(), 45), "F");
    EXPECT_EQ(s->txtMaritalStatus->text(), "Married");
    EXPECT_EQ(s->txtSalary->text(), "123,456.78");
    EXPECT_EQ(ListEntryCode(s->cmbOccupation->currentText(), 45), "02");
    EXPECT_EQ(s->txtRace->text(), "Han");
    EXPECT_TRUE(s->chkTaxExempt->isChecked());

    // OK with nothing changed gives back the very record.
    s->cmdOK->click();
    settle();
    EXPECT_TRUE(s.isNull());
    // The whole record is compared, so a field that lost digits, changed its format or was emptied
    // on the way through the screen is caught even if no line above names it.
    EXPECT_TRUE(gClientRecord == original);

    s = openIndividual();
    s->cmbTitle->setEditText("Prof");
    s->txtSalary->setText("9,876,543.21");
    // Matching from the start of the text keeps "Male" from finding "Female", which contains the
    // same letters in lower case.
    s->cmbSex->setCurrentIndex(s->cmbSex->findText("Male", Qt::MatchStartsWith));
    s->txtBirthDate->setText(DateToText(QDate(1981, 12, 2)));
    s->txtMaritalStatus->setText(" Single ");
    s->chkTaxExempt->setChecked(false);
    s->cmdOK->click();
    settle();
    const ClientRecord& r = gClientRecord;
    EXPECT_EQ(r.Title.trimmed(), "Prof");
    EXPECT_EQ(r.Salary, money("9876543.21"));
    EXPECT_EQ(r.Sex.trimmed(), "M");
    EXPECT_EQ(r.BirthDt.trimmed(), DateToText(QDate(1981, 12, 2)));
    EXPECT_EQ(r.MaritalStatus.trimmed(), "Single");
    EXPECT_EQ(r.TaxExemptFg.trimmed(), "N");
    EXPECT_EQ(r.OccupationCd.trimmed(), "02");
    EXPECT_EQ(r.LastName.trimmed(), "Zhang") << "the client screen's own fields stay";
}

TEST_F(AdditionalInfoTest, AnOrganisationsFieldsReachTheScreenAndTheSicListsFollowTheIndustryClass) {
    const ClientRecord original = organisation();
    gClientRecord = original;
    QPointer<frmOrgGroupDetail> s = openOrganisation();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), "Organization/Group Additional Information");
    EXPECT_EQ(CascadeCode(s->cmbIndustryClass), "TRN");
    EXPECT_EQ(CascadeCode(s->cmbSIC), "4212");
    EXPECT_EQ(CascadeCode(s->cmbSubSIC), "42");
    EXPECT_EQ(s->cmbSubSIC->count(), 2) << "the sub-SICs of 4212 only";
    EXPECT_EQ(s->txtDunsNo->text(), "65-432-1987");
    EXPECT_EQ(s->txtEmployees->text(), "850");
    // Amounts are shown with grouping and two decimals, so 68000000.5 reads 68,000,000.50. The OK
    // below has to turn that text back into the equal amount.
    EXPECT_EQ(s->txtWages->text(), "68,000,000.50");
    EXPECT_EQ(s->txtTotalSales->text(), "1,234,567,890.55");
    EXPECT_EQ(s->txtInceptionDate->text(), original.InceptionDt.trimmed());
    EXPECT_EQ(s->txtMajorClientGroup->text(), "GWL");
    EXPECT_EQ(s->txtLocationCd->text(), "HQ");
    s->cmdOK->click();
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_TRUE(gClientRecord == original);

    // Another industry class offers its own SICs, and the SIC its sub-SICs.
    s = openOrganisation();
    pickCode(s->cmbIndustryClass, "MFG");
    EXPECT_EQ(s->cmbSIC->findData("4212"), -1);
    // The new class has no SIC chosen yet, so there is nothing to offer a sub-SIC for, and the old
    // 42 must not remain.
    EXPECT_EQ(CascadeCode(s->cmbSubSIC), "");
    pickCode(s->cmbSIC, "2211");
    EXPECT_EQ(CascadeCode(s->cmbSubSIC), "11") << "a single sub-SIC is taken";
    // Emptied number boxes are accepted and kept as zero, "0" for the employees and a zero amount
    // for the wages. The sales box is not touched and must keep its amount.
    s->txtEmployees->clear();
    s->txtWages->clear();
    s->cmdOK->click();
    settle();
    const ClientRecord& r = gClientRecord;
    EXPECT_EQ(r.IndustryClassCd.trimmed(), "MFG");
    EXPECT_EQ(r.SICCd.trimmed(), "2211");
    EXPECT_EQ(r.SubSICCd.trimmed(), "11");
    EXPECT_EQ(r.EmployeeCount.trimmed(), "0");
    EXPECT_TRUE(r.Wages.isZero());
    EXPECT_EQ(r.TotalSales, original.TotalSales);
}

TEST_F(AdditionalInfoTest, AnEntryOfTheWrongKindIsRefusedWithItsMessageAndNothingIsWritten) {
    struct Case {
        bool organisation;
        const char* box;
        const char* typed;
        const char* said;
    };
    // An amount may have only one decimal point and must fit the money type, so seventeen digits
    // are refused like plain letters. 02/30/1970 has the form of a date but is no day of the
    // calendar. The number of employees has to be whole and not negative, with a message of its
    // own.
    const Case cases[] = {
        {false, "txtSalary", "12abc", "<14140>"},
        {false, "txtSalary", "1.2.3", "<14140>"},
        {false, "txtBirthDate", "02/30/1970", "<46>"},
        {true, "txtWages", "lots", "<14140>"},
        {true, "txtTotalSales", "99999999999999999", "<14140>"},
        {true, "txtEmployees", "12.5", "<14141>"},
        {true, "txtEmployees", "-3", "<14141>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        boxes->clear();
        const ClientRecord original = c.organisation ? organisation() : individual();
        gClientRecord = original;
        // Both screens are held as their common base class so that one loop can serve them. The
        // controls are therefore found by object name.
        QPointer<QDialog> s = c.organisation ? static_cast<QDialog*>(openOrganisation())
                                             : static_cast<QDialog*>(openIndividual());
        auto* box = s->findChild<QLineEdit*>(c.box);
        ASSERT_TRUE(box);
        box->setText(QString::fromLatin1(c.typed));
        // A change elsewhere must not reach the record either.
        s->findChild<QLineEdit*>(c.organisation ? "txtDunsNo" : "txtRace")->setText("changed");
        s->findChild<QPushButton*>("cmdOK")->click();
        settle();
        // Asserted because the steps below need a living screen. It is then deleted by hand, since
        // a refused OK does not close it.
        ASSERT_FALSE(s.isNull()) << "the screen stays for a correction";
        EXPECT_EQ(boxes->texts(), QStringList{c.said});
        EXPECT_TRUE(gClientRecord == original);
        delete s;
    }
}

TEST_F(AdditionalInfoTest, CancelLeavesTheRecordAndViewModeLocksEveryEntry) {
    for (const bool organisationScreen : {false, true}) {
        // Mode 0 is the view mode and mode 2 allows changes. The mode is global and has to be set
        // before the screen is created, because the locks are checked right after opening.
        for (const qint16 mode : {qint16(2), qint16(0)}) {
            SCOPED_TRACE(QString("%1 mode %2").arg(organisationScreen).arg(mode).toStdString());
            giClientMode = mode;
            const ClientRecord original = organisationScreen ? organisation() : individual();
            gClientRecord = original;
            QPointer<QDialog> s = organisationScreen ? static_cast<QDialog*>(openOrganisation())
                                                     : static_cast<QDialog*>(openIndividual());
            auto* amount = s->findChild<QLineEdit*>(organisationScreen ? "txtWages" : "txtSalary");
            auto* list = s->findChild<QComboBox*>(organisationScreen ? "cmbSIC" : "cmbSex");
            const bool view = mode == 0;
            EXPECT_EQ(forms::Locked(amount), view);
            EXPECT_EQ(list->isEnabled(), !view);
            EXPECT_EQ(s->findChild<QPushButton*>("cmdOK")->isEnabled(), !view);
            EXPECT_TRUE(s->findChild<QPushButton*>("cmdCancel")->isEnabled());
            // Setting the text from code works on a locked box too, so in both modes the screen
            // holds a changed amount when Cancel is pressed, and the record must still not receive
            // it.
            amount->setText("1");
            s->findChild<QPushButton*>("cmdCancel")->click();
            settle();
            EXPECT_TRUE(s.isNull());
            EXPECT_TRUE(gClientRecord == original);
        }
    }
}

// The money of the record is exact from the screen to the store and back: a sales figure of
// thirteen characters once lost its last decimal in the record.
TEST_F(AdditionalInfoTest, SalaryWagesAndSalesKeepEveryCentThroughASaveAndALoad) {
    // Each record is taken by value because it is changed below and then serves as the expected
    // result after the load has overwritten gClientRecord.
    for (ClientRecord start : {individual(), organisation()}) {
        SCOPED_TRACE(start.InsuredTypeCd.trimmed().toStdString());
        // Without a client id or contact id the record goes in as a new client. The producers are
        // emptied as well, and the main address is set by the helper.
        start.ClientId = QString();
        start.ContactId = 0;
        for (ClientProducerSlot& p : start.Producers) p = ClientProducerSlot{};
        tianjinMainAddress(start);
        gClientRecord = start;
        ASSERT_TRUE(InsertClientRecord()) << boxes->texts().join(" | ").toStdString();
        // The insert leaves the new client's id in the record. It is handed over in this global,
        // from which the load takes the client to read.
        gstrSelProducerCd = gClientRecord.ClientId;
        ASSERT_TRUE(LoadClientRecord());
        // Compared with the local copy, not with the record that was saved, so an amount altered
        // by either the save or the load shows up.
        EXPECT_EQ(gClientRecord.Salary, start.Salary);
        EXPECT_EQ(gClientRecord.Wages, start.Wages);
        EXPECT_EQ(gClientRecord.TotalSales, start.TotalSales);
    }
}

}  // namespace
}  // namespace koru::test
