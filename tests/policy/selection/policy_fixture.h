#pragma once
// The policy selection screen as the search routines see it, with real controls, and a session
// whose searches can be answered by rows a test lays out (a stand-in for a search procedure).

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "platform/forms/grid.h"
#include "policy/selection/selection_screen.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace koru::test {

class SelectScreen : public PolicySelectScreen {
public:
    explicit SelectScreen(const QString& name = QStringLiteral("frmPolicySelect")) {
        window.setObjectName(name);
        grid.setGridStyle(forms::Grid::Spreadsheet);
        cmbUser.setEditable(true);
    }
    QWidget& form() override { return window; }
    forms::Grid& grdPolicySelect() override { return grid; }
    QLineEdit& txtPolicyNo() override { return policyNo; }
    QComboBox& cmbUserID() override { return cmbUser; }
    QLineEdit& txtCertificateNo() override { return certificateNo; }
    QPushButton& cmdPrint() override { return print; }
    QPushButton& cmdExport() override { return exportList; }

    QWidget window;
    QLineEdit policyNo{&window};
    QComboBox cmbUser{&window};
    QLineEdit certificateNo{&window};
    forms::Grid grid{&window};
    QPushButton print{&window};
    QPushButton exportList{&window};
};

// Deletes the top-level screens of those names a case left (collected first: one may own another).
inline void deleteScreens(std::initializer_list<const char*> names) {
    QList<QPointer<QWidget>> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (const char* name : names)
            if (w->objectName() == QLatin1String(name)) found << w;
    for (const QPointer<QWidget>& w : found) delete w.data();
}

// A result row of the given width: every column blank but those given (from 1) and the values
// the login's restrictions test (company CHN, producer group G1, product PRP01).
inline QStringList resultRow(int width, const QMap<int, QString>& values, std::initializer_list<int> company, int group,
                             int product) {
    QStringList row;
    for (int i = 1; i <= width; ++i) row << QString();
    for (int c : company) row[c - 1] = QStringLiteral("CHN");
    row[group - 1] = QStringLiteral("G1");
    row[product - 1] = QStringLiteral("PRP01");
    for (auto it = values.begin(); it != values.end(); ++it) row[it.key() - 1] = it.value();
    return row;
}
// Layout A of the policy searches (30 columns), layout B of the WIP searches (34).
inline QStringList policyRow(const QMap<int, QString>& values) { return resultRow(30, values, {29}, 26, 9); }
inline QStringList wipRow(const QMap<int, QString>& values) { return resultRow(34, values, {32}, 30, 7); }

// While it lives, the named procedure answers each call with the rows its answer gives for the
// call's arguments (one result set; none for no rows) and keeps the arguments; the procedure it
// stands in for comes back afterwards.
class StandInProcedure {
public:
    using Answer = std::function<QVector<QStringList>(const QStringList& args)>;
    StandInProcedure(const QString& name, QVector<QStringList> rows)
        : StandInProcedure(name, [rows = std::move(rows)](const QStringList&) { return rows; }) {}
    StandInProcedure(const QString& name, Answer answer) : name_(name) {
        engine::Access access = engine::Access::ReadsAndWrites;
        if (const engine::ProcedureFn* fn = engine::catalogue().find(name, &access)) {
            kept_ = *fn;
            signature_ = *engine::catalogue().signature(name);
            access_ = access;
        }
        engine::catalogue().add(name, [this, answer = std::move(answer)](engine::ProcContext& ctx) {
            QStringList args;
            for (int i = 0; i < ctx.args().size(); ++i) args << ctx.arg(i).text;
            calls << args;
            const QVector<QStringList> rows = answer(args);
            if (rows.isEmpty()) return;
            engine::ResultSet rs;
            for (int c = 1; c <= rows.first().size(); ++c)
                rs.columns.push_back({"c" + QString::number(c), engine::ColumnType::Char});
            rs.rows = rows;
            ctx.emitResult(rs);
        });
    }
    ~StandInProcedure() {
        if (kept_) engine::catalogue().add(name_, *kept_, signature_, access_);
        else engine::catalogue().add(name_, [](engine::ProcContext& ctx) { ctx.error(2812, "no such procedure"); });
    }
    StandInProcedure(const StandInProcedure&) = delete;
    StandInProcedure& operator=(const StandInProcedure&) = delete;

    QVector<QStringList> calls;

private:
    QString name_;
    std::optional<engine::ProcedureFn> kept_;
    engine::Signature signature_ = engine::Signature::any();
    engine::Access access_ = engine::Access::ReadsAndWrites;
};

// A session of the demo office: group CHN001, language 1, office 001, source system "C", the WIP
// search code two blanks, the tester as login. The client-side restrictions let company CHN,
// group G1 through.
class PolicySession : public SessionTest {
protected:
    PolicySession() = default;
    explicit PolicySession(bool demoData) : SessionTest(demoData) {}
    void SetUp() override {
        SessionTest::SetUp();
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrSrcSysID = "C";
        gstrWipSelectCd = "  ";
        gstrLoginID = server->user();
        gstrUserRestrict1 = "CHN";
        gcolUserRestrictList1 = {"G1"};
    }
    // The tester's restrictions as the server keeps them: company CHN, producer group G1.
    void restrictLogin() {
        const QString user = QuotedText(server->user());
        ASSERT_TRUE(SendCommand("insert into tuserrestrict (userid_cd, restrict_kind_cd, company_cd) values (" + user +
                                ", '1', 'CHN')"));
        ASSERT_TRUE(SendCommand("insert into tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) values (" +
                                user + ", '0', 'G1')"));
    }
    // The tester's restrictions as the demo user's: company CHN, the demo producer groups.
    void restrictLoginToDemoGroups() {
        const QString user = QuotedText(server->user());
        ASSERT_TRUE(SendCommand("insert into tuserrestrict (userid_cd, restrict_kind_cd, company_cd) values (" + user +
                                ", '1', 'CHN')"));
        for (const char* group : {"'001'", "'002'"})
            ASSERT_TRUE(SendCommand("insert into tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) values (" +
                                    user + ", '0', " + group + ")"));
    }
    // The policy in work before a list: the rows' keys must not replace it.
    static void setKeyInWork() {
        gstrPolicyNo = "KEEP";
        glCertNo = 7;
        glEndorNo = 8;
        gstrRenewalCertNo = "999999";
        gstrProductCd = "KEEPPR";
        gvProdEffDt = "01/01/2020";
    }
    static void expectKeyInWorkKept() {
        EXPECT_EQ(gstrPolicyNo, "KEEP");
        EXPECT_EQ(glCertNo, 7);
        EXPECT_EQ(glEndorNo, 8);
        EXPECT_EQ(gstrRenewalCertNo, "999999");
        EXPECT_EQ(gstrProductCd, "KEEPPR");
        EXPECT_EQ(gvProdEffDt, "01/01/2020");
    }
    // Sends the stand-in's call and moves to its first row, as a search leaves the result to a fill.
    static void openResult(const QString& procedure) {
        ASSERT_EQ(SQL_Select(giDBConn, "exec " + procedure), 1);
        ASSERT_NE(SqlNextRow(giDBConn), -2);
    }
};

}  // namespace koru::test
