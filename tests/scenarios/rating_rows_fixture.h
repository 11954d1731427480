#pragma once
// A scenario at the rating screen of a demo WIP: the WIP resumed and its worksheet reached by
// Next >>, the worksheet rows found by name, and a row's detail screen opened by its double-click.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QApplication>
#include <QPushButton>

namespace koru::test {

class RatingRowsScenario : public ScenarioTest {
protected:
    // Signs on, resumes the WIP and goes on to its rating screen, with the row of that name shown.
    void openRatingScreen(const QString& wip, const QString& row) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(resumeWip(wip));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
        ASSERT_TRUE(waitUntil([row] { return rowNamed(row) >= 0; }, 5000));
    }
    // Signs on, resumes a new WIP of the demo client and goes on to its rating screen, with the
    // policy line alone: the location screen (by its name) that opens first is cancelled.
    void openNewWipRatingScreen(const QString& wip, const QString& locationScreen) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(resumeWip(wip));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen(locationScreen));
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
    // The worksheet's first section line, by the row's name, opened on the property detail screen
    // by its double-click; sectionRow keeps the line's row in the store.
    void openPropertySection(const QString& name) {
        sectionRow = Look<int>([] {
            for (qint16 n = 0; n < giGridRowsInUse; ++n)
                if (gaGridRows[size_t(n)].Level == u"S") return int(n);
            return -1;
        });
        ASSERT_GE(sectionRow, 0);
        drillInto(name, 3);
        ASSERT_TRUE(waitForWindow("frmPropertyDetailPVN"))
            << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // The section line marked for rating, as the detail screen's save leaves it.
    bool sectionRowMarked() {
        return Look<bool>([this] {
            const GridRow& row = gaGridRows[size_t(sectionRow)];
            return row.Changed && row.RiskChanged;
        });
    }
    int sectionRow = -1;

    // Where a user clicks on the row's worksheet line, in column col.
    static QPoint lineAt(const QString& name, int col) {
        const int spreadRow = Look<int>([name] { return gaGridRows[size_t(rowNamed(name))].Phys + 1; });
        return Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(spreadRow, col).center());
        });
    }
    // A click on the row's name cell (column 3 sections, 4 risks, 5 coverages), then a double-click
    // there.
    void drillInto(const QString& name, int col) {
        const QPoint at = lineAt(name, col);
        x.click(at);
        x.settle();
        x.doubleClick(at);
    }
    // A section line's detail screen opened by its double-click.
    void openSection(const char* rowName, const char* screenName) {
        drillInto(rowName, 3);
        ASSERT_TRUE(waitForWindow(screenName)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // OK on a detail screen, until the screen is gone.
    void ok(const char* screenName) {
        clickToLeave(screenName, "cmdOK");
        ASSERT_TRUE(waitUntil([screenName] { return screen(screenName) == nullptr; }, 10000)) << boxText().toStdString();
    }
    // Escape on a detail screen, until the screen is gone.
    void leave(const char* screenName) {
        x.key("Escape");
        ASSERT_TRUE(waitUntil([screenName] { return screen(screenName) == nullptr; }, 10000)) << boxText().toStdString();
    }
    // Escape on a detail screen that asks whether to leave; Yes leaves.
    void leaveAsked(const char* screenName) {
        x.key("Escape");
        ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }, 10000)) << activeWindow().toStdString();
        answerBox("Return");
        ASSERT_TRUE(waitUntil([screenName] { return screen(screenName) == nullptr; }, 10000))
            << boxText().toStdString();
    }
};

}  // namespace koru::test
