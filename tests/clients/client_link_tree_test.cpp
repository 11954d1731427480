// The client search's link tree on a two-level fixture (8000002 > 8000004 > 8000084, 8000184):
// sub-clients loaded and dropped by the picture, the keys, choosing a link parent and linking
// under it, deleting links through the deletion screen, and the client link list.
#include "clients/ClientLinkTree_cr.h"
#include "clients/frmDisplayClntLinks.h"
#include "clients/frmLinkDelete.h"
#include "clients/link_entry.h"
#include "common/services/clienttaxid.h"
#include "tests/clients/client_search_fixture.h"

#include <QCheckBox>

namespace koru::test {
namespace KORU_FILE_NS {

using forms::Outline;

// The tests drive the search screen's tree through its signals and compare the result with the
// rows of tlink. SetUp puts the data in place before it opens the screen, so every test starts
// with three links and an empty tree.
class ClientLinkTreeTest : public ClientActionTest {
protected:
    void SetUp() override {
        ClientActionTest::SetUp();
        // Links from the shared data would add entries and shift the fixed indexes that the tests
        // use.
        server->sql("DELETE FROM tlink");
        server->sql("INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, major_client_group_cd, "
                    "client_type_cd) VALUES ('CHN001', '8000084', '001', 'Harbour Crane Co', 'HCC', '04')");
        server->sql("INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, first_name, rut_no, "
                    "client_type_cd) VALUES ('CHN001', '8000184', '001', 'Lin', 'Mei', 'R184', '02')");
        for (const char* link : {"('001', '8000002', '8000004')", "('001', '8000004', '8000084')",
                                 "('001', '8000004', '8000184')"})
            server->sql(QStringLiteral("INSERT INTO tlink (policy_iss_off_cd, parent_client_no, client_no) VALUES ") +
                        link);
        // These numbers get real texts, so a box can be matched through msg(). The wrapper is
        // needed because a fatal failure inside a helper only leaves the helper, and SetUp would
        // otherwise carry on.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1, 3, 120, 122, 1561, 1568, 1589, 1590}));
        openSearch();
    }

