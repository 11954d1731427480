// The rating screen's state as the worksheet routines set it: caption, Add and Delete, the
// buttons with their toolbar twins, the underwriting status and the tooltip of a cell.
#include "worksheet/ratingstate.h"

#include "common/services/ratinginval.h"
#include "database/engine/procedure.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/worksheet_fixture.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Checks the routines that set the rating screen's state from the worksheet, and the tooltip that
// explains a cell. The fixtures make a frmNewRate, install it so that the routines find it, and
// remove it before it is destroyed. Many cases first put the controls and globals into a state the
// routine would not produce, so that both a change and a value left alone can be seen. The tooltip
// tests share gbToolTipShown, which holds back further tips until it is cleared. The last fixture
// reads the underwriting status from the server instead.
constexpr qint32 kRed = 0x0000FF;
// Red stands in the lowest byte and blue in the highest, the reverse of the usual web notation.
constexpr qint32 kBlue = 0xFF0000;

// A rating screen installed for the routines, its switches hooked up.
class RatingStateTest : public WorksheetTest {
protected:
    void SetUp() override {
        WorksheetTest::SetUp();
        rate = std::make_unique<frmNewRate>();
        installRatingScreen(rate.get());
        InstallRatingScreenHooks();
    }
    void TearDown() override {
        // The hooks and the installed pointer refer to the screen, so both are withdrawn before
        // rate is destroyed.
        setRatingScreenHooks({});
        installRatingScreen(nullptr);
        rate.reset();
        glUWDecision = 0;
        gbToolTipShown = false;
        gstrCountryCd.clear();
        gfrmGInfo.clear();
        WorksheetTest::TearDown();
    }

    QPushButton* button(const char* name) { return rate->ratingButton(QString::fromLatin1(name)); }
    QAction* menu(const char* name) { return rate->ratingMenu(QString::fromLatin1(name)); }
    QLabel* status() { return rate->lblUnderwStatus(); }

    std::unique_ptr<frmNewRate> rate;
};

TEST_F(RatingStateTest, CaptionFollowsTheTransactionAndTheEnquiredRecord) {
    // The record type counts only with QS, and blanks around it are ignored. E and U read as an
    // endorsement, R and V as a renewal. RS with record N stays a plain renewal, and IS is an
    // enquiry even with N.
    const struct {
        const char* mode;
        const char* record;
        const char* caption;
    } cases[] = {
        {"NS", "", "New Business - Rating"},
        {"RS", "N", "Renewal - Rating"},
        {"ES", "", "Endorsement - Rating"},
        {"XS", "", "Cancellation - Rating"},
        {"QS", "N", "New Business - Rating (Enquiry)"},
        {"QS", " E ", "Endorsement - Rating (Enquiry)"},
        {"QS", "U", "Endorsement - Rating (Enquiry)"},
        {"QS", "R", "Renewal - Rating (Enquiry)"},
        {"QS", "V", "Renewal - Rating (Enquiry)"},
        {"QS", "X", "Cancellation - Rating (Enquiry)"},
        {"QS", "I", "Enquiry"},
        {"IS", "N", "Enquiry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.record);
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrRecordTypeCd = QString::fromLatin1(c.record);
        SetRatingCaption(ratingScreen()->ratingForm());
        EXPECT_EQ(rate->windowTitle(), c.caption);
    }
}

TEST_F(RatingStateTest, AddAndDeleteFollowTheRowInHand) {
    // In these cases Add follows the level alone: it stays enabled on a deleted risk and disabled
    // on a location that is not deleted. Delete follows only the deleted flag.
    const struct {
        const char* level;
        bool deleted;
        const char* addCaption;
        bool addEnabled;
        bool deleteEnabled;
    } cases[] = {
        {"P", false, "&Add Location", true, true},
        {"L", true, "&Add Section", false, false},
        {"L", false, "&Add Section", false, true},
        {"S", false, "&Add Risk", true, true},
        {"R", true, "&Add Coverage", true, false},
        {"C", false, "&Add", false, true},
        {"E", false, "as it was", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.deleted ? " deleted" : ""));
        button("cmdAdd")->setText("as it was");
        // Both buttons start opposite to what is expected, so a routine that left them untouched
        // would fail. The caption starts as text that only the E case is expected to keep.
        button("cmdAdd")->setEnabled(!c.addEnabled);
        button("cmdDelete")->setEnabled(!c.deleteEnabled);
        GridRow row;
        row.Level = QString::fromLatin1(c.level);
        row.Deleted = c.deleted;
        UpdateButtons(row);
        EXPECT_EQ(button("cmdAdd")->text(), c.addCaption);
        EXPECT_EQ(button("cmdAdd")->isEnabled(), c.addEnabled);
        EXPECT_EQ(button("cmdDelete")->isEnabled(), c.deleteEnabled);
    }
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(RatingStateTest, ButtonsSwitchWithTheirToolsAndTheQuoteMenuFollowsTheWip) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        EnableRateButton("cmdRate", 4, on);
        EnableRateButton("cmdReins", 6, on);
        EXPECT_EQ(button("cmdRate")->isEnabled(), on);
        EXPECT_EQ(rate->ratingTool(4)->isEnabled(), on);
        EXPECT_EQ(button("cmdReins")->isEnabled(), on);
        EXPECT_EQ(rate->ratingTool(6)->isEnabled(), on);
    }
    // Tool 5 lies between the two that were switched and was never named, so it shows that
    // neighbours are not touched.
    EXPECT_FALSE(rate->ratingTool(5)->isEnabled()) << "only the named tool";

    gstrAppMode = "NS";
    gstrWipIterNo = "1";
    SetQuoteMenuState();
    EXPECT_TRUE(menu("mnuIssueQuote")->isEnabled());
    // Enabled by hand first, so that finding it off below is the work of DisableIssueQuoteMenu.
    menu("mnuQuoteDetails")->setEnabled(true);
    DisableIssueQuoteMenu();
    EXPECT_FALSE(menu("mnuIssueQuote")->isEnabled());
    EXPECT_FALSE(menu("mnuQuoteDetails")->isEnabled()) << "a first iteration never quoted has no history";
}

