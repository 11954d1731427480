// The adjustment factor and inflation guard screens on a session over the demo's package WIP
// W900000165 (a warehouse with all five sections, each with a risk and its cover), its
// worksheet in the row store: the factor screen's level boxes, factors and discount, the factor
// edit and Reset, OK's save in one transaction and the modes that write nothing, the Rate
// command's unseen screen; the inflation guard's listing, entry and OK.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/terms/frmDiscSurchgWarranty.h"
#include "sections/terms/frmDiscSurchgWarranty_cr.h"
#include "sections/terms/frmInflationGuard.h"
#include "sections/terms/frmInflationGuard_cr.h"
#include "tests/support/fixtures.h"
#include "worksheet/adjfactor_screen.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Both screens work from what the session holds when they are built: the adjustment factor screen
// from gGridRow, the inflation guard from the WIP's stored elements. Tests therefore set modes,
// rows and tables first and construct the screen afterwards. Most screens here are never shown,
// and their buttons are pressed with click().
class RatingAdjustmentScreens : public SessionTest {
protected:
    RatingAdjustmentScreens() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        for (qint32 n : {592, 602, 648, 649, 650, 1752, 1835}) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000165";
        gstrWipIterNo = "1";
        gstrProductCd = "BPK01";
        gvProdEffDt = "01/01/2024";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = "tester";
        gstrAppTitle = "KORU";
        // Stands in the way of each modal screen and answers 1 without waiting for a user. For the
        // validation list it first copies the lines into listed, which is how a test reads what
        // the list said. It captures this fixture, so TearDown has to remove it.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
        sheet();
    }
    void TearDown() override {
        // Removes whatever screens a test left open, for instance after an assertion that stopped
        // it early. They go before the row store is cleared and before the session ends.
        for (QWidget* w : forms::loadedScreens()) delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One test installs the Rate loader, which is kept outside the fixture and would otherwise
        // remain for the tests that follow.
        setAdjustmentFactorScreenLoader({});
        forms::setModalHandler({});
        GridClear();
        SessionTest::TearDown();
    }
    // The demo WIP's worksheet in the row store; rows[i] the store's row of each level.
    void sheet() {
        GridClear();
        // Stores one row and returns the number the store gave it. The check is an EXPECT because
        // an ASSERT cannot be used in a function that returns a value.
        const auto add = [](const char* level, const char* name, qint16 parent, qint32 s, qint32 r, qint32 c) {
            GridRow row;
            GridEmptyRow(row);
            row.Level = QString::fromLatin1(level);
            row.Name = QString::fromLatin1(name);
            row.Parent = parent;
            row.LocNo = 1;
            row.SectNo = row.SectCd = s;
            row.RiskNo = row.RiskCd = r;
            row.CovNo = row.CovCd = c;
            qint16 n = 0;
            EXPECT_EQ(GridStoreNewRow(row, 0, n), 0);
            return n;
        };
        // The order matters: each row names its parent by the number the store has just returned,
        // so a parent must be added before its child. Numbers not used at a level stay 0, so the
        // section is 1/0/0 and the coverage 1/1/1.
        location = add("L", "Suzhou warehouse", 0, 0, 0, 0);
        section = add("S", "Property Damage", location, 1, 0, 0);
        risk = add("R", "Stock", section, 1, 1, 0);
        coverage = add("C", "Fire and Lightning", risk, 1, 1, 1);
    }
    // Puts a stored row into gGridRow, where the factor screen finds the element it works on. It
    // has to be called before the screen is constructed.
    void inHand(qint16 n) {
        qint16 i = n;
        ASSERT_EQ(GridGetRow(i, gGridRow), 0);
    }
    // The first column of the first row as text. A select without rows gives an empty text, which
    // differs from the "0" of a COUNT.
    QString sql(const char* text) {
        const auto rows = server->sql(QString::fromLatin1(text));
        return rows.rows.isEmpty() ? QString() : rows.rows[0].value(0).toString();
    }
    // OK clicked; true when the screen has gone.
    template <class Screen>
    static bool okCloses(QPointer<Screen>& s) {
        // click() works on a screen that was never shown but does nothing on a disabled button, so
        // the result is also false when OK is disabled. The screen is destroyed through a deferred
        // delete, which has to be run before the pointer can turn null.
        s->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return s.isNull();
    }
    // The rows of a select, each its columns' texts joined by blanks.
    QStringList rowsOf(const char* select) {
        QStringList out;
        for (const auto& r : server->sql(QString::fromLatin1(select)).rows) {
            // A NULL column becomes an empty text and still keeps its blank, so the columns of an
            // expected line stay in place.
            QStringList cols;
            for (const QVariant& v : r) cols << v.toString();
            out << cols.join(u' ');
        }
        return out;
    }
    QStringList shown() {
        QStringList t;
        for (const auto& b : boxes->boxes()) t << b.text;
        return t;
    }
    // The numbers the store gave the four rows of sheet(). They are also the indexes into
    // gaGridRows that the tests use to look at a row's Changed flag.
    qint16 location = 0, section = 0, risk = 0, coverage = 0;
    QStringList listed;  // the validation list's lines as shown
};

