// Two underwriters on one WIP's worksheet: while this one has it open, another workstation saves
// it (another limit for the buildings, the worksheet's version moved on). This one's Save and Rate
// are refused with who saved it and when; the limit typed stays on the screen, nothing of it is
// stored and nothing is rated. << Previous asks before it goes back without the save; opened
// again, the worksheet shows the other save and takes the user's edits.
#include "tests/scenarios/road_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class WorksheetChangedScenario : public RoadScenario {
protected:
    // What another workstation's save leaves: the buildings' limit and the worksheet's version
    // moved on, by alice.
    void anotherUserSaves() {
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE twrkgrid SET per_occ_limit_amt = 3000000 WHERE wip_no = ? AND "
                                   "level_cd = 'R'"),
                    {wip});
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE twrkgrid SET row_version = row_version + 1, last_upd_user = 'alice', "
                                   "last_upd_dt = ? WHERE wip_no = ? AND loc_no = 0 AND sect_no = 0 AND "
                                   "risk_no = 0 AND cov_no = 0"),
                    {QStringLiteral("2026-12-28T10:42:00.000"), wip});
    }
    QString storedRiskLimit() {
        return sqlValue("SELECT CAST(per_occ_limit_amt AS INTEGER) FROM twrkgrid WHERE wip_no = '" + wip +
                        "' AND level_cd = 'R'")
            .trimmed();
    }
    QString version() {
        return sqlValue("SELECT row_version FROM twrkgrid WHERE wip_no = '" + wip +
                        "' AND loc_no = 0 AND sect_no = 0 AND risk_no = 0 AND cov_no = 0")
            .trimmed();
    }
    QString refusal() const {
        return " 20091: The worksheet of WIP " + wip +
               " was changed by alice at 10:42 on 2026-12-28 since you opened it. Your changes were not saved and "
               "are still on the screen; open it again to see the other changes.";
    }
};

TEST_F(WorksheetChangedScenario, ASaveAndRateAfterAnotherUsersSaveAreRefusedAndKeepWhatWasTyped) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
    ASSERT_NO_FATAL_FAILURE(nextToLocation());
    ASSERT_NO_FATAL_FAILURE(propertySection());
    // Kept once: the rows are stored, at the version this screen goes on from.
    clickOn("frmNewRate", "cmdSave");
    ASSERT_TRUE(waitUntil([this] { return storedRiskLimit() == "1000000"; }, 10000)) << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    anotherUserSaves();
    const QString hers = version();

    ASSERT_NO_FATAL_FAILURE(limits());
    clickForBox("frmNewRate", "cmdSave");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }, 10000));
    shoot("refusal");
    EXPECT_EQ(answerBox(), refusal());
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << "one box: " << boxText().toStdString();
    shoot("save-refused");
    EXPECT_EQ(worksheetText(4, 6), "2,000,000.00") << "what was typed is still on the screen";
    EXPECT_EQ(storedRiskLimit(), "3000000");
    EXPECT_EQ(version(), hers);

    // Rate saves first: it is refused the same way and rates nothing.
    clickForBox("frmNewRate", "cmdRate");
    EXPECT_EQ(answerBox(), refusal());
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << "one box: " << boxText().toStdString();
    shoot("rate-refused");
    EXPECT_EQ(worksheetText(4, 6), "2,000,000.00");
    EXPECT_EQ(worksheetText(1, 9), "0.00");
    EXPECT_FALSE(enabled("frmNewRate", "cmdOK"));
    EXPECT_EQ(storedRiskLimit(), "3000000");
    EXPECT_EQ(version(), hers);
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip +
                       "' AND (rated_fg IS NOT NULL OR premium_amt IS NOT NULL)"),
              0);

    // << Previous is refused too; the user goes back without the save, and opened again the
    // worksheet shows the other user's limit and takes the user's.
    clickForBox("frmNewRate", "cmdCancel");
    EXPECT_EQ(answerBox(), refusal());
    EXPECT_EQ(answerBox("Escape"), "The worksheet was not saved. Go back without saving it? What you typed is not "
                                   "kept; the worksheet shows the other user's changes when you open it again.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(worksheetText(4, 6), "2,000,000.00") << "No: the edits stay";
    clickForBox("frmNewRate", "cmdCancel");
    EXPECT_EQ(answerBox(), refusal());
    EXPECT_EQ(answerBox("y"), "The worksheet was not saved. Go back without saving it? What you typed is not "
                              "kept; the worksheet shows the other user's changes when you open it again.");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(storedRiskLimit(), "3000000");
    clickOn("frmGInfoML", "cmdGenLnOK");
    EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
    EXPECT_EQ(answerBox(), "The client has no CRM details yet. Please complete them on the client information.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_TRUE(waitUntil([] { return worksheetText(4, 6) == "3,000,000.00"; }, 10000)) << worksheetText(4, 6).toStdString();
    shoot("opened-again");
    x.click(cell(4, 6));
    x.settle();
    x.type("2000000");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return worksheetText(4, 6) == "2,000,000.00"; }, 5000)) << boxText().toStdString();
    clickOn("frmNewRate", "cmdSave");
    EXPECT_TRUE(waitUntil([this] { return storedRiskLimit() == "2000000"; }, 10000)) << boxText().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(version().toInt(), hers.toInt() + 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
