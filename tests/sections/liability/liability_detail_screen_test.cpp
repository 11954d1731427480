// The liability details screen on a logged-in session over WIP W1 and a worksheet risk in the row
// store: the load of the casualty row in work and as issued, the view-only transactions, the
// exposure limit, the date grid's entry and checks, and OK's one checked write that alone marks
// the risk for rating. Clicks and keys are QTest's on the shown screen.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/liability/frmCl_Made.h"
#include "sections/liability/frmLiabDetail.h"
#include "sections/liability/liabdetl_cr.h"
#include "sections/liability/liability_screens.h"
#include "tests/sections/liability/liability_fixture.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Builds dates through DateToText and not as literals, so that typed and expected texts both
// follow the short date format the session has loaded.
QString day(int y, int m, int d) { return DateToText(QDate(y, m, d)); }

class LiabilityDetailScreenTest : public LiabilitySessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Registers the numbers of the period checks (185 to 187, 277 to 282), the cancel question
        // (1752) and the exposure limit (2154), each shown as its number in angle brackets.
        ASSERT_NO_FATAL_FAILURE(startSession({185, 186, 187, 277, 278, 279, 280, 281, 282, 1752, 2154}));
        gstrCurLocNo = "1";
        // Gives the screen its location name and the industry code 4225, which the first test sees
        // as "General Warehousing" and finds again in nob_cd.
        server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, industry_cd) VALUES "
                    "('W1', '1', 1, 1, 'Suzhou plant', '4225')");
        // Answers each modal window with 1 and records its name and its listed messages. The
        // period checks are read from here, while plain message boxes are collected in boxes.
        forms::setModalHandler([this](QWidget* w) {
            modals << w->objectName();
            for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            return 1;
        });
        // The worksheet: location 1, section 1 and its risk 2 (product code 7).
        GridClear();
        // Each call returns the number of the new row, which the next level takes as its parent,
        // so the three must be stored in this order.
        const qint16 location = addRow("L", 0, 0, 0, 0);
        const qint16 section = addRow("S", location, 1, 0, 0);
        riskRow = addRow("R", section, 1, 7, 2);
    }
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GridClear();
        SessionTest::TearDown();
    }

    // Section code and number are set alike, and the risk code is passed in. The risk's key (1, 1,
    // 7, 2) has to match the row storeRow inserts.
    static qint16 addRow(const char* level, qint16 parent, qint32 sect, qint32 riskCd, qint32 riskNo) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = QLatin1String(level);
        row.Parent = parent;
        row.LocNo = 1;
        row.SectCd = row.SectNo = sect;
        row.RiskCd = riskCd;
        row.RiskNo = riskNo;
        qint16 n = 0;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0) << level;
        return n;
    }
    // The casualty row of the risk with the columns given ("column = value, ...").
    void storeRow(const QString& columns = {}, const char* table = "tpcasltyw") {
        // Inserts the bare key first, so a row without further columns is possible. The same key
        // serves the work table and, through the table argument, the issued one.
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                                   "renewal_cert_no, endorsement_no, loc_no, sect_cd, sect_no, risk_cd, risk_no, cov_no) "
                                   "VALUES ('W1', '1', '001', 'P1', 0, '000000', 0, 1, 1, 1, 7, 2, 0)")
                        .arg(QLatin1String(table)));
        // Both texts go in with one arg call, so a % inside the columns is not taken for a
        // placeholder. The UPDATE selects by WIP alone, so it reaches each of W1's rows in that
        // table.
        if (!columns.isEmpty())
            server->sql(QStringLiteral("UPDATE %1 SET %2 WHERE wip_no = 'W1'").arg(QLatin1String(table), columns));
    }
    // Date columns can come back with a time after the day, so callers compare only the first ten
    // characters.
    QString stored(const char* column) {
        const auto r = server->sql(QStringLiteral("SELECT %1 FROM tpcasltyw WHERE wip_no = 'W1' AND sect_no = 1 AND "
                                                  "risk_no = 2 AND cov_no = 0")
                                       .arg(QLatin1String(column)));
        return r.rows.isEmpty() ? QStringLiteral("<no row>") : r.rows[0].value(0).toString();
    }
    // Looks in the row store and not in gGridRow, and asks for both flags, since OK is expected to
    // set the two together.
    bool marked() {
        GridRow row;
        qint16 n = riskRow;
        EXPECT_EQ(GridGetRow(n, row), 0);
        return row.RiskChanged && row.Changed;
    }

    // Message boxes are cleared here, so boxes->texts() afterwards belongs to this opening. The
    // risk's row is copied to gGridRow before the screen is built, because the screen takes its
    // key from there.
    frmLiabDetail* open() {
        delete screen.data();
        boxes->clear();
        GridRow row;
        qint16 n = riskRow;
        EXPECT_EQ(GridGetRow(n, row), 0);
        gGridRow = row;
        screen = new frmLiabDetail;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    QString cell(int row, int col) const { return screen->grdDates->TextMatrix(row, col); }
    // TextMatrix counts the title row and column as 0, while the model starts at the first date
    // cell. Cell (2, 1), the maintenance inception, is therefore model index (1, 0). The point is
    // in viewport coordinates, so clicks must go to viewport().
    QPoint at(int r, int c) const {
        const QModelIndex index = screen->grdDates->model()->index(r - 1, c - 1);
        return screen->grdDates->visualRect(index).center();
    }
    // A date typed into a cell: the cell clicked, the digits typed into the date line, Enter.
    void typeDate(int row, int col, const QString& date) {
        QTest::mouseClick(screen->grdDates->viewport(), Qt::LeftButton, {}, at(row, col));
        // Stops before any key is sent if the click opened no date line. The ASSERT leaves only
        // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(screen->txtGridEntry->isVisible()) << row << "," << col;
        // Only the digits are typed; the separators are taken out of the text first.
        QTest::keyClicks(screen->txtGridEntry, QString(date).remove(u'/'));
        QTest::keyClick(screen->txtGridEntry, Qt::Key_Return);
    }
    void ok() { QTest::mouseClick(screen->cmdOK, Qt::LeftButton); }

    qint16 riskRow = 0;
    QStringList modals, listed;
    QPointer<frmLiabDetail> screen;
};

