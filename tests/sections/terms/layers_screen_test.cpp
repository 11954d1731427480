// The layer screen on a logged-in session over WIP W1: the load of the stored layers (the issued
// policy's in an enquiry), Add Layer with the layer names and the attachment carried down, Delete
// Layer on the last row only, the layer rules of OK and its save replacing the layers in one
// transaction, and what an enquiry and a failed save leave. Keys and clicks are QTest's on the
// shown screen.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/terms/frmLiabilityLimitLayers.h"
#include "sections/terms/loldetl2_cr.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace loldetl2_cr;

// The fixture keeps one screen at a time. The session globals and the stored rows are set first,
// because open() builds the screen and the load reads them then; a test that changes the mode or
// the display currency has to open again to see the effect.
class LayersScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the rest would run on a session that was never set up.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        // Each message text is its own number in angle brackets, so a test can tell from the box
        // which rule spoke: message 1783 is expected as "<1783>". The file has to be written
        // before RetrieveFromFile reads it back.
        for (qint32 n : {1752, 1783, 1784, 1785}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrEnsureUserID = "tester";
        keepInWork("W1", "1");
    }
    // The screen goes while the session it was opened on still exists, and the posted deferred
    // deletes are run by hand because no event loop is running here. The display currency flag is
    // a global that one test sets, so it is put back for the next.
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gbConvertDispCur = false;
        SessionTest::TearDown();
    }
    // A non-empty key must start with a comma: it is appended to the VALUES as it stands, while
    // the five policy key columns are added to the column list to match. Limit and attachment go
    // in unquoted, so they must be numbers.
    void storeLayer(int layer, const char* limit, const char* attachment, const char* flag,
                    const char* table = "tliablayerw", const char* key = "") {
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iteration_no, loc_no, sect_no, layer_no, limit_amt, "
                                   "attach_point_amt, lead_insurer_nm, policy_ref_txt, involve_fg%5) VALUES ('W1', '1', "
                                   "0, 0, %2, %3, %4, 'Lead', 'REF', '%6'%7)")
                        .arg(QLatin1String(table))
                        .arg(layer)
                        .arg(QLatin1String(limit), QLatin1String(attachment),
                             *key ? QStringLiteral(", policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                                   "endorsement_no")
                                  : QString(),
                             QLatin1String(flag), *key ? QString::fromLatin1(key) : QString()));
    }
    // The stored layers: number, limit, attachment point and flag.
    QStringList stored() {
        // Reads the work table alone, in layer order, so that whole lists can be compared. An
        // amount that cannot be read comes out as a zero Currency rather than stopping the test.
        QStringList out;
        for (const auto& r : server->sql("SELECT layer_no, limit_amt, attach_point_amt, involve_fg FROM tliablayerw "
                                         "WHERE wip_no = 'W1' ORDER BY layer_no")
                                 .rows)
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(r.value(0).toString(),
                            Currency::fromWire(r.value(1).toString()).value_or(Currency()).toShortText(),
                            Currency::fromWire(r.value(2).toString()).value_or(Currency()).toShortText(),
                            r.value(3).toString());
        return out;
    }
    // Deleting the former screen forces a fresh load from the tables. The boxes are cleared so
    // that later checks see this screen's messages, and the window is made active because type()
    // sends its keys to the application's focus widget.
    frmLiabilityLimitLayers* open() {
        delete screen.data();
        boxes->clear();
        screen = new frmLiabilityLimitLayers;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    forms::Grid* grid() const { return screen->sprDetails; }
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= grid()->MaxRows(); ++r) out << cell(r, col);
        return out;
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The cell made the active one, the text typed into its editor, Tab to leave it.
    void type(int row, int col, const QString& text) {
        // SetActiveCell takes the column first, while TextMatrix and setTextMatrix take the row
        // first; swapping them here would type into another cell.
        grid()->SetActiveCell(col, row);
        grid()->setFocus();
        // The focus widget is asked for again at each character, so the text follows the focus
        // when the first key opens an editor over the cell.
        for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Add Layer, the limit typed and left, the flag typed.
    void addLayer(const char* limit, const char* flag = "N") {
        click(screen->cmdAddLayer);
        // The new row is the last one, so its number is read after the click. If the click adds no
        // row, this is the former last row and the typing would land there.
        const int row = grid()->MaxRows();
        type(row, kColLimit, QString::fromLatin1(limit));
        type(row, kColInvolvement, QString::fromLatin1(flag));
    }
    // A screen that was destroyed and one that was merely hidden both count as closed.
    bool closed() const { return screen.isNull() || !screen->isVisible(); }

    // Turns null by itself when the screen is destroyed, so the deletes in open() and TearDown do
    // not touch a screen that has already deleted itself.
    QPointer<frmLiabilityLimitLayers> screen;
};

