/*
 * Checks how the worksheet's row table is drawn on the spread and how its premiums are added up.
 * The fixture builds one small policy tree in gaGridRows and draws it; tests then change rows,
 * lines or globals, call the grid functions, and read back cells, pictures or premiums. Rows hold
 * the data, while gaGridLines holds the state of the spread lines, and a row's Phys field joins
 * the two. A change to a row shows only after a redraw, so most tests refresh before they look,
 * and some leave the refresh out to prove that nothing was redrawn.
 */
#include "worksheet/griddisplay.h"

#include "common/globals.h"
#include "tests/worksheet/host_fixture.h"
#include "tests/worksheet/money.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridtotals.h"

#include <QTest>

#include <functional>
#include <utility>
#include <vector>
#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

using forms::Grid;

// The property product's worksheet on the host's spread:
//   policy (limit 1,000,000)
//     location 1 Warehouse (mandatory screen)
//       section 1 Material Damage (1,000,000, optional screen)
//         risk 1 Buildings (500,000 / other 250,000, deductible "1,000")
//           coverage 1 Fire (the risk's limits, premium 100, user premium by rate)
//           coverage 2 Flood (500,000 / aggregate 1,000,000, rate 0.125, premium 50, by premium)
//     location 2 Office
//       section 1 (no risks)
//       section 2 Business Interruption (300,000)
//         risk 1 Gross Profit
//           coverage 1 (premium 70)
class WorksheetDisplayTest : public HostWorksheetTest {
protected:
    // Each call to add returns the index of the new row, which its children need as their parent,
    // so the tree has to be built from the top down.
    void SetUp() override {
        HostWorksheetTest::SetUp();
        if (HasFatalFailure()) return;
        // Row 0 is the policy and comes from the base fixture. Its limit is what the sections'
        // limits are compared with.
        gaGridRows[0].PerOccLimit = Money("1000000");

        loc1 = add("L", 0, 1, 0, 0, 0, [](GridRow& r) {
            r.Name = "Warehouse";
            // Form mode 2 makes the name red, the mark of a mandatory screen. Mode 3, on the
            // section below, makes it blue for an optional one.
            r.FormMode = 2;
        });
        sect1 = add("S", loc1, 1, 1, 0, 0, [](GridRow& r) {
            r.Name = "Material Damage";
            r.PerOccLimit = Money("1000000");
            r.FormMode = 3;
        });
        risk1 = add("R", sect1, 1, 1, 1, 0, [](GridRow& r) {
            r.Name = "Buildings";
            r.PerOccLimit = Money("500000");
            r.OtherLimit = Money("250000");
            r.Deductible = QStringLiteral("1,000");
        });
        // Both limits equal those of the risk above, which is why this row's limit cell stays
        // blank.
        cov1 = add("C", risk1, 1, 1, 1, 1, [](GridRow& r) {
            r.Name = "Fire";
            r.PerOccLimit = Money("500000");
            r.OtherLimit = Money("250000");
            r.Premium = Money("100");
            // "R" opens the rate cell for typing and leaves the premium closed. "P", on the next
            // coverage, does the opposite.
            r.UserPremiumAllowed = "R";
            r.Deductible = QStringLiteral("1,500");
        });
        cov2 = add("C", risk1, 1, 1, 1, 2, [](GridRow& r) {
            r.Name = "Flood";
            r.PerOccLimit = Money("500000");
            r.AggLimit = Money("1000000");
            r.Rate = Money("0.125");
            r.Premium = Money("50");
            r.UserPremiumAllowed = "P";
            // Left without a deductible on purpose: its cell must stay blank, and rated values
            // must not fill it in.
            r.Deductible = QString();
        });
        loc2 = add("L", 0, 2, 0, 0, 0, [](GridRow& r) { r.Name = "Office"; });
        // A section without risks, so that a branch with nothing to add is totalled as 0.
        sect21 = add("S", loc2, 2, 1, 0, 0, [](GridRow& r) { r.Name = "Material Damage"; });
        sect22 = add("S", loc2, 2, 2, 0, 0, [](GridRow& r) {
            r.Name = "Business Interruption";
            r.PerOccLimit = Money("300000");
        });
        risk22 = add("R", sect22, 2, 2, 1, 0, [](GridRow& r) { r.Name = "Gross Profit"; });
        cov22 = add("C", risk22, 2, 2, 1, 1, [](GridRow& r) { r.Premium = Money("70"); });
        ASSERT_EQ(GridRefresh(0), kGridOk);
    }
    void TearDown() override {
        // One test halves the share, and the global would otherwise carry over into the next test.
        gdblCompanyShare = Currency::fromWhole(1);
        HostWorksheetTest::TearDown();
    }

public:
    static qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov,
                      const std::function<void(GridRow&)>& fill) {
        return addRow(level, parent, loc, sect, risk, cov, fill);
    }
    QString cell(qint16 row, int col) const { return host->sprRating->TextMatrix(line(row), col); }
    bool hidden(qint16 row) const { return host->sprRating->RowHidden(line(row)); }
    // A picture's identity as a number. Copies of a pixmap share their key, so it can be compared
    // with the host's pictures, and an empty pixmap gives 0.
    qint64 pictureIn(qint16 row) const { return host->sprRating->CellPicture(line(row), 1).cacheKey(); }
    // The deletion is kept in both tables and must be set in both. `exists` says whether the
    // stored policy has the row, which decides if it stays in view. Nothing is redrawn or totalled
    // here; the caller does that.
    void markDeleted(qint16 row, bool exists) {
        gaGridRows[size_t(row)].Deleted = true;
        gaGridRows[size_t(row)].CoverageExists = exists;
        gaGridLines[size_t(gaGridRows[size_t(row)].Phys)].Deleted = true;
    }

    // Public because the tables below form pointers to these fields. Test bodies are derived
    // classes and could not write &WorksheetDisplayTest::loc1 if the field were protected.
    qint16 loc1 = 0, sect1 = 0, risk1 = 0, cov1 = 0, cov2 = 0, loc2 = 0, sect21 = 0, sect22 = 0, risk22 = 0, cov22 = 0;
};

