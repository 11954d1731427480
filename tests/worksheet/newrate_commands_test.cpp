// The rating screen's Save, Reinsurance, and the deletion and restoring of the row in hand, on the
// property product's worksheet stored in WIP 0000000042/01:
//   location 1: section 1 Material Damage (mandatory): risk 1 Buildings: coverage 1 Fire, coverage 2 Flood
//   location 2: section 2 Business Interruption: risk 1 Gross Profit: coverage 1
#include "common/globals.h"
#include "database/engine/store.h"
#include "tests/worksheet/product_fixture.h"
#include "platform/forms/registry.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/gridedit.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingstate.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test starts from a worksheet that is already stored: the policy line and nine rows, ten in
// twrkgrid. Commands are called directly on the screen, after a line is made active as a click
// would do. Results are then checked in up to three places, which can disagree: the rows in
// memory, the tables on the server and the message boxes shown.
class NewRateCommandsTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be checked here
        // before its server and session are used.
        if (HasFatalFailure()) return;
        // These messages appear as their number in angle brackets, such as "<193> 'Flood'?", so
        // expectations do not hang on the wording.
        useNumberedMessages({190, 191, 192, 193, 194, 195, 196, 624, 1358, 1359, 1360, 1502, 1503, 1504, 1505, 1753, 20681});
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrEnsureUserID = QStringLiteral("tester");
        gstrAppTitle = QStringLiteral("KORU");
        rate = std::make_unique<frmNewRate>();
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), kGridOk);
        GridSetup();
        DropGridKeys();
        GridClear();
        // The policy line is not added like the others; marking it changed gets it stored too,
        // which makes the count ten rather than nine.
        gaGridRows[0].Changed = true;
        loc1 = add("L", 0, 1, 0, 0, 0, "Warehouse");
        sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
        risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
        fire = add("C", risk1, 1, 1, 1, 1, "Fire");
        flood = add("C", risk1, 1, 1, 1, 2, "Flood");
        loc2 = add("L", 0, 2, 0, 0, 0, "Shop");
        sect2 = add("S", loc2, 2, 2, 0, 0, "Business Interruption");
        risk3 = add("R", sect2, 2, 2, 1, 0, "Gross Profit");
        profit = add("C", risk3, 2, 2, 1, 1, "Loss of Gross Profit");
        // The rows are saved and redrawn before the boxes are cleared, so a test sees stored rows,
        // valid spread lines and only its own messages.
        ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
        ASSERT_EQ(GridRefresh(0), kGridOk);
        boxes->clear();
    }
    void TearDown() override {
        // Hooks and faults go first, because a test that ended early may leave behind a hook that
        // captures this fixture, or a fault that would hit the base class's clean-up.
        GridDeleteNeighbours() = GridDeleteHooks{};
        if (server) engine::clearFaults(server->place());
        GridClear();
        // The global pointer is dropped before the screen that holds the spread is destroyed.
        gobjGridSpread = nullptr;
        rate.reset();
        gbConvertDispCur = false;
        gbWorksheetSaved = false;
        ProductSessionTest::TearDown();
    }

    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, const char* name) {
        // Marks the row changed, so that the next save stores it; the returned index serves as
        // parent for the rows below.
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& r) {
            r.Name = QString::fromLatin1(name);
            r.Changed = true;
        });
    }
    // An index kept from SetUp fits only until a save or reload moves the rows; after that, look
    // the row up with named.
    const GridRow& at(qint16 n) const { return gaGridRows[size_t(n)]; }
    // Puts the grid's active line on the row, as a click does.
    void select(qint16 n) { rate->sprRating()->SetActiveCell(1, at(n).Phys + 1); }
    // The worksheet rows stored in the work grid.
    int stored() {
        // A deleted_fg of NULL also counts as live. It needs its own test, since in SQL a
        // comparison of NULL with 'Y' is not true and the row would drop out of the count.
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '0000000042' AND "
                                          "(deleted_fg IS NULL OR deleted_fg <> 'Y')"))
            .rows[0][0]
            .toInt();
    }
    // The row of that name, wherever the saves have moved it.
    static const GridRow& named(const char* name) {
        // The first match wins, so the names given in SetUp have to stay distinct.
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Name == QLatin1String(name)) return gaGridRows[size_t(n)];
        // The failure is recorded but does not stop the test, so row 0 is returned to keep the
        // reference valid.
        ADD_FAILURE() << "no row " << name;
        return gaGridRows[0];
    }
    // Asks the same as named, but absence is an ordinary answer here, for tests that expect a row
    // to be gone.
    static bool has(const char* name) {
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Name == QLatin1String(name)) return true;
        return false;
    }
    void select(const char* name) { rate->sprRating()->SetActiveCell(1, named(name).Phys + 1); }

