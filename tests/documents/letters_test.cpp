// Letters of the policy in work built from a template by a key source: folders and file names, the
// recreate question, failing and cancelled keys, refused transactions, failures reported with the
// word processor shown again, a word processor that went away, and the worksheet's active cell.
#include "documents/letters.h"

#include "common/dialogs/frmDocumentDialog.h"
#include "documents/letter_text.h"
#include "documents/word.h"
#include "platform/forms/registry.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "tests/documents/letters_fixture.h"
#include "tests/worksheet/worksheet_server_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <map>

namespace koru::test {
namespace KORU_FILE_NS {

using State = MergeKeyValue::State;

// Answers from a table; an unknown key answers "".
class TableKeys : public MergeKeySource {
public:
    // Each request is noted before the lookup, so asked holds the keys in the order the build
    // reached them, repeats included. The tests read it to see how far a build went, or that it
    // read no key.
    MergeKeyValue GetMergeKeyValue(const QString& key) override {
        asked << key;
        const auto it = values.find(key);
        return it == values.end() ? MergeKeyValue{} : it->second;
    }
    std::map<QString, MergeKeyValue> values;
    QStringList asked;
};

MergeKeyValue answered(const QString& text) { return {State::Answered, text}; }

// The text of a letter file as a reader sees it, header first.
QString letterText(const QString& path) {
    // A file that cannot be opened gives a marker text instead of a crash, so the comparison in
    // the calling test fails and prints the marker.
    auto doc = wordproc::Document::open(path);
    if (!doc) return QStringLiteral("<no document>");
    QTextDocument shown;
    doc->renderTo(&shown);
    return shown.toPlainText();
}

// Fixture of a new-business transaction with its own letters and templates folders, a table of key
// values and a hook that notes documents instead of showing them. A test changes one of these and
// then builds a letter.
class LetterTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before the rest works on a half-made session.
        if (HasFatalFailure()) return;
        writeLetterMessages(testMessages());
        gstrLetterRootPath = dir.filePath("letters/");
        gstrLetterTemplatePath = dir.filePath("templates/");
        // Only the templates folder is made. The letters folder stays absent, so a test can tell
        // whether a build has made it.
        ASSERT_TRUE(QDir().mkpath(gstrLetterTemplatePath));
        // {INSURED|NAME} is cut into two runs, so the build has to find a key that no single run
        // holds whole. "Business:" is followed directly by its key; the blank in the finished line
        // comes from the value " Shops".
        ASSERT_TRUE(writeLetterTemplate(gstrLetterTemplatePath + "CA_Undranal.docx",
                                        {"To {BROKER}", "Insured: {INSURED|NAME}", "Business:{INSUREDBUSINESS}"},
                                        "Analysis {REFERRALTYPE}"));
        gstrAppMode = "NS";
        gstrRefNo = "W000000042";
        // Ten blanks mean that there is no policy number yet, which puts the letter in the WIP
        // folder.
        gstrPolicyNo = QString(10, u' ');
        gstrRenewalCertNo = "000000";
        keys.values = {{"{BROKER}", answered("Anna Broker")},
                       {"{INSUREDNAME}", answered("Wang Trading Ltd")},
                       {"{INSUREDBUSINESS}", answered(" Shops")},
                       {"{REFERRALTYPE}", answered("N TBA")}};
        wordproc::setShowDocumentSeam([this](const QString& path, bool) {
            shown << path;
            return true;
        });
    }
    void TearDown() override {
        // Both hooks outlive a test and may hold the address of the fixture or of a test's locals,
        // so they are emptied before those could be used again.
        wordproc::setShowDocumentSeam({});
        forms::setModalHandler({});
        SessionTest::TearDown();
    }

    QString wipLetter() const { return gstrLetterRootPath + "New Business/Underwriting/WIP/NBUW-W000000042.docx"; }
    // Null both when gobjWord is empty and when it holds another kind of session; the tests use it
    // after a build has put a CWord there.
    CWord* word() const { return dynamic_cast<CWord*>(gobjWord.get()); }

    QTemporaryDir dir;
    TableKeys keys;
    QStringList shown;
};

