// The settings files: where XQ5.INI is found, how each start-up key is read and stored, and
// the client alias written into WIN.INI.
#include "shell/settings.h"

#include "common/globals.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"
#include "tests/shell/shell_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Covers finding the start-up INI file, turning its keys into globals and adding a server alias to
// WIN.INI. LocateIniFile sets the path globals; ReadStartupSettings then yields the values that
// StoreStartupSettings puts into globals and CheckServerEntries validates. The first test builds
// its own temporary folders with this helper, while the others change keys through the profile
// calls and must read the settings again before a change shows.
void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(SettingsLocate, WindowsDirectoryFirstThenProgramFolder) {
    // There is no fixture here, so the test holds its own responder. It must record nothing while
    // a file is found and one box once both are gone.
    forms::ScriptedResponder boxes;
    QTemporaryDir win, prog;
    writeFile(QDir(prog.path()).filePath("XQ5.INI"), "[KORU]\n");

    ASSERT_TRUE(LocateIniFile(win.path(), prog.path()));
    EXPECT_EQ(gstrIniPath, prog.path() + "/");
    EXPECT_EQ(gstrIniFilename, prog.path() + "/XQ5.INI");
    // The message and label files are placed in the Windows directory even though the INI file was
    // found in the program folder.
    EXPECT_EQ(gstrMsgFilename, QDir(win.path()).filePath("tpmessg.RND"));
    EXPECT_EQ(gstrLabelFilename, QDir(win.path()).filePath("tplabel.RND"));

    // Both folders now hold the file, so this shows which one wins.
    writeFile(QDir(win.path()).filePath("XQ5.INI"), "[KORU]\n");
    ASSERT_TRUE(LocateIniFile(win.path(), prog.path()));
    EXPECT_EQ(gstrIniPath, win.path() + "/");
    EXPECT_TRUE(boxes.boxes().isEmpty());

    QFile::remove(QDir(win.path()).filePath("XQ5.INI"));
    QFile::remove(QDir(prog.path()).filePath("XQ5.INI"));
    EXPECT_FALSE(LocateIniFile(win.path(), prog.path()));
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The box names the program folder, the last place searched.
    EXPECT_EQ(boxes.boxes()[0].text, " Unable to find ini files in " + prog.path() + "/");
}

class SettingsTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        // Both entries are filled in for each test, so CheckServerEntries passes unless a test
        // blanks one.
        ini("KORU", "ServerName", "OFFICE");
        ini("KORU", "NameOfPipe", "\\\\.\\pipe\\sql\\query");
    }
};

