// A location's CRESTA sub-zone kept as its additional detail (read, stored and deleted with the
// location), and the standard endorsements of a worksheet row removed by the row's object numbers.
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

#include <QLineEdit>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

// Drives the sub-zone detail calls and the row endorsement removal against the test server,
// comparing both the statement each call sends and the rows it leaves. SetUp opens the screen and
// lists three locations; a test then picks a row, puts a value in gstrCrestaSubZoneCd and calls a
// save, read or delete, the read handing its result back through that same global. Reading sent()
// also empties the record, so it is called once before a step whose statements are compared.
class LocationDetailsTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure is
        // asked for here before the screen is opened.
        if (HasFatalFailure()) return;
        s = open();
        ASSERT_TRUE(s);
        // Rows 0, 1 and 2 become locations 1, 2 and 1234: row and number differ throughout, and
        // the four digits show that the number is read whole.
        for (const QString& item : {locationItem(1, "Warehouse"), locationItem(2, "Shop"), locationItem(1234, "Depot")})
            s->lstLocation->addItem(item);
        sent();
    }
    void TearDown() override {
        // The screen goes before the fixture it was opened on is taken down.
        s.reset();
        LocationTest::TearDown();
    }
    // One text per stored row, as location=value/endorsement: location 1234 with Z7 under
    // endorsement 3 reads "1234=Z7/3". The order by loc_no keeps the comparison independent of the
    // order of saving.
    QStringList stored() {
        QStringList out;
        for (const QVariantList& row : server
                                           ->sql("SELECT loc_no, field_value, endorsement_no FROM tlocladw "
                                                 "ORDER BY loc_no")
                                           .rows)
            out << row[0].toString() + "=" + row[1].toString() + "/" + row[2].toString();
        return out;
    }
    std::unique_ptr<frmLocationPVN> s;
};

TEST_F(LocationDetailsTest, TheSubZoneIsReadFromTheWorkOrTheIssuedCopy) {
    const struct {
        const char* mode;
        const char* text;
    } cases[] = {
        {"NS", "exec lad_TPollocw_LAD_prs 'W900000020','1','001',1234,1,'CL-CRESTA-SUB-ZONE-CODE','1'"},
        {"ES", "exec lad_TPollocw_LAD_prs 'W900000020','1','001',1234,1,'CL-CRESTA-SUB-ZONE-CODE','1'"},
        {"XS", "exec lad_TPolloc_LAD_prs '001','P000000020',0,'000000',0,1234,1,'CL-CRESTA-SUB-ZONE-CODE','1'"},
        {"QS", "exec lad_TPolloc_LAD_prs '001','P000000020',0,'000000',0,1234,1,'CL-CRESTA-SUB-ZONE-CODE','1'"},
    };
    s->lstLocation->setCurrentRow(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        // A leftover value is planted so that a read finding nothing must empty the global, not
        // merely leave it alone.
        gstrCrestaSubZoneCd = "old";
        sent();
        EXPECT_TRUE(ReadLocationLAD(*s));
        EXPECT_EQ(sent(), QStringList{c.text});
        EXPECT_EQ(gstrCrestaSubZoneCd, "");  // none stored
    }
}

