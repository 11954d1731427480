// The property details screen as the worksheet opens it for a section row: the PD/BI mode and the
// "Further Details" layout, the SIC and ICC items, the display of the section's record, China
// record and further details (or the location's and block's defaults), and the field handlers.
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "sections/property/china_sections.h"
#include "sections/property/frmPropertyDetailPVN.h"
#include "sections/property/property_globals.h"
#include "sections/property/property_screens.h"
#include "sections/property/PropertyDetail_cr.h"
#include "shell/rights.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace PropertyDetail_cr;

// Base fixture for the screen's tests. SetUp prepares a session, the message texts, the globals
// the screen reads, the current worksheet row and the location rows. The screen takes its mode,
// rights and data from these when it is created, so a test changes the globals, the product or the
// stored rows first and calls open() afterwards.
class PropertyDetailTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so the failure is asked for
        // here; otherwise the seeding below would go on with a session that is half prepared.
        if (HasFatalFailure()) return;
        registerPropertyScreens();
        auto texts = testMessages();
        // Each message text is its own number in angle brackets, so a test can tell which message
        // was shown by comparing with, say, "<595>". A number that a test expects must be in this
        // list.
        for (qint32 n : {595, 2136, 12076, 1569, 1570, 1571, 1752, 12062, 12063, 12064, 12065, 12072, 12073, 12074,
                         12075, 20599})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        // The file has to be written before gobjMessage reads it back on the next line, with the
        // same record length in both calls; a failed write ends the setup here.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrRightsRefGroup = "CHN001";
        gstrRightsGroupID = "T59";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000059";
        gstrWipIterNo = "1";
        // The current row is a global that outlives a test, so it is emptied before its key is
        // set. The key, location 1, section code 1, section number 1, is the one the seed
        // functions write their rows under.
        gGridRow = GridRow{};
        gGridRow.Level = "S";
        gGridRow.LocNo = 1;
        gGridRow.SectCd = 1;
        gGridRow.SectNo = 1;
        // A bare widget takes the place of the real screen of this name. It needs the object name,
        // the product list under its own name and the loaded mark; the product name in that list
        // decides the mode the tests check.
        ginfo.setObjectName("frmGInfoML");
        products = new QComboBox(&ginfo);
        products->setObjectName("cmbProdList");
        forms::markLoaded(&ginfo);
        gfrmGInfo.set("frmGInfoML");
        setProduct("Property All Risks");
        seedLocations();
    }
    // The modal handler goes first, because a test may have installed one that refers to its own
    // local variables, which no longer exist by now. The base class is torn down last, after the
    // screens that depend on its session.
    void TearDown() override {
        forms::setModalHandler({});
        GridClear();
        // Screens that a failed test left open are deleted here. ginfo is left out: it is a member
        // of the fixture and is destroyed with it, so deleting it here would destroy it twice.
        for (QWidget* w : forms::loadedScreens())
            if (w != &ginfo) delete w;
        // These globals are not set again by SetUp, so a value left by one test would change the
        // layout or lock the OK button in the next one.
        gstrEnergyFormKind.clear();
        gstrPropDetailMode.clear();
        gbConvertDispCur = false;
        SessionTest::TearDown();
    }

    // Replaces the product list with a single entry. The text is split by tabs, with the product
    // name first. Since the list is emptied before, the new item is the first one added and Qt
    // makes it the current one without a further call.
    void setProduct(const QString& name) {
        products->clear();
        products->addItem(name + "\t0601\t01\t\t");
    }
    void sql(const QString& text, const QVariantList& params = {}) { server->sql(text, params); }
    // Location 1 in block 59 (interconnected, HRO H59), not a key location, classed by SIC 4259
    // with three SIC details; location 2 a key location without SIC codes.
    void seedLocations() {
        for (int loc : {1, 2})
            sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, ref_group_cd, key_loc_fg, "
                "industry_cd, block_no) VALUES ('W900000059', '1', ?, 1, ?, 'CHN001', ?, ?, 59)",
                {loc, loc == 1 ? "Warehouse 59" : "Cold store 59", loc == 1 ? "N" : "Y", loc == 1 ? "4259" : ""});
        sql("INSERT INTO tblockno (ref_group_cd, block_no, hro_desc, hro_cd, interconn_fg) "
            "VALUES ('CHN001', 59, 'Warehousing', 'H59', 'Y')");
        // The second detail has no grade, which lets a test see what an ungraded SIC does to the
        // hazard grade. The third is the last by detail code, and its ICC, I03, is the one the
        // screen offers.
        const struct {
            const char* detail;
            const char* grade;
            const char* icc;
        } sics[] = {{"01", "MD", "I01"}, {"02", "", "I02"}, {"03", "HI", "I03"}};
        for (const auto& c : sics)
            sql("INSERT INTO tsiccode (ref_group_cd, sic_cd, sic_dtl_cd, sic_desc, hazard_grade_cd, icc_cd, icc_desc) "
                "VALUES ('CHN001', '4259', ?, ?, ?, ?, ?)",
                {c.detail, QStringLiteral("Storage %1").arg(c.detail), c.grade, c.icc,
                 QStringLiteral("ICC %1").arg(c.icc)});
    }
    // Writes the record of section 1 with values that differ from the defaults: "Main hall"
    // against "Warehouse 59", key mark Y against N, interconnection N against Y. A test can so
    // tell which source was shown. The two arguments are the flags that together decide whether
    // the split button is enabled.
    void seedRecord(const char* split = "N", const char* pair = "N") {
        sql("INSERT INTO tpprptyw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, cov_no, loc_desc, "
            "interconn_fg, hazard_grade_cd, key_loc_fg, sic_cd, sic_dtl_cd, icc_cd, mti_fg, replacement_cost_fg, "
            "no_of_stories, hro_rate, bi_split_fg, pd_bi_fg) VALUES ('W900000059', '1', 1, 1, 1, 0, 0, 'Main hall', "
            "'N', 'LO', 'Y', '4259', '03', 'I03', 'Y', 'N', 3, 1.5, ?, ?)",
            {split, pair});
    }
    // The stored amounts are all 1, far from what the percentages give: 50 percent of 2,000,000 is
    // 1,000,000. A test that finds the larger figure knows that the amount was computed on loading
    // and not read. The authority letter decides which of the two option buttons is chosen.
    void seedChinaRecord(const QString& relatedLoc = "0", const QString& authority = "Y") {
        sql("INSERT INTO tpprptyw_chn (wip_no, wip_iter_no, loc_no, section_cd, sprinkler_fg, sprinkler_pct, "
            "total_sum_insured, mas_pct, mas_amt, mfl_pct, mfl_amt, pml_pct, pml_amt, related_policy_no, "
            "related_location_no, annual_rate_pct, risk_desc, plant_year, fire_brigade_resp_time, "
            "local_authority_ind) VALUES ('W900000059', '1', 1, 1, 1, 80, 2000000, 100, 1, 50, 1, 25, 1, 'P59', ?, "
            "0.125, 'Racking', 1998, '10:30 PM', ?)",
            {relatedLoc.toInt(), authority});
    }
    // Adds one chosen code. The list name says which control the code belongs to, and the sequence
    // number sets the order in which the protections appear.
    void seedFurtherDetail(const char* list, int seq, const char* code) {
        sql("INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd) "
            "VALUES ('W900000059', '1', 1, 1, ?, ?, ?)",
            {list, seq, code});
    }
    // Creates the screen through the registry, so registerPropertyScreens must have run. The cast
    // gives null if nothing or another type comes back, which is why the tests assert the pointer
    // first. The caller owns the screen and normally holds it in a unique_ptr.
    frmPropertyDetailPVN* open() {
        return qobject_cast<frmPropertyDetailPVN*>(forms::createScreen("frmPropertyDetailPVN"));
    }
    // Reads the code out of the displayed text of the chosen entry. The width must be the one the
    // list was built with, since the code stands at a fixed place behind the padded description;
    // with another width a different part of the text is read.
    static QString code(const QWidget* list, qint16 width) { return ListEntryCode(forms::ListText(list), width); }
    // Returns the codes of a protection list in display order. The description fills the first
    // kWideList characters and one separator follows, so the code starts at kWideList + 1; an
    // entry with only blanks there gives an empty string.
    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().mid(kWideList + 1).trimmed();
        return out;
    }

    // The product list is a child of ginfo and is destroyed with it, so the pointer below owns
    // nothing.
    QWidget ginfo;
    QComboBox* products = nullptr;
};

