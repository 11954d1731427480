/*
 * Checks how the additional policy and client fields travel between the database, the global codes
 * and a general-information screen. Loading reads a stored code or falls back to a default, and
 * ticks the matching option where there is one. Saving takes the risk and product type from their
 * globals, but the market segment and earthquake accumulation from the ticked option. gstrAppMode
 * decides which policy table is read and whether a save may write, so tests set it before the
 * call.
 */
#include "common/services/addlfields.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "platform/forms/controls.h"
#include "tests/common/services/services_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace koru::test {
namespace KORU_FILE_NS {

// The controls of a general-information screen that the additional fields reach by name.
struct GInfoScreen : QWidget {
    GInfoScreen() {
        // Qt makes radio buttons exclusive among those with the same parent. A box for each set
        // lets a market segment and an accumulation be ticked together.
        auto* segments = new QGroupBox(this);
        for (const char* n : {"optMarketSegmCommercial", "optMarketSegmMajor", "optMarketSegmCaptive"})
            option(segments, n);
        auto* eq = new QGroupBox(this);
        for (const char* n : {"optEQAccumulationPerLocation", "optEQAccumulationBlanket"}) option(eq, n);
        clientId = edit("txtClientID");
        endorsement = edit("txtEndorsement");
        prodList = combo("cmbProdList");
        productType = combo("cmbProductType");
        frame = new QGroupBox(this);
        frame->setObjectName("fraProductType");
    }
    // Gives null for an unknown name, and the tests use the result directly, so names must match
    // those set in the constructor.
    QRadioButton* opt(const char* name) { return findChild<QRadioButton*>(name); }
    QLineEdit* clientId;
    QLineEdit* endorsement;
    QComboBox* prodList;
    QComboBox* productType;
    QGroupBox* frame;

private:
    void option(QWidget* parent, const char* name) {
        auto* b = new QRadioButton(parent);
        b->setObjectName(name);
    }
    QLineEdit* edit(const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    }
    QComboBox* combo(const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        return c;
    }
};

class SvcAddlFields : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        setTestPolicyKey();
        gstrAppMode = "NS";
        // The blanks around the number are deliberate: the client rows are stored under "C0001",
        // so the lookups work only if the text is trimmed.
        screen.clientId->setText(" C0001 ");
    }
    // Key and value are joined into the statement as they are, so they must not contain an
    // apostrophe. The ASSERT leaves only this helper; the calling test goes on after a failure.
    void storeWip(const QString& key, const QString& value) {
        ASSERT_TRUE(run("insert into tladw (wip_no, wip_iteration_no, policy_iss_off_cd, field_key, field_value) "
                        "values ('4711', '1', '001', '" + key + "', '" + value + "')"));
    }
    QString storedWip(const QString& key) {
        const auto r = rows("select field_value from tladw where wip_no = '4711' and field_key = '" + key + "'");
        return r.isEmpty() ? QStringLiteral("<none>") : r[0][0];
    }
    GInfoScreen screen;
};

