// The new underwriter's road on the rating screen of a new WIP, typing on the worksheet as users
// do: the screen opens with the keyboard on the worksheet and its header readable, the worksheet
// keeps showing what it holds after a cell is left with Tab, a typed rate is kept or the user is
// told, the total sum insured counts each amount once; a limit cell takes only what an amount
// holds (a letter refuses what was typed) and a negative limit is refused once, the old limit
// staying; and the next WIP of the day
// starts with nothing of the worksheet before it.
#include "tests/scenarios/road_fixture.h"

#include <QLineEdit>
#include <QMutex>
#include <QStyle>

namespace koru::test {
namespace KORU_FILE_NS {

// The item-view warnings the program prints while the test runs.
QMutex viewWarningsLock;
QStringList viewWarnings;

void collectViewWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains(u"QAbstractItemView")) return;
    const QMutexLocker lock(&viewWarningsLock);
    viewWarnings << message;
}

class RatingEntryScenario : public RoadScenario {
protected:
    void SetUp() override {
        RoadScenario::SetUp();
        previousHandler_ = qInstallMessageHandler(collectViewWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        RoadScenario::TearDown();
    }
    static QStringList warnings() {
        const QMutexLocker lock(&viewWarningsLock);
        QStringList out;
        out.swap(viewWarnings);
        return out;
    }

    static forms::Grid* spread() { return static_cast<forms::Grid*>(control("frmNewRate", "sprRating")); }
    // The worksheet is painted on the screen as it changes.
    static bool worksheetPainted() {
        return Look<bool>([] { return spread()->updatesEnabled() && spread()->viewport()->updatesEnabled(); });
    }
    // The text of the worksheet's open cell editor.
    static QString editorText() {
        return Look<QString>([] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && spread()->isAncestorOf(editor) ? editor->text() : QStringLiteral("(no editor)");
        });
    }
    // The header boxes whose text does not fit them.
    static QStringList cutHeaderBoxes() {
        return Look<QStringList>([] {
            QStringList cut;
            for (const char* name : {"txtClientId", "txtLastName", "txtProduct", "txtWIP", "txtWIPIterationNo", "txtPolicy",
                                     "txtCertNo", "txtEndorseNo", "txtRenewal", "txtCurrency", "txtTotSumInsured"}) {
                auto* box = static_cast<QLineEdit*>(control("frmNewRate", QString::fromLatin1(name)));
                const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
                const QMargins m = box->textMargins();
                // A line edit keeps two pixels on either side of its text.
                const int room = box->width() - 2 * frame - m.left() - m.right() - 4;
                if (box->fontMetrics().horizontalAdvance(box->text()) > room) cut << box->objectName() + ": " + box->text();
            }
            return cut;
        });
    }
    static QString totalSumInsured() { return text("frmNewRate", "txtTotSumInsured"); }

    // The road to the new WIP's worksheet with its location and property section.
    void roadToWorksheet() {
        ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
        ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
        ASSERT_NO_FATAL_FAILURE(nextToLocation());
        ASSERT_NO_FATAL_FAILURE(propertySection());
    }

    // Lines of the worksheet: 4 Buildings, 5 its Fire and Lightning; 6 the limits, 7 the rate.
    void typeAt(int line, int col, const char* typed) {
        x.click(cell(line, col));
        x.settle();
        x.type(QString::fromLatin1(typed));
        x.settle();
    }

    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(RatingEntryScenario, AWorksheetTypedByKeyboardShowsWhatItHoldsAndCountsEachSumOnce) {
    ASSERT_NO_FATAL_FAILURE(newClient(&clientNo));
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo));
    ASSERT_NO_FATAL_FAILURE(nextToLocation());
    // Back from the first location: the keys are on the worksheet, the header reads whole.
    EXPECT_EQ(focusName().toStdString(), "sprRating");
    EXPECT_EQ(cutHeaderBoxes().join(" | ").toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(propertySection());

    // The buildings' sum insured, typed over the product's and left with Tab.
    ASSERT_NO_FATAL_FAILURE(limits(4, QStringLiteral("2500000"), QStringLiteral("2,500,000.00")));
    EXPECT_TRUE(worksheetPainted()) << "the worksheet no longer shows what it holds";
    EXPECT_EQ(warnings().join(" | ").toStdString(), "");
    shoot("limit-typed");

    // A rate of its own for the fire cover.
    ASSERT_NO_FATAL_FAILURE(typeAt(5, 7, "0.2"));
    x.key("Tab");
    ASSERT_TRUE(waitUntil([] { return worksheetText(5, 7) == "0.2000"; }, 5000)) << worksheetText(5, 7).toStdString();
    EXPECT_TRUE(worksheetPainted());

    // Rate prices the cover at the typed rate, without a word.
    clickOn("frmNewRate", "cmdRate");
    ASSERT_TRUE(waitUntil([this] { return enabled("frmNewRate", "cmdOK") || !boxText().isEmpty(); }, 30000))
        << activeWindow().toStdString();
    const QString told = waitForWindow("QMessageBox", 3000) ? answerBox() : QString();
    shoot("rated");
    EXPECT_EQ(told.toStdString(), "") << "the typed rate was kept";
    EXPECT_EQ(worksheetText(5, 7).toStdString(), "0.2000");
    EXPECT_EQ(worksheetText(1, 9).toStdString(), "5,000.00");
    EXPECT_TRUE(enabled("frmNewRate", "cmdOK"));
    // The buildings' sum insured once, not again for the cover that shares it.
    EXPECT_EQ(totalSumInsured().toStdString(), "2,500,000.00");
    EXPECT_EQ(cutHeaderBoxes().join(" | ").toStdString(), "");
    EXPECT_TRUE(worksheetPainted());
    EXPECT_EQ(warnings().join(" | ").toStdString(), "");
    EXPECT_EQ(sqlValue("SELECT CAST(per_occ_limit_amt AS INTEGER) FROM twrkgrid WHERE wip_no = '" + wip +
                       "' AND level_cd = 'R'")
                  .toStdString(),
              "2500000");
}

