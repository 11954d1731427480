// The producer link list over the producer search's chosen row: the name as it shows, the links
// listed, the chosen rows deleted and listed again, and a producer without links.
#include "clients/clients_screens.h"
#include "clients/frmDisplayLink.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/clients/clients_fixture.h"

#include <QCoreApplication>
#include <QPushButton>

#include <functional>
#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the producer link list against a test server, with a plain widget standing in for the
// producer search. SetUp stores the producers and the links of B84 and makes the widget known as
// the loaded search screen. A test adds a result row with searchRow and calls open(), which
// creates the list; the list takes name and code from that row and reads the links from the
// server. The row must therefore be there before open(). Deletes are checked both in the list's
// grid and in the table.
class LinkListsTest : public ClientSession {
protected:
    void SetUp() override {
        ClientSession::SetUp();
        registerClientScreens();
        auto texts = testMessages();
        texts.push_back({3, "<3>"});
        // The file must be written before gobjMessage reads it; message 3, added above, is the one
        // the test without a producer code waits for.
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        for (const char* p : {"('CHN001', 'B84', '', 'Harbour Brokers Ltd', 9841, 'I')", "('CHN001', '184', 'Min', 'Zhou', 1841, 'I')",
                              "('CHN001', '284', 'Wei', 'Zhang', 2841, 'I')", "('CHN001', '384', '', 'Pearl Agency', 3841, 'I')"})
            server->sql(QStringLiteral("INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, producer_no, ind_org_ind) VALUES ") + p);
        // Producer 484 is linked but not stored above, so the list meets a link whose names cannot
        // be looked up and must still show it.
        for (const char* l : {"('CHN001', 'B84', '184', 'SUB')", "('CHN001', 'B84', '284', 'SUB')",
                              "('CHN001', 'B84', '384', 'GRP')", "('CHN001', 'B84', '484', 'GRP')"})
            server->sql(QStringLiteral("INSERT INTO tprdrlnk (ref_group_cd, producer_cd, linked_producer_cd, link_type_cd) "
                                       "VALUES ") + l);
        // The producer search in its slot, with its result grid: first name, last name, address,
        // city, code.
        search.setObjectName("frmProducerSearchStandIn");
        // The grid is a child of search and goes with it, so the plain pointer must not be
        // deleted.
        grid = new forms::Grid(&search);
        grid->setObjectName("grdSearch");
        grid->setFixedRows(1);
        grid->setFixedCols(0);
        grid->setCols(6);
        // One row means the heading only; searchRow adds the results below it.
        grid->setRows(1);
        forms::markLoaded(&search);
        // The slot finds the widget by name, so this text must equal the object name set above.
        gfrmProducerSearch.set("frmProducerSearchStandIn");
    }
    void TearDown() override {
        // The list goes first, while the search grid and the server it worked with still exist.
        list.reset();
        forms::setModalHandler({});
        ClientSession::TearDown();
    }

    // Appends a row and fills the three columns these tests need. With only the heading present
    // Rows() goes from 1 to 2, and the new row has index 1.
    void searchRow(const QString& first, const QString& last, const QString& code) {
        grid->setRows(grid->Rows() + 1);
        const int r = grid->Rows() - 1;
        grid->setTextMatrix(r, 0, first);
        grid->setTextMatrix(r, 1, last);
        grid->setTextMatrix(r, 4, code);
    }
    void open() {
        // The new screen is created before reset() destroys the previous one, so for a moment both
        // exist. A screen of another class gives null and fails the check below.
        list.reset(qobject_cast<frmDisplayLink*>(forms::createScreen("frmDisplayLink")));
        ASSERT_TRUE(list);
    }
    QStringList column(int c) const {
        QStringList out;
        // Row 0 is the heading and is left out.
        for (int r = 1; r < list->grdDisp->Rows(); ++r) out << list->grdDisp->TextMatrix(r, c);
        return out;
    }

    QWidget search;
    forms::Grid* grid = nullptr;
    std::unique_ptr<frmDisplayLink> list;
};

