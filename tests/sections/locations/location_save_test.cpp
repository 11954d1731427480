// The location screen's Save chain: the sub-screens and the close of the view-only transactions, the
// store by mode with the caption, options and count it leaves, the hidden screen's store for the
// worksheet, and a package product's changed occupancy.
#include "common/services/ratinginval.h"
#include "platform/forms/event.h"
#include "platform/forms/runtime_error.h"
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"

#include <QSignalBlocker>
#include "tests/support/qt_print.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"

#include <QDialog>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

class LocationSaveTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        gstrAppTitle = "KORU";
        keepInWork(gstrRefNo, gstrWipIterNo);
    }
    void TearDown() override {
        setRatingScreenHooks({});
        GridSaveNeighbours() = GridSaveHooks{};
        GridHooks() = GridStandardHooks();
        DropGridKeys();
        GridClear();
        m_bLocalOccChanged = false;
        LocationTest::TearDown();
    }

    // Locations 1 (Warehouse) and 2 (Shop) listed, the second one chosen (in place of what the load
    // listed).
    static void listTwoChosenSecond(frmLocationPVN& s) {
        {
            const QSignalBlocker quiet(s.lstLocation);
            s.lstLocation->clear();
        }
        s.lstLocation->addItem(locationItem(1, "Warehouse"));
        s.lstLocation->addItem(locationItem(2, "Shop"));
        forms::setListIndex(s.lstLocation, 1);
    }
    void markKeyLocation() {
        server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, key_loc_fg) "
                    "VALUES ('W900000020', '1', 2, 1, 'Y')");
    }
};

TEST_F(LocationSaveTest, AViewOnlySaveOpensTheScreenItsButtonAskedForElseCloses) {
    markKeyLocation();
    // The survey screen of its own folder stands in here by its name.
    forms::registerScreen(QStringLiteral("frmCHNEngrSurveyDetail"), [] {
        auto* survey = new QDialog;
        survey->setObjectName(QStringLiteral("frmCHNEngrSurveyDetail"));
        forms::markLoaded(survey);
        return survey;
    });
    enum Request { Interests, Survey, None };
    const struct {
        const char* mode;
        const char* endt;
        Request request;
    } cases[] = {
        {"QS", "", Interests}, {"QS", "", Survey}, {"QS", "", None},     {"XS", "", Interests}, {"XS", "", Survey},
        {"XS", "", None},      {"ES", "80", Interests}, {"ES", "80", Survey}, {"ES", "80", None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.endt + " request " + std::to_string(c.request));
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endt;
        gstrCurLocNo.clear();
        auto s = open();
        ASSERT_TRUE(s);
        listTwoChosenSecond(*s);
        shown.clear();
        boxes->clear();
        sent();
        if (c.request == Interests) frmLocationPVN_cmdAddInt_Click_Core(*s, s->m_bAddlInterest);
        if (c.request == Survey) frmLocationPVN_cmdEnggSrv_Click_Core(*s, s->m_bEnggRequest, s->m_nEnggSurvey);
        if (c.request == None) s->cmdOK_Click();

        // The interests and the survey are of the location chosen, by its number alone.
        EXPECT_EQ(gstrCurLocNo, "2");
        EXPECT_FALSE(s->m_bAddlInterest || s->m_bEnggRequest);
        EXPECT_EQ(shown, c.request == Interests ? QStringList{"frmAdditionalInterestDetail"}
                         : c.request == Survey  ? QStringList{"frmCHNEngrSurveyDetail"}
                                                : QStringList{});
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u' ').toStdString();
        EXPECT_EQ(forms::isLoaded(s.get()), c.request != None);
        // Nothing is stored and the rating stands.
        EXPECT_TRUE(sentTo("koru_cr_update_polriflag").isEmpty());
    }
    forms::unregisterScreen(QStringLiteral("frmCHNEngrSurveyDetail"));
}