TEST_F(LiabilityDetailScreenTest, ANewRowOpensEmptyAndOkWritesItThenMarksTheRisk) {
    open();
    EXPECT_EQ(screen->txtNOB->text(), "General Warehousing");
    EXPECT_EQ(screen->txtLocation->text(), "Suzhou plant");
    EXPECT_FALSE(screen->txtLocation->isEnabled());
    EXPECT_TRUE(screen->txtBusDesc->text().isEmpty());
    EXPECT_EQ(screen->cmbExpBasis->currentIndex(), -1);
    // isVisibleTo asks whether the button itself is hidden within the screen, whatever the state
    // of the screen's own window.
    EXPECT_FALSE(screen->cmdClMade->isVisibleTo(screen));
    EXPECT_TRUE(screen->cmdOK->isEnabled());
    EXPECT_EQ(cell(1, 0), "Construction");
    EXPECT_EQ(cell(0, 2), "Expiry");

    QTest::keyClicks(screen->txtBusDesc, "Warehousing park");
    screen->cmbExpBasis->setCurrentIndex(screen->cmbExpBasis->findText("Annual Payroll", Qt::MatchStartsWith));
    QTest::keyClicks(screen->txtExpAmt, "2500000");
    // Row 2 is the maintenance period, column 1 its inception and column 2 its expiry. The other
    // two periods are left empty.
    ASSERT_NO_FATAL_FAILURE(typeDate(2, 1, day(2027, 1, 15)));
    ASSERT_NO_FATAL_FAILURE(typeDate(2, 2, day(2027, 3, 31)));
    EXPECT_EQ(cell(2, 2), day(2027, 3, 31));
    // Typing alone must not mark the risk; that has to wait until OK has written the row.
    EXPECT_FALSE(marked());
    const QStringList sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] { ok(); });
    EXPECT_EQ(sent.filter("cl_cr_update_tpcasltyw_priu").size(), 1);
    EXPECT_EQ(sent.filter("koru_cr_update_polriflag").size(), 1);  // the rating results are stale
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
    EXPECT_EQ(stored("bus_desc"), "Warehousing park");
    EXPECT_EQ(stored("exposure_basis_cd"), "02");
    EXPECT_EQ(stored("exposure_amt").toDouble(), 2500000);
    EXPECT_EQ(stored("maint_incept_dt").left(10), "2027-01-15");
    EXPECT_EQ(stored("maint_exp_dt").left(10), "2027-03-31");
    // A date never entered is stored as no value, not as some default day.
    EXPECT_EQ(stored("constr_incept_dt"), "");
    EXPECT_EQ(stored("change_ind"), "N");
    EXPECT_EQ(stored("nob_cd"), "4225");
    EXPECT_TRUE(marked());
    EXPECT_EQ(gstrNewChangeInd, "N");
}

