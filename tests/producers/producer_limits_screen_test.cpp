// The limits and commission rates screen on a logged-in session: the load and its lock, the
// checks of Add, adding, replacing and deleting rows, the default commission, Cancel with an
// entry not yet added, and the display currency shown but never saved.
#include "common/services/producer_record.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "producers/frmAgentStatDetail.h"
#include "producers/frmCashReserve.h"
#include "producers/frmDisplayProducerWithHold.h"
#include "producers/frmProducerLimitDetail.h"
#include "producers/producer_context.h"
#include "tests/producers/producers_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QListWidget>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

// Shared ground for the screen tests: a logged-in session, a loaded product list and the globals
// that open the limits screen for editing. A test opens the screen with open(), fills it with
// choose() and compares rows(). The screen is created on the heap, so each test, or TearDown, has
// to delete it before the next one is opened.
class ProducerLimitsScreenTest : public ProducerSession {
protected:
    void SetUp() override {
        ProducerSession::SetUp();
        // A fatal assertion inside a helper leaves only that helper, so the wrapper is what stops
        // SetUp here. With these messages in place a box reads as its number in angle brackets,
        // and the tests compare texts such as "<68>".
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1, 64, 65, 66, 68, 69, 70, 292, 597}));
        storeProducts();
        products.setObjectName("frmProductList");
        auto* list = new QListWidget(&products);
        list->setObjectName("lstProduct");
        list->addItems({listItem("Property All Risks", "PRP01"), listItem("Public Liability", "LIA01"),
                        listItem("Engineering", "ENG01")});
        forms::markLoaded(&products);
        // Mode 2, "PS" and the right to create limits together make the screen editable, and a
        // test that wants it locked changes one of them. The producer record is global, so it is
        // cleared to keep an earlier test's producer from being loaded.
        gstrProducerMode = "M";
        gstrAppMode = "PS";
        giProducerDetailMode = 2;
        gbRightCreateProdLimit = true;
        ClearProducerRecord(gProducerMain);
    }
    void TearDown() override {
        // The QPointer is null once a test has deleted the screen, and deleting null does nothing,
        // so this also works after such a test. The screen goes first, while the session and the
        // product list still exist.
        delete screen.data();
        // This flag is global: left on, it would make the next test's screens show converted,
        // locked amounts.
        gbConvertDispCur = false;
        ProducerSession::TearDown();
    }
    // Every row gets commission 10 of type P, renewal 5 and quota 20000, and the tests count on
    // these values. The limit goes into the statement without quotes, so it must be a plain
    // number.
    void storeRate(const QString& product, const QString& role, const QString& limit) {
        ASSERT_TRUE(run(QStringLiteral("insert into tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, "
                                       "comm_type_cd, commission, renewal_comm, auth_limit, quota) values "
                                       "('CHN001', 'AG87', '%1', '%2', 'P', 10, 5, %3, 20000)")
                            .arg(product, role, limit)));
    }
    // The constructor does the loading, so globals and stored rows must be ready before this call.
    // The pointer is overwritten without a delete: a test that opens a second screen deletes the
    // first one itself.
    frmProducerLimitDetail& open() {
        screen = new frmProducerLimitDetail;
        return *screen;
    }
    // Fills a whole entry but does not click Add. A null role or kind leaves those buttons as they
    // are. The text boxes are written after the product and the buttons, so anything those choices
    // put into them is replaced by the values given here.
    void choose(frmProducerLimitDetail& s, const QString& code, QAbstractButton* role, QAbstractButton* kind,
                const QString& comm, const QString& renewal = "5") {
        forms::setListIndex(s.cmbProduct(), FindListIndexByPaddedCode(s.cmbProduct(), code, 60));
        if (role) role->setChecked(true);
        if (kind) kind->setChecked(true);
        s.txtComm()->setText(comm);
        s.txtRenewalComm()->setText(renewal);
        s.txtQuota()->setText("1000");
        s.txtAuthLimit()->setText("500");
    }
    // Product code, role and mark of each row.
    static QStringList rows(const frmProducerLimitDetail& s) {
        QStringList out;
        for (const ProducerCommissionRow& r : s.rates.rows)
            out << r.productCd + "/" + r.workingAs + (r.stored ? "/stored" : "");
        return out;
    }

    QWidget products;
    QPointer<frmProducerLimitDetail> screen;
};

