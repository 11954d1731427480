// The vehicle schedule screen over WIP W1's section 2: the numbering, the keys and double-clicks
// the grid takes, the date box, the view-only transactions, the load of stored and issued
// vehicles, OK's checks of every row before one write, the save's unit and the marking of the
// worksheet row, and the delete of a stored vehicle. Clicks and keys are QTest's on the shown
// screen.
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "platform/forms/grid.h"
#include "platform/forms/registry.h"
#include "sections/auto/AutoGrid_cr.h"
#include "sections/auto/frmAutoGrid.h"
#include "tests/sections/auto/vehicle_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Vehicles are stored straight into the tables or typed through the grid, whose rows count from 1.
// The tests use column 1 for the number, 2 for the type, 3 for the make, 4 for the year, 5 for the
// horsepower, 6 for the VIN, 9 and 10 for dates, and 15 and 16 for the deductible and the premium.
// setTextMatrix() puts a value in a cell without the keys and clicks that type() and pickType() go
// through.
class AutoGridTest : public VehicleScreenTest {
protected:
    // A stored vehicle of section 2: number, type code, make, year, VIN, status.
    void store(int number, const char* type, const char* make, int year = 2024, const char* vin = "V",
               const char* status = "NULL", const char* table = "tvehschdw") {
        // Each arg() fills the lowest place marks still open, so the calls must keep the order of
        // %1 to %9. The status goes in unquoted: pass NULL, or a value with its own quotes such as
        // 'E'. The table tvehschd gets the policy's key columns as well, through %2 and %9.
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, sect_no, risk_no, vehicle_no, vehicle_type_cd, "
                                   "make_model_txt, model_year_no, horse_power_no, vin_no, deductible_amt, premium_amt, "
                                   "cov_added_dt, status_cd%2) VALUES ('W1', '1', 2, 0, %3, '%4', '%5', %6, 150.7, '%7', "
                                   "1234.5, 800, '2027-02-01', %8%9)")
                        .arg(QLatin1String(table),
                             QLatin1String(QByteArray(table) == "tvehschd"
                                               ? ", policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                                                 "policy_iss_off_cd"
                                               : ""))
                        .arg(number)
                        .arg(QLatin1String(type), QLatin1String(make))
                        .arg(year)
                        .arg(QLatin1String(vin), QLatin1String(status),
                             QLatin1String(QByteArray(table) == "tvehschd" ? ", 'P1', 0, '000000', 0, '001'" : "")));
    }
    frmAutoGrid* open() {
        closeScreen();
        boxes->clear();
        listed.clear();
        shown.clear();
        auto* s = qobject_cast<frmAutoGrid*>(forms::createScreen(QStringLiteral("frmAutoGrid")));
        screenWidget = s;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    frmAutoGrid* s() const { return qobject_cast<frmAutoGrid*>(screenWidget.data()); }
    forms::Grid* grid() const { return s()->grdAutoDtls; }
    QString cell(int r, int c) const { return grid()->TextMatrix(r, c); }
    QPoint at(int r, int c) const {
        // The model counts rows from 0 and the tests from 1, while the columns agree. Scrolling
        // comes first because a cell out of view has no usable rectangle, and the point is in the
        // viewport's coordinates, which is why clicks are sent there.
        const QModelIndex index = grid()->model()->index(r - 1, c);
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }
    void click(int r, int c) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c)); }
    void doubleClick(int r, int c) {
        // The plain click makes the cell current before the double-click arrives.
        click(r, c);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
        QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, at(r, c));
        QCoreApplication::processEvents();
    }
    // Types into the cell's edit line and ends with Enter.
    // A date column's date box is typed into directly.
    void type(int r, int c, const QString& text) {
        click(r, c);
        if (c == 9 || c == 10) {
            // The date box is given digits alone: "02/01/2027" is typed as 02012027.
            QTest::keyClicks(s()->txtDateEntry, QString(text).remove(u'/'));
            QTest::keyClick(s()->txtDateEntry, Qt::Key_Return);
            return;
        }
        grid()->setFocus();
        // The first character goes to the grid, which opens the edit line with it, and the rest go
        // to that line. "Van" is thus sent as "V" and "an"; an empty text sends just the Enter.
        QTest::keyClicks(grid(), text.left(1));
        QTest::keyClicks(s()->txtEntry, text.mid(1));
        QTest::keyClick(s()->txtEntry, Qt::Key_Return);
    }
    void pickType(int r, const char* code) {
        doubleClick(r, 2);
        QComboBox* list = s()->cmbVehicleType;
        // A failed ASSERT leaves this helper but not the test that called it, so the row number
        // and the code are put in the messages.
        ASSERT_TRUE(list->isVisible()) << "row " << r;
        // 50 is the width of the padded description that stands before the code.
        const int index = FindListIndexByPaddedCode(list, QString::fromLatin1(code), 50);
        ASSERT_GE(index, 0) << code;
        list->setCurrentIndex(index);
        // setCurrentIndex() doesn't emit activated, so the pick is signalled by hand.
        Q_EMIT list->activated(index);
    }
    // A whole vehicle typed on the row.
    void enter(int r, const char* code, const QString& make, const QString& year, const QString& vin,
               const QString& added = QString()) {
        pickType(r, code);
        type(r, 3, make);
        type(r, 4, year);
        type(r, 6, vin);
        // Without an added date column 10 is left untouched.
        if (!added.isEmpty()) type(r, 10, added);
    }
    void pressOK() { QTest::mouseClick(s()->cmdOK, Qt::LeftButton); }
    // Joins one column of the work vehicles in number order, for example "1,3" once vehicle 2 is
    // gone; an empty table gives "".
    QString vehicles(const char* what = "vehicle_no") {
        QStringList out;
        for (const auto& r : server->sql(QStringLiteral("SELECT %1 FROM tvehschdw ORDER BY vehicle_no").arg(QLatin1String(what))).rows)
            out << r.value(0).toString();
        return out.join(u',');
    }
};

