// A save of the general information that the database refuses, as the user meets it: the
// producer grid (the producer added and the sales supervisors it brought) is still on the screen
// as it was, and the next Next >> stores the same producers as a save that never failed.
#include "common/globals.h"
#include "database/engine/engine.h"
#include "money/currency.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QTableWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class GInfoFailedSaveScenario : public ScenarioTest {
protected:
    void TearDown() override {
        if (server) engine::clearFaults(server->place());
        ScenarioTest::TearDown();
    }

    // The producer grid as the user reads it: code, name, commission and share of each row.
    static QStringList grid() {
        return Look<QStringList>([] {
            QStringList rows;
            auto* g = qobject_cast<QTableWidget*>(control("frmGInfoML", "sprProducer"));
            for (int r = 0; g && r < g->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < g->columnCount(); ++c)
                    cells << (g->item(r, c) ? g->item(r, c)->text().trimmed() : QString());
                rows << cells.join(u'|');
            }
            return rows;
        });
    }
    static QString totals() {
        return Look<QString>([] {
            return control("frmGInfoML", "lblTotalComm")->property("text").toString() + u'/' +
                   control("frmGInfoML", "lblTotalShare")->property("text").toString();
        });
    }

    // What the save stored of the producers for the client's WIP: its supervisors, campaign
    // producers and commission split, each row as its codes and then its figures.
    QString stored() {
        const QString wip = sqlValue("SELECT wip_no FROM tpolicyw WHERE client_no = '8000003'").trimmed();
        QStringList out;
        if (wip.isEmpty()) return QString();
        const auto rows = [&](const char* sql, int codes) {
            for (const auto& row : server->sql(QStringLiteral("KORU"), QString::fromLatin1(sql).arg(wip)).rows) {
                QStringList cells;
                for (int c = 0; c < row.size(); ++c) {
                    const QString v = row[c].toString().trimmed();
                    cells << (c < codes ? v : Currency::fromWire(v).value_or(Currency()).toText(2));
                }
                out << cells.join(u'|');
            }
        };
        rows("SELECT 'S', supervisor_cd, commission FROM tpolsupv WHERE wip_no = '%1' ORDER BY supervisor_cd", 2);
        rows("SELECT 'C', related_cd, commission FROM tpolsalescamp WHERE wip_no = '%1' ORDER BY related_cd", 2);
        rows("SELECT 'W', producer_cd, producer_role_cd, comm_pct, share_pct FROM tpolcommw WHERE wip_no = '%1' "
             "AND location_no = 0 ORDER BY producer_cd", 3);
        return out.join(" / ");
    }

    // New business for the demo client 8000003 (no producers of its own, its CRM details on file):
    // the property product, producer 1 with the whole share, which brings its two sales supervisors,
    // and the policy details of local business, under which they stay with it.
    void generalInformation() {
        prepareAllRisksClient();
        ASSERT_NO_FATAL_FAILURE(newAllRisksBusinessWithProducer());
        clickOn("frmGInfoML", "cmdPolicyDetail");
        ASSERT_TRUE(waitForWindow("frmPolicyDetail")) << activeWindow().toStdString() << " " << boxText().toStdString();
        ASSERT_NO_FATAL_FAILURE(pickPolicyDetails("S26000000311"));
        ASSERT_NO_FATAL_FAILURE(pick("frmPolicyDetail", "cmbManagerCd", "Local"));
        clickOn("frmPolicyDetail", "cmdOK");
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }

    // Next >>; the main producer earns no commission on the policy, and the user says that is so.
    void next() {
        clickOn("frmGInfoML", "cmdGenLnOK");
        EXPECT_EQ(answerBox("Escape"), "The producers have no commission. Do you want to check the commission?");
    }
};

TEST_F(GInfoFailedSaveScenario, ARefusedNextLeavesTheProducerGridAsItWasAndTheNextOneStoresIt) {
    ASSERT_NO_FATAL_FAILURE(generalInformation());
    const QStringList before = grid();
    const QString beforeTotals = totals();
    shoot("producers");
    ASSERT_EQ(before, (QStringList{"1|Wei Zhang|N|0.00|100.00", "SV01|Liu Yang|N|2.50|100.00",
                                   "SV02|Zhao Min|N|1.00|100.00"}))
        << before.join(" / ").toStdString();

    // A producer's write refused, the record's save chosen as a deadlock victim, the connection lost
    // at the commission split: each time the user is told, nothing is kept, and the grid is as it was.
    const struct {
        engine::Fault fault;
        const char* procedure;
        const char* told;
    } faults[] = {
        {engine::Fault::FailStatement, "CL_CHN_PRODUCER_PRI", "Database message 547"},
        {engine::Fault::Deadlock, "CL_CHN_GENINFO_PRI", "The database chose this save as a deadlock victim"},
        {engine::Fault::DropConnection, "CL_CHN_INS_TPOLCOMMW_BC", "The connection to the server was lost."},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.procedure);
        engine::injectFaultAt(server->place(), f.fault, QString::fromLatin1(f.procedure));
        next();
        const QString told = answerBox();
        EXPECT_TRUE(told.contains(QString::fromLatin1(f.told))) << told.toStdString();
        ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString() << " " << boxText().toStdString();
        EXPECT_TRUE(boxText().isEmpty()) << boxText().toStdString();
        engine::clearFaults(server->place());
        shoot(QStringLiteral("refused-") + QString::fromLatin1(f.procedure));
        EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tpolicyw WHERE client_no = '8000003'"), 0);
        EXPECT_EQ(grid(), before) << grid().join(" / ").toStdString();
        EXPECT_EQ(totals(), beforeTotals);
    }

    // Next >> once more stores the producer, its supervisors and the split (each line with its commission),
    // and goes on: the new WIP's rating screen asks for its first location at once.
    next();
    ASSERT_TRUE(waitForWindow("frmLocationSEA")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("saved");
    EXPECT_EQ(stored(), "S|SV01|2.50 / S|SV02|1.00 / W|1|L|0.00|100.00 / W|SV01|R|2.50|100.00 / W|SV02|R|1.00|100.00")
        << stored().toStdString();
    clickOn("frmLocationSEA", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
