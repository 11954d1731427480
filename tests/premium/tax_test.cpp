// The tax screen on a new business in work: the office's standard lines and the cheaper group an
// exemption brings, the saved lines and flags read back, the enquiry's empty grid, a changed
// percentage, and Close, which replaces the WIP's lines in one unit or leaves them as they were.
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "premium/frmCHNTax.h"
#include "tests/premium/charges_fixture.h"
#include "tests/support/test_procedures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// The tests work the screen as a user would and compare the grid, the total and the rows left in
// tpolchgw. Like the summary, the screen loads its lines while it is constructed, so branch and
// mode are set before open().
class TaxScreenTest : public ChargesTest {
protected:
    void TearDown() override {
        delete screen.data();
        ChargesTest::TearDown();
    }
    frmCHNTax& open() {
        delete screen.data();
        screen = new frmCHNTax;
        return *screen;
    }
    // Type, description and percentage of each line on show.
    QStringList shown() {
        QStringList out;
        for (int r = 1; r <= screen->sprTax->MaxRows(); ++r)
            out << screen->sprTax->TextMatrix(r, 1) + u'|' + screen->sprTax->TextMatrix(r, 3);
        return out;
    }
    QString total() { return screen->lblTotal->text(); }
    // A closed screen may be deleted already or only unloaded, and both count.
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }
    // Limited to origin T, the rows this screen owns, so charges of other origins never enter the
    // comparison. The columns are type, percentage, exemption flags and amount.
    QVector<QStringList> saved() {
        return rows("select charge_type_cd, charge_pct, exempt_flags_txt, charge_amt from tpolchgw where wip_no = 'W1' "
                    "and origin_cd = 'T' order by charge_type_cd");
    }
    QPointer<frmCHNTax> screen;
};

// The standard lines add up to 5 + 0.35 + 0.15 = 5.5. A ticked exemption replaces them only if its
// own group costs less: export at 1 and the zone at 3 do, inward reinsurance does not. With two
// ticked, the smallest total wins.
TEST_F(TaxScreenTest, ExemptionsKeepTheCheapestGroupOfLines) {
    const QStringList standard{"11|5.0000", "12|0.3500", "13|0.1500"};
    // The third box is enabled for this branch only, so the zone cases depend on it.
    gstrPolDetBranchCd = "0CA";
    const struct {
        const char* what;
        std::vector<int> ticks;  // boxes clicked in turn
        QStringList lines;
        const char* total;
    } cases[] = {
        {"none", {}, standard, "5.5000"},
        {"export, cheaper", {0}, {"11|1.0000"}, "1.0000"},
        {"export ticked and unticked", {0, 0}, standard, "5.5000"},
        {"inward reinsurance, dearer", {1}, standard, "5.5000"},
        {"export and the zone: the smaller wins", {0, 2}, {"11|1.0000"}, "1.0000"},
        {"the zone alone", {2}, {"11|3.0000"}, "3.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        for (int box : c.ticks) screen->sscExemption(box)->click();
        EXPECT_EQ(shown(), c.lines);
        EXPECT_EQ(total(), c.total);
    }
    // An exemption the table has no line for leaves the standard lines.
    run("delete from tcharge where exempt_mask_txt = '100'");
    open();
    screen->sscExemption(0)->click();
    EXPECT_EQ(shown(), standard);
    // The ticked flag is kept even though the lines on show are the standard ones.
    EXPECT_EQ(screen->m_strExemption, "100");
}

// A group must be strictly cheaper to take over. Inward reinsurance at 5.5 ties with the standard
// lines, which stay. Export, 1 + 0.5, and the zone, 3 - 1.5, then tie at 1.5, and the lower box
// number wins.
TEST_F(TaxScreenTest, EqualTotalsKeepTheLowerGroup) {
    gstrPolDetBranchCd = "0CA";
    taxLine("010", "12", "City Tax", "-1");     // inward reinsurance now 5.5, as the standard
    taxLine("001", "12", "City Tax", "-1.5");   // the zone 1.5
    taxLine("100", "12", "City Tax", "0.5");    // export 1.5
    open();
    screen->sscExemption(1)->click();
    EXPECT_EQ(shown(), (QStringList{"11|5.0000", "12|0.3500", "13|0.1500"}));
    // The second box is still ticked here, so all three exemptions compete.
    screen->sscExemption(0)->click();
    screen->sscExemption(2)->click();
    EXPECT_EQ(shown(), (QStringList{"11|1.0000", "12|0.5000"}));  // export before the zone
}

// An empty branch counts as another branch: the zone is locked, while export stays open to the
// user.
TEST_F(TaxScreenTest, TheZoneIsOnlyForItsBranch) {
    for (const char* branch : {"0CA", "0BJ", ""}) {
        SCOPED_TRACE(branch);
        gstrPolDetBranchCd = branch;
        open();
        EXPECT_EQ(screen->sscExemption(2)->isEnabled(), QString(branch) == u"0CA");
        EXPECT_TRUE(screen->sscExemption(0)->isEnabled());
    }
}

// Flags '110' tick the first two boxes and leave the third clear. Only the two saved types appear,
// at 2.25 each for 4.5 in total; type 12 is missing because the standard lines are not loaded when
// saved ones exist.
TEST_F(TaxScreenTest, SavedLinesAndFlagsComeBackWithoutALoadOfCharges) {
    for (const char* type : {"11", "13"})
        ASSERT_TRUE(run(QStringLiteral("exec CL_CHN_TPOLCHGW_PRI '', 0, '000000', 0, '001', 'W1', '1', 'CHN001', '00', "
                                       "'110', '%1', 2.25, 'KR', 'u', 'NS'")
                            .arg(QLatin1String(type))));
    const QStringList sent = sentDuring([this] { open(); });
    EXPECT_TRUE(matching(sent, "CL_CHN_TCHARGE_PRS").isEmpty());
    EXPECT_EQ(matching(sent, "CL_CHN_GET_TPOLCHG_TAX_EXEMP").join(u'|').toStdString(),
              "Execute CL_CHN_GET_TPOLCHG_TAX_EXEMP ' ', 0, '000000', 0, '001', 'W1', '1', 'KR'");
    EXPECT_EQ(forms::Value(screen->sscExemption(0)), 1);
    EXPECT_EQ(forms::Value(screen->sscExemption(1)), 1);
    EXPECT_EQ(forms::Value(screen->sscExemption(2)), 0);
    EXPECT_EQ(shown(), (QStringList{"11|2.2500", "13|2.2500"}));
    EXPECT_EQ(total(), "4.5000");
}

// Opening and closing both happen inside the recorded span, so the checks cover the load and the
// close. The enquiry sends blanks in place of the WIP number and iteration.
TEST_F(TaxScreenTest, EnquiryWithoutSavedLinesShowsNothingAndWritesNothing) {
    gstrAppMode = "QS";
    const QStringList sent = sentDuring([this] {
        open();
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(total(), "0.0000");
        screen->cmdClose->click();
    });
    EXPECT_TRUE(closed());
    EXPECT_EQ(matching(sent, "CL_CHN_GET_TPOLCHG_TAX_EXEMP").join(u'|').toStdString(),
              "Execute CL_CHN_GET_TPOLCHG_TAX_EXEMP ' ', 0, '000000', 0, '001', ' ', ' ', 'KR'");
    EXPECT_TRUE(matching(sent, "CL_CHN_TCHARGE_PRS").isEmpty());
    // The name is cut short on purpose of matching whatever procedure begins with it, so any write
    // to the work charges would be found.
    EXPECT_TRUE(matching(sent, "CL_CHN_TPOLCHGW_").isEmpty());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(TaxScreenTest, ChangedPercentageUpdatesTheTotal) {
    open();
    screen->show();
    forms::Grid* g = screen->sprTax;
    // The column comes first here, then the row: this is the percentage of the second line, type
    // 12. TextMatrix takes them the other way round.
    g->SetActiveCell(3, 2);
    // Typing into the cell opens an editor that starts with this digit instead of adding it to
    // 0.3500. Return commits the 2, and the total becomes 5 + 2 + 0.15 = 7.15.
    QTest::keyClick(g, Qt::Key_2);
    auto* editor = g->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), (QStringList{"11|5.0000", "12|2.0000", "13|0.1500"}));
    EXPECT_EQ(total(), "7.1500");
    // Type and description are not the user's to change.
    EXPECT_TRUE(g->CellLocked(1, 1));
    EXPECT_TRUE(g->CellLocked(1, 2));
    EXPECT_FALSE(g->CellLocked(1, 3));
}

