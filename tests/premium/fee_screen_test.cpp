// The fees and charges screen on a new business in work with fees at every level: the rows as
// the grid shows them, the in-cell editor (keys, Escape, Enter), a commit that stores the fee,
// recalculates the charges and reads the rows again, every way a commit can fail, and the
// view-only transactions.
#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/gateways/gateways.h"
#include "premium/frmFeePVN.h"
#include "premium/frmFeePVN_cr.h"
#include "tests/premium/charges_fixture.h"
#include "tests/support/test_procedures.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class FeeScreenTest : public ChargesTest {
protected:
    void SetUp() override {
        ChargesTest::SetUp();
        gstrCurrencySymbol = "¥";
        gstrPolCurDesc = "Chinese Yuan";
        ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
                        "premium_amt) values ('W1', '1', 1, 0, 0, 0, 'L', 'Depot', 1000), ('W1', '1', 1, 2, 0, 0, 'S', "
                        "'Fire', 1000), ('W1', '1', 1, 2, 3, 0, 'R', 'Stock', 1000), ('W1', '1', 1, 2, 3, 4, 'C', 'Theft', "
                        "600), ('W1', '1', 1, 2, 3, 5, 'C', '', 400)"));
        fee("02", 0, 0, 0, 0, "Levy", "0.5", "0");
        fee("01", 1, 0, 0, 0, "Stamp", "0", "0");
        fee("06", 1, 2, 0, 0, "Inspection", "0", "250");
        fee("03", 1, 2, 3, 0, "Survey", "0", "120");
        fee("01", 1, 2, 3, 4, "Stamp", "0.1", "0");
        fee("01", 1, 2, 3, 5, "Stamp", "0.2", "0");
    }
    void TearDown() override {
        delete screen.data();
        ChargesTest::TearDown();
    }
    void fee(const char* type, int l, int s, int r, int c, const char* desc, const char* pct, const char* amt) {
        ASSERT_TRUE(run(QStringLiteral("insert into tpolfeew (wip_no, wip_iteration_no, charge_type_cd, location_no, "
                                       "section_no, risk_no, coverage_no, fee_desc, fee_pct, fee_amt) values ('W1', '1', "
                                       "'%1', %2, %3, %4, %5, '%6', %7, %8)")
                            .arg(QLatin1String(type))
                            .arg(l)
                            .arg(s)
                            .arg(r)
                            .arg(c)
                            .arg(QLatin1String(desc), QLatin1String(pct), QLatin1String(amt))));
    }
    frmFeePVN& open() {
        delete screen.data();
        screen = new frmFeePVN;
        screen->show();
        return *screen;
    }
    forms::Grid* grid() { return screen->grdFees; }
    QStringList row(int r) {
        QStringList out;
        for (int c = 0; c <= 8; ++c) out << grid()->TextMatrix(r, c);
        return out;
    }
    void clickCell(int r, int c) {
        const QRect cell = grid()->visualRect(grid()->model()->index(r - 1, c));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the editor on the row's Value and types the text over it.
    void edit(int r, const QString& text) {
        clickCell(r, 6);
        ASSERT_TRUE(screen->txtGrEdit->isVisible());
        screen->txtGrEdit->selectAll();
        QTest::keyClick(screen->txtGrEdit, Qt::Key_Backspace);
        QTest::keyClicks(screen->txtGrEdit, text);
    }
    QString stored(const char* type, int c) {
        return rows(QStringLiteral("select fee_pct, fee_amt from tpolfeew where wip_no = 'W1' and charge_type_cd = '%1' "
                                   "and coverage_no = %2")
                        .arg(QLatin1String(type))
                        .arg(c))
            .value(0)
            .join(u'|');
    }
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }
    QPointer<frmFeePVN> screen;
};

TEST_F(FeeScreenTest, RowsShowEachFeeAtItsLevel) {
    open();
    ASSERT_EQ(grid()->MaxRows(), 6);
    EXPECT_EQ(giFeeRowCount, 6);
    EXPECT_EQ(screen->txtCurrencyName->text(), "Chinese Yuan");
    const QStringList expected[] = {
        // The description only on policy rows; percentage fees marked (%), amounts by the symbol.
        {"", "Depot", "", "", "", "", "", "01", "L1S0R0C0"},  // a location row: no type, no value
        {"", "", "", "", "Theft", "Coverage(%)", "0.10", "01", "L1S2R3C4"},
        {"", "", "", "Stock", "", "(%)", "0.20", "01", "L1S2R3C5"},  // no coverage name: the risk's, no level word
        {"Levy", "", "", "", "", "Policy(%)", "0.50", "02", "L0S0R0C0"},
        {"", "", "", "Stock", "", "", "120.00", "03", "L1S2R3C0"},  // the second value when the first is 0
        {"", "", "Fire", "", "", "Section(¥)", "250.00", "06", "L1S2R0C0"},
    };
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(row(r).join(u'|').toStdString(), expected[r - 1].join(u'|').toStdString());
    }
    EXPECT_FALSE(screen->txtGrEdit->isVisible());
}

