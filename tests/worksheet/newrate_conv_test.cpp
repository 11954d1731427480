// The rating screen's worksheet in a display currency: which amounts go to the converter and how,
// what the cells show converted and restored, and what a failed conversion leaves.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/gateways/gateways.h"
#include "tests/support/fixtures.h"
#include "worksheet/NewRateConv_cr.h"
#include "worksheet/frmNewRate.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Must reach column 14, the last of the converted columns, because lines() writes there.
constexpr int kCols = 14;

class WorksheetConversionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before building on a half-made session.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({10359, 10361}));
        gstrPolCurCd = QStringLiteral("CNY");
        gstrPrevDispCurCd = QStringLiteral("CNY");
        gstrDispCurCd = QStringLiteral("USD");
        gstrConvProposalDt = QStringLiteral("03/15/2026");
        gobjCurrencyConv = std::make_shared<gateways::CurrencyConversion>();
        answer({}, 2);
        screen = std::make_unique<frmNewRate>();
    }
    // The screen goes before the converter and the session it was created under. The two rate
    // dates are globals that outlive the fixture, so they are emptied for the next test.
    void TearDown() override {
        screen.reset();
        gobjCurrencyConv.reset();
        gstrConvProposalDt.clear();
        gstrConvInceptDt.clear();
        SessionTest::TearDown();
    }
    // The converter answers with the codes, one a call, and multiplies by the rate.
    static void answer(std::vector<qint32> codes, qint64 rate) {
        // Setting the answers also starts the call record afresh: the second answer() of the first
        // test is followed by counts of 30 and 3 alone. An empty code list lets every call
        // succeed.
        gateways::setConversionTestAnswers(
            gateways::ConversionTestAnswers{std::move(codes), ExchangeRate::fromUnits(rate * ExchangeRate::kScale)});
    }
    // Lines of the grid, each the texts of columns 6 and 8 to 14 (column 7, the rate, is "1.5").
    void lines(const QVector<QStringList>& texts) {
        forms::Grid* g = screen->sprRating();
        g->setMaxRows(int(texts.size()));
        g->setMaxCols(kCols);
        for (int line = 1; line <= texts.size(); ++line) {
            // Grid lines count from 1 and the list from 0. A text missing from a short list is
            // written as an empty cell.
            const QStringList& t = texts[line - 1];
            g->setTextMatrix(line, 7, QStringLiteral("1.5"));
            for (int k = 0; k < 8; ++k) g->setTextMatrix(line, NewRate_cr::kConvColumns[k], t.value(k));
        }
    }
    QStringList line(int n) const {
        QStringList out;
        for (int k = 0; k < 8; ++k) out << screen->sprRating()->TextMatrix(n, NewRate_cr::kConvColumns[k]);
        return out;
    }
    // Gives the number of amounts sent in each converter call, in call order, which shows how the
    // work was cut into batches.
    static QList<int> counts() {
        QList<int> out;
        for (const auto& call : gateways::conversionTestCalls()) out << int(call.amounts.size());
        return out;
    }
    std::unique_ptr<frmNewRate> screen;
};

// In column order 6, 8, 9, 10, 11, 12, 13, 14. The blanks matter: they take up slots in a batch
// yet must come back blank, not as 0.00.
const QStringList kPlain{"1,000.00", "", "100.00", "", "500.00", "50.00", "", ""};

