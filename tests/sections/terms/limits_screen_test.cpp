// The limits screen over a worksheet of WIP W1 whose third line is section 2 of location 1: the
// load of the stored limits with the limits cell over them, the limit rules, OK writing the limits
// and the claims-made dates in one transaction and then the cell, the modes, Cancel, and the
// claims-made dates' level, defaults, checks and held dates. Keys and clicks are QTest's on the
// shown screen.
#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/engine.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/terms/frmLiabilityLimitDet.h"
#include "sections/terms/loldetl_cr.h"
#include "tests/sections/terms/worksheet_row_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// The policy period the claims-made checks are measured against. Sixty days after the expiry is
// 2027-03-01, the default extended reporting date in the tests below.
const QDate kInception(2026, 1, 1);
const QDate kExpiry(2026, 12, 31);

// The worksheet, its spread and the row in hand come from the base fixture. This class adds the
// general information's two dates, the screen under test and readers for the two tables that OK
// writes. Limits live in three places, the table, the spread's cell and the row store, and the
// tests compare them separately.
class LimitsScreenTest : public WorksheetRowTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The message numbers whose texts the tests expect as "<n>". A rule tested with a new
        // number needs it added here as well.
        startOn({46, 1678, 1679, 1680, 1682, 1683, 1752, 1759, 1777, 1778, 1779, 1824, 1825, 1826});
        // A plain widget under the general information screen's object name, holding the inception
        // and expiry boxes. It is marked loaded before any test opens the limits screen, so that
        // the policy dates can be found there.
        ginfo = std::make_unique<QWidget>();
        ginfo->setObjectName("frmGInfoML");
        for (const auto& [name, date] : {std::pair{"txtInceptDt", kInception}, std::pair{"txtExpDt", kExpiry}}) {
            // The boxes are children of the widget and are deleted with it, so they need no
            // cleanup of their own.
            auto* box = new QLineEdit(DateToText(date), ginfo.get());
            box->setObjectName(QString::fromLatin1(name));
        }
        forms::markLoaded(ginfo.get());
    }
    void TearDown() override {
        // The limits screen is destroyed before the widgets that hold the policy dates and the
        // level. The held claims-made dates are a global that some tests fill, and left set they
        // would show up on the screen of the next test.
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ginfo.reset();
        liabDetail.reset();
        gPolClmadeDates = {};
        WorksheetRowTest::TearDown();
    }
    // Writes one row for location 1, section 2, in the work table or, when issued, in the issued
    // table with the policy key columns added. Occurrence and aggregate go in unquoted and must be
    // numbers. Expense is always '2', the code the Inclusive option stands for, and the total sum
    // insured is always 1500.
    void storeLimits(const char* basis, const char* occ, const char* agg, const char* occType = "", bool issued = false) {
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_no, risk_no, limit_basis_cd, "
                                   "expense_cd, per_occ_limit_amt, per_occ_type_cd, per_occ_comment_txt, agg_limit_amt, "
                                   "tsi_amt%6) VALUES ('W1', '1', 1, 2, 0, '%2', '2', %3, '%4', 'stored', %5, 1500%7)")
                        .arg(QLatin1String(issued ? "tliablimit" : "tliablimitw"), QLatin1String(basis),
                             QLatin1String(occ), QLatin1String(occType), QLatin1String(agg),
                             issued ? QStringLiteral(", policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, "
                                                     "endorsement_no")
                                    : QString(),
                             issued ? QStringLiteral(", '001', 'P1', 0, '000000', 0") : QString()));
    }
    // The stored limits: basis, expense, occurrence, its type, aggregate, total sum insured.
    QString stored() {
        const auto r = server->sql("SELECT limit_basis_cd, expense_cd, per_occ_limit_amt, per_occ_type_cd, agg_limit_amt, "
                                   "tsi_amt FROM tliablimitw WHERE wip_no = 'W1'");
        // An empty text stands for "no row", which is how the tests check that nothing was
        // written.
        if (r.rows.isEmpty()) return QString();
        const auto& v = r.rows[0];
        // An empty type leaves two blanks in a row, so an expected text such as "O 2 300  600
        // 1500" has a gap between 300 and 600 on purpose.
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(v[0].toString(), v[1].toString(), amount(v[2]), v[3].toString(), amount(v[4]), amount(v[5]));
    }
    QString storedDates() {
        const auto r = server->sql("SELECT retro_cov_dt, ext_rpt_dt, prior_acts_dt, pollution_dt FROM tclmadefinw "
                                   "WHERE wip_no = 'W1'");
        if (r.rows.isEmpty()) return QStringLiteral("none");
        QStringList out;
        // Ten characters keep the day and drop the time. A date that is not set becomes an empty
        // text but keeps its separator, so a row with just the first two dates ends in two blanks.
        for (const QVariant& v : r.rows[0]) out << v.toString().left(10);
        return out.join(' ');
    }
    frmLiabilityLimitDet* open() {
        delete screen.data();
        // Deletes still posted by the former screen are carried out before the new one is built,
        // so nothing of the old one is left when the new one loads.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes->clear();
        screen = new frmLiabilityLimitDet;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    bool closed() const { return screen.isNull() || !screen->isVisible(); }
    QString cell() const { return spread->GetText(6, kSectionLine); }
    // The limits the worksheet's row took from its cell.
    static QString rowLimits() {
        // Lines of the spread count from 1 and gaGridLines from 0, hence the minus one. The line's
        // Row is then the index into gaGridRows, the store itself.
        const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(kSectionLine - 1)].Row)];
        return row.PerOccLimit.toShortText() + u'/' + row.AggLimit.toShortText();
    }

    std::unique_ptr<QWidget> ginfo, liabDetail;
    QPointer<frmLiabilityLimitDet> screen;
};

