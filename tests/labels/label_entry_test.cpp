// The label entry: its load and modes, the lookup and the add, modify and delete of a text and
// of its translation with their checks and a login that may not change texts, the copies to the
// transfer files and the printed listing.
#include "labels/frmLabelEntry.h"

#include "labels/LabelEntry_cr.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "tests/labels/labels_fixture.h"
#include "tests/support/qt_print.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Works the label screen through its real controls and checks the outcome in the database, the
// message boxes and the files written. A test chooses a language and a mode, fills the boxes,
// presses the one Apply button, whose action depends on the mode, and then reads the store back
// through label() or plain SQL. Typing with Return starts a lookup, while setting a box's text
// directly does not, and the tests use both on purpose. Messages appear by number, as in "Label
// <611>". The print test inherits the whole fixture.
class LabelEntryTest : public LabelsTest {
protected:
    void SetUp() override {
        LabelsTest::SetUp();
        // The base class may have failed or skipped; its return does not end this function.
        if (IsSkipped() || HasFatalFailure()) return;
        screen = new frmLabelEntry;
        // The window must be shown, because the tests ask isVisible() and send mouse clicks.
        screen->show();
        // Drops what opening the screen may have told, so that later checks start from an empty
        // list.
        boxes->clear();
    }
    void TearDown() override {
        delete screen;
        LabelsTest::TearDown();
    }
    void chooseLanguage(const QString& name) {
        // Matched by its beginning, because an entry's text goes on after the name with padding
        // and the language code. A name that fits no entry leaves the choice unchanged.
        for (int i = 0; i < screen->cmbLanguage->count(); ++i)
            if (screen->cmbLanguage->itemText(i).startsWith(name)) forms::setListIndex(screen->cmbLanguage, i);
    }
    // Goes through single key presses, so the box's own filtering takes part, and ends with
    // Return, which looks the text up.
    void enter(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QStringList shown() const {
        return {screen->txtLabelID->text(), screen->txtName->text(), screen->txtTranslation->text()};
    }

    QPointer<frmLabelEntry> screen;
};

TEST_F(LabelEntryTest, OpensOnTheEntryOfEnglishLabels) {
    EXPECT_EQ(screen->windowTitle(), "Label Entry");
    EXPECT_TRUE(screen->optEntry->isChecked());
    EXPECT_TRUE(screen->optLabels->isChecked());
    EXPECT_EQ(screen->cmbLanguage->count(), 2);
    EXPECT_TRUE(screen->cmbLanguage->currentText().startsWith("English"));
    // An entry holds the name filled up to 100 characters and then the language code, so the text
    // from position 100 is the code.
    EXPECT_EQ(screen->cmbLanguage->currentText().mid(100), "1");
    EXPECT_EQ(screen->mstrEnglishCode, "1");
    EXPECT_FALSE(screen->txtTranslation->isVisible());
    EXPECT_TRUE(screen->fraEntry->isVisible());
    EXPECT_FALSE(screen->fraMaintenance->isVisible());
    // Add is in force at the start and its button is disabled at the same time, so a test must not
    // click it to choose it.
    EXPECT_TRUE(screen->optUpdate[0]->isChecked());
    EXPECT_FALSE(screen->optUpdate[0]->isEnabled());
    EXPECT_EQ(screen->cmdApply->text(), "Add");
    EXPECT_EQ(screen->lblLabelID->text(), "Label Id");
    // Another language shows the translation; messages have their own caption and record length.
    chooseLanguage("Chinese");
    EXPECT_TRUE(screen->txtTranslation->isVisible());
    click(screen->optMessages);
    EXPECT_EQ(screen->windowTitle(), "Message Entry");
    // Messages use records of 260 characters, labels 60, as the copy test reads them. A transfer
    // file is readable only with the length it was written with.
    EXPECT_EQ(screen->miRecordLength, 260);
    click(screen->optMaintenance);
    EXPECT_EQ(screen->windowTitle(), "Message Maintenance");
    EXPECT_EQ(screen->cmdApply->text(), "Copy");
    EXPECT_TRUE(screen->txtToFile->text().endsWith("/messages.rnd"));
    EXPECT_FALSE(screen->cmdReset->isVisible());
    click(screen->optPrint);
    EXPECT_EQ(screen->windowTitle(), "Print Messages");
    EXPECT_TRUE(screen->optLabelID->isChecked());
    EXPECT_EQ(screen->optRange->text(), "Message Ids");
}

TEST_F(LabelEntryTest, LookupsByIdNameAndTranslation) {
    chooseLanguage("Chinese");
    enter(screen->txtLabelID, "100");
    EXPECT_EQ(shown(), (QStringList{"100", "Client Name", "Kehu Mingcheng"}));
    // Typed in small letters and found as "Chengshi": the lookup ignores case.
    enter(screen->txtTranslation, "chengshi");
    EXPECT_EQ(shown(), (QStringList{"102", "City", "Chengshi"}));
    enter(screen->txtName, "Broker");
    // Label 205 has no translation, so the box must be emptied and not keep "Chengshi" from the
    // lookup before.
    EXPECT_EQ(shown(), (QStringList{"205", "Broker", ""}));
    // Not found: the other boxes are emptied.
    enter(screen->txtLabelID, "999");
    EXPECT_EQ(boxes->texts(), QStringList{"Label <611>"});
    EXPECT_EQ(shown(), (QStringList{"999", "", ""}));
    // An empty search box: nothing is asked.
    boxes->clear();
    enter(screen->txtName, "");
    EXPECT_EQ(boxes->texts(), QStringList{"<403> Label"});
    // Only digits, six at most, in the id.
    screen->txtLabelID->clear();
    // The letters a and x are dropped, which leaves 130160999, and the box stops after six digits:
    // 130160.
    QTest::keyClicks(screen->txtLabelID, "1a3x0160999");
    EXPECT_EQ(screen->txtLabelID->text(), "130160");
}

TEST_F(LabelEntryTest, EnglishTextsAreAddedModifiedAndDeleted) {
    // A new label without an id: the database gives it the next one.
    screen->txtName->setText("Postal Code");
    click(screen->cmdApply);
    // The highest id in the fixture is 205, so the new label gets 206.
    EXPECT_EQ(label(206, 1), "Postal Code") << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(shown(), (QStringList{"", "", ""}));
    // Adding clears the boxes; Reset then brings back the record just saved, here with the id the
    // database gave.
    click(screen->cmdReset);
    EXPECT_EQ(shown(), (QStringList{"206", "Postal Code", ""}));

    click(screen->optUpdate[1]);
    EXPECT_EQ(screen->cmdApply->text(), "Modify");
    enter(screen->txtLabelID, "100");
    // The apostrophe checks that the text reaches the database as a value.
    screen->txtName->setText("Client's Name");
    click(screen->cmdApply);
    EXPECT_EQ(label(100, 1), "Client's Name");

    click(screen->optUpdate[2]);
    // Set without Return, so no lookup has run; the question still names 'Address', which means
    // that the delete reads the record itself.
    screen->txtLabelID->setText("101");
    // The answer must be waiting before the click, since the question is asked and answered while
    // the click is being handled.
    boxes->queueAnswer(forms::vbNo);
    click(screen->cmdApply);
    EXPECT_EQ(label(101, 1), "Address");
    EXPECT_EQ(boxes->boxes().last().text, "<615> the Label 'Address' ?");
    screen->txtLabelID->setText("101");
    boxes->queueAnswer(forms::vbYes);
    click(screen->cmdApply);
    // This is how label() reports that there is no such row.
    EXPECT_EQ(label(101, 1), "<none>");
    // After the delete the Add button is disabled, as it was when the screen opened.
    EXPECT_FALSE(screen->optUpdate[0]->isEnabled());
}

TEST_F(LabelEntryTest, ATranslationIsSavedAndTheNextIdLookedUp) {
    chooseLanguage("Chinese");
    enter(screen->txtLabelID, "101");
    screen->txtTranslation->setText("Dizhi");
    click(screen->cmdApply);
    EXPECT_EQ(label(101, 2), "Dizhi") << boxes->texts().join(" | ").toStdString();
    // The screen stepped to 102, whose record Reset brings back after the boxes were cleared.
    EXPECT_EQ(shown(), (QStringList{"", "", ""}));
    click(screen->cmdReset);
    EXPECT_EQ(shown(), (QStringList{"102", "City", "Chengshi"}));

    // The delete of a translation asks about the translation.
    click(screen->optUpdate[2]);
    screen->txtLabelID->setText("102");
    boxes->clear();
    boxes->queueAnswer(forms::vbYes);
    click(screen->cmdApply);
    // Just the row of language 2 goes; the English text under the same id stays.
    EXPECT_EQ(label(102, 2), "<none>");
    EXPECT_EQ(label(102, 1), "City");
    EXPECT_EQ(boxes->texts().value(0), "<615> Translation for the Label 'City' ?");
}

TEST_F(LabelEntryTest, TheChecksStopTheUpdateAndSendNothing) {
    // The option is the index of the update button: 0 adds, 1 modifies. An English add may lack
    // the id, because the database gives one, and so it is stopped by the missing name. A
    // translation needs the id of an existing label, so the same empty id stops it even on an add.
    struct Case {
        const char* language;
        int option;
        const char* id;
        const char* name;
        const char* translation;
        QString box;
    } cases[] = {
        {"English", 1, "", "Name", "", "Label <614>"},
        {"Chinese", 0, "", "Name", "", "Label <614>"},
        {"English", 0, "", "", "", "Label <616>"},
        {"Chinese", 1, "100", "Client Name", "", "<619>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        // A new screen for each case keeps the language and mode of the last one from carrying
        // over.
        delete screen;
        screen = new frmLabelEntry;
        screen->show();
        chooseLanguage(c.language);
        // Option 0 is already chosen on a new screen and its button is disabled.
        if (c.option) click(screen->optUpdate[c.option]);
        screen->txtLabelID->setText(c.id);
        screen->txtName->setText(c.name);
        screen->txtTranslation->setText(c.translation);
        boxes->clear();
        click(screen->cmdApply);
        EXPECT_EQ(boxes->texts(), QStringList{c.box});
        EXPECT_EQ(shown(), (QStringList{"", "", ""}));
    }
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tlabel").rows[0][0].toInt(), 6);
    // A modification would not change the number of rows, so the text is checked as well as the
    // count.
    EXPECT_EQ(label(100, 2), "Kehu Mingcheng");
}

// The texts are the office's: a login that is no administrator changes none, on either store.
TEST_F(LabelEntryTest, APlainLoginIsRefused) {
    administrator(false);
    screen->txtName->setText("Anything");
    click(screen->cmdApply);
    // Fatal on purpose: the lines below read the first entry.
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].contains("20350")) << boxes->texts()[0].toStdString();
    EXPECT_TRUE(boxes->texts()[0].contains("Only an administrator may change the labels"));
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tlabel").rows[0][0].toInt(), 6);
    chooseLanguage("Chinese");
    click(screen->optUpdate[1]);
    // The lookup loads the record first, so the refusal below concerns a change to an existing
    // translation.
    enter(screen->txtLabelID, "100");
    screen->txtTranslation->setText("Changed");
    boxes->clear();
    click(screen->cmdApply);
    EXPECT_EQ(label(100, 2), "Kehu Mingcheng");
    // The refused save does not step on to the next id.
    click(screen->cmdReset);
    EXPECT_EQ(screen->txtLabelID->text(), "100");
}

