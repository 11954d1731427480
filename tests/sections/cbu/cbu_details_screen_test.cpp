// The CBU further details screen over the demo property worksheet in work in a rating screen, its
// section line taken for a CBU section of each code (object 1 of location 1, its risk the weekly
// loss of income 5108): the layout and presets by section, the package and person rows in step
// with the objects, OK's findings against the limits the test keeps for the product, and the save
// with its limits in the worksheet, all or nothing.
#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/cbu/frmCHNCBUDetails.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

using F = frmCHNCBUDetails;
constexpr int kDlx = 0, kStd = 1;  // the package types' positions (in code order)

// Tests work through open(), which replaces the earlier screen, so one test can go through several
// sections. The section and risk lines are kept as store row indexes, not as sheet rows.
class CbuScreenTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to stop
        // by itself before it touches a rate screen that may not be there.
        if (HasFatalFailure()) return;
        // A message's text becomes its number in angle brackets, as in "<12136>", so the tests
        // compare numbers and not wording.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages(
            {1600, 1752, 12077, 12088, 12114, 12136, 12137, 12138, 12139, 12140, 12141, 12142, 12143, 12168, 12169, 12170}));
        ASSERT_NO_FATAL_FAILURE(addCbuElements());
        // A later line of the same level replaces an earlier one. The demo worksheet must hold a
        // line of both levels, since the indexes start at -1 and are used as subscripts right
        // after the loop.
        for (qint16 n = 0; n < giGridRowsInUse; ++n) {
            if (gaGridRows[size_t(n)].Level == u"S") section = n;
            if (gaGridRows[size_t(n)].Level == u"R") risk = n;
        }
        // The code has to be that of the product risk which addCbuElements() inserts, and it is
        // set before the grid is attached and refreshed.
        gaGridRows[size_t(risk)].RiskCd = 5108;
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), 0);
        GridSetup();
        ASSERT_EQ(GridRefresh(0), 0);
        // The cases rest on these amounts: 52 weeks at most on section 01, 12 months and 5,000 in
        // total on section 03. A 0 in lol_amt_limit sets no bound. Section 02 has no row, which
        // gives the tests a section without limits.
        server->sql("INSERT INTO tcbulol (ref_group_cd, product_cd, section_cd, pkg_type_cd, lol_per_unit_amt, "
                    "wkly_lol_per_unit_amt, prem_per_unit_amt, indemnity_limit, lol_amt_limit) VALUES "
                    "('CHN001', 'PRP01', '01', 'STD', 1000, 200, 30, 52, 0), "
                    "('CHN001', 'PRP01', '01', 'DLX', 2000, 400, 50, 52, 0), "
                    "('CHN001', 'PRP01', '03', 'STD', 1000, 0, 30, 12, 5000), "
                    "('CHN001', 'PRP01', '06', 'STD', 50000, 0, 30, 0, 0)");
    }
    // The screen goes before the base tears down what it stands on. Deleting a null pointer is
    // harmless, so a test that has already closed its screen needs no check here.
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RateCommandTest::TearDown();
    }

    // The product's sections 3 and 6 and, under each section, the weekly risk 5108 with the
    // coverages of its first risk: the section line's elements as it is taken for each code.
    void addCbuElements() {
        // Each column list serves twice: with the column's name as the INSERT's target and with a
        // literal in the same place as the SELECT's source. For "03" the target says section_cd
        // where the source says '03', so the two lists cannot get out of order.
        const QString sectionCols = QStringLiteral(
            "ref_group_cd, product_cd, %1, effective_dt, stats_table_nm, section_nm, local_nm, form_cd, "
            "mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd");
        const QString riskCols = QStringLiteral(
            "ref_group_cd, product_cd, %1, %2, effective_dt, risk_nm, local_nm, form_cd, mandatory_form_fg, "
            "sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd");
        const QString coverageCols = QStringLiteral(
            "ref_group_cd, product_cd, %1, %2, coverage_no, effective_dt, coverage_nm, local_nm, form_cd, "
            "mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, "
            "deduct_kind_cd, rate_modify_allowed, base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg");
        // QString::arg fills the lowest marker left, so the calls must come in the order parent
        // level, parent number, child level, child number: S, 3, R, 5108 puts risk 5108 under
        // section 3.
        const QString link = QStringLiteral(
            "INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, "
            "link_type_cd, effective_dt, expiry_dt) VALUES ('CHN001', 'PRP01', '%1', %2, '%3', %4, 'M', "
            "'2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000')");
        for (const char* code : {"03", "06"}) {
            server->sql(QStringLiteral("INSERT INTO tprodsect (%1) SELECT %2 FROM tprodsect WHERE product_cd = 'PRP01' "
                                       "AND section_cd = '01'")
                            .arg(sectionCols.arg("section_cd"), sectionCols.arg(QStringLiteral("'%1'").arg(code))));
            server->sql(link.arg("P").arg(0).arg("S").arg(QString::fromLatin1(code).toInt()));
        }
        // Sections 01 and 02 get the weekly risk too, though the loop above copies neither. The
        // code is text in the element tables and a number in the links: "03" there, 3 here.
        for (const char* code : {"01", "02", "03", "06"}) {
            const QString to = QStringLiteral("'%1'").arg(code);
            server->sql(QStringLiteral("INSERT INTO tprodrisk (%1) SELECT %2 FROM tprodrisk WHERE product_cd = 'PRP01' "
                                       "AND section_cd = '01' AND risk_no = 1")
                            .arg(riskCols.arg("section_cd", "risk_no"), riskCols.arg(to, "5108")));
            server->sql(QStringLiteral("INSERT INTO tprodcvrg (%1) SELECT %2 FROM tprodcvrg WHERE product_cd = 'PRP01' "
                                       "AND section_cd = '01' AND risk_no = 1")
                            .arg(coverageCols.arg("section_cd", "risk_no"), coverageCols.arg(to, "5108")));
            server->sql(link.arg("S").arg(QString::fromLatin1(code).toInt()).arg("R").arg(5108));
        }
        // A link names its parent by level and number without the section, so one pair of rows
        // gives the risk its coverages under the four sections.
        for (int cov : {1, 2}) server->sql(link.arg("R").arg(5108).arg("C").arg(cov));
        // The rows went in by plain SQL, past the product caches. These are dropped and the links
        // read again before SetUp builds the grid on them.
        ProdResetCaches();
        ASSERT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), 0);
    }

    // The screen opened from the section line, taken for a CBU section of that code.
    F* open(qint32 sectCd, const char* mode = "NS") {
        // An earlier screen is removed completely, deletions still in the event queue included,
        // before the mode and the section code change under it.
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Mode, section code, active cell and current grid row are all set before the constructor
        // runs. The changed SectCd stays in the store row until the next open().
        gstrAppMode = QString::fromLatin1(mode);
        gaGridRows[size_t(section)].SectCd = sectCd;
        // The sheet row is one more than Phys, as in worksheetLimit(). SetActiveCell takes the
        // column first.
        rate->sprRating()->SetActiveCell(2, gaGridRows[size_t(section)].Phys + 1);
        qint16 at = section;
        EXPECT_EQ(GridGetRow(at, gGridRow), 0);
        // Cleared just before the screen is made, so that a message raised while it opens still
        // counts for the test.
        boxes->clear();
        listed.clear();
        screen = new F;
        screen->show();
        return screen.data();
    }
    bool closed() {
        // Without a running event loop a deleteLater() would stay pending, so it is carried out
        // here. Closed means either that the object is gone or that it is no longer loaded. Once
        // this returns true, the F* a test holds may dangle and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // A user's edit of a cell: its value, then the grid's Change.
    static void choose(forms::Grid* g, int row, int col, int position) {
        // The Change signal is sent by hand after the value is set. Mind the order: the setters
        // take row then column, the signal column then row.
        g->setTypeComboBoxCurSel(row, col, position);
        Q_EMIT g->Change(col, row);
    }
    static void type(forms::Grid* g, int row, int col, const QString& text) {
        g->setTextMatrix(row, col, text);
        Q_EMIT g->Change(col, row);
    }
    // Construction and hazard grade chosen on a material damage section.
    static void materialDamageChosen(F* s) {
        // Position 0 is the first entry of either list. With both chosen, OK no longer reports
        // 12137 and 12138, so a material damage case can look at its own findings alone.
        s->cmbConstruction->setCurrentIndex(0);
        s->cmbRskHazardGrade->setCurrentIndex(0);
    }
    QString worksheetLimit(qint16 row) const {
        return rate->sprRating()->TextMatrix(gaGridRows[size_t(row)].Phys + 1, 6).trimmed();
    }
    QString count(const char* table) {
        // Counts the WIP's rows across its sections and locations, so rows left by an earlier case
        // would show up in a later one.
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wip_no = '0000000042'").arg(QLatin1String(table)))
            .rows[0][0].toString();
    }
    // The CBU calls of the session's trace, from its procedure name on.
    QStringList cbuCalls() const {
        // Reads the session's whole trace, so the calls of each screen opened so far in the test
        // are in the list, in order. If the file cannot be opened the list is empty.
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        // The prefix has no closing underscore, so it matches the section, package and person
        // procedures alike. What stands before the name on the line is cut off, which lets a test
        // use startsWith().
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (const int at = line.indexOf(QLatin1String("CL_CHN_TPCBU")); at >= 0) out << line.mid(at);
        return out;
    }

    // Becomes null by itself when the screen is destroyed, which is what closed() and the deletes
    // in open() and TearDown() rely on.
    QPointer<F> screen;
    qint16 section = -1, risk = -1;
};

