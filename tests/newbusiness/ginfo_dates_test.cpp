// The date and time boxes of the general information on the real engine: what leaving each box
// proposes and refuses, the inception against the chosen product, the endorsement and
// cancellation dates, and the product's date-rule code.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "newbusiness/GInfoDates_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoML_cr::frmGInfoML_txtInceptDt_LostFocus_After;

// Adds a product and two date rules to the base data and offers helpers to open the screen, choose
// a product and compare messages. Most tests fill the boxes on a hidden screen and call an event
// by name through runEvent; those that depend on real focus changes open it shown.
class GInfoDatesTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        sql("INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, product_nm, effective_dt, product_fg, "
            "effective_tm) VALUES ('CHN001', 'PRP01', '01', 'Property All Risks', '2020-01-01T00:00:00.000', 'Y', "
            "' 9:30AM')");
        // The two rules differ in code and start date: PRP01 has 01 from the start of 2020, LIA01
        // has 02 from July 2021. DateRuleCodeOfTheChosenProduct relies on both differences.
        sql("INSERT INTO tprdtrul (ref_group_cd, product_cd, rule_type_cd, effective_dt, date_rule_cd) VALUES "
            "('CHN001', 'PRP01', '01', '2020-01-01T00:00:00.000', '01')");
        sql("INSERT INTO tprdtrul (ref_group_cd, product_cd, rule_type_cd, effective_dt, date_rule_cd) VALUES "
            "('CHN001', 'LIA01', '01', '2021-07-01T00:00:00.000', '02')");
    }

    // The screen loaded; hidden unless a case needs the focus, so that a box given the focus
    // back runs no further events.
    frmGInfoML* open(const char* mode = "NS", bool shown = false) {
        // The mode is set after the new business has been started and before the screen is
        // created, so the screen opens in the mode asked for.
        startNewBusiness();
        gstrAppMode = mode;
        frmGInfoML* s = openScreen();
        s->show();
        s->activateWindow();
        // Keyboard focus is given only within an active window, so the wait has to come before the
        // setFocus below.
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        s->SSTab->setCurrentIndex(1);
        if (shown)
            s->txtInceptDt->setFocus();
        else
            s->hide();
        gbResumeWip = false;
        // Drops messages raised while loading and while changing the tab, so a test sees just its
        // own.
        boxes->clear();
        return s;
    }
    // One product entry chosen: name, product date, code, flag, effective time.
    static void chooseProduct(frmGInfoML* s, const QString& date, const QString& code = "PRP01") {
        // Emptied first, so that index 0 is the entry added here. The fields are separated by
        // tabs, the date is padded on the left to ten characters and the time keeps its leading
        // blank.
        forms::ClearList(s->cmbProdList);
        forms::AddItem(s->cmbProdList, "Property All Risks\t" + date.rightJustified(10) + "\t" + code + "\tY\t 9:30AM");
        forms::setListIndex(s->cmbProdList, 0);
    }
    QStringList shown() const { return boxes->texts(); }
    static QStringList messages(std::initializer_list<qint32> numbers) {
        QStringList out;
        for (qint32 n : numbers) out << GetMessageText(n);
        return out;
    }
    // Dates relative to today keep the six-month limit testable on whatever day the tests run. The
    // months are added first, with the day cut to the end of a shorter month, and then the days.
    static QString inMonths(int months, int days = 0) {
        return DateToText(QDate::currentDate().addMonths(months).addDays(days));
    }
};

