// The producers of the policy on the full general information screen, on the real engine: the
// grid's rows and colours, Add and Delete with the slots' supervisors and related producer, the
// percentages, and a slot's producer chosen by code or through the producer search.
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "newbusiness/GInfoProducers_cr.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "tests/newbusiness/ginfo_policy_fixture.h"
#include "tests/worksheet/money.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr qint32 kYellow = 0x00FFFF;

using GInfoProducersTest = GInfoPolicyTest;

TEST_F(GInfoProducersTest, RefreshWritesRowsInCollectionOrderWithTotals) {
    s->sLoadProducerData();
    EXPECT_EQ(grid().MaxRows(), 0);
    EXPECT_EQ(s->lblTotalComm->text(), "0.00");
    EXPECT_EQ(s->lblTotalShare->text(), "0.00");

    addSlot(1, "1", "Zhang Wei", 60);
    addSlot(2, "2", "Chen Jing", 40);
    s->sLoadProducerData();
    // Slot 1 with its supervisors, then slot 2's, then the one related producer (slot 1's).
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));
    EXPECT_EQ(grid().TextMatrix(2, 2), "Liu Yang");
    EXPECT_EQ(grid().TextMatrix(2, 4), "2.50");
    EXPECT_EQ(grid().TextMatrix(2, 5), "60.00");  // a supervisor takes its producer's share
    EXPECT_EQ(grid().TextMatrix(6, 5), "0.00");   // the related producer none
    EXPECT_EQ(s->lblTotalComm->text(), "6.00");   // 2.5 + 1 + 1.5 and the related producer's 1
    EXPECT_EQ(s->lblTotalShare->text(), "100.00");
}

TEST_F(GInfoProducersTest, CodeAndNameColoursByTransactionAndProducerChange) {
    addSlot(1, "1", "Zhang Wei");
    addSlot(2, "2", "Chen Jing");
    const qint32 window = GInfoML_cr::WindowBackgroundColor();
    const struct {
        const char* mode;
        bool producerEndt;
        qint32 main, mainSupervisor, second;
    } cases[] = {
        {"NS", false, kYellow, -1, window},
        {"ES", true, kYellow, -1, window},
        {"ES", false, window, -1, window},
        {"RS", false, window, -1, window},
        {"QS", false, window, window, window},
        {"XS", false, window, window, window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.producerEndt);
        // Cells keep a colour they were given: start each case without one.
        delete s.data();
        gstrAppMode = "NS";
        s = openScreen();
        choosePolicy();
        addSlot(1, "1", "Zhang Wei");
        addSlot(2, "2", "Chen Jing");
        gstrAppMode = c.mode;
        gbProducerChangeEndt = c.producerEndt;
        s->sLoadProducerData();
        for (int col : {1, 2}) {
            EXPECT_EQ(grid().CellBackColor(1, col), c.main);
            EXPECT_EQ(grid().CellBackColor(2, col), c.mainSupervisor);
            EXPECT_EQ(grid().CellBackColor(4, col), c.second);
            EXPECT_EQ(grid().CellBackColor(5, col), c.second);
        }
    }
}

TEST_F(GInfoProducersTest, AddFillsTheFirstFreeSlotAndABlankRowBlocksIt) {
    addSlot(1, "1", "Zhang Wei");
    addSlot(3, "3", "Pearl Delta Agency");
    s->sLoadProducerData();
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    ASSERT_TRUE(s->m_cProducers->HasProducerType(2));
    // The new slot 2 comes before slot 3's rows.
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "", "3", "RP01"}));
    EXPECT_EQ(s->m_cProducers->GetProducer(4)->ProducerType(), 2);
    EXPECT_EQ(s->m_cProducers->GetProducer(4)->Override(), "N");

    // Nothing while a row is blank, and nothing once all three slots are taken.
    ProducerPtr slot2 = s->m_cProducers->GetProducerByType(2);
    s->m_cProducers->RemoveProducerByType(1);
    s->sLoadProducerData();
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    EXPECT_FALSE(s->m_cProducers->HasProducerType(1));
    slot2->setProducerCode("2");
    slot2->setProducerName("Chen Jing");
    addSlot(1, "1", "Zhang Wei");
    s->sLoadProducerData();
    const int rows = grid().MaxRows();
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    EXPECT_EQ(grid().MaxRows(), rows);

    // Enquiry adds nothing.
    s->m_cProducers->RemoveProducerByType(3);
    s->sLoadProducerData();
    gstrAppMode = "QS";
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    EXPECT_FALSE(s->m_cProducers->HasProducerType(3));
}