    Outline* tree() const { return screen->outSearch; }
    // The link commands are placed hidden (and are enabled only by a chosen entry): their events.
    static void press(QPushButton* command) { Q_EMIT command->clicked(); }
    // Closed screens are deleted through deferred events, which Qt does not handle during plain
    // test code. Sending them here makes the deletion happen now.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The client searched by its number: a top-level entry of the tree.
    void findByNumber(const char* number) {
        // Each search adds its client as a further top-level entry and keeps the earlier ones, so
        // the order of calls fixes the indexes. Boxes raised by the search itself are dropped,
        // leaving those of the command under test.
        screen->txtClID->setText(number);
        enter(screen->txtClID);
        boxes->clear();
    }
    void pictureDblClick(int index) { Q_EMIT tree()->PictureDblClick(index); }
    void keyUp(qint16 code) { Q_EMIT tree()->KeyUp(code, 0); }
    // Entries are identified by client number in display order, at whatever depth they stand.
    QStringList numbers() const {
        QStringList out;
        for (int i = 0; i < tree()->ListCount(); ++i) out << LinkEntryClientNo(tree()->List(i));
        return out;
    }
    // Each link reads as parent>client, sorted by parent and then client, so whole lists can be
    // compared.
    QStringList links() {
        QStringList out;
        for (const auto& r : server->sql("SELECT parent_client_no, client_no FROM tlink ORDER BY 1, 2").rows)
            out << r.value(0).toString() + '>' + r.value(1).toString();
        return out;
    }
    // 8000002 with 8000004 beneath it and its two beneath that.
    void loadTwoLevels() {
        // Works only on an empty tree: index 0 must be 8000002, and opening it puts 8000004 at
        // index 1.
        findByNumber("8000002");
        pictureDblClick(0);
        pictureDblClick(1);
        ASSERT_EQ(numbers(), (QStringList{"8000002", "8000004", "8000084", "8000184"}));
    }
};

// The picture has three states: closed with clients to read, open with them shown, and leaf. A
// double click moves an entry between closed and open, and each opening goes back to the database.
TEST_F(ClientLinkTreeTest, PictureLoadsSubClientsDropsThemAndReadsThemAgain) {
    findByNumber("8000002");
    ASSERT_EQ(tree()->PictureType(0), Outline::PictureClosed);
    pictureDblClick(0);
    EXPECT_EQ(numbers(), (QStringList{"8000002", "8000004"}));
    EXPECT_EQ(tree()->PictureType(0), Outline::PictureOpen);
    EXPECT_EQ(tree()->PictureType(1), Outline::PictureClosed);  // it has clients beneath it
    // A direct sub-client of a top-level entry has indent 2, and the next level below has 3.
    EXPECT_EQ(tree()->Indent(1), 2);
    EXPECT_TRUE(tree()->List(1).startsWith("    O \t"));

    pictureDblClick(1);
    EXPECT_EQ(numbers(), (QStringList{"8000002", "8000004", "8000084", "8000184"}));
    EXPECT_EQ(tree()->Indent(2), 3);
    EXPECT_TRUE(tree()->List(2).startsWith("  O \tHCC"));  // sorted by the text after the kind
    EXPECT_TRUE(tree()->List(3).startsWith("  I \tR184"));
    EXPECT_EQ(tree()->PictureType(3), Outline::PictureLeaf);
    // Six tabs make seven columns. Entries read from links must have as many as those found by a
    // search, or the columns would not line up.
    for (int i = 0; i < tree()->ListCount(); ++i) EXPECT_EQ(tree()->List(i).count('\t'), 6) << i;

    // Dropped, then read again: a link made meanwhile shows.
    pictureDblClick(1);
    EXPECT_EQ(numbers(), (QStringList{"8000002", "8000004"}));
    EXPECT_EQ(tree()->PictureType(1), Outline::PictureClosed);
    // The link is written while the entry is closed, so it can show up only if opening reads the
    // database again.
    server->sql("INSERT INTO tlink (policy_iss_off_cd, parent_client_no, client_no) VALUES ('001', '8000004', '8000001')");
    pictureDblClick(1);
    // The two upper entries plus 8000084, 8000184 and the new 8000001 make five.
    EXPECT_EQ(numbers().size(), 5);
    EXPECT_TRUE(numbers().contains("8000001"));

    // A leaf does nothing; a closed entry the database has nothing beneath stays closed.
    const int before = tree()->ListCount();
    // The index is looked up because the added client may have moved 8000184 from its earlier
    // place.
    pictureDblClick(int(numbers().indexOf("8000184")));
    EXPECT_EQ(tree()->ListCount(), before);
    server->sql("DELETE FROM tlink WHERE parent_client_no = '8000004'");
    // Two double clicks are needed: the first closes the open entry, the second tries to open it
    // and finds no links left.
    pictureDblClick(1);
    pictureDblClick(1);
    EXPECT_EQ(numbers(), (QStringList{"8000002", "8000004"}));
    EXPECT_EQ(tree()->PictureType(1), Outline::PictureClosed);
}

// The tree's signals are sent by hand, so the list index is set first each time: the commands act
// on the chosen entry.
TEST_F(ClientLinkTreeTest, ClickTakesTheClientAndKeysActAsTheirCommands) {
    loadTwoLevels();
    tree()->setListIndex(1);
    Q_EMIT tree()->Click(1);
    EXPECT_EQ(screen->txtClID->text(), "8000004");
    EXPECT_EQ(screen->txtLName->text(), "Great Ocean Shipping Co");
    EXPECT_EQ(forms::ListIndex(screen->cmbTitle), -1);
    tree()->setListIndex(0);
    Q_EMIT tree()->Click(0);  // after the click, the client's tax id is looked up
    EXPECT_EQ(screen->txtRUTNo->RawData().trimmed(), GetClientRUTNo("8000002").trimmed());
    // Guards the comparison before it, which would also hold if both tax ids were empty.
    EXPECT_FALSE(screen->txtRUTNo->RawData().trimmed().isEmpty());
    tree()->setListIndex(1);
    EXPECT_TRUE(screen->cmdGroup->isEnabled());

    // Enter opens the client to change; Insert is Create; Delete asks what to delete.
    keyUp(13);
    EXPECT_EQ(shownScreens(), QStringList{"frmThClientInfo"});
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), "8000004");
    shown.clear();
    // Code 46 is Delete and 45, further down, is Insert.
    keyUp(46);
    EXPECT_EQ(shownScreens(), QStringList{"frmLinkDelete"});
    shown.clear();
    gbClientTableSearched = gbProspectTableSearched = true;
    // The menu must be enabled again straight after the key, or the steps that follow would run
    // with it disabled.
    menu()->setEnabled(false);  // Type then shows modally
    keyUp(45);
    menu()->setEnabled(true);
    EXPECT_EQ(shownScreens(), QStringList{"frmLinkType"});
    EXPECT_EQ(giClientAction, 4);
}