TEST_F(RatingEntryScenario, ALimitCellTakesAnAmountOnlyAndANegativeOneIsRefusedOnce) {
    ASSERT_NO_FATAL_FAILURE(roadToWorksheet());
    // A letter among the digits ends the amount being typed with a word, the cell keeping what it
    // held: "1e300" is never 1,300.00.
    for (const char* typed : {"1e300", "3x0y0,000"}) {
        SCOPED_TRACE(typed);
        ASSERT_NO_FATAL_FAILURE(typeAt(4, 6, typed));
        EXPECT_EQ(answerBox().toStdString(), "Please enter a number.");
        ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString();
        EXPECT_EQ(editorText().toStdString(), "(no editor)");
        EXPECT_EQ(worksheetText(4, 6).toStdString(), "1,000,000.00");
        if (std::string(typed) == "1e300") shoot("letter-refused");
    }
    // Escape leaves a cell as it was.
    ASSERT_NO_FATAL_FAILURE(typeAt(4, 6, "300000"));
    EXPECT_EQ(editorText().toStdString(), "300000");
    x.key("Escape");
    x.settle();
    EXPECT_EQ(worksheetText(4, 6).toStdString(), "1,000,000.00");

    ASSERT_NO_FATAL_FAILURE(typeAt(4, 6, "-300000"));
    x.key("Tab");
    EXPECT_EQ(answerBox().toStdString(), "A limit of liability cannot be negative.");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("negative-refused");
    EXPECT_EQ(worksheetText(4, 6).toStdString(), "1,000,000.00");
    // The policy, location and section lines above keep their rate and premium in view.
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(worksheetText(line, 7).toStdString(), "0.0000") << line;
        EXPECT_EQ(worksheetText(line, 9).toStdString(), "0.00") << line;
    }
    // The keys are back on the worksheet, for the next amount.
    EXPECT_TRUE(waitUntil([this] { return focusName() == u"sprRating"; }, 5000)) << focusName().toStdString();
    EXPECT_TRUE(worksheetPainted());

    // Nothing of it is left: Rate prices the old limit without a word.
    ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("1,500.00")));
    EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(totalSumInsured().toStdString(), "1,000,000.00");
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = '" + wip + "' AND per_occ_limit_amt < 0"), 0);
}

TEST_F(RatingEntryScenario, TheNextWipOfTheDayStartsWithNothingOfTheWorksheetBefore) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind());
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo));
    ASSERT_TRUE(waitForWindow("frmMain")) << activeWindow().toStdString();

    // The broker's next submission for the same client, written up at once.
    server->sql(QStringLiteral("KORU"),
                QStringLiteral("INSERT INTO tsubmission (submission_no, client_no, product_cd) VALUES "
                               "('S26000000302', ?, '0601')"),
                {clientNo});
    const QString first = wip;
    ASSERT_NO_FATAL_FAILURE(generalInformation(clientNo, QStringLiteral("Property Comprehensive"), QStringLiteral("0601"),
                                               QStringLiteral("S26000000302")));
    ASSERT_NO_FATAL_FAILURE(nextToLocation(false, true));
    shoot("next-wip");

    EXPECT_NE(text("frmNewRate", "txtWIP"), first);
    // The policy line of the new worksheet carries no premium of the issued policy.
    EXPECT_EQ(worksheetText(1, 9).toStdString(), "0.00");
    EXPECT_EQ(worksheetText(1, 10).toStdString(), "");
    EXPECT_EQ(totalSumInsured().toStdString(), "0.00");

    // Its buildings' limit reaches its cover as on the first WIP: nothing of that worksheet's
    // limits is taken for this one's.
    ASSERT_NO_FATAL_FAILURE(propertySection());
    ASSERT_NO_FATAL_FAILURE(limits());
    ASSERT_NO_FATAL_FAILURE(rate(QStringLiteral("3,000.00")));
    EXPECT_EQ(totalSumInsured().toStdString(), "2,000,000.00");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