// A year after 02/29/2024 is 02/28/2025, since 2025 has no 29 February. The last two cases stand
// on both sides of a limit: six months ahead less a day is accepted, six months ahead gives
// message 4014.
TEST_F(GInfoDatesTest, LeavingTheInceptionProposesExpiryTimeAndYear) {
    QPointer<frmGInfoML> s = open();
    const struct {
        QString inception;
        bool product;
        QString expiry, year, time;
        QStringList boxes;
    } cases[] = {
        {"02/29/2024", false, "02/28/2025", "2024", "", {}},  // no product: the time is emptied
        {"12/15/2023", true, "12/15/2024", "2024", "9:30AM", {}},  // December: next year
        {inMonths(6, -1), false, DateToText(QDate::currentDate().addMonths(6).addDays(-1).addYears(1)), "", "", {}},
        {inMonths(6), false, "", "", "", messages({4014})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inception.toStdString());
        boxes->clear();
        s->txtExpDt->clear();
        s->txtUnderwritingYear->clear();
        // A value that neither outcome leaves in place: it has to become 9:30AM with a product and
        // empty without one.
        s->txtEffectiveTime->setText("8:00AM");
        if (c.product)
            chooseProduct(s, "01/01/2020");
        else
            forms::ClearList(s->cmbProdList);
        s->txtInceptDt->setText(c.inception);
        s->runEvent("txtInceptDt_LostFocus");
        EXPECT_EQ(shown(), c.boxes);
        // A refused inception proposes nothing, so the remaining checks do not apply.
        if (!c.boxes.isEmpty()) continue;
        EXPECT_EQ(s->txtExpDt->text(), c.expiry);
        // The year is left empty in the table where it depends on the day of the run.
        if (!c.year.isEmpty()) {
            EXPECT_EQ(s->txtUnderwritingYear->text(), c.year);
        }
        EXPECT_EQ(s->txtEffectiveTime->text(), c.time);
        EXPECT_EQ(gvPolInspDt, c.inception);
        EXPECT_EQ(gstrPrevInceptDt, c.inception);
    }
}

// Goes through a real Tab key and focus change, where the other proposal tests call the event by
// name.
TEST_F(GInfoDatesTest, TabbingOutOfTheInceptionOnTheScreenProposesExpiryAndYear) {
    QPointer<frmGInfoML> s = open("NS", true);
    forms::ClearList(s->cmbProdList);
    // One month ahead stays below the six-month limit, so no message is expected.
    const QDate inception = QDate::currentDate().addMonths(1);
    s->txtInceptDt->setText(DateToText(inception));
    QTest::keyClick(s->txtInceptDt, Qt::Key_Tab);
    EXPECT_FALSE(s->txtInceptDt->hasFocus());
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(s->txtExpDt->text(), DateToText(inception.addYears(1)));
    // A December inception counts for the next year: run in November 2024, the inception is in
    // December 2024 and the year 2025.
    EXPECT_EQ(s->txtUnderwritingYear->text(), QString::number(inception.year() + (inception.month() == 12 ? 1 : 0)));
}