TEST_F(AutoGridTest, NewRowsAreNumberedFromTheRowAboveAndTheFirstColumnsTakeNoTyping) {
    open();
    EXPECT_TRUE(s()->optAddModDel[0]->isChecked());
    EXPECT_FALSE(s()->optAddModDel[1]->isEnabled());
    EXPECT_FALSE(s()->optAddModDel[2]->isEnabled());
    click(1, 3);
    EXPECT_EQ(cell(1, 1), "1");
    click(3, 3);  // a blank row under a blank row stays unnumbered
    EXPECT_EQ(cell(3, 1), "");
    // The new number is the one above plus one and not the row's position: 7 above gives 8 on row
    // 2.
    grid()->setTextMatrix(1, 1, "7");
    grid()->setTextMatrix(1, 3, "Van");
    click(2, 4);
    EXPECT_EQ(cell(2, 1), "8");

    for (int col : {0, 1, 2}) {
        SCOPED_TRACE(col);
        click(3, col);
        const QString before = cell(3, col);
        grid()->setFocus();
        QTest::keyClicks(grid(), "Q");
        EXPECT_EQ(cell(3, col), before);
        // The edit line is checked as well as the cell, since a refused key could still have
        // reached it.
        EXPECT_NE(s()->txtEntry->text(), "Q");
    }
    // Column 3 of the same row takes a key sent the same way, so the refusals above are due to the
    // column and not to keys that never arrived.
    click(3, 3);
    grid()->setFocus();
    QTest::keyClicks(grid(), "F");
    EXPECT_EQ(s()->txtEntry->text(), "F");

    // A cell is entered below a filled one only.
    doubleClick(4, 3);
    EXPECT_EQ(boxes->texts(), QStringList{"<577>"});
    // The refused double-click must not leave the type list open either.
    EXPECT_FALSE(s()->cmbVehicleType->isVisible());
}

