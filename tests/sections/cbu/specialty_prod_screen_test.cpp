// The specialty products statistics screen over the demo property worksheet in work in a rating
// screen, opened for its section line (object 1 of location 1): the preset nature of business of
// the product's type 08, the stored record or the defaults, the view-only modes and Cancel's
// question, OK's findings, its store and its "saved" only after the server took the record.
#include "common/globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/cbu/frmCHNSpecialtyProd.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNSpecialtyProd;

// Keeps at most one screen at a time: open() deletes the last one, sets the mode and loads the
// section row before it builds the next. The tests then drive the widgets directly and compare
// what the screen shows, what the message boxes said, what the server stored and what was written
// to the trace.
class SpecialtyProdScreenTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so without this check
        // the set-up would go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        // The tests recognise messages by number, so a box or a finding reads "<12179>" and does
        // not depend on its wording.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1752, 12154, 12156, 12179}));
        // The loop has no break: with several section rows the last one would be kept.
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Level == u"S") section = n;
        GridHooks() = GridStandardHooks();
        // Type 08 lists manufacturing, then a row without a nature; type 07 retail.
        server->sql("INSERT INTO tcasprodtype (ref_group_cd, product_cd, prod_type_cd, nature_of_business_cd, "
                    "sort_order_no) VALUES ('CHN001', 'PRP01', '08', 'N159', 1), ('CHN001', 'PRP01', '08', 'N259', 2), "
                    "('CHN001', 'PRP01', '08', '', 3), ('CHN001', 'PRP01', '07', 'N359', 4)");
        // The same renewal certificate number that store() writes in its rows.
        gstrRenewalCertNo = QStringLiteral("000000");
        // Expected again as the title of the "saved" box.
        gstrDBAppName = QStringLiteral("KORU");
    }
    // The screen goes before the base fixture is torn down. The QPointer is null once the screen
    // has deleted itself, and deleting null does nothing, so a closed screen needs no special
    // case.
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RateCommandTest::TearDown();
    }

    // Opens the screen afresh in the given application mode and endorsement type. The globals and
    // the current grid row are set before the constructor runs, and the row's RiskChanged mark,
    // the boxes and the findings are cleared, so whatever a test sees afterwards comes from this
    // screen.
    F* open(const char* mode = "NS", const char* change = "") {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gstrAppMode = QString::fromLatin1(mode);
        gstrEndtTypeCd = QString::fromLatin1(change);
        // A copy goes to GridGetRow, so `section` keeps its value for the later checks.
        qint16 at = section;
        EXPECT_EQ(GridGetRow(at, gGridRow), 0);
        gaGridRows[size_t(section)].RiskChanged = false;
        boxes->clear();
        listed.clear();
        screen = new F;
        return screen.data();
    }
    // Runs pending deferred deletions first, since a closed screen may still be waiting for its
    // own. Closed means either destroyed or no longer among the loaded screens.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // The combo only holds positions; the code comes from the pairs that belong to it, so both
    // must be from the same list.
    static QString code(const QComboBox* combo, const RefTabPairs& pairs) {
        const clsCHNReftab* p = ChosenRefTab(combo, pairs);
        return p ? p->dataElementCode : QStringLiteral("-");
    }
    // Positions in the pairs count from 1 and combo indexes from 0. A position of 0 would become
    // index -1, which clears the choice.
    static void choose(QComboBox* combo, const RefTabPairs& pairs, const char* c) {
        combo->setCurrentIndex(FindRefTabPosition(pairs, QString::fromLatin1(c)) - 1);
    }
    // The five codes and the employees the screen shows ("-" for no choice).
    static QStringList shownValues(F* s) {
        return {code(s->cmbNatureOfBusiness, s->colNatureOfBusiness), code(s->cmbLimitOfLiability, s->colLimitOfLiability),
                code(s->cmbExposure, s->colExposure), code(s->cmbPrimaryExcess, s->colPrimaryExcess),
                s->txtNoOfEmployees->text()};
    }
    // The table is a parameter because the work copy and the issued record have the same columns.
    // Exposure '02' and primary excess 'E' are fixed, which is why those two values turn up in the
    // expected lists.
    void store(const char* table, const char* wip, const char* nature, const char* limit, int employees) {
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                                   "renewal_cert_no, endorsement_no, loc_no, sect_no, nature_of_business_cd, "
                                   "liab_limit_cd, exposure_cd, primary_excess_cd, employee_cnt) VALUES ('%2', '01', "
                                   "'001', 'P000000050', 0, '000000', 0, 1, 1, '%3', '%4', '02', 'E', %5)")
                        .arg(QLatin1String(table), QLatin1String(wip), QLatin1String(nature), QLatin1String(limit))
                        .arg(employees));
    }
    // Returns the trace lines that name the procedure, cut to start at its name so that anything
    // written before it does not matter. A trace file that cannot be opened gives an empty list.
    QStringList traced(const char* procedure) const {
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (const int at = line.indexOf(QLatin1String(procedure)); at >= 0) out << line.mid(at);
        return out;
    }
    // Reads the work copy only. The column order is the one the expected rows use, with the
    // deleted flag last.
    QVector<QVariantList> stored() {
        return server->sql("SELECT nature_of_business_cd, liab_limit_cd, exposure_cd, primary_excess_cd, employee_cnt, "
                           "deleted_fg FROM tpspclsectw WHERE wip_no = '0000000042' AND loc_no = 1 AND sect_no = 1")
            .rows;
    }

    // Becomes null by itself when the screen is destroyed, which closed() and open() rely on.
    QPointer<F> screen;
    // Index in gaGridRows of the section row, found in SetUp.
    qint16 section = -1;
};