// --- Adjustment factors ---------------------------------------------------------------------------

TEST_F(RatingAdjustmentScreens, LevelBoxesNameTheRowAndItsAncestors) {
    // A box shows the name of its level when the row in hand is at that level or below it, and
    // "All ..." otherwise. For the risk that means location, section and risk by name and "All
    // Coverages"; the box of the row's own level is the one in bold.
    const struct {
        const char* level;
        QStringList boxes;  // location, section, risk, coverage
        int emphasised;     // -1: none
    } cases[] = {
        {"P", {"All Locations", "All Sections", "All Risks", "All Coverages"}, -1},
        {"L", {"Suzhou warehouse", "All Sections", "All Risks", "All Coverages"}, 0},
        {"S", {"Suzhou warehouse", "Property Damage", "All Risks", "All Coverages"}, 1},
        {"R", {"Suzhou warehouse", "Property Damage", "Stock", "All Coverages"}, 2},
        {"C", {"Suzhou warehouse", "Property Damage", "Stock", "Fire and Lightning"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const char l = c.level[0];
        if (l == 'P') {
            // The policy has no row in sheet(), so the row in hand is an empty one with the level
            // alone filled in.
            GridEmptyRow(gGridRow);
            gGridRow.Level = "P";
        } else {
            inHand(l == 'L' ? location : l == 'S' ? section : l == 'R' ? risk : coverage);
        }
        QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
        QLineEdit* boxes[] = {s->txtlocation, s->txtSection, s->txtRisk, s->txtCoverage};
        QStringList texts;
        for (QLineEdit* b : boxes) texts << b->text();
        EXPECT_EQ(texts, c.boxes);
        EXPECT_EQ(s->mAdj_attch_lvl_cd, QString::fromLatin1(c.level));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes[i]->font().bold(), i == c.emphasised) << i;
        // The screen is not shown, so isVisible() would be false for each of its labels;
        // isVisibleTo() asks whether the label would appear if the screen did.
        EXPECT_EQ(s->lblPolicy->isVisibleTo(s), l == 'P');
        delete s.data();
    }
}

// Two factors are stored but they go to different places: DPD, 4.5, is the discount and fills its
// box, while PRT, 0.9, fills its row in the grid. The claims experience row has nothing stored and
// shows 1.0000. Loading does not count as a change.
TEST_F(RatingAdjustmentScreens, FactorsAndDiscountLoadedForTheSection) {
    server->sql(
        "INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, factor_val) "
        "VALUES ('W900000165', '1', 1, 1, 0, 0, 'DPD', 4.5), ('W900000165', '1', 1, 1, 0, 0, 'PRT', 0.9)");
    inHand(section);
    QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
    forms::Grid* g = s->grdFactors;
    ASSERT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), "Claims experience");
    EXPECT_EQ(g->TextMatrix(1, 2), "1.0000");
    EXPECT_EQ(g->TextMatrix(2, 2), "0.9000");
    EXPECT_EQ(g->TextMatrix(2, 4), "PRT");
    EXPECT_EQ(s->txtDiscountPercent->text(), "4.5000");
    EXPECT_EQ(s->mDiscountAdjCd, "DPD");
    EXPECT_EQ(s->mSurchargeAdjCd, "PSC");
    EXPECT_FALSE(s->mFactorsChanged);
    EXPECT_TRUE(s->txtDiscountPercent->isEnabled());
    EXPECT_FALSE(s->grdFactors->isVisibleTo(s));
    EXPECT_FALSE(s->txtSurchargePercent->isVisibleTo(s));

    // A factor outside 0 to 10, or no number, is put back to 1.
    const struct {
        // Both ends of the range are allowed: 10 and 0 are kept, and 10.0001 is already refused.
        const char* typed;
        const char* kept;
        bool refused;
    } edits[] = {{"10", "10.0000", false}, {"0", "0.0000", false},  {"10.0001", "1.0000", true},
                 {"-1", "1.0000", true},   {"abc", "1.0000", true}, {"2.5", "2.5000", false}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.typed);
        boxes->clear();
        g->setTextMatrix(1, 2, QString::fromLatin1(e.typed));
        // Setting the text does not run the check, so the signal is sent by hand. Its arguments
        // are the column and then the row, the reverse of setTextMatrix above.
        Q_EMIT g->Change(2, 1);
        EXPECT_EQ(g->TextMatrix(1, 2), e.kept);
        EXPECT_EQ(shown(), e.refused ? QStringList{"<1835>"} : QStringList{});
        EXPECT_TRUE(s->mFactorsChanged);
    }
    // The edits left the flag set. It is cleared so that its return to true can be put down to the
    // Reset.
    s->mFactorsChanged = false;
    s->cmdResetFactors->click();
    EXPECT_EQ(g->TextMatrix(1, 2), "1.0000");
    EXPECT_EQ(g->TextMatrix(2, 2), "1.0000");
    EXPECT_TRUE(s->mFactorsChanged);
    delete s.data();
}

