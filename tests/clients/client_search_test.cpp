// The client search screen on a workstation started up to its main menu: what each search
// sends, what the grid and the criteria show, the messages, the Create gate and Cancel.
#include "common/db/svcquery.h"
#include "producers/producer_context.h"
#include "tests/clients/client_search_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// List entries hold the type's code from index 61 on, behind the padded description, which is why
// mid(61) compares codes alone; chooseType passes the matching width of 60 to its lookup.
TEST_F(ClientSearchTest, LoadsTypesWithoutNamedInsuredAndTheDefaultChosen) {
    open();
    EXPECT_EQ(screen->windowTitle(), "Client Search");
    QStringList types;
    for (int i = 0; i < forms::ListCount(screen->cmbClientType); ++i) types << forms::List(screen->cmbClientType, i).mid(61);
    EXPECT_FALSE(types.contains("01"));
    EXPECT_EQ(forms::ListText(screen->cmbClientType).mid(61), "05");
    EXPECT_FALSE(screen->cmbTitle->isEnabled());
    EXPECT_TRUE(screen->optSearch_0->isChecked());
    EXPECT_EQ(screen->grdClientResult->MaxCols(), 8);
    EXPECT_EQ(screen->grdClientResult->TextMatrix(0, 6), "Telephone");
    // Width 0 hides column 7 from the user but keeps it in the grid, so the kind ("O" in the name
    // search test) stays readable as column 8.
    EXPECT_EQ(screen->grdClientResult->ColWidth(7), 0);
    EXPECT_FALSE(screen->cmdCreate->isEnabled());
    // Select stays hidden here because open() defaults to no pick and to a user who may create
    // clients; a pick, or a user without that right, brings it out.
    EXPECT_TRUE(screen->cmdSelect->isHidden());
}

