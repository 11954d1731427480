// The property details screen as the worksheet opens it for a section row: the PD/BI mode and the
// "Further Details" layout, the SIC and ICC items, the display of the section's record, China
// record and further details (or the location's and block's defaults), and the field handlers.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "sections/property/CHNEnergyProducts_cr.h"
#include "sections/property/frmPropertyDetailPVN.h"
#include "sections/property/property_screens.h"
#include "sections/property/PropertyDetail_cr.h"
#include "shell/rights.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"

#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace PropertyDetail_cr;

class PropertyDetailTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        registerPropertyScreens();
        auto texts = testMessages();
        for (qint32 n : {595, 2136, 12076}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrRightsRefGroup = "CHN001";
        gstrRightsGroupID = "T59";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000059";
        gstrWipIterNo = "1";
        gGridRow = GridRow{};
        gGridRow.Level = "S";
        gGridRow.LocNo = 1;
        gGridRow.SectCd = 1;
        gGridRow.SectNo = 1;
        ginfo.setObjectName("frmGInfoML");
        products = new QComboBox(&ginfo);
        products->setObjectName("cmbProdList");
        forms::markLoaded(&ginfo);
        gfrmGInfo.set("frmGInfoML");
        setProduct("Property All Risks");
        seedLocations();
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w != &ginfo) delete w;
        gstrEnergyFormKind.clear();
        gstrPropDetailMode.clear();
        gbConvertDispCur = false;
        SessionTest::TearDown();
    }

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
    void seedRecord(const char* split = "N", const char* pair = "N") {
        sql("INSERT INTO tpprptyw (wip_no, wip_iter_no, loc_no, sect_cd, sect_no, risk_no, cov_no, loc_desc, "
            "interconn_fg, hazard_grade_cd, key_loc_fg, sic_cd, sic_dtl_cd, icc_cd, mti_fg, replacement_cost_fg, "
            "no_of_stories, hro_rate, bi_split_fg, pd_bi_fg) VALUES ('W900000059', '1', 1, 1, 1, 0, 0, 'Main hall', "
            "'N', 'LO', 'Y', '4259', '03', 'I03', 'Y', 'N', 3, 1.5, ?, ?)",
            {split, pair});
    }
    void seedChinaRecord(const QString& relatedLoc = "0", const QString& authority = "Y") {
        sql("INSERT INTO tpprptyw_chn (wip_no, wip_iter_no, loc_no, section_cd, sprinkler_fg, sprinkler_pct, "
            "total_sum_insured, mas_pct, mas_amt, mfl_pct, mfl_amt, pml_pct, pml_amt, related_policy_no, "
            "related_location_no, annual_rate_pct, risk_desc, plant_year, fire_brigade_resp_time, "
            "local_authority_ind) VALUES ('W900000059', '1', 1, 1, 1, 80, 2000000, 100, 1, 50, 1, 25, 1, 'P59', ?, "
            "0.125, 'Racking', 1998, '10:30 PM', ?)",
            {relatedLoc.toInt(), authority});
    }
    void seedFurtherDetail(const char* list, int seq, const char* code) {
        sql("INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd) "
            "VALUES ('W900000059', '1', 1, 1, ?, ?, ?)",
            {list, seq, code});
    }
    frmPropertyDetailPVN* open() {
        return qobject_cast<frmPropertyDetailPVN*>(forms::createScreen("frmPropertyDetailPVN"));
    }
    static QString code(const QWidget* list, qint16 width) { return ListEntryCode(forms::ListText(list), width); }
    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().mid(kWideList + 1).trimmed();
        return out;
    }

    QWidget ginfo;
    QComboBox* products = nullptr;
};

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
        gstrPropDetailMode = "B";  // left by another property screen
        gstrEnergyFormKind = c.kind;
        setProduct(c.product);
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        EXPECT_EQ(gstrPropDetailMode, c.mode);
        EXPECT_EQ(s->windowTitle(), c.caption);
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

TEST_F(PropertyDetailTest, SicItemsKeepTheirGradeAndCodeAtFixedPlacesAndOnlyTheLastIccIsOffered) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    ASSERT_EQ(s->cmbSICDetails->count(), 3);
    const QString blankGrade = s->cmbSICDetails->itemText(1);
    EXPECT_EQ(blankGrade.mid(80, 2), "  ");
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
    EXPECT_EQ(s->txtLocNo->text(), "0");
    EXPECT_EQ(s->txtTSIVal->Value(), Currency());
    EXPECT_TRUE(s->cmdBusInterrupt->isEnabled());  // design state without a record
}