TEST_F(ProducerLimitsScreenTest, LoadShowsTheStoredRowsAndLocksWithoutTheRightOrInViewMode) {
    storeProducer("AG87", "Lu", "Wen", "I", "01", 8701);
    storeRate("PRP01", "M", "150000");
    storeRate("LIA01", "S", "0");
    ASSERT_TRUE(run("update tproduct set product_nm = 'Property All Risks' where product_cd = 'PRP01'"));
    gProducerMain.ProducerCd = "AG87";
    gProducerMain.FirstName = "Wen";
    gProducerMain.LastName = "Lu";
    struct Case {
        bool right;
        qint16 mode;
        const char* appMode;
        bool editable;
    };
    // The first case is the editable one. The next three each change one condition, the right, the
    // mode or the application mode, and each change alone is enough to lock the screen. The last
    // shows that mode 1 is editable as well as mode 2.
    for (const Case& c : {Case{true, 2, "PS", true}, Case{false, 2, "PS", false}, Case{true, 0, "PS", false},
                          Case{true, 2, "QS", false}, Case{true, 1, "PS", true}}) {
        gbRightCreateProdLimit = c.right;
        giProducerDetailMode = c.mode;
        gstrAppMode = c.appMode;
        frmProducerLimitDetail& s = open();
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(s.txtPName->text(), "Wen Lu");
        EXPECT_EQ(s.txtPCode->text(), "AG87");
        EXPECT_EQ(s.rates.loadedRows, 2);
        EXPECT_EQ(s.grdSummary->TextMatrix(0, 1), "Product");
        // The test does not rely on the order in which the two rows are loaded. It finds the row
        // of PRP01, and 3 - prp is then the other one: 2 for 1, and 1 for 2.
        const int prp = s.rates.row(1).productCd == "PRP01" ? 1 : 2;
        EXPECT_EQ(s.grdSummary->TextMatrix(prp, 1), "Property All Risks");  // the name shown, the code kept
        EXPECT_EQ(s.rates.row(prp).productCd, "PRP01");
        EXPECT_TRUE(s.rates.row(prp).stored);
        EXPECT_EQ(s.grdSummary->TextMatrix(prp, 6), FormatLimitAmount("150000"));
        EXPECT_EQ(s.grdSummary->TextMatrix(prp, 4), "10");
        EXPECT_EQ(s.grdSummary->TextMatrix(3 - prp, 2), "S");
        EXPECT_EQ(s.cmdAdd->isEnabled(), c.editable);
        EXPECT_EQ(s.cmdOK->isEnabled(), c.editable);
        // Cancel must work on a locked screen too, as the way out of it.
        EXPECT_TRUE(s.cmdCancel->isEnabled());
        delete screen.data();
    }
}