TEST_F(LimitsScreenTest, ARowWithoutLimitsOpensOnOccurrenceAndOkStoresTheLimitsAndTheCell) {
    open();
    EXPECT_TRUE(screen->optClaimsOccurring->isChecked());
    EXPECT_FALSE(screen->fraClaimsMade->isVisible());
    EXPECT_EQ(screen->txtTotSumAmtInsured->text(), "0.00");
    EXPECT_EQ(forms::ListIndex(screen->cmbLimitType1), -1);
    EXPECT_EQ(forms::BackColor(screen->txtLiabAmount1), 0x00FFFF);
    type(screen->txtLiabAmount1, "1000000");
    type(screen->txtLiabAmount2, "2000000");
    // Moving the focus away is what formats the amount: 2000000 becomes 2,000,000.00 when its box
    // is left.
    screen->txtTotSumAmtInsured->setFocus();
    EXPECT_EQ(screen->txtLiabAmount2->text(), "2,000,000.00");
    click(screen->optInclusive);
    click(screen->cmdOK);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), "O 2 1000000  2000000 0");
    // The table alone would not show this: after the write the worksheet's row must carry the same
    // limits as the stored record.
    EXPECT_EQ(rowLimits(), "1000000/2000000");
    EXPECT_EQ(spread->CellForeColor(1, 6), 0xFF0000);
}

