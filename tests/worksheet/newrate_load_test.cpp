// The rating screen's load by transaction type, on the property product's worksheet stored in WIP
// 0000000042/01 (a location with a deductible, its section with a limit, a risk and a coverage): the
// rows it reads back, the buttons and tools each transaction leaves, when it asks its own Add, and
// the limit colours.
#include "common/globals.h"
#include "platform/winapi/profile.h"
#include "tests/worksheet/product_fixture.h"
#include "platform/forms/registry.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

constexpr qint32 kBlue = 0xFF0000;

class NewRateLoadTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrEnsureUserID = QStringLiteral("tester");
        gstrAppTitle = QStringLiteral("KORU");
        ASSERT_TRUE(ini.isValid());
        gstrIniFilename = ini.filePath(QStringLiteral("koru.ini"));
    }
    void TearDown() override {
        GridClear();
        gobjGridSpread = nullptr;
        rate.reset();
        gbWorksheetSaved = false;
        gbResumeWip = false;
        gstrAutoAppForm.clear();
        gstrRecordTypeCd.clear();
        gstrCancelTypeDesc.clear();
        gstrPolicyNo.clear();
        ProductSessionTest::TearDown();
    }

    // The worksheet stored as a save of the rating screen leaves it; without a location, the
    // policy row alone.
    void storeWorksheet(bool withLocation) {
        auto store = std::make_unique<frmNewRate>();
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(store->sprRating()), kGridOk);
        GridSetup();
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
        if (withLocation) {
            const qint16 loc = addRow("L", 0, 1, 0, 0, 0, [](GridRow& r) {
                r.Name = QStringLiteral("Warehouse");
                r.Deductible = QVariant::fromValue(Currency::fromWhole(5000));
                r.DeductibleEntered = true;
                r.Changed = true;
            });
            const qint16 sect = addRow("S", loc, 1, 1, 0, 0, [](GridRow& r) {
                r.Name = QStringLiteral("Material Damage");
                r.PerOccLimit = Currency::fromWhole(1000000);
                r.Changed = true;
            });
            const qint16 risk = addRow("R", sect, 1, 1, 1, 0, [](GridRow& r) {
                r.Name = QStringLiteral("Buildings");
                r.Changed = true;
            });
            addRow("C", risk, 1, 1, 1, 1, [](GridRow& r) {
                r.Name = QStringLiteral("Fire");
                r.Changed = true;
            });
        }
        ASSERT_EQ(GridSave(), kGridOk) << boxes->texts().join(" | ").toStdString();
        GridClear();
        gobjGridSpread = nullptr;
        ProdResetCaches();
    }

    // A fresh rating screen loaded for the transaction in work; true when its own Add opened the
    // product's location screen (a stand-in here) for a new location.
    bool load() {
        rate = std::make_unique<frmNewRate>();
        QStringList shown;
        RegisterStandInScreen(QStringLiteral("frmLocationSEA"));
        forms::setModalHandler([&](QWidget* screen) {
            shown << screen->objectName() + (gbAddingRow && gbGridAddMode ? " adding" : "");
            delete screen;
            return 0;
        });
        NewRate_cr::Form_Load_Core(*rate);
        forms::setModalHandler({});
        forms::unregisterScreen(QStringLiteral("frmLocationSEA"));
        EXPECT_FALSE(gbAddingRow) << "the Add is over";
        if (shown.isEmpty()) return false;
        EXPECT_EQ(shown, QStringList{"frmLocationSEA adding"});
        return true;
    }
    // The worksheet lines the load shows (the policy row included).
    int lines() const { return gobjGridSpread == rate->sprRating() ? int(giGridRowsInUse) : 0; }

    QTemporaryDir ini;
    std::unique_ptr<frmNewRate> rate;
};

