// The location screen's store of a location: a new one added and the details blanked for the next,
// a changed one kept chosen, the checks of the entries before anything is sent, a chosen location
// deleted after the question, and the blanking of the details.
#include "common/dialogs/validlist.h"
#include "database/engine/engine.h"
#include "platform/forms/event.h"
#include "sections/locations/LocationPVN_ba.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"
#include "worksheet/griddisplay.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/gridadd.h"
#include "worksheet/gridstore.h"

#include <QSignalBlocker>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

class LocationStoreTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        gstrAppTitle = "KORU";
        gstrEnsureUserID = "tester";
        storeWipWithTwoLocations();
        // An empty worksheet that draws nothing.
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({460, 12053, 162, 102, 163, 178, 1547, 164, 12133, 1538, 180, 20820,
                                                     1734, 1741, 12150, 12151, 12058, 1566, 2136}));
        recordValidationLists();
    }
    void TearDown() override {
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        LocationTest::TearDown();
    }

    QStringList stored() {
        QStringList out;
        for (const QVariantList& r : server->sql("SELECT loc_no, addr_line_1, COALESCE(addr_line_2, ''), "
                                                 "COALESCE(country_cd, ''), COALESCE(key_loc_fg, '') FROM tlocatew "
                                                 "WHERE wip_no = 'W900000018' ORDER BY loc_no")
                                         .rows) {
            QStringList line;
            for (const QVariant& v : r) line << v.toString();
            out << line.join(u'|');
        }
        return out;
    }
    static void choose(frmLocationPVN& s, int line) { forms::setListIndex(s.lstLocation, line); }
    // A location's row on the worksheet, as the rating screen read it.
    static void addLocationRow(qint32 loc, const char* name) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = "L";
        row.LocNo = loc;
        row.Name = name;
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0);
    }
    static void chooseCountry(frmLocationPVN& s, const QString& code) {
        forms::setListIndex(s.cmbCountry, FindListIndexByPaddedCode(s.cmbCountry, code, kCountryWidth));
    }

    static QStringList column(const QVector<QVariantList>& rows) {
        QStringList out;
        for (const QVariantList& r : rows) out << r.value(0).toString();
        return out;
    }

};

TEST_F(LocationStoreTest, ANewLocationAbroadIsStoredAndTheDetailsAreBlankForTheNext) {
    auto s = open();
    ASSERT_TRUE(s);
    forms::setValue(s->optAddModDel[0], 1);
    chooseCountry(*s, "HK");
    s->txtAddr1->setText("9 Harbour Road");
    s->txtAddr2->setText("Wan Chai");
    s->txtCity->setText("Hong Kong");
    forms::setValue(s->chkKeyLoc, 1);
    // Lists the product leaves optional.
    for (QComboBox* list : {s->cmbICC, s->cmbLocalOccupancy, s->cmbWWOCC, s->cmbSIC}) forms::setMandatory(list, false);
    // The product's mandatory sections go under the new row, once it is on the worksheet.
    QStringList mandatoryFor;
    GridAddServiceHooks().addMandatorySections = [&mandatoryFor](GridRow& location) {
        qint16 at = 0;
        const bool listed = GridFindLocation(location.LocNo, at) == 0 && at == location.Row;
        mandatoryFor << location.Level + QString::number(location.LocNo) + (listed ? " on the worksheet" : "");
    };
    s->cmdOK_Click();
    GridAddServiceHooks().addMandatorySections = {};
    EXPECT_EQ(mandatoryFor, QStringList{"L3 on the worksheet"});
    EXPECT_TRUE(checks.isEmpty()) << checks.join(" | ").toStdString();
    EXPECT_EQ(stored().value(2), "3|9 Harbour Road|Wan Chai|HK|Y");
    ASSERT_EQ(s->lstLocation->count(), 3);
    EXPECT_EQ(ListItemLocationNo(forms::List(s->lstLocation, 2)), "3");
    EXPECT_EQ(s->lstLocation->currentRow(), -1);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(s->txtAddr1->text().isEmpty());
    EXPECT_FALSE(s->chkKeyLoc->isChecked());
    EXPECT_EQ(s->txtNoOfLocn->text(), "3");
    // The worksheet has the location's row under its number and name.
    qint16 at = 0;
    ASSERT_EQ(GridFindLocation(3, at), 0);
    GridRow row;
    ASSERT_EQ(GridGetRow(at, row), 0);
    EXPECT_EQ(row.Level, "L");
    EXPECT_EQ(row.Name, "9 Harbour Road");
}