TEST_F(LiabilityDetailScreenTest, AStoredRowIsShownAndItsCarriedColumnsGoBackUnchanged) {
    // The row mixes values the screen shows with values it only carries. The blanks around T9 and
    // the change mark C are the two that come back altered: T9 is trimmed and C becomes N.
    storeRow("change_ind = 'C', class_cd = 'GL1', territory_cd = ' T9 ', limit_factor = 1.125, schedule_mod = 0.95, "
             "liab_remark_txt = 'kept', bus_desc = 'Old text', exposure_basis_cd = '01', exposure_amt = 1200, "
             "constr_incept_dt = '1900-01-01', constr_exp_dt = '2027-06-30', test_incept_dt = '2027-02-01', "
             "test_exp_dt = '2027-02-01', retro_cov_dt = '2024-01-01', contract_val_amt = 500");
    open();
    EXPECT_EQ(screen->txtBusDesc->text(), "Old text");
    EXPECT_TRUE(screen->cmbExpBasis->currentText().startsWith("Annual Turnover"));
    EXPECT_EQ(screen->txtExpAmt->Value(), Currency::fromWhole(1200));
    // 1900-01-01 is shown as an empty cell. The construction period therefore has an expiry and no
    // inception, which brings up 278 at the first OK.
    EXPECT_EQ(cell(1, 1), "");  // the server's no-date
    EXPECT_EQ(cell(1, 2), day(2027, 6, 30));
    // A construction period needs its inception now; equal testing dates pass.
    ok();
    EXPECT_EQ(modals, QStringList{"frmValid"});
    EXPECT_EQ(listed, QStringList{"<278>"});
    // Supplies the one missing date, so the second OK passes; the testing period, with both dates
    // on 1 February, raises nothing.
    ASSERT_NO_FATAL_FAILURE(typeDate(1, 1, day(2027, 1, 1)));
    ok();
    EXPECT_EQ(stored("change_ind"), "N");
    EXPECT_EQ(stored("class_cd"), "GL1");
    EXPECT_EQ(stored("territory_cd"), "T9");
    EXPECT_DOUBLE_EQ(stored("limit_factor").toDouble(), 1.125);
    EXPECT_DOUBLE_EQ(stored("schedule_mod").toDouble(), 0.95);
    EXPECT_EQ(stored("liab_remark_txt"), "kept");
    EXPECT_EQ(stored("constr_incept_dt").left(10), "2027-01-01");
    // The claims-made dates and the money-and-guard columns are other screens'.
    EXPECT_EQ(stored("retro_cov_dt").left(10), "2024-01-01");
    EXPECT_EQ(stored("contract_val_amt").toDouble(), 500);
}