TEST_F(WorksheetConversionTest, SlotsGoThirtyAtATimeAndAReconversionSendsTheSpareSlotToo) {
    lines({kPlain, kPlain, kPlain, kPlain});
    NewRate_cr::SubNewRateXQ5Conv(*screen);
    EXPECT_EQ(screen->m_lConvRetCode, 0);
    // Four lines of eight columns make 32 slots, blanks included, so 30 go in the first call and 2
    // in the second.
    EXPECT_EQ(counts(), (QList<int>{30, 2}));  // no "/": no limit-part call
    const auto first = gateways::conversionTestCalls();
    EXPECT_EQ(first[0].fromCurrency, "CNY");
    EXPECT_EQ(first[0].toCurrency, "USD");
    EXPECT_EQ(first[0].dateMDY, "03/15/2026");
    EXPECT_EQ(first[0].decimals, 2);
    EXPECT_EQ(line(4), (QStringList{"2,000.00", "", "200.00", "", "1,000.00", "100.00", "", ""}));
    // Column 7 holds a rate, not money, so it must not be multiplied.
    EXPECT_EQ(screen->sprRating()->TextMatrix(1, 7), "1.5");

    // Display currency B from the base amounts, not from A's.
    gbConvertDispCur = true;
    gstrDispCurCd = QStringLiteral("EUR");
    answer({}, 3);
    NewRate_cr::SubNewRateXQ5Conv2(*screen);
    // The same 32 slots plus the spare one make 33, hence 30 and 3.
    EXPECT_EQ(counts(), (QList<int>{30, 3}));
    // 1,000.00 times 3 is 3,000.00; starting from the USD cell of 2,000.00 would have given
    // 6,000.00.
    EXPECT_EQ(line(1), (QStringList{"3,000.00", "", "300.00", "", "1,500.00", "150.00", "", ""}));
    EXPECT_TRUE(gbConvertDispCur);
}

TEST_F(WorksheetConversionTest, SplitLimitsAndDeductiblesConvertByPartsAndRestoreAsTheyWere) {
    const QStringList split{"1,000.00/2,000.00", "A-1,000.00/P-10/", "0.00", "", "1,000.00/2,000.00/500.00",
                            "", "", ""};
    // A deductible held as a bare amount converts whole; a text that is no amount stays as it is.
    const QStringList both{"300.00/400.00/1.00", "5,000.00", "10.00", "", "30.00/40.00", "", "", ""};
    const QStringList text{"", "See wording", "", "", "", "", "", ""};
    lines({split, both, kPlain, text});
    NewRate_cr::SubNewRateXQ5Conv(*screen);
    ASSERT_EQ(screen->m_lConvRetCode, 0);
    EXPECT_EQ(counts(), (QList<int>{30, 2, 6, 6}));  // slots, column 6's parts, column 11's
    // In the deductible only the amount after "A-" is converted; "P-10" keeps its figure.
    EXPECT_EQ(line(1), (QStringList{"2,000.00/4,000.00", "A-2,000.00/P-10/", "0.00", "", "2,000.00/4,000.00/1,000.00",
                                    "", "", ""}));
    EXPECT_EQ(line(2), (QStringList{"600.00/800.00/2.00", "10,000.00", "20.00", "", "60.00/80.00", "", "", ""}));
    EXPECT_EQ(line(4), text);

    // Locked and restricted as the Select Currency command leaves it, then the policy currency again.
    gbConvertDispCur = true;
    gstrAppMode = QStringLiteral("NS");
    // Both buttons start enabled, so finding Save disabled below is the work of
    // DisableCtlsForConv.
    screen->cmdOK->setEnabled(true);
    screen->cmdSave->setEnabled(true);
    NewRate_cr::DisableCtlsForConv(*screen);
    EXPECT_TRUE(screen->sprRating()->CellLocked(1, 6));
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    EXPECT_FALSE(screen->cmdAdd->isEnabled());
    // A display currency equal to the previous one makes SubNewRateXQ5Conv2 restore the kept texts
    // instead of converting, and clear gbConvertDispCur, which a real reconversion leaves set.
    gstrDispCurCd = gstrPrevDispCurCd;
    const size_t calls = gateways::conversionTestCalls().size();
    NewRate_cr::SubNewRateXQ5Conv2(*screen);
    EXPECT_EQ(gateways::conversionTestCalls().size(), calls);  // no call to restore
    EXPECT_EQ(line(1), split);
    EXPECT_EQ(line(2), both);
    EXPECT_EQ(line(3), kPlain);
    EXPECT_EQ(line(4), text);
    EXPECT_FALSE(gbConvertDispCur);
    EXPECT_FALSE(screen->sprRating()->CellLocked(1, 14));
    EXPECT_TRUE(screen->cmdSave->isEnabled());
    EXPECT_TRUE(screen->cmdRate->isEnabled());
}

