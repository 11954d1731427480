// The registration of the shared dialogs by their form names.
#include "common/dialogs/screens.h"

#include "platform/forms/registry.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(GridScreens, AreRegisteredByFormName) {
    registerCommonScreens();
    for (const char* name : {"frmSearch", "frmKeywordSearch", "frmDocumentDialog"})
        EXPECT_TRUE(forms::isScreenRegistered(name)) << name;
}

}  // namespace
}  // namespace koru::test