TEST_F(ProducerLimitsScreenTest, AddRefusesWhatTheChecksRefuse) {
    struct Case {
        const char* product;
        bool percent, amount;
        const char *comm, *renewal;
        QStringList boxes;
        bool added;
        const char* commAfter;
    };
    // Missing product and missing commission are reported together in one box, while a missing
    // product alone keeps the line break after its number. A percentage has to stay below 100:
    // 99.5 is added, but 100 is refused and its box set to 0. A bad renewal rate leaves the
    // commission box untouched, and an accepted entry empties it.
    const Case cases[] = {
        {"", true, false, "", "", {"<70>\n<69>"}, false, ""},
        {"", true, false, "5", "", {"<70>\n"}, false, "5"},
        {"PRP01", true, false, "", "", {"<69>"}, false, ""},
        {"PRP01", true, false, "100", "", {"<66>"}, false, "0"},
        {"PRP01", true, false, "5", "-1", {"<66>"}, false, "5"},
        {"PRP01", false, true, "150", "", {}, true, ""},  // an amount is not capped
        {"PRP01", false, false, "5", "", {"<292>"}, false, "5"},
        {"PRP01", true, false, "99.5", "", {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.comm + " " + c.renewal);
        // A fresh screen for each case, so that no Percent or Amount button stays pressed from the
        // case before; the <292> case needs both of them off.
        frmProducerLimitDetail& s = open();
        choose(s, c.product, s.optMaster(), nullptr, c.comm, c.renewal);
        if (c.percent) s.optPercent()->setChecked(true);
        if (c.amount) s.optAmount()->setChecked(true);
        boxes->clear();
        s.cmdAdd->click();
        EXPECT_EQ(boxes->texts(), c.boxes);
        EXPECT_EQ(!s.rates.row(1).isBlank(), c.added);
        // The count is 1 whether or not the entry was added: an empty table holds one blank row,
        // and the first Add fills it instead of appending. Only isBlank() tells the two outcomes
        // apart.
        EXPECT_EQ(s.rates.rowCount(), 1);
        EXPECT_EQ(s.txtComm()->text(), c.commAfter);
        delete screen.data();
    }
}

TEST_F(ProducerLimitsScreenTest, UpperBoundOnLeavingABoxHoldsForPercentagesOnly) {
    frmProducerLimitDetail& s = open();
    s.show();
    // The check runs when a box loses the focus, and focus events reach only the active window, so
    // the form has to be shown and activated first.
    QApplication::setActiveWindow(&s);
    s.optPercent()->setChecked(true);
    s.txtComm()->setText("100.5");
    s.txtComm()->setFocus();
    s.txtQuota()->setFocus();
    EXPECT_EQ(boxes->texts(), QStringList{"<597>"});
    // A value over the bound is emptied, not cut down to 100.
    EXPECT_TRUE(s.txtComm()->text().isEmpty());
    boxes->clear();
    // The quota is an amount: never capped.
    s.txtQuota()->setText("5000");
    s.txtQuota()->setFocus();
    s.txtAuthLimit()->setFocus();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    // Leaving the box also formats the amount to two decimals. Commas are removed so that the
    // comparison does not depend on digit grouping.
    EXPECT_EQ(s.txtQuota()->text().remove(','), "5000.00");
}

TEST_F(ProducerLimitsScreenTest, RowsAreAddedReplacedAndDeletedWithTheirMarks) {
    storeProducer("AG87", "Lu", "Wen", "I", "01", 8701);
    storeRate("PRP01", "M", "150000");
    gProducerMain.ProducerCd = "AG87";
    frmProducerLimitDetail& s = open();
    // The same product under another role is a new row.
    choose(s, "PRP01", s.optSub(), s.optPercent(), "7");
    s.cmdAdd->click();
    EXPECT_EQ(rows(s), (QStringList{"PRP01/M/stored", "PRP01/S"}));
    // The stored row again: 68, No keeps it, Yes rewrites it in place and keeps its mark.
    choose(s, "PRP01", s.optMaster(), s.optPercent(), "9");
    // Answers are queued before the click, because the box opens and is answered while the click
    // is still being handled.
    boxes->queueAnswer(forms::vbNo);
    s.cmdAdd->click();
    EXPECT_EQ(s.grdSummary->TextMatrix(1, 4), "10");
    boxes->queueAnswer(forms::vbYes);
    // No leaves the entry in its boxes, so the second click offers the same 9 again without
    // another choose().
    s.cmdAdd->click();
    EXPECT_EQ(boxes->texts(), (QStringList{"<68>", "<68>"}));
    EXPECT_EQ(rows(s), (QStringList{"PRP01/M/stored", "PRP01/S"}));
    EXPECT_EQ(s.rates.row(1).commission, "9");
    EXPECT_EQ(s.grdSummary->TextMatrix(1, 4), "9");

    // Deleting the stored row lists it; entering it again withdraws that.
    boxes->clear();
    // Row 0 holds the headings. Delete with that row selected only shows a message and removes
    // nothing.
    s.grdSummary->setRow(0);
    s.cmdDelete->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<1>"});
    s.grdSummary->setRow(1);
    boxes->queueAnswer(forms::vbYes);
    s.cmdDelete->click();
    EXPECT_TRUE(boxes->texts().last().endsWith("\r\n<65>")) << boxes->texts().last().toStdString();
    EXPECT_EQ(rows(s), QStringList{"PRP01/S"});
    // Only a row that exists in the database has to be remembered for deletion, and the stored
    // PRP01/M is such a row.
    ASSERT_EQ(s.rates.removed.size(), 1);
    choose(s, "PRP01", s.optMaster(), s.optPercent(), "4");
    s.cmdAdd->click();
    EXPECT_TRUE(s.rates.removed.isEmpty());
    // The row entered again goes to the end but gets its stored mark back: nothing has been saved
    // in between, so the database still holds it.
    EXPECT_EQ(rows(s), (QStringList{"PRP01/S", "PRP01/M/stored"}));

    // Deleting down to the only row blanks it, and the next Add writes into it.
    for (int i = 0; i < 2; ++i) {
        // Row 1 both times, since the second row moves up when the first is deleted.
        s.grdSummary->setRow(1);
        boxes->queueAnswer(forms::vbYes);
        s.cmdDelete->click();
    }
    // The table never drops to zero rows: the last one is blanked and stays as the place for the
    // next entry.
    EXPECT_EQ(s.rates.rowCount(), 1);
    EXPECT_TRUE(s.rates.row(1).isBlank());
    EXPECT_TRUE(s.grdSummary->TextMatrix(1, 1).isEmpty());
    choose(s, "LIA01", s.optAll(), s.optPercent(), "3");
    s.cmdAdd->click();
    EXPECT_EQ(rows(s), QStringList{"LIA01/A"});
}

TEST_F(ProducerLimitsScreenTest, DefaultCommissionFollowsTheRoleAndTheRenewalType) {
    // Main rate and type in columns 1 and 2, the sub-producer's in 4 and 5; the renewal's type is
    // "P" for both roles.
    const StandInProcedure calc("cl_cr_prod_sub_comm_calc", [](engine::ProcContext& ctx) {
        // Argument 4 tells the two requests apart: "NB" asks for the new business rate, and any
        // other value gets the renewal rate. The main rate is 12 as an amount, its renewal 8 as a
        // percentage; the sub-producer has 4 and 3, both percentages.
        if (ctx.trimmed(4) == "NB") ctx.emitResult(textRows(6, {{"12", "A", "", "4", "P", ""}}));
        else ctx.emitResult(textRows(6, {{"8", "P", "", "3", "P", ""}}));
    });
    struct Case {
        const char* role;  // M, S, A or none
        const char *comm, *renewal;
        bool percent;
    };
    // Roles M and A both take the main rate, 12. Its renewal of 8 is a percentage while Amount is
    // set, so the renewal box stays empty. Role S takes 4 and 3, whose types agree. Without a role
    // nothing is proposed.
    for (const Case& c : {Case{"M", "12", "", false}, Case{"A", "12", "", false}, Case{"S", "4", "3", true},
                          Case{"", "", "", false}}) {
        SCOPED_TRACE(c.role);
        frmProducerLimitDetail& s = open();
        // Comparing with a QLatin1String compares the characters; two plain char pointers would
        // compare addresses.
        if (c.role == QLatin1String("M")) s.optMaster()->setChecked(true);
        if (c.role == QLatin1String("S")) s.optSub()->setChecked(true);
        if (c.role == QLatin1String("A")) s.optAll()->setChecked(true);
        // The main producer's amount rate: with Amount set the percent renewal is not proposed.
        if (c.role != QLatin1String("S")) s.optAmount()->setChecked(true);
        forms::setListIndex(s.cmbProduct(), 0);
        s.frmProducerLimitDetail_load_commis();
        EXPECT_EQ(s.txtComm()->text(), c.comm);
        EXPECT_EQ(s.txtRenewalComm()->text(), c.renewal);
        // For role S the test presses neither Percent nor Amount, so a checked Percent comes from
        // the type returned with the rate.
        EXPECT_EQ(s.optPercent()->isChecked(), c.percent);
        delete screen.data();
    }
}

TEST_F(ProducerLimitsScreenTest, CancelOffersThePendingEntryAndHides) {
    frmProducerLimitDetail& s = open();
    s.show();
    choose(s, "ENG01", s.optMaster(), s.optPercent(), "6");
    s.txtAuthLimit()->setText("900");  // every box filled: an entry waits
    // The flag is set by filling the boxes, without a click on Add, and it is what makes Cancel
    // ask before closing.
    EXPECT_TRUE(s.pendingEntry);
    boxes->queueAnswer(forms::vbYes);
    s.cmdCancel->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<64>"});
    EXPECT_EQ(rows(s), QStringList{"ENG01/M"});
    EXPECT_TRUE(s.isHidden());
    // Cancel hides the form without unloading it, so the row just added is still there in its
    // rates.
    EXPECT_TRUE(forms::isLoaded(&s));
    EXPECT_FALSE(s.pendingEntry);
    EXPECT_TRUE(s.txtComm()->text().isEmpty());
}

TEST_F(ProducerLimitsScreenTest, ConvertedAmountsAreShownOnlyAndASaveWritesThePolicyCurrency) {
    loadDemoRates();

    storeProducer("AG87", "Lu", "Wen", "I", "01", 8701);
    // Sixteen products, P8700 to P8715, each with a limit and a quota to convert, which makes the
    // 32 amounts expected below.
    for (int i = 0; i < 16; ++i) {
        const QString product = QStringLiteral("P87%1").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(run("insert into tproduct (ref_group_cd, product_cd, product_nm) values ('CHN001', '" + product +
                        "', '')"));
        storeRate(product, "M", "7250");
    }
    gProducerMain.ProducerCd = "AG87";
    gbConvertDispCur = true;
    frmProducerLimitDetail& s = open();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    ASSERT_EQ(s.amounts.size(), 32u);
    EXPECT_TRUE(s.isConverted);
    // The demo rate is 7.25 to the dollar, so 7250 shows as 1000.00. Amounts are held in pairs,
    // limit then quota: row 16 owns indexes 30 and 31, and its quota is shown in column 7.
    EXPECT_EQ(s.grdSummary->TextMatrix(16, 6), "1000.00");
    EXPECT_EQ(s.grdSummary->TextMatrix(16, 7), s.converted[31].toText(2));
    // While converted amounts are on show nothing can be added or confirmed, so a figure in the
    // display currency cannot be taken for one in the policy currency.
    EXPECT_FALSE(s.cmdAdd->isEnabled());
    EXPECT_FALSE(s.cmdOK->isEnabled());
    EXPECT_TRUE(s.windowTitle().contains("US Dollar"));

    // The rows keep the policy currency: a save of every row writes what was stored.
    for (ProducerCommissionRow& r : s.rates.rows) r.changed = true;
    ASSERT_TRUE(SaveProducerCommissionRates(gProducerMain, s.rates));
    EXPECT_EQ(value("select count(*) from tprodcom where producer_cd = 'AG87' and auth_limit = 7250"), "16");

    // An unknown display currency: its message once, the amounts as they are.
    delete screen.data();
    gstrDispCurCd = "ZZZ";
    boxes->clear();
    frmProducerLimitDetail& failed = open();
    // One message for the whole load, not one for each of the sixteen rows. The screen then falls
    // back to the policy currency and can be edited again.
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_FALSE(failed.isConverted);
    EXPECT_EQ(failed.grdSummary->TextMatrix(1, 6), FormatLimitAmount("7250"));
    EXPECT_TRUE(failed.cmdAdd->isEnabled());
}

TEST(ProducerWithholdingMonth, YearAndMonthNumbersReadAsTheirMonthText) {
    // The last two digits are the month and the two before them the year, so 405 is month 5 of
    // '04, and 12 has no year digits and reads as '00. In 200405 the century is dropped. Blanks
    // around the number are ignored, and month 13 or an empty text gives an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"405", "May '04"}, {"12", "December '00"}, {"1003", "March '10"}, {"1313", ""}, {"200405", "May '04"},
        {"", ""}, {" 2611 ", "November '26"}};
    for (const auto& [yymm, text] : cases) EXPECT_EQ(WithholdingMonthText(yymm).toStdString(), text) << yymm;
}