TEST_F(LabelEntryTest, CopiesToTheTransferFilesAndBetweenThem) {
    QTemporaryDir dir;
    click(screen->optMaintenance);
    EXPECT_TRUE(screen->optDbToRF->isChecked());
    EXPECT_FALSE(screen->txtFromFile->isVisible());
    screen->txtToFile->setText(dir.filePath("labels.rnd"));
    click(screen->cmdApply);
    QVector<QString> texts;
    QString why;
    ASSERT_TRUE(ReadRecordFile(dir.filePath("labels.rnd"), 60, &texts, &why));
    // Six labels give 205 records, because the position follows the id: label 100 is at index 99
    // and label 205 at index 204. Ids without a label are blank records in between.
    ASSERT_EQ(texts.size(), 205);
    EXPECT_EQ(texts[99], "Client Name");
    EXPECT_EQ(texts[204], "Broker");
    // A second copy asks before it writes over the file; No keeps it.
    boxes->queueAnswer(forms::vbNo);
    click(screen->cmdApply);
    // Taken from the front of the list without clearing it, so this also shows that the first copy
    // told nothing.
    EXPECT_TRUE(boxes->texts().value(0).contains("<612>"));

    click(screen->optRandomToSeqFile);
    EXPECT_TRUE(screen->txtFromFile->isVisible());
    screen->txtFromFile->setText(dir.filePath("labels.rnd"));
    screen->txtToFile->setText(dir.filePath("labels.seq"));
    boxes->clear();
    click(screen->cmdApply);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    QFile seq(dir.filePath("labels.seq"));
    ASSERT_TRUE(seq.open(QIODevice::ReadOnly));
    // The lines of the sequential file end in carriage return and line feed.
    const QStringList lines = QString::fromUtf8(seq.readAll()).split("\r\n");
    // The id fills six characters and the text follows: "100" and three blanks. Id 1 has no label
    // and leaves just its padded number.
    EXPECT_EQ(lines.value(99), "100   Client Name");
    EXPECT_EQ(lines.value(0), "1     ");

    // A missing source and a missing name are told.
    click(screen->optSeqToRandomFile);
    screen->txtFromFile->setText(dir.filePath("none.seq"));
    click(screen->cmdApply);
    // The box names the missing file on a line of its own above the message.
    EXPECT_EQ(boxes->texts().value(0), dir.filePath("none.seq") + "\r\n<621>");
    boxes->clear();
    screen->txtFromFile->clear();
    click(screen->cmdApply);
    EXPECT_EQ(boxes->texts(), QStringList{"<610>"});
    // A blank is never typed into a path box.
    QTest::keyClicks(screen->txtToFile, "a b");
    EXPECT_TRUE(screen->txtToFile->text().endsWith("ab"));
}

