/*
 * Checks how captions are translated, first the text helpers alone and then TranslateFormLabels
 * over whole forms. A control's tag carries a label number between two hashes. That number is
 * looked up in a record file and, when the file has no text for it, in the database, while a
 * control without a number is looked up by its caption. The first fixture writes the record file
 * into a temporary directory, the second inserts label rows through an open session. Both work
 * through globals for the file name, language and connection, so these must be set before a
 * translation is asked for.
 */
#include "common/text/translate.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

// The number counts only when a second hash closes it. "#5" therefore yields 0 and leaves "5" as
// the rest, while "before#120#name" drops "before" and splits into 120 and "name". Parsing stops
// at the first character that is no digit, so "12abc" is 12 and "abc" is 0. Further hashes belong
// to the rest, as in "z#".
TEST(ParseLabelTag, NumberBetweenTheFirstTwoHashes) {
    struct Case {
        const char* tag;
        qint32 number;
        const char* rest;
    } cases[] = {
        {"before#120#name", 120, "name"}, {"#0017003#", 17003, ""}, {"# 42 #x", 42, "x"},
        {"#5", 0, "5"},                   {"#0#y", 0, "y"},         {"#-3#y", -3, "y"},
        {"#abc#y", 0, "y"},               {"", 0, ""},              {"no hash", 0, ""},
        {"#12abc#z#", 12, "z#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const LabelTag t = ParseLabelTag(c.tag);
        EXPECT_EQ(t.number, c.number);
        EXPECT_EQ(t.rest, c.rest);
    }
}

// Builds a named control with the caption and tag a designed form would give it. The form is the
// Qt parent and deletes the control, so tests keep plain pointers that are valid while the form
// lives.
template <class W>
W* control(QWidget* form, const char* name, const QString& caption, const QString& tag) {
    auto* w = new W(form);
    w->setObjectName(name);
    forms::setCaption(w, caption);
    forms::setTag(w, tag);
    return w;
}

// A caption's text without its access key, wherever the key is marked.
TEST(WithoutAccessKey, TheKeyGoesTheTextStays) {
    // A doubled ampersand is a literal one and not a key, so "D&&B Number" comes back unchanged. A
    // key in parentheses goes together with them, which leaves "(&A)" empty.
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {{"&Add", "Add"},       {"添加(&A)", "添加"}, {"Branc&h Code", "Branch Code"},
                 {"D&&B Number", "D&&B Number"}, {"复制", "复制"},   {"(&A)", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(WithoutAccessKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.plain)) << c.text;
    // The way back: the key A of "&Add" does not occur in the translated text, so it is appended
    // in parentheses.
    EXPECT_EQ(KeepAccessKey(QStringLiteral("&Add"), QString::fromUtf8("添加地址")), QString::fromUtf8("添加地址(&A)"));
}

// Gives each test a fresh label file and cleared session globals. No session is opened here.
class LabelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionState();
        windir = std::make_unique<TempWinDir>();
        // The name is set after ResetSessionState, so the reset cannot undo it, and before any
        // form is translated, since TranslateFormLabels is not passed a file name.
        gstrLabelFilename = windir->file("tplabel2.RND");
        // The record number is the label number in a tag. 123 holds blanks alone, 124 is not
        // written and 999 lies past the end, which gives the tests three ways of finding no text.
        // A failed write ends the test before its body runs.
        ASSERT_TRUE(WriteRecordFile(gstrLabelFilename, kLabelRecordLength,
                                    {{100, "Validierung"}, {120, "  Name2  "}, {121, "Sichern"},
                                     {122, "&Zu"}, {123, "   "}, {125, "Datei"}, {126, "确定"},
                                     {127, "Branch Code"}, {128, "取消(&C)"}, {129, "Beenden"},
                                     {130, "Ablage"}, {131, "邓白氏编码"}, {132, "名称"}}));
    }
    void TearDown() override {
        ResetSessionState();
        windir.reset();
    }
    std::unique_ptr<TempWinDir> windir;
    forms::ScriptedResponder boxes;
};