// A period may be empty, or have both dates with the expiry on or after the inception. The
// messages come in row order. For inception alone they are 277, 280 and 281, for expiry alone 278,
// 279 and 282, so the maintenance pair runs the other way round.
TEST_F(LiabilityDetailScreenTest, ThePeriodChecksListEveryRowsMessage) {
    const struct {
        const char* name;
        QStringList periods;  // construction, maintenance, testing: inception, expiry
        QStringList said;
    } cases[] = {
        {"inception alone", {day(2027, 1, 1), "", day(2027, 1, 1), "", day(2027, 1, 1), ""}, {"<277>", "<280>", "<281>"}},
        {"expiry alone", {"", day(2027, 1, 1), "", day(2027, 1, 1), "", day(2027, 1, 1)}, {"<278>", "<279>", "<282>"}},
        {"reversed", {day(2027, 1, 2), day(2027, 1, 1), day(2027, 1, 2), day(2027, 1, 1), day(2027, 1, 2),
                      day(2027, 1, 1)},
         {"<185>", "<186>", "<187>"}},
        {"maintenance a day reversed", {"", "", day(2027, 5, 2), day(2027, 5, 1), "", ""}, {"<186>"}},
        {"equal dates", {day(2027, 5, 1), day(2027, 5, 1), "", "", "", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Turns the flat list into cells: i = 3 gives row 2, column 2, the maintenance expiry. The
        // cells are set directly, since entry by keyboard is not what is tested here.
        for (int i = 0; i < 6; ++i) screen->grdDates->setTextMatrix(i / 2 + 1, i % 2 + 1, c.periods[i]);
        modals.clear();
        listed.clear();
        ok();
        EXPECT_EQ(listed, c.said);
        // Only the last case writes, and its testing expiry is empty. It has to stay last, because
        // a row written earlier would break the "<no row>" expected of the refused cases.
        EXPECT_EQ(stored("test_exp_dt"), c.said.isEmpty() ? QString() : QStringLiteral("<no row>"));
    }
}

TEST_F(LiabilityDetailScreenTest, TheExposureLimitAndTheClearedCell) {
    open();
    const struct {
        const char* typed;
        QStringList said;
        QString left;
    } cases[] = {{"1000000000", {}, "1000000000"}, {"1000000001", {"<2154>"}, ""}, {"", {}, ""}};
    // The limit itself, 1,000,000,000, is accepted. One more brings message 2154 and empties the
    // box, and an empty box passes without a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        screen->txtExpAmt->setFocus();
        screen->txtExpAmt->clear();
        QTest::keyClicks(screen->txtExpAmt, c.typed);
        // Moving the focus away is what sets off the check of the amount, so the box must have had
        // the focus before.
        screen->txtBusDesc->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes->texts(), c.said);
        // Drops thousands separators and any decimals, so the comparison does not depend on how
        // the box formats the amount.
        EXPECT_EQ(QString(screen->txtExpAmt->text()).remove(u',').section(u'.', 0, 0), c.left);
    }
    // X empties the cell itself, not only the date line; a title cell opens no date line.
    screen->grdDates->setTextMatrix(3, 2, day(2027, 9, 9));
    QTest::mouseClick(screen->grdDates->viewport(), Qt::LeftButton, {}, at(3, 2));
    // The X button belongs to the open date line, so it is clicked only once the cell has brought
    // it up.
    ASSERT_TRUE(screen->cmdX->isVisible());
    QTest::mouseClick(screen->cmdX, Qt::LeftButton);
    EXPECT_EQ(cell(3, 2), "");
    EXPECT_FALSE(screen->txtGridEntry->isVisible());
    ok();
    // An empty value and not "<no row>": the write took place, and the cleared date went with it.
    EXPECT_EQ(stored("test_exp_dt"), "");
}

