// The remarks editor on the real engine: a stored list opened into its grid, adding, updating and
// deleting under the one-day rule, the checks of an edit, and the save that replaces the stored
// list all or nothing.
#include "common/ui/remarks.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/locale.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the remarks editor through its click handlers as a user would, and compares the grid, the
// edit controls and the rows of ttext. Remarks are put straight into the table with store(),
// opened with open(), edited in the grid and written by RemarksSave; until then the table keeps
// its old list. The two buttons share their handlers between states: the first is Add or Update,
// the second Delete or Cancel, so the order of clicks decides what a click does.
constexpr qint32 kListId = 71;

// Holds the screen and the controls handed to RemarksOpen. The tests reach the editor's state
// through Remarks() and the stored rows through the server of the session.
class RemarksEditorTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, "MM/dd/yyyy");
        winapi::SetLocaleInfo(winapi::LOCALE_SDATE, "/");
        winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "0");
        // Cleared so that no date format of an earlier test is left when LoadShortDateFormat runs.
        // The locale has to be set before that call.
        giDateOrder = giMonthWidth = giDayWidth = 0;
        ASSERT_TRUE(LoadShortDateFormat());
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        // Mixed case on purpose: remarks signed by this login must show and store "tester".
        gstrLoginID = "TeStEr";
        gstrRefNo = "W71";
        gstrWipIterNo = "1";
        // The controls are made with new and without a parent. From here on the screen owns them
        // and deletes them with itself.
        for (QWidget* w : std::initializer_list<QWidget*>{grid, text, types, first, second}) w->setParent(&screen);
    }
    // Closes the editor before the session goes. After tests that closed it themselves this is a
    // second close.
    void TearDown() override {
        RemarksClose();
        SessionTest::TearDown();
    }

    // A stored remark of list 71, dated that many days before today.
    void store(int line, int daysAgo, const char* user, const char* remark, const char* type = "02",
               const char* owner = "C") {
        // Written past the editor, so a test can store dates, users and types that the editor
        // would not produce. Office and group must match the globals set in SetUp, or the editor
        // would not find the rows.
        server->sql("INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, "
                    "text_dt, text_desc, comment_type_cd) VALUES (?, '001', 'CHN001', ?, ?, ?, ?, ?, ?)",
                    {owner, kListId, line, user, QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate) + "T00:00:00.000",
                     remark, type});
    }
    void open(qint32 id = kListId, const char* owner = "C") {
        RemarksOpen("8000002   ", id, owner, &screen, grid, text, types, first, second);
    }
    // owner, id, sequence, user, text, type of every stored remark, top of the list first.
    QStringList stored() {
        // The highest line number stands at the top of the grid, so descending order lets this
        // list be compared with the grid row by row.
        QStringList out;
        for (const auto& row : server->sql("SELECT text_type_cd, text_id, line_no, user_id, text_desc, comment_type_cd "
                                           "FROM ttext ORDER BY text_id, line_no DESC")
                                   .rows) {
            QStringList cols;
            // Trimming removes column padding, but it also hides leading or trailing blanks in a
            // stored text.
            for (const QVariant& v : row) cols << v.toString().trimmed();
            out << cols.join('|');
        }
        return out;
    }
    // Row 0 is the heading. Columns are 0 type code, 1 date, 2 user and 3 text.
    QString cell(int row, int col) const { return grid->TextMatrix(row, col); }
    // findText gives -1 for a description that is not offered, which leaves no type chosen.
    void chooseType(const QString& description) { types->setCurrentIndex(types->findText(description)); }
    // A remark typed as a user adds it: Add, a type, the text, Update.
    void addRemark(const QString& remark, const QString& type = "General") {
        // The first click starts the add and the second one, on the same handler, takes it into
        // the grid. Type and text must be filled in between.
        RemarkAddClick();
        chooseType(type);
        text->setText(remark);
        RemarkAddClick();
    }
    static QString today() { return DateToText(QDate::currentDate()); }

    QWidget screen;
    forms::Grid* grid = new forms::Grid;
    QLineEdit* text = new QLineEdit;
    QComboBox* types = new QComboBox;
    QPushButton* first = new QPushButton;
    QPushButton* second = new QPushButton;
};