// With 0 for the connection and no session open, a caption comes from the record file or stays as
// designed.
TEST_F(LabelFileTest, CaptionsFromTheLabelFile) {
    QDialog form;
    form.setWindowTitle("Validations");
    forms::setTag(&form, "#100#keep");
    // The text before the first hash is dropped and the rest, "name", becomes the new tag. Record
    // 120 is padded with blanks on both sides, which must not reach the caption.
    auto* name = control<QLabel>(&form, "lblName", "Name", "x#120#name");
    // Record 121 marks no key, so the designed S is looked for in "Sichern" and marked there.
    // Record 122 marks its own Z, which wins over the designed C of the next button.
    auto* save = control<QPushButton>(&form, "cmdSave", "&Save", "#121#");
    auto* close = control<QPushButton>(&form, "cmdClose", "&Close", "#122#");
    auto* blank = control<QCheckBox>(&form, "chkBlank", "&Blank", "#123#");
    auto* past = control<QLabel>(&form, "lblPast", "Past", "#999#");
    // Without the closing hash there is no number: neither caption nor tag may change.
    auto* single = control<QLabel>(&form, "lblSingle", "Single", "#5");
    // The tag is cut down to "z" even though no caption is found for it.
    auto* empty = control<QLabel>(&form, "lblEmpty", "", "#124#z");
    // A text box shows data and not a caption, so the pass leaves its text and its tag alone.
    auto* edit = control<QLineEdit>(&form, "txtCode", "", "#120#");
    auto* menu = new QAction("File", &form);
    menu->setObjectName("mnuFile");
    forms::setTag(menu, "#125#");

    TranslateFormLabels(&form, "CHN", "2", 0);

    EXPECT_EQ(form.windowTitle(), "Validierung");
    EXPECT_EQ(forms::Tag(&form), "keep");
    EXPECT_EQ(name->text(), "Name2");
    EXPECT_EQ(forms::Tag(name), "name");
    EXPECT_EQ(save->text(), "&Sichern");
    EXPECT_EQ(close->text(), "&Zu");
    EXPECT_EQ(blank->text(), "&Blank");  // a blank record keeps the designed caption
    EXPECT_EQ(past->text(), "Past");
    EXPECT_EQ(single->text(), "Single");
    EXPECT_EQ(forms::Tag(single), "#5");
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(forms::Tag(empty), "z");
    EXPECT_EQ(forms::Tag(edit), "#120#");
    EXPECT_EQ(menu->text(), "File");  // menu items are translated by text only
    EXPECT_EQ(forms::Tag(menu), "#125#");

    // A second pass finds no numbers left and keeps what the first one gave.
    TranslateFormLabels(&form, "CHN", "2", 0);
    EXPECT_EQ(name->text(), "Name2");
}

// A translated caption keeps the designed access key, also where the translation has no letter
// of it; one the translation marks itself stays as it is.
TEST_F(LabelFileTest, TranslatedCaptionsKeepTheirAccessKeys) {
    QDialog form;
    // The key is placed by the first rule that fits: a mark in the translation itself, the
    // designed letter where it occurs, the first letter of a Latin text, and last the designed key
    // in parentheses after the text.
    const struct {
        const char* designed;
        int label;
        const char* shown;
    } cases[] = {
        {"&OK", 126, "确定(&O)"},
        {"Branc&h Code", 127, "Branc&h Code"},  // the same text: the same place
        {"&Cancel", 128, "取消(&C)"},
        {"E&xit", 129, "&Beenden"},  // a Latin text without the key: its first letter
        {"&File", 130, "&Ablage"},
    };
    // The buttons share one object name, so the vector's order is what ties a button to its case.
    std::vector<QPushButton*> buttons;
    for (const auto& c : cases)
        buttons.push_back(control<QPushButton>(&form, "cmd", QString::fromUtf8(c.designed),
                                               QStringLiteral("#%1#").arg(c.label)));
    // A label's "&" is an access key only with a buddy; without one the label shows it as it is.
    auto* shown = control<QLabel>(&form, "lblDBNumber", QStringLiteral("D&B Number"), QStringLiteral("#131#"));
    auto* keyed = control<QLabel>(&form, "lblName", QStringLiteral("&Name"), QStringLiteral("#132#"));
    // The buddy has to be set before the pass, because it decides whether the "&" of this label is
    // treated as a key.
    keyed->setBuddy(new QLineEdit(&form));
    TranslateFormLabels(&form, "CHN", "2", 0);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(cases[i].shown)) << i;
    EXPECT_EQ(shown->text(), QString::fromUtf8("邓白氏编码"));
    EXPECT_EQ(keyed->text(), QString::fromUtf8("名称(&N)"));
}

TEST_F(LabelFileTest, MissingLabelFileStopsThePass) {
    // The directory exists and the file does not. The error has to reach the caller.
    gstrLabelFilename = windir->file("missing.RND");
    QDialog form;
    form.setWindowTitle("Validations");
    EXPECT_THROW(TranslateFormLabels(&form, "CHN", "2", 0), RuntimeError);
}