// One screen serves all the rows, so every pass rewrites each text criterion, empty ones included.
// The title is set just where a row names one: the row after "Mrs" still expects '' for it, so a
// title must not carry over once type 05 is chosen again.
TEST_F(ClientSearchTest, NameSearchArgumentsAsSent) {
    open();
    const struct {
        const char* english;
        const char* local;
        const char* group;
        const char* type;
        const char* title;
        const char* number;
        // The whole statement is compared, so argument order and quoting count. Names get a
        // trailing %, an empty name becomes '%' but an empty group stays ''. Type 05 goes out as a
        // blank. The number is left off when empty; typed as 0123 it is filled to ten digits,
        // 0000000123, while 123 goes as typed.
        const char* sent;
    } cases[] = {
        {"wa", "", "", "05", "", "", "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'wa%', '%', '', '0', ' ', ''"},
        {"gr%l", "", "gw", "04", "", "", "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'gr%l%', '%', 'gw%', '0', '04', ''"},
        {"wa", "", "", "02", "Mrs", "", "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'wa%', '%', '', '0', '02', 'Mrs'"},
        {"wa", "", "", "05", "", "0123",
         "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'wa%', '%', '', '0', ' ', '', '0000000123'"},
        {"wa", "", "", "05", "", "123", "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'wa%', '%', '', '0', ' ', '', '123'"},
        {"", "王", "", "05", "", "", "exec CL_CHN_CLIENT_NAME_SEARCH '001', '%', '王%', '', '0', ' ', ''"},
        {"'; drop table tlink --", "", "", "05", "", "",
         "exec CL_CHN_CLIENT_NAME_SEARCH '001', '''; drop table tlink --%', '%', '', '0', ' ', ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        // The type comes first because choosing one opens or closes the title and group boxes that
        // the next lines fill.
        chooseType(c.type);
        screen->txtLName->setText(QString::fromUtf8(c.english));
        screen->txtLocalName->setText(QString::fromUtf8(c.local));
        screen->txtMajorClientGrpCd->setText(c.group);
        screen->txtClID->setText(c.number);
        if (*c.title) forms::setListIndex(screen->cmbTitle, [&] { QString t = c.title; return FindListIndexByPrefix(screen->cmbTitle, t); }());
        boxes->clear();
        // Enter is pressed in a box that holds text: the row with just a local name starts its
        // search from that box, the others from the English name.
        enter(screen->txtLName->text().isEmpty() ? static_cast<QWidget*>(screen->txtLocalName) : screen->txtLName);
        // Neighbouring rows expect different statements, so a search that was not sent would leave
        // the previous row's call as the last one and fail here.
        EXPECT_EQ(lastCall("CL_CHN_CLIENT_NAME_SEARCH"), QString::fromUtf8(c.sent));
    }
    // The text that looks like SQL found nothing and the links are all there.
    EXPECT_EQ(boxes->texts().last(), msg(12024));
    // value() yields an empty row or string when the query brings nothing back, so a lost table
    // fails the comparison instead of indexing out of range.
    QVector<QStringList> rows;
    ReadCommandRows("select count(*) from tlink", &rows);
    EXPECT_EQ(rows.value(0).value(0).trimmed(), "3");

    // A prospect search sends the first four only.
    QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
    screen->txtLName->setText("gr");
    enter(screen->txtLName);
    // The '%' and '' also show that the 王 and quoted text of the earlier rows are gone after the
    // switch of table, since the test sets nothing but the English name.
    EXPECT_EQ(lastCall("CL_CHN_PROSPECT_SEARCH"), "exec CL_CHN_PROSPECT_SEARCH '001', 'gr%', '%', ''");
    EXPECT_EQ(column(3), (QStringList{"9100001", "9100003"}));
}

TEST_F(ClientSearchTest, NameSearchFillsTheGridWithTelephones) {
    open();
    type(screen->txtLName, "great");
    enter(screen->txtLName);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(column(2), (QStringList{"8000004", "8000002"}));
    EXPECT_EQ(column(6), (QStringList{"0532-8888-0400", "010-6500-1000"}));  // the phone key looked up
    EXPECT_EQ(column(8), (QStringList{"O", "O"}));
    // A search that finds rows leaves the key at the "-1" open() put there; a pick that finds
    // nothing turns it into "Error".
    EXPECT_EQ(gstrSearchKey, "-1");
}

TEST_F(ClientSearchTest, MinimumNameLength) {
    open();
    // The trailing blanks are part of the test: the setting must still count as 3, and the
    // messages must not repeat its padding.
    gstrClientSearchNo = "3   ";
    const QString shortMessage = msg(1632) + " 3 " + msg(1633);
    type(screen->txtLName, "gr");
    enter(screen->txtLName);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, shortMessage);
    EXPECT_EQ(boxes->boxes()[0].title, "KORU");
    // lastCall gives an empty string when the trace has no such call, so the two-letter name was
    // stopped before anything was sent.
    EXPECT_EQ(lastCall("CL_CHN_CLIENT_NAME_SEARCH"), "");
    // The local name and the group get the number without blanks.
    for (QLineEdit* box : {screen->txtLocalName, screen->txtMajorClientGrpCd}) {
        boxes->clear();
        box->setText("ab");
        enter(box);
        // The English box still holds "gr", yet one message in the unspaced form is expected, so
        // it is the box where Enter was pressed that is judged.
        EXPECT_EQ(boxes->texts(), QStringList{msg(1632) + "3" + msg(1633)});
    }
    screen->txtLocalName->clear();
    screen->txtMajorClientGrpCd->clear();
    boxes->clear();
    // The "e" is added to the "gr" still in the box, giving "gre": exactly three letters, which
    // meets the minimum.
    type(screen->txtLName, "e");
    enter(screen->txtLName);
    EXPECT_TRUE(lastCall("CL_CHN_CLIENT_NAME_SEARCH").contains("'gre%'"));

    // One letter with no minimum: 145, 1 and 144, and the search still runs.
    gstrClientSearchNo.clear();
    screen->txtLName->setText("w");
    boxes->clear();
    enter(screen->txtLName);
    ASSERT_FALSE(boxes->texts().isEmpty());
    // Just the first message is compared; the grid check below proves that this one is a notice
    // and does not stop the search.
    EXPECT_EQ(boxes->texts()[0], msg(145) + " 1 " + msg(144));
    EXPECT_EQ(column(2), (QStringList{"8000001", "8000003"}));
}