// Each attachment is the sum of the limit and the attachment of the row above: 0 + 1,000,000 gives
// 1,000,000 for the second layer, and 1,000,000 + 2,000,000 gives 3,000,000 for the third. The
// flag typed as "y" is stored as "Y".
TEST_F(LayersScreenTest, LayersAddedCarryTheirAttachmentDownAndOkStoresThem) {
    open();
    EXPECT_EQ(grid()->MaxRows(), 0);
    EXPECT_FALSE(screen->cmdDeleteLayer->isVisible());
    click(screen->cmdAddLayer);
    EXPECT_EQ(column(kColLayer), QStringList{"Primary"});
    EXPECT_EQ(column(kColAttachment), QStringList{"0.00"});
    EXPECT_TRUE(screen->cmdDeleteLayer->isVisible());
    type(1, kColLimit, "1000000");
    type(1, kColInvolvement, "y");
    addLayer("2000000");
    addLayer("5000000", "Y");
    EXPECT_EQ(column(kColLayer), (QStringList{"Primary", "First Excess", "Second Excess"}));
    EXPECT_EQ(column(kColLimit), (QStringList{"1,000,000.00", "2,000,000.00", "5,000,000.00"}));
    EXPECT_EQ(column(kColAttachment), (QStringList{"0.00", "1,000,000.00", "3,000,000.00"}));
    EXPECT_TRUE(grid()->CellLocked(2, kColAttachment));

    // Put in after the load, so the screen knows nothing of it. That layer 0 then holds 1,000,000
    // and not 7 shows that the save clears the rows already there before it writes its own.
    storeLayer(0, "7", "0", "N");  // replaced by the save
    click(screen->cmdOK);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), (QStringList{"0/1000000/0/Y", "1/2000000/1000000/N", "2/5000000/3000000/Y"}));
}

TEST_F(LayersScreenTest, TheLargestLayersPassAndTheLoadShowsThem) {
    open();
    addLayer("999999999.99");
    addLayer("999999999.99");
    EXPECT_EQ(column(kColAttachment), (QStringList{"0.00", "999,999,999.99"}));
    click(screen->cmdOK);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), (QStringList{"0/999999999.99/0/N", "1/999999999.99/999999999.99/N"}));
    // A second load from what the save wrote, which shows that the largest amounts come back to
    // the cent.
    open();
    EXPECT_EQ(column(kColLimit), (QStringList{"999,999,999.99", "999,999,999.99"}));
    EXPECT_EQ(column(kColLayer), (QStringList{"Primary", "First Excess"}));
}

