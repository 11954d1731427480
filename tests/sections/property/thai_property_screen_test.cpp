// The Thai property details screen as the worksheet opens it for a section: the stored record, or
// for a new section the location's block; the MAS and PML limits on leaving a box, the stories
// box, the checks and the 29-value save that marks the row for rating, and enquiry.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/property/PROPTHA_cr.h"
#include "sections/property/frmPropertyDetailTH.h"
#include "sections/property/property_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace PROPTHA_cr;
using Screen = frmPropertyDetailTH;

// Fixture that gives each test one location row and one section row in the grid, with matching
// rows in the work tables. A test calls open() for a screen, drives its controls or handlers, then
// reads the result from boxes, listed, the SQL trace or the tables.
class ThaiPropertyScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the setup would go on over a half-built session.
        if (HasFatalFailure()) return;
        registerPropertyScreens();
        auto texts = testMessages();
        // Each message's text is its own number in angle brackets, so a box reading "<580>" shows
        // which message was chosen, whatever its real wording.
        for (qint32 n : {46, 104, 176, 178, 580, 581, 593, 594, 730, 1594, 2136}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        // traced() reads this same file name from windir; the two must stay alike or the trace
        // checks find no calls.
        gstrSqlTraceFile = "TRACE.DAT";
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000047";
        gstrWipIterNo = "1";
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrEnsureUserID = "DEMO";
        gstrSrcSysID = "CH";
        // Answers 1 for each modal window so the screen goes on without a user, after noting the
        // window's name and copying the lines of its lstValid list into listed.
        forms::setModalHandler([this](QWidget* w) {
            modals << w->objectName();
            for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            return 1;
        });
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
                    "VALUES ('001', 'W900000047', '1', 'CHN001', 'PSB01')");
        // block_no 47 ties this location to the tblockno row below, and industry_cd 4225 is the
        // SIC code the screen is later expected to hold.
        server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, ref_group_cd, industry_cd, "
                    "block_no) VALUES ('W900000047', '1', 1, 1, 'Laem Chabang warehouse', 'CHN001', '4225', 47)");
        server->sql("INSERT INTO tblockno (ref_group_cd, block_no, block_desc, hro_desc, hro_cd, interconn_fg, "
                    "construction_cd, local_risk_cd, mas_pct, pml_pct) VALUES ('CHN001', 47, 'Port zone', "
                    "'Shops and warehouses', 'H201', 'Y', 'C259', 'L259', 75, 40)");
        // Only the keys are filled here. The screen still has to treat the section as new, and
        // storeRecord() can use an UPDATE because the row exists.
        server->sql("INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, loc_no, sect_cd, sect_no, risk_no, "
                    "cov_no) VALUES ('W900000047', '1', '001', 1, 3, 1, 0, 0)");
        // The grid's hooks, keys and rows are global, so what an earlier test left is dropped
        // before new rows are stored.
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        GridRow location;
        location.Level = "L";
        location.Name = "Laem Chabang warehouse";
        location.LocNo = 1;
        qint16 at = -1;
        ASSERT_EQ(GridStoreNewRow(location, 0, at), 0);
        // The section starts as a copy of the location row and so keeps LocNo 1; its parent is the
        // index that the first GridStoreNewRow put in at.
        GridRow section = location;
        section.Level = "S";
        section.Parent = at;
        section.Name = "Thai Property";
        section.SectCd = 3;
        section.SectNo = 1;
        // The local GridRow named section hides the member, so this-> is needed for the new row's
        // index to reach the tests.
        ASSERT_EQ(GridStoreNewRow(section, 0, this->section), 0);
    }
    void TearDown() override {
        // Several tests end with their screen still open; it is deleted here, before the base
        // class takes the session down.
        for (QWidget* w : forms::loadedScreens()) delete w;
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        SessionTest::TearDown();
    }
    static GridRow stored(qint16 n) {
        GridRow row;
        // An EXPECT, because a fatal ASSERT returns without a value and would not compile in a
        // function that returns a GridRow.
        EXPECT_EQ(GridGetRow(n, row), 0);
        return row;
    }
    Screen* open() {
        // The row is read afresh on each open, so a change made straight in gaGridRows, such as
        // section number -1, reaches the next screen.
        gGridRow = stored(section);
        // Cleared before the screen is made: messages raised while it opens stay in boxes, and a
        // test that does not clear again also proves that opening was silent.
        boxes->clear();
        // The cast gives null if the registry returns nothing or another kind of widget, which is
        // why callers assert the pointer first.
        auto* s = qobject_cast<Screen*>(forms::createScreen("frmPropertyDetailTH"));
        if (s) s->show();
        return s;
    }
    static QString code(const QComboBox* combo) { return ListEntryCode(combo->currentText(), kListWidth); }
    // A code that is not listed fails the test, but the ASSERT leaves only this helper; the
    // calling test carries on with the box unchanged.
    static void choose(QComboBox* combo, const char* wanted) {
        const qint16 at = FindListIndexByPaddedCode(combo, wanted, kListWidth);
        ASSERT_GE(at, 0) << wanted;
        combo->setCurrentIndex(at);
    }
    QString traced(const char* procedure) { return LastTracedCall(windir->file("TRACE.DAT"), procedure); }
    // Gives the first column of the first row. No row at all gives an empty string, the same as a
    // blank value.
    QString sql(const QString& text) {
        const engine::StoreResult r = server->sql(text);
        return r.rows.isEmpty() || r.rows.first().isEmpty() ? QString() : r.rows.first().first().toString();
    }
    // survey is pasted into the statement as SQL, so a date must bring its own quotes while NULL
    // comes bare.
    void storeRecord(const char* survey) {
        // L159, 80 and 30 differ from the block's L259, 75 and 40, so the screen's values show
        // which source they came from. H201 is the same in both and cannot tell them apart.
        server->sql(QStringLiteral("UPDATE tpprptyw SET local_occ_cd = 'L101', prop_sic_cd = '4225', qual_grade_cd = "
                                   "'Q259', local_risk_cd = 'L159', hro_cd = 'H201', hro_rate = 1.5, pml_pct = 30, "
                                   "mas_pct = 80, last_survey_dt = %1, key_loc_fg = 'Y', mti_fg = 'Y', "
                                   "no_of_stories = 3, hazard_grade_cd = 'MD' WHERE wip_no = 'W900000047'")
                        .arg(QLatin1String(survey)));
    }