TEST_F(NewRateLoadTest, EachTransactionReadsItsRowsSetsItsButtonsAndAsksItsAdd) {
    struct Case {
        const char* what;
        const char* mode;
        bool stored;         // the worksheet holds a location
        bool resumed;        // gbResumeWip
        bool saved;          // gbWorksheetSaved
        const char* next;    // gstrAutoAppForm
        const char* record;  // gstrRecordTypeCd
        bool autoAdd;
        int lines;
        bool save, reins, ok, del, add;
    };
    const Case cases[] = {
        {"new business, nothing saved", "NS", true, false, false, "frmAutoDetsML", "", true, 1, true, false, false, true, true},
        {"new business saved, a location", "NS", true, false, true, "frmAutoDetsML", "", false, 5, true, false, false, true, true},
        {"new business saved, no location", "NS", false, false, true, "frmAutoDetsML", "", true, 1, true, false, false, true, true},
        {"new business resumed for the proposal", "NS", true, true, false, "frmAutoAppML", "", true, 5, true, false, false, true, true},
        {"new business resumed", "NS", true, true, false, "", "", false, 5, true, false, false, true, true},
        {"renewal", "RS", true, false, false, "frmAutoDetsML", "", false, 5, true, false, false, true, true},
        {"endorsement", "ES", true, false, false, "", "", false, 5, true, false, false, true, true},
        // An enquiry reads the issued policy's rows, of which this policy has none.
        {"enquiry", "QS", true, false, false, "", "N", false, 1, false, true, true, false, false},
        {"enquiry of a cancelled record", "QS", true, false, false, "", "X", false, 1, false, false, true, false, false},
        {"cancellation with a reason", "XS", true, false, false, "", "", false, 5, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        server->sql(QStringLiteral("DELETE FROM twrkgrid"));
        storeWorksheet(c.stored);
        if (HasFatalFailure()) return;
        gstrAppMode = QString::fromLatin1(c.mode);
        gbResumeWip = c.resumed;
        gbWorksheetSaved = c.saved;
        gstrAutoAppForm = QString::fromLatin1(c.next);
        gstrRecordTypeCd = QString::fromLatin1(c.record);
        gstrCancelTypeDesc = QStringLiteral("Insured's request");
        gstrPolicyNo = c.mode == QLatin1String("QS") ? QStringLiteral("0000000777") : QString();
        EXPECT_EQ(load(), c.autoAdd);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(rate->cmdSave->isEnabled(), c.save);
        EXPECT_EQ(rate->cmdReins->isEnabled(), c.reins);
        EXPECT_EQ(rate->tool(5)->isEnabled(), c.reins) << "the tool follows its button";
        EXPECT_EQ(rate->cmdOK->isEnabled(), c.ok);
        EXPECT_EQ(rate->cmdDelete->isEnabled(), c.del);
        EXPECT_EQ(rate->cmdAdd->isEnabled(), c.add);
        EXPECT_EQ(rate->cmdAdd->text(), "&Add " + GridLevelLabel(QStringLiteral("L")));
        // Whatever the transaction: Commission and Inflation off, Disc/Surc/Warr for CBU only.
        EXPECT_FALSE(rate->cmdCommission->isEnabled());
        EXPECT_FALSE(rate->cmdInflation->isEnabled());
        EXPECT_FALSE(rate->tool(0)->isEnabled());
        EXPECT_FALSE(rate->cmdDisSurch->isEnabled());
        if (c.lines > 1) {
            // A limit and a deductible on the worksheet: columns 6 and 8 in blue on every line.
            for (int line = 1; line <= rate->sprRating()->MaxRows(); ++line) {
                EXPECT_EQ(rate->sprRating()->CellForeColor(line, 6), kBlue) << line;
                EXPECT_EQ(rate->sprRating()->CellForeColor(line, 8), kBlue) << line;
            }
        }
    }
}

// An endorsement's or an enquiry's worksheet shows its deleted lines; the next worksheet opened
// shows them only as its own Show Deleted box says.
TEST_F(NewRateLoadTest, DeletedLinesShownForOneTransactionAreNotShownOnTheNext) {
    storeWorksheet(true);
    if (HasFatalFailure()) return;
    for (const char* mode : {"ES", "QS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = QString::fromLatin1(mode);
        load();
        EXPECT_TRUE(GridDeletedShown());
        gstrAppMode = QStringLiteral("NS");
        gbResumeWip = true;
        load();
        gbResumeWip = false;
        EXPECT_FALSE(rate->chkShowDeleted->isChecked());
        EXPECT_FALSE(GridDeletedShown());
    }
}

TEST_F(NewRateLoadTest, ACancellationLeftWithoutAReasonShowsNoWorksheet) {
    storeWorksheet(true);
    gstrAppMode = QStringLiteral("XS");
    gstrCancelTypeDesc = QStringLiteral("   ");
    EXPECT_FALSE(load());
    EXPECT_EQ(lines(), 0) << "no worksheet attached";
    EXPECT_FALSE(rate->cmdAdd->isEnabled());
    EXPECT_FALSE(rate->cmdSave->isEnabled());
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(NewRateLoadTest, ToolsFollowTheProductsDetailFormAndDumpTheSetting) {
    storeWorksheet(true);
    gstrAppMode = QStringLiteral("RS");
    const auto shown = [this] {
        QList<int> numbers;
        for (int n = 0; n <= 16; ++n)
            if (rate->tool(n)->isVisible()) numbers << n;
        return numbers;
    };
    // An ordinary product: tools 0 to 8 (7 is the separator slot) with Add and Reference.
    load();
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 15, 16}));
    EXPECT_FALSE(rate->cmdDump->isVisibleTo(rate.get())) << "no [Debug] Dump";

    // A vehicle product adds tools 9 to 13; a Dump setting shows its button.
    server->sql(QStringLiteral("UPDATE tproduct SET loc_detail_form_cd = 'frmVehicle' WHERE product_cd = 'PRP01'"));
    ProdResetCaches();
    ASSERT_TRUE(winapi::WritePrivateProfileString(QStringLiteral("Debug"), QStringLiteral("Dump"), QStringLiteral("Y"),
                                                  gstrIniFilename));
    load();
    EXPECT_EQ(shown(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16}));
    EXPECT_TRUE(rate->cmdDump->isVisibleTo(rate.get()));
    EXPECT_TRUE(rate->cmdDump->isEnabled());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
