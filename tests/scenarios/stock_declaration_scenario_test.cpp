// The underwriter rates the demo stock-declaration WIP W900000289 (a Suzhou warehouse, two stock
// risks of three coverages): Rate shows the stock declaration first; a click on the warehouse
// risk's deposit factor opens its editor, 50 and Enter set it on that risk's three coverage lines,
// OK stores the six lines and the rating goes on to its end, storing them again unseen.
#include "tests/scenarios/rating_rows_fixture.h"

#include "money/currency.h"
#include "platform/forms/grid.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

// Follows one deposit factor from the risk grid to the coverage grid and on to the database. The
// static helpers read the open declaration's grids on the windows' thread, while storedFactors
// reads the saved lines in the same two-decimal form, so both sides compare with the same lists.
// The test needs the declaration open before it uses the grid helpers, and waits after each step
// that the next one depends on.
class StockDeclarationScenario : public RatingRowsScenario {
protected:
    // Call it inside Look or OnScreen and only while the declaration is open; the result is used
    // without a null check.
    static forms::Grid* grid(const char* name) {
        return static_cast<forms::Grid*>(control("frmCHNstockdec", name));
    }
    static QString cell(const char* name, int row, int col) {
        return Look<QString>([=] { return grid(name)->TextMatrix(row, col).trimmed(); });
    }
    static QStringList factors(const char* name) {
        return Look<QStringList>([=] {
            QStringList out;
            // Row 0 is the heading, so reading starts at 1; column 5 holds the factor.
            for (int r = 1; r < grid(name)->Rows(); ++r) out << grid(name)->TextMatrix(r, 5);
            return out;
        });
    }
    QStringList storedFactors() {
        QStringList out;
        // Asked line by line to fix the order. A value that can't be read becomes a default
        // Currency, so the list keeps six entries and the comparison shows which line is wrong.
        for (int line = 1; line <= 6; ++line)
            out << Currency::fromWire(sqlValue(QStringLiteral("SELECT deposit_factor_pct FROM tstockdecw WHERE wip_no = 'W900000289' "
                                           "AND line_no = %1")
                                .arg(line)))
                       .value_or(Currency())
                       .toText(2);
        return out;
    }
};

TEST_F(StockDeclarationScenario, AFactorSetOnARiskIsStoredOnItsCoveragesAndTheRatingGoesOn) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    grantProductAuthority(QStringLiteral("PRP03"));
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000289")));
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    clickOn("frmNewRate", "cmdRate");
    const char* declaration = "frmCHNstockdec";
    ASSERT_TRUE(waitForWindow(declaration, 30000)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(cell("GrdRisk", 1, 2), "Stock in Warehouse");
    EXPECT_EQ(cell("grdstockdec", 3, 3), "Theft");
    EXPECT_EQ(factors("grdstockdec"), QStringList(6, "100.00"));
    shoot("declaration-opened");

    const QPoint factor = Look<QPoint>([] {
        forms::Grid* risks = grid("GrdRisk");
        return risks->mapToGlobal(risks->CellRect(1, 5).center());
    });
    x.click(factor);
    // The editor must be visible before typing, or the keys would go elsewhere.
    ASSERT_TRUE(waitUntil([] { return control("frmCHNstockdec", "sidbdepositfac")->isVisible(); }, 5000));
    x.key("End");
    // "100.00" has six characters; eight BackSpaces from the end clear it with two to spare, and
    // the spare ones do nothing.
    for (int i = 0; i < 8; ++i) x.key("BackSpace");
    x.type("50");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return cell("GrdRisk", 1, 5) == "50.00"; }, 5000)) << cell("GrdRisk", 1, 5).toStdString();
    EXPECT_EQ(factors("grdstockdec"), (QStringList{"50.00", "50.00", "50.00", "100.00", "100.00", "100.00"}));
    EXPECT_EQ(cell("GrdRisk", 2, 5), "100.00");
    shoot("declaration-factor-set");

    clickToLeave(declaration, "cmdSave");
    ASSERT_TRUE(waitUntil([=] { return screen(declaration) == nullptr; }, 10000)) << boxText().toStdString();
    // OK becomes available again when the rating has ended, so the second storing is over before
    // the table is read.
    ASSERT_TRUE(waitUntil([] { return control("frmNewRate", "cmdOK")->isEnabled(); }, 30000))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(storedFactors(), (QStringList{"50.00", "50.00", "50.00", "100.00", "100.00", "100.00"}));
    // Storing twice must replace the lines: adding them again would give 12.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tstockdecw WHERE wip_no = 'W900000289'"), 6);
    EXPECT_FALSE(stackedScreens().contains(declaration));
    shoot("rated");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
