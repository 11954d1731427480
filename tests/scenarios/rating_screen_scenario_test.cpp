// The underwriter at the rating screen of a new-business WIP (the demo's W900000025, stored, not
// rated): its caption names the transaction, a right-click on a worksheet cell explains the cell in
// a tooltip, a click puts the tooltip away, the menu key explains the active cell until Escape; a
// clicked coverage line gives Add and Copy their captions, and Save stores the worksheet.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/scenario_fixture.h"
#include "tests/worksheet/money.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class RatingScreenScenario : public ScenarioTest {
protected:
    void openRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000025")));
        ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    }
    // The centre of a cell of the worksheet, on the X screen.
    static QPoint cell(int row, int col) {
        return Look<QPoint>([=] {
            auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
            return spread->mapToGlobal(spread->CellRect(row, col).center());
        });
    }
    static QPushButton* button(const char* name) {
        return static_cast<QPushButton*>(control("frmNewRate", QString::fromLatin1(name)));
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

    // Sideways to the last amounts: the expand marks of column 1 stay in view, and a click on one is
    // the worksheet's own.
    x.click(cell(2, 6));
    x.settle();
    for (int i = 0; i < 12; ++i) x.key("Right");
    x.settle();
    auto* spread = Look<forms::Grid*>([] { return static_cast<forms::Grid*>(control("frmNewRate", "sprRating")); });
    ASSERT_TRUE(waitUntil([spread] { return Look<int>([spread] { return spread->LeftCol(); }) > 2; }, 5000))
        << "the worksheet did not scroll sideways";
    const QPoint mark = Look<QPoint>([spread] {
        auto* overlay = spread->findChild<QTableView*>(QStringLiteral("sprRating_frozen"));
        if (!overlay) return QPoint();
        return overlay->viewport()->mapToGlobal(overlay->visualRect(overlay->model()->index(1, 0)).center());
    });
    ASSERT_FALSE(mark.isNull()) << "column 1 is not frozen";
    EXPECT_TRUE(Look<bool>([spread, mark] {
        const QPoint inGrid = spread->mapFromGlobal(mark);
        return spread->rect().contains(inGrid) && inGrid.x() < spread->CellRect(2, spread->LeftCol()).left();
    })) << "column 1 is out of view";
    shoot("scrolled-sideways");
    x.click(mark);
    ASSERT_TRUE(waitUntil([spread] { return Look<int>([spread] { return spread->ActiveCol(); }) == 1; }, 5000));
    EXPECT_EQ(Look<int>([spread] { return spread->ActiveRow(); }), 2);
    EXPECT_GT(Look<int>([spread] { return spread->LeftCol(); }), 2) << "choosing column 1 scrolled back";
    // The next column to the right brings the worksheet back to its start.
    x.key("Right");
    ASSERT_TRUE(waitUntil([spread] { return Look<int>([spread] { return spread->LeftCol(); }) == 2; }, 5000));

    // A coverage line: nothing to add below it, the coverage to copy.
    x.click(cell(6, 4));
    ASSERT_TRUE(waitUntil([] { return button("cmdAdd")->text() == u"&Add"; }, 5000)) << button("cmdAdd")->text().toStdString();
    EXPECT_FALSE(Look<bool>([] { return button("cmdAdd")->isEnabled(); }));
    EXPECT_EQ(Look<QString>([] { return button("cmdCopyLoc")->text(); }), "&Copy Coverage");
    EXPECT_TRUE(Look<bool>([] { return button("cmdDelete")->isEnabled(); }));
    shoot("coverage-line");

    // Save stores the worksheet: the screen opens it from the server next time.
    x.click(Look<QPoint>([] { return button("cmdSave")->mapToGlobal(button("cmdSave")->rect().center()); }));
    ASSERT_TRUE(waitUntil([] { return gbWorksheetSaved; }, 5000)) << activeWindow().toStdString();
}

