/*
 * Deletes and restores worksheet rows in two stages and checks both. GridMarkRowDeleted and
 * GridUndeleteRow only set flags on a row and its subtree and retotal; GridDeleteFromWip and
 * GridUndeleteFromWip later carry those flags to the records in work. The flags must therefore be
 * set before the matching save call, and they outlast a failed save so that it can be tried again.
 * CoverageExists decides the path: a stored row waits for the save, one never stored is dropped by
 * GridCompact. Failures on the server are brought about by renaming a table or clearing a WIP
 * number.
 */
#include "worksheet/griddelete.h"

#include "common/globals.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridtotals.h"

#include <QSet>

namespace koru::test {
namespace KORU_FILE_NS {

// The property product's worksheet, every row stored in WIP 0000000042/01 unless said otherwise
// (element codes equal the object numbers):
//   location 1
//     section 1 Material Damage (mandatory)
//       risk 1 Buildings (mandatory): coverage 1 Fire (mandatory, premium 100), coverage 2 Flood (50)
//       risk 2 Contents: coverage 1 Fire (premium 30)
//   location 2
//     section 2 Business Interruption: risk 1 Gross Profit: coverage 1 (premium 70)
class GridDeleteTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        propertyInWork();
        if (HasFatalFailure()) return;
        gstrPolicyNo = QStringLiteral("P000000001");
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        // Parents are added before their children, because each add needs the parent's row number.
        // The location must come first: it has to be row 1, which the cancellation description
        // depends on.
        loc1 = add("L", 0, 1);
        sect1 = add("S", loc1, 1, 1);
        risk1 = add("R", sect1, 1, 1, 1);
        fire = add("C", risk1, 1, 1, 1, 1, 100);
        flood = add("C", risk1, 1, 1, 1, 2, 50);
        risk2 = add("R", sect1, 1, 1, 2);
        contents = add("C", risk2, 1, 1, 2, 1, 30);
        loc2 = add("L", 0, 2);
        sect2 = add("S", loc2, 2, 2);
        risk3 = add("R", sect2, 2, 2, 1);
        profit = add("C", risk3, 2, 2, 1, 1, 70);
        // Only the coverages were given premiums. This brings them up to the policy row as 100 +
        // 50 + 30 + 70 = 250, the figure the tests start from.
        ASSERT_EQ(GridUpdateTotals(), kGridOk);
    }
    void TearDown() override {
        // Some tests install lambdas that refer to their own local lists, so the hooks must be
        // emptied before another test can call them.
        GridDeleteNeighbours() = GridDeleteHooks{};
        GridHooks() = GridStandardHooks();
        ProductSessionTest::TearDown();
    }

    // A row of the worksheet, stored in the work grid unless `stored` is false.
    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect = 0, qint32 risk = 0, qint32 cov = 0,
               qint64 premium = 0, bool stored = true) {
        const qint16 n = addRow(level, parent, loc, sect, risk, cov, [&](GridRow& row) {
            row.Premium = Currency::fromWhole(premium);
            // The flag and the record inserted below have to agree, since the delete takes a
            // different path for stored and unstored rows.
            row.CoverageExists = stored;
        });
        if (stored)
            server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                       "sect_cd, risk_cd, cov_cd, level_cd) VALUES ('0000000042', '01', ?, ?, ?, ?, "
                                       "?, ?, ?, ?)"),
                        {loc, sect, risk, cov, sect, risk, cov, QString::fromLatin1(level)});
        return n;
    }

    const GridRow& at(qint16 n) const { return gaGridRows[size_t(n)]; }

    // The rows of the work grid of WIP 42 that are marked deleted, as "loc/sect/risk/cov".
    QSet<QString> deletedInWork() {
        // A level that does not apply reads 0, so "1/1/2/0" is the risk itself and "1/1/2/1" its
        // first coverage.
        const auto r = server->sql(QStringLiteral("SELECT loc_no, sect_no, risk_no, cov_no FROM twrkgrid WHERE "
                                                  "wip_no = '0000000042' AND deleted_fg = 'Y'"));
        QSet<QString> out;
        for (const auto& row : r.rows)
            out << QStringLiteral("%1/%2/%3/%4").arg(row[0].toInt()).arg(row[1].toInt()).arg(row[2].toInt()).arg(
                       row[3].toInt());
        return out;
    }