TEST_F(CbuScreenTest, TheSectionCodeLaysTheScreenOutAndPresetsANewSection) {
    // The frame is a pointer to member because every case has a new screen; null means that none
    // of the three frames shows.
    const struct {
        qint32 sect;
        QGroupBox* F::*frame;
        const char* weeks;
        const char* months;
        int persons;
    } cases[] = {
        {1, &F::ssFraMaterialDamage, "12", "", 0},
        {3, &F::ssFraRental, "", "3", 0},
        {6, &F::ssFraPersonalAccident, "", "", 1},
        {2, nullptr, "", "", 0},
    };
    int packagesOnlyHeight = 0, materialDamageHeight = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sect);
        F* s = open(c.sect);
        // Applies the pending layout at once, as the geometry read below would otherwise not be
        // settled yet.
        s->layout()->activate();
        for (QWidget* frame : {static_cast<QWidget*>(s->ssFraMaterialDamage), static_cast<QWidget*>(s->ssFraRental),
                               static_cast<QWidget*>(s->ssFraPersonalAccident)})
            EXPECT_EQ(frame->isVisible(), c.frame && frame == s->*c.frame) << frame->objectName().toStdString();
        const QWidget* last = c.frame ? s->*c.frame : static_cast<QWidget*>(s->ssPnlCommonDtls);
        // QRect::bottom() is top + height - 1, hence the extra 1: a frame at 100 that is 50 high
        // ends at 149, and a button at 165 leaves 165 - 149 - 1 = 15 pixels, the value of 225 /
        // 15.
        EXPECT_EQ(s->cmdOK->geometry().top() - last->geometry().bottom() - 1, 225 / 15);
        EXPECT_EQ(s->cmdCancel->geometry().top(), s->cmdOK->geometry().top());
        if (c.sect == 1) materialDamageHeight = s->height();
        if (c.sect == 2) packagesOnlyHeight = s->height();
        EXPECT_EQ(s->txtIndemnityPd->text(), QLatin1String(c.weeks));
        EXPECT_EQ(s->txtRentalIndemnityPd->text(), QLatin1String(c.months));
        // One empty package row; a personal accident section also a person, related as "001".
        EXPECT_EQ(s->sprdGenDtls->MaxRows(), 1);
        EXPECT_EQ(s->objCBU->getColPkgSize(), 1);
        // -1 is a combo cell with nothing chosen: the new row does not start with the first
        // package type, which is position 0.
        EXPECT_EQ(s->sprdGenDtls->TypeComboBoxCurSel(1, F::kColPkgType), -1);
        EXPECT_EQ(s->sprdGenDtls->CellBackColor(1, F::kColPkgType), 0x00FFFF);
        EXPECT_EQ(s->objCBU->getColPerSize(), c.persons);
        if (c.persons) {
            // Objects are counted from 1 like the grid's rows, so row and object share an index.
            // The preset has to be in both the object and the cell.
            EXPECT_EQ(s->objCBU->getPer(1)->relationshipCd, "001");
            EXPECT_EQ(s->sprdSect6Dtls->TypeComboBoxCurSel(1, F::kColRelationship), 1);
        }
    }
    EXPECT_LT(packagesOnlyHeight, materialDamageHeight);
}