// The product name is searched for the capital letters PD and BI. "PD and BI" contains both and is
// treated as PD, while "pd cover" matches nothing and leaves the mode empty. The kind "PIT" keeps
// mode P but puts the product name into the caption, hides the display frame and swaps several
// controls.
TEST_F(PropertyDetailTest, TheProductNameSetsTheModeCaptionsAndLayout) {
    const struct {
        const char* product;
        const char* kind;
        const char* mode;
        const char* caption;
        const char* labelSuffix;  // nullptr: the labels are the plain texts
        bool display;
    } cases[] = {
        {"Property PD", "", "P", "Property Details (PD)", " BI", true},
        {"Loss of Profits BI", "", "X", "Property Details (BI)", " PD", true},
        {"PD and BI", "", "P", "Property Details (PD)", " BI", true},
        {"pd cover", "", "", "Property Details", nullptr, false},
        {"Fire", "", "", "Property Details", nullptr, false},
        {"Plant PD", "PIT", "P", "Plant PD Further Details", " BI", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        // Opening must overwrite the mode whatever it was. Starting from "B", which none of the
        // cases expects, shows that it is also cleared for a product with neither PD nor BI.
        gstrPropDetailMode = "B";  // left by another property screen
        gstrEnergyFormKind = c.kind;
        setProduct(c.product);
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        EXPECT_EQ(gstrPropDetailMode, c.mode);
        EXPECT_EQ(s->windowTitle(), c.caption);
        // The suffix names the opposite side: a PD product asks for the policy and location of its
        // BI counterpart, and the other way round. Without a mode the plain label texts stay.
        if (c.labelSuffix) {
            EXPECT_EQ(s->lblPolNoBIPD->text(), QString("Policy No. of ") + c.labelSuffix);
            EXPECT_EQ(s->lblLocNo->text(), QString("Location No") + c.labelSuffix);
        } else {
            EXPECT_EQ(s->lblPolicyNo->text(), "Policy No.");
            EXPECT_EQ(s->lblLocNoBIPD->text(), "Location No.");
        }
        EXPECT_EQ(!s->frmDisplay->isHidden(), c.display);
        const bool further = QString(c.kind) == "PIT";
        EXPECT_EQ(s->cmbBusiness->isHidden(), further);
        EXPECT_EQ(s->txtFireBrigadeRespTime->isHidden(), !further);
        EXPECT_EQ(s->fraLimitsOfIndemnity->isHidden(), !further);
        EXPECT_EQ(s->cmbFireBrig->isHidden(), further);
        // The display clears the approval; without a China row neither is chosen.
        EXPECT_FALSE(s->optLocalAuthority_0->isChecked());
        EXPECT_FALSE(s->optLocalAuthority_1->isChecked());
        EXPECT_TRUE(s->lblHRO->isHidden());
        EXPECT_FALSE(s->cmdCatastrophe->isEnabled());
    }
}

// Each SIC item carries its description in the first 80 places, the grade at 80 and 81, a blank at
// 82 and the code with its detail from 83 on, as in "MD 425901". Reading by position works only if
// a missing grade keeps its two places.
TEST_F(PropertyDetailTest, SicItemsKeepTheirGradeAndCodeAtFixedPlacesAndOnlyTheLastIccIsOffered) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    ASSERT_EQ(s->cmbSICDetails->count(), 3);
    const QString blankGrade = s->cmbSICDetails->itemText(1);
    EXPECT_EQ(blankGrade.mid(80, 2), "  ");
    // The last nine characters are the two blank places of the grade, the separator and the six
    // digits 425902. If the empty grade were dropped, the code would move two places to the left
    // and this would fail.
    EXPECT_EQ(blankGrade.trimmed().right(9), "   425902");
    EXPECT_EQ(s->cmbSICDetails->itemText(0).mid(80), "MD 425901");
    ASSERT_EQ(s->cmbICC->count(), 1);
    EXPECT_EQ(s->cmbICC->itemText(0).mid(80), "I03");
    // No stored record: the first SIC item is chosen and moves the hazard grade.
    EXPECT_EQ(s->cmbSICDetails->currentIndex(), 0);
    EXPECT_EQ(code(s->cmbHGrade, kNarrowList), "MD");
    // A SIC without a grade leaves the hazard grade unchosen.
    s->cmbSICDetails->setCurrentIndex(1);
    EXPECT_EQ(s->cmbHGrade->currentIndex(), -1);
    s->cmbSICDetails->setCurrentIndex(2);
    EXPECT_EQ(code(s->cmbHGrade, kNarrowList), "HI");
}