TEST_F(GInfoProducersTest, DeleteRemovesASlotWithItsDependantsAndLetsAnotherRelatedProducerIn) {
    addSlot(1, "1", "Zhang Wei");
    addSlot(2, "2", "Chen Jing");
    gProducerMain.ProducerCd = "1";
    s->cmdPolicyDetail->setEnabled(true);
    gstrPolDetProdSourceCd = "01";
    s->sLoadProducerData();
    ASSERT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));

    // A supervisor's or the related producer's row: nothing changes.
    for (int row : {2, 6}) {
        grid().SetActiveCell(1, row);
        QTest::mouseClick(s->findChild<QPushButton*>("cmdProdDel"), Qt::LeftButton);
        EXPECT_EQ(codes().size(), 6);
    }
    grid().SetActiveCell(1, 1);
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdDel"), Qt::LeftButton);
    // Slot 2's campaign producer now shows; slot 2 keeps its number.
    EXPECT_EQ(codes(), (QStringList{"2", "SV03", "RP02"}));
    EXPECT_TRUE(gProducerMain.ProducerCd.str().trimmed().isEmpty());
    EXPECT_TRUE(gstrPolDetProdSourceCd.isEmpty());
    EXPECT_FALSE(s->cmdPolicyDetail->isEnabled());
    EXPECT_EQ(s->m_cProducers->GetProducer(1)->ProducerType(), 2);
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    EXPECT_EQ(s->m_cProducers->GetProducer(1)->ProducerType(), 1);
}

TEST_F(GInfoProducersTest, PercentagesAboveHundredFallBackToZero) {
    addSlot(1, "1", "Zhang Wei");
    addSlot(2, "2", "Chen Jing");
    s->sLoadProducerData();
    typeCell(4, 1, "150");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12031)});
    EXPECT_EQ(grid().TextMatrix(1, 4), "0.00");
    EXPECT_EQ(s->m_cProducers->GetProducer(1)->Commission(), Exact(0.0));

    boxes->clear();
    typeCell(5, 1, "60");
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The share goes to the slot's supervisors, not to the related producer.
    EXPECT_EQ(s->m_cProducers->GetProducer(2)->ShareProd(), Exact(60.0));
    EXPECT_EQ(s->m_cProducers->GetProducer(3)->ShareProd(), Exact(60.0));
    EXPECT_EQ(s->m_cProducers->GetProducer(6)->ShareProd(), Exact(0.0));
    EXPECT_EQ(s->lblTotalShare->text(), "60.00");
    typeCell(5, 4, "60");  // 120 together
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12031)});
    EXPECT_EQ(s->m_cProducers->GetProducer(4)->ShareProd(), Exact(0.0));
    EXPECT_EQ(grid().TextMatrix(4, 5), "0.00");
    EXPECT_EQ(s->lblTotalShare->text(), "60.00");

    // A row whose override is not "N" keeps its value.
    s->m_cProducers->GetProducer(4)->setOverride("C");
    typeCell(4, 4, "5");
    EXPECT_EQ(s->m_cProducers->GetProducer(4)->Commission(), Exact(0.0));
    EXPECT_EQ(grid().TextMatrix(4, 4), "0.00");
}