// The two copies carry different descriptions, so the text shown tells which was read: the issued
// one for "QS", the work one for the rest. Only the "ES" cases ask 1752 on Cancel.
TEST_F(LiabilityDetailScreenTest, ViewOnlyTransactionsReadAndWriteNothing) {
    storeRow("bus_desc = 'In work'");
    storeRow("bus_desc = 'As issued'", "tpcaslty");
    const struct {
        const char* mode;
        const char* endt;
        const char* shown;
        bool asks;
    } cases[] = {{"QS", "", "As issued", false},
                 {"XS", "", "In work", false},
                 {"ES", "80", "In work", true},
                 {"ES", "81", "In work", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + std::string("/") + c.endt);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endt;
        gstrPolicyNo = "P1";
        open();
        EXPECT_EQ(screen->txtBusDesc->text(), c.shown);
        EXPECT_TRUE(screen->txtBusDesc->isReadOnly());
        EXPECT_TRUE(screen->cmdOK->isEnabled());
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
        ok();
        EXPECT_TRUE(screen.isNull() || !forms::isLoaded(screen.data()));
        EXPECT_FALSE(marked());
        // OK has closed the screen, so Cancel needs a new one.
        open();
        // Queued before the click, because the box opens and must be answered while the click is
        // still being handled.
        boxes->queueAnswer(forms::vbYes);
        QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
        EXPECT_EQ(boxes->texts(), c.asks ? QStringList{"<1752>"} : QStringList{});
    }
    EXPECT_EQ(stored("bus_desc"), "In work");
    // The enquiry reads the issued row, and the location's nature of business without the WIP.
    gstrAppMode = "QS";
    // The screen reads while it opens, so the trace is taken around open(). The policy number P1
    // is still set from the loop above.
    const QStringList sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] { open(); });
    EXPECT_TRUE(sent.filter("cl_cr_select_enq_tpcastly '001', 'P1', 0, '000000', 0, '1', 1, '7', 2").size() == 1)
        << sent.join("\n").toStdString();
    EXPECT_EQ(sent.filter("CL_CR_NOB_is_location_SIC ' ', ' ', 'P1'").size(), 1) << sent.join("\n").toStdString();
}

TEST_F(LiabilityDetailScreenTest, AFailedReadOrARefusedWriteLeavesTheStoredRowAndTheRiskAlone) {
    storeRow("bus_desc = 'Stored'");
    // Set before open(), as the statement that is to fail runs while the screen loads. It is
    // cleared again so that the next opening reads normally.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_select_tpcasltyw");
    open();
    // With OK disabled, a form left blank by the failed read cannot overwrite the stored row.
    EXPECT_FALSE(screen->cmdOK->isEnabled());
    engine::clearFaults(server->place());

    open();
    EXPECT_TRUE(screen->cmdOK->isEnabled());
    screen->txtBusDesc->setText("Changed");
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_update_tpcasltyw_priu");
    const QStringList sent = TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), [this] { ok(); });
    // The rating flag is sent only after a successful write, so a failed one must leave no trace
    // of it.
    EXPECT_TRUE(sent.filter("koru_cr_update_polriflag").isEmpty());
    EXPECT_FALSE(screen.isNull());
    EXPECT_TRUE(forms::isLoaded(screen.data()));
    EXPECT_EQ(stored("bus_desc"), "Stored");
    EXPECT_FALSE(marked());
}

// The button stays hidden; its click opens the claims-made dates over these details, of the risk.
TEST_F(LiabilityDetailScreenTest, ClaimsMadeOpensTheRisksDatesOverTheDetails) {
    open();
    EXPECT_FALSE(screen->cmdClMade->isVisibleTo(screen));
    // Done before the click, so that the claims-made screen is registered when the button opens
    // it.
    registerLiabilityScreens();
    QString shown;
    // Takes the place of SetUp's handler. The cast lets only a claims-made form fill in the text,
    // so any other modal window would leave it empty and fail the check.
    forms::setModalHandler([&shown](QWidget* w) {
        if (auto* dates = qobject_cast<frmCl_Made*>(w)) shown = dates->objectName() + u' ' + dates->mstrParentForm;
        return 0;
    });
    // click() works on a hidden button as long as it is enabled, whereas a simulated mouse click
    // needs one on show.
    screen->cmdClMade->click();
    EXPECT_EQ(shown, "frmCl_Made RL");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