public:
    // Public because the case tables take pointers such as &GridDeleteTest::loc1. Each test is a
    // derived class, and C++ does not let it form a pointer to a protected member through the
    // base's name.
    qint16 loc1 = 0, sect1 = 0, risk1 = 0, fire = 0, flood = 0, risk2 = 0, contents = 0, loc2 = 0, sect2 = 0,
           risk3 = 0, profit = 0;
};

TEST_F(GridDeleteTest, ValidationFollowsTheProductsMandatoryLinks) {
    const struct {
        const char* what;
        qint16 GridDeleteTest::*row;
        qint16 result;
    } cases[] = {
        {"location", &GridDeleteTest::loc1, kGridOk},
        {"Material Damage under the policy", &GridDeleteTest::sect1, kGridNotAllowed},
        {"Buildings under Material Damage", &GridDeleteTest::risk1, kGridNotAllowed},
        {"Fire under Buildings", &GridDeleteTest::fire, kGridNotAllowed},
        {"Flood", &GridDeleteTest::flood, kGridOk},
        {"Contents", &GridDeleteTest::risk2, kGridOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GridValidateDelete(at(this->*c.row)), c.result);
    }
    // Row 0, the policy, can never be deleted: validation answers kGridNoSuchRow for it, while
    // marking it gives kGridBadRowIndex, as the next test shows.
    GridRow policy = at(0);
    EXPECT_EQ(GridValidateDelete(policy), kGridNoSuchRow);
    ASSERT_EQ(GridMarkRowDeleted(flood), kGridOk);
    EXPECT_EQ(GridValidateDelete(at(flood)), kGridAlreadyDeleted);
    EXPECT_TRUE(boxes->boxes().isEmpty()) << "refusals are results, not boxes";
}

TEST_F(GridDeleteTest, DeletingMarksTheSubtreeAndRetotals) {
    EXPECT_EQ(at(0).Premium, Money("250"));
    ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
    // Only risk2 was named in the call; its coverage must carry the same flags. The deleted flag
    // is kept twice, on the row and on its display line, and both are checked.
    for (qint16 n : {risk2, contents}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(at(n).Deleted);
        EXPECT_TRUE(gaGridLines[size_t(at(n).Phys)].Deleted);
        EXPECT_FALSE(at(n).DestroyPending) << "a stored row waits for the save";
    }
    EXPECT_FALSE(at(risk1).Deleted);
    // The coverage under Contents took its 30 with it: 250 - 30 = 220.
    EXPECT_EQ(at(0).Premium, Money("220"));
    // Stored and deleted already: nothing happens.
    EXPECT_EQ(GridMarkRowDeleted(risk2), kGridOk);

    const struct {
        // The three edges of the valid range: the policy row, a negative index, and the first
        // index past the last row in use.
        qint16 n;
        qint16 result;
    } refused[] = {{0, kGridBadRowIndex}, {-1, kGridBadRowIndex}, {giGridRowsInUse, kGridBadRowIndex}};
    for (const auto& c : refused) EXPECT_EQ(GridMarkRowDeleted(c.n), c.result) << c.n;
}