TEST_F(AutoGridTest, TheDateColumnsUseTheDateBoxWhichRefusesANonDate) {
    open();
    click(1, 9);
    EXPECT_TRUE(s()->txtDateEntry->isVisible());
    EXPECT_FALSE(s()->txtEntry->isVisible());
    click(1, 3);
    EXPECT_FALSE(s()->txtDateEntry->isVisible());
    EXPECT_TRUE(s()->txtEntry->isVisible());

    type(1, 10, "02/30/2027");  // no such day
    EXPECT_EQ(cell(1, 10), "");
    // A refused date must not turn into today's.
    EXPECT_NE(cell(1, 10), DateToText(QDate::currentDate()));
    EXPECT_FALSE(boxes->texts().isEmpty());
    boxes->clear();
    // The refused text is still in the box, so it is cleared and typed over there instead of
    // clicking the cell again through type().
    s()->txtDateEntry->clear();
    QTest::keyClicks(s()->txtDateEntry, "02012027");
    QTest::keyClick(s()->txtDateEntry, Qt::Key_Return);
    // The expected text is built with DateToText(), so the check follows the loaded short date
    // format.
    EXPECT_EQ(cell(1, 10), DateToText(QDate(2027, 2, 1)));
    // Typed on the grid, the first digit starts the date in the box.
    click(1, 9);
    // With the focus on the grid the "0" arrives there and is passed to the box; the seven digits
    // after it complete 02012028, which is 1 February 2028.
    grid()->setFocus();
    QTest::keyClicks(grid(), "0");
    QTest::keyClicks(s()->txtDateEntry, "2012028");
    QTest::keyClick(s()->txtDateEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, 9), DateToText(QDate(2028, 2, 1)));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(AutoGridTest, TheLoadShowsStoredOrIssuedVehiclesByTheTransaction) {
    store(1, "01", "Foton Aumark");
    // Vehicle 2 has a type code outside the list and a status. It loads with " X " in column 0 and
    // an empty type cell, while its make still shows.
    store(2, "ZZ", "Unknown Body", 2023, "V2", "'E'");
    // The issued vehicle stands in the other table under a make of its own, so the first row tells
    // which table was loaded.
    store(3, "06", "Issued Coach", 2020, "V3", "NULL", "tvehschd");
    // "QS" reads the issued vehicles and the others the work ones. For "ES" the endorsement type
    // decides: 80 is view-only, 10 can be edited.
    const struct {
        const char *mode, *endt;
        bool issued, viewOnly;
    } cases[] = {
        {"NS", "", false, false}, {"QS", "", true, true}, {"XS", "", false, true},
        {"ES", "80", false, true}, {"ES", "10", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + std::string(" ") + c.endt);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endt;
        // The screen is opened inside the traced block so that the calls of its load are caught.
        const QStringList sent = sentDuring([&] { open(); });
        EXPECT_EQ(sent.filter("cl_cr_enq_tvehschd_prs").size(), c.issued ? 1 : 0) << sent.join(" | ").toStdString();
        EXPECT_EQ(s()->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s()->optAddModDel[1]->isEnabled(), !c.viewOnly);
        if (c.issued) {
            EXPECT_EQ(cell(1, 3), "Issued Coach");
            // One issued vehicle was stored, so the second row must stay blank; work vehicles
            // mixed in would show here.
            EXPECT_EQ(cell(2, 1), "");
            // An enquiry edits nothing.
            click(2, 3);
            grid()->setFocus();
            QTest::keyClicks(grid(), "T");
            EXPECT_EQ(s()->txtEntry->text(), "");
        } else {
            EXPECT_TRUE(s()->optAddModDel[1]->isChecked());
            // The stored 150.7 shows rounded as 151, 1234.5 as 1,234.50 and 800 as 800.00. The
            // last two characters of the type cell are its code.
            EXPECT_EQ((QStringList{cell(1, 0), cell(1, 1), cell(1, 2).right(2), cell(1, 5), cell(1, 15), cell(1, 16)}),
                      (QStringList{"", "1", "01", "151", "1,234.50", "800.00"}));
            EXPECT_EQ(cell(1, 10), DateToText(QDate(2027, 2, 1)));
            EXPECT_EQ((QStringList{cell(2, 0), cell(2, 2), cell(2, 3)}), (QStringList{" X ", "", "Unknown Body"}));
            // The view-only endorsement's grid still takes typing, but OK saves nothing.
            click(3, 3);
            grid()->setFocus();
            QTest::keyClicks(grid(), "T");
            EXPECT_EQ(s()->txtEntry->text(), "T");
        }
        // Screens that can be edited are left open here, and the next open() or TearDown deletes
        // them.
        if (!c.viewOnly) continue;
        const QStringList written = sentDuring([&] { QTest::mouseClick(s()->cmdCancel, Qt::LeftButton); });
        EXPECT_TRUE(unloaded());
        EXPECT_TRUE(written.filter("cl_cr_tvehschdw_pri").isEmpty());
    }
}