// An aggregate below the occurrence is refused (1,000,000 under 5,000,000), while an equal one,
// 1000 and 1000, passes, and so does a blank one. An unlimited occurrence takes no aggregate but
// 0: both "1000" and "x" give 1826, so that rule speaks before the one for an unreadable
// aggregate, 1777. A zero occurrence is treated like a blank one.
TEST_F(LimitsScreenTest, TheLimitRulesRefuseWithTheirMessageAndWriteNothing) {
    const struct {
        const char* occurrence;
        const char* aggregate;
        qint32 message;  // 0: accepted
    } cases[] = {
        {"", "", 1779},          {"0", "", 1779},         {"abc", "", 1825},          {"Unlimited", "1000", 1826},
        {"UNLIMITED", "x", 1826}, {"100", "abc", 1777},   {"5,000,000", "1,000,000", 1778},
        {"unlimited", "0", 0},   {"5000000", "", 0},     {"1000", "1000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.occurrence) + " / " + c.aggregate);
        // Accepted cases leave a row behind. Without this the next screen would load it and
        // stored() would no longer prove what this case wrote.
        server->sql("DELETE FROM tliablimitw");
        open();
        type(screen->txtLiabAmount1, QString::fromLatin1(c.occurrence));
        type(screen->txtLiabAmount2, QString::fromLatin1(c.aggregate));
        click(screen->cmdOK);
        if (c.message) {
            EXPECT_EQ(boxes->texts(), QStringList{QStringLiteral("<%1>").arg(c.message)});
            EXPECT_FALSE(closed());
            EXPECT_EQ(stored(), "");
        } else {
            EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
            EXPECT_TRUE(closed());
            EXPECT_NE(stored(), "");
        }
    }
}

// The word is matched in any case and kept as the number 999999999, in the table as well as in the
// row. The aggregate left blank is stored as 0, and expense is 1 because Inclusive was not
// clicked.
TEST_F(LimitsScreenTest, UnlimitedInAnyCaseIsKeptAsNineNinesAndShownAsUnlimitedAgain) {
    open();
    type(screen->txtLiabAmount1, "uNlImItEd");
    click(screen->cmdOK);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), "O 1 999999999  0 0");
    EXPECT_EQ(rowLimits(), "999999999/0");
    // The cell would win over the stored limits at load, so it is emptied to make the screen turn
    // the table's 999999999 back into the word.
    spread->SetText(6, kSectionLine, QString());
    open();
    EXPECT_EQ(screen->txtLiabAmount1->text(), "Unlimited");
    EXPECT_EQ(screen->txtLiabAmount2->text(), "0.00");
}

TEST_F(LimitsScreenTest, TheLimitsCellWinsOverTheStoredLimitsAtLoad) {
    storeLimits("O", "300", "600");
    const struct {
        const char* cell;
        const char* occurrence;
        const char* aggregate;
    } cases[] = {
        {"1000000/2000000", "1000000", "2000000"},
        {"1000000", "1000000", ""},
        {"999999999/0", "Unlimited", "0"},
        {"/5", "300.00", "600.00"},
        {"", "300.00", "600.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        spread->SetText(6, kSectionLine, QString::fromLatin1(c.cell));
        open();
        EXPECT_EQ(screen->txtLiabAmount1->text(), c.occurrence);
        EXPECT_EQ(screen->txtLiabAmount2->text(), c.aggregate);
        EXPECT_EQ(screen->txtComment1->text(), "stored");
        EXPECT_TRUE(screen->optInclusive->isChecked());
        EXPECT_EQ(screen->txtTotSumAmtInsured->text(), "1,500.00");
    }
}

TEST_F(LimitsScreenTest, AStoredTypeIsFoundByItsCodeAfterTheListGrewAndSavedAsItsCode) {
    // The record keeps the code PD and no position in the list, which is what lets the list grow
    // between the save and the load.
    storeLimits("O", "300", "600", "PD");
    // A new type that sorts before it moves every place of the list.
    server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', "
                "'LIMIT-TYPE', 'AA', 1, 'Aardvark Limit')");
    open();
    ASSERT_GE(forms::ListIndex(screen->cmbLimitType1), 0);
    EXPECT_TRUE(forms::ListText(screen->cmbLimitType1).trimmed().endsWith(" PD"));
    // Place 0 now belongs to the new type, so the save must store AA. A save that kept list
    // positions would not give that code.
    forms::setListIndex(screen->cmbLimitType1, 0);
    click(screen->cmdOK);
    EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), "O 2 300 AA 600 1500");
}