class ProducerWithholdingTest : public ProducerLimitsScreenTest {
protected:
    void SetUp() override {
        ProducerLimitsScreenTest::SetUp();
        storeProducer("AG87", "Lu", "Wen", "I", "01", 8701);
        SetProducerContext("AG87", "Lu", "Wen", "", "", "", "");
    }
    // Months run on from January '00: index 0 gives 1, index 11 gives 12, index 12 gives 101 and
    // index 30 gives 207. The first amount is 1234.5, to show grouping and decimals, and the rest
    // are 725.
    void storeMonths(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(run(QStringLiteral("insert into tprodwtax (ref_group_cd, producer_cd, yymm, tax_amt) values "
                                           "('CHN001', 'AG87', %1, %2)")
                                .arg(100 * (i / 12) + i % 12 + 1)
                                .arg(i == 0 ? QStringLiteral("1234.5") : QStringLiteral("725"))));
    }
};

TEST_F(ProducerWithholdingTest, ListsTheMonthsLockedWithTwoDecimalAmounts) {
    auto* empty = new frmDisplayProducerWithHold;
    EXPECT_EQ(empty->rowCount, 0);
    // rowCount counts months only, while the grid also counts its heading row, so an empty list is
    // 0 in one and 1 in the other.
    EXPECT_EQ(empty->grdDetail->Rows(), 1);
    EXPECT_EQ(empty->grdDetail->TextMatrix(0, 1), "Withholding Tax");
    EXPECT_EQ(empty->txtCode->text(), "AG87");
    EXPECT_EQ(empty->txtLastName->text(), "Wen Lu");
    EXPECT_TRUE(empty->cmdOK->isEnabled());
    EXPECT_TRUE(empty->txtCode->isReadOnly() || !empty->txtCode->isEnabled());
    delete empty;

    storeMonths(3);
    auto* s = new frmDisplayProducerWithHold;
    ASSERT_EQ(s->rowCount, 3);
    EXPECT_EQ(s->grdDetail->TextMatrix(1, 0), "January '00");
    EXPECT_EQ(s->grdDetail->TextMatrix(1, 1), "1,234.50");
    EXPECT_EQ(s->grdDetail->TextMatrix(3, 1), "725.00");
    delete s;
}