TEST_F(SvcAddlFields, PolicyFieldsComeFromWorkOrPermanentTables) {
    // Nothing is stored yet, so these are the defaults.
    EXPECT_EQ(GetPolicyRiskType(), "01TRAN");
    EXPECT_EQ(GetPolicyProductType(), "01NONE");
    storeWip("CL-RISK-TYPE-CODE", "02PERM");
    ASSERT_TRUE(run("insert into tlad (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "field_key, field_value) values ('001', 'P0001', 0, '000000', 0, 'CL-RISK-TYPE-CODE', '03ISSD')"));
    struct Case { const char* mode; const char* risk; };
    // Both tables now hold a risk type, so the mode alone decides: NS and ES read the work row, QS
    // and XS the permanent one.
    for (const Case& c : {Case{"NS", "02PERM"}, Case{"ES", "02PERM"}, Case{"QS", "03ISSD"}, Case{"XS", "03ISSD"}}) {
        gstrAppMode = c.mode;
        EXPECT_EQ(GetPolicyRiskType(), c.risk) << c.mode;
    }
}

TEST_F(SvcAddlFields, MarketSegmentRoundTrip) {
    ASSERT_TRUE(run("insert into tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name) "
                    "values ('CHN001', 'C0001', '001', 'Client One')"));
    // The client exists but has no segment row, which gives the default and ticks its option.
    EXPECT_EQ(LoadClientMarketSegment(&screen), "01COMM");
    EXPECT_TRUE(screen.opt("optMarketSegmCommercial")->isChecked());

    ASSERT_TRUE(run("insert into tclntinf values ('001', 'C0001', 'CL-MARKET-SEGMENTATION-CODE', '03CAPT', 'u')"));
    EXPECT_EQ(LoadClientMarketSegment(&screen), "03CAPT");
    EXPECT_TRUE(screen.opt("optMarketSegmCaptive")->isChecked());
    EXPECT_EQ(gstrMarketSegmentCd, "03CAPT");

    screen.opt("optMarketSegmMajor")->setChecked(true);
    EXPECT_TRUE(SaveClientMarketSegment(&screen));
    // A single row with the new code shows that the save replaced "03CAPT" instead of adding a
    // second row.
    EXPECT_EQ(rows("select field_value from tclntinf where client_no = 'C0001'"), (QVector<QStringList>{{"02MAJR"}}));
}

TEST_F(SvcAddlFields, UnknownAccumulationTicksNothingAndIsNeverBlankedOnSave) {
    storeWip("CL-EQ-ACCUMULATION-CODE", "09ODD");
    // A code without an option is still returned and kept in the global, so the caller can see it.
    EXPECT_EQ(GetEqAccumulationCode(&screen), "09ODD");
    EXPECT_EQ(gstrEqAccumulationCd, "09ODD");
    EXPECT_FALSE(screen.opt("optEQAccumulationPerLocation")->isChecked());
    EXPECT_FALSE(screen.opt("optEQAccumulationBlanket")->isChecked());

    // No option ticked: nothing to write, the stored code stays.
    EXPECT_FALSE(SaveEqAccumulationCode(&screen));
    // The global follows the screen even when nothing is written: it turns empty while the table
    // keeps "09ODD".
    EXPECT_EQ(gstrEqAccumulationCd, "");
    EXPECT_EQ(storedWip("CL-EQ-ACCUMULATION-CODE"), "09ODD");

    screen.opt("optEQAccumulationBlanket")->setChecked(true);
    EXPECT_TRUE(SaveEqAccumulationCode(&screen));
    EXPECT_EQ(storedWip("CL-EQ-ACCUMULATION-CODE"), "02BLNK");
}

TEST_F(SvcAddlFields, SavesSkipViewOnlyModesAndEmptyCodes) {
    // Both codes and the segment are filled, so the mode is the one reason left for refusing. The
    // lower-case "qs" shows that letter case does not matter.
    gstrRiskTypeCd = "01TRAN";
    gstrProductTypeCd = "02ENGR";
    screen.opt("optMarketSegmMajor")->setChecked(true);
    for (const char* mode : {"QS", "qs", "OS"}) {
        gstrAppMode = mode;
        EXPECT_FALSE(SaveRiskTypeCode(&screen)) << mode;
        EXPECT_FALSE(SaveProductTypeCode(&screen)) << mode;
        EXPECT_FALSE(SaveClientMarketSegment(&screen)) << mode;
    }
    EXPECT_TRUE(rows("select field_key from tladw").isEmpty());
    EXPECT_TRUE(rows("select field_key from tclntinf").isEmpty());

    // NS permits writing, as the other tests show, so here the empty code is what stops the save.
    gstrAppMode = "NS";
    storeWip("CL-PRODUCT-TYPE-CODE", "03MACH");
    gstrProductTypeCd = "";
    EXPECT_FALSE(SaveProductTypeCode(&screen));
    EXPECT_EQ(storedWip("CL-PRODUCT-TYPE-CODE"), "03MACH");
    // A segment without a client has nowhere to go.
    screen.clientId->setText("  ");
    EXPECT_FALSE(SaveClientMarketSegment(&screen));
    EXPECT_TRUE(rows("select field_key from tclntinf").isEmpty());
}

TEST_F(SvcAddlFields, WrittenCodeKeepsQuotesAndBlankEndorsementGoesAsZero) {
    // Set through the global, since storeWip could not insert the apostrophe. Reading it back both
    // directly and through the service shows that it was escaped once, not stored doubled.
    gstrRiskTypeCd = "O'RISK";
    screen.endorsement->setText("   ");
    EXPECT_TRUE(SaveRiskTypeCode(&screen));
    EXPECT_EQ(storedWip("CL-RISK-TYPE-CODE"), "O'RISK");
    EXPECT_EQ(GetPolicyRiskType(), "O'RISK");
}

TEST_F(SvcAddlFields, ProductTypeFrameFollowsTheProductLine) {
    // The list must be filled first, because the index check below looks for the code behind a
    // text padded to 60 characters.
    FillRefTableList("CL-PRODUCT-TYPE-CODE", screen.productType, 60, "N");
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd) "
                    "values ('CHN001', 'ENG1', '08', 'ENGINEERING')"));
    ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd) "
                    "values ('CHN001', 'PRP1', '01', 'PROPERTY')"));

    // No product chosen: disabled, back to "01NONE".
    gstrProductTypeCd = "02ENGR";
    screen.frame->setEnabled(true);
    EXPECT_TRUE(SetProductTypeFrame(&screen));
    EXPECT_FALSE(screen.frame->isEnabled());
    EXPECT_EQ(gstrProductTypeCd, "01NONE");
    EXPECT_EQ(screen.productType->currentIndex(), FindListIndexByPaddedCode(screen.productType, "01NONE", 60));

    // Adding the first entry to an empty combo box makes it current, which is what counts as a
    // chosen product here.
    screen.prodList->addItem("Engineering");
    gstrProductCd = "ENG1";
    gstrProductTypeCd = "02ENGR";
    SetProductTypeFrame(&screen);
    EXPECT_TRUE(screen.frame->isEnabled());
    EXPECT_EQ(gstrProductTypeCd, "02ENGR");

    gstrProductCd = "PRP1";
    SetProductTypeFrame(&screen);
    EXPECT_FALSE(screen.frame->isEnabled());
}

}  // namespace
}  // namespace koru::test