TEST_F(WorksheetDisplayTest, HeadingsAndWidths) {
    Grid* g = host->sprRating;
    EXPECT_EQ(g->MaxCols(), kGridColumns);
    EXPECT_EQ(g->ColWidth(8), 0) << "the deductible is kept but not shown";
    EXPECT_GT(g->ColWidth(2), g->ColWidth(3));
    const struct {
        int col;
        const char* heading;
    } headings[] = {
        {1, ""},         {2, "Risk Location"},      {3, "Section"},        {5, "Coverage"},
        {6, "Liability Limit"}, {7, "Rate %"},      {8, "Deductible"},     {10, "Endorse Premium"},
        {11, "QOR Liability Limit"}, {12, "QOR Premium"}, {13, "QOR Endorse Premium"}, {14, "Prm/Cash/Bkg."},
    };
    for (const auto& h : headings) EXPECT_EQ(g->TextMatrix(0, h.col), h.heading) << h.col;

    // The labels depend on country and product and are read during set-up, so GridSetup has to run
    // again before the headings change.
    gstrCountryCd = QStringLiteral("132");
    gstrProductCd = QStringLiteral("LIA01");
    GridSetup();
    EXPECT_EQ(g->TextMatrix(0, 8), "Excess");
    EXPECT_EQ(g->TextMatrix(0, 2), "Premises");
    EXPECT_EQ(g->TextMatrix(0, 4), "Exposure");
    EXPECT_EQ(g->TextMatrix(0, 3), "Section") << "a label the product lacks falls back to the default";
}