// With no row in tpprptyw, the name and key mark come from the location and the interconnection
// from block 59, whose flag Y ticks the box.
TEST_F(PropertyDetailTest, ANewSectionTakesTheLocationsAndBlocksDefaults) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->mbRecordExists);
    EXPECT_EQ(s->mstrBlockNo, "59");
    EXPECT_EQ(s->txtLocation->text(), "Warehouse 59");
    EXPECT_EQ(forms::Value(s->chkKeyLoc), 0);
    EXPECT_EQ(forms::Value(s->chkIntConn), 1);
    EXPECT_EQ(s->cmbHRO->count(), 2);
    EXPECT_EQ(s->txtLocnNo->text(), "1");
    // Without a China row the related location shows 0, whereas a stored 0 is shown as an empty
    // box, as the split button's test checks.
    EXPECT_EQ(s->txtLocNo->text(), "0");
    EXPECT_EQ(s->txtTSIVal->Value(), Currency());
    EXPECT_TRUE(s->cmdBusInterrupt->isEnabled());  // design state without a record
}

// The worksheet's save writes a new section line's record without the location and its key mark:
// the key location's name and mark are shown until this screen has written its own.
TEST_F(PropertyDetailTest, ARecordTheWorksheetWroteShowsTheLocationsNameAndKeyMark) {
    // Location 2 is the seeded key location, so a key mark that is ticked here can come from the
    // location alone. The key must match the rows inserted below, which use section number 2.
    gGridRow.LocNo = 2;
    gGridRow.SectNo = 2;
    const struct {
        const char* name;
        QVariant desc, key;
        const char* shown;
        int ticked;
    } cases[] = {
        {"written by the worksheet", QVariant(), QVariant(), "Cold store 59", 1},
        {"written here", QStringLiteral("Cold store, east"), QStringLiteral("N"), "Cold store, east", 0},
    };
    // A null name or key mark in the record falls back to the location's. A stored value wins even
    // when it is N: the second case leaves the box unticked although location 2 is a key location.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases insert under the same section key, so the earlier row has to go first.
        sql("DELETE FROM tpprptyw");
        sql("INSERT INTO tpprptyw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, cov_no, loc_desc, "
            "key_loc_fg) VALUES ('W900000059', '1', 2, 1, 2, 0, 0, ?, ?)",
            {c.desc, c.key});
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->mbRecordExists);
        EXPECT_EQ(s->txtLocation->text(), c.shown);
        EXPECT_EQ(forms::Value(s->chkKeyLoc), c.ticked);
        EXPECT_EQ(s->txtLocnNo->text(), "2");
    }
}

// Seeds all three stores and checks that each value comes from the right one. The hazard grade has
// three candidates: LO in the record, HI from SIC detail 03 and MD in the further details; the
// last must win, so it has to be applied after the other two.
TEST_F(PropertyDetailTest, TheStoredRecordChinaRowAndFurtherDetailsAreShown) {
    seedRecord();
    seedChinaRecord("7", "Y");
    seedFurtherDetail("BUILDING-CONSTRUCTION-CODE", 1, "C259");
    seedFurtherDetail("FIRE-BRIGADE-CODE", 1, "F159");
    seedFurtherDetail("HAZARD-GRADE-CODE", 1, "MD");  // replaces the record's grade
    seedFurtherDetail("PROTECTION-DETAILS-CODE", 1, "P359");
    seedFurtherDetail("PROTECTION-DETAILS-CODE", 2, "P159");
    seedFurtherDetail("PROTECTION-DETAILS-CODE", 3, "P999");  // not in the list: nothing moves
    // C159 is a valid construction code, so a row that was applied in spite of its unknown list
    // name would show up as a changed construction. The check for C259 below rules that out.
    seedFurtherDetail("UNKNOWN-CODE", 1, "C159");
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->mbRecordExists);
    EXPECT_EQ(s->txtLocation->text(), "Main hall");
    EXPECT_EQ(forms::Value(s->chkKeyLoc), 1);
    EXPECT_EQ(forms::Value(s->chkMTI), 1);
    EXPECT_EQ(s->txtNoStories->text(), "3");
    EXPECT_EQ(code(s->cmbICC, 79), "I03");
    EXPECT_EQ(s->cmbSICDetails->currentIndex(), 2);
    EXPECT_EQ(code(s->cmbHGrade, kNarrowList), "MD");
    EXPECT_EQ(code(s->cmbConstr, kWideList), "C259");
    EXPECT_EQ(code(s->cmbFireBrig, kWideList), "F159");
    EXPECT_EQ(s->cmbQualGrade->currentIndex(), -1);
    // The protections follow their sequence numbers, not the alphabet: P359 was stored first and
    // stays in front of P159. Two of the four reference items were moved, so two remain on the
    // other side, and the unknown P999 changes neither count.
    EXPECT_EQ(items(s->lstProtectionTo), (QStringList{"P359", "P159"}));
    EXPECT_EQ(s->lstProtectionFr->count(), 2);
    EXPECT_FALSE(s->cmdBusInterrupt->isEnabled());  // column 30 "N"
    EXPECT_EQ(forms::Value(s->chkSprinkler), 1);
    EXPECT_EQ(s->txtSprinklerPct->text(), "80");
    EXPECT_EQ(s->txtTSIVal->Value(), Currency::fromWhole(2000000));
    // The load recomputes the amounts from the percentages.
    EXPECT_EQ(s->txtMASAmtVal->Value(), Currency::fromWhole(2000000));
    // 50 percent of the sum insured of 2,000,000 gives 1,000,000, and 25 percent gives 500,000 on
    // the next line; the stored amounts of 1 are not shown.
    EXPECT_EQ(s->txtMFTAmtVal->Value(), Currency::fromWhole(1000000));
    EXPECT_EQ(s->txtPMLAmtVal->Value(), Currency::fromWhole(500000));
    EXPECT_EQ(s->txtPolNo->text(), "P59");
    EXPECT_EQ(s->txtLocNo->text(), "7");
    EXPECT_EQ(s->txtYearBuilt->text(), "1998");
    EXPECT_EQ(s->txtFireBrigadeRespTime->text(), "10:30 PM");
    EXPECT_TRUE(s->optLocalAuthority_0->isChecked());
}

