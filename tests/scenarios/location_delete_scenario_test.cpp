// The underwriter deletes a surveyed location with its sub-zone, additional interest and endorsement
// from the China location screen, opened by Add on the rating screen's policy line. The first try is
// refused by the server at the survey's removal: the box says so and the location stays with all it
// has. The second try takes the location and everything hanging from it; back on the rating screen,
// its deleted line cannot be restored without it.
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "tests/scenarios/rating_rows_fixture.h"
#include "tests/support/location_children.h"

#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class LocationDeleteScenario : public RatingRowsScenario {
protected:
    void TearDown() override {
        if (server) engine::clearFaults(server->place());
        RatingRowsScenario::TearDown();
    }
    static QString text(const char* name) {
        return Look<QString>([name] { return control("frmLocationPVN", name)->property("text").toString(); });
    }
    static int listed() {
        return Look<int>([] { return qobject_cast<QListWidget*>(control("frmLocationPVN", "lstLocation"))->count(); });
    }
    // Location 1's rows in each table that are still live.
    QStringList left() {
        QStringList out;
        for (const LocationChildTable& t : kLocationChildTables)
            out << QStringLiteral("%1 %2").arg(t.table).arg(sqlCount(locationChildrenLeft(t, "W900000060", 1)));
        return out;
    }
    // The listed location picked, the Delete option chosen and Delete pressed: the question answered OK.
    void deleteListedLocation() {
        clickOn("frmLocationPVN", "lstLocation", {30, 8});
        ASSERT_TRUE(waitUntil([] { return control("frmLocationPVN", "optAddModDel_2")->isEnabled(); }, 5000))
            << boxText().toStdString();
        clickOn("frmLocationPVN", "optAddModDel_2", {6, 8});
        ASSERT_TRUE(waitUntil([] { return text("cmdOK") == "&Delete"; }, 5000));
        clickForBox("frmLocationPVN", "cmdOK");
        EXPECT_EQ(answerBox(), "Are you sure you want to delete this record?");
    }
};

TEST_F(LocationDeleteScenario, ARefusedDeleteKeepsTheLocationAndTheNextTakesAllItHas) {
    for (const QString& sql : locationChildrenInserts("W900000060", "1", 1)) server->sql("KORU", sql);
    const QStringList before = left();
    ASSERT_EQ(before.filter(QRegularExpression(" 0$")).size(), 0) << before.join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000060")));
    ASSERT_NO_FATAL_FAILURE(nextToRatingScreen());
    ASSERT_TRUE(waitUntil([] { return rowNamed("Plant 1") > 0; }, 5000)) << boxText().toStdString();
    shoot("worksheet");
    ASSERT_NO_FATAL_FAILURE(addLocationOnPolicyLine());
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return listed() == 1; }, 5000));

    // Refused at the survey's removal: the server's box, and nothing is gone.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("CL_CHN_ENGR_SURVEY_DEL"));
    ASSERT_NO_FATAL_FAILURE(deleteListedLocation());
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    shoot("refused");
    EXPECT_FALSE(answerBox().isEmpty());
    engine::clearFaults(server->place());
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString();
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(left(), before);

    // Again: the location goes with its survey, sub-zone, interest, rows, endorsement and factor.
    ASSERT_NO_FATAL_FAILURE(deleteListedLocation());
    ASSERT_TRUE(waitUntil([] { return listed() == 0; }, 5000)) << boxText().toStdString();
    QStringList gone;
    for (const LocationChildTable& t : kLocationChildTables) gone << QStringLiteral("%1 0").arg(t.table);
    EXPECT_EQ(left(), gone);
    shoot("deleted");

    // Closed: back on the rating screen, which shows the policy line alone.
    clickOn("frmLocationPVN", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmLocationPVN") == nullptr; }, 5000)) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    x.settle();
    EXPECT_EQ(boxText(), "");
    shoot("back-on-the-worksheet");

    // Shown deleted, the location cannot come back without its record: the refusal is shown and
    // the line stays deleted.
    clickOn("frmNewRate", "chkShowDeleted", {6, 8});
    ASSERT_TRUE(waitUntil(
        [] { return Look<bool>([] { return control("frmNewRate", "chkShowDeleted")->property("checked").toBool(); }); },
        5000));
    x.click(Look<QPoint>([] {
        auto* spread = static_cast<forms::Grid*>(control("frmNewRate", "sprRating"));
        return spread->mapToGlobal(spread->CellRect(gaGridRows[size_t(rowNamed("Plant 1"))].Phys + 1, 2).center());
    }));
    const auto deleteText = [] {
        return Look<QString>([] { return control("frmNewRate", "cmdDelete")->property("text").toString(); });
    };
    ASSERT_TRUE(waitUntil([&] { return deleteText() == u"Revert Deletion"; }, 5000)) << deleteText().toStdString();
    clickForBox("frmNewRate", "cmdDelete");
    shoot("restore-refused");
    QStringList said;
    while (waitForWindow("QMessageBox", 2000)) said << answerBox();
    EXPECT_FALSE(said.filter("cannot be restored on the worksheet").isEmpty()) << said.join(" | ").toStdString();
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    EXPECT_TRUE(row("Plant 1").Deleted);
    EXPECT_EQ(deleteText(), "Revert Deletion");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W900000060' AND loc_no = 1 AND deleted_fg IS NULL"),
              0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