TEST_F(RatingStateTest, StatusAtLoadTakesTheGeneralInformationStatusInChina) {
    QWidget ginfo;
    // The status is reached through names: gfrmGInfo holds the form's name, the form must be
    // marked as loaded, and the field is found on it by its object name.
    ginfo.setObjectName("frmGInfoML");
    auto* policyStatus = new QLineEdit(&ginfo);
    policyStatus->setObjectName("txtPolicyStatus");
    forms::markLoaded(&ginfo);
    gfrmGInfo.set("frmGInfoML");

    // The status is taken over only for country 132 with no quote mode; another country or mode Q
    // leaves PENDING and its colour alone.
    const struct {
        const char* country;
        const char* quoteMode;
        const char* text;
        const char* shown;
        qint32 colour;
    } cases[] = {
        {"132", "", "refer", "refer", kBlue},  // in any case here
        {"132", "", "Decline", "Decline", kRed},
        {"132", "", "ACCEPT", "ACCEPT", 0},
        {"132", "", "ON HOLD", "ON HOLD", 0x00FF00},  // colour left as it was
        {"086", "", "REFER", "PENDING", 0x00FF00},
        {"132", "Q", "REFER", "PENDING", 0x00FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.text);
        gstrCountryCd = QString::fromLatin1(c.country);
        gstrQuoteMode = QString::fromLatin1(c.quoteMode);
        policyStatus->setText(QString::fromLatin1(c.text));
        status()->setText("PENDING");
        // Green is none of the colours the routine sets, so it shows where the colour was left as
        // it was. The 7 below does the same for the decision.
        forms::setForeColor(status(), 0x00FF00);
        glUWDecision = 7;
        EXPECT_EQ(ShowPolicyStatusLabel(), 0);
        EXPECT_EQ(status()->text(), c.shown);
        EXPECT_EQ(forms::ForeColor(status()), c.colour);
        EXPECT_EQ(glUWDecision, 7) << "the decision comes only from rating";
    }
}