// A new location at home after a gap in the numbers (location 2 became 5): the 54 values and the
// survey's 12 go in their places, and the survey and the worksheet row take the number the insert gave,
// not the list's count plus one.
TEST_F(LocationStoreTest, ANewLocationAfterAGapSendsItsRecordInPlaceAndTakesTheNumberItWasGiven) {
    server->sql("UPDATE tlocatew SET loc_no = 5 WHERE wip_no = 'W900000018' AND loc_no = 2");
    auto s = open();
    ASSERT_TRUE(s);
    forms::setValue(s->optAddModDel[0], 1);
    const auto pickNamed = [](QComboBox* list, const char* name) {
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(QLatin1String(name))) return forms::setListIndex(list, i);
        ADD_FAILURE() << "no " << name << " in " << list->objectName().toStdString();
    };
    pickNamed(s->cmbProvince, "Shanghai");
    pickNamed(s->cmbCity, "Shanghai");
    pickNamed(s->cmbDistrict, "Huangpu");
    pickNamed(s->cmbZip, "200001");
    s->txtAddr1->setText("1 Huaihai Road ");
    s->txtAddr2->setText("It's Plaza");
    s->txtFloor->setText("3");
    s->txtRoomAptSt->setText("301");
    forms::setValue(s->chkKeyLoc, 1);
    forms::setValue(s->chkEngReport, 1);
    s->txtLastSurvey->setText("Engineer Li");
    for (QComboBox* list : {s->cmbICC, s->cmbLocalOccupancy, s->cmbWWOCC, s->cmbSIC}) forms::setMandatory(list, false);
    sent();
    s->cmdOK_Click();
    EXPECT_TRUE(checks.isEmpty()) << checks.join(" | ").toStdString();
    const QStringList texts = sent();
    const QStringList inserts = texts.filter("CL_CHN_TLOCATEW_PRI", Qt::CaseInsensitive);
    ASSERT_EQ(inserts.size(), 1);
    // Blanks go as one quoted blank, quotes doubled; the industry code is the one last shown.
    EXPECT_EQ(inserts[0],
              "Exec CL_CHN_TLOCATEW_PRI 'W900000018','1','P000000020',0,'000000',0,0,'1 Huaihai Road','1 Huaihai "
              "Road','It''s Plaza',' ','Shanghai','Shanghai','China','200001','3','301','7374','tester','CHN001','001',"
              "'','01','CN','31','01','3101','Huangpu" +
                  QString(83, u' ') +
                  "01','','2','','Y','','','','CHN_31','','','','','',0,0,0,0,0,0,'',0,0,' ','NS','Y',' '");
    EXPECT_EQ(texts.filter("tpsurveyw_locnger_pri", Qt::CaseInsensitive).value(0),
              "execute cl_chn_tpsurveyw_locnger_pri 'W900000018','1','001','P000000020',0,'000000',0,6,' ',"
              "'Engineer Li','2','tester'");
    EXPECT_EQ(column(server->sql("SELECT loc_no FROM tlocatew WHERE wip_no = 'W900000018' ORDER BY loc_no").rows),
              (QStringList{"1", "5", "6"}));
    qint16 at = 0;
    ASSERT_EQ(GridFindLocation(6, at), 0);
    GridRow row;
    ASSERT_EQ(GridGetRow(at, row), 0);
    EXPECT_EQ(row.Name, "1 Huaihai Road ") << "the name as typed";
    EXPECT_NE(GridFindLocation(3, at), 0);
}

