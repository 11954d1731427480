// The casualty frame over a small screen of each of the four kinds: which drop-downs begin with
// the blank item, where the default "006" lands behind it or without it, and how a stored code
// (blank or not) turns into a choice and back.
#include "common/globals.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"
#include "tests/support/fixtures.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

using Kind = CasualtyScreen::Kind;
using namespace modCHNCasualtyDtls_cr;

// The frame's controls and nothing else; its own steps do nothing.
class FrameOnly : public CasualtyScreen {
public:
    explicit FrameOnly(Kind kind) : kind_(kind) {
        c_.form = &form_;
        for (QLineEdit** box : {&c_.txtWIP, &c_.txtLocationNo, &c_.txtLocation, &c_.txtProduct, &c_.txtInceptDate,
                                &c_.txtExpiryDate, &c_.txtbusdesc, &c_.txtRemarks})
            *box = new QLineEdit(&form_);
        for (QComboBox** combo : {&c_.cmbBusiness, &c_.cmbJurisdiction, &c_.cmbTerritory, &c_.cmbProdType, &c_.cmbLiabLimit})
            *combo = new QComboBox(&form_);
        c_.sprdGenLiab = new forms::Grid(&form_);
        c_.txtTotalPrem = new forms::AmountEdit(&form_);
        for (QPushButton** b : {&c_.cmdAddGenLiab, &c_.cmdDelGenLiabRow, &c_.cmdOK, &c_.cmdCancel})
            *b = new QPushButton(&form_);
    }
    Kind casualtyKind() const override { return kind_; }
    const CasualtyControls& casControls() const override { return c_; }
    void LoadHeader() override {}
    void LoadLstOfValues() override {}
    void SetupGrid() override {}
    bool LoadSavedValues() override { return false; }
    void LoadDefaults() override {}
    void ValidateMandatoryFlds() override {}
    bool SaveData() override { return false; }
    void AddDetailRow() override {}

private:
    Kind kind_;
    QDialog form_;
    CasualtyControls c_;
};

class CasualtyFrameTest : public SessionTest {
protected:
    CasualtyFrameTest() : SessionTest(false) {}
    void SetUp() override {
        SessionTest::SetUp();
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrLanguageID = QStringLiteral("1");
    }
};

TEST_F(CasualtyFrameTest, TheDefaultPlaceLandsBehindTheBlankItemWhereTheListHasOne) {
    // A jurisdiction of code "006" third in the list.
    server->sql("DELETE FROM treftab WHERE table_name = 'JURISDICTION'");
    for (const char* row : {"'001', 'China'", "'002', 'Hong Kong'", "'006', 'Asia'", "'009', 'Worldwide'"})
        server->sql(QStringLiteral("INSERT INTO treftab (ref_group_cd, table_name, code, description, language_id) "
                                   "VALUES ('CHN001', 'JURISDICTION', %1, 1)")
                        .arg(QLatin1String(row)));
    const struct {
        Kind kind;
        int jurisdiction, territory;
    } cases[] = {{Kind::EmployeeLiab, 2, 3}, {Kind::GenLiab, 2, 2}, {Kind::PublicLiab, 3, 3}, {Kind::ExcessCasLiab, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        FrameOnly s(c.kind);
        ASSERT_TRUE(LoadCasCodeLists(s));
        ASSERT_EQ(gcolCasJurisdictionCodes.value(2).dataElementCode, "006");
        ASSERT_EQ(gcolCasTerritoryCodes.value(2).dataElementCode, "006");
        EXPECT_EQ(s.casControls().cmbJurisdiction->currentIndex(), c.jurisdiction);
        EXPECT_EQ(s.casControls().cmbTerritory->currentIndex(), c.territory);
        EXPECT_EQ(s.casControls().cmbJurisdiction->count(),
                  gcolCasJurisdictionCodes.size() + (s.jurisdictionHasBlank() ? 1 : 0));
        EXPECT_EQ(s.casControls().cmbBusiness->count(), gcolCasBusinessCodes.size());
        // The employer's screen reads its coverage lists; public liability no premium bases.
        EXPECT_EQ(gcolCasCovOrBasisCodes.isEmpty(), c.kind == Kind::PublicLiab);
        EXPECT_EQ(gcolCasCovOrDedTypes.value(0).dataElementCode, c.kind == Kind::EmployeeLiab ? "01" : "AG");
    }
}

TEST_F(CasualtyFrameTest, AStoredCodeIsItsItemAndABlankOneNoChoice) {
    const RefTabPairs pairs{{"A", "Alpha"}, {"B", "Beta"}};
    const struct {
        const char* code;
        bool blankFirst;
        int index;
    } cases[] = {{"B", false, 1}, {"B", true, 2}, {"", false, -1}, {" ", true, 0}, {"Z", false, -1}, {"b", false, -1}};
    QComboBox withBlank, without;
    withBlank.addItems({"", "Alpha", "Beta"});
    without.addItems({"Alpha", "Beta"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.blankFirst ? " blank first" : ""));
        const int index = CasComboIndex(pairs, QString::fromLatin1(c.code), c.blankFirst);
        EXPECT_EQ(index, c.index);
        QComboBox& combo = c.blankFirst ? withBlank : without;
        combo.setCurrentIndex(index);
        // And back: a listed code is its own, the blank item or no choice is none.
        EXPECT_EQ(CasComboCode(&combo, pairs, c.blankFirst), index > (c.blankFirst ? 0 : -1) ? "B" : "");
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