// The expiry is a year on, less the offset, in that order. From 03/01/2023 the year gives
// 03/01/2024 and the day before it is 02/29/2024; taking the day off first would end on
// 02/28/2024.
TEST_F(GInfoDatesTest, ExpiryFromTheProductsDayOffsetOnlyInNewBusiness) {
    QPointer<frmGInfoML> s = open();
    giTermDaysOff = 1;
    const struct {
        const char* mode;
        QString inception, expiry;
    } cases[] = {
        {"NS", "01/01/2004", "12/31/2004"},
        {"NS", "03/01/2023", "02/29/2024"},
        {"RS", "01/01/2004", "06/30/2010"},  // left alone
        {"ES", "01/01/2004", "06/30/2010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        gstrAppMode = c.mode;
        // An expiry unrelated to the inceptions in the table, so that a mode which leaves it alone
        // can be told from one which recalculates it.
        s->txtExpDt->setText("06/30/2010");
        s->txtInceptDt->setText(c.inception);
        GInfoML_cr::ProcessExpiryDate(*s);
        EXPECT_EQ(s->txtExpDt->text(), c.expiry);
    }
    gstrAppMode = "NS";
    // With no inception there is nothing to calculate from, and the expiry is emptied instead of
    // keeping its former value.
    s->txtInceptDt->clear();
    GInfoML_cr::ProcessExpiryDate(*s);
    EXPECT_TRUE(IsDateBlank(GetDateText(s->txtExpDt)));
    // The offset is a global and would shift the expiry dates of later tests.
    giTermDaysOff = 0;
}

TEST_F(GInfoDatesTest, InceptionRefusalsStopBeforeAnythingIsProposed) {
    QPointer<frmGInfoML> s = open("NS", true);
    forms::ClearList(s->cmbProdList);
    // Blank: reported also when the user leaves the box for Cancel.
    s->txtInceptDt->clear();
    // Moving the focus fires the real lost-focus event. The refusal then takes the focus back from
    // the button.
    s->cmdGenLnCancel->setFocus();
    EXPECT_EQ(shown(), messages({1461}));
    EXPECT_TRUE(s->txtInceptDt->hasFocus());

    const struct {
        QString expiry;
        QStringList boxes;
    } cases[] = {
        {"01/01/2023", messages({1713})},  // before the inception
        {"02/30/2023", messages({46})},    // no date: its own message, nothing proposed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expiry.toStdString());
        boxes->clear();
        // Emptied so that a year appearing here would show that processing went on after the
        // refusal.
        s->txtUnderwritingYear->clear();
        s->txtExpDt->setText(c.expiry);
        s->txtInceptDt->setText("06/01/2023");
        s->runEvent("txtInceptDt_LostFocus");
        EXPECT_EQ(shown(), c.boxes);
        EXPECT_EQ(s->txtExpDt->text(), c.expiry);
        EXPECT_TRUE(s->txtUnderwritingYear->text().isEmpty());
    }
}

// The dates are picked so that comparing them as text goes wrong. 12/15/2003 sorts after
// 01/01/2004 but is the earlier day and must be refused; 02/01/2004 sorts before 12/15/2003 but is
// later and must pass. The same day is accepted.
TEST_F(GInfoDatesTest, InceptionBeforeTheProductDateIsADayComparisonInEveryDateForm) {
    QPointer<frmGInfoML> s = open();
    const struct {
        const char* format;
        const char* order;
        QString inception, product;
        bool refused;
    } cases[] = {
        {"MM/dd/yyyy", "0", "12/15/2003", "01/01/2004", true},
        {"MM/dd/yyyy", "0", "01/01/2003", "06/01/2003", true},
        {"MM/dd/yyyy", "0", "01/01/2004", "01/01/2004", false},
        {"MM/dd/yyyy", "0", "02/01/2004", "12/15/2003", false},
        {"dd/MM/yyyy", "1", "15/12/2003", "01/01/2004", true},
        {"dd/MM/yyyy", "1", "02/01/2004", "15/12/2003", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.inception + " " + c.product).toStdString());
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, c.format);
        winapi::SetLocaleInfo(winapi::LOCALE_IDATE, c.order);
        // The date format is held in globals. They are reset before loading so that nothing of the
        // preceding case's format carries over.
        giDateOrder = giMonthWidth = giDayWidth = 0;
        gstrBlankDateMask.clear();
        ASSERT_TRUE(LoadShortDateFormat());
        boxes->clear();
        gstrPrevInceptDt.clear();
        chooseProduct(s, c.product);
        // Disabled beforehand, so that finding the list enabled after a refusal shows the refusal
        // did it.
        s->cmbProdList->setEnabled(false);
        s->txtInceptDt->setText(c.inception);
        frmGInfoML_txtInceptDt_LostFocus_After(*s);
        EXPECT_EQ(shown(), c.refused ? messages({1072}) : QStringList());
        if (c.refused && !boxes->boxes().isEmpty()) {
            EXPECT_EQ(boxes->boxes()[0].title, gstrDBAppName);
            EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
        }
        // A refusal empties the product list, so the user has to choose again for the new
        // inception; otherwise the chosen entry stays.
        EXPECT_EQ(forms::ListCount(s->cmbProdList), c.refused ? 0 : 1);
        if (c.refused) {
            EXPECT_TRUE(s->cmbProdList->isEnabled());
        }
        EXPECT_EQ(gstrPrevInceptDt, c.refused ? QString() : c.inception);
    }
}