TEST_F(SettingsTest, KeysAreReadWithTheirWidthsAndConversions) {
    struct Case {
        const char* section;
        const char* key;
        QString value;  // null: key absent
        // Called after the settings are stored, so it sees the global as it then stands; a plain
        // value would be fixed while the table is being built.
        std::function<QString()> stored;
        QString expected;
    };
    // Numbers take their leading part, so "30s" gives 30 and "abc" gives 0, but "2.6" is rounded
    // to 3 for NumberOftimes and cut to 2 for NoofBind. Some texts are cut and then padded to a
    // wider field: ClientSrchNo keeps three characters of "12345" and stores "123 ". The gateway
    // switch ignores surrounding spaces but not case, so " YES " turns it on and "yes" does not.
    // Letter paths end in exactly one slash, whether or not the key had it.
    const std::vector<Case> cases = {
        {"COMMON", "LoginTimeOut", "30s", [] { return QString::number(giLoginTimeout); }, "30"},
        {"COMMON", "LoginTimeOut", QString(), [] { return QString::number(giLoginTimeout); }, "0"},
        {"KORU", "NumberOftimes", "abc", [] { return QString::number(giNumTimes); }, "0"},
        {"KORU", "NumberOftimes", "2.6", [] { return QString::number(giNumTimes); }, "3"},
        {"KORU", "NoofBind", "2.6", [] { return QString::number(giNumBinds); }, "2"},
        {"KORU", "SourceSystemId", "ABC", [] { return gstrSrcSysID; }, "AB"},
        {"KORU", "SourceSystemId", "A", [] { return gstrSrcSysID; }, "A "},
        {"KORU", "M2WBind", "Yes", [] { return gstrM2WBindFlag; }, "Y"},
        {"KORU", "TransType", "NX", [] { return gstrTranType; }, "N "},
        {"KORU", "ClientSrchNo", "12345", [] { return gstrClientSearchNo; }, "123 "},
        {"COMMON", "RefGroupCd", "  CHN001  ", [] { return gstrRefGroupCd; }, "CHN001"},
        {"CL", "ReportDirectory", QString(), [] { return gstrReportDirectory; }, ""},
        {"CL", "UseOrvaneGateway", "yes", [] { return QString::number(gbUseOrvaneGateway); }, "0"},
        {"CL", "UseOrvaneGateway", " YES ", [] { return QString::number(gbUseOrvaneGateway); }, "1"},
        {"CL", "UseDURLGateway", QString(), [] { return QString::number(gbUseDURLGateway); }, "0"},
        {"CL", "LetterRootPath", " /srv/letters ", [] { return gstrLetterRootPath; }, "/srv/letters/"},
        {"CL", "LetterRootPath", QString(), [] { return gstrLetterRootPath.section(u'/', -2); }, "KORU Letters/"},
        {"CL", "LetterTemplatePath", "/srv/templates/", [] { return gstrLetterTemplatePath; }, "/srv/templates/"},
        {"CL", "LetterTemplatePath", QString(), [] { return gstrLetterTemplatePath; },
         QCoreApplication::applicationDirPath() + "/letters/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value.toStdString());
        // The INI file carries over from case to case, and a null value removes the key.
        // LoginTimeOut first stores 30, then must fall back to 0 once it is absent, so a store may
        // not leave the old value standing.
        winapi::WritePrivateProfileString(c.section, c.key, c.value, gstrIniFilename);
        StoreStartupSettings(ReadStartupSettings());
        EXPECT_EQ(c.stored(), c.expected);
    }
}

TEST_F(SettingsTest, RegionalSeparatorsComeFromWinIni) {
    winapi::WriteProfileString("intl", "sThousand", ".");
    winapi::WriteProfileString("intl", "sDecimal", ",");
    winapi::WriteProfileString("intl", "sCurrency", "RMB");
    StoreStartupSettings(ReadStartupSettings());
    // Separators are padded to two characters, so code comparing them with "." or "," has to allow
    // for the trailing space. The three-letter currency symbol is kept whole.
    EXPECT_EQ(gstrThousandSep, ". ");
    EXPECT_EQ(gstrDecimalSep, ", ");
    EXPECT_EQ(gstrCurrencySymbol, "RMB");
    EXPECT_EQ(gstrKoruServer, "OFFICE");
}

TEST_F(SettingsTest, ClientAliasIsWrittenOnlyWhenMissing) {
    ASSERT_TRUE(CheckServerEntries(ReadStartupSettings()));
    // With no alias present, one is made from "dbnmp3," and the NameOfPipe value, under the
    // server's name.
    EXPECT_EQ(winapi::GetProfileString("SQLSERVER", "OFFICE", QString()), "dbnmp3,\\\\.\\pipe\\sql\\query");

    // An entry that differs from the one that would be built must survive, so what counts is that
    // the alias exists, not what it says.
    winapi::WriteProfileString("SQLSERVER", "OFFICE", "sqlite:/somewhere");
    ASSERT_TRUE(CheckServerEntries(ReadStartupSettings()));
    EXPECT_EQ(winapi::GetProfileString("SQLSERVER", "OFFICE", QString()), "sqlite:/somewhere");
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(SettingsTest, ServerNameAndPipeMustNotBeEmpty) {
    // The alias is already there, which shows that the pipe name is required even when no alias
    // has to be written.
    winapi::WriteProfileString("SQLSERVER", "OFFICE", "sqlite:/somewhere");
    // Blanks alone count as empty.
    ini("KORU", "NameOfPipe", "  ");
    EXPECT_FALSE(CheckServerEntries(ReadStartupSettings()));
    // The pipe is still blank here, yet only the ServerName message is added: the server name is
    // checked first and its failure ends the check.
    ini("KORU", "ServerName", QString());
    EXPECT_FALSE(CheckServerEntries(ReadStartupSettings()));
    EXPECT_EQ(boxes->texts(), QStringList({"Entry Nameofpipe in XQ5.INI can't be NULL",
                                           "Entry ServerName in XQ5.INI can't be NULL"}));
}

}  // namespace
}  // namespace koru::test
