// The instalment option of the general information on the real engine: the date the database
// proposes and the option's rules by transaction type, the instalment-date check, and the save
// of the WIP's renewal-date rules.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/numbering.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "newbusiness/GInfoInstall_cr.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoML_cr::CommitRenewalDateRules;
using GInfoML_cr::SaveRenewalDateInfo;

// Shared ground for the instalment tests: a screen opened on a new-business WIP with the demo
// instalments loaded, and helpers that pick an option or product the way the user's click would
// and read back the commands sent. The screen belongs to the fixture, so a test changes its boxes
// and globals freely but leaves deleting it to TearDown.
class GInfoInstallTest : public GInfoTest {
public:
    // The boxes are cleared last, so that a test expecting no message is not upset by one shown
    // while the screen was opening.
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        loadDemo("instalments");
        s = openScreen();
        gstrRefGroupCd = "CHN001";
        gstrProductCd = "PRP01";
        boxes->clear();
    }
    // Tracing ends first, so the teardown's own commands are not written to the file. The screen
    // has no parent to delete it, hence the explicit delete; settle() then carries out pending
    // deferred deletes while the base fixture is still up.
    void TearDown() override {
        gstrSqlTraceFile.clear();
        delete s.data();
        settle();
        GInfoTest::TearDown();
    }

    // Commands sent from now on go to the trace file that sent() reads.
    void traceFromHere() {
        // Commands of earlier steps or table rows would otherwise still be in the file and be
        // counted by sent().
        QFile::remove(windir->file("TRACE.DAT"));
        gstrSqlTraceFile = windir->file("TRACE.DAT");
    }
    // Keeps the whole text of each traced command that contains the name, in any case and in
    // sending order. With no trace file the list is empty, which reads the same as no command
    // sent.
    QStringList sent(const QString& procedure) const {
        return tracedCommands().filter(procedure, Qt::CaseInsensitive);
    }
    // The option chosen as a click on the list chooses it.
    void chooseOption(const QString& code) {
        const int index = FindListIndexByPaddedCode(s->cmbInstallOption, code, 60);
        ASSERT_GE(index, 0) << code.toStdString();
        {
            // With signals blocked, moving the index runs no connected handler; the click event
            // below is then run exactly once, so one choice gives one command in the trace.
            const QSignalBlocker quiet(s->cmbInstallOption);
            s->cmbInstallOption->setCurrentIndex(index);
        }
        s->runEvent("cmbInstallOption_Click");
    }
    static void chooseProduct(frmGInfoML* s) {
        forms::ClearList(s->cmbProdList);
        forms::AddItem(s->cmbProdList, "Property All Risks\t01/01/2020\tPRP01\tY\t12:00AM");
        forms::setListIndex(s->cmbProdList, 0);
    }
    // The text expected in a single box that reports several messages, one per line in the order
    // given: {787, 786} gives message 787, a line break, then message 786.
    static QString messages(std::initializer_list<qint32> numbers) {
        QStringList out;
        for (qint32 n : numbers) out << GetMessageText(n);
        return out.join("\r\n");
    }

    // Turns null if the screen is destroyed during a test, so the delete in TearDown cannot hit it
    // twice.
    QPointer<frmGInfoML> s;
};