TEST_F(CbuScreenTest, RowsAndObjectsStayInStep) {
    F* s = open(2);
    forms::Grid* g = s->sprdGenDtls;
    // The screen opens with one row, so four clicks make five. They get 10, 20, 30, 40 and 50
    // units, which lets a row be known by its units after the deletion.
    for (int i = 0; i < 4; ++i) s->cmdGenDtlAdd->click();
    for (int row = 1; row <= 5; ++row) type(g, row, F::kColUnits, QString::number(row * 10));
    // Delete takes the row of the active cell, here row 3 with 30 units. What remains is 10, 20,
    // 40, 50, so package 3 must now be the one with 40, and the 30 must be first among the
    // deleted.
    g->SetActiveCell(F::kColUnits, 3);
    s->cmdGenDtlDel->click();
    ASSERT_EQ(g->MaxRows(), 4);
    ASSERT_EQ(s->objCBU->getColPkgSize(), 4);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g->TextMatrix(row, F::kColUnits), QString::number(s->objCBU->getPkg(row)->unitCnt));
    }
    EXPECT_EQ(s->objCBU->getPkg(3)->unitCnt, 40);
    EXPECT_EQ(s->objCBU->getDelPkg(1)->unitCnt, 30);
    // An emptied units cell is no units.
    type(g, 2, F::kColUnits, "");
    EXPECT_EQ(s->objCBU->getPkg(2)->unitCnt, 0);
}