TEST_F(RemarksEditorTest, OpensTheStoredListNewestFirstWithTheTypesUsersMayChoose) {
    store(1, 10, "Anna", "older");
    // Blanks around the text, a user in capitals and a type that is not offered: the grid has to
    // show "newer" and "bob", and the type box nothing.
    store(2, 3, "BOB", "  newer  ", "05");
    open();
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(cell(0, 1), "Date");
    EXPECT_EQ(cell(1, 3), "newer");
    EXPECT_EQ(cell(1, 2), "bob");
    EXPECT_EQ(cell(1, 1), DateToText(QDate::currentDate().addDays(-3)));
    EXPECT_EQ(cell(2, 3), "older");
    EXPECT_EQ(cell(2, 0), "02");
    // The system's type is not offered, so the newest remark (of that type) shows none.
    QStringList offered;
    for (int i = 0; i < types->count(); ++i) offered << types->itemText(i);
    EXPECT_EQ(offered, (QStringList{"General", "Underwriting", "Renewal", "Claims"}));
    EXPECT_EQ(text->text(), "newer");
    EXPECT_EQ(types->currentIndex(), -1);
    // Browsing: the edit controls are locked, the buttons read Add and Delete.
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(types->isEnabled());
    EXPECT_EQ(first->text(), "&Add");
    EXPECT_EQ(second->text(), "&Delete");

    // Moving the row alone does not fill the edit controls; the click handler does. Type "02" of
    // the older remark then shows as Underwriting.
    grid->setRow(2);
    RemarkGridClick();
    EXPECT_EQ(text->text(), "older");
    EXPECT_EQ(types->currentText(), "Underwriting");
}