TEST_F(ProducerWithholdingTest, DisplayCurrencyConvertsEveryBatchOrNothing) {
    loadDemoRates();
    storeMonths(31);
    gbConvertDispCur = true;
    auto* s = new frmDisplayProducerWithHold;
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_TRUE(s->isConverted);
    // 725 divided by 7.25 is 100. A conversion that stopped after the first batch would leave
    // 725.00 in this row.
    EXPECT_EQ(s->grdDetail->TextMatrix(31, 1), "100");  // the 31st row, in a batch of its own
    EXPECT_TRUE(s->windowTitle().contains("US Dollar"));
    delete s;

    gstrDispCurCd = "ZZZ";
    auto* failed = new frmDisplayProducerWithHold;
    EXPECT_EQ(boxes->texts(), QStringList{"Error Converting to the Display Currency"});
    // After a failure the amounts stay in the policy currency with their usual two decimals.
    EXPECT_EQ(failed->grdDetail->TextMatrix(31, 1), "725.00");
    delete failed;
}

class ProducerReserveTest : public ProducerWithholdingTest {
protected:
    void SetUp() override {
        ProducerWithholdingTest::SetUp();
        gProducerMain.ProducerCd = "AG87";
    }
    static QStringList amounts(const frmCashReserve& s) {
        return {s.dblCash->text(), s.dblTotalNetPremium->text(), s.dblTotalMoneyReceived->text(),
                s.dblReserveAvailable->text()};
    }
    QString stored() {
        return ProducerSession::rows("select bank_guarantee, total_net_prem, total_money_recv from tprodres where producer_cd = 'AG87'")
            .value(0)
            .join("|");
    }
};