// Cells are compared as text. With a share of 0.5, the Fire limits 500,000 and 250,000 become
// 250,000.00/125,000.00 in column 11, and its premium 100 becomes 50.00 in column 12.
TEST_F(WorksheetDisplayTest, RowTextsNameLimitsRatesAndShares) {
    gdblCompanyShare = Money("0.5");
    // SetUp drew the rows with the full share, so they have to be drawn again.
    ASSERT_EQ(GridRefresh(0), kGridOk);
    // Column 6 is filled only where a row's limits differ from those it is compared with. Material
    // Damage has the policy's 1,000,000 and stays blank, Business Interruption has 300,000 and
    // shows it, and Fire repeats its risk's limits and stays blank.
    const struct {
        const char* what;
        qint16 WorksheetDisplayTest::*row;
        int col;
        const char* text;
    } cases[] = {
        {"location name", &WorksheetDisplayTest::loc1, 2, "Warehouse"},
        {"only in its level's column", &WorksheetDisplayTest::loc1, 3, ""},
        {"risk name", &WorksheetDisplayTest::risk1, 4, "Buildings"},
        {"coverage name", &WorksheetDisplayTest::cov1, 5, "Fire"},
        {"under a location: compared with the policy", &WorksheetDisplayTest::sect1, 6, ""},
        {"other limit without aggregate", &WorksheetDisplayTest::risk1, 6, "500,000.00/250,000.00"},
        {"same as the parent", &WorksheetDisplayTest::cov1, 6, ""},
        {"aggregate", &WorksheetDisplayTest::cov2, 6, "500,000.00/1,000,000.00"},
        {"differs from the policy", &WorksheetDisplayTest::sect22, 6, "300,000.00"},
        {"no limits", &WorksheetDisplayTest::risk22, 6, ""},
        {"no rate", &WorksheetDisplayTest::risk1, 7, "0.0000"},
        {"rate", &WorksheetDisplayTest::cov2, 7, "0.1250"},
        {"deductible", &WorksheetDisplayTest::risk1, 8, "1,000"},
        {"empty deductible", &WorksheetDisplayTest::cov2, 8, ""},
        {"premium", &WorksheetDisplayTest::cov1, 9, "100.00"},
        {"no endorsement premium", &WorksheetDisplayTest::cov1, 10, ""},
        {"share of the limits", &WorksheetDisplayTest::cov1, 11, "250,000.00/125,000.00"},
        {"share of the premium", &WorksheetDisplayTest::cov1, 12, "50.00"},
        {"no additional premium", &WorksheetDisplayTest::cov1, 14, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cell(this->*c.row, c.col), c.text) << c.what;
    // The policy has no row above it to be compared with.
    EXPECT_EQ(cell(0, 6), "1,000,000.00") << "the policy row always shows its own limits";
    EXPECT_EQ(cell(0, 2), "(Policy)");
}

// Colour and cell type are separate signals. A yellow cell may be filled in by the user, yet it
// can still be static text when the value is entered through a drill-down.
TEST_F(WorksheetDisplayTest, CellTypesAndColoursSayWhatMayBeTyped) {
    Grid* g = host->sprRating;
    struct Expect {
        const char* what;
        qint16 WorksheetDisplayTest::*row;
        int col;
        int type;
        qint32 fore, back;
    };
    // Compares type, text colour and background of one cell per case. It reads the spread as it
    // stands, so a refresh must come first whenever the mode has changed.
    const auto check = [&](const std::vector<Expect>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const int r = line(this->*c.row);
            EXPECT_EQ(g->CellType(r, c.col), c.type);
            EXPECT_EQ(g->CellForeColor(r, c.col), c.fore);
            EXPECT_EQ(g->CellBackColor(r, c.col), c.back);
        }
    };
    using T = WorksheetDisplayTest;
    const int text = Grid::CellTypeStaticText, edit = Grid::CellTypeEdit;
    // Fire has "R" and Flood has "P", so the yellow cell is the rate on one and the premium on the
    // other. Only the rate is really an edit cell after a full draw.
    check({
        {"mandatory screen", &T::loc1, 2, text, kGridRed, kGridWhite},
        {"optional screen", &T::sect1, 3, text, kGridBlue, kGridWhite},
        {"no screen", &T::risk1, 4, text, kGridBlack, kGridWhite},
        {"location premium", &T::loc1, 9, text, kGridWhite, kGridRed},
        {"section premium", &T::sect1, 9, text, kGridWhite, kGridBlue},
        {"risk premium", &T::risk1, 9, text, kGridWhite, kGridGreen},
        {"user premium by rate: the rate", &T::cov1, 7, edit, kGridBlack, kGridYellow},
        {"user premium by rate: the premium", &T::cov1, 9, text, kGridBlack, kGridWhite},
        {"user premium: the rate", &T::cov2, 7, text, kGridBlack, kGridWhite},
        {"user premium: the premium, opened by its drill-down", &T::cov2, 9, text, kGridBlack, kGridYellow},
        {"endorsement premium outside an endorsement", &T::cov2, 10, text, kGridBlack, kGridWhite},
        {"company share", &T::cov2, 12, text, kGridBlack, kGridLightGrey},
        {"additional premium", &T::risk1, 14, text, kGridBlack, kGridYellow},
    });
    // The cell set-up alone leaves the premium open; drawing the row closes it again.
    ASSERT_EQ(GridSetRowCells(gaGridRows[size_t(cov2)]), kGridOk);
    // Read between the two calls, because the next redraw turns the cell back into static text.
    EXPECT_EQ(g->CellType(line(cov2), 9), edit);
    ASSERT_EQ(GridRefreshRow(gaGridRows[size_t(cov2)]), kGridOk);
    EXPECT_EQ(g->CellType(line(cov2), 9), text);
    EXPECT_EQ(g->CellHAlign(line(cov1), 9), Grid::HAlignRight);
    EXPECT_EQ(g->CellHAlign(line(cov1), 6), Grid::HAlignLeft);

    // An endorsement opens the endorsement premium; a cancellation of type 011 on the policy only.
    gstrAppMode = QStringLiteral("ES");
    // The mode is taken into account when the rows are drawn, so changing the global alone would
    // leave the old cells.
    ASSERT_EQ(GridRefresh(0), kGridOk);
    check({{"endorsement", &T::risk1, 10, text, kGridBlack, kGridYellow}});
    gstrAppMode = QStringLiteral("XS");
    gstrCancelTypeCd = QStringLiteral("011");
    ASSERT_EQ(GridRefresh(0), kGridOk);
    qint16 policy = 0;
    // Unlike the premium cell of a coverage, this one remains an edit cell after the full refresh.
    EXPECT_EQ(g->CellType(line(policy), 10), edit);
    EXPECT_EQ(g->CellBackColor(line(policy), 10), kGridYellow);
    check({{"cancellation, not the policy", &T::risk1, 10, text, kGridBlack, kGridWhite}});

    // A CBU product: premiums typed on the sections; risks and coverages show none.
    gstrAppMode = QStringLiteral("NS");
    gbIsCBUProduct = true;
    ASSERT_EQ(GridRefresh(0), kGridOk);
    check({{"CBU section", &T::sect1, 9, text, kGridBlack, kGridYellow},
           {"CBU coverage rate", &T::cov1, 7, text, kGridBlack, kGridWhite},
           {"CBU coverage premium", &T::cov2, 9, text, kGridBlack, kGridWhite}});
    // As with the coverage premium above, the cell set-up is run alone to see the typing cell,
    // because the refresh has left static text in its place.
    ASSERT_EQ(GridSetRowCells(gaGridRows[size_t(sect1)]), kGridOk);
    EXPECT_EQ(g->CellType(line(sect1), 9), Grid::CellTypeFloat);
    EXPECT_EQ(g->TypeFloat(line(sect1), 9).max, Money("99999999.99"));
    // The row still holds its premium of 100. Only the display is zero for a CBU product.
    EXPECT_EQ(cell(cov1, 9), "0.00");
    EXPECT_EQ(cell(risk1, 9), "0.00");
}

