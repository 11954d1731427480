// After login: the office and user defaults and the start-up code lists.
#include "shell/defaults.h"

#include "common/globals.h"
#include "common/text/keycollection.h"
#include "tests/shell/defaults_fixture.h"

#include <QString>

#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks the session globals and code lists that are loaded from the profile and code tables after
// login. The tests write rows with office() and user(), run ClearDefltData and then GetDefltData,
// and compare the globals; the code lists are filled by LoadStartupCodeLists instead. Clearing
// must come first, because without profile rows its single spaces are what remains.
TEST_F(SessionDefaultsTest, UserProfileOverridesTheOfficeOnlyWhereItHasAValue) {
    struct Case {
        QString userIssComp, userLanguage;
        QString issComp, languageId, languageName;
    };
    // The user's values are pasted into the SQL as they stand, hence NULL and the inner quotes. An
    // issuing company of blanks counts as none, so KC0001 stays, while KC0009 replaces it.
    const std::vector<Case> cases = {
        {"NULL", "NULL", "KC0001", "1", "English"},
        {"'  '", "2", "KC0001", "1", "English"},  // the office's language stays
        {"'KC0009'", "2", "KC0009", "1", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userIssComp.toStdString());
        // office() only inserts, so the row of the case before has to be removed first.
        sql("DELETE FROM toffprof");
        sql("DELETE FROM tuserid");
        office("KC0001", "1");
        user(c.userIssComp, c.userLanguage);
        gstrLanguageID.clear();
        gstrLanguageName.clear();
        // An old value that the clearing must replace. The user's row then carries 'XX' by
        // default, and the loaded value still ends up empty.
        gstrProdnSrcCd = "ZZ";
        ClearDefltData();
        EXPECT_EQ(gstrProdnSrcCd, " ");
        GetDefltData();
        EXPECT_EQ(gstrPolIssOffCd, "001");
        EXPECT_EQ(gstrPolIssOffSubCd, "01");
        EXPECT_EQ(gstrPolSubOfficeCd, "01");
        EXPECT_EQ(gstrReplIssOffCd, "002");
        EXPECT_EQ(gstrIssCompCd, c.issComp);
        EXPECT_EQ(gstrCurrencyCd, "CNY");
        EXPECT_EQ(gstrCountryCd, "CN");
        EXPECT_EQ(gstrBranchCd, "007");
        EXPECT_EQ(gstrLanguageID, c.languageId);
        EXPECT_EQ(gstrLanguageName, c.languageName);
        // The user's own production source never stands.
        EXPECT_TRUE(gstrProdnSrcCd.isEmpty()) << gstrProdnSrcCd.toStdString();
    }
}

TEST_F(SessionDefaultsTest, UserLanguageAppliesWhenTheOfficeHasNone) {
    office("KC0001", "NULL");
    // The name follows from the language number: 2 is listed as Chinese in the fixture's language
    // table.
    user("NULL", "2");
    gstrLanguageID.clear();
    ClearDefltData();
    GetDefltData();
    EXPECT_EQ(gstrLanguageID, "2");
    EXPECT_EQ(gstrLanguageName, "Chinese");
}

TEST_F(SessionDefaultsTest, NoProfilesLeaveTheClearedValues) {
    ClearDefltData();
    GetDefltData();
    EXPECT_EQ(gstrPolIssOffCd, " ");
    EXPECT_EQ(gstrIssCompCd, " ");
    EXPECT_EQ(gstrManagerTypeCd, " ");
    // Missing profiles are not reported to the user.
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(SessionDefaultsTest, StartupCodeListsByKindAndLanguage) {
    office("KC0001", "1");
    // The blanks around the name are there to be trimmed by the loading.
    sql("INSERT INTO toffprof (pol_iss_off_cd, pol_iss_off_name) VALUES ('002', ' Branch ')");
    sql("DELETE FROM tcountry");
    // HK has no name in language 2, so its name in language 1 is expected, while CN appears in
    // Chinese.
    sql("INSERT INTO tcountry VALUES ('CN', 1, 'China'), ('CN', 2, '中国'), ('HK', 1, 'Hong Kong')");
    sql("DELETE FROM treftab WHERE table_name = 'PAYMENT-METHOD'");
    // The same code twice (two groups, two descriptions): the list keeps what came before it.
    sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
        "('CHN001', 'PAYMENT-METHOD', 'A', 1, 'Cash'), ('CHN001', 'PAYMENT-METHOD', 'B', 1, 'Cheque'), "
        "('OTHER', 'PAYMENT-METHOD', 'B', 1, 'Bank cheque'), ('CHN001', 'PAYMENT-METHOD', 'C', 1, 'Card')");
    gstrLanguageID = "2";
    // A leftover entry: the count of 2 further down holds only if loading empties the list first.
    gkcolPaymentMethods.Add("old", "Z");
    LoadStartupCodeLists();
    ASSERT_EQ(gcolOffices.Count(), 2);
    EXPECT_EQ(gcolOffices.Item("002").toString(), "Branch");
    EXPECT_EQ(gkcolOffices.Key(1), "001");
    ASSERT_EQ(gkcolCountries.Count(), 2);
    EXPECT_EQ(gkcolCountries.Item("CN").toString(), "中国");
    EXPECT_EQ(gkcolCountries.Item("HK").toString(), "Hong Kong");
    // The codes come as A, B, B, C. The second B ends the loading, so A and B stay and C is not
    // added, although it has a code of its own.
    ASSERT_EQ(gkcolPaymentMethods.Count(), 2);
    EXPECT_EQ(gkcolPaymentMethods.Key(2), "B");

    sql("DELETE FROM tcountry");
    // Loading from an empty table must leave an empty list and not the two countries from before.
    LoadSystemMiscKeys(gkcolCountries, 1);
    EXPECT_EQ(gkcolCountries.Count(), 0);
}

}  // namespace
}  // namespace koru::test