// The starting tower is 0 + 1,000,000 = 1,000,000 and 1,000,000 + 2,000,000 = 3,000,000. With
// 1,500,000 in the first row the second attaches at 1,500,000, so the third would have to attach
// at 3,500,000 but still says 3,000,000, and OK refuses it.
TEST_F(LayersScreenTest, OkRefusesABrokenTowerAndWritesNothing) {
    const struct {
        const char* name;
        std::function<void()> change;
        QString message;
    } cases[] = {
        // The first limit left with a new value: the second row follows, the third does not.
        {"stale third row", [this] { type(1, kColLimit, "1500000"); }, "<1783>"},
        {"no limit", [this] { grid()->setTextMatrix(2, kColLimit, QString()); }, "<1784>"},
        {"flag other than Y or N", [this] { type(3, kColInvolvement, "x"); }, "<1785>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The refused cases leave their rows stored, so the table is emptied and filled again to
        // start each case from the same three layers.
        server->sql("DELETE FROM tliablayerw");
        storeLayer(0, "1000000", "0", "Y");
        storeLayer(1, "2000000", "1000000", "N");
        storeLayer(2, "5000000", "3000000", "Y");
        open();
        c.change();
        click(screen->cmdOK);
        EXPECT_EQ(boxes->texts(), QStringList{c.message});
        EXPECT_FALSE(closed());
        EXPECT_EQ(stored().size(), 3);
    }
    // The screen of the last case is still open, and that case changed a flag and no amount, so
    // the attachments are those loaded. The lines below show the stale third row itself, which the
    // loop saw through its message alone.
    EXPECT_EQ(cell(2, kColAttachment), "1,000,000.00");
    type(1, kColLimit, "1500000");
    EXPECT_EQ(cell(2, kColAttachment), "1,500,000.00");
    EXPECT_EQ(cell(3, kColAttachment), "3,000,000.00");
}

TEST_F(LayersScreenTest, DeleteLayerTakesOnlyTheLastRowAndOkWithNoneLeftRemovesThemAll) {
    storeLayer(0, "1000000", "0", "Y");
    storeLayer(1, "2000000", "1000000", "N");
    open();
    // With the first of two rows active the click removes nothing; taking a lower layer out would
    // leave the ones above attached to a missing limit.
    grid()->SetActiveCell(kColLimit, 1);
    click(screen->cmdDeleteLayer);
    EXPECT_EQ(grid()->MaxRows(), 2);
    // A key on the last row shows the button; one on another row hides it.
    grid()->SetActiveCell(kColLeadInsurer, 2);
    // Right stays on row 2, the last, and Up moves to row 1, so the two keys differ in the row
    // they end on.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_TRUE(screen->cmdDeleteLayer->isVisible());
    QTest::keyClick(grid(), Qt::Key_Up);
    EXPECT_FALSE(screen->cmdDeleteLayer->isVisible());
    // The active row is set anew on each pass because the last row moves down from 2 to 1 after
    // the first delete.
    for (int i = 0; i < 2; ++i) {
        grid()->SetActiveCell(kColLimit, grid()->MaxRows());
        click(screen->cmdDeleteLayer);
    }
    EXPECT_EQ(grid()->MaxRows(), 0);
    click(screen->cmdOK);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(LayersScreenTest, AddLayerAddsNoRowForALayerWithoutAName) {
    // The name of the second layer is looked up under code 1, so this has to go before the screen
    // asks for it. The first layer still gets its row.
    server->sql("DELETE FROM treftab WHERE table_name = 'EXCESS-LAYER-NAME' AND code = '1'");
    open();
    addLayer("1000000");
    // The button is clicked directly because addLayer() would go on to type over row 1 when no row
    // is added.
    click(screen->cmdAddLayer);
    EXPECT_EQ(grid()->MaxRows(), 1);
}

// The issued table holds 300 and the work table 999 for the same layer, so the limit shown tells
// which one was read. The issued flag is stored as "n" and shown as "N".
TEST_F(LayersScreenTest, AnEnquiryShowsTheIssuedLayersAndWritesNothing) {
    storeLayer(0, "300", "0", "n", "tliablayer", ", '001', 'P1', 0, '000000', 0");
    storeLayer(0, "999", "0", "Y");
    gstrAppMode = "QS";
    gstrPolicyIssOffCd = "001";
    gstrPolicyNo = "P1";
    gstrRenewalCertNo = "000000";
    glCertNo = 0;
    glEndorNo = 0;
    gstrCurLocNo = "0001";
    open();
    EXPECT_EQ(column(kColLimit), QStringList{"300.00"});
    EXPECT_EQ(column(kColInvolvement), QStringList{"N"});
    EXPECT_FALSE(screen->cmdCancel->isVisible());
    EXPECT_FALSE(screen->cmdAddLayer->isVisible());
    grid()->SetActiveCell(kColLimit, 1);
    grid()->setFocus();
    // The same key shows Delete Layer on the last row outside an enquiry; here it must stay
    // hidden.
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_FALSE(screen->cmdDeleteLayer->isVisible());
    click(screen->cmdOK);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), QStringList{"0/999/0/Y"});
    gstrAppMode = "NS";
}

TEST_F(LayersScreenTest, ARefusedSaveIsShownAndKeepsTheScreenAndTheStoredLayers) {
    storeLayer(0, "1000000", "0", "Y");
    open();
    addLayer("2000000");
    // The WIP left work meanwhile: the server refuses the save, which is undone whole.
    server->sql("DELETE FROM tpolkeyw WHERE wip_no = 'W1'");
    click(screen->cmdOK);
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_FALSE(closed());
    // The loaded layer and the added one were both on the screen. Finding just the old row shows
    // that neither the removal of the stored layers nor any insert outlived the refusal.
    EXPECT_EQ(stored(), QStringList{"0/1000000/0/Y"});
}

TEST_F(LayersScreenTest, CancelAsksUnlessTheDisplayCurrencyIsOn) {
    open();
    boxes->queueAnswer(forms::vbNo);
    click(screen->cmdCancel);
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_FALSE(closed());
    // Set before the screen is opened again, since it is the opening that locks the grid and the
    // buttons. No answer is queued for the Cancel that follows, because no question is expected.
    gbConvertDispCur = true;
    open();
    EXPECT_FALSE(screen->cmdOK->isEnabled());
    EXPECT_FALSE(screen->cmdAddLayer->isEnabled());
    EXPECT_EQ(grid()->OperationMode(), forms::Grid::OperationReadOnly);
    click(screen->cmdCancel);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_TRUE(closed());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