TEST_F(LetterTest, TheFirstLetterOfANewWipMakesItsFoldersAsksNothingAndIsShown) {
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
    // The body's keys are read first and the header's last, although letterText puts the header's
    // line first.
    EXPECT_EQ(keys.asked, QStringList({"{BROKER}", "{INSUREDNAME}", "{INSUREDBUSINESS}", "{REFERRALTYPE}"}));
    // The empty last entry comes from the line break that ends the rendered text.
    EXPECT_EQ(letterText(wipLetter()).split(u'\n'),
              QStringList({"Analysis N TBA", "To Anna Broker", "Insured: Wang Trading Ltd", "Business: Shops", ""}));
    EXPECT_EQ(shown, QStringList{wipLetter()});
    ASSERT_TRUE(word());
    EXPECT_TRUE(word()->Visible());
    // The saved time decides what a later request does: with one it asks before rebuilding,
    // without one it rebuilds at once.
    EXPECT_FALSE(word()->GetTimeSaved(wipLetter()).isEmpty());
    EXPECT_FALSE(QFile::exists(gstrLetterRootPath + "New Business/Underwriting/WIP/Temp.docx")) << "no working file left";
}

// Yes builds the letter again with today's values, No opens it as it is, Cancel stops: nothing saved.
TEST_F(LetterTest, ASecondRequestAsksWhetherToRecreate) {
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    // The value changes after the first build, so the broker's line tells whether the file is
    // still the first letter or a new one.
    keys.values["{BROKER}"] = answered("Ben Broker");
    // The order of the rows matters: No and Cancel must still find Anna in the file, so Yes, which
    // replaces her with Ben, comes last.
    const struct {
        int reply;
        LetterResult result;
        const char* broker;
    } cases[] = {
        {forms::vbNo, LetterResult::Opened, "To Anna Broker"},
        {forms::vbCancel, LetterResult::Stopped, "To Anna Broker"},
        {forms::vbYes, LetterResult::Built, "To Ben Broker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        boxes->clear();
        keys.asked.clear();
        boxes->queueAnswer(c.reply);
        EXPECT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), c.result);
        ASSERT_EQ(boxes->boxes().size(), 1);
        const forms::RecordedBox& box = boxes->boxes().front();
        EXPECT_EQ(box.title, "Recreate Document");
        EXPECT_EQ(box.text, "If policy information has changed then you should recreate the Underwriting Analysis "
                            "Document.\rWould you like to recreate the document?\r\rWARNING: If you recreate, previous "
                            "user entered information will be lost.");
        EXPECT_EQ(box.buttons(), forms::vbYesNoCancel);
        EXPECT_EQ(box.icon(), forms::vbQuestion);
        // Keys are read only for a rebuild; opening the letter or stopping must not put a single
        // key to the source.
        EXPECT_EQ(keys.asked.isEmpty(), c.result != LetterResult::Built);
        EXPECT_TRUE(letterText(wipLetter()).split(u'\n').contains(c.broker));
        EXPECT_TRUE(word()->Visible()) << "never left hidden";
    }
    boxes->clear();
    // The letter exists with a saved time at this point, so only the false argument keeps the
    // question away.
    EXPECT_EQ(ConfirmRecreateDocument(wipLetter(), false, "Underwriting Analysis"), RecreateAnswer::Build);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << "not asking builds without a question";
}

TEST_F(LetterTest, ALetterFileWithoutASavedTimeIsRebuiltWithoutAQuestion) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(wipLetter()).path()));
    // This file comes from the test's own DOCX writer and not from the word processor, so it has
    // no saved time and its text is replaced unasked.
    ASSERT_TRUE(writeLetterTemplate(wipLetter(), {"saved elsewhere"}));
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_TRUE(letterText(wipLetter()).contains("To Anna Broker"));
}