public:
    std::unique_ptr<frmNewRate> rate;
    // Public because the case tables form pointers such as &NewRateCommandsTest::sect1. Test
    // bodies belong to derived classes, and C++ does not let those form such a pointer to a
    // protected member.
    qint16 loc1 = 0, sect1 = 0, risk1 = 0, fire = 0, flood = 0, loc2 = 0, sect2 = 0, risk3 = 0, profit = 0;
};

// No answer is queued: a refusal comes as a single message in place of the question, so one box
// per case is the whole conversation.
TEST_F(NewRateCommandsTest, RefusedDeletionsSayWhyAndChangeNothing) {
    const struct {
        const char* what;
        qint16 NewRateCommandsTest::*row;
        const char* box;
    } cases[] = {
        {"the policy line", nullptr, "<624>"},
        {"a mandatory section", &NewRateCommandsTest::sect1, "<194>"},
        {"a mandatory risk", &NewRateCommandsTest::risk1, "<195>"},
        {"a mandatory coverage", &NewRateCommandsTest::fire, "<196>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        // A null member pointer stands for the policy line, which is row 0 and has no field in the
        // fixture.
        select(c.row ? this->*c.row : qint16(0));
        NewRate_cr::DeleteWorksheetRow(*rate);
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
    }
    EXPECT_EQ(stored(), 10);
    for (qint16 n = 0; n < giGridRowsInUse; ++n) EXPECT_FALSE(at(n).Deleted) << n;
}

TEST_F(NewRateCommandsTest, DeletionAsksByNameAndFollowsTheAnswer) {
    select("Flood");
    // The answer is queued before the call because the question is asked and answered inside it.
    boxes->queueAnswer(forms::vbNo);
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_EQ(boxes->texts(), QStringList{"<193> 'Flood'?"});
    EXPECT_FALSE(named("Flood").Deleted);
    EXPECT_EQ(stored(), 10);

    // Rows the policy already holds stay deleted, to be restored.
    gstrAppMode = QStringLiteral("ES");
    // CoverageExists marks the rows as held by the policy. Without it the deleted location could
    // leave the grid once stored, as Flood does in new business, and there would be nothing to
    // restore.
    for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].CoverageExists = true;
    boxes->clear();
    select("Shop");
    boxes->queueAnswer(forms::vbYes);
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_EQ(boxes->texts(), QStringList{"<190> 'Shop'?"});
    ASSERT_TRUE(has("Shop"));
    EXPECT_TRUE(named("Shop").Deleted && named("Loss of Gross Profit").Deleted);
    // Ten less four: the location, its section, its risk and its coverage.
    EXPECT_EQ(stored(), 6) << "the location goes with its subtree";
    // The buttons follow the parent, the policy line.
    EXPECT_EQ(rate->cmdAdd->text(), "&Add " + GridLevelLabel("L"));
    EXPECT_EQ(rate->cmdDelete->text(), "&Delete");

    // The Delete button on the deleted location restores it.
    boxes->clear();
    // Deleted rows must be on display before the location has a line that can be selected again.
    GridShowDeleted(true);
    select("Shop");
    // The same button now restores, and does so without a question, so no answer is queued and no
    // box is expected. The count of ten shows that the three rows below came back as well.
    NewRate_cr::cmdDelete_Click(*rate);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(named("Shop").Deleted);
    EXPECT_EQ(stored(), 10);
}