// An accepted time is rewritten with two hour digits, a blank and capitals, so 9:05PM becomes
// 09:05 PM. Without AM or PM, or without the colon, it is refused. Blanks alone count as no entry
// and stay as typed.
TEST_F(GInfoDatesTest, EffectiveTimeTakesATwelveHourTimeOnly) {
    QPointer<frmGInfoML> s = open();
    const struct {
        const char* typed;
        const char* kept;
        bool refused;
    } cases[] = {
        {"10:30 am", "10:30 AM", false}, {"9:05PM", "09:05 PM", false}, {"10:30", "10:30", true},
        {"1030PM", "1030PM", true},       {"   ", "   ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->clear();
        s->txtEffectiveTime->setText(c.typed);
        s->runEvent("txtEffectiveTime_LostFocus");
        EXPECT_EQ(shown(), c.refused ? messages({1424}) : QStringList());
        EXPECT_EQ(s->txtEffectiveTime->text(), c.kept);
        if (c.refused) {
            // The refused text is left in the box and selected whole, so that typing replaces it.
            EXPECT_EQ(s->txtEffectiveTime->selectedText(), c.typed);
        }
    }
}

// Dates before the inception 01/01/2023 are moved up to it, in mode PS without a message. In ES,
// 02/01/2023 lies after the inception and stands, and the stored 03/01/2023 is not touched. In XS
// the stored date is the lower limit: 12/01/2022 fails both checks and gives two messages,
// 02/01/2023 just the second.
TEST_F(GInfoDatesTest, EndorsementEffectiveAndCancellationDatesAreCorrected) {
    QPointer<frmGInfoML> s = open();
    const struct {
        const char* mode;
        QString typed;
        QStringList boxes;
        QString shownAfter, storedAfter;
    } cases[] = {
        {"ES", "12/01/2022", messages({274}), "01/01/2023", "01/01/2023"},
        {"OS", "12/01/2022", messages({274}), "01/01/2023", "01/01/2023"},
        {"PS", "12/01/2022", {}, "01/01/2023", "01/01/2023"},
        {"ES", "02/01/2023", {}, "02/01/2023", "03/01/2023"},
        // A cancellation keeps its earliest date: the box is corrected, then held to it.
        {"XS", "12/01/2022", messages({310, 676}), "03/01/2023", "03/01/2023"},
        {"XS", "02/01/2023", messages({676}), "03/01/2023", "03/01/2023"},
        {"XS", "04/01/2023", {}, "04/01/2023", "03/01/2023"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.typed.toStdString());
        gstrAppMode = c.mode;
        // Set again for every case, because a correction to the inception overwrites it.
        gvEndorEffDt = "03/01/2023";
        boxes->clear();
        s->txtInceptDt->setText("01/01/2023");
        s->txtEndorEffDt->setText(c.typed);
        s->ProcessEndorEffectDate();
        EXPECT_EQ(shown(), c.boxes);
        EXPECT_EQ(s->txtEndorEffDt->text(), c.shownAfter);
        EXPECT_EQ(gvEndorEffDt, c.storedAfter);
    }
}

// The expiry has to lie between the endorsement's effective date and the policy's expiry. A date
// outside is replaced by m_dtEndorExpDt, while an emptied box is reported but stays empty.
TEST_F(GInfoDatesTest, EndorsementExpiryPutsTheLoadedValueBack) {
    QPointer<frmGInfoML> s = open("ES");
    s->m_dtEndorExpDt = "06/30/2023";
    const struct {
        QString policyExpiry, effective, typed;
        QStringList boxes;
        QString after;
    } cases[] = {
        {"12/31/2023", "03/01/2023", "01/31/2024", messages({1255}), "06/30/2023"},
        {"12/31/2023", "03/01/2023", "07/31/2023", {}, "07/31/2023"},
        {"12/31/2023", "03/01/2023", "02/01/2023", messages({2023}), "06/30/2023"},  // loaded, not 07/31
        {"12/31/2023", "03/01/2023", "", messages({97}), ""},
        {"", "", "02/01/2023", {}, "02/01/2023"},  // nothing to compare with: no conversion error
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        boxes->clear();
        s->txtExpDt->setText(c.policyExpiry);
        s->txtEndorEffDt->setText(c.effective);
        s->txtEndorExpDt->setText(c.typed);
        s->runEvent("txtEndorExpDt_LostFocus");
        EXPECT_EQ(shown(), c.boxes);
        if (c.after.isEmpty()) {
            EXPECT_TRUE(IsDateBlank(GetDateText(s->txtEndorExpDt)));
        } else {
            EXPECT_EQ(GetDateText(s->txtEndorExpDt), c.after);
        }
    }
    // The accepted 07/31/2023 must not have become the value to fall back on.
    EXPECT_EQ(s->m_dtEndorExpDt, "06/30/2023");
}

// Entering the box checks what has to be there first: the inception, then a chosen product.
// Leaving it compares with the expiry.
TEST_F(GInfoDatesTest, ProposalDateNotAfterTheExpiry) {
    QPointer<frmGInfoML> s = open();
    s->txtInceptDt->clear();
    s->runEvent("txtProposalDt_GotFocus");
    EXPECT_EQ(shown(), messages({1461}));
    boxes->clear();
    s->txtInceptDt->setText("01/01/2023");
    forms::ClearList(s->cmbProdList);
    s->runEvent("txtProposalDt_GotFocus");
    EXPECT_EQ(shown(), messages({1476}));

    s->txtExpDt->setText("01/01/2024");
    // The day after the expiry is refused and the box emptied; the expiry day itself is accepted.
    for (const auto& [typed, refused] : {std::pair{"01/02/2024", true}, std::pair{"01/01/2024", false}}) {
        boxes->clear();
        s->txtProposalDt->setText(typed);
        s->runEvent("txtProposalDt_LostFocus");
        EXPECT_EQ(shown(), refused ? messages({1116}) : QStringList());
        EXPECT_EQ(IsDateBlank(GetDateText(s->txtProposalDt)), refused);
    }
}

// The code depends on group, product and the date in the chosen list entry. LIA01 has its rule
// from 07/01/2021, so a product date of 01/01/2021 finds none and gives an empty code.
TEST_F(GInfoDatesTest, DateRuleCodeOfTheChosenProduct) {
    QPointer<frmGInfoML> s = open();
    const struct {
        const char* group;
        const char* product;
        QString date;
        const char* code;
    } cases[] = {
        {"CHN001", "PRP01", "01/01/2023", "01"},
        {"CHN001", "LIA01", "01/01/2023", "02"},
        {"CHN001", "LIA01", "01/01/2021", ""},  // not yet in force on the product date
        {"CHN001", "ENG01", "01/01/2023", ""},
        {"CH'N001", "PRP01", "01/01/2023", ""},  // a quote stays a value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        gstrRefGroupCd = c.group;
        gstrProductCd = c.product;
        chooseProduct(s, c.date, c.product);
        EXPECT_EQ(s->GetDateRuleCode(), c.code);
    }
    // Finding no rule is not an error, and the quote in the group code must not break the query
    // either: both give an empty code without a message.
    EXPECT_TRUE(shown().isEmpty());
    // Puts back the group that the fixture's rows belong to, since the code is a global.
    gstrRefGroupCd = "CHN001";
}

}  // namespace
}  // namespace koru::test
