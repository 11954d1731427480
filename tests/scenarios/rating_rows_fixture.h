#pragma once
// A scenario at the rating screen of a demo WIP: the screen opened for the WIP and its product, the
// worksheet rows found by name, and a row's detail screen opened the way its double-click does
// (the screen does not pass its double-clicks on yet).
#include "clients/client_load.h"
#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/griddrill.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QApplication>
#include <QPushButton>

namespace koru::test {

class RatingRowsScenario : public ScenarioTest {
protected:
    // Signs on and opens the WIP's rating screen, with the row of that name shown.
    void openRatingScreen(const QString& wip, const QString& product, const QString& row) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        resumeDemoWip(wip, [product] {
            gbWorksheetSaved = false;
            gstrProductCd = product;
            gvProdEffDt = QStringLiteral("01/01/2026");
            if (QWidget* rate = LoadScreen(QStringLiteral("frmNewRate"))) rate->show();
        });
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
        ASSERT_TRUE(waitUntil([row] { return rowNamed(row) >= 0; }, 5000));
    }
    // Signs on and opens the rating screen of a new WIP of the product, for the demo client, with
    // the policy line alone.
    void openNewWipRatingScreen(const QString& wip, const QString& product, const QString& majorLine,
                                const QString& productEffDt) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        resumeDemoWip(wip, [=] {
            gbWorksheetSaved = false;
            gstrProductCd = product;
            gstrMajorlineCd = majorLine;
            gvProdEffDt = productEffDt;
            gstrSelProducerCd = QStringLiteral("8000002");
            LoadClientRecord();
            if (QWidget* rate = LoadScreen(QStringLiteral("frmNewRate"))) rate->show();
        });
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
        ASSERT_TRUE(waitUntil([] { return giGridRowsInUse == 1; }, 5000));
    }
    // A click on the policy line, then on Add once it reads "Add ...": the product's location
    // screen opens.
    void addLocationOnPolicyLine() {
        const QPoint policy = Look<QPoint>([] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(1, 5).center());
        });
        x.click(policy);
        auto* add = Look<QPushButton*>([] { return static_cast<QPushButton*>(control("frmNewRate", "cmdAdd")); });
        ASSERT_TRUE(waitUntil([add] { return add->isEnabled() && add->text().remove(u'&').startsWith("Add "); }, 5000));
        clickOn("frmNewRate", "cmdAdd");
    }
    // The store's row of that name, or -1.
    static qint16 rowNamed(const QString& name) {
        for (qint16 i = 0; i < giGridRowsInUse; ++i)
            if (gaGridRows[size_t(i)].Name == name) return i;
        return -1;
    }
    static GridRow row(const QString& name) {
        return Look<GridRow>([name] { return gaGridRows[size_t(rowNamed(name))]; });
    }
    // A click on the row's name cell (column 3 sections, 4 risks, 5 coverages), then that cell's
    // double-click.
    void drillInto(const QString& name, int col) {
        const int spreadRow = Look<int>([name] { return gaGridRows[size_t(rowNamed(name))].Phys + 1; });
        const QPoint at = Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(spreadRow, col).center());
        });
        x.click(at);
        x.settle();
        OnScreen([=] {
            QMetaObject::invokeMethod(qApp, [=] { GridDblClickHandler(spreadRow, col); }, Qt::QueuedConnection);
        });
    }
};

}  // namespace koru::test
