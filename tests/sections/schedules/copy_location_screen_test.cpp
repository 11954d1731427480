// The copy menu on a logged-in session: its preset from the worksheet's current row, the source
// list as a target filters it, a list-based pass that copies every item or none, and the
// whole-location copy with its refused inputs and its key filter.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "sections/schedules/CopyLocation_cr.h"
#include "sections/schedules/frmCopyLocation.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridstore.h"

#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace CopyLocation_cr;

// While it lives, the named procedure records each call's arguments (trimmed) and then answers as
// answer does (by default as it did before).
class Recording {
public:
    using Answer = std::function<void(engine::ProcContext&, const engine::ProcedureFn& kept)>;
    explicit Recording(const QString& name, Answer answer = {}) : name_(name) {
        const engine::ProcedureFn* fn = engine::catalogue().find(name, &access_);
        signature_ = *engine::catalogue().signature(name);
        kept_ = *fn;
        engine::catalogue().add(
            name,
            [this, answer](engine::ProcContext& ctx) {
                QStringList args;
                for (const engine::Value& v : ctx.args()) args << (v.isNull() ? QString() : v.text.trimmed());
                calls << args;
                if (answer) answer(ctx, kept_);
                else kept_(ctx);
            },
            signature_, access_);
    }
    ~Recording() { engine::catalogue().add(name_, kept_, signature_, access_); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    QVector<QStringList> calls;

private:
    QString name_;
    engine::ProcedureFn kept_;
    engine::Signature signature_;
    engine::Access access_ = engine::Access::ReadsAndWrites;
};

// WIP W1: location 1 "Plant" with sections 01 (risk 00001: coverages 00001, 00002) and 12 (risk
// 00001, coverage 00001), location 2 "Store" with section 02, location 120 "Depot" with section 01.
// The product lets coverage 00002 stand only under risk 00001 of section 01, and risk 00001 in
// section 05.
class CopyLocationScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        keepInWork(QStringLiteral("W1"), QStringLiteral("1"));
        gstrRefNo = QStringLiteral("W1");
        gstrWipIterNo = QStringLiteral("1");
        gstrProductCd = QStringLiteral("CPY01");
        gstrRefGroupCd = QStringLiteral("CHN001");
        gvProdEffDt = QStringLiteral("01/01/2025");
        const char* rows[] = {
            "1,0,0,0,0,0,0,'L','Plant'",         "1,1,0,0,1,0,0,'S','Material Damage'",
            "1,1,1,0,1,1,0,'R','Buildings'",     "1,1,1,1,1,1,1,'C','Fire'",
            "1,1,1,2,1,1,2,'C','Flood'",         "1,2,0,0,12,0,0,'S','Machinery'",
            "1,2,1,0,12,1,0,'R','Boilers'",      "1,2,1,1,12,1,1,'C','Explosion'",
            "2,0,0,0,0,0,0,'L','Store'",         "2,1,0,0,2,0,0,'S','Business Interruption'",
            "2,1,1,0,2,1,0,'R','Gross Profit'",  "120,0,0,0,0,0,0,'L','Depot'",
            "120,1,0,0,1,0,0,'S','Material Damage'", "120,1,1,0,1,1,0,'R','Buildings'",
        };
        for (const char* r : rows)
            server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "sect_cd, risk_cd, cov_cd, level_cd, row_nm) VALUES ('W1', '1', %1)")
                            .arg(QLatin1String(r)));
        for (const char* c : {"'01', 1, 1", "'01', 1, 2", "'12', 1, 1", "'12', 2, 1", "'02', 1, 1"})
            server->sql(QStringLiteral("INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, "
                                       "coverage_no, effective_dt, coverage_nm) VALUES ('CHN001', 'CPY01', %1, "
                                       "'2024-01-01T00:00:00.000', 'x')")
                            .arg(QLatin1String(c)));
        server->sql(QStringLiteral("INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, "
                                   "risk_nm) VALUES ('CHN001', 'CPY01', '05', 1, '2024-01-01T00:00:00.000', 'x')"));
        GridClear();
        gbCopyLocationDone = false;
    }
    void TearDown() override {
        GridAttach(nullptr);
        spread.reset();
        GridClear();
        gbCopyLocationDone = false;
        SessionTest::TearDown();
    }

    // The worksheet's current row: location, section, risk and coverage codes, with the rows above
    // it, on the active line of the spread.
    void currentRow(qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
        qint16 parent = 0, n = 0;
        const qint32 codes[] = {sect, risk, cov};
        for (int depth = 0; depth < 4; ++depth) {
            if (depth > 0 && codes[depth - 1] == 0) break;
            GridRow row;
            GridEmptyRow(row);
            row.Level = QString(QChar::fromLatin1("LSRC"[depth]));
            row.LocNo = loc;
            row.SectCd = depth >= 1 ? sect : 0;
            row.RiskCd = depth >= 2 ? risk : 0;
            row.CovCd = depth >= 3 ? cov : 0;
            row.Parent = parent;
            ASSERT_EQ(GridStoreNewRow(row, 0, n), 0);
            parent = n;
        }
        spread = std::make_unique<forms::Grid>();
        spread->setGridStyle(forms::Grid::Spreadsheet);
        spread->setMaxCols(14);
        spread->setMaxRows(3);
        ASSERT_EQ(GridAttach(spread.get()), 0);
        spread->SetActiveCell(1, 1);
        gaGridLines[0].Row = n;
    }
    static QPointer<frmCopyLocation> open() { return new frmCopyLocation; }
    static QList<qint32> ids(const QWidget* list) {
        QList<qint32> out;
        for (int i = 0; i < forms::ListCount(list); ++i) out << forms::ItemData(list, i);
        return out;
    }
    static qint32 chosenId(const QWidget* combo) {
        const int at = forms::ListIndex(combo);
        return at < 0 ? -1 : forms::ItemData(combo, at);
    }
    static void choose(QWidget* combo, qint32 id) {
        for (int i = 0; i < forms::ListCount(combo); ++i)
            if (forms::ItemData(combo, i) == id) return forms::setListIndex(combo, i);
        ADD_FAILURE() << "no item " << id;
    }
    QString stored(const QString& sql) { return server->sql(sql).rows.value(0).value(0).toString().trimmed(); }
    std::unique_ptr<forms::Grid> spread;
    QString rowsOf(const char* where) {
        return stored(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE wip_no = 'W1' AND ") + QLatin1String(where));
    }
};

