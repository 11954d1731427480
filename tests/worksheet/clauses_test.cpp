#include "worksheet/clauses.h"

#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "tests/worksheet/product_fixture.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// WIP 0000000042/01 of the demo property product; its work grid holds the fire cover of
// location 1 (section 1, risk 1, coverage 1).
class ClauseSelectionTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        gstrProductCd = QStringLiteral("PRP01");
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        server->sql(QStringLiteral("INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "sect_cd, risk_cd, cov_cd, level_cd, row_nm) VALUES "
                                   "('0000000042', '01', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire')"));
    }
    void TearDown() override {
        ginfo.reset();
        gfrmGInfo.clear();
        ProductSessionTest::TearDown();
    }

    static GridRow row(const char* level, qint32 loc, qint32 sectNo, qint32 riskNo, qint32 covNo, qint32 sectCd = 0,
                       qint32 riskCd = 0, qint32 covCd = 0) {
        GridRow r;
        r.Level = QString::fromLatin1(level);
        r.LocNo = loc;
        r.SectNo = sectNo;
        r.RiskNo = riskNo;
        r.CovNo = covNo;
        r.SectCd = sectCd;
        r.RiskCd = riskCd;
        r.CovCd = covCd;
        return r;
    }

    // code/level/clause text id of every attached endorsement, in code order.
    QStringList attached() {
        QStringList out;
        for (const auto& r : server->sql(QStringLiteral("SELECT stend_cd, stend_level_cd, clause_txt_id, loc_no, "
                                                        "sect_no, risk_no, cov_no FROM tpolstenw ORDER BY stend_cd"))
                                 .rows)
            out << QStringLiteral("%1/%2/%3 at %4.%5.%6.%7")
                       .arg(r[0].toString(), r[1].toString(), r[2].isNull() ? QStringLiteral("-") : r[2].toString(),
                            r[3].toString(), r[4].toString(), r[5].toString(), r[6].toString());
        return out;
    }
    qint64 count(const char* table) {
        return server->sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).rows[0][0].toLongLong();
    }

    // The general information screen in use, with its policy number box.
    void showPolicyNumber(const QString& number) {
        ginfo = std::make_unique<QWidget>();
        ginfo->setObjectName(QStringLiteral("frmGInfoStandIn"));
        auto* box = new QLineEdit(ginfo.get());
        box->setObjectName(QStringLiteral("txtPolicy"));
        box->setText(number);
        forms::markLoaded(ginfo.get());
        gfrmGInfo.set(QStringLiteral("frmGInfoStandIn"));
    }

    std::unique_ptr<QWidget> ginfo;
};

