// "Document Printing" on the real store: the user preselected (the logged-in one, or "ALL USER"
// for a Vireo request), each document's printer and deferral shown, only the rows changed sent for
// the chosen user, and a refused update reported with the screen left open and its marks kept.
#include "common/globals.h"
#include "common/text/messages.h"
#include "documents/DocPrinting_cr.h"
#include "documents/frmDocPrinting.h"
#include "platform/forms/loaded.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace DocPrinting_cr;

// The flag is trimmed and read without regard to case, so " y " gives "Yes". Blank counts as "No",
// and a letter that is neither, such as "x", is shown in upper case instead of being turned into
// an answer.
TEST(DocPrintingText, TheDeferFlagIsShownAsYesNoOrItsOwnLetter) {
    const struct {
        const char* flag;
        const char* shown;
    } cases[] = {{"Y", "Yes"}, {" y ", "Yes"}, {"n", "No"}, {" N", "No"}, {"", "No"}, {"  ", "No"}, {"x", "X"}};
    for (const auto& c : cases) EXPECT_EQ(DeferText(QLatin1String(c.flag)), QLatin1String(c.shown)) << c.flag;
}

// Every case starts from the same two rows of tdocprtset, both for gstrEnsureUserID, and compares
// what the screen shows with what the table holds after OK or Cancel.
class DocPrintingTest : public SessionTest {
protected:
    DocPrintingTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own SetUp, so it has
        // to be asked for here before server is used.
        if (HasFatalFailure() || IsSkipped()) return;
        // The administrator keeps every user's settings.
        for (const char* row : {"'PEDC', 'Declaration Page (English)', 'Front', 'y'",
                                "'PCDC', 'Declaration Page (Chinese)', 'Back', ' '"})
            server->sql(QStringLiteral("INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, "
                                       "defer_fg) VALUES (?, %1)")
                            .arg(QLatin1String(row)),
                        {gstrEnsureUserID});
    }
    // The screen goes before the session it works on; deleting is harmless when it has already
    // closed itself, as the QPointer is then null. The mode is a global and would otherwise reach
    // the next case.
    void TearDown() override {
        delete screen.data();
        gstrVireoMode.clear();
        SessionTest::TearDown();
    }
    // The screen loads its user and rows while it is built, so a case that needs gstrVireoMode
    // must set it before calling this.
    frmDocPrinting& open() {
        screen = new frmDocPrinting;
        return *screen;
    }
    // Grid rows and columns count from 1 but the list from 0: value(4) of the answer is column 5,
    // the change mark.
    QStringList row(int r) {
        QStringList cells;
        for (int c = 1; c <= 5; ++c) cells << screen->sprDocPrinting->TextMatrix(r, c);
        return cells;
    }
    // An edit of the cell as the user's in-place edit reports it.
    void edit(int r, int c, const QString& text) {
        // The cell is written with the row first, while the Change signal takes the column first.
        screen->sprDocPrinting->setTextMatrix(r, c, text);
        Q_EMIT screen->sprDocPrinting->Change(c, r);
    }
    // Reads the table directly, past the screen. The row must exist, as rows[0] is taken
    // unchecked; SetUp inserts both documents the cases ask for.
    QStringList setting(const char* document) {
        const auto r = server->sql(QStringLiteral("SELECT printer_name, defer_fg, changed_by FROM tdocprtset WHERE "
                                                  "user_id_cd = ? AND document_cd = ?"),
                                   {gstrEnsureUserID, QLatin1String(document)});
        return {r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString()};
    }
    bool loaded() {
        // A deletion put off with deleteLater waits for an event loop, which does not run between
        // a test's statements, so it is delivered here before the pointer is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen && forms::isLoaded(screen.data());
    }
    QPointer<frmDocPrinting> screen;
};