TEST_F(CopyLocationScreenTest, OpensOnTheOptionAndItemsOfTheCurrentRow) {
    const struct {
        qint32 loc, sect, risk, cov;
        const char* option;
        QStringList enabled;
        qint32 location, section, risk_;
        QList<qint32> items;
    } cases[] = {
        {2, 0, 0, 0, "optLocation", {"optLocation"}, -1, -1, -1, {}},
        {1, 12, 0, 0, "OptSection", {"OptSection", "optsecloc"}, 1, -1, -1, {1, 12}},
        {1, 12, 1, 0, "OptRisk", {"OptRisk"}, 1, 12, -1, {1}},
        // A location above 99 is found by its number, not by its last two characters.
        {120, 1, 1, 0, "OptRisk", {"OptRisk"}, 120, 1, -1, {1}},
        {1, 1, 1, 2, "OptCoverage", {"OptCoverage", "OptCovRisk"}, 1, 1, 1, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.option + QStringLiteral(" %1/%2/%3/%4").arg(c.loc).arg(c.sect).arg(c.risk).arg(c.cov)).toStdString());
        GridClear();
        currentRow(c.loc, c.sect, c.risk, c.cov);
        QPointer<frmCopyLocation> s = open();
        ASSERT_TRUE(s);
        QStringList enabled;
        for (QRadioButton* b : {s->OptSection, s->optsecloc, s->OptRisk, s->OptCoverage, s->OptCovRisk, s->optLocation}) {
            if (b->isEnabled()) enabled << b->objectName();
            if (b->objectName() == QLatin1String(c.option)) {
                EXPECT_TRUE(b->isChecked());
            }
        }
        EXPECT_EQ(enabled, c.enabled);
        if (QLatin1String(c.option) == QLatin1String("optLocation")) {
            EXPECT_EQ(chosenId(s->cmbCopyLocation), c.loc);
            EXPECT_EQ(s->txtCopies->text(), "1");
            EXPECT_FALSE(s->fraCopyLocation->isHidden());
            EXPECT_TRUE(s->fraCopyFrom->isHidden());
        } else {
            EXPECT_EQ(chosenId(s->cmbLocation), c.location);
            EXPECT_EQ(chosenId(s->cmBSection), c.section);
            EXPECT_EQ(chosenId(s->cmbRisk), c.risk_);
            EXPECT_EQ(ids(s->lstcoverage), c.items);
            EXPECT_EQ(s->lstcoverage->selectedItems().size(), c.items.size());
            EXPECT_TRUE(s->cmdCopy->isEnabled());
        }
        forms::Unload(s);
    }
}

