// Opening a screen that is not built yet: the box names it as the user knows it, never by its
// form name.
#include "common/ui/open_screen.h"

#include "common/globals.h"
#include "platform/forms/msgbox.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(OpenScreen, ScreensNotBuiltAreNamedByTheirCaptions) {
    forms::ScriptedResponder boxes;
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"pickSubmission", "The screen \"Orvane Submission Select\" is not available yet."},
        {"PICKSUBMISSION", "The screen \"Orvane Submission Select\" is not available yet."},
        // Names it does not know still give a sentence.
        {"frmNeverHeardOf", "This screen is not available yet."},
        {"", "This screen is not available yet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        EXPECT_EQ(LoadScreen(QString::fromLatin1(c.name)), nullptr);
        ASSERT_EQ(boxes.texts(), QStringList{c.text});
        EXPECT_FALSE(boxes.texts().first().contains("frm", Qt::CaseInsensitive));
    }
}

TEST(OpenScreen, AnUnboundRoleSlotIsNamedByItsRole) {
    forms::ScriptedResponder boxes;
    ScreenSlot unbound;
    EXPECT_EQ(LoadScreen(unbound, QStringLiteral("ClientSearch")), nullptr);
    EXPECT_EQ(boxes.texts(), QStringList{"The client search is not available yet."});
}

}  // namespace
}  // namespace koru::test