// Each row gives the transaction, option and dates, then the dates expected in the command and the
// state of the instalment date. New business and renewal send the inception as the start date,
// endorsements their own effective date. So a semi-annual option under NS gives the expiry,
// 01/15/2027, while under ES from 03/01/2026 it gives 09/01/2026, six months on, and the box stays
// disabled.
TEST_F(GInfoInstallTest, OptionProposesItsDateAndAppliesItsRuleByTransaction) {
    const struct {
        const char* mode;
        const char* option;
        const char* endorsementEffective;
        const char* expiry;
        const char* sentDates;  // nullptr: no command
        const char* installDate;
        bool enabled;
    } cases[] = {
        {"NS", "A", "", "01/15/2027", "'01/15/2026','01/15/2027'", "01/15/2026", true},
        {"NS", "V", "", "01/15/2027", "'01/15/2026','01/15/2027'", "", true},  // emptied after the proposal
        {"NS", "S", "", "01/15/2027", "'01/15/2026','01/15/2027'", "01/15/2027", true},  // the expiry, not July
        {"RS", "P", "", "01/15/2027", "'01/15/2026','01/15/2027'", "01/15/2027", true},
        {"NS", "Q", "", "01/15/2027", "'01/15/2026','01/15/2027'", "12/31/2030", true},  // no proposal
        {"ES", "A", "03/01/2026", "01/15/2027", "'03/01/2026','01/15/2027'", "03/01/2026", true},
        {"ES", "S", "03/01/2026", "01/15/2027", "'03/01/2026','01/15/2027'", "09/01/2026", false},
        {"OS", "V", "03/01/2026", "01/15/2027", "'03/01/2026','01/15/2027'", "04/01/2026", false},
        {"XS", "P", "03/01/2026", "01/15/2027", nullptr, "12/31/2030", false},
        {"XS", "A", "03/01/2026", "01/15/2027", nullptr, "12/31/2030", false},
        // Without the dates the proposal needs, only the code is kept.
        {"ES", "A", "", "01/15/2027", nullptr, "12/31/2030", true},
        {"NS", "S", "", "", nullptr, "12/31/2030", true},
    };
    // All rows run on the same screen, so each one sets every date box again before choosing.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.option + " " + c.endorsementEffective + " " + c.expiry);
        gstrAppMode = c.mode;
        s->txtInceptDt->setText("01/15/2026");
        s->txtExpDt->setText(c.expiry);
        s->txtEndorEffDt->setText(c.endorsementEffective);
        // A date that no row's proposal can give: finding it afterwards proves the box was left
        // alone, as distinct from emptied or filled.
        s->txtInstallDate->setText("12/31/2030");
        // Disabled beforehand, so an enabled box afterwards can only be the work of the option's
        // click.
        s->txtInstallDate->setEnabled(false);
        traceFromHere();
        chooseOption(c.option);
        // The code is kept two characters wide, so "A" is held as "A " and goes to the server with
        // its blank.
        EXPECT_EQ(gstrInstallOpt, QString(c.option) + " ");
        const QStringList commands = sent("cl_cr_install_date_newfet");
        if (c.sentDates) {
            // Comparing the whole list also proves that the option sent the command only once.
            EXPECT_EQ(commands, QStringList{QStringLiteral("cl_cr_install_date_newfet 'CHN001','PRP01','%1 ',%2")
                                                .arg(QLatin1String(c.option), QLatin1String(c.sentDates))});
        } else {
            EXPECT_TRUE(commands.isEmpty()) << commands.join(" | ").toStdString();
        }
        if (*c.installDate == 0) {
            EXPECT_TRUE(IsDateBlank(GetDateText(s->txtInstallDate)));
        } else {
            EXPECT_EQ(GetDateText(s->txtInstallDate), c.installDate);
        }
        EXPECT_EQ(s->txtInstallDate->isEnabled(), c.enabled);
    }
    // Nothing clears the boxes inside the loop, so this one check covers every row.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// A quote within the product code is doubled and its trailing blank kept: PRP'01 with a blank goes
// out as 'PRP''01 '.
TEST_F(GInfoInstallTest, OptionCommandCarriesEveryValueAsALiteral) {
    gstrAppMode = "NS";
    gstrProductCd = "PRP'01 ";
    s->txtInceptDt->setText("01/15/2026");
    s->txtExpDt->setText("01/15/2027");
    s->txtInstallDate->setText("12/31/2030");
    traceFromHere();
    chooseOption("A");
    EXPECT_EQ(sent("cl_cr_install_date_newfet"),
              QStringList{"cl_cr_install_date_newfet 'CHN001','PRP''01 ','A ','01/15/2026','01/15/2027'"});
    // No such product: nothing proposed, no error.
    EXPECT_EQ(GetDateText(s->txtInstallDate), "12/31/2030");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// The flag goes in as -1 and comes back 0 only in rows with a product and the dates their
// transaction needs. A missing date leaves it at -1 without a box; a missing product leaves it at
// -1 with one. The "ns" row expects the same as "NS", so the mode's case must not matter.
TEST_F(GInfoInstallTest, ProcessInstallDateSaysWhyAndClearsTheFlagOnlyWhenTheDatesAreThere) {
    const struct {
        const char* mode;
        bool product;
        const char *inception, *expiry, *endorsementEffective;
        QString box;
        qint16 flag;
    } cases[] = {
        {"NS", true, "", "01/15/2027", "", "", -1},
        {"NS", false, "01/15/2026", "01/15/2027", "", messages({787, 786}), -1},
        {"NS", true, "01/15/2026", "01/15/2027", "", messages({604}), 0},
        {"ns", true, "01/15/2026", "01/15/2027", "", messages({604}), 0},
        {"RS", true, "01/15/2026", "01/15/2027", "", messages({604, 786}), 0},
        {"NS", true, "01/15/2026", "", "", "", -1},
        {"ES", true, "01/15/2026", "01/15/2027", "03/01/2026", messages({604, 786}), 0},
        {"ES", true, "01/15/2026", "01/15/2027", "", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.inception + " " + c.expiry + " " + c.endorsementEffective);
        gstrAppMode = c.mode;
        if (c.product)
            chooseProduct(s);
        else
            forms::ClearList(s->cmbProdList);
        s->txtInceptDt->setText(c.inception);
        s->txtExpDt->setText(c.expiry);
        s->txtEndorEffDt->setText(c.endorsementEffective);
        // Choosing the product and setting the dates come before this, so only boxes of the check
        // itself are compared.
        boxes->clear();
        qint16 flag = -1;
        s->ProcessInstallDate(flag);
        EXPECT_EQ(flag, c.flag);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            continue;
        }
        // Stops the test unless there is exactly one box, since the next lines index the first.
        ASSERT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        EXPECT_EQ(boxes->boxes()[0].title, gstrAppTitle);
        EXPECT_EQ(s->txtInceptDt->text(), c.inception);
    }
}