TEST_F(CbuScreenTest, APackageTypeOfAnotherPackageIsRefusedAndTheCellPutBack) {
    F* s = open(2);
    forms::Grid* g = s->sprdGenDtls;
    s->cmdGenDtlAdd->click();
    choose(g, 1, F::kColPkgType, kStd);
    choose(g, 1, F::kColPkgType, kStd);  // its own type again is no duplicate
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The second row had no type before, so the refusal has to bring the cell back to no choice
    // and leave the object's code empty.
    choose(g, 2, F::kColPkgType, kStd);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->boxes()[0].text, "<12136>");
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbExclamation);
    EXPECT_EQ(g->TypeComboBoxCurSel(2, F::kColPkgType), -1);
    EXPECT_TRUE(s->objCBU->getPkg(2)->pkgTypeCd.isEmpty());
    choose(g, 2, F::kColPkgType, kDlx);
    // The same refusal on a row that already has a type: the cell goes back to STD, not to empty,
    // and neither object changes.
    choose(g, 1, F::kColPkgType, kDlx);
    EXPECT_EQ(boxes->boxes().size(), 2);
    EXPECT_EQ(g->TypeComboBoxCurSel(1, F::kColPkgType), kStd);
    EXPECT_EQ(s->objCBU->getPkg(1)->pkgTypeCd, "STD");
    EXPECT_EQ(s->objCBU->getPkg(2)->pkgTypeCd, "DLX");
}

