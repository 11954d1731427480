// The stock declaration over WIP W900000084 (a warehouse, two stock risks, three live coverages):
// the deposit-factor rule of both grids, when a factor may be typed, a factor on a risk reaching
// its own coverages only, and closing: the lines stored again in grid order in one transaction,
// the old ones kept when a line is refused, nothing stored in an enquiry, the unseen close after
// the rating.
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "sections/cbu/cbu_screens.h"
#include "sections/cbu/frmCHNstockdec.h"
#include "sections/cbu/modCHNStockDec_cr.h"
#include "tests/sections/locations/location_fixture.h"

#include <QApplication>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace modCHNStockDec_cr;

class StockDecTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registerCbuScreens();
        keepInWork(QStringLiteral("W900000084"), QStringLiteral("1"));
        for (const char* sql : {
                 "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, product_cd) "
                 "VALUES ('001', 'W900000084', '1', 'CHN001', '0601')",
                 "INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, "
                 "level_cd, row_nm, per_occ_limit_amt, premium_amt, rate) VALUES "
                 "('W900000084', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou warehouse', NULL, NULL, NULL), "
                 "('W900000084', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Stock', NULL, NULL, NULL), "
                 "('W900000084', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Stock in Warehouse', NULL, NULL, 0.25), "
                 "('W900000084', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 300000, 360, 0.12), "
                 "('W900000084', '1', 1, 1, 1, 2, 1, 1, 2, 'C', 'Flood', 100000, 50, 0.0525), "
                 "('W900000084', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Stock in Transit', NULL, NULL, 0.5), "
                 "('W900000084', '1', 1, 1, 2, 1, 1, 2, 1, 'C', 'Fire and Lightning', 50000, 75, 0.15)",
                 // Stored before: a factor of 40 on the warehouse's flood line, and a ninth line no
                 // longer on the worksheet.
                 "INSERT INTO tstockdecw (wip_no, wip_iteration_no, line_no, loc_no, sect_no, risk_no, cov_no, "
                 "deposit_factor_pct, cov_nm) VALUES ('W900000084', '1', 2, 1, 1, 1, 2, 40, 'Flood'), "
                 "('W900000084', '1', 9, 1, 1, 3, 1, 10, 'Gone')"})
            server->sql(QString::fromLatin1(sql));
        gstrRefNo = "W900000084";
        gstrProductCd = "0601";
        gstrPolDetAuditFrequencyCd = "2";
        boxes->clear();
    }
    void TearDown() override {
        engine::clearFaults(server->place());
        gstrEndtTypeCd.clear();
        gstrPolDetAuditFrequencyCd.clear();
        for (QWidget* w : forms::loadedScreens()) delete w;
        LocationTest::TearDown();
    }
    frmCHNstockdec* open(bool shown = true) {
        sent();
        auto* s = new frmCHNstockdec;
        if (shown) {
            s->show();
            QApplication::setActiveWindow(s);
        }
        return s;
    }
    static bool closed() {
        QCoreApplication::processEvents();
        settle();
        return forms::loadedScreen(QStringLiteral("frmCHNstockdec")) == nullptr;
    }
    static void clickRisk(frmCHNstockdec* s, int row, int col) {
        const QPoint at = s->GrdRisk->viewport()->mapFrom(s->GrdRisk, s->GrdRisk->CellRect(row, col).center());
        QTest::mouseClick(s->GrdRisk->viewport(), Qt::LeftButton, {}, at);
    }
    static void typeFactor(frmCHNstockdec* s, const char* typed, Qt::Key end = Qt::Key_Return) {
        s->sidbdepositfac->selectAll();
        QTest::keyClicks(s->sidbdepositfac, QString::fromLatin1(typed));
        QTest::keyClick(s->sidbdepositfac, end);
    }
    static QStringList factors(const forms::Grid* g) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, kDepositCol);
        return out;
    }
    QStringList storedLines() {
        QStringList out;
        for (const auto& row : server->sql(QStringLiteral("SELECT line_no, cov_nm, deposit_factor_pct, risk_no FROM "
                                                          "tstockdecw WHERE wip_no = 'W900000084' ORDER BY line_no"))
                                   .rows)
            out << row.value(0).toString() + " " + row.value(1).toString().trimmed() + " " +
                       Currency::fromWire(row.value(2).toString()).value_or(Currency()).toText(2) + " r" +
                       row.value(3).toString();
        return out;
    }
};