TEST_F(ProducerReserveTest, ReadRecomputedOnlyAfterTheGuaranteeChangedAndSavedWithBlanksAsZero) {
    auto* none = new frmCashReserve;
    // Without a stored row the boxes are blank, not zero; the zeros appear only in what OK saves.
    EXPECT_EQ(amounts(*none), (QStringList{"", "", "", ""}));
    none->dblTotalMoneyReceived->setText("1500");
    none->cmdOk->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(value("select count(*) from tprodres where producer_cd = 'AG87' and bank_guarantee = 0 and "
                    "total_net_prem = 0 and total_money_recv = 1500"),
              "1");
    // OK unloads this form, unlike Cancel on the limits screen, so the test does not delete it.
    EXPECT_FALSE(forms::isLoaded(none));

    ASSERT_TRUE(run("update tprodres set bank_guarantee = 500, total_net_prem = 1200 where producer_cd = 'AG87'"));
    auto* s = new frmCashReserve;
    s->show();
    QApplication::setActiveWindow(s);
    // The reserve is money received plus guarantee less net premium: 1500 + 500 - 1200 = 800.
    EXPECT_EQ(s->dblReserveAvailable->text(), "800");
    // A changed total alone recomputes nothing, nor does leaving the guarantee unchanged.
    s->dblTotalNetPremium->setText("1000");
    s->dblCash->setFocus();
    s->dblTotalNetPremium->setFocus();
    // A recomputation with the new total of 1000 would show 1000 here.
    EXPECT_EQ(s->dblReserveAvailable->text(), "800");
    s->dblCash->setFocus();
    // Selecting the old 500 lets the typed digits replace it. Typing counts as an edit by the
    // user, which setText() does not. On leaving, the reserve becomes 1500 + 700 - 1000 = 1200, so
    // the total changed earlier is now taken in.
    s->dblCash->selectAll();
    QTest::keyClicks(s->dblCash, "700");
    s->dblTotalNetPremium->setFocus();
    EXPECT_EQ(s->dblReserveAvailable->text(), "1200");
    delete s;
}