TEST_F(ClientSearchTest, TypeAndKeyRulesOfTheCriteria) {
    open();
    // An individual type opens the title and closes the group; a table option the reverse.
    chooseType("02");
    EXPECT_TRUE(screen->cmbTitle->isEnabled());
    EXPECT_EQ(forms::BackColor(screen->cmbTitle), 0xFFFFFF);
    EXPECT_FALSE(screen->txtMajorClientGrpCd->isEnabled());
    EXPECT_EQ(forms::BackColor(screen->txtMajorClientGrpCd), 0xC0C0C0);
    // The client option is already chosen when the screen loads, so the reset has to come from the
    // click itself and not from a change of table.
    QTest::mouseClick(screen->optSearch_0, Qt::LeftButton);
    EXPECT_FALSE(screen->cmbTitle->isEnabled());
    EXPECT_TRUE(screen->txtMajorClientGrpCd->isEnabled());

    // Backspace in the English name empties the link outline; in the local name it does not.
    screen->txtClID->setText("8000002");
    enter(screen->txtClID);
    // The outline needs an entry before Backspace can be seen to empty it. The local name is tried
    // first, because the English name's Backspace removes the entry both checks rely on.
    ASSERT_EQ(screen->outSearch->ListCount(), 1);
    screen->txtLocalName->setText("ab");
    QTest::keyClick(screen->txtLocalName, Qt::Key_Backspace);
    EXPECT_EQ(screen->outSearch->ListCount(), 1);
    screen->txtLName->setText("ab");
    QTest::keyClick(screen->txtLName, Qt::Key_Backspace);
    EXPECT_EQ(screen->outSearch->ListCount(), 0);
    // Besides emptying the outline, the key still does its ordinary work in the box.
    EXPECT_EQ(screen->txtLName->text(), "a");

    // A full local name takes no further character; an eleventh digit is refused too.
    screen->txtLocalName->setText(QString(90, u'x'));
    type(screen->txtLocalName, "y");
    // setText puts the cursor at the end, so the refused character would have been the 91st.
    EXPECT_EQ(screen->txtLocalName->text(), QString(90, u'x'));
    screen->txtClID->setText("1234567890");
    type(screen->txtClID, "1");
    EXPECT_EQ(screen->txtClID->text(), "1234567890");
}

// A table counts as searched even when nothing is found: "nobody" brings message 12025 and still
// opens Create. The message list is compared whole, which also shows that the client search for
// "wang" raised none.
TEST_F(ClientSearchTest, CreateNeedsBothTablesSearched) {
    open();
    type(screen->txtLName, "wang");
    enter(screen->txtLName);
    EXPECT_FALSE(screen->cmdCreate->isEnabled());
    QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
    EXPECT_EQ(screen->grdClientResult->MaxCols(), 6);
    type(screen->txtLName, "nobody");
    enter(screen->txtLName);
    EXPECT_EQ(boxes->texts(), QStringList{msg(12025)});
    EXPECT_TRUE(screen->cmdCreate->isEnabled());
    // Disabling the row actions must not take back Create once both searches have been made.
    ClientLookA_cr::Disable_Cmd(*screen);
    EXPECT_TRUE(screen->cmdCreate->isEnabled());
}

TEST_F(ClientSearchTest, NothingFoundKeepsTheCriteriaOnlyWhilePicking) {
    for (bool pick : {true, false}) {
        SCOPED_TRACE(pick);
        // On the first pass the pointer is null and this does nothing; on the second it removes
        // the pick screen before open() makes another and sets the key back from "Error" to "-1".
        delete screen;
        open("-1", pick);
        screen->txtLName->setText("nobody");
        screen->txtLocalName->setText("x");
        enter(screen->txtLName);
        EXPECT_EQ(boxes->texts(), QStringList{msg(12024)});
        EXPECT_EQ(gstrSearchKey, pick ? "Error" : "-1");
        EXPECT_EQ(screen->txtLName->text(), pick ? "nobody" : "");
        EXPECT_EQ(screen->txtLocalName->text(), pick ? "x" : "");
    }
}

TEST_F(ClientSearchTest, HandedKeyStartsTheEnglishName) {
    // A key other than "-1" is taken over as the start of the name, with the cursor behind it so
    // that typing continues the word. It is used up at once: the global is "-1" again afterwards.
    open("W", true);
    EXPECT_EQ(screen->txtLName->text(), "W");
    EXPECT_EQ(screen->txtLName->cursorPosition(), 1);
    EXPECT_EQ(gstrSearchKey, "-1");
    EXPECT_FALSE(screen->cmdSelect->isHidden());
}

TEST_F(ClientSearchTest, WithoutTheRightSelectTakesClientDetailsPlace) {
    open("-1", false, false);
    EXPECT_FALSE(screen->cmdSelect->isHidden());
    EXPECT_TRUE(screen->cmdOK->isHidden());
    EXPECT_TRUE(screen->cmdCreate->isHidden());
    // A hidden widget keeps its index in the layout, so the order can be compared although Create
    // is not on view.
    EXPECT_LT(screen->layoutButtons->indexOf(screen->cmdSelect), screen->layoutButtons->indexOf(screen->cmdCreate));
}