// The factor that was never touched is saved too, as CLM=1.0000. The discount differs from the
// factors in its type, D and not A, and is kept with level P although a section is in hand.
TEST_F(RatingAdjustmentScreens, OkSavesEveryFactorAndTheDiscountTogether) {
    inHand(section);
    QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
    s->grdFactors->setTextMatrix(2, 2, "1.2500");
    s->txtDiscountPercent->setText("");  // a blank discount is 0
    s->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    const auto rows = server->sql(
        "SELECT factor_cd, factor_val, factor_type_cd, attach_level_cd FROM tadjfactw WHERE "
        "wip_no = 'W900000165' ORDER BY factor_cd");
    QStringList kept;
    for (const auto& r : rows.rows)
        kept << r[0].toString() + u'=' + Currency::fromWire(r[1].toString())->toText(4) + u'/' + r[2].toString() +
                    u'/' + r[3].toString();
    EXPECT_EQ(kept, (QStringList{"CLM=1.0000/A/S", "DPD=0.0000/D/P", "PRT=1.2500/A/S"}));
    // The worksheet's row is marked changed once the save has gone through; the second half shows
    // that a refused save leaves the mark alone.
    EXPECT_TRUE(gaGridRows[size_t(section)].Changed);

    // A step refused (a factor the product does not offer): nothing of the save is kept.
    server->sql("DELETE FROM tadjfactw");
    // Both traces of the first save are removed, so that whatever is found after the refused one
    // can only come from it.
    gaGridRows[size_t(section)].Changed = false;
    s = new frmDiscSurchgWarranty;
    s->txtDiscountPercent->setText("5");
    // Column 4 holds the factor code that the save sends, so this turns the second row into a
    // factor the product does not have, while the first row and the discount stay good.
    s->grdFactors->setTextMatrix(2, 4, "XYZ");
    boxes->clear();
    s->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s.isNull());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tadjfactw"), "0");
    EXPECT_FALSE(gaGridRows[size_t(section)].Changed);
    EXPECT_FALSE(shown().isEmpty());
    delete s.data();
}