// The split button needs both record flags, bi_split_fg and pd_bi_fg, to be Y; either one alone
// leaves it disabled. The China row stores 0 for the related location and N for the authority,
// which chooses the second option button.
TEST_F(PropertyDetailTest, TheSplitButtonFollowsTheRecordAndARelatedLocationOfZeroIsEmpty) {
    const struct {
        const char* split;
        const char* pair;
        bool enabled;
    } cases[] = {{"Y", "N", false}, {"N", "Y", false}, {"Y", "Y", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.split) + c.pair);
        sql("DELETE FROM tpprptyw");
        sql("DELETE FROM tpprptyw_chn");
        seedRecord(c.split, c.pair);
        seedChinaRecord("0", "N");
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->cmdBusInterrupt->isEnabled(), c.enabled);
        EXPECT_EQ(s->txtLocNo->text(), "");
        EXPECT_EQ(s->intLocationNo->text(), "");
        EXPECT_TRUE(s->optLocalAuthority_1->isChecked());
    }
}

// Two conditions act on the hazard grade: the screen must be editable, and the user's group must
// hold OverrideHazardGrade. Modes QS and XS lock the screen, and so does ES with endorsement type
// 80, while ES with type 10 stays editable. Losing the right alone leaves OK usable.
TEST_F(PropertyDetailTest, ViewOnlyLocksAllButCancelAndTheHazardGradeNeedsItsRight) {
    const struct {
        const char* mode;
        const char* endorsement;
        bool right;
        bool gradeEnabled;
        bool okEnabled;
    } cases[] = {
        {"NS", "", true, true, true},   {"NS", "", false, false, true},   {"QS", "", true, false, false},
        {"XS", "", true, false, false}, {"ES", "80", true, false, false}, {"ES", "10", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.endorsement + (c.right ? " right" : ""));
        // The rights row of an earlier case would otherwise still grant the override in a case
        // that expects none.
        sql("DELETE FROM taccess WHERE group_id = 'T59'");
        if (c.right)
            sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) "
                "VALUES ('CHN001', 'T59', 'KORU', 'OverrideHazardGrade')");
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endorsement;
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        // A control can be blocked in two ways, by being disabled or by being locked, so it counts
        // as usable only when neither applies.
        EXPECT_EQ(s->cmbHGrade->isEnabled() && !forms::Locked(s->cmbHGrade), c.gradeEnabled);
        EXPECT_EQ(s->cmdOK->isEnabled() && !forms::Locked(s->cmdOK), c.okEnabled);
        EXPECT_TRUE(s->cmdCancel->isEnabled());
    }
    gstrAppMode = "NS";
    // Converted display amounts disable OK by themselves, even in mode NS, where the screen can
    // otherwise be edited.
    gbConvertDispCur = true;
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->cmdOK->isEnabled());
}

// Changing a percentage recomputes the one amount that belongs to it from the current sum insured:
// 12.5 percent of 1000 is 125 and 40 percent is 400. The sum insured triggers nothing, so it has
// to be entered before the percentages.
TEST_F(PropertyDetailTest, APercentageRecomputesOnlyItsAmount) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    s->txtTSIVal->setText("1000");
    EXPECT_EQ(s->txtMASAmtVal->Value(), Currency());  // the sum insured alone recomputes nothing
    s->txtMFL->setText("12.5");
    EXPECT_EQ(s->txtMFTAmtVal->Value(), Currency::fromWhole(125));
    EXPECT_EQ(s->txtMASAmtVal->Value(), Currency());
    EXPECT_EQ(s->txtPMLAmtVal->Value(), Currency());
    s->txtPML->setText("40");
    EXPECT_EQ(s->txtPMLAmtVal->Value(), Currency::fromWhole(400));
}