TEST_F(FeeScreenTest, EveryResultRowIsListed) {
    for (int c = 6; c < 130; ++c) fee("05", 1, 2, 3, c, "Fee", "0", "1");
    open();
    EXPECT_EQ(grid()->MaxRows(), 130);
    EXPECT_EQ(grid()->TextMatrix(129, 8).toStdString(), "L1S2R3C129");
    EXPECT_EQ(grid()->TextMatrix(130, 8).toStdString(), "L1S2R0C0");
}

TEST_F(FeeScreenTest, RowKeySplitsIntoItsNumbers) {
    const struct {
        const char* key;
        const char *l, *s, *r, *c;
    } cases[] = {{"L1S2R3C4", "1", "2", "3", "4"}, {"L12S0R10C105", "12", "0", "10", "105"}, {"L0S0R0C0", "0", "0", "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const frmFeePVN_cr::FeeRowKey k = frmFeePVN_cr::SplitFeeRowKey(QString::fromLatin1(c.key));
        EXPECT_EQ(QStringList({k.location, k.section, k.risk, k.coverage}), QStringList({c.l, c.s, c.r, c.c}));
    }
}

TEST_F(FeeScreenTest, EnterStoresTheValueRecalculatesAndReadsTheRowsAgain) {
    open();
    edit(2, "0.35");
    const QStringList sent = sentDuring([this] { QTest::keyClick(screen->txtGrEdit, Qt::Key_Return); });
    EXPECT_EQ(matching(sent, "cl_cr_update_charges"),
              QStringList{"exec cl_cr_update_charges'W1','1','01',1,2,3,4,0.35"});
    EXPECT_EQ(matching(sent, "cl_cr_calc_charges"), QStringList{"exec cl_cr_calc_charges'W1','1'"});
    EXPECT_FALSE(screen->txtGrEdit->isVisible());
    EXPECT_EQ(stored("01", 4), "0.3500|0.00");
    EXPECT_EQ(grid()->TextMatrix(2, 6), "0.35");
    // The charges are the fees worked out on each level's premium: 0.35 % of 600.
    EXPECT_EQ(rows("select charge_amt from tpolchgw where wip_no = 'W1' and origin_cd = 'F' and charge_type_cd = '01' "
                   "and coverage_no = 4"),
              (QVector<QStringList>{{"2.10"}}));
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // An empty editor stores 0.
    edit(6, "");
    QTest::keyClick(screen->txtGrEdit, Qt::Key_Return);
    EXPECT_EQ(rows("select fee_amt from tpolfeew where charge_type_cd = '06'"), (QVector<QStringList>{{"0.00"}}));
}

TEST_F(FeeScreenTest, EscapeAndClicksElsewhere) {
    open();
    edit(5, "99");
    QTest::keyClick(screen->txtGrEdit, Qt::Key_Escape);
    EXPECT_FALSE(screen->txtGrEdit->isVisible());
    EXPECT_EQ(stored("03", 0), "0.0000|120.00");
    EXPECT_EQ(grid()->TextMatrix(5, 6), "120.00");

    // A location row's Value and another column open no editor.
    clickCell(1, 6);
    EXPECT_FALSE(screen->txtGrEdit->isVisible());
    clickCell(2, 3);
    EXPECT_FALSE(screen->txtGrEdit->isVisible());

    // A click on another fee stores the open edit first, then edits that fee.
    edit(5, "130");
    clickCell(6, 6);
    EXPECT_EQ(stored("03", 0), "0.0000|130.00");
    EXPECT_TRUE(screen->txtGrEdit->isVisible());
    EXPECT_EQ(screen->txtGrEdit->text(), "250.00");
    EXPECT_EQ(screen->miEditRow, 6);
    EXPECT_EQ(screen->mstrEditRowKey, "L1S2R0C0");
}

TEST_F(FeeScreenTest, EditorTakesDigitsMinusAndTheWorkstationsSeparators) {
    open();
    clickCell(4, 6);
    screen->txtGrEdit->clear();
    QTest::keyClicks(screen->txtGrEdit, QStringLiteral("-1a2") + DecimalMark() + "5x" + ThousandsMark() + "0");
    EXPECT_EQ(screen->txtGrEdit->text(), QStringLiteral("-12") + DecimalMark() + "5" + ThousandsMark() + "0");
    QTest::keyClick(screen->txtGrEdit, Qt::Key_Backspace);
    EXPECT_EQ(screen->txtGrEdit->text(), QStringLiteral("-12") + DecimalMark() + "5" + ThousandsMark());
}

TEST_F(FeeScreenTest, FailedCommitsAreShownAndKeepTheEditorOpen) {
    open();
    // Not a number: refused before any command.
    edit(4, "1-2");
    QStringList sent = sentDuring([this] { QTest::keyClick(screen->txtGrEdit, Qt::Key_Return); });
    EXPECT_TRUE(matching(sent, "cl_cr_update_charges").isEmpty());
    EXPECT_EQ(boxes->texts(), QStringList{"<602>"});
    EXPECT_TRUE(screen->txtGrEdit->isVisible());
    EXPECT_EQ(screen->txtGrEdit->text(), "1-2");
    EXPECT_EQ(grid()->TextMatrix(4, 6), "0.50");

    // The server refuses the change: the commit's box names the command.
    boxes->clear();
    screen->txtGrEdit->setText("7");
    {
        RefusedProcedure refused("cl_cr_update_charges", "No.");
        QTest::keyClick(screen->txtGrEdit, Qt::Key_Return);
    }
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().text, "<1649>exec cl_cr_update_charges'W1','1','02',0,0,0,0,7.00'");
    EXPECT_EQ(boxes->boxes().last().title, "Internal Error");
    EXPECT_TRUE(screen->txtGrEdit->isVisible());
    EXPECT_EQ(stored("02", 0), "0.5000|0.00");

    // The recalculation refused: the change is not kept either; OK stays on the screen.
    boxes->clear();
    {
        RefusedProcedure refused("cl_cr_calc_charges", "Not now.");
        screen->cmdOK->click();
    }
    EXPECT_FALSE(closed());
    EXPECT_TRUE(boxes->boxes().last().text.startsWith("<1649>exec cl_cr_calc_charges"));
    EXPECT_EQ(stored("02", 0), "0.5000|0.00");
    EXPECT_EQ(grid()->TextMatrix(4, 6), "0.50");

    // Then OK stores it and closes.
    screen->cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("02", 0), "7.0000|0.00");
}