TEST_F(ClauseSelectionTest, ExistingRowsSayWhetherTheWorkGridHoldsTheRow) {
    const struct {
        const char* what;
        GridRow row;
        qint16 expected;
    } cases[] = {
        {"stored coverage", row("C", 1, 1, 1, 1), 1},
        {"new coverage", row("C", 1, 1, 1, 2), 0},
        {"new policy row", row("P", 0, 0, 0, 0), 0},
        {"a location never gets endorsements", row("L", 1, 0, 0, 0), 1},
        {"an empty slot", row("E", 0, 0, 0, 0), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ClauseSelection_ExistingRows(c.row), c.expected) << c.what;

    // A query that could not be run is a failure, never "new" (which would attach again).
    gstrRefNo.clear();
    EXPECT_EQ(ClauseSelection_ExistingRows(row("C", 1, 1, 1, 2)), -1);
    gstrRefNo = QStringLiteral("0000000042");
    engine::injectFault(server->place(), engine::Fault::FailStatement);
    EXPECT_EQ(ClauseSelection_ExistingRows(row("C", 1, 1, 1, 2)), -1);
    EXPECT_EQ(ClauseSelection_ExistingRows(row("L", 1, 0, 0, 0)), 1) << "nothing asked for a location";
}

TEST_F(ClauseSelectionTest, MandatoryEndorsementsAreAttachedWithTheirWordings) {
    // The policy: only the mandatory clause in force; no policy number yet.
    ASSERT_TRUE(ClauseSelection_InsertMandatoryEndorsements(row("P", 0, 0, 0, 0)));
    EXPECT_EQ(attached(), QStringList{"PA01/P/- at 0.0.0.0"});

    // The flood cover (new, not in the work grid): its own clause, a word-processor wording that
    // also gets the office's text document. The fire cover of the work grid: the clause every
    // fire cover carries, its template named but no document made.
    showPolicyNumber(QStringLiteral("P123"));
    ASSERT_TRUE(ClauseSelection_InsertMandatoryEndorsements(row("C", 1, 1, 1, 2, 1, 1, 2)));
    ASSERT_TRUE(ClauseSelection_InsertMandatoryEndorsements(row("C", 1, 1, 1, 1, 1, 1, 1)));
    EXPECT_EQ(attached(), QStringList({"FL01/R/9001 at 1.1.1.2", "FR01/R/9002 at 1.1.1.1", "PA01/P/- at 0.0.0.0"}));
    const auto docs = server->sql(QStringLiteral("SELECT policy_iss_off_cd, text_doc_id, text_seq_no, doc_txt FROM ttextdoc"));
    ASSERT_EQ(docs.rows.size(), 1);
    EXPECT_EQ(docs.rows[0][1].toInt(), 9001);
    EXPECT_EQ(docs.rows[0][2].toInt(), 1);
    EXPECT_TRUE(docs.rows[0][3].toString().startsWith(QLatin1String("The insured location lies in flood zone")));

    // A row whose element has no mandatory clause attaches nothing and succeeds.
    ASSERT_TRUE(ClauseSelection_InsertMandatoryEndorsements(row("R", 1, 1, 1, 0, 1, 1, 0)));
    EXPECT_EQ(count("tpolstenw"), 3);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// While a save keeps the product's answers, two flood covers of two locations attach their
// clauses each and ask for the office's text document once.
TEST_F(ClauseSelectionTest, ASaveAsksForEachTextDocumentOnce) {
    QStringList sent;
    dbclient::setBatchObserver([&](const QString& text) { sent << text; });
    {
        const ProductEndorsementsKept kept;
        ASSERT_TRUE(ClauseSelection_InsertMandatoryEndorsements(row("C", 1, 1, 1, 2, 1, 1, 2)));
        ASSERT_TRUE(ClauseSelection_InsertMandatoryEndorsements(row("C", 2, 1, 1, 2, 1, 1, 2)));
    }
    dbclient::setBatchObserver({});
    EXPECT_EQ(sent.filter(QStringLiteral("cl_cr_ttextdoc_pri")).size(), 1) << sent.join(" | ").toStdString();
    EXPECT_EQ(attached().filter(QStringLiteral("FL01")).size(), 2);
    EXPECT_EQ(count("ttextdoc"), 1);
}

TEST_F(ClauseSelectionTest, AFailedQueryOrInsertIsAFailure) {
    // The coverage-level list cannot be read without the WIP: nothing is attached, not even the
    // policy clause the first list named.
    gstrRefNo.clear();
    EXPECT_FALSE(ClauseSelection_InsertMandatoryEndorsements(row("P", 0, 0, 0, 0)));
    EXPECT_EQ(count("tpolstenw"), 0);

    // The server refuses the insert (a policy number wider than its column).
    gstrRefNo = QStringLiteral("0000000042");
    gstrPolicyNo = QStringLiteral("POLICY-NUMBER-TOO-LONG");
    boxes->clear();
    EXPECT_FALSE(ClauseSelection_InsertMandatoryEndorsements(row("P", 0, 0, 0, 0)));
    EXPECT_EQ(count("tpolstenw"), 0);
    EXPECT_FALSE(boxes->texts().isEmpty()) << "the server's refusal was shown";
}

}  // namespace
}  // namespace koru::test
