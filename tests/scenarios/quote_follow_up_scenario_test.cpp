// The follow-up of quotations and hold covers as a user takes it: Yes to the start-up question
// lists the hold covers, one is picked up again on its general information; from the DBA screen the
// expired ones of a batch date are estimated and closed; a run-out hold cover picked on the
// selection is recorded as lost.
#include "tests/scenarios/scenario_fixture.h"

#include <QDate>
#include <QListWidget>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// The tests share one demo WIP, W900000292, and differ in how old its hold cover is. Dates are
// counted back from the current day, so the outcome does not depend on when the tests run.
class QuoteFollowUpScenario : public ScenarioTest {
protected:
    // The base set-up runs first because the update goes through its server. A test that needs
    // another age overwrites this date before it signs on.
    void SetUp() override {
        ScenarioTest::SetUp();
        // The demo hold cover W900000292/2 proposed five days ago, so it is outstanding today.
        server->sql(QStringLiteral("KORU"),
                    QStringLiteral("UPDATE tcvrnotevalidity SET proposal_dt = ? WHERE wip_no = 'W900000292'"),
                    {QDate::currentDate().addDays(-5).toString(QStringLiteral("yyyy-MM-dd")) + "T00:00:00.000"});
    }
    // One entry per table row, top to bottom, with an empty string where a cell has no item, so a
    // position in the list is also the row number. A control that is missing or not a table gives
    // an empty list.
    static QStringList gridColumn(const QString& screenName, const QString& gridName, int col) {
        return Look<QStringList>([&] {
            QStringList out;
            auto* g = qobject_cast<QTableWidget*>(control(screenName, gridName));
            for (int r = 0; g && r < g->rowCount(); ++r)
                out << (g->item(r, col) ? g->item(r, col)->text().trimmed() : QString());
            return out;
        });
    }
    // The WIP numbers stand in the row headers, not in a column, so gridColumn cannot read them.
    // Both lists keep the table's row order, and an index found here can be used there.
    static QStringList wipColumn() {
        return Look<QStringList>([] {
            QStringList out;
            auto* g = qobject_cast<QTableWidget*>(control("frmCHNCovrNotesQuotes", "grdWIP"));
            for (int r = 0; g && r < g->rowCount(); ++r)
                out << (g->verticalHeaderItem(r) ? g->verticalHeaderItem(r)->text().trimmed() : QString());
            return out;
        });
    }
};

TEST_F(QuoteFollowUpScenario, StartUpListsTheHoldCoversAndOneIsPickedUpOnItsGeneralInformation) {
    ASSERT_NO_FATAL_FAILURE(signOn(language));
    // The question comes before the main menu, which is why this test signs on with signOn and
    // answers it itself.
    ASSERT_EQ(answerBox("y"), said("Do you want to start with the outstanding cover notes and quotes?"));
    ASSERT_TRUE(waitForWindow("frmCHNCovrNotesQuotes")) << activeWindow().toStdString();
    // Polled, as the window can be up before its rows are.
    ASSERT_TRUE(waitUntil([] { return wipColumn().contains("W900000292"); })) << wipColumn().join(",").toStdString();
    EXPECT_FALSE(stackedScreens().contains("frmMain"));
    // Cannot be -1 here, since the wait above has already found the number. Rows and columns count
    // from 0.
    const int row = int(wipColumn().indexOf("W900000292"));
    EXPECT_EQ(gridColumn("frmCHNCovrNotesQuotes", "grdWIP", 4).value(row), "HOLD COVER");
    EXPECT_EQ(gridColumn("frmCHNCovrNotesQuotes", "grdWIP", 9).value(row), "Great Wall Logistics Ltd");

    // The WIP number searched again: the rows shown are asked about first; No keeps the criteria.
    clickInto("frmCHNCovrNotesQuotes", "txtWIPNo");
    x.type("W900000292");
    x.key("Return");
    EXPECT_EQ(answerBox("n"), said("A list is already shown. Do you want to replace it with a new search?"));
    // Compared with the whole list: the number was already among the rows of the first list, so a
    // mere contains could pass before the new search had replaced them.
    ASSERT_TRUE(waitUntil([] { return wipColumn() == QStringList{"W900000292"}; })) << wipColumn().join(",").toStdString();
    shoot("list");

    // The search left a single row, so the WIP is now at row 0 whatever its place was before.
    x.click(cellAt("frmCHNCovrNotesQuotes", "grdWIP", 0, said("Status")));
    clickOn("frmCHNCovrNotesQuotes", "cmdOk");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The client number is polled because the window may show before its fields are filled.
    EXPECT_TRUE(waitUntil([] {
        return Look<QString>([] { return control("frmGInfoML", "txtClientID")->property("text").toString(); })
                   .trimmed() == u"8000002";
    }));
    shoot("general-information");
    // The main menu, absent while the list was up, is now in the stack, with New Business disabled
    // while the WIP is open.
    EXPECT_TRUE(stackedScreens().contains("frmMain"));
    EXPECT_FALSE(stackedScreens().contains("frmCHNCovrNotesQuotes"));
    EXPECT_FALSE(Look<bool>([] { return control("frmMain", "cmdNewBusiness")->isEnabled(); }));
}