TEST_F(PropertyDetailTest, TheStoredRecordChinaRowAndFurtherDetailsAreShown) {
    seedRecord();
    seedChinaRecord("7", "Y");
    seedFurtherDetail("BUILDING-CONSTRUCTION-CODE", 1, "C259");
    seedFurtherDetail("FIRE-BRIGADE-CODE", 1, "F159");
    seedFurtherDetail("HAZARD-GRADE-CODE", 1, "MD");  // replaces the record's grade
    seedFurtherDetail("PROTECTION-DETAILS-CODE", 1, "P359");
    seedFurtherDetail("PROTECTION-DETAILS-CODE", 2, "P159");
    seedFurtherDetail("PROTECTION-DETAILS-CODE", 3, "P999");  // not in the list: nothing moves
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
    EXPECT_EQ(items(s->lstProtectionTo), (QStringList{"P359", "P159"}));
    EXPECT_EQ(s->lstProtectionFr->count(), 2);
    EXPECT_FALSE(s->cmdBusInterrupt->isEnabled());  // column 30 "N"
    EXPECT_EQ(forms::Value(s->chkSprinkler), 1);
    EXPECT_EQ(s->txtSprinklerPct->text(), "80");
    EXPECT_EQ(s->txtTSIVal->Value(), Currency::fromWhole(2000000));
    // The load recomputes the amounts from the percentages.
    EXPECT_EQ(s->txtMASAmtVal->Value(), Currency::fromWhole(2000000));
    EXPECT_EQ(s->txtMFTAmtVal->Value(), Currency::fromWhole(1000000));
    EXPECT_EQ(s->txtPMLAmtVal->Value(), Currency::fromWhole(500000));
    EXPECT_EQ(s->txtPolNo->text(), "P59");
    EXPECT_EQ(s->txtLocNo->text(), "7");
    EXPECT_EQ(s->txtYearBuilt->text(), "1998");
    EXPECT_EQ(s->txtFireBrigadeRespTime->text(), "10:30 PM");
    EXPECT_TRUE(s->optLocalAuthority_0->isChecked());
}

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
        sql("DELETE FROM taccess WHERE group_id = 'T59'");
        if (c.right)
            sql("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) "
                "VALUES ('CHN001', 'T59', 'KORU', 'OverrideHazardGrade')");
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endorsement;
        std::unique_ptr<frmPropertyDetailPVN> s(open());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->cmbHGrade->isEnabled() && !forms::Locked(s->cmbHGrade), c.gradeEnabled);
        EXPECT_EQ(s->cmdOK->isEnabled() && !forms::Locked(s->cmdOK), c.okEnabled);
        EXPECT_TRUE(s->cmdCancel->isEnabled());
    }
    gstrAppMode = "NS";
    gbConvertDispCur = true;
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->cmdOK->isEnabled());
}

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
        EXPECT_TRUE(frmPropertyDetailPVN_txtSprinklerPct_LostFocus_Core(*s));
        EXPECT_EQ(s->txtSprinklerPct->text(), c.kept);
        EXPECT_EQ(boxes->texts(), c.refused ? QStringList{"<595>"} : QStringList{});
    }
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
                 {"25:00 PM", "25:00 PM", true}};
    for (const auto& c : times) {
        SCOPED_TRACE(c.typed);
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
    s->cmbBusiness->setCurrentIndex(FindListIndexByPaddedCode(s->cmbBusiness, "N259", kNarrowList));
    EXPECT_EQ(s->txtBusinessCd->text(), "N259");
}

TEST_F(PropertyDetailTest, AListReadFiltersByCodeAndTakesEscapedTexts) {
    std::unique_ptr<frmPropertyDetailPVN> s(open());
    ASSERT_TRUE(s);
    QComboBox list;
    s->new_SQL_list_read("HAZARD-GRADE-CODE", &list, 20, "LO");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), "Low hazard           LO");
    s->new_SQL_list_read("HAZARD-GRADE-CODE", &list, 20, "");
    EXPECT_EQ(list.count(), 4);  // added to, not cleared
    boxes->clear();
    s->new_SQL_list_read("HAZARD' OR 'x'='x", &list, 20, "a\"b'c");
    EXPECT_EQ(list.count(), 4);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