TEST_F(PropertyDetailTest, LeavingABoxChecksSprinklerYearAndResponseTime) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    const struct {
        const char* sprinkler;
        const char* kept;
        bool refused;
    } sprinklers[] = {{"150", "", true}, {"100", "100", false}, {"", "", false}};
    for (const auto& c : sprinklers) {
        SCOPED_TRACE(c.sprinkler);
        boxes->clear();
        s->txtSprinklerPct->setText(c.sprinkler);
        // The handler is called directly, so the test does not depend on real keyboard focus. It
        // returns true even when it refuses the value; the refusal shows only in the message and
        // in the emptied box.
        EXPECT_TRUE(frmPropertyDetailPVN_txtSprinklerPct_LostFocus_Core(*s));
        EXPECT_EQ(s->txtSprinklerPct->text(), c.kept);
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{"<595>"} : QStringList{});
    }
    // Unlike the sprinkler percentage, a refused year stays in the box: "98" brings message 2136
    // but is not removed.
    for (const char* year : {"98", "1998", ""}) {
        SCOPED_TRACE(year);
        boxes->clear();
        s->txtYearBuilt->setText(year);
        frmPropertyDetailPVN_txtYearBuilt_LostFocus_Core(*s);
        EXPECT_EQ(s->txtYearBuilt->text(), year);
        EXPECT_EQ(boxes->texts(), QString(year) == "98" ? QStringList{"<2136>"} : QStringList{});
    }
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } times[] = {{"10:30pm", "10:30 PM", false},
                 {"9:05 AM", "09:05 AM", false},
                 {"10:30", "10:30", true},
                 {"", "", false},
                 {"25:00 PM", "25:00 PM", true},
                 {"1030", "1030", true},
                 {"22:30", "22:30", true},
                 {"10:30 XM", "10:30 XM", true}};
    // An accepted time is rewritten in one form, with two hour digits and a blank before a capital
    // AM or PM: "10:30pm" becomes "10:30 PM" and "9:05 AM" becomes "09:05 AM". A time without that
    // suffix is refused, even "22:30". A refused entry returns 0 and stays as typed, fully
    // selected so that the user can type over it.
    for (const auto& c : times) {
        SCOPED_TRACE(c.typed);
        // The recorded boxes add up over the cases, so they are emptied before each check;
        // otherwise the message of an earlier refusal would be counted again.
        boxes->clear();
        s->txtFireBrigadeRespTime->setText(c.typed);
        EXPECT_EQ(CheckFireBrigadeRespTime(s->txtFireBrigadeRespTime), c.refused ? 0 : 1);
        EXPECT_EQ(s->txtFireBrigadeRespTime->text(), c.shown);
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{"<12076>"} : QStringList{});
        if (c.refused) {
            EXPECT_EQ(s->txtFireBrigadeRespTime->selectedText(), c.typed);
        }
    }
}

// Copy and Back move the entry rather than duplicate it: one list loses what the other gains, so
// the four protections become three and one. With no current row a click does nothing.
TEST_F(PropertyDetailTest, ProtectionsMoveOnlyWhenOneIsSelected) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    const int available = s->lstProtectionFr->count();
    ASSERT_EQ(available, 4);
    s->lstProtectionFr->setCurrentRow(-1);
    s->cmdCopy->click();
    EXPECT_EQ(s->lstProtectionTo->count(), 0);
    s->lstProtectionFr->setCurrentRow(0);
    s->cmdCopy->click();
    EXPECT_EQ(items(s->lstProtectionTo), QStringList{"P159"});
    EXPECT_EQ(s->lstProtectionFr->count(), 3);
    // Back at the end, after the sorted reference items.
    s->lstProtectionTo->setCurrentRow(0);
    s->cmdBack->click();
    EXPECT_EQ(s->lstProtectionTo->count(), 0);
    EXPECT_EQ(items(s->lstProtectionFr).last(), "P159");
    // Choosing a business fills the code box beside the list. The entry is looked up by its code
    // with the narrow width, which must match how the list was filled.
    s->cmbBusiness->setCurrentIndex(FindListIndexByPaddedCode(s->cmbBusiness, "N259", kNarrowList));
    EXPECT_EQ(s->txtBusinessCd->text(), "N259");
}

TEST_F(PropertyDetailTest, AListReadFiltersByCodeAndTakesEscapedTexts) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    QComboBox list;
    // With a width of 20 the code starts at position 21: "Low hazard" takes 10 places and 11
    // blanks follow before LO. The code argument limits the read to the entry of that code.
    s->new_SQL_list_read("HAZARD-GRADE-CODE", &list, 20, "LO");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), "Low hazard           LO");
    s->new_SQL_list_read("HAZARD-GRADE-CODE", &list, 20, "");
    EXPECT_EQ(list.count(), 4);  // added to, not cleared
    boxes->clear();
    // Quotation marks in the list name and in the code are matched as plain text. No entry is
    // called that, so the count stays at 4 and no error box appears; had the OR become part of the
    // statement, further entries would have been added.
    s->new_SQL_list_read("HAZARD' OR 'x'='x", &list, 20, "a\"b'c");
    EXPECT_EQ(list.count(), 4);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// The save's fixture: the section is a row of the worksheet, the screen is filled as a user would