// The tooltip's text by worksheet column.
TEST_F(RatingStateTest, CellTextsExplainedByColumn) {
    // In column 6 the parts between slashes go by position, and zero parts are dropped: 0/5000
    // shows only the second, and 0 alone shows nothing. In column 8 the letter before the hyphen
    // names the part, in either case, and language 3 gives Spanish labels. A percentage keeps a
    // third decimal when it has one. Blank text is returned unchanged with 2003.
    const struct {
        int column;
        const char* language;
        const char* text;
        qint32 result;
        const char* tip;
    } cases[] = {
        {6, "1", "0/5000", 0, "Aggregate: 5,000.00"},
        {6, "1", "1000000/2000000/3.5", 0, "Por Incidente: 1,000,000.00\r\nAggregate: 2,000,000.00\r\nOther: 3.50"},
        {6, "1", "0", 0, ""},
        {8, "1", "P-10/A-5000", 0, "Percentage --> 10.00%\r\nAmount --> 5,000.00"},
        {8, "3", "P-10/A-5000/", 0, "Porcentaje --> 10.00%\r\nMonto --> 5,000.00"},
        {8, "2", "p-2.125", 0, "Percentage --> 2.125%"},
        {8, "1", "H-48/d-7/T-see wording", 0, "Hours --> 48\r\nDays --> 7\r\nText --> see wording"},
        {8, "3", "h-2/x-3", 0, "Horas --> 2\r\nDias --> 3"},
        {8, "1", "A-", 0, "Amount --> "},
        {9, "1", "1234567.5", 0, "1,234,567.50"},
        {9, "1", "0.00", 0, "0.00"},
        {7, "1", "0.0000", 0, "0.0000"},
        {3, "1", "Material Damage", 0, " Material Damage"},
        {1, "1", "x", 0, "x"},
        {11, "1", "100/200", 0, "100/200"},
        {6, "1", "   ", 2003, "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        gstrLanguageID = QString::fromLatin1(c.language);
        QString text = QString::fromLatin1(c.text);
        // The text is rewritten in place and the return value is only the status, so both have to
        // be checked.
        EXPECT_EQ(GridFormatCellValue(text, c.column, 1).toInt(), c.result);
        EXPECT_EQ(text, c.tip);
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(RatingStateTest, MalformedDeductibleEndsInTheInternalErrorBox) {
    // One text lacks the hyphen after its letter, the other has a word where a number belongs. A
    // letter and hyphen with nothing after them, as in A- above, is no error.
    for (const char* text : {"A/-5", "P-ten/"}) {
        SCOPED_TRACE(text);
        boxes->clear();
        QString tip = QString::fromLatin1(text);
        EXPECT_EQ(GridFormatCellValue(tip, 8, 1).toInt(), 1000);
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_TRUE(boxes->boxes()[0].text.startsWith("GridFormatCellValue Error (")) << boxes->boxes()[0].text.toStdString();
    }
}

TEST_F(RatingStateTest, RateTipShowsTheBaseRateOfTheRowOnThatLine) {
    // A section added under the first location after the second: it shows above that one.
    const qint16 loc1 = add("L", 0, 1);
    const qint16 loc2 = add("L", 0, 2);
    const qint16 sect = add("S", loc1, 1, 1);
    gaGridRows[size_t(loc2)].UserRate = Money("9.9");
    gaGridRows[size_t(sect)].UserRate = Money("1.25");
    // The number 2 means two things here: the place of the section as displayed, and the place of
    // the second location among the stored rows. A lookup that took one for the other would show
    // 9.9000.
    ASSERT_EQ(gaGridRows[size_t(sect)].Phys, 2);
    ASSERT_EQ(gaGridRows[size_t(loc2)].Row, 2);

    QString text = "2.5000";
    // The cell's own 2.5000 is replaced: the tip gives the 1.25 held in the row's UserRate,
    // labelled as the base rate.
    EXPECT_EQ(GridFormatCellValue(text, 7, gaGridRows[size_t(sect)].Phys + 1).toInt(), 0);
    EXPECT_EQ(text, "Base Rate: 1.2500");
}

// The rating screen's spread with fourteen columns of 100 pixels and lines of 20 under a heading
// line of 20, shown so that it has its size.
class ToolTipTest : public RatingStateTest {
protected:
    void SetUp() override {
        RatingStateTest::SetUp();
        spread = rate->sprRating();
        spread->setMaxCols(14);
        spread->setMaxRows(4);
        // Column 0 gets no width, so column 1 starts at the left edge and the points in the tests
        // can be worked out in plain hundreds.
        spread->setColWidth(0, 0);
        // Widths and heights are in twips, 15 to a pixel: 1500 makes 100 pixels and 300 makes 20.
        for (int c = 1; c <= 14; ++c) spread->setColWidth(c, 1500);
        for (int r = 0; r <= 4; ++r) spread->setRowHeight(r, 300);
        spread->setTextMatrix(1, 2, "Shanghai plant");
        spread->setTextMatrix(2, 6, "0/5000");
        spread->setTextMatrix(2, 9, "12500");
        // Cell positions are only settled once the form is shown and its layout events have been
        // handled.
        rate->show();
        QApplication::processEvents();
        tip = rate->picToolTip();
    }
    // Twips from the spread's inner corner, of a pixel point.
    static float tw(int px) { return float(px * 15); }
    // The tip is placed in the form's coordinates while the clicks are measured inside the
    // spread's frame; this point converts between the two.
    QPoint innerCorner() const {
        return spread->mapTo(rate.get(), QPoint(spread->frameWidth(), spread->frameWidth()));
    }

    forms::Grid* spread = nullptr;
    QLabel* tip = nullptr;
};

TEST_F(ToolTipTest, RightClickedCellGetsItsTipOverItAndTheSpreadKeepsItsCell) {
    // Another cell is made current on purpose: finding the clicked cell and reading its text must
    // not move the spread's row and column.
    spread->setRow(3);
    spread->setCol(4);
    // Column 6, line 2: five columns and two lines (the heading's among them) to its left and above.
    EXPECT_EQ(GridPlaceToolTip(spread, tip, tw(550), tw(50)), 0);
    EXPECT_TRUE(gbToolTipShown);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Aggregate: 5,000.00");
    EXPECT_EQ(tip->pos(), innerCorner() + QPoint(500, 40));
    EXPECT_GT(tip->width(), QFontMetrics(tip->font()).horizontalAdvance(tip->text()));
    EXPECT_EQ(spread->Row(), 3);
    EXPECT_EQ(spread->Col(), 4);

    // While it shows, another right-click places nothing.
    EXPECT_EQ(GridPlaceToolTip(spread, tip, tw(850), tw(50)), 0);
    EXPECT_EQ(tip->text(), "Aggregate: 5,000.00");

    // Cleared by hand, as a click on the tip would do, since the flag blocks the next tip for as
    // long as it is set.
    gbToolTipShown = false;
    EXPECT_EQ(GridPlaceToolTip(spread, tip, tw(850), tw(50)), 0);
    EXPECT_EQ(tip->text(), "12,500.00");
    EXPECT_EQ(tip->width(), 101) << "a cell wider than its text: the cell's width and a line";
    EXPECT_TRUE(tip->alignment() & Qt::AlignRight);
}

TEST_F(ToolTipTest, HeadingLineAndEmptyCellsShowNothing) {
    EXPECT_EQ(GridPlaceToolTip(spread, tip, tw(150), tw(10)), 0);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(gbToolTipShown) << "held until the screen clears it";
    EXPECT_EQ(GridPlaceToolTip(spread, tip, tw(150), tw(30)), 0);
    EXPECT_FALSE(tip->isVisible());

    gbToolTipShown = false;
    EXPECT_EQ(GridPlaceToolTip(spread, tip, tw(350), tw(70)), 0);
    EXPECT_FALSE(tip->isVisible()) << "a blank cell";
    EXPECT_TRUE(gbToolTipShown);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(ToolTipTest, TipAtTheRightBorderIsShiftedInsideTheForm) {
    // The last column in view, scrolled so that it ends past the form's border.
    const int lastCol = spread->columnAt(spread->viewport()->width() - 1) + 1;
    const QRect cell = spread->CellRect(2, lastCol);
    ASSERT_FALSE(cell.isEmpty());
    spread->setTextMatrix(2, lastCol, "A long text that is wider than the cell it stands in");
    // The placement expects a point measured from inside the frame, so the frame's width is taken
    // off the cell's centre.
    const QPoint inCell = cell.center() - QPoint(spread->frameWidth(), spread->frameWidth());
    ASSERT_EQ(GridPlaceToolTip(spread, tip, tw(inCell.x()), tw(inCell.y())), 0);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(tip->text().contains("A long text")) << tip->text().toStdString();
    // Together the two limits keep the right edge within a band of two pixels just inside the
    // border, so a tip pushed much too far left would fail as well.
    EXPECT_LE(tip->geometry().right(), rate->width() - 6);
    EXPECT_GE(tip->geometry().right(), rate->width() - 8);
}

TEST_F(ToolTipTest, ClickOnTheTipPutsItAwayAndAllowsTheNext) {
    // Where the viewport is clicked, for a point of the spread measured from its inner corner.
    const auto onViewport = [&](QPoint inner) {
        // Adds the frame to get from the inner corner to the spread's own corner, then takes off
        // the viewport's position, because the events below are sent to the viewport.
        return inner + QPoint(spread->frameWidth(), spread->frameWidth()) - spread->viewport()->pos();
    };
    // On a location line, as the mouse's press leaves it: its tip stays, with no menu.
    spread->setTextMatrix(2, 2, "Warehouse");
    spread->SetActiveCell(6, 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, onViewport({550, 50}));
    QApplication::sendEvent(spread->viewport(), &rightClick);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Aggregate: 5,000.00");

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), tip->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tip, &press);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(gbToolTipShown);

    // A right-click on the heading line shows nothing and holds nothing back.
    QContextMenuEvent onHeading(QContextMenuEvent::Mouse, onViewport({150, 10}));
    QApplication::sendEvent(spread->viewport(), &onHeading);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(gbToolTipShown);
}

// The status the server keeps for WIP 0000000042/01 of office 001 after rating.
class UnderwritingStatusTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        gstrRefNo = "0000000042";
        // The iteration is written as in the rows inserted here, a bare 1 and not 01.
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no) VALUES ('001', '0000000042', '1')");
        rate = std::make_unique<frmNewRate>();
        installRatingScreen(rate.get());
    }
    void TearDown() override {
        installRatingScreen(nullptr);
        rate.reset();
        glUWDecision = 0;
        SessionTest::TearDown();
    }
    // Replaces the stored status, so that a WIP has at most one; nullptr leaves it with no row.
    void setStatus(const char* status) {
        server->sql("DELETE FROM tpolstatw");
        if (status)
            server->sql("INSERT INTO tpolstatw (wip_no, wip_iteration_no, pol_status_cd) VALUES ('0000000042', '1', ?)",
                        {QString::fromLatin1(status)});
    }
    QLabel* label() { return rate->lblUnderwStatus(); }

    std::unique_ptr<frmNewRate> rate;
};

