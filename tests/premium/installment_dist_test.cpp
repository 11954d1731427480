// The instalment distribution on a new business in work of 1,000.50 for 2027: the layout of each
// option (equal steps of days from the inception date, whole amounts, the last one the rest), the
// saved instalments read back or laid out anew, the checks of a moved date, Save in one unit
// with its checks, and Close with its question; other transactions only show the instalments.
#include "common/text/dates.h"
#include "common/services/codelists.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "premium/frmCHNInstallmentDist.h"
#include "tests/premium/charges_fixture.h"
#include "tests/support/test_procedures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace koru::test {
namespace KORU_FILE_NS {

QString day(int month, int dayOfMonth, int year = 2027) { return DateToText(QDate(year, month, dayOfMonth)); }

class InstallmentDistTest : public ChargesTest {
protected:
    void SetUp() override {
        ChargesTest::SetUp();
        gstrConvInceptDt.clear();
    }
    void TearDown() override {
        delete screen.data();
        ChargesTest::TearDown();
    }
    frmCHNInstallmentDist& open() {
        delete screen.data();
        screen = new frmCHNInstallmentDist;
        return *screen;
    }
    forms::Grid* grid() { return screen->grdInstallmentDist; }
    void choose(const char* option) {
        forms::setListIndex(screen->cmbInstallmentType,
                            FindListIndexByPaddedCode(screen->cmbInstallmentType, QString::fromLatin1(option), 60));
    }
    // Number, date and amount of each row.
    QStringList shown() {
        QStringList out;
        for (int r = 1; r <= grid()->MaxRows(); ++r)
            out << grid()->TextMatrix(r, 1) + u'|' + grid()->TextMatrix(r, 2) + u'|' + grid()->TextMatrix(r, 4);
        return out;
    }
    void moveDate(int row, const QString& date) {
        grid()->setTextMatrix(row, 2, date);
        Q_EMIT grid()->Change(2, row);
    }
    void saved(std::initializer_list<std::pair<const char*, const char*>> rowsToSave) {
        int n = 0;
        for (const auto& [date, amount] : rowsToSave)
            ASSERT_TRUE(run(QStringLiteral("insert into tinstallw (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, "
                                           "install_dt, install_amt, paid_status_txt, remarks_txt) values ('W1', '1', %1, "
                                           "'001', '%2', %3, 'Unpaid', 'kept')")
                                .arg(++n)
                                .arg(QLatin1String(date), QLatin1String(amount))));
    }
    QVector<QStringList> written() {
        return rows("select install_no, install_dt, install_amt, install_end_dt, install_opt_cd from tinstallw "
                    "where wip_no = 'W1' order by install_no");
    }
    bool closed() const { return screen.isNull() || !forms::isLoaded(screen.data()); }
    QPointer<frmCHNInstallmentDist> screen;
};

TEST_F(InstallmentDistTest, OptionsLayTheTotalOutAtEqualStepsTheLastTakingTheRest) {
    open();
    const struct {
        const char* option;
        QStringList rows;
    } cases[] = {
        {"A", {"001|" + day(1, 1) + "|1,000.50"}},
        // 365 days: steps of 122 (three), 182 (two, the half to even) and 30 (twelve).
        {"T", {"001|" + day(1, 1) + "|334.00", "002|" + day(5, 3) + "|334.00", "003|" + day(9, 2) + "|332.50"}},
        {"H", {"001|" + day(1, 1) + "|500.00", "002|" + day(7, 2) + "|500.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        choose(c.option);
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(gstrInstallOpt, QString::fromLatin1(c.option) + u' ');
    }
    choose("M");
    ASSERT_EQ(grid()->MaxRows(), 12);
    EXPECT_EQ(grid()->TextMatrix(9, 1), "009");
    EXPECT_EQ(grid()->TextMatrix(12, 1), "012");
    EXPECT_EQ(grid()->TextMatrix(2, 2), day(1, 31));
    EXPECT_EQ(grid()->TextMatrix(12, 4), "87.50");  // 1,000.50 less eleven of 83
    EXPECT_EQ(screen->intTotalPremium->text(), "1,000.50");
    EXPECT_EQ(screen->txtPolInceptDt->text(), day(1, 1));
    EXPECT_EQ(screen->txtPolExpDt->text(), day(1, 1, 2028));
}

TEST_F(InstallmentDistTest, LoadKeepsSavedRowsInStepAndLaysOutTheOthersAnew) {
    // No saved rows in new business: the option the WIP carries, laid out; one that gives no
    // number of instalments, or is not listed, annually.
    const struct {
        const char* carried;
        QStringList rows;
        const char* option;
    } unsaved[] = {
        {"T ", {"001|" + day(1, 1) + "|334.00", "002|" + day(5, 3) + "|334.00", "003|" + day(9, 2) + "|332.50"}, "T "},
        {"S ", {"001|" + day(1, 1) + "|500.00", "002|" + day(7, 2) + "|500.50"}, "S "},
        {"V ", {"001|" + day(1, 1) + "|1,000.50"}, "A "},
        {"Z ", {"001|" + day(1, 1) + "|1,000.50"}, "A "},
    };
    for (const auto& c : unsaved) {
        SCOPED_TRACE(c.carried);
        run(QStringLiteral("update tpolicyw set installment_opt_cd = '%1'").arg(QLatin1String(c.carried)));
        open();
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(gstrInstallOpt, c.option);
    }

    // Saved rows that add up to the premium and start on the inception date stay as saved.
    saved({{"2027-01-01T00:00:00.000", "600"}, {"2027-03-15T00:00:00.000", "400.50"}});
    run("update tpolicyw set installment_opt_cd = 'H '");
    open();
    EXPECT_EQ(shown(), (QStringList{"001|" + day(1, 1) + "|600.00", "002|" + day(3, 15) + "|400.50"}));
    EXPECT_EQ(grid()->TextMatrix(2, 5), "kept");

    // The general information's inception date moved: laid out anew.
    gstrConvInceptDt = day(2, 1);
    open();
    EXPECT_EQ(grid()->TextMatrix(2, 2), day(7, 2));
    gstrConvInceptDt.clear();

    // The premium changed since: laid out anew.
    run("update twrkgrid set premium_amt = 2000 where wip_no = 'W1'");
    open();
    EXPECT_EQ(shown(), (QStringList{"001|" + day(1, 1) + "|1,000.00", "002|" + day(7, 2) + "|1,000.00"}));
}

TEST_F(InstallmentDistTest, MovedDatesMustStayStrictlyBetweenTheirNeighbours) {
    open();
    choose("T");  // 01/01, 05/03, 09/02; expiry 01/01/2028
    const struct {
        int row;
        QString date;
        qint32 refused;  // 0 accepted
        QString kept;
    } cases[] = {
        {1, day(1, 2), 12055, day(1, 1)},
        {2, day(1, 1), 12057, day(5, 3)},  // on the previous one
        {2, day(9, 2), 12057, day(5, 3)},  // on the next one
        {2, "not a date", 12057, day(5, 3)},
        {2, day(1, 2), 0, day(1, 2)},
        {3, day(1, 1, 2028), 12057, day(9, 2)},  // the last one before the expiry date
        {3, day(12, 31), 0, day(12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.date.toStdString());
        boxes->clear();
        moveDate(c.row, c.date);
        EXPECT_EQ(grid()->TextMatrix(c.row, 2), c.kept);
        EXPECT_EQ(grid()->TextMatrix(c.row, 6), c.kept);
        if (c.refused) {
            ASSERT_EQ(boxes->boxes().size(), 1);
            EXPECT_TRUE(boxes->texts()[0].startsWith("<" + QString::number(c.refused) + ">"));
        } else {
            EXPECT_TRUE(boxes->boxes().isEmpty());
        }
    }
    boxes->clear();
    moveDate(2, day(12, 31));
    EXPECT_EQ(boxes->texts(), QStringList{"<12057> " + day(1, 1) + " - " + day(12, 31)});
}

TEST_F(InstallmentDistTest, SaveWritesEveryRowWithItsEndDateOrNothing) {
    open();
    choose("T");
    moveDate(2, day(4, 1));
    // Amounts that no longer add up: nothing is written.
    grid()->setTextMatrix(3, 4, "300");
    gbInstalmentsSaved = false;
    screen->cmdSave->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<12054> 1,000.50"});
    EXPECT_TRUE(written().isEmpty());
    EXPECT_FALSE(screen->m_bIsSaved);
    EXPECT_FALSE(gbInstalmentsSaved);

    boxes->clear();
    grid()->setTextMatrix(1, 4, "366.50");
    screen->cmdSave->click();
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_TRUE(screen->m_bIsSaved);
    EXPECT_TRUE(gbInstalmentsSaved);  // Next on the summary keeps this plan
    gbInstalmentsSaved = false;
    EXPECT_EQ(written(), (QVector<QStringList>{
                             {"1", "Jan  1 2027 12:00:00:000AM", "366.50", "Mar 31 2027 12:00:00:000AM", "T"},
                             {"2", "Apr  1 2027 12:00:00:000AM", "334.00", "Sep  1 2027 12:00:00:000AM", "T"},
                             {"3", "Sep  2 2027 12:00:00:000AM", "300.00", "Jan  1 2028 12:00:00:000AM", "T"}}));

    // A refused row leaves the rows saved before, and the screen unsaved.
    open();
    choose("H");
    {
        RefusedProcedure refused("CL_CHN_INSERT_INSTALLMENTW", "Not now.");
        screen->cmdSave->click();
    }
    EXPECT_FALSE(screen->m_bIsSaved);
    EXPECT_EQ(written().size(), 3);
}

TEST_F(InstallmentDistTest, CloseAsksUntilSavedAndStaysOpenWhenTheSaveFails) {
    open();
    choose("H");
    boxes->queueAnswer(forms::vbNo);
    screen->cmdClose->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(boxes->texts(), QStringList{"<12056>"});
    EXPECT_TRUE(written().isEmpty());

    boxes->clear();
    open();
    choose("H");
    grid()->setTextMatrix(2, 4, "1");
    boxes->queueAnswer(forms::vbYes);
    screen->cmdClose->click();
    EXPECT_FALSE(closed());  // the amounts did not add up
    EXPECT_EQ(boxes->texts(), (QStringList{"<12056>", "<12054> 1,000.50"}));

    boxes->clear();
    grid()->setTextMatrix(2, 4, "500.50");
    boxes->queueAnswer(forms::vbYes);
    screen->cmdClose->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(written().size(), 2);

    // Once saved, Close asks nothing.
    boxes->clear();
    open();
    screen->cmdSave->click();
    screen->cmdClose->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(InstallmentDistTest, NoPremiumLeavesTheRowsEmptyAndSaveWritesNothing) {
    run("update twrkgrid set premium_amt = 0 where wip_no = 'W1'");
    saved({{"2027-01-01T00:00:00.000", "5"}});
    open();
    EXPECT_EQ(shown(), (QStringList{"||", "||", "||"}));  // the WIP's option: three rows, cleared
    screen->cmdSave->click();
    EXPECT_TRUE(screen->m_bIsSaved);
    EXPECT_EQ(written().size(), 1);  // as it was
}

TEST_F(InstallmentDistTest, OtherTransactionsOnlyShowTheInstalments) {
    saved({{"2027-01-01T00:00:00.000", "1000.50"}});
    gstrAppMode = "ES";
    open();
    EXPECT_EQ(shown(), QStringList{"001|" + day(1, 1) + "|1,000.50"});
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    EXPECT_EQ(grid()->CellType(1, 2), forms::Grid::CellTypeStaticText);
    screen->cmdClose->click();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(boxes->boxes().isEmpty());

    // Enquiry: the issued policy's instalments.
    gstrAppMode = "QS";
    gstrPolicyNo = "P7";
    ASSERT_TRUE(run("insert into tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_dt, "
                    "install_amt, paid_status_txt, policy_no, certificate_no, renewal_cert_no, endorsement_no) values "
                    "('W7', '1', 1, '001', '2026-06-01T00:00:00.000', 70, 'Paid', 'P7', 0, '000000', 0)"));
    open();
    EXPECT_EQ(shown(), QStringList{"001|" + day(6, 1, 2026) + "|70.00"});
    EXPECT_FALSE(screen->cmdSave->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
