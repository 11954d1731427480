// Registry values, kept in an INI file of their own in the Windows directory.
#include "platform/winapi/regvalues.h"

#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

namespace koru::test {
namespace KORU_FILE_NS {

// Writes, reads and deletes registry values, which are kept in REGISTRY.INI in the Windows
// directory.
TEST(WinapiRegistry, ValuesLiveInTheirOwnIniFile) {
    TempWinDir windir;
    EXPECT_EQ(winapi::RegQueryValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path", "none"), "none");
    ASSERT_TRUE(winapi::RegSetValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path", "C:\\KORU"));
    // Key and value names are found in any case, and a backslash at the end of the key makes no
    // difference.
    EXPECT_EQ(winapi::RegQueryValue("hkey_local_machine\\software\\koru\\", "PATH"), "C:\\KORU");
    EXPECT_TRUE(QFile::exists(windir.file("REGISTRY.INI")));
    // Long enough to show that values of 600 characters come back whole.
    const QString longValue(600, 'x');
    ASSERT_TRUE(winapi::RegSetValue("HKEY_CURRENT_USER\\Koru", "Long", longValue));
    EXPECT_EQ(winapi::RegQueryValue("HKEY_CURRENT_USER\\Koru", "Long"), longValue);
    ASSERT_TRUE(winapi::RegDeleteValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path"));
    // After the delete the caller's default is returned again.
    EXPECT_EQ(winapi::RegQueryValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path", "gone"), "gone");
}

}  // namespace
}  // namespace koru::test