// Type 14 with origin T is an earlier line of this screen and must go; type 10 with origin G
// belongs to another and must survive the replacement.
TEST_F(TaxScreenTest, CloseReplacesTheWipsLinesWithThoseOnShow) {
    ASSERT_TRUE(run("insert into tpolchgw (wip_no, wip_iteration_no, charge_type_cd, charge_pct, origin_cd) "
                    "values ('W1', '1', '14', 9, 'T'), ('W1', '1', '10', NULL, 'G')"));
    open();
    screen->sscExemption(0)->click();  // export: one line
    // An earlier saved line was read, so the office's lines come only from the click.
    screen->cmdClose->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(saved(), (QVector<QStringList>{{"11", "1.0000", "100", "10.01"}}));
    EXPECT_EQ(rows("select count(*) from tpolchgw where wip_no = 'W1' and origin_cd = 'G'"), (QVector<QStringList>{{"1"}}));

    // Cancellation in work: the screen is locked and Close still writes.
    gstrAppMode = "XS";
    open();
    EXPECT_FALSE(screen->sscExemption(0)->isEnabled());
    EXPECT_TRUE(screen->cmdClose->isEnabled());
    screen->cmdClose->click();
    EXPECT_EQ(saved(), (QVector<QStringList>{{"11", "1.0000", "100", "10.01"}}));
}

// The first round saves one export line, so the failed second round has something to lose. That
// row is still there afterwards, which shows that its removal is undone together with the refused
// insert.
TEST_F(TaxScreenTest, FailedLineLeavesTheEarlierRowsAndTheScreenOpen) {
    open();
    screen->sscExemption(0)->click();
    screen->cmdClose->click();
    ASSERT_EQ(saved().size(), 1);
    open();
    // The reopened screen has this box ticked from the saved flags, so the click clears it.
    screen->sscExemption(0)->click();  // back to the three standard lines
    {
        // The refusal ends with this block, after the one Close it is meant for.
        RefusedProcedure refused("CL_CHN_TPOLCHGW_PRI", "No tax line today.");
        screen->cmdClose->click();
    }
    EXPECT_FALSE(closed());
    EXPECT_EQ(saved(), (QVector<QStringList>{{"11", "1.0000", "100", "10.01"}}));
    EXPECT_TRUE(boxes->texts().join(u' ').contains(QStringLiteral("No tax line today.")));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
