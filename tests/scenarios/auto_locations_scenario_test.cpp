// The underwriter keeps the vehicles of a new private-car WIP (W900000093) and the fleets of a new
// fleet WIP (W900000094) from the rating worksheet: the product's location screen opens as the
// worksheet loads without locations; two are added (the second through Addl Interests, whose
// screen is closed again), one is renamed, the other deleted, and the screen closed. The worksheet
// keeps the renamed location with its mandatory section, the deleted one's rows are gone, and the
// store holds the one left.
#include "common/globals.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives two location screens with clicks and typed text, and checks the outcome in the controls,
// in the global worksheet rows and in the table tlocatew. Both screens use the same control names,
// so the helpers take the form's name and serve both tests. Each test opens the screen, saves two
// entries, renames one, deletes the other and leaves for the worksheet. The steps build on each
// other, so a helper that can fail fatally is called inside ASSERT_NO_FATAL_FAILURE; its own
// ASSERT would end only the helper and let the test run on.
class AutoLocationsScenario : public RatingRowsScenario {
protected:
    // The worksheet's live rows below the policy: level, location number and name.
    static QStringList liveRows() {
        // The number after the level letter is the location's for every kind of row, so "S2 Own
        // Damage" is the section of location 2, not a second section. Row 0 is passed over, as are
        // rows marked Deleted and those of level E.
        return Look<QStringList>([] {
            QStringList out;
            for (qint16 i = 1; i < giGridRowsInUse; ++i) {
                const GridRow& r = gaGridRows[size_t(i)];
                if (!r.Deleted && r.Level != u"E") out << r.Level + QString::number(r.LocNo) + u' ' + r.Name.trimmed();
            }
            return out;
        });
    }
    // The form must be open, because the list is used without asking whether it was found.
    static int listed(const QString& form) {
        return Look<int>([form] { return qobject_cast<QListWidget*>(control(form, "lstLocation"))->count(); });
    }
    static QString text(const QString& form, const char* box) {
        return Look<QString>([form, box] { return qobject_cast<QLineEdit*>(control(form, box))->text(); });
    }
    // From the main menu to the location screen of the WIP: it opens as its worksheet loads.
    void openLocationScreen(const QString& wip, const QString& form) {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(resumeWip(wip));
        ASSERT_NO_FATAL_FAILURE(nextFromGeneralInformation({QStringLiteral("frmNewRate"), form}));
        // Either screen may be in front after Next. If it is not the location screen, the policy
        // line's add action is used to reach it, so both ways end at the same wait.
        if (activeWindow() != form) {
            ASSERT_NO_FATAL_FAILURE(addLocationOnPolicyLine());
        }
        ASSERT_TRUE(waitForWindow(form)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    void typeInto(const QString& form, const char* box, const QString& typed) {
        ASSERT_NO_FATAL_FAILURE(clickInto(form, box));
        // Control+A selects what the box holds, so the typed text replaces it. Without it "2"
        // would join the "1" already in the number box. Nothing leaves the box here; the next
        // click does that.
        x.key("a", {"Control"});
        x.type(typed);
    }
    // A click on the list's line.
    void clickLine(const QString& form, int line) {
        // The line counts from 0 and must exist. Its rectangle is relative to the list's viewport,
        // so the viewport, not the list, maps the centre to the screen.
        const QPoint at = Look<QPoint>([form, line] {
            auto* list = qobject_cast<QListWidget*>(control(form, "lstLocation"));
            return list->viewport()->mapToGlobal(list->visualItemRect(list->item(line)).center());
        });
        x.click(at);
        // This proves only that the line became current. A caller that goes on to type must also
        // wait until the boxes show that line's data.
        ASSERT_TRUE(waitUntil([form, line] {
            return Look<int>([form] { return qobject_cast<QListWidget*>(control(form, "lstLocation"))->currentRow(); }) ==
                   line;
        }, 5000));
    }
    // Addl Interests saves, then the additional interests open; their Cancel asks before it closes.
    void throughAdditionalInterests(const QString& form) {
        clickOn(form, "cmdAddInt");
        ASSERT_TRUE(waitForWindow("frmAdditionalInterestDetail")) << activeWindow().toStdString() << " "
                                                                  << boxText().toStdString();
        shoot(form + "-interests");
        clickOn("frmAdditionalInterestDetail", "cmdCancel");
        // The question is answered if it comes within three seconds. Its absence is no failure
        // here; what counts is that the location screen is back in front afterwards.
        if (waitUntil([this] { return !boxText().isEmpty(); }, 3000)) answerBox("Return");
        ASSERT_TRUE(waitForWindow(form)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // The line picked, Delete chosen and Save; message 180 answered OK.
    void deleteLine(const QString& form, int line) {
        ASSERT_NO_FATAL_FAILURE(clickLine(form, line));
        clickOn(form, "optAddModDel_2", QPoint(8, 10));
        // The same button saves or deletes, depending on the option chosen. Waiting for its
        // caption to read Delete makes sure that the next click does not save instead.
        ASSERT_TRUE(waitUntil([form] { return Look<QString>([form] {
                                          return qobject_cast<QPushButton*>(control(form, "cmdOK"))->text();
                                      }) == u"Delete"; }, 5000));
        clickForBox(form, "cmdOK");
        EXPECT_EQ(answerBox("Return"), "Are you sure you want to delete this record?");
        // One line must remain, so this helper fits only a list that held two.
        ASSERT_TRUE(waitUntil([form] { return listed(form) == 1; }, 5000)) << boxText().toStdString();
    }
};

TEST_F(AutoLocationsScenario, TwoVehiclesAddedOneRenamedTheOtherDeleted) {
    const QString form = QStringLiteral("frmAddressLocationDetail");
    ASSERT_NO_FATAL_FAILURE(openLocationScreen(QStringLiteral("W900000093"), form));
    EXPECT_EQ(Look<QString>([form] { return screen(form)->windowTitle(); }), "KORU Individual Automobile");
    // The first vehicle starts from the insured's mailing address.
    EXPECT_EQ(text(form, "txtAddr1"), "Jianguomenwai Avenue");
    EXPECT_EQ(text(form, "txtNoOfLocn"), "1");
    shoot("individual-opened");

    // With the number set to 2, the first save leaves the screen ready for another entry, which
    // the emptied name box shows below.
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtNoOfLocn", "2"));
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtFleetName", "Toyota Hiace Jing-A 12345"));
    clickOn(form, "cmdOK");
    ASSERT_TRUE(waitUntil([form] { return listed(form) == 1; }, 5000)) << boxText().toStdString();
    EXPECT_TRUE(text(form, "txtFleetName").isEmpty()) << "one of two: the next one in Add";

    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtFleetName", "Buick GL8 Jing-B 67890"));
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtAddr1", "Yanggao Road"));
    ASSERT_NO_FATAL_FAILURE(clickInto(form, "cmbCity"));
    x.type("Shanghai");
    x.key("Tab");
    // The focus reaching the district without a message box shows that leaving the city box went
    // through.
    ASSERT_TRUE(waitUntil([this] { return focusName() == u"txtDistrict"; }, 5000)) << focusName().toStdString();
    EXPECT_TRUE(boxText().isEmpty()) << "a city of the list: " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickInto(form, "cmbZip"));
    x.type("200120");
    x.key("Tab");
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(throughAdditionalInterests(form));
    // OK was not pressed for the second vehicle, so its line in the list comes from the way
    // through Addl Interests.
    EXPECT_EQ(listed(form), 2);
    EXPECT_EQ(text(form, "txtFleetName"), "Buick GL8 Jing-B 67890");
    // Each saved vehicle brings its own section, risk and coverage rows, placed directly below its
    // location row.
    EXPECT_EQ(liveRows(), (QStringList{"L1 Toyota Hiace Jing-A 12345", "S1 Own Damage", "R1 Vehicle", "C1 Collision",
                                       "L2 Buick GL8 Jing-B 67890", "S2 Own Damage", "R2 Vehicle", "C2 Collision"}));
    shoot("individual-two");

    ASSERT_NO_FATAL_FAILURE(clickLine(form, 0));
    // The boxes still held the second vehicle before the click. Typing before the first one is
    // loaded could put the new name on the wrong record or have it overwritten.
    ASSERT_TRUE(waitUntil([form] { return text(form, "txtFleetName") == u"Toyota Hiace Jing-A 12345"; }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtFleetName", "Toyota Hiace Jing-A 99999"));
    clickOn(form, "cmdOK");
    // The rename must reach the worksheet while the location screen is still open. value(0) gives
    // an empty string when there are no rows, so the wait simply goes on.
    ASSERT_TRUE(waitUntil([] { return liveRows().value(0) == u"L1 Toyota Hiace Jing-A 99999"; }, 5000))
        << liveRows().join(" | ").toStdString() << boxText().toStdString();

    ASSERT_NO_FATAL_FAILURE(deleteLine(form, 1));
    shoot("individual-left");
    clickToLeave(form, "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    EXPECT_EQ(liveRows(), (QStringList{"L1 Toyota Hiace Jing-A 99999", "S1 Own Damage", "R1 Vehicle", "C1 Collision"}));
    EXPECT_EQ(sqlValue("SELECT loc_nm FROM tlocatew WHERE wip_no = 'W900000093'"), "Toyota Hiace Jing-A 99999");
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tlocatew WHERE wip_no = 'W900000093'"), "1");
    // City and postal code were typed only for the second vehicle, as Shanghai and 200120. The
    // first keeps those it started with, so nothing typed for the other has spilled into it.
    EXPECT_EQ(sqlValue("SELECT city_nm || '/' || postal_cd FROM tlocatew WHERE wip_no = 'W900000093'"),
              "Beijing/100004");
}

TEST_F(AutoLocationsScenario, TwoFleetsAddedOneRenamedTheOtherDeleted) {
    const QString form = QStringLiteral("frmFleetDetail");
    ASSERT_NO_FATAL_FAILURE(openLocationScreen(QStringLiteral("W900000094"), form));
    EXPECT_EQ(Look<QString>([form] { return screen(form)->windowTitle(); }), "KORU Fleet Automobile");
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtNoOfLocn", "2"));
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtFleetName", "Beijing delivery vans"));
    clickOn(form, "cmdOK");
    ASSERT_TRUE(waitUntil([form] { return listed(form) == 1; }, 5000)) << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtFleetName", "Shanghai trucks"));
    // As with the vehicles, the second entry is saved by this button and not by OK.
    ASSERT_NO_FATAL_FAILURE(throughAdditionalInterests(form));
    EXPECT_EQ(listed(form), 2);
    EXPECT_EQ(liveRows(), (QStringList{"L1 Beijing delivery vans", "S1 Own Damage", "R1 Vehicles", "C1 Collision",
                                       "L2 Shanghai trucks", "S2 Own Damage", "R2 Vehicles", "C2 Collision"}));
    shoot("fleet-two");

    // A click picks the fleet.
    ASSERT_NO_FATAL_FAILURE(clickLine(form, 1));
    ASSERT_TRUE(waitUntil([form] { return text(form, "txtFleetName") == u"Shanghai trucks"; }, 5000));
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "txtFleetName", "Shanghai trucks and trailers"));
    clickOn(form, "cmdOK");
    // Index 4 is the fifth live row: the first fleet's L1, S1, R1 and C1 take 0 to 3, so L2 comes
    // next.
    ASSERT_TRUE(waitUntil([] { return liveRows().value(4) == u"L2 Shanghai trucks and trailers"; }, 5000))
        << liveRows().join(" | ").toStdString() << boxText().toStdString();

    // Here the first line goes and the second stays, the reverse of the vehicle test.
    ASSERT_NO_FATAL_FAILURE(deleteLine(form, 0));
    clickToLeave(form, "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    // The fleet that is left keeps its number 2 in all four rows; deleting location 1 does not
    // renumber it. The store is checked for the same number below.
    EXPECT_EQ(liveRows(),
              (QStringList{"L2 Shanghai trucks and trailers", "S2 Own Damage", "R2 Vehicles", "C2 Collision"}));
    EXPECT_EQ(sqlValue("SELECT loc_no || ' ' || loc_nm FROM tlocatew WHERE wip_no = 'W900000094'"),
              "2 Shanghai trucks and trailers");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