// State 1 means that no parent is chosen and state 2 that one is. The same button moves between
// the two, and the parent's number is kept in a global that the link command reads.
TEST_F(ClientLinkTreeTest, ALinkParentIsChosenClientsAreLinkedUnderItAndEndLinkingForgetsIt) {
    findByNumber("8000001");  // an individual
    findByNumber("8000002");  // an organisation
    // Without a chosen entry there is nothing to make a parent, so the button answers with message
    // 1 and the state stays 1.
    tree()->setListIndex(-1);
    press(screen->cmdGroup);
    EXPECT_EQ(boxes->texts(), QStringList{msg(1)});
    EXPECT_EQ(giLinkGroupState, 1);

    // The parent values are tree indexes and follow the two searches above: 0 is the individual
    // 8000001, 1 the organisation 8000002.
    const struct {
        int parent;
        qint32 refusal;
    } selfLinks[] = {{0, 1561}, {1, 1568}};
    for (const auto& c : selfLinks) {
        SCOPED_TRACE(c.parent);
        boxes->clear();
        tree()->setListIndex(c.parent);
        press(screen->cmdGroup);
        EXPECT_EQ(giLinkGroupState, 2);
        EXPECT_EQ(gstrLinkParentNo, numbers()[c.parent]);
        EXPECT_FALSE(screen->txtCurrSel->isHidden());
        // A tree entry holds tabs between its columns, and these must not reach the plain text
        // box.
        EXPECT_FALSE(screen->txtCurrSel->text().contains('\t'));
        EXPECT_EQ(screen->cmdGroup->text(), "End Linking");
        EXPECT_TRUE(screen->cmdAddlLink->isEnabled());
        // The selection has not moved since the parent was chosen, so this asks to link the client
        // under itself. The refusal depends on its kind.
        press(screen->cmdAddlLink);
        EXPECT_EQ(boxes->texts(), QStringList{msg(c.refusal)});
        press(screen->cmdGroup);
        EXPECT_EQ(giLinkGroupState, 1);
        EXPECT_TRUE(gstrLinkParentNo.isEmpty());
        EXPECT_TRUE(screen->txtCurrSel->isHidden());
        EXPECT_FALSE(screen->cmdAddlLink->isEnabled());
    }
    // A parent of another kind.
    server->sql("UPDATE tclient SET client_type_cd = '01' WHERE client_no = '8000001'");
    // The entry in the open tree was read before the type changed, so a new screen is needed to
    // see type 01.
    delete screen;
    openSearch();
    findByNumber("8000001");
    tree()->setListIndex(0);
    press(screen->cmdGroup);
    boxes->clear();
    // As in the loop, the chosen entry is the parent itself, but its kind now leads to message 122
    // instead of 1561.
    press(screen->cmdAddlLink);
    EXPECT_EQ(boxes->texts(), QStringList{msg(122)});
    press(screen->cmdGroup);

    // 8000184 linked under 8000002, found by number after the parent was chosen; the client in
    // work is left alone.
    findByNumber("8000002");
    // The tree holds 8000001 at index 0 and 8000002 at index 1; the search that follows puts
    // 8000184 at index 2.
    tree()->setListIndex(1);
    press(screen->cmdGroup);
    findByNumber("8000184");
    EXPECT_EQ(gstrLinkParentNo, "8000002");
    // A marker that no search would supply: if linking loaded a client into the global record, it
    // would be overwritten.
    gClientRecord.ClientId = "KEEP";
    tree()->setListIndex(2);
    boxes->clear();
    press(screen->cmdAddlLink);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(links().contains("8000002>8000184"));
    EXPECT_EQ(gClientRecord.ClientId.trimmed(), "KEEP");
    // A parent the database does not know: the refusal reaches the user.
    gstrLinkParentNo = "0000000999";
    // Only the parent's number was changed, so the command still runs as if a parent were chosen,
    // and the database has to refuse it. One box must appear and no row may be written.
    press(screen->cmdAddlLink);
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_FALSE(links().contains("0000000999>8000184"));
    // End Linking: a later client save writes no pending link.
    gstrLinkParentNo = "8000002";
    press(screen->cmdGroup);
    EXPECT_TRUE(gstrLinkParentNo.isEmpty());
}