TEST_F(GInfoProducersTest, EnterOnACodeTakesTheProducerOrRefusesAnotherSlots) {
    addSlot(1, "1", "Zhang Wei");
    gProducerMain.ProducerCd = "1";
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    const int row = 4;  // after slot 1 and its supervisors
    ASSERT_EQ(s->m_cProducers->GetProducer(row)->ProducerType(), 2);

    const struct {
        const char* typed;
        QStringList codes;
        QStringList messages;
    } cases[] = {
        {"2", {"1", "SV01", "SV02", "2", "SV03", "RP01"}, {}},
        {"99", {"1", "SV01", "SV02", "2", "SV03", "RP01"}, {}},  // unknown: the slot keeps its producer
        {"1", {"1", "SV01", "SV02", "", "RP01"}, {GetMessageText(2610)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        grid().setTextMatrix(row, 1, c.typed);
        key(1, row, 13);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(boxes->texts(), c.messages);
    }
    // The refused row is empty, its percentages 0, and the slot's record holds no producer.
    EXPECT_EQ(s->m_cProducers->GetProducer(row)->ProducerName(), "");
    EXPECT_EQ(grid().TextMatrix(row, 4), "0.00");
    EXPECT_TRUE(gProducerSub.ProducerCd.str().trimmed().isEmpty());

    // The main producer's own code again is no other slot's; a blank code reads nothing.
    boxes->clear();
    grid().setTextMatrix(1, 1, "1");
    key(1, 1, 13);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(grid().TextMatrix(1, 2), "Wei Zhang");
    EXPECT_TRUE(s->m_bMainProd);
}

TEST_F(GInfoProducersTest, NameSearchPicksAProducerButRefusesAFlaggedOne) {
    addSlot(1, "1", "Zhang Wei");
    gProducerMain.ProducerCd = "1";
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    const int row = 4;

    searches.producerPick = "2";
    EXPECT_EQ(key(2, row, 'c'), 0);
    EXPECT_EQ(searches.producerShown, 1);
    EXPECT_EQ(searches.seed, "c");
    EXPECT_EQ(grid().TextMatrix(row, 2), "Chen, Jing");
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));

    // The slot's own producer picked again is taken: codes compare trimmed.
    key(2, row, 'c');
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(grid().TextMatrix(row, 1), "2");

    // Cancel: the slot keeps the producer it had, and its record says so.
    searches.producerPick.clear();
    key(2, row, 'x');
    EXPECT_EQ(grid().TextMatrix(row, 1), "2");
    EXPECT_EQ(gProducerSub.ProducerCd.str().trimmed(), "2");

    searches.producerPick = "4";
    key(2, row, 'x');
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(12166)});
    EXPECT_EQ(grid().TextMatrix(row, 1), "");
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "", "RP01"}));

    // Supervisors take no keys.
    EXPECT_EQ(key(2, 2, 'x'), 0);
    EXPECT_EQ(searches.producerShown, 4);
}

// Rates a float sums wrong are kept as typed: the total of 0.1 and 0.2 is 0.30, and 0.1 and 99.9
// make 100, not more.
TEST_F(GInfoProducersTest, RatesAreKeptAndSummedExactly) {
    addSlot(1, "1", "Zhang Wei");
    addSlot(2, "2", "Chen Jing");
    s->sLoadProducerData();
    typeCell(4, 1, "33.33");
    EXPECT_EQ(s->m_cProducers->GetProducer(1)->Commission(), Money("33.33"));
    typeCell(5, 1, "0.1");
    typeCell(5, 4, "0.2");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(s->m_cProducers->GetShareProdTotal(), Money("0.3"));
    EXPECT_EQ(s->lblTotalShare->text(), "0.30");
    typeCell(5, 4, "99.9");
    EXPECT_TRUE(boxes->texts().isEmpty()) << "100 together is not above 100";
    EXPECT_EQ(s->lblTotalShare->text(), "100.00");
    // A number too large to hold is the runtime's overflow, and the rate stays as it was.
    typeCell(4, 1, "99999999999999999999");
    EXPECT_EQ(boxes->texts(), QStringList{"Error Number 6. Overflow: an amount is too large."});
    EXPECT_EQ(s->m_cProducers->GetProducer(1)->Commission(), Money("33.33"));
}

