// An underwriter at the main menu opens the vessel maintenance (no command of the program opens
// it), adds a vessel with Add Vessel and finds it listed, chooses it and sees what was typed; then
// the total liability: the demo's Ocean Pearl, its sail date of 15 February 2027, the two
// certificates sailing that day with their sums insured and the total.
#include "tests/scenarios/scenario_fixture.h"

#include "common/ui/open_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Reads and drives two screens that the test opens itself by name, one after the other. Input goes
// in by mouse and keyboard, results come back through the reading helpers, and the saved vessel is
// also looked up by SQL. The first screen must be closed before the second is shown.
class MarineVesselScenario : public ScenarioTest {
protected:
    // Goes through the widget's "text" property, so one helper serves different kinds of field; a
    // widget without that property reads as empty.
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] { return control(screenName, name)->property("text").toString().trimmed(); });
    }
    // Entries come back in list order, so comparing them checks the sorting as well as the names.
    static QStringList items(const char* screenName, const char* name) {
        return Look<QStringList>([=] {
            auto* c = qobject_cast<QComboBox*>(control(screenName, name));
            QStringList out;
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
            return out;
        });
    }
    // Row and column count from zero. A cell that holds no item reads as empty.
    static QString cell(int row, int col) {
        return Look<QString>([=] {
            auto* grid = qobject_cast<QTableWidget*>(control("frmTotalLiab", "grdTotalLiability"));
            return grid->item(row, col) ? grid->item(row, col)->text().trimmed() : QString();
        });
    }
    // Queued, so the call returns at once and the event loop opens the screen later; the test must
    // then wait for the window. The name is copied into a QString that the queued call owns.
    static void show(const char* screenName) {
        QMetaObject::invokeMethod(qApp, [name = QString::fromLatin1(screenName)] { ShowModalScreen(name); },
                                  Qt::QueuedConnection);
    }
    void typeInto(const char* screenName, const char* name, const QString& typed) {
        clickInto(screenName, name);
        x.type(typed);
    }
};

TEST_F(MarineVesselScenario, AVesselAddedIsListedAndASailingsCertificatesAddUp) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    const char* maint = "frmVesselMaint";
    const char* add = "frmAddVessel";
    show(maint);
    ASSERT_TRUE(waitForWindow(maint)) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(items(maint, "cboVesselName"), (QStringList{"Dragon's Gate", "Ocean Pearl", "Yangtze Star"}));
    clickOn(maint, "cmdAddVessel");
    ASSERT_TRUE(waitForWindow(add)) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto(add, "txtVesselName", "Mariner's Hope"));
    ASSERT_NO_FATAL_FAILURE(typeInto(add, "txtRegistryNo", "CN-QD-0777"));
    ASSERT_NO_FATAL_FAILURE(typeInto(add, "txtYearBuilt", "2018"));
    ASSERT_NO_FATAL_FAILURE(typeInto(add, "txtVesselKind", "Reefer"));
    shoot("vessel-entered");
    clickToLeave(add, "cmdOK");
    ASSERT_TRUE(waitUntil([=] { return screen(add) == nullptr; }, 10000)) << boxText().toStdString();
    EXPECT_EQ(items(maint, "cboVesselName"),
              (QStringList{"Dragon's Gate", "Mariner's Hope", "Ocean Pearl", "Yangtze Star"}));
    // The doubled quote is SQL's way of writing one apostrophe, so the name must be stored exactly
    // as typed.
    EXPECT_EQ(sqlValue("SELECT registry_txt FROM tvessel_chl WHERE vessel_nm = 'Mariner''s Hope'").trimmed(),
              "CN-QD-0777");
    // Of the four names only Mariner's Hope begins with these letters.
    ASSERT_NO_FATAL_FAILURE(pick(maint, "cboVesselName", "Mari"));
    EXPECT_TRUE(waitUntil([=] { return text(maint, "txtRegistry") == "CN-QD-0777"; }, 5000))
        << text(maint, "txtRegistry").toStdString();
    EXPECT_EQ(text(maint, "txtYearBuilt"), "2018");
    EXPECT_EQ(text(maint, "txtVesselKind"), "Reefer");
    shoot("vessel-listed");
    clickToLeave(maint, "cmdCancel");
    ASSERT_TRUE(waitUntil([=] { return screen(maint) == nullptr; }, 10000));

    const char* liab = "frmTotalLiab";
    show(liab);
    ASSERT_TRUE(waitForWindow(liab)) << activeWindow().toStdString() << " " << boxText().toStdString();
    ASSERT_NO_FATAL_FAILURE(pick(liab, "cboVesselName", "Ocean"));
    // The dates follow from the vessel chosen, so they are awaited before one is picked.
    EXPECT_TRUE(waitUntil([=] { return items(liab, "cboSailDate").size() == 2; }, 5000));
    EXPECT_EQ(text(liab, "txtVesselKind"), "Container ship");
    ASSERT_NO_FATAL_FAILURE(pick(liab, "cboSailDate", "02/15"));
    // 1,234,567.50 and 300,000.00 make 1,534,567.50. Waiting for the total first means the grid is
    // read after the sailing has been worked out.
    EXPECT_TRUE(waitUntil([=] { return text(liab, "txtTotalLiab") == "1,534,567.50"; }, 5000))
        << text(liab, "txtTotalLiab").toStdString();
    EXPECT_EQ(cell(0, 1), "1");
    EXPECT_EQ(cell(0, 3), "1,234,567.50");
    EXPECT_EQ(cell(1, 1), "2");
    EXPECT_EQ(cell(1, 3), "300,000.00");
    EXPECT_EQ(cell(1, 4), "Pearl River Traders");
    shoot("sailing-totalled");
    clickToLeave(liab, "cmdClose");
    ASSERT_TRUE(waitUntil([=] { return screen(liab) == nullptr; }, 10000));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