TEST_F(NewRateCommandsTest, AFailedSaveAfterTheMarkKeepsTheRow) {
    select("Flood");
    boxes->queueAnswer(forms::vbYes);
    // The hook runs in the middle of the deletion, after the row has been marked. Injecting the
    // fault there lets the first steps pass and makes the storing fail.
    GridDeleteNeighbours().deleteStatTables = [this](const GridRow&) {
        engine::injectFault(server->place(), engine::Fault::FailStatement);
        return qint16(0);
    };
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_GE(boxes->boxes().size(), 2) << "the question, then the failure";
    // The mark has to be taken back when storing fails; otherwise the worksheet would show a
    // deletion that the server does not hold.
    EXPECT_FALSE(named("Flood").Deleted) << "not deleted in memory only";
    EXPECT_EQ(stored(), 10);

    // Mended, the same deletion goes through.
    GridDeleteNeighbours() = GridDeleteHooks{};
    engine::clearFaults(server->place());
    boxes->clear();
    select("Flood");
    boxes->queueAnswer(forms::vbYes);
    NewRate_cr::DeleteWorksheetRow(*rate);
    EXPECT_FALSE(has("Flood")) << "new business drops a deleted row once stored";
    EXPECT_EQ(stored(), 9);
}

TEST_F(NewRateCommandsTest, SaveAndReinsuranceWaitWhileADisplayCurrencyIsShown) {
    // A row not yet stored makes a save visible: the count stays at 10 while nothing is written
    // and becomes 11 after a real save.
    add("C", risk1, 1, 1, 1, 3, "Earthquake");
    gbConvertDispCur = true;
    // Both commands return true although nothing was stored, so the return value does not tell
    // whether a save took place; gbWorksheetSaved and the count do.
    EXPECT_TRUE(NewRate_cr::cmdSave_Click(*rate));
    EXPECT_TRUE(NewRate_cr::cmdReins_Click(*rate));
    EXPECT_FALSE(gbWorksheetSaved);
    EXPECT_EQ(stored(), 10);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // An enquiry stores nothing, yet counts the worksheet as saved.
    gbConvertDispCur = false;
    gstrAppMode = QStringLiteral("QS");
    EXPECT_TRUE(NewRate_cr::cmdSave_Click(*rate));
    EXPECT_TRUE(gbWorksheetSaved);
    EXPECT_EQ(stored(), 10);
    gstrAppMode = QStringLiteral("NS");
    // The enquiry has just set the flag, so it is lowered again for the real save to prove that it
    // raises it.
    gbWorksheetSaved = false;
    EXPECT_TRUE(NewRate_cr::cmdSave_Click(*rate));
    EXPECT_TRUE(gbWorksheetSaved);
    EXPECT_EQ(stored(), 11);
}

// The rows' premiums and the stored limit rows, as the server keeps them.
QStringList storedLimits(TempServer* server) {
    // Sorted by key and written with two decimals, so that lists compare as plain text. A
    // section's row reads "1/1/0 750000.00/0.00": location 1, section 1, no risk, then the
    // occurrence and aggregate limits.
    const auto r = server->sql(QStringLiteral("SELECT loc_no, sect_no, risk_no, per_occ_limit_amt, agg_limit_amt FROM "
                                              "tliablimitw ORDER BY loc_no, sect_no, risk_no"));
    QStringList out;
    for (const auto& row : r.rows)
        out << QStringLiteral("%1/%2/%3 %4/%5")
                   .arg(row[0].toString(), row[1].toString(), row[2].toString(),
                        QString::number(row[3].toDouble(), 'f', 2), QString::number(row[4].toDouble(), 'f', 2));
    return out;
}

