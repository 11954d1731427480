// The PD/BI single-block screen as the worksheet opens it for a section of the demo's W900000046:
// the table the server names for the section (property, boiler, neither), the load with its
// amounts, the limits on leaving a box, OK writing the figures and marking the row for rating, the
// view-only transactions and the display-currency view.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/property/frmPropDamageBusiInterDetail.h"
#include "sections/property/pdbid_cr.h"
#include "sections/property/property_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace pdbid_cr;
using Screen = frmPropDamageBusiInterDetail;

// The tests open the screen on one of three section rows of a small worksheet and follow the
// figures from the engine to the boxes and back. SetUp stores the rows, and open copies the wanted
// one into gGridRow, from which the screen takes its section, before creating it. What the screen
// did is then read in four places: the SQL trace, the engine's tables, the message boxes or
// validation list, and the Changed and RiskChanged marks of the stored row. Grid, hooks and
// session values are globals, so SetUp and TearDown both reset them.
class PdBiScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        registerPropertyScreens();
        auto texts = testMessages();
        // Each message is its own number in brackets, so a test can tell which one was shown
        // whatever its real wording.
        for (qint32 n : {390, 580, 581, 582, 583, 20730}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        // The calls to the engine are looked up in this file by traced, so it must be named before
        // a screen is opened.
        gstrSqlTraceFile = "TRACE.DAT";
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000046";
        gstrWipIterNo = "1";
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrProductCd = "PSB01";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrEnsureUserID = "DEMO";
        gstrSrcSysID = "CH";
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        // Lies after the effective date of the USD rate inserted below, so a rate is in force on
        // this day.
        gstrConvProposalDt = "12/01/2026";
        // The demo product's sections, and a third whose line of business keeps no PD/BI figures.
        for (const char* section : {"'01', 'TPPRPTY'", "'02', 'TPBOILMC'", "'03', 'TPCASLTY'"})
            server->sql(QStringLiteral("INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, stats_table_nm, "
                                       "effective_dt, section_nm, form_cd) VALUES ('CHN001', 'PSB01', %1, "
                                       "'2000-01-01T00:00:00.000', 'Section', 'FRMRSKDET8')")
                            .arg(QLatin1String(section)));
        // The rate is the worth of one unit in yuan: CNY is 1 and a dollar is 7.25.
        server->sql("INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES "
                    "('CNY', '2000-01-01T00:00:00.000', 1), ('USD', '2026-01-01T00:00:00.000', 7.25)");
        // The demo WIP's rows: property damage figures stored, machinery breakdown's not yet.
        server->sql("INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, loc_no, sect_cd, sect_no, risk_no, "
                    "cov_no, pdbi_kind_cd, pdbi_mas_pct, pdbi_pml_pct, pdbi_tsi_amt, pdbi_stop_loss_amt) "
                    "VALUES ('W900000046', '1', '001', 1, 1, 1, 0, 0, 'P', 80, 50, 1000000, 0)");
        // The boiler row exists but carries no PD/BI columns, so the screen opens on it with blank
        // boxes.
        server->sql("INSERT INTO tpboilmcw (wip_no, wip_iter_no, policy_iss_off_cd, loc_no, sect_cd, sect_no, risk_no, "
                    "cov_no) VALUES ('W900000046', '1', '001', 1, 2, 2, 0, 0)");
        // Keeps the name of a modal screen and the lines of its lstValid list, then answers 1 so
        // that the click that raised it can return.
        forms::setModalHandler([this](QWidget* w) {
            modals << w->objectName();
            for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            return 1;
        });
        // The grid store is global, so hooks, keys and rows of an earlier test go before new rows
        // are added.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        // The location goes in first, because the sections need its row number as their Parent.
        const qint16 location = add("L", 0, "Shenzhen plant", 0);
        damage = add("S", location, "Property Damage", 1);
        machinery = add("S", location, "Machinery Breakdown", 2);
        liability = add("S", location, "Liability", 3);
    }
    void TearDown() override {
        // Open screens are deleted before the base fixture takes the session down.
        for (QWidget* w : forms::loadedScreens()) delete w;
        gbConvertDispCur = false;
        gstrPolCurCd.clear();
        gstrDispCurCd.clear();
        gstrConvProposalDt.clear();
        gstrProductCd.clear();
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        SessionTest::TearDown();
    }

    // Adds a row to location 1 and returns its number. The section code and section number are the
    // same value, so 2 stands for both and belongs to section '02' of the product.
    static qint16 add(const char* level, qint16 parent, const char* name, qint32 sect) {
        GridRow row;
        row.Level = level;
        row.Parent = parent;
        row.Name = name;
        row.LocNo = 1;
        row.SectCd = sect;
        row.SectNo = sect;
        qint16 n = -1;
        // A fatal assertion needs a function returning void, so a refused row is only reported
        // here.
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0) << name;
        return n;
    }
    // Reads the row from the store and not from gGridRow, so the marks checked are those that were
    // really written back.
    static GridRow stored(qint16 n) {
        GridRow row;
        EXPECT_EQ(GridGetRow(n, row), 0);
        return row;
    }
    Screen* open(qint16 row) {
        // Must come before createScreen. The boxes are cleared as well, so the messages found
        // later belong to this opening.
        gGridRow = stored(row);
        boxes->clear();
        auto* s = qobject_cast<Screen*>(forms::createScreen("frmPropDamageBusiInterDetail"));
        if (s) s->show();
        return s;
    }
    // Gives the last traced call of the procedure, or an empty string if it was not called.
    QString traced(const char* procedure) { return LastTracedCall(windir->file("TRACE.DAT"), procedure); }
    // The first cell of the first row as text, or an empty string when the query returns nothing.
    QString sql(const QString& text) {
        const engine::StoreResult r = server->sql(text);
        return r.rows.isEmpty() || r.rows.first().isEmpty() ? QString() : r.rows.first().first().toString();
    }
    // The order of these six texts is the order of the expected lists in the tests.
    static QStringList shown(const Screen& s) {
        return {s.txtPropDamageTSI->text(),    s.txtPropDamageStoploss->text(), s.txtPropDamageMAS->text(),
                s.txtPropDamageMASAmt->text(), s.txtPropDamagePML->text(),      s.txtPropDamagePMLAmt->text()};
    }