// Each part starts from a known tree, sets how the deletion screen is to be answered, presses
// Delete and compares the offer, the result code, the links and the tree.
TEST_F(ClientLinkTreeTest, DeleteLinksOffersWhatTheTreeAndTheDatabaseKnowAndActsOnTheResult) {
    struct Offer {
        bool current, sub, up;
    };
    Offer offered{};
    QString currSel, currParent;
    std::function<void(frmLinkDelete*)> answer;
    // Runs while the press is still being handled, when the deletion screen is shown modally.
    // Other screens pass through untouched.
    onModal = [&](QWidget* w) {
        auto* d = qobject_cast<frmLinkDelete*>(w);
        if (!d) return;
        // The state of the boxes is read before the answer clicks anything, so it shows what was
        // offered and not what the ticks changed.
        offered = {d->chkCurrLink->isEnabled(), d->chkDeleteWnLink->isEnabled(), d->chkUpLink->isEnabled()};
        currSel = d->txtCurrSel->text();
        currParent = d->txtCurrParent->text();
        if (answer) answer(d);
    };
    // The boxes must be ticked before the end button is clicked: OK is disabled until one is
    // ticked, and click does nothing on a disabled button.
    const auto tick = [](std::initializer_list<QCheckBox*> boxes_, QPushButton* end) {
        for (QCheckBox* b : boxes_) b->click();
        end->click();
    };

    // No entry chosen: 1. A client without links: 120, and no deletion screen.
    findByNumber("8000001");
    tree()->setListIndex(-1);
    press(screen->cmdDelete);
    EXPECT_EQ(boxes->texts(), QStringList{msg(1)});
    boxes->clear();
    tree()->setListIndex(0);
    press(screen->cmdDelete);
    EXPECT_EQ(boxes->texts(), QStringList{msg(120)});
    EXPECT_TRUE(shown.isEmpty());

    // A top-level entry without its sub-entries shown, "D" for the database: only Sub Groups;
    // deleted, the screen says so (1590).
    delete screen;
    // A new screen empties the tree, so the entry found next stands at index 0 with nothing read
    // beneath it.
    openSearch();
    findByNumber("8000002");
    tree()->setListIndex(0);
    answer = [&](frmLinkDelete* d) { tick({d->chkDeleteWnLink}, d->cmdOK); };
    press(screen->cmdDelete);
    EXPECT_EQ(shownScreens(), QStringList{"frmLinkDelete"});
    EXPECT_FALSE(offered.current);
    EXPECT_TRUE(offered.sub);
    EXPECT_FALSE(offered.up);
    EXPECT_EQ(giLinkDeleteResult, 4);
    EXPECT_EQ(boxes->texts(), QStringList{msg(1590)});
    // Only the direct link from 8000002 to 8000004 is gone. The links one level further down stay.
    EXPECT_EQ(links(), (QStringList{"8000004>8000084", "8000004>8000184"}));

    // A sub-entry with its own sub-entries: Predecessors and Sub Groups; both deleted (5), the
    // entry goes from the tree and its predecessor becomes a leaf.
    server->sql("INSERT INTO tlink (policy_iss_off_cd, parent_client_no, client_no) VALUES ('001', '8000002', '8000004')");
    delete screen;
    openSearch();
    shown.clear();
    boxes->clear();
    loadTwoLevels();
    tree()->setListIndex(1);
    answer = [&](frmLinkDelete* d) { tick({d->chkUpLink, d->chkDeleteWnLink}, d->cmdOK); };
    press(screen->cmdDelete);
    EXPECT_FALSE(offered.current);
    EXPECT_TRUE(offered.sub);
    EXPECT_TRUE(offered.up);
    // The tree's leading blanks are taken off before the entry is shown as the current selection.
    EXPECT_FALSE(currSel.startsWith(' '));
    EXPECT_TRUE(currParent.endsWith("8000002"));
    // The code is the sum of the parts: 4 for the sub groups and 1 for the link above.
    EXPECT_EQ(giLinkDeleteResult, 5);
    // The predecessor part removes 8000002>8000004 and the sub group part removes the two links
    // beneath 8000004, which together are all three.
    EXPECT_TRUE(links().isEmpty());
    EXPECT_EQ(numbers(), QStringList{"8000002"});
    EXPECT_EQ(tree()->PictureType(0), Outline::PictureLeaf);
    EXPECT_TRUE(boxes->texts().isEmpty());

    // A leaf beneath its predecessor: the current link only; Cancel deletes nothing.
    for (const char* link : {"('001', '8000002', '8000004')", "('001', '8000004', '8000084')",
                             "('001', '8000004', '8000184')"})
        server->sql(QStringLiteral("INSERT INTO tlink (policy_iss_off_cd, parent_client_no, client_no) VALUES ") + link);
    delete screen;
    openSearch();
    loadTwoLevels();
    // With both levels open, index 3 is 8000184, the last leaf beneath 8000004.
    tree()->setListIndex(3);
    answer = [&](frmLinkDelete* d) { d->cmdCancel->click(); };
    press(screen->cmdDelete);
    EXPECT_EQ(giLinkDeleteResult, 0);
    EXPECT_EQ(links().size(), 3);
    // Cancel left the tree and its selection as they were, so the same entry can be used again
    // with another answer.
    answer = [&](frmLinkDelete* d) { tick({d->chkCurrLink}, d->cmdOK); };
    press(screen->cmdDelete);
    EXPECT_TRUE(offered.current);
    EXPECT_FALSE(offered.sub);
    EXPECT_TRUE(offered.up);
    EXPECT_EQ(giLinkDeleteResult, 1);
    EXPECT_EQ(links(), (QStringList{"8000002>8000004", "8000004>8000084"}));
    EXPECT_EQ(numbers(), (QStringList{"8000002", "8000004", "8000084"}));
    // The deleted entry was the last of four, so the selection falls back from index 3 to the new
    // last one, 2.
    EXPECT_EQ(tree()->ListIndex(), 2);

    // Predecessors of a top-level entry: 1589.
    findByNumber("8000084");
    // 8000084 now appears twice: at index 2 beneath 8000004 and at index 3 as the new top-level
    // entry. The second is meant, since its predecessors are known to the database and not to the
    // tree.
    tree()->setListIndex(3);
    answer = [&](frmLinkDelete* d) { tick({d->chkUpLink}, d->cmdOK); };
    press(screen->cmdDelete);
    EXPECT_EQ(giLinkDeleteResult, 1);
    EXPECT_EQ(boxes->texts(), QStringList{msg(1589)});
    EXPECT_EQ(links(), QStringList{"8000002>8000004"});
}