TEST_F(LocationSaveTest, AnEditableSaveLeavesTheModeItStoredInWithTheCountOfLocations) {
    const struct {
        qint16 mode;
        int listed;         // locations in the list after the store
        const char* line1;  // address line 1 on the screen
        const char* caption;
        int ticked;
        const char* count;
        bool invalidated;
    } cases[] = {
        {0, 0, "88 Century Avenue", "&Add", 0, "1", true},  // the entries were refused: still one location
        {0, 0, " ", "&Add", 0, "0", true},
        {0, 2, "88 Century Avenue", "&Add", 0, "2", true},
        {1, 2, "88 Century Avenue", "&Modify", 1, "2", true},
        {2, 2, "88 Century Avenue", "&Delete", 2, "7", false},  // the delete keeps what it set
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.listed) + " listed, line 1 '" +
                     c.line1 + "'");
        auto s = open();
        ASSERT_TRUE(s);
        for (int n = 1; n <= c.listed; ++n) s->lstLocation->addItem(locationItem(n, "Location"));
        forms::setValue(s->optAddModDel[c.mode], 1);
        ASSERT_EQ(s->m_nAddModDel, c.mode);
        s->txtAddr1->setText(c.line1);
        s->txtNoOfLocn->setText("7");
        sent();
        s->cmdOK_Click();
        EXPECT_EQ(s->cmdOK->text(), c.caption);
        EXPECT_TRUE(s->cmdOK->isEnabled());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s->optAddModDel[size_t(i)]->isChecked(), i == c.ticked) << i;
        EXPECT_EQ(s->txtNoOfLocn->text(), c.count);
        EXPECT_EQ(sentTo("koru_cr_update_polriflag").size(), c.invalidated ? 1 : 0);
        EXPECT_FALSE(s->cmdCatastrophe->isEnabled()) << "no location chosen";
    }
}

TEST_F(LocationSaveTest, TheHiddenScreenStoresForTheWorksheetAndAnErrorEndsInTheEventsBox) {
    auto s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->isHidden());
    sent();
    s->frmLocationPVN_Location();
    EXPECT_EQ(sentTo("koru_cr_update_polriflag").size(), 1);
    EXPECT_EQ(s->cmdOK->text(), "&Add");
    EXPECT_TRUE(s->isHidden());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // The rating screen fails to switch its buttons: the store's error reaches the method's trap.
    QDialog rating;
    rating.setObjectName("frmNewRate");
    forms::markLoaded(&rating);
    RatingScreenHooks failing;
    failing.enableRateButton = [](const QString&, int, bool) { throw RuntimeError(91, "Object variable not set"); };
    setRatingScreenHooks(failing);
    s->frmLocationPVN_Location();
    EXPECT_EQ(boxes->texts(), QStringList{"Error Number 91. Object variable not set"});
    EXPECT_TRUE(forms::isLoaded(s.get()));
}

// A package product's location whose local occupancy was changed: the worksheet's pending edits are
// saved first, then the sections of that location (1) alone lose their changed marks, once.
TEST_F(LocationSaveTest, AChangedPackageOccupancyUnmarksTheLocationsSectionsAfterSavingTheWorksheet) {
    gstrProductCd = "CBP01";
    GridHooks() = GridDisplayHooks{};
    DropGridKeys();
    GridClear();
    const auto add = [](const char* level, qint16 parent, qint32 loc, qint32 sect) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = level;
        row.Parent = parent;
        row.LocNo = loc;
        row.SectCd = row.SectNo = sect;
        row.Name = QString(level) + QString::number(loc);
        row.Changed = row.RiskChanged = true;
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0);
        return n;
    };
    const qint16 loc1 = add("L", 0, 1, 0), sect1 = add("S", loc1, 1, 1);
    const qint16 loc2 = add("L", 0, 2, 0), sect2 = add("S", loc2, 2, 1);

    auto s = open();
    ASSERT_TRUE(s);
    listTwoChosenSecond(*s);
    forms::setValue(s->optAddModDel[1], 1);
    s->m_strLocNo = "1";

    // The worksheet cannot be saved: every mark stays, and so does the change.
    GridSaveNeighbours().updateStatTables = [](const GridRow&) { return qint16(1); };
    m_bLocalOccChanged = true;
    s->cmdOK_Click();
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_TRUE(m_bLocalOccChanged);
    for (qint16 n : {loc1, sect1, loc2, sect2}) EXPECT_TRUE(gaGridRows[size_t(n)].Changed && gaGridRows[size_t(n)].RiskChanged) << n;

    GridSaveNeighbours().updateStatTables = {};
    boxes->clear();
    s->cmdOK_Click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(m_bLocalOccChanged);
    EXPECT_FALSE(server->sql("SELECT loc_no FROM twrkgrid WHERE wip_no = 'W900000020'").rows.isEmpty())
        << "the edits were saved";
    EXPECT_FALSE(gaGridRows[size_t(sect1)].RiskChanged || gaGridRows[size_t(sect1)].Changed);
    EXPECT_TRUE(gaGridRows[size_t(sect2)].RiskChanged) << "another location's section";
    EXPECT_TRUE(gaGridRows[size_t(loc1)].RiskChanged) << "not a section";

    // Once per change: a later save leaves the marks it finds.
    gaGridRows[size_t(sect1)].RiskChanged = true;
    s->cmdOK_Click();
    EXPECT_TRUE(gaGridRows[size_t(sect1)].RiskChanged);
}

}  // namespace
}  // namespace koru::test