// Adds the policy keys and the eight renewal-date rules that a save sends, and reads the stored
// row back for comparison.
class GInfoRenewalRulesTest : public GInfoInstallTest {
public:
    void SetUp() override {
        GInfoInstallTest::SetUp();
        gstrRefNo = "W000000001";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P000000001";
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        glEndorNo = 0;
        gstrAppMode = "NS";
        gstrNewChangeInd = " N ";
        gstrSrcSysID = "KO";
        // The first, fourth and last rules are left empty on purpose, to show what an empty count
        // becomes when saved.
        setRules({"", "30", "45", "", "15", "30", "60", ""});
        // Equal to the product in work, so a commit does not reload the rules and sends those set
        // here.
        gstrRnwProductCd = "PRP01";
    }
    // Takes the values in the order in which storedRules() reads the columns, so both lists can be
    // compared by position. A list shorter than eight leaves the remaining rules empty.
    static void setRules(const QStringList& values) {
        QString* const rules[] = {&gstrRnwRenewedCt,      &gstrRnwDecMaxDaysLeft, &gstrRnwRenewal1Notice,
                                  &gstrRnwRenewal2Notice, &gstrRnwRenewal3Notice, &gstrRnwGraceCt,
                                  &gstrRnwAutoLapse,      &gstrRnwFinalLapse};
        for (int i = 0; i < 8; ++i) *rules[i] = values.value(i);
    }
    // Gives the eight counts, then the change indicator and transaction type, trimmed; empty if
    // the WIP has no row. The WIP number is written out, so the read still works after a test
    // clears gstrRefNo.
    QStringList storedRules() {
        const auto r = server->sql("SELECT renewed_ct, dec_max_days_left, renewal1_notice, renewal2_notice, "
                                   "renewal3_notice, grace_ct, auto_lapse, final_lapse, new_change_ind, trans_type_cd "
                                   "FROM tprnwrulw WHERE wip_no = 'W000000001'");
        QStringList out;
        if (!r.rows.isEmpty())
            for (const QVariant& v : r.rows[0]) out << v.toString().trimmed();
        return out;
    }
};

// The empty rules go out as 0, making the eight counts 0, 30, 45, 0, 15, 30, 60, 0, and the
// indicator " N " is sent trimmed.
TEST_F(GInfoRenewalRulesTest, SaveSendsZeroForEmptyCountsAndTheWipKeepsThem) {
    traceFromHere();
    EXPECT_TRUE(SaveRenewalDateInfo());
    EXPECT_EQ(sent("cl_cr_tprnw_pru"),
              QStringList{"exec cl_cr_tprnw_pru 'W000000001', '1', '001', 'P000000001', 0, '000000', 0, 'NS', 0, 30, "
                          "45, 0, 15, 30, 60, 0, 'N','KO', '" + gstrEnsureUserID.trimmed() + "'"});
    EXPECT_EQ(storedRules(), (QStringList{"0", "30", "45", "0", "15", "30", "60", "0", "N", "NS"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// A good save first provides a row that the failures could damage. The negative count must fail
// through the commit as well as the direct save.
TEST_F(GInfoRenewalRulesTest, FailedSaveIsReportedAndTheStoredRulesStay) {
    ASSERT_TRUE(SaveRenewalDateInfo());
    const QStringList before = storedRules();
    setRules({"1", "1", "1", "1", "1", "1", "-5", "1"});
    EXPECT_FALSE(SaveRenewalDateInfo());
    EXPECT_FALSE(CommitRenewalDateRules());
    EXPECT_EQ(storedRules(), before);
    // The counts are valid this time, so the blank WIP number alone must make the save fail.
    gstrRefNo.clear();
    setRules({"1", "1", "1", "1", "1", "1", "1", "1"});
    EXPECT_FALSE(SaveRenewalDateInfo());
    EXPECT_EQ(storedRules(), before);
}

// The rules in memory belong to LIA01 while PRP01 is in work, so the commit must replace them
// before saving. The empty first rule shows it: without the reload it would be stored as 0, not
// 60.
TEST_F(GInfoRenewalRulesTest, CommitReloadsTheRulesOfANewProductBeforeSaving) {
    gstrProductCd = "PRP01";
    gvProdEffDt = "06/01/2026";
    gstrRnwProductCd = "LIA01";  // loaded for the product chosen before
    EXPECT_TRUE(CommitRenewalDateRules());
    EXPECT_EQ(gstrRnwProductCd, "PRP01");
    EXPECT_EQ(storedRules(), (QStringList{"60", "30", "45", "30", "15", "30", "60", "90", "N", "NS"}));

    // The same product: the rules go as the renewal date screen left them.
    setRules({"61", "31", "46", "31", "16", "31", "61", "91"});
    // A reload here would bring back 60 and 30; finding 61 and 31 proves that the edited values
    // were sent.
    EXPECT_TRUE(CommitRenewalDateRules());
    EXPECT_EQ(storedRules().mid(0, 2), (QStringList{"61", "31"}));
}

}  // namespace
}  // namespace koru::test