// Type 08 has the rows N159, N259 and one without a nature, in that order. The preset is N259: a
// later row replaces an earlier one, but the empty third row does not wipe it out.
TEST_F(SpecialtyProdScreenTest, ANewSectionTakesTheNatureOfBusinessOfTheLastTypeRowThatHasOne) {
    F* s = open();
    EXPECT_EQ(shownValues(s), (QStringList{"N259", "-", "-", "-", ""}));
    EXPECT_EQ(traced("CL_CHN_SELECT_CASPRODTYPE"), (QStringList{"CL_CHN_SELECT_CASPRODTYPE '0000000042', '01', '08'"}));
    // Every pair has its item in the combo and there is no extra blank one, so an index fits both.
    EXPECT_EQ(s->cmbNatureOfBusiness->count(), s->colNatureOfBusiness.size());
    EXPECT_GT(s->cmbLimitOfLiability->count(), 0);
    // Nature of business and limit of liability, the two choices OK insists on, share this
    // background.
    EXPECT_EQ(forms::BackColor(s->cmbNatureOfBusiness), 0x00FFFF);
    EXPECT_EQ(forms::BackColor(s->cmbLimitOfLiability), 0x00FFFF);
    EXPECT_TRUE(s->cmdOK->isEnabled());
}

TEST_F(SpecialtyProdScreenTest, AStoredRecordIsShownUnlessItsLimitIsEmpty) {
    const struct {
        const char* limit;
        QStringList shown;
    } cases[] = {
        {"L02", {"N359", "L02", "02", "E", "25"}},
        // No limit of liability is no record: the defaults stay.
        {"", {"N259", "-", "-", "-", ""}},
        // A limit since taken off its list shows no choice.
        {"L77", {"N359", "-", "02", "E", "25"}},
    };
    // The work table is emptied on each pass, so the section has just the one record under test
    // when open() builds a new screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        server->sql("DELETE FROM tpspclsectw");
        store("tpspclsectw", "0000000042", "N359", c.limit, 25);
        EXPECT_EQ(shownValues(open()), c.shown);
    }
}

TEST_F(SpecialtyProdScreenTest, OkListsTheMissingChoicesInOrderAndStoresNothing) {
    // Without product types there is no preset nature of business, so both required choices are
    // missing at the first OK.
    server->sql("DELETE FROM tcasprodtype");
    F* s = open();
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12154>", "<12156>"}));
    EXPECT_FALSE(closed());
    choose(s->cmbNatureOfBusiness, s->colNatureOfBusiness, "N159");
    // Cleared so that the second list holds only what the second click found: with N159 chosen,
    // the limit of liability alone is left.
    listed.clear();
    s->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<12156>"}));
    EXPECT_FALSE(closed());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(gaGridRows[size_t(section)].RiskChanged);
    // The store procedure was not even called, so the findings stop OK before it reaches the
    // server.
    EXPECT_TRUE(traced("CL_CHN_TPSPCLSECT_PRI").isEmpty());
}