// The row commands by hand: the worksheet saved, a coverage deleted after its question, deleted
// rows shown, the deletion taken back, a rate typed on it, saved again.
TEST_F(RatingScreenScenario, ACoverageIsDeletedShownRestoredAndRated) {
    // The tester has the demo user's rights on the property product: rates may be typed.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                               "autho_limit) SELECT ref_group_cd, ?, product_cd, user_permission_cd, autho_limit "
                               "FROM tproduqt WHERE userid_cd = 'DEMO' AND product_cd = 'PRP01'"),
                {user});
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    auto* spread = Look<forms::Grid*>([] { return static_cast<forms::Grid*>(control("frmNewRate", "sprRating")); });
    const auto text = [spread](int row, int col) { return Look<QString>([=] { return spread->GetText(col, row).trimmed(); }); };
    ASSERT_EQ(text(5, 5), "Fire and Lightning");

    x.click(Look<QPoint>([] { return button("cmdSave")->mapToGlobal(button("cmdSave")->rect().center()); }));
    ASSERT_TRUE(waitUntil([] { return gbWorksheetSaved; }, 5000)) << boxText().toStdString();

    // The coverage line: Delete asks by name, Yes deletes it.
    ASSERT_EQ(text(6, 5), "Flood");
    x.click(cell(6, 5));
    ASSERT_TRUE(waitUntil([] { return button("cmdDelete")->isEnabled(); }, 5000));
    x.click(Look<QPoint>([] { return button("cmdDelete")->mapToGlobal(button("cmdDelete")->rect().center()); }));
    ASSERT_TRUE(waitUntil([this] { return boxText().contains("Flood"); }, 5000)) << boxText().toStdString();
    shoot("delete-question");
    x.key("Return");
    // The policy holds the coverage already: it stays, deleted, for the Revert Deletion.
    ASSERT_TRUE(waitUntil([] { return button("cmdDelete")->text() == u"Revert Deletion"; }, 5000))
        << boxText().toStdString();

    const auto marked = [spread] {
        return Look<bool>([spread] { return spread->CellType(6, 1) == forms::Grid::CellTypePicture; });
    };
    EXPECT_FALSE(marked());
    // Show deleted, then the deletion taken back from the same button.
    x.click(Look<QPoint>([] {
        auto* box = control("frmNewRate", "chkShowDeleted");
        return box->mapToGlobal(QPoint(6, box->height() / 2));
    }));
    // The deleted line carries its mark.
    ASSERT_TRUE(waitUntil(marked, 5000));
    shoot("deleted-shown");
    x.click(cell(6, 5));
    x.click(Look<QPoint>([] { return button("cmdDelete")->mapToGlobal(button("cmdDelete")->rect().center()); }));
    ASSERT_TRUE(waitUntil([] { return button("cmdDelete")->text() == u"&Delete"; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(text(6, 5), "Flood");

    // Its rate typed in its yellow cell, taken with Enter.
    x.click(cell(6, 7));
    x.settle();
    x.type("1.25");
    x.key("Return");
    const auto floodRate = [] {
        return Look<Currency>([] {
            for (qint16 i = 0; i < giGridRowsInUse; ++i)
                if (gaGridRows[size_t(i)].Name == u"Flood") return gaGridRows[size_t(i)].UserRate;
            return Currency();
        });
    };
    ASSERT_TRUE(waitUntil([&] { return floodRate() == Money("1.25"); }, 5000))
        << text(6, 7).toStdString() << " " << boxText().toStdString();
    shoot("rate-typed");
    const auto storedRate = [this] {
        return sqlValue(QStringLiteral("SELECT user_rate FROM twrkgrid WHERE wip_no = 'W900000025' AND loc_no = 1 AND "
                                       "sect_no = 1 AND risk_no = 1 AND cov_no = 2"))
            .toDouble();
    };
    x.click(Look<QPoint>([] { return button("cmdSave")->mapToGlobal(button("cmdSave")->rect().center()); }));
    ASSERT_TRUE(waitUntil([&] { return storedRate() == 1.25; }, 5000)) << boxText().toStdString();
    EXPECT_TRUE(Look<bool>([] { return gbWorksheetSaved; }));
    EXPECT_EQ(storedRate(), 1.25);
    EXPECT_EQ(sqlCount(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000025' AND loc_no = 1 "
                                      "AND sect_no = 1 AND risk_no = 1 AND cov_no = 2 "
                                      "AND (deleted_fg IS NULL OR deleted_fg <> 'Y')")),
              1);
}

// A second location deleted on the worksheet and saved stays a deleted line, its location record
// kept: the line can be reverted, after the worksheet is left and opened again too, and the save
// then brings its rows back.
TEST_F(RatingScreenScenario, ADeletedAndSavedLocationStaysRevertibleWithItsRecord) {
    const QString wip = QStringLiteral("W900000025");
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg, loc_nm) "
                               "VALUES (?, '1', 2, 1, 'N', 'Suzhou depot')"),
                {wip});
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                               "risk_cd, cov_cd, level_cd, row_nm, per_occ_limit_amt) VALUES "
                               "(?, '1', 2, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou depot', 300000), "
                               "(?, '1', 2, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL), "
                               "(?, '1', 2, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL), "
                               "(?, '1', 2, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 300000)"),
                {wip, wip, wip, wip});
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    const auto depotLine = [] {
        return Look<int>([] {
            for (qint16 i = 0; i < giGridRowsInUse; ++i)
                if (gaGridRows[size_t(i)].Level == u"L" && gaGridRows[size_t(i)].LocNo == 2)
                    return int(gaGridRows[size_t(i)].Phys) + 1;
            return -1;
        });
    };
    const auto depotDeleted = [] {
        return Look<bool>([] {
            for (qint16 i = 0; i < giGridRowsInUse; ++i)
                if (gaGridRows[size_t(i)].Level == u"L" && gaGridRows[size_t(i)].LocNo == 2) return gaGridRows[size_t(i)].Deleted;
            return false;
        });
    };
    const auto liveDepotRows = [this, wip] {
        return sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip +
                        "' AND loc_no = 2 AND (deleted_fg IS NULL OR deleted_fg <> 'Y')");
    };
    const auto clickButton = [this](const char* name) {
        x.click(Look<QPoint>([name] { return button(name)->mapToGlobal(button(name)->rect().center()); }));
    };
    const auto save = [&] {
        clickButton("cmdSave");
        ASSERT_TRUE(waitUntil([] { return gbWorksheetSaved; }, 10000)) << boxText().toStdString();
    };
    ASSERT_GT(depotLine(), 0);
    ASSERT_EQ(liveDepotRows(), 4);

    // Delete asks for the location; Yes marks it, and Save takes its rows off the worksheet.
    x.click(cell(depotLine(), 2));
    ASSERT_TRUE(waitUntil([] { return button("cmdDelete")->isEnabled(); }, 5000));
    clickButton("cmdDelete");
    ASSERT_TRUE(waitUntil([this] { return boxText().startsWith("Delete the location"); }, 5000)) << boxText().toStdString();
    x.key("Return");
    ASSERT_TRUE(waitUntil(depotDeleted, 5000)) << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(save());
    EXPECT_EQ(liveDepotRows(), 0);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tlocatew WHERE wip_no = '" + wip + "' AND loc_no = 2"), 1)
        << "the location's record stays for a revert";

    // Left and opened again: shown deleted, the line offers its revert.
    clickButton("cmdCancel");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    ASSERT_TRUE(waitUntil([&] { return depotLine() > 0; }, 5000));
    EXPECT_TRUE(depotDeleted());
    x.click(Look<QPoint>([] {
        auto* box = control("frmNewRate", "chkShowDeleted");
        return box->mapToGlobal(QPoint(6, box->height() / 2));
    }));
    ASSERT_TRUE(waitUntil([] { return control("frmNewRate", "chkShowDeleted")->property("checked").toBool(); }, 5000));
    x.click(cell(depotLine(), 2));
    ASSERT_TRUE(waitUntil([] { return button("cmdDelete")->text() == u"Revert Deletion"; }, 5000))
        << button("cmdDelete")->text().toStdString();
    shoot("location-revert");
    clickButton("cmdDelete");
    QStringList said;
    while (waitForWindow("QMessageBox", 1500)) said << answerBox();
    ASSERT_TRUE(waitUntil([&] { return !depotDeleted(); }, 5000)) << said.join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(save());
    EXPECT_EQ(liveDepotRows(), 4);
}

}  // namespace
}  // namespace koru::test