// A top-level entry has no parent in the tree, so the offer rests on what the database reports.
// The current link is not offered in any of the four cases.
TEST_F(ClientLinkTreeTest, DeleteLinksOnATopLevelEntryOffersWhatTheDatabaseReports) {
    struct Offer {
        bool current = false, sub = false, up = false;
        // All three flags are compared at once, so a box offered by mistake fails just like one
        // that is absent.
        bool operator==(const Offer&) const = default;
    };
    Offer offered;
    onModal = [&](QWidget* w) {
        if (auto* d = qobject_cast<frmLinkDelete*>(w)) {
            offered = {d->chkCurrLink->isEnabled(), d->chkDeleteWnLink->isEnabled(), d->chkUpLink->isEnabled()};
            // Cancelling each time keeps the three links whole, so no case depends on the one
            // before it.
            d->cmdCancel->click();
        }
    };
    const struct {
        const char* clientNo;
        Offer offer;  // all false: message 120, no deletion screen
    } cases[] = {
        {"8000004", {false, true, true}},  // B
        {"8000002", {false, true, false}},  // D
        {"8000084", {false, false, true}},  // U
        {"8000001", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clientNo);
        findByNumber(c.clientNo);
        // Searches add to the end, so the last entry is the one just found.
        tree()->setListIndex(tree()->ListCount() - 1);
        shown.clear();
        // Cleared because the handler does not run when no deletion screen appears, and the offer
        // of the previous case would still stand.
        offered = {};
        press(screen->cmdDelete);
        EXPECT_TRUE(offered == c.offer);
        const bool none = !c.offer.sub && !c.offer.up;
        EXPECT_EQ(boxes->texts(), none ? QStringList{msg(120)} : QStringList{});
        EXPECT_EQ(shown.size(), none ? 0 : 1);
        EXPECT_EQ(giLinkDeleteResult, 0);
        boxes->clear();
    }
    EXPECT_EQ(links().size(), 3);
}