TEST_F(UnderwritingStatusTest, StatusAfterRatingSetsTheLabelItsColourAndTheDecision) {
    // Trailing blanks are dropped before the comparison. An unknown word is still shown, but it
    // changes neither colour nor decision, and no row blanks the label and leaves the other two
    // alone. Unlike the status taken over at load, the words here must match in capitals.
    const struct {
        const char* status;  // nullptr: no row
        const char* shown;
        qint32 colour;
        qint32 decision;
    } cases[] = {
        {"DECLINE", "DECLINE", kRed, 3},
        {"REFER  ", "REFER", kBlue, 2},
        {"ACCEPT", "ACCEPT", 0, 1},
        {"refer", "refer", 0x00FF00, 9},  // only the exact words count
        {nullptr, "", 0x00FF00, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status ? c.status : "no row");
        setStatus(c.status);
        forms::setForeColor(label(), 0x00FF00);
        // The decision starts at 9, which no status gives, so the last two cases can show that it
        // was left alone.
        glUWDecision = 9;
        LoadUnderwritingStatus();
        EXPECT_EQ(label()->text(), c.shown);
        EXPECT_EQ(forms::ForeColor(label()), c.colour);
        EXPECT_EQ(glUWDecision, c.decision);
    }
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(UnderwritingStatusTest, AnswerWithoutRowsIsToldAndBlanksTheLabel) {
    // The status read answers with no result set at all.
    const QString name = "cl_cr_Get_polstat";
    engine::Access access{};
    // A copy of the procedure is taken before its entry is replaced, so that it can be put back
    // with the same signature and access.
    const engine::ProcedureFn kept = *engine::catalogue().find(name, &access);
    const engine::Signature signature = *engine::catalogue().signature(name);
    // The procedure succeeds but returns no result set, which is not the same as an empty one: the
    // case without a row above shows no box, this one does.
    engine::catalogue().add(name, [](engine::ProcContext& ctx) { ctx.setReturnStatus(0); }, signature, access);
    label()->setText("REFER");
    glUWDecision = 2;
    LoadUnderwritingStatus();
    // Put back before anything is checked, because the ASSERT below may leave the test early and
    // the catalogue is shared with other tests.
    engine::catalogue().add(name, kept, signature, access);

    EXPECT_EQ(label()->text(), "");
    EXPECT_EQ(glUWDecision, 2);
    ASSERT_EQ(boxes->boxes().size(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->boxes()[0].title, "Error Selecting Record(s)");
    EXPECT_EQ(boxes->boxes()[0].icon(), int(forms::vbExclamation));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
