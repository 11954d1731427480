// The underwriter adds the two locations of a new WIP of the property demo product (W900000091)
// from the rating screen: Add Location opens "Address / Location" on the client's mailing address
// and SIC; "No. of Locations" becomes 2, a block is picked for each location (its address comes
// with it) and the SIC and its details chosen; the first Add keeps the screen for the second, the
// second closes it, and both locations stand on the worksheet and in the store.
#include "common/globals.h"
#include "tests/scenarios/rating_rows_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class LocationSEAScenario : public RatingRowsScenario {
protected:
    static QStringList liveLocations() {
        return Look<QStringList>([] {
            QStringList out;
            for (qint16 i = 1; i < giGridRowsInUse; ++i) {
                const GridRow& r = gaGridRows[size_t(i)];
                if (!r.Deleted && r.Level == u"L") out << QString::number(r.LocNo) + u' ' + r.Name.simplified();
            }
            return out;
        });
    }
    static QString textOf(const char* name) {
        return Look<QString>([name] {
            QWidget* w = control("frmLocationSEA", name);
            if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
            return w->property("currentText").toString();
        });
    }
    void pickTyped(const char* list, const QString& typed) { pickByKeys("frmLocationSEA", list, typed); }
};

TEST_F(LocationSEAScenario, TwoLocationsAddedWithTheirBlocksCloseTheScreenAndStandOnTheWorksheet) {
    ASSERT_NO_FATAL_FAILURE(openNewWipRatingScreen(QStringLiteral("W900000091"), QStringLiteral("frmLocationSEA")));

    ASSERT_NO_FATAL_FAILURE(addLocationOnPolicyLine());
    ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return screen("frmLocationSEA")->windowTitle(); }), "Address / Location");
    // A first location starts from the client's mailing address and SIC.
    EXPECT_EQ(textOf("txtAddr1"), "Jianguomenwai Avenue");
    EXPECT_EQ(textOf("cmbCountry"), "China");
    EXPECT_EQ(textOf("cmbSIC").simplified(), "Local Trucking 4212");
    EXPECT_EQ(textOf("txtNoOfLocn"), "1");
    shoot("opened");

    clickInto("frmLocationSEA", "txtNoOfLocn");
    x.key("a", {"Control"});
    x.type("2");
    ASSERT_NO_FATAL_FAILURE(pickTyped("cmbBlkNo", "61"));
    // The offered address goes only with the user's Yes.
    EXPECT_EQ(answerBox("y"),
              "The block's address will replace the address typed for this location. Do you want to replace it?");
    ASSERT_TRUE(waitUntil([] { return textOf("txtAddr1") == u"Jianguo Road"; }, 5000)) << textOf("txtAddr1").toStdString();
    EXPECT_EQ(textOf("txtAddrNo"), "61");
    EXPECT_EQ(textOf("cmbPostCd"), "100022");
    shoot("first");
    clickOn("frmLocationSEA", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return Look<int>([] {
                                   return qobject_cast<QListWidget*>(control("frmLocationSEA", "lstLocation"))->count();
                               }) == 1; },
                          5000))
        << boxText().toStdString();
    // One of two: the screen waits for the next, its details cleared.
    EXPECT_TRUE(textOf("txtAddrNo").isEmpty());
    EXPECT_FALSE(Look<bool>([] { return control("frmLocationSEA", "cmdOK")->isEnabled(); }));
    EXPECT_EQ(liveLocations(), QStringList{"1 61"});

    // On the option's circle, where a user clicks it.
    clickOn("frmLocationSEA", "optAddModDel_0", QPoint(8, 10));
    ASSERT_TRUE(waitUntil([] { return control("frmLocationSEA", "cmdOK")->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(pickTyped("cmbBlkNo", "62"));
    ASSERT_TRUE(waitUntil([] { return textOf("txtAddr1") == u"Yanggao Road"; }, 5000));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSIC", "General"));
    ASSERT_NO_FATAL_FAILURE(pick("frmLocationSEA", "cmbSICDetails", "Bonded"));
    EXPECT_EQ(textOf("cmbSICDetails").simplified(), "Bonded Warehousing 51");
    shoot("second");
    clickOn("frmLocationSEA", "cmdOK");
    ASSERT_TRUE(waitUntil([] { return screen("frmLocationSEA") == nullptr; }, 5000)) << boxText().toStdString();
    EXPECT_EQ(liveLocations(), (QStringList{"1 61", "2 62"}));
    EXPECT_EQ(sqlValue("SELECT COUNT(*) FROM tlocatew WHERE wip_no = 'W900000091'"), "2");
    EXPECT_EQ(sqlValue("SELECT sub_sic_cd FROM tlocatew WHERE wip_no = 'W900000091' AND loc_no = 2").trimmed(), "51");
    EXPECT_EQ(sqlValue("SELECT industry_cd FROM tlocatew WHERE wip_no = 'W900000091' AND loc_no = 2").trimmed(), "4225");
    EXPECT_EQ(sqlValue("SELECT city_nm FROM tlocatew WHERE wip_no = 'W900000091' AND loc_no = 2").trimmed(), "Shanghai");
    shoot("added");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