TEST_F(ProducerReserveTest, TheLocalesSeparatorsReachTheProcedureInTheFixedForm) {
    gstrDecimalSep = ",";
    gstrThousandSep = ".";
    auto* s = new frmCashReserve;
    s->dblCash->setText("1.234,5");
    s->dblTotalNetPremium->setText("");
    // The point groups thousands here, so this is two thousand; read as a decimal point it would
    // be stored as 2.
    s->dblTotalMoneyReceived->setText("2.000");
    s->cmdOk->click();
    EXPECT_EQ(value("select count(*) from tprodres where producer_cd = 'AG87' and bank_guarantee = 1234.5 and "
                    "total_net_prem = 0 and total_money_recv = 2000"),
              "1");
}

TEST_F(ProducerLimitsScreenTest, AgentStatisticsListEveryProductInBothGrids) {
    gProducerMain.AgreementDate = "03/15/2020";
    auto* s = new frmAgentStatDetail;
    for (forms::Grid* g : {s->grdMTD, s->grdYTD}) {
        // One heading row and one row for each of the three products in the list that SetUp fills.
        ASSERT_EQ(g->Rows(), 4);
        EXPECT_EQ(g->Cols(), 11);
        EXPECT_EQ(g->TextMatrix(3, 0), listItem("Engineering", "ENG01"));
        EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
    }
    EXPECT_EQ(s->grdMTD->TextMatrix(0, 8), "Acct Exec");
    // The two grids have the same size but not the same headings: column 8 differs between them.
    EXPECT_EQ(s->grdYTD->TextMatrix(0, 8), "Loss");
    EXPECT_EQ(s->grdYTD->TextMatrix(0, 9), "Loss Ratio");
    EXPECT_EQ(s->lblDataLicensedOn->text(), "03/15/2020");
    EXPECT_FALSE(s->txtPName->isEnabled());
    delete s;

    // An empty product list: the headings alone.
    products.findChild<QListWidget*>()->clear();
    auto* empty = new frmAgentStatDetail;
    EXPECT_EQ(empty->grdMTD->Rows(), 1);
    EXPECT_EQ(empty->grdYTD->Rows(), 1);
    delete empty;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
