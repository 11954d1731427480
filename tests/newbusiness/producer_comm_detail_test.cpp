// The policy commission screen on the real engine, opened over the general information of the
// demo's rated new-business WIP (W900000017: producers 1 and BRK001, two locations with rows at
// every level): the load and its row key, the read-only modes, typing a commission with its
// amount, completing a type, the save of the changed rows and the display currency. A user's
// clicks and keys are QTest's on the shown screen.
#include "common/globals.h"
#include "common/text/messages.h"
#include "newbusiness/ProducerCommDetail_cr.h"
#include "newbusiness/frmProducerCommDetail.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/gateways/gateways.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/worksheet/money.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ProducerCommDetail_cr;

// Grid rows of the WIP in new business (the policy level is not shown).
constexpr int kBeijing = 2;         // producer 1, location 1
constexpr int kSection = 3;         // its Material Damage
constexpr int kBuildings = 4;       // its risk
constexpr int kFire = 5;            // coverage, 12.5 % of 6,000.00 kept
constexpr int kFlood = 6;           // coverage, 10 % of 4,000.00 kept
constexpr int kContentsFire = 8;    // coverage of premium 3,500.00 without a commission
constexpr int kTianjin = 9;         // producer 1, location 2
constexpr int kBrokerBeijing = 13;  // BRK001, location 1
constexpr int kBrokerTianjinFire = 23;  // its coverage kept as an amount of 150
constexpr int kDataRows = 22;

class ProducerCommDetailTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        loadDemoPoliciesInWork();
        gstrSrcSysID = "CL";
        resumeNewBusinessGlobals("W900000017");
        ginfo = openScreen();
        ASSERT_TRUE(ginfo && forms::isLoaded(ginfo.data()));
        boxes->clear();
    }
    void TearDown() override {
        delete screen.data();
        delete ginfo.data();
        settle();
        gbResumeWip = false;
        gstrEndtTypeCd.clear();
        gdblCompanyShare = Currency::fromWhole(1);
        GInfoTest::TearDown();
    }

    // Opens the screen shown, as the worksheet's Commission button does.
    frmProducerCommDetail* open() {
        delete screen.data();
        screen = new frmProducerCommDetail;
        screen->show();
        return screen;
    }
    forms::Grid* grid() const { return screen->grdComm; }
    QString cell(int row, int col) const { return grid()->TextMatrix(row, col); }
    QStringList cells(int row) const {
        QStringList out;
        for (int c = kColName; c <= kColAmount; ++c) out << cell(row, c);
        return out;
    }
    QString key(int row) const { return cell(row, kColKey); }

    QPoint at(int row, int col) const {
        const QModelIndex index = grid()->model()->index(row - 1, col - 1);
        grid()->scrollTo(index);
        return grid()->visualRect(index).center();
    }
    void click(int row, int col) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at(row, col)); }
    void doubleClick(int row, int col) {
        click(row, col);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at(row, col));
    }
    // Clicks the commission value of the row, types over it and ends with the key.
    void typeValue(int row, const QString& text, Qt::Key end = Qt::Key_Return) {
        click(row, kColValue);
        ASSERT_TRUE(screen->txtEntry->isVisible()) << row;
        // The box opens with the value chosen: typing replaces it.
        QTest::keyClicks(screen->txtEntry, text);
        QTest::keyClick(screen->txtEntry, end);
    }
    // A key typed on the grid at the cell (marks the row changed without typing a value).
    void keyOnGrid(int row, int col, char key) {
        click(row, col);
        grid()->setFocus();
        QTest::keyClick(grid(), key);
    }

    // The stored amount, rate or text of a row of the producer at that level.
    QString stored(const QString& what, int l, int s, int r, int c, const char* producer = "1") {
        return server
            ->sql(QStringLiteral("SELECT %1 FROM tpolcommw WHERE wip_no = 'W900000017' AND producer_cd = '%2' AND "
                                 "location_no = %3 AND section_no = %4 AND risk_no = %5 AND coverage_no = %6")
                      .arg(what, QLatin1String(producer))
                      .arg(l)
                      .arg(s)
                      .arg(r)
                      .arg(c))
            .rows.value(0)
            .value(0)
            .toString();
    }
    QStringList sentCalls(const QString& procedure, const QStringList& traced) const {
        QStringList out;
        for (const QString& line : traced)
            if (line.startsWith("exec " + procedure)) out << line;
        return out;
    }

    // The producers' policy commissions are amounts, no percentage: a level without a row of its
    // own has no commission.
    void withoutPolicyPercentages() {
        sql("UPDATE tpolcommw SET comm_type_cd = 'A' WHERE wip_no = 'W900000017' AND location_no = 0");
    }

    QPointer<frmGInfoML> ginfo;
    QPointer<frmProducerCommDetail> screen;
};