TEST_F(CopyLocationScreenTest, ATargetTakesWhatItHoldsOutOfTheSourceList) {
    // Sections: location 120 already has section 01.
    currentRow(1, 1, 0, 0);
    QPointer<frmCopyLocation> s = open();
    ASSERT_TRUE(s);
    choose(s->cmbToLocation, 120);
    cmbToLocation_Click(*s);
    EXPECT_EQ(ids(s->lstcoverage), (QList<qint32>{12}));
    EXPECT_EQ(ids(s->lsttocoverage), (QList<qint32>{1}));
    forms::Unload(s);
    // Coverages into risk 00001 of section 12: Fire is there by its code; Flood, refused under
    // section 12, stays because the sections differ.
    GridClear();
    currentRow(1, 1, 1, 1);
    s = open();
    ASSERT_TRUE(s);
    choose(s->cmbToLocation, 1);
    cmbToLocation_Click(*s);
    choose(s->cmbToSection, 12);
    cmbToSection_Click(*s);
    choose(s->cmbToRisk, 1);
    cmbToRisk_Click(*s);
    EXPECT_EQ(ids(s->lstcoverage), (QList<qint32>{2}));
    EXPECT_EQ(ids(s->lsttocoverage), (QList<qint32>{1}));
    forms::Unload(s);
    // Within one section a coverage the product refuses leaves: Flood, into risk 00001 of
    // section 01 of location 120, once the product has it nowhere.
    server->sql(QStringLiteral("DELETE FROM tprodcvrg WHERE product_cd = 'CPY01' AND coverage_no = 2"));
    GridClear();
    currentRow(1, 1, 1, 1);
    s = open();
    ASSERT_TRUE(s);
    choose(s->cmbToLocation, 120);
    cmbToLocation_Click(*s);
    choose(s->cmbToSection, 1);
    cmbToSection_Click(*s);
    choose(s->cmbToRisk, 1);
    cmbToRisk_Click(*s);
    EXPECT_EQ(ids(s->lstcoverage), (QList<qint32>{1}));
    forms::Unload(s);
}

TEST_F(CopyLocationScreenTest, APassCopiesEveryItemOrNone) {
    currentRow(1, 1, 0, 0);
    QPointer<frmCopyLocation> s = open();
    ASSERT_TRUE(s);
    // No target: the message, nothing sent, the screen stays.
    s->cmdCopy->click();
    EXPECT_EQ(boxes->texts(), QStringList{"You have to choose a Location"});
    ASSERT_TRUE(s);
    choose(s->cmbToLocation, 2);
    cmbToLocation_Click(*s);
    // Location 2 gains section 12 behind the screen's back: the second copy is refused, so the
    // first is undone and the lists stay.
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                               "risk_cd, cov_cd, level_cd, row_nm) VALUES ('W1', '1', 2, 5, 0, 0, 12, 0, 0, 'S', 'M')"));
    boxes->clear();
    s->cmdCopy->click();
    ASSERT_TRUE(s);
    // The server's reason, then the item that was not copied.
    ASSERT_EQ(boxes->boxes().size(), 2) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->texts().first().contains("already has section 12")) << boxes->texts().first().toStdString();
    EXPECT_TRUE(boxes->texts().last().contains("Machinery")) << boxes->texts().last().toStdString();
    EXPECT_EQ(rowsOf("loc_no = 2 AND sect_cd = 1"), "0");
    EXPECT_EQ(ids(s->lstcoverage), (QList<qint32>{1, 12}));
    EXPECT_FALSE(gbCopyLocationDone);
    // Without it, both copies are made and the menu closes for the reload.
    server->sql(QStringLiteral("DELETE FROM twrkgrid WHERE wip_no = 'W1' AND loc_no = 2 AND sect_no = 5"));
    s->cmdCopy->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    EXPECT_TRUE(gbCopyLocationDone);
    EXPECT_EQ(rowsOf("loc_no = 2 AND sect_cd = 1"), "4");
    EXPECT_EQ(rowsOf("loc_no = 2 AND sect_cd = 12"), "3");
    EXPECT_EQ(rowsOf("loc_no = 1"), "8");
}