TEST_F(NewRateCommandsTest, AddOpensTheScreenOfTheRowsLevelAndAlwaysEndsTheAdd) {
    QStringList shown;
    for (const char* name : {"frmLocationSEA", "frmPolicyAdd"}) RegisterStandInScreen(QString::fromLatin1(name));
    // Takes the place of showing the screen. It notes whether gbAddingRow is up at that moment,
    // because the flag is down again by the time the command returns.
    forms::setModalHandler([&](QWidget* screen) {
        shown << screen->objectName() + (gbAddingRow ? " adding" : "");
        delete screen;
        return 0;
    });
    const struct {
        const char* what;
        qint16 NewRateCommandsTest::*row;
        const char* screen;
    } cases[] = {
        {"the policy line", nullptr, "frmLocationSEA adding"},
        {"a location", &NewRateCommandsTest::loc1, "frmPolicyAdd adding"},
        {"a coverage", &NewRateCommandsTest::fire, "frmPolicyAdd adding"},
    };
    gstrLocDetailFormCd = QStringLiteral("FRMPROPLOCN");
    // Each pass runs a complete add and then checks that its temporary state is undone: the adding
    // flag, the wait pointer and the deferred drawing. gbGridAddMode is the one that stays on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        boxes->clear();
        select(c.row ? this->*c.row : qint16(0));
        NewRate_cr::cmdAdd_Click(*rate);
        EXPECT_EQ(shown, QStringList{c.screen});
        EXPECT_FALSE(gbAddingRow);
        EXPECT_TRUE(gbGridAddMode);
        EXPECT_FALSE(QApplication::overrideCursor()) << "the pointer is back";
        EXPECT_FALSE(GridDeferUpdate(false)) << "deferral is off";
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    }
    // A line whose row was emptied has nothing to add to: the error is reported and the add still
    // ends.
    shown.clear();
    boxes->clear();
    select(flood);
    // The row gets level "E" just for this call and its own level back right after, so the steps
    // that follow find a coverage again.
    gaGridRows[size_t(flood)].Level = QStringLiteral("E");
    NewRate_cr::cmdAdd_Click(*rate);
    gaGridRows[size_t(flood)].Level = QStringLiteral("C");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(boxes->texts().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(gbAddingRow);
    EXPECT_FALSE(QApplication::overrideCursor()) << "the pointer is back";
    EXPECT_FALSE(GridDeferUpdate(false)) << "deferral is off";

    // While a display currency is shown, Add does nothing.
    shown.clear();
    // Flood is still the active line and a coverage once more, so Add would open frmPolicyAdd here
    // if the display currency did not hold it back.
    gbConvertDispCur = true;
    NewRate_cr::cmdAdd_Click(*rate);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(gbAddingRow);
    // The handler refers to the local list, so it must be removed before the test returns.
    forms::setModalHandler({});
    for (const char* name : {"frmLocationSEA", "frmPolicyAdd"}) forms::unregisterScreen(QString::fromLatin1(name));
}

// Copy stores the worksheet before the copy screen opens, and reads it again only when that screen
// made copies.
TEST_F(NewRateCommandsTest, CopySavesFirstAndReloadsOnlyAfterCopies) {
    RegisterStandInScreen(QStringLiteral("frmCopyLocation"));
    // Reads Flood's limit straight from the table, not from the grid, so it shows what a save has
    // really written.
    const auto storedLimit = [this] {
        const auto rows = server->sql(QStringLiteral("SELECT per_occ_limit_amt FROM twrkgrid WHERE wip_no = "
                                                     "'0000000042' AND loc_no = 1 AND cov_no = 2"))
                              .rows;
        return rows.isEmpty() ? QString() : QString::number(rows[0][0].toDouble(), 'f', 0);
    };
    // The pass without copies comes first: it leaves the rows in memory where they are, so the
    // index kept in flood still fits at the start of the second pass.
    for (const bool copies : {false, true}) {
        SCOPED_TRACE(copies ? "copies made" : "none made");
        const char* copy = copies ? "Shop copy B" : "Shop copy A";
        GridRow edited = at(flood);
        // A different limit in each pass, so the stored figure can only come from this pass's
        // save.
        edited.PerOccLimit = Currency::fromWhole(copies ? 300000 : 200000);
        ASSERT_EQ(GridUpdateRow(edited.Row, edited, true), kGridOk);
        QString limitWhenShown;
        forms::setModalHandler([&](QWidget* screen) {
            // Read while the copy screen is up; a save made after it closed would still show the
            // old limit here.
            limitWhenShown = storedLimit();
            // A row stored behind the worksheet, as the copy screen's work; only its answer tells.
            server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "level_cd, row_nm) VALUES ('0000000042', '01', ?, 0, 0, 0, 'L', ?)"),
                        {copies ? 4 : 3, QString::fromLatin1(copy)});
            gbCopyLocationDone = copies;
            // A screen that unloads itself on the way out.
            delete screen;
            return 0;
        });
        NewRate_cr::cmdCopyLoc_Click(*rate);
        forms::setModalHandler({});
        EXPECT_EQ(limitWhenShown, copies ? "300000" : "200000") << "saved before the copy screen";
        // "Shop copy A" is in the table but must stay out of the grid, since the screen reported
        // no copies; "Shop copy B" must appear.
        EXPECT_EQ(has(copy), copies) << "read again only after copies";
        EXPECT_FALSE(gbCopyLocationDone);
        EXPECT_FALSE(QApplication::overrideCursor());
    }
    forms::unregisterScreen(QStringLiteral("frmCopyLocation"));
}