// Same path as the restore above, but in mode "ES" instead of "NS", and there Save stays disabled.
TEST_F(WorksheetConversionTest, RestoreOutsideNewBusinessGivesRateAndReinsuranceBackButNotSave) {
    lines({kPlain});
    NewRate_cr::SubNewRateXQ5Conv(*screen);
    gbConvertDispCur = true;
    gstrAppMode = QStringLiteral("ES");
    screen->cmdOK->setEnabled(true);
    NewRate_cr::DisableCtlsForConv(*screen);
    gstrDispCurCd = gstrPrevDispCurCd;
    NewRate_cr::SubNewRateXQ5Conv2(*screen);
    EXPECT_TRUE(screen->cmdRate->isEnabled());
    EXPECT_TRUE(screen->cmdReins->isEnabled());
    EXPECT_FALSE(screen->cmdSave->isEnabled());
}

// More than ten split lines go in batches too: every part is converted.
TEST_F(WorksheetConversionTest, ElevenSplitLinesConvertEveryPart) {
    lines(QVector<QStringList>(11, QStringList{"1.00/2.00/3.00", "", "", "", "", "", "", ""}));
    NewRate_cr::SubNewRateXQ5Conv(*screen);
    EXPECT_EQ(screen->m_lConvRetCode, 0);
    // 11 lines of 8 slots are 88, sent as 30, 30 and 28; then 11 times 3 parts of column 6 are 33,
    // sent as 30 and 3. Column 11 has no split text, so it makes no call.
    EXPECT_EQ(counts(), (QList<int>{30, 30, 28, 30, 3}));
    EXPECT_EQ(line(11).value(0), "2.00/4.00/6.00");
}

TEST_F(WorksheetConversionTest, AnInvalidPartIsSaidAndTheLineConvertsWithZero) {
    lines({{"abc/100", "", "", "", "", "", "", ""}});
    NewRate_cr::SubNewRateXQ5Conv(*screen);
    EXPECT_EQ(boxes->texts(), QStringList{"<10359>'abc'<10361>"});
    // One bad part zeroes the whole text: the valid 100 would be 200.00 at this rate, but shows
    // 0.00 too.
    EXPECT_EQ(line(1).value(0), "0.00/0.00");
}

TEST_F(WorksheetConversionTest, AFailureLeavesTheGridAndGivesTheCallerItsCode) {
    // Four lines are needed to fill more than one batch, so that a second call exists to fail.
    const QVector<QStringList> grid{kPlain, kPlain, kPlain, kPlain};
    const struct {
        const char* name;
        std::vector<qint32> codes;
        QStringList cell;  // column 6 of line 1
        qint32 expected;
    } cases[] = {
        {"the second call fails", {0, 145}, {"1,000.00"}, 145},
        {"a cell is no amount", {}, {"lots"}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVector<QStringList> texts = grid;
        texts[0][0] = c.cell[0];
        lines(texts);
        answer(c.codes, 2);
        boxes->clear();
        NewRate_cr::SubNewRateXQ5Conv(*screen);
        EXPECT_EQ(screen->m_lConvRetCode, c.expected);
        EXPECT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(line(1).value(0), c.cell[0]);
        EXPECT_EQ(line(4), kPlain);
    }
    // Checked after the loop, so it sees only the box of the last case, the cell that is no
    // amount.
    EXPECT_EQ(boxes->texts().value(0).left(13), "Error Number ");
}

TEST_F(WorksheetConversionTest, TheRateDateIsTheProposalDateElseTheInceptionDate) {
    const struct {
        const char* proposal;
        const char* inception;
        // "13/45/2026" is no date, so the inception date is sent; with neither usable, an empty
        // date goes out and the call is still made.
        const char* sent;
    } cases[] = {{"03/15/2026", "01/01/2026", "03/15/2026"}, {"13/45/2026", "01/02/2026", "01/02/2026"}, {"", "x", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposal);
        gstrConvProposalDt = QString::fromLatin1(c.proposal);
        gstrConvInceptDt = QString::fromLatin1(c.inception);
        lines({kPlain});
        // Needed on each pass to empty the call record, otherwise call 0 below would still be that
        // of the first case.
        answer({}, 2);
        NewRate_cr::SubNewRateXQ5Conv(*screen);
        ASSERT_FALSE(gateways::conversionTestCalls().empty());
        EXPECT_EQ(gateways::conversionTestCalls()[0].dateMDY, c.sent);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