// In four of the cases OK stays enabled but closes the screen without writing. With the display
// currency on it is the other way round: the discount can be typed, but OK is disabled and the
// screen stays.
TEST_F(RatingAdjustmentScreens, ModesThatWriteNothing) {
    inHand(section);
    const struct {
        const char* mode;
        const char* endtType;
        bool cbu, displayCurrency;
        bool discountEnabled, okEnabled;
    } cases[] = {
        {"ES", "", true, false, false, true},  // an endorsement of a package product
        {"QS", "", false, false, false, true},   {"XS", "", false, false, false, true},
        {"ES", "80", false, false, false, true}, {"NS", "", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.endtType);
        gstrAppMode = c.mode;
        gstrEndtTypeCd = c.endtType;
        gbIsCBUProduct = c.cbu;
        gbConvertDispCur = c.displayCurrency;
        QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
        EXPECT_EQ(s->txtDiscountPercent->isEnabled(), c.discountEnabled);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.okEnabled);
        if (c.okEnabled) {
            s->cmdOK->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(s.isNull());
        }
        // After an accepted OK the pointer is null and this does nothing; in the display currency
        // case it removes the screen that is still there.
        delete s.data();
        EXPECT_EQ(sql("SELECT COUNT(*) FROM tadjfactw"), "0");
        EXPECT_FALSE(gaGridRows[size_t(section)].Changed);
    }
    // These flags are globals that SetUp does not set, so they are put back here for the tests
    // that follow.
    gbIsCBUProduct = gbConvertDispCur = false;
    gstrEndtTypeCd.clear();
}

// The work table has no factor for this WIP, so 7.5000 can only come from the issued tables. The
// rows carry the same policy key as the session: office 001, policy P0000165, renewal 000000, with
// certificate and endorsement 0.
TEST_F(RatingAdjustmentScreens, EnquiryReadsTheIssuedDiscount) {
    gstrAppMode = "QS";
    gstrPolicyNo = "P0000165";
    server->sql(
        "INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, "
        "level_cd, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) VALUES "
        "('W900000165', '1', 1, 1, 0, 0, 1, 0, 0, 'S', '001', 'P0000165', 0, '000000', 0)");
    server->sql(
        "INSERT INTO tadjfact (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, factor_val, "
        "policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no) VALUES "
        "('W900000165', '1', 1, 1, 0, 0, 'DPD', 7.5, '001', 'P0000165', 0, '000000', 0)");
    inHand(section);
    QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
    EXPECT_EQ(s->txtDiscountPercent->text(), "7.5000");
    EXPECT_FALSE(s->txtDiscountPercent->isEnabled());
    EXPECT_EQ(s->grdFactors->OperationMode(), forms::Grid::OperationReadOnly);
    gstrPolicyNo.clear();
    delete s.data();
}

// The Rate command's way: the screen loaded unseen for the row in hand saves again and is unloaded.
TEST_F(RatingAdjustmentScreens, TheRateCommandsScreenSavesUnseenAndIsUnloaded) {
    server->sql(
        "INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd, factor_val) "
        "VALUES ('W900000165', '1', 1, 1, 0, 0, 'DPD', 6)");
    // LoadAdjustmentFactorScreen() goes through the loader installed here, so it has to be in
    // place before the first load.
    frmDiscSurchgWarranty_cr::InstallRateLoader();
    inHand(section);
    {
        std::unique_ptr<AdjustmentFactorScreen> f = LoadAdjustmentFactorScreen();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->txtDiscountPercent(), "6.0000");
        EXPECT_FALSE(forms::loadedScreen("frmDiscSurchgWarranty")->isVisible());
        // The three steps have to run in this order, and && stops at the first one that fails, so
        // a later step never follows a refused one.
        EXPECT_TRUE(f->cmdOK_Click_Before() && f->cmdOK_Click_Core() && f->cmdOK_Click_After());
    }
    // The screen is let go at the end of the block above, but it is destroyed through a deferred
    // delete, so it would still be listed as loaded without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::loadedScreen("frmDiscSurchgWarranty"), nullptr);
    // The row inserted above has no factor type. Three rows with one therefore mean that the
    // discount was written again and the section's two rating factors were added.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tadjfactw WHERE factor_type_cd IS NOT NULL"), "3");

    // A refused save: the core says so, and the screen goes when the Rate lets it go.
    server->sql("DELETE FROM tprodadjfact WHERE factor_cd = 'DPD'");
    {
        std::unique_ptr<AdjustmentFactorScreen> f = LoadAdjustmentFactorScreen();
        ASSERT_TRUE(f);
        // With its discount factor gone from the product the save is refused. The step reports
        // that as false, and the screen is still unloaded at the end of the block.
        EXPECT_FALSE(f->cmdOK_Click_Core());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::loadedScreen("frmDiscSurchgWarranty"), nullptr);
}

