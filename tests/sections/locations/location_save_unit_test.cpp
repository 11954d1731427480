// The location screen's save stores the location, its engineering survey and its sub-zone together:
// a write the server refuses shows its box, stores none of them, adds no worksheet row and keeps the
// entries.
#include "database/engine/engine.h"
#include "tests/sections/locations/bare_worksheet.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"
#include "worksheet/gridstore.h"

namespace koru::test {
namespace KORU_FILE_NS {

class LocationSaveUnit : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        gstrAppTitle = "KORU";
        gstrEnsureUserID = "tester";
        storeWipWithTwoLocations();
        useBareWorksheet();
    }
    void TearDown() override {
        engine::clearFaults(server->place());
        restoreStandardWorksheet();
        LocationTest::TearDown();
    }
    // Each stored location with its surveyor, sub-zone and number of surveys.
    QStringList stored() {
        QStringList out;
        for (const QVariantList& r :
             server->sql("SELECT l.loc_no, l.addr_line_1, COALESCE(l.surveyed_by, ''), COALESCE((SELECT d.field_value "
                         "FROM tlocladw d WHERE d.wip_no = l.wip_no AND d.loc_no = l.loc_no), ''), (SELECT COUNT(*) "
                         "FROM tpsurveyw s WHERE s.wip_no = l.wip_no AND s.loc_no = l.loc_no) FROM tlocatew l WHERE "
                         "l.wip_no = 'W900000018' ORDER BY l.loc_no")
                 .rows) {
            QStringList line;
            for (const QVariant& v : r) line << v.toString().trimmed();
            out << line.join(u'|');
        }
        return out;
    }
    // A location abroad with its engineering report filed and a sub-zone, entered in the mode given
    // (0 a new one, 1 the first listed changed).
    static void enterSurveyedLocation(frmLocationPVN& s, int mode) {
        for (QComboBox* list : {s.cmbICC, s.cmbLocalOccupancy, s.cmbWWOCC, s.cmbSIC}) forms::setMandatory(list, false);
        if (mode == 1) forms::setListIndex(s.lstLocation, 0);
        forms::setValue(s.optAddModDel[mode], 1);
        forms::setListIndex(s.cmbCountry,
                            FindListIndexByPaddedCode(s.cmbCountry, QStringLiteral("HK"), LocationPVN_cr::kCountryWidth));
        s.txtAddr1->setText("9 Harbour Road");
        forms::setValue(s.chkEngReport, 1);
        s.txtLastSurvey->setText("Engineer Li");
        gstrCrestaSubZoneCd = "Z7";
    }
};

TEST_F(LocationSaveUnit, ARefusedSurveyOrSubZoneStoresNothingOfTheLocation) {
    const struct {
        const char* refused;
        int mode;  // 0 add, 1 modify the first listed
    } cases[] = {
        {"cl_chn_tpsurveyw_locnger_pri", 0},
        {"lad_TPollocw_LAD_pru", 0},
        {"cl_chn_tpsurveyw_locnger_pri", 1},
        {"lad_TPollocw_LAD_pru", 1},
    };
    const QStringList before = stored();
    const qint16 rows = giGridRowsInUse;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in mode %2").arg(c.refused).arg(c.mode).toStdString());
        auto s = open();
        ASSERT_TRUE(s);
        enterSurveyedLocation(*s, c.mode);
        boxes->clear();
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QString::fromLatin1(c.refused));
        s->cmdOK_Click();
        engine::clearFaults(server->place());
        EXPECT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();  // the refusal
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(giGridRowsInUse, rows) << "no worksheet row for a location not stored";
        EXPECT_EQ(s->txtAddr1->text(), "9 Harbour Road");
        s.reset();
        settle();
    }

    // Nothing refused: the new location comes with its survey and sub-zone.
    auto s = open();
    ASSERT_TRUE(s);
    enterSurveyedLocation(*s, 0);
    s->cmdOK_Click();
    EXPECT_EQ(stored(), before + QStringList{"3|9 Harbour Road|Engineer Li|Z7|1"});
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