TEST_F(StockDecTest, TheDepositFactorShowsAsStoredOrAsAFullDeposit) {
    const struct {
        const char* type;
        const char* mode;
        const char* audit;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"CBU", "ES", "2", "40.0000", "100.00"},  // a CBU product deposits in full whatever is stored
        {"PROP", "NS", "1", "40.0000", "100.00"}, // new business audited once: in full
        {"PROP", "NS", "01", "40.0000", "100.00"},
        {"PROP", "ES", "1", "40.0000", "40.00"},  // audit code 1 outside new business: as stored
        {"PROP", "NS", "2", "0.0000", "100.00"},  // none stored is a full deposit
        {"PROP", "NS", "2", "NULL", "100.00"},
        {"PROP", "NS", "2", "", "100.00"},
        {"PROP", "NS", "", "12.5000", "12.50"},   // a blank or letter audit code is not 1
        {"PROP", "NS", " ", "12.5000", "12.50"},
        {"PROP", "NS", "A", "12.5000", "12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.mode + " [" + c.audit + "] " + c.stored);
        gstrAppMode = c.mode;
        gstrPolDetAuditFrequencyCd = c.audit;
        EXPECT_EQ(DepositFactorText(QString::fromLatin1(c.stored), QString::fromLatin1(c.type)), c.shown);
    }
}

TEST_F(StockDecTest, OnlyAnEditableRisksDepositFactorOpensTheEditor) {
    const struct {
        const char* mode;
        const char* change;
        const char* product;
        const char* audit;
        int col;
        bool opens;
    } cases[] = {
        {"NS", "", "0601", "2", 5, true},   {"ES", "10", "0601", "2", 5, true},
        {"NS", "", "0601", "2", 2, false},  // another column
        {"QS", "", "0601", "2", 5, false},  {"XS", "", "0601", "2", 5, false},
        {"ES", "80", "0601", "2", 5, false}, {"ES", "81", "0601", "2", 5, false},
        {"NS", "", "CBP01", "2", 5, false},  // a CBU product
        {"ES", "10", "0601", "1", 5, false}, // audit code 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change + " " + c.product + " " + c.audit + " col " +
                     std::to_string(c.col));
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        gstrProductCd = c.product;
        gstrPolDetAuditFrequencyCd = c.audit;
        auto* s = open();
        clickRisk(s, 1, c.col);
        EXPECT_EQ(s->sidbdepositfac->isVisible(), c.opens);
        delete s;
    }
}