public:
    QStringList modals, listed;
    qint16 section = -1;
};

TEST_F(ThaiPropertyScreenTest, ANewSectionStartsFromTheBlockAStoredOneShowsItsRecord) {
    Screen* s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->mbRecordExists);
    EXPECT_EQ(code(s->cmbConstr), "C259");
    EXPECT_EQ(code(s->cmbLocnRisk), "L259");
    EXPECT_EQ(code(s->cmbHRO), "H201");
    // The block's interconn_fg of 'Y' ticks this box even though the box itself stays hidden.
    EXPECT_TRUE(s->chkIntConn->isChecked());
    EXPECT_FALSE(s->chkIntConn->isVisible());
    EXPECT_EQ(s->txtMAS->text(), "75.00");
    EXPECT_EQ(s->txtPML->text(), "40.00");
    EXPECT_EQ(s->mstrSICCd, "4225");
    EXPECT_EQ(s->txtLocation->text(), "1");
    EXPECT_EQ(gstrCurLocNo, "1");
    EXPECT_EQ(traced("cl_cr_tblockno_prs"), "exec cl_cr_tblockno_prs '47', ' ', 'F', 'CHN001'");
    s->cmdCancel->click();
    QCoreApplication::processEvents();

    for (const char* survey : {"'2025-03-01T00:00:00.000'", "'1900-01-01T00:00:00.000'", "NULL"}) {
        SCOPED_TRACE(survey);
        storeRecord(survey);
        s = open();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->mbRecordExists);
        EXPECT_EQ(code(s->cmbQualGrade), "Q259");
        EXPECT_EQ(code(s->cmbLocnRisk), "L159");
        EXPECT_EQ(code(s->cmbLocalOcc), "L101");
        EXPECT_EQ(code(s->cmbSICDetail), "4225");
        EXPECT_EQ(code(s->cmbHRO), "H201");
        EXPECT_EQ(s->cmbConstr->currentIndex(), 0) << "the construction comes only from the block";
        EXPECT_EQ(s->txtMAS->text(), "80.00");
        EXPECT_EQ(s->txtPML->text(), "30.00");
        EXPECT_EQ(s->txtNoStories->text(), "3");
        EXPECT_EQ(s->txtHgrade->text(), "MD");
        EXPECT_TRUE(s->chkKeyLoc->isChecked());
        EXPECT_TRUE(s->chkMTI->isChecked());
        EXPECT_FALSE(s->chkReplaceCost->isChecked());
        // Compares two yes-or-no answers: the 2025 date must show its year, while the 1900 date
        // and NULL must not show 2025.
        EXPECT_EQ(s->txtLastSurvey->text().contains("2025"), QString(survey).contains("2025")) << s->txtLastSurvey->text().toStdString();
        s->cmdCancel->click();
        QCoreApplication::processEvents();
    }
}

