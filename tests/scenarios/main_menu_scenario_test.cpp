// The main menu as a user meets it while a command's screen is open: the menu waits disabled (grey)
// behind the screen, and a click on the menu leaves the screen in front. The trace switch of the
// DBA functions says where its file goes, and the file is the user's alone.
#include "tests/scenarios/scenario_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

class MainMenuScenario : public ScenarioTest {
protected:
    // A point of the main menu that the open screen does not cover: on a grey button where one
    // is uncovered, else on the menu's panel.
    QPoint uncoveredMenuPoint(const QString& screenName) {
        return Look<QPoint>([&] {
            QWidget* menu = screen("frmMain");
            QWidget* open = screen(screenName);
            if (!menu || !open) return QPoint(-1, -1);
            const QRect covered = open->frameGeometry().adjusted(-8, -8, 8, 8);
            for (QPushButton* b : menu->findChildren<QPushButton*>()) {
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (b->isVisible() && !b->isEnabled() && !r.intersects(covered)) return r.center();
            }
            const QWidget* central = static_cast<QMainWindow*>(menu)->centralWidget();
            const QRect panel(central->mapToGlobal(QPoint(0, 0)), central->size());
            for (int y = panel.bottom() - 4; y > panel.top(); y -= 10)
                for (int x = panel.left() + 4; x < panel.right(); x += 10)
                    if (!covered.contains(x, y)) return QPoint(x, y);
            return QPoint(-1, -1);
        });
    }
    bool menuEnabled() {
        return Look<bool>([] { return control("frmMain", "cmdNewBusiness")->isEnabled(); });
    }
};

TEST_F(MainMenuScenario, AClickOnTheGreyMainMenuLeavesTheOpenScreenInFront) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    const struct {
        const char* command;
        const char* screen;
        const char* leave;  // the screen's button back to the menu
    } cases[] = {
        {"cmdAdmin", "frmDba", "cmdExit"},
        {"cmdDataProc", "frmAdmin", "cmdExit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        clickOn("frmMain", c.command);
        ASSERT_TRUE(waitForWindow(c.screen)) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_TRUE(waitUntil([this] { return !menuEnabled(); }));
        const QPoint grey = uncoveredMenuPoint(c.screen);
        shoot(QStringLiteral("open-") + c.screen);
        ASSERT_GE(grey.x(), 0) << "the screen covers the whole menu";
        x.click(grey);
        x.settle();
        shoot(QStringLiteral("menu-clicked-") + c.screen);
        const QStringList stacked = stackedScreens();
        EXPECT_GT(stacked.indexOf(c.screen), stacked.indexOf("frmMain")) << stacked.join(" < ").toStdString();
        EXPECT_TRUE(Look<bool>([&] { return screen(c.screen) != nullptr; }));
        // The screen is still the user's to finish: its button takes them back to the menu.
        clickOn(c.screen, c.leave);
        ASSERT_TRUE(waitUntil([&] { return screen(c.screen) == nullptr; })) << boxText().toStdString();
        ASSERT_TRUE(waitUntil([this] { return menuEnabled(); })) << activeWindow().toStdString();
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