// fill it, and the validation list's lines are caught when it is shown.
class PropertyDetailSaveTest : public PropertyDetailTest {
protected:
    // Runs after the base setup because it stores the section row prepared there in the worksheet.
    // The screen's save marks that stored row as changed, so it must exist before a test clicks
    // OK.
    void SetUp() override {
        PropertyDetailTest::SetUp();
        if (HasFatalFailure()) return;
        // The worksheet's rows without its spread.
        savedHooks = GridHooks();
        GridHooks() = GridDisplayHooks{};
        // Keys and rows left by an earlier test are dropped before new rows are stored, so that
        // the numbering and the key lookup start from nothing.
        DropGridKeys();
        GridClear();
        qint16 n = 0;
        GridRow location;
        location.Level = "L";
        location.LocNo = 1;
        // The location row goes in first because its row number, returned in n, becomes the parent
        // of the section row. The second call overwrites n with the section's own number.
        ASSERT_EQ(GridStoreNewRow(location, 0, n), 0) << boxes->texts().join(" | ").toStdString();
        GridRow row = gGridRow;
        row.Parent = n;
        ASSERT_EQ(GridStoreNewRow(row, 0, n), 0) << boxes->texts().join(" | ").toStdString();
        // The stored copy is taken back so that the current row also carries its number in the
        // store; the tests use gGridRow.Row to find the row and look at its change marks.
        gGridRow = gaGridRows[size_t(n)];
        gstrProductCd = "0601";
        gstrSrcSysID = "CN";
        gstrEnsureUserID = "tester";
        sql("UPDATE tlocatew SET local_occ_cd = 'OC59' WHERE wip_no = 'W900000059' AND loc_no = 1");
        // The server writes the details of a WIP in work only.
        sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd, product_cd) "
            "VALUES ('001', 'W900000059', '1', 'NS', '0601')");
        // Stands in for showing a modal screen and returns at once, so no test waits for a user.
        // The lines are copied here because this is the moment at which the validation list is
        // full.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen)) {
                for (int i = 0; i < valid->lstValid->count(); ++i) shownLines << valid->lstValid->item(i)->text();
                ++validShown;
            }
            return 0;
        });
    }
    static void choose(QComboBox* list, const char* code, qint16 width) {
        list->setCurrentIndex(FindListIndexByPaddedCode(list, code, width));
    }
    // A complete entry: construction, quality and local risk grades, a hazard grade, two
    // protections, percentages and the other boxes.
    void fill(frmPropertyDetailPVN& s) {
        choose(s.cmbConstr, "C259", kWideList);
        choose(s.cmbQualGrade, "Q159", kNarrowList);
        choose(s.cmbLocnRisk, "L259", kNarrowList);
        choose(s.cmbHGrade, "HI", kNarrowList);
        // The two protections are chosen against their sorted order, P359 before P159, so the
        // saved sequence shows whether the order of choosing was kept.
        for (const char* code : {"P359", "P159"}) {
            s.lstProtectionFr->setCurrentRow(FindListIndexByPaddedCode(s.lstProtectionFr, code, kWideList));
            s.cmdCopy->click();
        }
        // The sum insured must come before the three percentages, since only a change of a
        // percentage computes an amount. 40 percent of 2,000,000 gives the 800,000 that the save
        // test expects.
        s.txtTSIVal->setText("2000000");
        s.txtMAS->setText("100");
        s.txtMFL->setText("60");
        s.txtPML->setText("40");
        forms::setValue(s.chkSprinkler, 1);
        s.txtSprinklerPct->setText("80");
        s.txtYearBuilt->setText("1998");
        s.txtNoStories->setText("3");
        // The comma and the quotation marks must reach the store and come back unchanged.
        s.txtDescription->setText("Racking, 'high bay'");
        forms::setValue(s.chkMTI, 1);
    }
    // The base class deletes the remaining screens and clears the rows while the empty hooks are
    // still in place. Restoring the saved hooks earlier would let that clearing reach the real
    // display.
    void TearDown() override {
        PropertyDetailTest::TearDown();
        DropGridKeys();
        GridHooks() = savedHooks;
    }
    // Sets the key mark and the three percentages together. With key set to false the same figures
    // can be tried on an ordinary location, where they are not checked.
    static void fillKey(frmPropertyDetailPVN& s, const char* mas, const char* mfl, const char* pml, bool key = true) {
        forms::setValue(s.chkKeyLoc, key ? 1 : 0);
        s.txtMAS->setText(mas);
        s.txtMFL->setText(mfl);
        s.txtPML->setText(pml);
    }
    // Returns the named columns of section 1's record, or an empty list when there is no row. The
    // tests use the empty list as proof that nothing was written, so an index may be used only
    // where the row is known to exist.
    QVariantList record(const char* columns) {
        const auto rs = server->sql(QStringLiteral("SELECT %1 FROM tpprptyw WHERE wip_no = 'W900000059' AND sect_no = 1")
                                        .arg(QLatin1String(columns)));
        return rs.rows.isEmpty() ? QVariantList() : rs.rows[0];
    }
    // Gives each further detail as "number list code", ordered by number, so one comparison covers
    // content, order and numbering.
    QStringList details() {
        QStringList out;
        for (const auto& row : server->sql("SELECT seq_no, list_nm, item_cd FROM tpprptyw_adtnl WHERE wip_no = "
                                           "'W900000059' ORDER BY seq_no")
                                   .rows)
            out << row[0].toString() + " " + row[1].toString() + " " + row[2].toString();
        return out;
    }
    bool isOpen(frmPropertyDetailPVN* s) { return forms::loadedScreens().contains(s); }

    QStringList shownLines;
    int validShown = 0;
    GridDisplayHooks savedHooks;
};