TEST_F(CbuScreenTest, OkListsEveryMissingEntryAndLimitPassedAndWritesNothing) {
    // A finding on a package row carries the row number between two messages: row(12140, 1) is
    // "<12140> 1 <12088>".
    const auto row = [](int message, int r) { return QStringLiteral("<%1> %2 <12088>").arg(message).arg(r); };
    const struct {
        const char* name;
        qint32 sect;
        // Makes the user's entries on the freshly opened screen. The expected lines are compared
        // in order; an empty list means that OK has to accept the entries and close.
        std::function<void(F*)> enter;
        QStringList lines;
    } cases[] = {
        {"nothing entered on material damage", 1,
         [](F* s) { s->txtIndemnityPd->clear(); },
         {"<12077>", "<12137>", "<12138>", row(12139, 1), row(12140, 1)}},
        {"more weeks than the section allows", 1,
         [](F* s) {
             materialDamageChosen(s);
             s->txtIndemnityPd->setText("60");
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "2");
         },
         {"<12168> 52."}},
        {"a second row without its type, a first without units", 1,
         [](F* s) {
             // The findings go row by row, not by kind: the missing units of row 1 come before the
             // missing type of row 2.
             materialDamageChosen(s);
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             s->cmdGenDtlAdd->click();
             type(s->sprdGenDtls, 2, F::kColUnits, "1");
         },
         {row(12140, 1), row(12139, 2)}},
        {"0 units typed", 2,
         [](F* s) {
             // A typed 0 gives the same finding as a cell left empty.
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "0");
         },
         {row(12140, 1)}},
        {"3 months of 2 units at 1,000: 6,000 over 5,000", 3,
         [](F* s) {
             // The 3 months are the screen's own preset for this section; the case enters just the
             // type and the units.
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "2");
         },
         {"<12170> 5000."}},
        {"more months than the section allows, which passes its total too", 3,
         [](F* s) {
             // 13 months pass the 12 allowed, and 13 x 1 unit at 1,000 is 13,000, over the 5,000
             // in total. Both are reported, as the first finding does not end the checks.
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "1");
             s->txtRentalIndemnityPd->setText("13");
         },
         {"<12169> 12.", "<12170> 5000."}},
        {"no package rows", 3,
         [](F* s) {
             s->sprdGenDtls->SetActiveCell(1, 1);
             s->cmdGenDtlDel->click();
         },
         {"<12143>"}},
        {"an empty first person is found once", 6,
         [](F* s) {
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "1");
             // Row 1 opens related as "001", at position 1, and would not count as empty. Position
             // 0 takes that away, and the same is done to the second row, so two empty persons
             // stand against one finding.
             choose(s->sprdSect6Dtls, 1, F::kColRelationship, 0);
             s->cmdSect6DtlAdd->click();
             choose(s->sprdSect6Dtls, 2, F::kColRelationship, 0);
         },
         {"<12114>"}},
        {"a person with a note alone is not empty", 6,
         [](F* s) {
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "1");
             choose(s->sprdSect6Dtls, 1, F::kColRelationship, 0);
             type(s->sprdSect6Dtls, 1, F::kColNote, "note");
         },
         {}},
        {"no person rows", 6,
         [](F* s) {
             choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
             type(s->sprdGenDtls, 1, F::kColUnits, "1");
             s->sprdSect6Dtls->SetActiveCell(1, 1);
             s->cmdSect6DtlDel->click();
         },
         {"<12142>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F* s = open(c.sect);
        c.enter(s);
        // Drops what was listed while the entries were made, leaving OK's own findings.
        listed.clear();
        s->cmdOK->click();
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(closed());
            // An accepted case has stored its rows. They have to go, or the next section opened
            // would show them and the count of 0 below would fail.
            server->sql("DELETE FROM tpcbupkgw");
            server->sql("DELETE FROM tpcbuperw");
            continue;
        }
        EXPECT_EQ(listed, c.lines);
        EXPECT_FALSE(closed());
        EXPECT_EQ(count("tpcbupkgw"), "0");
    }
}