TEST_F(ClientSearchTest, SearchByNumber) {
    open();
    // Nothing to search: 146 and nothing changes.
    for (const char* typed : {"", "0000"}) {
        screen->txtClID->setText(typed);
        boxes->clear();
        enter(screen->txtClID);
        EXPECT_EQ(boxes->texts(), QStringList{msg(146)});
    }
    // A refused search does not count towards the Create gate, whereas the unknown number further
    // down does, because that search was made.
    EXPECT_FALSE(gbClientTableSearched);
    // Letters are dropped; an unknown number gives 1574 and adds no link entry.
    screen->txtClID->clear();
    type(screen->txtClID, "12a3");
    EXPECT_EQ(screen->txtClID->text(), "123");
    boxes->clear();
    enter(screen->txtClID);
    EXPECT_EQ(boxes->texts(), QStringList{msg(1574)});
    EXPECT_EQ(screen->outSearch->ListCount(), 0);
    EXPECT_TRUE(gbClientTableSearched);
    // Two searches append their entries; the grid shows the client with column 6 as the search
    // returns it (the phone key, not looked up).
    for (const char* number : {"8000002", "8000001"}) {
        screen->txtClID->setText(number);
        boxes->clear();
        enter(screen->txtClID);
        EXPECT_TRUE(boxes->texts().isEmpty());
        // The grid is replaced by each search while the outline grows, so one row here goes with
        // two entries below.
        EXPECT_EQ(column(2), QStringList{number});
        EXPECT_EQ(column(6), QStringList{number});
    }
    ASSERT_EQ(screen->outSearch->ListCount(), 2);
    // An entry begins with the kind and a tab and ends with the client number. The organisation
    // gets the closed picture and the individual the leaf.
    EXPECT_TRUE(screen->outSearch->List(0).startsWith(" O\tGreat Wall Logistics Ltd"));
    EXPECT_TRUE(screen->outSearch->List(0).endsWith("8000002"));
    EXPECT_EQ(screen->outSearch->PictureType(0), forms::Outline::PictureClosed);
    EXPECT_TRUE(screen->outSearch->List(1).startsWith(" I\t"));
    EXPECT_EQ(screen->outSearch->PictureType(1), forms::Outline::PictureLeaf);

    // A prospect by its number.
    QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
    screen->txtClID->setText("9100002");
    enter(screen->txtClID);
    EXPECT_EQ(column(4), QStringList{"Wang Min"});
    EXPECT_EQ(column(6), QStringList{"139-0000-0222"});
    // Searches by number count towards Create as those by name do: the client table was searched
    // above and the prospect table just now.
    EXPECT_TRUE(screen->cmdCreate->isEnabled());
}

TEST_F(ClientSearchTest, RowClickFillsTheCriteriaByKind) {
    open();
    type(screen->txtLName, "%");
    enter(screen->txtLName);
    // The order is asserted because the rows are picked by position below: row 2 must be
    // organisation 8000002 and row 4 individual 8000003.
    ASSERT_EQ(column(2), (QStringList{"8000004", "8000002", "8000001", "8000003"}));
    forms::Grid* g = screen->grdClientResult;

    // An organisation: group white with its code, title grey, previous names with the match chosen.
    g->SetActiveCell(2, 2);
    // The handler works from the current cell, so SetActiveCell has to come before each direct
    // call.
    ClientLookA_cr::grdClientResult_Click_Core(*screen);
    EXPECT_EQ(screen->txtClID->text(), "8000002");
    EXPECT_EQ(screen->txtLName->text(), "Great Wall Logistics Ltd");
    EXPECT_EQ(screen->txtMajorClientGrpCd->text(), "GWL");
    EXPECT_TRUE(screen->txtMajorClientGrpCd->isEnabled());
    EXPECT_EQ(forms::BackColor(screen->txtMajorClientGrpCd), 0xFFFFFF);
    EXPECT_FALSE(screen->cmbTitle->isEnabled());
    EXPECT_EQ(forms::BackColor(screen->cmbTitle), 0xC0C0C0);
    EXPECT_FALSE(screen->cmbPreviousName->isHidden());
    ASSERT_EQ(forms::ListCount(screen->cmbPreviousName), 2);
    EXPECT_TRUE(forms::ListText(screen->cmbPreviousName).startsWith("Great Wall Logistics Ltd ; "));
    EXPECT_TRUE(screen->cmdOK->isEnabled());

    // An individual: title white with the row's title, group grey and empty.
    g->SetActiveCell(2, 4);
    ClientLookA_cr::grdClientResult_Click_Core(*screen);
    EXPECT_EQ(screen->txtClID->text(), "8000003");
    EXPECT_EQ(screen->txtLName->text(), "Wang");
    EXPECT_TRUE(screen->cmbTitle->isEnabled());
    EXPECT_EQ(forms::ListText(screen->cmbTitle).left(60).trimmed(), "Mrs");
    // The organisation chosen before left GWL in this box, so the click must clear it as well as
    // close it.
    EXPECT_EQ(screen->txtMajorClientGrpCd->text(), "");
    EXPECT_FALSE(screen->txtMajorClientGrpCd->isEnabled());
    EXPECT_TRUE(screen->cmbPreviousName->isHidden());

    // A prospect that is not a client yet may be copied by a user who can create clients.
    QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
    type(screen->txtLName, "great");
    enter(screen->txtLName);
    for (int row : {1, 2}) {
        g->SetActiveCell(3, row);
        ClientLookA_cr::grdClientResult_Click_Core(*screen);
        // Row 1 enables the copy and row 2 must disable it again, so the button follows the
        // current row instead of staying on.
        EXPECT_EQ(screen->cmdCopyPros2Client->isEnabled(), row == 1);
    }
}

