// The main menu's disabling: every command off, File, Utilities and Help left alone.
#include "shell/startup_steps.h"

#include "tests/shell/menu_fixture.h"

#include <QAction>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(MenuTest, DisablingLeavesFileUtilitiesAndHelpAlone) {
    start({"NewBusiness", "Endorsement", "DBA"});
    ASSERT_FALSE(enabledCommands().isEmpty());
    DisableMainMenu();
    DisableMainMenu();
    EXPECT_TRUE(enabledCommands().isEmpty());
    for (const char* name : {"mnuExit", "mnuOutOfSeq", "mnuExcel", "mnuAbout"}) EXPECT_TRUE(action(name)->isEnabled());
    EXPECT_FALSE(button("cmdAux1")->isVisible());
}

}  // namespace
}  // namespace koru::test
