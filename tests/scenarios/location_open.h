#pragma once
// A scenario at the China location screen of a WIP of the office's property product, reached as the
// user reaches it: the WIP resumed from the main menu, Next >> from its general information, and
// location 1 opened by the double-click on its line of the worksheet; a WIP without locations
// opens the screen on its own as its worksheet loads.
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "worksheet/gridstore.h"

#include <QApplication>

namespace koru::test {

class LocationRowScenario : public ScenarioTest {
protected:
    void openLocationScreenOf(const QString& wip) {
        // The demo WIPs keep their locations without the worksheet lines a location's save adds.
        const QString key = "wip_no = '" + wip + "' AND wip_iter_no = '1'";
        if (sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE " + key) == 0 &&
            sqlCount("SELECT COUNT(*) FROM tlocatew WHERE " + key) > 0) {
            server->sql(QStringLiteral("KORU"),
                        "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm) "
                        "VALUES ('" + wip + "', '1', 0, 0, 0, 0, 'P', 'Policy')");
            server->sql(QStringLiteral("KORU"),
                        "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm) "
                        "SELECT wip_no, wip_iter_no, loc_no, 0, 0, 0, 'L', addr_line_1 FROM tlocatew WHERE " + key +
                            " AND loc_sub_no = 1");
        }
        ASSERT_NO_FATAL_FAILURE(resumeWip(wip));
        ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformation({QStringLiteral("frmNewRate"), QStringLiteral("frmLocationPVN")}));
        if (activeWindow() == u"frmLocationPVN") return;
        // The first location's line: its name cell, clicked, then double-clicked.
        ASSERT_TRUE(waitUntil([] { return firstLocationLine() > 0; }, 5000));
        const QPoint at = Look<QPoint>([] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(firstLocationLine(), 2).center());
        });
        x.click(at);
        x.settle();
        x.doubleClick(at);
        ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }

private:
    // The worksheet line of location 1, or 0 while it is not shown.
    static int firstLocationLine() {
        for (qint16 i = 0; i < giGridRowsInUse; ++i) {
            const GridRow& r = gaGridRows[size_t(i)];
            if (r.Level == u"L" && r.LocNo == 1) return r.Phys + 1;
        }
        return 0;
    }
};

}  // namespace koru::test
