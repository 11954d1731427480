// The language library's texts and fonts, and the login screen's language choice.

#include "tests/shell/shell_fixture.h"

#include "shell/frmLogin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace koru::test {
namespace {

// Checks text lookup and font scaling by direct calls, then the same behaviour through a real
// login form, whose constructor already runs the login. The chosen language is shared state:
// fncGSetLanguage picks it, and LoadLanguageString and LoadLanguageFont then work with that
// choice. Tests that need Chinese install the language files first, while ENG can be set without
// them. The form tests must therefore put the user row, the ini values and gstrDatabase in place
// before they create frmLogin.
class LanguageTest : public ShellTest {};

TEST_F(LanguageTest, StringLookupFallsBackToTheKeyUnchanged) {
    const QString key = "Incorrect User ID or Password.| 3495";
    EXPECT_EQ(LoadLanguageString(key), key);  // no language set yet

    ASSERT_EQ(language::fncGSetLanguage("ENG"), 0);
    EXPECT_EQ(LoadLanguageString(key), "Incorrect User ID or Password.");
    // The blank before the bar goes too: only the text in front of " | 3097" comes back, without a
    // trailing space.
    EXPECT_EQ(LoadLanguageString("PASSWORD must have at least 5 characters | 3097"),
              "PASSWORD must have at least 5 characters");
    EXPECT_EQ(LoadLanguageString("- ERROR -"), "- ERROR -");

    language::InstallLanguageFiles();
    ASSERT_EQ(language::fncGSetLanguage("Chinese;CHN"), 0);
    EXPECT_EQ(LoadLanguageString(key), QString::fromUtf8("用户名或密码不正确。"));
    EXPECT_EQ(LoadLanguageString("A text the library lacks| 99999"), "A text the library lacks| 99999");
    // A refused code returns 1 and leaves the earlier choice standing, so the next lookup is still
    // Chinese.
    EXPECT_EQ(language::fncGSetLanguage("XYZ"), 1);
    EXPECT_EQ(LoadLanguageString(key), QString::fromUtf8("用户名或密码不正确。"));  // unchanged
}

TEST_F(LanguageTest, FontFactorIsTheRatioOfTheLanguagesFontSizes) {
    language::InstallLanguageFiles();
    ASSERT_EQ(language::fncGSetLanguage("ENG"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 1.0);  // 8.25 / 8.25
    EXPECT_EQ(gstrLangFontName, "MS Sans Serif");
    // Loading the same language twice compares the font with itself, so the factor is 1 and
    // nothing grows a second time.
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 1.0);

    ASSERT_EQ(language::fncGSetLanguage("CHN"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 9.0 / 8.25);
    EXPECT_EQ(gstrLangFontName, "SimSun");
    // The factor is new size over previous size, so the way back is 8.25 / 9.0 and undoes the 9.0
    // / 8.25 of the way there.
    ASSERT_EQ(language::fncGSetLanguage("ENG"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 8.25 / 9.0);

    language::ResetLanguageLibrary();
    // The previous font is kept outside the library, so both must be emptied to imitate a first
    // load.
    gLastLangFont = {};
    ASSERT_EQ(language::fncGSetLanguage("CHN"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 9.0 / 8.25);  // first time against the design size
}

TEST_F(LanguageTest, OnlyEnglishHidesTheChoiceAndTranslatesTheSpanishCaptions) {
    userRow("'2099-12-31'");
    QPointer<frmLogin> login = new frmLogin;
    ASSERT_TRUE(login);
    EXPECT_EQ(login->cmbLanguage->count(), 1);
    EXPECT_TRUE(login->cmbLanguage->isHidden());
    EXPECT_EQ(login->txtLanguage->text(), "English");
    EXPECT_EQ(login->cmdLogin->text(), "&OK");
    EXPECT_EQ(login->windowTitle(), "CL : Password Entry");
    EXPECT_EQ(login->mstrCurrentLanguage, "ENG");
}

TEST_F(LanguageTest, SwitchingLanguageRetranslatesButNeverRenamesTheDatabase) {
    language::InstallLanguageFiles();
    ini("Environment", "Language", "ENG");
    gstrDatabase = "ruzra";
    QPointer<frmLogin> login = new frmLogin;  // the login fails: there is no such database
    ASSERT_TRUE(login);
    ASSERT_EQ(login->cmbLanguage->count(), 2);
    EXPECT_EQ(login->cmbLanguage->itemText(1), "Chinese;CHN");
    EXPECT_TRUE(login->txtLanguage->isHidden());
    EXPECT_EQ(login->txtDatabase->text(), "TRUZRA");
    EXPECT_EQ(gstrDatabase, "ruzra");
    EXPECT_TRUE(boxShown("Error setting database to ruzra")) << allBoxes().toStdString();

    // The size is taken before the switch because the factor scales the current font, not a fixed
    // one.
    const double before = login->cmdLogin->font().pointSizeF();
    login->cmbLanguage->setCurrentIndex(1);
    EXPECT_EQ(login->mstrCurrentLanguage, "Chinese;CHN");
    EXPECT_EQ(login->cmdLogin->text(), QString::fromUtf8("确定(&A)"));
    EXPECT_EQ(login->windowTitle(), QString::fromUtf8("CL : 密码登录"));
    EXPECT_NEAR(login->cmdLogin->font().pointSizeF(), before * 9.0 / 8.25, 0.05);
    EXPECT_EQ(gstrDatabase, "ruzra");

    // Picking the current language again changes nothing.
    const QString caption = login->cmdLogin->text();
    // QComboBox reports no change for an index it already has, so the captions are not translated
    // from Chinese again.
    login->cmbLanguage->setCurrentIndex(1);
    EXPECT_EQ(login->cmdLogin->text(), caption);
    login->cmbLanguage->setCurrentIndex(0);
    EXPECT_EQ(login->cmdLogin->text(), "&OK");
}

// Case is ignored for the known names, and a name not in the list comes back as it was given.
TEST(EnvironmentName, NamesTheKnownDatabases) {
    EXPECT_EQ(EnvironmentName("puzra"), "PRODUCTION");
    EXPECT_EQ(EnvironmentName("TUZRA"), "TEST");
    EXPECT_EQ(EnvironmentName("MUZRA"), "MODEL");
    EXPECT_EQ(EnvironmentName("CUZRA"), "CONVERSION");
    EXPECT_EQ(EnvironmentName("Ruzra"), "TRUZRA");
    EXPECT_EQ(EnvironmentName("KORU"), "KORU");
}

}  // namespace
}  // namespace koru::test