TEST_F(LetterTest, LetterFilesByTransactionAndLetter) {
    // With NS the policy number only picks the folder, WIP or Policy, and the file keeps the
    // reference number. With RS the file takes the policy number and the renewal number without
    // its zeros: 000002 gives RE2 and six blanks give RE0.
    const struct {
        const char* mode;
        const char* policy;
        const char* renewal;
        bool referral;
        const char* path;  // under the root; empty: no letter
    } cases[] = {
        {"NS", "", "000000", false, "New Business/Underwriting/WIP/NBUW-W000000042.docx"},
        {"NS", "", "000000", true, "New Business/Underwriting/WIP/NBRF-W000000042.docx"},
        {"NS", "PA00001001", "000000", false, "New Business/Underwriting/Policy/NBUW-W000000042.docx"},
        {"RS", "P000123456", "000002", false, "Renewals/Underwriting/RE2UW-P000123456.docx"},
        {"RS", "P000123456", "      ", true, "Renewals/Underwriting/RE0RF-P000123456.docx"},
        {"ES", "P000123456", "000000", false, ""},
        {"QS", "P000123456", "000000", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.policy);
        gstrAppMode = c.mode;
        // Padding to ten characters turns the empty entries into the ten blanks that stand for no
        // policy number.
        gstrPolicyNo = QString(c.policy).leftJustified(10);
        gstrRenewalCertNo = c.renewal;
        const LetterKind kind = c.referral ? ReferralLetter() : UnderwritingAnalysisLetter();
        const QString name = LetterFileName(kind);
        // An empty name means that the transaction has no such letter, and the folder is then not
        // asked for. The root is cut off so that the table can hold paths relative to it.
        EXPECT_EQ(name.isEmpty() ? QString() : LetterFolder().mid(gstrLetterRootPath.size()) + name, c.path);
    }
    gstrMajorlineCd = "23";
    EXPECT_EQ(LetterTemplateFile(UnderwritingAnalysisLetter()), gstrLetterTemplatePath + "FL_Undranal.docx");
    EXPECT_EQ(LetterTemplateFile(ReferralLetter()), gstrLetterTemplatePath + "CH_REFERRAL.docx");
}

TEST_F(LetterTest, AFailingKeyStaysAsWrittenAndIsNamedInOneBoxAfterTheBuild) {
    // The failed answers carry a text of their own, "0", to prove that the state decides and that
    // this text never gets into the letter.
    keys.values["{BROKER}"] = {State::Failed, "0"};
    keys.values["{REFERRALTYPE}"] = {State::Failed, "0"};
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    // Both failures share one box, listed in the order the keys were read, and the letter still
    // counts as built.
    EXPECT_EQ(boxes->texts(), QStringList{"These merge keys could not be filled and stand in the letter as written:\r"
                                          "{BROKER}\r{REFERRALTYPE}"});
    const QString text = letterText(wipLetter());
    EXPECT_TRUE(text.contains("To {BROKER}")) << text.toStdString();
    EXPECT_TRUE(text.contains("Analysis {REFERRALTYPE}"));
    EXPECT_FALSE(text.contains("To 0"));
}

TEST_F(LetterTest, AOtherTransactionIsRefusedBeforeAnythingIsMade) {
    gstrAppMode = "ES";
    EXPECT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Refused);
    EXPECT_EQ(boxes->texts(), QStringList{"Letters are written for new business and renewals only; this transaction has none."});
    // The transaction is checked before the word session is made; a build that fails or is
    // cancelled later leaves gobjWord set.
    EXPECT_FALSE(gobjWord);
    EXPECT_FALSE(QFileInfo::exists(gstrLetterRootPath));
    EXPECT_TRUE(keys.asked.isEmpty());
}

TEST_F(LetterTest, ACancelledKeyQuestionStopsTheLetterWithNothingSaved) {
    keys.values["{INSUREDNAME}"] = {State::Cancelled, ""};
    EXPECT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Stopped);
    EXPECT_FALSE(QFileInfo::exists(wipLetter()));
    // The cancel at the second key ends the reading, so the business and the header's key are not
    // reached.
    EXPECT_EQ(keys.asked, QStringList({"{BROKER}", "{INSUREDNAME}"}));
    // A null answer means that no open document has the working name. One left open would still be
    // there when the next letter is built.
    EXPECT_EQ(word()->ActivateDocument(QString::fromLatin1(kLetterWorkingName)), nullptr) << "the working document is closed";
    EXPECT_TRUE(word()->Visible());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(LetterTest, AMissingTemplateIsReportedTheWorkClosedAndTheWordProcessorShown) {
    // The failure comes after the word session has been made, so the build has to clean up: close
    // the working document, show the word processor again and save nothing.
    QFile::remove(gstrLetterTemplatePath + "CA_Undranal.docx");
    EXPECT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Failed);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_TRUE(boxes->boxes().front().text.startsWith("The letter could not be made, and nothing was saved: "));
    EXPECT_TRUE(boxes->boxes().front().text.contains("CA_Undranal.docx"));
    EXPECT_EQ(boxes->boxes().front().icon(), forms::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(wipLetter()));
    EXPECT_EQ(word()->ActivateDocument(QString::fromLatin1(kLetterWorkingName)), nullptr);
    EXPECT_TRUE(word()->Visible());
}