TEST_F(LocationDetailsTest, TheSubZoneIsStoredForTheChosenOrTheNewLocationAndDeletedWithIt) {
    // Without an endorsement on the general information the number is 0; a blank sub-zone goes
    // as one blank.
    s->lstLocation->setCurrentRow(1);
    sent();
    gstrCrestaSubZoneCd = "";
    EXPECT_TRUE(SaveSelectedLocationLAD(*s));
    EXPECT_EQ(sent(), QStringList{"exec lad_TPollocw_LAD_pru 'W900000020','1','001','P000000020',0,'000000',0,2,1,"
                                  "'CL-CRESTA-SUB-ZONE-CODE','1',' ','CL','" +
                                  gstrEnsureUserID + "'"});
    // The general information's endorsement number goes with the new location's.
    QWidget ginfo;
    // The general information is a bare widget here: the object names, the loaded mark and the
    // name set in gfrmGInfo stand in for the real screen.
    ginfo.setObjectName("frmGInfoML");
    auto* endorsement = new QLineEdit(&ginfo);
    endorsement->setObjectName("txtEndorsement");
    endorsement->setText(" 3 ");
    forms::markLoaded(&ginfo);
    gfrmGInfo.set("frmGInfoML");
    gstrCrestaSubZoneCd = "Z7";
    EXPECT_TRUE(SaveNewLocationLAD(*s));
    // Row 1, location 2, is still chosen, yet Z7 lands on 1234, the last and highest number
    // listed: a new location's number does not come from the selection. The " 3 " of the box
    // arrives as 3.
    EXPECT_EQ(stored(), (QStringList{"2= /0", "1234=Z7/3"}));

    s->lstLocation->setCurrentRow(2);
    EXPECT_TRUE(ReadLocationLAD(*s));
    EXPECT_EQ(gstrCrestaSubZoneCd, "Z7");

    EXPECT_TRUE(DeleteLocationLAD(gstrRefNo, gstrWipIterNo, 1234));
    EXPECT_EQ(stored(), QStringList{"2= /0"});
    // Finding no stored detail counts as a successful read: it answers true and empties the Z7
    // read before.
    EXPECT_TRUE(ReadLocationLAD(*s));
    EXPECT_EQ(gstrCrestaSubZoneCd, "");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(LocationDetailsTest, ARefusedStoreSaysSoAndKeepsWhatWasStored) {
    s->lstLocation->setCurrentRow(0);
    gstrCrestaSubZoneCd = "A1";
    ASSERT_TRUE(SaveSelectedLocationLAD(*s));
    // The blank reference number is what makes the server refuse the second save; A1 was stored
    // under the valid one.
    gstrRefNo = " ";
    gstrCrestaSubZoneCd = "B2";
    EXPECT_FALSE(SaveSelectedLocationLAD(*s));
    EXPECT_FALSE(boxes->texts().isEmpty());  // the server's reason
    EXPECT_EQ(stored(), QStringList{"1=A1/0"});
}

TEST_F(LocationDetailsTest, ARowsStandardEndorsementsGoByItsObjectNumbers) {
    for (const char* numbers : {"1, 2, 3, 0", "1, 2, 4, 0", "2, 2, 3, 0"})
        server->sql(QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "stend_cd) VALUES ('W900000020', '1', %1, 'E001')")
                        .arg(QLatin1String(numbers)));
    GridRow row;
    row.Level = "R";
    row.LocNo = 1;
    row.SectNo = 2;
    row.RiskNo = 3;
    row.CovNo = 0;
    // The product codes of the row are not its numbers.
    row.SectCd = 9;
    row.RiskCd = 7;
    EXPECT_TRUE(DeleteRowStdEndorsements(row));
    // The last four arguments are risk 3, location 1, section 2 and coverage 0, so the risk goes
    // ahead of the location.
    EXPECT_EQ(sent(), QStringList{"EXECUTE cl_cr_tpolstenw_prd 'W900000020','1','',0,'',0,3,1,2,0"});
    QStringList deleted;
    for (const QVariantList& r :
         server->sql("SELECT loc_no, risk_no, deleted_fg FROM tpolstenw ORDER BY loc_no, risk_no").rows)
        deleted << r[0].toString() + "/" + r[1].toString() + "=" + r[2].toString();
    // The removal marks the row with Y and keeps it in the table. The neighbours differ from it by
    // one number each, risk 4 or location 2, and stay unmarked.
    EXPECT_EQ(deleted, (QStringList{"1/3=Y", "1/4=", "2/3="}));
}

}  // namespace
}  // namespace koru::test
