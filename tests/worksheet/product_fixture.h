#pragma once
// A session on a server that holds the two demo products (PRP01 property, LIA01 liability) of
// office CHN001; the tester has an authority of 500,000 on the property product and no row for
// the liability one. Product caches start empty and failures are collected, not boxed.

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"
#include "tests/worksheet/money.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"

#include <QFile>
#include <QWidget>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace koru::test {

// A plain screen of that name (its object name set) for the rating screen's commands to open.
inline void RegisterStandInScreen(const QString& name) {
    forms::registerScreen(name, [name] {
        auto* stand = new QWidget;
        stand->setObjectName(name);
        return stand;
    });
}

class ProductSessionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        runSeedFile(QStringLiteral(":/database/seed/demo/products.sql"));
        server->sql(QStringLiteral("INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, "
                                   "autho_limit) VALUES ('CHN001', ?, 'PRP01', 'Y', 500000)"),
                    {server->user()});
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrLoginID = server->user();
        gstrLanguageID = QStringLiteral("1");
        gvProdEffDt = QStringLiteral("01/01/2010");
        ProdResetCaches();
        SetProductErrorReporter(
            [this](const QString& routine, qint16 n) { reports << routine + ":" + QString::number(n); });
    }
    void TearDown() override {
        SetProductErrorReporter({});
        ProdResetCaches();
        DropGridKeys();
        gcurAuthorityLimit = Currency();
        SessionTest::TearDown();
    }

    // Runs the statements of a demo seed file on the test server.
    void runSeedFile(const QString& resource) {
        QFile seed(resource);
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly)) << resource.toStdString();
        QString statement;
        for (const QString& line : QString::fromUtf8(seed.readAll()).split(u'\n')) {
            if (line.trimmed().startsWith(QStringLiteral("--"))) continue;
            statement += line + u'\n';
            if (line.trimmed().endsWith(u';')) {
                statement.chop(2);
                server->sql(statement);
                statement.clear();
            }
        }
    }

    // The policy in work: WIP 0000000042/01 of office 001, no policy number yet.
    static void setWorkInProgress() {
        gstrRefNo = QStringLiteral("0000000042");
        gstrWipIterNo = QStringLiteral("01");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrRenewalCertNo = QStringLiteral("000000");
        gstrSrcSysID = QStringLiteral("CN");
    }

    // The property product in work on WIP 0000000042/01 in new business, its links read.
    void propertyInWork() {
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        gstrRefNo = QStringLiteral("0000000042");
        gstrWipIterNo = QStringLiteral("01");
        ASSERT_EQ(ProdGetAllLinks(gstrRefGroupCd, gstrProductCd, gvProdEffDt), 0);
    }

    // The property product's worksheet of WIP 0000000042/01 in new business on the screen's grid,
    // as the tester, with its policy row alone (changed): nothing of it is stored yet.
    void startPropertyWorksheet() {
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrEnsureUserID = QStringLiteral("tester");
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
    }

    // Stores a worksheet row of the level under the parent; element codes equal the object numbers.
    static qint16 addRow(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov,
                         const std::function<void(GridRow&)>& fill = {}) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = QString::fromLatin1(level);
        row.Parent = parent;
        row.LocNo = loc;
        row.SectCd = row.SectNo = sect;
        row.RiskCd = row.RiskNo = risk;
        row.CovCd = row.CovNo = cov;
        if (fill) fill(row);
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(row, 0, n), 0) << level << loc << "/" << sect << "/" << risk << "/" << cov;
        return n;
    }

    QStringList reports;
};

}  // namespace koru::test
