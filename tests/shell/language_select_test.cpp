// The language selection after login: the language preselected, and the download of the
// session's labels and messages on Accept.
#include "shell/frmLanguageSelect.h"

#include "common/globals.h"
#include "common/text/language_item.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/regvalues.h"
#include "shell/Lang_for_cr.h"
#include "tests/shell/defaults_fixture.h"
#include "tests/support/test_procedures.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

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
        EXPECT_EQ(s->cmbLanguage->itemText(1), LanguageItem("Chinese", "2"));
        EXPECT_EQ(s->cmbLanguage->itemText(1).mid(100), "2");
        EXPECT_EQ(s->cmbDate->count(), 18);
        EXPECT_TRUE(s->cmbDate->currentText().startsWith("mm/dd/yy "));
        EXPECT_EQ(forms::BackColor(s->cmbLanguage), 0xFFFF);
    }
}

TEST_F(LanguageDownloadTest, TheAcceptedDateFormatIsPreselectedAtTheNextStart) {
    gstrLanguageName = "English";
    auto first = load();
    first->cmbDate->setCurrentIndex(9);
    ASSERT_TRUE(first->cmbDate->currentText().startsWith("dd/mmm/yyyy "));
    QTest::mouseClick(first->cmdOK, Qt::LeftButton);
    ASSERT_FALSE(forms::isLoaded(first.get()));
    EXPECT_EQ(winapi::RegQueryValue("HKEY_CURRENT_USER\\Software\\Koru", "DateFormat"), "dd/mmm/yyyy");
    EXPECT_EQ(load()->cmbDate->currentIndex(), 9);

    // A format the list does not offer leaves the fourth.
    winapi::RegSetValue("HKEY_CURRENT_USER\\Software\\Koru", "DateFormat", "yyyy.mm.dd");
    EXPECT_EQ(load()->cmbDate->currentIndex(), 3);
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

// The screen cannot be left without the texts: from then on every box would say it has none.
TEST_F(LanguageDownloadTest, EscAndTheCloseButtonDownloadAsAcceptDoes) {
    const struct {
        const char* how;
        std::function<void(frmLanguageSelect&)> leave;
    } cases[] = {
        {"Esc", [](frmLanguageSelect& s) { QTest::keyClick(&s, Qt::Key_Escape); }},
        {"close button", [](frmLanguageSelect& s) { s.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        gobjLabel.Reset();
        gobjMessage.Reset();
        gstrLanguageName = "English";
        auto s = load();
        s->show();
        c.leave(*s);
        EXPECT_TRUE(boxes->boxes().isEmpty()) << allBoxes().toStdString();
        EXPECT_EQ(gstrLabelFilename, windir->file("tplabel1.RND"));
        EXPECT_EQ(gobjLabel.Fetch(5), "Five");
        EXPECT_EQ(gobjMessage.Fetch(607), "No texts");
        EXPECT_FALSE(forms::isLoaded(s.get()));
        EXPECT_FALSE(s->isVisible());
    }
}

// Such a language reads every text in English (the download fills its holes from English);
// the screen says so before the user accepts it.
TEST_F(LanguageDownloadTest, ALanguageWithoutTextsOfItsOwnSaysEnglishIsShown) {
    sql("INSERT INTO tlanguage VALUES ('CHN001', 3, 'Thai')");
    sql("INSERT INTO tmessage VALUES (1, 3, 'Thai one')");
    gstrLanguageName = "Chinese";
    auto s = load();
    s->show();
    ASSERT_EQ(s->cmbLanguage->count(), 3);
    EXPECT_TRUE(s->lblNoTexts->isVisible());  // preselected, and the fixture has no Chinese text
    const struct {
        int index;
        bool notice;
    } cases[] = {{0, false}, {2, false}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        s->cmbLanguage->setCurrentIndex(c.index);
        EXPECT_EQ(s->lblNoTexts->isVisible(), c.notice);
    }
}

// Captions are labels: Tab goes only through what the user chooses.
TEST_F(LanguageDownloadTest, TabGoesOnlyThroughTheChoices) {
    auto s = load();
    QStringList tabStops;
    for (const QWidget* w : s->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) tabStops << w->objectName();
    tabStops.sort();
    EXPECT_EQ(tabStops, (QStringList{"cmbDate", "cmbLanguage", "cmdOK"}));
    EXPECT_EQ(s->lblDateFormat->buddy(), s->cmbDate);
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
    // Esc is Accept here too, so it meets the same box and stays.
    boxes->clear();
    QTest::keyClick(s.get(), Qt::Key_Escape);
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(607) + "\n" + GetMessageText(609)});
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

// The id column is read as a whole number the way it always was: blanks around it, a decimal
// rounded half away from zero, and anything that is no number in range reads 0 and is skipped.
TEST_F(LanguageDownloadTest, TextIdsAreReadAsTheyAlwaysWere) {
    registerTestProcedures();
    const QString path = windir->file("ids.RND");
    struct Case {
        const char* id;
        int record;  // 0: no record written
    } cases[] = {
        {"12", 12}, {"12.0", 12}, {" 7 ", 7},        {"007", 7},  {"+8", 8},    {"12.4", 12}, {"12.5", 13},
        {"2.5", 3}, {"1e2", 100}, {"0.6", 1},        {"0.4", 0},  {"0", 0},     {"-3", 0},    {"", 0},
        {"abc", 0}, {"7x", 0},    {"3000000000", 0}, {"-0.5", 0}, {"65.5", 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(Lang_for_cr::DownloadTexts(QStringLiteral("exec koru_test_echo '%1', 'text'").arg(c.id), path,
                                             kLabelRecordLength),
                  1);
        EXPECT_EQ(QFile(path).size(), qint64(c.record) * kLabelRecordLength);
        if (c.record == 0) continue;
        gobjLabel.RetrieveFromFile(path, kLabelRecordLength);
        EXPECT_EQ(gobjLabel.Fetch(c.record), "text");
        gobjLabel.Reset();
    }
}

}  // namespace
}  // namespace koru::test
