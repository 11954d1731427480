// After login: the office and user defaults, the start-up code lists and the language selection
// with its download of the session's texts.

#include "tests/shell/shell_fixture.h"

#include "common/text/keycollection.h"
#include "platform/forms/controls.h"
#include "shell/defaults.h"
#include "shell/frmLanguageSelect.h"
#include "shell/Lang_for_cr.h"

#include <QComboBox>
#include <QTest>

namespace koru::test {
namespace {

class SessionDefaultsTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        gstrMainServer = server->place();
        gstrMainUser = gstrEnsureUserID = server->user();
        gstrMainPassword = server->password();
        gstrMainDatabase = "KORU";
        gstrAppTitle = "KORU";
        ASSERT_EQ(ConnectMainSession(), 1) << allBoxes().toStdString();
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 1, 'English')");
        sql("INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 2, 'Chinese')");
        boxes->clear();
    }
    void office(const QString& issComp, const QString& language) {
        sql("INSERT INTO toffprof (pol_iss_off_cd, pol_iss_off_sub_cd, repl_iss_off_cd, iss_comp_cd, currency_cd, "
            "manager_cd, manager_type_cd, country_cd, language_id, pol_iss_off_name) VALUES ('001', '01', '002', '" +
            issComp + "', 'CNY', '01', '1', 'CN', " + language + ", 'Head Office')");
    }
    void user(const QString& issComp, const QString& language, const QString& prodnSrc = "'XX'") {
        sql("INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, iss_comp_cd, prodn_src_cd, "
            "language_id, branch_cd) VALUES ('CHN001', 'tester', '2099-12-31', " + issComp + ", " + prodnSrc + ", " +
            language + ", '007')");
    }
};