// The steps build on one another: each leaves lines collapsed, deleted or marked for the next, so
// their order matters.
TEST_F(WorksheetDisplayTest, CollapsedAndDeletedLines) {
    // After a load every location is collapsed under its marker.
    ASSERT_EQ(GridRollLocations(), kGridOk);
    // Every level below a location is hidden, not just its sections.
    for (qint16 row : {sect1, risk1, cov1, cov2, sect21, sect22, risk22, cov22}) EXPECT_TRUE(hidden(row)) << row;
    for (qint16 row : {qint16(0), loc1, loc2}) EXPECT_FALSE(hidden(row)) << row;
    EXPECT_EQ(pictureIn(loc1), host->picPlus->pixmap().cacheKey());

    // Expanding shows the whole subtree, also below a section collapsed inside it.
    gaGridLines[size_t(gaGridRows[size_t(sect1)].Phys)].RolledUp = true;
    // The caller clears the collapsed flag first; the call after it then shows the lines. That
    // call takes the spread line from Phys, not the row index.
    gaGridLines[size_t(gaGridRows[size_t(loc1)].Phys)].RolledUp = false;
    EXPECT_EQ(GridUnhideChildren(qint16(gaGridRows[size_t(loc1)].Phys)).toInt(), kGridOk);
    for (qint16 row : {sect1, risk1, cov1, cov2}) EXPECT_FALSE(hidden(row)) << row;
    EXPECT_EQ(pictureIn(loc1), 0) << "the marker goes with the collapse";
    EXPECT_TRUE(hidden(cov22)) << "the other location stays collapsed";

    // A deleted row the stored policy has stays in view; one it never had goes.
    markDeleted(cov2, true);
    // Deleted and never part of the stored policy, so the refresh hides its line, while Flood,
    // deleted just above, stays in view.
    markDeleted(risk22, false);
    ASSERT_EQ(GridRefresh(0), kGridOk);
    EXPECT_FALSE(hidden(cov2));
    EXPECT_TRUE(hidden(risk22));
    // Staying in view does not bring the marker with it; that waits for the check box.
    EXPECT_EQ(pictureIn(cov2), 0);

    // The rating screen's picture of a row under its minimum premium is left alone.
    Grid* g = host->sprRating;
    // The cell type is set before the picture, so that the cell can hold one when it arrives.
    g->setCellType(line(cov1), 1, Grid::CellTypePicture);
    g->setCellPicture(line(cov1), 1, host->imgFail->pixmap());
    ASSERT_EQ(GridRefresh(0), kGridOk);
    EXPECT_EQ(pictureIn(cov1), host->imgFail->pixmap().cacheKey());

    // The check box shows and hides the deleted marker; the same state again redraws nothing.
    QTest::mouseClick(host->chkShowDeleted, Qt::LeftButton);
    EXPECT_TRUE(GridDeletedShown());
    EXPECT_EQ(pictureIn(cov2), host->PicDeleted->pixmap().cacheKey());
    // A probe: the new name is put in the row without a redraw. If the repeated call drew
    // anything, the cell would read "renamed" and not "Buildings".
    gaGridRows[size_t(risk1)].Name = QStringLiteral("renamed");
    EXPECT_EQ(GridShowDeleted(true), kGridOk);
    EXPECT_EQ(cell(risk1, 4), "Buildings");
    QTest::mouseClick(host->chkShowDeleted, Qt::LeftButton);
    EXPECT_EQ(pictureIn(cov2), 0);
    // Clearing the box is a real change of state, so the lines are drawn again and the waiting
    // name appears.
    EXPECT_EQ(cell(risk1, 4), "renamed");
}