TEST_F(CbuScreenTest, OkWritesTheDetailsAndPutsTheLimitsIntoTheWorksheet) {
    // 3 units at 1,000 and 200 a week for 12 weeks: 3,000 on the section, 7,200 on its weekly risk.
    F* s = open(1);
    materialDamageChosen(s);
    choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
    type(s->sprdGenDtls, 1, F::kColUnits, "3");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << boxes->texts().join(" | ").toStdString() << listed.join(" | ").toStdString();
    // The sheet and the store row are checked separately, since the limit has to reach both. The
    // risk's amount is 200 x 3 units x 12 weeks = 7,200.
    EXPECT_EQ(gaGridRows[size_t(section)].PerOccLimit, Currency::fromWhole(1000) * 3);
    EXPECT_EQ(gaGridRows[size_t(risk)].PerOccLimit, Currency::fromWhole(200) * 3 * 12);
    EXPECT_EQ(worksheetLimit(section).remove(u','), "3000.00");
    EXPECT_EQ(worksheetLimit(risk).remove(u','), "7200.00");
    EXPECT_TRUE(gaGridRows[size_t(section)].RiskChanged);
    // The new package was -1 in its object and is stored as number 1.
    EXPECT_EQ(server->sql("SELECT pkg_no, pkg_type_cd, unit_cnt FROM tpcbupkgw WHERE wip_no = '0000000042' AND "
                          "loc_no = 1 AND sect_no = 1")
                  .rows,
              (QVector<QVariantList>{{1, "STD", 3}}));
    EXPECT_EQ(server->sql("SELECT construction_cd, hazard_grade_cd, wkly_indemnity_pd FROM tpcbusectw").rows.size(), 1);

    // Opened again it shows what was stored; a second OK writes the same package again.
    s = open(1);
    EXPECT_EQ(s->sprdGenDtls->TypeComboBoxCurSel(1, F::kColPkgType), kStd);
    EXPECT_EQ(s->sprdGenDtls->TextMatrix(1, F::kColUnits), "3");
    EXPECT_EQ(s->txtIndemnityPd->text(), "12");
    EXPECT_EQ(s->cmbConstruction->currentIndex(), 0);
    s->cmdOK->click();
    ASSERT_TRUE(closed());
    // Still one row in either table: saving a package that was read from the table replaces it and
    // does not add another.
    EXPECT_EQ(count("tpcbupkgw"), "1");
    EXPECT_EQ(count("tpcbusectw"), "1");

    // Rental: 3 months of 2 units at 1,000.
    server->sql("UPDATE tcbulol SET lol_amt_limit = 0");
    // The worksheet line keeps its section number 1 whatever code it is taken for, so the material
    // damage rows would be read for the rental section too. Without them it opens new, with 3
    // months preset.
    server->sql("DELETE FROM tpcbupkgw");
    server->sql("DELETE FROM tpcbusectw");
    s = open(3);
    choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
    type(s->sprdGenDtls, 1, F::kColUnits, "2");
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString();
    // 1,000 x 2 x 3 is 6,000, which OK accepts now that the limit of 5,000 is set to 0.
    EXPECT_EQ(gaGridRows[size_t(section)].PerOccLimit, Currency::fromWhole(1000) * 2 * 3);
}

TEST_F(CbuScreenTest, ADeletedNewPackageIsDeletedAsNumberMinusOneAndNotWritten) {
    F* s = open(2);
    choose(s->sprdGenDtls, 1, F::kColPkgType, kStd);
    type(s->sprdGenDtls, 1, F::kColUnits, "1");
    s->cmdGenDtlAdd->click();
    // Column 1, row 2: the row just added, which was never stored.
    s->sprdGenDtls->SetActiveCell(1, 2);
    s->cmdGenDtlDel->click();
    s->cmdOK->click();
    ASSERT_TRUE(closed()) << listed.join(" | ").toStdString();
    const QStringList calls = cbuCalls();
    ASSERT_EQ(calls.size(), 3) << calls.join("\n").toStdString();  // the read, the delete, the insert
    // The deletion is sent even so, with -1 as the package number, and comes before the insert of
    // the package that stays.
    EXPECT_TRUE(calls[1].startsWith("CL_CHN_TPCBUPKGW_PRD '0000000042', '01', 1, 1, -1, 'NS'")) << calls[1].toStdString();
    EXPECT_TRUE(calls[2].startsWith("CL_CHN_TPCBUPKGW_PRI")) << calls[2].toStdString();
    EXPECT_EQ(count("tpcbupkgw"), "1");
    // A section with no limits row for the package: no bound and no limit.
    EXPECT_EQ(gaGridRows[size_t(section)].PerOccLimit, Currency());
}