// Without rating factors on the element (a coverage of this product has none), the grid stays empty
// and OK writes the discount alone.
TEST_F(RatingAdjustmentScreens, OnlyTheDiscountLoadedAndSaved) {
    inHand(coverage);
    QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
    EXPECT_EQ(s->grdFactors->MaxRows(), 0);
    // The discount's code is found even though the element offers no factors for the grid.
    EXPECT_EQ(s->mDiscountAdjCd, "DPD");
    s->txtDiscountPercent->setText("2.5");
    EXPECT_TRUE(okCloses(s));
    // On the location's section 1.
    EXPECT_EQ(rowsOf("SELECT factor_cd, sect_no, risk_no, cov_no FROM tadjfactw WHERE wip_no = 'W900000165'"),
              QStringList{"DPD 1 0 0"});
}

// Cancel asks outside enquiry and cancellation; No keeps the screen.
TEST_F(RatingAdjustmentScreens, CancelAsksUnlessEnquiryOrCancellation) {
    inHand(section);
    for (const char* mode : {"NS", "QS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        boxes->clear();
        QPointer<frmDiscSurchgWarranty> s = new frmDiscSurchgWarranty;
        const bool asks = QLatin1String(mode) == "NS";
        if (asks) {
            // No is answered first and the screen must survive it, then Yes closes it, which makes
            // two questions in NS. In QS the single click closes the screen with none.
            boxes->queueAnswer(forms::vbNo);
            s->cmdCancel->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(s.isNull());
            EXPECT_EQ(shown(), QStringList{"<1752>"});
            boxes->queueAnswer(forms::vbYes);
        }
        s->cmdCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.isNull());
        EXPECT_EQ(shown().size(), asks ? 2 : 0);
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tadjfactw"), "0");
}

// --- Inflation guard ------------------------------------------------------------------------------

TEST_F(RatingAdjustmentScreens, ListedPercentagesShowAsTheGridShowsThem) {
    // A zero in any form becomes one blank and not an empty text, while a percentage that was
    // empty stays empty. A whole number gets one decimal, 7 to 7.0, and other decimals are kept as
    // they are.
    const struct {
        const char *listed, *shown;
    } cases[] = {{"0", " "}, {"0.0000", " "}, {"7", "7.0"}, {"12.5", "12.5"}, {"0.25", "0.25"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(frmInflationGuard_cr::ListedPercent(c.listed), c.shown) << c.listed;
}

// The policy is on row 1 and the location on row 2; each of the five sections then takes three
// rows, itself, its risk and its coverage. Section n is thus on row 3n: section 1 on row 3,
// section 3 on row 9, section 5 on row 15. The last element is on row 17, which leaves row 18
// empty. From row 2 on, the number in column 0 is the row less one.
TEST_F(RatingAdjustmentScreens, InflationListingRowsMarkersAndNumbers) {
    server->sql("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'W900000165' AND sect_no = 5");
    QPointer<frmInflationGuard> s = new frmInflationGuard;
    forms::Grid* g = s->grdComm;
    EXPECT_GE(g->Rows(), 12);
    EXPECT_EQ(g->TextMatrix(1, 0), "PL");
    EXPECT_EQ(g->TextMatrix(2, 0), "1");
    EXPECT_EQ(g->TextMatrix(11, 0), "10");
    EXPECT_EQ(g->TextMatrix(2, 1), "Suzhou warehouse");
    EXPECT_EQ(g->TextMatrix(3, 2), "Property Damage");
    EXPECT_EQ(g->TextMatrix(3, 1), "");
    EXPECT_EQ(g->TextMatrix(5, 4), "Fire and Lightning");
    // The picture in column 5 marks a cell that takes an entry; the entry test below shows that a
    // cell without one accepts no keys.
    const auto marked = [g](int row) { return !g->CellPicture(row, 5).isNull(); };
    EXPECT_TRUE(marked(1));   // the policy
    EXPECT_FALSE(marked(2));  // a location never
    EXPECT_TRUE(marked(3));
    EXPECT_FALSE(marked(9));                       // section 3 takes none
    EXPECT_FALSE(g->CellPicture(15, 0).isNull());  // section 5 deleted
    EXPECT_TRUE(g->CellPicture(14, 0).isNull());
    EXPECT_EQ(g->TextMatrix(18, 8).trimmed(), "");  // one empty row after the elements
    delete s.data();

    // Without the policy element, the location comes first: row 1 stays empty.
    server->sql("DELETE FROM twrkgrid WHERE wip_no = 'W900000165' AND level_cd = 'P'");
    s = new frmInflationGuard;
    EXPECT_EQ(s->grdComm->TextMatrix(1, 1), "");
    EXPECT_EQ(s->grdComm->TextMatrix(1, 8).trimmed(), "");
    // The location keeps row 2 even when no policy element is listed, so code that walks the rows
    // cannot take an empty row 1 for the end of the list.
    EXPECT_EQ(s->grdComm->TextMatrix(2, 1), "Suzhou warehouse");
    delete s.data();
}

// Entry in a marked cell: typed, taken with Enter, the row marked changed; Esc marks nothing.
TEST_F(RatingAdjustmentScreens, InflationEntryOnlyInMarkedCells) {
    QPointer<frmInflationGuard> s = new frmInflationGuard;
    s->show();
    // Keys need a window that is really on the screen and can take the focus, so unlike the other
    // tests here this one shows it and waits.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    forms::Grid* g = s->grdComm;
    const auto typeInto = [&](int row, int col, const char* text, Qt::Key end) {
        g->setFocus();
        // setCurrentCell counts rows and columns from 0 and TextMatrix counts them from 1, hence
        // the two subtractions.
        g->setCurrentCell(row - 1, col - 1);
        // The first character goes to the grid, which opens the entry box with it; the remaining
        // ones go to the box itself. For a text of one character the second call types nothing.
        QTest::keyClicks(g, QString::fromLatin1(text).left(1));
        QTest::keyClicks(s->txtEntry, QString::fromLatin1(text).mid(1));
        QTest::keyClick(s->txtEntry, end);
    };
    typeInto(3, 5, "3", Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(3, 5), "3");
    // Column 9 is the row's change mark. OK saves the rows that carry it.
    EXPECT_EQ(g->TextMatrix(3, 9), "Y");
    // A zero listed shows as a blank, which Esc puts back.
    typeInto(4, 6, "4", Qt::Key_Escape);
    EXPECT_EQ(g->TextMatrix(4, 6), " ");
    EXPECT_EQ(g->TextMatrix(4, 9), "");
    boxes->clear();
    // Just over 100 is refused when Enter is pressed. The cell keeps its blank, the entry box is
    // emptied but stays open, and Esc then leaves it without marking the row.
    typeInto(4, 7, "100.01", Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{"<592>"});
    EXPECT_EQ(g->TextMatrix(4, 7), " ");
    EXPECT_TRUE(s->txtEntry->text().isEmpty());
    QTest::keyClick(s->txtEntry, Qt::Key_Escape);
    EXPECT_EQ(g->TextMatrix(4, 9), "");
    // An unmarked cell and an empty row take nothing.
    for (int row : {2, 18}) {
        g->setCurrentCell(row - 1, 4);
        QTest::keyClicks(g, "5");
        EXPECT_FALSE(s->txtEntry->isVisible()) << row;
        EXPECT_EQ(g->TextMatrix(row, 5).trimmed(), "") << row;
    }
    delete s.data();
}

TEST_F(RatingAdjustmentScreens, InflationOkChecksEveryRowThenSavesTheChangedOnesNumbered) {
    // The coverage already has a record, numbered 7 with 2 percent. It has to be there before the
    // screen is built, because the numbering of new records starts from the highest number listed.
    server->sql(
        "INSERT INTO tpolinfgw (wip_no, wip_iter_no, seq_no, level_cd, loc_no, sect_no, risk_no, cov_no, "
        "liab_pct) VALUES ('W900000165', '1', 7, 'C', 1, 1, 1, 1, 2)");
    QPointer<frmInflationGuard> s = new frmInflationGuard;
    forms::Grid* g = s->grdComm;
    // Writes the value and the change mark directly, as a finished entry would leave them, so the
    // check made by OK is tested without the one made on entry.
    const auto enter = [g](int row, int col, const char* v) {
        g->setTextMatrix(row, col, QString::fromLatin1(v));
        g->setTextMatrix(row, 9, "Y");
    };
    enter(1, 5, "1");    // the policy, without a sequence yet
    enter(3, 6, "2");    // section 1
    enter(4, 7, "100");  // the risk: refused
    enter(5, 5, "3");    // the coverage, numbered 7 already
    boxes->clear();
    s->cmdOK->click();
    // Row 4 is refused for its 100 in column 7. The line comes from the validation list, whose
    // texts the modal handler collected.
    EXPECT_EQ(listed, QStringList{"<648>"});
    // Rows 1 and 3 stand before the refused one and were good, so finding no new record shows that
    // the check runs over the rows before any of them is written.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpolinfgw WHERE seq_no <> 7"), "0");  // nothing before the check passed
    EXPECT_EQ(sql("SELECT liab_pct FROM tpolinfgw WHERE seq_no = 7").toDouble(), 2.0);
    EXPECT_FALSE(s.isNull());
    // The row still carries its change mark, so correcting the value is enough; 99 passes where
    // 100 did not.
    g->setTextMatrix(4, 7, "99");
    EXPECT_TRUE(okCloses(s));
    // Highest listed 7: the new ones numbered on from it in row order; levels from what they show.
    EXPECT_EQ(rowsOf("SELECT seq_no, level_cd, sect_no, risk_no, cov_no, CAST(liab_pct AS int), "
                     "CAST(rate_pct AS int), CAST(prem_pct AS int) FROM tpolinfgw ORDER BY seq_no"),
              (QStringList{"7 C 1 1 1 3 0 0", "8 P 0 0 0 1 0 0", "9 S 1 0 0 0 2 0", "10 R 1 1 0 0 0 99"}));
}

TEST_F(RatingAdjustmentScreens, InflationOkWritesNothingViewOnlyOrWithoutAWip) {
    for (const char* mode : {"QS", "XS", "NS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        // Clearing the WIP number stands for a screen without a WIP. NS comes last in the list, so
        // the two view-only modes before it still have their WIP and are refused for the mode
        // alone.
        if (QLatin1String(mode) == "NS") gstrRefNo.clear();
        QPointer<frmInflationGuard> s = new frmInflationGuard;
        // A value and its change mark are put on the policy row, so there is something OK would
        // save; the screen must still close and leave the table empty.
        s->grdComm->setTextMatrix(1, 5, "1");
        s->grdComm->setTextMatrix(1, 9, "Y");
        s->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.isNull());
        EXPECT_EQ(sql("SELECT COUNT(*) FROM tpolinfgw"), "0");
    }
}

// The policy element aloneon row 1 (no other element listed) is saved all the same.
TEST_F(RatingAdjustmentScreens, ThePolicyElementAloneIsSaved) {
    server->sql("DELETE FROM twrkgrid WHERE wip_no = 'W900000165' AND level_cd <> 'P'");
    QPointer<frmInflationGuard> s = new frmInflationGuard;
    // Column 8 is blank on a row without an element, so the list ends right after row 1. The save
    // must take that row before it meets the end.
    ASSERT_EQ(s->grdComm->TextMatrix(2, 8).trimmed(), "");
    s->grdComm->setTextMatrix(1, 7, "4");
    s->grdComm->setTextMatrix(1, 9, "Y");
    s->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    // No record was listed, so the numbering begins at 1. Column 7 is the premium percentage,
    // which is why the 4 is looked for in prem_pct.
    EXPECT_EQ(sql("SELECT level_cd FROM tpolinfgw WHERE wip_no = 'W900000165' AND seq_no = 1 AND prem_pct = 4"), "P");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
