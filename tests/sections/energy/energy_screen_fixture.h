/*
 * Gives each test a state in which an energy screen can open: SetUp fills the session globals,
 * writes the message file, names the product and builds the worksheet rows through addRow. The
 * open helpers then put one section row in hand and set the form kind before they create the
 * screen, so a test starts from what the worksheet's drill-down would leave. Much of this state is
 * process-wide (grid store, display hooks, modal handler), so TearDown clears or restores it. A
 * test that rebuilds the rows has to call showRows and inHand again before anything reads the
 * section.
 */
#pragma once
// The energy section screens' fixture: a logged-in session over WIP W286 with a worksheet of one
// location and six sections (all risks of both kinds, machinery breakdown, chemical, utilities and
// electronic equipment) shown on a rating spread, the general information's product entry, and the
// validation list's lines caught as the dialog would show them.

#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/energy_screens.h"
#include "sections/energy/frmCHNEnergyARDtl.h"
#include "sections/energy/frmCHNEnergyMBDtl.h"
#include "sections/energy/pick_list_pair.h"
#include "sections/property/china_sections.h"
#include "sections/property/property_globals.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_procedures.h"
#include "tests/worksheet/money.h"
#include "tests/worksheet/rating_host.h"
#include "worksheet/griddispatch.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace koru::test {

using namespace CHNEnergyProducts_cr;

class EnergyScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would run with no session.
        if (HasFatalFailure() || IsSkipped()) return;
        registerEnergyScreens();
        auto texts = testMessages();
        // Each number's text is the number itself in angle brackets, so tests compare "<12070>"
        // and not a wording that may change.
        for (qint32 n : {1752, 2136, 12062, 12065, 12066, 12067, 12068, 12069, 12070, 12072, 12073, 12074, 12075,
                          12076, 12077, 12079, 12080, 12081, 12082, 12083, 20599})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W286";
        gstrWipIterNo = "1";
        gstrProductCd = "ENG01";
        gstrPolicyIssOffCd = "001";
        gstrRenewalCertNo = "000000";
        // These values come back in the text of the save statements ('CL', 'tester'), which tests
        // compare word for word.
        gstrSrcSysID = "CL";
        gstrEnsureUserID = gstrMainUser = "tester";
        keepInWork("W286", "1");
        server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, key_loc_fg) "
                    "VALUES ('W286', '1', 1, 1, 'Depot', 'N')");
        ginfo.setObjectName("frmGInfoML");
        products = new QComboBox(&ginfo);
        products->setObjectName("cmbProdList");
        forms::markLoaded(&ginfo);
        gfrmGInfo.set("frmGInfoML");
        setProduct("Engineering All Risks");

        // The rows stand on the spread's lines without the product's display.
        savedHooks = GridHooks();
        // Emptied only after the copy is taken, because TearDown puts the saved hooks back.
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        host = std::make_unique<RatingHost>();
        ASSERT_EQ(GridAttach(host->sprRating), 0);
        DropGridKeys();
        GridClear();
        // Location 1: CAR (section 1) with 8,000,000, EAR (2) with 5,000,000, MB (3) with 2,500,000,
        // chemical (4) with 12,000,000, utilities (5) with 9,000,000, electronic equipment (6) with
        // 1,500,000.
        location = addRow("L", 1, 0, 0, 0, Currency());
        // The limit goes on the risk row and the section row keeps zero, so a section's sum has to
        // come from the rows below it: section 3 gets its 2,500,000 from sums[2].
        const qint64 sums[] = {8000000, 5000000, 2500000, 12000000, 9000000, 1500000};
        for (qint32 sect = 1; sect <= 6; ++sect) {
            sections[sect - 1] = addRow("S", 1, sect, sect, 0, Currency(), location);
            addRow("R", 1, sect, sect, 1, Currency::fromWhole(sums[sect - 1]), sections[sect - 1]);
        }
        showRows();
        // Answers every modal screen at once with 0, so no test waits for a user. Lines are
        // appended and never reset here, so tests clear validLines before the step they check. The
        // handler captures this and must be gone before the fixture is.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) validLines << valid->lstValid->item(i)->text();
            return 0;
        });
    }
    void TearDown() override {
        // The observer and the handler go first: they may refer to a test's locals and to this
        // object, and the steps below still destroy screens.
        dbclient::setBatchObserver({});
        forms::setModalHandler({});
        // ginfo is a member, so deleting it here would destroy it twice.
        for (QWidget* w : forms::loadedScreens())
            if (w != &ginfo) delete w;
        // Screens queued with deleteLater are destroyed now, while the rows and the spread still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GridResetDisplay();
        GridClear();
        DropGridKeys();
        // Cleared before host is reset, so the global is not left pointing at a spread that is
        // gone.
        gobjGridSpread = nullptr;
        host.reset();
        GridHooks() = savedHooks;
        gstrEnergyFormKind.clear();
        gstrPropDetailMode.clear();
        SessionTest::TearDown();
    }

    // Returns the row's index in the store, which callers pass as the parent of the rows below it,
    // so a parent has to be added before its children. The result is not checked further: a store
    // that fails gives a test failure, not a stop.
    qint16 addRow(const char* level, qint32 loc, qint32 sectNo, qint32 sectCd, qint32 riskNo, Currency limit,
                  qint16 parent = 0, qint32 covNo = 0) {
        GridRow r;
        r.Level = level;
        r.LocNo = loc;
        r.SectNo = sectNo;
        r.SectCd = sectCd;
        r.RiskNo = riskNo;
        r.RiskCd = riskNo;
        r.CovNo = r.CovCd = covNo;
        r.Name = QStringLiteral("%1 %2.%3.%4").arg(level).arg(loc).arg(sectNo).arg(riskNo);
        r.PerOccLimit = limit;
        r.Parent = parent;
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(r, 0, n), 0);
        return n;
    }
    void showRows() { host->sprRating->setMaxRows(giGridRowsInUse); }
    // The section row in hand, on the rating spread's active line, as the worksheet's drill-down
    // leaves it.
    void inHand(qint16 row) {
        gGridRow = gaGridRows[size_t(row)];
        host->sprRating->SetActiveCell(1, gaGridRows[size_t(row)].Phys + 1);
    }
    void setProduct(const QString& name) {
        // The list is emptied first because Qt makes the first item added to an empty combo box
        // the current one; a second item would leave the old product selected.
        products->clear();
        products->addItem(name + "\tENG01\t08\t\t");
    }
    template <class Screen>
    Screen* open(qint16 sectionRow, const char* kind) {
        inHand(sectionRow);
        // The kind is set and the logs are emptied before the constructor runs, so they hold just
        // what this screen causes. The caller owns the screen if it stays open; one that is still
        // loaded at the end is deleted by TearDown.
        gstrEnergyFormKind = kind;
        validLines.clear();
        boxes->clear();
        auto* s = new Screen;
        s->show();
        return s;
    }
    frmCHNEnergyARDtl* openAllRisks(const char* kind = "CAR") {
        // Any kind other than "EAR" opens section 1.
        return open<frmCHNEnergyARDtl>(sections[kind == QLatin1String("EAR") ? 1 : 0], kind);
    }
    frmCHNEnergyMBDtl* openMachinery() { return open<frmCHNEnergyMBDtl>(sections[2], "MB"); }
    static bool closed(const char* form) { return forms::loadedScreen(QString::fromLatin1(form)) == nullptr; }
    QString sql(const QString& query) {
        // Gives the first column of the first row, trimmed, and an empty string when there is no
        // row.
        const auto r = server->sql(query);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString().trimmed();
    }
    void seedRow(int section, const QString& tsi, const QString& pml, const char* authority = "Y") {
        // The amounts 1111, 2222 and 3333 deliberately do not match their percentages: 50 percent
        // of 2,500,000 would be 1,250,000, so a test can tell a stored amount from a calculated
        // one.
        server->sql("INSERT INTO tpprptyw_chn (wip_no, wip_iter_no, loc_no, section_cd, total_sum_insured, mas_pct, "
                    "mas_amt, mfl_pct, mfl_amt, pml_pct, pml_amt, related_policy_no, related_location_no, "
                    "annual_rate_pct, risk_desc, plant_year, maintenance_period_months, earthquake_limit, "
                    "storm_limit, local_authority_ind, contract_months, tpl_limit, testing_period) VALUES ('W286', "
                    "'1', 1, ?, ?, 50, 1111, 40, 2222, ?, 3333, 'P9', 2, 0.125, 'Depot works', 1998, 24, 400000, "
                    "300000, ?, 18, 1000000, 'Six weeks')",
                    {section, tsi, pml, authority});
    }
    void seedPick(int section, const char* list, const char* code) {
        // The sequence number is fixed at 1, so this suits one row for each section and list.
        server->sql("INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd) "
                    "VALUES ('W286', '1', 1, ?, ?, 1, ?)",
                    {section, list, code});
    }

    QWidget ginfo;
    QComboBox* products = nullptr;
    std::unique_ptr<RatingHost> host;
    GridDisplayHooks savedHooks;
    qint16 location = -1;
    // Element i holds the store index of section i + 1. The indexes are stale once a test clears
    // the grid.
    qint16 sections[6] = {-1, -1, -1, -1, -1, -1};
    QStringList validLines;
};

}  // namespace koru::test