TEST_F(GridDeleteTest, RowsNeverStoredGoAtTheNextCompaction) {
    const qint16 risk = add("R", sect2, 2, 2, 2, 0, 0, false);
    const qint16 cov = add("C", risk, 2, 2, 2, 1, 15, false);
    const qint16 before = giGridRowsInUse;
    // Its coverage was deleted on its own first: the risk's delete still takes the whole subtree.
    ASSERT_EQ(GridMarkRowDeleted(cov), kGridOk);
    EXPECT_EQ(GridMarkRowDeleted(cov), kGridAlreadyDeleted);
    ASSERT_EQ(GridMarkRowDeleted(risk), kGridOk);
    EXPECT_TRUE(at(risk).Deleted && at(risk).DestroyPending && gaGridLines[size_t(at(risk).Phys)].DestroyPending);
    EXPECT_TRUE(at(cov).DestroyPending);
    ASSERT_EQ(GridCompact(), kGridOk);
    EXPECT_EQ(giGridRowsInUse, before - 2);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(GridDeleteTest, UndeleteBringsTheSubtreeBackUnlessAKeyOrAnExclusiveLinkStandsInTheWay) {
    ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
    EXPECT_EQ(GridValidateUndelete(at(risk2)), kGridOk);
    // Undelete covers the same subtree as the delete did and adds the premium back. It also sets
    // Changed and UndeletePending, since the records in work may be marked deleted by then.
    ASSERT_EQ(GridUndeleteRow(risk2), kGridOk);
    for (qint16 n : {risk2, contents}) {
        EXPECT_FALSE(at(n).Deleted);
        EXPECT_TRUE(at(n).Changed && at(n).UndeletePending) << "the save restores its records";
    }
    EXPECT_EQ(at(0).Premium, Money("250"));
    // A live row cannot be undeleted; both the action and its validation say so with
    // kGridNotAllowed.
    EXPECT_EQ(GridUndeleteRow(risk2), kGridNotAllowed);
    EXPECT_EQ(GridValidateUndelete(at(risk2)), kGridNotAllowed);

    // Flood excludes earthquake, which came in after the flood was deleted.
    ASSERT_EQ(GridMarkRowDeleted(flood), kGridOk);
    const qint16 quake = add("C", risk1, 1, 1, 1, 3, 0, false);
    // Despite its name, kGridAlreadyDeleted is here the answer for an exclusive link that stands
    // in the way. A key taken by another row gives kGridNotAllowed.
    EXPECT_EQ(GridValidateUndelete(at(flood)), kGridAlreadyDeleted);
    // Deleted or not, the earthquake still forbids it.
    ASSERT_EQ(GridMarkRowDeleted(quake), kGridOk);
    EXPECT_EQ(GridValidateUndelete(at(flood)), kGridAlreadyDeleted);

    // Contents deleted, and a new Contents row took its key.
    ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
    add("R", sect1, 1, 1, 2, 0, 0, false);
    EXPECT_EQ(GridValidateUndelete(at(risk2)), kGridNotAllowed);
}

TEST_F(GridDeleteTest, AnUndeletedNewRowSurvivesTheCompaction) {
    const qint16 risk = add("R", sect2, 2, 2, 2, 0, 0, false);
    ASSERT_EQ(GridMarkRowDeleted(risk), kGridOk);
    // Deleting the unstored row had marked it for destruction. The undelete must clear that mark
    // too, otherwise the compaction below would drop a live row.
    ASSERT_EQ(GridUndeleteRow(risk), kGridOk);
    const qint16 before = giGridRowsInUse;
    ASSERT_EQ(GridCompact(), kGridOk);
    EXPECT_EQ(giGridRowsInUse, before);
    qint16 found = -1;
    // The key is location 2, section 2 and risk 2, each padded with zeros. Finding it shows that
    // the row can still be reached by key after the compaction.
    EXPECT_EQ(GridFindRowUndel(QStringLiteral("L0002S02R00002"), found), kGridOk);
}

TEST_F(GridDeleteTest, TheLastCoveragesAndTheLastLocationAreKept) {
    const struct {
        const char* what;
        const char* mode;
        std::vector<qint16 GridDeleteTest::*> deletedFirst;
        qint16 GridDeleteTest::*row;
        qint16 result;
    } cases[] = {
        {"a location, coverages left elsewhere", "ES", {}, &GridDeleteTest::loc1, 0},
        {"the risk with the last coverages, endorsement", "ES", {&GridDeleteTest::loc2, &GridDeleteTest::risk2},
         &GridDeleteTest::risk1, 1},
        {"the same in new business", "NS", {&GridDeleteTest::loc2, &GridDeleteTest::risk2}, &GridDeleteTest::risk1, 0},
        {"the same in a renewal", "RS", {&GridDeleteTest::loc2, &GridDeleteTest::risk2}, &GridDeleteTest::risk1, 0},
        // The coverages two levels below count as gone with the section.
        {"the section over the last coverages", "ES", {&GridDeleteTest::loc2}, &GridDeleteTest::sect1, 1},
        {"the only location, new business", "NS", {&GridDeleteTest::loc2}, &GridDeleteTest::loc1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one worksheet, so the deleted flags are cleared straight in the store.
        // Each case then deletes its own rows on top of a full worksheet.
        for (qint16 n = 1; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].Deleted = false;
        for (auto member : c.deletedFirst) ASSERT_EQ(GridMarkRowDeleted(this->*member), kGridOk);
        gstrAppMode = QString::fromLatin1(c.mode);
        boxes->clear();
        EXPECT_EQ(GridValidateRemainingRows(at(this->*c.row)), c.result);
        // The expected result serves as the box count as well: 0 means allowed and silent, 1 means
        // refused with one box.
        ASSERT_EQ(boxes->boxes().size(), c.result);
        for (const auto& box : boxes->boxes()) {
            EXPECT_EQ(box.icon(), forms::vbCritical);
            EXPECT_EQ(box.title, gstrAppTitle);
        }
    }
    // Both refusals at once: the only location of an endorsement holding the last coverages.
    for (qint16 n = 1; n < giGridRowsInUse; ++n) gaGridRows[size_t(n)].Deleted = false;
    ASSERT_EQ(GridMarkRowDeleted(loc2), kGridOk);
    gstrAppMode = QStringLiteral("ES");
    boxes->clear();
    // The result stays 1 although two rules refuse, so it says that the delete is refused and does
    // not count the reasons.
    EXPECT_EQ(GridValidateRemainingRows(at(loc1)), 1);
    EXPECT_EQ(boxes->boxes().size(), 2);
}

TEST_F(GridDeleteTest, TheSaveDeletesAndRestoresTheRecordsInWork) {
    QStringList stats, reins, lad;
    // Each hook only notes its call and reports success, so the lists show which neighbours the
    // save tells, for which numbers and how often. Deletes of statistics are noted with "-" and
    // restores with "+".
    GridDeleteNeighbours().deleteStatTables = [&](const GridRow& r) {
        stats << "-" + QString::number(r.LocNo) + "/" + QString::number(r.SectNo);
        return qint16(0);
    };
    GridDeleteNeighbours().unDeleteStatTables = [&](const GridRow& r) {
        stats << "+" + QString::number(r.LocNo) + "/" + QString::number(r.SectNo);
        return qint16(0);
    };
    GridDeleteNeighbours().deleteSyncReins = [&](qint32 l, qint32 s, qint32 r, qint32 c, const QString& level) {
        reins << QStringLiteral("%1/%2/%3/%4 %5").arg(l).arg(s).arg(r).arg(c).arg(level);
        return qint16(0);
    };
    GridDeleteNeighbours().deleteLocationLAD = [&](const QString& wip, const QString& iteration, qint32 l) {
        lad << wip + "/" + iteration + "/" + QString::number(l);
        return true;
    };
    gstrAppMode = QStringLiteral("ES");
    gstrCancelTypeDesc = QStringLiteral("Sold the building");

    ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
    // The risk and its coverage are both marked, yet reinsurance is told once, for the top row
    // with its level. Statistics are told of the section the risk belongs to, and the location's
    // details are not touched by a delete below location level.
    EXPECT_EQ(GridDeleteFromWip(risk2), kGridOk);
    EXPECT_EQ(deletedInWork(), (QSet<QString>{"1/1/2/0", "1/1/2/1"}));
    EXPECT_EQ(stats, QStringList{"-1/1"});
    EXPECT_EQ(reins, QStringList{"1/1/2/0 R"});
    EXPECT_TRUE(lad.isEmpty());
    // Only the worksheet's first location carries the cancellation's description.
    EXPECT_EQ(server->sql(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE cancel_type_desc IS NOT NULL"))
                  .rows[0][0]
                  .toInt(),
              0);

    stats.clear();
    // The description goes with row 1 only, so the counts below mean nothing unless loc1 is that
    // row.
    ASSERT_EQ(loc1, 1);
    ASSERT_EQ(GridMarkRowDeleted(loc1), kGridOk);
    EXPECT_EQ(GridDeleteFromWip(loc1), kGridOk);
    EXPECT_EQ(stats, QStringList{"-1/1"}) << "the sections of that location only";
    EXPECT_EQ(lad, QStringList{"0000000042/01/1"});
    // Location 1 holds one location, one section, two risks and three coverages. Two of these were
    // marked by the first delete and now carry the description as well.
    EXPECT_EQ(deletedInWork().size(), 7);
    EXPECT_EQ(server->sql(QStringLiteral("SELECT COUNT(*) FROM twrkgrid WHERE cancel_type_desc = 'Sold the building'"))
                  .rows[0][0]
                  .toInt(),
              7);

    stats.clear();
    ASSERT_EQ(GridUndeleteRow(loc1), kGridOk);
    // The restore answers 1 for success, unlike the delete, which answers kGridOk.
    EXPECT_EQ(GridUndeleteFromWip(loc1), 1);
    EXPECT_TRUE(deletedInWork().isEmpty());
    EXPECT_EQ(stats, QStringList{"+1/1"});
    EXPECT_FALSE(at(loc1).Changed || at(loc1).UndeletePending) << "restored: nothing left to do";
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(GridDeleteTest, AFailedRestoreKeepsTheRowForTheNextSave) {
    gstrAppMode = QStringLiteral("ES");
    ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
    ASSERT_EQ(GridDeleteFromWip(risk2), kGridOk);
    ASSERT_EQ(GridUndeleteRow(risk2), kGridOk);

    // The server refuses the restore (no WIP): the flags stay and the records stay deleted.
    gstrWipIterNo.clear();
    EXPECT_NE(GridUndeleteFromWip(risk2), 1);
    EXPECT_TRUE(at(risk2).Changed && at(risk2).UndeletePending);
    EXPECT_EQ(deletedInWork().size(), 2);
    // A delete the server refuses is not reported as done either.
    ASSERT_EQ(GridMarkRowDeleted(flood), kGridOk);
    EXPECT_EQ(GridDeleteFromWip(flood), kGridNotAllowed);

    // With the number back, the same call succeeds because the flags were kept. Flood's refused
    // delete left no mark, so nothing in work is deleted at the end.
    gstrWipIterNo = QStringLiteral("01");
    EXPECT_EQ(GridUndeleteFromWip(risk2), 1);
    EXPECT_FALSE(at(risk2).Changed || at(risk2).UndeletePending);
    EXPECT_TRUE(deletedInWork().isEmpty());
}

// The row's endorsements and adjustment factors go with it: when either delete fails, the row is
// not deleted either, and the failure is reported.
TEST_F(GridDeleteTest, ARowWhoseEndorsementsOrFactorsCannotGoStaysAsItWas) {
    for (const char* table : {"tpolstenw", "tadjfactw"}) {
        SCOPED_TRACE(table);
        ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
        // Renaming the table makes the statement on it fail while the row's own records can still
        // be written. This shows that the two belong to one unit and are undone together.
        server->sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1_gone").arg(QLatin1String(table)));
        EXPECT_EQ(GridDeleteFromWip(risk2), kGridNotAllowed);
        EXPECT_TRUE(deletedInWork().isEmpty()) << "the row's own delete was undone";
        EXPECT_FALSE(boxes->boxes().isEmpty()) << "the server's refusal is shown";
        boxes->clear();
        server->sql(QStringLiteral("ALTER TABLE %1_gone RENAME TO %1").arg(QLatin1String(table)));
        // Brings the row back in the worksheet, so the next round can delete it afresh.
        ASSERT_EQ(GridUndeleteRow(risk2), kGridOk);
    }
    // With both tables in place again the same delete goes through, so the refusals above came
    // from the tables and not from the row.
    ASSERT_EQ(GridMarkRowDeleted(risk2), kGridOk);
    EXPECT_EQ(GridDeleteFromWip(risk2), kGridOk);
    EXPECT_EQ(deletedInWork(), (QSet<QString>{"1/1/2/0", "1/1/2/1"}));
}

// In an endorsement a row without a deductible keeps its old record, marked deleted with the new
// status text; blanks count as none. With a deductible such as "1,000", or in new business and
// renewal, the record is removed outright.
TEST_F(GridDeleteTest, DeductiblesAreClearedOrMarkedBeforeTheyAreWrittenAgain) {
    const struct {
        const char* mode;
        QVariant deductible;
        bool removed;  // else marked cleared
    } cases[] = {
        {"ES", QStringLiteral("1,000"), true},
        {"ES", QString(), false},
        {"ES", QStringLiteral("   "), false},
        {"NS", QString(), true},
        {"RS", QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " '" + c.deductible.toString().toStdString() + "'");
        server->sql(QStringLiteral("DELETE FROM tdeductw"));
        // The record carries flood's numbers, 1/1/1/2, because the row passed below is a copy of
        // flood. Only that copy gets the deductible, so the worksheet stays as it was for the next
        // case.
        server->sql(QStringLiteral("INSERT INTO tdeductw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "deduct_seq_no) VALUES ('0000000042', '01', 1, 1, 1, 2, 1)"));
        gstrAppMode = QString::fromLatin1(c.mode);
        GridRow row = at(flood);
        row.Deductible = c.deductible;
        ASSERT_EQ(GridDeductResumeWip(row, QStringLiteral("  YC Y    Y ")), kGridOk);
        const auto left = server->sql(QStringLiteral("SELECT deleted_fg, row_status_txt FROM tdeductw"));
        if (c.removed) {
            EXPECT_TRUE(left.rows.isEmpty());
        } else {
            ASSERT_EQ(left.rows.size(), 1);
            EXPECT_EQ(left.rows[0][0].toString(), QStringLiteral("Y"));
            // The status text loses its trailing blank but keeps the two leading ones. Its
            // characters keep their places, so it must not be trimmed at the front.
            EXPECT_EQ(left.rows[0][1].toString(), QStringLiteral("  YC Y    Y"));
        }
    }
}

// Location 1 with what hangs off it in work: its CRESTA sub-zone, a standard endorsement and an
// adjustment factor of its section.
class LocationRowDeleteTest : public GridDeleteTest {
protected:
    void SetUp() override {
        GridDeleteTest::SetUp();
        // The inserts below need the WIP and rows made by the base SetUp, so they are skipped when
        // it failed.
        if (HasFatalFailure()) return;
        gstrAppMode = QStringLiteral("ES");
        server->sql(QStringLiteral("INSERT INTO tlocladw (wip_no, wip_iteration_no, policy_iss_off_cd, loc_no, "
                                   "loc_sub_no, field_key, field_type, field_value) VALUES ('0000000042', '01', "
                                   "'001', 1, 1, 'CL-CRESTA-SUB-ZONE-CODE', '1', 'CHN_31')"));
        // The endorsement and the factor hang on the section, with risk and coverage 0, not on the
        // location itself. A location delete that looked only at its own record would leave them
        // behind.
        server->sql(QStringLiteral("INSERT INTO tpolstenw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "stend_cd) VALUES ('0000000042', '01', 1, 1, 0, 0, 'E001')"));
        server->sql(QStringLiteral("INSERT INTO tadjfactw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "factor_cd) VALUES ('0000000042', '01', 1, 1, 0, 0, 'F1')"));
    }

    QString subZone() {
        const auto r = server->sql(QStringLiteral("SELECT field_value FROM tlocladw WHERE wip_no = '0000000042' "
                                                  "AND loc_no = 1 AND field_key = 'CL-CRESTA-SUB-ZONE-CODE'"));
        // Without a record this gives a null string, so a comparison with "CHN_31" checks both
        // that the record is there and that its value is unchanged.
        return r.rows.isEmpty() ? QString() : r.rows[0][0].toString();
    }
    // The location's endorsements and factors marked deleted.
    int detailsDeleted() {
        // One endorsement and one factor exist, so the sum runs from 0, both live, to 2, both
        // marked deleted. A 1 would mean that the two tables had come apart.
        int n = 0;
        for (const char* table : {"tpolstenw", "tadjfactw"})
            n += server->sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE loc_no = 1 AND deleted_fg = 'Y'")
                                 .arg(QLatin1String(table)))
                     .rows[0][0]
                     .toInt();
        return n;
    }
};

TEST_F(LocationRowDeleteTest, ARestoredLocationHasItsSubZoneEndorsementsAndFactorsBack) {
    ASSERT_EQ(GridMarkRowDeleted(loc1), kGridOk);
    ASSERT_EQ(GridDeleteFromWip(loc1), kGridOk);
    EXPECT_EQ(deletedInWork().size(), 7);
    // Checked before the restore, because a delete that had left the details alone would make the
    // zero further down prove nothing.
    EXPECT_EQ(detailsDeleted(), 2);

    ASSERT_EQ(GridUndeleteRow(loc1), kGridOk);
    EXPECT_EQ(GridUndeleteFromWip(loc1), 1);
    EXPECT_TRUE(deletedInWork().isEmpty());
    EXPECT_EQ(detailsDeleted(), 0);
    EXPECT_EQ(subZone(), QStringLiteral("CHN_31"));
    EXPECT_TRUE(boxes->boxes().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

// The location's additional details go after its rows in the same unit: when they cannot, the
// rows, endorsements and factors stay live, reinsurance hears nothing and the user is told.
TEST_F(LocationRowDeleteTest, ALocationWhoseDetailsCannotGoKeepsEverythingAndSaysSo) {
    QStringList asked, reins;
    GridDeleteNeighbours().deleteLocationLAD = [&](const QString& wip, const QString& iteration, qint32 l) {
        asked << wip + "/" + iteration + "/" + QString::number(l);
        // Answering false is how the details report that they could not be deleted. By then the
        // rows, endorsement and factor have been marked in the same unit, and all of that has to
        // be taken back.
        return false;
    };
    GridDeleteNeighbours().deleteSyncReins = [&](qint32 l, qint32 s, qint32 r, qint32 c, const QString& level) {
        reins << QStringLiteral("%1/%2/%3/%4 %5").arg(l).arg(s).arg(r).arg(c).arg(level);
        return qint16(0);
    };
    ASSERT_EQ(GridMarkRowDeleted(loc1), kGridOk);
    EXPECT_EQ(GridDeleteFromWip(loc1), kGridNotAllowed);
    EXPECT_EQ(asked, QStringList{"0000000042/01/1"});
    EXPECT_TRUE(deletedInWork().isEmpty()) << "the rows' delete was undone";
    EXPECT_EQ(detailsDeleted(), 0);
    EXPECT_EQ(subZone(), QStringLiteral("CHN_31"));
    // Reinsurance is told only when the whole unit has gone through, since a call to it would not
    // be undone with the database work.
    EXPECT_TRUE(reins.isEmpty());
    EXPECT_TRUE(boxes->texts().join(" | ").contains(GetMessageText(21435))) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(at(loc1).Deleted) << "the delete goes again at the next save";
}

// A restore is whole: when the factors cannot come back, neither do the rows and endorsements,
// and the row keeps its restore for the next save.
TEST_F(LocationRowDeleteTest, ARestoreWhoseFactorsCannotComeBackRestoresNothing) {
    ASSERT_EQ(GridMarkRowDeleted(loc1), kGridOk);
    ASSERT_EQ(GridDeleteFromWip(loc1), kGridOk);
    ASSERT_EQ(GridUndeleteRow(loc1), kGridOk);
    // Renamed only after the delete has succeeded, so the restore alone fails.
    server->sql(QStringLiteral("ALTER TABLE tadjfactw RENAME TO tadjfactw_gone"));
    EXPECT_NE(GridUndeleteFromWip(loc1), 1);
    // The name has to be back before detailsDeleted() runs, because that reads the table too.
    server->sql(QStringLiteral("ALTER TABLE tadjfactw_gone RENAME TO tadjfactw"));
    // All seven rows and both details are still marked, so the part of the restore that came
    // before the failure was undone as well.
    EXPECT_EQ(deletedInWork().size(), 7);
    EXPECT_EQ(detailsDeleted(), 2);
    EXPECT_TRUE(at(loc1).Changed && at(loc1).UndeletePending);
    EXPECT_FALSE(boxes->boxes().isEmpty()) << "the server's refusal is shown";

    boxes->clear();
    // Nothing is prepared again for the second try: the Changed and UndeletePending flags kept on
    // the row are enough for the same call to bring everything back.
    EXPECT_EQ(GridUndeleteFromWip(loc1), 1);
    EXPECT_TRUE(deletedInWork().isEmpty());
    EXPECT_EQ(detailsDeleted(), 0);
}

}  // namespace
}  // namespace koru::test
