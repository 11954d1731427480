// Profile files read many times a second are kept between reads: every change of the file, by
// this program or any other, is still seen at the next read.
#include "platform/winapi/profile.h"

#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace koru::test {
namespace KORU_FILE_NS {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Gives a file or folder a modification time an hour back, as a file long in place has.
void age(const QString& path) {
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(WinapiProfile, ReadsSeeEveryChangeOfTheFile) {
    TempWinDir windir;
    const QString ini = windir.file("OFFICE.INI");
    writeFile(ini, "[s]\nk=one\n");
    age(ini);
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "one");
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "one");  // kept

    // Rewritten by another program, same size, even with its old modification time put back.
    writeFile(ini, "[s]\nk=two\n");
    age(ini);
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "two");

    // Rewritten again at once, before the clock has moved on.
    writeFile(ini, "[s]\nk=six\n");
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "six");
    writeFile(ini, "[s]\nk=ten\n");
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "ten");

    // Written here.
    age(ini);
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "ten");
    ASSERT_TRUE(winapi::WritePrivateProfileString("s", "k", "new", "OFFICE.INI"));
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "OFFICE.INI"), "new");

    // Removed.
    ASSERT_TRUE(QFile::remove(ini));
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "gone", "OFFICE.INI"), "gone");
}

TEST(WinapiProfile, AFileOfAnyCaseIsFoundOnceItIsThere) {
    TempWinDir windir;
    age(windir.path());
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "none");
    writeFile(windir.file("BRANCH.INI"), "[s]\nk=found\n");
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "found");
    EXPECT_EQ(winapi::ProfilePath("Branch.ini"), windir.file("BRANCH.INI"));

    // The folder removed and made again under the program: a write makes it.
    TempWinDir other;
    ASSERT_EQ(winapi::WindowsDirectory(), QDir::cleanPath(other.path()));
    ASSERT_TRUE(QDir(other.path()).removeRecursively());
    ASSERT_TRUE(winapi::WritePrivateProfileString("s", "k", "again", "BRANCH.INI"));
    EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "", "BRANCH.INI"), "again");
}

TEST(WinapiProfile, AFileMadeJustAfterAMissIsFoundAtOnce) {
    // A folder changed a moment ago, and one whose last change is long enough ago that its
    // listing, and the names it lacks, are kept between reads.
    for (const int waitMs : {0, 300}) {
        SCOPED_TRACE(waitMs);
        TempWinDir windir;
        writeFile(windir.file("OTHER.INI"), "[s]\nk=v\n");
        QThread::msleep(waitMs);
        EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "none");
        EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "none");
        // Made by another program in the same clock tick as the read before.
        writeFile(windir.file("BRANCH.INI"), "[s]\nk=found\n");
        EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "found");
        // And gone again.
        ASSERT_TRUE(QFile::remove(windir.file("BRANCH.INI")));
        EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "none");
        // Made by this program.
        ASSERT_TRUE(winapi::WritePrivateProfileString("s", "k", "written", "Branch.ini"));
        EXPECT_EQ(winapi::GetPrivateProfileString("s", "k", "none", "Branch.ini"), "written");
    }
}

}  // namespace
}  // namespace koru::test