// Each case starts from a complete entry and spoils part of it, so the expected lines come from
// that change alone. For a key location each percentage must be above 0 and at most 100; 100.01 is
// refused. In the "PIT" layout only the last of the three is checked at 0.
TEST_F(PropertyDetailSaveTest, OkListsWhatIsMissingAfterWhatTheListHoldsAndWritesNothing) {
    const struct {
        const char* name;
        std::function<void(frmPropertyDetailPVN&)> change;
        const char* kind;
        const char* mode;
        QStringList expected;
    } cases[] = {
        {"nothing chosen", [](frmPropertyDetailPVN& s) {
             for (QComboBox* list : {s.cmbQualGrade, s.cmbConstr, s.cmbHGrade}) list->setCurrentIndex(-1);
         }, "", "", {"<1570>", "<1569>", "<1571>"}},
        {"key location at 0", [](frmPropertyDetailPVN& s) {
             fillKey(s, "0", "0", "0");
         }, "", "", {"<12063>", "<12064>", "<12065>"}},
        {"key location over 100", [](frmPropertyDetailPVN& s) {
             fillKey(s, "101", "150", "100.01");
             s.txtAnnualRate->setText("120");
         }, "", "", {"<12072>", "<12073>", "<12074>", "<12075>"}},
        {"further details at 0", [](frmPropertyDetailPVN& s) { fillKey(s, "0", "0", "0"); }, "PIT", "", {"<12065>"}},
        {"no key location", [](frmPropertyDetailPVN& s) { fillKey(s, "0", "150", "0", false); }, "", "", {}},
        {"BI without its PD policy", [](frmPropertyDetailPVN&) {}, "", "B", {"<12062>"}},
        {"field checks", [](frmPropertyDetailPVN& s) {
             s.txtYearBuilt->setText("98");
             s.txtSprinklerPct->setText("150");
         }, "", "", {"<2136>", "<595>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gstrEnergyFormKind = c.kind;
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        fill(*s);
        c.change(*s);
        // Set after opening, because opening derives the mode from the product name and would
        // overwrite it.
        gstrPropDetailMode = c.mode;
        shownLines.clear();
        AddValidationMessage("earlier line");
        s->cmdOK->click();
        // The new lines are added behind the one already in the list. The case without a key
        // location adds none, yet the earlier line alone is enough to show the list and stop the
        // save.
        EXPECT_EQ(shownLines, QStringList{"earlier line"} + c.expected);
        EXPECT_TRUE(isOpen(s.get()));
        EXPECT_TRUE(record("constr_cd").isEmpty());
        EXPECT_TRUE(details().isEmpty());
    }
}

TEST_F(PropertyDetailSaveTest, TheFirstSaveWritesTheThreeStoresMarksTheRowAndALaterOneChangesThem) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->mbRecordExists);
    fill(*s);
    // Closing the screen leads to its deletion, so the unique_ptr must give it up. QPointer
    // becomes null when the object is destroyed, which lets the test look at it afterwards without
    // touching freed memory.
    QPointer<frmPropertyDetailPVN> watch(s.release());
    watch->cmdOK->click();
    // Deferred deletions wait for the event loop, which does not run in this test, so they are
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull() || !isOpen(watch)) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(validShown, 0) << shownLines.join(" | ").toStdString();
    EXPECT_TRUE(gaGridRows[size_t(gGridRow.Row)].RiskChanged);
    EXPECT_TRUE(gaGridRows[size_t(gGridRow.Row)].Changed);

    QVariantList r = record("constr_cd, qual_grade_cd, local_risk_cd, hazard_grade_cd, prop_desc, mti_fg, "
                            "no_of_stories, year_built, sprinkler_fg, local_occ_cd, sic_cd, sic_dtl_cd, icc_cd, "
                            "loc_desc, loc_no, sect_cd");
    ASSERT_EQ(r.size(), 16);
    QStringList got;
    for (const QVariant& v : r) got << v.toString();
    // Some values were never typed: 01 is the first SIC detail, chosen on opening, I03 the one ICC
    // offered, OC59 the location's occupancy and "Warehouse 59" its name. The hazard grade HI is
    // in the record although it is missing from the further details.
    EXPECT_EQ(got, (QStringList{"C259", "Q159", "L259", "HI", "Racking, 'high bay'", "Y", "3", "1998", "Y", "OC59",
                                "4259", "01", "I03", "Warehouse 59", "1", "1"}));
    EXPECT_EQ(Currency::fromWire(record("mas_pct")[0].toString()), Currency::fromWhole(100));
    EXPECT_EQ(Currency::fromWire(record("mfl_pct")[0].toString()), Currency::fromWhole(60));
    const auto china = server->sql("SELECT total_sum_insured, pml_amt, plant_year, product_cd FROM tpprptyw_chn "
                                   "WHERE wip_no = 'W900000059' AND loc_no = 1 AND section_cd = 1");
    ASSERT_EQ(china.rows.size(), 1);
    EXPECT_EQ(Currency::fromWire(china.rows[0][0].toString()), Currency::fromWhole(2000000));
    EXPECT_EQ(Currency::fromWire(china.rows[0][1].toString()), Currency::fromWhole(800000));
    EXPECT_EQ(china.rows[0][2].toInt(), 1998);
    // Protections first, in list order, then the visible, enabled code lists (the hazard grade
    // needs its right, which the tester's group does not hold).
    EXPECT_EQ(details(), (QStringList{"1 PROTECTION-DETAILS-CODE P359", "2 PROTECTION-DETAILS-CODE P159",
                                      "3 BUILDING-CONSTRUCTION-CODE C259", "4 RISK-QUAL-GRD-CD Q159",
                                      "5 LOCAL-RISK-CODE L259"}));

    // Reopened, the section shows what was saved; a later save changes the record in place.
    std::unique_ptr<frmPropertyDetailPVN> again(open());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->mbRecordExists);
    EXPECT_EQ(code(again->cmbConstr, kWideList), "C259");
    EXPECT_EQ(items(again->lstProtectionTo), (QStringList{"P359", "P159"}));
    EXPECT_EQ(again->txtYearBuilt->text(), "1998");
    EXPECT_EQ(again->txtNoStories->text(), "3");
    EXPECT_EQ(again->txtDescription->text(), "Racking, 'high bay'");
    choose(again->cmbConstr, "C159", kWideList);
    // An emptied year is stored as 0, not left at the old 1998.
    again->txtYearBuilt->clear();
    again->lstProtectionTo->setCurrentRow(0);
    again->cmdBack->click();
    watch = again.release();
    watch->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(record("constr_cd").value(0).toString(), "C159");
    EXPECT_EQ(record("year_built")[0].toInt(), 0);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpprptyw WHERE wip_no = 'W900000059'").rows[0][0].toInt(), 1);
    // The second save replaces the whole set of details. P359 was moved back, so P159 takes number
    // 1 and the others move up, leaving no gap and no row from the first save.
    EXPECT_EQ(details(), (QStringList{"1 PROTECTION-DETAILS-CODE P159", "2 BUILDING-CONSTRUCTION-CODE C159",
                                      "3 RISK-QUAL-GRD-CD Q159", "4 LOCAL-RISK-CODE L259"}));
}

