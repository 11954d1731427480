#include "platform/winapi/locale.h"
#include "platform/winapi/profile.h"
#include "platform/winapi/regvalues.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

namespace koru::test {
namespace {

TEST(WinapiLocale, IntlSectionOfWinIniWithDefaults) {
    TempWinDir windir;
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE), "M/d/yyyy");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SDATE), "/");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_IDATE), "0");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_STHOUSAND), ",");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SDECIMAL), ".");

    QFile ini(windir.file("WIN.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Intl]\nSSHORTDATE=dd.MM.yyyy\nsDate=.\nsThousand=.\nsDecimal=,\nsCurrency=RMB\n");
    ini.close();
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE), "dd.MM.yyyy");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_IDATE), "1");  // taken from the pattern when missing
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SDECIMAL), ",");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SCURRENCY), "RMB");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE, 4), "dd.");  // a buffer of 4 holds 3

    ASSERT_TRUE(winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "2"));
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_IDATE), "2");
    EXPECT_EQ(winapi::GetProfileString("intl", "iDate", ""), "2");
}

TEST(WinapiLocale, WindowsPatternsAsQtFormats) {
    EXPECT_EQ(winapi::ToQtDateTimeFormat("M/d/yyyy"), "M/d/yyyy");
    EXPECT_EQ(winapi::ToQtDateTimeFormat("h:mm:ss tt"), "h:mm:ss AP");
    EXPECT_EQ(winapi::ToQtDateTimeFormat("yyyy'年'M'月'd'日'"), "yyyy'年'M'月'd'日'");
}

TEST(WinapiRegistry, ValuesLiveInTheirOwnIniFile) {
    TempWinDir windir;
    EXPECT_EQ(winapi::RegQueryValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path", "none"), "none");
    ASSERT_TRUE(winapi::RegSetValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path", "C:\\KORU"));
    EXPECT_EQ(winapi::RegQueryValue("hkey_local_machine\\software\\koru\\", "PATH"), "C:\\KORU");
    EXPECT_TRUE(QFile::exists(windir.file("REGISTRY.INI")));
    const QString longValue(600, 'x');
    ASSERT_TRUE(winapi::RegSetValue("HKEY_CURRENT_USER\\Koru", "Long", longValue));
    EXPECT_EQ(winapi::RegQueryValue("HKEY_CURRENT_USER\\Koru", "Long"), longValue);
    ASSERT_TRUE(winapi::RegDeleteValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path"));
    EXPECT_EQ(winapi::RegQueryValue("HKEY_LOCAL_MACHINE\\Software\\Koru", "Path", "gone"), "gone");
}

}  // namespace
}  // namespace koru::test