TEST_F(ClientLinkTreeTest, DeletionScreenSendsTheChosenCommandsAndRefusesNoNumber) {
    // The screen is created and driven directly here, so no handler may answer in its place.
    forms::setModalHandler({});
    auto* d = qobject_cast<frmLinkDelete*>(forms::createScreen("frmLinkDelete"));
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->cmdOK->isEnabled());
    d->chkUpLink->click();
    EXPECT_TRUE(d->cmdOK->isEnabled());
    d->chkUpLink->click();
    // OK follows the ticks in both directions: taking the last one away disables it again.
    EXPECT_FALSE(d->cmdOK->isEnabled());

    // The current link with the predecessors: only the predecessors' call (parent blank).
    d->txtCurrSel->setText("O \tHCC\t\t\t\t \t8000084");
    d->txtCurrParent->setText("O\tGreat Ocean Shipping Co\t\t\t\t\t8000004");
    d->chkCurrLink->click();
    d->chkUpLink->click();
    d->cmdOK->click();
    EXPECT_EQ(giLinkDeleteResult, 1);
    // The first argument is the parent and is left blank, so the call is not tied to 8000004.
    // Sending the current link as well would be a second call for a link already covered.
    EXPECT_EQ(LastTracedCall(windir->file("TRACE.DAT"), "cl_cr_tlink_prd"), "exec cl_cr_tlink_prd ' ', '8000084'");
    EXPECT_EQ(links(), (QStringList{"8000002>8000004", "8000004>8000184"}));
    // The closed screen is really deleted here before another one of the same name is created.
    settle();

    // A selection without a number is refused and nothing is deleted.
    d = qobject_cast<frmLinkDelete*>(forms::createScreen("frmLinkDelete"));
    // The last column holds a blank instead of a number, so there is no client to delete links
    // for.
    d->txtCurrSel->setText("O \tHCC\t\t\t\t \t ");
    d->chkDeleteWnLink->click();
    boxes->clear();
    d->cmdOK->click();
    EXPECT_EQ(boxes->texts(), QStringList{msg(1)});
    EXPECT_EQ(links().size(), 2);
    // After the refusal the screen stays open and has to be cancelled.
    EXPECT_TRUE(forms::isLoaded(d));
    d->cmdCancel->click();
    settle();
}

// No client is chosen, so the list opens with empty name and producer boxes and only its layout
// can be checked.
TEST_F(ClientLinkTreeTest, ViewLinksShowsTheClientLinkListHeadings) {
    QStringList headings;
    QString title;
    onModal = [&](QWidget* w) {
        auto* list = qobject_cast<frmDisplayClntLinks*>(w);
        if (!list) return;
        title = list->windowTitle();
        // Row 0 of the grid holds the headings, so the two rows counted next are the headings and
        // one more.
        for (int c = 0; c < list->grdDisp->Cols(); ++c) headings << list->grdDisp->TextMatrix(0, c);
        EXPECT_EQ(list->grdDisp->Rows(), 2);
        EXPECT_TRUE(list->txtClntName->text().isEmpty());
        EXPECT_TRUE(list->txtProducerCd->text().isEmpty());
    };
    press(screen->CmdViewLinks);
    // Title and headings are filled inside the handler. If the list were not shown, both would be
    // empty and these checks would fail, although those in the handler had not run.
    EXPECT_EQ(title, "View Links");
    EXPECT_EQ(headings, (QStringList{"Last Name", "First Name", "Client Code", "Link Type Code"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