public:
    QStringList modals, listed;
    // Row numbers given by the store. They are public because a test forms pointers such as
    // &PdBiScreenTest::damage, which a derived test class may not do with a protected member of
    // its base.
    qint16 damage = 0, machinery = 0, liability = 0;
};

TEST_F(PdBiScreenTest, TheSectionsTableAnswerChoosesTheReadAndTheAmountsFollowTheFigures) {
    // The property row has 80 and 50 percent of 1,000,000, hence 800,000 and 500,000; its stored
    // stop loss of 0 is shown blank. Without figures the percentages stay blank and the amounts
    // come to 0.00.
    const struct {
        qint16 PdBiScreenTest::*row;
        PdBiTable table;
        const char* read;  // traced, or none
        QStringList boxes;  // TSI, stop loss, MAS, MAS amount, PML, PML amount
    } cases[] = {
        {&PdBiScreenTest::damage, PdBiTable::Property, "EXECUTE cl_cr_tpprptyw_prop_prs 'W900000046', '1', 1, 0, 'P'",
         {"1000000.00", "", "80", "800,000.", "50", "500,000."}},
        {&PdBiScreenTest::machinery, PdBiTable::Boiler, "EXECUTE cl_cr_tpboilmcw_prs 'W900000046', '1', 2, 0, 'P'",
         {"", "", "", "0.00", "", "0.00"}},
        {&PdBiScreenTest::liability, PdBiTable::None, nullptr, {"", "", "", "0.00", "", "0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.table));
        // PdBiTableOfRow takes no argument and works on gGridRow, so the row is set here, ahead of
        // the opening.
        gGridRow = stored(this->*c.row);
        EXPECT_EQ(PdBiTableOfRow(), c.table);
        // The trace starts afresh for this case, so a read made for the previous row cannot be
        // taken for this one.
        QFile::remove(windir->file("TRACE.DAT"));
        Screen* s = open(this->*c.row);
        ASSERT_TRUE(s);
        EXPECT_EQ(shown(*s), c.boxes);
        // Both reads are joined, so a call to the wrong table or to both tables fails the
        // comparison; for a section without a table the result must be empty.
        const QString read = traced("cl_cr_tpprptyw_prop_prs") + traced("cl_cr_tpboilmcw_prs");
        EXPECT_EQ(read, c.read ? QString::fromLatin1(c.read) : QString());
        EXPECT_TRUE(s->cmdOK->isEnabled());
        s->cmdCancel->click();
        // Lets events queued by the closing run before the next screen is created.
        QCoreApplication::processEvents();
    }
}

TEST_F(PdBiScreenTest, EnquiryReadsTheIssuedFiguresAndViewOnlyTransactionsLockAllButCancel) {
    // The issued row holds 2,000,000 where the WIP row holds 1,000,000, so the TSI shown tells
    // which of the two tables was read.
    server->sql("INSERT INTO tpprpty (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, pdbi_kind_cd, pdbi_tsi_amt, pdbi_mas_pct) "
                "VALUES ('W900000046', '1', '001', 'P000000079', 0, '000000', 0, 1, 0, 0, 'P', 2000000, 10)");
    // Locking and source are separate: QS and OS show issued figures, while XS and ES with 80 are
    // locked but show the WIP's. ES with 10 can be edited.
    const struct {
        const char* mode;
        const char* change;
        const char* tsi;
        bool locked;
    } cases[] = {
        {"NS", "", "1000000", false}, {"QS", "", "2000000", true}, {"OS", "", "2000000", true},
        {"XS", "", "1000000", true},  {"ES", "80", "1000000", true}, {"ES", "10", "1000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        gstrPolicyNo = "P000000079";
        Screen* s = open(damage);
        ASSERT_TRUE(s);
        // Compared as amounts, because the box shows decimals that the expected text leaves out.
        EXPECT_EQ(AmountReading(s->txtPropDamageTSI->text()), AmountReading(c.tsi)) << s->txtPropDamageTSI->text().toStdString();
        EXPECT_EQ(s->txtPropDamageTSI->isReadOnly() || !s->txtPropDamageTSI->isEnabled(), c.locked);
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.locked);
        EXPECT_TRUE(s->cmdCancel->isEnabled());
        s->cmdCancel->click();
        EXPECT_FALSE(s->isVisible());
        QCoreApplication::processEvents();
    }
    // The trace is not removed between the cases. Those after OS read the WIP, so the last enquiry
    // call is still found here.
    EXPECT_EQ(traced("cl_cr_enq_tpprpty_prop_prs"),
              "EXECUTE cl_cr_enq_tpprpty_prop_prs '001', 'P000000079', 0, '000000', 0, 1, 0, 'P'");
}

TEST_F(PdBiScreenTest, LeavingABoxPastItsLimitSaysSoAndBlanksIt) {
    // The machinery row has no figures, so the boxes hold nothing but what the test types.
    Screen* s = open(machinery);
    ASSERT_TRUE(s);
    s->txtPropDamageTSI->setText("1,000,000");
    // The limits are inclusive: 100 percent and 1,000,000,000 stay, 100.5 and 1,000,000,001 are
    // blanked with a message. A TSI of 0 or abc and a stop loss of -1 are blanked silently. A
    // number of 23 digits gets the ordinary limit message and no conversion error.
    const struct {
        QLineEdit* Screen::*box;
        const char* typed;
        const char* message;  // or none
        const char* left;
    } cases[] = {
        {&Screen::txtPropDamageMAS, "100", nullptr, "100"},
        {&Screen::txtPropDamageMAS, "100.5", "<580>", ""},
        {&Screen::txtPropDamageMAS, "-5", nullptr, "-5"},  // percentages are not blanked
        {&Screen::txtPropDamagePML, "101", "<581>", ""},
        {&Screen::txtPropDamageTSI, "1,000,000,000", nullptr, "1,000,000,000"},
        {&Screen::txtPropDamageTSI, "1,000,000,001", "<583>", ""},
        {&Screen::txtPropDamageTSI, "$2,500", nullptr, "$2,500"},
        {&Screen::txtPropDamageTSI, "0", nullptr, ""},
        {&Screen::txtPropDamageTSI, "abc", nullptr, ""},
        {&Screen::txtPropDamageStoploss, "1000000001", "<582>", ""},
        {&Screen::txtPropDamageStoploss, "-1", nullptr, ""},
        {&Screen::txtPropDamageStoploss, "99999999999999999999999", "<582>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* box = s->*c.box;
        box->setText(c.typed);
        boxes->clear();
        // The LostFocus rules are called directly, so the result does not depend on which window
        // has the focus. One of the four conditions holds for a case.
        if (box == s->txtPropDamageMAS) frmPropDamageBusiInterDetail_txtPropDamageMAS_LostFocus_Core(*s);
        if (box == s->txtPropDamagePML) frmPropDamageBusiInterDetail_txtPropDamagePML_LostFocus_Core(*s);
        if (box == s->txtPropDamageTSI) frmPropDamageBusiInterDetail_txtPropDamageTSI_LostFocus_Core(*s);
        if (box == s->txtPropDamageStoploss) frmPropDamageBusiInterDetail_txtPropDamageStoploss_LostFocus_Core(*s);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(box->text(), c.left);
    }
    // A change of TSI blanks both amounts; leaving MAS works them out again from the new TSI.
    s->txtPropDamageTSI->setText("1,000,000");
    // Typing the percentages does not compute anything yet, so both amounts are still blank after
    // these two lines.
    s->txtPropDamageMAS->setText("80");
    s->txtPropDamagePML->setText("12.5");
    EXPECT_EQ(s->txtPropDamageMASAmt->text(), "");
    EXPECT_EQ(s->txtPropDamagePMLAmt->text(), "");
    // Leaving one percentage box refreshes both amounts: 80 percent of 1,000,000 is 800,000.00 and
    // 12.5 percent is 125,000.00.
    frmPropDamageBusiInterDetail_txtPropDamageMAS_LostFocus_Core(*s);
    EXPECT_EQ(s->txtPropDamageMASAmt->text(), "800,000.00");
    EXPECT_EQ(s->txtPropDamagePMLAmt->text(), "125,000.00");
}

TEST_F(PdBiScreenTest, OkNeedsTheTsiThenWritesTheFiguresAndMarksTheRowForRating) {
    Screen* s = open(machinery);
    ASSERT_TRUE(s);
    // The boxes are still blank, so the check stops OK before anything is written: one line in the
    // list, the screen open, the row unmarked.
    s->cmdOK->click();
    EXPECT_EQ(modals, QStringList{"frmValid"});
    EXPECT_EQ(listed, QStringList{"<390>"});
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(stored(machinery).Changed);

    // The TSI is the only figure OK insists on. The grouping commas are dropped for the command,
    // and the blank percentages and stop loss go out as 0.00.
    s->txtPropDamageTSI->setText("1,000,000");
    s->cmdOK->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded(s));
    EXPECT_EQ(traced("cl_cr_tpboilmcw_pdbi_pri"),
              "EXECUTE cl_cr_tpboilmcw_pdbi_pri 'W900000046', '1', 2, 0, 0.00, 0.00, 1000000.00, 0.00, 'CH', 'DEMO', "
              "'P', 'NS', '001'");
    // Both sides are turned into Currency, so the number of decimals the engine returns does not
    // matter.
    EXPECT_EQ(Currency::fromWire(sql("SELECT pdbi_tsi_amt FROM tpboilmcw WHERE wip_no = 'W900000046' AND sect_no = 2")),
              Currency::fromWhole(1000000));
    // The marks are set after a save that succeeded; the refused OK above left Changed unset.
    EXPECT_TRUE(stored(machinery).Changed);
    EXPECT_TRUE(stored(machinery).RiskChanged);
}

TEST_F(PdBiScreenTest, TheSaveCommandOfTheWorkedExample) {
    // No screen is opened here. The commands are built from these globals, gGridRow and the texts
    // passed in, and short values keep the expected text readable.
    gstrRefNo = "W";
    gstrSrcSysID = "2";
    gstrEnsureUserID = "U";
    gstrPolicyIssOffCd = "O";
    gGridRow = stored(damage);
    // Changes the copy in gGridRow; the stored damage row keeps section number 1.
    gGridRow.SectNo = 3;
    // The four texts become amounts of two decimals in the order passed, and the blank last one
    // becomes 0.00.
    EXPECT_EQ(PdBiSaveCommand(PdBiTable::Property, "50", "80", "1,000,000", ""),
              "EXECUTE cl_cr_tpprptyw_prop_pri 'W', '1', 3, 0, 50.00, 80.00, 1000000.00, 0.00, '2', 'U', 'P', 'NS', "
              "'O'");
    // The expected text ends with a blank after 'P'; the traced reads in the first test are
    // compared without one.
    EXPECT_EQ(PdBiLoadCommand(PdBiTable::Property), "EXECUTE cl_cr_tpprptyw_prop_prs 'W', '1', 3, 0, 'P' ");
}

TEST_F(PdBiScreenTest, AFailedSaveOrASectionWithoutATableKeepsTheScreenAndMarksNothing) {
    {
        // The refusal is an object of this block, so its lifetime ends before the second half of
        // the test.
        RefusedProcedure refused("cl_cr_tpprptyw_prop_pri", "The figures are locked.");
        Screen* s = open(damage);
        ASSERT_TRUE(s);
        // The damage row was loaded with a TSI, so OK passes its check and reaches the save that
        // is refused.
        s->cmdOK->click();
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->txtPropDamageTSI->text(), "1000000.00");
        EXPECT_TRUE(boxes->texts().join("|").contains("The figures are locked.")) << boxes->texts().join("|").toStdString();
        EXPECT_FALSE(stored(damage).Changed);
        EXPECT_FALSE(stored(damage).RiskChanged);
        s->cmdCancel->click();
    }
    // Clears the refused call from the trace, since the last line of the test expects no call of
    // that procedure.
    QFile::remove(windir->file("TRACE.DAT"));
    Screen* s = open(liability);
    ASSERT_TRUE(s);
    // With a TSI typed the check for 390 is passed, and it is the section's lack of a table that
    // stops OK.
    s->txtPropDamageTSI->setText("5000");
    s->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<20730>"});
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(stored(liability).Changed);
    EXPECT_EQ(traced("cl_cr_tpprptyw_prop_pri"), "");
}

TEST_F(PdBiScreenTest, TheDisplayCurrencyShowsConvertedAmountsAndDisablesOk) {
    // Has to be set before opening, because the amounts are converted while the screen loads.
    gbConvertDispCur = true;
    Screen* s = open(damage);
    ASSERT_TRUE(s);
    // 1,000,000 yuan at 7.25 to the dollar; the stop loss stays blank, the amounts end blank.
    EXPECT_EQ(shown(*s), (QStringList{"137931.03", "", "80", "", "50", ""}));
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_FALSE(s->txtPropDamageTSI->isEnabled());
    // The percentages stay open to the user, while the converted TSI and OK do not.
    EXPECT_TRUE(s->txtPropDamageMAS->isEnabled());
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    ASSERT_EQ(s->mdblConvAmounts.size(), 4u);
    // Leaving the box works from the TSI as shown: 80 percent of 137,931.03 is 110,344.824, shown
    // as 110,344.82. The unrounded dollar figure would have ended in .83.
    frmPropDamageBusiInterDetail_txtPropDamageMAS_LostFocus_Core(*s);
    EXPECT_EQ(s->txtPropDamageMASAmt->text(), "110,344.82");
    s->cmdCancel->click();
    QCoreApplication::processEvents();

    // A currency without rates: its message, and the policy currency's figures stay editable.
    gstrDispCurCd = "ZZZ";
    // open has cleared the boxes, so the single message counted below comes from this failed
    // conversion.
    s = open(damage);
    ASSERT_TRUE(s);
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(s->txtPropDamageTSI->text(), "1000000.00");
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