TEST_F(AutoGridTest, OKChecksEveryRowBeforeWritingAndMarksTheRowOnce) {
    open();
    // A blank grid writes nothing, marks nothing, and closes.
    QStringList sent = sentDuring([&] { pressOK(); });
    EXPECT_TRUE(unloaded());
    EXPECT_TRUE(sent.filter("cl_cr_tvehschdw_pri").isEmpty());
    EXPECT_FALSE(sheetRow().RiskChanged);

    open();
    enter(1, "01", "Foton Aumark", "2024", "LVBV1", "02/01/2027");
    // Row 1 is complete and row 2 lacks its year. The one gap holds back both rows, so the table
    // stays empty.
    enter(2, "04", "O'Neil Van", "", "V2", "02/01/2027");
    sent = sentDuring([&] { pressOK(); });
    EXPECT_FALSE(unloaded());
    EXPECT_EQ(listed, QStringList{"<422>"});
    EXPECT_TRUE(sent.filter("cl_cr_tvehschdw_pri").isEmpty());
    EXPECT_EQ(vehicles(), "");

    // Add needs the coverage's added date; a row without a type is held to the checks as well.
    listed.clear();
    grid()->setTextMatrix(2, 4, "2023");
    grid()->setTextMatrix(2, 10, "");
    // Row 3 has a make but no type, year, VIN or added date, and gives one line for each of the
    // four. Row 2 is complete again by the second OK and adds none.
    grid()->setTextMatrix(3, 3, "Trailer");
    pressOK();
    EXPECT_EQ(listed, QStringList{"Covg. Added Cannot Be Blank"});
    listed.clear();
    grid()->setTextMatrix(2, 10, "02/01/2027");
    pressOK();
    EXPECT_EQ(listed, (QStringList{"<421>", "<422>", "<424>", "Covg. Added Cannot Be Blank"}));
    // Without its make the row is blank again, and OK passes over it.
    grid()->setTextMatrix(3, 3, "");

    // Modify does not ask for the date; the rows go in one unit and the row is marked once.
    listed.clear();
    grid()->setTextMatrix(2, 10, "");
    // With no stored vehicles the screen opened on Add with Modify disabled, and a disabled button
    // would ignore the click.
    s()->optAddModDel_1->setEnabled(true);
    QTest::mouseClick(s()->optAddModDel_1, Qt::LeftButton);
    EXPECT_EQ(s()->miAddModDel, 1);
    sent = sentDuring([&] { pressOK(); });
    EXPECT_TRUE(listed.isEmpty()) << listed.join(" | ").toStdString();
    EXPECT_TRUE(unloaded()) << boxes->texts().join(" | ").toStdString();
    // Two filled rows make two calls; the blank rows below send nothing.
    ASSERT_EQ(sent.filter("cl_cr_tvehschdw_pri").size(), 2);
    // Cells left empty go as 0.00 or as a blank, and the dates as year-month-day: the session's
    // 06/01/2024 becomes '2024-06-01'.
    EXPECT_EQ(sent.filter("cl_cr_tvehschdw_pri").first(),
              "EXEC cl_cr_tvehschdw_pri 'W1' , '1' , 1 , '01' , 'Foton Aumark' , 2024 , 0.00 , 'LVBV1' , ' ' , ' ' , "
              "' ' , '2027-02-01' , 0 , 0 , ' ' , ' ' , 0.00 , 0.00 , 'tester' , '001' , '2' , 2,0,1,'2024-06-01','NS'");
    EXPECT_TRUE(sent.filter("cl_cr_tvehschdw_pri").last().contains("'O''Neil Van'"));
    EXPECT_EQ(vehicles("make_model_txt"), "Foton Aumark,O'Neil Van");
    EXPECT_TRUE(sheetRow().RiskChanged);
    EXPECT_TRUE(sheetRow().Changed);
}