TEST_F(ClientSearchTest, CancelAsksOutsideTheViewingTransactions) {
    for (const char* mode : {"CS", "QS", "XS", "NS"}) {
        SCOPED_TRACE(mode);
        delete screen;
        open("-1", true);
        // This has to follow open(), which sets the mode to "CS" itself.
        gstrAppMode = mode;
        screen->txtLName->setText("keep");
        const bool asks = QString(mode) == "NS";
        // The answer is queued before the click because the question is raised, and answered,
        // while the click is being handled.
        if (asks) boxes->queueAnswer(forms::vbNo);
        QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
        EXPECT_EQ(boxes->texts(), asks ? QStringList{msg(1752)} : QStringList{});
        EXPECT_EQ(forms::isLoaded(screen), asks);
        // Pick mode ends with the screen: answering No keeps both, and the modes that do not ask
        // drop both at once.
        EXPECT_EQ(gbClientPickMode, asks);
        if (asks) {
            EXPECT_EQ(screen->txtLName->text(), "keep");
            // The close button asks the same.
            boxes->queueAnswer(forms::vbYes);
            screen->close();
            EXPECT_FALSE(forms::isLoaded(screen));
        }
        // Objects given to deleteLater wait for an event loop that the test does not return to.
        // Running those deletions here destroys a screen closed that way before the next pass, and
        // the QPointer then reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// This one goes through the menu button instead of open(), so it sets the rights and the office
// itself, and the mode "CS" must come from the menu.
TEST_F(ClientSearchTest, TheMainMenuOpensItAndAUserSearchesClicksAndSwitches) {
    start(allRights() << "CreateClient");
    gstrPolicyIssOffCd = "001";
    BindGenericForms();
    QTest::mouseClick(button("cmdClientGrp"), Qt::LeftButton);
    // The screen made by the menu is put into the fixture's pointer, since column() reads through
    // it and TearDown deletes it.
    screen = qobject_cast<frmClientLookA*>(forms::loadedScreen("frmClientLookA"));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(gstrAppMode, "CS");
    type(screen->txtLName, "Wan");
    QTest::keyClick(screen->txtLName, Qt::Key_Return);
    ASSERT_EQ(column(2), (QStringList{"8000001", "8000003"}));
    forms::Grid* g = screen->grdClientResult;
    // Data row 1, column 3 is the table's first row and third column (column 0 is the heading).
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2)).center());
    // A real mouse click has to reach the same result that other tests get by calling
    // grdClientResult_Click_Core. It goes to the viewport, in whose coordinates visualRect
    // answers.
    EXPECT_EQ(screen->txtClID->text(), "8000001");
    EXPECT_EQ(forms::ListText(screen->cmbTitle).left(60).trimmed(), "Mr");
    QTest::mouseClick(screen->optSearch_1, Qt::LeftButton);
    // The box must be empty before the next number is typed: type() adds to what is there, and
    // 8000001 would leave room for three more digits.
    EXPECT_EQ(screen->txtClID->text(), "");
    type(screen->txtClID, "9100001");
    QTest::keyClick(screen->txtClID, Qt::Key_Return);
    EXPECT_EQ(column(4), QStringList{"Great River Foods Ltd"});
    boxes->clear();
    QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_FALSE(forms::isLoaded(screen));
}

}  // namespace
}  // namespace koru::test