TEST_F(SpecialtyProdScreenTest, OkStoresTheRecordMarksTheRowAndSaysSoAndTheScreenShowsItAgain) {
    F* s = open();
    choose(s->cmbLimitOfLiability, s->colLimitOfLiability, "L03");
    s->cmdOK->click();
    // After this the screen may be destroyed, so `s` must not be used again until open() gives it
    // a new one.
    ASSERT_TRUE(closed()) << boxes->texts().join(" | ").toStdString() << listed.join(" | ").toStdString();
    // Nothing chosen is empty text and a blank number of employees 0.
    EXPECT_EQ(stored(), (QVector<QVariantList>{{"N259", "L03", "", "", 0, "N"}}));
    EXPECT_TRUE(gaGridRows[size_t(section)].RiskChanged);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<12179>");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbInformation);
    EXPECT_EQ(boxes->boxes()[0].title, "KORU");

    // The limit is deliberately not chosen again: L03 in the second stored row shows that the
    // reopened screen had loaded it from the first.
    s = open();
    choose(s->cmbNatureOfBusiness, s->colNatureOfBusiness, "N359");
    choose(s->cmbExposure, s->colExposure, "02");
    choose(s->cmbPrimaryExcess, s->colPrimaryExcess, "P");
    s->txtNoOfEmployees->setText("340");
    s->cmdOK->click();
    ASSERT_TRUE(closed());
    EXPECT_EQ(stored(), (QVector<QVariantList>{{"N359", "L03", "02", "P", 340, "N"}}));
    EXPECT_EQ(shownValues(open()), (QStringList{"N359", "L03", "02", "P", "340"}));
}

// The combo was filled before the code was deleted, so it still offers L02 and the screen's own
// checks pass. Only the server can refuse, and the "saved" message must then stay away while the
// choice remains.
TEST_F(SpecialtyProdScreenTest, ARefusedRecordIsNotSaidSavedAndTheScreenStaysOpen) {
    F* s = open();
    choose(s->cmbLimitOfLiability, s->colLimitOfLiability, "L02");
    // The office takes the limit off its list while the screen is open.
    server->sql("DELETE FROM treftab WHERE table_name = 'VUKE-LIABILITY-LIMIT-CODE' AND code = 'L02'");
    s->cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_FALSE(boxes->texts().contains("<12179>")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(code(s->cmbLimitOfLiability, s->colLimitOfLiability), "L02");
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SpecialtyProdScreenTest, ViewOnlyModesAndCancelsQuestion) {
    // The two records differ in nature of business, so the first shown value tells which table was
    // read: N159 is the work copy, N359 the issued record, expected in mode QS only.
    store("tpspclsectw", "0000000042", "N159", "L01", 5);
    store("tpspclsect", "W0000000BD", "N359", "L04", 60);
    // View-only and asking are separate rules: ES with 80 or 81 is view-only yet asks, while PS
    // can be edited and does not ask.
    const struct {
        const char* mode;
        const char* change;
        bool viewOnly;
        bool asks;
        const char* nature;
    } cases[] = {
        {"NS", "", false, true, "N159"},  {"QS", "", true, false, "N359"},  {"XS", "", true, false, "N159"},
        {"ES", "80", true, true, "N159"}, {"ES", "81", true, true, "N159"}, {"ES", "01", false, true, "N159"},
        {"PS", "", false, false, "N159"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change);
        F* s = open(c.mode, c.change);
        EXPECT_EQ(shownValues(s).first(), c.nature);
        EXPECT_EQ(s->cmdOK->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->cmbNatureOfBusiness->isEnabled(), !c.viewOnly);
        EXPECT_EQ(s->txtNoOfEmployees->isReadOnly(), c.viewOnly);
        if (c.asks) {
            // Answers are queued before the click because the question is put and answered while
            // the click runs.
            boxes->queueAnswer(forms::vbNo);
            s->cmdCancel->click();
            ASSERT_EQ(boxes->texts(), QStringList{"<1752>"});
            EXPECT_FALSE(closed());
            boxes->queueAnswer(forms::vbYes);
            s->cmdCancel->click();
        } else {
            s->cmdCancel->click();
            EXPECT_TRUE(boxes->texts().isEmpty());
        }
        EXPECT_TRUE(closed());
    }
    // Seven cancelled screens later, the one work record is still the only one.
    EXPECT_EQ(stored().size(), 1);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