TEST_F(LabelEntryTest, APathWithoutAFolderIsCompletedInTheTransferFolder) {
    EXPECT_EQ(LabelEntry_cr::frmLabelEntry_PadDriveNameTo("labels.rnd"), LabelEntry_cr::TransferFolder() + "/labels.rnd");
    // A path with a folder keeps that folder; ".." is resolved and the case of the name is left
    // alone.
    EXPECT_EQ(LabelEntry_cr::frmLabelEntry_PadDriveNameTo("/tmp/x/../Labels.RND"), "/tmp/Labels.RND");
}

// The same fixture under a name of its own, so the test that needs an outside program can be
// selected separately.
class LabelListingPrintTest : public LabelEntryTest {};

TEST_F(LabelListingPrintTest, TheListingGoesToThePdfTheUserNames) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the program the test fails and is not skipped.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils, installed by scripts/bootstrap)";
    QTemporaryDir dir;
    chooseLanguage("Chinese");
    click(screen->optPrint);
    click(screen->optText);
    click(screen->optRange);
    // The bounds ignore case, and the upper one works on beginnings: "Client Name" is included
    // though it sorts after "cl" as a whole string, while "Address" lies before "b".
    screen->txtFrom->setText("b");
    screen->txtTo->setText("cl");
    boxes->queueInput(dir.filePath("labels.pdf"));
    click(screen->cmdApply);
    ASSERT_TRUE(QFile::exists(dir.filePath("labels.pdf"))) << boxes->texts().join(" | ").toStdString();
    QProcess p;
    p.start(pdftotext, {"-layout", dir.filePath("labels.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList lines;
    // Layout mode pads the columns with blanks; these are reduced to single ones so that the lines
    // can be compared.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) lines << line.simplified();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains("(Translation in Chinese)"));
    EXPECT_TRUE(text.contains("Sorted On: Label")) << text.toStdString();
    // Sorted by English text, from "b" to "cl": Broker (no translation), City, Client Name.
    const qsizetype broker = text.indexOf("1 205 * Broker\n");
    // A line has the running number, the label id and the text, and the translation follows after
    // an empty line. Broker, which has no translation, is marked with an asterisk.
    const qsizetype city = text.indexOf("2 102 City\n\nChengshi");
    const qsizetype client = text.indexOf("3 100 Client Name\n\nKehu Mingcheng");
    // indexOf gives -1 for text not found. With the first position at least 0 and each next one
    // greater, all three are present and in order.
    EXPECT_GE(broker, 0) << text.toStdString();
    EXPECT_GT(city, broker);
    EXPECT_GT(client, city);
    EXPECT_FALSE(text.contains("Address"));
    EXPECT_TRUE(text.contains("<1641>"));
    // The user cancels the file: nothing is written.
    boxes->queueInput(QString());
    // The file of the first run has to go, or the check below would find it.
    QFile::remove(dir.filePath("labels.pdf"));
    click(screen->cmdApply);
    EXPECT_FALSE(QFile::exists(dir.filePath("labels.pdf")));
}

}  // namespace
}  // namespace koru::test
