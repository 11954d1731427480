// The regional settings of WIN.INI [intl] with their defaults, and Windows date patterns in Qt.
#include "platform/winapi/locale.h"

#include "platform/winapi/profile.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

namespace koru::test {
namespace KORU_FILE_NS {

// Reads the regional settings first without a WIN.INI, then from one written by hand, and last
// after a change made through SetLocaleInfo, with the temporary Windows directory keeping the real
// settings out of it.
TEST(WinapiLocale, IntlSectionOfWinIniWithDefaults) {
    TempWinDir windir;
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE), "MM/dd/yyyy");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SDATE), "/");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_IDATE), "0");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_STHOUSAND), ",");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SDECIMAL), ".");

    QFile ini(windir.file("WIN.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Section and key names differ in case from the usual ones and must still be found. iDate is
    // left out on purpose for the check below.
    ini.write("[Intl]\nSSHORTDATE=dd.MM.yyyy\nsDate=.\nsThousand=.\nsDecimal=,\nsCurrency=RMB\n");
    ini.close();
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE), "dd.MM.yyyy");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_IDATE), "1");  // taken from the pattern when missing
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SDECIMAL), ",");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SCURRENCY), "RMB");
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_SSHORTDATE, 4), "dd.");  // a buffer of 4 holds 3

    ASSERT_TRUE(winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "2"));
    // A stored iDate wins over the pattern, which is still day first and would give 1.
    EXPECT_EQ(winapi::GetLocaleInfo(winapi::LOCALE_IDATE), "2");
    EXPECT_EQ(winapi::GetProfileString("intl", "iDate", ""), "2");
}

TEST(WinapiLocale, WindowsPatternsAsQtFormats) {
    EXPECT_EQ(winapi::ToQtDateTimeFormat("M/d/yyyy"), "M/d/yyyy");
    EXPECT_EQ(winapi::ToQtDateTimeFormat("h:mm:ss tt"), "h:mm:ss AP");
    // Text in quotes passes unchanged, so its characters are not taken as format letters.
    EXPECT_EQ(winapi::ToQtDateTimeFormat("yyyy'年'M'月'd'日'"), "yyyy'年'M'月'd'日'");
}

}  // namespace
}  // namespace koru::test