TEST_F(FeeScreenTest, EnquiryAndUnchargedEndorsementsOnlyShowTheFees) {
    const struct {
        const char* mode;
        const char* change;
        bool viewOnly;
    } cases[] = {{"NS", "", false}, {"ES", "80", true}, {"ES", "81", true}, {"ES", "12", false}, {"QS", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        open();
        clickCell(4, 6);
        EXPECT_EQ(screen->txtGrEdit->isVisible(), !c.viewOnly);
        EXPECT_TRUE(screen->cmdOK->isEnabled());
        const QStringList sent = sentDuring([this] { screen->cmdOK->click(); });
        EXPECT_TRUE(closed());
        EXPECT_EQ(matching(sent, "cl_cr_update_charges").size(), c.viewOnly ? 0 : 1);
    }
    // New business shown in a display currency: OK leaves without storing the open edit.
    gstrAppMode = "NS";
    gbConvertDispCur = true;
    open();
    edit(4, "9");
    EXPECT_TRUE(matching(sentDuring([this] { screen->cmdOK->click(); }), "cl_cr_update_charges").isEmpty());
    EXPECT_TRUE(closed());
    gbConvertDispCur = false;
}

// Shown in a display currency at twice the policy currency: only the amount fees convert, the
// screen is for looking only, and a failed conversion leaves it as it was.
TEST_F(FeeScreenTest, ADisplayCurrencyConvertsTheAmountFeesAndLocksTheScreen) {
    gstrPolCurCd = "CNY";
    gstrDispCurCd = "USD";
    gstrDispCurDesc = "US Dollar";
    gstrPrevDispCurDesc = "Yuan";
    gbConvertDispCur = true;
    gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
    const auto answer = [](std::vector<qint32> codes) {
        gateways::setConversionTestAnswers(
            gateways::ConversionTestAnswers{std::move(codes), ExchangeRate::fromUnits(2 * ExchangeRate::kScale)});
    };
    const auto sentAmounts = [] {
        QStringList out;
        for (const auto& call : gateways::conversionTestCalls())
            for (const Currency& a : call.amounts) out << a.toText(2);
        return out;
    };
    answer({});
    open();
    // One entry a row: the amount of a currency-marked fee, else 0.
    EXPECT_EQ(sentAmounts(), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "250.00"}));
    EXPECT_EQ(grid()->TextMatrix(6, 6), "500.00");
    EXPECT_EQ(grid()->TextMatrix(5, 6), "120.00");  // no currency mark: not converted
    EXPECT_EQ(grid()->TextMatrix(4, 6), "0.50");
    EXPECT_TRUE(screen->windowTitle().contains("US Dollar"));
    clickCell(6, 6);
    EXPECT_FALSE(screen->txtGrEdit->isVisible());
    EXPECT_TRUE(screen->cmdOK->isEnabled());

    answer({145});
    boxes->clear();
    open();
    EXPECT_EQ(boxes->texts(), QStringList{GetConversionReturnMessage(145)});
    EXPECT_EQ(grid()->TextMatrix(6, 6), "250.00");
    EXPECT_FALSE(screen->windowTitle().contains("US Dollar"));
    clickCell(6, 6);
    EXPECT_TRUE(screen->txtGrEdit->isVisible());

    gbConvertDispCur = false;
    gateways::setConversionTestAnswers(std::nullopt);
    gobjCurrencyConv.reset();
    gstrDispCurDesc.clear();
    gstrPrevDispCurDesc.clear();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