TEST_F(CbuScreenTest, ARefusedPersonLeavesEveryCbuRowAsItWasAndTheScreenOpen) {
    // Both rows are put in before the screen opens, so it takes them for stored ones and OK has
    // something to lose.
    server->sql("INSERT INTO tpcbupkgw (wip_no, wip_iter_no, loc_no, sect_no, pkg_no, pkg_type_cd, unit_cnt) "
                "VALUES ('0000000042', '01', 1, 1, 1, 'STD', 2)");
    server->sql("INSERT INTO tpcbuperw (wip_no, wip_iter_no, loc_no, sect_no, breakdown_no, insured_nm, "
                "relationship_cd) VALUES ('0000000042', '01', 1, 1, 1, 'Li Wei', '001')");
    F* s = open(6);
    ASSERT_EQ(s->objCBU->getColPerSize(), 1);
    EXPECT_EQ(s->sprdSect6Dtls->TextMatrix(1, F::kColInsured), "Li Wei");
    // A valid change of the package and a valid new person go with the refused one, so the test
    // shows that these are undone as well.
    type(s->sprdGenDtls, 1, F::kColUnits, "5");
    s->cmdSect6DtlAdd->click();
    type(s->sprdSect6Dtls, 2, F::kColInsured, "Zhang Min");
    // A relationship the office has since taken off its list.
    s->objCBU->getPer(1)->relationshipCd = "999";
    // Person 1 is refused for the code 999. The package must still have 2 units, not 5, and Li Wei
    // must be the one person, still with 001.
    s->cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(server->sql("SELECT unit_cnt FROM tpcbupkgw WHERE wip_no = '0000000042'").rows,
              (QVector<QVariantList>{{2}}));
    EXPECT_EQ(server->sql("SELECT insured_nm, relationship_cd FROM tpcbuperw WHERE wip_no = '0000000042'").rows,
              (QVector<QVariantList>{{"Li Wei", "001"}}));
    EXPECT_EQ(s->objCBU->getPer(2)->breakdownNo, -1);  // the rolled-back number is not kept
    // The line's limit is what it was before; 5 units at 50,000 would have made it 250,000.
    EXPECT_EQ(gaGridRows[size_t(section)].PerOccLimit, Currency::fromWhole(2000000));
}

TEST_F(CbuScreenTest, AnEnquiryShowsTheStoredRowsGreyAndOkOnlyCloses) {
    // An enquiry reads tpcbupkg, where a row is found by policy, certificate, renewal and
    // endorsement numbers, and not the work table tpcbupkgw that the other tests use.
    server->sql("INSERT INTO tpcbupkg (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
                "renewal_cert_no, endorsement_no, loc_no, sect_no, pkg_no, pkg_type_cd, unit_cnt) VALUES "
                "('W0000000BD', '01', '001', 'P000000050', 0, '000000', 0, 1, 1, 4, 'DLX', 9)");
    // Part of the key of the row above, so it must be set before the screen opens and reads.
    gstrRenewalCertNo = "000000";
    F* s = open(6, "QS");
    ASSERT_EQ(s->objCBU->getColPkgSize(), 1);
    EXPECT_EQ(s->sprdGenDtls->TypeComboBoxCurSel(1, F::kColPkgType), kDlx);
    for (QPushButton* b : {s->cmdGenDtlAdd, s->cmdGenDtlDel, s->cmdSect6DtlAdd, s->cmdSect6DtlDel})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The frame itself stays enabled; the four buttons are switched off one by one.
    EXPECT_TRUE(s->ssFraPersonalAccident->isEnabled());
    s->cmdOK->click();
    EXPECT_TRUE(closed());
    // No insert was sent, and the line below checks that closing asked nothing and reported
    // nothing.
    EXPECT_TRUE(cbuCalls().filter("_PRI").isEmpty());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