TEST_F(AutoGridTest, AWriteTheServerRefusesKeepsTheStoredVehiclesAndTheScreen) {
    store(1, "01", "Foton Aumark");
    // The stored vehicle makes the screen open on Modify, so row 2 may go without an added date
    // and still pass OK's checks.
    open();
    grid()->setTextMatrix(1, 3, "Foton Changed");
    grid()->setTextMatrix(2, 1, "2");
    // Padding to 50 characters and adding a blank puts the code where the screen looks for it. The
    // row therefore gets past the screen, and it is the server that refuses ZZ.
    grid()->setTextMatrix(2, 2, QString("Bogus").leftJustified(50) + " ZZ");
    grid()->setTextMatrix(2, 3, "Van");
    grid()->setTextMatrix(2, 4, "2024");
    grid()->setTextMatrix(2, 6, "V2");
    pressOK();
    EXPECT_FALSE(unloaded());
    EXPECT_TRUE(s()->mbSaveFailed);
    // The new make on row 1 was valid by itself. The old one is still stored because the rows are
    // saved as one unit, and the refusal of row 2 undoes the whole.
    EXPECT_EQ(vehicles("make_model_txt"), "Foton Aumark");
    EXPECT_FALSE(sheetRow().RiskChanged);
}

TEST_F(AutoGridTest, DeleteRemovesTheStoredVehicleOfTheCurrentRowAfterTheQuestion) {
    store(1, "01", "First");
    store(2, "01", "Second");
    store(3, "01", "Third");
    open();
    // The delete works on the grid's current cell, so the row is set before the call.
    grid()->setRow(2);
    grid()->setCol(3);
    // The answer must be queued before the call, because the question comes up inside it.
    boxes->queueAnswer(forms::vbYes);
    QStringList sent = sentDuring([&] { s()->frmAutoGrid_DeleteAutoDtlRec(); });
    EXPECT_EQ(boxes->texts(), QStringList{"<601>"});
    ASSERT_EQ(sent.filter("cl_cr_tvehschdw_prd").size(), 1);
    EXPECT_TRUE(sent.filter("cl_cr_tvehschdw_prd").first().startsWith("EXEC cl_cr_tvehschdw_prd 'W1' , '1' , 2 , '01' , 'Second'"));
    EXPECT_TRUE(sent.filter("cl_cr_tvehschdw_prd").first().endsWith(" , 2,0 , 'NS'"));
    // The rows below move up, so "Third" stands on row 2, but in the table it keeps its number and
    // the vehicles read 1,3.
    EXPECT_EQ((QStringList{cell(1, 3), cell(2, 3), cell(3, 3)}), (QStringList{"First", "Third", ""}));
    EXPECT_EQ(vehicles(), "1,3");
    // After a delete the screen goes back to Add, which miAddModDel holds as 0 and Modify as 1.
    EXPECT_TRUE(s()->optAddModDel[0]->isChecked());
    EXPECT_EQ(s()->miAddModDel, 0);
    EXPECT_TRUE(sheetRow().RiskChanged);

    // A row with no stored vehicle, or a No, deletes nothing and keeps the screen.
    boxes->clear();
    // Row 3 became blank when the rows moved up, so there is no vehicle to delete. The attempt
    // sends no call and sets mbSaveFailed.
    grid()->setRow(3);
    sent = sentDuring([&] { s()->frmAutoGrid_DeleteAutoDtlRec(); });
    EXPECT_TRUE(sent.filter("cl_cr_tvehschdw_prd").isEmpty());
    EXPECT_TRUE(s()->mbSaveFailed);
    grid()->setRow(1);
    // Row 1 does hold a stored vehicle, so here it is the No alone that keeps it.
    boxes->queueAnswer(forms::vbNo);
    s()->frmAutoGrid_DeleteAutoDtlRec();
    EXPECT_EQ(vehicles(), "1,3");
}

TEST_F(AutoGridTest, TheMakeAndModelComboShowsOnTheBodyTypeAndItsPickRunsTheListPick) {
    open();
    click(1, 3);
    doubleClick(1, 2);
    EXPECT_TRUE(s()->cmbMakeModel->isVisible());
    EXPECT_TRUE(s()->cmbVehicleType->isVisible());
    EXPECT_EQ(s()->miOpenCombo, 2);
    const int index = FindListIndexByPaddedCode(s()->cmbVehicleType, "03", 50);
    // This moves the body type list without signalling a pick, so the cell isn't filled until the
    // other combo's signal below.
    s()->cmbVehicleType->setCurrentIndex(index);
    s()->cmbMakeModel->addItem("Haval H9");
    Q_EMIT s()->cmbMakeModel->activated(0);
    // Its own text goes first, then the kit copies the body type over it.
    EXPECT_EQ(cell(1, 2), s()->cmbVehicleType->itemText(index));
    EXPECT_FALSE(s()->cmbMakeModel->isVisible());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
