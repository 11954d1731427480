// The keyword search: entries with a word that begins with the keyword, and choosing one.
#include "common/dialogs/frmKeywordSearch.h"

#include "platform/forms/controls.h"
#include "platform/forms/registry.h"
#include "tests/common/dialogs/dialogs_fixture.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

class KeywordSearchTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // "Office" appears twice, so a choice must be carried back by position, not by text.
        // "Interest office" contains "rest" only inside a word.
        for (const char* e : {"Restaurant", "Office", "Fast Restaurant", "Interest office", "Office"})
            source.addItem(e);
        source.setCurrentIndex(1);
    }
    // Reads the dialog's list in its displayed order.
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < forms::ListCount(dlg.ListBuffer); ++i) out << forms::List(dlg.ListBuffer, i);
        return out;
    }
    // The modal show runs this on the shown dialog.
    void whenShown(std::function<void()> steps) {
        // KeywordSearch shows the dialog modally, so the steps have to run inside this handler,
        // before the call returns. They are captured by value because the handler outlives
        // whenShown.
        forms::setModalHandler([this, steps](QWidget* screen) {
            EXPECT_EQ(screen, &dlg);
            dlg.show();
            steps();
            return 0;
        });
    }

    QComboBox source;
    frmKeywordSearch dlg;
};

TEST_F(KeywordSearchTest, ListsEntriesWithAWordBeginningWithTheKeyword) {
    whenShown([this] {
        EXPECT_EQ(listed().size(), 5);  // the whole list first
        // The source's current entry is selected on opening.
        EXPECT_EQ(forms::ListIndex(dlg.ListBuffer), 1);
        EXPECT_EQ(dlg.TextToSearch->text(), "r");
        // The keys are added behind the seeded "r"; a selected seed would have been replaced and
        // left "est".
        QTest::keyClicks(dlg.TextToSearch, "est");
        EXPECT_EQ(dlg.TextToSearch->text().toStdString(), "rest");
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Return);
        EXPECT_EQ(listed(), (QStringList{"Restaurant", "Fast Restaurant"}));  // not "Interest"
        // Filtering drops the selection, so an entry has to be picked anew.
        EXPECT_EQ(forms::ListIndex(dlg.ListBuffer), -1);

        // A lone star, blanks around it ignored, brings back the whole list.
        dlg.TextToSearch->setText(" * ");
        QTest::mouseClick(dlg.cmdFind, Qt::LeftButton);
        EXPECT_EQ(listed().size(), 5);

        // The comparison ignores case and looks at each word, not only the first.
        dlg.TextToSearch->setText("office");
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Return);
        EXPECT_EQ(listed(), (QStringList{"Office", "Interest office", "Office"}));
        forms::setListIndex(dlg.ListBuffer, 2);  // the second "Office"
        EXPECT_TRUE(dlg.cmdSelect->isEnabled());
        QTest::mouseClick(dlg.cmdSelect, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    });
    dlg.KeywordSearch(&source, "r");
    // Position 2 of the filtered list is entry 4 of the source; a lookup by text would have
    // stopped at entry 1.
    EXPECT_EQ(source.currentIndex(), 4);
}

TEST_F(KeywordSearchTest, SelectWithoutAnEntryAndEscChooseNothing) {
    whenShown([this] {
        dlg.TextToSearch->setText("fast");
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Return);
        // Enter in the list acts like Select. With nothing selected it shows the box and leaves
        // the dialog open.
        QTest::keyClick(dlg.ListBuffer, Qt::Key_Return);
        EXPECT_EQ(boxes->texts(), QStringList{"First select an item from the list."});
        EXPECT_EQ(boxes->boxes()[0].title, "Keyword Search");
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClick(dlg.TextToSearch, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    dlg.KeywordSearch(&source, QString(QChar(9)));  // a control key seeds nothing
    // Leaving with Esc keeps the source's entry as it was.
    EXPECT_EQ(source.currentIndex(), 1);
    EXPECT_EQ(dlg.TextToSearch->text(), "fast");
}

TEST_F(KeywordSearchTest, EmptySourceListShowsNothing) {
    QComboBox empty;
    bool shown = false;
    forms::setModalHandler([&](QWidget*) {
        shown = true;
        return 0;
    });
    // With no entries to choose from the call returns without reaching the modal show.
    dlg.KeywordSearch(&empty, "a");
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace koru::test