TEST_F(StockDecTest, AFactorOnARiskReachesItsOwnCoveragesOnly) {
    auto* s = open();
    EXPECT_EQ(s->windowTitle(), "Stock Declaration Policy Data");
    ASSERT_EQ(s->mnLines, 3);
    EXPECT_EQ(s->grdstockdec->TextMatrix(1, 3), "Fire and Lightning");
    EXPECT_EQ(s->grdstockdec->TextMatrix(1, 4), "0.12");
    EXPECT_EQ(s->grdstockdec->TextMatrix(2, 4), "0.0525");
    EXPECT_EQ(factors(s->grdstockdec), (QStringList{"100.00", "40.00", "100.00"}));
    EXPECT_EQ(factors(s->GrdRisk), (QStringList{"40.00", "100.00"}));
    // A click on the declaration grid opens nothing.
    QTest::mouseClick(s->grdstockdec->viewport(), Qt::LeftButton, {},
                      s->grdstockdec->viewport()->mapFrom(s->grdstockdec, s->grdstockdec->CellRect(1, 5).center()));
    EXPECT_FALSE(s->sidbdepositfac->isVisible());

    // Refused factors, Escape and leaving the editor change nothing.
    for (const char* refused : {"0", "100.01"}) {
        SCOPED_TRACE(refused);
        clickRisk(s, 1, kDepositCol);
        ASSERT_TRUE(s->sidbdepositfac->isVisible());
        typeFactor(s, refused);
        EXPECT_FALSE(s->sidbdepositfac->isVisible());
        EXPECT_EQ(factors(s->grdstockdec), (QStringList{"100.00", "40.00", "100.00"}));
    }
    // The editor takes no sign from the keys; a negative value it holds is dropped all the same.
    clickRisk(s, 1, kDepositCol);
    s->sidbdepositfac->setText("-1");
    QTest::keyClick(s->sidbdepositfac, Qt::Key_Return);
    clickRisk(s, 1, kDepositCol);
    typeFactor(s, "60", Qt::Key_Escape);
    clickRisk(s, 1, kDepositCol);
    QTest::keyClicks(s->sidbdepositfac, "70");
    s->cmdSave->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->sidbdepositfac->isVisible());
    EXPECT_EQ(factors(s->GrdRisk), (QStringList{"40.00", "100.00"}));
    EXPECT_EQ(factors(s->grdstockdec), (QStringList{"100.00", "40.00", "100.00"}));

    clickRisk(s, 1, kDepositCol);
    typeFactor(s, "50");
    EXPECT_EQ(factors(s->GrdRisk), (QStringList{"50.00", "100.00"}));
    EXPECT_EQ(factors(s->grdstockdec), (QStringList{"50.00", "50.00", "100.00"}));
    EXPECT_FALSE(closed());
}

TEST_F(StockDecTest, ClosingStoresEveryLineInGridOrderAndARefusedLineKeepsTheOldOnes) {
    auto* s = open();
    clickRisk(s, 2, kDepositCol);
    typeFactor(s, "25");
    // A refused line: the old lines stay, the screen stays open for another try.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_chn_kul_stock_dec_pri"));
    s->cmdSave->click();
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_FALSE(closed());
    EXPECT_EQ(storedLines(), (QStringList{"2 Flood 40.00 r1", "9 Gone 10.00 r3"}));
    boxes->clear();
    s->cmdSave->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(storedLines(), (QStringList{"1 Fire and Lightning 100.00 r1", "2 Flood 40.00 r1",
                                          "3 Fire and Lightning 25.00 r2"}));
    const QStringList calls = sent();
    EXPECT_EQ(calls.filter("cl_chn_del_tstockdecw").value(0), "execute cl_chn_del_tstockdecw 'W900000084', '1'");
    EXPECT_EQ(calls.filter("cl_chn_kul_stock_dec_pri").size(), 3 + 3);  // the refused try and the stored one
}

TEST_F(StockDecTest, AnEnquiryStoresNothingAndTheCloseAfterRatingStoresUnseen) {
    gstrAppMode = "QS";
    auto* s = open();
    s->cmdSave->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(sent().filter("tstockdecw").isEmpty());
    EXPECT_EQ(storedLines().size(), 2);

    // After the rating: loaded and closed unseen, the lines are stored again; a refusal is said
    // and the screen goes all the same.
    gstrAppMode = "NS";
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_chn_kul_stock_dec_pri"));
    s = open(false);
    forms::Unload(s, forms::vbFormCode);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(storedLines().size(), 2);
    boxes->clear();
    s = open(false);
    forms::Unload(s, forms::vbFormCode);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(storedLines(), (QStringList{"1 Fire and Lightning 100.00 r1", "2 Flood 40.00 r1",
                                          "3 Fire and Lightning 100.00 r2"}));

    // An empty list closes and stores nothing.
    server->sql(QStringLiteral("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'W900000084'"));
    s = open();
    EXPECT_EQ(s->mnLines, 0);
    s->cmdSave->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(storedLines().size(), 3);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