TEST_F(SessionDefaultsTest, UserProfileOverridesTheOfficeOnlyWhereItHasAValue) {
    struct Case {
        QString userIssComp, userLanguage;
        QString issComp, languageId, languageName;
    };
    const std::vector<Case> cases = {
        {"NULL", "NULL", "KC0001", "1", "English"},
        {"'  '", "2", "KC0001", "1", "English"},  // the office's language stays
        {"'KC0009'", "2", "KC0009", "1", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userIssComp.toStdString());
        sql("DELETE FROM toffprof");
        sql("DELETE FROM tuserid");
        office("KC0001", "1");
        user(c.userIssComp, c.userLanguage);
        gstrLanguageID.clear();
        gstrLanguageName.clear();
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
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(SessionDefaultsTest, StartupCodeListsByKindAndLanguage) {
    office("KC0001", "1");
    sql("INSERT INTO toffprof (pol_iss_off_cd, pol_iss_off_name) VALUES ('002', ' Branch ')");
    sql("DELETE FROM tcountry");
    sql("INSERT INTO tcountry VALUES ('CN', 1, 'China'), ('CN', 2, '中国'), ('HK', 1, 'Hong Kong')");
    // The same code twice (two groups, two descriptions): the list keeps what came before it.
    sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES "
        "('CHN001', 'PAYMENT-METHOD', 'A', 1, 'Cash'), ('CHN001', 'PAYMENT-METHOD', 'B', 1, 'Cheque'), "
        "('OTHER', 'PAYMENT-METHOD', 'B', 1, 'Bank cheque'), ('CHN001', 'PAYMENT-METHOD', 'C', 1, 'Card')");
    gstrLanguageID = "2";
    gkcolPaymentMethods.Add("old", "Z");
    LoadStartupCodeLists();
    ASSERT_EQ(gcolOffices.Count(), 2);
    EXPECT_EQ(gcolOffices.Item("002").toString(), "Branch");
    EXPECT_EQ(gkcolOffices.Key(1), "001");
    ASSERT_EQ(gkcolCountries.Count(), 2);
    EXPECT_EQ(gkcolCountries.Item("CN").toString(), "中国");
    EXPECT_EQ(gkcolCountries.Item("HK").toString(), "Hong Kong");
    ASSERT_EQ(gkcolPaymentMethods.Count(), 2);
    EXPECT_EQ(gkcolPaymentMethods.Key(2), "B");

    sql("DELETE FROM tcountry");
    LoadSystemMiscKeys(gkcolCountries, 1);
    EXPECT_EQ(gkcolCountries.Count(), 0);
}

// --- Language selection and download ----------------------------------------------------------

class LanguageDownloadTest : public SessionDefaultsTest {
public:
    void SetUp() override {
        SessionDefaultsTest::SetUp();
        sql("DELETE FROM tlabel");
        sql("DELETE FROM tmessage");
        sql("INSERT INTO tlabel VALUES (5, 1, 'Five'), (2, 1, 'Two'), (9, 1, '" + QString(58, u'L') + "')");
        sql("INSERT INTO tmessage VALUES (607, 1, 'No texts'), (609, 1, 'for labels'), (3, 1, '" +
            QString(258, u'M') + "')");
    }
    std::unique_ptr<frmLanguageSelect> load() {
        auto s = std::make_unique<frmLanguageSelect>();
        return s;
    }
};

TEST_F(LanguageDownloadTest, TheUsersLanguageIsPreselectedElseTheFirst) {
    struct Case {
        QString userLanguage;
        int index;
    };
    for (const Case& c : std::vector<Case>{{" chinese ", 1}, {"ENGLISH", 0}, {"Klingon", 0}, {"", 0}}) {
        SCOPED_TRACE(c.userLanguage.toStdString());
        gstrLanguageName = c.userLanguage;
        auto s = load();
        ASSERT_EQ(s->cmbLanguage->count(), 2);
        EXPECT_EQ(s->cmbLanguage->currentIndex(), c.index);
        EXPECT_EQ(s->cmbLanguage->itemText(1), Lang_for_cr::LanguageItem("Chinese", "2"));
        EXPECT_EQ(s->cmbLanguage->itemText(1).mid(100), "2");
        EXPECT_EQ(s->cmbDate->count(), 18);
        EXPECT_TRUE(s->cmbDate->currentText().startsWith("mm/dd/yy "));
        EXPECT_EQ(forms::BackColor(s->cmbLanguage), 0xFFFF);
    }
}

TEST_F(LanguageDownloadTest, AcceptWritesBothFilesAndOpensThemAsTheSessionsTexts) {
    gstrLanguageName = "English";
    auto s = load();
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
    EXPECT_EQ(gstrLanguageID, "1");
    EXPECT_EQ(gstrLabelFilename, windir->file("tplabel1.RND"));
    EXPECT_EQ(gstrMsgFilename, windir->file("tpmessg1.RND"));
    // Record n holds text n, whatever order and gaps the rows came in; full-width texts whole.
    EXPECT_EQ(gobjLabel.Fetch(2), "Two");
    EXPECT_EQ(gobjLabel.Fetch(5), "Five");
    EXPECT_EQ(gobjLabel.Fetch(9), QString(58, u'L'));
    EXPECT_EQ(gobjMessage.Fetch(3), QString(258, u'M'));
    EXPECT_EQ(gobjMessage.Fetch(607), "No texts");
    EXPECT_FALSE(forms::isLoaded(s.get()));
}

TEST_F(LanguageDownloadTest, ALanguageNameWithAnApostropheIsSentAsOneLiteral) {
    sql("INSERT INTO tlanguage VALUES ('CHN001', 3, 'O''Brien')");
    sql("INSERT INTO tlabel VALUES (2, 3, 'Dos')");
    gstrLanguageName = "o'brien";
    auto s = load();
    ASSERT_EQ(s->cmbLanguage->currentIndex(), 2);
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(gstrLanguageName, "O'Brien");
    EXPECT_EQ(gobjLabel.Fetch(2), "Dos");
    EXPECT_EQ(gobjLabel.Fetch(5), "Five");  // English where the language has none
}

TEST_F(LanguageDownloadTest, NoLabelsKeepsTheScreenOpenAndTheOldFiles) {
    ASSERT_TRUE(WriteRecordFile(windir->file("tplabel1.RND"), kLabelRecordLength, {{1, "old"}}));
    sql("DELETE FROM tlabel");
    gstrLanguageName = "English";
    auto s = load();
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(607) + "\n" + GetMessageText(609)});
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_TRUE(forms::isLoaded(s.get()));
    gobjLabel.RetrieveFromFile(windir->file("tplabel1.RND"), kLabelRecordLength);
    EXPECT_EQ(gobjLabel.Fetch(1), "old");
}

TEST_F(LanguageDownloadTest, NoMessagesAsksWhetherToGoOnWithoutThem) {
    sql("DELETE FROM tmessage");
    gstrLanguageName = "English";
    auto s = load();
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    const QString question = GetMessageText(607) + "\n" + GetMessageText(608);
    ASSERT_EQ(boxes->texts(), QStringList{question});
    EXPECT_EQ(boxes->boxes()[0].buttons(), forms::vbYesNo);
    EXPECT_TRUE(forms::isLoaded(s.get()));

    // Yes opens the sources on the files there are: the new labels and the old messages.
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{question});
    EXPECT_FALSE(forms::isLoaded(s.get()));
    EXPECT_EQ(gobjLabel.Fetch(5), "Five");
    EXPECT_EQ(gobjMessage.Fetch(46), "<46>");  // the fixture's own message file
}

}  // namespace
}  // namespace koru::test