TEST_F(QuoteFollowUpScenario, TheDbaScreenClosesTheExpiredSubmissionsOfABatchDate) {
    // The demo's submission of W900000292, its hold cover now run out.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tcvrnotevalidity SET proposal_dt = ? WHERE wip_no = 'W900000292'"),
                {QDate::currentDate().addDays(-200).toString(QStringLiteral("yyyy-MM-dd")) + "T00:00:00.000"});
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdAdmin");
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString();
    clickOn("frmDba", "cmdExpireQCN");
    ASSERT_TRUE(waitForWindow("frmCHNUpdMktgExpiredQCN")) << activeWindow().toStdString();
    // The DBA screen stays open but disabled behind the job's screen; its state is read through
    // the window that holds the button.
    EXPECT_FALSE(Look<bool>([] { return control("frmDba", "cmdExpireQCN")->window()->isEnabled(); }));
    clickOn("frmCHNUpdMktgExpiredQCN", "cmdEstimate");
    ASSERT_TRUE(waitUntil([] {
        return Look<QString>([] { return control("frmCHNUpdMktgExpiredQCN", "txtRowCount")->property("text").toString(); }) ==
               u"1";
    })) << boxText().toStdString();
    shoot("estimate");
    clickForBox("frmCHNUpdMktgExpiredQCN", "cmdRunJob");
    EXPECT_EQ(answerBox("y"), said("Do you want to update the expired quotes and cover notes now?"));
    // The result is awaited in the database, as answering the box does not mean the update is
    // done.
    ASSERT_TRUE(waitUntil([&] {
        return sqlValue("SELECT status_cd FROM tsubmission WHERE submission_no = 'S26000002920'").trimmed() == u"E";
    })) << boxText().toStdString();
    // The status can be stored before the screen has finished its run; Estimate being enabled
    // again shows that it has, and only then is the screen closed.
    ASSERT_TRUE(waitUntil([] { return Look<bool>([] { return control("frmCHNUpdMktgExpiredQCN", "cmdEstimate")->isEnabled(); }); }));
    clickForBox("frmCHNUpdMktgExpiredQCN", "cmdCancel");
    EXPECT_EQ(answerBox("y"), said("Do you want to stop and close this screen?"));
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString();
    EXPECT_TRUE(Look<bool>([] { return control("frmDba", "cmdExpireQCN")->window()->isEnabled(); }));
}

TEST_F(QuoteFollowUpScenario, ARunOutHoldCoverPickedOnTheSelectionIsRecordedLost) {
    // The WIP started as a quotation and a hold cover, the hold cover has run out, and the office
    // has lost business recorded under its number.
    server->sql(QStringLiteral("KORU"), QStringLiteral("UPDATE tpolicyw SET trans_type_cd = CASE wip_iteration_no "
                                                       "WHEN '1' THEN 'QS' ELSE 'CS' END WHERE wip_no = 'W900000292'"));
    // Replaces the five days given in SetUp with 200.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("UPDATE tcvrnotevalidity SET proposal_dt = ? WHERE wip_no = 'W900000292'"),
                {QDate::currentDate().addDays(-200).toString(QStringLiteral("yyyy-MM-dd")) + "T00:00:00.000"});
    // This row has kind P, so the counts and reads of kind L below do not pick it up.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tlostsubdtl (number_txt, number_kind_cd) VALUES ('W900000292', 'P')"));
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(pickWipOnSelection("W900000292"));
    // Used twice: Lost must be offered before the loss is recorded and no longer afterwards.
    const auto lostOffered = [] { return Look<bool>([] { return control("frmPolicySelect", "cmdLost")->isEnabled(); }); };
    ASSERT_TRUE(waitUntil(lostOffered)) << boxText().toStdString();
    clickOn("frmPolicySelect", "cmdLost");
    ASSERT_TRUE(waitForWindow("frmCHNLostInfo")) << activeWindow().toStdString() << " " << boxText().toStdString();

    // OK with nothing chosen lists what is missing and keeps the dialog.
    clickInto("frmCHNLostInfo", "txtExpiryDt");
    // The date is emptied so that it, too, is missing when OK is clicked.
    x.key("a", {"ctrl"});
    x.key("BackSpace");
    clickOn("frmCHNLostInfo", "cmdOk");
    ASSERT_TRUE(waitForWindow("frmValid")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Three lines, as many as the fields filled in below: the company, the reason and the expiry
    // date.
    EXPECT_EQ(Look<int>([] { return qobject_cast<QListWidget*>(control("frmValid", "lstValid"))->count(); }), 3);
    clickOn("frmValid", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmCHNLostInfo")) << activeWindow().toStdString();
    // The refused OK must not have stored anything.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tlostsubdtl WHERE number_kind_cd = 'L'"), 0);

    pick("frmCHNLostInfo", "cmbLostTo", "Harbour");
    pick("frmCHNLostInfo", "cmbReason", "Premium");
    clickInto("frmCHNLostInfo", "txtExpiryDt");
    // Month first. The box was emptied above, so nothing has to be selected before typing.
    x.type("01/31/2027");
    shoot("lost");
    clickToLeave("frmCHNLostInfo", "cmdOk");
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // Both codes are checked in one value: the Harbour entry is stored as C02 and the Premium
    // entry as L01.
    EXPECT_EQ(sqlValue("SELECT lost_to_company_cd || '/' || lost_reason_cd FROM tlostsubdtl WHERE number_txt = "
                       "'W900000292' AND number_kind_cd = 'L'")
                  .trimmed(),
              "C02/L01");
    EXPECT_FALSE(lostOffered());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
