// The language library's texts and fonts: a text by its key, and the font factor between languages.
#include "shell/language_texts.h"

#include "platform/language/language.h"
#include "tests/shell/shell_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using LanguageTest = ShellTest;

TEST_F(LanguageTest, StringLookupFallsBackToTheKeyUnchanged) {
    const QString key = "Incorrect User ID or Password.| 3495";
    // Before a language is chosen even the bar and number stay in the result, so callers get the
    // key itself and not an empty text.
    EXPECT_EQ(LoadLanguageString(key), key);  // no language set yet

    ASSERT_EQ(language::fncGSetLanguage("ENG"), 0);
    EXPECT_EQ(LoadLanguageString(key), "Incorrect User ID or Password.");
    EXPECT_EQ(LoadLanguageString("PASSWORD must have at least 5 characters | 3097"),
              "PASSWORD must have at least 5 characters");
    EXPECT_EQ(LoadLanguageString("- ERROR -"), "- ERROR -");

    language::InstallLanguageFiles();
    ASSERT_EQ(language::fncGSetLanguage("Chinese;CHN"), 0);
    EXPECT_EQ(LoadLanguageString(key), QString::fromUtf8("用户名或密码不正确。"));
    EXPECT_EQ(LoadLanguageString("A text the library lacks| 99999"), "A text the library lacks| 99999");
    // The return value is the only sign of failure here; the Chinese texts stay in use.
    EXPECT_EQ(language::fncGSetLanguage("XYZ"), 1);
    EXPECT_EQ(LoadLanguageString(key), QString::fromUtf8("用户名或密码不正确。"));  // unchanged
}

TEST_F(LanguageTest, FontFactorIsTheRatioOfTheLanguagesFontSizes) {
    language::InstallLanguageFiles();
    ASSERT_EQ(language::fncGSetLanguage("ENG"), 0);
    // The first load sets the base for the next one: each factor below is measured against the
    // font loaded before it.
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 1.0);  // 8.25 / 8.25
    EXPECT_EQ(gstrLangFontName, "MS Sans Serif");
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 1.0);

    ASSERT_EQ(language::fncGSetLanguage("CHN"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 9.0 / 8.25);
    EXPECT_EQ(gstrLangFontName, "SimSun");
    // Going back shrinks by 8.25 / 9.0, about 0.917, which cancels the growth of about 1.091.
    ASSERT_EQ(language::fncGSetLanguage("ENG"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 8.25 / 9.0);

    language::ResetLanguageLibrary();
    // Without emptying this the next factor would be taken against the English font loaded last.
    gLastLangFont = {};
    ASSERT_EQ(language::fncGSetLanguage("CHN"), 0);
    LoadLanguageFont();
    EXPECT_DOUBLE_EQ(gdblFontFactor, 9.0 / 8.25);  // first time against the design size
}

}  // namespace
}  // namespace koru::test