TEST_F(LetterTest, AWordProcessorClosedSinceTheLastLetterIsReplacedByANewOne) {
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    // Kept only as an address to compare with; the object behind it may be gone once gobjWord is
    // replaced.
    const WordSession* first = gobjWord.get();
    wordproc::CloseWordProcessorsForTest();
    // With the letter gone the second build has no reason to ask about recreating, so any box
    // would have to come from the closed word processor.
    QFile::remove(wipLetter());
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    EXPECT_NE(gobjWord.get(), first);
    EXPECT_FALSE(word()->AutomationError());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(LetterTest, TheWorksheetLetterMovesTheActiveCellAndAsksForAnUndefinedBusiness) {
    RatingScreenFixture rating;
    // Row 1 has a name in column 2 and none in column 3, row 2 the other way round. The cases
    // below rest on this.
    forms::Grid* grid = rating.sprRating();
    grid->setMaxRows(2);
    grid->setMaxCols(3);
    grid->setTextMatrix(1, 1, "Location 1");
    grid->setTextMatrix(1, 2, "Public liability");
    grid->setTextMatrix(2, 3, "Products");
    // "Undefined" is the answer that makes the worksheet's letter ask for the business itself.
    keys.values["{INSUREDBUSINESS}"] = answered("Undefined");
    QStringList asked;
    // Plays the user: 1 accepts the dialog and 0 turns away other screens. The offered answer is
    // noted before it is overwritten.
    forms::setModalHandler([&](QWidget* screen) {
        auto* dialog = qobject_cast<frmDocumentDialog*>(screen);
        if (!dialog) return 0;
        asked << dialog->m_strCaption << dialog->m_strQuestion << dialog->m_vAnswer.toString();
        EXPECT_FALSE(dialog->m_bAllowNull);
        // The line break typed here has to become a blank in the letter, which ends up with "Shops
        // and offices" on one line.
        dialog->m_vAnswer = QStringLiteral("Shops\nand offices");
        return 1;
    });
    // A cell in column 1, or an empty one in column 3, sends the active cell to column 2 of the
    // same row: 1,1 and 3,1 both end at 2,1. The filled cell 3,2 and the section cell 2,1 stay.
    const struct {
        int col, row;
        int wantCol, wantRow;
    } cases[] = {{1, 1, 2, 1}, {3, 1, 2, 1}, {3, 2, 3, 2}, {2, 1, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.col).arg(c.row).toStdString());
        grid->SetActiveCell(c.col, c.row);
        // Removed so that each pass builds anew instead of asking whether to recreate.
        QFile::remove(wipLetter());
        ASSERT_EQ(ShowUnderwritingAnalysisLetter(keys), LetterResult::Built);
        EXPECT_EQ(grid->ActiveCol(), c.wantCol);
        EXPECT_EQ(grid->ActiveRow(), c.wantRow);
    }
    // Later passes may add their own entries, so only the first dialog's caption, question and
    // empty starting answer are compared.
    EXPECT_EQ(asked.mid(0, 3), QStringList({"Business Description", "Please enter a description of the Business.", ""}));
    EXPECT_TRUE(letterText(wipLetter()).contains("Business: Shops and offices"));
}