TEST_F(WorksheetDisplayTest, DeferredUpdatingHoldsTotalsAndRedrawsUntilSwitchedOff) {
    // The function returns the state now in force, not the one before: the first call already
    // gives true. Repeating it is allowed and does not nest, as a single call with false ends the
    // deferral below.
    EXPECT_TRUE(GridDeferUpdate(true));
    EXPECT_TRUE(GridDeferUpdate(true));
    gaGridRows[size_t(cov1)].Premium = Money("300");
    ASSERT_EQ(GridUpdateTotals(), kGridOk);
    // The risk's premium is still 0 because nothing has totalled the tree yet; SetUp only drew it.
    EXPECT_EQ(gaGridRows[size_t(risk1)].Premium, Money("0")) << "no totals while deferred";
    ASSERT_EQ(GridRefreshRow(gaGridRows[size_t(cov1)]), kGridOk);
    EXPECT_EQ(cell(cov1, 9), "100.00") << "nor redraws";
    EXPECT_TRUE(host->sprRating->ReDraw()) << "what the spread shows is still painted";

    EXPECT_FALSE(GridDeferUpdate(false));
    // 300 from Fire plus 50 from Flood.
    EXPECT_EQ(gaGridRows[size_t(risk1)].Premium, Money("350")) << "switched off, the totals run";
    // A value that no total would produce. If the second call ran the totals, 350 would be back in
    // its place.
    gaGridRows[size_t(risk1)].Premium = Money("999");
    EXPECT_FALSE(GridDeferUpdate(false));
    EXPECT_EQ(gaGridRows[size_t(risk1)].Premium, Money("999")) << "already off: nothing runs";
}