TEST_F(CopyLocationScreenTest, AWholeLocationCopyRefusesBadInputAndRunsAsOne) {
    currentRow(2, 0, 0, 0);
    QPointer<frmCopyLocation> s = open();
    ASSERT_TRUE(s);
    const struct {
        const char* copies;
        const char* message;
    } refused[] = {{"", nullptr}, {"0", "Number of copies can only be between 1 and 25."},
                   {"26", "Number of copies can only be between 1 and 25."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.copies);
        boxes->clear();
        s->txtCopies->setText(QString::fromLatin1(r.copies));
        s->cmdCopy->click();
        ASSERT_TRUE(s);
        EXPECT_EQ(boxes->texts(), QStringList{r.message ? QString::fromLatin1(r.message) : GetMessageText(579)});
        EXPECT_FALSE(gbCopyLocationDone);
    }
    EXPECT_EQ(stored("SELECT MAX(loc_no) FROM twrkgrid WHERE wip_no = 'W1'"), "120");
    // Letters and the space are beeped away; digits pass.
    for (qint16 key : {qint16('a'), qint16(' ')}) {
        qint16 k = key;
        frmCopyLocation_txtCopies_KeyPress_Core(*s, k);
        EXPECT_EQ(k, 0);
    }
    qint16 digit = '3';
    frmCopyLocation_txtCopies_KeyPress_Core(*s, digit);
    EXPECT_EQ(digit, '3');
    // Enter runs three copies: locations 121 to 123, each with location 2's rows.
    boxes->clear();
    s->txtCopies->setText(QStringLiteral("3"));
    qint16 enter = 13;
    frmCopyLocation_txtCopies_KeyPress_Core(*s, enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(gbCopyLocationDone);
    EXPECT_EQ(rowsOf("loc_no IN (121, 122, 123)"), "9");
}

TEST_F(CopyLocationScreenTest, ARefusedWholeLocationCopyUndoesTheRun) {
    currentRow(2, 0, 0, 0);
    QPointer<frmCopyLocation> s = open();
    ASSERT_TRUE(s);
    s->txtCopies->setText(QStringLiteral("2"));
    // The location goes from the worksheet after the menu listed it.
    server->sql(QStringLiteral("UPDATE twrkgrid SET deleted_fg = 'Y' WHERE wip_no = 'W1' AND loc_no = 2"));
    s->cmdCopy->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    EXPECT_FALSE(gbCopyLocationDone);
    ASSERT_EQ(boxes->texts().size(), 2);
    EXPECT_TRUE(boxes->texts().first().contains("Location 2 is not on the worksheet")) << boxes->texts().first().toStdString();
    EXPECT_EQ(boxes->texts().last(), "Copy  Not Successful! Please use Add button to created needed information.");
    EXPECT_EQ(stored("SELECT MAX(loc_no) FROM twrkgrid WHERE wip_no = 'W1'"), "120");
}

TEST_F(CopyLocationScreenTest, APassSendsOneCopyPerItemAndTargetThenTheRenumbering) {
    // Copy Section: the section's code as target, source and element, blanks for the risks; the
    // renumbering asks for the coverages' numbers first.
    {
        Recording copies(QStringLiteral("cl_cr_all_copycov_pri")), counts(QStringLiteral("cl_cr_all_covmax_prs"));
        currentRow(1, 1, 0, 0);
        QPointer<frmCopyLocation> s = open();
        ASSERT_TRUE(s);
        choose(s->cmbToLocation, 2);
        cmbToLocation_Click(*s);
        s->cmdCopy->click();
        EXPECT_EQ(copies.calls, (QVector<QStringList>{{"L", "W1", "1", "2", "01", "", "1", "01", "", "01"},
                                                      {"L", "W1", "1", "2", "12", "", "1", "12", "", "12"}}));
        EXPECT_EQ(counts.calls, (QVector<QStringList>{{"S", "CHN001", "W1", "1"}, {"L", "CHN001", "W1", "1"}}));
    }
    // Section to All Location: every other location, less what it has (location 120's 01).
    server->sql(QStringLiteral("DELETE FROM twrkgrid WHERE wip_no = 'W1' AND loc_no = 2 AND sect_no > 1"));
    {
        Recording copies(QStringLiteral("cl_cr_all_copycov_pri"));
        GridClear();
        currentRow(1, 1, 0, 0);
        QPointer<frmCopyLocation> s = open();
        ASSERT_TRUE(s);
        s->optsecloc->click();
        choose(s->cmbLocation, 1);
        cmbLocation_Click(*s);
        s->cmdCopy->click();
        QStringList targets;
        for (const QStringList& c : copies.calls) targets << c.value(3) + u'/' + c.value(9);
        EXPECT_EQ(targets, (QStringList{"2/01", "2/12", "120/12"}));
    }
}

TEST_F(CopyLocationScreenTest, TheRenumberingSendsWhatTheServerAsks) {
    // (12, 3) for the coverages: twelve updates, counters 1 to 12, numbers 10 upward, base 3.
    Recording counts(QStringLiteral("cl_cr_all_covmax_prs"), [](engine::ProcContext& ctx, const engine::ProcedureFn&) {
        engine::ResultSet rs;
        rs.columns = {{QStringLiteral("cnt"), engine::ColumnType::Char}, {QStringLiteral("base"), engine::ColumnType::Char}};
        if (ctx.trimmed(0) == u"S") rs.rows.push_back({QStringLiteral("12"), QStringLiteral("3")});
        ctx.emitResult(rs);
    });
    Recording updates(QStringLiteral("cl_cr_All_CovUpdate_Pru"));
    // A risk goes into the empty section 05 of location 2.
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                               "risk_cd, cov_cd, level_cd, row_nm) VALUES ('W1', '1', 2, 2, 0, 0, 5, 0, 0, 'S', 'Money')"));
    currentRow(1, 1, 1, 0);
    QPointer<frmCopyLocation> s = open();
    ASSERT_TRUE(s);
    choose(s->cmbToLocation, 2);
    cmbToLocation_Click(*s);
    choose(s->cmbToSection, 5);
    cmbToSection_Click(*s);
    ASSERT_EQ(ids(s->lstcoverage), (QList<qint32>{1}));
    s->cmdCopy->click();
    EXPECT_EQ(rowsOf("loc_no = 2 AND sect_cd = 5"), "4");
    ASSERT_EQ(updates.calls.size(), 12);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(updates.calls[k - 1], (QStringList{"S", "CHN001", "W1", "1", QString::number(k), QString::number(9 + k), "3"}));
    }
}