// The demo office's underwriting-analysis letter, as installed beside the program: every key of it
// is filled, in the body, its claims table and its header.
TEST_F(LetterTest, TheDemoUnderwritingAnalysisLetterHoldsEveryValue) {
    gstrLetterTemplatePath = QCoreApplication::applicationDirPath() + "/letters/";
    ASSERT_TRUE(QFileInfo::exists(LetterTemplateFile(UnderwritingAnalysisLetter())));
    const QStringList demoKeys = {
        "{BROKER}", "{BROKERADDRESS}", "{INSUREDNAME}", "{INSUREDBUSINESS}", "{EFFDATE}", "{INEFFDATE}",
        "{POLICYFORM}", "{PREMIUM}", "{GOVERNTAX}", "{TOTALPREMIUM}", "{OCCURANCELIMIT}", "{AGGREGATELIMIT}",
        "{DEDUCTIBLE}", "{BROKERCOMMISSION}", "{EXPOSUREBASETOTAL}", "{POLICYYEAR}", "{GPW}", "{CLAIMSPAIDAMOUNT}",
        "{CLAIMSOSAMOUNT}", "{CLAIMSINCRDAMOUNT}", "{ZUBLOSSRATIO}", "{BURNINGCOST}", "{GPWTOTAL}",
        "{CLAIMSPAIDAMOUNTTOTAL}", "{CLAIMSOSAMOUNTTOTAL}", "{CLAIMSINCRDAMOUNTTOTAL}", "{ZUBLOSSRATIOTOTAL}",
        "{BURNINGCOSTTOTAL}", "{ENDORSEMENTNO}", "{RENEWALNO}", "{REFERRALTYPE}"};
    keys.values.clear();
    // Each key gets a value made from its own name without the braces, {BROKER} giving "v-broker",
    // so a missing value can be traced to its key.
    for (const QString& key : demoKeys) keys.values[key] = answered("v-" + key.mid(1, key.size() - 2).toLower());
    keys.values["{BROKERADDRESS}"] = answered("Room 1201\rGolden Tower\rShanghai");
    keys.values["{POLICYYEAR}"] = answered("2024\r2025\r");
    ASSERT_EQ(BuildLetter(UnderwritingAnalysisLetter(), keys), LetterResult::Built);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    QStringList asked = keys.asked;
    // A key may stand in the template more than once and is then asked again, so only the set of
    // keys is compared. Equal sets mean that the template holds each listed key and no other.
    asked.removeDuplicates();
    EXPECT_EQ(QSet<QString>(asked.begin(), asked.end()), QSet<QString>(demoKeys.begin(), demoKeys.end()));
    const QString text = letterText(wipLetter());
    for (const auto& [key, value] : keys.values)
        for (const QString& line : value.text.split(u'\r', Qt::SkipEmptyParts)) {
            SCOPED_TRACE(key.toStdString());
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
    // A key left unfilled would stay in the text with its brace.
    EXPECT_FALSE(text.contains(u'{')) << text.toStdString();
    EXPECT_TRUE(text.split(u'\n').contains("Golden Tower")) << "a line of its own";
}

TEST(LetterTracking, OpenLettersTakeTheFirstEmptyEntryOnceAndAreDeletedWhenRemoved) {
    QTemporaryDir dir;
    const QString a = dir.filePath("A.docx"), b = dir.filePath("B.docx");
    // Only B is made on disk, to show that removing an entry deletes its file. A is tracked
    // without existing.
    QFile file(b);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList open = {"", "", ""};
    EXPECT_EQ(TrackOpenDocument(open, a, false), 0);
    EXPECT_EQ(TrackOpenDocument(open, b, false), 1);
    // The answer is the first empty entry whether or not it gets used: A is already listed, so 2
    // comes back and the list stays as it was.
    EXPECT_EQ(TrackOpenDocument(open, a, false), 2) << "listed once";
    EXPECT_EQ(open, QStringList({a, b, ""}));
    // The empty entry is found before the removal, so the answer is still 2 although entry 1 is
    // empty afterwards.
    EXPECT_EQ(TrackOpenDocument(open, b, true), 2);
    EXPECT_EQ(open, QStringList({a, "", ""}));
    EXPECT_FALSE(QFile::exists(b));
    // A list without an empty entry is not made longer; the new letter is left out and -1 says so.
    QStringList full = {a};
    EXPECT_EQ(TrackOpenDocument(full, b, false), -1);
    EXPECT_EQ(full, QStringList{a});
}

TEST(LetterText, ReplaceInTextAndTheLettersProperCase) {
    // In the second row each of the six blanks becomes a zero, one before 12.5 and five after it,
    // giving 012.500000. An empty search text leaves the text alone.
    const struct {
        const char* text;
        const char* replacement;
        const char* search;
        const char* result;
    } replacements[] = {
        {"a\n\nb", "", "\n", "ab"},
        {" 12.5     ", "0", " ", "012.500000"},
        {"x", "xx", "x", "xx"},  // a replacement holding the search text is not searched again
        {"", "0", " ", ""},
        {"abc", "z", "", "abc"},
    };
    for (const auto& r : replacements) {
        SCOPED_TRACE(r.text);
        QString text = r.text;
        ReplaceInText(text, r.replacement, r.search);
        EXPECT_EQ(text, r.result);
    }
    // A capital follows the start of the text, a blank or a line feed, and the other letters
    // become small. A hyphen, an apostrophe or a lone carriage return starts no new word, hence
    // "Mixed-case", "O'brien" and "A\rb".
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"ROOM 1201, GOLDEN TOWER", "Room 1201, Golden Tower"},
        {"SHANGHAI\r\nCHINA", "Shanghai\r\nChina"},
        {"mIxEd-CASE o'BRIEN", "Mixed-case O'brien"},
        {"a\rb", "A\rb"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = c.text;
        LetterProperCaseText(text);
        EXPECT_EQ(text, c.result);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