TEST_F(DocPrintingTest, TheLoggedInUsersSettingsAreShown) {
    frmDocPrinting& s = open();
    EXPECT_EQ(s.cmbUserID->currentText(), gstrEnsureUserID);
    EXPECT_GT(s.cmbUserID->count(), 1);
    ASSERT_EQ(s.sprDocPrinting->MaxRows(), 2);
    // PCDC comes first although it was inserted second, and its blank flag is shown as "No".
    EXPECT_EQ(row(1), (QStringList{"Declaration Page (Chinese)", "Back", "No", "PCDC", ""}));
    EXPECT_EQ(row(2), (QStringList{"Declaration Page (English)", "Front", "Yes", "PEDC", ""}));
    // The document code and the change mark stay in the grid for saving, but at width 0 the user
    // does not see them.
    EXPECT_EQ(s.sprDocPrinting->ColWidth(4), 0);
    EXPECT_EQ(s.sprDocPrinting->ColWidth(5), 0);
}

TEST_F(DocPrintingTest, AVireoRequestWithoutAllUsersSelectsNoOne) {
    gstrVireoMode = QStringLiteral("V");
    frmDocPrinting& s = open();
    EXPECT_EQ(s.cmbUserID->currentIndex(), -1);
    // With no one selected the grid keeps one blank row; it does not go down to none.
    ASSERT_EQ(s.sprDocPrinting->MaxRows(), 1);
    EXPECT_EQ(row(1), (QStringList{"", "", "", "", ""}));
}

TEST_F(DocPrintingTest, OnlyTheChangedRowsAreSavedForTheChosenUser) {
    frmDocPrinting& s = open();
    edit(2, kColPrinter, QStringLiteral("Floor 2 'East'"));
    edit(2, kColDocument, QStringLiteral("Renamed"));  // not the user's to change: not marked
    EXPECT_EQ(row(2).value(4), "C");
    EXPECT_EQ(row(1).value(4), "");
    // Choosing another user (one without settings) drops the marks.
    const int other = s.cmbUserID->findText(QStringLiteral("CLIENTDESK"));
    // findText answers -1 for a missing name, which would deselect the user instead of choosing
    // another.
    ASSERT_GE(other, 0);
    s.cmbUserID->setCurrentIndex(other);
    EXPECT_EQ(s.sprDocPrinting->MaxRows(), 1);
    EXPECT_EQ(row(1), (QStringList{"", "", "", "", ""}));
    s.cmbUserID->setCurrentIndex(s.cmbUserID->findText(gstrEnsureUserID));
    // The rows were read again from the store, so the unsaved printer name is gone and both edits
    // have to be made anew below.
    EXPECT_EQ(row(2).value(1), "Front");

    edit(2, kColPrinter, QStringLiteral("Floor 2 'East'"));
    edit(1, kColDefer, QStringLiteral("Yes"));
    s.cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(u'/').toStdString();
    // The apostrophes must arrive unchanged, "Yes" is stored as the letter "Y", and changed_by
    // names the login.
    EXPECT_EQ(setting("PEDC"), (QStringList{"Floor 2 'East'", "Y", gstrEnsureUserID}));
    EXPECT_EQ(setting("PCDC"), (QStringList{"Back", "Y", gstrEnsureUserID}));
    EXPECT_FALSE(loaded());
}

// Row 1 is refused and row 2 is still saved, so one bad row does not hold back those after it.
// Only the refused row keeps its "C" and remains to be sent.
TEST_F(DocPrintingTest, ARefusedUpdateIsShownAndKeepsTheScreenAndItsMark) {
    frmDocPrinting& s = open();
    edit(1, kColPrinter, QString(101, u'P'));  // longer than a printer name is kept
    edit(2, kColPrinter, QStringLiteral("Side"));
    s.cmdOK->click();
    EXPECT_TRUE(boxes->texts().contains(GetMessageText(kMsgSettingsNotSaved))) << boxes->texts().join(u'/').toStdString();
    EXPECT_TRUE(loaded());
    EXPECT_EQ(row(1).value(4), "C");
    EXPECT_EQ(row(2).value(4), "");  // saved
    EXPECT_EQ(setting("PCDC").value(0), "Back");
    EXPECT_EQ(setting("PEDC").value(0), "Side");

    // Cancel after an edit saves nothing.
    edit(2, kColPrinter, QStringLiteral("Elsewhere"));
    s.cmdCancel->click();
    EXPECT_FALSE(loaded());
    EXPECT_EQ(setting("PEDC").value(0), "Side");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
