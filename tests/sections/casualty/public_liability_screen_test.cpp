// The public and tenant liability screen: its caption by the section's screen code, a failing
// lookup, the checks of its rows, the total of the typed premiums, and the save and reload.
#include "sections/casualty/frmCHNPublicLiab.h"
#include "tests/sections/casualty/liability_fixture.h"

#include <QComboBox>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNPublicLiab;

// Checks the public and tenant liability screen by editing its grid as a user would and clicking
// OK. screenCode() writes the product's screen code to the server, and the open() that follows
// builds the screen whose caption depends on it, so the code has to be set first. Premiums are
// typed here, not worked out from a rate, and the total is their sum. OK either fills listed and
// saves nothing, or stores the rows, which a second open() must show again.
class PublicLiabilityTest : public LiabilityScreenTest<F> {
protected:
    void screenCode(const char* code) {
        server->sql(QStringLiteral("UPDATE tprodsect SET form_cd = '%1' WHERE product_cd = 'PRP01'")
                        .arg(QLatin1String(code)));
    }
};

TEST_F(PublicLiabilityTest, TheCaptionFollowsTheSectionsScreenCode) {
    // Only the first code gives the tenant caption; the other two share the public one.
    const struct {
        const char* code;
        const char* caption;
    } cases[] = {{"FRMCHNCPTL", "Tenant Liability Details"},
                 {"FRMCHNCPPL", "Public Liability Details"},
                 {"FRMCHNCPEC", "Public Liability Details"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        screenCode(c.code);
        F* s = open();
        EXPECT_EQ(s->windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(s->sprdGenLiab->MaxRows(), 1);
    }
    // A lookup the server refuses ends the load there, with its number; nothing else is loaded.
    gstrProductCd.clear();
    F* s = open();
    ASSERT_FALSE(boxes->texts().isEmpty());
    // The last box is the one examined, since others may come before it.
    EXPECT_TRUE(boxes->texts().last().contains(u"1000")) << boxes->texts().join(" | ").toStdString();
    // An empty business list, no detail objects and a blank WIP box together show that the load
    // stopped at the failed lookup.
    EXPECT_EQ(s->cmbBusiness->count(), 0);
    EXPECT_EQ(gobjCasSect->detailObjCount(), 0);
    EXPECT_TRUE(s->txtWIP->text().isEmpty());
}

TEST_F(PublicLiabilityTest, OkChecksEachRowAndTheRowsTotalTheirPremiums) {
    screenCode("FRMCHNCPPL");
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    EXPECT_EQ(g->CellBackColor(1, F::kColOperations), 0x00FFFF);
    EXPECT_EQ(g->CellBackColor(1, F::kColPremium), 0x00FFFF);
    s->cmdAddGenLiab->click();
    s->cmdAddGenLiab->click();
    type(g, 2, F::kColOperations, "   ");  // blanks are operations typed
    type(g, 2, F::kColPremium, "0");
    type(g, 3, F::kColOperations, "Car park");
    type(g, 3, F::kColPremium, "1500");
    s->cmdOK->click();
    // Findings run row by row. Row 1 is untouched and lacks both operations and premium; row 2 has
    // blanks that count as operations, but its premium of 0 is refused; row 3 is complete and adds
    // nothing.
    EXPECT_EQ(listed, (QStringList{"<12103> 1 <12088>", "<12112> 1 <12088>", "<12112> 2 <12088>", "<12156>"}));
    EXPECT_EQ(count("tpcasltysectw"), "0");

    type(g, 1, F::kColPremium, "500");
    // 500 in row 1, 0 in row 2 and 1500 in row 3.
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(2000));
    // A cleared amount is 0: no error, and the total drops it.
    type(g, 1, F::kColPremium, "");
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(1500));
    EXPECT_TRUE(boxes->texts().isEmpty());

    for (int i = 0; i < 3; ++i) {
        // The rows below move up after a deletion, so deleting row 1 three times empties the grid.
        g->SetActiveCell(1, 1);
        s->cmdDelGenLiabRow->click();
    }
    s->cmdDelGenLiabRow->click();  // no rows: nothing happens
    listed.clear();
    s->cmdOK->click();
    // Without rows, a single finding, 12102, replaces those of the rows.
    EXPECT_EQ(listed, (QStringList{"<12102>", "<12156>"}));
}

TEST_F(PublicLiabilityTest, OkSavesTheRowsAndAReopeningShowsThem) {
    screenCode("FRMCHNCPTL");
    F* s = open();
    forms::Grid* g = s->sprdGenLiab;
    s->cmbLiabLimit->setCurrentIndex(1);
    type(g, 1, F::kColOperations, "Shop floor");
    type(g, 1, F::kColOccurrence, "1000000");
    type(g, 1, F::kColAggregate, "3000000");
    type(g, 1, F::kColPremium, "1500");
    type(g, 1, F::kColDeductible, "2000");
    // Entry 2 is saved as EA, and the blank entry 0, chosen for the second row, as an empty code.
    choose(g, 1, F::kColDedType, 2);  // Each Claim
    s->cmdAddGenLiab->click();
    type(g, 2, F::kColOperations, "Stairs");
    type(g, 2, F::kColPremium, "500");
    choose(g, 2, F::kColDedType, 0);
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString() << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(count("tpcasltydtlw", "oper_txt = 'Shop floor' AND occ_liab_amt = 1000000 AND agg_liab_amt = 3000000 "
                                    "AND prem_amt = 1500 AND ded_amt = 2000 AND ded_type_cd = 'EA'"),
              "1");
    EXPECT_EQ(count("tpcasltydtlw", "oper_txt = 'Stairs' AND ded_type_cd = ''"), "1");

    s = open();
    g = s->sprdGenLiab;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->TextMatrix(1, F::kColOperations), "Shop floor");
    // Typed without decimals, the amount is shown with two once reloaded.
    EXPECT_EQ(g->TextMatrix(1, F::kColAggregate), "3000000.00");
    EXPECT_EQ(g->TypeComboBoxCurSel(1, F::kColDedType), 2);
    EXPECT_EQ(g->TypeComboBoxCurSel(2, F::kColDedType), 0);
    EXPECT_EQ(s->txtTotalPrem->Value(), Currency::fromWhole(2000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