// Each case changes the tree, totals it and checks some rows, then puts both tables back so that
// the next one starts from the tree SetUp built.
TEST_F(WorksheetDisplayTest, TotalsRollUpFromCoveragesToThePolicy) {
    using T = WorksheetDisplayTest;
    // `change` is handed the fixture so that it can name rows by field. Location 2 adds 70 to the
    // policy in the first three cases: 150 + 70 = 220, 120 + 70 = 190 and 100 + 70 = 170. In the
    // last, the rate is a plain factor, so 0.5 times 1,000 gives 500.
    const struct {
        const char* what;
        std::function<void(T&)> change;
        std::vector<std::pair<qint16 T::*, qint64>> premiums;
        qint64 policy;  // -1: not looked at
    } cases[] = {
        {"coverages add up",
         [](T&) {},
         {{&T::cov1, 100}, {&T::cov2, 50}, {&T::risk1, 150}, {&T::sect1, 150}, {&T::loc1, 150},
          {&T::sect21, 0}, {&T::sect22, 70}, {&T::loc2, 70}},
         220},
        {"a user premium stands for its children",
         [](T& t) { gaGridRows[size_t(t.risk1)].UserPremium = Money("120"); },
         {{&T::cov1, 100}, {&T::cov2, 50}, {&T::risk1, 120}, {&T::loc1, 120}},
         190},
        {"a deleted coverage keeps its premium and counts for nothing",
         [](T& t) { t.markDeleted(t.cov2, true); },
         {{&T::cov2, 50}, {&T::risk1, 100}, {&T::loc1, 100}},
         170},
        {"a user rate times the limit",
         [](T& t) {
             GridRow& r = gaGridRows[size_t(t.risk1)];
             r.UserPremiumAllowed = "R";
             r.UserRate = Money("0.5");
             r.PerOccLimit = Money("1000");
         },
         {{&T::risk1, 500}, {&T::sect1, 500}},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are copied, since a deletion writes to the lines as well as the rows.
        const auto rows = gaGridRows;
        const auto lines = gaGridLines;
        c.change(*this);
        ASSERT_EQ(GridUpdateTotals(), kGridOk);
        for (const auto& [row, premium] : c.premiums)
            EXPECT_EQ(gaGridRows[size_t(this->*row)].Premium, Currency::fromWhole(premium)) << gaGridRows[size_t(this->*row)].Name.toStdString();
        if (c.policy >= 0) {
            EXPECT_EQ(gaGridRows[0].Premium, Currency::fromWhole(c.policy));
        }
        gaGridRows = rows;
        gaGridLines = lines;
    }

    // The policy's endorsement premium is taken from this global; no row in the tree carries one
    // that could add up to it.
    gcurPolicyEndorsePremium = Money("12.5");
    ASSERT_EQ(GridUpdateTotals(), kGridOk);
    EXPECT_EQ(gaGridRows[0].EndorsePremium, Money("12.5"));
    // The rate column is repainted as each row's own draw paints it: a line without a rate does
    // not go blank above an edit.
    EXPECT_EQ(cell(cov2, 7), "0.1250");
    // A row without a rate shows a formatted zero, not an empty cell.
    EXPECT_EQ(cell(risk22, 7), "0.0000");
}

// Adds rated rows in the database to the same tree, standing for what a rating run leaves behind.
class WorksheetRatesTest : public WorksheetDisplayTest {
protected:
    // Inserts one rated row. The same numbers serve as line numbers and as codes, which matches
    // the tree only because the fixture numbers its rows that way. The reference 0000000042 and
    // iteration 01 are fixed, so a test must set the globals to the same values.
    void rated(qint32 loc, qint32 sect, qint32 risk, qint32 cov, double rate, double premium, double endorse,
               double userRate, const char* deductible) {
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "sect_cd, risk_cd, cov_cd, level_cd, rate, premium_amt, endorse_premium_amt, "
                                   "user_rate, deductible_txt, rated_fg) VALUES ('0000000042', '01', ?, ?, ?, ?, ?, "
                                   "?, ?, 'C', ?, ?, ?, ?, ?, 'Y')"),
                    {loc, sect, risk, cov, sect, risk, cov, rate, premium, endorse, userRate,
                     QString::fromLatin1(deductible)});
    }
};