TEST_F(LocationStoreTest, EntriesThatFailTheirChecksAreListedTogetherAndNothingIsStored) {
    const QStringList before = stored();
    const struct {
        const char* name;
        bool abroad;
        bool report;
        QStringList messages;
        bool listsRequired = true;
    } cases[] = {
        // The property product requires its industry class, occupancy, SIC and sub-SIC.
        {"blank at home", false, false, {"<460>", "<12053>", "<162>", "<102>", "<163>", "<178>", "<1547>", "<164>", "<12133>"}},
        {"blank abroad", true, false, {"<460>", "<178>", "<1547>", "<164>", "<12133>"}},
        {"report without surveyor abroad", true, true, {"<460>", "<178>", "<1547>", "<164>", "<12133>", "<1538>"}},
        // Lists not marked required are never reported, blank as they are.
        {"blank abroad, lists optional", true, false, {"<460>"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = open();
        ASSERT_TRUE(s);
        forms::setValue(s->optAddModDel[0], 1);
        if (c.abroad) chooseCountry(*s, "HK");
        if (!c.listsRequired)
            for (QComboBox* list : {s->cmbICC, s->cmbLocalOccupancy, s->cmbWWOCC, s->cmbSIC}) forms::setMandatory(list, false);
        s->txtAddr1->clear();
        forms::setValue(s->chkEngReport, c.report ? 1 : 0);
        checks.clear();
        shown.clear();
        s->cmdOK_Click();
        EXPECT_EQ(checks, c.messages);
        EXPECT_TRUE(shown.contains("frmValid"));
        EXPECT_FALSE(LocationPVN_ba::gbLocnActivated);
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(sentTo("TLOCATEW_PRI").isEmpty());
        s.reset();
        settle();
    }
}

TEST_F(LocationStoreTest, AChangedLocationIsWrittenAgainAndStaysChosen) {
    addLocationRow(2, "Shop as on the worksheet");
    auto s = open();
    ASSERT_TRUE(s);
    choose(*s, 1);
    ASSERT_EQ(s->m_nAddModDel, 1);
    ASSERT_EQ(s->txtAddr1->text(), "20 Queen's Road Central");
    s->txtAddr2->setText("Level 8");
    s->cmdOK_Click();
    EXPECT_TRUE(checks.isEmpty()) << checks.join(" | ").toStdString();
    EXPECT_EQ(stored().value(1), "2|20 Queen's Road Central|Level 8|HK|N");
    EXPECT_EQ(stored().value(0), "1|88 Century Avenue|Tower B|CN|Y");
    EXPECT_EQ(s->lstLocation->currentRow(), 1);
    EXPECT_EQ(gstrCurLocNo, "2");
    // Its first line did not change: the worksheet row keeps its name.
    qint16 at = 0;
    ASSERT_EQ(GridFindLocation(2, at), 0);
    GridRow row;
    ASSERT_EQ(GridGetRow(at, row), 0);
    EXPECT_EQ(row.Name, "Shop as on the worksheet");
}

TEST_F(LocationStoreTest, AChosenLocationIsDeletedOnlyWhenTheUserAgrees) {
    for (int answer : {forms::vbCancel, forms::vbOK}) {
        SCOPED_TRACE(answer);
        auto s = open();
        ASSERT_TRUE(s);
        choose(*s, 0);
        forms::setValue(s->optAddModDel[2], 1);
        ASSERT_EQ(s->m_nAddModDel, 2);
        boxes->clear();
        boxes->queueAnswer(answer);
        s->cmdOK_Click();
        EXPECT_EQ(boxes->texts(), QStringList{"<180>"});
        if (answer == forms::vbCancel) {
            EXPECT_EQ(stored().size(), 2);
            EXPECT_EQ(s->lstLocation->count(), 2);
        } else {
            EXPECT_EQ(stored(), QStringList{"2|20 Queen's Road Central|Cheung Kong Center|HK|N"});
            EXPECT_EQ(s->lstLocation->count(), 1);
            EXPECT_TRUE(s->optAddModDel[0]->isChecked());
            EXPECT_FALSE(s->optAddModDel[1]->isEnabled());
            EXPECT_FALSE(s->optAddModDel[2]->isEnabled());
            EXPECT_TRUE(s->txtAddr1->text().isEmpty());
        }
        s.reset();
        settle();
    }
}

// A delete with no chosen line, or one the server refuses, changes nothing; the last location's delete
// leaves one location to be entered.
TEST_F(LocationStoreTest, ADeleteRefusedOrWithoutALineChangesNothingAndTheLastLeavesACountOfOne) {
    addLocationRow(1, "88 Century Avenue");
    addLocationRow(2, "20 Queen's Road Central");
    const auto live = [](qint32 loc) {
        qint16 at = 0;
        GridRow row;
        return GridFindLocation(loc, at) == 0 && at > 0 && GridGetRow(at, row) == 0 && !row.Deleted;
    };
    auto s = open();
    ASSERT_TRUE(s);
    const QString count = s->txtNoOfLocn->text();

    // No line chosen: refused before the question.
    choose(*s, 0);
    forms::setValue(s->optAddModDel[2], 1);
    {
        const QSignalBlocker quiet(s->lstLocation);
        s->lstLocation->setCurrentRow(-1);
    }
    boxes->clear();
    sent();
    s->cmdOK_Click();
    EXPECT_EQ(boxes->texts(), QStringList{"<20820>"});
    EXPECT_TRUE(sentTo("tlocatew_prd").isEmpty());

    // Refused by the server: the list, the worksheet, the count and the surveys stay.
    server->sql("INSERT INTO tpsurveyw (wip_no, wip_iteration_no, loc_no, survey_seq_no, surveyed_by) VALUES "
                "('W900000018', '1', 1, 1, 'Zhang Wei')");
    choose(*s, 0);
    forms::setValue(s->optAddModDel[2], 1);
    boxes->clear();
    boxes->queueAnswer(forms::vbOK);
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    s->cmdOK_Click();
    engine::clearFaults(server->place());
    EXPECT_EQ(boxes->texts().size(), 2) << boxes->texts().join(" | ").toStdString();  // the question, the refusal
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(s->lstLocation->count(), 2);
    EXPECT_TRUE(live(1));
    EXPECT_EQ(s->txtNoOfLocn->text(), count);
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpsurveyw WHERE wip_no = 'W900000018'").rows[0][0].toInt(), 1);
    s.reset();
    settle();

    // The only location listed: deleted, the count shows 1, not 0.
    server->sql("DELETE FROM tlocatew WHERE wip_no = 'W900000018' AND loc_no = 2");
    s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->lstLocation->count(), 1);
    choose(*s, 0);
    forms::setValue(s->optAddModDel[2], 1);
    boxes->clear();
    boxes->queueAnswer(forms::vbOK);
    s->cmdOK_Click();
    EXPECT_EQ(boxes->texts(), QStringList{"<180>"});
    EXPECT_EQ(s->lstLocation->count(), 0);
    EXPECT_FALSE(live(1));
    EXPECT_EQ(s->txtNoOfLocn->text(), "1");
    EXPECT_TRUE(server->sql("SELECT loc_no FROM tpsurveyw WHERE wip_no = 'W900000018'").rows.isEmpty());
}

// The worksheet follows: a refused location adds no row and keeps the entries; a surveyed one gets
// its survey under its own number; a renamed one renames its row; a deleted one takes its row away and
// counts itself off.
TEST_F(LocationStoreTest, TheWorksheetAndTheSurveyFollowOnlyWhatTheServerStored) {
    addLocationRow(1, "88 Century Avenue");
    addLocationRow(2, "20 Queen's Road Central");
    const auto rowName = [](qint32 loc) {
        qint16 at = 0;
        if (GridFindLocation(loc, at) != 0 || at <= 0) return QString("(none)");
        GridRow row;
        GridGetRow(at, row);
        return row.Deleted ? QString("(deleted)") : row.Name;
    };
    auto s = open();
    ASSERT_TRUE(s);
    for (QComboBox* list : {s->cmbICC, s->cmbLocalOccupancy, s->cmbWWOCC, s->cmbSIC}) forms::setMandatory(list, false);

    // Refused by the server (a policy number too long for it): nothing follows, the entries stay.
    forms::setValue(s->optAddModDel[0], 1);
    chooseCountry(*s, "HK");
    const QString tooLong = "9 Harbour Road";
    s->txtAddr1->setText(tooLong);
    gstrPolicyNo = "P0000000201";
    boxes->clear();
    s->cmdOK_Click();
    gstrPolicyNo = "P000000020";
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(rowName(3), "(none)");
    EXPECT_EQ(s->txtAddr1->text(), tooLong);
    EXPECT_EQ(s->lstLocation->count(), 2);

    // Surveyed: the survey goes to the new location 3 alone.
    forms::setValue(s->chkEngReport, 1);
    s->txtLastSurvey->setText("Engineer Li");
    sent();
    s->cmdOK_Click();
    const QStringList surveys = sentTo("tpsurveyw_locnger_pri");
    ASSERT_EQ(surveys.size(), 1);
    EXPECT_TRUE(surveys[0].contains(",0,3,")) << surveys[0].toStdString();
    EXPECT_EQ(column(server->sql("SELECT surveyed_by FROM tlocatew WHERE wip_no = 'W900000018' ORDER BY loc_no").rows),
              (QStringList{"Zhang Wei", "", "Engineer Li"}));
    EXPECT_EQ(rowName(3), "9 Harbour Road");

    EXPECT_EQ(column(server->sql("SELECT loc_no FROM tpsurveyw WHERE wip_no = 'W900000018'").rows), QStringList{"3"});

    // Renamed: the worksheet row follows; a change elsewhere leaves the name. The change re-reads the
    // key location (1) and saves the worksheet's pending edits before its section rows lose their
    // changed marks: this bare worksheet cannot be saved, so every mark stays and no edit is lost.
    const auto addSection = [](qint32 loc) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = "S";
        row.LocNo = loc;
        row.Changed = row.RiskChanged = true;
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0);
        return n;
    };
    const qint16 keySection = addSection(1);
    const auto changed = [](qint16 n) {
        GridRow row;
        GridGetRow(n, row);
        return row.Changed && row.RiskChanged;
    };
    choose(*s, 1);
    s->txtAddr1->setText("22 Queen's Road Central");
    sent();
    s->cmdOK_Click();
    EXPECT_EQ(rowName(2), "22 Queen's Road Central");
    EXPECT_EQ(rowName(1), "88 Century Avenue");
    const QStringList afterChange = sent();
    EXPECT_EQ(afterChange.filter("GET_UPDATED_KEYLOCATION").size(), 1) << afterChange.join("\n").toStdString();
    EXPECT_FALSE(afterChange.filter("TWRKGRID_PRI", Qt::CaseInsensitive).isEmpty());
    EXPECT_TRUE(changed(keySection));

    // Deleted: the row goes and the count goes down; the surveys of the location go with it, after it.
    s->txtNoOfLocn->setText("3");
    choose(*s, 2);
    forms::setValue(s->optAddModDel[2], 1);
    boxes->queueAnswer(forms::vbOK);
    sent();
    frmNewRate rating;  // its Add follows the row the location hung under, the policy row
    ASSERT_FALSE(rating.cmdAdd->isEnabled());
    s->cmdOK_Click();
    EXPECT_TRUE(rating.cmdAdd->isEnabled());
    EXPECT_EQ(rating.cmdAdd->text().remove(u'&'), "Add Location");
    EXPECT_NE(rowName(3), "9 Harbour Road");
    EXPECT_EQ(s->txtNoOfLocn->text(), "2");
    EXPECT_EQ(s->lstLocation->count(), 2);
    EXPECT_TRUE(server->sql("SELECT loc_no FROM tpsurveyw WHERE wip_no = 'W900000018'").rows.isEmpty());
    const QStringList order = sent();
    const auto at = [&order](const char* what) {
        for (int i = 0; i < order.size(); ++i)
            if (order[i].contains(what, Qt::CaseInsensitive)) return i;
        return -1;
    };
    EXPECT_LT(at("tlocatew_prd"), at("ENGR_SURVEY_DEL"));
    EXPECT_GE(at("tlocatew_prd"), 0);
}

TEST_F(LocationStoreTest, TheCleanUpBlanksTheDetailsAndEmptiesTheOccupancyLists) {
    auto s = open();
    ASSERT_TRUE(s);
    choose(*s, 0);
    ASSERT_FALSE(s->txtAddr1->text().isEmpty());
    s->frmLocationPVN_CleanupFields();
    for (QLineEdit* box : {s->txtAddr1, s->txtAddr2, s->txtAddr3, s->txtFloor, s->txtRoomAptSt, s->txtCresta, s->txtZip,
                           s->txtLastSurvey, s->txtSIC, s->txtLocalOccupancy, s->txtWWOCC})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    for (QComboBox* list : {s->cmbProvince, s->cmbCity, s->cmbDistrict, s->cmbICC})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    for (QComboBox* list : {s->cmbLocalOccupancy, s->cmbWWOCC, s->cmbSIC})
        EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
    EXPECT_FALSE(s->chkKeyLoc->isChecked());
    EXPECT_FALSE(s->chkEngReport->isChecked());
    EXPECT_TRUE(s->chkEngReport->isEnabled());
    // The list and the mode stay.
    EXPECT_EQ(s->lstLocation->count(), 2);
}

}  // namespace
}  // namespace koru::test