// The work copy holds 300 and the issued copy 700, so the amount shown tells which table a mode
// reads: the issued one for QS and QN, the work copy for the others. In ES the endorsement type
// decides further: 80 locks the screen and 12 leaves it open.
TEST_F(LimitsScreenTest, TheModesDecideWhatTheScreenReadsAndWhetherOkWrites) {
    storeLimits("O", "300", "600");
    storeLimits("M", "700", "900", "", true);
    const struct {
        const char* mode;
        const char* endorsement;
        const char* occurrence;  // shown: the work copy or the issued one
        bool okEnabled;
        bool editable;
    } cases[] = {
        {"QS", "", "700.00", false, false}, {"QN", "", "700.00", true, false}, {"OS", "", "300.00", false, false},
        {"ES", "80", "300.00", false, false}, {"ES", "12", "300.00", true, true}, {"NS", "", "300.00", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.endorsement);
        // Both globals have to be set before open(), because the screen settles what it reads and
        // what it locks while loading.
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrEndtTypeCd = QString::fromLatin1(c.endorsement);
        open();
        EXPECT_EQ(screen->txtLiabAmount1->text(), c.occurrence);
        EXPECT_EQ(screen->cmdOK->isEnabled(), c.okEnabled);
        EXPECT_EQ(!screen->txtLiabAmount1->isReadOnly(), c.editable);
        if (gstrAppMode == u"QS") {
            EXPECT_FALSE(screen->txtTotSumAmtInsured->isEnabled());
        }
        // OK where the screen only shows the limits writes nothing.
        if (c.okEnabled && !c.editable) {
            // QN is the case that gets here: OK is enabled but the limits cannot be edited, so it
            // closes the screen and leaves the stored row as it was.
            click(screen->cmdOK);
            EXPECT_TRUE(closed());
            EXPECT_EQ(stored(), "O 2 300  600 1500");
        }
    }
}

TEST_F(LimitsScreenTest, CancelAsksOutsideEnquiryCancellationAndPs) {
    for (const char* mode : {"QS", "XS", "PS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = QString::fromLatin1(mode);
        open();
        click(screen->cmdCancel);
        EXPECT_TRUE(boxes->texts().isEmpty());
        EXPECT_TRUE(closed());
    }
    // Outside those three modes Cancel asks. No must keep the screen with what was typed, already
    // formatted as 5,000.00, and Yes closes it without writing.
    gstrAppMode = "NS";
    open();
    type(screen->txtLiabAmount1, "5000");
    // The answer is queued before the click because the question is answered from the queue while
    // the click is still being handled.
    boxes->queueAnswer(forms::vbNo);
    click(screen->cmdCancel);
    EXPECT_EQ(boxes->texts(), QStringList{"<1752>"});
    EXPECT_FALSE(closed());
    EXPECT_EQ(screen->txtLiabAmount1->text(), "5,000.00");
    boxes->queueAnswer(forms::vbYes);
    click(screen->cmdCancel);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), "");
}