TEST_F(NewRateCommandsTest, ACBULocationsFactorsFollowItsDeleteAndRestore) {
    // Location 1 is live but its factor is marked deleted, and location 2 is unmarked. That
    // separates a command that touches just the row in hand from one that brings every location
    // into line.
    server->sql(QStringLiteral("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, "
                               "factor_val, deleted_fg) VALUES ('0000000042', '01', 1, 1, 0, 0, 'FLOOD', 1.1, 'Y'), "
                               "('0000000042', '01', 2, 2, 0, 0, 'FLOOD', 1.2, NULL)"));
    const auto deletedFactors = [this] {
        QStringList out;
        for (const auto& row : server->sql(QStringLiteral("SELECT loc_no FROM tadjfactw WHERE deleted_fg = 'Y' ORDER BY "
                                                          "loc_no")).rows)
            out << row[0].toString();
        return out;
    };
    gstrAppMode = QStringLiteral("ES");
    for (qint16 n = 0; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].CoverageExists = true;
    // With deleted rows on display, Shop keeps its line after the delete, so the same button can
    // be pressed on it again.
    GridShowDeleted(true);
    // Not a CBU product: the row delete takes the deleted row's factors, the live location's
    // stale mark stays.
    select("Shop");
    boxes->queueAnswer(forms::vbYes);
    NewRate_cr::cmdDelete_Click(*rate);
    EXPECT_TRUE(named("Shop").Deleted);
    // "2" comes from this delete, "1" is the stale mark; the restore below then takes back just
    // the "2".
    EXPECT_EQ(deletedFactors(), (QStringList{"1", "2"}));
    select("Shop");
    NewRate_cr::cmdDelete_Click(*rate);
    EXPECT_FALSE(named("Shop").Deleted) << "the button restores a deleted row";
    EXPECT_EQ(deletedFactors(), QStringList{"1"});

    gbIsCBUProduct = true;
    select("Shop");
    boxes->queueAnswer(forms::vbYes);
    NewRate_cr::cmdDelete_Click(*rate);
    // For a CBU product the list goes from "1" to "2": location 1 loses its stale mark because it
    // is live, and location 2 gains one.
    EXPECT_EQ(deletedFactors(), QStringList{"2"}) << "every location's follow its state";
    // The deleted location stays the row in hand here because deleted rows are shown; when they
    // are hidden, the buttons go over to the parent.
    EXPECT_EQ(rate->cmdDelete->text(), "Revert Deletion");
    select("Shop");
    NewRate_cr::cmdDelete_Click(*rate);
    EXPECT_TRUE(deletedFactors().isEmpty());
    EXPECT_EQ(rate->cmdDelete->text(), "&Delete");
    gbIsCBUProduct = false;
}