TEST_F(WorksheetRatesTest, RatedValuesComeBackAndAnUnchangedRowStaysAsItWas) {
    gstrRefNo = QStringLiteral("0000000042");
    gstrWipIterNo = QStringLiteral("01");
    // The row whose keys are all 0 belongs to the policy, and its endorsement premium ends up in
    // gcurPolicyEndorsePremium.
    rated(0, 0, 0, 0, 0, 0, 12.5, 0, "");
    // Differs from Fire in rate, premium and deductible (1,500 in the tree), so all three are
    // taken over.
    rated(1, 1, 1, 1, 0.2, 110, 0, 0, "2,000");
    rated(1, 1, 1, 2, 0.125, 50, 0, 0.7, "9,999");  // as it is, but for its user rate
    ASSERT_EQ(GridUpdateRates(), kGridOk);

    const GridRow& fire = gaGridRows[size_t(cov1)];
    EXPECT_EQ(fire.Rate, Money("0.2"));
    EXPECT_EQ(fire.Premium, Money("110"));
    EXPECT_EQ(fire.Deductible.toString(), "2,000");
    EXPECT_FALSE(fire.Changed) << "rated values do not mark the row for the save";
    const GridRow& flood = gaGridRows[size_t(cov2)];
    // Rate 0.125 and premium 50 equal what Flood already has, so the row counts as unchanged and
    // the 0.7 is not taken, although it differs.
    EXPECT_EQ(flood.UserRate, Money("0")) << "an unchanged row after a changed one is not written back";
    EXPECT_TRUE(flood.Deductible.toString().isEmpty()) << "an empty deductible is not filled";
    EXPECT_EQ(gcurPolicyEndorsePremium, Money("12.5"));

    // A rated row the worksheet does not have fails the refresh; the rows before it stay taken.
    rated(1, 1, 1, 3, 0, 0, 0, 0, "");
    // Gives the Fire row a new premium, so the failing run has something to take over before it
    // reaches the unknown coverage 3.
    server->sql(QStringLiteral("UPDATE twrkgrid SET premium_amt = 120 WHERE cov_no = 1 AND loc_no = 1"));
    // Only the box from the failing call may be counted below.
    boxes->clear();
    EXPECT_EQ(GridUpdateRates(), kGridFailed);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes()[0].text.startsWith("GridUpdateRates Error (1000)"));
    // There is no way back to the old values after a failure: Fire keeps the 120, so a failed
    // refresh can leave the worksheet partly updated.
    EXPECT_EQ(gaGridRows[size_t(cov1)].Premium, Money("120"));
}

}  // namespace
}  // namespace koru::test