// The first four cases break a bound whose date the message names after two blanks: a retroactive
// date of 2026-01-02 is refused with the inception, 2026-01-01, and one of 1969-12-31 with
// 1970-01-01. The pollution date must lie within the policy period, so the day before inception
// and the day after expiry both give 1824, with no date added.
TEST_F(LimitsScreenTest, ClaimsMadeDatesAreCheckedBeforeAnythingIsWritten) {
    const auto dayText = [](const QDate& d) { return DateToText(d); };
    const struct {
        const char* box;
        QDate date;
        QString message;
    } cases[] = {
        {"sidt_RetCovDt", kInception.addDays(1), "<1678>  " + dayText(kInception)},
        {"sidt_RetCovDt", QDate(1969, 12, 31), "<1683>  " + dayText(QDate(1970, 1, 1))},
        {"sidt_PriActs", kInception.addDays(1), "<1679>  " + dayText(kInception)},
        {"sidt_PenPriLit", kInception.addDays(5), "<1680>  " + dayText(kInception)},
        {"sidt_PollutionDt", kInception.addDays(-1), "<1824>"},
        {"sidt_PollutionDt", kExpiry.addDays(1), "<1824>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.date.toString(Qt::ISODate).toStdString());
        open();
        type(screen->txtLiabAmount1, "1000");
        // The claims-made frame appears once this option is chosen, so it is clicked before a date
        // is entered.
        click(screen->optClaimsMade);
        EXPECT_TRUE(screen->fraClaimsMade->isVisible());
        // Set directly and not typed, so the box is never entered or left and the message has to
        // come from OK's own check.
        screen->findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(DateToText(c.date));
        click(screen->cmdOK);
        EXPECT_EQ(boxes->texts(), QStringList{c.message});
        EXPECT_FALSE(closed());
        EXPECT_EQ(stored(), "");
        // The limits on the screen were good, so an empty limits table here shows that the dates
        // are checked before the first write.
        EXPECT_EQ(storedDates(), "none");
    }
    // A blank pollution date passes; the limits and the policy's dates are written together.
    open();
    type(screen->txtLiabAmount1, "1000");
    click(screen->optClaimsMade);
    // The inception day itself is accepted as the retroactive date; the refused case above is one
    // day later.
    screen->sidt_RetCovDt->setText(DateToText(kInception));
    click(screen->cmdOK);
    EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), "M 1 1000  0 0");
    // The extended reporting date was not entered: it is the default, sixty days after expiry,
    // 2027-03-01. Prior acts and pollution are blank, which gives the two blanks at the end.
    EXPECT_EQ(storedDates(), QStringLiteral("2026-01-01 %1  ").arg(kExpiry.addDays(60).toString(Qt::ISODate)));
}

TEST_F(LimitsScreenTest, ADateWriteTheServerRefusesUndoesTheLimitsAndKeepsTheScreen) {
    gPolClmadeDates.PriActs = QDate(2025, 2, 1);
    open();
    type(screen->txtLiabAmount1, "1000");
    click(screen->optClaimsMade);
    // Set after the screen has loaded and just before OK. The statement named is the one for the
    // date held above, so the refusal comes from the date part of the save.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_cr_clmade_fin_priu");
    click(screen->cmdOK);
    EXPECT_FALSE(closed());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(stored(), "");
    // The row still has no limits, because the worksheet's cell is filled after the transaction
    // and not within it.
    EXPECT_EQ(rowLimits(), "0/0");
    EXPECT_EQ(gPolClmadeDates.PriActs, QDate(2025, 2, 1));  // still held for the general information
}

// The days and the date are two views of one value: 60 days give 2027-03-01 and 90 give
// 2027-03-31. A refused entry does not return to the last good value but to the default of 60, and
// the date moves with it.
TEST_F(LimitsScreenTest, TheDaysMoveTheExtendedReportingDateWithinTheirRange) {
    open();
    click(screen->optClaimsMade);
    EXPECT_EQ(screen->txt_NoDays->text(), "60");
    EXPECT_EQ(screen->mstrExtRepDt, DateToText(kExpiry.addDays(60)));
    type(screen->txt_NoDays, "90");
    // Leaving the days box is what checks the number and moves the date, so the focus is sent to
    // another box after typing.
    screen->sidt_RetCovDt->setFocus();
    EXPECT_EQ(screen->mstrExtRepDt, DateToText(kExpiry.addDays(90)));
    const struct {
        const char* days;
        const char* message;
    } refused[] = {{"181", "<1682>"}, {"-1", "<1682>"}, {"", "<1759>"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.days);
        boxes->clear();
        type(screen->txt_NoDays, QString::fromLatin1(r.days));
        screen->sidt_RetCovDt->setFocus();
        EXPECT_EQ(boxes->texts(), QStringList{QString::fromLatin1(r.message)});
        EXPECT_EQ(screen->txt_NoDays->text(), "60");
        EXPECT_EQ(screen->mstrExtRepDt, DateToText(kExpiry.addDays(60)));
    }
}