TEST_F(LinkListsTest, NameOfTheChosenProducerAndItsLinks) {
    // First and last name are joined with two blanks, and a missing first name leaves no blanks in
    // front. The third name is cut after 30 characters, at "Insu".
    const struct {
        const char* first;
        const char* last;
        const char* code;
        const char* name;
        int links;
    } cases[] = {
        {"", "Harbour Brokers Ltd", "B84", "Harbour Brokers Ltd", 4},
        {"Min", "Zhou", "184", "Min  Zhou", 0},
        {"", "Pearl River Trading Group Insurance Brokers", "384", "Pearl River Trading Group Insu", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        grid->setRows(1);
        searchRow(c.first, c.last, c.code);
        // The current row is set to the heading, and the list must still take the producer from
        // the result row added above.
        grid->setRow(0);
        boxes->clear();
        open();
        EXPECT_TRUE(boxes->texts().isEmpty());
        EXPECT_EQ(list->txtProdName->text(), c.name);
        EXPECT_EQ(list->txtProducerCd->text(), c.code);
        // Four links give five rows with the heading. Without links there are two, so a row count
        // of 2 alone does not tell one link from none; the code column does.
        EXPECT_EQ(list->grdDisp->Rows(), c.links ? c.links + 1 : 2);  // no links: one empty row
        if (!c.links) {
            EXPECT_EQ(column(2), QStringList{""});
        }
    }
    grid->setRows(1);
    // The name in the search row differs from the stored name of B84; the links depend on the code
    // alone.
    searchRow("Min", "Zhou", "B84");
    open();
    EXPECT_EQ(column(0), (QStringList{"Zhou", "Zhang", "Pearl Agency", ""}));  // 484 is no producer
    EXPECT_EQ(column(1), (QStringList{"Min", "Wei", "", ""}));
    EXPECT_EQ(column(2), (QStringList{"184", "284", "384", "484"}));
    EXPECT_EQ(column(3), (QStringList{"SUB", "SUB", "GRP", "GRP"}));
    const QStringList headings = {list->grdDisp->TextMatrix(0, 0), list->grdDisp->TextMatrix(0, 1),
                                  list->grdDisp->TextMatrix(0, 2), list->grdDisp->TextMatrix(0, 3)};
    EXPECT_EQ(headings, (QStringList{"Last Name", "First Name", "Producer Code", "Link Type Code"}));

    // A row without a code: 3 and an empty list.
    grid->setRows(1);
    // The message replaces the lookup: the code box stays empty and the grid falls back to heading
    // and one empty row.
    searchRow("", "", "");
    open();
    EXPECT_EQ(boxes->texts(), QStringList{"<3>"});
    EXPECT_EQ(list->grdDisp->Rows(), 2);
    EXPECT_TRUE(list->txtProducerCd->text().isEmpty());
}

TEST_F(LinkListsTest, ChosenRowsAreDeletedOneCallEachAndListedAgain) {
    searchRow("", "Harbour Brokers Ltd", "B84");
    open();
    ASSERT_EQ(list->grdDisp->Rows(), 5);
    // Rows 1 to 3 are the links to 184, 284 and 384; the fourth row, 484, stays outside the
    // choice.
    list->grdDisp->SetSelection(1, 0, 3, 3);
    // A click on row 1, inside the chosen block, must not shrink the choice to that row. The
    // delete would then take one link instead of three.
    QMetaObject::invokeMethod(list.get(), [this] { Q_EMIT list->grdDisp->Click(1, 1); });
    QCoreApplication::processEvents();
    EXPECT_EQ(list->grdDisp->SelStartRow(), 1);
    EXPECT_EQ(list->grdDisp->SelEndRow(), 3);
    list->cmdDelete->click();
    // The procedure is called once for each chosen row, not once for the block.
    EXPECT_EQ(trace().count("cl_cr_tprdrlnk_prd"), 3);
    EXPECT_EQ(column(2), QStringList{"484"});
    const auto left = server->sql("SELECT linked_producer_cd FROM tprdrlnk").rows;
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].value(0).toString(), "484");
    list->cmdOK->click();
    EXPECT_FALSE(forms::isLoaded(list.get()));
    // OK unloads the screen but the object still exists. Ownership is released so that TearDown
    // does not delete it again, and the posted deletion is carried out at once by the next line.
    list.release()->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A delete the server refuses stops the deletes there, says so, and the list read again shows
// what is still linked.
TEST_F(LinkListsTest, ARefusedDeleteIsToldAndTheListShowsWhatIsLeft) {
    const struct {
        const char* what;
        // Runs between the reading of the list and the click on Delete, so the grid still shows
        // what the server no longer has or will refuse.
        std::function<void(TempServer&)> before;
        QStringList left;
    } cases[] = {
        {"the second link deleted by another user",
         [](TempServer& server) { server.sql("DELETE FROM tprdrlnk WHERE linked_producer_cd = '284'"); },
         {"384", "484"}},
        {"the first delete failed",
         [](TempServer& server) {
             // The fault is tied to the delete procedure by name, so the very first delete fails
             // and all four links stay.
             engine::injectFaultAt(server.place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_tprdrlnk_prd"));
         },
         {"184", "284", "384", "484"}},
    };
    searchRow("", "Harbour Brokers Ltd", "B84");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have removed links, so each one starts again from the same four.
        server->sql("DELETE FROM tprdrlnk");
        for (const char* l : {"184", "284", "384", "484"})
            server->sql(QStringLiteral("INSERT INTO tprdrlnk (ref_group_cd, producer_cd, linked_producer_cd, "
                                       "link_type_cd) VALUES ('CHN001', 'B84', '%1', 'SUB')")
                            .arg(QLatin1String(l)));
        open();
        ASSERT_EQ(list->grdDisp->Rows(), 5);
        list->grdDisp->SetSelection(1, 0, 3, 3);
        // In the first case 284 vanishes here. The click then deletes 184, is refused at 284 and
        // never tries 384, which leaves 384 and 484.
        c.before(*server);
        boxes->clear();
        list->cmdDelete->click();
        // Taken away before the next case, which would otherwise run into the same fault.
        engine::clearFaults(server->place());
        // Counts this one message, so that one refusal is told once, and leaves room for other
        // boxes beside it.
        EXPECT_EQ(boxes->texts().count(GetMessageText(21427)), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(column(2), c.left);
        QStringList stored;
        for (const auto& row : server->sql("SELECT linked_producer_cd FROM tprdrlnk ORDER BY 1").rows)
            stored << row.value(0).toString();
        // The grid was compared above; the table must hold the same links, or the list would show
        // something that is not stored.
        EXPECT_EQ(stored, c.left);
        list.reset();
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