TEST_F(NewRateCommandsTest, TheZeroingDeleteTouchesACoveragesRateOrPremiumOnly) {
    forms::Grid* spread = rate->sprRating();
    const int fireLine = at(fire).Phys + 1;
    const int sectLine = at(sect1).Phys + 1;
    // The premium is set in the row behind the spread, so a refresh is needed before the cell
    // shows it.
    gaGridRows[size_t(fire)].Premium = Currency::fromWhole(1250);
    ASSERT_EQ(GridRefresh(0), kGridOk);
    ASSERT_EQ(spread->GetText(9, fireLine).trimmed(), "1,250.00");
    const struct {
        int col;
        int line;
        const char* text;
    } cases[] = {{8, fireLine, nullptr}, {9, sectLine, nullptr}, {9, fireLine, "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        const QString before = spread->GetText(9, c.line).trimmed();
        // The menu command takes its target from these two fields, not from the active cell, so
        // they are filled as the right-click would do.
        rate->m_iDeleteCol = c.col;
        rate->m_iDeleteRow = c.line;
        NewRate_cr::mnuDelete_Click(*rate);
        EXPECT_EQ(spread->GetText(9, c.line).trimmed(), c.text ? QString::fromLatin1(c.text) : before);
    }
    // The cell text alone would not prove it: the row behind the cell must hold the zero too.
    EXPECT_TRUE(named("Fire").Premium.isZero()) << "the engine took the zero";
}

TEST_F(NewRateCommandsTest, KeyFiltersAndTheCBUChangeRule) {
    for (const auto& [key, passes] : std::initializer_list<std::pair<char, bool>>{
             {'7', true}, {'.', true}, {'/', true}, {'-', true}, {'\r', true}, {'\b', true}, {',', false}, {'a', false}}) {
        // The handler takes the key by reference and sets it to 0 to swallow it, so a value other
        // than 0 means the key goes through.
        qint16 ascii = key;
        NewRate_cr::sprRating_KeyPress(*rate, ascii);
        EXPECT_EQ(ascii != 0, passes) << key;
    }
    const struct {
        char key;
        const char* text;
        bool passes;
    } months[] = {{'1', "", true}, {'2', "1", true}, {'3', "12", false}, {'\b', "12", true}, {'x', "", false}};
    for (const auto& m : months) {
        qint16 ascii = m.key;
        NewRate_cr::cmbIndemnityPrd_KeyPress(ascii, QString::fromLatin1(m.text));
        EXPECT_EQ(ascii != 0, m.passes) << m.key << " after '" << m.text << "'";
    }

    // A CBU product hands a premium edit on for a section row, not for a risk row.
    gbIsCBUProduct = true;
    forms::Grid* spread = rate->sprRating();
    const struct {
        const char* what;
        qint16 NewRateCommandsTest::*row;
        bool handedOn;
    } edits[] = {{"risk", &NewRateCommandsTest::risk1, false}, {"section", &NewRateCommandsTest::sect1, true}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const int line = at(this->*e.row).Phys + 1;
        // The change handler works on the row in hand, so gGridRow must match the edited line
        // before it is called.
        gGridRow = at(this->*e.row);
        spread->SetText(9, line, "321.00");
        NewRate_cr::sprRating_Change(*rate, 9, line);
        // 321.00 reaches the row's Premium for the section only; for the risk the typed text stays
        // in the cell and the row keeps its own amount.
        EXPECT_EQ(at(this->*e.row).Premium == Currency::fromWhole(321), e.handedOn);
    }
    gbIsCBUProduct = false;
}

// The right-click's Details menu: which items each line and column offer, no menu on a location line,
// and nothing but the Delete item while a display currency is shown.
TEST_F(NewRateCommandsTest, TheRightClickMenuOffersWhatTheLineAndColumnAllow) {
    // The menu's items as it opens (it is closed at once), or "(no menu)".
    QString offered;
    QObject::connect(rate->mnuDetails, &QMenu::aboutToShow, rate.get(), [&] {
        offered.clear();
        // Each enabled item adds its first four letters and a space, in this order. "Liab " can
        // therefore appear twice, once for the liability details and once for the liability rating
        // details.
        for (QAction* item : {rate->mnuFurtherDetails, rate->mnuDeductibleDetails, rate->mnuLiabilityDetails,
                              rate->mnuLiabilityRatingDetails})
            if (item->isEnabled()) offered += item->text().left(4) + u' ';
        // Queued before the menu is up, so that it closes by itself and the test does not wait for
        // a user.
        QTimer::singleShot(0, rate->mnuDetails, &QMenu::close);
    });
    // The section's detail screen is mandatory, Flood's optional: their names are coloured.
    gaGridRows[size_t(sect1)].FormMode = 2;
    gaGridRows[size_t(flood)].FormMode = 3;
    ASSERT_EQ(GridRefresh(0), kGridOk);
    const struct {
        const char* what;
        qint16 NewRateCommandsTest::*row;  // nullptr: the policy line
        int col;
        bool cbu;
        const char* items;
        bool deleteItem;
    } cases[] = {
        {"the policy line", nullptr, 8, false, "Dedu Liab ", false},
        {"a location line", &NewRateCommandsTest::loc1, 9, false, "(no menu)", true},
        {"a section's premium", &NewRateCommandsTest::sect1, 9, false, "Furt Dedu Liab Liab ", true},
        {"a CBU section", &NewRateCommandsTest::sect1, 6, true, "Furt Dedu Liab ", false},
        // A coverage has no liability details of its own; Fire has no detail screen.
        {"a coverage's rate", &NewRateCommandsTest::fire, 7, false, "Dedu ", true},
        {"a coverage with a detail screen", &NewRateCommandsTest::flood, 8, false, "Furt Dedu ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gbIsCBUProduct = c.cbu;
        const int line = c.row ? at(this->*c.row).Phys + 1 : 1;
        rate->sprRating()->SetActiveCell(c.col, line);
        // The text for no menu is set beforehand and remains if aboutToShow is not emitted, which
        // is how the location line is recognised.
        offered = QStringLiteral("(no menu)");
        NewRate_cr::sprRating_RightClick(*rate, c.col, line, 300, 300);
        EXPECT_EQ(offered, c.items);
        EXPECT_EQ(rate->mnuDelete->isEnabled(), c.deleteItem);
        if (c.deleteItem) {
            // The right-click also leaves its line behind for the Delete item, which is where
            // mnuDelete_Click finds it.
            EXPECT_EQ(rate->m_iDeleteRow, line);
        }
    }
    gbIsCBUProduct = false;
    // In a display currency: no tip and no menu, the Delete item still follows the column.
    gbConvertDispCur = true;
    offered = QStringLiteral("(no menu)");
    NewRate_cr::sprRating_RightClick(*rate, 9, at(fire).Phys + 1, 300, 300);
    EXPECT_EQ(offered, "(no menu)");
    EXPECT_TRUE(rate->mnuDelete->isEnabled());
    EXPECT_FALSE(rate->picToolTip()->isVisible());
    gbConvertDispCur = false;
}

TEST_F(NewRateCommandsTest, ALimitsCellBecomesItsRowsLimitRow) {
    forms::Grid* spread = rate->sprRating();
    const int line = at(sect1).Phys + 1;
    // The row in hand supplies the key of the limit row, and the cell supplies only the amounts.
    gGridRow = at(sect1);
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {{"1,000,000.00/5,000,000.00", "1/1/0 1000000.00/5000000.00"},
                 {"750000", "1/1/0 750000.00/0.00"},
                 {"", "1/1/0 0.00/0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        spread->SetText(6, line, QString::fromLatin1(c.text));
        NewRate_cr::sAddLiabLimit(*rate, 6, line);
        EXPECT_EQ(storedLimits(server.get()), QStringList{c.stored}) << "one row, whatever the edits";
    }
    // What the limits screen keeps besides the amounts stays: the cell changes only them.
    server->sql(QStringLiteral("UPDATE tliablimitw SET limit_basis_cd = 'M', expense_cd = '2', per_occ_type_cd = 'CSL', "
                               "per_occ_comment_txt = 'each claim', agg_type_cd = 'GA', agg_comment_txt = 'it''s all', "
                               "tsi_amt = 2500000.5"));
    spread->SetText(6, line, QStringLiteral("400,000.00/800,000.00"));
    NewRate_cr::sAddLiabLimit(*rate, 6, line);
    EXPECT_EQ(storedLimits(server.get()), QStringList{"1/1/0 400000.00/800000.00"});
    const auto kept = server->sql(QStringLiteral("SELECT limit_basis_cd, expense_cd, per_occ_type_cd, per_occ_comment_txt, "
                                                 "agg_type_cd, agg_comment_txt, tsi_amt FROM tliablimitw"));
    // Fatal on purpose, because the next step reads the first row.
    ASSERT_EQ(kept.rows.size(), 1);
    QStringList keptTexts;
    for (const QVariant& v : kept.rows[0]) keptTexts << v.toString().trimmed();
    EXPECT_EQ(keptTexts, (QStringList{"M", "2", "CSL", "each claim", "GA", "it's all", "2500000.5"}));
    // Brings the row back to zero amounts, so that the calls that must send nothing are measured
    // against a known state.
    spread->SetText(6, line, QString());
    NewRate_cr::sAddLiabLimit(*rate, 6, line);
    // Another column, or a coverage row, sends nothing.
    NewRate_cr::sAddLiabLimit(*rate, 7, line);
    gGridRow = at(fire);
    // If the coverage were sent after all, its 99 would turn up as a second limit row in the list.
    spread->SetText(6, at(fire).Phys + 1, "99");
    NewRate_cr::sAddLiabLimit(*rate, 6, at(fire).Phys + 1);
    EXPECT_EQ(storedLimits(server.get()), QStringList{"1/1/0 0.00/0.00"});
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // A refused row is said.
    gGridRow = at(sect1);
    // Only the copy in hand loses its location number, not the row in the grid; the server then
    // refuses the key and the stored row stays as it was.
    gGridRow.LocNo = 0;
    NewRate_cr::sAddLiabLimit(*rate, 6, line);
    ASSERT_EQ(boxes->texts().size(), 2) << "the server's reason, then what it means here";
    // 20680 is not among the messages that SetUp numbers, so its text is searched for the number;
    // 20681 is, and is compared whole.
    EXPECT_TRUE(boxes->texts()[0].contains("20680"));
    EXPECT_EQ(boxes->texts()[1], "<20681>");
    EXPECT_EQ(storedLimits(server.get()), QStringList{"1/1/0 0.00/0.00"});
}

TEST_F(NewRateCommandsTest, ToolsPressOnlyEnabledButtons) {
    QSignalSpy summaries(rate->cmdPremSumm, &QPushButton::clicked);
    rate->cmdPremSumm->setEnabled(false);
    // Tool 6 stands for the premium summary button. While that button is disabled the click must
    // not get through, which the spy shows by counting the button's own signals.
    NewRate_cr::tlbToolbar_Click(*rate, 6);
    EXPECT_TRUE(summaries.isEmpty());
    rate->cmdPremSumm->setEnabled(true);
    NewRate_cr::tlbToolbar_Click(*rate, 6);
    EXPECT_EQ(summaries.size(), 1);
    EXPECT_TRUE(rate->tool(6)->isEnabled()) << "the tool follows its button";
    // The texts are set up before they are asked for; a tool that has none, such as 7, answers
    // with an empty string.
    NewRate_cr::SetToolTipTexts(*rate);
    EXPECT_EQ(NewRate_cr::tlbToolbar_Help(*rate, 6), "Pre. Summary");
    EXPECT_EQ(NewRate_cr::tlbToolbar_Help(*rate, 7), "");

    // The timer counts only while rating runs, 1 to 99 and round again.
    NewRate_cr::timRating_Timer(*rate);
    EXPECT_EQ(rate->m_iRatingTick, 0);
    rate->m_bRatingInProgress = true;
    // From 98 the first tick gives 99 and the next one 1, so a running count does not come back to
    // 0, the value it has before rating starts.
    rate->m_iRatingTick = 98;
    NewRate_cr::timRating_Timer(*rate);
    EXPECT_EQ(rate->m_iRatingTick, 99);
    NewRate_cr::timRating_Timer(*rate);
    EXPECT_EQ(rate->m_iRatingTick, 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