// The table has no record, so the dates held in the global fill the screen. The days are worked
// back from the date: expiry plus 30 days, 2027-01-30, shows as 30. After a successful save the
// table has them and the global is emptied; after a refused one they stay held.
TEST_F(LimitsScreenTest, HeldDatesShowWithoutARecordAndAreClearedByTheWrite) {
    gPolClmadeDates.RetCovDt = QDate(2025, 6, 1);
    gPolClmadeDates.ExtRepDt = kExpiry.addDays(30);
    open();
    click(screen->optClaimsMade);
    EXPECT_EQ(screen->sidt_RetCovDt->text(), DateToText(QDate(2025, 6, 1)));
    EXPECT_EQ(screen->txt_NoDays->text(), "30");
    type(screen->txtLiabAmount1, "1000");
    click(screen->cmdOK);
    EXPECT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(gPolClmadeDates.RetCovDt.isValid());
    EXPECT_EQ(storedDates(), QStringLiteral("2025-06-01 %1  ").arg(kExpiry.addDays(30).toString(Qt::ISODate)));
}

TEST_F(LimitsScreenTest, ARenewalKeepsExpiryPlusSixtyAndOutsideNewBusinessPollutionIsLocked) {
    // The stored extended date, 2027-06-30, differs from expiry plus sixty days, 2027-03-01, so
    // each mode shows which of the two it takes: RS works the date out anew and ES keeps the
    // stored one. The retroactive date is taken from the record.
    server->sql("INSERT INTO tclmadefinw (wip_no, wip_iter_no, retro_cov_dt, ext_rpt_dt) VALUES ('W1', '1', "
                "'2025-01-01T00:00:00.000', '2027-06-30T00:00:00.000')");
    gstrAppMode = "RS";
    open();
    EXPECT_EQ(screen->sidt_RetCovDt->text(), DateToText(QDate(2025, 1, 1)));
    EXPECT_EQ(screen->mstrExtRepDt, DateToText(kExpiry.addDays(60)));
    EXPECT_EQ(screen->txt_NoDays->text(), "60");
    // RS still lets the pollution date be entered; it is ES, further down, that locks it.
    EXPECT_TRUE(screen->sidt_PollutionDt->isEnabled());
    gstrAppMode = "ES";
    open();
    EXPECT_EQ(screen->mstrExtRepDt, DateToText(QDate(2027, 6, 30)));
    EXPECT_FALSE(screen->sidt_PollutionDt->isEnabled());
}

TEST_F(LimitsScreenTest, TheLevelFollowsWhichScreenWasLoadedFirst) {
    open();
    EXPECT_EQ(screen->mstrClaimsMadeLevel, "PL");
    // The level is settled when the screen is built, so the first screen has to go before the
    // second widget is marked loaded and another screen is opened.
    delete screen.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    liabDetail = std::make_unique<QWidget>();
    liabDetail->setObjectName("frmLiabDetail");
    forms::markLoaded(liabDetail.get());
    open();
    // The general information widget is loaded in both halves of the test; the level changes
    // because frmLiabDetail is now loaded as well.
    EXPECT_EQ(screen->mstrClaimsMadeLevel, "RL");
}

TEST_F(LimitsScreenTest, AnUnreadableRowIsSaidAndNothingIsWritten) {
    // The spread's active line is beyond the lines the worksheet has.
    spread->setMaxRows(40);
    spread->SetActiveCell(1, 40);
    open();
    // The text is searched for among the boxes and not compared with the whole list, so other
    // messages shown while loading do not fail the test.
    EXPECT_TRUE(boxes->texts().contains("The worksheet line could not be read; nothing is saved."))
        << boxes->texts().join(" | ").toStdString();
    EXPECT_FALSE(screen->cmdOK->isEnabled());
    EXPECT_EQ(stored(), "");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
