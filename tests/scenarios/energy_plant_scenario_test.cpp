// The underwriter at the rating screen of the demo's plant WIP (W900000293) opens the Energy
// Chemical section's details by its double-click, picks a construction, moves two protections
// (one by its double-click, one by ">"), types a response time and saves; opened again, the screen
// shows them in the order chosen and the store holds them. The utilities and electronic equipment
// sections open on their own screens.
#include "tests/scenarios/rating_rows_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class EnergyPlantScenario : public RatingRowsScenario {
protected:
    static constexpr const char* kChem = "frmCHNEnergyChemDtl";
    static QString text(const char* screenName, const char* name) {
        return Look<QString>([=] {
            QWidget* c = control(screenName, name);
            if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
            if (auto* list = qobject_cast<QComboBox*>(c)) return list->currentText().trimmed();
            return QString();
        });
    }
    // The entries of a list box, each its text without the padding.
    static QStringList entries(const char* screenName, const char* name) {
        return Look<QStringList>([=] {
            QStringList out;
            auto* list = static_cast<QListWidget*>(control(screenName, name));
            for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().simplified();
            return out;
        });
    }
    // Where a user clicks on the entry of a list box that starts with the text.
    static QPoint entryAt(const char* screenName, const char* name, const QString& start) {
        return Look<QPoint>([=] {
            auto* list = static_cast<QListWidget*>(control(screenName, name));
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().startsWith(start)) {
                    list->scrollToItem(list->item(i));
                    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(i)).center());
                }
            return QPoint(-1, -1);
        });
    }
};

TEST_F(EnergyPlantScenario, AConstructionProtectionsAndResponseTimeSavedOnTheChemicalSectionAreThereOnReopening) {
    ASSERT_NO_FATAL_FAILURE(openRatingScreen("W900000293", "Energy Chemical"));
    sectionRow = rowNamed("Energy Chemical");

    ASSERT_NO_FATAL_FAILURE(openSection("Energy Chemical", kChem));
    EXPECT_EQ(text(kChem, "numTSI"), "12000000.00");
    ASSERT_NO_FATAL_FAILURE(pick(kChem, "cmbConstruction", "Steel"));
    // "Gas Detection" by its double-click, then "Fire Walls" by a click and ">".
    const QPoint gas = entryAt(kChem, "lstProtectionFrom", "Gas Detection");
    ASSERT_GE(gas.x(), 0);
    x.click(gas);
    x.settle();
    x.doubleClick(gas);
    ASSERT_TRUE(waitUntil([] { return entries(kChem, "lstProtectionTo").size() == 1; }, 5000));
    const QPoint walls = entryAt(kChem, "lstProtectionFrom", "Fire Walls");
    ASSERT_GE(walls.x(), 0);
    x.click(walls);
    x.settle();
    clickOn(kChem, "cmdCopy");
    ASSERT_TRUE(waitUntil([] { return entries(kChem, "lstProtectionTo").size() == 2; }, 5000))
        << entries(kChem, "lstProtectionTo").join(" | ").toStdString();
    // Typed as a user writes it; leaving the box shows it as a time of day.
    ASSERT_NO_FATAL_FAILURE(clickInto(kChem, "txtFireBrigadeRespTime"));
    x.type("9:45 pm");
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return text(kChem, "txtFireBrigadeRespTime") == "09:45 PM"; }, 5000))
        << text(kChem, "txtFireBrigadeRespTime").toStdString() << " " << boxText().toStdString();
    shoot("chemical");
    ASSERT_NO_FATAL_FAILURE(ok(kChem));
    const QString where = QStringLiteral(" FROM tpprptyw_adtnl WHERE wip_no = 'W900000293' AND section_cd = 4 AND ");
    EXPECT_EQ(sqlValue("SELECT item_cd" + where + "list_nm = 'BUILDING-CONSTRUCTION-CODE'"), "C259");
    EXPECT_EQ(sqlValue("SELECT item_cd" + where + "list_nm = 'PROTECTION-CODE' AND seq_no = 1"), "P04");
    EXPECT_EQ(sqlValue("SELECT item_cd" + where + "list_nm = 'PROTECTION-CODE' AND seq_no = 2"), "P05");
    EXPECT_EQ(sqlValue("SELECT fire_brigade_resp_time FROM tpprptyw_chn WHERE wip_no = 'W900000293' AND "
                       "section_cd = 4"),
              "09:45 PM");
    EXPECT_TRUE(sectionRowMarked());

    // Opened again, it shows what was saved, the protections in the order chosen.
    ASSERT_NO_FATAL_FAILURE(openSection("Energy Chemical", kChem));
    EXPECT_TRUE(text(kChem, "cmbConstruction").startsWith("Steel frame"));
    const QStringList chosen = entries(kChem, "lstProtectionTo");
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_TRUE(chosen[0].startsWith("Gas Detection")) << chosen.join(" | ").toStdString();
    EXPECT_TRUE(chosen[1].startsWith("Fire Walls")) << chosen.join(" | ").toStdString();
    EXPECT_EQ(entries(kChem, "lstProtectionFrom").filter("Gas Detection").size(), 0);
    EXPECT_EQ(text(kChem, "txtFireBrigadeRespTime"), "09:45 PM");
    shoot("chemical-reopened");
    ASSERT_NO_FATAL_FAILURE(leaveAsked(kChem));

    // The utilities and electronic equipment sections open on their screens with their totals.
    const struct {
        const char* row;
        const char* screen;
        const char* total;
    } others[] = {
        {"Utilities", "frmCHNEnergyUtilDtl", "9000000.00"},
        {"Electronic Equipment", "frmCHNEnergyEEIDtl", "1500000.00"},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.screen);
        ASSERT_NO_FATAL_FAILURE(openSection(o.row, o.screen));
        EXPECT_EQ(text(o.screen, "numTSI"), o.total);
        shoot(o.screen);
        ASSERT_NO_FATAL_FAILURE(leaveAsked(o.screen));
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