// Adds label rows to the session that SessionTest opens, and translates into language 2.
class TranslateFromDatabase : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        gstrRefGroupCd = "CHN";
        gstrLanguageID = "2";
        // Language 1 holds the text that is searched for and language 2 its translation, joined by
        // label_id. 990003 and 990004 share the text "Twice" to make the search ambiguous. 990007
        // has no row in language 1, so it can be reached by its number alone.
        for (const char* sql : {
                 "insert into tlabel (label_id, language_id, label_text) values (990001, 1, 'Renewal')",
                 "insert into tlabel (label_id, language_id, label_text) values (990001, 2, 'RENEWAL-2')",
                 "insert into tlabel (label_id, language_id, label_text) values (990002, 1, 'Enquiry')",
                 "insert into tlabel (label_id, language_id, label_text) values (990002, 2, 'ENQUIRY-2')",
                 "insert into tlabel (label_id, language_id, label_text) values (990003, 1, 'Twice')",
                 "insert into tlabel (label_id, language_id, label_text) values (990003, 2, 'first')",
                 "insert into tlabel (label_id, language_id, label_text) values (990004, 1, 'Twice')",
                 "insert into tlabel (label_id, language_id, label_text) values (990004, 2, 'second')",
                 "insert into tlabel (label_id, language_id, label_text) values (990005, 1, 'Amp')",
                 "insert into tlabel (label_id, language_id, label_text) values (990005, 2, '&')",
                 "insert into tlabel (label_id, language_id, label_text) values (990006, 1, 'It''s')",
                 "insert into tlabel (label_id, language_id, label_text) values (990006, 2, ' quoted ')",
                 "insert into tlabel (label_id, language_id, label_text) values (990007, 2, 'By number')",
             })
            ASSERT_EQ(ExecuteSQLCommand(sql), 1) << sql;
        // Drops whatever set-up reported, so that a later look at the boxes sees the messages of
        // the translation calls.
        boxes->clear();
    }
    // With -1 the text is searched for. With a label number the number decides, so "x" with 990007
    // gives "By number".
    QString translate(const QString& text, qint32 n = -1) {
        return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, text, n);
    }
};

TEST_F(TranslateFromDatabase, TextsAndTheirFallbacks) {
    EXPECT_EQ(translate("Renewal"), "RENEWAL-2");
    EXPECT_EQ(translate("Twice"), "second");      // the last row counts
    EXPECT_EQ(translate("Amp"), "Amp");           // "&" means no translation
    EXPECT_EQ(translate("No label has this"), "No label has this");   // no row
    EXPECT_EQ(translate("It's"), " quoted ");     // quoted safely, returned untrimmed
    EXPECT_EQ(translate("x", 990007), "By number");
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_F(TranslateFromDatabase, BlankLabelRecordAsksTheDatabase) {
    windir = std::make_unique<TempWinDir>();
    gstrLabelFilename = windir->file("tplabel2.RND");
    // The one record written is 990002, so the file has no text for the tag's 990007 and the
    // database is asked by number.
    ASSERT_TRUE(WriteRecordFile(gstrLabelFilename, kLabelRecordLength, {{990002, "   "}}));
    ASSERT_TRUE(gbMainSessionOpen);
    QDialog form;
    auto* label = control<QLabel>(&form, "lblA", "&Whatever", "#990007#");
    label->setBuddy(new QLineEdit(&form));
    // Without a number in the tag the caption itself is searched for.
    auto* byText = control<QLabel>(&form, "lblB", "Enquiry", "");
    TranslateFormLabels(&form, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // "By number" has no W to carry the designed key of "&Whatever", so its first letter takes it.
    EXPECT_EQ(label->text(), "&By number");
    EXPECT_EQ(byText->text(), "ENQUIRY-2");
}

// The mode in gstrAppMode decides how the title is put together: "NS" leaves the designed one,
// "rs" and "IS" put a word before the translated title, "QS" puts words after it, and "CS" takes
// the second title. Lower case counts as well.
TEST_F(TranslateFromDatabase, TransactionTitles) {
    QWidget screen;
    screen.setObjectName("frmPremSumm");
    screen.setWindowTitle("designed");
    gstrAppMode = "NS";
    SetTransactionTitle(&screen, "Premium Summary", "KORU Unlabelled Summary");
    EXPECT_EQ(screen.windowTitle(), "designed");
    // The title is translated too (the premium summary's label); the other title has no label.
    const QString title = QString::fromUtf8("保费汇总");
    gstrAppMode = "rs";
    SetTransactionTitle(&screen, "Premium Summary", "KORU Unlabelled Summary");
    EXPECT_EQ(screen.windowTitle(), "RENEWAL-2 - " + title);
    gstrAppMode = "QS";
    // The trailing blanks must not keep the record type from being recognised.
    gstrRecordTypeCd = "V  ";
    SetTransactionTitle(&screen, "Premium Summary", "KORU Unlabelled Summary");
    EXPECT_EQ(screen.windowTitle(), title + " -  RENEWAL-2 ENQUIRY-2");
    gstrAppMode = "IS";
    SetTransactionTitle(&screen, "Premium Summary", "KORU Unlabelled Summary");
    // No label was inserted for this word, so the expected text is asked from the same translation
    // instead of being fixed here.
    EXPECT_EQ(screen.windowTitle(), TranslateLabel(QStringLiteral("Reinstatement")) + " - " + title);
    gstrAppMode = "CS";
    SetTransactionTitle(&screen, "Premium Summary", "KORU Unlabelled Summary");
    EXPECT_EQ(screen.windowTitle(), "KORU Unlabelled Summary");
    gstrAppMode.clear();
    gstrRecordTypeCd.clear();
}

}  // namespace
}  // namespace koru::test