TEST_F(ProducerCommDetailTest, LoadShowsEachProducersLevelsWithTheNameRuleAndTheRowKey) {
    open();
    EXPECT_EQ(screen->txtWIPNo->text(), "W900000017");
    EXPECT_EQ(screen->txtClientNo->text(), "8000002");
    EXPECT_EQ(screen->txtLName->text(), "Great Wall Logistics Ltd");
    EXPECT_EQ(screen->txtProduct->text(), "Property All Risks");
    EXPECT_EQ(grid()->Rows(), kFirstDataRow + kDataRows);
    EXPECT_EQ(cell(1, kColNumber), "PL");
    EXPECT_EQ(cell(kBeijing, kColNumber), "1");
    EXPECT_EQ(cell(kFirstDataRow + kDataRows - 1, kColNumber), QString::number(kDataRows));
    EXPECT_EQ(cell(0, kColValue), "Com Value");

    const struct {
        int row;
        QStringList shown;  // name, section, risk, coverage, value, type, premium, amount
    } cases[] = {
        // A level without a commission of its own shows the producer's policy percentage on its premium.
        {kBeijing, {"Wei Zhang", "", "", "", "12.5000", "Percent", "13,500.00", "1,687.50"}},
        {kSection, {"", "Material Damage", "", "", "12.5000", "Percent", "13,500.00", "1,687.50"}},
        {kBuildings, {"", "", "Buildings", "", "12.5000", "Percent", "10,000.00", "1,250.00"}},
        {kFire, {"", "", "", "Fire and Lightning", "12.5000", "Percent", "6,000.00", "750.00"}},
        {kFlood, {"", "", "", "Flood", "10.0000", "Percent", "4,000.00", "400.00"}},
        // The name heads the producer's block only: not again at its next location.
        {kTianjin, {"", "", "", "", "12.5000", "Percent", "3,750.00", "468.75"}},
        {kBrokerBeijing, {"Eastern Harbour Brokers Ltd", "", "", "", "5.0000", "Percent", "13,500.00", "675.00"}},
        {kBrokerTianjinFire, {"", "", "", "Fire and Lightning", "150.0000", "Amount", "3,750.00", "150.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(cells(c.row), c.shown);
    }
    // Location, the policy, renewal certificate and office as read, the numbers, the flag, the
    // row's certificate and the producer, each at its positions.
    const QString fire = QStringLiteral("1         ") + QString(10, u' ') + "000000    " + "001       " +
                         QString(30, u' ') + "1    1    1    " + "     " + "0         " + "1         ";
    EXPECT_EQ(key(kFire), fire);
    EXPECT_EQ(key(kBrokerTianjinFire).mid(100).trimmed(), "BRK001");
    EXPECT_EQ(key(kBeijing).mid(70, 15), "0    0    0    ");
    // Texts to the left, numbers and the type to the right.
    for (int c = kColName; c <= kColAmount; ++c)
        EXPECT_EQ(grid()->CellHAlign(kFire, c), c < kColValue ? forms::Grid::HAlignLeft : forms::Grid::HAlignRight)
            << c;
    EXPECT_TRUE(key(1).isEmpty());
    EXPECT_FALSE(screen->txtEntry->isVisible());
    EXPECT_FALSE(screen->cmbComm->isVisible());
    EXPECT_TRUE(screen->cmdOK->isEnabled());
    EXPECT_TRUE(screen->cmdRefresh->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ProducerCommDetailTest, StoredTypesAndTheCompanyShareAsShown) {
    const struct {
        const char* type;
        const char* share;  // the coinsurance factor
        QStringList fire;   // value, type, premium, amount of the Fire row
    } cases[] = {
        {"p", "1", {"12.5000", "Percent", "6,000.00", "750.00"}},
        {"A", "1", {"12.5000", "Amount", "6,000.00", "750.00"}},
        {"X", "1", {"12.5000", "X", "6,000.00", "750.00"}},
        // No share set counts as the whole, and stays unset.
        {"P", "0", {"12.5000", "Percent", "6,000.00", "750.00"}},
        {"P", "0.4", {"12.5000", "Percent", "2,400.00", "300.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.share);
        sql(QStringLiteral("UPDATE tpolcommw SET comm_type_cd = '%1' WHERE wip_no = 'W900000017' AND location_no = 1 "
                           "AND section_no = 1 AND risk_no = 1 AND coverage_no = 1")
                .arg(QLatin1String(c.type)));
        gdblCompanyShare = Money(c.share);
        open();
        EXPECT_EQ(cells(kFire).mid(4), c.fire);
        EXPECT_EQ(gdblCompanyShare, Money(c.share));
    }
    // A kept amount of 0 shows blank, a premium of 0 as 0.00.
    sql("UPDATE tpolcommw SET comm_amt = 0 WHERE wip_no = 'W900000017' AND coverage_no = 1 AND location_no = 1 AND "
        "risk_no = 1");
    sql("UPDATE twrkgrid SET premium_amt = 0 WHERE wip_no = 'W900000017' AND loc_no = 1 AND risk_no = 1 AND "
        "cov_no = 1");
    gdblCompanyShare = Currency::fromWhole(1);
    open();
    EXPECT_EQ(cell(kFire, kColPremium), "0.00");
    EXPECT_EQ(cell(kFire, kColAmount), "");
}

TEST_F(ProducerCommDetailTest, AnEmptyWipLoadsNothingAndEnquiryShowsTheIssuedPolicysRowsWithItsPolicyLevel) {
    for (const QString& wip : {QString(), QString(10, QChar(0)), QString(10, u' ')}) {
        for (const char* mode : {"NS", "QS"}) {
            SCOPED_TRACE(mode);
            gstrAppMode = mode;
            gstrRefNo = wip;
            const QStringList traced = tracedDuring([&] { open(); });
            EXPECT_EQ(grid()->Rows(), kFirstDataRow);
            EXPECT_EQ(cell(1, kColNumber), "PL");
            EXPECT_TRUE(sentCalls("cl_chn_commiss_prs1", traced).isEmpty());
            EXPECT_TRUE(sentCalls("cl_cr_comm_enq_prs", traced).isEmpty());
        }
    }
    // The issued copy: the rows kept under the policy, with their policy level.
    sql("UPDATE tpolcommw SET policy_no = 'P000000009' WHERE wip_no = 'W900000017'");
    gstrAppMode = "QS";
    gstrRecordTypeCd = "N";
    gstrRefNo = "W900000017";
    gstrPolicyNo = "P000000009";
    const QStringList traced = tracedDuring([&] { open(); });
    EXPECT_EQ(sentCalls("cl_cr_comm_enq_prs", traced),
              QStringList{"exec cl_cr_comm_enq_prs 'CHN001', '001', 'P000000009', 0, '000000', 0"});
    EXPECT_EQ(grid()->Rows(), kFirstDataRow + kDataRows + 2);
    EXPECT_EQ(key(kFirstDataRow).left(10).trimmed(), "0");
    EXPECT_EQ(cells(kFirstDataRow).mid(4), (QStringList{"12.5000", "Percent", "17,250.00", "2,156.25"}));
    // Each producer's block starts with its name, whatever the row before showed.
    EXPECT_EQ(cell(kFirstDataRow, kColName), "Wei Zhang");
    EXPECT_EQ(cell(kFirstDataRow + 12, kColName), "Eastern Harbour Brokers Ltd");
    EXPECT_EQ(cell(kFirstDataRow + 12, kColValue), "5.0000");
    gstrRecordTypeCd.clear();
}

TEST_F(ProducerCommDetailTest, EnquiryAndALockingEndorsementAreReadOnlyWithCancelAndTheGridUsable) {
    const struct {
        const char *mode, *change;
        bool locked;
    } cases[] = {
        {"QS", "", true}, {"ES", "80", true}, {"ES", "81", true}, {"ES", "33", false}, {"NS", "", false},
    };
    // The enquiry's policy.
    sql("UPDATE tpolcommw SET policy_no = 'P000000009' WHERE wip_no = 'W900000017'");
    gstrPolicyNo = "P000000009";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.change;
        open();
        EXPECT_EQ(screen->cmdOK->isEnabled(), !c.locked);
        EXPECT_EQ(screen->cmdRefresh->isEnabled(), !c.locked);
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
        EXPECT_TRUE(grid()->isEnabled());
        // A locked screen opens no entry box and changes no row.
        ASSERT_GT(grid()->Rows(), kFire);
        click(kFire, kColValue);
        EXPECT_EQ(screen->txtEntry->isVisible(), !c.locked);
        doubleClick(kFire, kColType);
        EXPECT_EQ(IsRowChanged(key(kFire)), !c.locked);
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ProducerCommDetailTest, APercentageIsRoundedByTheServerAnAmountIsCopiedAndTheRowIsMarked) {
    sql("UPDATE twrkgrid SET premium_amt = 2000 WHERE wip_no = 'W900000017' AND loc_no = 1 AND risk_no = 1 AND "
        "cov_no = 1");
    open();
    ASSERT_EQ(cell(kFire, kColPremium), "2,000.00");
    QStringList traced = tracedDuring([&] { typeValue(kFire, "12.5"); });
    EXPECT_EQ(sentCalls("koru_cr_rounding_amt", traced),
              QStringList{"exec koru_cr_rounding_amt 'PRP01', 'CHN001', 250"});
    EXPECT_EQ(cells(kFire).mid(4), (QStringList{"12.5000", "Percent", "2,000.00", "250.00"}));
    EXPECT_FALSE(screen->txtEntry->isVisible());
    EXPECT_FALSE(screen->cmdY->isVisible());
    EXPECT_EQ(grid()->Row(), kFire);
    EXPECT_EQ(grid()->Col(), kColValue);

    // An amount is the value itself, above 100 too, without the server.
    traced = tracedDuring([&] { typeValue(kBrokerTianjinFire, "175"); });
    EXPECT_TRUE(sentCalls("koru_cr_rounding_amt", traced).isEmpty());
    EXPECT_EQ(cells(kBrokerTianjinFire).mid(4), (QStringList{"175.0000", "Amount", "3,750.00", "175.00"}));

    // Marked again and again, the key keeps its length and its other positions.
    const QString before = key(kFire);
    for (const char* value : {"10", "11", "12"}) typeValue(kFire, value);
    EXPECT_EQ(key(kFire).size(), 110);
    EXPECT_EQ(key(kFire).mid(85, 5), "U    ");
    EXPECT_EQ(key(kFire).left(85), before.left(85));
    EXPECT_EQ(key(kFire).mid(90), before.mid(90));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ProducerCommDetailTest, WhatIsNotTakenStaysAsItWas) {
    open();
    // A percentage above 100: the box is emptied, the cell keeps its value.
    typeValue(kFire, "150");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(599)});
    EXPECT_EQ(cell(kFire, kColValue), "12.5000");
    EXPECT_TRUE(screen->txtEntry->text().isEmpty());
    QTest::keyClick(screen->txtEntry, Qt::Key_Escape);
    boxes->clear();

    // Not a number: refused by the grid, the box keeps what was typed to be put right.
    typeValue(kFlood, "ten");
    EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(602)});
    EXPECT_EQ(cell(kFlood, kColValue), "10.0000");
    EXPECT_TRUE(screen->txtEntry->isVisible());
    EXPECT_EQ(screen->txtEntry->text(), "ten");
    // Esc puts the cell's own value back.
    QTest::keyClick(screen->txtEntry, Qt::Key_Escape);
    EXPECT_EQ(cell(kFlood, kColValue), "10.0000");
    EXPECT_EQ(cell(kFlood, kColAmount), "400.00");
    boxes->clear();

    // A location row, or another column, opens no box.
    click(kBeijing, kColValue);
    EXPECT_FALSE(screen->txtEntry->isVisible());
    click(kFire, kColPremium);
    EXPECT_FALSE(screen->txtEntry->isVisible());

    // Enter on the grid itself changes no cell.
    click(kFire, kColValue);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(cells(kFire).mid(4), (QStringList{"12.5000", "Percent", "6,000.00", "750.00"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ProducerCommDetailTest, ADoubleClickCompletesAnEmptyTypeWithTheAmountTheEntryWouldGive) {
    sql("UPDATE twrkgrid SET premium_amt = 1234.56 WHERE wip_no = 'W900000017' AND loc_no = 1 AND risk_no = 2 AND "
        "cov_no = 1");
    withoutPolicyPercentages();
    open();
    typeValue(kContentsFire, "10");
    // No type yet: no amount.
    EXPECT_EQ(cells(kContentsFire).mid(4), (QStringList{"10.0000", "", "1,234.56", ""}));
    const QStringList traced = tracedDuring([&] { doubleClick(kContentsFire, kColType); });
    EXPECT_EQ(sentCalls("koru_cr_rounding_amt", traced),
              QStringList{"exec koru_cr_rounding_amt 'PRP01', 'CHN001', 123.456"});
    EXPECT_EQ(cells(kContentsFire).mid(4), (QStringList{"10.0000", "Percent", "1,234.56", "123.46"}));
    EXPECT_TRUE(IsRowChanged(key(kContentsFire)));
    // The pick list shows, empty: nothing to choose that could change a cell.
    EXPECT_TRUE(screen->cmbComm->isVisible());
    EXPECT_EQ(screen->cmbComm->count(), 0);
    // A type already there stays.
    doubleClick(kFire, kColType);
    EXPECT_EQ(cell(kFire, kColType), "Percent");
    // The right button makes the cell under it current; Ctrl+D there is the double-click.
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, at(kFlood, kColType));
    EXPECT_EQ(grid()->Row(), kFlood);
    EXPECT_EQ(grid()->Col(), kColType);
    sql("UPDATE tpolcommw SET comm_type_cd = ' ' WHERE wip_no = 'W900000017' AND coverage_no = 2");
    open();
    ASSERT_EQ(cell(kFlood, kColType), "");
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, at(kFlood, kColType));
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(cells(kFlood).mid(4), (QStringList{"10.0000", "Percent", "4,000.00", "400.00"}));
    EXPECT_TRUE(IsRowChanged(key(kFlood)));

    const struct {
        const char* value;
        qint32 message;
        const char *type, *after;
    } cases[] = {
        {"150", 597, "Percent", "0.0000"},  // a percentage above 100 is set back
        {"-5", 598, "", "-5.0000"},          // a negative value is not completed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        open();
        typeValue(kContentsFire, c.value);
        boxes->clear();
        doubleClick(kContentsFire, kColType);
        EXPECT_EQ(boxes->texts(), QStringList{GetMessageText(c.message)});
        EXPECT_EQ(cell(kContentsFire, kColType), c.type);
        EXPECT_EQ(cell(kContentsFire, kColValue), c.after);
    }
}

TEST_F(ProducerCommDetailTest, RefreshNSaveWritesTheChangedRowsAtTheirLevelsAndShowsTheStoredState) {
    open();
    typeValue(kFire, "15");
    ASSERT_EQ(cell(kFire, kColAmount), "900.00");
    // Rows of the other levels marked by a key on their value or type.
    keyOnGrid(kBeijing, kColValue, 'x');
    keyOnGrid(kSection, kColType, 'x');
    keyOnGrid(kBuildings, kColValue, 'x');
    const QStringList traced = tracedDuring([&] { screen->cmdRefresh->click(); });
    QStringList levels;
    for (const QString& call : sentCalls("cl_cr_tpolcommw_pru", traced))
        levels << call.section(", ", 11, 15);
    EXPECT_EQ(levels, (QStringList{"'L', 1, 0, 0, 0", "'S', 1, 1, 0, 0", "'R', 1, 1, 1, 0", "'C', 1, 1, 1, 1"}));
    EXPECT_EQ(sentCalls("cl_cr_tpolcommw_pru", traced).value(3),
              "exec cl_cr_tpolcommw_pru 'W900000017', '1', '001', ' ', 0, '000000', 0, 'CHN001', '1', 0, ' ', 'C', 1, "
              "1, 1, 1, 'Percent', 15.0000, 900.00, ' ', 'CL', '" +
                  gstrEnsureUserID + "', 'NS'");
    EXPECT_EQ(Currency::parse(stored("comm_pct", 1, 1, 1, 1)), Money("15"));
    EXPECT_EQ(Currency::parse(stored("comm_amt", 1, 1, 1, 1)), Money("900"));
    EXPECT_EQ(stored("comm_level_cd", 1, 1, 1, 1), "C");
    EXPECT_EQ(stored("producer_role_cd", 1, 0, 0, 0), "L");
    // The reload: the stored values, no row marked.
    EXPECT_EQ(cells(kFire).mid(4), (QStringList{"15.0000", "Percent", "6,000.00", "900.00"}));
    for (int row = kFirstDataRow; row < grid()->Rows(); ++row) EXPECT_FALSE(IsRowChanged(key(row))) << row;
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();

    // Nothing changed: nothing sent, the grid read again.
    const QStringList again = tracedDuring([&] { screen->cmdRefresh->click(); });
    EXPECT_TRUE(sentCalls("cl_cr_tpolcommw_pru", again).isEmpty());
    EXPECT_EQ(sentCalls("cl_chn_commiss_prs1", again).size(), 1);

    // A value typed and not yet taken with Enter is saved with the rest.
    click(kFlood, kColValue);
    QTest::keyClicks(screen->txtEntry, "8");
    screen->cmdRefresh->click();
    EXPECT_EQ(Currency::parse(stored("comm_pct", 1, 1, 1, 2)), Money("8"));
    EXPECT_EQ(cells(kFlood).mid(4), (QStringList{"8.0000", "Percent", "4,000.00", "320.00"}));
    EXPECT_FALSE(screen->txtEntry->isVisible());
}

TEST_F(ProducerCommDetailTest, ARefusedRowSavesNoRowAndTheGridKeepsTheEdits) {
    const QString kept = QStringLiteral("SELECT COUNT(*), SUM(comm_pct), SUM(comm_amt) FROM tpolcommw");
    // A percentage above 100 kept before; another row whose type the server does not know.
    sql("UPDATE tpolcommw SET comm_pct = 150 WHERE wip_no = 'W900000017' AND coverage_no = 2");
    sql("INSERT INTO tpolcommw (wip_no, wip_iteration_no, policy_iss_off_cd, producer_cd, producer_role_cd, "
        "location_no, section_no, risk_no, coverage_no, comm_pct, comm_type_cd) VALUES ('W900000017', '1', '001', '1', "
        "'L', 1, 1, 2, 1, 3, 'X')");
    const auto before = server->sql(kept).rows;
    open();
    ASSERT_EQ(cell(kContentsFire, kColType), "X");

    struct Case {
        const char* name;
        int secondRow;
        QStringList messages;
    };
    const Case cases[] = {
        {"percent above 100 found before anything is sent", kFlood, {GetMessageText(596)}},
        {"the server refuses the second row", kContentsFire, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        typeValue(kFire, "15");
        keyOnGrid(c.secondRow, kColType, 'x');
        boxes->clear();
        const QStringList traced = tracedDuring([&] { screen->cmdRefresh->click(); });
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(boxes->texts(), c.messages);
            EXPECT_TRUE(sentCalls("cl_cr_tpolcommw_pru", traced).isEmpty());
        } else {
            ASSERT_EQ(boxes->texts().size(), 1);
            EXPECT_TRUE(boxes->texts()[0].contains("The commission type must be Percent or Amount, not 'X'."))
                << boxes->texts()[0].toStdString();
            EXPECT_EQ(sentCalls("cl_cr_tpolcommw_pru", traced).size(), 2);
        }
        EXPECT_EQ(server->sql(kept).rows, before);
        // No reload: what the user typed is still there to be put right.
        EXPECT_EQ(cell(kFire, kColValue), "15.0000");
        EXPECT_TRUE(IsRowChanged(key(kFire)));
        EXPECT_TRUE(IsRowChanged(key(c.secondRow)));
        EXPECT_EQ(grid()->Row(), c.secondRow);
    }
    // OK stays open when its save is refused, and closes after one that went through.
    boxes->clear();
    screen->cmdOK->click();
    settle();
    EXPECT_TRUE(screen);
    sql("DELETE FROM tpolcommw WHERE comm_type_cd = 'X'");
    open();
    typeValue(kFire, "14");
    screen->cmdOK->click();
    settle();
    EXPECT_FALSE(screen);
    EXPECT_EQ(Currency::parse(stored("comm_pct", 1, 1, 1, 1)), Money("14"));
}

TEST_F(ProducerCommDetailTest, ADisplayCurrencyConvertsInBatchesOfThirtyOrNotAtAllAndNeverSaves) {
    // Sixteen data rows: the second location keeps only its own row.
    sql("DELETE FROM twrkgrid WHERE wip_no = 'W900000017' AND loc_no = 2 AND sect_no > 0");
    sql("DELETE FROM tpolcommw WHERE wip_no = 'W900000017' AND location_no = 2");
    withoutPolicyPercentages();
    chooseDisplayCurrency();
    const struct {
        std::vector<qint32> codes;
        QStringList fire;  // premium and amount of the Fire row
        QStringList messages;
    } cases[] = {
        {{}, {"12000", "1500"}, {}},
        {{0, gateways::CurrencyConversion::kBadRate}, {"6,000.00", "750.00"}, {"Error Converting to the Display Currency"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.size());
        gateways::setConversionTestAnswers(gateways::ConversionTestAnswers{c.codes, ExchangeRate::fromUnits(200000000)});
        boxes->clear();
        open();
        ASSERT_EQ(grid()->Rows(), kFirstDataRow + 16);
        const auto calls = gateways::conversionTestCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].amounts.size(), 30u);
        EXPECT_EQ(calls[1].amounts.size(), 2u);
        EXPECT_EQ(calls[0].fromCurrency, "CNY");
        EXPECT_EQ(calls[0].toCurrency, "USD");
        EXPECT_EQ(calls[0].dateMDY, "06/30/2026");
        // A row's premium and amount side by side: the Fire row is the fourth.
        EXPECT_EQ(calls[0].amounts[6], Money("6000"));
        EXPECT_EQ(calls[0].amounts[7], Money("750"));
        EXPECT_EQ(boxes->texts(), c.messages);
        EXPECT_EQ((QStringList{cell(kFire, kColPremium), cell(kFire, kColAmount)}), c.fire);
        // A blank amount stays blank.
        EXPECT_EQ(cell(kBeijing, kColAmount), "");
        EXPECT_EQ(screen->windowTitle().endsWith("US Dollar)"), c.codes.empty());
        EXPECT_FALSE(screen->cmdRefresh->isEnabled());
        EXPECT_FALSE(screen->cmdOK->isEnabled());
    }
}

}  // namespace
}  // namespace koru::test