TEST_F(ThaiPropertyScreenTest, MasAndPmlOutsideOneToAHundredAreClearedWhenLeft) {
    Screen* s = open();
    ASSERT_TRUE(s);
    const struct {
        // True tests the MAS box, false the PML box. A null message means the value is accepted: 1
        // and 100 pass, 100.5 is too high, and a blank counts as too low, like 0.5.
        bool mas;
        const char* typed;
        const char* message;
    } cases[] = {
        {true, "100", nullptr}, {true, "1", nullptr},  {true, "100.5", "<580>"}, {true, "0.5", "<593>"},
        {true, "", "<593>"},    {false, "50", nullptr}, {false, "101", "<581>"}, {false, "0", "<594>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mas ? "MAS " : "PML ") + c.typed);
        QLineEdit* box = c.mas ? static_cast<QLineEdit*>(s->txtMAS) : static_cast<QLineEdit*>(s->txtPML);
        box->setText(c.typed);
        // Cleared after the text is set, so only messages raised by leaving the box are counted.
        boxes->clear();
        if (c.mas) frmPropertyDetailTH_txtMAS_LostFocus_Core(*s);
        else frmPropertyDetailTH_txtPML_LostFocus_Core(*s);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(box->text().isEmpty(), c.message != nullptr);
    }
}

TEST_F(ThaiPropertyScreenTest, AFifthKeyInTheStoriesBoxStartsItAgain) {
    Screen* s = open();
    ASSERT_TRUE(s);
    s->txtNoStories->setText("1234");
    // The handler takes the key by reference and sets it to 0 to swallow it. With "1234" in the
    // box the '5' is refused and the box emptied; with "123" the '4' comes back unchanged.
    qint16 key = '5';
    frmPropertyDetailTH_txtNoStories_KeyPress_Core(*s, key);
    EXPECT_EQ(boxes->texts(), QStringList{"<730>"});
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(s->txtNoStories->text().trimmed().isEmpty());
    s->txtNoStories->setText("123");
    key = '4';
    boxes->clear();
    frmPropertyDetailTH_txtNoStories_KeyPress_Core(*s, key);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(key, '4');
}

TEST_F(ThaiPropertyScreenTest, TheSurveyDateIsADateNotLaterThanToday) {
    Screen* s = open();
    ASSERT_TRUE(s);
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"01/0", "<2136>"}, {"31/13/2026", "<46>"}, {"12/12/2030", "<1594>"}, {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        // Drops the previous case's raw content first, so that a half-typed entry such as "01/0"
        // cannot mix with the next one.
        s->txtLastSurvey->setRawData(QString());
        s->txtLastSurvey->setText(c.typed);
        frmPropertyDetailTH_txtLastSurvey_LostFocus_Core(*s);
        EXPECT_EQ(boxes->texts(), c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST_F(ThaiPropertyScreenTest, TheChecksListWhatIsMissingAndNothingIsSaved) {
    const struct {
        const char* localOcc;  // or none chosen
        const char* hro;
        const char* rate;
        QStringList listed;
    } cases[] = {
        {nullptr, "H201", "1.5", {"<104>"}},
        {"L101", nullptr, "2", {"<176>"}},
        {"L101", "H201", "", {"<176>"}},
        {"L101", "H201", "0", {"<176>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Screen* s = open();
        ASSERT_TRUE(s);
        // Both combos are set to none before a case chooses, because a new section already has
        // H201 from its block and a null case must really start empty.
        s->cmbLocalOcc->setCurrentIndex(-1);
        if (c.localOcc) choose(s->cmbLocalOcc, c.localOcc);
        s->cmbHRO->setCurrentIndex(-1);
        if (c.hro) choose(s->cmbHRO, c.hro);
        choose(s->cmbSICDetail, "4225");
        s->txtHRORate->setText(c.rate);
        listed.clear();
        s->cmdOK->click();
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(s->isVisible());
        // An empty trace means the save procedure was not called, in this case or an earlier one.
        EXPECT_EQ(traced("cl_cr_thproperty_pri"), "");
        s->cmdCancel->click();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(stored(section).Changed);
}

TEST_F(ThaiPropertyScreenTest, OkSendsTheTwentyNineValuesKeyedBySectionAndRiskNumber) {
    Screen* s = open();
    ASSERT_TRUE(s);
    choose(s->cmbLocalOcc, "L101");
    choose(s->cmbSICDetail, "4225");
    choose(s->cmbQualGrade, "Q159");
    s->txtHRORate->setText("2.5");
    s->txtMAS->clear();  // blank goes as 0.0
    s->txtNoStories->setText("12");
    s->chkReplaceCost->setChecked(true);
    s->cmdOK->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::isLoaded(s));
    const QString call = traced("cl_cr_thproperty_pri");
    // The search starts at 5 to pass the space after "exec" and stops at the one after the
    // procedure name. What follows is split at commas, so no value in this test may contain one.
    const QStringList values = call.mid(call.indexOf(u' ', 5) + 1).split(u',');
    ASSERT_EQ(values.size(), 29) << call.toStdString();
    EXPECT_EQ(values.mid(0, 3), (QStringList{"'W900000047'", "'1'", "'001'"}));
    EXPECT_EQ(values.mid(7, 8), (QStringList{"1", "0", "1", "'CHN001'", "'3'", "'DEMO'", "'CH'", "'NS'"}));
    // 40.00 is the block's PML, left untouched, while the cleared MAS goes as 0.0.
    EXPECT_EQ(values.mid(15, 14), (QStringList{"'L259'", "'Y'", "'H201'", "2.5", "40.00", "0.0", "'N'", "'Q159'",
                                               "'L101'", "'4225'", "12", "' '", "'Y'", "'N'"}));
    const QString where = " FROM tpprptyw WHERE wip_no = 'W900000047' AND sect_no = 1 AND cov_no = 0";
    EXPECT_EQ(sql("SELECT local_occ_cd" + where), "L101");
    // Still one row: the save filled the key-only record from SetUp and added no second one.
    EXPECT_EQ(sql("SELECT count(*) FROM tpprptyw WHERE wip_no = 'W900000047'"), "1");
    EXPECT_TRUE(stored(section).Changed);
    EXPECT_TRUE(stored(section).RiskChanged);

    // A row whose section number is not above 0 is sent as section 0.
    gaGridRows[size_t(section)].SectNo = -1;
    s = open();
    ASSERT_TRUE(s);
    // The command is not cut after the procedure name here, but "exec" and the name stay in piece
    // 0 with the first value, so the section number is still at index 7.
    EXPECT_EQ(ThaiSaveCommand(*s).split(u',').value(7), "0");
}

TEST_F(ThaiPropertyScreenTest, EnquiryReadsTheIssuedRecordAndLocksAllButThreeButtons) {
    // The mode is set before open(), since the screen chooses its reads and locks its controls
    // while opening.
    gstrAppMode = "QS";
    gstrPolicyNo = "P000000047";
    Screen* s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(traced("cl_cr_enq_property_prs").isEmpty());
    EXPECT_FALSE(traced("cl_cr_thprop_select_prs").isEmpty());
    EXPECT_FALSE(traced("cl_cr_tlocate_enq_prs").isEmpty());
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->cmdCancel->isEnabled());
    EXPECT_TRUE(s->cmdProtections->isEnabled());
    EXPECT_TRUE(s->cmdAddlLocation->isEnabled());
    s->cmdProtections->click();
    s->cmdAddlLocation->click();
    EXPECT_TRUE(s->isVisible()) << "they do nothing";
    s->cmdCancel->click();
    EXPECT_FALSE(s->isVisible());
}

TEST_F(ThaiPropertyScreenTest, TheLookupsListTheLocationsOccupanciesAndTheSubSicsOfItsSic) {
    Screen* s = open();
    ASSERT_TRUE(s);
    frmPropertyDetailTH_cmbOccupation_DropDown_Core(*s);
    EXPECT_EQ(traced("cl_cr_select_tsiclocc"), "exec cl_cr_select_tsiclocc 'W900000047','1','1'");
    ASSERT_GE(s->cmbOccupation->count(), 1);
    EXPECT_EQ(ListEntryCode(s->cmbOccupation->itemText(0), kOccupancyWidth), "L101");  // the warehouse's SIC 4225
    frmPropertyDetailTH_cmbSIC_DropDown_Core(*s);
    // The first two digits of the SIC are kept and the rest masked: 4225 becomes 42XX. With no SIC
    // only XX is sent, and the list ends up empty.
    EXPECT_EQ(traced("cl_cr_select_subsic_cd"), "exec cl_cr_select_subsic_cd '42XX'");
    s->mstrSICCd.clear();
    frmPropertyDetailTH_cmbSIC_DropDown_Core(*s);
    EXPECT_EQ(traced("cl_cr_select_subsic_cd"), "exec cl_cr_select_subsic_cd 'XX'");
    EXPECT_EQ(s->cmbSIC->count(), 0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
