// The underwriter adds the first location of a new WIP of the major-accounts property product
// (the demo's W900000060) from the rating screen: Add Location opens the China location screen in
// Add, the address is picked from its lists, the occupancy typed, Key Location ticked and saved;
// the worksheet shows the location with its mandatory section, risk and coverage. The location is
// renamed, then deleted after its question, and its rows leave the worksheet.
#include "common/globals.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QListWidget>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class LocationAddScenario : public RatingRowsScenario {
protected:
    // The WIP's rating screen, with the policy line alone.
    void openRatingScreen() {
        ASSERT_NO_FATAL_FAILURE(openNewWipRatingScreen(QStringLiteral("W900000060"), QStringLiteral("frmLocationPVN")));
    }
    static QString text(const char* name) {
        return Look<QString>([name] { return control("frmLocationPVN", name)->property("text").toString(); });
    }
    // The live worksheet rows, level and name, in their order on the sheet.
    static QStringList liveRows() {
        return Look<QStringList>([] {
            QStringList out;
            for (qint16 i = 1; i < giGridRowsInUse; ++i) {
                const GridRow& r = gaGridRows[size_t(i)];
                if (!r.Deleted && r.Level != u"E") out << r.Level + u' ' + r.Name.trimmed();
            }
            return out;
        });
    }
    static int listed() {
        return Look<int>([] { return qobject_cast<QListWidget*>(control("frmLocationPVN", "lstLocation"))->count(); });
    }
    void typeInto(const char* name, const QString& typed) {
        clickOn("frmLocationPVN", QString::fromLatin1(name));
        x.key("a", {"Control"});
        x.type(typed);
    }
};

TEST_F(LocationAddScenario, ALocationAddedFromTheRatingScreenBringsItsSectionsAndIsRenamedAndDeleted) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen());
    // The policy line: Add adds a location.
    ASSERT_NO_FATAL_FAILURE(addLocationOnPolicyLine());
    ASSERT_TRUE(waitForWindow("frmLocationPVN")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmLocationPVN")->windowTitle(); }), "KORU ADDRESS/LOCATION");
    EXPECT_EQ(text("cmdOK"), "&Add");
    EXPECT_EQ(listed(), 0);

    // The address, picked from its lists; the occupancy by its codes.
    typeInto("txtAddr1", "8 Tianhe Road");
    typeInto("txtAddr2", "Block A");
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbProvince", "Guang"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbCity", "Guangz"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbDistrict", "Yue"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationPVN", "cmbZip", "510030"));
    typeInto("txtICC", "TRN");
    x.key("Tab");
    typeInto("txtLocalOccupancy", "L101");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return !control("frmLocationPVN", "txtSIC")->property("text").toString().isEmpty(); },
                          5000))
        << boxText().toStdString();
    clickOn("frmLocationPVN", "chkKeyLoc", {6, 8});
    ASSERT_TRUE(waitUntil([] { return control("frmLocationPVN", "chkKeyLoc")->property("checked").toBool(); }, 5000));
    shoot("add");
    clickOn("frmLocationPVN", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return listed() == 1; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(activeWindow(), "frmLocationPVN") << boxText().toStdString();
    EXPECT_TRUE(text("txtAddr1").isEmpty()) << "blank for the next location";
    EXPECT_EQ(sqlValue("SELECT key_loc_fg FROM tlocatew WHERE wip_no = 'W900000060' AND loc_no = 1"), "Y");
    EXPECT_EQ(sqlValue("SELECT district_nm FROM tlocatew WHERE wip_no = 'W900000060' AND loc_no = 1").trimmed(),
              "Yuexiu");
    // On the worksheet: the location with its mandatory section, risk and coverage.
    EXPECT_EQ(liveRows(), (QStringList{"L 8 Tianhe Road", "S Material Damage", "R Buildings", "C Fire and Lightning"}));
    shoot("added");

    // Renamed: picked from the list, its first line changed and saved.
    clickOn("frmLocationPVN", "lstLocation", {30, 8});
    ASSERT_TRUE(waitUntil([] { return text("cmdOK") == "&Save" && text("txtAddr1") == "8 Tianhe Road"; }, 5000))
        << text("cmdOK").toStdString() << " " << boxText().toStdString();
    shoot("picked");
    typeInto("txtAddr1", "10 Tianhe Road");
    clickOn("frmLocationPVN", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return liveRows().value(0) == "L 10 Tianhe Road"; }, 5000))
        << liveRows().join(" | ").toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(liveRows().size(), 4);

    // Deleted: the Delete option, its question answered OK.
    clickOn("frmLocationPVN", "lstLocation", {30, 8});
    ASSERT_TRUE(waitUntil([] { return control("frmLocationPVN", "optAddModDel_2")->isEnabled(); }, 5000));
    clickOn("frmLocationPVN", "optAddModDel_2", {6, 8});
    ASSERT_TRUE(waitUntil([] { return text("cmdOK") == "&Delete"; }, 5000));
    clickOn("frmLocationPVN", "cmdOK");
    ASSERT_TRUE(waitForWindow("QMessageBox")) << activeWindow().toStdString();
    EXPECT_EQ(boxText(), "Are you sure you want to delete this record?");
    shoot("delete-question");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] { return listed() == 0; }, 5000)) << boxText().toStdString();
    EXPECT_TRUE(liveRows().isEmpty()) << liveRows().join(" | ").toStdString();
    EXPECT_EQ(text("txtNoOfLocn"), "1");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tlocatew WHERE wip_no = 'W900000060'"), 0);
    EXPECT_TRUE(Look<bool>([] { return control("frmLocationPVN", "optAddModDel_0")->property("checked").toBool(); }));

    // Closed: the rating screen shows the policy line alone, and adds a location again.
    clickOn("frmLocationPVN", "cmdCancel");
    ASSERT_TRUE(waitUntil([] { return screen("frmLocationPVN") == nullptr; }, 5000)) << boxText().toStdString();
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
    EXPECT_EQ(Look<int>([] { return static_cast<forms::Grid*>(control("frmNewRate", "sprRating"))->MaxRows(); }), 1);
    auto* add = Look<QPushButton*>([] { return static_cast<QPushButton*>(control("frmNewRate", "cmdAdd")); });
    EXPECT_TRUE(waitUntil([add] { return add->isEnabled() && add->text().remove(u'&').startsWith("Add "); }, 5000));
    shoot("back-on-the-worksheet");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