// An error on the way stops the name search there: nothing after it runs on a half-taken
// producer, and the slot's record is what it was.
TEST_F(GInfoProducersTest, AnErrorInTheNameSearchStopsItWithTheErrorBox) {
    addSlot(1, "1", "Zhang Wei");
    gProducerMain.ProducerCd = "1";
    s->sLoadProducerData();
    int related = 0;
    GInfoEvents("sRelatedProducer").core = [&related](GInfoScreen&, GInfoArgs&) { return ++related, true; };
    forms::setModalHandler([](QWidget* screen) -> int {
        delete screen;
        throw RuntimeError(5, "Invalid procedure call or argument");
    });
    key(2, 1, 'c');
    EXPECT_EQ(related, 0);
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "RP01"}));
    EXPECT_EQ(gProducerMain.ProducerCd.str().trimmed(), "1");
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].startsWith("Error Number 5.")) << boxes->texts()[0].toStdString();
}

// The full screen keeps its producers in the grid: a producer taken in a slot's boxes is that
// slot's producer there, one another slot holds is refused, and the grid's Delete empties the
// slot's boxes too.
TEST_F(GInfoProducersTest, TheProducerBoxesNameTheSlotProducerOfTheGrid) {
    const auto key = [this](const char* event, qint16 ascii) {
        GInfoArgs a;
        a.KeyAscii = ascii;
        s->runEvent(QString::fromLatin1(event), a);
    };
    s->txtProducerCd->setText("1");
    key("txtProducerCd_KeyPress", 13);
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "RP01"}));
    EXPECT_EQ(grid().TextMatrix(1, 2), "Zhang, Wei");
    EXPECT_EQ(s->txtProdNo->text(), "Zhang, Wei");

    // The same producer again changes nothing: the share given in the grid stays.
    s->m_cProducers->GetProducer(1)->setShareProd(Exact(100));
    key("txtProducerCd_KeyPress", 13);
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "RP01"}));
    EXPECT_EQ(s->m_cProducers->GetProducer(1)->ShareProd(), Exact(100));

    // The second producer's search picking the main producer: refused, the slot stays empty.
    searches.producerPick = "1";
    key("txtSubProdNo_KeyPress", 'z');
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(2610)});
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "RP01"}));
    EXPECT_TRUE(s->txtSubProdNo->text().isEmpty());
    EXPECT_TRUE(gProducerSub.ProducerCd.str().trimmed().isEmpty());

    searches.producerPick = "2";
    key("txtSubProdNo_KeyPress", 'c');
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));
    EXPECT_EQ(s->m_cProducers->GetProducerByType(2)->ProducerName(), "Chen, Jing");

    // A main producer whose number no producer has leaves the slot empty, as its record is; the
    // second producer's related producer comes in in place of the main producer's.
    s->txtProducerCd->setText("99");
    ClearProducerRecord(gProducerMain);  // what typing into the box does
    key("txtProducerCd_KeyPress", 13);
    EXPECT_EQ(codes(), (QStringList{"2", "SV03", "RP02"}));
    EXPECT_FALSE(s->m_cProducers->HasProducerType(1));

    // Delete in the grid: the second producer's boxes are emptied with its slot.
    grid().SetActiveCell(1, 1);
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdDel"), Qt::LeftButton);
    EXPECT_TRUE(codes().isEmpty()) << codes().join(" ").toStdString();
    EXPECT_TRUE(s->txtSubProdNo->text().isEmpty());
    EXPECT_TRUE(s->txtSubProducerCd->text().isEmpty());
}

}  // namespace
}  // namespace koru::test
