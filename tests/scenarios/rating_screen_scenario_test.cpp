// The underwriter at the rating screen of a new-business WIP: its caption names the transaction,
// a right-click on a worksheet cell explains the cell in a tooltip, a click puts the tooltip away,
// and the menu key explains the active cell until Escape. The worksheet load is not there yet, so
// the rows are put on the screen's spread the way the load leaves them.
#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QLabel>
#include <QTimer>

namespace koru::test {
namespace {

class RatingScreenScenario : public ScenarioTest {
protected:
    void openRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        OnScreen([] {
            gstrAppMode = QStringLiteral("NS");
            gstrRefNo = QStringLiteral("W900000021");
            gstrWipIterNo = QStringLiteral("1");
            QTimer::singleShot(0, [] {
                QWidget* rate = LoadScreen(QStringLiteral("frmNewRate"));
                if (!rate) return;
                rate->show();
                GridAttach(rate->findChild<forms::Grid*>(QStringLiteral("sprRating")));
                GridSetup();
                GridClear();
                GridRow plant;
                GridEmptyRow(plant);
                plant.Level = QStringLiteral("L");
                plant.LocNo = 1;
                plant.Name = QStringLiteral("Shanghai plant");
                plant.PerOccLimit = Currency::fromWhole(1000000);
                plant.AggLimit = Currency::fromWhole(5000000);
                plant.Premium = Currency::fromWhole(12500);
                qint16 n = 0;
                GridStoreNewRow(plant, 0, n);
                GridRefresh(1);
            });
        });
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    }
    // The centre of a cell of the worksheet, on the X screen.
    static QPoint cell(int row, int col) {
        return Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(row, col).center());
        });
    }
    static QLabel* tip() { return static_cast<QLabel*>(control("frmNewRate", "picToolTip")); }
    static bool tipShown() { return Look<bool>([] { return tip()->isVisible(); }); }
    static QString tipText() { return Look<QString>([] { return tip()->text(); }); }
};

TEST_F(RatingScreenScenario, ARightClickedCellIsExplainedUntilTheTipIsClicked) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    EXPECT_EQ(Look<QString>([] { return screen("frmNewRate")->windowTitle(); }), "New Business - Rating");
    // The location's line: its limits, then its premium.
    const QPoint limits = cell(2, 6);
    x.click(limits, 3);
    ASSERT_TRUE(waitUntil([] { return tipShown(); }, 5000));
    EXPECT_EQ(tipText(), "Por Incidente: 1,000,000.00\nAggregate: 5,000,000.00");
    EXPECT_TRUE(Look<bool>([] { return gbToolTipShown; }));
    shoot("limits-tip");

    // Another right-click waits until the tip is put away.
    x.click(cell(2, 9), 3);
    x.settle();
    EXPECT_TRUE(tipText().startsWith("Por Incidente"));
    const QPoint onTip = Look<QPoint>([] { return tip()->mapToGlobal(tip()->rect().center()); });
    x.click(onTip);
    ASSERT_TRUE(waitUntil([] { return !tipShown(); }, 5000));
    EXPECT_FALSE(Look<bool>([] { return gbToolTipShown; }));

    x.click(cell(2, 9), 3);
    ASSERT_TRUE(waitUntil([] { return tipShown(); }, 5000));
    EXPECT_EQ(tipText(), "12,500.00");
    x.click(Look<QPoint>([] { return tip()->mapToGlobal(tip()->rect().center()); }));
    ASSERT_TRUE(waitUntil([] { return !tipShown(); }, 5000));

    // The heading line explains nothing and holds nothing back.
    const QPoint heading = Look<QPoint>([] {
        auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
        return spread->mapToGlobal(spread->CellRect(1, 6).center() - QPoint(0, spread->RowHeight(0) / 15));
    });
    x.click(heading, 3);
    x.settle();
    EXPECT_FALSE(tipShown());
    EXPECT_FALSE(Look<bool>([] { return gbToolTipShown; }));

    // From the keyboard: the active cell, by the menu key.
    x.click(limits);
    x.settle();
    x.key("Menu");
    ASSERT_TRUE(waitUntil([] { return tipShown(); }, 5000));
    EXPECT_TRUE(tipText().startsWith("Por Incidente")) << tipText().toStdString();
    shoot("keyboard-tip");
    x.key("Escape");
    ASSERT_TRUE(waitUntil([] { return !tipShown(); }, 5000));
    EXPECT_FALSE(Look<bool>([] { return gbToolTipShown; }));
}

}  // namespace
}  // namespace koru::test