TEST_F(CopyLocationScreenTest, CoverageToAllRiskChecksEachCoverageUnderEachRisk) {
    server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, "
                               "risk_cd, cov_cd, level_cd, row_nm) VALUES ('W1', '1', 1, 2, 2, 0, 12, 2, 0, 'R', 'Piping')"));
    Recording checks(QStringLiteral("cl_cr_All_CovChk_prs")), copies(QStringLiteral("cl_cr_all_copycov_pri"));
    currentRow(1, 1, 1, 1);
    QPointer<frmCopyLocation> s = open();
    ASSERT_TRUE(s);
    // No target section: the message, nothing checked or sent.
    s->OptCovRisk->click();
    choose(s->cmbLocation, 1);
    cmbLocation_Click(*s);
    choose(s->cmBSection, 1);
    cmBSection_Click(*s);
    choose(s->cmbRisk, 1);
    cmbRisk_Click(*s);
    choose(s->cmbToLocation, 1);
    cmbToLocation_Click(*s);
    s->cmdCopy->click();
    EXPECT_EQ(boxes->texts(), QStringList{"You have to choose a Section"});
    EXPECT_TRUE(copies.calls.isEmpty());
    choose(s->cmbToSection, 12);
    cmbToSection_Click(*s);
    checks.calls.clear();
    s->cmdCopy->click();
    // Fire is already under Boilers; Flood is checked under both risks, Fire only under Piping.
    QStringList checked;
    for (const QStringList& c : checks.calls) checked << c.value(4) + u'/' + c.value(5);
    EXPECT_EQ(checked, (QStringList{"00001/00002", "00002/00001", "00002/00002"}));
    // The product has no Flood under section 12: only Fire goes, into Piping.
    QStringList sent;
    for (const QStringList& c : copies.calls) sent << c.value(5) + u'/' + c.value(9);
    EXPECT_EQ(sent, (QStringList{"00002/00001"}));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
