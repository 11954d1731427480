// The location screen's delete is one unit: the location, its surveys, details, row endorsements and
// its sections' line-of-business details go together, and a step the server refuses leaves the
// location, its rows and the worksheet as they were.
#include "database/engine/engine.h"
#include "tests/sections/locations/bare_worksheet.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/location_children.h"
#include "tests/support/qt_print.h"
#include "worksheet/gridstore.h"
#include "worksheet/statstables.h"

namespace koru::test {
namespace KORU_FILE_NS {

class LocationDeleteUnit : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        gstrAppTitle = "KORU";
        storeWipWithTwoLocations();
        // Everything but the record, which the WIP's locations already have.
        for (const QString& sql : locationChildrenInserts("W900000018", "1", 1).mid(1)) server->sql(sql);
        useBareWorksheet();
        InstallStatTableNeighbours();
        for (qint32 loc : {1, 2}) {
            GridRow row;
            GridEmptyRow(row);
            row.Level = "L";
            row.LocNo = loc;
            row.Name = QStringLiteral("Location %1").arg(loc);
            qint16 n = -1;
            ASSERT_EQ(GridStoreNewRow(row, 0, n), 0);
            if (loc != 1) continue;
            // Location 1's section, whose line-of-business details go with the location.
            GridRow section;
            GridEmptyRow(section);
            section.Level = "S";
            section.LocNo = 1;
            section.SectNo = 1;
            section.SectCd = 1;
            section.Parent = n;
            section.Name = QStringLiteral("Material Damage");
            qint16 m = -1;
            ASSERT_EQ(GridStoreNewRow(section, 0, m), 0);
        }
        server->sql("INSERT INTO tcovextnw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no) VALUES "
                    "('W900000018', '1', 1, 1, 0, 0)");
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({180, 20820}));
    }
    void TearDown() override {
        engine::clearFaults(server->place());
        restoreStandardWorksheet();
        LocationTest::TearDown();
    }

    // What is left of location 1: each table's live rows, then whether its worksheet row is live.
    QStringList left() {
        QStringList out;
        for (const LocationChildTable& t : kLocationChildTables)
            out << QStringLiteral("%1 %2").arg(t.table).arg(
                       server->sql(locationChildrenLeft(t, "W900000018", 1)).rows.value(0).value(0).toInt());
        qint16 at = 0;
        GridRow row;
        const bool live = GridFindLocation(1, at) == 0 && at > 0 && GridGetRow(at, row) == 0 && !row.Deleted;
        out << QStringLiteral("tcovextnw %1").arg(
            server->sql("SELECT COUNT(*) FROM tcovextnw WHERE wip_no = 'W900000018' AND sect_no = 1 AND deleted_fg IS NULL")
                .rows.value(0)
                .value(0)
                .toInt());
        out << (live ? "worksheet row live" : "worksheet row deleted");
        return out;
    }
    // Deletes location 1 (the first listed) on the screen, the question answered OK.
    void deleteFirstLocation(frmLocationPVN& s) {
        forms::setListIndex(s.lstLocation, 0);
        forms::setValue(s.optAddModDel[2], 1);
        ASSERT_EQ(s.m_nAddModDel, 2);
        boxes->clear();
        boxes->queueAnswer(forms::vbOK);
        s.cmdOK_Click();
    }
};

TEST_F(LocationDeleteUnit, AStepRefusedLeavesEverythingAndTheRefusalIsShown) {
    const QStringList before = left();
    ASSERT_EQ(before.filter(" 0").size(), 0) << before.join(", ").toStdString();
    for (const char* step :
         {"cl_cr_tlocatew_prd", "CL_CHN_ENGR_SURVEY_DEL", "lad_TPollocw_LAD_prd", "cl_cr_tpolstenw_prd",
          "cl_cr_tcovextnw_prd"}) {
        SCOPED_TRACE(step);
        auto s = open();
        ASSERT_TRUE(s);
        engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QString::fromLatin1(step));
        deleteFirstLocation(*s);
        engine::clearFaults(server->place());
        const QStringList texts = boxes->texts();
        // The question, the refusal; the worksheet's detail routines add their own failure lines.
        const bool detail = QByteArray(step) == "cl_cr_tcovextnw_prd";
        ASSERT_EQ(texts.size(), detail ? 4 : 2) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts[0], "<180>");
        EXPECT_TRUE(texts[1].contains("547")) << texts[1].toStdString();
        EXPECT_EQ(left(), before);
        EXPECT_EQ(s->lstLocation->count(), 2);
        s.reset();
        settle();
    }
}

TEST_F(LocationDeleteUnit, ADeleteTakesEverythingHangingFromTheLocation) {
    auto s = open();
    ASSERT_TRUE(s);
    deleteFirstLocation(*s);
    EXPECT_EQ(boxes->texts(), QStringList{"<180>"});
    QStringList gone;
    for (const LocationChildTable& t : kLocationChildTables) gone << QStringLiteral("%1 0").arg(t.table);
    gone << "tcovextnw 0" << "worksheet row deleted";
    EXPECT_EQ(left(), gone);
    EXPECT_EQ(s->lstLocation->count(), 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