TEST_F(RemarksEditorTest, ANewOwnerGetsItsIdAtOkAndOnlyRemarksAddedAreWritten) {
    // Id 0 stands for an owner without a list. The grid still has two rows, the heading and one
    // blank row, so emptiness is asked of IsRemarkGridEmpty and not of the row count.
    open(0);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_TRUE(IsRemarkGridEmpty());
    ASSERT_TRUE(RemarksSave());
    // Closing returns the id that the save gave out, even though no remark was there to write.
    const qint32 id = RemarksClose();
    EXPECT_GT(id, 0);
    EXPECT_EQ(glSavedRemarksId, id);
    EXPECT_TRUE(stored().isEmpty());

    // Adding to the empty grid fills its one row in place, signed in lower case, dated today.
    open(0, "PO");
    addRemark("first");
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(cell(1, 1), today());
    EXPECT_EQ(cell(1, 2), "tester");
    EXPECT_EQ(cell(1, 0), "1");
    ASSERT_TRUE(RemarksSave());
    const qint32 second = RemarksClose();
    // The first id counts as used although its list left no row in ttext, so ids cannot be worked
    // out from the rows there.
    EXPECT_NE(second, id);
    // The "PO" list is kept under the client's owner type.
    EXPECT_EQ(stored(), QStringList{QString("C|%1|1|tester|first|1").arg(second)});
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(RemarksEditorTest, SaveReplacesTheListNumberedFromTheTopAndKeepsTheAuthorsOfUnchangedRemarks) {
    store(1, 0, "anna", "kept");
    store(2, 0, "bob", "to change");
    open();
    grid->setRow(1);
    RemarkGridDblClick();
    ASSERT_EQ(Remarks().state, kRemarksUpdate);
    EXPECT_EQ(first->text(), "&Update");
    EXPECT_EQ(second->text(), "Ca&ncel");
    text->setText("changed");
    RemarkAddClick();
    EXPECT_EQ(Remarks().state, kRemarksBrowse);
    EXPECT_EQ(cell(1, 1), today()) << "an update keeps the date";
    addRemark("added", "Claims");
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(cell(1, 3), "added");

    ASSERT_TRUE(RemarksSave());
    // Three rows are numbered 3, 2, 1 from the top. The changed remark is now signed by tester and
    // carries the code from the type box, "2", while the untouched one keeps both anna and its
    // "02".
    EXPECT_EQ(stored(), (QStringList{"C|71|3|tester|added|4", "C|71|2|tester|changed|2", "C|71|1|anna|kept|02"}));
}

TEST_F(RemarksEditorTest, OnlyARemarkOfTheProcessDateOrTheDayBeforeIsChangedOrDeleted) {
    const struct {
        int daysAgo;
        bool allowed;
    } cases[] = {{0, true}, {1, true}, {2, false}, {30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysAgo);
        // The rounds share one session, so the rows of the round before have to go first.
        server->sql("DELETE FROM ttext");
        store(1, 5, "anna", "old");
        store(2, c.daysAgo, "anna", "this one");
        open();
        boxes->clear();
        grid->setRow(1);
        RemarkGridDblClick();
        EXPECT_EQ(Remarks().state, c.allowed ? kRemarksUpdate : kRemarksBrowse);
        EXPECT_EQ(boxes->texts(), c.allowed ? QStringList{} : QStringList{GetMessageText(1089)});
        // Either way both remarks stay: the click cancels the open update, or it is a deletion
        // that is refused. Hence three rows, heading included.
        RemarkDeleteClick();  // Cancel in the update state, Delete while browsing
        EXPECT_EQ(Remarks().state, kRemarksBrowse);
        EXPECT_EQ(grid->Rows(), 3);
        grid->setRow(1);
        boxes->clear();
        RemarkDeleteClick();
        // Now the editor is browsing in every round, so this click is a real deletion. For 0 and 1
        // days "old" moves up to row 1; for 2 and 30 nothing moves.
        EXPECT_EQ(grid->Rows(), c.allowed ? 2 : 3);
        EXPECT_EQ(cell(1, 3), c.allowed ? "old" : "this one");
        RemarksClose();
    }
}

TEST_F(RemarksEditorTest, CancelInUpdatePutsTheRowBackAndDeletingTheOnlyRemarkEmptiesItsRow) {
    store(1, 0, "anna", "stored text", "03");
    open();
    grid->setRow(1);
    RemarkGridDblClick();
    chooseType("Claims");
    text->setText("typed over");
    // The update is still open, so this click cancels it; the same click below, while browsing,
    // deletes.
    RemarkDeleteClick();
    EXPECT_EQ(text->text(), "stored text");
    EXPECT_EQ(types->currentText(), "Renewal");
    EXPECT_EQ(cell(1, 3), "stored text");

    RemarkDeleteClick();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_TRUE(IsRemarkGridEmpty());
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(stored().size(), 1) << "nothing changes before the save";
    ASSERT_TRUE(RemarksSave());
    // Saving an empty grid removes the stored rows too, because a save replaces the whole list.
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(RemarksEditorTest, AnEditWithoutTypeOrTextIsHeldBack) {
    open(0);
    RemarkAddClick();
    text->setText("no type");
    // A save during an open edit has to take that edit first. Without a type it fails and leaves
    // the editor in the add state, so nothing typed is lost.
    EXPECT_FALSE(RemarksSave());
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(1092)});
    EXPECT_EQ(Remarks().state, kRemarksAdd);

    // A blank text asks; No keeps editing, Yes takes an empty remark.
    chooseType("General");
    text->setText("   ");
    boxes->clear();
    // The answer must be queued before the click, since the box is answered while the handler
    // runs.
    boxes->queueAnswer(forms::vbNo);
    RemarkAddClick();
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(boxes->texts()[0], GetMessageText(1093) + "\r\n\r\n" + GetMessageText(608));
    EXPECT_EQ(Remarks().state, kRemarksAdd);
    boxes->queueAnswer(forms::vbYes);
    RemarkAddClick();
    EXPECT_EQ(Remarks().state, kRemarksBrowse);
    // The date shows that the remark was taken into row 1 although it has no text.
    EXPECT_EQ(cell(1, 1), today());
}

TEST_F(RemarksEditorTest, ARefusedRemarkLeavesTheStoredListAndTheEdits) {
    store(1, 0, "anna", "first");
    store(2, 0, "anna", "second");
    open();
    addRemark("new one");
    // Set in the grid directly, past the edit and its checks, so that the refusal comes during the
    // save. Row 3 is the oldest remark, below "new one" and "second".
    grid->setTextMatrix(3, 3, QString(300, u'x'));  // no row holds that much
    boxes->clear();
    EXPECT_FALSE(RemarksSave());
    EXPECT_TRUE(boxes->texts().contains(GetMessageText(1094))) << boxes->texts().join(" | ").toStdString();
    // The old list must survive whole, so removing it and writing the new one have to succeed or
    // fail together.
    EXPECT_EQ(stored(), (QStringList{"C|71|2|anna|second|02", "C|71|1|anna|first|02"}));
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(cell(1, 3), "new one");
    EXPECT_EQ(glSavedRemarksId, 0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