// The three stores are changed together or not at all. Each one holds a seeded value that the
// entries would alter: the construction detail C259, the empty construction code of the record and
// the China percentage of 100, which would become 55.
TEST_F(PropertyDetailSaveTest, AFailedStepLeavesAllThreeStoresAsTheyWereAndTheScreenOpen) {
    seedRecord();
    seedChinaRecord();
    seedFurtherDetail("BUILDING-CONSTRUCTION-CODE", 1, "C259");
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    fill(*s);
    choose(s->cmbConstr, "C159", kWideList);
    s->txtMAS->setText("55");
    // A chosen protection whose item carries no code: the server refuses its row.
    s->lstProtectionTo->addItem(QStringLiteral("Broken").leftJustified(100));
    s->cmdOK->click();
    EXPECT_TRUE(isOpen(s.get()));
    EXPECT_EQ(code(s->cmbConstr, kWideList), "C159");  // the entries stay
    EXPECT_FALSE(boxes->texts().isEmpty());           // the refusal was shown
    EXPECT_EQ(details(), QStringList{"1 BUILDING-CONSTRUCTION-CODE C259"});
    EXPECT_TRUE(record("constr_cd")[0].isNull() || record("constr_cd")[0].toString().isEmpty());
    const auto china = server->sql("SELECT mas_pct FROM tpprptyw_chn WHERE wip_no = 'W900000059'");
    EXPECT_EQ(Currency::fromWire(china.rows[0][0].toString()), Currency::fromWhole(100));
    // The worksheet row is marked only after a successful save; a mark here would announce a
    // change that was never stored.
    EXPECT_FALSE(gaGridRows[size_t(gGridRow.Row)].Changed);

    // Stories beyond what the record holds are refused before anything is sent.
    s->lstProtectionTo->takeItem(s->lstProtectionTo->count() - 1);
    s->txtNoStories->setText("99999999999");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_TRUE(isOpen(s.get()));
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("frmpropger:addupdaterec")) << boxes->texts()[0].toStdString();
    EXPECT_EQ(details(), QStringList{"1 BUILDING-CONSTRUCTION-CODE C259"});
}

// QS and XS close without a question. ES with type 80 is also view-only but asks first, as NS
// does. No keeps the screen open, Yes closes it, and nothing is written in any of the four cases.
TEST_F(PropertyDetailSaveTest, OkAndCancelByMode) {
    const struct {
        const char* mode;
        const char* endorsement;
        bool asked;
    } cases[] = {{"QS", "", false}, {"XS", "", false}, {"ES", "80", true}, {"NS", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endorsement;
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        boxes->clear();
        const bool viewOnly = QString(c.mode) != "NS";
        if (c.asked) boxes->queueAnswer(forms::vbNo);
        // The view-only OK is Cancel: asked in the same way, No keeps the screen.
        if (viewOnly) frmPropertyDetailPVN_cmdOK_Click_Core(*s);
        else s->cmdCancel->click();
        EXPECT_EQ(boxes->texts(), c.asked ? QStringList{"<1752>"} : QStringList{});
        EXPECT_EQ(isOpen(s.get()), c.asked);
        if (c.asked) {
            boxes->queueAnswer(forms::vbYes);
            // Cancelling must also empty the validation list; otherwise this line would turn up at
            // the next save.
            AddValidationMessage("left over");
            s->cmdCancel->click();
            EXPECT_FALSE(isOpen(s.get()));
            EXPECT_EQ(LoadValidForm()->lstValid->count(), 0);
        }
        // The deferred deletion of the closed screen runs on the next line, before the end of this
        // scope, so the unique_ptr has to let go first or the screen would be deleted twice.
        s.release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(record("constr_cd").isEmpty());
    }
}

TEST_F(PropertyDetailSaveTest, TheLocalOccupancyIsTheStoredOneWhateverTheLocationScreenShows) {
    // Read when saved, from the store: no location screen is loaded for it.
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    // The occupancy changes after the screen was opened. OC60 in the saved record shows that the
    // value is read during the save and not kept from the opening.
    sql("UPDATE tlocatew SET local_occ_cd = 'OC60' WHERE wip_no = 'W900000059' AND loc_no = 1");
    fill(*s);
    s->cmdOK->click();
    EXPECT_EQ(record("local_occ_cd").value(0).toString(), "OC60");
    EXPECT_FALSE(forms::loadedScreen("frmLocationPVN"));
}

TEST_F(PropertyDetailSaveTest, TheSprinklerBoxGovernsItsPercentageAndCatastropheOpensForTheProperty) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    forms::setValue(s->chkSprinkler, 1);
    EXPECT_TRUE(s->txtSprinklerPct->isEnabled());
    s->txtSprinklerPct->setText("75");
    // The box was ticked, so this click clears it; that both disables the percentage and removes
    // the 75, so no percentage stays behind for a property without sprinklers.
    s->chkSprinkler->click();
    EXPECT_FALSE(s->txtSprinklerPct->isEnabled());
    EXPECT_EQ(s->txtSprinklerPct->text(), "");
    QString tag;
    // Replaces the fixture's handler and notes the tag of each screen shown. The split screen sets
    // it to empty instead, so the change from "Property" to empty proves that the second button
    // opened that screen.
    forms::setModalHandler([&tag](QWidget* screen) {
        tag = screen->objectName() == u"frmPropBusiDetail" ? QString() : forms::Tag(screen);
        return 0;
    });
    frmPropertyDetailPVN_cmdCatastrophe_Click_Core(*s);
    EXPECT_EQ(tag, "Property");
    boxes->clear();
    frmPropertyDetailPVN_cmdBusInterrupt_Click_Core(*s);
    EXPECT_EQ(tag, "") << "the PD/BI split is shown over it";
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
